#include "tests/geodesy/proj_reference.h"

#include <cstdio>
#include <sstream>

#include "tests/support/test_files.h"

namespace trv::test {

namespace {
std::string Run(const std::string& command) {
  std::string output;
  RunCommand(command, &output);
  return output;
}
}  // namespace

bool ProjToolsAvailable() {
  return RunCommand("command -v cs2cs >/dev/null && command -v projinfo >/dev/null && "
                    "command -v proj >/dev/null") == 0;
}

std::string ProjDefinition(int epsgCode) {
  const std::string text = Run("projinfo -o PROJ -q EPSG:" + std::to_string(epsgCode));
  std::istringstream words(text);
  std::string word, definition;
  while (words >> word) {
    if (word.rfind("+towgs84", 0) == 0 || word.rfind("+units", 0) == 0 ||
        word.rfind("+type", 0) == 0 || word == "+no_defs")
      continue;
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
  TempDir dir;
  std::ostringstream input;
  input.precision(17);
  for (const auto& p : points) input << p.lon << ' ' << p.lat << '\n';
  const std::string path = dir.write("points.txt", input.str());
  const std::string output = Run("cs2cs -f %.6f +proj=longlat " + ellipsoid + " +to " +
                                 definition + " " + ellipsoid + " < " + path);
  std::vector<EastNorth> result;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream values(line);
    EastNorth p{};
    if (values >> p.e >> p.n) result.push_back(p);
  }
  return result;
}

ProjFactors ProjFactorsAt(const std::string& definition, const LonLat& point) {
  char input[80];
  std::snprintf(input, sizeof input, "%.12f %.12f", point.lon, point.lat);
  const std::string output =
      Run("echo '" + std::string(input) + "' | proj -V " + definition + " 2>/dev/null");
  ProjFactors f{0, 0};
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("Meridian scale (h)", 0) == 0)
      std::sscanf(line.c_str() + line.find(':') + 1, "%lf", &f.scale);
    if (line.rfind("Convergence", 0) == 0)
      std::sscanf(line.c_str() + line.find('[') + 1, "%lf", &f.convergenceDegrees);
  }
  return f;
}

}  // namespace trv::test
