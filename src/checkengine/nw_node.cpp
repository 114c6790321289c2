// Checks computed point by point through the node spool (see nw_node.h).
#include "checkengine/nw_node.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/alloc.h"
#include "base/component_files.h"
#include "checkengine/nw_calc.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"
#include "loads/check_data.h"
#include "loads/result_array.h"
#include "loads/superposition.h"

namespace {

constexpr const char* kSpool = "temp.xtr";
// Bits of a group type's flags: one row per collective; per-collective callbacks.
constexpr int32_t kGroupRows = 0x1;
constexpr int32_t kGroupPerCollective = 0x10000000;
// Provenance of a group collective's state: the group's sum terms, named by the collective.
constexpr uint32_t kGroupCollectiveNaming =
    kExtrFromContext | kExtrCollectiveTerms | kExtrNoCollectiveLabels;

// The node table of the module: its node array and value area keep their capacity.
NwNodeTable g_table{};

std::size_t extent(int64_t v) { return v > 0 ? std::size_t(v) : 0; }

int32_t group_size(Extremierung* g) {
  const int32_t m = g ? Count_Extremierung_Gruppe(g) : 0;
  return m > 0 ? m : 0;
}

void free_pools(NwNodeTable* t) {
  for (int32_t i = 0; i < t->pool_count; ++i) Free_ExtrInfo(t->pools[i]);
  Mem_Free(__FILE__, __LINE__, "null", t->pools);
  t->pools = nullptr;
  t->pool_count = 0;
  for (int32_t i = 0; i < t->count; ++i) t->nodes[i].slot = nullptr;
}

bool make_pools(NwNodeTable* t, int32_t minmax, int32_t single, int32_t a) {
  const int32_t count = minmax + single + 1;
  t->pools = static_cast<ExtrInfo**>(
      Mem_Calloc(__FILE__, __LINE__, "null", extent(count), sizeof(ExtrInfo*)));
  if (!t->pools) return false;
  t->pool_count = count;
  for (int32_t i = 0; i < count; ++i) {
    const bool one_extra = i >= minmax && i < minmax + single;
    t->pools[i] = one_extra ? Create_ExtrInfo(1, 0, 1) : Create_ExtrInfo(1, a, 0);
    if (!t->pools[i]) return false;
  }
  return true;
}

// The 2a extreme nodes of an extremisation or group whose values begin at base; m rows of
// group collectives lie between the extreme states and the check values.
void set_extreme_nodes(NwNodeTable* t, int32_t at, double* base, int32_t m, void* object,
                       ExtrInfo* pool) {
  const int32_t a = t->components, d = t->check_values;
  for (int32_t j = 0; j < a; ++j)
    for (int32_t side = 0; side < 2; ++side) {
      NwNode& node = t->nodes[at + 2 * j + side];
      node.component = j;
      node.side = side;
      node.state = base + std::ptrdiff_t(side) * a * a + std::ptrdiff_t(j) * a;
      node.values = base + 2 * std::ptrdiff_t(a) * a + std::ptrdiff_t(m) * a +
                    std::ptrdiff_t(2 * j + side) * d;
      node.object = object;
      node.slot = pool ? Get_ExtrInfo_Slot(pool, 0, j, side) : nullptr;
    }
}

void set_single_node(NwNode* node, double* state, double* values, void* object, ExtrInfo* pool) {
  node->component = -1;
  node->side = -1;
  node->state = state;
  node->values = values;
  node->object = object;
  node->slot = pool ? Get_ExtrInfo_Extra_Slot(pool, 0, 0) : nullptr;
}

// The provenance source that refers to a node's slot, naming component and side.
struct NodeSource {
  ExtrInfoContext context;
  ExtrInfoSource source;
  NodeSource(const NwNode& node, int32_t j, int32_t side)
      : context{node.slot, j, side, nullptr, nullptr, nullptr, nullptr, nullptr},
        source{kExtrFromContext, 1, 1, &context} {}
  NodeSource(const NodeSource&) = delete;
  NodeSource& operator=(const NodeSource&) = delete;
};

// What both passes look up once.
struct Run {
  Nachweis* check;
  NwData* data;
  const NwResultOps* ops;
  const NwCallbacks* cb;
  const NwResultSource* source;
  int32_t selector;
  int32_t n;
  bool provenance;
  std::FILE* spool = nullptr;

  void* user() const { return cb ? cb->user : nullptr; }
  int32_t id() const { return check->head.id; }
  ~Run() {
    if (spool) std::fclose(spool);
    free_pools(&g_table);
  }

  // Every record of the spool whose point lies within the check's points, read into the
  // node table; a short record ends the reading.
  template <class Fn>
  void read_spool(Fn&& fn) {
    NwNodeTable& t = g_table;
    std::rewind(spool);
    ExtrInfoNodeBlock block{0,
                            2 * t.doubles,
                            t.count,
                            reinterpret_cast<int32_t*>(t.area),
                            provenance ? t.pool_count : 0,
                            t.pools};
    while (Read_Node_Block(spool, &block)) {
      if (block.point < 0 || block.point >= n) continue;
      t.point = block.point;
      fn(block.point);
    }
    std::clearerr(spool);
  }

  void post(int32_t* flags, const ResultArray& check_extremes) const {
    if (ops->vector || ops->point)
      Post_Nachweis_Points(data, flags, &check_extremes, ops->vector, ops->point);
  }
};

// --- First pass --------------------------------------------------------------------------

void mark(NwNodeTable* t, int32_t first, int32_t count) {
  for (int32_t i = first; i < first + count; ++i) t->nodes[i].flags[0] = 1;
}

ResultArray one_point_extremes(double* base, int32_t a) {
  return ResultArray{base, 1, a, 2 * a * a, 0, a * a};
}

ExtrInfo* pool_of(const NwNode& node) { return node.slot ? node.slot->pool : nullptr; }

// All states of point k into the node table; true when any was stored.
bool fill_point(Run& run, int32_t k) {
  NwNodeTable& t = g_table;
  const int32_t a = t.components, d = t.check_values;
  const NwResultSource* s = run.source;
  NwNodeCall call{s, k};
  const LastfallResultFn lastfall = s->node_lastfall ? Call_Source_Node_Lastfall : nullptr;
  const GruppeResultFn whole = s->node_lastkollektiv ? Call_Source_Node_Lastkollektiv : nullptr;
  bool any = false;
  int32_t at = 0;
  double* base = t.area;

  const int32_t extremisations = Count_Lastkollektiv(run.check);
  for (int32_t i = 0; i < extremisations; ++i) {
    Lastkollektiv* e = Get_Lastkollektiv(run.check, i);
    if (e && a > 0) {
      MinMaxSuperposition m{};
      m.lastfall_result = lastfall;
      m.action_result = s->node_extremierung ? Call_Source_Node_Extremierung : nullptr;
      m.user = &call;
      m.destination = one_point_extremes(base, a);
      m.pool = pool_of(t.nodes[at]);
      if (Envelope_Lastkollektiv_Varianten(e, &m) && m.filled) {
        mark(&t, at, 2 * a);
        any = true;
      }
    }
    at += 2 * a;
    base += 2 * std::ptrdiff_t(a) * (a + d);
  }
  const int32_t collectives = Count_LastkollektivGruppe(run.check);
  for (int32_t i = 0; i < collectives; ++i, ++at, base += a + d) {
    LastkollektivGruppe* lk = Get_LastkollektivGruppe(run.check, i);
    if (!lk) continue;
    NwNode& node = t.nodes[at];
    node.id = lk->head.id;
    node.number = lk->head.number;
    SumSuperposition sum{};
    sum.lastfall_result = whole ? nullptr : lastfall;
    sum.group_result = whole;
    sum.user = &call;
    sum.destination = ResultArray{node.state, 1, a, a, 0, 0};
    sum.pool = pool_of(node);
    if (Superpose_Lastkollektiv(lk, &sum) && sum.filled) {
      mark(&t, at, 1);
      any = true;
    }
  }
  const int32_t groups = Count_Extremierung(run.check);
  for (int32_t i = 0; i < groups; ++i) {
    Extremierung* g = Get_Extremierung(run.check, i);
    const int32_t m = group_size(g);
    if (g && a > 0) {
      ExtremierungSuperposition x{};
      x.flags = Get_Extremierung_Flags(g);
      x.lastfall_result = whole ? nullptr : lastfall;
      x.group_result = whole;
      x.user = &call;
      x.group_store = base + 2 * std::ptrdiff_t(a) * a;
      x.rows = 1;
      x.components = a;
      x.store_stride = m * a;
      x.destination = one_point_extremes(base, a);
      x.pool = pool_of(t.nodes[at]);
      if (Superpose_Extremierung(g, &x) && x.filled) {
        any = true;
        if (x.flags & kGroupRows) {
          mark(&t, at + 2 * a, m);
          for (int32_t c = 0; c < m; ++c) {
            ExtrInfoSlot* slot = t.nodes[at + 2 * a + c].slot;
            if (!slot) continue;
            // The collective's state is the group's sum of its terms.
            const ExtrInfoContext context{nullptr, c,       -1,      nullptr,
                                          nullptr, nullptr, nullptr, Get_Extremierung_Gruppe(g, c)};
            const ExtrInfoSource naming{kGroupCollectiveNaming, 1, 1, &context};
            Add_ExtrInfo_Source(&naming, slot);
          }
        } else {
          mark(&t, at, 2 * a);
        }
      }
    }
    at += 2 * a + m;
    base += (2 * std::ptrdiff_t(a) + m) * (a + d);
  }
  return any;
}

// --- Second pass -------------------------------------------------------------------------

// A collective's node over the whole spool into a collective record; the vector callback
// for every active point.
void fill_collective(Run& run, int32_t at, Lastkollektiv_Result* r) {
  const int32_t a = g_table.components;
  const int32_t d = std::min(g_table.check_values, r->check_values.components);
  bool taken = false;
  run.read_spool([&](int32_t k) {
    if (k >= r->states.rows) return;
    const NwNode& node = g_table.nodes[at];
    if (!node.flags[0]) return;
    taken = true;
    std::memcpy(ResultArray_Row(&r->states, k), node.state, sizeof(double) * extent(a));
    if (r->pool && node.slot)
      Copy_ExtrInfo_Slot(node.slot, Get_ExtrInfo_Extra_Slot(r->pool, k, 0), 1.0);
    if (node.flags[1]) {
      std::memcpy(ResultArray_Row(&r->check_values, k), node.values, sizeof(double) * extent(d));
      r->point_flags[k] |= node.flags[1];
    }
  });
  r->done = taken;
  if (!run.ops->vector) return;
  for (int32_t k = 0; k < r->states.rows; ++k)
    if (Is_Nw_Point_Active(run.data, k))
      r->point_flags[k] |=
          run.ops->vector(run.data, k, r->point_flags[k], ResultArray_Row(&r->check_values, k));
}

// The check values of a node into the record's row and its check-value extremes.
void take_check_values(const NwNode& node, int32_t k, int32_t j, int32_t side, double* row,
                       int32_t d, ResultArray* check_extremes, ExtrInfo* check_pool,
                       int32_t* flags) {
  if (!node.flags[1]) return;
  std::memcpy(row, node.values, sizeof(double) * extent(d));
  const NodeSource from(node, j, side);
  Put_Nw_Check_Values(check_extremes, check_pool, k, row, d, flags[k] == 0,
                      check_pool && node.slot ? &from.source : nullptr);
  flags[k] |= node.flags[1];
}

int extremisation_pass(Run& run, Lastkollektiv* e, int32_t at, Nachweis_Result* total,
                       int* result) {
  const NwCallbacks* cb = run.cb;
  if (cb && cb->init_extremierung &&
      !cb->init_extremierung(run.data, run.check, e, cb->user, run.selector))
    return 0;
  const Nw_Result_Ptr<Extremierung_Result> owner(
      Create_Extremierung_Result(run.check, run.selector));
  Extremierung_Result* r = owner.get();
  if (r) {
    const int32_t a = r->extremes.components, d = r->check_extremes.components;
    bool taken = false;
    run.read_spool([&](int32_t k) {
      if (k >= r->extremes.rows) return;
      for (int32_t j = 0; j < a; ++j)
        for (int32_t side = 0; side < 2; ++side) {
          const NwNode& node = g_table.nodes[at + 2 * j + side];
          if (node.flags[0]) {
            taken = true;
            double* plane =
                side ? ResultArray_Max_Row(&r->extremes, k) : ResultArray_Min_Row(&r->extremes, k);
            std::memcpy(plane + std::ptrdiff_t(j) * a, node.state, sizeof(double) * extent(a));
            if (r->pool && node.slot) {
              const NodeSource from(node, j, side);
              Replace_ExtrInfo_Slot(&from.source, Get_ExtrInfo_Slot(r->pool, k, j, side));
            }
          }
          double* row = ResultArray_Row(&r->extreme_checks, k) + std::ptrdiff_t(side * a + j) * d;
          take_check_values(node, k, j, side, row, d, &r->check_extremes, r->check_pool,
                            r->point_flags);
        }
    });
    r->done = taken;
    run.post(r->point_flags, r->check_extremes);
  }
  if (cb && cb->exit_extremierung &&
      !cb->exit_extremierung(run.data, run.check, e, r, cb->user, run.selector)) {
    Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", run.id(), e->head.id);
    *result = 0;
  }
  if (r) Envelope_Extremierung_Result(r, total);
  return 1;
}

int collective_pass(Run& run, LastkollektivGruppe* lk, int32_t at, Nachweis_Result* total,
                    int* result) {
  const NwCallbacks* cb = run.cb;
  if (cb && cb->init_lastkollektiv &&
      !cb->init_lastkollektiv(run.data, run.check, lk, cb->user, run.selector))
    return 0;
  const Nw_Result_Ptr<Lastkollektiv_Result> owner(
      Create_Lastkollektiv_Result(run.check, run.selector));
  Lastkollektiv_Result* r = owner.get();
  if (r) fill_collective(run, at, r);
  if (cb && cb->exit_lastkollektiv &&
      !cb->exit_lastkollektiv(run.data, run.check, lk, r, cb->user, run.selector)) {
    Log_Nachweis_Error("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", run.id(), lk->head.id);
    *result = 0;
  }
  if (r) Envelope_Lastkollektiv_Result(r, total);
  return 1;
}

// The collectives of a group one by one through the per-collective callbacks.
void group_collectives(Run& run, Extremierung* g, int32_t first, int32_t m, int* result) {
  const NwCallbacks* cb = run.cb;
  for (int32_t c = 0; c < m; ++c) {
    LastkollektivGruppe* lk = static_cast<LastkollektivGruppe*>(g_table.nodes[first + c].object);
    if (cb->init_gruppenlastkollektiv &&
        !cb->init_gruppenlastkollektiv(run.data, run.check, g, lk, cb->user, -1))
      continue;
    const Nw_Result_Ptr<Lastkollektiv_Result> owner(Create_Lastkollektiv_Result(run.check, -1));
    Lastkollektiv_Result* single = owner.get();
    if (single) fill_collective(run, first + c, single);
    if (cb->exit_gruppenlastkollektiv &&
        !cb->exit_gruppenlastkollektiv(run.data, run.check, g, lk, single, cb->user, -1)) {
      Log_Nachweis_Error(
          "Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
          "Lastkollektiv %d",
          run.id(), g->head.id, lk ? lk->head.id : 0);
      *result = 0;
    }
  }
}

int group_pass(Run& run, Extremierung* g, int32_t at, Nachweis_Result* total, int* result) {
  const NwCallbacks* cb = run.cb;
  if (cb && cb->init_lastkollektivgruppe &&
      !cb->init_lastkollektivgruppe(run.data, run.check, g, cb->user, run.selector))
    return 0;
  const Nw_Result_Ptr<LastkollektivGruppe_Result> owner(
      Create_LastkollektivGruppe_Result(g, run.selector));
  LastkollektivGruppe_Result* r = owner.get();
  const int32_t a = g_table.components;
  const int32_t m = group_size(g);
  if (r) {
    const bool rows = r->flags & kGroupRows;
    if (rows && (r->flags & kGroupPerCollective) && cb &&
        (cb->init_gruppenlastkollektiv || cb->exit_gruppenlastkollektiv))
      group_collectives(run, g, at + 2 * a, m, result);
    const int32_t d = r->check_extremes.components;
    const int32_t first = rows ? at + 2 * a : at;
    const int32_t count = rows ? std::min(m, r->rows) : 2 * a;
    bool taken = false;
    run.read_spool([&](int32_t k) {
      if (k >= r->extremes.rows) return;
      bool set = true;
      for (int32_t i = 0; i < count; ++i) {
        const NwNode& node = g_table.nodes[first + i];
        if (!node.flags[0]) continue;
        taken = true;
        if (rows)
          std::memcpy(ResultArray_Row(&r->states, k) + std::ptrdiff_t(i) * a, node.state,
                      sizeof(double) * extent(a));
        const ResultArray state{node.state, 1, a, a, 0, 0};
        const NodeSource from(node, node.component, node.side);
        if (r->pool && node.slot) {
          if (set)
            Set_MinMax_Lastfall_Info(&state, a, &r->extremes, k, 1, 1, &from.source, &from.source,
                                     r->pool);
          else
            Envelope_MinMax_Lastfall_Info(&state, a, &r->extremes, k, 1, 1, &from.source,
                                          &from.source, r->pool);
        } else if (set) {
          Set_MinMax_Lastfall(&state, a, &r->extremes, k, 1, 1);
        } else {
          Envelope_MinMax_Lastfall(&state, a, &r->extremes, k, 1, 1);
        }
        set = false;
        const int32_t row_index = rows ? i : node.side * a + node.component;
        double* row = ResultArray_Row(&r->state_checks, k) + std::ptrdiff_t(row_index) * d;
        take_check_values(node, k, node.component, node.side, row, d, &r->check_extremes,
                          r->check_pool, r->point_flags);
      }
    });
    r->done = taken;
    run.post(r->point_flags, r->check_extremes);
  }
  if (cb && cb->exit_lastkollektivgruppe &&
      !cb->exit_lastkollektivgruppe(run.data, run.check, g, r, cb->user, run.selector)) {
    Log_Nachweis_Error("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", run.id(),
                       g->head.id);
    *result = 0;
  }
  if (r) Envelope_LastkollektivGruppe_Result(r, total);
  return 1;
}

int both_passes(Run& run, Nachweis_Result** total) {
  NwNodeTable& t = g_table;
  const int32_t a = t.components;
  Remove_Component_File(kSpool);
  run.spool = Open_Component_File(kSpool, "w+b");
  if (!run.spool) return 0;
  for (int32_t k = 0; k < run.n; ++k) {
    Reset_Nachweis_Node_Table(&t);
    t.point = k;
    if (!fill_point(run, k)) continue;
    if (run.selector == -1 && Is_Nw_Point_Active(run.data, k)) run.ops->node_data(run.data, k, &t);
    ExtrInfoNodeBlock block{k,
                            2 * t.doubles,
                            t.count,
                            reinterpret_cast<int32_t*>(t.area),
                            run.provenance ? t.pool_count : 0,
                            t.pools};
    if (!Write_Node_Block(run.spool, &block)) return 0;
  }
  if (std::fflush(run.spool) != 0) return 0;
  if (!*total) *total = Create_Nachweis_Result(run.check, run.selector);
  if (!*total) return 0;

  int result = 1;
  int32_t at = 0;
  for (int32_t i = 0; i < Count_Lastkollektiv(run.check); ++i, at += 2 * a) {
    Lastkollektiv* e = Get_Lastkollektiv(run.check, i);
    if (e && !extremisation_pass(run, e, at, *total, &result)) return 0;
  }
  for (int32_t i = 0; i < Count_LastkollektivGruppe(run.check); ++i, ++at) {
    LastkollektivGruppe* lk = Get_LastkollektivGruppe(run.check, i);
    if (lk && !collective_pass(run, lk, at, *total, &result)) return 0;
  }
  for (int32_t i = 0; i < Count_Extremierung(run.check); ++i) {
    Extremierung* g = Get_Extremierung(run.check, i);
    if (g && !group_pass(run, g, at, *total, &result)) return 0;
    at += 2 * a + group_size(g);
  }
  return result;
}

}  // namespace

// --- Node table -----------------------------------------------------------------------------

void Init_Nachweis_Node_Table(NwNodeTable* table) {
  if (table) *table = NwNodeTable{};
}

void Clear_Nachweis_Node_Table(NwNodeTable* table) {
  if (!table) return;
  free_pools(table);
  Mem_Free(__FILE__, __LINE__, "null", table->nodes);
  Mem_Free(__FILE__, __LINE__, "null", table->area);
  Init_Nachweis_Node_Table(table);
}

void Reset_Nachweis_Node_Table(NwNodeTable* table) {
  if (!table) return;
  if (table->area)
    std::memset(table->area, 0,
                extent(table->doubles) * sizeof(double) + extent(table->halves) * sizeof(int32_t));
  for (int32_t i = 0; i < table->pool_count; ++i) Reset_ExtrInfo(table->pools[i]);
}

int Build_Nachweis_Node_Table(Nachweis* check, NwNodeTable* t, int32_t selector) {
  NwDims dims{};
  if (!check || !t || !Get_Nw_Dims(check, selector, &dims)) return 0;
  const int32_t a = dims.a, d = dims.d;
  const int32_t extremisations = Count_Lastkollektiv(check);
  const int32_t collectives = Count_LastkollektivGruppe(check);
  const int32_t groups = Count_Extremierung(check);
  int64_t members = 0;
  for (int32_t i = 0; i < groups; ++i) members += group_size(Get_Extremierung(check, i));
  const int64_t g = 2 * int64_t(a) * (extremisations + groups) + collectives + members;
  const int64_t bytes = int64_t(sizeof(double)) * (a + d) * g + 8 * g;
  free_pools(t);
  if (g > 0x7fffffff / 2 || bytes > 0x7fffffff) {
    Clear_Nachweis_Node_Table(t);
    return 0;
  }
  if (g > t->node_capacity) {
    void* grown = Mem_Realloc(__FILE__, __LINE__, "null", t->nodes, sizeof(NwNode) * extent(g));
    if (!grown) {
      Clear_Nachweis_Node_Table(t);
      return 0;
    }
    t->nodes = static_cast<NwNode*>(grown);
    t->node_capacity = int32_t(g);
  }
  if (!t->area || std::size_t(bytes) > t->area_bytes) {
    void* grown = Mem_Realloc(__FILE__, __LINE__, "null", t->area, extent(bytes > 0 ? bytes : 8));
    if (!grown) {
      Clear_Nachweis_Node_Table(t);
      return 0;
    }
    t->area = static_cast<double*>(grown);
    t->area_bytes = extent(bytes > 0 ? bytes : 8);
  }
  t->point = 0;
  t->count = int32_t(g);
  t->doubles = int32_t((a + d) * g);
  t->halves = int32_t(2 * g);
  t->components = a;
  t->check_values = d;
  std::memset(t->area, 0, extent(bytes));
  if (Get_Nachweis_Provenance() &&
      !make_pools(t, extremisations + groups, collectives + int32_t(members), a)) {
    Clear_Nachweis_Node_Table(t);
    return 0;
  }
  int32_t* flag_words = reinterpret_cast<int32_t*>(t->area + t->doubles);
  for (int32_t i = 0; i < t->count; ++i) {
    t->nodes[i] = NwNode{-1, -1, -1, -1, flag_words + 2 * i, nullptr, nullptr, nullptr, nullptr};
  }
  auto pool_at = [&](int32_t i) { return t->pools ? t->pools[i] : nullptr; };
  int32_t at = 0;
  double* base = t->area;
  for (int32_t i = 0; i < extremisations; ++i) {
    set_extreme_nodes(t, at, base, 0, Get_Lastkollektiv(check, i), pool_at(i));
    at += 2 * a;
    base += 2 * std::ptrdiff_t(a) * (a + d);
  }
  const int32_t single = extremisations + groups;
  for (int32_t i = 0; i < collectives; ++i) {
    set_single_node(&t->nodes[at], base, base + a, Get_LastkollektivGruppe(check, i),
                    pool_at(single + i));
    ++at;
    base += a + d;
  }
  int32_t member = single + collectives;
  for (int32_t i = 0; i < groups; ++i) {
    Extremierung* gr = Get_Extremierung(check, i);
    const int32_t m = group_size(gr);
    set_extreme_nodes(t, at, base, m, gr ? gr->lastfaelle : nullptr, pool_at(extremisations + i));
    double* states = base + 2 * std::ptrdiff_t(a) * a;
    double* values = states + std::ptrdiff_t(m) * a + 2 * std::ptrdiff_t(a) * d;
    for (int32_t c = 0; c < m; ++c)
      set_single_node(&t->nodes[at + 2 * a + c], states + std::ptrdiff_t(c) * a,
                      values + std::ptrdiff_t(c) * d, Get_Extremierung_Gruppe(gr, c),
                      pool_at(member++));
    at += 2 * a + m;
    base += (2 * std::ptrdiff_t(a) + m) * (a + d);
  }
  return 1;
}

int Prepare_Nachweis_Node_Table(Nachweis* check, NwNodeTable* table, int32_t selector) {
  if (!check || !table) return 0;
  return Build_Nachweis_Node_Table(check, table, selector);
}

// --- Both passes ----------------------------------------------------------------------------

int Fill_Nachweis_Node_Data(Nachweis* check, Nachweis_Result** total, int32_t selector) {
  if (!check || !total) return 0;
  const NwResultLayout* layout = Get_NwResultLayout(check);
  NwData* data = Get_Nachweis_Data(check);
  const NwResultOps* ops = layout ? layout->ops : nullptr;
  const NwResultSource* source = Get_Nw_Source(check, selector);
  NwDims dims{};
  if (!data || !ops || !ops->node_data || !source || !Get_Nw_Dims(check, selector, &dims)) return 0;
  if (!Build_Nachweis_Node_Table(check, &g_table, selector)) {
    Log_Nachweis_Error("Fill_Nachweis_Node_Data: Nachweis %d", check->head.id);
    return 0;
  }
  Run run{check, data, ops, layout->callbacks, source, selector, dims.n, g_table.pools != nullptr};
  // A total made here is handed back, except when a callback abandons the calculation.
  const bool made_here = *total == nullptr;
  try {
    return both_passes(run, total);
  } catch (...) {
    if (made_here) {
      Free_Nachweis_Result(*total);
      *total = nullptr;
    }
    throw;
  }
}

int32_t Is_NwNode_Sonderlast(const NwNode* node) {
  if (!node || !node->object) return 0;
  return static_cast<const ZEPParamHead*>(node->object)->type & kLkSonderlast;
}

int32_t Is_NwNode_Erdbeben(const NwNode* node) {
  if (!node || !node->object) return 0;
  return static_cast<const ZEPParamHead*>(node->object)->type & kLkErdbeben;
}

void Reset_Nw_Node() { Clear_Nachweis_Node_Table(&g_table); }
