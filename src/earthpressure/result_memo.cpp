// Memory of layer results (result_memo.h).
//
// A request is keyed by the bit patterns of everything the two computations read; the
// record sizes below make a new field of a side record break the build until the key
// takes it too. The citation slots enter the key as the store's pointers, which are equal
// exactly when the texts are. The answers are found by a hash of the key and confirmed
// by the whole key, so a collision costs a comparison and never gives a wrong answer. An
// answer keeps the records and the state the computation left behind (the load
// calculation's flags and the citation slots), which a stored answer restores.
#include "earthpressure/result_memo.h"

#include <algorithm>
#include <bit>

#include "earthpressure/citations.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_loads.h"
#include "earthpressure/work_state.h"

static_assert(sizeof(ErddruckLastelement) == 128 && sizeof(ErddruckGelaendeabschnitt) == 48 &&
                  sizeof(ErddruckSchicht) == 128 && sizeof(ErddruckSeite) == 216 &&
                  sizeof(ErddruckSeitenparameter) == 64,
              "a side record changed: the key of the memory must take the new field");

namespace {

constexpr int kSlots = 7;

// Writes the words of a key into room sized for them beforehand (words_of below): a model
// asks hundreds of thousands of times, and a growing vector would ask for more room at
// every word. A key that does not fit is marked, not written past its room.
struct Schluessel {
  std::uint64_t* k;
  std::uint64_t* ende;
  bool voll = false;
  void wort(std::uint64_t w) {
    if (k == ende) {
      voll = true;
      return;
    }
    *k++ = w;
  }
  void operator()(double v) { wort(std::bit_cast<std::uint64_t>(v)); }
  void operator()(int v) { wort(static_cast<std::uint32_t>(v)); }
  void operator()(const void* p) { wort(reinterpret_cast<std::uintptr_t>(p)); }
};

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

// The side's values and loads: what tells the rows of a model apart.
void seite(Schluessel& put, const ErddruckSeite& s) {
  for (int v : {s.k0_variante, s.n_lasten, s.ueberdeckung_passiv, s.n_gelaende, s.n_schichten,
                s.wand_senkrecht, s.lastschalter, s.verfahren_passiv, s.verfahren_kohaesion,
                s.verfahren_schmal, s.ordinaten_teilen, s.client})
    put(v);
  for (double v : {s.ueberdeckung_hoehe, s.ueberdeckung_wichte, s.oberkante, s.wandneigung_oben,
                   s.wasserstand, s.anteil_aktiv, s.kohaesion_faktor_passiv,
                   s.kohaesion_faktor_aktiv, s.k_min_vorgabe, s.e_min_vorgabe,
                   s.tiefe_abminderung, s.tiefe_e_min, s.faktor_min, s.grenzwinkel_gekruemmt})
    put(v);
  put(static_cast<const void*>(s.ops));
  for (int i = 0; i < s.n_lasten; ++i) {
    const ErddruckLastelement& l = s.lasten[i];
    for (double v : {l.x_anfang, l.x_ende, l.breite, l.ausbreitungswinkel, l.tiefe, l.tiefe_unten,
                     l.anstieg, l.gelaendeneigung, l.q1, l.q2, l.anteil_1, l.anteil_2})
      put(v);
    for (int v : {l.lage, l.verfahren, l.art, l.verteilen, l.nummer, l.client}) put(v);
  }
}

// The side's terrain segments and layers, the same in every row of a model.
void boden(Schluessel& put, const ErddruckSeite& s) {
  for (int i = 0; i < s.n_gelaende; ++i) {
    const ErddruckGelaendeabschnitt& g = s.gelaende[i];
    for (double v : {g.abstand, g.laenge, g.hoehe, g.reibungswinkel, g.wichte}) put(v);
    put(g.client);
  }
  for (int i = 0; i < s.n_schichten; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    for (double v : {l.dicke, l.phi, l.wichte, l.wichte_auftrieb, l.kohaesion, l.delta,
                     l.delta_faktor_aktiv, l.delta_faktor_passiv, l.delta_max, l.delta_abzug,
                     l.wandneigung, l.k_vorgabe, l.k0_vorgabe, l.kch_vorgabe})
      put(v);
    for (int v : {l.delta_regel, l.teilschichten, l.client}) put(v);
  }
}

// The words seite(), boden() and parameter() put, and those of the request and the state:
// the room a key is written into.
constexpr std::size_t kAnfrageWorte = 3, kSeitenWorte = 12 + 14 + 1, kLastWorte = 12 + 6,
                      kGelaendeWorte = 5 + 1, kSchichtWorte = 14 + 3, kParameterWorte = 7 + 1,
                      kZustandWorte = 3 + 2 * kSlots;

std::size_t n_of(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

std::size_t words_of(const ErddruckSeite& s) {
  return kAnfrageWorte + kSeitenWorte + n_of(s.n_lasten) * kLastWorte + kParameterWorte +
         kZustandWorte + n_of(s.n_gelaende) * kGelaendeWorte + n_of(s.n_schichten) * kSchichtWorte;
}

void parameter(Schluessel& put, const ErddruckSeitenparameter& p) {
  for (double v : {p.tiefe_von, p.tiefe_bis, p.bezugstiefe, p.bezugsabstand, p.faktor,
                   p.breite_schmal, p.schmal_2})
    put(v);
  put(p.client);
}

// The state of the process a computation reads besides its arguments and leaves behind.
struct Zustand {
  int streifen = 0, bereich = 0;
  const char* abschnitt[kSlots] = {};  // texts of the citation store
  const char* werk[kSlots] = {};

  static Zustand jetzt() {
    Zustand z;
    const ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
    z.streifen = ws->streifen;
    z.bereich = ws->bereich;
    for (int s = 0; s < kSlots; ++s) {
      z.abschnitt[s] = Get_Erddruck_Quelle_Abschnitt(s + 1);
      z.werk[s] = Get_Erddruck_Quelle_Werk(s + 1);
    }
    return z;
  }
  void herstellen() const {
    ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
    ws->streifen = streifen;
    ws->bereich = bereich;
    for (int s = 0; s < kSlots; ++s) {
      Set_Erddruck_Quelle_Abschnitt(s + 1, abschnitt[s]);
      Set_Erddruck_Quelle_Werk(s + 1, werk[s]);
    }
  }
};

}  // namespace

struct ErddruckGedaechtnis::Antwort {
  std::vector<std::uint64_t> schluessel;
  int n = 0;
  ErddruckSchichtErgebnis* ergebnisse = nullptr;
  Zustand danach;
  std::unique_ptr<Antwort> naechste;  // another key of the same hash
};

ErddruckGedaechtnis::ErddruckGedaechtnis() = default;

ErddruckGedaechtnis::~ErddruckGedaechtnis() {
  for (auto& [h, erste] : antworten_)
    for (Antwort* a = erste.get(); a != nullptr; a = a->naechste.get())
      Free_Erddruck_Schichtergebnisse(std::max(a->n, 0), &a->ergebnisse);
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

int ErddruckGedaechtnis::antwort(int art, int aktiv, int j, const ErddruckSeite* side,
                                 const ErddruckSeitenparameter* params,
                                 const ErddruckSchichtErgebnis** results) {
  // The key into room for the words counted beforehand; should the count fall short, into
  // more room until the key fits.
  std::size_t gestreut = 0;
  for (std::size_t raum = words_of(*side);; raum *= 2) {
    schluessel_.resize(raum);
    Schluessel put{schluessel_.data(), schluessel_.data() + schluessel_.size()};
    for (int v : {art, aktiv, j}) put(v);
    seite(put, *side);
    parameter(put, *params);
    const ErddruckArbeitsstand* ws = Get_Erddruck_Arbeitsstand();
    for (int v : {ws->streifen, ws->bereich, ws->regeljahr}) put(v);
    for (int s = 1; s <= kSlots; ++s) {
      put(static_cast<const void*>(Get_Erddruck_Quelle_Abschnitt(s)));
      put(static_cast<const void*>(Get_Erddruck_Quelle_Werk(s)));
    }
    // Terrain and layers are long and rarely differ between requests: they are compared, not
    // hashed.
    gestreut = static_cast<std::size_t>(put.k - schluessel_.data());
    boden(put, *side);
    if (put.voll) continue;
    schluessel_.resize(static_cast<std::size_t>(put.k - schluessel_.data()));
    break;
  }
  std::unique_ptr<Antwort>* platz = &antworten_[streuwert(schluessel_.data(), gestreut)];
  while (*platz != nullptr && (*platz)->schluessel != schluessel_) platz = &(*platz)->naechste;
  if (*platz != nullptr) {
    ++treffer_;
    (*platz)->danach.herstellen();
  } else {
    auto a = std::make_unique<Antwort>();
    a->schluessel = schluessel_;
    a->n = art == 0 ? Calc_Erddruck_Last(aktiv, j, side, params, &a->ergebnisse)
                    : Calc_Erddruck_Beiwerte(aktiv, side, params, &a->ergebnisse);
    a->danach = Zustand::jetzt();
    *platz = std::move(a);
  }
  *results = (*platz)->ergebnisse;
  return (*platz)->n;
}
