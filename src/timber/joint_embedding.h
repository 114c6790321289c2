// Fastener design: the characteristic embedding strengths f_h,k (N/mm²) of the two members
// that a fastener joins, member 1 (side member) and member 2 (middle member), after
// DIN 1052:2008 and DIN EN 1995-1-1.
//
// Two rule sets: bolts, dowels, ring and disc dowels and thick predrilled screws take the
// dowel rules, which depend on the angle between force and grain (k90); nails, staples and
// the other screws take the nail rules, which do not. Metal plates (categories 12 and 16)
// have no embedding strength of their own and take the other member's value. A member of
// category -999 with an active user formula takes f = c·d^a·t^b·ρ^e instead.
//
// Message codes returned: 0 none; 1008 k90 was taken as 1 for d up to 8 mm under DIN 1052
// (a notice; a later member of the nail rules may reset it); 158 / 159 the value of member
// 1 / member 2 is at most 0.001 (159 wins). The values are stored even with a code.
//
// No module state.
#pragma once

struct Lochleibungsformel;
struct VmGlied;
struct VmMittel;

// Both members; each value is stored only where its place is given. The members' t, rho,
// art, guete and alpha (radians) are read.
int Calc_Lochleibungsfestigkeiten(double* fh1, double* fh2, const VmMittel& mittel,
                                  const VmGlied& glied1, const VmGlied& glied2,
                                  const Lochleibungsformel* formel1,
                                  const Lochleibungsformel* formel2);

// One member by the rules of member 1 (a metal plate gets 0 without a code); 0 at once
// without a place. Codes 0, 1008 or 158.
int Calc_Lochleibungsfestigkeit(double* fh, const VmMittel& mittel, const VmGlied& glied,
                                const Lochleibungsformel* formel);

// 0.082·(1 - 0.01·d)·ρ_k.
double Calc_Lochleibung_Bolzen(double d, double rhok);
