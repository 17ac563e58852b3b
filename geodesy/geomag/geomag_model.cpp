/*
 * Turns the lines of a coefficient file into a GeomagModel. The first line is read as the header,
 * then each later non-blank line as one coefficient, until a first word of four or more nines or
 * the end of the lines. ReadCoefficient scales each coefficient by its Schmidt factor as it stores
 * it and marks its (n, m) in a seen grid. That grid refuses duplicates and, after the loop, proves
 * that every coefficient up to the largest degree was listed. Each failure is a ModelLoad whose
 * message is the path, then "\r" and the reason, with the 1-based line where one applies.
 */
#include "geodesy/geomag/geomag_model.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/io/text_file.h"
#include "core/text/domain.h"
#include "core/text/number_grammar.h"
#include "core/text/words.h"

namespace trv {

namespace {

std::vector<std::string_view> Words(std::string_view line) { return SplitWords(line, " \t"); }

// The length of at least four keeps a degree of 9 (a first word "9") from being taken as the end
// of the list.
bool AllNines(std::string_view word) {
  return word.size() >= 4 && word.find_first_not_of('9') == std::string_view::npos;
}

// A parse that Domain::Finite does not accept counts as no number, so callers report the word as
// "not a number".
std::optional<double> Real(std::string_view word) {
  const auto value = detail::ParseReal(word);
  if (value && Domain::Finite().accepts(*value)) return value;
  return std::nullopt;
}

// Schmidt semi-normalisation factors S(n,m).
GeomagModel::Table SchmidtFactors() {
  GeomagModel::Table s{};
  s[0][0] = 1;
  for (int n = 1; n <= kMaxGeomagDegree; ++n) {
    s[n][0] = s[n - 1][0] * (2 * n - 1) / n;
    for (int m = 1; m <= n; ++m) {
      const double j = m == 1 ? 2 : 1;
      s[n][m] = s[n][m - 1] * std::sqrt((n - m + 1) * j / (n + m));
    }
  }
  return s;
}

std::string LineText(std::size_t index) { return "Line " + std::to_string(index + 1) + ": "; }

// The header's problem, or "" when it was read into model.
std::string ReadHeader(std::string_view line, GeomagModel& model) {
  const auto words = Words(line);
  // The empty test guards words[0]; a first word that is not a number fails the same way as too
  // few words.
  const auto epoch = words.empty() ? std::nullopt : Real(words[0]);
  if (!epoch || words.size() < 3)
    return "the first line must hold the epoch, the model name and the life span.";
  model.epoch = *epoch;
  model.name = std::string(words[1]);
  const auto span = Real(words[2]);
  // A life span that does not parse becomes 5. One that does is truncated, so "5.9" gives 5 and
  // "0.5" gives 0, which is refused on the next line.
  model.lifeSpan = span ? static_cast<int>(std::trunc(*span)) : 5;
  if (model.lifeSpan < 1) return "the life span must be at least one year.";
  return {};
}

// The coefficient line's problem, or "" when it was stored.
std::string ReadCoefficient(const std::vector<std::string_view>& words, GeomagModel& model,
                            std::vector<std::vector<bool>>& seen) {
  // Exactly six words: a trailing seventh word refuses the line just as a missing one does.
  if (words.size() != 6) return "a coefficient line holds n, m, g, h, dg and dh.";
  const auto n = detail::ParseInteger(words[0]);
  const auto m = detail::ParseInteger(words[1]);
  if (!n || !m) return "the degree and order must be whole numbers.";
  if (*n < 1 || *n > kMaxGeomagDegree)
    return "the degree must be 1 to " + std::to_string(kMaxGeomagDegree) + ".";
  if (*m < 0 || *m > *n) return "the order must be 0 to the degree.";
  double values[4];
  for (int i = 0; i < 4; ++i) {
    const auto v = Real(words[2 + i]);
    if (!v) return "\"" + std::string(words[2 + i]) + "\" is not a number.";
    values[i] = *v;
  }
  // The duplicate test comes after all four values are parsed, so a repeated line with a bad value
  // reports the value.
  if (seen[*n][*m]) return "the coefficient of degree " + std::to_string(*n) + " and order " +
                           std::to_string(*m) + " is given twice.";
  seen[*n][*m] = true;
  // Computed once, on the first coefficient of the first file, and shared by every later parse.
  static const GeomagModel::Table s = SchmidtFactors();
  const double f = s[*n][*m];
  model.g[*n][*m] = f * values[0];
  model.h[*n][*m] = f * values[1];
  model.dg[*n][*m] = f * values[2];
  model.dh[*n][*m] = f * values[3];
  // The degree is the largest n seen, so coefficient lines may come in any order.
  if (*n > model.maxDegree) model.maxDegree = *n;
  return {};
}

}  // namespace

ModelLoad ParseModel(const std::vector<std::string>& lines, const std::string& path) {
  ModelLoad load;
  const auto fail = [&](const std::string& why) {
    load.failure = "Error in reading data file " + path + "\r" + why;
    return load;
  };
  if (lines.empty()) return fail(TextFileProblem(TextFileStatus::Empty, path));
  if (auto why = ReadHeader(lines[0], load.model); !why.empty()) return fail(LineText(0) + why);

  // The grid is indexed directly by n and m (0..12); row 0 stays unused because a degree is at
  // least 1.
  std::vector<std::vector<bool>> seen(kMaxGeomagDegree + 1,
                                      std::vector<bool>(kMaxGeomagDegree + 1, false));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto words = Words(lines[i]);
    // Blank lines are skipped but still advance i, so the reported line numbers are the file's
    // own.
    if (words.empty()) continue;
    if (AllNines(words[0])) break;
    if (auto why = ReadCoefficient(words, load.model, seen); !why.empty())
      return fail(LineText(i) + why);
  }
  // maxDegree stays 0 only when no coefficient line was stored, since every stored degree is at
  // least 1.
  if (load.model.maxDegree == 0) return fail("The file holds no coefficients.");
  // A coefficient left out would be taken as 0: the field would be wrong unsaid.
  for (int n = 1; n <= load.model.maxDegree; ++n)
    for (int m = 0; m <= n; ++m)
      if (!seen[n][m])
        return fail("The coefficient of degree " + std::to_string(n) + " and order " +
                    std::to_string(m) + " is missing: a model of degree " +
                    std::to_string(load.model.maxDegree) + " lists every one up to it.");
  return load;
}

ModelLoad LoadModel(const std::string& path) {
  const TextFile file = ReadTextFile(path);
  if (!file.ok()) {
    ModelLoad load;
    // The same "Error in reading data file" prefix as ParseModel's failures, so every failure
    // reads alike.
    load.failure = "Error in reading data file " + path + "\r" + TextFileProblem(file.status, path);
    return load;
  }
  return ParseModel(file.lines, path);
}

}  // namespace trv
