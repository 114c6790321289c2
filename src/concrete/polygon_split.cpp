// Splitting a polygon by a line (see polygon_split.h). Owns no state.
//
// In the frame of the cut line (the line is the x axis) a walk along the polygon's edges
// notes every change of side as a crossing and appends its point. Sorted along the line,
// crossings 2k and 2k + 1 bound the stretches of the line inside a simple polygon. A part
// on one side is then traced from a crossing where the polygon enters that side: forward
// over the polygon's points until the edge that leaves the side, then along the line to
// the paired crossing, and on until the trace is back at its start.
#include "concrete/polygon_split.h"

#include <cmath>
#include <utility>

#include "base/plane_geometry.h"
#include "concrete/lines_2d.h"

namespace {

constexpr double kAxisX[2] = {0.0, 1.0};
constexpr double kAxisY[2] = {0.0, 0.0};

struct Crossing {
  int from;    // the crossing lies on the edge from point `from` to the next one
  int enters;  // the side the polygon enters there: -1 right of the line, +1 left
};

// Crossing index whose edge starts at point v, or -1.
int crossing_from(const Crossing cr[], int nc, int v) {
  for (int k = 0; k < nc; ++k)
    if (cr[k].from == v) return k;
  return -1;
}

// Traces the parts of one side into indices[] from `written` on; returns the new fill.
int trace_side(int side, int n, const Crossing cr[], int nc, int* part_count, int counts[],
               int indices[], int written) {
  bool started[kMaxSplitCrossings] = {};
  for (int k = 0; k < nc; ++k) {
    if (cr[k].enters != side || started[k]) continue;
    int len = 0;
    int c = k;
    for (;;) {
      started[c] = true;
      indices[written + len++] = n + c;
      int v = cr[c].from + 1 < n ? cr[c].from + 1 : 0;
      int exit = -1;
      for (int steps = 0; steps < n && exit < 0; ++steps) {
        indices[written + len++] = v;
        exit = crossing_from(cr, nc, v);
        v = v + 1 < n ? v + 1 : 0;
      }
      indices[written + len++] = n + exit;
      const int next = exit ^ 1;  // pairs (0, 1), (2, 3), ... along the line
      // A simple polygon always enters the side again at the paired crossing; anything
      // else (a self-crossing outline) closes the part here.
      if (next == k || next >= nc || cr[next].enters != side || started[next]) break;
      c = next;
    }
    counts[*part_count] = side < 0 ? -len : len;
    ++*part_count;
    written += len;
  }
  return written;
}

}  // namespace

int Split_Polygon_By_Line_2D(double x[], double y[], int n, int capacity, double lx[2],
                             double ly[2], int* part_count, int counts[], int indices[]) {
  *part_count = 0;
  counts[0] = 0;
  if (n < 3 || n >= capacity) return 1;

  // Into the frame of the cut line: turned by -phi about the origin, then shifted by the
  // line's height h, so that the line is the x axis.
  const double phi = std::atan2(ly[1] - ly[0], lx[1] - lx[0]);
  Map_Points_To_Global(lx, ly, 2, 0.0, 0.0, -phi, 1.0);
  Map_Points_To_Global(x, y, n, 0.0, 0.0, -phi, 1.0);
  const double h = ly[0];
  ly[0] = ly[1] = 0.0;
  for (int i = 0; i < n; ++i) y[i] -= h;

  int used = n;
  const auto back = [&](int result) {
    for (int i = 0; i < used; ++i) y[i] += h;
    ly[0] = ly[1] = h;
    Map_Points_To_Global(x, y, used, 0.0, 0.0, phi, 1.0);
    Map_Points_To_Global(lx, ly, 2, 0.0, 0.0, phi, 1.0);
    return result;
  };

  Crossing cr[kMaxSplitCrossings];
  int nc = 0;
  const int first_side = y[0] >= 0 ? 1 : -1;
  int side = first_side;
  const auto cross = [&](int a, int b) {
    if (used >= capacity || nc >= kMaxSplitCrossings) return false;
    const double ex[2] = {x[a], x[b]};
    const double ey[2] = {y[a], y[b]};
    double xc = 0, yc = 0, t_edge = 0, t_axis = 0;
    if (Intersect_Lines_2D_Param(&xc, &yc, ex, ey, kAxisX, kAxisY, &t_edge, &t_axis) != 1) {
      // An edge within the parallel tolerance of the line: its own linear interpolation.
      const double dy = y[a] - y[b];
      xc = dy != 0 ? x[a] + (x[b] - x[a]) * y[a] / dy : x[b];
    }
    x[used] = xc;
    y[used] = 0.0;  // on the line
    ++used;
    side = -side;
    cr[nc++] = {a, side};
    return true;
  };
  for (int i = 1; i < n; ++i)
    if (y[i] * side < 0 && !cross(i - 1, i)) return back(2);
  // The closing edge crosses when the walk ends on the other side than point 0 started;
  // asking for the side itself keeps the count even when point 0 lies on the line.
  if (side != first_side && !cross(n - 1, 0)) return back(2);
  if (nc < 2) return back(3);

  // Along the line by x, the crossing records and their points alike.
  for (int pass = nc - 1; pass > 0; --pass)
    for (int k = 0; k < pass; ++k)
      if (x[n + k] > x[n + k + 1]) {
        std::swap(x[n + k], x[n + k + 1]);
        std::swap(cr[k], cr[k + 1]);
      }

  const int written = trace_side(-1, n, cr, nc, part_count, counts, indices, 0);
  trace_side(1, n, cr, nc, part_count, counts, indices, written);
  return back(0);
}
