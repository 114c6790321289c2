// The print-list pages of the imported special sections: a thin-walled section with a
// scaled figure of its wall bands and node numbers and the tables of its points and lines,
// a thick-walled one with its section values. Coordinates in the section texts are cm; the
// figures and tables show mm.
//
// Print flags: 1 chooses the extended form for thin-walled sections (dimensions, centroid,
// principal-axis angle, the outline figure of the profile model and the section values);
// 2 adds the shear-centre distance, warping and radius values to it; 4 leaves out the title
// ("0 0 0" in place of the three title lines); 8 gives the extended form's dimensions in mm.
//
// Module state (section_print.cpp): the figure scale factor, 1710 until set.
// Reset_Section_Print restores it (tests).
#pragma once

#include <cstdio>

struct ImportedSection;

// Every section marked for printing, in store order: thin-walled ones by Print_Section,
// others by Print_Thick_Walled_Section.
void Print_Imported_Sections(std::FILE* file, int flags);
void Print_Imported_Sections_Plain(std::FILE* file);
// Figure, point table and line table; nothing when the nodes or lines cannot be read or a
// line names a node that is missing.
void Print_Thin_Walled_Section(std::FILE* file, const ImportedSection* section, int flags);
// The extended form; the plain form instead when the section has no "NEWLINES" or "NODES",
// a line names a node that is missing, memory runs out or the outline has no extent.
void Print_Extended_Section(std::FILE* file, const ImportedSection* section, int flags);
// The extended form with flag 1, else the plain one.
void Print_Section(std::FILE* file, const ImportedSection* section, int flags);
void Print_Section_Plain(std::FILE* file, const ImportedSection* section);
// The table of the section values that exist.
void Print_Thick_Walled_Section(std::FILE* file, const ImportedSection* section);
void Set_Section_Figure_Factor(int factor);

void Reset_Section_Print();
