// The combination-type editor driven by a script as a user would: the menu words open their
// pop-ups, the factor column is edited, the standard table comes back only when user bridge
// factors were stored, and cancel keeps the table as loaded. The list itself is checked in
// an area of the editor's size: which fields may be edited, and the return to the start when
// inactive load cases are hidden. With TARNO_SHOTS set the editor's screens are kept.
#include "checkgen/komb_typ_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checkgen/bruecken_user.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The editor on the 1050 x 750 screen: sheet at (301, 156), its view area at (313, 219).
// User-defined tables list their load cases from y 89, 18 apart; the factor field of a row
// stands at x 352.
constexpr int kAreaX = 313, kAreaY = 219;
const std::string kTyp = "button 14", kAnsicht = "button 11", kBearbeiten = "button 12",
                  kAuswahl = "button 13", kOk = "button 1", kCancel = "button 2";

std::string factor_click(int row) {
  return "click " + std::to_string(kAreaX + 352 + 8) + " " +
         std::to_string(kAreaY + 89 + 18 * row - 3);
}

class KombTypEditor : public FactorWindowTest {
 protected:
  // Load cases 1 and 2 in a folder of table type 101 ("Eigengewicht G1"), 3 outside folders.
  static void Structure() {
    Einw* e = Action(1, 1, 1);
    Ordner* g1 = Make_Ordner(e, nullptr, 2, "G1", 0);
    Make_Lastf(1, e, g1, "Eg 1");
    Make_Lastf(2, e, g1, "Eg 2");
    Make_Lastf(3, Action(2, 2, kCatWohn), nullptr, "Nutz");
  }
  static std::unique_ptr<KombTyp> User_Table(std::vector<KombTypRow> rows) {
    auto t = std::make_unique<KombTyp>();
    t->rows = std::move(rows);
    t->n_rows = static_cast<int>(t->rows.size());
    return t;
  }
  static bool Drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
};

TEST_F(KombTypEditor, WithoutLoadCasesItSaysSoAndReturnsThePreparedTable) {
  const auto copy = Edit_KombTyp("Kombinationstyp", User_Table({{5, 0.5, 1.0, 0.5}}));
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            std::vector<std::string>{Utf8_To_Cp850("Es sind zur Zeit keine Lastfälle definiert!")});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->std_typ, 0);
  ASSERT_EQ(copy->rows.size(), 1u);
  EXPECT_EQ(copy->rows[0].nr, 5);
  EXPECT_EQ(Edit_KombTyp("Kombinationstyp", nullptr), nullptr);
}

// "Bearbeiten" → "Faktoren editieren": a factor of 0.8 typed into the first row becomes
// ψ 0.8 and γF 1.00.
TEST_F(KombTypEditor, FactorTypedAfterTheEditMenuSplitsIntoPsiAndGamma) {
  Structure();
  Script({kBearbeiten, "button 2", factor_click(0), "type 0,8", "key enter"});
  Shot("kombtyp_factors.png");
  Script({kOk});
  const auto table = Edit_KombTyp("Kombinationstyp", User_Table({{1, 0.7, 1.5, 0}}));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(KombTyp_Edit_Factors, 1);
  ASSERT_EQ(table->rows.size(), 1u);
  EXPECT_EQ(table->rows[0].nr, 1);
  EXPECT_DOUBLE_EQ(table->rows[0].psi, 0.8);
  EXPECT_DOUBLE_EQ(table->rows[0].gamma_f, 1.0);
  EXPECT_DOUBLE_EQ(table->rows[0].factor, 0.8);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// "Typ" → "standard": nothing without stored user factors; with them the question, then the
// standard table with the main-lane note, whose "Bearbeiten" entries are grey.
TEST_F(KombTypEditor, StandardOnlyWhenUserBridgeFactorsAreStored) {
  for (const bool stored : {false, true}) {
    Winlib_Reset();
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Structure();
    if (stored) {
      double psi[kBrueckenUserTypes] = {1.0}, gamma[kBrueckenUserTypes] = {1.35};
      Set_Bruecken_User_Factors(kBrueckenUserTypes, psi, gamma);
    }
    Script({kTyp, "button 1"});
    if (stored) Script({"answer yes"});
    Shot(stored ? "kombtyp_standard.png" : "kombtyp_user.png");
    Script({kBearbeiten, "button 2", kOk});
    const auto table = Edit_KombTyp("Kombinationstyp", User_Table({{3, 0.7, 1.5, 0}}));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(KombTyp_Edit_Factors, stored ? 0 : 1) << stored;
    if (!stored) {
      EXPECT_TRUE(Winlib_Boxes().empty());
      EXPECT_EQ(table->std_typ, 0);
      ASSERT_EQ(table->rows.size(), 1u);
      EXPECT_EQ(table->rows[0].nr, 3);
      continue;
    }
    ASSERT_EQ(Winlib_Boxes().size(), 1u);
    EXPECT_TRUE(Winlib_Boxes()[0].question);
    EXPECT_EQ(Winlib_Boxes()[0].preselected, 1);
    EXPECT_EQ(Winlib_Boxes()[0].lines,
              std::vector<std::string>{Utf8_To_Cp850("Auf \"standard\" zurücksetzen?")});
    EXPECT_TRUE(Drawn(Utf8_To_Cp850(
        "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.")));
    EXPECT_TRUE(Drawn("Typ: standard"));
    EXPECT_EQ(table->std_typ, 1);
    EXPECT_EQ(KombTyp_Mode, 1);
    ASSERT_EQ(table->rows.size(), 2u);  // the load cases in the G1 folder
    EXPECT_DOUBLE_EQ(table->rows[1].gamma_f, 1.35);
  }
}

// Cancel gives the table back as it was loaded, whatever the menus changed.
TEST_F(KombTypEditor, CancelReturnsTheTableAsLoaded) {
  Structure();
  Script({kAuswahl, "button 1", kAnsicht, "button 2", kBearbeiten, "button 2", factor_click(1),
          "type 3", "key enter", kCancel});
  const auto table = Edit_KombTyp("Kombinationstyp", User_Table({{2, 0.7, 1.5, 0}}));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows.size(), 1u);
  EXPECT_EQ(table->rows[0].nr, 2);
  EXPECT_DOUBLE_EQ(table->rows[0].psi, 0.7);
  EXPECT_DOUBLE_EQ(table->rows[0].gamma_f, 1.5);
  EXPECT_EQ(table->std_typ, 0);
}

class KombTypList : public KombTypEditor {
 protected:
  void SetUp() override {
    KombTypEditor::SetUp();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 10, 1);
    Activate_Prop_Sheet();
    area = Define_Scrollable_View_Area(kAreaX, kAreaY, kAreaX + 423, kAreaY + 330, 0, 1);
  }
  void TearDown() override {
    Undefine_View_Area(area);
    Undefine_Prop_Sheet();
    KombTypEditor::TearDown();
  }
  // Per drawn row: whether its three fields may be edited ("ppf" for ψ, γF, factor, "-" for
  // a field shown inactive).
  std::vector<std::string> Editable() const {
    std::vector<std::string> rows;
    std::string row;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next) {
      if (i->kind != VA_FLOAT_FIELD) continue;
      const bool on = i->active == nullptr || *i->active != 0;
      row += on ? "e" : "-";
      if (row.size() == 3) {
        rows.push_back(row);
        row.clear();
      }
    }
    return rows;
  }
  int area = -1;
};

TEST_F(KombTypList, OnlyTheChosenColumnsOfActiveRowsAreEditable) {
  Structure();
  Prepare_KombTyp(User_Table({{1, 0.7, 1.5, 0}}).get());
  Draw_KombTyp(area);
  EXPECT_EQ(Editable(), (std::vector<std::string>{"ee-", "---", "---"}));
  KombTyp_Menu_Handler(4);
  Draw_KombTyp(area);
  EXPECT_EQ(Editable(), (std::vector<std::string>{"--e", "---", "---"}));
  // An inactive row shows zeros whatever its working values.
  KombTyp_Work[2].psi = 0.5;
  Draw_KombTyp(area);
  int fields = 0;
  for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
    if (i->kind == VA_FLOAT_FIELD && ++fields > 6) {
      EXPECT_EQ(*i->number, 0.0);
    }
}

TEST_F(KombTypList, HidingInactiveRowsScrollsBackToTheStart) {
  Einw* e = Action(1, 2, kCatWohn);
  for (int nr = 1; nr <= 40; ++nr) Make_Lastf(nr, e, nullptr, "LF");
  Prepare_KombTyp(User_Table({{40, 1.0, 1.5, 0}}).get());
  Draw_KombTyp(area);
  Set_View_Area_Scroll_Fraction(area, 0, 1);
  Update_View_Area(area);
  Draw_KombTyp(area);  // nothing switched: the list stays where it was scrolled
  EXPECT_GT(View_Area_Record(area)->scroll_y, 0);
  KombTyp_Menu_Handler(2);
  Draw_KombTyp(area);
  EXPECT_EQ(View_Area_Record(area)->scroll_y, 0);
  EXPECT_EQ(Editable(), std::vector<std::string>{"ee-"});
  KombTyp_Menu_Handler(6);  // all inactive, all listed again
  EXPECT_EQ(KombTyp_Hide_Inactive, 0);
  Draw_KombTyp(area);
  EXPECT_EQ(Editable().size(), 40u);
}

}  // namespace
