#pragma once
// Route stations as surveyors write them: "12+34.56" for 1234.56 (English
// stations of 100 units) and "1+234.56" for 1234.56 (metric stations of 1000).
//
// The distance is rounded to the printed decimals first and then split with
// integer arithmetic, so 1299.996 with 2 decimals is "13+00.00", never
// "12+100.00". The part after "+" keeps its whole digits padded with zeros
// (2 English, 3 metric: "12+05", "1+005.25"), so the text reads back as the
// same distance once its "+" is removed. A negative distance is "-" and the
// text of its magnitude ("-1+67.95").

#include <string>

namespace trv {

enum class StationUnits { English, Metric };

std::string StationText(double distance, int decimals, StationUnits units = StationUnits::English);

}  // namespace trv
