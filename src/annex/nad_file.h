// Annex files (.NAD) and the small files around them.
//
// An annex file is text: "NAD/Version 1", an empty line, the header " %d «%s» %d" (flag
// index, set name, variant), then the sections "#EC0", "#EC2", "#EC3", "#EC5", "#EC6" and
// "#EC9", each after two empty lines, with the block's own section text. Any version number
// is read like version 1. Each section is searched from the file's start, so a missing one
// leaves its block as it was; a built-in set with a section missing or ended early is
// damaged.
//
// Built-in sets lie in "NAD\<name>.NAD" under DATA (installation files, found whatever the
// case of their names), user sets in "NADS\<n>.NAD" under DRAM (exactly that case).
//
// Module state (Annex_State.files, annex_state.h): the version text of Read_Program_Version;
// Reset_Annex_State clears it.
#pragma once

#include <cstdio>
#include <string>

struct NadSet;

// What Read_NAD_File gives for a file with a section missing or ended early.
inline constexpr int kNadFilePartial = 2;

// 1 when the first line is an annex line and every section was read whole (the set then
// holds what the file gives), kNadFilePartial when a section is missing or ended early (its
// block keeps what it held, or the values read so far and its defaults), else 0; 0 also for
// a file with a number that is not finite (the set is then partly read).
int Read_NAD_File(std::FILE* file, NadSet* set);
// 0 on a write error, else 1.
int Write_NAD_File(std::FILE* file, const NadSet* set);
// Loads the user set n (n > 0) or the built-in set `file_name`: reads the file, sets the user
// flag, loads the EC1 values by the header's name and hands the variant to EC1, EC2, EC3,
// EC5, EC6 and EC9 (EC0 keeps its format number). 1 read, 0 not found, not an annex file
// or damaged (a built-in set with a section missing or ended early included).
int Get_NAD_Path(int file_number, const char* file_name, NadSet* set);
// Writes the user set n (n > 0) from `set`, or removes that file when `set` is null. The
// file is replaced through the checked replacement, so a failed write leaves the old file
// as it was. 1 stored (or removed), 0 when DRAM is not answered or the write failed.
int Store_NAD_User_Set(int n, const NadSet* set);
// The active set into prefix + "_EC2.NAD"; 0 when that file cannot be written.
int Write_Active_NAD_Copy(const char* prefix);
// Creates the folder NADS under DRAM on first use and converts the older single file
// "NADs-EC2.DEF" into numbered user files, once: an existing folder, even an empty one,
// stops it.
void Safeguard_Proper_Version();
// The first line of "<name>\VERSION" under EXEC, amended by the "<xy" marks of the lines
// after it (each replaces the last two characters by xy); null without the file.
const char* Read_Program_Version(const char* name);

// The path of an installation file under the environment directory (relative name with
// backslashes), its last part matched whatever its case; "" when the directory is not
// answered. A file that is not there keeps the name as given.
std::string NAD_Installed_Path(const char* env, const char* relative);

// The environment directory when it exists as a directory, else null (the annex sets treat
// a directory they cannot reach as not set).
const char* NAD_Env_Dir(const char* env);
