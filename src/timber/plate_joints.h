// Fastener design: the characteristic lateral capacity per shear plane (N) of a nail,
// staple, screw, dowel or bolt whose joint has a steel or aluminium plate, by the simplified
// method of DIN 1052:2008.
//
// A plate is thin (class 0, λ = 0) up to half the diameter, thick (class 2, λ = 1) from the
// diameter on, and between (class 1) λ = 2·tp/d - 1; an aluminium plate counts with
// 1.4422·d (the cube root of 3) in place of d. The special nails 22-24 count as thick in a
// plate of at least 2 mm (aluminium 2.884 mm), the connector nails and screws 45 and 46 as
// thick with λ = -1.
//
// The yield moment of the capacity is 0.3·f_u·d^2.6, for wood screws (2-10) 0.15·f_u·d^2.6
// (their required thickness takes 0.3·f_u·d^2.6), for a bolt with its thread in the shear
// plane 0.3·f_u·d_s^2.6 with the thread diameter; the approved screws and the connector
// screw take their tables. The embedding strength at the angle α (radians) between force
// and grain is f_h,α = 0.082·(1 - 0.01·d)·ρk / (cos²α + k90·sin²α), with k90 = 1 for a
// dowel up to 8 mm.
//
// The timber member gives t, rho (ρk), art, guete and alpha; the plate its thickness t and
// its category art (12 steel, 16 aluminium) and guete. variante selects the second yield
// moment table of the approved screws. The result record is written where given: the
// values of the capacity (fukVerwendet, MyRk, kEindring, k90, fh0k, fh1k/fh2k), the
// required thicknesses tMin1 and tMin2, and from the routines that classify the plate
// blechFall, blechAnteil (λ) and FvRk. An embedding strength that is not positive credits
// no capacity.
//
// No module state.
#pragma once

struct Lochleibungsformel;
struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// The class of a plate tp thick of category art for a fastener of type typ and diameter d;
// writes λ where asked.
int Get_Blechklasse(int typ, int art, double d, double tp, double* lambda);

// A thick plate beside the timber member: √2 · k_t · √(2·d·M_y·f_h,α), k_t = t / t_req up to
// 1 with t_req = 4.6 · √(M_y / (f_h,2·d)) (24 for ring dowels 25-28) from the embedding
// strength of the timber member (hole d + 1 for a bolt that is not fitted).
double Calc_Stahlblech_Dick(const VmMittel& mittel, int variante, const VmGlied& holz, double fu,
                            const Lochleibungsformel* formel1, const Lochleibungsformel* formel2,
                            VmErgebnis* ergebnis);
// The plate as member 1 with n shear planes, classified for the diameter d2: thick as
// above, thin k_t · √(2·d·M_y·f_h,α), between λ · thick + (1 - λ) · thin.
double Calc_Stahlblech_Aussen(int n, const VmMittel& mittel, double d2, int variante,
                              const VmGlied& blech, const VmGlied& holz, double fu,
                              VmErgebnis* ergebnis);
// Nails and screws of length l driven at psi degrees through the plate (member 1) into the
// timber (member 2, holz.t its thickness): k_E · k_B · √(2·M_y·f_h,2·d) with the plate factor
// k_B (thin 1.0, thick 1.4, linear between; 0.6 for types 45 and 46) and the penetration
// factor k_E; tMin2 is the required penetration, 9·d to 10·d (8·d for 45 and 46).
double Calc_Stahlblech_Nagel(int n, const VmMittel& mittel, double l, double psi, int variante,
                             const VmGlied& blech, const VmGlied& holz, double fu,
                             VmErgebnis* ergebnis);
