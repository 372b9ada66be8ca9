/*
 * Draws from back to front, each layer over the one before: face, picture, black outline, bevel,
 * caption and focus frame. The painter's pen and font stay changed afterwards.
 */
#include "platform/command_button.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

namespace kvr {

void paintCommandButton(QPainter& p, const QAbstractButton& button, const QColor& face, const QPixmap* picture)
{
    const QRect all = button.rect();
    const bool down = button.isDown();
    p.fillRect(all, face);
    if (picture && !picture->isNull())
        p.drawPixmap(2, 2, *picture);

    // A one-pixel pen draws an outline one pixel wider and higher than its rectangle: for a 100 by
    // 30 button, 99 by 29 keeps the right and bottom edges inside.
    const QRect r = all.adjusted(0, 0, -1, -1);
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r);
    p.setPen(light);
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(dark);
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));

    p.setPen(QColor(0, 0, 0));
    p.setFont(button.font());
    p.drawText(all.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter | Qt::TextWordWrap, button.text());
    if (button.hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(all.adjusted(4, 4, -5, -5));
    }
}

} // namespace kvr
