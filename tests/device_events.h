#pragma once

// Drag gestures on the field devices and the check that an event changed
// nothing but showed reminders, shared by the detector and end-of-line tests.

#include "doubles.h"
#include "panel_snapshot.h"

#include <QTest>

#include <functional>

namespace kvr::test {

// A colour no handler paints, to tell a repaint from no paint at all.
inline constexpr Rgb kUnpainted = colour::Grey;

// The leave of a device's own drag: the part is pulled off.
inline void pullOff(Panel& p, Ctl device) { p.dragOver(device, device, DragState::Leave); }

// Another control dragged into a device, over it and out again.
inline void crossWith(Panel& p, Ctl device, Ctl dragged)
{
    p.dragOver(device, dragged, DragState::Enter);
    p.dragOver(device, dragged, DragState::Over);
    p.dragOver(device, dragged, DragState::Leave);
}

// Runs `event` on a panel that has been switched off and checks that it
// showed the power reminder `reminders` times and changed nothing else.
inline void expectOnlyPowerReminders(PanelFixture& f, qsizetype reminders, const std::function<void()>& event)
{
    f.sound.requests.clear();
    f.pictures.loads.clear();
    f.reminders.shown.clear();
    const PanelSnapshot before(f.panel);
    event();
    QCOMPARE(f.reminders.shown, QStringList(reminders, qs(text::PowerOff)));
    QCOMPARE(PanelSnapshot(f.panel).lines(), before.lines());
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.pictures.loads.isEmpty());
}

} // namespace kvr::test
