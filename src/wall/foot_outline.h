// The outline of a soldier pile whose foot is concreted up to the excavation level: the wall
// outline widened on both sides below that level. Stage geometry in centimetres as in
// geometry.h (origin at the wall foot, y upwards). No state.
#pragma once

// Eight points from the six-point wall outline of Build_Wand_Rechteck (x, y: left and right
// edge, head at wall_y[1]), the width of the foot and the height up to which it reaches:
// (left − v, 0), (left − v, h), (left, h), (left, H), (right, H), (right, h), (right + v, h),
// (right + v, 0), v = (foot width − wall width)/2. x and y need room for 8 points; returns 8.
int Build_Wand_Fussumriss(double* x, double* y, const double* wall_x, const double* wall_y,
                          double foot_width, double foot_height);
