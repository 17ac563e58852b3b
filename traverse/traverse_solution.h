#pragma once
// Balancing a traverse: angles first (for the kinds that carry them), then
// latitudes and departures by the compass (Bowditch) rule, which spreads the
// linear misclosure over the courses in proportion to their lengths.
//
// Angles: the angular misclosure m is reduced into (-180, 180] degrees and an
// equal share of it corrects every angle. A polygon's angles must sum to
// (n-2)*180 degrees; a link traverse carries the backsight direction through
// the angles and compares it with the known closing direction.
// Coordinates are in the units of the lengths; the area of a polygon is the
// shoelace sum over the balanced coordinates.

#include <optional>
#include <vector>

#include "traverse/traverse_input.h"

namespace trv {

struct TraverseSolution {
  int courses = 0;
  bool polygon = false;

  // Angle kinds: the balanced angles (station i at [i-1]), the misclosure m
  // (known less computed, radians) and the share added to each angle.
  std::vector<double> balancedAngles;
  double angularMisclosure = 0;
  double angleCorrection = 0;

  std::vector<double> azimuths;      // course k at [k-1], 0..2pi
  std::vector<double> departures;    // L sin az
  std::vector<double> latitudes;     // L cos az
  std::vector<double> balancedDepartures;
  std::vector<double> balancedLatitudes;
  std::vector<double> x, y;          // stations 1..n+1 at [0..n]

  double sumLengths = 0, sumDepartures = 0, sumLatitudes = 0;
  double misclosureDeparture = 0, misclosureLatitude = 0;
  double linearMisclosure = 0;
  // 1 in P, rounded to hundreds; nothing when the misclosure is zero.
  std::optional<double> precision;

  double area = 0;  // polygons, square units of the lengths

  // From the balanced coordinates, per course k at [k-1].
  std::vector<double> adjustedDistances;
  std::vector<double> adjustedDirections;
  std::vector<double> adjustedAngles;  // angle kinds: at station k
  double closingAngle = 0;             // link with angles: at station n+1, 0..2pi
};

// Balances the traverse. Nothing when the lengths add up to zero or a result is
// not a finite number (the caller reports "Error in reading data.").
std::optional<TraverseSolution> SolveTraverse(const TraverseInput& in);

// The precision denominator printed for a misclosure: the integer part of
// sumLengths/misclosure, rounded to the nearest hundred.
double PrecisionDenominator(double sumLengths, double misclosure);

// The polygon area as printed: unrounded up to 1000 square units, otherwise
// rounded to the nearest hundred.
double PrintedArea(double area);

}  // namespace trv
