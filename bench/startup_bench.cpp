// The program's start-up and its first "Open KVR01", timed from inside: the
// same steps as the program's main(), with a probe that notes when the start
// window and then the panel window have been painted.
//
// Usage: kvr_bench_startup [--stay]
// Prints "key value" lines (see bench/probe.h); the harness launches it with
// KVR_BENCH_LAUNCH_NS set to its clock just before the launch.

#include "probe.h"

#include "app/application.h"
#include "platform/folder_pictures.h"
#include "platform/fonts.h"
#include "start/start_window.h"

#include <QAbstractButton>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    using namespace kvr::bench;
    const std::int64_t launch = launchNs();
    const std::int64_t mainStart = nowNs();

    ProbeApplication app(argc, argv);
    const std::int64_t appMade = nowNs();
    QApplication::setApplicationName(QStringLiteral("KVR01"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kvr::installFontSubstitutions();
    const std::int64_t styled = nowNs();

    kvr::Application program(kvr::defaultAssetFolder());
    const std::int64_t programMade = nowNs();
    // Where the time before the first paint goes, from the launch.
    report("phase_qapplication_ms", msBetween(launch, appMade));
    report("phase_style_fonts_ms", msBetween(launch, styled));
    report("phase_program_made_ms", msBetween(launch, programMade));

    StartAndOpen sequence;
    sequence.firstWindow = QStringLiteral("StartKVR");
    sequence.secondWindow = QStringLiteral("KVR01");
    sequence.stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    sequence.show = [&] { program.start(); };
    sequence.open = [&] {
        // The button's own click, as the mouse would give it.
        auto* button = program.startWindow().findChild<QAbstractButton*>(QStringLiteral("OpenKVR01"));
        if (!button) {
            std::fprintf(stderr, "bench: the start window has no OpenKVR01 button\n");
            std::exit(1);
        }
        button->click();
    };
    return runStartAndOpen(app, sequence, launch, mainStart);
}
