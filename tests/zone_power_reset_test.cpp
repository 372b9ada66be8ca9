// The zone evaluation, the Power button and Reset: what each paints, which
// sounds it asks for in which order, and what it keeps.

#include "assets/manifest.h"
#include "doubles.h"
#include "panel_snapshot.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace kvr;
using kvr::test::KeyOnFixture;
using kvr::test::PanelFixture;
using kvr::test::PanelSnapshot;
using kvr::test::kIndicatorLeds;
using kvr::test::kLeds;
using kvr::test::ledLetters;

namespace {

// The evaluation paints the seven indicators; the table below gives their
// colours in the order of kIndicatorLeds.
constexpr int kFaultLedCount = 3; // LEDfault1, LEDfault2, LEDSounder: painted at power on only

Rgb colourOf(char code)
{
    switch (code) {
    case 'Y': return colour::Yellow;
    case 'R': return colour::Red;
    default: return colour::White;
    }
}

// The other colour an LED can show: a device handler's yellow or red where
// the evaluation paints white, white where it paints a colour.
Rgb otherColour(int led, Rgb c)
{
    if (c != colour::White)
        return colour::White;
    return led <= 3 ? colour::Yellow : colour::Red; // up to LEDcommonfault: the fault LEDs
}

struct Case {
    const char* name;
    void (*setup)(Flags&);
    const char* results; // Zone1NoFault Zone2NoFault SounderNoFault Zone1NoFire Zone2NoFire, 1 = true
    const char* leds;    // kIndicatorLeds: W white, Y yellow, R red
    const char* sounds;  // the sound requests in order
};

// Device conditions set as the device handlers leave them: a removed head is
// no longer healthy, a detector in alarm is not healthy, a broken call point
// not healthy.
const Case kCases[] = {
    {"everything healthy", [](Flags&) {}, "11111", "WWWWWWW", ""},
    {"EOL1 missing", [](Flags& f) { f.EOL1Fitted = false; }, "01111", "YWWYWWW", "bleep"},
    {"EOL2 missing", [](Flags& f) { f.EOL2Fitted = false; }, "10111", "WYWYWWW", "bleep"},
    {"EOL3 missing", [](Flags& f) { f.EOL3Fitted = false; }, "11011", "WWYYWWW", "bleep"},
    {"SD1 head in alarm, then removed: fault, not fire",
     [](Flags& f) { f.SD1Healthy = false, f.SD1Removed = true; }, "01111", "YWWYWWW", "bleep"},
    {"HD1 head removed", [](Flags& f) { f.HD1Healthy = false, f.HD1Removed = true; }, "01111", "YWWYWWW", "bleep"},
    {"SD2 head removed", [](Flags& f) { f.SD2Healthy = false, f.SD2Removed = true; }, "10111", "WYWYWWW", "bleep"},
    {"SD3 head removed", [](Flags& f) { f.SD3Healthy = false, f.SD3Removed = true; }, "10111", "WYWYWWW", "bleep"},
    {"HD2 head removed", [](Flags& f) { f.HD2Healthy = false, f.HD2Removed = true; }, "10111", "WYWYWWW", "bleep"},
    {"MCP1 broken", [](Flags& f) { f.MCP1Healthy = false; }, "11101", "WWWWRWR", "alarm"},
    {"MCP2 with its test key", [](Flags& f) { f.MCP2Healthy = false; }, "11101", "WWWWRWR", "alarm"},
    {"MCP3 glass off", [](Flags& f) { f.MCP3Healthy = false, f.MCP3GlassRemoved = true; }, "11110", "WWWWWRR", "alarm"},
    {"SD1 in alarm", [](Flags& f) { f.SD1Healthy = false; }, "11101", "WWWWRWR", "alarm"},
    {"HD1 in alarm", [](Flags& f) { f.HD1Healthy = false; }, "11101", "WWWWRWR", "alarm"},
    {"SD2 in alarm", [](Flags& f) { f.SD2Healthy = false; }, "11110", "WWWWWRR", "alarm"},
    {"SD3 in alarm", [](Flags& f) { f.SD3Healthy = false; }, "11110", "WWWWWRR", "alarm"},
    {"HD2 in alarm", [](Flags& f) { f.HD2Healthy = false; }, "11110", "WWWWWRR", "alarm"},
    {"fault and fire both remain: the alarm replaces the bleep",
     [](Flags& f) { f.EOL2Fitted = false, f.MCP1Healthy = false; }, "10101", "WYWYRWR", "bleep,alarm"},
    {"SD2 removed beside SD3 in alarm", [](Flags& f) { f.SD2Healthy = false, f.SD2Removed = true, f.SD3Healthy = false; },
     "10110", "WYWYWRR", "bleep,alarm"},
    {"everything at fault and in fire",
     [](Flags& f) {
         f.EOL1Fitted = f.EOL2Fitted = f.EOL3Fitted = false;
         f.MCP1Healthy = f.MCP3Healthy = false;
     },
     "00000", "YYYYRRR", "bleep,alarm"},
    {"glass flags, lamp test and FaultOn are not read",
     [](Flags& f) { f.MCP1GlassRemoved = f.MCP3GlassRemoved = true, f.LampTestOn = true, f.FaultOn = true; }, "11111",
     "WWWWWWW", ""},
};

QStringList requests(const char* list)
{
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

class ZonePowerResetTest : public QObject {
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
    void justOpenedPanelResetChangesNothingVisible();
    void resetRefused_data();
    void resetRefused();
    void unsilencedAlarm_data();
    void unsilencedAlarm();
    void repairedFaultBleepStopsAtReset();
    void resetLeavesFaultLedAsAHandlerPaintedIt();
    void powerCycleWithEverythingOut();
    void powerButtonWorksWithTheKeyOff();
    void powerOffWithoutItsBeaconPicture();
};

void ZonePowerResetTest::evaluation_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("viaReset");
    for (int i = 0; i < int(std::size(kCases)); ++i) {
        QTest::addRow("power off and on: %s", kCases[i].name) << i << false;
        QTest::addRow("Reset: %s", kCases[i].name) << i << true;
    }
}

// Power on paints all seven LEDs from the flags; Reset all but the three
// fault LEDs, which keep what a handler painted. Before Reset every LED and
// FaultOn show the other value, as device handlers, Mute or a lamp test may
// have left them (a muted fault that remains is raised again).
void ZonePowerResetTest::evaluation()
{
    QFETCH(int, row);
    QFETCH(bool, viaReset);
    const Case& c = kCases[row];
    KeyOnFixture f;
    Panel& p = f.panel;
    c.setup(p.flags);
    const bool faultExpected = c.leds[3] == 'Y';
    const bool alarmExpected = c.leds[6] == 'R';
    if (viaReset) {
        for (int i = 0; i < int(std::size(kIndicatorLeds)); ++i)
            p.at(kIndicatorLeds[i]).fill = otherColour(i, colourOf(c.leds[i]));
        p.flags.FaultOn = !faultExpected;
    } else {
        p.powerButtonClick();
        QCOMPARE(f.sound.requests, QStringList{"stop"});
        f.sound.requests.clear();
    }
    const Flags before = p.flags;

    viaReset ? p.resetClick() : p.powerButtonClick();

    QCOMPARE(p.flags.Zone1NoFault, c.results[0] == '1');
    QCOMPARE(p.flags.Zone2NoFault, c.results[1] == '1');
    QCOMPARE(p.flags.SounderNoFault, c.results[2] == '1');
    QCOMPARE(p.flags.Zone1NoFire, c.results[3] == '1');
    QCOMPARE(p.flags.Zone2NoFire, c.results[4] == '1');
    QCOMPARE(p.flags.FaultOn, faultExpected);
    QCOMPARE(p.flags.AlarmOn, alarmExpected);
    // No other flag changes: no device flag, not the key, not the lamp test.
    Flags expected = before;
    expected.Zone1NoFault = p.flags.Zone1NoFault, expected.Zone2NoFault = p.flags.Zone2NoFault;
    expected.SounderNoFault = p.flags.SounderNoFault;
    expected.Zone1NoFire = p.flags.Zone1NoFire, expected.Zone2NoFire = p.flags.Zone2NoFire;
    expected.FaultOn = faultExpected, expected.AlarmOn = alarmExpected, expected.SystemOn = true;
    QVERIFY(p.flags == expected);

    for (int i = 0; i < int(std::size(kIndicatorLeds)); ++i) {
        const Rgb evaluated = colourOf(c.leds[i]);
        QCOMPARE(p.at(kIndicatorLeds[i]).fill, viaReset && i < kFaultLedCount ? otherColour(i, evaluated) : evaluated);
    }
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
    QCOMPARE(p.at(Ctl::PowerButton).back, colour::Red);
    // A Reset that raises neither sound ends with the stop request.
    QStringList sounds = requests(c.sounds);
    if (viaReset && !faultExpected && !alarmExpected)
        sounds << QStringLiteral("stop");
    QCOMPARE(f.sound.requests, sounds);
    QCOMPARE(p.timers.Timer1, alarmExpected);
    QCOMPARE(p.at(Ctl::Sound1).border, alarmExpected ? colour::Red : colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, alarmExpected ? colour::Red : colour::White);
    QCOMPARE(p.FlashTicks, std::int64_t(0));
    QVERIFY(f.reminders.shown.isEmpty());
}

void ZonePowerResetTest::justOpenedPanelResetChangesNothingVisible()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    const QStringList before = PanelSnapshot(p).looks();
    const Timers timersBefore = p.timers;
    p.click(Ctl::Reset);
    QCOMPARE(PanelSnapshot(p).looks(), before);
    QVERIFY(p.timers == timersBefore);
    QCOMPARE(f.sound.requests, QStringList{"stop"}); // with nothing playing, changes nothing
    QVERIFY(f.reminders.shown.isEmpty());
    QVERIFY(!p.flags.FaultOn);
    QVERIFY(!p.flags.AlarmOn);
}

void ZonePowerResetTest::resetRefused_data()
{
    QTest::addColumn<bool>("powered");
    QTest::addColumn<bool>("keyOn");
    QTest::addColumn<QString>("reminder");
    QTest::newRow("panel off, key OFF: the power reminder only") << false << false << qs(text::PowerOff);
    QTest::newRow("panel off, key ON") << false << true << qs(text::PowerOff);
    QTest::newRow("key OFF") << true << false << qs(text::KeyOff);
}

void ZonePowerResetTest::resetRefused()
{
    QFETCH(bool, powered);
    QFETCH(bool, keyOn);
    QFETCH(QString, reminder);
    PanelFixture f;
    Panel& p = f.panel;
    p.flags.SystemOn = powered;
    p.flags.EnableKeyOn = keyOn;
    p.flags.MCP1Healthy = false; // causes that an evaluation would raise
    p.flags.EOL3Fitted = false;
    const Flags before = p.flags;
    const QStringList looksBefore = PanelSnapshot(p).looks();
    p.click(Ctl::Reset);
    QCOMPARE(f.reminders.shown, QStringList{reminder});
    QVERIFY(p.flags == before);
    QCOMPARE(PanelSnapshot(p).looks(), looksBefore);
    QVERIFY(!p.timers.Timer1);
    QVERIFY(f.sound.requests.isEmpty());
}

void ZonePowerResetTest::unsilencedAlarm_data()
{
    QTest::addColumn<bool>("viaReset");
    QTest::newRow("Reset raises it again") << true;
    QTest::newRow("power off and on clears it") << false;
}

// After Evacuate, with every device healthy: the alarm sounds, AlarmOn is
// true, the flashing runs and has just shown its unlit phase.
void ZonePowerResetTest::unsilencedAlarm()
{
    QFETCH(bool, viaReset);
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.AlarmOn = true;
    p.at(Ctl::LEDEvacuation).fill = colour::Red;
    p.timers.Timer1 = true;
    f.sound.requests = {"alarm"};
    p.timer1Tick();
    p.timer1Tick();
    QCOMPARE(p.at(Ctl::Sound1).border, colour::White);

    if (viaReset) {
        p.resetClick();
        QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm"})); // from its beginning again
        QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
        QCOMPARE(p.at(Ctl::Sound1).border, colour::Red); // at once, before the next tick
        QCOMPARE(p.at(Ctl::Sound3).border, colour::Red);
        QVERIFY(p.timers.Timer1);
        QCOMPARE(p.FlashTicks, std::int64_t(2)); // the flashing goes on, its count untouched
        QVERIFY(p.flags.AlarmOn);
    } else {
        p.powerButtonClick();
        p.powerButtonClick();
        QCOMPARE(f.sound.requests, (QStringList{"alarm", "stop"}));
        QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::White);
        QCOMPARE(p.at(Ctl::Sound1).border, colour::White);
        QVERIFY(!p.timers.Timer1);
        QVERIFY(!p.flags.AlarmOn);
    }
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::White);
    QVERIFY(!p.flags.FaultOn);
}

// A fault repaired while its bleep plays, never muted: Reset clears the fault
// and stops the bleep, leaving the LEDs it does not paint as they were.
void ZonePowerResetTest::repairedFaultBleepStopsAtReset()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.EOL1Fitted = false;
    p.resetClick();
    QCOMPARE(f.sound.requests, QStringList{"bleep"});
    QVERIFY(p.flags.FaultOn);

    p.flags.EOL1Fitted = true; // the spare unit fitted
    p.at(Ctl::LEDfault1).fill = colour::Yellow; // as no handler has repainted it
    p.resetClick();
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "stop"}));
    QCOMPARE(f.sound.playing(), QString());
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::Yellow);
    QVERIFY(!p.flags.FaultOn);
    QVERIFY(!p.flags.AlarmOn);
    QVERIFY(!p.timers.Timer1);
}

// The heat head of zone 1 refitted while its smoke head is still off: the
// refit painted LEDfault1 white. Reset keeps it white although the zone is at
// fault; a power cycle paints it yellow.
void ZonePowerResetTest::resetLeavesFaultLedAsAHandlerPaintedIt()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.SD1Healthy = false;
    p.flags.SD1Removed = true;
    p.at(Ctl::LEDfault1).fill = colour::White;
    p.at(Ctl::LEDcommonfault).fill = colour::Yellow;
    p.flags.FaultOn = false; // muted

    p.resetClick();
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    QVERIFY(p.flags.FaultOn);
    QCOMPARE(f.sound.requests, QStringList{"bleep"});

    p.powerButtonClick();
    p.powerButtonClick();
    QCOMPARE(p.at(Ctl::LEDfault1).fill, colour::Yellow);
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "stop", "bleep"}));
}

// Power off during an alarm and a fault, with tools, keys, a chosen exercise
// and a lamp test out; then power on.
void ZonePowerResetTest::powerCycleWithEverythingOut()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.MCP1Healthy = false;
    p.flags.EOL2Fitted = false;
    p.flags.SD3Healthy = false;
    p.flags.SD3Removed = true;
    p.flags.MCP2GlassRemoved = true;
    p.resetClick();
    for (int i = 0; i < 3; ++i)
        p.timer1Tick(); // the lit phase shows
    QCOMPARE(p.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::Beacon3));

    p.flags.LampTestOn = true;
    p.members.CountDown3 = kTrue16;
    p.members.AlarmTime3 = 4321;
    p.timers.Timer3 = true;
    const Ctl out[] = {Ctl::Spray1, Ctl::Spray2, Ctl::Spray3, Ctl::HDTester1, Ctl::HDTester2,
                       Ctl::SprayLine1, Ctl::SprayLine2, Ctl::SprayLine3, Ctl::SprayLine4, Ctl::SprayLine5,
                       Ctl::SprayLine6, Ctl::GetSpray, Ctl::GetHDTester, Ctl::GetTestKey, Ctl::TestMCP,
                       Ctl::TestSD, Ctl::TestHD};
    const Ctl tray[] = {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL, Ctl::Material, Ctl::Tests};
    for (Ctl c : out)
        p.at(c).visible = true;
    for (Ctl c : {Ctl::TestKey1, Ctl::TestKey2, Ctl::TestKey11, Ctl::TestKey33})
        p.at(c).visible = true;
    p.at(Ctl::Light3).visible = false;
    p.at(Ctl::Light1).back = colour::Red;
    p.at(Ctl::MCP3).drag = DragMode::Draggable;
    p.at(Ctl::MCP1).picture = QString::fromLatin1(asset::BMCP1);
    p.at(Ctl::GetSpray).caption = QStringLiteral("Get the spray");
    p.at(Ctl::Tests).listIndex = 4;
    p.at(Ctl::Tests).text = QStringLiteral("the chosen exercise");
    p.at(Ctl::TestSD).listIndex = 2;
    p.at(Ctl::Ins1).caption = QStringLiteral("the exercise's instruction");
    f.sound.requests.clear();
    f.pictures.loads.clear();
    const Flags before = p.flags;
    const PanelSnapshot powered(p);

    p.click(Ctl::PowerButton);

    QCOMPARE(f.sound.requests, QStringList{"stop"});
    Flags expected = before;
    expected.SystemOn = false, expected.AlarmOn = false; // FaultOn, the key and the lamp test stay
    QVERIFY(p.flags == expected);
    QCOMPARE(p.at(Ctl::PowerButton).back, colour::Green);
    for (Ctl led : kLeds)
        QCOMPARE(p.at(led).fill, colour::White);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::White);
    QCOMPARE(f.pictures.loads, (QStringList{asset::Beacon1, asset::Beacon1}));
    QCOMPARE(p.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::Beacon1));
    QCOMPARE(p.at(Ctl::Beacon2).picture, QString::fromLatin1(asset::Beacon1));
    QVERIFY(p.at(Ctl::Ins1).visible);
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::PoweredOffInstruction));
    for (Ctl c : out)
        QVERIFY2(!p.at(c).visible, controlName(c).data());
    for (Ctl c : tray)
        QVERIFY2(!p.at(c).visible, controlName(c).data());
    QCOMPARE(p.at(Ctl::GetSpray).caption, QStringLiteral("Get the spray"));
    QCOMPARE(p.at(Ctl::Tests).listIndex, 4);
    QCOMPARE(p.at(Ctl::TestSD).listIndex, 2);
    QVERIFY(!p.timers.Timer1);
    QVERIFY(p.timers.Timer2);
    QVERIFY(!p.timers.Timer3); // the lamp test never ends by itself now
    QCOMPARE(p.members.CountDown3, kTrue16);
    QCOMPARE(p.members.AlarmTime3, 4321);
    QCOMPARE(p.FlashTicks, std::int64_t(3));
    QVERIFY(f.reminders.shown.isEmpty());
    // Everything else stays: test keys, detector LEDs, drag modes, device pictures.
    std::vector<Ctl> changed{std::begin(kLeds), std::end(kLeds)};
    changed.insert(changed.end(), std::begin(out), std::end(out));
    changed.insert(changed.end(), std::begin(tray), std::end(tray));
    changed.insert(changed.end(), {Ctl::PowerButton, Ctl::Sound1, Ctl::Sound3, Ctl::Beacon1, Ctl::Beacon2, Ctl::Ins1});
    QCOMPARE(PanelSnapshot(p).looks(changed), powered.looks(changed));
    const PanelSnapshot off(p);

    f.sound.requests.clear();
    f.pictures.loads.clear();
    p.click(Ctl::PowerButton);

    // The fault bleep, then the alarm in its place: MCP1 is still broken.
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "alarm"}));
    QVERIFY(p.flags.SystemOn);
    QVERIFY(p.flags.AlarmOn);
    QVERIFY(p.flags.FaultOn);
    QCOMPARE(p.at(Ctl::PowerButton).back, colour::Red);
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
    QCOMPARE(ledLetters(p), QStringLiteral("WYWYRWR"));
    QVERIFY(p.timers.Timer1);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::Red);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::Red);
    QVERIFY(f.pictures.loads.isEmpty()); // the beacons wait for the next tick
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::ChoicePrompt));
    for (Ctl c : tray)
        QVERIFY2(p.at(c).visible, controlName(c).data());
    QVERIFY(!p.timers.Timer3);
    QVERIFY(p.flags.LampTestOn);
    QCOMPARE(p.members.CountDown3, kTrue16);
    // No selector, Get button, tool or jet comes back; the chosen exercise,
    // the keys and every picture stay as power off left them.
    changed.assign(std::begin(kLeds), std::end(kLeds));
    changed.insert(changed.end(), std::begin(tray), std::end(tray));
    changed.insert(changed.end(), {Ctl::PowerButton, Ctl::Sound1, Ctl::Sound3, Ctl::Ins1});
    QCOMPARE(PanelSnapshot(p).looks(changed), off.looks(changed));
    QCOMPARE(p.at(Ctl::Tests).listIndex, 4);
    QCOMPARE(p.at(Ctl::Tests).text, QStringLiteral("the chosen exercise"));
}

void ZonePowerResetTest::powerButtonWorksWithTheKeyOff()
{
    PanelFixture f;
    Panel& p = f.panel;
    QVERIFY(!p.flags.EnableKeyOn);
    p.flags.EOL3Fitted = false;
    p.flags.HD2Healthy = false;
    p.click(Ctl::PowerButton);
    QVERIFY(!p.flags.SystemOn);
    p.click(Ctl::PowerButton);
    QVERIFY(f.reminders.shown.isEmpty());
    QVERIFY(p.flags.SystemOn);
    QVERIFY(!p.flags.EnableKeyOn);
    QCOMPARE(ledLetters(p), QStringLiteral("WWYYWRR"));
    QCOMPARE(f.sound.requests, (QStringList{"stop", "bleep", "alarm"}));
}

// Power off goes on with its other steps when Beacon1.jpg cannot be read; the
// beacons keep what they show.
void ZonePowerResetTest::powerOffWithoutItsBeaconPicture()
{
    PanelFixture f;
    Panel& p = f.panel;
    p.timers.Timer1 = true;
    p.timer1Tick();
    f.pictures.missing.insert(QString::fromLatin1(asset::Beacon1));
    p.powerButtonClick();
    QCOMPARE(f.pictures.loads.mid(2), (QStringList{asset::Beacon1, asset::Beacon1}));
    QCOMPARE(p.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::Beacon3));
    QCOMPARE(p.at(Ctl::Beacon2).picture, QString::fromLatin1(asset::Beacon3));
    QCOMPARE(p.at(Ctl::Ins1).caption, qs(text::PoweredOffInstruction));
    QVERIFY(!p.at(Ctl::SpareSD).visible);
    QVERIFY(!p.flags.SystemOn);
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::White);
    QVERIFY(!p.at(Ctl::Tests).visible);
    QVERIFY(!p.timers.Timer3);
}

QTEST_GUILESS_MAIN(ZonePowerResetTest)
#include "zone_power_reset_test.moc"
