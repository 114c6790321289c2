// Fastener design: the characteristic capacity (N) of one connector of special design — ring
// dowel (type 25), disc dowel (31) and the toothed-plate dowels (26, 27, 28, 32, 33) — after
// DIN 1052:2008 and EN 1995-1-1 8.9 and 8.10. The bolt of the joint is computed separately.
//
// dc is the connector diameter and he its embedment depth (mm, from the connector tables),
// rhok the characteristic density that counts for the joint (kg/m³); the members give their
// thicknesses t. Angles between force and grain are in degrees here. Where the result
// record is given, the routines write the factors kAlpha, kRho, kDicke (the thickness
// factor), kRand and a3tDuebel (toothed plates) and the required thicknesses tMin1, tMin2;
// without it they return the same value and write nothing.
//
// No module state; Holz_NAD_EC5 set selects the EC5 variants named below.
#pragma once

struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// k_α = 1 / ((1.3 + 0.001·dc)·sin²α + cos²α).
double Get_Duebel_Winkelfaktor(double dc, double alpha);

// k_t · k_ρ · k_α · min(35·dc^1.5, 31.5·dc·he); the members need 3·he and 5·he, at least
// 24 mm (else k_t = min(t1/R1, t2/R2)); k_ρ = ρ/350 up to 1.75.
double Calc_Ringduebel(double dc, double he, double alpha, const VmGlied& glied1,
                       const VmGlied& glied2, double rhok, VmErgebnis* ergebnis);
// The same base value, 35·dc^1.5 × 1.1 with the EC5 block; only member 2 counts, with a
// tenth of max(5·he, 24) as its required thickness.
double Calc_Scheibenduebel(double dc, double he, double alpha, const VmGlied& glied2, double rhok,
                           VmErgebnis* ergebnis);
// Toothed plates between timber members (mittel.typ; mittel.d the bolt diameter):
// 25·k_t·k_ρ·dc^1.5 (28, 33) or 18·k_t·k_ρ·dc^1.5 (26, 27, 32), 0 for any other type. With
// the EC5 block k_ρ is at most 1.5 and the end distance a3 and its factor k_a are worked out
// for the report; k_a does not enter the value.
double Calc_Einpressduebel(const VmMittel& mittel, double dc, double he, const VmGlied& glied1,
                           const VmGlied& glied2, double rhok, VmErgebnis* ergebnis);
// The same with a metal plate as member 1: k_t = t2 / max(5·he, 24) up to 1; tMin2 is
// lowered to that thickness where it holds more.
double Calc_Einpressduebel_Stahlblech(const VmMittel& mittel, double dc, double he,
                                      const VmGlied& glied2, double rhok, VmErgebnis* ergebnis);
