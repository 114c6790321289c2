// Marks, supports and load arrows: the exact bytes of the axis cross of the wall drawing,
// symbols that stay upright in mirrored windows, the anchors of force-arrow texts, the
// arrow count of line loads and the drawings without colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "printlist/golden.h"
#include "support/time_limit.h"

namespace {

constexpr double kPi = std::numbers::pi;

int count_of(const std::string& out, const std::string& what) {
  int n = 0;
  for (size_t at = 0; (at = out.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

// The numbers of the first line that starts with `prefix`.
std::vector<double> first_line(const std::string& out, const std::string& prefix) {
  const size_t at = out.find(prefix);
  if (at == std::string::npos) return {};
  const size_t from = at + prefix.size();
  std::istringstream in(out.substr(from, out.find('\n', from) - from));
  std::vector<double> v;
  double d;
  while (in >> d) v.push_back(d);
  return v;
}

class Marks : public ::testing::Test {
 protected:
  void SetUp() override { OliPlot_Reset_State(); }
  void TearDown() override { OliPlot_Reset_State(); }
  // World metres at 1:2000 (sx = sy = 0.05), y upward unless asked.
  void open(bool y_down = false, bool x_left = false) {
    OliPlot_Open(sink.file(), x_left ? 200 : 0, y_down ? 100 : 0, x_left ? 0 : 200,
                 y_down ? 0 : 100, 0.05, 0, nullptr);
    sink.take();
  }
  golden::Sink sink;
};

TEST_F(Marks, AxisCrossOfTheWallDrawing) {
  open();
  OliPlot_Set_RGB_Mode(0);
  // Size 1 cm: axes of 20 world units with heads of 0.2 cm; turned by -90 degrees the
  // first axis (z) points down and the second (y) to the right.
  OliPlot_Axis_Cross(10, 10, "z", "y", 1, -kPi / 2);
  EXPECT_BYTES(sink.take(),
               Utf8_To_Cp850(" 30\n 4 4\n 38 0   0\n 20  55\n 13 0.250000\n 8 6\n"
                             " 1  0.500000 0.500000 0.500000 -0.400000\n"
                             " 18 3 0.500000 -0.500000 0.600000 -0.300000 0.400000 -0.300000 \n"
                             " 9 0.200000 -0.500000 0.200000 -0.500000 210 «z»\n"
                             " 1  0.500000 0.500000 1.400000 0.500000\n"
                             " 18 3 1.500000 0.500000 1.300000 0.600000 1.300000 0.400000 \n"
                             " 9 1.500000 0.800000 1.500000 0.800000 210 «y»\n"
                             " 31\n"));
}

TEST_F(Marks, LevelSymbolsStandUprightInEveryWindow) {
  struct Case {
    bool y_down, x_left;
    double tip_y, text_x;  // paper: the triangle's upper corners and the upper text
  } const cases[] = {
      {false, false, 0.5 + 0.22, 0.5 - 0.14},
      {true, false, 0.5 - 0.22, 0.5 - 0.14},
      {false, true, 0.5 + 0.22, 0.5 + 0.14},
  };
  for (const Case& c : cases) {
    open(c.y_down, c.x_left);
    OliPlot_Level_Mark(10, 10, 3, "+0.00", "NN", 64, 1);
    const std::string out = sink.take();
    EXPECT_NEAR(first_line(out, " 1  ")[3], c.tip_y, 1e-9) << c.y_down << c.x_left;
    EXPECT_NEAR(first_line(out, "\n 3 ")[0], c.text_x, 1e-9) << c.y_down << c.x_left;
    EXPECT_EQ(out.find(" 14 0.000000 0\n 3 "), out.find(" 14 ")) << c.y_down << c.x_left;
  }
  open();
  OliPlot_Level_Mark(10, 10, 3, "+0.00", "NN", 64, 1);
  const std::string mark = sink.take();
  EXPECT_EQ(mark.find(" 30\n 52\n 6 0.035000\n 20  64\n"), 0u);
  EXPECT_NE(mark.find(" 1  0.330000 0.500000 3.500000 0.500000\n"), std::string::npos);
  EXPECT_NE(mark.find(" 13 0.200000\n 8 0\n 6 0.020000\n 16 1.000000\n 14 0.000000 0\n 3 "),
            std::string::npos);

  OliPlot_Water_Level(10, 10, "GW", 1);
  const std::string water = sink.take();
  EXPECT_EQ(count_of(water, " 30\n"), 2);  // the triangle's group inside the symbol's
  EXPECT_NE(water.find(" 20  64\n 18 3 "), std::string::npos);
  EXPECT_NE(water.find(" 1  0.340000 0.420000 0.660000 0.420000\n"
                       " 1  0.400000 0.340000 0.600000 0.340000\n 31\n 53\n"),
            std::string::npos);
  OliPlot_Level_Triangle(10, 10, "x", 0, 1);
  EXPECT_NE(sink.take().find(" 20  0\n 18 3 "), std::string::npos);
}

TEST_F(Marks, SupportStandsBelowItsPointAlsoInADownwardWindow) {
  for (bool y_down : {false, true}) {
    open(y_down);
    OliPlot_Support_Symbol(10, 10, 0, 0, 1, 1, 2);
    const std::string out = sink.take();
    // Triangle corners 0.3 cm and the base bar 0.38 cm below the point on paper.
    const double below = y_down ? 1 : -1;
    const auto triangle = first_line(out, " 18 3 ");
    EXPECT_NEAR(triangle[3], 0.5 + below * 0.3, 1e-9) << y_down;
    std::istringstream in(out);
    std::string line, last_straight;
    int count = 0;
    while (std::getline(in, line))
      if (line.rfind(" 1  ", 0) == 0 && ++count == 4) last_straight = line;
    EXPECT_EQ(last_straight, y_down ? " 1  0.660000 0.880000 0.340000 0.880000"
                                    : " 1  0.660000 0.120000 0.340000 0.120000");
    EXPECT_EQ(count_of(out, " 18 32 "), 1);  // the hinge
    EXPECT_EQ(count, 3 + 1 + 32);
  }
  open();
  OliPlot_Support_Symbol(10, 10, 90, 0, 0, 0, 2);  // turned by minus 90 degrees: to the left
  const auto triangle = first_line(sink.take(), " 18 3 ");
  EXPECT_NEAR(triangle[2], 0.5 - 0.3, 1e-9);
}

TEST_F(Marks, ForceArrowTextAnchoredByDirection) {
  struct Case {
    double angle;
    int anchor;
    double text_x, text_y;  // paper, 1 cm arrow plus 0.1 cm head width beyond the tail
  } const cases[] = {
      {0, 212, 0.5 - 1.1, 0.5},          // pointing right: text left of the tail, right end
      {kPi / 2, 226, 0.5, 0.5 - 1.1},    // pointing up: below the tail, top centre
      {kPi, 209, 0.5 + 1.1, 0.5},
      {-kPi / 2, 202, 0.5, 0.5 + 1.1},   // treated as 3 pi / 2: above, bottom centre
      {7 * kPi / 4, 212, 0.5 - 1.1 * 0.70710678, 0.5 + 1.1 * 0.70710678},
  };
  for (const Case& c : cases) {
    open();
    OliPlot_Force_Arrow(10, 10, c.angle, 20, 4, 2, 2, 0.18, "F = 10%");
    const std::string out = sink.take();
    const auto text = first_line(out, "\n 10 ");
    ASSERT_EQ(text.size(), 5u) << c.angle;
    EXPECT_NEAR(text[0], c.text_x, 1e-6) << c.angle;
    EXPECT_NEAR(text[1], c.text_y, 1e-6) << c.angle;
    EXPECT_EQ(text[4], c.anchor) << c.angle;
    EXPECT_NE(out.find("«F = 10%»"_cp), std::string::npos);  // the text is no format
  }
  open();
  OliPlot_Force_Arrow(10, 10, 0, 20, 4, 2, 0, 0.18, "");  // open head: three lines
  EXPECT_EQ(count_of(sink.take(), "\n 1  "), 3);
  OliPlot_Force_Arrow(10, 10, 0, 20, 4, 2, 1, 0.18, "");  // outlined head
  const std::string outlined = sink.take();
  EXPECT_EQ(count_of(outlined, "\n 1  "), 4);
  EXPECT_EQ(count_of(outlined, " 18 "), 0);
  OliPlot_Force_Arrow(10, 10, 0, 20, 4, 2, 5, 0.18, "t");  // no such style: the text only
  EXPECT_EQ(count_of(sink.take(), "\n 1  "), 0);
}

TEST_F(Marks, LineLoadOneArrowPerTwoMillimetres) {
  struct Case {
    double paper_length;
    int arrows;
  } const cases[] = {{1, 6}, {0.3, 3}, {0.4, 3}, {0.6, 4}, {-1, 3}};
  for (const Case& c : cases) {
    open();
    OliPlot_Line_Load(10, 10, 10 + c.paper_length / 0.05, 10, 4, 0.2, "q = 5");
    const std::string out = sink.take();
    EXPECT_EQ(count_of(out, " 18 3 "), c.arrows) << c.paper_length;
    EXPECT_EQ(count_of(out, " 30\n"), c.arrows + 1) << c.paper_length;
  }
  open();
  OliPlot_Line_Load(10, 10, 10, 30, 4, 0.2, "q");  // no extent in x: nothing
  EXPECT_EQ(sink.take(), "");
  OliPlot_Line_Load(0, 0, 20, 0, 4, 0.2, "q");
  const std::string out = sink.take();
  // Arrows come from above (growing y) and the text sits on a background between the lines.
  EXPECT_NE(out.find(" 1  0.000000 0.030000 0.000000 0.200000\n"
                     " 18 3 0.000000 0.000000 -0.015000 0.030000 0.015000 0.030000 \n"),
            std::string::npos);
  EXPECT_NE(out.find(" 1  0.000000 0.000000 1.000000 0.000000\n"
                     " 1  0.000000 0.200000 1.000000 0.200000\n 20  0\n"
                     " 24  0.425000 0.230000 0.575000 -0.030000\n 14 0.000000 0\n"
                     " 10 0.500000 0.100000 0.500000 0.100000 210 "),
            std::string::npos);
}

// A drawing of absurd size (a wall 1e300 m thick): every coordinate is written within the
// paper limit, so no number runs to hundreds of digits, and a load row far longer than the
// paper gets the arrows of a row across the limit, not a million with such numbers.
TEST_F(Marks, AbsurdCoordinatesStayWithinThePaperLimit) {
  EXPECT_TRUE(Ends_Within(30, [&] {
    OliPlot_Open(sink.file(), -1e300, 0, 1e300, 1e300, 0.05, 0, nullptr);
    OliPlot_Line(0, 0, 1e300, -1e300);
    OliPlot_Fill_Rectangle(-1e300, 0, 1e300, 1e300);
    OliPlot_Text_Centred_Rotated(1e300, 1e300, "t");
    OliPlot_Line_Load(0, 0, 1e300, 0, 4, 0.2, "q");
    const std::string out = sink.take();
    std::istringstream tokens(out);
    std::size_t longest = 0;
    for (std::string t; tokens >> t;) longest = std::max(longest, t.size());
    const int limit = static_cast<int>(OliPlot_Paper_Limit);
    return out.find("\n-1000.000000 1000.000000 0.000000 1000.000000\n") != std::string::npos &&
           out.find(" 1  0.000000 0.000000 1000.000000 -1000.000000\n") != std::string::npos &&
           longest <= 12 && count_of(out, " 18 3 ") == 2 * limit * 5 + 1;
  }));
}

TEST_F(Marks, WithoutColoursNoFilledHeads) {
  open();
  OliPlot_Set_Colours_On(0);
  OliPlot_Axis_Cross(10, 10, "z", "y", 1, 0);
  OliPlot_Force_Arrow(10, 10, 0, 20, 4, 2, 2, 0.18, "F");
  OliPlot_Line_Load(0, 0, 20, 0, 4, 0.2, "q");
  OliPlot_Level_Mark(10, 10, 3, "a", "b", 64, 1);
  const std::string out = sink.take();
  EXPECT_EQ(count_of(out, " 18 "), 0);
  EXPECT_EQ(count_of(out, " 20  55"), 0);
  // Texts: two axis labels, the arrow's, the load's and the two of the level mark.
  EXPECT_EQ(count_of(out, "\n 9 ") + count_of(out, "\n 10 ") + count_of(out, "\n 3 "), 6);
  // The hinge dot is drawn always.
  OliPlot_Support_Symbol(10, 10, 0, 0, 1, 1, 2);
  EXPECT_EQ(count_of(sink.take(), " 18 "), 1);
}

TEST_F(Marks, FurtherArrowsAndLoads) {
  open();
  OliPlot_Arrow_Between(10, 10, 30, 10, 4, 2, 2);  // from the second point to the first
  std::string out = sink.take();
  EXPECT_NE(out.find(" 1  0.700000 0.500000 1.500000 0.500000\n"), std::string::npos);
  EXPECT_EQ(count_of(out, " 13 "), 0);

  OliPlot_Force_Arrow_Plain(10, 10, kPi, 20, 4, 2, 1);
  EXPECT_EQ(count_of(sink.take(), "\n 1  "), 4);

  OliPlot_Moment_Arrow(10, 10, 4, 0, kPi / 2, 10, 2, 1, 2, 0.2, "M");
  out = sink.take();
  EXPECT_EQ(count_of(out, "\n 1  "), 16 + 1);  // the quarter arc and the shaft
  // The tip at the arc's end (10, 12) pointing on counter-clockwise, i.e. to -x.
  EXPECT_NE(out.find(" 18 3 0.500000 0.700000 0.600000 0.725000 0.600000 0.675000 \n"),
            std::string::npos);

  OliPlot_Vertical_Force(10, 10, 20, "V");
  out = sink.take();
  EXPECT_NE(out.find(" 1  0.500000 0.650000 0.500000 1.500000\n"), std::string::npos);
  EXPECT_NE(out.find(" 13 0.220000\n 8 6\n 9 0.500000 1.720000 0.500000 1.720000 210 "),
            std::string::npos);
  OliPlot_Horizontal_Force(10, 10, 20, "H");
  EXPECT_NE(sink.take().find(" 9 1.500000 0.500000 1.500000 0.500000 226 "), std::string::npos);

  OliPlot_Axis_Arrow(10, 10, 1, 0, "x");
  out = sink.take();
  EXPECT_NE(out.find(" 18 3 1.500000 0.500000 1.300000 0.600000 1.300000 0.400000 \n"),
            std::string::npos);
  EXPECT_NE(out.find(" 10 1.700000 0.500000 1.700000 0.500000 210 "), std::string::npos);

  // One arrow per 2 cm of paper; lengths from q1 to q2.
  OliPlot_Trapezoid_Load(0, 0, 80, 0, 2, 6, 0.2, "q");
  out = sink.take();
  EXPECT_EQ(count_of(out, " 18 3 "), 3);
  EXPECT_NE(out.find(" 1  0.000000 0.100000 4.000000 0.300000\n"), std::string::npos);
}

}  // namespace
