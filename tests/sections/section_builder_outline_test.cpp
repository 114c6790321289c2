// A library profile built from the profile manager's outline: with the manager in use the
// section builder takes the nodes and lines of the manager's mid-line model (with its
// fillet radii) in place of the shape table's template, mapped so that nodes, lines and
// their directions are the template's.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "hostlink/profile_library.h"
#include "sections/dwqb_model.h"
#include "sections/library.h"
#include "sections/profiles.h"
#include "sections/section_builder.h"
#include "sections/section_description.h"
#include "sections/section_request.h"
#include "tests/hostlink/profil_data.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

class ManagerOutlineSection : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZEP_DATA", data.path().c_str(), 1);
    setenv("ZEP_EXEC", exec.path().c_str(), 1);
    Reset_All_State();
    Register_Sections();
    // The model's own values, not the library's, are what the tests look at.
    Set_Section_Value_Selection(0);
  }
  void TearDown() override {
    Reset_All_State();
    unsetenv("ZEP_DATA");
    unsetenv("ZEP_EXEC");
  }
  void install(const std::vector<LibraryProfile>& profiles) {
    data.write("ProfilData.bin", Library_File(profiles));
    chmod(exec.write("Stabrix.exe", "").c_str(), 0755);
    Enable_Profile_Manager();  // also switches the thin-walled module to the outline method
  }
  static int build(const std::string& name) {
    Invalidate_Section_Request();
    const SectionRequest r{5, 1, 0};
    const std::string text = "    " + name;
    testing::internal::CaptureStdout();
    const int result = Build_Section_Default(&r, text.c_str(), nullptr, 1, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    return result;
  }
  // Without the manager's outline the builder falls back to the shape table's template.
  static void without_outline() {
    ProfileManagerServices s = Get_Profile_Manager_Services();
    s.get_profile_outline = nullptr;
    Register_Profile_Manager_Services(s);
  }
  TempDir data{"data"};
  TempDir exec{"exec"};
};

struct LineShape {
  int start, end;
  double t_start, t_end;
};
struct NodeAt {
  int number;
  double y, z;
};
struct Model {
  std::vector<NodeAt> nodes;
  std::vector<LineShape> lines;
};

Model model() {
  Model m;
  for (const DwqbNode* n = Dwqb_First_Node(); n != nullptr; n = n->next)
    m.nodes.push_back({n->number, n->y, n->z});
  for (const DwqbLine* l = Dwqb_First_Line(); l != nullptr; l = l->next)
    m.lines.push_back({l->start->number, l->end->number, l->t_start, l->t_end});
  return m;
}

// Values 0 to 3 (h, b, t_w, t_f); no radii, no flange slope: the manager's outline is then
// the template's geometry.
std::vector<float> plain(float h, float b, float tw, float tf) { return {h, b, tw, tf}; }

TEST_F(ManagerOutlineSection, EveryKindMapsOntoItsTemplate) {
  struct Case {
    const char* name;
    int kind_index;  // 0 D, 1 U, 2 T, 3 L, 4 R, 6 Z
    std::vector<float> values;
  } cases[] = {
      {"IPE 300", 0, plain(300, 150, 7.1f, 10.7f)}, {"U 200", 1, plain(200, 75, 8.5f, 11.5f)},
      {"T 100", 2, plain(100, 100, 11, 11)},         {"L 100x10", 3, plain(100, 60, 10, 0)},
      {"RR 200x100", 4, plain(200, 100, 8, 8)},      {"Z 160", 6, plain(160, 70, 7, 9)},
  };
  // The library is sorted by name (case folded).
  std::vector<LibraryProfile> profiles;
  for (const Case& c : cases) profiles.emplace_back(c.name, "", c.kind_index, 1, 0, c.values);
  std::sort(profiles.begin(), profiles.end(), [](const LibraryProfile& a, const LibraryProfile& b) {
    return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
  });
  install(profiles);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(build(c.name), 0);
    const Model outline = model();
    EXPECT_EQ(Dwqb_Exchange().line_count, static_cast<int>(outline.lines.size()));
    ProfileManagerServices manager = Get_Profile_Manager_Services();
    without_outline();
    ASSERT_EQ(build(c.name), 0);
    const Model shape = model();
    Register_Profile_Manager_Services(manager);
    ASSERT_EQ(outline.nodes.size(), shape.nodes.size());
    ASSERT_EQ(outline.lines.size(), shape.lines.size());
    for (std::size_t i = 0; i < shape.nodes.size(); ++i) {
      EXPECT_EQ(outline.nodes[i].number, shape.nodes[i].number);
      EXPECT_NEAR(outline.nodes[i].y, shape.nodes[i].y, 1e-4) << "node " << i + 1;
      EXPECT_NEAR(outline.nodes[i].z, shape.nodes[i].z, 1e-4) << "node " << i + 1;
    }
    for (std::size_t i = 0; i < shape.lines.size(); ++i) {
      EXPECT_EQ(outline.lines[i].start, shape.lines[i].start) << "line " << i + 1;
      EXPECT_EQ(outline.lines[i].end, shape.lines[i].end) << "line " << i + 1;
      EXPECT_NEAR(outline.lines[i].t_start, shape.lines[i].t_start, 1e-5) << "line " << i + 1;
      EXPECT_NEAR(outline.lines[i].t_end, shape.lines[i].t_end, 1e-5) << "line " << i + 1;
    }
  }
}

// IPE 300 with its root radius r = 15 (EN 10365: h 300, b 150, t_w 7.1, t_f 10.7):
// A = 2·b·t_f + (h − 2·t_f)·t_w + (4 − π)·r² = 5381 mm², the table's 53.8 cm². The template
// has no fillets and gives the plates alone, 5188 mm².
TEST_F(ManagerOutlineSection, RolledProfileKeepsItsFillets) {
  std::vector<float> v(39, 0.0f);
  v[0] = 300, v[1] = 150, v[2] = 7.1f, v[3] = 10.7f, v[26] = 15;
  install({{"IPE 300", "", 0, 1, 0, v}});
  ASSERT_EQ(build("IPE 300"), 0);
  const double fillets = 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + (4 - std::numbers::pi) * 225;
  EXPECT_NEAR(Dwqb_Exchange().values[0], fillets, 1e-3 * fillets);
  EXPECT_EQ(Dwqb_Find_Line(3)->radius_1, 15.0) << "the web's root radii";
  without_outline();
  ASSERT_EQ(build("IPE 300"), 0);
  EXPECT_NEAR(Dwqb_Exchange().values[0], 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1, 2);
}

// A kind without a template (a round tube, "K") keeps the shape table's model: 16 nodes.
TEST_F(ManagerOutlineSection, KindWithoutATemplateKeepsTheShapeTable) {
  install({{"RO 114.3x5", "", 5, 1, 0, plain(114.3f, 114.3f, 5, 0)}});
  ASSERT_EQ(build("RO 114.3x5"), 0);
  EXPECT_EQ(model().nodes.size(), 16u);
  // The host link hands out outlines only for the records it handed out.
  const unsigned char foreign[200] = {};
  EXPECT_EQ(Get_Profile_Outline(foreign), nullptr);
  EXPECT_EQ(Get_Profile_Outline(nullptr), nullptr);
}

}  // namespace
