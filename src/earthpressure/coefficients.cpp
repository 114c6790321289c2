// Earth-pressure coefficient formulas with their literature sources.
//
// Owns no state of its own; every formula writes its citation into the slot named with
// it (citations.cpp) before or while it computes, so a formula that calls another one
// leaves the citation of the one that ran last. Trigonometry works in radians after
// converting with ERDDRUCK_RAD; arc functions come back with ERDDRUCK_GRAD. Zero tests
// round with Num_Round, so a value that is 0 after rounding counts as 0.
//
// One sign of the wall inclination alpha holds for every formula here: the wall face is
// the line x = -tan(alpha) z with the soil at x > 0, so a positive alpha leans the wall's
// back over the soil and lowers the active pressure (the sign of the Mueller-Breslau
// formula below). DIN 4085 counts alpha the other way (alpha_DIN = -alpha); formulas
// taken from it are written here with -alpha where their alpha appears.
//
// Ground can stand at most at the slope phi. At beta = phi a formula takes its limit from
// the side of the admissible slopes; the slip surface and the 2011 at-rest coefficient
// treat steeper ground as inclined at phi, as Goldscheider's formula does. The limit
// coefficients of plane slip surfaces have no value beyond phi: their callers limit the
// ground inclination to phi.
#include "earthpressure/coefficients.h"

#include <cmath>

#include "base/interpolate.h"
#include "base/numeric.h"
#include "earthpressure/citations.h"
#include "platform/text/cp850.h"

namespace {

constexpr double kPi = 3.141592653589793;

double rad(double degrees) { return degrees * ERDDRUCK_RAD; }
double sq(double x) { return x * x; }
bool is_zero(double x, int decimals) { return Num_Round(std::fabs(x), decimals) == 0.0; }

void cite(int slot, const char* abschnitt, const char* werk) {
  Set_Erddruck_Quelle_Abschnitt(slot, abschnitt);
  Set_Erddruck_Quelle_Werk(slot, werk);
}

// Ground inclination limited to the slopes -phi ... phi that the soil can stand.
double limit_slope(double beta, double phi) { return std::fmax(-phi, std::fmin(beta, phi)); }

// At-rest coefficient after the 2011 edition (DIN 4085:2011 Gl.(52), written there with
// alpha_DIN = -alpha); the surcharge variant limits the inclination with |delta_max|
// instead of delta_max. Beyond |beta| = phi the quotient W changes sign and the root
// fails, so the ground counts as inclined at +-phi, where W = cos^2(phi).
double k0_2011(double alpha, double beta, double delta_max, double phi, double* delta0) {
  cite(QUELLE_K0, "Abschn. 6.4.1, Gl.(52)", ERDDRUCK_WERK_2011);
  beta = limit_slope(beta, phi);
  const double d0 = beta < 0.0 ? -alpha : std::fmin(beta - alpha, delta_max);
  const double sp = std::sin(rad(phi));
  // A soil without friction behind level ground makes the quotient 0/0; its limit is the
  // level-ground value 1 - sin(phi) = 1.
  const double nenner = sp - sq(std::sin(rad(beta)));
  const double w = nenner == 0.0 ? 1.0 - sp
                                 : sq(std::cos(rad(beta))) * (1.0 - sp) * sp / nenner;
  const double tb = std::tan(rad(beta));
  const double x = std::sqrt(1.0 / (tb * tb + 1.0 / w));
  if (delta0) *delta0 = d0;
  return w * (1.0 + x * tb) * (1.0 - std::fabs(std::tan(rad(alpha)) * tb)) /
         (1.0 + x * std::tan(rad(d0)));
}

// At-rest coefficient of a vertical wall after the 2017 edition, ground inclined by beta:
// the standard's straight line between 1 - sin(phi) at level ground and its value at
// beta = phi. A soil without friction keeps 1 - sin(phi) = 1 for any inclination.
double k0_2017_vertical(double beta, double phi) {
  const double base = 1.0 - std::sin(rad(phi));
  if (phi == 0.0) return base;
  return base + beta * (sq(std::cos(rad(phi))) - base) / phi;
}

double k0_2017(double alpha, double beta, double phi, double* delta0) {
  if (is_zero(alpha, 2) && is_zero(beta, 2)) {
    cite(QUELLE_K0, "Abschn. 8.1, Gl.(55)", ERDDRUCK_WERK_2017);
    if (delta0) *delta0 = 0.0;
    return 1.0 - std::sin(rad(phi));
  }
  if (is_zero(alpha, 2)) {
    const double k = k0_2017_vertical(beta, phi);
    const double limit = Num_Round(beta, 2) <= 0.0 ? 99.0 : k0_2017_vertical(beta, phi);
    if (delta0) *delta0 = beta;
    if (Num_Round(k - limit, 2) < 0.0) {
      cite(QUELLE_K0, "Abschn. 2.1, Gl.(2132)",
           "Weißenbach: Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, "
           "1.Nachdruck, 1985"_cp);
      return k;
    }
    cite(QUELLE_K0, "Abschn. 8.1.1, Gl.(55 und 60)", ERDDRUCK_WERK_2017);
    return limit;
  }
  double d0 = 0.0;
  const double k0 = Calc_Erdruhedruck_Goldscheider(-alpha, beta, phi, &d0);
  if (delta0) *delta0 = d0;
  return k0;
}

// Slip-surface angle of the line-load formulas: the active plane slip surface, or that of
// a vertical wall behind level ground.
double line_load_angle(int senkrecht, double alpha, double beta, double delta, double phi) {
  return senkrecht ? Calc_Gleitflaechenwinkel(1, 0.0, 0.0, 0.0, phi)
                   : Calc_Gleitflaechenwinkel(1, alpha, beta, std::fabs(delta), phi);
}

// Factors of the curved-slip-surface formulas, all angles in radians. The fitted factors
// of DIN 4085:2017 Gl.(41) to (43) count the wall inclination as the standard does
// (alpha_din = -alpha: a negative alpha_din raises the passive pressure, as a positive
// alpha raises it here). The horizontal part of the resistance, inclined by delta_p
// against the wall's normal, is taken with cos(alpha - delta_p), the projection the plane
// formula makes.
struct Gekruemmt {
  double alpha, alpha_din, beta, delta_p, phi;
  bool frictionless;
};

Gekruemmt gekruemmt(double alpha, double beta, double delta, double phi) {
  Gekruemmt g{rad(alpha), -rad(alpha), rad(beta), -std::fabs(rad(delta)), rad(phi), false};
  g.frictionless = Num_Round(g.phi, 3) <= 0.0;
  return g;
}

double kp_base(double phi) { return (1.0 + std::sin(phi)) / (1.0 - std::sin(phi)); }

double horizontal(const Gekruemmt& g) { return std::cos(g.alpha - g.delta_p); }

// Wall factor shared by the surcharge and cohesion formulas.
double wall_factor_exp(const Gekruemmt& g) {
  return std::exp(-2.0 * g.alpha_din * std::tan(g.phi)) / std::cos(g.alpha_din);
}

// Values of Simmer's table for a vertical wall behind level ground: a head row (corner
// cell, then phi) and one row per ratio delta/phi (row key, then Kpgh).
constexpr int kSimmerRows = 3;
constexpr int kSimmerColumns = 15;
constexpr double kSimmer[kSimmerRows + 1][kSimmerColumns + 1] = {
    {99.0, 10.0, 12.5, 15.0, 17.5, 20.0, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 37.5, 40.0, 42.5,
     45.0},
    {-1.0, 1.62, 1.85, 2.12, 2.44, 2.83, 3.3, 3.89, 4.63, 5.56, 6.77, 8.36, 10.49, 13.44, 17.61,
     23.71},
    {-0.6666666666666666, 1.59, 1.8, 2.05, 2.36, 2.71, 3.15, 3.68, 4.35, 5.17, 6.22, 7.59, 9.26,
     11.74, 15.03, 19.66},
    {-0.3333333333333333, 1.4, 1.7, 1.95, 2.2, 2.5, 3.0, 3.5, 3.8, 4.09, 4.75, 5.58, 6.6, 7.89,
     9.56, 11.8},
};

// The parts of the handbook formulas: t = tan(phi), td = tan(-|delta|), psi, theta, C.
struct Tunnelbau {
  double t, td, psi, theta, c;
};

// Wall friction steeper than the soil's friction angle makes the root negative; the
// rough wall, |delta| = phi, is its limit. A soil without friction (and so without wall
// friction) makes the quotient 0/0, whose limit for delta = 0 is 1 (Rankine's Kp = 1).
Tunnelbau tunnelbau(double delta, double phi) {
  Tunnelbau h{};
  h.t = std::tan(rad(phi));
  h.td = std::tan(rad(-std::fmin(std::fabs(delta), std::fabs(phi))));
  h.psi = phi / 2.0 + 45.0;
  const double quotient = h.t - h.td == 0.0 ? 1.0 : (h.t + h.td) / (h.t - h.td);
  h.theta = 90.0 + std::atan(h.t - std::sqrt(quotient * (h.t * h.t + 1.0))) * ERDDRUCK_GRAD;
  h.c = std::sin(rad(180.0 - h.psi / 2.0 - h.theta));
  return h;
}

}  // namespace

double Calc_Gleitflaechenwinkel(int aktiv, double alpha, double beta, double delta, double phi) {
  const double d = aktiv ? std::fabs(delta) : -std::fabs(delta);
  const double p = aktiv ? phi : -phi;
  // The ground can stand at most at phi rising (active side) or falling (passive side);
  // steeper ground takes the slip surface of that limit slope.
  const double b = aktiv ? std::fmin(beta, p) : std::fmax(beta, p);
  double x = 1.0;
  if (b - p == 0.0) {
    // Ground at the limit slope. Without friction in the soil and at the wall the quotient
    // is 0/0; its limit 1 gives the slip surface 45 - alpha/2 of a frictionless soil.
    // Otherwise sin(beta - phi) tends to 0 from the side of the admissible slopes, the
    // root grows without bound and the slip surface runs parallel to the ground.
    if (d + p != 0.0) return p;
  } else {
    const double c = d - alpha == 90.0 ? -1.7453292519172517e-05 : std::cos(rad(d - alpha));
    x = std::cos(rad(b + alpha)) * std::sin(rad(d + p)) / (-std::sin(rad(b - p)) * c);
    if (x < 0.0) x = 0.0;
  }
  return p + std::atan(1.0 / (std::tan(rad(alpha + p)) + std::sqrt(x) / std::cos(rad(alpha + p)))) *
                 ERDDRUCK_GRAD;
}

double Calc_Erdruhedruck_Goldscheider(double alpha_g, double beta, double phi, double* delta0) {
  cite(QUELLE_K0, "S.103-118",
       "Goldscheider: Berechnung des Erdruhedrucks bei geneigtem Gelände und geneigter "
       "Schnittfläche, Geotechnik 40 (2017), Heft 2"_cp);
  // A soil without friction has no inclination to scale: it stands in the isotropic state
  // (K0 = 1, delta0 = 0), the limit of the formula as phi goes to 0.
  const double b = phi == 0.0 ? 0.0 : std::fmin(beta, phi);
  const double r = phi == 0.0 ? 0.0 : std::fabs(b) / phi;
  const double sp = std::sin(rad(phi));
  const double k0b = (1.0 - 0.3 * std::sin(kPi * r)) *
                     ((1.0 - sp) + r * ((1.0 + sp * sp) / sq(std::cos(rad(phi))) - (1.0 - sp)));
  const double x = rad(b - alpha_g);
  const double sb = std::sin(rad(b));
  const double cb = std::cos(rad(b));
  const double p = (sq(std::sin(x)) + k0b * sq(std::cos(x))) * cb * cb - sb * cb * std::sin(2 * x);
  const double q = -0.5 * std::sin(2 * x) * (k0b - 1.0) * cb * cb - sb * cb * std::cos(2 * x);
  *delta0 = std::atan(-q / p) * ERDDRUCK_GRAD;
  return std::sqrt(p * p + q * q) * cb;
}

double Calc_Erdruhedruck_Neigung_Goldscheider(double alpha, double beta, double phi) {
  double delta0 = 0.0;
  Calc_Erdruhedruck_Goldscheider(-alpha, beta, phi, &delta0);
  return delta0;
}

double Calc_Erdruhedruckbeiwert(int edition, double alpha, double beta, double delta_max,
                                double phi, double* delta0) {
  if (edition == 0) return k0_2011(alpha, beta, delta_max, phi, delta0);
  return k0_2017(alpha, beta, phi, delta0);
}

double Calc_Erdruhedruckbeiwert_Last(int edition, double alpha, double beta, double delta_max,
                                     double phi) {
  if (edition == 0) {
    // Gl.(59) scales K0 as Kaq scales Kagh (below), with the ground inclination k0_2011
    // uses.
    const double k0 = k0_2011(alpha, beta, std::fabs(delta_max), phi, nullptr);
    cite(QUELLE_K0Q, "Abschn. 6.4.2, Gl.(59)", ERDDRUCK_WERK_2011);
    const double b = limit_slope(beta, phi);
    return k0 * std::cos(rad(b)) * std::cos(rad(alpha)) / std::cos(rad(alpha + b));
  }
  const double k0 = k0_2017(alpha, beta, phi, nullptr);
  cite(QUELLE_K0Q, "Abschn. 8.2", ERDDRUCK_WERK_2017);
  return k0 / std::cos(rad(beta));
}

double Calc_Kgh_MuellerBreslau(int aktiv, double alpha, double beta, double delta, double phi) {
  cite(QUELLE_KG, "Abschn. 6.2.1, Gl.(7) (Ansatz nach Müller-Breslau)"_cp, ERDDRUCK_WERK_2017);
  const double s = aktiv ? 1.0 : -1.0;
  const double a = aktiv ? alpha : -alpha;
  const double b = aktiv ? beta : -beta;
  const double d = std::fabs(delta);
  const double root = std::sqrt(std::sin(rad(phi + d)) * std::sin(rad(phi - b)) /
                                (std::cos(rad(a - d)) * std::cos(rad(alpha + beta))));
  return sq(std::cos(rad(phi + a))) / (sq(std::cos(rad(alpha))) * sq(1.0 + s * root));
}

// The surcharge and the vertical line-load coefficient are the same rule in both editions;
// they cite the edition their soil-weight coefficient K_agh cites, so that a document lists
// the 2011 edition only where a rule of its own (the at-rest pressure) is used.
double Calc_Kaq_MuellerBreslau(int, double alpha, double beta, double delta, double phi) {
  const double kagh = Calc_Kgh_MuellerBreslau(1, alpha, beta, delta, phi);
  cite(QUELLE_KQ, "Abschn. 6.2.1, Gl.(9)", ERDDRUCK_WERK_2017);
  // A load q on the wedge's ground surface and the wedge's weight stand in the ratio
  // 2 q cos(alpha) cos(beta) / (gamma h cos(alpha + beta)) whatever the slip surface, so
  // Kaq = Kagh cos(alpha) cos(beta) / cos(alpha + beta) (DIN 4085 Gl.(9) writes
  // cos(alpha - beta) with its own alpha).
  return kagh * std::cos(rad(alpha)) * std::cos(rad(beta)) / std::cos(rad(alpha + beta));
}

double Calc_Beiwert_Linienlast_Vertikal(int, int senkrecht, double alpha, double beta,
                                        double delta, double phi) {
  cite(QUELLE_KQ, "Abschn. 6.2.6, Gl.(15)", ERDDRUCK_WERK_2017);
  const double theta = line_load_angle(senkrecht, alpha, beta, delta, phi);
  const double d = std::fabs(delta);
  return std::sin(rad(theta - phi)) * std::cos(rad(d - alpha)) /
         std::cos(rad(theta - d + alpha - phi));
}

double Calc_Beiwert_Linienlast_Vertikal_Lehrbuch(int senkrecht, double alpha, double beta,
                                                 double delta, double phi) {
  cite(QUELLE_KQ, "Abschn. 6.02.4.3, Gl.(6.08)",
       "Dörken/Dehne/Kliesch: Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013"_cp);
  const double theta = line_load_angle(senkrecht, alpha, beta, delta, phi);
  return std::sin(rad(theta - phi)) / std::cos(rad(theta - std::fabs(delta) + alpha - phi));
}

double Calc_Beiwert_Linienlast_Horizontal(int senkrecht, double alpha, double beta,
                                          double delta, double phi) {
  cite(QUELLE_KH, "Abschn. 6.2.8, Gl.(17)", ERDDRUCK_WERK_2017);
  const double theta = line_load_angle(senkrecht, alpha, beta, delta, phi);
  const double d = std::fabs(delta);
  return std::cos(rad(theta - phi)) * std::cos(rad(d - alpha)) /
         std::cos(rad(alpha - d + theta - phi));
}

double Calc_Kpgh_Gekruemmt(double alpha, double beta, double delta, double phi) {
  cite(QUELLE_KG, "Abschn. 7.1, Gl.(41)", ERDDRUCK_WERK_2017);
  const Gekruemmt g = gekruemmt(alpha, beta, delta, phi);
  if (g.frictionless) return horizontal(g);
  const double tp = std::tan(g.phi);
  const double i = std::pow(1.0 - 0.53 * g.delta_p, 0.26 + 5.96 * g.phi);
  const double ground = Num_Round(g.beta, 3) <= 0.0
                            ? std::pow(1.0 + 0.73 * g.beta, 2.89)
                            : std::pow(1.0 + 0.35 * g.beta, 0.42 + 8.15 * g.phi);
  const double a = g.alpha_din;
  const double wall = Num_Round(a, 3) <= 0.0
                          ? std::pow(1.0 + 0.72 * a * tp, 1.03 * g.phi - 3.51)
                          : std::pow(1.0 - 0.0012 * a * tp, 2910.0 - 1958.0 * g.phi);
  return kp_base(g.phi) * i * ground * wall * horizontal(g);
}

double Calc_Kpph_Gekruemmt(double alpha, double beta, double delta, double phi) {
  cite(QUELLE_KQ, "Abschn. 7.1, Gl.(42)", ERDDRUCK_WERK_2017);
  const Gekruemmt g = gekruemmt(alpha, beta, delta, phi);
  if (g.frictionless) return std::cos(g.beta) * horizontal(g);
  const double i = std::pow(1.0 - 1.33 * g.delta_p, 0.08 + 2.37 * g.phi);
  const double ground = Num_Round(g.beta, 3) <= 0.0 ? std::pow(1.0 + 1.16 * g.beta, 1.57)
                                                    : std::pow(1.0 + 3.84 * g.beta, 0.89 * g.phi);
  return kp_base(g.phi) * i * ground * wall_factor_exp(g) * horizontal(g);
}

double Calc_Kpch_Gekruemmt(double alpha, double beta, double delta, double phi) {
  cite(QUELLE_KC, "Abschn. 7.1, Gl.(43)", ERDDRUCK_WERK_2017);
  const Gekruemmt g = gekruemmt(alpha, beta, delta, phi);
  if (g.frictionless)
    return 2.0 * (1.0 + g.beta) * (1.0 - g.alpha_din) / std::cos(g.alpha_din) * horizontal(g);
  const double tp = std::tan(g.phi);
  const double i = std::pow(1.0 - 1.33 * g.delta_p, 0.08 + 2.37 * g.phi);
  const double ground = Num_Round(g.beta, 3) <= 0.0
                            ? std::pow(1.0 + 0.001 * g.beta * tp, 205.4 + 2232.0 * g.phi)
                            : std::exp(2.0 * g.beta * tp);
  const double base = (kp_base(g.phi) - 1.0) * std::cos(g.phi) / std::sin(g.phi);
  return base * i * ground * wall_factor_exp(g) * horizontal(g);
}

double Calc_Kpgh_Tunnelbau(double delta, double phi) {
  cite(QUELLE_KG, "Abschnitt C (Baugruben), Gl.(25)", "Tunnelbau, 1985");
  const Tunnelbau h = tunnelbau(delta, phi);
  const double r = std::sin(rad(h.theta)) * std::cos(rad(h.psi / 2.0)) / h.c;
  const double tf = std::tan(rad(h.theta - phi));
  return (sq(std::tan(rad(h.psi))) * r + std::tan(rad(h.psi / 2.0)) * (r + 1.0) / tf) * r /
         (1.0 + h.td / tf);
}

double Calc_Kpch_Tunnelbau(double delta, double phi) {
  cite(QUELLE_KC, "Abschnitt C (Baugruben), Gl.(26)", "Tunnelbau, 1985");
  const Tunnelbau h = tunnelbau(delta, phi);
  const double tf = std::tan(rad(h.theta - phi));
  const double half = rad(h.psi / 2.0);
  const double th = rad(h.theta);
  return (std::cos(half) * std::sin(th) / h.c * std::tan(rad(h.psi)) +
          std::cos(th) * std::sin(half) * (std::tan(th) + 1.0 / tf) / (2.0 * h.c)) /
         (1.0 + h.td / tf);
}

double Calc_Kpgh_Simmer(double delta, double phi) {
  cite(QUELLE_KG, "Tafel 241.2", "Simmer, K.: Grundbau, T.1, 18.Aufl.");
  // The table holds phi 10 to 45 and wall friction from -phi to -phi/3; it is read only
  // inside these rows and columns, never along a straight line beyond them (such a line
  // falls from phi 40 to 45 at delta = 0 and runs below Kp = 1 for small phi). Between
  // -phi/3 and the smooth wall the value runs towards the exact one of the smooth wall,
  // Rankine's (1 + sin phi) / (1 - sin phi) (there the plane slip surface is exact). That
  // value is the lower bound of the resistance for any wall friction (its stress field holds
  // at a rough wall too), so no wall friction gives less: a table value below it (phi 10 at
  // -phi/3) counts as the bound. Below the table's first column the wall friction is not
  // credited (the bound alone); beyond its last the values of phi 45 hold, which the
  // resistance of steeper friction exceeds.
  if (phi < kSimmer[0][1]) return kp_base(rad(std::fmax(phi, 0.0)));
  const double column = std::fmin(phi, kSimmer[0][kSimmerColumns]);
  const double glatt = kp_base(rad(column));
  const double x = std::fmax(-1.0, -std::fabs(delta / phi));
  const double drittel = kSimmer[kSimmerRows][0];
  double k = 0.0;
  if (x <= drittel) {
    k = Num_Interpolate2D(&kSimmer[0][0], kSimmerRows, kSimmerColumns, x, column, 0);
  } else {
    const double k_drittel =
        Num_Interpolate2D(&kSimmer[0][0], kSimmerRows, kSimmerColumns, drittel, column, 0);
    k = glatt + (std::fmax(k_drittel, glatt) - glatt) * x / drittel;
  }
  return std::fmax(k, glatt);
}

double Calc_Beiwert_Schmal_Gewicht(double k, double phi, double b, double t) {
  return 1.826 * k * (0.6 * std::tan(rad(phi)) + 0.3) * std::sqrt(b / t);
}

double Calc_Beiwert_Schmal_Kohaesion(double k, double phi, double b, double t) {
  return 1.826 * k * (0.9 * std::tan(rad(phi)) + 1.2) * std::sqrt(b / t);
}

double Calc_Erddruck_Mischbeiwert(int aktiv, double* k0, double k, double m) {
  if (aktiv && *k0 < k) *k0 = k;
  if (Num_Round(m, 3) <= 0.0) return *k0;
  if (Num_Round(m - 1.0, 3) < 0.0) return *k0 + m * (k - *k0);
  return k;
}

double Calc_Beiwert_Kraftrichtung(double k, int aktiv, double alpha, double delta) {
  const double d = aktiv ? std::fabs(delta) : -std::fabs(delta);
  return k / std::cos(rad(alpha - d));
}
