// Memory of layer results for a caller that computes many sides which differ in a few values
// only, as the rows of a wall's earth-pressure model do: the same load (or soil weight) on
// the same side with the same parameters gives the same records, so the second request
// gets those of the first instead of a new computation.
//
// A request is the same only when everything the computation reads is the same to the bit:
// the side with its terrain segments, layers and loads, its parameters, the load
// calculation's flags and rule year in the working storage, and the texts of the citation
// slots. After a stored answer the flags and the slots are left as the computation left
// them, so a caller cannot tell the two apart.
//
// Owns the stored records (block allocator) and releases them with the memory; the records
// handed out stay valid while it lives. No module state.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <memory>
#include <vector>

#include "earthpressure/earth_side.h"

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
  // Requests answered from the memory so far.
  int Treffer() const { return treffer_; }

 private:
  struct Antwort;
  int antwort(int art, int aktiv, int j, const ErddruckSeite* side,
              const ErddruckSeitenparameter* params, const ErddruckSchichtErgebnis** results);

  std::unordered_map<std::uint64_t, std::unique_ptr<Antwort>> antworten_;  // by the key's hash
  std::vector<std::uint64_t> schluessel_;  // reused for the lookup
  int treffer_ = 0;
};
