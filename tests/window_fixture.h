#pragma once

// A loaded panel on a shown panel window, the mouse gestures of the window
// tests, and the trainee's answer to a message box.

#include "doubles.h"
#include "panel/window/panel_window.h"
#include "platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace kvr::test {

// From now on, while `context` lives, every message box that opens is
// answered as the trainee answers it, with Return, once `read` has seen it
// open.
inline void answerMessageBoxes(QObject* context, std::function<void(QMessageBox&)> read = {})
{
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [read = std::move(read)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (read)
            read(*box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    poll->start(10);
}

// Presses on `from` at its centre, moves through `path` (coordinates of
// `window`) and, unless told not to, releases at the last point. The pressed
// widget holds the mouse, so every move and the release go to it.
inline void dragAlong(QWidget* from, QWidget* window, const QList<QPoint>& path, bool release = true)
{
    const QPoint start = from->rect().center();
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    for (QPoint p : path)
        QTest::mouseMove(from, from->mapFrom(window, p));
    if (release)
        QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFrom(window, path.isEmpty() ? from->mapTo(window, start) : path.last()));
}

// What shows the panel's reminders: the recording double, or the program's
// own modal message boxes, which block the window as in the program.
enum class Reminding { Recorded, MessageBoxes };

struct ProgramMessageBoxes {
    MessageBoxes messages;
};

// A loaded panel on a shown panel window, large enough for the whole layout.
struct WindowFixture : ProgramMessageBoxes, PanelFixture {
    PanelWindow w{panel, {}};

    explicit WindowFixture(Reminding reminding = Reminding::Recorded)
        : PanelFixture(reminding == Reminding::MessageBoxes ? Own{.reminders = &messages} : Own{})
    {
        messages.setParent(&w);
        w.resize(1100, 760);
        w.show();
    }

    QWidget* widget(Ctl c) const { return w.widgetOf(c); }
    QWindow* handle() const { return w.windowHandle(); }
    // A point of a control's widget, in the window's coordinates.
    QPoint at(Ctl c, QPoint inWidget) const { return widget(c)->mapTo(&w, inWidget); }
    QPoint at(Ctl c) const { return at(c, widget(c)->rect().center()); }

    // Mouse events on a control's centre through the window, as the window
    // system delivers them: a window blocked by a message box does not get them.
    void press(Ctl c) { QTest::mousePress(handle(), Qt::LeftButton, {}, at(c)); }
    void click(Ctl c) { QTest::mouseClick(handle(), Qt::LeftButton, {}, at(c)); }
};

} // namespace kvr::test
