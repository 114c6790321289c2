// The factor table of one load collective: ψ and γ of the selected load cases by rule,
// check kind and leading action, the characteristic scale, the imperfections of nonlinear
// checks, the bridge rules, and the messages on accidental load cases and zero factors.
#include "checkgen/lkom_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/nchw_services.h"
#include "checkgen/user_extr.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"

namespace {

class LkomTable : public FactorTest {
 protected:
  // Action 1 permanent (load cases 1 and 2), action 2 living rooms (3), action 3 wind (4),
  // action 4 accidental (5 and 6), action 5 roofs (7).
  void SetUp() override {
    FactorTest::SetUp();
    Einw* g = Action(1, 1, 1);
    Make_Lastf(1, g, nullptr, "G1");
    Make_Lastf(2, g, nullptr, "G2");
    Make_Lastf(3, Action(2, 2, kCatWohn), nullptr, "Q");
    Make_Lastf(4, Action(3, 2, kCatWind), nullptr, "W");
    Einw* a = Action(4, 6, 1);
    Make_Lastf(5, a, nullptr, "A1");
    Make_Lastf(6, a, nullptr, "A2");
    Make_Lastf(7, Action(5, 2, kCatDach), nullptr, "D");
    Make_Imperf(1, 1, "Schief");
    Publish_Einw_Tables(0);
    typ_.id = 500;
    typ_.char_factor = 1.0;
  }
  static void Select(std::initializer_list<int> nrs) {
    for (int nr : nrs) Find_LastfRow(nr)->selected = 1;
  }
  static const LkomEntry* Entry(const std::vector<LkomEntry>& entries, int nr) {
    for (const LkomEntry& e : entries)
      if (e.lastf_nr == nr) return &e;
    return nullptr;
  }
};

// DIN 1055-100:2001, Tab. A.3: γG 1.35 unfavourable, 1.00 favourable, γQ 1.50; Tab. A.2:
// ψ0 0.7 for living rooms (category A), 0.6 for wind. Action row 1 (living rooms) leads.
TEST_F(LkomTable, DinUltimateLimitStateTakesGammaByMarkAndPsiByLeadingAction) {
  Select({1, 2, 3, 4});
  Find_LastfRow(2)->unfavourable = 0;
  int count = -1;
  const auto entries = Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  ASSERT_EQ(count, 4);
  const struct {
    int nr, unfavourable;
    double psi, gamma;
  } kWant[] = {{1, 1, 1.0, 1.35}, {2, 0, 1.0, 1.0}, {3, 1, 1.0, 1.5}, {4, 1, 0.6, 1.5}};
  for (const auto& w : kWant) {
    const LkomEntry* e = Entry(entries, w.nr);
    ASSERT_NE(e, nullptr) << w.nr;
    EXPECT_EQ(e->unfavourable, w.unfavourable) << w.nr;
    EXPECT_DOUBLE_EQ(e->psi, w.psi) << w.nr;
    EXPECT_DOUBLE_EQ(e->gamma, w.gamma) << w.nr;
    EXPECT_DOUBLE_EQ(e->factor, w.psi * w.gamma) << w.nr;
  }
  // Wind leading (action row 2): living rooms take ψ0 0.7.
  const auto wind = Make_Lkom_Table(&typ_, &count, 1, 2, 1, 1, 0);
  EXPECT_DOUBLE_EQ(Entry(wind, 3)->psi, 0.7);
  EXPECT_DOUBLE_EQ(Entry(wind, 4)->psi, 1.0);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// Under "charakteristisch" ψ is 1 and γ is scaled by the type's factor; the DIN 18800
// choice takes ψ of the main (0.9, DIN 18800-1 (1990) El. 710) or secondary combination.
TEST_F(LkomTable, CharacteristicAndDin18800) {
  Select({1, 3, 4});
  typ_.char_factor = 1.4;
  int count = 0;
  for (const LkomEntry& e : Make_Lkom_Table(&typ_, &count, 8, 0, 1, 1, 0)) {
    EXPECT_DOUBLE_EQ(e.psi, 1.0) << e.lastf_nr;
    EXPECT_DOUBLE_EQ(e.gamma, 1.4) << e.lastf_nr;  // gamma_altenorm_allways_sup is 1 throughout
  }
  EXPECT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(Entry(Make_Lkom_Table(&typ_, &count, 4, 0, 1, 1, 0), 3)->psi, 0.9);
  EXPECT_DOUBLE_EQ(Entry(Make_Lkom_Table(&typ_, &count, 4, 1, 1, 1, 0), 3)->psi, 1.0);
}

TEST_F(LkomTable, ChoicesWithoutTablesGiveNone) {
  Select({3});
  const struct {
    int rule, kind, komb, variant;
  } kCases[] = {{1, 3, 1, 0}, {2, 0, 1, 0}, {1, 2, 3, 0}, {1, 1, 1, 3}, {64, 1, 1, 0}};
  for (const auto& c : kCases) {
    int count = -1;
    EXPECT_TRUE(Make_Lkom_Table(&typ_, &count, c.rule, 1, c.kind, c.komb, c.variant).empty())
        << c.rule << " " << c.kind << " " << c.komb << " " << c.variant;
    EXPECT_EQ(count, 0);
  }
  // The type must allow collective tables in the calculation mode.
  int count = -1;
  typ_.lkom_modes = 0;
  EXPECT_TRUE(Make_Lkom_Table_If_Allowed(&typ_, &count, 1, 1, 1, 1, 0).empty());
  typ_.lkom_modes = 1u << Nchw_Calc_Mode;
  EXPECT_EQ(Make_Lkom_Table_If_Allowed(&typ_, &count, 1, 1, 1, 1, 0).size(), 1u);
}

// Two load cases of one accidental action: message A with its warning block; quiet, none.
TEST_F(LkomTable, AccidentalLoadCasesAreTold) {
  Select({1, 5, 6});
  int count = 0;
  Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string> want = {
      "Einwirkungen vom Typ \"Sonderlast\" bewirken",
      Utf8_To_Cp850("eine \"außergewöhnliche Bemessungssituation\"!"),
      " ",
      "------- WARNUNG: -------",
      "Es sind mehr als eine",
      "Sonderlasteinwirkung",
      Utf8_To_Cp850("ausgewählt !?!"),
      "-----------------------------"};
  EXPECT_EQ(Winlib_Boxes()[0].lines, want);
  EXPECT_EQ(count, 3);
  EXPECT_DOUBLE_EQ(Entry(Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0), 5)->psi, 1.0);
  Factor_Table_Quiet = 1;
  Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  EXPECT_EQ(Winlib_Boxes().size(), 2u);
}

// ψ0 of roofs is 0 (DIN 1055-100 Tab. A.2, category H): the zero message, entries kept.
TEST_F(LkomTable, ZeroFactorIsToldAndKept) {
  Select({3, 7});
  int count = 0;
  const auto entries = Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  ASSERT_EQ(count, 2);
  EXPECT_DOUBLE_EQ(Entry(entries, 7)->factor, 0.0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[1], "ergeben sich einige Faktoren zu 0!");
}

// An action whose category came as 0 from a block (row category -1) has no ψ: its load
// cases are left out rather than read before the table.
TEST_F(LkomTable, CategoriesOutsideTheTableAreSkipped) {
  Make_Lastf(8, Action(6, 2, 0), nullptr, "ohne Kategorie");
  Make_Lastf(9, Action(7, 2, 12), nullptr, "Kategorie 12");
  Publish_Einw_Tables(0);
  Select({3, 8, 9});
  int count = 0;
  const auto entries = Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(entries[0].lastf_nr, 3);
}

// Nonlinear checks list the imperfections: minus their number with factor 1; DIN 1055-100
// then takes the nonlinear γ rows.
TEST_F(LkomTable, NonlinearModeAddsTheImperfections) {
  Einw_View_Mode = 2;
  Select({3});
  Imperf_Rows[0].selected = 1;
  int count = 0;
  const auto entries = Make_Lkom_Table(&typ_, &count, 1, 1, 1, 1, 0);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(entries[1].lastf_nr, -1);
  EXPECT_DOUBLE_EQ(entries[1].factor, 1.0);
}

// The bridge rules read the factors of the load case's folder; one outside a bridge folder
// has zeros and counts as unfavourable.
TEST_F(LkomTable, BridgeEntryOutsideABridgeFolderIsUnfavourable) {
  Select({1, 3});
  int count = 0;
  EXPECT_TRUE(Make_Lkom_Table(&typ_, &count, 16, 0, 1, 1, 0).empty());  // no current check
  Nchw check{};
  check.typ = &typ_;
  Lkom_Table_Nchw = &check;
  const auto entries = Make_Lkom_Table(&typ_, &count, 32, 0, 1, 1, 0);
  ASSERT_EQ(count, 2);
  for (const LkomEntry& e : entries) {
    EXPECT_EQ(e.unfavourable, 1) << e.lastf_nr;
    EXPECT_EQ(e.factor, 0.0) << e.lastf_nr;
  }
}

}  // namespace
