/*
 * Paints pictures through a caller's function on an enlarged canvas, and supplies the geometry,
 * colours and random numbers for them. Text takes two steps: letterPath turns a string into centre
 * lines, and strokeLetters gives them thickness. The functions share no state, so they can be
 * called in any order. Only Random keeps state, and its results depend on the seed and on how many
 * draws came before.
 */
#include "drawing.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace assetgen {

QImage render(QSize size, const Painting& paint, QColor background, int factor)
{
    // Premultiplied alpha lets the final downscale average translucent edges without pulling in
    // the colour of clear pixels.
    QImage canvas(size * factor, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(background);
    {
        // The inner scope ends the painter before the canvas is scaled or returned.
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor, factor);
        paint(p);
    }
    if (factor == 1)
        return canvas;
    return canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

namespace {

// One letter's centre lines in a box one unit high, `width` units wide.
struct Letter {
    double width;
    QPainterPath path;
};

Letter letter(QChar c)
{
    QPainterPath path;
    double w = 0.6;
    switch (c.toLatin1()) {
    case 'E':
        w = 0.55;
        path.moveTo(w, 0); path.lineTo(0, 0); path.lineTo(0, 1); path.lineTo(w, 1);
        path.moveTo(0, 0.5); path.lineTo(w * 0.85, 0.5);
        break;
    case 'F':
        w = 0.55;
        path.moveTo(0, 1); path.lineTo(0, 0); path.lineTo(w, 0);
        path.moveTo(0, 0.48); path.lineTo(w * 0.82, 0.48);
        break;
    case 'I':
        w = 0.0;
        path.moveTo(0, 0); path.lineTo(0, 1);
        break;
    case 'K':
        w = 0.62;
        path.moveTo(0, 0); path.lineTo(0, 1);
        path.moveTo(w, 0); path.lineTo(0, 0.62);
        path.moveTo(0.2, 0.45); path.lineTo(w, 1);
        break;
    case 'N':
        w = 0.6;
        path.moveTo(0, 1); path.lineTo(0, 0); path.lineTo(w, 1); path.lineTo(w, 0);
        break;
    case 'O':
        w = 0.7;
        path.addEllipse(QRectF(0, 0, w, 1));
        break;
    case 'R':
        w = 0.6;
        path.moveTo(0, 1); path.lineTo(0, 0); path.lineTo(0.3, 0);
        // The bowl peaks at x = 0.54 halfway along the curve, inside the letter's 0.6 width.
        path.cubicTo(0.62, 0, 0.62, 0.52, 0.3, 0.52);
        path.lineTo(0, 0.52);
        path.moveTo(0.28, 0.52); path.lineTo(w, 1);
        break;
    case 'V':
        w = 0.7;
        path.moveTo(0, 0); path.lineTo(w / 2, 1); path.lineTo(w, 0);
        break;
    default:
        w = 0.5; // a blank
        break;
    }
    return {w, path};
}

} // namespace

// Lays the letters out in units of one letter height, then scales and centres them together. "OK"
// at height 10 and gap 2 measures 0.7 + 0.2 + 0.62 = 1.52 units, so it starts 7.6 left of the
// centre. The height must not be zero, as the gap is divided by it.
QPainterPath letterPath(const QString& text, QPointF centre, double height, double gap)
{
    QPainterPath all;
    double x = 0;
    for (int i = 0; i < text.size(); ++i) {
        const Letter l = letter(text.at(i));
        all.addPath(l.path.translated(x, 0));
        x += l.width + (i + 1 < text.size() ? gap / height : 0);
    }
    QTransform t;
    // QTransform applies the later call to the points first, so this shift is in picture units and
    // is not multiplied by the height.
    t.translate(centre.x() - x * height / 2, centre.y() - height / 2);
    t.scale(height, height);
    return t.map(all);
}

void strokeLetters(QPainter& p, const QPainterPath& letters, QColor colour, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // Square caps carry each open end half the pen width past its centre line, so the ink stands
    // taller than the path.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(letters);
    p.restore();
}

QColor mix(QColor a, QColor b, double t)
{
    // Rounds to the nearest step: 0 to 255 at t = 0.45 gives 115. A t outside 0 to 1 can leave the
    // colour range.
    auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QLinearGradient linearGradient(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient g(from, to);
    g.setStops(stops);
    return g;
}

QRadialGradient radialGradient(QPointF centre, double radius, const QGradientStops& stops)
{
    QRadialGradient g(centre, radius);
    g.setStops(stops);
    return g;
}

QRadialGradient radialGradient(QPointF centre, double radius, QPointF focal, const QGradientStops& stops)
{
    QRadialGradient g(centre, radius, focal);
    g.setStops(stops);
    return g;
}

QPainterPath closedPath(const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QLinearGradient cylinderShade(double left, double right, QColor base, double highlight)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, base.darker(190));
    // The clamps keep the base stops off the dark edges: a highlight of 0.1 puts this one at 0.05,
    // not -0.1.
    g.setColorAt(std::max(0.05, highlight - 0.2), base);
    g.setColorAt(highlight, mix(base, Qt::white, 0.45));
    g.setColorAt(std::min(0.95, highlight + 0.22), base);
    g.setColorAt(1.0, base.darker(230));
    return g;
}

void drawArrow(QPainter& p, QPointF tail, QPointF tip, double shaft, double head, QColor colour)
{
    const double dx = tip.x() - tail.x();
    const double dy = tip.y() - tail.y();
    const double length = std::hypot(dx, dy);
    // Coinciding points give no direction, and the divisions below would be by zero.
    if (length <= 0)
        return;
    const double ux = dx / length;
    const double uy = dy / length;
    const QPointF base(tip.x() - ux * head, tip.y() - uy * head);
    const QPointF across(-uy, ux);
    p.save();
    p.setPen(QPen(colour, shaft, Qt::SolidLine, Qt::FlatCap));
    // The shaft runs 0.3 units into the head so that no seam shows between them.
    p.drawLine(tail, base + QPointF(ux * 0.3, uy * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPolygonF headShape;
    headShape << tip << base + across * head * 0.75 << base - across * head * 0.75;
    p.drawPolygon(headShape);
    p.restore();
}

std::uint64_t Random::next()
{
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Random::uniform()
{
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Random::uniform(double low, double high)
{
    return low + (high - low) * uniform();
}

} // namespace assetgen
