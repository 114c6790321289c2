// The earth-pressure model of one wall side and its per-layer results.
//
// An ErddruckSeite holds three item arrays (surface loads, terrain segments, soil layers)
// and the side's scalar values; ErddruckSeitenparameter holds what one calculation of the
// side needs besides; an ErddruckSchichtErgebnis is the result of one layer or layer piece
// with its coefficients, ordinates and up to ten citation texts. A calling program
// may extend every record through the optional hook table ErddruckOps.
//
// The records are plain data: their arrays come from and go back to the counted block
// allocator of the tool layer, so result arrays can be grown with Realloc_Block and a
// record may be copied byte-wise only where no owned array is involved (use the Copy_
// functions otherwise); a layer result owns no text and may always be copied byte-wise.
// Lengths are metres, depths positive downward; angles are degrees; unit weights kN/m3;
// pressures kN/m2. Counts stay as they are when a side is released; its array pointers
// become null.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

struct ErddruckLastelement {
  double x_anfang;             // start of the load from the wall; < 0: at the wall
  double x_ende;               // end of the load; < 0: without limit
  double breite;               // width of a strip load; < 0: none
  double ausbreitungswinkel;   // angle of load spread, kept for the caller
  int lage;                    // < 0 on the ground surface, 0 at the side's top, > 0 in the ground
  double tiefe;                // depth of the level the load acts on
  double tiefe_unten;          // correction of that level at the load's start
  double anstieg;              // correction of the level at the load's end
  double gelaendeneigung;      // inclination of the ground under an unbounded load
  double q1;                   // vertical load (kN/m2)
  double q2;                   // horizontal load acting with it (kN/m)
  int verfahren;               // coefficient method of the load
  int art;                     // kind of the pressure figure, 0 to 8
  int verteilen;               // 0: redistributed as a trapezoid of the same total
  double anteil_1;             // shares of the figures of kind 4
  double anteil_2;
  int nummer;                  // number of the load for the caller
  int client;                  // free for the hooks
};

struct ErddruckGelaendeabschnitt {
  double abstand;         // from the end of the previous segment to the start of the slope
  double laenge;          // horizontal length of the slope
  double hoehe;           // rise over that length
  double reibungswinkel;  // friction angle of the slope's soil
  double wichte;          // unit weight of the slope's soil
  int client;
};

struct ErddruckSchicht {
  double dicke;
  double phi;
  double wichte;
  double wichte_auftrieb;
  double kohaesion;
  double delta;                // wall friction angle given by the user; < 0: by rule
  double delta_faktor_aktiv;   // delta/phi on the active side
  double delta_faktor_passiv;  // delta/phi on the passive side (stored negative by the wall)
  double delta_max;            // upper limit of the passive wall friction angle
  double delta_abzug;          // subtracted from phi for the second passive limit
  int delta_regel;             // 1: passive rule phi - 2.5 up to 30, 27.5 above
  double wandneigung;          // inclination alpha of the wall face
  double k_vorgabe;            // given coefficient; < 0: computed
  double k0_vorgabe;           // at-rest coefficient that goes with k_vorgabe
  double kch_vorgabe;          // given cohesion coefficient; < 0: computed
  int teilschichten;           // equal sub-layers for a narrow earth body
  int client;
};

struct ErddruckOps;

struct ErddruckSeite {
  int k0_variante;  // 0: at-rest coefficient after the 2011 edition, else the later one
  int n_lasten;
  ErddruckLastelement* lasten;
  int ueberdeckung_passiv;
  double ueberdeckung_hoehe;
  double ueberdeckung_wichte;
  int n_gelaende;
  ErddruckGelaendeabschnitt* gelaende;
  int n_schichten;
  ErddruckSchicht* schichten;
  double oberkante;
  double wandneigung_oben;
  double wasserstand;
  int wand_senkrecht;
  double anteil_aktiv;
  int lastschalter;
  double kohaesion_faktor_passiv;
  double kohaesion_faktor_aktiv;
  double k_min_vorgabe;
  double e_min_vorgabe;
  double tiefe_abminderung;
  double tiefe_e_min;
  double faktor_min;
  double grenzwinkel_gekruemmt;
  int verfahren_passiv;
  int verfahren_kohaesion;
  int verfahren_schmal;
  int ordinaten_teilen;
  int client;
  const ErddruckOps* ops;
};

struct ErddruckSeitenparameter {
  double tiefe_von;
  double tiefe_bis;
  double bezugstiefe;
  double bezugsabstand;
  double faktor;
  double breite_schmal;
  double schmal_2;
  int client;
};

// Number of citation texts of a result: five pairs, text p the section and text p + 5 the
// work; pair 0 the main coefficient, 1 the at-rest coefficient, 2 and 3 further load
// coefficients, 4 the cohesion coefficient.
inline constexpr int ERDDRUCK_QUELLEN = 10;

struct ErddruckSchichtErgebnis {
  int schicht;
  double faktor;
  double tiefe_oben, tiefe_unten;
  double sigma_oben, sigma_unten;
  double sigma_gel_oben, sigma_gel_unten;
  double h_last_oben, h_last_unten;
  double kohaesion;
  double wandneigung;
  double delta;
  double delta_k0;
  double theta;
  double k_cal;
  double k_gh;
  double k_0;
  double k_min;
  double k_ch;
  double k_p_cal, k_p, k_0p;
  double k_h_cal, k_h, k_0h;
  double faktor_eigengewicht;
  double angriffspunkt;
  int min_massgebend;
  double e_koh_oben, e_koh_unten;
  double e_q_h_oben, e_q_h_unten;
  double e_q_v_oben, e_q_v_unten;
  double e_hl_h_oben, e_hl_h_unten;
  double e_hl_v_oben, e_hl_v_unten;
  double e_aktiv_oben, e_aktiv_unten;
  double e_ruhe_oben, e_ruhe_unten;
  double e_h_oben, e_h_unten;
  double e_v_oben, e_v_unten;
  double e_w_oben, e_w_unten;
  double e_w_v_oben, e_w_v_unten;
  double l_g_oben, l_g_unten, l_c_oben, l_c_unten;
  double k_schmal_g, k_schmal_c;
  // Shared texts of the citation store (Erddruck_Quelle_Text), null when never set.
  const char* quelle[ERDDRUCK_QUELLEN];
};

static_assert(std::is_trivially_copyable_v<ErddruckSchichtErgebnis>);

// Hooks of one record kind: initialise, copy (target, source), after reading, after
// writing, release. A null hook means the built-in behaviour only.
template <typename Record>
struct ErddruckHooks {
  void (*init)(Record* record);
  void (*copy)(Record* target, const Record* source);
  void (*read)(Record* record, std::FILE* file);
  void (*write)(const Record* record, std::FILE* file);
  void (*release)(Record* record);
};

// The 25 hooks, five per record kind in this order.
struct ErddruckOps {
  ErddruckHooks<ErddruckLastelement> last;
  ErddruckHooks<ErddruckGelaendeabschnitt> gelaende;
  ErddruckHooks<ErddruckSchicht> schicht;
  ErddruckHooks<ErddruckSeite> seite;
  ErddruckHooks<ErddruckSeitenparameter> parameter;
};

void Clear_Erddruck_Ops(ErddruckOps* ops);

// Side model. Init allocates the arrays (none for counts <= 0) and fills every item with
// its defaults, then runs the hooks; the side's own init hook runs last but one, storing
// `ops` comes last.
void Init_Erddruck_Seite(ErddruckSeite* side, int n_lasten, int n_gelaende, int n_schichten,
                         const ErddruckOps* ops);
void Init_Erddruck_Lastelement(ErddruckLastelement* item, const ErddruckOps* ops);
void Init_Erddruck_Gelaendeabschnitt(ErddruckGelaendeabschnitt* item, const ErddruckOps* ops);
void Init_Erddruck_Schicht(ErddruckSchicht* layer, const ErddruckOps* ops);
// The target must hold an initialised side (it is released first); it takes the source's
// hook table.
void Copy_Erddruck_Seite(ErddruckSeite* target, const ErddruckSeite* source);
void Copy_Erddruck_Schicht(ErddruckSchicht* target, const ErddruckSchicht* source,
                           const ErddruckOps* ops);
void Free_Erddruck_Seite(ErddruckSeite* side);
void Free_Erddruck_Seite_N(ErddruckSeite* side, int n_schichten);
void Free_Erddruck_Schicht(ErddruckSchicht* layer, const ErddruckOps* ops);

// Side parameters.
void Init_Erddruck_Seitenparameter(ErddruckSeitenparameter* params, const ErddruckOps* ops);
void Copy_Erddruck_Seitenparameter(ErddruckSeitenparameter* target,
                                   const ErddruckSeitenparameter* source, const ErddruckOps* ops);
int Free_Erddruck_Seitenparameter(ErddruckSeitenparameter* params, const ErddruckOps* ops);

// Layer results. Init writes the defaults (texts null); Copy and the release of the texts
// are kept for the callers of the record kind: the texts are shared, so Copy takes the
// source's pointers and the release only sets them to null.
void Init_Erddruck_Schichtergebnisse(int n, ErddruckSchichtErgebnis* results);
void Copy_Erddruck_Schichtergebnis(ErddruckSchichtErgebnis* target,
                                   const ErddruckSchichtErgebnis* source);
void Free_Erddruck_Schichtergebnis_Texte(ErddruckSchichtErgebnis* result);
// The record's bytes taken over in 16-byte moves, as an assignment takes them. The compiler
// copies a record of this size with a string move, whose start costs more than the whole
// copy in moves; the rows of a side and of its collections are made from a fresh record
// several million times per stage.
inline void Set_Erddruck_Schichtergebnis(ErddruckSchichtErgebnis& target,
                                         const ErddruckSchichtErgebnis& source) {
  using Bytes16 = char __attribute__((vector_size(16)));
  constexpr std::size_t kMoves = sizeof(ErddruckSchichtErgebnis) / sizeof(Bytes16);
  constexpr std::size_t kRest = sizeof(ErddruckSchichtErgebnis) % sizeof(Bytes16);
  char* to = reinterpret_cast<char*>(&target);
  const char* from = reinterpret_cast<const char*>(&source);
#pragma GCC unroll 64
  for (std::size_t k = 0; k < kMoves; ++k) {
    Bytes16 b;
    std::memcpy(&b, from + k * sizeof b, sizeof b);
    std::memcpy(to + k * sizeof b, &b, sizeof b);
  }
  if constexpr (kRest > 0) {
    std::uint64_t w;
    static_assert(kRest == sizeof w);
    std::memcpy(&w, from + kMoves * sizeof(Bytes16), sizeof w);
    std::memcpy(to + kMoves * sizeof(Bytes16), &w, sizeof w);
  }
}
void Reset_Erddruck_Min_Massgebend(int n, ErddruckSchichtErgebnis* results);
