// Fastener design under the EC5 rule sets (VmEingabe.norm 1 or 2): the lateral capacity per
// shear plane (N) of a dowel-type fastener between two timber or panel members by the
// failure modes of EN 1995-1-1 8.2.2 (Johansen), and the partial factor of each failure
// mode that the plate joints (plate_modes.h) share.
//
// Modes, f1 and f2 the embedding strengths of member 1 and 2, t1 member 1's thickness, s the
// effective thickness of member 2, β = f2 / f1, M the yield moment:
//   single shear  1  f1·t1·d                  2  f2·s·d
//                 3  f1·t1·d/(1+β) · [√(β + 2β²(1 + r + r²) + β³r²) − β(1 + r)], r = s/t1
//                 4  f1·t1·d/(2+β) · [√(2β(1+β) + 4β(2+β)·M/(f1·d·t1²)) − β]
//                 5  f1·s·d/(1+2β) · [√(2β²(1+β) + 4β(1+2β)·M/(f1·d·s²)) − β]
//                 6  √(2β/(1+β)) · √(2·M·f1·d)
//   double shear  7  f1·t1·d    8  0.5·f2·s·d    9  as 4    10  as 6
// without the rope-effect terms; the factors 1.05 (modes 4, 5, 9) and 1.15 (6, 10) of the
// standard enter only while the EC5 annex block Holz_NAD_EC5 is set. The characteristic
// routine takes the rope-effect addition ergebnis->dFvSeil off the embedding modes 1, 2, 7
// and 8 (the design dispatcher adds it back afterwards).
//
// Partial factors by mode: 1.3 where only the timber yields, 1.2 with one plastic hinge,
// 1.1 with two (modes 11-29 are those of the plate joints).
//
// Units: N, mm, N/mm², Nmm; the members' alpha in radians, the screwing angle psi in degrees.
// An embedding strength that is not positive makes the modes that carry it 0, never NaN.
//
// No module state; the penetration check appends its codes to the message lists.
#pragma once

struct Lochleibungsformel;
struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// The factors that turn characteristic material values into design values: the partial
// factors of member 1, member 2 and the fastener's steel (VmEingabe.gammaM1 to gammaM3, all
// positive) and the modification factors of the two members (VmErgebnis.kmod1, kmod2).
struct VmBemessungsbeiwerte {
  double gammaM1 = 0.0;
  double gammaM2 = 0.0;
  double gammaM3 = 0.0;
  double kmod1 = 0.0;
  double kmod2 = 0.0;
};

// Rule set 2: 1.0. Otherwise the annex block's partial factor for connections while it is
// set, else the factor of the mode (1-29) from the table; -1.0 for any other mode.
double Get_GammaM_Versagensmodus(int modus, int norm);

// The factor of EN 1995-1-1 8.2.2 and 8.2.3 on a hinge mode while the annex block is set:
// 1.05 for the modes 4, 5 and 9, 1.15 for 6, 10, 12, 15, 18, 20 and 22; else 1.
double Get_EC5_Faktor_Versagensmodus(int modus);

// The diameter the embedding strength takes: d + 1 mm for a bolt (30) whose hole is not
// fitted (passgenau 0), else d.
double Get_Lochleibung_Durchmesser(const VmMittel& mittel);

// The yield moment of the failure modes by fastener type (mittel.typ): approved screws by
// their tables (variante selects the second rule), a bolt (30) with its thread in the shear
// plane 0.3·f_u·d_s^2.6 at the thread diameter, the connector screw 46 3500 or 5000; wood
// screws (2-10) take holzschraube, which the caller's rule gives; every other type
// 0.3·f_u·d^2.6.
double Calc_Fliessmoment_Versagensmodi(const VmMittel& mittel, int variante, double fuk,
                                       double holzschraube);

// Characteristic capacity between two timber members (n shear planes, fastener of length l
// driven at psi degrees, screw variant variante, tensile strength fuk). Rule set 1 chooses
// the mode by its design value (value / factor of the mode) and reports the characteristic
// value of that mode; rule set 2 the smallest value. Writes hinweis (the embedding routine's
// code), gammaM, modusRk, kEindring (1), MyRk, fukVerwendet, fh1k, fh2k, beta and FvRk. The
// result record must be given. Returns 0.
int Calc_Versagensmodi_Holz(int norm, int n, const VmMittel& mittel, double l, double psi,
                            int variante, const VmGlied& glied1, const VmGlied& glied2,
                            double fuk, const Lochleibungsformel* formel1,
                            const Lochleibungsformel* formel2, VmErgebnis* ergebnis);

// The same from design values f_h,i·kmod,i/γ_Mi and M_y/γ_M3 (wood screws M_y = 60·d^2.6),
// the smallest mode governing, without the rope-effect deduction. Writes modusRd,
// kEindring, MyRd, fukVerwendet, fh1d, fh2d, beta and FvRd where the record is given; with a
// design embedding strength of member 1 of (nearly) 0 only MyRd, fukVerwendet, fh1d, fh2d
// and FvRd = 0. Returns 0.
int Calc_Versagensmodi_Holz_Rd(const VmBemessungsbeiwerte& beiwerte, int n,
                               const VmMittel& mittel, double l, double psi, int variante,
                               const VmGlied& glied1, const VmGlied& glied2, double fuk,
                               const Lochleibungsformel* formel1,
                               const Lochleibungsformel* formel2, VmErgebnis* ergebnis);
