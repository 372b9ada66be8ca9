#pragma once

#include "platform/sound.h"

#include <QSet>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <functional>

namespace kvr {

// Says once, on standard error, that the machine has no audio output and the
// program runs without sound. Asked before every sound until it has said so;
// the program's sounds share one notice, so the run says it once.
class SilenceNotice {
public:
    using OutputCheck = std::function<bool()>;
    using Writer = std::function<void(const char* line)>;

    SilenceNotice(OutputCheck hasAudioOutput, Writer write);

    // The program's notice: asks Qt Multimedia, writes to standard error.
    static SilenceNotice& program();

    void beforeSound();

private:
    OutputCheck hasAudioOutput_;
    Writer write_;
    bool said_ = false;
};

// The program's own stored sound that plays in place of a sound file that is
// missing from the asset folder or cannot be played.
extern const QUrl kDefaultSoundUrl;
// The stored lamp-test bleep.
extern const QUrl kLampTestBleepUrl;

// The sound channel on Qt Multimedia: two looping sound effects of which at
// most one plays. Each file is looked up in the asset folder when it starts;
// a missing one, or one that cannot be decoded, plays the stored default
// sound in its place, looping like the sound it stands for.
class QtSoundChannel final : public SoundChannel {
public:
    // Tells of a sound file that is missing or cannot be played, once per
    // file and run; the program's writes to standard error.
    using Reporter = std::function<void(const QString& message)>;
    static void reportOnStandardError(const QString& message);

    explicit QtSoundChannel(QString assetFolder, SilenceNotice& notice = SilenceNotice::program(),
                            Reporter report = &QtSoundChannel::reportOnStandardError);

    void startAlarm() override;
    void startFaultBleep() override;
    void stop() override;

    // What each effect was given and whether it plays.
    const QSoundEffect& alarmEffect() const { return alarm_; }
    const QSoundEffect& bleepEffect() const { return bleep_; }

private:
    void start(QSoundEffect& effect, const QString& fileName);
    QUrl sourceFor(const QString& fileName) const;
    void fallBackIfUnplayable(QSoundEffect& effect);
    void reportOnce(const QString& path, const char* why);

    QString folder_;
    SilenceNotice& notice_;
    QSoundEffect alarm_;
    QSoundEffect bleep_;
    // The effect the last request started; nullptr after stop.
    QSoundEffect* wanted_ = nullptr;
    // Files found present but not playable: the default sound stands in.
    QSet<QUrl> unplayable_;
    Reporter report_;
    QSet<QString> reported_;
};

// The lamp-test bleep: the stored sound, played once.
class QtBleep final : public Bleep {
public:
    explicit QtBleep(SilenceNotice& notice = SilenceNotice::program());
    void play() override;
    void release() override;

    const QSoundEffect& effect() const { return effect_; }

private:
    SilenceNotice& notice_;
    QSoundEffect effect_;
};

} // namespace kvr
