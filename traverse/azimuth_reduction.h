#pragma once
// Brings an azimuth into 0 <= x < 2pi by whole turns, and a misclosure into
// (-pi, pi]. Uses fmod, so huge values finish at once; a non-finite value stays
// non-finite for the caller to refuse.

#include <cmath>

#include "core/numeric/geometry.h"

namespace trv {

inline double ReduceAzimuth(double x) {
  if (!std::isfinite(x)) return x;
  x = std::fmod(x, kTwoPi);
  if (x < 0) x += kTwoPi;
  if (x >= kTwoPi) x = 0;  // a tiny negative value plus 2pi rounds to 2pi
  return x;
}

inline double ReduceMisclosure(double x) {
  x = ReduceAzimuth(x);
  return x > kPi ? x - kTwoPi : x;
}

}  // namespace trv
