// Print-list tables of the DIN 1054 safety-factor sets (safety_factors.h).
//
// Each writer prints the heading of its side at `level` (nothing for a negative level) and
// registers its edition of DIN 1054 in the print list's literature register. A set whose
// values are the standard ones gets one sentence citing the standard; otherwise a line
// saying that the bold values differ from the standard and a table of the factors, each
// value bold that differs from its standard value at two decimals. The table keeps within
// the text area between the print list's margins: a row text too wide for the room the
// symbol and value columns leave goes on in a further row with blank cells.
//
// No module state of its own (the literature register belongs to the print list).
#pragma once

#include <cstdio>

#include "geotech/safety_factors.h"

void Print_Sicherheitsbeiwerte_2010_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set);
void Print_Sicherheitsbeiwerte_2010_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set);
void Print_Sicherheitsbeiwerte_2021_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set);
void Print_Sicherheitsbeiwerte_2021_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set);

void Print_Sicherheitsbeiwerte_2005_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2005* set);
void Print_Sicherheitsbeiwerte_2005_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2005* set);
// Prints nothing and returns 1 for a standard set; else prints the table and returns 0.
int Print_Sicherheitsbeiwerte_1976(std::FILE* file, int level, const Sicherheitsbeiwerte1976* set);

// The literature entries of the standards the wall's chapters cite, by the wall's standard
// (0 DIN 1054:1976, 1 DIN 1054:2005, 2 DIN EN 1997-1 with DIN 1054:2010): the DIN 1054
// edition, and the edition of the recommendations of the working group "Baugruben" (EAB)
// that goes with it.
const char* Get_Literatur_DIN1054(int standard);
const char* Get_Literatur_EAB(int standard);
