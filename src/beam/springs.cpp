// Spring records of the element calculation: their lifecycle by reference count, their
// stiffness in element coordinates at the item's point and angles, the integrand of
// distributed springs and the element stiffness integration with the rotation scaling.
//
// Owns no state. Stiffness matrices are congruences T diag(k) T^T, so every spring matrix is
// symmetric and positive semi-definite for positive stiffnesses.
#include "beam/springs.h"

#include <cmath>
#include <new>

#include "beam/array_ops.h"
#include "beam/bond.h"
#include "beam/core.h"
#include "beam/element_data.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/transform.h"

namespace {

// Frees a record when the count before the release was 1 or less.
void release(TruvSpring* spring) {
  if (!spring) return;
  if (spring->refs <= 1)
    delete spring;
  else
    --spring->refs;
}

void size_spring(TruvSpring& s, int n) {
  const std::size_t nn = static_cast<std::size_t>(n * n);
  try {
    s.M1.assign(4 * nn, 0.0);
    s.T.assign(4 * nn, 0.0);
    s.M3.assign(4 * nn, 0.0);
    s.kA.assign(static_cast<std::size_t>(n), 0.0);
    s.kB.assign(static_cast<std::size_t>(n), 0.0);
    s.KA.assign(nn, 0.0);
    s.KB.assign(nn, 0.0);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

// The attachment point (x, y, z in m), the angles and the code-indexed stiffness of the
// definition's bond item at the line parameter s.
void evaluate(const TruvSection* section, const TruvSpring* def, double s, double* point,
              double* angles, double* k) {
  for (int i = 0; i < 3; ++i) point[i] = angles[i] = 0;
  for (int i = 0; i < 11; ++i) k[i] = 0;
  switch (def->bond_list) {
    case 1:
      Eval_Bond_Point(section, static_cast<const TruvBondPoint*>(def->bond_item), point, angles, k);
      break;
    case 2:
      Eval_Bond_Line(section, static_cast<const TruvBondLine*>(def->bond_item), s, point, angles, k);
      break;
    case 3:
      Eval_Bond_Point2(section, static_cast<const TruvBondPoint2*>(def->bond_item), point, angles,
                       k);
      break;
    default:
      break;
  }
  for (int i = 0; i < 3; ++i) point[i] *= 0.01;
}

void add_by_code(const double* k, std::vector<double>& out) {
  const TruvDofTables& t = Truv_Dofs();
  for (int code = 0; code < 7; ++code) {
    const int slot = t.index[code];
    if (slot >= 0 && slot < t.count) out[slot] += k[code];
  }
}

// Offset of the point against the reference point, and the two warping levers.
struct Attachment {
  double offset[4];
  double lever;   // against the shear centre
};

Attachment attachment(const double* point, const TruvSectionValues& sv) {
  const double y = point[1], z = point[2];
  Attachment a{{point[0], y - sv.yR, z - sv.zR, 0}, 0};
  if (Get_Problem_Flags() & kDofWarping) {
    a.offset[3] = (z - sv.zR) * (y - sv.yS) + (y - sv.yR) * (sv.zS - z);
    a.lever = (z - sv.zM) * (y - sv.yS) + (y - sv.yM) * (sv.zS - z);
  }
  return a;
}

Element_Geometry spring_geometry(const TruvElementData& d, int flags) {
  Element_Geometry g{};
  g.flags = flags;
  g.length = d.L;
  for (int k = 0; k < 4; ++k) {
    g.offset_a[k] = -d.offset_a[k];
    g.offset_b[k] = -d.offset_b[k];
  }
  g.dof_index = Truv_Dofs().index;
  g.dof_count = Truv_Dofs().count;
  return g;
}

void prepare_point(TruvSpring& s, const TruvSpring& def, const TruvInterval& iv,
                   const TruvElementData& d) {
  const int n = Truv_Dofs().count;
  const TruvSectionValues& sv = s.kind == kSpringPointStart ? d.start_values : d.end_values;
  bool built = false;
  if (d.geometry_flags & kElemTilted) {
    Element_Geometry g = spring_geometry(d, kGeoIdentity | kGeoIncline);
    Build_Mean_Transform(&g, s.T.data(), nullptr);
    built = true;
  }
  double point[3], angles[3], k[11];
  evaluate(iv.section, &def, 0, point, angles, k);
  add_by_code(k, s.kA);
  const Attachment at = attachment(point, sv);
  Element_Geometry g = spring_geometry(d, 0);
  for (int i = 0; i < 4; ++i) g.offset_a[i] = at.offset[i];
  auto request = [&](int flags, double angle) {
    g.flags = flags | (built ? 0 : kGeoIdentity);
    g.angle_a = angle;
    Build_Node_Transform(&g, s.T.data());
    built = true;
  };
  request(kGeoOffsets, 0);
  if (angles[2] != 0) request(kGeoRotateZ, angles[2]);
  if (angles[1] != 0) request(kGeoRotateY, angles[1]);
  if (angles[0] != 0) request(kGeoRotateX, angles[0]);
  if (at.lever != 0) {
    g.offset_a[3] = at.lever;
    request(kGeoWarpingLever, 0);
  }
  double w[kDofCodes];
  Mat_Congruence_Diag(s.T.data(), n, s.kA.data(), s.KA.data(), n, w);
}

void prepare_line(TruvSpring& s, const TruvSpring& def, const TruvSpringItem& item,
                  const TruvElementData& d) {
  const int n = Truv_Dofs().count;
  const TruvInterval& iv = *item.owner;
  const bool tilted = d.geometry_flags & kElemTilted;
  if (tilted) {
    Element_Geometry g = spring_geometry(d, kGeoIdentity | kGeoIncline);
    Build_Element_Transform(&g, s.T.data(), nullptr);
  }
  double pa[3], aa[3], ka[11], pb[3], ab[3], kb[11];
  evaluate(iv.section, &def, item.ra, pa, aa, ka);
  evaluate(iv.section, &def, item.re, pb, ab, kb);
  add_by_code(ka, s.kA);
  add_by_code(kb, s.kB);
  const Attachment at_a = attachment(pa, d.start_values);
  const Attachment at_b = attachment(pb, d.end_values);
  Element_Geometry g = spring_geometry(d, 0);
  for (int i = 0; i < 4; ++i) {
    g.offset_a[i] = at_a.offset[i];
    g.offset_b[i] = at_b.offset[i];
  }
  bool built = tilted;
  auto request = [&](int flags, double a, double b) {
    g.flags = flags | (built ? 0 : kGeoIdentity);
    g.angle_a = a;
    g.angle_b = b;
    Build_Element_Transform(&g, s.T.data(), nullptr);
    built = true;
  };
  request(kGeoOffsets, 0, 0);
  if (aa[2] != 0 || ab[2] != 0) request(kGeoRotateZ, aa[2], ab[2]);
  if (aa[1] != 0 || ab[1] != 0) request(kGeoRotateY, aa[1], ab[1]);
  if (aa[0] != 0 || ab[0] != 0) request(kGeoRotateX, aa[0], ab[0]);
  if (at_a.lever != 0 || at_b.lever != 0) {
    g.offset_a[3] = at_a.lever;
    g.offset_b[3] = at_b.lever;
    request(kGeoWarpingLever, 0, 0);
  }
  double w[kDofCodes];
  const int order = 2 * n;
  Mat_Congruence_Diag(s.T.data(), order, s.kA.data(), s.KA.data(), n, w);
  Mat_Congruence_Diag(s.T.data() + n * order + n, order, s.kB.data(), s.KB.data(), n, w);
  if (tilted && d.Lc != 0) {
    // The bedding acts along the beam's length, the element integrates over its chord.
    Scale_Doubles(d.L / d.Lc, s.KA.data(), n * n);
    Scale_Doubles(d.L / d.Lc, s.KB.data(), n * n);
  }
}

}  // namespace

TruvSpring* Create_TruvSpring(int kind) {
  TruvSpring* s = Truv_Make<TruvSpring>().release();
  s->kind = kind;
  return s;
}

int Spring_Update(TruvSpringItem* item) {
  if (!item || !item->spring) return 0;
  if (auto* rec = static_cast<TruvSpring*>(item->priv)) {
    rec->state = 0;
    return 1;
  }
  TruvSpring* rec = Create_TruvSpring(item->spring->kind);
  rec->refs = 1;
  item->priv = rec;
  ++item->spring->refs;
  return 1;
}

int Spring_Visit(TruvSpringItem* item) {
  auto* rec = item ? static_cast<TruvSpring*>(item->priv) : nullptr;
  if (rec && rec->state == 1) rec->state = 2;
  return 1;
}

int Spring_Free(TruvSpringItem* item) {
  if (!item) return 1;
  release(static_cast<TruvSpring*>(item->priv));
  item->priv = nullptr;
  release(item->spring);
  item->spring = nullptr;
  return 1;
}

TruvSpring* Prepare_Spring(TruvSpringItem* item) {
  if (!item || !item->owner || !item->spring) return nullptr;
  auto* rec = static_cast<TruvSpring*>(item->priv);
  TruvElementData* d = Prepare_Element(item->owner);
  if (!rec || !d || !item->owner->section) return nullptr;
  if (rec->kind < kSpringPointStart || rec->kind > kSpringLine) return nullptr;
  if (rec->state >= 1) return rec;
  size_spring(*rec, Truv_Dofs().count);
  if (rec->kind == kSpringLine)
    prepare_line(*rec, *item->spring, *item, *d);
  else
    prepare_point(*rec, *item->spring, *item->owner, *d);
  rec->state = 1;
  return rec;
}

int Spring_Reset(TruvSpringItem* item, int* first) {
  if (!item) return 0;
  TruvElementData* d = Prepare_Element(item->owner);
  if (!d) return 0;
  if (first && *first) {
    const int n = Truv_Dofs().count;
    try {
      d->spring_matrices.assign(static_cast<std::size_t>(8 * n * n), 0.0);
    } catch (const std::bad_alloc&) {
      Out_Of_Memory_Stop();
    }
    d->spring_flags = 0;
    *first = 0;
  } else if (d->spring_matrices.empty()) {
    return 0;
  }
  if (auto* rec = static_cast<TruvSpring*>(item->priv)) rec->state = 0;
  TruvSpring* rec = Prepare_Spring(item);
  if (!rec) return 0;
  static constexpr int kFlagOfKind[] = {0, 1, 2, 4};
  d->spring_flags |= kFlagOfKind[rec->kind];
  return 1;
}

int Spring_Stiffness_Integrand(int, double x, const double*, void* context, double** matrices,
                               int* flags, int norders) {
  const auto* ctx = static_cast<const Truv_Integrand_Context*>(context);
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  const int nblocks = Truv_Element_Desc().rule.nblocks;
  bool higher = false, same_orders = true;
  for (int r = 0; r < n; ++r) {
    const int order_r = (t.field_map[r] >> 16 & 0xF) - 1;
    if (order_r < 0) continue;
    for (int c = 0; c < n; ++c) {
      const int order_c = (t.field_map[c] >> 16 & 0xF) - 1;
      if (order_c < 0) continue;
      const double v = (1 - x) * ctx->a[r * n + c] + x * ctx->b[r * n + c];
      if (v == 0) continue;
      const int m = order_c, o = order_r;
      if (m >= norders || o >= norders) continue;
      const int p = t.field_map[c] & 0xFFFF, q = t.field_map[r] & 0xFFFF;
      matrices[m * norders + o][p * nblocks + q] += v;
      int& word = flags[m * norders + o];
      if (!(word & 1)) word = 1 | kFeDiagonal;
      if (p != q) word &= ~kFeDiagonal;
      higher |= m > 0 || o > 0;
      same_orders &= m == o;
    }
  }
  return (higher ? 2 : 1) | (same_orders ? kFeDiagonal : 0);
}

void Integrate_Element_Stiffness(TruvInterval* element, const double* state, const double* a,
                                 const double* b, int mode, FE_Stiffness_Fn integrand, double* K) {
  TruvElementData* d = Prepare_Element(element);
  const double Lc = d ? d->Lc : element->xe - element->xa;
  Truv_Integrand_Context ctx{element, 0, Lc, Lc != 0 ? 1 / Lc : 0, a, b, mode};
  FE_Integrate_Stiffness(&Truv_Element_Desc().rule, integrand, &ctx, Lc, state, K);
  // The rotations are slopes per unit xi of the reference coordinate, with the signs of
  // phi-y = -w', phi-z = +v', psi = -phi-x'.
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  const int flags = Get_Problem_Flags();
  double D[kDofMaxOrder];
  Fill_Doubles(D, 2 * n, 1.0);
  bool any = false;
  auto set = [&](int code, double v) {
    const int slot = t.index[code];
    if (slot < 0 || slot >= n) return;
    D[slot] = D[n + slot] = v;
    any = true;
  };
  if (flags & kDofBending1) set(4, -Lc);
  if (flags & kDofBending2) set(5, Lc);
  if (flags & kDofWarping) set(6, -Lc);
  if (any) Scale_Matrix_Diag(D, K, 2 * n);
}
