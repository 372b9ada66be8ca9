// The manual call points with their spare glass and test keys, driven
// without a window: every event in every state of a call point's life.

#include "assets/manifest.h"
#include "doubles.h"
#include "guide_helpers.h"
#include "panel/layout/layout.h"

#include <QTest>

using namespace kvr;
using kvr::test::PanelFixture;
using kvr::test::chooseExercise;

Q_DECLARE_METATYPE(kvr::Ctl)

namespace {

// One call point with the controls and flags that belong to it, so that a single test body serves
// all three. Two of the rows share LEDfire1 and the third lights LEDfire2, and otherFireLed is the
// zone that must stay white when this call point raises.
struct Members {
    Ctl mcp, fireLed, otherFireLed, looseKey, insertedKey, otherKey;
    // Pointers to members pick the flag of this call point in whichever Flags object is at hand,
    // as in p.flags.*m.healthy.
    bool Flags::*healthy;
    bool Flags::*glass;
};

// The row order matters: tests pick a call point by index, kMembers[2] being MCP3, and the state
// table stores that index in its member column. otherKey names the loose key of the next row and
// wraps at the end, so it is never the call point's own.
const Members kMembers[] = {
    {Ctl::MCP1, Ctl::LEDfire1, Ctl::LEDfire2, Ctl::TestKey1, Ctl::TestKey11, Ctl::TestKey2, &Flags::MCP1Healthy,
     &Flags::MCP1GlassRemoved},
    {Ctl::MCP2, Ctl::LEDfire1, Ctl::LEDfire2, Ctl::TestKey2, Ctl::TestKey22, Ctl::TestKey3, &Flags::MCP2Healthy,
     &Flags::MCP2GlassRemoved},
    {Ctl::MCP3, Ctl::LEDfire2, Ctl::LEDfire1, Ctl::TestKey3, Ctl::TestKey33, Ctl::TestKey1, &Flags::MCP3Healthy,
     &Flags::MCP3GlassRemoved},
};

// States of a call point's life, reached by the panel's own handlers.
enum class Start { Intact, Broken, GlassRemoved, Repaired, KeyInserted, KeyInRepaired, RemovalExercise };

// Events on a call point.
enum class Event {
    // Sent through Panel::click, which respects the drag mode: the rows expect a draggable call
    // point to get nothing from it.
    Click,
    // The glass is dragged off: the call point is both the control being left and the control
    // being dragged.
    LeaveSelf,
    EnterSelf,
    OverSelf,
    LeaveOther,   // another control dragged out of it
    DropSpareGlass,
    DropOwnKey,
    DropOtherKey,
    DropInsertedKey,
    DropSelf,
    // Enter is enough: the key comes out at the first notification of its drag, without waiting
    // for a Leave or a drop.
    PullKey,      // the inserted key's own drag begins over it
    OtherOverKey, // another control dragged over the inserted key
};

// Brings a fresh panel to the wanted state. The steps leave alarms, red LEDs and recorded sounds
// behind, so a test that judges one later event calls quieten or clears the records before it.
void reach(PanelFixture& f, const Members& m, Start start)
{
    Panel& p = f.panel;
    auto leave = [&] { p.dragOver(m.mcp, m.mcp, DragState::Leave); };
    switch (start) {
    case Start::Intact: break;
    case Start::Broken: p.click(m.mcp); break;
    // The click comes first because the break is what makes the call point draggable. Leaving an
    // intact one also takes the glass off, but the table expects it to stay clickable.
    case Start::GlassRemoved: p.click(m.mcp); leave(); break;
    // The spare glass is taken only when the glass flag is set, hence the leave before the drop.
    // After the repair the call point is healthy while its glass flag stays true.
    case Start::Repaired: p.click(m.mcp); leave(); p.dragDrop(m.mcp, Ctl::SpareGlass); break;
    case Start::KeyInserted: p.at(m.looseKey).visible = true; p.dragDrop(m.mcp, m.looseKey); break;
    // Differs from KeyInserted in the glass flag, which is still true from the earlier repair.
    // That is why the spare glass is accepted here with the key in, and refused there.
    case Start::KeyInRepaired:
        p.click(m.mcp);
        leave();
        p.dragDrop(m.mcp, Ctl::SpareGlass);
        p.at(m.looseKey).visible = true;
        p.dragDrop(m.mcp, m.looseKey);
        break;
    case Start::RemovalExercise:
        // Only the drag mode changes, and it is set directly on all three call points. They stay
        // healthy with their glass on, a mix that a break cannot give.
        for (Ctl c : {Ctl::MCP1, Ctl::MCP2, Ctl::MCP3})
            p.at(c).drag = DragMode::Draggable;
        break;
    }
}

// Sends one event as exactly one call on the panel. The test with the power off relies on this
// when it expects a single reminder from every event.
void run(Panel& p, const Members& m, Event e)
{
    switch (e) {
    case Event::Click: p.click(m.mcp); break;
    case Event::LeaveSelf: p.dragOver(m.mcp, m.mcp, DragState::Leave); break;
    case Event::EnterSelf: p.dragOver(m.mcp, m.mcp, DragState::Enter); break;
    case Event::OverSelf: p.dragOver(m.mcp, m.mcp, DragState::Over); break;
    // The spare glass stands for any foreign control here. Only the dragged control differs from
    // LeaveSelf, so the handler has to look at the source and not just at the drag state.
    case Event::LeaveOther: p.dragOver(m.mcp, Ctl::SpareGlass, DragState::Leave); break;
    case Event::DropSpareGlass: p.dragDrop(m.mcp, Ctl::SpareGlass); break;
    case Event::DropOwnKey: p.dragDrop(m.mcp, m.looseKey); break;
    case Event::DropOtherKey: p.dragDrop(m.mcp, m.otherKey); break;
    case Event::DropInsertedKey: p.dragDrop(m.mcp, m.insertedKey); break;
    case Event::DropSelf: p.dragDrop(m.mcp, m.mcp); break;
    case Event::PullKey: p.dragOver(m.insertedKey, m.insertedKey, DragState::Enter); break;
    // The loose key is dragged over the inserted one. Source and target differ, so the inserted
    // key must stay where it is.
    case Event::OtherOverKey: p.dragOver(m.insertedKey, m.looseKey, DragState::Over); break;
    }
}

// The panel as after Silence: no alarm sounding, rings white, no flashing;
// the latched LEDs back to white so that a new alarm shows.
void quieten(PanelFixture& f)
{
    // Only the signs of an alarm are reset. The healthy and glass flags, the pictures and the drag
    // modes stay as reach left them, because they are the state under test.
    Panel& p = f.panel;
    p.flags.AlarmOn = false;
    p.timers.Timer1 = false;
    for (Ctl c : {Ctl::LEDfire1, Ctl::LEDfire2, Ctl::LEDEvacuation})
        p.at(c).fill = colour::White;
    p.at(Ctl::Sound1).border = p.at(Ctl::Sound3).border = colour::White;
    // With the records emptied, later checks see only what the event itself asked for, not the
    // alarm or pictures from reaching the start.
    f.sound.requests.clear();
    f.pictures.loads.clear();
}

// Marker in the look column for the picture a call point has in a new fixture. stateTable replaces
// it with asset::CallPoint; any other text in that column is compared as a picture name.
const QString kStored = QStringLiteral("stored");

} // namespace

// The enums travel through the test columns as QVariant values, which is what the metatype is for.
// The macro has to stand at global scope, so it comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Event)

class CallPointsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot named with _data first and then calls the matching slot once for each
    // row it made. Each test builds its own PanelFixture, so no test depends on the order of these
    // slots.
    void stateTable_data();
    void stateTable();
    void panelOffShowsOnlyTheReminder_data();
    void panelOffShowsOnlyTheReminder();
    void breakStepsAndLooks();
    void dragLeavingTwiceRaisesOnce();
    void twoZonesBroken();
    void guideMadeClickableGlassRemovedThenBroken();
    void repairedCallPointRaisesAgain();
    void secondInsertionRepeatsEveryStep();
};

// Crosses 26 rows with the three call points, giving 78 cases. Each row gives a start, one event
// and the whole state expected afterwards, including what must not change.
void CallPointsTest::stateTable_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("look");     // picture after; "stored" for the stored one
    QTest::addColumn<bool>("healthy");
    // This is the GlassRemoved flag and not what the picture shows: after a repair the glass is
    // back in the picture and the flag is still true.
    QTest::addColumn<bool>("glass");
    QTest::addColumn<bool>("draggable");
    // True only when the event itself starts an alarm. One left over from reaching the start has
    // been quietened and does not count.
    QTest::addColumn<bool>("raised");
    QTest::addColumn<bool>("looseKey");    // TestKey1 shown
    QTest::addColumn<bool>("insertedKey"); // TestKey11 shown

    // The rows are filled by position, and six bools stand side by side. Two swapped values still
    // compile, so keep this order in step with the rows and with the columns above.
    struct Row {
        const char* name;
        Start start;
        Event event;
        const char* look;
        bool healthy, glass, draggable, raised, loose, inserted;
    };
    // A leave raises only from a healthy call point: broken then left gives false, repaired then
    // left gives true. A delivered click raises even with a key in, where the call point is
    // already unhealthy: KeyInserted plus Click expects BMCP1, raised, and the inserted key still
    // shown.
    const Row rows[] = {
        {"intact: click breaks", Start::Intact, Event::Click, asset::BMCP1, false, false, true, true, false, false},
        {"intact: leave of its own drag (clickable, yet the handler acts)", Start::Intact, Event::LeaveSelf, asset::MCP2, false, true, false, true, false, false},
        {"intact: enter", Start::Intact, Event::EnterSelf, "stored", true, false, false, false, false, false},
        {"intact: over", Start::Intact, Event::OverSelf, "stored", true, false, false, false, false, false},
        {"intact: another control leaves", Start::Intact, Event::LeaveOther, "stored", true, false, false, false, false, false},
        {"intact: spare glass refused", Start::Intact, Event::DropSpareGlass, "stored", true, false, false, false, false, false},
        {"intact: own key goes in", Start::Intact, Event::DropOwnKey, asset::TCP1, false, false, false, true, false, true},
        {"intact: another call point's key", Start::Intact, Event::DropOtherKey, "stored", true, false, false, false, false, false},
        {"intact: an inserted key dropped", Start::Intact, Event::DropInsertedKey, "stored", true, false, false, false, false, false},
        {"broken: click is no click (draggable)", Start::Broken, Event::Click, asset::BMCP1, false, false, true, false, false, false},
        {"broken: glass dragged off, no new alarm", Start::Broken, Event::LeaveSelf, asset::MCP2, false, true, true, false, false, false},
        {"broken: spare glass refused", Start::Broken, Event::DropSpareGlass, asset::BMCP1, false, false, true, false, false, false},
        {"broken: released over itself", Start::Broken, Event::DropSelf, asset::BMCP1, false, false, true, false, false, false},
        {"broken: key refused", Start::Broken, Event::DropOwnKey, asset::BMCP1, false, false, true, false, false, false},
        {"glass removed: dragged again (part A again)", Start::GlassRemoved, Event::LeaveSelf, asset::MCP2, false, true, true, false, false, false},
        {"glass removed: spare glass repairs", Start::GlassRemoved, Event::DropSpareGlass, asset::MCP1, true, true, true, false, false, false},
        {"repaired: spare glass again", Start::Repaired, Event::DropSpareGlass, asset::MCP1, true, true, true, false, false, false},
        {"repaired: glass dragged off raises anew", Start::Repaired, Event::LeaveSelf, asset::MCP2, false, true, true, true, false, false},
        {"key in: key pulled at its first notification", Start::KeyInserted, Event::PullKey, asset::MCP1, true, false, false, false, false, false},
        {"key in: another control over the key", Start::KeyInserted, Event::OtherOverKey, asset::TCP1, false, false, false, false, false, true},
        {"key in: click breaks, key stays", Start::KeyInserted, Event::Click, asset::BMCP1, false, false, true, true, false, true},
        {"key in: second key refused", Start::KeyInserted, Event::DropOwnKey, asset::TCP1, false, false, false, false, false, true},
        {"key in: spare glass refused (glass never removed)", Start::KeyInserted, Event::DropSpareGlass, asset::TCP1, false, false, false, false, false, true},
        {"key in after a refit: spare glass heals it, key stays", Start::KeyInRepaired, Event::DropSpareGlass, asset::MCP1, true, true, false, false, false, true},
        {"removal exercise: click delivers nothing", Start::RemovalExercise, Event::Click, "stored", true, false, true, false, false, false},
        {"removal exercise: glass dragged off raises", Start::RemovalExercise, Event::LeaveSelf, asset::MCP2, false, true, true, true, false, false},
    };
    // The call point's name goes in front of the row name to keep the three sets of cases apart.
    // The bound 3 is the number of rows in kMembers, and the values are streamed in the order of
    // the addColumn calls.
    for (int member = 0; member < 3; ++member)
        for (const Row& r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(controlName(kMembers[member].mcp).data(), r.name)))
                << member << r.start << r.event << QString::fromLatin1(r.look) << r.healthy << r.glass << r.draggable
                << r.raised << r.loose << r.inserted;
}

// The order is reach, quieten, run, compare. Without the quieten in the middle, red LEDs and an
// alarm request left by the start would pass for the effect of the event.
void CallPointsTest::stateTable()
{
    QFETCH(int, member);
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(QString, look);
    QFETCH(bool, healthy);
    QFETCH(bool, glass);
    QFETCH(bool, draggable);
    QFETCH(bool, raised);
    QFETCH(bool, looseKey);
    QFETCH(bool, insertedKey);
    const Members& m = kMembers[member];

    PanelFixture f;
    reach(f, m, start);
    // Taken before the event because the fault flag is compared with its earlier value rather than
    // with false.
    const bool faultBefore = f.panel.flags.FaultOn;
    quieten(f);
    run(f.panel, m, event);

    const Panel& p = f.panel;
    const ControlState& s = p.at(m.mcp);
    QCOMPARE(s.picture, look == kStored ? QString::fromLatin1(asset::CallPoint) : look);
    // The dot binds tighter than the .* operator, so this reads the flag m.healthy points to
    // inside p.flags.
    QCOMPARE(p.flags.*m.healthy, healthy);
    QCOMPARE(p.flags.*m.glass, glass);
    QCOMPARE(s.drag == DragMode::Draggable, draggable);
    QCOMPARE(p.at(m.looseKey).visible, looseKey);
    QCOMPARE(p.at(m.insertedKey).visible, insertedKey);

    // Raised: the zone's fire LED and the evacuation LED red, the alarm
    // sound started, the rings red and the flashing on. Otherwise none of it.
    QCOMPARE(f.sound.requests, raised ? QStringList{"alarm"} : QStringList{});
    QCOMPARE(p.flags.AlarmOn, raised);
    QCOMPARE(p.timers.Timer1, raised);
    // The zone's fire LED, the evacuation LED and both rings turn red together or not at all, so
    // one colour serves all four checks.
    const Rgb lit = raised ? colour::Red : colour::White;
    QCOMPARE(p.at(m.fireLed).fill, lit);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, lit);
    QCOMPARE(p.at(Ctl::Sound1).border, lit);
    QCOMPARE(p.at(Ctl::Sound3).border, lit);
    // Never another zone's LED, a fault or a reminder.
    QCOMPARE(p.at(m.otherFireLed).fill, colour::White);
    QCOMPARE(p.flags.FaultOn, faultBefore);
    QVERIFY(f.reminders.shown.isEmpty());
    // The other call points are untouched.
    for (const Members& other : kMembers)
        if (other.mcp != m.mcp)
            QVERIFY(p.flags.*other.healthy);
}

// Where an event can act on a powered panel, the start is one from which it would: the spare glass
// meets a removed glass, the leave a broken call point. Enter, over and another control's key
// change nothing even with power, yet still have to bring the reminder.
void CallPointsTest::panelOffShowsOnlyTheReminder_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::newRow("click") << Start::Intact << Event::Click;
    QTest::newRow("enter") << Start::Intact << Event::EnterSelf;
    QTest::newRow("over") << Start::Intact << Event::OverSelf;
    QTest::newRow("leave") << Start::Broken << Event::LeaveSelf;
    QTest::newRow("another control leaves") << Start::Intact << Event::LeaveOther;
    QTest::newRow("spare glass") << Start::GlassRemoved << Event::DropSpareGlass;
    QTest::newRow("own key") << Start::Intact << Event::DropOwnKey;
    QTest::newRow("another key") << Start::Intact << Event::DropOtherKey;
    QTest::newRow("key pulled") << Start::KeyInserted << Event::PullKey;
    QTest::newRow("another control over the key") << Start::KeyInserted << Event::OtherOverKey;
}

void CallPointsTest::panelOffShowsOnlyTheReminder()
{
    QFETCH(Start, start);
    QFETCH(Event, event);
    for (const Members& m : kMembers) {
        PanelFixture f;
        reach(f, m, start);
        // A new fixture has the power on, so one click turns it off. It has to follow reach, since
        // with the power off those handlers would only show the reminder and the start would not
        // be reached.
        f.panel.powerButtonClick();
        f.sound.requests.clear();
        f.pictures.loads.clear();
        // The snapshots are taken after the power went off, so its own changes are not blamed on
        // the event. Copying the whole Flags object catches a change in any flag, not just in
        // those of this call point.
        const Flags flags = f.panel.flags;
        const ControlState before = f.panel.at(m.mcp);
        const bool keyShown = f.panel.at(m.insertedKey).visible;
        run(f.panel, m, event);
        // Exactly one entry: the event is a single call, and reaching the start with the power on
        // must not have shown a reminder either.
        QCOMPARE(f.reminders.shown, QStringList{qs(text::PowerOff)});
        QVERIFY(f.panel.flags == flags);
        QCOMPARE(f.panel.at(m.mcp).picture, before.picture);
        QCOMPARE(f.panel.at(m.mcp).drag, before.drag);
        QCOMPARE(f.panel.at(m.insertedKey).visible, keyShown);
        QVERIFY(f.sound.requests.isEmpty());
        QVERIFY(f.pictures.loads.isEmpty());
    }
}

void CallPointsTest::breakStepsAndLooks()
{
    // The break neither tests the key nor a running lamp test, and leaves the
    // fault side and the beacons alone.
    PanelFixture f;
    // The lamp test flag and the yellow fault LED are set to values a fresh panel does not have,
    // so a break that repainted the fault side would show up below.
    f.panel.flags.LampTestOn = true;
    f.panel.at(Ctl::LEDfault1).fill = colour::Yellow;
    f.panel.click(Ctl::MCP2);
    // A break loads just the broken picture. A beacon picture in this list would mean that the
    // break had touched the beacons itself.
    QCOMPARE(f.pictures.loads, QStringList{asset::BMCP1});
    QCOMPARE(f.panel.at(Ctl::LEDfault1).fill, colour::Yellow);
    QCOMPARE(f.panel.at(Ctl::LEDcommonfault).fill, colour::White);
    QCOMPARE(f.panel.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::BeaconUnlit));
    QVERIFY(!f.panel.flags.FaultOn);
    QVERIFY(!f.panel.flags.EnableKeyOn);
}

void CallPointsTest::dragLeavingTwiceRaisesOnce()
{
    // One drag leaves a healthy draggable call point, comes back and leaves
    // again: the first leave raises the alarm, the second only takes the
    // glass off once more.
    PanelFixture f;
    // The call point has to be draggable and still healthy, so that the first leave has an alarm
    // to raise.
    reach(f, kMembers[0], Start::RemovalExercise);
    Panel& p = f.panel;
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Enter);
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Leave);
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Enter);
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Over);
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Leave);
    // One alarm against two picture loads: the first leave clears the healthy flag, which stops a
    // second alarm, while taking the glass off is repeated at every leave. Entering again does not
    // make the call point healthy.
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QCOMPARE(f.pictures.loads, (QStringList{asset::MCP2, asset::MCP2}));
    QVERIFY(p.flags.MCP1GlassRemoved);
    QVERIFY(!p.flags.MCP1Healthy);
}

void CallPointsTest::twoZonesBroken()
{
    PanelFixture f;
    f.panel.click(Ctl::MCP1);
    // MCP1 belongs to LEDfire1 and MCP3 to LEDfire2, so the second break has to light its own LED
    // and leave the first one red.
    f.panel.click(Ctl::MCP3);
    QCOMPARE(f.panel.at(Ctl::LEDfire1).fill, colour::Red);
    QCOMPARE(f.panel.at(Ctl::LEDfire2).fill, colour::Red);
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm"})); // the second break starts it anew
}

void CallPointsTest::guideMadeClickableGlassRemovedThenBroken()
{
    // A glass-removed call point that the guide makes clickable again and that
    // is then clicked is broken: its glass flag is false, so the spare glass
    // is refused until the glass is dragged off again.
    PanelFixture f;
    Panel& p = f.panel;
    reach(f, kMembers[2], Start::GlassRemoved);
    // The start left the call point draggable, and a draggable one gets no click. Choosing this
    // exercise makes it clickable again, without which the next step would do nothing.
    chooseExercise(p, "MCP test by beaking its glass");
    QCOMPARE(p.at(Ctl::MCP3).drag, DragMode::Clickable);
    p.click(Ctl::MCP3);
    QCOMPARE(p.at(Ctl::MCP3).picture, QString::fromLatin1(asset::BMCP1));
    // The break has turned the glass flag from true back to false, and that is what makes the next
    // drop fail.
    QVERIFY(!p.flags.MCP3GlassRemoved);
    p.dragDrop(Ctl::MCP3, Ctl::SpareGlass);
    QVERIFY(!p.flags.MCP3Healthy);
    // The leave sets the glass flag again, so the same drop that was refused a moment ago now
    // repairs the call point.
    p.dragOver(Ctl::MCP3, Ctl::MCP3, DragState::Leave);
    p.dragDrop(Ctl::MCP3, Ctl::SpareGlass);
    QVERIFY(p.flags.MCP3Healthy);
    QCOMPARE(p.at(Ctl::MCP3).picture, QString::fromLatin1(asset::MCP1));
}

void CallPointsTest::repairedCallPointRaisesAgain()
{
    // Until it is repaired, Reset finds the call point in fire; after the
    // repair with the spare glass, Reset clears the zone.
    PanelFixture f;
    Panel& p = f.panel;
    p.flags.EnableKeyOn = true;
    p.click(Ctl::MCP1);
    // Whitens the LEDs but leaves MCP1 unhealthy. The alarm and the red LED that follow can
    // therefore come only from Reset finding the call point still in fire.
    quieten(f);
    p.resetClick();
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::Red);
    quieten(f);
    // No alarm comes from this leave because the call point is already unhealthy. It is needed for
    // the glass flag, without which the spare glass would be refused.
    p.dragOver(Ctl::MCP1, Ctl::MCP1, DragState::Leave);
    p.dragDrop(Ctl::MCP1, Ctl::SpareGlass);
    QVERIFY(f.sound.requests.isEmpty()); // the repair silences nothing and raises nothing
    p.resetClick();
    QCOMPARE(f.sound.requests, QStringList{"stop"}); // raises nothing: the healthy panel is quiet
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::White);
    QCOMPARE(p.at(Ctl::MCP1).drag, DragMode::Draggable); // stays draggable after a repair
}

void CallPointsTest::secondInsertionRepeatsEveryStep()
{
    PanelFixture f;
    Panel& p = f.panel;
    reach(f, kMembers[1], Start::KeyInserted);
    // Pulls the key out by calling the key's handler directly. The call point is healthy again,
    // which the next insertion needs, as a call point with a key in refuses a second one.
    p.testKeyDragOver(Ctl::TestKey22, Ctl::TestKey22, DragState::Enter);
    QVERIFY(p.flags.MCP2Healthy);
    QVERIFY(!p.at(Ctl::TestKey2).visible); // fetched again through the guide
    QVERIFY(p.flags.AlarmOn);              // the alarm stays latched
    // Clears the alarm left from the first insertion; otherwise the checks at the end would hold
    // even if the second insertion did nothing.
    quieten(f);
    // Shows the loose key by hand, in place of fetching it through the guide.
    p.at(Ctl::TestKey2).visible = true;
    p.dragDrop(Ctl::MCP2, Ctl::TestKey2);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QVERIFY(p.flags.AlarmOn);
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::Red);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    QVERIFY(p.at(Ctl::TestKey22).visible);
}

// Supplies main with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(CallPointsTest)
#include "call_points_test.moc"
