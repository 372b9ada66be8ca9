// The end-of-line units: the removal (the leave of a drag of the unit itself)
// and the refit (a drop of the spare unit, known by its name). The three units
// differ only in their members row.

#include "panel/state/panel.h"

#include <algorithm>
#include <array>

namespace kvr {

namespace {

struct EolUnit {
    Ctl eol;
    Ctl faultLed; // the circuit's own fault LED
    bool Flags::*fitted;
    // The refit paints the fault LED white while none of these smoke heads is
    // off; the heat heads are not consulted. nullptr: no head.
    std::array<bool Flags::*, 2> headsRemoved;
};

constexpr std::array<EolUnit, 3> kEolUnits{{
    {Ctl::EOL1, Ctl::LEDfault1, &Flags::EOL1Fitted, {&Flags::SD1Removed, nullptr}},
    {Ctl::EOL2, Ctl::LEDfault2, &Flags::EOL2Fitted, {&Flags::SD2Removed, &Flags::SD3Removed}},
    {Ctl::EOL3, Ctl::LEDSounder, &Flags::EOL3Fitted, {nullptr, nullptr}},
}};

const EolUnit* eolUnitOf(Ctl c)
{
    auto it = std::find_if(kEolUnits.begin(), kEolUnits.end(), [c](const EolUnit& row) { return row.eol == c; });
    return it == kEolUnits.end() ? nullptr : &*it;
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
    loadPicture(eol, "EOLmiss.jpg");
    at(row->faultLed).fill = colour::Yellow;
    at(Ctl::LEDcommonfault).fill = colour::Yellow;
    startFaultBleep();
    flags.FaultOn = true;
    flags.*row->fitted = false;
}

void Panel::eolDragDrop(Ctl eol, Ctl dropped)
{
    const EolUnit* row = eolUnitOf(eol);
    if (!row || !powerCheck())
        return;
    if (controlName(dropped) != kSpareName)
        return;
    // Fitted also over a unit in place; no sound stops, FaultOn stays.
    loadPicture(eol, "EOL4.jpg");
    flags.*row->fitted = true;
    const bool headsOn = std::none_of(row->headsRemoved.begin(), row->headsRemoved.end(),
                                      [this](bool Flags::*removed) { return removed && flags.*removed; });
    if (headsOn) {
        at(row->faultLed).fill = colour::White;
    } else {
        at(row->faultLed).fill = colour::Yellow;
        at(Ctl::LEDcommonfault).fill = colour::Yellow;
    }
}

} // namespace kvr
