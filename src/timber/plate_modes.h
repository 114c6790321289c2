// Fastener design under the EC5 rule sets: the lateral capacity per shear plane (N) of a
// dowel-type fastener in a joint with a steel (category 12) or aluminium plate (16), by the
// failure modes of EN 1995-1-1 8.2.3, without the rope-effect terms.
//
// Plate outside (member 1), f the timber's embedding strength, t its effective thickness:
//   thin plate   11  (√2 − 1)·f·t·d            12  √(2·M·f·d)
//   thick plate  13  f·t·d   14  f·t·d·[√(2 + 4·M/(f·d·t²)) − 1]   15  2·√(M·f·d)
//   between      27, 28, 29: (1 − x)·thin + x·thick, numbered after the thick mode
//   two plates outside a timber middle member t2:
//   thin 19  0.5·f·t2·d  20  √(2·M·f·d); thick 21  0.5·f·t2·d  22  2·√(M·f·d); between 23, 24
// Plate in the middle of two timber members t1: 16  f·t1·d   17  as 14 with t1   18  as 15.
// A plate is thick when t_p ≥ d_p (x = 1), thin when t_p ≤ d_p/2 (x = 0), else x = 2·t_p/d_p − 1,
// with the comparison diameter d_p = VmEingabe.dRechen, × ∛3 for aluminium. Wood screws
// (2-10) take M_y = 0.15·f_u·d^2.6 and, in the modes 14 and 15, M_2 = 0.3·f_u·d^2.6, and
// mode 15 is the smallest of 2·√(M_2·f·d), √2·√((M_2 + M_y)·f·d) (where the unthreaded
// length l_e = l − t1 − lGewinde stays within it divided by f·d) and l_e·f·d + 2·√(M_y·f·d).
// The yield modes carry the factor 1.15 of the standard only while Holz_NAD_EC5 is set.
//
// Each pair of routines: the first from characteristic values, which takes the rope-effect
// addition ergebnis->dFvSeil off the embedding modes (11, 13, 16, 19, 21) and, under rule set
// 1, chooses by design values (value / partial factor of the mode) and writes FvRk, FvRd and
// gammaM; the second from design material values, writing FvRd and modusRd, which the design
// dispatcher keeps. Disc dowels (26-28, 32, 33) compute as bolts.
//
// Units: N, mm, N/mm², Nmm. No module state.
#pragma once

struct VmBemessungsbeiwerte;
struct VmEingabe;
struct VmErgebnis;
struct VmGlied;
struct VmMittel;

// The plate as member 1 (t1, art1) and the timber as member 2 (t2, art2, guete2, alpha2 in
// degrees, its density from ergebnis->rhok2); the effective thickness of nails, staples and
// screws in single shear is ergebnis->eindringTiefe where that is less than t2. Dowels, and
// bolts and ring or disc dowels with a steel grade (stahlGuete ≥ 0), take f_u of the grade,
// every other fastener fuk. Writes blechFall, gammaM, modusRk, FvRk, FvRd, MyRk,
// fukVerwendet, fh2k and hinweis; a shear-plane count other than 1 or 2 gives 0 with mode
// 19. The result record must be given. Returns 0.
int Calc_Versagensmodi_Stahlblech(VmEingabe eingabe, VmErgebnis* ergebnis);
// The same from f·kmod2/gammaM2 and M_y/gammaM3 (kmod2 from the result record; wood screws
// with f_u = 400); the smallest mode governs; in mode 15 of wood screws the last term is
// √2·√(M_y·f·d). Writes FvRd, modusRd, blechFall, MyRd, fukVerwendet and fh2d. Returns 0.
int Calc_Versagensmodi_Stahlblech_Rd(VmEingabe eingabe, VmErgebnis* ergebnis);

// The plate in the middle, the two outer timber members as glied1 (alpha in radians); f_u as
// the caller gives it. Writes gammaM, modusRk, FvRk, FvRd, MyRk, fukVerwendet, fh1k and
// hinweis; the result record must be given. Returns 0.
int Calc_Versagensmodi_Stahlblech_innen(int norm, const VmMittel& mittel, int variante,
                                        const VmGlied& glied1, double fuk,
                                        VmErgebnis* ergebnis);
// The same from f·kmod1/gammaM1 and M_y/gammaM3 (wood screws with f_u = 400); gammaM2 and
// kmod2 are not read. Writes FvRd, modusRd, MyRd, fukVerwendet and fh1d where the record is
// given. Returns 0.
int Calc_Versagensmodi_Stahlblech_innen_Rd(const VmBemessungsbeiwerte& beiwerte,
                                           const VmMittel& mittel, int variante,
                                           const VmGlied& glied1, double fuk,
                                           VmErgebnis* ergebnis);
