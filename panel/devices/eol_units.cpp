// The end-of-line units: the removal (the leave of a drag of the unit itself)
// and the refit (a drop of the spare unit, known by its name). The three units
// differ only in their members row.

#include "assets/manifest.h"
#include "panel/devices/members.h"
#include "panel/state/panel.h"

namespace kvr {

namespace {

const EolUnit* eolUnitOf(Ctl c)
{
    return findRow(kEolUnits, [c](const EolUnit& row) { return circuit(row.circuit).eol == c; });
}

constexpr std::string_view kSpareName = "SpareEOL";

} // namespace

void Panel::eolDragOver(Ctl eol, Ctl dragged, DragState state)
{
    const EolUnit* row = eolUnitOf(eol);
    if (!row || !powerCheck())
        return;
    if (state != DragState::Leave || dragged != eol)
        return;
    // Removed whether or not it was in place; an alarm keeps its flashing and
    // its flag, but the bleep takes its sound's place.
    const Circuit& line = circuit(row->circuit);
    loadPicture(eol, asset::EOLmiss);
    at(line.faultLed).fill = colour::Yellow;
    at(Ctl::LEDcommonfault).fill = colour::Yellow;
    startFaultBleep();
    flags.FaultOn = true;
    flags.*line.eolFitted = false;
}

void Panel::eolDragDrop(Ctl eol, Ctl dropped)
{
    const EolUnit* row = eolUnitOf(eol);
    if (!row || !powerCheck())
        return;
    if (controlName(dropped) != kSpareName)
        return;
    // Fitted also over a unit in place; no sound stops, FaultOn stays.
    const Circuit& line = circuit(row->circuit);
    loadPicture(eol, asset::EOL4);
    flags.*line.eolFitted = true;
    const bool headsOn = std::none_of(row->headsRemoved.begin(), row->headsRemoved.end(),
                                      [this](bool Flags::*removed) { return removed && flags.*removed; });
    if (headsOn) {
        at(line.faultLed).fill = colour::White;
    } else {
        at(line.faultLed).fill = colour::Yellow;
        at(Ctl::LEDcommonfault).fill = colour::Yellow;
    }
}

} // namespace kvr
