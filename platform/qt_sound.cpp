#include "platform/qt_sound.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSet>
#include <QThread>

#include <cstdio>
#include <deque>
#include <future>
#include <type_traits>
#include <utility>

namespace kvr {

const QUrl kDefaultSoundUrl(QStringLiteral("qrc:/stored/default_sound.wav"));
const QUrl kLampTestBleepUrl(QStringLiteral("qrc:/stored/ole3_lamp_test_bleep.wav"));

SilenceNotice::SilenceNotice(OutputCheck hasAudioOutput, Writer write)
    : hasAudioOutput_(std::move(hasAudioOutput)), write_(std::move(write))
{
}

SilenceNotice& SilenceNotice::program()
{
    static SilenceNotice notice([] { return !QMediaDevices::audioOutputs().isEmpty(); },
                                [](const char* line) { std::fprintf(stderr, "%s\n", line); });
    return notice;
}

void SilenceNotice::beforeSound()
{
    const std::lock_guard<std::mutex> hold(lock_);
    if (said_ || hasAudioOutput_())
        return;
    said_ = true;
    write_("kvr01: no audio output device was found; the panel runs without sound.");
}

// The thread every sound effect of the program lives on, with its own event
// loop. Made when the first sound object needs it, ended when the last one
// has gone.
class SoundThread {
public:
    static std::shared_ptr<SoundThread> shared()
    {
        static std::mutex lock;
        static std::weak_ptr<SoundThread> current;
        const std::lock_guard<std::mutex> hold(lock);
        std::shared_ptr<SoundThread> thread = current.lock();
        if (!thread) {
            thread = std::make_shared<SoundThread>();
            current = thread;
        }
        return thread;
    }

    SoundThread()
    {
        thread_.setObjectName(QStringLiteral("kvr01 sound"));
        host_->moveToThread(&thread_);
        thread_.start();
    }

    ~SoundThread()
    {
        thread_.quit();
        thread_.wait();
    }

    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Runs `job` on the sound thread after every job posted before it.
    // Waking the thread is what costs the caller; jobs posted before it has
    // woken go with the one wake-up already on its way.
    void post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            jobs_.push_back(std::move(job));
            if (jobs_.size() > 1)
                return;
        }
        QMetaObject::invokeMethod(host_.get(), [this] { runPosted(); }, Qt::QueuedConnection);
    }

    // Runs `job` there in its turn and waits for it. Never from the sound
    // thread itself; the sound thread never waits for another thread.
    template <class Job>
    auto call(Job job) -> decltype(job())
    {
        Q_ASSERT(QThread::currentThread() != &thread_);
        // Behind the posted jobs: taken up after them, in the same turn or
        // the next.
        std::promise<decltype(job())> done;
        post([&] {
            if constexpr (std::is_void_v<decltype(job())>) {
                job();
                done.set_value();
            } else {
                done.set_value(job());
            }
        });
        return done.get_future().get();
    }

private:
    void runPosted()
    {
        std::deque<std::function<void()>> jobs;
        {
            const std::lock_guard<std::mutex> hold(lock_);
            jobs.swap(jobs_);
        }
        for (const std::function<void()>& job : jobs)
            job();
    }

    QThread thread_;
    // The jobs' receiver, living on thread_; deleted once thread_ has ended.
    std::unique_ptr<QObject> host_ = std::make_unique<QObject>();
    std::mutex lock_;
    std::deque<std::function<void()>> jobs_; // posted, not yet taken up
};

namespace {

// A sound effect made on the sound thread, counting its starts and stops.
struct Effect {
    std::unique_ptr<QSoundEffect> sound;
    int playingChanges = 0;

    void make(int loops)
    {
        sound = std::make_unique<QSoundEffect>();
        sound->setLoopCount(loops);
        QObject::connect(sound.get(), &QSoundEffect::playingChanged, sound.get(), [this] { ++playingChanges; });
    }

    SoundEffectState state() const
    {
        return SoundEffectState{sound->source(), sound->loopCount(), sound->status(), sound->isPlaying(), playingChanges};
    }
};

// Whether a file begins as a RIFF WAVE sound does. Qt finds out about other
// files only when it has tried to read them, and about some (an empty file)
// never.
bool looksLikeWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    return file.size() > 44 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

} // namespace

// The channel's two effects and what it knows of its files, on the sound
// thread: made there, used there, deleted there.
class QtSoundChannel::Player {
public:
    Player(QString folder, SilenceNotice& notice, Reporter report)
        : folder_(std::move(folder)), notice_(notice), report_(std::move(report))
    {
    }

    // Loads both sounds at once, so that the first alarm sounds at once.
    void make()
    {
        for (Sound* s : {&alarm_, &bleep_}) {
            s->effect.make(QSoundEffect::Infinite);
            QSoundEffect* sound = s->effect.sound.get();
            QObject::connect(sound, &QSoundEffect::statusChanged, sound, [this, s, sound] {
                if (sound->status() != QSoundEffect::Error)
                    return;
                // Replaced after the effect has finished reporting its error.
                QMetaObject::invokeMethod(sound, [this, s] { fallBackIfUnplayable(*s); }, Qt::QueuedConnection);
            });
            sound->setSource(sourceFor(s->fileName));
        }
    }

    void startAlarm() { start(alarm_); }
    void startFaultBleep() { start(bleep_); }

    void stop()
    {
        wanted_ = nullptr;
        alarm_.effect.sound->stop();
        bleep_.effect.sound->stop();
    }

    SoundEffectState alarmState() const { return alarm_.effect.state(); }
    SoundEffectState bleepState() const { return bleep_.effect.state(); }

private:
    struct Sound {
        QString fileName;
        Effect effect;
    };

    void start(Sound& s)
    {
        notice_.beforeSound();
        Sound& other = &s == &alarm_ ? bleep_ : alarm_;
        other.effect.sound->stop();
        wanted_ = &s;
        const QString path = QDir(folder_).filePath(s.fileName);
        if (!QFileInfo(path).isFile())
            reportOnce(path, "the file does not exist");
        else if (!looksLikeWave(path))
            reportOnce(path, "it is not a sound this program can play");
        QSoundEffect& sound = *s.effect.sound;
        sound.setSource(sourceFor(s.fileName)); // does nothing when it is the same
        // A sound started again begins from its start.
        sound.stop();
        sound.play();
    }

    QUrl sourceFor(const QString& fileName) const
    {
        const QString path = QDir(folder_).filePath(fileName);
        const QUrl file = QUrl::fromLocalFile(path);
        if (!QFileInfo(path).isFile() || unplayable_.contains(file) || !looksLikeWave(path))
            return kDefaultSoundUrl;
        return file;
    }

    void fallBackIfUnplayable(Sound& s)
    {
        QSoundEffect& sound = *s.effect.sound;
        if (sound.status() == QSoundEffect::Ready || sound.source() == kDefaultSoundUrl)
            return;
        unplayable_.insert(sound.source());
        reportOnce(sound.source().toLocalFile(), "it is not a sound this program can play");
        sound.setSource(kDefaultSoundUrl);
        if (wanted_ == &s)
            sound.play();
    }

    void reportOnce(const QString& path, const char* why)
    {
        if (reported_.contains(path) || !report_)
            return;
        reported_.insert(path);
        report_(QStringLiteral("The sound \"%1\" could not be played (%2); the panel's own default sound plays "
                               "in its place.")
                    .arg(QDir::toNativeSeparators(path), QString::fromLatin1(why)));
    }

    QString folder_;
    SilenceNotice& notice_;
    Sound alarm_{QStringLiteral("Alarm2.wav"), {}};
    Sound bleep_{QStringLiteral("EOLBleeping.wav"), {}};
    // The sound the last request started; nullptr after stop.
    Sound* wanted_ = nullptr;
    // Files found present but not playable: the default sound stands in.
    QSet<QUrl> unplayable_;
    Reporter report_;
    QSet<QString> reported_;
};

void QtSoundChannel::reportOnStandardError(const QString& message)
{
    std::fprintf(stderr, "kvr01: %s\n", qPrintable(message));
}

QtSoundChannel::QtSoundChannel(QString assetFolder, SilenceNotice& notice, Reporter report)
    : thread_(SoundThread::shared()), home_(std::make_unique<QObject>())
{
    // Reports are made on the sound thread and told here.
    Reporter toHome;
    if (report)
        toHome = [home = home_.get(), report = std::move(report)](const QString& message) {
            QMetaObject::invokeMethod(home, [report, message] { report(message); }, Qt::QueuedConnection);
        };
    player_ = new Player(std::move(assetFolder), notice, std::move(toHome));
    thread_->post([p = player_] { p->make(); });
}

QtSoundChannel::~QtSoundChannel()
{
    // Deleting the effects stops them; nothing is told here any more.
    thread_->call([p = player_] { delete p; });
}

void QtSoundChannel::startAlarm()
{
    thread_->post([p = player_] { p->startAlarm(); });
}

void QtSoundChannel::startFaultBleep()
{
    thread_->post([p = player_] { p->startFaultBleep(); });
}

void QtSoundChannel::stop()
{
    thread_->post([p = player_] { p->stop(); });
}

SoundEffectState QtSoundChannel::alarmState() const
{
    return thread_->call([p = player_] { return p->alarmState(); });
}

SoundEffectState QtSoundChannel::bleepState() const
{
    return thread_->call([p = player_] { return p->bleepState(); });
}

// The bleep's effect, on the sound thread.
class QtBleep::Player {
public:
    explicit Player(SilenceNotice& notice)
        : notice_(notice)
    {
    }

    void make()
    {
        effect_.make(1);
        effect_.sound->setSource(kLampTestBleepUrl);
    }

    void play()
    {
        notice_.beforeSound();
        effect_.sound->stop();
        effect_.sound->play();
    }

    void release() { effect_.sound->stop(); }

    SoundEffectState state() const { return effect_.state(); }

private:
    SilenceNotice& notice_;
    Effect effect_;
};

QtBleep::QtBleep(SilenceNotice& notice)
    : thread_(SoundThread::shared()), player_(new Player(notice))
{
    thread_->post([p = player_] { p->make(); });
}

QtBleep::~QtBleep()
{
    thread_->call([p = player_] { delete p; });
}

void QtBleep::play()
{
    thread_->post([p = player_] { p->play(); });
}

void QtBleep::release()
{
    thread_->post([p = player_] { p->release(); });
}

SoundEffectState QtBleep::state() const
{
    return thread_->call([p = player_] { return p->state(); });
}

} // namespace kvr
