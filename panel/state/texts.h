/*
 * Holds the wording of the panel's messages and instructions as constant views over string
 * literals, which handlers turn into a QString when they set a caption.
 */
#pragma once

// The panel's own fixed texts.

#include <string_view>

namespace kvr::text {

// Differs from PowerOffComma by the comma alone, so which of the two a caller passes decides the
// exact wording.
inline constexpr std::string_view PowerOff = "Your System is OFF Push Power ON Button";
inline constexpr std::string_view PowerOffComma = "Your System is OFF, Push Power ON Button";
inline constexpr std::string_view KeyOff = "Turn Enable Control Key to ON Position";

inline constexpr std::string_view ChoicePrompt =
    "Choose from the dropdown list below any test you want to do, an explanation menu will come up in this window";

// Adjacent literals join with nothing between them, so each piece but the last ends in its own
// space.
inline constexpr std::string_view PoweredOffInstruction =
    "Push 'Power ON' button which represents both mains and batteries feed, when you power up the system, "
    "a green 'Power' LED will light up. if you forget and try to click any button a message box will come up "
    "to remind you to do so.";

// The logo's contact message.
inline constexpr std::string_view Contact =
    "KVR01 - Conventional Fire Alarm System's Training Software.\n\n"
    "For questions about this training program, its exercises or the panel it simulates, "
    "please contact your fire alarm training provider.";

} // namespace kvr::text
