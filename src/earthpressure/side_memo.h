// Memory of the ordinate rows of wall sides (Calc_Erddruck_Seite, side_ordinates.h) for a
// caller that merges the same records on the same side again and again: the rows of a
// load model share their permanent loads and many of their variable ones, and the models
// of a stage (the trials of its foot iterations, the models of its checks) share whole
// sides. A request that was answered before gets a copy of the stored rows instead of a
// new merge.
//
// A request is the same only when everything the merge reads is the same to the bit: the
// records (every field), the side's values that the merge reads (its layers' thicknesses,
// angles and wall inclinations, its top, the depths and values of the minimum earth
// pressure, the active share), whether the side is active and whether the rows of the
// minimum earth pressure are asked for, and the citation slots, which the merge may
// write. A stored answer leaves the slots as the merge left them, so a caller cannot tell
// the two apart.
//
// The answers are kept by generation: Neue_Generation starts one, and the answers of the
// two generations before it stay; older ones are released (a generation is one model, so
// the memory holds the answers of the last three models). Owns its answers; no module
// state.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "earthpressure/citations.h"
#include "earthpressure/earth_side.h"

class ErddruckSeitenGedaechtnis {
 public:
  ErddruckSeitenGedaechtnis();
  ErddruckSeitenGedaechtnis(const ErddruckSeitenGedaechtnis&) = delete;
  ErddruckSeitenGedaechtnis& operator=(const ErddruckSeitenGedaechtnis&) = delete;
  ~ErddruckSeitenGedaechtnis();

  // What Calc_Erddruck_Seite(aktiv, side, params, n, results, n_min, results_min) returns
  // and leaves behind. The merge does not read params (nor the side's loads, terrain and
  // hooks), so they are no part of the request: the trials of a foot iteration differ in
  // the depth of their parameters and share the sides above the foot.
  int Seite(int aktiv, const ErddruckSeite* side, const ErddruckSeitenparameter* params, int n,
            ErddruckSchichtErgebnis** results, int* n_min, ErddruckSchichtErgebnis** results_min);

  void Neue_Generation();
  // While paused, a request is merged without being kept or looked for: for callers whose
  // requests do not come again (the trials of an iteration each at its own depth), which
  // would pay for keeping them and gain nothing.
  void Aussetzen(bool pausiert) { pausiert_ = pausiert; }
  // Releases every answer.
  void Leeren();
  // Requests answered from the memory so far.
  long Treffer() const { return treffer_; }

 private:
  struct Antwort;
  struct Generation {
    std::unordered_multimap<std::uint64_t, std::unique_ptr<Antwort>> antworten;
  };
  std::deque<Generation> generationen_;
  bool pausiert_ = false;
  long treffer_ = 0;
};
