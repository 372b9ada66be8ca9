// The program's sound as it reaches a real sound server: the mixer and its
// one output stream playing into a null sink, whose monitor is recorded for
// the whole test. Run by tests/sound/with_sound_server.py beside a private
// PulseAudio or PipeWire server.
//
// Every request is found in the recording by its content: the sound it
// starts, from its first sample, within 100 ms of the request; silence after
// a stop; the lamp-test bleep mixed in beside the channel. The whole
// recording is then rebuilt from the requests alone and must match it.

#include "platform/folder_pictures.h"
#include "platform/panel_sounds.h"
#include "reports.h"
#include "sound/monitor_recorder.h"
#include "sound/streamed_sound.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

using namespace kvr;
using kvr::test::Recorder;
using kvr::test::streamedSound;
using Clock = std::chrono::steady_clock;

namespace {

// One request as the test made it, and where the recording shows it.
struct Change {
    enum Kind { Alarm, FaultBleep, Stop, LampBleep, LampRelease } kind;
    Clock::time_point at;
    long long requested = 0; // its moment, as a place in the recording
    long long found = -1;    // where the recording takes it up
};

const char* nameOf(Change::Kind kind)
{
    static const char* names[] = {"alarm", "fault bleep", "stop", "lamp-test bleep", "lamp-test bleep released"};
    return names[kind];
}

// What the two voices play from a place in the recording on.
struct Voice {
    const std::vector<std::int16_t>* clip = nullptr;
    long long from = 0;
    bool loops = false;

    int at(long long n) const
    {
        if (!clip || clip->empty() || n < from)
            return 0;
        const long long i = n - from;
        if (loops)
            return (*clip)[std::size_t(i % (long long)clip->size())];
        return i < (long long)clip->size() ? (*clip)[std::size_t(i)] : 0;
    }
};

int mixed(const Voice& a, const Voice& b, long long n)
{
    return std::clamp(a.at(n) + b.at(n), -32768, 32767);
}

// The sound server's controls, from tests/sound/with_sound_server.py.
bool serverCommand(const char* variable)
{
    const char* command = std::getenv(variable);
    return command && std::system(command) == 0;
}

template <class Condition>
bool waitFor(Condition condition, int ms)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Finds a change in the recording from `from` on, within `window` samples:
// the first place where the recording matches, sample for sample within
// `tolerance`, what the voices play for `length` samples when the change
// takes effect there. -1 when there is none.
long long findSwitch(const std::vector<std::int16_t>& rec, long long from, long long window, long long length,
                     const std::function<int(long long n, long long at)>& model, int tolerance)
{
    for (long long at = std::max(0LL, from); at <= from + window; ++at) {
        if (at + length > (long long)rec.size())
            return -1;
        long long n = at;
        while (n < at + length && std::abs(int(rec[std::size_t(n)]) - model(n, at)) <= tolerance)
            ++n;
        if (n == at + length)
            return at;
    }
    return -1;
}

} // namespace

class SoundEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { test::watchReports(); }
    void everyChangeIsHeardAtOnce();
    void serverGoesAwayAndComesBack();

private:
    struct Engine {
        SoundMixer mixer;
        PulseOutput output{mixer};
        MixedSoundChannel channel{mixer, defaultAssetFolder()};
        MixedBleep bleep{mixer};
    };

    int tolerance_ = 0;
};

void SoundEngineTest::initTestCase()
{
    QVERIFY2(std::getenv("PULSE_SERVER"), "run by tests/sound/with_sound_server.py");
    // PipeWire carries samples as floating point: a sample may come back a
    // step off. PulseAudio passes them on exactly.
    const char* kind = std::getenv("KVR_SOUND_SERVER_KIND");
    tolerance_ = kind && qstrcmp(kind, "pipewire") == 0 ? 2 : 0;
}

void SoundEngineTest::everyChangeIsHeardAtOnce()
{
    Engine engine;
    QVERIFY2(waitFor([&] { return engine.output.streaming(); }, 5000), "the output did not open a stream");
    const int rate = engine.output.format().rate;
    const std::vector<std::int16_t> alarm = streamedSound(engine.channel.alarm(), rate);
    const std::vector<std::int16_t> fault = streamedSound(engine.channel.faultBleep(), rate);
    const std::vector<std::int16_t> lamp = streamedSound(MixedBleep::sound(), rate);
    QVERIFY(!alarm.empty() && !fault.empty() && !lamp.empty());

    Recorder recorder(rate);
    QVERIFY2(recorder.ok(), recorder.error());
    QVERIFY(waitFor([&] { return recorder.samplesSoFar() > std::size_t(rate / 5); }, 3000));

    // 240 changes in a seeded random order, 110 to 190 ms apart; now and
    // then the lamp-test bleep starts or is released half-way between two.
    std::mt19937 random(20261230);
    std::vector<Change> changes;
    Change::Kind playing = Change::Stop;
    for (int i = 0; i < 240; ++i) {
        Change::Kind kind = Change::Kind(random() % 4);
        if (kind == 3) // a restart of the sound that plays
            kind = playing == Change::Stop ? Change::Alarm : playing;
        const Clock::time_point at = Clock::now();
        if (kind == Change::Alarm)
            engine.channel.startAlarm();
        else if (kind == Change::FaultBleep)
            engine.channel.startFaultBleep();
        else
            engine.channel.stop();
        changes.push_back(Change{kind, at});
        playing = kind;
        const int gap = 110 + int(random() % 81);
        std::this_thread::sleep_for(std::chrono::milliseconds(gap / 2));
        const unsigned lampDice = random() % 10;
        if (lampDice < 2) {
            changes.push_back(Change{lampDice == 0 ? Change::LampRelease : Change::LampBleep, Clock::now()});
            if (lampDice == 0)
                engine.bleep.release();
            else
                engine.bleep.play();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(gap - gap / 2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    recorder.finish();
    const std::vector<std::int16_t>& rec = recorder.samples();

    // What the voice a change is made to plays from `from` on: its sound, or
    // nothing after a stop or a release.
    const auto voiceAfter = [&](const Change& c, long long from) {
        switch (c.kind) {
        case Change::Alarm: return Voice{&alarm, from, true};
        case Change::FaultBleep: return Voice{&fault, from, true};
        case Change::LampBleep: return Voice{&lamp, from, false};
        default: return Voice{};
        }
    };

    // Each change in turn, against what the voices play by then.
    Voice channel, bleep;
    const long long window = rate / 5; // 200 ms
    const long long length = rate / 100; // 10 ms compared
    const long long early = rate / 20;   // 50 ms
    long long previous = 0;
    std::vector<double> latencies;
    for (Change& c : changes) {
        c.requested = recorder.sampleAt(c.at);
        const bool onChannel = c.kind <= Change::Stop;
        Voice next = voiceAfter(c, 0);
        const auto model = [&](long long n, long long at) {
            Voice changed = next;
            changed.from = at;
            return onChannel ? mixed(changed, bleep, n) : mixed(channel, changed, n);
        };
        // The null sink renders its buffer ahead of the clock, and its
        // monitor passes that on at once: a sound may show up there a
        // little before the moment it was requested, as the recording's
        // times reckon it. It never shows up before the change before it.
        const long long from = std::max(previous + 1, c.requested - early);
        c.found = findSwitch(rec, from, c.requested + window - from, length, model, tolerance_);
        const double ms = c.found < 0 ? 1e9 : std::chrono::duration<double, std::milli>(recorder.arrivalOf(c.found) - c.at).count();
        QVERIFY2(ms <= 100.0, qPrintable(QStringLiteral("change %1 (%2) at %3 ms is not in the recording within 100 ms")
                                             .arg(&c - changes.data())
                                             .arg(QString::fromLatin1(nameOf(c.kind)))
                                             .arg(recorder.msFor(c.requested))));
        latencies.push_back(ms);
        previous = c.found;
        next.from = c.found;
        (onChannel ? channel : bleep) = next;
    }

    // The whole recording rebuilt from the changes found: every sample of it
    // as the voices play it, silence after each stop included.
    channel = bleep = Voice{};
    std::size_t k = 0;
    long long worst = 0;
    long long worstAt = 0;
    for (long long n = changes.front().found; n < (long long)rec.size(); ++n) {
        while (k < changes.size() && changes[k].found <= n) {
            const Change& c = changes[k++];
            (c.kind <= Change::Stop ? channel : bleep) = voiceAfter(c, c.found);
        }
        const long long error = std::abs(int(rec[std::size_t(n)]) - mixed(channel, bleep, n));
        if (error > worst) {
            worst = error;
            worstAt = n;
        }
    }
    QVERIFY2(worst <= tolerance_, qPrintable(QStringLiteral("the recording differs from the requests' sounds by %1 at %2 ms")
                                        .arg(worst)
                                        .arg(recorder.msFor(worstAt))));
    QVERIFY2(recorder.channelsApart() <= tolerance_, "the two channels differ");
    QCOMPARE(engine.output.streamsOpened(), 1);

    std::sort(latencies.begin(), latencies.end());
    qInfo("%zu changes; request to the sink's monitor: median %.1f ms, 95th percentile %.1f ms, most %.1f ms; %d underruns",
          latencies.size(), latencies[latencies.size() / 2], latencies[latencies.size() * 95 / 100], latencies.back(),
          engine.output.underruns());
}

// The server stops while the alarm sounds and starts again: requests never
// wait meanwhile, the program says once that the server went away, and as
// soon as it answers again the panel sounds again in a new stream.
void SoundEngineTest::serverGoesAwayAndComesBack()
{
    test::expectReport(QStringLiteral("the sound server has gone away; the panel's sounds come back as soon as it "
                                      "answers again."));
    Engine engine;
    QVERIFY(waitFor([&] { return engine.output.streaming(); }, 5000));
    engine.channel.startAlarm();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    QVERIFY2(serverCommand("KVR_SOUND_SERVER_STOP"), "the server did not stop");
    QVERIFY2(waitFor([&] { return !engine.output.streaming(); }, 5000), "the output did not notice");
    double slowest = 0;
    for (int i = 0; i < 300; ++i) {
        const Clock::time_point before = Clock::now();
        if (i % 3 == 0)
            engine.channel.startFaultBleep();
        else if (i % 3 == 1)
            engine.bleep.play();
        else
            engine.channel.startAlarm();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    QVERIFY2(slowest < 5.0, qPrintable(QStringLiteral("a request took %1 ms without a server").arg(slowest)));

    QVERIFY2(serverCommand("KVR_SOUND_SERVER_START"), "the server did not start again");
    QVERIFY2(waitFor([&] { return engine.output.streaming(); }, 8000), "the output did not come back");
    QCOMPARE(engine.output.streamsOpened(), 2);

    const int rate = engine.output.format().rate;
    const std::vector<std::int16_t> alarm = streamedSound(engine.channel.alarm(), rate);
    Recorder recorder(rate);
    QVERIFY2(recorder.ok(), recorder.error());
    QVERIFY(waitFor([&] { return recorder.samplesSoFar() > std::size_t(rate / 5); }, 3000));
    engine.bleep.release();
    const Clock::time_point at = Clock::now();
    engine.channel.startAlarm();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    recorder.finish();
    const Voice restarted{&alarm, 0, true};
    const long long found = findSwitch(recorder.samples(), recorder.sampleAt(at), rate / 10, rate / 100,
                                       [&](long long n, long long start) {
                                           Voice v = restarted;
                                           v.from = start;
                                           return v.at(n);
                                       },
                                       tolerance_);
    QVERIFY2(found >= 0, "the alarm is not heard after the server came back");
}

QTEST_GUILESS_MAIN(SoundEngineTest)
#include "sound_engine_test.moc"
