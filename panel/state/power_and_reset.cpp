// The power switch, Reset and the zone evaluation they share.

#include "panel/state/panel.h"

namespace kvr {

namespace {
Rgb faultColour(bool noFault) { return noFault ? colour::White : colour::Yellow; }
Rgb fireColour(bool noFire) { return noFire ? colour::White : colour::Red; }
} // namespace

void Panel::deriveZoneResults()
{
    Flags& f = flags;
    // Faults of the two zones and the sounder circuit.
    f.Zone1NoFault = f.EOL1Fitted && !f.HD1Removed && !f.SD1Removed;
    f.Zone2NoFault = f.EOL2Fitted && !f.HD2Removed && !f.SD3Removed && !f.SD2Removed;
    f.SounderNoFault = f.EOL3Fitted;
    // Fires. A removed head masks its own detector's alarm.
    f.Zone1NoFire = f.MCP1Healthy && f.MCP2Healthy && (f.SD1Removed || f.SD1Healthy) && (f.HD1Removed || f.HD1Healthy);
    f.Zone2NoFire = f.MCP3Healthy && (f.SD2Removed || f.SD2Healthy) && (f.SD3Removed || f.SD3Healthy) &&
                    (f.HD2Removed || f.HD2Healthy);
}

void Panel::paintZoneLeds(bool paintFaultLeds)
{
    const Flags& f = flags;
    if (paintFaultLeds) {
        at(Ctl::LEDfault1).fill = faultColour(f.Zone1NoFault);
        at(Ctl::LEDfault2).fill = faultColour(f.Zone2NoFault);
        at(Ctl::LEDSounder).fill = faultColour(f.SounderNoFault);
    }
    at(Ctl::LEDcommonfault).fill = faultColour(!anyZoneFault());
    at(Ctl::LEDfire1).fill = fireColour(f.Zone1NoFire);
    at(Ctl::LEDfire2).fill = fireColour(f.Zone2NoFire);
    // Lit while a zone has fire or an alarm has not been silenced.
    at(Ctl::LEDEvacuation).fill = fireColour(!f.AlarmOn && !anyZoneFire());
}

void Panel::zoneEvaluation(bool paintFaultLeds)
{
    deriveZoneResults();
    paintZoneLeds(paintFaultLeds);

    // A common fault raises the fault bleep again; then a fire or an alarm
    // not silenced raises the alarm, whose sound replaces the bleep.
    flags.FaultOn = anyZoneFault();
    if (flags.FaultOn)
        startFaultBleep();
    if (!flags.AlarmOn && !anyZoneFire())
        return;
    startAlarmSound();
    flags.AlarmOn = true;
    timers.Timer1 = true;
    paintRings(colour::Red);
}

void Panel::powerButtonClick()
{
    // The button's face is the switch's position: red while powered.
    if (at(Ctl::PowerButton).back == colour::Green)
        powerOn();
    else
        powerOff();
}

void Panel::powerOn()
{
    at(Ctl::LEDpower).fill = colour::Green;
    at(Ctl::PowerButton).back = colour::Red;
    flags.SystemOn = true;
    showControl(Ctl::Ins1, true);
    at(Ctl::Ins1).caption = qs(text::ChoicePrompt);
    for (Ctl c : {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL, Ctl::Material, Ctl::Tests})
        showControl(c, true);
    timers.Timer2 = true;
    zoneEvaluation(true);
}

void Panel::powerOff()
{
    at(Ctl::PowerButton).back = colour::Green;
    stopSound();
    flags.AlarmOn = false;
    stopFlashing(); // rings, spray jets, Timer1, beacons, in that order
    showControl(Ctl::Ins1, true);
    at(Ctl::Ins1).caption = qs(text::PoweredOffInstruction);
    for (Ctl c : {Ctl::SpareSD, Ctl::SpareHD, Ctl::SpareGlass, Ctl::SpareEOL,
                  Ctl::GetTestKey, Ctl::GetSpray, Ctl::TestMCP, Ctl::GetHDTester,
                  Ctl::HDTester1, Ctl::HDTester2, Ctl::Spray1, Ctl::Spray2, Ctl::Spray3})
        showControl(c, false);
    flags.SystemOn = false;
    for (Ctl led : {Ctl::LEDpower, Ctl::LEDfault1, Ctl::LEDfault2, Ctl::LEDcommonfault, Ctl::LEDSounder, Ctl::LEDfire1,
                    Ctl::LEDfire2, Ctl::LEDEvacuation})
        at(led).fill = colour::White;
    timers.Timer2 = true;
    timers.Timer3 = false;
    for (Ctl c : {Ctl::Material, Ctl::Tests, Ctl::TestSD, Ctl::TestHD})
        showControl(c, false);
}

void Panel::resetClick()
{
    if (!powerAndKeyCheck(text::PowerOff))
        return;
    zoneEvaluation(false);
    // A panel found healthy is quiet: a fault bleep that outlived its
    // repaired fault stops here. The evaluation raised neither sound exactly
    // when it left both FaultOn and AlarmOn false.
    if (!flags.FaultOn && !flags.AlarmOn)
        stopSound();
}

} // namespace kvr
