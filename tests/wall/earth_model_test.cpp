// Earth pressure per layer and load: the side models of a stage, seepage, the surface-load
// items on the terrain, the characteristic model and the load model's record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "base/memory.h"
#include "component/input_file.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_loads.h"
#include "tests/earthpressure/diagram_rows.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/load_model.h"
#include "wall_support.h"

namespace {

class EarthModel : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    c.wall.wall_kind = 0;
    c.wall.height = 400.0;
    Stage().foot_level = 10.0;
    Stage().excavation_level = 4.0;
  }
  void TearDown() override {
    Free_Load_Model(&model);
    WallTest::TearDown();
  }
  Aushubzustand& Stage() { return c.stages[0]; }
  // A soil layer below the last one.
  Bodenschicht& Layer(double thickness, double phi = 30.0, double gamma = 18.0,
                      double gamma_b = 10.0) {
    const double top = c.layers.empty() ? 0.0 : c.layers.back().bottom_level;
    c.layers.emplace_back();
    Init_Bodenschicht(&c.layers.back());
    Bodenschicht& b = c.layers.back();
    b.flags = 0;
    b.thickness = thickness;
    b.bottom_level = top + thickness;
    b.friction_angle = phi;
    b.soil_weight = gamma;
    b.buoyant_weight = gamma_b;
    c.layer_count = static_cast<int>(c.layers.size());
    return b;
  }
  const ErddruckSeite& Active(int row = 0) { return model.active_sides[row]; }
  const ErddruckSeite& Passive(int row = 0) { return model.passive_sides[row]; }
  void Sides(int rows = 1) {
    Init_Load_Model(0, &model, rows);
    for (int r = 0; r < rows; ++r) {
      Build_Erddruck_Aktivseite(r, 0, &model, 1.0, 1.0);
      Build_Erddruck_Passivseite(r, 0, &model);
    }
  }
  static std::vector<double> Thicknesses(const ErddruckSeite& s) {
    std::vector<double> t;
    for (int i = 0; i < s.n_schichten; ++i) t.push_back(std::round(s.schichten[i].dicke * 1e6) / 1e6);
    return t;
  }

  LoadModel model;
};

// --- Tables ------------------------------------------------------------------------------

TEST(EarthModelTables, ShareOfActivePressureAndWallFriction) {
  // "Erddruckansatz für Wandbemessung": Ea, 0.75 Ea + 0.25 E0, ..., E0, F x Ea + (1 - F) E0.
  const double shares[][2] = {{0, 1.0},  {1, 1.0}, {2, 0.75}, {3, 0.5}, {4, 0.25},
                              {5, 0.0},  {6, 0.4}, {7, 1.0},  {-1, 1.0}};
  for (const auto& s : shares)
    EXPECT_DOUBLE_EQ(Get_Erddruck_Anteil(static_cast<int>(s[0]), 0.4), s[1]) << s[0];
  const double ratios[][2] = {{0, 0.0}, {1, 1.0 / 3}, {2, 0.5}, {3, 2.0 / 3}, {4, 1.0},
                              {5, 2.0 / 3}, {-2, 2.0 / 3}};
  for (const auto& r : ratios)
    EXPECT_DOUBLE_EQ(Get_Wandreibungsfaktor(static_cast<int>(r[0])), r[1]) << r[0];
}

TEST(EarthModelTables, SplitAtADepthInsideALayerOnly) {
  struct Case {
    double depth;
    std::vector<double> want;
  };
  const Case cases[] = {{3.5, {2, 1.5, 1.5, 4}},
                        {2.0, {2, 3, 4}},          // a boundary
                        {2.00005, {2, 3, 4}},      // not 0.0001 below the top
                        {8.99999, {2, 3, 4}},      // within 1e-5 of the bottom
                        {0.5, {0.5, 1.5, 3, 4}},
                        {12.0, {2, 3, 4}}};        // below every layer
  for (const Case& k : cases) {
    int n = 3;
    auto* layers = static_cast<ErddruckSchicht*>(Alloc_Block(3 * sizeof(ErddruckSchicht)));
    const double t[3] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
      Init_Erddruck_Schicht(&layers[i], nullptr);
      layers[i].dicke = t[i];
      layers[i].phi = 20.0 + i;
    }
    layers = Split_Erddruck_Schichten(layers, &n, k.depth);
    std::vector<double> got;
    for (int i = 0; i < n; ++i) got.push_back(std::round(layers[i].dicke * 1e6) / 1e6);
    EXPECT_EQ(got, k.want) << k.depth;
    if (n == 4 && k.depth == 3.5) {
      EXPECT_EQ(layers[2].phi, 21.0);  // the copy keeps its data
    }
    Free_Block(&layers);
  }
}

// --- Sides -------------------------------------------------------------------------------

TEST_F(EarthModel, SidesTakeTheLayersAndSettings) {
  Layer(2.0, 32.5, 19.0, 11.0).cohesion = 5.0;
  Bodenschicht& b = Layer(8.0, 27.5);
  b.flags = (1 << 0) | (1 << 1) | (1 << 5) | (1 << 6);
  b.delta_a = 15.0;
  b.delta_p = -12.0;
  b.k_ah = 0.25;
  b.k_ph = 4.0;
  c.wall_friction_active = 2;
  c.wall_friction_passive = 5;
  c.passive_method = 1;
  c.min_pressure_mode = 1;
  c.min_pressure_coefficient = 0.2;
  Stage().design_earth_pressure = 3;
  Stage().water_level_earth_side = 3.0;
  Stage().water_level_air_side = 5.0;
  Stage().compaction_pressure = 1;
  Stage().wall_yielding = 1;
  Stage().compaction_ev = 25.0;
  Sides();

  const ErddruckSeite& a = Active();
  EXPECT_DOUBLE_EQ(a.anteil_aktiv, 0.5);
  EXPECT_DOUBLE_EQ(a.oberkante, 0.0);
  EXPECT_DOUBLE_EQ(a.wasserstand, 3.0);
  EXPECT_DOUBLE_EQ(a.e_min_vorgabe, 25.0);
  EXPECT_DOUBLE_EQ(a.tiefe_e_min, 2.0);
  EXPECT_DOUBLE_EQ(a.k_min_vorgabe, 0.2);
  EXPECT_DOUBLE_EQ(a.faktor_min, 1.0);
  EXPECT_EQ(a.verfahren_passiv, 1);
  EXPECT_EQ(a.n_lasten, 0);
  // Split at the excavation depth 4: 2, 2, 6.
  ASSERT_EQ(Thicknesses(a), (std::vector<double>{2, 2, 6}));
  EXPECT_DOUBLE_EQ(a.schichten[0].kohaesion, 5.0);
  EXPECT_DOUBLE_EQ(a.schichten[0].delta, -1.0);
  EXPECT_DOUBLE_EQ(a.schichten[0].k_vorgabe, -1.0);
  EXPECT_DOUBLE_EQ(a.schichten[0].delta_faktor_aktiv, 0.5);
  EXPECT_EQ(a.schichten[0].delta_regel, 1);
  EXPECT_DOUBLE_EQ(a.schichten[2].delta, 15.0);
  EXPECT_DOUBLE_EQ(a.schichten[2].k_vorgabe, 0.25);
  EXPECT_DOUBLE_EQ(a.schichten[2].k0_vorgabe, 0.25);

  const ErddruckSeite& p = Passive();
  EXPECT_DOUBLE_EQ(p.anteil_aktiv, 1.0);
  EXPECT_DOUBLE_EQ(p.oberkante, 4.0);
  EXPECT_DOUBLE_EQ(p.wasserstand, 5.0);
  EXPECT_DOUBLE_EQ(p.e_min_vorgabe, 0.0);
  EXPECT_DOUBLE_EQ(p.k_min_vorgabe, 0.0);
  // The first layer ends above the excavation; the second counts from there.
  ASSERT_EQ(Thicknesses(p), (std::vector<double>{6}));
  EXPECT_DOUBLE_EQ(p.schichten[0].delta, 12.0);
  EXPECT_DOUBLE_EQ(p.schichten[0].delta_faktor_passiv, -2.0 / 3.0);
  EXPECT_EQ(p.schichten[0].delta_regel, 0);  // a given delta_p switches the rule off
  EXPECT_DOUBLE_EQ(p.schichten[0].k_vorgabe, 4.0);
  EXPECT_DOUBLE_EQ(c.passive_side_parameters->breite_schmal, -1.0);
  EXPECT_DOUBLE_EQ(c.active_side_parameters->tiefe_bis, 10.0);
}

TEST_F(EarthModel, MinimumEarthPressureForGeo2Checks) {
  Layer(12.0);
  c.min_pressure_mode = 2;  // after DIN 4085, 6.3.1.5
  c.min_pressure_coefficient = 0.2;
  Init_Load_Model(0, &model, 1);
  Build_Erddruck_Aktivseite(0, 0, &model, 1.35, 1.35);
  EXPECT_DOUBLE_EQ(Active().k_min_vorgabe, -1.0);
  EXPECT_DOUBLE_EQ(Active().faktor_min, 1.35);
}

TEST_F(EarthModel, TerrainSegmentsFromBermsAndTheGeneralSlope) {
  Layer(12.0, 35.0, 20.0);
  c.berms = {{3.0, 8.0, 2.0, 30.0, 19.0}, {1.0, 2.0, 1.0, 30.0, 19.0}};
  c.berm_count = 2;
  c.terrain_angle = 20.0;
  c.terrain_edge_y = 2.0;
  Sides();
  const ErddruckSeite& a = Active();
  ASSERT_EQ(a.n_gelaende, 3);
  EXPECT_DOUBLE_EQ(a.gelaende[1].abstand, 1.0);
  EXPECT_DOUBLE_EQ(a.gelaende[1].laenge, 2.0);
  EXPECT_DOUBLE_EQ(a.gelaende[1].hoehe, 1.0);
  EXPECT_DOUBLE_EQ(a.gelaende[1].reibungswinkel, 35.0);
  EXPECT_DOUBLE_EQ(a.gelaende[1].wichte, 20.0);
  // The slope beyond the berms: distance d from the last berm's end, 100 m at beta.
  EXPECT_DOUBLE_EQ(a.gelaende[2].abstand, 2.0);
  EXPECT_DOUBLE_EQ(a.gelaende[2].laenge, 100.0);
  EXPECT_NEAR(a.gelaende[2].hoehe, 100.0 * std::tan(20.0 * M_PI / 180.0), 1e-9);
  EXPECT_EQ(Passive().n_gelaende, 0);
  // Slope extremes: atan(2/8) = 14.036 degrees, atan(1/2) = 26.565 degrees, beta 20.
  EXPECT_NEAR(c.terrain_slope_max, 26.5651, 1e-4);
  EXPECT_NEAR(c.terrain_slope_min, 14.0362, 1e-4);
}

TEST_F(EarthModel, ExcavationOnALayerBoundaryOrBelowAllLayers) {
  Layer(4.0);
  Layer(6.0);
  Sides();
  EXPECT_EQ(Thicknesses(Active()), (std::vector<double>{4, 6}));
  EXPECT_EQ(Thicknesses(Passive()), (std::vector<double>{0, 6}));

  Stage().foot_level = 3.0;
  c.layers = {};
  c.layer_count = 0;
  Layer(2.0);
  Layer(1.0);
  Stage().excavation_level = 3.5;
  Sides();
  EXPECT_EQ(Passive().n_schichten, 0);
}

TEST_F(EarthModel, NoSoilLayerGivesSidesWithoutSoilItems) {
  Load(2);
  Sides();
  EXPECT_EQ(Active().n_schichten, 0);
  EXPECT_EQ(Passive().n_schichten, 0);
  EXPECT_EQ(c.layer_count, 0);
  EXPECT_TRUE(c.layers.empty());
  Build_Erddruck_Lastfaelle(0, &model);  // runs through without touching a layer
  EXPECT_EQ(model.active_row_count, 1);
}

TEST_F(EarthModel, FootBelowTheLastLayerLengthensItInTheSavedFile) {
  Layer(3.0);
  Layer(4.0);
  Stage().foot_level = 12.5;
  Sides();
  EXPECT_DOUBLE_EQ(c.layers[1].bottom_level, 12.5);
  EXPECT_DOUBLE_EQ(c.layers[1].thickness, 9.5);
  EXPECT_EQ(Thicknesses(Active()), (std::vector<double>{3, 1, 8.5}));

  TestFile f(std::tmpfile());
  ASSERT_EQ(Write_Input_File(f.get(), &c), 0);
  ComponentData back{};
  ASSERT_EQ(Read_Input_File(f.get(), &back), 0);
  ASSERT_EQ(back.layer_count, 2);
  EXPECT_DOUBLE_EQ(back.layers[1].bottom_level, 12.5);
  EXPECT_DOUBLE_EQ(back.layers[1].thickness, 9.5);
}

// Seepage after the approximation of Bent Hansen as the EAU gives it:
// i_a = 0.7 dh / (h_a + sqrt(h_a h_p)), i_p = -0.7 dh / (h_p + sqrt(h_a h_p)). A foot above
// the front water level has no flow path in front (i_p 0); the path behind ends where it
// reaches that level, so i_a is the formula's value there, 0.7 dh / dh = 0.7, the limit of the
// formula as the foot comes down to the level. Just below it i_p grows as 1 / sqrt(h_p); the
// soil it lifts (gamma' + 10 i_p < 0) is taken without weight.
TEST_F(EarthModel, SeepageAfterBentHansen) {
  struct Case {
    int option;
    double w_a, w_p, foot;
    double i_a, i_p;
  };
  const Case cases[] = {
      // z_F 12 (10 + 2 addition), w_a 2, w_p 6, t_e 6: 0.7*4/(10+sqrt 60), -0.7*4/(6+sqrt 60).
      {1, 2.0, 6.0, 10.0, 0.157782, -0.203696},
      {1, 4.0, 4.0, 10.0, 0.0, 0.0},   // equal levels
      {0, 2.0, 6.0, 10.0, 0.0, 0.0},   // option off
      // The foot above the back water (h_a <= 0): no path behind, and the path in front
      // ends at the back water level 13: -0.7 (-7) / 7.
      {1, 13.0, 6.0, 10.0, 0.0, 0.7},
      {1, 2.0, 14.0, 10.0, 0.7, 0.0},  // the foot 2 m above the front water
      {1, 2.0, 12.0, 10.0, 0.7, 0.0},  // the foot at the front water
      // 1 cm below it: 0.7*9.99/(10+sqrt 0.1), -0.7*9.99/(0.01+sqrt 0.1); the soil lifted.
      {1, 2.0, 11.99, 10.0, 0.677864, -21.435944},
  };
  for (const Case& k : cases) {
    c.layers = {};
    Layer(20.0, 30.0, 19.0, 11.0);
    c.seepage_pressure = k.option;
    Stage().water_level_earth_side = k.w_a;
    Stage().water_level_air_side = k.w_p;
    Stage().excavation_level = 6.0;
    Stage().foot_level = k.foot;
    Stage().driving_depth_addition = 2.0;
    Sides();
    EXPECT_NEAR(c.seepage_gradient_active, k.i_a, 5e-7) << k.w_a;
    EXPECT_NEAR(c.seepage_gradient_passive, k.i_p, 5e-7) << k.w_a;
    EXPECT_NEAR(c.water_unit_weight_active, 10.0 * (1.0 - k.i_a), 5e-6);
    EXPECT_NEAR(c.water_unit_weight_passive, 10.0 * (1.0 - k.i_p), 5e-6);
    for (int i = 0; i < Active().n_schichten; ++i)
      EXPECT_NEAR(Active().schichten[i].wichte_auftrieb, 11.0 + 10.0 * k.i_a, 5e-6);
    for (int i = 0; i < Passive().n_schichten; ++i)
      EXPECT_NEAR(Passive().schichten[i].wichte_auftrieb, std::max(11.0 + 10.0 * k.i_p, 0.0),
                  5e-6);
    EXPECT_EQ(c.seepage_heave_weight < 0.0, 11.0 + 10.0 * k.i_p < 0.0) << k.w_p;
  }
  EXPECT_NEAR(10.0 * (1.0 - 0.157782), 8.42218, 1e-5);

  // The front water level swept past the foot (z_F 12) in 1 cm steps: i_a moves by at most
  // 0.7 sqrt(0.01 / 10) = 0.022 per step (its steepest, at the level), never jumps.
  double before = -1.0;
  for (int k = -50; k <= 50; ++k) {
    Stage().water_level_air_side = 12.0 + 0.01 * k;
    Sides();
    if (before >= 0.0) {
      EXPECT_NEAR(c.seepage_gradient_active, before, 0.0225) << k;
    }
    before = c.seepage_gradient_active;
  }
}

// --- Surface loads -------------------------------------------------------------------------

struct Item {
  double start, end, depth, drop;
  int flag;
};

std::vector<Item> Items(const ErddruckSeite& s) {
  std::vector<Item> items;
  for (int i = 0; i < s.n_lasten; ++i) {
    const ErddruckLastelement& e = s.lasten[i];
    auto r = [](double v) { return std::round(v * 1e4) / 1e4; };
    items.push_back({r(e.x_anfang), r(e.x_ende), r(e.tiefe), r(e.anstieg), e.verfahren});
  }
  return items;
}

bool operator==(const Item& a, const Item& b) {
  return a.start == b.start && a.end == b.end && a.depth == b.depth && a.drop == b.drop &&
         a.flag == b.flag;
}
void PrintTo(const Item& i, std::ostream* os) {
  *os << "{" << i.start << ", " << i.end << ", " << i.depth << ", " << i.drop << ", " << i.flag
      << "}";
}

TEST_F(EarthModel, SurfaceLoadOnFlatTerrain) {
  Layer(12.0);
  LastbildDaten* d = Surface(10.0, 1.5);
  d->values[kLbH] = 4.0;
  d->ints[kLbLayerMode] = 0;
  c.block_load_spread_angle = 40.0;
  LoadModel& m = model;
  Sides();
  ASSERT_EQ(Add_Lastfall_Aktiv(0, 0, &m, 0, 1.5, 1), 1);
  ASSERT_EQ(Items(Active()), (std::vector<Item>{{1.5, -1.0, 0.0, 0.0, 1}}));
  const ErddruckLastelement& e = Active().lasten[0];
  EXPECT_DOUBLE_EQ(e.q1, 15.0);
  // H spread over an unbounded length is no traction: the item carries none.
  EXPECT_DOUBLE_EQ(e.q2, 0.0);
  EXPECT_DOUBLE_EQ(e.breite, -1.0);
  EXPECT_DOUBLE_EQ(e.ausbreitungswinkel, 40.0);
  EXPECT_EQ(e.lage, -1);
  EXPECT_EQ(e.verteilen, 0);

  // A depth offset and a length: one limited item.
  d->values[kLbDepth] = 0.5;
  d->values[kLbLength] = 3.0;
  d->ints[kLbLengthGiven] = 1;
  ASSERT_EQ(Add_Lastfall_Aktiv(0, 0, &m, 0, 1.0, 1), 1);
  EXPECT_EQ(Items(Active()), (std::vector<Item>{{1.5, 4.5, 0.5, 0.0, 0}}));
  EXPECT_NEAR(Active().lasten[0].q2, 4.0, 1e-12);
  // Not active in the stage, or a load case that does not exist: nothing.
  EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &m, 7, 1.0, 1), 0);
  Settings(Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0)).s[kSettingAushub] = 0;
  EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &m, 0, 1.0, 1), 0);
  EXPECT_EQ(Active().n_lasten, 0);
}

// The terrain of one berm (flat 3 m, slope 8 m rising 2 m) with the foot 10 m below the head:
// the load walks over the terrain points and each piece knows its start depth and drop.
TEST_F(EarthModel, SurfaceLoadFollowsTheBerm) {
  Layer(12.0);
  c.berms = {{3.0, 8.0, 2.0, 30.0, 19.0}};
  c.berm_count = 1;
  struct Case {
    double start, length;
    int reference;
    std::vector<Item> want;
  };
  const Case cases[] = {
      // From 1 m to 11 m: flat to 3 m, then up the slope to its top at 11 m.
      {1.0, 10.0, 1, {{1, 3, 0, 0, 0}, {3, 11, 0, -2, 0}}},
      // From 5 m on the slope (height 0.5 m) to 15 m, past the top onto the far terrain.
      {5.0, 10.0, 1, {{5, 11, -0.5, -1.5, 0}, {11, 15, -2, 0, 0}}},
      // Without length from the wall head: the flat piece is unlimited, the walk goes on.
      {0.0, -1.0, 1, {{0, -1, 0, 0, 1}, {3, 11, 0, -2, 0}, {11, 100, -2, 0, 1}}},
      // On the berm's end (reference 2), 1 m out, 2 m long.
      {1.0, 2.0, 2, {{12, 14, -2, 0, 0}}},
      {1.0, 2.0, 3, {}},  // a berm that is not there
  };
  LastbildDaten* d = Surface(10.0);
  d->values[kLbH] = 5.0;
  for (const Case& k : cases) {
    d->ints[kLbReference] = k.reference;
    d->ints[kLbLengthGiven] = k.length >= 0.0 ? 1 : 0;
    d->values[kLbStart] = k.start;
    d->values[kLbLength] = k.length;
    Sides();
    Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1);
    EXPECT_EQ(Items(Active()), k.want) << k.start << " " << k.length;
    // The pieces share H by their lengths (the traction H/l is the load's), so that they
    // carry it once; a load without length carries none.
    double h = 0.0;
    for (int i = 0; i < Active().n_lasten; ++i) {
      const ErddruckLastelement& e = Active().lasten[i];
      if (k.length > 0.0) {
        EXPECT_NEAR(e.q2, 5.0 * (e.x_ende - e.x_anfang) / k.length, 1e-9);
      }
      h += e.q2;
    }
    if (!k.want.empty()) {
      EXPECT_NEAR(h, k.length > 0.0 ? 5.0 : 0.0, 1e-9) << k.start;
    }
  }
}

// On the general slope (beta = atan(1/2) from 2 m behind the wall) a load of given length
// rises with the terrain to its own end: by half its length on the slope, wherever it ends,
// before the slope's drawn end (2 m beyond its start) or beyond it. Given the rise up to the
// drawn end instead, a strip of 1 m rose by 1 m, steeper than the soil's friction angle, and
// took no pressure in any collective.
TEST_F(EarthModel, SurfaceLoadRisesWithTheSlopeToItsOwnEnd) {
  Layer(12.0);
  c.terrain_angle = std::atan(0.5) * 180.0 / M_PI;
  c.terrain_edge_y = 2.0;
  struct Case {
    double start, length;
    std::vector<Item> want;
  };
  const Case cases[] = {
      {2.0, 1.0, {{2, 3, 0, -0.5, 0}}},                    // ends before the drawn end
      {2.5, 1.1, {{2.5, 3.6, -0.25, -0.55, 0}}},           // starts on the slope
      {1.0, 5.0, {{1, 2, 0, 0, 0}, {2, 6, 0, -2, 0}}},     // reaches beyond the drawn end
  };
  LastbildDaten* d = Surface(10.0);
  for (const Case& k : cases) {
    d->ints[kLbLengthGiven] = 1;
    d->values[kLbStart] = k.start;
    d->values[kLbLength] = k.length;
    Sides();
    Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1);
    EXPECT_EQ(Items(Active()), k.want) << k.start << " " << k.length;
  }
}

// A permanent action's load case, as the passive side takes only those.
void Permanent() { Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0)->owner->head.type = 0; }

TEST_F(EarthModel, ShapesGiveTheLibraryFigures) {
  Layer(12.0);
  LastbildDaten* d = Surface(10.0);
  Permanent();
  struct Case {
    int shape, active_code;
    double share_1, share_2;
    int passive_code;
  };
  const Case cases[] = {{1, 5, 0, 0, 0}, {2, 4, 1, 1, 1}, {3, 4, 0.75, 0.25, 1}, {0, 0, 0, 0, 1}};
  for (const Case& k : cases) {
    d->ints[kLbShape] = k.shape;
    Sides();
    d->ints[kLbReference] = 1;  // behind the wall: the active side's item
    ASSERT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1), 1);
    d->ints[kLbReference] = 0;  // in front of the wall: the passive side's item
    ASSERT_EQ(Add_Lastfall_Passiv(0, 0, &model, 0, 1.0), 1);
    EXPECT_EQ(Active().lasten[0].art, k.active_code) << k.shape;
    EXPECT_DOUBLE_EQ(Active().lasten[0].anteil_1, k.share_1);
    EXPECT_DOUBLE_EQ(Active().lasten[0].anteil_2, k.share_2);
    EXPECT_EQ(Passive().lasten[0].art, k.passive_code) << k.shape;
    EXPECT_DOUBLE_EQ(Passive().lasten[0].anteil_1, 0.0);
  }
}

// A load on the excavation floor stands in front of the wall: an item on the passive side
// alone, and only for a permanent action, as a favourable variable action counts with 0
// (DIN 1054); the active side never takes it, bounded or not.
TEST_F(EarthModel, LoadInFrontOfTheWallOnThePassiveSide) {
  Layer(12.0);
  LastbildDaten* d = Surface(10.0, 0.5, -1.0, 0);
  d->values[kLbH] = 2.0;
  d->ints[kLbBlock] = 1;
  d->values[kLbWidth] = 1.2;
  Sides();
  EXPECT_EQ(Add_Lastfall_Passiv(0, 0, &model, 0, 1.35), 0);  // a variable action
  EXPECT_EQ(Passive().n_lasten, 0);
  Permanent();
  for (double length : {-1.0, 0.0, 2.0}) {
    d->ints[kLbLengthGiven] = length >= 0.0 ? 1 : 0;
    d->values[kLbLength] = length;
    EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1), 0) << length;
    EXPECT_EQ(Active().n_lasten, 0) << length;
  }
  d->ints[kLbLengthGiven] = 0;
  d->values[kLbLength] = -1.0;
  ASSERT_EQ(Add_Lastfall_Passiv(0, 0, &model, 0, 1.35), 1);
  ASSERT_EQ(Passive().n_lasten, 1);
  const ErddruckLastelement& e = Passive().lasten[0];
  EXPECT_DOUBLE_EQ(e.x_anfang, 0.5);
  EXPECT_DOUBLE_EQ(e.x_ende, -0.01);
  EXPECT_EQ(e.verfahren, 0);
  EXPECT_DOUBLE_EQ(e.q1, 10.0);  // unfactored
  EXPECT_DOUBLE_EQ(e.q2, 2.0);
  EXPECT_DOUBLE_EQ(e.breite, 1.2);
  EXPECT_DOUBLE_EQ(e.tiefe, 4.0);  // on the excavation bottom
  d->ints[kLbLengthGiven] = 1;
  d->values[kLbLength] = 2.0;
  d->ints[kLbReference] = 1;  // behind the wall: nothing on the passive side
  EXPECT_EQ(Add_Lastfall_Passiv(0, 0, &model, 0, 1.0), 0);
  d->ints[kLbReference] = 0;
  Add_Lastfall_Passiv(0, 0, &model, 0, 1.0);
  EXPECT_DOUBLE_EQ(Passive().lasten[0].x_ende, 2.5);
}

// --- Results ---------------------------------------------------------------------------------

// Classical active earth pressure with a given coefficient (Rankine; DIN 4085 with K_ah
// given): E_ah = 1/2 gamma H^2 K_ah acting at 2/3 H below the head, and e_ah = q K_ah under
// an unlimited surcharge q.
TEST_F(EarthModel, CharacteristicModelAgainstClassicalEarthPressure) {
  Bodenschicht& b = Layer(10.0, 30.0, 18.0);
  b.flags = 1 << 1;
  b.k_ah = 1.0 / 3.0;
  c.wall_friction_active = 0;
  Stage().excavation_level = 10.0;
  Load(2, "Boden");
  Surface(10.0);
  Lastfall* unused = Get_Lastfall(Action(1, 2, {"leer"}), 0);
  Settings(unused).s[kSettingAushub] = 1;  // active but without a load: no row
  Build_Erddruck_Lastfaelle(0, &model);

  ASSERT_EQ(model.active_row_count, 2);
  EXPECT_STREQ(model.active_names[0].data(), "Boden");
  EXPECT_STREQ(model.passive_names[0].data(), "Erdwiderstand");
  EXPECT_NEAR(model.active_resultant.e_h[0], -300.0, 1e-6);
  EXPECT_NEAR(model.active_resultant.z_e[0], 100.0 * 20.0 / 3.0 - 1000.0, 1e-4);
  EXPECT_NEAR(model.active_resultant.e_v[0], 0.0, 1e-9);

  EXPECT_STREQ(model.active_names[1].data(), "LF");
  EXPECT_STREQ(model.passive_names[1].data(), "");
  EXPECT_NEAR(model.active_resultant.e_h[1], -100.0 / 3.0, 1e-6);
  ASSERT_GT(model.active_counts[1], 0);
  const ErddruckSchichtErgebnis* r = model.active_results[1];
  const int n = model.active_counts[1];
  EXPECT_NEAR(r[0].tiefe_oben, 0.0, 1e-9);
  EXPECT_NEAR(r[n - 1].tiefe_unten, 10.0, 1e-9);
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(r[i].e_h_oben, 10.0 / 3.0, 1e-6);
    EXPECT_NEAR(r[i].e_h_unten, 10.0 / 3.0, 1e-6);
  }
}

TEST_F(EarthModel, NoLoadCaseActiveGivesNoRows) {
  Layer(12.0);
  Lastfall* lf = Get_Lastfall(Action(1, 2, {"G"}), 0);
  Init_LastbildDaten(2, Add_LastbildDaten(lf));  // not switched on in the stage
  EXPECT_EQ(Build_Erddruck_Lastfaelle(0, &model), 0);
  EXPECT_EQ(model.active_row_count, 0);
  EXPECT_DOUBLE_EQ(c.active_side_parameters->tiefe_bis, 10.0);
  EXPECT_DOUBLE_EQ(c.passive_side_parameters->tiefe_bis, 10.0);
}

TEST_F(EarthModel, SoldierPileWall) {
  Layer(3.0);
  Layer(9.0);
  c.wall.wall_kind = 1;
  c.wall.girder_height = 300.0;
  c.wall.girder_width = 300.0;
  c.wall.girder_foot_width = 400.0;
  c.wall.girder_spacing = 2.5;
  Load(2, "Boden");
  Surface(10.0, 0.0, 2.0);
  Sides();
  EXPECT_DOUBLE_EQ(c.passive_side_parameters->breite_schmal, 0.4);
  EXPECT_DOUBLE_EQ(c.passive_side_parameters->schmal_2, 2.1);
  EXPECT_DOUBLE_EQ(c.active_side_parameters->breite_schmal, -1.0);
  EXPECT_EQ(Active().verfahren_passiv, 3);
  // Passive items from the excavation at 4 m: 8 m, split at the embedded length 6 m.
  EXPECT_EQ(Thicknesses(Passive()), (std::vector<double>{6, 2}));

  ASSERT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1), 1);
  const int n = model.active_counts[0];
  ASSERT_GT(n, 0);
  int below = 0;
  for (int i = 0; i < n; ++i) {
    const ErddruckSchichtErgebnis& r = model.active_results[0][i];
    if (r.tiefe_oben < 4.0 - 1e-5) {
      EXPECT_GT(r.e_h_unten, 0.0);
      continue;
    }
    ++below;
    EXPECT_EQ(r.e_h_oben, 0.0);
    EXPECT_EQ(r.e_h_unten, 0.0);
    EXPECT_EQ(r.e_v_oben, 0.0);
    EXPECT_EQ(r.e_v_unten, 0.0);
  }
  EXPECT_GT(below, 0);

  // The characteristic model of the soldier piles ends the active pressure at the excavation.
  Build_Erddruck_Lastfaelle(0, &model);
  ASSERT_EQ(model.active_row_count, 2);
  for (int row = 0; row < 2; ++row) {
    const ErddruckSchichtErgebnis* r = model.active_results[row];
    for (int i = 0; i < model.active_counts[row]; ++i)
      if (r[i].tiefe_oben >= 4.0 - 1e-5) {
        EXPECT_EQ(r[i].e_h_unten, 0.0);
      }
  }
  EXPECT_LT(model.active_resultant.z_e[0], 0.0);  // still a diagram value after the cut
}

TEST_F(EarthModel, SoilWeightSetsTheWallWeightOfTheWallKind) {
  Layer(12.0);
  Load(2);
  c.wall.weight = 120.0;         // kg/m2
  c.wall.girder_weight = 60.0;   // kg/m
  c.wall.girder_spacing = 2.0;
  c.wall.pile_diameter = 0.8;
  c.wall.pile_spacing = 1.0;
  // Sheet pile 0.01 x 120; soldier pile 0.01 x 60 / 2; bored pile 25 kN/m3 x pi 0.8^2 / 4.
  const double want[3] = {1.2, 0.3, 25.0 * M_PI * 0.64 / 4.0};
  for (int kind = 0; kind < 3; ++kind) {
    c.wall.wall_kind = kind;
    Sides();
    model.wall_weight = 0.0;
    Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1);
    EXPECT_EQ(model.soil_weight_load, 1);
    EXPECT_NEAR(model.wall_weight, want[kind], 1e-12) << kind;
    EXPECT_DOUBLE_EQ(model.wall_weight_bottom, 10.0);
  }
}

TEST_F(EarthModel, WaterPressureOnlyWhenTheFootReachesTheWater) {
  Layer(12.0);
  Load(3);
  Stage().water_level_earth_side = 2.0;
  Stage().water_level_air_side = 11.0;
  Sides();
  EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 0), 0);  // water switch off
  EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1), 1);
  EXPECT_GT(model.active_counts[0], 0);
  Stage().water_level_earth_side = 11.0;
  Sides();
  EXPECT_EQ(Add_Lastfall_Aktiv(0, 0, &model, 0, 1.0, 1), 0);
}

// --- The record ---------------------------------------------------------------------------

ErddruckSchichtErgebnis Record(double top, double bottom, double e_top, double e_bottom) {
  ErddruckSchichtErgebnis r = Diagramm_Zeile(top, bottom, e_top, e_bottom);
  r.e_v_oben = e_top / 2;
  r.e_v_unten = e_bottom / 2;
  r.e_w_oben = r.e_w_unten = 7.0;
  return r;
}

TEST_F(EarthModel, CutScaleAndFindOnTheRecords) {
  Alloc_Load_Model(&model, 1);
  const ErddruckSchichtErgebnis rows[2] = {Record(0, 4, 0, 40), Record(4, 10, 40, 100)};
  model.active_counts[0] =
      Append_Erddruck_Ergebnisse(0, &model.active_results[0], 2, rows);
  ErddruckSchichtErgebnis* r = model.active_results[0];
  EXPECT_EQ(Find_Erddruck_Schicht_Tiefe(r, 2, 4.000001), 0);
  EXPECT_EQ(Find_Erddruck_Schicht_Tiefe(r, 2, 10.0), 1);
  EXPECT_EQ(Find_Erddruck_Schicht_Tiefe(r, 2, 5.0), -1);
  EXPECT_EQ(Find_Erddruck_Schicht_Tiefe(r, 0, 4.0), -1);

  Scale_Erddruck_Ergebnisse(2.0, 1, r + 1);
  EXPECT_DOUBLE_EQ(r[1].e_h_unten, 200.0);
  EXPECT_DOUBLE_EQ(r[1].e_v_oben, 40.0);
  EXPECT_DOUBLE_EQ(r[1].e_w_unten, 14.0);
  EXPECT_DOUBLE_EQ(r[0].e_h_unten, 40.0);

  Cut_Erddruck_Aktiv(&model, 0, 2.0);
  EXPECT_DOUBLE_EQ(r[0].tiefe_unten, 2.0);
  EXPECT_DOUBLE_EQ(r[0].e_h_unten, 20.0);
  EXPECT_DOUBLE_EQ(r[0].e_v_unten, 10.0);
  EXPECT_DOUBLE_EQ(r[1].tiefe_oben, 2.0);
  EXPECT_DOUBLE_EQ(r[1].e_h_oben, 0.0);
  EXPECT_DOUBLE_EQ(r[1].e_v_unten, 0.0);
  EXPECT_DOUBLE_EQ(r[1].e_w_unten, 14.0);  // water stays
  // Triangle 0 to 20 over 2 m: 20 kN/m at 2/3 of the depth.
  EXPECT_NEAR(model.active_resultant.e_h[0], 20.0, 1e-9);
  EXPECT_NEAR(model.active_resultant.z_e[0], 4.0 / 3.0, 1e-9);
}

TEST_F(EarthModel, ModelBuiltAndFreedRepeatedly) {
  Layer(2.0);
  Layer(3.0);
  Layer(4.0);
  c.berms = {{1.0, 2.0, 1.0, 30.0, 19.0}, {1.0, 2.0, 0.5, 30.0, 19.0}};
  c.berm_count = 2;
  Load(2, "G");
  Surface(10.0, 1.0, 6.0);
  Surface(5.0, 0.5, -1.0, 2);
  Load(3, "W");
  Stage().water_level_earth_side = 3.0;
  const int blocks = Get_Block_Count();
  for (int round = 0; round < 3; ++round) {
    Init_Load_Model(0, &model, 6);
    for (int row = 0; row < 6; ++row) {
      Build_Erddruck_Aktivseite(row, 0, &model, 1.0, 1.0);
      Build_Erddruck_Passivseite(row, 0, &model);
      for (int lf = 0; lf < 4; ++lf) {
        Add_Lastfall_Aktiv(row, 0, &model, lf, 1.35, 1);
        Calc_Lasten_Aktiv(row, &model, 1.35);
        Add_Lastfall_Passiv(row, 0, &model, lf, 1.0);
        Calc_Lasten_Passiv(row, &model, 1.0);
      }
    }
    EXPECT_GT(model.active_counts[5], 0);
    Build_Erddruck_Lastfaelle(0, &model);
    EXPECT_EQ(model.active_row_count, 4);
    Free_Load_Model(&model);
    EXPECT_EQ(Get_Block_Count(), blocks);
  }
  Free_Load_Model(&model);
  EXPECT_EQ(model.active_row_count, 0);
  EXPECT_TRUE(model.active_sides.empty());
  EXPECT_EQ(Get_Block_Count(), blocks);
}

}  // namespace
