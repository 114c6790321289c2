// The section import's side of the thin-walled module: the request cache, the closed-form
// values of the standard shapes, the extents, and the stress-point tables and plate
// elements written after a calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "dwqb_fixture.h"
#include "sections/import_bridge.h"
#include "sections/section_request.h"
#include "sections/standard_shapes.h"
#include "sections/stress_points.h"

namespace {

constexpr double kPi = std::numbers::pi;

SectionRequestRecord request(const char* name, unsigned char* data = nullptr, int length = 0) {
  SectionRequestRecord r{};
  r.key.shape = 0;
  r.key.library = 311;
  std::strncpy(r.key.name, name, sizeof r.key.name - 1);
  r.key.length = length;
  r.data = data;
  r.capacity = length;
  return r;
}

TEST(SectionRequestCache, ComparesFixedPartAndDataBlockAsBytes) {
  unsigned char one[4] = {1, 2, 3, 4}, two[4] = {1, 2, 3, 5};
  const SectionRequestRecord a = request("IPE300"), b = request("IPE300"), c = request("IPE330");
  EXPECT_EQ(Compare_Section_Request(&a, &b), 0);
  EXPECT_LT(Compare_Section_Request(&a, &c), 0);  // '0' < '3'
  EXPECT_GT(Compare_Section_Request(&c, &a), 0);
  EXPECT_LT(Compare_Section_Request(nullptr, &a), 0);
  EXPECT_GT(Compare_Section_Request(&a, nullptr), 0);
  EXPECT_EQ(Compare_Section_Request(nullptr, nullptr), 0);
  const SectionRequestRecord d1 = request("X", one, 4), d2 = request("X", two, 4);
  EXPECT_LT(Compare_Section_Request(&d1, &d2), 0);
  const SectionRequestRecord short1 = request("X", one, 3), short2 = request("X", two, 3);
  EXPECT_EQ(Compare_Section_Request(&short1, &short2), 0);  // only `length` bytes count
  const SectionRequestRecord missing = request("X", nullptr, 4);
  EXPECT_LT(Compare_Section_Request(&missing, &d1), 0);
}

TEST(SectionRequestCache, CopyGrowsTheDataBlockAndFreeReleasesIt) {
  unsigned char bytes[8] = {9, 8, 7, 6, 5, 4, 3, 2};
  SectionRequestRecord last{};
  const SectionRequestRecord next = request("HE140A", bytes, 8);
  ASSERT_EQ(Copy_Section_Request(&last, &next), 1);
  EXPECT_GE(last.capacity, 8);
  EXPECT_NE(last.data, bytes);
  EXPECT_EQ(Compare_Section_Request(&last, &next), 0);
  bytes[7] = 0;  // the copy is the record's own
  EXPECT_NE(Compare_Section_Request(&last, &next), 0);
  EXPECT_EQ(Copy_Section_Request(&last, nullptr), 0);
  EXPECT_EQ(Copy_Section_Request(nullptr, &next), 0);
  Free_Section_Request(&last);
  EXPECT_EQ(last.data, nullptr);
  EXPECT_EQ(last.key.length, 0);
  EXPECT_EQ(last.capacity, 0);
}

// Each expected value from the closed form named beside it.
TEST(StandardShapeValues, ClosedFormsOfTheShapes) {
  struct Case {
    const char* what;
    int code;
    float dims[6];
    double A, I_y, I_z, I_T;
  };
  const double ro2 = 100, ri2 = 81;  // tube r_o 10, r_i 9
  // Double-T h 30, b 15, t_w 0.71, t_f 1.07 without fillets.
  const double hw = 30 - 2 * 1.07;
  const double i_a = 2 * 15 * 1.07 + hw * 0.71;
  const double i_y = (15 * 27000.0 - (15 - 0.71) * hw * hw * hw) / 12;
  const double i_z = (2 * 1.07 * 3375.0 + hw * 0.71 * 0.71 * 0.71) / 12;
  const double i_t = (2 * (15 - 0.63 * 1.07) * std::pow(1.07, 3) + hw * std::pow(0.71, 3)) / 3;
  // Box H 20, B 10, s 1 (walls along the width), t 0.5: Bredt 4·A_m²/∮ds/t.
  const double box_it = 4 * std::pow(9.5 * 19, 2) / (2 * 9.5 / 1 + 2 * 19 / 0.5);
  const Case cases[] = {
      {"tube: A = π(r_o² − r_i²), I = A(r_o² + r_i²)/4, I_T = π(r_o⁴ − r_i⁴)/2", 7,
       {20, 0, 1, 0}, kPi * (ro2 - ri2), kPi * (ro2 - ri2) * (ro2 + ri2) / 4,
       kPi * (ro2 - ri2) * (ro2 + ri2) / 4, kPi * (ro2 * ro2 - ri2 * ri2) / 2},
      {"double-T: three rectangles, plates (b − 0.63 t_f)", 1, {30, 15, 0.71f, 1.07f}, i_a, i_y,
       i_z, i_t},
      {"box: B·H − (B − 2t)(H − 2s)", 4, {20, 10, 1, 0.5f}, 200 - 9.0 * 18,
       (10 * 8000.0 - 9 * std::pow(18.0, 3)) / 12, (20 * 1000.0 - 18 * 729.0) / 12, box_it},
      {"T: flange (b − 0.63 t), web (h − t − 0.315 s)", 2, {10, 8, 1, 2}, 8 * 2 + 8 * 1.0,
       // centroid (16·1 + 8·6)/24 = 8/3 above the lower edge: flange 5/3 below, web 10/3 above
       8 * 8 / 12.0 + 16 * 25 / 9.0 + 512 / 12.0 + 8 * 100 / 9.0, (2 * 512 + 8) / 12.0,
       ((8 - 0.63 * 2) * 8 + (10 - 2 - 0.315) * 1) / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandardShapeResult r{};
    ASSERT_EQ(Standard_Shape_Values(c.code, c.dims, kShapeSectionValues | kShapeTorsion, &r), 1);
    EXPECT_EQ(r.flags, kShapeSectionValues | kShapeTorsion);
    EXPECT_NEAR(r.v[Shape_A], c.A, 1e-5 * c.A);
    EXPECT_NEAR(r.v[Shape_I_y], c.I_y, 1e-5 * c.I_y);
    EXPECT_NEAR(r.v[Shape_I_z], c.I_z, 1e-5 * c.I_z);
    EXPECT_NEAR(r.v[Shape_I_T], c.I_T, 1e-5 * c.I_T);
  }
  // The T's centroid in the builder's frame (top edge z = 0, right edge y = 0).
  StandardShapeResult r{};
  ASSERT_EQ(Standard_Shape_Values(2, cases[3].dims, kShapeSectionValues, &r), 1);
  EXPECT_DOUBLE_EQ(r.v[Shape_y_S], -4);
  EXPECT_NEAR(r.v[Shape_z_S], 8.0 / 3 - 10, 1e-12);
  EXPECT_NEAR(r.v[Shape_W_y_top], r.v[Shape_I_y] / (10 - 8.0 / 3), 1e-12);
}

TEST(StandardShapeValues, CircularTubeClosedForms) {
  const float dims[4] = {20, 0, 1, 0};
  StandardShapeResult r{};
  ASSERT_EQ(Standard_Shape_Values(7, dims, kShapeSectionValues | kShapeTorsion, &r), 1);
  EXPECT_NEAR(r.v[Shape_A], 59.690, 5e-4);
  EXPECT_NEAR(r.v[Shape_I_T], 5402.0, 0.05);
  EXPECT_EQ(r.v[Shape_Height], 20);
  EXPECT_EQ(r.v[Shape_Width], 20);
  EXPECT_DOUBLE_EQ(r.v[Shape_W_y_top], r.v[Shape_I_y] / 10);
  EXPECT_DOUBLE_EQ(r.v[Shape_W_z_left], -r.v[Shape_I_z] / 10);
}

TEST(StandardShapeValues, OnlyWhatWasAskedForAndNothingForOtherCodes) {
  const float dims[6] = {30, 15, 0.71f, 1.07f, 0, 0};
  StandardShapeResult r{};
  ASSERT_EQ(Standard_Shape_Values(1, dims, kShapeTorsion | kShapeWarping, &r), 1);
  EXPECT_EQ(r.flags, kShapeTorsion);  // warping values are left to the analysis
  EXPECT_EQ(r.v[Shape_A], 0);
  EXPECT_GT(r.v[Shape_I_T], 0);
  for (int code : {0, 8, 9, 10, 11, 12, 14}) {
    EXPECT_EQ(Standard_Shape_Values(code, dims, kShapeSectionValues, &r), 0) << code;
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.v[Shape_E], 210000);  // the template's grade 5
    EXPECT_EQ(r.v[Shape_A], 0);
  }
  EXPECT_EQ(Standard_Shape_Values(1, dims, 0, &r), 0);
}

// The I section of the fixture (h 300, b 150, t_f 10, t_w 6 on centre lines), calculated by
// the classical method and listed in the exchange block.
class ImportBridgeTest : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    Dwqb_I_Section();
  }
  static void calculate() {
    ASSERT_EQ(Quiet_Dwqb_Calc(), 0);
    Dwqb_Export_Model();
  }
};

TEST_F(ImportBridgeTest, ExtentsOfTheWallsByEitherMethod) {
  for (int outline : {0, 1}) {
    Seko_Import_Done()[0] = outline;
    double e[4];
    Outline_Extents(&e[0], &e[1], &e[2], &e[3]);
    EXPECT_DOUBLE_EQ(e[0], -75) << outline;
    EXPECT_DOUBLE_EQ(e[1], 75) << outline;
    EXPECT_DOUBLE_EQ(e[2], -155) << outline;
    EXPECT_DOUBLE_EQ(e[3], 155) << outline;
  }
}

TEST_F(ImportBridgeTest, PlateElementsMapSupportCodesAndCodeTheirEndPoints) {
  calculate();
  ASSERT_EQ(Export_Plate_Elements(), 0);
  const StressPointTables& t = Stress_Points();
  ASSERT_EQ(t.element_count, 5);
  // Flange halves from a free edge to the web (code 2), from the web to a free edge (code 1),
  // the web between both flanges (code 3).
  const int kind[5] = {0, 1, 2, 0, 1};
  const int first[5] = {0, 33, 66, 99, 132}, last[5] = {30, 63, 96, 129, 162};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(t.element_kind[i], kind[i]) << i;
    EXPECT_EQ(t.element_point[i][0], first[i]) << i;
    EXPECT_EQ(t.element_point[i][1], last[i]) << i;
  }
  EXPECT_DOUBLE_EQ(t.element_ratio[0], 75.0 / 10);
  EXPECT_DOUBLE_EQ(t.element_ratio[2], 300.0 / 6);
}

TEST_F(ImportBridgeTest, MissingLinesAreReported) {
  calculate();
  Dwqb_Exchange().line_numbers[2] = 77;
  EXPECT_EQ(Export_Line_Tables(), 10);
  EXPECT_EQ(Export_Plate_Elements(), 11);
  Dwqb_Clear();
  EXPECT_EQ(Export_Plate_Elements(), 11);
}

// Centre-line values: A = 2·300·10 + 300·6, I_T = Σ l·t³/3 over the walls.
TEST_F(ImportBridgeTest, StressPointsOfTheClassicalMethod) {
  calculate();
  ASSERT_EQ(Export_Line_Tables(), 0);
  const StressPointTables& t = Stress_Points();
  ASSERT_EQ(t.point_count, 5 * 33);
  const double* v = Dwqb_Exchange().values;
  EXPECT_DOUBLE_EQ(v[0], 4800);
  // Line 1 runs from (−75, 150) to (0, 150): face A lies to its right, below the course.
  EXPECT_DOUBLE_EQ(t.y[0], -75);
  EXPECT_DOUBLE_EQ(t.z[0], 150);
  EXPECT_DOUBLE_EQ(t.z[1], 145);
  EXPECT_DOUBLE_EQ(t.z[2], 155);
  EXPECT_DOUBLE_EQ(t.y[30], 0);  // point 10, the line's end
  EXPECT_DOUBLE_EQ(t.k[0][0], 1.0 / 4800);
  EXPECT_DOUBLE_EQ(t.k[2][1], 155 / v[14]);   // σ per M_1 = ζ/I_1
  EXPECT_DOUBLE_EQ(t.k[0][2], 75 / v[15]);    // σ per M_2 = −η/I_2
  const double I_T = (4 * 75 * 1000.0 + 300 * 216.0) / 3;
  EXPECT_NEAR(v[8], I_T, 1e-9 * I_T);
  EXPECT_NEAR(t.k[2][6], 10 / I_T, 1e-12);   // face B: +t/I_T
  EXPECT_NEAR(t.k[1][6], -10 / I_T, 1e-12);  // face A
  EXPECT_EQ(t.k[0][6], 0);
  // The web's middle carries the largest shear stress of a vertical unit force, S/(I·t).
  const int middle = 66 + 3 * 5;
  const double S = 150 * 10 * 150.0 + 6 * 150.0 * 75;
  EXPECT_NEAR(std::fabs(t.k[middle][5]), S / (v[14] * 6), 0.01 * S / (v[14] * 6));
  EXPECT_EQ(t.cos_angle, 1.0);
}

}  // namespace
