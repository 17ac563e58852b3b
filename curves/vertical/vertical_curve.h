#pragma once
// Vertical curve notes: the elevations of a parabolic vertical curve at the
// full stations between its beginning (BVC) and end (EVC).
//
// Equal tangent: one parabola of length L centred on the VPI; with x the
// distance from the BVC in stations of 100 units, E = Eb + g1 x + r/2 x^2,
// r = (g2 - g1)/(L/100), grades in percent. The high (crest) or low (sag)
// point lies at xt = g1 (L/100)/(g1 - g2) and is reported only when it falls
// within the curve (0 <= xt < L/100); with equal grades there is none.
// Unequal tangent: tangents L1 before and L2 after the VPI, two parabolas
// meeting at the CVC below the VPI, on the chord joining the tangents'
// mid-points (grade gc); no high or low point is reported.
// Elevations are exact to the rounding of doubles; stations and distances are
// in the units typed (metric only writes stations of 1000 units).
//
// The dialog's fields, in reading order: L (length, or first tangent), VPI
// (station as the notes write it: "12+50.00", metric "1+250.00", or 1250.00), SI (interval of the full stations), G1,
// G2 (percent), ELEV (VPI elevation), L2 (second tangent, unequal only);
// TITLE, TYPE (equal|unequal) and UNITS (english|metric). Lengths,
// elevations and the table print with the most decimals typed in the
// lengths, the VPI station, the interval and the elevation.

#include <optional>
#include <string>

#include "core/computation/dialog_computation.h"
#include "core/computation/outcome.h"
#include "core/host/host.h"
#include "core/text/dialog_fields.h"
#include "curves/shared/station_text.h"

namespace trv {

struct VerticalCurve {
  std::string title;
  bool unequal = false;
  double length = 0;         // L, or L1 of an unequal curve
  double secondTangent = 0;  // L2 of an unequal curve
  double vpiStation = 0;
  double interval = 0;       // between full stations
  double g1 = 0, g2 = 0;     // percent
  double vpiElevation = 0;
  bool metric = false;  // stations in thousands
  int decimals = 0;
};

struct VerticalCurveNotes {
  std::string text;          // the report, lines ended by CR LF
  bool equalGrades = false;  // an equal-tangent curve with g1 = g2: no turning point
};

VerticalCurveNotes VerticalCurveNotesText(const VerticalCurve& curve);

// The description both front ends set up from: caption, help topic, field
// names and the two radio groups. Nothing is filed: the notes go to a report.
const DialogComputation& VerticalCurveComputation();

// Reads the fields in order; the first bad one shows its messages (a length
// or interval of 0 or less is refused with the field's message) and is named
// in badField.
std::optional<VerticalCurve> ReadVerticalCurve(const FieldTexts& texts, Host& host,
                                               std::string& badField);

// The report's name: ".OUT" added when the file name has no "." of its own.
std::string VerticalCurveReportName(const std::string& name);

// One OK of the dialog: reads the fields and writes the notes to reportPath.
// BadField (messages shown); NoSolution with "Error in writing output file."
// when the report cannot be written (nothing shown yet); Done with the
// report's path in text. With equal grades the notes are written and then
// "Sorry, there was a computational error." is shown.
Outcome RunVerticalCurve(const FieldTexts& texts, Host& host, const std::string& reportPath);

}  // namespace trv
