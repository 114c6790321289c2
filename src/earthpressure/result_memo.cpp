// Memory of layer results (result_memo.h).
//
// A request is told apart by the bit patterns of everything the two computations read; the
// record sizes below make a new field of a side record break the build until the memory
// takes it too. What the requests of a model share (the side's values, terrain segments
// and layers, its parameters and the rule year) is kept once as a surrounding ("Umfeld")
// that a request finds by comparison; the answers are then keyed by the request, its
// surrounding's number, the load it asks for and the state it starts from. The citation
// slots enter the key as the store's pointers, which are equal exactly when the texts
// are. The answers are found by a hash of the key and confirmed by the whole key, so a
// collision costs a comparison and never gives a wrong answer. An answer keeps the records
// and the state the computation left behind (the load calculation's flags and the citation
// slots), which a stored answer restores.
//
// Of a side's loads the computation of load j reads load j alone and their number only for
// the room of its records; the soil weight reads none. A side with hooks is computed every
// time: a hook may read whatever it likes.
#include "earthpressure/result_memo.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_loads.h"
#include "earthpressure/work_state.h"

static_assert(sizeof(ErddruckLastelement) == 128 && sizeof(ErddruckGelaendeabschnitt) == 48 &&
                  sizeof(ErddruckSchicht) == 128 && sizeof(ErddruckSeite) == 216 &&
                  sizeof(ErddruckSeitenparameter) == 64,
              "a side record changed: the memory must take the new field");

namespace {

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }
std::uint64_t bits(int v) { return static_cast<std::uint32_t>(v); }

// The fields of the records, by kind.
template <typename R>
struct Felder;

template <>
struct Felder<ErddruckSeite> {
  // Without the loads, the item arrays and the hooks, which a surrounding does not hold.
  using S = ErddruckSeite;
  static constexpr double S::*kDoubles[] = {
      &S::ueberdeckung_hoehe, &S::ueberdeckung_wichte, &S::oberkante, &S::wandneigung_oben,
      &S::wasserstand, &S::anteil_aktiv, &S::kohaesion_faktor_passiv, &S::kohaesion_faktor_aktiv,
      &S::k_min_vorgabe, &S::e_min_vorgabe, &S::tiefe_abminderung, &S::tiefe_e_min,
      &S::faktor_min, &S::grenzwinkel_gekruemmt};
  static constexpr int S::*kInts[] = {
      &S::k0_variante, &S::ueberdeckung_passiv, &S::n_gelaende, &S::n_schichten,
      &S::wand_senkrecht, &S::lastschalter, &S::verfahren_passiv, &S::verfahren_kohaesion,
      &S::verfahren_schmal, &S::ordinaten_teilen, &S::client};
};

template <>
struct Felder<ErddruckLastelement> {
  using L = ErddruckLastelement;
  static constexpr double L::*kDoubles[] = {
      &L::x_anfang, &L::x_ende, &L::breite, &L::ausbreitungswinkel, &L::tiefe, &L::tiefe_unten,
      &L::anstieg, &L::gelaendeneigung, &L::q1, &L::q2, &L::anteil_1, &L::anteil_2};
  static constexpr int L::*kInts[] = {&L::lage,      &L::verfahren, &L::art,
                                      &L::verteilen, &L::nummer,    &L::client};
};

template <>
struct Felder<ErddruckGelaendeabschnitt> {
  using G = ErddruckGelaendeabschnitt;
  static constexpr double G::*kDoubles[] = {&G::abstand, &G::laenge, &G::hoehe,
                                            &G::reibungswinkel, &G::wichte};
  static constexpr int G::*kInts[] = {&G::client};
};

template <>
struct Felder<ErddruckSchicht> {
  using S = ErddruckSchicht;
  static constexpr double S::*kDoubles[] = {
      &S::dicke, &S::phi, &S::wichte, &S::wichte_auftrieb, &S::kohaesion, &S::delta,
      &S::delta_faktor_aktiv, &S::delta_faktor_passiv, &S::delta_max, &S::delta_abzug,
      &S::wandneigung, &S::k_vorgabe, &S::k0_vorgabe, &S::kch_vorgabe};
  static constexpr int S::*kInts[] = {&S::delta_regel, &S::teilschichten, &S::client};
};

template <>
struct Felder<ErddruckSeitenparameter> {
  using P = ErddruckSeitenparameter;
  static constexpr double P::*kDoubles[] = {&P::tiefe_von,     &P::tiefe_bis, &P::bezugstiefe,
                                            &P::bezugsabstand, &P::faktor,    &P::breite_schmal,
                                            &P::schmal_2};
  static constexpr int P::*kInts[] = {&P::client};
};

template <typename R>
bool gleich(const R& a, const R& b) {
  for (auto f : Felder<R>::kDoubles)
    if (bits(a.*f) != bits(b.*f)) return false;
  for (auto f : Felder<R>::kInts)
    if (a.*f != b.*f) return false;
  return true;
}

// Items of copies made byte by byte agree in their bytes where their fields do: those are
// compared at once, and only where the bytes differ (in a field, or in the unused bytes
// between fields) field by field.
template <typename R>
bool gleich(const R* a, const std::vector<R>& b) {
  if (b.empty()) return true;
  if (std::memcmp(static_cast<const void*>(a), b.data(), sizeof(R) * b.size()) == 0) return true;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (!gleich(a[i], b[i])) return false;
  return true;
}

template <typename R>
std::vector<R> kopie(const R* items, int n) {
  return n > 0 ? std::vector<R>(items, items + n) : std::vector<R>{};
}

// Four independent lanes, so that the multiplications of neighbouring words overlap.
std::uint64_t streuwert(const std::uint64_t* k, std::size_t n) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t a = n, b = 1, c = 2, d = 3;
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    a = std::rotl((a ^ k[i]) * kMul, 29);
    b = std::rotl((b ^ k[i + 1]) * kMul, 29);
    c = std::rotl((c ^ k[i + 2]) * kMul, 29);
    d = std::rotl((d ^ k[i + 3]) * kMul, 29);
  }
  for (; i < n; ++i) a = std::rotl((a ^ k[i]) * kMul, 29);
  std::uint64_t r = a ^ std::rotl(b, 16) ^ std::rotl(c, 32) ^ std::rotl(d, 48);
  r ^= r >> 31;
  r *= kMul;
  return r ^ (r >> 29);
}

}  // namespace

ErddruckZustand ErddruckZustand::Jetzt() {
  ErddruckZustand z;
  const ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
  z.streifen = ws->streifen;
  z.bereich = ws->bereich;
  z.regeljahr = ws->regeljahr;
  Get_Erddruck_Quellen(z.quellen);
  return z;
}

void ErddruckZustand::Herstellen() const {
  ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
  ws->streifen = streifen;
  ws->bereich = bereich;
  Set_Erddruck_Quellen(quellen);
}

struct ErddruckGedaechtnis::Umfeld {
  ErddruckSeite seite;  // its values; the arrays follow
  std::vector<ErddruckGelaendeabschnitt> gelaende;
  std::vector<ErddruckSchicht> schichten;
  ErddruckSeitenparameter parameter;
  int regeljahr;

  Umfeld(const ErddruckSeite& s, const ErddruckSeitenparameter& p, int jahr)
      : seite(s),
        gelaende(kopie(s.gelaende, s.n_gelaende)),
        schichten(kopie(s.schichten, s.n_schichten)),
        parameter(p),
        regeljahr(jahr) {}

  // The values first: the surroundings of a model differ there if at all.
  bool gleich(const ErddruckSeite& s, const ErddruckSeitenparameter& p, int jahr) const {
    return jahr == regeljahr && ::gleich(s, seite) && ::gleich(p, parameter) &&
           ::gleich(s.gelaende, gelaende) && ::gleich(s.schichten, schichten);
  }
};

// The request, its surrounding, the number of the side's loads, the load asked for (zero
// for the soil weight), and the state it starts from.
using LastFelder = Felder<ErddruckLastelement>;
constexpr std::size_t kLastWorte = std::size(LastFelder::kDoubles) + std::size(LastFelder::kInts);
constexpr std::size_t kSchluesselWorte = 5 + kLastWorte + 2 + ERDDRUCK_QUELLEN_TEXTE;

struct ErddruckGedaechtnis::Antwort {
  std::array<std::uint64_t, kSchluesselWorte> schluessel;
  int n = 0;
  ErddruckSchichtErgebnis* ergebnisse = nullptr;
  ErddruckZustand danach;
  std::unique_ptr<Antwort> naechste;  // another key of the same hash
};

ErddruckGedaechtnis::ErddruckGedaechtnis() = default;

ErddruckGedaechtnis::~ErddruckGedaechtnis() {
  for (auto& [h, erste] : antworten_)
    for (Antwort* a = erste.get(); a != nullptr; a = a->naechste.get())
      Free_Erddruck_Schichtergebnisse(std::max(a->n, 0), &a->ergebnisse);
  for (auto& a : ungemerkt_) Free_Erddruck_Schichtergebnisse(std::max(a->n, 0), &a->ergebnisse);
}

int ErddruckGedaechtnis::Last(int aktiv, int j, const ErddruckSeite* side,
                              const ErddruckSeitenparameter* params,
                              const ErddruckSchichtErgebnis** results) {
  return antwort(0, aktiv, j, side, params, results);
}

int ErddruckGedaechtnis::Beiwerte(int aktiv, const ErddruckSeite* side,
                                  const ErddruckSeitenparameter* params,
                                  const ErddruckSchichtErgebnis** results) {
  return antwort(1, aktiv, 0, side, params, results);
}

void ErddruckGedaechtnis::Lasten(int aktiv, const ErddruckSeite* side,
                                 const ErddruckSeitenparameter* params,
                                 std::vector<std::pair<const ErddruckSchichtErgebnis*, int>>* teile) {
  teile->clear();
  // The computations read the rule year and never set it: one surrounding serves them all.
  const int u = side->ops != nullptr || side->n_lasten <= 0
                    ? -1
                    : umfeld(aktiv, *side, *params, Get_Erddruck_Arbeitsstand()->regeljahr);
  for (int j = 0; j < side->n_lasten; ++j) {
    const ErddruckSchichtErgebnis* rows = nullptr;
    const int m = antwort(0, aktiv, j, side, params, &rows, u);
    teile->emplace_back(rows, m);
  }
}

int ErddruckGedaechtnis::umfeld(int aktiv, const ErddruckSeite& side,
                                const ErddruckSeitenparameter& params, int regeljahr) {
  // The requests of one side follow one another: its last surrounding is tried first.
  int& letztes = letztes_[aktiv != 0];
  if (letztes >= 0 && umfelder_[static_cast<std::size_t>(letztes)].gleich(side, params, regeljahr))
    return letztes;
  for (std::size_t i = 0; i < umfelder_.size(); ++i)
    if (static_cast<int>(i) != letztes && umfelder_[i].gleich(side, params, regeljahr))
      return letztes = static_cast<int>(i);
  umfelder_.emplace_back(side, params, regeljahr);
  return letztes = static_cast<int>(umfelder_.size()) - 1;
}

int ErddruckGedaechtnis::finde_umfeld(const ErddruckSeite& side,
                                      const ErddruckSeitenparameter& params,
                                      int regeljahr) const {
  for (std::size_t i = 0; i < umfelder_.size(); ++i)
    if (umfelder_[i].gleich(side, params, regeljahr)) return static_cast<int>(i);
  return -1;
}

template <typename Schluessel>
const ErddruckGedaechtnis::Antwort* ErddruckGedaechtnis::finde(const Schluessel& k) const {
  const auto it = antworten_.find(streuwert(k.data(), k.size()));
  if (it == antworten_.end()) return nullptr;
  const Antwort* a = it->second.get();
  while (a != nullptr && a->schluessel != k) a = a->naechste.get();
  return a;
}

int ErddruckGedaechtnis::antwort(int art, int aktiv, int j, const ErddruckSeite* side,
                                 const ErddruckSeitenparameter* params,
                                 const ErddruckSchichtErgebnis** results, int u) {
  auto compute = [&](Antwort& a) {
    a.n = art == 0 ? Calc_Erddruck_Last(aktiv, j, side, params, &a.ergebnisse)
                   : Calc_Erddruck_Beiwerte(aktiv, side, params, &a.ergebnisse);
  };
  if (side->ops != nullptr) {
    ungemerkt_.push_back(std::make_unique<Antwort>());
    compute(*ungemerkt_.back());
    *results = ungemerkt_.back()->ergebnisse;
    return ungemerkt_.back()->n;
  }
  const ErddruckZustand vorher = ErddruckZustand::Jetzt();
  std::array<std::uint64_t, kSchluesselWorte> k{};
  std::uint64_t* w = k.data();
  if (u < 0) u = umfeld(aktiv, *side, *params, vorher.regeljahr);
  for (int v : {art, aktiv, j, u}) *w++ = bits(v);
  if (art == 0) {
    *w++ = bits(side->n_lasten);
    if (j >= 0 && j < side->n_lasten) {
      const ErddruckLastelement& l = side->lasten[j];
      for (auto f : LastFelder::kDoubles) *w++ = bits(l.*f);
      for (auto f : LastFelder::kInts) *w++ = bits(l.*f);
    }
  }
  w = k.data() + 5 + kLastWorte;
  *w++ = bits(vorher.streifen);
  *w++ = bits(vorher.bereich);
  for (const char* text : vorher.quellen) *w++ = reinterpret_cast<std::uintptr_t>(text);

  std::unique_ptr<Antwort>* platz = &antworten_[streuwert(k.data(), k.size())];
  while (*platz != nullptr && (*platz)->schluessel != k) platz = &(*platz)->naechste;
  if (*platz != nullptr) {
    ++treffer_;
    (*platz)->danach.Herstellen();
  } else {
    auto a = std::make_unique<Antwort>();
    a->schluessel = k;
    // An earlier memory knows the surrounding under its own number.
    const Antwort* frueher = nullptr;
    for (const ErddruckGedaechtnis* g : vorgaenger_) {
      const int u = g->finde_umfeld(*side, *params, vorher.regeljahr);
      if (u < 0) continue;
      std::array<std::uint64_t, kSchluesselWorte> kg = k;
      kg[3] = bits(u);
      if ((frueher = g->finde(kg)) != nullptr) break;
    }
    if (frueher != nullptr) {
      ++treffer_;
      a->n = frueher->n;
      if (frueher->n > 0 && frueher->ergebnisse != nullptr) {
        const std::size_t bytes = sizeof(ErddruckSchichtErgebnis) * static_cast<std::size_t>(frueher->n);
        a->ergebnisse = static_cast<ErddruckSchichtErgebnis*>(Realloc_Block(nullptr, bytes, 0));
        std::memcpy(static_cast<void*>(a->ergebnisse), frueher->ergebnisse, bytes);
      }
      a->danach = frueher->danach;
      a->danach.Herstellen();
    } else {
      compute(*a);
      a->danach = ErddruckZustand::Jetzt();
    }
    *platz = std::move(a);
  }
  *results = (*platz)->ergebnisse;
  return (*platz)->n;
}
