// Vector plot file of the figure writer: the two headers byte for byte, the clamps of the
// pen, filling, line-type, font and layer settings, the entity lines of the primitives
// with their numbering and y mirroring, the close, and that print lists stay unchanged.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <string>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/golden.h"
#include "support/files.h"

namespace {

constexpr double kPi = std::numbers::pi;

// An in-memory file handed over to the vector stream, which closes it; closed here when it
// was never handed over.
class PlotFile {
 public:
  PlotFile() : file_(open_memstream(&buffer_, &size_)) {}
  ~PlotFile() {
    if (!handed_) std::fclose(file_);
    std::free(buffer_);
  }
  PlotFile(const PlotFile&) = delete;
  PlotFile& operator=(const PlotFile&) = delete;
  FILE* file() {
    handed_ = true;
    return file_;
  }
  // What was written since the last call; flushes while the stream still holds the file.
  std::string take() {
    if (Oli_Plot.vector.file == file_) std::fflush(file_);
    std::string text(buffer_ + taken_, size_ - taken_);
    taken_ = size_;
    return text;
  }

 private:
  char* buffer_ = nullptr;
  size_t size_ = 0;
  size_t taken_ = 0;
  bool handed_ = false;
  FILE* file_;
};

class Vector : public ::testing::Test {
 protected:
  void SetUp() override {
    OliPlot_Reset_State();
    Winlib_Reset();
  }
  void TearDown() override {
    OliPlot_Close_Vector_File();
    OliPlot_Reset_State();
  }
  // A figure and a vector file over the same window, headers taken. y_down: the window
  // runs from y = 10 down to y = 0 (y1 + y2 = 10).
  void open(bool y_down = false, double sx = 1) {
    if (y_down)
      OliPlot_Open_Window(sink.file(), 0, 10, 20, 0, sx, sx, 0, nullptr);
    else
      OliPlot_Open_Window(sink.file(), 0, 0, 20, 10, sx, sx, 0, nullptr);
    OliPlot_Open_Vector_File_Colour(plot.file(), 0, 0, 20, 10, 1, 0, "Test");
    sink.take();
    plot.take();
  }
  golden::Sink sink;
  PlotFile plot;
};

TEST_F(Vector, HeadersByteForByte) {
  // Fixtures written line by line from the layout of the vector plot file: colour count 5,
  // title "Wand 1", window (-2, -4)-(18, 6) at the plot scale 0.5 (1:200, size 10 x 5 cm,
  // origin offsets 1 and 2 cm).
  OliPlot_Open_Vector_File_Colour(plot.file(), -2, -4, 18, 6, 0.5, 0, "Wand %d", 1);
  EXPECT_BYTES(plot.take(), Read_File_Bytes(Fixture_Path("printlist", "vector_header_colour.txt")));
  OliPlot_Close_Vector_File();
  EXPECT_EQ(plot.take(), "*EOI\n\n");
  EXPECT_EQ(Oli_Plot.vector.file, nullptr);
  OliPlot_Close_Vector_File();  // a second close writes nothing
  EXPECT_EQ(plot.take(), "");

  // Opening a second file ends the first one properly.
  PlotFile first;
  OliPlot_Open_Vector_File_Colour(first.file(), 0, 0, 1, 1, 1, 0, "erste");
  first.take();
  PlotFile grey;
  OliPlot_Open_Vector_File_Grey(grey.file(), -2, -4, 18, 6, 0.5, 0, "Wand %d", 1);
  EXPECT_BYTES(grey.take(), Read_File_Bytes(Fixture_Path("printlist", "vector_header_grey.txt")));
  EXPECT_EQ(first.take(), "*EOI\n\n");
  OliPlot_Close_Vector_File();

  // No file: only the scale is kept, and the title's length comes back.
  EXPECT_EQ(OliPlot_Open_Vector_File_Colour(nullptr, 0, 0, 1, 1, 0.25, 0, "Wand %d", 12), 7);
  EXPECT_EQ(Oli_Plot.vector.plot_scale, 0.25);
  EXPECT_EQ(Oli_Plot.vector.file, nullptr);
}

TEST_F(Vector, SettingsAreClampedToTheirTables) {
  struct Case {
    void (*set)(int);
    int OliPlotVectorStream::*field;
    int given, stored;
  } const cases[] = {
      {OliPlot_Set_Pen, &OliPlotVectorStream::pen, 100, 41},  // 7 * 5 + 6
      {OliPlot_Set_Pen, &OliPlotVectorStream::pen, -1, 0},
      {OliPlot_Set_Pen, &OliPlotVectorStream::pen, 17, 17},
      {OliPlot_Set_Filling, &OliPlotVectorStream::filling, -3, -1},
      {OliPlot_Set_Filling, &OliPlotVectorStream::filling, 40, 17},  // 3 * 5 + 2
      {OliPlot_Set_Line_Type, &OliPlotVectorStream::line_type, 7, 3},
      {OliPlot_Set_Line_Type, &OliPlotVectorStream::line_type, -2, 0},
      {OliPlot_Set_Font, &OliPlotVectorStream::font, 12, 11},
      {OliPlot_Set_Font, &OliPlotVectorStream::font, -1, 0},
  };
  for (const Case& c : cases) {
    c.set(c.given);
    EXPECT_EQ(Oli_Plot.vector.*c.field, c.stored) << c.given;
  }
  OliPlot_Set_Layer(2);  // closed: nowhere to write
  open();
  OliPlot_Set_Layer(9);
  OliPlot_Set_Layer(-1);
  EXPECT_EQ(plot.take(), "-setlayer 4\n-setlayer 0\n");
}

TEST_F(Vector, LineEntitiesNumberTheirPoints) {
  open(false, 2);  // the figure's scale does not reach the vector file
  OliPlot_Line(0, 0, 1, 2);
  OliPlot_Line(1, 2, 3, 3);
  EXPECT_EQ(plot.take(),
            "-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"
            "-point @2 1.000000 2.000000\n"
            "-line @2 ( @3 1.000000 2.000000 ) #4 0 0 1 0.0\n"
            "-point @4 3.000000 3.000000\n");
  // Turned by the rotation, mirrored in a y-down window, pen and line type as set.
  OliPlot_Open_Window(sink.file(), 0, 10, 20, 0, 1, 1, 0, nullptr);
  Oli_Plot.rotation = kPi / 2;  // a quarter turn: (x, y) -> (y, -x)
  OliPlot_Set_Pen(3);
  OliPlot_Set_Line_Type(2);
  OliPlot_Line(1, 0, 1, 0);
  EXPECT_EQ(plot.take(),
            "-line @3 ( @5 0.000000 11.000000 ) #6 3 2 1 0.0\n"
            "-point @6 0.000000 11.000000\n");
}

TEST_F(Vector, AreasWithTheirLoops) {
  open();
  OliPlot_Fill_Rectangle(2, 1, 0, 0);  // corners ordered to the window first
  EXPECT_EQ(plot.take(),
            "-area / 0 0\n"
            " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )"
            " 0 ( @2 ( @2 0.000000 1.000000 ) #3 0 0 0 0.0 )"
            " 0 ( @3 ( @3 2.000000 1.000000 ) #4 0 0 0 0.0 )"
            " 0 ( @4 ( @4 2.0000 0.0000 ) #1 0 0 0 0.0 )\n");
  const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
  OliPlot_Set_Filling(4);
  OliPlot_Fill_Triangle(xs, ys);
  EXPECT_EQ(plot.take(),
            "-area / 0 4\n"
            " 3 0 ( @5 ( @5 0.000000 0.000000 ) #6 0 0 1 0.0 )"
            " 0 ( @6 ( @6 1.000000 0.000000 ) #7 0 0 1 0.0 )"
            " 0 ( @7 ( @7 0.000000 1.000000 ) #5 0 0 1 0.0 )\n");
  OliPlot_Fill_Rectangle_With_Hole(0, 0, 4, 4, 1, 1, 2, 2);
  const std::string hole = plot.take();
  EXPECT_EQ(hole.rfind("-area / 1 4\n 4 0 ( @8 ( @8 0.000000 0.000000 )", 0), 0u) << hole;
  EXPECT_NE(hole.find("\n 4 0 ( @12 ( @12 1.000000 1.000000 )"), std::string::npos) << hole;
  EXPECT_NE(hole.find("( @15 2.0000 1.0000 ) #12"), std::string::npos) << hole;

  // A filled circle: two half-circle arcs from the top point, in a group.
  OliPlot_Fill_Circle(5, 5, 2);
  EXPECT_EQ(plot.take(),
            "-opengroup\n-area / 0 4\n"
            " 2 0 ( @16 ( @16 5.000000 6.000000 ) #17 0 0 0 1.000000 )"
            " 0 ( @17 ( @17 5.000000 4.000000 ) #16 0 0 0 1.000000 )\n"
            "-closegroup\n");
  // A polygon with a hole and a round hole: one area, three loops.
  const double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2}, cx[1] = {3}, cy[1] = {3};
  const double area[1] = {kPi}, sq_x[4] = {0, 5, 5, 0}, sq_y[4] = {0, 0, 5, 5};
  const int counts[1] = {3};
  OliPlot_Fill_Polygon_With_Holes(4, sq_x, sq_y, 1, counts, hx, hy, 1, cx, cy, area);
  const std::string holes = plot.take();
  EXPECT_EQ(golden::Count(holes, "-area"), 1) << holes;
  EXPECT_EQ(holes.rfind("-area / 2 4\n 4 ", 0), 0u) << holes;
  EXPECT_NE(holes.find("\n 3 0 ( @22 ( @22 1.000000 1.000000 ) #23 0 0 0 0.0 )"), std::string::npos)
      << holes;
  EXPECT_NE(holes.find("\n 2 0 ( @25 ( @25 3.000000 4.000000 ) #26 0 0 0 1.000000 )"),
            std::string::npos)
      << holes;

  // A wide oblong: half circle round its right end, top side, half circle, bottom side.
  OliPlot_Set_Filling(0);
  OliPlot_Fill_Oblong(0, 0, 4, 2);
  EXPECT_EQ(plot.take(),
            "-opengroup\n-area / 0 0\n"
            " 4 0 ( @27 ( @27 1.000000 -1.000000 ) #28 0 0 0 1.000000 )"
            " 0 ( @28 ( @28 1.000000 1.000000 ) #29 0 0 0 0.0 )"
            " 0 ( @29 ( @29 -1.000000 1.000000 ) #30 0 0 0 1.000000 )"
            " 0 ( @30 ( @30 -1.000000 -1.000000 ) #27 0 0 0 0.0 )\n"
            "-closegroup\n");
  OliPlot_Fill_Ring(0, 0, 4, 2);
  const std::string ring = plot.take();
  EXPECT_EQ(ring.rfind("-opengroup\n-area / 1 0\n 2 0 ( @31 ( @31 0.000000 2.000000 )", 0), 0u)
      << ring;
  EXPECT_NE(ring.find("\n 2 0 ( @33 ( @33 0.000000 1.000000 ) #34 0 0 0 1.000000 )"),
            std::string::npos)
      << ring;

  // Without a filling no area is written, not for any of the filled shapes.
  OliPlot_Set_Filling(-3);
  OliPlot_Fill_Rectangle(0, 0, 1, 1);
  OliPlot_Fill_Polygon(3, xs, ys);
  OliPlot_Fill_Circle_Scaled(0, 0, 1);
  OliPlot_Fill_Ring(0, 0, 2, 1);
  EXPECT_EQ(plot.take(), "-opengroup\n-closegroup\n-opengroup\n-closegroup\n");
}

TEST_F(Vector, TextsWithAlignmentAngleAndMirroredY) {
  open(true);  // y-down: y1 + y2 = 10
  OliPlot_Text(1, 3, "ab");
  OliPlot_Text_Centred_Vertical(1, 3, "c");
  OliPlot_Set_Angle(kPi / 2);  // y-down: the orientation sign turns it to -90
  OliPlot_Printf_Centred_Rotated(2, 4, 0, 1, "%s", "a\nb");
  EXPECT_EQ(plot.take(),
            "-text / 1 3 0 2 1 7 1.000000 7.000000 0. 1.2 0. 0.\n    " + std::string("«ab»"_cp) +
                "\n-text / 1 2 0 2 1 5 1.000000 7.000000 90. 1.2 0. 0.\n    «c»\n"_cp
                "-text / 1 4 0 2 1 3 2.000000 6.000000 -90.000000 1.2 0. 0.\n    «a b»\n"_cp);
}

TEST_F(Vector, GroupsArcsAndLabels) {
  open();
  OliPlot_Arc_Scaled(0, 0, 2, 0, 90);  // 16 segments, each a line entity
  std::string arc = plot.take();
  EXPECT_EQ(arc.rfind("-opengroup\n", 0), 0u);
  EXPECT_EQ(golden::Count(arc, "-line"), 16);
  EXPECT_EQ(golden::Count(arc, "-closegroup\n"), 1);
  OliPlot_Arc(0, 0, 2, 0, 90);  // round on paper: the same entities
  EXPECT_EQ(golden::Count(plot.take(), "-line"), 16);

  OliPlot_Number_Box(1, 1, 0.3, 7);
  const std::string box = plot.take();
  EXPECT_EQ(box.rfind("-opengroup\n-area / 0 0\n", 0), 0u) << box;
  EXPECT_EQ(golden::Count(box, "-line"), 4);
  EXPECT_EQ(golden::Count(box, "-text"), 1);
  EXPECT_EQ(box.substr(box.size() - 12), "-closegroup\n");

  // The dimension sets pen 1 and font 2 for its entities; its group gives them back.
  OliPlot_Set_Pen(5);
  OliPlot_Dimension_Line(0, 0, 2, 0, 0.1, 0.01, 0);
  const std::string dim = plot.take();
  EXPECT_EQ(golden::Count(dim, " 1 0 1 0.0\n"), golden::Count(dim, "-line"));
  EXPECT_NE(dim.find("-text / 1 5 2 2 1 5 1.000000 0.160000"), std::string::npos);  // "2.00"
  EXPECT_EQ(Oli_Plot.vector.pen, 5);
  EXPECT_EQ(Oli_Plot.vector.font, 0);
}

TEST_F(Vector, PrintListBytesDoNotDependOnTheVectorFile) {
  auto draw = [] {
    OliPlot_Begin_Group();
    OliPlot_Rectangle(0, 0, 3, 2);
    OliPlot_Fill_Rectangle(0, 0, 1, 1);
    OliPlot_Fill_Circle(1, 1, 0.5);
    OliPlot_Fill_Oblong(2, 2, 2, 1);
    OliPlot_Text_Rotated(1, 1, "x");
    OliPlot_Number_Circle(2, 2, 0.3, 1, 12);
    OliPlot_Dimension_Line(0, 0, 3, 0, 0.1, 0.01, 0);
    OliPlot_End_Group();
  };
  OliPlot_Open(sink.file(), 0, 0, 10, 10, 1, 0, nullptr);
  draw();
  const std::string closed = sink.take();
  open();
  OliPlot_Open(sink.file(), 0, 0, 10, 10, 1, 0, nullptr);
  draw();
  EXPECT_BYTES(sink.take(), closed);
  EXPECT_GT(plot.take().size(), 1000u);
}

// A polygon equal to the one before copies its print-list text, as does the line of its
// first edge; the vector file still gets an entity for each.
TEST_F(Vector, RepeatedPolygonsAndLinesAreEntitiesEachTime) {
  open();
  const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
  OliPlot_Set_Filling(4);
  for (int i = 0; i < 2; ++i) OliPlot_Fill_Triangle(xs, ys);
  for (int i = 0; i < 2; ++i) OliPlot_Line(0, 0, 1, 0);  // the triangle's first edge
  const std::string triangle = " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n";
  const std::string line = " 1  0.000000 0.000000 1.000000 0.000000\n";
  EXPECT_EQ(sink.take(), triangle + triangle + line + line);
  const std::string entities = plot.take();
  EXPECT_EQ(golden::Count(entities, "-area / 0 4\n 3 0 "), 2) << entities;
  EXPECT_EQ(golden::Count(entities, "-line @"), 2) << entities;
  EXPECT_NE(entities.find(" 0 ( @6 ( @6 0.000000 1.000000 ) #4 0 0 1 0.0 )\n"),
            std::string::npos)
      << entities;
}

// Two parts of one polygon in one call give both files what the two calls give them (the
// entities numbered on).
TEST_F(Vector, TwoPartsOfOnePolygonAsTwoCalls) {
  open();
  OliPlot_Set_Filling(4);
  const double xs[4] = {1, 2, 2, 1}, ys[4] = {0, 0, 3, 3};
  const auto unnumbered = [](const std::string& text) {
    return std::regex_replace(text, std::regex("[@#][0-9]+"), "@");
  };
  OliPlot_Fill_Part(19, 0x0000FF, -1, 4, xs, ys);
  OliPlot_Fill_Part(11, 0x00FF00, 0x0000FF, 4, xs, ys);
  const std::string list = sink.take(), entities = plot.take();
  OliPlot_Fill_Part_Twice(19, 0x0000FF, 11, 0x00FF00, 0x0000FF, 4, xs, ys);
  EXPECT_EQ(sink.take(), list);
  EXPECT_EQ(unnumbered(plot.take()), unnumbered(entities));
  EXPECT_EQ(golden::Count(entities, "-area / 0 4\n"), 2) << entities;
}

TEST_F(Vector, CloseReportsAnUnwrittenFile) {
  FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  OliPlot_Open_Vector_File_Colour(full, 0, 0, 1, 1, 1, 0, "voll");
  OliPlot_Close_Vector_File();
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Die Plotdatei konnte nicht vollständig geschrieben werden."_cp}));
  EXPECT_EQ(Oli_Plot.vector.file, nullptr);
}

TEST(ColourIndex, ShadedColoursAnswerThePalette) {
  Winlib_Reset();
  // Red 210 lightened by 40 %: hue 0, saturation 1, lightness 0.412 * 1.4 = 0.576, which is
  // RGB (255, 39, 39) on the HSL model.
  EXPECT_EQ(Lighter_Colour_Index(Pack_RGB(210, 0, 0), 40), Nearest_RGB_Color(255, 39, 39));
  EXPECT_EQ(Darker_Colour_Index(Pack_RGB(255, 255, 255), 100), Nearest_RGB_Color(0, 0, 0));
  EXPECT_EQ(Darker_Colour_Index(Pack_RGB(0, 0, 194), 0), Nearest_RGB_Color(0, 0, 194));
}

}  // namespace
