// The result points of a solution: layout, allocation, filling through the element
// callbacks, and every getter of the results.
//
// Owns the three point families and the component name tables. A family's value arrays
// exist only when the solution has right-hand sides; every getter copes with a family that
// was never allocated. A family's arrays keep their storage from problem to problem, and
// its values what the last problem left in them: the first look at values nobody filled
// since clears them, and the result points are cleared interval by interval as they are
// filled, so that no value of an earlier problem is ever read.
#include "beam/results.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "beam/array_ops.h"
#include "beam/core.h"
#include "beam/element_results.h"
#include "beam/extremisation.h"
#include "beam/loads.h"
#include "beam/pool.h"
#include "beam/system.h"
#include "platform/text/cp850.h"

int Truv_Extra_Point_Values = 0;

namespace {

constexpr const char* kKinematicNames[kTruvCodes] = {
    "uX", "uY", "uZ", "\xDAX", "\xDAY", "\xDAZ", "\xA6X", "uZ2", "\xDAY2", "uZ3", "\xDAY3"};
constexpr const char* kForceNames[kTruvCodes] = {
    "FX", "FY", "FZ", "MX", "MY", "MZ", "M\xD0", "FZ2", "MY2", "FZ3", "MY3"};

// Result points per interval are bounded, so that a tiny spacing fails as an allocation and
// never overflows the count.
constexpr double kMaxPointsPerInterval = 1e7;

struct Family {
  std::vector<double> x;
  std::vector<TruvInterval*> intervals;
  // Grown without clearing: the values of a family are cleared where they are filled (see
  // Family::held), not each time the family is sized.
  std::vector<double, Truv_Uncleared<double>> values;
  int count = 0;
  int per_point = 0;
  int nrhs = 0;
  // What the values hold: whatever an earlier problem left (stale), zeros, or numbers of
  // this problem (written, also when given out for writing); the result points of a solution
  // that left them to their first reader are pending.
  enum class Held { stale, zeros, written, pending } held = Held::zeros;

  // The values for reading and writing; values left by an earlier problem are zeros first,
  // pending points are computed first.
  double* values_out() {
    if (held == Held::stale) std::fill(values.begin(), values.end(), 0.0);
    if (held == Held::pending) Compute_Point_Results_Of(0, count);
    held = Held::written;
    return values.empty() ? nullptr : values.data();
  }
  int case_stride() const { return count * per_point; }
};

Family g_points;
Family g_bound;
Family g_spring;

// All values zero, for the values about to be filled.
void clear_values(Family& f) {
  if (f.held != Family::Held::zeros) std::fill(f.values.begin(), f.values.end(), 0.0);
  f.held = Family::Held::written;
}

const char* no_name() { return "???"; }

int points_in(const TruvInterval& iv, double dx) {
  double m = 1;
  // An infinite spacing gives inf/inf here: like any spacing longer than the interval, it
  // leaves one point.
  if (const double pieces = dx > 0 ? std::trunc((iv.xe - iv.xa + 0.95 * dx) / dx) : 1; pieces > 1)
    m = std::min(pieces, kMaxPointsPerInterval);
  return static_cast<int>(m) + (iv.kind == 1 ? 1 : 0);
}

// Sizes a family of count points with v values each for the system's right-hand sides.
// The arrays keep their storage and the values what they held, so that a run of problems
// neither allocates nor clears here: the values are cleared where they are filled
// (Compute_Point_Results_Of interval by interval, the other families as a whole) or read
// first.
void size_family(Family& f, int count, int v) {
  f.count = 0;
  f.per_point = v;
  f.nrhs = Truv_System().nrhs;
  f.x.assign(static_cast<std::size_t>(count), 0.0);
  f.intervals.assign(static_cast<std::size_t>(count), nullptr);
  const std::size_t values = f.nrhs > 0 ? static_cast<std::size_t>(count) *
                                              static_cast<std::size_t>(v) *
                                              static_cast<std::size_t>(f.nrhs)
                                        : 0;
  f.values.resize(values);
  f.held = Family::Held::stale;
  f.count = count;
}

// Boundary-condition (field bound_cond) or spring-condition (spring_cond) nodes.
void alloc_conditions(Family& f, void* TruvInterval::*field) {
  // The envelopes refer to the positions about to be replaced.
  Truv_Drop_Derived_Results();
  const TruvCore& c = Truv_Core();
  int count = 0;
  for (TruvNode* n = c.first; n; n = n->next)
    if (n->interval.*field) ++count;
  try {
    size_family(f, count, 2 * c.nc);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
  int k = 0;
  for (TruvNode* n = c.first; n; n = n->next) {
    if (!(n->interval.*field)) continue;
    f.x[k] = n->interval.xa;
    f.intervals[k++] = &n->interval;
  }
}

// The relative position of x in the section's range over the interval.
double relative(const TruvInterval* iv, double x) {
  const double length = iv->xe - iv->xa;
  if (length == 0) return iv->ra;
  const double t = (x - iv->xa) / length;
  return iv->ra * (1 - t) + iv->re * t;
}

TruvSection* point_of(const Family& f, int i, double* x, double* r) {
  if (i < 0 || i >= f.count) return nullptr;
  const TruvInterval* iv = f.intervals[i];
  if (x) *x = f.x[i];
  if (r) *r = relative(iv, f.x[i]);
  return iv->section;
}

int find_in(const Family& f, const TruvSection* section, double x, int direction, int from,
            double* px, double* r) {
  auto matches = [&](int i) {
    const TruvInterval* iv = f.intervals[i];
    return iv->section == section && iv->xa <= x && x <= iv->xe;
  };
  int found = -1;
  if (direction == 2) {
    for (int i = f.count - 1; i >= from && found < 0; --i)
      if (matches(i)) found = i;
  } else {
    for (int i = from; i < f.count && found < 0; ++i)
      if (matches(i)) found = i;
  }
  if (found >= 0) point_of(f, found, px, r);
  return found;
}

void get_family(Family& f, double** x, double** values, int* count, int* nrhs, int* v) {
  if (x) *x = f.x.empty() ? nullptr : f.x.data();
  if (values) *values = f.values_out();
  if (count) *count = f.count;
  if (nrhs) *nrhs = f.nrhs;
  if (v) *v = f.per_point;
}

TruvInterval** intervals_of(Family& f) { return f.intervals.empty() ? nullptr : f.intervals.data(); }

int row_name(int row, double* x, const char** name, const char* const* table) {
  double px;
  int code;
  const int found = Truv_Row_Place(row, &px, &code);
  const char* n = found && code >= 0 && table[code] ? table[code] : no_name();
  if (x) *x = found ? px : -1;
  if (name) *name = n;
  return found;
}

int row_name_only(int row, const char** name, const char* const* table) {
  double px;
  int code;
  Truv_Row_Place(row, &px, &code);
  const bool named = code >= 0 && table[code];
  if (name) *name = named ? table[code] : no_name();
  return named ? 1 : 0;
}

}  // namespace

const char* const* Truv_Kinematic_Names = kKinematicNames;
const char* const* Truv_Force_Names = kForceNames;

void ClcTruv_SetComponentNames(const char* const* kinematic, const char* const* force) {
  Truv_Kinematic_Names = kinematic ? kinematic : kKinematicNames;
  Truv_Force_Names = force ? force : kForceNames;
}

int ClcTruv_InitResults(double spacing) {
  if (!ClcTruv_AllocEquations(1)) return 0;
  ClcTruv_AllocPointResults(spacing);
  ClcTruv_AllocBoundCondResults();
  ClcTruv_AllocSpringCondResults();
  return 1;
}

int ClcTruv_AllocPointResults(double spacing) {
  Truv_Drop_Derived_Results();
  const TruvCore& c = Truv_Core();
  if (!c.first || c.first == c.end) {
    g_points = Family{};
    return 1;
  }
  try {
    long long total = 0;
    for (TruvNode* n = c.first; n != c.end; n = n->next) {
      n->point_count = points_in(n->interval, spacing);
      total += n->point_count;
    }
    if (total > 0x7fffffff) throw std::bad_alloc();
    size_family(g_points, static_cast<int>(total), 2 * c.nc + Truv_Extra_Point_Values + c.own_values);
  } catch (const std::bad_alloc&) {
    g_points = Family{};
    Truv_Report("Speicher für Ergebnisse kann nicht allokiert werden"_cp);
    return 0;
  }
  int k = 0;
  for (TruvNode* n = c.first; n != c.end; n = n->next) {
    TruvInterval* iv = &n->interval;
    const int m = n->point_count;
    const double length = iv->xe - iv->xa;
    for (int i = 0; i < m; ++i, ++k) {
      g_points.intervals[k] = iv;
      if (iv->kind == 1)
        g_points.x[k] = i == m - 1 ? iv->xe : iv->xa + i * length / (m - 1);
      else
        g_points.x[k] = iv->xa + i * length / m;
    }
  }
  return 1;
}

void ClcTruv_AllocBoundCondResults() { alloc_conditions(g_bound, &TruvInterval::bound_cond); }

void ClcTruv_AllocSpringCondResults() { alloc_conditions(g_spring, &TruvInterval::spring_cond); }

int Compute_Point_Results() {
  const Family& f = g_points;
  if (f.count == 0 || f.nrhs <= 0) return 1;
  if (f.values.empty() || f.x.empty()) {
    Truv_Report("Speicher für Ergebnisse ist nicht allokiert"_cp);
    return 0;
  }
  if (Begin_Point_Results()) Compute_Point_Results_Of(0, f.count);
  return 1;
}

bool Begin_Point_Results() {
  Family& f = g_points;
  if (f.count == 0 || f.nrhs <= 0 || f.values.empty() || f.x.empty()) return false;
  if (!Truv_Core().ops.Elem_PointValues) {
    clear_values(f);
    return false;
  }
  // Every point is cleared as it is filled.
  f.held = Family::Held::written;
  return true;
}

void Leave_Point_Results_Pending() {
  if (Begin_Point_Results()) g_points.held = Family::Held::pending;
}

int ClcTruv_PointResultsPending() { return g_points.held == Family::Held::pending ? 1 : 0; }

int Compute_Point_Results_Ahead(int first, int count) {
  if (g_points.held != Family::Held::pending) return 0;
  // Each point is cleared and filled on its own, as the whole computation does it interval
  // by interval.
  Compute_Point_Results_Of(first, count);
  return 1;
}

void Compute_Point_Results_Of(int first, int count) {
  Family& f = g_points;
  const TruvElementOps& ops = Truv_Core().ops;
  first = std::max(first, 0);
  count = std::min(count, f.count - first);
  if (count <= 0 || f.nrhs <= 0 || f.values.empty() || !ops.Elem_PointValues) return;
  f.held = Family::Held::written;
  const int stride = f.case_stride();
  // The standard element writes every value of a point itself, zeros where it has none.
  const bool whole = ops.Elem_PointValues == Elem_PointValues;
  // Another element writes the values it has; the others of the points are zeros. Cleared
  // here, a few points at a time (one interval's), the values are in the cache when the
  // element writes them.
  double* points = f.values.data() + first * f.per_point;
  if (!whole)
    for (int r = 0; r < f.nrhs; ++r)
      std::fill_n(points + static_cast<std::ptrdiff_t>(r) * stride, count * f.per_point, 0.0);
  const TruvInterval* stored = nullptr;
  for (int p = first; p < first + count; ++p) {
    // An interval whose store waits is stored as its first point is read.
    if (f.intervals[p] != stored) {
      stored = f.intervals[p];
      Truv_Store_Waiting(f.intervals[p]);
    }
    double* point = f.values.data() + p * f.per_point;
    if (whole)
      Elem_PointValues_Whole(f.intervals[p], f.x[p], point, f.nrhs, stride, f.per_point);
    else
      ops.Elem_PointValues(f.intervals[p], f.x[p], point, f.nrhs, 1, stride);
  }
}

int Compute_SpringCond_Results() {
  Family& f = g_spring;
  const TruvCore& c = Truv_Core();
  if (f.count == 0 || f.nrhs <= 0 || f.values.empty()) return 1;
  clear_values(f);
  if (!c.ops.Node_SpringCondValues) return 1;
  const double* points = g_points.values_out();
  int first_point = 0;
  int k = 0;
  for (TruvNode* n = c.first; n && k < f.count; n = n->next) {
    if (n->interval.spring_cond) {
      // The node's first result point; the end point's lies past the last one.
      const double* point = points && first_point < g_points.count
                                ? points + first_point * g_points.per_point
                                : nullptr;
      c.ops.Node_SpringCondValues(&n->interval, point, f.nrhs, 1, g_points.case_stride(),
                                  f.values.data() + k * f.per_point, 1, f.case_stride());
      ++k;
    }
    if (n != c.end) first_point += n->point_count;
  }
  return 1;
}

double* Truv_BoundCond_Values(int c, int* case_stride) {
  Family& f = g_bound;
  if (case_stride) *case_stride = f.case_stride();
  if (f.values.empty() || c < 0 || c >= f.count) return nullptr;
  return f.values_out() + c * f.per_point;
}

void Clear_BoundCond_Values() { clear_values(g_bound); }

namespace {

// The family as a new one; its arrays keep their storage for the next problem, whose
// results then need no trip to the heap (and no fresh pages) of their own.
void renew(Family& f) {
  Family fresh;
  Truv_Keep_Storage(f.x, fresh.x);
  Truv_Keep_Storage(f.intervals, fresh.intervals);
  Truv_Keep_Storage(f.values, fresh.values);
  f = std::move(fresh);
}

}  // namespace

void Truv_Free_Results() {
  Truv_Drop_Derived_Results();
  renew(g_points);
  renew(g_bound);
  renew(g_spring);
}

void ClcTruv_GetResults(double** x, double** values, int* count, int* nrhs, int* vpp) {
  get_family(g_points, x, values, count, nrhs, vpp);
}
void ClcTruv_GetBoundCondResults(double** x, double** values, int* count, int* nrhs, int* vpb) {
  get_family(g_bound, x, values, count, nrhs, vpb);
}
void ClcTruv_GetSpringCondResults(double** x, double** values, int* count, int* nrhs, int* vps) {
  get_family(g_spring, x, values, count, nrhs, vps);
}
int ClcTruv_GetNumPoints() { return g_points.count; }
int ClcTruv_GetNumBoundConds() { return g_bound.count; }
int ClcTruv_GetNumSpringConds() { return g_spring.count; }
int ClcTruv_GetNumPointValues() { return g_points.per_point; }
int ClcTruv_GetNumBoundCondValues() { return g_bound.per_point; }
int ClcTruv_GetNumSpringCondValues() { return g_spring.per_point; }
TruvInterval** ClcTruv_GetPointIntervals() { return intervals_of(g_points); }
TruvInterval** ClcTruv_GetBoundCondIntervals() { return intervals_of(g_bound); }
TruvInterval** ClcTruv_GetSpringCondIntervals() { return intervals_of(g_spring); }
int ClcTruv_GetNumLoadcases() { return g_points.nrhs; }
int ClcTruv_GetNumComponents() { return Truv_Core().nc; }

double* ClcTruv_GetLoadcaseResults(const void* loadcase) {
  const int index = ClcTruv_GetLoadcaseIndex(loadcase);
  if (index < 0 || index >= g_points.nrhs || g_points.values.empty()) return nullptr;
  return g_points.values_out() + static_cast<std::size_t>(index) * g_points.case_stride();
}

int ClcTruv_GetComponentIndex(int code, int side) {
  const TruvCore& c = Truv_Core();
  if (code < 0 || code >= kTruvCodes || !c.code_used[code]) return -1;
  return side * c.nc + c.slot_of_code[code];
}

int ClcTruv_GetOwnValueIndex(int a) {
  const TruvCore& c = Truv_Core();
  if (a < 0 || a >= c.own_values) return -1;
  return 2 * c.nc + Truv_Extra_Point_Values + a;
}

int ClcTruv_GetComponentCode(int slot) {
  const TruvCore& c = Truv_Core();
  return slot >= 0 && slot < c.nc ? c.code_of_slot[slot] : -1;
}

double ClcTruv_GetRigidValue() { return 1e12; }

TruvSection* ClcTruv_GetPoint(int i, double* x, double* r) { return point_of(g_points, i, x, r); }

TruvSection* ClcTruv_GetBoundCondPoint(int i, double* x, double* r) {
  const Family& f = g_bound;
  if (i < 0 || i >= f.count) return nullptr;
  const TruvInterval* iv = f.intervals[i];
  // The end point has no section of its own: the last interval before it lends its own.
  if (!iv->section && i == f.count - 1 && f.count >= 2) {
    const TruvInterval* prev = f.intervals[i - 1];
    if (std::fabs(prev->xe - f.x[i]) <= Truv_Eps() / 4) {
      if (x) *x = f.x[i];
      if (r) *r = relative(prev, f.x[i]);
      return prev->section;
    }
  }
  return point_of(f, i, x, r);
}

int ClcTruv_FindPoint(const TruvSection* section, double x, int direction, double* px,
                      double* r) {
  if (!section) return -1;
  return find_in(g_points, section, x, direction, 0, px, r);
}

int ClcTruv_FindBoundCondPoint(const TruvSection* section, double x, int direction, double* px,
                               double* r) {
  const Family& f = g_bound;
  if (direction != 2 && f.count >= 2 && std::fabs(x - f.x[f.count - 1]) <= Truv_Eps() / 4) {
    if (!f.intervals[f.count - 1]->section) return find_in(f, nullptr, x, direction, 0, px, r);
    if (!section) return -1;
    return find_in(f, section, x, direction, 0, px, r);
  }
  if (!section) return -1;
  return find_in(f, section, x, direction, 0, px, r);
}

double ClcTruv_GetComponentDifference(int loadcase, double x, int code_a, int code_b,
                                      double factor) {
  Family& f = g_points;
  const int a = ClcTruv_GetComponentIndex(code_a, 0);
  const int b = ClcTruv_GetComponentIndex(code_b, 0);
  if (a < 0 || b < 0 || f.count == 0 || f.values.empty() || loadcase < 0 || loadcase >= f.nrhs)
    return 0;
  const double* values = f.values_out();
  for (int p = 0; p < f.count; ++p) {
    if (!(x < f.x[p] + 0.0015)) continue;
    const double* v =
        values + static_cast<std::size_t>(loadcase) * f.case_stride() + p * f.per_point;
    return factor * (v[a] - v[b]);
  }
  return 0;
}

int ClcTruv_GetRowKinematic(int row, double* x, const char** name) {
  return row_name(row, x, name, Truv_Kinematic_Names);
}
int ClcTruv_GetRowForce(int row, double* x, const char** name) {
  return row_name(row, x, name, Truv_Force_Names);
}
int ClcTruv_GetRowKinematicName(int row, const char** name) {
  return row_name_only(row, name, Truv_Kinematic_Names);
}
int ClcTruv_GetRowForceName(int row, const char** name) {
  return row_name_only(row, name, Truv_Force_Names);
}

void Reset_Truv_Results() {
  Truv_Free_Results();
  ClcTruv_SetComponentNames(nullptr, nullptr);
  Truv_Extra_Point_Values = 0;
}
