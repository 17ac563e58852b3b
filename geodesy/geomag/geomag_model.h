#pragma once
// A spherical-harmonic model of the Earth's main magnetic field, read from a
// coefficient file (".cof").
//
// File: the first line holds the model epoch (a decimal year), the model name
// (one word) and the life span in years (its integer part is used); then one
// line per coefficient "n m g h dg dh": degree 1..12, order 0..n, the Gauss
// coefficients g and h in nT and their annual changes in nT/yr, separated by
// blanks or tabs. Blank lines are skipped; the list ends at the end of the
// file or at a line whose first word is all nines ("9999", or the 48 nines
// that close a file as its publisher distributes it). A life span that is not
// a number (a publisher's release date such as "11/13/2024") means 5 years.
// The largest degree listed is the model's degree N, and every coefficient up
// to it must be listed (one left out is refused, not taken as 0); a value
// beyond the size of any entry (1E12) is refused as not a number.
//
// In memory each coefficient is multiplied by its Schmidt semi-normalisation
// factor S(n,m), so the synthesis (field_synthesis.h) can use the plain
// Gauss-normalised Legendre recursion.

#include <array>
#include <string>
#include <vector>

namespace trv {

inline constexpr int kMaxGeomagDegree = 12;

struct GeomagModel {
  using Table = std::array<std::array<double, kMaxGeomagDegree + 1>, kMaxGeomagDegree + 1>;

  double epoch = 0;      // decimal year
  std::string name;      // as the file's header gives it
  int lifeSpan = 0;      // years
  int maxDegree = 0;     // N
  Table g{}, h{};        // S(n,m)·g(n,m) and S(n,m)·h(n,m), [n][m], nT
  Table dg{}, dh{};      // the same for the annual changes, nT/yr
};

struct ModelLoad {
  GeomagModel model;
  std::string failure;  // empty when the file was read; else the message to show
  bool ok() const { return failure.empty(); }
};

// Reads a coefficient file. Every way a file can be unusable (missing,
// unreadable, empty, binary, a bad header, a line that is not a coefficient
// line, a degree above 12, an order above the degree, a coefficient given
// twice, no coefficients) fails with "Error in reading data file PATH" and,
// after a line break ("\r"), what is wrong and on which line.
ModelLoad LoadModel(const std::string& path);

// The same from the file's lines (path only names the file in the message).
ModelLoad ParseModel(const std::vector<std::string>& lines, const std::string& path);

}  // namespace trv
