#pragma once
// PNEZD comma-separated point files: one point a line,
//   point,northing,easting,elevation,description
// the layout field software and CAD programs import. Numbers are written in
// the C locale without grouping, each with the fewest digits that read back to
// the same double; an elevation that is not there is an empty field. A name or
// description holding a comma, a double quote or blanks at its ends is quoted
// with its quotes doubled (RFC 4180). Lines end in CR LF; text is UTF-8.
//
// Reading takes 3 to 5 fields (name, northing, easting, then elevation and
// description when present), skips blank lines and a first line headed
// "N"/"Northing" and "E"/"Easting" in its second and third fields, and stops at
// the first malformed line with a sentence saying which line and why.

#include <string>
#include <vector>

#include "exchange/exchange_point.h"

namespace trv {

// The whole file's text (UTF-8, CR LF).
std::string PnezdText(const std::vector<ExchangePoint>& points);

// A number as the exchange files write it: shortest round-trip, fixed notation.
std::string PointFileNumber(double value);

// A point's northing and easting as the file wrote them (trimmed, unquoted),
// for a copy that keeps their decimals: "12911.20" stays "12911.20".
struct PnezdCoordinateText {
  std::string northing, easting;
};

struct PnezdParse {
  std::vector<ExchangePoint> points;
  std::vector<PnezdCoordinateText> texts;  // one for each point
  std::string problem;  // empty when every line was read
  bool ok() const { return problem.empty(); }
};

// Parses the lines of a file already read as Windows-1252 text; fileName
// names the file in the problem sentence.
PnezdParse ParsePnezd(const std::vector<std::string>& lines, const std::string& fileName);

}  // namespace trv
