#include "panel/state/panel.h"

namespace kvr {

// Not built yet: the enable key, Silence, Mute and Evacuate.
void Panel::enableControlClick() {}
void Panel::silenceClick() {}
void Panel::muteClick() {}
void Panel::evacuateClick() {}

} // namespace kvr
