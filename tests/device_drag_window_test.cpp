// Detectors and end-of-line units worked with real mouse events through the
// drag layer of the panel window: a part pulled off and refitted from the
// spare-parts tray.

#include "assets/manifest.h"
#include "doubles.h"
#include "window_fixture.h"
#include "panel/window/panel_window.h"
#include "platform/drag_layer.h"

#include <QTest>

using namespace kvr;

namespace {

const QSize kBaseSize(60, 40);
const QSize kDetectorSize(71, 64);
const QSize kUnitSize(57, 30);

// The panel window with the asset pictures' sizes, so that the boxes that
// fit their picture change size visibly.
struct Bench : test::WindowFixture {
    Bench()
    {
        pictures.sizes = {{QString::fromLatin1(asset::Base652), kBaseSize},
                          {QString::fromLatin1(asset::SD2), kDetectorSize},
                          {QString::fromLatin1(asset::HD3), QSize(68, 59)},
                          {QString::fromLatin1(asset::EOLmiss), kUnitSize},
                          {QString::fromLatin1(asset::EOL4), kUnitSize}};
    }
};

// A drag from a control's centre through `path` (window coordinates),
// released at its last point.
void drag(Bench& b, Ctl from, const QList<QPoint>& path)
{
    QWidget* source = b.widget(from);
    test::dragAlong(source, &b.w, path, false);
    QVERIFY(b.w.dragLayer().active());
    QTest::mouseRelease(source, Qt::LeftButton, {}, source->mapFrom(&b.w, path.last()));
    QVERIFY(!b.w.dragLayer().active());
}

// Out of a device's area in a few steps, ending over the window's bare
// surface.
QList<QPoint> pathOut(const Bench& b, Ctl device, QPoint step)
{
    const QPoint c = b.at(device);
    QList<QPoint> path{c + QPoint(2, 1)}; // still over the device
    for (int i = 1; i <= 4; ++i)
        path << c + step * i;
    return path;
}

// From a spare in the tray to a device's centre, in a few steps.
QList<QPoint> pathOnto(const Bench& b, Ctl spare, Ctl device)
{
    const QPoint from = b.at(spare);
    const QPoint to = b.at(device);
    QList<QPoint> path;
    for (int i = 1; i <= 4; ++i)
        path << from + (to - from) * i / 4;
    return path;
}

} // namespace

class DeviceDragWindowTest : public QObject {
    Q_OBJECT

private slots:
    void smokeHeadPulledOffAndRefitted();
    void heatHeadInAlarmPulledOffAndRefitted();
    void endOfLineUnitPulledOffAndRefitted();
};

void DeviceDragWindowTest::smokeHeadPulledOffAndRefitted()
{
    Bench b;
    Panel& p = b.panel;
    const QList<QPoint> out = pathOut(b, Ctl::SD2, QPoint(0, 30));
    QCOMPARE(b.w.controlAt(out.last()), Ctl::None);

    drag(b, Ctl::SD2, out);
    QVERIFY(p.flags.SD2Removed);
    QVERIFY(!p.flags.SD2Healthy);
    QCOMPARE(p.at(Ctl::SD2).picture, QString::fromLatin1(asset::Base652));
    QCOMPARE(b.widget(Ctl::SD2)->size(), kBaseSize); // the box fits its picture
    QVERIFY(!b.widget(Ctl::Light2)->isVisible());
    QCOMPARE(b.sound.requests, QStringList{"bleep"});
    QCOMPARE(p.at(Ctl::LEDfault2).fill, colour::Yellow);

    drag(b, Ctl::SpareSD, pathOnto(b, Ctl::SpareSD, Ctl::SD2));
    QVERIFY(!p.flags.SD2Removed);
    QVERIFY(p.flags.SD2Healthy);
    QCOMPARE(p.at(Ctl::SD2).picture, QString::fromLatin1(asset::SD2));
    QCOMPARE(b.widget(Ctl::SD2)->size(), kDetectorSize);
    QVERIFY(b.widget(Ctl::Light2)->isVisible());
    QCOMPARE(p.at(Ctl::Light2).back, colour::Black);
    QCOMPARE(p.at(Ctl::LEDfault2).fill, colour::White);
    QCOMPARE(b.sound.requests, QStringList{"bleep"}); // the refit stops nothing
    QVERIFY(b.widget(Ctl::SpareSD)->isVisible());       // never used up
    QCOMPARE(b.pictures.loads, (QStringList{asset::Base652, asset::SD2}));
}

void DeviceDragWindowTest::heatHeadInAlarmPulledOffAndRefitted()
{
    Bench b;
    Panel& p = b.panel;
    b.w.run([&] { p.at(Ctl::HDTester2).visible = true; });
    QTest::mouseClick(b.widget(Ctl::HDTester2), Qt::LeftButton);
    QCOMPARE(p.at(Ctl::Light5).back, colour::Red);
    QVERIFY(!b.widget(Ctl::HDTester2)->isVisible());
    const QSize laidOut = b.widget(Ctl::HD2)->size();

    const QList<QPoint> out = pathOut(b, Ctl::HD2, QPoint(-25, 10));
    QCOMPARE(b.w.controlAt(out.last()), Ctl::None);
    drag(b, Ctl::HD2, out);
    QVERIFY(p.flags.HD2Removed);
    QCOMPARE(p.at(Ctl::HD2).picture, QString::fromLatin1(asset::Base652));
    QCOMPARE(b.widget(Ctl::HD2)->size(), laidOut); // HD2 keeps its size
    QVERIFY(!b.widget(Ctl::Light5)->isVisible());
    QCOMPARE(p.at(Ctl::Light5).back, colour::Red); // hidden, keeping its colour
    QCOMPARE(b.sound.requests, (QStringList{"alarm", "alarm"})); // the alarm starts again

    drag(b, Ctl::SpareHD, pathOnto(b, Ctl::SpareHD, Ctl::HD2));
    QVERIFY(!p.flags.HD2Removed);
    QVERIFY(p.flags.HD2Healthy);
    QCOMPARE(p.at(Ctl::HD2).picture, QString::fromLatin1(asset::HD3));
    QVERIFY(b.widget(Ctl::Light5)->isVisible());
    QCOMPARE(p.at(Ctl::Light5).back, colour::Black);
    QCOMPARE(p.at(Ctl::LEDfire2).fill, colour::Red); // until the zone is evaluated
    QCOMPARE(b.sound.requests, (QStringList{"alarm", "alarm"}));
    QVERIFY(b.widget(Ctl::SpareHD)->isVisible());
}

void DeviceDragWindowTest::endOfLineUnitPulledOffAndRefitted()
{
    Bench b;
    Panel& p = b.panel;
    const QList<QPoint> out = pathOut(b, Ctl::EOL2, QPoint(-12, -4));
    QCOMPARE(b.w.controlAt(out.last()), Ctl::None);

    // The unit comes off as the drag leaves it, before the release.
    QWidget* unit = b.widget(Ctl::EOL2);
    QTest::mousePress(unit, Qt::LeftButton, {}, unit->rect().center());
    for (QPoint pos : out)
        QTest::mouseMove(unit, unit->mapFrom(&b.w, pos));
    QVERIFY(!p.flags.EOL2Fitted);
    QCOMPARE(p.at(Ctl::EOL2).picture, QString::fromLatin1(asset::EOLmiss));
    QTest::mouseRelease(unit, Qt::LeftButton, {}, unit->mapFrom(&b.w, out.last()));
    QCOMPARE(b.sound.requests, QStringList{"bleep"});
    QCOMPARE(p.at(Ctl::LEDfault2).fill, colour::Yellow);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);

    drag(b, Ctl::SpareEOL, pathOnto(b, Ctl::SpareEOL, Ctl::EOL2));
    QVERIFY(p.flags.EOL2Fitted);
    QCOMPARE(p.at(Ctl::EOL2).picture, QString::fromLatin1(asset::EOL4));
    QCOMPARE(p.at(Ctl::LEDfault2).fill, colour::White);
    QCOMPARE(p.at(Ctl::LEDcommonfault).fill, colour::Yellow);
    QCOMPARE(b.sound.requests, QStringList{"bleep"});
    QVERIFY(b.widget(Ctl::SpareEOL)->isVisible());
    QCOMPARE(b.pictures.loads, (QStringList{asset::EOLmiss, asset::EOL4}));
}

QTEST_MAIN(DeviceDragWindowTest)
#include "device_drag_window_test.moc"
