// Stress-strain lines of a cross section's materials: the 25 built-in materials (the β_R
// lines of DIN 1045 (1988) "B15" ... "B55", the design lines f_cd = α·f_ck/γ_c of DIN 1045-1
// "C12/15" ... "C100/115" and reinforcing steels; materials.cpp says what each row holds), the bilinear steel law from a modulus and a strength, the
// strain range of a line, and the evaluation of a line's ten values into at most ten strain
// segments of closed-form shape, which is all the strength analysis ever evaluates.
//
// Units: stresses kN/m², strains per mille, slopes kN/m² per per mille; compression negative.
// 3.4028234663852886e+38 (the largest float, kept as a double) marks "no limit"; it is a
// sentinel, not infinity.
//
// Segment i covers the strains above segment i-1's upper bound; its stress is
// sigma0 + skala·φ(F) with F = (ε − eps0)·faktor and φ by art: -1 no stress at all, 0 zero,
// 1 F, 2 F(2 − F), 3 and ≥ 7 1 − (1 − F)^n, 4 F(n − F)/(1 + F(n − 2)), 5 3F/(F³ + 2),
// 6 1 − √(1 − F²) (3 to 6: 1 for F ≥ 1).
//
// Owns no state: the material table is constant.
#pragma once

#include <cstdint>

struct Materialoptionen;
struct Querschnitt;
struct Spannungsdehnungslinie;
struct Materialwerte;

inline constexpr double kKeineGrenze = 3.4028234663852886e+38;

// The built-in line of that name (exact, case-sensitive), or null. The caller copies it
// (Create_Spannungsdehnungslinie) before changing anything.
const Spannungsdehnungslinie* Lookup_Material(const char* name);
const Spannungsdehnungslinie* Find_Material(const char* name);
int Count_Materials();
const Spannungsdehnungslinie* Get_Material(int index);

// A bilinear steel law: modulus E (N/mm²), strength f (N/mm²), limit strain (per mille; ≤ 0
// gives 150), hardening slope. 1, or 0 without destination.
int Init_Spannungsdehnungslinie_Stahl(double modulus, double strength, double limit,
                                      double slope, Materialwerte* werte);
// One-sided lines: (−|epsu|, no limit), result 1; two-sided: (−|epsu|, |epsu|), result 2;
// 0 when an argument is null.
int Get_Dehnungsgrenzen(const Spannungsdehnungslinie* line, double* lower, double* upper);

// Builds the segment table and the line's own initial-strain plane (options null: flags 0,
// value 0.0). Always 1; the checked form answers 0 for a null line and touches nothing.
int Setup_Spannungsdehnungslinie(Spannungsdehnungslinie* line, const Materialoptionen* options);
int Setup_Spannungsdehnungslinie_Checked(Spannungsdehnungslinie* line,
                                         const Materialoptionen* options);

// Every line of the section with the section's options: clears the section's bit 0x2000,
// sets it when a line carries an initial strain, sets 0x4. 1 when every line was present.
int Calc_Materialwerte(Querschnitt* section);
// As Calc_Materialwerte (result 1), then range 1 removes every compression stress, range 2
// every tension stress from the segments.
int Calc_Materialwerte_Bereich(Querschnitt* section, int range);

