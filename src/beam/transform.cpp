// Building the element and node transformations column by column, the two vector
// transports and the assembly of an offset spring.
//
// Owns no state. The column operations are the plane rotation and the scaled column
// addition of array_ops.h, so T may start as the identity or as the caller's matrix.
#include "beam/transform.h"

#include <cmath>

#include "beam/array_ops.h"
#include "beam/results.h"

namespace {

enum Code { kU, kV, kW, kPhiX, kPhiY, kPhiZ, kPsi };

// Column access of one end of T.
struct End {
  double* T;
  int order;
  int base;          // first column of the end
  const int* index;
  int n;
  const double* offset;
  double angle;

  bool has(int code) const { return index[code] >= 0 && index[code] < n; }
  int col(int code) const { return base + index[code]; }

  void rotate(int i, int j, double c, double s) const {
    if (has(i) && has(j)) Rotate_Strided_Pair(c, s, col(i), col(j), T, order, order);
  }
  // Column b += x column a.
  void add(double x, int a, int b) const {
    if (has(a) && has(b)) Add_Scaled_Strided(T + col(a), order, x, T + col(b), order, order);
  }
};

void rotations(const End& e, int flags) {
  if (e.angle == 0) return;
  const double c = std::cos(e.angle), s = std::sin(e.angle);
  if (flags & kGeoRotateX) {
    e.rotate(kV, kW, c, s);
    e.rotate(kPhiY, kPhiZ, c, s);
  }
  if (flags & kGeoRotateY) {
    e.rotate(kW, kU, c, s);
    e.rotate(kPhiZ, kPhiX, c, s);
  }
  if (flags & kGeoRotateZ) {
    e.rotate(kU, kV, c, s);
    e.rotate(kPhiX, kPhiY, c, s);
  }
}

void couplings(const End& e, int flags) {
  const double ex = e.offset[0], ey = e.offset[1], ez = e.offset[2], ew = e.offset[3];
  if (flags & kGeoOffsets) {
    e.add(-ex, kPhiY, kW);
    e.add(ez, kPhiY, kU);
    e.add(-ey, kPhiZ, kU);
    e.add(ex, kPhiZ, kV);
    e.add(-ez, kPhiX, kV);
    e.add(ey, kPhiX, kW);
    if (!(flags & kGeoNoWarpingCoupling) && e.has(kPsi)) {
      e.add(ez, kPsi, kPhiZ);
      e.add(ey, kPsi, kPhiY);
      e.add(-ew, kPsi, kU);
    }
  }
  if ((flags & kGeoAxialCoupling) && e.has(kU)) {
    e.add(ez, kPhiY, kU);
    e.add(-ey, kPhiZ, kU);
    e.add(-ew, kPsi, kU);
  }
  if (flags & kGeoWarpingLever) e.add(ew, kPsi, kU);
}

// The inclination of the axis: rotations (u, w) by dz and (u, v) by dy; the inclined length.
double incline(const Element_Geometry* g, const End* ends, int count, bool translations_only) {
  const double dz = g->offset_b[2] - g->offset_a[2];
  const double dy = g->offset_b[1] - g->offset_a[1];
  double l = g->length;
  if (dz != 0) {
    const double l1 = std::sqrt(l * l + dz * dz);
    for (int k = 0; k < count; ++k) {
      ends[k].rotate(kU, kW, l / l1, dz / l1);
      if (!translations_only) ends[k].rotate(kPhiX, kPhiZ, l / l1, dz / l1);
    }
    l = l1;
  }
  if (dy != 0) {
    const double l2 = std::sqrt(l * l + dy * dy);
    for (int k = 0; k < count; ++k) {
      ends[k].rotate(kU, kV, l / l2, dy / l2);
      if (!translations_only) ends[k].rotate(kPhiX, kPhiY, l / l2, dy / l2);
    }
    l = l2;
  }
  return l;
}

}  // namespace

void Build_Element_Transform(const Element_Geometry* g, double* T, double* length) {
  const int n = g->dof_count;
  const int order = 2 * n;
  if (g->flags & kGeoIdentity) Set_Identity(T, order);
  const End ends[2] = {{T, order, 0, g->dof_index, n, g->offset_a, g->angle_a},
                       {T, order, n, g->dof_index, n, g->offset_b, g->angle_b}};
  for (const End& e : ends) rotations(e, g->flags);
  double l = g->length;
  if (g->flags & kGeoIncline) l = incline(g, ends, 2, false);
  for (const End& e : ends) couplings(e, g->flags);
  if (length) *length = l;
}

void Build_Node_Transform(const Element_Geometry* g, double* T) {
  const int n = g->dof_count;
  if (g->flags & kGeoIdentity) Set_Identity(T, n);
  const End end{T, n, 0, g->dof_index, n, g->offset_a, g->angle_a};
  rotations(end, g->flags);
  couplings(end, g->flags);
}

void Build_Mean_Transform(const Element_Geometry* g, double* T, double* length) {
  const int n = g->dof_count;
  if (g->flags & kGeoIdentity) Set_Identity(T, n);
  const double mean = (g->angle_a + g->angle_b) / 2;
  const End end{T, n, 0, g->dof_index, n, g->offset_a, mean};
  if (mean != 0) {
    const double c = std::cos(mean), s = std::sin(mean);
    if (g->flags & kGeoRotateX) end.rotate(kV, kW, c, s);
    if (g->flags & kGeoRotateY) end.rotate(kW, kU, c, s);
    if (g->flags & kGeoRotateZ) end.rotate(kU, kV, c, s);
  }
  double l = g->length;
  if (g->flags & kGeoIncline) l = incline(g, &end, 1, true);
  if (length) *length = l;
}

void Transport_Force_Vector(const double* e, double x, const double* v, double* o, double* G,
                            int stride) {
  auto g = [&](int r, int c) -> double& { return G[r * stride + c]; };
  // The eleven sums written out: every load item's ends come here, millions of times.
  if (o)
    for (int i = 0; i < 11; ++i) o[i] += v[i];
  if (e[0] != 0) {
    if (o) o[4] -= e[0] * v[2], o[5] += e[0] * v[1];
    if (G) g(4, 4) += e[0] * v[0], g(5, 5) += e[0] * v[0];
  }
  if (e[1] != 0) {
    if (o) o[3] += e[1] * v[2], o[5] -= e[1] * v[0], o[6] += e[1] * v[4];
    if (G) {
      g(3, 3) += e[1] * v[1];
      g(5, 5) += e[1] * v[1];
      g(3, 4) -= e[1] * v[0];
      g(4, 3) -= e[1] * v[0];
      g(4, 5) += -0.5 * e[1] * v[2];
      g(5, 4) += -0.5 * e[1] * v[2];
    }
  }
  if (e[2] != 0) {
    if (o) o[3] -= e[2] * v[1], o[4] += e[2] * v[0], o[6] += e[2] * v[5];
    if (G) {
      g(3, 3) += e[2] * v[2];
      g(4, 4) += e[2] * v[2];
      g(3, 5) -= e[2] * v[0];
      g(5, 3) -= e[2] * v[0];
      g(4, 5) += -0.5 * e[2] * v[1];
      g(5, 4) += -0.5 * e[2] * v[1];
    }
  }
  if (x != 0 && o) o[6] += x * v[0];
}

void Transport_Motion_Vector(const double* e, double x, const double* v, double* o) {
  if (!o) return;
  Add_Doubles(v, o, 11);
  if (e[0] != 0) o[2] -= e[0] * v[4], o[1] += e[0] * v[5];
  if (e[1] != 0) o[4] += e[1] * v[6], o[0] -= e[1] * v[5], o[2] += e[1] * v[3];
  if (e[2] != 0) o[5] += e[2] * v[6], o[1] -= e[2] * v[3], o[0] += e[2] * v[4];
  if (x != 0) o[0] += x * v[6];
}

int Add_Offset_Spring(const Truv_Offset_Record* record, double angle, const double* values,
                      const int* codes, int count, double* vector, double* K, int stride) {
  if (!record || !values || !vector || !K) return 0;
  double k[11] = {};
  bool twist = true, warping = true;
  if (codes) {
    if (count < 1) return 0;
    twist = warping = false;
    for (int i = 0; i < count; ++i) {
      const int code = codes[i];
      if (code < 0 || code >= 11) continue;
      k[code] = values[i];
      twist |= code == 3;
      warping |= code == 6;
    }
  } else {
    for (int i = 0; i < count && i < 11; ++i) k[i] = values[i];
  }
  bool any = false;
  for (double v : k) any |= v != 0;
  if (!any) return 0;

  double d1 = record->d1, d2 = record->d2;
  if (d1 == 0 && d2 == 0 && angle == 0) {
    Add_Doubles(k, vector, 11);
    return 1;
  }
  auto at = [&](int r, int c) -> double& { return K[r * stride + c]; };
  auto pair = [&](int r, int c, double v) {
    at(r, c) += v;
    at(c, r) += v;
  };
  for (int i = 0; i < 11; ++i) {
    if (k[i] < 0) k[i] = ClcTruv_GetRigidValue();
    at(i, i) += k[i];
  }
  const double c = std::cos(angle), s = std::sin(angle);
  if (angle != 0) {
    const double old1 = d1, old2 = d2;
    d2 = old2 * c + old1 * s;
    d1 = old1 * c - old2 * s;
  }
  if (k[0] > 0) {
    if (d1 != 0) pair(0, 5, -d1 * k[0]), at(5, 5) += d1 * d1 * k[0];
    if (d2 != 0) pair(0, 4, d2 * k[0]), at(4, 4) += d2 * d2 * k[0];
    if (d1 != 0 && d2 != 0) pair(4, 5, -d1 * d2 * k[0]);
  }
  if (twist) {
    if (k[2] > 0 && d1 != 0) pair(2, 3, d1 * k[2]), at(3, 3) += d1 * d1 * k[2];
    if (k[1] > 0 && d2 != 0) pair(1, 3, -d2 * k[1]), at(3, 3) += d2 * d2 * k[1];
  }
  if (warping) {
    if (k[5] > 0 && d2 != 0) pair(5, 6, d2 * k[5]), at(6, 6) += d2 * d2 * k[5];
    if (k[4] > 0 && d1 != 0) pair(4, 6, d1 * k[4]), at(6, 6) += d1 * d1 * k[4];
  }
  if (angle != 0) {
    auto block = [&](int i, int j) {
      const double a = at(i, i), b = at(j, j), m = at(i, j);
      at(i, i) = c * c * a + s * s * b + 2 * c * s * m;
      at(j, j) = s * s * a + c * c * b - 2 * c * s * m;
      at(i, j) = at(j, i) = m * (c * c - s * s) + (b - a) * c * s;
    };
    auto vector_pair = [&](int r, int i, int j) {
      const double first = at(r, i), second = at(r, j);
      at(r, i) = at(i, r) = c * first + s * second;
      at(r, j) = at(j, r) = c * second - s * first;
    };
    block(4, 5);
    block(1, 2);
    vector_pair(0, 4, 5);
    vector_pair(3, 1, 2);
    vector_pair(6, 4, 5);
  }
  return 2;
}
