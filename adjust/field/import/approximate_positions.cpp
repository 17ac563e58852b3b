#include "adjust/field/import/approximate_positions.h"

#include <cmath>
#include <optional>
#include <vector>

#include "adjust/field/import/import_fault.h"

namespace trv {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Approximate values are written to the millimetre.
double Millimetres(double value) { return std::round(value * 1000) / 1000; }

struct Sight {
  int set = 0;
  int target = 0;
  double value = 0;
};

struct Link {
  int a = 0, b = 0;
  double value = 0;  // horizontal distance, or height of b minus height of a
};

struct Offset {
  int a = 0, b = 0;
  double east = 0, north = 0;
};

class Approximation {
 public:
  explicit Approximation(FieldDocument& doc);
  void positions();
  void heights();

 private:
  bool known(int p) const { return doc_.points[p].east && doc_.points[p].north; }
  double bearing(int from, int to) const {
    return std::atan2(*doc_.points[to].east - *doc_.points[from].east,
                      *doc_.points[to].north - *doc_.points[from].north);
  }
  void orient();
  bool place(int p);

  FieldDocument& doc_;
  std::vector<int> stations_;                 // per set
  std::vector<std::optional<double>> orientation_;  // per set
  std::vector<Sight> sights_;
  std::vector<Link> distances_, rises_;
  std::vector<Offset> offsets_;
};

Approximation::Approximation(FieldDocument& doc) : doc_(doc) {
  auto addSet = [&](int station) {
    stations_.push_back(station);
    orientation_.emplace_back();
    return static_cast<int>(stations_.size()) - 1;
  };
  for (const DocumentObservation& o : doc.observations) {
    switch (o.kind) {
      case DocumentKind::DirectionSet: {
        const int set = addSet(o.from);
        for (const DocumentDirection& d : o.directions) sights_.push_back({set, d.to, d.value});
        break;
      }
      case DocumentKind::Angle: {
        const int set = addSet(o.from);
        sights_.push_back({set, o.back, 0.0});
        sights_.push_back({set, o.to, o.value});
        break;
      }
      case DocumentKind::Azimuth: {
        // A sight held to north: its orientation is 0 whatever is known.
        const int set = addSet(o.from);
        sights_.push_back({set, o.to, o.value});
        orientation_[set] = 0.0;
        const int back = addSet(o.to);
        sights_.push_back({back, o.from, o.value + kPi});
        orientation_[back] = 0.0;
        break;
      }
      case DocumentKind::Slope:
        distances_.push_back({o.from, o.to, o.value * std::sin(o.zenith)});
        rises_.push_back({o.from, o.to,
                          o.value * std::cos(o.zenith) + o.instrumentHeight - o.targetHeight});
        break;
      case DocumentKind::SlopeDistance:
      case DocumentKind::Distance:
        distances_.push_back({o.from, o.to, o.value});
        break;
      case DocumentKind::HeightDifference:
        rises_.push_back({o.from, o.to, o.value});
        break;
      case DocumentKind::LocalVector:
        offsets_.push_back({o.from, o.to, o.vector[0], o.vector[1]});
        distances_.push_back({o.from, o.to, std::hypot(o.vector[0], o.vector[1])});
        rises_.push_back({o.from, o.to, o.vector[2] + o.instrumentHeight - o.targetHeight});
        break;
      default:
        break;
    }
  }
}

void Approximation::orient() {
  for (std::size_t s = 0; s < stations_.size(); ++s) {
    if (orientation_[s] || !known(stations_[s])) continue;
    double sinSum = 0, cosSum = 0;
    int count = 0;
    for (const Sight& sight : sights_) {
      if (sight.set != static_cast<int>(s) || sight.target == stations_[s] || !known(sight.target)) continue;
      const double o = bearing(stations_[s], sight.target) - sight.value;
      sinSum += std::sin(o);
      cosSum += std::cos(o);
      ++count;
    }
    if (count > 0) orientation_[s] = std::atan2(sinSum, cosSum);
  }
}

bool Approximation::place(int p) {
  double east = 0, north = 0;
  int count = 0;
  auto add = [&](double e, double n) {
    east += e;
    north += n;
    ++count;
  };
  struct Ray {
    int station;
    double bearing;
  };
  std::vector<Ray> rays;
  for (const Sight& sight : sights_) {
    const int station = stations_[sight.set];
    if (sight.target != p || !orientation_[sight.set] || !known(station)) continue;
    rays.push_back({station, *orientation_[sight.set] + sight.value});
  }
  for (const Ray& ray : rays)
    for (const Link& d : distances_)
      if ((d.a == ray.station && d.b == p) || (d.b == ray.station && d.a == p))
        add(*doc_.points[ray.station].east + d.value * std::sin(ray.bearing),
            *doc_.points[ray.station].north + d.value * std::cos(ray.bearing));
  for (const Offset& o : offsets_) {
    if (o.b == p && known(o.a)) add(*doc_.points[o.a].east + o.east, *doc_.points[o.a].north + o.north);
    if (o.a == p && known(o.b)) add(*doc_.points[o.b].east - o.east, *doc_.points[o.b].north - o.north);
  }
  for (std::size_t i = 0; count == 0 && i < rays.size(); ++i)
    for (std::size_t j = i + 1; count == 0 && j < rays.size(); ++j) {
      const Ray& r1 = rays[i];
      const Ray& r2 = rays[j];
      const double cross = std::sin(r2.bearing - r1.bearing);
      if (r1.station == r2.station || std::fabs(cross) < 0.1) continue;
      const double de = *doc_.points[r2.station].east - *doc_.points[r1.station].east;
      const double dn = *doc_.points[r2.station].north - *doc_.points[r1.station].north;
      // Along the first sight: t (sin b1, cos b1) - s (sin b2, cos b2) = (de, dn).
      const double t = (de * std::cos(r2.bearing) - dn * std::sin(r2.bearing)) / cross;
      add(*doc_.points[r1.station].east + t * std::sin(r1.bearing),
          *doc_.points[r1.station].north + t * std::cos(r1.bearing));
    }
  if (count == 0) return false;
  doc_.points[p].east = Millimetres(east / count);
  doc_.points[p].north = Millimetres(north / count);
  return true;
}

void Approximation::positions() {
  for (bool progress = true; progress;) {
    progress = false;
    orient();
    for (std::size_t p = 0; p < doc_.points.size(); ++p)
      if (!known(static_cast<int>(p)) && place(static_cast<int>(p))) {
        progress = true;
        orient();
      }
  }
  for (const DocumentPoint& p : doc_.points)
    if (!p.east || !p.north)
      throw ImportFault(p.line, "no approximate position of the point " + p.name +
                                    " follows from the observations; give its coordinates.");
}

void Approximation::heights() {
  for (bool progress = true; progress;) {
    progress = false;
    for (DocumentPoint& p : doc_.points) {
      if (p.height) continue;
      const int index = static_cast<int>(&p - doc_.points.data());
      double sum = 0;
      int count = 0;
      for (const Link& r : rises_) {
        if (r.b == index && doc_.points[r.a].height) sum += *doc_.points[r.a].height + r.value, ++count;
        if (r.a == index && doc_.points[r.b].height) sum += *doc_.points[r.b].height - r.value, ++count;
      }
      if (count == 0) continue;
      p.height = Millimetres(sum / count);
      progress = true;
    }
  }
  if (doc_.frame != DocumentFrame::Local) return;
  for (DocumentPoint& p : doc_.points)
    if (!p.height) {
      p.height = 0.0;
      doc_.warnings.push_back("No height of " + p.name + " follows from the observations: 0 is written.");
    }
}

}  // namespace

void CompleteApproximatePositions(FieldDocument& doc) {
  if (doc.frame == DocumentFrame::Geodetic) return;
  Approximation approximation(doc);
  approximation.positions();
  approximation.heights();
}

}  // namespace trv
