#pragma once
// Total-station raw data in the GSI word format, GSI-8 and GSI-16. A line is
// a block of words separated by blanks; a block beginning with "*" is GSI-16.
// A word is the two-digit word index (WI), four information characters (the
// last of them the unit), the sign and the data: 8 characters in GSI-8, 16 in
// GSI-16, right-aligned and filled with zeros. The words read:
//   11 point number   21 horizontal circle (Hz)   22 vertical angle (zenith)
//   31 slope distance 32 horizontal distance
//   81 82 83 easting, northing, elevation of the target
//   84 85 86 easting, northing, elevation of the station
//   87 reflector height   88 instrument height
// Units, the information's last character: lengths 0 (metres, last digit
// 1 mm), 1 (feet, 1/1000 ft), 6 (metres, 0.1 mm), 7 (feet, 1/10000 ft),
// 8 (metres, 0.01 mm); angles 2 (gons, 5 decimals), 3 (decimal degrees, 5
// decimals), 4 (degrees, minutes, seconds DDDMMSSS, the last digit tenths of
// a second). Other words (codes 41-49, time, ppm) are passed over.
//
// Blocks: a block with words 84-86 or 88 and no measurement is a station
// set-up (its point number in word 11, held at its coordinates); a block
// with 21, 22, 31 or 32 is a measurement from the last set-up to its word 11
// (its 81-83 an approximate position of the target); a block with only a
// point number and 81-83 gives a known point, held. A reflector height holds
// at its station until the next 87.
//
// Into the field file's plane mode: a direction set per set-up and a SLOPE
// line (HI=, HT=) per slope distance with its zenith angle, a DIST line per
// horizontal distance without a slope distance. A face-two measurement
// (zenith angle beyond 200 gons) is reduced to face one. The length unit of
// the first length word (metres or feet) and the angle unit of the first
// angle word (gons, else degrees) are the file's; other words are converted.

#include <string>

#include "adjust/field/import/field_document.h"

namespace trv {

// Throws ImportFault.
FieldDocument ReadGsi(const std::string& bytes);

}  // namespace trv
