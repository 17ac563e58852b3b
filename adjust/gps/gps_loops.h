#pragma once
// GPS loop misclosures: baseline vectors summed around closed loops, where
// they should add up to zero. What remains is the loop's misclosure, reported
// by component, as a length and in parts per million of the loop's length.
//
// Data file (fields separated by blanks, commas or tabs):
//   nv                       the number of vector lines
//   nv vector lines          number(not used) from to dX dY dZ
//   loop lines to the end    positions (1..nv, in file order) of the vectors
//                            in order around the loop
// Blank lines between and after the loops are skipped.
//
// Signs: the loop is walked from the station of its first vector that the
// second one does not share (its from station when they share both), or from
// the first vector's from station for a loop of one vector. A vector that
// leaves the station reached counts +, one that arrives there counts -. So
// two observations of the same baseline, loop "1 2", give their difference.
// A loop that names a position outside 1..nv (or a field that is not a whole
// number), that names one position twice (the vector would be walked forth
// and back and close exactly), that breaks (a vector that neither leaves nor reaches the station
// reached) or that does not end at its start station is listed as
// "Invalid Loop: " with its line, and has no misclosure line. A loop of one
// vector is that vector compared with nothing: its misclosure is its own
// length, 1000000.0 ppm.

#include <string>
#include <vector>

#include "core/host/host.h"

namespace trv {

struct LoopVector {
  std::string from, to;  // cut to 10 characters
  double dx = 0, dy = 0, dz = 0;
};

struct LoopMisclosure {
  bool valid = false;
  double length = 0;              // sum of the vector lengths
  double sx = 0, sy = 0, sz = 0;  // signed sums
  double ppm = 0;                 // 10^6 misclosure / length; 0 when it closes exactly
};

// The misclosure of the loop through the given vector positions (from 1).
LoopMisclosure LoopClosure(const std::vector<LoopVector>& vectors, const std::vector<int>& loop);

// Reads the data file and writes the report beside it (".OUT"). fileName
// becomes the report's name in every case; true when the whole file was
// processed.
bool CheckGpsLoops(std::string& fileName, Host& host);

}  // namespace trv
