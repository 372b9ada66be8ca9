/*
 * Runs one drag at a time, from press through move to release or cancel; a nonzero dragged_ marks
 * it as active. On a move, the control under the pointer is compared with current_ to choose
 * between Enter, Leave and Over. Handlers run synchronously and may cancel the drag, so the ids
 * still needed are copied first.
 */
#include "platform/drag_layer.h"

#include <QRubberBand>

namespace kvr {

DragLayer::DragLayer(QWidget* window, HitTest hitTest, OverHandler over, DropHandler drop)
    : QObject(window), window_(window), hitTest_(std::move(hitTest)), over_(std::move(over)), drop_(std::move(drop)),
      band_(new QRubberBand(QRubberBand::Rectangle, window))
{
    band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    band_->hide();
}

DragLayer::~DragLayer() = default;

QRect DragLayer::outline() const
{
    return active() ? band_->geometry() : QRect();
}

void DragLayer::moveOutline(QPoint globalPos)
{
    band_->move(window_->mapFromGlobal(globalPos) - grabOffset_);
}

void DragLayer::press(QWidget* source, int dragged, QPoint globalPos)
{
    // The old drag ends silently: its current target gets neither a Leave nor a drop.
    if (active())
        cancel();
    source_ = source;
    dragged_ = dragged;
    // Keeps the grabbed point under the pointer: grabbed at (10, 5) with the pointer at window
    // (200, 100), the outline goes to (190, 95).
    grabOffset_ = source->mapFromGlobal(globalPos);
    band_->resize(source->size());
    moveOutline(globalPos);
    band_->show();
    band_->raise();

    current_ = hitTest_(window_->mapFromGlobal(globalPos));
    if (current_ != 0)
        over_(current_, dragged_, Notification::Enter);
}

void DragLayer::move(QPoint globalPos)
{
    if (!active())
        return;
    moveOutline(globalPos);
    const int under = hitTest_(window_->mapFromGlobal(globalPos));
    const int dragged = dragged_;
    if (under == current_) {
        if (under != 0)
            over_(under, dragged, Notification::Over);
        return;
    }
    const int left = current_;
    current_ = under;
    if (left != 0) {
        over_(left, dragged, Notification::Leave);
        if (!active()) // the handler ended the drag
            return;
    }
    if (under != 0)
        over_(under, dragged, Notification::Enter);
}

void DragLayer::release(QPoint globalPos)
{
    if (!active())
        return;
    const int dropped = dragged_;
    const int target = hitTest_(window_->mapFromGlobal(globalPos));
    // Ends the drag before drop_ runs, so the handler finds active() false.
    cancel();
    if (target != 0)
        drop_(target, dropped);
}

void DragLayer::cancel()
{
    dragged_ = 0;
    current_ = 0;
    source_ = nullptr;
    band_->hide();
}

} // namespace kvr
