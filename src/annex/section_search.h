// The section search of annex files: a keyword line inside an annex file, or inside one
// "#NAD" block of the older single annex file, where the stop keyword ("#NAD") marks the end
// of the current block. The readers of the EC0, EC3 and EC5 blocks use it. No module state.
#pragma once

#include <cstdio>

// Reads lines from the current position. A line that begins with the keyword gives 1: with a
// number pointer, an integer behind the keyword is stored through it (none leaves it
// unchanged), and the file stands behind that line. A line that begins with the stop keyword
// (null: none) gives 2, the end of the file 0; both put the file back where the search began.
// The keyword is tested first, so a keyword that begins with the stop keyword is found.
int Find_NAD_Section(std::FILE* file, const char* keyword, const char* stop, int* number);
