// Splitting a polygon by a straight line into the parts on either side of it. Owns no
// state and allocates nothing; it records at most 20 crossings of the line on the stack.
#pragma once

// Largest number of crossings of the cut line that Split_Polygon_By_Line_2D records.
inline constexpr int kMaxSplitCrossings = 20;

// Splits the simple polygon of the n points x[], y[] by the line through (lx[0], ly[0]) and
// (lx[1], ly[1]). The arrays have room for `capacity` points: the crossings of the line are
// appended behind the polygon's points in ascending order along the line (from its first
// point towards its second), so crossing k is point n + k.
//
// The parts come as lists of point indices, one after the other in indices[] (room for
// n + 2 * 20 indices), with their lengths in counts[] (room for 20): the parts to the
// right of the line first, with negated counts, then those to the left with positive
// counts; part_count is their number. Each part starts at a crossing, follows the polygon
// in its own point order and runs along the line from one crossing to the next.
//
// Points on the line count to the side the walk along the polygon came from (point 0: to
// the left). The polygon and the cut line are worked on in a frame where the line is the
// x axis and turned back before every return, so the caller's points keep their values up
// to rounding.
//
// Results: 0 split; 1 fewer than 3 points or no room behind them (n >= capacity), nothing
// touched and part_count, counts[0] 0; 2 the crossings exceed the room behind the points or
// 20 (those found so far are appended, no parts); 3 fewer than two crossings, no parts.
int Split_Polygon_By_Line_2D(double x[], double y[], int n, int capacity, double lx[2],
                             double ly[2], int* part_count, int counts[], int indices[]);
