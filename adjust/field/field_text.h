#pragma once
// Numbers and angles as the programs that write field files (field_reader.h)
// write them: plain, locale-free text that reads back to the value. Lengths
// and covariances keep every bit; angles of sights are rounded far below any
// survey's precision (1e-6 arc seconds, 1e-10 gon) so that a value read from
// a file prints as it was written. (A latitude or longitude needs more: an
// arc second is 31 m on the earth.)

#include <string>

namespace trv {

// The shortest text that reads back to the same double ("845.777", "1e-06").
std::string FieldNumberText(double value);

// A computed value (a covariance, a converted standard deviation) to 12
// significant digits: "4.3956e-06" rather than "4.395600000000001e-06".
std::string FieldSignificantText(double value);

// Fixed point with at most maxDecimals decimals, trailing zeros dropped
// ("28.2057", "10", "-0.5"); never "-0".
std::string FieldDecimalText(double value, int maxDecimals);

// Degrees, minutes and seconds joined by dashes, seconds to 0.000001
// (5 nm at 1 km): "87-43-48.500000", normalised into 0..360 degrees.
std::string FieldDmsText(double radians);

}  // namespace trv
