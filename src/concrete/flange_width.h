// Effective (co-acting) flange width of T-beams by two rules: a table of width factors over
// the ratio of flange width to effective span, and the rule b_eff = 0.2 b + 0.1 l0 of
// EN 1992-1-1, 5.3.2.1. Owns no state; plain functions on caller-owned values.
//
// Span types: 0 single span, 1 end span, 2 interior span, 3 cantilever. b is the flange
// width beside the web (one side), l the span, s a position along it from its start.
#pragma once

// The tabulated rule. The effective span l0 is l times 1.0, 0.8, 0.6, 1.5 for span types
// 0..3 (any other type: 0); ratio = b / l0. The field and support widths are b times the
// table's factors at that ratio, interpolated linearly (b itself up to 0.05; 0.173 l0 and
// 0.104 l0 from 0.7 on). The width at s runs linearly from the support width to the field
// width over the left transition length min(b, 0.25 l), and back over the right one
// (0.1 l; the left one for a single span). A cantilever has the support width at every s
// and transition lengths 0.
// b <= 0 writes 0 to all six outputs; b <= 0.3 t writes b to the three widths and 1 to the
// other three; otherwise a span l <= 0.01 writes nothing.
void Calc_Mitwirkende_Breite_Tabelle(int span_type, double l, double s, double b, double t,
                                     double* field, double* support, double* at_s,
                                     double* left, double* right, double* ratio);

// EN 1992-1-1, eq. (5.7): beff(l0) = min(b, 0.2 l0, 0.2 b + 0.1 l0), with l0 per span type:
//   0: l everywhere; 3: 1.5 l everywhere;
//   1: field 0.85 l, support 0.3 l, the width at s turning from field to support
//      over the last 0.15 l;
//   2: field 0.7 l, support 0.15 l, the width at s turning over the first and last 0.15 l.
// A haunch of depth h > 0 adds g = h (its spread at 45 degrees) to each width, which stays
// at most b. b <= 0 writes 0 to the four outputs; another span type writes only g.
// The fifth argument is not read; it keeps the calling convention of the tabulated rule.
void Calc_Mitwirkende_Breite(int span_type, double l, double s, double b, double, double h,
                             double* g, double* field, double* support, double* at_s);

// Code of a span type: with flag != 0, 2 for end spans and cantilevers (types 1, 3) and 1
// for the others; with flag == 0, 0 for a single span and 1 for the others.
int Map_Feldtyp_Code(int span_type, int flag);
