// Renders both windows to PNG files for reviewers: the start window, the
// panel as it opens, and the panel in an alarm-and-fault state.
//
// Usage: kvr_screenshots OUTPUT_FOLDER

#include "app/application.h"
#include "panel/state/panel.h"
#include "panel/window/panel_window.h"
#include "platform/folder_pictures.h"
#include "platform/fonts.h"
#include "start/start_window.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

namespace {

bool save(QWidget& window, const QString& path)
{
    window.resize(1280, 1005);
    QTest::qWait(50);
    const QImage image = window.grab().toImage();
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    kvr::installFontSubstitutions();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    kvr::Application program(kvr::defaultAssetFolder());
    program.start();
    bool ok = save(program.startWindow(), out.filePath(QStringLiteral("start-window.png")));

    program.openPanel();
    kvr::PanelWindow& window = *program.panelWindow();
    kvr::Panel& panel = window.panel();
    ok = save(window, out.filePath(QStringLiteral("panel-opened.png"))) && ok;

    // A broken call point in zone 1, a smoke head pulled off in zone 2 and
    // the sounder circuit's end-of-line unit removed, caught with the beacons lit.
    using kvr::Ctl;
    using kvr::DragState;
    window.run([&] {
        panel.click(Ctl::MCP1);
        panel.dragOver(Ctl::SD2, Ctl::SD2, DragState::Leave);
        panel.dragOver(Ctl::EOL3, Ctl::EOL3, DragState::Leave);
        panel.tick(kvr::TimerId::Timer1);
        panel.timers.Timer1 = false; // hold the lit phase for the picture
    });
    ok = save(window, out.filePath(QStringLiteral("panel-alarm-and-fault.png"))) && ok;
    panel.stopSound();
    return ok ? 0 : 1;
}
