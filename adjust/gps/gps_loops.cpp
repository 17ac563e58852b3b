#include "adjust/gps/gps_loops.h"

#include <cmath>
#include <exception>
#include <new>

#include "adjust/shared/adjustment_data.h"
#include "core/text/record_reader.h"
#include "adjust/shared/report_layout.h"
#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/text/format.h"
#include "core/text/reader.h"

namespace trv {

namespace {

bool Same(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }

bool Shares(const LoopVector& v, const std::string& station) {
  return Same(v.from, station) || Same(v.to, station);
}

bool Blank(const std::string& line) { return WordCount(line) == 0; }

struct VectorFile {
  std::vector<LoopVector> vectors;
  int decimals = 0;
  std::vector<std::string> loopLines;
};

class LoopFileReader : RecordReader {
 public:
  LoopFileReader(const std::vector<std::string>& lines, Host& host,
                 const std::vector<std::string>& utf8Lines)
      : RecordReader(lines, host, utf8Lines) {}

  bool read(VectorFile& file) {
    std::string text = next();
    const auto count = reader_.ReadInteger(text);
    if (!count || *count < 0) return fail("Error in reading from file.");
    try {
      file.vectors.reserve(room(*count));
    } catch (const std::bad_alloc&) {
      return fail("Sorry insufficient computer resources to process " + std::to_string(*count));
    }
    for (int k = 1; k <= *count; ++k)
      if (!readVector(k, file)) return false;
    // A vector line after the counted ones (its stations among theirs) is a
    // wrong count, not a loop.
    if (!noFurtherRecord("iwwrrr", 1, 2, Stations(file), 1)) return false;
    // A loop line that does not read is listed as an invalid loop, after the
    // read error, and the loops after it are still checked.
    while (!atEnd())
      if (std::string line = next(); !Blank(line)) file.loopLines.push_back(std::move(line));
    return true;
  }

 private:
  bool readVector(int k, VectorFile& file) {
    std::string text = next();
    const std::string line = " in line " + std::to_string(k);
    if (!reader_.ReadInteger(text)) return fail("Error in reading line number" + line);
    LoopVector v;
    if (!readStationName(text, v.from)) return fail("Error in reading occupied station" + line);
    if (!readStationName(text, v.to)) return fail("Error in reading sighted station" + line);
    CountDecimals(text, file.decimals);
    const char* names[] = {"DX", "DY", "DZ"};
    double* values[] = {&v.dx, &v.dy, &v.dz};
    for (int c = 0; c < 3; ++c) {
      const auto value = readReal(text, Domain::Finite(), names[c]);
      if (!value) return fail(std::string("Error in reading ") + names[c] + line);
      *values[c] = *value;
    }
    if (!recordEnds(text)) return false;
    file.vectors.push_back(std::move(v));
    return true;
  }

  // The stations of the vectors read, for telling a vector line from a loop.
  struct StationSet {
    const VectorFile& file;
    bool find(const std::string& name) const {
      for (const LoopVector& v : file.vectors)
        if (Same(v.from, StationName(name)) || Same(v.to, StationName(name))) return true;
      return false;
    }
  };
  static StationSet Stations(const VectorFile& file) { return {file}; }
};

void WriteVectorListing(const VectorFile& file, ReportWriter& out) {
  const int d = file.decimals;
  WriteBanner(out, 49, "***********   GPS LOOP MISCLOSURES   ************");
  out.line();
  WriteBanner(out, 16, "Distance Vectors");
  out.line(Right("Obs", 5) + Right("From", 10) + Right("To", 10) + Right("dX", d + 8) +
           Right("dY", d + 12) + Right("dZ", d + 12));
  out.line(Replicate('=', 3 * d + 61));
  for (std::size_t k = 0; k < file.vectors.size(); ++k) {
    const LoopVector& v = file.vectors[k];
    out.line(IntStr(static_cast<long long>(k + 1), 3) + "  " + Right(v.from, 10) +
             Right(v.to, 10) + Str(v.dx, d + 12, d) + Str(v.dy, d + 12, d) +
             Str(v.dz, d + 12, d));
  }
  out.line();
  out.line(Replicate('=', 22));
  out.line("LOOP MISCLOSURE CHECKS");
  out.line(Replicate('=', 22));
  out.line(Right("Loop    ", 14) + Right("Misclosure", 20));
  out.line(Right("Distance", 14) + Right("dx", 8) + Right("dy", 8) + Right("dz", 8) +
           Right("ppm", 6) + Right("Loop", 8));
  out.line(Replicate('=', 73));
}

// One loop line: its misclosure line, or "Invalid Loop: " and the line.
void WriteLoop(const VectorFile& file, const std::string& line, Reader& reader,
               ReportWriter& out) {
  std::string text = line;
  reader.CurrentLine = line;
  std::vector<int> loop;
  bool readable = true;
  for (int fields = WordCount(text); fields > 0; --fields) {
    std::string token = reader.NextToken(text);
    const auto position = reader.ReadInteger(token);  // a bad field shows its message
    if (!position) readable = false;
    loop.push_back(position.value_or(0));
  }
  const LoopMisclosure m = readable ? LoopClosure(file.vectors, loop) : LoopMisclosure{};
  if (!m.valid) {
    out.line("Invalid Loop: " + line);
    return;
  }
  // Columns keep their widths; a wide value (a vector position of 1000 or
  // more, a misclosure of 1,000 or more) keeps one blank before it.
  std::string result = Column(FormatNumber(0, 3, m.length), 14) +
                       Column(FormatNumber(0, 3, m.sx), 8) + Column(FormatNumber(0, 3, m.sy), 8) +
                       Column(FormatNumber(0, 3, m.sz), 8) + Column(Str(m.ppm, 0, 1), 6);
  for (int p : loop) result += Column(IntStr(p), 4);
  out.line(result);
}

}  // namespace

LoopMisclosure LoopClosure(const std::vector<LoopVector>& vectors, const std::vector<int>& loop) {
  LoopMisclosure m;
  if (loop.empty()) return m;
  std::vector<bool> used(vectors.size(), false);
  for (int p : loop) {
    if (p < 1 || p > static_cast<int>(vectors.size())) return m;
    // A vector taken twice walks back over itself: "1 1" would close exactly.
    if (used[static_cast<std::size_t>(p - 1)]) return m;
    used[static_cast<std::size_t>(p - 1)] = true;
  }
  const LoopVector& first = vectors[loop[0] - 1];
  // The walk starts at the first vector's station that the second one does
  // not share; at its from station when the second shares both or neither.
  std::string start = first.from;
  if (loop.size() > 1) {
    const LoopVector& second = vectors[loop[1] - 1];
    if (Shares(second, first.from) && !Shares(second, first.to)) start = first.to;
  }
  std::string at = start;
  for (int p : loop) {
    const LoopVector& v = vectors[p - 1];
    double sign;
    if (Same(v.from, at)) {
      sign = 1;
      at = v.to;
    } else if (Same(v.to, at)) {
      sign = -1;
      at = v.from;
    } else {
      return m;  // the loop breaks here
    }
    m.length += std::sqrt(v.dx * v.dx + v.dy * v.dy + v.dz * v.dz);
    m.sx += sign * v.dx;
    m.sy += sign * v.dy;
    m.sz += sign * v.dz;
  }
  if (loop.size() > 1 && !Same(at, start)) return m;
  const double misclosure = std::sqrt(m.sx * m.sx + m.sy * m.sy + m.sz * m.sz);
  m.ppm = misclosure > 0 && m.length > 0 ? 1e6 * misclosure / m.length : 0.0;
  m.valid = true;
  return m;
}

bool CheckGpsLoops(std::string& fileName, Host& host) {
  const std::string dataPath = fileName;
  const RunFiles files = DataWithReport(dataPath);
  fileName = files.output(OutputRole::Report);
  try {
    std::vector<std::string> utf8Lines;
    const auto lines = ReadAdjustmentData(host, files, "Error in reading from file.", &utf8Lines);
    if (!lines) return false;
    VectorFile file;
    if (!LoopFileReader(*lines, host, utf8Lines).read(file)) return false;
    ReportWriter out(host.outputs());
    if (out.open(fileName)) {
      WriteVectorListing(file, out);
      Reader reader(host);
      for (const std::string& line : file.loopLines) WriteLoop(file, line, reader, out);
    }
    if (out.close()) return true;
  } catch (const std::exception&) {
  }
  host.message("Sorry, unable to complete checks.");
  return false;
}

}  // namespace trv
