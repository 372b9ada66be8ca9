#pragma once

// The training guide's fixed texts: the items of its four lists, the Get
// buttons' captions and the instruction text of every exercise.

#include <array>
#include <string_view>

namespace kvr::guide {

extern const std::array<std::string_view, 4> SDTestItems;
extern const std::array<std::string_view, 3> HDTestItems;
extern const std::array<std::string_view, 4> MCPTestItems;
extern const std::array<std::string_view, 4> SprayCaptions;
extern const std::array<std::string_view, 3> HDTesterCaptions;
extern const std::array<std::string_view, 4> TestKeyCaptions;
extern const std::array<std::string_view, 16> TestItems;
extern const std::array<std::string_view, 16> InstructionTexts;

// The exercises that the guide's rules tell apart, by their titles; TestItems
// lists them by these names, and guide_texts.cpp does not compile while one
// is not among its items. The rules never count on an exercise's place in
// the list.
namespace exercise {
inline constexpr std::string_view SelectATest = "Select a test";
inline constexpr std::string_view BreakTheGlass = "MCP test by beaking its glass";
inline constexpr std::string_view TestKey = "MCP test by the Test Key";
inline constexpr std::string_view RemoveTheGlass = "MCP test by removing the glass";
inline constexpr std::string_view SmokeResetAfterRepair = "Smoke detector test with reset after repair";
inline constexpr std::string_view SmokeResetBeforeRepair = "Smoke detector test with reset before repair";
inline constexpr std::string_view HeatResetAfterRepair = "Heat detector test with reset after repair";
inline constexpr std::string_view HeatResetBeforeRepair = "Heat detector test with reset before repair";
} // namespace exercise

} // namespace kvr::guide
