// The end-of-line units and their spare, driven without a window: every
// event on a unit, the fault LEDs its refit paints, and its removal during an
// alarm.

#include "assets/manifest.h"
#include "device_events.h"
#include "doubles.h"
#include "panel/layout/layout.h"

#include <QTest>

using namespace kvr;
using namespace kvr::test;

// Drives the panel model straight through its drag and click calls and checks what the end-of-line
// units do with pictures, flags, LEDs, sound and reminders. Data functions list cases as a unit
// index, a starting state and an event; the test functions build a new fixture, bring the unit to
// that state, and pass the event to one helper that turns it into panel calls. The table tests
// wipe the traces of the setup before the event, so that what they then read was done by the event
// alone. The remaining tests follow longer sequences, where a fault meets an alarm, Reset, a panel
// that is off or a picture that cannot be read.
Q_DECLARE_METATYPE(kvr::Ctl)

namespace {

// Ties a unit to the fault LED its removal and refit paint and to its fitted flag. The flag is a
// pointer to member, so one test body can read `flags.*fitted` for whichever unit the row names.
struct Member {
    Ctl eol, faultLed;
    bool Flags::*fitted;
};

// The `member` column of the data tables is an index into this array, so reordering it changes
// which unit the hand-written refit rows test. The third unit's LED is LEDSounder, not a numbered
// fault LED.
const Member kMembers[] = {
    {Ctl::EOL1, Ctl::LEDfault1, &Flags::EOL1Fitted},
    {Ctl::EOL2, Ctl::LEDfault2, &Flags::EOL2Fitted},
    {Ctl::EOL3, Ctl::LEDSounder, &Flags::EOL3Fitted},
};
// Must equal the number of entries in kMembers: the loops and the wrap-around in otherOf rely on
// it.
constexpr int kMemberCount = 3;

// Refitted is kept apart from Fitted because the unit then shows a different picture, though its
// flag is true in both.
enum class Start { Fitted, Missing, Refitted };

enum class Event {
    LeaveSelf,
    EnterSelf,
    OverSelf,
    CrossedBySpare, // the spare unit dragged in, over and out again
    CrossedByOther, // another unit dragged in, over and out again
    DropSpare,
    DropSelf,
    DropOther,      // another unit
    DropSpareHead,
    DropSpareGlass,
};

// Stored is the picture a unit has before anything happens to it, Fitted the one a refit loads. A
// row can thus tell a unit that was left alone from one that was refitted.
enum class Look { Stored, Missing, Fitted };

// How a fault LED ends up: untouched, or painted white or yellow.
enum class Paint { Untouched, White, Yellow };

// The next unit, wrapping at the end: for member 2, (2 + 1) % 3 = 0 gives EOL1. The result is
// never the unit itself.
const Member& otherOf(int member) { return kMembers[(member + 1) % kMemberCount]; }

// Turns an event into panel calls, with the unit as the target and the second control as the one
// dragged. A drop event sends only the drop, with no enter before it.
void run(Panel& p, int member, Event e)
{
    const Ctl eol = kMembers[member].eol;
    switch (e) {
    case Event::LeaveSelf: pullOff(p, eol); break;
    case Event::EnterSelf: p.dragOver(eol, eol, DragState::Enter); break;
    case Event::OverSelf: p.dragOver(eol, eol, DragState::Over); break;
    case Event::CrossedBySpare: crossWith(p, eol, Ctl::SpareEOL); break;
    case Event::CrossedByOther: crossWith(p, eol, otherOf(member).eol); break;
    case Event::DropSpare: p.dragDrop(eol, Ctl::SpareEOL); break;
    case Event::DropSelf: p.dragDrop(eol, eol); break;
    case Event::DropOther: p.dragDrop(eol, otherOf(member).eol); break;
    case Event::DropSpareHead: p.dragDrop(eol, Ctl::SpareSD); break;
    case Event::DropSpareGlass: p.dragDrop(eol, Ctl::SpareGlass); break;
    }
}

// Every indicator LED unpainted, no fault raised, nothing recorded.
void quieten(PanelFixture& f)
{
    // An unpainted fill differs from white as well as yellow, so a test can tell an LED that was
    // painted white from one that was not touched.
    for (Ctl led : kIndicatorLeds)
        f.panel.at(led).fill = kUnpainted;
    // The flag is lowered by hand, not through Reset, which would paint LEDs and request sounds of
    // its own. A removal in the setup would otherwise leave it raised, and a row expecting no
    // fault would fail.
    f.panel.flags.FaultOn = false;
    f.sound.requests.clear();
    f.pictures.loads.clear();
}

Rgb colourOf(Paint paint)
{
    switch (paint) {
    case Paint::Untouched: return kUnpainted;
    case Paint::White: return colour::White;
    case Paint::Yellow: return colour::Yellow;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

QString lookPicture(Look look)
{
    switch (look) {
    case Look::Stored: return QString::fromLatin1(asset::EolUnit);
    case Look::Missing: return QString::fromLatin1(asset::EOLmiss);
    case Look::Fitted: return QString::fromLatin1(asset::EOL4);
    }
    return {};
}

} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template at global
// scope. Without them the enums could not be used as test data columns.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Paint)

class EolUnitsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its `_data` slot by name, so the two must be renamed together.
    // Each test builds its own fixture, and none depends on another having run.
    void stateTable_data();
    void stateTable();
    void refitPaint_data();
    void refitPaint();
    void removalDuringAnAlarm();
    void refitLeavesTheFaultSoundingUntilReset();
    void panelOffShowsOnlyReminders_data();
    void panelOffShowsOnlyReminders();
    void unreadablePictureLeavesTheLook();
};

void EolUnitsTest::stateTable_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::addColumn<Look>("look");
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<bool>("fault");       // fault bleep, FaultOn, common fault yellow
    QTest::addColumn<Paint>("faultLed");   // the unit's own fault LED

    // The table leaves out the unit and the loads: the loop below supplies the one and derives the
    // other.
    struct Row {
        const char* name;
        Start start;
        Event event;
        Look look;
        bool fitted, fault;
        Paint faultLed;
    };
    using S = Start;
    using E = Event;
    using L = Look;
    const Row rows[] = {
        {"fitted: pulled off", S::Fitted, E::LeaveSelf, L::Missing, false, true, Paint::Yellow},
        {"fitted: own drag enters", S::Fitted, E::EnterSelf, L::Stored, true, false, Paint::Untouched},
        {"fitted: own drag over", S::Fitted, E::OverSelf, L::Stored, true, false, Paint::Untouched},
        {"fitted: spare dragged across", S::Fitted, E::CrossedBySpare, L::Stored, true, false, Paint::Untouched},
        {"fitted: another unit dragged across", S::Fitted, E::CrossedByOther, L::Stored, true, false, Paint::Untouched},
        {"fitted: spare dropped on a unit in place", S::Fitted, E::DropSpare, L::Fitted, true, false, Paint::White},
        {"fitted: released over itself", S::Fitted, E::DropSelf, L::Stored, true, false, Paint::Untouched},
        {"missing: dragged again repeats the removal", S::Missing, E::LeaveSelf, L::Missing, false, true, Paint::Yellow},
        {"missing: spare dragged across", S::Missing, E::CrossedBySpare, L::Missing, false, false, Paint::Untouched},
        {"missing: spare refits", S::Missing, E::DropSpare, L::Fitted, true, false, Paint::White},
        {"missing: released over itself", S::Missing, E::DropSelf, L::Missing, false, false, Paint::Untouched},
        {"missing: another unit dropped", S::Missing, E::DropOther, L::Missing, false, false, Paint::Untouched},
        {"missing: spare smoke head dropped", S::Missing, E::DropSpareHead, L::Missing, false, false, Paint::Untouched},
        {"missing: spare glass dropped", S::Missing, E::DropSpareGlass, L::Missing, false, false, Paint::Untouched},
        {"refitted: pulled off again", S::Refitted, E::LeaveSelf, L::Missing, false, true, Paint::Yellow},
        {"refitted: spare again", S::Refitted, E::DropSpare, L::Fitted, true, false, Paint::White},
    };
    // Each of the 16 rows runs for each of the 3 units, giving 48 cases.
    for (int member = 0; member < kMemberCount; ++member)
        for (const Row& r : rows) {
            // The expected loads follow from the LED column: an event that paints the unit's LED
            // also loads one picture, that of the resulting look. "missing: spare refits" is White
            // and Fitted, so it expects EOL4 alone; "missing: spare dragged across" is Untouched
            // and expects none.
            QStringList loads;
            if (r.faultLed != Paint::Untouched)
                loads << lookPicture(r.look);
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(controlName(kMembers[member].eol).data(), r.name)))
                << member << r.start << r.event << r.look << loads << r.fitted << r.fault << r.faultLed;
        }
}

void EolUnitsTest::stateTable()
{
    QFETCH(int, member);
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(Look, look);
    QFETCH(QStringList, loads);
    QFETCH(bool, fitted);
    QFETCH(bool, fault);
    QFETCH(Paint, faultLed);
    const Member& m = kMembers[member];

    PanelFixture f;
    Panel& p = f.panel;
    // Both Missing and Refitted begin with a removal; Refitted then gets the spare dropped on it.
    if (start != Start::Fitted)
        pullOff(p, m.eol);
    if (start == Start::Refitted)
        p.dragDrop(m.eol, Ctl::SpareEOL);
    // Must come after the setup and before the flags are copied. Otherwise the removal's bleep,
    // paint and raised FaultOn would be counted as the event's.
    quieten(f);
    const Flags flagsBefore = p.flags;
    const ControlState spareBefore = p.at(Ctl::SpareEOL);
    run(p, member, event);

    QCOMPARE(p.at(m.eol).picture, lookPicture(look));
    // The exact list also catches a picture loaded twice, or one loaded again without a visible
    // change.
    QCOMPARE(f.pictures.loads, loads);
    QCOMPARE(p.flags.*m.fitted, fitted);
    QCOMPARE(f.sound.requests, fault ? QStringList{"bleep"} : QStringList{});
    QCOMPARE(p.flags.FaultOn, fault);
    QCOMPARE(p.at(m.faultLed).fill, colourOf(faultLed));
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, fault ? colour::Yellow : kUnpainted);

    // Nothing else: no other flag, LED or timer; the spare stays in the tray.
    Flags expected = flagsBefore;
    // Only these two flags may differ from the copy. Pulling off EOL2 expects EOL2Fitted false and
    // FaultOn true, with everything else as before.
    expected.*m.fitted = fitted;
    expected.FaultOn = fault;
    QVERIFY(p.flags == expected);
    for (Ctl led : kIndicatorLeds)
        if (led != m.faultLed && led != Ctl::LEDcommonfault)
            QCOMPARE(p.at(led).fill, kUnpainted);
    // In the rows that drag another unit across or drop it here, this also shows that the dragged
    // unit itself keeps its look.
    for (const Member& other : kMembers)
        if (other.eol != m.eol)
            QCOMPARE(p.at(other.eol).picture, lookPicture(Look::Stored));
    QVERIFY(!p.timers.Timer1);
    QVERIFY(p.at(Ctl::SpareEOL).visible);
    QCOMPARE(p.at(Ctl::SpareEOL).picture, spareBefore.picture);
    QVERIFY(f.reminders.shown.isEmpty());
}

void EolUnitsTest::refitPaint_data()
{
    // Devices off before `member` is pulled off and refitted.
    QTest::addColumn<int>("member");
    // The devices are removed in list order. The list can be a column because Ctl is declared as a
    // metatype at the top.
    QTest::addColumn<QList<Ctl>>("off");
    QTest::addColumn<bool>("yellow"); // the unit's fault LED and LEDcommonfault yellow; else fault LED white
    QTest::newRow("EOL1, zone in order") << 0 << QList<Ctl>{} << false;
    QTest::newRow("EOL1, SD1 off") << 0 << QList<Ctl>{Ctl::SD1} << true;
    QTest::newRow("EOL1, only HD1 off: not consulted") << 0 << QList<Ctl>{Ctl::HD1} << false;
    QTest::newRow("EOL1, zone 2 heads off") << 0 << QList<Ctl>{Ctl::SD2, Ctl::SD3} << false;
    // Either smoke head of zone 2 is enough for yellow, so each is tried alone.
    QTest::newRow("EOL2, SD2 off") << 1 << QList<Ctl>{Ctl::SD2} << true;
    QTest::newRow("EOL2, SD3 off") << 1 << QList<Ctl>{Ctl::SD3} << true;
    QTest::newRow("EOL2, only HD2 off: not consulted") << 1 << QList<Ctl>{Ctl::HD2} << false;
    QTest::newRow("EOL2, SD1 off") << 1 << QList<Ctl>{Ctl::SD1} << false;
    // EOL3's refit paints white whatever these devices do, unlike the two zone units.
    QTest::newRow("EOL3, every smoke head off") << 2 << QList<Ctl>{Ctl::SD1, Ctl::SD2, Ctl::SD3} << false;
    QTest::newRow("EOL3, the other units missing") << 2 << QList<Ctl>{Ctl::EOL1, Ctl::EOL2} << false;
}

void EolUnitsTest::refitPaint()
{
    QFETCH(int, member);
    QFETCH(QList<Ctl>, off);
    QFETCH(bool, yellow);
    const Member& m = kMembers[member];

    PanelFixture f;
    Panel& p = f.panel;
    for (Ctl device : off)
        p.dragOver(device, device, DragState::Leave); // a detector or another unit
    pullOff(p, m.eol);
    // The removals above have painted LEDs yellow already. Wiping them here means a yellow found
    // below came from the refit.
    quieten(f);
    p.dragDrop(m.eol, Ctl::SpareEOL);

    QVERIFY(p.flags.*m.fitted);
    QCOMPARE(p.at(m.faultLed).fill, yellow ? colour::Yellow : colour::White);
    // In the white case the common-fault LED stays unpainted: the refit does not paint it white,
    // even when it finds the zone in order.
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, yellow ? colour::Yellow : kUnpainted);
    for (Ctl led : kIndicatorLeds)
        if (led != m.faultLed && led != Ctl::LEDcommonfault)
            QCOMPARE(p.at(led).fill, kUnpainted);
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(!p.flags.FaultOn); // left as it was
}

void EolUnitsTest::removalDuringAnAlarm()
{
    // The bleep takes the alarm sound's place; the alarm stays raised and
    // flashing. A later Silence stops the bleep.
    PanelFixture f;
    Panel& p = f.panel;
    p.enableControlClick();
    p.click(Ctl::MCP3);
    pullOff(p, Ctl::EOL2);
    // No "stop" comes between the two: the bleep is requested directly over the alarm.
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "bleep"}));
    QVERIFY(p.flags.AlarmOn);
    QVERIFY(p.flags.FaultOn);
    QVERIFY(p.timers.Timer1);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::Red);
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::Red);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    p.silenceClick();
    // `requests` keeps the history, while `playing()` gives the sound now on, which is empty once
    // it has been silenced.
    QCOMPARE(f.sound.playing(), QString());
    QVERIFY(!p.flags.AlarmOn);
}

void EolUnitsTest::refitLeavesTheFaultSoundingUntilReset()
{
    // After a removal that was not muted the refit stops nothing; Reset then
    // finds no fault, paints the common-fault LED white and stops the bleep.
    PanelFixture f;
    Panel& p = f.panel;
    p.enableControlClick();
    pullOff(p, Ctl::EOL3);
    p.dragDrop(Ctl::EOL3, Ctl::SpareEOL);
    QCOMPARE(p.at(Ctl::LEDSounder).fill, colour::White);
    // Still yellow from the removal, as nothing was wiped here and the refit leaves this LED
    // alone.
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    QVERIFY(p.flags.FaultOn);
    QCOMPARE(f.sound.requests, QStringList{"bleep"});
    p.resetClick();
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::White);
    QVERIFY(!p.flags.FaultOn);
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "stop"}));
    QCOMPARE(f.sound.playing(), QString());
    // One spare serves all three units, any number of times.
    for (const Member& m : kMembers) {
        pullOff(p, m.eol);
        p.dragDrop(m.eol, Ctl::SpareEOL);
        QVERIFY(p.flags.*m.fitted);
        QCOMPARE(p.at(m.eol).picture, QString::fromLatin1(asset::EOL4));
    }
    QVERIFY(p.at(Ctl::SpareEOL).visible);
}

void EolUnitsTest::panelOffShowsOnlyReminders_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    QTest::addColumn<int>("reminders");
    QTest::newRow("own drag enters") << Start::Fitted << Event::EnterSelf << 1;
    QTest::newRow("own drag over") << Start::Fitted << Event::OverSelf << 1;
    QTest::newRow("own drag leaves") << Start::Fitted << Event::LeaveSelf << 1;
    // Three reminders, one each for the enter, the over and the leave of the crossing.
    QTest::newRow("another unit dragged across") << Start::Missing << Event::CrossedByOther << 3;
    QTest::newRow("spare dropped on a missing unit") << Start::Missing << Event::DropSpare << 1;
    QTest::newRow("spare head dropped") << Start::Missing << Event::DropSpareHead << 1;
}

void EolUnitsTest::panelOffShowsOnlyReminders()
{
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(int, reminders);
    for (int member = 0; member < kMemberCount; ++member) {
        PanelFixture f;
        // The unit has to be pulled off while the panel is still on; with the power off the
        // removal would only show a reminder and leave the unit fitted.
        if (start == Start::Missing)
            pullOff(f.panel, kMembers[member].eol);
        f.panel.powerButtonClick();
        expectOnlyPowerReminders(f, reminders, [&] { run(f.panel, member, event); });
    }
}

void EolUnitsTest::unreadablePictureLeavesTheLook()
{
    // A picture that cannot be read keeps the unit's look; the flags, LEDs and
    // sound still follow.
    PanelFixture f;
    Panel& p = f.panel;
    // Set before the removal, so that both the missing and the refitted picture fail to load.
    f.pictures.missing = {QString::fromLatin1(asset::EOLmiss), QString::fromLatin1(asset::EOL4)};
    const QString stored = p.at(Ctl::EOL1).picture;
    pullOff(p, Ctl::EOL1);
    QCOMPARE(p.at(Ctl::EOL1).picture, stored);
    QVERIFY(!p.flags.EOL1Fitted);
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::Yellow);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    QCOMPARE(f.sound.requests, QStringList{"bleep"});
    QVERIFY(p.flags.FaultOn);
    p.dragDrop(Ctl::EOL1, Ctl::SpareEOL);
    // A failed load is recorded too, so the list shows that each picture was asked for once
    // although the look never changed.
    QCOMPARE(f.pictures.loads, (QStringList{asset::EOLmiss, asset::EOL4}));
    QCOMPARE(p.at(Ctl::EOL1).picture, stored);
    QVERIFY(p.flags.EOL1Fitted);
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::White);
}

// Runs without a GUI application, which is enough while the tests use the panel alone. A test that
// creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(EolUnitsTest)
#include "eol_units_test.moc"
