// Load items entered into the element cases, element load vectors, and the storage of
// solutions with end forces and end-state rows.
//
// Owns no state. Loads are entered in the first step of a solution only; later steps of
// an iteration reuse what the first step entered.
#include "beam/load_vectors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "beam/array_ops.h"
#include "beam/element_data.h"
#include "beam/iteration.h"
#include "beam/load_data.h"
#include "beam/problem.h"
#include "beam/setup.h"
#include "beam/truv_load.h"

namespace {

// The start half a and the end half b as one element vector.
void join(const TruvCaseArray& a, const TruvCaseArray& b, double* out) {
  std::copy(a.begin(), a.end(), out);
  std::copy(b.begin(), b.end(), out + a.size());
}

// q -= (A^T qa, B^T qb) for the halves qa and qb of an element vector and two n x n blocks.
void subtract_halves(const double* A, const double* B, const double* state, double* q, int n) {
  double qa[kDofCodes], qb[kDofCodes];
  MatT_Vec_Square(A, n, state, qa, n);
  MatT_Vec_Square(B, n, state + n, qb, n);
  for (int j = 0; j < n; ++j) q[j] -= qa[j], q[n + j] -= qb[j];
}

void temperature_strains(const double* values, const double* point, double factor,
                         TruvCaseArray target) {
  const TruvDofTables& t = Truv_Dofs();
  double v[11] = {};
  for (int j = 0; j < t.count; ++j) v[t.order[j]] = values[j] * factor;
  v[0] -= v[4] * point[2] + v[5] * point[1];
  for (int code = 0; code < 11; ++code) {
    const int s = t.index[code];
    if (s >= 0 && s < t.count) target[s] += v[code];
  }
}

// The pre-deformation matrix of a case in second-order mode, built once.
const double* pre_deformation(TruvElementCase& c, double Lc) {
  if (!(Truv_Iter_Mode & kIterSecondOrder) || !(c.flags & kCasePreDeformed) ||
      c.pre_deformation().empty())
    return nullptr;
  Ensure_Displacement_Transform(&c, Lc);
  return c.pre_deformation().data();
}

// The two rows (4n values) of one end in the end-state array of a case: values and
// xi-derivatives of states and forces, from the section values of that end tilted to the
// chord (Tilt_Section_Values). What every case of an element shares is found once: the
// slots of the codes 0-6 (-1 when absent), the problem's fields and the chord length.
class EndRows {
 public:
  EndRows(const TruvElementData& d, int mode)
      : n_(Truv_Dofs().count),
        flags_(Get_Problem_Flags()),
        second_(mode & kIterSecondOrder),
        coefficient_(second_ && (flags_ & 0x10000000)),
        Lc_(d.Lc),
        G_(d.G) {
    const TruvDofTables& t = Truv_Dofs();
    for (int code = 0; code < 7; ++code)
      slot_[code] = t.index[code] >= 0 && t.index[code] < n_ ? t.index[code] : -1;
  }

  void build(const TruvSectionValues& sv, double sign, const double* state, const double* forces,
             const double* q, const double* m, double* rows, double* extra) const {
    const int n = n_;
    auto s = [&](const double* v, int code) { return slot_[code] >= 0 ? v[slot_[code]] : 0.0; };
    auto f = [&](int code) { return sign * s(forces, code); };
    // The kinematic values and the forces by slot in row 0 (values) and 1 (xi-derivatives).
    // Every slot belongs to a field, whose branch below writes its four entries; each branch
    // reads only what it needs.
    double* K0 = rows;
    double* F0 = rows + n;
    double* K1 = rows + 2 * n;
    double* F1 = rows + 3 * n;
    const double Lc = Lc_;
    // The normal force enters the bending rows in second-order mode.
    const double N = (flags_ & kDofAxial) || second_ ? f(0) : 0;
    if (flags_ & kDofAxial) {
      const int u = slot_[0];
      K0[u] = K1[u] = state[u];
      F0[u] = N;
      F1[u] = -Lc * q[u];
    }
    if (flags_ & kDofBending1) {
      const int w = slot_[2], p = slot_[4];
      const double phy = state[p], Vz = sign * forces[w];
      K0[w] = K1[w] = state[w];
      K0[p] = K1[p] = -Lc * phy;
      F0[w] = Vz;
      F1[w] = -Lc * q[w];
      F0[p] = sign * forces[p];
      F1[p] = Lc * (Vz - q[p] + (second_ ? N * phy : 0));
    }
    if (flags_ & kDofBending2) {
      const int v = slot_[1], p = slot_[5];
      const double phz = state[p], Vy = sign * forces[v];
      K0[v] = K1[v] = state[v];
      K0[p] = K1[p] = Lc * phz;
      F0[v] = Vy;
      F1[v] = -Lc * q[v];
      F0[p] = sign * forces[p];
      F1[p] = Lc * (-(q[p] + Vy) + (second_ ? N * phz : 0));
    }
    if (!(flags_ & (kDofWarping | kDofTorsion))) return;
    const double Vy = f(1), Vz = f(2), Mx = f(3), My = f(4), Mz = f(5), Mw = f(6);
    const double phx = s(state, 3), phy = s(state, 4), phz = s(state, 5), psi = s(state, 6);
    const double lever = ((flags_ & kDofAxial) ? sv.p * N : 0) +
                         ((flags_ & (kDofBending1 | kDofBending2)) ? sv.pz * My - sv.py * Mz : 0);
    const double torsion_slope = Lc * (-s(q, 3) - (second_ ? phz * Vz + phy * Vy : 0));
    const int x = slot_[3];
    K0[x] = K1[x] = phx;
    F0[x] = Mx;
    F1[x] = torsion_slope;
    if (flags_ & kDofWarping) {
      const int p = slot_[6];
      K0[p] = K1[p] = -Lc * psi;
      F0[p] = Mw;
      const double GIt = G_ * sv.IT + (coefficient_ ? *extra : 0);
      F1[p] = Lc * ((Mx - s(q, 6)) + (psi - s(m, 3)) * GIt);
      if (coefficient_) *extra = sv.s25 * Mw + lever;
    } else if (coefficient_) {
      *extra = lever;
    }
  }

 private:
  int n_, flags_;
  bool second_, coefficient_;
  double Lc_, G_;
  int slot_[7];
};

}  // namespace

int Load_Scale(TruvLoadItem* item, int column, double factor) {
  if (!item || column < 0 || Truv_Iter_Step[0] != 0) return 0;
  TruvElementData* d = Element_Data(item->owner);
  if (!d || d->state != 1 || column >= static_cast<int>(d->cases.size())) return 0;
  TruvElementCase& r = d->cases[column];
  // Most items are line loads on the axis that enter a first-order case once: the first
  // one of the case gives both halves their values (nothing to clear), the others add.
  if (r.line_matrix_start().empty() && r.line_matrix_end().empty()) {
    const bool first = !(r.flags & kCaseLineLoads);
    if (Enter_Line_Load(item, d, factor, first, r.line_start().data(), r.line_end().data())) {
      r.flags |= kCaseLineLoads;
      return 1;
    }
  }
  // A prepared load of a prepared element is what Prepare_Element_Load would answer; an item
  // enters its case once per solution, so an unprepared load is reduced on the stack.
  TruvLoadData reduced;
  TruvLoadData* ld = Reduce_Element_Load(item, &reduced);
  if (!ld) return 0;
  const int n = d->case_layout.n;
  const double c = factor;
  const bool end = item->side == 2;
  // target += one end of the load moved to the element axis; in second-order mode the
  // geometric matrix of the case is built alongside.
  auto enter = [&](int at_end, double lever, double factor, int motion, TruvCaseArray target,
                   TruvCaseArray matrix) {
    if (matrix.empty())
      Add_Moved_Load(ld, at_end, lever, factor, motion, target.data());
    else
      Offset_Load_Vector(at_end ? ld->end.data() : ld->start.data(),
                         at_end ? ld->point_b : ld->point_a, target.data(), lever, factor,
                         matrix.data(), n, motion);
  };
  switch (ld->kind) {
    case 1:
      if (item->side != 1 && item->side != 2) return 0;
      Begin_Case_Loads(&r, kCaseNodalLoads);
      enter(end, end ? ld->lever_b : ld->lever_a, c, 0, end ? r.nodal_end() : r.nodal_start(),
            end ? r.nodal_matrix_end() : r.nodal_matrix_start());
      return 1;
    case 2:
      if (!(r.flags & kCaseLineLoads) && r.line_matrix_start().empty()) {
        // The case's first line load without second-order terms: both arrays take its
        // values as they are, with nothing to clear.
        r.flags |= kCaseLineLoads;
        Add_Moved_Load(ld, 0, ld->lever_a, c, 0, r.line_start().data(), true);
        Add_Moved_Load(ld, 1, ld->lever_b, c, 0, r.line_end().data(), true);
        return 1;
      }
      Begin_Case_Loads(&r, kCaseLineLoads);
      enter(0, ld->lever_a, c, 0, r.line_start(), r.line_matrix_start());
      enter(1, ld->lever_b, c, 0, r.line_end(), r.line_matrix_end());
      return 1;
    case 3:
      Begin_Case_Loads(&r, kCaseStrains);
      temperature_strains(ld->start.data(), ld->point_a, c * d->alphaT, r.strain_start());
      temperature_strains(ld->end.data(), ld->point_b, c * d->alphaT, r.strain_end());
      return 1;
    case 4:
      Begin_Case_Loads(&r, kCaseImposed);
      enter(end, 0, 0.001 * c, 1, end ? r.imposed_end() : r.imposed_start(),
            end ? r.imposed_matrix_end() : r.imposed_matrix_start());
      return 1;
    case 5:
      if (!end) return 0;
      Begin_Case_Loads(&r, kCaseImposed);
      enter(1, 0, -0.001 * c, 1, r.imposed_end(), r.imposed_matrix_end());
      return 1;
    case 6:
      return Offset_Load_Ends(ld, &r, 0.001 * c);
    default:
      return 0;
  }
}

namespace {

// The line-load halves of element cases as their items entered them before, by everything
// that entry reads: the element's L / Lc and rotation, and each item's end values and part
// of its load (ra, re), in their order, all compared bit for bit. Most element cases of a
// wall take items another case took already: other load cases of the same solution on the
// same element (the active side above the excavation), or the same case in the solution
// before, of the hundreds a wall is solved. The same items give the same halves, which are
// taken from here, and with them the element load vector integrated from them (for the same
// chord length and fields, which the key holds as well). Kept for up to kMaxItems of the
// plane wall's line loads on the axis entering a case that holds no line load yet (the first
// step of a first-order solution), where the halves are the items' entries alone. Each key
// has one place, in a table small enough to stay near the processor (a larger one waited
// for memory longer than its further hits saved); new halves take the place of those there.
class CaseEntryMemo {
 public:
  static constexpr int kMaxItems = 4;

  // Takes the element's part of the keys of its cases.
  void begin_element(const LineLoadElement& e) {
    std::uint64_t words[kElementWords];
    words[0] = bits(e.W);
    for (int k = 0; k < 9; ++k) words[1 + k] = bits(e.R[k]);
    // The elements of a wall share a few of them: they are kept once, by number.
    for (int i = 0; i < element_count_; ++i)
      if (std::equal(words, words + kElementWords, elements_[i])) {
        element_ = i;
        return;
      }
    if (element_count_ == kElements) {
      // Room for the elements of other walls: the halves kept so far go with their numbers.
      element_count_ = 0;
      ++generation_;
      for (auto& record : table_) record[0] = 0;
    }
    std::copy(words, words + kElementWords, elements_[element_count_]);
    element_ = element_count_++;
  }

  // The chord length and the problem's fields, which the key of the vector holds as well.
  void begin_vectors(const TruvElementData* d) {
    lc_ = bits(d->Lc);
    flags_ = static_cast<std::uint32_t>(Get_Problem_Flags());
  }

  // The record of the halves of the `count` items in their order when it holds them (the
  // halves by take_halves, the vector by take_vector when there is one), else null; `record` is
  // the place to keep them, with the tag that tells them there.
  const std::uint64_t* find(const TruvLoadItem* items, int count, std::uint64_t** record,
                            std::uint64_t* tag_out) {
    // The place by the values that tell the rows apart; the key is all of them.
    std::uint64_t h = ((static_cast<std::uint64_t>(element_ + 1) * kMix) ^ lc_) * kMix;
    for (int k = 0; k < count; ++k) {
      const TruvLoadItem& item = items[k];
      const TruvLoad& load = *item.load;
      h = (h ^ bits(load.start[1])) * kMix;
      h = (h ^ bits(load.end[1])) * kMix;
      h = (h ^ bits(item.ra)) * kMix;
      h = (h ^ bits(item.re)) * kMix;
    }
    std::uint64_t* r = table_[h >> (64 - kBits)];
    *record = r;
    const std::uint64_t tag =
        kUsed | static_cast<std::uint64_t>(element_) << 8 | static_cast<std::uint64_t>(count);
    *tag_out = tag;
    bool same = r[0] == tag && r[1] == lc_ && r[2] == flags_;
    const std::uint64_t* w = r + kItems;
    for (int k = 0; same && k < count; ++k, w += kItemWords) {
      const TruvLoadItem& item = items[k];
      const TruvLoad& load = *item.load;
      same = w[0] == bits(load.start[0]) && w[1] == bits(load.start[1]) &&
             w[2] == bits(load.start[2]) && w[3] == bits(load.end[0]) &&
             w[4] == bits(load.end[1]) && w[5] == bits(load.end[2]) && w[6] == bits(item.ra) &&
             w[7] == bits(item.re);
    }
    if (same) return r;
    // Not a pair of halves until keep writes them.
    r[0] = 0;
    r[1] = lc_;
    r[2] = flags_;
    r[kPresent] = 0;
    std::uint64_t* v = r + kItems;
    for (int k = 0; k < count; ++k, v += kItemWords) {
      const TruvLoadItem& item = items[k];
      const TruvLoad& load = *item.load;
      for (int j = 0; j < 3; ++j) v[j] = bits(load.start[j]), v[3 + j] = bits(load.end[j]);
      v[6] = bits(item.ra);
      v[7] = bits(item.re);
    }
    return nullptr;
  }

  // The records hold the doubles' bits: they go in and out by copies of their bytes.
  static void take_halves(const std::uint64_t* record, double* start, double* end) {
    std::memcpy(start, record + kHalves, 3 * sizeof(double));
    std::memcpy(end, record + kHalves + 3, 3 * sizeof(double));
  }
  // The vector into `load` when the record holds one.
  static bool take_vector(const std::uint64_t* record, double* load) {
    if (!record[kPresent]) return false;
    std::memcpy(load, record + kVector, 6 * sizeof(double));
    return true;
  }

  // The halves of the items find was asked for last, at its place.
  static void keep(std::uint64_t* record, std::uint64_t tag, const double* start,
                   const double* end) {
    std::memcpy(record + kHalves, start, 3 * sizeof(double));
    std::memcpy(record + kHalves + 3, end, 3 * sizeof(double));
    record[0] = tag;
  }

  // Whether the record kept under `tag` in `generation` still holds the halves start, end
  // for chord length Lc and the problem's fields.
  bool holds(const std::uint64_t* record, std::uint64_t tag, std::uint64_t generation,
             double Lc, const double* start, const double* end) const {
    if (generation != generation_ || record[0] != tag || record[1] != bits(Lc) ||
        record[2] != static_cast<std::uint32_t>(Get_Problem_Flags()))
      return false;
    const std::uint64_t* halves = record + kHalves;
    for (int j = 0; j < 3; ++j)
      if (halves[j] != bits(start[j]) || halves[3 + j] != bits(end[j])) return false;
    return true;
  }
  // The vector integrated from a record's halves: another case with the same items may have
  // kept it since the record was found.
  static void keep_vector(std::uint64_t* record, const double* vector) {
    std::memcpy(record + kVector, vector, 6 * sizeof(double));
    record[kPresent] = 1;
  }

  std::uint64_t generation() const { return generation_; }

  static std::uint64_t bits(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
  }

 private:
  static constexpr int kBits = 11;
  static constexpr int kElements = 256;
  static constexpr int kElementWords = 10;  // L / Lc and the rotation
  static constexpr int kItemWords = 8;      // the load's values at its ends, ra, re
  // The words a case reads first, then its items: a record of a few items lies in a few
  // cache lines.
  static constexpr int kPresent = 3;
  static constexpr int kHalves = 4;
  static constexpr int kVector = kHalves + 6;
  static constexpr int kItems = kVector + 6;
  static constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
  static constexpr std::uint64_t kUsed = std::uint64_t{1} << 63;
  std::uint64_t elements_[kElements][kElementWords] = {};
  int element_count_ = 0;
  int element_ = 0;
  std::uint64_t lc_ = 0, flags_ = 0;
  std::uint64_t generation_ = 0;
  // the tag (the element's number and the item count), Lc, the flags, whether the vector is
  // there, the halves, the vector, then the items' words; each record begins a cache line, so
  // that the words of each item lie in one line
  alignas(64) std::uint64_t table_[std::size_t{1} << kBits][kItems + kMaxItems * kItemWords] = {};
};

CaseEntryMemo g_case_entries;

// The record of the memo that gave (or took) the halves of a case of the element entered
// last, by column, for its load vector: the vector is taken from there, or kept there once
// integrated, while the record holds the case's halves (anything may change them between).
struct CaseRecord {
  const TruvElementData* d = nullptr;
  std::uint64_t* record = nullptr;
  std::uint64_t tag = 0, generation = 0;
};
std::vector<CaseRecord> g_case_records;

void note_case_record(const TruvElementData* d, int column, std::uint64_t* record,
                      std::uint64_t tag) {
  if (column >= static_cast<int>(g_case_records.size()))
    g_case_records.resize(static_cast<std::size_t>(column) + 1);
  g_case_records[column] = {d, record, tag, g_case_entries.generation()};
}

// Whether the element's cases can take their halves from the memo: a plane wall's element
// on the axis, without warping and without the line-load matrices of second-order mode.
bool may_remember(const LineLoadElement& e) {
  const TruvElementData* d = e.d;
  if (!d || e.warping || !e.axis || !e.plane) return false;
  const TruvCaseLayout& l = d->case_layout;
  if (l.size[kCaseLineMatrixStart] || l.size[kCaseLineMatrixEnd]) return false;
  g_case_entries.begin_element(e);
  g_case_entries.begin_vectors(d);
  return true;
}

// An item whose entry the memo's key holds whole: a line load on the axis of the element
// whose items are entered, not yet reduced.
bool rememberable(const TruvLoadItem& item, int column, const TruvInterval* owner,
                  const void* counted) {
  const TruvLoad* load = item.load;
  auto on_axis = [](const double* q) { return q[0] == 0 && q[1] == 0 && q[2] == 0; };
  return item.index == column && item.owner == owner && item.priv == counted && load &&
         load->kind == 2 && on_axis(load->point_a) && on_axis(load->point_b);
}

// The `count` items of a case that holds no line load yet, entered as Enter_Line_Load_On
// enters them one after the other, or their halves taken from the memo.
void enter_run(const LineLoadElement& e, TruvElementCase& r, TruvLoadItem* items, int count) {
  double* start = r.line_start().data();
  double* end = r.line_end().data();
  std::uint64_t* place = nullptr;
  std::uint64_t tag = 0;
  if (const std::uint64_t* record = g_case_entries.find(items, count, &place, &tag)) {
    CaseEntryMemo::take_halves(record, start, end);
    r.flags |= kCaseLineLoads;
    // What Enter_Line_Load_On leaves in each item.
    void* const reduced = Load_Mark_Reduced();
    for (int k = 0; k < count; ++k) items[k].priv = reduced;
    note_case_record(e.d, r.index, place, tag);
    return;
  }
  for (int k = 0; k < count; ++k) {
    Enter_Line_Load_On(e, &items[k], 1.0, !(r.flags & kCaseLineLoads), start, end);
    r.flags |= kCaseLineLoads;
  }
  CaseEntryMemo::keep(place, tag, start, end);
  note_case_record(e.d, r.index, place, tag);
}

}  // namespace

void Load_Scale_Element_Items(TruvLoadItem* items, std::size_t count, int nrhs) {
  LineLoadElement element;
  const TruvInterval* owner = nullptr;
  bool remember = false;
  void* const counted = Load_Mark_Counted();
  // The loads of the items of one interval were made load case by load case, far apart in
  // memory: the loads of the next kAhead items are fetched ahead, which hides the wait for
  // them. The items before `ahead` have been fetched; a run that the memo enters at once
  // passes several items, and the ones after it are fetched all the same.
  constexpr std::size_t kAhead = 8;
  std::size_t ahead = 0;
  for (std::size_t k = 0; k < count; ++k) {
    for (; ahead < count && ahead < k + kAhead; ++ahead) {
      if (const char* load = reinterpret_cast<const char*>(items[ahead].load)) {
        __builtin_prefetch(load);
        __builtin_prefetch(load + 64);
        __builtin_prefetch(load + 128);
      }
    }
    TruvLoadItem* item = &items[k];
    const int column = item->index;
    if (column < 0 || column >= nrhs) continue;
    // Load_Scale's way to Enter_Line_Load, with the element's part found once; any other
    // item, or one Enter_Line_Load turns away, takes Load_Scale itself.
    if (Truv_Iter_Step[0] == 0) {
      if (item->owner != owner) {
        owner = item->owner;
        TruvElementData* d = Element_Data(owner);
        element = LineLoadElement{};
        if (d && d->state == 1) Prepare_Line_Load_Element(d, &element);
        remember = may_remember(element);
      }
      TruvElementData* d = element.d;
      if (d && column < static_cast<int>(d->cases.size())) {
        TruvElementCase& r = d->cases[column];
        if (remember && !(r.flags & kCaseLineLoads)) {
          // The items of a load case follow each other: the run of them from here that the
          // memo can hold enters the case at once, and any further item after it.
          std::size_t last = k;
          while (last < count && last - k < CaseEntryMemo::kMaxItems &&
                 rememberable(items[last], column, owner, counted))
            ++last;
          if (last > k) {
            enter_run(element, r, item, static_cast<int>(last - k));
            k = last - 1;
            continue;
          }
        }
        if (r.line_matrix_start().empty() && r.line_matrix_end().empty() &&
            Enter_Line_Load_On(element, item, 1.0, !(r.flags & kCaseLineLoads),
                               r.line_start().data(), r.line_end().data())) {
          r.flags |= kCaseLineLoads;
          continue;
        }
      }
    }
    Load_Scale(item, column, 1.0);
    owner = nullptr;  // what Load_Scale did to the element is found again
  }
}

namespace {

// The element load vector of the case's line loads: the one the memo keeps with its halves
// where it has one, else integrated (and kept there).
void integrate_line_loads(TruvInterval* element, const TruvElementData* d, TruvElementCase& r,
                          double* load) {
  const double* start = r.line_start().data();
  const double* end = r.line_end().data();
  const int column = r.index;
  // Noted for the plane wall's three slots only.
  if (column >= 0 && column < static_cast<int>(g_case_records.size()) &&
      d->case_layout.n == 3) {
    const CaseRecord& c = g_case_records[column];
    if (c.d == d && g_case_entries.holds(c.record, c.tag, c.generation, d->Lc, start, end)) {
      if (CaseEntryMemo::take_vector(c.record, load)) return;
      Integrate_Distributed_Load(element, start, end, load);
      CaseEntryMemo::keep_vector(c.record, load);
      return;
    }
  }
  Integrate_Distributed_Load(element, start, end, load);
}

// Compute_Element_Load_Vector of case r of a prepared element, with the problem's slots n and
// whether the section is nonlinear found by the caller.
int case_load_vector(TruvInterval* element, TruvElementData* d, TruvElementCase& r, int n,
                     bool nonlinear, double* f) {
  const int order = 2 * n;
  constexpr int kLoadFlags = kCaseLineLoads | kCaseNodalLoads | kCaseImposed | kCaseStrains |
                             kCasePreDeformed;
  if (r.flags & kCasePreDeformed) Rotate_Work_Loads(&r, d->Lc);
  // The loads along the element: what the stored solution takes off the end forces.
  double* load = r.load_vector().data();
  const bool line = r.flags & kCaseLineLoads, strains = r.flags & kCaseStrains;
  if (line) integrate_line_loads(element, d, r, load);
  if (strains) {
    // The strain integrand reads no interpolated state.
    double part[kDofMaxOrder];
    Integrate_Element_Load(Imposed_Strain_Integrand, element, nullptr, r.strain_start().data(),
                           r.strain_end().data(), part);
    if (line)
      Add_Doubles(part, load, order);
    else
      Copy_Doubles(part, load, order);
  }
  if (!line && !strains) Zero_Doubles(load, order);
  if (!(r.flags & kLoadFlags) && !nonlinear) return 0;
  Copy_Doubles(load, f, order);
  if (r.flags & kCaseImposed) {
    double imposed[kDofMaxOrder];
    join(r.imposed_start(), r.imposed_end(), imposed);
    Element_Multiply(d->Ka.data(), imposed, order, true);
    Sub_Doubles(imposed, f, order);
  }
  if (r.flags & kCaseNodalLoads) {
    double nodal[kDofMaxOrder];
    join(r.nodal_start(), r.nodal_end(), nodal);
    Add_Doubles(nodal, f, order);
  }
  if (nonlinear) Sub_Doubles(d->work.data(), f, order);
  if (const double* P = pre_deformation(r, d->Lc)) Element_Multiply(P, f, order, false);
  if (d->geometry_flags & kElemTransformed) Element_Multiply(d->T.data(), f, order, false);
  return 1;
}

}  // namespace

int Compute_Element_Load_Vector(TruvInterval* element, int a, double* f) {
  TruvElementData* d = Element_Data(element);
  if (!d || d->state != 1 || a < 0 || a >= static_cast<int>(d->cases.size())) return 0;
  return case_load_vector(element, d, d->cases[a], Truv_Dofs().count,
                          Truv_Iter_Mode & kIterNonlinearSection, f);
}

bool Add_Element_Load_Vectors(TruvInterval* element, int nrhs, double* rhs, int count) {
  const int n = Truv_Dofs().count;
  if (count > 2 * n) return false;
  TruvElementData* d = Element_Data(element);
  if (!element || !d || d->state != 1) return true;
  const bool nonlinear = Truv_Iter_Mode & kIterNonlinearSection;
  const int cases = std::min(nrhs, static_cast<int>(d->cases.size()));
  for (int a = 0; a < cases; ++a) {
    double f[kDofMaxOrder];
    if (!case_load_vector(element, d, d->cases[a], n, nonlinear, f)) continue;
    for (int j = 0; j < count; ++j) rhs[j * nrhs + a] += f[j];
  }
  return true;
}

int Elem_LoadVector(TruvInterval* element, int column, double* f) {
  if (element && Compute_Element_Load_Vector(element, column, f)) return 1;
  Zero_Doubles(f, 2 * Truv_Dofs().count);
  return 0;
}

int Store_Element_Solution(TruvInterval* element, int nrhs, const double* start,
                           const double* end, int stride, int step) {
  return Store_Element_Solution_Part(element, nrhs, start, end, stride, step, kStoreWhole) ? 1 : 0;
}

int Store_Element_Solution_Part(TruvInterval* element, int nrhs, const double* start,
                                const double* end, int stride, int step, int part) {
  TruvElementData* d = Element_Data(element);
  if (!d || d->state != 1 || nrhs != static_cast<int>(d->cases.size())) return 0;
  const int n = Truv_Dofs().count, order = 2 * n;
  const int mode = Truv_Iter_Mode;
  // An iteration mode keeps the previous states as each store finds them: its stores are
  // whole.
  if (mode) part = kStoreWhole;
  const bool forces_part = part != kStoreRest, rest_part = part != kStoreForces;
  const bool bedding = (d->spring_flags & 4) && !d->spring_matrices.empty();
  const bool transformed = d->geometry_flags & kElemTransformed;
  TruvSectionValues ends[2] = {d->start_values, d->end_values};
  for (TruvSectionValues& sv : ends) Tilt_Section_Values(d, &sv);
  // The element's matrices are the same for every case: their non-zero entries once.
  const Element_Columns stiffness(d->Ka.data(), order);
  const double* S = bedding ? d->spring_matrices.data() : nullptr;
  const Element_Columns bedding_end(bedding ? S + 4 * n * n : S, bedding ? order : 0);
  const Element_Columns bedding_a(S, bedding ? n : 0);
  const Element_Columns bedding_b(bedding ? S + n * n : S, bedding ? n : 0);
  // Where the arrays of case i lie; the start and end halves of the line loads and of the
  // strains follow each other.
  const TruvCaseLayout& l = d->case_layout;
  double* block = d->case_block.data();
  const double zeros[kDofMaxOrder] = {};
  // What the end-state rows of every case share, found once for the element.
  const EndRows end_rows(*d, mode);
  // Outside the iteration modes and without a transformation a case's state is its column
  // of the right-hand sides, next to the following case's: the end forces of two cases
  // without imposed displacements are made together, in the two lanes of a vector.
  const bool pairs = mode == 0 && !transformed && step == 1;
  bool made = false;  // whether case i's stiffness forces were made with case i - 1's
  for (int i = 0; i < nrhs; ++i) {
    TruvElementCase& r = d->cases[i];
    const bool made_before = made;
    made = false;
    if (mode) {
      if (!r.prev_state().empty()) r.prev_state() = r.state();
      if (!r.prev_end_forces().empty()) r.prev_end_forces() = r.end_forces();
    }
    const double* P = (mode & kIterSecondOrder) && (r.flags & kCasePreDeformed)
                          ? pre_deformation(r, d->Lc)
                          : nullptr;
    const bool pair_now = forces_part && !made_before && pairs && i + 1 < nrhs &&
                          !((r.flags | d->cases[i + 1].flags) & kCaseImposed);
    // The end forces alone of a case made in a pair read no state of the case (nor keep one).
    const bool no_state =
        !rest_part && (made_before || pair_now) && !bedding && !l.size[kCaseState];
    double own_state[kDofMaxOrder];
    double* state = l.size[kCaseState] ? l.at(block, i, kCaseState) : own_state;
    for (int j = 0; j < n && !no_state; ++j) {
      state[j] = start[j * stride + i * step];
      state[n + j] = end[j * stride + i * step];
    }
    if (transformed) Element_Multiply(d->T.data(), state, order, true);
    if (P) Element_Multiply(P, state, order, true);
    // s0: the state without the imposed displacements, which the springs see.
    double s0[kDofMaxOrder];
    const double* springs_see = state;
    if (r.flags & kCaseImposed) {
      std::copy(state, state + order, s0);
      springs_see = s0;
      double imposed[kDofMaxOrder];
      join(r.imposed_start(), r.imposed_end(), imposed);
      for (int j = 0; j < order; ++j) state[j] += imposed[j];
    }
    // The end forces: made here, or by the forces part of this solution before the rows.
    double* forces = l.at(block, i, kCaseEndForces);
    if (forces_part) {
      if (made_before) {
        // Made with the case before.
      } else if (pair_now) {
        double both[2 * kDofMaxOrder];
        for (int j = 0; j < n; ++j) {
          std::copy_n(start + j * stride + i, 2, both + 2 * j);
          std::copy_n(end + j * stride + i, 2, both + 2 * (n + j));
        }
        stiffness.times_pair(both, forces, l.at(block, i + 1, kCaseEndForces));
        made = true;
      } else {
        stiffness.times(state, forces);
      }
      if (mode & kIterNonlinearSection) Add_Doubles(d->work.data(), forces, order);
      // forces -= load, two values at a time (order is even), each as the scalar operation.
      const double* load = l.at(block, i, kCaseLoadVector);
      using Lanes = double __attribute__((vector_size(16)));
      for (int j = 0; j < order; j += 2) {
        Lanes f, g;
        std::memcpy(&f, forces + j, sizeof f);
        std::memcpy(&g, load + j, sizeof g);
        f -= g;
        std::memcpy(forces + j, &f, sizeof f);
      }
      if (bedding) {
        double e[kDofMaxOrder];
        bedding_end.times(springs_see, e);
        for (int j = 0; j < order; ++j) forces[j] += e[j];
      }
    }
    if (!rest_part) continue;
    // q: the line loads, less what the springs and the second-order terms take of them.
    const bool line = r.flags & kCaseLineLoads;
    const double* q = line ? l.at(block, i, kCaseLineStart) : zeros;
    double changed[kDofMaxOrder];
    const bool second_line = (mode & kIterSecondOrder) && line && !r.line_matrix_start().empty();
    if (second_line || bedding) {
      std::copy(q, q + order, changed);
      q = changed;
    }
    if (second_line)
      subtract_halves(r.line_matrix_start().data(), r.line_matrix_end().data(), state, changed, n);
    if (bedding) {
      double qa[kDofCodes], qb[kDofCodes];
      bedding_a.times(springs_see, qa);
      bedding_b.times(springs_see + n, qb);
      for (int j = 0; j < n; ++j) changed[j] -= qa[j], changed[n + j] -= qb[j];
    }
    const double* m = r.flags & kCaseStrains ? l.at(block, i, kCaseStrainStart) : zeros;
    double* rows = l.at(block, i, kCaseEndStates);
    end_rows.build(ends[0], -1, state, forces, q, m, rows, &r.end_extras[0]);
    end_rows.build(ends[1], 1, state + n, forces + n, q + n, m + n, rows + 4 * n,
                   &r.end_extras[1]);
  }
  return part;
}

int Elem_StoreSolution(TruvInterval* element, int nrhs, const double* start, const double* end,
                       int stride, int step) {
  if (!element) return 0;
  return Store_Element_Solution(element, nrhs, start, end, stride, step);
}
