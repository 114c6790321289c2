// The material tables of the print list: the partial safety factors of concrete and
// reinforcing steel. Each writer puts one text block of the print-list mark-up
// ("#SHOWTABLE" … "#END_OF_TEXT") into an open print-list file; the bytes are code page 850
// with the mark-up byte 0xCE and the symbol byte 0xC0 for gamma.
//
// Owns no state.
#pragma once

#include <cstdio>

// The table of gamma_c and gamma_s for the design situations persistent and transient,
// fatigue, earthquake and accidental (the order of both arrays). 1 when every write
// succeeded, 0 otherwise.
int Print_Materialsicherheitsbeiwerte(std::FILE* file, const double gamma_c[4],
                                      const double gamma_s[4]);
