// The wall beam model through the whole glue: load-model rows become load items, the
// calculation driver solves the beam and the wall's readers give the results, checked
// against closed-form beam solutions; the supports, the settings, the passive adjustment and
// the paths that must leave the user's action set current.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "base/calc_abort.h"
#include "base/component_files.h"
#include "base/memory.h"
#include "beam/bond.h"
#include "beam/calc_log.h"
#include "beam/section.h"
#include "checkengine/beam_driver.h"
#include "checkengine/check_input.h"
#include "checkengine/result_store.h"
#include "loads/check_model.h"
#include "platform/text/cp850.h"
#include "resultout/output_selection.h"
#include "wall/check_runs.h"
#include "support/files.h"
#include "wall/anchor_compression.h"
#include "wall/beam_model.h"
#include "wall/beam_section.h"
#include "wall/erddruck_model.h"
#include "wall/load_model.h"
#include "wall/stage_calc.h"
#include "wall/stage_internal.h"
#include "wall/wall_checks.h"
#include "wall_support.h"

namespace {

// Components of the wall table (value vector of one result point).
constexpr int kHeadW = 1;   // transverse deflection, mm
constexpr int kAxialU = 0;  // axial displacement, mm
constexpr int kShear = 4;
constexpr int kMoment = 5;
constexpr int kReaction = 3;  // support table: transverse reaction

// One layer record: top, bottom, e_h at the top and the bottom (kN/m²).
struct Layer {
  double top, bottom, e_top, e_bottom;
};

ErddruckSchichtErgebnis* make_layers(const std::vector<Layer>& layers) {
  const int n = static_cast<int>(layers.size());
  auto* r = static_cast<ErddruckSchichtErgebnis*>(Alloc_Block(sizeof(ErddruckSchichtErgebnis) * n));
  Init_Erddruck_Schichtergebnisse(n, r);
  for (int i = 0; i < n; ++i) {
    r[i].tiefe_oben = layers[i].top;
    r[i].tiefe_unten = layers[i].bottom;
    r[i].e_h_oben = layers[i].e_top;
    r[i].e_h_unten = layers[i].e_bottom;
  }
  return r;
}

class BeamModelTest : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    Set_Component_Path(temp_.file("W1").c_str());
    Register_Wall_Beam_Hooks();
    user_ = Cur_Einwirkungsgruppe;
    c.stage_count = 1;
    c.wall.wall_kind = 0;
    c.wall.section_area = 100.0;   // cm²/m
    c.wall.inertia_y = 10000.0;    // cm⁴/m
    c.wall.height = 300.0;
    group_.name = "test";
    group_.rows.resize(1);
    Alloc_Load_Model(&model_, 1);
  }
  void TearDown() override {
    Free_Load_Model(&model_);
    WallTest::TearDown();
  }

  Aushubzustand& stage() { return c.stages[0]; }

  // The row's active (and passive) layer records; collected rows and resultants follow.
  void Row(const std::vector<Layer>& active, const std::vector<Layer>& passive = {}) {
    model_.active_results[0] = make_layers(active);
    model_.active_counts[0] = static_cast<int>(active.size());
    if (!passive.empty()) {
      model_.passive_results[0] = make_layers(passive);
      model_.passive_counts[0] = static_cast<int>(passive.size());
    }
    Collect_Erddruck_Zeile(&model_, 0);
    Calc_Load_Model_Resultierende(&model_, 0, 1);
    Calc_Load_Model_Resultierende(&model_, 0, 0);
  }

  void Anchor(double level, double angle, double stiffness) {
    Resize_Anker(c.anchor_count + 1, &c);
    Anker& a = c.anchors.back();
    a.anchor_level = level;
    a.anchor_angle = angle;
    a.anchor_stiffness = stiffness;
    stage().anchor_switches[static_cast<std::size_t>(c.anchor_count - 1)] = {a.id, 1};
  }

  // A steel check run of stage 1 after DIN 1054:2005 on S235 with W = 1000 cm³/m.
  void Steel_Wall() {
    c.standard = 1;
    c.wall.steel_grade = 5;
    c.wall.modulus_y = 1000.0;
    Calc_Nachweis_Typ = 11;
  }

  int Calc(int mode = 0, int kind = 0) {
    return Calc_Wall_Beam(&group_, &model_, 0, mode, kind, nullptr);
  }

  double Head(int k) {
    double v = NAN;
    EXPECT_TRUE(Get_Wall_Value_At(0, k, 0.0, &v));
    return v;
  }

  TempDir temp_{"wall"};
  Einwirkungsgruppe* user_ = nullptr;
  Ergebnisgruppe group_{"test", 0, 0, {}};
  LoadModel model_{};
};

// The steel check (type 11) with one collective of the calculation's first load case, which
// exists only inside the calculation.
void Add_Steel_Check(Nachweisgruppe* checks) {
  Nachweis* check = Create_Nachweis_In(checks, 0, 11, 1, "Spannung", 11,
                                       Create_NwData(11, 1, 0, Get_Wall_Check_Descriptor));
  Lastkollektiv* k = Create_Lastkollektiv_In(check, kEntryLastfall, 1, 1, "K");
  Add_Lastkollektiv_Eintrag(k, kEntryLastfall,
                            Get_Lastfall(Get_Einwirkung(Cur_Einwirkungsgruppe, 0), 0), 1.0, 1.0,
                            1, 1);
}

// What the bond of the section holds: component, stiffness, position, angle.
struct Spring {
  int component;
  double stiffness, position, angle;
};
std::vector<Spring> springs() {
  std::vector<Spring> out;
  const TruvSection* s = Get_Wall_Beam_Section();
  for (int i = 0; s && i < Count_Bond_Points(s); ++i) {
    const TruvBondPoint* p = Get_Bond_Point(s, i);
    out.push_back({p->component, p->values.stiffness, p->values.position, p->values.ay});
  }
  return out;
}

}  // namespace

TEST_F(BeamModelTest, SettingsOfTheDriver) {
  Beam_Calc_Settings s;
  ASSERT_EQ(Init_Beam_Calc_Settings(&s), 1);
  EXPECT_EQ(s.check_input, "NWIN.TMP");
  EXPECT_EQ(s.solver_list, "CMSG.OLI");
  EXPECT_EQ(s.error_list, "NMSG.OLI");
  EXPECT_EQ(s.detail_list, "NWLB.OLI");
  EXPECT_EQ(s.result_list, "_ERG.OLI");
  EXPECT_EQ(s.wall_components[0], 18);
  EXPECT_EQ(s.support_components[0], 6);
  EXPECT_EQ(s.event_mask, 6);
  EXPECT_EQ(s.problem_flags, 9);
  EXPECT_EQ(s.extra_point_values, 21);
  EXPECT_EQ(s.params.max_steps, 50);
  EXPECT_EQ(s.params.reserved, 0);
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(s.params.state_tol[k], k < 7 ? 1e-7 : 0.0) << k;
    EXPECT_EQ(s.params.force_tol[k], k < 7 ? 1e-4 : 0.0) << k;
  }
  EXPECT_EQ(s.options.buckling_length_factor, 0.5);
  EXPECT_EQ(s.options.axial_force_scale, 1.0);
  EXPECT_EQ(s.result_file_arg, 0);
  EXPECT_EQ(Get_Wall_Beam_Count(), 1);
}

// Foot supports by foot mode and calculation mode (bond components 1 axial, 3 transverse,
// 5 rotation; -1 rigid). A Blum foot is clamped at the toe with the mobilised passive in the
// check (mode 2) and in the design (mode 1); only the design without passive (mode 4) holds
// it at the passive resultant in place of the soil.
TEST_F(BeamModelTest, FootSupportsByMode) {
  stage().foot_level = 10.0;
  stage().excavation_level = 6.0;
  Row({{0, 10, 0, 10}}, {{6, 10, 0, 40}});
  const double centroid = model_.passive_resultant.z_e[0] / 10.0;
  struct Case {
    int foot, mode;
    std::vector<Spring> expected;
  };
  const std::vector<Case> cases = {
      {0, 0, {{1, -1, 1, 0}, {3, -1, 1, 0}, {5, -1, 1, 0}}},
      {0, 1, {{1, -1, 1, 0}, {3, -1, 1, 0}, {5, -1, 1, 0}}},
      {0, 2, {{1, -1, 1, 0}, {3, -1, 1, 0}, {5, -1, 1, 0}}},
      {0, 4, {{1, -1, 1, 0}, {3, -1, 1, 0}, {3, -1, centroid, 0}}},
      {0, 3, {{1, -1, 1, 0}, {3, -1, 1, 0}, {5, -1, 1, 0}}},
      {1, 0, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      // A foot on rock is held at the passive resultant in the check and the design; a free
      // earth support (its depth computed or given) is pinned at the toe as its iteration pins
      // it, but for the design without earth resistance.
      {1, 1, {{1, -1, 1, 0}, {3, -1, centroid, 0}}},
      {1, 2, {{1, -1, 1, 0}, {3, -1, centroid, 0}}},
      {2, 0, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      {2, 1, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      {2, 2, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      {2, 4, {{1, -1, 1, 0}, {3, -1, centroid, 0}}},
      {3, 1, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      {3, 3, {{1, -1, 1, 0}, {3, -1, 1, 0}}},
      {4, 0, {{1, -1, 1, 0}}},
      {4, 1, {{1, -1, 1, 0}}},
  };
  for (const Case& k : cases) {
    stage().foot_support = k.foot;
    EXPECT_EQ(Setup_Wall_Beam(&group_, &model_, 0, k.mode), 1);
    const std::vector<Spring> got = springs();
    ASSERT_EQ(got.size(), k.expected.size()) << k.foot << "/" << k.mode;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].component, k.expected[i].component) << k.foot << "/" << k.mode;
      EXPECT_EQ(got[i].stiffness, k.expected[i].stiffness);
      EXPECT_NEAR(got[i].position, k.expected[i].position, 1e-12);
    }
    Release_Wall_Beam();
  }
  EXPECT_EQ(Define_Wall_Supports(), 0);  // no section outside a calculation
}

TEST_F(BeamModelTest, AnchorsSupportsAndFootSpringPosition) {
  stage().foot_level = 10.0;
  stage().excavation_level = 6.0;
  stage().foot_support = 4;
  Anchor(2.0, 30.0, -1.0);
  Resize_Auflager(2, &c);
  Auflager& a = c.supports[0];
  a.support_level = 5.0;
  a.kind_y = 1;
  a.kind_z = 0;
  a.kind_m = 2;
  a.spring_m = 500.0;
  Auflager& b = c.supports[1];  // a spring mode without stiffness stays free
  b.support_level = 7.0;
  b.kind_y = 2;
  b.spring_y = 0.0;
  stage().support_switches[0] = {a.id, 1};
  stage().support_switches[1] = {b.id, 1};
  ASSERT_EQ(Setup_Wall_Beam(&group_, &model_, 0, 0), 1);
  const std::vector<Spring> s = springs();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[1].component, 3);
  EXPECT_EQ(s[1].stiffness, -1.0);
  EXPECT_NEAR(s[1].position, 0.2, 1e-15);
  EXPECT_EQ(s[1].angle, -30 * 0.017453292519943295);
  EXPECT_EQ(s[2].component, 3);
  EXPECT_EQ(s[2].stiffness, -1.0);
  EXPECT_NEAR(s[2].position, 0.5, 1e-15);
  EXPECT_EQ(s[3].component, 5);
  EXPECT_EQ(s[3].stiffness, 500.0);
  EXPECT_EQ(Count_Lager_Punkte(), 1 + 2 + 2);

  // Foot mode 4 places the foot spring by the centroid choice: 1 at 0.6 of the embedment.
  stage().passive_centroid_mode = 1;
  EXPECT_DOUBLE_EQ(Get_Foot_Spring_Pos(4), (6.0 + 4.0 * 0.6000000000000001) / 10.0);
  EXPECT_DOUBLE_EQ(Get_Foot_Spring_Depth(0), 6.0 + 4.0 * 0.6000000000000001);
  stage().passive_centroid_mode = 2;
  stage().passive_centroid_x = 0.5;
  EXPECT_DOUBLE_EQ(Get_Foot_Spring_Pos(4), 0.8);
  Release_Wall_Beam();
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
  EXPECT_EQ(Get_Wall_Beam_Section(), nullptr);
}

// Cantilever fixed at the foot (Blum, mode 0) under a uniform active row e = 10 kN/m² over
// L = 5 m, EI = 2.1e8 kN/m² x 1e-4 m⁴ = 21000 kNm²: M = qL²/2, V = qL, w = qL⁴/(8EI).
TEST_F(BeamModelTest, CantileverClosedForm) {
  stage().foot_level = 5.0;
  stage().foot_support = 0;
  Row({{0, 5, 10, 10}});
  ASSERT_NE(Calc(), 0);
  ASSERT_EQ(Count_Wall_Result_Rows(), 1);
  double m = 0, v = 0;
  ASSERT_TRUE(Get_Foot_Moment(0, &m));
  ASSERT_TRUE(Get_Foot_Value(0, kShear, &v));
  EXPECT_NEAR(std::fabs(m), 125.0, 125.0 * 0.005);
  EXPECT_NEAR(std::fabs(v), 50.0, 50.0 * 0.005);
  const double w = 10.0 * 625.0 / (8 * 21000.0) * 1000.0;  // 37.20 mm
  EXPECT_NEAR(std::fabs(Head(kHeadW)), w, w * 0.005);
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
  // Entries 16 and 15 carry the row's horizontal and vertical collected ordinates.
  double e = 0;
  ASSERT_TRUE(Get_Wall_Value_At(0, 16, 2.5, &e));
  EXPECT_DOUBLE_EQ(e, 10.0);
  ASSERT_TRUE(Get_Wall_Value_At(0, 15, 2.5, &e));
  EXPECT_DOUBLE_EQ(e, 0.0);

  // The tables as built for the driver: positions with their factors, the derived entries.
  const int* pos = nullptr;
  const double* f = nullptr;
  ASSERT_EQ(Get_Wall_Component_Table(0, &pos, &f), 18);
  constexpr double kFactors[15] = {1000, 1000, 1000, 1, 1, 1, -1000, 1000, -1000,
                                   -1, 1, -1, 1, 1, 1};
  for (int j = 0; j < 15; ++j) {
    EXPECT_EQ(f[j], kFactors[j]) << j;
    EXPECT_GE(pos[j], 0) << j;
  }
  for (int j = 15; j < 18; ++j) EXPECT_EQ(pos[j], kDerivedEntry + j);
  const int* extr = nullptr;
  ASSERT_EQ(Get_Wall_Component_Table(1, &extr, nullptr), 36);
  const int s = static_cast<int>(std::lround(std::sqrt(extr[18] - extr[0])));  // s² apart
  EXPECT_EQ(extr[1], pos[1] * (s + 1));
  EXPECT_EQ(extr[18 + 1], pos[1] * (s + 1) + s * s);
  EXPECT_EQ(extr[6], pos[6] * (s + 1) + s * s);  // a negative factor swaps the two
  EXPECT_EQ(extr[18 + 6], pos[6] * (s + 1));
  EXPECT_EQ(extr[15], -1);
  EXPECT_EQ(extr[18 + 17], -1);
  ASSERT_EQ(Get_Support_Component_Table(0, &pos, &f), 6);
  constexpr double kSupportFactors[6] = {-1000, 1000, -1000, -1, 1, -1};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(f[j], kSupportFactors[j]) << j;
}

// The section record takes A itself (cm²): a wall under its own weight G = g L on an axial
// foot support shortens at the head by G L / (2 E A) (a bar under uniform axial load).
TEST_F(BeamModelTest, AxialStiffnessUnderSelfWeight) {
  stage().foot_level = 5.0;
  stage().foot_support = 0;
  Row({{0, 5, 0, 0}});
  model_.wall_weight = 4.0;  // kN/m
  model_.wall_weight_top = 0.0;
  model_.wall_weight_bottom = 5.0;
  ASSERT_NE(Calc(), 0);
  const double ea = 2.1e8 * 100e-4;
  const double shortening = 4.0 * 5.0 * 5.0 / (2 * ea) * 1000.0;  // mm
  EXPECT_NEAR(std::fabs(Head(kAxialU)), shortening, shortening * 0.005);
}

// A simply supported wall under a uniform load, e = 10 kN/m² over L = 5 m, held at its head
// by a rigid anchor inclined at alpha downwards and at the foot transversely and axially:
// the anchor takes H = eL/2 = 25 kN/m horizontally and, acting along its axis, V = H tan alpha
// vertically, which the foot's axial support carries back; the moment stays eL²/8. Between
// anchor and foot the wall carries N = V, and the head goes down by N L / (E A) as it does
// under the wall's own weight.
TEST_F(BeamModelTest, InclinedAnchorActsAlongItsAxis) {
  constexpr double kAxialReaction = 4;  // support table: axial reaction
  stage().foot_level = 5.0;
  stage().foot_support = 3;
  Row({{0, 5, 10, 10}});
  Anchor(0.0, 0.0, -1.0);
  model_.wall_weight = 4.0;  // the reference for "down": the wall's weight on a level anchor
  model_.wall_weight_top = 0.0;
  model_.wall_weight_bottom = 5.0;
  ASSERT_NE(Calc(), 0);
  double down = 0, weight_at_foot = 0;
  ASSERT_TRUE(Get_Support_Value_At(0, kAxialReaction, 5.0, &weight_at_foot));
  down = Head(kAxialU);
  ASSERT_NE(down, 0.0);
  model_.wall_weight = 0.0;
  const double ea = 2.1e8 * 100e-4;
  for (const double alpha : {0.0, 30.0, 45.0}) {
    c.anchors[0].anchor_angle = alpha;
    ASSERT_NE(Calc(), 0) << alpha;
    const double h = 25.0, v = h * std::tan(alpha * std::numbers::pi / 180.0);
    double anchor_h = 0, anchor_v = 0, foot_v = 0, m = 0;
    ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 0.0, &anchor_h));
    ASSERT_TRUE(Get_Support_Value_At(0, kAxialReaction, 0.0, &anchor_v));
    ASSERT_TRUE(Get_Support_Value_At(0, kAxialReaction, 5.0, &foot_v));
    ASSERT_TRUE(Get_Wall_Value_At(0, kMoment, 2.5, &m));
    EXPECT_NEAR(std::fabs(anchor_h), h, 0.005 * h) << alpha;
    EXPECT_NEAR(std::fabs(anchor_v), v, 0.005 * h) << alpha;
    EXPECT_NEAR(anchor_v + foot_v, 0.0, 1e-3 * h) << alpha;
    EXPECT_NEAR(std::fabs(m), 31.25, 0.005 * 31.25) << alpha;
    const double shortening = v * 5.0 / ea * 1000.0;  // mm
    EXPECT_NEAR(std::fabs(Head(kAxialU)), shortening, 0.01 * shortening + 1e-9) << alpha;
    if (alpha > 0) {
      // Pulled down: the head moves as under the weight, and the foot pushes back up as it
      // does against the weight.
      EXPECT_GT(Head(kAxialU) * down, 0.0) << alpha;
      EXPECT_GT(foot_v * weight_at_foot, 0.0) << alpha;
    }
  }
}

// A grouted anchor that the beam gives compression is named with its largest compression.
// Closed form of a continuous beam over two spans L = 4 m (anchors at z = 0 and 4 m, the foot
// at 8 m held transversely) with e = 10 kN/m² on the lower span only: R_0 = -eL/16 = -2.5,
// R_4 = 5eL/8 = 25, R_8 = 7eL/16 = 17.5 kN/m. The upper anchor pushes: along its axis at
// 20 degrees A = V_y / cos 20 = -2.6604 kN/m. An anchor wall is not a grouted anchor. The
// names stand padded to the dialog's ten characters, as a file may hold them: every text
// gives them without the blanks.
TEST_F(BeamModelTest, GroutedAnchorInCompressionIsNamedWithItsLargestForce) {
  stage().foot_level = 8.0;
  stage().foot_support = 3;
  Row({{0, 4, 0, 0}, {4, 8, 10, 10}});
  Anchor(0.0, 20.0, -1.0);
  Anchor(4.0, 20.0, -1.0);
  std::snprintf(c.anchors[0].name, sizeof c.anchors[0].name, "%-10s", "Oben");
  std::snprintf(c.anchors[1].name, sizeof c.anchors[1].name, "%-10s", "Unten");
  for (Anker& a : c.anchors) a.anchor_type = 0;
  ASSERT_NE(Calc(), 0);
  double top = 0, middle = 0;
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 0.0, &top));
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 4.0, &middle));
  EXPECT_NEAR(top, -2.5, 0.01);
  EXPECT_NEAR(middle, 25.0, 0.05);

  std::vector<AnkerDruck> druck = Find_Anker_Druck(c, stage(), 1);
  ASSERT_EQ(druck.size(), 1u);
  EXPECT_EQ(druck[0].anker, "Oben");
  EXPECT_EQ(druck[0].kollektiv, 1);
  EXPECT_NEAR(druck[0].kraft, -2.5 / std::cos(20.0 * std::numbers::pi / 180.0), 0.01);

  // The chapter, the verdict, the summary and the pane say the same.
  TempDir dir("anker-druck");
  const std::string path = dir.file("liste.oli");
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  Print_Anker_Druck(f, 0, 459, "Nachweis des Erdwiderlagers", druck);
  Print_Anker_Druck_Ergebnis(f, druck);
  Print_Anker_Druck_Zusammenfassung(f);
  std::fclose(f);
  const std::string list = Read_File_Bytes(path);
  for (const char* text : {"Verpressanker unter Druck", "Oben: gr\x94\xE1te Druckkraft",
                           "= -2.66 kN/m in LK 1",
                           "Das Ergebnis beruht auf einer Berechnung mit Verpressankern unter "
                           "Druck (Oben).",
                           "Aushub 1, Nachweis des Erdwiderlagers: Oben bis -2.66 kN/m (LK 1)"})
    EXPECT_NE(list.find(text), std::string::npos) << text;
  EXPECT_EQ(Anker_Druck_Zeilen(0, 459),
            std::vector<std::string>{"Verpressanker unter Druck: Oben bis -2.66 kN/m (LK 1)"});
  EXPECT_TRUE(Anker_Druck_Zeilen(0, 413).empty());
  EXPECT_EQ(Anker_Druck_Zeilen(-1, 0).size(), 1u);
  Forget_Anker_Druck(0);
  EXPECT_TRUE(Anker_Druck_Zeilen(-1, 0).empty());

  c.anchors[0].anchor_type = 1;
  EXPECT_TRUE(Find_Anker_Druck(c, stage(), 1).empty());
}

// Free earth support after Blum's simplification: anchor at a = 1 m, excavation h = 6 m,
// gamma 18, Ka 1/3, Kp 3; L = 8.3069 m solves Ka H² (2H/3 - a) = Kp t² (h + 2t/3 - a), so
// the foot carries nothing, the anchor gamma Ka H²/2 - gamma Kp t²/2 = 63.33 kN/m and the
// moment is largest where gamma Ka z²/2 equals the anchor force.
TEST_F(BeamModelTest, FreeEarthSupportClosedForm) {
  const double l = 8.3069;
  stage().foot_level = l;
  stage().foot_support = 2;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, l, 0, 6.0 * l}}, {{6, l, 0, 54.0 * (l - 6)}});
  ASSERT_NE(Calc(), 0);
  double anchor = 0, foot = 0;
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 1.0, &anchor));
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, l, &foot));
  const double t = l - 6;
  const double a = 18.0 / 3 * l * l / 2 - 18.0 * 3 * t * t / 2;
  EXPECT_NEAR(a, 63.33, 0.01);
  EXPECT_NEAR(std::fabs(anchor), a, a * 0.005);
  EXPECT_LT(std::fabs(foot), 0.5);
  double largest = 0, at = 0;
  for (double z = 0; z <= l; z += 0.01) {
    double m = 0;
    if (Get_Wall_Value_At(0, kMoment, z, &m) && std::fabs(m) > largest) largest = std::fabs(m), at = z;
  }
  EXPECT_NEAR(largest, 130.64, 130.64 * 0.005);
  EXPECT_NEAR(at, 4.594, 0.25);  // result points lie 0.05 L apart
}

// The design without passive pressure holds the wall at the passive resultant in the soil's
// place. At the free support's closed-form depth (above) the anchor and the full passive
// resultant E_p = 54 t² / 2 at 6 + 2t/3 hold the wall, so that support takes E_p itself: the
// design chapter names it with 100 % of the resistance it replaces.
TEST_F(BeamModelTest, DesignWithoutPassiveTakesTheResistanceAtItsResultant) {
  const double l = 8.3069, t = l - 6;
  stage().foot_level = l;
  stage().foot_support = 2;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, l, 0, 6.0 * l}}, {{6, l, 0, 54.0 * t}});
  ASSERT_NE(Calc(kBeamWithoutPassive), 0);
  ASSERT_EQ(Wall_Beam_Withheld_Passive().size(), 1u);
  EXPECT_NEAR(Wall_Beam_Withheld_Passive()[0], 27.0 * t * t, 1e-9);
  EXPECT_NEAR(Wall_Beam_Centroid_Support_Depth(), 6.0 + 2.0 * t / 3.0, 1e-9);
  double r = 0;
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, Wall_Beam_Centroid_Support_Depth(), &r));
  EXPECT_NEAR(r, 27.0 * t * t, 0.005 * 27.0 * t * t);
  const std::string path = temp_.file("design.oli");
  std::FILE* f = std::fopen(path.c_str(), "w");
  Print_Design_Foot_System(f, &group_, &model_, 0, kBeamWithoutPassive);
  std::fclose(f);
  EXPECT_NE(Read_File_Bytes(path).find(Utf8_To_Cp850(
                "Bemessung ohne Erdwiderstand: Wand im Schwerpunkt des Erdwiderstands bei "
                "z = 7.54 m gehalten; dieses Auflager nimmt höchstens 100.")),
            std::string::npos)
      << Read_File_Bytes(path);
  // Another mode leaves nothing withheld.
  ASSERT_NE(Calc(), 0);
  EXPECT_TRUE(Wall_Beam_Withheld_Passive().empty());
}

// The passive adjustment of mode 3 scales the passive row until the foot reaction vanishes:
// for L = 8 m the factor is Ka H² (2H/3 - a) / (Kp t² (h + 2t/3 - a)) = 1.21637.
TEST_F(BeamModelTest, PassiveAdjustmentFindsZeroFootReaction) {
  stage().foot_level = 8.0;
  stage().foot_support = 2;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, 8, 0, 48}}, {{6, 8, 0, 108}});
  static std::vector<double> factors;
  factors.clear();
  static const LoadModel* model;
  model = &model_;
  BeamWallHooks h = Beam_Wall_Hooks();
  h.init_settings = [](Beam_Calc_Settings* s) {
    factors.push_back(model->passive_adjustment[0]);
    return Init_Beam_Calc_Settings(s);
  };
  Set_Beam_Wall_Hooks(h);
  ASSERT_NE(Calc(kBeamPassiveAtFoot), 0);
  // The foot pushes outwards with too little passive pressure: the first pass raises the
  // factor by 10 %, the secant steps follow on the line through these two solutions (the
  // reaction is linear in the factor), and the wall is solved once more for the factor they
  // settle on, whose own foot reaction vanishes.
  ASSERT_EQ(factors.size(), 3u);
  EXPECT_EQ(factors[0], 1.0);
  EXPECT_DOUBLE_EQ(factors[1], 1.1);
  const double k = (64.0 / 3 * (16.0 / 3 - 1)) / (3 * 4 * (6 + 4.0 / 3 - 1));
  EXPECT_NEAR(k, 1.21637, 1e-5);
  EXPECT_EQ(factors[2], model_.passive_adjustment[0]);
  EXPECT_NEAR(model_.passive_adjustment[0], k, 2e-3);
  double solved = 1.0;
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 8.0, &solved));
  EXPECT_EQ(solved, model_.foot_reaction[0]);
  EXPECT_LE(std::fabs(solved), 0.01);
}

// A settled first pass: one calculation without checks, one more when checks are wanted.
TEST_F(BeamModelTest, SettledAdjustmentCountsCalculations) {
  stage().foot_level = 5.0;
  stage().foot_support = 2;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, 5, 0, 0}});
  static int calls;
  calls = 0;
  BeamWallHooks h = Beam_Wall_Hooks();
  h.init_settings = [](Beam_Calc_Settings* s) {
    ++calls;
    return Init_Beam_Calc_Settings(s);
  };
  Set_Beam_Wall_Hooks(h);
  Calc(kBeamPassiveAtFoot, 0);
  EXPECT_EQ(calls, 1);
  calls = 0;
  Calc(kBeamPassiveAtFoot, 1);
  EXPECT_EQ(calls, 2);
  EXPECT_DOUBLE_EQ(model_.passive_adjustment[0], 1.0);
}

// The run with checks after the adjustment has settled solves nothing: the steel check takes
// the last solution, whose result tables are those of a fresh solution of the adjusted rows
// bit for bit (the free earth support of PassiveAdjustmentFindsZeroFootReaction).
TEST_F(BeamModelTest, ChecksAfterSettledAdjustmentTakeTheLastSolution) {
  stage().foot_level = 8.0;
  stage().foot_support = 2;
  Steel_Wall();
  Anchor(1.0, 0.0, -1.0);
  Row({{0, 8, 0, 48}}, {{6, 8, 0, 108}});
  static Nachweisgruppe* checks;
  checks = Create_Nachweisgruppe();
  Cur_Nachweisgruppe = checks;
  static int runs, solutions, passes;
  BeamWallHooks h = Beam_Wall_Hooks();
  h.init_settings = [](Beam_Calc_Settings* s) {
    ++runs;
    return Init_Beam_Calc_Settings(s);
  };
  // The check's collective names the calculation's own load case, made inside the call.
  h.define_section = [] {
    ++solutions;
    if (checks && Count_Nachweis(checks) == 0) Add_Steel_Check(checks);
    return Define_Wall_Section();
  };
  h.process_wall_result_file = [](int arg) {
    ++passes;
    return Process_Wall_Result_File(arg);
  };
  Set_Beam_Wall_Hooks(h);
  auto tables = [] {
    std::vector<double> values;
    for (BeamBlock b : {kWallLastfall, kWallExtremierung, kSupportLastfall}) {
      const ResultBlock* block = Get_Beam_Result_Block(b);
      if (!block) continue;
      const std::size_t n = static_cast<std::size_t>(block->case_count) * block->case_stride;
      values.insert(values.end(), block->case_values, block->case_values + n);
    }
    return values;
  };

  runs = solutions = passes = 0;
  WallMaximum max{};
  ASSERT_NE(Calc_Wall_Beam(&group_, &model_, 0, kBeamPassiveAtFoot, 1, &max), 0);
  EXPECT_GE(runs, 3);
  EXPECT_EQ(solutions, runs - 1);
  EXPECT_EQ(passes, 1);
  EXPECT_GT(max.utilisation, 0.0);
  const std::vector<double> taken = tables();
  ASSERT_FALSE(taken.empty());
  Cur_Nachweisgruppe = nullptr;
  Free_Nachweisgruppe_With_Data(checks);
  checks = nullptr;

  runs = solutions = passes = 0;
  ASSERT_NE(Calc(kBeamOnce, 0), 0);
  EXPECT_EQ(solutions, 1);
  const std::vector<double> solved = tables();
  ASSERT_EQ(taken.size(), solved.size());
  EXPECT_EQ(std::memcmp(taken.data(), solved.data(), taken.size() * sizeof(double)), 0);
}

// The adjustment's passes leave out the envelopes; without a check run the last solution still
// gets them (its extremisation blocks), and the trials of an outer iteration stay its own.
TEST_F(BeamModelTest, AdjustmentWithoutChecksKeepsTheEnvelopesOfItsLastSolution) {
  stage().foot_level = 8.0;
  stage().foot_support = 2;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, 8, 0, 48}}, {{6, 8, 0, 108}});
  ASSERT_NE(Calc(kBeamPassiveAtFoot, 0), 0);
  EXPECT_EQ(Beam_Trial_Runs(), 0);
  EXPECT_NE(Get_Beam_Result_Block(kWallExtremierung), nullptr);
  EXPECT_NE(Get_Beam_Result_Block(kSupportExtremierung), nullptr);

  Set_Beam_Trial_Runs(1);
  ASSERT_NE(Calc(kBeamPassiveAtFoot, 0), 0);
  EXPECT_EQ(Beam_Trial_Runs(), 1);
  EXPECT_EQ(Get_Beam_Result_Block(kWallExtremierung), nullptr);
  Set_Beam_Trial_Runs(0);
}

// Foot mode 4 with a single anchor turns about the anchor: the solver drops a degree of
// freedom and the calculation counts as failed.
TEST_F(BeamModelTest, MechanismIsNoResult) {
  stage().foot_level = 5.0;
  stage().foot_support = 4;
  Anchor(1.0, 0.0, -1.0);
  Row({{0, 5, 10, 10}});
  EXPECT_EQ(Calc(), 0);
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
  EXPECT_FALSE(Wall_Beam_Failure().empty());
  // A check's chapter after it prints no reactions: they would be those of the rows the
  // solver set to zero. After a solved system it does.
  const std::string path = temp_.file("check.oli");
  Cur_LoadModel = &model_;
  ASSERT_NE(Read_Output_Control_File(), 0);
  Build_Output_Selections();
  Read_Output_Selection_Files(1);
  ASSERT_EQ(Is_Output_Selected(0, 11008), 1);  // "Auflagerreaktionen"
  for (const bool solved : {false, true}) {
    SCOPED_TRACE(solved);
    if (solved) {
      stage().foot_support = 1;
      ASSERT_NE(Calc(), 0);
    }
    std::remove(path.c_str());
    ASSERT_EQ(Begin_Nachweis_Output(path.c_str(), 0, "Nachweis", nullptr, 11), 1);
    ASSERT_TRUE(stage_detail::close_list());
    EXPECT_EQ(Read_File_Bytes(path).find("Auflagerreaktionen") != std::string::npos, solved);
  }
  Cur_LoadModel = nullptr;
}

// A bored-pile wall carries its piles per metre: EI = 3.1e7 x pi D⁴/64 / a (C25/30).
TEST_F(BeamModelTest, BoredPileWallCantilever) {
  c.wall.wall_kind = 2;
  c.wall.pile_diameter = 0.8;
  c.wall.pile_spacing = 0.85;
  stage().foot_level = 5.0;
  stage().foot_support = 0;
  Row({{0, 5, 10, 10}});
  ASSERT_NE(Calc(), 0);
  const double ei = 3.1e7 * std::numbers::pi * std::pow(0.8, 4) / 64 / 0.85;
  const double w = 10.0 * 625.0 / (8 * ei) * 1000.0;
  EXPECT_NEAR(std::fabs(Head(kHeadW)), w, w * 0.005);
}

TEST_F(BeamModelTest, GroupWithoutRows) {
  stage().foot_level = 5.0;
  group_.rows.clear();
  Free_Load_Model(&model_);
  static int actions, cases;
  BeamWallHooks h = Beam_Wall_Hooks();
  h.define_section = [] {
    actions = Count_Einwirkung(Cur_Einwirkungsgruppe);
    cases = Count_Lastfall(Get_Einwirkung(Cur_Einwirkungsgruppe, 0));
    EXPECT_STREQ(Get_Einwirkung(Cur_Einwirkungsgruppe, 0)->head.name, "Alle Kollektive");
    return Define_Wall_Section();
  };
  Set_Beam_Wall_Hooks(h);
  Calc();
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(cases, 0);
  double v = 0;
  EXPECT_EQ(Count_Wall_Result_Rows(), 0);
  EXPECT_EQ(Get_Foot_Value(0, 5, &v), 0);
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
}

// An error the calculation log reports while the driver's restart point is armed abandons
// the calculation; the user's set is current again and the section released.
TEST_F(BeamModelTest, AbandonedCalculationRestoresState) {
  stage().foot_level = 5.0;
  Row({{0, 5, 10, 10}});
  BeamWallHooks h = Beam_Wall_Hooks();
  h.define_springs = [] {
    Log_Calc_Message(0, 3, "Testfehler");
    return 1;
  };
  Set_Beam_Wall_Hooks(h);
  EXPECT_EQ(Calc(), 0);
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
  EXPECT_EQ(Get_Wall_Beam_Section(), nullptr);
}

TEST_F(BeamModelTest, LoadItemsOfARow) {
  Row({{0, 2, 1, 3}}, {{1, 2, 0, 5}});
  model_.active_results[0][0].e_v_oben = 0.5;
  model_.wall_weight = 2.0;
  model_.wall_weight_top = 0.0;
  model_.wall_weight_bottom = 2.0;
  WallErddrucklast record;
  record.model = &model_;
  record.row = 0;
  int kind = -1;
  double xa = 0, xe = 0, va[11] = {}, ve[11] = {};
  ASSERT_EQ(Get_Wall_Load_Item(&record, &kind, &xa, nullptr, va, &xe, nullptr, ve, 0), 1);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(va[2], 1.0);
  EXPECT_EQ(ve[2], 3.0);
  EXPECT_EQ(va[0], 0.5);
  std::fill_n(va, 11, 0.0);
  std::fill_n(ve, 11, 0.0);
  ASSERT_EQ(Get_Wall_Load_Item(&record, &kind, &xa, nullptr, va, &xe, nullptr, ve, 1), 1);
  EXPECT_EQ(xa, 1.0);
  EXPECT_EQ(ve[2], -5.0);  // passive pressure acts against the active side
  ASSERT_EQ(Get_Wall_Load_Item(&record, &kind, &xa, nullptr, va, &xe, nullptr, ve, 2), 1);
  EXPECT_EQ(va[0], 2.0);
  EXPECT_EQ(xe, 2.0);
  EXPECT_EQ(Get_Wall_Load_Item(&record, &kind, &xa, nullptr, va, &xe, nullptr, ve, 3), 0);
  // The variant over the collected rows: the net horizontal ordinate (active minus passive)
  // as transverse load, the vertical set only axially.
  std::vector<std::array<double, 4>> items;  // xa, xe, transverse at xe, axial at xa
  for (int c = 0;; ++c) {
    std::fill_n(va, 11, 0.0);
    std::fill_n(ve, 11, 0.0);
    if (!Get_Wall_Load_Item_Sammel(&record, &kind, &xa, nullptr, va, &xe, nullptr, ve, c)) break;
    items.push_back({xa, xe, ve[2], va[0]});
  }
  double transverse_at_2 = 0;
  for (const auto& i : items)
    if (std::fabs(i[1] - 2.0) < 1e-9) transverse_at_2 += i[2];
  EXPECT_NEAR(transverse_at_2, 3.0 - 5.0, 1e-9);
  EXPECT_EQ(items.back()[3], 2.0);  // the wall weight closes the list

  WallEinzellast single;
  single.factor = 1.5;
  single.load.values = {10, 4, 2, 3.5};
  double x = 0, values[11] = {};
  int type = 0;
  ASSERT_EQ(Get_Wall_Point_Load(&single, &kind, &x, &type, nullptr, values), 1);
  EXPECT_EQ(x, 3.5);
  EXPECT_EQ(values[0], 6.0);
  EXPECT_EQ(values[2], -15.0);
  EXPECT_EQ(values[4], -3.0);
}

// Ordinates of the collected rows at a depth: the side decides at a row boundary.
TEST_F(BeamModelTest, OrdinatesAtDepth) {
  Row({{0, 2, 0, 4}, {2, 4, 6, 6}});
  struct Case {
    double z;
    int side;
    double horizontal;
  };
  // Depths within half of 1e-5 of a boundary lie on it; from half on they lie beside it.
  const Case cases[] = {{1.0, 0, 2.0},         {2.0, -1, 6.0},         {2.0, 1, 4.0},
                        {2.0, 0, 0.0},         {4.0, 1, 6.0},          {5.0, 0, 0.0},
                        {2.000004, -1, 6.0},   {1.999996, 1, 4.0},     {1.999996, -1, 6.0},
                        {2.000004, 0, 0.0},    {2.00002, 0, 6.0},      {1.99998, 0, 3.99996},
                        {4.000004, 1, 6.0},    {4.00002, 1, 0.0}};
  for (const Case& k : cases) {
    double o[3] = {9, 9, 9};
    Get_Erddruck_Ordinaten_At(&model_, 0, k.z, k.side, o);
    EXPECT_DOUBLE_EQ(o[1], k.horizontal) << k.z << " " << k.side;
    EXPECT_EQ(o[2], 0.0);
  }
}

// The wall table's earth-pressure column holds at each point the ordinate of the collected
// rows at the point's depth, as the search over all rows gives it, also where the rows
// outnumber the points and where one has no thickness; the table fills point after point
// down the wall, and its search starts below the rows the point before left above it. The
// block's case, filled a whole row at a time, holds every value the table gives point by
// point.
TEST_F(BeamModelTest, WallTableCarriesTheOrdinatesAtItsPoints) {
  constexpr int kHorizontalOrdinate = 16;
  std::vector<Layer> layers;
  for (int i = 0; i < 41; ++i) {
    const double top = 0.12 * i, bottom = i == 40 ? 5.0 : 0.12 * (i + 1);
    layers.push_back({top, bottom, 3.0 + 0.7 * i, 2.0 + 0.9 * i});
    if (i == 17) layers.push_back({bottom, bottom, 99.0, 99.0});
  }
  Row(layers);
  stage().foot_level = 5.0;
  stage().foot_support = 0;
  Anchor(1.0, 0.0, -1.0);  // a second support point
  ASSERT_NE(Calc(), 0);
  const ResultBlock* table = Get_Beam_Result_Block(kWallLastfall);
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->point_stride, kHorizontalOrdinate);
  const int n = table->point_count;
  ASSERT_GT(n, 42);
  auto x = [&](int p) {
    return table->point_values[static_cast<std::size_t>(p) * table->doubles_per_point];
  };
  for (int p = 0; p < n; ++p) {
    // A point asks for the row that begins there (the first point, the second of two that
    // coincide at a row boundary) or the one that ends there (the last, the first of two).
    int side = 0;
    if (p == 0 || x(p - 1) == x(p)) side = -1;
    else if (p == n - 1 || x(p + 1) == x(p)) side = 1;
    double o[3] = {};
    Get_Erddruck_Ordinaten_At(&model_, 0, x(p), side, o);
    EXPECT_EQ(table->case_values[static_cast<std::size_t>(p) * table->point_stride +
                                 kHorizontalOrdinate],
              o[1])
        << p << " at " << x(p);
  }
  // The calculation lets go of its model when it ends; the getter reads it again here.
  Set_Wall_Result_Model(&model_);
  for (int p = 0; p < n; ++p) {
    const double* one = Get_Wall_Values(0, p);
    for (int j = 0; j < table->point_stride; ++j)
      EXPECT_EQ(table->case_values[static_cast<std::size_t>(p) * table->point_stride + j], one[j])
          << p << " column " << j;
  }
  Set_Wall_Result_Model(nullptr);
  // So is the support table's: every value of its block as the getter gives it point by point.
  const ResultBlock* supports = Get_Beam_Result_Block(kSupportLastfall);
  ASSERT_NE(supports, nullptr);
  ASSERT_GT(supports->point_count, 1);
  ASSERT_GT(supports->case_count, 0);
  for (int c = 0; c < supports->case_count; ++c)
    for (int p = 0; p < supports->point_count; ++p) {
      const double* one = Get_Support_Values(c, p);
      for (int j = 0; j < supports->doubles_per_point_case; ++j)
        EXPECT_EQ(supports->case_values[static_cast<std::size_t>(c) * supports->case_stride +
                                        static_cast<std::size_t>(p) * supports->point_stride + j],
                  one[j])
            << c << " point " << p << " column " << j;
    }
}

// The steel check over the wall's result file: the cantilever's foot moment qL²/2 = 125 kNm/m
// on W = 1000 cm³/m gives sigma = 125 MN/m², S235 after DIN 18800-1 sigma_Rd = 240 / 1.1, so
// U = 0.5729 at the foot; the check's extremes become a result block of the stage.
TEST_F(BeamModelTest, SteelCheckRunFillsMaximumAndBlocks) {
  stage().foot_level = 5.0;
  stage().foot_support = 0;
  Steel_Wall();
  Row({{0, 5, 10, 10}});
  static Nachweisgruppe* checks;
  checks = Create_Nachweisgruppe();
  Cur_Nachweisgruppe = checks;
  // The check's collective names the calculation's own load case, made inside the call.
  BeamWallHooks h = Beam_Wall_Hooks();
  h.define_section = [] {
    Add_Steel_Check(checks);
    return Define_Wall_Section();
  };
  Set_Beam_Wall_Hooks(h);
  WallMaximum max{};
  ASSERT_NE(Calc_Wall_Beam(&group_, &model_, 0, 0, 1, &max), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, checks);
  EXPECT_EQ(Cur_Einwirkungsgruppe, user_);
  const double u = 125.0 / (240.0 / 1.1);
  EXPECT_NEAR(max.utilisation, u, u * 0.005);
  EXPECT_NEAR(std::fabs(max.moment), 125.0, 125.0 * 0.005);
  EXPECT_NEAR(max.position, 5.0, 1e-6);
  EXPECT_EQ(Get_Wall_Maximum(), nullptr);  // installed only during the calculation

  const ResultBlock* extremes = Find_Stage_Result_Block(1, 1, 11 * 100 + 15, 0);
  ASSERT_NE(extremes, nullptr);
  EXPECT_EQ(extremes->point_stride, 45);
  EXPECT_EQ(Count_Stage_Result_Blocks(1, 2, 11 * 100 + 15), 1);
  Cur_Nachweisgruppe = nullptr;
  Free_Nachweisgruppe_With_Data(checks);
}

// The point of a support depth is found once for the blocks the driver holds: a support
// table put in the place of another is searched again, also one at the address of the
// table before it (a block taken out of the driver's hands, its points changed and put back
// is what a new block in the freed one's memory would be).
TEST_F(BeamModelTest, SupportPointIsFoundAgainInEachNewTable) {
  auto table = [](std::array<double, 3> z, double v) {
    ResultBlock* b = Create_ResultBlock(1, 0, 3, 0, 1, kSupportComponents, 1);
    for (int p = 0; p < 3; ++p) {
      b->point_values[p] = z[static_cast<std::size_t>(p)];
      b->case_values[p * b->point_stride + kReaction] = v + p;
    }
    return b;
  };
  Set_Beam_Result_Block(kSupportLastfall, table({0.0, 2.0, 5.0}, 10.0));
  EXPECT_EQ(Find_Support_Point(5.0), 2);
  EXPECT_EQ(Find_Support_Point(5.0), 2);
  EXPECT_EQ(Find_Support_Point(2.0), 1);
  Set_Beam_Result_Block(kSupportLastfall, nullptr);
  Set_Beam_Result_Block(kSupportLastfall, table({0.0, 5.0, 7.0}, 20.0));
  EXPECT_EQ(Find_Support_Point(5.0), 1);
  EXPECT_EQ(Find_Support_Point(2.0), -1);
  ResultBlock* same = Get_Beam_Result_Block(kSupportLastfall);
  Keep_Stage_Result_Blocks(1);
  same->point_values[1] = 2.0;
  Set_Beam_Result_Block(kSupportLastfall, same);
  EXPECT_EQ(Find_Support_Point(2.0), 1);
  EXPECT_EQ(Find_Support_Point(5.0), -1);
  same->point_values[1] = 5.0;
  Keep_Stage_Result_Blocks(1);
  Set_Beam_Result_Block(kSupportLastfall, same);
  double v = 0;
  ASSERT_TRUE(Get_Support_Value_At(0, kReaction, 5.0, &v));
  EXPECT_EQ(v, 21.0);
  // 0.0 and -0.0 are the same depth to the search, which the kept answer must not change.
  EXPECT_EQ(Find_Support_Point(0.0), 0);
  EXPECT_EQ(Find_Support_Point(-0.0), 0);
  // Many depths asked in turn: each answer is its own depth's.
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 40; ++k) EXPECT_EQ(Find_Support_Point(7.0 + k * 1e-3), k == 0 ? 2 : -1);
  Set_Beam_Result_Block(kSupportLastfall, nullptr);
  EXPECT_EQ(Find_Support_Point(5.0), -1);
}

// Each row's load case takes the line loads of the user's load cases that act in the stage
// and have both of the row's factors, in their order, times the row's factors: what is
// found of a user's load case once serves every row.
TEST_F(BeamModelTest, RowsTakeTheLineLoadsOfTheirStageWithTheirOwnFactors) {
  stage().foot_level = 5.0;
  auto line_load = [](Lastfall* lf, double tag) {
    LastbildDaten* d = Add_LastbildDaten(lf);
    Init_LastbildDaten(1, d);
    d->values[0] = tag;
  };
  Lastfall* a = Get_Lastfall(Action(1, 2, {"A"}), 0);
  Lastfall* b = Get_Lastfall(Action(1, 2, {"B"}), 0);
  Lastfall* q = Get_Lastfall(Action(1, 2, {"C"}), 0);
  Settings(a).s[kSettingAushub] = 1;
  Settings(q).s[kSettingAushub] = 1;  // B does not act in the stage
  line_load(a, 11.0);
  line_load(a, 12.0);
  line_load(b, 13.0);
  line_load(q, 14.0);
  group_.rows.resize(2);
  group_.rows[0].factor1 = {2.0, 1.0, 0.0};  // C without a factor in the first row
  group_.rows[0].factor2 = {1.5, 1.0, 1.0};
  group_.rows[1].factor1 = {2.0, 1.0, 1.0};
  group_.rows[1].factor2 = {1.0, 1.0, 0.5};
  static std::vector<std::vector<std::pair<double, double>>> taken;  // tag, factor per row
  taken.clear();
  BeamWallHooks h = Beam_Wall_Hooks();
  h.define_section = [] {
    Einwirkung* all = Get_Einwirkung(Cur_Einwirkungsgruppe, 0);
    for (int r = 0; r < Count_Lastfall(all); ++r) {
      Lastfall* lk = Get_Lastfall(all, r);
      taken.emplace_back();
      for (int k = 0; k < Count_Lastbild(lk); ++k) {
        const auto* load = static_cast<const WallEinzellast*>(Get_Lastbild(lk, k)->record);
        taken.back().emplace_back(load->load.values[0], load->factor);
      }
    }
    return Define_Wall_Section();
  };
  Set_Beam_Wall_Hooks(h);
  Calc();
  using Loads = std::vector<std::pair<double, double>>;
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], (Loads{{11.0, 3.0}, {12.0, 3.0}}));
  EXPECT_EQ(taken[1], (Loads{{11.0, 2.0}, {12.0, 2.0}, {14.0, 0.5}}));
}
