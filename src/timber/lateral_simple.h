// Fastener design: the characteristic lateral capacity per shear plane (N) of nails, staples,
// wood screws, approved screws, dowels and bolts by the simplified method of DIN 1052:2008:
// the capacity with sufficient member thicknesses, √(2·M_y·f_h,1·d) (nails) or
// √(2β/(1+β))·√(2·M_y·f_h,1·d), times a reduction k for too thin a side member (member 1)
// or too short a penetration into member 2, times a material factor.
//
// The required thicknesses take the embedding strengths at 90° to the grain:
//   member 1  t1,req = 2.3 · (1 + √(β'/(1+β'))) · √(M_y / (f'_h,1 · d))
//   member 2  1.15 · (2 + 2/√(1+β')) · √(M_y / (d · f'_h,2))  (point in member 2, nails)
//             1.15 · 4/√(1+β') · √(M_y / (d · f'_h,2))        (otherwise)
// beside a metal plate 9·d to 10·d (nails) or 4.6 · √(M_y / (d · f''_h,2)) (staples, screws).
// Panel side members need 7·d (OSB, particleboard, plywood of the listed grades), 6·d
// (fibreboard, other plywood) or 10·d (gypsum board); Fermacell 7·d.
//
// Lengths mm, f_u,k N/mm², densities kg/m³, yield moments Nmm. The members' alpha (angle
// between force and grain, radians) is read where a routine takes angles. Where the result
// record is given, the routines write kEindring (k), fukVerwendet, MyRk, fh1k, fh2k and, by
// routine, faktorA, beta and FvRk. An embedding strength that is not positive gives the
// capacity 0.
//
// No module state; the penetration check appends its codes to the message lists.
#pragma once

struct Lochleibungsformel;
struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// Nails (mittel.d, mittel.vorgebohrt) through a Fermacell side member, single shear, force
// along the grain: 0.7 · k · √(2·M_y·f_h,1·d) with the thin-board factors.
double Calc_Nagel_Fermacell(const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                            const VmGlied& glied2, VmErgebnis* ergebnis);
// Staples through a Fermacell side member: 1.4 · k · √(2·M_y·f_h,1·d).
double Calc_Klammer_Fermacell(const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                              const VmGlied& glied2, VmErgebnis* ergebnis);
// Nails through a panel side member into timber (n shear planes): k · A · √(2·M_y·f_h·d) with
// the material factor A (faktorA).
double Calc_Nagel_Platte(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                         const VmGlied& glied2, const Lochleibungsformel* formel1,
                         const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
// Staples (two legs): 2·k·√(2·M_y·f_h,1·d) between softwood members, with 2β/(1+β) from a
// timber side member, 2·k·A·√… through a panel; 0 for other side members.
double Calc_Klammer(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                    const VmGlied& glied2, const Lochleibungsformel* formel1,
                    const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
// Nails between timber members (force along the grain): k · √(2β/(1+β)) · √(2·M_y·f_h,1·d);
// writes beta and FvRk too.
double Calc_Nagel_Holz(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                       const VmGlied& glied2, const Lochleibungsformel* formel1,
                       const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
// 800 for categories other than gypsum board (5); for it 950 for 1 ≤ x ≤ 1.25, 680 for
// 1.25 < x ≤ 1.6, else 0.
double Get_Wert_Gipskarton(double x, int category);

// Wood screws (types 2-10): M_y = 0.15·f_u·d^2.6 for the capacity, 60·d^2.6 for the side
// member's and 0.3·f_u·d^2.6 for member 2's required thickness. Writes beta and FvRk.
double Calc_Holzschraube(int n, const VmMittel& mittel, double l, double fuk, const VmGlied& glied1,
                         const VmGlied& glied2, const Lochleibungsformel* formel1,
                         const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
// Approved screws (11-15, 43, 44; mittel.typ) driven at psi degrees, yield moment by their
// approvals (variante selects the second rule); k from the thickness and penetration check
// with f_u,k 400. fukVerwendet is 400.
double Calc_Zulassungsschraube(int n, const VmMittel& mittel, double l, double psi, int variante,
                               const VmGlied& glied1, const VmGlied& glied2,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
// Dowels and bolts by the dowel rules (mittel.d, passgenau: 0 a hole of d + 1 mm, gewinde:
// the yield moment at the threaded part's diameter). tMin1 and tMin2 of the record keep the
// largest required thicknesses over the calls on it; hinweis the embedding routine's code.
// The result record must be given (0 without it).
double Calc_Bolzen_Vereinfacht(int n, const VmMittel& mittel, int variante, double fuk,
                               const VmGlied& glied1, const VmGlied& glied2,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
