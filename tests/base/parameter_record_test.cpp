// Parameter records: the exact text form of heads and values, reading it back with the
// caller's or the file's sizes, damaged input, and the copy, getter and mapping rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/parameter_record.h"
#include "base/pointer_array.h"
#include "support/file_bytes.h"
#include "platform/text/cp850.h"

namespace {

// A ZEPParam that frees itself.
struct Param {
  ZEPParam p{};
  ~Param() { ZEPParam_Free(&p); }
};
struct Head {
  ZEPParamHead h{};
  ~Head() { ZEPParam_Free_Head(&h); }
};

std::string write_param(const ZEPParam& p) {
  TestFile f = File_With("");
  EXPECT_EQ(ZEPParam_Write(f.get(), &p), 1);
  return File_Bytes(f.get());
}

std::vector<int32_t> ints_of(const ZEPParam& p) { return {p.ints, p.ints + p.int_count}; }

TEST(ZEPParamWrite, WritesCountsValuesAndFramedTexts) {
  Param a;
  ZEPParam_Resize(&a.p, 2, 0, 1);
  a.p.ints[0] = 3;
  a.p.ints[1] = -1;
  a.p.texts[0] = strdup("A");
  EXPECT_TRUE(Bytes_Equal(write_param(a.p), "2 0 1\n 3 -1\n«A»\n"_cp));

  Param b;
  ZEPParam_Resize(&b.p, 0, 2, 2);  // text slots left null
  b.p.doubles[0] = 0.1;
  b.p.doubles[1] = -1234.56789;
  EXPECT_TRUE(Bytes_Equal(write_param(b.p), "0 2 2\n 1.000000e-01 -1.234568e+03\n«»\n«»\n"_cp));

  Param empty;
  EXPECT_EQ(write_param(empty.p), "0 0 0\n");
}

TEST(ZEPParamHead, WritesAndReadsTheHeadLine) {
  Head h;
  ASSERT_EQ(ZEPParam_Set_Head(31, 7, 2, "G 1", &h.h), 1);
  TestFile f = File_With("");
  ASSERT_EQ(ZEPParam_Write_Head(f.get(), &h.h), 1);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()), "0x1f 7 «G 1» 2 0\n"_cp));

  std::rewind(f.get());
  Head back;
  ASSERT_EQ(ZEPParam_Read_Head(f.get(), &back.h), 1);
  EXPECT_EQ(back.h.type, 31);
  EXPECT_EQ(back.h.id, 7);
  EXPECT_EQ(back.h.number, 2);
  EXPECT_STREQ(back.h.name, "G 1");
  EXPECT_EQ(back.h.text, nullptr);
}

TEST(ZEPParamHead, FramingBytesInANameAreWrittenAsAngles) {
  Head h;
  ASSERT_EQ(ZEPParam_Set_Head(1, 4, 5, "A»B«C"_cp, &h.h), 1);
  TestFile f = File_With("");
  ASSERT_EQ(ZEPParam_Write_Head(f.get(), &h.h), 1);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(f.get()), "0x1 4 «A>B<C» 5 0\n"_cp));
  EXPECT_STREQ(h.h.name, "A»B«C"_cp) << "the name in memory stays";

  std::rewind(f.get());
  Head back;
  ASSERT_EQ(ZEPParam_Read_Head(f.get(), &back.h), 1);
  EXPECT_STREQ(back.h.name, "A>B<C");
  EXPECT_EQ(back.h.number, 5);
}

TEST(ZEPParamHead, CarriesItsTextBlockAndEveryTypeBit) {
  Head h;
  ZEPParam_Set_Head(static_cast<int32_t>(0x90080001u), -3, 12, nullptr, &h.h);
  ZEPParam_Set_Text(strdup("Zeile 1\nZeile 2"), &h.h);
  TestFile f = File_With("");
  ASSERT_EQ(ZEPParam_Write_Head(f.get(), &h.h), 1);
  std::fputs("next\n", f.get());
  EXPECT_TRUE(Bytes_Equal(
      File_Bytes(f.get()),
      "0x90080001 -3 «» 12 1\nTXB15\n«Zeile 1\x01Zeile 2»\n#EOC\nnext\n"_cp));

  std::rewind(f.get());
  Head back;
  ASSERT_EQ(ZEPParam_Read_Head(f.get(), &back.h), 1);
  EXPECT_EQ(static_cast<uint32_t>(back.h.type), 0x90080001u);
  EXPECT_EQ(back.h.id, -3);
  EXPECT_EQ(back.h.number, 12);
  EXPECT_STREQ(back.h.name, "");
  EXPECT_STREQ(back.h.text, "Zeile 1\nZeile 2");
  EXPECT_EQ(Rest_Of(f.get()), "next\n");
}

// An empty text is written as "TXB0" and must read back as the empty text, or the first two
// saves of an untouched file differ.
TEST(ZEPParamHead, EmptyTextReadsBackAndIsWrittenTheSame) {
  Head h;
  ZEPParam_Set_Head(1, 2, 3, "E", &h.h);
  ZEPParam_Set_Text(strdup(""), &h.h);
  TestFile first = File_With("");
  ASSERT_EQ(ZEPParam_Write_Head(first.get(), &h.h), 1);
  const std::string bytes = File_Bytes(first.get());
  EXPECT_TRUE(Bytes_Equal(bytes, "0x1 2 «E» 3 1\nTXB0\n#EOC\n"_cp));

  std::rewind(first.get());
  Head back;
  ASSERT_EQ(ZEPParam_Read_Head(first.get(), &back.h), 1);
  ASSERT_NE(back.h.text, nullptr);
  EXPECT_STREQ(back.h.text, "");
  TestFile second = File_With("");
  ASSERT_EQ(ZEPParam_Write_Head(second.get(), &back.h), 1);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(second.get()), bytes));
}

TEST(ZEPParamHead, ReadsOldAndDamagedHeadLines) {
  struct Case {
    std::string input;
    int result;
    int32_t type, id, number;
    const char* name;
  };
  const std::string long_name(250, 'n');
  const Case cases[] = {
      {"12 4 «x»\n"_cp, 1, 12, 4, 0, "x"},             // number and flag missing: 0
      {"0x10 4 \xAE" + long_name + "\xAF 5 0\n", 1, 16, 4, 5, nullptr},  // name kept to 199
      {"x 4 «a» 1 0\n"_cp, 0, 0, 0, 0, nullptr},
      {"", 0, 0, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    TestFile f = File_With(c.input);
    Head h;
    EXPECT_EQ(ZEPParam_Read_Head(f.get(), &h.h), c.result) << c.input;
    if (c.result == 0) continue;
    EXPECT_EQ(h.h.type, c.type);
    EXPECT_EQ(h.h.id, c.id);
    EXPECT_EQ(h.h.number, c.number);
    EXPECT_EQ(std::string(h.h.name), c.name != nullptr ? c.name : long_name.substr(0, 199));
  }
}

TEST(ZEPParamHead, FreeingTwiceOrSettingAgainIsSafe) {
  Head h;
  ZEPParam_Set_Head(1, 2, 3, "a", &h.h);
  ZEPParam_Set_Text(strdup("t"), &h.h);
  ZEPParam_Free_Head(&h.h);
  EXPECT_EQ(h.h.name, nullptr);
  EXPECT_EQ(h.h.text, nullptr);
  EXPECT_EQ(h.h.id, 2);
  ZEPParam_Free_Head(&h.h);
  EXPECT_EQ(ZEPParam_Set_Head(1, 2, 3, "b", &h.h), 1);
  EXPECT_EQ(ZEPParam_Set_Head(1, 2, 3, nullptr, nullptr), 0);
}

TEST(ZEPParamRead, SizesFromTheCallerOrFromTheFile) {
  struct Case {
    std::string input;
    int32_t ni, nd, nt;
    int flags;
    int result;
    std::vector<int32_t> ints;
  };
  const Case cases[] = {
      {"3 0 0\n 1 2 3\n", 2, 0, 0, 0, 1, {1, 2}},
      {"3 0 0\n 1 2 3\n", 2, 0, 0, kParamSizesFromFile, 1, {1, 2, 3}},
      {"1 0 0\n 7\n", 3, 0, 0, 0, 1, {7, 0, 0}},
      {"3 0 0\n 1 2\n", 3, 0, 0, 0, 0, {1, 2, 0}},  // fewer values than announced
      {"-1 0 0\n", 3, 0, 0, 0, 0, {}},               // damaged counts
      {"99999999 0 0\n", 3, 0, 0, kParamSizesFromFile, 0, {}},
      {"0 500000 0\n 1.0\n", 0, 0, 0, kParamSizesFromFile, 0, {}},  // more than the file holds
      {"", 0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    TestFile f = File_With(c.input);
    Param p;
    EXPECT_EQ(ZEPParam_Read(f.get(), c.ni, c.nd, c.nt, &p.p, c.flags), c.result) << c.input;
    if (!c.ints.empty()) {
      EXPECT_EQ(ints_of(p.p), c.ints) << c.input;
    }
  }
}

TEST(ZEPParamRead, NegativeCallerCountMeansNoCountInTheFile) {
  TestFile f = File_With("2 1\n 0.5 1.5\n«ab»\n"_cp);
  Param p;
  ASSERT_EQ(ZEPParam_Read(f.get(), -1, 0, 0, &p.p, kParamSizesFromFile), 1);
  EXPECT_EQ(p.p.int_count, 0);
  ASSERT_EQ(p.p.double_count, 2);
  EXPECT_EQ(p.p.doubles[1], 1.5);
  ASSERT_EQ(p.p.text_count, 1);
  EXPECT_STREQ(p.p.texts[0], "ab");
}

TEST(ZEPParamRead, RoundTripKeepsSevenDigitsAndLongTexts) {
  Param a;
  ZEPParam_Resize(&a.p, 1, 2, 3);
  a.p.ints[0] = -5;
  a.p.doubles[0] = 0.1;
  a.p.doubles[1] = 1.23456789e-7;
  const std::string long_text(150, 'L');
  a.p.texts[0] = strdup(long_text.c_str());
  a.p.texts[2] = strdup("Ende");
  TestFile f = File_With(write_param(a.p) + "#NEXT\n");
  Param b;
  ASSERT_EQ(ZEPParam_Read(f.get(), 0, 0, 0, &b.p, kParamSizesFromFile), 1);
  EXPECT_EQ(b.p.ints[0], -5);
  EXPECT_EQ(b.p.doubles[0], 0.1);
  EXPECT_EQ(b.p.doubles[1], 1.234568e-7);
  EXPECT_EQ(std::string(b.p.texts[0]), long_text);  // whole, so the rest stays aligned
  EXPECT_STREQ(b.p.texts[1], "");
  EXPECT_STREQ(b.p.texts[2], "Ende");
  EXPECT_EQ(Rest_Of(f.get()), "\n#NEXT\n");
}

TEST(ZEPParamValues, GettersHasValuesAndCopy) {
  Param a;
  ZEPParam_Resize(&a.p, 1, 1, 2);
  EXPECT_EQ(ZEPParam_Has_Values(&a.p), 0);
  a.p.doubles[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ZEPParam_Has_Values(&a.p), 0);  // a NaN alone is no value
  a.p.doubles[0] = -1e-300;
  EXPECT_EQ(ZEPParam_Has_Values(&a.p), 1);
  a.p.doubles[0] = 0.0;
  a.p.texts[1] = strdup("t");
  EXPECT_EQ(ZEPParam_Has_Values(&a.p), 1);
  EXPECT_EQ(ZEPParam_Has_Values(nullptr), 0);

  EXPECT_EQ(ZEPParam_Get_Text(&a.p, 0), nullptr);  // a null slot in range
  EXPECT_STREQ(ZEPParam_Get_Text(&a.p, 1), "t");
  EXPECT_STREQ(ZEPParam_Get_Text(&a.p, 2), "");
  EXPECT_EQ(ZEPParam_Get_Text(&a.p, 2), ZEPParam_Get_Text(nullptr, 0));
  EXPECT_EQ(ZEPParam_Get_Int(&a.p, 1), 0);
  EXPECT_EQ(ZEPParam_Get_Double(&a.p, -1), 0.0);

  a.p.ints[0] = 9;
  Param b;
  ZEPParam_Resize(&b.p, 4, 0, 5);
  b.p.texts[4] = strdup("old");
  ASSERT_EQ(ZEPParam_Copy(&b.p, &a.p), 1);
  EXPECT_EQ(ints_of(b.p), std::vector<int32_t>{9});
  ASSERT_EQ(b.p.text_count, 2);
  EXPECT_EQ(b.p.texts[0], nullptr);
  EXPECT_STREQ(b.p.texts[1], "t");
  EXPECT_NE(b.p.texts[1], a.p.texts[1]);
  ASSERT_EQ(ZEPParam_Copy(&b.p, nullptr), 1);
  EXPECT_EQ(b.p.int_count + b.p.double_count + b.p.text_count, 0);
  EXPECT_EQ(b.p.ints, nullptr);

  ZEPParam_Clear(&a.p);
  EXPECT_EQ(a.p.text_count, 2);
  EXPECT_EQ(ZEPParam_Has_Values(&a.p), 0);
}

TEST(ZEPParamValues, GetAllFillsFromDefaultsAndSetMappedFollowsTheMaps) {
  Param a;
  ZEPParam_Resize(&a.p, 2, 0, 1);
  a.p.ints[0] = 1;
  a.p.ints[1] = 2;
  a.p.texts[0] = strdup("x");
  int32_t ints[4];
  const int32_t int_defaults[4] = {10, 20, 30, 40};
  double doubles[2] = {-1, -1};
  const char* texts[2];
  ASSERT_EQ(ZEPParam_Get_All(&a.p, ints, int_defaults, 4, doubles, nullptr, 2, texts, nullptr,
                             2),
            1);
  EXPECT_EQ(std::vector<int32_t>(ints, ints + 4), (std::vector<int32_t>{1, 2, 30, 40}));
  EXPECT_EQ(doubles[0], 0.0);
  EXPECT_EQ(texts[0], a.p.texts[0]);  // passed on, not copied
  EXPECT_STREQ(texts[1], "");

  // Source i goes to destination map[i]; negative entries are skipped, and a negative
  // source clears a text.
  const int32_t values[3] = {7, 8, 9};
  const int32_t sources[3] = {2, -1, 0};
  const int32_t destinations[3] = {0, 1, 4};
  const char* const new_texts[2] = {"neu", "zwei"};
  const int32_t text_sources[2] = {1, -1};
  const int32_t text_destinations[2] = {2, 0};
  ASSERT_EQ(ZEPParam_Set_Mapped(&a.p, values, sources, 3, destinations, nullptr, nullptr, 0,
                                nullptr, new_texts, text_sources, 2, text_destinations),
            1);
  EXPECT_EQ(ints_of(a.p), (std::vector<int32_t>{9, 2, 0, 0, 7}));
  ASSERT_EQ(a.p.text_count, 3);
  EXPECT_EQ(a.p.texts[0], nullptr);
  EXPECT_EQ(a.p.texts[1], nullptr);
  EXPECT_STREQ(a.p.texts[2], "zwei");

  const double plain[2] = {0.5, 1.5};
  ASSERT_EQ(ZEPParam_Set_Mapped(&a.p, nullptr, nullptr, 0, nullptr, plain, nullptr, 2, nullptr,
                                nullptr, nullptr, 0, nullptr),
            1);
  ASSERT_EQ(a.p.double_count, 2);
  EXPECT_EQ(a.p.doubles[1], 1.5);
}

}  // namespace

namespace {

// Export objects are found in a pointer array by id and type through this predicate.
TEST(MatchExportParamObj, FindsTheObjectWithIdAndTypeOfTheKey) {
  ZEPParamHead a{30, 7, 0, nullptr, nullptr};
  ZEPParamHead b{31, 7, 0, nullptr, nullptr};
  PtrArr list{};
  PtrArr_Insert(&list, 0, &a);
  PtrArr_Insert(&list, 1, &b);
  const int32_t key[2] = {7, 31};  // id first, then type
  int32_t index = -1;
  EXPECT_EQ(PtrArr_Find(&list, key, Match_Export_Param_Obj, &index), &b);
  EXPECT_EQ(index, 1);
  const int32_t other[2] = {8, 31};
  EXPECT_EQ(PtrArr_Find(&list, other, Match_Export_Param_Obj, &index), nullptr);
  EXPECT_EQ(Match_Export_Param_Obj(nullptr, key), 0);
  EXPECT_EQ(Match_Export_Param_Obj(&a, nullptr), 0);
  PtrArr_Release(&list);
}

}  // namespace
