#pragma once
// The datum of a control survey: which of its elements the observations and
// the held or observed coordinates leave open, and how they are fixed.
//
// Elements and what fixes them (the verticals are not taken to fix a
// position: deflections are rarely known well enough):
//   horizontal shift  a station held (FIX=) or observed (SD=) in E, and one in N
//   height            a station held or observed in height
//   rotation          a GNSS or local vector, an azimuth, or three horizontal
//                     coordinates held over two stations
//   scale             a vector, a distance, or two stations held in E and N
//   tilt              a vector, a zenith angle, a height difference, or three
//                     stations held in height
// Open elements (all but tilt) are taken up by inner constraints over the
// datum stations when nothing is held or observed (every station takes part)
// or when DATUM names the stations; otherwise the adjustment stops with a
// message naming them and the ways out.

#include <optional>
#include <string>
#include <vector>

#include "adjust/control/control_network.h"

namespace trv {

enum class DatumElement { ShiftEast, ShiftNorth, Height, Rotation, Scale };

struct ControlDatum {
  std::vector<DatumElement> open;  // in the order above
  std::vector<int> stations;       // of the inner constraints
};

// The datum, or the message of an open datum that nothing takes up.
std::optional<std::string> AnalyseDatum(const ControlNetwork& net, ControlDatum& datum);

// The message when the DATUM stations cannot take up the open elements (too
// few of them, or all in one line).
std::string DatumStationsMessage(const ControlDatum& datum);

// "horizontal shift, rotation and scale" and the like.
std::string DatumElementsText(const std::vector<DatumElement>& elements);

}  // namespace trv
