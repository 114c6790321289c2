// The common ground of the strength searches of a section (equilibrium, limit state along a
// load direction, ultimate load, reinforcement design): the records they exchange, the one
// process-wide context their residual routines read, the plane unknowns of the solver, the
// way every search calls the Powell solver and judges its outcome, the scaling of force
// residuals, the orthonormal basis of the direction residuals, the preparation of a load
// direction, and the evaluation counters.
//
// Convention of every search: the solver gets the search tolerance × 0.001; the residual
// routines set the flag to −1 once |f|² ≤ tolerance² (the search's own); a search has
// converged only on outcome −1, and its status is the outcome plus 1 (0 converged). A failed
// tangent evaluation zeroes the whole Jacobian, a failed resultant evaluation the residuals;
// neither touches the flag.
//
// Plane unknowns: u0 = −eps0, u1 = kappa·cos φ, u2 = kappa·sin φ, u3 = lambda (four unknowns
// while the section carries initial strains, else three).
//
// Module state (search_context.cpp): the context. Not re-entrant: a search must not start
// inside another's residual routine; each search clears the current section and target at its
// end. Reset_Search_State restores a fresh process's context (tests).
#pragma once

#include <cstdint>

#include "xsection/powell_solver.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"

struct Suchoptionen {
  double toleranz;
  int32_t max_anzahl;
};
inline constexpr Suchoptionen kStandardSuchoptionen{0.0001, 100};

struct Gleichgewichtsergebnis {
  Dehnungsebene ebene;  // start plane on request; the plane reached
  double residuum;
  int32_t iterationen;
  int32_t status;  // 0 converged, else solver outcome + 1; preset to 1
};

struct Traglastergebnis {
  Dehnungsebene ebene;
  Schnittgroessen schnittgroessen;  // of the plane reached, about the origin
  double residuum;
  int32_t iterationen;
  double lastfaktor;  // μ
  double ausnutzung;
  int32_t status;
};

struct Bemessungsergebnis {
  Traglastergebnis traglast;
  double stahlfaktor;
  int32_t ergebnis;
};

struct Richtungsergebnis {
  double winkel;
  double d;  // domain parameter of the limit plane
  Schnittgroessen schnittgroessen;
  double residuum;
  int32_t iterationen;
  double lastfaktor;
  int32_t status;
};

struct Suchkontext {
  Querschnitt* querschnitt;  // null outside a search
  double* ziel;              // null outside a search; points at ziel_kopie
  double ziel_kopie[4];
  double y_r, z_r;  // moments enter the residuals about this point
  double stahlfaktor;
  double toleranz2;
  double skalierung[4];
  int32_t basis_gueltig;
  double basis[4][4];  // e0 (unit target), e1, e2, e3
  double ziel_ausnutzung;
  double sicherheitsfaktor;
  double faktorgrenzen[4];
  int32_t funktionsauswertungen, tangentenauswertungen, zaehlung;
};

Suchkontext& Get_Suchkontext();
void Reset_Search_State();

// Sets the four scale factors from the context's current section and the target.
void Calc_Residuenskalierung(const double* target);
// Basis from the target, or from the context's target with null; marks it valid.
void Build_Richtungsbasis(const double* target);
// Reference point (y_r, z_r), characteristic magnitudes S, factor c and c·F. The context's
// reference point stays as it was. 0 for a missing argument (S, c and normalised may be null).
int Prepare_Lastrichtung(Querschnitt* section, const double* target, double steel_factor,
                         double* y_r, double* z_r, double* S, double* c, double* normalised);

void Reset_Auswertungszaehler();
void Get_Auswertungszaehler(int32_t* functions, int32_t* tangents);
int32_t Set_Auswertungszaehlung(int32_t on);  // returns the previous switch
void Festigkeit_Leer();

// Helpers of the searches.
// 4 with active initial strains, else 3; brings the section's cached values up to date.
int Anzahl_Unbekannte(Querschnitt* section);
void Ebene_zu_Unbekannten(const Dehnungsebene& plane, int n, double* u);
// As the residual routines read the unknowns: φ from atan2, 0 without gradient.
Dehnungsebene Unbekannte_zu_Ebene(const double* u, int n);
// As a search stores its result: φ brought into [0, 2π).
Dehnungsebene Unbekannte_zu_Ergebnisebene(const double* u, int n);
// Resultants and tangent with the context's section and steel factor, counted.
int Search_Schnittgroessen(const Dehnungsebene& plane, Schnittgroessen* out);
int Search_Steifigkeit(const Dehnungsebene& plane, Schnittgroessen_Steifigkeit* out);
void Count_Funktionsauswertung();
// Runs the solver by the convention above (n ≤ 4): the residual norm, the iterations and the
// status (outcome + 1) are returned through the pointers.
void Solve_Suche(Residuenroutine routine, int n, double* x, const Suchoptionen& options,
                  double* residuum, int32_t* iterationen, int32_t* status);
// Ends a search: clears the context's section and target.
void End_Suche();
// (a·b)/(b·b) over k components, 10¹⁰ when |a·b| ≥ 10¹⁰·(b·b).
double Lastfaktor(const double* resultants, const double* target, int k);
