/*
 * Wraps PROJ's C API to compute expected values for the projection tests. Create makes each object
 * on PROJ's default context and hands it to a unique_ptr that destroys it, so every early return
 * frees it. ProjDefinition turns an EPSG code into a reduced "+proj" string, which ProjParameters
 * can split into keys. ProjForward projects a list of points and drops each one PROJ fails on.
 * ProjFactorsAt reads scale and convergence at one point. The functions share no state other than
 * PROJ's default context.
 */
#include "tests/geodesy/proj_reference.h"

#include <proj.h>

#include <cmath>
#include <memory>
#include <sstream>

namespace trv::test {

namespace {
struct PjDeleter {
  void operator()(PJ* p) const { proj_destroy(p); }
};
using PjPointer = std::unique_ptr<PJ, PjDeleter>;

// An object of PROJ's default context from a definition ("EPSG:26931" or
// "+proj=..."); empty when PROJ rejects it.
PjPointer Create(const std::string& definition) {
  return PjPointer(proj_create(PJ_DEFAULT_CTX, definition.c_str()));
}

// A geodetic position as the operation's forward direction takes it.
PJ_COORD Input(PJ* operation, const LonLat& p) {
  // Operations that expect angles in radians get the degrees converted. Others receive the degree
  // values unchanged.
  if (proj_angular_input(operation, PJ_FWD))
    return proj_coord(proj_torad(p.lon), proj_torad(p.lat), 0, 0);
  return proj_coord(p.lon, p.lat, 0, 0);
}
}  // namespace

// Creating EPSG:4326 succeeds only when PROJ and its database can be used.
bool ProjToolsAvailable() { return Create("EPSG:4326") != nullptr; }

std::string ProjDefinition(int epsgCode) {
  const PjPointer crs = Create("EPSG:" + std::to_string(epsgCode));
  const char* text = crs ? proj_as_proj_string(PJ_DEFAULT_CTX, crs.get(), PJ_PROJ_5, nullptr)
                         : nullptr;
  // If the code cannot be created or has no PROJ string, the definition comes out empty.
  std::istringstream words(text ? text : "");
  std::string word, definition;
  while (words >> word) {
    if (word.rfind("+towgs84", 0) == 0 || word.rfind("+units", 0) == 0 ||
        word.rfind("+type", 0) == 0 || word == "+no_defs")
      continue;
    // For example, "+proj=lcc ... +datum=NAD83 +units=m +no_defs" becomes "+proj=lcc ...
    // +ellps=GRS80": datum, units and type keys go and only the ellipsoid stays.
    if (word == "+datum=NAD83") word = "+ellps=GRS80";
    definition += (definition.empty() ? "" : " ") + word;
  }
  return definition;
}

std::map<std::string, std::string> ProjParameters(const std::string& definition) {
  std::map<std::string, std::string> parameters;
  std::istringstream words(definition);
  std::string word;
  while (words >> word) {
    const size_t eq = word.find('=');
    // Words without a leading '+' are skipped. A key without '=' maps to an empty value, and a
    // repeated key keeps its last value.
    if (word.empty() || word[0] != '+') continue;
    if (eq == std::string::npos)
      parameters[word.substr(1)] = "";
    else
      parameters[word.substr(1, eq - 1)] = word.substr(eq + 1);
  }
  return parameters;
}

std::vector<EastNorth> ProjForward(const std::string& definition, const std::vector<LonLat>& points,
                                   const std::string& ellipsoid) {
  std::vector<EastNorth> result;
  // The ellipsoid text is appended after the definition.
  const PjPointer operation = Create(definition + " " + ellipsoid);
  if (!operation) return result;
  for (const LonLat& p : points) {
    // The error state is reset for each point, so one failure does not drop later points. The
    // result can therefore be shorter than the input, and callers compare the sizes.
    proj_errno_reset(operation.get());
    const PJ_COORD c = proj_trans(operation.get(), PJ_FWD, Input(operation.get(), p));
    if (proj_errno(operation.get()) != 0 || !std::isfinite(c.enu.e) || !std::isfinite(c.enu.n))
      continue;
    result.push_back({c.enu.e, c.enu.n});
  }
  return result;
}

ProjFactors ProjFactorsAt(const std::string& definition, const LonLat& point) {
  const PjPointer operation = Create(definition);
  // A definition PROJ rejects gives scale 0 and convergence 0.
  if (!operation) return {0, 0};
  const PJ_FACTORS f = proj_factors(
      operation.get(), proj_coord(proj_torad(point.lon), proj_torad(point.lat), 0, 0));
  // The scale is taken along the meridian, and the convergence is turned from radians into
  // degrees.
  return {f.meridional_scale, proj_todeg(f.meridian_convergence)};
}

}  // namespace trv::test
