// Fastener design: the rope effect — what a fastener's axial (withdrawal) resistance adds to
// its lateral capacity — and the stand-alone design of the axial capacity of one fastener,
// with the working values the fastener design derives from the input on the way: the
// members' modification factors, the member value that the withdrawal routines take as the
// bearing strength under a washer, and the penetration of nails, staples and screws.
//
// Share k of the lateral capacity F by type (EN 1995-1-1 8.2.2(2) with the EC5 annex block,
// DIN 1052 12.2 without it): screws 1.0; nail and staple 0.15 (DIN 0.5); special nails 0.5;
// type 46 0.4 (DIN 0.5); toothed-plate dowels and bolts 0.25; ring dowel, dowel and disc
// dowel B 0.5. The addition is min(k·F, 0.25·F_ax,k); type 45 with the block takes
// 0.6·F_ax,k alone.
//
// Forces in N, lengths mm; member values in kN/m² from the grade library (N/mm² after the
// × 0.001 of the callers). No module state; the withdrawal routines and the penetration
// check write the code lists of message_lists.h.
#pragma once

struct VmEingabe;
struct VmErgebnis;
struct VmEinschlagtiefe;

// The rope-effect addition to F (s the penetration and K the member value, both handed on to
// the withdrawal routine), also stored in ergebnis->dFvSeil. 0 when the effect is not
// admissible or without a result record; dFvSeil is then left alone.
double Calc_Einhaengeeffekt(VmEingabe eingabe, double F, double s, double K,
                            VmErgebnis* ergebnis);

// A complete design of the axial capacity of one fastener: the result record and both code
// lists are emptied, densities, kmod and the effective lengths set up, then FaxRk by the
// withdrawal routine of the active rules (kN with ausgabeKN). Always 0.
int Calc_Axialtragfaehigkeit(VmEingabe eingabe, VmErgebnis* ergebnis);

// The characteristic axial capacity by the withdrawal routine of the active rules (EC5 while
// Holz_NAD_EC5 is set, else DIN 1052) for the penetration s and the member value K (N/mm²).
double Calc_Vm_Ausziehtragfaehigkeit(const VmEingabe& eingabe, double s, double K,
                                     VmErgebnis* ergebnis);

// kmod1 and kmod2 of the result record: the input's kmod unless kmodBerechnen is set or kmod
// is (nearly) 0; then each member that is not a metal plate from the grade library with its
// service class and the load-duration class, and a metal plate takes the other member's.
void Set_Vm_kmod(const VmEingabe& eingabe, VmErgebnis* ergebnis);

// The characteristic value (kN/m²) of member 1 or 2 that the withdrawal routines take as the
// bearing strength under a washer: compression perpendicular to the grain of solid timber,
// glulam and laminated beech, the panel value of the panels; member 1 of a user grade (-999
// or 14) 1000 × its kennwert; 0 for a metal plate and for a material without the value.
double Get_Vm_Gliedwert(const VmEingabe& eingabe, int glied);

// The penetration of a nail, staple or screw into member 2 by the thickness and penetration
// check (predrilled holes as vorgebohrt says), with its effective shear planes and required
// thicknesses where out is given; for every other type t2 and out left alone.
double Calc_Vm_Eindringtiefe(const VmEingabe& eingabe, int vorgebohrt, const VmErgebnis& ergebnis,
                             VmEinschlagtiefe* out, int* fall);
