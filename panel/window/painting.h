#pragma once

// Painting of the panel's labels, shapes and lines, and the conversions from
// the layout's twips and colours to Qt's pixels and colours.

#include "panel/layout/layout.h"
#include "panel/state/panel.h"

#include <QColor>
#include <QCursor>
#include <QRect>

class QPainter;
class QRegion;

namespace kvr {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The control's rectangle in pixels, relative to its container. For a line,
// the rectangle that holds it, grown by its width.
QRect pixelRect(const LayoutRow& row);

// The rectangle a painted control (label, shape or line) may touch, relative
// to its container: its box, grown for antialiasing; for a label also its
// text as laid out with that caption (a label draws past its box), with room
// for glyphs that reach beyond their advance.
QRect paintedExtent(const LayoutRow& row, const QString& caption);

// Paints the visible labels, shapes and lines of `container` that touch
// `area`, back to front.
void paintRows(QPainter& painter, const Panel& panel, Ctl container, const QRegion& area);

// The platform's icon pointer: a small square within a square.
const QCursor& iconPointer();

} // namespace kvr
