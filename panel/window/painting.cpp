#include "panel/window/painting.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>
#include <array>

namespace kvr {

QRect pixelRect(const LayoutRow& row)
{
    if (row.kind == Kind::Line) {
        const QRect r = QRect(QPoint(px(row.left), px(row.top)), QPoint(px(row.width), px(row.height))).normalized();
        const int grow = row.borderWidth + 1;
        return r.adjusted(-grow, -grow, grow, grow);
    }
    const int h = row.kind == Kind::List ? kListHeightTwips : row.height;
    return QRect(px(row.left), px(row.top), px(row.width), px(h));
}

namespace {

void paintShape(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    QRectF r = pixelRect(row);
    if (row.shape == ShapeKind::Circle || row.shape == ShapeKind::RoundedSquare) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPen pen(Qt::NoPen);
    if (row.border) {
        pen = QPen(toQColor(s.border), row.borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        const qreal inset = row.borderWidth / 2.0;
        r.adjust(inset, inset, -inset, -inset);
    }
    p.setPen(pen);
    p.setBrush(row.back ? QBrush(toQColor(s.fill)) : QBrush(Qt::NoBrush));
    const qreal radius = std::min(r.width(), r.height()) / 6.0;
    switch (row.shape) {
    case ShapeKind::Rectangle: p.drawRect(r); break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(r); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: p.drawRoundedRect(r, radius, radius); break;
    case ShapeKind::None: break;
    }
}

int labelFlags(const LayoutRow& row)
{
    int flags = Qt::AlignTop | Qt::TextDontClip;
    flags |= row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    if (row.wraps)
        flags |= Qt::TextWordWrap;
    return flags;
}

// What each label was last measured with, so a repaint does not lay its
// text out again only to learn where it goes.
struct LabelMeasure {
    bool fontMade = false;
    QFont font;
    bool measured = false;
    QString caption; // the caption `extent` was measured for
    QRect extent;
};

LabelMeasure& measureOf(const LayoutRow& row)
{
    static std::array<LabelMeasure, kControlCount> measures;
    LabelMeasure& m = measures[index(row.id)];
    if (!m.fontMade) {
        m.fontMade = true;
        m.font = panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic);
    }
    return m;
}

void paintLabel(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    const QRect r = pixelRect(row);
    if (row.back)
        p.fillRect(r, toQColor(*row.back));
    if (s.caption.isEmpty())
        return;
    p.setPen(toQColor(row.fore));
    p.setFont(measureOf(row).font);
    p.drawText(r, labelFlags(row), s.caption);
}

void paintLine(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    QPen pen(toQColor(s.border), row.borderWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPoint(px(row.left), px(row.top)), QPoint(px(row.width), px(row.height)));
}

} // namespace

QRect paintedExtent(const LayoutRow& row, const QString& caption)
{
    const QRect r = pixelRect(row);
    if (row.kind != Kind::Label)
        return r.adjusted(-2, -2, 2, 2);
    LabelMeasure& m = measureOf(row);
    if (!m.measured || m.caption != caption) {
        const QFontMetrics fm(m.font);
        const QRect text = caption.isEmpty() ? QRect() : fm.boundingRect(r, labelFlags(row), caption);
        // Italics and some glyphs' ink reach past the advance the layout
        // counts; half a line covers them.
        const int margin = fm.height() / 2 + 2;
        m.measured = true;
        m.caption = caption;
        m.extent = (r | text).adjusted(-margin, -margin, margin, margin);
    }
    return m.extent;
}

void paintRows(QPainter& p, const Panel& panel, Ctl container, const QRegion& area)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LayoutRow& row : layoutTable()) {
        if (row.container != container)
            continue;
        const ControlState& s = panel.at(row.id);
        if (!s.visible)
            continue;
        if (row.kind != Kind::Label && row.kind != Kind::Shape && row.kind != Kind::Line)
            continue;
        if (!area.intersects(paintedExtent(row, s.caption)))
            continue;
        switch (row.kind) {
        case Kind::Shape: paintShape(p, row, s); break;
        case Kind::Label: paintLabel(p, row, s); break;
        case Kind::Line: paintLine(p, row, s); break;
        default: break;
        }
    }
}

const QCursor& iconPointer()
{
    static const QCursor cursor = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(QPen(Qt::white, 3));
        p.drawRect(1, 1, 13, 13);
        p.drawRect(5, 5, 5, 5);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(1, 1, 13, 13);
        p.drawRect(5, 5, 5, 5);
        p.end();
        return QCursor(pm, 8, 8);
    }();
    return cursor;
}

} // namespace kvr
