// Memory of layer results for a caller that computes many sides which differ in a few values
// only, as the rows of a wall's earth-pressure model do: the same load (or soil weight) on
// the same side with the same parameters gives the same records, so the second request
// gets those of the first instead of a new computation.
//
// A request is the same only when everything the computation reads is the same to the bit:
// the side with its terrain segments, layers and the load asked for, its parameters, the load
// calculation's flags and rule year in the working storage, and the texts of the citation
// slots. After a stored answer the flags and the slots are left as the computation left
// them, so a caller cannot tell the two apart. A side with hooks is computed every time.
//
// Owns the stored records (block allocator) and releases them with the memory; the records
// handed out stay valid while it lives. It may take over the answers of earlier memories
// (Vorgaenger): the models of a stage ask much the same. No module state.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "earthpressure/citations.h"
#include "earthpressure/earth_side.h"

// The state of the process that the computations read besides their arguments: the load
// calculation's flags and the rule year in the working storage and the texts of the citation
// slots. They leave the flags and the slots behind; the rule year they only read.
struct ErddruckZustand {
  int streifen = 0, bereich = 0, regeljahr = 0;
  const char* quellen[ERDDRUCK_QUELLEN_TEXTE] = {};

  static ErddruckZustand Jetzt();
  // The flags and the slots as they were.
  void Herstellen() const;
  bool operator==(const ErddruckZustand&) const = default;
};

class ErddruckGedaechtnis {
 public:
  ErddruckGedaechtnis();
  ErddruckGedaechtnis(const ErddruckGedaechtnis&) = delete;
  ErddruckGedaechtnis& operator=(const ErddruckGedaechtnis&) = delete;
  ~ErddruckGedaechtnis();

  // The records of Calc_Erddruck_Last(aktiv, j, side, params) and of
  // Calc_Erddruck_Beiwerte(aktiv, side, params); *results points to them (null for none).
  int Last(int aktiv, int j, const ErddruckSeite* side, const ErddruckSeitenparameter* params,
           const ErddruckSchichtErgebnis** results);
  int Beiwerte(int aktiv, const ErddruckSeite* side, const ErddruckSeitenparameter* params,
               const ErddruckSchichtErgebnis** results);
  // Last for every load of the side in their order, into *teile (records, number): the
  // requests share the side, which is then looked for once.
  void Lasten(int aktiv, const ErddruckSeite* side, const ErddruckSeitenparameter* params,
              std::vector<std::pair<const ErddruckSchichtErgebnis*, int>>* teile);
  // Requests answered from the memory so far (by answers of earlier memories too).
  int Treffer() const { return treffer_; }
  // Earlier memories, newest first, that a request this one cannot answer is asked of
  // before it is computed: an answer found there becomes this memory's own (a copy). They
  // must live as long as they stand here; an empty list ends the asking.
  void Vorgaenger(std::vector<const ErddruckGedaechtnis*> aeltere) {
    vorgaenger_ = std::move(aeltere);
  }

 private:
  struct Umfeld;
  struct Antwort;
  // The number of an equal surrounding, or -1.
  int finde_umfeld(const ErddruckSeite& side, const ErddruckSeitenparameter& params,
                   int regeljahr) const;
  // The answer to a whole key, or null.
  template <typename Schluessel>
  const Antwort* finde(const Schluessel& k) const;
  // u: the number of the request's surrounding when known, else -1.
  int antwort(int art, int aktiv, int j, const ErddruckSeite* side,
              const ErddruckSeitenparameter* params, const ErddruckSchichtErgebnis** results,
              int u = -1);
  // The number of the request's surrounding, found or new.
  int umfeld(int aktiv, const ErddruckSeite& side, const ErddruckSeitenparameter& params,
             int regeljahr);

  std::vector<Umfeld> umfelder_;
  int letztes_[2] = {-1, -1};  // the surrounding of the last request of the passive, active side
  std::unordered_map<std::uint64_t, std::unique_ptr<Antwort>> antworten_;  // by the key's hash
  std::vector<std::unique_ptr<Antwort>> ungemerkt_;  // answers for sides with hooks
  std::vector<const ErddruckGedaechtnis*> vorgaenger_;
  int treffer_ = 0;
};
