// The outline of a concreted pile foot (see foot_outline.h).
#include "wall/foot_outline.h"

int Build_Wand_Fussumriss(double* x, double* y, const double* wall_x, const double* wall_y,
                          double foot_width, double foot_height) {
  const double left = wall_x[0], right = wall_x[3];
  const double foot = wall_y[0], head = wall_y[1];
  const double v = (foot_width - (right - left)) / 2.0;
  const double px[8] = {left - v, left - v, left, left, right, right, right + v, right + v};
  const double py[8] = {foot, foot_height, foot_height, head, head, foot_height, foot_height, foot};
  for (int i = 0; i < 8; ++i) {
    x[i] = px[i];
    y[i] = py[i];
  }
  return 8;
}
