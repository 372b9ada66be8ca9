// The lamp test: the LampTest toggle and the lamp-test timer, which ends a
// test about a second after it began and repaints the indicators by its own
// reduced rule.

#include "panel/state/panel.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace kvr {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

// Whether the clock has passed the due second. Both are times of day without
// a date, so the difference is taken around the clock: a test begun at
// 23:59:59 is over at 00:00:00. Within the same half day this is exactly
// "due minus now is below zero".
bool duePassed(int due, int now)
{
    const int elapsed = ((now - due) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return elapsed > 0 && elapsed < kSecondsPerDay / 2;
}

// The end-of-test repaint: the zones' fault and fire results from the smoke
// detectors, call points and end-of-line units alone. The heat detectors and
// a raised alarm are left out, and no sound or alarm flag changes.
void repaintAfterTest(Panel& p)
{
    Flags& f = p.flags;
    // Sets a result flag and paints its LED: white when clear, otherwise lit
    // together with the common LED it feeds.
    const auto show = [&p](bool& result, bool clear, Ctl led, Rgb lit, Ctl common) {
        result = clear;
        if (clear) {
            p.at(led).fill = colour::White;
        } else {
            p.at(led).fill = lit;
            p.at(common).fill = lit;
        }
    };
    show(f.Zone1NoFault, f.EOL1Fitted && !f.SD1Removed, Ctl::LEDfault1, colour::Yellow, Ctl::LEDcommonfault);
    show(f.Zone2NoFault, f.EOL2Fitted && !f.SD2Removed && !f.SD3Removed, Ctl::LEDfault2, colour::Yellow,
         Ctl::LEDcommonfault);
    show(f.SounderNoFault, f.EOL3Fitted, Ctl::LEDSounder, colour::Yellow, Ctl::LEDcommonfault);
    show(f.Zone1NoFire, f.MCP1Healthy && f.MCP2Healthy && (f.SD1Removed || f.SD1Healthy), Ctl::LEDfire1, colour::Red,
         Ctl::LEDEvacuation);
    show(f.Zone2NoFire,
         f.MCP3Healthy && (f.SD2Removed || f.SD2Healthy) && (f.SD3Removed || f.SD3Healthy), Ctl::LEDfire2,
         colour::Red, Ctl::LEDEvacuation);
    p.at(Ctl::LEDEvacuation).fill = f.Zone1NoFire && f.Zone2NoFire ? colour::White : colour::Red;
    p.at(Ctl::LEDcommonfault).fill =
        f.SounderNoFault && f.Zone1NoFault && f.Zone2NoFault ? colour::White : colour::Yellow;
}

} // namespace

void Panel::lampTestClick()
{
    if (!powerAndKeyCheck(text::PowerOff))
        return;
    if (flags.LampTestOn) {
        // The OFF press only releases the toggle: a test still waiting ends at
        // its due time as usual.
        flags.LampTestOn = false;
        services_.bleep.release();
        return;
    }
    services_.bleep.play();
    flags.LampTestOn = true;
    members.CountDown3 = kTrue16;
    timers.Timer3 = true;
    for (Ctl led : {Ctl::LEDfault1, Ctl::LEDfault2, Ctl::LEDcommonfault, Ctl::LEDSounder})
        at(led).fill = colour::Yellow;
    for (Ctl led : {Ctl::LEDfire1, Ctl::LEDfire2, Ctl::LEDEvacuation})
        at(led).fill = colour::Red;
    members.AlarmTime3 = services_.clock.secondsOfDay();
}

void Panel::timer3Tick()
{
    if (members.CountDown3 == kFalse16)
        return;
    if (!duePassed(members.AlarmTime3, services_.clock.secondsOfDay()))
        return;
    emit TimeOut();
    timers.Timer3 = false;
    repaintAfterTest(*this);
    members.CountDown3 = kFalse16;
}

} // namespace kvr
