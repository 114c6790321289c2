// Code page 850 literals and conversions. Expected bytes are those of the IBM code
// page 850 table.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp850.h"

namespace {

std::string bytes(const char* s) { return std::string(s); }

TEST(Cp850Literal, EncodesGermanAndBoxCharacters) {
  struct Case {
    const char* got;
    std::string want;
  };
  const Case cases[] = {
      {"Böschungen"_cp, "\x42\x94\x73\x63\x68\x75\x6E\x67\x65\x6E"},
      {"╬"_cp, "\xCE"},
      {"«"_cp, "\xAE"},
      {"»"_cp, "\xAF"},
      {"└"_cp, "\xC0"},
      {"ÄÖÜäöüß"_cp, "\x8E\x99\x9A\x84\x94\x81\xE1"},
      {"°²³"_cp, "\xF8\xFD\xFC"},
      {"©¾"_cp, "\xB8\xF3"},
      // An escape that is no UTF-8 sequence stays the byte it names.
      {"\xD6 x"_cp, "\xD6 x"},
      {""_cp, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(bytes(c.got), c.want);
}

TEST(Cp850Conversion, AllBytesRoundTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp850_To_Utf8(all);
  EXPECT_EQ(Utf8_To_Cp850(utf8), all);
}

TEST(Cp850Conversion, UnknownCharactersAndBrokenUtf8BecomeReplacement) {
  EXPECT_EQ(Utf8_To_Cp850("a\xE2\x82\xAC" "b"), "a?b");  // euro sign: not in code page 850
  EXPECT_EQ(Utf8_To_Cp850("a\xC3"), "a?");                // truncated sequence
  EXPECT_EQ(Utf8_To_Cp850("\xC3\xA4"), "\x84");
}

TEST(Cp850Display, SymbolBytesShowTheProgramsGlyphs) {
  struct Case {
    unsigned char byte;
    char32_t shown;
  };
  const Case cases[] = {
      {0xC0, U'γ'}, {0xBA, U'α'}, {0xBC, U'α'}, {0xBB, U'β'}, {0xBD, U'δ'},
      {0xC1, U'η'}, {0xB2, U'Σ'}, {0xCC, U'σ'}, {0xD6, U'τ'}, {0xDA, U'φ'},
      {0xB8, U'ψ'}, {0xA3, U'Δ'}, {0xEC, U'∞'}, {0xF2, U'≥'}, {0xF3, U'≤'},
      {0xF7, U'≈'}, {0x88, U'→'}, {0xE0, U'α'}, {0xFA, U'³'}, {0x06, U'✓'},
      // Bytes without a symbol keep their code page meaning.
      {0xF8, U'°'}, {0xFD, U'²'}, {0x84, U'ä'}, {0xE1, U'ß'}, {'A', U'A'},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp850_Display_Glyph(c.byte), c.shown) << int(c.byte);
  EXPECT_EQ(Cp850_To_Display_Utf8("\xC0 \xF3 5"), "γ ≤ 5");
  // Every byte, alone and in one text of all 256 (the NUL included), as its glyph in UTF-8.
  std::string all, expected;
  for (int b = 0; b < 256; ++b) {
    std::string one;
    Append_Utf8(one, Cp850_Display_Glyph(static_cast<unsigned char>(b)));
    EXPECT_EQ(Cp850_To_Display_Utf8(std::string(1, static_cast<char>(b))), one) << b;
    all += static_cast<char>(b);
    expected += one;
  }
  EXPECT_EQ(Cp850_To_Display_Utf8(all), expected);
}

}  // namespace
