/*
 * Reads local time as whole seconds since midnight, dropping milliseconds: 00:01:00.999 gives 60.
 */
#include "platform/system_clock.h"

#include <QTime>

namespace kvr {

int SystemClock::secondsOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000;
}

} // namespace kvr
