#pragma once

// The panel window KVR01: builds its controls from the layout table, turns
// mouse, list and timer events into calls of the panel's handlers, and after
// every handler brings every widget in line with the panel's state.

#include "panel/state/panel.h"
#include "panel/window/widgets.h"
#include "platform/fonts.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace kvr {

class DragLayer;

class PanelWindow : public QWidget, private ControlEvents {
public:
    struct Navigation {
        std::function<void()> back; // shows the start window
        std::function<void()> exit; // ends the program
    };

    PanelWindow(Panel& panel, Navigation navigation, QWidget* parent = nullptr);
    ~PanelWindow() override;

    // The fonts the window draws in, with its laid-out texts.
    static std::vector<FontUse> fontUses();

    Panel& panel() { return panel_; }
    DragLayer& dragLayer() { return *drag_; }

    // The widget of a control; nullptr for the painted kinds (labels, shapes, lines).
    QWidget* widgetOf(Ctl c) const { return widgets_[index(c)]; }
    const QTimer& timer(TimerId t) const { return timers_[static_cast<int>(t)]; }

    // Runs a handler of the panel, then shows the state it left.
    template <class Handler>
    void run(Handler&& handler)
    {
        handler();
        sync();
    }

    // Brings every widget and timer in line with the panel's state.
    void sync();

    // Ends whatever the last press on a picture box began, a click waiting
    // for its release or a drag, without a click or a drop. Runs when a
    // message box opens, when the pressed box disappears and when the
    // window loses the mouse, so that every box is ready for its next press.
    void endPress();

    // The control under a point of the window (window coordinates): the
    // topmost visible widget control there, Ctl::None over the window's surface.
    Ctl controlAt(QPoint windowPos) const;

protected:
    bool event(QEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    // ControlEvents
    void boxPressed(PictureBox* box, QPoint globalPos, bool doubleClick) override;
    void boxMoved(PictureBox* box, QPoint globalPos) override;
    void boxReleased(PictureBox* box, QPoint globalPos, bool inside) override;

    void controlClicked(Ctl c);
    bool draggingFrom(const PictureBox* box) const;

    void build();
    void syncPainted();

    Panel& panel_;
    Navigation navigation_;
    std::array<QWidget*, kControlCount> widgets_{};
    std::array<QTimer, 3> timers_;
    DragLayer* drag_ = nullptr;
    // A clickable box pressed and waiting for its release.
    QPointer<PictureBox> clickPressed_;

    // What the painted controls showed when last painted, to repaint only
    // what changed.
    struct Painted {
        bool visible = false;
        Rgb fill{}, border{};
        QString caption;
        QRect extent; // what it covered then; empty when hidden
    };
    std::array<Painted, kControlCount> painted_{};
};

} // namespace kvr
