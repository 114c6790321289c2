// Memory of the ordinate rows of wall sides (side_memo.h).
//
// An answer is found by a hash of a few values of the request and confirmed by the whole
// request, so a collision costs a comparison and never gives a wrong answer. The records
// are compared field by field (their padding is no part of them); the citation slots
// enter the request as the store's pointers, which are equal exactly when the texts are.
#include "earthpressure/side_memo.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "base/memory.h"
#include "earthpressure/side_ordinates.h"

namespace {

using E = ErddruckSchichtErgebnis;

// The two runs of eight-byte fields of a record, between its int fields (schicht and
// min_massgebend) and after the second.
constexpr std::size_t kLauf1Von = offsetof(E, faktor);
constexpr std::size_t kLauf1Bis = offsetof(E, min_massgebend);
constexpr std::size_t kLauf2Von = offsetof(E, e_koh_oben);
constexpr std::size_t kLauf2Bis = offsetof(E, quelle) + sizeof(E::quelle);
static_assert(kLauf1Von == 8 && kLauf1Bis % 8 == 0 && kLauf2Von == kLauf1Bis + 8 &&
                  kLauf2Bis == sizeof(E),
              "a layer result changed: the memory must compare the new field");

const char* bytes(const E& r) { return reinterpret_cast<const char*>(&r); }

bool same_record(const E& a, const E& b) {
  return a.schicht == b.schicht && a.min_massgebend == b.min_massgebend &&
         std::memcmp(bytes(a) + kLauf1Von, bytes(b) + kLauf1Von, kLauf1Bis - kLauf1Von) == 0 &&
         std::memcmp(bytes(a) + kLauf2Von, bytes(b) + kLauf2Von, kLauf2Bis - kLauf2Von) == 0;
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 32);
}

// The side's values that the merge reads.
std::vector<std::uint64_t> side_values(int aktiv, bool mit_min, const ErddruckSeite& s) {
  std::vector<std::uint64_t> v;
  v.reserve(10 + 5 * static_cast<std::size_t>(std::max(s.n_schichten, 0)));
  v.push_back(static_cast<std::uint64_t>(aktiv != 0) | (mit_min ? 2u : 0u));
  for (double x : {s.oberkante, s.anteil_aktiv, s.k_min_vorgabe, s.e_min_vorgabe,
                   s.tiefe_abminderung, s.tiefe_e_min, s.faktor_min})
    v.push_back(bits(x));
  v.push_back(static_cast<std::uint32_t>(s.n_schichten));
  for (int i = 0; i < s.n_schichten; ++i) {
    const ErddruckSchicht& l = s.schichten[i];
    for (double x : {l.dicke, l.phi, l.delta, l.delta_faktor_aktiv, l.wandneigung})
      v.push_back(bits(x));
  }
  return v;
}

std::uint64_t hash(const std::vector<std::uint64_t>& values, const char* const* quellen,
                   const E* records, int n) {
  std::uint64_t h = 0x243F6A8885A308D3ull ^ static_cast<std::uint64_t>(n);
  for (std::uint64_t v : values) h = mix(h, v);
  for (int k = 0; k < ERDDRUCK_QUELLEN_TEXTE; ++k)
    h = mix(h, reinterpret_cast<std::uintptr_t>(quellen[k]));
  for (int i = 0; i < n; ++i) {
    const E& r = records[i];
    for (double x : {r.tiefe_oben, r.tiefe_unten, r.e_h_oben, r.e_h_unten, r.e_v_unten,
                     r.sigma_unten, r.k_gh})
      h = mix(h, bits(x));
  }
  return h;
}

// A copy of the rows in a new block (null for none).
E* block_copy(const std::vector<E>& rows) {
  if (rows.empty()) return nullptr;
  E* block = static_cast<E*>(Realloc_Block(nullptr, sizeof(E) * rows.size(), 0));
  std::memcpy(static_cast<void*>(block), rows.data(), sizeof(E) * rows.size());
  return block;
}

std::vector<E> copy_of(const E* rows, int n) {
  return n > 0 && rows != nullptr ? std::vector<E>(rows, rows + n) : std::vector<E>{};
}

constexpr std::size_t kGenerationen = 3;

}  // namespace

struct ErddruckSeitenGedaechtnis::Antwort {
  // The request; the records are the caller's array, which a merge would have released.
  std::vector<std::uint64_t> werte;
  const char* quellen_vorher[ERDDRUCK_QUELLEN_TEXTE];
  int n = 0;
  E* eingabe = nullptr;
  // What the merge gave and left.
  std::vector<E> zeilen, minimum;
  const char* quellen_danach[ERDDRUCK_QUELLEN_TEXTE];

  Antwort() = default;
  Antwort(const Antwort&) = delete;
  Antwort& operator=(const Antwort&) = delete;
  ~Antwort() { Free_Block(&eingabe); }

  // Records copied whole agree in every byte, their padding too: those are compared at
  // once, the others field by field.
  bool matches(const std::vector<std::uint64_t>& w, const char* const* q, const E* records,
               int m) const {
    if (m != n || w != werte || !std::equal(q, q + ERDDRUCK_QUELLEN_TEXTE, quellen_vorher))
      return false;
    if (std::memcmp(static_cast<const void*>(records), eingabe, sizeof(E) * static_cast<std::size_t>(n)) == 0)
      return true;
    for (int i = 0; i < n; ++i)
      if (!same_record(records[i], eingabe[i])) return false;
    return true;
  }
};

ErddruckSeitenGedaechtnis::ErddruckSeitenGedaechtnis() { Neue_Generation(); }
ErddruckSeitenGedaechtnis::~ErddruckSeitenGedaechtnis() = default;

void ErddruckSeitenGedaechtnis::Neue_Generation() {
  generationen_.emplace_back();
  while (generationen_.size() > kGenerationen) generationen_.pop_front();
}

void ErddruckSeitenGedaechtnis::Leeren() {
  generationen_.clear();
  Neue_Generation();
}

int ErddruckSeitenGedaechtnis::Seite(int aktiv, const ErddruckSeite* side,
                                     const ErddruckSeitenparameter* params, int n,
                                     ErddruckSchichtErgebnis** results, int* n_min,
                                     ErddruckSchichtErgebnis** results_min) {
  if (pausiert_ || n < 1 || side == nullptr || results == nullptr || *results == nullptr)
    return Calc_Erddruck_Seite(aktiv, side, params, n, results, n_min, results_min);
  const bool mit_min = n_min != nullptr && results_min != nullptr;
  std::vector<std::uint64_t> werte = side_values(aktiv, mit_min, *side);
  const char* quellen[ERDDRUCK_QUELLEN_TEXTE];
  Get_Erddruck_Quellen(quellen);
  const std::uint64_t h = hash(werte, quellen, *results, n);

  Generation& neueste = generationen_.back();
  for (auto g = generationen_.rbegin(); g != generationen_.rend(); ++g) {
    auto [from, to] = g->antworten.equal_range(h);
    for (auto it = from; it != to; ++it) {
      if (!it->second->matches(werte, quellen, *results, n)) continue;
      const Antwort& a = *it->second;
      Free_Block(results);
      *results = block_copy(a.zeilen);
      if (mit_min) {
        *n_min = static_cast<int>(a.minimum.size());
        *results_min = block_copy(a.minimum);
      }
      Set_Erddruck_Quellen(a.quellen_danach);
      ++treffer_;
      const int anzahl = static_cast<int>(a.zeilen.size());
      // An answer the newest model asks for again stays as long as that one.
      if (&*g != &neueste) {
        std::unique_ptr<Antwort> moved = std::move(it->second);
        g->antworten.erase(it);
        neueste.antworten.emplace(h, std::move(moved));
      }
      return anzahl;
    }
  }

  auto a = std::make_unique<Antwort>();
  a->werte = std::move(werte);
  std::copy(quellen, quellen + ERDDRUCK_QUELLEN_TEXTE, a->quellen_vorher);
  // The caller's records become the request's: the merge would have released them.
  a->n = n;
  a->eingabe = *results;
  *results = nullptr;
  const int anzahl = Calc_Erddruck_Seite_Zeilen(aktiv, side, n, a->eingabe, results, n_min,
                                                results_min);
  a->zeilen = copy_of(*results, anzahl);
  if (mit_min) a->minimum = copy_of(*results_min, *n_min);
  Get_Erddruck_Quellen(a->quellen_danach);
  neueste.antworten.emplace(h, std::move(a));
  return anzahl;
}
