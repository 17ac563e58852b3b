#pragma once
// Cairo's SVG surface writes text as glyph outlines (<use> of shapes kept in
// <defs>), so a station name drawn in an SVG picture is not text that a
// viewer can find, select or read aloud. This adds the words back as one
// layer of unpainted <text> elements (fill="none"), each on the baseline of
// the label drawn there, in the same font and size: the picture is unchanged
// and the names are searchable.

#include <string>
#include <vector>

namespace trv {

struct SvgText {
  std::string utf8;
  double x = 0, y = 0;  // start of the baseline
};

// Inserts the layer before the document's closing </svg>; false when there is none.
bool AddSvgTextLayer(std::string& svg, const std::vector<SvgText>& texts,
                     const std::string& fontFamily, double fontSize);

}  // namespace trv
