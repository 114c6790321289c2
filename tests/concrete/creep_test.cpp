// Creep coefficient and shrinkage strain against EN 1992-1-1 Annex B and 3.1.4 (Tab. 3.2,
// Tab. 3.3) and the DIN 1045-1 formulas, hand-computed; and the standard family of the
// active checks with its notice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "base/alloc.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "concrete/check_family.h"
#include "concrete/creep.h"
#include "platform/winlib/backend.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "tests/concrete/fresh_process.h"

namespace {

class Creep : public FreshProcess {};

TEST_F(Creep, CreepCoefficientOfAnnexB) {
  // φ(∞, 28) for RH 50 %, h0 200 mm, computed by hand step by step. Code 4: EN 1992-1-1
  // (B.1)-(B.8) with β(f_cm) = 16.8/√f_cm (B.4); code 1: DIN 1045-1 with 16.76/√f_cm. For
  // "42.5 N", f_cm 38: φ_RH 1.77768, β(t0) 0.488450, β_H 539.96, β_c 0.993739.
  struct Case {
    int code, cement;
    double h0, fcm, phi;
  };
  constexpr Case kCases[] = {
      {4, 3, 200, 38, 2.28637},  // "42.5 R": t0,eff = 28·(9/(2+28^1.2)+1)^1
      {4, 2, 200, 38, 1.77768 * (16.8 / 6.16441) * 0.488450 * 0.993739},
      {4, 2, 200, 28, 2.85833},  // below f_cm 35: α1 = α2 = α3 = 1, still 16.8/√f_cm
      {1, 2, 200, 38, 1.77768 * (16.76 / 6.16441) * 0.488450 * 0.993739},
      {1, 2, 150, 28, 3.37747},  // the wall's defaults: C20/25, "42.5 N", h0 150
  };
  for (const Case& c : kCases) {
    Set_Kriech_Norm(c.code);
    EXPECT_NEAR(Calc_Kriechzahl(50, c.cement, c.h0, 28, 25550, c.fcm, nullptr), c.phi, 2e-5)
        << "code " << c.code << ", cement " << c.cement << ", f_cm " << c.fcm;
  }
  Set_Kriech_Norm(1);
  EXPECT_NEAR(Calc_Kriechzahl(50, 2, 200, 28, 99999, 38, nullptr), 2.34600, 1e-5);  // t capped
  EXPECT_EQ(Calc_Kriechzahl(50, 2, 0, 28, 25550, 38, nullptr), 0);
  EXPECT_EQ(Calc_Kriechzahl(50, 2, 200, 30000, 25550, 38, nullptr), 0);  // t0 above t
}

TEST_F(Creep, ShrinkageOfSection314) {
  // Code 4: ε_ca 0.05, ε_cd,0 0.48224 (Tab. 3.2 ≈ 0.48), k_h 0.85 (Tab. 3.3), β_ds 0.995591.
  Set_Kriech_Norm(4);
  EXPECT_NEAR(Calc_Schwindmass(50, 2, 200, 0, 25550, 38, 30, nullptr), -(0.05 + 0.995591 * 0.85 * 0.48224), 1e-4);
  EXPECT_NEAR(Calc_Schwindmass(50, 2, 200, 0, 25550, 38, 30, nullptr), -0.45810, 1e-5);
  // k_h interpolated: 0.925 at 150 mm, 0.725 at 400 mm (ratios of the drying parts).
  const double at200 = Calc_Schwindmass(50, 2, 200, 0, 25550, 38, 10, nullptr);  // no autogenous part
  const double at150 = Calc_Schwindmass(50, 2, 150, 0, 25550, 38, 10, nullptr);
  const double bds150 = 25550 / (25550 + 0.04 * std::sqrt(150.0 * 150 * 150));
  const double bds200 = 25550 / (25550 + 0.04 * std::sqrt(200.0 * 200 * 200));
  EXPECT_NEAR(at150 / at200, 0.925 * bds150 / (0.85 * bds200), 1e-9);
  const double at400 = Calc_Schwindmass(50, 2, 400, 0, 25550, 38, 10, nullptr);
  const double bds400 = 25550 / (25550 + 0.04 * std::sqrt(400.0 * 400 * 400));
  EXPECT_NEAR(at400 / at200, 0.725 * bds400 / (0.85 * bds200), 1e-9);
  EXPECT_EQ(Calc_Schwindmass(50, 2, 0, 0, 25550, 38, 30, nullptr), 0);
  Set_Kriech_Norm(1);
  EXPECT_NEAR(Calc_Schwindmass(50, 2, 200, 0, 25550, 38, 30, nullptr), -0.61795, 1e-5);
  EXPECT_NEAR(Calc_Schwindmass(50, 2, 150, 0, 25550, 28, 20, nullptr), -0.67002, 1e-5);
}

TEST_F(Creep, PrintedComputation) {
  TempDir dir{"creep"};
  const std::string path = dir.file("list.oli");
  std::FILE* f = std::fopen(path.c_str(), "w");
  Set_Kriech_Norm(4);
  Calc_Kriechzahl(50, 2, 200, 25545, 25550, 38, f);
  Calc_Kriechzahl(50, 2, 0, 28, 25550, 38, f);  // h0 0 prints nothing
  Set_Kriech_Norm(1);
  Calc_Schwindmass(50, 2, 200, 0, 25550, 38, 30, f);  // the DIN shrinkage prints nothing
  std::fclose(f);
  const std::string text = Read_File_Bytes(path);
  EXPECT_NE(text.find("\xCE_Kriechzahl\xCEr"), std::string::npos);
  EXPECT_NE(text.find("= 5.00 d"), std::string::npos);
  EXPECT_NE(text.find(") = 16.8/f"), std::string::npos) << "the constant of (B.4) that was used";
  EXPECT_EQ(text.find("Schwindma"), std::string::npos);
  EXPECT_EQ(text.find("Kriechzahl"), text.rfind("Kriechzahl"));
}

class Families : public Creep {
 protected:
  NchwTyp types[6]{};
  void check(int slot, int id) {
    types[slot].id = id;
    Nchw* n = Create_Nchw();
    n->typ = &types[slot];
    n->flags = 1;
  }
};

TEST_F(Families, TheFirstFamilyWithActiveChecksAndTheNotice) {
  EXPECT_EQ(Get_Norm_Of_Active_Checks(1), -1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  check(0, 41);
  check(1, 31);
  EXPECT_EQ(Get_Norm_Of_Active_Checks(1), 4);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].title, "Stahlbetonbauteile *** E-Modul");
  EXPECT_EQ(Winlib_Boxes()[0].lines.size(), 6u);
  EXPECT_EQ(Get_Norm_Of_Active_Checks(1), 4);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);  // once per run
  EXPECT_EQ(Limit_Betonklasse_For_Checks(40), 34);

  Free_Nchw_List();
  check(2, 92);
  EXPECT_EQ(Get_Norm_Of_Active_Checks(1), 21);
  Free_Nchw_List();
  check(3, 1);
  EXPECT_EQ(Get_Norm_Of_Active_Checks(1), 0);

  char* centred = Center_String("abc", 8);
  EXPECT_STREQ(centred, "   abc  ");
  Mem_Free(__FILE__, __LINE__, "test", centred);
  char* cut = Center_String("abcdef", 4);
  EXPECT_STREQ(cut, "abcd");
  Mem_Free(__FILE__, __LINE__, "test", cut);
  char* stripped = Strip_Blanks(" a b  c ");
  EXPECT_STREQ(stripped, "abc");
  Mem_Free(__FILE__, __LINE__, "test", stripped);
}

}  // namespace
