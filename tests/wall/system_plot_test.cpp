// The system plot of a stage: scale and window, the elements the print selection lets
// through, the loads on the terrain, anchors and supports by the stage's switches, and
// figures the renderer reads whatever the input.
#include "wall/system_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "component/input_file.h"
#include "platform/oliview/document.h"
#include "platform/oliview/layout.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "earthpressure/soil_profile.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "support/page_legibility.h"
#include "support/pdf_text.h"
#include "wall/earth_model.h"
#include "wall/library.h"
#include "wall/geometry.h"
#include "wall_support.h"

namespace {

class SystemPlot : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    // The installed output control: every element of the figure selected.
    Read_Output_Control_File();
    Build_Output_Selections();
    c.wall.wall_kind = 3;  // no wall kind of the record: drawn with zero width
    Stage().foot_level = 12.0;
    Stage().excavation_level = 4.0;
    Stage().water_level_earth_side = 20.0;
    Stage().water_level_air_side = 20.0;
  }
  Aushubzustand& Stage() { return c.stages[0]; }

  Bodenschicht& Layer(double bottom, double phi, double cohesion) {
    const double top = c.layers.empty() ? 0.0 : c.layers.back().bottom_level;
    c.layers.emplace_back();
    Bodenschicht& b = c.layers.back();
    Init_Bodenschicht(&b);
    b.bottom_level = bottom;
    b.thickness = bottom - top;
    b.friction_angle = phi;
    b.cohesion = cohesion;
    c.layer_count = static_cast<int>(c.layers.size());
    return b;
  }
  void Berm(double start, double length, double height) {
    c.berms.push_back({start, length, height, 0.0, 19.0});
    c.berm_count = static_cast<int>(c.berms.size());
  }
  // A line load: Py, Pz, M at the depth z.
  void Line(double py, double pz, double m, double z) {
    LastbildDaten* d = Load(1);
    d->values[0] = py;
    d->values[1] = pz;
    d->values[2] = m;
    d->values[3] = z;
  }
  Anker& Anchor(int type, bool on) {
    Resize_Anker(c.anchor_count + 1, &c);
    Anker& a = c.anchors.back();
    a.id = c.anchor_count;
    a.anchor_type = type;
    a.anchor_level = 2.0;
    a.anchor_angle = 20.0;
    a.anchor_length_k = 6.0;
    a.anchor_length_r = 4.0;
    a.anchor_value_10 = 1.5;
    Stage().anchor_switches[static_cast<std::size_t>(c.anchor_count - 1)] = {a.id, on ? 1 : 0};
    return a;
  }
  Auflager& Support(bool on) {
    Resize_Auflager(c.support_count + 1, &c);
    Auflager& a = c.supports.back();
    a.id = c.support_count;
    a.kind_y = 1;
    a.kind_z = 2;
    a.support_level = 3.0;
    Stage().support_switches[static_cast<std::size_t>(c.support_count - 1)] = {a.id, on ? 1 : 0};
    return a;
  }

  // The list the plot writes for stage 0.
  std::string Plot() {
    const std::string name = dir.file("plot.oli");
    std::FILE* f = std::fopen(name.c_str(), "w");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Plot_Systemplot(f, &c, 0), 0);
    std::fclose(f);
    return Read_File_Bytes(name);
  }
  // The figure alone, without the heading whose number runs on from list to list.
  std::string Figure() {
    const std::string list = Plot();
    return list.substr(std::min(list.find("#SHOWGRAFIC"), list.size()));
  }
  // The figure's window line (paper cm: x1 x2 y1 y2).
  static std::string Window(const std::string& list) {
    const std::size_t at = list.find("\n-1\n", list.find("#SHOWGRAFIC"));
    if (at == std::string::npos) return {};
    return list.substr(at + 4, list.find('\n', at + 4) - at - 4);
  }
  static int Count(const std::string& list, const std::string& part) {
    int n = 0;
    for (std::size_t at = list.find(part); at != std::string::npos; at = list.find(part, at + 1))
      ++n;
    return n;
  }

  TempDir dir{"tarno-systemplot"};
};

// The window spans the block's left end (x 40 - 200) to the terrain's end (40 + 1000) and
// the foot to the head, widened by 2 D, 1.3 D, 1.4 D; the scale is the first of the list
// whose 1:D fits 14.7 cm across and 16 cm high (12 m: 14.7 / 1200 < 1/80).
TEST_F(SystemPlot, ScaleAndWindowOfAPlainWall) {
  struct Case {
    double foot;
    const char* heading;
    const char* window;
  } cases[] = {
      {12.0, "Systemplot Maßstab 1:90", "-3.077778 13.555556 -1.400000 13.333333"},
      // 30 m high: 16 / 3000 lies between 1/175 and 1/200.
      {30.0, "Systemplot Maßstab 1:200", "-2.100000 7.200000 -1.400000 15.000000"},
      // No height at all: the width alone decides.
      {0.0, "Systemplot Maßstab 1:90", "-3.077778 13.555556 -1.400000 0.000000"},
  };
  for (const Case& k : cases) {
    Stage().foot_level = k.foot;
    const std::string list = Plot();
    EXPECT_EQ(list.rfind("#LIBMASK\n%FONT%\\NISIMASK.OLI\n", 0), 0u) << k.foot;
    EXPECT_NE(list.find(Utf8_To_Cp850(k.heading)), std::string::npos) << k.foot;
    EXPECT_EQ(Window(list), k.window) << k.foot;
    EXPECT_NE(list.find("\n -1\n"), std::string::npos) << k.foot;
  }
}

// Key 1103 decides whether the area loads are drawn and the window is raised by 0.6 D for
// each of them; the load still widens nothing here (it ends before the terrain's end).
TEST_F(SystemPlot, AreaLoadsFollowTheirOutputKey) {
  Surface(10.0, 0.0, 3.0);
  EXPECT_EQ(Window(Plot()), "-3.077778 13.555556 -1.400000 13.933333");
  EXPECT_EQ(Count(Plot(), "10.00 kN/m\xFD"), 1);
  Set_Output_Selected(0, 1103, 0);
  const std::string off = Plot();
  EXPECT_EQ(Window(off), "-3.077778 13.555556 -1.400000 13.333333");
  EXPECT_EQ(Count(off, "kN/m\xFD"), 0);
}

// On a terrain with a berm a load from the wall head follows the surface: one symbol on
// the flat piece before the berm, one up its rise, one on the berm top (D = 125), and its
// value once, in the middle of its longest piece (the rise: x 240 -> 440, y 1200 + 37.5 ->
// 1300 + 37.5 lifted by half the arrows' 0.6 D; 340 / 125, 1287.5 / 125).
TEST_F(SystemPlot, AreaLoadFollowsTheTerrainOverABerm) {
  Berm(2.0, 2.0, 1.0);
  Surface(10.0, 1.0, 4.0);
  const std::string list = Plot();
  ASSERT_NE(list.find("1:125"), std::string::npos);
  EXPECT_EQ(Count(list, "10.00 kN/m\xFD"), 1);
  EXPECT_NE(list.find("2.720000 10.300000 2.720000 10.300000"), std::string::npos);
  // Base lines of the pieces: x 140 -> 240 at 1200, 240 -> 440 rising to 1300, 440 -> 540.
  EXPECT_NE(list.find("1.120000 9.600000 1.920000 9.600000"), std::string::npos);
  EXPECT_NE(list.find("1.920000 9.600000 3.520000 10.400000"), std::string::npos);
  EXPECT_NE(list.find("3.520000 10.400000 4.320000 10.400000"), std::string::npos);
}

// A line load's forces are arrows with their values; its moment is the library symbol at
// the point's paper position (x 40 / 90, y (1200 - 300) / 90).
TEST_F(SystemPlot, LineLoadWithMoment) {
  Line(5.0, 0.0, 3.0, 3.0);
  const std::string list = Plot();
  EXPECT_NE(list.find("\n34 0.444444 10.000000 MomPf-\n"), std::string::npos);
  EXPECT_EQ(Count(list, "5.00 kN/m"), 1);
  EXPECT_EQ(Count(list, "3.00 kNm/m"), 1);
  Set_Output_Selected(0, 1104, 0);
  EXPECT_EQ(Count(Plot(), "MomPf-"), 0);
}

// Anchors and supports switched off in the stage leave the figure as if they did not exist.
TEST_F(SystemPlot, AnchorsAndSupportsOnlyWhenSwitchedOnInTheStage) {
  const std::string bare = Figure();
  Anchor(0, false);
  Anchor(1, false);
  Support(false);
  EXPECT_EQ(Figure(), bare);
  Stage().anchor_switches[0].on = 1;
  const std::string grouted = Figure();
  EXPECT_EQ(Count(grouted, "50 150 96 0"), 1) << "the grout body";
  Stage().anchor_switches[1].on = 1;
  Stage().support_switches[0].on = 1;
  const std::string all = Figure();
  EXPECT_GT(all.size(), grouted.size());
  Set_Output_Selected(0, 1101, 0);
  Set_Output_Selected(0, 1102, 0);
  EXPECT_EQ(Figure(), bare);
}

// An anchor longer than the terrain outline's end: the soil reaches 1 m beyond the end of
// its grout body, and the window and scale take that in. Reach along the anchor from the
// wall line (x 40, zero width): (15 + 6) m x cos 20 degrees, plus the grout body's half
// height 6 cm x sin 20 degrees: 40 + 1973.35 + 2.05 = 2015.4 cm; the soil to 2115.4 cm.
TEST_F(SystemPlot, TheSoilAndTheWindowReachBeyondALongAnchor) {
  Anker& a = Anchor(0, true);
  a.anchor_length_k = 15.0;
  a.anchor_length_r = 6.0;
  const std::string list = Plot();
  const std::size_t at = list.find("Maßstab 1:"_cp);
  ASSERT_NE(at, std::string::npos);
  const double D = std::stod(list.substr(at + 10));
  // The first filled outline is the soil behind the wall.
  const std::size_t fill = list.find("\n 18 ");
  ASSERT_NE(fill, std::string::npos);
  std::istringstream soil(list.substr(fill + 5, list.find('\n', fill + 1) - fill - 5));
  int n = 0;
  soil >> n;
  double far = 0.0;
  for (double x, y; n-- > 0 && soil >> x >> y;) far = std::max(far, x);
  const double reach = 40.0 + 2100.0 * std::cos(20.0 * M_PI / 180.0) + 6.0 * std::sin(20.0 * M_PI / 180.0);
  EXPECT_NEAR(far * D, reach + 100.0, 0.05 * D);
  std::istringstream window(Window(list));
  double x1 = 0, x2 = 0;
  window >> x1 >> x2;
  EXPECT_NEAR(x2 * D, reach + 100.0 + 2.0 * D, 0.05 * D);
  EXPECT_LE((x2 - x1), 14.7 + 3.3 + 1e-6);  // the paper width and the two margins
}

// Layer band i takes colour index (i modulo the list's length) of the display list and the
// RGB colour of its own soil, for its outline and its fill (the palette entry alone renders
// white); without a display list every band takes index 3. A layer whose
// top lies below the foot has no band.
TEST_F(SystemPlot, LayerBandsTakeTheirColours) {
  Layer(3.0, 30.0, 0.0);
  Layer(6.0, 22.5, 10.0);
  Layer(9.0, 35.0, 0.0);
  Layer(30.0, 27.5, 5.0);  // its top at 9 m lies above the 12 m foot: drawn
  Layer(40.0, 20.0, 2.0);  // below the foot
  auto band = [&](int index, int layer) {
    int r = 0, g = 0, b = 0;
    Unpack_RGB(Get_Schicht_Farbe(c.layers[layer].friction_angle, c.layers[layer].cohesion, 0), &r,
               &g, &b);
    const std::string rgb = std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
    return " 20  " + std::to_string(index) + "\n50 " + rgb + "\n51 " + rgb + "\n 18 4 ";
  };
  c.layer_display_colours = {12, 27};
  c.layer_display_count = 2;
  std::string list = Figure();
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(Count(list, band(i % 2 == 0 ? 12 : 27, i)), 1) << i;
  EXPECT_EQ(Count(list, band(12, 4)) + Count(list, band(27, 4)), 0);
  c.layer_display_colours.clear();
  c.layer_display_count = 0;
  list = Figure();
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(Count(list, band(3, i)), 1) << i;
}

// Input the engineer should not give still makes a figure the renderer reads: no "inf" or
// "nan" in it, closed with " -1".
TEST_F(SystemPlot, BadInputStillGivesAReadableFigure) {
  Layer(3.0, 30.0, 0.0);
  Layer(20.0, 25.0, 5.0);
  struct Case {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"excavation below the foot", [this] { Stage().excavation_level = 15.0; }},
      {"wall of height 0", [this] { Stage().foot_level = 0.0; }},
      {"load longer than the terrain",
       [this] {
         Berm(1.0, 1.0, 1.0);
         Surface(10.0, 0.0, 50.0, 2);
         Surface(5.0, 0.0, 80.0, 0);
         Surface(5.0, 1.0, -1.0, 7);  // a berm the wall does not have
       }},
  };
  for (const Case& k : cases) {
    Stage().foot_level = 12.0;
    Stage().excavation_level = 4.0;
    k.set();
    std::string list = Plot();
    std::string lower = list;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    EXPECT_EQ(lower.find("inf"), std::string::npos) << k.what;
    EXPECT_EQ(lower.find("nan"), std::string::npos) << k.what;
    const OliDocument doc = Oli_Read_Document_Text(list, dir.path(), {});
    const auto figure = std::find_if(doc.blocks.begin(), doc.blocks.end(), [](const OliBlock& b) {
      return b.kind == OliBlockKind::Figure;
    });
    ASSERT_NE(figure, doc.blocks.end()) << k.what;
    EXPECT_FALSE(figure->cut) << k.what;
    EXPECT_GT(figure->figure.commands.size(), 20u) << k.what;
  }
}

// The large wall of the benchmarks (three berms, an area load and four strip loads from the
// head up over the berms, ten anchors), each of its twenty stages' system plots rendered:
// no word is written over another (the strips' values over each other, the berms' labels
// over each other, a value over the axis label, a short part of the height's dimension
// over the whole height's). The wall is read, not calculated: each stage's wall ends at its
// excavation level.
TEST_F(SystemPlot, TheLargeWallsLabelsStandClearOfEachOther) {
  Register_Wall();  // the blocks of the input file, the load structure's among them
  std::FILE* in = std::fopen(TARNO_BENCH_WALLS "/grosse_baugrube/grosse_baugrube.INP", "rb");
  ASSERT_NE(in, nullptr);
  const int read = Read_Input_File(in, &c);
  std::fclose(in);
  ASSERT_EQ(read, 0);
  ASSERT_EQ(c.stage_count, 20);
  const std::string name = dir.file("plots.oli");
  std::FILE* f = std::fopen(name.c_str(), "w");
  ASSERT_NE(f, nullptr);
  for (int stage = 0; stage < c.stage_count; ++stage) EXPECT_EQ(Plot_Systemplot(f, &c, stage), 0);
  std::fclose(f);
  EXPECT_EQ(Count(Read_File_Bytes(name), "15.00 kN/m\xFD"), 20);
  const PdfText text = Print_List_Pdf_Text(name);
  ASSERT_TRUE(text.ok);
  ASSERT_GE(text.boxes.size(), 20u * 25u);
  std::vector<std::string> overlapping;
  EXPECT_EQ(Pdf_Overlapping_Words(text, &overlapping), 0)
      << ::testing::PrintToString(overlapping);
}

// The large wall's system plots read on paper (support/page_legibility.h): drawn at 1:250,
// their level marks are made small, and so would be their numbers; every text stands at 6 pt
// at the least. What is still crossed or covered is named here, as many as there are at most
// (the counts may only go down): the berm labels B1 to B3 on the berm line above them, the
// strip loads' values in their arrows, the axis labels and the width "50" on the wall's lines,
// the level texts at the far end in the area load's arrows and under the anchors' grout bodies.
TEST_F(SystemPlot, TheLargeWallsPlotsAreReadableOnPaper) {
  Register_Wall();
  std::FILE* in = std::fopen(TARNO_BENCH_WALLS "/grosse_baugrube/grosse_baugrube.INP", "rb");
  ASSERT_NE(in, nullptr);
  const int read = Read_Input_File(in, &c);
  std::fclose(in);
  ASSERT_EQ(read, 0);
  const std::string name = dir.file("plots.oli");
  std::FILE* f = std::fopen(name.c_str(), "w");
  ASSERT_NE(f, nullptr);
  for (int stage = 0; stage < c.stage_count; ++stage) EXPECT_EQ(Plot_Systemplot(f, &c, stage), 0);
  std::fclose(f);
  const OliPages pages = Oli_Layout_Document(Oli_Read_Document(name, {}), "plots");
  ASSERT_GE(pages.pages.size(), 10u);
  OliMeasure m;
  PageLegibility p;
  p.shown = 40;
  for (std::size_t k = 0; k < pages.pages.size(); ++k)
    Check_Page_Legibility(pages.pages[k], static_cast<int>(k + 1), &m, &p);
  EXPECT_GT(p.texts, 300);
  EXPECT_EQ(p.small, 0) << Legibility_Faults(p);
  EXPECT_GE(p.smallest, kLeastTextPoints);
  EXPECT_LE(p.crossed, 192) << Legibility_Faults(p);
  EXPECT_LE(p.covered, 37) << Legibility_Faults(p);
}

// The two walls of the input print list's examples, each figure alone rendered to PNG: a
// sheet-pile wall with anchor, berm, two layers, an area and a line load; a soldier-pile
// wall with a concreted foot, a slope and a support.
TEST_F(SystemPlot, ExampleWallsRender) {
  struct Case {
    const char* name;
    std::function<void()> set;
    int foot_outlines;  // the eight-point outline of a concreted foot, filled
  } cases[] = {
      {"sheet_pile",
       [this] {
         c.wall.wall_kind = 0;
         c.wall.height = 420.0;
         Stage().foot_level = 10.0;
         Stage().driving_depth_addition = 0.5;
         Stage().excavation_level = 5.0;
         Stage().water_level_earth_side = 3.0;
         Stage().water_level_air_side = 6.0;
         c.layer_display_colours = {12, 27};
         c.layer_display_count = 2;
         Layer(4.0, 30.0, 0.0);
         Layer(12.0, 25.0, 10.0);
         Berm(1.0, 2.0, 1.0);
         Anchor(0, true);
         Surface(10.0, 0.5, 3.0);
         Line(5.0, 10.0, 3.0, 1.0);
       },
       0},
      {"soldier_pile",
       [this] {
         c.wall.wall_kind = 1;
         c.wall.girder_width = 300.0;
         c.wall.girder_foot_width = 600.0;
         c.terrain_angle = 20.0;
         c.terrain_edge_y = 2.0;
         Stage().foot_level = 9.0;
         Stage().excavation_level = 6.0;
         Layer(9.0, 32.5, 0.0);
         Support(true);
       },
       1},
  };
  for (const Case& k : cases) {
    SetUp();
    k.set();
    const std::string figure = Plot();
    EXPECT_EQ(Count(figure, " 18 8 "), k.foot_outlines) << k.name;
    const std::string list = dir.write(std::string(k.name) + ".oli", figure);
    OliRenderRequest r;
    r.list = list;
    r.pngDirectory = dir.file(std::string(k.name) + "_png");
    std::string error;
    EXPECT_TRUE(Oli_Render_List(r, &error)) << k.name << ": " << error;
  }
}

}  // namespace
