#pragma once

// Our own drag and drop, on plain mouse events.
//
// Pressing the mouse on a draggable box starts a drag of that box. An outline
// of the box's size follows the pointer while the box stays where it is. The
// topmost visible control under the pointer is told when the drag enters it,
// moves over it or leaves it, with the dragged control; the dragged box itself
// is told too, so moving out of its own area gives it a leave about itself.
// Releasing the button tells the control under the pointer of the drop.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QRubberBand;

namespace kvr {

class DragLayer : public QObject {
public:
    enum class Notification { Enter = 0, Leave = 1, Over = 2 };

    // Finds the control under a point of the window (window coordinates);
    // returns 0 for none.
    using HitTest = std::function<int(QPoint windowPos)>;
    using OverHandler = std::function<void(int target, int dragged, Notification)>;
    using DropHandler = std::function<void(int target, int dropped)>;

    DragLayer(QWidget* window, HitTest hitTest, OverHandler over, DropHandler drop);
    ~DragLayer() override;

    // Called by the dragged box from its mouse events (global positions).
    void press(QWidget* source, int dragged, QPoint globalPos);
    void move(QPoint globalPos);
    void release(QPoint globalPos);

    // Ends a drag in progress without a drop (a message box opens, the
    // dragged box disappears).
    void cancel();

    bool active() const { return dragged_ != 0; }
    int dragged() const { return dragged_; }
    QWidget* source() const { return source_; }
    QRect outline() const; // window coordinates; empty when no drag runs

private:
    void moveOutline(QPoint globalPos);

    QWidget* window_;
    HitTest hitTest_;
    OverHandler over_;
    DropHandler drop_;
    QRubberBand* band_;
    QPointer<QWidget> source_;
    int dragged_ = 0;
    int current_ = 0;   // the control the drag is over
    QPoint grabOffset_; // pointer relative to the box's corner
};

} // namespace kvr
