/*
 * Chooses a point file's format from its extension and routes reading and writing. Writing builds
 * the whole text in memory, PNEZD or LandXML stamped with the current UTC date and time, and hands
 * it to WriteWholeFile under the caller's RunOutputs. Reading loads the file with ReadTextFile,
 * parses it with ParsePnezd, and shows any problem through the host before returning nothing.
 */
#include "exchange/point_file.h"

#include <cctype>
#include <ctime>

#include "core/io/file_names.h"
#include "core/io/report_writer.h"
#include "core/io/text_file.h"
#include "exchange/pnezd.h"

namespace trv {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The current UTC date and time as LandXML's root wants them.
void UtcStamp(std::string& date, std::string& time) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // UTC makes the stamp independent of the machine's time zone; gmtime_r is the POSIX reentrant
  // form.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  date = text;
  std::strftime(text, sizeof text, "%H:%M:%S", &utc);
  time = text;
}

}  // namespace

std::optional<PointFileFormat> PointFileFormatOf(const std::string& path) {
  const std::string extension = Lower(ExtractFileExt(path));
  if (extension == ".csv") return PointFileFormat::Pnezd;
  if (extension == ".xml") return PointFileFormat::LandXml;
  return std::nullopt;
}

bool WritePointFile(RunOutputs& run, const std::string& path,
                    const std::vector<ExchangePoint>& points, LengthUnit unit) {
  const auto format = PointFileFormatOf(path);
  // An unknown extension writes nothing and returns false, which is why callers check
  // PointFileFormatOf first.
  if (!format) return false;
  if (*format == PointFileFormat::Pnezd) return WriteWholeFile(run, path, PnezdText(points));
  std::string date, time;
  UtcStamp(date, time);
  return WriteWholeFile(run, path, LandXmlText(points, unit, date, time));
}

std::string PointFileWriteProblem(const std::string& path) {
  return "The points could not be written to " + path + ".";
}

std::optional<PnezdParse> ReadPnezdFileTexts(Host& host, const std::string& path) {
  const TextFile file = ReadTextFile(path);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, path));
    return std::nullopt;
  }
  // Only the file name, not the directory, appears in the problem sentence.
  PnezdParse parse = ParsePnezd(file.lines, ExtractFileName(path));
  if (!parse.ok()) {
    host.message(parse.problem);
    return std::nullopt;
  }
  return parse;
}

std::optional<std::vector<ExchangePoint>> ReadPnezdFile(Host& host, const std::string& path) {
  auto parse = ReadPnezdFileTexts(host, path);
  if (!parse) return std::nullopt;
  // The texts are dropped; ReadPnezdFileTexts is the call that keeps them.
  return std::move(parse->points);
}

}  // namespace trv
