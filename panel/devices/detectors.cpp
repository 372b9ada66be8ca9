// The smoke and heat detectors: the test with the detector's tool (a spray
// can or a heat tester), the head removal (the leave of a drag of the detector
// itself) and the head refit (a drop of the matching spare head on a bare
// base). The five detectors differ only in their members row.

#include "assets/manifest.h"
#include "panel/devices/members.h"
#include "panel/state/panel.h"

namespace kvr {

namespace {

const Detector* detectorOf(Ctl c)
{
    return findRow(kDetectors, [c](const Detector& row) { return row.detector == c || row.tool == c; });
}

} // namespace

void Panel::detectorTest(Ctl tool)
{
    const Detector* row = detectorOf(tool);
    if (!row || row->tool != tool || !powerCheck())
        return;
    // Only a fitted head that is not already in alarm reacts.
    if (!(flags.*row->removed) && at(row->light).back == colour::Black) {
        const Circuit& zone = circuit(row->zone);
        for (Ctl line : row->jet)
            if (line != Ctl::None)
                showControl(line, true);
        at(row->light).back = colour::Red;
        startAlarmSound();
        flags.AlarmOn = true;
        at(zone.fireLed).fill = colour::Red;
        at(Ctl::LEDEvacuation).fill = colour::Red;
        timers.Timer1 = true;
        flags.*row->healthy = false;
        paintRings(colour::Red);
    }
    showControl(row->tool, false);
}

void Panel::detectorDragOver(Ctl detector, Ctl dragged, DragState state)
{
    const Detector* row = detectorOf(detector);
    if (!row || row->detector != detector || !powerCheck())
        return;
    if (state != DragState::Leave || dragged != detector)
        return;
    // Pulled off, whatever the LED shows; a bare base dragged again runs
    // every step once more.
    showControl(row->light, false); // the LED keeps its colour
    at(circuit(row->zone).faultLed).fill = colour::Yellow;
    at(Ctl::LEDcommonfault).fill = colour::Yellow;
    loadPicture(detector, asset::Base652);
    // The sound follows the head's state before this removal: a head that was
    // on restarts a raised alarm; anything else bleeps, even over an alarm.
    if (!(flags.*row->removed) && flags.AlarmOn)
        startAlarmSound();
    else
        startFaultBleep();
    flags.FaultOn = true;
    flags.*row->removed = true;
    flags.*row->healthy = false;
}

void Panel::detectorDragDrop(Ctl detector, Ctl dropped)
{
    const Detector* row = detectorOf(detector);
    if (!row || row->detector != detector || !powerCheck())
        return;
    // Only a bare base (its LED hidden) takes the spare head; the spare stays
    // in the tray.
    if (at(row->light).visible || dropped != row->spareHead)
        return;
    showControl(row->light, true);
    at(row->light).back = colour::Black;
    loadPicture(detector, row->fittedPicture);
    flags.*row->removed = false;
    flags.*row->healthy = true;
    // The zone is judged only in part here (see the members row); the
    // common-fault LED is left for the zone evaluation to clear.
    const Circuit& zone = circuit(row->zone);
    const bool otherHeadOn = !row->otherHeadRemoved || !(flags.*row->otherHeadRemoved);
    if (otherHeadOn && flags.*zone.eolFitted) {
        at(zone.faultLed).fill = colour::White;
    } else {
        at(zone.faultLed).fill = colour::Yellow;
        at(Ctl::LEDcommonfault).fill = colour::Yellow;
    }
}

} // namespace kvr
