// The material tables of the print list: the values of a built material set (material.h),
// concrete and reinforcement side by side with their legends, and the partial safety factors
// of concrete and reinforcing steel. The writers put text blocks of the print-list mark-up
// ("#SHOWTABLE" … "#END_OF_TEXT") and page-layout records (platform/grft/page_layout.h) into
// an open print-list file; the bytes are code page 850 with the mark-up byte 0xCE and the
// symbol bytes of the print lists (0xC0 gamma, 0xBE epsilon, 0x89 per mille, …).
//
// Module state (material_print.cpp): the buffer of Format_n_Exponent.
#pragma once

#include <cstdio>

struct StbMaterial;

// Writes the concrete table (first concrete row) and, beside it, the reinforcement table
// (first steel row; with top_bottom the second as top reinforcement; third_grade 0-12 as a
// further row, above 12 none), each with its legend when `legend` is set, then the notes on
// glass-fibre bars and lattice girders. characteristic: f_cm and the strains of the
// nonlinear law instead of alpha and the design law. margin and indent are the page's
// margins in characters before and after the tables. A negative first steel grade is
// returned after the concrete table (at once when the concrete class is negative too);
// otherwise 1 when every write succeeded, 0 when one failed.
int Print_StbMaterial_Table(std::FILE* file, const StbMaterial* set, int third_grade,
                            int top_bottom, int characteristic, int legend, float margin,
                            int indent);

// The parabola exponent as the table prints it: "  --- " below 0, " Block" from 100 on,
// else six characters with two decimals. The text lives until the next call.
const char* Format_n_Exponent(double n);

// The table of gamma_c and gamma_s for the design situations persistent and transient,
// fatigue, earthquake and accidental (the order of both arrays). 1 when every write
// succeeded, 0 otherwise.
int Print_Materialsicherheitsbeiwerte(std::FILE* file, const double gamma_c[4],
                                      const double gamma_s[4]);
