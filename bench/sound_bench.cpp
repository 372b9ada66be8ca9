// The sound benchmark: how soon a started alarm reaches the sound server's
// sink, and what the process spends while it plays, for the program's mixer
// and, as the baseline, a bare Qt program playing one looping QSoundEffect.
// Both run against the null sink of the bench session's sound server, whose
// monitor is recorded.
//
// Usage: kvr_bench_sound mixer|qsoundeffect ASSET_FOLDER STARTS CPU_SECONDS
// Prints "name value" lines.

#include "assets/manifest.h"
#include "platform/panel_sounds.h"
#include "sound/monitor_recorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#ifdef KVR_BENCH_QSOUNDEFFECT
#include <QSoundEffect>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Waits in the event loop (QSoundEffect needs it).
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The process's share of a core over `seconds`, waiting in the event loop.
double cpuPercent(double seconds)
{
    const double cpuBefore = processCpuSeconds();
    const Clock::time_point wallBefore = Clock::now();
    wait(int(seconds * 1000));
    const double cpu = processCpuSeconds() - cpuBefore;
    return 100.0 * cpu / std::chrono::duration<double>(Clock::now() - wallBefore).count();
}

struct Player {
    std::function<void()> start, stop;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: kvr_bench_sound mixer|qsoundeffect ASSET_FOLDER STARTS CPU_SECONDS\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const bool mixer = std::strcmp(argv[1], "mixer") == 0;
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int starts = std::atoi(argv[3]);
    const double cpuSeconds = std::atof(argv[4]);

    std::unique_ptr<kvr::PanelSounds> sounds;
#ifdef KVR_BENCH_QSOUNDEFFECT
    std::unique_ptr<QSoundEffect> effect;
#endif
    Player player;
    if (mixer) {
        sounds = std::make_unique<kvr::PanelSounds>(folder);
        player = {[&] { sounds->channel().startAlarm(); }, [&] { sounds->channel().stop(); }};
        const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
        while (!sounds->output().streaming() && Clock::now() < until)
            wait(5);
    } else {
#ifdef KVR_BENCH_QSOUNDEFFECT
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QDir(folder).filePath(QString::fromLatin1(kvr::asset::Alarm2))));
        effect->setLoopCount(QSoundEffect::Infinite);
        player = {[&] {
                      effect->stop();
                      effect->play();
                  },
                  [&] { effect->stop(); }};
        wait(500); // loaded
#else
        std::fprintf(stderr, "kvr_bench_sound: built without Qt Multimedia\n");
        return 2;
#endif
    }

    // From silence, a start each time; the first loud sample's arrival.
    kvr::test::Recorder recorder(48000);
    if (!recorder.ok()) {
        std::fprintf(stderr, "kvr_bench_sound: cannot record the monitor: %s\n", recorder.error());
        return 1;
    }
    // Until the monitor delivers (at most 3 s).
    for (int i = 0; i < 600 && recorder.samplesSoFar() < 48000 / 5; ++i)
        wait(5);
    std::vector<double> latencies;
    int heard = 0;
    for (int i = 0; i < starts; ++i) {
        player.stop();
        wait(400);
        const std::size_t silentFrom = recorder.samplesSoFar();
        const Clock::time_point at = Clock::now();
        player.start();
        wait(400);
        const std::vector<std::int16_t> after = recorder.part(silentFrom, recorder.samplesSoFar());
        const auto loud = std::find_if(after.begin(), after.end(), [](std::int16_t v) { return std::abs(int(v)) > 64; });
        if (loud != after.end()) {
            ++heard;
            const long long n = (long long)silentFrom + (loud - after.begin());
            latencies.push_back(std::chrono::duration<double, std::milli>(recorder.arrivalOf(n) - at).count());
        }
    }

    recorder.finish();
    player.stop();
    wait(300);
    const double silentCpu = cpuPercent(cpuSeconds);
    player.start();
    wait(300);
    const double alarmCpu = cpuPercent(cpuSeconds);
    player.stop();

    std::sort(latencies.begin(), latencies.end());
    const auto at = [&](double q) { return latencies.empty() ? -1.0 : latencies[std::size_t(q * double(latencies.size() - 1))]; };
    std::printf("starts %d\nheard %d\nlatency_median_ms %.2f\nlatency_max_ms %.2f\ncpu_pct %.3f\nsilent_cpu_pct %.3f\n",
                starts, heard, at(0.5), at(1.0), alarmCpu, silentCpu);
    if (sounds)
        std::printf("underruns %d\nstreams %d\n", sounds->output().underruns(), sounds->output().streamsOpened());
    return 0;
}
