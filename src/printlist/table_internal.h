// Helpers shared by the files of the table writer (not for callers outside it).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

struct OliSpalte;

namespace table_detail {

// Page flags around long tables: 640 before, 896 after.
inline constexpr int kLongTableFlags = 640;
inline constexpr int kTableEndFlags = 896;

// n blanks (none for n <= 0).
std::string blanks(int n);

// Cell kinds, chosen by the unit text of a column.
enum class Kind { kText, kChar, kBar, kRowNumber, kNumber };
Kind kind_of(const char* unit);

struct Footnote {
  int key;
  std::string label;  // at most 9 characters
  std::string text;   // at most 199 characters
  int uses;
  int mark_width;     // printed width of the raised label a cell shows
};

// The footnote registry, in the order of registration.
const std::vector<Footnote>& footnotes();
// Display width of the longest label; 0 without footnotes.
int longest_label_width();

// The marker text of a value within 0.005 of a marker, else null.
const char* marker_text(double value);
// A numeric cell's field of `width` characters (without attributes); marker texts stand
// at its right end.
std::string number_field(double value, double factor, int width, int decimals,
                         bool square_centimetres);
// The same field appended to out.
void append_number_field(std::string* out, double value, double factor, int width,
                         int decimals, bool square_centimetres);
// What the cells of one column have in common, worked out once for the column: a table
// asks for every one of its cells.
struct CellFormat {
  Kind kind = Kind::kNumber;
  bool square_centimetres = false;  // a unit in cm²: a number that is zero shows a dash
  int label_width = 0;              // the longest footnote label, for cells with a key
};
// label_width: longest_label_width(), which a table asks for once.
CellFormat cell_format(const char* unit, int label_width);

// Oli_Format_Cell appended to out: the rows of a table are assembled in one string.
void append_cell(std::string* out, const CellFormat& format, const void* item, int row,
                 int width, int width_field, int decimals, double factor, int underline,
                 int bold, const int* footnote_key);

// The most bytes write_number_cell takes at `at`, with the copies of fixed size it makes
// behind the cell's end.
inline constexpr std::size_t kNumberCellRoom = 1 + 2 + 256 + 24 + 2;
// append_cell of a number that is no marker, in a number column without footnotes, written
// at `at`; answers the cell's end.
char* write_number_cell(char* at, const CellFormat& format, double value, int width,
                        int decimals, double factor, int underline, int bold);

// A number column whose cells carry no mark, no bold row and no footnote: a table's rows
// take their runs of such columns in one call.
struct PlainColumn {
  const char* data;  // the rows' doubles, step bytes apart (never null)
  std::size_t step;
  double factor;
  int width;  // at most 255
  int decimals;
  bool square_centimetres;
};
// The cells of row `row` of n plain columns, each as append_cell writes it, written at `at`
// (which has the room of n * kNumberCellRoom); answers the end.
char* write_plain_cells(char* at, const PlainColumn* columns, int n, int row);

// append_cell of a text cell in a column that shows its row texts in the column's width
// (a width field not below its row length) and has no footnotes, written at `at` (which
// has the room of width + 2 bytes); answers the cell's end, or null for a text with mark-up,
// whose cell only append_cell writes.
char* write_text_cell(char* at, const char* item, int width);

// Bytes from one row's item to the next: `stride` when above 0, otherwise the kind's
// natural size (a double, a character, a text row of max(width, decimals) bytes, a bar
// choice).
std::size_t item_step(Kind kind, int width, int decimals, int stride);
// Address of a row's item in `data` at that step. Null without data.
const void* item_of(const char* kind, const void* data, int row, int width, int decimals,
                    int stride);

// What the options wrapper adds to a table for the duration of one call.
struct Extras {
  const int* row_separators = nullptr;  // per output row: a rule on its own line after it
  int mark_column = -1;                 // -1: none
};

int write_table(std::FILE* file, int ncols, int nrows, const OliSpalte* columns,
                const int* row_on, const int* row_rule, int x, unsigned flags,
                const int* title_counts, const char* const* title_lines, int nfoot,
                const char* const* foot_lines, const Extras& extras);

}  // namespace table_detail
