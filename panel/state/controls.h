#pragma once

// Every control of the panel window, by the name it has on the panel.
// The order here carries no meaning; the layout table gives places and stacking.

#include <array>
#include <cstdint>
#include <string_view>

namespace kvr {

enum class Ctl : std::uint8_t {
    None, // "no control": the window itself as a container

    // front plate, LEDs and legends
    Panel, Line28, Line29, Label2,
    LEDfire1, LEDfault1, LEDfire2, LEDfault2, LEDSounder, LEDcommonfault, LEDEvacuation, LEDpower,
    Fire, Fault, Label13, SounderFault, Commonfault, GeneralEvacuation, Power,

    // front-panel controls
    PowerButton, Line6, Silence, Reset, Mute, Evacuate, LampTest, EnableControl,
    Shape2, Label11, Label10, Label12, Shape4,

    // circuit wires
    Line2, Line8, Line15, Line3, Line4, Line11, line, Line18, Line17,

    // sounder circuit
    Sound3, Bell3, Beacon2, Sound1, Bell1, Beacon1,

    // detectors and their LEDs
    SD3, HD1, HD2, SD1, SD2, Light1, Light2, Light3, Light4, Light5,

    // manual call points
    MCP1, MCP2, MCP3,

    // end-of-line units
    EOL1, EOL2, EOL3,

    // test tools and spray jets
    Spray1, Spray2, Spray3, HDTester1, HDTester2,
    TestKey1, TestKey2, TestKey3, TestKey11, TestKey22, TestKey33,
    SprayLine1, SprayLine2, SprayLine3, SprayLine4, SprayLine5, SprayLine6,

    // spare-parts tray
    Material, SpareEOL, SpareHD, Light6, SpareGlass, SpareSD, Light7,

    // instructions frame and the training guide
    Instructions, Ins1, Tests, TestSD, GetSpray, TestHD, GetHDTester, TestMCP, GetTestKey,

    // title and left column
    Label8, Title, KVRICON, Shape1, PLX01, Label7, Back, Exit,

    // sound-object containers
    OLE1, OLE2, OLE3,

    Count
};

inline constexpr int kControlCount = static_cast<int>(Ctl::Count);

constexpr int index(Ctl c) { return static_cast<int>(c); }

// The control's name as the panel knows it ("Line8(0)" for the one-element array).
std::string_view controlName(Ctl c);

} // namespace kvr
