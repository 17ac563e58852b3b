// The installed tree: `cmake --install` into a temporary prefix, then the
// installed programs and files as a user gets them — run from a folder outside
// the source and build trees, finding their help and data under
// <prefix>/share/trivanta from their own folder, and the desktop entry and
// metainfo accepted by the freedesktop validators.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "core/install/program_files.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

namespace fs = std::filesystem;

const std::string kAppId = TRIVANTA_APP_ID;

bool HasTool(const std::string& name) {
  return test::RunCommand("command -v " + name + " >/dev/null 2>&1") == 0;
}

class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new test::TempDir;
    const std::string log = prefix_->file("install.log");
    installed_ = test::RunCommand("'" TRIVANTA_CMAKE "' --install '" TRIVANTA_BUILD_DIR
                                  "' --prefix '" + root() + "' >'" + log + "' 2>&1") == 0;
    if (!installed_) installLog_ = test::ReadBytes(log);
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(installed_) << installLog_; }

  static std::string root() { return prefix_->file("usr"); }
  static fs::path bin() { return fs::path(root()) / "bin"; }
  static fs::path share() { return fs::path(root()) / "share"; }

  // Runs an installed program from an empty folder of its own.
  static int RunInstalled(const std::string& arguments, std::string* output) {
    test::TempDir elsewhere;
    const std::string program = (bin() / "trivanta-cli").string();
    return test::RunCommand(
        "cd '" + elsewhere.path() + "' && '" + program + "' " + arguments + " 2>&1", output);
  }

  static test::TempDir* prefix_;
  static bool installed_;
  static std::string installLog_;
};

test::TempDir* InstalledTree::prefix_ = nullptr;
bool InstalledTree::installed_ = false;
std::string InstalledTree::installLog_;

TEST_F(InstalledTree, EveryPartInItsPlace) {
  struct Part {
    const char* what;
    fs::path path;
    bool desktopOnly;
  };
  const Part parts[] = {
      {"command line", bin() / "trivanta-cli", false},
      {"coefficient file", share() / "trivanta/data/WMM2025.cof", false},
      {"coefficient provenance", share() / "trivanta/data/PROVENANCE.md", false},
      {"bash completion", share() / "bash-completion/completions/trivanta-cli", false},
      {"desktop program", bin() / "trivanta", true},
      {"help contents", share() / "trivanta/help/index.html", true},
      {"help page 17", share() / "trivanta/help/17.html", true},
      {"desktop entry", share() / "applications" / (kAppId + ".desktop"), true},
      {"icon", share() / "icons/hicolor/scalable/apps" / (kAppId + ".svg"), true},
      {"metainfo", share() / "metainfo" / (kAppId + ".metainfo.xml"), true},
  };
  for (const Part& part : parts) {
    if (part.desktopOnly && !TRIVANTA_WITH_APP) continue;
    EXPECT_TRUE(fs::is_regular_file(part.path)) << part.what << ": " << part.path;
  }
  // Nothing but the programs in bin/: the help and data are found under share/.
  for (const auto& entry : fs::directory_iterator(bin())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "trivanta" || name == "trivanta-cli") << entry.path();
  }
}

TEST_F(InstalledTree, CommandLineRunsOutsideTheSourceTree) {
  std::string out;
  ASSERT_EQ(RunInstalled("help", &out), 0) << out;
  EXPECT_NE(out.find("\n  course-inverse "), std::string::npos) << out;
  EXPECT_NE(out.find("\n  magnetic-field "), std::string::npos) << out;

  // A computation that reads the installed coefficient files: the WMM2025
  // publishers' test point at 43 N 93 E, 65 km, 2025.0 (F 55626.62 nT,
  // Z 50037.92 nT, D 0.50 deg, in data/geomag/test-values.md).
  ASSERT_EQ(RunInstalled("magnetic-field LAT=43 LON=93 HEIGHT=65000 DATE=2025-01-01 "
                         "--encoding cp1252",
                         &out),
            0)
      << out;
  EXPECT_NE(out.find("Magnetic Model: WMM-2025"), std::string::npos) << out;
  EXPECT_NE(out.find("TI  =  55,627 nT"), std::string::npos) << out;
  EXPECT_NE(out.find("Z   =  50,038 nT"), std::string::npos) << out;
  EXPECT_NE(out.find("DEC =     0.5\xB0 E"), std::string::npos) << out;
}

TEST_F(InstalledTree, ProgramsFindHelpAndDataFromTheirOwnFolder) {
  // The desktop program asks for a topic's page with its own folder.
  const fs::path page = HelpPagePath(bin(), 17);
  EXPECT_EQ(page, share() / "trivanta/help/17.html");
  if (TRIVANTA_WITH_APP) {
    EXPECT_TRUE(fs::is_regular_file(page)) << page;
  }
  EXPECT_EQ(HelpPagePath(bin(), 1), share() / "trivanta/help/index.html");
  EXPECT_EQ(DataDir(bin()), share() / "trivanta/data");

  // The build tree keeps them beside the program.
  const fs::path built = fs::path(TRIVANTA_BUILD_DIR) / "bin";
  EXPECT_EQ(HelpPagePath(built, 17), built / "help/17.html");
  EXPECT_EQ(DataDir(built), built);
  EXPECT_TRUE(fs::is_regular_file(built / "WMM2025.cof"));
}

TEST_F(InstalledTree, DesktopEntryNamesTheInstalledProgramAndIcon) {
  if (!TRIVANTA_WITH_APP) GTEST_SKIP() << "the desktop program is not built";
  const std::string entry =
      test::ReadBytes((share() / "applications" / (kAppId + ".desktop")).string());
  EXPECT_NE(entry.find("\nExec=trivanta "), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos) << entry;
  const std::string metainfo =
      test::ReadBytes((share() / "metainfo" / (kAppId + ".metainfo.xml")).string());
  EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos) << metainfo;
  EXPECT_NE(metainfo.find(">" + kAppId + ".desktop</launchable>"), std::string::npos) << metainfo;
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoPassTheValidators) {
  if (!TRIVANTA_WITH_APP) GTEST_SKIP() << "the desktop program is not built";
  struct Check {
    const char* tool;
    std::string command;
  };
  const Check checks[] = {
      {"desktop-file-validate",
       "desktop-file-validate '" + (share() / "applications" / (kAppId + ".desktop")).string() +
           "'"},
      {"appstreamcli", "appstreamcli validate --no-net '" +
                           (share() / "metainfo" / (kAppId + ".metainfo.xml")).string() + "'"},
  };
  int ran = 0;
  for (const Check& check : checks) {
    if (!HasTool(check.tool)) {
      std::cout << check.tool << " is not installed: not run\n";
      continue;
    }
    ++ran;
    std::string out;
    EXPECT_EQ(test::RunCommand(check.command + " 2>&1", &out), 0) << check.tool << ":\n" << out;
  }
  if (ran == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

}  // namespace
}  // namespace trv
