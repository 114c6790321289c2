// Print-list blocks of timber extremisation rules: what the calculation records of
// extr_holz.h hand over, shown as tables in the check print list. The kmod cases of types
// 121 and 221 (one group line, then the rows of that case), the two partial checks of 122,
// the creep-modified rule of 123 and the partial checks of 222 chosen by the check's
// options 1 (winst), 2 (wfin) and 3 (wnet,fin).
//
// Texts are print-list mark-up in code page 850; a block opened by "#SHOWTABLE" ends with
// "#END_OF_TEXT" and an empty line. The groups and factors are those of the records, so
// list and calculation never disagree.
//
// No module state.
#pragma once

#include <cstdio>

struct Extr;
struct Nchw;

// The body of a table the caller opened: per kmod group its line and the rows of the case.
void Print_Extr_Kmod_Groups(std::FILE* file, const Extr* rule);
void Print_Extr_Kmod_Groups_NAD(std::FILE* file, const Extr* rule);
// Whole tables.
void Print_Extr_Durchbiegung_AB(std::FILE* file, const Extr* rule, int nchw_nr);
void Print_Extr_Durchbiegung_Kriechen(std::FILE* file, const Extr* rule, int nchw_nr);
void Print_Extr_Durchbiegung_EC5(std::FILE* file, const Extr* rule, const Nchw* check);
