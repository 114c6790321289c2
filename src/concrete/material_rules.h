// Concrete and reinforcing-steel material rules by material code (0 DIN 1045 (1988), 1 DIN
// 1045-1, 3 Austrian rules, 4 Eurocode 2; negative = 4; any other code follows DIN 1045-1)
// and class or grade index (material.h). Stresses MN/m², strains per mille with compression
// negative, densities kg/m³.
//
// A concrete is lightweight here when its density is below 2001 (EN 206: at most 2000 kg/m³);
// only then do eta_E = (rho/2200)² and eta1 = 0.4 + 0.6 rho/2200 act (EN 1992-1-1 11.3.1,
// 11.3.2), a normal concrete takes 1 for both at any density. "fcm" is fck + 8 for fck >= 12,
// else fck.
//
// Sources: DIN 1045-1:2008 Tab. 9 (classes C12/15 … C100/115: eps_c1, eps_c1u, eps_c2,
// eps_c2u, eps_c3, n, fctm = 0.30 fck^(2/3) up to C50/60 and 2.12 ln(1 + fcm/10) above,
// Ecm = alpha_i E_c0m, E_c0m = 9500 fcm^(1/3)); EN 1992-1-1:2004 Tab. 3.1 (Ecm = 22 (fcm/10)^0.3
// GPa, eps_c1 = 0.7 fcm^0.31, eps_cu1, eps_c2, eps_cu2, n) and Tab. 11.3.1 (lightweight
// concrete: eta_E, eta1, flcm); DIN 1045:1988 Tab. 9 and 11 (beta_WN, beta_R, moduli); the
// Austrian values from the national concrete standard's class table.
//
// Only the two name routines keep state: a module buffer, overwritten by the next call.
#pragma once

struct NadEC2;
struct StbMaterial;

// Lightweight concrete: density below 2001 kg/m³.
bool Is_Leichtbeton(double rho);

// Strengths.
double Get_fck(int code, int klasse);
double Calc_fcm(int code, double fck, double rho);
// Position 0-23 of the first class among 5-28 matching fck (class = position + 5); 24: none.
int Find_Klasse_Of_fck(double fck);
int Find_Alte_Klasse_Of_fck(double beta_wn);
double Get_Tau_d(int klasse, double fck);

// Moduli.
double Get_Alpha_i(int code, double fck);
// E_cm; `basic` (may be null) receives the basic (tangent) modulus.
double Calc_Ecm(int code, int klasse, double fck, double rho, double* basic);
double Calc_Ec_Tangent(int code, int klasse, double fck, double rho);

// Tensile strength.
double Calc_fctm(int code, int klasse, double fck, double rho, double fallback);
double Calc_fctm_1575(int code, int klasse, double fck, double rho, double fallback);

// Stress-strain laws: the first strain returned, the ultimate strain into `ultimate`.
double Calc_Eps_c2(int code, int klasse, double fck, double rho, double* ultimate);
double Calc_n_Parabola(int code, int klasse, double fck);
double Calc_Eps_c1(int code, int klasse, double fck, double rho, double* ultimate);
double Calc_Eps_c3(int code, int klasse, double fck, double rho, double* ultimate);
double Calc_k_Sargin(int code, double fcm, double ecm, double eps_c1);

// Partial factors and limits.
void Get_Teilsicherheitsbeiwerte(int code, double fck, int situation, double* gamma_c,
                                 double* gamma_s, const NadEC2* nad);
double Get_Gamma_c_Unbewehrt(int situation, double fck, double gamma_c);
double Get_Grenze_xd(const StbMaterial* set, double requested);
double Calc_Wichte(int plain, int lightweight, double rho);
double Select_Material_Constant(double a, double b);

// Steel grades.
double Get_fyk(int sorte);
double Get_ftk(int sorte, double fyk, double* eps_uk);
double Get_Es(int sorte);
int Get_Hochduktil(int sorte);

// Names: the stored list names ("frei" without the leading blank for the user rows).
const char* Get_Betonklasse_Name(int klasse);
const char* Get_Stahlsorte_Name(int sorte, int bending);

// Table names as stored in the rows (" C30/37", " B500A    "); lightweight names for 5-17.
const char* Betonklasse_Table_Name(int klasse);
const char* Betonklasse_Leicht_Name(int klasse);
const char* Stahlsorte_Table_Name(int sorte);
// The class modulus of DIN 1045 (1988) for classes 0-4, else 0.
double Din88_Modulus(int klasse);
