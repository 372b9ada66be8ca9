#pragma once

// The panel window's layout: one row per control, in stacking order.
//
// Places and sizes are in twips (15 to the pixel). Rows are listed back to
// front: among the painted kinds (labels, shapes, lines) a later row is painted
// over an earlier one, and among the widget kinds (picture boxes, buttons,
// lists, frames, sound containers) a later row lies in front of an earlier
// one. Painted kinds always lie behind the widget kinds of the same container.

#include "assets/manifest.h"
#include "panel/state/controls.h"
#include "panel/state/rgb.h"

#include <optional>
#include <span>

namespace kvr {

inline constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

enum class Kind : std::uint8_t {
    Label,
    Shape,
    Line,
    PictureBox,
    Button,
    List,          // drop-down list; see ListKind
    Frame,
    SoundContainer // object container showing a loudspeaker
};

enum class ShapeKind : std::uint8_t { None, Rectangle, Oval, Circle, RoundedRectangle, RoundedSquare };
enum class ListKind : std::uint8_t { None, Editable, FixedSorted };
enum class Align : std::uint8_t { Left, Centre };

struct FontSpec {
    const char* family = nullptr; // nullptr: the default font (MS Sans Serif 8.25 pt)
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

struct LayoutRow {
    Ctl id = Ctl::None;
    Kind kind = Kind::Label;
    Ctl container = Ctl::None; // Ctl::None: the window's client area

    // Place and size in twips; for a line, x1 y1 x2 y2 in left top width height.
    int left = 0, top = 0, width = 0, height = 0;

    ShapeKind shape = ShapeKind::None;
    ListKind list = ListKind::None;

    const char* caption = ""; // label text, button caption, frame caption
    FontSpec font{};
    Rgb fore = colour::Black;               // text or line colour
    std::optional<Rgb> back{};              // fill of a shape, face of a button, back of a box;
                                            // nullopt: clear (labels) or the system default
    std::optional<Rgb> border{};            // border colour of a shape; nullopt: no border
    int borderWidth = 1;                    // pixels; also a line's width
    Align align = Align::Left;
    bool wraps = false;                     // label text wraps in its box

    const char* picture = nullptr;          // a stored picture (asset::...) the box starts with
    bool fits = false;                      // picture box takes its picture's size
    bool hasBorder = false;                 // picture box, list or container with the default single border
    bool draggable = false;                 // picture box starts a drag when pressed
    bool visible = true;                    // as laid out, before the load runs
};

// The whole layout, back to front.
std::span<const LayoutRow> layoutTable();

// The row of a control; every control except Ctl::None has exactly one.
const LayoutRow& layoutRow(Ctl id);

// Extent of the layout from the client area's corner, in pixels.
inline constexpr int kLayoutWidthPx = 1011;
inline constexpr int kLayoutHeightPx = 697;

// Height of a closed drop-down list, in twips.
inline constexpr int kListHeightTwips = 315;

} // namespace kvr
