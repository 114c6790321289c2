// Earth-pressure coefficient formulas.
//
// Pure functions of their arguments, except that each one writes the citation of the
// formula it used into its citation slot (citations.h). Angles are passed and returned in
// degrees: alpha the inclination of the wall's back (in every formula the face is the
// line x = -tan(alpha) z with the soil at x > 0), beta of the ground surface (positive
// rising away from the wall), delta the wall friction angle, phi the soil's friction
// angle. Where a formula takes |delta|, the side (active or passive) sets the sign. An
// edition argument of 0 selects DIN 4085 of May 2011, any other value the August 2017
// edition; the surcharge and vertical line-load coefficients, one rule in both, take it
// and cite the 2017 edition either way.
#pragma once

inline constexpr double ERDDRUCK_RAD = 0.017453292519943295;  // degrees to radians
inline constexpr double ERDDRUCK_GRAD = 57.29577951308232;    // radians to degrees

// Angle of the plane slip surface (degrees); aktiv 1 active, 0 passive.
double Calc_Gleitflaechenwinkel(int aktiv, double alpha, double beta, double delta, double phi);

// At-rest coefficient on an inclined wall; alpha_g = -alpha. Writes delta0 (degrees).
double Calc_Erdruhedruck_Goldscheider(double alpha_g, double beta, double phi, double* delta0);
double Calc_Erdruhedruck_Neigung_Goldscheider(double alpha, double beta, double phi);

// At-rest coefficient K0; delta_max limits the inclination of the at-rest pressure, which
// is written to delta0 when given.
double Calc_Erdruhedruckbeiwert(int edition, double alpha, double beta, double delta_max,
                                double phi, double* delta0 = nullptr);
double Calc_Erdruhedruckbeiwert_Last(int edition, double alpha, double beta, double delta_max,
                                     double phi);

// Plane slip surfaces: Kagh (aktiv 1) or Kpgh (aktiv 0), and the active surcharge Kaq.
double Calc_Kgh_MuellerBreslau(int aktiv, double alpha, double beta, double delta, double phi);
double Calc_Kaq_MuellerBreslau(int edition, double alpha, double beta, double delta, double phi);

// Line loads; senkrecht non-zero takes the slip surface of a vertical wall behind level
// ground.
double Calc_Beiwert_Linienlast_Vertikal(int edition, int senkrecht, double alpha, double beta,
                                        double delta, double phi);
double Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(int senkrecht, double alpha, double beta,
                                                 double delta, double phi);
double Calc_Beiwert_Linienlast_Horizontal(int senkrecht, double alpha, double beta,
                                          double delta, double phi);

// Passive coefficients from curved slip surfaces; delta is always taken as -|delta|.
double Calc_Kpgh_Gekruemmt(double alpha, double beta, double delta, double phi);
double Calc_Kpph_Gekruemmt(double alpha, double beta, double delta, double phi);
double Calc_Kpch_Gekruemmt(double alpha, double beta, double delta, double phi);

// Passive coefficients of a vertical wall behind level ground after the tunnelling
// handbook of 1985 and from Simmer's table.
double Calc_Kpgh_Tunnelbau(double delta, double phi);
double Calc_Kpch_Tunnelbau(double delta, double phi);
double Calc_Kpgh_Simmer(double delta, double phi);

// Factors of a narrow pressure area of width b at depth t.
double Calc_Beiwert_Schmal_Gewicht(double k, double phi, double b, double t);
double Calc_Beiwert_Schmal_Kohaesion(double k, double phi, double b, double t);

// Blend of the at-rest coefficient *k0 and the limit coefficient k with the share m of the
// limit pressure; on the active side *k0 is first raised to k when it is smaller.
double Calc_Erddruck_Mischbeiwert(int aktiv, double* k0, double k, double m);

// Coefficient in the direction of the force.
double Calc_Beiwert_Kraftrichtung(double k, int aktiv, double alpha, double delta);

// Citation texts shared with the coefficient selection.
inline constexpr const char* ERDDRUCK_WERK_2011 =
    "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";
inline constexpr const char* ERDDRUCK_WERK_2017 =
    "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
