// The outline store: hand entry (areas with circular segments, orientation, arcs resolved
// into points), the solid circle, the inside test, holes, the accessors, the joining of the
// chains of an analysed model (through the stand-in analysis), the figure (also through the
// print-list renderer) and the faces of an extruded member.
#include "hostlink/profile_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hostlink/profile_builders.h"
#include "platform/oliview/layout.h"
#include "tests/hostlink/profile_fixture.h"
#include "tests/support/files.h"
#include "tests/support/reset_all.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double y, z, rise;
};

class ProfileOutlines : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }

  // Enters the rings by hand, each closed with the orientation; the result of Finish.
  static int enter(const std::vector<std::vector<Pt>>& rings, int mode, int orientation = 0) {
    EXPECT_EQ(Begin_Manual_Outlines(static_cast<int>(rings.size()), mode), 1);
    for (const std::vector<Pt>& r : rings) {
      Next_Manual_Ring();
      for (const Pt& p : r) Add_Manual_Point(p.y, p.z, p.rise);
      Close_Manual_Ring(orientation);
    }
    return Finish_Manual_Outlines();
  }
  static const Umriss& outline(int i) { return Profile_Outline_Store().outlines[i]; }
  static Pt point(int i, int k, int n) {
    Pt p{};
    EXPECT_EQ(Get_Outline_Point(i, k, n, &p.y, &p.z, &p.rise), 1) << i << " " << k << " " << n;
    return p;
  }
  std::string written(void (*write)(std::FILE*)) {
    const std::string path = dir.file("out");
    std::FILE* f = std::fopen(path.c_str(), "w");
    write(f);
    std::fclose(f);
    return Read_File_Bytes(path);
  }
  TempDir dir{"outline"};
};

const std::vector<Pt> kUnitSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

std::vector<Pt> square(double y0, double z0, double a, bool clockwise = false) {
  std::vector<Pt> s = {{y0, z0, 0}, {y0 + a, z0, 0}, {y0 + a, z0 + a, 0}, {y0, z0 + a, 0}};
  if (clockwise) std::swap(s[1], s[3]);
  return s;
}

TEST_F(ProfileOutlines, SolidCircle) {
  // Mode 2: two half circles of rise -r, area d² pi/4 = 78.5398 (pi 25).
  const Umriss* c = Build_Circle_Outline(10, 2);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Count_Outer_Outlines(), 1);
  EXPECT_EQ(c->vertex_count, 2);
  EXPECT_NEAR(c->area, 78.5398, 1e-4);
  EXPECT_NEAR(Profile_Outline_Store().total_area, 78.5398, 1e-4);
  const Pt a = point(0, 0, 0), b = point(0, 0, 1);
  EXPECT_EQ(a.y, 5);
  EXPECT_EQ(a.z, 0);
  EXPECT_EQ(a.rise, -5);
  EXPECT_NEAR(b.y, -5, 1e-9);
  EXPECT_NEAR(b.z, 0, 1e-9);
  EXPECT_EQ(b.rise, -5);
  double y0 = 0, y1 = 0, z0 = 0, z1 = 0;
  ASSERT_EQ(Get_Outline_Extent(&y0, &y1, &z0, &z1), 1);
  EXPECT_EQ(y0, -5);
  EXPECT_EQ(z1, 5);
  EXPECT_EQ(Build_Circle_Outline(10, 1)->vertex_count, 60);
  EXPECT_EQ(Build_Circle_Outline(10, 0)->vertex_count, 24);
  EXPECT_EQ(Get_Outline_Point_Count(0, 0), 24);
}

TEST_F(ProfileOutlines, HandEnteredSquareAndItsOrientation) {
  struct Case {
    std::vector<Pt> ring;
    int orientation;
    double area;
    double second_y;  // vertex 1 of the stored ring shows the order
    int outer;
  } cases[] = {
      {kUnitSquare, 0, 1, 1, 1},
      {square(0, 0, 1, true), 1, 1, 1, 1},     // reversed: (0, 0) (1, 0) (1, 1) (0, 1)
      {square(0, 0, 1, true), 0, -1, 0, 0},    // kept as entered: a hole of nothing
      {square(0, 0, 1, true), -1, -1, 0, 0},   // already negative: kept
      {kUnitSquare, -1, -1, 0, 0},             // made negative: reversed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    EXPECT_EQ(enter({c.ring}, 2, c.orientation), c.outer);
    EXPECT_DOUBLE_EQ(outline(0).area, c.area);
    EXPECT_EQ(outline(0).vertex_count, 4);
    EXPECT_EQ(outline(0).chain[1].y, c.second_y);
    EXPECT_EQ(outline(0).chain[4].y, 0);  // the chain repeats its first point
  }
}

// The circular segment between chord and arc, G = R² (theta - sin theta) / 2 with
// theta = 2 asin(c / 2R) and R = (o² + c²/4) / 2o; beyond the half circle the rest of the
// circle, pi R² - G.
double segment(double c, double o) {
  const double r = (o * o + c * c / 4) / (2 * o), theta = 2 * std::asin(c / (2 * r));
  const double g = r * r * (theta - std::sin(theta)) / 2;
  return c > 2 * o ? g : kPi * r * r - g;
}

TEST_F(ProfileOutlines, ArcsAddTheirCircularSegments) {
  // A ring of the chord (-1, 0) -> (1, 0) with a rise and the straight edge back: its area is
  // the segment alone, with the sign of -rise.
  struct Case {
    double rise, area;
  } cases[] = {
      {-0.5, 0.698899},       // R = 1.25, theta = 2 asin 0.8
      {0.5, -0.698899},
      {-0.5, segment(2, 0.5)},
      {-1, kPi / 2},            // half circle: pi o² / 2
      {-1.5, segment(2, 1.5)},  // more than a half circle
      {2, -segment(2, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    enter({{{-1, 0, c.rise}, {1, 0, 0}}}, 2);
    EXPECT_NEAR(outline(0).area, c.area, 1e-6);
  }
}

TEST_F(ProfileOutlines, CircleOfTwoHalfArcsIsResolvedIntoPoints) {
  // (1, 0) and (-1, 0), each with rise -1: the unit circle counter-clockwise, area pi in
  // every mode (the exact arcs). Modes 0 and 1 insert n points per half at steps of
  // 180 / (n + 1) degrees: n = trunc(180/15 + 1) = 13, trunc(180/6 + 1) = 31.
  struct Case {
    int mode, inserted;
  } cases[] = {{2, 0}, {0, 13}, {1, 31}, {-1, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(enter({{{1, 0, -1}, {-1, 0, -1}}}, c.mode), 1);
    EXPECT_NEAR(outline(0).area, kPi, 1e-8);
    ASSERT_EQ(Get_Outline_Point_Count(0, 0), 2 + 2 * c.inserted);
    const double step = kPi / (c.inserted + 1);
    for (int n = 0; n < 2 + 2 * c.inserted; ++n) {
      const Pt p = point(0, 0, n);
      EXPECT_NEAR(p.y, std::cos(n * step), 1e-9) << n;
      EXPECT_NEAR(p.z, std::sin(n * step), 1e-9) << n;
      EXPECT_EQ(p.rise, c.mode == 2 ? -1 : 0) << n;
    }
  }
  // Turned round, each rise stays on its edge: it moves to the edge's new start point with
  // its sign changed, and the area comes out positive again.
  ASSERT_EQ(enter({{{1, 0, 1}, {-1, 0, 1}}}, 2, 1), 1);
  EXPECT_NEAR(outline(0).area, kPi, 1e-8);
  EXPECT_EQ(point(0, 0, 1).rise, -1);
}

TEST_F(ProfileOutlines, HandEntryCallsOutsideAnOpenRingDoNothing) {
  ASSERT_EQ(Begin_Manual_Outlines(3, 2), 1);
  Add_Manual_Point(5, 5, 0);  // before the first ring
  EXPECT_EQ(Next_Manual_Ring(), 1);
  for (const Pt& p : kUnitSquare) Add_Manual_Point(p.y, p.z, p.rise);
  Close_Manual_Ring(0);
  EXPECT_EQ(Next_Manual_Ring(), 2);
  for (const Pt& p : square(2, 0, 1)) Add_Manual_Point(p.y, p.z, p.rise);
  Close_Manual_Ring(0);
  Add_Manual_Point(9, 9, 0);  // right after closing: ignored
  Close_Manual_Ring(0);       // closes nothing
  EXPECT_EQ(Next_Manual_Ring(), 3);
  EXPECT_EQ(Next_Manual_Ring(), 4);  // beyond the ring count: nothing is taken
  Add_Manual_Point(9, 9, 0);
  EXPECT_EQ(Finish_Manual_Outlines(), 2);
  EXPECT_EQ(outline(0).vertex_count, 4);
  EXPECT_EQ(outline(1).vertex_count, 4);
  EXPECT_EQ(outline(2).vertex_count, 0);  // never opened
  EXPECT_DOUBLE_EQ(Profile_Outline_Store().total_area, 2);
  double y_max = 0;
  Get_Outline_Extent(nullptr, &y_max, nullptr, nullptr);
  EXPECT_EQ(y_max, 3);
  EXPECT_EQ(Begin_Manual_Outlines(0, 0), 1);
  EXPECT_EQ(Finish_Manual_Outlines(), 0);
}

TEST_F(ProfileOutlines, PointInOutline) {
  UmrissKette chain;
  for (const Pt& p : kUnitSquare) chain.push_back({p.y, p.z, 0});
  chain.push_back(chain.front());
  struct Case {
    double y, z;
    int inside;
  } cases[] = {
      {0.5, 0.5, 1},
      {2, 0.5, 0},
      {-1, 0.5, 0},
      {0.5, 1.5, 0},
      {0, 0.5, 0},            // on the left edge
      {0.5, 1, 0},            // on the top edge
      {1.0005, 0.9995, 0},    // within 0.001 of a vertex
      {0.998, 0.002, 1},      // two thousandths away: inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_Outline(chain, c.y, c.z), c.inside) << c.y << " " << c.z;
  EXPECT_EQ(Point_In_Outline({}, 0.5, 0.5), 0);
}

TEST_F(ProfileOutlines, HolesBelongToTheOuterOutlinesThatHoldThem) {
  // Outer squares 0..10 and 20..30; clockwise rings: inside the first, starting on a vertex
  // of the first, outside both, and one inside the overlap of two outer outlines.
  ASSERT_EQ(enter({square(0, 0, 10), square(2, 2, 2, true), square(0, 0, 1, true),
                   square(12, 0, 2, true), square(20, 0, 10)},
                  2),
            2);
  EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(1), 0);
  EXPECT_DOUBLE_EQ(Profile_Outline_Store().outer[0].net_area, 96);
  EXPECT_DOUBLE_EQ(Profile_Outline_Store().total_area, 196);
  EXPECT_EQ(Get_Outline_Point_Count(0, 1), 4);
  EXPECT_EQ(point(0, 1, 0).y, 2);

  ASSERT_EQ(enter({square(0, 0, 10), square(5, 0, 10), square(6, 2, 2, true)}, 2), 2);
  EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(1), 1);
  EXPECT_DOUBLE_EQ(Profile_Outline_Store().total_area, 192);
}

TEST_F(ProfileOutlines, AccessorsOutOfRangeGiveZeroAndLeaveTheOutputs) {
  double v[4] = {7, 7, 7, 7};
  EXPECT_EQ(Get_Outline_Extent(&v[0], &v[1], &v[2], &v[3]), 0);
  ASSERT_EQ(enter({square(0, 0, 10), square(2, 2, 2, true)}, 2), 1);
  EXPECT_EQ(Get_Outline_Point(0, 0, 4, &v[0], &v[1], &v[2]), 0);  // n = the vertex count
  const int outside[][3] = {{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, -1, 0}, {0, 1, -1}};
  for (const auto& o : outside)
    EXPECT_EQ(Get_Outline_Point(o[0], o[1], o[2], &v[0], &v[1], &v[2]), 0) << o[0] << o[1] << o[2];
  EXPECT_EQ(v[0], 7);
  EXPECT_EQ(v[1], 7);
  EXPECT_EQ(v[2], 7);
  EXPECT_EQ(Get_Outline_Point_Count(0, 2), 0);
  EXPECT_EQ(Get_Outline_Point_Count(1, 0), 0);
  EXPECT_EQ(Get_Outline_Hole_Count(-1), 0);
  Free_Profile_Outlines();
  EXPECT_EQ(Count_Outer_Outlines(), 0);
  EXPECT_EQ(Get_Outline_Point_Count(0, 0), 0);
}

TEST_F(ProfileOutlines, ModelOutlinesAreJoinedAroundTheNodes) {
  DwqbFake& fake = Use_Dwqb_Fake();
  // Flat bar 10 x 2 on the mid-line y = 1: the faces of its one line and the closing copy.
  Model flat(Create_Flat_Model(10, 2));
  ASSERT_EQ(Build_Profile_Outlines(flat.p, 0), 1);
  EXPECT_EQ(fake.calculations, 1);
  EXPECT_EQ(Get_Outline_Point_Count(0, 0), 4);
  EXPECT_DOUBLE_EQ(outline(0).area, 20);
  EXPECT_EQ(outline(0).chain.front().y, outline(0).chain.back().y);
  // Hollow box h 100, b 50, flanges 10, webs 5: one outer outline and one hole, net
  // 2 50 10 + 2 80 5 = 1800. The stand-in's faces do not meet at the corners; the small
  // corner pieces they leave cancel between outline and hole.
  Model box(Create_Hollow_Box_Model(100, 50, 10, 5));
  ASSERT_EQ(Build_Profile_Outlines(box.p, 0), 1);
  EXPECT_EQ(Get_Outline_Hole_Count(0), 1);
  EXPECT_NEAR(Profile_Outline_Store().total_area, 1800, 1e-9);
  const Aussenumriss& a = Profile_Outline_Store().outer[0];
  EXPECT_NEAR(outline(a.outline).area, 50 * 100 - 4 * 2.5 * 5 / 2, 1e-9);
  EXPECT_NEAR(outline(a.holes[0]).area, -(40 * 80 - 4 * 2.5 * 5 / 2), 1e-9);
  double v[4];
  ASSERT_EQ(Get_Outline_Extent(&v[0], &v[1], &v[2], &v[3]), 1);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[1], 50);
  EXPECT_EQ(v[3], 100);
  // Without the analysis nothing is built, and the previous store is gone.
  Register_Profile_Library_Hooks({nullptr});
  EXPECT_EQ(Build_Profile_Outlines(box.p, 0), 0);
  EXPECT_EQ(Count_Outer_Outlines(), 0);
  EXPECT_EQ(Build_Profile_Outlines(nullptr, 0), 0);
}

TEST_F(ProfileOutlines, PiecesAreSampledIntoOneSlotPerSide) {
  DwqbFake& fake = Use_Dwqb_Fake();
  fake.curve_points = 3;
  fake.y_centroid = 1;
  fake.z_centroid = 2;
  // Circular tube: two arcs whose main faces (pieces 2 and 7) are curved with 3 points;
  // the corner pieces 4 and 9 give one point each, piece 1 is unset and piece 0 unused.
  Model tube(Create_Tube_Model(30, 30, 2));
  struct Case {
    int mode, points;
  } cases[] = {{0, 3 + 1}, {1, 6 + 1}, {2, 6 + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(Collect_Profile_Outline_Pieces(tube.p, c.mode), 4);
    const std::vector<UmrissKette>& slots = Profile_Outline_Store().slots;
    for (const UmrissKette& chain : slots) ASSERT_EQ(static_cast<int>(chain.size()), c.points);
    // Mode 2 marks the middle of each arc, the points of odd index on the curved piece.
    for (int j = 0; j < c.points; ++j)
      EXPECT_EQ(slots[0][j].third, c.mode == 2 && j % 2 == 1 ? 1 : 0) << j;
  }
  // Points are taken relative to the centroid: face A of line 0 starts at (29, 16) - (1, 2).
  EXPECT_EQ(Profile_Outline_Store().slots[0][0].y, 28);
  EXPECT_EQ(Profile_Outline_Store().slots[0][0].z, 14);
  // A line without a result moves the slot counter on by one only.
  Model two(New_ProfilModell(3, 2));
  Set_ProfilKnoten(two.p, 1, 10, 0);
  Set_ProfilLinie(two.p, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  Set_ProfilLinie(two.p, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  two->nodes[2]->line_count = 0;  // not handed over: line 1 gets no result
  EXPECT_EQ(Collect_Profile_Outline_Pieces(two.p, 0), 3);
  Register_Profile_Library_Hooks({nullptr});
  EXPECT_EQ(Collect_Profile_Outline_Pieces(two.p, 0), 0);
}

// Chains handed to the joining directly: a model of two lines 0 -> 1 -> 2 and the slots of
// their sides.
struct Chains {
  Model m{New_ProfilModell(3, 2)};
  Chains() {
    Set_ProfilKnoten(m.p, 0, 0, 0);
    Set_ProfilKnoten(m.p, 1, 10, 0);
    Set_ProfilKnoten(m.p, 2, 10, 10);
    Set_ProfilLinie(m.p, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Set_ProfilLinie(m.p, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  }
  static void slots(std::vector<UmrissKette> chains) {
    Profile_Outline_Store().slots = std::move(chains);
  }
};

TEST_F(ProfileOutlines, JoiningMergesCloseJointsAndClosesGaps) {
  Chains c;
  // The faces of an angle whose corner points lie 0.0005 apart at the inner joint: merged.
  // The outline comes back to a point 0.5 from where it started: the first point repeats.
  Chains::slots({{{0, -0.5, 0}, {10.5, -0.5, 0}},
                 {{9.5, 0.5, 0}, {0, 0.5, 0}},
                 {{10.5, -0.5, 0}, {10.5, 10, 0}},
                 {{9.5, 10, 0}, {9.5, 0.5005, 0}}});
  ASSERT_EQ(Join_Profile_Outlines(c.m.p, 0), 1);
  const UmrissKette& chain = outline(0).chain;
  // (0, -0.5) (10.5, -0.5) [the next chain's first point merged] (10.5, 10) (9.5, 10)
  // (9.5, 0.5005) [(9.5, 0.5) merged] (0, 0.5) and the copy (0, -0.5): an L of
  // 10.5 x 1 + 1 x 9.5 = 20.
  ASSERT_EQ(chain.size(), 7u);
  EXPECT_EQ(chain[4].z, 0.5005);
  EXPECT_EQ(chain[5].y, 0);
  EXPECT_EQ(chain[6].z, -0.5);
  EXPECT_NEAR(outline(0).area, 20 + 9.5 * 0.0005 / 2, 1e-12);
  EXPECT_TRUE(Profile_Outline_Store().slots.empty());

  // An empty continuation slot ends the chain; a continuation of one point on the end
  // point is taken and ends it too. Neither loops.
  Chains::slots({{{0, -0.5, 0}, {10.5, -0.5, 0}}, {}, {}, {{0, 0, 0}}});
  Join_Profile_Outlines(c.m.p, 0);
  ASSERT_EQ(Profile_Outline_Store().outlines.size(), 2u);
  EXPECT_EQ(outline(0).vertex_count, 1);
  Chains::slots({{{0, -0.5, 0}, {10.5, -0.5, 0}}, {}, {{10.5, -0.5, 0}}, {{9.5, 10, 0}, {9.5, 1, 0}}});
  Join_Profile_Outlines(c.m.p, 0);
  ASSERT_EQ(Profile_Outline_Store().outlines.size(), 2u);
  EXPECT_EQ(outline(0).vertex_count, 1);
  EXPECT_EQ(outline(1).vertex_count, 1);
}

TEST_F(ProfileOutlines, ArcMarkersBecomeRises) {
  // Mode 2: the marker in the middle of an arc is replaced by the rise of the arc through
  // the three points, kept on the point before it: (0, 0) (1, 1) (2, 0) is a half circle of
  // rise 1 over the chord 2, area -pi/2 (a rise to the left makes the area smaller).
  Chains c;
  Chains::slots({{{0, 0, 0}, {1, 1, 1}, {2, 0, 0}}, {}, {}, {}});
  Join_Profile_Outlines(c.m.p, 2);
  const Umriss& u = outline(0);
  ASSERT_EQ(u.chain.size(), 2u);
  EXPECT_EQ(u.chain[0].third, 1);
  EXPECT_NEAR(u.area, -kPi / 2, 1e-8);
  EXPECT_EQ(Profile_Outline_Store().z_max, 1);  // the extent still holds the arc's middle
}

TEST_F(ProfileOutlines, FigureOfOutlinesAndHoles) {
  EXPECT_EQ(written([](std::FILE* f) { Plot_Profile_Outlines(f, 0, 0, 2, 4); }), "");
  enter({kUnitSquare}, 2);
  // Into 2 x 4 the scale is 2; X = 2 (1 - y), Y = 2 (1 - z).
  const std::string pts[] = {"2.000000 2.000000", "0.000000 2.000000", "0.000000 0.000000",
                             "2.000000 0.000000"};
  std::string expected = " 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n";
  for (const std::string& p : pts) expected += " " + p + "\n";
  expected += " 61\n 50 0 0 0\n 60\n";
  for (int k = 0; k < 4; ++k) expected += "1 " + pts[k] + " " + pts[(k + 1) % 4] + "\n";
  EXPECT_EQ(written([](std::FILE* f) { Plot_Profile_Outlines(f, 0, 0, 2, 4); }), expected);
  Plot_Profile_Outlines(nullptr, 0, 0, 2, 4);

  enter({square(0, 0, 10), square(2, 2, 2, true)}, 2);
  const std::string two = written([](std::FILE* f) { Plot_Profile_Outlines(f, 0, 0, 10, 10); });
  EXPECT_EQ(two.substr(0, 5), " 4 2\n");
  EXPECT_EQ(Count_Of(two, " 50 104 156 104\n"), 1);
  EXPECT_EQ(Count_Of(two, " 20 33\n"), 1);
  EXPECT_EQ(Count_Of(two, " 50 255 255 255\n"), 1);
  EXPECT_EQ(Count_Of(two, " 20  0\n"), 1);
  EXPECT_EQ(Count_Of(two, " 50 0 0 0\n"), 2);
  EXPECT_EQ(Count_Of(two, "\n1 "), 8);
  EXPECT_LT(two.find(" 50 104 156 104"), two.find(" 50 255 255 255"));

  // Through the print-list renderer: the outline filled (its pattern lightens the green),
  // the hole white over it, the eight edges black below the page's head rule.
  const std::string list = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n" + two + " -1\n";
  const OliPages pages = Oli_Layout_Document(Oli_Read_Document_Text(list, ".", OliReadOptions{}), "B");
  ASSERT_EQ(pages.pages.size(), 1u);
  std::vector<OliColour> fills;
  int edges = 0;
  for (const OliItem& it : pages.pages[0].items) {
    if (it.kind == OliItemKind::Fill) fills.push_back(it.colour);
    if (it.kind == OliItemKind::Line && it.points[1] >= kOliPageTop && it.colour.r == 0 &&
        it.colour.g == 0 && it.colour.b == 0)
      ++edges;
  }
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_GT(fills[0].g, fills[0].r);
  EXPECT_GT(fills[0].g, fills[0].b);
  EXPECT_EQ(fills[1].r, 1);
  EXPECT_EQ(fills[1].g, 1);
  EXPECT_EQ(fills[1].b, 1);
  EXPECT_EQ(edges, 8);

  // A ring without vertices: the area command with 0 and no edges.
  Profile_Outline_Store().outlines[1].vertex_count = 0;
  const std::string empty = written([](std::FILE* f) { Plot_Profile_Outlines(f, 0, 0, 10, 10); });
  EXPECT_NE(empty.find(" 20  0\n 60\n 18 0\n 61\n 50 0 0 0\n 60\n"), std::string::npos);
  EXPECT_EQ(Count_Of(empty, "\n1 "), 4);

  // Two half circles of a chord on z = 0: area, but the extent has no height.
  ASSERT_EQ(enter({{{1, 0, -1}, {-1, 0, -1}}}, 2), 1);
  EXPECT_EQ(written([](std::FILE* f) { Plot_Profile_Outlines(f, 0, 0, 10, 10); }), "");
}

TEST_F(ProfileOutlines, ExtrudedMemberFaces) {
  // The unit square from (0, 0, 0) to (100, 0, 0), member axes x = (1, 0, 0), y = (0, 1, 0),
  // z = (0, 0, 1): section points at 0.01 (y, z).
  static const double start[3] = {0, 0, 0}, end[3] = {100, 0, 0};
  static const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  enter({kUnitSquare}, 2);
  const std::string faces = written(
      [](std::FILE* f) { Write_Extruded_Profile(nullptr, f, 7, 0, start, end, axes); });
  const double h = 0.01 / std::sqrt(2.0);
  char normal[64];
  std::snprintf(normal, sizeof normal, " %.5f %.5f %.5f\n", -h, 0.0, -h);
  // First edge (0, 0) -> (1, 0): outward normal (0, -1), i.e. -0.01 e_z.
  const std::string side =
      "4 7 1\n0.00000 0.00000 -0.01000\n"
      " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n"
      " 0 0.00000 0.01000 0.00000 0.00000 0.00000 0.00000\n"
      " 0 100.00000 0.01000 0.00000 0.00000 0.00000 0.00000\n"
      " 0 100.00000 0.00000 0.00000 0.00000 0.00000 0.00000\n";
  EXPECT_EQ(faces.substr(0, side.size()), side);
  EXPECT_EQ(Count_Of(faces, "4 7 1\n"), 4);
  // Start cap: the normal -0.01 e_x, vertex 0 with 0.01 (-e_x - e_z) / sqrt 2.
  const std::string cap = "4 7 0\n-0.01000 -0.00000 -0.00000\n 1 0.00000 0.00000 0.00000" +
                          std::string(normal);
  EXPECT_NE(faces.find(cap), std::string::npos);
  EXPECT_LT(faces.find(cap), faces.find("4 7 0\n0.01000 0.00000 0.00000\n 1 100.00000"));

  // With a hole the cap has 4 + 4 + 1 + 2 vertex lines: the outline, a line back to its
  // vertex 0, the hole (999 at its vertex 0), a line back to its vertex 0 and one to the
  // outline's vertex 0.
  enter({square(0, 0, 10), square(2, 2, 2, true)}, 2);
  const std::string holed = written(
      [](std::FILE* f) { Write_Extruded_Profile(nullptr, f, 3, 0, start, end, axes); });
  EXPECT_EQ(Count_Of(holed, "4 3 1\n"), 8);
  EXPECT_EQ(Count_Of(holed, "11 3 0\n"), 2);
  std::vector<int> flags;
  const std::size_t at = holed.find("11 3 0\n");
  std::size_t line = holed.find('\n', holed.find('\n', at) + 1) + 1;
  for (int i = 0; i < 11; ++i, line = holed.find('\n', line) + 1)
    flags.push_back(std::stoi(holed.substr(line, 5)));
  EXPECT_EQ(flags, (std::vector<int>{1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));

  // With a model the store is built for it first; nothing without a file or outlines.
  Use_Dwqb_Fake();
  Model flat(Create_Flat_Model(10, 2));
  Write_Extruded_Profile(flat.p, nullptr, 1, 0, start, end, axes);
  EXPECT_EQ(Count_Outer_Outlines(), 1);
  Free_Profile_Outlines();
  EXPECT_EQ(written([](std::FILE* f) { Write_Extruded_Profile(nullptr, f, 1, 0, start, end, axes); }),
            "");
}

}  // namespace
