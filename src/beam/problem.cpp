// The beam problem and its x-interval list: defining a problem, finding and splitting
// intervals on the x grid, placing sections and node conditions, freeing.
//
// Owns the solver's one problem record (core.h) and the point-spring mark. A split keeps
// every item consistent: distributed loads and springs are cut in proportion, items that
// act at the interval's end move to the new part, point items at the start stay.
#include "beam/core.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "beam/load_data.h"
#include "beam/results.h"
#include "beam/system.h"
#include "beam/truv_load.h"

namespace {

TruvCore g_core;

// Its address is the mark; no caller's boundary-condition object can share it.
char g_point_spring_mark;

// Keeps grid values far from the ends of int, so that sums with the tolerance and
// differences of grid values never overflow; positions that far out lie off the beam.
constexpr double kGridLimit = INT_MAX / 4;

// The load lists of freed nodes, emptied, for the nodes of the next problem: a node takes an
// item for every load case, and a list that keeps its room grows no more.
std::vector<std::vector<TruvLoadItem>> g_spare_load_lists;

void free_list() {
  TruvCore& c = g_core;
  // Results and the equation system point into the list: they go first.
  Truv_Free_Results();
  Truv_Free_System();
  TruvNode* n = c.first;
  // The items of this calculation's element hold no more than their share of the problem's
  // own loads, unless one took a record or a load made elsewhere: until then they need not be
  // read one by one.
  const bool own_items = c.ops.Load_Free == Load_Free && c.ops.Load_Update == Load_Update;
  const bool read_items = !own_items || Load_Problem_Items_Hold_Own();
  while (n) {
    if (own_items) {
      if (read_items) Load_Free_Problem_Items(n->loads.data(), n->loads.size());
    } else if (c.ops.Load_Free) {
      auto& loads = n->loads;
      const std::size_t count = loads.size();
      for (std::size_t k = 0; k < count; ++k) {
        // Freeing an item counts its load down: the loads lie far apart, so the ones a few
        // items ahead are fetched while this one is freed.
        if (k + 4 < count && loads[k + 4].load) __builtin_prefetch(loads[k + 4].load, 1);
        c.ops.Load_Free(&loads[k]);
      }
    }
    n->actions.clear();
    for (auto& item : n->springs) {
      if (c.ops.Spring_Free) c.ops.Spring_Free(item.get());
      item.reset();
    }
    if (c.ops.Elem_Free) c.ops.Elem_Free(&n->interval);
    if (n->loads.capacity() > 0) {
      n->loads.clear();
      try {
        g_spare_load_lists.push_back(std::move(n->loads));
      } catch (const std::bad_alloc&) {
        // the list goes with its node
      }
    }
    TruvNode* next = n->next;
    delete n;
    n = next;
  }
  c.first = nullptr;
  c.end = nullptr;
  c.node_hint = nullptr;
  // No item refers to the loads of the problem any more.
  Truv_Free_Problem_Loads();
  Load_Problem_Items_Freed();
}

TruvNode* new_node(int kind, double xa, double xe) {
  TruvNode* n = Truv_Make<TruvNode>().release();
  if (!g_spare_load_lists.empty()) {
    n->loads = std::move(g_spare_load_lists.back());
    g_spare_load_lists.pop_back();
  }
  n->interval.kind = kind;
  n->interval.xa = xa;
  n->interval.xe = xe;
  n->interval.ra = 0;
  n->interval.re = 1;
  return n;
}

template <class T>
void reserve_for(std::vector<T>& list, std::size_t n) {
  try {
    list.reserve(n);
  } catch (const std::bad_alloc&) {
    Out_Of_Memory_Stop();
  }
}

// Items of b after a split of b at relative position t into b and d. The items b keeps
// close up in its own list, in their order: the list keeps its room for the loads to come.
void split_loads(TruvNode* b, TruvNode* d, double t) {
  auto& loads = b->loads;
  reserve_for(d->loads, loads.size());
  std::size_t kept = 0;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    TruvLoadItem item = loads[k];
    if (item.side == 2) {
      item.owner = &d->interval;
      d->loads.push_back(item);
      continue;
    }
    if (item.kind == 1) {
      TruvLoadItem* cut = Truv_Append(d->loads);
      const double r = (1 - t) * item.ra + t * item.re;
      cut->loadcase = item.loadcase;
      cut->kind = item.kind;
      cut->side = item.side;
      cut->index = item.index;
      cut->owner = &d->interval;
      cut->load = item.load;
      cut->ra = r;
      cut->re = item.re;
      item.re = r;
      Truv_Load_Update(cut);
      Truv_Load_Update(&item);
    }
    loads[kept++] = item;
  }
  loads.resize(kept);
}

// A split makes no node where a point spring acts: every point spring keeps acting at the
// node it was defined at, and the marks of the nodes stay as they are.
void split_springs(TruvNode* b, TruvNode* d, double t) {
  TruvInterval& di = d->interval;
  std::vector<std::unique_ptr<TruvSpringItem>> keep;
  reserve_for(keep, b->springs.size());
  reserve_for(d->springs, b->springs.size());
  for (auto& item : b->springs) {
    if (item->type == 1) {
      TruvSpringItem* cut = Truv_Append(d->springs);
      const double r = (1 - t) * item->ra + t * item->re;
      cut->type = item->type;
      cut->owner = &di;
      cut->spring = item->spring;
      cut->ra = r;
      cut->re = item->re;
      item->re = r;
      Truv_Spring_Update(cut);
      Truv_Spring_Update(item.get());
    } else if (item->type == 3 || item->type == 5) {
      item->owner = &di;
      d->springs.push_back(std::move(item));
      continue;
    }
    keep.push_back(std::move(item));
  }
  b->springs = std::move(keep);
}

// Cuts interval b at x (grid value g) and returns the new node that starts there.
TruvNode* split(TruvNode* b, double x, int g) {
  TruvInterval& bi = b->interval;
  TruvNode* d = new_node(1, x, bi.xe);
  TruvInterval& di = d->interval;
  di.subdivide = bi.subdivide;
  di.section = bi.section;
  di.re = bi.re;
  const double length = bi.xe - bi.xa;
  const double t = length != 0 ? (x - bi.xa) / length : 0;
  const double v = (1 - t) * bi.ra + t * bi.re;
  di.ra = v;
  bi.re = v;
  bi.xe = x;
  Truv_Elem_Update(&bi);
  Truv_Elem_Update(&di);
  d->grid_end = b->grid_end;
  b->grid_end = g;
  d->prev = b;
  d->next = b->next;
  if (b->next) b->next->prev = d;
  b->next = d;
  split_loads(b, d, t);
  split_springs(b, d, t);
  return d;
}

// Places a boundary or spring condition at the node that starts at x.
void define_condition(double x, void* object, void* TruvInterval::*field, const char* message) {
  if (!object) return;
  TruvNode* n = ClcTruv_NodeAt(x);
  if (!n) {
    Truv_Report(message);
    return;
  }
  n->interval.*field = object;
}

}  // namespace

TruvCore& Truv_Core() { return g_core; }

void Reset_Truv_Core() {
  free_list();
  g_core = TruvCore{};
}

int Truv_Grid(double x) {
  const double v = x * g_core.grid_factor + 0.5;
  if (!(v > -kGridLimit)) return static_cast<int>(-kGridLimit);
  if (v > kGridLimit) return static_cast<int>(kGridLimit);
  return static_cast<int>(v);
}

void Truv_Report(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
}

void Truv_Elem_Update(TruvInterval* interval) {
  // A changed interval takes no stored solution of the intervals it was before.
  Truv_Store_All_Waiting();
  if (g_core.ops.Elem_Update) g_core.ops.Elem_Update(interval);
}

void Truv_Load_Update(TruvLoadItem* item) {
  if (g_core.ops.Load_Update) g_core.ops.Load_Update(item);
}

void Truv_Spring_Update(TruvSpringItem* item) {
  if (g_core.ops.Spring_Update) g_core.ops.Spring_Update(item);
}

bool Truv_Node_Reaches(const TruvNode* a, const TruvNode* b) {
  for (const TruvNode* n = a; n; n = n->next)
    if (n == b) return true;
  return false;
}

const LastkollektivGruppe* ClcTruv_GetCurrentCollective() { return g_core.current_collective; }

double Truv_Eps() { return g_core.eps; }

void* Truv_Point_Spring_Mark() { return &g_point_spring_mark; }

TruvNode* ClcTruv_DefineProblem(const TruvProblem* problem, const TruvElementOps* callbacks) {
  TruvCore& c = g_core;
  c.ops = callbacks ? *callbacks : TruvElementOps{};
  ++c.problem_counter;
  free_list();

  const double length = problem ? problem->length : 0;
  c.length = length > 0.001 ? length : 0.001;
  c.grid_factor = 100000 / c.length;
  c.eps = 0.00001 * c.length;
  c.grid_tol = std::max(1, static_cast<int>(c.grid_factor * c.eps + 0.5));
  c.load_grid_tol = c.grid_tol;
  c.loadcase_count = 0;
  c.loadcase_hash.fill(0);
  c.loadcases_cut = false;
  c.elements_cut = false;

  c.slot_of_code.fill(kTruvUnusedSlot);
  c.code_of_slot.fill(-1);
  c.code_used.fill(0);
  const int count = problem ? std::clamp(problem->component_count, 0, kTruvCodes) : 0;
  for (int j = 0; problem && problem->codes && j < count; ++j) {
    const int k = problem->codes[j];
    if (k < 0 || k >= kTruvCodes) continue;
    c.code_used[k] = 1;
    c.slot_of_code[k] = j;
    c.code_of_slot[j] = k;
  }
  c.nc = count;
  c.own_values = problem ? std::max(0, problem->extra_values) : 0;

  TruvNode* first = new_node(1, 0, c.length);
  c.first = first;
  Truv_Elem_Update(&first->interval);
  first->grid_end = Truv_Grid(c.length);
  TruvNode* end = new_node(-1, c.length, c.length);
  first->next = end;
  end->prev = first;
  c.end = end;
  Truv_Elem_Update(&end->interval);
  end->grid_end = Truv_Grid(c.length);
  return first;
}

void ClcTruv_ResetProblem() {
  TruvCore& c = g_core;
  free_list();
  c.loadcase_count = 0;
  c.loadcase_hash.fill(0);
  c.loadcases_cut = false;
  c.elements_cut = false;
  c.nc = 0;
  c.own_values = 0;
}

namespace {

// The node whose interval starts within tol grid units of x, or a split at x.
TruvNode* node_within(double x, int tol) {
  TruvCore& c = g_core;
  if (!c.first) return nullptr;
  const int g = Truv_Grid(x);
  if (g < -c.grid_tol) return nullptr;
  if (g <= tol) return c.first;
  // The nodes lie in the order of their ends: every node before the hint ends before x
  // when the one just before it does, and the walk from there finds what a walk from the
  // first node finds.
  TruvNode* b = c.first;
  if (TruvNode* h = c.node_hint; h && h->prev && h->prev->grid_end + tol < g) b = h;
  while (b && b->grid_end + tol < g) b = b->next;
  if (!b) return nullptr;
  c.node_hint = b;
  if (std::abs(b->grid_end - g) <= tol) return b->next;
  return split(b, x, g);
}

}  // namespace

TruvNode* ClcTruv_NodeAt(double x) { return node_within(x, g_core.grid_tol); }

TruvNode* ClcTruv_LoadNodeAt(double x) {
  // Beyond the beam's end nothing is taken, as for any other position.
  if (Truv_Grid(x) > Truv_Grid(g_core.length) + g_core.grid_tol) return nullptr;
  return node_within(x, g_core.load_grid_tol);
}

void ClcTruv_SetLoadNodeTolerance(double tolerance) {
  TruvCore& c = g_core;
  const double units = tolerance * c.grid_factor + 0.5;
  c.load_grid_tol = units > c.grid_tol ? static_cast<int>(std::min(units, 1e6)) : c.grid_tol;
}

void ClcTruv_SplitAt(double x) { ClcTruv_NodeAt(x); }

TruvInterval* ClcTruv_IntervalAt(double x) {
  TruvNode* n = ClcTruv_NodeAt(x);
  return n ? &n->interval : nullptr;
}

TruvNode* ClcTruv_NearestNode(double x) {
  const TruvCore& c = g_core;
  if (!c.first) return nullptr;
  const int g = Truv_Grid(x);
  if (g <= c.grid_tol) return c.first;
  for (TruvNode* b = c.first; b != c.end; b = b->next) {
    if (b->grid_end + c.grid_tol < g) continue;
    const TruvInterval& iv = b->interval;
    return std::fabs(x - iv.xa) < std::fabs(iv.xe - x) ? b : b->next;
  }
  return c.end;
}

void ClcTruv_DefineSection_Ex(double xa, double xe, TruvSection* section) {
  TruvNode* a = ClcTruv_NodeAt(xa);
  TruvNode* b = ClcTruv_NodeAt(xe);
  // A reversed range would run past the end point; it is out of range like an empty one.
  if (!a || !b || a == b || !Truv_Node_Reaches(a, b)) {
    Truv_Report("ClcTruv_DefineSection_Ex: xa and|or xe out of Range");
    return;
  }
  for (TruvNode* n = a; n != b; n = n->next) {
    TruvInterval& iv = n->interval;
    iv.section = section;
    iv.ra = (iv.xa - xa) / (xe - xa);
    iv.re = (iv.xe - xa) / (xe - xa);
    Truv_Elem_Update(&iv);
  }
}

void ClcTruv_DefineBoundCond(double x, void* object) {
  define_condition(x, object, &TruvInterval::bound_cond, "ClcTruv_DefineBoundCond: x out of Range");
}

void ClcTruv_DefineSpringCond(double x, void* object) {
  define_condition(x, object, &TruvInterval::spring_cond,
                   "ClcTruv_DefineSpringCond: x out of Range");
}

int ClcTruv_GetNeighbourIntervals(const TruvInterval* interval, TruvInterval** previous,
                                  TruvInterval** next) {
  TruvInterval* p = nullptr;
  TruvInterval* q = nullptr;
  int found = 0;
  for (TruvNode* n = g_core.first; n && interval; n = n->next) {
    if (&n->interval != interval) continue;
    p = n->prev ? &n->prev->interval : nullptr;
    q = n->next ? &n->next->interval : nullptr;
    found = 1;
    break;
  }
  if (previous) *previous = p;
  if (next) *next = q;
  return found;
}

int ClcTruv_VisitIntervalSprings(const TruvInterval* interval,
                                 int (*function)(TruvSpringItem* item, void* user), void* user) {
  if (!interval || !function) return 0;
  for (TruvNode* n = g_core.first; n; n = n->next) {
    if (&n->interval != interval) continue;
    for (auto& item : n->springs) {
      const int r = function(item.get(), user);
      if (r < 0) return 0;
      if (r == 0) break;
    }
    return 1;
  }
  return 0;
}

void ClcTruv_VisitSprings() {
  const TruvCore& c = g_core;
  if (!c.ops.Spring_Visit) return;
  for (TruvNode* n = c.first; n; n = n->next)
    for (auto& item : n->springs) c.ops.Spring_Visit(item.get());
}
