#pragma once
// Field books hold either vertical angles (from the horizon) or zenith angles
// (from the zenith, on either face). The reading decides which: a magnitude
// strictly between 45 and 135 degrees is a zenith angle on the first face
// (v = 90 - a), strictly between 225 and 315 degrees one on the second face
// (v = a - 270, mirrored for a negative reading); anything else is already a
// vertical angle. It is a heuristic: a depression angle steeper than -45
// degrees is taken for a zenith angle. Radians in, radians out.

namespace trv {

double VerticalAngleFromReading(double reading);

}  // namespace trv
