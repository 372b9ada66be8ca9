#pragma once

#include <QColor>

class QAbstractButton;
class QPainter;
class QPixmap;

namespace kvr {

// Paints a command button the classic way: its face colour (and, for a
// picture face, the picture inset by the bevel), a raised bevel that sinks
// while the button is held down, the caption centred, and the focus frame.
void paintCommandButton(QPainter& p, const QAbstractButton& button, const QColor& face,
                        const QPixmap* picture = nullptr);

} // namespace kvr
