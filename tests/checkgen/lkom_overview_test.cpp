// The overview window of the collectives of a generator run: its size by collectives and
// columns, its title by the owning check, and the factors it shows. With TARNO_SHOTS set the
// window is kept as a picture.
#include "checkgen/lkom_overview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "checkgen/lkom_gen.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

class LkomOverview : public FactorWindowTest {
 protected:
  // n load cases of one action and k collectives; collective c holds load case c with factor
  // 1 + c/100 (load cases beyond the count stay empty).
  Nchw* Run(int n, int k) {
    Einw* e = Action(1, 2, kCatWohn);
    for (int nr = 1; nr <= n; ++nr) Make_Lastf(nr, e, nullptr, "Lastfall");
    Publish_Einw_Tables(0);
    Nchw* check = Listed_Check(500, 1);
    for (int c = 1; c <= k; ++c) {
      Lkom* l = Create_Lkom(check);
      l->nchw = check;
      ++check->n_lkom;
      l->nr = c;
      std::snprintf(l->name, sizeof l->name, "LK %d", c);
      l->entries = {{c, 1, 1.0, 1.0 + c / 100.0, 1.0 + c / 100.0}};
      l->n_rows = 1;
    }
    return check;
  }
  static bool Drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }
};

// 18 pixels per collective plus 135; 35 more per load-case column once the table is wider
// than the title needs.
TEST_F(LkomOverview, SheetFollowsCollectivesAndColumns) {
  Nchw* check = Run(4, 5);
  int width = 0, height = 0;
  Lkom_Overview_Size(check, &width, &height);
  EXPECT_EQ(height, 5 * 18 + 135);
  Reset_All_State();
  check = Run(12, 1);
  int wider = 0;
  Lkom_Overview_Size(check, &width, &height);
  Make_Lastf(13, Einw_Head, nullptr, "Lastfall");
  Publish_Einw_Tables(0);
  Lkom_Overview_Size(check, &wider, &height);
  EXPECT_EQ(wider - width, 35);
  EXPECT_EQ(height, 18 + 135);
}

TEST_F(LkomOverview, ShowsTheFactorsOfTheRun) {
  Show_Lkom_Overview();  // no run: nothing
  EXPECT_TRUE(Winlib_Drawn_Texts().empty());
  Nchw* check = Run(4, 5);
  Gen_First_Lkom = check->lkom_first;
  Shot("lkom_overview.png");
  ASSERT_TRUE(Winlib_Queue("click 525 375"));  // into the table: the window stays
  Show_Lkom_Overview();
  EXPECT_TRUE(Drawn("1.01"));
  EXPECT_TRUE(Drawn("1.04"));
  EXPECT_FALSE(Drawn("1.05"));  // load case 5 is not a column
  EXPECT_TRUE(Drawn(Utf8_To_Cp850("Lastfälle ....")));
  EXPECT_EQ(Winlib_Queued_Events(), 0);
}

}  // namespace
