/*
 * Turns the panel's sound requests into starts and stops of two mixer voices, one shared by the
 * alarm and the fault bleep, the other for the lamp-test bleep. Sounds are preloaded at
 * construction and described again at each start by the same functions, so both name the same
 * files.
 */
#include "platform/panel_sounds.h"

#include "assets/manifest.h"

#include <QDir>

namespace kvr {

const QString kDefaultSoundPath = QString::fromLatin1(asset::DefaultSound);
const QString kLampTestBleepPath = QString::fromLatin1(asset::Ole3LampTestBleep);

MixedSoundChannel::MixedSoundChannel(SoundMixer& mixer, QString assetFolder)
    : mixer_(mixer), folder_(std::move(assetFolder))
{
    mixer_.preload(alarm());
    mixer_.preload(faultBleep());
}

SoundMixer::Sound MixedSoundChannel::alarm() const
{
    return {QDir(folder_).filePath(QString::fromLatin1(asset::Alarm2)), kDefaultSoundPath, true};
}

SoundMixer::Sound MixedSoundChannel::faultBleep() const
{
    return {QDir(folder_).filePath(QString::fromLatin1(asset::EOLBleeping)), kDefaultSoundPath, true};
}

void MixedSoundChannel::startAlarm()
{
    mixer_.start(SoundMixer::Voice::Channel, alarm());
}

void MixedSoundChannel::startFaultBleep()
{
    mixer_.start(SoundMixer::Voice::Channel, faultBleep());
}

void MixedSoundChannel::stop()
{
    mixer_.stop(SoundMixer::Voice::Channel);
}

MixedBleep::MixedBleep(SoundMixer& mixer)
    : mixer_(mixer)
{
    mixer_.preload(sound());
}

SoundMixer::Sound MixedBleep::sound()
{
    return {kLampTestBleepPath, {}, false};
}

void MixedBleep::play()
{
    mixer_.start(SoundMixer::Voice::Bleep, sound());
}

void MixedBleep::release()
{
    mixer_.stop(SoundMixer::Voice::Bleep);
}

// The mixer is declared first, as the other members hold references to it; it is therefore
// destroyed last, after the output's thread has ended.
PanelSounds::PanelSounds(QString assetFolder, PulseSettings settings)
    : output_(mixer_, std::move(settings)), channel_(mixer_, std::move(assetFolder)), bleep_(mixer_)
{
}

} // namespace kvr
