/*
 * Holds the panel window's layout as one compile-time table and answers two questions about it:
 * the whole table in stacking order, and the row of a given control. Rows for repeated controls
 * are made by merging a shared look with a place. From the finished table the compiler builds an
 * index from control number to row position, then checks the table's structure and its starting
 * pictures, so that a bad edit stops the build. At run time nothing here changes, so layoutTable
 * and layoutRow can be called in any order and need no setup.
 */
#include "panel/layout/layout.h"

#include "platform/log.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace kvr {

namespace {

// Looks shared by the controls that the window repeats alike: the detectors'
// LEDs, the front plate's LEDs, the test keys and the spray jets. A row of the
// table places one of them with placed(), which takes only the control's id,
// container and place from the row.
constexpr LayoutRow kDetectorLed{.kind = Kind::PictureBox, .width = 135, .height = 135,
                                 .back = colour::Black,
                                 .hasBorder = true};
// 255 twips come to 17 pixels. No border is given, so the border colour stays nullopt and the
// circle is drawn without an outline. The id stays Ctl::None until placed() fills it in; used
// directly as a row, this constant would fail the table check.
constexpr LayoutRow kPanelLed{.kind = Kind::Shape, .width = 255, .height = 255,
                              .shape = ShapeKind::Circle,
                              .back = colour::White};
// Starts hidden, because a key appears only in the course of an exercise: the Get button shows
// TestKey1, TestKey2 or TestKey3. Designated initialisers must follow the order in which LayoutRow
// declares its members, so a new field goes in its declared place, not simply at the end.
constexpr LayoutRow kTestKey{.kind = Kind::PictureBox, .width = 225, .height = 960,
                             .picture = asset::TestKey, .fits = true,
                             .draggable = true,
                             .visible = false};
// Leaves out width and height on purpose: for a line these are the second end point, which differs
// for every jet and comes from the table row through placed(). The border width of 2 is the line's
// thickness in pixels.
constexpr LayoutRow kSprayJet{.kind = Kind::Line,
                              .fore = colour::Red, .borderWidth = 2,
                              .visible = false};

// `look` as the control of `at`, in its container at its place; a line's place
// is both its ends.
constexpr LayoutRow placed(LayoutRow look, const LayoutRow& at)
{
    // `look` is a copy, so the shared constant stays as it is for the next row. Whatever else a
    // row passes in `at` is dropped without a message: a .visible or .back written inside placed()
    // has no effect and belongs in the shared look, or in a row written out in full.
    look.id = at.id;
    // A row that names no container passes Ctl::None here, which puts the control on the window
    // itself. Both forms are used for the detector LEDs: Light3 lies in SD3 at 480, 240, counted
    // from the box's corner, while Light4 lies on the window at 14400, 1560, over HD1 and not
    // inside it.
    look.container = at.container;
    look.left = at.left;
    look.top = at.top;
    // Only a line takes these two fields from the row, since they hold x2 and y2: SprayLine1 runs
    // from 14760, 5640 to 14040, 5160, and 14040 is no length. The other looks carry their own
    // size and their rows leave both fields at 0, so copying them for every kind would shrink the
    // LEDs and test keys to nothing.
    if (look.kind == Kind::Line) {
        look.width = at.width;
        look.height = at.height;
    }
    // The merged row is a constant expression, which lets placed() stand among the hand-written
    // rows of a constexpr table.
    return look;
}

// The panel window, back to front. The painted layer of the window comes
// first (it lies behind every widget anyway), then the widgets. A container
// always comes before the controls it holds.
constexpr LayoutRow kRows[] = {
    // ---- painted layer of the window ------------------------------------

    // Left column: the dark oval, and the name label and slogan on it
    {.id = Ctl::Shape1, .kind = Kind::Shape,
     .left = -1560, .top = 2160, .width = 4215, .height = 5775,
     .shape = ShapeKind::Oval,
     .back = colour::DarkNavy},
    {.id = Ctl::PLX01, .kind = Kind::Label,
     .left = 120, .top = 2520, .width = 1230, .height = 555,
     .caption = "KVR01",
     .font = {.family = "Franklin Gothic Medium Cond", .points = 21.75},
     .fore = colour::PaleLavender},
    {.id = Ctl::Label7, .kind = Kind::Label,
     .left = 120, .top = 6000, .width = 2055, .height = 1215,
     .caption = "Learning the basics of fire alarm systems just by the click of mouse",
     .font = {.family = "Arial", .points = 11.25},
     .fore = colour::LightBlue,
     .wraps = true},

    // Title: the subtitle first, the heading over it
    {.id = Ctl::Title, .kind = Kind::Label,
     .left = 3960, .top = 840, .width = 5655, .height = 345,
     .caption = " With two zone detection circuits and one sounder circuit ",
     .font = {.family = "Palatino Linotype", .points = 12, .italic = true},
     .fore = colour::Navy,
     .align = Align::Centre},
    {.id = Ctl::Label8, .kind = Kind::Label,
     .left = 2040, .top = 240, .width = 7590, .height = 690,
     .caption = "Conventional Fire Alarm System",
     .font = {.family = "Tempus Sans ITC", .points = 26.25, .bold = true},
     .fore = colour::DarkBlue},

    // Bell rings: white on white until the alarm flash paints them
    {.id = Ctl::Sound3, .kind = Kind::Shape,
     .left = 10680, .top = 1080, .width = 1335, .height = 1335,
     .shape = ShapeKind::Circle,
     .border = colour::White, .borderWidth = 3},
    {.id = Ctl::Sound1, .kind = Kind::Shape,
     .left = 10680, .top = 3960, .width = 1335, .height = 1335,
     .shape = ShapeKind::Circle,
     .border = colour::White, .borderWidth = 3},

    // Circuit wires rising from the plate (zone 1, zone 2, sounder circuit),
    // and the Power button's lead down to the plate
    {.id = Ctl::Line2, .kind = Kind::Line,
     .left = 14280, .top = 7080, .width = 14280, .height = 1320,
     .fore = colour::Red, .borderWidth = 4},
    {.id = Ctl::Line8, .kind = Kind::Line,
     .left = 12720, .top = 6960, .width = 12720, .height = 1440,
     .fore = colour::Red, .borderWidth = 4},
    {.id = Ctl::Line15, .kind = Kind::Line,
     .left = 11280, .top = 6960, .width = 11280, .height = 1440,
     .fore = colour::Red, .borderWidth = 4},
    {.id = Ctl::Line6, .kind = Kind::Line,
     .left = 9720, .top = 6480, .width = 9720, .height = 7080,
     .fore = colour::Red, .borderWidth = 4},

    // End-of-line leads: from each wire's top to the unit's two leads
    {.id = Ctl::Line3, .kind = Kind::Line,
     .left = 14280, .top = 1440, .width = 13920, .height = 1080,
     .fore = colour::Red, .borderWidth = 1},
    {.id = Ctl::Line4, .kind = Kind::Line,
     .left = 14280, .top = 1440, .width = 14760, .height = 1080,
     .fore = colour::Black, .borderWidth = 1},
    {.id = Ctl::Line11, .kind = Kind::Line,
     .left = 12720, .top = 1440, .width = 12360, .height = 1080,
     .fore = colour::Red, .borderWidth = 1},
    {.id = Ctl::line, .kind = Kind::Line,
     .left = 13200, .top = 1080, .width = 12720, .height = 1440,
     .fore = colour::Black, .borderWidth = 1},
    {.id = Ctl::Line18, .kind = Kind::Line,
     .left = 10920, .top = 1080, .width = 11280, .height = 1560,
     .fore = colour::Red, .borderWidth = 1},
    {.id = Ctl::Line17, .kind = Kind::Line,
     .left = 11280, .top = 1560, .width = 11760, .height = 1080,
     .fore = colour::Black, .borderWidth = 1},

    // Spray jets: two lines from each can's top to its smoke detector
    placed(kSprayJet, {.id = Ctl::SprayLine1, .left = 14760, .top = 5640, .width = 14040, .height = 5160}),
    placed(kSprayJet, {.id = Ctl::SprayLine2, .left = 15000, .top = 5640, .width = 14880, .height = 4920}),
    placed(kSprayJet, {.id = Ctl::SprayLine3, .left = 12720, .top = 6480, .width = 13320, .height = 6720}),
    placed(kSprayJet, {.id = Ctl::SprayLine4, .left = 13440, .top = 6600, .width = 13320, .height = 5880}),
    placed(kSprayJet, {.id = Ctl::SprayLine5, .left = 11880, .top = 2160, .width = 12120, .height = 1560}),
    placed(kSprayJet, {.id = Ctl::SprayLine6, .left = 12120, .top = 2280, .width = 12720, .height = 2160}),

    // The plate's shadow along its left side and bottom
    {.id = Ctl::Line28, .kind = Kind::Line,
     .left = 9240, .top = 7080, .width = 9240, .height = 10440,
     .fore = colour::Black, .borderWidth = 7},
    {.id = Ctl::Line29, .kind = Kind::Line,
     .left = 9240, .top = 10440, .width = 14760, .height = 10440,
     .fore = colour::Black, .borderWidth = 7},

    // Front plate and nameplate
    {.id = Ctl::Panel, .kind = Kind::Shape,
     .left = 9360, .top = 6840, .width = 5535, .height = 3495,
     .shape = ShapeKind::Rectangle,
     .back = colour::LightBlue, .border = colour::Silver},
    {.id = Ctl::Label2, .kind = Kind::Label,
     .left = 9600, .top = 6960, .width = 1365, .height = 525,
     .caption = "KVR 01",
     .font = {.family = "Comic Sans MS", .points = 18, .bold = true},
     .fore = colour::White},

    // LEDs: borderless circles, white while unlit
    placed(kPanelLed, {.id = Ctl::LEDfire1, .left = 14400, .top = 7080}),
    placed(kPanelLed, {.id = Ctl::LEDfault1, .left = 14400, .top = 7440}),
    placed(kPanelLed, {.id = Ctl::LEDfire2, .left = 12840, .top = 7080}),
    placed(kPanelLed, {.id = Ctl::LEDfault2, .left = 12840, .top = 7440}),
    placed(kPanelLed, {.id = Ctl::LEDSounder, .left = 11400, .top = 7080}),
    placed(kPanelLed, {.id = Ctl::LEDcommonfault, .left = 14400, .top = 8400}),
    placed(kPanelLed, {.id = Ctl::LEDEvacuation, .left = 14400, .top = 8760}),
    placed(kPanelLed, {.id = Ctl::LEDpower, .left = 14400, .top = 9120}),

    // Legends beside and under the LEDs
    {.id = Ctl::Fire, .kind = Kind::Label,
     .left = 12360, .top = 7080, .width = 270, .height = 210,
     .caption = "Fire",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White},
    {.id = Ctl::Fault, .kind = Kind::Label,
     .left = 12360, .top = 7440, .width = 345, .height = 210,
     .caption = "Fault",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White},
    {.id = Ctl::Label13, .kind = Kind::Label,
     .left = 12720, .top = 7800, .width = 1965, .height = 195,
     .caption = "Zone2                       Zone1",
     .fore = colour::White},
    {.id = Ctl::SounderFault, .kind = Kind::Label,
     .left = 11160, .top = 7440, .width = 675, .height = 450,
     .caption = "Sounder     Fault",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White,
     .wraps = true},
    {.id = Ctl::Commonfault, .kind = Kind::Label,
     .left = 13200, .top = 8400, .width = 1005, .height = 210,
     .caption = "Common Fault",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White},
    {.id = Ctl::GeneralEvacuation, .kind = Kind::Label,
     .left = 12840, .top = 8760, .width = 1410, .height = 210,
     .caption = "General Evacuation",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White},
    {.id = Ctl::Power, .kind = Kind::Label,
     .left = 13680, .top = 9120, .width = 495, .height = 210,
     .caption = "Power",
     .font = {.family = "Arial", .points = 8.25},
     .fore = colour::White,
     .align = Align::Centre},

    // Key switch: its face plate with the OFF and ON legends, the button
    // left of it, and the legend under it
    {.id = Ctl::Shape2, .kind = Kind::Shape,
     .left = 9840, .top = 7920, .width = 1335, .height = 1095,
     .shape = ShapeKind::RoundedSquare,
     .back = colour::White, .border = colour::Black},
    {.id = Ctl::Label11, .kind = Kind::Label,
     .left = 10200, .top = 8040, .width = 300, .height = 195,
     .caption = "OFF",
     .fore = colour::Black},
    {.id = Ctl::Label10, .kind = Kind::Label,
     .left = 10800, .top = 8520, .width = 240, .height = 195,
     .caption = "ON",
     .fore = colour::Black},
    {.id = Ctl::Shape4, .kind = Kind::Shape,
     .left = 9480, .top = 8400, .width = 255, .height = 255,
     .shape = ShapeKind::RoundedRectangle,
     .back = colour::Grey, .border = colour::LightGrey},
    {.id = Ctl::Label12, .kind = Kind::Label,
     .left = 9960, .top = 9120, .width = 1035, .height = 195,
     .caption = "Enable Control",
     .fore = colour::White},

    // ---- widgets ---------------------------------------------------------

    // Instructions frame with the training guide's text, lists and buttons
    {.id = Ctl::Instructions, .kind = Kind::Frame,
     .left = 3240, .top = 1800, .width = 4935, .height = 8655,
     .caption = "Instructions",
     .font = {.family = "Arial Rounded MT Bold", .points = 12, .bold = true},
     .fore = colour::LightGrey},
    {.id = Ctl::Ins1, .kind = Kind::Label, .container = Ctl::Instructions,
     .left = 240, .top = 600, .width = 4455, .height = 3015,
     .caption = "",
     .fore = colour::Black,
     .wraps = true},
    {.id = Ctl::Tests, .kind = Kind::List, .container = Ctl::Instructions,
     .left = 360, .top = 3720, .width = 4215, .height = kListHeightTwips,
     .list = ListKind::Editable,
     .visible = false},
    {.id = Ctl::TestHD, .kind = Kind::List, .container = Ctl::Instructions,
     .left = 360, .top = 5280, .width = 4215, .height = kListHeightTwips,
     .list = ListKind::Editable,
     .visible = false},
    {.id = Ctl::GetHDTester, .kind = Kind::Button, .container = Ctl::Instructions,
     .left = 360, .top = 5640, .width = 4215, .height = 375,
     .caption = "Get HD Tester",
     .back = colour::LightBlue,
     .visible = false},
    {.id = Ctl::TestMCP, .kind = Kind::List, .container = Ctl::Instructions,
     .left = 360, .top = 6240, .width = 4215, .height = kListHeightTwips,
     .list = ListKind::Editable,
     .visible = false},
    {.id = Ctl::GetTestKey, .kind = Kind::Button, .container = Ctl::Instructions,
     .left = 360, .top = 6600, .width = 4215, .height = 375,
     .caption = "Get Test key",
     .back = colour::LightBlue,
     .visible = false},

    // Spare-parts tray inside the frame
    {.id = Ctl::Material, .kind = Kind::Frame, .container = Ctl::Instructions,
     .left = 240, .top = 7080, .width = 4455, .height = 1335,
     .caption = "Material",
     .fore = colour::White,
     .visible = false},
    {.id = Ctl::SpareEOL, .kind = Kind::PictureBox, .container = Ctl::Material,
     .left = 120, .top = 480, .width = 855, .height = 450,
     .picture = asset::EolUnit, .fits = true,
     .draggable = true},
    {.id = Ctl::SpareHD, .kind = Kind::PictureBox, .container = Ctl::Material,
     .left = 2160, .top = 240, .width = 975, .height = 855,
     .picture = asset::SpareHeatHead, .fits = true,
     .draggable = true,
     .visible = false},
    placed(kDetectorLed, {.id = Ctl::Light6, .container = Ctl::SpareHD, .left = 480, .top = 240}),

    // Guide controls and spares that belong to the window and lie over the
    // frame and the tray
    {.id = Ctl::TestSD, .kind = Kind::List,
     .left = 3600, .top = 6120, .width = 4215, .height = kListHeightTwips,
     .list = ListKind::FixedSorted,
     .visible = false},
    {.id = Ctl::GetSpray, .kind = Kind::Button,
     .left = 3600, .top = 6480, .width = 4215, .height = 375,
     .caption = "Get Spray",
     .back = colour::LightBlue,
     .visible = false},
    {.id = Ctl::SpareGlass, .kind = Kind::PictureBox,
     .left = 4680, .top = 9360, .width = 735, .height = 375,
     .picture = asset::Glass,
     .hasBorder = true,
     .draggable = true,
     .visible = false},
    {.id = Ctl::SpareSD, .kind = Kind::PictureBox,
     .left = 6720, .top = 9120, .width = 1065, .height = 960,
     .picture = asset::SmokeDetector, .fits = true,
     .draggable = true,
     .visible = false},
    placed(kDetectorLed, {.id = Ctl::Light7, .container = Ctl::SpareSD, .left = 480, .top = 240}),

    // Left column: logo, sound containers, Back and Exit
    {.id = Ctl::KVRICON, .kind = Kind::PictureBox,
     .left = 480, .top = 240, .width = 1230, .height = 840,
     .back = colour::Red,
     .picture = asset::Logo, .fits = true},
    {.id = Ctl::OLE1, .kind = Kind::SoundContainer,
     .left = 0, .top = 3240, .width = 495, .height = 495,
     .hasBorder = true},
    {.id = Ctl::OLE2, .kind = Kind::SoundContainer,
     .left = 0, .top = 3840, .width = 495, .height = 495,
     .hasBorder = true},
    {.id = Ctl::OLE3, .kind = Kind::SoundContainer,
     .left = 0, .top = 4440, .width = 495, .height = 495,
     .hasBorder = true},
    {.id = Ctl::Back, .kind = Kind::Button,
     .left = 0, .top = 8520, .width = 1455, .height = 375,
     .caption = "Back",
     .font = {.family = "MS Sans Serif", .points = 12, .bold = true},
     .back = colour::Yellow},
    {.id = Ctl::Exit, .kind = Kind::Button,
     .left = 0, .top = 9120, .width = 1455, .height = 375,
     .caption = "Exit",
     .font = {.family = "MS Sans Serif", .points = 12, .bold = true},
     .back = colour::DarkRed},

    // Front-panel buttons and the key switch
    {.id = Ctl::PowerButton, .kind = Kind::Button,
     .left = 9360, .top = 6120, .width = 735, .height = 495,
     .caption = "Power",
     .font = {.family = "MS Sans Serif", .points = 8.25, .bold = true},
     .back = colour::Red},
    {.id = Ctl::Silence, .kind = Kind::Button,
     .left = 9480, .top = 9720, .width = 975, .height = 375,
     .caption = "Silence",
     .font = {.family = "Arial", .points = 8.25},
     .back = colour::LightGrey},
    {.id = Ctl::Reset, .kind = Kind::Button,
     .left = 10560, .top = 9720, .width = 975, .height = 375,
     .caption = "Reset",
     .back = colour::LightGrey},
    {.id = Ctl::Mute, .kind = Kind::Button,
     .left = 11640, .top = 9720, .width = 975, .height = 375,
     .caption = "Mute",
     .font = {.family = "Arial", .points = 8.25},
     .back = colour::LightGrey},
    {.id = Ctl::Evacuate, .kind = Kind::Button,
     .left = 12720, .top = 9720, .width = 975, .height = 375,
     .caption = "Evacuate",
     .font = {.family = "Arial", .points = 8.25},
     .back = colour::LightGrey},
    {.id = Ctl::LampTest, .kind = Kind::Button,
     .left = 13800, .top = 9720, .width = 975, .height = 375,
     .caption = "Lamp Test",
     .font = {.family = "Arial", .points = 8.25},
     .back = colour::LightGrey},
    {.id = Ctl::EnableControl, .kind = Kind::PictureBox,
     .left = 10080, .top = 8280, .width = 615, .height = 615,
     .picture = asset::KeySwitchOff, .fits = true},

    // Sounder circuit: bells and beacons
    {.id = Ctl::Bell3, .kind = Kind::PictureBox,
     .left = 10800, .top = 1200, .width = 1050, .height = 1065,
     .picture = asset::FireBell, .fits = true},
    {.id = Ctl::Beacon2, .kind = Kind::PictureBox,
     .left = 10800, .top = 2760, .width = 1095, .height = 750,
     .picture = asset::BeaconUnlit, .fits = true},
    {.id = Ctl::Bell1, .kind = Kind::PictureBox,
     .left = 10800, .top = 4080, .width = 1050, .height = 1065,
     .picture = asset::FireBell, .fits = true},
    {.id = Ctl::Beacon1, .kind = Kind::PictureBox,
     .left = 10800, .top = 5640, .width = 1095, .height = 750,
     .picture = asset::BeaconUnlit, .fits = true},

    // End-of-line units at the tops of the wires
    {.id = Ctl::EOL3, .kind = Kind::PictureBox,
     .left = 10920, .top = 600, .width = 855, .height = 450,
     .picture = asset::EolUnit, .fits = true,
     .draggable = true},
    {.id = Ctl::EOL2, .kind = Kind::PictureBox,
     .left = 12360, .top = 600, .width = 855, .height = 450,
     .picture = asset::EolUnit, .fits = true,
     .draggable = true},
    {.id = Ctl::EOL1, .kind = Kind::PictureBox,
     .left = 13920, .top = 600, .width = 855, .height = 450,
     .fore = colour::White,
     .back = colour::White,
     .picture = asset::EolUnit, .fits = true,
     .draggable = true},

    // Detectors, each followed by its LED
    {.id = Ctl::SD3, .kind = Kind::PictureBox,
     .left = 12240, .top = 1200, .width = 1065, .height = 960,
     .picture = asset::SmokeDetector, .fits = true,
     .draggable = true},
    placed(kDetectorLed, {.id = Ctl::Light3, .container = Ctl::SD3, .left = 480, .top = 240}),
    {.id = Ctl::HD1, .kind = Kind::PictureBox,
     .left = 13800, .top = 1200, .width = 1020, .height = 885,
     .picture = asset::HeatDetector, .fits = true,
     .draggable = true},
    placed(kDetectorLed, {.id = Ctl::Light4, .left = 14400, .top = 1560}),
    {.id = Ctl::HD2, .kind = Kind::PictureBox,
     .left = 12240, .top = 2760, .width = 1020, .height = 885,
     .picture = asset::HeatDetector, .fits = false,
     .draggable = true},
    placed(kDetectorLed, {.id = Ctl::Light5, .left = 12840, .top = 3120}),
    {.id = Ctl::SD1, .kind = Kind::PictureBox,
     .left = 13800, .top = 4200, .width = 1065, .height = 960,
     .picture = asset::SmokeDetector, .fits = true,
     .draggable = true},
    placed(kDetectorLed, {.id = Ctl::Light1, .left = 14280, .top = 4440}),
    {.id = Ctl::SD2, .kind = Kind::PictureBox,
     .left = 12240, .top = 5520, .width = 1065, .height = 960,
     .picture = asset::SmokeDetector, .fits = true,
     .draggable = true},
    placed(kDetectorLed, {.id = Ctl::Light2, .left = 12720, .top = 5760}),

    // Call points: the inserted test key, then the loose one, then the call
    // point in front of both (it hides the inserted key's upper part)
    placed(kTestKey, {.id = Ctl::TestKey22, .left = 14040, .top = 3120}),
    placed(kTestKey, {.id = Ctl::TestKey2, .left = 14040, .top = 3480}),
    {.id = Ctl::MCP2, .kind = Kind::PictureBox,
     .left = 13920, .top = 2760, .width = 870, .height = 840,
     .picture = asset::CallPoint, .fits = true},
    placed(kTestKey, {.id = Ctl::TestKey33, .left = 12480, .top = 4440}),
    placed(kTestKey, {.id = Ctl::TestKey3, .left = 12480, .top = 4920}),
    {.id = Ctl::MCP3, .kind = Kind::PictureBox,
     .left = 12360, .top = 4200, .width = 870, .height = 840,
     .picture = asset::CallPoint, .fits = true},
    placed(kTestKey, {.id = Ctl::TestKey11, .left = 14040, .top = 6000}),
    placed(kTestKey, {.id = Ctl::TestKey1, .left = 14040, .top = 6360}),
    {.id = Ctl::MCP1, .kind = Kind::PictureBox,
     .left = 13920, .top = 5640, .width = 870, .height = 840,
     .picture = asset::CallPoint, .fits = true},

    // Test tools, in front of every device they overlap
    {.id = Ctl::Spray1, .kind = Kind::PictureBox,
     .left = 14640, .top = 5400, .width = 525, .height = 1260,
     .picture = asset::SprayCan, .fits = true},
    {.id = Ctl::Spray2, .kind = Kind::PictureBox,
     .left = 13200, .top = 6600, .width = 525, .height = 1260,
     .picture = asset::SprayCan, .fits = true},
    {.id = Ctl::Spray3, .kind = Kind::PictureBox,
     .left = 11640, .top = 2160, .width = 525, .height = 1260,
     .picture = asset::SprayCan, .fits = true},
    {.id = Ctl::HDTester1, .kind = Kind::PictureBox,
     .left = 13200, .top = 2160, .width = 1350, .height = 1665,
     .picture = asset::HeatTester, .fits = true},
    {.id = Ctl::HDTester2, .kind = Kind::PictureBox,
     .left = 11640, .top = 3720, .width = 1350, .height = 1665,
     .picture = asset::HeatTester, .fits = true},
};

// Taken from the table itself, so adding or removing a row needs no count to be kept by hand. The
// cast to int matches the signed row numbers and the -1 marker used below.
constexpr int kRowCount = static_cast<int>(std::size(kRows));

// Turns the table round: the table leads from position to control, this array from control to
// position. If two rows had the same id, the later would overwrite the earlier here without
// notice; tableIsWellFormed counts the rows separately and refuses such a table.
constexpr std::array<int, kControlCount> buildRowIndex()
{
    std::array<int, kControlCount> at{};
    // The marker for "no row" has to be -1, because the zeros that the array starts with would
    // name a real row: Shape1 sits at position 0.
    for (int& i : at)
        i = -1;
    // Shape1 in row 0 stores 0 at its control number, PLX01 in row 1 stores 1, and so on. An id
    // outside the array would be an out-of-range access during constant evaluation, which the
    // compiler rejects.
    for (int r = 0; r < kRowCount; ++r)
        at[static_cast<std::size_t>(index(kRows[r].id))] = r;
    // The entry of Ctl::None still holds -1 as long as no row carries that id.
    return at;
}

// Worked out by the compiler, so a lookup at run time is a single array read with no search. It
// has to stand after kRows and before tableIsWellFormed, which uses it to find the containers.
constexpr std::array<int, kControlCount> kRowIndex = buildRowIndex();

// Decides which kinds may be named as a row's container. Picture boxes count because some
// detectors hold their LED, as SD3 holds Light3, and move or hide together with it.
constexpr bool holdsControls(Kind kind)
{
    // SoundContainer is left out in spite of its name: it shows a loudspeaker and holds no other
    // control of the layout. A new kind that is to hold controls must be added here, or the build
    // stops at the first row placed in it.
    return kind == Kind::Frame || kind == Kind::PictureBox;
}

// Every control but None has exactly one row, and a container is a frame or
// a picture box listed before the controls it holds.
constexpr bool tableIsWellFormed()
{
    // kControlCount includes Ctl::None, which has no row, hence the minus one. This test alone is
    // not enough: one control listed twice and another left out would still give the right total,
    // so the rows of each control are counted next.
    if (kRowCount != kControlCount - 1)
        return false;
    // Goes through the control numbers rather than the rows, since a control without a row can't
    // be noticed by looking at rows.
    for (int c = 0; c < kControlCount; ++c) {
        int rows = 0;
        // Scans the whole table again for every control instead of trusting kRowIndex, which keeps
        // only the last of several rows and so can't show a duplicate. The repeated scan costs
        // compile time only.
        for (int r = 0; r < kRowCount; ++r)
            rows += index(kRows[r].id) == c ? 1 : 0;
        // Ctl::None must have no row at all. This also catches a row written without .id, because
        // the member defaults to Ctl::None.
        if (rows != (c == index(Ctl::None) ? 0 : 1))
            return false;
    }
    // Runs after the counting, when each control is known to have exactly one row and kRowIndex is
    // therefore unambiguous.
    for (int r = 0; r < kRowCount; ++r) {
        // For Ctl::None the holder is the window, which has no row to check, so the loop moves on
        // to the next row.
        const Ctl holder = kRows[r].container;
        if (holder == Ctl::None)
            continue;
        // The position of the container's own row, to be compared with r, the position of the row
        // it holds.
        const int h = kRowIndex[static_cast<std::size_t>(index(holder))];
        // The tests run from left to right, so kRows[h] is read only once h is known not to be
        // negative. Requiring h to be less than r refuses a control that contains itself and any
        // ring of containers, because each step outwards leads to an earlier row. Light6 passes
        // this way: it lies in SpareHD, that in Material, and that in Instructions, each listed
        // before its contents. Code that walks the table from the front therefore meets a
        // container before anything placed in it.
        if (h < 0 || h >= r || !holdsControls(kRows[h].kind))
            return false;
    }
    // Stacking order is not part of this check. Moving MCP2 in front of TestKey22 in the list
    // would pass, yet the key would then cover the call point instead of being partly hidden by
    // it.
    return true;
}
// The message is the same for every failure and names no row, so after an edit look first at the
// rows just changed: a new control without a row, a repeated id, or a container placed too late.
static_assert(tableIsWellFormed(), "one row per control, containers before their contents");

// A box starts with a picture the program holds: a stored picture of the
// manifest.
constexpr bool picturesAreStored()
{
    // Looks at every row whatever its kind, so a picture set on a row that is not a picture box is
    // checked as well.
    for (const LayoutRow& row : kRows) {
        // The skip is needed as well as convenient: a null pointer must not reach the
        // std::string_view made from row.picture below. Boxes without a starting picture, such as
        // the detector LEDs, are passed over here.
        if (!row.picture)
            continue;
        bool stored = false;
        // The path is compared by its characters, since two equal literals need not share one
        // address. A match counts only if the entry is also placed as Stored and is not a Wav, so
        // naming a sound by mistake is refused although its path is in the manifest. Once found,
        // `stored` stays true for the rest of the loop.
        for (const AssetEntry& entry : kAssets)
            stored = stored || (std::string_view(row.picture) == entry.path && entry.place == AssetPlace::Stored &&
                                entry.format != AssetFormat::Wav);
        // One row without a match is enough to fail the whole table.
        if (!stored)
            return false;
    }
    return true;
}
// Ties the table to kAssets: removing an entry that a row still uses, or changing its place, stops
// the build here instead of leaving a box without its picture at run time. It covers starting
// pictures only, not those set later while the panel runs.
static_assert(picturesAreStored(), "a box starts with a stored picture of the manifest");

} // namespace

// The order of the span carries meaning, as a row's position decides what it covers. A caller that
// sorts or filters the rows has to keep their relative order when it stacks the controls.
std::span<const LayoutRow> layoutTable()
{
    // The array converts to a span that refers to it without copying. The table has static
    // storage, so the span and references to its rows stay valid for the whole run of the program.
    return kRows;
}

// Finds a row through kRowIndex and returns a reference into the table, not a copy. It has no
// failure value: a caller either gets a row or the program ends, so Ctl::None must be ruled out
// before the call. fillGuide uses it to read the list kind: TestSD gives FixedSorted and is
// sorted, while TestHD and TestMCP give Editable and keep their written order.
const LayoutRow& layoutRow(Ctl id)
{
    const int c = index(id);
    // The range is tested before the subscript, so a number outside the enumeration, as a bad cast
    // could produce, never reaches the array. Such a number becomes -1, the same marker the index
    // uses for a control without a row, and one test below serves both cases.
    const int r = c > 0 && c < kControlCount ? kRowIndex[static_cast<std::size_t>(c)] : -1;
    // For a real control this can't be true, because the assertion on the table has already proved
    // that it has a row. What ends up here is Ctl::None or a value that is no control.
    if (r < 0) {
        // Logged before the abort, which ends the process at once without running destructors or
        // exit handlers. The message gives the control's number, to be looked up in the Ctl
        // enumeration.
        qCCritical(kvrLog, "layoutRow: control %d has no layout row", c);
        std::abort();
    }
    // Reached only with a valid position, since std::abort does not return.
    return kRows[r];
}

} // namespace kvr
