// The ceiling detectors, seen from below at an angle: the grey base at the
// top, the white head hanging from it, its underside facing the viewer.
#include "drawing.h"
#include "pictures.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// A horizontal circle seen at the tilt of the view: an ellipse.
struct Disc {
    double cx;
    double cy;
    double rx;
    double ry;

    QRectF rect() const { return QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry); }
    Disc scaled(double f) const { return Disc{cx, cy, rx * f, ry * f}; }
    // Picture y grows downwards, so a higher disc has the smaller cy.
    Disc raised(double h) const { return Disc{cx, cy - h, rx, ry}; }
    // A point on the rim; angle 0 is the right end, pi/2 the near (upper) edge.
    QPointF at(double angle) const { return QPointF(cx + rx * std::cos(angle), cy - ry * std::sin(angle)); }
};

// The visible side of a cylinder whose underside is `face` and whose upper rim
// lies `height` higher in the picture.
QPainterPath cylinderSide(const Disc& face, double height)
{
    // Runs over the far half of the upper rim from left to right, down the right edge, and back
    // along the far half of the face. The result is a curved band that stops at the face, so the
    // caller must draw the face ellipse itself. For the smoke base (cy 28, ry 19, height 5) the
    // band's top is at 28 - 5 - 19 = 4.
    QPainterPath side;
    side.moveTo(face.cx - face.rx, face.cy - height);
    side.arcTo(face.raised(height).rect(), 180, -180);
    side.lineTo(face.cx + face.rx, face.cy);
    side.arcTo(face.rect(), 0, 180);
    side.closeSubpath();
    return side;
}

const QColor kOutline(128, 128, 130);

void drawBase(QPainter& p, const Disc& face, double height)
{
    p.setPen(QPen(QColor(100, 100, 102), 0.7));
    p.setBrush(cylinderShade(face.cx - face.rx, face.cx + face.rx, QColor(150, 150, 154), 0.35));
    p.drawPath(cylinderSide(face, height));
    p.setBrush(linearGradient({face.cx - face.rx, face.cy - face.ry}, {face.cx + face.rx * 0.6, face.cy + face.ry},
                              {{0.0, QColor(196, 196, 198)}, {1.0, QColor(140, 140, 143)}}));
    p.drawEllipse(face.rect());
    // The two fixing screws at the ends.
    for (double angle : {0.0, kPi}) {
        const QPointF s = face.scaled(0.88).at(angle);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 72));
        p.drawEllipse(s, 1.5, 1.0);
        p.setBrush(QColor(220, 220, 222));
        p.drawEllipse(s + QPointF(-0.3, -0.3), 0.6, 0.4);
    }
}

// The white head: its side, and its underside filled with a soft dome shading.
void drawHead(QPainter& p, const Disc& face, double height)
{
    p.setPen(QPen(kOutline, 0.7));
    p.setBrush(linearGradient({face.cx - face.rx, 0}, {face.cx + face.rx, 0},
                              {{0.0, QColor(178, 178, 180)}, {0.3, QColor(250, 250, 250)}, {0.7, QColor(228, 228, 230)},
                               {1.0, QColor(160, 160, 164)}}));
    p.drawPath(cylinderSide(face, height));
    const QPointF light(face.cx - face.rx * 0.3, face.cy - face.ry * 0.4);
    p.setBrush(radialGradient(QPointF(face.cx, face.cy), face.rx, light,
                              {{0.0, QColor(255, 255, 255)}, {0.75, QColor(240, 240, 242)},
                               {1.0, QColor(212, 212, 216)}}));
    p.drawEllipse(face.rect());
}

// A detector: the base's underside and its height, the head's underside and
// its height.
struct Detector {
    Disc base;
    double baseHeight;
    Disc head;
    double headHeight;
};

// The smoke detector (71 x 64) and the heat detector (68 x 59).
const Detector kSmoke{{35.5, 28.0, 34.0, 19.0}, 5.0, {35.5, 42.0, 27.0, 15.1}, 14.0};
const Detector kHeat{{34.0, 25.0, 31.5, 17.5}, 5.0, {34.0, 35.0, 25.5, 14.0}, 10.0};

// The base and the head hanging from it.
void drawDetector(QPainter& p, const Detector& d)
{
    drawBase(p, d.base, d.baseHeight);
    drawHead(p, d.head, d.headHeight);
}

} // namespace

QImage smokeDetector()
{
    return render(QSize(71, 64), [](QPainter& p) {
        drawDetector(p, kSmoke);
        // The groove around the chamber cover and the raised white centre.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(170, 170, 174), 0.9));
        p.drawEllipse(kSmoke.head.scaled(0.74).rect());
        p.setPen(QPen(Qt::white, 0.7));
        p.drawEllipse(kSmoke.head.scaled(0.70).rect().translated(0.3, 0.5));
        const Disc centre = kSmoke.head.scaled(0.44);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 125, 90));
        p.drawEllipse(centre.rect().translated(0.6, 1.0));
        p.setBrush(radialGradient(QPointF(centre.cx, centre.cy), centre.rx, QPointF(centre.cx - 3, centre.cy - 2.5),
                                  {{0.0, QColor(255, 255, 255)}, {1.0, QColor(228, 228, 232)}}));
        p.setPen(QPen(QColor(165, 165, 170), 0.7));
        p.drawEllipse(centre.rect());
        // The indicator lamp on the side, dark while the head is quiet.
        p.setPen(QPen(QColor(90, 60, 60), 0.4));
        p.setBrush(QColor(190, 150, 150));
        p.drawEllipse(QPointF(16.0, 31.5), 1.5, 1.1);
    });
}

QImage detectorBase()
{
    return render(QSize(71, 64), [](QPainter& p) {
        drawBase(p, kSmoke.base, kSmoke.baseHeight);
        const Disc& f = kSmoke.base;
        // The ring the head twists into, with its locking lugs.
        const Disc ring = f.scaled(0.80);
        p.setPen(QPen(QColor(105, 105, 108), 0.8));
        p.setBrush(QColor(172, 172, 175));
        p.drawEllipse(ring.rect());
        p.setPen(QPen(QColor(225, 225, 228), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring.scaled(0.96).rect().translated(0.4, 0.5));
        for (double angle : {kPi * 0.25, kPi * 0.75, kPi * 1.25, kPi * 1.75}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(95, 95, 98));
            p.drawEllipse(ring.scaled(0.97).at(angle + 0.5), 2.0, 1.1);
        }
        // The cable entry in the middle.
        const Disc hole = f.scaled(0.32);
        p.setBrush(radialGradient(QPointF(hole.cx, hole.cy), hole.rx,
                                  {{0.0, QColor(30, 30, 32)}, {1.0, QColor(80, 80, 84)}}));
        p.setPen(QPen(QColor(60, 60, 62), 0.6));
        p.drawEllipse(hole.rect());

        // The wires to the terminals, then the terminals.
        struct Terminal {
            double angle;
            QColor wire;
        };
        const Terminal terminals[] = {
            {kPi * 0.17, QColor(200, 20, 20)},
            {kPi * 0.83, QColor(30, 30, 30)},
            {kPi * 1.17, QColor(200, 20, 20)},
            {kPi * 1.83, QColor(30, 30, 30)},
        };
        const Disc place = f.scaled(0.58);
        for (const Terminal& t : terminals) {
            const QPointF at = place.at(t.angle);
            const QPointF from = hole.scaled(0.4).at(t.angle);
            QPainterPath wire;
            wire.moveTo(from);
            wire.quadTo((from + at) / 2 + QPointF(0, 2.0), at);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(t.wire, 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(wire);
        }
        for (const Terminal& t : terminals) {
            const QPointF at = place.at(t.angle);
            const QRectF plate(at.x() - 3.2, at.y() - 2.0, 6.4, 4.0);
            p.setBrush(linearGradient(plate.topLeft(), plate.bottomLeft(),
                                      {{0.0, QColor(248, 226, 150)}, {1.0, QColor(160, 120, 40)}}));
            p.setPen(QPen(QColor(100, 70, 15), 0.5));
            p.drawRect(plate);
            p.setBrush(radialGradient(at + QPointF(-0.4, -0.4), 1.8,
                                      {{0.0, QColor(250, 250, 250)}, {1.0, QColor(120, 120, 120)}}));
            p.setPen(QPen(QColor(70, 70, 70), 0.4));
            p.drawEllipse(at, 1.6, 1.2);
            p.drawLine(at + QPointF(-1.1, 0.5), at + QPointF(1.1, -0.5));
        }
    });
}

namespace {

// The heat detector's guard round its sensor.
const Disc kGuard{34.0, 41.5, 11.0, 6.0};
const double kGuardHeight = 6.5;

void heatDetectorPainting(QPainter& p)
{
    drawDetector(p, kHeat);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(185, 185, 190), 0.7));
    p.drawEllipse(kHeat.head.scaled(0.86).rect());

    // The slotted guard round the sensor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 125, 80));
    p.drawEllipse(kGuard.raised(kGuardHeight).scaled(1.12).rect().translated(0.5, 0.8));
    const QPainterPath side = cylinderSide(kGuard, kGuardHeight);
    p.setPen(QPen(kOutline, 0.6));
    p.setBrush(cylinderShade(kGuard.cx - kGuard.rx, kGuard.cx + kGuard.rx, QColor(236, 236, 238), 0.35));
    p.drawPath(side);
    p.save();
    p.setClipPath(side);
    constexpr int kSlots = 9;
    for (int i = 0; i < kSlots; ++i) {
        const double a0 = kPi * (i + 0.3) / kSlots;
        const double a1 = kPi * (i + 0.7) / kSlots;
        QPolygonF slot;
        slot << kGuard.raised(kGuardHeight - 1.0).at(a0) << kGuard.raised(kGuardHeight - 1.0).at(a1)
             << kGuard.raised(1.0).at(a1) << kGuard.raised(1.0).at(a0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 70, 45));
        p.drawPolygon(slot);
    }
    p.restore();
    // The guard's underside: a white ring about the green centre.
    p.setBrush(radialGradient(QPointF(kGuard.cx, kGuard.cy), kGuard.rx, QPointF(kGuard.cx - 3, kGuard.cy - 2),
                              {{0.0, QColor(255, 255, 255)}, {1.0, QColor(215, 215, 220)}}));
    p.setPen(QPen(kOutline, 0.6));
    p.drawEllipse(kGuard.rect());
    const Disc green = kGuard.scaled(0.56);
    p.setBrush(radialGradient(QPointF(green.cx, green.cy), green.rx, QPointF(green.cx - 1.5, green.cy - 1.2),
                              {{0.0, QColor(150, 235, 130)}, {0.6, QColor(40, 160, 50)}, {1.0, QColor(15, 95, 30)}}));
    p.setPen(QPen(QColor(20, 70, 25), 0.5));
    p.drawEllipse(green.rect());

    // The small red indicator.
    const QPointF lamp(17.0, 40.0);
    p.setBrush(radialGradient(lamp + QPointF(-0.5, -0.4), 2.4,
                              {{0.0, QColor(255, 150, 140)}, {0.5, QColor(215, 20, 20)}, {1.0, QColor(120, 0, 0)}}));
    p.setPen(QPen(QColor(90, 0, 0), 0.4));
    p.drawEllipse(lamp, 2.3, 1.6);
}

} // namespace

QImage heatDetector()
{
    return render(QSize(68, 59), heatDetectorPainting);
}

QImage spareHeatHead()
{
    return render(QSize(65, 57), [](QPainter& p) {
        // This picture is 3 narrower and 2 lower than the full one, so the drawing is shifted to
        // share the loss between the sides. The base, from 2.5 to 65.5, then spans 1.0 to 64.0 of
        // the 65 available.
        p.translate(-1.5, -0.8);
        heatDetectorPainting(p);
    });
}

} // namespace assetgen
