// The EC6 (masonry) and EC9 (aluminium) blocks: defaults against EN 1999-1-1, their sections
// written and read back, the short and older sections a reader meets, comparison and copy.
#include <gtest/gtest.h>

#include <string>

#include "annex/ec6_masonry.h"
#include "annex/ec9_aluminium.h"
#include "section_io.h"

namespace {

NadEC6 read_ec6(const std::string& text) {
  NadEC6 b;
  Init_NAD_EC6_Deutschland(&b);
  SectionFile file(text);
  Read_NAD_EC6(file.get(), &b);
  return b;
}

NadEC9 read_ec9(const std::string& text, int* result = nullptr) {
  NadEC9 b;
  Init_NAD_EC9_Deutschland(&b);
  b.gamma_mp = 9;  // the reader starts from the defaults
  SectionFile file(text);
  const int r = Read_NAD_EC9(file.get(), &b);
  if (result != nullptr) *result = r;
  return b;
}

TEST(Ec6Masonry, GermanDefaultsWrittenAndReadBack) {
  NadEC6 g;
  ASSERT_EQ(Init_NAD_EC6_Deutschland(&g), &g);
  const std::string text =
      Section_Text([&g](std::FILE* f) { EXPECT_EQ(Write_NAD_EC6(f, &g), 1); });
  EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
  const NadEC6 back = read_ec6(text);
  EXPECT_EQ(back.variant, 1);
  EXPECT_DOUBLE_EQ(back.gamma_persistent, 1.5);
  EXPECT_DOUBLE_EQ(back.gamma_accidental, 1.3);
  EXPECT_DOUBLE_EQ(back.gamma_earthquake, 1.2);
  EXPECT_DOUBLE_EQ(back.gamma_sls, 1.0);
  EXPECT_EQ(Equal_NAD_EC6(&back, &g), 1);
  // EN 1996-1-1, 2.4.4: γM 1.0 at the serviceability limit state.
  NadEC6 r;
  EXPECT_DOUBLE_EQ(Init_NAD_EC6(&r)->gamma_sls, 1.0);
  EXPECT_EQ(r.variant, 0);
}

TEST(Ec6Masonry, ReaderStartsFromZeros) {
  struct Case {
    const char* text;
    NadEC6 expected;
  };
  const Case cases[] = {
      {" 1\n 0\n 1.4 1.25\n", {0, 1.4, 1.25, 0, 0}},
      {" 0\n 1\n 1.4 1.25 1.1 1.0\n", {1, 0, 0, 0, 0}},
      {" 1\n", {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const NadEC6 b = read_ec6(c.text);
    EXPECT_EQ(Equal_NAD_EC6(&b, &c.expected), 1) << c.text;
  }
}

TEST(Ec6Masonry, EqualAndCopy) {
  NadEC6 a, b;
  Init_NAD_EC6_Deutschland(&a);
  Init_NAD_EC6(&b);
  EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
  Copy_NAD_EC6(&b, &a);
  EXPECT_EQ(Equal_NAD_EC6(&a, &b), 1);
  b.gamma_sls += 0.00005;
  EXPECT_EQ(Equal_NAD_EC6(&a, &b), 1);
  Set_NAD_EC6_Variant(&b, 0);
  EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
  EXPECT_EQ(Equal_NAD_EC6(&a, nullptr), 0);
}

TEST(Ec9Aluminium, DefaultsAreThoseOfEN1999) {
  NadEC9 b;
  ASSERT_EQ(Init_NAD_EC9(&b), &b);
  struct Case {
    const char* what;
    double value;
    double expected;
  };
  const Case cases[] = {
      // EN 1999-1-1, 6.1.3(1).
      {"γM1", b.gamma_m1, 1.10},
      {"γM2", b.gamma_m2, 1.25},
      // EN 1999-1-1, 8.1.1(2), Table 8.1.
      {"γMp", b.gamma_mp, 1.25},
      {"γMw", b.gamma_mw, 1.25},
      {"γMs,ser", b.gamma_ms_ser, 1.1},
      {"γMs,ult", b.gamma_ms_ult, 1.25},
      {"γMa", b.gamma_ma, 3.0},
      {"γMp,ser", b.gamma_mp_ser, 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.what;
  EXPECT_EQ(b.variant, 0);
  EXPECT_EQ(b.format, 4);
}

TEST(Ec9Aluminium, OlderFormats) {
  const std::string joints = " 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n 1.45\n";
  int result = -1;
  // Format 1: one factor for γM0 and γM1, then γM2 and γMp.
  NadEC9 b = read_ec9(" 1\n 0\n 1.2 1.3 1.4\n", &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(b.format, 1);
  EXPECT_EQ(b.variant, 0);
  EXPECT_DOUBLE_EQ(b.gamma_m0, 1.2);
  EXPECT_DOUBLE_EQ(b.gamma_m1, 1.2);
  EXPECT_DOUBLE_EQ(b.gamma_m2, 1.3);
  EXPECT_DOUBLE_EQ(b.gamma_mp, 1.4);
  EXPECT_DOUBLE_EQ(b.gamma_mw, 1.25);
  EXPECT_DOUBLE_EQ(b.gamma_ma, 3.0);
  EXPECT_DOUBLE_EQ(b.c, 1.2);
  // Format 2 adds the joint factors, format 3 C as well.
  b = read_ec9(" 2\n 1\n" + joints);
  EXPECT_DOUBLE_EQ(b.gamma_mw, 1.5);
  EXPECT_DOUBLE_EQ(b.gamma_mp_ser, 1.9);
  EXPECT_DOUBLE_EQ(b.c, 1.2);
  b = read_ec9(" 3\n 1\n" + joints);
  EXPECT_EQ(b.variant, 1);
  EXPECT_DOUBLE_EQ(b.gamma_m1, 1.2);
  EXPECT_DOUBLE_EQ(b.c, 1.45);
  // A section that ends early keeps the defaults for the rest.
  b = read_ec9(" 3\n 1\n 1.2 1.3 1.4 1.5\n", &result);
  EXPECT_EQ(result, 0);
  EXPECT_DOUBLE_EQ(b.gamma_mw, 1.5);
  EXPECT_DOUBLE_EQ(b.gamma_ms_ser, 1.1);
}

TEST(Ec9Aluminium, DefaultsWrittenAndReadBackWithFormat4) {
  NadEC9 d;
  Init_NAD_EC9(&d);
  d.gamma_m0 = 1.0;  // γM0 and γM1 are written apart from format 4 on
  d.format = 2;
  const std::string text =
      Section_Text([&d](std::FILE* f) { EXPECT_EQ(Write_NAD_EC9(f, &d), 1); });
  EXPECT_EQ(text,
            " 4\n 0\n 1.000000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 "
            "1.000000\n 1.200000\n");
  int result = -1;
  const NadEC9 back = read_ec9(text, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(back.format, 4);
  EXPECT_EQ(Equal_NAD_EC9(&back, &d), 1);

  // Equal compares the variant and the ten factors; a copy keeps the format number.
  NadEC9 g;
  Init_NAD_EC9_Deutschland(&g);
  EXPECT_EQ(Equal_NAD_EC9(&back, &g), 0);
  Copy_NAD_EC9(&g, &d);
  EXPECT_EQ(g.format, 4);
  EXPECT_EQ(Equal_NAD_EC9(&g, &d), 1);
  g.c += 0.001;
  EXPECT_EQ(Equal_NAD_EC9(&g, &d), 0);
}

}  // namespace
