#include "panel/state/panel.h"

namespace kvr {

void Panel::detectorTest(Ctl) {}
void Panel::detectorDragOver(Ctl, Ctl, DragState) {}
void Panel::detectorDragDrop(Ctl, Ctl) {}

} // namespace kvr
