// Our drag and drop with real mouse events: the layer on plain widgets, and
// the call points, the spare glass and the test keys worked through it on the
// panel window.

#include "doubles.h"
#include "panel/layout/layout.h"
#include "panel/window/painting.h"
#include "panel/window/panel_window.h"
#include "platform/drag_layer.h"

#include <QAbstractButton>
#include <QTest>

using namespace kvr;
using kvr::test::PanelFixture;

namespace {

// Presses on `from` at its centre, moves through `path` (window
// coordinates) and releases at the last point. The pressed widget holds the
// mouse, so every move and the release go to it.
void dragAlong(QWidget* from, QWidget* window, const QList<QPoint>& path, bool release = true)
{
    const QPoint start = from->rect().center();
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    for (QPoint p : path)
        QTest::mouseMove(from, from->mapFrom(window, p));
    if (release)
        QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFrom(window, path.isEmpty() ? from->mapTo(window, start) : path.last()));
}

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
    void breakRepairWithTheMouse();
    void testKeyInAndOutWithTheMouse();
    void removalExerciseDragRaisesAlarm();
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
    PanelFixture f;
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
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
    PanelFixture f;
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
    QWidget* mcp = w.widgetOf(Ctl::MCP1);
    QTest::mousePress(mcp, Qt::LeftButton);
    QVERIFY(!w.dragLayer().active());
    QTest::mouseMove(mcp, QPoint(-100, -100));
    QTest::mouseRelease(mcp, Qt::LeftButton, {}, QPoint(-100, -100));
    QVERIFY(f.panel.flags.MCP1Healthy); // released outside: no click
    QTest::mouseClick(mcp, Qt::LeftButton);
    QVERIFY(!f.panel.flags.MCP1Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QStringLiteral("BMCP1.jpg"));
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    // Broken, it has become draggable: a further click is a drag that
    // starts and ends over itself.
    QTest::mouseClick(mcp, Qt::LeftButton);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
}

void DragWindowTest::reminderDuringADragEndsIt()
{
    PanelFixture f;
    PanelWindow w(f.panel, {});
    f.reminders.onShow = [&] { w.dragLayer().cancel(); };
    w.resize(1100, 760);
    w.show();
    w.run([&] { f.panel.powerButtonClick(); });
    // An end-of-line unit dragged out and across a call point with the panel
    // off: its own enter shows the reminder, which ends the drag.
    dragAlong(w.widgetOf(Ctl::EOL1), &w, {QPoint(960, 10), QPoint(950, 400)});
    QCOMPARE(f.reminders.shown, QStringList{qs(text::PowerOff)});
    QVERIFY(!w.dragLayer().active());
    QVERIFY(!f.panel.flags.SystemOn);
    QVERIFY(f.panel.flags.EOL1Fitted);
}

void DragWindowTest::breakRepairWithTheMouse()
{
    PanelFixture f;
    f.pictures.size = QSize(58, 56); // the call points' pictures
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
    QWidget* mcp = w.widgetOf(Ctl::MCP1);
    const QPoint mcpCentre = mcp->geometry().center();
    QTest::mouseClick(mcp, Qt::LeftButton);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QStringLiteral("BMCP1.jpg"));

    // Drag the broken glass off: the leave of the call point's own drag.
    f.sound.requests.clear();
    dragAlong(mcp, &w, {mcpCentre + QPoint(3, 0), mcpCentre + QPoint(0, 120), QPoint(700, 300)});
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QStringLiteral("MCP2.jpg"));
    QVERIFY(f.panel.flags.MCP1GlassRemoved);
    QVERIFY(f.sound.requests.isEmpty());
    QCOMPARE(mcp->geometry().center(), mcpCentre); // the box never moved

    // The spare glass dropped on it repairs it.
    QWidget* glass = w.widgetOf(Ctl::SpareGlass);
    dragAlong(glass, &w, {QPoint(500, 400), mcpCentre});
    QVERIFY(f.panel.flags.MCP1Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP1).picture, QStringLiteral("MCP1.jpg"));
    QVERIFY(glass->isVisible()); // never used up
    QCOMPARE(glass->geometry(), pixelRect(layoutRow(Ctl::SpareGlass)));
}

void DragWindowTest::testKeyInAndOutWithTheMouse()
{
    PanelFixture f;
    f.pictures.size = QSize(58, 56); // the call points' pictures
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
    // The guide hands the key out under MCP3.
    w.run([&] {
        f.panel.chooseListItem(Ctl::Tests, 4);   // "MCP test by the Test Key"
        f.panel.chooseListItem(Ctl::TestMCP, 3); // "Test MCP 3"
    });
    QTest::mouseClick(static_cast<QAbstractButton*>(w.widgetOf(Ctl::GetTestKey)), Qt::LeftButton);
    QWidget* key = w.widgetOf(Ctl::TestKey3);
    QVERIFY(key->isVisible());

    const QPoint mcpCentre = w.widgetOf(Ctl::MCP3)->geometry().center();
    dragAlong(key, &w, {key->geometry().center() + QPoint(0, 30), mcpCentre});
    QVERIFY(!f.panel.flags.MCP3Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP3).picture, QStringLiteral("TCP1.jpg"));
    QVERIFY(!key->isVisible());
    QWidget* inserted = w.widgetOf(Ctl::TestKey33);
    QVERIFY(inserted->isVisible());
    // Its upper part is hidden behind the call point; its lower part shows.
    QCOMPARE(w.controlAt(inserted->geometry().topLeft() + QPoint(5, 5)), Ctl::MCP3);
    QCOMPARE(w.controlAt(inserted->geometry().bottomLeft() + QPoint(5, -5)), Ctl::TestKey33);

    // Pressing on the inserted key pulls it out at once, and the drag ends.
    QTest::mousePress(inserted, Qt::LeftButton, {}, QPoint(7, inserted->height() - 10));
    QVERIFY(f.panel.flags.MCP3Healthy);
    QCOMPARE(f.panel.at(Ctl::MCP3).picture, QStringLiteral("MCP1.jpg"));
    QVERIFY(!inserted->isVisible());
    QVERIFY(!w.dragLayer().active());
    QTest::mouseRelease(inserted, Qt::LeftButton);
    QVERIFY(f.panel.flags.AlarmOn); // the alarm stays latched until Silence
}

void DragWindowTest::removalExerciseDragRaisesAlarm()
{
    PanelFixture f;
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
    w.run([&] { f.panel.chooseListItem(Ctl::Tests, 5); }); // "MCP test by removing the glass"
    QWidget* mcp = w.widgetOf(Ctl::MCP2);
    QTest::mouseClick(mcp, Qt::LeftButton);
    QVERIFY(f.panel.flags.MCP2Healthy); // a click does nothing now
    dragAlong(mcp, &w, {mcp->geometry().center() + QPoint(-200, 0)});
    QVERIFY(!f.panel.flags.MCP2Healthy);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QCOMPARE(f.panel.at(Ctl::LEDfire1).fill, colour::Red);
    QVERIFY(w.timer(TimerId::Timer1).isActive());
}

QTEST_MAIN(DragWindowTest)
#include "drag_window_test.moc"
