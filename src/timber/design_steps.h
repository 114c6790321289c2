// Fastener design: the steps of Vm_Bemessung that depend on the fastener type — the minimum
// spacings of both members and the lateral capacity — and the partial factor of the fastener
// part. They choose, by type, member categories and rule set (norm), which capacity routine
// computes FvRk (and under the EC5 form FvRd), and check an aluminium plate's bearing.
//
// Type groups: nails 0, 16-24, 34-42, 45, 46 (special nails all but 0), staple 1, wood
// screws 2-10, approved screws 11-15, 43, 44; ring dowel 25, disc dowel B 31, toothed-plate
// dowels 26-28, 32, 33, dowel 29, bolt 30. A metal plate is category 12 (steel) or 16
// (aluminium); its minimum spacings are 2.4·d0 (a1, a2) and 1.2·d0 (ends and edges) with the
// hole d0 = d + 1 when the hole is not fitted (or for a bolt with bolzenLochspiel).
//
// Aluminium plate m (EN 1999-1-1 Table 8.5): F_b,Rk = k1·α_b·f_u·d·t_m, F_b,Rd = F_b,Rk/γ_M2;
// where smaller it replaces FvRk (mode 30, γ_M2) and FvRd. γ_M2 comes from Alu_NAD_EC9, or is
// the recommended 1.25 while that block is null.
//
// The working copy of the input is the design's: l, lGewinde, dKopf and dRechen changed here
// stay changed for the rest of the design. No module state.
#pragma once

struct VmEingabe;
struct VmErgebnis;

// abstaende1/2 and abstandCode1/2 from the copy and the densities already in the result.
void Calc_Vm_Mindestabstaende(const VmEingabe& kopie, VmErgebnis* ergebnis);

// FvRk (FvRd), FvRkDuebel, gammaM, gammaMDuebel, schnitte and the routines' values. 0, or the
// code that ends the design: 6 too short, 7 too short for double shear, 8 penetration < 4·d,
// or a positive code of a design-value routine. kmod1, kmod2, rhok1, rhok2 and dFvSeil of the
// result are read.
int Calc_Vm_Tragfaehigkeit(VmEingabe* kopie, VmErgebnis* ergebnis);

// The partial factor of the fastener part once FvRk is set: the aluminium plate's where its
// bearing governs (modusRk 30), else 1.1 under rule set 0, and for the EC5 form the annex
// block's factor of connections (1.3 without the block).
double Get_Vm_GammaM(const VmEingabe& kopie, const VmErgebnis& ergebnis);
