// Collective-group lists: the reader against a set of actions (kinds, imperfections,
// parameter records, the exact read-error messages), the writer's round trip, and the
// generation of the standard extremisations' groups through a fake combination generator
// over the private exchange file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/component_files.h"
#include "loads/check_data.h"
#include "loads/editor_bridge.h"
#include "loads/generation_rule.h"
#include "loads/group_list.h"
#include "loads/load_model.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

// Action 1 with load case 3, action 2 (accidental) with load case 4, and the imperfection
// action with imperfection 3 (load-case id 50003).
void make_actions(bool with_imperfection_3 = true) {
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Einwirkung* g = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 1, 0, 1, 1, "G", 0, nullptr);
  Create_Lastfall_In(g, 0, 3, 3, "LF 3", 0, nullptr, nullptr);
  Einwirkung* a = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 1, 0, 2, 2, "A", 0, nullptr);
  Create_Lastfall_In(a, 0, 4, 4, "LF 4", 0, nullptr, nullptr);
  Einwirkung* imp = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 0, 0, 9999999, 9999999,
                                         "Imperfektionen", 0, nullptr);
  imp->flags |= kEwImperfektionen;
  if (with_imperfection_3) Create_Lastfall_In(imp, 0, 50003, 50003, "Imp 3", 0, nullptr, nullptr);
}

// The texts of the message boxes shown since box number `from`.
std::vector<std::string> shown_messages(std::size_t from = 0) {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < Winlib_Boxes().size(); ++i) {
    const WinlibBox& box = Winlib_Boxes()[i];
    std::string text;
    for (const std::string& line : box.lines) text += (text.empty() ? "" : "\n") + line;
    texts.push_back(text);
  }
  return texts;
}

class GroupList : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    make_actions();
    check_ = Create_Nachweis(0, 1, 1, "N", 0, nullptr);
    extremisation_ = Create_Extremierung_In(check_, 0, 5, 20, "E", 0, nullptr);
    extremisation_->check = check_;
  }
  void TearDown() override {
    Free_Nachweis(check_);
    Reset_All_State();
  }

  GruppenListe* read(const std::string& text) {
    TestFile file = File_With(text);
    return Read_GruppenListe(file.get(), extremisation_, Cur_Einwirkungsgruppe);
  }

  Nachweis* check_ = nullptr;
  Extremierung* extremisation_ = nullptr;
};

TEST_F(GroupList, ReadsLoadCaseGroupWithImperfection) {
  GruppenListe* list = read("1 /\n7 256 2 'Gruppe' /\n3 1.0 1.35 /\n-3 1.0 1.35 /\n");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Count_GruppenListe(list), 1);
  const LastkollektivGruppe* group = Get_GruppenListe_Gruppe(list, 0);
  EXPECT_EQ(group->head.type, kLkSonderlast | kEntryLastfall);
  EXPECT_EQ(group->head.id, 7);
  EXPECT_EQ(group->head.number, 20) << "extremisation number + position 0";
  EXPECT_STREQ(group->head.name, "Gruppe");
  EXPECT_EQ(group->check, check_);
  EXPECT_EQ(group->extremisation, extremisation_);
  ASSERT_EQ(Count_GruppenEintrag(group), 2);
  for (int k = 0; k < 2; ++k) {
    const GruppenEintrag* entry = Get_GruppenEintrag(group, k);
    EXPECT_EQ(entry->kind, kEntryLastfall);
    EXPECT_DOUBLE_EQ(entry->factor[0], 1.35F) << "first factor is the line's last";
    EXPECT_DOUBLE_EQ(entry->factor[1], 1.0);
  }
  EXPECT_EQ(static_cast<Lastfall*>(Get_GruppenEintrag(group, 1)->target)->head.id, 50003);
  EXPECT_TRUE(Winlib_Boxes().empty());
  Free_GruppenListe_All(list);
}

TEST_F(GroupList, ReadsParameterRecordAndSkipsTheLineBehindIt) {
  GruppenListe* list = read(
      " 2 /\n    7 0 1 'Holz' 1 /\n    0 2 0 0.600000 0.700000 \n / #EOF\n        3 1.0 1.35\n"
      "    8 1 1 'Aktionen' /\n        2 1.0 1.5 /\n");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Count_GruppenListe(list), 2);
  const LastkollektivGruppe* timber = Get_GruppenListe_Gruppe(list, 0);
  // Read with room for 10 ints and 10 doubles.
  ASSERT_EQ(timber->params.double_count, 10);
  EXPECT_DOUBLE_EQ(timber->params.doubles[0], 0.6);
  EXPECT_DOUBLE_EQ(timber->params.doubles[1], 0.7);
  EXPECT_DOUBLE_EQ(timber->params.doubles[2], 0.0);
  EXPECT_EQ(Count_GruppenEintrag(timber), 1);
  const LastkollektivGruppe* actions = Get_GruppenListe_Gruppe(list, 1);
  EXPECT_EQ(actions->head.type, kEntryEinwirkung) << "flag bit 0: entries are actions";
  EXPECT_EQ(actions->head.number, 21);
  EXPECT_EQ(static_cast<Einwirkung*>(Get_GruppenEintrag(actions, 0)->target)->head.id, 2);
  Free_GruppenListe_All(list);
}

TEST_F(GroupList, ReadErrorsShowOneMessageAndReturnNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 /\n7 256 2 'Gruppe' /\n3 1.0 1.35 /\n-4 1.0 1.35 /\n",
       "Fehler: Nachweis 5: Lastkollektiv 7: Imperfektion -4 existiert nicht."},
      {"1 /\n7 256 /\n", "Lesefehler: Lastkollektivgruppe 5: 1. Lastkollektiv."},
      {"1 /\n7 0 1 'G' /\n9 1.0 1.35 /\n",
       "Fehler: Nachweis 5: Lastkollektiv 7: Lastfall 9 existiert nicht."},
      {"1 /\n7 1 1 'G' /\n8 1.0 1.35 /\n",
       "Fehler: Lastkollektivgruppe 5: Lastkollektiv 7: Einwirkung 8 existiert nicht."},
      {"1 /\n7 0 2 'G' /\n3 1.0 1.35 /\n3 1.0 /\n",
       "Lesefehler: Lastkollektivgruppe 5: Lastkollektiv 7."},
      // A factor that is no number (scanf takes "nan" and "inf") is a read error of its line.
      {"1 /\n7 0 1 'G' /\n3 nan 1.35 /\n", "Lesefehler: Lastkollektivgruppe 5: Lastkollektiv 7."},
      {"1 /\n7 0 1 'G' /\n3 1.0 inf /\n", "Lesefehler: Lastkollektivgruppe 5: Lastkollektiv 7."},
      // A count the rest of the file cannot hold fails before anything is built.
      {"1 /\n7 0 99999999 'G' /\n3 1.0 1.35 /\n",
       "Lesefehler: Lastkollektivgruppe 5: Lastkollektiv 7."},
  };
  for (const auto& [text, message] : cases) {
    const std::size_t before = Winlib_Boxes().size();
    EXPECT_EQ(read(text), nullptr) << text;
    EXPECT_EQ(shown_messages(before), std::vector<std::string>{message}) << text;
  }
}

// Lines in forms other than the writers' plain ones are read by scanf from the line's start:
// each case reads as group 7 with the one entry "3 1.0 1.35" (name as given).
TEST_F(GroupList, LinesOutsideThePlainFormReadTheSame) {
  const std::string long_name(120, 'n');
  const std::pair<std::string, std::string> cases[] = {
      {"1 /\n7 0 1 'G' /\n3 1.0 1.35 /\n", "G"},
      {"1 /\n\t7\t0\t1\t'G'\t/\n3\t1.0\t1.35\t/\n", "G"},
      {"1 /\n7 0 1 'Gru\npe  ' /\n3 1.0 1.35 /\n", "Gru\npe"},
      {"1 /\n7 0\n1 'G' /\n3\n1.0\n1.35 /\n", "G"},
      {"1 /\n+7 0 1 'G' /\n+3 1e0 135e-2 /\n", "G"},
      {"1 /\n0000000007 0 1 'G' /\n3 1. 1.35/\n", "G"},
      {"1 /\n7 0 1 '" + long_name + "' " + std::string(600, ' ') + "/\n3 1.0 1.35",
       long_name.substr(0, 99)},
      {"1 /\n7 0 1 'G' /\r\n3 1.0 1.35 /\r\n", "G"},
  };
  for (const auto& [text, name] : cases) {
    GruppenListe* list = read(text);
    ASSERT_NE(list, nullptr) << text;
    ASSERT_EQ(Count_GruppenListe(list), 1) << text;
    const LastkollektivGruppe* group = Get_GruppenListe_Gruppe(list, 0);
    EXPECT_EQ(group->head.id, 7) << text;
    EXPECT_EQ(std::string(group->head.name), name) << text;
    ASSERT_EQ(Count_GruppenEintrag(group), 1) << text;
    const GruppenEintrag* entry = Get_GruppenEintrag(group, 0);
    EXPECT_EQ(static_cast<Lastfall*>(entry->target)->head.id, 3) << text;
    EXPECT_EQ(entry->factor[0], 1.35F) << text;
    EXPECT_EQ(entry->factor[1], 1.0) << text;
    Free_GruppenListe_All(list);
  }
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// A factor reads as the float strtof (scanf's conversion) gives for its text, bit for bit:
// the short texts by one division, the others by strtof itself.
TEST_F(GroupList, FactorsReadAsStrtofGivesThem) {
  const char* texts[] = {"1.3500",   "0.1",        "-0.0000",      "16777216", "16777217",
                         "0.3333333", "2.0000001", "1.0000000000", "123456789.5",
                         "0.000000001", "9.87654321"};
  for (const char* text : texts) {
    GruppenListe* list = read(std::string("1 /\n7 0 1 'G' /\n3 1.0 ") + text + " /\n");
    ASSERT_NE(list, nullptr) << text;
    const double factor = Get_GruppenEintrag(Get_GruppenListe_Gruppe(list, 0), 0)->factor[0];
    const float expected = std::strtof(text, nullptr);
    EXPECT_EQ(factor, static_cast<double>(expected)) << text;
    EXPECT_EQ(std::signbit(factor), std::signbit(expected)) << text;
    Free_GruppenListe_All(list);
  }
}

TEST_F(GroupList, MissingImperfectionMinusThree) {
  Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  make_actions(false);
  ASSERT_EQ(Find_Lastfall(Cur_Einwirkungsgruppe, 50003), nullptr);
  EXPECT_EQ(read("1 /\n7 256 2 'Gruppe' /\n3 1.0 1.35 /\n-3 1.0 1.35 /\n"), nullptr);
  EXPECT_EQ(shown_messages(), std::vector<std::string>{
                                  "Fehler: Nachweis 5: Lastkollektiv 7: Imperfektion -3 existiert nicht."});
}

TEST_F(GroupList, HeadErrorsReturnNothingSilently) {
  EXPECT_EQ(read(""), nullptr);
  EXPECT_EQ(read("99999999 /\n1 0 0 'G' /\n"), nullptr) << "more groups than the file holds";
  EXPECT_TRUE(Winlib_Boxes().empty());
  GruppenListe* empty = read("-2 /\n");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Count_GruppenListe(empty), 0);
  Free_GruppenListe_All(empty);
}

TEST_F(GroupList, WriteThenReadGivesTheSameGroups) {
  Free_Extremierung(Remove_Extremierung(check_, 0));
  extremisation_ = Create_Extremierung_In(check_, 0, 5, 20, "E", 0, nullptr);
  extremisation_->check = check_;
  ASSERT_EQ(extremisation_->table, Get_Generic_Extremierung_Type(0));
  auto add = [&](int32_t type, int32_t id, const char* name) {
    LastkollektivGruppe* group = Create_LastkollektivGruppe(type, id, 0, name);
    EXPECT_EQ(Add_Generic_Gruppe(extremisation_, group), 1);
    return group;
  };
  LastkollektivGruppe* a = add(kLkSonderlast | kEntryLastfall, 7, "Sonder");
  Add_GruppenEintrag(a, kEntryLastfall, Find_Lastfall(Cur_Einwirkungsgruppe, 3), 1.35, 1.0);
  Add_GruppenEintrag(a, kEntryLastfall, Find_Lastfall(Cur_Einwirkungsgruppe, 50003), 1.0 / 3.0,
                     0.123456789);
  LastkollektivGruppe* b = add(kLkErdbeben | kLkSonderlast | kEntryEinwirkung, 8, "Beben");
  Add_GruppenEintrag(b, kEntryEinwirkung, Find_Einwirkung(Cur_Einwirkungsgruppe, 2), 1.5, 0.0);
  add(kLkErdbeben | kEntryLastfall, 9, "");

  TestFile file(std::tmpfile());
  ASSERT_EQ(Write_GruppenListe(file.get(), extremisation_), 1);
  const std::string text = File_Bytes(file.get());
  EXPECT_NE(text.find("8 769 1 'Beben' /\n2 0.000000 1.500000 /\n"), std::string::npos) << text;
  EXPECT_NE(text.find("9 512 0 '' /\n"), std::string::npos) << text;
  std::rewind(file.get());
  GruppenListe* back = Read_GruppenListe(file.get(), extremisation_, Cur_Einwirkungsgruppe);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(Count_GruppenListe(back), 3);
  for (int32_t i = 0; i < 3; ++i) {
    const LastkollektivGruppe* was = Get_Extremierung_Gruppe(extremisation_, i);
    const LastkollektivGruppe* now = Get_GruppenListe_Gruppe(back, i);
    EXPECT_EQ(now->head.type, was->head.type);
    EXPECT_EQ(now->head.id, was->head.id);
    EXPECT_STREQ(now->head.name, was->head.name);
    EXPECT_EQ(now->params.int_count + now->params.double_count, 20) << "no parameters read";
    ASSERT_EQ(Count_GruppenEintrag(now), Count_GruppenEintrag(was));
    for (int32_t k = 0; k < Count_GruppenEintrag(now); ++k) {
      const GruppenEintrag* x = Get_GruppenEintrag(was, k);
      const GruppenEintrag* y = Get_GruppenEintrag(now, k);
      EXPECT_EQ(y->target, x->target);
      for (int f = 0; f < 2; ++f)
        EXPECT_DOUBLE_EQ(y->factor[f], std::stof(std::to_string(x->factor[f])))
            << "six decimals read in single precision";
    }
  }
  Free_GruppenListe_All(back);
}

// --- Generation through a fake combination generator ---------------------------------

struct GeneratorCalls {
  int read_einw = 0;
  int publish = 0;
  int read_nchw = 0;
  int sync = 0;
  std::vector<std::pair<int, int>> writes;
  std::string exchange_dir;
};
GeneratorCalls gen;
// The canned group list per (check, rule) position; missing: no group.
std::map<std::pair<int, int>, std::string> canned;

std::string dir_of(std::FILE* file) {
  const std::string link = "/proc/self/fd/" + std::to_string(fileno(file));
  return std::filesystem::read_symlink(link).parent_path().string();
}

int fake_read_einw(std::FILE* file) {
  ++gen.read_einw;
  gen.exchange_dir = dir_of(file);
  return Rest_Of(file).find("EINWIRK-2003") != std::string::npos;
}
void fake_publish(int) { ++gen.publish; }
int fake_read_nchw(std::FILE* file) {
  ++gen.read_nchw;
  return Rest_Of(file).find("NACHWEISE-2003") != std::string::npos;
}
int fake_sync() { return ++gen.sync; }
int fake_write(int check, int rule, std::FILE* file) {
  gen.writes.emplace_back(check, rule);
  const auto it = canned.find({check, rule});
  if (it == canned.end()) return 0;
  std::fputs(it->second.c_str(), file);
  return std::stoi(it->second);
}

class Generation : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    gen = GeneratorCalls{};
    canned.clear();
    Set_Component_Path(component_dir_.file("W1").c_str());
    make_actions();
    EinwEditorBridge load_editor{};
    load_editor.Read_Einw_2003 = fake_read_einw;
    load_editor.Publish_Einw_Tables = fake_publish;
    Register_Einw_Editor_Bridge(load_editor);
    NchwEditorBridge check_editor{};
    check_editor.Read_Nchw_2003 = fake_read_nchw;
    check_editor.Sync_Nchw_Generation = fake_sync;
    check_editor.Write_LkomGen_Lkoms = fake_write;
    Register_Nchw_Editor_Bridge(check_editor);
    Cur_Nachweisgruppe = Create_Nachweisgruppe();
    for (int i = 0; i < 3; ++i) {
      Nachweis* check = Create_Nachweis_In(Cur_Nachweisgruppe, 0, i + 1, i + 1, "N", 0, nullptr);
      rules_.push_back(Create_Standard_Extremierung_In(check, 0x10000001, 1, 10 * (i + 1),
                                                       "standard", 0, nullptr));
    }
  }
  void TearDown() override { Reset_All_State(); }

  static std::string group_text(int id, int target) {
    return " 1 /\n    " + std::to_string(id) + " 0 1 'G' /\n        " + std::to_string(target) +
           " 1.000000 1.350000 /\n";
  }
  static NwGenerationRule* rule(Extremierung* e) { return Get_NwGenerationRule(e); }

  TempDir component_dir_;
  std::vector<Extremierung*> rules_;
};

TEST_F(Generation, FirstRequestGeneratesEveryRuleOnce) {
  canned[{0, 0}] = group_text(1, 3);
  canned[{1, 0}] = group_text(2, -3);
  // Check 2 gets no group.
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[1]), 1);
  EXPECT_EQ(gen.read_einw, 1);
  EXPECT_EQ(gen.publish, 1);
  EXPECT_EQ(gen.read_nchw, 1);
  EXPECT_EQ(gen.sync, 1);
  const std::vector<std::pair<int, int>> order = {{1, 0}, {0, 0}, {2, 0}};
  EXPECT_EQ(gen.writes, order) << "the asked rule first, then the pending ones";
  for (Extremierung* e : rules_) EXPECT_TRUE(rule(e)->state & kNwRuleGenerated);
  EXPECT_EQ(Get_Extremierung_Gruppe(rules_[1], 0)->head.id, 2);
  EXPECT_EQ(Get_Extremierung_Gruppe(rules_[1], 0)->head.number, 20);
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[0]), 1);
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[2]), 0) << "no group: count 0, generated";
  EXPECT_EQ(Get_Extremierung_Gruppe(rules_[2], 0), nullptr);
  EXPECT_EQ(gen.writes.size(), 3u) << "nothing is generated again";
  ASSERT_FALSE(gen.exchange_dir.empty());
  EXPECT_TRUE(std::filesystem::is_empty(gen.exchange_dir)) << "no exchange file left";
  EXPECT_TRUE(std::filesystem::is_empty(component_dir_.path())) << "none beside the component";
}

TEST_F(Generation, ReadErrorLeavesTheRulePending) {
  canned[{0, 0}] = " 1 /\n    7 0 1 'G' /\n        77 1.0 1.35 /\n";  // load case 77 unknown
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[0]), 0);
  EXPECT_FALSE(rule(rules_[0])->state & kNwRuleGenerated);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(gen.exchange_dir));
  canned[{0, 0}] = group_text(7, 3);
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[0]), 1) << "the next request tries again";
  EXPECT_EQ(gen.read_nchw, 2);
}

TEST_F(Generation, PositionsCountOnlyWrittenChecksAndStandardRules) {
  // A null check in front and a generic extremisation in front of the second check's rule.
  PtrArr_Insert(&Cur_Nachweisgruppe->checks, 0, nullptr);
  Nachweis* second = Get_Nachweis(Cur_Nachweisgruppe, 2);
  Extremierung* generic = Create_Extremierung(0, 9, 9, "generic", 0, nullptr);
  Insert_Extremierung(second, 0, generic);
  generic->check = second;
  canned[{1, 0}] = group_text(4, 3);
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[1]), 1);
  EXPECT_EQ(Get_Extremierung_Gruppe(rules_[1], 0)->head.id, 4);
  EXPECT_EQ(gen.writes.front(), std::make_pair(1, 0));
}

TEST_F(Generation, WithoutGeneratorEveryRuleStandsForNoGroup) {
  Reset_Einw_Editor_Bridge();
  EXPECT_EQ(Count_Extremierung_Gruppe(rules_[0]), 0);
  for (Extremierung* e : rules_) EXPECT_TRUE(rule(e)->state & kNwRuleGenerated);
  EXPECT_EQ(gen.read_einw, 0);
  EXPECT_TRUE(std::filesystem::is_empty(component_dir_.path()));
}

}  // namespace
