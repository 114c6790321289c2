// The pages of the check editor on a small harness sheet: the collective page with its
// table modes, storing the table, stepping to neighbours, and the generation-rule page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

class NchwPages : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Define_Prop_Sheet(0, 0, 800, 600, 1, 0, "Verwaltung der Nachweise", 200, 1);
    Add_Lkom_Page_Controls(270, 200);
    add_dialog_controls();
    Activate_Prop_Sheet();
    check_ = Create_Nchw();
    check_->nr = 4;
    std::strcpy(check_->name, "Grundbruch  ");
  }
  void TearDown() override {
    Undefine_Prop_Sheet();
    Reset_All_State();
  }

  // The controls the editor's dialog makes for the check and rule pages.
  static void add_dialog_controls() {
    NchwPageVars& v = Nchw_Page_Vars();
    NchwPageControls& c = Nchw_Page_Controls();
    c.nchw_nr = Add_Float_to_PS(270, 120, 3, 0, 11, &v.nchw_nr, "%3.0f");
    c.nchw_name = Add_Text_to_PS(310, 120, 50, 0, 12, v.nchw_name, sizeof v.nchw_name);
    c.nchw_active = Add_Logical_Button_to_PS(520, 120, 0, 13, &v.nchw_active, nullptr, nullptr);
    c.nchw_options = Add_Single_Button_to_PS(420, 95, 0, 14, "Optionen", nullptr, 0);
    for (int row = 0; row < 3; ++row) {
      c.scope_list[row] = Add_Stringlist_to_PS(270, 330 + 30 * row, 0, 15 + row, 30, 3, 0,
                                               &v.scope[row]);
      c.scope_select[row] = Add_Single_Button_to_PS(540, 330 + 30 * row, 0, 18 + row, "...",
                                                    nullptr, 0);
    }
    c.description = Define_Scrollable_View_Area(265, 150, 597, 420, 0, 1);
    c.extr_nr = Add_Float_to_PS(270, 120, 3, 0, 21, &v.extr_nr, "%3.0f");
    c.extr_name = Add_Text_to_PS(310, 120, 30, 0, 22, v.extr_name, sizeof v.extr_name);
    c.extr_origin[0] = Add_Alternativ_Button_to_PS(270, 225, 0, 23, &v.extr_origin, 1);
    c.extr_origin[1] = Add_Alternativ_Button_to_PS(370, 225, 0, 23, &v.extr_origin, 2);
    c.extr_contents = Add_Single_Button_to_PS(470, 225, 0, 24, "Tabelle", nullptr, 0);
    c.extr_table = Add_Tabel_to_PS(270, 260, 9, 0, 25);
    for (int k = 0; k < 5; ++k)
      c.extr_columns[k] =
          Add_Doub_Column_to_Tabel(c.extr_table, 270 + 60 * k, 5, 0, "%5.2f", 0.0);
    c.gen[2] = Add_Single_Button_to_PS(270, 290, 0, 45, "Lastkollektive\nauflisten", nullptr, 0);
  }

  Lkom* collective(int nr, std::vector<LkomEntry> entries) {
    Lkom* l = Create_Lkom(check_);
    l->nchw = check_;
    l->nr = nr;
    std::snprintf(l->name, sizeof l->name, "LK %d", nr);
    l->entries = std::move(entries);
    l->n_rows = static_cast<int>(l->entries.size());
    ++check_->n_lkom;
    return l;
  }
  // What the user typed into the table.
  static void table(std::vector<std::vector<double>> rows) {
    const NchwPageControls& c = Nchw_Page_Controls();
    for (int k = 0; k < 4; ++k) {
      std::vector<double> column;
      for (const auto& r : rows) column.push_back(r[k]);
      Fill_Doub_Column_of_Tabel(c.lkom_columns[k], static_cast<int>(column.size()),
                                column.data());
    }
  }
  static bool drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
  static int state(int handle) { return ActivState_of_Button_PS(handle); }
  // Texts drawn since `from`.
  static std::vector<std::string> texts_since(std::size_t from) {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < Winlib_Drawn_Texts().size(); ++i)
      texts.push_back(Winlib_Drawn_Texts()[i].text);
    return texts;
  }
  static bool has(const std::vector<std::string>& texts, const char* utf8) {
    return std::find(texts.begin(), texts.end(), Utf8_To_Cp850(utf8)) != texts.end();
  }

  Nchw* check_ = nullptr;
};

TEST_F(NchwPages, StoredTableFollowsTheEditMode) {
  struct Case {
    int mode;
    std::vector<double> typed;  // load case, psi, gamma, factor
    LkomEntry stored;
  } cases[] = {
      {1, {3.7, 0.7, 1.5, 9.0}, {3, 1, 0.7, 1.5, 1.05}},
      {2, {5, 0.3, 0.0, 0.7}, {5, 1, 0.7, 1.0, 0.7}},  // gamma 0 becomes 1, psi the factor
      {2, {5, 0.3, 1.5, 0.75}, {5, 1, 0.5, 1.5, 0.75}},
      {3, {6, 0.0, 1.2, 1.35}, {6, 1, 1.0, 1.35, 1.35}},  // psi 0 becomes 1, gamma the factor
      {3, {6, 0.5, 1.2, 0.75}, {6, 1, 0.5, 1.5, 0.75}},
      {0, {7, 0.6, 1.3, 2.0}, {7, 1, 0.6, 1.3, 2.0}},
  };
  for (const Case& c : cases) {
    Lkom* l = collective(1, {});
    Nchw_Page_Vars().lkom_mode = c.mode;
    Show_Lkom_Page(l);
    table({c.typed});
    Store_Lkom_Table();
    ASSERT_EQ(l->entries.size(), 1u) << "mode " << c.mode;
    const LkomEntry& e = l->entries[0];
    EXPECT_EQ(e.lastf_nr, c.stored.lastf_nr) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(e.psi, c.stored.psi) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(e.gamma, c.stored.gamma) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(e.factor, c.stored.factor) << "mode " << c.mode;
    EXPECT_EQ(l->n_rows, 1);
    // The table shows what was stored.
    double psi = 0;
    Get_Doub_Column_of_Tabel(Nchw_Page_Controls().lkom_columns[1], &psi, 1);
    EXPECT_DOUBLE_EQ(psi, c.stored.psi);
  }
}

TEST_F(NchwPages, ClearedTableLeavesNoEntriesAndKeptRowsTheirMark) {
  Lkom* l = collective(1, {{3, 0, 1.0, 1.35, 1.35}, {4, 1, 1.0, 1.5, 1.5}});
  Nchw_Page_Vars().lkom_mode = 1;
  Show_Lkom_Page(l);
  table({{3, 1.0, 1.0, 0}, {4, 1.0, 1.5, 0}, {9, 0.7, 1.5, 0}});
  Store_Lkom_Table();
  ASSERT_EQ(l->n_rows, 3);
  EXPECT_EQ(l->entries[0].unfavourable, 0);
  EXPECT_EQ(l->entries[2].unfavourable, 1);
  Destroy_Tabel_Contents(Nchw_Page_Controls().lkom_table);
  Store_Lkom_Table();
  EXPECT_TRUE(l->entries.empty());
  EXPECT_EQ(l->n_rows, 0);
}

TEST_F(NchwPages, CollectivePageSwitchesColumnsAndButtonsAndBecomesCurrent) {
  Lkom* a = collective(1, {{3, 1, 1.0, 1.35, 1.35}});
  Lkom* b = collective(2, {});
  const NchwPageControls& c = Nchw_Page_Controls();
  Cur_Extr_Nr = 5;
  Nchw_Page_Vars().lkom_mode = 2;
  Show_Lkom_Page(a);
  EXPECT_EQ(Nchw_Page_Vars().lkom_nr, 1);
  EXPECT_STREQ(Nchw_Page_Vars().lkom_name, "LK 1");
  EXPECT_EQ(Inquire_Tabel_Length(c.lkom_table), 1);
  EXPECT_EQ(state(c.lkom_columns[1]), -1);
  EXPECT_EQ(state(c.lkom_columns[3]), 1);
  const int expected[9] = {1, -1, 1, 1, 1, 1, 1, -1, 1};  // codes 33 to 41, mode 2
  for (int k = 0; k < 9; ++k) EXPECT_EQ(state(c.lkom_buttons[k]), expected[k]) << 33 + k;
  EXPECT_TRUE(drawn("Grundbruch"));
  // Each row reads "psi x gamma F = factor": the multiplication sign, not the byte the
  // screen shows as a raised 3.
  EXPECT_TRUE(drawn("\x9E"));  // the code page's multiplication sign
  EXPECT_FALSE(drawn("\xFA"));
  EXPECT_EQ(Lkom_Page, a);
  EXPECT_EQ(Cur_Nchw_Nr, 4);
  EXPECT_EQ(Cur_Lkom_Nr, 1);
  EXPECT_EQ(Cur_Extr_Nr, -1);

  Show_Neighbour_Lkom(1);
  EXPECT_EQ(Lkom_Page, b);
  EXPECT_EQ(Inquire_Tabel_Length(c.lkom_table), 0);
  EXPECT_EQ(state(c.lkom_buttons[0]), -1);
  Show_Neighbour_Lkom(1);  // no next one
  EXPECT_EQ(Lkom_Page, b);
  Show_Neighbour_Lkom(0);
  EXPECT_EQ(Lkom_Page, a);

  Hide_Lkom_Page();
  EXPECT_EQ(Lkom_Page, nullptr);
  EXPECT_EQ(state(c.lkom_table), 0);
}

// A page shown again (a mode button, a new number, the sheet moved) clears the pane and
// paints its controls anew: a button's caption is drawn again.
TEST_F(NchwPages, PageShownAgainPaintsItsControlsAgain) {
  NchwTyp typ{};
  typ.n_buttons = 1;
  check_->typ = &typ;
  Extr* e = Create_Extr(check_);
  ++check_->n_extr;
  e->nchw = check_;
  e->origin = 2;
  Lkom* l = collective(1, {{3, 1, 1.0, 1.35, 1.35}});
  LkomGen* g = Create_LkomGen(check_);
  g->nchw = check_;
  struct Case {
    const char* caption;
    std::function<void()> show;
  } cases[] = {{"Optionen", [&] { Show_Nchw_Page(check_); }},
               {"Tabelle", [&] { Show_Extr_Page(e); }},
               {"Lastkollektiv duplizieren", [&] { Show_Lkom_Page(l); }},
               {"auflisten", [&] { Show_LkomGen_Page(g); }}};
  for (const Case& k : cases) {
    k.show();
    const std::size_t before = Winlib_Drawn_Texts().size();
    k.show();
    EXPECT_TRUE(has(texts_since(before), k.caption)) << k.caption;
  }
}

TEST_F(NchwPages, GenerationRulePageShowsTheResultOrTooMany) {
  LkomGen* g = Create_LkomGen(check_);
  g->nchw = check_;
  g->nr = 2;
  struct Case {
    int n_result, limit;
    const char* line;
  } cases[] = {{-5000, 6000, "über 5000 Lastkollektive"},
               {-5000, 3000, "zu viele Lastkollektive"},
               {12, 3000, "12 Lastkollektive"}};
  for (const Case& c : cases) {
    g->n_result = c.n_result;
    Lkom_Limit_Gen = c.limit;
    const std::size_t before = Winlib_Drawn_Texts().size();
    Show_LkomGen_Page(g);
    std::vector<std::string> texts;
    for (std::size_t i = before; i < Winlib_Drawn_Texts().size(); ++i)
      texts.push_back(Winlib_Drawn_Texts()[i].text);
    const std::string line = Utf8_To_Cp850(c.line);
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << c.line;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), Utf8_To_Cp850("über 5000 Lastkollektive")) !=
                  texts.end(),
              c.n_result == -5000 && c.limit == 6000);
    EXPECT_EQ(LkomGen_Page, g);
    EXPECT_EQ(Cur_LkomGen_Nr, 2);
  }
}

TEST_F(NchwPages, CheckPageTakesTheLowerScopeRowsAndFollowsTheChoice) {
  NchwTyp typ{};
  std::strcpy(typ.name, "Standsicherheit");
  typ.kinds = 1;
  typ.n_scopes = 2;
  std::strcpy(typ.scope_name[0], "Wände"_cp);
  std::strcpy(typ.scope_name[1], "Anker");
  check_->typ = &typ;
  check_->flags = 1;
  check_->scope[0] = 1;
  check_->scope[1] = 2;
  const NchwPageControls& c = Nchw_Page_Controls();
  Show_Nchw_Page(check_);
  EXPECT_EQ(Nchw_Page, check_);
  EXPECT_EQ(Cur_Nchw_Nr, 4);
  EXPECT_EQ(Nchw_Page_Vars().nchw_active, 1);
  EXPECT_EQ(state(c.nchw_options), -1);  // the type has no buttons
  EXPECT_EQ(state(c.scope_list[0]), 0);
  EXPECT_EQ(state(c.scope_list[1]), 1);
  EXPECT_EQ(state(c.scope_list[2]), 1);
  EXPECT_EQ(state(c.scope_select[1]), -1);
  EXPECT_EQ(state(c.scope_select[2]), 1);
  EXPECT_EQ(Nchw_Page_Vars().scope[1], 1);
  const std::vector<std::string> rows = Winlib_Stringlist_Rows(c.scope_list[1]);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], Utf8_To_Cp850("nicht für Wände"));
  // The first scope becomes "für ausgewählte Wände": its selection button follows.
  Nchw_Page_Vars().scope[1] = 2;
  Set_Nchw_Scope_Choice(1);
  EXPECT_EQ(check_->scope[0], 2);
  EXPECT_EQ(state(c.scope_select[1]), 1);
  // The second scope's button picks its objects into the check.
  typ.scope_kind[1] = 4;
  Alloc_Nchw_Objects(4, 2);
  Add_Nchw_Object(4, 7, "A7");
  Add_Nchw_Object(4, 9, "A9");
  ASSERT_TRUE(Winlib_Queue("button 3"));
  ASSERT_TRUE(Winlib_Queue("button 1"));
  Select_Nchw_Scope_Objects(2);
  EXPECT_EQ(check_->scope_list[1], (std::vector<int>{2, 7, 9}));
  // Hidden scopes leave every row off.
  Nchw_Scopes_Hidden = 1;
  Show_Nchw_Page(check_);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(state(c.scope_list[row]), 0) << row;
}

TEST_F(NchwPages, DescriptionNamesStateKindAndOptions) {
  NchwTyp typ{};
  typ.material = 99;
  typ.kinds = 2;
  typ.komb_mask = 9;
  typ.rules = 3;
  typ.n_buttons = 2;
  typ.IndivNachweisPropsButtons[0] = {1, 1, 0, 0, 0, 0, 0, 0, 0, "Schub"};
  typ.IndivNachweisPropsButtons[1] = {2, 1, 0, 0, 0, 1, 0, 10, 0, "Torsion"};
  check_->typ = &typ;
  check_->flags = 0;
  const std::size_t before = Winlib_Drawn_Texts().size();
  Show_Nchw_Page(check_);
  // The last options lie below the area's visible part: scrolled to the end, they show.
  Set_View_Area_Scroll_Fraction(Nchw_Page_Controls().description, 0, 1);
  Update_View_Area(Nchw_Page_Controls().description);
  Winlib_Pixel(0, 0);  // the area paints late
  const std::vector<std::string> texts = texts_since(before);
  for (const char* t : {"Der Nachweis ist deaktiviert!", "alle Materialien",
                        "Gebrauchstauglichkeitsnachweis", "für frei wählbare Kombinationen",
                        "Kombinationsregel: einstellbar", "keine Angaben", "Schub", "Torsion"})
    EXPECT_TRUE(has(texts, t)) << t;
  EXPECT_EQ(typ.material, 15);
  EXPECT_EQ(typ.komb_mask, 7);
}

TEST_F(NchwPages, RulePageShowsSubscriptsAutomaticTextAndStrikesPsiUnderRule8) {
  Extr* e = Create_Extr(check_);
  ++check_->n_extr;
  e->nr = 3;
  e->origin = 2;
  e->rows = {{1, 1.0, 0.7, 1.35, 1.0}};
  const NchwPageControls& c = Nchw_Page_Controls();
  struct Case {
    int rule, auto_kind, mask;
    bool subscripts, automatic;
  } cases[] = {{1, 0, 0, true, false}, {8, 0, 0, false, false}, {2, 2, 1, true, true}};
  for (const Case& k : cases) {
    e->rule = k.rule;
    e->auto_kind = k.auto_kind;
    e->origin = 2;
    Auto_Extr_Mask = k.mask;
    const std::size_t before = Winlib_Drawn_Texts().size();
    Show_Extr_Page(e);
    const std::vector<std::string> texts = texts_since(before);
    EXPECT_EQ(has(texts, "dom"), k.subscripts) << k.rule;
    EXPECT_EQ(has(texts, "sub"), k.subscripts) << k.rule;
    EXPECT_EQ(state(c.extr_columns[1]), k.rule == 8 ? 0 : k.automatic ? -1 : 1) << k.rule;
    EXPECT_EQ(has(texts, "automatisch, außergewöhnlich"), k.automatic);
    EXPECT_EQ(state(c.extr_origin[0]), k.automatic ? 0 : 1);
    EXPECT_EQ(Nchw_Page_Vars().extr_origin, k.automatic ? 1 : 2);
    EXPECT_EQ(Inquire_Tabel_Length(c.extr_table), 1);
    EXPECT_EQ(Extr_Page, e);
    EXPECT_EQ(Cur_Extr_Nr, 3);
  }
  // New factors reach a shown page through the refresh; a hidden page is left alone.
  e->rows.push_back({2, 1.0, 0.5, 1.5, 0.0});
  EXPECT_EQ(Refresh_Extr_Page(), 1);
  EXPECT_EQ(Inquire_Tabel_Length(c.extr_table), 2);
  Hide_Extr_Page();
  EXPECT_EQ(Refresh_Extr_Page(), 0);
}

TEST_F(NchwPages, TreeEventChoosesThePageAndTurnsTheCheck) {
  TreeViewWindow window{};
  window.x2 = 250;
  window.y2 = 400;
  Nchw_Tree_Window = &window;
  check_->tree_style = 2;
  Lkom* l = collective(5, {});
  Build_Nchw_Tree(0);
  auto* tree = static_cast<TreeView*>(Nchw_Tree);
  Nchw_Tree_Event(tree, l->tree_item, TREEVIEW_EVENT_CHOOSE, nullptr);
  EXPECT_EQ(Lkom_Page, l);
  Nchw_Tree_Event(tree, check_->tree_item, TREEVIEW_EVENT_OPEN, nullptr);
  EXPECT_EQ(Nchw_Page, check_);
  EXPECT_EQ(Lkom_Page, nullptr);
  EXPECT_EQ(check_->tree_style, 0);
  EXPECT_EQ(isTreeViewElementOpen(static_cast<TreeViewElement*>(check_->tree_item)), 0);
  Nchw_Tree_Event(tree, Nchw_Tree_Root_Item, TREEVIEW_EVENT_CHOOSE, nullptr);
  EXPECT_EQ(Nchw_Page, nullptr);
  EXPECT_EQ(Cur_Nchw_Nr, -1);
}

}  // namespace
