#pragma once
// The values that live for the whole run and are shared by the computations:
// the current datum and ellipsoid, the projection zone, the last document's
// name and the last dialog results. The front end owns one and passes it on.

#include <string>

namespace trv {

// An ellipsoid: semi-major axis a and semi-minor axis b in metres, flattening f,
// first and second eccentricity squared.
struct EllRec {
  std::string name;
  double a = 0.0;
  double b = 0.0;
  double f = 0.0;
  double e2 = 0.0;
  double ep2 = 0.0;
};

struct AppState {
  int datumIndex = -1;   // -1 none chosen, 0..25 built-in, 26 user-defined
  int stateIndex = -1;   // -1 none, 0..49 states, 50 Puerto Rico/Virgin Is., 51 UTM, 52 user
  int zoneIndex = -1;    // -1 none
  EllRec currentEllipse;
  std::string currentFileName;
  int documentCounter = 0;
  std::string resultText;
  std::string userProjection;  // the persisted user-defined projection ("Map")
  bool adjustmentStatistics = true;  // adjustment reports end with their statistical testing
};

}  // namespace trv
