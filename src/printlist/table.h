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

// Back to the state of program start (tests).
void Oli_Reset_Table_State();
