#pragma once
// The two files a photo digitizing session writes, one line per saved point.
//
// Points file (the name the user gives): identifier, mean x, mean y, sx, sy
// (photo pixels, in the exchange form of exchange_number.h, so every digit of
// the means comes back when read) and the number of clicks, separated by
// blanks:
//   P1  1.2300000000000000E+0002  4.5600000000000000E+0002  0.0000000000000000E+0000 ... 3
// A point clicked once has no sigma: its line ends after the means, so that
// the interior orientation takes its sigma as not given (weight 1) instead of
// 0 (weight 100, above every measured point). Its listing line leaves sx and
// sy blank.
//
// Listing (the points file's name with the extension ".out"), Windows-1252
// with CR LF:
//   Points file - Photo /photos/left.bmp
//   ------------------------------------
//           Id        x           y    sx    sy     Reps
//   ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
//           P1     123.000     456.000 0.000 0.000     3
// The title names the photo the points were measured on.
//
// A session either starts both files anew (the listing with its heading) or
// continues both as they stand (no heading); each saved point is then
// appended to both at once, so what was saved survives however the session
// ends.

#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_files.h"
#include "photo/digitize/repeated_measurement.h"

namespace trv {

struct DigitizeFiles {
  std::string photo;
  std::string points;
  std::string listing;
};

// The files for a photo and the points file chosen for it.
DigitizeFiles DigitizeFilesFor(const std::string& photo, const std::string& points);

// The photo (read), the points file and the listing (written).
RunFiles DigitizeRunFiles(const DigitizeFiles& files);

// The listing's four heading lines.
std::vector<std::string> DigitizeListingHeading(const std::string& photo);

// A saved point's line in the points file and in the listing.
std::string DigitizedPointsLine(const std::string& id, const RepeatedPoint& point);
std::string DigitizedListingLine(const std::string& id, const RepeatedPoint& point);

// Makes the files ready before the first point: refuses (with its message)
// a points file that is the photo or its own listing; when the points file
// exists asks "Do you wish to overwrite?" (Yes starts both files anew, No
// continues both); a new points file starts both anew. False after a
// message when the files cannot be written.
bool StartDigitizeFiles(Host& host, const DigitizeFiles& files);

// Appends a point to both files; false after a message when that fails.
bool SaveDigitizedPoint(Host& host, const DigitizeFiles& files, const std::string& id,
                        const RepeatedPoint& point);

}  // namespace trv
