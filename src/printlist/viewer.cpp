// Print-list viewers (see viewer.h).
//
// Owns the table sheet's property record and whether it was filled. Every file is opened
// through the tool layer's host path; a temporary list is removed on every path out of the
// text viewers, shown or not.
#include "printlist/viewer.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "base/component_files.h"
#include "platform/grft/table_sheet.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

struct State {
  bool filled = false;
  int properties[kOliTableSheetValues] = {};
  TableFileViewer viewer = nullptr;
};

State& state() {
  static State s;
  return s;
}

// The head of a text table: no title lines; no heading or unit lines, ended by its end line.
constexpr const char* kTextTableHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr const char* kTextTableEnd = "#END_OF_TEXT\n";

// A box of the viewers: the text and the name it is about, as they are.
void show_box(const std::string& text, const char* name) {
  PrintMessage((text + (name ? name : "")).c_str());
}

std::string quoted(const char* title) { return std::string(title ? title : "") + "\""; }

int* sheet_properties() {
  State& s = state();
  if (!s.filled) {
    const int values[kOliTableSheetValues] = {
        768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2, (NPIXEL_Y - 1) / 2, 0, 0, 1,
        0,   0,  0};
    std::copy(std::begin(values), std::end(values), s.properties);
    s.filled = true;
  }
  return s.properties;
}

// One line of the text behind its blank, ended by a line feed; a carriage return before
// the line end is dropped.
bool put_line(std::FILE* out, std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return std::fputc(' ', out) != EOF && std::fputs(line.c_str(), out) != EOF &&
         std::fputc('\n', out) != EOF;
}

// Copies the text file's lines, read whole however long they are.
bool copy_lines(std::FILE* in, std::FILE* out) {
  std::string line;
  char piece[256];
  bool open_line = false;
  while (std::fgets(piece, sizeof piece, in)) {
    line += piece;
    open_line = true;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      if (!put_line(out, line)) return false;
      line.clear();
      open_line = false;
    }
  }
  if (std::ferror(in)) return false;
  return !open_line || put_line(out, line);  // a last line without its line feed
}

bool copy_text(const char* text, std::FILE* out) {
  const std::string all = text ? text : "";
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    if (!put_line(out, all.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

// Writes a text table into a new temporary file by the writer, shows it and removes it.
// -1 when the temporary list could not be written (nothing is left behind), else the
// table viewer's result.
template <typename Writer>
int show_as_text_table(const char* title, Writer write_lines) {
  char name[kComponentNameSize];
  if (!Make_Temp_Filename(name, sizeof name)) return -1;
  std::FILE* out = std::fopen(name, "w");
  bool written = out && std::fputs(kTextTableHead, out) != EOF && write_lines(out) &&
                 std::fputs(kTextTableEnd, out) != EOF;
  if (out && std::fclose(out) != 0) written = false;
  const int shown = written ? Show_OLI_Table_File(name, title) : -1;
  std::remove(name);
  return shown;
}

}  // namespace

int Show_OLI_Table_File(const char* path, const char* title) {
  if (state().viewer) return state().viewer(path, title);
  std::FILE* file = path ? std::fopen(Host_Path(path).c_str(), "r") : nullptr;
  OLITable* table = file ? readOLITableFromFILE(file) : nullptr;
  if (file) std::fclose(file);
  if (!table) {
    show_box("Fehler beim Anzeigen der Tabelle \""_cp, quoted(title).c_str());
    return 0;
  }
  OLITablePropSheet(title, 0, table, sheet_properties());
  deleteOLITable(table);
  return 1;
}

int Show_Text_File(const char* path, const char* title) {
  std::FILE* in = path ? std::fopen(Host_Path(path).c_str(), "r") : nullptr;
  const int shown =
      in ? show_as_text_table(title, [in](std::FILE* out) { return copy_lines(in, out); }) : -1;
  if (in) std::fclose(in);
  if (shown < 0) show_box("Fehler beim Anzeigen der Datei "_cp, path);
  return shown > 0 ? 1 : 0;
}

int Show_Text(const char* text, const char* title) {
  const int shown =
      show_as_text_table(title, [text](std::FILE* out) { return copy_text(text, out); });
  if (shown < 0) show_box("Fehler beim Anzeigen des Textes \""_cp, quoted(title).c_str());
  return shown > 0 ? 1 : 0;
}

TableFileViewer Set_Table_File_Viewer(TableFileViewer viewer) {
  const TableFileViewer previous = state().viewer;
  state().viewer = viewer;
  return previous;
}

void Reset_Viewers(void) { state() = State{}; }
