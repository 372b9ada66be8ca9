// Shared tools of the asset generator: supersampled rendering, a small
// stroke alphabet for the few legends the pictures carry, shading helpers and
// a fixed-seed random source.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

namespace assetgen {

using Painting = std::function<void(QPainter&)>;

// Paints `paint` in picture coordinates on a canvas `factor` times larger and
// scales the result down to `size`, which gives clean antialiased detail at
// the small sizes of the panel pictures. `background` may be transparent.
QImage render(QSize size, const Painting& paint, QColor background = Qt::white, int factor = 4);

// Centre lines of `text` set in the stroke alphabet, `height` high, centred
// on `centre`. Stroke the path with a pen (or outline it with
// QPainterPathStroker) to get the letters. Known letters: E F I K N O R V.
QPainterPath letterPath(const QString& text, QPointF centre, double height, double gap);

// Strokes `letters` with round joins in `colour`.
void strokeLetters(QPainter& p, const QPainterPath& letters, QColor colour, double width);

// A horizontal gradient that shades a vertical cylinder spanning `left` to
// `right`: darker at both edges, with a highlight left of the middle.
QLinearGradient cylinderShade(double left, double right, QColor base, double highlight = 0.35);

// A gradient from `from` to `to` through `stops` (position, colour).
QLinearGradient linearGradient(QPointF from, QPointF to, const QGradientStops& stops);

// A gradient out from `centre` to `radius`, lit from `focal` (the centre
// unless given), through `stops`.
QRadialGradient radialGradient(QPointF centre, double radius, const QGradientStops& stops);
QRadialGradient radialGradient(QPointF centre, double radius, QPointF focal, const QGradientStops& stops);

// The closed outline through `corners`.
QPainterPath closedPath(const QPolygonF& corners);

// A colour mixed from `a` and `b` (t = 0 gives a).
QColor mix(QColor a, QColor b, double t);

// An arrow from `tail` to the point `tip`: a shaft `shaft` wide and a head
// `head` long and one and a half times as wide as long.
void drawArrow(QPainter& p, QPointF tail, QPointF tip, double shaft, double head, QColor colour);

// Deterministic pseudo-random numbers (splitmix64), the same on every run.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                           // in [0, 1)
    double uniform(double low, double high);
private:
    std::uint64_t state_;
};

} // namespace assetgen
