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

} // namespace kvr::guide
