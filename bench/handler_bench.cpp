// The heaviest handlers of the panel with the window's update pass, in the
// program's own windows and services on a real X server: each handler runs
// through PanelWindow::run (the handler, then the widgets' sync), then the
// window's pending update request is delivered, which paints what changed and
// flushes it to the X server.
//
// The state is cycled so that every repetition starts where the first did:
//   power off -> power on
//   break MCP1 -> flash tick -> key on -> Reset (the call point still
//   broken: the alarm is raised again) -> Silence -> glass off -> spare glass
//   -> Reset (all clear) -> key off
// and, for the idle figures, the logo's and the start window's blinks; an
// X round trip is timed beside them as the X server's baseline latency, and
// the sound start and a picture load alone as the handlers' components.
//
// Usage: kvr_bench_handlers [CYCLES]
// Prints one tab-separated line per handler (see the header line).

#include "probe.h"

#include "app/application.h"
#include "assets/manifest.h"
#include "panel/state/panel.h"
#include "panel/window/panel_window.h"
#include "platform/folder_pictures.h"
#include "platform/fonts.h"
#include "platform/panel_sounds.h"
#include "start/start_window.h"

#include <QCursor>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace kvr::bench;
using kvr::Ctl;

struct Samples {
    std::string name;
    std::vector<double> total, handler, sync, paint;
    int unpainted = 0; // repetitions whose update pass painted nothing
};

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "bench: %s\n", why);
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    ProbeApplication app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QApplication::setApplicationName(QStringLiteral("KVR01"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kvr::installFontSubstitutions();

    const QString windowName = QStringLiteral("KVR01");
    app.watch(windowName);
    app.watch(QStringLiteral("StartKVR"));

    // A reminder would wait for its OK for ever: every step below checks the
    // state it needs first, and this ends the run if one opens anyway.
    QTimer modalWatch;
    QObject::connect(&modalWatch, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget())
            fail("a reminder opened; the cycle left the state it expects");
    });
    modalWatch.start(200);

    kvr::Application program(kvr::defaultAssetFolder());
    program.start();
    program.openPanel();
    kvr::PanelWindow& window = *program.panelWindow();
    kvr::Panel& panel = *program.panel();
    kvr::StartWindow& startWindow = program.startWindow();
    if (!waitUntil([&] { return !app.passes(windowName).empty(); }, 10000))
        fail("the panel window was never painted");
    waitUntil([] { return false; }, 800); // let the window manager settle

    const auto settle = [] {
        // The real program waits for the next click; give the X server and
        // the timers their turn, then leave no posted event behind.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QThread::usleep(700);
        }
        QCoreApplication::sendPostedEvents();
    };

    std::vector<Samples> all;
    const auto samples = [&](const char* name) -> Samples& {
        for (Samples& s : all)
            if (s.name == name)
                return s;
        all.push_back(Samples{name, {}, {}, {}, {}, 0});
        return all.back();
    };
    // One repetition: `step` (for the panel window run through
    // PanelWindow::run, which adds the widgets' sync), then the window's
    // pending update request: the paint of what changed and its flush.
    enum class Through { PanelRun, Direct };
    const auto measureIn = [&](const char* name, QWidget& target, Through through, const std::function<void()>& step) {
        const std::size_t passesBefore = app.passes(target.objectName()).size();
        std::int64_t a = 0, b = 0;
        const std::int64_t start = nowNs();
        const auto timed = [&] {
            a = nowNs();
            step();
            b = nowNs();
        };
        if (through == Through::PanelRun)
            window.run(timed);
        else
            timed();
        const std::int64_t c = nowNs();
        // The update request, and whatever the events it handles post in
        // turn (a shown widget's first paint comes one round later).
        for (int round = 0; round < 3 && app.passes(target.objectName()).size() == passesBefore; ++round)
            QCoreApplication::sendPostedEvents();
        const std::int64_t d = nowNs();
        Samples& s = samples(name);
        s.total.push_back(msBetween(start, d));
        s.handler.push_back(msBetween(a, b));
        s.sync.push_back(msBetween(b, c));
        s.paint.push_back(msBetween(c, d));
        if (app.passes(target.objectName()).size() == passesBefore)
            ++s.unpainted;
        settle();
    };
    const auto measure = [&](const char* name, const std::function<void()>& handler) {
        measureIn(name, window, Through::PanelRun, handler);
    };
    const auto expect = [](bool ok, const char* what) {
        if (!ok)
            fail(what);
    };
    const auto& f = panel.flags;
    kvr::PanelSounds sounds(kvr::defaultAssetFolder());
    kvr::SoundChannel& sound = sounds.channel();
    kvr::FolderPictures pictures(kvr::defaultAssetFolder());

    expect(f.SystemOn && !f.EnableKeyOn && f.MCP1Healthy && !f.AlarmOn, "the panel did not load powered and healthy");
    for (int i = 0; i < cycles; ++i) {
        // The fixed cost: a handler that changes nothing, and the sync.
        measure("empty handler (sync only)", [] {});

        measure("power off", [&] { panel.click(Ctl::PowerButton); });
        expect(!f.SystemOn, "power off did not switch off");
        measure("power on", [&] { panel.click(Ctl::PowerButton); });
        expect(f.SystemOn, "power on did not switch on");

        // After its first break the call point stays draggable, and a click
        // on a draggable box is not routed: call the break handler itself.
        measure("call-point break (MCP1)", [&] { panel.mcpClick(Ctl::MCP1); });
        expect(f.AlarmOn && !f.MCP1Healthy, "the break raised no alarm");
        measure("alarm flash tick (Timer1)", [&] { panel.tick(kvr::TimerId::Timer1); });
        measure("enable key on", [&] { panel.click(Ctl::EnableControl); });
        expect(f.EnableKeyOn, "the key did not turn on");
        measure("Reset, call point broken", [&] { panel.click(Ctl::Reset); });
        expect(f.AlarmOn, "Reset did not raise the alarm again");
        measure("Silence", [&] { panel.click(Ctl::Silence); });
        expect(!f.AlarmOn, "Silence did not silence");
        measure("glass off (drag leave)", [&] { panel.dragOver(Ctl::MCP1, Ctl::MCP1, kvr::DragState::Leave); });
        expect(f.MCP1GlassRemoved, "the glass did not come off");
        measure("spare glass (drop)", [&] { panel.dragDrop(Ctl::MCP1, Ctl::SpareGlass); });
        expect(f.MCP1Healthy, "the spare glass did not repair the call point");
        measure("Reset, all clear", [&] { panel.click(Ctl::Reset); });
        expect(!f.AlarmOn && f.Zone1NoFire, "Reset left an alarm");
        measure("enable key off", [&] { panel.click(Ctl::EnableControl); });
        expect(!f.EnableKeyOn, "the key did not turn off");

        // What runs while the program is idle: the logo's blink and the
        // start window's blinking label (that window stays open behind).
        measure("logo blink (Timer2)", [&] { panel.tick(kvr::TimerId::Timer2); });
        measureIn("start window label blink", startWindow, Through::Direct, [&] { startWindow.timer1Tick(); });

        // A baseline for the X server's latency: one round trip.
        measureIn("X round trip (QCursor::pos)", window, Through::Direct, [] { (void)QCursor::pos(); });

        // The platform's two costly steps inside the handlers, alone, on
        // instances of our own.
        measureIn("component: sound start (mixer request)", window, Through::Direct, [&] { sound.startAlarm(); });
        sound.stop();
        const QString lit = QString::fromLatin1(kvr::asset::Beacon3);
        measureIn(qPrintable(QStringLiteral("component: picture load (%1)").arg(lit)), window, Through::Direct,
                  [&] { expect(pictures.load(lit).has_value(), "the lit beacon's picture did not load"); });
    }
    panel.stopSound();

    std::printf("#handler\tn\ttotal_median_ms\ttotal_p95_ms\ttotal_max_ms\thandler_median_ms\thandler_p95_ms"
                "\tsync_median_ms\tpaint_median_ms\tpaint_p95_ms\tunpainted\n");
    for (const Samples& s : all) {
        std::printf("%s\t%zu\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%.4f\t%d\n", s.name.c_str(), s.total.size(),
                    quantile(s.total, 0.5), quantile(s.total, 0.95), quantile(s.total, 1.0), quantile(s.handler, 0.5),
                    quantile(s.handler, 0.95), quantile(s.sync, 0.5), quantile(s.paint, 0.5), quantile(s.paint, 0.95),
                    s.unpainted);
    }
    std::fflush(stdout);
    return 0;
}
