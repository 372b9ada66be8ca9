// The manual call points: the break (a click), the glass drag-off (the leave
// of a drag of the call point itself), the spare-glass refit and the test-key
// insertion (drops), and the test-key removal (a drag of the inserted key).
// The three call points differ only in their members row.

#include "assets/manifest.h"
#include "panel/devices/members.h"
#include "panel/state/panel.h"

namespace kvr {

namespace {

const CallPoint* callPointOf(Ctl c)
{
    return findRow(kCallPoints, [c](const CallPoint& row) { return row.mcp == c || row.insertedKey == c; });
}

Ctl fireLedOf(const CallPoint& row) { return circuit(row.zone).fireLed; }

} // namespace

void Panel::mcpClick(Ctl mcp)
{
    const CallPoint* row = callPointOf(mcp);
    if (!row || !powerCheck())
        return;
    loadPicture(row->mcp, asset::BMCP1);
    startAlarmSound();
    at(fireLedOf(*row)).fill = colour::Red;
    at(Ctl::LEDEvacuation).fill = colour::Red;
    flags.AlarmOn = true;
    flags.*row->healthy = false;
    flags.*row->glassRemoved = false;
    paintRings(colour::Red);
    at(row->mcp).drag = DragMode::Draggable;
    timers.Timer1 = true;
}

void Panel::mcpDragOver(Ctl mcp, Ctl dragged, DragState state)
{
    const CallPoint* row = callPointOf(mcp);
    if (!row || !powerCheck())
        return;
    if (state != DragState::Leave)
        return;
    // A: a broken (or otherwise unhealthy) call point loses its glass.
    if (!(flags.*row->healthy) && dragged == row->mcp) {
        loadPicture(row->mcp, asset::MCP2);
        flags.*row->glassRemoved = true;
    }
    // B, with the healthy flag as A left it: taking the glass off a healthy
    // call point raises the alarm.
    if (flags.*row->healthy && dragged == row->mcp) {
        loadPicture(row->mcp, asset::MCP2);
        startAlarmSound();
        flags.AlarmOn = true;
        timers.Timer1 = true;
        flags.*row->healthy = false;
        flags.*row->glassRemoved = true;
        paintRings(colour::Red);
        at(fireLedOf(*row)).fill = colour::Red;
        at(Ctl::LEDEvacuation).fill = colour::Red;
    }
}

void Panel::mcpDragDrop(Ctl mcp, Ctl dropped)
{
    const CallPoint* row = callPointOf(mcp);
    if (!row || !powerCheck())
        return;
    // A: the spare glass repairs a call point whose glass was dragged off.
    if (flags.*row->glassRemoved && dropped == Ctl::SpareGlass) {
        flags.*row->healthy = true;
        loadPicture(row->mcp, asset::MCP1);
    }
    // B: the call point's own test key goes into a healthy call point.
    if (flags.*row->healthy && dropped == row->looseKey) {
        flags.*row->healthy = false;
        at(row->mcp).drag = DragMode::Clickable;
        startAlarmSound();
        flags.AlarmOn = true;
        timers.Timer1 = true;
        loadPicture(row->mcp, asset::TCP1);
        paintRings(colour::Red);
        at(fireLedOf(*row)).fill = colour::Red;
        at(Ctl::LEDEvacuation).fill = colour::Red;
        showControl(row->looseKey, false);
        showControl(row->insertedKey, true);
    }
}

void Panel::testKeyDragOver(Ctl key, Ctl dragged, DragState /*state*/)
{
    const CallPoint* row = callPointOf(key);
    if (!row || !powerCheck())
        return;
    // The inserted key comes out at the first notification of its own drag.
    if (!(flags.*row->healthy) && dragged == row->insertedKey) {
        loadPicture(row->mcp, asset::MCP1);
        flags.*row->healthy = true;
        showControl(row->insertedKey, false);
    }
}

} // namespace kvr
