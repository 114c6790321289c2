// The dialog kit's material pages over the DIN 1045-1 records that the concrete library
// installs: the dialogs of a free concrete and a free steel driven like a user, with the
// values they show and keep.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "concrete/din1045_material.h"
#include "concrete/library.h"
#include "dialogkit/material_pages.h"
#include "fresh_process.h"
#include "platform/text/cp850.h"

namespace {

class KitMaterials : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    Init_Grafik_Mode();
    Register_Concrete();
  }
  static void queue(const std::string& line) { ASSERT_TRUE(Winlib_Queue(line)) << line; }
  static std::string shot(const char* name) {
    const char* dir = std::getenv("TARNO_SCREENSHOTS");
    return dir ? std::string("shot ") + dir + "/" + name : std::string("pause");
  }
  // The texts drawn at (x, y) of the page area of the dialog, last drawing first.
  static std::string drawn_at(int x, int y) {
    std::string found;
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.x == x && t.y == y) found = t.text;
    return found;
  }
};

TEST_F(KitMaterials, RegisteringTheLibraryInstallsTheRecords) {
  const MaterialServices& s = Material_Services();
  EXPECT_EQ(s.init_concrete, &Init_Beton_DIN1045_1);
  EXPECT_EQ(s.init_steel, &Init_Betonstahl_BSt500);
  EXPECT_EQ(s.calc_ecm, &Calc_Beton_Ecm);
  ASSERT_NE(s.concrete_fields, nullptr);
  ASSERT_NE(s.steel_fields, nullptr);
  BetonDIN1045_1 c{};
  const ConcreteFields f = s.concrete_fields(&c);
  EXPECT_EQ(f.auto_ecm, &c.valid);
  EXPECT_EQ(f.eps_c2u, &c.eps_c2u);
  BetonstahlDIN1045_1 st{};
  EXPECT_EQ(s.steel_fields(&st).eps_uk, &st.eps_uk);
}

// The dialog of 440 x 220 centred on the screen: sheet (297, 227)-(752, 522), its page area
// at (305, 268); the page is drawn at (10, 5) of it, values 75 + 7 pixels further right.
constexpr int kAreaX = 305, kAreaY = 268;
constexpr int kValueX = kAreaX + 10 + 82;

TEST_F(KitMaterials, TheFreeConcreteStartsAsC25And30WithTheMeanModulusOfTheStandard) {
  BetonDIN1045_1 c{};
  c.fck = 99000;
  queue(shot("concrete_page.png"));
  queue("button 200");
  EXPECT_EQ(Define_Concrete_Parameters(&c), 1);
  EXPECT_STREQ(c.name, "C25/30");
  EXPECT_DOUBLE_EQ(c.fck, 25000);
  EXPECT_DOUBLE_EQ(c.alpha, 0.85);
  EXPECT_DOUBLE_EQ(c.rho, 2200);
  // E_cm = 9500·(25 + 8)^(1/3)·(0.8 + 33/440) = 26662.6 MN/m²; DIN 1045-1 Table 9 gives
  // 26 700 for C25/30.
  EXPECT_EQ(drawn_at(kValueX, kAreaY + 5 + 207), " 26662.6");
  EXPECT_NEAR(c.ecm, 9500 * std::cbrt(33.0) * (0.8 + 33.0 / 440) * 1000, 1e-3);
  EXPECT_NEAR(c.ecm / 1000, 26700, 50);
  EXPECT_EQ(drawn_at(kValueX, kAreaY + 5 + 103), "   25.00");
  EXPECT_EQ(drawn_at(kValueX, kAreaY + 5 + 126), "   2.000");
  EXPECT_EQ(drawn_at(kValueX, kAreaY + 5 + 149), "   3.500");
  EXPECT_EQ(drawn_at(kValueX, kAreaY + 5 + 57), "  2200.0");
  bool titled = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    titled |= t.text == "Freie Definition des Betons";
  EXPECT_TRUE(titled);
}

TEST_F(KitMaterials, ConfirmingKeepsTheEditsAndCancellingLeavesTheStandardConcrete) {
  const std::string fck_field = "click " + std::to_string(kValueX + 20) + " " +
                                std::to_string(kAreaY + 5 + 103 - 4);
  struct Case {
    const char* button;
    int result;
    double fck;  // kN/m²
  };
  for (const Case k : {Case{"button 200", 1, 30000}, Case{"button 100", 0, 25000}}) {
    BetonDIN1045_1 c{};
    c.fck = 99000;
    queue(fck_field);
    queue("type 30");
    queue(k.button);
    EXPECT_EQ(Define_Concrete_Parameters(&c), k.result) << k.button;
    EXPECT_NEAR(c.fck, k.fck, 1e-6) << k.button;
    EXPECT_NEAR(c.ecm, Calc_Beton_Ecm(k.fck), 1e-3) << k.button;
    EXPECT_NEAR(c.eps_c2, -0.002, 1e-15);
    EXPECT_EQ(c.valid, 1);
  }
}

TEST_F(KitMaterials, TheFreeSteelStartsAsBSt500A) {
  BetonstahlDIN1045_1 st{};
  // The dialog of 470 x 170: sheet from (282, 252), page area at (290, 293), page at (10, 5).
  const int x = 290 + 10 + 82, y = 293 + 5;
  queue(shot("steel_page.png"));
  queue("button 100");
  EXPECT_EQ(Define_Steel_Parameters(&st), 0);
  EXPECT_EQ(drawn_at(x, y + 23), "  500.00");
  EXPECT_EQ(drawn_at(x, y + 46), "  525.00");
  EXPECT_EQ(drawn_at(x, y + 69), "  25.000");
  EXPECT_EQ(drawn_at(x, y + 92), "200000.0");
  EXPECT_STREQ(st.name, "BSt 500 (A)");
  EXPECT_NEAR(st.ftk, 525000, 1e-6);
  EXPECT_NEAR(st.eps_uk, 0.025, 1e-15);
  EXPECT_NEAR(st.es, 200000000, 1e-3);
}

}  // namespace
