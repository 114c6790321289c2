// Fastener design: one call designs one fastener of a timber joint, from its input record to
// its result record — input check, densities, minimum spacings, displacement modulus,
// modification factors, axial capacity and rope effect, the lateral capacity by type
// (design_steps.h), and the characteristic and design values of fastener, connector and
// both together. The wall design never calls it; it is the library's interface.
//
// Design values: FvRd = √(kmod1·kmod2) · FvRk / γM under rule sets 0 and 1 (FvRk with the
// rope effect); rule set 2 keeps the failure modes' FvRd and adds √(kmod1·kmod2) ·
// dFvSeil / γM. The connector part FvRdDuebel = √(kmod1·kmod2) · FvRkDuebel / γM,Duebel.
//
// Not re-entrant: the code lists Vm_Hinweisliste and Vm_Fehlerliste (emptied once the input
// check has passed, so that they hold this design's codes only) and the message texts are
// library globals. An aluminium plate (category 16) takes its partial factor from
// Alu_NAD_EC9, or the recommended 1.25 of EN 1999-1-1 while that block is null.
#pragma once

struct VmEingabe;
struct VmErgebnis;

// 0 after a complete design. Otherwise the positive message code (Get_Vm_Meldungstext) of
// the input check — the result record then untouched — of a fastener too short (6, 7) or
// too little penetration (8), or of a design-value routine; the record then holds what was
// computed so far.
int Vm_Bemessung(VmEingabe eingabe, VmErgebnis* ergebnis);
