// Reducing loads to elements, moving load vectors to offset points and integrating
// distributed loads and imposed strains over an element.
//
// Owns whether an item of the current problem holds something of its own (the items' work
// records come from their pool, beam/pool.h). Weights Y, X
// (and Z = 1 - Y, Zb = 1 - X) place an element inside the extent of its load; the values
// arrive in the slots of the problem.
#include "beam/load_data.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "beam/array_ops.h"
#include "beam/core.h"
#include "beam/element_data.h"
#include "beam/element_state.h"
#include "beam/iteration.h"
#include "beam/section.h"
#include "beam/setup.h"
#include "beam/springs.h"
#include "beam/transform.h"
#include "beam/truv_load.h"

namespace {

// Whether an item of the current problem took a record or counts a load that is not one of
// the problem's own (truv_load.h): only then has freeing the problem's items anything to give
// back. Set for good until the problem is freed.
bool g_items_hold_own = false;

// What an item's private word holds before it has a record: its load is counted, and has
// been reduced on the stack not at all or once since the load was updated.
const char g_marks[2] = {};

// The item's record, or null while its private word holds none (null or a mark).
TruvLoadRecord* record_in(const TruvLoadItem* item) {
  void* priv = item->priv;
  if (priv == &g_marks[0] || priv == &g_marks[1]) return nullptr;
  return static_cast<TruvLoadRecord*>(priv);
}

// A record of the current problem goes with the problem; any other with its last item.
void release_load(TruvLoad* load) {
  if (!load) return;
  if (load->refs > 1)
    --load->refs;
  else if (Truv_Is_Problem_Load(load))
    load->refs = 0;
  else
    delete load;
}

// The item's record, when it has one, given back.
void free_record(TruvLoadItem* item) {
  if (TruvLoadRecord* d = record_in(item)) {
    if (d->refs <= 1) {
      delete d->prepared;
      delete d;
    } else {
      --d->refs;
    }
  }
}

double slot_value(const TruvDofTables& t, const double* v, int code) {
  const int slot = t.index[code];
  return v && slot >= 0 && slot < t.count ? v[slot] : 0.0;
}

// The cubic field of a pre-deformation over the load's extent, at xi; phi-x linear.
void predeform_at(const double* a, const double* b, double* out, double V, double xi) {
  const TruvDofTables& t = Truv_Dofs();
  Interpolate_Element_State(a, b, out, V, xi);
  if (t.active[3]) {
    const int s = t.index[3];
    out[s] = (1 - xi) * a[s] + xi * b[s];
    if (t.active[6]) out[t.index[6]] = V != 0 ? (a[s] - b[s]) / V : 0;
  }
}

// The rotation rows of an integrated load vector from slopes per unit xi to the element's
// rotations (phi-y = -w', phi-z = +v', psi = -phi-x'); answers the problem flags.
int scale_rotations(double Lc, double* out) {
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  const int flags = Get_Problem_Flags();
  auto scale = [&](int code, double f) {
    const int s = t.index[code];
    if (s < 0 || s >= n) return;
    out[s] *= f;
    out[n + s] *= f;
  };
  if (flags & kDofBending1) scale(4, -Lc);
  if (flags & kDofBending2) scale(5, Lc);
  if (flags & kDofWarping) scale(6, -Lc);
  return flags;
}

// o (by code) := the values (by slot) times the factor, carried to the offset point; G
// collects the geometric terms of forces when given.
void move_values(const double* values, const double* point, double lever, double factor,
                 int motion, double* o, double* G) {
  const TruvDofTables& t = Truv_Dofs();
  double v[11] = {};
  Zero_Doubles(o, 11);
  for (int j = 0; j < t.count; ++j) v[t.order[j]] = values[j] * factor;
  if (motion == 1)
    Transport_Motion_Vector(point, lever, v, o);
  else
    Transport_Force_Vector(point, lever, v, o, G, 11);
}

double chord_length(const TruvInterval* element) {
  const TruvElementData* d = Element_Data(element);
  return d ? d->Lc : element->xe - element->xa;
}

}  // namespace

void* Load_Mark_Counted() { return const_cast<char*>(&g_marks[0]); }
void* Load_Mark_Reduced() { return const_cast<char*>(&g_marks[1]); }

int Load_Update(TruvLoadItem* item) {
  if (!item || !item->load) return 0;
  if (item->priv == Load_Mark_Counted()) return 1;
  if (item->priv == Load_Mark_Reduced()) {
    item->priv = Load_Mark_Counted();
    return 1;
  }
  if (TruvLoadRecord* d = record_in(item)) {
    d->state = 0;
    d->reduced = 0;
    return 1;
  }
  // Most items enter their case once per solution, reduced on the stack: they take a record
  // only when one is asked for (record_of below).
  item->priv = Load_Mark_Counted();
  ++item->load->refs;
  Load_Note_Counted(item->load);
  return 1;
}

void Load_Note_Counted(const TruvLoad* load) {
  if (!g_items_hold_own && !Truv_Is_Problem_Load(load)) g_items_hold_own = true;
}

int Load_Free(TruvLoadItem* item) {
  if (!item) return 1;
  free_record(item);
  item->priv = nullptr;
  release_load(item->load);
  item->load = nullptr;
  return 1;
}

bool Load_Problem_Items_Hold_Own() { return g_items_hold_own; }

void Load_Problem_Items_Freed() { g_items_hold_own = false; }

void Load_Free_Problem_Items(TruvLoadItem* items, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    TruvLoadItem& item = items[k];
    free_record(&item);
    // The problem's own records go with it, unread; another goes with its last item.
    if (item.load && !Truv_Is_Problem_Load(item.load)) release_load(item.load);
  }
}

void Rotate_Load_Triples(const double* R, const double* offset, const double* src,
                         const double* src_point, double* dst, double* dst_point, int n) {
  const TruvDofTables& t = Truv_Dofs();
  if (dst) {
    // dst is src (every load is turned in place) or lies apart from it. Both triples are
    // read whole before a slot is written, and no slot serves two codes: turning the forces
    // leaves the moments' slots as they were. Written out without loops: every load item's
    // two ends come here.
    if (dst != src) std::copy(src, src + n, dst);
    const double v0 = slot_value(t, src, 0), v1 = slot_value(t, src, 1),
                 v2 = slot_value(t, src, 2), v3 = slot_value(t, src, 3),
                 v4 = slot_value(t, src, 4), v5 = slot_value(t, src, 5);
    auto put = [&](int code, double value) {
      const int slot = t.index[code];
      if (slot >= 0 && slot < n) dst[slot] = value;
    };
    put(0, R[0] * v0 + R[3] * v1 + R[6] * v2);
    put(1, R[1] * v0 + R[4] * v1 + R[7] * v2);
    put(2, R[2] * v0 + R[5] * v1 + R[8] * v2);
    put(3, R[0] * v3 + R[3] * v4 + R[6] * v5);
    put(4, R[1] * v3 + R[4] * v4 + R[7] * v5);
    put(5, R[2] * v3 + R[5] * v4 + R[8] * v5);
  }
  if (dst_point) {
    const double p[3] = {src_point ? src_point[0] : 0, src_point ? src_point[1] : 0,
                         src_point ? src_point[2] : 0};
    for (int k = 0; k < 3; ++k)
      dst_point[k] = R[0 * 3 + k] * p[0] + R[1 * 3 + k] * p[1] + R[2 * 3 + k] * p[2] -
                     (offset ? offset[k] : 0);
  }
}

int Load_Warping_Lever(TruvInterval* element, const TruvSectionValues* sv, double* lever,
                       double, double y, double z) {
  *lever = 0;
  if (!(Get_Problem_Flags() & kDofWarping)) return 1;
  if (!element || !element->section) return 0;
  *lever = (sv->zR - sv->zM) * (y - sv->yS) + (sv->yR - sv->yM) * (sv->zS - z);
  return 1;
}

int Offset_Load_Vector(const double* values, const double* point, double* target, double lever,
                       double factor, double* matrix, int m, int motion) {
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  double o[11], G[121];
  if (matrix) Zero_Doubles(G, 121);
  move_values(values, point, lever, factor, motion, o, matrix ? G : nullptr);
  for (int code = 0; code < 11; ++code) {
    const int r = t.index[code];
    if (r < 0 || r >= n) continue;
    if (target) target[r] += o[code];
    if (!matrix) continue;
    for (int code2 = 0; code2 < 11; ++code2) {
      const int c = t.index[code2];
      if (c >= 0 && c < n) matrix[r * m + c] += G[code * 11 + code2];
    }
  }
  return 1;
}

void Add_Moved_Load(TruvLoadData* data, int end, double lever, double factor, int motion,
                    double* target, bool replace) {
  const TruvDofTables& t = Truv_Dofs();
  const int n = t.count;
  const double* values = end ? data->end.data() : data->start.data();
  const double* point = end ? data->point_b : data->point_a;
  if (point[0] == 0 && point[1] == 0 && point[2] == 0 && (lever == 0 || motion == 1)) {
    // A load on the axis stays as it is (most loads of a plane wall): the transport adds
    // each value to a zero, and no lever or offset adds a term. The slots hold the enabled
    // codes in rising order and no other code has a slot (setup.cpp), so slot j takes the
    // value of slot j.
    for (int j = 0; j < n; ++j) {
      const double o = 0.0 + values[j] * factor;
      if (replace)
        target[j] = o;
      else
        target[j] += o;
    }
    return;
  }
  double o[11];
  move_values(values, point, lever, factor, motion, o, nullptr);
  // Each slot takes the one code it stands for, as Offset_Load_Vector adds it.
  for (int code = 0; code < 11; ++code) {
    const int r = t.index[code];
    if (r < 0 || r >= n) continue;
    if (replace)
      target[r] = o[code];
    else
      target[r] += o[code];
  }
}

int Offset_Load_Ends(TruvLoadData* data, TruvElementCase* c, double factor) {
  Begin_Case_Loads(c, kCasePreDeformed);
  Add_Moved_Load(data, 0, data->lever_a, factor, 1, c->predeform_start().data());
  Add_Moved_Load(data, 1, data->lever_b, factor, 1, c->predeform_end().data());
  return 1;
}

namespace {

// The item's load of the record's kind reduced to its element, into ld.
void reduce_load(const TruvLoadItem* item, TruvElementData* d, int kind_of_record,
                 TruvLoadData* ld) {
  ld->kind = kind_of_record;
  TruvInterval* element = item->owner;
  const TruvLoad& load = *item->load;
  const int n = Truv_Dofs().count;
  ld->start.fill(0.0);
  ld->end.fill(0.0);
  double W = d->Lc != 0 ? d->L / d->Lc : 1;
  double Y = item->ra, X = item->re;
  const int kind = load.kind;
  if (kind == 1 || kind == 4 || kind == 5) {
    W = 1;
    Y = X = item->side == 2 ? 1 : 0;
  } else if (kind == 3) {
    W = 1;
  }
  const double Z = 1 - Y, Zb = 1 - X;
  ld->lever_a = ld->lever_b = 0;
  for (double* p : {ld->point_a, ld->point_b}) p[0] = p[1] = p[2] = 0;
  if (kind == 6) {
    const double V = X != Y ? d->L / (X - Y) : 0;
    predeform_at(load.start, load.end, ld->start.data(), V, Y);
    predeform_at(load.start, load.end, ld->end.data(), V, X);
    double both[kDofMaxOrder], r[kDofMaxOrder];
    std::copy(ld->start.begin(), ld->start.begin() + n, both);
    std::copy(ld->end.begin(), ld->end.begin() + n, both + n);
    MatT_Vec_Square(d->T.data(), 2 * n, both, r, 2 * n);
    std::copy(r, r + n, ld->start.begin());
    std::copy(r + n, r + 2 * n, ld->end.begin());
  } else if (kind == 10) {
    const double Aa = d->start_values.A, Ab = d->end_values.A;
    for (int j = 0; j < n; ++j) {
      ld->start[j] = W * Aa * (Z * load.start[j] + Y * load.end[j]);
      ld->end[j] = W * Ab * (Zb * load.start[j] + X * load.end[j]);
    }
    Rotate_Load_Triples(d->force_rotation, nullptr, ld->start.data(), nullptr, ld->start.data(),
                        nullptr, n);
    Rotate_Load_Triples(d->force_rotation, nullptr, ld->end.data(), nullptr, ld->end.data(),
                        nullptr, n);
    const TruvSectionValues& a = d->start_values;
    const TruvSectionValues& b = d->end_values;
    ld->point_a[1] = a.yS - a.yR, ld->point_a[2] = a.zS - a.zR;
    ld->point_b[1] = b.yS - b.yR, ld->point_b[2] = b.zS - b.zR;
    ld->kind = 2;
  } else {
    double pa[3], pb[3];
    for (int j = 0; j < n; ++j) {
      ld->start[j] = W * (Z * load.start[j] + Y * load.end[j]);
      ld->end[j] = W * (Zb * load.start[j] + X * load.end[j]);
    }
    for (int k = 0; k < 3; ++k) {
      pa[k] = Z * load.point_a[k] + Y * load.point_b[k];
      pb[k] = Zb * load.point_a[k] + X * load.point_b[k];
    }
    Rotate_Load_Triples(d->force_rotation, d->offset_a, ld->start.data(), pa, ld->start.data(),
                        ld->point_a, n);
    Rotate_Load_Triples(d->force_rotation, d->offset_b, ld->end.data(), pb, ld->end.data(),
                        ld->point_b, n);
  }
  if (kind == 1 || kind == 2) {
    Load_Warping_Lever(element, &d->start_values, &ld->lever_a, element->ra,
                       ld->point_a[1] + d->offset_a[1], ld->point_a[2] + d->offset_a[2]);
    Load_Warping_Lever(element, &d->end_values, &ld->lever_b, element->re,
                       ld->point_b[1] + d->offset_b[1], ld->point_b[2] + d->offset_b[2]);
  }
}

// The item's record and its prepared element, or null (then nothing can be prepared). An
// item without a record takes one here, carrying over how often its load was reduced.
TruvLoadRecord* record_of(TruvLoadItem* item, TruvElementData** element) {
  if (!item || !item->owner || !item->load || !item->priv) return nullptr;
  TruvElementData* d = Prepare_Element(item->owner);
  if (!d || d->state != 1) return nullptr;
  *element = d;
  if (!record_in(item)) {
    TruvLoadRecord* record = Truv_Make<TruvLoadRecord>().release();
    g_items_hold_own = true;
    record->kind = item->load->kind;
    record->reduced = item->priv == Load_Mark_Reduced() ? 1 : 0;
    item->priv = record;
  }
  return static_cast<TruvLoadRecord*>(item->priv);
}

// The load reduced into the record's own data, kept until the load is updated.
TruvLoadData* prepare(TruvLoadItem* item, TruvElementData* d, TruvLoadRecord* record) {
  if (!record->prepared) record->prepared = Truv_Make<TruvLoadData>().release();
  reduce_load(item, d, record->kind, record->prepared);
  record->state = 1;
  return record->prepared;
}

}  // namespace

TruvLoadData* Prepare_Element_Load(TruvLoadItem* item) {
  TruvElementData* d = nullptr;
  TruvLoadRecord* record = record_of(item, &d);
  if (!record) return nullptr;
  return record->state == 1 ? record->prepared : prepare(item, d, record);
}

namespace {

// The slots of the force codes 0-2 and the moment codes 3-5, -1 where the problem has none:
// what slot_value reads and Rotate_Load_Triples writes.
struct TripleSlots {
  int slot[6];
  explicit TripleSlots(const TruvDofTables& t) {
#pragma GCC unroll 6
    for (int code = 0; code < 6; ++code) {
      const int s = t.index[code];
      slot[code] = s >= 0 && s < t.count ? s : -1;
    }
  }
  explicit TripleSlots(const int (&found)[6]) { std::copy(found, found + 6, slot); }
  double get(const double* v, int code) const { return slot[code] >= 0 ? v[slot[code]] : 0.0; }
  // The plane wall's codes u, w, phi-y in slots 0, 1, 2 of n = 3, and none of v, phi-x, phi-z.
  bool plane(int n) const {
    return n == 3 && slot[0] == 0 && slot[1] < 0 && slot[2] == 1 && slot[3] < 0 && slot[4] == 2 &&
           slot[5] < 0;
  }
};

// Add_Moved_Load of both ends of a load on the axis into the case halves: slot j takes the
// value of slot j.
[[gnu::always_inline]] inline void enter_halves(const double* a, const double* b, int n,
                                                double factor, bool replace, double* start,
                                                double* end) {
  for (int j = 0; j < n; ++j) {
    const double sa = 0.0 + a[j] * factor;
    const double sb = 0.0 + b[j] * factor;
    if (replace) {
      start[j] = sa;
      end[j] = sb;
    } else {
      start[j] += sa;
      end[j] += sb;
    }
  }
}

// A line load on the axis of a plane wall's element entered into its case halves: the
// reduction, the rotation of rotate_values with the codes the problem has not spelt out as
// zeros, and the entry of Add_Moved_Load, each operation as they do it.
void enter_plane_axis_load(const TruvLoad& load, const double* R, double W, double Y, double X,
                           double factor, bool replace, double* start, double* end) {
  const double Z = 1 - Y, Zb = 1 - X;
  double a[3], b[3];
  for (int j = 0; j < 3; ++j) {
    a[j] = W * (Z * load.start[j] + Y * load.end[j]);
    b[j] = W * (Zb * load.start[j] + X * load.end[j]);
  }
  auto turn = [R](double* v) {
    const double u = v[0], w = v[1], phi = v[2];
    v[0] = R[0] * u + R[3] * 0.0 + R[6] * w;
    v[1] = R[2] * u + R[5] * 0.0 + R[8] * w;
    v[2] = R[1] * 0.0 + R[4] * phi + R[7] * 0.0;
  };
  turn(a);
  turn(b);
  enter_halves(a, b, 3, factor, replace, start, end);
}

// The values of Rotate_Load_Triples(R, ..., v, ..., v, ..., n), with the slots found once.
[[gnu::always_inline]] inline void rotate_values(const double* R, const TripleSlots& ts,
                                                 double* v) {
  const double v0 = ts.get(v, 0), v1 = ts.get(v, 1), v2 = ts.get(v, 2), v3 = ts.get(v, 3),
               v4 = ts.get(v, 4), v5 = ts.get(v, 5);
  const int* s = ts.slot;
  if (s[0] >= 0) v[s[0]] = R[0] * v0 + R[3] * v1 + R[6] * v2;
  if (s[1] >= 0) v[s[1]] = R[1] * v0 + R[4] * v1 + R[7] * v2;
  if (s[2] >= 0) v[s[2]] = R[2] * v0 + R[5] * v1 + R[8] * v2;
  if (s[3] >= 0) v[s[3]] = R[0] * v3 + R[3] * v4 + R[6] * v5;
  if (s[4] >= 0) v[s[4]] = R[1] * v3 + R[4] * v4 + R[7] * v5;
  if (s[5] >= 0) v[s[5]] = R[2] * v3 + R[5] * v4 + R[8] * v5;
}

// Rotate_Load_Triples(R, offset, v, p, v, q, n), with the slots found once.
[[gnu::always_inline]] inline void rotate_in_place(const double* R, const TripleSlots& ts,
                                                   const double* offset, double* v,
                                                   const double* p, double* q) {
  rotate_values(R, ts, v);
  for (int k = 0; k < 3; ++k)
    q[k] = R[0 * 3 + k] * p[0] + R[1 * 3 + k] * p[1] + R[2 * 3 + k] * p[2] - offset[k];
}

}  // namespace

void Prepare_Line_Load_Element(TruvElementData* d, LineLoadElement* e) {
  const TruvDofTables& t = Truv_Dofs();
  e->d = d;
  e->warping = Get_Problem_Flags() & kDofWarping;
  e->n = t.count;
  // reduce_load for a line load: the values at the element's ends in its axes, the points
  // turned and taken relative to the axis; without warping both levers are 0.
  e->W = d->Lc != 0 ? d->L / d->Lc : 1;
  const double* R = d->force_rotation;
  e->R = R;
  auto on_axis = [](const double* q) { return q[0] == 0 && q[1] == 0 && q[2] == 0; };
  // A load on the axis of an element without offsets stays there: its points turn into
  // zeros (a finite rotation of zeros, less no offset), so they need not be worked out.
  // (A finite sum has no infinite or undefined term.)
  const bool finite =
      std::isfinite(R[0] + R[1] + R[2] + R[3] + R[4] + R[5] + R[6] + R[7] + R[8]);
  e->axis = finite && on_axis(d->offset_a) && on_axis(d->offset_b);
  const TripleSlots slots(t);
  std::copy(slots.slot, slots.slot + 6, e->slot);
  e->plane = slots.plane(e->n);
}

int Enter_Line_Load_On(const LineLoadElement& e, TruvLoadItem* item, double factor,
                       bool replace, double* start, double* end) {
  if (!item || item->priv != Load_Mark_Counted() || !item->load || item->load->kind != 2 ||
      e.warping)
    return 0;
  // What Reduce_Element_Load does for it on the stack: the item has been reduced once.
  item->priv = Load_Mark_Reduced();
  TruvElementData* d = e.d;
  const int n = e.n;
  const TruvLoad& load = *item->load;
  const double W = e.W;
  const double Y = item->ra, X = item->re;
  const double* R = e.R;
  auto on_axis = [](const double* q) { return q[0] == 0 && q[1] == 0 && q[2] == 0; };
  const bool axis = e.axis && on_axis(load.point_a) && on_axis(load.point_b);
  if (axis && e.plane) {
    enter_plane_axis_load(load, R, W, Y, X, factor, replace, start, end);
    return 1;
  }
  const TripleSlots slots(e.slot);
  TruvLoadData ld;
  ld.kind = 2;
  const double Z = 1 - Y, Zb = 1 - X;
  for (int j = 0; j < n; ++j) {
    ld.start[j] = W * (Z * load.start[j] + Y * load.end[j]);
    ld.end[j] = W * (Zb * load.start[j] + X * load.end[j]);
  }
  if (axis) {
    rotate_values(R, slots, ld.start.data());
    rotate_values(R, slots, ld.end.data());
  } else {
    double pa[3], pb[3];
    for (int k = 0; k < 3; ++k) {
      pa[k] = Z * load.point_a[k] + Y * load.point_b[k];
      pb[k] = Zb * load.point_a[k] + X * load.point_b[k];
    }
    rotate_in_place(R, slots, d->offset_a, ld.start.data(), pa, ld.point_a);
    rotate_in_place(R, slots, d->offset_b, ld.end.data(), pb, ld.point_b);
    if (!on_axis(ld.point_a) || !on_axis(ld.point_b)) {
      Add_Moved_Load(&ld, 0, 0, factor, 0, start, replace);
      Add_Moved_Load(&ld, 1, 0, factor, 0, end, replace);
      return 1;
    }
  }
  enter_halves(ld.start.data(), ld.end.data(), n, factor, replace, start, end);
  return 1;
}

int Enter_Line_Load(TruvLoadItem* item, TruvElementData* d, double factor, bool replace,
                    double* start, double* end) {
  if (!item || item->priv != Load_Mark_Counted() || !item->load || item->load->kind != 2 ||
      (Get_Problem_Flags() & kDofWarping))
    return 0;
  LineLoadElement e;
  Prepare_Line_Load_Element(d, &e);
  return Enter_Line_Load_On(e, item, factor, replace, start, end);
}

TruvLoadData* Reduce_Element_Load(TruvLoadItem* item, TruvLoadData* scratch) {
  if (item && item->priv == Load_Mark_Counted() && item->owner && item->load) {
    // The first reduction since the load was updated: on the stack, without a record.
    TruvElementData* d = Prepare_Element(item->owner);
    if (!d || d->state != 1) return nullptr;
    item->priv = Load_Mark_Reduced();
    reduce_load(item, d, item->load->kind, scratch);
    return scratch;
  }
  TruvElementData* d = nullptr;
  TruvLoadRecord* record = record_of(item, &d);
  if (!record) return nullptr;
  if (record->state == 1) return record->prepared;
  if (record->reduced > 0) return prepare(item, d, record);
  ++record->reduced;
  reduce_load(item, d, record->kind, scratch);
  return scratch;
}

int Integrate_Element_Load(FE_Load_Fn integrand, TruvInterval* element, const double* state,
                           const double* start, const double* end, double* out) {
  const double Lc = chord_length(element);
  Truv_Integrand_Context ctx{element, 0, Lc, Lc != 0 ? 1 / Lc : 0, start, end, 0};
  FE_Integrate_Load(&Truv_Element_Desc().rule, integrand, &ctx, Lc, state, out);
  return scale_rotations(Lc, out);
}

int Integrate_Distributed_Load(TruvInterval* element, const double* start, const double* end,
                               double* out) {
  const double Lc = chord_length(element);
  const TruvElementDesc& desc = Truv_Element_Desc();
  FE_Integrate_Linear_Load(&desc.rule, desc.line_load, desc.line_load_terms, Lc, start, end, out);
  return scale_rotations(Lc, out);
}

int Distributed_Load_Integrand(int, double x, const double*, void* context, double** vectors,
                               int* flags) {
  const auto* ctx = static_cast<const Truv_Integrand_Context*>(context);
  if (!ctx->a || !ctx->b) return 0;
  const TruvElementDesc& desc = Truv_Element_Desc();
  int result = 0;
  for (int k = 0; k < desc.line_load_terms; ++k) {
    const FE_Linear_Term& t = desc.line_load[k];
    const double v = t.sign * ((1 - x) * ctx->a[t.slot] + x * ctx->b[t.slot]);
    if (v == 0) continue;
    vectors[t.order][t.block] = v;
    flags[t.order] |= 1;
    result = std::max(result, t.order + 1);
  }
  return result;
}

int Imposed_Strain_Integrand(int, double x, const double*, void* context, double** vectors,
                             int* flags) {
  const auto* ctx = static_cast<const Truv_Integrand_Context*>(context);
  const TruvElementData* d = Element_Data(ctx->element);
  if (!d || !ctx->a || !ctx->b) return 0;
  const TruvDofTables& t = Truv_Dofs();
  const TruvSectionValues& A = d->start_values;
  const TruvSectionValues& B = d->end_values;
  const double a = x * d->E, g = (1 - x) * d->E;
  auto s = [&](const double* v, int code) {
    const int slot = t.index[code];
    return slot >= 0 && slot < t.count ? v[slot] : 0.0;
  };
  int result = 0;
  auto add = [&](int order, int field, double v) {
    const int block = t.field_block[field];
    if (block < 0 || v == 0) return;
    vectors[order][block] += v;
    flags[order] |= 1;
    result = std::max(result, order + 1);
  };
  const bool b1 = t.field_block[kFieldBending1] >= 0, b2 = t.field_block[kFieldBending2] >= 0;
  const bool axial = t.field_block[kFieldAxial] >= 0;
  if (b1) {
    const double l = -g * s(ctx->a, 4), h = -a * s(ctx->b, 4);
    if (l != 0 || h != 0) {
      add(2, kFieldBending1, l * A.Iy + h * B.Iy);
      if (axial) add(1, kFieldAxial, -(l * A.Sy + h * B.Sy));
      if (b2) add(2, kFieldBending2, l * A.Iyz + h * B.Iyz);
    }
  }
  if (b2) {
    const double b = -g * s(ctx->a, 5), c = -a * s(ctx->b, 5);
    if (b != 0 || c != 0) {
      add(2, kFieldBending2, b * A.Iz + c * B.Iz);
      if (axial) add(1, kFieldAxial, -(b * A.Sz + c * B.Sz));
      if (b1) add(2, kFieldBending1, b * A.Iyz + c * B.Iyz);
    }
  }
  if (axial) {
    const double g1 = g * s(ctx->a, 0), a1 = a * s(ctx->b, 0);
    if (g1 != 0 || a1 != 0) {
      add(1, kFieldAxial, g1 * A.A + a1 * B.A);
      add(2, kFieldBending2, -(g1 * A.Sz + a1 * B.Sz));
      add(2, kFieldBending1, -(g1 * A.Sy + a1 * B.Sy));
    }
  }
  const double u = d->G * (1 - x) * s(ctx->a, 3), v = d->G * x * s(ctx->b, 3);
  if (u != 0 || v != 0) {
    const int field = (Get_Problem_Flags() & kDofWarping) ? kFieldWarping : kFieldTorsion;
    add(1, field, -u * A.IT - v * B.IT);
  }
  return result;
}
