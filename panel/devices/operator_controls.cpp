// The operator controls of the front plate: the enable-control key switch,
// Silence, Mute and Evacuate.

#include "assets/manifest.h"
#include "panel/state/panel.h"

namespace kvr {

void Panel::enableControlClick()
{
    if (!powerCheck(text::PowerOff))
        return;
    // The flag moves first; a key picture that cannot be read leaves the
    // switch showing its old position while the key has turned.
    if (!flags.EnableKeyOn) {
        flags.EnableKeyOn = true;
        loadPicture(Ctl::EnableControl, asset::EnableControlON);
    } else {
        flags.EnableKeyOn = false;
        loadPicture(Ctl::EnableControl, asset::EnableControlOFF);
    }
}

void Panel::silenceClick()
{
    if (!powerAndKeyCheck(text::PowerOffComma))
        return;
    // The general-evacuation LED is read back from the panel: a lamp test's
    // end may have painted it white while an alarm still sounds, and then the
    // sound goes on.
    if (at(Ctl::LEDEvacuation).fill == colour::Red && flags.AlarmOn) {
        stopSound(); // stops whatever plays, also a fault bleep in the alarm's place
        flags.AlarmOn = false;
    }
    // The flashing stops whether or not the sound did.
    stopFlashing();
}

void Panel::muteClick()
{
    if (!powerAndKeyCheck(text::PowerOffComma))
        return;
    // Only a fault without an alarm: Mute never silences the alarm sound.
    if (at(Ctl::LEDcommonfault).fill == colour::Yellow && flags.FaultOn && !flags.AlarmOn) {
        stopSound();
        flags.FaultOn = false;
    }
}

void Panel::evacuateClick()
{
    if (!powerAndKeyCheck(text::PowerOff))
        return;
    startAlarmSound(); // from its beginning, also when it already sounds
    at(Ctl::LEDEvacuation).fill = colour::Red;
    flags.AlarmOn = true;
    timers.Timer1 = true; // the rings follow the first tick
}

} // namespace kvr
