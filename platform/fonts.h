#pragma once

#include <QFont>
#include <QString>

#include <vector>

namespace kvr {

// Maps the fonts the panel was drawn with to the nearest free fonts this
// machine has (Liberation Sans for Arial, Comic Neue for Comic Sans MS, ...).
// Call once, after the application object exists.
void installFontSubstitutions();

// A font of the given family (nullptr: the default MS Sans Serif) and size in
// points, sized in pixels at 96 dots per inch so the layout does not depend on
// the screen's reported density.
QFont panelFont(const char* family, double points, bool bold = false, bool italic = false);

// A font a window draws in, with a text it draws in it.
struct FontUse {
    const char* family; // as for panelFont
    double points;
    bool bold = false;
    bool italic = false;
    QString sample;
};

// The first text drawn in a font waits for the font's files to be found and
// opened and for its glyphs to be drawn. This does that now for the fonts
// given, on the calling thread (each thread loads fonts for itself), drawing
// each sample once off screen, so that a window that draws them later does
// not wait for them.
void loadFonts(const std::vector<FontUse>& fonts);

} // namespace kvr
