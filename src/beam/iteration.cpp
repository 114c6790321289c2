// Iteration slots of the element calculation, the element case records and the
// pre-deformation transformations.
//
// Owns the iteration mode, the step record and the switch that omits the pre-deformation
// from the reported deformations.
#include "beam/iteration.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "beam/array_ops.h"
#include "beam/core.h"
#include "beam/element_data.h"
#include "beam/results.h"
#include "beam/setup.h"
#include "beam/solver_events.h"
#include "beam/transform.h"

int Truv_Iter_Mode = 0;
int Truv_Iter_Step[2] = {0, 0};
int Truv_Omit_Load_Deformation = 0;

namespace {

// The length of each array of a case for n slots and the mode (0: absent).
void size_arrays(TruvCaseLayout& l, int n, int mode) {
  const std::size_t v = static_cast<std::size_t>(n), e = 2 * v, m = v * v, M = 4 * m;
  const bool iterating = mode & (kIterSecondOrder | kIterNonlinearSection);
  const bool second = mode & kIterSecondOrder;
  for (int id : {kCaseEndForces, kCaseLoadVector}) l.size[id] = e;
  // Only the iteration modes read a stored state again (the next step, the convergence test).
  l.size[kCaseState] = iterating ? e : 0;
  l.size[kCaseEndStates] = 8 * v;
  for (int id : {kCaseLineStart, kCaseLineEnd, kCaseNodalStart, kCaseNodalEnd, kCaseImposedStart,
                 kCaseImposedEnd, kCasePredeformStart, kCasePredeformEnd, kCaseStrainStart,
                 kCaseStrainEnd})
    l.size[id] = v;
  for (int id : {kCaseLineMatrixStart, kCaseLineMatrixEnd, kCaseNodalMatrixStart,
                 kCaseNodalMatrixEnd, kCaseImposedMatrixStart, kCaseImposedMatrixEnd})
    l.size[id] = second ? m : 0;
  l.size[kCasePrevState] = l.size[kCasePrevEndForces] = iterating ? e : 0;
  l.size[kCasePreDeformation] = l.size[kCasePreDeformationInverse] = second ? M : 0;
}

// The regions of the block (element_data.h) for count cases: each array's start and stride.
void place_arrays(TruvCaseLayout& l, int count) {
  static constexpr int kRegionEnd[] = {kCaseEndStates, kCaseState, kCaseArrayCount};
  l.length = 0;
  int id = 0;
  for (int end : kRegionEnd) {
    std::size_t per_case = 0;
    for (int k = id; k < end; ++k) {
      l.start[k] = l.length + per_case;
      per_case += l.size[k];
    }
    for (; id < end; ++id) l.stride[id] = per_case;
    l.length += per_case * static_cast<std::size_t>(count);
  }
}

// Lays the element's cases out for count right-hand sides, n slots and the mode. A block of
// the same layout is reused and a recalculation allocates nothing: its flags are cleared,
// which voids the load arrays (element_data.h); in the iteration modes, whose steps read the
// previous step's state, the whole block is cleared as well. Outside them every other array
// is written by a step before anything reads it, so a new block is cleared in those modes
// only.
void lay_out_cases(TruvElementData* d, int count, int n, int mode) {
  TruvCaseLayout& l = d->case_layout;
  if (l.count != count || l.n != n || l.mode != mode) {
    l.count = -1;  // no case points into the block until it stands
    d->cases.clear();
    size_arrays(l, n, mode);
    place_arrays(l, count);
    d->case_block.resize(l.length);
    if (mode & (kIterSecondOrder | kIterNonlinearSection))
      std::fill(d->case_block.begin(), d->case_block.end(), 0.0);
    d->cases.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      TruvElementCase& c = d->cases[i];
      c.index = i;
      c.block = d->case_block.data();
      c.layout = &l;
    }
    l.count = count;
    l.n = n;
    l.mode = mode;
    return;  // the new records carry no flags
  }
  for (TruvElementCase& c : d->cases) c.flags = 0;
  if (!(mode & (kIterSecondOrder | kIterNonlinearSection))) return;
  std::fill(d->case_block.begin(), d->case_block.end(), 0.0);
  for (TruvElementCase& c : d->cases) c.end_extras[0] = c.end_extras[1] = 0;
}

void zero(TruvCaseArray a) {
  for (double& v : a) v = 0;
}

double active(const TruvCaseArray& v, int code) {
  const TruvDofTables& t = Truv_Dofs();
  const int slot = t.index[code];
  return slot >= 0 && slot < t.count && slot < static_cast<int>(v.size()) ? v[slot] : 0.0;
}

Element_Geometry deflection(const TruvElementCase& c, double length, double sign) {
  Element_Geometry g{};
  g.length = length;
  g.offset_a[1] = sign * active(c.predeform_start(), 1);
  g.offset_a[2] = sign * active(c.predeform_start(), 2);
  g.offset_b[1] = sign * active(c.predeform_end(), 1);
  g.offset_b[2] = sign * active(c.predeform_end(), 2);
  if (Truv_Dofs().active[3])
    g.angle_a = g.angle_b =
        sign * (active(c.predeform_start(), 3) + active(c.predeform_end(), 3)) / 2;
  g.dof_index = Truv_Dofs().index;
  g.dof_count = Truv_Dofs().count;
  return g;
}

}  // namespace

int Iter_MaxSteps(int mode) {
  Truv_Iter_Mode = 0;
  if (mode & 1) Truv_Iter_Mode = kIterSecondOrder;
  if (mode & 2) Truv_Iter_Mode |= kIterNonlinearSection;
  Truv_Omit_Load_Deformation = 0;
  if ((mode & 3) && !(Get_Problem_Flags() & 0x20000000)) Truv_Omit_Load_Deformation = 1;
  return mode & 3 ? Truv_Params().max_steps : 1;
}

int Iter_Begin(int k, int nrhs) {
  Truv_Iter_Step[0] = k;
  Truv_Iter_Step[1] = nrhs;
  return 1;
}

int Iter_End() { return 1; }
int Iter_Done(int, int) { return 1; }
int Node_BoundCond(TruvInterval*, double*, double*) { return 0; }

int Elem_IterBegin(TruvInterval* element) {
  if (!element) return 0;
  TruvElementData* d = Prepare_Element(element);
  if (!d) return 1;
  if (Truv_Iter_Step[0] < 1) {
    const int count = std::max(Truv_Iter_Step[1], 0);
    try {
      lay_out_cases(d, count, Truv_Dofs().count, Truv_Iter_Mode);
    } catch (const std::bad_alloc&) {
      Out_Of_Memory_Stop();
    }
  }
  std::fill(d->spring_matrices.begin(), d->spring_matrices.end(), 0.0);
  return 1;
}

int Elem_Converged(TruvInterval* element, Truv_Deviation_Record* record) {
  if (!(Truv_Iter_Mode & (kIterSecondOrder | kIterNonlinearSection))) return 1;
  TruvElementData* d = Element_Data(element);
  if (!d || d->cases.empty()) return 1;
  const TruvElementCase& c = d->cases[0];
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  struct Worst {
    double ratio = 0, deviation = 0, limit = 0;
    int code = -1;
    bool at_b = false;
  } def, frc;
  auto test = [&](const TruvCaseArray& now, const TruvCaseArray& before, int i,
                  double tol, int code, Worst& w) {
    const double da = std::fabs(now[i] - before[i]);
    const double db = std::fabs(now[n + i] - before[n + i]);
    const double dev = std::max(da, db);
    if (!(tol * w.ratio < dev)) return;
    w.deviation = dev;
    w.limit = tol;
    w.code = code;
    w.at_b = db > da;
    if (tol > 0) w.ratio = dev / tol;
  };
  for (int i = 0; i < n; ++i) {
    const int code = t.order[i];
    test(c.state(), c.prev_state(), i, Truv_Params().state_tol[code], code, def);
    test(c.end_forces(), c.prev_end_forces(), i, Truv_Params().force_tol[code], code, frc);
  }
  const char* def_name = def.code >= 0 ? Truv_Kinematic_Names[def.code] : "???";
  const char* frc_name = frc.code >= 0 ? Truv_Force_Names[frc.code] : "???";
  ClcTruv_Notify(16, 8, Truv_Iter_Step[0], element->xa, element->xe, def_name, def.ratio,
                 frc_name, frc.ratio);
  if (record) {
    const Worst* groups[2] = {&def, &frc};
    const char* names[2] = {def_name, frc_name};
    for (int g = 0; g < 2; ++g) {
      record->group[g].deviation = groups[g]->deviation;
      record->group[g].limit = groups[g]->limit;
      record->group[g].x = groups[g]->at_b ? element->xe : element->xa;
      record->group[g].name = names[g];
    }
  }
  if (Truv_Iter_Step[0] >= Truv_Params().max_steps) return 1;
  return def.ratio <= 1 && frc.ratio <= 1 ? 1 : 0;
}

void Begin_Case_Loads(TruvElementCase* c, int flag) {
  if (c->flags & flag) return;
  c->flags |= flag;
  // The arrays of each load kind; the pre-deformation transformations are rebuilt under
  // their own flag.
  switch (flag) {
    case kCaseLineLoads:
      for (TruvCaseArrayId id :
           {kCaseLineStart, kCaseLineEnd, kCaseLineMatrixStart, kCaseLineMatrixEnd})
        zero(c->array(id));
      break;
    case kCaseNodalLoads:
      for (TruvCaseArrayId id :
           {kCaseNodalStart, kCaseNodalEnd, kCaseNodalMatrixStart, kCaseNodalMatrixEnd})
        zero(c->array(id));
      break;
    case kCaseImposed:
      for (TruvCaseArrayId id : {kCaseImposedStart, kCaseImposedEnd, kCaseImposedMatrixStart,
                                 kCaseImposedMatrixEnd})
        zero(c->array(id));
      break;
    case kCaseStrains:
      zero(c->strain_start());
      zero(c->strain_end());
      break;
    case kCasePreDeformed:
      zero(c->predeform_start());
      zero(c->predeform_end());
      break;
    default:
      break;
  }
}

void Build_Displacement_Transform(TruvElementCase* c, double* T, double* Tinv, double Lc,
                                  int parts) {
  const int order = 2 * Truv_Dofs().count;
  if (T) {
    Element_Geometry g = deflection(*c, Lc, 1);
    bool built = false;
    auto request = [&](int flags) {
      g.flags = flags | (built ? 0 : kGeoIdentity);
      Build_Element_Transform(&g, T, nullptr);
      built = true;
    };
    if (parts & 1) request(kGeoOffsets);
    if (parts & 2) request(kGeoIncline);
    if (parts & 4) request(kGeoRotateX);
    if (!built) Set_Identity(T, order);
  }
  if (Tinv) {
    Element_Geometry g = deflection(*c, Lc, -1);
    bool built = false;
    auto request = [&](int flags) {
      g.flags = flags | (built ? 0 : kGeoIdentity);
      Build_Element_Transform(&g, Tinv, nullptr);
      built = true;
    };
    if (parts & 4) request(kGeoRotateX);
    if (parts & 2) request(kGeoIncline);
    if (parts & 1) request(kGeoOffsets);
    if (!built) Set_Identity(Tinv, order);
  }
}

void Ensure_Displacement_Transform(TruvElementCase* c, double Lc) {
  if (!(c->flags & kCasePreDeformed) || c->pre_deformation().empty() ||
      (c->flags & kCaseTransformBuilt))
    return;
  Build_Displacement_Transform(c, c->pre_deformation().data(), c->pre_deformation_inverse().data(),
                               Lc, 7);
  c->flags |= kCaseTransformBuilt;
}

void Rotate_Work_Loads(TruvElementCase* c, double Lc) {
  if (c->flags & kCaseLoadsTurned) return;
  const int n = Truv_Dofs().count;
  double M[kDofMaxOrder * kDofMaxOrder];
  Element_Geometry g = deflection(*c, Lc, -1);
  if (Truv_Dofs().active[3]) {
    g.flags = kGeoIdentity | kGeoRotateX;
    Build_Element_Transform(&g, M, nullptr);
    g.flags = kGeoIncline;
  } else {
    g.flags = kGeoIdentity | kGeoIncline;
  }
  Build_Element_Transform(&g, M, nullptr);
  double v[kDofMaxOrder], r[kDofMaxOrder];
  auto turn = [&](TruvCaseArray a, TruvCaseArray b, bool transposed) {
    std::copy(a.begin(), a.end(), v);
    std::copy(b.begin(), b.end(), v + n);
    if (transposed)
      MatT_Vec_Square(M, 2 * n, v, r, 2 * n);
    else
      Mat_Vec_Square(M, 2 * n, v, r, 2 * n);
    std::copy(r, r + n, a.begin());
    std::copy(r + n, r + 2 * n, b.begin());
  };
  if (c->flags & kCaseLineLoads) turn(c->line_start(), c->line_end(), false);
  if (c->flags & kCaseNodalLoads) turn(c->nodal_start(), c->nodal_end(), false);
  if (c->flags & kCaseImposed) turn(c->imposed_start(), c->imposed_end(), true);
  c->flags |= kCaseLoadsTurned;
}

void Deflection_Node_Transform(const TruvElementCase* c, double* M, int end) {
  const int n = Truv_Dofs().count;
  Set_Identity(M, n);
  if (!(c->flags & kCasePreDeformed)) return;
  const TruvCaseArray& p = end <= 0 ? c->predeform_start() : c->predeform_end();
  Element_Geometry g{};
  g.flags = kGeoIdentity | kGeoOffsets;
  g.length = 1;
  g.offset_a[1] = g.offset_b[1] = active(p, 1);
  g.offset_a[2] = g.offset_b[2] = active(p, 2);
  g.dof_index = Truv_Dofs().index;
  g.dof_count = n;
  Build_Node_Transform(&g, M);
}

void Reset_Truv_Iteration() {
  Truv_Iter_Mode = 0;
  Truv_Iter_Step[0] = Truv_Iter_Step[1] = 0;
  Truv_Omit_Load_Deformation = 0;
}
