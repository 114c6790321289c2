// Concrete and reinforcing-steel records of the old German code DIN 1045 (7.88) and of
// DIN 1045-1: fixed-size records, their class and grade tables, the initialisers, the
// DIN 1045-1 formulas for moduli, tensile strengths, strength development and partial
// factors, and the versioned record files of the DIN 1045-1 records.
//
// Units differ from the design options: strengths and moduli here are kN/m² (1000 times
// the MN/m² of Bemessungsoptionen) and strains are plain fractions (-0.0035, not -3.5 per
// mille). Compression strains are negative.
//
// The wall does not call this library; the dialog kit's material page and the design
// programs of other hosts do. Owns no module state: the old-code initialisers only print
// their notes on the console.
//
// Record files (on the current files of base/record_file.h): a concrete record has the
// structure version 1.2 and holds its name, f_ck, alpha, eps_c2, eps_c2u, n, the
// lightweight flag, rho, a constant 0, the validity flag and E_cm; eps_c1 and eps_c1u are
// not stored. A steel record has the structure version 1 and holds the name, f_yk, f_tk,
// eps_uk, E_s and a constant 0. A record that begins with its name (a name that does not
// begin with a digit) is a record of version 0. Results 0 ok, 1 error.
#pragma once

#include <cstdint>

inline constexpr int kDin88NameSize = 24;  // 23 characters and the end
inline constexpr int kDin1NameSize = 49;   // 48 characters and the end

struct BetonDIN1045_88 {
  char name[kDin88NameSize];
  double beta_wn;        // nominal strength
  double beta_r;         // calculation strength
  double tau_011;        // shear stress limit of slabs
  double tau_012;        // shear stress limit of beams
  double tau_02;         // upper shear stress limit
  double bond_good;      // permitted bond stress, good bond
  double bond_moderate;  // permitted bond stress, moderate bond
  double e_b;            // modulus
};

struct StahlDIN1045_88 {
  char name[kDin88NameSize];
  double beta_s;        // yield strength
  double eps_limit;     // limit strain
  double grade_factor;
  double e_s;
};

struct BetonDIN1045_1 {
  char name[kDin1NameSize];
  double fck;
  double alpha;  // reduction factor of the design strength
  double eps_c1;
  double eps_c1u;
  double eps_c2;
  double eps_c2u;
  double n;  // exponent of the parabola
  int32_t lightweight;  // 0 normal concrete, else lightweight
  double rho;           // kg/m³
  int32_t valid;        // 1 after every initialiser
  double ecm;
};

struct BetonstahlDIN1045_1 {
  char name[kDin1NameSize];
  double fyk;
  double ftk;
  double eps_uk;
  double es;
};

// DIN 1045 (7.88). Indexes out of the tables are clamped (concrete 0..4, steel 0..2).
// Init_Beton_DIN1045_88 returns the clamped index + 5.
int Init_Beton_DIN1045_88(BetonDIN1045_88* record, int index);
// Free materials do not exist in this code: a console note, then "B25" / "BSt 500 S".
// Both return 1.
int Init_Free_Beton_DIN1045_88(BetonDIN1045_88* record);
void Init_Betonstahl_DIN1045_88(StahlDIN1045_88* record, int index);
int Init_Free_Betonstahl_DIN1045_88(StahlDIN1045_88* record);
// Every record is accepted: 1.
int Check_Beton_DIN1045_88(const BetonDIN1045_88* record);
int Check_Betonstahl_DIN1045_88(const StahlDIN1045_88* record);

// DIN 1045-1. Class indexes 0..14 (C12/15 .. C100/115; lightweight LC12/13 .. LC60/66 for
// 0..10). An index beyond the table stores only the lightweight flag and the density.
void Init_Beton_DIN1045_1(BetonDIN1045_1* record, int index, int lightweight, double rho);
// An old grade (0..4, clamped) as a DIN 1045-1 concrete; returns the interval of the
// strain interpolation (see Interpolate_Beton_Eps_C1).
int Init_Beton_DIN1045_1_From_B(BetonDIN1045_1* record, int old_index);
void Copy_Beton_DIN1045_1(BetonDIN1045_1* target, const BetonDIN1045_1* source);
// Index 0 "BSt 500 (A)", 1 "BSt 500 (B)"; any other index leaves the record alone.
void Init_Betonstahl_BSt500(BetonstahlDIN1045_1* record, int index);
// An old steel (0..2, clamped) as a DIN 1045-1 reinforcing steel.
void Init_Betonstahl_From_Old(BetonstahlDIN1045_1* record, int old_index);

// eps_c1 and eps_c1u of a normal concrete of strength fck, interpolated linearly between
// the classes of the table. Returns k when fck lies between the classes k - 1 and k
// (1..14), 0 at or below C12/15 and 15 above C100/115.
int Interpolate_Beton_Eps_C1(double* eps_c1, double* eps_c1u, double fck);

// E_c0m = 9500·(f_ck + 8)^(1/3) and E_cm = alpha_i·E_c0m with alpha_i = 0.8 + f_cm/440
// (at most 1), f_cm in MN/m² (DIN 1045-1 Tab. 9), in kN/m².
double Calc_Beton_Ec0m(double fck);
double Calc_Beton_Ecm(double fck);
// eta_1 = 0.4 + 0.6·rho/2200 of lightweight concrete (rho below 2001), 1 for normal concrete.
double Calc_LC_Eta1(double rho);
// f_ctm = 0.30·f_ck^(2/3), from C55/67 2.12·ln(1 + f_cm/10), rounded to 0.1 MN/m², times
// eta_1; f_ctk;0.05 is 0.7 of it.
double Calc_Beton_Fctm(double fck, double rho);
double Calc_Beton_Fctk005(double fck, double rho);
// The strength development beta_cc(t) = exp(s·(1 - (28/t)^(1/2))); the second argument is
// not used. Cement types 1, 2, 3 take s = 0.38, 0.25, 0.20, any other 0.21.
double Calc_Beton_Beta_cc(double t, double unused, int cement_type);
// gamma_c: 1.3 in situation 1, 1.0 in situation 4, else 1.5, times the high-strength
// factor 1/(1.1 - f_ck/500) (f_ck in MN/m²) when that exceeds 1.
double Calc_Gamma_C(double fck, int situation);
// gamma_s: 1.0 in situation 1, else 1.15.
double Calc_Gamma_S(int situation);
// -a·b/c, 0 for |c| below 0.00001.
double Calc_Neg_Ratio(double a, double b, double c);

// Record files. The writers refuse a name the file cannot hold (one beginning with '#')
// and write nothing then; the readers leave a partly filled record behind an error, and a
// record newer than the program is an error.
int Write_Beton_DIN1045_1(const BetonDIN1045_1* record);
int Read_Beton_DIN1045_1(BetonDIN1045_1* record);
int Write_Betonstahl_DIN1045_1(const BetonstahlDIN1045_1* record);
int Read_Betonstahl_DIN1045_1(BetonstahlDIN1045_1* record);
