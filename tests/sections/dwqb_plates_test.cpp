// Plate elements of thin-walled sections: which lines form one plate, how its ends are
// supported, and its clear width where the walls it meets take their share (worked by hand
// on the outlines of single lines, angles and straight runs).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_plates.h"

namespace {

using DwqbPlatesTest = DwqbOutlineFixture;

struct Plate {
  int32_t code = 0, first = 0, start_flag = 0, last = 0, end_flag = 0;
  double cut_start = 0, cut_end = 0, c = 0, t = 0;
};

Plate plate(int number) {
  Plate p;
  EXPECT_EQ(Dwqb_Get_Plate_Element(number, &p.code, &p.first, &p.start_flag, &p.cut_start, &p.last,
                                   &p.end_flag, &p.cut_end, &p.c, &p.t),
            1)
      << "line " << number;
  return p;
}

struct Line {
  int number, start, end;
  double t;
};

struct ChainCase {
  const char* name;
  std::vector<Pt> nodes;
  std::vector<Line> lines;
  int chains;
};

TEST_F(DwqbPlatesTest, LinesRunningStraightThroughTwoEndedNodesFormOneChain) {
  const double bent = 0.05, kinked = 0.2;  // rad off the first line's direction
  const ChainCase cases[] = {
      {"single line", {{0, 0}, {100, 0}}, {{1, 1, 2, 10}}, 1},
      {"three collinear, the middle one reversed",
       {{0, 0}, {50, 0}, {100, 0}, {150, 0}}, {{1, 1, 2, 10}, {2, 3, 2, 10}, {3, 3, 4, 10}}, 1},
      {"along z, the second line reversed",
       {{0, 0}, {0, 50}, {0, 100}}, {{1, 1, 2, 10}, {2, 3, 2, 10}}, 1},
      {"along z, the reversed line first",
       {{0, 0}, {0, 50}, {0, 100}}, {{2, 3, 2, 10}, {1, 1, 2, 10}}, 1},
      {"bent within 0.1 rad",
       {{0, 0}, {50, 0}, {50 + 50 * std::cos(bent), 50 * std::sin(bent)}},
       {{1, 1, 2, 10}, {2, 2, 3, 10}}, 1},
      {"kinked by more", {{0, 0}, {50, 0}, {50 + 50 * std::cos(kinked), 50 * std::sin(kinked)}},
       {{1, 1, 2, 10}, {2, 2, 3, 10}}, 2},
      {"right angle", {{0, 0}, {100, 0}, {100, 50}}, {{1, 1, 2, 10}, {2, 2, 3, 6}}, 2},
      {"straight through a node of three ends",
       {{0, 0}, {50, 0}, {100, 0}, {50, 40}}, {{1, 1, 2, 10}, {2, 2, 3, 10}, {3, 2, 4, 6}}, 3},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dwqb_Clear();
    nodes(c.nodes);
    for (const Line& l : c.lines) Dwqb_Add_Line_Uniform(l.number, l.start, l.end, l.t);
    ASSERT_EQ(calc(), 0);
    EXPECT_EQ(Plate_Elements(1, 0), c.chains);
  }
}

TEST_F(DwqbPlatesTest, SingleLineIsOnePlateWithTwoFreeEnds) {
  nodes({{0, 0}, {100, 0}});
  Dwqb_Add_Line_Uniform(7, 1, 2, 8);
  ASSERT_EQ(calc(), 0);
  const Plate p = plate(7);
  EXPECT_EQ(Dwqb_Find_Line(7)->chain, 1);
  EXPECT_EQ(p.code, 0);
  EXPECT_EQ(p.start_flag, 0);
  EXPECT_EQ(p.end_flag, 1);
  EXPECT_EQ(p.cut_start, 0);
  EXPECT_EQ(p.cut_end, 0);
  EXPECT_EQ(p.c, 100);
  EXPECT_EQ(p.t, 8);
  // Without the outline method no cut is made either.
  EXPECT_EQ(Plate_Elements(0, 0), 1);
  EXPECT_EQ(plate(7).c, 100);
}

TEST_F(DwqbPlatesTest, AngleLegsAreSupportedAtTheCornerAndMeasuredToTheOuterFaces) {
  // Legs 100 (t 10) along y and 50 (t 6) along z meeting at (100, 0). The faces of one leg
  // end at the other leg's faces, 3 (or 5) short of the corner node inside and as far
  // beyond it outside.
  nodes({{0, 0}, {100, 0}, {100, 50}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 6);
  ASSERT_EQ(calc(), 0);
  // Two plates of one part: the calculation ends with the second variant, the outer faces.
  Plate leg = plate(1), other = plate(2);
  EXPECT_EQ(leg.code, 2);  // the far end, at the corner
  EXPECT_EQ(other.code, 1);
  EXPECT_NEAR(leg.c, 103, 1e-9);
  EXPECT_NEAR(leg.cut_end, -0.03, 1e-12);
  EXPECT_EQ(leg.cut_start, 0);
  EXPECT_NEAR(leg.t, 10, 1e-12);
  EXPECT_NEAR(other.c, 55, 1e-9);
  EXPECT_NEAR(other.cut_start, -0.1, 1e-12);
  EXPECT_NEAR(other.t, 6, 1e-12);
  // The first variant takes the inner faces.
  ASSERT_EQ(Plate_Elements(1, 0), 2);
  leg = plate(1);
  other = plate(2);
  EXPECT_NEAR(leg.c, 97, 1e-9);
  EXPECT_NEAR(leg.cut_end, 0.03, 1e-12);
  EXPECT_NEAR(leg.t, 10, 1e-12);
  EXPECT_NEAR(other.c, 45, 1e-9);
}

TEST_F(DwqbPlatesTest, MembersOfAChainShareItsValuesWithTheCodeNegated) {
  // The middle line first in the list and reversed: 3→2, 1→2, 3→4, then 4→5 upwards.
  nodes({{0, 0}, {50, 0}, {100, 0}, {150, 0}, {150, 40}});
  Dwqb_Add_Line_Uniform(1, 3, 2, 10);
  Dwqb_Add_Line_Uniform(2, 1, 2, 10);
  Dwqb_Add_Line_Uniform(3, 3, 4, 10);
  Dwqb_Add_Line_Uniform(4, 4, 5, 6);
  ASSERT_EQ(calc(), 0);
  // Line 1 opens the chain; backwards from node 3 it runs to node 4, where the chain turns
  // (supported start end, line 3 at list position 2, which does not start there), forwards
  // to the free node 1 (line 2 at position 1, which starts there).
  const Plate opening = plate(1);
  EXPECT_EQ(opening.code, 1);
  EXPECT_EQ(opening.first, 2);
  EXPECT_EQ(opening.last, 1);
  EXPECT_EQ(opening.start_flag, 1);
  EXPECT_EQ(opening.end_flag, 0);
  // 150 long, and 3 beyond node 4 to the outer face of line 4 (the second variant: two
  // plates in one part).
  EXPECT_NEAR(opening.c, 153, 1e-9);
  EXPECT_NEAR(opening.cut_start, -3.0 / 150, 1e-12);
  EXPECT_EQ(opening.cut_end, 0);
  for (int member : {2, 3}) {
    SCOPED_TRACE(member);
    const Plate p = plate(member);
    EXPECT_EQ(p.code, -1);
    EXPECT_EQ(p.first, opening.first);
    EXPECT_EQ(p.last, opening.last);
    EXPECT_EQ(p.c, opening.c);
    EXPECT_EQ(p.t, opening.t);
    EXPECT_EQ(p.cut_start, opening.cut_start);
    EXPECT_EQ(Dwqb_Find_Line(member)->chain, 1);
  }
  EXPECT_EQ(Dwqb_Find_Line(4)->chain, 2);
  EXPECT_NEAR(plate(4).c, 45, 1e-9);
}

TEST_F(DwqbPlatesTest, AuxiliaryLineBelongsToNoChain) {
  nodes({{0, 0}, {100, 0}, {0, 50}, {100, 50}});
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  DwqbLineProps props{};
  props.t_start = props.t_end = 1;
  Dwqb_Add_Line(2, 1, 3, 4, &props);
  ASSERT_EQ(calc(), 0);
  EXPECT_EQ(plate(2).code, -2);
  EXPECT_EQ(Dwqb_Find_Line(2)->chain, 1);
  EXPECT_EQ(plate(1).code, 0);
  EXPECT_EQ(plate(1).c, 100);
  // The classical method knows no auxiliary lines.
  EXPECT_EQ(Plate_Elements(0, 0), 2);
  EXPECT_EQ(plate(2).code, 0);
}

}  // namespace
