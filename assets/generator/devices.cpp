// The panel's devices and accessories: call point, glass, bell, beacon,
// end-of-line unit, test key, spray can, heat tester, logo and key switch.
#include "drawing.h"
#include "pictures.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// The sine is added and y grows downwards in the picture, so a growing angle turns clockwise: with
// centre (10, 10) and radius 5, angle pi/2 gives (10, 15), below the centre. Points above the
// centre need angles between pi and 2 pi, which is how the beacon's rays are placed. Angles beyond
// 2 pi work too, and glassCracks relies on that for its closing ray.
QPointF polar(QPointF centre, double radius, double angle)
{
    return centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
}

// A plate with rounded corners, filled with `fill` inside the pen `edge`, over
// its shadow: the same shape in black at `shadowAlpha`, moved by `shadowOffset`.
void plateWithShadow(QPainter& p, const QRectF& plate, double radius, QPointF shadowOffset, int shadowAlpha,
                     const QBrush& fill, const QPen& edge)
{
    // The shadow has no outline and goes down first, so the plate hides it except for the strip
    // that the offset pushes out. The painter keeps the fill and edge set below after the return,
    // so a caller must choose its own pen and brush before drawing on.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, shadowAlpha));
    p.drawRoundedRect(plate.translated(shadowOffset), radius, radius);
    p.setBrush(fill);
    p.setPen(edge);
    p.drawRoundedRect(plate, radius, radius);
}

} // namespace

// ---------------------------------------------------------------- call point

namespace {

// The frame is 1.5 larger than the glass on all four sides: 8.5 to 49.5 around 10 to 48 across,
// and 16.5 to 46 around 18 to 44.5 down. Move or resize the two together, or the border becomes
// uneven.
const QRectF kCallPointWindow(8.5, 16.5, 41.0, 29.5);
const QRectF kCallPointGlass(10.0, 18.0, 38.0, 26.5);

// The two arrows that point at a dot, the marking of a call-point glass.
void glassMarking(QPainter& p, const QRectF& g, QColor ink)
{
    // Sizes come from the pane's own rectangle, so one routine marks the full glass, the
    // pushed-back glass and the spare. For the 38 by 26.5 glass the dot's radius is about 2.4, and
    // the left arrow runs from x 13.04 to 23.96, short of the dot at 29.
    const QPointF c = g.center();
    const double h = g.height();
    const double w = g.width();
    const double dot = h * 0.09;
    // The floor of 1.2 takes over for panes less than about 17.1 high, where 7 percent of the
    // height would make too thin a line. The pushed-back glass, 18.2 high, still gets its
    // proportional 1.27.
    const double shaft = std::max(1.2, h * 0.07);
    const double head = h * 0.22;
    drawArrow(p, {g.left() + w * 0.08, c.y()}, {c.x() - dot - w * 0.07, c.y()}, shaft, head, ink);
    drawArrow(p, {g.right() - w * 0.08, c.y()}, {c.x() + dot + w * 0.07, c.y()}, shaft, head, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, dot, dot);
}

// A white glass plate; `dim` darkens it (0 = as new).
void glassPane(QPainter& p, const QRectF& g, double dim)
{
    // The fill, the reflection and the border are painted in that order, so the border stays
    // unbroken where the reflection meets it. The marking and the cracks must come after this
    // call, because the pane is opaque and would cover them.
    p.setPen(Qt::NoPen);
    p.setBrush(linearGradient(g.topLeft(), g.bottomRight(),
                              {{0.0, mix(QColor(255, 255, 255), QColor(150, 150, 150), dim)},
                               {0.55, mix(QColor(244, 245, 246), QColor(150, 150, 150), dim)},
                               {1.0, mix(QColor(214, 217, 220), QColor(130, 130, 130), dim)}}));
    p.drawRect(g);
    // A soft diagonal reflection across the pane.
    QPolygonF band;
    // The corners run round the outline: top left, top right, bottom right, bottom left. Swapping
    // the last two would cross the sides into a bow tie. Both ends are 20 percent of the width, so
    // the sides are parallel; on the 38 wide glass the band runs from x 32.04 to 39.64 at the top
    // and from 17.6 to 25.2 at the bottom.
    band << QPointF(g.left() + g.width() * 0.58, g.top()) << QPointF(g.left() + g.width() * 0.78, g.top())
         << QPointF(g.left() + g.width() * 0.40, g.bottom()) << QPointF(g.left() + g.width() * 0.20, g.bottom());
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPolygon(band);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), 0.8));
    p.drawRect(g);
}

// Paints what the call point's looks have in common, from back to front, and stops at the empty
// window frame. The contents of the window are left to callPoint and must be painted afterwards,
// since the front and the frame are opaque.
void callPointBody(QPainter& p)
{
    // The body ends at 56.5 by 54.5, and its shadow, moved by 0.8 and 1.0, at 57.3 by 55.5. That
    // just fits the 58 by 56 picture, so a larger body or offset would be cut off at the edge.
    const QRectF body(1.5, 1.5, 55.0, 53.0);
    const QLinearGradient red = linearGradient(body.topLeft(), body.bottomRight(),
                                               {{0.0, QColor(242, 76, 64)}, {0.45, QColor(214, 28, 24)},
                                                {1.0, QColor(138, 10, 10)}});
    plateWithShadow(p, body, 5, QPointF(0.8, 1.0), 45, red, QPen(QColor(90, 0, 0), 0.8));

    // The raised front with a light upper edge.
    const QRectF front = body.adjusted(2.6, 2.6, -2.6, -2.6);
    p.setBrush(linearGradient(front.topLeft(), front.bottomLeft(),
                              {{0.0, QColor(232, 46, 38)}, {1.0, QColor(186, 20, 18)}}));
    p.setPen(QPen(QColor(255, 130, 120, 170), 0.7));
    p.drawRoundedRect(front, 3.5, 3.5);

    // The symbol above the window: a house with a flame in it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The house is symmetric about x 29, which is also the middle of the window below it.
    p.drawPath(closedPath({{24.2, 13.4}, {24.2, 8.6}, {29.0, 4.9}, {33.8, 8.6}, {33.8, 13.4}}));
    QPainterPath flame;
    flame.moveTo(29.0, 7.4);
    flame.cubicTo(30.9, 9.4, 31.4, 10.6, 31.0, 11.7);
    flame.cubicTo(30.6, 12.8, 27.4, 12.8, 27.0, 11.7);
    flame.cubicTo(26.7, 10.7, 27.6, 10.0, 28.1, 9.2);
    flame.cubicTo(28.3, 10.2, 28.7, 10.4, 29.0, 10.5);
    flame.cubicTo(29.3, 9.6, 29.5, 8.6, 29.0, 7.4);
    // The flame takes the middle red of the body's gradient and is painted over the white house,
    // so it looks cut out of it.
    p.setBrush(QColor(214, 28, 24));
    p.drawPath(flame);

    // The recessed window frame.
    p.setBrush(linearGradient(kCallPointWindow.topLeft(), kCallPointWindow.bottomLeft(),
                              {{0.0, QColor(96, 6, 6)}, {1.0, QColor(168, 18, 16)}}));
    p.setPen(QPen(QColor(255, 110, 100, 120), 0.6));
    p.drawRoundedRect(kCallPointWindow, 1.5, 1.5);

    // The slot for the test key, in the lower edge.
    p.setPen(Qt::NoPen);
    // The light shape lies lower than the dark slot and is painted first. The slot ends at 51.6
    // and the light shape at 52.4, so a strip of 0.8 stays visible as a lit lower lip.
    p.setBrush(QColor(255, 120, 110, 130));
    p.drawRoundedRect(QRectF(25.6, 50.0, 6.8, 2.4), 1, 1);
    p.setBrush(QColor(35, 0, 0));
    p.drawRoundedRect(QRectF(25.6, 49.4, 6.8, 2.2), 1, 1);
}

// Cracks spreading from the point where the glass was struck.
void glassCracks(QPainter& p, const QRectF& g)
{
    // The seed is a constant and all the jitter below comes from this one object, in sequence.
    // Adding, removing or reordering a draw shifts the values that later ones receive, and so
    // changes the rest of the crack pattern, not just one part.
    Random random(20240611);
    const QPointF impact = g.center() + QPointF(1.2, -0.8);
    constexpr int kRays = 9;
    // The extra entry repeats the first ray one full turn later, so the last shard can use
    // angles[i + 1] like the others and close the circle without a special case.
    double angles[kRays + 1];
    for (int i = 0; i < kRays; ++i)
        angles[i] = 2 * kPi * i / kRays + random.uniform(-0.22, 0.22);
    // Rays are about 0.70 radians apart and each moves by at most 0.22, so neighbours stay at
    // least 0.26 apart. They keep their order and the shards don't overlap; jitter above half the
    // spacing, 0.35, could make them cross.
    angles[kRays] = angles[0] + 2 * kPi;

    p.save();
    // Shards and cracks are deliberately drawn past the pane and cut here. From the point of
    // impact the farthest corner is about 25 away, while the shards reach 60 and their outer edges
    // still pass at about 50, so together they cover the whole glass.
    p.setClipRect(g);
    // Shards tilt a little each, catching the light differently.
    for (int i = 0; i < kRays; ++i) {
        QPolygonF shard;
        shard << impact << polar(impact, 60, angles[i]) << polar(impact, 60, angles[i + 1]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 120, 130, int(random.uniform(10, 70))));
        p.drawPolygon(shard);
    }

    QPainterPath cracks;
    QPointF ring1[kRays];
    QPointF ring2[kRays];
    for (int i = 0; i < kRays; ++i) {
        QPointF at = impact;
        double heading = angles[i];
        cracks.moveTo(at);
        for (int step = 0; step < 12; ++step) {
            // The turn is added to the running heading rather than to the ray's angle, so a crack
            // wanders instead of zigzagging about a straight line. Twelve steps of 3 to 5.5 give a
            // length of 36 to 66, usually enough to leave the pane, where the clip ends it.
            heading += random.uniform(-0.25, 0.25);
            at = polar(at, random.uniform(3.0, 5.5), heading);
            cracks.lineTo(at);
        }
        // Ring corners are placed on the straight ray, not on the wandering crack, so they lie
        // near the crack and need not touch it. The two ranges, 4.5 to 6 and 10 to 13, don't
        // overlap, which keeps the inner ring's corners inside the outer ring's.
        ring1[i] = polar(impact, random.uniform(4.5, 6.0), angles[i]);
        ring2[i] = polar(impact, random.uniform(10.0, 13.0), angles[i]);
    }
    for (int i = 0; i < kRays; ++i) {
        // The index wraps from 8 back to 0 to close the ring. This needs a loop of its own, after
        // the one above, because segment i uses the corner of the next ray, which must already be
        // set.
        const int j = (i + 1) % kRays;
        cracks.moveTo(ring1[i]);
        // The midpoint is moved by up to 0.8 in x and y, so the segment becomes two slightly bent
        // pieces rather than one straight line.
        cracks.lineTo((ring1[i] + ring1[j]) / 2 + QPointF(random.uniform(-0.8, 0.8), random.uniform(-0.8, 0.8)));
        cracks.lineTo(ring1[j]);
        // Segments 1, 4 and 7 are left out, so the outer ring shows six of its nine pieces and
        // looks broken. Skipping them also skips their two random draws.
        if (i % 3 != 1) {
            cracks.moveTo(ring2[i]);
            cracks.lineTo((ring2[i] + ring2[j]) / 2 + QPointF(random.uniform(-1.5, 1.5), random.uniform(-1.5, 1.5)));
            cracks.lineTo(ring2[j]);
        }
    }
    // Without this the open crack lines would be filled as areas with the brush left over from the
    // last shard.
    p.setBrush(Qt::NoBrush);
    // The white copy, moved down and to the right, is painted first, and the dark cracks go over
    // it. What remains visible is a bright edge beside each crack, like light caught in the break.
    p.setPen(QPen(QColor(255, 255, 255, 230), 0.6));
    p.drawPath(cracks.translated(0.45, 0.45));
    p.setPen(QPen(QColor(45, 50, 55, 235), 0.75, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(cracks);

    // The small hole at the point of impact.
    QPolygonF hole;
    for (int i = 0; i < 7; ++i)
        hole << polar(impact, random.uniform(1.4, 2.4), 2 * kPi * i / 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 8, 8));
    p.drawPolygon(hole);
    // Ends the clip to the pane set at the top of the drawing; without it later painting would be
    // confined to the glass.
    p.restore();
}

// The empty window with the operating element exposed.
void exposedElement(QPainter& p)
{
    // Fills the whole glass area itself, so no pane is painted beneath it. Positions are taken
    // from this rectangle and its centre (29, 31.25), so the parts move along if the window does.
    const QRectF w = kCallPointGlass;
    p.setPen(Qt::NoPen);
    p.setBrush(radialGradient(w.center(), w.width() * 0.6, {{0.0, QColor(62, 60, 60)}, {1.0, QColor(18, 16, 16)}}));
    p.drawRect(w);
    // A shadow cast by the upper edge of the frame: black that fades to nothing over the top 6
    // units, giving the opening depth.
    p.setBrush(linearGradient(w.topLeft(), w.topLeft() + QPointF(0, 6),
                              {{0.0, QColor(0, 0, 0, 170)}, {1.0, QColor(0, 0, 0, 0)}}));
    p.drawRect(QRectF(w.left(), w.top(), w.width(), 6));
    // Guides that held the glass, left and right.
    p.setBrush(QColor(120, 110, 110));
    p.drawRect(QRectF(w.left() + 1.0, w.top() + 2, 1.2, w.height() - 4));
    p.drawRect(QRectF(w.right() - 2.2, w.top() + 2, 1.2, w.height() - 4));

    // The switch housing with its plunger and contacts.
    const QRectF housing(w.center().x() - 8, w.center().y() - 6.5, 16, 13);
    p.setBrush(linearGradient(housing.topLeft(), housing.bottomLeft(),
                              {{0.0, QColor(205, 205, 200)}, {1.0, QColor(120, 120, 116)}}));
    p.setPen(QPen(QColor(40, 40, 40), 0.6));
    p.drawRoundedRect(housing, 2, 2);
    // The values are left edges, which is why they differ in size: with a width of 4.5 the
    // contacts cover 15 to 19.5 and 38.5 to 43, both 1.5 away from the housing, which spans 21 to
    // 37.
    for (double x : {w.center().x() - 14.0, w.center().x() + 9.5}) {
        const QRectF contact(x, w.center().y() - 2.2, 4.5, 4.4);
        p.setBrush(linearGradient(contact.topLeft(), contact.bottomLeft(),
                                  {{0.0, QColor(250, 225, 140)}, {1.0, QColor(150, 110, 30)}}));
        p.setPen(QPen(QColor(90, 60, 10), 0.5));
        p.drawRect(contact);
    }
    p.setBrush(radialGradient(w.center() + QPointF(-1.2, -1.4), 5,
                              {{0.0, QColor(255, 255, 250)}, {1.0, QColor(190, 185, 175)}}));
    p.setPen(QPen(QColor(80, 80, 80), 0.6));
    p.drawEllipse(w.center(), 4.2, 4.2);
}

// The glass pushed back by the test key, with the striped flag showing above it.
void operatedWindow(QPainter& p)
{
    const QRectF w = kCallPointGlass;
    const QRectF flag(w.left(), w.top(), w.width(), 7.5);
    p.save();
    // The slanted stripes run past both ends of the flag, and this clip trims them to it. The
    // restore further down must come before the glass is painted, as the glass lies below the
    // flag.
    p.setClipRect(flag);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 205, 0));
    p.drawRect(flag);
    p.setBrush(QColor(20, 20, 20));
    // Stripes are 2.5 wide at a spacing of 5, so yellow and black are equal, and they lean 7.5
    // over a height of 7.5, which is 45 degrees. Starting 8 to the left matters: the first stripe
    // stands at x 2 to 4.5 at the bottom but reaches 9.5 to 12 at the top. A start at the flag's
    // own edge would leave the upper left corner plain yellow.
    for (double x = flag.left() - 8; x < flag.right() + 8; x += 5.0) {
        QPolygonF stripe;
        stripe << QPointF(x, flag.bottom()) << QPointF(x + 2.5, flag.bottom())
               << QPointF(x + 2.5 + 7.5, flag.top()) << QPointF(x + 7.5, flag.top());
        p.drawPolygon(stripe);
    }
    p.setBrush(linearGradient(flag.topLeft(), flag.bottomLeft(),
                              {{0.0, QColor(0, 0, 0, 110)}, {1.0, QColor(0, 0, 0, 0)}}));
    p.drawRect(flag);
    p.restore();

    // The gap of 0.8 is added to the top and taken from the height, so the lower edge stays on the
    // window's bottom at 44.5. The pane runs from 26.3 to 44.5 and is 18.2 high instead of 26.5.
    const QRectF glass(w.left(), flag.bottom() + 0.8, w.width(), w.bottom() - flag.bottom() - 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 0, 0));
    // The dark line is 1.2 high though the gap is 0.8. The pane painted next covers the surplus
    // 0.4, so no seam of the frame shows between them.
    p.drawRect(QRectF(w.left(), flag.bottom(), w.width(), 1.2));
    glassPane(p, glass, 0.18);
    glassMarking(p, glass, QColor(40, 40, 40));
}

} // namespace

// The body is painted once for whichever look is asked for, then the case fills the window. A new
// look needs a case here; a value without one would give a call point with an empty window frame.
QImage callPoint(CallPointLook look)
{
    return render(QSize(58, 56), [look](QPainter& p) {
        callPointBody(p);
        switch (look) {
        case CallPointLook::Intact:
            glassPane(p, kCallPointGlass, 0.0);
            glassMarking(p, kCallPointGlass, QColor(20, 20, 20));
            break;
        case CallPointLook::GlassBroken:
            // The order is pane, marking, cracks: the cracks must run across the marking, because
            // it is part of the glass that broke. The pane is dimmed slightly, by 0.05, compared
            // with the intact one.
            glassPane(p, kCallPointGlass, 0.05);
            glassMarking(p, kCallPointGlass, QColor(20, 20, 20));
            glassCracks(p, kCallPointGlass);
            break;
        case CallPointLook::GlassRemoved:
            exposedElement(p);
            break;
        case CallPointLook::TestKeyIn:
            operatedWindow(p);
            break;
        }
    });
}

QImage spareGlass()
{
    return render(QSize(50, 25), [](QPainter& p) {
        // One unit is left free around the plate. The shadow, moved by 0.7, ends at 49.7 by 24.7
        // and so stays within the 50 by 25 picture.
        const QRectF plate(1.0, 1.0, 48.0, 23.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRect(plate.translated(0.7, 0.7));
        glassPane(p, plate, 0.0);
        p.setPen(QPen(QColor(255, 255, 255), 0.8));
        // A bright line just inside the top edge, painted after the pane so that it lies over the
        // pane's grey border and gives the plate some thickness.
        p.drawLine(plate.topLeft() + QPointF(0.8, 0.9), plate.topRight() + QPointF(-0.8, 0.9));
        glassMarking(p, plate.adjusted(1, 1, -1, -1), QColor(20, 20, 20));
    });
}

// ---------------------------------------------------------------- fire bell

QImage fireBell()
{
    return render(QSize(70, 71), [](QPainter& p) {
        // The discs below share this centre, and some are moved slightly for light or shadow. The
        // lowest shadow reaches 70.3, so the radius of 33.8 nearly fills the 71 high picture.
        const QPointF c(35.0, 35.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawEllipse(c + QPointF(0.8, 1.0), 33.8, 33.8);
        p.setBrush(QColor(120, 8, 8));
        p.drawEllipse(c, 33.8, 33.8);
        // The third argument is the brightest point, up and to the left of the centre. It lies
        // about 15 away, well inside the radius of 33, where a focal point has to stay. The disc
        // painted with it is 1.3 smaller than the dark one beneath, which remains as a rim.
        p.setBrush(radialGradient(c, 33, c + QPointF(-10, -11),
                                  {{0.0, QColor(255, 120, 105)}, {0.45, QColor(222, 30, 26)},
                                   {0.85, QColor(160, 12, 12)}, {1.0, QColor(110, 6, 6)}}));
        p.drawEllipse(c, 32.5, 32.5);
        // The turned ridges of the gong.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 8, 8, 170), 0.8));
        // A ridge is a pair of circles: a dark one, and a light one slightly smaller and moved up
        // and to the left, towards the light.
        p.drawEllipse(c, 24.5, 24.5);
        p.setPen(QPen(QColor(255, 150, 140, 140), 0.7));
        p.drawEllipse(c + QPointF(-0.4, -0.4), 23.7, 23.7);
        p.setPen(QPen(QColor(255, 170, 160, 90), 0.7));
        p.drawEllipse(c + QPointF(-0.3, -0.3), 31.0, 31.0);

        // The white centre with its legend and striker.
        p.setBrush(radialGradient(c, 16, c + QPointF(-4, -5),
                                  {{0.0, QColor(255, 255, 255)}, {0.8, QColor(238, 238, 238)},
                                   {1.0, QColor(200, 200, 200)}}));
        p.setPen(QPen(QColor(110, 20, 20), 0.8));
        p.drawEllipse(c, 16.0, 16.0);
        strokeLetters(p, letterPath("FIRE", QPointF(35.0, 30.0), 7.0, 1.7), QColor(200, 16, 16), 1.5);
        // The striker: an arm from its pivot with a hammer head at its end.
        p.setPen(QPen(QColor(70, 70, 74), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31.0, 37.5), QPointF(37.6, 43.0));
        p.save();
        // The hammer head is drawn about its own centre, just beyond the arm's end at (37.6,
        // 43.0). The arm falls 5.5 over 6.6 across, about 39.8 degrees, so the turn of 40 lines
        // the head up with it. If an end of the arm moves, this point and the angle must follow.
        p.translate(38.6, 43.8);
        p.rotate(40);
        p.setPen(QPen(QColor(20, 20, 20), 0.5));
        p.setBrush(linearGradient({-2.6, 0}, {2.6, 0},
                                  {{0.0, QColor(40, 40, 44)}, {0.4, QColor(170, 170, 176)},
                                   {1.0, QColor(25, 25, 28)}}));
        p.drawRoundedRect(QRectF(-3.2, -1.6, 6.4, 3.2), 0.9, 0.9);
        p.restore();
        p.setPen(Qt::NoPen);
        // Painted after the arm, so that the pivot covers the arm's start, and after the restore,
        // because its coordinates are those of the picture again.
        p.setBrush(radialGradient(QPointF(30.6, 37.0), 2.0, {{0.0, QColor(200, 200, 200)}, {1.0, QColor(60, 60, 60)}}));
        p.drawEllipse(QPointF(31.0, 37.5), 1.6, 1.6);
    });
}

// ---------------------------------------------------------------- beacon

QImage beacon(BeaconLight light)
{
    return render(QSize(73, 50), [light](QPainter& p) {
        const double cx = 36.5;
        const bool lit = light == BeaconLight::Lit;

        // The glow and rays go down before the base and lens, which then cover their inner parts.
        // The circle of radius 32 about y 20 extends above the picture and is cut off by its edge.
        if (lit) {
            const QPointF glow(cx, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(radialGradient(glow, 32,
                                      {{0.0, QColor(255, 210, 90, 230)}, {0.6, QColor(255, 160, 50, 90)},
                                       {1.0, QColor(255, 140, 0, 0)}}));
            p.drawEllipse(glow, 32, 32);
            // Rays fanning out above the deck.
            for (int i = 0; i <= 10; ++i) {
                // Eleven rays run from 187.2 to 352.8 degrees, about 16.6 degrees apart. With y
                // growing downwards these angles lie above the centre; the middle ray, i = 5, is
                // at 270 degrees and points straight up.
                const double a = kPi * 1.04 + (kPi * 0.92 * i) / 10.0;
                // Even rays are long and odd ones short, so both ends of the fan are long and the
                // upright middle ray is short. The reach is also the radius of the ray's gradient,
                // so either length fades to nothing just at its tip.
                const double reach = i % 2 ? 36.0 : 48.0;
                QPolygonF ray;
                ray << polar(glow, 14, a - 0.035) << polar(glow, reach, a - 0.075) << polar(glow, reach, a + 0.075)
                    << polar(glow, 14, a + 0.035);
                p.setBrush(radialGradient(glow, reach,
                                          {{0.0, QColor(255, 200, 40, 255)}, {0.55, QColor(255, 130, 0, 230)},
                                           {1.0, QColor(255, 90, 0, 0)}}));
                p.drawPolygon(ray);
            }
        }

        // The base: a short red cylinder.
        const double rx = 32.0;
        const double ry = 5.5;
        const double top = 33.0;
        const double bottom = 43.0;
        const QRectF topEllipse(cx - rx, top - ry, 2 * rx, 2 * ry);
        QPainterPath side;
        // Down the left, along the front half of the lower rim, up the right, and back along the
        // front half of the deck's rim. A positive sweep in arcTo runs anticlockwise and a
        // negative one clockwise; both here pass through the bottom of their ellipse, which makes
        // the rims curve towards the viewer.
        side.moveTo(cx - rx, top);
        side.lineTo(cx - rx, bottom);
        side.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
        side.lineTo(cx + rx, top);
        side.arcTo(topEllipse, 0, -180);
        side.closeSubpath();
        p.setBrush(cylinderShade(cx - rx, cx + rx, QColor(200, 22, 20), 0.3));
        p.setPen(QPen(QColor(90, 0, 0), 0.7));
        p.drawPath(side);
        p.setBrush(linearGradient({cx - rx, top - ry}, {cx + rx, top + ry},
                                  {{0.0, lit ? QColor(255, 150, 90) : QColor(236, 70, 60)},
                                   {1.0, lit ? QColor(230, 60, 20) : QColor(170, 16, 14)}}));
        p.drawEllipse(topEllipse);
        // Two screws in the deck.
        for (double x : {cx - 27.0, cx + 27.0}) {
            p.setBrush(radialGradient(QPointF(x - 0.4, top - 0.4), 1.6,
                                      {{0.0, QColor(240, 240, 240)}, {1.0, QColor(110, 110, 110)}}));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(x, top), 1.5, 1.0);
        }

        // The collar that holds the lens.
        const double lensRx = 21.0;
        const double lensBase = 32.0;
        p.setBrush(linearGradient({cx - 23, 0}, {cx + 23, 0},
                                  {{0.0, QColor(40, 40, 40)}, {0.35, QColor(120, 120, 120)},
                                   {1.0, QColor(25, 25, 25)}}));
        p.setPen(Qt::NoPen);
        // The collar is 2 wider than the lens on either side, 23 against 21, so its ends still
        // show once the dome is painted over it.
        p.drawEllipse(QRectF(cx - 23, lensBase - 4.0, 46, 9.5));

        // The dome lens.
        QPainterPath dome;
        dome.moveTo(cx - lensRx, lensBase);
        // The rectangle is twice as high as the dome, so its middle falls on lensBase: from 5 down
        // to 59, with the centre at 32. The sweep of minus 180 then follows the upper half, from
        // the left over the top at y 5 to the right. Changing lensBase keeps the top in place and
        // the ends joined.
        dome.arcTo(QRectF(cx - lensRx, 5.0, 2 * lensRx, 2 * (lensBase - 5.0)), 180, -180);
        // Returns from right to left along the front of the lens's foot, bulging down to y 36. It
        // starts where the dome's arc ended, so no connecting line appears.
        dome.arcTo(QRectF(cx - lensRx, lensBase - 4.0, 2 * lensRx, 8.0), 0, -180);
        dome.closeSubpath();
        const QGradientStops glowing = {{0.0, QColor(255, 255, 235)}, {0.28, QColor(255, 225, 100)},
                                        {0.62, QColor(255, 110, 20)}, {1.0, QColor(215, 30, 0)}};
        const QGradientStops dark = {{0.0, QColor(150, 56, 54)}, {0.4, QColor(92, 10, 10)}, {1.0, QColor(36, 0, 0)}};
        const QPointF lensCentre(cx, 21);
        // Lit, the brightest point is the middle of the lens, as if the light came from within.
        // Dark, it moves up and to the left, like a reflection of light from outside.
        p.setBrush(radialGradient(lensCentre, 26, lit ? lensCentre : QPointF(cx - 7, 13), lit ? glowing : dark));
        p.setPen(QPen(lit ? QColor(170, 40, 0) : QColor(30, 0, 0), 0.7));
        p.drawPath(dome);

        // Fresnel ribs and the highlight.
        p.save();
        p.setClipPath(dome);
        p.setPen(QPen(lit ? QColor(200, 60, 0, 90) : QColor(255, 255, 255, 30), 0.6));
        for (int k = -3; k <= 3; ++k) {
            // Ribs at equal angles on a round lens look closer together towards its sides. The
            // sine gives offsets of 0, 8.0, 14.9 and 19.4 from the middle. The lines are longer
            // than the dome needs, and the clip trims them.
            const double x = cx + lensRx * std::sin(k * kPi / 8.0);
            p.drawLine(QPointF(x, 4), QPointF(x, lensBase + 4));
        }
        // Moving, turning and squeezing make a circle of radius 7 into a tilted spot 3.85 by 7.
        // The gradient is squeezed along with it, because a brush follows the painter's
        // transformation when the shape is drawn. The clip to the dome is still in force.
        p.translate(cx - 9.5, 15.5);
        p.rotate(25);
        p.setPen(Qt::NoPen);
        p.setBrush(radialGradient(QPointF(0, 0), 7,
                                  {{0.0, QColor(255, 255, 255, lit ? 230 : 190)}, {1.0, QColor(255, 255, 255, 0)}}));
        p.scale(0.55, 1.0);
        p.drawEllipse(QPointF(0, 0), 7, 7);
        p.restore();
    });
}

// ---------------------------------------------------------------- end-of-line unit

namespace {

// One lead is described for the left side and mirrored for the right by taking x from the
// picture's width of 57: 16 becomes 41 and 4.5 becomes 52.5. If the picture's width changes, the
// 57 must change too. The lead starts inside the body and ends at 30.5, just past the bottom edge,
// so neither end shows.
QPainterPath resistorLead(bool left)
{
    auto x = [left](double v) { return left ? v : 57.0 - v; };
    QPainterPath lead;
    lead.moveTo(x(16.0), 11.0);
    lead.lineTo(x(7.5), 11.0);
    lead.quadTo(x(4.5), 11.0, x(4.5), 14.0);
    lead.lineTo(x(4.5), 30.5);
    return lead;
}

} // namespace

QImage endOfLineUnit()
{
    return render(QSize(57, 30), [](QPainter& p) {
        // The leads go first so that the body covers their inner ends. Each is stroked twice, a
        // wide grey line and then a thin light one moved up and to the left, which makes it look
        // like round wire.
        for (bool left : {true, false}) {
            const QPainterPath lead = resistorLead(left);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(105, 105, 112), 1.7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPath(lead);
            p.setPen(QPen(QColor(235, 235, 240), 0.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPath(lead.translated(-0.35, -0.35));
        }

        QPainterPath leftCap;
        leftCap.addRoundedRect(QRectF(15.0, 6.0, 8.5, 10.0), 3.6, 3.6);
        QPainterPath rightCap;
        rightCap.addRoundedRect(QRectF(33.5, 6.0, 8.5, 10.0), 3.6, 3.6);
        QPainterPath middle;
        middle.addRect(QRectF(20.0, 7.0, 17.0, 8.0));
        // The middle overlaps both caps, 20 to 37 against 15 to 23.5 and 33.5 to 42. Joining the
        // three gives one outline without inner edges, which serves for the fill, the clip and the
        // final line alike.
        const QPainterPath body = leftCap.united(middle).united(rightCap);
        p.setPen(Qt::NoPen);
        p.setBrush(linearGradient({0, 6}, {0, 16},
                                  {{0.0, QColor(160, 200, 255)}, {0.3, QColor(64, 128, 222)},
                                   {0.75, QColor(26, 76, 172)}, {1.0, QColor(14, 42, 110)}}));
        p.drawPath(body);

        p.save();
        // The bands and the shading below are plain rectangles over the picture's full height.
        // This clip gives them the body's shape, including the thicker ends.
        p.setClipPath(body);
        struct Band {
            double x;
            double width;
            QColor colour;
        };
        const Band bands[] = {
            {17.6, 2.6, QColor(240, 200, 0)},  // yellow
            {23.0, 2.2, QColor(130, 40, 200)}, // violet
            {27.0, 2.2, QColor(205, 20, 20)},  // red
            {36.6, 2.4, QColor(200, 160, 70)}, // gold
        };
        for (const Band& b : bands) {
            p.setBrush(b.colour);
            p.drawRect(QRectF(b.x, 0, b.width, 30));
        }
        // Light at the top and dark at the bottom, laid over the bands so that they curve with the
        // body. Between y 9 and 12.5 it is fully transparent, leaving the colours there unchanged.
        p.setBrush(linearGradient({0, 6}, {0, 16},
                                  {{0.0, QColor(255, 255, 255, 150)}, {0.3, QColor(255, 255, 255, 0)},
                                   {0.65, QColor(0, 0, 0, 0)}, {1.0, QColor(0, 0, 0, 120)}}));
        p.drawRect(QRectF(0, 0, 57, 30));
        p.restore();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(16, 40, 100), 0.6));
        // The outline is drawn after the clip has ended; inside it, the outer half of the line
        // would be cut away.
        p.drawPath(body);
    });
}

// Uses the same picture size as endOfLineUnit and puts the terminals at x 4.5 and 52.5, exactly
// where that picture's leads come down. Keep these numbers in step with resistorLead.
QImage endOfLineMissing()
{
    return render(QSize(57, 30), [](QPainter& p) {
        for (double x : {4.5, 52.5}) {
            // The terminal block the lead went into.
            const QRectF block(x - 3.8, 21.5, 7.6, 9.0);
            p.setBrush(linearGradient(block.topLeft(), block.topRight(),
                                      {{0.0, QColor(120, 120, 120)}, {0.4, QColor(200, 200, 200)},
                                       {1.0, QColor(95, 95, 95)}}));
            p.setPen(QPen(QColor(70, 70, 70), 0.6));
            p.drawRect(block);
            p.setBrush(radialGradient(QPointF(x - 0.6, 25.4), 2.6,
                                      {{0.0, QColor(255, 240, 180)}, {1.0, QColor(150, 110, 30)}}));
            p.setPen(QPen(QColor(90, 60, 10), 0.5));
            p.drawEllipse(QPointF(x, 26.0), 2.4, 2.4);
            p.setPen(QPen(QColor(70, 45, 5), 0.6));
            p.drawLine(QPointF(x - 1.6, 27.3), QPointF(x + 1.6, 24.7));
            // The bare wire end left standing in it.
            QPainterPath wire;
            wire.moveTo(x, 21.5);
            wire.lineTo(x, 15.5);
            // The wire's tip bends towards the middle of the picture: to the right for the left
            // terminal, ending at x 5.9, and to the left for the other, ending at 51.1.
            wire.quadTo(x, 13.8, x + (x < 28 ? 1.4 : -1.4), 13.2);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(150, 85, 35), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wire);
            p.setPen(QPen(QColor(240, 180, 120), 0.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wire.translated(-0.3, 0));
        }
    });
}

// ---------------------------------------------------------------- test key

QImage testKey()
{
    return render(QSize(15, 64), [](QPainter& p) {
        QPainterPath key;
        // The grip ends at y 20.5 and the blade starts at 19. The overlap of 1.5 lets the two
        // unite into one outline with no line across the joint.
        key.addRoundedRect(QRectF(1.5, 1.0, 12.0, 19.5), 4.0, 4.0);
        // The blade with its notch.
        key = key.united(closedPath({{5.3, 19.0}, {9.7, 19.0}, {9.7, 49.5}, {8.4, 50.5}, {8.4, 53.0}, {9.7, 54.0},
                                     {9.7, 59.0}, {8.8, 63.0}, {6.2, 63.0}, {5.3, 59.0}}));
        QPainterPath hole;
        // The hole is cut out of the shape rather than painted on it, so the fill leaves it open
        // and the pen draws its rim.
        hole.addEllipse(QPointF(7.5, 6.4), 2.3, 2.3);
        key = key.subtracted(hole);

        p.setPen(QPen(QColor(0, 0, 0), 0.5));
        p.setBrush(linearGradient({1.5, 0}, {13.5, 0},
                                  {{0.0, QColor(40, 40, 44)}, {0.3, QColor(88, 88, 94)}, {0.55, QColor(22, 22, 24)},
                                   {1.0, QColor(0, 0, 0)}}));
        p.drawPath(key);

        p.save();
        p.setClipPath(key);
        p.setPen(QPen(QColor(120, 120, 128), 0.5));
        for (double y : {12.5, 14.5, 16.5})
            p.drawLine(QPointF(2, y), QPointF(13, y));
        p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
        p.drawLine(QPointF(6.3, 20.5), QPointF(6.3, 58.5));
        p.restore();
    });
}

// ---------------------------------------------------------------- spray can

QImage sprayCan()
{
    return render(QSize(35, 84), [](QPainter& p) {
        // The can.
        QPainterPath can;
        // Starts at the left shoulder and runs clockwise back to the same point. The sides stand
        // at 4.5 and 30.5, the limits used again for the shading and the width of the label and
        // the steel rim, so changing the can's width means changing those too.
        can.moveTo(8.0, 23.0);
        can.lineTo(27.0, 23.0);
        can.cubicTo(29.5, 23.5, 30.5, 26.0, 30.5, 29.0);
        can.lineTo(30.5, 79.0);
        can.quadTo(30.5, 81.0, 28.5, 81.0);
        can.lineTo(6.5, 81.0);
        can.quadTo(4.5, 81.0, 4.5, 79.0);
        can.lineTo(4.5, 29.0);
        can.cubicTo(4.5, 26.0, 5.5, 23.5, 8.0, 23.0);
        p.setPen(QPen(QColor(6, 20, 60), 0.6));
        p.setBrush(cylinderShade(4.5, 30.5, QColor(28, 88, 205), 0.3));
        p.drawPath(can);

        p.save();
        // The label, its red stripe and the steel rim are rectangles as wide as the can. The clip
        // rounds the rim's lower corners, and cuts its lower edge from 81.2 to the can's 81.
        p.setClipPath(can);
        // The label with its printing.
        p.setPen(Qt::NoPen);
        p.setBrush(cylinderShade(4.5, 30.5, QColor(236, 236, 236), 0.3));
        p.drawRect(QRectF(4.5, 43.0, 26.0, 20.0));
        p.setBrush(QColor(200, 20, 20));
        p.drawRect(QRectF(4.5, 59.5, 26.0, 2.0));
        p.setPen(QPen(QColor(20, 50, 140), 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9.0, 48.0), QPointF(25.5, 48.0));
        p.setPen(QPen(QColor(60, 60, 70), 0.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9.0, 52.0), QPointF(23.0, 52.0));
        p.drawLine(QPointF(9.0, 54.8), QPointF(20.0, 54.8));
        // The steel rim at the bottom.
        p.setPen(Qt::NoPen);
        p.setBrush(cylinderShade(4.5, 30.5, QColor(175, 180, 188), 0.3));
        p.drawRect(QRectF(4.5, 78.2, 26.0, 3.0));
        p.restore();

        // The white cap with its actuator.
        QPainterPath cap;
        cap.moveTo(7.0, 23.5);
        cap.lineTo(7.0, 9.0);
        cap.quadTo(7.0, 5.5, 11.0, 5.5);
        cap.lineTo(24.0, 5.5);
        cap.quadTo(28.0, 5.5, 28.0, 9.0);
        cap.lineTo(28.0, 23.5);
        cap.closeSubpath();
        p.setBrush(linearGradient({7, 0}, {28, 0},
                                  {{0.0, QColor(165, 165, 170)}, {0.3, QColor(252, 252, 252)},
                                   {0.7, QColor(226, 226, 230)}, {1.0, QColor(140, 140, 146)}}));
        p.setPen(QPen(QColor(110, 110, 116), 0.6));
        // The actuator goes before the cap, which then covers its lower part from y 5.5 down, so
        // it seems to rise out of the cap.
        p.drawRoundedRect(QRectF(11.0, 2.0, 11.5, 5.0), 1.5, 1.5);
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(12.4, 4.3), 0.9, 0.9);
        p.setPen(QPen(QColor(120, 120, 126), 0.6));
        p.drawLine(QPointF(7.2, 20.5), QPointF(27.8, 20.5));
    });
}

// ---------------------------------------------------------------- heat tester

QImage heatTester()
{
    return render(QSize(90, 111), [](QPainter& p) {
        // The side handle, a closed loop of black plastic.
        QPainterPath handle;
        // The path is open, with both ends at x 58, inside the body, which reaches to 61. The body
        // is painted later and hides them, so the handle seems to grow out of it.
        handle.moveTo(58.0, 45.0);
        handle.cubicTo(73.0, 43.0, 82.0, 48.0, 82.0, 58.0);
        handle.lineTo(82.0, 75.0);
        handle.cubicTo(82.0, 85.0, 73.0, 88.0, 58.0, 86.0);
        const QLinearGradient handleShade = linearGradient(
            {74, 0}, {86, 0}, {{0.0, QColor(80, 80, 84)}, {0.5, QColor(30, 30, 32)}, {1.0, QColor(5, 5, 5)}});
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0), 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(handle);
        // A line of 7.4 over one of 9 leaves a black rim of 0.8 on both sides. The gradient runs
        // across the upright part of the handle; left of x 74 its first colour simply continues.
        p.setPen(QPen(QBrush(handleShade), 7.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(handle);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle.translated(-1.8, 0));

        // The body, narrowing to the pole socket.
        QPainterPath body;
        body.moveTo(29.0, 36.0);
        body.lineTo(61.0, 36.0);
        body.lineTo(61.0, 84.0);
        body.cubicTo(61.0, 90.0, 55.0, 94.0, 53.0, 96.0);
        body.lineTo(37.0, 96.0);
        body.cubicTo(35.0, 94.0, 29.0, 90.0, 29.0, 84.0);
        body.closeSubpath();
        p.setPen(QPen(QColor(0, 0, 0), 0.7));
        p.setBrush(cylinderShade(29, 61, QColor(40, 40, 44), 0.3));
        p.drawPath(body);

        // Vent slots.
        for (double y : {41.0, 44.5, 48.0}) {
            // The light line lies 0.9 below the slot and is painted first, so the black slot
            // covers its upper part and leaves a thin lit lower edge.
            p.setPen(QPen(QColor(110, 110, 116, 150), 0.6));
            p.drawLine(QPointF(36.5, y + 0.9), QPointF(53.5, y + 0.9));
            p.setPen(QPen(QColor(0, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(36.5, y), QPointF(53.5, y));
        }

        // The red switch.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawRoundedRect(QRectF(38.8, 55.0, 12.4, 11.4), 2.5, 2.5);
        const QRectF rocker(40.0, 56.2, 10.0, 9.0);
        p.setBrush(linearGradient(rocker.topLeft(), rocker.bottomLeft(),
                                  {{0.0, QColor(255, 110, 95)}, {0.45, QColor(215, 25, 22)},
                                   {1.0, QColor(120, 0, 0)}}));
        p.drawRoundedRect(rocker, 2, 2);
        p.setPen(QPen(QColor(255, 200, 190, 160), 0.6));
        p.drawLine(QPointF(41.5, 57.6), QPointF(48.5, 57.6));

        // The red pole socket.
        QPainterPath socket;
        socket.moveTo(37.5, 95.5);
        socket.lineTo(52.5, 95.5);
        socket.lineTo(52.5, 106.5);
        // The arc begins at the right end of the ellipse, (52.5, 106.5), where the line above
        // stops, and passes through the bottom to the left end. Closing the path then draws the
        // left side.
        socket.arcTo(QRectF(37.5, 104.3, 15, 4.4), 0, -180);
        socket.closeSubpath();
        p.setPen(QPen(QColor(90, 0, 0), 0.6));
        p.setBrush(cylinderShade(37.5, 52.5, QColor(205, 30, 28), 0.3));
        p.drawPath(socket);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 10, 10));
        p.drawEllipse(QPointF(45.0, 106.6), 6.2, 1.8);
        p.setBrush(QColor(15, 0, 0));
        p.drawEllipse(QPointF(45.0, 106.7), 3.4, 1.1);
        p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
        p.drawLine(QPointF(37.6, 97.0), QPointF(52.4, 97.0));

        // The clear cup on top, with the heater seen through it.
        p.setPen(Qt::NoPen);
        p.setBrush(cylinderShade(27, 63, QColor(30, 30, 32), 0.35));
        p.drawRoundedRect(QRectF(27.0, 33.0, 36.0, 5.0), 1.5, 1.5);
        QPainterPath cup;
        // The cup widens from 40 at the bottom to 62 at the rim. The lower arc follows the front
        // of its ellipse and the upper arc the back of the rim, so the filled shape includes the
        // opening. The colours are translucent and let the collar show through.
        cup.moveTo(14.0, 7.0);
        cup.lineTo(25.0, 34.0);
        cup.arcTo(QRectF(25.0, 31.0, 40.0, 6.0), 180, 180);
        cup.lineTo(76.0, 7.0);
        cup.arcTo(QRectF(14.0, 2.0, 62.0, 10.0), 0, 180);
        cup.closeSubpath();
        p.setBrush(linearGradient({14, 0}, {76, 0},
                                  {{0.0, QColor(150, 180, 200, 120)}, {0.3, QColor(235, 245, 250, 60)},
                                   {0.75, QColor(190, 215, 230, 90)}, {1.0, QColor(120, 150, 175, 140)}}));
        p.setPen(QPen(QColor(110, 135, 155), 0.8));
        p.drawPath(cup);
        // The heater grille at the bottom of the cup.
        p.setBrush(radialGradient(QPointF(45, 31.5), 17, {{0.0, QColor(120, 120, 120)}, {1.0, QColor(45, 45, 45)}}));
        p.setPen(QPen(QColor(20, 20, 20), 0.6));
        p.drawEllipse(QPointF(45.0, 31.0), 17.0, 3.4);
        p.setPen(QPen(QColor(230, 110, 40), 0.7));
        p.drawEllipse(QPointF(45.0, 31.0), 9.0, 1.7);
        p.drawEllipse(QPointF(45.0, 31.0), 13.5, 2.6);
        // The rim and the reflections on the plastic.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(95, 120, 140), 1.0));
        // The cup's outline contains just the back half of the rim. The full ellipse adds the
        // front half, which crosses the cup's face.
        p.drawEllipse(QRectF(14.0, 2.0, 62.0, 10.0));
        p.setPen(QPen(QColor(255, 255, 255, 220), 0.8));
        p.drawEllipse(QRectF(15.5, 3.0, 59.0, 8.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        QPolygonF shine;
        // The streak slants nearly as the wall does, about 8 across for 20.5 down against 11 for
        // 27, so it looks like a reflection on the plastic. The one on the right is narrower and
        // fainter, on the side away from the light.
        shine << QPointF(19.5, 12.0) << QPointF(23.0, 12.5) << QPointF(29.5, 32.0) << QPointF(27.5, 32.5);
        p.drawPolygon(shine);
        p.setBrush(QColor(255, 255, 255, 120));
        QPolygonF shine2;
        shine2 << QPointF(66.0, 12.5) << QPointF(67.5, 12.0) << QPointF(61.5, 32.5) << QPointF(60.5, 32.0);
        p.drawPolygon(shine2);
    });
}

// ---------------------------------------------------------------- logo

QImage logo()
{
    return render(QSize(82, 56), [](QPainter& p) {
        const QRectF badge(2.0, 2.0, 78.0, 52.0);
        const QLinearGradient red = linearGradient(badge.topLeft(), badge.bottomLeft(),
                                                   {{0.0, QColor(246, 64, 48)}, {0.5, QColor(212, 20, 18)},
                                                    {1.0, QColor(140, 6, 6)}});
        plateWithShadow(p, badge, 10, QPointF(1.0, 1.2), 50, red, QPen(QColor(100, 0, 0), 1.0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1.8));
        p.drawRoundedRect(badge.adjusted(3.5, 3.5, -3.5, -3.5), 7, 7);

        // The letters, outlined so that they can carry a shadow and a sheen.
        QPainterPathStroker stroker;
        // The stroker turns the letters' centre lines into areas 5.6 wide. A stroked line could
        // not be filled as a shape, and the shadow and the sheen below both need one.
        stroker.setWidth(5.6);
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::MiterJoin);
        // Bounds how far a pointed joint may stick out, in multiples of the width; without a low
        // limit the sharp corners of letters such as K and V would grow long spikes.
        stroker.setMiterLimit(2.0);
        // Strokes of a letter overlap where they meet; simplified() merges them into one outline
        // without inner crossings.
        const QPainterPath letters =
            stroker.createStroke(letterPath("KVR", QPointF(41.0, 23.5), 21.0, 8.2)).simplified();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 0, 0, 170));
        p.drawPath(letters.translated(1.0, 1.2));
        p.setBrush(linearGradient({0, 10}, {0, 39}, {{0.0, QColor(255, 255, 255)}, {1.0, QColor(232, 228, 228)}}));
        p.drawPath(letters);

        // A swoosh under the letters.
        QPainterPath swoosh;
        swoosh.moveTo(13.0, 46.5);
        // The first curve runs to the right and the second comes back slightly lower. They meet in
        // a point at (69, 44) and stand 2 apart at x 13, so the swoosh tapers from left to right.
        swoosh.cubicTo(30.0, 42.0, 52.0, 42.0, 69.0, 44.0);
        swoosh.cubicTo(52.0, 44.4, 30.0, 45.2, 13.0, 48.5);
        swoosh.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(swoosh);

        // The gloss on the upper half.
        QPainterPath gloss;
        // The lower edge is raised by 52 percent of the badge's height, from 54 to about 27, while
        // the gradient ends at 28. The gloss is thus almost transparent where it stops, and no
        // hard edge shows. It comes last because it lies over the letters as well.
        gloss.addRoundedRect(badge.adjusted(1.5, 1.5, -1.5, -badge.height() * 0.52), 9, 9);
        p.setBrush(linearGradient({0, badge.top()}, {0, badge.top() + badge.height() * 0.5},
                                  {{0.0, QColor(255, 255, 255, 120)}, {1.0, QColor(255, 255, 255, 10)}}));
        p.drawPath(gloss);
    });
}

// ---------------------------------------------------------------- key switch

QImage keySwitch(KeyPosition position)
{
    // The plate and the legends are the same for both positions; the pointer and the knob are
    // drawn about the centre and turned as one, so a position is no more than an angle.
    return render(QSize(41, 41), [position](QPainter& p) {
        const QPointF c(20.5, 20.5);
        p.setBrush(radialGradient(c, 20, QPointF(13.5, 12.0),
                                  {{0.0, QColor(240, 240, 240)}, {0.7, QColor(168, 168, 168)},
                                   {1.0, QColor(105, 105, 105)}}));
        p.setPen(QPen(QColor(60, 60, 60), 0.8));
        p.drawEllipse(c, 19.8, 19.8);

        p.setBrush(linearGradient({0, 3}, {0, 38}, {{0.0, QColor(212, 212, 212)}, {1.0, QColor(168, 168, 168)}}));
        p.setPen(QPen(QColor(95, 95, 95), 0.8));
        p.drawEllipse(c, 17.4, 17.4);

        // The legends are placed before the painter is turned, so they stay upright with OFF at
        // the top and ON at the right. The pointer's two directions have to match these places.
        strokeLetters(p, letterPath("OFF", QPointF(20.5, 8.6), 4.4, 0.9), Qt::black, 0.9);
        strokeLetters(p, letterPath("ON", QPointF(33.6, 20.5), 4.4, 0.9), Qt::black, 0.9);

        p.save();
        p.translate(c);
        // A positive angle turns clockwise, so the pointer's tip moves from (0, -7.6), towards
        // OFF, to (7.6, 0), towards ON. A position other than On leaves it pointing up.
        if (position == KeyPosition::On)
            p.rotate(90);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(QPointF(0.6, 0.8), 4.8, 4.8);
        // The arrow starts below the centre and goes before the knob. The knob, of radius 4.4,
        // covers its tail, leaving the part from 4.4 to 7.6 to show as the pointer.
        drawArrow(p, QPointF(0, 3.0), QPointF(0, -7.6), 2.8, 3.7, QColor(10, 10, 10));
        p.setBrush(radialGradient(QPointF(-1.2, -1.4), 5, {{0.0, QColor(85, 85, 85)}, {1.0, QColor(0, 0, 0)}}));
        p.drawEllipse(QPointF(0, 0), 4.4, 4.4);
        p.setBrush(QColor(160, 160, 160));
        // The slot in the knob lies along the arrow and turns with it: upright at OFF, level at
        // ON.
        p.drawRoundedRect(QRectF(-0.55, -2.5, 1.1, 5.0), 0.5, 0.5);
        p.restore();
    });
}

} // namespace assetgen
