// The section builder: requests of every kind become a calculated thin-walled section with
// its stress points; equal requests keep the results; SEKO.EIN records and unknown
// profiles fail with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "dwqb_fixture.h"
#include "import_fixture.h"
#include "platform/winlib/testing.h"
#include "profil_fixture.h"
#include "sections/dwqb_classical.h"
#include "sections/dwqb_plastic.h"
#include "sections/profiles.h"
#include "sections/section_builder.h"
#include "sections/section_description.h"
#include "sections/section_request.h"
#include "sections/section_settings.h"
#include "sections/shape_tables.h"
#include "sections/stress_points.h"

namespace {

int calculations = 0;
int counting_classical() {
  ++calculations;
  return Classical_Method();
}

// A request text: the four-character prefix, then the name.
std::string text_of(const std::string& name, bool mirrored = false) {
  return (mirrored ? "-   " : "    ") + name;
}

std::string read_all(std::FILE* f) {
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
  return s;
}

std::FILE* file_with(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

class SectionBuilderTest : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    calculations = 0;
    Dwqb_Stages().classical = counting_classical;
    messages = std::tmpfile();
  }
  void TearDown() override {
    std::fclose(messages);
    DwqbFixture::TearDown();
  }
  int build(int library, int shape, const std::string& text, const float* dims = nullptr,
            int mode = 1, std::FILE* seko = nullptr) {
    const SectionRequest r{5, library, shape};
    testing::internal::CaptureStdout();
    const int result = Build_Section_Default(&r, text.c_str(), dims, mode, seko, messages);
    testing::internal::GetCapturedStdout();
    return result;
  }
  std::FILE* messages = nullptr;
};

class LibrarySectionTest : public SectionBuilderTest {
 protected:
  ProfilFixture profil;
};

TEST_F(LibrarySectionTest, EqualRequestsAreCalculatedOnce) {
  const int ipe = profil.Record_Of("IPE300");
  ASSERT_EQ(build(ipe, 0, text_of("IPE300")), 0);
  EXPECT_EQ(calculations, 1);
  EXPECT_EQ(build(ipe, 0, text_of("IPE300")), 0);
  EXPECT_EQ(calculations, 1);
  Invalidate_Section_Request();
  EXPECT_EQ(build(ipe, 0, text_of("IPE300")), 0);
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(build(ipe, 0, text_of("IPE300"), nullptr, 0), 0);  // the mode changes alone
  EXPECT_EQ(Stress_Points().mode, 0);
  EXPECT_EQ(build(ipe, 0, text_of("IPE300"), nullptr, 0), 1);  // no mode in force
  EXPECT_EQ(calculations, 2);
  EXPECT_EQ(Stress_Points().point_count, 5 * 33);
}

TEST_F(LibrarySectionTest, UnknownProfileIsReportedAndLeavesNoSection) {
  ASSERT_EQ(build(profil.Record_Of("IPE300"), 0, text_of("IPE300")), 0);
  EXPECT_EQ(build(7, 0, text_of("IPE999")), 1);
  EXPECT_EQ(read_all(messages), " Profil nicht bekannt.\n");
  EXPECT_EQ(Last_Section_Request().shape, kNoSectionRequest);
  EXPECT_EQ(Stress_Points().mode, 0);
  EXPECT_EQ(calculations, 1);
}

// IPE300 of the fixture: h 300, b 150, t_w 7.1, t_f 10.7, and its row's moments
// L14 = 6.5 and L19 = 9 (the fixture's 0.5·i); turned, the first becomes the second.
TEST_F(LibrarySectionTest, MirroredProfileIsTurnedAfterCentring) {
  const int ipe = profil.Record_Of("IPE300");
  double I[2][2];
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    Invalidate_Section_Request();
    ASSERT_EQ(build(ipe, 0, text_of("IPE300", mirrored)), 0);
    const DwqbExchange& e = Dwqb_Exchange();
    ASSERT_EQ(e.node_count, 6);
    // Node 1 lies at (0, t_f/2 − h) before centring on (−75, −150).
    const double y = 75, z = 10.7 / 2 - 150;
    EXPECT_NEAR(e.node_y[0], mirrored ? -z : y, 1e-4);
    EXPECT_NEAR(e.node_z[0], mirrored ? y : z, 1e-4);
    I[mirrored][0] = e.values[14];
    I[mirrored][1] = e.values[15];
  }
  EXPECT_EQ(I[0][0], 6.5);
  EXPECT_EQ(I[0][1], 9);
  EXPECT_EQ(I[1][0], 9);
  EXPECT_EQ(I[1][1], 6.5);
}

// F30X5 of the fixture: L1 30, L2 5; a rectangle b·h with I_y = b·h³/12, I_z = h·b³/12.
TEST_F(LibrarySectionTest, FlatBarIsASolidRectangleTurnedWhenMirrored) {
  const int flat = profil.Record_Of("F30X5");
  struct Case {
    bool mirrored;
    double b, h;
  };
  for (const Case& c : {Case{false, 5, 30}, Case{true, 30, 5}}) {
    SCOPED_TRACE(c.mirrored);
    ASSERT_EQ(build(flat, 0, text_of("F30X5", c.mirrored), nullptr, 1), 0);
    const double* v = Dwqb_Exchange().values;
    EXPECT_NEAR(v[0], 150, 1e-4);
    EXPECT_NEAR(v[14], c.b * c.h * c.h * c.h / 12, 1e-3);
    EXPECT_NEAR(v[15], c.h * c.b * c.b * c.b / 12, 1e-3);
    const StressPointTables& t = Stress_Points();
    EXPECT_EQ(t.mode, 5);  // a bar's mode 1 becomes 5
    ASSERT_EQ(t.point_count, 4);
    EXPECT_NEAR(t.k[0][1], (c.h / 2) / (c.b * c.h * c.h * c.h / 12), 1e-6);  // 1/W_y
  }
  EXPECT_EQ(calculations, 0);
}

TEST_F(SectionBuilderTest, ParametricValuesAndNames) {
  struct Case {
    int shape, count;
    const char* name;
  };
  const float dims[8] = {1, 10, 2, 4, 5, 6, 7, 8};
  for (const Case& c : {Case{8, 8, "Q31"}, Case{9, 8, "Q23"}, Case{10, 8, "Q24"},
                        Case{13, 6, "Q22"}, Case{1, 4, "I-Querschnitt  "},
                        Case{14, 4, "I-Querschnitt  "}, Case{7, 4, "R-Querschnitt  "},
                        Case{6, 4, "Z-Querschnitt  "}, Case{15, 4, ""}}) {
    float v[36] = {};
    char name[16];
    EXPECT_EQ(Build_Parametric_Values(c.shape, v, dims, name), c.count) << c.shape;
    EXPECT_STREQ(name, c.name);
    EXPECT_EQ(v[c.count - 1], dims[c.count - 1]) << c.shape;
    EXPECT_EQ(v[c.count], 0) << c.shape;
  }
  float v[36] = {};
  char name[16];
  Build_Parametric_Values(6, v, dims, name);
  EXPECT_EQ(v[1], 18);  // the Z's whole width 2·d2 − d3
}

// Each standard shape's model: line count, element kinds and one ratio from the shape table.
TEST_F(SectionBuilderTest, StandardShapesBuildTheirLineModels) {
  struct Case {
    const char* name;
    float v[8];
    int lines;
    int kinds[3];  // of the first three elements
    int element;
    double ratio;
  };
  const Case cases[] = {
      {"I-Querschnitt", {30, 15, 1, 2}, 5, {0, 0, 2}, 2, (30 - 4 - 2) / 1.0},
      {"U-Querschnitt", {30, 15, 1, 2}, 3, {0, 2, 1}, 0, (15 - 0.5 - 1) / 2.0},
      {"T-Querschnitt", {30, 15, 1, 2}, 3, {0, 0, 0}, 2, (30 - 2 - 1) / 1.0},
      {"M-Querschnitt", {30, 15, 1, 2}, 4, {2, 2, 2}, 1, (30 - 4 - 2) / 1.0},
      {"L-Querschnitt", {30, 15, 1, 2}, 2, {0, 0, -2}, 1, (15 - 0.5 - 1) / 2.0},
      {"Z-Querschnitt", {30, 15, 1, 2}, 3, {0, 2, 0}, 0, ((15 - 1) / 2.0 - 1) / 2},
      {"R-Querschnitt", {20, 20, 1, 1}, 16, {-1, -1, -1}, 15, 20},
      {"Q22", {30, 2, 1, 1, 20, 10}, 5, {0, 0, 2}, 2, (30 - 2 - 1 - 2) / 1.0},
      {"Q31", {5, 1, 8, 0, 20, 1, 2, 30}, 10, {0, 2, 2}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_All_State();
    int recognised = 0;
    float v[36] = {};
    std::copy(c.v, c.v + 8, v);
    Build_Standard_Shape(0, c.name, v, &recognised);
    ASSERT_EQ(recognised, 1);
    const StressPointTables& t = Stress_Points();
    EXPECT_EQ(Dwqb_Exchange().line_count, c.lines);
    ASSERT_EQ(t.element_count, c.lines);
    for (int i = 0; i < std::min(3, c.lines); ++i) EXPECT_EQ(t.element_kind[i], c.kinds[i]) << i;
    if (c.ratio != 0) {
      EXPECT_NEAR(t.element_ratio[c.element], c.ratio, 1e-6);
    }
    EXPECT_EQ(t.element_point[c.lines - 1][0], 33 * (c.lines - 1));
    EXPECT_EQ(t.element_point[c.lines - 1][1], 33 * (c.lines - 1) + 30);
  }
  Reset_All_State();
  int recognised = 1;
  float v[36] = {30, 15, 1, 2};
  Build_Standard_Shape(0, "X-Querschnitt", v, &recognised);
  EXPECT_EQ(recognised, 0);
  EXPECT_EQ(Dwqb_First_Line(), nullptr);
}

// The round tube's 16 chords of the wall's centre circle: A = π(r_o² − r_i²) less the
// chords' shortfall, 16·sin(π/16)/π = 0.9936 of the circle.
TEST_F(SectionBuilderTest, ParametricRoundTubeAgreesWithTheCircularTube) {
  const float dims[8] = {20, 0, 1, 0};
  ASSERT_EQ(build(0, 7, text_of(""), dims), 0);
  const double exact = std::numbers::pi * (100 - 81);
  const double chords = 16 * std::sin(std::numbers::pi / 16) / std::numbers::pi;
  EXPECT_NEAR(Dwqb_Exchange().values[0], exact * chords, 1e-6 * exact);
  EXPECT_NEAR(Dwqb_Exchange().values[0], exact, 0.01 * exact);
  EXPECT_EQ(Stress_Points().element_kind[0], -1);
}

// h 30, b 15, s 1, t 2 with and without the closed forms asked for:
// - double-T (t_w s, t_f t): the centre lines give A = 2·15·2 + 28·1, the closed forms
//   A = 2·15·2 + 26·1 and I_T = (2·(15 − 0.63·2)·2³ + 26·1³)/3;
// - rectangular tube (side walls s, top and bottom walls t): the exact area
//   B·H − (B − 2s)(H − 2t) = 450 − 13·26 = 112 equals the centre lines' 2·14·2 + 2·28·1, and
//   Bredt's I_T = 4·A_m² / ∮ds/t with A_m = 14·28 and ∮ds/t = 2·14/2 + 2·28/1 = 70.
TEST_F(SectionBuilderTest, SelectionWordGivesTheStandardShapeValues) {
  const float dims[8] = {30, 15, 1, 2};
  struct Case {
    int shape;
    double lines_area, area, torsion;
  } cases[] = {{1, 88, 86, (2 * (15 - 0.63 * 2) * 8 + 26) / 3},
               {4, 112, 112, 4 * (14.0 * 28) * (14.0 * 28) / 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Set_Section_Value_Selection(kDefaultValueSelection);
    Invalidate_Section_Request();
    ASSERT_EQ(build(0, c.shape, text_of(""), dims), 0);
    EXPECT_NEAR(Dwqb_Exchange().values[0], c.lines_area, 1e-9);
    Set_Section_Value_Selection(0x2000 | 0x4000);
    Invalidate_Section_Request();
    ASSERT_EQ(build(0, c.shape, text_of(""), dims), 0);
    const double* v = Dwqb_Exchange().values;
    EXPECT_NEAR(v[0], c.area, 1e-9);
    EXPECT_NEAR(v[8], c.torsion, 1e-6);
    EXPECT_EQ(Dwqb_Exchange().flags & 6, 6);
  }
}

TEST_F(SectionBuilderTest, DirectValuesNeedNoLineModel) {
  const float dims[8] = {0.005f, 8e-5f, 4e-4f, 5e-4f};  // A m², I m⁴, W m³
  ASSERT_EQ(build(0, -1, text_of(""), dims, 2), 0);
  const double* v = Dwqb_Exchange().values;
  EXPECT_NEAR(v[0], 50, 1e-4);
  EXPECT_NEAR(v[14], 8000, 1e-2);
  const StressPointTables& t = Stress_Points();
  ASSERT_EQ(t.point_count, 2);
  EXPECT_NEAR(t.k[0][1], 1 / 500.0, 1e-9);
  EXPECT_NEAR(t.k[1][1], -1 / 400.0, 1e-9);
  EXPECT_EQ(t.mode, 2);  // only a bar changes the mode
  EXPECT_EQ(calculations, 0);
}

// A record as the section file writes it: one plate 10 long, 0.5 thick.
std::string seko_record(int nodes, int lines) {
  std::string s = "\n#Q000001\n 1 0 /\n 'Blech' /\n " + std::to_string(nodes) + " /\n";
  for (int i = 1; i <= nodes; ++i) s += " " + std::to_string(i) + " " + std::to_string(10 * (i - 1)) + ".0 0.0 /\n";
  s += " " + std::to_string(lines) + " /\n";
  for (int i = 1; i <= lines; ++i) s += " " + std::to_string(i) + " 1 2 0.5 /\n";
  return s;
}

TEST_F(SectionBuilderTest, ImportedSectionIsReadFromTheSectionFile) {
  std::FILE* seko = file_with(seko_record(2, 1));
  ASSERT_EQ(build(0, 99, "    #Q000001", nullptr, 1, seko), 0);
  std::fclose(seko);
  EXPECT_STREQ(Dwqb_Exchange().name, "Blech");
  EXPECT_NEAR(Dwqb_Exchange().values[0], 5, 1e-9);
  // A single plate has two free ends: its element is not used.
  EXPECT_EQ(Stress_Points().element_count, 1);
  EXPECT_EQ(Stress_Points().element_kind[0], kUnusedPlateElement);
  EXPECT_EQ(Stress_Points().point_count, 33);
}

TEST_F(SectionBuilderTest, BadSectionFileRecordsFail) {
  struct Case {
    const char* what;
    std::string text;
    const char* key;
    std::string message;
  };
  std::string bad_node = seko_record(2, 1);
  bad_node.replace(bad_node.find(" 2 10.0 0.0"), 11, " 2 x");
  std::string unknown_node = seko_record(2, 1);
  unknown_node.replace(unknown_node.find(" 1 1 2 0.5"), 10, " 1 1 3 0.5");
  const Case cases[] = {
      {"101 nodes", seko_record(101, 1), "    #Q000001",
       " Es sind zuviele Knoten im QJ-SEKO-Profil vorhanden.\n"},
      {"101 lines", seko_record(2, 101), "    #Q000001",
       " Es sind zuviele Kanten im QJ-SEKO-Profil vorhanden.\n"},
      {"missing record", seko_record(2, 1), "    #Q000002", ""},
      {"malformed node", bad_node, "    #Q000001", ""},
      {"line to an unknown node", unknown_node, "    #Q000001", ""},
      {"no name", "\n#Q000001\n 1 0 /\n Blech /\n", "    #Q000001", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    std::fclose(messages);
    messages = std::tmpfile();
    std::FILE* seko = file_with(c.text);
    EXPECT_EQ(build(0, 99, c.key, nullptr, 1, seko), 99);
    std::fclose(seko);
    EXPECT_EQ(read_all(messages), c.message);
    EXPECT_EQ(Last_Section_Request().shape, kNoSectionRequest);
  }
  EXPECT_EQ(build(0, 99, "    #Q000001", nullptr, 1, nullptr), 99);
}

// With the cross-section program installed, the extended lines replace the lines' properties
// and the values line gives the torsion constant (c & 4) and the warping constant (c & 8).
using SekoExtendedTest = ImportTest;

TEST_F(SekoExtendedTest, ExtendedDataGiveLinePropertiesAndValues) {
  install();
  Enable_Extended_Sections();
  std::string record = seko_record(2, 1);
  record.replace(record.find(" 1 0 /"), 6, " 1 1 /");
  record += " 1 /\n 0 1 1 2 0.5 1.5 0 0 0 0 0 0 0 /\n 12 7.5 3.25 0 0 0 0 0 0 /\n";
  std::FILE* seko = file_with(record);
  const SectionRequest r{5, 0, 99};
  testing::internal::CaptureStdout();
  const int result = Build_Section_Default(&r, "    #Q000001", nullptr, 1, seko, nullptr);
  testing::internal::GetCapturedStdout();
  std::fclose(seko);
  ASSERT_EQ(result, 0);
  const DwqbLine* l = Dwqb_First_Line();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->t_start, 0.5);
  EXPECT_EQ(l->t_end, 1.5);
  EXPECT_EQ(Dwqb_Exchange().flags & 12, 12);
  EXPECT_EQ(Dwqb_Exchange().values[8], 7.5);
  EXPECT_EQ(Dwqb_Exchange().values[29], 3.25);
}

// IPE 300 of the installed library (EN 10365: A 53.8 cm², I_y 8356 cm⁴, W_y 557 cm³,
// I_z 604 cm⁴, I_t 20.12 cm⁴). Its row's values stand in both methods: the classical one, which the program
// runs (profile manager off), and the outline one. The centre lines alone would give the
// classical method I_y 8149 cm⁴ beside the row's W_y, so that W_y ≠ I_y/(h/2).
class InstalledLibraryTest : public SectionBuilderTest {
 protected:
  void SetUp() override {
    SectionBuilderTest::SetUp();
    const char* home = std::getenv("TARNO_HOME");
    setenv("ZEP_DATA", (std::string(home ? home : "data") + "/DATA").c_str(), 1);
    Winlib_Reset();
  }
  void TearDown() override {
    unsetenv("ZEP_DATA");
    Winlib_Reset();
    SectionBuilderTest::TearDown();
  }
};

TEST_F(InstalledLibraryTest, Ipe300TakesTheLibraryValues) {
  float L[35];
  char kind[5];
  const int ipe = Get_Profile_Values("IPE300", L, kind);
  ASSERT_GT(ipe, 0);
  for (int outline : {0, 1}) {
    SCOPED_TRACE(outline ? "outline method" : "classical method");
    Invalidate_Section_Request();
    Seko_Import_Done()[0] = outline;
    ASSERT_EQ(build(ipe, 0, text_of("IPE300")), 0);
    const double* v = Dwqb_Exchange().values;
    EXPECT_NEAR(v[0], 53.8, 0.05);
    EXPECT_NEAR(v[14], 8356, 1);
    EXPECT_NEAR(v[15], 604, 0.5);
    EXPECT_NEAR(v[16], 557, 0.5);
    EXPECT_NEAR(v[8], 20.12, 0.005) << "the table's I_t, fillets included (centre lines: 15.7)";
    EXPECT_NEAR(std::fabs(v[16]), v[14] / 15, 1e-3 * v[14] / 15);  // W_y = I_y/(h/2)
    EXPECT_NEAR(std::fabs(v[18]), v[15] / 7.5, 1e-3 * v[15] / 7.5);  // W_z = I_z/(b/2)
    EXPECT_NEAR(v[1], 0, 1e-4);  // centred on the symmetric section's centroid
    EXPECT_NEAR(v[2], 0, 1e-4);
    EXPECT_NEAR(Stress_Points().k[0][0], 1 / v[0], 1e-12);
  }
}
// The plastic moduli of the rolled profiles with parallel flanges are those of their outline,
// root fillets included, as EN 10365's section tables print them (cm³): the centre lines
// alone give IPE 300 612.9 and 120.4. A mirrored profile lies turned: its moduli swap. The
// tapered-flange IPN keeps the centre lines' values.
TEST_F(InstalledLibraryTest, RolledProfilesOfferThePlasticModuliOfTheirTables) {
  struct Case {
    const char* name;
    double W_pl_y, W_pl_z;
  };
  constexpr Case kCases[] = {
      {"IPE300", 628.4, 125.2}, {"HE200B", 642.5, 305.8}, {"HE300B", 1869, 870.1},
      {"HE1000A", 12820, 1470},
  };
  for (const Case& c : kCases)
    for (bool mirrored : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (mirrored ? " mirrored" : ""));
      float L[35];
      char kind[5];
      const int number = Get_Profile_Values(c.name, L, kind);
      ASSERT_GT(number, 0);
      Invalidate_Section_Request();
      ASSERT_EQ(build(number, 0, text_of(c.name, mirrored)), 0);
      const PlasticValues& p = Dwqb_Plastic_Values();
      EXPECT_NEAR(mirrored ? p.W_pl_z : p.W_pl_y, c.W_pl_y, 5e-4 * c.W_pl_y);
      EXPECT_NEAR(mirrored ? p.W_pl_y : p.W_pl_z, c.W_pl_z, 5e-4 * c.W_pl_z);
    }
  float L[35];
  char kind[5];
  const int ipn = Get_Profile_Values("IPN300", L, kind);
  ASSERT_GT(ipn, 0);
  Invalidate_Section_Request();
  ASSERT_EQ(build(ipn, 0, text_of("IPN300")), 0);
  const double tw = L[2], tf = L[3], h = L[0], b = L[1];
  EXPECT_NEAR(Dwqb_Plastic_Values().W_pl_y, b * tf * (h - tf) + tw * (h - tf) * (h - tf) / 4,
              1e-3 * Dwqb_Plastic_Values().W_pl_y) << "centre lines: flanges and web";
}

}  // namespace
