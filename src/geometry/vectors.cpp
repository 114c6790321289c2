// Vectors (see vectors.h): the operations that are not plain component arithmetic, the
// transforms applied to vectors, and the stream forms.
#include "geometry/vectors.h"

#include <istream>
#include <ostream>

#include "classlib/persist.h"
#include "geometry/transforms.h"
#include "geometry/value_stream.h"

using geometry_stream::readFloats;
using geometry_stream::writeFloats;

namespace {

// q < 0 or q > 0: false for zero and for not-a-number, which both give the unit x vector.
bool has_length(double q) { return q < 0 || q > 0; }

}  // namespace

void Vec1D::transform(const Rot1D& r) {
  if (r.sign < 0) x = -x;
}
void Vec1D::transform(const Affine1D& f) { x = f.a * x + f.b; }
void Vec1D::transform(const Similarity1D& s) {
  x *= s.scale;
  if (s.rotation.sign < 0) x = -x;
  x += s.translation;
}
void Vec1D::readBinary(std::streambuf* sb) { readBinFloat(sb, &x); }
void Vec1D::writeBinary(std::streambuf* sb) const { writeBinFloat(sb, &x); }
void Vec1D::readText(std::istream& is) { readFloats(is, &x, 1); }
void Vec1D::writeText(std::ostream& os) const { writeFloats(os, &x, 1); }

float Vec2D::triangleArea(const Vec2D& p0, const Vec2D& p1, const Vec2D& p2) {
  return 0.5f * (p1 - p0).cross(p2 - p0);
}

float Vec2D::angle(const Vec2D& a, const Vec2D& b) {
  const float d = a.dot(b), c = a.cross(b);
  if (d == 0 && c == 0) return 0;
  return std::atan2(c, d);
}

void Vec2D::rotate(float c, float s) {
  const float nx = c * x - s * y, ny = s * x + c * y;
  x = nx;
  y = ny;
}

void Vec2D::normalize() {
  const double q = double(x) * x + double(y) * y;
  if (!has_length(q)) {
    *this = unitX;
    return;
  }
  const double f = 1.0 / std::sqrt(q);
  x = float(x * f);
  y = float(y * f);
}

Vec2D Vec2D::unit() const {
  Vec2D v = *this;
  v.normalize();
  return v;
}

void Vec2D::transform(const Rot2D& r) {
  const float C = 2 * r.c * r.c - 1, S = 2 * r.c * r.s;
  const float nx = C * x - S * y, ny = C * y + S * x;
  x = nx;
  y = ny;
}
void Vec2D::transform(const Affine2D& f) { *this = f.apply(*this); }
void Vec2D::transform(const Similarity2D& s) {
  *this = *this * s.scale;
  transform(s.rotation);
  *this = *this + s.translation;
}
void Vec2D::readBinary(std::streambuf* sb) {
  readBinFloat(sb, &x);
  readBinFloat(sb, &y);
}
void Vec2D::writeBinary(std::streambuf* sb) const {
  writeBinFloat(sb, &x);
  writeBinFloat(sb, &y);
}
void Vec2D::readText(std::istream& is) {
  float v[2] = {x, y};
  readFloats(is, v, 2);
  x = v[0], y = v[1];
}
void Vec2D::writeText(std::ostream& os) const {
  const float v[2] = {x, y};
  writeFloats(os, v, 2);
}

void Vec3D::rotateX(float c, float s) {
  const float ny = c * y - s * z, nz = s * y + c * z;
  y = ny;
  z = nz;
}
void Vec3D::rotateY(float c, float s) {
  const float nz = c * z - s * x, nx = s * z + c * x;
  z = nz;
  x = nx;
}
void Vec3D::rotateZ(float c, float s) {
  const float nx = c * x - s * y, ny = s * x + c * y;
  x = nx;
  y = ny;
}

float Vec3D::angle(const Vec3D& a, const Vec3D& b) {
  const float d = a.dot(b), c = a.cross(b).length();
  if (d == 0 && c == 0) return 0;
  return std::atan2(c, d);
}

void Vec3D::normalize() {
  const double q = double(x) * x + double(y) * y + double(z) * z;
  if (!has_length(q)) {
    *this = unitX;
    return;
  }
  const double f = 1.0 / std::sqrt(q);
  x = float(x * f);
  y = float(y * f);
  z = float(z * f);
}

Vec3D Vec3D::unit() const {
  Vec3D v = *this;
  v.normalize();
  return v;
}

float Vec3D::triangleArea(const Vec3D& p0, const Vec3D& p1, const Vec3D& p2) {
  const Vec3D n = (p1 - p0).cross(p2 - p0);
  return n.dot(n.unit()) / 2;
}

void Vec3D::transform(const Rot3D& r) { *this = r.apply(*this); }
void Vec3D::transform(const Affine3D& f) { *this = f.apply(*this); }
void Vec3D::transform(const Similarity3D& s) { *this = s.apply(*this); }
void Vec3D::readBinary(std::streambuf* sb) {
  readBinFloat(sb, &x);
  readBinFloat(sb, &y);
  readBinFloat(sb, &z);
}
void Vec3D::writeBinary(std::streambuf* sb) const {
  writeBinFloat(sb, &x);
  writeBinFloat(sb, &y);
  writeBinFloat(sb, &z);
}
void Vec3D::readText(std::istream& is) {
  float v[3] = {x, y, z};
  readFloats(is, v, 3);
  x = v[0], y = v[1], z = v[2];
}
void Vec3D::writeText(std::ostream& os) const {
  const float v[3] = {x, y, z};
  writeFloats(os, v, 3);
}
