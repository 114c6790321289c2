// Fastener design: the closed-form material formulas of a fastener in one member: the
// characteristic embedding strength f_h,k (N/mm²) in solid timber, plywood, particleboard
// and OSB, fibreboard and gypsum board, the factor k90 for loading at an angle to the grain,
// two minimum values of connectors, and the displacement modulus K_ser (N/mm) of one
// fastener between two members.
//
// d is the fastener diameter in mm (the connector diameter of ring and disc dowels), t a
// panel thickness in mm, ρ a characteristic density in kg/m³, angles in radians.
// Holz_NAD_EC5 null selects the DIN 1052 rules.
//
// No module state.
#pragma once

struct VmGlied;
struct VmMittel;
struct VmMaterialFrei;

// 0.082·ρ·(1 - 0.01·d) predrilled, else 0.082·ρ·d^-0.3.
double Calc_Lochleibung_Holz(double d, double rho, int predrilled);
// 0.11·ρ·(1 - 0.01·d) predrilled, else 0.11·ρ·d^-0.3.
double Calc_Lochleibung_Sperrholz(double d, double rho, int predrilled);
// 50·d^-0.6·t^0.2 predrilled, else 65·d^-0.7·t^0.1.
double Calc_Lochleibung_Spanplatte(double d, double t, int predrilled);
// 30·d^-0.3·t^0.6.
double Calc_Lochleibung_Faserplatte(double d, double t);
// 3.9·d^-0.6·t^0.7.
double Calc_Lochleibung_Gipsplatte(double d, double t);
// 37·(1 - 0.01·d).
double Calc_Lochleibung_37(double d);
// 0.082·ρ·d^-0.15 over the three angle terms of α, β and ε.
double Calc_Lochleibung_Winkel(double d, double rho, double alpha, double beta, double epsilon);
// max(3·d, 24) and max(5·d, 24).
double Get_Mindestwert_3d(double d);
double Get_Mindestwert_5d(double d);

// k90 of a material category; 0 for a category without one. Under DIN 1052 (no annex block)
// 1 for every d up to 8 mm.
double Get_k90(double d, int category);

// K_ser of one fastener between member 1 and member 2; the densities come from the grade
// tables (category, grade, thickness of each member), not from the members' rho. Doubled
// when either member is a metal plate; 0 for a fastener type without a rule.
double Calc_Verschiebungsmodul(const VmMittel& mittel, const VmGlied& glied1,
                               const VmGlied& glied2, const VmMaterialFrei* user);
