// The numeric rules shared by the plane geometry of the concrete library (internal).
//
// One absolute tolerance serves every comparison: two points coincide when both coordinate
// differences are below it, a value counts as zero when its magnitude is below it. Angles
// come in as degrees and are turned into radians with one constant, so every routine
// rounds the same way.
#pragma once

#include <cmath>

namespace concrete_2d {

inline constexpr double kTol = 1e-5;
inline constexpr double kDegToRad = 0.017453292519943295;

inline bool is_zero(double v) { return std::fabs(v) < kTol; }

inline bool coincide(double x1, double y1, double x2, double y2) {
  return is_zero(x2 - x1) && is_zero(y2 - y1);
}

}  // namespace concrete_2d
