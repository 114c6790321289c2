// Fastener design: the bearing of a bolt or dowel in an aluminium plate (material category
// 16) after EN 1999-1-1 Table 8.5, F_b,Rk = k1 · α_b · f_u · d · t. The plate is always
// taken at its minimum spacings and edge distances, so k1 and α_b come out as fixed numbers
// (1.66 and 0.4) for every diameter.
//
// d is the fastener diameter in mm; passgenau 0 means a hole of d0 = d + 1 mm, else d0 = d.
// A hole diameter that is not positive gives the factors 0 (no bearing credited).
//
// No module state.
#pragma once

struct VmMittel;

// p1 = 2.2·d0 (along the force), e1 = 1.2·d0 (end), e2 = 1.2·d0 (edge), p2 = 2.4·d0
// (across the force); each place may be null.
void Get_Alu_Mindestabstaende(double d, int passgenau, double* p1, double* e1, double* e2,
                              double* p2);
// min(1.4·p2/d0 - 1.7, 2.5): the inner-row term only.
double Get_Alu_k1(double d, int passgenau);
// min(p1/(3·d0) - 0.25, e1/(3·d0)).
double Get_Alu_alpha_b(double d, int passgenau);
// k1 · α_b · v, with k1 = min(1.4·p2/d0 - 1.7, 2.8·e2/d0 - 1.7, 2.5); the two factors go to
// k1 and alphaB where given.
double Calc_Alu_Lochleibung_Faktor(double d, int passgenau, double v, double* k1, double* alphaB);
// k1 · α_b · f_u · d · t of one fastener (mittel.d, mittel.passgenau) in a plate t mm thick
// of tensile strength fu (N/mm²), in N.
double Calc_Alu_Lochleibung(const VmMittel& mittel, double t, double fu, double* k1,
                            double* alphaB);
