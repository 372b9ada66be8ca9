// The smoke and heat detectors: the test with the detector's tool (a spray
// can or a heat tester), the head removal (the leave of a drag of the detector
// itself) and the head refit (a drop of the matching spare head on a bare
// base). The five detectors differ only in their members row.

#include "panel/state/panel.h"

#include <algorithm>
#include <array>

namespace kvr {

namespace {

struct Detector {
    Ctl detector;
    Ctl light; // the detector's own LED: black at rest, red in alarm, hidden while the head is off
    bool Flags::*healthy;
    bool Flags::*removed;
    Ctl fireLed;
    Ctl faultLed;
    Ctl tool;                // spray can or heat tester
    std::array<Ctl, 2> jet;  // the spray jet's two lines; Ctl::None for a heat detector
    Ctl spareHead;
    const char* fittedPicture; // loaded by a refit
    // The refit paints the fault LED white when the zone's end-of-line unit
    // is fitted and, where there is one, the other smoke head of the zone is on.
    bool Flags::*eolFitted;
    bool Flags::*otherHeadRemoved; // nullptr: not consulted
};

constexpr std::array<Detector, 5> kDetectors{{
    {Ctl::SD1, Ctl::Light1, &Flags::SD1Healthy, &Flags::SD1Removed, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::Spray1,
     {Ctl::SprayLine1, Ctl::SprayLine2}, Ctl::SpareSD, "SD2.jpg", &Flags::EOL1Fitted, nullptr},
    {Ctl::SD2, Ctl::Light2, &Flags::SD2Healthy, &Flags::SD2Removed, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::Spray2,
     {Ctl::SprayLine3, Ctl::SprayLine4}, Ctl::SpareSD, "SD2.jpg", &Flags::EOL2Fitted, &Flags::SD3Removed},
    {Ctl::SD3, Ctl::Light3, &Flags::SD3Healthy, &Flags::SD3Removed, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::Spray3,
     {Ctl::SprayLine5, Ctl::SprayLine6}, Ctl::SpareSD, "SD2.jpg", &Flags::EOL2Fitted, &Flags::SD2Removed},
    {Ctl::HD1, Ctl::Light4, &Flags::HD1Healthy, &Flags::HD1Removed, Ctl::LEDfire1, Ctl::LEDfault1, Ctl::HDTester1,
     {Ctl::None, Ctl::None}, Ctl::SpareHD, "HD3.jpg", &Flags::EOL1Fitted, nullptr},
    {Ctl::HD2, Ctl::Light5, &Flags::HD2Healthy, &Flags::HD2Removed, Ctl::LEDfire2, Ctl::LEDfault2, Ctl::HDTester2,
     {Ctl::None, Ctl::None}, Ctl::SpareHD, "HD3.jpg", &Flags::EOL2Fitted, nullptr},
}};

const Detector* detectorOf(Ctl c)
{
    auto it = std::find_if(kDetectors.begin(), kDetectors.end(),
                           [c](const Detector& row) { return row.detector == c || row.tool == c; });
    return it == kDetectors.end() ? nullptr : &*it;
}

} // namespace

void Panel::detectorTest(Ctl tool)
{
    const Detector* row = detectorOf(tool);
    if (!row || row->tool != tool || !powerCheck())
        return;
    // Only a fitted head that is not already in alarm reacts.
    if (!(flags.*row->removed) && at(row->light).back == colour::Black) {
        for (Ctl line : row->jet)
            if (line != Ctl::None)
                showControl(line, true);
        at(row->light).back = colour::Red;
        startAlarmSound();
        flags.AlarmOn = true;
        at(row->fireLed).fill = colour::Red;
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
    at(row->faultLed).fill = colour::Yellow;
    at(Ctl::LEDcommonfault).fill = colour::Yellow;
    loadPicture(detector, "Base652.jpg");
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
    // The zone is judged only in part here; the common-fault LED is left
    // for the zone evaluation to clear.
    const bool otherHeadOn = !row->otherHeadRemoved || !(flags.*row->otherHeadRemoved);
    if (otherHeadOn && flags.*row->eolFitted) {
        at(row->faultLed).fill = colour::White;
    } else {
        at(row->faultLed).fill = colour::Yellow;
        at(Ctl::LEDcommonfault).fill = colour::Yellow;
    }
}

} // namespace kvr
