#pragma once

#include "platform/sound.h"

#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>

namespace kvr {

// Says once, on standard error, that the machine has no audio output and the
// program runs without sound. Asked before every sound until it has said so;
// the program's sounds share one notice, so the run says it once. It is asked
// from the sound thread; the check and the writer run under its lock.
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
    std::mutex lock_;
    bool said_ = false;
};

// The program's own stored sound that plays in place of a sound file that is
// missing from the asset folder or cannot be played.
extern const QUrl kDefaultSoundUrl;
// The stored lamp-test bleep.
extern const QUrl kLampTestBleepUrl;

// What a sound effect was given and what it does, as its own thread sees it.
struct SoundEffectState {
    QUrl source;
    int loopCount = 0;
    QSoundEffect::Status status = QSoundEffect::Null;
    bool playing = false;
    int playingChanges = 0; // how often it has started or stopped playing
};

class SoundThread;

// The sound channel on Qt Multimedia: two looping sound effects of which at
// most one plays. Each file is looked up in the asset folder when it starts;
// a missing one, or one that cannot be decoded, plays the stored default
// sound in its place, looping like the sound it stands for.
//
// Starting a sound stream costs the sound server's round trips, so the
// effects live on the program's sound thread, created there: each request is
// handed to it and carried out there in the order it was made, and the
// handler that made it goes on at once.
class QtSoundChannel final : public SoundChannel {
public:
    // Tells of a sound file that is missing or cannot be played, once per
    // file and run, in the thread that made the channel; the program's
    // writes to standard error.
    using Reporter = std::function<void(const QString& message)>;
    static void reportOnStandardError(const QString& message);

    explicit QtSoundChannel(QString assetFolder, SilenceNotice& notice = SilenceNotice::program(),
                            Reporter report = &QtSoundChannel::reportOnStandardError);
    // Silences whatever plays; returns once the effects are gone.
    ~QtSoundChannel() override;

    QtSoundChannel(const QtSoundChannel&) = delete;
    QtSoundChannel& operator=(const QtSoundChannel&) = delete;

    void startAlarm() override;
    void startFaultBleep() override;
    void stop() override;

    // What each effect was given and whether it plays, once every request
    // made before has been carried out (waits for the sound thread).
    SoundEffectState alarmState() const;
    SoundEffectState bleepState() const;

private:
    class Player;

    std::shared_ptr<SoundThread> thread_;
    Player* player_; // used and deleted on the sound thread only
    // Lives in the thread that made the channel: the reports come back here.
    std::unique_ptr<QObject> home_;
};

// The lamp-test bleep: the stored sound, played once, on the sound thread
// like the channel.
class QtBleep final : public Bleep {
public:
    explicit QtBleep(SilenceNotice& notice = SilenceNotice::program());
    ~QtBleep() override;

    QtBleep(const QtBleep&) = delete;
    QtBleep& operator=(const QtBleep&) = delete;

    void play() override;
    void release() override;

    // As QtSoundChannel::alarmState.
    SoundEffectState state() const;

private:
    class Player;

    std::shared_ptr<SoundThread> thread_;
    Player* player_; // used and deleted on the sound thread only
};

} // namespace kvr
