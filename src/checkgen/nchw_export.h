// The chapter "#NACHWEISE" of a calculation input: the active checks of the check editor
// with their option values, extremisation rules, load collectives, the collectives generated
// from their generation rules, and the objects each check covers, in the layout the check
// engine reads. A host may replace the three record writers; the built-in ones hand the
// timber check types to the writers of extr_holz.h and lkom_holz.h.
//
// Layout (a leading blank is part of each line):
//   "\n#NACHWEISE\n"
//   per exported check: " %d %d %d %d %d '%s' %d /\n" (number, type id, exported rules,
//     collectives, objects, name of 50 characters, generation rules), " /\n", the options
//     line, the records of rules, collectives and generation rules, and one line
//     "    %d %d /\n" (object number, scope kind) per object;
//   " 0 /\n".
// Options line: " %d" per parameter id 1 up to the highest id (at most 99) of the type's
// check boxes and alternatives, 0 for ids without such a button, then " /\n".
// Rule flags: 1 the rows are actions, +16 DIN 18800, +256 accidental, +512 earthquake.
//
// No module state besides the built-in writer table.
#pragma once

#include <cstdio>

struct Nchw;
struct Extr;
struct Lkom;
struct LkomGen;

struct NchwExportWriters {
  int (*extr)(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
  int (*lkom)(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags);
  int (*lkomgen)(std::FILE* file, Nchw* check, LkomGen* rule, int flags);
};
extern const NchwExportWriters Nchw_Export_Writers;

// Writes the chapter after the annex factors are applied (Apply_NAD_EC2_Factors). Checks of
// types with analysis 1 (linear) or 2 (nonlinear) only when `linear` or `nonlinear` is set;
// null writers: the built-in ones. 1 when every write succeeded, 0 for a null file or an
// error of the file.
int Write_Nachweise_Export(std::FILE* file, int linear, int nonlinear,
                           const NchwExportWriters* writers);
int Write_Nachweise_Export_Default(std::FILE* file, int with_linear, int with_nonlinear);
void Write_Nchw_Export_Options(const Nchw* check, std::FILE* file);

// The flags word of a rule record (sets Kmod_Sonderlast, Kmod_Erdbeben as the searches do).
int Extr_Record_Flags(const Extr* rule);
// The built-in writers; 1. A generation rule's record "    %d 0 0 '%s' /\n" is followed by
// its generated collectives (lkom_records.h) when it yields any.
int Write_Extr_Record(std::FILE* file, const Nchw* check, const Extr* rule, int flags);
int Write_LkomGen_Record(std::FILE* file, Nchw* check, LkomGen* rule, int flags);
