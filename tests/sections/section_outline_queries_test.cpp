// The boundary geometry of imported sections: line bands of thin-walled
// sections and the polygons of thick-walled ones, relative to the centroid.
#include "sections/section_outline_queries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "import_fixture.h"

namespace {

using OutlineQueries = ImportTest;

constexpr double kPi = 3.14159265358979323846;

void expect_vector(const double* v, double y, double z) {
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[1], y, 1e-12);
  EXPECT_NEAR(v[2], z, 1e-12);
}

std::string thick_text(const std::string& polys) {
  return "\nOBJECT\n2 0 1\n" + Framed24("Dick") + "\n" + polys;
}

// A line from (0,0) to (10,0) of thickness 2: the band's corners are one half
// thickness off the line, their diagonals point away from the band (hand
// values).
TEST_F(OutlineQueries, LineBandCornersAndDirections) {
  ImportedSection* s = put(
      1, "Platte",
      "\nOBJECT\n1 0 1\n" + Framed24("Platte") + "\nNODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n");
  ASSERT_EQ(Load_Line_Geometry(s), 1);
  EXPECT_EQ(Get_Line_Corner_Count(s, 0), 4);
  EXPECT_EQ(Get_Line_Corner_Count(s, 1), 0);

  const struct {
    int type;
    double y, z;
  } directions[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {4, 0, -1}};
  for (const auto& d : directions) {
    SCOPED_TRACE(d.type);
    double v[3] = {9, 9, 9};
    ASSERT_EQ(Get_Line_Direction(s, 0, d.type, v), 1);
    expect_vector(v, d.y, d.z);
  }

  const double h = 0.7071067811865475;
  const struct {
    int type;
    double py, pz, vy, vz;
  } corners[] = {{0, 0, -1, -h, -h},
                 {1, 10, -1, h, -h},
                 {2, 10, 1, h, h},
                 {3, 0, 1, -h, h},
                 {4, 0, -1, -h, -h}};
  for (const auto& c : corners) {
    SCOPED_TRACE(c.type);
    int flag = 0;
    double p[3], v[3];
    ASSERT_EQ(Get_Line_Corner(s, 0, c.type, &flag, p, v), 1);
    EXPECT_EQ(flag, 1);
    expect_vector(p, c.py, c.pz);
    expect_vector(v, c.vy, c.vz);
  }
}

TEST_F(OutlineQueries, NodesAreShiftedByTheCentroidAndRequestsOutsideTheCacheAnswerNothing) {
  ImportedSection* s = put(1, "Platte", Thin_Text("Platte", "\nVALUES\n.EY_ 5\n.EZ_ -2\n"));
  ImportedSection* other = put(1, "Andere", Thin_Text("Andere"));
  ASSERT_EQ(Load_Line_Geometry(s), 1);
  int flag = 7;
  double p[3] = {9, 9, 9}, v[3] = {9, 9, 9};
  ASSERT_EQ(Get_Line_Corner(s, 0, 0, &flag, p, v), 1);
  expect_vector(p, -5, 2 - 0.25);

  // Not the loaded section, an index or a type out of range: 0 and outputs
  // unchanged.
  flag = 7;
  p[1] = v[1] = 9;
  EXPECT_EQ(Get_Line_Corner(other, 0, 0, &flag, p, v), 0);
  EXPECT_EQ(Get_Line_Corner(s, 1, 0, &flag, p, v), 0);
  EXPECT_EQ(Get_Line_Corner(s, 0, 5, &flag, p, v), 0);
  EXPECT_EQ(Get_Line_Direction(s, -1, 0, v), 0);
  EXPECT_EQ(Get_Line_Direction(s, 0, -1, v), 0);
  EXPECT_EQ(Get_Line_Corner_Count(other, 0), 0);
  EXPECT_EQ(flag, 7);
  EXPECT_EQ(p[1], 9);
  EXPECT_EQ(v[1], 9);

  // The cached section is answered from memory even after its text changed.
  s->text[0] = 'X';
  EXPECT_EQ(Load_Line_Geometry(s), 1);
  EXPECT_EQ(Load_Line_Geometry(other), 1);
  EXPECT_EQ(Get_Line_Corner_Count(s, 0), 0);
}

TEST_F(OutlineQueries, DamagedThinWalledTextsLoadNothing) {
  const std::string head = "\nOBJECT\n1 0 1\n" + Framed24("T") + "\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no lines block", head + "NODES 2\n1 0 0\n2 10 0\n"},
      {"missing node", head + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 2\n"},
      {"text ends in the nodes", head + "NODES 3\n1 0 0\n2 10 0\n"},
      {"text ends in the lines", head + "NODES 2\n1 0 0\n2 10 0\nLINES 2\n1 1 2 2\n"},
      {"node count beyond 100", head + "NODES 101\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n"},
      {"negative line count", head + "NODES 2\n1 0 0\n2 10 0\nLINES -1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ImportedSection* s = put(1, "T", c.text);
    EXPECT_EQ(Load_Line_Geometry(s), 0);
    EXPECT_EQ(Get_Line_Corner_Count(s, 0), 0);
  }
  // A line of zero length loads but has no direction.
  ImportedSection* s = put(1, "T", head + "NODES 2\n1 3 3\n1 4 4\nLINES 1\n1 1 1 2\n");
  ASSERT_EQ(Load_Line_Geometry(s), 1);
  double v[3];
  int flag;
  EXPECT_EQ(Get_Line_Direction(s, 0, 0, v), 0);
  EXPECT_EQ(Get_Line_Corner(s, 0, 0, &flag, v, v), 0);
}

// A counter-clockwise square: every bisector runs outward along the diagonal
// with the flag 1, as do the edge normals (dz, -dy)/L; the same square
// clockwise turns the flag to -1 and the vector with it.
TEST_F(OutlineQueries, SquareCornersAndEdgeNormals) {
  ImportedSection* ccw =
      put(2, "Dick", thick_text("POLYS 0\n4\n1 0 0 0\n2 2 0 0\n3 2 2 0\n4 0 2 0\n"));
  ImportedSection* cw =
      put(2, "Dick", thick_text("POLYS 0\n4\n1 0 0 0\n2 0 2 0\n3 2 2 0\n4 2 0 0\n"));
  const double h = 0.7071067811865475;
  ASSERT_EQ(Load_Polygon_Geometry(ccw), 1);
  ASSERT_EQ(Get_Polygon_Point_Count(ccw, 0), 4);
  const double out[5][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}, {-h, -h}};
  for (int k = 0; k <= 4; ++k) {
    SCOPED_TRACE(k);
    int flag = 7;
    double p[3], v[3];
    ASSERT_EQ(Get_Polygon_Corner(ccw, 0, k, &flag, p, v), 1);
    EXPECT_EQ(flag, 1);
    expect_vector(v, out[k][0], out[k][1]);
  }
  int flag;
  double p[3], v[3];
  const double normals[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(Get_Polygon_Edge_Normal(ccw, 0, k, v), 1);
    expect_vector(v, normals[k][0], normals[k][1]);
  }
  EXPECT_EQ(Get_Polygon_Edge_Normal(ccw, 0, 4, v), 0);
  EXPECT_EQ(Get_Polygon_Corner(ccw, 0, 5, &flag, p, v), 0);
  EXPECT_EQ(Get_Polygon_Corner(cw, 0, 0, &flag, p, v), 0);  // not the loaded one

  ASSERT_EQ(Load_Polygon_Geometry(cw), 1);
  ASSERT_EQ(Get_Polygon_Corner(cw, 0, 2, &flag, p, v), 1);
  EXPECT_EQ(flag, -1);
  expect_vector(p, 2, 2);
  expect_vector(v, -h, -h);
}

TEST_F(OutlineQueries, StraightCornerHasNoDirection) {
  ImportedSection* s =
      put(2, "Dick", thick_text("POLYS 0\n4\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 1 1 0\n"));
  ASSERT_EQ(Load_Polygon_Geometry(s), 1);
  int flag = 7;
  double p[3], v[3] = {9, 9, 9};
  ASSERT_EQ(Get_Polygon_Corner(s, 0, 1, &flag, p, v), 1);
  EXPECT_EQ(flag, 0);
  expect_vector(p, 1, 0);
  EXPECT_EQ(v[1], 9);
}

// A half circle (rise 0.5 of the chord) over the chord (0,0)-(10,0) keeps its
// end points and gets round(10 * pi/2) = 16 points between them, all on the
// circle of radius 5 about (5,0), bulging to +z; the shift by the centroid
// applies to every point.
TEST_F(OutlineQueries, ArcEdgesBecomeChainsOfPoints) {
  ImportedSection* s =
      put(2, "Dick", thick_text("POLYS 0\n2\n1 0 0 0.5\n2 10 0 0\n") + "VALUES\n.EY_ 5\n");
  ASSERT_EQ(Load_Polygon_Geometry(s), 1);
  ASSERT_EQ(Get_Polygon_Point_Count(s, 0), 18);
  int flag;
  double p[3], v[3];
  ASSERT_EQ(Get_Polygon_Corner(s, 0, 0, &flag, p, v), 1);
  expect_vector(p, -5, 0);
  ASSERT_EQ(Get_Polygon_Corner(s, 0, 17, &flag, p, v), 1);
  expect_vector(p, 5, 0);
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(Get_Polygon_Corner(s, 0, k, &flag, p, v), 1);
    const double angle = kPi - k * kPi / 17;
    EXPECT_NEAR(p[1], 5 * std::cos(angle), 1e-9);
    EXPECT_NEAR(p[2], 5 * std::sin(angle), 1e-9);
  }
  // A flat arc still gets at least three points.
  ImportedSection* flat = put(2, "Dick", thick_text("POLYS 0\n2\n1 0 0 0.01\n2 10 0 0\n"));
  ASSERT_EQ(Load_Polygon_Geometry(flat), 1);
  EXPECT_EQ(Get_Polygon_Point_Count(flat, 0), 5);
}

TEST_F(OutlineQueries, PolygonCountsAreBounded) {
  std::string many = "POLYS 150\n";
  for (int p = 0; p < 100; ++p) many += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
  ImportedSection* s = put(2, "Dick", thick_text(many));
  EXPECT_EQ(Load_Polygon_Geometry(s), 100);
  EXPECT_EQ(Get_Polygon_Point_Count(s, 99), 3);
  EXPECT_EQ(Get_Polygon_Point_Count(s, 100), 0);

  const struct {
    const char* what;
    std::string polys;
  } damaged[] = {
      {"no polygons block", ""},
      {"point count beyond 100", "POLYS 0\n101\n1 0 0 0\n"},
      {"text ends in the points", "POLYS 0\n3\n1 0 0 0\n2 1 0 0\n"},
      {"text ends before a polygon", "POLYS 1\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n"},
      {"malformed point", "POLYS 0\n1\n1 0 x 0\n"},
      {"negative number", "POLYS -1\n"},
  };
  for (const auto& c : damaged) {
    SCOPED_TRACE(c.what);
    ImportedSection* bad = put(2, "Dick", thick_text(c.polys));
    EXPECT_EQ(Load_Polygon_Geometry(bad), 0);
    EXPECT_EQ(Get_Polygon_Point_Count(bad, 0), 0);
  }
}

}  // namespace
