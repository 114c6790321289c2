// Print-list tables of load collectives: a check's collectives as a matrix (one row per
// collective, one column per load case and, for nonlinear checks, per imperfection) or,
// when the columns would not fit, as a list (per collective its entries), and the rows of
// the collectives of the last generator run.
//
// The columns are the published rows (loadeditor/einw_tables.h). Check types 31 and 39 add
// each collective's design situation ("SV" persistent and transient, "A " accidental, "E "
// earthquake; accidental wins), the timber types 121, 125, 221 and 225 also its kmod and γM.
//
// No module state.
#pragma once

#include <cstdio>

struct Nchw;
struct LkomGen;

// The check's collectives in list order, headed by the rule's number when one is given.
void Print_Lkom_Table(const Nchw* check, const LkomGen* rule, std::FILE* file);
// "generierte Lastkollektive (zeilenweise)": the collectives of the check that owns
// Gen_First_Lkom; nothing without it.
void Print_Gen_Lkom_Rows(std::FILE* file);
