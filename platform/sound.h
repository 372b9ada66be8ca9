#pragma once

namespace kvr {

// The panel's one sound channel: one looping sound at a time.
// A start replaces whatever plays (the same sound begins again from its start);
// stop silences whatever plays, and does nothing when nothing plays.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual void startAlarm() = 0;      // Alarm2.wav, looping
    virtual void startFaultBleep() = 0; // EOLBleeping.wav, looping
    virtual void stop() = 0;
};

// The lamp-test bleep, a stored sound played once beside the channel.
class Bleep {
public:
    virtual ~Bleep() = default;
    virtual void play() = 0;    // plays the stored bleep once, from its start
    virtual void release() = 0; // the second request: stops a bleep that still plays
};

} // namespace kvr
