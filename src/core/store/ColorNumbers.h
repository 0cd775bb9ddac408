// Colour numbers of the screens: blue * 65536 + green * 256 + red.
#pragma once

namespace gallowsby {

constexpr long ColorBlue = 16711680;
constexpr long ColorGrey = 8421504;
constexpr long ColorOrange = 33023;
constexpr long ColorWhite = 16777215;
constexpr long ColorLightYellow = 0x80FFFF;
constexpr long ColorDarkRed = 0x0000C0; // warnings and losses

} // namespace gallowsby
