// Product tables of wall studs and joists: building, lists, formulas and the product finder.
#include <gtest/gtest.h>

#include "platform/winlib/draw.h"
#include "support/reset_all.h"
#include "timber/product_tables.h"
#include "timber/timber_lists.h"

namespace {

class ProductTables : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(ProductTables, BuildScalesStiffnessValuesOnly) {
  const SteicoFamilie* joists = Init_Steico_Joist(1000);
  ASSERT_GT(joists->count, 0);
  EXPECT_EQ(joists->v[3], 13800 * 1000.0);
  EXPECT_EQ(joists->v[5], 480);
  EXPECT_EQ(joists->rows[0].v[10], 14044 * 1000.0);
  EXPECT_EQ(joists->rows[0].v[7], joists->rows[0].v[1] - 78);  // h_w = h - 78
  // Ensure keeps a family once built; Init rebuilds it.
  EXPECT_EQ(Ensure_Steico_Joist(1)->factor, 1000);
  EXPECT_EQ(Init_Steico_Joist(1)->rows[0].v[10], 14044);
}

TEST_F(ProductTables, FinderPrefersWidthAndHeight) {
  const SteicoFamilie* joists = Ensure_Steico_Joist(1000);
  const SteicoFamilie* walls = Ensure_Steico_Wall(1000);
  EXPECT_EQ(Find_Steico_Produkt(walls, 45, 200), 1);
  EXPECT_EQ(Find_Steico_Produkt(walls, 45.9, 160.5), 0);
  EXPECT_EQ(Find_Steico_Produkt(walls, 45, 300), 0);  // width alone
  EXPECT_EQ(Find_Steico_Produkt(joists, 90, 250), joists->count - 1);
  EXPECT_EQ(Find_Steico_Produkt(joists, 70, 200), -1);
  EXPECT_EQ(Find_Steico_Produkt(nullptr, 45, 200), -1);
}

// Row "SW LVL,HB 45/160": b 45, t_f 39, h_w 82; web t_w 6.
TEST_F(ProductTables, AreaFormulas) {
  const SteicoFamilie* walls = Ensure_Steico_Wall(1000);
  double a1 = -1, a2 = -1, a3 = -1;
  Calc_Steico_Flaechen(walls, 0, 10, 50, &a1, &a2, &a3);
  const double web = 3 * 6 * 82;
  EXPECT_DOUBLE_EQ(a1, (30 + 30 + 45) * 2 * 39 + web);
  EXPECT_DOUBLE_EQ(a2, (50 + 30 + 45) * 2 * 39 + web);
  EXPECT_DOUBLE_EQ(a3, (45 + 60) * 2 * 39 + web);
  EXPECT_DOUBLE_EQ(Calc_Steico_Flanschflaeche(walls, 0), 2 * 45 * 39);
  EXPECT_DOUBLE_EQ(Calc_Steico_Gewichtung(walls, 0), 480 * 2 * 45 * 39 + 6 * 900 * 82);
  EXPECT_EQ(Calc_Steico_Flanschflaeche(walls, walls->count), 0);
  EXPECT_EQ(Get_Steico_Faktor_Flansch(2, 4), 1.1);
  EXPECT_EQ(Get_Steico_Faktor_Flansch(3, 4), 0);
  EXPECT_EQ(Get_Steico_Faktor_Steg(1, 5), 0.975);
  EXPECT_EQ(Get_Steico_Faktor_Steg(2, 0), 0.2);
  EXPECT_EQ(Get_Steico_Faktor_Steg(2, 8), 0);
}

TEST_F(ProductTables, ListsAndNames) {
  int width = 0, count = 0;
  const HolzListenEintrag* e = Get_Holz_Klassenliste(-12, &width, &count, BLACK_CI);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(count, Ensure_Steico_Wall(1000)->count);
  EXPECT_STREQ(e[1].text, "SW LVL,HB 45/200");
  e = Get_Holz_Klassenliste(-13, &width, &count, BLACK_CI);
  EXPECT_EQ(width, 17);
  EXPECT_STREQ(e[0].text, "SJ LVL,HB 45/200");
  // Every list takes the colour of the call, whichever list it asks for.
  const int red = Nearest_RGB_Color(255, 0, 0);
  Get_Holz_Klassenliste(-12, &width, &count, red);
  EXPECT_EQ(e[0].colour, red);
  EXPECT_STREQ(Get_Holz_Materialname(-12, 0), "Steico Wall SW LVL,HB 45/160");
  EXPECT_STREQ(Get_Holz_Materialname(-13, 99), "Steico Joist ");
}

}  // namespace
