/*
 * Turns a control identifier into its panel name through a table fixed at compile time. The lookup
 * uses the identifier's numeric value as the array position and never searches, so it is right
 * only while the rows stand in enumeration order. A compile-time check walks the whole table and
 * stops the build when that order is broken, which lets the lookup do no more than a range test at
 * run time.
 */
#include "panel/state/controls.h"

namespace kvr {

namespace {

struct NameEntry {
    // Read only by the compile-time check; the lookup relies on position alone.
    Ctl id;
    // Views a string literal, so the characters live as long as the program and nothing has to
    // free them.
    std::string_view name;
};

// One entry per control, in the order of the enumeration (checked below).
constexpr std::array<NameEntry, kControlCount> kNames{{
    {Ctl::None, ""},

    // front plate, LEDs and legends
    {Ctl::Panel, "Panel"},
    {Ctl::Line28, "Line28"},
    {Ctl::Line29, "Line29"},
    {Ctl::Label2, "Label2"},
    {Ctl::LEDfire1, "LEDfire1"},
    {Ctl::LEDfault1, "LEDfault1"},
    {Ctl::LEDfire2, "LEDfire2"},
    {Ctl::LEDfault2, "LEDfault2"},
    {Ctl::LEDSounder, "LEDSounder"},
    {Ctl::LEDcommonfault, "LEDcommonfault"},
    {Ctl::LEDEvacuation, "LEDEvacuation"},
    {Ctl::LEDpower, "LEDpower"},
    {Ctl::Fire, "Fire"},
    {Ctl::Fault, "Fault"},
    {Ctl::Label13, "Label13"},
    {Ctl::SounderFault, "SounderFault"},
    {Ctl::Commonfault, "Commonfault"},
    {Ctl::GeneralEvacuation, "GeneralEvacuation"},
    {Ctl::Power, "Power"},

    // front-panel controls
    {Ctl::PowerButton, "PowerButton"},
    {Ctl::Line6, "Line6"},
    {Ctl::Silence, "Silence"},
    {Ctl::Reset, "Reset"},
    {Ctl::Mute, "Mute"},
    {Ctl::Evacuate, "Evacuate"},
    {Ctl::LampTest, "LampTest"},
    {Ctl::EnableControl, "EnableControl"},
    {Ctl::Shape2, "Shape2"},
    {Ctl::Label11, "Label11"},
    {Ctl::Label10, "Label10"},
    {Ctl::Label12, "Label12"},
    {Ctl::Shape4, "Shape4"},

    // circuit wires
    {Ctl::Line2, "Line2"},
    {Ctl::Line8, "Line8(0)"},
    {Ctl::Line15, "Line15"},
    {Ctl::Line3, "Line3"},
    {Ctl::Line4, "Line4"},
    {Ctl::Line11, "Line11"},
    {Ctl::line, "line"},
    {Ctl::Line18, "Line18"},
    {Ctl::Line17, "Line17"},

    // sounder circuit
    {Ctl::Sound3, "Sound3"},
    {Ctl::Bell3, "Bell3"},
    {Ctl::Beacon2, "Beacon2"},
    {Ctl::Sound1, "Sound1"},
    {Ctl::Bell1, "Bell1"},
    {Ctl::Beacon1, "Beacon1"},

    // detectors and their LEDs
    {Ctl::SD3, "SD3"},
    {Ctl::HD1, "HD1"},
    {Ctl::HD2, "HD2"},
    {Ctl::SD1, "SD1"},
    {Ctl::SD2, "SD2"},
    {Ctl::Light1, "Light1"},
    {Ctl::Light2, "Light2"},
    {Ctl::Light3, "Light3"},
    {Ctl::Light4, "Light4"},
    {Ctl::Light5, "Light5"},

    // manual call points
    {Ctl::MCP1, "MCP1"},
    {Ctl::MCP2, "MCP2"},
    {Ctl::MCP3, "MCP3"},

    // end-of-line units
    {Ctl::EOL1, "EOL1"},
    {Ctl::EOL2, "EOL2"},
    {Ctl::EOL3, "EOL3"},

    // test tools and spray jets
    {Ctl::Spray1, "Spray1"},
    {Ctl::Spray2, "Spray2"},
    {Ctl::Spray3, "Spray3"},
    {Ctl::HDTester1, "HDTester1"},
    {Ctl::HDTester2, "HDTester2"},
    {Ctl::TestKey1, "TestKey1"},
    {Ctl::TestKey2, "TestKey2"},
    {Ctl::TestKey3, "TestKey3"},
    {Ctl::TestKey11, "TestKey11"},
    {Ctl::TestKey22, "TestKey22"},
    {Ctl::TestKey33, "TestKey33"},
    {Ctl::SprayLine1, "SprayLine1"},
    {Ctl::SprayLine2, "SprayLine2"},
    {Ctl::SprayLine3, "SprayLine3"},
    {Ctl::SprayLine4, "SprayLine4"},
    {Ctl::SprayLine5, "SprayLine5"},
    {Ctl::SprayLine6, "SprayLine6"},

    // spare-parts tray
    {Ctl::Material, "Material"},
    {Ctl::SpareEOL, "SpareEOL"},
    {Ctl::SpareHD, "SpareHD"},
    {Ctl::Light6, "Light6"},
    {Ctl::SpareGlass, "SpareGlass"},
    {Ctl::SpareSD, "SpareSD"},
    {Ctl::Light7, "Light7"},

    // instructions frame and the training guide
    {Ctl::Instructions, "Instructions"},
    {Ctl::Ins1, "Ins1"},
    {Ctl::Tests, "Tests"},
    {Ctl::TestSD, "TestSD"},
    {Ctl::GetSpray, "GetSpray"},
    {Ctl::TestHD, "TestHD"},
    {Ctl::GetHDTester, "GetHDTester"},
    {Ctl::TestMCP, "TestMCP"},
    {Ctl::GetTestKey, "GetTestKey"},

    // title and left column
    {Ctl::Label8, "Label8"},
    {Ctl::Title, "Title"},
    {Ctl::KVRICON, "KVRICON"},
    {Ctl::Shape1, "Shape1"},
    {Ctl::PLX01, "PLX01"},
    {Ctl::Label7, "Label7"},
    {Ctl::Back, "Back"},
    {Ctl::Exit, "Exit"},

    // sound-object containers
    {Ctl::OLE1, "OLE1"},
    {Ctl::OLE2, "OLE2"},
    {Ctl::OLE3, "OLE3"},
}};

// Being constexpr, this runs inside the static_assert below and costs nothing at run time.
constexpr bool namesInEnumOrder()
{
    for (int i = 0; i < kControlCount; ++i) {
        // Catches swapped, repeated and missing rows. With Line28 (2) and Line29 (3) exchanged,
        // position 2 would hold id 3 and the check fails. A row left out at the end leaves a
        // zero-filled last entry whose id is None (0), which fails too.
        if (index(kNames[static_cast<std::size_t>(i)].id) != i)
            return false;
        // Only None, at position 0, may have an empty name. The spelling itself is not compared
        // with the enumerator, since the two can differ, as for Line8 and "Line8(0)".
        if (i != 0 && kNames[static_cast<std::size_t>(i)].name.empty())
            return false;
    }
    return true;
}
// A control added to the enumeration needs its row at the same place in the table, or the build
// stops here.
static_assert(namesInEnumOrder(), "the name table must follow the order of Ctl");

} // namespace

// The returned view stays valid for the whole run. An empty result means either None or a value
// outside the table.
std::string_view controlName(Ctl c)
{
    const int i = index(c);
    // Ctl::Count equals kControlCount, so it is turned away here instead of reading one past the
    // last row.
    if (i < 0 || i >= kControlCount)
        return {};
    return kNames[static_cast<std::size_t>(i)].name;
}

} // namespace kvr
