// The concrete-class and steel-grade choice lists: entries, counts and user-defined
// positions by list code, the text getters, and the kind and modulus of a list position
// (DIN 1045-1 E_cm = α_i·9500·f_cm^(1/3)·(ρ/2200)² for lightweight concrete).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "concrete/material_lists.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"
#include "tests/concrete/fresh_process.h"

namespace {

class MaterialLists : public FreshProcess {};

TEST_F(MaterialLists, ConcreteListsByCode) {
  struct Case {
    int code, count, frei;
  } const cases[] = {{0, 5, -1}, {1, 35, 34}, {2, 35, 34}, {3, 28, 27}, {4, 23, 22},
                     {8, 23, 22}, {5, 15, -1}, {6, 17, 16}, {7, 33, -1}, {10, 46, 45}};
  for (const Case& c : cases) {
    int n = 0;
    Build_Betonklassen_List(c.code, &n);
    EXPECT_EQ(n, c.count) << c.code;
    EXPECT_EQ(Get_Betonklassen_Frei_Position(c.code), c.frei) << c.code;
  }
  const ListEntry* list = Build_Betonklassen_List(1, nullptr);
  EXPECT_STREQ(list[32].text, " LC60/66");
  EXPECT_STREQ(list[33].text, " ------------");
  EXPECT_STREQ(list[34].text, " frei");
  for (int i = 0; i < 35; ++i) EXPECT_STRNE(list[i].text, " LC70/77");
  EXPECT_EQ(list[0].colour, Nearest_RGB_Color(0, 164, 0));
  EXPECT_EQ(list[33].colour, Nearest_RGB_Color(234, 0, 0));
  EXPECT_EQ(list[34].colour, Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(Init_List_Colors(), Nearest_RGB_Color(190, 190, 190));
  EXPECT_EQ(std::string(Get_Betonklassen_Text(40, 1)), "   ???");
  EXPECT_EQ(std::string(Get_Betonklassen_Text(-1, 1)), "");
  EXPECT_EQ(std::string(Get_Betonklassen_Text(9, 1)), "   C25/30");
  EXPECT_EQ(Skip_Betonklassen_Separator(33, 1), 32);
  EXPECT_EQ(Skip_Betonklassen_Separator(44, 10), 43);
  EXPECT_EQ(Skip_Betonklassen_Separator(33, 4), 33);
}

TEST_F(MaterialLists, SteelListsByApplication) {
  int n = 0;
  const ListEntry* l = Build_Stahlsorten_List(1, &n, 1);
  const char* expected[] = {" BSt 220/340 ", " BSt 420     ", " B500        ", " ------------",
                            " frei", " ------------", "Gitterträger "_cp};
  ASSERT_EQ(n, 7);
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(l[i].text, expected[i]) << i;
  Build_Buegel_List(1, &n, 0);
  EXPECT_EQ(std::string(Get_Buegel_Text(4, 1, 0)), "  " + std::string("wie Längsbew."_cp));
  const ListEntry* b5 = Build_Buegel_List(5, &n, 0);
  EXPECT_STREQ(b5[n - 1].text, "wie Längsbew."_cp);
  const ListEntry* s5 = Build_Stahlsorten_List(5, &n, 0);
  EXPECT_EQ(n, 1);
  EXPECT_STREQ(s5[0].text, " B500        ");

  Winlib_Set_Application_Number(32);
  l = Build_Stahlsorten_List(1, &n, 0);
  EXPECT_STREQ(l[3].text, " ------------");
  EXPECT_STREQ(l[4].text, " B550        ");
  EXPECT_STREQ(l[5].text, " B600         ");
  EXPECT_EQ(Skip_Stahlsorten_Separator(6, 1), 5);
}

TEST_F(MaterialLists, KindModulusAndStrengthOfAPosition) {
  int kind = 0;
  double e = 0, nu = 0, f = 0;
  Get_Betonklasse_Kind(1, 25, 1600, &kind, &e, &nu, &f);  // " LC25/28"
  EXPECT_EQ(kind, 1);
  const double fcm = 33, ai = 0.8 + fcm / 440;
  EXPECT_NEAR(e, ai * 9500 * std::cbrt(fcm) * std::pow(1600.0 / 2200, 2), 1e-6);
  EXPECT_NEAR(e, 14102.55, 0.01);
  EXPECT_EQ(f, 0.8);
  EXPECT_EQ(nu, 0.2);
  Get_Betonklasse_Kind(1, 34, 2200, &kind, &e, &nu, &f);
  EXPECT_EQ(kind, 2);
  Get_Betonklasse_Kind(1, 33, 2200, &kind, &e, &nu, &f);
  EXPECT_EQ(kind, -1);
  Get_Betonklasse_Kind(0, 4, 2200, &kind, &e, &nu, &f);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(e, 30000);  // " B25"
  EXPECT_EQ(Get_fck_Of_List_Position(10, 99, 1), -30);   // " C30/37"
  EXPECT_EQ(Get_fck_Of_List_Position(34, 31, 1), -31);   // user-defined
  EXPECT_EQ(Get_fyk_Of_List_Position(2, 450, 1), 500);   // " B500"
  EXPECT_EQ(Get_fyk_Of_List_Position(4, 450, 1), 450);   // " frei"
}

}  // namespace
