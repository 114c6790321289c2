// The check-input file: the text file ("NWIN.TMP") through which one beam calculation hands
// the load structure and the checks to the check engine, its writers, the set-aside of the
// user's working sets while the file is in use, and its reader.
//
// Layout (code page 850, LF; every record and count line ends with " /"; names between
// apostrophes, a null or empty name as one blank):
//   "\nEINWIRK\n"    count, then per action: id, variable flag, 0, ordinal, name, 1, kind,
//                    category, subcategory word, flag word
//   "\nLOADBOXES\n"  count, then per load-case group: kind (1 type 30, 2 type 1000, else 0),
//                    value, action id, parent's number in this section (0: none), name
//   "\nLOADCASES\n"  count, then per load case: id, kind code (type - 29 for 30..55, else 0),
//                    action id, variable flag, name, group's number in "LOADBOXES"
//   "\n#NACHWEISE\n" per active check a block, then "0 /"
// A check block: "id type E C 0 'name' G /", the doubles of its NwData ("%.4f " each, then
// " /"), its ints ("%d " each, then " /"); then E extremisation records (the check model's
// Lastkollektiv: "id flags n 'name' /" and n lines "target f4 f3 f2 f1 /"), C collective
// records (its LastkollektivGruppe: "id flags n 'name' /" and n lines "target g2 g1 /") and
// G collective-group records (its Extremierung: "id 1 0 'name' /", "count /" and the
// generated groups as collective records). The reader also accepts an "ADDLOADS" section in
// the "LOADCASES" form, an option int behind the name of an extremisation or collective
// (bit 0 a parameter record, bit 1 sub-extremisations, a non-zero option then one line
// "/ #EOF" to skip) and O check-object lines "object kind" behind a check's records.
//
// Timber forms (option record bit 0, check types 121 to 125, 221, 222, 224, 225): an
// extremisation ends its first line with " 2 /" and is written as sub-extremisations
// ("  count / ", per sub-record "  n flags count 'name' 1 /", a parameter line and its
// entries with two leading blanks), then "/ #EOF" and its own entries: kmod cases (121, 124,
// 221, 224), deflection parts A and B (122) or A, B and C (222), the creep factor (123). A
// collective of 121, 124, 125, 221, 224, 225 ends its line with " 1 /" and carries the
// parameter line "0 3 0 γ1 kmod γ2" and "/ #EOF" before its entries; one of 222 carries the
// creep factors when the option record's bit 1 asks for them.
//
// Flag word of an extremisation or collective: 1 when the entries are actions, 16 for the
// type bit 0x10000 (extremisations only), 256 accidental, 512 earthquake.
//
// Module state (check_input_write.cpp): the user's action and check set while set aside and
// the set-aside flag. While the flag is 1, Cur_Einwirkungsgruppe and Cur_Nachweisgruppe are
// null or sets read back from the file; Restore_Nachweis_Sets (or a failed write) frees
// those and gives the user's sets back.
#pragma once

#include <cstdint>
#include <cstdio>

#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

// The load cases that take part in a calculation (the driver passes the solver's table).
struct LastfallListe {
  int32_t count;
  // Listed load case `index` (0 based), or null.
  Lastfall* (*get)(const LastfallListe* list, int32_t index);
  // The load case's position in the calculation, negative when it does not take part; may
  // be null, then no load-case entry is written.
  int32_t (*index)(const LastfallListe* list, const Lastfall* lastfall);
  void* user;
};

// Timber factors of a check (filled by the timber serviceability module).
struct HolzBeiwerte;
using HolzBeiwerteProvider = int (*)(HolzBeiwerte* factors, Nachweisgruppe* set,
                                     int32_t check_type);

// Option record of the check part. Bit 0: timber serviceability forms; bit 1: creep factors
// for the collectives of check type 222. Provider null: the timber module's own.
inline constexpr int kHolzVarianten = 0x1;
inline constexpr int kHolzKriechenKollektive = 0x2;
struct HolzOptionen {
  unsigned char flags;
  HolzBeiwerteProvider provider;
};

// Appends further text to the open file after the check part; 0 fails the write.
using NwInputExtraWriter = int (*)(std::FILE* file);

// --- Writing and the set-aside ------------------------------------------------------------

// Sets the working sets aside and writes the file under the component suffix (null: only
// the set-aside, answering 1). 1 on success. On failure the error goes to the calculation
// log with severity 3, which returns to the armed restart point; the sets stay aside then
// until Restore_Nachweis_Sets.
int Write_Nachweis_Input(const char* suffix, const LastfallListe* list, NwInputExtraWriter extra);
int Write_Nachweis_Input_Ex(const char* suffix, const LastfallListe* list,
                            NwInputExtraWriter extra, const HolzOptionen* options);
// Gives the set-aside sets back (freeing those read back) and removes the file; 1 when sets
// were set aside, else 0 and nothing changes.
int Restore_Nachweis_Sets(const char* suffix);

// Section writers; 1 when every record was written and the file shows no error.
int Write_Einwirkungen_Input(std::FILE* file, const Einwirkungsgruppe* set,
                             const LastfallListe* list);
int Write_Nachweise_Input(std::FILE* file, const Nachweisgruppe* set, const LastfallListe* list,
                          const HolzOptionen* options);
// One collective record (a check model LastkollektivGruppe) with the entries that pass the
// list's filter.
int Write_Lastkollektiv_Input(std::FILE* file, const LastkollektivGruppe* collective,
                              const LastfallListe* list, int32_t check_type,
                              const HolzBeiwerte* factors);

// Reads "#NACHWEISE" of the file back into Cur_Nachweisgruppe (resolved in
// Cur_Einwirkungsgruppe), taking only check-object lines of `object_kind`; every check ends
// with all its objects selected. 1 on success; a failure goes to the calculation log.
int Read_Nachweisgruppe_Input(const char* suffix, NwDataTypeLookup lookup, int32_t object_kind);

// --- Reading ------------------------------------------------------------------------------

// Frees the set in *set and reads a new one; 1, or 0 with *set null after a message.
int Read_Check_Input_Einwirkungen(std::FILE* file, Einwirkungsgruppe** set);

// Mode bits of Read_Check_Input_Nachweise.
inline constexpr int32_t kNwInputSelectAll = 0x1;  // select every object of each check
inline constexpr int32_t kNwInputAppend = 0x2;     // add to the set in the pointer

struct NwInputArgs {
  std::FILE* file;
  Einwirkungsgruppe* actions;
  Nachweisgruppe** set;
  NwDataTypeLookup lookup;
  const char* keyword;         // null: "#NACHWEISE"
  const int32_t* object_kinds;  // null or kind_count 0: every kind
  int32_t kind_count;
  int32_t mode;
};

int Read_Check_Input_Nachweise(std::FILE* file, Einwirkungsgruppe* actions, Nachweisgruppe** set,
                               NwDataTypeLookup lookup, const char* keyword,
                               const int32_t* object_kinds, int32_t kind_count, int32_t mode);
int Read_Check_Input_Nachweise_Args(const NwInputArgs* args);
// Both parts (mode 1, every kind); on failure both sets are freed, null and 0.
int Read_Check_Input(std::FILE* file, Einwirkungsgruppe** actions, Nachweisgruppe** set,
                     NwDataTypeLookup lookup);

// Frees a check set with the check data of its checks (null: nothing).
void Free_Nachweisgruppe_With_Data(Nachweisgruppe* set);

// Frees the set-aside sets and clears the flag (tests).
void Reset_Check_Input_State();
