// The program's two windows: the start window first, the panel window created
// by the first "Open KVR01" click, Back and a second click keeping the panel
// as the trainee left it, and both ways of ending the program.

#include "app/application.h"
#include "guide_helpers.h"
#include "panel/layout/layout.h"
#include "panel/state/panel.h"
#include "panel/window/panel_window.h"
#include "platform/fonts.h"
#include "start/start_window.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kvr;

namespace {
// Runs `action` from inside an event loop and tells whether the program was
// told to end (the loop left with code 0 before the time-out's 1).
bool endsTheProgram(const std::function<void()>& action)
{
    QTimer timeOut;
    timeOut.setSingleShot(true);
    QObject::connect(&timeOut, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeOut.start(1500);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec() == 0;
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
    failOnMessageBoxes(this);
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
