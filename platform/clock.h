#pragma once

namespace kvr {

// The time of day, in whole seconds since midnight (0 to 86399).
class Clock {
public:
    virtual ~Clock() = default;
    virtual int secondsOfDay() const = 0;
};

} // namespace kvr
