// Fuzz target of the table formats: the bytes read as a definition file, each format they
// name written as the head and end of a print-list table ("#SHOWTABLE") and that table read
// with the print-list reader. A table the reader takes whole must have the title lines,
// headings, units and columns the format wrote; one it refuses must lie beyond its limits.
#include <algorithm>
#include <cstdio>
#include <string>

#include "feview/table_format.h"
#include "platform/oliview/document.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// Lines of a heading block and of a title block the print-list reader takes.
constexpr int kPrintListHeadLines = 10;
constexpr int kPrintListTitleLines = 500;

// The names of the entries: the lines that begin with "#", up to the first blank.
std::vector<std::string> format_names(const std::string& bytes) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    if (bytes[at] == '#') {
      const std::size_t stop = bytes.find_first_of(" \t\r\f\v\n", at + 1);
      names.push_back(bytes.substr(at + 1, std::min(stop, end) - at - 1));
    }
    at = end + 1;
  }
  return names;
}

int physical(const std::vector<TableFormatLine>& lines) {
  int n = 0;
  for (const TableFormatLine& line : lines) n += line.physicalLines();
  return n;
}

void table_again(const TempDir& dir, const TableFormat& format) {
  std::string text;
  if (std::FILE* out = std::tmpfile()) {
    const bool written = format.writeShowTable(out, 0) && format.writeEndOfText(out);
    text = File_Bytes(out);
    std::fclose(out);
    if (!written) return;
  }
  const OliDocument doc = Oli_Read_Document_Text(text, dir.path(), OliReadOptions{});
  Fuzz_Expect(!doc.blocks.empty() && doc.blocks[0].kind == OliBlockKind::Table,
              "table written, none read");
  if (doc.blocks[0].cut) {
    // The print list refuses a head only beyond its limits, for a line that begins with "#"
    // (a definition line continued), or without the end line a layout asks for.
    int keyword_lines = 0;
    for (std::size_t at = text.find("\n#"); at != std::string::npos; at = text.find("\n#", at + 1))
      ++keyword_lines;
    int titles = 0;
    for (int k = 0; k < 3; ++k) titles = std::max(titles, format.countTitleLines(k));
    Fuzz_Expect(physical(format.headingLines[0]) > kPrintListHeadLines ||
                    physical(format.headingLines[1]) > kPrintListHeadLines ||
                    titles > kPrintListTitleLines || keyword_lines > (format.layout1 < 0 ? 2 : 1) ||
                    (format.layout1 >= 0 && !(format.layout1 == 0 && format.layout2 == 0)),
                "table head written, print list refuses it");
    return;
  }
  const OliTable& table = doc.blocks[0].table;
  for (int k = 0; k < 3; ++k)
    Fuzz_Expect(static_cast<int>(table.titles[k].size()) == format.countTitleLines(k),
                "title lines read again differ");
  Fuzz_Expect(static_cast<int>(table.headings.size()) == physical(format.headingLines[0]) &&
                  static_cast<int>(table.units.size()) == physical(format.headingLines[1]),
              "heading lines read again differ");
  Fuzz_Expect(static_cast<int>(table.tabs.size()) == format.columnCount,
              "columns read again differ");
}

}  // namespace

void Fuzz_Table_Formats(const std::string& bytes) {
  Reset_All_State();
  const TempDir dir("tarno-fuzz-tables");
  const std::string path = dir.write("TABELLEN.DEF", bytes);
  if (TableFormat::addTableFormatFromFILE(path.c_str()))
    for (const std::string& name : format_names(bytes))
      if (const TableFormat* format = TableFormat::findTableFormat(name.c_str()))
        table_again(dir, *format);
  Reset_All_State();
}
