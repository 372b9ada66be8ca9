// The key switch, Silence, Mute and Evacuate, driven without a window.

#include "assets/manifest.h"
#include "doubles.h"
#include "panel_snapshot.h"

#include <QTest>

using namespace kvr;
using kvr::test::KeyOnFixture;
using kvr::test::PanelFixture;
using kvr::test::PanelSnapshot;

// Drives a Panel through click() and tick(), then compares its flags, timers and control looks,
// and the sound, reminder and picture requests recorded by the fixture, with what is expected.
// Each test builds its own fixture, so no state passes from one row or test to the next. Most
// tests begin with the key on, while the precondition test sets power and key itself. The list of
// sound requests is both input and result: a test may seed it to put a sound in play, and then
// reads what the click appended. The metatype declaration lets a Ctl travel in a test table's
// column.
Q_DECLARE_METATYPE(kvr::Ctl)

namespace {

// silence() shows all six jets before the click and expects all six hidden after it, so a handler
// that misses one is caught by name.
constexpr Ctl kSprayLines[] = {Ctl::SprayLine1, Ctl::SprayLine2, Ctl::SprayLine3,
                               Ctl::SprayLine4, Ctl::SprayLine5, Ctl::SprayLine6};

} // namespace

class OperatorControlsTest : public QObject {
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void keySwitchToggles();
    void keyTurnsEvenWhenItsPictureIsMissing();
    void silence_data();
    void silence();
    void mute_data();
    void mute();
    void silenceEndsFaultBleepInTheAlarmsPlaceThenMuteClearsTheFault();
    void resetOfARepairedFaultStopsTheBleep();
    void evacuateRestartsTheAlarmAndLeavesTheRingsToTheTick();
    void resetAfterEvacuateAndAfterSilence();
    void silenceAfterALampTestDuringAnAlarm_data();
    void silenceAfterALampTestDuringAnAlarm();
};

void OperatorControlsTest::checks_data()
{
    QTest::addColumn<Ctl>("control");
    QTest::addColumn<bool>("powered");
    QTest::addColumn<bool>("keyOn");
    QTest::addColumn<QString>("reminder"); // empty: the handler goes on
    // Silence and Mute give the power reminder in the comma wording, the other three controls in
    // the plain one.
    const QString off = qs(text::PowerOff), offComma = qs(text::PowerOffComma), key = qs(text::KeyOff);
    struct Row {
        Ctl control;
        QString powerText;
        // False for EnableControl alone: it turns the key itself, so a key that is off must not
        // hold it back.
        bool keyChecked;
    };
    // Each entry becomes four table rows, one for each state of power and key. Silence, for
    // example, expects the comma text twice with power off, then the key text with power on and
    // key off, then no reminder.
    const Row rows[] = {
        {Ctl::EnableControl, off, false}, {Ctl::Silence, offComma, true}, {Ctl::Mute, offComma, true},
        {Ctl::Evacuate, off, true},       {Ctl::LampTest, off, true},
    };
    for (const Row& r : rows) {
        // The name goes to a %s below, so it has to end in a null character.
        const char* name = controlName(r.control).data();
        // With power off the same text is expected at both key positions, which fixes the order of
        // the checks: power comes before the key.
        QTest::addRow("%s: off, key off", name) << r.control << false << false << r.powerText;
        QTest::addRow("%s: off, key on", name) << r.control << false << true << r.powerText;
        // An empty QString tells checks() that the handler runs. For EnableControl that is the
        // case here even with the key off.
        QTest::addRow("%s: on, key off", name) << r.control << true << false << (r.keyChecked ? key : QString());
        QTest::addRow("%s: on, key on", name) << r.control << true << true << QString();
    }
}

void OperatorControlsTest::checks()
{
    QFETCH(Ctl, control);
    QFETCH(bool, powered);
    QFETCH(bool, keyOn);
    QFETCH(QString, reminder);
    PanelFixture f;
    Panel& p = f.panel;
    // A state in which each of these handlers changes something when it runs:
    // a fault to mute, a flashing alarm to stop, spray jets to hide.
    p.flags.FaultOn = true;
    p.at(Ctl::LEDcommonfault).fill = colour::Yellow;
    p.timers.Timer1 = true;
    p.at(Ctl::SprayLine1).visible = true;
    p.flags.SystemOn = powered;
    p.flags.EnableKeyOn = keyOn;
    // Taken after the setup, so that any difference found later comes from the click alone.
    const PanelSnapshot before(p);

    p.click(control);

    if (reminder.isEmpty()) {
        QVERIFY(f.reminders.shown.isEmpty());
        // One difference in flags, timers or looks is enough to show that the handler went on:
        // Mute clears FaultOn, for instance, and Silence stops Timer1. What each handler does
        // exactly is left to the tests below.
        QVERIFY(!(p.flags == before.flags && p.timers == before.timers && PanelSnapshot(p).looks() == before.looks()));
        return;
    }
    QCOMPARE(f.reminders.shown, QStringList{reminder});
    // A refused click may change nothing, so the whole panel is compared here: flags, timers,
    // members, counters and the look of the controls.
    QCOMPARE(PanelSnapshot(p).lines(), before.lines());
    // The line above proves only that the value did not change; this one fixes the value itself.
    QCOMPARE(p.members.CountDown3, kFalse16);
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.bleep.requests.isEmpty());
    QVERIFY(f.pictures.loads.isEmpty());
}

void OperatorControlsTest::keySwitchToggles()
{
    PanelFixture f;
    Panel& p = f.panel;
    // The tests change one field of this copy and compare the whole struct, so a flag changed by
    // mistake fails as surely as the wanted flag left alone.
    Flags expected = p.flags;
    const Timers timers = p.timers;

    p.click(Ctl::EnableControl);
    expected.EnableKeyOn = true;
    QVERIFY(p.flags == expected);
    QCOMPARE(p.at(Ctl::EnableControl).picture, QString::fromLatin1(asset::EnableControlON));

    p.click(Ctl::EnableControl);
    expected.EnableKeyOn = false;
    QVERIFY(p.flags == expected);
    QCOMPARE(p.at(Ctl::EnableControl).picture, QString::fromLatin1(asset::EnableControlOFF));

    // One load for each click, in click order; a picture loaded twice or in advance would lengthen
    // the list.
    QCOMPARE(f.pictures.loads, (QStringList{asset::EnableControlON, asset::EnableControlOFF}));
    QVERIFY(p.timers == timers);
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.reminders.shown.isEmpty());
}

void OperatorControlsTest::keyTurnsEvenWhenItsPictureIsMissing()
{
    PanelFixture f;
    // Makes the load of the key-on picture fail, while other pictures still load.
    f.pictures.missing.insert(QString::fromLatin1(asset::EnableControlON));
    const QString stored = f.panel.at(Ctl::EnableControl).picture;
    f.panel.click(Ctl::EnableControl);
    QVERIFY(f.panel.flags.EnableKeyOn);
    // A failed load keeps the old picture, so the flag and the picture now disagree. The flag is
    // what the handlers go by, as the Evacuate click shows.
    QCOMPARE(f.panel.at(Ctl::EnableControl).picture, stored);
    f.panel.click(Ctl::Evacuate); // the key check passes
    QVERIFY(f.reminders.shown.isEmpty());
    QCOMPARE(f.sound.playing(), QStringLiteral("alarm"));
}

void OperatorControlsTest::silence_data()
{
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<bool>("evacuationRed");
    QTest::addColumn<QString>("playing");
    // Whether the click asks for a stop. That is expected only in the row with AlarmOn true: a red
    // evacuation LED alone is not enough, and a bleep without an alarm plays on.
    QTest::addColumn<bool>("stops");
    QTest::newRow("alarm sounding") << true << true << "alarm" << true;
    QTest::newRow("no alarm raised") << false << false << "" << false;
    QTest::newRow("already silenced, LED still red") << false << true << "" << false;
    QTest::newRow("fault bleep without an alarm") << false << true << "bleep" << false;
}

void OperatorControlsTest::silence()
{
    QFETCH(bool, alarmOn);
    QFETCH(bool, evacuationRed);
    QFETCH(QString, playing);
    QFETCH(bool, stops);
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.AlarmOn = alarmOn;
    // A fault stands in every row, so that the checks below can show that Silence leaves both the
    // flag and its yellow LED alone.
    p.flags.FaultOn = true;
    const Rgb evacuation = evacuationRed ? colour::Red : colour::White;
    p.at(Ctl::LEDEvacuation).fill = evacuation;
    p.at(Ctl::LEDcommonfault).fill = colour::Yellow;
    if (!playing.isEmpty())
        f.sound.requests << playing;
    // The expected list is built from this copy: {"alarm"} must become {"alarm", "stop"}, while
    // {"bleep"} must stay {"bleep"}.
    const QStringList requests = f.sound.requests;
    p.timers.Timer1 = true;
    // Any value but zero would do: a handler that restarted the flash count would be caught at the
    // end.
    p.FlashTicks = 7;
    p.at(Ctl::Sound1).border = p.at(Ctl::Sound3).border = colour::Red;
    for (Ctl jet : kSprayLines)
        p.at(jet).visible = true;
    // Both beacons get a picture other than the one Silence sets, so the change can be seen.
    p.loadPicture(Ctl::Beacon1, asset::Beacon3);
    p.loadPicture(Ctl::Beacon2, asset::Beacon3);
    // Drops the two loads of the setup; the list compared below then holds only those made by the
    // click.
    f.pictures.loads.clear();

    p.click(Ctl::Silence);

    QCOMPARE(f.sound.requests, stops ? requests + QStringList{"stop"} : requests);
    QCOMPARE(p.flags.AlarmOn, alarmOn && !stops);
    QVERIFY(p.flags.FaultOn);
    // Silence stops the sound but keeps the LED's colour, red or white; it takes Reset to whiten
    // it.
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, evacuation);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    // The flashing stops in every case.
    QCOMPARE(p.at(Ctl::Sound1).border, colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::White);
    for (Ctl jet : kSprayLines)
        QVERIFY2(!p.at(jet).visible, controlName(jet).data());
    QVERIFY(!p.timers.Timer1);
    // Each beacon loads the picture for itself, so the same name appears twice.
    QCOMPARE(f.pictures.loads, (QStringList{asset::Beacon1, asset::Beacon1}));
    QCOMPARE(p.at(Ctl::Beacon1).picture, QString::fromLatin1(asset::Beacon1));
    QCOMPARE(p.at(Ctl::Beacon2).picture, QString::fromLatin1(asset::Beacon1));
    QCOMPARE(p.FlashTicks, 7);
}

void OperatorControlsTest::mute_data()
{
    QTest::addColumn<bool>("commonYellow");
    QTest::addColumn<bool>("faultOn");
    QTest::addColumn<bool>("alarmOn");
    QTest::addColumn<QString>("playing");
    // Mute acts only when the common-fault LED is yellow, FaultOn is true and AlarmOn is false.
    // The first row meets all three conditions, and each later row breaks exactly one of them.
    QTest::addColumn<bool>("stops");
    QTest::newRow("fault, no alarm") << true << true << false << "bleep" << true;
    QTest::newRow("fault and alarm: the alarm sound plays on") << true << true << true << "alarm" << false;
    QTest::newRow("LED yellow only from a lamp test") << true << false << false << "" << false;
    QTest::newRow("fault, LED whitened by a lamp test") << false << true << false << "bleep" << false;
}

void OperatorControlsTest::mute()
{
    QFETCH(bool, commonYellow);
    QFETCH(bool, faultOn);
    QFETCH(bool, alarmOn);
    QFETCH(QString, playing);
    QFETCH(bool, stops);
    KeyOnFixture f;
    Panel& p = f.panel;
    const Rgb common = commonYellow ? colour::Yellow : colour::White;
    p.at(Ctl::LEDcommonfault).fill = common;
    p.flags.FaultOn = faultOn;
    p.flags.AlarmOn = alarmOn;
    if (!playing.isEmpty())
        f.sound.requests << playing;
    const QStringList requests = f.sound.requests;
    Flags expected = p.flags;
    // In the first row true && !true gives false, so the fault is cleared. In the other rows stops
    // is false and FaultOn keeps the value it was given.
    expected.FaultOn = faultOn && !stops;
    // Only the looks are kept here, since the flags may change and are compared on their own.
    const QStringList before = PanelSnapshot(p).looks();

    p.click(Ctl::Mute);

    QCOMPARE(f.sound.requests, stops ? requests + QStringList{"stop"} : requests);
    QVERIFY(p.flags == expected);
    QCOMPARE(PanelSnapshot(p).looks(), before); // the common-fault LED keeps its colour
}

void OperatorControlsTest::silenceEndsFaultBleepInTheAlarmsPlaceThenMuteClearsTheFault()
{
    // An alarm, then an end-of-line unit removed: the fault bleep has replaced
    // the alarm sound while AlarmOn stays true.
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.AlarmOn = true;
    p.flags.FaultOn = true;
    p.flags.EOL1Fitted = false;
    p.at(Ctl::LEDEvacuation).fill = colour::Red;
    p.at(Ctl::LEDcommonfault).fill = colour::Yellow;
    // Seeds the history in order; the last request is the sound now playing.
    f.sound.requests = {"alarm", "bleep"};

    p.click(Ctl::Mute); // the alarm is not silenced yet
    QVERIFY(p.flags.FaultOn);
    // AlarmOn is still true, so Mute adds no request, although what plays is the fault bleep.
    QCOMPARE(f.sound.requests.size(), 2);

    // Silence goes by AlarmOn and not by which sound is playing, so it ends the bleep too. The
    // fault itself stands until Mute.
    p.click(Ctl::Silence);
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "bleep", "stop"}));
    QVERIFY(!p.flags.AlarmOn);
    QVERIFY(p.flags.FaultOn);

    p.click(Ctl::Mute);
    // Mute sends its own stop even though the sound has already ended, hence the second one in the
    // list.
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "bleep", "stop", "stop"}));
    QVERIFY(!p.flags.FaultOn);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
}

void OperatorControlsTest::resetOfARepairedFaultStopsTheBleep()
{
    // A removed unit refitted without Mute: the bleep still plays until
    // Reset finds the panel healthy and stops it; Mute then has nothing to do.
    KeyOnFixture f;
    Panel& p = f.panel;
    p.flags.FaultOn = true;
    p.at(Ctl::LEDcommonfault).fill = colour::Yellow;
    f.sound.requests = {"bleep"};

    // The fixture's detectors and end-of-line units are all in order, so Reset finds no cause for
    // the fault and drops the flag and the LED together.
    p.click(Ctl::Reset);
    QVERIFY(!p.flags.FaultOn);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::White);
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "stop"}));

    p.click(Ctl::Mute);
    QCOMPARE(f.sound.requests, (QStringList{"bleep", "stop"}));
    QCOMPARE(f.sound.playing(), QString());
}

void OperatorControlsTest::evacuateRestartsTheAlarmAndLeavesTheRingsToTheTick()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    // Set without its LED, to show that Evacuate neither clears the flag nor paints the
    // common-fault LED from it.
    p.flags.FaultOn = true;
    Flags expected = p.flags;
    expected.AlarmOn = true;

    p.click(Ctl::Evacuate);
    // The second click comes while AlarmOn is already true and must still request the alarm again.
    p.click(Ctl::Evacuate);

    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm"}));
    QVERIFY(p.flags == expected);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    QVERIFY(p.timers.Timer1);
    for (Ctl led : {Ctl::LEDfire1, Ctl::LEDfire2, Ctl::LEDfault1, Ctl::LEDfault2, Ctl::LEDcommonfault})
        QVERIFY2(p.at(led).fill == colour::White, controlName(led).data());
    // Evacuate only starts Timer1. The borders stay white until the first tick, which is sent
    // below.
    QCOMPARE(p.at(Ctl::Sound1).border, colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::White);
    QVERIFY(f.pictures.loads.isEmpty());

    p.tick(TimerId::Timer1);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::Red);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::Red);
}

void OperatorControlsTest::resetAfterEvacuateAndAfterSilence()
{
    KeyOnFixture f;
    Panel& p = f.panel;
    p.click(Ctl::Evacuate);

    p.click(Ctl::Reset); // the alarm has not been silenced: raised again
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm"}));
    QVERIFY(p.flags.AlarmOn);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    // No tick has run since Evacuate, so here the border is painted in the course of Reset itself.
    QCOMPARE(p.at(Ctl::Sound1).border, colour::Red);

    p.click(Ctl::Silence);
    p.click(Ctl::Silence); // finds AlarmOn false: no second stop
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm", "stop"}));
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);

    p.click(Ctl::Reset); // raises nothing: ends with the stop request
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::White);
    QVERIFY(!p.flags.AlarmOn);
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm", "stop", "stop"}));
}

void OperatorControlsTest::silenceAfterALampTestDuringAnAlarm_data()
{
    QTest::addColumn<bool>("heatAlarm");
    QTest::newRow("manual evacuation") << false;
    QTest::newRow("heat detector in alarm") << true;
}

// The end of a lamp test shows the standing alarm on the evacuation LED, so
// the first Silence stops the sound.
void OperatorControlsTest::silenceAfterALampTestDuringAnAlarm()
{
    QFETCH(bool, heatAlarm);
    KeyOnFixture f;
    Panel& p = f.panel;
    if (heatAlarm) {
        // An unhealthy detector raises nothing by itself; the Reset click evaluates it and starts
        // the alarm.
        p.flags.HD2Healthy = false;
        p.click(Ctl::Reset); // raises its alarm
    } else {
        p.click(Ctl::Evacuate);
    }
    p.click(Ctl::LampTest);
    // The clock must move on before the tick, which then ends the lamp test.
    ++f.clock.now;
    p.tick(TimerId::Timer3);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
    // The zone 2 fire LED is red only when HD2 caused the alarm; after a manual evacuation it must
    // not stay lit from the lamp test.
    QCOMPARE(p.at(Ctl::LEDfire2).fill, heatAlarm ? colour::Red : colour::White);
    QVERIFY(p.flags.AlarmOn);
    QVERIFY(p.timers.Timer1);

    p.click(Ctl::Silence);
    // A single "alarm" shows that neither the lamp test nor its end requested the sound again.
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "stop"}));
    QVERIFY(!p.flags.AlarmOn);
    QVERIFY(!p.timers.Timer1);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);
}

// Runs on a QCoreApplication, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(OperatorControlsTest)
#include "operator_controls_test.moc"
