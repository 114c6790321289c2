// The course of a wall line of the thin-walled section: straight or a circular arc between
// its two nodes, with a half thickness h(τ) = h_mean + h_slope·τ that varies linearly.
//
// Course parameter τ runs from −1 at the start node to +1 at the end node; the face factor c
// selects a point across the wall: 0 the course, −1 face A (right of start → end), +1 face B
// (left). A point at (τ, c) lies at the normal distance c·h(τ) from the course. Tangent
// t = (cos φ, sin φ) of the chord direction φ, left normal n = (−sin φ, cos φ).
//
// Owns no state.
#pragma once

#include <cstdint>

struct DwqbCurve {
  double y_a, z_a, y_e, z_e;
  double rise;  // signed arc rise: distance of the arc's midpoint from the chord, + to the left
  double h_mean, h_slope;
  double length;      // chord (straight) or arc length
  double half_chord;  // straight course only
  double y_m, z_m;    // chord midpoint (straight) or arc centre (arc)
  double radius;      // signed; 0 for a straight course
  double angle;       // chord direction φ
  double half_angle;  // signed half opening angle θ of the arc; 0 for a straight course
  double cos, sin;
  double tolerance;
  int32_t segments;  // chords of an arc; 0 for a straight course
};

inline constexpr double kDwqbTolerance = 0.001;

// |rise| ≤ D·tolerance is straight. A chord of zero length leaves a degenerate course.
void Build_Curve(double y_a, double z_a, double y_e, double z_e, double rise, double t_a, double t_e,
                 double tolerance, DwqbCurve* curve);
void Curve_Point(const DwqbCurve* curve, double tau, double* y, double* z);
void Curve_Face_Point(double tau, double c, const DwqbCurve* curve, double* y, double* z);
// The derivative of Curve_Face_Point with respect to τ.
void Curve_Face_Tangent(double tau, double c, const DwqbCurve* curve, double* dy, double* dz);
// The inverse of Curve_Face_Point.
void Curve_Parameter(double y, double z, const DwqbCurve* curve, double* tau, double* c);

using DwqbSegmentFn = int (*)(double y_prev, double z_prev, double y, double z, double s_prev,
                              double s, void* user);
// Walks the n chords of a course (n < 0: its own count; fewer than 1: 1), calling fn per
// chord; a result of 0 stops the walk. The last callback result.
int Walk_Curve_Segments(const DwqbCurve* curve, int n, DwqbSegmentFn fn, void* user);
