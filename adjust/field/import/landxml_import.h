#pragma once
// Total-station observations from LandXML 1.2 survey data: the <Units>
// (Metric or Imperial: linearUnit, angularUnit for circle readings and zenith
// angles), <CgPoints> (each <CgPoint> named, its text "northing easting
// [elevation]"; role="control point" or pntSurv="control" holds it) and the
// <Survey>'s <InstrumentSetup>s: stationName or <InstrumentPoint>,
// instrumentHeight, <Backsight> (circle reading, <BacksightPoint>,
// targetHeight), <TargetSetup>s, and <RawObservation>s (horizAngle,
// zenithAngle, slopeDistance, horizDistance, targetHeight or targetSetupID,
// setID, directFace, <TargetPoint>), also inside <ObservationGroup>s, and
// those of the survey's own groups that name the setup by setupID.
//
// Into the field file's plane mode, one setup after the other: a direction
// set (SET ... END) per setup and setID, the backsight's circle reading among
// its directions when no raw observation sights that point; a SLOPE line
// (with HI= and HT=) per slope distance with its zenith angle; a DIST line per
// horizontal distance measured without a slope distance. A face-two reading
// (zenith angle beyond 180 degrees, or directFace="false") is reduced to face
// one. Angles in grads are written in gons, any other in degrees; lengths in
// feet or US survey feet in FEET, any other in METRES. Points without
// coordinates get approximate positions (approximate_positions.h).
// Observations marked unused or deleted are left out; a slope distance
// without its zenith angle, a zenith angle alone and vertical distances
// cannot be held by the plane mode and are named in warnings.

#include <string>

#include "adjust/field/import/field_document.h"

namespace trv {

// Throws ImportFault.
FieldDocument ReadLandXml(const std::string& bytes);

}  // namespace trv
