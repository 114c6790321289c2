// The factor table of a user-defined extremisation rule: the tables by rule, kind,
// combination, variant and the design situation of the selection, the messages on that
// situation, and the bridge rows.
#include "checkgen/user_extr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/factor_rows.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"

namespace {

class UserExtr : public FactorTest {
 protected:
  // Permanent action 1, variable action 2 (category A), liquid pressure 3; accidental
  // actions 11, 12 and earthquake actions 21, 22, none selected.
  void SetUp() override {
    FactorTest::SetUp();
    Action(1, 1, 1);
    Action(2, 2, kCatWohn);
    Action(3, 3, 1);
    Action(11, 6, 1);
    Action(12, 6, 1);
    Action(21, 7, 1);
    Action(22, 7, 1);
    Publish_Einw_Tables(0);
    Select_Actions({1, 2, 3});
  }
  std::vector<ExtrRow> Fill(int rule, int kind, int komb, int variant, int basis = 0) {
    return Fill_Extr_Table(&check_, &count_, rule, basis, kind, komb, variant);
  }
  static const ExtrRow& Row(const std::vector<ExtrRow>& rows, int nr) {
    for (const ExtrRow& r : rows)
      if (r.nr == nr) return r;
    static const ExtrRow none{-1, -1, -1, -1, -1};
    return none;
  }
  int count_ = -1;
};

// The short accidental message and the one with the warning on several accidental rows.
const std::vector<std::string> kS1 = {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
                                      "eine \"außergewöhnliche Bemessungssituation\"!"_cp};
const std::vector<std::string> kWarnMehrere = {" ",
                                               "------- WARNUNG: -------",
                                               "Es sind mehrere",
                                               "Sonderlastfälle"_cp,
                                               "ausgewählt !?!"_cp,
                                               "-----------------------------"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// DIN 1055-100 ultimate limit state, persistent: variant 1 is the pair 1.10 / 0.90 for
// permanent actions (EN 1990 Table A1.2(A)), the others lead with ψ 1 and accompany with
// ψ0 (category A: 0.7).
TEST_F(UserExtr, PersistentDinTablesFollowTheVariant) {
  Check(50, 1, 1, 2);
  const std::vector<ExtrRow> rows = Fill(1, 1, 1, 1);
  ASSERT_EQ(count_, 3);
  EXPECT_DOUBLE_EQ(Row(rows, 1).gamma_sup, 1.1);
  EXPECT_DOUBLE_EQ(Row(rows, 1).gamma_inf, 0.9);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_dom, 1.0);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_sub, 0.7);
  EXPECT_DOUBLE_EQ(Row(rows, 2).gamma_sup, 1.5);
  EXPECT_TRUE(Winlib_Boxes().empty());
  EXPECT_DOUBLE_EQ(Row(Fill(1, 1, 1, 2), 1).gamma_sup, 1.05);
  EXPECT_TRUE(Fill(1, 1, 1, 3).empty());
  EXPECT_EQ(count_, 0);
}

// One accidental action: the accidental pair of the variant (spe1 keeps γinf 1 for liquid
// pressure, spe2 does not), ψ1 leading and ψ2 accompanying, and the short S1 message; two
// accidental actions add the warning.
TEST_F(UserExtr, AccidentalActionsChooseTheAccidentalTables) {
  Check(50, 1, 1, 2);
  Select_Actions({11});
  std::vector<ExtrRow> rows = Fill(1, 1, 1, 1);
  ASSERT_EQ(count_, 4);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_dom, 0.5);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_sub, 0.3);
  EXPECT_DOUBLE_EQ(Row(rows, 1).gamma_sup, 1.0);
  EXPECT_DOUBLE_EQ(Row(rows, 3).gamma_inf, 1.0);
  EXPECT_DOUBLE_EQ(Row(rows, 11).gamma_sup, 1.0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, kS1);
  EXPECT_DOUBLE_EQ(Row(Fill(1, 1, 1, 2), 3).gamma_inf, 0.0);

  Select_Actions({12});
  Fill(1, 1, 1, 1);
  EXPECT_EQ(Winlib_Boxes().back().lines, Concat(kS1, kWarnMehrere));
}

// One earthquake action: ψ2 for leading and accompanying actions and message E1.
TEST_F(UserExtr, EarthquakeActionTakesPsi2) {
  Check(50, 1, 1, 2);
  Select_Actions({21});
  const std::vector<ExtrRow> rows = Fill(1, 1, 1, 1);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_dom, 0.3);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_sub, 0.3);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                      "eine \"Erdbeben-Bemessungssituation\"!"}));
}

// The forced accidental situation holds for tables over actions only.
TEST_F(UserExtr, ForcedAccidentalSituationOnlyOverActions) {
  Check(50, 1, 1, 2);
  Extr_Force_Accidental = 1;
  EXPECT_DOUBLE_EQ(Row(Fill(1, 1, 1, 1), 2).psi_dom, 0.5);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines, kS1);

  Make_Lastf(5, Einw_Head->next, nullptr, "LF");  // of action 2
  Publish_Einw_Tables(0);
  Lastf_Rows[0].selected = 1;
  const std::vector<ExtrRow> rows = Fill(1, 1, 1, 1, 1);
  ASSERT_EQ(count_, 1);
  EXPECT_EQ(rows[0].nr, 5);
  EXPECT_DOUBLE_EQ(rows[0].psi_dom, 1.0);  // persistent: ψ 1 leading
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
}

// A type whose standard combination is the rare one takes the "mued" tables whatever the
// variant, without a message.
TEST_F(UserExtr, RareDefaultTypesTakeTheMuedTables) {
  Check(50, 1, 1, 1);
  Action(4, 2, kCatWind);
  Publish_Einw_Tables(0);
  Select_Actions({1, 2, 4});
  const std::vector<ExtrRow> rows = Fill(1, 1, 1, 7);
  ASSERT_EQ(count_, 3);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_sub, 1.0);
  EXPECT_DOUBLE_EQ(Row(rows, 4).psi_sub, 0.0);  // kept: every row stays
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// Eurocode frequent serviceability with an earthquake action: the serviceability γ, ψ1
// and ψ2, and message G; quiet, the same rows and no box.
TEST_F(UserExtr, ServiceabilityWithEarthquakeWarnsUnlessQuiet) {
  Check(50, 2, 2, 2);
  Select_Actions({21});
  const std::vector<ExtrRow> rows = Fill(2, 2, 2, 0);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_dom, 0.5);
  EXPECT_DOUBLE_EQ(Row(rows, 2).psi_sub, 0.3);
  EXPECT_DOUBLE_EQ(Row(rows, 2).gamma_sup, 1.0);
  EXPECT_DOUBLE_EQ(Row(rows, 21).gamma_sup, 0.0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].title, "Warnung");
  EXPECT_EQ(
      Winlib_Boxes()[0].lines,
      (std::vector<std::string>{"Sonder- und Erdbebenlasten werden",
                                "beim Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"}));
  Factor_Table_Quiet = 1;
  const std::vector<ExtrRow> quiet = Fill(2, 2, 2, 0);
  EXPECT_EQ(Compare_Factor_Rows(rows.data(), int(rows.size()), quiet.data(), int(quiet.size())), 0);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
}

// The other messages: which selection, rule and type shows which lines.
TEST_F(UserExtr, MessagesOfTheOtherSituations) {
  const struct {
    int id, rule, kind, komb;
    std::vector<int> special;
    const char* title;
    std::vector<std::string> lines;
  } cases[] = {
      {50, 1, 2, 1, {11}, "Warnung",
       {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis", "i.d.R. nicht angesetzt!"}},
      {50, 2, 1, 1, {11, 12}, "",
       Concat(kS1, {" ", "------- WARNUNG: -------", "Es sind mehr als eine",
                    "Sonderlasteinwirkung", "ausgewählt !?!"_cp, "-----------------------------"})},
      {50, 4, 1, 1, {11}, "",
       {"Einwirkungen vom Typ \"Sonderlast\" bewirken",
        "eine \"außergewöhnliche Kombination\"!"_cp}},
      {43, 2, 1, 1, {21}, "Warnung",
       {"Sonder- und Erdbebenlasten werden", "beim Ermüdungsnachweis"_cp,
        "i.d.R. nicht angesetzt!"}},
      {50, 1, 1, 1, {21, 22}, "",
       {"Einwirkungen vom Typ \"Erdbeben\" bewirken", "eine \"Erdbeben-Bemessungssituation\"!",
        " ", "------- WARNUNG: -------", "Es sind mehrere", "Erdbebenlastfälle"_cp,
        "ausgewählt !?!"_cp, "-----------------------------"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id * 100 + c.rule * 10 + c.kind);
    for (int i = 0; i < Einw_Rows_Used; ++i) Einw_Rows[i].selected = Einw_Rows[i].kind < 6;
    for (int nr : c.special) Find_EinwRow(nr)->selected = 1;
    Check(c.id, c.rule, c.kind, 2);
    const size_t before = Winlib_Boxes().size();
    EXPECT_FALSE(Fill(c.rule, c.kind, c.komb, 0).empty());
    ASSERT_EQ(Winlib_Boxes().size(), before + 1);
    EXPECT_EQ(Winlib_Boxes().back().title, c.title);
    EXPECT_EQ(Winlib_Boxes().back().lines, c.lines);
  }
}

// The bridge branch follows the type's rule_default, not the rule passed.
TEST_F(UserExtr, BridgeRowsFollowTheTypeNotTheRulePassed) {
  Einw* e = Einw_Head;
  Make_Lastf(8, e, Make_Ordner(e, nullptr, 2, "Eigengewicht", 0), "LF");
  Publish_Einw_Tables(0);
  Lastf_Rows[0].selected = 1;
  Check(500, 32);
  const std::vector<ExtrRow> rows = Fill(1, 1, 1, 0);
  ASSERT_EQ(count_, 1);
  EXPECT_EQ(rows[0].nr, 8);
  EXPECT_DOUBLE_EQ(rows[0].gamma_inf, 0.0);

  Check(50, 1);
  EXPECT_TRUE(Fill(16, 1, 1, 0).empty());
  EXPECT_EQ(count_, 0);
}

}  // namespace
