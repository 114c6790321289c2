// Aluminium alloy grades: table rows, user grades and the fallback row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/winlib/draw.h"
#include "support/reset_all.h"
#include "timber/aluminium_grades.h"
#include "timber/timber_lists.h"

namespace {

class AluminiumGrades : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

// EN 1999-1-1 Table 3.2a (3004 H14, 5005 O/H111, 5083 O/H111 above 50 mm) and Table 3.2b
// (6082 T6, extruded): thickness range, f_o, f_u, A, f_o,haz, f_u,haz, ρ_o,haz, ρ_u,haz.
TEST_F(AluminiumGrades, TableRowsAgainstEn1999) {
  struct Case {
    int code;
    const char* name;
    double t0, t1, fo, fu, a, foh, fuh, ro, ru;
  } const cases[] = {
      {0, "3004 H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7},
      {12, "5005 O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1},
      {31, "5083 O/H111 > 50", 50.001, 80, 115, 270, 14, 115, 270, 1, 1},
      {96, "6082 T6 (T)", 0, 100, 250, 290, 5, 125, 185, 0, 0},
  };
  for (const Case& c : cases) {
    const Aluguete* r = Get_Aluguete(c.code);
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(r->t_min, c.t0) << c.code;
    EXPECT_EQ(r->t_max, c.t1) << c.code;
    EXPECT_EQ(Get_Aluguete_fo(c.code), c.fo) << c.code;
    EXPECT_EQ(Get_Aluguete_fu(c.code), c.fu) << c.code;
    EXPECT_EQ(r->A, c.a) << c.code;
    EXPECT_EQ(r->f_o_haz, c.foh) << c.code;
    EXPECT_EQ(r->f_u_haz, c.fuh) << c.code;
    EXPECT_EQ(r->rho_o_haz, c.ro) << c.code;
    EXPECT_EQ(r->rho_u_haz, c.ru) << c.code;
    EXPECT_EQ(r->E, 70000) << c.code;  // EN 1999-1-1 3.2.5
  }
  EXPECT_STREQ(Get_Aluguete_Legierung(0), "3004");
  EXPECT_STREQ(Get_Aluguete_Zustand(1), "H24/H34");
  EXPECT_STREQ(Get_Aluguete_Zustand(95), "T6, l\x84ngs");
  EXPECT_STREQ(Get_Aluguete_Name(30), "5083 O/H111 \xF3 50");
}

TEST_F(AluminiumGrades, CodesWithoutRowGetTheFallback) {
  for (int32_t code : {97, -1, 0x8005}) {
    EXPECT_STREQ(Get_Aluguete_Name(code), "?????") << code;
    EXPECT_EQ(Get_Aluguete_fo(code), 0) << code;
    EXPECT_EQ(Get_Aluguete_fu(code), 0) << code;
    EXPECT_EQ(Get_Aluguete(code)->code, -1) << code;
  }
  EXPECT_EQ(Get_Aluguete_Nr(0)->code, -1);
}

TEST_F(AluminiumGrades, UserGrades) {
  Aluguete row = *Get_Aluguete(0);
  row.code = 5;
  row.name = "eigen";
  EXPECT_EQ(Set_Aluguete(&row), 0x8005);
  row.name = nullptr;
  row.f_o = 111;
  EXPECT_EQ(Set_Aluguete(&row), 0x8005);  // same number: replaced
  ASSERT_EQ(Count_Aluguete(), 1);
  EXPECT_STREQ(Get_Aluguete_Name(0x8005), "?????");
  EXPECT_EQ(Get_Aluguete_fo(0x8005), 111);
  row.code = 6;
  row.name = "zwei";
  Set_Aluguete(&row);
  EXPECT_STREQ(Get_Aluguete_Nr(1)->name, "zwei");
  EXPECT_EQ(Set_Aluguete(nullptr), 0);

  EXPECT_EQ(Delete_Aluguete(0x8005), 1);
  EXPECT_EQ(Delete_Aluguete(0x8005), 0);
  EXPECT_STREQ(Get_Aluguete_Nr(0)->name, "zwei");
  Clear_Aluguete();
  EXPECT_EQ(Count_Aluguete(), 0);
}

TEST_F(AluminiumGrades, ListAndNames) {
  int width = 0, count = 0;
  const HolzListenEintrag* e = Get_Holz_Klassenliste(16, &width, &count, BLACK_CI);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(width, 15);
  EXPECT_EQ(count, 51);  // the sheet grades; every entry has its text
  EXPECT_STREQ(e[50].text, "8011A H26");
  EXPECT_STREQ(Get_Holz_Materialname(16, 12), "Aluminiumblech 5005 O/H111");
  EXPECT_STREQ(Get_Holz_Materialname(16, -1), "Aluminiumblech ");

  const int values[] = {4, 7};
  EXPECT_EQ(Get_Int_aus_Liste(1, values, 2), 7);
  EXPECT_EQ(Get_Int_aus_Liste(2, values, 2), 0);
  const int32_t codes[] = {0, 12, 96};
  EXPECT_EQ(Fill_Aluguete_Liste(1, codes, 3, 96), 2);
  EXPECT_EQ(Fill_Aluguete_Liste(1, codes, 3, 5), 0);
}

}  // namespace
