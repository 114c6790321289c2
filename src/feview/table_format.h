// Table formats: named layouts of print-list tables (title lines, column headings, column
// positions, foot lines, row formats and the layout numbers the viewer needs), read from
// definition files into one process-wide registry, and the writer of the "#SHOWTABLE" head
// and end of a table.
//
// A definition line is split at each pair of bytes 0x03 0x03: the first segment is the
// initial text, the second a printf format that builds a new text from the producer's
// values, further segments are extras. A line is shown only when its text begins with a
// blank; a shown text with line feeds counts as that many physical lines plus one.
//
// Formats come from a file the user can edit, so every format is checked when it is read
// (base/checked_format.h) and applied only to typed arguments that match it. Column
// positions, layout numbers and the trailer must be numbers a print-list head carries
// (finite, at most 1e9 in magnitude); an entry with another is refused.
//
// Producers: find the format, fill or clear the title lines through the locators,
// writeShowTable, one writeRow per row, fill the foot lines, writeEndOfText. Formats keep
// their last texts, so every producer fills or clears each variable line it owns.
//
// Module state (table_format.cpp): the registry, made on first use and kept to the end of
// the process; Reset_Table_Formats empties it (tests).
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <vector>

#include "base/checked_format.h"

class TableFormatLine {
 public:
  char* text = nullptr;                // the text written (null: hidden)
  std::unique_ptr<char[]> storage;     // the whole definition line, split into segments
  char* format = nullptr;              // the second segment, or null
  std::vector<char*> extras;           // third and later segments
  int32_t firstLength = 0;             // room of the text inside storage
  uint32_t extrasCapacity = 0;

  TableFormatLine() = default;
  TableFormatLine(const TableFormatLine&) = delete;
  TableFormatLine& operator=(const TableFormatLine&) = delete;
  TableFormatLine(TableFormatLine&&) = default;
  TableFormatLine& operator=(TableFormatLine&&) = default;

  // Splits a definition line (without its final line feed). False when a segment holds a
  // format the checker refuses.
  bool define(const char* line);
  // Builds the text from the format; without a format the text stays and the call succeeds.
  bool format_with(const FormatArg* args, int n);
  void setText(const char* new_text);
  bool visible() const { return text != nullptr && text[0] == ' '; }
  int physicalLines() const;
  bool write(std::FILE* file) const;  // the text and "\n" when visible

 private:
  std::unique_ptr<char[]> own_;
  std::size_t own_capacity_ = 0;
};

class TableFormat {
 public:
  int32_t titleCount[3] = {0, 0, 0};
  std::vector<TableFormatLine> titleLines[3];
  int32_t headingCount[2] = {0, 0};
  std::vector<TableFormatLine> headingLines[2];
  int32_t footCount[2] = {0, 0};
  std::vector<TableFormatLine> footLines[2];
  int32_t layout1 = 0, layout2 = 0;
  int32_t columnCount = 0;
  std::vector<float> columnPositions;
  int32_t layout3 = 0, layout4 = 0, layout5 = 0, layout6 = 0, layout7 = 0;
  int32_t rowFormatCount = 0;
  std::vector<TableFormatLine> rowFormats;
  int32_t flags = 0;
  int32_t trailer = 0;
  int32_t locators[4] = {0, 0, 0, 0};

  // 0 when the file cannot be opened, 1 when it was read whole, -1 when an entry was
  // refused (the message "Fehler bei TableFormat::addTableFormatFromFILE: "#name"" on
  // standard output; the entries before it are kept, the reading stops there).
  static int addTableFormatFromFILE(const char* path);
  static TableFormat* findTableFormat(const char* name);
  static TableFormat* findTableFormatNumbered(const char* base, int number);
  static bool locate(const TableFormat* format, int index, int* block, int* line);

  template <class... A>
  bool formatLine(int block, int line, A... args) {
    const FormatArg a[] = {FormatArg(args)..., FormatArg(0)};
    return formatLineArgs(block, line, a, static_cast<int>(sizeof...(A)));
  }
  template <class... A>
  bool formatFootLine(int block, int line, A... args) {
    const FormatArg a[] = {FormatArg(args)..., FormatArg(0)};
    return formatFootLineArgs(block, line, a, static_cast<int>(sizeof...(A)));
  }
  template <class... A>
  bool writeRow(int index, std::FILE* file, A... args) {
    const FormatArg a[] = {FormatArg(args)..., FormatArg(0)};
    return writeRowArgs(index, file, a, static_cast<int>(sizeof...(A)));
  }
  bool formatLineArgs(int block, int line, const FormatArg* args, int n);
  bool formatFootLineArgs(int block, int line, const FormatArg* args, int n);
  bool formatHeadingLineArgs(int block, int line, const FormatArg* args, int n);
  bool formatRowLineArgs(int index, const FormatArg* args, int n);
  bool writeRowArgs(int index, std::FILE* file, const FormatArg* args, int n);

  bool setLineText(int block, int line, const char* text);
  bool setHeadingText(int block, int line, const char* text);
  bool setFootText(int block, int line, const char* text);
  bool clearLine(int block, int line);
  // Replaces a title line's definition by a new definition string.
  bool redefineLine(int block, int line, const char* definition);
  // Keeps the first lines; a negative size empties the block; the old count or -1.
  int resizeTitleBlock(int block, int size);
  int countTitleLines(int block) const;  // physical lines; 0 for a bad block
  // The n-th visible line of a title block, or " " when there is none.
  const char* visibleTitleLine(int block, int n) const;
  const char* rowFormat(int index) const;

  int writeTitleBlocks(std::FILE* file) const;
  int writeShowTable(std::FILE* file, int suppress_keyword) const;
  int writeEndOfText(std::FILE* file) const;
  int writeRowFormat0(std::FILE* file) const;
  static int writeBlankString(std::FILE* file, const char* text);

 private:
  TableFormatLine* title(int block, int line);
};

// Longest count of lines in one block, of columns and of row formats a definition may hold.
inline constexpr int kTableFormatMaxLines = 100;
inline constexpr int kTableFormatMaxColumns = 100;

void Reset_Table_Formats();
