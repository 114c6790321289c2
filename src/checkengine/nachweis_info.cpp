// The check information of a run: its state, the builder from a description, the release,
// the windows, the accessors, the detail ranks and the look-ups (see nachweis_info.h; the
// reader of point files is nachweis_read.cpp).
//
// Invariant: every column of a set has `count` entries (values count x width) and the
// window lies inside [0, count].
#include "checkengine/nachweis_info.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "base/check.h"
#include "checkengine/nachweis_sets.h"

namespace {

// The one instance behind every function here. The filling modules change it through
// Nachweis_Info_State, readers get a const reference. The reference stays good for the whole
// process, but pointers into its vectors, such as those from Get_Nachweispunkt, end with the next
// build, read or release.
NachweisInfo g_info;
// Indexed by NachweisDetailListKind, so the order of the four lists must follow that enum. Empty
// lists make rank_of answer -1.
std::array<NachweisDetailList, 4> g_lists;

// Full-set index of window entry i, -1 outside the window.
int full_index(const NachweisSet& set, int i) {
  // With window_start 10 and window_count 5, entry 2 is full-set entry 12 and entry 5 gives -1.
  // The accessors below index their columns with this result, so they must test it for -1 first.
  TARNO_ASSERT(set.window_start >= 0 && set.window_count >= 0 &&
               set.window_start + set.window_count <= set.count);
  return i >= 0 && i < set.window_count ? set.window_start + i : -1;
}

const float* values_of(const NachweisSet& set, int i) {
  const int at = full_index(set, i);
  // Entry `at` begins at at * width, so entry 4 of a set of width 3 begins at float 12. The
  // product is formed in size_t, since count * width can exceed an int.
  TARNO_ASSERT(set.values.size() == static_cast<std::size_t>(set.count) * set.width);
  return at < 0 ? nullptr : set.values.data() + static_cast<std::size_t>(at) * set.width;
}

const std::vector<unsigned char>* blob_of(const NachweisSet& set, int i) {
  const int at = full_index(set, i);
  // An entry outside the window and an entry with an empty blob both give null; the caller cannot
  // tell them apart.
  return at < 0 || set.blobs[static_cast<std::size_t>(at)].empty()
             ? nullptr
             : &set.blobs[static_cast<std::size_t>(at)];
}

int key_of(const NachweisSet& set, int i, int* key, const float** values) {
  const int at = full_index(set, i);
  const int k = at < 0 ? -1 : set.key_index[static_cast<std::size_t>(at)];
  // Covers an entry outside the window as well as one whose key found no room in the table. The
  // two outputs are then left untouched, so callers must look at the result first.
  if (k < 0) return 0;
  TARNO_ASSERT(static_cast<std::size_t>(k) < set.keys.size());
  *key = set.keys[static_cast<std::size_t>(k)];
  *values = values_of(set, i);
  return 1;
}

// Columns start at -1 when an entry is appended, so -1 means either "outside the window" or "never
// assigned".
int column_of(const NachweisSet& set, const std::vector<int>& column, int i) {
  const int at = full_index(set, i);
  return at < 0 ? -1 : column[static_cast<std::size_t>(at)];
}

void set_window(NachweisSet* set, int start, int count) {
  // The sums are made in long long, because start + count may overflow an int for extreme
  // requests.
  const long long total = set->count;
  long long begin = 0, end = 0;
  if (start < 0) {
    // The part of the request before entry 0 is cut off, not moved: of 10 entries, start -3 with
    // count 5 gives [0, 2). The clamp also turns a negative end into an empty window.
    end = std::clamp(static_cast<long long>(start) + count, 0LL, total);
  } else if (start < total) {
    begin = start;
    // Of 10 entries, start 8 with count 5 gives [8, 10). A negative count is clamped to 0 and
    // gives an empty window at start.
    end = begin + std::clamp(static_cast<long long>(count), 0LL, total - begin);
  } else {
    begin = end = total;
  }
  // Both bounds lie in [0, total] and total came from an int, so the casts lose nothing and the
  // window invariant holds.
  set->window_start = static_cast<int>(begin);
  set->window_count = static_cast<int>(end - begin);
}

int rank_of(int number, NachweisDetailListKind kind) {
  // Negative numbers mean "no detail" and must not be searched for, whatever the list holds.
  if (number < 0) return -1;
  const NachweisDetailList& list = g_lists[kind];
  const auto at = std::find(list.numbers.begin(), list.numbers.end(), number);
  const auto i = static_cast<std::size_t>(at - list.numbers.begin());
  // The rank is taken at the position of the first equal number. A list with fewer ranks than
  // numbers answers -1 for the surplus numbers instead of reading past the end.
  return at == list.numbers.end() || i >= list.ranks.size() ? -1 : list.ranks[i];
}

enum class Wanted { Detail, ExtrDetail, Any };

bool has_detail(const NachweisSet& set, std::size_t i, Wanted wanted) {
  // Detail number 0 is a valid assignment; a negative number counts as none.
  const bool detail = set.detail[i] >= 0, extr = set.extr_detail[i] >= 0;
  return wanted == Wanted::Detail ? detail : wanted == Wanted::ExtrDetail ? extr : detail || extr;
}

bool has_key(const NachweisSet& set, std::size_t i, int key) {
  // key_index holds positions in `keys` only after Finish_Nachweis_Set; before that it holds the
  // keys themselves and must not be used as an index. An entry whose key did not get into the
  // table has -1 here and matches no search.
  const int k = set.key_index[i];
  return k >= 0 && set.keys[static_cast<std::size_t>(k)] == key;
}

int find_point(int key, const double* position, Wanted wanted) {
  const NachweisSet& set = g_info.points;
  // Never compares more coordinates than an entry stores. With c = 0 no position is needed, each
  // sum is 0 and the first matching point wins.
  const int c = std::min(g_info.search_coords, set.width);
  if (c > 0 && !position) return -1;
  // The nearest so far; a point must come strictly nearer than 1e30 to count.
  double best = static_cast<float>(1e30);
  int found = -1;
  for (int i = 0; i < set.count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (!has_key(set, at, key) || !has_detail(set, at, wanted)) continue;
    const float* v = set.values.data() + at * set.width;
    double sum = 0;
    // With two coordinates, a point (4, 6) and position (1, 2) give 9 + 16 = 25. No root is taken,
    // as it would not change the order.
    for (int k = 0; k < c; ++k) sum += (v[k] - position[k]) * (v[k] - position[k]);
    // A sum that is NaN fails this comparison, so a point with such a coordinate is not found.
    if (sum < best) {
      best = sum;
      found = i;
    }
  }
  return found;
}

int find_node(int key, Wanted wanted) {
  const NachweisSet& set = g_info.nodes;
  for (int j = 0; j < set.count; ++j)
    if (has_key(set, static_cast<std::size_t>(j), key) &&
        has_detail(set, static_cast<std::size_t>(j), wanted))
      return j;
  return -1;
}

using EntryGetter = std::function<int(int, int*, int*, double*)>;
using AssignmentGetter = std::function<int(int, int*, int*)>;

// Stops at the first getter failure. The entries appended before it stay in the set, and
// Build_Nachweis_Info still finishes them.
bool build_entries(NachweisSet* set, int n, const EntryGetter& get, bool signed_by_flags) {
  std::vector<double> values(static_cast<std::size_t>(set->width));
  std::vector<float> floats(values.size());
  for (int i = 0; i < n; ++i) {
    // The buffer is shared by the entries; without clearing, a getter that writes fewer values
    // would pass on those of the previous entry.
    std::fill(values.begin(), values.end(), 0.0);
    int key = 0, flags = 0;
    if (!get(i, &key, &flags, values.data())) return false;
    std::transform(values.begin(), values.end(), floats.begin(),
                   [](double v) { return static_cast<float>(v); });
    int raw = key;
    // For points the sign comes from the flags, not from the getter: key -7 with bit 0 set is
    // stored as raw 7, with bit 0 clear as raw -7, and the table key is 7 both times. Nodes keep
    // their key as given.
    if (signed_by_flags) {
      key = key == INT32_MIN ? key : std::abs(key);
      raw = (flags & 1) ? key : -key;
    }
    Append_Nachweis_Entry(set, raw, key, floats.data(), {});
  }
  return true;
}

bool build_assignments(NachweisSet* set, int count, const AssignmentGetter& get,
                       bool extremisation) {
  // Without assignments the getter may be missing.
  if (count > 0 && !get) return false;
  for (int k = 0; k < count; ++k) {
    int code = 0, index = 0;
    if (!get(k, &code, &index)) return false;
    // k becomes the ordinal of the assignment. An index outside the entries is skipped by
    // Assign_Nachweis_Detail and does not make the build fail.
    Assign_Nachweis_Detail(set, index, extremisation, code, k);
  }
  return true;
}

bool build(const NachweisInfoDesc& d) {
  // Tested before a set is begun, because negative counts would turn into huge sizes when the
  // columns are reserved. The assignment getters are tested later, in build_assignments.
  if (d.key_capacity < 0 || d.node_key_capacity < 0 || d.point_count < 0 || d.node_count < 0 ||
      d.point_details < 0 || d.point_extr_details < 0 || d.node_details < 0 ||
      d.node_extr_details < 0 || (d.point_count > 0 && !d.get_point) ||
      (d.node_count > 0 && !d.get_node))
    return false;
  // The widths come from g_info, where Build_Nachweis_Info has already raised negative ones to 0,
  // and not from the description.
  Begin_Nachweis_Set(&g_info.points, d.key_capacity, g_info.values_per_point, d.point_count);
  Begin_Nachweis_Set(&g_info.nodes, d.node_key_capacity, g_info.values_per_node, d.node_count);
  // Entries must precede the assignments of their set, since an assignment to an entry not yet
  // there is skipped. The && chain stops at the first part that fails.
  return build_entries(&g_info.points, d.point_count, d.get_point, true) &&
         build_entries(&g_info.nodes, d.node_count, d.get_node, false) &&
         build_assignments(&g_info.points, d.point_details, d.get_point_detail, false) &&
         build_assignments(&g_info.points, d.point_extr_details, d.get_point_extr_detail, true) &&
         build_assignments(&g_info.nodes, d.node_details, d.get_node_detail, false) &&
         build_assignments(&g_info.nodes, d.node_extr_details, d.get_node_extr_detail, true);
}

}  // namespace

NachweisInfo& Nachweis_Info_State() { return g_info; }
const NachweisInfo& Get_Nachweis_Info() { return g_info; }

// Takes effect with the next build or read: a filled set keeps its own `width`. The floor of 0
// matters because the width is later cast to size_t.
void Set_Nachweis_Values_Per_Point(int n) { g_info.values_per_point = std::max(n, 0); }
void Set_Nachweis_Values_Per_Node(int n) { g_info.values_per_node = std::max(n, 0); }
void Set_Nachweis_Node_Coords(int n) { g_info.node_coords = std::max(n, 0); }
// Unlike the widths, this acts at once on a filled set, because find_point reads it at each
// search.
void Set_Nachweis_Search_Coords(int n) { g_info.search_coords = std::max(n, 0); }

int Build_Nachweis_Info(const NachweisInfoDesc* desc) {
  // Comes before the test for null, so a null description also leaves the information empty, with
  // the sizes as they were.
  Release_Nachweis_Info();
  if (!desc) return 0;
  Set_Nachweis_Values_Per_Point(desc->values_per_point);
  Set_Nachweis_Values_Per_Node(desc->values_per_node);
  Set_Nachweis_Search_Coords(desc->search_coords);
  Set_Nachweis_Node_Coords(desc->node_coords);
  bool ok = false;
  try {
    ok = build(*desc);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  // Needed after a failure too: until then key_index holds keys instead of indices and the window
  // is empty.
  Finish_Nachweis_Set(&g_info.points);
  Finish_Nachweis_Set(&g_info.nodes);
  return ok ? 1 : 0;
}

void Release_Nachweis_Info() {
  g_info.points = NachweisSet{};
  g_info.nodes = NachweisSet{};
}

void Set_Punkt_Window(int start, int count) { set_window(&g_info.points, start, count); }
void Set_Knoten_Window(int start, int count) { set_window(&g_info.nodes, start, count); }
// Works from the window start alone and does not test i: with window start 10, entry 0 has number
// 11.
int Punkt_Number(int i) { return i + g_info.points.window_start + 1; }
int Knoten_Number(int j) { return j + g_info.nodes.window_start + 1; }

const float* Get_Nachweispunkt(int i) { return values_of(g_info.points, i); }
const float* Get_Nachweispunkt_Werte(int i) { return values_of(g_info.points, i); }
const float* Get_Nachweisknoten(int j) { return values_of(g_info.nodes, j); }
const float* Get_Nachweisknoten_Werte(int j) { return values_of(g_info.nodes, j); }
const std::vector<unsigned char>* Get_Punkt_Blob(int i) { return blob_of(g_info.points, i); }
const std::vector<unsigned char>* Get_Knoten_Blob(int j) { return blob_of(g_info.nodes, j); }
int Get_Punkt_Key(int i, int* key, const float** values) {
  return key_of(g_info.points, i, key, values);
}
int Get_Knoten_Key(int j, int* key, const float** values) {
  return key_of(g_info.nodes, j, key, values);
}
int Get_Punkt_Detail(int i) { return column_of(g_info.points, g_info.points.detail, i); }
int Get_Knoten_Detail(int j) { return column_of(g_info.nodes, g_info.nodes.detail, j); }
int Get_Punkt_ExtrDetail(int i) { return column_of(g_info.points, g_info.points.extr_detail, i); }
int Get_Knoten_ExtrDetail(int j) { return column_of(g_info.nodes, g_info.nodes.extr_detail, j); }

void Set_Nachweis_Detail_Lists(std::array<NachweisDetailList, 4> lists) {
  g_lists = std::move(lists);
}
void Clear_Nachweis_Detail_Lists() { g_lists = {}; }
const std::array<NachweisDetailList, 4>& Get_Nachweis_Detail_Lists() { return g_lists; }

int Punkt_Detail_Rank(int i) { return rank_of(Get_Punkt_Detail(i), kPunktDetailList); }
int Knoten_Detail_Rank(int j) { return rank_of(Get_Knoten_Detail(j), kKnotenDetailList); }
int Punkt_ExtrDetail_Rank(int i) {
  return rank_of(Get_Punkt_ExtrDetail(i), kPunktExtrDetailList);
}
int Knoten_ExtrDetail_Rank(int j) {
  return rank_of(Get_Knoten_ExtrDetail(j), kKnotenExtrDetailList);
}

int Find_Detail_Punkt(int key, const double* position) {
  return find_point(key, position, Wanted::Detail);
}
int Find_ExtrDetail_Punkt(int key, const double* position) {
  return find_point(key, position, Wanted::ExtrDetail);
}
int Find_AnyDetail_Punkt(int key, const double* position) {
  return find_point(key, position, Wanted::Any);
}
int Find_Detail_Knoten(int key) { return find_node(key, Wanted::Detail); }
int Find_ExtrDetail_Knoten(int key) { return find_node(key, Wanted::ExtrDetail); }
int Find_AnyDetail_Knoten(int key) { return find_node(key, Wanted::Any); }

void Reset_Nachweis_Info() {
  // Also restores the default sizes, which Release_Nachweis_Info keeps. The detail lists are not
  // part of NachweisInfo and need their own call.
  g_info = NachweisInfo{};
  Clear_Nachweis_Detail_Lists();
}
