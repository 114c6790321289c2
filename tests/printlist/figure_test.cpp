// Figure writer: the header, every command line shape, the state that carries between
// calls (text angle, box, colours, group slot) and the safety of texts. Figures are
// written to an in-memory stream and compared as text.
#include "printlist/figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "printlist/figure_internal.h"
#include "printlist/golden.h"

namespace {

constexpr double kPi = std::numbers::pi;

using golden::Sink;

class Figure : public ::testing::Test {
 protected:
  void SetUp() override { OliPlot_Reset_State(); }
  void TearDown() override { OliPlot_Reset_State(); }
  // An upward figure at scale 1 whose header is already taken.
  void open_up(double scale = 1, double rotation = 0) {
    OliPlot_Open(sink.file(), 0, 0, 20, 20, scale, rotation, nullptr);
    sink.take();
  }
  Sink sink;
};

TEST_F(Figure, HeaderWindowAndOrientation) {
  // A page area 15 cm wide and 26 cm high with y measured downward.
  OliPlot_Open(sink.file(), 0, 26, 15, 0, 1, 0, nullptr);
  EXPECT_EQ(sink.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
  EXPECT_EQ(Oli_File, sink.file());
  EXPECT_EQ(Oli_Plot.y_direction, 2);
  EXPECT_EQ(Oli_Plot.y_down, 1);
  EXPECT_EQ(Oli_Plot.x_direction, 1);
  EXPECT_EQ(Oli_Plot.orientation, -1);
  EXPECT_EQ(Oli_Plot.y_sum, 26);

  // Both axes reversed run the same way again; the scales are kept apart.
  OliPlot_Begin_Grafic(sink.file(), 4, 2, 0, 0, 0.5, 2);
  EXPECT_EQ(sink.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n2.000000 0.000000 4.000000 0.000000\n");
  EXPECT_EQ(Oli_Plot.orientation, 1);
  EXPECT_EQ(Oli_Plot.x_direction, 3);
  EXPECT_EQ(Oli_Plot.scale_max, 2);
}

TEST_F(Figure, CaptionsOnlyTheFilledOnesAndOnOneLine) {
  OliPlotCaptions captions{};
  std::snprintf(captions.text[1], 80, "Schnitt A-A");
  std::snprintf(captions.text[3], 80, "zwei\nZeilen");  // a line break would end the line
  std::memset(captions.text[5], 'x', 80);                // no end byte: 79 characters
  OliPlot_Open_Window(sink.file(), 0, 0, 1, 1, 1, 1, 0, &captions);
  EXPECT_EQ(sink.take(), "#SHOWGRAFIC\n 0 1 0\n Schnitt A-A\n 1 0 1\n zwei Zeilen\n " +
                             std::string(79, 'x') +
                             "\n-1\n0.000000 1.000000 0.000000 1.000000\n");
}

TEST_F(Figure, RotatedWindowIsTheBoxOfItsTurnedCorners) {
  // Corners (0,0) (2,0) (2,1) (0,1) turned by a quarter turn: x' = y, y' = -x.
  OliPlot_Open(sink.file(), 0, 0, 2, 1, 1, kPi / 2, nullptr);
  EXPECT_EQ(sink.take(),
            "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 1.000000 -2.000000 0.000000\n");
  OliPlot_Line(1, 0, 2, 1);
  EXPECT_EQ(sink.take(), " 1  0.000000 -1.000000 1.000000 -2.000000\n");
  double xmin, ymin, xmax, ymax;
  OliPlot_Get_Box(&xmin, &ymin, &xmax, &ymax);  // the box stays in unturned world units
  EXPECT_EQ(xmin, 1);
  EXPECT_EQ(ymax, 1);
}

TEST_F(Figure, TextAngleFollowsTheOrientation) {
  struct Case {
    double y1, y2;  // window in y
    double angle, stored;
  } const cases[] = {
      {26, 0, 0.5, -0.5},  // y down, x right: orientation -1
      {0, 1, 7.0, 7.0 - 2 * kPi},
      {0, 1, 13.0, 13.0 - 4 * kPi},
      {0, 1, -1.0, -1.0},  // negative angles stay
      {0, 1, 4 * kPi, 2 * kPi},  // only while above a full turn
  };
  for (const Case& c : cases) {
    OliPlot_Open(nullptr, 0, c.y1, 15, c.y2, 1, 0, nullptr);
    OliPlot_Set_Angle(c.angle);
    EXPECT_NEAR(OliPlot_Get_Angle(), c.stored, 1e-12) << c.angle;
  }
  OliPlot_Set_Angle(1e18);  // a huge angle does not stall the reduction
  EXPECT_GE(OliPlot_Get_Angle(), 0);
  EXPECT_LE(OliPlot_Get_Angle(), 2 * kPi);
  // A rounded multiple of the turn would leave 3.8e22 here; the exact remainder
  // (rational arithmetic) is 0.9193681849369852.
  OliPlot_Set_Angle(2.8660025080541412e38);
  EXPECT_NEAR(OliPlot_Get_Angle(), 0.9193681849369852, 1e-12);
}

TEST_F(Figure, LinesAndOutlines) {
  open_up(0.5);
  OliPlot_Line(1, 2, 3, 4);
  EXPECT_EQ(sink.take(), " 1  0.500000 1.000000 1.500000 2.000000\n");

  OliPlot_Rectangle(0, 0, 2, 4);
  EXPECT_EQ(sink.take(),
            " 1  0.000000 0.000000 0.000000 2.000000\n"
            " 1  0.000000 2.000000 1.000000 2.000000\n"
            " 1  1.000000 2.000000 1.000000 0.000000\n"
            " 1  1.000000 0.000000 0.000000 0.000000\n");

  const double xs[3] = {0, 2, 4}, ys[3] = {0, 2, 0};
  OliPlot_Polyline(3, xs, ys);  // closed by a line from the first to the last point
  EXPECT_EQ(sink.take(),
            " 1  0.000000 0.000000 1.000000 1.000000\n"
            " 1  1.000000 1.000000 2.000000 0.000000\n"
            " 1  0.000000 0.000000 2.000000 0.000000\n");
  OliPlot_Polyline(-3, xs, ys);
  EXPECT_EQ(sink.take(),
            " 1  0.000000 0.000000 1.000000 1.000000\n"
            " 1  1.000000 1.000000 2.000000 0.000000\n");
  OliPlot_Polyline(1, xs, ys);
  OliPlot_Polyline(-1, xs, ys);
  EXPECT_EQ(sink.take(), "");
}

// The coordinates of the command lines are written without the formatted output; the C
// library's "%lf" is the reference they must meet byte for byte: halves of the sixth
// decimal that are not halves in binary, exact binary halves (to even), negative zero and
// values rounding to it, the paper limit, huge values and what is no number.
TEST(FigureNumbers, SameDigitsAsTheLibrarysLf) {
  const auto printed = [](double v) {
    char text[400];
    std::snprintf(text, sizeof text, " %lf", v);
    return std::string(text);
  };
  const auto written = [](double v) {
    return figure_detail::CommandLine("").number(v).text();
  };
  const double cases[] = {0.0, -0.0, 1.0, -1.0, 0.0000005, 0.0000015, 0.0000025, -0.0000004,
                          2.6663905, 8.666390, 12.96, 0.1 + 0.2, 1.0 / 3.0, 0.5e-6, 1e-7,
                          -1e-7, 999.9999995, 1e15 + 0.5, 123456789.1234565, 1e22, -1.7e308,
                          4.9e-324, 9.0071992547409915e15, 0.03125, 0.0000305, 1000.0,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::quiet_NaN()};
  for (double v : cases) EXPECT_EQ(written(v), printed(v)) << v;
  // Coordinates as the figures hold them: any bit pattern of a few centimetres.
  std::mt19937_64 random(157);
  std::uniform_real_distribution<double> paper(-30.0, 30.0);
  for (int k = 0; k < 200000; ++k) {
    const double v = paper(random);
    ASSERT_EQ(written(v), printed(v)) << v;
  }
  // A figure writes its coordinates again and again: values written before (some still
  // kept, some pushed out by others of the same slot) come out as the first time.
  std::uniform_int_distribution<int> pick(0, 4095);
  std::vector<double> seen(4096);
  for (double& v : seen) v = paper(random);
  for (int k = 0; k < 50000; ++k) {
    const double v = seen[static_cast<std::size_t>(pick(random))];
    ASSERT_EQ(written(v), printed(v)) << v;
  }
  // Lines of many numbers, kept ones among them, across the line's own room and beyond it.
  for (int count : {1, 20, 21, 22, 23, 24, 25, 26, 27, 60}) {
    figure_detail::CommandLine line(" 13");
    std::string expected = " 13";
    for (int k = 0; k < count; ++k) {
      const double v = seen[static_cast<std::size_t>(pick(random) % 64)];
      line.number(v);
      expected += printed(v);
    }
    ASSERT_EQ(line.text(), expected) << count;
  }
  EXPECT_EQ(figure_detail::CommandLine(" 18 ").add(3).add(-12).add(9).add(10).add(0).text(),
            " 18 3-129100");
}

// Lines made right in the file's buffer come out as the same lines made in their own room:
// with the buffer's room left anywhere from none to plenty, and lines that outgrow their
// room while in the buffer.
TEST(FigureNumbers, LinesMadeInTheFileBufferAsInTheirOwnRoom) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  char buffer[300];
  ASSERT_EQ(std::setvbuf(file, buffer, _IOFBF, sizeof buffer), 0);
  OliPlot_Reset_State();
  Oli_File = file;
  std::mt19937_64 random(58);
  std::uniform_real_distribution<double> paper(-30.0, 30.0);
  std::uniform_int_distribution<int> count(0, 40);
  std::string expected;
  for (int k = 0; k < 2000; ++k) {
    figure_detail::CommandLine own(" 18 ");
    figure_detail::CommandLine in_file(" 18 ", figure_detail::CommandLine::Room::File);
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
      const double v = paper(random);
      own.number(v);
      in_file.number(v);
    }
    own.add(n).add("\n");
    in_file.add(n).add("\n");
    expected += own.text();
    ASSERT_EQ(in_file.text(), own.text());
    in_file.write();
  }
  std::fflush(file);
  std::rewind(file);
  std::string written;
  char part[4096];
  for (std::size_t got; (got = std::fread(part, 1, sizeof part, file)) > 0;)
    written.append(part, got);
  EXPECT_EQ(written, expected);
  std::fclose(file);
  OliPlot_Reset_State();
}

// Lines and polygons of a few points are made in a room of fixed size, in the file's buffer
// where it has the room and else in their own: with the buffer's room left anywhere from
// none to plenty they come out as the library's "%lf" writes their paper coordinates (held
// to the paper limit), also points far off the paper and negative zero, points written
// before (kept), polygons drawn twice and polygons too large for the fixed room. What is no
// number comes out as the library writes it too (its sign, which the turning's arithmetic
// may take from either coordinate, is taken as it comes).
TEST(FigureNumbers, LinesAndPolygonsWrittenAsTheLibrarysLf) {
  FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  char buffer[300];
  ASSERT_EQ(std::setvbuf(file, buffer, _IOFBF, sizeof buffer), 0);
  OliPlot_Reset_State();
  Oli_File = file;
  Oli_Plot.sx = 0.5;
  Oli_Plot.sy = 2;
  const auto lf = [](double v) {
    char text[400];
    std::snprintf(text, sizeof text, " %lf", OliPlot_On_Paper(v));
    return std::string(text);
  };
  std::mt19937_64 random(91);
  std::uniform_real_distribution<double> paper(-30.0, 30.0);
  std::uniform_int_distribution<int> kind(0, 9), points(1, 11);
  const double no_numbers[] = {std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
  for (double v : no_numbers) {
    char room[figure_detail::kPaperNumberRoom];
    for (int again = 0; again < 2; ++again)  // converted, then kept
      EXPECT_EQ(std::string(room, figure_detail::put_paper_number(room, v)), lf(v)) << v;
  }
  // Their own conversion: magnitudes from far below the sixth decimal up to the limit, the
  // ties of the sixth decimal that are exact in binary (odd multiples of 1/128, to even),
  // values next to the limit and subnormals.
  const auto converted = [&](double v) {
    char room[figure_detail::kPaperNumberRoom];
    return std::string(room, figure_detail::put_paper_number(room, v));
  };
  std::uniform_real_distribution<double> exponent(-14.0, 3.0);
  for (int k = 0; k < 200000; ++k) {
    const double v = std::pow(10.0, exponent(random)) * (k % 2 ? -1 : 1);
    ASSERT_EQ(converted(v), lf(v)) << v;
  }
  for (int j = 1; j < 2 * 128 * 1000; j += 2) ASSERT_EQ(converted(j / 128.0), lf(j / 128.0)) << j;
  for (double v : {999.9999995, 999.99999949999994, 1000.0, -1000.0, 0.0000005, 0.0000015,
                   4.9e-324, -2.2250738585072014e-308, 1e-7, -0.0})
    EXPECT_EQ(converted(v), lf(v)) << v;
  const double specials[] = {0.0, -0.0, 4000.0, -2500.0, 999.9999996, -1e300};
  std::vector<double> seen(64);
  for (double& v : seen) v = paper(random);
  const auto value = [&] {
    const int k = kind(random);
    if (k == 0) return specials[static_cast<std::size_t>(random() % std::size(specials))];
    if (k <= 4) return seen[static_cast<std::size_t>(random() % seen.size())];
    return paper(random);
  };
  std::string expected;
  for (int k = 0; k < 3000; ++k) {
    if (k % 2 == 0) {
      const double x1 = value(), y1 = value(), x2 = value(), y2 = value();
      OliPlot_Line(x1, y1, x2, y2);
      // At rotation 0 a point is turned by cosine 1 and sine 0.
      expected += " 1 " + lf((x1 + 0.0 * y1) * 0.5) + lf((y1 - 0.0 * x1) * 2) +
                  lf((x2 + 0.0 * y2) * 0.5) + lf((y2 - 0.0 * x2) * 2) + "\n";
    } else {
      const int n = points(random);
      std::vector<double> xs(static_cast<std::size_t>(n)), ys(xs.size());
      std::string line = " 18 " + std::to_string(n);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = value(), ys[i] = value();
        line += lf((xs[i] + 0.0 * ys[i]) * 0.5) + lf((ys[i] - 0.0 * xs[i]) * 2);
      }
      // Some twice: the second time the kept text, short or long, is written again.
      for (int again = k % 3 == 1 ? 2 : 1; again > 0; --again) {
        OliPlot_Fill_Polygon(n, xs.data(), ys.data());
        expected += line + " \n";
      }
    }
  }
  std::fflush(file);
  std::rewind(file);
  std::string written;
  char part[4096];
  for (std::size_t got; (got = std::fread(part, 1, sizeof part, file)) > 0;)
    written.append(part, got);
  EXPECT_EQ(written, expected);
  std::fclose(file);
  OliPlot_Reset_State();
}

TEST_F(Figure, FilledRectanglesOrderTheirCornersToTheWindow) {
  open_up();
  OliPlot_Fill_Rectangle(3, 1, 1, 2);  // left, top, right, bottom on the page
  EXPECT_EQ(sink.take(), " 24  1.000000 2.000000 3.000000 1.000000\n");

  OliPlot_Open(sink.file(), 0, 26, 15, 0, 1, 0, nullptr);  // y measured downward
  sink.take();
  OliPlot_Fill_Rectangle(3, 1, 1, 2);
  EXPECT_EQ(sink.take(), " 24  1.000000 1.000000 3.000000 2.000000\n");

  OliPlot_Fill_Rectangle_With_Hole(0, 0, 10, 10, 2, 2, 4, 4);
  EXPECT_EQ(sink.take(),
            " 24  0.000000 0.000000 10.000000 10.000000\n"
            " 20  0\n"
            " 24  2.000000 2.000000 4.000000 4.000000\n");
  OliPlot_Fill_Rectangle_With_Hole(0, 0, 10, 10, 0, 2, 4, 4);  // touches: no hole
  EXPECT_EQ(sink.take(), " 24  0.000000 0.000000 10.000000 10.000000\n 20  0\n");
}

TEST_F(Figure, FilledPolygonsOneLineEachCallerArraysKept) {
  open_up(1, kPi / 2);
  double xs[3] = {1, 2, 1}, ys[3] = {0, 0, 1};
  OliPlot_Fill_Polygon(3, xs, ys);
  EXPECT_EQ(sink.take(),
            " 18 3 0.000000 -1.000000 0.000000 -2.000000 1.000000 -1.000000 \n");
  EXPECT_EQ(xs[1], 2);  // the caller's points are not left turned
  EXPECT_EQ(ys[2], 1);

  open_up();
  OliPlot_Set_Colours_On(0);
  OliPlot_Fill_Polygon_Coloured(3, xs, ys);
  EXPECT_EQ(sink.take(), "");
  OliPlot_Fill_Triangle(xs, ys);
  EXPECT_EQ(sink.take(),
            " 18 3 1.000000 0.000000 2.000000 0.000000 1.000000 1.000000 \n");
}

// A polygon equal to the one before copies its text; whatever the text is made of (the
// points to the bit, the scales, the rotation) makes a new one, and a copy still widens
// the box.
TEST_F(Figure, RepeatedPolygonsAndTheirEdgesAsIfWrittenAnew) {
  open_up(2);
  const double xs[3] = {1, 2, 1}, ys[3] = {0, 0, 1};
  const std::string scale_2 = " 18 3 2.000000 0.000000 4.000000 0.000000 2.000000 2.000000 \n";
  OliPlot_Fill_Polygon(3, xs, ys);
  OliPlot_Fill_Polygon(3, xs, ys);
  EXPECT_EQ(sink.take(), scale_2 + scale_2);
  OliPlot_Reset_Box();
  OliPlot_Fill_Polygon(3, xs, ys);
  double xmin, ymin, xmax, ymax;
  OliPlot_Get_Box(&xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, 1);
  EXPECT_EQ(ymax, 1);
  sink.take();

  open_up(1);
  OliPlot_Fill_Polygon(3, xs, ys);
  EXPECT_EQ(sink.take(), " 18 3 1.000000 0.000000 2.000000 0.000000 1.000000 1.000000 \n");
  open_up(1, kPi / 2);
  OliPlot_Fill_Polygon(3, xs, ys);
  EXPECT_EQ(sink.take(), " 18 3 0.000000 -1.000000 0.000000 -2.000000 1.000000 -1.000000 \n");
  open_up(1);
  const double zero[3] = {1, 2, 1}, minus_zero[3] = {1, 2, 1}, ys0[3] = {0.0, 0, 1},
               ys1[3] = {-0.0, 0, 1};
  OliPlot_Fill_Polygon(3, zero, ys0);
  OliPlot_Fill_Polygon(3, minus_zero, ys1);
  OliPlot_Fill_Polygon(2, zero, ys0);
  EXPECT_EQ(sink.take(),
            " 18 3 1.000000 0.000000 2.000000 0.000000 1.000000 1.000000 \n"
            " 18 3 1.000000 -0.000000 2.000000 0.000000 1.000000 1.000000 \n"
            " 18 2 1.000000 0.000000 2.000000 0.000000 \n");

  // The line of a polygon's first edge takes its numbers from the polygon's line, also the
  // longest ones (held to the paper limit); any other line is its own.
  const double far_x[4] = {-5000, 123.456789, 0, 0}, far_y[4] = {-999.9999996, 5000, 0, 1};
  OliPlot_Fill_Polygon(4, far_x, far_y);
  sink.take();
  OliPlot_Line(far_x[0], far_y[0], far_x[1], far_y[1]);
  OliPlot_Line(far_x[1], far_y[1], far_x[0], far_y[0]);
  OliPlot_Line(far_x[1], far_y[1], far_x[2], far_y[2]);
  EXPECT_EQ(sink.take(),
            " 1  -1000.000000 -1000.000000 123.456789 1000.000000\n"
            " 1  123.456789 1000.000000 -1000.000000 -1000.000000\n"
            " 1  123.456789 1000.000000 0.000000 0.000000\n");
  open_up(0.5);
  OliPlot_Line(far_x[0], far_y[0], far_x[1], far_y[1]);
  EXPECT_EQ(sink.take(), " 1  -1000.000000 -500.000000 61.728395 1000.000000\n");
}

// Two parts of one polygon in one call are written as the two calls write them: a polygon
// whose text is kept, one of too many points to be kept, one of two points, and with the
// colours off (no polygon at all); the box grows alike.
TEST_F(Figure, TwoPartsOfOnePolygonAsTwoCalls) {
  std::vector<double> xs, ys;
  for (int i = 0; i < 10; ++i) xs.push_back(0.5 * i + 1), ys.push_back(i % 3 - 7.25);
  for (const bool colours : {true, false}) {
    for (const int n : {4, 10, 2}) {
      for (const int edge : {0x0000FF, -1}) {
        const auto box = [] {
          double b[4];
          OliPlot_Get_Box(&b[0], &b[1], &b[2], &b[3]);
          return std::vector<double>(b, b + 4);
        };
        open_up(2);
        OliPlot_Set_Colours_On(colours);
        OliPlot_Reset_Box();
        OliPlot_Fill_Part(19, 0x102030, -1, n, xs.data(), ys.data());
        OliPlot_Fill_Part(11, 0x405060, edge, n, xs.data(), ys.data());
        const std::string two_calls = sink.take();
        const std::vector<double> two_box = box();
        OliPlot_Reset_Box();
        xs[0] += 1;  // not the polygon the writer keeps from before
        OliPlot_Fill_Part(19, 0x102030, -1, n, xs.data(), ys.data());
        OliPlot_Fill_Part(11, 0x405060, edge, n, xs.data(), ys.data());
        const std::string moved = sink.take();
        OliPlot_Reset_Box();
        OliPlot_Fill_Part_Twice(19, 0x102030, 11, 0x405060, edge, n, xs.data(), ys.data());
        EXPECT_EQ(sink.take(), moved) << colours << n << edge;
        xs[0] -= 1;
        OliPlot_Reset_Box();
        OliPlot_Fill_Part_Twice(19, 0x102030, 11, 0x405060, edge, n, xs.data(), ys.data());
        EXPECT_EQ(sink.take(), two_calls) << colours << n << edge;
        EXPECT_EQ(box(), two_box);
      }
    }
  }
}

TEST_F(Figure, PolygonWithHolesAndThickLine) {
  open_up();
  const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
  const int counts[2] = {3, 3};
  const double hx[6] = {1, 2, 1, 5, 6, 5}, hy[6] = {1, 1, 2, 5, 5, 6};
  const double cx[1] = {8}, cy[1] = {8}, area[1] = {kPi};  // radius 1
  OliPlot_Fill_Polygon_With_Holes(4, xs, ys, 2, counts, hx, hy, 1, cx, cy, area);
  const std::string out = sink.take();
  EXPECT_EQ(out.substr(0, out.find(" 18 3")),
            " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 10.000000 0.000000 "
            "10.000000 \n 20  0\n");
  EXPECT_NE(out.find(" 18 3 5.000000 5.000000 6.000000 5.000000 5.000000 6.000000 \n"),
            std::string::npos);
  const std::string circle = out.substr(out.find(" 18 32 "));
  EXPECT_EQ(circle.rfind(" 9.000000 8.000000", 30), 6u);  // first point at angle 0
  EXPECT_EQ(circle.back(), '\n');
  EXPECT_NE(circle[circle.size() - 2], ' ');  // circles end without the blank

  OliPlot_Thick_Line(0, 0, 2, 0, 1, 1);
  EXPECT_EQ(sink.take(),
            " 18 4 0.000000 -0.500000 2.000000 -0.500000 2.000000 0.500000 0.000000 "
            "0.500000 \n"
            " 1  0.000000 -0.500000 2.000000 -0.500000\n"
            " 1  2.000000 -0.500000 2.000000 0.500000\n"
            " 1  2.000000 0.500000 0.000000 0.500000\n"
            " 1  0.000000 -0.500000 0.000000 0.500000\n");
}

TEST_F(Figure, ColoursGroupsAndDashes) {
  open_up();
  OliPlot_Set_Colour(5);
  OliPlot_Set_RGB(Pack_RGB(255, 0, 128));
  OliPlot_Set_Fill_RGB3(10, 20, 30);
  OliPlot_Begin_Group();
  OliPlot_End_Group();
  EXPECT_EQ(sink.take(), " 20  5\n50 255 0 128\n51 10 20 30\n 30\n 52\n 31\n 53\n");

  OliPlot_Set_Colours_On(0);
  OliPlot_Set_RGB_Mode(0);
  OliPlot_Set_Colour(5);
  OliPlot_Set_RGB3(1, 2, 3);
  OliPlot_Set_Brightness(10);
  OliPlot_Begin_Group();
  OliPlot_End_Group();
  OliPlot_Set_Colour_Tagged(4, 5);
  OliPlot_Command_61();
  EXPECT_EQ(sink.take(), " 20  0\n 30\n 31\n");

  OliPlot_Set_RGB_Mode(1);
  OliPlot_Set_Colour_Tagged(4, 5);
  OliPlot_Set_Colours_On(1);
  OliPlot_Set_Colour_Tagged(7, 3);
  OliPlot_Command_61();
  OliPlot_Command_59();
  OliPlot_Command_60();
  EXPECT_EQ(sink.take(), "20 0\n61\n62 7\n59\n 20  3\n60\n61\n59\n60\n");
  EXPECT_EQ(Oli_Plot.colour_tag, 7);

  for (int kind : {1, 2, 3, 4, 0, 7}) OliPlot_Set_Dash(kind);
  EXPECT_EQ(sink.take(),
            " 38 2 0.1 0.1 0\n 38 2 0.03 0.05 0\n 38 4 0.28 0.05 0.04 0.05 0\n"
            " 38 2 0.01 0.28 0\n 38 0   0\n 38 0   0\n");
}

TEST_F(Figure, OneGroupSlotNotAStack) {
  open_up();
  OliPlot_Set_Angle(0.1);
  OliPlot_Begin_Group();
  OliPlot_Set_Angle(0.2);
  OliPlot_Begin_Group();  // overwrites the slot
  OliPlot_Set_Angle(0.3);
  OliPlot_End_Group();
  EXPECT_DOUBLE_EQ(OliPlot_Get_Angle(), 0.2);
  OliPlot_End_Group();
  EXPECT_DOUBLE_EQ(OliPlot_Get_Angle(), 0.2);  // not the outer 0.1
}

TEST(PackedColour, PackClampsUnpackSplits) {
  EXPECT_EQ(Pack_RGB(300, -5, 128), 128 * 65536 + 255);
  EXPECT_EQ(Pack_RGB(300, -5, 128), 8388863);
  int r = -1, g = -1, b = -1;
  Unpack_RGB(0x123456, &r, &g, &b);
  EXPECT_EQ(r, 0x56);
  EXPECT_EQ(g, 0x34);
  EXPECT_EQ(b, 0x12);
  Unpack_RGB(0x123456, nullptr, &g, nullptr);
}

TEST(PackedColour, ShadingOnTheHslModel) {
  // Expected values from the CSS Color Module Level 3 table of named colours and its
  // hsl() notation: red hsl(0,100%,50%) = #FF0000, maroon hsl(0,100%,25%) = #800000,
  // navy hsl(240,100%,25%) = #000080, hsl(0,100%,75%) = #FF8080.
  struct Case {
    int r, g, b;
    double percent;
    int er, eg, eb;
  } const cases[] = {
      {255, 0, 0, 0, 255, 0, 0},        // percent 0 changes nothing, pure red included
      {0, 255, 0, 0, 0, 255, 0},
      {12, 200, 77, 0, 12, 200, 77},
      {128, 128, 128, 0, 128, 128, 128},
      {0, 0, 0, 50, 0, 0, 0},
      {255, 0, 0, -50, 128, 0, 0},      // maroon
      {0, 0, 255, -50, 0, 0, 128},      // navy
      {255, 0, 0, 50, 255, 128, 128},
      {255, 255, 255, 10, 281, 281, 281},  // not clamped
  };
  for (const Case& c : cases) {
    int r = c.r, g = c.g, b = c.b;
    OliPlot_Shade_RGB(&r, &g, &b, c.percent);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.percent;
  }
}

TEST_F(Figure, BrightnessShadesTheStoredColour) {
  open_up();
  OliPlot_Set_RGB3(255, 0, 0);
  OliPlot_Set_Brightness(-50);
  OliPlot_Set_Fill_RGB(Pack_RGB(0, 0, 255));
  OliPlot_Set_Fill_Brightness(-50);
  EXPECT_EQ(sink.take(), "50 255 0 0\n50 128 0 0\n51 0 0 255\n51 0 0 128\n");
  // A colour set again keeps its shade; back at 0 % it is the colour itself.
  OliPlot_Set_RGB3(255, 0, 0);
  OliPlot_Set_Brightness(0);
  OliPlot_Set_RGB3(255, 0, 0);
  OliPlot_Set_Brightness(-50);
  OliPlot_Set_RGB3(0, 0, 255);
  EXPECT_EQ(sink.take(), "50 128 0 0\n50 255 0 0\n50 255 0 0\n50 128 0 0\n50 0 0 128\n");
}

// A figure changes between many colours and brightnesses: every line carries the shade of
// the pen's colour and brightness at that moment, also when more colours come and go than
// are kept.
TEST_F(Figure, ShadesOfManyColoursInTurn) {
  open_up();
  const auto shaded = [](const char* head, int r, int g, int b, double percent) {
    OliPlot_Shade_RGB(&r, &g, &b, percent);
    return head + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b) + "\n";
  };
  std::mt19937 random(21);
  std::uniform_int_distribution<int> pick(0, 10), step(0, 9);
  const double brightness[4] = {0, -40, 25, -0.0};
  std::string expected;
  for (int k = 0; k < 5000; ++k) {
    const int c = pick(random), s = step(random);
    const int r = 20 * c, g = 255 - 15 * c, b = (c * 77) % 256;
    if (s == 0) {
      OliPlot_Set_Brightness(brightness[c % 4]);
    } else if (s == 1) {
      OliPlot_Set_Fill_Brightness(brightness[c % 4]);
    } else if (s < 6) {
      OliPlot_Set_RGB(Pack_RGB(r, g, b));
    } else {
      OliPlot_Set_Fill_RGB3(r, g, b);
    }
    const OliPlotState& p = Oli_Plot;
    expected += s == 0 || (s > 1 && s < 6)
                    ? shaded("50 ", p.line_red, p.line_green, p.line_blue, p.line_brightness)
                    : shaded("51 ", p.fill_red, p.fill_green, p.fill_blue, p.fill_brightness);
  }
  EXPECT_EQ(sink.take(), expected);
}

TEST_F(Figure, TextsAndTheirAnchors) {
  open_up(2);
  OliPlot_Set_Angle(kPi / 2);
  OliPlot_Text(1, 2, "a");
  OliPlot_Text_Rotated(1, 2, "b");
  OliPlot_Text_Centred(1, 2, "c");
  OliPlot_Text_Centred_Rotated(1, 2, "d");
  OliPlot_Text_Left_Of(1, 2, "e");
  OliPlot_Text_Below(1, 2, "f");
  OliPlot_Text_Above(1, 2, "g");
  OliPlot_Text_Centred_Vertical(1, 2, "h");
  const std::string p = "2.000000 4.000000";
  const std::string pp = p + " " + p;
  EXPECT_EQ(sink.take(), Utf8_To_Cp850(" 2 " + p + " «a»\n" +
                                       " 14 90.000000 0\n 3 " + p + " «b»\n" +
                                       " 9 " + pp + " 210 «c»\n" +
                                       " 14 90.000000 0\n 10 " + pp + " 210 «d»\n" +
                                       " 9 " + pp + " 212 «e»\n" +
                                       " 9 " + pp + " 226 «f»\n" +
                                       " 9 " + pp + " 202 «g»\n" +
                                       " 9 " + pp + " 466 «h»\n"));
}

TEST_F(Figure, TurnedTextsInARotatedFigure) {
  open_up(1, kPi / 2);
  OliPlot_Text_Rotated(1, 0, "x");  // the point turns, the angle is relative to it
  OliPlot_Text(1, 0, "y");          // the plain forms keep their point
  EXPECT_EQ(sink.take(), Utf8_To_Cp850(" 14 -90.000000 0\n 3 0.000000 -1.000000 «x»\n"
                                       " 2 1.000000 0.000000 «y»\n"));
}

TEST_F(Figure, PrintfFormsAnchorAndCut) {
  open_up();
  struct Case {
    int vertical, horizontal, anchor;
  } const cases[] = {
      {0, 1, 204}, {0, 4, 202}, {0, 3, 201}, {4, 1, 212}, {4, 4, 210},
      {4, 3, 209}, {2, 1, 228}, {2, 4, 226}, {2, 3, 225}, {9, 9, 225},
  };
  for (const Case& c : cases) {
    OliPlot_Printf_Centred(0, 0, c.vertical, c.horizontal, "%d", 7);
    EXPECT_EQ(sink.take(),
              Utf8_To_Cp850(" 9 0.000000 0.000000 0.000000 0.000000 " +
                            std::to_string(c.anchor) + " «7»\n"));
  }
  OliPlot_Printf_Centred_Rotated(0, 0, 4, 4, "%s", std::string(300, 'w').c_str());
  const std::string out = sink.take();
  EXPECT_EQ(out.find(" 10 "), out.find('\n') + 1);
  EXPECT_NE(out.find(std::string(254, 'w') + "\xAF\n"), std::string::npos);
  EXPECT_EQ(out.find(std::string(255, 'w')), std::string::npos);
}

TEST_F(Figure, UserTextsCannotBreakTheLineOrTheBrackets) {
  open_up();
  OliPlot_Text(0, 0, "Ton\r\nsteif \xAE" "a\xAF");
  OliPlot_Printf_Centred(0, 0, 4, 4, "%s", "x\ny");
  EXPECT_EQ(sink.take(), " 2 0.000000 0.000000 \xAETon  steif <a>\xAF\n"
                         " 9 0.000000 0.000000 0.000000 0.000000 210 \xAEx y\xAF\n");
}

TEST_F(Figure, BoundingBoxGrowsAcrossFiguresUntilReset) {
  double xmin, ymin, xmax, ymax;
  OliPlot_Get_Box(&xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, 1e100);
  EXPECT_EQ(ymax, -1e100);
  open_up();
  OliPlot_Line(1, 2, 3, 4);
  open_up();  // a new figure does not empty the box
  const double xs[3] = {-1, 0, 0}, ys[3] = {0, 9, 0};
  OliPlot_Fill_Polygon(3, xs, ys);
  OliPlot_Get_Box(&xmin, &ymin, &xmax, &ymax);
  EXPECT_EQ(xmin, -1);
  EXPECT_EQ(ymin, 0);
  EXPECT_EQ(xmax, 3);
  EXPECT_EQ(ymax, 9);
  OliPlot_Get_Box(nullptr, nullptr, nullptr, nullptr);
  OliPlot_Reset_Box();
  OliPlot_Get_Box(&xmin, nullptr, nullptr, nullptr);
  EXPECT_EQ(xmin, 1e100);
}

TEST_F(Figure, NoFileDropsEverythingAndFilesStackOneLevel) {
  OliPlot_Open(nullptr, 0, 0, 1, 1, 1, 0, nullptr);
  OliPlot_Line(0, 0, 1, 1);
  OliPlot_Text(0, 0, "t");
  OliPlot_Set_RGB3(1, 2, 3);
  EXPECT_EQ(sink.take(), "");

  Sink other;
  open_up();
  OliPlot_Push_File(other.file());
  OliPlot_Set_Colour(1);
  OliPlot_Pop_File();
  OliPlot_Set_Colour(2);
  EXPECT_EQ(other.take(), " 20  1\n");
  EXPECT_EQ(sink.take(), " 20  2\n");
}

TEST_F(Figure, PaperAndWorld) {
  OliPlot_Open_Window(nullptr, 0, 0, 10, 10, 2, 4, kPi / 2, nullptr);
  double wx, wy, px, py;
  OliPlot_Paper_to_World(1, &wx, &wy);
  EXPECT_EQ(wx, 0.5);
  EXPECT_EQ(wy, 0.25);
  OliPlot_World_To_Paper(1, 0, &px, &py);  // turned (0, -1), then scaled
  EXPECT_NEAR(px, 0, 1e-15);
  EXPECT_DOUBLE_EQ(py, -4);
  OliPlot_World_To_Paper(1, 0, nullptr, &py);
}

TEST(ChooseScale, FirstScaleFinerThanNeeded) {
  // Scales 1:5 1:10 1:25 1:50 1:75 1:100 1:125 ... 1:1000 1:1500; q is the paper length per
  // world centimetre along the tighter direction.
  struct Case {
    double paper_w, paper_h, world_w, world_h;
    int index;
  } const cases[] = {
      {15, 20, 3, 2, 2},       // q = 0.05: 1:5 and 1:10 too coarse, 1:25 fits
      {17, 25, 0.1, 0.1, 0},   // q = 1.7: 1:5
      {15, 26, 15, 1, 6},      // q = 0.01 exactly: 1:100 is not smaller, 1:125 is
      {1, 100, 14, 1, 17},     // q = 1/1400: 1:1500
      {1, 100, 15, 1, -1},     // q = 1/1500 exactly: nothing is smaller
      {17, 25, 300, 300, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OliPlot_Choose_Scale(c.paper_w, c.paper_h, c.world_w, c.world_h), c.index)
        << c.paper_w << " " << c.paper_h << " " << c.world_w << " " << c.world_h;
}

TEST(DimensionSort, QsortComparisons) {
  double v[4] = {2, -1, 5, 2};
  std::qsort(v, 4, sizeof(double), OliPlot_Compare_Descending);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[3], -1);
  std::qsort(v, 4, sizeof(double), OliPlot_Compare_Ascending);
  EXPECT_EQ(v[0], -1);
  double pairs[3][2] = {{0, 3}, {1, 1}, {2, 2}};
  std::qsort(pairs, 3, sizeof pairs[0], OliPlot_Compare_Second_Ascending);
  EXPECT_EQ(pairs[0][0], 1);
  std::qsort(pairs, 3, sizeof pairs[0], OliPlot_Compare_Second_Descending);
  EXPECT_EQ(pairs[0][0], 0);
  EXPECT_EQ(OliPlot_Compare_Ascending(&v[1], &v[2]), 0);
}

}  // namespace
