// The element work record: making, preparing and freeing it, section values at a position
// with their cache and the chord tilt, and the bedding sums of an element.
//
// Owns no state. Section values arrive in the section's centimetre units and are converted
// here once; a section that answers nothing gives the defaults of a small steel section.
#include "beam/element_data.h"

#include <cmath>
#include <new>

#include "beam/array_ops.h"
#include "beam/bond.h"
#include "beam/core.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/springs.h"
#include "beam/transform.h"

namespace {

constexpr double kTol = 1e-6;
constexpr double kAngleTol = 1e-4;

// Value record entry, unit factor and default of each field after xi.
struct ValueRow {
  double TruvSectionValues::*field;
  int entry;
  double factor;
  double fallback;
};
constexpr ValueRow kValueRows[] = {
    {&TruvSectionValues::alphaPrincipal, 4, 1, 0},
    {&TruvSectionValues::yS, 5, 0.01, 0},
    {&TruvSectionValues::zS, 6, 0.01, 0},
    {&TruvSectionValues::yM, 7, 0.01, 0},
    {&TruvSectionValues::zM, 8, 0.01, 0},
    {&TruvSectionValues::A, 9, 1e-4, 0.01},
    {&TruvSectionValues::IT, 12, 1e-8, 1.22e-7},
    {&TruvSectionValues::Iw, 13, 1e-12, 1e-7},
    {&TruvSectionValues::alphaRef, 18, 1, 0},
    {&TruvSectionValues::yR, 19, 0.01, 0},
    {&TruvSectionValues::zR, 20, 0.01, 0},
    {&TruvSectionValues::Sz, 21, 1e-6, 0},
    {&TruvSectionValues::Sy, 22, 1e-6, 0},
    {&TruvSectionValues::Iy, 23, 1e-8, 2e-5},
    {&TruvSectionValues::Iz, 24, 1e-8, 1e-5},
    {&TruvSectionValues::Iyz, 25, 1e-8, 0},
    {&TruvSectionValues::s17, 26, 1e-4, 0},
    {&TruvSectionValues::s18, 27, 1e-8, 0},
    {&TruvSectionValues::s19, 28, 1e-10, 0},
    {&TruvSectionValues::s20, 29, 1e-10, 0},
    {&TruvSectionValues::s21, 30, 1e-12, 1e-7},
    {&TruvSectionValues::s25, 17, 1, 0},
};

bool counts(double angle) { return std::fabs(angle) > kAngleTol; }

void convert(const double* record, TruvSectionValues* v) {
  for (const ValueRow& row : kValueRows) v->*row.field = record[row.entry] * row.factor;
  double t = record[15] * 0.01, u = record[16] * 0.01;
  const double r = record[14] * 1e-4, s = record[17];
  const double delta = v->alphaPrincipal - v->alphaRef;
  if (delta != 0) {
    const double c = std::cos(delta), sn = std::sin(delta);
    const double t1 = t * c - u * sn;
    u = t * sn + u * c;
    t = t1;
  }
  v->p = u * (v->zR - v->zS) + t * (v->yR - v->yS) + r;
  v->py = t + s * (v->zS - v->zR);
  v->pz = u + s * (v->yR - v->yS);
}

void defaults(TruvSectionValues* v) {
  for (const ValueRow& row : kValueRows) v->*row.field = row.fallback;
  v->p = v->py = v->pz = 0;
}

Element_Geometry geometry(const TruvElementData& d, int flags) {
  Element_Geometry g{};
  g.flags = flags;
  g.length = d.L;
  for (int k = 0; k < 4; ++k) {
    g.offset_a[k] = d.offset_a[k];
    g.offset_b[k] = d.offset_b[k];
  }
  g.dof_index = Truv_Dofs().index;
  g.dof_count = Truv_Dofs().count;
  return g;
}

void negate_offsets(Element_Geometry& g) {
  for (int k = 0; k < 4; ++k) {
    g.offset_a[k] = -g.offset_a[k];
    g.offset_b[k] = -g.offset_b[k];
  }
}

void size_matrices(TruvElementData& d, int n) {
  const std::size_t m = static_cast<std::size_t>(4 * n * n);
  try {
    d.Ka.assign(m, 0.0);
    d.T.assign(m, 0.0);
    d.Tinv.assign(m, 0.0);
    d.Kb.assign(m, 0.0);
    d.node_tilt.assign(static_cast<std::size_t>(n * n), 0.0);
    d.work.assign(static_cast<std::size_t>(2 * n), 0.0);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

void build_transforms(TruvElementData& d, double S) {
  const int n = Truv_Dofs().count;
  const bool s_counts = counts(S);
  const double refA = counts(d.start_values.alphaRef) ? d.start_values.alphaRef : 0;
  const double refB = counts(d.end_values.alphaRef) ? d.end_values.alphaRef : 0;
  const bool ref_counts = refA != 0 || refB != 0;
  const bool eccentric = d.geometry_flags & kElemEccentric;
  const bool tilted = d.geometry_flags & kElemTilted;

  // Forward: section rotation, eccentric connection with the chord, reference axes.
  bool built = false;
  auto request = [&](std::vector<double>& M, Element_Geometry g, double* length) {
    if (!built) g.flags |= kGeoIdentity;
    Build_Element_Transform(&g, M.data(), length);
    built = true;
  };
  if (s_counts) {
    Element_Geometry g = geometry(d, kGeoRotateX);
    g.angle_a = g.angle_b = S;
    request(d.T, g, nullptr);
  }
  if (eccentric) {
    request(d.T, geometry(d, kGeoOffsets), nullptr);
    if (tilted) request(d.T, geometry(d, kGeoIncline), &d.Lc);
  }
  if (ref_counts) {
    Element_Geometry g = geometry(d, kGeoRotateX);
    g.angle_a = refA;
    g.angle_b = refB;
    request(d.T, g, nullptr);
  }
  if (built)
    d.geometry_flags |= kElemTransformed;
  else
    Set_Identity(d.T.data(), 2 * n);

  // Backward: the same steps in reverse order with reversed signs.
  built = false;
  if (ref_counts) {
    Element_Geometry g = geometry(d, kGeoRotateX);
    g.angle_a = -refA;
    g.angle_b = -refB;
    request(d.Tinv, g, nullptr);
  }
  if (eccentric) {
    Element_Geometry g = geometry(d, kGeoOffsets | (tilted ? kGeoIncline : 0));
    negate_offsets(g);
    request(d.Tinv, g, nullptr);
  }
  if (s_counts) {
    Element_Geometry g = geometry(d, kGeoRotateX);
    g.angle_a = g.angle_b = -S;
    request(d.Tinv, g, nullptr);
  }
  if (!built) Set_Identity(d.Tinv.data(), 2 * n);

  Element_Geometry tilt = geometry(d, kGeoIdentity | (tilted ? kGeoIncline : 0));
  negate_offsets(tilt);
  Build_Mean_Transform(&tilt, d.node_tilt.data(), nullptr);
  if (tilted) d.geometry_flags |= kElemNodeTilt;

  // Force and moment triples: positions 0, 1, 2 of u, v, w, 1 of phi-x, 0 otherwise.
  static const int kTriple[7] = {0, 1, 2, 1, 0, 0, 0};
  auto triple = [&](int flags, double a, double b) {
    Element_Geometry g = geometry(d, flags);
    g.dof_index = kTriple;
    g.dof_count = 3;
    g.angle_a = a;
    g.angle_b = b;
    return g;
  };
  Element_Geometry fr = triple(kGeoIdentity | (s_counts ? kGeoRotateX : 0), S, S);
  Build_Mean_Transform(&fr, d.force_rotation, nullptr);
  Element_Geometry ft = triple(kGeoIdentity, 0, 0);
  Build_Mean_Transform(&ft, d.force_tilt, nullptr);
  if (tilted) {
    Element_Geometry c = triple(kGeoIncline, 0, 0);
    Build_Mean_Transform(&c, d.force_rotation, nullptr);
    Build_Mean_Transform(&c, d.force_tilt, nullptr);
  }
  if (ref_counts) {
    Element_Geometry r = triple(kGeoRotateX, refA, refB);
    Build_Mean_Transform(&r, d.force_rotation, nullptr);
  }
}

}  // namespace

TruvElementData* Element_Data(const TruvInterval* element) {
  return element ? static_cast<TruvElementData*>(element->work) : nullptr;
}

void Element_Multiply(const double* M, double* v, int order, bool transposed) {
  double r[kDofMaxOrder];
  if (transposed)
    MatT_Vec_Square(M, order, v, r, order);
  else
    Mat_Vec_Square(M, order, v, r, order);
  Copy_Doubles(r, v, order);
}

Element_Columns::Element_Columns(const double* M, int m) : m_(m) {
  int k = 0;
  for (int c = 0; c < m; ++c) {
    first_[c] = k;
    for (int j = 0; j < m; ++j) {
      if (M[j * m + c] == 0) continue;
      row_[k] = j;
      value_[k++] = M[j * m + c];
    }
  }
  first_[m] = k;
}

namespace {

// Element records of earlier problems. Each analysis makes one per interval and frees them
// all when the next problem is defined; a record taken from here comes back as a new one,
// but its arrays keep their storage, so that the next analysis of the stage sizes them
// without going to the heap.
std::vector<std::unique_ptr<TruvElementData>> g_spare_elements;

TruvElementData* new_element_data() {
  if (g_spare_elements.empty()) return Truv_Make<TruvElementData>().release();
  TruvElementData* d = g_spare_elements.back().release();
  g_spare_elements.pop_back();
  TruvElementData fresh;
  Truv_Keep_Storage(d->cache, fresh.cache);
  Truv_Keep_Storage(d->spring_matrices, fresh.spring_matrices);
  Truv_Keep_Storage(d->node_tilt, fresh.node_tilt);
  Truv_Keep_Storage(d->Ka, fresh.Ka);
  Truv_Keep_Storage(d->T, fresh.T);
  Truv_Keep_Storage(d->Tinv, fresh.Tinv);
  Truv_Keep_Storage(d->Kb, fresh.Kb);
  Truv_Keep_Storage(d->work, fresh.work);
  Truv_Keep_Storage(d->cases, fresh.cases);
  Truv_Keep_Storage(d->case_block, fresh.case_block);
  *d = std::move(fresh);
  return d;
}

}  // namespace

int Elem_Update(TruvInterval* element) {
  if (!element) return 1;
  if (element->section)
    element->subdivide = Get_Section_Material_Key(static_cast<TruvSection*>(element->section));
  if (TruvElementData* d = Element_Data(element)) {
    d->state = 0;
    return 1;
  }
  element->work = new_element_data();
  return 1;
}

int Elem_Free(TruvInterval* element) {
  if (!element) return 1;
  if (TruvElementData* d = Element_Data(element)) {
    try {
      g_spare_elements.emplace_back(d);
    } catch (const std::bad_alloc&) {
      delete d;
    }
  }
  element->work = nullptr;
  return 1;
}

int Section_Values_At(TruvInterval* element, TruvSectionValues* out, double xi) {
  if (!Element_Data(element) || !element->section) return 0;
  const double t = (1 - xi) * element->ra + xi * element->re;
  double record[kSectionValueCount] = {};
  *out = TruvSectionValues{};
  if (Get_Section_Values(element->section, t, 0, record))
    convert(record, out);
  else
    defaults(out);
  out->xi = xi;
  return 1;
}

TruvElementData* Prepare_Element(TruvInterval* element) {
  TruvElementData* d = Element_Data(element);
  if (!d || d->state == 1 || !element->section) return d;
  const TruvSection* section = element->section;
  TruvMaterial material{};
  Get_Section_Material(section, &material);
  d->varies = material.varies;
  d->E = material.factor != 0 ? material.E / material.factor : material.E;
  d->G = material.factor != 0 ? material.G / material.factor : material.G;
  d->alphaT = material.alphaT;
  d->L = d->Lc = element->xe - element->xa;
  d->cache.clear();
  Section_Values_At(element, &d->start_values, 0);
  if (d->varies)
    Section_Values_At(element, &d->end_values, 1);
  else
    d->end_values = d->start_values;

  const double ra = element->ra, re = element->re;
  for (int i = 0; i < 3; ++i) {
    d->offset_a[i] = ((1 - ra) * section->eff_start_offset[i] + ra * section->eff_end_offset[i]) * 0.01;
    d->offset_b[i] = ((1 - re) * section->eff_start_offset[i] + re * section->eff_end_offset[i]) * 0.01;
  }
  d->offset_a[3] = d->offset_b[3] = 0;
  d->offset_a[1] += d->start_values.yR;
  d->offset_a[2] += d->start_values.zR;
  d->offset_b[1] += d->end_values.yR;
  d->offset_b[2] += d->end_values.zR;

  d->geometry_flags = 0;
  auto big = [](double v) { return std::fabs(v) > kTol; };
  if (big(d->offset_a[1]) || big(d->offset_a[2]) || big(d->offset_b[1]) || big(d->offset_b[2]))
    d->geometry_flags |= kElemEccentric;
  if (Get_Problem_Flags() & kDofWarping) {
    const TruvSectionValues& a = d->start_values;
    const TruvSectionValues& b = d->end_values;
    d->offset_a[3] = d->offset_a[2] * (a.yR - a.yS) + d->offset_a[1] * (a.zS - a.zR);
    d->offset_b[3] = d->offset_b[2] * (b.yR - b.yS) + d->offset_b[1] * (b.zS - b.zR);
    if (big(d->offset_a[3]) || big(d->offset_b[3])) d->geometry_flags |= kElemEccentric;
  }
  for (int k = 1; k <= 3; ++k)
    if (big(d->offset_b[k] - d->offset_a[k])) d->geometry_flags |= kElemTilted;

  size_matrices(*d, Truv_Dofs().count);
  build_transforms(*d, section->rotation);
  d->inverse_Lc = d->Lc != 0 ? 1 / d->Lc : 0;
  d->state = 1;
  return d;
}

int Section_Values_Cached(TruvInterval* element, int keep, TruvSectionValues* out, double xi) {
  TruvElementData* d = Element_Data(element);
  if (!d) return 0;
  if (!d->varies || std::fabs(xi) <= kTol) {
    *out = d->start_values;
    return 1;
  }
  if (std::fabs(xi - 1) <= kTol) {
    *out = d->end_values;
    return 1;
  }
  for (const TruvSectionValues& v : d->cache)
    if (std::fabs(v.xi - xi) <= kTol) {
      *out = v;
      return 1;
    }
  Section_Values_At(element, out, xi);
  if (!keep) return 1;
  try {
    d->cache.push_back(*out);
  } catch (const std::bad_alloc&) {
    return 1;
  }
  return keep;
}

int Tilt_Section_Values(const TruvElementData* data, TruvSectionValues* v) {
  if (!data || !v) return 0;
  const double* F = data->force_tilt;
  const double l = F[0];
  const double a = F[1 * 3 + 1], b = F[1 * 3 + 2], c = F[2 * 3 + 1], d = F[2 * 3 + 2];
  for (double* x : {&v->A, &v->IT, &v->Iw, &v->s18, &v->s21, &v->p, &v->s25}) *x *= l;
  const double Iy = v->Iy, Iz = v->Iz, Iyz = v->Iyz;
  v->Iz = l * (a * a * Iz + 2 * a * b * Iyz + b * b * Iy);
  v->Iy = l * (c * c * Iz + 2 * c * d * Iyz + d * d * Iy);
  v->Iyz = l * (a * c * Iz + b * d * Iy + (a * d + b * c) * Iyz);
  auto pair = [&](double& first, double& second) {
    const double f = first, s = second;
    first = l * (a * f + b * s);
    second = l * (c * f + d * s);
  };
  pair(v->Sz, v->Sy);
  pair(v->s19, v->s20);
  pair(v->py, v->pz);
  auto point = [&](double& y, double& z) {
    const double dy = y - v->yR, dz = z - v->zR;
    y = v->yR + a * dy + b * dz;
    z = v->zR + c * dy + d * dz;
  };
  point(v->yS, v->zS);
  point(v->yM, v->zM);
  return 1;
}

void Add_Bedding_Section_Sums(TruvSpringItem* item, Truv_Bedding_Sums* acc) {
  if (!item || !acc || item->type != 1 || !item->spring) return;
  const TruvSpring* spring = item->spring;
  if (spring->bond_list != 2 || !spring->bond_item) return;
  const TruvSection* section = item->owner ? item->owner->section : nullptr;
  double point[3], angles[3], k[11];
  Eval_Bond_Line(section, static_cast<const TruvBondLine*>(spring->bond_item),
                 (item->ra + item->re) / 2, point, angles, k);
  double y = point[1] * 0.01, z = point[2] * 0.01;
  double yM = acc->values->yM, zM = acc->values->zM;
  const double alpha = angles[0];
  double c = 1, s = 0;
  if (std::fabs(alpha) >= 1e-5) {
    c = std::cos(alpha);
    s = std::sin(alpha);
    const double y1 = y * c + z * s, m1 = yM * c + zM * s;
    z = -y * s + z * c;
    zM = -yM * s + zM * c;
    y = y1;
    yM = m1;
  }
  const double dy = y - yM, dz = z - zM;
  double* sum = acc->sums;
  sum[0] += k[0];
  sum[1] += k[1] * c * c + k[2] * s * s;
  sum[2] += k[1] * s * s + k[2] * c * c;
  sum[3] += s * c * (k[2] - k[1]);
  sum[4] += k[1] * dz * dz + k[2] * dy * dy + k[3];
  sum[5] += k[4] * c * c + k[5] * s * s;
  sum[6] += k[4] * s * s + k[5] * c * c;
  sum[7] += s * c * (k[5] - k[4]);
  sum[8] += k[4] * dy * dy + k[5] * dz * dz + k[6];
  acc->done = 1;
}

int Bedding_Sums_Visitor(TruvSpringItem* item, void* accumulator) {
  Add_Bedding_Section_Sums(item, static_cast<Truv_Bedding_Sums*>(accumulator));
  return 1;
}
