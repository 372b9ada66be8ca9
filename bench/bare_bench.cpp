// The baseline of the start-up bench: a bare Qt program that shows one empty
// maximized QWidget the way the program shows its start window, then a second
// one the way "Open KVR01" shows the panel window, timed by the same probe.
//
// Usage: kvr_bench_bare [--stay]

#include "probe.h"

#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    using namespace kvr::bench;
    const std::int64_t launch = launchNs();
    const std::int64_t mainStart = nowNs();

    ProbeApplication app(argc, argv);
    report("phase_qapplication_ms", msBetween(launch, nowNs()));
    QWidget first;
    first.setObjectName(QStringLiteral("Bare"));
    first.setWindowTitle(QStringLiteral("Bare"));
    QWidget second;
    second.setObjectName(QStringLiteral("Bare2"));
    second.setWindowTitle(QStringLiteral("Bare2"));

    StartAndOpen sequence;
    sequence.firstWindow = first.objectName();
    sequence.secondWindow = second.objectName();
    sequence.stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    sequence.show = [&] { first.showMaximized(); };
    sequence.open = [&] {
        second.showMaximized();
        second.raise();
        second.activateWindow();
    };
    return runStartAndOpen(app, sequence, launch, mainStart);
}
