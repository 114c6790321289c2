// The takeover sheet of a generation driven by a script (the limits that refuse "jetzt" or
// make the run impossible, the warning for an edited rule, the box that clears the check's
// collectives) and the takeover of the collector's collectives into the check. With
// TARNO_SHOTS set the sheet is kept as a picture.
#include "checkgen/lkom_takeover.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_tree.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// The sheet on the 1050 x 750 screen stands at (311, 185): its choice list rows at y 409
// and 425, the box that clears the check's collectives at (327, 369).
const std::string kNowRow = "click 351 409", kSaveRow = "click 351 425", kTick = "click 332 374";

class LkomTakeover : public FactorWindowTest {
 protected:
  void SetUp() override {
    FactorWindowTest::SetUp();
    Set_Lkom_Limits(5000, 5000, 1000, 100);  // now 100, rule 5000, a run stops beyond 5000
    check_ = Listed_Check(500, 1);
  }
  static bool Drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
  static void Add(Nchw* owner, int nr) {
    Lkom* l = Create_Lkom(owner);
    l->nchw = owner;
    l->nr = nr;
    ++owner->n_lkom;
  }
  Nchw* check_ = nullptr;
};

TEST_F(LkomTakeover, TooManyForNowAreSaved) {
  Script({kNowRow});
  Shot("lkom_takeover.png");
  Script({"button 1"});
  int choice = -1, delete_old = -1;
  EXPECT_EQ(Edit_Lkom_Takeover(check_, nullptr, 150, &choice, &delete_old), 1);
  EXPECT_EQ(choice, kTakeoverSave);
  EXPECT_EQ(delete_old, 0);
  EXPECT_EQ(Keep_Lkoms_Flag, 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const std::vector<std::string> refused = {"Es ergeben sich zu viele",
                                            Utf8_To_Cp850("Lastkollektive für die"),
                                            Utf8_To_Cp850("ausgewählte Methode!")};
  EXPECT_EQ(Winlib_Boxes()[0].lines, refused);
  EXPECT_TRUE(Drawn("150 Lastkollektive."));
}

// Above the generator's limit the count is "über" it; no way can hold so many.
TEST_F(LkomTakeover, BeyondEveryLimitOnlyTheWayBack) {
  Script({"button 1", "button 2"});
  int choice = -1, delete_old = -1;
  EXPECT_EQ(Edit_Lkom_Takeover(check_, nullptr, 6000, &choice, &delete_old), 0);
  EXPECT_TRUE(Drawn(Utf8_To_Cp850("über 5000 Lastkollektive.")));
  EXPECT_TRUE(Drawn("Verringern Sie die Anzahl der Lastkollektive!"));
}

// An edited rule starts on "speichern"; "jetzt" warns that the rule is given up. The box
// clears the check's collectives and sets Keep_Lkoms_Flag.
TEST_F(LkomTakeover, EditedRuleWarnsAndTheBoxClears) {
  Add(check_, 1);
  LkomGen rule{};
  Script({kNowRow, kTick, "button 1"});
  int choice = -1, delete_old = -1;
  EXPECT_EQ(Edit_Lkom_Takeover(check_, &rule, 10, &choice, &delete_old), 1);
  EXPECT_EQ(choice, kTakeoverNow);
  EXPECT_EQ(delete_old, 1);
  EXPECT_EQ(Keep_Lkoms_Flag, 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.size(), 5u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[4], "Generierungsvorschrift aufgegeben.");
}

// "jetzt": the collector's collectives follow the check's (or replace them) and all are
// numbered from 1 with the check as owner; an edited rule is given up.
TEST_F(LkomTakeover, NowMovesTheRunIntoTheCheck) {
  for (const int delete_old : {0, 1}) {
    Reset_All_State();
    Nchw* check = Listed_Check(500, 1);
    Add(check, 7);
    Add(check, 9);
    LkomGen* rule = Create_LkomGen(check);
    rule->nchw = check;
    ++check->n_lkomgen;
    Nchw* collector = Get_Lkom_Collector();
    for (int nr : {4, 5, 6}) Add(collector, nr);
    const Lkom* first_new = collector->lkom_first;
    EXPECT_EQ(Take_Over_Lkoms(check, rule, kTakeoverNow, delete_old), nullptr);
    EXPECT_EQ(check->n_lkom, delete_old ? 3 : 5);
    EXPECT_EQ(check->n_lkomgen, 0);
    EXPECT_EQ(collector->lkom_first, nullptr);
    EXPECT_EQ(collector->n_lkom, 0);
    int nr = 1;
    for (const Lkom* l = check->lkom_first; l; l = l->next, ++nr) {
      EXPECT_EQ(l->nr, nr);
      EXPECT_EQ(l->nchw, check);
    }
    EXPECT_EQ(nr - 1, check->n_lkom);
    EXPECT_EQ(delete_old ? check->lkom_first : check->lkom_first->next->next, first_new);
    EXPECT_EQ(check->lkom_last->next, nullptr);
  }
}

TEST_F(LkomTakeover, SaveStoresANewRule) {
  Add(check_, 1);
  LkomGen* rule = Take_Over_Lkoms(check_, nullptr, kTakeoverSave, 1);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(check_->gen_first, rule);
  EXPECT_EQ(check_->n_lkom, 0);
}

}  // namespace
