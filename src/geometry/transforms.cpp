// Rotations, affine maps and similarities (see transforms.h).
#include "geometry/transforms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>

#include "classlib/persist.h"
#include "geometry/value_stream.h"

using geometry_stream::readFloats;
using geometry_stream::writeFloats;

namespace {

// √(1 − w²), held at 0 where rounding makes w² exceed 1.
float half_sine(float w) { return std::sqrt(std::max(0.0f, 1 - w * w)); }

// The Hamilton product p·q.
Rot3D hamilton(const Rot3D& p, const Rot3D& q) {
  return {p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z,
          p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
          p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
          p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w};
}

Rot3D about(const Vec3D& unit_axis, float angle) {
  const float s = std::sin(angle / 2);
  return {std::cos(angle / 2), s * unit_axis.x, s * unit_axis.y, s * unit_axis.z};
}

void read_fields(std::streambuf* sb, float* v, int n) {
  for (int i = 0; i < n; ++i) readBinFloat(sb, &v[i]);
}
void write_fields(std::streambuf* sb, const float* v, int n) {
  for (int i = 0; i < n; ++i) writeBinFloat(sb, &v[i]);
}

// M'·v for the 3 × 3 part of an affine map.
Vec3D linear(const Affine3D& f, const Vec3D& v) {
  return {f.m00 * v.x + f.m01 * v.y + f.m02 * v.z, f.m10 * v.x + f.m11 * v.y + f.m12 * v.z,
          f.m20 * v.x + f.m21 * v.y + f.m22 * v.z};
}

template <class A>
A componentwise(const A& a, const A& b, float fa, float fb) {
  constexpr int n = sizeof(A) / sizeof(float);
  float va[n], vb[n];
  std::memcpy(va, &a, sizeof va);
  std::memcpy(vb, &b, sizeof vb);
  for (int i = 0; i < n; ++i) va[i] = fa * va[i] + fb * vb[i];
  A out;
  std::memcpy(&out, va, sizeof va);
  return out;
}

}  // namespace

// --- Rot2D --------------------------------------------------------------------------------

Rot2D Rot2D::fromAngle(float angle) { return {std::cos(angle / 2), std::sin(angle / 2)}; }

Rot2D Rot2D::fromVectors(const Vec2D& a, const Vec2D& b) { return fromAngle(Vec2D::angle(a, b)); }

Rot2D Rot2D::compose(const Rot2D& a, const Rot2D& b) {
  return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

Rot2D Rot2D::power(const Rot2D& r, float t) {
  const float phi = t * std::atan2(r.s, r.c);
  return {std::cos(phi), std::sin(phi)};
}

Affine2D Rot2D::toAffine() const {
  return {1 - 2 * s * s, -2 * c * s, 2 * c * s, 1 - 2 * s * s, 0, 0};
}

void Rot2D::append(const Rot2D& other) {
  if (&other == &identity) return;
  *this = compose(*this, other);
}

void Rot2D::setInverse(const Rot2D& other) {
  if (&other == &identity) {
    *this = identity;
    return;
  }
  *this = {other.c, -other.s};
}

float Rot2D::angle() const { return 2 * std::atan2(s, c); }

void Rot2D::readBinary(std::streambuf* sb) { read_fields(sb, &c, 2); }
void Rot2D::writeBinary(std::streambuf* sb) const { write_fields(sb, &c, 2); }
void Rot2D::readText(std::istream& is) { readFloats(is, &c, 2); }
void Rot2D::writeText(std::ostream& os) const { writeFloats(os, &c, 2); }

// --- Rot3D --------------------------------------------------------------------------------

Rot3D Rot3D::fromAxisAngle(const Vec3D& axis, float angle) {
  const float length = axis.length();
  if (length == 0) return identity;
  return about(axis * (1 / length), angle);
}

Rot3D Rot3D::fromVectors(const Vec3D& u, const Vec3D& v) {
  const double m = double(u.squaredLength()) * double(v.squaredLength());
  if (!(m > 0)) return identity;
  const float root = float(std::sqrt(m));
  const double o = std::sqrt(2.0 * (double(u.dot(v)) + root));
  if (o > 0) {
    const float k = float(std::sqrt(double(root)));
    const Vec3D c = u.cross(v);
    const double f = 1.0 / (o * k);
    return {float(o / (2.0 * k)), float(c.x * f), float(c.y * f), float(c.z * f)};
  }
  // Opposite directions: the half turn about a direction perpendicular to u.
  const float ax = std::fabs(u.x), ay = std::fabs(u.y), az = std::fabs(u.z);
  Vec3D p;
  if (ax > ay) p = ay > az ? Vec3D{-u.y, u.x, 0} : Vec3D{u.z, 0, -u.x};
  else p = ax > az ? Vec3D{-u.y, u.x, 0} : Vec3D{0, -u.z, u.y};
  p.normalize();
  return {0, p.x, p.y, p.z};
}

Rot3D Rot3D::fromFrame(const Vec3D& e1, const Vec3D& e2, const Vec3D& e3) {
  const Vec3D e[3] = {e1.unit(), e2.unit(), e3.unit()};
  const Vec3D a[3] = {Vec3D::unitX, Vec3D::unitY, Vec3D::unitZ};
  int k = 0;
  float best = std::fabs(e[0].dot(a[0]) - 0.01f);
  for (int i = 1; i < 3; ++i) {
    const float d = std::fabs(e[i].dot(a[i]) - 0.01f);
    if (d < best) best = d, k = i;
  }
  const Rot3D r1 = fromVectors(e[k], a[k]);
  const Vec3D r = r1.apply(e[(k + 1) % 3]);
  const float d2 = r.dot(a[(k + 2) % 3]), d1 = r.dot(a[(k + 1) % 3]);
  if (d1 == 0 && d2 == 0) return r1;
  const float phi = std::atan2(d2, d1);
  return compose(r1, about(a[k], -phi));
}

Rot3D Rot3D::compose(const Rot3D& a, const Rot3D& b) { return hamilton(b, a); }

Rot3D Rot3D::power(const Rot3D& q, float t) {
  const float h = std::atan2(half_sine(q.w), q.w);
  const float sh = std::sin(h);
  const Vec3D axis = sh == 0 ? Vec3D::unitX : Vec3D{q.x / sh, q.y / sh, q.z / sh};
  const float length = axis.length();
  if (length == 0) return identity;
  return about(axis * (1 / length), 2 * t * h);
}

Affine3D Rot3D::toAffine() const {
  return {1 - 2 * (y * y + z * z), 2 * x * y - 2 * z * w,     2 * x * z + 2 * y * w,
          2 * x * y + 2 * z * w,   1 - 2 * (x * x + z * z),   2 * y * z - 2 * x * w,
          2 * x * z - 2 * y * w,   2 * y * z + 2 * x * w,     1 - 2 * (x * x + y * y),
          0,                       0,                         0};
}

void Rot3D::append(const Rot3D& other) {
  if (&other == &identity) return;
  *this = hamilton(other, *this);
}

void Rot3D::setInverse(const Rot3D& other) {
  if (&other == &identity) {
    *this = identity;
    return;
  }
  *this = {other.w, -other.x, -other.y, -other.z};
}

Vec3D Rot3D::axis() const {
  const float sh = std::sin(std::atan2(half_sine(w), w));
  if (sh == 0) return Vec3D::unitX;
  return {x / sh, y / sh, z / sh};
}

float Rot3D::angle() const { return 2 * std::atan2(half_sine(w), w); }

Vec3D Rot3D::apply(const Vec3D& v) const {
  const Vec3D q{x, y, z};
  return v * (2 * w * w - 1) + q * (2 * q.dot(v)) + q.cross(v) * (2 * w);
}

void Rot3D::readBinary(std::streambuf* sb) { read_fields(sb, &w, 4); }
void Rot3D::writeBinary(std::streambuf* sb) const { write_fields(sb, &w, 4); }
void Rot3D::readText(std::istream& is) { readFloats(is, &w, 4); }
void Rot3D::writeText(std::ostream& os) const { writeFloats(os, &w, 4); }

// --- Affine1D -----------------------------------------------------------------------------

Affine1D Affine1D::fromPoint(const Vec1D& p) {
  const float a = p.direction().x;
  return {a, -p.x * a};
}

Affine1D Affine1D::fromAngle(float angle) { return {angle < 0 ? -1.0f : 1.0f, 0}; }

Affine1D Affine1D::compose(const Affine1D& f, const Affine1D& g) {
  return {g.a * f.a, g.a * f.b + g.b};
}

void Affine1D::append(const Affine1D& other) {
  if (&other == &identity) return;
  *this = compose(*this, other);
}

void Affine1D::setInverse(const Affine1D& other) {
  if (&other == &identity) {
    *this = identity;
    return;
  }
  const float inv = other.a != 0 ? 1 / other.a : 0;
  *this = {inv, -inv * other.b};
}

void Affine1D::readBinary(std::streambuf* sb) { read_fields(sb, &a, 2); }
void Affine1D::writeBinary(std::streambuf* sb) const { write_fields(sb, &a, 2); }
void Affine1D::readText(std::istream& is) { readFloats(is, &a, 2); }
void Affine1D::writeText(std::ostream& os) const {
  writeFloats(os, &a, 1);
  writeFloats(os, &b, 1);
}

// --- Affine2D -----------------------------------------------------------------------------

Affine2D Affine2D::fromPoints(const Vec2D& a, const Vec2D& b) {
  const Vec2D d = (a - b).unit();
  Affine2D f{d.y, -d.x, d.x, d.y, 0, 0};
  const Vec2D t = f.apply(a);
  f.tx = -t.x;
  f.ty = -t.y;
  return f;
}

Affine2D Affine2D::fromAngle(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c, -s, s, c, 0, 0};
}

Affine2D Affine2D::compose(const Affine2D& f, const Affine2D& g) {
  return {g.m00 * f.m00 + g.m01 * f.m10,       g.m00 * f.m01 + g.m01 * f.m11,
          g.m10 * f.m00 + g.m11 * f.m10,       g.m10 * f.m01 + g.m11 * f.m11,
          g.m00 * f.tx + g.m01 * f.ty + g.tx, g.m10 * f.tx + g.m11 * f.ty + g.ty};
}

void Affine2D::rotate(float c, float s) { *this = compose(*this, {c, -s, s, c, 0, 0}); }

void Affine2D::scaleX(float s) {
  m00 *= s, m01 *= s, tx *= s;
}
void Affine2D::scaleY(float s) {
  m10 *= s, m11 *= s, ty *= s;
}

void Affine2D::append(const Affine2D& other) {
  if (&other == &identity) return;
  *this = compose(*this, other);
}

void Affine2D::setInverse(const Affine2D& o) {
  if (&o == &identity) {
    *this = identity;
    return;
  }
  const float det = o.m00 * o.m11 - o.m01 * o.m10;
  Affine2D r;
  if (det < 0 || det > 0) {
    const float f = 1 / det;
    r = {f * o.m11, -f * o.m01, -f * o.m10, f * o.m00, 0, 0};
  } else {
    r = {det, det, det, det, 0, 0};  // singular: the zero map
  }
  const Vec2D t{-(r.m00 * o.tx + r.m01 * o.ty), -(r.m10 * o.tx + r.m11 * o.ty)};
  r.tx = t.x;
  r.ty = t.y;
  *this = r;
}

bool Affine2D::equals(const Affine2D& o) const {
  return m00 == o.m00 && m01 == o.m01 && m10 == o.m10 && m11 == o.m11 && tx == o.tx &&
         ty == o.ty;
}

Affine2D Affine2D::operator+(const Affine2D& o) const { return componentwise(*this, o, 1, 1); }
Affine2D Affine2D::operator-(const Affine2D& o) const { return componentwise(*this, o, 1, -1); }
Affine2D Affine2D::operator-() const { return componentwise(*this, *this, -1, 0); }
Affine2D Affine2D::operator*(float f) const { return componentwise(*this, *this, f, 0); }
Affine2D Affine2D::operator+(const Vec2D& v) const {
  Affine2D r = *this;
  r.tx += v.x, r.ty += v.y;
  return r;
}
Affine2D Affine2D::operator-(const Vec2D& v) const { return *this + (-v); }

void Affine2D::readBinary(std::streambuf* sb) { read_fields(sb, &m00, 6); }
void Affine2D::writeBinary(std::streambuf* sb) const { write_fields(sb, &m00, 6); }
void Affine2D::readText(std::istream& is) { readFloats(is, &m00, 6); }
void Affine2D::writeText(std::ostream& os) const {
  writeFloats(os, &m00, 2);
  writeFloats(os, &m10, 2);
  writeFloats(os, &tx, 2);
}

// --- Affine3D -----------------------------------------------------------------------------

Affine3D Affine3D::fromPoints(const Vec3D& p0, const Vec3D& p1, const Vec3D& p2) {
  const Vec3D w = (p0 - p1).unit();
  const Vec3D u = w.cross(p0 - p2).unit();
  const Vec3D v = w.cross(u);
  Affine3D f{u.x, u.y, u.z, v.x, v.y, v.z, w.x, w.y, w.z, 0, 0, 0};
  const Vec3D t = linear(f, p0);
  f.tx = -t.x, f.ty = -t.y, f.tz = -t.z;
  return f;
}

Affine3D Affine3D::fromAxisAngle(const Vec3D& axis, float angle) {
  return about(axis.unit(), angle).toAffine();
}

Affine3D Affine3D::fromAffine2D(const Affine2D& f) {
  return {f.m00, f.m01, 0, f.m10, f.m11, 0, 0, 0, 1, f.tx, f.ty, 0};
}

Affine3D Affine3D::fromAffine1D(const Affine1D& f) {
  return {f.a, 0, 0, 0, 1, 0, 0, 0, 1, f.b, 0, 0};
}

Affine3D Affine3D::compose(const Affine3D& f, const Affine3D& g) {
  Affine3D r;
  const float F[3][3] = {{f.m00, f.m01, f.m02}, {f.m10, f.m11, f.m12}, {f.m20, f.m21, f.m22}};
  const float G[3][3] = {{g.m00, g.m01, g.m02}, {g.m10, g.m11, g.m12}, {g.m20, g.m21, g.m22}};
  float R[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = G[i][0] * F[0][j] + G[i][1] * F[1][j] + G[i][2] * F[2][j];
  const Vec3D t = linear(g, {f.tx, f.ty, f.tz});
  r = {R[0][0], R[0][1], R[0][2], R[1][0], R[1][1], R[1][2], R[2][0], R[2][1], R[2][2],
       t.x + g.tx, t.y + g.ty, t.z + g.tz};
  return r;
}

void Affine3D::rotateX(float c, float s) { *this = compose(*this, {1, 0, 0, 0, c, -s, 0, s, c, 0, 0, 0}); }
void Affine3D::rotateY(float c, float s) { *this = compose(*this, {c, 0, s, 0, 1, 0, -s, 0, c, 0, 0, 0}); }
void Affine3D::rotateZ(float c, float s) { *this = compose(*this, {c, -s, 0, s, c, 0, 0, 0, 1, 0, 0, 0}); }
void Affine3D::scaleX(float s) { m00 *= s, m01 *= s, m02 *= s, tx *= s; }
void Affine3D::scaleY(float s) { m10 *= s, m11 *= s, m12 *= s, ty *= s; }
void Affine3D::scaleZ(float s) { m20 *= s, m21 *= s, m22 *= s, tz *= s; }

void Affine3D::append(const Affine3D& other) {
  if (&other == &identity) return;
  *this = compose(*this, other);
}

void Affine3D::setInverse(const Affine3D& o) {
  if (&o == &identity) {
    *this = identity;
    return;
  }
  const float det = o.m00 * (o.m11 * o.m22 - o.m12 * o.m21) +
                    o.m10 * (o.m02 * o.m21 - o.m01 * o.m22) +
                    o.m20 * (o.m01 * o.m12 - o.m11 * o.m02);
  Affine3D r;
  if (det < 0 || det > 0) {
    const float f = 1 / det;
    r = {f * (o.m11 * o.m22 - o.m12 * o.m21), f * (o.m02 * o.m21 - o.m01 * o.m22),
         f * (o.m01 * o.m12 - o.m02 * o.m11), f * (o.m12 * o.m20 - o.m10 * o.m22),
         f * (o.m00 * o.m22 - o.m02 * o.m20), f * (o.m02 * o.m10 - o.m00 * o.m12),
         f * (o.m10 * o.m21 - o.m11 * o.m20), f * (o.m01 * o.m20 - o.m00 * o.m21),
         f * (o.m00 * o.m11 - o.m01 * o.m10), 0, 0, 0};
  } else {
    r = {det, det, det, det, det, det, det, det, det, 0, 0, 0};  // singular: the zero map
  }
  const Vec3D t = linear(r, {o.tx, o.ty, o.tz});
  r.tx = -t.x, r.ty = -t.y, r.tz = -t.z;
  *this = r;
}

bool Affine3D::equals(const Affine3D& o) const { return std::memcmp(this, &o, sizeof o) == 0; }

Affine3D Affine3D::operator+(const Affine3D& o) const { return componentwise(*this, o, 1, 1); }
Affine3D Affine3D::operator-(const Affine3D& o) const { return componentwise(*this, o, 1, -1); }
Affine3D Affine3D::operator-() const { return componentwise(*this, *this, -1, 0); }
Affine3D Affine3D::operator*(float f) const { return componentwise(*this, *this, f, 0); }
Affine3D Affine3D::operator+(const Vec3D& v) const {
  Affine3D r = *this;
  r.tx += v.x, r.ty += v.y, r.tz += v.z;
  return r;
}
Affine3D Affine3D::operator-(const Vec3D& v) const { return *this + (-v); }

void Affine3D::readBinary(std::streambuf* sb) { read_fields(sb, &m00, 12); }
void Affine3D::writeBinary(std::streambuf* sb) const { write_fields(sb, &m00, 12); }
void Affine3D::readText(std::istream& is) { readFloats(is, &m00, 12); }
void Affine3D::writeText(std::ostream& os) const {
  for (int row = 0; row < 4; ++row) writeFloats(os, &m00 + 3 * row, 3);
}

// --- Similarity3D -------------------------------------------------------------------------

Similarity3D Similarity3D::compose(const Similarity3D& f, const Similarity3D& g) {
  return {Rot3D::compose(f.rotation, g.rotation),
          g.rotation.apply(f.translation * g.scale) + g.translation, g.scale * f.scale};
}

Similarity3D Similarity3D::scaled(const Similarity3D& f, float s) {
  return {f.rotation, f.translation * s, f.scale * s};
}

void Similarity3D::scaleBy(float s) { *this = scaled(*this, s); }

void Similarity3D::append(const Similarity3D& other) {
  const Similarity3D copy = other;  // composing a similarity with itself works on a copy
  *this = compose(*this, copy);
}

void Similarity3D::rotate(const Rot3D& r) {
  rotation = Rot3D::compose(rotation, r);
  translation = r.apply(translation);
}

Affine3D Similarity3D::toAffine() const {
  Affine3D f = rotation.toAffine() * scale;
  f.tx = translation.x, f.ty = translation.y, f.tz = translation.z;
  return f;
}

void Similarity3D::setInverse(const Similarity3D& other) {
  Similarity3D r;
  r.rotation = {other.rotation.w, -other.rotation.x, -other.rotation.y, -other.rotation.z};
  r.scale = other.scale != 0 ? 1 / other.scale : 0;
  r.translation = r.rotation.apply(other.translation * -r.scale);
  *this = r;
}

Vec3D Similarity3D::apply(const Vec3D& p) const {
  return rotation.apply(p * scale) + translation;
}

void Similarity3D::readBinary(std::streambuf* sb) {
  rotation.readBinary(sb);
  translation.readBinary(sb);
  readBinFloat(sb, &scale);
}
void Similarity3D::writeBinary(std::streambuf* sb) const {
  rotation.writeBinary(sb);
  translation.writeBinary(sb);
  writeBinFloat(sb, &scale);
}
void Similarity3D::readText(std::istream& is) {
  rotation.readText(is);
  translation.readText(is);
  readFloats(is, &scale, 1);
}
void Similarity3D::writeText(std::ostream& os) const {
  rotation.writeText(os);
  translation.writeText(os);
  writeFloats(os, &scale, 1);
}
