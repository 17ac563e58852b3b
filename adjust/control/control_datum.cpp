/*
 * Decides which datum elements of a control network are left open and which stations take them up,
 * and words the messages about it. AnalyseDatum scans the observation kinds and the held or
 * observed coordinates. It then either returns a message, or fills datum with the open elements
 * and the stations of the inner constraints and returns nothing. DatumElementsText joins the
 * element names for AnalyseDatum's message and for DatumStationsMessage.
 */
#include "adjust/control/control_datum.h"

#include <algorithm>

namespace trv {

std::string DatumElementsText(const std::vector<DatumElement>& elements) {
  std::vector<std::string> words;
  auto has = [&](DatumElement e) {
    return std::find(elements.begin(), elements.end(), e) != elements.end();
  };
  // Both shifts open read as the single phrase "horizontal shift" instead of two words.
  if (has(DatumElement::ShiftEast) && has(DatumElement::ShiftNorth)) words.push_back("horizontal shift");
  else if (has(DatumElement::ShiftEast)) words.push_back("east shift");
  else if (has(DatumElement::ShiftNorth)) words.push_back("north shift");
  if (has(DatumElement::Height)) words.push_back("height");
  if (has(DatumElement::Rotation)) words.push_back("rotation");
  if (has(DatumElement::Scale)) words.push_back("scale");
  std::string text;
  for (std::size_t k = 0; k < words.size(); ++k)
    text += (k == 0 ? "" : k + 1 == words.size() ? " and " : ", ") + words[k];
  return text;
}

std::string DatumStationsMessage(const ControlDatum& datum) {
  return "The stations of the inner constraints cannot take up the network's " +
         DatumElementsText(datum.open) +
         ": name more stations in DATUM, not all in one line, or hold coordinates (FIX=).";
}

std::optional<std::string> AnalyseDatum(const ControlNetwork& net, ControlDatum& datum) {
  // The datum is cleared on every call, so a returned message leaves open empty when it comes from
  // the tilt check.
  datum = {};
  bool vectors = false, azimuths = false, distances = false, verticals = false;
  std::vector<bool> observedStation(net.stations.size(), false);
  for (const ControlObservation& o : net.observations) {
    vectors = vectors || o.kind == ControlKind::Gnss || o.kind == ControlKind::LocalVector;
    azimuths = azimuths || o.kind == ControlKind::Azimuth;
    distances = distances || o.kind == ControlKind::SlopeDistance ||
                o.kind == ControlKind::HorizontalDistance;
    verticals = verticals || o.kind == ControlKind::Zenith ||
                o.kind == ControlKind::HeightDifference;
    // A Coordinates observation does not mark its stations as observed for the inner constraints.
    if (o.kind == ControlKind::Coordinates) continue;
    observedStation[o.from] = observedStation[o.to] = true;
    if (o.back >= 0) observedStation[o.back] = true;
  }
  int east = 0, north = 0, up = 0, horizontalStations = 0, fullStations = 0;
  for (const ControlStation& s : net.stations) {
    // An observed station (SD=) counts in each axis the same way as one held in that axis.
    const bool e = s.heldEast || s.observed, n = s.heldNorth || s.observed,
               u = s.heldUp || s.observed;
    east += e, north += n, up += u;
    horizontalStations += e || n;
    fullStations += e && n;
  }
  // Tilt is checked before anything else, and inner constraints never take it up, so an open tilt
  // always stops here.
  if (!vectors && !verticals && up < 3)
    return std::string("The tilt of the network is open: observe zenith angles, height "
                       "differences or vectors, or hold the heights of three stations.");
  if (east == 0) datum.open.push_back(DatumElement::ShiftEast);
  if (north == 0) datum.open.push_back(DatumElement::ShiftNorth);
  if (up == 0) datum.open.push_back(DatumElement::Height);
  // Rotation is fixed by three held horizontal coordinates over two stations; for example, E and N
  // held at one station and E at another give east + north = 3 over 2 stations.
  if (!vectors && !azimuths && !(east + north >= 3 && horizontalStations >= 2))
    datum.open.push_back(DatumElement::Rotation);
  if (!vectors && !distances && fullStations < 2) datum.open.push_back(DatumElement::Scale);
  if (datum.open.empty()) return std::nullopt;
  // The network is free only when no coordinate is held or observed in any axis.
  const bool free = east + north + up == 0;
  // A network that is partly held but not free needs DATUM to be taken up; the verb is singular
  // when the joined text holds no " and ".
  if (!free && !net.datumNamed) {
    const std::string open = DatumElementsText(datum.open);
    return "The datum is not fixed: the network's " + open +
           (open.find(" and ") == std::string::npos ? " is" : " are") +
           " open. Hold coordinates (FIX=), observe them (SD=), add observations that fix them, "
           "or name the stations of inner constraints (DATUM).";
  }
  // Only DATUM stations that appear in some non-coordinate observation enter the constraints; in a
  // free network every such station does.
  if (net.datumNamed) {
    for (int s : net.datumStations)
      if (observedStation[s]) datum.stations.push_back(s);
  } else {
    for (std::size_t s = 0; s < net.stations.size(); ++s)
      if (observedStation[s]) datum.stations.push_back(static_cast<int>(s));
  }
  return std::nullopt;
}

}  // namespace trv
