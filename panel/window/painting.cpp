/*
 * Draws the controls that have no widget of their own onto their container, and works out the
 * rectangles that decide what is repainted. paintRows walks the layout table for one container,
 * passes over rows that are hidden or outside the dirty region, and hands the rest to a painter
 * for their kind. Label layouts sit in one static table used for both measuring and drawing, so
 * the extent always belongs to the text that is drawn. That table has no lock, so calls have to
 * stay on one thread.
 */
#include "panel/window/painting.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QStaticText>
#include <QTextOption>

#include <algorithm>
#include <array>

namespace kvr {

QRect pixelRect(const LayoutRow& row)
{
    // A line's row keeps its far end in width and height, so the rectangle spans two points, and
    // normalized() copes with a line that runs up or to the left. The growth leaves room for the
    // pen: a border width of 2 grows the rectangle by 3 on each side.
    if (row.kind == Kind::Line) {
        const QRect r = QRect(QPoint(px(row.left), px(row.top)), QPoint(px(row.width), px(row.height))).normalized();
        const int grow = row.borderWidth + 1;
        return r.adjusted(-grow, -grow, grow, grow);
    }
    // A list ignores the height in its row and takes the fixed one.
    const int h = row.kind == Kind::List ? kListHeightTwips : row.height;
    return QRect(px(row.left), px(row.top), px(row.width), px(h));
}

namespace {

void paintShape(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    QRectF r = pixelRect(row);
    // These two use the largest square centred in the box: 40 by 30 becomes 30 by 30, moved 5 to
    // the right.
    if (row.shape == ShapeKind::Circle || row.shape == ShapeKind::RoundedSquare) {
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPen pen(Qt::NoPen);
    // A pen straddles the outline it follows, so the shape is drawn in by half the border width to
    // keep the stroke inside its box; a width of 3 insets it by 1.5.
    if (row.border) {
        pen = QPen(toQColor(s.border), row.borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        const qreal inset = row.borderWidth / 2.0;
        r.adjust(inset, inset, -inset, -inset);
    }
    p.setPen(pen);
    // The row's back only decides whether the shape is filled; the colour comes from the live
    // state.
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

// Must agree with the alignment and wrapping that layoutOf gives its text option, because these
// flags measure the same text there.
int labelFlags(const LayoutRow& row)
{
    int flags = Qt::AlignTop | Qt::TextDontClip;
    flags |= row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    if (row.wraps)
        flags |= Qt::TextWordWrap;
    return flags;
}

// Each label's text as last laid out, with where it reaches, so that a
// repaint neither lays the text out again nor measures it.
struct LabelLayout {
    bool fontMade = false;
    QFont font;
    bool laidOut = false;
    QString caption; // the caption `text` and `extent` are for
    QStaticText text;
    QRect extent;
};

// Keeps one entry for each control, so a new caption replaces the old layout, and a reference
// returned earlier then shows the new one. The font is made once, from the row.
LabelLayout& layoutOf(const LayoutRow& row, const QString& caption)
{
    static std::array<LabelLayout, kControlCount> layouts;
    LabelLayout& l = layouts[index(row.id)];
    if (!l.fontMade) {
        l.fontMade = true;
        l.font = panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic);
    }
    // The flag is needed for an empty caption: it equals the default one, and without the flag the
    // first call would return an extent that was never set.
    if (l.laidOut && l.caption == caption)
        return l;
    l.laidOut = true;
    l.caption = caption;
    // Laid out as QPainter::drawText lays it out in the label's box from its
    // top: the same lines, the same places.
    const QRect r = pixelRect(row);
    l.text = QStaticText(caption);
    l.text.setTextFormat(Qt::PlainText);
    QTextOption option(row.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(row.wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    l.text.setTextOption(option);
    // Wrapping needs a width to break at and centring one to centre in; unwrapped left-aligned
    // text needs neither.
    if (row.wraps || row.align == Align::Centre)
        l.text.setTextWidth(r.width());
    l.text.prepare(QTransform(), l.font);

    const QFontMetrics fm(l.font);
    const QRect laidOut = caption.isEmpty() ? QRect() : fm.boundingRect(r, labelFlags(row), caption);
    // Italics and some glyphs' ink reach past the advance the layout
    // counts; half a line covers them.
    const int margin = fm.height() / 2 + 2;
    // A font 16 pixels high gives a margin of 10.
    l.extent = (r | laidOut).adjusted(-margin, -margin, margin, margin);
    return l;
}

void paintLabel(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    const QRect r = pixelRect(row);
    if (row.back)
        p.fillRect(r, toQColor(*row.back));
    if (s.caption.isEmpty())
        return;
    const LabelLayout& l = layoutOf(row, s.caption);
    p.setPen(toQColor(row.fore));
    p.setFont(l.font);
    p.drawStaticText(r.topLeft(), l.text);
}

void paintLine(QPainter& p, const LayoutRow& row, const ControlState& s)
{
    // Flat caps end the stroke at the two end points instead of half a pen width past them.
    QPen pen(toQColor(s.border), row.borderWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPoint(px(row.left), px(row.top)), QPoint(px(row.width), px(row.height)));
}

} // namespace

QRect paintedExtent(const LayoutRow& row, const QString& caption)
{
    if (row.kind != Kind::Label)
        return pixelRect(row).adjusted(-2, -2, 2, 2);
    return layoutOf(row, caption).extent;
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
        const QRegion here = area & paintedExtent(row, s.caption);
        if (here.isEmpty())
            continue;
        // Clipped to where it reaches: the raster engine fills a large shape
        // under a clip of many rectangles slowly, under a small one fast.
        p.save();
        if (here.rectCount() == 1)
            p.setClipRect(here.boundingRect());
        else
            p.setClipRegion(here);
        switch (row.kind) {
        case Kind::Shape: paintShape(p, row, s); break;
        case Kind::Label: paintLabel(p, row, s); break;
        case Kind::Line: paintLine(p, row, s); break;
        default: break;
        }
        p.restore();
    }
}

const QCursor& iconPointer()
{
    // Built at the first call, since a QPixmap needs the application object to exist. The wide
    // white strokes go first and the thin black ones over them, which leaves a light edge that
    // shows on dark colours. The painter is ended before the pixmap is handed to the cursor, whose
    // hot spot is the centre.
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
