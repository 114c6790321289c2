// Layer-table operations, result scaling and appending, narrow earth bodies, rule year.
//
// Owns no state of its own: the layer table, its terrain records and the rule year belong
// to the working storage (work_state.cpp), whose invariant (every slot up to the capacity
// initialised, terrain record i with layer i) these operations keep. Depths compare at 3
// decimals through Num_Round.
#include "earthpressure/layer_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>

#include "base/memory.h"
#include "base/check.h"
#include "base/numeric.h"
#include "earthpressure/coefficients.h"
#include "earthpressure/work_state.h"

namespace {

// More layers than any wall cut at its levels, loads and terrain lines can have; a table
// that would grow beyond is cut no further, so a walk that cuts as it goes always ends.
constexpr int kMaxSchichten = 2000;

template <typename Record>
Record* resize(Record* block, int n) {
  return static_cast<Record*>(Realloc_Block(block, sizeof(Record) * n, 0));
}

void copy_terrain(ErddruckGelaendewert* t, const ErddruckGelaendewert* s, int n_gelaende) {
  double* f = t->f_abschnitt;
  double* z1 = t->z1_abschnitt;
  double* z2 = t->z2_abschnitt;
  *t = *s;
  t->f_abschnitt = f;
  t->z1_abschnitt = z1;
  t->z2_abschnitt = z2;
  for (int j = 0; j < n_gelaende; ++j) {
    f[j] = s->f_abschnitt[j];
    z1[j] = s->z1_abschnitt[j];
    z2[j] = s->z2_abschnitt[j];
  }
}

// Room for `capacity` layers (and terrain records when they exist), new slots set to
// their defaults.
void grow_table(ErddruckArbeitsstand* a, int capacity) {
  ErddruckSeite& side = a->seite;
  side.schichten = resize(side.schichten, capacity);
  for (int k = a->kapazitaet; k < capacity; ++k) Init_Erddruck_Schicht(&side.schichten[k], side.ops);
  if (a->gelaendewerte) {
    a->gelaendewerte = resize(a->gelaendewerte, capacity);
    for (int k = a->kapazitaet; k < capacity; ++k)
      Init_Erddruck_Gelaendewert(&a->gelaendewerte[k], side.n_gelaende);
  }
  a->kapazitaet = capacity;
}

// The values that the side's factor scales, and those that only a full scaling touches.
using Feld = double ErddruckSchichtErgebnis::*;
constexpr Feld kSpannungen[] = {
    &ErddruckSchichtErgebnis::sigma_oben,     &ErddruckSchichtErgebnis::sigma_unten,
    &ErddruckSchichtErgebnis::sigma_gel_oben, &ErddruckSchichtErgebnis::sigma_gel_unten,
    &ErddruckSchichtErgebnis::kohaesion,      &ErddruckSchichtErgebnis::e_koh_oben,
    &ErddruckSchichtErgebnis::e_koh_unten,    &ErddruckSchichtErgebnis::e_aktiv_oben,
    &ErddruckSchichtErgebnis::e_aktiv_unten,  &ErddruckSchichtErgebnis::e_ruhe_oben,
    &ErddruckSchichtErgebnis::e_ruhe_unten,   &ErddruckSchichtErgebnis::e_h_oben,
    &ErddruckSchichtErgebnis::e_h_unten,      &ErddruckSchichtErgebnis::e_v_oben,
    &ErddruckSchichtErgebnis::e_v_unten,      &ErddruckSchichtErgebnis::e_w_oben,
    &ErddruckSchichtErgebnis::e_w_unten,      &ErddruckSchichtErgebnis::e_w_v_oben,
    &ErddruckSchichtErgebnis::e_w_v_unten,
};
// The ordinates a row carries along the wall (e_h, e_v, e_w and e_w_v, each top and bottom)
// lie one after another in the record, from e_h_oben to e_w_v_unten: they are scaled as one
// run of kOrdinaten values from ordinaten(row).
constexpr int kOrdinaten = 8;
static_assert(offsetof(ErddruckSchichtErgebnis, e_w_v_unten) -
                  offsetof(ErddruckSchichtErgebnis, e_h_oben) ==
              (kOrdinaten - 1) * sizeof(double));
char* ordinaten(ErddruckSchichtErgebnis& row) {
  return reinterpret_cast<char*>(&row) + offsetof(ErddruckSchichtErgebnis, e_h_oben);
}

constexpr Feld kLastanteile[] = {
    &ErddruckSchichtErgebnis::e_q_h_oben,  &ErddruckSchichtErgebnis::e_q_h_unten,
    &ErddruckSchichtErgebnis::e_q_v_oben,  &ErddruckSchichtErgebnis::e_q_v_unten,
    &ErddruckSchichtErgebnis::e_hl_h_oben, &ErddruckSchichtErgebnis::e_hl_h_unten,
    &ErddruckSchichtErgebnis::e_hl_v_oben, &ErddruckSchichtErgebnis::e_hl_v_unten,
};

// One row of the equivalent widths: the width of soil weight and of cohesion.
struct Breiten {
  double g, c;
};

// Whether the n layers of a table are together as thick as `height` (within the rounding of
// their cut).
bool pieces_fill(const ErddruckSchicht* table, int n, double height) {
  double sum = 0.0;
  for (int k = 0; k < n; ++k) sum += table[k].dicke;
  return std::fabs(sum - height) <= 1e-9 * (1.0 + std::fabs(height));
}

Breiten ersatzbreiten(int verfahren, double b, double t, double tp) {
  switch (verfahren) {
    case 0:
      if (t / b < 3.33) return {b + 0.3 * t, b + 0.9 * t};
      return {1.095 * std::sqrt(b * t), 2.19 * std::sqrt(b * t)};
    case 1:
      if (0.3 * t <= b) return {b + 0.6 * t * tp, b + 0.3 * t * (1.0 + 1.5 * tp)};
      return {0.55 * (1.0 + 2.0 * tp) * std::sqrt(b * t), 1.1 * (1.0 + 0.75 * tp) * std::sqrt(b * t)};
    default:
      if (0.3 * t <= b) return {b + 0.9 * t * tp, b + 1.8 * t * (tp + 1.0)};
      return {1.25 * t * (0.6 * tp + 0.3) * std::sqrt(b / (0.3 * t)),
              1.5 * t * (0.9 * tp + 1.2) * std::sqrt(b / (0.3 * t))};
  }
}

}  // namespace

int Split_Erddruck_Schicht(int i, double z) {
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  ErddruckSeite& side = a->seite;
  // Asked as "inside", so that a depth or a thickness that is no number cuts nothing: the
  // walks over the table that cut as they go would otherwise cut the piece again and again.
  if (!(Num_Round(z, 3) > 0.0)) return 0;
  if (i < 0 || i >= side.n_schichten) return 0;
  if (!(Num_Round(z - side.schichten[i].dicke, 3) < 0.0)) return 0;
  if (side.n_schichten >= kMaxSchichten) return 0;

  if (side.n_schichten + 1 > a->kapazitaet) grow_table(a, side.n_schichten + 10);
  TARNO_ASSERT(side.n_schichten + 1 <= a->kapazitaet);
  for (int k = side.n_schichten - 1; k >= i; --k) {
    Copy_Erddruck_Schicht(&side.schichten[k + 1], &side.schichten[k], side.ops);
    if (a->gelaendewerte)
      copy_terrain(&a->gelaendewerte[k + 1], &a->gelaendewerte[k], side.n_gelaende);
  }
  side.schichten[i].dicke = z;
  side.schichten[i + 1].dicke -= z;
  ++side.n_schichten;
  return 1;
}

void Teile_Erddruck_Schichten() {
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  ErddruckSeite& side = a->seite;
  int n = 0;
  for (int k = 0; k < side.n_schichten; ++k)
    if (side.schichten[k].teilschichten > 0) n += side.schichten[k].teilschichten;
  if (n == side.n_schichten) return;

  ErddruckSchicht* table = resize<ErddruckSchicht>(nullptr, n);
  int next = 0;
  double height = 0.0;
  for (int k = 0; k < side.n_schichten; ++k)
    if (side.schichten[k].teilschichten > 0) height += side.schichten[k].dicke;
  for (int k = 0; k < side.n_schichten; ++k) {
    const ErddruckSchicht& layer = side.schichten[k];
    const int m = layer.teilschichten;
    for (int j = 0; j < m; ++j) {
      ErddruckSchicht* teil = &table[next++];
      Init_Erddruck_Schicht(teil, side.ops);
      Copy_Erddruck_Schicht(teil, &layer, side.ops);
      teil->dicke = layer.dicke / m;
      teil->teilschichten = 1;
    }
  }
  // The pieces fill the layers they replace (those cut into none are dropped): every depth
  // below keeps its place.
  TARNO_ASSERT(next == n && pieces_fill(table, n, height));
  for (int k = 0; k < a->kapazitaet; ++k) Free_Erddruck_Schicht(&side.schichten[k], side.ops);
  Free_Block(&side.schichten);

  // Terrain records made before the cut would no longer match their layers; they start
  // over from their defaults.
  if (a->gelaendewerte) {
    for (int k = 0; k < a->kapazitaet; ++k) Free_Erddruck_Gelaendewert(&a->gelaendewerte[k]);
    Free_Block(&a->gelaendewerte);
    a->gelaendewerte = resize<ErddruckGelaendewert>(nullptr, n);
    for (int k = 0; k < n; ++k) Init_Erddruck_Gelaendewert(&a->gelaendewerte[k], side.n_gelaende);
  }
  side.schichten = table;
  side.n_schichten = n;
  a->kapazitaet = n;
}

void Scale_Erddruck_Ergebnisse_Grenze(int n, ErddruckSchichtErgebnis* results, double f,
                                      double limit) {
  for (int i = 0; i < n; ++i) {
    ErddruckSchichtErgebnis& r = results[i];
    double g = Num_Round(r.faktor, 2) > 0.0 ? f / r.faktor : f;
    r.faktor = g;
    if (Num_Round(limit, 2) > 0.0 && g > limit) g = limit;
    for (Feld feld : kSpannungen) r.*feld *= g;
  }
}

void Scale_Erddruck_Ergebnis(ErddruckSchichtErgebnis* result, double f) {
  for (Feld feld : kSpannungen) result->*feld *= f;
  for (Feld feld : kLastanteile) result->*feld *= f;
}

void Scale_Erddruck_Ergebnisse(double factor, int n, ErddruckSchichtErgebnis* results) {
  // A value times 1 is the value: most rows are taken with the factor 1.
  if (factor == 1.0) return;
  // The run of ordinates taken two at a time.
  using Zwei = double __attribute__((vector_size(16)));
  static_assert(kOrdinaten * sizeof(double) == 4 * sizeof(Zwei));
  const Zwei f = {factor, factor};
  for (int i = 0; i < n; ++i) {
    char* first = ordinaten(results[i]);
    Zwei a, b, c, d;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, first + sizeof a, sizeof b);
    std::memcpy(&c, first + 2 * sizeof a, sizeof c);
    std::memcpy(&d, first + 3 * sizeof a, sizeof d);
    a *= f;
    b *= f;
    c *= f;
    d *= f;
    std::memcpy(first, &a, sizeof a);
    std::memcpy(first + sizeof a, &b, sizeof b);
    std::memcpy(first + 2 * sizeof a, &c, sizeof c);
    std::memcpy(first + 3 * sizeof a, &d, sizeof d);
  }
}

void Scale_Erddruck_Ergebnisse(double first, double then, int n,
                               ErddruckSchichtErgebnis* results) {
  if (first == 1.0) return Scale_Erddruck_Ergebnisse(then, n, results);
  if (then == 1.0) return Scale_Erddruck_Ergebnisse(first, n, results);
  for (int i = 0; i < n; ++i) {
    double o[kOrdinaten];
    std::memcpy(o, ordinaten(results[i]), sizeof o);
    for (double& v : o) v = v * first * then;
    std::memcpy(ordinaten(results[i]), o, sizeof o);
  }
}

void Reserve_Erddruck_Ergebnisse(int n, ErddruckSchichtErgebnis** results, int total) {
  if (n <= 0 || total <= n || *results == nullptr) return;
  if (Block_Room(*results) >= sizeof(ErddruckSchichtErgebnis) * static_cast<std::size_t>(total))
    return;
  // A row reserves again for each load case it takes: the array grows to twice its size at
  // least, as it does for an append, and by as much again as this load case adds, so that
  // the next load case mostly finds the room.
  *results = resize(*results, std::max(2 * total - n, 2 * n));
}

int Append_Erddruck_Kopien(int n, ErddruckSchichtErgebnis** results, int m,
                           const ErddruckSchichtErgebnis* neu) {
  if (m < 0) return n;
  const int total = n + m;
  if (total <= 0) return total;
  // A row collects the records of many loads one after another: the array grows to twice
  // its size at least, where it lies if it can, and the appends after take the room it keeps
  // without resizing. Records taken from the array itself move along with it.
  ErddruckSchichtErgebnis* old = n > 0 ? *results : nullptr;
  const std::less<> vor;
  const bool eigene = old && !vor(neu, old) && vor(neu, old + n);
  const std::ptrdiff_t stelle = eigene ? neu - old : 0;
  ErddruckSchichtErgebnis* grown = old;
  if (!old || Block_Room(old) < sizeof(ErddruckSchichtErgebnis) * static_cast<std::size_t>(total)) {
    grown = resize(old, old ? std::max(total, 2 * n) : total);
    if (eigene) neu = grown + stelle;
  }
  // The records own no text or array: a copy is a copy of the bytes.
  if (m > 0) std::memmove(static_cast<void*>(grown + n), neu, sizeof(ErddruckSchichtErgebnis) * m);
  if (!old) Free_Block(results);
  *results = grown;
  return total;
}

void Calc_Ersatzbreiten(double t, double phi, double* b_g, double* b_c) {
  const ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  const double b = a->parameter.breite_schmal;
  const Breiten w = ersatzbreiten(a->seite.verfahren_schmal, b, t, std::tan(phi * ERDDRUCK_RAD));
  *b_g = w.g < b ? b : w.g;
  *b_c = w.c < b ? b : w.c;
}

void Set_Erddruck_Regeljahr(int year) {
  Get_Erddruck_Arbeitsstand()->regeljahr = year == 2021 ? 2021 : 0;
}

void Set_Erddruck_Regeljahr_2021() { Set_Erddruck_Regeljahr(2021); }

int Get_Erddruck_Regeljahr() { return Get_Erddruck_Arbeitsstand()->regeljahr; }
