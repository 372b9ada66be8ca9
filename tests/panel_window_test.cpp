// The panel window against its layout table: every control at its place and
// size, in its container, stacked as laid out, painted from the panel's state.

#include "doubles.h"
#include "guide_helpers.h"
#include "window_fixture.h"
#include "panel/layout/layout.h"
#include "panel/window/painting.h"
#include "panel/window/panel_window.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <functional>
#include <set>

using namespace kvr;
using kvr::test::PanelFixture;
using kvr::test::chooseExercise;
using kvr::test::WindowFixture;

// Holds a real PanelWindow against two sources: the layout table for geometry and nesting, and the
// panel's state for what is painted. Each test sets up a PanelFixture and, except for the label
// test, a window on its panel; changes made while the window is up go through run, after which the
// window repaints. Labels, shapes and lines have no widget of their own, so they are checked by
// their pixels, while the other kinds are checked as QWidgets. Pixel checks on controls use
// windowRect to turn nested layout positions into window coordinates.
Q_DECLARE_METATYPE(kvr::Ctl)

namespace {
// Written as an exclusion, so a kind added later counts as a widget until it is named here, and
// everyControlAtItsPlace then demands a widget for it.
bool isWidgetKind(Kind k)
{
    return k != Kind::Label && k != Kind::Shape && k != Kind::Line;
}

// A control's rectangle in window coordinates.
QRect windowRect(Ctl c)
{
    const LayoutRow& row = layoutRow(c);
    // A row's rectangle is relative to its container, so the loop adds the top left corner of each
    // container outwards until it reaches the window. A control at (10, 5) in a container at (100,
    // 50) ends at (110, 55); its size does not change.
    QRect r = pixelRect(row);
    for (Ctl up = row.container; up != Ctl::None; up = layoutRow(up).container)
        r.translate(pixelRect(layoutRow(up)).topLeft());
    return r;
}
} // namespace

class PanelWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the substitutions are in place before a
    // window or a label picks its font.
    void initTestCase() { installFontSubstitutions(); }
    void window();
    void everyControlAtItsPlace();
    void stacking_data();
    void stacking();
    void ledsPaintedFromState();
    void labelsDrawInsideTheirExtent();
    void partialRepaintsShowWhatAFullPaintShows();
    void pointers();
};

void PanelWindowTest::window()
{
    PanelFixture f;
    PanelWindow w(f.panel, {});
    QCOMPARE(w.windowTitle(), QStringLiteral("KVR01"));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(w.size(), QSize(933, 681));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    // The window runs the timers the panel says run.
    QVERIFY(!w.timer(TimerId::Timer1).isActive());
    QVERIFY(w.timer(TimerId::Timer2).isActive());
    QVERIFY(!w.timer(TimerId::Timer3).isActive());
    QCOMPARE(w.timer(TimerId::Timer1).interval(), 100);
    QCOMPARE(w.timer(TimerId::Timer2).interval(), 1000);
    QCOMPARE(w.timer(TimerId::Timer3).interval(), 1000);
    // The trainee sees each one's phase (flash, logo, the lamp test's second),
    // so Qt may not move them to line up with other timers.
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
        QCOMPARE(w.timer(t).timerType(), Qt::PreciseTimer);
}

void PanelWindowTest::everyControlAtItsPlace()
{
    PanelFixture f;
    PanelWindow w(f.panel, {});
    for (const LayoutRow& row : layoutTable()) {
        const char* name = controlName(row.id).data();
        QWidget* widget = w.widgetOf(row.id);
        if (!isWidgetKind(row.kind)) {
            // The kinds painted directly must not have a widget as well, or they would exist
            // twice, once as paint and once as a child window.
            QVERIFY2(!widget, name);
            continue;
        }
        QVERIFY2(widget, name);
        QCOMPARE(widget->objectName(), QString::fromLatin1(name));
        QCOMPARE(widget->geometry(), pixelRect(row));
        // A control without a container is a direct child of the window. The cast gives both
        // branches of the conditional the same type.
        QWidget* container = row.container == Ctl::None ? static_cast<QWidget*>(&w) : w.widgetOf(row.container);
        QVERIFY2(widget->parentWidget() == container, name);
        // The window is never shown in this test, so isVisible would be false throughout.
        // isVisibleTo asks whether the widget would show if its container did, which is the
        // control's own flag.
        QCOMPARE(widget->isVisibleTo(container), f.panel.at(row.id).visible);
    }
    // Captions of the buttons as laid out.
    QCOMPARE(static_cast<QAbstractButton*>(w.widgetOf(Ctl::LampTest))->text(), QStringLiteral("Lamp Test"));
    QCOMPARE(static_cast<QAbstractButton*>(w.widgetOf(Ctl::PowerButton))->text(), QStringLiteral("Power"));
}

void PanelWindowTest::stacking_data()
{
    QTest::addColumn<Ctl>("front");
    QTest::addColumn<Ctl>("back");
    const std::pair<Ctl, Ctl> pairs[] = {
        {Ctl::MCP1, Ctl::TestKey11},      {Ctl::MCP1, Ctl::TestKey1},       {Ctl::TestKey1, Ctl::TestKey11},
        {Ctl::MCP2, Ctl::TestKey22},      {Ctl::MCP3, Ctl::TestKey33},      {Ctl::TestKey2, Ctl::SD1},
        {Ctl::TestKey3, Ctl::SD2},        {Ctl::Spray1, Ctl::MCP1},         {Ctl::Spray3, Ctl::Bell3},
        {Ctl::Spray3, Ctl::Beacon2},      {Ctl::HDTester1, Ctl::HD2},       {Ctl::HDTester1, Ctl::MCP2},
        {Ctl::HDTester1, Ctl::TestKey2},  {Ctl::HDTester1, Ctl::TestKey22}, {Ctl::HDTester2, Ctl::MCP3},
        {Ctl::HDTester2, Ctl::Bell1},     {Ctl::HDTester2, Ctl::TestKey3},  {Ctl::HDTester2, Ctl::TestKey33},
        {Ctl::TestSD, Ctl::Instructions}, {Ctl::GetSpray, Ctl::Instructions}, {Ctl::SpareGlass, Ctl::Material},
        {Ctl::SpareSD, Ctl::Material},    {Ctl::Light1, Ctl::SD1},          {Ctl::Light2, Ctl::SD2},
        {Ctl::Light3, Ctl::SD3},          {Ctl::Light4, Ctl::HD1},          {Ctl::Light5, Ctl::HD2},
        {Ctl::Light6, Ctl::SpareHD},      {Ctl::Light7, Ctl::SpareSD},
    };
    for (auto [front, back] : pairs)
        QTest::newRow(qPrintable(QStringLiteral("%1 over %2").arg(controlName(front).data(), controlName(back).data())))
            << front << back;
}

void PanelWindowTest::stacking()
{
    QFETCH(Ctl, front);
    QFETCH(Ctl, back);
    PanelFixture f;
    // Only the two controls (and what holds them) show, so no third one
    // lying over both decides the answer.
    for (int i = 1; i < kControlCount; ++i)
        f.panel.at(static_cast<Ctl>(i)).visible = false;
    // A control cannot show inside a hidden container, so the chain from each of the two up to the
    // window is switched on as well.
    for (Ctl c : {front, back})
        for (Ctl up = c; up != Ctl::None; up = layoutRow(up).container)
            f.panel.at(up).visible = true;
    // The window is built after the flags are set, so it starts with just these controls showing
    // and needs no repaint through run.
    PanelWindow w(f.panel, {});
    w.resize(1100, 760);
    w.show();
    const QRect overlap = windowRect(front) & windowRect(back);
    // Guards the check below: if a layout change moved the two apart, there would be no shared
    // point left to ask about.
    QVERIFY2(!overlap.isEmpty(), "the two controls overlap in the layout");
    // Every point where both lie belongs to the one in front.
    for (QPoint p : {overlap.center(), overlap.topLeft(), overlap.bottomRight()})
        QCOMPARE(w.controlAt(p), front);
}

void PanelWindowTest::ledsPaintedFromState()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    auto colourAt = [&](Ctl led) { return w.grab().toImage().pixelColor(windowRect(led).center()); };
    QCOMPARE(colourAt(Ctl::LEDpower), QColor(0, 255, 0));
    QCOMPARE(colourAt(Ctl::LEDfire1), QColor(255, 255, 255));
    QCOMPARE(colourAt(Ctl::LEDEvacuation), QColor(255, 255, 255));

    w.run([&] {
        f.panel.at(Ctl::LEDfire1).fill = colour::Red;
        f.panel.at(Ctl::LEDfault2).fill = colour::Yellow;
        f.panel.at(Ctl::Sound1).border = colour::Red;
    });
    QCOMPARE(colourAt(Ctl::LEDfire1), QColor(255, 0, 0));
    QCOMPARE(colourAt(Ctl::LEDfault2), QColor(255, 255, 0));
    // The ring is drawn as a 3-pixel outline just inside its circle.
    const QRect ring = windowRect(Ctl::Sound1);
    QCOMPARE(w.grab().toImage().pixelColor(QPoint(ring.center().x(), ring.top() + 1)), QColor(255, 0, 0));
    // The panel's plate shows light blue where nothing lies on it.
    QCOMPARE(w.grab().toImage().pixelColor(QPoint(985, 520)), QColor(128, 128, 255));
}

// A repaint skips what lies outside the area it repaints, so each label must
// keep its ink inside the extent it claims, for every caption it can show:
// those of the load and those the training guide's exercises give it. Its
// text, laid out once and kept, shows as QPainter::drawText shows it.
void PanelWindowTest::labelsDrawInsideTheirExtent()
{
    PanelFixture f;
    // The set drops repeats, so a caption that stays the same over many exercises is painted and
    // scanned once per label. The control's index is part of the key because two labels may share
    // a text.
    std::set<std::pair<int, QString>> seen;
    const auto collect = [&] {
        for (const LayoutRow& row : layoutTable())
            if (row.kind == Kind::Label)
                seen.insert({index(row.id), f.panel.at(row.id).caption});
    };
    collect();
    for (Ctl list : {Ctl::Tests, Ctl::TestHD, Ctl::TestMCP, Ctl::TestSD}) {
        for (int i = 0; i < f.panel.at(list).items.size(); ++i) {
            f.panel.chooseListItem(list, i);
            collect();
        }
    }
    // Keeps the loop below from passing with next to nothing to check, should the lists stop
    // changing the captions.
    QVERIFY(seen.size() > 30);

    for (int i = 1; i < kControlCount; ++i)
        f.panel.at(static_cast<Ctl>(i)).visible = false;
    for (const auto& [id, caption] : seen) {
        const LayoutRow& row = layoutRow(static_cast<Ctl>(id));
        ControlState& s = f.panel.at(row.id);
        s.visible = true;
        s.caption = caption;
        // Drawn alone, far from the image's edges.
        constexpr int kRoom = 400;
        // The margin of 400 pixels on each side leaves room for ink that runs out of its box in
        // any direction; on an image of the layout's size it would be cut off and go unnoticed.
        QImage image(kLayoutWidthPx + 2 * kRoom, kLayoutHeightPx + 2 * kRoom, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.translate(kRoom, kRoom);
            // The painter is shifted by the margin, so the region to repaint starts at -400 to
            // cover the whole image. A smaller one could let paintRows skip the very ink looked
            // for.
            paintRows(p, f.panel, row.container, QRegion(QRect(-kRoom, -kRoom, image.width(), image.height())));
        }
        s.visible = false;
        // Laid out once and kept, the text still shows as QPainter lays it out.
        QImage direct(image.size(), image.format());
        direct.fill(Qt::transparent);
        if (!caption.isEmpty()) {
            QPainter p(&direct);
            p.translate(kRoom, kRoom);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            if (row.back)
                p.fillRect(pixelRect(row), toQColor(*row.back));
            p.setPen(toQColor(row.fore));
            p.setFont(panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic));
            const int align = row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
            // TextDontClip lets a long caption run past its box here too; with clipping, the two
            // images would differ for such a label.
            p.drawText(pixelRect(row), Qt::AlignTop | Qt::TextDontClip | align | (row.wraps ? Qt::TextWordWrap : 0), caption);
            QVERIFY2(image == direct, qPrintable(QStringLiteral("%1 \"%2\"").arg(controlName(row.id).data(), caption.left(30))));
        }
        QRect ink;
        // Any pixel that is not fully transparent counts as ink, including faint antialiased
        // edges. Subtracting the margin brings it back to layout coordinates: image column 410 is
        // layout column 10.
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0)
                    ink |= QRect(x - kRoom, y - kRoom, 1, 1);
        }
        const QRect extent = paintedExtent(row, caption);
        // A label should leave ink exactly when it has a caption. One with a background colour is
        // exempt, since it fills its box even when the caption is empty.
        QVERIFY2(ink.isEmpty() == caption.isEmpty() || row.back, controlName(row.id).data());
        QVERIFY2(extent.contains(ink),
                 qPrintable(QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 outside %7,%8 %9x%10")
                                .arg(controlName(row.id).data(), caption.left(30))
                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                .arg(extent.x()).arg(extent.y()).arg(extent.width()).arg(extent.height())));
    }
}

// After every handler the window repaints only what changed; what it then
// shows on the screen is what painting it whole shows.
void PanelWindowTest::partialRepaintsShowWhatAFullPaintShows()
{
    WindowFixture f;
    PanelWindow& w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    Panel& p = f.panel;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"power off", [&] { p.click(Ctl::PowerButton); }},
        {"power on", [&] { p.click(Ctl::PowerButton); }},
        {"an exercise chosen", [&] { chooseExercise(p, "Evacuation test"); }},
        {"another exercise", [&] { chooseExercise(p, "MCP test by removing the glass"); }},
        {"enable key on", [&] { p.click(Ctl::EnableControl); }},
        {"call point broken", [&] { p.click(Ctl::MCP1); }},
        {"a flash", [&] { p.tick(TimerId::Timer1); }},
        {"another flash", [&] { p.tick(TimerId::Timer1); }},
        {"Silence", [&] { p.click(Ctl::Silence); }},
        {"Reset", [&] { p.click(Ctl::Reset); }},
        {"lamp test", [&] { p.click(Ctl::LampTest); }},
        {"lamp test's end", [&] { p.tick(TimerId::Timer3); }},
        {"logo blink", [&] { p.tick(TimerId::Timer2); }},
        {"power off again", [&] { p.click(Ctl::PowerButton); }},
        // Whatever a label shows, the window follows, past its box too.
        {"a caption grows past its box", [&] { p.at(Ctl::Label2).caption = QStringLiteral("KVR 01 KVR 01 KVR 01 KVR 01"); }},
        {"and shrinks back", [&] { p.at(Ctl::Label2).caption = QStringLiteral("KVR 01"); }},
        {"a label hidden", [&] { p.at(Ctl::Label8).visible = false; }},
        {"and shown", [&] { p.at(Ctl::Label8).visible = true; }},
    };
    for (const auto& [what, step] : steps) {
        w.run(step);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage shown = w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), whole.size());
        QVERIFY2(shown == whole, what);
    }
}

void PanelWindowTest::pointers()
{
    PanelFixture f;
    PanelWindow w(f.panel, {});
    QCOMPARE(w.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(w.widgetOf(Ctl::Instructions)->cursor().shape(), Qt::BitmapCursor);
    // A widget without a cursor of its own takes its parent's, so these would show the window's
    // bitmap pointer if the arrow were not set on them.
    for (Ctl c : {Ctl::Silence, Ctl::MCP1, Ctl::Tests, Ctl::OLE1})
        QCOMPARE(w.widgetOf(c)->cursor().shape(), Qt::ArrowCursor);
}

// Unlike the state tests, these need a full QApplication, because they create widgets and read the
// screen.
QTEST_MAIN(PanelWindowTest)
#include "panel_window_test.moc"
