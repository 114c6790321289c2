// The factor families of the lookup by folder table type (einw_factors.h) as tables:
// C1 to C9 with fixed numbers and the reduction factors of the bridge parameters, B1 to
// B17 over the built-in bridge parameters (bruecken_param.h), B9 and B15 with the scatter
// factors of the annex's EC2 block, and N1 to N17 over the words of the active annex's EC0
// and EC2 blocks. Each table is data in the form of einw_factor_table.h;
// which check types read which table is the dispatch in einw_factors.cpp.
//
// No module state.
#pragma once

#include <span>

#include "checkgen/einw_factor_table.h"

// Table Cn for n 1 to 9, empty for any other n.
std::span<const einw_table::Row> Fixed_Factor_Table(int n);
// Table Bn for n 1 to 17, empty for any other n. B5 is the table of check type 63; the
// dispatch gives 343 and 543 their own γsup of table type 121.
std::span<const einw_table::Row> Bruecken_Factor_Table(int n);
// Table Nn for n 1 to 17, empty for any other n.
std::span<const einw_table::Row> Annex_Factor_Table(int n);
