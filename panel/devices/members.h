#pragma once

// The circuits and their members: which device sits on which circuit, with
// its controls, its flags, its tools and what its refit looks at. Each kind
// of device has one implementation driven by its rows; the zone evaluation,
// the lamp test and the routing of events read the same rows.

#include "assets/manifest.h"
#include "panel/state/controls.h"
#include "panel/state/panel_state.h"
#include "panel/state/rgb.h"

#include <algorithm>
#include <array>

namespace kvr {

// The two detection zones and the sounder circuit.
enum class CircuitId : std::uint8_t { Zone1, Zone2, Sounder };

struct Circuit {
    CircuitId id;
    Ctl faultLed;
    Ctl fireLed; // Ctl::None: the sounder circuit reports no fire
    Ctl eol;
    bool Flags::*eolFitted;
    // Where the zone evaluation leaves its results.
    bool Flags::*noFault;
    bool Flags::*noFire; // nullptr with fireLed
};

inline constexpr std::array<Circuit, 3> kCircuits{{
    {CircuitId::Zone1, Ctl::LEDfault1, Ctl::LEDfire1, Ctl::EOL1, &Flags::EOL1Fitted, &Flags::Zone1NoFault,
     &Flags::Zone1NoFire},
    {CircuitId::Zone2, Ctl::LEDfault2, Ctl::LEDfire2, Ctl::EOL2, &Flags::EOL2Fitted, &Flags::Zone2NoFault,
     &Flags::Zone2NoFire},
    {CircuitId::Sounder, Ctl::LEDSounder, Ctl::None, Ctl::EOL3, &Flags::EOL3Fitted, &Flags::SounderNoFault, nullptr},
}};

constexpr const Circuit& circuit(CircuitId id) { return kCircuits[static_cast<std::size_t>(id)]; }

// The indicators of the front plate apart from the power LED, each with the
// colour it shows when lit. The lamp test lights them all; power off puts
// them out with the power LED.
struct Indicator {
    Ctl led;
    Rgb lit;
};

inline constexpr std::array<Indicator, 7> kIndicators{{
    {Ctl::LEDfire1, colour::Red},
    {Ctl::LEDfault1, colour::Yellow},
    {Ctl::LEDfire2, colour::Red},
    {Ctl::LEDfault2, colour::Yellow},
    {Ctl::LEDSounder, colour::Yellow},
    {Ctl::LEDcommonfault, colour::Yellow},
    {Ctl::LEDEvacuation, colour::Red},
}};

struct CallPoint {
    Ctl mcp;
    CircuitId zone;
    bool Flags::*healthy;
    bool Flags::*glassRemoved;
    Ctl looseKey;    // the test key as the guide hands it out
    Ctl insertedKey; // the key standing in the call point
};

inline constexpr std::array<CallPoint, 3> kCallPoints{{
    {Ctl::MCP1, CircuitId::Zone1, &Flags::MCP1Healthy, &Flags::MCP1GlassRemoved, Ctl::TestKey1, Ctl::TestKey11},
    {Ctl::MCP2, CircuitId::Zone1, &Flags::MCP2Healthy, &Flags::MCP2GlassRemoved, Ctl::TestKey2, Ctl::TestKey22},
    {Ctl::MCP3, CircuitId::Zone2, &Flags::MCP3Healthy, &Flags::MCP3GlassRemoved, Ctl::TestKey3, Ctl::TestKey33},
}};

struct Detector {
    Ctl detector;
    CircuitId zone;
    Ctl light; // the detector's own LED: black at rest, red in alarm, hidden while the head is off
    bool Flags::*healthy;
    bool Flags::*removed;
    Ctl tool;               // spray can or heat tester
    std::array<Ctl, 2> jet; // the spray jet's two lines; Ctl::None for a heat detector
    Ctl spareHead;
    const char* fittedPicture; // loaded by a refit
    // The refit judges the zone only in part: it paints the zone's fault LED
    // white when the zone's end-of-line unit is fitted and this one other
    // smoke head of the zone is on. It leaves out the zone's heat head (and,
    // for a heat head, the zone's smoke heads); nullptr: no other head.
    bool Flags::*otherHeadRemoved;
};

inline constexpr std::array<Detector, 5> kDetectors{{
    {Ctl::SD1, CircuitId::Zone1, Ctl::Light1, &Flags::SD1Healthy, &Flags::SD1Removed, Ctl::Spray1,
     {Ctl::SprayLine1, Ctl::SprayLine2}, Ctl::SpareSD, asset::SD2, nullptr},
    {Ctl::SD2, CircuitId::Zone2, Ctl::Light2, &Flags::SD2Healthy, &Flags::SD2Removed, Ctl::Spray2,
     {Ctl::SprayLine3, Ctl::SprayLine4}, Ctl::SpareSD, asset::SD2, &Flags::SD3Removed},
    {Ctl::SD3, CircuitId::Zone2, Ctl::Light3, &Flags::SD3Healthy, &Flags::SD3Removed, Ctl::Spray3,
     {Ctl::SprayLine5, Ctl::SprayLine6}, Ctl::SpareSD, asset::SD2, &Flags::SD2Removed},
    {Ctl::HD1, CircuitId::Zone1, Ctl::Light4, &Flags::HD1Healthy, &Flags::HD1Removed, Ctl::HDTester1,
     {Ctl::None, Ctl::None}, Ctl::SpareHD, asset::HD3, nullptr},
    {Ctl::HD2, CircuitId::Zone2, Ctl::Light5, &Flags::HD2Healthy, &Flags::HD2Removed, Ctl::HDTester2,
     {Ctl::None, Ctl::None}, Ctl::SpareHD, asset::HD3, nullptr},
}};

struct EolUnit {
    CircuitId circuit; // the unit is the circuit's `eol`
    // The refit judges the circuit only in part: it paints the circuit's
    // fault LED white while none of these smoke heads is off. It leaves out
    // the zone's heat head; nullptr: no head.
    std::array<bool Flags::*, 2> headsRemoved;
};

inline constexpr std::array<EolUnit, 3> kEolUnits{{
    {CircuitId::Zone1, {&Flags::SD1Removed, nullptr}},
    {CircuitId::Zone2, {&Flags::SD2Removed, &Flags::SD3Removed}},
    {CircuitId::Sounder, {nullptr, nullptr}},
}};

// The row of a members table that `matches`, or nullptr.
template <typename Row, std::size_t N, typename Match>
const Row* findRow(const std::array<Row, N>& table, Match matches)
{
    auto it = std::find_if(table.begin(), table.end(), matches);
    return it == table.end() ? nullptr : &*it;
}

} // namespace kvr
