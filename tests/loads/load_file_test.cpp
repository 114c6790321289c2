// The load-structure block: round trips, the read rules of the block's forms, failures,
// writing through another provider and the golden file.
#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "loads/load_file.h"
#include "platform/text/cp850.h"
#include "wall_types.h"

namespace {

// The wall's settings of a load case with their defaults, as its write hook puts them.
const std::string kSettings = "3   20 " + [] {
  std::string flags;
  for (int i = 0; i < 20; ++i) flags += "0 ";
  return flags;
}() + "0 1 2 0 \n";

// Block texts are written here in UTF-8 with « and », and compared as code page 850.
std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

std::string written(const Einwirkungsgruppe* set) {
  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_Einwirkungsgruppe(out.get(), set), 1);
  return File_Bytes(out.get());
}

class LoadFile : public ::testing::Test {
 protected:
  void SetUp() override { Install_Test_Wall_Types(); }
  void TearDown() override {
    Free_Einwirkungsgruppe(set_);
    Reset_Load_Model();
    EXPECT_EQ(Wall_Calls.alive, 0) << "application data leaked or freed twice";
  }

  Einwirkungsgruppe* read(const std::string& bytes) {
    TestFile in = File_With(bytes);
    Free_Einwirkungsgruppe(set_);
    set_ = Read_Einwirkungsgruppe(in.get());
    return set_;
  }

  Einwirkungsgruppe* set_ = nullptr;
};

TEST_F(LoadFile, BlocksComeBackAsWrittenByTheRules) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;  // empty: the same as `in`
  };
  const std::string flat_case = "0x1 1 «LF 1» 1 0\n-1\n1\n" + kSettings + "0\n";
  const Case cases[] = {
      {"an empty set is the single line 0", "0\n", ""},
      {"an action without table: its line starts with 0; mode 0: the kind id alone",
       "1\n0x0 1 «Ständige Lasten» 1 0\n0 1 1 1 0\n0\n1\n" + flat_case, ""},
      {"mode 1: the kind line carries the mode",
       "1\n0x1 1 «E» 1 0\n0 2 1 1 0\n0\n1\n0x1 1 «L» 1 0\n-1\n1 1\n" + kSettings + "0\n", ""},
      {"a type word in hexadecimal", "1\n0x1e 4 «E» 1 0\n0 2 1 1 0\n0\n0\n", ""},
      {"a flags word without 0x1: no group lines read, both written",
       "1\n0x1 1 «Verkehr» 1 0\n0 2 1 0 0\n1\n0x1 1 «LF 1» 1 0\n1\n" + kSettings + "0\n",
       "1\n0x1 1 «Verkehr» 1 0\n0 2 1 1 0\n0\n1\n" + flat_case},
      {"a parent after its child; pictures with and without table",
       "1\n0x1 1 «E» 1 0\n0 2 1 1 0\n2\n0x1e 1 «A» 1 0\n2\n0 0\n0x0 2 «B» 2 0\n-1\n0 7\n"
       "1\n0x1 1 «L» 1 0\n1\n1\n" + kSettings + "2\n0\n100\n42\n",
       ""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(read(cp(c.in)), nullptr) << c.what;
    EXPECT_TRUE(Bytes_Equal(written(set_), cp(c.out.empty() ? c.in : c.out))) << c.what;
  }
}

TEST_F(LoadFile, ReadRecordsAreLinked) {
  ASSERT_NE(read(cp("1\n0x1 1 «E» 1 0\n0 2 1 1 0\n2\n0x1e 1 «A» 1 0\n2\n0 0\n"
                    "0x0 2 «B» 2 0\n-1\n0 7\n1\n0x1e 3 «L mit Blank» 1 0\n1\n1 1\n" +
                    kSettings + "1\n100\n42\n")),
            nullptr);
  Einwirkung* e = Get_Einwirkung(set_, 0);
  Lastfallgruppe* a = Get_Lastfallgruppe(e, 0);
  Lastfallgruppe* b = Get_Lastfallgruppe(e, 1);
  EXPECT_EQ(a->parent, b) << "a parent written after its child";
  EXPECT_EQ(a->owner, e);
  EXPECT_EQ(b->value, 7);
  Lastfall* lf = Get_Lastfall(e, 0);
  EXPECT_EQ(lf->head.type, 30) << "0x1e";
  EXPECT_STREQ(lf->head.name, "L mit Blank");
  EXPECT_EQ(lf->group, a);
  EXPECT_EQ(lf->owner, e);
  EXPECT_EQ(lf->param_mode, 1);
  EXPECT_EQ(lf->table, &Test_Lastfall_Table);
  Lastbild* picture = Get_Lastbild(lf, 0);
  EXPECT_EQ(picture->owner, lf);
  EXPECT_EQ(static_cast<TestPictureRecord*>(picture->record)->value, 42);
  EXPECT_EQ(Wall_Calls.create, 0) << "read records take their data from the read hooks";
}

TEST_F(LoadFile, LongNamesAreCutTo199Characters) {
  const std::string name(200, 'x');
  ASSERT_NE(read(cp("1\n0x1 1 «" + name + "» 1 0\n0 2 1 1 0\n0\n0\n")), nullptr);
  EXPECT_EQ(std::string(Get_Einwirkung(set_, 0)->head.name), name.substr(0, 199));
}

TEST_F(LoadFile, DamagedBlocksFailTheRead) {
  const std::string group_a = "0x1e 1 «A» 1 0\n";
  const std::string head = "1\n0x1 1 «E» 1 0\n0 2 1 1 0\n";
  const std::string lf = "0x1 1 «L» 1 0\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"nothing at all", ""},
      {"a parent number that names no group", head + "1\n" + group_a + "5\n0 0\n0\n"},
      {"parents in a circle",
       head + "2\n" + group_a + "2\n0 0\n0x0 2 «B» 2 0\n1\n0 0\n0\n"},
      {"a group its own parent", head + "1\n" + group_a + "1\n0 0\n0\n"},
      {"a group number that names no group", head + "0\n1\n" + lf + "3\n1\n" + kSettings + "0\n"},
      {"parameter mode 3", head + "0\n1\n" + lf + "-1\n1 3\n" + kSettings + "0\n"},
      {"a group without its value", head + "1\n" + group_a + "-1\n0\n"},
      {"fewer actions than announced", "2\n0x1 1 «E» 1 0\n0 2 1 1 0\n0\n0\n"},
      {"a missing load-picture kind", head + "0\n1\n" + lf + "-1\n1\n" + kSettings + "1\n"},
      // An int that is no whole number is damage in every field, never a 0 or a default.
      {"nan as a head's number", "1\n0x1 1 «E» nan 0\n0 2 1 1 0\n0\n0\n"},
      {"inf as a head's text flag", "1\n0x1 1 «E» 1 inf\n0 2 1 1 0\n0\n0\n"},
      {"nan as the action's class word", "1\n0x1 1 «E» 1 0\n0 2 1 1 nan\n0\n0\n"},
      {"inf as the parameter mode", head + "0\n1\n" + lf + "-1\n1 inf\n" + kSettings + "0\n"},
      {"1.5 as a group's value", head + "1\n" + group_a + "-1\n0 1.5\n0\n"},
      {"nan in the wall's settings of a load case",
       head + "0\n1\n" + lf + "-1\n1\n3 nan\n0\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(cp(c.text)), nullptr) << c.what;
    EXPECT_EQ(Wall_Calls.alive, 0) << c.what << ": data read before the failure is released";
  }
}

TEST_F(LoadFile, GoldenFileComesBackByteForByte) {
  const std::string bytes = Loads_Fixture("einwirkungen.txt");
  ASSERT_NE(read(bytes), nullptr);
  EXPECT_EQ(Count_Einwirkung(set_), 2);
  EXPECT_EQ(Count_All_Lastfall(set_), 3);
  EXPECT_STREQ(Get_Lastfall_By_Index(set_, 0)->head.text, cp("Wichte 25 kN/m³, d = 0,8 m").c_str());
  EXPECT_EQ(Get_Lastfall_By_Index(set_, 2)->param->doubles[0], 1.25);
  EXPECT_TRUE(Bytes_Equal(written(set_), bytes));
}

// A provider that gives no table for any kind, as the export file uses.
const EwTypeProvider kNoTables = {
    [](int32_t) -> const EwTypeDesc* { return nullptr; },
    [](int32_t) -> const EwTypeDesc* { return nullptr; },
    [](int32_t) -> const EwTypeDesc* { return nullptr; },
    [](int32_t) -> const EwTypeDesc* { return nullptr; },
};

TEST_F(LoadFile, AnotherProviderWritesAndReadsTheStructureWithoutData) {
  set_ = Create_Einwirkungsgruppe();
  Einwirkung* e = Create_Einwirkung_In(set_, 1, 2, 1, 1, 1, "E", 0, nullptr);
  Lastfallgruppe* g = Create_Lastfallgruppe_In(e, 30, 4, 1, 1, "G", 0, nullptr, nullptr);
  Lastfall* lf = Create_Lastfall_In(e, 1, 1, 1, "L", 1, nullptr, g);
  ++Wall_Calls.alive;
  Create_Lastbild_In(lf, 100, new TestPictureRecord{5});
  const std::string bare = cp(
      "1\n0x1 1 «E» 1 0\n0 2 1 1 0\n1\n0x1e 1 «G» 1 0\n-1\n0 4\n1\n0x1 1 «L» 1 0\n1\n0\n1\n0\n");

  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_Einwirkungsgruppe_With_Ops(out.get(), set_, &kNoTables), 1);
  EXPECT_EQ(Ew_Write_Type_Provider, nullptr);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(out.get()), bare));

  std::rewind(out.get());
  Einwirkungsgruppe* again = Read_Einwirkungsgruppe_With_Ops(out.get(), &kNoTables);
  EXPECT_EQ(Ew_Type_Provider, &Ew_Default_Types);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Get_Lastfall_By_Index(again, 0)->table, nullptr);
  EXPECT_EQ(Get_Lastbild(Get_Lastfall_By_Index(again, 0), 0)->table, nullptr);
  EXPECT_TRUE(Bytes_Equal(written(again), bare));
  Free_Einwirkungsgruppe(again);

  std::rewind(out.get());
  EXPECT_EQ(Read_Einwirkungsgruppe_With_Ops(out.get(), nullptr), nullptr)
      << "under the wall's tables the block lacks the settings of its load case";
  TestFile damaged = File_With("1\n");
  EXPECT_EQ(Read_Einwirkungsgruppe_With_Ops(damaged.get(), &kNoTables), nullptr);
  EXPECT_EQ(Ew_Type_Provider, &Ew_Default_Types) << "restored after a failed read too";
}

TEST_F(LoadFile, WritesThatCannotBeCompletedAnswer0) {
  static const EwTypeDesc refusing = {1, nullptr, nullptr, nullptr,
                                      [](std::FILE*, void*, const EwTypeDesc*) { return 0; },
                                      nullptr, nullptr};
  const EwTypeProvider refuse = {nullptr, nullptr, [](int32_t) { return &refusing; }, nullptr};
  set_ = Create_Einwirkungsgruppe();
  Einwirkung* e = Create_Einwirkung_In(set_, 1, 2, 1, 1, 1, "E", 0, nullptr);
  Lastfall* lf = Create_Lastfall_In(e, 1, 1, 1, "L", 1, nullptr, nullptr);
  TestFile out(std::tmpfile());

  EXPECT_EQ(Write_Einwirkungsgruppe_With_Ops(out.get(), set_, &refuse), 0) << "a write hook's 0";
  lf->param_mode = 2;
  EXPECT_EQ(Write_Einwirkungsgruppe(out.get(), set_), 0) << "mode 2 without parameters";
  ZEPParam values{};
  ZEPParam_Resize(&values, 1, 0, 0);
  EXPECT_EQ(Set_Lastfall_Param(lf, 3, &values), 1);
  EXPECT_EQ(Write_Einwirkungsgruppe(out.get(), set_), 0) << "mode 3";
  EXPECT_EQ(Set_Lastfall_Param(lf, 2, &values), 1);
  ZEPParam_Free(&values);
  EXPECT_EQ(Write_Einwirkungsgruppe(out.get(), set_), 1);
  PtrArr_Set(&e->cases, 1, nullptr);
  ASSERT_EQ(Count_Lastfall(e), 2);
  EXPECT_EQ(Write_Einwirkungsgruppe(out.get(), set_), 0) << "a null entry";
  PtrArr_Remove(&e->cases, 1);
  EXPECT_EQ(Write_Einwirkungsgruppe(nullptr, set_), 0);
}

}  // namespace

TEST_F(LoadFile, TheGoldenFileCutAtAnyLineFails) {
  // The last line is the data of the last load picture: cut before it, the block must not
  // pass as complete with that picture left empty.
  const std::string bytes = Loads_Fixture("einwirkungen.txt");
  for (std::size_t end = bytes.find('\n'); end + 1 < bytes.size();
       end = bytes.find('\n', end + 1)) {
    EXPECT_EQ(read(bytes.substr(0, end + 1)), nullptr) << "cut after byte " << end;
    EXPECT_EQ(Wall_Calls.alive, 0) << "cut after byte " << end;
  }
  EXPECT_NE(read(bytes.substr(0, bytes.size() - 1)), nullptr) << "only the last line end";
}

TEST_F(LoadFile, NoByteOfTheGoldenFileCanCrashTheReader) {
  // Each byte in turn becomes a digit, a letter or a line end: the read succeeds or fails,
  // but never reads out of bounds or leaks (the sanitizers watch), and a set that is read
  // can be written again.
  const std::string bytes = Loads_Fixture("einwirkungen.txt");
  for (std::size_t at = 0; at < bytes.size(); ++at)
    for (char replacement : {'9', 'x', '\n'}) {
      std::string damaged = bytes;
      damaged[at] = replacement;
      if (read(damaged) == nullptr) {
        ASSERT_EQ(Wall_Calls.alive, 0) << "byte " << at << " as " << replacement;
        continue;
      }
      TestFile out(std::tmpfile());
      Write_Einwirkungsgruppe(out.get(), set_);
    }
}
TEST_F(LoadFile, AwkwardNamesAndExtremeValuesComeBack) {
  // Every field at its limits; names with blanks, quotes, umlauts and line breaks.
  const std::string extremes =
      "1\n0xffffffff -2147483648 «A b \"q\" ä» 2147483647 0\n"
      "0 -2147483648 2147483647 -2147483647 2147483647\n"
      "1\n0x80000000 2147483647 «Gruppe\nzwei» -2147483648 0\n-1\n0 -2147483648\n"
      "1\n0x1 1 «L» 1 1\nTXB5\n«a\x01" "cde»\n#EOC\n-1\n1 2\n" + kSettings +
      "2 2 1\n -2147483648 2147483647\n -1.797693e+308 4.940656e-324\n«Text mit Blank»\n0\n";
  ASSERT_NE(read(cp(extremes)), nullptr);
  EXPECT_TRUE(Bytes_Equal(written(set_), cp(extremes)));

  // A name holding the framing bytes must not make the next read of the block fail.
  Free_Einwirkungsgruppe(set_);
  set_ = Create_Einwirkungsgruppe();
  Create_Einwirkung_In(set_, 1, 2, 1, 1, 5, cp("A»B«C").c_str(), 0, nullptr);
  ASSERT_NE(read(written(set_)), nullptr);
  EXPECT_STREQ(Get_Einwirkung(set_, 0)->head.name, "A>B<C");
  EXPECT_EQ(Get_Einwirkung(set_, 0)->head.number, 5);
}
