// Timber members: small factor and strength functions of the member checks — compression
// perpendicular to the grain (kc,90), the crack factor of shear (kcr), the fire-design
// factors of EN 1995-1-2 (k_fi, k0, the effective charring depth, the residual-section
// factor), design strengths from the characteristic values of Get_Holz_Kennwerte
// (N/mm² = kN/m² · 0.001, times kmod/γM) and the reduced tensile strength of a member
// weakened by fasteners.
//
// While Holz_NAD_EC5 is null the DIN 1052 rules apply; with the annex block its variant
// (the shear rules), its crack rule with kcr solid/other and its switch of reduced joints
// (NA 8.1.6) decide. Times in minutes, lengths in mm, charring rates in mm/min.
//
// No module state.
#pragma once

double Get_kc90(int category, double l1, double h);
double Get_kcr(int category, double fvk);
double Get_k_fi(int category);
double Get_k0(int geschuetzt, double t, double tch);
// d_ef for the charring rate beta after t minutes; tf the failure time of the protection,
// tch the start of charring behind it, ka and kb the factors of the charring phases.
double Calc_Abbrandtiefe_ef(double beta, double t, double tf, double tch, double ka, double kb);
// 1 - p/(225·A_r) of the residual section (exposure kind 0 four sides, 1 and 3 three sides
// with one h face protected, 2 and 4 with one b face protected); 0.001 for A_r ≤ 0.
double Calc_Restflaeche_Faktor(int art, double dEf, double b, double h);
// 2, 3, 5, 6, 7 by category and x; -1 for other categories.
int Get_Kategorie_Klasse(int category, double x);

// Design strengths in N/mm²; the size factor of Get_Holz_Kennwerte through kh where given.
double Calc_Bemessungswert_1(int category, int grade, int kind, double size1, double size2,
                             double kmod, double gammaM, double* kh);  // bending
double Calc_Bemessungswert_2(int category, int grade, int kind, double size1, double size2,
                             double kmod, double gammaM, double* kh);  // tension
double Calc_Bemessungswert_3(int category, int grade, int serviceClass, double size, double kmod,
                             double gammaM);  // compression parallel to the grain
double Calc_Bemessungswert_Schub(int category, int grade, int kind, double size, double kmod,
                                 double gammaM);
// The tensile strength reduced for a member with fasteners of type typ, N/mm², and its design
// value.
double Calc_Wert_Verbindung(int typ, int vorgebohrt, int category, int grade, int kind,
                            double size1, double size2, double* kh);
double Calc_Bemessungswert_Verbindung(int typ, int vorgebohrt, int category, int grade, int kind,
                                      double size1, double size2, double* kh, double kmod,
                                      double gammaM);
double Get_Eins();
