// The alarm flashing of the beacons and bell rings, the blinking logo and its
// contact message, and the window running the flash timer.

#include "assets/manifest.h"
#include "doubles.h"
#include "panel/window/panel_window.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kvr;
using kvr::test::PanelFixture;

namespace {

// Ticks the flash timer as the window does, while it is enabled; returns how
// many ticks ran.
int flashWhileEnabled(Panel& p, int atMost)
{
    int ticks = 0;
    while (p.timers.Timer1 && ticks < atMost) {
        p.tick(TimerId::Timer1);
        ++ticks;
    }
    return ticks;
}

void showsPhase(const Panel& p, bool lit)
{
    const QString beacon = lit ? QString::fromLatin1(asset::Beacon3) : QString::fromLatin1(asset::Beacon1);
    QCOMPARE(p.at(Ctl::Beacon1).picture, beacon);
    QCOMPARE(p.at(Ctl::Beacon2).picture, beacon);
    QCOMPARE(p.at(Ctl::Sound1).border, lit ? colour::Red : colour::White);
    QCOMPARE(p.at(Ctl::Sound3).border, lit ? colour::Red : colour::White);
}

// A powered panel, key ON, with MCP1 broken and its alarm raised by Reset.
struct AlarmFixture : PanelFixture {
    AlarmFixture()
    {
        panel.flags.EnableKeyOn = true;
        panel.flags.MCP1Healthy = false;
        panel.resetClick();
    }
};

} // namespace

class IndicationTest : public QObject {
    Q_OBJECT

private slots:
    void flashPhases();
    void flashStopsItselfAtTheHundredthTickOfTheRun_data();
    void flashStopsItselfAtTheHundredthTickOfTheRun();
    void flashCountGoesPastSixteenBits();
    void missingLitBeaconPicture();
    void logoBlinks();
    void logoClickShowsTheContactMessage();
    void windowRunsTheFlashTimer();
};

void IndicationTest::flashPhases()
{
    AlarmFixture f;
    Panel& p = f.panel;
    const Flags flags = p.flags;
    const QStringList sounds = f.sound.requests;
    QCOMPARE(sounds, QStringList{"alarm"});
    const Rgb evacuation = p.at(Ctl::LEDEvacuation).fill;
    for (int tick = 1; tick <= 6; ++tick) {
        f.pictures.loads.clear();
        p.tick(TimerId::Timer1);
        const bool lit = tick % 2 == 1;
        const QString beacon = lit ? QString::fromLatin1(asset::Beacon3) : QString::fromLatin1(asset::Beacon1);
        QCOMPARE(f.pictures.loads, (QStringList{beacon, beacon})); // each box reads the file
        showsPhase(p, lit);
        QCOMPARE(p.FlashTicks, std::int64_t(tick));
        QVERIFY(p.timers.Timer1);
    }
    // The flashing touches no sound, LED or flag.
    QCOMPARE(f.sound.requests, sounds);
    QVERIFY(p.flags == flags);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, evacuation);
    QCOMPARE(p.at(Ctl::LEDfire1).fill, colour::Red);
}

void IndicationTest::flashStopsItselfAtTheHundredthTickOfTheRun_data()
{
    QTest::addColumn<int>("firstAlarmTicks");
    QTest::newRow("first alarm silenced after 40 ticks") << 40;
    QTest::newRow("first alarm silenced after 41 ticks") << 41;
}

// The count runs over the whole run: a later alarm stops flashing at the
// 100th tick of the run, in the unlit phase, while its sound goes on; the
// next alarm flashes until it is stopped.
void IndicationTest::flashStopsItselfAtTheHundredthTickOfTheRun()
{
    QFETCH(int, firstAlarmTicks);
    AlarmFixture f;
    Panel& p = f.panel;
    QCOMPARE(flashWhileEnabled(p, firstAlarmTicks), firstAlarmTicks);
    p.timers.Timer1 = false; // silenced

    p.resetClick(); // the second alarm
    QVERIFY(p.timers.Timer1);
    p.tick(TimerId::Timer1);
    showsPhase(p, firstAlarmTicks % 2 == 0); // the first tick goes on from the count left
    QCOMPARE(flashWhileEnabled(p, 1000), 99 - firstAlarmTicks);
    QCOMPARE(p.FlashTicks, std::int64_t(100));
    showsPhase(p, false);
    QCOMPARE(f.sound.requests, (QStringList{"alarm", "alarm"}));
    QVERIFY(p.flags.AlarmOn);
    QCOMPARE(p.at(Ctl::LEDEvacuation).fill, colour::Red);

    p.resetClick(); // the third alarm
    p.tick(TimerId::Timer1);
    showsPhase(p, true);
    QCOMPARE(flashWhileEnabled(p, 500), 500);
    QVERIFY(p.timers.Timer1);
}

void IndicationTest::flashCountGoesPastSixteenBits()
{
    PanelFixture f;
    Panel& p = f.panel;
    p.FlashTicks = 32767;
    p.timers.Timer1 = true;
    p.tick(TimerId::Timer1);
    QCOMPARE(p.FlashTicks, std::int64_t(32768));
    showsPhase(p, false);
    p.tick(TimerId::Timer1);
    showsPhase(p, true);
    QVERIFY(p.timers.Timer1);
}

// A lit picture that cannot be read leaves the beacons as they were; the
// rings still follow the tick.
void IndicationTest::missingLitBeaconPicture()
{
    PanelFixture f;
    Panel& p = f.panel;
    f.pictures.missing.insert(QString::fromLatin1(asset::Beacon3));
    const QString stored = p.at(Ctl::Beacon1).picture;
    const qint64 storedImage = p.at(Ctl::Beacon1).image.cacheKey();
    p.timers.Timer1 = true;
    p.tick(TimerId::Timer1);
    QCOMPARE(f.pictures.loads, (QStringList{asset::Beacon3, asset::Beacon3}));
    QCOMPARE(p.at(Ctl::Beacon1).picture, stored);
    QCOMPARE(p.at(Ctl::Beacon1).image.cacheKey(), storedImage);
    QCOMPARE(p.at(Ctl::Beacon2).picture, stored);
    QCOMPARE(p.at(Ctl::Sound1).border, colour::Red);
    QCOMPARE(p.at(Ctl::Sound3).border, colour::Red);
    p.tick(TimerId::Timer1);
    showsPhase(p, false);
}

void IndicationTest::logoBlinks()
{
    PanelFixture f;
    Panel& p = f.panel;
    QVERIFY(p.at(Ctl::KVRICON).visible);
    QVERIFY(!p.LogoShown);
    for (bool shown : {true, false, true, false}) {
        p.tick(TimerId::Timer2);
        QCOMPARE(p.at(Ctl::KVRICON).visible, shown);
        QCOMPARE(p.LogoShown, shown);
    }
}

// The contact message, also with the panel off; the logo timer is enabled
// once the box has been closed, and the blink phase is kept.
void IndicationTest::logoClickShowsTheContactMessage()
{
    PanelFixture f;
    Panel& p = f.panel;
    p.powerButtonClick();
    p.tick(TimerId::Timer2);
    p.timers.Timer2 = false;
    bool timerWhileShown = true;
    f.reminders.onShow = [&] { timerWhileShown = p.timers.Timer2; };
    p.click(Ctl::KVRICON);
    QCOMPARE(f.reminders.shown, QStringList{qs(text::Contact)});
    QVERIFY(!timerWhileShown);
    QVERIFY(p.timers.Timer2);
    QVERIFY(p.LogoShown);
    QVERIFY(p.at(Ctl::KVRICON).visible);
}

// The window runs a real 100 ms timer while the panel says the flashing runs,
// and stops it when the panel stops it, the flashing's own stop included.
void IndicationTest::windowRunsTheFlashTimer()
{
    PanelFixture f;
    Panel& p = f.panel;
    PanelWindow w(p, {});
    const QTimer& timer = w.timer(TimerId::Timer1);
    QVERIFY(!timer.isActive());

    QElapsedTimer clock;
    clock.start();
    w.run([&] { p.timers.Timer1 = true; });
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), 100);
    QTRY_VERIFY(p.FlashTicks >= 3);
    QVERIFY(clock.elapsed() >= 90 * p.FlashTicks);

    w.run([&] { p.timers.Timer1 = false; });
    QVERIFY(!timer.isActive());
    const std::int64_t stoppedAt = p.FlashTicks;
    QTest::qWait(350);
    QCOMPARE(p.FlashTicks, stoppedAt);

    p.FlashTicks = 98;
    w.run([&] { p.timers.Timer1 = true; });
    QTRY_VERIFY(!timer.isActive());
    QCOMPARE(p.FlashTicks, std::int64_t(100));
    QTest::qWait(250);
    QCOMPARE(p.FlashTicks, std::int64_t(100));
    showsPhase(p, false);
}

QTEST_MAIN(IndicationTest)
#include "indication_test.moc"
