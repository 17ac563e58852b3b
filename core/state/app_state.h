#pragma once
// The values that live for the whole run and are shared by the computations:
// the current datum and ellipsoid, the projection zone, the last document's
// name and the last dialog results. The front end owns one and passes it on.

#include <string>

#include "core/ellipsoid/ellipsoid.h"

namespace trv {

// The current datum's ellipsoid and the name reports print for it.
struct NamedEllipsoid {
  std::string name;
  Ellipsoid ellipsoid;
};

struct AppState {
  int datumIndex = -1;   // -1 none chosen, 0..25 built-in, 26 user-defined
  int stateIndex = -1;   // -1 none, 0..49 states, 50 Puerto Rico/Virgin Is., 51 UTM, 52 user
  int zoneIndex = -1;    // -1 none
  NamedEllipsoid currentEllipse;
  std::string currentFileName;
  int documentCounter = 0;
  std::string resultText;
  std::string userProjection;  // the persisted user-defined projection ("Map")
  bool adjustmentStatistics = true;  // adjustment reports end with their statistical testing
};

}  // namespace trv
