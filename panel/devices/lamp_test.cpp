// The lamp test: the LampTest toggle and the lamp-test timer, which ends a
// test about a second after it began and repaints the indicators to show
// every condition that stands.

#include "panel/devices/members.h"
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
    for (const Indicator& i : kIndicators)
        at(i.led).fill = i.lit;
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
    // Every fire and fault that remains lights again, as the zone evaluation
    // derives it; no sound, alarm flag or flashing changes.
    deriveZoneResults();
    paintZoneLeds(true);
    members.CountDown3 = kFalse16;
}

} // namespace kvr
