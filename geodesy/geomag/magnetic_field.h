#pragma once
// The geomagnetic field dialog computation: the main field's elements and
// their annual changes at a point and a date, from a coefficient file
// (geomag_model.h, field_synthesis.h).
//
// Fields, read in this order:
//   COEFFICIENTS  the coefficient file (the front end finds a listed model's
//                 file, model_list.h); missing: "File PATH does not exist.
//                 Please reload software."; unreadable: LoadModel's message.
//                 The model is read again only when the file changes.
//   LATD LATM LATS NS   latitude; NS "S" for south
//   LOND LONM LONS EW   longitude; EW "W" for west
//   ELEV          elevation in metres (used as height above the ellipsoid)
//   YEAR MONTH DAY      the date (month 1..12); each must be given, and the
//                 day must exist in that month (Gregorian leap years).
// A date more than the model's life span from its epoch fails with the life
// span message. The annual change is the difference of the elements one year
// later (field_synthesis.h, AnnualChange). Results "Magnetic Field
// Calculations": model name, position, date, then F, H, X, Y, Z (nT),
// inclination and declination (degrees) with their annual changes (nT/yr,
// minutes of arc per year).

#include "core/computation/dialog_computation.h"

namespace trv {

const DialogComputation& MagneticField();

}  // namespace trv
