// The steel-grade catalogue: built-in tables, fallback, limit stresses and user grades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/winlib/testing.h"
#include "sections/steel_grades.h"
#include "support/reset_all.h"

namespace {

class SteelGrades : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// Yield strengths of S235 as the two standards give them: DIN 18800-1 Table 1 (240 up to
// 40 mm, 215 above) and EN 1993-1-1 Table 3.1 (235); bolts FK 3.6: f_y = 3 * 6 * 10 = 180
// (EN ISO 898-1), with the thickness limit 80.
TEST_F(SteelGrades, BuiltInGradesByCodeAndThickness) {
  struct Case {
    int32_t code;
    double thickness;
    const char* name;
    double fy;
  } const cases[] = {
      {5, 0, "S235 (St37)", 240},       {0x10005, 0, "S235", 235},
      {0, 40, "S235JR (St37-2)", 240},  {0, 40.5, "S235JR (St37-2)", 215},
      {0, NAN, "S235JR (St37-2)", 240}, {22, 79, "FK 3.6", 180},
      {7, 10, "S355 (St52)", 360},      {0x10007, 10, "S355", 355},
      {29, 0, "S235 (1052)", 240},      {0x1001D, 0, "S235 (1052)", 240},
      {44, 0, "?????", 240},            {0x1002C, 0, "?????", 235},
      {0x2002C, 50, "?????", 215},      {0x8003, 0, "?????", 240},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(Get_Stahlguete_Name(c.code)), c.name) << std::hex << c.code;
    EXPECT_EQ(Get_Stahlguete_Fy(c.code, c.thickness), c.fy) << std::hex << c.code;
  }
  double G = 0;
  EXPECT_EQ(Get_Stahlguete_Moduln(12, &G), 210000);
  EXPECT_EQ(G, 81000);
  EXPECT_EQ(Get_Stahlguete_Moduln(12, nullptr), 210000);
  EXPECT_EQ(Get_Stahlguete(44)->code, 44);
  EXPECT_EQ(Get_Stahlguete_Default(1)->fy, 235);
  EXPECT_EQ(Get_Stahlguete_Default(0)->fy, 240);
}

// sigma_Rd = f_y / gamma_M, tau_Rd = sigma_Rd / sqrt(3) (EN 1993-1-1 6.2.6).
TEST_F(SteelGrades, LimitStresses) {
  double l[4] = {};
  EXPECT_EQ(Get_Stahlguete_Grenzspannungen(5, 0, 1.1, l), 1);
  EXPECT_NEAR(l[0], 218.1818, 5e-5);
  EXPECT_NEAR(l[1], 218.1818, 5e-5);
  EXPECT_NEAR(l[2], 240 / 1.1 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(l[2], 125.9673, 5e-5);
  EXPECT_NEAR(l[3], 218.1818, 5e-5);
  EXPECT_EQ(Get_Stahlguete_Grenzspannungen(5, 0, 0, l), 1);
  EXPECT_EQ(l[0] + l[1] + l[2] + l[3], 0);
  EXPECT_EQ(Get_Stahlguete_Grenzspannungen(44, 0, 1.1, l), 0);  // fallback: written anyway
  EXPECT_NEAR(l[0], 218.1818, 5e-5);
  EXPECT_EQ(Get_Stahlguete_Grenzspannungen(0x8009, 0, 1.0, l), 1);  // user code not found
  EXPECT_EQ(l[0], 240);
  EXPECT_EQ(Get_Stahlguete_Grenzspannungen(5, 0, 1.1, nullptr), 0);
}

TEST_F(SteelGrades, CodeListsAndTheSheetsList) {
  const int32_t codes[] = {5, 7, 5, 22};
  for (int i : {-1, 4, 9}) EXPECT_EQ(Get_Stahlguete_Code(i, codes, 4), 5) << i;
  EXPECT_EQ(Get_Stahlguete_Code(3, codes, 4), 22);
  EXPECT_EQ(Fill_Stahlguete_List(7, codes, 4, 5), 2) << "the later of two positions";
  EXPECT_EQ(Fill_Stahlguete_List(7, codes, 4, 9), 0);
  EXPECT_EQ(Fill_Stahlguete_List(7, nullptr, 4, 5), 0);
  EXPECT_EQ(Fill_Stahlguete_List(7, codes, 0, 5), 0);
}

TEST_F(SteelGrades, UserGradesAreAddedReplacedAndRemovedInOrder) {
  Stahlguete g = *Get_Stahlguete(0x10007);
  g.name = "Eigen 1";
  g.code = 1;
  EXPECT_EQ(Add_Stahlguete(&g), 0x8001);
  g.code = 2;
  g.name = nullptr;
  g.fy = 300;
  EXPECT_EQ(Add_Stahlguete(&g), 0x8002);
  g.code = 3;
  g.name = "Eigen 3";
  EXPECT_EQ(Add_Stahlguete(&g), 0x8003);
  EXPECT_EQ(Get_Stahlgueten_Count(), 3);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8002)), "?????");
  EXPECT_EQ(Get_Stahlguete_Fy(0x8002, 0), 300);

  g.code = 0x8001;  // the same number again: replaced in place
  g.name = "Eigen 1 neu";
  g.fy = 310;
  EXPECT_EQ(Add_Stahlguete(&g), 0x8001);
  EXPECT_EQ(Get_Stahlgueten_Count(), 3);
  EXPECT_EQ(std::string(Get_User_Stahlguete(0)->name), "Eigen 1 neu");
  EXPECT_EQ(Get_Stahlguete_Fy(0x8001, 0), 310);

  EXPECT_EQ(Remove_Stahlguete(0x8001), 1);
  EXPECT_EQ(Remove_Stahlguete(0x8001), 0);
  ASSERT_EQ(Get_Stahlgueten_Count(), 2);
  EXPECT_EQ(Get_User_Stahlguete(0)->code, 0x8002);
  EXPECT_EQ(Get_User_Stahlguete(1)->code, 0x8003);
  EXPECT_EQ(Get_User_Stahlguete(2), Get_Stahlguete_Default(1));
  EXPECT_EQ(Get_User_Stahlguete(-1), Get_Stahlguete_Default(1));
  EXPECT_EQ(Add_Stahlguete(nullptr), 0);

  // Growth past the first ten slots keeps every grade.
  for (int n = 10; n < 35; ++n) {
    g.code = n;
    g.name = "x";
    ASSERT_EQ(Add_Stahlguete(&g), 0x8000 | n);
  }
  EXPECT_EQ(Get_Stahlgueten_Count(), 27);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8003)), "Eigen 3");
  Clear_Stahlgueten();
  EXPECT_EQ(Get_Stahlgueten_Count(), 0);
  EXPECT_EQ(Remove_Stahlguete(0x8003), 0);
  EXPECT_EQ(std::string(Get_Stahlguete_Name(0x8003)), "?????");
}

}  // namespace
