// The stage calculation: the embedment iterations checked against the closed forms of a
// cantilever fixed after Blum and of an anchored wall on free earth support (moment
// equilibrium of triangular earth pressures, e.g. Weißenbach, Baugruben Teil 2), the pile
// driving allowance, the failure path that gives the input back, and the lists a run writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "base/calc_abort.h"
#include "base/component_files.h"
#include "base/alloc.h"
#include "base/memory.h"
#include "beam/loads.h"
#include "checkengine/beam_driver.h"
#include "checkengine/calc_progress.h"
#include "checkengine/result_store.h"
#include "component/input_file.h"
#include "checkgen/library.h"
#include "checkgen/lkom_limits.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "frame/main_services.h"
#include "geotech/safety_factors_block.h"
#include "frame/main_sheet.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "platform/grft/info_text.h"
#include "printlist/notation.h"
#include "platform/winlib/testing.h"
#include "wall/stage_internal.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "support/pdf_text.h"
#include "support/time_limit.h"
#include "wall/beam_model.h"
#include "wall/calc_logs.h"
#include "wall/check_runs.h"
#include "wall/framework.h"
#include "wall/library.h"
#include "wall/stage_calc.h"
#include "wall_support.h"

namespace {

constexpr double kGamma = 18.0;

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

class StageCalcTest : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    Set_Component_Path(temp_.file("W1").c_str());
    Register_Wall_Beam_Hooks();
    Register_Checkgen();
    Init_Nachweis_Definitions();
    c.standard = 0;
    c.footing_safety = 0;
    c.min_pressure_mode = 0;
    c.wall_friction_active = 0;
    c.wall_friction_passive = 0;
    c.wall.wall_kind = 0;
    c.wall.section_area = 100.0;
    c.wall.inertia_y = 10000.0;
    c.wall.height = 300.0;
    c.stage_count = 1;
    c.layers.emplace_back();
    Bodenschicht& b = c.layers.back();
    Init_Bodenschicht(&b);
    b.flags = (1 << 1) | (1 << 5);  // given K_ah and K_ph
    b.k_ah = 1.0 / 3.0;
    b.k_ph = 3.0;
    b.thickness = 40.0;
    b.bottom_level = 40.0;
    b.friction_angle = 30.0;
    b.soil_weight = kGamma;
    b.buoyant_weight = 10.0;
    b.cohesion = 0.0;
    c.layer_count = 1;
    Lastfall* lf = Get_Lastfall(Action(0, 2, {"Boden"}), 0);
    Settings(lf).s[kSettingAushub] = 1;
    Init_LastbildDaten(2, Add_LastbildDaten(lf));
    Aushubzustand& a = Stage();
    a.active = 1;
    a.water_level_earth_side = 40.0;
    a.water_level_air_side = 40.0;
    a.driving_depth_mode = 0;
    a.driving_depth_factor = 0.2;
    group_.rows.resize(1);
    group_.rows[0].factor1 = {1.0};
    group_.rows[0].factor2 = {1.0};
    group_.row_count = 1;
  }
  void TearDown() override {
    Free_Load_Model(&model_);
    WallTest::TearDown();
  }
  Aushubzustand& Stage(int i = 0) { return c.stages[static_cast<std::size_t>(i)]; }

  void Anchor(double level) {
    Resize_Anker(c.anchor_count + 1, &c);
    Anker& a = c.anchors.back();
    a.anchor_level = level;
    a.anchor_angle = 0.0;
    a.anchor_stiffness = -1.0;
    a.anchor_spacing = 1.0;
    Stage().anchor_switches[static_cast<std::size_t>(c.anchor_count - 1)] = {a.id, 1};
  }

  // The soldier piles' section and spacing, for a wall of kind 1.
  void Soldier_Piles() {
    c.wall.girder_spacing = 2.0;
    c.wall.girder_area = 100.0;
    c.wall.girder_inertia_y = 20000.0;
    c.wall.girder_height = 300.0;
    c.wall.girder_width = 0.3;
  }

  // The iteration of the stage; false when it was abandoned.
  bool Foot() {
    try {
      Calc_Fusslagerung(0, &group_, &model_);
    } catch (const Calc_Restart&) {
      return false;
    }
    return true;
  }

  static std::string last_box() {
    const auto& boxes = Winlib_Boxes();
    if (boxes.empty()) return "";
    std::string text;
    for (const std::string& line : boxes.back().lines) text += (text.empty() ? "" : " / ") + line;
    return text;
  }

  TempDir temp_{"stage_calc"};
  Ergebnisgruppe group_{"GZ 2", 1, 0, {}};
  LoadModel model_{};
};

// Cantilever, Blum: Ka (h + t)^3 = Kp t^3 about the foot gives t = h / ((Kp/Ka)^(1/3) - 1).
TEST_F(StageCalcTest, BlumCantileverMeetsTheClosedForm) {
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  ASSERT_TRUE(Foot()) << last_box();
  const double t = 5.0 / (std::cbrt(9.0) - 1.0);
  EXPECT_NEAR(t, 4.6293, 1e-4);
  EXPECT_NEAR(Stage().foot_level, 5.0 + t + 0.01, 0.01);
  EXPECT_NEAR(Stage().driving_depth_addition, 0.2 * (Stage().foot_level - 5.0), 1e-9);
  EXPECT_NEAR(Stage().driving_depth_addition, 0.928, 0.005);
  const AushubErgebnis* r = Get_Aushub_Ergebnis(0);
  ASSERT_EQ(r->blum_force.size(), 1u);
  // The foot force C is the difference of the pressure resultants: Kp t²/2 - Ka (h+t)²/2.
  const double c_blum = kGamma * (3.0 * t * t - (5.0 + t) * (5.0 + t) / 3.0) / 2.0;
  EXPECT_NEAR(std::fabs(r->blum_force[0]), c_blum, 0.05 * c_blum);

  // Lackner's allowance never falls below 0.1 (t - z_A).
  Stage().driving_depth_mode = 1;
  ASSERT_TRUE(Foot());
  EXPECT_GE(Stage().driving_depth_addition, 0.1 * (Stage().foot_level - 0.01 - 5.0) - 1e-9);
}

// Blum's addition from the substitute force, Δt = C / (2 e_ph), by hand for the cantilever
// above: C = γ (Kp t² - Ka (h + t)²) / 2 and e_ph = γ Kp t at the theoretical foot, so
// Δt = (Kp t² - Ka (h + t)²) / (4 Kp t) = (3 · 4.6293² - 9.6293² / 3) / (12 · 4.6293)
// = 0.601 m, above its floor 0.1 t = 0.463 m. The trial depths and the interpolated root
// put the program's t within a centimetre of the closed form; Δt moves 7 mm per centimetre.
TEST_F(StageCalcTest, BlumsAdditionFollowsFromTheSubstituteForceByHand) {
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  Stage().driving_depth_mode = 1;
  ASSERT_TRUE(Foot()) << last_box();
  const double t = 5.0 / (std::cbrt(9.0) - 1.0);
  const double by_hand = (3.0 * t * t - (5.0 + t) * (5.0 + t) / 3.0) / (4.0 * 3.0 * t);
  EXPECT_NEAR(by_hand, 0.601, 0.001);
  EXPECT_NEAR(Stage().driving_depth_addition, by_hand, 0.01);
}

// The same cantilever in a soil whose cohesion grows until it carries the 5 m alone
// (Rankine, K_ah = 1/3, K_ch = 2 sqrt(K_ah): e_ah = 6 z - 1.1547 c <= 0 down to 5 m for
// c >= 25.98 kN/m², and the active pressure below falls as c grows).
// A stronger soil never gives a longer wall, and where the fixed foot takes no moment of the
// deepening sign at the shallowest trial (0.10 m below the excavation), Blum's root lies
// above it: the soil holds the stage without embedment, the foot is that trial's depth
// (+ 0.01 m) and the result says so, instead of the step after it that the search would
// have ended on.
TEST_F(StageCalcTest, BlumWithCohesionEndsOnItsRootOrHoldsWithoutEmbedment) {
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  double deeper = 1e100;
  bool held = false;
  for (double cohesion : {0.0, 5.0, 10.0, 15.0, 20.0, 30.0, 40.0}) {
    SCOPED_TRACE(cohesion);
    c.layers[0].cohesion = cohesion;
    Stage().foot_level = 12.0;
    ASSERT_TRUE(Foot()) << last_box();
    const AushubErgebnis* r = Get_Aushub_Ergebnis(0);
    EXPECT_LE(Stage().foot_level, deeper + 1e-9);
    deeper = Stage().foot_level;
    ASSERT_EQ(r->blum_rows, 1);
    if (r->blum_unembedded == 1) {
      held = true;
      EXPECT_NEAR(Stage().foot_level, 5.0 + 0.1 + 0.01, 1e-9);
    } else {
      EXPECT_FALSE(held) << "a stronger soil needs embedment again";
      EXPECT_GT(Stage().foot_level, 5.11);
    }
  }
  EXPECT_TRUE(held);
}

// The anchored wall on free earth support (excavation 6 m, anchor at 1 m, the sand of the
// fixture) with one input swept across the place where a rule of the load figure or of the
// seepage switches; every step must give a foot (a root of the search, never its box), and
// the foot must keep the case's bound: a horizontal load H on a surcharge of 3 m never gives
// a shorter wall and one on an unbounded surcharge none other (H spread over an unbounded
// width is no traction); the front water level passing the foot, and a surcharge whose slip
// line reaches the wall within a millimetre of the excavation, move the foot by little.
TEST_F(StageCalcTest, FootAcrossTheSwitchesOfLoadsAndSeepage) {
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  LastbildDaten* load = Surface(10.0, 1.0, 3.0);
  group_.rows[0].factor1 = {1.0, 1.0};
  group_.rows[0].factor2 = {1.0, 1.0};
  enum Bound { kNeverShorter, kUnchanged, kSmallSteps };
  struct Case {
    const char* what;
    std::function<void(double)> set;
    std::vector<double> steps;
    Bound bound;
  };
  const double a_slip = 6.0 / std::tan(60.0 * std::numbers::pi / 180.0);
  const Case cases[] = {
      {"H on a surcharge of 3 m", [&](double h) { load->values[kLbH] = h; },
       {0.0, 0.5, 2.67, 3.0, 10.0, 20.0}, kNeverShorter},
      {"H on an unbounded surcharge",
       [&](double h) {
         load->ints[kLbLengthGiven] = 0;
         load->values[kLbH] = h;
       },
       {0.0, 3.0, 20.0}, kUnchanged},
      {"front water level across the foot",
       [&](double w) {
         load->values[kLbH] = 0.0;
         c.seepage_pressure = 1;
         Stage().water_level_earth_side = 3.0;
         Stage().water_level_air_side = w;
       },
       {8.0, 8.25, 8.5, 8.6, 8.7, 8.8, 8.85, 8.9, 8.95, 9.0, 9.5, 12.0}, kSmallSteps},
      {"slip line of a surcharge at the excavation",
       [&](double d) {
         c.seepage_pressure = 0;
         Stage().water_level_earth_side = Stage().water_level_air_side = 40.0;
         load->values[kLbStart] = a_slip + d;
       },
       {-0.002, -0.001, -0.0005, 0.0, 0.0005, 0.001, 0.002}, kSmallSteps},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    double first = 0.0, before = 0.0;
    for (std::size_t i = 0; i < k.steps.size(); ++i) {
      SCOPED_TRACE(k.steps[i]);
      k.set(k.steps[i]);
      Stage().foot_level = 12.0;
      ASSERT_TRUE(Foot()) << last_box();
      const double z = Stage().foot_level;
      if (i == 0) first = z;
      switch (k.bound) {
        case kNeverShorter: EXPECT_GE(z, before - 1e-9); break;
        case kUnchanged: EXPECT_NEAR(z, first, 1e-9); break;
        case kSmallSteps:
          if (i > 0) {
            EXPECT_NEAR(z, before, 0.05);
          }
          break;
      }
      before = z;
    }
  }
}

// The anchored wall on free earth support with its water pressure and seepage (water 3 m
// behind, the front water swept below the excavation). Where the real foot (with its
// allowance of 0.2 t1) reaches the front water, the seepage path in front begins and the
// gradients change with an infinite slope (i_a ~ sqrt(h_p)): the foot shear force peaks
// there, and the first root lies just above the level. The walk stepped over that peak and
// took the root 0.09 m deeper for 2 cm of front water (9.26 m: z0 8.80 against 8.71 m).
// A step of the sweep that moves the foot by more than the continuity bound of the property
// campaign (0.01 m + 3 % of t1) is bisected to 1e-6 m of the level: there the root appears
// at the peak, so the deeper foot names the peak at the water level just short of zero and
// the shallower one stands with its allowance at or above that level.
TEST_F(StageCalcTest, FreeEarthSupportTakesTheRootWhereTheFootReachesTheFrontWater) {
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  c.seepage_pressure = 1;
  Stage().water_level_earth_side = 3.0;
  Lastfall* water = Get_Lastfall(Action(0, 2, {"Wasser"}), 0);
  Settings(water).s[kSettingAushub] = 1;
  Init_LastbildDaten(3, Add_LastbildDaten(water));
  group_.rows[0].factor1 = {1.0, 1.0};
  group_.rows[0].factor2 = {1.0, 1.0};
  struct Root {
    double z0 = 0.0, peak_z = 0.0, peak_q = 0.0;
    bool at_water = false;
  };
  auto root_at = [&](double w) {
    Stage().water_level_air_side = w;
    Stage().foot_level = 12.0;
    EXPECT_TRUE(Foot()) << w << " " << last_box();
    const AushubErgebnis& r = *Get_Aushub_Ergebnis(0);
    return Root{Stage().foot_level, r.free_peak_z, r.free_peak_q, r.free_peak_at_water};
  };
  auto beyond = [](const Root& a, const Root& b) {
    return std::fabs(a.z0 - b.z0) > 0.01 + 0.03 * (std::min(a.z0, b.z0) - 6.0);
  };
  int jumps = 0;
  Root before = root_at(9.0);
  for (double w = 9.05; w <= 9.6 + 1e-9; w += 0.05) {
    SCOPED_TRACE(w);
    const Root next = root_at(w);
    if (beyond(before, next)) {
      double lo = w - 0.05, hi = w;
      Root f_lo = before, f_hi = next;
      while (hi - lo > 1e-6) {
        const double mid = 0.5 * (lo + hi);
        const Root f = root_at(mid);
        (beyond(f, f_lo) ? hi : lo) = mid;
        (beyond(f, f_lo) ? f_hi : f_lo) = f;
      }
      ++jumps;
      const bool deep_first = f_lo.z0 > f_hi.z0;
      const Root& deep = deep_first ? f_lo : f_hi;
      const Root& shallow = deep_first ? f_hi : f_lo;
      EXPECT_TRUE(deep.at_water) << lo << ": " << deep.z0 << " / " << shallow.z0;
      EXPECT_NEAR(deep.peak_z, shallow.z0, 0.011);
      EXPECT_LT(deep.peak_q, 0.0);
      EXPECT_GT(deep.peak_q, -0.1);
      EXPECT_LE(shallow.z0 + 0.2 * (shallow.z0 - 6.0), (deep_first ? hi : lo) + 1e-6);
    }
    before = next;
  }
  EXPECT_EQ(jumps, 1);
}

// The same cantilever through the stage calculation: the check set goes through the check
// editor, which generates the collectives from the user's load case, and the foot check
// finds them in its result group (one row, the soil weight with the factor 1).
TEST_F(StageCalcTest, StageFindsTheGeneratedCollectives) {
  c.wall.sheet_pile_checks = 0;
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
  EXPECT_NEAR(Stage().foot_level, 5.0 + 5.0 / (std::cbrt(9.0) - 1.0) + 0.01, 0.01);
  EXPECT_EQ(Get_Aushub_Ergebnis(0)->blum_force.size(), 1u);
}

// The Blum search solves only the row it looks for; the whole group gives the same numbers.
TEST_F(StageCalcTest, BlumRowByRowEqualsTheWholeGroup) {
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  group_.rows.resize(2);
  group_.rows[1].factor1 = {1.5};
  group_.rows[1].factor2 = {1.0};
  group_.row_count = 2;
  double depth[2], force[2][2];
  for (int by_row : {0, 1}) {
    Set_Blum_Row_Evaluation(by_row);
    ASSERT_TRUE(Foot()) << last_box();
    depth[by_row] = Stage().foot_level;
    const AushubErgebnis* r = Get_Aushub_Ergebnis(0);
    ASSERT_EQ(r->blum_force.size(), 2u);
    force[by_row][0] = r->blum_force[0];
    force[by_row][1] = r->blum_force[1];
  }
  EXPECT_EQ(depth[0], depth[1]);
  EXPECT_NEAR(force[0][0], force[1][0], 1e-9 * std::fabs(force[0][0]));
  EXPECT_NEAR(force[0][1], force[1][1], 1e-9 * std::fabs(force[0][1]));
  // The factor 1.5 acts on the active side only: the governing row is the cantilever with
  // Ka = 0.5, t = h / ((Kp/Ka)^(1/3) - 1).
  EXPECT_NEAR(depth[1], 5.0 + 5.0 / (std::cbrt(6.0) - 1.0) + 0.01, 0.01);
}

// Rows that stand at the same trial depth are solved together, and a depth a row stood at
// before is not solved again: three equal rows take the beam analyses of one, and each ends
// where the one row ends, with its foot force bit for bit.
TEST_F(StageCalcTest, BlumSolvesATrialDepthOnceForEveryRowStandingThere) {
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  static int runs;
  BeamWallHooks counting = Beam_Wall_Hooks();
  counting.init_settings = [](Beam_Calc_Settings* s) {
    ++runs;
    return Init_Beam_Calc_Settings(s);
  };
  Set_Beam_Wall_Hooks(counting);
  struct Search {
    int runs, steps;
    double depth;
    std::vector<double> forces;
  };
  auto search = [&](int rows) {
    group_.rows.assign(static_cast<std::size_t>(rows), group_.rows[0]);
    group_.row_count = rows;
    Stage().foot_level = 12.0;
    runs = 0;
    EXPECT_TRUE(Foot()) << last_box();
    const AushubErgebnis* r = Get_Aushub_Ergebnis(0);
    return Search{runs, r->steps, Stage().foot_level, r->blum_force};
  };
  const Search one = search(1);
  const Search three = search(3);
  // Every step of the row is a trial (and the depth found one more); the rows standing at
  // the same depth are solved together.
  EXPECT_EQ(one.runs, one.steps + 1);
  EXPECT_EQ(three.runs, one.runs);
  EXPECT_EQ(three.steps, 3 * one.steps);
  EXPECT_EQ(three.depth, one.depth);
  ASSERT_EQ(three.forces.size(), 3u);
  for (const double f : three.forces) EXPECT_EQ(f, one.forces[0]);
}

// Anchored wall on free earth support: moment equilibrium about the anchor,
// Ka H² (2H/3 - a) = Kp t² (h + 2t/3 - a), H = h + t.
TEST_F(StageCalcTest, FreeEarthSupportMeetsTheClosedFormAndFixityDeepens) {
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  Stage().foot_level = 12.0;
  Anchor(1.0);
  ASSERT_TRUE(Foot()) << last_box();
  EXPECT_NEAR(Stage().foot_level, 8.317, 0.01);
  const double free_depth = Stage().foot_level;

  double previous = free_depth;
  for (double p : {50.0, 100.0}) {
    Stage().fixity_degree = p;
    Stage().driving_depth_mode = 1;
    ASSERT_TRUE(Foot()) << p << " " << last_box();
    EXPECT_GT(Stage().foot_level, previous + 0.05) << p;
    EXPECT_GE(Stage().driving_depth_addition,
              (Stage().foot_level - 6.0) * p * 0.001 - 1e-9) << p;
    previous = Stage().foot_level;
  }
}

// The degree of fixity p by hand: the anchored wall above with a pin at its foot z, the anchor
// at a = 1 m rigid. Net load q(x) = γ (Ka x - Kp (x - 6)⁺), the anchor force
// A = γ (Ka z³ - Kp (z - 6)³) / (6 (z - a)), the moment M(x) = γ (Ka x³ - Kp ((x - 6)⁺)³) / 6
// - A (x - a)⁺ and the foot rotation by the unit moment at the foot (principle of virtual
// work), EI φ(z) = ∫ₐᶻ M(x) (x - a) / (z - a) dx. The free depth is the root of φ's reaction,
// the moment about the anchor; p percent of fixity is the depth at which φ has fallen to
// (100 - p) / 100 of its value there (EI cancels): 9.034 m for 30 %, 9.365 m for 60 %, about
// a centimetre per percent. The fixity's foot is its root itself.
TEST_F(StageCalcTest, FixityDepthIsWhereTheFootRotationFallsToItsShareByHand) {
  constexpr double za = 6.0, a = 1.0, ka = 1.0 / 3.0, kp = 3.0;
  auto cube = [](double x) { return x * x * x; };
  auto phi = [&](double z) {
    const double force = (ka * cube(z) - kp * cube(z - za)) / (6.0 * (z - a));
    auto integrand = [&](double x) {
      const double m = (ka * cube(x) - kp * cube(std::max(x - za, 0.0))) / 6.0 - force * (x - a);
      return m * (x - a) / (z - a);
    };
    constexpr int n = 2000;  // Simpson's rule on a smooth integrand but for the kink at za
    const double h = (z - a) / n;
    double sum = integrand(a) + integrand(z);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4.0 : 2.0) * integrand(a + i * h);
    return sum * h / 3.0;
  };
  auto root = [](auto f, double lo, double hi) {
    for (int k = 0; k < 60; ++k) {
      const double mid = 0.5 * (lo + hi);
      (f(lo) * f(mid) > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  };
  const double free_depth = root(
      [&](double z) { return ka * (cube(z) / 3 - a * z * z / 2) - kp * (cube(z - za) / 3 + (za - a) * (z - za) * (z - za) / 2); },
      za + 0.1, 12.0);
  ASSERT_NEAR(free_depth, 8.307, 0.005);
  const double phi0 = phi(free_depth);
  Anchor(a);
  Stage().excavation_level = za;
  Stage().foot_support = 2;
  for (const double p : {30.0, 60.0}) {
    SCOPED_TRACE(p);
    const double by_hand =
        root([&](double z) { return phi(z) - (100.0 - p) / 100.0 * phi0; }, free_depth, 14.0);
    Stage().fixity_degree = p;
    Stage().foot_level = 12.0;
    ASSERT_TRUE(Foot()) << last_box();
    EXPECT_NEAR(Stage().foot_level, by_hand, 0.002);
  }
}

// Anchored wall on free earth support in layers whose net pressure below the excavation
// changes sign twice: a dense crust (K_ph large) over a soft layer (K_ph/K_ah small) over
// sand. The moment about the anchor of the triangular earth pressures then vanishes at three
// depths (7.49, 9.23 and 10.66 m for the first case); the free earth support is the first,
// where the resistance in front first balances the moment: below it down to 9.23 m the wall
// is held, from there to 10.66 m the soft layer outweighs it again. A stronger crust gives a
// shallower root; a crust that ends before the moment vanishes holds nothing, and the foot is
// the root below the soft layer. The reference: the moment integrated layer by layer
// (Weißenbach, Baugruben Teil 2, as above) and its first root bisected on a 1 mm scan.
TEST_F(StageCalcTest, FreeEarthSupportIsTheShallowestRootOfTheMomentAboutTheAnchor) {
  struct Layer {
    double bottom, k_ah, k_ph;
  };
  constexpr double za = 6.0, anchor = 1.0;
  auto moment = [&](const std::vector<Layer>& layers, double zf) {
    double m = 0.0, top = 0.0;
    for (const Layer& l : layers) {
      const double z1 = top, z2 = std::min(l.bottom, zf);
      top = l.bottom;
      if (z2 <= z1) continue;
      auto active = [&](double z) { return kGamma * l.k_ah * (z * z * z / 3 - anchor * z * z / 2); };
      auto passive = [&](double z) {
        return kGamma * l.k_ph * (z * z * z / 3 - (anchor + za) * z * z / 2 + anchor * za * z);
      };
      m += active(z2) - active(z1);
      const double p1 = std::max(z1, za);
      if (z2 > p1) m -= passive(z2) - passive(p1);
    }
    return m;
  };
  auto first_root = [&](const std::vector<Layer>& layers) {
    double lo = za + 0.001;
    while (moment(layers, lo + 0.001) > 0.0) lo += 0.001;
    double hi = lo + 0.001;
    for (int k = 0; k < 60; ++k) {
      const double mid = 0.5 * (lo + hi);
      (moment(layers, mid) > 0.0 ? lo : hi) = mid;
    }
    return lo;
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    double root;  // the reference's first root, to see the case is the one described
  };
  const Case cases[] = {
      {"crust to 8.0 m", {{6.0, 1 / 3.0, 3.0}, {8.0, 0.22, 4.6}, {10.5, 0.70, 1.42}, {40.0, 1 / 3.0, 3.0}}, 7.495},
      {"stronger crust", {{6.0, 1 / 3.0, 3.0}, {8.0, 0.22, 5.0}, {10.5, 0.70, 1.42}, {40.0, 1 / 3.0, 3.0}}, 7.421},
      {"crust to 7.4 m", {{6.0, 1 / 3.0, 3.0}, {7.4, 0.22, 4.6}, {10.5, 0.70, 1.42}, {40.0, 1 / 3.0, 3.0}}, 11.004},
  };
  Anchor(anchor);
  Stage().excavation_level = za;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  const Bodenschicht sand = c.layers[0];
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.layers.clear();
    double top = 0.0;
    for (const Layer& l : k.layers) {
      Bodenschicht b = sand;
      b.k_ah = l.k_ah;
      b.k_ph = l.k_ph;
      b.bottom_level = l.bottom;
      b.thickness = l.bottom - top;
      top = l.bottom;
      c.layers.push_back(b);
    }
    c.layer_count = static_cast<int>(c.layers.size());
    const double root = first_root(k.layers);
    ASSERT_NEAR(root, k.root, 0.001);
    Stage().foot_level = 12.0;
    ASSERT_TRUE(Foot()) << last_box();
    EXPECT_NEAR(Stage().foot_level, root + 0.01, 0.005);
  }
}

TEST_F(StageCalcTest, GivenFootDepthIsKept) {
  for (int mode : {3, 4}) {
    Stage().excavation_level = 5.0;
    Stage().foot_support = mode;
    Stage().foot_level = 11.5;
    ASSERT_TRUE(Foot());
    EXPECT_EQ(Stage().foot_level, 11.5) << mode;
  }
}

// K_ph below K_ah: the earth resistance never balances the active pressure. Both searches
// give up once their trial embedment passes ten times the excavation depth (the Blum search
// walked 999 steps of 2 m, for minutes, before; the free support's secant settled at the
// excavation level and called that no sensible depth), 5 + 10 * 5 = 55 m, and say so; both
// leave the foot depth as it was; without soil nothing can be built.
TEST_F(StageCalcTest, IterationWithoutSolutionAbandonsWithItsBox) {
  Store_Name(Stage().name, Name_Field_Size, "Voraushub");
  c.layers[0].k_ph = 0.2;
  Stage().excavation_level = 5.0;
  Stage().foot_support = 2;
  Stage().foot_level = 12.0;
  Anchor(1.0);
  // The passive coefficient below the active one: the foot shear force stays negative at every
  // depth, and the box says so down to the bound.
  EXPECT_FALSE(Foot());
  const std::string bound =
      "Abbruch der Iteration, keine Einbindetiefe bis 55.00 m (zehnfache Aushubtiefe): / "
      "Aushubzustand 1: Voraushub"_cp;
  EXPECT_EQ(last_box().rfind(bound + " / Querkraft am Wandfuß dort noch negativ: Q = -"_cp, 0), 0u)
      << last_box();

  for (int support : {2, 0}) {
    SCOPED_TRACE(support);
    Stage().foot_support = support;
    Stage().foot_level = 12.0;
    Init_Aushub_Results(1, 7);
    // The free support adds the foot's shear force there, still negative.
    EXPECT_TRUE(Ends_Within(20, [&] {
      return Calc_Aushub(0, 1) == 0 && last_box().rfind(bound, 0) == 0;
    })) << last_box();
    EXPECT_EQ(Stage().foot_level, 12.0);
  }

  c.layer_count = 0;
  c.layers.clear();
  EXPECT_FALSE(Foot());
  EXPECT_EQ(last_box(), "Berechnung nicht möglich: / Es ist keine Bodenschicht definiert."_cp);
}

// Only a variable surcharge switched on in the stage, the soil's own weight forgotten: no
// foot depth holds the wall, and the box names that likely cause after the stage.
TEST_F(StageCalcTest, IterationWithoutAPermanentLoadCaseNamesTheCause) {
  Store_Name(Stage().name, Name_Field_Size, "Voraushub");
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  Surface(10.0);
  Settings(Get_Lastfall(Get_Einwirkung(Cur_Einwirkungsgruppe, 0), 0)).s[kSettingAushub] = 0;
  EXPECT_FALSE(Foot());
  const std::string box = last_box();
  EXPECT_EQ(box.rfind("Abbruch der Iteration", 0), 0u) << box;
  EXPECT_NE(box.find("Aushubzustand 1: Voraushub / Es ist kein Lastfall einer ständigen "
                     "Einwirkung aktiv (Aushub, Seite \"Lastfälle\")."_cp),
            std::string::npos)
      << box;
}

// The redistribution figure of two rectangles without a band between z1 and z2 and with
// f = 0 (the values a stage has until they are entered) has no area: the ordinate that would
// carry the resultant is no number, and every trial depth of the foot's search had loads of
// no number. The calculation is refused with the figure's values; with a band, or f > 0, the
// stage calculates.
TEST_F(StageCalcTest, RectanglesFigureWithoutAreaIsRefused) {
  Stage().excavation_level = 3.0;
  Stage().foot_level = 7.5;
  Stage().redistribution_active = 1;
  Stage().redistribution_figure = 1;
  struct Case {
    double z1, z2, f;
    bool refused;
  };
  for (const Case& k : {Case{0.0, 0.0, 0.0, true}, Case{2.0, 1.0, 0.0, true},
                        Case{1.0, 2.0, 0.0, false}, Case{0.0, 0.0, 0.5, false}}) {
    SCOPED_TRACE(k.z1 * 100 + k.z2 * 10 + k.f);
    Stage().redistribution_z1 = k.z1;
    Stage().redistribution_z2 = k.z2;
    Stage().redistribution_f = k.f;
    Init_Aushub_Results(1, 7);
    EXPECT_EQ(Calc_Aushub(0, 1), k.refused ? 0 : 1) << last_box();
    if (k.refused) {
      char values[96];
      std::snprintf(values, sizeof values, "(z1 = %.2f m, z2 = %.2f m, f = 0.00)", k.z1, k.z2);
      EXPECT_EQ(last_box(), "Berechnung nicht möglich: / Aushubzustand 1: die Umlagerungsfigur "
                            "\"Rechtecke, frei definiert\" hat keine Fläche / "_cp +
                                std::string(values) + ": z1 < z2 oder f > 0 eingeben.");
      EXPECT_EQ(Stage().foot_level, 7.5);
    }
  }
}

// Figure values that double the pressure or turn it into suction: the rectangles' steps
// swapped (of 45 kN/m on 0 to 3 m the beam received 90 kN/m with z1 = 2, z2 = 1, f = 0.5, and
// -45 kN/m with z1 = 2.5, z2 = 0.5, f = 0.2), or a negative ratio f of either figure with free
// values. Refused before the stage is calculated, with the figure's values.
TEST_F(StageCalcTest, FigureValuesThatDoubleOrReversePressureAreRefused) {
  Stage().excavation_level = 3.0;
  Stage().foot_level = 7.5;
  Stage().redistribution_active = 1;
  struct Case {
    int figure;
    double z1, z2, f;
    const char* what;
    const char* enter;
  };
  const Case cases[] = {
      {1, 2.0, 1.0, 0.5, "\"Rechtecke, frei definiert\" hat vertauschte Tiefen z1 und z2",
       "(z1 = 2.00 m, z2 = 1.00 m, f = 0.50): z1 nicht tiefer als z2 eingeben."},
      {1, 2.5, 0.5, 0.2, "\"Rechtecke, frei definiert\" hat vertauschte Tiefen z1 und z2",
       "(z1 = 2.50 m, z2 = 0.50 m, f = 0.20): z1 nicht tiefer als z2 eingeben."},
      {1, 1.0, 2.0, -0.2, "\"Rechtecke, frei definiert\" hat ein negatives Verhältnis f",
       "(z1 = 1.00 m, z2 = 2.00 m, f = -0.20): f nicht negativ eingeben."},
      {3, 1.0, 2.0, -0.5, "\"Trapeze, frei definiert\" hat ein negatives Verhältnis f",
       "(z1 = 1.00 m, z2 = 2.00 m, f = -0.50): f nicht negativ eingeben."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.enter);
    Stage().redistribution_figure = k.figure;
    Stage().redistribution_z1 = k.z1;
    Stage().redistribution_z2 = k.z2;
    Stage().redistribution_f = k.f;
    Init_Aushub_Results(1, 7);
    EXPECT_EQ(Calc_Aushub(0, 1), 0);
    EXPECT_EQ(last_box(), "Berechnung nicht möglich: / Aushubzustand 1: die Umlagerungsfigur "_cp +
                              Utf8_To_Cp850(k.what) + " / " + k.enter);
    EXPECT_EQ(Stage().foot_level, 7.5);
  }
}

// The free figure ("Beliebig") scales its points to the resultant it replaces. The points a
// stage has until they are entered (all at 0), or a figure whose ordinates enclose nothing,
// would leave the pressure as it was under a chapter that calls it redistributed, or put no
// pressure down to the last depth: refused with the points' extent and area. Points with an
// area calculate.
TEST_F(StageCalcTest, FreeFigureWithoutAreaIsRefused) {
  Stage().excavation_level = 3.0;
  Stage().foot_level = 7.5;
  Stage().redistribution_active = 1;
  Stage().redistribution_figure = 4;
  struct Case {
    int rows;
    std::array<double, 3> z, e;
    std::string values;  // empty: calculates
  };
  const Case cases[] = {
      {20, {0, 0, 0}, {0, 0, 0}, "(Punktanzahl 20, z = 0.00 bis 0.00 m, Fläche 0.00 kN/m)"_cp},
      {3, {0, 1.5, 3}, {0, 0, 0}, "(Punktanzahl 3, z = 0.00 bis 3.00 m, Fläche 0.00 kN/m)"_cp},
      {1, {3, 0, 0}, {10, 0, 0}, "(Punktanzahl 1, z = 3.00 bis 3.00 m, Fläche 0.00 kN/m)"_cp},
      // A depth above the one before it: a record that runs upwards.
      {3, {0, 3, 1.5}, {10, 20, 10}, "(Punktanzahl 3, z = 0.00 bis 1.50 m, Fläche 22.50 kN/m)"_cp},
      {3, {0, 1.5, 3}, {10, 20, 10}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.rows * 100 + k.z[1] * 10 + k.e[0]);
    Stage().redistribution_rows = k.rows;
    Stage().redistribution_a.fill(0.0);
    Stage().redistribution_b.fill(0.0);
    for (std::size_t i = 0; i < 3; ++i) {
      Stage().redistribution_a[i] = k.z[i];
      Stage().redistribution_b[i] = k.e[i];
    }
    Stage().foot_level = 7.5;
    Init_Aushub_Results(1, 7);
    EXPECT_EQ(Calc_Aushub(0, 1), k.values.empty() ? 1 : 0) << last_box();
    if (!k.values.empty()) {
      EXPECT_EQ(last_box(), "Berechnung nicht möglich: / Aushubzustand 1: die Umlagerungsfigur "
                            "\"Beliebig\" hat keine Fläche / "_cp +
                                k.values +
                                ": Punkte mit nach unten zunehmender Tiefe und einer Fläche > 0 "
                                "eingeben."_cp);
      EXPECT_EQ(Stage().foot_level, 7.5);
    }
  }
}

// A stage in a situation its edition lacks (BS-E in a DIN 1054 record that neither the reader
// nor the settings dialog has moved) is refused with the stage named, and leaves its input as
// it was; DIN EN 1997 calculates the same stage.
TEST_F(StageCalcTest, SituationOutsideItsEditionIsRefused) {
  Stage().excavation_level = 3.0;
  Stage().foot_level = 7.5;
  Stage().design_situation = 3;
  Init_Aushub_Results(1, 7);
  for (int standard : {0, 1}) {
    c.standard = standard;
    EXPECT_EQ(Calc_Aushub(0, 1), 0);
    EXPECT_EQ(last_box(), "Berechnung nicht möglich: / Aushubzustand 1 steht in der "
                          "Bemessungssituation BS-E, / die "_cp +
                              std::string(standard == 0 ? "DIN 1054 1976-11" : "DIN 1054 2005-01") +
                              " nicht kennt.");
    EXPECT_EQ(Stage().foot_level, 7.5);
  }
  c.standard = 2;
  Init_Wall_Safety_Factors(&c);
  EXPECT_EQ(Calc_Aushub(0, 1), 1) << last_box();
}

// Excavation depths no wall has. At 1e300 the search's steps are lost in the last digit
// (z_A + 0.1 == z_A): Blum never left its loop, and the free support took its first step
// z +- 1 == z for convergence and gave a foot depth of 1.5e300. At 1e15 the trial wall is
// longer than any beam can be cut into elements; a depth that is no number compares false
// everywhere. Each search ends at once with its message.
TEST_F(StageCalcTest, AbsurdExcavationDepthsAbandonTheSearchAtOnce) {
  Store_Name(Stage().name, Name_Field_Size, "Endaushub");
  Anchor(1.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (int mode : {0, 2}) {
    for (double depth : {1e300, 1e15, nan, inf}) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(depth));
      Stage().excavation_level = depth;
      Stage().foot_support = mode;
      Stage().fixity_degree = 50.0;
      EXPECT_TRUE(Ends_Within(30, [&] {
        return !Foot() && last_box() == "Abbruch der Iteration, keine Lösung gefunden: / "
                                        "Aushubzustand 1: Endaushub"_cp;
      }));
    }
  }
}

// A run of two stages through the framework's check set and the generated collectives: the
// stage lists, the summary with "n.e." for checks not made, the list of all lists, and the
// abandoned run that leaves neither lists nor changed input behind.
TEST_F(StageCalcTest, RunWritesListsAndAnAbandonedRunLeavesNothing) {
  c.stage_count = 2;
  c.standard = 1;
  c.wall.sheet_pile_checks = 0xF9;  // every check of a sheet-pile wall
  Anchor(1.0);
  for (int i = 0; i < 2; ++i) {
    Stage(i).active = 1;
    Stage(i).excavation_level = 3.0 + i;
    Stage(i).foot_support = 3;
    Stage(i).foot_level = 9.0;
  }
  Init_Aushub_Results(2, 7);
  EXPECT_EQ(Calc_Aushub(0, 1), 1);
  EXPECT_EQ(Calc_Aushub(1, 0), 1);
  EXPECT_EQ(Get_Nachweis_Summary_Value(0, 0), 0.0);  // the foot support
  EXPECT_STREQ(Get_Nachweis_Summary_Name(0, 0), "Fusslagerung");
  EXPECT_EQ(Get_Nachweis_Summary_Value(1, 6), kNichtErmittelt);
  EXPECT_EQ(Get_Nachweis_Summary_Value(1, 99), kNichtErmittelt);
  Oli_Add_Literatur("EAB");
  ASSERT_EQ(Write_Nachweis_Summary(2), 0);
  const std::string base = temp_.file("W1");
  const std::string list0 = Read_File_Bytes(base + "_0.oli");
  EXPECT_NE(list0.find("#CONTENTS"), std::string::npos);
  const std::string list1 = Read_File_Bytes(base + "_1.oli");
  EXPECT_NE(list1.find("Stahlnachweis"), std::string::npos);
  EXPECT_NE(list1.find("Nachweis des Erdwiderlagers gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp),
            std::string::npos);
  const std::string all = Read_File_Bytes(base + "_all.oli");
  const std::string head = "#INCLUDE\n " + base + "_0.oli\n#INCLUDE\n " + base + "_1.oli\n";
  EXPECT_EQ(all.substr(0, head.size()), head);
  EXPECT_NE(all.find("Zusammenfassung aller Nachweise"), std::string::npos);
  EXPECT_NE(all.find("#INCLUDE\n " + base + "_sum.oli\n"), std::string::npos);
  EXPECT_NE(all.find("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n"), std::string::npos);
  const std::string sum = Read_File_Bytes(base + "_sum.oli");
  EXPECT_NE(sum.find("Aushub"), std::string::npos);
  EXPECT_NE(sum.find("A2"), std::string::npos);
  EXPECT_NE(sum.find("n.e."), std::string::npos);

  // The second run: stage 0 takes a computed depth, stage 1 has no solution.
  Stage(0).foot_support = 0;
  Stage(1).foot_support = 2;
  Stage(0).driving_depth_addition = 0.75;
  const std::vector<Bodenschicht> layers = c.layers;
  Init_Aushub_Results(2, 7);
  EXPECT_FALSE(std::filesystem::exists(base + "_0.oli"));
  EXPECT_EQ(Calc_Aushub(0, 1), 1);
  EXPECT_NE(Stage(0).foot_level, 9.0);
  EXPECT_TRUE(std::filesystem::exists(base + "_0.oli"));
  EXPECT_EQ(Calc_Aushub(1, 0), 0);
  EXPECT_EQ(last_box().rfind("Abbruch der Iteration", 0), 0u) << last_box();
  EXPECT_FALSE(std::filesystem::exists(base + "_0.oli"));
  EXPECT_FALSE(std::filesystem::exists(base + "_1.oli"));
  EXPECT_EQ(Stage(0).foot_level, 9.0);
  EXPECT_EQ(Stage(0).driving_depth_addition, 0.75);
  EXPECT_EQ(Stage(1).foot_level, 9.0);
  ASSERT_EQ(c.layers.size(), layers.size());
  EXPECT_EQ(c.layers[0].bottom_level, layers[0].bottom_level);
}

// A check whose chapter marked it failed in a stage: the summary gives that stage's figure in
// bold and the chapter's mark "!!" at the end of its row, the other rows none; a summary
// without a failed check has no column for marks.
TEST_F(StageCalcTest, SummaryMarksTheRowOfAFailedCheck) {
  const std::string path = temp_.file("W1") + "_sum.oli";
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails);
    Init_Aushub_Results(2, 7);
    for (int k = 0; k < 2; ++k) {
      stage_detail::summary_of(k)->calculated = true;
      stage_detail::summary_of(k)->checks = 3;
      stage_detail::set_entry(k, 1, "Nachweis des Erdwiderlagers", 0.5);
      stage_detail::set_entry(k, 2, "Nachweis der tiefen Gleitfuge", k == 1 ? 2.685 : 0.251,
                              fails && k == 1);
    }
    ASSERT_EQ(Write_Nachweis_Summary(2), 0);
    std::istringstream sum(Read_File_Bytes(path));
    std::string line, resistance, slip;
    while (std::getline(sum, line)) {
      if (line.find("Erdwiderlagers") != std::string::npos) resistance = line;
      if (line.find("Gleitfuge") != std::string::npos) slip = line;
    }
    EXPECT_EQ(resistance.find("!!"), std::string::npos) << resistance;
    EXPECT_EQ(slip.find("\xCE" "b  2.685\xCE" "r") != std::string::npos, fails) << slip;
    EXPECT_EQ(slip.find("0.251 ") != std::string::npos, true) << slip;  // not bold
    EXPECT_EQ(slip.size() >= 2 && slip.substr(slip.size() - 2) == "!!", fails) << slip;
    // The tab stops of the two stages and, with a failed check, of the marks.
    EXPECT_NE(Read_File_Bytes(path).find(fails ? " 1 1 -1 -1 3\n" : " 1 1 -1 -1 2\n"),
              std::string::npos);
  }
}

// Stage 0 switched off: the row names come from the first calculated stage, its column
// shows "n.e." throughout.
TEST_F(StageCalcTest, SummaryNamesFromTheFirstCalculatedStage) {
  c.stage_count = 2;
  c.wall.sheet_pile_checks = 1 << 4;
  Stage(1) = Stage(0);
  Set_Lastfall_Aushub_Flag(0, 1, 1);  // the soil acts in stage 2 as well
  Stage(0).active = 0;
  Stage(1).excavation_level = 4.0;
  Stage(1).foot_support = 3;
  Stage(1).foot_level = 9.0;
  Init_Aushub_Results(2, 7);
  EXPECT_EQ(Calc_Aushub(1, 0), 1);
  ASSERT_EQ(Write_Nachweis_Summary(2), 0);
  const std::string sum = Read_File_Bytes(temp_.file("W1") + "_sum.oli");
  EXPECT_NE(sum.find("Nachweis des Erdwiderlagers"), std::string::npos) << sum;
  const std::string all = Read_File_Bytes(temp_.file("W1") + "_all.oli");
  EXPECT_EQ(all.find("_0.oli"), std::string::npos);
}

// The whole road in-process: the frame's calculation run on the wall's services, then the
// print button's viewer writes the PDF of the list of all lists beside it.
TEST_F(StageCalcTest, CalculationRunReachesThePdfDocument) {
  Register_Wall();
  Set_Wall_Component(&c);  // in place of the program's record
  c.wall.sheet_pile_checks = 1 << 4;
  Anchor(1.0);
  Store_Name(Stage().name, Name_Field_Size, "Endaushub");
  Stage().excavation_level = 5.0;
  Stage().foot_support = 3;
  Stage().foot_level = 9.0;
  Main_Sheet().Stage_Count = 1;
  Main_Sheet().Results_Outdated = 1;
  ASSERT_EQ(Run_Calculation(&c), 1) << last_box();
  EXPECT_EQ(Main_Sheet().Results_Outdated, 0);
  const MainSheetServices& s = Main_Sheet_Services();
  ASSERT_NE(s.quick_oli_print, nullptr);
  char* name = s.get_druckliste_name(-2);
  s.quick_oli_print(Get_Component_Path(), name);
  const std::string pdf = Oli_Pdf_Name(name);
  Mem_Free(__FILE__, __LINE__, "null", name);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const PdfText text = Pdf_Text(pdf);
  ASSERT_TRUE(text.ok);
  EXPECT_NE(text.words.find("Aushubzustand 1"), std::string::npos) << text.words;
  EXPECT_NE(text.words.find("Zusammenfassung aller Nachweise"), std::string::npos);
  EXPECT_NE(text.words.find("Nachweis des Erdwiderlagers"), std::string::npos);
}

// A row written to the logs while the calculation runs polls the keyboard: a confirmed Esc
// writes the abort row into both logs and abandons the run, which returns to the main sheet
// with the input as before it; a declined Esc lets the run go on. The calculation itself
// writes no row, so the check engine's progress start writes one here.
TEST_F(StageCalcTest, ConfirmedEscInALogRowAbandonsTheRunAndKeepsTheInput) {
  Register_Wall();
  Set_Wall_Component(&c);
  c.wall.sheet_pile_checks = 1 << 0;
  c.wall.steel_grade = 5;
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().foot_level = 12.0;
  Main_Sheet().Stage_Count = 1;
  // The user presses Esc while the engine starts and answers the question.
  static const char* answer = nullptr;
  CalcProgressHooks progress = Calc_Progress();
  progress.open = [](void*) {
    Winlib_Queue("key 27");
    Winlib_Queue(answer);
    Add_Log_Row(kLogProgress, 0, "Extremierung");
  };
  Register_Calc_Progress_Hooks(progress);
  Reset_Calc_Logs();
  const std::string before = temp_.file("before.INP"), after = temp_.file("after.INP");

  // The declined run first: it goes on and numbers the fixture's load structure as a file
  // read from disk has it.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    Main_Sheet().Results_Outdated = 1;
    answer = yes ? "answer yes" : "answer no";
    if (yes) {
      ASSERT_EQ(Save_Input_File(before.c_str(), &c), 0);
    }
    EXPECT_EQ(Run_Calculation(&c), yes ? 0 : 1) << last_box();
    EXPECT_EQ(Main_Sheet().Results_Outdated, yes ? 1 : 0);
    EXPECT_EQ(Wall_Calc_Running(), 0);
    const int h = Calc_Log_Handle(1);
    const std::string last = getInfoText(h, nInfoTextRows(h) - 1);
    EXPECT_EQ(last, yes ? "**** Abbruch der Berechnung durch den Anwender ****" : "Extremierung");
    if (yes) {
      EXPECT_EQ(getInfoTextStyle(h, nInfoTextRows(h) - 1), 2);
      EXPECT_EQ(getInfoText(Calc_Log_Handle(2), 0), last);
      ASSERT_EQ(Save_Input_File(after.c_str(), &c), 0);
      EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(after), Read_File_Bytes(before)));
      EXPECT_FALSE(std::filesystem::exists(Druckliste_Name(0)));
    }
  }
}

// The log window during a calculation: the step count of the Blum search stands below the
// second progress bar, not on it. The screen is read while the log is up, from the check
// engine's progress start of the steel check that follows the foot check.
TEST_F(StageCalcTest, StepCountOfTheLogStandsBelowTheProgressBar) {
  c.wall.sheet_pile_checks = 1 << 0;
  c.wall.steel_grade = 5;
  Stage().excavation_level = 5.0;
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  // Text pixels are the dark ones; the bar's colours (greys, red and the colour ramps) all
  // have a channel of at least 89. Rectangles in the log's coordinates.
  struct Shot {
    bool taken = false;
    int x = 0, y = 0;  // screen position of the log's view area
    int dark(int x1, int y1, int x2, int y2) const {
      int n = 0;
      for (int v = y + y1; v <= y + y2; ++v)
        for (int u = x + x1; u <= x + x2; ++u) {
          const unsigned p = Winlib_Pixel(u, v);
          if (((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60) ++n;
        }
      return n;
    }
  };
  static Shot shot;
  static std::string png;
  shot = Shot{};
  png = temp_.file("log.png");
  static int on_bar = -1, below_bar = -1, on_first_bar = -1, above_first_bar = -1,
             over_first_bar = -1;
  CalcProgressHooks progress = Calc_Progress();
  progress.open = [](void*) {
    if (shot.taken) return;
    for (int slot = 0; slot < kViewAreaSlots; ++slot) {
      const ScrollableViewArea* a = View_Area_Record(slot);
      for (const ViewAreaItem* i = a ? a->first : nullptr; i && !shot.taken; i = i->next)
        if (i->kind == VA_TEXT && i->text.find("Iterationsschritte") != std::string::npos) {
          Inquire_View_Area_Position(slot, &shot.x, &shot.y);
          shot.taken = Winlib_Save_Png(png.c_str());
        }
    }
    if (!shot.taken) return;
    // The second bar spans rows 51 to 60 of the log from x = 19 to 561 with its frame; the
    // step count is the row below it. The first bar spans rows 31 to 40, the first row
    // stands above it.
    on_bar = shot.dark(19, 51, 561, 60);
    below_bar = shot.dark(20, 61, 200, 79);
    on_first_bar = shot.dark(19, 31, 561, 40);
    above_first_bar = shot.dark(20, 5, 250, 30);
    // The first row ends above the bar: the rows just above it are free of text, so no
    // descender runs under the bar's paint.
    over_first_bar = shot.dark(19, 25, 561, 30);
  };
  Register_Calc_Progress_Hooks(progress);
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
  ASSERT_TRUE(shot.taken);
  EXPECT_EQ(on_bar, 0);
  EXPECT_GT(below_bar, 20);
  EXPECT_EQ(on_first_bar, 0);
  EXPECT_GT(above_first_bar, 20);
  EXPECT_EQ(over_first_bar, 0);
}

// Stage 1 switched off: the frame's calculation run hands the input chapter to the first
// stage it calculates, so the document still opens with the input data.
TEST_F(StageCalcTest, FirstCalculatedStagePrintsTheInputChapter) {
  Read_Output_Control_File();
  Build_Output_Selections();
  Register_Wall();
  Set_Wall_Component(&c);
  c.stage_count = 2;
  c.wall.sheet_pile_checks = 1 << 4;
  Anchor(1.0);
  Stage().foot_support = 3;
  Stage().foot_level = 9.0;
  Stage(1) = Stage(0);
  Set_Lastfall_Aushub_Flag(0, 1, 1);  // the soil acts in stage 2 as well
  Stage(0).active = 0;
  Stage(1).excavation_level = 4.0;
  Main_Sheet().Stage_Count = 2;
  ASSERT_EQ(Run_Calculation(&c), 1) << last_box();
  const std::string list = Read_File_Bytes(temp_.file("W1") + "_1.oli");
  EXPECT_NE(list.find("Eingabedaten"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp_.file("W1") + "_0.oli"));
}

// The wall-steel check stores its values per collective and its extremes as result blocks
// whose cases name their check and collective. The check sets of the run are read from the
// check input and freed within the calculation; after it every case that has a source points
// at a record of the user's check set (a freed record would be a use after free under the
// sanitizers), named by the check's id.
TEST_F(StageCalcTest, CheckValueBlocksPointAtTheUsersChecks) {
  c.wall.sheet_pile_checks = 1 << 0;
  c.wall.steel_grade = 5;  // S235
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
  struct Seen {
    int blocks = 0, sources = 0, foreign = 0;
  } seen;
  // A collective of a check: directly in it, or in one of its extremisations.
  static constexpr auto in_check = [](Nachweis* check, const void* source) {
    const int32_t id = static_cast<const ZEPParamHead*>(source)->id;
    if (Find_LastkollektivGruppe(check, id) == source) return true;
    for (int32_t e = 0; e < Count_Extremierung(check); ++e)
      if (Find_Extremierung_Gruppe(Get_Extremierung(check, e), id) == source) return true;
    return false;
  };
  Iterate_ResultBlock(
      [](ResultBlock* block, void* user) {
        auto* s = static_cast<Seen*>(user);
        const int code = block->sub_kind % 100;
        if (code != 11 && code != 15) return 1;
        ++s->blocks;
        for (int i = 0; i < block->case_count; ++i) {
          const void* source = block->case_sources[i];
          if (!source) continue;
          ++s->sources;
          // Every source is read, as the result views read it.
          if (static_cast<const ZEPParamHead*>(source)->id <= 0) ++s->foreign;
          Nachweis* check = Find_Nachweis(Cur_Nachweisgruppe, block->case_checks[i]);
          const bool live =
              check != nullptr && (code == 15 ? source == check : in_check(check, source));
          if (!live) ++s->foreign;
        }
        return 1;
      },
      &seen);
  EXPECT_GT(seen.blocks, 0);
  EXPECT_GT(seen.sources, 0);
  EXPECT_EQ(seen.foreign, 0);
}

// The anchored wall on free earth support calculated check by check on the generated
// collectives (DIN 1054:1976, η switch off as the template has it: the embedment balances
// the full passive resistance, the soil weight with the factor 1). The earth-resistance
// check divides the resistance by 1.5 and fails at that depth, so the foot goes down until
// it holds; the chapter says by how much. The characteristic loads follow the input
// chapter, each check writes its chapters and its value.
//
// Hand values (triangular pressures, Ka = 1/3, Kp = 3, γ = 18, anchor at 1 m, foot L):
// the check holds the wall at the anchor and at the passive resultant z_c = 6 + 2t/3
// (t = L - 6), which the passive load passes through, so moments about z_c give the anchor
// A = Ea (z_c - 2L/3) / (z_c - 1) with Ea = γ Ka L²/2, and the check's utilisation is
// u = (Ea - A) / (Ep / 1.5) with Ep = γ Kp t²/2. The vertical-force check adjusts the
// passive pressure until the foot carries nothing, which gives the same anchor force.
namespace {
double hand_anchor(double l) {
  const double ea = kGamma * l * l / 6.0;
  const double zc = 6.0 + 2.0 * (l - 6.0) / 3.0;
  return ea * (zc - 2.0 * l / 3.0) / (zc - 1.0);
}
double hand_resistance_u(double l) {
  const double t = l - 6.0;
  return (kGamma * l * l / 6.0 - hand_anchor(l)) / (kGamma * 3.0 * t * t / 2.0 / 1.5);
}
}  // namespace

TEST_F(StageCalcTest, ChecksWriteTheirChaptersAndValues) {
  Read_Output_Control_File();
  Build_Output_Selections();
  c.wall.sheet_pile_checks = (1 << 3) | (1 << 4) | (1 << 6);
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
  // The free support's own depth (Weißenbach's closed form, t = 2.307 m) fails the check.
  const AushubErgebnis& r = *Get_Aushub_Ergebnis(0);
  EXPECT_NEAR(r.unlengthened - 0.01, 8.307, 0.01);
  EXPECT_NEAR(r.failed_u, hand_resistance_u(r.unlengthened), 0.002);
  EXPECT_NEAR(r.failed_u, 1.49, 0.01);
  // The printed foot is the first centimetre at which the check holds without its rounding
  // limit: 9.18 m, u = 0.9988 (9.17 m gives 1.0025, which the limit 1.004 would let pass).
  const double l = Stage().foot_level;
  EXPECT_NEAR(l, 9.18, 1e-9);
  EXPECT_NEAR(r.lengthened, l - r.unlengthened, 1e-9);
  EXPECT_LE(hand_resistance_u(l), 1.0);
  EXPECT_GT(hand_resistance_u(l - 0.01), 1.0);

  const std::string base = temp_.file("W1");
  const std::string list = Read_File_Bytes(base + "_0.oli");
  // The lengthening and both depths to the millimetre, the held u to three decimals.
  char note[300];
  std::snprintf(note, sizeof note,
                "Die Einbindetiefe wurde für den Nachweis des Erdwiderlagers um %.3f m "
                "verlängert╬r: bei z╬\\0╬r = %.3f m ist u = %.3f > 1, bei z╬\\0╬r = 9.180 m ist "
                "u = 0.999 ",
                r.lengthened, r.unlengthened, r.failed_u);
  EXPECT_NE(list.find(Utf8_To_Cp850(note) + "\xF3 1."), std::string::npos) << note;
  // And why: the iteration takes the earth resistance undivided, the check divides it.
  EXPECT_NE(list.find(Utf8_To_Cp850("Die Einbindetiefe ist mit E╬\\p╬r / 1.00 ermittelt, der "
                                    "Nachweis des Erdwiderlagers setzt E╬\\p╬r / 1.50 an.")),
            std::string::npos);
  std::size_t at = 0, vertical = 0;
  for (const char* chapter :
       {"Charakteristische Erddrucklasten", "Nachweis des Erdwiderlagers",
        "Faktorisierungen der Lastfallkombinationen", "Überlagerte Erddrucklasten (passiv/aktiv)",
        "Überlagerte Erddrucklasten (resultierend)", "Auflagerreaktionen",
        "Nachweis der Vertikalkomponente der Auflagerkraft", "Auflagerreaktionen",
        "Nachweis der Standsicherheit von Verankerungen in der tiefen Gleitfuge"}) {
    const std::string text = Utf8_To_Cp850(chapter);
    const std::size_t next = list.find(text, at);
    ASSERT_NE(next, std::string::npos) << chapter << " after " << at;
    if (text == "Nachweis der Vertikalkomponente der Auflagerkraft") vertical = next;
    at = next + text.size();
  }
  // The anchor's row of the reactions after the vertical-force heading ends with
  // z, angle, V_y, V_z, M_x.
  const std::size_t cell = list.find("Ankerwand", list.find("Auflagerreaktionen", vertical));
  ASSERT_NE(cell, std::string::npos);
  std::istringstream line(list.substr(cell, list.find('\n', cell) - cell));
  std::vector<std::string> cells;
  for (std::string word; line >> word;) cells.push_back(word);
  ASSERT_EQ(cells.size(), 6u);
  const double vy = std::stod(cells[3]);
  const double anchor = hand_anchor(l);
  EXPECT_NEAR(anchor, 71.02, 0.01);
  EXPECT_NEAR(std::fabs(vy), anchor, 0.005 * anchor);

  // Summary by the check's position: the earth resistance at the hand value; without wall
  // friction and with a horizontal anchor the vertical forces are all zero (u = 0, made,
  // not "n.e.").
  EXPECT_STREQ(Get_Nachweis_Summary_Name(0, 1), "Nachweis des Erdwiderlagers");
  EXPECT_NEAR(Get_Nachweis_Summary_Value(0, 1), hand_resistance_u(l), 0.001);
  EXPECT_STREQ(Get_Nachweis_Summary_Name(0, 2), "Nachweis der Vertikalkomponente");
  EXPECT_EQ(Get_Nachweis_Summary_Value(0, 2), 0.0);
  EXPECT_STREQ(Get_Nachweis_Summary_Name(0, 3), "Nachweis der tiefen Gleitfuge");
  EXPECT_NEAR(Get_Nachweis_Summary_Value(0, 3), 1.0 / 1.12, 0.005);  // the list shows 1.12
  EXPECT_TRUE(std::filesystem::exists(base + "_411.oli"));
}

// The check groups of the dispatch, under each standard: every check of a sheet-pile wall
// writes the heading its row gives for the standard (the table of the stage calculation's
// check groups, with the clauses of DIN 1054:2005-01 and DIN 1054:2010-12 named); DIN
// 1054:1976 makes no deformation check, and every check has its summary entry.
TEST_F(StageCalcTest, EveryCheckGroupWritesTheHeadingOfItsStandard) {
  struct Case {
    int standard;
    std::vector<const char*> headings;
    const char* other;  // a clause of another standard's headings
    bool deformation;
  };
  const Case cases[] = {
      {0,
       {"Stahlnachweis", "Nachweis der Vertikalkomponente der Auflagerkraft",
        "Nachweis des Erdwiderlagers", "Nachweis gegen Versinken der Bauteile"},
       "gemäß DIN 1054:20",
       false},
      {1,
       {"Stahlnachweis",
        "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2005-01, 10.6.3 (5)",
        "Nachweis des Erdwiderlagers gemäß DIN 1054:2005-01, 10.6.3 (2)",
        "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2005-01, 10.6.6"},
       "DIN 1054:2010-12, A(9",
       true},
      {2,
       {"Stahlnachweis",
        "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2010-12, A(9.8)",
        "Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)",
        "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2010-12, A(9.6)"},
       "DIN 1054:2005-01, 10.6",
       true},
  };
  c.wall.sheet_pile_checks = 0xF9;  // every check of a sheet-pile wall
  Anchor(1.0);
  Stage().excavation_level = 3.0;
  Stage().foot_support = 3;
  Stage().foot_level = 9.0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.standard);
    c.standard = k.standard;
    Init_Aushub_Results(1, 7);
    ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
    const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
    for (const char* heading : k.headings)
      EXPECT_NE(list.find(Utf8_To_Cp850(heading)), std::string::npos) << heading;
    EXPECT_EQ(list.find(Utf8_To_Cp850(k.other)), std::string::npos);
    EXPECT_EQ(list.find("Nachweis der Verformungen") != std::string::npos, k.deformation);
    for (int p = 1; p < 7; ++p) EXPECT_STRNE(Get_Nachweis_Summary_Name(0, p), "") << p;
  }
}

// Every bound of an iteration, forced tiny: an iteration that ends by its bound without
// meeting its tolerance says so, and no "erfüllt" rests on it. The foot searches have no
// depth then: the run stops with the box and leaves no list. The passive adjustment of the
// vertical-force check gives up its collective: the check is not made on it ("n.e." with
// the collective and the reaction it kept). The allowance passes end with the allowance
// still moving: the stage chapter says by how much. Each case once more with the program's
// own bounds, where the statement does not appear.
TEST_F(StageCalcTest, IterationsEndingByTheirBoundSaySo) {
  Read_Output_Control_File();
  Build_Output_Selections();
  c.wall.sheet_pile_checks = (1 << 3) | (1 << 4);
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  struct Case {
    const char* name;
    int foot_support;
    double fixity;
    bool seepage;
    int blum, free, fixed, passes, adjustments;
    const char* statement;  // in the box (no list), or in the list
    bool in_box;
  };
  const Case cases[] = {
      {"Blum", 0, 0.0, false, 2, 0, 0, 0, 0, "Abbruch der Iteration, keine Lösung gefunden:", true},
      {"freie Auflagerung", 2, 0.0, false, 0, 2, 0, 0, 0,
       "Abbruch der Iteration, keine Lösung gefunden:", true},
      {"Einspanngrad", 2, 50.0, false, 0, 0, 1, 0, 0,
       "Abbruch der Iteration, keine Lösung 2 gefunden:", true},
      {"Rammtiefenzuschlag", 0, 0.0, true, 0, 0, 0, 1, 0,
       "Die Iteration des Rammtiefenzuschlags endete nach 1 Durchgängen, ohne dass er sich "
       "einstellte",
       false},
      // The passive adjustment runs where the design holds the foot at the passive
      // resultant: a foot on rock (the Blum foot and the free support are mobilised at the toe).
      {"Erdwiderstand", 1, 0.0, false, 0, 0, 0, 0, 1,
       "Nachweis nicht geführt (n.e.)╬r: die Anpassung des Erdwiderstands endete für 1 "
       "Lastkollektive an ihrer Grenze von 1 Anpassungen",
       false},
  };
  const std::string path = temp_.file("W1") + "_0.oli";
  for (const Case& k : cases) {
    for (const bool tiny : {true, false}) {
      SCOPED_TRACE(std::string(k.name) + (tiny ? " tiny" : " own"));
      Stage().foot_support = k.foot_support;
      Stage().fixity_degree = k.fixity;
      Stage().foot_level = 12.0;
      c.seepage_pressure = k.seepage ? 1 : 0;
      Stage().water_level_earth_side = k.seepage ? 3.0 : 40.0;
      Stage().driving_depth_mode = k.seepage ? 1 : 0;
      Set_Iteration_Bounds(tiny ? k.blum : 0, tiny ? k.free : 0, tiny ? k.fixed : 0,
                           tiny ? k.passes : 0);
      Set_Passive_Adjustment_Bound(tiny ? k.adjustments : 0);
      Init_Aushub_Results(1, 7);
      const int calculated = Calc_Aushub(0, 1);
      const std::string statement = Utf8_To_Cp850(k.statement);
      if (k.in_box && tiny) {
        EXPECT_EQ(calculated, 0);
        // The box names the steps after which the search ended and its last value.
        EXPECT_EQ(last_box().rfind(statement + " / Aushubzustand 1:  / ", 0), 0u) << last_box();
        EXPECT_NE(last_box().find(" nicht eingestellt: / zuletzt "), std::string::npos) << last_box();
        EXPECT_FALSE(std::filesystem::exists(path));
        continue;
      }
      ASSERT_EQ(calculated, 1) << last_box();
      const std::string list = Read_File_Bytes(path);
      EXPECT_EQ(list.find(statement) != std::string::npos, tiny) << list.size();
      if (k.adjustments == 0) continue;
      // The vertical-force check's chapter has no verdict of its own and its entry is "n.e.".
      const std::size_t chapter = list.find(Utf8_To_Cp850("Nachweis der Vertikalkomponente der Auflagerkraft"));
      ASSERT_NE(chapter, std::string::npos);
      EXPECT_EQ(list.find(Utf8_To_Cp850("Nachweis erfüllt"), chapter) == std::string::npos, tiny);
      EXPECT_EQ(Get_Nachweis_Summary_Value(0, 2) == kNichtErmittelt, tiny);
    }
  }
  Set_Iteration_Bounds(0, 0, 0, 0);
  Set_Passive_Adjustment_Bound(0);
}

namespace {

// The first row of the earth-resistance table of the list: E_a, C_h,d, sum H at the
// anchors, their sum and the allowed resistance (kN/m).
std::vector<double> resistance_row(const std::string& list) {
  const std::size_t chapter = list.find(Utf8_To_Cp850("Nachweis des Erdwiderlagers (Horizontalkräfte)"));
  if (chapter == std::string::npos) return {};
  const std::size_t row = list.find("\n    1 ", chapter);
  if (row == std::string::npos) return {};
  std::istringstream line(list.substr(row, list.find('\n', row + 1) - row));
  std::vector<double> v(6);
  for (double& x : v) line >> x;
  return {v.begin() + 1, v.end()};
}

}  // namespace

// Two anchor rows on free earth support (DIN 1054:2005, γ_Ep = 1.4): the iteration pins the
// toe and finds its root at 9.417 m, where the pin takes no force under the design passive
// pressure; the earth-resistance check takes that system, so it holds at the iteration's
// foot, the root and 0.01 m (9.427 m), which is not lengthened. Before, the check held the
// wall at the passive resultant, where the two anchors share the load otherwise: it needed
// u = 1.007 at 9.427 m and the foot went 3.3 cm down. Hand values at the printed foot L (t = L - 6,
// Ka = 1/3, Kp = 3, γ = 18, the soil's action at 1.5): E_a = 1.5 γ Ka L²/2,
// zul E_p = γ Kp t²/2 / 1.4, and u = (E_a + C_h,d - ΣH_Anker) / zul E_p with the printed foot
// force (none: the pin takes nothing) and anchor forces.
TEST_F(StageCalcTest, TwoAnchorFreeWallHoldsItsEarthResistanceAtItsOwnDepth) {
  Read_Output_Control_File();
  Build_Output_Selections();
  c.standard = 1;
  c.wall.sheet_pile_checks = 1 << 4;
  Anchor(1.0);
  Anchor(3.5);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
  const AushubErgebnis& r = *Get_Aushub_Ergebnis(0);
  EXPECT_EQ(r.lengthened, 0.0);
  EXPECT_EQ(r.unlengthened, 0.0);
  const double l = Stage().foot_level;
  EXPECT_NEAR(l, 9.427, 0.001);

  const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
  EXPECT_EQ(list.find(Utf8_To_Cp850("für den Nachweis des Erdwiderlagers")), std::string::npos);
  EXPECT_NE(list.find(Utf8_To_Cp850("Freie Auflagerung: Wand im Fußpunkt z╬\\0╬r = 9.427 m gelenkig "
                                    "gehalten")),
            std::string::npos);
  const std::vector<double> row = resistance_row(list);
  ASSERT_EQ(row.size(), 5u);
  const double t = l - 6.0;
  EXPECT_NEAR(row[0], 1.5 * kGamma * l * l / 6.0, 0.006);
  EXPECT_NEAR(row[1], 0.0, 0.01);
  EXPECT_NEAR(row[4], kGamma * 3.0 * t * t / 2.0 / 1.4, 0.006);
  const double u = (row[0] + row[1] - row[2]) / row[4];
  // 0.01 m below the root, where the design passive holds the wall exactly (u = 1).
  EXPECT_LT(u, 1.0);
  EXPECT_GT(u, 0.99);
  EXPECT_NEAR(Get_Nachweis_Summary_Value(0, 1), u, 1e-4);
  const std::size_t sentence = list.find(Utf8_To_Cp850("Nachweis des Erdwiderlagers (Horizontalkräfte)"));
  EXPECT_NE(list.find(Utf8_To_Cp850("╬bNachweis erfüllt"), sentence), std::string::npos);
}

// A soldier-pile wall with a surcharge of 10 kN/m² (DIN 1054:2005, one anchor, free earth
// support). With the switch "ΔEah in der Einbindetiefe" off the iteration cuts the active
// pressure below the excavation, which the earth-resistance check keeps: at the iteration's
// depth the check needs u = 1.79, and the foot goes down until it holds. The chapter prints
// the check's loads. With the switch on both take the same loads and the iteration's depth
// already holds. Hand value from the printed row: u = (E_a + C_h,d - ΣH_Anker) / zul E_p.
TEST_F(StageCalcTest, SoldierPileWallWithASurchargeIsEmbeddedUntilItsEarthResistanceHolds) {
  Read_Output_Control_File();
  Build_Output_Selections();
  c.standard = 1;
  c.wall.wall_kind = 1;
  c.wall.soldier_checks = 1 << 4;
  Soldier_Piles();
  // The surcharge in the soil's own load case: every collective carries both.
  LastbildDaten* q = Add_LastbildDaten(Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0));
  Init_LastbildDaten(0, q);
  q->ints[kLbReference] = 1;
  q->values[kLbQ] = 10.0;
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  for (const int delta_eah : {0, 1}) {
    SCOPED_TRACE(delta_eah);
    c.soldier_pile_delta_eah = delta_eah;
    Stage().foot_level = 12.0;
    Init_Aushub_Results(1, 7);
    ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
    const AushubErgebnis& r = *Get_Aushub_Ergebnis(0);
    const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
    const std::vector<double> row = resistance_row(list);
    ASSERT_EQ(row.size(), 5u);
    const double u = (row[0] + row[1] - row[2]) / row[4];
    EXPECT_LE(u, 1.0);
    EXPECT_NEAR(Get_Nachweis_Summary_Value(0, 1), u, 2e-4);
    EXPECT_NE(list.find(Utf8_To_Cp850("╬bNachweis erfüllt")), std::string::npos);
    const bool lengthened =
        list.find(Utf8_To_Cp850("Die Einbindetiefe wurde für den Nachweis des Erdwiderlagers "
                                "um")) != std::string::npos;
    // The lengthening says why: the iteration left out what the check takes.
    EXPECT_EQ(list.find(Utf8_To_Cp850("Die Einbindetiefe ist ohne den aktiven Erddruck "
                                      "unterhalb der Aushubsohle ermittelt")) != std::string::npos,
              delta_eah == 0);
    if (delta_eah == 0) {
      EXPECT_NEAR(r.unlengthened, 15.116, 0.001);
      EXPECT_NEAR(r.failed_u, 1.79, 0.01);
      EXPECT_NEAR(Stage().foot_level, 17.70, 1e-9);
      EXPECT_NEAR(u, 0.9993, 0.0001);
      EXPECT_TRUE(lengthened);
      // The foot is the first centimetre that holds: the chapter prints the one above, failing.
      EXPECT_NEAR(r.above_z, 17.69, 1e-9);
      EXPECT_GT(r.above_u, 1.0);
      char above[200];
      std::snprintf(above, sizeof above,
                    "Der Fußpunkt ist der erste ganze Zentimeter, bei dem der Nachweis erfüllt ist: "
                    "einen Zentimeter höher, bei z╬\\0╬r = 17.690 m, ist u = %.4f > 1.",
                    r.above_u);
      EXPECT_NE(list.find(Utf8_To_Cp850(above)), std::string::npos) << above;
    } else {
      EXPECT_EQ(r.lengthened, 0.0);
      EXPECT_FALSE(lengthened);
      EXPECT_NEAR(Stage().foot_level, 17.707, 0.001);
      EXPECT_NEAR(u, 0.998, 0.001);
    }
  }
}

// Under DIN 1054:1976 the earth-resistance check divides the passive resultant by the global
// safety of its wall kind, whatever the iteration's model took (here 1.0 and 1.5): 1.5 for a
// sheet-pile wall, 2.0 for a soldier-pile or bored-pile wall. The anchored wall of the test
// above on free earth support; by hand at the printed foot L (t = L - 6, Kp = 3, γ = 18,
// characteristic loads) zul E_p = γ Kp t² / 2 / η_p for the continuous walls; the
// soldier-pile wall's passive acts on its piles' widths, so its chapter's divisor is read.
TEST_F(StageCalcTest, EarthResistanceCheckOf1976DividesByTheSafetyOfItsWallKind) {
  Read_Output_Control_File();
  Build_Output_Selections();
  c.standard = 0;
  c.wall.sheet_pile_checks = 1 << 4;
  c.wall.soldier_checks = 1 << 4;
  Soldier_Piles();
  c.wall.bored_pile_checks = 1 << 4;
  c.wall.pile_diameter = 0.6;
  c.wall.pile_spacing = 0.6;
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  struct Case {
    int kind;
    double eta;
    bool continuous;
  } cases[] = {{0, 1.5, true}, {1, 2.0, false}, {2, 2.0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    c.wall.wall_kind = k.kind;
    Stage().foot_level = 12.0;
    Init_Aushub_Results(1, 7);
    ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
    const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
    const std::vector<double> row = resistance_row(list);
    ASSERT_EQ(row.size(), 5u) << list;
    const double t = Stage().foot_level - 6.0;
    if (k.continuous) {
      EXPECT_NEAR(row[4], kGamma * 3.0 * t * t / 2.0 / k.eta, 0.006);
    }
    char divisor[64];
    std::snprintf(divisor, sizeof divisor, "╬\\ep╬r = %.2f", k.eta);
    const std::size_t chapter =
        list.find(Utf8_To_Cp850("Nachweis des Erdwiderlagers (Horizontalkräfte)"));
    EXPECT_NE(list.find(Utf8_To_Cp850(divisor), chapter), std::string::npos) << list;
  }
}

// A list that cannot be written whole (a full disk; /dev/full under the list's name) is the
// print-list writer's write error: a stage list or the slip-joint table abandons the stage,
// which leaves no list and gives the input back; the summary lists answer 1 and are removed,
// so no list of all lists includes a list cut short.
TEST_F(StageCalcTest, ListsThatCannotBeWrittenAreReportedAndNotKept) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  c.wall.sheet_pile_checks = (1 << 3) | (1 << 4) | (1 << 6);
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 2;
  Stage().fixity_degree = 0.0;
  const std::string base = temp_.file("W1");
  for (const char* full : {"_0.oli", "_411.oli", "_sum.oli", "_all.oli"}) {
    SCOPED_TRACE(full);
    const std::string path = base + full;
    Stage().foot_level = 12.0;
    Init_Aushub_Results(1, 7);
    std::filesystem::create_symlink("/dev/full", path);
    const std::size_t boxes = Winlib_Boxes().size();
    const bool stage_list = std::string(full) == "_0.oli" || std::string(full) == "_411.oli";
    if (stage_list) {
      EXPECT_EQ(Calc_Aushub(0, 1), 0);
      EXPECT_FALSE(std::filesystem::exists(base + "_0.oli"));
      EXPECT_EQ(Stage().foot_level, 12.0);
    } else {
      ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();
      EXPECT_EQ(Write_Nachweis_Summary(1), 1);
      EXPECT_FALSE(std::filesystem::exists(base + "_sum.oli"));
      EXPECT_FALSE(std::filesystem::exists(base + "_all.oli"));
    }
    EXPECT_EQ(Winlib_Boxes().size(), boxes + 1);
    EXPECT_EQ(last_box(), "Die Druckliste / " + path + " / " +
                              "konnte nicht vollständig geschrieben werden."_cp);
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
}

// The stage summary names each of the four checks once, with "n.e." as its value. The
// fixture's wall is designed after DIN 1054:1976, whose steel check (11) takes the stresses
// of DIN 18800: its row names that standard.
void Expect_Four_Checks_Not_Made() {
  for (const char* name : {"Tragfähigkeit nach DIN 18800", "Nachweis des Erdwiderlagers",
                           "Nachweis der Vertikalkomponente", "Nachweis der tiefen Gleitfuge"}) {
    const std::string wanted = Utf8_To_Cp850(name);
    int found = 0;
    for (int k = 1; k < 7; ++k) {
      const char* row = Get_Nachweis_Summary_Name(0, k);
      if (row == nullptr || wanted != row) continue;
      ++found;
      EXPECT_EQ(Get_Nachweis_Summary_Value(0, k), kNichtErmittelt) << name;
    }
    EXPECT_EQ(found, 1) << name;
  }
}

// A generation stopped at its limit (here: more than no collective at all) hands no
// collective to the calculation: each check on it, the deep slip joint included, says why in
// its chapter and stays "n.e." in the summary, and the user is told which check was cut.
TEST_F(StageCalcTest, ChecksOnACutGenerationAreNotMade) {
  Set_Lkom_Limits(5000, 0, 5000, 100);
  c.wall.sheet_pile_checks = (1 << 0) | (1 << 3) | (1 << 4) | (1 << 6);
  c.wall.steel_grade = 5;
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 3;  // the given depth: the foot needs no collective
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();

  const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
  const std::string reason = "die Generierung der Lastkollektive wurde an ihrer Grenze"_cp;
  int reasons = 0;
  for (std::size_t at = list.find(reason); at != std::string::npos;
       at = list.find(reason, at + 1))
    ++reasons;
  EXPECT_EQ(reasons, 4) << list;
  Expect_Four_Checks_Not_Made();
  // The box names the check as the check set calls it, without the padding of its field.
  bool warned = false;
  for (const auto& box : Winlib_Boxes())
    for (const std::string& line : box.lines)
      warned = warned || line == "\"DIN 1054 1976 Nachweis des Erdwiderlagers\" wurde bei 1 "
                                 "Lastkollektiven abgebrochen,";
  EXPECT_TRUE(warned);
}

// More collectives than the beam analysis takes load cases (the limit lowered from 500 to 1,
// two collectives from a surcharge): the analysis says so once and leaves the second row
// without results. Each check on such an analysis is not made, with its reason in the chapter
// and "n.e." in the summary.
TEST_F(StageCalcTest, ChecksOnACutBeamAnalysisAreNotMade) {
  c.wall.sheet_pile_checks = (1 << 0) | (1 << 3) | (1 << 4) | (1 << 6);
  c.wall.steel_grade = 5;
  Surface(10.0);
  Anchor(1.0);
  Stage().excavation_level = 6.0;
  Stage().foot_support = 3;  // the given depth: no iteration
  Stage().foot_level = 12.0;
  Set_Truv_Loadcase_Limit(1);
  Init_Aushub_Results(1, 7);
  ::testing::internal::CaptureStdout();
  const int calculated = Calc_Aushub(0, 1);
  const std::string log = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(calculated, 1) << last_box();

  const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
  const std::string reason = "die Stabwerksberechnung nimmt höchstens 1 Lastkollektive auf"_cp;
  EXPECT_EQ(count_of(list, reason), 4) << list;
  Expect_Four_Checks_Not_Made();
  // Each analysis says it once (the passive adjustment of the earth-resistance check runs
  // several), with the refused load's line after it and nothing for the loads that follow.
  const int said = count_of(log, "maximale Anzahl von Lastf\x84llen erreicht");
  EXPECT_GE(said, 4);
  EXPECT_EQ(count_of(log, "\n"), 2 * said) << log;
}

// An iteration step compares the rows, so a free-support search on a cut analysis has no
// depth; Blum solves one row at a time and keeps finding its depth.
TEST_F(StageCalcTest, FootSearchOnACutBeamAnalysis) {
  Stage().excavation_level = 6.0;
  Stage().foot_level = 12.0;
  Anchor(1.0);
  group_.rows.resize(2, group_.rows[0]);
  group_.row_count = 2;
  Set_Truv_Loadcase_Limit(1);
  Stage().foot_support = 2;
  EXPECT_FALSE(Foot());
  EXPECT_EQ(last_box(),
            "Abbruch der Iteration, die Stabwerksberechnung nimmt höchstens 1 der 2 "
            "Lastkollektive auf: / Aushubzustand 1: "_cp);
  Stage().foot_support = 0;
  Stage().foot_level = 12.0;
  EXPECT_TRUE(Foot()) << last_box();
}

// A foot group without collectives (its generation cut at the limit) gives no depth: every
// foot search stops with its box instead of putting the foot just below the wall head.
TEST_F(StageCalcTest, FootSearchWithoutCollectivesHasNoSolution) {
  Stage().excavation_level = 6.0;
  Anchor(1.0);
  group_.rows.clear();
  group_.row_count = 0;
  for (int support : {0, 2}) {  // Blum and free support; rock and a given depth keep theirs
    SCOPED_TRACE(support);
    Stage().foot_support = support;
    Stage().foot_level = 12.0;
    EXPECT_FALSE(Foot());
    EXPECT_EQ(last_box().rfind("Abbruch der Iteration, keine Lösung"_cp, 0), 0u) << last_box();
  }
}

// Every group of the active anchors is a slip body; beyond 30 anchors none can form, and the
// check is not made (it is not "not needed").
TEST_F(StageCalcTest, SlipJointBeyondThirtyActiveAnchorsIsNotMade) {
  c.wall.sheet_pile_checks = 1 << 6;
  for (int k = 0; k < 31; ++k) Anchor(0.1 * (k + 1));
  Stage().excavation_level = 6.0;
  Stage().foot_support = 3;
  Stage().foot_level = 12.0;
  Init_Aushub_Results(1, 7);
  ASSERT_EQ(Calc_Aushub(0, 1), 1) << last_box();

  const std::string list = Read_File_Bytes(temp_.file("W1") + "_0.oli");
  EXPECT_EQ(count_of(list, "Nachweis nicht geführt (n.e.)╬r: die tiefe Gleitfuge wird für "
                           "höchstens 30 aktive Anker untersucht, es sind 31"_cp),
            1)
      << list;
  EXPECT_EQ(count_of(list, "nicht erforderlich"), 0);
  EXPECT_STREQ(Get_Nachweis_Summary_Name(0, 1), "Nachweis der tiefen Gleitfuge");
  EXPECT_EQ(Get_Nachweis_Summary_Value(0, 1), kNichtErmittelt);
}

TEST_F(StageCalcTest, ListNames) {
  const std::string base = temp_.file("W1");
  EXPECT_EQ(Druckliste_Name(3), base + "_3.oli");
  EXPECT_EQ(Druckliste_Name(-1), base + "_sum.oli");
  EXPECT_EQ(Druckliste_Name(-2), base + "_all.oli");
}

}  // namespace
