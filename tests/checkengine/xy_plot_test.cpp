// Diagrams along the wall: the bar scale, the bars with their hatch and labels, the bar
// diagram's x mapping, the line diagram's range and frame getter, the print figures, and a
// panel of two diagrams saved as a picture.
#include "checkengine/xy_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "checkengine/result_panel.h"
#include "platform/oliview/document.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "grey_screen.h"
#include "support/files.h"

namespace {

using XYPlotTest = GreyScreenTest;

std::vector<std::string> drawn_texts() {
  std::vector<std::string> out;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) out.push_back(t.text);
  return out;
}

// Bar cells from a table: row i has x position xs[i] and the values (first[i], second[i])
// in column 0, and the same again in column 1 when there are two columns.
struct Cells {
  std::vector<double> xs, first, second;
};
int cell(int row, int, void* user, double* x, double v[2]) {
  const Cells& c = *static_cast<const Cells*>(user);
  *x = c.xs[row];
  v[0] = c.first[row];
  v[1] = c.second[row];
  return 1;
}

XYBarDesc bars(Cells* c, int flags, int columns = 1) {
  return XYBarDesc{flags, static_cast<int>(c->xs.size()), columns, cell, "links", "rechts",
                   c, 0};
}

TEST_F(XYPlotTest, ScaleFitsTheValuesAndTheExtentsIntoTheHeight) {
  // Hand calculation: zero offset = (int)(scale * upper + 25), total = (int)(33 - scale *
  // lower + zero offset).
  struct Case {
    const char* what;
    std::vector<double> first, second;
    int flags, columns;
    double given_scale;
    int zero, total;
    double scale;
  };
  const Case cases[] = {
      // values 0..4 beyond the extents: lower 0, upper 4, scale 50/4
      {"0 to 4", {0, 1, 4}, {0, 0, 0}, 1, 1, 0, 75, 108, 12.5},
      // values inside -1..1: the extents win, lower -1, upper 1, scale 50/2
      {"-0.5 to 0.5", {-0.5, 0.5, 0}, {0, 0, 0}, 1, 1, 0, 50, 108, 25},
      // a given scale of 100 needs 400 pixels: back to 50/4
      {"given too large", {0, 1, 4}, {0, 0, 0}, 1 | kBarScaleGiven, 1, 100, 75, 108, 12.5},
      // a given scale that fits stays: 5 * 4 = 20 pixels
      {"given", {0, 1, 4}, {0, 0, 0}, 1 | kBarScaleGiven, 1, 5, 45, 78, 5},
      // type 2 takes the maxima from the second values: upper 8, lower -2
      {"pairs", {-2, 1, 0}, {3, 8, 0}, 2, 1, 0, 65, 108, 5},
      // stacked: two equal columns double every row: 0..8
      {"stacked", {0, 1, 4}, {0, 0, 0}, 1 | kBarStacked, 2, 0, 75, 108, 6.25},
  };
  for (const Case& c : cases) {
    Cells cells{{0, 1, 2}, c.first, c.second};
    const XYBarDesc d = bars(&cells, c.flags, c.columns);
    int zero = -1;
    double scale = c.given_scale;
    EXPECT_EQ(Calc_XYPlot_Scale(&d, -1, 1, 50, &zero, &scale), c.total) << c.what;
    EXPECT_EQ(zero, c.zero) << c.what;
    EXPECT_DOUBLE_EQ(scale, c.scale) << c.what;
  }
  // Without a getter: nothing to scale.
  XYBarDesc none{};
  int zero = -1;
  double scale = 7;
  EXPECT_EQ(Calc_XYPlot_Scale(&none, -1, 1, 50, &zero, &scale), 0);
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(scale, 1);
}

TEST_F(XYPlotTest, ColumnSumsTakeOneColumnOrAllWhenStacked) {
  Cells cells{{0, 1, 2}, {1, 2, 4}, {10, 20, 40}};
  double out[2];
  XYBarDesc d = bars(&cells, 2, 2);
  EXPECT_EQ(Sum_Bar_Diagram_Column(&d, 1, out), 3);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 70);
  d.flags = 2 | kBarStacked;
  EXPECT_EQ(Sum_Bar_Diagram_Column(&d, 1, out), 6);
  EXPECT_EQ(out[0], 14);
  EXPECT_EQ(out[1], 140);
  d.flags = 1;  // the second values only count for pairs
  EXPECT_EQ(Sum_Bar_Diagram_Column(&d, 0, out), 3);
  EXPECT_EQ(out[1], 0);
}

// The hatch of the window library's 16 x 16 pattern, anchored at the screen's corner: rows
// 0x5555, 0x5555, 0xAAAA, 0xAAAA, ... (most significant bit left).
bool hatch_set(int x, int y) { return y % 4 < 2 ? x % 2 == 1 : x % 2 == 0; }

TEST_F(XYPlotTest, PairBarsShowTheMaximumSolidAndTheMinimumHatched) {
  struct Case {
    double p, q;
    unsigned solid;       // colour of the longer bar
    int solid_end, hatch_end;  // rows of the ends: zero line 200, scale 10
    const char* label;
  };
  const Case cases[] = {
      {1, 3, kBlue, 170, 190, "3.000"},
      {-2, -1, kRed, 220, 210, "-2.000"},
  };
  for (const Case& c : cases) {
    SetUp();
    Draw_XYPlot_Bar(2, 100, 200, c.p, c.q, 10, 3, 0.5);
    const int step = c.solid_end < 200 ? -1 : 1;
    // Nine pixels wide, outlined in black.
    EXPECT_EQ(Winlib_Pixel(96, 200 + 5 * step), kBlack) << c.p;
    EXPECT_EQ(Winlib_Pixel(104, 200 + 5 * step), kBlack) << c.p;
    EXPECT_EQ(Winlib_Pixel(95, 200 + 5 * step), kGrey) << c.p;
    EXPECT_EQ(Winlib_Pixel(105, 200 + 5 * step), kGrey) << c.p;
    EXPECT_EQ(Winlib_Pixel(100, c.solid_end), kBlack) << c.p;
    EXPECT_EQ(Winlib_Pixel(100, c.hatch_end), kBlack) << c.p;
    // Between the zero line and the shorter value: the hatch in white over the colour.
    for (int y = 200 + step; y != c.hatch_end; y += step)
      for (int x = 97; x <= 103; ++x)
        ASSERT_EQ(Winlib_Pixel(x, y), hatch_set(x, y) ? kWhite : c.solid) << x << "," << y;
    // Beyond it: solid colour up to the longer value.
    for (int y = c.hatch_end + step; y != c.solid_end; y += step)
      ASSERT_EQ(Winlib_Pixel(100, y), c.solid) << y;
    // One label, at the longer bar; the hatched bar has none.
    EXPECT_EQ(drawn_texts(), std::vector<std::string>{c.label}) << c.p;
  }
  // The hatch is switched off after the bar: a later fill is solid.
  pxFgc(BLUE_CI);
  pxRect(300, 300, 310, 310);
  EXPECT_EQ(Winlib_Pixel(300, 300), kBlue);
  EXPECT_EQ(Winlib_Pixel(301, 300), kBlue);
}

TEST_F(XYPlotTest, SingleBarsTakeTheirColourAndALabelOnlyBeyondTheThreshold) {
  struct Case {
    int type;
    double p;
    unsigned colour;
    bool label;
  };
  const Case cases[] = {
      {1, 2, kBlue, true},         {1, -2, kRed, true},
      {3, 2, 0x646455, true},      {3, -2, 0x646455, true},
      {1, 0.4, kBlue, false},      {1, -0.4, kRed, false},  // |p| below 0.5
      {2, 0.4, kBlue, false},  // pair with q = p: the hatched bar covers the solid one
  };
  for (const Case& c : cases) {
    SetUp();
    Draw_XYPlot_Bar(c.type, 100, 200, c.p, c.p, 10, 1, 0.5);
    const int inside = c.p > 0 ? 199 : 201;
    EXPECT_EQ(Winlib_Pixel(c.type == 2 ? 99 : 100, inside), c.colour) << c.type << " " << c.p;
    EXPECT_EQ(Winlib_Drawn_Texts().size(), c.label ? 1u : 0u) << c.type << " " << c.p;
  }
}

TEST_F(XYPlotTest, BarDiagramMapsXPositionsIntoThePlotArea) {
  // Rectangle 0..400, margins 30: plot area 30..370 for x 0..10, so x 5 stands at 200.
  Cells cells{{0, 5, 10}, {1, 2, 3}, {0, 0, 0}};
  XYBarDesc d = bars(&cells, 1);
  XYPlotSettings s;
  s.x_start = 0;
  s.x_end = 10;
  Set_XYPlot_Settings(&s);
  const int font = pxQFnt();
  pxFgc(RED_CI);
  Draw_Bar_Diagram(0, 100, 400, 250, &d, 100, 10);
  EXPECT_EQ(pxQFnt(), font);
  for (int x : {30, 200, 370}) EXPECT_EQ(Winlib_Pixel(x, 195), kBlue) << x;
  EXPECT_EQ(Winlib_Pixel(115, 195), kGrey);
  // The zero line from x start to x end, and the description's labels in the corners.
  EXPECT_EQ(Winlib_Pixel(115, 200), kBlack);
  const std::vector<std::string> texts = drawn_texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "links"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "rechts"), texts.end());

  // x start equal to x end: every bar at the plot area's left edge.
  SetUp();
  s.x_end = s.x_start = 5;
  Set_XYPlot_Settings(&s);
  Draw_Bar_Diagram(0, 100, 400, 250, &d, 100, 10);
  EXPECT_EQ(Winlib_Pixel(30, 195), kBlue);
  EXPECT_EQ(Winlib_Pixel(30, 175), kBlue);  // the bar of 3
  EXPECT_EQ(Winlib_Pixel(200, 195), kGrey);
  EXPECT_EQ(Winlib_Pixel(370, 195), kGrey);
}

TEST_F(XYPlotTest, LabelsGiveTheForegroundColourBack) {
  pxFgc(RED_CI);
  Draw_XYPlot_Labels(0, 300, 100, "M [kNm/m]", nullptr);
  EXPECT_EQ(pxQFgc(), RED_CI);
  ASSERT_EQ(Winlib_Drawn_Texts().size(), 1u);
  EXPECT_EQ(Winlib_Drawn_Texts()[0].x, 5);
  EXPECT_LE(Winlib_Drawn_Texts()[0].y, 96);  // the text stands on y1 - 4
}

// A block of `points` wall points (x = 0, 0.1, ...) and one case with three doubles per
// point: component 0 zero, component 1 given, component 2 ten times point index.
ResultBlock* block_with(const std::vector<double>& component1) {
  const int n = static_cast<int>(component1.size());
  ResultBlock* b = Create_ResultBlock(kBlockWallPoints, 0, n, 0, 1, 3, 1);
  for (int i = 0; i < n; ++i) {
    b->point_values[i] = 0.1 * i;
    b->case_values[i * 3 + 0] = 0;
    b->case_values[i * 3 + 1] = component1[i];
    b->case_values[i * 3 + 2] = 10.0 * i;
  }
  return b;
}

TEST_F(XYPlotTest, ResultBlockRangeTakesAtMostFiveCurvesTimesTheScale) {
  ResultBlock* b = block_with({-3, 5, 1, 0});
  double min = 99, max = -99;
  const int one[] = {1};
  EXPECT_EQ(Calc_ResultBlock_Range(b, 0, 1, one, 2, &min, &max), 1);
  EXPECT_EQ(min, -6);
  EXPECT_EQ(max, 10);
  // The sixth curve (component 2, up to 30) is not taken.
  const int six[] = {1, 1, 0, 0, 1, 2};
  Calc_ResultBlock_Range(b, 0, 6, six, 1, &min, &max);
  EXPECT_EQ(min, -3);
  EXPECT_EQ(max, 5);
  // A case outside the block: nothing, from 0 and 0.
  EXPECT_EQ(Calc_ResultBlock_Range(b, 1, 1, one, 1, &min, &max), 0);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
}

TEST_F(XYPlotTest, LineDiagramRangeStartsAtTheNegatedLowExtent) {
  // Plot area x 30..170, y 3..103 of the frame (0, 0)-(200, 115) without labels. With the
  // default extents the range starts at [+0.1, 0.1]; the curve 0.55 and the maximum extent
  // 1 make it [0.1, 1], so 0.55 lies half way: row 103 - 50 = 53. (A start at -0.1 would
  // put it on row 44.)
  ResultBlock* b = block_with({0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55, 0.55,
                               0.55});
  const int one[] = {1};
  EXPECT_EQ(Draw_ResultBlock_XYPlot(b, 0, 0, 0, 200, 115, 0, nullptr, nullptr, 1, one, 1, 1, 1),
            1);
  EXPECT_EQ(Winlib_Pixel(100, 53), kBlue);
  EXPECT_NE(Winlib_Pixel(100, 44), kBlue);
  EXPECT_EQ(Winlib_Pixel(30, 3), kBlack);    // plot area frame
  EXPECT_EQ(Winlib_Pixel(170, 103), kBlack);
  EXPECT_EQ(Winlib_Pixel(29, 50), kGrey);
}

// The labels stand in the frame's lower corners on the row 4 above its bottom: the plot
// area ends 2 rows above their tops, so that its frame line crosses neither of them.
TEST_F(XYPlotTest, PlotAreaEndsAboveTheLabelsInTheLowerCorners) {
  ResultBlock* b = block_with({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  const int one[] = {1};
  EXPECT_EQ(Draw_ResultBlock_XYPlot(b, 0, 0, 0, 200, 115, 0, "M: Moment", "in kNm/m", 1, one,
                                    1, 0, 0),
            1);
  const int label_top = 115 - 4 + 1 - pxQTxH();
  EXPECT_EQ(Winlib_Pixel(100, label_top - 2), kBlack);  // the plot area's bottom line
  // Across the frame's width no black row between the bottom line and the item's bottom
  // but the labels' own letters: the line ends above them.
  for (int y = label_top - 1; y <= 115; ++y) {
    int run = 0, longest = 0;
    for (int x = 30; x <= 170; ++x) {
      run = Winlib_Pixel(x, y) == kBlack ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LT(longest, 20) << "row " << y;
  }
}

int tenths(double x) { return static_cast<int>(std::lround(x * 10)); }

TEST_F(XYPlotTest, FrameGetterGivesRowsOfTwoSamples) {
  const double x[] = {0, 0.5, 1.0};
  const double c1[] = {1, 9, 2, 9, 3, 9};  // stride 2
  const double c2[] = {4, 5, 6};
  const double* curves[] = {c1, c2};
  const int strides[] = {2, 1};
  XYPlotSettings s;
  s.x_mapping = tenths;
  Set_XYPlot_Settings(&s);
  XYPlotFrame f;
  ASSERT_EQ(Fill_XYPlot_Frame_Mapped(&f, 1, 2, 3, 4, kXYPlotMappedX, 2, 3, x, curves, nullptr,
                                     strides, 10),
            1);
  EXPECT_EQ(f.flags, kXYPlotMappedX | kXYPlotFrameFlag);
  EXPECT_EQ(f.last, 2);
  EXPECT_EQ(f.user, &f);
  // Fill without extents: the range holds 0 and the values times the scale.
  EXPECT_EQ(f.value_min, 0);
  EXPECT_EQ(f.value_max, 60);
  struct Case {
    int row, a;
    double first, second;
    int answer;
  };
  const Case cases[] = {
      {-1, 0, 0, 5, 1},  {-1, 1, 5, 10, 1}, {0, 1, 0.5, 1.0, 1}, {1, 0, 10, 20, 1},
      {1, 1, 20, 30, 1}, {2, 0, 40, 50, 1}, {6, 0, 0, 0, 0},     {-2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double first = -7, second = -7;
    EXPECT_EQ(Get_XYPlot_Value(c.row, c.a, f.user, &first, &second), c.answer) << c.row;
    EXPECT_EQ(first, c.first) << c.row << " " << c.a;
    EXPECT_EQ(second, c.second) << c.row << " " << c.a;
  }
  // Without flag 0x20 row -1 gives -1 and -1; the plain fill keeps the flags as given.
  ASSERT_EQ(Fill_XYPlot_Frame(&f, 1, 2, 3, 4, 0, 2, 3, x, curves, nullptr, strides, 10), 1);
  EXPECT_EQ(f.flags, 0);
  double first = 0, second = 0;
  Get_XYPlot_Value(-1, 0, &f, &first, &second);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, -1);
  // Without a mapping every sample maps to -1.
  Set_XYPlot_Settings(nullptr);
  Map_XYPlot_X(3, x);
  int count = 0;
  const int* mapped = XYPlot_Mapped_X(&count);
  ASSERT_EQ(count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mapped[i], -1);
}

TEST_F(XYPlotTest, SettingsRoundTripAndDefaultsComeBackWithNull) {
  XYPlotSettings s;
  s.left_margin = 12;
  s.spare = 4;
  EXPECT_EQ(Set_XYPlot_Settings(&s), 4);
  XYPlotSettings got;
  EXPECT_EQ(Get_XYPlot_Settings(&got), &got);
  EXPECT_EQ(got.left_margin, 12);
  EXPECT_EQ(Set_XYPlot_Settings(nullptr), 0);
  Get_XYPlot_Settings(&got);
  EXPECT_EQ(got.left_margin, 30);
  EXPECT_EQ(got.right_margin, 30);
  EXPECT_EQ(got.low_extent, -0.1);
  EXPECT_EQ(got.high_extent, 0.1);
  EXPECT_EQ(got.x_end, 1.0);
}

TEST_F(XYPlotTest, PrintVariantsWriteFiguresThePrintListRendererReads) {
  TempDir dir;
  const std::string path = dir.file("diagram.oli");
  const double x[] = {0, 0.5, 1.0};
  const double c1[] = {-1, 2, 1};
  const double* curves[] = {c1, c1};
  XYPlotSettings s;
  s.x_mapping = tenths;
  Set_XYPlot_Settings(&s);
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Print_XYPlot_Header(f, kXYPlotMappedX, 3, x, 0.25, 0.2), 1);
  EXPECT_EQ(Print_XYPlot_Arrays(f, 0, 2, 3, x, curves, nullptr, nullptr, 1), 1);
  std::fclose(f);
  EXPECT_EQ(Print_XYPlot_Arrays(nullptr, 0, 2, 3, x, curves, nullptr, nullptr, 1), 0);

  const OliDocument doc = Oli_Read_Document(path, OliReadOptions{});
  ASSERT_EQ(doc.blocks.size(), 2u);
  for (const OliBlock& b : doc.blocks) {
    ASSERT_EQ(b.kind, OliBlockKind::Figure);
    EXPECT_FALSE(b.cut);
    EXPECT_DOUBLE_EQ(b.figure.window[1], 14.5);
  }
  // The header: 2.5 cm high, the three labels 0, 5 and 10.
  EXPECT_DOUBLE_EQ(doc.blocks[0].figure.window[3], 2.5);
  std::vector<std::string> labels;
  for (const OliFigureCommand& c : doc.blocks[0].figure.commands)
    if (c.code == 9) labels.push_back(c.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "5", "10"}));
  // The plot: four frame lines, the zero line (range -1..2 holds 0), two curves of two
  // segments each.
  int lines = 0;
  for (const OliFigureCommand& c : doc.blocks[1].figure.commands) lines += c.code == 1;
  EXPECT_EQ(lines, 4 + 1 + 2 * 2);
}

// Two diagrams in a panel: the moment line of a result block and a bar diagram.
struct PanelDiagrams {
  ResultBlock* block;
  XYBarDesc bars;
  int zero;
  double scale;
};

void draw_moment(int x0, int y0, int x1, int y1, ResultPanelItem* item) {
  const PanelDiagrams& d = *static_cast<const PanelDiagrams*>(item->user);
  const int one[] = {1};
  Draw_ResultBlock_XYPlot(d.block, 0, x0, y0, x1, y1, 0, "M [kNm/m]", "LF 1", 1, one, 1, 0, 0);
}

void draw_bars(int x0, int y0, int x1, int y1, ResultPanelItem* item) {
  const PanelDiagrams& d = *static_cast<const PanelDiagrams*>(item->user);
  Draw_Bar_Diagram(x0, y0, x1, y1, &d.bars, d.zero, d.scale);
}

TEST_F(XYPlotTest, PanelOfTwoDiagramsRendersWithFramesCurvesAndBars) {
  // Moment of a cantilever of length 1 under a uniform load of 100: M = -50 (1 - x)^2.
  std::vector<double> moment;
  for (int i = 0; i <= 10; ++i) moment.push_back(-50 * (1 - 0.1 * i) * (1 - 0.1 * i));
  PanelDiagrams d{block_with(moment), {}, 0, 0};
  Cells cells{{0.1, 0.5, 0.9}, {-20, 5, 10}, {-5, 30, 40}};
  d.bars = bars(&cells, 2);
  const int height = Calc_XYPlot_Scale(&d.bars, -1, 1, 80, &d.zero, &d.scale);
  // Values -20..40: scale 80/60, zero (int)(53.3 + 25) = 78, total (int)(33 + 26.7 + 78).
  EXPECT_EQ(height, 137);

  ResultPanelItem items[] = {{1, 120, draw_moment, nullptr, 0, 0, &d},
                             {1, height, draw_bars, nullptr, 0, 0, &d}};
  ResultPanel p{items, 2, nullptr, nullptr, 0};
  EXPECT_EQ(Draw_Result_Panel(&p, 0, 0, 600, 40, 1000, 400, 0), 1);
  TempDir dir;
  ASSERT_TRUE(Winlib_Save_Png(dir.file("panel.png").c_str()));

  // Moment item at 606..994 x 46..166: plot area x 636..964, y 49 down to 2 rows above
  // the labels' top (their bottom on row 162), range -50..0.1. At x = 0 the curve stands
  // at -50, the area's bottom.
  EXPECT_EQ(Winlib_Pixel(636, 166 - 4 + 1 - pxQTxH() - 2), kBlue);
  // Bars item at 172..309: zero line at 172 + 78 = 250; x 0.5 stands at 636 + 0.5 * 328.
  EXPECT_EQ(Winlib_Pixel(800, 250), kBlack);
  EXPECT_EQ(Winlib_Pixel(800, 250 - 30), kBlue);  // maximum 30 * 4/3 = 40 pixels up
  EXPECT_EQ(Winlib_Pixel(800 - 5, 250 - 30), kWhite);  // panel background beside the bar
  EXPECT_EQ(Winlib_Pixel(668, 265), kRed);  // minimum -20 at x 0.1 -> 636 + 32.8
  const std::vector<std::string> texts = drawn_texts();
  for (const char* t : {"M [kNm/m]", "LF 1", "links", "rechts", "40.000", "-20.000"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(t)), texts.end()) << t;
}

}  // namespace
