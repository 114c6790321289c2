// The part of a straight segment inside an axis-parallel rectangle (Liang and Barsky's
// clipping): for drawing only what the page shows, and for asking whether a line runs through
// a text's box. Owns no state.
#pragma once

#include <algorithm>
#include <cmath>

// The part of the segment (x1,y1)-(x2,y2) inside the rectangle [lo_x, hi_x] x [lo_y, hi_y] as
// parameters t0 <= t1 of 0..1; false when none of it is inside (a segment along an edge is
// inside).
inline bool Oli_Clip_Segment(double x1, double y1, double x2, double y2, double lo_x,
                             double lo_y, double hi_x, double hi_y, double* t0, double* t1) {
  *t0 = 0;
  *t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0)
      *t0 = std::max(*t0, r);
    else
      *t1 = std::min(*t1, r);
    if (*t0 > *t1) return false;
  }
  return std::isfinite(*t0) && std::isfinite(*t1);
}
