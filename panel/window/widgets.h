#pragma once

// The panel window's widget kinds. Each shows one control's state (the
// window shows and hides them); none holds behaviour: events go to the
// window, which calls the panel's handlers.

#include "panel/layout/layout.h"
#include "panel/state/panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>

#include <functional>

namespace kvr {

class PictureBox;

// Receives the mouse events of the picture boxes. The boxes keep nothing of
// a press: what a press began (a click or a drag) is the receiver's to know
// and to end, so that nothing is left over when a release never comes.
class ControlEvents {
public:
    virtual ~ControlEvents() = default;
    // `doubleClick`: the second press of a double-click.
    virtual void boxPressed(PictureBox* box, QPoint globalPos, bool doubleClick) = 0;
    virtual void boxMoved(PictureBox* box, QPoint globalPos) = 0;
    // `inside`: released over the box itself.
    virtual void boxReleased(PictureBox* box, QPoint globalPos, bool inside) = 0;
};

// A picture box: its back colour, its own picture from the top-left corner,
// and the default single border where the layout gives one.
class PictureBox : public QWidget {
public:
    PictureBox(const LayoutRow& row, const Panel& panel, ControlEvents& events, QWidget* parent);
    Ctl control() const { return row_.id; }
    void apply(const ControlState& s);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    const LayoutRow& row_;
    const Panel& panel_;
    ControlEvents& events_;
    qint64 imageKey_ = -1;
    Rgb back_{};
};

// A command button whose face shows its back colour.
class FaceButton : public QAbstractButton {
public:
    FaceButton(const LayoutRow& row, QWidget* parent);
    Ctl control() const { return row_.id; }
    void apply(const ControlState& s);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const LayoutRow& row_;
    Rgb face_{};
};

// A captioned frame that paints its own labels, shapes and lines.
class FrameBox : public QWidget {
public:
    FrameBox(const LayoutRow& row, const Panel& panel, QWidget* parent);
    Ctl control() const { return row_.id; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const LayoutRow& row_;
    const Panel& panel_;
    QFont font_;
    // The caption as last measured.
    bool captionMeasured_ = false;
    QString measuredCaption_;
    int captionWidth_ = 0, captionHeight_ = 0;
};

// A drop-down list: editable (a text field above the list) or fixed.
class ListBox : public QComboBox {
public:
    ListBox(const LayoutRow& row, QWidget* parent);
    Ctl control() const { return row_.id; }
    void apply(const ControlState& s);

protected:
    void focusOutEvent(QFocusEvent*) override;

private:
    // The text field shows its text from its first letter, however long.
    void showTextFromStart();

    const LayoutRow& row_;
};

// A sound-object container: a bordered box showing a loudspeaker.
class SoundBox : public QWidget {
public:
    SoundBox(const LayoutRow& row, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const LayoutRow& row_;
};

// Paints the default single border of a box, inside its rectangle.
void paintSunkenBorder(QPainter& p, const QRect& r);

} // namespace kvr
