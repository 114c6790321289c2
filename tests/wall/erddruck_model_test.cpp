// The earth-pressure load model of a check: partial factors, redistribution figures, the
// load zero point and the anchor levels of the trapezoid figure.
#include <algorithm>
#include <cmath>
#include <vector>

#include <array>

#include "base/memory.h"
#include "earthpressure/side_coefficients.h"
#include "geotech/safety_factors.h"
#include "wall/erddruck_model.h"
#include "wall/load_model.h"
#include "wall_support.h"

namespace {

using Records = std::vector<ErddruckSchichtErgebnis>;

// A block array of records; each item (top, bottom, e_h top, e_h bottom, e_v top, e_v bottom).
struct Rows {
  ErddruckSchichtErgebnis* r = nullptr;
  int n = 0;
  Rows(std::initializer_list<std::array<double, 6>> items) {
    n = static_cast<int>(items.size());
    r = static_cast<ErddruckSchichtErgebnis*>(Alloc_Block(sizeof(ErddruckSchichtErgebnis) * n));
    Init_Erddruck_Schichtergebnisse(n, r);
    int i = 0;
    for (const auto& v : items) {
      r[i].tiefe_oben = v[0];
      r[i].tiefe_unten = v[1];
      r[i].e_h_oben = v[2];
      r[i].e_h_unten = v[3];
      r[i].e_v_oben = v[4];
      r[i].e_v_unten = v[5];
      ++i;
    }
  }
  ~Rows() { Free_Erddruck_Schichtergebnisse(n, &r); }
  double area_h(int from, int to) const {
    double a = 0.0;
    for (int i = from; i <= to; ++i) a += (r[i].tiefe_unten - r[i].tiefe_oben) * (r[i].e_h_oben + r[i].e_h_unten) / 2;
    return a;
  }
  double area_v(int from, int to) const {
    double a = 0.0;
    for (int i = from; i <= to; ++i) a += (r[i].tiefe_unten - r[i].tiefe_oben) * (r[i].e_v_oben + r[i].e_v_unten) / 2;
    return a;
  }
};

// Triangle 0 to 5 m: e_h 0 -> 10 (E_h 25), e_v 0 -> 4 (E_v 10), as two records, plus a
// record below the range.
Rows Triangle() {
  return Rows{{0, 2.5, 0, 5, 0, 2}, {2.5, 5, 5, 10, 2, 4}, {5, 7, 1, 1, 9, 9}};
}

}  // namespace

TEST(ErddruckFigures, WorkedValues) {
  {
    Rows t = Triangle();
    Umlagerung_Rechteck(&t.r, &t.n, 1, 1.0);
    ASSERT_EQ(t.n, 2);
    EXPECT_DOUBLE_EQ(t.r[0].e_h_oben, 5.0);
    EXPECT_DOUBLE_EQ(t.r[0].e_h_unten, 5.0);
    EXPECT_DOUBLE_EQ(t.r[0].e_v_oben, 2.0);
    EXPECT_DOUBLE_EQ(t.r[1].tiefe_oben, 5.0);  // the record below keeps its place
    EXPECT_DOUBLE_EQ(t.r[1].e_v_unten, 9.0);
  }
  {
    Rows t = Triangle();
    Umlagerung_Trapez(&t.r, &t.n, 1, 1.0, 4.0, 0.5, 1.0);
    ASSERT_EQ(t.n, 4);
    EXPECT_NEAR(t.r[0].e_h_oben, 0.0, 1e-12);
    EXPECT_NEAR(t.r[0].e_h_unten, 25.0 / 4.25, 1e-9);  // G = 5.88235
    EXPECT_NEAR(t.r[1].e_h_unten, 5.88235, 1e-5);
    EXPECT_NEAR(t.r[2].e_h_unten, 2.94118, 1e-5);     // H = f G
    EXPECT_DOUBLE_EQ(t.r[2].tiefe_oben, 4.0);
  }
  {
    Rows t = Triangle();
    Umlagerung_Rechtecke(&t.r, &t.n, 1, 2.0, 4.0, 0.5);
    ASSERT_EQ(t.n, 4);
    EXPECT_NEAR(t.r[1].e_h_oben, 7.14286, 1e-5);
    EXPECT_NEAR(t.r[0].e_h_oben, 3.57143, 1e-5);
    EXPECT_NEAR(t.r[2].e_h_oben, 3.57143, 1e-5);
  }
}

// Every figure must give back the resultant times its factor, whatever the range's top.
TEST(ErddruckFigures, EveryFigureKeepsTheResultant) {
  enum Kind { Rechteck, Trapez, Rechtecke };
  struct Case {
    Kind kind;
    double a, b, f, big_f;
    int records;  // expected records of the figure
  };
  const Case cases[] = {
      {Rechteck, 0, 0, 0, 1.0, 1},   {Rechteck, 0, 0, 0, 1.2, 1},
      {Trapez, 1.5, 4, 0.5, 1.0, 3}, {Trapez, 1.5, 4, 0.0, 1.3, 3},
      {Trapez, 2, 2, 0.5, 1.0, 2},   // one kink level
      {Trapez, 0, 3, 0.5, 1.0, 2},   // plateau at the top
      {Trapez, 2, 9, 0.5, 1.0, 2},   // lower kink at the end
      {Trapez, 0, 0, 0.5, 1.0, 1},   // both at the top: falling trapezoid
      {Trapez, 0, 9, 0.5, 1.0, 1},   // plateau throughout
      {Rechtecke, 2, 4, 0.5, 1.0, 3}, {Rechtecke, 2, 9, 0.5, 1.0, 2},
      {Rechtecke, 9, 9, 0.5, 1.0, 1}, {Rechtecke, 0, 4, 0.5, 1.0, 2},  // thin record removed
  };
  for (double top : {0.0, 1.0}) {
    for (const Case& k : cases) {
      Rows t{{top, 2.5, 0, 5, 0, 2}, {2.5, 5, 5, 10, 2, 4}, {5, 7, 1, 1, 9, 9}};
      const double eh = t.area_h(0, 1), ev = t.area_v(0, 1);
      const double a = k.a == 0 ? top : k.a;
      if (k.kind == Rechteck) Umlagerung_Rechteck(&t.r, &t.n, 1, k.big_f);
      if (k.kind == Trapez) Umlagerung_Trapez(&t.r, &t.n, 1, a, k.b, k.f, k.big_f);
      if (k.kind == Rechtecke) Umlagerung_Rechtecke(&t.r, &t.n, 1, a, k.b, k.f);
      const double factor = k.kind == Rechtecke ? 1.0 : k.big_f;
      SCOPED_TRACE(testing::Message() << "kind " << k.kind << " a " << a << " b " << k.b
                                      << " top " << top);
      ASSERT_EQ(t.n, k.records + 1);
      EXPECT_NEAR(t.area_h(0, k.records - 1), eh * factor, 1e-9);
      EXPECT_NEAR(t.area_v(0, k.records - 1), ev * factor, 1e-9);
      EXPECT_DOUBLE_EQ(t.r[0].tiefe_oben, top);
      EXPECT_DOUBLE_EQ(t.r[k.records - 1].tiefe_unten, 5.0);
    }
  }
}

TEST(ErddruckFigures, ZeroHeightRangeUnchanged) {
  Rows t{{2, 2, 3, 3, 1, 1}, {2, 4, 3, 3, 1, 1}};
  Umlagerung_Rechteck(&t.r, &t.n, 0, 1.0);
  Umlagerung_Trapez(&t.r, &t.n, 0, 1, 2, 0.5, 1.0);
  Umlagerung_Rechtecke(&t.r, &t.n, 0, 1, 2, 0.5);
  ASSERT_EQ(t.n, 2);
  EXPECT_DOUBLE_EQ(t.r[0].e_h_oben, 3.0);
  EXPECT_DOUBLE_EQ(t.r[1].tiefe_unten, 4.0);
}

TEST(ErddruckFigures, FreeFigure) {
  const double depths[] = {0, 2, 5};
  const double ordinates[] = {0, 4, 4};
  {
    Rows t = Triangle();
    Umlagerung_Frei(&t.r, &t.n, 3, depths, ordinates, 1.1);
    ASSERT_EQ(t.n, 3);
    EXPECT_NEAR(t.area_h(0, 1), 25.0 * 1.1, 1e-9);
    EXPECT_NEAR(t.area_v(0, 1), 10.0 * 1.1, 1e-9);
    EXPECT_NEAR(t.r[1].e_h_oben / t.r[0].e_h_unten, 1.0, 1e-12);  // the table's shape
    EXPECT_DOUBLE_EQ(t.r[2].tiefe_oben, 5.0);
  }
  {
    const double one[] = {5};
    Rows t = Triangle();
    Umlagerung_Frei(&t.r, &t.n, 1, one, ordinates, 1.0);
    ASSERT_EQ(t.n, 1);  // records 0..1 replaced by none
    EXPECT_DOUBLE_EQ(t.r[0].tiefe_oben, 5.0);
  }
  {
    const double off[] = {0, 2, 4.2};  // no record ends there
    Rows t = Triangle();
    Umlagerung_Frei(&t.r, &t.n, 3, off, ordinates, 1.0);
    EXPECT_EQ(t.n, 3);
    EXPECT_DOUBLE_EQ(t.r[1].e_h_unten, 10.0);
  }
}

TEST(ErddruckFigures, ReplaceGrowsAndShrinksKeepingTheTail) {
  for (int k : {0, 1, 4}) {
    Rows t{{0, 1, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0}, {2, 3, 7, 7, 0, 0}, {3, 4, 8, 8, 0, 0}};
    Replace_Erddruck_Schichten(&t.r, &t.n, 1, k);
    ASSERT_EQ(t.n, k + 2) << k;
    EXPECT_DOUBLE_EQ(t.r[k].e_h_oben, 7.0);
    EXPECT_DOUBLE_EQ(t.r[k + 1].e_h_oben, 8.0);
  }
}

TEST(ErddruckFigures, LoadZeroPoint) {
  struct Case {
    Records rows;
    int want;
  };
  auto row = [](double top, double bottom) {
    ErddruckSchichtErgebnis r{};
    r.e_h_oben = top;
    r.e_h_unten = bottom;
    return r;
  };
  const Case cases[] = {
      {{}, -1},
      {{row(5, 0), row(-1, -2)}, 0},
      {{row(5, 6), row(6, -2), row(-2, -3)}, 1},  // change inside a row
      {{row(5, 6), row(6, 3), row(3, 0)}, 2},     // successor's bottom is zero
      {{row(5, 6), row(6, 3), row(-1, -3)}, 1},   // between a bottom and the next top
      {{row(5, 6), row(6, 3), row(3, 1)}, -1},
  };
  for (const Case& k : cases)
    EXPECT_EQ(Find_Lastnullpunkt(k.rows.data(), static_cast<int>(k.rows.size())), k.want)
        << k.want;
}

class ErddruckModel : public WallTest {};

TEST_F(ErddruckModel, AnchorAndSupportLevels) {
  EXPECT_EQ(Get_Min_Lager_Tiefe(), 9.99e99);
  EXPECT_EQ(Get_Max_Lager_Tiefe_Aushub(0), -9.99e99);
  Resize_Anker(2, &c);
  Resize_Auflager(1, &c);
  c.anchors[0].id = 1;
  c.anchors[1].id = 2;
  c.supports[0].id = 1;
  c.anchors[0].anchor_level = 0.01;  // at the head: ignored
  c.anchors[1].anchor_level = 4.5;
  c.supports[0].support_level = 2.0;
  EXPECT_DOUBLE_EQ(Get_Min_Lager_Tiefe(), 2.0);
  EXPECT_EQ(Get_Max_Lager_Tiefe_Aushub(0), -9.99e99);
  c.stages[0].anchor_switches[0] = {c.anchors[0].id, 1};
  c.stages[0].anchor_switches[1] = {c.anchors[1].id, 0};
  c.stages[0].support_switches[0] = {c.supports[0].id, 1};
  EXPECT_DOUBLE_EQ(Get_Max_Lager_Tiefe_Aushub(0), 2.0);
  c.stages[0].anchor_switches[1].on = 1;
  EXPECT_DOUBLE_EQ(Get_Max_Lager_Tiefe_Aushub(0), 4.5);
}

TEST_F(ErddruckModel, PassiveDivisorAndActiveFactor) {
  Sicherheitsbeiwerte2010 set{};
  Init_Sicherheitsbeiwerte_2010(&set, 1, 1, kSbWallFlags);
  c.safety_factors = &set;
  c.partial_factors[13] = {1.40, 1.30, 1.20};  // γEp of DIN 1054:2005 Tab. 3
  struct Case {
    int standard, kind, situation, design_basis, flag;
    const char* group;
    double b, c, p, o;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, "GZ 1", 0.0, 1.0, 1.0, 1.0},   {0, 0, 0, 0, 0, "GZ 1", 1.5, 1.0, 1.5, 1.0},
      {0, 1, 0, 0, 0, "GZ 1", -1.0, 0.8, 1.875, 1.0},  // EB 14 factor
      {1, 0, 1, 0, 1, "GZ 1B", 0.0, 1.0, 1.30, 1.35},  // LF 2
      {1, 0, 1, 1, 0, "GZ 1B", 0.0, 1.0, 1.40, 1.35},  // design choice: LF 1
      {1, 0, 1, 1, 1, "GZ 1B", 0.0, 1.0, 1.30, 1.35},
      {1, 0, 1, 0, 1, "GZ 2", 1.7, 1.0, 1.0, 1.0},
      {2, 0, 1, 0, 1, "GEO-2", 0.0, 1.0, 1.30, 1.35},  // BS-T of DIN 1054:2010 Tab. A 2.3
      {2, 0, 3, 0, 1, "GEO-2", 0.0, 1.0, 1.00, 1.35},  // BS-E
      {2, 0, 1, 0, 1, "SLS", 1.7, 1.0, 1.0, 1.0},
      {2, 1, 0, 0, 1, "GEO-2", 0.0, 0.8, 1.40 / 0.8, 1.35},
  };
  for (const Case& k : cases) {
    c.standard = k.standard;
    c.wall.wall_kind = k.kind;
    c.design_basis = k.design_basis;
    c.stages[0].design_situation = k.situation;
    c.stages[0].redistribution_range = 2;
    const ErddruckFaktoren f = Get_Erddruck_Faktoren(&c, &c.stages[0], k.group, k.b, k.c, k.flag);
    EXPECT_NEAR(f.passive_divisor, k.p, 1e-12) << k.standard << " " << k.group << " " << k.b;
    EXPECT_DOUBLE_EQ(f.active_factor, k.o) << k.standard << " " << k.group;
    EXPECT_EQ(c.stages[0].redistribution_range, k.kind == 1 ? 0 : 2);
  }
}

class ErddruckBuild : public ErddruckModel {
 protected:
  void SetUp() override {
    ErddruckModel::SetUp();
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
    b.flags = 1 << 1;  // given K_ah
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
  }
  void TearDown() override {
    Free_Load_Model(&model);
    ErddruckModel::TearDown();
  }
  Aushubzustand& Stage() { return c.stages[0]; }
  // Horizontal active ordinate just below depth z.
  double Active_At(double z) {
    const ErddruckSchichtErgebnis* r = model.active_results[0];
    for (int i = 0; i < model.active_counts[0]; ++i)
      if (r[i].tiefe_oben <= z + 1e-9 && z < r[i].tiefe_unten - 1e-9)
        return r[i].e_h_oben + (z - r[i].tiefe_oben) * (r[i].e_h_unten - r[i].e_h_oben) /
                                   (r[i].tiefe_unten - r[i].tiefe_oben);
    return -1.0;
  }
  Ergebnisgruppe group{"GZ 1B", 0, 0, {}};
  LoadModel model;
};

// EAB, EB 69: the rectangular redistribution keeps the resultant of the active pressure
// above the excavation level as a uniform ordinate, below it the classical pressure goes on.
TEST_F(ErddruckBuild, RectangleAfterEabAboveTheExcavation) {
  Stage().redistribution_active = 1;
  Stage().redistribution_figure = 0;
  Stage().redistribution_range = 0;
  Set_Lastfall_Umlagerung(0, 1);
  Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
  ASSERT_EQ(model.active_row_count, 1);
  EXPECT_STREQ(model.active_names[0].data(), "LK 1, Aktivseite ");
  EXPECT_DOUBLE_EQ(model.passive_factor, 1.40);
  for (double z : {0.0, 3.0, 5.9}) EXPECT_NEAR(Active_At(z), 97.2 / 6.0, 1e-6) << z;
  for (double z : {6.0, 8.0, 9.5}) EXPECT_NEAR(Active_At(z), 18.0 * z * 0.3, 1e-6) << z;
  ASSERT_GT(model.collected_active_counts[0], 0);

  // Without the redistribution: the triangle, 18 z 0.3 from the top.
  Stage().redistribution_active = 0;
  Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
  for (double z : {0.0, 3.0, 8.0}) EXPECT_NEAR(Active_At(z), 18.0 * z * 0.3, 1e-6) << z;

  // Both collected sets carry both pairs, paired index by index.
  const int n = std::min(model.collected_active_counts[0], model.collected_vertical_counts[0]);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    const ErddruckSchichtErgebnis& a = model.collected_active[0][i];
    const ErddruckSchichtErgebnis& v = model.collected_vertical[0][i];
    EXPECT_EQ(a.e_v_unten, v.e_v_unten);
    EXPECT_EQ(a.e_h_unten, v.e_h_unten);
  }
}

TEST_F(ErddruckBuild, NoRedistributionWithoutALoadOfTheFirstPasses) {
  Stage().redistribution_active = 1;
  Stage().redistribution_figure = 0;
  Stage().redistribution_range = 0;
  Set_Lastfall_Umlagerung(0, 0);  // the soil weight comes in pass 3
  Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
  for (double z : {0.0, 3.0, 8.0}) EXPECT_NEAR(Active_At(z), 18.0 * z * 0.3, 1e-6) << z;
}

TEST_F(ErddruckBuild, ActiveFactorFollowsThePermanentLoadFactor) {
  c.min_pressure_mode = 2;  // the factor reaches the side through the DIN 4085 minimum
  for (double g : {1.0, 1.35}) {
    group.rows[0].factor1 = {g};
    Build_Erddruck_Model(0, &group, &model, 1, 0.0, 1.0, 0, 0);
    EXPECT_DOUBLE_EQ(model.active_sides[0].faktor_min, g == 1.0 ? 1.0 : 1.35) << g;
  }
}
