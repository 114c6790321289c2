// The pages of the check editor on a small harness sheet: the collective page with its
// table modes, storing the table, stepping to neighbours, and the generation-rule page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_pages.h"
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
    Activate_Prop_Sheet();
    check_ = Create_Nchw();
    check_->nr = 4;
    std::strcpy(check_->name, "Grundbruch  ");
  }
  void TearDown() override {
    Undefine_Prop_Sheet();
    Reset_All_State();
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

}  // namespace
