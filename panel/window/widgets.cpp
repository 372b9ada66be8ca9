#include "panel/window/widgets.h"

#include "assets/manifest.h"
#include "panel/window/painting.h"
#include "platform/command_button.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

namespace kvr {

// The order settles the corner pixels that two lines share: the light lines come after the dark
// ones, so the top right and bottom left corners end up light. Antialiasing stays off on the
// painter afterwards.
void paintSunkenBorder(QPainter& p, const QRect& r)
{
    // The classic single 3D border: dark above and left, light below and right.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
}

namespace {
constexpr int kBorder = 2; // width of the default single border, pixels

// Each widget is named after its control, so tests and tools find it by name.
QString nameOf(const LayoutRow& row) { return qs(controlName(row.id)); }
} // namespace

// --- PictureBox -----------------------------------------------------------

PictureBox::PictureBox(const LayoutRow& row, const Panel& panel, ControlEvents& events, QWidget* parent)
    : QWidget(parent), row_(row), panel_(panel), events_(events)
{
    setObjectName(nameOf(row));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void PictureBox::apply(const ControlState& s)
{
    const QRect r = pixelRect(row_);
    // The position always comes from the layout. The size comes from the state once it is valid; a
    // default QSize is not, and leaves the laid-out size.
    const QRect wanted(r.topLeft(), s.size.isValid() ? s.size : r.size());
    if (geometry() != wanted)
        setGeometry(wanted);
    // Copies of a QImage share a cache key and altering one gives it a new key, so this detects a
    // new picture without comparing pixels.
    if (s.image.cacheKey() != imageKey_ || !(s.back == back_)) {
        imageKey_ = s.image.cacheKey();
        back_ = s.back;
        update();
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(back_));
    const ControlState& s = panel_.at(row_.id);
    // With a border the picture starts at (2, 2) and is clipped 2 pixels short of the far edges,
    // so a picture larger than the box cannot run over the border.
    const int inset = row_.hasBorder ? kBorder : 0;
    if (!s.image.isNull()) {
        p.setClipRect(rect().adjusted(inset, inset, -inset, -inset));
        p.drawImage(QPoint(inset, inset), s.image);
        p.setClipping(false);
    }
    if (row_.hasBorder)
        paintSunkenBorder(p, rect());
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        events_.boxPressed(this, e->globalPosition().toPoint(), false);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends this in place of the second press of a double-click.
    if (e->button() == Qt::LeftButton)
        events_.boxPressed(this, e->globalPosition().toPoint(), true);
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    events_.boxMoved(this, e->globalPosition().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        events_.boxReleased(this, e->globalPosition().toPoint(), rect().contains(e->position().toPoint()));
}

// --- FaceButton -----------------------------------------------------------

FaceButton::FaceButton(const LayoutRow& row, QWidget* parent)
    : QAbstractButton(parent), row_(row)
{
    setObjectName(nameOf(row));
    setFont(panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize FaceButton::sizeHint() const
{
    return pixelRect(row_).size();
}

void FaceButton::apply(const ControlState& s)
{
    if (text() != s.caption)
        setText(s.caption);
    // Qt repaints by itself when the text changes, but knows nothing of the face colour, so that
    // needs its own update().
    if (!(face_ == s.back)) {
        face_ = s.back;
        update();
    }
}

void FaceButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCommandButton(p, *this, toQColor(face_));
}

// --- FrameBox -------------------------------------------------------------

FrameBox::FrameBox(const LayoutRow& row, const Panel& panel, QWidget* parent)
    : QWidget(parent), row_(row), panel_(panel),
      font_(panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic))
{
    setObjectName(nameOf(row));
    setCursor(iconPointer());
    // A frame shows the system's button-face colour behind its contents.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
}

void FrameBox::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QString& caption = panel_.at(row_.id).caption;
    // The flag makes the first paint measure even an empty caption, which equals the default one;
    // the height is needed regardless, as it places the frame's top line.
    if (!captionMeasured_ || measuredCaption_ != caption) {
        // Measured when it changes, not at every repaint.
        captionMeasured_ = true;
        measuredCaption_ = caption;
        const QFontMetrics fm(font_);
        captionHeight_ = fm.height();
        captionWidth_ = fm.horizontalAdvance(caption);
    }
    p.setFont(font_);
    // Runs the top line through the middle of the caption: a height of 16 puts it at 8.
    const int top = captionHeight_ / 2;
    const QRect box = rect().adjusted(0, top, -1, -1);
    // Etched frame line.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(QColor(255, 255, 255));
    // One pixel right and down from the grey outline, which gives the groove its light edge.
    p.drawRect(box.adjusted(1, 1, 0, 0));
    if (!caption.isEmpty()) {
        const QRect textRect(8, 0, captionWidth_ + 4, captionHeight_);
        if (e->region().intersects(textRect)) {
            // Wipes out the frame line behind the caption, so the text sits in a gap. The 4 extra
            // pixels leave 2 on each side of the centred text.
            p.fillRect(textRect, palette().window());
            p.setPen(toQColor(row_.fore));
            p.drawText(textRect, Qt::AlignCenter, caption);
        }
    }
    // Comes last so that painted controls lie over the frame line, and because it turns on
    // antialiasing, which would blur the lines above.
    paintRows(p, panel_, row_.id, e->region());
}

// --- ListBox --------------------------------------------------------------

ListBox::ListBox(const LayoutRow& row, QWidget* parent)
    : QComboBox(parent), row_(row)
{
    setObjectName(nameOf(row));
    setFont(panelFont(row.font.family, row.font.points, row.font.bold, row.font.italic));
    setEditable(row.list == ListKind::Editable);
    setInsertPolicy(QComboBox::NoInsert); // typing adds no item
    setMaxVisibleItems(16);
    setCursor(Qt::ArrowCursor);
    if (QLineEdit* edit = lineEdit()) {
        // Typed text only changes the field. QComboBox would otherwise choose
        // the item that the text names, raising the list's click, when Enter
        // is pressed or the field loses the focus, and its completer would
        // complete the text as it is typed.
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        setCompleter(nullptr);
        edit->setCursor(Qt::IBeamCursor);
        // A chosen item's text is put into the field with the cursor after
        // it, which scrolls a long name to its end.
        connect(this, &QComboBox::activated, this, &ListBox::showTextFromStart);
    }
}

void ListBox::showTextFromStart()
{
    if (QLineEdit* edit = lineEdit())
        edit->setCursorPosition(0);
}

void ListBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    showTextFromStart();
}

void ListBox::apply(const ControlState& s)
{
    // Shows the state without raising the list's click (activated is only
    // emitted for a user's choice; the blocker keeps the rest quiet).
    QSignalBlocker block(this);
    bool same = count() == s.items.size();
    for (int i = 0; same && i < count(); ++i)
        same = itemText(i) == s.items[i];
    if (!same) {
        clear();
        addItems(s.items);
    }
    bool textSet = false;
    if (currentIndex() != s.listIndex) {
        setCurrentIndex(s.listIndex);
        textSet = true;
    }
    if (isEditable() && currentText() != s.text) {
        setEditText(s.text);
        textSet = true;
    }
    if (textSet)
        showTextFromStart();
}

// --- SoundBox -------------------------------------------------------------

SoundBox::SoundBox(const LayoutRow& row, QWidget* parent)
    : QWidget(parent), row_(row)
{
    setObjectName(nameOf(row));
    setCursor(Qt::ArrowCursor);
    setToolTip(QStringLiteral("Wave Sound"));
}

void SoundBox::paintEvent(QPaintEvent*)
{
    static const QPixmap speaker(QString::fromLatin1(asset::Loudspeaker));
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 255));
    if (!speaker.isNull())
        p.drawPixmap(QPoint((width() - speaker.width()) / 2, (height() - speaker.height()) / 2), speaker);
    paintSunkenBorder(p, rect());
}

} // namespace kvr
