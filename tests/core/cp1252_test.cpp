// The Windows-1252 code page table against the published one, and UTF-8
// encoding of code points of each length.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/cp1252.h"

namespace trv {
namespace {

TEST(Cp1252, BytesHaveThePublishedCodePoints) {
  struct Case {
    const char* name;
    unsigned char byte;
    char32_t code;
  };
  const Case cases[] = {
      {"ASCII letter", 0x41, U'A'},          {"euro sign", 0x80, 0x20AC},
      {"S caron", 0x8A, 0x0160},             {"left double quote", 0x93, 0x201C},
      {"trade mark", 0x99, 0x2122},          {"Y diaeresis", 0x9F, 0x0178},
      {"no-break space", 0xA0, 0x00A0},      {"degree sign", 0xB0, 0x00B0},
      {"plus-minus", 0xB1, 0x00B1},          {"y diaeresis", 0xFF, 0x00FF},
      {"unassigned 81 as C1", 0x81, 0x0081}, {"unassigned 9D as C1", 0x9D, 0x009D},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp1252ToUnicode(c.byte), c.code);
    EXPECT_EQ(UnicodeToCp1252(c.code), c.byte);
  }
}

TEST(Cp1252, EveryByteRoundTripsAndOtherCharactersHaveNone) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto back = UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
  EXPECT_FALSE(UnicodeToCp1252(0x2248).has_value());  // almost equal to
  EXPECT_FALSE(UnicodeToCp1252(0x0100).has_value());  // A macron
}

TEST(Cp1252, Utf8OfEachLength) {
  struct Case {
    const char* name;
    char32_t code;
    std::string utf8;
  };
  const Case cases[] = {
      {"one byte", U'A', "A"},
      {"two bytes", 0x00B0, "\xC2\xB0"},
      {"three bytes", 0x20AC, "\xE2\x82\xAC"},
      {"four bytes", 0x1F600, "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "x";
    AppendUtf8(text, c.code);
    EXPECT_EQ(text, "x" + c.utf8);
  }
}

TEST(Cp1252ToUtf8, EveryByteIsOneCharacter) {
  const struct {
    const char* name;
    std::string cp1252, utf8;
  } cases[] = {
      {"ascii", "HILLTOP 12", "HILLTOP 12"},
      {"latin-1 range", "M\xFChle \xB0\xB1", "M\xC3\xBChle \xC2\xB0\xC2\xB1"},
      {"euro and quotes", "\x80\x93\x94", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D"},
      {"unassigned byte kept as C1", "\x81", "\xC2\x81"},
      {"y diaeresis", "\x9F\xFF", "\xC5\xB8\xC3\xBF"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.name;
}

TEST(Cp1252, Utf8TextConvertsAndInvalidUtf8IsRefused) {
  struct Case {
    const char* name;
    std::string utf8;
    std::optional<std::string> cp1252;
  };
  const Case cases[] = {
      {"ASCII", "N 45 E", "N 45 E"},
      {"O diaeresis", "\xC3\x96hrling", "\xD6hrling"},
      {"euro sign", "\xE2\x82\xAC", "\x80"},
      {"not in the code page", "\xE2\x89\x88", "?"},  // almost equal to
      {"four bytes", "\xF0\x9F\x98\x80", "?"},
      {"Windows-1252 byte", "\xD6hrling", std::nullopt},
      {"cut short", "\xC3", std::nullopt},
      {"overlong slash", "\xC0\xAF", std::nullopt},
      {"surrogate", "\xED\xA0\x80", std::nullopt},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

}  // namespace
}  // namespace trv
