// Every command of trivanta-cli that writes a file, taken from the program's
// own command list: an output naming an input is refused before anything is
// written, and a run that fails (a bad last line, a full disk, a folder or a
// file that cannot be written) leaves the outputs of an earlier run
// byte-identical, with exit status 1, a message and no temporary file.
//
// The full disk and the read-only folder are a small tmpfs mounted in a mount
// namespace of the test's own (unshare); where none can be made those cases
// are skipped.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_files.h"

namespace trv {
namespace {

namespace fs = std::filesystem;

const std::string kCli = TRIVANTA_CLI;
const std::string kExamples = TRIVANTA_EXAMPLES "/";

std::string Example(const std::string& name) { return test::ReadBytes(kExamples + name); }
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// An output the user names: its option and file name, and the extension a
// file needs to be what it writes (a picture ends in .png, a report named
// NAME is written as NAME.OUT).
struct Named {
  std::string option, name, extension = {};
};

// One good run of a command. Arguments name the inputs as {0}, {1}, ...; the
// outputs the user names are options of their own, so each can be pointed at
// an input.
struct Case {
  std::string command;
  std::vector<std::pair<std::string, std::string>> inputs;  // name, bytes
  std::string arguments;
  std::vector<Named> named;
  // The bytes of the first input that make the run fail late (a bad last
  // line, a singular network), or arguments that make it fail; both empty
  // when the command has no late failure.
  std::string failingData = {};
  std::string failingArguments = {};
};

std::string Replaced(std::string text, const std::vector<std::string>& names) {
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string mark = "{" + std::to_string(k) + "}";
    for (size_t at; (at = text.find(mark)) != std::string::npos;)
      text.replace(at, mark.size(), Quoted(names[k]));
  }
  return text;
}

// The photogrammetry chain's exchange files, made once from the examples.
const std::map<std::string, std::string>& PhotoFiles() {
  static const std::map<std::string, std::string> files = [] {
    test::TempDir dir;
    std::map<std::string, std::string> made;
    for (const std::string side : {"left", "right"}) {
      dir.write(side + ".dat", Example("photogrammetry-" + side + ".dat"));
      dir.write(side + ".fid", Example("photogrammetry-camera.fid"));
      dir.write("ground.ctl", Example("photogrammetry-ground.ctl"));
      test::RunCommand("cd " + Quoted(dir.path()) + " && " + kCli + " interior-orientation " +
                       side + ".dat FOCAL=152.346 COUNT=8 >/dev/null && " + kCli +
                       " space-resection " + side + ".res ground.ctl --output " + side +
                       "-eo >/dev/null");
      made[side + ".res"] = test::ReadBytes(dir.file(side + ".res"));
      made[side + ".INT"] = test::ReadBytes(dir.file(side + "-eo.INT"));
    }
    return made;
  }();
  return files;
}

std::string Fields(const std::string& example) {
  std::istringstream lines(Example(example));
  std::string line, fields;
  while (std::getline(lines, line))
    if (!line.empty()) fields += " " + Quoted(line);
  return fields;
}

// The text with its last line made unreadable: its first word kept, the
// numbers after it not numbers.
std::string BadLastLine(const std::string& text) {
  size_t end = text.find_last_not_of("\r\n") + 1;
  size_t start = text.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  const std::string last = text.substr(start, end - start);
  return text.substr(0, start) + last.substr(0, last.find(' ')) + " x x x x x x x\r\n";
}

// The measured photo file with its eight fiducial marks all measured at one
// spot: the affine fit is singular.
std::string SingularFiducials(const std::string& text) {
  std::istringstream lines(text);
  std::string line, result;
  for (int k = 0; std::getline(lines, line); ++k)
    result += (k < 8 ? line.substr(0, line.find(' ')) + " 10.0 10.0\r" : line) + "\n";
  return result;
}

std::vector<Case> Cases() {
  const std::string bad = "ZZ 1 x\r\n";  // a last line no reader accepts
  const auto& photo = PhotoFiles();
  const std::string radial = Example("radial.dat");
  const std::string network = Example("horizontal-network.dat");
  return {
      {"area", {{"a.dat", Example("area.dat")}}, "{0}", {}, Example("area.dat") + "5010 x\r\n"},
      {"circle-fit", {{"c.dat", Example("circle-fit.dat")}}, "{0}", {},
       BadLastLine(Example("circle-fit.dat"))},
      {"conformal-2d", {{"c.dat", Example("conformal-2d.dat")}}, "{0}", {},
       Example("conformal-2d.dat") + bad},
      {"conformal-3d", {{"c.dat", Example("conformal-3d.dat")}}, "{0} --statistics", {},
       Example("conformal-3d.dat") + bad},
      {"field-network", {{"f.fld", Example("field-network.fld")}}, "{0}",
       {{"--plot", "f.png", ".png"}, {"--points", "f.csv", ".csv"}},
       Example("field-network.fld") + bad},
      {"forward", {{"c.txt", Example("forward-courses.txt")}},
       "X1=1000 Y1=1000 Zd=0 COURSE1='10;90' --courses {0}", {{"--output", "res.txt"}},
       Example("forward-courses.txt") + "x;y\r\n"},
      // An unreadable loop is listed as invalid; an unreadable vector ends the run.
      {"gps-loops", {{"g.dat", Example("gps-loops.dat")}}, "{0}", {},
       [] {
         std::string text = Example("gps-loops.dat");
         return text.replace(text.find("\n5 A B ") + 1, 6, "5 A B x");
       }()},
      {"gps-network", {{"g.dat", Example("gps-network.dat")}}, "{0} --xyz", {},
       BadLastLine(Example("gps-network.dat"))},
      {"horizontal-curve", {}, Fields("horizontal-curve-arc.fields") + " --crd --dxf",
       {{"--report", "curve.OUT"}, {"--points", "curve.csv", ".csv"}}, "",
       Fields("horizontal-curve-arc.fields") + " R=x --crd --dxf"},
      {"horizontal-network", {{"n.dat", network}}, "{0}",
       {{"--plot", "n.png", ".png"}, {"--points", "n.csv", ".csv"}}, BadLastLine(network)},
      {"import", {{"s.gsi", Example("import-gsi.gsi")}}, "gsi {0}", {{"--out", "s.fld"}},
       Example("import-gsi.gsi") + "110013+0000000A 21.104+x\r\n"},
      {"interior-orientation",
       {{"m.dat", Example("photogrammetry-left.dat")},
        {"m.fid", Example("photogrammetry-camera.fid")}},
       "{0} {1} FOCAL=152.346 COUNT=8", {}, SingularFiducials(Example("photogrammetry-left.dat"))},
      {"leveling", {{"l.dat", Example("leveling.dat")}}, "{0} --weights distances", {},
       BadLastLine(Example("leveling.dat"))},
      {"magnetic-field", {{"m.cof", Example("../data/geomag/WMM2020.cof")}},
       "LAT=40 LON=-75 HEIGHT=0 DATE=2021-06-01 --coefficients {0}", {{"--output", "mag.txt"}},
       "", "LAT=40 LON=-75 HEIGHT=0 DATE=1600-06-01 --coefficients {0}"},
      {"network-from-points",
       {{"p.csv", Example("network-points.csv")}, {"o.dat", Example("network-observations.dat")}},
       "{0} --observations {1} --control HILLTOP,TOWER", {{"--out", "net.dat"}},
       Example("network-points.csv") + "Z9,x,1\r\n"},
      {"network-to-field", {{"n.dat", network}}, "{0}", {}, BadLastLine(network)},
      {"radial", {{"r.dat", radial}}, "{0} --elevations --script --scale 500",
       {{"--plot", "r.png", ".png"}, {"--points", "r.csv", ".csv"}}, radial + "P9 x\r\n"},
      {"solar-azimuth", {{"s.dat", Example("sun-north.dat")}}, "{0}", {},
       Example("sun-north.dat") + bad},
      {"space-intersection", {{"l.INT", photo.at("left.INT")}, {"r.INT", photo.at("right.INT")}},
       "{0} {1}", {{"--output", "pair", ".OUT"}, {"--points", "pair.csv", ".csv"}},
       photo.at("left.INT") + bad},
      {"space-resection",
       {{"l.res", photo.at("left.res")}, {"g.ctl", Example("photogrammetry-ground.ctl")}},
       "{0} {1}", {{"--output", "eo", ".OUT"}}, BadLastLine(photo.at("left.res"))},
      {"spc-forward", {{"s.dat", Example("spc-forward.dat")}}, "{0} --zone 'Texas North Central'",
       {}, Example("spc-forward.dat") + bad},
      {"spc-inverse", {{"s.dat", Example("spc-inverse.dat")}},
       "{0} --zone 'Texas North Central'", {}, Example("spc-inverse.dat") + bad},
      {"stadia", {{"s.dat", Example("stadia.dat")}},
       "{0} --format three-wire --script --scale 500", {},
       Example("stadia.dat") + "T9 x\r\n"},
      {"star-azimuth", {{"s.dat", Example("star-polaris.dat")}}, "{0}", {},
       Example("star-polaris.dat") + bad},
      {"traverse", {{"t.dat", Example("traverse-polygon-azimuths.dat")}},
       "{0} --kind polygon-azimuths --script",
       {{"--plot", "t.png", ".png"}, {"--points", "t.csv", ".csv"}},
       BadLastLine(Example("traverse-polygon-azimuths.dat"))},
      {"trilateration", {{"t.dat", Example("photo-trilateration.dat")}}, "{0}",
       {{"--output", "tri", ".OUT"}}, Example("photo-trilateration.dat") + "S9 1 x\r\n"},
      {"utm-forward", {{"u.dat", Example("utm-forward.dat")}}, "{0} --zone 17N", {},
       Example("utm-forward.dat") + bad},
      {"utm-inverse", {{"u.dat", Example("utm-inverse.dat")}}, "{0} --zone 17N", {},
       Example("utm-inverse.dat") + bad},
      {"vertical-curve", {}, "L=400 VPI=10+00 SI=100 G1=2 G2=-1 ELEV=500",
       {{"--report", "vc.OUT"}}, "", "L=x VPI=10+00 SI=100 G1=2 G2=-1 ELEV=500"},
      // A bad line is skipped with its message and the run goes on.
      {"geocentric-forward", {{"g.dat", Example("geocentric-forward.dat")}}, "{0}", {}},
      {"geocentric-inverse", {{"g.dat", Example("geocentric-inverse.dat")}}, "{0}", {}},
      // The dialog computations that file their results with --output.
      {"angle-angle", {}, "X1=0 Y1=0 XB1=100 YB1=0 A1D=45 A2D=315", {{"--output", "res.txt"}},
       "", "X1=0 Y1=0 XB1=100 YB1=0 A1D=x A2D=315"},
      {"angle-distance", {}, "X1=0 Y1=0 XB1=100 YB1=0 X2=100 Y2=0 A1D=45 D2=80",
       {{"--output", "res.txt"}}, "", "X1=0 Y1=0 XB1=100 YB1=0 X2=100 Y2=0 A1D=45 D2=x"},
      {"angle-inverse", {}, "X1=0 Y1=100 X3=100", {{"--output", "res.txt"}}, "",
       "X1=0 Y1=0 X3=100"},
      {"azimuth-reduction", {}, "Eta=1 Xi=1 H2=100 S=1000 LatD=40 AzD=45 ZD=89",
       {{"--output", "res.txt"}}, "", "Eta=1 Xi=1 H2=100 S=1000 LatD=40 AzD=45 ZD=x"},
      {"course-inverse", {}, "X1=0 Y1=0 X2=100 Y2=100", {{"--output", "res.txt"}}, "",
       "X1=0 Y1=0 X2=0 Y2=0"},
      {"direction-direction", {}, "X1=0 Y1=0 X2=100 Y2=0 Z1D=45 Z2D=315",
       {{"--output", "res.txt"}}, "", "X1=0 Y1=0 X2=100 Y2=0 Z1D=45 Z2D=x"},
      {"direction-distance", {}, "X1=0 Y1=0 X2=100 Y2=0 Z1D=45 D=80", {{"--output", "res.txt"}},
       "", "X1=0 Y1=0 X2=100 Y2=0 Z1D=45 D=x"},
      {"distance-distance", {}, "X1=0 Y1=0 X2=100 Y2=0 D1=60 D2=80", {{"--output", "res.txt"}},
       "", "X1=0 Y1=0 X2=100 Y2=0 D1=60 D2=x"},
      {"distance-reduction", {}, "S=1000 LatD=40 AzD=45 H1=100 H2=120 HI=0 HR=0 Z1D=89",
       {{"--output", "res.txt"}}, "", "S=x LatD=40 AzD=45 H1=100 H2=120 Z1D=89"},
      {"geodetic-forward", {}, "Obs1=1000 AzD=45 Lat1D=40 Lon1D=75 H1=0", {{"--output", "res.txt"}},
       "", "Obs1=x AzD=45 Lat1D=40 Lon1D=75"},
      {"geodetic-inverse", {}, "Lat1D=40 Lon1D=75 H1=0 Lat2D=41 Lon2D=76 H2=0", {{"--output", "res.txt"}},
       "", "Lat1D=x Lon1D=75 Lat2D=41 Lon2D=76"},
      {"height-to-leveling", {}, "H1=100 G1=980000 H2=200 G2=979900", {{"--output", "res.txt"}},
       "", "H1=x G1=980000 H2=200 G2=979900"},
      {"horizontal-curve-design", {}, "V=50 E=0.06", {{"--output", "res.txt"}}, "",
       "V=50 E=x"},
      {"inaccessible-point", {},
       "XA=0 YA=0 ZA=0 HIA=1.5 HAD=45 ZAD=85 XB=100 YB=0 ZB=0 HIB=1.5 HBD=45 ZBD=85",
       {{"--output", "res.txt"}}, "",
       "XA=0 YA=0 ZA=0 HIA=1.5 HAD=x ZAD=85 XB=100 YB=0 ZB=0 HIB=1.5 HBD=45 ZBD=85"},
      {"predict-star", {}, "latd=40 LongD=75 th=3 tm=30", {{"--output", "star.OUT"}}, "",
       "latd=x LongD=75 th=3 tm=30"},
      {"radii", {}, "LatD=40", {{"--output", "res.txt"}}, "", "LatD=x"},
      {"vertical-curve-design", {}, "V=50 G1=-2 G2=3", {{"--output", "res.txt"}}, "",
       "V=50 G1=1 G2=1"},
  };
}

// Commands that write no file whatever they are given.
const std::set<std::string> kWritesNothing = {
    "completion", "quadratic", "resection", "triangle-three-sides",
    "triangle-two-angles", "triangle-two-sides"};

// The command names of `trivanta-cli help`.
std::vector<std::string> RegisteredCommands() {
  std::string listing;
  test::RunCommand(kCli + " help", &listing);
  std::istringstream lines(listing.substr(listing.find("Commands:\n") + 10));
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    if (name != "help") names.push_back(name);
  }
  return names;
}

// Every file below the folder with its bytes and whether it may be written.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      const auto perms = fs::status(entry.path()).permissions();
      files[name] = test::ReadBytes(entry.path().string()) +
                    ((perms & fs::perms::owner_write) == fs::perms::none ? " [read-only]" : "");
    }
  }
  return files;
}

struct Outcome {
  int code;
  std::string errors;
};

// The command line of a case, run in `folder`; named outputs as given.
std::string CommandLine(const Case& c, const std::vector<std::string>& inputs,
                        const std::vector<Named>& named,
                        const std::string& arguments) {
  std::string line = kCli + " " + c.command + " " + Replaced(arguments, inputs);
  for (const Named& output : named) line += " " + output.option + " " + Quoted(output.name);
  return line;
}

Outcome RunIn(const std::string& folder, const std::string& commandLine) {
  const std::string errors = folder + ".err";
  const int code = test::RunCommand("cd " + Quoted(folder) + " && " + commandLine +
                                    " >/dev/null 2>" + Quoted(errors));
  const std::string text = fs::exists(errors) ? test::ReadBytes(errors) : "";
  fs::remove(errors);
  return {code, text};
}

std::vector<std::string> InputNames(const Case& c) {
  std::vector<std::string> names;
  for (const auto& input : c.inputs) names.push_back(input.first);
  return names;
}

// A folder holding the case's inputs and the outputs of one good run.
std::string Prepared(const test::TempDir& dir, const Case& c, const std::string& name) {
  const std::string folder = dir.file(name);
  fs::create_directories(folder);
  for (const auto& [file, bytes] : c.inputs)
    std::ofstream(folder + "/" + file, std::ios::binary) << bytes;
  const Outcome good = RunIn(folder, CommandLine(c, InputNames(c), c.named, c.arguments));
  EXPECT_EQ(good.code, 0) << c.command << ": " << good.errors;
  return folder;
}

TEST(RunOutputGuarantee, EveryCommandThatWritesAFileIsCovered) {
  std::set<std::string> covered;
  for (const Case& c : Cases()) covered.insert(c.command);
  for (const std::string& name : RegisteredCommands())
    EXPECT_TRUE(covered.count(name) || kWritesNothing.count(name))
        << name << " writes files but has no case here";
  for (const std::string& name : kWritesNothing) {
    std::string usage;
    test::RunCommand(kCli + " help " + name, &usage);
    EXPECT_EQ(usage.find("--output"), std::string::npos) << name;
  }
}

// (a) Each input named as each output the user names, spelled through "./",
// "sub/../", its absolute path and a symbolic link: refused, nothing written.
TEST(RunOutputGuarantee, AnInputNamedAsAnOutputIsRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  int n = 0;
  for (const Case& c : Cases()) {
    for (size_t k = 0; k < c.inputs.size(); ++k) {
      for (size_t o = 0; o < c.named.size(); ++o) {
        const std::string extension = c.named[o].extension;
        for (const std::string spelling : {"./", "sub/../", "absolute", "link"}) {
          Case renamed = c;
          if (spelling != "link") renamed.inputs[k].first += extension;
          const std::string folder = dir.file("a" + std::to_string(n++));
          fs::create_directories(folder + "/sub");
          for (const auto& [file, bytes] : renamed.inputs)
            std::ofstream(folder + "/" + file, std::ios::binary) << bytes;
          const std::string input = renamed.inputs[k].first;
          std::string name = spelling == "absolute" ? folder + "/" + input : spelling + input;
          if (spelling == "link") {
            name = "link" + (extension.empty() ? ".txt" : extension);
            fs::create_symlink(input, folder + "/" + name);
          }
          auto named = c.named;
          named[o].name = name;
          const auto before = Contents(folder);
          const Outcome run =
              RunIn(folder, CommandLine(renamed, InputNames(renamed), named, c.arguments));
          const std::string label = c.command + " " + c.named[o].option + " " + name;
          EXPECT_EQ(run.code, 1) << label;
          EXPECT_NE(run.errors.find("would replace"), std::string::npos) << label << run.errors;
          EXPECT_EQ(Contents(folder), before) << label;
        }
      }
    }
  }
}

// (b) A run that fails late leaves the earlier good run's outputs as they were.
TEST(RunOutputGuarantee, ARunThatFailsLateLeavesTheEarlierOutputs) {
  test::TempDir dir;
  for (const Case& c : Cases()) {
    if (c.failingData.empty() && c.failingArguments.empty()) continue;
    const std::string folder = Prepared(dir, c, "b-" + c.command);
    if (!c.failingData.empty())
      std::ofstream(folder + "/" + c.inputs[0].first, std::ios::binary) << c.failingData;
    const auto before = Contents(folder);
    const Outcome run = RunIn(folder, CommandLine(c, InputNames(c), c.named,
                                                c.failingArguments.empty() ? c.arguments
                                                                           : c.failingArguments));
    EXPECT_EQ(run.code, 1) << c.command;
    EXPECT_FALSE(run.errors.empty()) << c.command;
    EXPECT_EQ(Contents(folder), before) << c.command;
  }
}

// Runs the case's command again in a copy of `folder` on a tmpfs of its own,
// after `prepare` (shell commands run in the mounted folder); the folder as
// the run left it is copied back to `result`. False when no tmpfs can be
// mounted here.
bool RunOnTmpfs(const Case& c, const std::string& folder, const std::string& prepare,
                const std::string& result, Outcome& outcome) {
  const std::string mount = folder + "-mnt";
  fs::create_directories(mount);
  fs::create_directories(result);
  const std::string script = result + ".sh";
  std::ofstream(script) << "mount -t tmpfs -o size=4m tmpfs " + Quoted(mount) + " || exit 1\n" +
                               "cp -a " + Quoted(folder + "/.") + " " + Quoted(mount) + "\n" +
                               "cd " + Quoted(mount) + "\n" + prepare + "\n" +
                               CommandLine(c, InputNames(c), c.named, c.arguments) +
                               " >/dev/null 2>" + Quoted(result + ".err") + "\n" +
                               "echo $? >" + Quoted(result + ".code") + "\n" +
                               "mount -o remount,rw " + Quoted(mount) + "\n" +
                               "rm -f fill\n" + "cp -a . " + Quoted(result) + "\n";
  if (test::RunCommand("unshare -rm sh " + Quoted(script) + " 2>/dev/null") != 0 ||
      !fs::exists(result + ".code"))
    return false;
  outcome.code = std::stoi(test::ReadBytes(result + ".code"));
  outcome.errors = test::ReadBytes(result + ".err");
  return true;
}

// (c) On a full file system every command exits 1 with its message, the
// earlier outputs intact and no temporary file left.
TEST(RunOutputGuarantee, AFullDiskLeavesTheEarlierOutputs) {
  test::TempDir dir;
  for (const Case& c : Cases()) {
    const std::string folder = Prepared(dir, c, "c-" + c.command);
    Outcome run;
    if (!RunOnTmpfs(c, folder, "dd if=/dev/zero of=fill bs=4k 2>/dev/null; true",
                    folder + "-after", run))
      GTEST_SKIP() << "no tmpfs can be mounted here";
    EXPECT_EQ(run.code, 1) << c.command;
    EXPECT_FALSE(run.errors.empty()) << c.command;
    EXPECT_EQ(Contents(folder + "-after"), Contents(folder)) << c.command;
  }
}

// (d) A folder that cannot be written, and a read-only earlier output: exit 1
// with a message, nothing changed.
TEST(RunOutputGuarantee, AnUnwritableFolderOrReadOnlyTargetIsRefused) {
  test::TempDir dir;
  for (const Case& c : Cases()) {
    const std::string folder = Prepared(dir, c, "d-" + c.command);
    const auto before = Contents(folder);
    const std::vector<std::string> names = InputNames(c);
    const std::set<std::string> inputs(names.begin(), names.end());
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (inputs.count(name)) continue;
      const auto perms = fs::status(entry.path()).permissions();
      fs::permissions(entry.path(), perms & ~(fs::perms::owner_write | fs::perms::group_write |
                                              fs::perms::others_write));
      const auto readOnly = Contents(folder);
      const Outcome run = RunIn(folder, CommandLine(c, InputNames(c), c.named, c.arguments));
      EXPECT_EQ(run.code, 1) << c.command << " " << name;
      EXPECT_NE(run.errors.find("read-only"), std::string::npos) << c.command << " " << name;
      EXPECT_EQ(Contents(folder), readOnly) << c.command << " " << name;
      fs::permissions(entry.path(), perms);
    }
    Outcome run;
    if (!RunOnTmpfs(c, folder, "mount -o remount,ro \"$PWD\"", folder + "-after", run))
      continue;
    EXPECT_EQ(run.code, 1) << c.command << " in a read-only folder";
    EXPECT_FALSE(run.errors.empty()) << c.command;
    EXPECT_EQ(Contents(folder + "-after"), before) << c.command;
  }
}

// The two cases whose report says why the run stopped: the report replaces
// the earlier one, and the run still exits 1 with its message.
TEST(RunOutputGuarantee, ARunStoppedShortKeepsTheReportThatSaysSo) {
  test::TempDir dir;
  const struct {
    const char* command;
    std::string data, message, reportLine;
  } cases[] = {
      {"horizontal-network",
       test::ReadBytes(TRIVANTA_EXAMPLES "/../tests/data/adjust/diverging.dat"),
       "Divergence - Possible bad solution!\n", "       Divergence - Possible bad solution!\r\n"},
      // The second pointing falls on the next day.
      {"star-azimuth",
       "Star shots\r\n40 0 0 105 0 0\r\n10 0 0 10 59 8.5\r\n38 47 1.28 38 47 1.30\r\n"
       "23 0 0\r\n1 0 30 0 10 0 0\r\n2 1 0 0.1 10 0 0\r\n",
       // The console prints the message's CR as a line end.
       "Change of day encountered.\nSeparate file into two files by day.\n",
       "\r\n    1  23:30:00.0"},
  };
  for (const auto& c : cases) {
    const std::string data = dir.write(std::string(c.command) + ".dat", c.data);
    const std::string report = dir.write(std::string(c.command) + ".OUT", "an earlier report");
    const Outcome run = RunIn(dir.path(), kCli + " " + c.command + " " + Quoted(data));
    EXPECT_EQ(run.code, 1) << c.command;
    EXPECT_EQ(run.errors, c.message) << c.command;
    EXPECT_NE(test::ReadBytes(report).find(c.reportLine), std::string::npos) << c.command;
  }
}

}  // namespace
}  // namespace trv
