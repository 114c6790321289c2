// The outline of a soldier pile concreted up to the excavation level, as the system plot
// draws it: the flange width widened by v = (foot width − flange width)/2 on each side from
// the wall foot up to the excavation level.
#include <gtest/gtest.h>

#include "wall/foot_outline.h"
#include "wall/geometry.h"

namespace {

TEST(WandFussumriss, EightPointsWidenTheWallBelowTheExcavationLevel) {
  struct Case {
    double flange, foot, H, level;  // cm
    double x[8], y[8];
  } cases[] = {
      // Flange 30 cm about x = 40 (edges 25 and 55), foot 60 cm: v = 15.
      {30, 60, 1200, 800, {10, 10, 25, 25, 55, 55, 70, 70}, {0, 800, 800, 1200, 1200, 800, 800, 0}},
      // A foot narrower than the flange steps inwards (v = −5); excavation level at the foot.
      {30, 20, 900, 0, {30, 30, 25, 25, 55, 55, 50, 50}, {0, 0, 0, 900, 900, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    double wx[6], wy[6], x[8], y[8];
    Build_Wand_Rechteck(40.0, wx, wy, c.flange, c.H);
    EXPECT_EQ(Build_Wand_Fussumriss(x, y, wx, wy, c.foot, c.level), 8);
    for (int i = 0; i < 8; ++i) {
      EXPECT_DOUBLE_EQ(x[i], c.x[i]) << "foot " << c.foot << ", point " << i;
      EXPECT_DOUBLE_EQ(y[i], c.y[i]) << "foot " << c.foot << ", point " << i;
    }
  }
}

}  // namespace
