// The check editor's sheets, driven by scripted events: the options sheet with its
// dependency chains, the sheets for a new collective or rule, deletion and the type
// description.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "checkgen/nchw_model.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_sheets.h"
#include "checkgen/nw_katalog.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

class NchwSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    typ_.id = 81;
    typ_.lkom_modes = typ_.extr_modes = 1u << Nchw_Calc_Mode;
    typ_.rule_default = 2;
    typ_.kind_default = 1;
    typ_.komb_default = 1;
    check_ = add_check(1, "Grundbruch", &typ_);
  }
  void TearDown() override {
    Nw_Katalog = Nw_Katalog_Tail = nullptr;  // the types here are the test's own
    Reset_All_State();
  }
  static Nchw* add_check(int nr, const char* name, NchwTyp* typ) {
    Nchw* c = Create_Nchw();
    c->nr = nr;
    std::snprintf(c->name, sizeof c->name, "%-50s", name);
    c->typ = typ;
    c->flags = 1;
    return c;
  }
  static void script(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) ASSERT_TRUE(Winlib_Queue(l)) << l;
  }
  NchwTyp typ_{};
  Nchw* check_ = nullptr;
};

// Three check boxes in a chain (1 enables 2, 2 enables 3) and a group of two alternatives.
class NchwOptions : public NchwSheets {
 protected:
  void SetUp() override {
    NchwSheets::SetUp();
    NchwTypButton* b = typ_.IndivNachweisPropsButtons;
    b[0] = {1, 1, 0, 0, 0, 0, 0, 0, 0, "Schub"};
    b[1] = {2, 1, 0, 0, 0, 1, 0, 10, 0, "Torsion"};
    b[2] = {3, 1, 0, 0, 0, 2, 0, 20, 0, "Verbund"};
    b[3] = {4, 2, 1, 1, 0, 0, 0, 0, 0, "linear"};
    b[4] = {4, 2, 1, 2, 0, 0, 0, 0, 0, "nichtlinear"};
    typ_.n_buttons = 5;
    typ_.sheet_width = 300;
    typ_.sheet_height = 250;
    const int options[5] = {1, 1, 1, 1, 7};
    std::copy(options, options + 5, check_->options);
    Show_Nchw_Page(check_);
  }
  std::vector<int> options() const { return {check_->options, check_->options + 5}; }
};

TEST_F(NchwOptions, SwitchingOffTheChainHeadMakesBothFollowersInactive) {
  // With the third box still active, the click on it would clear it.
  script({"button 100", "button 102", "button 101", "button 999"});
  Edit_Nchw_Options();
  EXPECT_EQ(options(), (std::vector<int>{0, 1, 1, 1, 7}));
}

TEST_F(NchwOptions, CancelKeepsEveryOptionAndOkStoresTheGroupInItsFirstSlot) {
  script({"button 100", "button 104", "button 1000"});
  Edit_Nchw_Options();
  EXPECT_EQ(options(), (std::vector<int>{1, 1, 1, 1, 7}));
  script({"button 104", "button 102", "button 999"});
  Edit_Nchw_Options();
  EXPECT_EQ(options(), (std::vector<int>{1, 1, 0, 2, 7}));
}

TEST_F(NchwSheets, NewCollectiveGetsNumberOneAndPaddedNameThenItsPage) {
  script({"button 1"});
  New_Lkom_Sheet();
  ASSERT_EQ(check_->n_lkom, 1);
  Lkom* l = check_->lkom_first;
  EXPECT_EQ(l->nr, 1);
  EXPECT_EQ(std::string(l->name), "Lastkollektiv 1" + std::string(15, ' '));
  EXPECT_EQ(l->nchw, check_);
  EXPECT_EQ(l->rule, 2);
  EXPECT_EQ(l->komb_index, Kombi_Norm - 1);
  EXPECT_EQ(Lkom_Page, l);
  // The collective's table dialog came up after the sheet.
  bool table_dialog = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    table_dialog = table_dialog || t.text.find("Lastkollektiv-Tabellen") != std::string::npos;
  EXPECT_TRUE(table_dialog);
}

TEST_F(NchwSheets, ChoosingACheckWithoutCollectivesIsRefused) {
  NchwTyp forbidden = typ_;
  forbidden.lkom_modes = 0;
  Nchw* other = add_check(2, "Kippen", &forbidden);
  // The sheet opens around the screen centre; the list's second row is the other check.
  script({"click 500 389", "button 1"});
  New_Lkom_Sheet();
  EXPECT_EQ(other->n_lkom, 0);
  EXPECT_EQ(check_->n_lkom, 1);
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines.size(), 3u);
}

TEST_F(NchwSheets, TypedNameLosesNameBracketsAndLineMarks) {
  // The name field lies at (100, 57) of the sheet around the screen centre.
  script({"click 500 345", "key 8", "key 8", "key 8", "type \u00abA\u00bbB", "button 1"});
  New_Lkom_Sheet();
  ASSERT_EQ(check_->n_lkom, 1);
  const std::string name = check_->lkom_first->name;
  EXPECT_EQ(name.find('\xAE'), std::string::npos) << name;
  EXPECT_EQ(name.find('\xAF'), std::string::npos) << name;
  EXPECT_NE(name.find("\"A\"B"), std::string::npos) << name;
}

TEST_F(NchwSheets, NewRuleUnderAutomaticRulesIsUserDefined) {
  Auto_Extr_Mask = 1;
  script({"button 1"});
  New_Extr_Sheet();
  ASSERT_EQ(check_->n_extr, 1);
  EXPECT_EQ(check_->extr_first->origin, 2);
  EXPECT_EQ(std::string(check_->extr_first->name), "Extremierung 1" + std::string(16, ' '));
  EXPECT_EQ(Extr_Page, check_->extr_first);
}

TEST_F(NchwSheets, DeletingTheLastRuleShowsTheCheck) {
  TreeViewWindow window{};
  window.x2 = 250;
  window.y2 = 400;
  Nchw_Tree_Window = &window;
  Extr* e = Create_Extr(check_);
  ++check_->n_extr;
  Build_Nchw_Tree(0);
  Show_Extr_Page(e);
  Delete_Current_Object();  // the question is answered yes by its preselection
  EXPECT_EQ(check_->n_extr, 0);
  EXPECT_EQ(Extr_Page, nullptr);
  EXPECT_EQ(Nchw_Page, check_);
  Delete_Current_Object();
  EXPECT_EQ(Nchw_Head, nullptr);
  EXPECT_EQ(Nchw_Page, nullptr);
}

TEST_F(NchwSheets, TypeDescriptionFollowsTheFilterAndFallsBackToTheFirst) {
  NchwTyp second = typ_;
  second.id = 343;
  typ_.next = &second;
  Nw_Katalog = &typ_;
  Nw_Katalog_Tail = &second;
  Nchw_Editor_Filter = [](int id) { return id == 343 ? 1 : 0; };
  const auto described = [](int index) {
    const std::size_t before = Winlib_Drawn_Texts().size();
    Draw_NchwTyp_Description(10, 10, 300, 400, index);
    for (std::size_t i = before; i < Winlib_Drawn_Texts().size(); ++i)
      if (Winlib_Drawn_Texts()[i].text.rfind("interne Nummer", 0) == 0)
        return Winlib_Drawn_Texts()[i].text;
    return std::string();
  };
  EXPECT_EQ(described(0), "interne Nummer = 343");
  EXPECT_EQ(described(5), "interne Nummer = 343");
  typ_.next = nullptr;
}

}  // namespace
