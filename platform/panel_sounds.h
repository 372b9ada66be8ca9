#pragma once

// The panel's sound channel and lamp-test bleep, as two voices of the
// program's mixer, and the one output stream they sound through.

#include "platform/pulse_output.h"
#include "platform/sound.h"
#include "platform/sound_mixer.h"

#include <QString>

namespace kvr {

// The program's own stored sound that plays in place of a sound file that is
// missing from the asset folder or cannot be played.
extern const QString kDefaultSoundPath;
// The stored lamp-test bleep.
extern const QString kLampTestBleepPath;

// The channel: Alarm2.wav or EOLBleeping.wav of the asset folder, looping,
// read by its name at every start; a missing or unplayable file plays the
// default sound in its place, looping like the sound it stands for. Both
// files are read ahead when the channel is made, so the first alarm sounds
// at once.
class MixedSoundChannel final : public SoundChannel {
public:
    MixedSoundChannel(SoundMixer& mixer, QString assetFolder);

    void startAlarm() override;
    void startFaultBleep() override;
    void stop() override;

    SoundMixer::Sound alarm() const;
    SoundMixer::Sound faultBleep() const;

private:
    SoundMixer& mixer_;
    QString folder_;
};

// The lamp-test bleep: the stored sound, once, beside the channel.
class MixedBleep final : public Bleep {
public:
    explicit MixedBleep(SoundMixer& mixer);

    void play() override;
    void release() override;

    static SoundMixer::Sound sound();

private:
    SoundMixer& mixer_;
};

// All of the program's sound: the mixer, the output stream it plays through
// (opened when this is made, kept open until it goes) and the panel's channel
// and bleep on it.
class PanelSounds {
public:
    explicit PanelSounds(QString assetFolder, PulseSettings settings = {});

    SoundChannel& channel() { return channel_; }
    Bleep& bleep() { return bleep_; }
    const PulseOutput& output() const { return output_; }

private:
    SoundMixer mixer_;
    PulseOutput output_;
    MixedSoundChannel channel_;
    MixedBleep bleep_;
};

} // namespace kvr
