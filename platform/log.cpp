#include "platform/log.h"

namespace kvr {

Q_LOGGING_CATEGORY(kvrLog, "kvr01")

} // namespace kvr
