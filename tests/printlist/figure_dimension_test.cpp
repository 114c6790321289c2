// Dimension lines and chains: the texts in the habit of German drawings, the staggering of
// texts that do not fit, the options of the ends, and the exact bytes of one dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/pointer_array.h"
#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/golden.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Texts of the " 10" (main) and " 3" (raised) lines, in order, joined by '|'.
std::string texts_of(const std::string& out) {
  std::string texts;
  size_t at = 0;
  while ((at = out.find('\xAE', at)) != std::string::npos) {
    const size_t end = out.find('\xAF', at);
    if (!texts.empty()) texts += '|';
    texts += out.substr(at + 1, end - at - 1);
    at = end;
  }
  return texts;
}

// The y of each " 10" text line (paper cm).
std::vector<double> text_heights(const std::string& out) {
  std::vector<double> ys;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(" 10 ", 0) != 0) continue;
    std::istringstream f(line.substr(4));
    double x, y;
    f >> x >> y;
    ys.push_back(y);
  }
  return ys;
}

class Dimensions : public ::testing::Test {
 protected:
  void SetUp() override {
    OliPlot_Reset_State();
    OliPlot_Set_RGB_Mode(0);
  }
  void TearDown() override { OliPlot_Reset_State(); }
  // A drawing at 1:2000 of world centimetres: 0.05 paper cm per world unit.
  void open(double rotation = 0) {
    OliPlot_Open(sink.file(), 0, 0, 200, 100, 0.05, rotation, nullptr);
    sink.take();
  }
  golden::Sink sink;
};

TEST_F(Dimensions, OneDimensionBytes) {
  open();
  // Overshoot and extension lines h = 0.1 cm (2 world units); ticks of 0.06 cm at 45
  // degrees; the text 2·0.8·h above the line, the raised 5 at 0.75 of the 2.1h height, but
  // no smaller than 0.17 cm (6 pt on paper).
  EXPECT_EQ(OliPlot_Dimension_Line(0, 0, 85.5, 0, 0.1, 1.0, 0), 0);
  EXPECT_BYTES(sink.take(), Utf8_To_Cp850(" 30\n 4 1\n 38 0   0\n"
                                          " 1  -0.100000 0.000000 4.375000 0.000000\n"
                                          " 1  0.000000 0.400000 0.000000 -0.200000\n"
                                          " 1  4.275000 0.400000 4.275000 -0.200000\n"
                                          " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                                          " 1  4.215000 -0.060000 4.335000 0.060000\n"
                                          " 13 0.210000\n 8 6\n"
                                          " 14 0.000000 0\n"
                                          " 10 2.137500 0.160000 2.137500 0.160000 210 «85»\n"
                                          " 13 0.170000\n"
                                          " 14 0.000000 0\n"
                                          " 3 2.305500 0.212500 «5»\n"
                                          " 31\n"));
}

TEST_F(Dimensions, ValueTexts) {
  struct Case {
    double length, unit;
    const char* texts;  // main|raised
  } const cases[] = {
      {85.5, 1, "85|5"},
      {85.2, 1, "85"},
      {85.8, 1, "86"},
      {85.75, 1, "86"},  // 85.8 at one decimal
      {85.3, 1, "85|5"},
      {250, 1, "2.50"},
      {99.8, 1, "1.00"},  // rounded up to 100 before the format is chosen
      {1234.5, 1, "12.34|5"},
      {171, 2, "85|5"},
      {0.004, 1, ""},
  };
  open();
  for (const Case& c : cases) {
    OliPlot_Dimension_Line(0, 0, c.length, 0, 0.1, c.unit, 0);
    EXPECT_EQ(texts_of(sink.take()), c.texts) << c.length;
  }
  EXPECT_EQ(OliPlot_Dimension_Line(0, 0, 50, 0, 0.1, 0.000001, 0), 0);
  EXPECT_EQ(sink.take(), "");
}

TEST_F(Dimensions, TooShortWritesNothingAndKeepsTheState) {
  open(0.4);
  OliPlot_Set_Angle(0.25);
  EXPECT_EQ(OliPlot_Dimension(1, 1, 1.004, 1, 0.1, "1", "", 0, 0), 0);
  EXPECT_EQ(sink.take(), "");
  EXPECT_EQ(Oli_Plot.rotation, 0.4);
  EXPECT_EQ(OliPlot_Get_Angle(), 0.25);
  // A drawn one gives both back through its group as well.
  OliPlot_Dimension_Line(0, 0, 50, 30, 0.1, 1, 0);
  EXPECT_EQ(Oli_Plot.rotation, 0.4);
  EXPECT_EQ(OliPlot_Get_Angle(), 0.25);
}

TEST_F(Dimensions, TextsThatDoNotFitAreStaggered) {
  open();
  // Text length 2h·chars/(u·max) = 8 world units for two characters: 6 and 9 do not fit.
  struct Step {
    double length;
    double result;
    double offset_h;  // text distance from the line in h
  } const steps[] = {
      {6, 2.0, 5.6}, {7, 3.2, 8.0}, {6, 2.0, 5.6}, {50, 0, 1.6}, {6, 2.0, 5.6},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(OliPlot_Dimension_Value(0, 0, 0, s.length, 0, 0.1, 0.1), s.result) << s.length;
    const auto ys = text_heights(sink.take());
    ASSERT_EQ(ys.size(), 1u);
    EXPECT_NEAR(ys[0], s.offset_h * 0.1, 1e-9) << s.length;
  }
  open();  // a new figure starts near again
  EXPECT_EQ(OliPlot_Dimension_Value(0, 0, 0, 6, 0, 0.1, 0.1), 2.0);
  open();
  OliPlot_Dimension_Value(0, 0, 0, 6, 0, 0.1, 0.1);
  EXPECT_EQ(OliPlot_Dimension_Value(1, 0, 0, 6, 0, 0.1, 0.1), 0);  // beyond the end
  EXPECT_EQ(OliPlot_Dimension_Value(0, 0, 0, 6, 0, 0.1, 0.1), 2.0);  // and the word is 0
}

TEST_F(Dimensions, PlacementByMode) {
  open();
  struct Case {
    int mode;
    double length;
    double text_x;  // paper
  } const cases[] = {
      {-2, 6, -0.1},   // "6" does not fit: before the first point by one character of h
      {2, 6, 0.13},    // beyond the second
      {2, 500, 1.25},  // fits: centred
      {-1, 500, -0.4},  // "5.00" always outside
      {1, 500, 2.9},
  };
  for (const Case& c : cases) {
    OliPlot_Dimension_Value(c.mode, 0, 0, c.length * 0.1, 0, 0.1, 0.1);
    const std::string out = sink.take();
    const size_t at = out.find(" 10 ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NEAR(std::stod(out.substr(at + 4)), c.text_x, 1e-9) << c.mode << " " << c.length;
  }
}

TEST_F(Dimensions, EndOptions) {
  open();
  struct Case {
    int options;
    int lines;  // dimension line, extension lines, ticks
    int circles;
  } const cases[] = {{0, 5, 0}, {1, 3, 0}, {2, 3, 0}, {3, 1, 0}, {8, 3 + 64, 2}, {9, 2 + 32, 1}};
  for (const Case& c : cases) {
    OliPlot_Set_Dimension_Options(c.options);
    OliPlot_Dimension_Line(0, 0, 100, 0, 0.1, 1, 0);
    const std::string out = sink.take();
    int lines = 0, circles = 0;
    for (size_t at = 0; (at = out.find("\n 1  ", at)) != std::string::npos; ++at) ++lines;
    for (size_t at = 0; (at = out.find(" 18 32 ", at)) != std::string::npos; ++at) ++circles;
    EXPECT_EQ(lines, c.lines) << c.options;
    EXPECT_EQ(circles, c.circles) << c.options;
    EXPECT_EQ(out.find(" 20  0\n") != std::string::npos, (c.options & 8) != 0) << c.options;
  }
}

TEST_F(Dimensions, DownwardWindowTurnsTheTextUpright) {
  OliPlot_Open(sink.file(), 0, 100, 200, 0, 0.05, 0, nullptr);
  sink.take();
  OliPlot_Dimension_Line(0, 10, 100, 10, 0.1, 1, 0);
  const std::string out = sink.take();
  // The angle pi, times the orientation sign -1: not reduced, written as -180 degrees.
  EXPECT_NE(out.find(" 14 -180.000000 0\n 10 "), std::string::npos);
  // The tick is mirrored in y like the window.
  EXPECT_NE(out.find(" 1  -0.060000 0.560000 0.060000 0.440000\n"), std::string::npos);
}

TEST_F(Dimensions, MetresAndTenths) {
  open();
  struct Case {
    double length;
    const char* metres;
    const char* tenths;
  } const cases[] = {
      {0.855, "85|5", "0|9"},
      {0.85, "85", "0|9"},
      {0.004, "", "0| "},
      {2.5, "2.50", "2|5"},
      {2.005, "2.00|5", "2| "},
      {2.008, "2.01", "2| "},
      {12.34, "12.34", "12|3"},
  };
  for (const Case& c : cases) {
    OliPlot_Dimension_Metres(0, 0, c.length, 0, 0.1);
    EXPECT_EQ(texts_of(sink.take()), c.metres) << c.length;
    OliPlot_Dimension_Tenths(0, 0, c.length, 0, 0.1, 0);
    EXPECT_EQ(texts_of(sink.take()), c.length < 0.01 ? "" : c.tenths) << c.length;
  }
  // The offset form moves the line along its left normal.
  OliPlot_Dimension_Offset(0, 0, 100, 0, 20, 0.1, 0);
  EXPECT_NE(sink.take().find(" 1  -0.100000 1.000000 5.100000 1.000000\n"), std::string::npos);
}

TEST_F(Dimensions, PointsProjectedAndDimensionedInOrder) {
  open();
  const double x[3] = {3, 1, 2.5}, y[3] = {5, -2, 7};
  OliPlot_Dimension_Points(3, x, y, 0, 0, 10, 0, 0.1);  // feet at 1, 2.5, 3 on the x axis
  EXPECT_EQ(texts_of(sink.take()), "1.50|50");
  OliPlot_Dimension_Points(3, x, y, 10, 0, 0, 0, 0.1);  // B before A: descending
  EXPECT_EQ(texts_of(sink.take()), "50|1.50");
}

TEST_F(Dimensions, ChainsSortMoveConsumeAndChooseTheUnit) {
  open();
  auto chain = [](std::vector<std::pair<double, double>> points) {
    PtrArr* c = PtrArr_New(0);
    for (auto [x, y] : points) EXPECT_EQ(OliPlot_Chain_Add_Point(c, x, y), 1);
    return c;
  };
  struct Case {
    const char* unit;
    int kind;
    const char* texts;
  } const cases[] = {
      {"cm", 2, "50|1.50"},  // ascending in x: 0, 50, 200
      {"cm", 0, "1.50|50"},  // descending
      {"mm", 2, "50| |150| "},  // a blank as the raised tenth
      {"m", 2, "50.00|150.00"},
      {nullptr, 2, "50.00|150.00"},
      {"cm", 1, "30"},       // along y: 0, 0 (same, skipped), 30
      {"cm", 4, ""},         // no such kind
  };
  for (const Case& c : cases) {
    OliPlot_Dimension_Chain(chain({{200, 0}, {0, 0}, {50, 30}}), c.unit, c.kind, 10, 0.1, 1, 0);
    EXPECT_EQ(texts_of(sink.take()), c.texts) << (c.unit ? c.unit : "none") << " " << c.kind;
  }
  // Kinds 0 and 2 stand on y = level.
  OliPlot_Dimension_Chain(chain({{0, 3}, {100, 7}}), "cm", 2, 10, 0.1, 1, 0);
  EXPECT_NE(sink.take().find(" 1  -0.100000 0.500000 5.100000 0.500000\n"), std::string::npos);
  EXPECT_EQ(OliPlot_Dimension_Chain(chain({{0, 0}}), "cm", 2, 0, 0.1, 1, 0), 0);
  EXPECT_EQ(OliPlot_Dimension_Chain(nullptr, "cm", 2, 0, 0.1, 1, 0), 0);
  EXPECT_EQ(OliPlot_Chain_Add_Point(nullptr, 0, 0), 0);
  // The largest stagger of its dimensions comes back.
  EXPECT_EQ(OliPlot_Dimension_Chain(chain({{0, 0}, {6, 0}, {13, 0}}), "cm", 2, 0, 0.1, 0.1, 0),
            3.2);
  sink.take();

  // Along a line at 90 degrees through (5, 0): the points land on x = 5, ordered upward.
  OliPlot_Dimension_Chain_Turned(chain({{0, 80}, {9, 20}}), "cm", 5, 0, kPi / 2, 0.1, 1, 0);
  const std::string out = sink.take();
  EXPECT_EQ(texts_of(out), "60");
  EXPECT_NE(out.find(" 1  0.250000 0.900000 0.250000 4.100000\n"), std::string::npos);
}

}  // namespace
