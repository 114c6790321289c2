// Timber members and fastener rows: buckling and lateral-buckling factors, the minimum timber
// thickness against splitting (EN 1995-1-1 (8.18), (8.19)), the effective number of
// fasteners in a row (EN 1995-1-1 (8.17), (8.34), (8.71) and their DIN 1052 forms), hole
// diameters, spacing tests and a few factors. Lengths in mm, angles in degrees, densities in
// kg/m³. With Holz_NAD_EC5 set the EC5 form applies where a routine has two.
//
// No module state.
#pragma once

double Calc_Sigma_m_crit(double a, double b, double c, double d);
double Get_Beta_c(unsigned category);
double Calc_Lambda_rel(double lambda, double fc, double E);
double Calc_k_Knick(double betaC, double lambdaRel);
double Calc_kc(double k, double lambdaRel);
double Calc_Lambda_rel_m(double fm, double sigmaCrit);
double Calc_tMin_Spalten_819(double d, double rhok);
double Calc_tMin_Spalten_818(double d, double rhok);
double Calc_kv_Ausklinkung(double kn, double i, double h, double alpha, double x);

double Calc_n_hoch_09(int n);
// Dowels, bolts and large screws: n^0.9 · (a1 / (13·d))^¼ (10·d without the annex block)
// along the grain, n across it, linear between; the angle reduced into 0…90° by symmetry.
double Calc_nef_Stabduebel(double d, int n, double a1, double winkel);
// Ring and disc dowels: 2 + (1 - n/20)·(n - 2), 10 above 20 fasteners; without the annex
// block linear to n across the grain, at most 10.
double Calc_nef_Duebel(int n, double winkel);
// Nails, staples and small screws: n^k with k by the spacing (Calc_kef_Nagelreihe).
double Calc_nef_Nagel(double d, int vorgebohrt, int n, double a1, double winkel);
double Calc_nef_Variante(double a, int n, double c, double d, double winkel);
// By fastener type.
double Calc_nef(int typ, double d, int vorgebohrt, int n, double a1, double winkel);

int Ist_Stiftfoermig(int typ);
double Get_Lochdurchmesser(double d);
int Pruefe_Abstand_4d(double a, double b, double c, double d);
int Pruefe_Abstand_4d_B(double a, double b, double c);
double Get_Abminderung_Rand(double a, double b, int flag);
double Get_Faktor_Seitenverhaeltnis(int flag, double a, double b);
double Get_Faktor_Stufen(double x);
double Calc_Faktor_450(double x);
