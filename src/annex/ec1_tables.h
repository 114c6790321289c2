// The EC1 block of an annex set: up to ten numeric tables of EN 1991 with their option
// numbers. The table shapes come from the definitions file "NAD\WUSL-Tabs.def" under DATA;
// the values of a set come from a values file in which every set has a block under its name:
// "NAD\WUSL-Tabs.val" under DATA for the built-in sets, "WUSL-NADs.def" under DRAM for user
// sets.
//
// Definitions file: a block is a line "#TAB n" (n 1..10), a title line, a subtitle line, four
// integers a b c d, four integers e f g h, and the columns, the rows and a word; other lines
// are ignored. Values block: "#NAD", the set's name, the mode, "~DATA" with 1 and the two
// option words, per defined table "~TABn", its label line and rows × columns values, and
// "~TAB99" with the count 10, a 0 and the ten options; a block ends at the next "#NAD" line.
//
// Invariants: a table's values hold rows × columns numbers, row by row; rows and columns are
// bounded by kNadEC1MaxCells before anything is allocated. The combination coefficients read
// only the two option words (2 = ψ of the leading action equals ψ of the others).
// No module state.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

inline constexpr int kNadEC1Tables = 10;
// A table larger than this (rows × columns) is a damaged definition.
inline constexpr int kNadEC1MaxCells = 10000;

struct NadEC1Table {
  std::string title;
  std::string subtitle;
  std::string label;  // the definition's word, then the label of the values read last
  std::string spare;
  int32_t columns = 0;
  int32_t rows = 0;
  int32_t defined = 0;  // 1 when values were read
  int32_t a = 0, b = 0, c = 0, d = 0;
  int32_t e_minus_a = 0, f_minus_b = 0, g = 0, h = 0;
  std::vector<double> values;  // rows × columns, row by row
};

struct NadEC1 {
  int32_t mode = 0;           // 1 or 2: which of tables 8 and 9 carries values
  int32_t option_word_1 = 2;  // 2: ψ lead = ψ other for every ψ category but wind
  int32_t option_word_2 = 2;  // 2: ψ lead = ψ other for wind
  int32_t options[kNadEC1Tables] = {};
  std::unique_ptr<NadEC1Table> tables[kNadEC1Tables];  // table n in slot n - 1
};

// Reads the table shapes into the block: the ten slots emptied and the options cleared first,
// then each "#TAB n" block creates table n with zero values (a later block of the same n
// replaces it). The first incomplete definition ends the reading. Returns the number of
// tables created; 0 without a file, and the block is then unchanged.
int Read_NAD_EC1_Definitions(NadEC1* block);
// The defaults of an activation: option words 2 and 2, then the values of
// "EC-Standardparameter" from the built-in values file.
void Init_NAD_EC1(NadEC1* block);
// The values of the named set: from the user values file for a file number other than 0,
// from the built-in one otherwise.
void Load_NAD_EC1_Values(int file_number, const char* set_name, NadEC1* block);
// Finds the set's block in the values file `path` (a program name) and reads it. The block
// whose name equals the set's name wins; only when none does, the first whose name begins
// with it. 1 when a block was read, 0 otherwise (nothing changed).
int Find_NAD_EC1_Values(const char* path, const char* set_name, NadEC1* block);
// Reads one values block from behind its mode line up to the next "#NAD" line (consumed) or
// the end of the file. Returns the number of tables that took values.
int Read_NAD_EC1_Values(std::FILE* file, NadEC1* block);
// A non-zero variant sets mode 2 and clears table 9, a zero variant mode 1 and clears
// table 8: those two carry alternative values, one per mode.
void Set_NAD_EC1_Mode(NadEC1* block, int variant);

// "~DATA", the defined tables and "~TAB99" of a values block; 0 on a write error.
int Write_NAD_EC1_Values(std::FILE* file, const NadEC1* block);
// Writes a whole block for the set into "WUSL-NADs.def" under DRAM, appended when `append`
// is non-zero, else as a new file; 0 when DRAM is not set or the file cannot be written.
int Store_NAD_EC1_User_Values(int append, const char* set_name, const NadEC1* block);
// 1 when any table's defined flag or value (by more than 0.0001), the options or option
// word 1 differ; else whether option word 2 differs.
int Differs_NAD_EC1(const NadEC1* a, const NadEC1* b);
// Values, options and option words (not the mode) of the source into the target's tables;
// a target table takes at most as many values as its shape holds.
void Copy_NAD_EC1(NadEC1* target, const NadEC1* source);
void Free_NAD_EC1_Tables(NadEC1* block);
int Check_NAD_EC1_Switches(const NadEC1* block);
// The values named "DIN 1055-(4+5)" of the built-in values file into the active set's block.
void Load_NAD_EC1_DIN1055();
