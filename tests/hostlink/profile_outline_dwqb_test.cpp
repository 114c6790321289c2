// Outlines of profiles analysed by the thin-walled module of the cross sections (linked into
// this test), reached through the profile hooks as the cross sections will register them.
// Until that module answers its section values through a getter of its own, the hook takes
// the centroid from the value record of the last calculation.
#include <gtest/gtest.h>

#include "hostlink/profile_builders.h"
#include "hostlink/profile_library.h"
#include "hostlink/profile_outline.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"
#include "tests/hostlink/profile_fixture.h"
#include "tests/support/reset_all.h"

namespace {

void clear() {
  Dwqb_Clear();
  Seko_Import_Done()[0] = 1;  // the profile-manager link calculates by the outline method
}

void add_node(int32_t number, double y, double z) { Dwqb_Add_Node(number, y, z); }

void add_line(int32_t number, int32_t type, int32_t start, int32_t end, const ProfileLineProps* p) {
  const DwqbLineProps props{p->t_start,  p->t_end,    p->rise,     p->angle_start, p->angle_end,
                            p->radius_1, p->radius_2, p->radius_3, p->radius_4};
  Dwqb_Add_Line(number, type, start, end, &props);
}

int calc() { return Dwqb_Calc(); }

int values(double* y, double* z) {
  const OutlineValues* v = Dwqb_Results().outline;
  if (!v) return 0;
  *y = v->c.y_s;
  *z = v->c.z_s;
  return 1;
}

int line_result(int32_t number, ProfileOutlinePiece* pieces) {
  const DwqbOutlinePiece* p = Dwqb_Get_Line_Result(number);
  if (!p) return 0;
  for (int i = 0; i < kProfileOutlinePieces; ++i) pieces[i] = {p[i].flags, p[i].segments, &p[i]};
  return 1;
}

void line_point(double t, const void* piece, double* y, double* z) {
  Dwqb_Line_Point(t, static_cast<const DwqbOutlinePiece*>(piece), y, z);
}

class AnalysedOutlines : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    ProfileLibraryHooks hooks{nullptr};
    hooks.dwqb_clear = clear;
    hooks.dwqb_add_node = add_node;
    hooks.dwqb_add_line = add_line;
    hooks.dwqb_calc = calc;
    hooks.dwqb_get_values = values;
    hooks.dwqb_get_line_result = line_result;
    hooks.dwqb_line_point = line_point;
    Register_Profile_Library_Hooks(hooks);
  }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(AnalysedOutlines, HollowBoxHasOneOutlineAndOneHole) {
  // h 100, b 50, flanges 10, webs 5, no fillets: net 2 50 10 + 2 80 5 = 1800. The faces of
  // neighbouring lines meet in the corner points, which the joining merges: four vertices
  // each.
  Model box(Create_Hollow_Box_Model(100, 50, 10, 5));
  ASSERT_EQ(Build_Profile_Outlines(box.p, 0), 1);
  ASSERT_EQ(Get_Outline_Hole_Count(0), 1);
  EXPECT_NEAR(Profile_Outline_Store().total_area, 1800, 1e-6);
  EXPECT_NEAR(Profile_Outline_Store().outer[0].net_area, 1800, 1e-6);
  EXPECT_EQ(Get_Outline_Point_Count(0, 0), 4);
  EXPECT_EQ(Get_Outline_Point_Count(0, 1), 4);
  // Relative to the centroid (25, 50): the outline spans -25 to 25 and -50 to 50.
  double v[4];
  ASSERT_EQ(Get_Outline_Extent(&v[0], &v[1], &v[2], &v[3]), 1);
  EXPECT_NEAR(v[0], -25, 1e-9);
  EXPECT_NEAR(v[1], 25, 1e-9);
  EXPECT_NEAR(v[2], -50, 1e-9);
  EXPECT_NEAR(v[3], 50, 1e-9);
}

TEST_F(AnalysedOutlines, AreasOfOpenAndCurvedSections) {
  // The sums of the plates' areas; the tube's faces are circles of radius 15 and 13, so
  // with its arcs kept (mode 2) the ring has pi (15² - 13²) = 56 pi. Free ends close the
  // outline by repeating its first point.
  constexpr double kPi = 3.14159265358979323846;
  struct Case {
    const char* what;
    ProfilModell* model;
    int mode;
    double area, tolerance;
    int holes;
  } cases[] = {
      {"flat 10 x 2", Create_Flat_Model(10, 2), 0, 20, 1e-9, 0},
      {"tee 10 x 2", Create_Tee_Model(10, 2, 1, 0.5), 0, 2 * 1 + 9 * 0.5, 1e-9, 0},
      {"welded I", Create_Welded_I_Model(50, 20, 30, 2, 3, 1), 0, 20 * 2 + 30 * 3 + 45 * 1, 1e-9, 0},
      {"tube, arcs", Create_Tube_Model(30, 30, 2), 2, 56 * kPi, 1e-6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m(c.model);
    ASSERT_EQ(Build_Profile_Outlines(m.p, c.mode), 1);
    EXPECT_EQ(Get_Outline_Hole_Count(0), c.holes);
    EXPECT_NEAR(Profile_Outline_Store().total_area, c.area, c.tolerance);
  }
}

// Rolled and hot-finished profiles from their library rows: the fillets and corner radii
// must land on the faces the rows mean (root fillets inside the flanges, the tube's outer
// radius outside), or area and moments drift by several per cent. Areas from the closed form
// of the rolled outline (plates plus (4 − π) r² per pair of root fillets, less the tube's
// corner spandrels (4 − π)(r_o² − r_i²)); second moments from the published tables:
// IPE 300 and HEB 200 from DIN 1025-5 and -2 (8356 / 603.8 and 5696 / 2003 cm⁴),
// L 100×10 from EN 10056-1 (177 cm⁴), SHS 100×100×10 from EN 10210-2 (462 cm⁴).
TEST_F(AnalysedOutlines, LibraryProfilesHaveTheirPublishedAreasAndMoments) {
  constexpr double kPi = 3.14159265358979323846;
  auto row = [](int kind, int type, std::initializer_list<std::pair<int, float>> values) {
    ProfilEintrag e;
    e.kind = kind;
    e.type = type;
    for (auto [i, v] : values) e.values[i] = v;
    return e;
  };
  struct Case {
    const char* what;
    ProfilEintrag row;
    double area, I_y, I_z;
  } cases[] = {
      {"IPE 300", row('D', 1, {{0, 300}, {1, 150}, {2, 7.1f}, {3, 10.7f}, {26, 15}}),
       2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - kPi) * 15 * 15, 8356e4, 603.8e4},
      {"HEB 200", row('D', 1, {{0, 200}, {1, 200}, {2, 9}, {3, 15}, {26, 18}}),
       2 * 200 * 15 + (200 - 2 * 15) * 9 + (4 - kPi) * 18 * 18, 5696e4, 2003e4},
      {"L 100x10", row('L', 1, {{0, 100}, {1, 100}, {2, 10}, {26, 12}, {27, 6}}),
       10 * (2 * 100 - 10) + (1 - kPi / 4) * (12 * 12 - 2 * 6 * 6), 177e4, 177e4},
      {"SHS 100x100x10", row('R', 1, {{0, 100}, {1, 100}, {2, 10}, {26, 15}, {27, 10}}),
       4 * 10 * (100 - 10) - (4 - kPi) * (15 * 15 - 10 * 10), 462e4, 462e4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m(Create_Profile_Model(&c.row));
    testing::internal::CaptureStdout();
    ASSERT_EQ(Build_Profile_Outlines(m.p, 2), 1);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "");  // every rounding found both of its faces
    EXPECT_NEAR(Profile_Outline_Store().total_area, c.area, 1e-3 * c.area);
    const OutlineValues* v = Dwqb_Results().outline;
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->c.A, c.area, 1e-3 * c.area);
    EXPECT_NEAR(v->c.I_y, c.I_y, 3e-3 * c.I_y);
    EXPECT_NEAR(v->c.I_z, c.I_z, 3e-3 * c.I_z);
  }
}

}  // namespace
