// Defaults, copy and text release of the per-layer earth-pressure results.
//
// Owns no state. A result points to its ten citation texts in the citation store; a text
// that was never set is null, a citation that came out empty is an empty text. Records in
// an array are plain data that the calculation grows with Realloc_Block.
#include "earthpressure/earth_side.h"


void Init_Erddruck_Schichtergebnisse(int n, ErddruckSchichtErgebnis* results) {
  // The defaults are made once and taken over in moves (every row of a side starts as one).
  static const ErddruckSchichtErgebnis vorgabe = [] {
    ErddruckSchichtErgebnis r{};
    r.schicht = -1;
    r.faktor = -1.0;
    r.k_min = -1.0;
    r.faktor_eigengewicht = 1.0;
    r.l_g_oben = r.l_g_unten = r.l_c_oben = r.l_c_unten = 1.0;
    return r;
  }();
  for (int i = 0; i < n; ++i) Set_Erddruck_Schichtergebnis(results[i], vorgabe);
}

void Free_Erddruck_Schichtergebnis_Texte(ErddruckSchichtErgebnis* result) {
  for (const char*& text : result->quelle) text = nullptr;
}

void Copy_Erddruck_Schichtergebnis(ErddruckSchichtErgebnis* target,
                                   const ErddruckSchichtErgebnis* source) {
  if (target != source) *target = *source;
}

void Reset_Erddruck_Min_Massgebend(int n, ErddruckSchichtErgebnis* results) {
  for (int i = 0; i < n; ++i) results[i].min_massgebend = 0;
}
