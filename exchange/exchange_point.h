#pragma once
// A point as the exchange files carry it between this program and field
// software or CAD: a name, plane coordinates (northing, easting) in the
// data's own length unit, an elevation where one was computed, and a
// description. Text is Windows-1252, as everywhere inside the program.

#include <optional>
#include <string>

namespace trv {

struct ExchangePoint {
  std::string name;
  double northing = 0;
  double easting = 0;
  std::optional<double> elevation;
  std::string description;
};

}  // namespace trv
