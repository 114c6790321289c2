// One print list with every drawing family in a wall-like figure and a diagram, written to
// figure_drawings.oli in the test's working directory so that it can be rendered and
// looked at. The test checks what any viewer needs: balanced groups, every figure ended.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "base/console.h"
#include "printlist/figure.h"
#include "printlist/figure_drawings.h"
#include "support/files.h"

namespace {

constexpr double kPi = std::numbers::pi;

int count_lines(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  std::string l;
  int n = 0;
  while (std::getline(in, l)) n += l == line;
  return n;
}

TEST(FigureSample, EveryKindInOneList) {
  OliPlot_Reset_State();
  const char* name = "figure_drawings.oli";
  std::FILE* file = std::fopen(name, "w");
  ASSERT_NE(file, nullptr);

  // A wall of 8 m in a pit, drawn at 1:100 in metres (sx = sy = 1 cm per m).
  OliPlot_Open(file, -6, -10, 8, 2, 1, 0, nullptr);
  Fprintf_If_File(Oli_File, " 6 %lf\n", 0.05);
  OliPlot_Set_Colour(20);
  const double soil_x[4] = {0.3, 7, 7, 0.3}, soil_y[4] = {-10, -10, 0, 0};
  OliPlot_Fill_Polygon(4, soil_x, soil_y);
  OliPlot_Thick_Line(0, -8, 0, 0, 0.3, 1);
  OliPlot_Axis_Cross(0, 0, "z", "y", 1.0, -kPi / 2);
  OliPlot_Level_Mark(4, 0, 1.5, "+0.00", "GOK", 64, 1);
  OliPlot_Level_Mark(-4, -4, 1.5, "-4.00", "", 64, 1);
  OliPlot_Water_Level(5, -2.5, "GW -2.50", 1);
  OliPlot_Support_Symbol(0, -8, 0, 0, 1, 1, 2);
  OliPlot_Force_Arrow(-0.2, -1.5, kPi, 2, 0.3, 0.2, 2, 0.18, "A = 120 kN");
  OliPlot_Line_Load(1, 0, 5, 0, 0.8, 0.2, "q = 10 kN/m\xFD");
  OliPlot_Number_Circle(6, -5, 0.2, 1, 2);
  OliPlot_Text_Box(6, -1, 0.2, 1, "B1");
  OliPlot_Number_Box(2, -6, 0.2, 7);
  OliPlot_Dimension_Line(-5, -4, -5, 0, 0.1, 1, 0);
  OliPlot_Dimension_Line(0, -9.2, 7, -9.2, 0.1, 0.01, 0);
  OliPlot_Arc(3, -7, 1.2, 0, 360);
  OliPlot_Fill_Circle(3, -7, 0.4);
  OliPlot_Fill_Sector(5, -7, 1.2, 30, 120);
  OliPlot_Fill_Ring(-3, -7, 1.2, 0.6);
  OliPlot_Fill_Oblong(-3, -9, 2, 0.6);
  Fprintf_If_File(Oli_File, " -1\n");

  OliDiagram d;
  OliPlot_Init_Diagram(&d);
  d.width = 10;
  d.height = 6;
  d.x_max = 4;
  d.y_max = 3;
  d.x_step = 1;
  d.y_step = 0.5;
  d.y_mode = 2;
  d.grid = 1;
  std::snprintf(d.x_title, sizeof d.x_title, "R [MN]");
  std::snprintf(d.y_title, sizeof d.y_title, "s [cm]");
  ASSERT_EQ(OliPlot_Open_Diagram(file, &d), 0);
  const double rx[4] = {0, 1.5, 3, 3.6}, sy[4] = {0, 0.4, 1.2, 3};
  OliPlot_Polyline(-4, rx, sy);
  OliPlot_Close_Diagram();
  ASSERT_EQ(std::fclose(file), 0);
  OliPlot_Reset_State();

  const std::string list = Read_File_Bytes(name);
  EXPECT_EQ(count_lines(list, "#SHOWGRAFIC"), 2);
  EXPECT_EQ(count_lines(list, " -1"), 2);
  EXPECT_EQ(count_lines(list, " 30"), count_lines(list, " 31"));
  EXPECT_GT(count_lines(list, " 30"), 10);
  EXPECT_EQ(list.back(), '\n');
}

}  // namespace
