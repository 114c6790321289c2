// The section's reference system, the cached values the strength analysis needs before
// every calculation (nodes in local coordinates, strain limits, evaluated lines, the state of
// the initial strains; each valid while its bit of the section's flag word is set), and the
// convex hull of the limit strains over the local y, from which limit strain planes are read
// by a domain parameter d: 0 the whole section at its compression limit, 16 the plane that
// touches the compression and the tension limits, 33 the whole section at its tension limit.
//
// Local coordinates: u = (y − y0)·cos α + (z − z0)·sin α, v = (z − z0)·cos α − (y − y0)·sin α.
//
// The hull tables are one block owned by the section (Querschnitt::huelle), grown, never
// shrunk, freed with the section. Owns no module state.
#pragma once

#include <cstdint>

struct Bezugssystem;
struct Dehnungsebene;
struct Querschnitt;
struct Querschnittsgruppe;
struct Querschnittsknoten;

// A strain plane in components: eps(y, z) = eps0 + ky·y + kz·z; w carried along.
struct Dehnungsebene_yz {
  double eps0, ky, kz, w;
};

struct Huellpunkt {
  double x;      // local y
  double value;  // limit strain less the initial strain there
  Querschnittsknoten* node;   // null for the pivot and for tension points
  Querschnittsgruppe* group;  // null for the pivot
};

struct Querschnittshuelle {
  double angle;  // the reference angle the hull was built for
  Huellpunkt* druck;
  Huellpunkt* zug;
  double* druck_steigung;  // count + 1: +max, the edges' slopes (decreasing), −max
  double* zug_steigung;    // count + 1: −max, the edges' slopes (increasing), +max
  double druck_start, diagonale, zug_start;
  int32_t capacity;
  int32_t n_druck, n_zug;
  int32_t druck_spitze;                    // first point with the largest value, −1: none
  int32_t diagonale_druck, diagonale_zug;  // points of the common tangent, −1: none
  int32_t zug_spitze;                      // last point with the largest value, −1: none
};

// Flags bit 0x1 stores the inverse system. 1 (Vektor form: 0 for a null argument).
int Set_Bezugssystem(Querschnitt* section, double y0, double z0, double alpha, uint32_t flags);
int Set_Bezugssystem_Vektor(Querschnitt* section, const Bezugssystem* system, uint32_t flags);
// Copies (nothing for the same record), then with bit 0x1 inverts the destination. 1.
int Copy_Bezugssystem(const Bezugssystem* source, Bezugssystem* destination, uint32_t flags);
int Apply_Bezugssystem(Querschnitt* section);
int Transform_Dehnungsebene(const Dehnungsebene_yz* plane, double dy, double dz, double alpha,
                            Dehnungsebene_yz* destination);
int Calc_Dehnungsgrenzen(Querschnitt* section);
int Update_Querschnitt_Werte(Querschnitt* section, uint32_t mask);
int Invalidate_Querschnitt_Werte(Querschnitt* section, uint32_t mask);
int Calc_Vordehnungszustand(Querschnitt* section);

// Builds the hull; 0 when the tables cannot be had or a point does not fit. Diagnostics on
// standard output: "Convex_Hull: Druck > Zug !!!" and "Convex_Hull: Keine Diagonale
// gefunden !!!".
int Convex_Hull(Querschnitt* section);
int Build_Convex_Hull(Querschnitt* section);
int Update_Convex_Hull(Querschnitt* section);
const Querschnittshuelle* Get_Querschnittshuelle(const Querschnitt* section);

struct HuellAnfrage {
  double phi;  // added to the reference angle for the call
  double d;    // domain parameter 0 … 33
};
// The limit plane {phi, eps0, kappa, 0}: strain eps0 + kappa·y at local y. 0 for a null
// argument; without hull tables the result is left unchanged.
int Get_Huell_Dehnungsebene(Querschnitt* section, const HuellAnfrage* request,
                            Dehnungsebene* result);
