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

// EN 1999-1-1: the library's reference rows 0, 12, 31 (Table 3.2a) and 96, and further rows
// of Table 3.2b (extruded products) as reproduced on dnaop.com/html/60238_7.html, among them
// the HAZ strengths of cells the table joins over several rows (5083 H14/24/34, 6060 T5
// above 5 mm, 6005A T6 5 < t <= 10 mm): thickness range, f_o, f_u, A, f_o,haz, f_u,haz,
// ρ_o,haz, ρ_u,haz, buckling class.
TEST_F(AluminiumGrades, TableRowsAgainstEn1999) {
  struct Case {
    int code;
    const char* name;
    double t0, t1, fo, fu, a, foh, fuh, ro, ru;
    const char* cls;
  } const cases[] = {
      {0, "3004 H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B"},
      {12, "5005 O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B"},
      {31, "5083 O/H111 > 50", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B"},
      {96, "6082 T6 (T)", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A"},
      {51, "5083 O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B"},
      {53, "5083 H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A"},
      {58, "6060 T5 > 5", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B"},
      {59, "6060 T6 \xF3 15", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A"},
      {67, "6061 T6 \xF3 20", 0, 20, 240, 260, 8, 115, 175, 0.48, 0.67, "A"},
      {73, "6063 T66 > 10", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A"},
      {76, "6005A T6 \xF3 10", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A"},
      {80, "6106 T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A"},
  };
  for (const Case& c : cases) {
    const Aluguete* r = Get_Aluguete(c.code);
    EXPECT_STREQ(r->name, c.name);
    EXPECT_EQ(Get_Aluguete_tmin(c.code), c.t0) << c.code;
    EXPECT_EQ(Get_Aluguete_tmax(c.code), c.t1) << c.code;
    EXPECT_EQ(Get_Aluguete_fo(c.code), c.fo) << c.code;
    EXPECT_EQ(Get_Aluguete_fu(c.code), c.fu) << c.code;
    EXPECT_EQ(r->A, c.a) << c.code;
    EXPECT_EQ(r->f_o_haz, c.foh) << c.code;
    EXPECT_EQ(r->f_u_haz, c.fuh) << c.code;
    EXPECT_EQ(r->rho_o_haz, c.ro) << c.code;
    EXPECT_EQ(r->rho_u_haz, c.ru) << c.code;
    EXPECT_STREQ(r->buckling_class, c.cls) << c.code;
    EXPECT_EQ(r->E, 70000) << c.code;  // EN 1999-1-1 3.2.5
  }
  EXPECT_STREQ(Get_Aluguete_Legierung(0), "3004");
  EXPECT_STREQ(Get_Aluguete_Zustand(1), "H24/H34");
  EXPECT_STREQ(Get_Aluguete_Zustand(95), "T6, l\x84ngs");
  EXPECT_STREQ(Get_Aluguete_Name(30), "5083 O/H111 \xF3 50");
}

// Every row with strengths is consistent in itself: f_o < f_u, the HAZ strengths do not
// exceed the parent's, the printed ρ are the HAZ ratios to two decimals (the tables' own
// definition), the range is not empty. Every other row answers 0, so a joint with such a
// plate gets no bearing capacity instead of a made-up one.
TEST_F(AluminiumGrades, SourcedRowsAreConsistentOthersAnswerZero) {
  int filled = 0;
  for (int code = 0; code < kAlugueteRows; ++code) {
    const Aluguete* r = Get_Aluguete(code);
    if (r->f_o == 0) {
      EXPECT_EQ(r->f_u, 0) << code;
      EXPECT_EQ(r->f_o_haz, 0) << code;
      EXPECT_EQ(r->f_u_haz, 0) << code;
      continue;
    }
    ++filled;
    EXPECT_LT(r->f_o, r->f_u) << code;
    EXPECT_LE(r->f_o_haz, r->f_o) << code;
    EXPECT_LE(r->f_u_haz, r->f_u) << code;
    EXPECT_LT(r->t_min, r->t_max) << code;
    EXPECT_TRUE(std::string(r->buckling_class) == "A" || std::string(r->buckling_class) == "B")
        << code;
    if (r->rho_o_haz > 0) {
      EXPECT_NEAR(r->rho_o_haz, r->f_o_haz / r->f_o, 0.005 + 1e-9) << code;
      EXPECT_NEAR(r->rho_u_haz, r->f_u_haz / r->f_u, 0.005 + 1e-9) << code;
    }
  }
  EXPECT_EQ(filled, 30);
  // Not found in a public reproduction: 3004 H24/H34, 5083 O/H111 up to 50 mm, 6061 T6 up
  // to 25 mm, 6082 T6 (L).
  for (int code : {1, 30, 66, 95}) {
    EXPECT_EQ(Get_Aluguete_fo(code), 0) << code;
    EXPECT_EQ(Get_Aluguete_fu(code), 0) << code;
  }
  // 5083 O/H111: the two rows meet at 50 mm as their names say.
  EXPECT_EQ(Get_Aluguete_tmin(30), 0);
  EXPECT_EQ(Get_Aluguete_tmax(30), 50);
  EXPECT_EQ(Get_Aluguete_tmin(31), 50.001);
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
