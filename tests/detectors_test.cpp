// The smoke and heat detectors with their spray cans, heat testers and spare
// heads, driven without a window: every event in every state of a detector's
// life, the sound a removal chooses, and the fault LEDs a refit paints.

#include "assets/manifest.h"
#include "device_events.h"
#include "doubles.h"
#include "panel/layout/layout.h"

#include <QTest>

using namespace kvr;
using namespace kvr::test;

namespace {

// One detector with all that belongs to it, so that every test can run for smoke and heat
// detectors alike. SD1 and HD1 report to zone 1; SD2, SD3 and HD2 report to zone 2. The other...
// fields name the LEDs of the zone that must stay untouched.
struct Member {
    Ctl detector, light, fireLed, faultLed, otherFireLed, otherFaultLed, tool, spare, wrongSpare;
    bool Flags::*healthy;
    bool Flags::*removed;
    QList<Ctl> jet; // empty for a heat detector
    // stored is the picture the detector starts with and fitted the one a spare head gives it.
    // They differ, so a refitted detector can be told from one that was never pulled off.
    const char* stored;
    const char* fitted;
};

// The index of a row is used as a number elsewhere: refitPaint_data repeats this order in an enum,
// unreadablePictureLeavesTheLook_data uses 2 for SD3 and 4 for HD2, and otherOf steps to the next
// row. Reordering means changing those too.
const Member kMembers[] = {
    {Ctl::SD1, Ctl::Light1, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::Spray1, Ctl::SpareSD,
     Ctl::SpareHD, &Flags::SD1Healthy, &Flags::SD1Removed, {Ctl::SprayLine1, Ctl::SprayLine2},
     asset::SmokeDetector, asset::SD2},
    {Ctl::SD2, Ctl::Light2, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::Spray2, Ctl::SpareSD,
     Ctl::SpareHD, &Flags::SD2Healthy, &Flags::SD2Removed, {Ctl::SprayLine3, Ctl::SprayLine4},
     asset::SmokeDetector, asset::SD2},
    {Ctl::SD3, Ctl::Light3, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::Spray3, Ctl::SpareSD,
     Ctl::SpareHD, &Flags::SD3Healthy, &Flags::SD3Removed, {Ctl::SprayLine5, Ctl::SprayLine6},
     asset::SmokeDetector, asset::SD2},
    {Ctl::HD1, Ctl::Light4, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::HDTester1, Ctl::SpareHD,
     Ctl::SpareSD, &Flags::HD1Healthy, &Flags::HD1Removed, {}, asset::HeatDetector, asset::HD3},
    {Ctl::HD2, Ctl::Light5, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::HDTester2, Ctl::SpareHD,
     Ctl::SpareSD, &Flags::HD2Healthy, &Flags::HD2Removed, {}, asset::HeatDetector, asset::HD3},
};
// Has to equal the number of rows in kMembers: the loops run up to it and otherOf wraps at it.
constexpr int kMemberCount = 5;

// The jets of all smoke detectors, so that a test can also check that those of the other detectors
// stay hidden.
const Ctl kAllJets[] = {Ctl::SprayLine1, Ctl::SprayLine2, Ctl::SprayLine3,
                        Ctl::SprayLine4, Ctl::SprayLine5, Ctl::SprayLine6};

// States of a detector's life, reached by the panel's own handlers.
enum class Start { AtRest, InAlarm, HeadOff, HeadOffInAlarm, Refitted };

// Most of these are one call on the panel. The two Crossed events are three notifications, enter,
// over and leave, which is why they bring three reminders when the power is off.
enum class Event {
    Test,           // its spray can or heat tester clicked
    LeaveSelf,      // its own drag leaves it
    EnterSelf,
    OverSelf,
    CrossedBySpare, // its spare head dragged in, over and out again
    CrossedByOther, // another detector dragged in, over and out again
    DropSpare,
    DropWrongSpare, // the other kind's spare head
    DropSelf,
    DropOther,      // another detector
    DropTestKey,
};

// Stored and Fitted stand for different pictures on smoke and heat detectors; lookPicture turns
// them into the real name for a given member.
enum class Look { Stored, Base, Fitted };

// How the panel got where it is before a detector is pulled off.
enum class Before { NoAlarm, CallPointBroken, BleepInAlarmsPlace, OwnTest, BareBaseDuringAlarm, OwnTestSilenced, BareBaseMuted };

// Another detector for the crossing and dropping events. The index wraps, so 4 (HD2) gives (4 + 1)
// % 5 = 0, SD1, and a detector is never paired with itself.
const Member& otherOf(int member) { return kMembers[(member + 1) % kMemberCount]; }

// Uses the panel's own handlers, so sounds, LEDs and recorded loads remain afterwards. Tests that
// judge a single event clear them with quieten.
void reach(Panel& p, const Member& m, Start start)
{
    switch (start) {
    case Start::AtRest: break;
    case Start::InAlarm: p.at(m.tool).visible = true; p.click(m.tool); break;
    case Start::HeadOff: pullOff(p, m.detector); break;
    // The test has to come before the pull: on a bare base it would only hide the tool. The result
    // is a hidden detector light that is still red, which HeadOff does not have.
    case Start::HeadOffInAlarm: p.at(m.tool).visible = true; p.click(m.tool); pullOff(p, m.detector); break;
    // A spare is refused while a head is on, so the old head has to come off first.
    case Start::Refitted: pullOff(p, m.detector); p.dragDrop(m.detector, m.spare); break;
    }
}

// Takes the index rather than the Member because two of the events also need the next detector
// from otherOf.
void run(Panel& p, int member, Event e)
{
    const Member& m = kMembers[member];
    switch (e) {
    case Event::Test: p.click(m.tool); break;
    case Event::LeaveSelf: pullOff(p, m.detector); break;
    case Event::EnterSelf: p.dragOver(m.detector, m.detector, DragState::Enter); break;
    case Event::OverSelf: p.dragOver(m.detector, m.detector, DragState::Over); break;
    case Event::CrossedBySpare: crossWith(p, m.detector, m.spare); break;
    case Event::CrossedByOther: crossWith(p, m.detector, otherOf(member).detector); break;
    case Event::DropSpare: p.dragDrop(m.detector, m.spare); break;
    // A spare head of the other kind: SpareHD on a smoke detector, SpareSD on a heat detector. It
    // has to be refused even on a bare base.
    case Event::DropWrongSpare: p.dragDrop(m.detector, m.wrongSpare); break;
    case Event::DropSelf: p.dragDrop(m.detector, m.detector); break;
    case Event::DropOther: p.dragDrop(m.detector, otherOf(member).detector); break;
    // The key is shown first, as if handed out, so the refusal cannot be put down to a hidden key.
    case Event::DropTestKey: p.at(Ctl::TestKey1).visible = true; p.dragDrop(m.detector, Ctl::TestKey1); break;
    }
}

// The panel with no alarm and no fault showing: every indicator LED white,
// rings white, no flashing, nothing recorded; `alarmOn` as if an alarm of
// another device were still sounding. The tool is handed out.
void quieten(PanelFixture& f, const Member& m, bool alarmOn)
{
    // The detector's flags, its light and its spray jet are left alone, as they are the state that
    // reach built. A detector in alarm therefore still shows its jet and red light after this.
    Panel& p = f.panel;
    // Only the flag is set. No sound is requested and the flashing stays off, so any sound
    // recorded later comes from the event.
    p.flags.AlarmOn = alarmOn;
    p.flags.FaultOn = false;
    p.timers.Timer1 = false;
    for (Ctl led : kIndicatorLeds)
        p.at(led).fill = colour::White;
    p.at(Ctl::Sound1).border = p.at(Ctl::Sound3).border = colour::White;
    // A test hides the tool. Showing it again here means that a hidden tool after the event was
    // hidden by that event.
    p.at(m.tool).visible = true;
    f.sound.requests.clear();
    f.pictures.loads.clear();
}

QString lookPicture(const Member& m, Look look)
{
    switch (look) {
    case Look::Stored: return QString::fromLatin1(m.stored);
    case Look::Base: return QString::fromLatin1(asset::Base652);
    case Look::Fitted: return QString::fromLatin1(m.fitted);
    }
    // Every Look returns inside the switch; this line only gives the function a value on the path
    // after it.
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Event)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(kvr::Ctl)

class DetectorsTest : public QObject {
    Q_OBJECT

private slots:
    // Each table slot feeds the test of the same name, which then runs once for each row. Nothing
    // is carried between tests, as every run makes a new PanelFixture.
    void stateTable_data();
    void stateTable();
    void removalSound_data();
    void removalSound();
    void refitPaint_data();
    void refitPaint();
    void refitWhileTheHeatHeadIsOffUntilPowerOn();
    void panelOffShowsOnlyReminders_data();
    void panelOffShowsOnlyReminders();
    void unreadablePictureLeavesTheLook_data();
    void unreadablePictureLeavesTheLook();
    void sprayTestExerciseFromTestToReset();
};

// Crosses 33 rows with the five detectors, 165 cases in all. A row holds the start, whether an
// alarm is already sounding, one event, and everything expected afterwards.
void DetectorsTest::stateTable_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<Start>("start");
    QTest::addColumn<bool>("alarmSounding"); // AlarmOn true before the event
    QTest::addColumn<Event>("event");
    QTest::addColumn<Look>("look");
    // Pictures asked for by the event, in order. The look alone would not do: dragging a bare base
    // again loads Base652 once more without any visible change.
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<bool>("ledShown");
    // The colour behind the light, judged even while the light is hidden: a detector pulled off in
    // alarm expects hidden and red together.
    QTest::addColumn<bool>("ledRed");
    QTest::addColumn<bool>("healthy");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("sounds");
    QTest::addColumn<bool>("raised"); // fire LED, evacuation, flashing, rings
    QTest::addColumn<bool>("fault");  // fault LED, common fault, FaultOn
    QTest::addColumn<bool>("jet");    // the spray jet shown (smoke detectors)
    QTest::addColumn<bool>("tool");   // the can or tester still shown

    // Names the kind of picture loaded, because the fitted one depends on the detector and is not
    // known until the rows are crossed with the members.
    enum Load { None, Base, Fitted };
    // Filled by position with long runs of bools, where a swapped pair still compiles. The fields
    // follow the order of the columns after member.
    struct Row {
        const char* name;
        Start start;
        bool sounding;
        Event event;
        Look look;
        Load load;
        bool ledShown, ledRed, healthy, removed;
        const char* sound; // "" none
        bool raised, fault, jet, tool;
    };
    using S = Start;
    using E = Event;
    using L = Look;
    // Pulling a head off sounds "alarm" if an alarm is sounding and a head was on, and "bleep"
    // otherwise. So HeadOff with sounding true expects "bleep", while AtRest and InAlarm with
    // sounding true expect "alarm". A removal never sets raised, even when it restarts the alarm
    // sound: it is a fault and not a fire.
    const Row rows[] = {
        // At rest.
        {"at rest: test raises the alarm", S::AtRest, false, E::Test, L::Stored, None, true, true, false, false, "alarm", true, false, true, false},
        {"at rest, alarm sounding: test raises it anew", S::AtRest, true, E::Test, L::Stored, None, true, true, false, false, "alarm", true, false, true, false},
        {"at rest: pulled off", S::AtRest, false, E::LeaveSelf, L::Base, Base, false, false, false, true, "bleep", false, true, false, true},
        {"at rest, alarm sounding: pulled off restarts the alarm", S::AtRest, true, E::LeaveSelf, L::Base, Base, false, false, false, true, "alarm", false, true, false, true},
        {"at rest: own drag enters", S::AtRest, false, E::EnterSelf, L::Stored, None, true, false, true, false, "", false, false, false, true},
        {"at rest: own drag over", S::AtRest, false, E::OverSelf, L::Stored, None, true, false, true, false, "", false, false, false, true},
        {"at rest: spare dragged across", S::AtRest, false, E::CrossedBySpare, L::Stored, None, true, false, true, false, "", false, false, false, true},
        {"at rest: another detector dragged across", S::AtRest, false, E::CrossedByOther, L::Stored, None, true, false, true, false, "", false, false, false, true},
        {"at rest: spare refused, head on", S::AtRest, false, E::DropSpare, L::Stored, None, true, false, true, false, "", false, false, false, true},
        {"at rest: released over itself", S::AtRest, false, E::DropSelf, L::Stored, None, true, false, true, false, "", false, false, false, true},
        // In alarm (after Silence unless sounding).
        {"in alarm: test only hides the tool", S::InAlarm, false, E::Test, L::Stored, None, true, true, false, false, "", false, false, true, false},
        {"in alarm, alarm sounding: test only hides the tool", S::InAlarm, true, E::Test, L::Stored, None, true, true, false, false, "", false, false, true, false},
        {"in alarm: pulled off, LED hidden red", S::InAlarm, false, E::LeaveSelf, L::Base, Base, false, true, false, true, "bleep", false, true, true, true},
        {"in alarm, alarm sounding: pulled off restarts the alarm", S::InAlarm, true, E::LeaveSelf, L::Base, Base, false, true, false, true, "alarm", false, true, true, true},
        {"in alarm: spare refused, head on", S::InAlarm, false, E::DropSpare, L::Stored, None, true, true, false, false, "", false, false, true, true},
        {"in alarm: spare dragged across", S::InAlarm, false, E::CrossedBySpare, L::Stored, None, true, true, false, false, "", false, false, true, true},
        // Head off.
        {"head off: test only hides the tool", S::HeadOff, false, E::Test, L::Base, None, false, false, false, true, "", false, false, false, false},
        {"head off: dragged again repeats the removal", S::HeadOff, false, E::LeaveSelf, L::Base, Base, false, false, false, true, "bleep", false, true, false, true},
        {"head off, alarm sounding: dragged again bleeps", S::HeadOff, true, E::LeaveSelf, L::Base, Base, false, false, false, true, "bleep", false, true, false, true},
        {"head off: own drag enters", S::HeadOff, false, E::EnterSelf, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: spare dragged across", S::HeadOff, false, E::CrossedBySpare, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: another detector dragged across", S::HeadOff, false, E::CrossedByOther, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: spare refits", S::HeadOff, false, E::DropSpare, L::Fitted, Fitted, true, false, true, false, "", false, false, false, true},
        {"head off, alarm sounding: spare refits, sound untouched", S::HeadOff, true, E::DropSpare, L::Fitted, Fitted, true, false, true, false, "", false, false, false, true},
        {"head off: other kind's spare refused", S::HeadOff, false, E::DropWrongSpare, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: released over itself", S::HeadOff, false, E::DropSelf, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: another detector dropped", S::HeadOff, false, E::DropOther, L::Base, None, false, false, false, true, "", false, false, false, true},
        {"head off: a test key dropped", S::HeadOff, false, E::DropTestKey, L::Base, None, false, false, false, true, "", false, false, false, true},
        // Head off after an alarm.
        {"head off after alarm: test only hides the tool", S::HeadOffInAlarm, false, E::Test, L::Base, None, false, true, false, true, "", false, false, true, false},
        {"head off after alarm: spare refits at rest", S::HeadOffInAlarm, false, E::DropSpare, L::Fitted, Fitted, true, false, true, false, "", false, false, true, true},
        // Refitted.
        {"refitted: test works again", S::Refitted, false, E::Test, L::Fitted, None, true, true, false, false, "alarm", true, false, true, false},
        {"refitted: pulled off again", S::Refitted, false, E::LeaveSelf, L::Base, Base, false, false, false, true, "bleep", false, true, false, true},
        {"refitted: spare refused, head on", S::Refitted, false, E::DropSpare, L::Fitted, None, true, false, true, false, "", false, false, false, true},
    };
    for (int member = 0; member < kMemberCount; ++member) {
        const Member& m = kMembers[member];
        for (const Row& r : rows) {
            QStringList loads;
            // Base means the same picture for every detector; Fitted becomes SD2 on a smoke
            // detector and HD3 on a heat detector. With None the list stays empty.
            if (r.load != None)
                loads << (r.load == Base ? QString::fromLatin1(asset::Base652) : QString::fromLatin1(m.fitted));
            // An empty sound text has to become an empty list, not a list holding one empty
            // string, or the comparison with no requests would fail. The jet is expected only
            // where the detector has one, so the same row also serves the heat detectors.
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(controlName(m.detector).data(), r.name)))
                << member << r.start << r.sounding << r.event << r.look << loads << r.ledShown << r.ledRed
                << r.healthy << r.removed << (*r.sound ? QStringList{r.sound} : QStringList{}) << r.raised << r.fault
                << (r.jet && !m.jet.isEmpty()) << r.tool;
        }
    }
}

// Reaches the start, clears its traces, sends one event and then checks the whole panel, first the
// detector and its zone, then all that should have stayed as it was.
void DetectorsTest::stateTable()
{
    QFETCH(int, member);
    QFETCH(Start, start);
    QFETCH(bool, alarmSounding);
    QFETCH(Event, event);
    QFETCH(Look, look);
    QFETCH(QStringList, loads);
    QFETCH(bool, ledShown);
    QFETCH(bool, ledRed);
    QFETCH(bool, healthy);
    QFETCH(bool, removed);
    QFETCH(QStringList, sounds);
    QFETCH(bool, raised);
    QFETCH(bool, fault);
    QFETCH(bool, jet);
    QFETCH(bool, tool);
    const Member& m = kMembers[member];

    PanelFixture f;
    Panel& p = f.panel;
    reach(p, m, start);
    quieten(f, m, alarmSounding);
    // Kept for the end of the test, where the spare must still be shown with the same picture and
    // size: fitting it does not use it up.
    const ControlState spareBefore = p.at(m.spare);
    run(p, member, event);

    QCOMPARE(p.at(m.detector).picture, lookPicture(m, look));
    QCOMPARE(f.pictures.loads, loads);
    QCOMPARE(p.at(m.light).visible, ledShown);
    QCOMPARE(p.at(m.light).back, ledRed ? colour::Red : colour::Black);
    QCOMPARE(p.flags.*m.healthy, healthy);
    QCOMPARE(p.flags.*m.removed, removed);
    QCOMPARE(f.sound.requests, sounds);

    // None of the events ends an alarm that was already sounding, so the flag is true if it was
    // set before or if the event raised it.
    QCOMPARE(p.flags.AlarmOn, raised || alarmSounding);
    // quieten switched the flashing off, and only a new alarm switches it on. Pulling a head off
    // during an alarm restarts the sound but not this timer.
    QCOMPARE(p.timers.Timer1, raised);
    const Rgb fire = raised ? colour::Red : colour::White;
    QCOMPARE(p.at(m.fireLed).fill, fire);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, fire);
    QCOMPARE(p.at(Ctl::Sound1).border, fire);
    QCOMPARE(p.at(Ctl::Sound3).border, fire);
    // A removal paints the zone's fault LED and the common one alike and sets FaultOn with them;
    // the other events leave all three as quieten set them.
    const Rgb faultColour = fault ? colour::Yellow : colour::White;
    QCOMPARE(p.at(m.faultLed).fill, faultColour);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, faultColour);
    QCOMPARE(p.flags.FaultOn, fault);

    // Goes through all six jet lines, so a spray can that showed another detector's jet would be
    // caught as well.
    for (Ctl line : kAllJets)
        QCOMPARE(p.at(line).visible, jet && m.jet.contains(line));
    QCOMPARE(p.at(m.tool).visible, tool);

    // Nothing else: the other zone, the sounder circuit, the other
    // detectors, the spare head (never used up) and the reminders.
    QCOMPARE(p.at(m.otherFireLed).fill, colour::White);
    QCOMPARE(p.at(m.otherFaultLed).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDSounder).fill, colour::White);
    for (const Member& other : kMembers) {
        if (other.detector == m.detector)
            continue;
        QVERIFY(p.flags.*other.healthy);
        // The inner parentheses are needed: the ! operator binds tighter than .* and would
        // otherwise apply to p.flags.
        QVERIFY(!(p.flags.*other.removed));
        QVERIFY(p.at(other.light).visible);
        QCOMPARE(p.at(other.light).back, colour::Black);
        QCOMPARE(p.at(other.detector).picture, lookPicture(other, Look::Stored));
    }
    QVERIFY(p.at(m.spare).visible);
    QCOMPARE(p.at(m.spare).picture, spareBefore.picture);
    QCOMPARE(p.at(m.spare).size, spareBefore.size);
    QVERIFY(f.reminders.shown.isEmpty());
}

// Unlike the state table, which sets AlarmOn by hand, these cases get there through real clicks
// and drags, so the flag and the sound playing are as they would be in use.
void DetectorsTest::removalSound_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("alarmOn");
    struct Row {
        const char* name;
        Before before;
        const char* sound;
        // The flag after the removal. It can be true next to a "bleep", as when a bare base is
        // dragged again during a call point's alarm.
        bool alarmOn;
    };
    const Row rows[] = {
        {"healthy head, no alarm", Before::NoAlarm, "bleep", false},
        {"fitted head, a call point's alarm sounding", Before::CallPointBroken, "alarm", true},
        {"fitted head, the fault bleep in the alarm's place", Before::BleepInAlarmsPlace, "alarm", true},
        {"head in alarm, its own alarm sounding", Before::OwnTest, "alarm", true},
        {"bare base dragged again during an alarm", Before::BareBaseDuringAlarm, "bleep", true},
        {"head in alarm after Silence", Before::OwnTestSilenced, "bleep", false},
        {"bare base dragged again after Mute", Before::BareBaseMuted, "bleep", false},
    };
    for (int member = 0; member < kMemberCount; ++member)
        for (const Row& r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(controlName(kMembers[member].detector).data(), r.name)))
                << member << r.before << QString::fromLatin1(r.sound) << r.alarmOn;
}

void DetectorsTest::removalSound()
{
    QFETCH(int, member);
    QFETCH(Before, before);
    QFETCH(QString, sound);
    QFETCH(bool, alarmOn);
    const Member& m = kMembers[member];

    PanelFixture f;
    Panel& p = f.panel;
    p.enableControlClick(); // the key ON, for Silence and Mute
    // Hands the tool out and uses it, which puts the detector itself in alarm.
    auto ownTest = [&] {
        p.at(m.tool).visible = true;
        p.click(m.tool);
    };
    switch (before) {
    case Before::NoAlarm: break;
    case Before::CallPointBroken: p.click(Ctl::MCP1); break;
    // Removing the end-of-line unit leaves the bleep playing while AlarmOn is still set. The
    // removal is expected to go by the flag and not by the sound being heard, so it asks for the
    // alarm.
    case Before::BleepInAlarmsPlace: p.click(Ctl::MCP3); p.dragOver(Ctl::EOL3, Ctl::EOL3, DragState::Leave); break;
    case Before::OwnTest: ownTest(); break;
    // The head already comes off here, so the pull under test meets a bare base.
    case Before::BareBaseDuringAlarm: p.click(Ctl::MCP2); pullOff(p, m.detector); break;
    // Silence clears AlarmOn but leaves the detector unhealthy. The bleep expected next shows that
    // the choice does not depend on the head having been in alarm.
    case Before::OwnTestSilenced: ownTest(); p.silenceClick(); break;
    case Before::BareBaseMuted: pullOff(p, m.detector); p.muteClick(); break;
    }
    // A refused step would have shown a reminder, for example if the key were off. This makes sure
    // that the preparation really took effect.
    QVERIFY(f.reminders.shown.isEmpty());
    // The recorder still holds the requests of the preparation, so only those after this position
    // belong to the pull.
    const qsizetype earlier = f.sound.requests.size();
    pullOff(p, m.detector);
    QCOMPARE(f.sound.requests.mid(earlier), QStringList{sound});
    QCOMPARE(f.sound.playing(), sound);
    QCOMPARE(p.flags.AlarmOn, alarmOn);
    QVERIFY(p.flags.FaultOn);
}

// Shows which devices a refit looks at when it paints the fault LED. The SD1, HD1 and HD2 rows
// turn yellow for the end-of-line unit of the zone; SD2 and SD3 also do so for each other. A
// missing head of the other kind is not consulted, so HD1 off still gives SD1 a white LED.
void DetectorsTest::refitPaint_data()
{
    // Devices off before `member`'s own head is pulled off and refitted.
    QTest::addColumn<int>("member");
    QTest::addColumn<QList<Ctl>>("off");
    QTest::addColumn<bool>("faultYellow");  // the detector's fault LED
    // False means white here, since the refit paints this LED either way.
    QTest::addColumn<bool>("commonYellow"); // LEDcommonfault painted
    // Names for the indexes into kMembers, in the same order: SD1 is 0 and HD2 is 4. The casts to
    // int in the rows are there because the column holds an int.
    enum { SD1, SD2, SD3, HD1, HD2 };
    QTest::newRow("SD1, zone in order") << int(SD1) << QList<Ctl>{} << false << false;
    QTest::newRow("SD1, EOL1 missing") << int(SD1) << QList<Ctl>{Ctl::EOL1} << true << true;
    QTest::newRow("SD1, HD1 off: not consulted") << int(SD1) << QList<Ctl>{Ctl::HD1} << false << false;
    QTest::newRow("SD1, zone 2 in fault") << int(SD1) << QList<Ctl>{Ctl::EOL2, Ctl::SD2} << false << false;
    QTest::newRow("SD2, SD3 off") << int(SD2) << QList<Ctl>{Ctl::SD3} << true << true;
    QTest::newRow("SD2, EOL2 missing") << int(SD2) << QList<Ctl>{Ctl::EOL2} << true << true;
    QTest::newRow("SD2, HD2 off: not consulted") << int(SD2) << QList<Ctl>{Ctl::HD2} << false << false;
    QTest::newRow("SD3, SD2 off") << int(SD3) << QList<Ctl>{Ctl::SD2} << true << true;
    QTest::newRow("SD3, zone in order") << int(SD3) << QList<Ctl>{} << false << false;
    // End-of-line units of other zones do not count: with EOL1 and EOL3 missing, the LED of zone 2
    // is still painted white.
    QTest::newRow("SD3, EOL1 and EOL3 missing") << int(SD3) << QList<Ctl>{Ctl::EOL1, Ctl::EOL3} << false << false;
    QTest::newRow("HD1, zone in order") << int(HD1) << QList<Ctl>{} << false << false;
    QTest::newRow("HD1, SD1 off: not consulted") << int(HD1) << QList<Ctl>{Ctl::SD1} << false << false;
    QTest::newRow("HD1, EOL1 missing") << int(HD1) << QList<Ctl>{Ctl::EOL1} << true << true;
    QTest::newRow("HD2, SD2 and SD3 off: not consulted") << int(HD2) << QList<Ctl>{Ctl::SD2, Ctl::SD3} << false << false;
    QTest::newRow("HD2, EOL2 missing") << int(HD2) << QList<Ctl>{Ctl::EOL2} << true << true;
}

void DetectorsTest::refitPaint()
{
    QFETCH(int, member);
    QFETCH(QList<Ctl>, off);
    QFETCH(bool, faultYellow);
    QFETCH(bool, commonYellow);
    const Member& m = kMembers[member];

    PanelFixture f;
    Panel& p = f.panel;
    for (Ctl device : off)
        p.dragOver(device, device, DragState::Leave); // a detector or an end-of-line unit
    // The detector's own head comes off after the other devices, so the drop below finds a bare
    // base and is accepted.
    pullOff(p, m.detector);
    quieten(f, m, false);
    // Gives every indicator a marker colour that no handler uses. White over white could not be
    // seen, whereas now any painting shows, white included.
    for (Ctl led : kIndicatorLeds)
        p.at(led).fill = kUnpainted;
    const Flags flagsBefore = p.flags;
    p.dragDrop(m.detector, m.spare);

    QCOMPARE(p.at(m.faultLed).fill, faultYellow ? colour::Yellow : colour::White);
    // A refit may paint the common fault LED yellow but never white: in a zone in order it still
    // has the marker colour.
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, commonYellow ? colour::Yellow : kUnpainted);
    for (Ctl led : kIndicatorLeds)
        if (led != m.faultLed && led != Ctl::LEDcommonfault)
            QCOMPARE(p.at(led).fill, kUnpainted);
    // Only the detector's own flags change.
    Flags expected = flagsBefore;
    // Everything else has to equal the flags before the drop, FaultOn included. quieten cleared
    // that one, so a refit that paints yellow still does not set it.
    expected.*m.removed = false;
    expected.*m.healthy = true;
    QVERIFY(p.flags == expected);
    QVERIFY(f.sound.requests.isEmpty());
}

void DetectorsTest::refitWhileTheHeatHeadIsOffUntilPowerOn()
{
    // The refit paints zone 1's fault LED white while the heat head is still
    // off; Reset leaves it white; the next power-on paints it yellow again.
    PanelFixture f;
    Panel& p = f.panel;
    p.enableControlClick();
    // The heat head comes off first and stays off. Both devices are in zone 1, so the refit of SD1
    // decides the LED while HD1 is still missing.
    pullOff(p, Ctl::HD1);
    pullOff(p, Ctl::SD1);
    p.dragDrop(Ctl::SD1, Ctl::SpareSD);
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::White);
    // Still yellow from the two removals, because the refit does not clear the common LED.
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    p.resetClick();
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    // The button toggles: this click turns the panel off and the next one turns it on. The LED is
    // still white in between, so the yellow comes from the power-on.
    p.powerButtonClick();
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::White);
    p.powerButtonClick();
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::Yellow);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    // Power off and on keep the head off and its LED hidden; the refitted
    // smoke detector keeps its look.
    QVERIFY(!p.at(Ctl::Light4).visible);
    QCOMPARE(p.at(Ctl::HD1).picture, QString::fromLatin1(asset::Base652));
    QCOMPARE(p.at(Ctl::SD1).picture, QString::fromLatin1(asset::SD2));
    // The flag that outlived the power cycle. The refit had hidden this fault from the LED but not
    // from the panel's state.
    QVERIFY(p.flags.HD1Removed);
}

void DetectorsTest::panelOffShowsOnlyReminders_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<Event>("event");
    // One reminder for each notification or drop, not for each gesture: a spare dragged across
    // enters, hovers and leaves, which makes three.
    QTest::addColumn<int>("reminders");
    QTest::newRow("test") << Start::AtRest << Event::Test << 1;
    QTest::newRow("own drag enters") << Start::AtRest << Event::EnterSelf << 1;
    QTest::newRow("own drag over") << Start::AtRest << Event::OverSelf << 1;
    QTest::newRow("own drag leaves") << Start::AtRest << Event::LeaveSelf << 1;
    QTest::newRow("bare base dragged") << Start::HeadOff << Event::LeaveSelf << 1;
    QTest::newRow("spare dragged across") << Start::HeadOff << Event::CrossedBySpare << 3;
    QTest::newRow("spare dropped on a bare base") << Start::HeadOff << Event::DropSpare << 1;
    QTest::newRow("another detector dropped") << Start::HeadOff << Event::DropOther << 1;
}

// Covers all five detectors for each row, with a new fixture for each, so that reminders do not
// add up from one detector to the next.
void DetectorsTest::panelOffShowsOnlyReminders()
{
    QFETCH(Start, start);
    QFETCH(Event, event);
    QFETCH(int, reminders);
    for (int member = 0; member < kMemberCount; ++member) {
        PanelFixture f;
        reach(f.panel, kMembers[member], start);
        // Comes after reach, since a head could not be pulled off with the power already off.
        f.panel.powerButtonClick();
        f.panel.at(kMembers[member].tool).visible = true; // a tool still out
        expectOnlyPowerReminders(f, reminders, [&] { run(f.panel, member, event); });
    }
}

void DetectorsTest::unreadablePictureLeavesTheLook_data()
{
    // One smoke and one heat detector, given by their index in kMembers. They have different
    // fitted pictures, so both spare heads are covered.
    QTest::addColumn<int>("member");
    QTest::newRow("SD3") << 2;
    QTest::newRow("HD2") << 4;
}

void DetectorsTest::unreadablePictureLeavesTheLook()
{
    // A picture that cannot be read keeps the box's look; every other step of
    // the removal and the refit still runs.
    QFETCH(int, member);
    const Member& m = kMembers[member];
    PanelFixture f;
    Panel& p = f.panel;
    // Makes both pictures of this test unreadable, the bare base for the removal and the new head
    // for the refit. The stored one is already on the box and is not loaded again.
    f.pictures.missing = {QString::fromLatin1(asset::Base652), QString::fromLatin1(m.fitted)};
    const ControlState stored = p.at(m.detector);

    pullOff(p, m.detector);
    QCOMPARE(p.at(m.detector).picture, stored.picture);
    QCOMPARE(p.at(m.detector).size, stored.size);
    // From here on the removal has to be complete in all but the picture: light hidden, LEDs
    // yellow, bleep, and all three flags changed.
    QVERIFY(!p.at(m.light).visible);
    QCOMPARE(p.at(m.faultLed).fill, colour::Yellow);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    QCOMPARE(f.sound.requests, QStringList{"bleep"});
    QVERIFY(p.flags.FaultOn);
    QVERIFY(p.flags.*m.removed);
    QVERIFY(!(p.flags.*m.healthy));

    p.dragDrop(m.detector, m.spare);
    // Failed loads are recorded too, so the list shows that each step tried its picture once and
    // in order.
    QCOMPARE(f.pictures.loads, (QStringList{asset::Base652, QString::fromLatin1(m.fitted)}));
    // After two failed loads the box still has its first picture, although the head went off and
    // on again in the panel's state.
    QCOMPARE(p.at(m.detector).picture, stored.picture);
    QVERIFY(p.at(m.light).visible);
    QCOMPARE(p.at(m.faultLed).fill, colour::White);
    QVERIFY(!(p.flags.*m.removed));
    QVERIFY(p.flags.*m.healthy);
}

void DetectorsTest::sprayTestExerciseFromTestToReset()
{
    // Spray test, Silence, head removal, refit, Reset: the jet shows until
    // Silence, the fire LED stays red through the refit, and Reset finds the
    // zone clear at the end.
    PanelFixture f;
    Panel& p = f.panel;
    p.enableControlClick();
    // Shows the can as if handed out, as the other tests do before they click a tool.
    p.at(Ctl::Spray2).visible = true;
    p.click(Ctl::Spray2);
    QVERIFY(p.at(Ctl::SprayLine3).visible);
    QVERIFY(p.at(Ctl::SprayLine4).visible);
    // Silence hides the jet and ends the alarm. Because of that the pull below bleeps; without it
    // the alarm would be started again.
    p.silenceClick();
    QVERIFY(!p.at(Ctl::SprayLine3).visible);
    pullOff(p, Ctl::SD2);
    QCOMPARE(f.sound.playing(), QStringLiteral("bleep"));
    p.dragDrop(Ctl::SD2, Ctl::SpareSD);
    // A refit leaves the fire LEDs alone. They stay red until Reset, even though the detector
    // itself is healthy again.
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::Red);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    // White because SD3 is on and EOL2 is in place, the two devices a refit of SD2 looks at.
    QCOMPARE(p.at(Ctl::LEDfault2).fill, colour::White);
    QCOMPARE(f.sound.playing(), QStringLiteral("bleep")); // the refit stops nothing
    // The refit made SD2 healthy, so Reset finds nothing in fire and raises no new alarm. It also
    // whitens the common fault LED, which the refit had left yellow.
    p.resetClick();
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::White);
    QVERIFY(!p.flags.FaultOn);
    QVERIFY(!p.flags.AlarmOn);
}

// The guiless variant creates a QCoreApplication only, enough for a panel driven without a window.
// The generated moc code is included below because the test class is declared in this source file.
QTEST_GUILESS_MAIN(DetectorsTest)
#include "detectors_test.moc"
