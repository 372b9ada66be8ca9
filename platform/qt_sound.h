#pragma once

#include "platform/sound.h"

#include <QAudioDevice>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace kvr {

// The sound channel on Qt Multimedia: two looping sound effects of which at
// most one plays. A sound file missing from the asset folder is replaced by
// the program's own stored default sound. Without an audio device the
// program runs silently and says so once on standard error.
class QtSoundChannel final : public SoundChannel {
public:
    explicit QtSoundChannel(QString assetFolder);

    void startAlarm() override;
    void startFaultBleep() override;
    void stop() override;

private:
    void start(QSoundEffect& effect, const QString& fileName, QSoundEffect& other);

    QString folder_;
    QSoundEffect alarm_;
    QSoundEffect bleep_;
};

// The lamp-test bleep: the stored sound, played once.
class QtBleep final : public Bleep {
public:
    QtBleep();
    void play() override;
    void release() override;

private:
    QSoundEffect effect_;
};

// Prints once per run that no audio output exists, when that is so.
void warnIfSilent();

} // namespace kvr
