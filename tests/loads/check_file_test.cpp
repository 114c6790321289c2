// The check-set text: the golden file, the flags lines decided by content, the forms of
// older blocks, reading into an existing set, damaged blocks and writing through another
// provider.
#include "loads/check_file.h"

#include <gtest/gtest.h>

#include <string>

#include "support/file_bytes.h"
#include "check_fakes.h"
#include "loads/check_data.h"
#include "loads/load_file.h"
#include "platform/text/cp850.h"
#include "wall_types.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

// Empty check data as the default check type writes it for a new check.
const std::string kNoData =
    "10 0 0 0 0 0 0 0 0 0 0\n10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
    "0.000000 0.000000 0.000000 0.000000\n0 12\n0 2\n";

class CheckFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Install_Test_Wall_Types();
    Install_Test_Check_Types();
    TestFile in = File_With(Loads_Fixture("einwirkungen.txt"));
    actions_ = Read_Einwirkungsgruppe(in.get());
    ASSERT_NE(actions_, nullptr);
  }
  void TearDown() override {
    Free_Nachweisgruppe(set_);
    Reset_Check_Model();
    Free_Einwirkungsgruppe(actions_);
    Reset_Load_Model();
    EXPECT_EQ(Rule_Calls.alive, 0) << "extremisation records leaked or freed twice";
  }

  Nachweisgruppe* read(const std::string& bytes) {
    TestFile in = File_With(bytes);
    Free_Nachweisgruppe(set_);
    set_ = Read_Nachweisgruppe_With_Ops(in.get(), actions_, &Test_Nw_Types);
    EXPECT_EQ(Nw_Type_Provider, &Nw_Default_Types) << "the reading provider is restored";
    return set_;
  }

  static std::string written(Nachweisgruppe* set) {
    TestFile out(std::tmpfile());
    EXPECT_EQ(Write_Nachweisgruppe(out.get(), set), 1);
    return File_Bytes(out.get());
  }

  template <typename Record>
  static std::string written(int (*write)(std::FILE*, const Record*), const Record* record) {
    TestFile out(std::tmpfile());
    EXPECT_EQ(write(out.get(), record), 1);
    return File_Bytes(out.get());
  }

  Lastfall* lastfall(int32_t id) const { return Find_Lastfall(actions_, id); }

  Einwirkungsgruppe* actions_ = nullptr;
  Nachweisgruppe* set_ = nullptr;
};

TEST_F(CheckFile, GoldenFileComesBackByteForByte) {
  const std::string bytes = Loads_Fixture("nachweise.txt");
  ASSERT_NE(read(bytes), nullptr);
  ASSERT_EQ(Count_Nachweis(set_), 2);
  EXPECT_EQ(static_cast<NwPartialFactors*>(set_->param)->kombi_norm, 2);

  Nachweis* n = Get_Nachweis(set_, 0);
  EXPECT_STREQ(n->head.text, cp("Stahl S 355, └M0 1").c_str());
  EXPECT_EQ(Get_Nachweis_Typ(n), 11);
  const auto* rows = static_cast<const NwRowTable*>(Get_Nachweis_Data(n)->extension);
  EXPECT_EQ(rows->rows_used, 3);
  EXPECT_EQ(Get_NwRow_Pairs(rows, 2)[1][1], 1);
  ASSERT_EQ(Count_Lastkollektiv(n), 2);
  Lastkollektiv* k = Get_Lastkollektiv(n, 0);
  EXPECT_EQ(k->check, n);
  EXPECT_EQ(k->head.type, 0x80002) << "the reader leaves 0x80000 in the type word";
  EXPECT_EQ(k->params.doubles[0], 1.35);
  ASSERT_EQ(Count_Lastkollektiv_Variante(k), 2);
  const Lastkollektiv* v = Get_Lastkollektiv_Variante(k, 1);
  EXPECT_EQ(v->parent, k);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(v, 1)->target, lastfall(1));
  const LastkollektivEintrag* first = Get_Lastkollektiv_Eintrag(k, 0);
  EXPECT_EQ(first->owner, k);
  EXPECT_EQ(first->factor[0], static_cast<double>(1.35f)) << "factors are single precision";
  EXPECT_NE(first->factor[0], 1.35);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(Get_Lastkollektiv(n, 1), 1)->target,
            Find_Einwirkung(actions_, 2));
  LastkollektivGruppe* g = Get_LastkollektivGruppe(n, 0);
  EXPECT_EQ(g->check, n);
  EXPECT_EQ(Count_GruppenEintrag(g), 3);
  Extremierung* e = Get_Extremierung(n, 0);
  EXPECT_EQ(e->check, n);
  EXPECT_EQ(static_cast<TestRule*>(e->param)->value, 7);
  EXPECT_EQ(Rule_Calls.read_actions, actions_) << "the rule is read against the actions";
  EXPECT_EQ(e->lastfaelle->head.type, 0x40000);
  EXPECT_STREQ(e->lastfaelle->head.name, "standard");
  EXPECT_EQ(Is_Nachweis_Active(Get_Nachweis(set_, 1)), 0);

  EXPECT_TRUE(Bytes_Equal(written(set_), bytes));
  EXPECT_EQ(k->head.type, 0x80002) << "writing leaves the type words as they were";
}

TEST_F(CheckFile, FlagsLinesFollowTheContent) {
  Lastkollektiv* k = Create_Lastkollektiv(2, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall, lastfall(2), 1.5, 0, 0.7, 1);
  EXPECT_EQ(written(Write_Lastkollektiv, k),
            cp("0x2 1 «K» 1 0\n1\n2 2\n1.500000 0.000000 0.700000 1.000000\n"))
      << "no values, no variants: no flags line";

  k->params.ints[0] = 3;
  Add_Lastkollektiv_Variante(k, Create_Lastkollektiv(2, 1, 1, "V1"));
  Lastkollektiv* v2 = Create_Lastkollektiv(2 | kLkFlagsLine, 2, 2, "V2");
  Add_Lastkollektiv_Variante(k, v2);
  const std::string values = "10 10 0\n 3 0 0 0 0 0 0 0 0 0\n" + std::string(" 0.000000e+00") + [] {
    std::string rest;
    for (int i = 1; i < 10; ++i) rest += " 0.000000e+00";
    return rest;
  }() + "\n";
  EXPECT_EQ(written(Write_Lastkollektiv, k), cp("0x80002 1 «K» 1 0\n3\n" + values +
                                                "1\n2 2\n1.500000 0.000000 0.700000 1.000000\n2\n"
                                                "0x2 1 «V1» 1 0\n0\n0x2 2 «V2» 2 0\n0\n"));
  EXPECT_EQ(k->head.type, 2) << "0x80000 is set only while the head is written";
  EXPECT_EQ(v2->head.type, 2 | kLkFlagsLine) << "nor cleared in memory";

  LastkollektivGruppe* g = Create_LastkollektivGruppe(kLkSonderlast | 1, 4, 4, "G");
  Add_GruppenEintrag(g, kEntryEinwirkung, Find_Einwirkung(actions_, 2), 1, 0.5);
  EXPECT_EQ(written(Write_LastkollektivGruppe, g),
            cp("0x100001 4 «G» 4 0\n1\n1 2\n1.000000 0.500000\n"));
  g->params.doubles[9] = 2;
  const std::string flagged = cp("0x180001 4 «G» 4 0\n1\n10 10 0\n");
  EXPECT_EQ(written(Write_LastkollektivGruppe, g).substr(0, flagged.size()), flagged)
      << "values: the flags line 1 and the values";
  EXPECT_EQ(g->head.type, 0x100001);
  Free_LastkollektivGruppe(g);
  Free_Lastkollektiv(k);
}

TEST_F(CheckFile, OlderAndSparseBlocksAreRead) {
  // A count alone on the first line: no set head, the record from the create hook. A check
  // head without 0x10000000: no extremisation count. A missing target: the entry is
  // skipped and its factors read past.
  const std::string block =
      cp("1\n0x7 3 «N» 3 0\n3\n0\n0\n0 0\n0 0\n"
         "1\n0x2 1 «K» 1 0\n3\n2 99\n9 9 9 9\n2 2\n1.350000 1 1 1\n2 3\n1 0 1 1\n"
         "0\n");
  ASSERT_NE(read(block), nullptr);
  EXPECT_EQ(set_->set_type, 0);
  EXPECT_EQ(set_->head.name, nullptr);
  ASSERT_NE(set_->param, nullptr);
  EXPECT_EQ(static_cast<NwPartialFactors*>(set_->param)->factors[0], 1.5);
  Nachweis* n = Get_Nachweis(set_, 0);
  EXPECT_EQ(n->head.type, 0x10000007);
  EXPECT_EQ(Count_Extremierung(n), 0);
  const Lastkollektiv* k = Get_Lastkollektiv(n, 0);
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(k), 2);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(k, 0)->target, lastfall(2));
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(k, 0)->factor[0], static_cast<double>(1.35f));
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(k, 1)->target, lastfall(3));
}

TEST_F(CheckFile, ReadingIntoASetKeepsItsHeadAndRecord) {
  set_ = Create_Nachweisgruppe_Typed(0, 5, 5, "Stufe 1", 0, nullptr);
  void* own = set_->param;
  Create_Nachweis_In(set_, 0, 1, 1, "vorher", 1, nullptr);
  const std::string bytes = Loads_Fixture("nachweise.txt");
  {
    const NwProviderScope scope(&Nw_Type_Provider, &Test_Nw_Types);
    TestFile in = File_With(bytes);
    EXPECT_EQ(Read_Nachweisgruppe_Into(in.get(), actions_, set_), set_);
  }
  EXPECT_EQ(Count_Nachweis(set_), 3);
  EXPECT_STREQ(set_->head.name, "Stufe 1");
  EXPECT_EQ(set_->param, own);
  EXPECT_EQ(Get_Nachweis(set_, 2)->head.id, 31);

  TestFile broken = File_With(cp("2\n0x0 1 «A» 1 0\n1\n0\n0\n0 0\n0 0\n0\n0\n0\n"));
  EXPECT_EQ(Read_Nachweisgruppe_Into(broken.get(), actions_, set_), nullptr);
  EXPECT_EQ(Count_Nachweis(set_), 4) << "the checks read before the failure stay";
}

TEST_F(CheckFile, DamagedBlocksFailTheRead) {
  const std::string check = "0x10000000 1 «N» 1 0\n1\n0\n0\n0 0\n0 0\n";
  std::string nested = "1\n0x80002 1 «K» 1 0\n2\n0\n";
  for (int i = 0; i < 70; ++i) nested += "1\n0x80002 1 «V» 1 0\n2\n0\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"nothing at all", ""},
      {"an entry of kind 3", "1\n" + check + "1\n0x2 1 «K» 1 0\n1\n3 1\n1 1 1 1\n0\n0\n"},
      {"a partial-factor record of version 3", "0 0\n0x0 0 «» 0 0\n 3\n"},
      {"an extremisation whose rule cannot be read",
       "1\n" + check + "0\n0\n1\n0x0 1 «E» 1 0\n100\nx\n"},
      {"variants nested beyond any sensible depth", "1\n" + check + nested},
      {"fewer checks than announced", "2\n" + check + "0\n0\n0\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(cp(c.text)), nullptr) << c.what;
    EXPECT_EQ(Rule_Calls.alive, 0) << c.what;
  }

  // Every block cut off at a line end fails as well, and frees what it had read.
  const std::string bytes = Loads_Fixture("nachweise.txt");
  for (std::size_t end = bytes.find('\n'); end + 1 < bytes.size();
       end = bytes.find('\n', end + 1)) {
    EXPECT_EQ(read(bytes.substr(0, end + 1)), nullptr) << "cut after byte " << end;
    EXPECT_EQ(Rule_Calls.alive, 0) << "cut after byte " << end;
  }
}

TEST_F(CheckFile, NoByteOfTheGoldenFileCanCrashTheReader) {
  // Each byte in turn becomes a digit, a letter or a line end: the read succeeds or fails,
  // but never reads out of bounds or leaks (the sanitizers watch), and a set that is read
  // can be written again.
  const std::string bytes = Loads_Fixture("nachweise.txt");
  for (std::size_t at = 0; at < bytes.size(); ++at)
    for (char replacement : {'9', 'x', '\n'}) {
      std::string damaged = bytes;
      damaged[at] = replacement;
      if (read(damaged) == nullptr) {
        ASSERT_EQ(Rule_Calls.alive, 0) << "byte " << at << " as " << replacement;
        continue;
      }
      TestFile out(std::tmpfile());
      Write_Nachweisgruppe(out.get(), set_);
    }
}

int export_rule(std::FILE* file, void*, void* param, const NwTypeDesc*) {
  return std::fprintf(file, "EXPORT %d\n", static_cast<TestRule*>(param)->value) >= 0;
}

TEST_F(CheckFile, AWritingProviderPicksTheTables) {
  Set_Default_NwTypeProvider(&Test_Nw_Types);
  set_ = Create_Nachweisgruppe();
  Nachweis* n = Create_Nachweis_In(set_, 0, 11, 11, "N", 11, nullptr);
  Create_Extremierung_In(n, 0, 1, 1, "E", 100, new TestRule{7});
  ++Rule_Calls.alive;

  static const NwTypeDesc export_type = {100,     nullptr, nullptr, nullptr, export_rule,
                                         nullptr, nullptr, nullptr, nullptr, nullptr};
  const NwTypeProvider export_like = {[](int32_t) -> const NwTypeDesc* { return nullptr; }, nullptr,
                                      [](int32_t) -> const NwTypeDesc* { return &export_type; }};
  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_Nachweisgruppe_With_Ops(out.get(), set_, &export_like), 1);
  EXPECT_EQ(Nw_Write_Type_Provider, nullptr);
  EXPECT_EQ(File_Bytes(out.get()), cp("1 0\n0x0 0 «» 0 0\n0x10000000 11 «N» 11 0\n11\n0\n0\n1\n"
                                      "0x0 1 «E» 1 0\n100\nEXPORT 7\n"))
      << "no set record, no check data";

  const NwPartialFactors* defaults = nullptr;
  EXPECT_EQ(written(set_), cp("1 0\n0x0 0 «» 0 0\n") + written(Write_NwPartialFactors, defaults) +
                               cp("0x10000000 11 «N» 11 0\n11\n") + kNoData +
                               cp("0\n0\n1\n0x0 1 «E» 1 0\n100\n7\n"))
      << "without a writing provider every record writes its own";
}

TEST_F(CheckFile, WritesThatCannotBeCompletedAnswer0) {
  set_ = Create_Nachweisgruppe();
  Nachweis* n = Create_Nachweis_In(set_, 0, 1, 1, "N", 1, nullptr);
  Lastkollektiv* k = Create_Lastkollektiv_In(n, 2, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, 3, lastfall(2), 1, 1, 1, 1);
  TestFile out(std::tmpfile());
  EXPECT_EQ(Write_Nachweisgruppe(out.get(), set_), 0) << "an entry of kind 3";
  Get_Lastkollektiv_Eintrag(k, 0)->kind = kEntryLastfall;
  EXPECT_EQ(Write_Nachweisgruppe(out.get(), set_), 1);

  static const NwTypeDesc refusing = {0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      [](std::FILE*, void*, void*, const NwTypeDesc*) { return 0; },
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  const NwTypeProvider refuse = {nullptr, [](int32_t) { return &refusing; }, nullptr};
  EXPECT_EQ(Write_Nachweisgruppe_With_Ops(out.get(), set_, &refuse), 0) << "a hook's 0";
  EXPECT_EQ(Nw_Write_Type_Provider, nullptr) << "restored after a failed write too";
  PtrArr_Set(&set_->checks, 1, nullptr);
  EXPECT_EQ(Write_Nachweisgruppe(out.get(), set_), 0) << "an empty slot";
  PtrArr_Remove(&set_->checks, 1);
  EXPECT_EQ(Write_Nachweisgruppe(nullptr, set_), 0);
}

}  // namespace
