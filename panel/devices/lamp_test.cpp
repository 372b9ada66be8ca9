#include "panel/state/panel.h"

namespace kvr {

// Not built yet: the lamp test.
void Panel::lampTestClick() {}
void Panel::timer3Tick() {}

} // namespace kvr
