// Design situations: the load-case rows of bridge checks with the situation their
// selection causes, the search for accidental and earthquake actions in a rule with kmod of
// their load-duration class, and the warning on entries a check does not allow.
#include "checkgen/design_situation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/einw_factors.h"
#include "checkgen/factor_rows.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"

namespace {

// Bridge kinds of folders: table type 101 + kind.
constexpr int kEigengewichtG1 = 0;  // 101
constexpr int kErdbebenlast = 18;   // 119 "alternative Erdbebenlast"
constexpr int kSonderlast = 19;     // 120 "alternative Sonderlast"

std::vector<std::string> Lines(const WinlibBox& box) { return box.lines; }

class DesignSituation : public FactorTest {
 protected:
  // One action with a load case in a bridge folder of each given kind, all selected.
  void Bridge_Load_Cases(std::initializer_list<int> bridge_kinds) {
    Free_All_Einw();
    Einw* e = Action(1, 1, 1);
    int nr = 0;
    for (int kind : bridge_kinds) {
      Ordner* o = Make_Ordner(e, nullptr, 2, "Ordner", kind);
      Make_Lastf(++nr, e, o, "LF");
    }
    Publish_Einw_Tables(0);
    for (int i = 0; i < Lastf_Rows_Used; ++i) Lastf_Rows[i].selected = 1;
  }
};

TEST_F(DesignSituation, SituationOfAFolderType) {
  EXPECT_EQ(Get_Bruecken_Situation_Of_Type(119), 2);
  EXPECT_EQ(Get_Bruecken_Situation_Of_Type(120), 1);
  EXPECT_EQ(Get_Bruecken_Situation_Of_Type(101), 0);
}

// Accidental and earthquake load cases together, kept (flag 1): the "Warnung" box and the
// accidental situation, stored only in the bridge applications 114 and 115.
TEST_F(DesignSituation, AccidentalWithEarthquakeIsTreatedAsAccidental) {
  Winlib_Set_Application_Number(114);
  Bridge_Load_Cases({kSonderlast, kErdbebenlast});
  int count = -1;
  const std::vector<ExtrRow> rows = Get_Lastf_Factor_Rows(Check(500, 32), &count, 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].title, "Warnung");
  EXPECT_EQ(Lines(Winlib_Boxes()[0]),
            (std::vector<std::string>{"Die aktuelle Auswahl enthält sowohl Sonderlasten als"_cp,
                                      "auch Lasten vom Typ \"Erdbeben\". Diese Kombination",
                                      "ist von der Norm nicht abgedeckt. Sie wird hier als",
                                      "außergewöhnliche Bemessungssituation behandelt!"_cp}));
  EXPECT_EQ(Bruecken_Situation, 1);
  // A type without a factor family: 1, 1, 1, 0 for every load case.
  ASSERT_EQ(count, 2);
  EXPECT_EQ(rows[1].nr, 2);
  EXPECT_DOUBLE_EQ(rows[1].psi_dom + rows[1].psi_sub + rows[1].gamma_sup, 3.0);
  EXPECT_DOUBLE_EQ(rows[1].gamma_inf, 0.0);

  Winlib_Set_Application_Number(81);
  Bridge_Load_Cases({kErdbebenlast});
  Get_Lastf_Factor_Rows(&check_, &count, 1);
  EXPECT_EQ(Winlib_Boxes().back().lines,
            (std::vector<std::string>{"Die aktuelle Auswahl bewirkt eine ",
                                      "Bemessungssituation vom Typ \"Erdbeben\"."}));
  EXPECT_EQ(Bruecken_Situation, 1);  // not a bridge application: unchanged
}

// Without flag bit 0 the accidental and earthquake load cases are deselected and left out;
// with nothing else selected there are no rows and count stays unwritten, no box.
TEST_F(DesignSituation, WithoutFlagAccidentalAndEarthquakeLoadCasesAreDeselected) {
  Winlib_Set_Application_Number(114);
  Bridge_Load_Cases({kSonderlast, kErdbebenlast});
  int count = -1;
  EXPECT_TRUE(Get_Lastf_Factor_Rows(Check(500, 32), &count, 0).empty());
  EXPECT_EQ(count, -1);
  EXPECT_EQ(Lastf_Rows[0].selected + Lastf_Rows[1].selected, 0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  // With an ordinary load case beside them the situation is persistent (0).
  Bridge_Load_Cases({kSonderlast, kErdbebenlast, kEigengewichtG1});
  const std::vector<ExtrRow> rows = Get_Lastf_Factor_Rows(&check_, &count, 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rows[0].nr, 3);
  EXPECT_EQ(Bruecken_Situation, 0);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// A load case outside a bridge-specific folder: no row with flag 0, a row of zeros with a
// non-zero flag.
TEST_F(DesignSituation, LoadCaseOutsideBridgeFoldersGivesZerosOnlyWhenAllAreKept) {
  Einw* e = Action(1, 2, 1);
  Make_Lastf(7, e, Make_Ordner(e, nullptr, 0, "allgemein additiv"), "LF");
  Publish_Einw_Tables(0);
  Lastf_Rows[0].selected = 1;
  int count = -1;
  EXPECT_TRUE(Get_Lastf_Factor_Rows(Check(500, 32), &count, 0).empty());
  EXPECT_EQ(count, 0);
  const std::vector<ExtrRow> rows = Get_Lastf_Factor_Rows(&check_, &count, 2);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rows[0].nr, 7);
  EXPECT_DOUBLE_EQ(rows[0].psi_dom + rows[0].psi_sub + rows[0].gamma_sup + rows[0].gamma_inf, 0);
}

// The bridge rules give load-case rows: every load case selected, accidental ones dropped.
TEST_F(DesignSituation, BridgeRuleChecksTakeLoadCaseRows) {
  Bridge_Load_Cases({kEigengewichtG1, kSonderlast});
  for (int i = 0; i < Lastf_Rows_Used; ++i) Lastf_Rows[i].selected = 0;
  int count = -1, rule = 0, by_load_case = 0, kind = 0, komb = 0;
  const std::vector<ExtrRow> rows =
      Get_Nchw_Factors(Check(500, 16), &count, &rule, &by_load_case, &kind, &komb);
  EXPECT_EQ(by_load_case, 1);
  EXPECT_EQ(rule, 16);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rows[0].nr, 1);
}

TEST_F(DesignSituation, SearchForAccidentalAndEarthquakeActionsSetsKmod) {
  Action(1, 1, 1);
  Action(2, 6, 1, 0, 3);                // accidental, "kurz"
  Einw* quake = Action(3, 7, 1, 0, 4);  // earthquake, "sehr kurz"
  Make_Lastf(30, quake, nullptr, "Beben");
  Publish_Einw_Tables(0);

  Extr by_actions{};
  by_actions.rows = {{1, 1, 1, 1, 1}, {2, 1, 1, 1, 1}};
  EXPECT_EQ(Find_Lkom_Sonderlast(&by_actions), 1);
  EXPECT_DOUBLE_EQ(Kmod_Sonderlast,
                   0.9);  // EN 1995-1-1 Table 3.1, solid timber, class 1, short-term
  EXPECT_EQ(Sonder_EinwRow, Find_EinwRow(2));
  EXPECT_EQ(Find_Lkom_Erdbeben(&by_actions), 0);

  Extr empty{};
  EXPECT_EQ(Find_Lkom_Sonderlast(&empty), 0);
  EXPECT_EQ(Find_Lkom_Sonderlast(nullptr), 0);
  EXPECT_DOUBLE_EQ(Kmod_Sonderlast, 0.9);

  Extr by_load_cases{};
  by_load_cases.basis = 1;
  by_load_cases.rows = {{30, 1, 1, 1, 1}};
  EXPECT_EQ(Find_Lkom_Erdbeben(&by_load_cases), 1);
  EXPECT_DOUBLE_EQ(Kmod_Erdbeben, 1.1);  // "sehr kurz"
  EXPECT_EQ(Sonder_EinwRow, Find_EinwRow(3));
}

TEST_F(DesignSituation, NotAllowedItemsNameTheCheck) {
  Warn_Not_Allowed_Items("  Biegung  ");
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Rot dargestellte Listenelemente",
                                      "sind im aktuellen Nachweis", "Biegung", "nicht erlaubt!"}));
}

}  // namespace
