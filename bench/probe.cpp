/*
 * Measures how long windows take to reach the screen and prints the figures. The application's
 * event hook time-stamps paint events of watched windows, turns them into a pass when the
 * outermost event returns, and hands each pass to a callback. The start-up sequence is driven by
 * that callback: the first window's first pass schedules the opening of the second, and a later
 * timer condenses the stored passes into the report. Windows must be watched and the callback
 * installed before anything is shown, or early passes go unrecorded.
 */
#include "probe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace kvr::bench {

std::int64_t nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double msBetween(std::int64_t from, std::int64_t to)
{
    // Subtracts as integers first, so large clock values lose no precision; the result is negative
    // when `to` is the earlier moment.
    return double(to - from) / 1e6;
}

std::int64_t launchNs()
{
    // An unset, malformed or non-positive variable falls through to the process's own start time.
    bool ok = false;
    const qint64 fromHarness = qEnvironmentVariable("KVR_BENCH_LAUNCH_NS").toLongLong(&ok);
    if (ok && fromHarness > 0)
        return fromHarness;

    // Field 22 of /proc/self/stat: start time in clock ticks since boot, on
    // the same clock as CLOCK_BOOTTIME. Off from CLOCK_MONOTONIC by the
    // time spent suspended, which a bench run does not see.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return nowNs();
    const QByteArray text = stat.readAll();
    // The command name may itself hold spaces and parentheses, so the split starts after the last
    // ')' and the space behind it. Index 0 is then field 3, and field 22 is index 19.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // After the command's closing parenthesis the fields start at field 3.
    const long long ticks = fields.size() > 19 ? fields[19].toLongLong() : 0;
    // At 100 ticks a second one tick is 10,000,000 ns, so 12,345 ticks give 123,450,000,000 ns.
    return ticks * (1'000'000'000LL / sysconf(_SC_CLK_TCK));
}

void report(const char* key, double value)
{
    std::printf("%s %.4f\n", key, value);
    // Standard output to a pipe is block-buffered; flushing gets each line to the harness while
    // the program is still running.
    std::fflush(stdout);
}

void report(const char* key, const QString& value)
{
    std::printf("%s %s\n", key, qPrintable(value));
    std::fflush(stdout);
}

ProbeApplication::ProbeApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

const std::vector<PaintPass>& ProbeApplication::passes(const QString& topLevelName) const
{
    static const std::vector<PaintPass> none;
    for (const Window& w : windows_)
        if (w.name == topLevelName)
            return w.passes;
    return none;
}

// Finds the record of the receiver's top-level window, creating it at the first paint event. Null
// means not a widget or not watched. The pointer holds only until `windows_` grows.
ProbeApplication::Window* ProbeApplication::windowFor(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return nullptr;
    const QString name = widget->window()->objectName();
    bool watched = false;
    for (const QString& n : watched_)
        watched = watched || n == name;
    if (!watched)
        return nullptr;
    for (Window& w : windows_)
        if (w.name == name)
            return &w;
    windows_.push_back(Window{name, {}, 0, {}});
    return &windows_.back();
}

bool ProbeApplication::notify(QObject* receiver, QEvent* event)
{
    // Events of other threads (the sound thread's) are not the windows' paints.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    if (event->type() == QEvent::Paint) {
        if (Window* w = windowFor(receiver)) {
            // Zero means no pass is pending, so later paint events of the same pass keep the first
            // one's time, while the size below is taken from the latest.
            if (w->pendingFirstPaint == 0)
                w->pendingFirstPaint = nowNs();
            w->pendingSize = static_cast<QWidget*>(receiver)->window()->size();
        }
    }
    // Handling one event can send others through here again; only the return to depth zero closes
    // a pass.
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    if (--depth_ == 0) {
        // The outermost event is done: whatever it painted has been flushed.
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            Window& w = windows_[i];
            if (w.pendingFirstPaint == 0)
                continue;
            w.passes.push_back(PaintPass{nowNs(), w.pendingFirstPaint, w.pendingSize});
            // Cleared before the hook runs, so events the hook causes can't record this pass a
            // second time.
            w.pendingFirstPaint = 0;
            if (onPass_) {
                // Copies: the hook may add windows.
                const QString name = w.name;
                const PaintPass pass = w.passes.back();
                onPass_(name, pass);
            }
        }
    }
    return result;
}

Painted paintedSince(const std::vector<PaintPass>& passes, std::int64_t since)
{
    Painted r;
    const PaintPass* first = nullptr;
    const PaintPass* last = nullptr;
    for (const PaintPass& p : passes) {
        // Selection is by the end of the pass: one that began before `since` but ended after it
        // counts, and its first paint event then comes out negative.
        if (p.endNs < since)
            continue;
        if (!first)
            first = &p;
        last = &p;
        ++r.passes;
    }
    if (!first)
        return r;
    r.ok = true;
    r.firstMs = msBetween(since, first->endNs);
    r.firstPaintEventMs = msBetween(since, first->firstPaintEventNs);
    r.firstSize = first->size;
    r.finalSize = last->size;
    for (const PaintPass& p : passes) {
        // With passes ending at 50 ms (800x600), 90 ms and 130 ms (both 1920x1080), `firstMs` is
        // 50 and `finalMs` is 90, not 130.
        if (p.endNs >= since && p.size == last->size) {
            r.finalMs = msBetween(since, p.endNs);
            break;
        }
    }
    return r;
}

namespace {

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void reportPainted(const char* prefix, const Painted& p)
{
    const auto key = [prefix](const char* what) { return QByteArray(prefix) + what; };
    report(key("_painted_ms").constData(), p.firstMs);
    report(key("_paint_event_ms").constData(), p.firstPaintEventMs);
    report(key("_painted_final_ms").constData(), p.finalMs);
    report(key("_passes").constData(), p.passes);
    report(key("_first_size").constData(), sizeText(p.firstSize));
    report(key("_final_size").constData(), sizeText(p.finalSize));
}

} // namespace

int runStartAndOpen(ProbeApplication& app, const StartAndOpen& seq, std::int64_t launch, std::int64_t mainStart)
{
    app.watch(seq.firstWindow);
    app.watch(seq.secondWindow);
    std::int64_t openNs = 0;
    bool firstSeen = false;

    const auto finish = [&] {
        const Painted startup = paintedSince(app.passes(seq.firstWindow), launch);
        const Painted opened = paintedSince(app.passes(seq.secondWindow), openNs);
        report("launch_to_main_ms", msBetween(launch, mainStart));
        reportPainted("startup", startup);
        reportPainted("open", opened);
        // The figures are already printed at this point, so a window without passes shows up as
        // zero times before the run fails.
        if (!startup.ok || !opened.ok) {
            std::fprintf(stderr, "bench: a window was never painted\n");
            QCoreApplication::exit(1);
            return;
        }
        if (seq.stay)
            report("ready", QStringLiteral("1"));
        else
            QCoreApplication::exit(0);
    };
    const auto open = [&] {
        // Stamped before the call, so the synchronous work of `open` counts towards the second
        // window's paint times.
        openNs = nowNs();
        seq.open();
        report("open_call_ms", msBetween(openNs, nowNs()));
        QTimer::singleShot(seq.settleMs, finish);
    };
    app.onPass([&](const QString& name, const PaintPass&) {
        if (name == seq.firstWindow && !firstSeen) {
            firstSeen = true;
            // The hook runs inside event delivery and fires for every pass; the timer defers the
            // opening to the event loop, and `firstSeen` keeps repaints from scheduling it again.
            QTimer::singleShot(seq.settleMs, open);
        }
    });
    // A window that never shows ends the run instead of hanging it.
    QTimer::singleShot(20000, [&] {
        if (!firstSeen || openNs == 0) {
            std::fprintf(stderr, "bench: the first window was not painted within 20 s\n");
            QCoreApplication::exit(1);
        }
    });
    seq.show();
    report("phase_shown_ms", msBetween(launch, nowNs()));
    const int code = app.exec();
    // The hook refers to this function's locals, so it must be gone before they are.
    app.onPass(nullptr);
    return code;
}

bool waitUntilImpl(bool (*done)(void*), void* context, int timeoutMs)
{
    // Blocks for events like the real event loop does; the guard timer wakes
    // it to look at the clock.
    QTimer guard;
    guard.start(10);
    QElapsedTimer clock;
    clock.start();
    while (!done(context)) {
        // Checked after `done`, so a condition that already holds succeeds even with a zero
        // timeout.
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace kvr::bench
