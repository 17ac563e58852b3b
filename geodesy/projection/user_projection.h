#pragma once
// The user-defined projection ("Manual Entry"): a transverse Mercator or
// Lambert conformal conic projection whose six constants the user types in the
// dialog "User-defined Map Projection Parameters". It is kept between runs as
// the settings value "Map": the kind word "TM" or "LC" and six numbers in
// %20.16e form, angles in radians:
//   TM  central meridian, k0, central meridian, origin latitude, false E, false N
//   LC  southern parallel, northern parallel, origin longitude, origin latitude,
//       false E, false N
// The named constants (zone_params.h) are converted to and from this text here
// only.

#include <functional>
#include <optional>
#include <string>

#include "core/host/host.h"
#include "geodesy/projection/zone_params.h"

namespace trv {

inline constexpr const char* kUserProjectionGroup = "UserProjection";
inline constexpr const char* kUserProjectionKey = "Map";

// Degree, minute and second boxes.
struct DmsText {
  std::string degrees;
  std::string minutes;
  std::string seconds;
};

// The boxes of the dialog; kind is the radio group's item (-1 none chosen).
struct ProjectionFields {
  enum Kind { NoKind = -1, TransverseMercator = 0, Lambert = 1 };
  int kind = NoKind;
  // Transverse Mercator panel.
  DmsText centralMeridian;
  std::string scaleFactor;
  DmsText tmOriginLatitude;
  std::string tmFalseEasting;
  std::string tmFalseNorthing;
  // Lambert panel.
  DmsText southernParallel;
  DmsText northernParallel;
  DmsText lcOriginLongitude;
  DmsText lcOriginLatitude;
  std::string lcFalseEasting;
  std::string lcFalseNorthing;
};

// Shows the dialog with the boxes as given; the boxes as left on OK, nothing
// on any other close.
using ProjectionDialog = std::function<std::optional<ProjectionFields>(const ProjectionFields&)>;

// Runs the dialog until its entries are sound: each failed box shows its
// message and the dialog again. A scale factor that is not positive, a
// latitude beyond 90 degrees, a standard parallel at a pole, and parallels
// symmetric about the equator (no cone) are refused like unreadable entries.
// Nothing when the user cancels. The transverse Mercator scale is k0.
std::optional<ZoneParams> EnterProjection(Host& host, const ProjectionDialog& dialog);

// The "Map" text of a projection, and back (nothing when it cannot be read or
// describes no sound projection).
std::string FormatMapSetting(const ZoneParams& zone);
std::optional<ZoneParams> ParseMapSetting(const std::string& text);

// The parameter lines shown for confirmation and in report titles; the
// transverse Mercator scale is k0. Lines are broken with CR LF.
std::string UserProjectionParameters(const ZoneParams& zone);
std::string UserProjectionQuestion(const ZoneParams& zone);

// The stored projection, confirmed by the user ("Are these ok?"), or a new one
// from the dialog (which is then stored). Nothing when the user cancels the
// dialog; nothing is stored then.
std::optional<ZoneParams> ObtainUserProjection(Host& host, const ProjectionDialog& dialog);

}  // namespace trv
