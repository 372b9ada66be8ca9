#pragma once

#include <QFont>

namespace kvr {

// Maps the fonts the panel was drawn with to the nearest free fonts this
// machine has (Liberation Sans for Arial, Comic Neue for Comic Sans MS, ...).
// Call once, after the application object exists.
void installFontSubstitutions();

// A font of the given family (nullptr: the default MS Sans Serif) and size in
// points, sized in pixels at 96 dots per inch so the layout does not depend on
// the screen's reported density.
QFont panelFont(const char* family, double points, bool bold = false, bool italic = false);

} // namespace kvr
