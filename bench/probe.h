#pragma once

// Timing helpers shared by the bench programs: a monotonic clock that the
// launching harness shares with us, and an application object that notes when
// a top-level window has finished a paint pass (painted and flushed to the
// window system).

#include <QApplication>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace kvr::bench {

// CLOCK_MONOTONIC in nanoseconds; the harness reads the same clock.
std::int64_t nowNs();
double msBetween(std::int64_t from, std::int64_t to);

// When the harness launched this process: KVR_BENCH_LAUNCH_NS from the
// environment (its CLOCK_MONOTONIC just before the fork), else the process's
// start time from /proc/self/stat (10 ms resolution).
std::int64_t launchNs();

// Prints "key value" on standard output, one figure a line, for the harness.
void report(const char* key, double value);
void report(const char* key, const QString& value);

// A paint pass of a top-level window: when the event that painted it had
// been handled (paint events and the flush to the window system done), and
// the window's size then.
struct PaintPass {
    std::int64_t endNs;
    std::int64_t firstPaintEventNs; // the first paint event inside that pass
    QSize size;
};

// QApplication that records every paint pass of the top-level widgets whose
// object name it watches.
class ProbeApplication : public QApplication {
public:
    ProbeApplication(int& argc, char** argv);

    void watch(const QString& topLevelName) { watched_.push_back(topLevelName); }
    // Called after every recorded paint pass, with the window's name.
    void onPass(std::function<void(const QString&, const PaintPass&)> hook) { onPass_ = std::move(hook); }
    // Paint passes of that window so far, oldest first.
    const std::vector<PaintPass>& passes(const QString& topLevelName) const;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    struct Window {
        QString name;
        std::vector<PaintPass> passes;
        std::int64_t pendingFirstPaint = 0;
        QSize pendingSize;
    };
    Window* windowFor(QObject* receiver);

    std::function<void(const QString&, const PaintPass&)> onPass_;
    std::vector<QString> watched_;
    std::vector<Window> windows_;
    int depth_ = 0;
};

// The paint passes of one window from a moment on: the first, and the first
// at the size the window ended with (a window manager may show a window at
// its restored size before it maximizes it).
struct Painted {
    bool ok = false;
    double firstMs = 0, finalMs = 0; // from the moment given
    double firstPaintEventMs = 0;    // the first paint event of the first pass
    QSize firstSize, finalSize;
    int passes = 0;
};
Painted paintedSince(const std::vector<PaintPass>& passes, std::int64_t since);

// The sequence both start-up programs run inside app.exec(): `show` shows the
// first window; once it is painted and has settled, `open` opens the second
// (as a click would); once that has settled, reports
//   launch_to_main_ms, startup_*  (from the launch to the first window painted)
//   open_call_ms                  (the synchronous part of `open`)
//   open_*                        (from `open` to the second window painted)
// and quits, unless `stay` (then the program stays open for the harness to
// watch its CPU and memory; it prints "ready" when both windows are up).
struct StartAndOpen {
    QString firstWindow, secondWindow;
    std::function<void()> show, open;
    bool stay = false;
    int settleMs = 700;
};
int runStartAndOpen(ProbeApplication& app, const StartAndOpen& sequence, std::int64_t launch, std::int64_t mainStart);

// Processes events until `done` is true or `timeoutMs` passed; false on timeout.
template <class Done>
bool waitUntil(Done done, int timeoutMs);

bool waitUntilImpl(bool (*done)(void*), void* context, int timeoutMs);

template <class Done>
bool waitUntil(Done done, int timeoutMs)
{
    return waitUntilImpl([](void* c) { return (*static_cast<Done*>(c))(); }, &done, timeoutMs);
}

} // namespace kvr::bench
