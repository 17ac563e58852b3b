#pragma once
// The six kinds of traverse data file, in the order the dialog lists them.

#include <array>
#include <string>

namespace trv {

enum class TraverseKind {
  LinkBearings = 0,
  LinkAzimuths = 1,
  LinkAngles = 2,
  PolygonBearings = 3,
  PolygonAzimuths = 4,
  PolygonAngles = 5,
};

inline constexpr int kTraverseKindCount = 6;

// A traverse has at most this many courses (and one more station).
inline constexpr int kMaxTraverseCourses = 50;

// The dialog's item texts, by kind.
inline const std::array<std::string, kTraverseKindCount>& TraverseKindTexts() {
  static const std::array<std::string, kTraverseKindCount> texts = {
      "Link Traverse with  bearings",  "Link Traverse with azimuths",
      "Link Traverse with angles",     "Polygon Traverse with bearings",
      "Polygon Traverse with azimuths", "Polygon Traverse with angles"};
  return texts;
}

inline bool IsPolygon(TraverseKind kind) { return static_cast<int>(kind) >= 3; }

inline bool CarriesAngles(TraverseKind kind) {
  return kind == TraverseKind::LinkAngles || kind == TraverseKind::PolygonAngles;
}

// For the direction kinds the kind decides whether directions are printed as
// bearings; the angle kinds follow the first direction of the file.
inline bool KindPrintsBearings(TraverseKind kind) {
  return kind == TraverseKind::LinkBearings || kind == TraverseKind::PolygonBearings;
}

inline std::string TraverseKindWord(TraverseKind kind) {
  return IsPolygon(kind) ? "Polygon" : "Link";
}

// The open dialog for the data file.
inline std::string TraverseFileTitle(TraverseKind kind) {
  return TraverseKindWord(kind) + " Traverse File";
}
inline constexpr const char* kTraverseFileFilter =
    "Data files (*.dat)|*.dat|Output files (*.out)|*.out|Text files (*.txt)|*.txt|"
    "all files (*.*)|*.*";
inline constexpr int kTraverseHelpTopic = 9;

}  // namespace trv
