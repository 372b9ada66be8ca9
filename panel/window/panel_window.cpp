/*
 * Joins the panel's state to Qt widgets in one direction: an input event runs a panel handler
 * through run(), and sync() then copies the resulting state out to widgets, painted areas and
 * timers. Controls with a widget are reached through widgets_, while labels, shapes and lines have
 * none and are drawn by their container's paint event. Presses on picture boxes become either a
 * drag or a click, depending on the control's drag mode at the moment of the press. The
 * constructor must create the drag layer and build the widgets before its first sync(), which uses
 * both.
 */
#include "panel/window/panel_window.h"

#include "assets/manifest.h"
#include "panel/layout/layout.h"
#include "panel/window/painting.h"
#include "platform/drag_layer.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace kvr {

namespace {
// Name of the dynamic property in which build() stores a widget's control index, so that
// controlAt() can get from a widget back to its control.
const char* const kControlProperty = "kvrControl";

QIcon storedWindowIcon()
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(asset::WindowIcon32), QSize(32, 32));
    icon.addFile(QString::fromLatin1(asset::WindowIcon16), QSize(16, 16));
    return icon;
}
} // namespace

PanelWindow::PanelWindow(Panel& panel, Navigation navigation, QWidget* parent)
    : QWidget(parent), panel_(panel), navigation_(std::move(navigation))
{
    setObjectName(QStringLiteral("KVR01"));
    setWindowTitle(QStringLiteral("KVR01"));
    setWindowIcon(storedWindowIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setCursor(iconPointer());
    resize(13995 / kTwipsPerPixel, 10215 / kTwipsPerPixel);

    // The drag layer knows controls only as integers, so indexes are cast back to Ctl here. Both
    // notifications go through run(), so a state change made by a handler shows while the drag is
    // still going on.
    drag_ = new DragLayer(
        this, [this](QPoint pos) { return index(controlAt(pos)); },
        [this](int target, int dragged, DragLayer::Notification n) {
            run([&] { panel_.dragOver(static_cast<Ctl>(target), static_cast<Ctl>(dragged), static_cast<DragState>(n)); });
        },
        [this](int target, int dropped) {
            run([&] { panel_.dragDrop(static_cast<Ctl>(target), static_cast<Ctl>(dropped)); });
        });

    // The order must match the values of TimerId and the array in sync(), since the position alone
    // links a timer to its flag. No timer starts here; sync() does that from the panel's flags.
    const std::array<int, 3> intervals{kTimer1IntervalMs, kTimer2IntervalMs, kTimer3IntervalMs};
    for (int i = 0; i < 3; ++i) {
        timers_[i].setInterval(intervals[i]);
        // Each one's phase shows (the flashing, the logo, the lamp test's
        // second): a coarse timer could be moved by a twentieth of its
        // interval.
        timers_[i].setTimerType(Qt::PreciseTimer);
        connect(&timers_[i], &QTimer::timeout, this, [this, i] { run([&] { panel_.tick(static_cast<TimerId>(i)); }); });
    }

    build();
    sync();
}

PanelWindow::~PanelWindow() = default;

// Needs no window, as it reads only the layout table. A list's items live in the panel's state and
// not in its row, so a fixed word is given for it.
std::vector<FontUse> PanelWindow::fontUses()
{
    std::vector<FontUse> uses;
    for (const LayoutRow& row : layoutTable()) {
        if (row.kind != Kind::Label && row.kind != Kind::Button && row.kind != Kind::Frame && row.kind != Kind::List)
            continue;
        const FontSpec& f = row.font;
        uses.push_back(FontUse{f.family, f.points, f.bold, f.italic,
                               row.kind == Kind::List ? QStringLiteral("Test") : QString::fromLatin1(row.caption)});
    }
    return uses;
}

// A container's row must come before the rows it holds: its widget is looked up in widgets_ as
// their parent, and would still be null otherwise. Later rows are raised above earlier ones, so
// table order is also stacking order.
void PanelWindow::build()
{
    for (const LayoutRow& row : layoutTable()) {
        QWidget* container = row.container == Ctl::None ? this : widgets_[index(row.container)];
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::PictureBox:
            w = new PictureBox(row, panel_, *this, container);
            break;
        case Kind::Button: {
            auto* b = new FaceButton(row, container);
            const Ctl id = row.id;
            connect(b, &QAbstractButton::clicked, this, [this, id] { controlClicked(id); });
            w = b;
            break;
        }
        case Kind::List: {
            auto* list = new ListBox(row, container);
            const Ctl id = row.id;
            connect(list, &QComboBox::activated, this, [this, id](int position) {
                run([&] { panel_.chooseListItem(id, position); });
            });
            // Only an editable list has a line edit. textEdited is emitted for the user's typing
            // and not for setText(), so text written by sync() does not come back as input.
            if (QLineEdit* edit = list->lineEdit())
                connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                    run([&] { panel_.typeListText(id, text); });
                });
            w = list;
            break;
        }
        case Kind::Frame:
            w = new FrameBox(row, panel_, container);
            break;
        case Kind::SoundContainer:
            w = new SoundBox(row, container);
            break;
        case Kind::Label:
        case Kind::Shape:
        case Kind::Line:
            break;
        }
        if (!w)
            continue;
        w->setProperty(kControlProperty, index(row.id));
        w->setGeometry(pixelRect(row));
        w->raise();
        widgets_[index(row.id)] = w;
    }
}

// Can run after any handler, so it changes only what differs. The casts rely on build() having
// made each widget from the same row's kind.
void PanelWindow::sync()
{
    // Widgets to show, containers before what they hold.
    std::array<QWidget*, kControlCount> toShow{};
    int showing = 0;
    for (const LayoutRow& row : layoutTable()) {
        QWidget* w = widgets_[index(row.id)];
        if (!w)
            continue;
        const ControlState& s = panel_.at(row.id);
        switch (row.kind) {
        case Kind::PictureBox: static_cast<PictureBox*>(w)->apply(s); break;
        case Kind::Button: static_cast<FaceButton*>(w)->apply(s); break;
        case Kind::List: static_cast<ListBox*>(w)->apply(s); break;
        default: break;
        }
        // Compares the widget's own shown or hidden setting. isVisible() would also be false while
        // the window or a frame around it is hidden, as during the constructor.
        if (w->isVisibleTo(w->parentWidget()) == s.visible)
            continue;
        if (s.visible)
            toShow[showing++] = w;
        else
            w->setVisible(false);
    }
    // What they hold first: shown inside a container still hidden, a widget
    // appears with its container, at the cost of one look at the pointer for
    // the lot instead of one each.
    while (showing > 0)
        toShow[--showing]->setVisible(true);
    syncPainted();

    // A pressed box that has disappeared ends its press.
    if ((drag_->active() && (!drag_->source() || !drag_->source()->isVisible())) ||
        (clickPressed_ && !clickPressed_->isVisible()))
        endPress();

    const std::array<bool, 3> enabled{panel_.timers.Timer1, panel_.timers.Timer2, panel_.timers.Timer3};
    for (int i = 0; i < 3; ++i) {
        // Starting an active timer would restart its interval. With the 1000 ms timer, a click 900
        // ms in would delay the tick to 1900 ms, and steady clicking could hold it off for good.
        if (enabled[i] && !timers_[i].isActive())
            timers_[i].start();
        else if (!enabled[i] && timers_[i].isActive())
            timers_[i].stop();
    }
}

void PanelWindow::syncPainted()
{
    for (const LayoutRow& row : layoutTable()) {
        if (row.kind != Kind::Label && row.kind != Kind::Shape && row.kind != Kind::Line)
            continue;
        const ControlState& s = panel_.at(row.id);
        Painted& last = painted_[index(row.id)];
        if (last.visible == s.visible && last.fill == s.fill && last.border == s.border && last.caption == s.caption)
            continue;
        // What it covered and what it covers now.
        const QRect extent = s.visible ? paintedExtent(row, s.caption) : QRect();
        // The union erases the old drawing as well: if a caption shrinks from 80 to 50 pixels, all
        // 80 are repainted. For a control just hidden the new extent is empty, which leaves the
        // old one.
        const QRect dirty = last.extent | extent;
        last = {s.visible, s.fill, s.border, s.caption, extent};
        QWidget* container = row.container == Ctl::None ? this : widgets_[index(row.container)];
        if (container)
            container->update(dirty);
    }
}

Ctl PanelWindow::controlAt(QPoint windowPos) const
{
    // childAt() gives the deepest visible child, which may be an inner part such as a list's line
    // edit. That part carries no property, so the walk goes up to the control around it.
    for (QWidget* w = childAt(windowPos); w && w != this; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid())
            return static_cast<Ctl>(v.toInt());
    }
    return Ctl::None;
}

bool PanelWindow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowBlocked:    // a message box opened: it takes the release
    case QEvent::WindowDeactivate: // another window took the mouse
    case QEvent::Hide:
        endPress();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void PanelWindow::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    paintRows(p, panel_, Ctl::None, e->region());
}

void PanelWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (navigation_.exit)
        navigation_.exit();
}

// Back and Exit go to the window's holder without run(), as they change no panel state. Either
// function may be empty, and calling an empty std::function throws.
void PanelWindow::controlClicked(Ctl c)
{
    switch (c) {
    case Ctl::Back:
        if (navigation_.back)
            navigation_.back();
        break;
    case Ctl::Exit:
        if (navigation_.exit)
            navigation_.exit();
        break;
    default:
        run([&] { panel_.click(c); });
        break;
    }
}

void PanelWindow::endPress()
{
    clickPressed_ = nullptr;
    if (drag_->active())
        drag_->cancel();
}

bool PanelWindow::draggingFrom(const PictureBox* box) const
{
    return drag_->active() && drag_->source() == box;
}

void PanelWindow::boxPressed(PictureBox* box, QPoint globalPos, bool doubleClick)
{
    endPress(); // a press whose release never came
    const Ctl c = box->control();
    if (panel_.at(c).drag == DragMode::Draggable) {
        // A draggable box delivers no click: every press drags it, the
        // second of a double-click too.
        drag_->press(box, index(c), globalPos);
        return;
    }
    // A double-click on a picture box is one click: its second press
    // raises none.
    if (!doubleClick)
        clickPressed_ = box;
}

void PanelWindow::boxMoved(PictureBox* box, QPoint globalPos)
{
    if (draggingFrom(box))
        drag_->move(globalPos);
}

void PanelWindow::boxReleased(PictureBox* box, QPoint globalPos, bool inside)
{
    // Asks the drag layer and not the control's present mode, so a press that began as a drag ends
    // as one even if a handler changed the mode meanwhile.
    if (draggingFrom(box)) {
        drag_->release(globalPos);
        return;
    }
    const bool clicked = clickPressed_ == box && inside;
    // Cleared before the click is handled, so the press is already over if the handler hides the
    // box or opens a message box. A release outside the box also ends the press, without a click.
    clickPressed_ = nullptr;
    if (clicked)
        controlClicked(box->control());
}

} // namespace kvr
