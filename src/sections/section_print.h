// The print-list pages of the imported special sections: a thin-walled section with a
// scaled figure of its wall bands and node numbers and the tables of its points and lines,
// a thick-walled one with its section values. Coordinates in the section texts are cm; the
// figures and tables show mm.
//
// Print flags: 4 leaves out the title ("0 0 0" in place of the three title lines).
//
// Module state (section_print.cpp): the figure scale factor, 1710 until set.
// Reset_Section_Print restores it (tests).
#pragma once

#include <cstdio>

struct ImportedSection;

// Every section marked for printing, in store order, with print flags 0.
void Print_Imported_Sections_Plain(std::FILE* file);
// Figure, point table and line table; nothing when the nodes or lines cannot be read or a
// line names a node that is missing.
void Print_Thin_Walled_Section(std::FILE* file, const ImportedSection* section, int flags);
void Print_Section_Plain(std::FILE* file, const ImportedSection* section);
// The table of the section values that exist.
void Print_Thick_Walled_Section(std::FILE* file, const ImportedSection* section);
void Set_Section_Figure_Factor(int factor);

void Reset_Section_Print();
