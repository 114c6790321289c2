// The factor page of the generation dialog: the heads by superposition rule, the design
// situations of the check types that are always accidental, and the question when the
// user goes back to the standard factors.
#include "checkgen/gen_factor_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/gen_rules.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

class GenFactorPage : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Make_Lastf(1, Action(1, 1, 1), nullptr, "G");
    Make_Lastf(2, Action(2, 2, kCatWohn), nullptr, "Q");
    Publish_Einw_Tables(0);
    Listed_Check(500, 1);
    Build_Factor_Tables();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 10, 1);
    Activate_Prop_Sheet();
    area = Define_Scrollable_View_Area(100, 100, 500, 500, 0, 1);
  }
  void TearDown() override {
    Undefine_View_Area(area);
    Undefine_Prop_Sheet();
    FactorWindowTest::TearDown();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> all;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
      if (i->kind == VA_TEXT) all.push_back(i->text);
    return all;
  }
  bool Has(const std::string& text) const {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
  // The situation radio buttons in page order: whether each may be chosen.
  std::vector<bool> Situations() const {
    std::vector<bool> all;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
      if (i->kind == VA_RADIO_BUTTON && i->value == &Gen_Situation)
        all.push_back(i->active == nullptr || *i->active != 0);
    return all;
  }
  int area = -1;
};

TEST_F(GenFactorPage, HeadsFollowTheSuperpositionRule) {
  const struct {
    int superposition;
    bool psi;
    const char* first, *second;
  } kCases[] = {{0, true, "dom", "sub"}, {1, true, "dom", "sub"}, {2, true, "NK", "HK"},
                {3, false, "", ""}};
  for (const auto& c : kCases) {
    Gen_Superposition = c.superposition;
    Draw_Factor_Page(area);
    EXPECT_EQ(Has(Utf8_To_Cp850("©")), c.psi) << c.superposition;
    if (c.psi) {
      EXPECT_TRUE(Has(c.first)) << c.superposition;
      EXPECT_TRUE(Has(c.second)) << c.superposition;
    }
    EXPECT_TRUE(Has("sup")) << c.superposition;
  }
}

// Types 71, 72, 81, 82 and 124 are accidental: situation 1, the persistent one not
// selectable; without an accidental action in the structure it cannot be chosen either.
TEST_F(GenFactorPage, AccidentalTypesLeaveOutThePersistentSituation) {
  for (const int id : {71, 72, 81, 82, 124, 500}) {
    typ_.id = id;
    Gen_Situation = 0;
    Draw_Factor_Page(area);
    const bool accidental = id != 500;
    EXPECT_EQ(Gen_Situation, accidental ? 1 : 0) << id;
    EXPECT_EQ(Situations(), (std::vector<bool>{!accidental, false, false})) << id;
  }
}

TEST_F(GenFactorPage, BackToStandardAsks) {
  for (const bool yes : {true, false}) {
    Gen_Factor_Definition = 2;
    Gen_Situation = 2;
    Draw_Factor_Page(area);
    Gen_Factor_Definition = 1;  // the radio button clicked
    ASSERT_TRUE(Winlib_Queue(yes ? "answer yes" : "answer no"));
    Factor_Page_Event(area);
    ASSERT_FALSE(Winlib_Boxes().empty());
    EXPECT_EQ(Winlib_Boxes().back().lines,
              std::vector<std::string>{Utf8_To_Cp850("Faktoren auf \"standard\" zurücksetzen?")});
    EXPECT_EQ(Gen_Factor_Definition, yes ? 1 : 2);
    if (yes) {
      EXPECT_EQ(Gen_Situation, 0);
    }
  }
}

}  // namespace
