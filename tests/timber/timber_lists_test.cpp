// Grade lists, category lists and material names of the timber library.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "annex/ec5_timber.h"
#include "platform/winlib/draw.h"
#include "support/reset_all.h"
#include "timber/timber_grades.h"
#include "timber/timber_lists.h"

namespace {

class TimberLists : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

std::string Texts(const HolzListenEintrag* e, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::string(e[i].text) + "|";
  return s;
}

TEST_F(TimberLists, GradeListsByCode) {
  struct Case {
    int code, width, count;
    const char* texts;
  } const cases[] = {
      {0, 7, 12, "C14|C16|C18|C20|C22|C24|C27|C30|C35|C40|C45|C50|"},
      {1, 3, 6, "D30|D35|D40|D50|D60|D70|"},
      {3, 10, 8, nullptr},
      {12, 9, 2, "S235 (St37)|S355 (St52)|"},
      {14, 4, 1, "-----|"},
      {19, 7, 3, "R|X t\xF3" "24|X t\xF2" "27|"},
      {-2, 2, 3, " 1| 2| 3|"},
      {-3, 14, 9, "Nadelholz|Laubholz|Brettschicht EC|Brettschicht DIN|OSB|Gipskarton|"
                  "Sperrholz|Spanplatte|Faserplatte|"},
      {-4, 14, 4, "Platte parallel|Platte senkrecht|Scheibe parallel|Scheibe senkrecht|"},
  };
  for (const Case& c : cases) {
    int width = 0, count = 0;
    const HolzListenEintrag* e = Get_Holz_Klassenliste(c.code, &width, &count, BLACK_CI);
    ASSERT_NE(e, nullptr) << c.code;
    EXPECT_EQ(width, c.width) << c.code;
    EXPECT_EQ(count, c.count) << c.code;
    if (c.texts) {
      EXPECT_EQ(Texts(e, count), c.texts) << c.code;
    }
  }
}

TEST_F(TimberLists, HardwoodListFollowsTheAnnexBlock) {
  NadEC5 ec5{};
  Init_NAD_EC5(&ec5);
  int width = 0, count = 0;
  Get_Holz_Klassenliste(1, &width, &count, BLACK_CI);
  EXPECT_EQ(count, 6);
  Holz_NAD_EC5 = &ec5;
  const HolzListenEintrag* e = Get_Holz_Klassenliste(1, &width, &count, BLACK_CI);
  EXPECT_EQ(count, 8);
  EXPECT_STREQ(e[0].text, "D18");
}

TEST_F(TimberLists, ColoursAndListsWithoutEntries) {
  const int red = Nearest_RGB_Color(255, 0, 0);
  int width = -7, count = -7;
  const HolzListenEintrag* soft = Get_Holz_Klassenliste(0, &width, &count, red);
  const HolzListenEintrag* dash = Get_Holz_Klassenliste(15, &width, &count, red);
  const HolzListenEintrag* cats = Get_Holz_Klassenliste(-5, &width, &count, red);
  // Every call recolours all lists but the two "-----" lists.
  EXPECT_EQ(soft[11].colour, red);
  EXPECT_EQ(dash[0].colour, 0);
  EXPECT_EQ(cats[0].colour, red);
  EXPECT_EQ(cats[2].colour, Nearest_RGB_Color(190, 190, 190));
  EXPECT_STREQ(cats[2].text, "Brettschicht EC");
  Get_Holz_Klassenliste(0, &width, &count, BLACK_CI);
  EXPECT_EQ(soft[11].colour, BLACK_CI);

  for (int code : {-999, 13, 20}) {
    width = -7;
    count = -7;
    EXPECT_EQ(Get_Holz_Klassenliste(code, &width, &count, BLACK_CI), nullptr) << code;
    EXPECT_EQ(width, -7);
    EXPECT_EQ(count, -7);
  }
}

TEST_F(TimberLists, MaterialNames) {
  struct Case {
    int category, grade;
    const char* name;
  } const cases[] = {
      {0, 5, "Nadelvollholz C24"},
      {0, 12, "Nadelvollholz"},
      {1, 5, "Laubholz D70"},
      {2, 13, "Brettschichtholz EC GL32c"},
      {3, 0, "Brettschichtholz DIN GL24h (BS11)"},
      {4, 0, "OSB 2"},
      {4, -1, "OSB"},
      {9, 1, "Fermacell 12,5 mm"},
      {9, 5, "Fermacell "},
      {19, 1, "Steico LVL X t\xF3" "24"},
      {-11, 0, "Steico GLVL R"},
      {14, 3, "frei "},
      {15, 3, "ohne"},
      {12, 0, "Stahlblech S235 (St37)"},
      {12, 2, "Stahlblech S355 (St52)"},
      {12, -1, "Stahlblech "},
      {17, 0, "Baubuche GL75 GL75 flachkant"},
      {17, 2, "Baubuche GL75"},
      {13, 0, "nicht definiertes Material"},
      {-5, 0, "nicht definiertes Material"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(Get_Holz_Materialname(c.category, c.grade), c.name) << c.category;
}

TEST_F(TimberLists, UserMaterialNameAndGradeNames) {
  struct Record {
    int32_t kind;
    char name[12];
  } record{3, "Eiche   "};
  EXPECT_STREQ(Get_Holz_Materialname_Ext(14, 0, &record), "Eiche (benutzerdefiniert)");
  EXPECT_STREQ(Get_Holz_Materialname_Ext(-999, 0, nullptr), nullptr);
  EXPECT_STREQ(Get_Holz_Materialname_Ext(0, 5, &record), "Nadelvollholz C24");

  EXPECT_STREQ(Get_Holz_Klassenname(2, 0), "GL20h");
  EXPECT_STREQ(Get_Holz_Klassenname(2, 14), "GL20h");  // invalid grade: buffer unchanged
  EXPECT_STREQ(Get_Holz_Klassenname(6, 5), "F60/10");
  EXPECT_STREQ(Get_Holz_Klassenname(12, 1), "S355 (St52)");
  EXPECT_STREQ(Get_Holz_Klassenname(15, 0), "--- ");
  EXPECT_STREQ(Get_Holz_Klassenname(13, 0), "nicht definiertes Material");
}

TEST_F(TimberLists, CategoryLists) {
  int width = 0, count = 0;
  const HolzKategorieEintrag* panels = Get_Platten_Kategorieliste(&width, &count, BLACK_CI);
  EXPECT_EQ(width, 11);
  ASSERT_EQ(count, 7);
  EXPECT_STREQ(panels[0].text, "OSB");
  EXPECT_EQ(panels[5].code, 9);
  EXPECT_EQ(panels[6].code, 19);
  const HolzKategorieEintrag* planking =
      Get_Beplankung_Kategorieliste(&width, &count, BLACK_CI);
  ASSERT_EQ(count, 10);
  EXPECT_STREQ(planking[7].text, "Kerto-Q");
  EXPECT_EQ(planking[7].code, 11);
  EXPECT_STREQ(planking[8].text, "Frei");
  EXPECT_EQ(planking[9].code, 15);
}

}  // namespace
