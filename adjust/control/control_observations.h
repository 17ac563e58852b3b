#pragma once
// The observation equations of a control survey, rigorous in 3D (geometry in
// control_geometry.h). A sight runs from the instrument I = P_i + hi u_i to the
// target T = P_j + ht u_j, each height along its mark's normal; its
// components E, N, U in the instrument's horizon (astronomic: deflections
// applied) give
//   slope distance      s = |T - I|
//   zenith angle        z = atan2(sqrt(E^2 + N^2), U) - k d / (2R),
//                       d = sqrt(E^2 + N^2), R = 6,371 km, k the file's coefficient
//   direction           atan2(E, N) - orientation of the set
//   azimuth             atan2(E, N);  angle  azimuth(fore) - azimuth(back)
//   horizontal distance d
// A GNSS vector is T - I in the frame's own axes (antenna heights hi, ht along
// the normals); a local vector is T - I along the geodetic east, north and up
// of the from station (no deflection); a leveled height difference is
// (h_j - N_j) - (h_i - N_i); observed coordinates are the station's
// geocentric position (geodetic frame) or x, y, h (local frame).
//
// Each component comes with its gradient by the parameters of the stations
// involved (and by the set's orientation), exact to rounding: the turn of the
// instrument's horizon and of the normals with the stations' positions
// included. Angles are radians; lengths metres.

#include <array>
#include <vector>

#include "adjust/control/control_geometry.h"
#include "adjust/control/control_network.h"

namespace trv {

struct ControlTerm {
  int station = -1;
  Vec3 gradient{};  // by the station's three parameters
};

struct ControlComponent {
  double computed = 0;
  std::array<ControlTerm, 3> terms{};  // from, to, back (station -1: none)
  double orientation = 0;               // coefficient of the set's orientation
};

struct ControlLinearised {
  int count = 1;  // 1, or 3 components
  std::array<ControlComponent, 3> components{};
  bool angular = false;  // observed - computed is reduced into (-pi, pi]
};

struct ControlContext {
  const ControlNetwork& net;
  const std::vector<StationGeometry>& geometry;
  const std::vector<double>& orientations;
  double refractionRadius;
};

ControlLinearised Linearise(const ControlContext& c, const ControlObservation& o);

// The number of components an observation adds to the adjustment.
int ComponentCount(ControlKind kind);
bool IsAngular(ControlKind kind);

}  // namespace trv
