// Stage geometry (geometry.h).
#include "wall/geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "component/component.h"
#include "concrete/lines_2d.h"
#include "wall/check_defs.h"

namespace {

constexpr double kTolerance = 0.00001;

// The farthest end on the earth side of the surface loads of the load cases active in the
// stage; `end` keeps the terrain's own end it starts with when none reaches farther.
struct LoadEnd {
  int stage;
  double wall_right;
  const double* berm_x;  // x of each berm's upper point
  int berm_count;
  double end;
};

int farthest_load(int index, LastbildDaten* record, void* user) {
  auto* e = static_cast<LoadEnd*>(user);
  if (Get_Lastfall_Aushub_Flag(index, e->stage) == 0) return 1;
  const int reference = record->ints[kLbReference];
  const double length = record->values[kLbLength] > 0.0 ? record->values[kLbLength] : 0.0;
  const double reach = 100.0 * (record->values[kLbStart] + length);
  double x = 0.0;
  if (reference == 1) x = e->wall_right + reach;
  else if (reference >= 2 && reference - 2 < e->berm_count) x = e->berm_x[reference - 2] + reach;
  else return 1;  // referred to the excavation bottom
  if (x > e->end) e->end = x;
  return 1;
}

}  // namespace

double Wand_Breite(const WallData& wall) {
  switch (wall.wall_kind) {
    case 0: return wall.height * 0.1;
    case 1: return wall.girder_width * 0.1;
    case 2: return 100.0 * wall.pile_diameter;
    default: return 0.0;
  }
}

void Build_Wand_Rechteck(double centre, double* x, double* y, double width, double height) {
  const double left = centre - width / 2.0;
  const double right = centre + width / 2.0;
  const double px[6] = {left, left, right, right, centre, centre};
  const double py[6] = {0.0, height, height, 0.0, height, 0.0};
  for (int i = 0; i < 6; ++i) {
    x[i] = px[i];
    y[i] = py[i];
  }
}

int Build_Gelaendeumriss(int* count, double* x, double* y, const double* wall_x,
                         const double* wall_y, int stage, int berm_count, const Boeschung* berms,
                         double y_beta_100, double beta_degrees, double end_length) {
  int n = 0;
  x[n] = wall_x[4];
  y[n] = wall_y[4];
  ++n;
  std::vector<double> berm_x;
  for (int k = 0; k < berm_count; ++k) {
    const Boeschung& b = berms[k];
    x[n] = x[n - 1] + 100.0 * b.berm_start_y;
    y[n] = y[n - 1];
    ++n;
    x[n] = x[n - 1] + 100.0 * b.berm_length;
    y[n] = y[n - 1] + 100.0 * b.berm_height;
    berm_x.push_back(x[n]);
    ++n;
  }
  if (std::fabs(beta_degrees) >= kTolerance) {
    if (std::fabs(y_beta_100) >= kTolerance) {
      x[n] = x[n - 1] + y_beta_100;
      y[n] = y[n - 1];
      ++n;
    }
    x[n] = x[n - 1] + end_length;
    y[n] = y[n - 1] + end_length * std::tan(beta_degrees * std::numbers::pi / 180.0);
  } else {
    x[n] = x[n - 1] + end_length;
    y[n] = y[n - 1];
  }
  ++n;
  LoadEnd end{stage, wall_x[3], berm_x.data(), berm_count, x[n - 1]};
  Iterate_LastbildDaten(0, farthest_load, &end);
  // The general slope goes on under a load that reaches beyond its drawn end: the last point
  // moves out along it, so that a load's pieces rise with the terrain up to their end.
  if (std::fabs(beta_degrees) >= kTolerance)
    y[n - 1] += (end.end - x[n - 1]) * std::tan(beta_degrees * std::numbers::pi / 180.0);
  x[n - 1] = end.end;
  x[n] = x[n - 1];
  y[n] = 0.0;
  ++n;
  x[n] = wall_x[3];
  y[n] = wall_y[3];
  ++n;
  *count = n;
  return n;
}

int Build_Aushubumriss(int* count, double* x, double* y, const double* wall_x,
                       const double* wall_y, double depth_100) {
  const double x0 = wall_x[0];
  const double y0 = wall_y[0];
  const double ye = (wall_y[1] - y0) - depth_100;
  const double px[4] = {x0, x0 - 200.0, x0 - 200.0, x0};
  const double py[4] = {y0, y0, ye, ye};
  for (int i = 0; i < 4; ++i) {
    x[i] = px[i];
    y[i] = py[i];
  }
  *count = 4;
  return 4;
}

int Intersect_Wand_Horizontale(double level, double x0, double y0, double x1, double y1,
                               double* out_x) {
  const double xs1[2] = {x0, x1};
  const double ys1[2] = {y0, y1};
  const double xs2[2] = {0.0, 1.0};
  const double ys2[2] = {level, level};
  double px = 0.0;
  double py = 0.0;
  if (Intersect_Lines_2D(&px, &py, xs1, ys1, xs2, ys2) != 1) return 0;
  *out_x = px;
  return 1;
}

int Intersect_Gelaende_Horizontale(double level, const double* x, const double* y, int count,
                                   double* out_x) {
  const int last = count - 3;  // the last terrain point; two closing points follow it
  if (last < 1) return 0;
  return Intersect_Wand_Horizontale(level, x[last - 1], y[last - 1], x[last], y[last], out_x);
}
