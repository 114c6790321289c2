// Table writer: one "#SHOWTABLE" block from column descriptors that point at the caller's
// data.
//
// The caller sizes its descriptor array with Oli_Alloc_Spalten (which sets the defaults
// and remembers the count), fills the descriptors and calls OliTabelle. The writer
// computes the column widths from the data and the heading texts, writes up to three
// heading lines (group line with spanning group headings, titles, units), selects and
// marks rows and cells, formats each cell by the column's kind, adds a row of column sums
// and the footnotes that cells referred to.
//
// Cell kinds come from the unit text: "TXT..." text rows (the unit line shows the text
// after the fourth character), "CHAR" one character per row, "GEW..." bar choices,
// "ZZ" running row numbers, anything else numbers of that unit. Numeric cells show the
// markers -1e100 and 1e100 (minus and plus infinity), 2e100 ("n.e."), 3e100 ("auto"),
// -2e100 ("---") and -3e100 (blank) as text; markers are recognised before the factor.
//
// State (one per process, reset by Oli_Reset_Table_State): the column count of the last
// Oli_Alloc_Spalten and the footnote registry.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct OliSpalte {
  char groupHeading[100] = "";  // "=" continues the previous column's group
  char title[75] = "Nr";        // a leading '-' aligns it left, '+' right
  char unit[45] = "ZZ";         // cell kind and unit text
  int width = 4;                // minimum width in characters
  int decimals = 0;  // numbers: decimals; "TXT": row length when above width; "ZZ": first row
  const void* data = nullptr;
  int stride = -1;  // above 0: bytes from one row's item to the next
  double factor = 1.0;
  int markMode1 = 0;  // extremes marked underlined
  int markMode2 = 0;  // extremes marked bold
  const int* boldRows = nullptr;
  int sumFlag = 0;
  const int* footnoteKeys = nullptr;
  int tabStop = 1;
};

// The record of a "GEW" cell: a bar choice.
struct OliBarChoice {
  int count;     // 0: empty cell, negative: "---"
  int bundle;    // bars per bundle; below 2 single bars
  int diameter;  // index into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm
};

// Flags of OliTabelle.
inline constexpr unsigned kTabNoUnitLine = 0x1;
inline constexpr unsigned kTabSkipZeroRows = 0x2;
inline constexpr unsigned kTabNoPositionMoves = 0x4;
inline constexpr unsigned kTabTrailingNumbers = 0x8;
inline constexpr unsigned kTabCharacteristicRows = 0x10;
inline constexpr unsigned kTabValueWidths = 0x20;
inline constexpr unsigned kTabPageFlags = 0x40;
inline constexpr unsigned kTabFieldWidths = 0x80;
inline constexpr unsigned kTabExtremeRows = 0x100;
inline constexpr unsigned kTabReverse = 0x200;
inline constexpr unsigned kTabPageFlagsBefore = 0x400;

// Resizes the caller's array to n descriptors, all set to the defaults, and remembers n as
// the allocated column count. Returns the array's data.
OliSpalte* Oli_Alloc_Spalten(int n, std::vector<OliSpalte>* columns);

// Writes one table. row_on (0 = left out) and row_rule (a rule under the row) may be null;
// x selects an extreme cell to mark (see the table writer); title_counts and title_lines
// may be null; foot lines follow the table as compact lines. A table with more columns
// than allocated shows a box and ends the program. Returns the result of the last
// page-flag call, or 0.
int OliTabelle(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
               const int* row_on, const int* row_rule, int x, unsigned flags,
               const int* title_counts, const char* const* title_lines, int nfoot,
               const char* const* foot_lines);

// The text of one cell with its leading blank. `item` points at the row's datum (a double,
// a character, a text row or an OliBarChoice); `row` counts the "ZZ" numbers. With a
// footnote key the cell ends with the footnote's raised label.
std::string Oli_Format_Cell(const char* kind, const void* item, int row, int width,
                            int width_field, int decimals, double factor, int underline,
                            int bold, const int* footnote_key);

// The same rules without footnote marks and without bold (the cells of the transposed
// table).
std::string Oli_Format_Cell_Old(const char* kind, const void* item, int row, int width,
                                int width_field, int decimals, double factor, int underline);

int Oli_Spalte_Is_Numeric(const OliSpalte* column);

// Registers a footnote unless one with the same label or key exists (label cut to 9,
// text to 199 characters).
void Oli_Add_Footnote(int key, const char* label, const char* text);
void Oli_Reset_Footnotes();
int Oli_Footnote_Count();

// Tables of this many rows or more get the page flags of long tables (100 at start).
void Oli_Set_Table_Row_Limit(int n);

// Display width less the integer part of 0.2 times the number of raised or lowered
// characters: the width the table uses to align texts.
int Oli_Text_Width_Index(const char* text);

// Options wrapper -------------------------------------------------------------------------

// Everything of OliTabelle beyond the columns, in one record. The arrays hold one entry
// per row.
struct OliTableOptions {
  unsigned flags = 0;
  std::vector<int> rowOn;         // 0: the row is left out
  std::vector<int> rowRule;       // not 0: a rule at the bottom of the row
  std::vector<int> rowSeparator;  // not 0: a rule on its own line after the n-th written row
  int markColumn = -1;            // with flag 0x10 a change of a column at an equal value
                                  // of this column keeps both rows; -1 none
  std::vector<std::string> footLines;
};

// Defaults for a table of nrows rows: flags 0, every row on, no rules, no separators, no
// mark column, no foot lines.
void Oli_Init_Table_Options(OliTableOptions* options, int nrows);
void Oli_Free_Table_Options(OliTableOptions* options);
// OliTabelle with the record's arrays, flags and foot lines; the row separators and the
// mark column hold for this call only. Arrays shorter than nrows count as not given.
int Oli_Table_With_Options(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
                           const OliTableOptions& options);

// Transposed table ------------------------------------------------------------------------

// One line of the transposed table: a quantity with one value per value column.
struct OliQuantity {
  std::string name;
  std::string unit;    // shown after the name; none for bar choices
  std::string kind;    // cell kind, as the unit of a column: "TXT", "CHAR", "GEW", "ZZ" or
                       // a unit text for numbers
  int width = 4;
  int decimals = 0;
  const void* data = nullptr;  // the values next to each other
  double factor = 1.0;
};

// A table with one line per quantity: its name in bold, its unit and its values, the
// lines divided by rules.
void Oli_Transposed_Table(std::FILE* file, int nquantities, int nvalues,
                          const OliQuantity* quantities);

// Combination table -----------------------------------------------------------------------

// Load combinations as factored sums of load cases. Each combination has two factors per
// load case (e.g. a partial factor and a combination factor); the load case counts with
// their product.
struct OliCombinationTable {
  int loadCases = 0;
  int combinations = 0;
  std::vector<int> numbers;                    // per load case: "Lf<number>"
  std::vector<std::vector<double>> factors1;   // per combination, per load case
  std::vector<std::vector<double>> factors2;
  std::vector<std::string> names;              // per combination
  int noNames = 1;                             // not 0: no column "Bezeichnung"
  int noSituations = 0;                        // not 0: no column "Bemessungssit."
  std::function<std::string(int number)> loadCaseName;   // instead of "Lf<number>"
  std::function<std::string(int combination)> situation;  // the design situation's text
};

// n load cases numbered 1 to n, m combinations with every factor 1, names off, design
// situations on.
void Oli_Init_Combination_Table(OliCombinationTable* table, int n, int m);
void Oli_Free_Combination_Table(OliCombinationTable* table);
// The sum of combination i (from 0): the load cases with non-zero factors, each after its
// factors that are not 1 ("1.35<raised dot>"), load cases of equal factors gathered in
// parentheses behind their common factors. "???" for i out of range.
std::string Oli_Combination_Text(const OliCombinationTable& table, int i);
// The table of all combinations: number, name, design situation and the sum. More than 10
// combinations get the page flags of long tables around it.
void Oli_Combination_Table(std::FILE* file, const OliCombinationTable& table);

// Back to the state of program start (tests).
void Oli_Reset_Table_State();
