#pragma once
// Point exchange files as the front ends name them: the format is chosen by
// the file's extension, ".csv" for PNEZD and ".xml" for LandXML 1.2 (letter
// case aside). A point file is an output of the run (core/io/run_outputs.h),
// like the reports, so a failed write leaves the previous file as it was.

#include <optional>
#include <string>
#include <vector>

#include "core/host/host.h"
#include "core/io/run_outputs.h"
#include "exchange/exchange_point.h"
#include "exchange/landxml.h"
#include "exchange/pnezd.h"

namespace trv {

enum class PointFileFormat { Pnezd, LandXml };

inline constexpr const char* kPointFileExtensions = ".csv (PNEZD) or .xml (LandXML 1.2)";

// The format of a file name; nothing for any other extension.
std::optional<PointFileFormat> PointFileFormatOf(const std::string& path);

// Writes the points (LandXML stamped with the current UTC date and time);
// false when the file could not be written. The format must be known.
bool WritePointFile(RunOutputs& run, const std::string& path,
                    const std::vector<ExchangePoint>& points, LengthUnit unit = LengthUnit::Meter);

// The sentence shown when WritePointFile failed.
std::string PointFileWriteProblem(const std::string& path);

// Reads a PNEZD file; on a missing, unreadable or malformed file shows the
// reason through the host and returns nothing.
std::optional<std::vector<ExchangePoint>> ReadPnezdFile(Host& host, const std::string& path);

// The same, keeping the coordinates' text as the file wrote it.
std::optional<PnezdParse> ReadPnezdFileTexts(Host& host, const std::string& path);

}  // namespace trv
