// Our drag and drop with real mouse events: the layer on plain widgets, and
// the call points, the spare glass and the test keys worked through it on the
// panel window.

#include "assets/manifest.h"
#include "doubles.h"
#include "guide_helpers.h"
#include "panel/layout/layout.h"
#include "panel/window/painting.h"
#include "panel/window/panel_window.h"
#include "panel_snapshot.h"
#include "platform/drag_layer.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRubberBand>
#include <QTest>
#include <QTimer>

using namespace kvr;
using kvr::test::WindowFixture;
using kvr::test::chooseExercise;

namespace {

using test::dragAlong;

// The layer on a plain window with three boxes, recording what it tells.
struct Bench {
    QWidget window;
    QWidget* a = new QWidget(&window);
    QWidget* b = new QWidget(&window);
    QWidget* c = new QWidget(&window);
    QStringList told;
    std::function<void(int, int, DragLayer::Notification)> onOver;
    DragLayer* layer;

    Bench()
    {
        window.resize(400, 300);
        a->setGeometry(10, 10, 50, 40);
        b->setGeometry(200, 10, 50, 40);
        c->setGeometry(220, 20, 50, 40); // overlaps b, in front of it
        layer = new DragLayer(
            &window,
            [this](QPoint p) {
                QWidget* w = window.childAt(p);
                return w == a ? 1 : w == b ? 2 : w == c ? 3 : 0;
            },
            [this](int target, int dragged, DragLayer::Notification n) {
                static const char* kinds[] = {"enter", "leave", "over"};
                told << QStringLiteral("%1 %2 %3").arg(kinds[int(n)]).arg(target).arg(dragged);
                if (onOver)
                    onOver(target, dragged, n);
            },
            [this](int target, int dropped) { told << QStringLiteral("drop %1 %2").arg(target).arg(dropped); });
        window.show();
    }
    QPoint global(QPoint windowPos) const { return window.mapToGlobal(windowPos); }
};

// A shown panel window whose reminders are the program's own modal message
// boxes.
struct ModalPanel : test::WindowFixture {
    QStringList boxes; // the text of every message box that opened

    ModalPanel() : WindowFixture(test::Reminding::MessageBoxes)
    {
        pictures.size = QSize(58, 56); // the call points' pictures
    }

    // From now on, each message box that opens is read, the mouse button is
    // released over `releaseAt` while the box is open (the box takes it),
    // and the box is closed with Return.
    void answerBoxes(QPoint releaseAt)
    {
        test::answerMessageBoxes(&w, [this, releaseAt](QMessageBox& box) {
            boxes << box.text();
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, releaseAt);
        });
    }
};

} // namespace

class DragWindowTest : public QObject {
    Q_OBJECT

private slots:
    void notificationsOfOneDrag();
    void outlineFollowsWhileTheBoxStays();
    void cancelledDragTellsNothingMore();
    void handlerEndingTheDragDuringALeave();
    void draggableBoxDeliversNoClick();
    void clickableBoxDeliversClicksAndNeverDrags();
    void reminderDuringADragEndsIt();
    void messageBoxDuringADragEndsIt_data();
    void messageBoxDuringADragEndsIt();
    void breakRepairWithTheMouse();
    void testKeyInAndOutWithTheMouse();
    void removalExerciseDragRaisesAlarm();
    void interruptedPressLeavesTheBoxReady_data();
    void interruptedPressLeavesTheBoxReady();
    void doubleClick_data();
    void doubleClick();
};

void DragWindowTest::notificationsOfOneDrag()
{
    Bench t;
    t.layer->press(t.a, 1, t.global({20, 20}));
    t.layer->move(t.global({30, 25}));   // still over a
    t.layer->move(t.global({100, 100})); // out of a, over nothing
    t.layer->move(t.global({205, 15}));  // into b
    t.layer->move(t.global({210, 16}));
    t.layer->move(t.global({230, 30}));  // into c, which lies in front of b
    t.layer->release(t.global({231, 31}));
    QCOMPARE(t.told, (QStringList{"enter 1 1", "over 1 1", "leave 1 1", "enter 2 1", "over 2 1", "leave 2 1",
                                  "enter 3 1", "drop 3 1"}));
    QVERIFY(!t.layer->active());
}

void DragWindowTest::outlineFollowsWhileTheBoxStays()
{
    Bench t;
    t.layer->press(t.a, 1, t.global({20, 20}));
    QCOMPARE(t.layer->outline(), QRect(10, 10, 50, 40));
    t.layer->move(t.global({120, 80}));
    QCOMPARE(t.layer->outline(), QRect(110, 70, 50, 40)); // same grip on the box
    QCOMPARE(t.a->geometry(), QRect(10, 10, 50, 40));
    t.layer->release(t.global({120, 80}));
    QVERIFY(t.layer->outline().isEmpty());
    QCOMPARE(t.a->geometry(), QRect(10, 10, 50, 40));
}

void DragWindowTest::cancelledDragTellsNothingMore()
{
    Bench t;
    t.layer->press(t.a, 1, t.global({20, 20}));
    t.layer->cancel();
    t.layer->move(t.global({205, 15}));
    t.layer->release(t.global({205, 15}));
    QCOMPARE(t.told, QStringList{"enter 1 1"});
    QVERIFY(t.layer->outline().isEmpty());
}

void DragWindowTest::handlerEndingTheDragDuringALeave()
{
    // A message box that opens in a leave ends the drag: the control the
    // pointer moved onto hears nothing, nor does the release.
    Bench t;
    t.onOver = [&](int, int, DragLayer::Notification n) {
        if (n == DragLayer::Notification::Leave)
            t.layer->cancel();
    };
    t.layer->press(t.a, 1, t.global({20, 20}));
    t.layer->move(t.global({205, 15}));
    t.layer->release(t.global({205, 15}));
    QCOMPARE(t.told, (QStringList{"enter 1 1", "leave 1 1"}));
}

void DragWindowTest::draggableBoxDeliversNoClick()
{
    // Pressing and releasing on a detector without leaving it: a drag that
    // enters and ends on the detector itself, no click, no change.
    WindowFixture f;
    PanelWindow& w = f.w;
    QWidget* sd1 = w.widgetOf(Ctl::SD1);
    const Flags before = f.panel.flags;
    QTest::mouseClick(sd1, Qt::LeftButton);
    QVERIFY(!w.dragLayer().active());
    QVERIFY(f.panel.flags == before);
    QVERIFY(f.pictures.loads.isEmpty());
    QVERIFY(f.sound.requests.isEmpty());
}

void DragWindowTest::clickableBoxDeliversClicksAndNeverDrags()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    QWidget* mcp = w.widgetOf(Ctl::MCP1);
    QTest::mousePress(mcp, Qt::LeftButton);
    QVERIFY(!w.dragLayer().active());
    QTest::mouseMove(mcp, QPoint(-100, -100));
    QTest::mouseRelease(mcp, Qt::LeftButton, {}, QPoint(-100, -100));
    QVERIFY(f.panel.flags.MCP1Healthy); // released outside: no click
    QTest::mouseClick(mcp, Qt::LeftButton);
    QVERIFY(!f.panel.flags.MCP1Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QString::fromLatin1(asset::BMCP1));
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    // Broken, it has become draggable: a further click is a drag that
    // starts and ends over itself.
    QTest::mouseClick(mcp, Qt::LeftButton);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
}

void DragWindowTest::reminderDuringADragEndsIt()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    f.reminders.onShow = [&] { w.endPress(); }; // as a modal box blocking the window does
    w.run([&] { f.panel.powerButtonClick(); });
    // An end-of-line unit dragged out and across a call point with the panel
    // off: its own enter shows the reminder, which ends the drag.
    dragAlong(w.widgetOf(Ctl::EOL1), &w, {QPoint(960, 10), QPoint(950, 400)});
    QCOMPARE(f.reminders.shown, QStringList{qs(text::PowerOff)});
    QVERIFY(!w.dragLayer().active());
    QVERIFY(!f.panel.flags.SystemOn);
    QVERIFY(f.panel.flags.EOL1Fitted);
}

void DragWindowTest::messageBoxDuringADragEndsIt_data()
{
    QTest::addColumn<bool>("atThePress");
    QTest::newRow("at the press: an end-of-line unit's own enter") << true;
    QTest::newRow("on the way: a loose test key entering its call point") << false;
}

// The program's own message box, opened by a reminder with the panel off,
// ends the drag it opened in: one drag shows one box, the outline goes, and
// the moves and the release that follow reach no control.
void DragWindowTest::messageBoxDuringADragEndsIt()
{
    QFETCH(bool, atThePress);
    ModalPanel m;
    PanelWindow& w = m.w;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Ctl dragged = Ctl::EOL1;
    QList<QPoint> path{QPoint(960, 10), m.at(Ctl::MCP1), m.at(Ctl::MCP1) + QPoint(2, 1)};
    if (!atThePress) {
        w.run([&] {
            chooseExercise(m.panel, "MCP test by the Test Key");
            m.panel.chooseListItem(Ctl::TestMCP, 3); // "Test MCP 3"
        });
        m.click(Ctl::GetTestKey);
        dragged = Ctl::TestKey3;
        QVERIFY(m.widget(dragged)->isVisible());
        path = {m.at(dragged) + QPoint(0, 30), m.at(Ctl::MCP3), m.at(Ctl::MCP3) + QPoint(2, 1)};
    }
    m.click(Ctl::PowerButton);
    QVERIFY(!m.panel.flags.SystemOn);
    QVERIFY(m.widget(dragged)->isVisible());
    m.sound.requests.clear();
    const test::PanelSnapshot before(m.panel);
    test::answerMessageBoxes(&w, [&](QMessageBox& box) { m.boxes << box.text(); });
    auto* outline = w.findChild<QRubberBand*>();
    QVERIFY(outline);

    m.press(dragged);
    QCOMPARE(m.boxes.size(), atThePress ? 1 : 0);
    QVERIFY(atThePress || w.dragLayer().active());
    QVERIFY(atThePress || outline->isVisible());
    for (QPoint p : path) {
        QTest::mouseMove(m.handle(), p);
        if (!m.boxes.isEmpty())
            QVERIFY(!w.dragLayer().active());
    }
    QTest::mouseRelease(m.handle(), Qt::LeftButton, {}, path.last());

    QCOMPARE(m.boxes, QStringList{qs(text::PowerOff)});
    QVERIFY(!w.dragLayer().active());
    QVERIFY(w.dragLayer().outline().isEmpty());
    QVERIFY(!outline->isVisible());
    QCOMPARE(test::PanelSnapshot(m.panel).lines(), before.lines());
    QVERIFY(m.sound.requests.isEmpty());
}

void DragWindowTest::breakRepairWithTheMouse()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    f.pictures.size = QSize(58, 56); // the call points' pictures
    QWidget* mcp = w.widgetOf(Ctl::MCP1);
    const QPoint mcpCentre = mcp->geometry().center();
    QTest::mouseClick(mcp, Qt::LeftButton);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QString::fromLatin1(asset::BMCP1));

    // Drag the broken glass off: the leave of the call point's own drag.
    f.sound.requests.clear();
    dragAlong(mcp, &w, {mcpCentre + QPoint(3, 0), mcpCentre + QPoint(0, 120), QPoint(700, 300)});
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QString::fromLatin1(asset::MCP2));
    QVERIFY(f.panel.flags.MCP1GlassRemoved);
    QVERIFY(f.sound.requests.isEmpty());
    QCOMPARE(mcp->geometry().center(), mcpCentre); // the box never moved

    // The spare glass dropped on it repairs it.
    QWidget* glass = w.widgetOf(Ctl::SpareGlass);
    dragAlong(glass, &w, {QPoint(500, 400), mcpCentre});
    QVERIFY(f.panel.flags.MCP1Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QString::fromLatin1(asset::MCP1));
    QVERIFY(glass->isVisible()); // never used up
    QCOMPARE(glass->geometry(), pixelRect(layoutRow(Ctl::SpareGlass)));
}

void DragWindowTest::testKeyInAndOutWithTheMouse()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    f.pictures.size = QSize(58, 56); // the call points' pictures
    // The guide hands the key out under MCP3.
    w.run([&] {
        chooseExercise(f.panel, "MCP test by the Test Key");
        f.panel.chooseListItem(Ctl::TestMCP, 3); // "Test MCP 3"
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(w.widgetOf(Ctl::GetTestKey)), Qt::LeftButton);
    QWidget* key = w.widgetOf(Ctl::TestKey3);
    QVERIFY(key->isVisible());

    const QPoint mcpCentre = w.widgetOf(Ctl::MCP3)->geometry().center();
    dragAlong(key, &w, {key->geometry().center() + QPoint(0, 30), mcpCentre});
    QVERIFY(!f.panel.flags.MCP3Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP3).picture, QString::fromLatin1(asset::TCP1));
    QVERIFY(!key->isVisible());
    QWidget* inserted = w.widgetOf(Ctl::TestKey33);
    QVERIFY(inserted->isVisible());
    // Its upper part is hidden behind the call point; its lower part shows.
    QCOMPARE(w.controlAt(inserted->geometry().topLeft() + QPoint(5, 5)), Ctl::MCP3);
    QCOMPARE(w.controlAt(inserted->geometry().bottomLeft() + QPoint(5, -5)), Ctl::TestKey33);

    // Pressing on the inserted key pulls it out at once, and the drag ends.
    QTest::mousePress(inserted, Qt::LeftButton, {}, QPoint(7, inserted->height() - 10));
    QVERIFY(f.panel.flags.MCP3Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP3).picture, QString::fromLatin1(asset::MCP1));
    QVERIFY(!inserted->isVisible());
    QVERIFY(!w.dragLayer().active());
    QTest::mouseRelease(inserted, Qt::LeftButton);
    QVERIFY(f.panel.flags.AlarmOn); // the alarm stays latched until Silence
}

void DragWindowTest::removalExerciseDragRaisesAlarm()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    w.run([&] { chooseExercise(f.panel, "MCP test by removing the glass"); });
    QWidget* mcp = w.widgetOf(Ctl::MCP2);
    QTest::mouseClick(mcp, Qt::LeftButton);
    QVERIFY(f.panel.flags.MCP2Healthy); // a click does nothing now
    dragAlong(mcp, &w, {mcp->geometry().center() + QPoint(-200, 0)});
    QVERIFY(!f.panel.flags.MCP2Healthy);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QCOMPARE(f.panel.at(Ctl::LEDfire1).fill, colour::Red);
    QVERIFY(w.timer(TimerId::Timer1).isActive());
}

void DragWindowTest::interruptedPressLeavesTheBoxReady_data()
{
    QTest::addColumn<int>("interruption");
    QTest::newRow("the power reminder opens at the press") << 0;
    QTest::newRow("a message box opens during the drag") << 1;
    QTest::newRow("the window loses the mouse during the drag") << 2;
}

// A press on a draggable call point whose release never reaches it: the
// drag ends, and once the guide has made the call point clickable again its
// first click breaks the glass.
void DragWindowTest::interruptedPressLeavesTheBoxReady()
{
    QFETCH(int, interruption);
    ModalPanel m;
    PanelWindow& w = m.w;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.run([&] { chooseExercise(m.panel, "MCP test by removing the glass"); }); // draggable
    const QPoint release = m.at(Ctl::MCP1) + QPoint(0, 3);
    QWidget other;
    switch (interruption) {
    case 0:
        m.click(Ctl::PowerButton);
        QVERIFY(!m.panel.flags.SystemOn);
        m.answerBoxes(release);
        m.press(Ctl::MCP1); // its own enter: the reminder, which takes the release
        QCOMPARE(m.boxes, QStringList{qs(text::PowerOff)});
        QVERIFY(!w.dragLayer().active());
        m.click(Ctl::PowerButton);
        QVERIFY(m.panel.flags.SystemOn);
        break;
    case 1:
        m.answerBoxes(release);
        m.press(Ctl::MCP1);
        QVERIFY(w.dragLayer().active());
        QTimer::singleShot(0, &w, [&] { m.messages.show(QStringLiteral("A picture could not be read")); });
        QTRY_COMPARE(m.boxes.size(), 1);
        QVERIFY(!w.dragLayer().active());
        break;
    case 2:
        // Another window becomes active while the button is held; the
        // release goes elsewhere and never reaches the panel.
        m.press(Ctl::MCP1);
        QVERIFY(w.dragLayer().active());
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!w.dragLayer().active());
        other.hide();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        break;
    }
    QVERIFY(w.dragLayer().outline().isEmpty());
    QVERIFY(m.panel.flags.MCP1Healthy);
    QVERIFY(m.sound.requests.isEmpty() || m.sound.requests == QStringList{"stop"});

    w.run([&] { chooseExercise(m.panel, "MCP test by beaking its glass"); }); // clickable
    QTest::mouseClick(m.handle(), Qt::LeftButton, {}, m.at(Ctl::MCP1), 1000); // a second later
    QVERIFY(!m.panel.flags.MCP1Healthy);
    QCOMPARE(m.panel.at(Ctl::MCP1).picture, QString::fromLatin1(asset::BMCP1));
    QCOMPARE(m.sound.requests.last(), QStringLiteral("alarm"));
}

void DragWindowTest::doubleClick_data()
{
    QTest::addColumn<int>("setup"); // 0 as opened, 1 the key ON, 2 Spray1 fetched by the guide
    QTest::addColumn<QPoint>("at"); // window coordinates
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("bleeps");
    QTest::addColumn<bool>("keyOn");
    const auto centre = [](Ctl c) { return pixelRect(layoutRow(c)).center(); };
    QTest::newRow("the key switch turns once") << 0 << centre(Ctl::EnableControl) << QStringList{} << QStringList{}
                                              << true;
    // The can goes at the first click; the second press lands on the call
    // point it covered, which stays intact.
    const QRect sprayOverCallPoint = pixelRect(layoutRow(Ctl::Spray1)) & pixelRect(layoutRow(Ctl::MCP1));
    QTest::newRow("a spray can sprays once") << 2 << sprayOverCallPoint.center() << QStringList{"alarm"}
                                            << QStringList{} << false;
    QTest::newRow("a command button takes both presses: Lamp Test ON and OFF")
        << 1 << centre(Ctl::LampTest) << QStringList{} << QStringList{"play", "release"} << true;
}

// A double-click on a picture box is one click; command buttons keep Qt's
// two.
void DragWindowTest::doubleClick()
{
    QFETCH(int, setup);
    QFETCH(QPoint, at);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, bleeps);
    QFETCH(bool, keyOn);
    WindowFixture f;
    PanelWindow& w = f.w;
    f.pictures.size = QSize(41, 41); // the key switch's pictures keep its size
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Panel& p = f.panel;
    w.run([&] {
        if (setup == 1)
            p.click(Ctl::EnableControl);
        if (setup == 2) {
            chooseExercise(p, "Smoke detector test with reset after repair");
            p.chooseListItem(Ctl::TestSD, 1); // "Test Smoke Detector 1"
            p.click(Ctl::GetSpray);
        }
    });
    f.pictures.loads.clear();
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(f.sound.requests, heard);
    QCOMPARE(f.bleep.requests, bleeps);
    QCOMPARE(p.flags.EnableKeyOn, keyOn);
    QCOMPARE(p.at(Ctl::EnableControl).picture, keyOn ? QString::fromLatin1(asset::EnableControlON)
                                                     : QString::fromLatin1(asset::KeySwitchOff));
    QVERIFY(p.flags.MCP1Healthy);
    QCOMPARE(p.flags.SD1Healthy, setup != 2);
    QVERIFY(!w.dragLayer().active());
}

QTEST_MAIN(DragWindowTest)
#include "drag_window_test.moc"
