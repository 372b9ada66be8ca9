// The program's two windows: the start window first, the panel window created
// by the first "Open KVR01" click, Back and a second click keeping the panel
// as the trainee left it, and both ways of ending the program.

#include "app/application.h"
#include "asset_folder.h"
#include "assets/manifest.h"
#include "event_loop.h"
#include "guide_helpers.h"
#include "panel/layout/layout.h"
#include "panel/state/panel.h"
#include "panel/window/panel_window.h"
#include "platform/fonts.h"
#include "reports.h"
#include "start/start_window.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kvr;

namespace {
// Runs `action` from inside the event loop and tells whether the program was
// told to end.
bool endsTheProgram(const std::function<void()>& action)
{
    return test::exitCodeOf(action) == 0;
}

QAbstractButton* button(QWidget* window, const char* name)
{
    return window->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// A message box would wait for an OK that never comes: fail instead.
void failOnMessageBoxes(QObject* context)
{
    auto* watch = new QTimer(context);
    QObject::connect(watch, &QTimer::timeout, context, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            QFAIL("a message box opened");
        }
    });
    watch->start(50);
}
} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void startsOnTheStartWindow();
    void panelOpensCompleteWithoutAssetFolder();
    void backAndOpenAgainKeepThePanel();
    void badPictureShowsItsMessageBoxOnce();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    QTemporaryDir dir_;
};

void ApplicationTest::startsOnTheStartWindow()
{
    Application app(dir_.path());
    app.start();
    QVERIFY(app.startWindow().isVisible());
    QCOMPARE(app.startWindow().windowTitle(), QStringLiteral("KVR"));
    QVERIFY(!app.panelWindow()); // nothing else loads until the panel is opened
    QVERIFY(!app.panel());
}

void ApplicationTest::panelOpensCompleteWithoutAssetFolder()
{
    QObject watch;
    failOnMessageBoxes(&watch);
    Application app(dir_.filePath("no-asset-folder"));
    app.start();
    QTest::mouseClick(button(&app.startWindow(), "OpenKVR01"), Qt::LeftButton);
    PanelWindow* w = app.panelWindow();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("KVR01"));
    QVERIFY(app.panel()->flags.SystemOn);
    // Every picture box shows its stored picture; the spares, the exercise
    // list and the loudspeakers are there.
    for (const LayoutRow& row : layoutTable())
        if (row.picture)
            QVERIFY2(!app.panel()->at(row.id).image.isNull(), controlName(row.id).data());
    for (Ctl c : {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL, Ctl::Tests, Ctl::OLE1, Ctl::OLE2, Ctl::OLE3})
        QVERIFY2(w->widgetOf(c)->isVisible(), controlName(c).data());
    QCOMPARE(app.panel()->at(Ctl::LEDpower).fill, colour::Green);
}

void ApplicationTest::backAndOpenAgainKeepThePanel()
{
    Application app(dir_.path());
    app.start();
    QAbstractButton* open = button(&app.startWindow(), "OpenKVR01");
    QTest::mouseClick(open, Qt::LeftButton);
    PanelWindow* first = app.panelWindow();
    Panel* panel = app.panel();
    QVERIFY(first && panel);

    // The trainee's work so far.
    const QString testKey = QStringLiteral("MCP test by the Test Key");
    first->run([&] {
        panel->flags.EnableKeyOn = true;
        panel->flags.MCP1Healthy = false;
        panel->at(Ctl::LEDfire1).fill = colour::Red;
        test::chooseExercise(*panel, testKey);
    });
    const Flags flags = panel->flags;
    const QString instruction = panel->at(Ctl::Ins1).caption;

    QTest::mouseClick(button(first, "Back"), Qt::LeftButton);
    QVERIFY(app.startWindow().isVisible());
    QVERIFY(first->isVisible()); // left behind, neither hidden nor closed

    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(app.panelWindow(), first);
    QCOMPARE(app.panel(), panel);
    QVERIFY(panel->flags == flags);
    QCOMPARE(panel->at(Ctl::LEDfire1).fill, colour::Red);
    QCOMPARE(panel->at(Ctl::Ins1).caption, instruction);
    QCOMPARE(panel->at(Ctl::Tests).listIndex, test::exercisePosition(*panel, testKey));
    QVERIFY(first->isVisible());
}

// A picture of the asset folder that cannot be read, met by the trainee's
// clicks on the panel window: the program's message box names the file with
// its full path, once in the run; the box keeps its picture and the rest of
// the break happens.
void ApplicationTest::badPictureShowsItsMessageBoxOnce()
{
    QTemporaryDir dir;
    const QString folder = test::copyOfTheAssetFolder(dir);
    QVERIFY2(!folder.isEmpty(), qPrintable(defaultAssetFolder()));
    const QString path = QDir(folder).filePath(QString::fromLatin1(asset::BMCP1));
    {
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("RIFF....WAVEfmt this is no picture");
    }
    Application app(folder);
    app.start();
    QTest::mouseClick(button(&app.startWindow(), "OpenKVR01"), Qt::LeftButton);
    PanelWindow* w = app.panelWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    Panel& p = *app.panel();
    QStringList boxes;
    test::answerMessageBoxes(w, [&](QMessageBox& box) {
        boxes << QStringLiteral("%1: %2 [%3]").arg(box.windowTitle(), box.text()).arg(box.buttons().size());
    });
    // The offscreen screen is smaller than the panel: the call points lie
    // beyond the maximized window's edge, so the clicks go to them directly.
    const auto breakGlass = [&](Ctl mcp) { QTest::mouseClick(w->widgetOf(mcp), Qt::LeftButton); };
    const QString picture = p.at(Ctl::MCP1).picture;
    const qint64 image = p.at(Ctl::MCP1).image.cacheKey();
    const QImage shown = w->widgetOf(Ctl::MCP1)->grab().toImage();

    test::expectPictureReport(path); // in the program's log too
    breakGlass(Ctl::MCP1);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("KVR01: ")) && boxes.first().endsWith(QLatin1String(" [1]"))
                 && boxes.first().contains(QDir::toNativeSeparators(path)),
             qPrintable(boxes.first()));
    QCOMPARE(p.at(Ctl::MCP1).picture, picture);
    QCOMPARE(p.at(Ctl::MCP1).image.cacheKey(), image);
    QCOMPARE(w->widgetOf(Ctl::MCP1)->grab().toImage(), shown);
    QVERIFY(!p.flags.MCP1Healthy);
    QVERIFY(p.flags.AlarmOn);
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::Red);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    QCOMPARE(p.at(Ctl::MCP1).drag, DragMode::Draggable);
    QVERIFY(w->timer(TimerId::Timer1).isActive());

    // The same file for another call point: not reported again.
    breakGlass(Ctl::MCP3);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!p.flags.MCP3Healthy);
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::Red);
    QCOMPARE(p.at(Ctl::MCP3).picture, picture);
}

void ApplicationTest::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("panel's Exit") << "Exit";
    QTest::newRow("start window's ExitButton") << "ExitButton";
    QTest::newRow("panel closed from its title bar") << "close panel";
    QTest::newRow("start window closed from its title bar") << "close start";
}

void ApplicationTest::exitEndsTheProgram()
{
    QFETCH(QString, how);
    Application app(dir_.path());
    app.start();
    QTest::mouseClick(button(&app.startWindow(), "OpenKVR01"), Qt::LeftButton);
    PanelWindow* panel = app.panelWindow();
    QVERIFY(!endsTheProgram([] {}));
    QVERIFY(endsTheProgram([&] {
        if (how == "Exit")
            QTest::mouseClick(button(panel, "Exit"), Qt::LeftButton);
        else if (how == "ExitButton")
            QTest::mouseClick(button(&app.startWindow(), "ExitButton"), Qt::LeftButton);
        else if (how == "close panel")
            panel->close();
        else
            app.startWindow().close();
    }));
}

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
