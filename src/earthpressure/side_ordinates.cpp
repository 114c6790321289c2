// Earth-pressure ordinates of a wall side.
//
// Owns only its working arrays, which keep their storage per thread for the next call (the
// models of a stage ask for the ordinates of a side a hundred thousand times); no value
// passes from one call to the next. The rows are built (taking the input records'
// citations) in a new block, which replaces the caller's array at the end. Depths compare at
// 5 decimals.
#include "earthpressure/side_ordinates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/memory.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/depth_list.h"
#include "earthpressure/side_coefficients.h"

namespace {

using Feld = double ErddruckSchichtErgebnis::*;

constexpr Feld kGroesster[] = {
    &ErddruckSchichtErgebnis::kohaesion, &ErddruckSchichtErgebnis::theta,
    &ErddruckSchichtErgebnis::k_min,     &ErddruckSchichtErgebnis::k_p_cal,
    &ErddruckSchichtErgebnis::k_h_cal,   &ErddruckSchichtErgebnis::faktor_eigengewicht,
    &ErddruckSchichtErgebnis::l_g_oben,  &ErddruckSchichtErgebnis::l_g_unten,
    &ErddruckSchichtErgebnis::l_c_oben,  &ErddruckSchichtErgebnis::l_c_unten,
};
// Coefficients that carry a citation, with their citation pair.
struct Zitiert {
  Feld feld;
  int paar;
};
constexpr Zitiert kZitiert[] = {
    {&ErddruckSchichtErgebnis::k_gh, 0}, {&ErddruckSchichtErgebnis::k_p, 0},
    {&ErddruckSchichtErgebnis::k_0, 1},  {&ErddruckSchichtErgebnis::k_0p, 1},
    {&ErddruckSchichtErgebnis::k_ch, 4}, {&ErddruckSchichtErgebnis::k_h, 2},
    {&ErddruckSchichtErgebnis::k_0h, 3},
};
constexpr Feld kBetrag[] = {&ErddruckSchichtErgebnis::wandneigung,
                            &ErddruckSchichtErgebnis::delta, &ErddruckSchichtErgebnis::delta_k0};

double dicke(const ErddruckSchichtErgebnis& r) { return r.tiefe_unten - r.tiefe_oben; }

void copy_paar(ErddruckSchichtErgebnis* t, const ErddruckSchichtErgebnis& s, int paar) {
  for (int k : {paar, paar + ERDDRUCK_QUELLEN / 2}) t->quelle[k] = s.quelle[k];
}

// The ordinate pairs lie in two runs of (top, bottom) members, each pair's bottom right
// after its top: the stresses and the load heights, then the ordinates from cohesion to
// water. A pair is interpolated linearly along the record, its value at depth z being
// o + (z - top) * (u - o) / h; both members at once in a two-lane vector, each lane
// rounded as the scalar operation is.
using Spur = double __attribute__((vector_size(16)));
using E = ErddruckSchichtErgebnis;
// Whether the members at these offsets follow one another without a gap.
constexpr bool follow_each_other(std::initializer_list<std::size_t> offsets) {
  std::size_t next = *offsets.begin();
  for (std::size_t o : offsets) {
    if (o != next) return false;
    next = o + sizeof(double);
  }
  return true;
}
static_assert(follow_each_other({offsetof(E, sigma_oben), offsetof(E, sigma_unten),
                      offsetof(E, sigma_gel_oben), offsetof(E, sigma_gel_unten),
                      offsetof(E, h_last_oben), offsetof(E, h_last_unten)}));
constexpr std::size_t kOrdinatenVon = offsetof(E, e_koh_oben);
static_assert(follow_each_other({offsetof(E, e_koh_oben), offsetof(E, e_koh_unten), offsetof(E, e_q_h_oben),
                      offsetof(E, e_q_h_unten), offsetof(E, e_q_v_oben), offsetof(E, e_q_v_unten),
                      offsetof(E, e_hl_h_oben), offsetof(E, e_hl_h_unten),
                      offsetof(E, e_hl_v_oben), offsetof(E, e_hl_v_unten),
                      offsetof(E, e_aktiv_oben), offsetof(E, e_aktiv_unten),
                      offsetof(E, e_ruhe_oben), offsetof(E, e_ruhe_unten), offsetof(E, e_h_oben),
                      offsetof(E, e_h_unten), offsetof(E, e_v_oben), offsetof(E, e_v_unten),
                      offsetof(E, e_w_oben), offsetof(E, e_w_unten), offsetof(E, e_w_v_oben),
                      offsetof(E, e_w_v_unten)}));
static_assert(std::size(ERDDRUCK_ORDINATENPAARE) == 3 + 11);

// Calls f(i) for i = 0 .. n - 1 with i known to the compiler, so that the walk over a table
// of members reaches every member by its offset, without a loop.
template <std::size_t n, typename F>
void fuer_jeden(F f) {
  [&]<std::size_t... i>(std::index_sequence<i...>) {
    (f(std::integral_constant<std::size_t, i>{}), ...);
  }(std::make_index_sequence<n>{});
}

// row's pairs from `ziel` += r's pairs from `quelle` at the row's two depths (dz: the row's
// top and bottom less r's top; h: r's thickness). With `nullen` a pair of r whose ordinates
// are both zero is left out: its value is then a zero, and a row's sum, which starts at +0
// and only ever has values added, is never -0, so adding a zero leaves it as it is.
template <std::size_t paare>
void add_paare(double* ziel, const double* quelle, Spur dz, Spur h, bool nullen) {
  fuer_jeden<paare>([&](auto k) {
    if (nullen && quelle[2 * k] == 0.0 && quelle[2 * k + 1] == 0.0) return;
    Spur ou, summe;
    std::memcpy(&ou, quelle + 2 * k, sizeof ou);
    const Spur o = {ou[0], ou[0]};
    const Spur u = {ou[1], ou[1]};
    std::memcpy(&summe, ziel + 2 * k, sizeof summe);
    summe += o + dz * (u - o) / h;
    std::memcpy(ziel + 2 * k, &summe, sizeof summe);
  });
}

double* feld(E* r, std::size_t von) {
  return reinterpret_cast<double*>(reinterpret_cast<char*>(r) + von);
}
const double* feld(const E& r, std::size_t von) {
  return reinterpret_cast<const double*>(reinterpret_cast<const char*>(&r) + von);
}

void beitrag(ErddruckSchichtErgebnis* row, const ErddruckSchichtErgebnis& r, int beitraege) {
  row->schicht = r.schicht >= 0 ? r.schicht : -1;
  fuer_jeden<std::size(kGroesster)>([&](auto i) {
    constexpr Feld f = kGroesster[i];
    row->*f = std::max(row->*f, r.*f);
  });
  fuer_jeden<std::size(kZitiert)>([&](auto i) {
    constexpr Zitiert z = kZitiert[i];
    if (r.*(z.feld) > row->*(z.feld)) {
      if (r.*(z.feld) > 0.05) copy_paar(row, r, z.paar);
      row->*(z.feld) = r.*(z.feld);
    }
  });
  fuer_jeden<std::size(kBetrag)>([&](auto i) {
    constexpr Feld f = kBetrag[i];
    if (std::fabs(r.*f) > std::fabs(row->*f)) row->*f = r.*f;
  });
  row->min_massgebend = beitraege == 0 ? r.min_massgebend : 0;
  // The cohesion's bottom ordinate is taken as it stands, not interpolated.
  const double koh_unten = row->e_koh_unten + r.e_koh_unten;
  const Spur dz = {row->tiefe_oben - r.tiefe_oben, row->tiefe_unten - r.tiefe_oben};
  const double d = dicke(r);
  const Spur h = {d, d};
  // A pair of zeros gives a zero only where the depths are numbers (r has a thickness).
  const bool nullen = std::isfinite(dz[0]) && std::isfinite(dz[1]) && !std::isnan(d);
  add_paare<3>(feld(row, offsetof(E, sigma_oben)), feld(r, offsetof(E, sigma_oben)), dz, h,
                   nullen);
  add_paare<11>(feld(row, kOrdinatenVon), feld(r, kOrdinatenVon), dz, h, nullen);
  row->e_koh_unten = koh_unten;
}

void neu(ErddruckSchichtErgebnis* r) { Init_Erddruck_Schichtergebnisse(1, r); }

// Hands the rows over to a block array.
ErddruckSchichtErgebnis* hand_over_rows(std::vector<ErddruckSchichtErgebnis>& rows,
                                    ErddruckSchichtErgebnis* block) {
  if (rows.empty()) {
    Free_Block(&block);
    return nullptr;
  }
  block = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(block, sizeof(ErddruckSchichtErgebnis) * rows.size(), 0));
  std::memcpy(static_cast<void*>(block), rows.data(), sizeof(ErddruckSchichtErgebnis) * rows.size());
  rows.clear();
  return block;
}

struct Massgebend {
  double alpha, delta;
};

Massgebend massgebende_schicht(const ErddruckSeite* side, double mitte, double* phi) {
  double top = side->oberkante;
  int k = side->n_schichten - 1;
  for (int i = 0; i < side->n_schichten; ++i) {
    const double bottom = top + side->schichten[i].dicke;
    if (Num_Round_At_Least_Zero(mitte - top, 5) && Num_Round_At_Least_Zero(bottom - mitte, 5)) {
      k = i;
      break;
    }
    top = bottom;
  }
  const ErddruckSchicht& l = side->schichten[k];
  *phi = l.phi;
  const double d = Num_Round_At_Least_Zero(l.delta, 2) ? l.delta : l.delta_faktor_aktiv * l.phi;
  return {l.wandneigung, d};
}

// Sets the horizontal ordinates of a row to the minimum line's values (or keeps them) and
// gives the vertical ordinates the wall friction of the change alone, -(change)·t. What the
// row already holds keeps its own vertical ordinates: the water pressure of an earlier pass
// has none, a load its characteristic ones, a line load's horizontal part none.
void set_e_h(ErddruckSchichtErgebnis* r, double e_oben, double e_unten, double t) {
  r->e_v_oben -= (e_oben - r->e_h_oben) * t;
  r->e_v_unten -= (e_unten - r->e_h_unten) * t;
  r->e_h_oben = e_oben;
  r->e_h_unten = e_unten;
}

// Minimum row of the excess of the minimum line over a row's ordinates.
ErddruckSchichtErgebnis mindest_zeile(const ErddruckSchichtErgebnis& row, double k_min,
                                      double ue_o, double ue_u, double t) {
  ErddruckSchichtErgebnis m;
  neu(&m);
  m.schicht = row.schicht;
  m.k_cal = m.k_min = k_min;
  m.tiefe_oben = row.tiefe_oben;
  m.tiefe_unten = row.tiefe_unten;
  const double h = dicke(row);
  auto null_stelle = [&]() {
    // A jump of the excess within zero thickness has no place of its own.
    if (!(std::fabs(ue_u - ue_o) > 0.0) || !(std::fabs(h) > 0.0)) return 1e100;
    return row.tiefe_oben - ue_o * h / (ue_u - ue_o);
  };
  if (ue_o < 0.0) {
    m.tiefe_oben = null_stelle();
    ue_o = 0.0;
  }
  if (ue_u < 0.0) {
    m.tiefe_unten = null_stelle();
    ue_u = 0.0;
  }
  m.e_h_oben = ue_o;
  m.e_h_unten = ue_u;
  m.e_v_oben = -ue_o * t;
  m.e_v_unten = -ue_u * t;
  return m;
}

// Rows in a block of the allocator with room for a number of them fixed beforehand.
class Zeilenblock {
 public:
  explicit Zeilenblock(std::size_t raum)
      : r_(raum > 0 ? static_cast<ErddruckSchichtErgebnis*>(
                          Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * raum, 0))
                    : nullptr) {}
  Zeilenblock(const Zeilenblock&) = delete;
  Zeilenblock& operator=(const Zeilenblock&) = delete;
  ~Zeilenblock() { Free_Block(&r_); }

  std::size_t size() const { return n_; }
  ErddruckSchichtErgebnis& operator[](std::size_t k) { return r_[k]; }
  ErddruckSchichtErgebnis* begin() { return r_; }
  ErddruckSchichtErgebnis* end() { return r_ + n_; }
  ErddruckSchichtErgebnis& neu(const ErddruckSchichtErgebnis& row) {
    Set_Erddruck_Schichtergebnis(r_[n_], row);
    return r_[n_++];
  }
  // Row k + 1 becomes `row`, the rows after k move one down.
  void nach(std::size_t k, const ErddruckSchichtErgebnis& row) {
    std::memmove(static_cast<void*>(r_ + k + 2), r_ + k + 1,
                 sizeof(ErddruckSchichtErgebnis) * (n_ - k - 1));
    Set_Erddruck_Schichtergebnis(r_[k + 1], row);
    ++n_;
  }
  // The block (null for none) to the caller, with the room it has: the next pass appends its
  // loads' records to the rows, and the room left takes them without a resize (the model cuts
  // a row's arrays to their records once the row is built).
  ErddruckSchichtErgebnis* hand_over() {
    if (n_ == 0) {
      Free_Block(&r_);
      return nullptr;
    }
    ErddruckSchichtErgebnis* block = r_;
    r_ = nullptr;
    return block;
  }

 private:
  ErddruckSchichtErgebnis* r_;
  std::size_t n_ = 0;
};

struct Arbeit {
  std::vector<int> dicke_saetze, beitraege;
  std::vector<double> tiefen;
  std::vector<ErddruckSchichtErgebnis> minimum;
};
thread_local Arbeit arbeit;

}  // namespace

int Calc_Erddruck_Seite(int aktiv, const ErddruckSeite* side, const ErddruckSeitenparameter*,
                        int n, ErddruckSchichtErgebnis** results, int* n_min,
                        ErddruckSchichtErgebnis** results_min) {
  if (n < 1) return 0;
  const bool mit_min = n_min && results_min;
  if (mit_min) {
    *n_min = 0;
    *results_min = nullptr;
  }
  ErddruckSchichtErgebnis* in = *results;

  // Records without thickness contribute nothing; the others keep their order, which
  // decides the citations and the sums of every row.
  std::vector<int>& dicke_saetze = arbeit.dicke_saetze;
  dicke_saetze.clear();
  for (int i = 0; i < n; ++i)
    if (!Num_Round_Is_Zero(dicke(in[i]), 5)) dicke_saetze.push_back(i);

  // The depths in ascending order, each taken unless a depth taken before lies within the
  // rounding of it.
  std::vector<double>& tiefen = arbeit.tiefen;
  tiefen.clear();
  Tiefenliste liste(tiefen, [](double t, double u) { return Num_Round_Is_Zero(t - u, 5); });
  for (int i : dicke_saetze) {
    liste.add(in[i].tiefe_oben);
    liste.add(in[i].tiefe_unten);
  }
  if (side->tiefe_abminderung >= 0.0) liste.add(side->tiefe_abminderung);
  if (side->tiefe_e_min >= 0.0) liste.add(side->tiefe_e_min);

  // The rows are made in the block they are handed over in, with room for the rows the
  // minimum earth pressure splits (each row once at most).
  const std::ptrdiff_t zeilen =
      std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(tiefen.size()) - 1, 0);
  Zeilenblock rows(2 * static_cast<std::size_t>(zeilen));
  ErddruckSchichtErgebnis vorlage;
  neu(&vorlage);
  for (std::ptrdiff_t k = 0; k < zeilen; ++k) {
    ErddruckSchichtErgebnis& row = rows.neu(vorlage);
    row.tiefe_oben = tiefen[static_cast<std::size_t>(k)];
    row.tiefe_unten = tiefen[static_cast<std::size_t>(k) + 1];
  }
  // A record contributes to the rows it overlaps. The depths ascend, so these follow one
  // another: from the first whose bottom lies below the record's top to the last whose top
  // lies above its bottom. Each row takes the records in their order, as a walk over the
  // records for every row would.
  //
  // The records of a load, and the rows of an earlier pass, follow one another downwards: a
  // record's first row is mostly the one after the last row the record before it reached.
  // That row is taken where it is the one the search would find: the depths ascend, and
  // where none is a NaN (a NaN is sorted last) the search's predicate turns from true to false
  // once, so a depth above the place that keeps it and one at the place that does not make
  // the place the search's answer.
  std::vector<int>& beitraege = arbeit.beitraege;
  beitraege.assign(static_cast<std::size_t>(zeilen), 0);
  if (zeilen > 0) {
    const bool vermutet = !std::isnan(tiefen.back());
    std::size_t naechste = 1;  // the place in the depths the next record is likely to take
    for (int i : dicke_saetze) {
      const ErddruckSchichtErgebnis& r = in[i];
      const auto oberhalb = [&r](double b) { return !Num_Round_Below_Zero(r.tiefe_oben - b, 5); };
      const std::size_t erste = Hinted_Partition_Point(tiefen, naechste, vermutet, oberhalb);
      std::ptrdiff_t k = static_cast<std::ptrdiff_t>(erste) - 1;
      for (; k < zeilen; ++k) {
        const auto z = static_cast<std::size_t>(k);
        if (!Num_Round_Above_Zero(r.tiefe_unten - tiefen[z], 5)) break;
        beitrag(&rows[z], r, beitraege[z]++);
      }
      naechste = static_cast<std::size_t>(k) + 1;
    }
  }

  std::vector<ErddruckSchichtErgebnis>& minimum = arbeit.minimum;
  minimum.clear();
  if (aktiv && side->n_schichten > 0) {
    // The rows of a layer follow one another and share its angle: its tangent is taken once.
    std::uint64_t winkel = 0;
    double tangens = 0.0;
    bool bekannt = false;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      ErddruckSchichtErgebnis& row = rows[k];
      const double top = row.tiefe_oben, bot = row.tiefe_unten;
      double phi = 0.0;
      const Massgebend g = massgebende_schicht(side, (top + bot) / 2.0, &phi);
      const double w = (g.alpha - std::fabs(g.delta)) * ERDDRUCK_RAD;
      if (!bekannt || std::bit_cast<std::uint64_t>(w) != winkel) {
        winkel = std::bit_cast<std::uint64_t>(w);
        tangens = std::tan(w);
        bekannt = true;
      }
      const double t = tangens;
      double k_min = side->k_min_vorgabe;
      if (k_min < 0.0) {
        const double d40 = Num_Round_Is_Zero(phi, 3) ? 0.0 : g.delta * 40.0 / phi;
        k_min = Calc_Kgh_MuellerBreslau(1, g.alpha, 0.0, d40, 40.0);
      }
      row.k_min = k_min;
      double m_o = k_min * side->faktor_min * row.sigma_oben;
      double m_u = k_min * side->faktor_min * row.sigma_unten;
      if (side->tiefe_e_min < 0.0 || Num_Round_At_Most_Zero(bot - side->tiefe_e_min, 5)) {
        m_o = std::max(m_o, side->faktor_min * side->e_min_vorgabe);
        m_u = std::max(m_u, side->faktor_min * side->e_min_vorgabe);
      }
      const double ta = side->tiefe_abminderung;
      if (Num_Round_Above_Zero(ta - top, 2)) m_o *= top / ta;
      if (Num_Round_Above_Zero(ta - bot, 2)) m_u *= bot / ta;

      const double ue_o = m_o - row.e_h_oben, ue_u = m_u - row.e_h_unten;
      if (mit_min && (Num_Round_Above_Zero(ue_o, 3) || Num_Round_Above_Zero(ue_u, 3)))
        minimum.push_back(mindest_zeile(row, k_min, ue_o, ue_u, t));

      double zx = 0.0, ex = 0.0;
      const bool parallel =
          Intersect_Lines(top, m_o, bot, m_u, top, row.e_h_oben, bot, row.e_h_unten, &zx, &ex) == 1;
      auto lift = [&](ErddruckSchichtErgebnis* r) {
        r->e_koh_oben = r->e_koh_unten = 0.0;
        set_e_h(r, std::max(r->e_h_oben, m_o), std::max(r->e_h_unten, m_u), t);
      };
      if (parallel) {
        set_e_h(&row, std::max(row.e_h_oben, m_o), std::max(row.e_h_unten, m_u), t);
      } else if (Num_Round_At_Most_Zero(zx - top, 2)) {
        // Crossing above the row: the row is left as it is where its ordinates lie above
        // the minimum; where the minimum governs the whole row, it is raised.
        if (Num_Round_Above_Zero(m_u - row.e_h_unten, 3)) lift(&row);
      } else if (Num_Round_Above_Zero(bot - zx, 2)) {
        ErddruckSchichtErgebnis unten;
        neu(&unten);
        Copy_Erddruck_Schichtergebnis(&unten, &row);
        for (const ErddruckPaar& p : ERDDRUCK_ORDINATENPAARE) {
          const double v = row.*(p.oben) + (zx - top) * (row.*(p.unten) - row.*(p.oben)) / (bot - top);
          row.*(p.unten) = v;
          unten.*(p.oben) = v;
        }
        row.tiefe_unten = zx;
        unten.tiefe_oben = zx;
        row.e_koh_oben = row.e_koh_unten = 0.0;
        set_e_h(&row, std::max(row.e_h_oben, m_o), ex, t);
        set_e_h(&unten, ex, std::max(unten.e_h_unten, m_u), t);
        rows.nach(k, unten);
        ++k;
      } else {
        lift(&row);
      }
    }
  }

  const double mu = side->anteil_aktiv;
  for (ErddruckSchichtErgebnis& r : rows) {
    r.k_cal = mu * r.k_gh + (1.0 - mu) * r.k_0;
    r.e_h_oben += r.e_w_oben;
    r.e_h_unten += r.e_w_unten;
    r.e_v_oben += r.e_w_v_oben;
    r.e_v_unten += r.e_w_v_unten;
    r.e_w_oben = r.e_w_unten = r.e_w_v_oben = r.e_w_v_unten = 0.0;
    r.angriffspunkt = Calc_Erddruck_Angriffspunkt(r.tiefe_oben, dicke(r), r.e_h_oben, r.e_h_unten);
  }
  for (ErddruckSchichtErgebnis& r : minimum)
    r.angriffspunkt = Calc_Erddruck_Angriffspunkt(r.tiefe_oben, dicke(r), r.e_h_oben, r.e_h_unten);

  const int count = static_cast<int>(rows.size());
  Free_Block(&in);
  *results = rows.hand_over();
  if (mit_min) {
    *n_min = static_cast<int>(minimum.size());
    *results_min = hand_over_rows(minimum, nullptr);
  }
  return count;
}
