// Vectors in one, two and three dimensions: the coordinates of every point, node and vertex
// of the geometry kernel and the result views.
//
// Components are 4-byte floats; computations may run wider, stored results are floats.
// Arithmetic is inline. Normalising a zero vector, or one with a not-a-number component,
// gives the unit x vector. Binary forms: the components as little-endian floats (4, 8, 12
// bytes); text forms: the components widened to double, one blank apart, then a line feed.
//
// The named constants (zero, unit vectors) are constexpr, so they exist before any code runs
// and have one fixed address. Owns no module state.
#pragma once

#include <cmath>
#include <iosfwd>
#include <streambuf>

struct Rot1D;
struct Rot2D;
struct Rot3D;
struct Affine1D;
struct Affine2D;
struct Affine3D;
struct Similarity1D;
struct Similarity2D;
struct Similarity3D;

struct Vec1D {
  float x = 0;

  static const Vec1D unit;
  static const Vec1D zero;

  Vec1D operator+(const Vec1D& o) const { return {x + o.x}; }
  Vec1D operator-(const Vec1D& o) const { return {x - o.x}; }
  Vec1D operator-() const { return {-x}; }
  Vec1D operator*(float f) const { return {x * f}; }
  float dot(const Vec1D& o) const { return x * o.x; }
  float length() const { return std::fabs(x); }
  // -1 for a negative x, else +1 (0 gives +1).
  Vec1D direction() const { return {x < 0 ? -1.0f : 1.0f}; }

  void transform(const Rot1D& r);
  void transform(const Affine1D& f);
  void transform(const Similarity1D& s);

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Vec2D {
  float x = 0, y = 0;

  static const Vec2D zero;
  static const Vec2D unitX;
  static const Vec2D unitY;

  Vec2D operator+(const Vec2D& o) const { return {x + o.x, y + o.y}; }
  Vec2D operator-(const Vec2D& o) const { return {x - o.x, y - o.y}; }
  Vec2D operator-() const { return {-x, -y}; }
  Vec2D operator*(float f) const { return {x * f, y * f}; }
  float dot(const Vec2D& o) const { return x * o.x + y * o.y; }
  // The scalar cross product a.x b.y - a.y b.x.
  float cross(const Vec2D& o) const { return x * o.y - y * o.x; }
  float squaredLength() const { return x * x + y * y; }
  float length() const { return std::sqrt(squaredLength()); }

  // Signed area ½ (p1 - p0) × (p2 - p0), positive counter-clockwise.
  static float triangleArea(const Vec2D& p0, const Vec2D& p1, const Vec2D& p2);
  static float halfCross(const Vec2D& a, const Vec2D& b) { return 0.5f * a.cross(b); }
  // Signed angle from a to b, atan2(a × b, a · b) in (-π, π]; 0 for two zero vectors.
  static float angle(const Vec2D& a, const Vec2D& b);
  void rotate(float c, float s);
  void normalize();
  Vec2D unit() const;

  void transform(const Rot2D& r);
  void transform(const Affine2D& f);
  void transform(const Similarity2D& s);

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

struct Vec3D {
  float x = 0, y = 0, z = 0;

  static const Vec3D zero;
  static const Vec3D unitX;
  static const Vec3D unitY;
  static const Vec3D unitZ;

  Vec3D operator+(const Vec3D& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3D operator-(const Vec3D& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3D operator-() const { return {-x, -y, -z}; }
  Vec3D operator*(float f) const { return {x * f, y * f, z * f}; }
  float dot(const Vec3D& o) const { return x * o.x + y * o.y + z * o.z; }
  Vec3D cross(const Vec3D& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  float squaredLength() const { return x * x + y * y + z * z; }
  float length() const { return std::sqrt(squaredLength()); }
  bool operator==(const Vec3D& o) const { return x == o.x && y == o.y && z == o.z; }

  void rotateX(float c, float s);
  void rotateY(float c, float s);
  void rotateZ(float c, float s);
  // Unsigned angle atan2(|a × b|, a · b) in [0, π]; 0 for two zero vectors.
  static float angle(const Vec3D& a, const Vec3D& b);
  void normalize();
  Vec3D unit() const;
  // |(p1 - p0) × (p2 - p0)| / 2; 0 for a degenerate triangle.
  static float triangleArea(const Vec3D& p0, const Vec3D& p1, const Vec3D& p2);

  void transform(const Rot3D& r);
  void transform(const Affine3D& f);
  void transform(const Similarity3D& s);

  void readBinary(std::streambuf* sb);
  void writeBinary(std::streambuf* sb) const;
  void readText(std::istream& is);
  void writeText(std::ostream& os) const;
};

inline constexpr Vec1D Vec1D::unit{1};
inline constexpr Vec1D Vec1D::zero{0};
inline constexpr Vec2D Vec2D::zero{0, 0};
inline constexpr Vec2D Vec2D::unitX{1, 0};
inline constexpr Vec2D Vec2D::unitY{0, 1};
inline constexpr Vec3D Vec3D::zero{0, 0, 0};
inline constexpr Vec3D Vec3D::unitX{1, 0, 0};
inline constexpr Vec3D Vec3D::unitY{0, 1, 0};
inline constexpr Vec3D Vec3D::unitZ{0, 0, 1};
