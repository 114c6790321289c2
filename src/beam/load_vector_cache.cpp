// The line loads' element vectors kept from one solution to the next (load_vector_cache.h).
#include "beam/load_vector_cache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "beam/element_data.h"
#include "beam/iteration.h"
#include "beam/load_data.h"
#include "beam/load_vectors.h"
#include "beam/problem.h"
#include "beam/setup.h"
#include "beam/truv_load.h"

namespace {

constexpr int kLoadBits =
    kCaseLineLoads | kCaseNodalLoads | kCaseImposed | kCaseStrains | kCasePreDeformed;

// A run of doubles in a pass's key or value store.
struct Span {
  std::size_t begin = 0, end = 0;
};

struct CaseRecord {
  int column = -1;     // -1: nothing kept (its values were never complete)
  Span key, values;    // values: line start, line end (n each), load vector (2n)
};

struct NodeRecord {
  TruvInterval* element = nullptr;
  Span key;            // empty: the element's cases were entered as always, none kept
  std::size_t first_case = 0, end_case = 0;
};

struct Pass {
  std::vector<double> problem;  // the problem's flags and slots
  std::vector<double> keys, values;
  std::vector<NodeRecord> nodes;
  std::vector<CaseRecord> cases;
  void clear() {
    problem.clear();
    keys.clear();
    values.clear();
    nodes.clear();
    cases.clear();
  }
};

struct CacheState {
  Pass last, running;
  bool on = false;
  // Working arrays of one element: the items of each case in their order.
  std::vector<int> count_of, start_of, order, columns;
  std::vector<int> last_case_of;  // column -> case of the same node of the last pass
  LoadVectorCacheCounts counts;
};
CacheState g;

bool same(const std::vector<double>& a, Span x, const std::vector<double>& b, Span y) {
  const std::size_t n = x.end - x.begin;
  return n == y.end - y.begin &&
         (n == 0 || std::memcmp(a.data() + x.begin, b.data() + y.begin, n * sizeof(double)) == 0);
}

void problem_key(std::vector<double>* key) {
  const TruvDofTables& t = Truv_Dofs();
  key->clear();
  key->push_back(Get_Problem_Flags());
  key->push_back(t.count);
  for (int code = 0; code < kDofCodes; ++code) key->push_back(t.index[code]);
}

// What of the element the entering and the integration read.
void element_key(const TruvElementData& d, std::vector<double>* keys) {
  keys->push_back(d.L);
  keys->push_back(d.Lc);
  keys->insert(keys->end(), d.force_rotation, d.force_rotation + 9);
  keys->insert(keys->end(), d.offset_a, d.offset_a + 3);
  keys->insert(keys->end(), d.offset_b, d.offset_b + 3);
}

// Whether every item of the element takes Enter_Line_Load into a case without loads yet;
// only then are its cases kept.
bool all_line_loads(const TruvInterval* element, TruvElementData* d, TruvLoadItem* items,
                    std::size_t count, int nrhs) {
  if (Truv_Iter_Step[0] != 0 || (Get_Problem_Flags() & kDofWarping)) return false;
  const int cases = static_cast<int>(d->cases.size());
  for (std::size_t k = 0; k < count; ++k) {
    const TruvLoadItem& item = items[k];
    if (item.index < 0 || item.index >= nrhs) continue;
    if (item.index >= cases || item.owner != element || item.priv != Load_Mark_Counted() ||
        !item.load || item.load->kind != 2)
      return false;
    const TruvElementCase& r = d->cases[item.index];
    if ((r.flags & kLoadBits) || !r.line_matrix_start().empty() || !r.line_matrix_end().empty())
      return false;
  }
  return true;
}

// The items of each case in their order: order[start_of[c] ...] for the columns in the
// order of their first item.
void group_by_case(const TruvLoadItem* items, std::size_t count, int nrhs) {
  g.count_of.assign(static_cast<std::size_t>(nrhs), 0);
  g.columns.clear();
  for (std::size_t k = 0; k < count; ++k) {
    const int c = items[k].index;
    if (c < 0 || c >= nrhs) continue;
    if (g.count_of[c]++ == 0) g.columns.push_back(c);
  }
  g.start_of.resize(static_cast<std::size_t>(nrhs));
  int next = 0;
  for (int c : g.columns) {
    g.start_of[c] = next;
    next += g.count_of[c];
    g.count_of[c] = 0;
  }
  g.order.resize(static_cast<std::size_t>(next));
  for (std::size_t k = 0; k < count; ++k) {
    const int c = items[k].index;
    if (c < 0 || c >= nrhs) continue;
    g.order[static_cast<std::size_t>(g.start_of[c] + g.count_of[c]++)] = static_cast<int>(k);
  }
}

void item_key(const TruvLoadItem& item, int n, std::vector<double>* keys) {
  const TruvLoad& load = *item.load;
  keys->push_back(item.ra);
  keys->push_back(item.re);
  keys->insert(keys->end(), load.start, load.start + n);
  keys->insert(keys->end(), load.end, load.end + n);
  keys->insert(keys->end(), load.point_a, load.point_a + 3);
  keys->insert(keys->end(), load.point_b, load.point_b + 3);
}

}  // namespace

void Begin_Load_Vector_Pass() {
  g.running.clear();
  problem_key(&g.running.problem);
  if (g.running.problem != g.last.problem) g.last.clear();
  g.on = true;
}

bool Load_Vector_Pass_Running() { return g.on; }

void Enter_Element_Items_Kept(TruvInterval* element, TruvLoadItem* items, std::size_t count,
                              int nrhs) {
  Pass& run = g.running;
  const std::size_t position = run.nodes.size();
  NodeRecord& node = run.nodes.emplace_back();
  node.element = element;
  node.first_case = node.end_case = run.cases.size();
  TruvElementData* d = Element_Data(element);
  if (!g.on || !d || d->state != 1 || !all_line_loads(element, d, items, count, nrhs)) {
    Load_Scale_Element_Items(items, count, nrhs);
    return;
  }
  const int n = Truv_Dofs().count;
  node.key.begin = run.keys.size();
  element_key(*d, &run.keys);
  node.key.end = run.keys.size();
  // The same element of the last pass, and its cases by column.
  const NodeRecord* last = position < g.last.nodes.size() ? &g.last.nodes[position] : nullptr;
  if (last && (last->key.begin == last->key.end || !same(run.keys, node.key, g.last.keys, last->key)))
    last = nullptr;
  if (last) {
    g.last_case_of.assign(static_cast<std::size_t>(nrhs), -1);
    for (std::size_t i = last->first_case; i < last->end_case; ++i) {
      const int c = g.last.cases[i].column;
      if (c >= 0 && c < nrhs) g.last_case_of[c] = static_cast<int>(i);
    }
  }
  group_by_case(items, count, nrhs);
  LineLoadElement on_axis;
  Prepare_Line_Load_Element(d, &on_axis);
  for (int c : g.columns) {
    TruvElementCase& r = d->cases[c];
    CaseRecord& record = run.cases.emplace_back();
    record.column = c;
    record.key.begin = run.keys.size();
    const int* k = g.order.data() + g.start_of[c];
    const int m = g.count_of[c];
    for (int j = 0; j < m; ++j) item_key(items[k[j]], n, &run.keys);
    record.key.end = run.keys.size();
    const int found = last ? g.last_case_of[c] : -1;
    if (found >= 0 && same(run.keys, record.key, g.last.keys, g.last.cases[found].key)) {
      // What entering and integrating the items gave the last time.
      const Span kept = g.last.cases[found].values;
      const double* v = g.last.values.data() + kept.begin;
      std::copy_n(v, n, r.line_start().data());
      std::copy_n(v + n, n, r.line_end().data());
      std::copy_n(v + 2 * n, 2 * n, r.load_vector().data());
      r.flags |= kCaseLineLoads | kCaseLoadVectorKnown;
      for (int j = 0; j < m; ++j) items[k[j]].priv = Load_Mark_Reduced();
      record.values.begin = run.values.size();
      run.values.insert(run.values.end(), v, v + 4 * n);
      record.values.end = run.values.size();
      ++g.counts.kept;
      continue;
    }
    for (int j = 0; j < m; ++j) {
      Enter_Line_Load_On(on_axis, &items[k[j]], 1.0, j == 0, r.line_start().data(),
                         r.line_end().data());
    }
    r.flags |= kCaseLineLoads;
    ++g.counts.entered;
  }
  node.end_case = run.cases.size();
}

void End_Load_Vector_Pass() {
  if (!g.on) return;
  g.on = false;
  Pass& run = g.running;
  const int n = Truv_Dofs().count;
  // The vectors of the cases entered in this pass, as the integration left them.
  for (const NodeRecord& node : run.nodes) {
    if (node.key.begin == node.key.end) continue;
    TruvElementData* d = Element_Data(node.element);
    for (std::size_t i = node.first_case; i < node.end_case; ++i) {
      CaseRecord& record = run.cases[i];
      if (record.values.end != record.values.begin) continue;
      const TruvElementCase* r =
          d && record.column < static_cast<int>(d->cases.size()) ? &d->cases[record.column]
                                                                 : nullptr;
      if (!r || (r->flags & kLoadBits) != kCaseLineLoads) {
        record.column = -1;
        continue;
      }
      record.values.begin = run.values.size();
      const double* parts[3] = {r->line_start().data(), r->line_end().data(),
                                r->load_vector().data()};
      run.values.insert(run.values.end(), parts[0], parts[0] + n);
      run.values.insert(run.values.end(), parts[1], parts[1] + n);
      run.values.insert(run.values.end(), parts[2], parts[2] + 2 * n);
      record.values.end = run.values.size();
    }
  }
  std::swap(g.last, g.running);
  g.running.clear();
}

LoadVectorCacheCounts Load_Vector_Cache_Counts() { return g.counts; }

void Reset_Load_Vector_Cache() {
  g.last.clear();
  g.running.clear();
  g.on = false;
  g.counts = {};
}
