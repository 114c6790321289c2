// The generation sheet driven by a script: no check that may take collectives, a run taken
// over now or saved as a rule through the takeover sheet, and the four pages (kept as
// pictures with TARNO_SHOTS set) left by cancel without a change.
#include "checkgen/lkom_generation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/nchw_services.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The takeover sheet's "jetzt" row on the 1050 x 750 screen.
const std::string kNowRow = "click 351 409";

class LkomGeneration : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Make_Lastf(1, Action(1, 1, 1), nullptr, "Eigengewicht");
    Einw* q = Action(2, 2, kCatWohn);
    Make_Lastf(2, q, nullptr, "Nutzlast 1");
    Make_Lastf(3, q, nullptr, "Nutzlast 2");
    Make_Lastf(4, Action(3, 2, kCatWind), nullptr, "Wind");
    Publish_Einw_Tables(0);
    check_ = Listed_Check(500, 1);
    std::snprintf(check_->name, sizeof check_->name, "Biegung");
    typ_.lkom_modes = 1u << Nchw_Calc_Mode;
    typ_.rules = 15;
    typ_.kinds = 3;
    typ_.komb_mask = 7;
    typ_.kind_default = 1;
    typ_.komb_default = 2;
    Build_Factor_Tables();
  }
  Nchw* check_ = nullptr;
};

TEST_F(LkomGeneration, WithoutACheckForCollectivesOnlyTheMessage) {
  typ_.lkom_modes = 0;
  EXPECT_EQ(Edit_Lkom_Generation(nullptr), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Es existiert zur Zeit kein Nachweis,");
}

// OK runs the generator; "jetzt" on the takeover sheet makes the collectives the check's,
// numbered from 1.
TEST_F(LkomGeneration, RunTakenOverNow) {
  Script({"button 1", kNowRow, "button 1"});
  EXPECT_EQ(Edit_Lkom_Generation(nullptr), 1);
  ASSERT_GT(N_GENERATED_LKOMS_EXIST, 0);
  EXPECT_EQ(check_->n_lkom, N_GENERATED_LKOMS_EXIST);
  int nr = 1;
  for (const Lkom* l = check_->lkom_first; l; l = l->next) EXPECT_EQ(l->nr, nr++);
  EXPECT_EQ(check_->gen_first, nullptr);
  EXPECT_TRUE(Gen_Ungrouped_List.empty());  // the lists belong to the call
}

// The takeover sheet starts on "speichern": the description becomes a rule of the check.
TEST_F(LkomGeneration, RunSavedAsRule) {
  Script({"button 1", "button 1"});
  EXPECT_EQ(Edit_Lkom_Generation(nullptr), 1);
  ASSERT_NE(check_->gen_first, nullptr);
  EXPECT_EQ(check_->gen_first->settings[1], 0);  // ultimate limit state from the type
  EXPECT_EQ(check_->n_lkom, 0);
}

TEST_F(LkomGeneration, PagesAndCancel) {
  Make_Imperf(1, 1, "Schief");
  Publish_Einw_Tables(0);
  typ_.rechenmodus = 2;
  Build_Factor_Tables();
  Shot("gen_page1.png");
  Script({"button 12"});
  Shot("gen_page4.png");
  Script({"button 13"});
  Shot("gen_page2.png");
  Script({"button 14"});
  Shot("gen_page3.png");
  Script({"button 2"});
  EXPECT_EQ(Edit_Lkom_Generation(nullptr), 0);
  EXPECT_EQ(check_->n_lkom, 0);
  EXPECT_EQ(check_->gen_first, nullptr);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

}  // namespace
