// The check editor's services: option values in both orders, counts, the limit warning,
// the state record, the scope renumbering, the automatic-rule test, "_BOP.EIN", and the
// general check settings with the timber lookups.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checkgen/library.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "katalog_home.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"

namespace {

class Services : public KatalogHome {
 protected:
  void LoadKatalog() {
    Install("katalog.def", "nachweis.def");
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    testing::internal::GetCapturedStdout();
  }
  Nchw* Check(int typ_id, unsigned flags) {
    Nchw* n = Create_Nchw();
    n->typ = Find_NchwTyp(typ_id);
    n->flags = flags;
    return n;
  }
};

TEST_F(Services, OptionsFollowTheParameterNumbersOfTheButtons) {
  LoadKatalog();
  // Type 50: buttons with parameters 3, 1, 2 (check boxes) and 4 (a text line).
  const int values[4] = {11, 22, 33, 44};
  int slots[20];
  EXPECT_EQ(Nchw_Options_To_Editor(50, values, 4, slots, 20), 4);
  EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{33, 11, 22, 0, 0}));
  int back[4] = {9, 9, 9, 9};
  EXPECT_EQ(Nchw_Options_From_Editor(50, slots, 20, back, 4), 4);
  EXPECT_EQ(std::vector<int>(back, back + 4), (std::vector<int>{11, 22, 33, 0}));
  // Fewer slots than buttons: only the first two take part.
  EXPECT_EQ(Nchw_Options_To_Editor(50, values, 4, slots, 2), 2);
  EXPECT_EQ(std::vector<int>(slots, slots + 2), (std::vector<int>{33, 11}));
  // Type 81: the second alternative of the group (parameter 3) has its own button.
  EXPECT_EQ(Nchw_Options_To_Editor(81, values, 4, slots, 20), 5);
  EXPECT_EQ(std::vector<int>(slots, slots + 5), (std::vector<int>{11, 22, 33, 0, 0}));
  EXPECT_EQ(Nchw_Options_To_Editor(4711, values, 4, slots, 20), 0);
}

TEST_F(Services, OptionsWithoutCatalogueAreZero) {
  const int values[3] = {1, 2, 3};
  int slots[4] = {7, 7, 7, 7};
  int back[3] = {7, 7, 7};
  EXPECT_EQ(Nchw_Options_To_Editor(50, values, 3, slots, 4), 0);
  EXPECT_EQ(Nchw_Options_From_Editor(50, slots, 4, back, 3), 0);
  EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(std::vector<int>(back, back + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Winlib_Boxes().size(), 1u);  // the missing file is named once, not at each try
}

TEST_F(Services, CountsByTypeAndAnalysis) {
  LoadKatalog();
  Check(81, 1);
  Check(81, 0);  // deactivated
  Check(50, 1);
  Check(60, 1);
  EXPECT_EQ(Count_Active_Nchw_Of_Type(81), 1);
  EXPECT_EQ(Count_Active_Nchw_Of_Type(70), 0);
  // rechenmodus: 81 → 1, 50 → 2, 60 → 3 (both).
  int linear = -1, nonlinear = -1;
  Count_Nchw_By_Rechenmodus(&linear, &nonlinear);
  EXPECT_EQ(linear, 3);
  EXPECT_EQ(nonlinear, 2);
}

TEST_F(Services, LimitWarningCountsStoppedRulesWhole) {
  LoadKatalog();
  Set_Lkom_Total_Limit(10, "TARNO");
  Warn_Lkom_Total_Limit();  // no checks: nothing
  Nchw* a = Check(81, 1);
  Nchw* b = Check(81, 1);
  a->n_lkom = b->n_lkom = 4;
  Warn_Lkom_Total_Limit();  // 4 + 1 + 4 + 1 = 10
  EXPECT_TRUE(Winlib_Boxes().empty());
  a->n_lkom = 5;
  Warn_Lkom_Total_Limit();
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const WinlibBox& box = Winlib_Boxes()[0];
  EXPECT_EQ(box.title, "Warnung");
  EXPECT_EQ(box.symbol, 2);
  EXPECT_EQ(box.lines,
            (std::vector<std::string>{
                "Das Programm TARNO beschränkt die mögliche Anzahl der Lastkollektive"_cp,
                "auf insgesamt 10. Es sind aktuell 11 Lastkollektive definiert.",
                "Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen",
                "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp}));
  // A rule stopped at its limit stores "more than 3" as -3: it adds 3, not -3.
  a->n_lkom = 4;
  LkomGen* g = Create_LkomGen(a);
  g->nchw = a;
  g->n_result = -3;
  a->n_lkomgen = 1;
  Warn_Lkom_Total_Limit();
  EXPECT_EQ(Winlib_Boxes().size(), 2u);
  Set_Lkom_Total_Limit(-1, "TARNO");
  Warn_Lkom_Total_Limit();
  EXPECT_EQ(Winlib_Boxes().size(), 2u);
}

TEST_F(Services, StateBlockRoundTrip) {
  Set_Nchw_Flags(7);
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  Set_LkomGen_Defaults(1, 0, 1, 0, 1);
  Set_Nchw_Auto_LkomGen(1);
  Set_Nachweis_Def_Name("\\nach0081.def");
  Set_Nchw_Help_Key("XNCHW_WAND");
  Set_Lkom_Total_Limit(800, "Wand");
  NchwState written{};
  ASSERT_EQ(Get_Nchw_State(&written), 1);
  std::FILE* file = std::tmpfile();
  ASSERT_EQ(Write_Nchw_State(file, &written), 1);
  std::rewind(file);
  std::string text(1000, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  EXPECT_EQ(text,
            "\nNACHWEISE-STATE 0\n7\n5000 5000 1000 100\n0\n1 0 1 0 1\n1\n\xAE\\nach0081.def\xAF\n"
            "\xAEnachweis.val\xAF\n1\n\xAEXNCHW_WAND\xAF\n800\n\xAEWand\xAF\n");
  NchwState read{};
  ASSERT_EQ(Read_Nchw_State(file, &read), 1);
  std::fclose(file);
  EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
  Reset_All_State();
  ASSERT_EQ(Set_Nchw_State(&read), 1);
  NchwState again{};
  Get_Nchw_State(&again);
  EXPECT_EQ(std::memcmp(&again, &written, sizeof again), 0);
  EXPECT_EQ(Get_Nchw_State(nullptr), 0);
  EXPECT_EQ(Set_Nchw_State(nullptr), 0);
  EXPECT_EQ(Write_Nchw_State(nullptr, &read), 0);
}

TEST_F(Services, StateBlockLimits) {
  NchwState s{};
  Get_Nchw_State(&s);
  std::snprintf(s.def_name, sizeof s.def_name, "%s", std::string(40, 'n').c_str());
  Set_Nchw_State(&s);
  EXPECT_EQ(std::string(Nachweis_Def_Name()), std::string(32, 'n'));
  // The last text may be missing; a missing number ends the block with 0.
  struct Case {
    const char* text;
    int result;
  } cases[] = {
      {"NACHWEISE-STATE 0\n31\n1 2 3 4\n0\n0 0 0 1 1\n0\n\xAE"
       "a\xAF\n\xAE"
       "b\xAF\n1\n\xAE"
       "k\xAF\n-1\n",
       1},
      {"NACHWEISE-STATE 0\n31\n1 2 3 4\n0\n0 0 0 1 1\n0\n\xAE"
       "a\xAF\n\xAE"
       "b\xAF\nx\n",
       0},
      {"kein Block\n", 0},
  };
  for (const Case& c : cases) {
    std::FILE* file = std::tmpfile();
    std::fputs(c.text, file);
    std::rewind(file);
    NchwState r{};
    EXPECT_EQ(Read_Nchw_State(file, &r), c.result) << c.text;
    std::fclose(file);
  }
}

TEST_F(Services, ScopeIdsSwapWithoutCollision) {
  LoadKatalog();
  Nchw* n = Check(81, 1);
  n->scope[0] = 2;
  n->scope_list[0] = {3, 3, 5, 7};
  n->scope[1] = 2;
  n->scope_list[1] = {2, 5, 3};
  Nchw* other = Check(81, 1);
  other->scope[0] = 0;  // all objects: no list to renumber
  other->scope_list[0] = {1, 3};
  // Swap 3 and 5 in the scopes of kind 1 only, then in every kind.
  Renumber_Nchw_Scope_Ids(3, 5, 0, 1);
  Renumber_Nchw_Scope_Ids(5, 3, 0, 1);
  Renumber_Nchw_Scope_Ids(0, 0, 1, 1);
  EXPECT_EQ(n->scope_list[0], (std::vector<int>{3, 5, 3, 7}));
  EXPECT_EQ(n->scope_list[1], (std::vector<int>{2, 5, 3}));
  Renumber_Nchw_Scope_Ids(3, 5, 0, -1);
  Renumber_Nchw_Scope_Ids(5, 3, 0, -1);
  Renumber_Nchw_Scope_Ids(0, 0, 1, -1);
  EXPECT_EQ(n->scope_list[0], (std::vector<int>{3, 3, 5, 7}));
  EXPECT_EQ(n->scope_list[1], (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(other->scope_list[0], (std::vector<int>{1, 3}));
}

TEST_F(Services, AutomaticRulesNeedAnEurocodeUltimateLinearType) {
  LoadKatalog();
  NchwTyp t{};
  t.id = 200;
  t.kinds = 1;
  t.rules = 2;
  t.rechenmodus = 3;
  Nchw n{};
  n.typ = &t;
  Set_Nchw_Flags(0x20);
  Auto_Extr_Mask = 1;
  EXPECT_EQ(Nchw_Has_Auto_Extr(&n), 1);
  struct Case {
    const char* what;
    void (*change)(NchwTyp*);
  } cases[] = {
      {"both kinds", [](NchwTyp* x) { x->kinds = 3; }},
      {"DIN 1055-100", [](NchwTyp* x) { x->rules = 1; }},
      {"nonlinear", [](NchwTyp* x) { x->rechenmodus = 2; }},
      {"id 224", [](NchwTyp* x) { x->id = 224; }},
      {"id 43", [](NchwTyp* x) { x->id = 43; }},
  };
  for (const Case& c : cases) {
    NchwTyp changed = t;
    c.change(&changed);
    n.typ = &changed;
    EXPECT_EQ(Nchw_Has_Auto_Extr(&n), 0) << c.what;
  }
  n.typ = &t;
  Auto_Extr_Mask = 0;
  EXPECT_EQ(Nchw_Has_Auto_Extr(&n), 0);
  Auto_Extr_Mask = 1;
  Set_Nchw_Flags(31);
  EXPECT_EQ(Nchw_Has_Auto_Extr(&n), 0);
}

TEST_F(Services, FreeingTheCatalogueFreesTheChecks) {
  LoadKatalog();
  Check(81, 1);
  Free_Nw_Katalog();
  EXPECT_EQ(Nchw_Head, nullptr);
  EXPECT_EQ(Nw_Katalog, nullptr);
  EXPECT_EQ(Nw_Katalog_Loaded, 0);
}

class BopEin : public KatalogHome {
 protected:
  void SetUp() override {
    KatalogHome::SetUp();
    ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(cwd_), 0);
    KatalogHome::TearDown();
  }
  char cwd_[4096];
};

TEST_F(BopEin, ConcreteFactorsWithTheirPrefix) {
  ASSERT_TRUE(Write_File_Bytes(dir_.file("WAND_BOP.EIN"), "alt\n"));
  ASSERT_EQ(chmod(dir_.file("WAND_BOP.EIN").c_str(), 0640), 0);
  EXPECT_EQ(Write_BOP_EIN("WAND0815"), 1);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir_.file("WAND_BOP.EIN")),
                          "V2\n 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"));
  struct stat st;
  ASSERT_EQ(stat(dir_.file("WAND_BOP.EIN").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
  // A prefix leading elsewhere writes nothing; without the concrete section neither.
  EXPECT_EQ(Write_BOP_EIN("../x"), 0);
  Set_Nchw_Flags(31 & ~0x04);
  EXPECT_EQ(Write_BOP_EIN("ABCD"), 0);
  EXPECT_TRUE(Read_File_Bytes(dir_.file("ABCD_BOP.EIN")).empty());
}

TEST_F(Services, GeneralSettingsAndTimberValues) {
  EXPECT_EQ(Nchw_Flags, 31);
  EXPECT_EQ(Kombi_Para, 4);
  EXPECT_EQ(Kombi_Norm, 1);
  EXPECT_DOUBLE_EQ(Material_Gamma[1], 1.15);
  // kmod of DIN 1052:2008 for service class 1: 0.6, 0.7, 0.8, 0.9, 1.1.
  struct Case {
    unsigned kled;
    double kmod;
  } cases[] = {{0, 0.6}, {2, 0.8}, {4, 1.1}, {5, 0.0}, {unsigned(-1), 0.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Get_Kmod(c.kled), c.kmod) << c.kled;
  // Service class 3: 0.5, 0.55, 0.65, 0.7, 0.9, kdef 2.0.
  const HolzKmodRow* k3 = Holz_Standard_Kmod(2);
  ASSERT_NE(k3, nullptr);
  EXPECT_DOUBLE_EQ(k3->kmod[1], 0.55);
  EXPECT_DOUBLE_EQ(k3->kdef, 2.0);
  EXPECT_EQ(Holz_Standard_Kmod(3), nullptr);
  int *klasse = nullptr, *gs = nullptr, *ks = nullptr, *ws = nullptr;
  double *gm = nullptr, *ge = nullptr, *ga = nullptr, *kt = nullptr, *kdef = nullptr;
  double* w[6] = {};
  Get_Holz_Settings(&klasse, &gs, &ks, &ws, &gm, &ge, &ga, &kt, &kdef, &w[0], &w[1], &w[2], &w[3],
                    &w[4], &w[5]);
  EXPECT_EQ(klasse, &Holz_Nutzungsklasse);
  EXPECT_EQ(ws, &Holz_Grenzwerte_Standard);
  EXPECT_EQ(kt, Kmod_Table.data());
  EXPECT_EQ(kdef, &Holz_Kdef);
  EXPECT_EQ(w[5], &Holz_Grenzwerte[5]);
  EXPECT_DOUBLE_EQ(*w[0], 300);
  double p = 0, e = 0, a = 0;
  Get_Holz_Gamma_M(&p, &e, &a);
  EXPECT_DOUBLE_EQ(p, 1.3);
  EXPECT_DOUBLE_EQ(e, 1.3);
  EXPECT_DOUBLE_EQ(a, 1.0);
}

TEST_F(Services, SwitchesAndExtraButtons) {
  for (int i = 0; i < 5; ++i) Add_Nchw_Extra_Button("pic.bmp", "Knopf", nullptr);
  EXPECT_EQ(Nchw_Extra_Button_Count, 4);  // the fifth is ignored
  Set_Nchw_Print_Bookmarks(1, std::string(60, 'P').c_str());
  EXPECT_EQ(std::string(Nchw_Print_Prefix), std::string(47, 'P'));
  EXPECT_EQ(Refresh_Extr_Page(), 0);  // no rule page shown
  const NchwIconPicture* icon = Init_Nchw_Icon_Colours();
  EXPECT_EQ(icon->filled, 1);
  EXPECT_EQ(icon->palette[4], -1);
  Register_Checkgen();
  int rule = 0, gen = 0, mid = 0, now = 0;
  Get_Lkom_Limits(&rule, &gen, &mid, &now);
  EXPECT_EQ(std::vector<int>({rule, gen, mid, now}), (std::vector<int>{5000, 5000, 1000, 100}));
  // Lkom_Limit_Rule rises to Lkom_Limit_Now when smaller and positive.
  const LkomLimitPair pair = Set_Lkom_Limits(50, 3000, 2000, 100);
  EXPECT_EQ(pair.mid, 2000);
  EXPECT_EQ(pair.now, 100);
  EXPECT_EQ(Lkom_Limit_Rule, 100);
}

}  // namespace
