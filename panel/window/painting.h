#pragma once

// Painting of the panel's labels, shapes and lines, and the conversions from
// the layout's twips and colours to Qt's pixels and colours.

#include "panel/layout/layout.h"
#include "panel/state/panel.h"

#include <QColor>
#include <QCursor>
#include <QRect>

class QPainter;

namespace kvr {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The control's rectangle in pixels, relative to its container. For a line,
// the rectangle that holds it, grown by its width.
QRect pixelRect(const LayoutRow& row);

// Paints every visible label, shape and line of `container`, back to front.
void paintRows(QPainter& painter, const Panel& panel, Ctl container);

// The platform's icon pointer: a small square within a square.
const QCursor& iconPointer();

} // namespace kvr
