/*
 * Reads a polygon's corners from the data file's lines, computes its area by the coordinate method
 * and writes the report; RunArea calls ParseAreaLines, ComputeArea and AreaReport in that order.
 * CornerReader keeps the most decimals seen in any coordinate, and the report prints X and Y with
 * that many places. ComputeArea walks one step past the last corner, wrapping to the first, so the
 * report's rows close the figure. RunArea refuses sums that are not finite before anything is
 * written, and hands back the report's name through fileName only on success.
 */
#include "traverse/area/area.h"

#include <algorithm>
#include <cmath>

#include "core/io/report_writer.h"
#include "core/io/run_files.h"
#include "core/io/text_file.h"
#include "core/text/format.h"
#include "core/text/record_reader.h"

namespace trv {

namespace {

// The report's dividing line: five blanks and then 70 dashes, 75 characters in all.
std::string Rule() { return "     " + Replicate('-', 70); }

// The corners, one "X Y" a line after the title; the first line that does not
// read stops the reading at its line.
class CornerReader : RecordReader {
 public:
  CornerReader(const std::vector<std::string>& lines, Host& host) : RecordReader(lines, host) {}

  std::optional<AreaData> read() {
    AreaData data;
    data.title = next();
    while (moreRecords()) {
      std::string rest = next();
      // Counts from 1 the corner about to be read, so the 51st corner line is refused before it is
      // read, and messages number corners as the user counts them.
      const int corner = static_cast<int>(data.corners.size()) + 1;
      if (corner > kMaxAreaCorners) {
        host_.message("Program allows a maximum of fifty points.");
        return std::nullopt;
      }
      // Counted on a copy and stored only once the whole line has read, so a line that fails
      // leaves data.decimals as it was.
      int decimals = data.decimals;
      CountDecimals(rest, decimals);
      const auto x = readReal(rest, Domain::Finite(), "X coordinate");
      if (!x) return failed("Error in reading X coordinate for line " + std::to_string(corner));
      CountDecimals(rest, decimals);
      const auto y = readReal(rest, Domain::Finite(), "Y coordinate");
      if (!y) return failed("Error in reading Y coordinate for line " + std::to_string(corner));
      // A line with anything more after Y is refused here, with no message of this reader's own.
      if (!recordEnds(rest)) return std::nullopt;
      data.decimals = decimals;
      data.corners.push_back({*x, *y});
    }
    if (data.corners.empty()) {
      // Without a corner there is no figure (and no first corner to close it with).
      host_.message("The data file holds no corner coordinates.");
      return std::nullopt;
    }
    return data;
  }

};

}  // namespace

std::optional<AreaData> ParseAreaLines(const std::vector<std::string>& lines, Host& host) {
  return CornerReader(lines, host).read();
}

// Needs at least one corner, which ParseAreaLines ensures, since c.front() and i % n need n > 0.
AreaResult ComputeArea(const AreaData& data) {
  AreaResult result;
  const auto& c = data.corners;
  const size_t n = c.size();
  double minX = c.front().x, minY = c.front().y;
  for (const auto& p : c) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
  }
  // The modulo wraps index n back to corner 0, which closes the figure.
  auto rx = [&](size_t i) { return c[i % n].x - minX; };
  auto ry = [&](size_t i) { return c[i % n].y - minY; };
  // Runs n + 1 rows. For example, the square (0,0), (10,0), (10,10), (0,10) gives minus products
  // that are all 0 and plus products 0, 100, 100, 0, so the area is |200 - 0| / 2 = 100.
  for (size_t i = 0; i <= n; ++i) {
    AreaRow row;
    row.x = c[i % n].x;
    row.y = c[i % n].y;
    // The repeated first corner in row n has only a plus product, and row 0 has only a minus
    // product.
    if (i < n) {
      row.minus = rx(i + 1) * ry(i);
      result.minusSum += *row.minus;
    }
    if (i > 0) {
      row.plus = rx(i - 1) * ry(i);
      result.plusSum += *row.plus;
    }
    result.rows.push_back(row);
  }
  // The absolute value makes clockwise and counter-clockwise orders give the same positive area.
  result.area = std::fabs(result.plusSum - result.minusSum) / 2;
  // A product that overflows becomes infinite, and the difference of two infinities is NaN, so all
  // three values are checked.
  result.finite = std::isfinite(result.area) && std::isfinite(result.plusSum) &&
                  std::isfinite(result.minusSum);
  return result;
}

std::string AreaReport(const AreaData& data, const AreaResult& r) {
  std::string t;
  auto line = [&t](const std::string& s = {}) { t += s + "\r\n"; };
  line(Centre("AREA COMPUTATIONS", ' ', 80));
  line(Centre("~~~~~~~~~~~~~~~~~", ' ', 80));
  line();
  line(Centre(data.title, ' ', 80));
  line();
  line(PadLeft("X", ' ', 20) + PadLeft("Y", ' ', 15) + PadLeft("-", ' ', 15) +
       PadLeft("+", ' ', 15));
  line(Rule());
  for (const AreaRow& row : r.rows) {
    std::string s = FormatNumber(20, data.decimals, row.x) + FormatNumber(15, data.decimals, row.y);
    // The last row has no minus product, so blanks hold the minus column's width and keep its plus
    // product under the "+" heading.
    s += row.minus ? FormatNumber(15, 0, *row.minus) : std::string(15, ' ');
    if (row.plus) s += FormatNumber(15, 0, *row.plus);
    line(s);
  }
  line(Rule());
  line(std::string(35, ' ') + "Sum = " + FormatNumber(15, 0, r.minusSum) + " Sum = " +
       FormatNumber(15, 0, r.plusSum));
  line();
  line("     Area = |Plus area - Minus area|/2 = |" + FormatNumber(0, 0, r.plusSum) + " - " +
       FormatNumber(0, 0, r.minusSum) + "|/2");
  line("     Area = " + FormatNumber(0, 0, r.area));
  return t;
}

bool RunArea(Host& host, std::string& fileName) {
  const RunFiles files = DataWithReport(fileName);
  const std::string reportName = files.output(OutputRole::Report);
  const TextFile file = ReadTextFile(fileName);
  if (!file.ok()) {
    host.message(TextFileProblem(file.status, fileName));
    host.message("Error in reading input file");
    return false;
  }
  // The run's files are checked only once the data file has been read.
  if (!CheckRunFiles(host, files)) return false;
  const auto data = ParseAreaLines(file.lines, host);
  if (!data) return false;
  const AreaResult result = ComputeArea(*data);
  if (!result.finite) {
    host.message("The coordinates are too large to compute the area.");
    return false;
  }
  if (!WriteWholeFile(host.outputs(), reportName, AreaReport(*data, result))) {
    host.message("Error in writing output file.");
    return false;
  }
  // fileName is changed only after the report has been written.
  fileName = reportName;
  return true;
}

}  // namespace trv
