/*
 * Puts local wall time behind the Clock interface: 0 to 86399, restarting at midnight.
 */
#pragma once

#include "platform/clock.h"

namespace kvr {

class SystemClock final : public Clock {
public:
    int secondsOfDay() const override;
};

} // namespace kvr
