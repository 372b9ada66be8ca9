// The lamp test: the LampTest toggle, the lamp-test timer and the end-of-test
// repaint, driven without a window.

#include "doubles.h"
#include "panel_snapshot.h"

#include <QSignalSpy>
#include <QTest>

using namespace kvr;
using kvr::test::ledLetters;

namespace {

// Clock times count whole seconds from midnight: noon is 43200, and the last second of a day is
// kDay - 1 = 86399, after which the clock wraps to 0.
constexpr int kNoon = 12 * 3600;
constexpr int kDay = 24 * 3600;

// The seven indicators lit by a lamp test, and all clear (see ledLetters).
const QString kAllLit = QStringLiteral("YYYYRRR");
// Both strings have one letter for each lamp in a fixed order, the one given at RepaintRow::leds,
// so tests may index into them. The power LED is not among the seven and is checked separately.
const QString kAllClear = QStringLiteral("WWWWWWW");

// A powered panel with the key ON and the clock at `start`.
struct LampFixture : test::KeyOnFixture {
    // Bound to the panel of the base fixture, which is constructed before this member and
    // destroyed after it.
    QSignalSpy timeOuts{&panel, &Panel::TimeOut};
    explicit LampFixture(int start = kNoon) { clock.now = start; }
    void press() { panel.click(Ctl::LampTest); }
    // Calls the panel directly, whether or not Timer3 is enabled. No event loop drives it, so a
    // test has to check the Timer3 flag itself.
    void tick() { panel.tick(TimerId::Timer3); }
    // Moves only the clock; the panel notices nothing until the next press or tick. 86399 is
    // followed by 0.
    void nextSecond() { clock.now = (clock.now + 1) % kDay; }
    // Runs steps: P press, t tick of the lamp-test timer, + one second on.
    void run(const QString& steps)
    {
        // Steps run strictly in order, and any other character is skipped. "P+tP+P" presses at
        // noon, ticks one second later, presses OFF in that same second and presses ON at kNoon +
        // 2.
        for (QChar step : steps) {
            if (step == u'P')
                press();
            else if (step == u't')
                tick();
            else if (step == u'+')
                nextSecond();
        }
    }
};

} // namespace

// Each slot builds its own fixture, so no panel state carries over between tests or rows. A slot
// ending in _data supplies the rows for the slot of the same name.
class LampTestTest : public QObject {
    Q_OBJECT

private slots:
    void stateTable_data();
    void stateTable();
    void onPressTouchesOnlyTheTestsState();
    void tickWhileNotCountingChangesNothing();
    void dueTimeAcrossMidnight_data();
    void dueTimeAcrossMidnight();
    void timeOutComesBeforeTheRepaint();
    void endOfTestRepaint_data();
    void endOfTestRepaint();
    void powerOffDuringTest();
};

// Walks the toggle and the countdown through their combinations. They are separate state: a press
// flips LampTestOn, while only a tick past the due second ends the countdown, so each can be on
// without the other.
void LampTestTest::stateTable_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("lampTestOn");
    QTest::addColumn<bool>("countDown3");
    QTest::addColumn<bool>("timer3");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<int>("timeOuts");
    QTest::addColumn<QStringList>("bleeps");
    // The clock second of the latest ON press, as kept in AlarmTime3. An OFF press and the end of
    // a test both leave it alone; it is 0 before the first press.
    QTest::addColumn<int>("due");
    // The bleep log: an ON press adds "play" and an OFF press adds "release". The end of a test
    // adds nothing.
    const QStringList on{"play"}, onOff{"play", "release"}, onOffOn{"play", "release", "play"};
    // idle: F F off; lit: T T on; lit-released: F T on; ended: T F off.
    QTest::newRow("idle") << kNoon << "" << false << false << false << kAllClear << 0 << QStringList() << 0;
    QTest::newRow("lit") << kNoon << "P" << true << true << true << kAllLit << 0 << on << kNoon;
    QTest::newRow("lit, tick in the same second") << kNoon << "Pt" << true << true << true << kAllLit << 0 << on
                                                  << kNoon;
    // The tick comes at kNoon + 1, past the due second kNoon. The toggle stays on after the lamps
    // go out, so the next press will be an OFF press.
    QTest::newRow("ended at the first tick past the due second")
        << kNoon << "P+t" << true << false << false << kAllClear << 1 << on << kNoon;
    QTest::newRow("lit-released: OFF paints nothing")
        << kNoon << "PP" << false << true << true << kAllLit << 0 << onOff << kNoon;
    QTest::newRow("lit-released ends at its due time: idle")
        << kNoon << "PP+t" << false << false << false << kAllClear << 1 << onOff << kNoon;
    QTest::newRow("ended, OFF: idle") << kNoon << "P+tP" << false << false << false << kAllClear << 1 << onOff
                                      << kNoon;
    QTest::newRow("ended, OFF, ON: a new test")
        << kNoon << "P+tP+P" << true << true << true << kAllLit << 1 << onOffOn << kNoon + 2;
    // Presses fall at kNoon, kNoon + 1 and kNoon + 2. The last one moves the due time to kNoon +
    // 2, so a tick in that second ends nothing although the first due time is two seconds gone.
    QTest::newRow("ON, OFF, ON: the old due time no longer ends it")
        << kNoon << "P+P+Pt" << true << true << true << kAllLit << 0 << onOffOn << kNoon + 2;
    QTest::newRow("ON, OFF, ON: ends past the new due time")
        << kNoon << "P+P+Pt+t" << true << false << false << kAllClear << 1 << onOffOn << kNoon + 2;
    QTest::newRow("two tests, one TimeOut each")
        << kNoon << "P+tPP+t" << true << false << false << kAllClear << 2 << onOffOn << kNoon + 1;
    QTest::newRow("begun at 23:59:59, same second")
        << kDay - 1 << "Pt" << true << true << true << kAllLit << 0 << on << kDay - 1;
    // The clock reads 0 and the due time is 86399. A plain "now > due" would keep the lamps lit,
    // so the panel's comparison has to allow for the wrap.
    QTest::newRow("begun at 23:59:59, ends at midnight")
        << kDay - 1 << "Pt+t" << true << false << false << kAllClear << 1 << on << kDay - 1;
}

void LampTestTest::stateTable()
{
    QFETCH(int, start);
    QFETCH(QString, steps);
    QFETCH(bool, lampTestOn);
    QFETCH(bool, countDown3);
    QFETCH(bool, timer3);
    QFETCH(QString, lit);
    QFETCH(int, timeOuts);
    QFETCH(QStringList, bleeps);
    QFETCH(int, due);
    LampFixture f(start);
    f.run(steps);
    const Panel& p = f.panel;
    QCOMPARE(p.flags.LampTestOn, lampTestOn);
    QCOMPARE(p.members.CountDown3, countDown3 ? kTrue16 : kFalse16);
    QCOMPARE(p.timers.Timer3, timer3);
    QCOMPARE(ledLetters(p), lit);
    QCOMPARE(f.timeOuts.count(), timeOuts);
    QCOMPARE(f.bleep.requests, bleeps);
    QCOMPARE(p.members.AlarmTime3, due);
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.reminders.shown.isEmpty());
}

void LampTestTest::onPressTouchesOnlyTheTestsState()
{
    // With an alarm flashing and sounding, the test lights and ends around it.
    LampFixture f;
    Panel& p = f.panel;
    p.flags.AlarmOn = true;
    p.timers.Timer1 = true;
    p.at(Ctl::LEDEvacuation).fill = colour::Red;
    p.at(Ctl::LEDfire1).fill = colour::Red;
    p.flags.MCP1Healthy = false;
    f.sound.requests = {"alarm"};
    // Copied after the alarm is set up and before the press, so comparing the whole Flags catches
    // a change to any flag but LampTestOn.
    Flags expected = p.flags;
    expected.LampTestOn = true;

    f.press();
    QVERIFY(p.flags == expected);
    QCOMPARE(p.members.CountDown3, kTrue16);
    QCOMPARE(p.members.AlarmTime3, kNoon);
    QCOMPARE(ledLetters(p), kAllLit);
    QVERIFY(p.timers.Timer1);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});

    f.nextSecond();
    f.tick();
    QCOMPARE(ledLetters(p), QStringLiteral("WWWWRWR")); // the broken call point's zone
    QVERIFY(p.timers.Timer1);
    QVERIFY(p.flags.AlarmOn);
    QCOMPARE(f.sound.requests, QStringList{"alarm"});
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
}

// With CountDown3 unset, a tick must do nothing even though Timer3 runs and the due time is ten
// seconds past. The red and yellow lamps disagree with the healthy flags, so a stray repaint would
// show by turning them white.
void LampTestTest::tickWhileNotCountingChangesNothing()
{
    LampFixture f;
    Panel& p = f.panel;
    p.timers.Timer3 = true;
    p.at(Ctl::LEDfire1).fill = colour::Red;
    p.at(Ctl::LEDfault2).fill = colour::Yellow;
    p.members.AlarmTime3 = kNoon - 10;
    const Flags flags = p.flags;
    const QString before = ledLetters(p);
    f.tick();
    QCOMPARE(f.timeOuts.count(), 0);
    QVERIFY(p.timers.Timer3);
    QCOMPARE(ledLetters(p), before);
    QVERIFY(p.flags == flags);
}

void LampTestTest::dueTimeAcrossMidnight_data()
{
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("now");
    QTest::addColumn<bool>("ends");
    QTest::newRow("clock one second behind the due time") << kNoon << kNoon - 1 << false;
    QTest::newRow("an hour past the due time") << kNoon << kNoon + 3600 << true;
    QTest::newRow("begun at 23:59:59, a few seconds after midnight") << kDay - 1 << 3 << true;
    QTest::newRow("begun at midnight, clock back to 23:59:59") << 0 << kDay - 1 << false;
}

// Sets the countdown by hand instead of pressing, so that due time and clock can be any pair. By
// the shorter way round midnight, 3 is four seconds after 86399 and ends the test, while 86399 is
// one second before 0 and does not.
void LampTestTest::dueTimeAcrossMidnight()
{
    QFETCH(int, due);
    QFETCH(int, now);
    QFETCH(bool, ends);
    LampFixture f(now);
    Panel& p = f.panel;
    p.members.CountDown3 = kTrue16;
    p.members.AlarmTime3 = due;
    p.timers.Timer3 = true;
    f.tick();
    QCOMPARE(f.timeOuts.count(), ends ? 1 : 0);
    QCOMPARE(p.timers.Timer3, !ends);
    QCOMPARE(p.members.CountDown3, ends ? kFalse16 : kTrue16);
}

void LampTestTest::timeOutComesBeforeTheRepaint()
{
    LampFixture f;
    Panel& p = f.panel;
    QStringList seen;
    // The slot runs inside the tick, at the moment of the signal, and records what a listener
    // would see then: timer still enabled (1), countdown still set (-1, the value of kTrue16) and
    // all lamps lit.
    connect(&p, &Panel::TimeOut, &p, [&] {
        seen << QStringLiteral("%1 %2 %3").arg(p.timers.Timer3).arg(p.members.CountDown3).arg(ledLetters(p));
    });
    f.run(QStringLiteral("P+t"));
    QCOMPARE(seen, QStringList{QStringLiteral("1 -1 ") + kAllLit});
}

namespace {
using Setup = void (*)(Flags&);
// One state of the devices and the lamps it must give. Setup is a plain function pointer, so the
// lambdas in the table cannot capture anything.
struct RepaintRow {
    const char* name;
    Setup setup;
    const char* leds; // fault1 fault2 sounder common fire1 fire2 evacuation
};
// Rules the rows share: a removed head counts as a fault and never as a fire, even with its
// Healthy flag false; the common fault lamp is lit whenever a zone or sounder fault is; the
// evacuation lamp is lit by AlarmOn or by a fire in either zone.
const RepaintRow kRepaintRows[] = {
    {"every device healthy", [](Flags&) {}, "WWWWWWW"},
    {"heat detector in alarm", [](Flags& f) { f.HD1Healthy = false; f.AlarmOn = true; }, "WWWWRWR"},
    {"heat detector in alarm, silenced: its fire still shows",
     [](Flags& f) { f.HD2Healthy = false; }, "WWWWWRR"},
    {"both heat heads removed",
     [](Flags& f) {
         f.HD1Removed = f.HD2Removed = true;
         f.HD1Healthy = f.HD2Healthy = false;
         f.FaultOn = true;
     },
     "YYWYWWW"},
    {"manual evacuation: the alarm keeps the evacuation LED lit", [](Flags& f) { f.AlarmOn = true; }, "WWWWWWR"},
    {"smoke detector in alarm", [](Flags& f) { f.SD2Healthy = false; f.AlarmOn = true; }, "WWWWWRR"},
    {"call point broken", [](Flags& f) { f.MCP1Healthy = false; f.AlarmOn = true; }, "WWWWRWR"},
    {"smoke head removed during its alarm: a fault, not a fire",
     [](Flags& f) { f.SD1Removed = true; f.SD1Healthy = false; f.AlarmOn = f.FaultOn = true; }, "YWWYWWR"},
    {"sounder end-of-line unit missing", [](Flags& f) { f.EOL3Fitted = false; f.FaultOn = true; }, "WWYYWWW"},
    {"a muted fault still shows, and stays muted", [](Flags& f) { f.EOL2Fitted = false; }, "WYWYWWW"},
    {"smoke head removed and end-of-line unit missing",
     [](Flags& f) { f.SD3Removed = true; f.SD3Healthy = false; f.EOL1Fitted = false; f.FaultOn = true; },
     "YYWYWWW"},
    {"fire in zone 2, fault in zone 1",
     [](Flags& f) { f.MCP3Healthy = false; f.EOL1Fitted = false; f.AlarmOn = f.FaultOn = true; }, "YWWYWRR"},
    {"heat fire in zone 1, heat head off in zone 2, silenced",
     [](Flags& f) {
         // Detector 1 is unhealthy but fitted, so zone 1 shows fire and the evacuation lamp lights
         // without AlarmOn. Detector 2 is removed, so zone 2 and the common lamp show a fault:
         // "WYWYRWR".
         f.HD1Healthy = false;
         f.HD2Removed = true;
         f.HD2Healthy = false;
         f.FaultOn = true;
     },
     "WYWYRWR"},
};
} // namespace

void LampTestTest::endOfTestRepaint_data()
{
    QTest::addColumn<int>("row");
    // Only the index goes into the data table; the test looks the row up again, so no column has
    // to hold a function pointer.
    for (int i = 0; i < int(std::size(kRepaintRows)); ++i)
        QTest::newRow(kRepaintRows[i].name) << i;
}

void LampTestTest::endOfTestRepaint()
{
    QFETCH(int, row);
    const RepaintRow& r = kRepaintRows[row];
    const QString expectedLeds = QString::fromLatin1(r.leds);
    LampFixture f;
    Panel& p = f.panel;
    r.setup(p.flags);
    // Imitates by hand what an alarm or fault had already started, since setup changes flags only.
    // With both flags set the alarm comes first and no bleep is logged.
    if (p.flags.AlarmOn) {
        f.sound.requests << QStringLiteral("alarm");
        p.timers.Timer1 = true;
        p.at(Ctl::Sound1).border = p.at(Ctl::Sound3).border = colour::Red;
    } else if (p.flags.FaultOn) {
        f.sound.requests << QStringLiteral("bleep");
    }
    // These snapshots must come after the setup above and before the run below, or they would not
    // show what the lamp test itself changed.
    const QStringList requests = f.sound.requests;
    const Timers timers = p.timers;
    const Rgb ring1 = p.at(Ctl::Sound1).border, ring3 = p.at(Ctl::Sound3).border;
    Flags expected = p.flags;

    f.run(QStringLiteral("P+t"));

    QCOMPARE(ledLetters(p), expectedLeds);
    // Only the five results change, each matching its LED.
    expected.LampTestOn = true;
    // Letters 3 (common fault) and 6 (evacuation) are skipped, having no result flag among these
    // five. "YWWYWRR" gives Zone1NoFault and Zone2NoFire false and the other three true.
    expected.Zone1NoFault = expectedLeds[0] == u'W';
    expected.Zone2NoFault = expectedLeds[1] == u'W';
    expected.SounderNoFault = expectedLeds[2] == u'W';
    expected.Zone1NoFire = expectedLeds[4] == u'W';
    expected.Zone2NoFire = expectedLeds[5] == u'W';
    QVERIFY(p.flags == expected);
    // No sound, timer or ring changes; only the lamp-test timer has stopped.
    QCOMPARE(f.sound.requests, requests);
    Timers expectedTimers = timers;
    expectedTimers.Timer3 = false;
    QVERIFY(p.timers == expectedTimers);
    QCOMPARE(p.at(Ctl::Sound1).border, ring1);
    QCOMPARE(p.at(Ctl::Sound3).border, ring3);
    QCOMPARE(p.at(Ctl::LEDpower).fill, colour::Green);
}

// Power off stops the timer and clears the lamps but keeps LampTestOn and CountDown3. Power on
// does not resume the test, so the next press counts as OFF and a second one is needed to start
// again.
void LampTestTest::powerOffDuringTest()
{
    LampFixture f;
    Panel& p = f.panel;
    f.press();
    p.click(Ctl::PowerButton);
    QVERIFY(!p.timers.Timer3);
    QVERIFY(p.flags.LampTestOn);
    QCOMPARE(p.members.CountDown3, kTrue16);
    QCOMPARE(ledLetters(p), kAllClear);

    p.click(Ctl::PowerButton);
    QVERIFY(!p.timers.Timer3);
    QCOMPARE(ledLetters(p), kAllClear);

    // Moves the clock on so that the new test's due time, kNoon + 1, can be told from the
    // interrupted one's, kNoon.
    f.nextSecond();
    f.press(); // the toggle survived the power cycle: an OFF press
    QVERIFY(!p.flags.LampTestOn);
    QCOMPARE(f.bleep.requests, (QStringList{"play", "release"}));
    QCOMPARE(ledLetters(p), kAllClear);
    QVERIFY(!p.timers.Timer3);

    f.press(); // a new test
    QCOMPARE(ledLetters(p), kAllLit);
    QVERIFY(p.timers.Timer3);
    QCOMPARE(p.members.AlarmTime3, kNoon + 1);
    QCOMPARE(f.timeOuts.count(), 0);
}

// Runs under a QCoreApplication without any GUI, which is enough because the tests use the panel
// with no window.
QTEST_GUILESS_MAIN(LampTestTest)
#include "lamp_test_test.moc"
