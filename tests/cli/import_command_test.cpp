// trivanta-cli import on the example files: the field file written and
// adjusted by field-network, warnings on standard error, a fault's message
// and exit code, and usage errors.

#include <gtest/gtest.h>

#include "core/io/text_file.h"
#include "tests/support/test_files.h"

namespace trv {
namespace {

const std::string kCli = TRIVANTA_CLI;

TEST(ImportCommand, WritesAFieldFileThatFieldNetworkAdjusts) {
  struct Case {
    const char* format;
    const char* example;
  };
  // Each import format paired with its example file; standard error goes to a file so that a clean
  // import can be checked to warn about nothing.
  for (const Case c : {Case{"gvx", "import-gvx.gvx"}, Case{"landxml", "import-landxml.xml"},
                       Case{"gsi", "import-gsi.gsi"}, Case{"gama", "import-gama.xml"}}) {
    SCOPED_TRACE(c.example);
    test::TempDir dir;
    // The example is copied into a fresh folder so that the field file and the adjustment report
    // land there.
    const std::string source = dir.write(c.example, test::ReadBytes(TRIVANTA_EXAMPLES "/" + std::string(c.example)));
    std::string out;
    EXPECT_EQ(test::RunCommand(kCli + " import " + c.format + " '" + source + "' --out '" + dir.file("net.fld") +
                                   "' 2>'" + dir.file("err") + "'",
                               &out),
              0);
    // Only the written field file's path reaches standard output.
    EXPECT_EQ(out, dir.file("net.fld") + "\n");
    EXPECT_EQ(test::ReadBytes(dir.file("err")), "");
    // The imported file must then adjust under field-network, which writes its report as net.RPT
    // beside it.
    EXPECT_EQ(test::RunCommand(kCli + " field-network '" + dir.file("net.fld") + "'", &out), 0);
    EXPECT_EQ(out, dir.file("net.RPT") + "\n");
  }
}

TEST(ImportCommand, FaultsWarningsAndUsage) {
  test::TempDir dir;
  std::string out;
  // The second line's WI 31 word carries unit 9, which the message quotes; the run must fail with
  // exit 1, print nothing and write no field file.
  const std::string bad = dir.write("bad.gsi", "110001+0000000A 88..10+00001550\n110002+0000000B 31..09+00000123\n");
  EXPECT_EQ(test::RunCommand(kCli + " import gsi '" + bad + "' --out '" + dir.file("bad.fld") + "' 2>'" +
                                 dir.file("err") + "'",
                             &out),
            1);
  EXPECT_EQ(out, "");
  EXPECT_NE(test::ReadBytes(dir.file("err")).find("Line 2 of the GSI file: the word WI 31 has the unit \"9\""),
            std::string::npos);
  EXPECT_FALSE(FileExists(dir.file("bad.fld")));

  // What is not carried over is said on standard error, and the file is written.
  const std::string partial = dir.write("partial.gsi", test::ReadBytes(TRIVANTA_EXAMPLES "/import-gsi.gsi") +
                                                           "110013+0000000C 31..00+00376931\n");
  EXPECT_EQ(test::RunCommand(kCli + " import gsi '" + partial + "' --out '" + dir.file("partial.fld") + "' 2>'" +
                                 dir.file("err") + "'",
                             &out),
            0);
  EXPECT_EQ(test::ReadBytes(dir.file("err")),
            "trivanta-cli import: Not carried over: a slope distance without its zenith angle (line 13).\n");

  // The field file may not replace the source.
  EXPECT_EQ(test::RunCommand(kCli + " import gsi '" + partial + "' --out '" + partial + "' 2>/dev/null"), 1);
  EXPECT_NE(test::ReadBytes(partial).find("110013"), std::string::npos);

  // A missing --out, an unknown format name and a missing source each give the usage exit 2.
  EXPECT_EQ(test::RunCommand(kCli + " import gsi '" + partial + "' 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " import sdr '" + partial + "' --out x.fld 2>/dev/null"), 2);
  EXPECT_EQ(test::RunCommand(kCli + " import gsi 2>/dev/null"), 2);
}

}  // namespace
}  // namespace trv
