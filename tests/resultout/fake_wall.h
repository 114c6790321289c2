// A fake wall for the XY-plot tests: pieces along z = 0 … n in one section, whose values
// come from closed forms per value id (ids without one answer status 8). The first point
// carries the label code 65 ("A"), the last 66 ("B"), the others 0; the pieces' stations
// are their z. Value ranges are those of the points, integrals the trapezoids.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "geometry/curve_segment.h"
#include "geometry/geo_group.h"
#include "geometry/point.h"

using FakeWallLaw = std::function<float(float z)>;
using FakeWallLaws = std::map<std::int32_t, FakeWallLaw>;

class FakeWallPoint : public Point3D {
 public:
  FakeWallPoint(const FakeWallLaws* laws, float z, int label)
      : Point3D(0, z, 0), z(z), label(label), laws_(laws) {}
  // Key 2: the label code plus one half; the others are the node values.
  float scalarValue(std::int32_t* status, std::int32_t key, std::int32_t source) const override {
    if (key != 2) return nodeScalarValue(status, key, source);
    *status = 1;
    return float(label) + 0.5f;
  }
  float nodeScalarValue(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    const auto it = laws_->find(key);
    *status = it != laws_->end() ? 1 : 8;
    return it != laws_->end() ? it->second(z) : 0.0f;
  }
  float z;
  int label;

 private:
  const FakeWallLaws* laws_;
};

// A piece of the wall with the stations of its ends.
class FakeWallPiece : public LineSegment {
 public:
  FakeWallPiece(Point* a, Point* b, float s0, float s1) : LineSegment(a, b), s0(s0), s1(s1) {}
  float startParam() const override { return s0; }
  float endParam() const override { return s1; }
  float s0, s1;
};

class FakeWall : public GeoGroup {
 public:
  FakeWall(const FakeWallLaws* laws, int pieces) : laws_(laws) {
    for (int i = 0; i <= pieces; ++i)
      points.push_back(
          std::make_unique<FakeWallPoint>(laws, float(i), i == 0 ? 65 : i == pieces ? 66 : 0));
    for (int i = 0; i < pieces; ++i) {
      segments.push_back(std::make_unique<FakeWallPiece>(
          points[std::size_t(i)].get(), points[std::size_t(i) + 1].get(), float(i), float(i + 1)));
      addChild(segments.back().get());
    }
  }
  int number() const override { return num; }
  const char* typeName() const override { return "Wand"; }
  const char* label() const override { return "W1"; }
  float scalarValue(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    *status = 1;
    return key == 1 ? 12.5f : 0.0f;
  }
  Interval1D valueRange(std::int32_t* status, std::int32_t key, std::int32_t) const override {
    Interval1D r;
    const auto it = laws_->find(key);
    *status = it != laws_->end() && !points.empty() ? 1 : 8;
    if (*status != 1) return r;
    r.min = r.max = it->second(points[0]->z);
    for (const auto& p : points) {
      r.min = std::min(r.min, it->second(p->z));
      r.max = std::max(r.max, it->second(p->z));
    }
    r.empty = 0;
    return r;
  }
  ValueIntegral integrate(std::int32_t key, std::int32_t) const override {
    const auto it = laws_->find(key);
    if (it == laws_->end()) return {8, 0, 0};
    float sum = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      sum += (it->second(points[i]->z) + it->second(points[i + 1]->z)) / 2;
    return {1, sum, float(points.size() - 1)};
  }
  std::vector<std::unique_ptr<FakeWallPoint>> points;
  std::vector<std::unique_ptr<FakeWallPiece>> segments;
  int num = 1;

 private:
  const FakeWallLaws* laws_;
};
