// Alarm and fault indication: the sound channel's three operations, the
// alarm flashing of the beacons and bell rings, and the blinking logo.

#include "assets/manifest.h"
#include "panel/devices/members.h"
#include "panel/state/panel.h"
#include "platform/sound.h"

namespace kvr {

void Panel::startAlarmSound() { services_.sound.startAlarm(); }
void Panel::startFaultBleep() { services_.sound.startFaultBleep(); }
void Panel::stopSound() { services_.sound.stop(); }

void Panel::paintRings(Rgb c)
{
    at(Ctl::Sound1).border = c;
    at(Ctl::Sound3).border = c;
}

void Panel::stopFlashing()
{
    paintRings(colour::White);
    for (const Detector& row : kDetectors)
        for (Ctl line : row.jet)
            if (line != Ctl::None)
                showControl(line, false);
    timers.Timer1 = false;
    loadPicture(Ctl::Beacon1, asset::Beacon1);
    loadPicture(Ctl::Beacon2, asset::Beacon1);
}

void Panel::timer1Tick()
{
    ++FlashTicks;
    if (FlashTicks == 100)
        timers.Timer1 = false; // once per run; this tick still shows its phase
    const bool lit = FlashTicks % 2 != 0;
    const char* beacon = lit ? asset::Beacon3 : asset::Beacon1;
    loadPicture(Ctl::Beacon1, beacon);
    loadPicture(Ctl::Beacon2, beacon);
    paintRings(lit ? colour::Red : colour::White);
}

void Panel::timer2Tick()
{
    LogoShown = !LogoShown;
    showControl(Ctl::KVRICON, LogoShown);
}

void Panel::kvrIconClick()
{
    reminder(text::Contact); // modal: the logo timer is enabled once it is closed
    timers.Timer2 = true;
}

} // namespace kvr
