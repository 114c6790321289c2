// Collected ordinates of both wall sides as rows of a load diagram along the wall.
//
// Owns no state. Depths are the same when their difference is 0 at 5 decimals (Num_Round);
// records of zero thickness contribute nothing. Every depth of a record is a row boundary,
// so each row lies inside every record that overlaps it and the records' linear
// distributions are evaluated without clipping. A row whose two ordinates have opposite
// signs is cut at its zero, so the beam receives loads of one direction per row.
#include "earthpressure/collected_ordinates.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/memory.h"
#include "base/numeric.h"
#include "earthpressure/depth_list.h"

namespace {

using Feld = double ErddruckSchichtErgebnis::*;

// Which ordinates a collection sums, with which sign for the second set, and whether it
// gives the points of action.
struct Sammlung {
  Feld oben, unten;
  double vorzeichen_zweite;
  bool angriffspunkte;
};

constexpr Sammlung kHorizontal{&ErddruckSchichtErgebnis::e_h_oben,
                               &ErddruckSchichtErgebnis::e_h_unten, -1.0, true};
constexpr Sammlung kVertikal{&ErddruckSchichtErgebnis::e_v_oben,
                             &ErddruckSchichtErgebnis::e_v_unten, 1.0, false};

bool same_depth(double a, double b, int decimals) {
  return Num_Round_Is_Zero(std::fabs(a - b), decimals);
}

bool has_thickness(const ErddruckSchichtErgebnis& r) {
  return !same_depth(r.tiefe_oben, r.tiefe_unten, 5);
}

// A row whose ordinates change sign (one of them below zero, the other not) is split at
// the zero.
bool changes_sign(double top, double bottom) {
  return (top < 0.0 && bottom >= 0.0) || (bottom < 0.0 && top >= 0.0);
}

double value_at(const ErddruckSchichtErgebnis& r, const Sammlung& s, double z) {
  return r.*s.oben +
         (z - r.tiefe_oben) * (r.*s.unten - r.*s.oben) / (r.tiefe_unten - r.tiefe_oben);
}

struct Summe {
  double oben = 0.0, unten = 0.0;
};

// Adds the ordinates of r, times the collection's sign for the set, at the top and bottom of
// row k to the row's sum.
inline void add(Summe& e, const Sammlung& s, double sign, const ErddruckSchichtErgebnis& r,
                const std::vector<double>& depths, std::size_t k) {
  e.oben += sign * value_at(r, s, depths[k]);
  e.unten += sign * value_at(r, s, depths[k + 1]);
}

// Calls add(r, k) for every record r of one set and every row [depths[k], depths[k + 1]] it
// overlaps. The depths ascend, so the rows a record overlaps follow one another: from the
// first whose bottom lies below the record's top to the last whose top lies above its
// bottom. Each row takes the records in their order, as a walk over the rows would.
//
// The records of a set follow one another downwards, so a record's first row is mostly the
// one after the last row the record before it reached. That row is taken where it is the one
// the search would find: over ascending depths without a NaN the search's predicate turns
// from true to false once, so a depth before the place that keeps it and one at the place
// that does not make the place the search's answer.
template <typename Add>
void add_set(const std::vector<double>& depths, bool without_nan, int n,
             const ErddruckSchichtErgebnis* records, Add add) {
  const auto rows = static_cast<std::ptrdiff_t>(depths.size()) - 1;
  std::size_t next = 1;  // the place in the depths the next record is likely to take
  for (int i = 0; i < n; ++i) {
    const ErddruckSchichtErgebnis& r = records[i];
    if (!has_thickness(r)) continue;
    const auto above_top = [&r](double b) { return !Num_Round_Above_Zero(b - r.tiefe_oben, 5); };
    const std::size_t below_top = Hinted_Partition_Point(depths, next, without_nan, above_top);
    std::ptrdiff_t k = static_cast<std::ptrdiff_t>(below_top) - 1;
    for (; k < rows && Num_Round_Below_Zero(depths[static_cast<std::size_t>(k)] - r.tiefe_unten, 5);
         ++k)
      add(r, static_cast<std::size_t>(k));
    next = static_cast<std::size_t>(k) + 1;
  }
}

bool none_is_nan(const std::vector<double>& depths) {
  return std::none_of(depths.begin(), depths.end(), [](double z) { return std::isnan(z); });
}

// Depth of the centroid of the row's trapezoid.
double angriffspunkt(const ErddruckSchichtErgebnis& row) {
  const double t = row.tiefe_oben;
  const double h = row.tiefe_unten - t;
  const double et = row.e_h_oben;
  const double eb = row.e_h_unten;
  if (Num_Round_Is_Zero(std::fabs(h), 5)) return t;
  if (same_depth(et, eb, 5)) return t + h / 2.0;
  return t + h * (et / 2.0 + (eb - et) / 3.0) / (et + (eb - et) / 2.0);
}

// Working arrays, kept with their storage for the next collection (a stage collects its
// rows some hundred thousand times); no value passes from one call to the next.
struct Arbeit {
  std::vector<double> depths;
  std::vector<Summe> h, v;
};
thread_local Arbeit arbeit;

// The depths of both sets, ascending. Its calls are taken in place (flatten): a stage asks
// for the depths of its collections some hundred thousand times, and the calls of the
// insertion for each depth cost a quarter of it.
__attribute__((flatten)) const std::vector<double>& depths_of(
    int n1, const ErddruckSchichtErgebnis* first, int n2, const ErddruckSchichtErgebnis* second) {
  std::vector<double>& depths = arbeit.depths;
  depths.clear();
  depths.reserve(2 * (std::max(n1, 0) + std::max(n2, 0)) + 1);
  // Each depth is taken unless one of them is the same (Insert_Sorted_Unless_Same).
  Tiefenliste liste(depths, [](double t, double u) { return same_depth(t, u, 5); });
  for (const auto& [n, records] : {std::pair{n1, first}, std::pair{n2, second}})
    for (int i = 0; i < n; ++i)
      if (has_thickness(records[i])) {
        liste.add(records[i].tiefe_oben);
        liste.add(records[i].tiefe_unten);
      }
  TARNO_ASSERT(std::is_sorted(depths.begin(), depths.end()));
  return depths;
}

// The rows of a collection from its sums: a row whose ordinates change sign becomes two.
// The rows follow each other without gap or overlap: each starts where the one above ends.
bool without_gaps(const ErddruckSchichtErgebnis* rows, int count) {
  for (int k = 0; k + 1 < count; ++k)
    if (rows[k].tiefe_unten != rows[k + 1].tiefe_oben) return false;
  return true;
}

// The rows into *rows: a block there (from Realloc_Block, or null) that has room for them takes
// them in place, as its memory was the last to hold rows of the same kind; another is released.
void rows_of(const Sammlung& s, const std::vector<double>& depths, const std::vector<Summe>& sums,
             int* n_rows, ErddruckSchichtErgebnis** rows) {
  *n_rows = 0;
  const int d = static_cast<int>(depths.size());
  int count = d > 0 ? d - 1 : 0;
  for (const Summe& e : sums)
    if (changes_sign(e.oben, e.unten)) ++count;
  const std::size_t bytes = sizeof(ErddruckSchichtErgebnis) * static_cast<std::size_t>(count);
  if (count == 0 || Block_Room(*rows) < bytes) Free_Block(rows);
  if (count == 0) return;

  auto* out = *rows != nullptr
                  ? *rows
                  : static_cast<ErddruckSchichtErgebnis*>(Realloc_Block(nullptr, bytes, 0));
  ErddruckSchichtErgebnis vorlage;
  Init_Erddruck_Schichtergebnisse(1, &vorlage);
  int i = 0;
  for (int k = 0; k + 1 < d; ++k) {
    const double t = depths[k];
    const double b = depths[k + 1];
    const double et = sums[static_cast<std::size_t>(k)].oben;
    const double eb = sums[static_cast<std::size_t>(k)].unten;
    ErddruckSchichtErgebnis& row = out[i++];
    Set_Erddruck_Schichtergebnis(row, vorlage);
    row.tiefe_oben = t;
    row.tiefe_unten = b;
    row.*s.oben = et;
    row.*s.unten = eb;
    if (changes_sign(et, eb)) {
      const double z0 = t - et * (b - t) / (eb - et);
      ErddruckSchichtErgebnis& rest = out[i++];
      Set_Erddruck_Schichtergebnis(rest, row);
      row.tiefe_unten = z0;
      row.*s.unten = 0.0;
      rest.tiefe_oben = z0;
      rest.*s.oben = 0.0;
    }
  }
  TARNO_ASSERT(i == count);
  TARNO_ASSERT(without_gaps(out, count));
  if (s.angriffspunkte)
    for (int k = 0; k < count; ++k) out[k].angriffspunkt = angriffspunkt(out[k]);
  *n_rows = count;
  *rows = out;
}

// The sums of a collection, one per row of the depths, zeroed.
std::vector<Summe>& fresh_sums(std::vector<Summe>& sums, const std::vector<double>& depths) {
  sums.assign(depths.empty() ? 0 : depths.size() - 1, Summe{});
  return sums;
}

// Both collections into the arrays at rows_h and rows_v (see rows_of).
void collect_both(int n1, const ErddruckSchichtErgebnis* first, int n2,
                  const ErddruckSchichtErgebnis* second, int* n_h, ErddruckSchichtErgebnis** rows_h,
                  int* n_v, ErddruckSchichtErgebnis** rows_v) {
  const std::vector<double>& depths = depths_of(n1, first, n2, second);
  std::vector<Summe>& h = fresh_sums(arbeit.h, depths);
  std::vector<Summe>& v = fresh_sums(arbeit.v, depths);
  if (!depths.empty()) {
    const bool without_nan = none_is_nan(depths);
    add_set(depths, without_nan, n1, first, [&](const ErddruckSchichtErgebnis& r, std::size_t k) {
      add(h[k], kHorizontal, 1.0, r, depths, k);
      add(v[k], kVertikal, 1.0, r, depths, k);
    });
    add_set(depths, without_nan, n2, second, [&](const ErddruckSchichtErgebnis& r, std::size_t k) {
      add(h[k], kHorizontal, kHorizontal.vorzeichen_zweite, r, depths, k);
      add(v[k], kVertikal, kVertikal.vorzeichen_zweite, r, depths, k);
    });
  }
  rows_of(kHorizontal, depths, h, n_h, rows_h);
  rows_of(kVertikal, depths, v, n_v, rows_v);
}

}  // namespace

void Collect_Erddruck_Aktiv_Vertikal(int n1, const ErddruckSchichtErgebnis* first, int n2,
                                     const ErddruckSchichtErgebnis* second, int* n_h,
                                     ErddruckSchichtErgebnis** rows_h, int* n_v,
                                     ErddruckSchichtErgebnis** rows_v) {
  collect_both(n1, first, n2, second, n_h, rows_h, n_v, rows_v);
}

void Get_Erddruck_Ordinate(int n, const ErddruckSchichtErgebnis* rows, double z, double* above,
                           double* below) {
  *above = 0.0;
  *below = 0.0;
  for (int i = 0; i < n; ++i) {
    const ErddruckSchichtErgebnis& r = rows[i];
    if (same_depth(z, r.tiefe_unten, 3)) {
      *above = r.e_h_unten;
      continue;
    }
    if (same_depth(z, r.tiefe_oben, 3)) {
      *below = r.e_h_oben;
      return;
    }
    if (Num_Round_Below_Zero(r.tiefe_oben - z, 3) && Num_Round_Above_Zero(r.tiefe_unten - z, 3)) {
      double v;
      if (r.tiefe_unten == r.tiefe_oben)
        v = r.e_h_oben == r.e_h_unten ? r.e_h_unten : (z >= 0.0 ? 1e100 : -1e100);
      else
        v = r.e_h_oben + (z - r.tiefe_oben) * (r.e_h_unten - r.e_h_oben) /
                             (r.tiefe_unten - r.tiefe_oben);
      *above = v;
      *below = v;
      return;
    }
  }
}
