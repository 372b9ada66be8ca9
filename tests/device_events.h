#pragma once

// Drag gestures on the field devices and the check that an event changed
// nothing but showed reminders, shared by the detector and end-of-line tests.

#include "doubles.h"

#include <QTest>

#include <functional>

namespace kvr::test {

inline constexpr Ctl kIndicatorLeds[] = {Ctl::LEDfire1,   Ctl::LEDfault1,      Ctl::LEDfire2,     Ctl::LEDfault2,
                                         Ctl::LEDSounder, Ctl::LEDcommonfault, Ctl::LEDEvacuation};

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

inline QString describe(Rgb c) { return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

// What every control shows, one line each.
inline QStringList snapshot(const Panel& p)
{
    QStringList lines;
    for (int i = 1; i < kControlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        const ControlState& s = p.at(c);
        lines << QStringLiteral("%1 shown=%2 fill=%3 border=%4 back=%5 picture=%6 size=%7x%8 drag=%9")
                     .arg(QString::fromLatin1(controlName(c).data()))
                     .arg(s.visible)
                     .arg(describe(s.fill), describe(s.border), describe(s.back), s.picture)
                     .arg(s.size.width())
                     .arg(s.size.height())
                     .arg(int(s.drag));
    }
    return lines;
}

// Runs `event` on a panel that has been switched off and checks that it
// showed the power reminder `reminders` times and changed nothing else.
inline void expectOnlyPowerReminders(PanelFixture& f, qsizetype reminders, const std::function<void()>& event)
{
    f.sound.requests.clear();
    f.pictures.loads.clear();
    f.reminders.shown.clear();
    const Flags flags = f.panel.flags;
    const QStringList before = snapshot(f.panel);
    event();
    QCOMPARE(f.reminders.shown, QStringList(reminders, qs(text::PowerOff)));
    QVERIFY(f.panel.flags == flags);
    QCOMPARE(snapshot(f.panel), before);
    QVERIFY(f.sound.requests.isEmpty());
    QVERIFY(f.pictures.loads.isEmpty());
}

} // namespace kvr::test
