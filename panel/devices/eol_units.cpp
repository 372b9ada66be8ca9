#include "panel/state/panel.h"

namespace kvr {

void Panel::eolDragOver(Ctl, Ctl, DragState) {}
void Panel::eolDragDrop(Ctl, Ctl) {}

} // namespace kvr
