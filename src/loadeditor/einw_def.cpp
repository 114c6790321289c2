// Saved load structures and the sheet "Import / Export" (see einw_def.h).
#include "loadeditor/einw_def.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/file_replace.h"
#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/sheet_place.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/input.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kWidth = 310, kHeight = 256;
constexpr int kTabSave = 1, kTabLoad = 2, kTabRename = 3, kTabDelete = 4;
constexpr int kTabCode = 10000;  // + tab
constexpr int kSave = 101, kLoad = 201, kRenameField = 301, kRenameList = 302, kDelete = 401;
constexpr int kClose = 500;

using Sheet = EinwDefSheet;
using DefState = EinwDefState;  // its tab starts on kTabSave

DefState& state() { return Loadeditor_State.def; }

Sheet& sheet() { return state().sheet; }

// "Einwirk.def" in the desk directory; empty without DRAM.
std::string def_path() {
  const char* dram = ZEPGetEnv("DRAM");
  if (dram == nullptr || *dram == '\0') return {};
  return Host_Path((std::string(dram) + "\\Einwirk.def").c_str());
}

// The whole file; false when it exists but cannot be read. A missing file is empty.
bool read_all(const std::string& path, std::string* bytes) {
  bytes->clear();
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return errno == ENOENT;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

int write_bytes(std::FILE* f, const std::string& bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() ? 0 : 1;
}

void tell_not_written() {
  Init_Message();
  Set_Message_Title("Fehler");
  Fill_Message("Die Datei der gespeicherten Definitionen (Einwirk.def)");
  Fill_Message("konnte nicht geschrieben werden; sie bleibt, wie sie war.");
  Draw_Message();
}

// The file anew with these bytes; tells the user when that failed.
bool replace_with(const std::string& path, const std::string& bytes) {
  if (Replace_File_Checked(path.c_str(), [&](std::FILE* f) { return write_bytes(f, bytes); }) == 0)
    return true;
  tell_not_written();
  return false;
}

void skip_line(std::FILE* f) {
  int c;
  while ((c = std::getc(f)) != EOF && c != '\n') {
  }
}

// An integer after blanks on the same line; false (nothing consumed but blanks) without one.
bool read_int(std::FILE* f, int* value) {
  int c;
  while ((c = std::getc(f)) == ' ' || c == '\t') {
  }
  if (c == EOF) return false;
  std::ungetc(c, f);
  if (c != '-' && (c < '0' || c > '9')) return false;
  return std::fscanf(f, "%d", value) == 1;
}

// The framed name of a header line: its length, or -1 when the line has none.
int read_name(std::FILE* f, char* name, int size) {
  int c;
  while ((c = std::getc(f)) == ' ' || c == '\t') {
  }
  if (c != 0xAE) {
    if (c != EOF) std::ungetc(c, f);
    return -1;
  }
  int n = 0;
  while ((c = std::getc(f)) != EOF && c != 0xAF && c != '\n') {
    if (n < size - 1) name[n++] = static_cast<char>(c);
  }
  name[n] = '\0';
  if (c == '\n') std::ungetc(c, f);
  return n;
}

// Where an entry begins, its "#" at `hash`: the empty line the writer puts before the header
// belongs to the entry.
std::size_t entry_start(const std::string& bytes, std::size_t hash) {
  std::size_t start = hash;
  if (start > 0 && bytes[start - 1] == '\n') {
    --start;
    if (start > 0 && bytes[start - 1] == '\r') --start;
  }
  return start;
}

// The "#" of the next header in the file after position `from`, or npos.
std::size_t next_header(const std::string& bytes, std::size_t from) {
  for (std::size_t at = bytes.find('\n', from); at != std::string::npos;
       at = bytes.find('\n', at + 1))
    if (at + 1 < bytes.size() && bytes[at + 1] == '#') return at + 1;
  return std::string::npos;
}

// --- Operations ------------------------------------------------------------------------------

bool save(const char* name_field) {
  const std::string path = def_path();
  std::string bytes;
  if (path.empty()) return false;
  Read_Einw_Def_Index();
  if (!read_all(path, &bytes)) {
    tell_not_written();
    return false;
  }
  const int count = static_cast<int>(state().index.size());
  const auto content = [&](std::FILE* f) {
    if (write_bytes(f, bytes) != 0) return 1;
    std::fprintf(f, "\n#%d %d \xAE%s\xAF\n", count, kEinwBlockVersion, name_field);
    Set_Einw_Keyless_Blocks(1, kEinwBlockVersion);
    const int written = Write_Einw_2003(f);
    Set_Einw_Keyless_Blocks(0, kEinwBlockVersion);
    return written && !std::ferror(f) ? 0 : 1;
  };
  if (Replace_File_Checked(path.c_str(), content) == 0) return true;
  tell_not_written();
  return false;
}

bool imperf_offered(int type) {
  return (type == 1 && (Einw_Imperf_Types & 1)) || (type == 2 && (Einw_Imperf_Types & 2));
}

bool confirm_load() {
  if (Einw_Count == 0 && Lastf_Count == 0) return true;
  Init_Message();
  Set_Message_Title("Warnung");
  for (const char* line :
       {"Es sind bereits Einwirkungen und/oder Lastfälle"_cp,
        "definiert! Das gespeicherte Belastungsschema", "wird die aktuellen Definitionen überschreiben!"_cp,
        " ", "Wenn bereits Lastbilder definiert sind, werden", "diese entweder gelöscht oder falsch zugeordnet."_cp,
        " ", "Wollen Sie das wirklich?"})
    Fill_Message(line);
  return Answer_is_Yes(1) != 0;
}

bool load(const EinwDefEntry& entry) {
  const std::string path = def_path();
  if (path.empty()) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  if (std::fseek(f, entry.offset, SEEK_SET) != 0) {
    std::fclose(f);
    return false;
  }
  skip_line(f);
  Free_All_Einw();
  for (int g = 0; g < kAltGroups; ++g) Set_Alt_Group_Name(g, "");
  Set_Einw_Keyless_Blocks(1, entry.version);
  Read_Einw_2003(f);
  Set_Einw_Keyless_Blocks(0, kEinwBlockVersion);
  std::fclose(f);
  for (Imperf* m = Imperf_Head; m != nullptr;) {
    Imperf* next = m->next;
    if (!imperf_offered(m->type)) {
      Unlink_Imperf(m);
      Free_Imperf(m);
    }
    m = next;
  }
  return true;
}

bool rename(EinwDefEntry& entry, const char* name_field) {
  const std::string path = def_path();
  std::string bytes;
  if (path.empty() || !read_all(path, &bytes) || bytes.empty()) return false;
  const std::size_t from = static_cast<std::size_t>(entry.offset);
  if (from > bytes.size()) return false;
  std::size_t end = bytes.find('\n', from);
  if (end == std::string::npos) end = bytes.size();
  if (end > from && bytes[end - 1] == '\r') --end;
  char header[96];
  std::snprintf(header, sizeof header, "%d %d \xAE%s\xAF", entry.nr, entry.version, name_field);
  if (!replace_with(path, bytes.substr(0, from) + header + bytes.substr(end))) return false;
  std::snprintf(entry.name, sizeof entry.name, "%s", name_field);
  return true;
}

bool remove_entry(const EinwDefEntry& entry) {
  const std::string path = def_path();
  std::string bytes;
  if (path.empty() || !read_all(path, &bytes)) return false;
  const std::size_t hash = static_cast<std::size_t>(entry.offset) - 1;
  if (hash >= bytes.size()) return false;
  // Everything behind the entry's block stays, listed or not.
  const std::size_t next = next_header(bytes, hash);
  std::string kept = bytes.substr(0, entry_start(bytes, hash));
  if (next != std::string::npos) kept += bytes.substr(entry_start(bytes, next));
  return replace_with(path, kept);
}

// --- The sheet -------------------------------------------------------------------------------

void fill_list(int list) {
  Truncate_Stringlist_of_PS(list, 0, kEinwDefMax);
  for (const EinwDefEntry& e : state().index) Fill_Stringlist_of_PS(list, BLACK_CI, e.name);
}

void fill_lists() {
  Sheet& s = sheet();
  fill_list(s.load_list);
  fill_list(s.rename_list);
  fill_list(s.delete_list);
  const int n = static_cast<int>(state().index.size());
  if (s.load_choice >= n) s.load_choice = 0;
  if (s.rename_choice >= n) s.rename_choice = 0;
  if (s.delete_choice >= n) s.delete_choice = 0;
}

void show_rename_name() {
  Sheet& s = sheet();
  const auto& index = state().index;
  if (s.rename_choice >= 0 && s.rename_choice < static_cast<int>(index.size()))
    std::snprintf(s.rename_name, sizeof s.rename_name, "%-28.28s", index[s.rename_choice].name);
  else
    std::snprintf(s.rename_name, sizeof s.rename_name, "%28s", "");
}

void text(int x, int y, const char* line) {
  pxFgc(BLACK_CI);
  pxText(sheet().x0 + sheet().dx + x, sheet().y0 + sheet().dy + y, line, -1);
}

// A line whose word `bold` (a piece of it) is drawn once more, one pixel to the right.
void text_marked(int x, int y, const char* line, const char* bold) {
  text(x, y, line);
  const char* at = std::strstr(line, bold);
  if (at == nullptr) return;
  const std::string before(line, static_cast<std::size_t>(at - line));
  text(x + Get_Text_Width(before.c_str()) + 1, y, bold);
}

// The tab symbols, drawn over the tabs of the active sheet (painting a tab covers them).
void draw_tab_symbols() {
  const Sheet& s = sheet();
  const int x = s.x0 + s.dx, y = s.y0 + s.dy;
  pxDrawTransparentDIB("copysave.bmp", x + 13, y + 47, x + 266, y + 70, 201, -1, 192, 192, 192);
}

void switch_tab(int tab) {
  Sheet& s = sheet();
  state().tab = tab;
  draw_tab_symbols();
  if (tab == s.shown) return;
  s.shown = tab;
  const int entries = state().index.empty() ? -1 : 1;
  for (int h : {s.save_field, s.save_ok, s.load_list, s.load_ok, s.rename_list, s.rename_field,
                s.delete_list, s.delete_ok})
    Change_Activity_PS(h, 0);
  pxFgc(GetZEPColor(-1));
  pxRect(s.x0 + s.dx + 12, s.y0 + s.dy + 80, s.x0 + s.dx + 296, s.y0 + s.dy + 150);
  switch (tab) {
    case kTabLoad:
      text(22, 100, "Sie können bereits gespeicherte"_cp);
      text_marked(22, 114, "Defintionen laden. Hierdurch werden", "laden");
      text(22, 128, "die aktuellen Definitionen überschrieben."_cp);
      Change_Activity_PS(s.load_list, entries);
      Change_Activity_PS(s.load_ok, entries);
      break;
    case kTabRename:
      text(22, 100, "Sie können bereits gespeicherte"_cp);
      text_marked(22, 114, "Defintionen umbenennen.", "umbenennen");
      text(32, 152, "Auswahl");
      text(32, 200, "aktuelle Bezeichnung");
      Change_Activity_PS(s.rename_list, entries);
      Change_Activity_PS(s.rename_field, entries);
      break;
    case kTabDelete:
      text(22, 100, "Sie können gespeicherte Definitionen"_cp);
      text_marked(22, 114, "löschen, wenn Sie sie nicht mehr benötigen."_cp, "löschen"_cp);
      Change_Activity_PS(s.delete_list, entries);
      Change_Activity_PS(s.delete_ok, entries);
      break;
    default:
      text(22, 100, "Sie können die aktuellen Defintionen"_cp);
      text(22, 114, "von Einwirkungen und Lastfällen"_cp);
      text_marked(22, 128, "schreibtischbezogen speichern.", "speichern");
      text(22, 176, "Bezeichnung");
      Change_Activity_PS(s.save_field, 1);
      Change_Activity_PS(s.save_ok, 1);
      break;
  }
}

void open_sheet() {
  DefState& d = state();
  Sheet& s = d.sheet;
  s = Sheet{};
  int x1, y1, x2, y2;
  Place_Sheet(d.place, kWidth, kHeight, &x1, &y1, &x2, &y2);
  s.x0 = x1;
  s.y0 = y1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Import / Export", 40, 1);
  Prop_Sheet_Displacement(&s.dx, &s.dy);
  s.reg = Add_Register_to_PS(x1 + 9, y1 + 43, x1 + 299, y1 + 245, y1 + 75);
  static const struct {
    int from, to;
    const char* tip;
  } kTabs[] = {{9, 66, "sichern"}, {67, 130, "laden"}, {131, 197, "umbenennen"},
               {198, 277, "löschen"_cp}};
  for (int t = 0; t < 4; ++t) {
    const int member = Add_Member_to_Register(s.reg, x1 + kTabs[t].from, x1 + kTabs[t].to, 1,
                                              kTabCode + t + 1);
    Set_Comment_to_Button_PS(s.reg + member, kTabs[t].tip);
  }
  const int tab = d.tab >= kTabLoad && d.tab <= kTabDelete ? d.tab : kTabSave;
  Set_Selected_Register_Member(tab);
  std::snprintf(s.save_name, sizeof s.save_name, "%28s", "");
  s.save_field = Add_Text_to_PS(x1 + 22, y1 + 182, kEinwDefNameField, 0, 0, s.save_name,
                                sizeof s.save_name);
  s.save_ok = Add_Single_Button_to_PS(x1 + 265, y1 + 181, 0, kSave, nullptr, SYMBOLIC_OK_RASTER, 0);
  s.load_list = Add_Stringlist_to_PS(x1 + 25, y1 + 172, 0, 0, 23, 5, 0, &s.load_choice);
  s.load_ok = Add_Single_Button_to_PS(x1 + 260, y1 + 171, 0, kLoad, nullptr, SYMBOLIC_OK_RASTER, 0);
  s.rename_list =
      Add_Stringlist_to_PS(x1 + 32, y1 + 157, 0, kRenameList, 24, 5, 0, &s.rename_choice);
  show_rename_name();
  s.rename_field = Add_Text_to_PS(x1 + 32, y1 + 205, kEinwDefNameField, 0, kRenameField,
                                  s.rename_name, sizeof s.rename_name);
  s.delete_list = Add_Stringlist_to_PS(x1 + 26, y1 + 156, 0, 0, 23, 5, 0, &s.delete_choice);
  s.delete_ok =
      Add_Single_Button_to_PS(x1 + 259, y1 + 155, 0, kDelete, nullptr, SYMBOLIC_REMOVE_RASTER, 0);
  for (int list : {s.load_list, s.rename_list, s.delete_list}) Add_SingleStep_to_Stringlist(list);
  fill_lists();
  msStCu((x1 + x2) / 2, (y1 + y2) / 2);
  Set_Windows_Break_Button(kClose);
  Activate_Prop_Sheet();
  switch_tab(tab);
}

void close_sheet() {
  Sheet& s = sheet();
  Remember_Sheet_Place(&state().place, s.x0, s.y0, kWidth, kHeight, s.dx, s.dy);
  Undefine_Prop_Sheet();
}

// After a save, over the editor: the sheet is gone, and only this says that the file now
// holds the definitions and under which name.
void tell_saved(const char* name_field) {
  char name[kEinwDefNameField + 3];
  std::snprintf(name, sizeof name, "\"%s\"", Trim_Blanks(name_field));
  Init_Message();
  Fill_Message("Die aktuellen Definitionen wurden unter der Bezeichnung");
  Fill_Message(name);
  Fill_Message("schreibtischbezogen gespeichert.");
  Draw_Message();
}

// After a load: the editor's tree and page show the new structure.
void show_loaded() {
  Remove_Einw_Tree_Items();
  Sort_Einw_By_Nr();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
  Show_Start_Hint();
}

}  // namespace

int Read_Einw_Def_Index() {
  std::vector<EinwDefEntry>& index = state().index;
  index.clear();
  const std::string path = def_path();
  if (path.empty()) return 0;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return 0;
  int c;
  while (static_cast<int>(index.size()) < kEinwDefMax && (c = std::getc(f)) != EOF) {
    if (c == '\n') continue;
    if (c != '#') {
      skip_line(f);
      continue;
    }
    EinwDefEntry e{};
    e.offset = std::ftell(f);
    if (!read_int(f, &e.nr)) break;
    e.version = 1;
    if (!read_int(f, &e.version)) e.version = 1;
    if (read_name(f, e.name, sizeof e.name) == 0) break;
    index.push_back(e);
    skip_line(f);
  }
  std::fclose(f);
  return static_cast<int>(index.size());
}

const std::vector<EinwDefEntry>& Einw_Def_Index() { return state().index; }

namespace {

EinwDefEntry* entry_at(int position) {
  std::vector<EinwDefEntry>& index = state().index;
  return position >= 0 && position < static_cast<int>(index.size()) ? &index[position] : nullptr;
}

// A typed name as the file keeps it: the field's 28 characters, framing and control bytes
// made harmless; empty when nothing readable is left.
std::string field_name(char* field) {
  Clean_Typed_Name(field);
  if (*Trim_Blanks(field) == '\0') return {};
  char padded[kEinwDefNameField + 1];
  std::snprintf(padded, sizeof padded, "%-28.28s", field);
  return padded;
}

}  // namespace

int Save_Einw_Def(char* name_field) {
  const std::string name = field_name(name_field);
  if (name.empty()) {
    Init_Message();
    Fill_Message("Bitte wählen Sie eine lesbare Bezeichnung."_cp);
    Draw_Message();
    return 0;
  }
  return save(name.c_str()) ? 1 : 0;
}

int Load_Einw_Def(int position) {
  const EinwDefEntry* entry = entry_at(position);
  return entry != nullptr && confirm_load() && load(*entry) ? 1 : 0;
}

int Rename_Einw_Def(int position, char* name_field) {
  EinwDefEntry* entry = entry_at(position);
  const std::string name = field_name(name_field);
  return entry != nullptr && !name.empty() && rename(*entry, name.c_str()) ? 1 : 0;
}

int Delete_Einw_Def(int position) {
  const EinwDefEntry* entry = entry_at(position);
  const int done = entry != nullptr && remove_entry(*entry) ? 1 : 0;
  Read_Einw_Def_Index();
  return done;
}

void Edit_Einw_Def() {
  Read_Einw_Def_Index();
  open_sheet();
  Sheet& s = sheet();
  const std::vector<EinwDefEntry>& index = state().index;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code > kTabCode && code <= kTabCode + 4) {
      switch_tab(code - kTabCode);
    } else if (code == kSave) {
      if (!Save_Einw_Def(s.save_name)) continue;
      close_sheet();
      tell_saved(s.save_name);
      return;
    } else if (code == kLoad) {
      if (!Load_Einw_Def(s.load_choice)) continue;
      close_sheet();
      show_loaded();
      return;
    } else if (code == kRenameField) {
      Rename_Einw_Def(s.rename_choice, s.rename_name);
      fill_lists();
      Change_Activity_PS(s.rename_list, index.empty() ? -1 : 1);
      show_rename_name();
      Change_Activity_PS(s.rename_field, index.empty() ? -1 : 1);
    } else if (code == kRenameList) {
      show_rename_name();
      Change_Activity_PS(s.rename_field, 0);
      Change_Activity_PS(s.rename_field, 1);
    } else if (code == kDelete) {
      if (entry_at(s.delete_choice) == nullptr) continue;
      Init_Message();
      Fill_Message("Eintrag wirklich löschen?"_cp);
      if (!Answer_is_Yes(1)) continue;
      Delete_Einw_Def(s.delete_choice);
      fill_lists();
      const int on = index.empty() ? -1 : 1;
      Change_Activity_PS(s.delete_list, on);
      Change_Activity_PS(s.delete_ok, on);
    } else if (code == kClose) {
      close_sheet();
      return;
    }
  }
}
