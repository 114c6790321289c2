// A new wall from the installation's empty template, given only what a user must give: one
// soil layer with its load case, an area load and the excavation level. It calculates as a
// cantilever fixed after Blum, with the active earth pressure named for its design, and its
// embedment meets the moment equilibrium about the foot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/component_files.h"
#include "checkgen/library.h"
#include "component/input_file.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "wall/beam_model.h"
#include "wall/framework.h"
#include "wall/library.h"
#include "wall/stage_calc.h"
#include "wall_support.h"

namespace {

// Blum's cantilever with a surcharge q on the earth side, triangular pressures K γ z and a
// rectangle Ka q, moments about the theoretical foot at depth t below the excavation h:
// Ka γ (h + t)³ / 6 + Ka q (h + t)² / 2 = Kp γ t³ / 6, solved by bisection.
double blum_embedment(double ka, double kp, double gamma, double q, double h) {
  const auto excess = [&](double t) {
    return kp * gamma * t * t * t / 6.0 - ka * gamma * std::pow(h + t, 3) / 6.0 -
           ka * q * (h + t) * (h + t) / 2.0;
  };
  double lo = 0.0, hi = 10.0 * h;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2.0;
    (excess(mid) < 0.0 ? lo : hi) = mid;
  }
  return lo;
}

class TemplateWall : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    // The wall's services as the program has them: the reader takes the template's profile
    // from the installed sheet-pile library.
    Register_Wall();
    Set_Wall_Component(&c);
    const std::string path = std::string(std::getenv("TARNO_HOME")) + "/LEER_001.INP";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"),
                                                         std::fclose);
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(Read_Input_File(file.get(), &c), 0);
    Set_Component_Path(temp_.file("NEU").c_str());
    Read_Output_Control_File();
    Build_Output_Selections();
    Register_Wall_Beam_Hooks();
    Register_Checkgen();
    Init_Nachweis_Definitions();
  }

  TempDir temp_{"template_wall"};
};

TEST_F(TemplateWall, SoilALoadAndAnExcavationLevelCalculateABlumCantilever) {
  // What the template gives a new stage, before the user touches it.
  Aushubzustand& s = c.stages[0];
  EXPECT_EQ(s.foot_support, 0);           // "Einspannung nach BLUM": the embedment is found
  EXPECT_EQ(s.design_earth_pressure, 1);  // "Aktiver Erddruck Ea"
  EXPECT_EQ(c.stage_count, 1);

  // The user's soil (given Kah and Kph), its weight on a permanent load case, an area load
  // of 10 kN/m² from the wall head on, and the excavation level 4.00 m.
  constexpr double kGamma = 18.0, kKa = 1.0 / 3.0, kKp = 3.0, kQ = 10.0, kH = 4.0;
  Bodenschicht b;
  Init_Bodenschicht(&b);
  b.flags = (1 << 1) | (1 << 5);  // given Kah and Kph
  b.k_ah = kKa;
  b.k_ph = kKp;
  b.friction_angle = 30.0;
  b.soil_weight = kGamma;
  b.buoyant_weight = 10.0;
  b.thickness = b.bottom_level = 99.0;
  c.layers.assign(1, b);
  c.layer_count = 1;
  Lastfall* soil = Get_Lastfall(Action(0, 1, {"Boden"}), 0);
  Settings(soil).s[kSettingAushub] = 1;
  Init_LastbildDaten(2, Add_LastbildDaten(soil));
  Surface(kQ);
  s.excavation_level = kH;

  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1);
  // The foot lies a centimetre below the balance of the moments (the search's step).
  const double t = blum_embedment(kKa, kKp, kGamma, kQ, kH);
  EXPECT_NEAR(t, 4.186, 0.001);
  EXPECT_NEAR(s.foot_level - 0.01, kH + t, 0.01);

  const std::string list = Read_File_Bytes(temp_.file("NEU") + "_0.oli");
  EXPECT_NE(list.find("Fußlagerung:  Einspannung nach BLUM"_cp), std::string::npos);
  EXPECT_NE(list.find("Bemessungserddruck: Aktiver Erddruck"), std::string::npos);
  EXPECT_EQ(list.find("Horizontal fest"), std::string::npos);
  EXPECT_EQ(list.find("nicht erfüllt"_cp), std::string::npos);
}

// A wall written from an earlier template holds "Larssen 601" without its static values
// until the wall's dialog takes them from the library. Calculated so, it bent without
// stiffness and the embedment came out at 0.83 m instead of Blum's 3.70 m; now the
// calculation is refused with a box that says why, and nothing is calculated.
TEST_F(TemplateWall, WallWithoutSectionValuesIsNotCalculated) {
  Bodenschicht b;
  Init_Bodenschicht(&b);
  c.layers.assign(1, b);
  c.layer_count = 1;
  Lastfall* soil = Get_Lastfall(Action(0, 1, {"Boden"}), 0);
  Settings(soil).s[kSettingAushub] = 1;
  Init_LastbildDaten(2, Add_LastbildDaten(soil));
  c.stages[0].excavation_level = 4.0;
  for (const bool area : {true, false}) {
    SCOPED_TRACE(area ? "no area" : "no moment of inertia");
    (area ? c.wall.section_area : c.wall.inertia_y) = 0.0;
    Init_Aushub_Results(1, 7);
    const std::size_t boxes = Winlib_Boxes().size();
    EXPECT_EQ(Calc_Aushub(0, 1), 0);
    ASSERT_EQ(Winlib_Boxes().size(), boxes + 1);
    EXPECT_EQ(Winlib_Boxes().back().lines.at(1), "Die Wand hat keine Querschnittswerte (A, I).");
    EXPECT_EQ(c.stages[0].foot_level, 0.0);
  }
}

}  // namespace
