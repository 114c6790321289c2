// Calculation records of load collectives: the plain collective record, the collectives a
// generation rule yields written as a group list for the calculation side, and the two tests
// that set a record's flags (accidental 256, earthquake 512).
//
// Plain record: "    %d %d %d '%s' /\n" (number, flags, entry count, name of 30 characters
// with its blanks), then per entry "        %d %f %f /\n" (load case, or minus an
// imperfection; ψ; γ). Check types 121 and 125, 221 and 225, and 224 take the timber and fire
// writers of lkom_holz.h instead. A group list is the count line " %d /\n" followed by one
// record per collective.
//
// No module state.
#pragma once

#include <cstdio>

struct Nchw;
struct Lkom;
struct LkomGen;

// 1 when an entry is a load case of an accidental (table kind 99) or earthquake (100) action;
// imperfection entries never count. 0 for no collective.
int Lkom_Has_Sonderlast(const Lkom* lkom);
int Lkom_Has_Erdbeben(const Lkom* lkom);
// 256 for an accidental, 512 for an earthquake action, both 768, else 0.
int Lkom_Record_Flags(const Lkom* lkom);

// One record by the check type's writer; 1.
int Write_Lkom_Record(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags);
// Generates the rule's collectives and writes them as a group list; their number, 0 when
// none were made or the run was interrupted (then nothing is written: the rule's
// combinations are incomplete). A run stopped at Lkom_Limit_Gen is incomplete as well: it
// writes nothing, warns the user (Warn_Lkom_Gen_Limit) and returns its count negated. The
// collectives are freed afterwards.
int Write_Generated_Lkoms(Nchw* check, LkomGen* rule, std::FILE* file);
// The same for the k-th rule of the i-th check (both from 0); 0 when either is missing, an
// index is negative or the file is null.
int Write_LkomGen_Lkoms(int i, int k, std::FILE* file);
