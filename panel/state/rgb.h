/*
 * Gives the panel state a plain three-byte colour with equality and no Qt type in it, plus the
 * named constants that handlers assign and compare, as the power switch does when it tests its
 * button's face against Green.
 */
#pragma once

#include <cstdint>

namespace kvr {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colour {
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb LightBlue{128, 128, 255};
inline constexpr Rgb LightGrey{224, 224, 224};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Grey{128, 128, 128};
inline constexpr Rgb PaleLavender{192, 192, 255};
inline constexpr Rgb Navy{0, 0, 128};
inline constexpr Rgb DarkBlue{0, 0, 192};
inline constexpr Rgb DarkNavy{0, 0, 64};
inline constexpr Rgb DarkRed{192, 0, 0};
} // namespace colour

} // namespace kvr
