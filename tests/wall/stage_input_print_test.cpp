// The stage chapter's redistribution paragraphs against the earth-pressure model: the values
// the list prints are read back and the figure they describe, worked out by hand after the
// EAB figures, is compared with the ordinates the model built.
#include "wall/stage_input_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "support/files.h"
#include "wall/erddruck_model.h"
#include "wall/load_model.h"
#include "wall_support.h"

namespace {

// One soil layer with K_ah 0.3 given, gamma 18, excavated to 6 m (foot at 10 m) with wall
// friction 0: the active ordinate is 5.4 z, E_h above the excavation 0.5 * 6 * 32.4 = 97.2
// kN/m. The soil weight is load case 2 "Boden".
class StageRedistribution : public WallTest {
 protected:
  void SetUp() override {
    ids = 0;
    WallTest::SetUp();
    c.wall.wall_kind = 0;
    c.wall.height = 400.0;
    c.standard = 1;
    c.wall_friction_active = 0;
    c.partial_factors[13] = {1.40, 1.30, 1.20};
    Stage().foot_level = 10.0;
    Stage().excavation_level = 6.0;
    c.layers.emplace_back();
    Bodenschicht& b = c.layers.back();
    Init_Bodenschicht(&b);
    b.flags = 1 << 1;
    b.k_ah = 0.3;
    b.thickness = 12.0;
    b.bottom_level = 12.0;
    b.friction_angle = 30.0;
    b.soil_weight = 18.0;
    b.buoyant_weight = 10.0;
    c.layer_count = 1;
    Lastfall* lf = Get_Lastfall(Action(0, 2, {"Boden"}), 0);
    Settings(lf).s[kSettingAushub] = 1;
    Init_LastbildDaten(2, Add_LastbildDaten(lf));
    group.rows.resize(1);
    group.rows[0].factor1 = {1.0};
    group.rows[0].factor2 = {1.0};
    Stage().redistribution_active = 1;
    Stage().redistribution_range = 0;
    Set_Lastfall_Umlagerung(0, 1);
  }
  void TearDown() override {
    Free_Load_Model(&model);
    WallTest::TearDown();
  }
  Aushubzustand& Stage() { return c.stages[0]; }
  // The horizontal active ordinate of the model just below depth z.
  double Active_At(double z) {
    const ErddruckSchichtErgebnis* r = model.active_results[0];
    for (int i = 0; i < model.active_counts[0]; ++i)
      if (r[i].tiefe_oben <= z + 1e-9 && z < r[i].tiefe_unten - 1e-9)
        return r[i].e_h_oben + (z - r[i].tiefe_oben) * (r[i].e_h_unten - r[i].e_h_oben) /
                                   (r[i].tiefe_unten - r[i].tiefe_oben);
    return -1.0;
  }
  // The redistribution paragraphs of the stage, as UTF-8.
  std::string Printed() {
    const std::string name = dir.file("stage.oli");
    std::FILE* f = std::fopen(name.c_str(), "w");
    EXPECT_NE(f, nullptr);
    Print_Umlagerung(f, c, 0);
    std::fclose(f);
    return Cp850_To_Utf8(Read_File_Bytes(name));
  }
  TempDir dir{"tarno-stage"};
  Ergebnisgruppe group{"GZ 1B", 0, 0, {}};
  LoadModel model;
};

// The number the list prints after "name = " (NaN when it prints none).
double value_after(const std::string& list, const std::string& name) {
  const std::size_t at = list.find(name + " = ");
  if (at == std::string::npos) return std::nan("");
  return std::strtod(list.c_str() + at + name.size() + 3, nullptr);
}

// The (z, e) rows of the list's table.
std::vector<std::pair<double, double>> table_rows(const std::string& list) {
  std::vector<std::pair<double, double>> rows;
  std::istringstream in(list.substr(std::min(list.find("#SHOWTABLE"), list.size())));
  for (std::string line; std::getline(in, line) && line != "#END_OF_TEXT";) {
    std::istringstream words(line);
    double z = 0.0, e = 0.0;
    std::string rest;
    if (line.find("╬") == std::string::npos && (words >> z >> e) && !(words >> rest))
      rows.emplace_back(z, e);
  }
  return rows;
}

}  // namespace

// Each figure as the EAB draws it, built from the printed values alone over the range from
// the head to the excavation level g = 6 m with E_h = 97.2 kN/m:
// - rectangle: F E_h / g;
// - rectangles: e = E_h / ((z1 + g - z2) f + (z2 - z1)), f e above z1 and below z2;
// - trapezoid: plateau G = F E_h / A, A = (f + 1) (g - z2) / 2 + (z2 - z1 / 2), rising from 0
//   at the head to G at z1, falling from G at z2 to f G at g (figure 2: z1 and z2 at the
//   anchors);
// - free figure: the points' ordinates scaled to F E_h.
TEST_F(StageRedistribution, PrintedFigureValuesDescribeTheOrdinatesTheModelBuilt) {
  struct Case {
    const char* what;
    int figure;
    double z1, z2, f, F;
    bool anchors;
  };
  const Case cases[] = {
      {"rectangle", 0, 0, 0, 0, 1.1, false},
      {"rectangles", 1, 2.0, 4.0, 0.5, 1.3, false},
      {"trapezoid at the anchors", 2, 0, 0, 0.7, 1.0, true},
      {"figure 2 without anchors", 2, 0, 0, 0.7, 1.2, false},
      {"trapezoid", 3, 1.0, 3.0, 0.5, 1.2, false},
      {"free", 4, 0, 0, 0, 1.25, false},
  };
  constexpr double kEh = 97.2, kG = 6.0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Stage().redistribution_figure = k.figure;
    Stage().redistribution_z1 = k.z1;
    Stage().redistribution_z2 = k.z2;
    Stage().redistribution_f = k.f;
    Stage().redistribution_F = k.F;
    Stage().redistribution_rows = 3;
    const double points[3][2] = {{0.0, 0.0}, {2.0, 1.0}, {6.0, 1.0}};
    for (int i = 0; i < 3; ++i) {
      Stage().redistribution_a[static_cast<std::size_t>(i)] = points[i][0];
      Stage().redistribution_b[static_cast<std::size_t>(i)] = points[i][1];
    }
    if (k.anchors) {
      Resize_Anker(2, &c);
      const double levels[] = {1.5, 4.0};
      for (int i = 0; i < 2; ++i) {
        c.anchors[static_cast<std::size_t>(i)].id = i + 1;
        c.anchors[static_cast<std::size_t>(i)].anchor_level = levels[i];
        Stage().anchor_switches[static_cast<std::size_t>(i)] = {i + 1, 1};
      }
    }
    Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
    const std::string list = Printed();
    EXPECT_NE(list.find("Umgelagerte Lastfälle: 2: Boden"), std::string::npos) << list;
    // The free figure ends at its last point, the others at the end of the chosen range.
    EXPECT_EQ(list.find("Umlagerung bis zur Aushubsohle") != std::string::npos, k.figure != 4);

    const double big_f = value_after(list, "F");
    const double z1 = value_after(list, "z╬\\1╬r");
    const double z2 = value_after(list, "z╬\\2╬r");
    const double f = value_after(list, "f╬\\u╬r");
    std::vector<std::pair<double, double>> free = table_rows(list);
    auto figure_at = [&](double z) {
      switch (k.figure == 2 && !k.anchors ? 0 : k.figure) {
        case 0:
          return big_f * kEh / kG;
        case 1: {
          const double e = kEh / ((z1 + kG - z2) * f + (z2 - z1));
          return z < z1 || z >= z2 ? f * e : e;
        }
        case 2:
        case 3: {
          const double g = big_f * kEh / ((f + 1.0) * 0.5 * (kG - z2) + (z2 - z1 * 0.5));
          if (z < z1) return g * z / z1;
          if (z < z2) return g;
          return g * (1.0 - (1.0 - f) * (z - z2) / (kG - z2));
        }
        default: {
          double area = 0.0, e = 0.0;
          for (std::size_t i = 0; i + 1 < free.size(); ++i) {
            const auto [za, ea] = free[i];
            const auto [zb, eb] = free[i + 1];
            area += (zb - za) * (ea + eb) / 2.0;
            if (z >= za && z < zb) e = ea + (z - za) * (eb - ea) / (zb - za);
          }
          return big_f * kEh / area * e;
        }
      }
    };
    // Only what the figure takes is printed: F where it scales the resultant, the levels
    // and the ratio where they shape it, the points of the free figure.
    EXPECT_EQ(std::isnan(big_f), k.figure == 1);
    EXPECT_EQ(std::isnan(z1), k.figure == 0 || k.figure == 4 || (k.figure == 2 && !k.anchors));
    EXPECT_EQ(free.size(), k.figure == 4 ? 3u : 0u);
    if (k.figure == 2 && k.anchors) {
      EXPECT_DOUBLE_EQ(z1, 1.5);
      EXPECT_DOUBLE_EQ(z2, 4.0);
      EXPECT_DOUBLE_EQ(f, 0.0);  // the figure falls to zero at the excavation level
    }
    for (double z : {0.5, 1.2, 1.8, 2.5, 3.5, 4.5, 5.5})
      EXPECT_NEAR(Active_At(z), figure_at(z), 1e-3) << "z = " << z << "\n" << list;
    // Below the excavation the classical pressure goes on.
    EXPECT_NEAR(Active_At(8.0), 5.4 * 8.0, 1e-6);
    TearDown();  // a fresh wall for the next case
    SetUp();
  }
}

// A load case not chosen for the redistribution is named as superposed after it; with none
// chosen the model leaves the pressure as it is, and the list says so instead of naming a
// figure's values.
TEST_F(StageRedistribution, TheLoadCasesTakenAndLeftAreNamed) {
  Stage().redistribution_figure = 0;
  LastbildDaten* q = Surface(10.0);
  ASSERT_NE(q, nullptr);
  Set_Lastfall_Umlagerung(1, 0);
  std::string list = Printed();
  EXPECT_NE(list.find("Umgelagerte Lastfälle: 2: Boden\n"), std::string::npos) << list;
  EXPECT_NE(list.find("Nicht umgelagerte Lastfälle (nach der Umlagerung überlagert): 4: LF\n"),
            std::string::npos)
      << list;

  Set_Lastfall_Umlagerung(0, 0);
  group.rows[0].factor1 = {1.0, 1.5};
  group.rows[0].factor2 = {1.0, 1.0};
  Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
  for (double z : {1.0, 3.0}) EXPECT_NEAR(Active_At(z), 5.4 * z + 5.0, 1e-6) << z;
  list = Printed();
  EXPECT_NE(list.find("Kein Lastfall des Aushubzustands ist für die Umlagerung gewählt"),
            std::string::npos)
      << list;
  EXPECT_EQ(list.find("Umlagerungsfigur"), std::string::npos);
}
