// Capacity sections of thin-walled sections: the derived cross section built segment by
// segment from outlines in cm, the fit of the initial strains, and the plastic capacity of a
// flat bar against the closed form M_pl = f_yd·b·h²/4 of a rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections/dwqb_capacity.h"
#include "sections/dwqb_results.h"
#include "sections/steel_grades.h"
#include "xsection/materials.h"
#include "xsection/reference.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"

namespace {

struct SectionDeleter {
  void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};

class DwqbCapacityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Section_Model();
    Set_Ergebnisfaktoren(nullptr);
  }
  void TearDown() override {
    Free_Querschnitt(st.section);
    Reset_Section_Model();
    Set_Ergebnisfaktoren(nullptr);
  }

  // One area group of grade 5 steel (f_yd = f_y/1.1, limit strain 150) around the polygon in cm.
  void build_polygon(const std::vector<std::pair<double, double>>& pts) {
    ASSERT_EQ(Begin_Capacity_Section(nullptr, &st), 1);
    const Stahlguete* s = Get_Stahlguete(5);
    ASSERT_NE(s, nullptr);
    fyd = Get_Stahlguete_Fy(5, 10.0) / 1.1;
    Materialwerte w{};
    Init_Spannungsdehnungslinie_Stahl(s->E, fyd, 150, fyd / 150, &w);
    Spannungsdehnungslinie* m = Create_Spannungsdehnungslinie_Werte(1, 2, "DWQB", &w);
    ASSERT_EQ(Add_Spannungsdehnungslinie(st.section, m), 1);
    st.group = Create_Querschnittsflaeche(1, m);
    ASSERT_EQ(Add_Querschnittsgruppe(st.section, st.group), 1);
    st.first = st.last = nullptr;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      ASSERT_EQ(Outline_Segment_To_Section(pts[i].first, pts[i].second, pts[i + 1].first,
                                           pts[i + 1].second, 0, 0, &st),
                1);
    Querschnittskante* e = Create_Querschnittskante(++st.edge_count, st.last, st.first, 0.0);
    ASSERT_EQ(Add_Querschnittskante(st.section, e), 1);
    ASSERT_EQ(Add_Querschnittsflaeche_Kante(st.group, e), 1);
    Update_Querschnitt_Werte(st.section, 0);
  }

  CapacityBuildState st;
  double fyd = 0;
};

TEST_F(DwqbCapacityTest, SegmentsBecomeNodesAndEdgesInMetres) {
  build_polygon({{0, 0}, {10, 0}, {10, 1}, {0, 1}});
  EXPECT_EQ(st.section_count, 1);
  EXPECT_EQ(Get_Querschnittsknoten_Anzahl(st.section), 4);
  EXPECT_EQ(Get_Querschnittskante_Anzahl(st.section), 4);
  EXPECT_EQ(Get_Querschnittsflaeche_Kantenanzahl(st.group), 4);
  const Querschnittsknoten* k = Get_Querschnittsknoten(st.section, 2);
  EXPECT_DOUBLE_EQ(k->y, 0.10);
  EXPECT_DOUBLE_EQ(k->z, 0.01);
  // The polygon is closed: the last edge ends where the first begins.
  const Querschnittskante* first = Get_Querschnittskante(st.section, 0);
  const Querschnittskante* last = Get_Querschnittskante(st.section, 3);
  EXPECT_EQ(last->end, first->anf);
}

TEST_F(DwqbCapacityTest, NullSectionLeavesBothBlocksCleared) {
  double b0[kCapacityBlockValues], b1[kCapacityBlockValues];
  for (double& v : b0) v = 7;
  for (double& v : b1) v = 7;
  EXPECT_EQ(Capacity_Values(nullptr, b0, b1, 1.0, 1, 2, 0.3), 0);
  for (int i = 0; i < kCapacityBlockValues; ++i) {
    EXPECT_EQ(b0[i], i == 3 ? -1.0 : 0.0) << i;
    EXPECT_EQ(b1[i], i == 3 ? -1.0 : 0.0) << i;
  }
}

TEST_F(DwqbCapacityTest, EmptySectionFindsNoPrestrainPlane) {
  ASSERT_EQ(Begin_Capacity_Section(nullptr, &st), 1);
  DwqbResultGroup g{};
  g.kind = kDwqbGroupKind;  // all polygon sums zero: D = 0
  st.R0 = 1.0;
  st.R1 = 2.0;
  EXPECT_EQ(Fit_Capacity_Prestrain(&g, &st), 1);
  EXPECT_EQ(st.W_b, 0.0);
  EXPECT_EQ(Get_Querschnittsgruppe_Anzahl(st.section), 0);
}

// A rectangle 10 × 1 cm about its centroid (A = 10, ∫y² = 10³/12, ∫z² = 10/12): resultants
// R = (10, ∫y², 0) are removed by the plane x = (−1, −1, 0), which lowers ∫ε² by R·x; the
// remainder 100 − 10 − 83.33 = 6.67 against W_a = 26.67 scales the planes by 2.
TEST_F(DwqbCapacityTest, PrestrainIsFreedOfResultantsAndScaledToWarpingSum) {
  Set_Querschnitt_Modus(kModusVordehnung);  // as while the capacity section is built
  build_polygon({{-5, -0.5}, {5, -0.5}, {5, 0.5}, {-5, 0.5}});
  const Vordehnungsebene p{0.0003, 0.0, 0.0, kModusVordehnung};
  Set_Gruppe_Vordehnung(st.group, &p);
  DwqbResultGroup g{};
  g.kind = kDwqbGroupKind;
  const double sums[6] = {10, 0, 0, 1000.0 / 12, 0, 10.0 / 12};  // A, ∫y, ∫z, ∫y², ∫yz, ∫z²
  for (int i = 0; i < 6; ++i) g.values[i] = sums[i];
  st.R0 = 10;
  st.R1 = 1000.0 / 12;
  st.R2 = 0;
  st.W_b = 100;
  const double rest = 100 - 10 - 1000.0 / 12;
  st.W_a = 4 * rest;
  EXPECT_EQ(Fit_Capacity_Prestrain(&g, &st), 1);
  EXPECT_NEAR(st.W_b, rest, 1e-9);
  EXPECT_NEAR(st.group->vordehnung.eps0, (0.0003 - 0.0001) * 2, 1e-12);
  EXPECT_NEAR(st.group->vordehnung.ky, -0.01 * 2, 1e-12);
  EXPECT_NEAR(st.group->vordehnung.kz, 0.0, 1e-12);
  EXPECT_EQ(st.group->vordehnung.flags, kModusVordehnung);
}

// Flat bar 100 × 10 mm of grade 5: M_pl = f_yd·b·h²/4 (plastic modulus of a rectangle), with
// the capacity in kNm ×10⁶ in value 3. About the strong axis (φ = π/2 turns the bending axis
// onto the bar's length) h = 100 mm, about the weak axis h = 10 mm.
TEST_F(DwqbCapacityTest, FlatBarReachesPlasticMomentOfRectangle) {
  build_polygon({{-5, -0.5}, {5, -0.5}, {5, 0.5}, {-5, 0.5}});
  const Bezugssystem before = st.section->bezug;
  struct Case {
    double phi, b_m, h_m;
  };
  const Case cases[] = {{0.0, 0.10, 0.01}, {std::numbers::pi / 2, 0.01, 0.10}};
  for (const Case& c : cases) {
    double b0[kCapacityBlockValues], b1[kCapacityBlockValues];
    Capacity_Values(st.section, b0, b1, 1.0, 0.0, 0.0, c.phi);
    const double m_pl = fyd * 1000 * c.b_m * c.h_m * c.h_m / 4;  // kNm
    EXPECT_NEAR(b0[3] / 1e6, m_pl, 0.003 * m_pl) << c.phi;
    EXPECT_NEAR(b1[3] / 1e6, m_pl, 0.003 * m_pl) << c.phi;
    EXPECT_DOUBLE_EQ(b0[2], c.phi);
    // Symmetric bar: the zero line runs through the centroid, no normal force remains.
    EXPECT_NEAR(b0[4], 0.0, 1e-6);
    EXPECT_NEAR(b0[5], 0.0, 1e-6);
    EXPECT_NEAR(b0[7], 0.0, 1e-3 * b0[3]);
  }
  EXPECT_EQ(st.section->bezug.alpha, before.alpha);
  EXPECT_EQ(Get_Ergebnisfaktoren(nullptr), nullptr);
  EXPECT_EQ(Get_Querschnitt_Modus(), 0u);
}

// A bar without any material strength has no capacity: the search fails, the block keeps its
// cleared values and the section's settings come back.
TEST_F(DwqbCapacityTest, FailedSearchKeepsBlockClearedAndRestoresSettings) {
  ASSERT_EQ(Begin_Capacity_Section(nullptr, &st), 1);
  const Materialoptionen opt{0x2001, 2.5};
  Set_Querschnitt_Optionen(st.section, &opt);
  const double factors[4] = {0.5, 1, 1, 1};
  Set_Ergebnisfaktoren(factors);
  Set_Querschnitt_Modus(0x10000);
  double b0[kCapacityBlockValues], b1[kCapacityBlockValues];
  Capacity_Values(st.section, b0, b1, 1.0, 3.0, 4.0, 0.5);
  for (int i = 3; i < kCapacityBlockValues; ++i) EXPECT_EQ(b0[i], i == 3 ? -1.0 : 0.0) << i;
  EXPECT_EQ(b0[0], 3.0);
  Materialoptionen now{};
  Get_Querschnitt_Optionen(st.section, &now);
  EXPECT_EQ(now.flags, 0x2001u);
  EXPECT_EQ(now.value, 2.5);
  double f[4];
  ASSERT_NE(Get_Ergebnisfaktoren(f), nullptr);
  EXPECT_EQ(f[0], 0.5);
  EXPECT_EQ(Get_Querschnitt_Modus(), 0x10000u);
  EXPECT_EQ(st.section->bezug.y0, 0.0);
}

}  // namespace
