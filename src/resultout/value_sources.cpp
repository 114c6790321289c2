// Value sources of the result tables (see value_sources.h).
#include "resultout/value_sources.h"

#include "feview/vertex2d.h"
#include "feview/vertex3d.h"
#include "feview/view_elements.h"
#include "geometry/area.h"
#include "geometry/raster.h"

namespace {

constexpr Vec2D kTriangleCorners[3] = {{0, 0}, {1, 0}, {0, 1}};
constexpr Vec2D kQuadCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Raster positions of 3-D area elements and vertices in the plane of their area.
Vec3D area_triangle_position(const Area* area, const Vec2D& uv) {
  const auto* t = dynamic_cast<const FEViewAreaTri3D*>(area);
  const Vec2D p = Triangle2D::pointFromParams(t->areaCorner0(), t->areaCorner1(),
                                              t->areaCorner2(), uv);
  return {p.x, p.y, 0.0f};
}

Vec3D area_quad_position(const Area* area, const Vec2D& uv) {
  const auto* q = dynamic_cast<const FEViewAreaQuad3D*>(area);
  const Vec2D p = Quadrilateral2D::pointFromParams(q->areaCorner0(), q->areaCorner1(),
                                                   q->areaCorner2(), q->areaCorner3(), uv);
  return {p.x, p.y, 0.0f};
}

Vec3D area_vertex_position(const Point* node) {
  const auto* v = static_cast<const FEViewAreaVertex3D*>(node);
  return {v->areaU, v->areaV, 0.0f};
}

}  // namespace

Thing* Standard_Grid_Getter(Geometric* object, const Vec2D& p, std::int32_t) {
  Vec2D uv;
  if (auto* t = dynamic_cast<FEViewTri2D*>(object))
    return t->locate(p, &uv) ? new PointOnArea(t, uv) : nullptr;
  if (auto* q = dynamic_cast<FEViewQuad2D*>(object))
    return q->locate(p, &uv) ? new PointOnArea(q, uv) : nullptr;
  if (auto* t = dynamic_cast<FEViewAreaTri3D*>(object))
    return Triangle2D::containsOrigin(t->areaCorner0() - p, t->areaCorner1() - p,
                                      t->areaCorner2() - p, &uv)
               ? new PointOnArea(t, uv)
               : nullptr;
  if (auto* q = dynamic_cast<FEViewAreaQuad3D*>(object))
    return Quadrilateral2D::containsOrigin(q->areaCorner0() - p, q->areaCorner1() - p,
                                           q->areaCorner2() - p, q->areaCorner3() - p, &uv)
               ? new PointOnArea(q, uv)
               : nullptr;
  return nullptr;
}

int Standard_Grid_Range_Getter(Geometric* object, BoxGrid2D* grid, const GridCellRange& range,
                               std::int32_t modifier) {
  const Vec2D* t = kTriangleCorners;
  const Vec2D* q = kQuadCorners;
  if (auto* v = dynamic_cast<FEViewAreaVertex2D*>(object))
    return addNodeToRaster(v, grid, modifier, nullptr);
  if (auto* v = dynamic_cast<FEViewAreaVertex3D*>(object))
    return addNodeToRaster(v, grid, modifier, area_vertex_position);
  if (auto* e = dynamic_cast<FEViewTri2D*>(object))
    return addAreaTriangleToRaster(e, grid, range, modifier, t[0], t[1], t[2], nullptr);
  if (auto* e = dynamic_cast<FEViewQuad2D*>(object))
    return addAreaQuadToRaster(e, grid, range, modifier, q[0], q[1], q[2], q[3], nullptr);
  if (auto* e = dynamic_cast<FEViewAreaTri3D*>(object))
    return addAreaTriangleToRaster(e, grid, range, modifier, t[0], t[1], t[2],
                                   area_triangle_position);
  if (auto* e = dynamic_cast<FEViewAreaQuad3D*>(object))
    return addAreaQuadToRaster(e, grid, range, modifier, q[0], q[1], q[2], q[3],
                               area_quad_position);
  return 0;
}

void Grid_Row_Box(Box2D* box, const Geometric* object) {
  Box2D b;
  const auto extend = [&b](const Vec2D& p) { b = Box2D::unionOf(b, p); };
  if (const auto* t = dynamic_cast<const FEViewAreaTri3D*>(object)) {
    extend(t->areaCorner0());
    extend(t->areaCorner1());
    extend(t->areaCorner2());
  } else if (const auto* q = dynamic_cast<const FEViewAreaQuad3D*>(object)) {
    extend(q->areaCorner0());
    extend(q->areaCorner1());
    extend(q->areaCorner2());
    extend(q->areaCorner3());
  } else if (dynamic_cast<const FEViewTri2D*>(object) != nullptr ||
             dynamic_cast<const FEViewQuad2D*>(object) != nullptr) {
    const Box3D own = object->boundingBox();
    b = Box2D{own.xmin, own.ymin, own.xmax, own.ymax, own.empty};
  }
  *box = b;
}

Point* Wall_Point_Getter(Geometric* object) { return dynamic_cast<Point*>(object); }

Thing* Wall_Line_Edge_Getter(Geometric*, const Vec2D&, std::int32_t) { return nullptr; }

int Wall_Line_Vertex_Getter(Geometric* object, BoxGrid2D* grid, const GridCellRange&,
                            std::int32_t modifier) {
  auto* v = dynamic_cast<FEViewLineVertex2D*>(object);
  return v != nullptr ? addNodeToRaster(v, grid, modifier, nullptr) : 0;
}
