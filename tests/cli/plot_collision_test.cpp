// --plot of trivanta-cli traverse and horizontal-network naming a file of the
// run itself (the data file, the report, the drawing script): the run is
// refused before anything is written, with exit code 1.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;
const std::string kReplacesData =
    " would replace the data file. Please give the data file another extension.";

std::string ReplacesOutput(const std::string& plot, const std::string& role) {
  return "Writing the plot picture " + plot + " would replace the " + role +
         " of the same run. Please give them different names.";
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
  return files;
}

TEST(PlotCollisions, AreRefusedBeforeAnythingIsWritten) {
  test::TempDir dir;
  const std::string traverse =
      test::ReadBytes(TRIVANTA_EXAMPLES "/traverse-polygon-azimuths.dat");
  const std::string network = test::ReadBytes(TRIVANTA_EXAMPLES "/horizontal-network.dat");
  const std::string kTraverse = "traverse --kind polygon-azimuths";
  const std::string kNetwork = "horizontal-network";
  // A picture must end in .png, .svg or .pdf, so it meets the report or the
  // script only through a link of that name (the link's target not yet written).
  struct Case {
    const char* label;
    std::string command, dataName, data, options, message;
    std::string link = {}, linkTarget = {};
  } cases[] = {
      {"traverse: plot over the data file", kTraverse, "a.png", traverse,
       " --plot '" + dir.path() + "/./a.png'", "Writing " + dir.path() + "/./a.png" + kReplacesData},
      {"traverse: plot over the report", kTraverse, "b.dat", traverse,
       " --plot '" + dir.file("b.svg") + "'", ReplacesOutput(dir.file("b.svg"), "report"), "b.svg",
       "b.OUT"},
      {"traverse: plot over the script", kTraverse, "c.dat", traverse,
       " --script --plot '" + dir.file("c.pdf") + "'",
       ReplacesOutput(dir.file("c.pdf"), "drawing script"), "c.pdf", "c.SCR"},
      {"traverse: data named like its script", kTraverse, "d.SCR", traverse, " --script",
       "Writing " + dir.file("d.SCR") + kReplacesData},
      {"network: plot over the data file", kNetwork, "e.PNG", network,
       " --plot '" + dir.file("e.PNG") + "'", "Writing " + dir.file("e.PNG") + kReplacesData},
      {"network: plot over the report", kNetwork, "f.dat", network,
       " --plot '" + dir.file("f.png") + "'", ReplacesOutput(dir.file("f.png"), "report"), "f.png",
       "f.OUT"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.write(c.dataName, c.data);
    if (!c.link.empty()) std::filesystem::create_symlink(c.linkTarget, dir.file(c.link));
    const auto before = Contents(dir.path());
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " " + c.command + " '" + path + "'" + c.options + " 2>&1",
                               &out),
              1)
        << c.label;
    EXPECT_EQ(out, c.message + "\n") << c.label;
    EXPECT_EQ(Contents(dir.path()), before) << c.label;  // nothing created, emptied or changed
  }
}

}  // namespace
}  // namespace trv
