// Rotations, affine maps and similarities in one, two and three dimensions: they move the
// points, vectors, boxes and objects of the geometry kernel and convert into one another.
//
// Angles are radians, counter-clockwise. compose(a, b) is "a first, then b"; append(other)
// makes a transform "this first, then other". Rot2D stores cosine and sine of HALF its angle;
// Rot3D is a unit quaternion (w scalar part). A singular linear part inverts to the zero map,
// a zero similarity scale to scale 0; zero-length directions fall back to the unit x vector.
//
// The identities are constexpr constants with one fixed address: append and setInverse of
// the rotations and affine maps recognise their operand by address and take a shortcut (an
// identity held elsewhere takes the general path with the same result).
//
// Binary forms are the fields as little-endian floats in field order; text forms are lines
// of the fields (see writeText of each type). Owns no module state.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <streambuf>

#include "geometry/vectors.h"

struct Rot1D {
  int32_t sign = 1;  // negative: reverses direction
  static Rot1D fromAngle(float angle) { return {angle < 0 ? -1 : 1}; }
};

struct Rot2D {
  float c = 1, s = 0;

  static const Rot2D identity;

  static Rot2D fromAngle(float angle);
  static Rot2D fromVectors(const Vec2D& a, const Vec2D& b);
  static Rot2D compose(const Rot2D& a, const Rot2D& b);
  static Rot2D power(const Rot2D& r, float t);
  Affine2D toAffine() const;
  void append(const Rot2D& other);
  void setInverse(const Rot2D& other);
  float angle() const;

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Rot3D {
  float w = 1, x = 0, y = 0, z = 0;

  static const Rot3D identity;

  static Rot3D fromAxisAngle(const Vec3D& axis, float angle);
  // The shortest-arc rotation turning the direction of u into that of v; the identity when
  // one of them is zero.
  static Rot3D fromVectors(const Vec3D& u, const Vec3D& v);
  // The rotation turning three directions onto the x, y and z axes.
  static Rot3D fromFrame(const Vec3D& e1, const Vec3D& e2, const Vec3D& e3);
  static Rot3D compose(const Rot3D& a, const Rot3D& b);
  static Rot3D power(const Rot3D& q, float t);
  Affine3D toAffine() const;
  void append(const Rot3D& other);
  void setInverse(const Rot3D& other);
  Vec3D axis() const;
  float angle() const;
  Vec3D apply(const Vec3D& v) const;

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Affine1D {
  float a = 1, b = 0;

  static const Affine1D identity;

  static Affine1D fromPoint(const Vec1D& p);
  static Affine1D fromAngle(float angle);
  static Affine1D compose(const Affine1D& f, const Affine1D& g);
  void append(const Affine1D& other);
  void setInverse(const Affine1D& other);
  Vec1D apply(const Vec1D& p) const { return {a * p.x + b}; }

  Affine1D operator+(const Affine1D& o) const { return {a + o.a, b + o.b}; }
  Affine1D operator-(const Affine1D& o) const { return {a - o.a, b - o.b}; }
  Affine1D operator-() const { return {-a, -b}; }
  Affine1D operator*(float f) const { return {a * f, b * f}; }
  Affine1D operator+(const Vec1D& v) const { return {a, b + v.x}; }
  Affine1D operator-(const Vec1D& v) const { return {a, b - v.x}; }
  Affine1D& operator+=(const Affine1D& o) { return *this = *this + o; }
  Affine1D& operator-=(const Affine1D& o) { return *this = *this - o; }
  Affine1D& operator*=(float f) { return *this = *this * f; }
  Affine1D& operator+=(const Vec1D& v) { return *this = *this + v; }
  Affine1D& operator-=(const Vec1D& v) { return *this = *this - v; }

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Affine2D {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;

  static const Affine2D identity;

  // Moves a to the origin and turns the direction from b to a onto +y.
  static Affine2D fromPoints(const Vec2D& a, const Vec2D& b);
  static Affine2D fromAngle(float angle);
  static Affine2D compose(const Affine2D& f, const Affine2D& g);
  void rotate(float c, float s);  // a rotation after the map
  void scaleX(float s);
  void scaleY(float s);
  void append(const Affine2D& other);
  void setInverse(const Affine2D& other);
  bool equals(const Affine2D& o) const;
  Vec2D apply(const Vec2D& p) const {
    return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty};
  }

  Affine2D operator+(const Affine2D& o) const;
  Affine2D operator-(const Affine2D& o) const;
  Affine2D operator-() const;
  Affine2D operator*(float f) const;
  Affine2D operator+(const Vec2D& v) const;
  Affine2D operator-(const Vec2D& v) const;
  Affine2D& operator+=(const Affine2D& o) { return *this = *this + o; }
  Affine2D& operator-=(const Affine2D& o) { return *this = *this - o; }
  Affine2D& operator*=(float f) { return *this = *this * f; }
  Affine2D& operator+=(const Vec2D& v) { return *this = *this + v; }
  Affine2D& operator-=(const Vec2D& v) { return *this = *this - v; }

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Affine3D {
  float m00 = 1, m01 = 0, m02 = 0;
  float m10 = 0, m11 = 1, m12 = 0;
  float m20 = 0, m21 = 0, m22 = 1;
  float tx = 0, ty = 0, tz = 0;

  static const Affine3D identity;

  // Moves p0 to the origin, turns the direction from p1 to p0 onto +z and puts p2 into the
  // y-z plane on the side y > 0.
  static Affine3D fromPoints(const Vec3D& p0, const Vec3D& p1, const Vec3D& p2);
  static Affine3D fromAxisAngle(const Vec3D& axis, float angle);
  static Affine3D fromAffine2D(const Affine2D& f);
  static Affine3D fromAffine1D(const Affine1D& f);
  static Affine3D compose(const Affine3D& f, const Affine3D& g);
  void rotateX(float c, float s);
  void rotateY(float c, float s);
  void rotateZ(float c, float s);
  void scaleX(float s);
  void scaleY(float s);
  void scaleZ(float s);
  void append(const Affine3D& other);
  void setInverse(const Affine3D& other);
  bool equals(const Affine3D& o) const;
  Vec3D apply(const Vec3D& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + tx, m10 * p.x + m11 * p.y + m12 * p.z + ty,
            m20 * p.x + m21 * p.y + m22 * p.z + tz};
  }

  Affine3D operator+(const Affine3D& o) const;
  Affine3D operator-(const Affine3D& o) const;
  Affine3D operator-() const;
  Affine3D operator*(float f) const;
  Affine3D operator+(const Vec3D& v) const;
  Affine3D operator-(const Vec3D& v) const;
  Affine3D& operator+=(const Affine3D& o) { return *this = *this + o; }
  Affine3D& operator-=(const Affine3D& o) { return *this = *this - o; }
  Affine3D& operator*=(float f) { return *this = *this * f; }
  Affine3D& operator+=(const Vec3D& v) { return *this = *this + v; }
  Affine3D& operator-=(const Vec3D& v) { return *this = *this - v; }

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

// Read-only similarities of the line and the plane: x ↦ R(scale·x) + translation.
struct Similarity1D {
  Rot1D rotation;
  float translation = 0;
  float scale = 1;
};

struct Similarity2D {
  Rot2D rotation;
  Vec2D translation;
  float scale = 1;
};

struct Similarity3D {
  Rot3D rotation;
  Vec3D translation;
  float scale = 1;

  static const Similarity3D identity;

  static Similarity3D compose(const Similarity3D& f, const Similarity3D& g);
  // The uniform scaling by s after f.
  static Similarity3D scaled(const Similarity3D& f, float s);
  void scaleBy(float s);
  void append(const Similarity3D& other);
  void rotate(const Rot3D& r);  // a rotation after the map
  Affine3D toAffine() const;
  void setInverse(const Similarity3D& other);
  Vec3D apply(const Vec3D& p) const;

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

inline constexpr Rot2D Rot2D::identity{1, 0};
inline constexpr Rot3D Rot3D::identity{1, 0, 0, 0};
inline constexpr Affine1D Affine1D::identity{1, 0};
inline constexpr Affine2D Affine2D::identity{1, 0, 0, 1, 0, 0};
inline constexpr Affine3D Affine3D::identity{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
inline constexpr Similarity3D Similarity3D::identity{Rot3D::identity, Vec3D::zero, 1};
