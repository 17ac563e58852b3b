#pragma once
// A small fixed-pitch bitmap font for pictures drawn without a windowing
// system: 5 by 7 dots in a cell of 6 by 9 pixels, printable ASCII and the
// degree sign; any other character shows as a small box.

#include <array>
#include <cstdint>

namespace trv {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kFontCellWidth = 6;
inline constexpr int kFontCellHeight = 9;

// Rows top to bottom; bit 4 is the leftmost dot.
std::array<std::uint8_t, kGlyphHeight> GlyphRows(unsigned char c);

}  // namespace trv
