// The power switch, Reset and the zone evaluation they share.

#include "panel/devices/members.h"
#include "panel/state/panel.h"

namespace kvr {

namespace {
Rgb faultColour(bool noFault) { return noFault ? colour::White : colour::Yellow; }
Rgb fireColour(bool noFire) { return noFire ? colour::White : colour::Red; }
} // namespace

void Panel::deriveZoneResults()
{
    // A circuit is in fault while its end-of-line unit is off or a head of
    // one of its detectors is pulled; a zone has fire while one of its call
    // points or fitted detectors is not healthy: a removed head masks its own
    // detector's alarm.
    for (const Circuit& c : kCircuits) {
        bool noFault = flags.*c.eolFitted;
        bool noFire = true;
        for (const Detector& d : kDetectors) {
            if (d.zone != c.id)
                continue;
            noFault = noFault && !(flags.*d.removed);
            noFire = noFire && (flags.*d.removed || flags.*d.healthy);
        }
        for (const CallPoint& m : kCallPoints)
            if (m.zone == c.id)
                noFire = noFire && flags.*m.healthy;
        flags.*c.noFault = noFault;
        if (c.noFire)
            flags.*c.noFire = noFire;
    }
}

bool Panel::anyZoneFault() const
{
    return std::any_of(kCircuits.begin(), kCircuits.end(), [this](const Circuit& c) { return !(flags.*c.noFault); });
}

bool Panel::anyZoneFire() const
{
    return std::any_of(kCircuits.begin(), kCircuits.end(),
                       [this](const Circuit& c) { return c.noFire && !(flags.*c.noFire); });
}

void Panel::paintZoneLeds(bool paintFaultLeds)
{
    for (const Circuit& c : kCircuits) {
        if (paintFaultLeds)
            at(c.faultLed).fill = faultColour(flags.*c.noFault);
        if (c.noFire)
            at(c.fireLed).fill = fireColour(flags.*c.noFire);
    }
    at(Ctl::LEDcommonfault).fill = faultColour(!anyZoneFault());
    // Lit while a zone has fire or an alarm has not been silenced.
    at(Ctl::LEDEvacuation).fill = fireColour(!flags.AlarmOn && !anyZoneFire());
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
    showPoweredGuide();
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
                  Ctl::GetTestKey, Ctl::GetSpray, Ctl::TestMCP, Ctl::GetHDTester})
        showControl(c, false);
    // The detectors' tools go; a test key handed out stays.
    for (const Detector& row : kDetectors)
        showControl(row.tool, false);
    flags.SystemOn = false;
    at(Ctl::LEDpower).fill = colour::White;
    for (const Indicator& i : kIndicators)
        at(i.led).fill = colour::White;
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
