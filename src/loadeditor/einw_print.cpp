// The print-list chapter of the load structure (layout of the rows in einw_print.h).
//
// Reads only the editor's lists, the names of the alternative groups and the kind texts of
// einw_texts.h. Names typed by the user pass Oli_User_Text before they stand between 0xAE
// and 0xAF, and they are printed without their padding blanks, as every label of the editor.
//
// Module state: `levels` (Loadeditor_State.print), the open tree levels while a chapter is
// written. A level is opened only while fewer than kEinwPrintLevels are open, and only a
// level that was opened is closed again, so the rows of a folder nested deeper than that
// lose their own continuation line but never the one of an enclosing folder.
#include "loadeditor/einw_print.h"

#include <string>
#include <vector>

#include "base/text_buffers.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "printlist/user_text.h"

namespace {

std::vector<int>& levels = Loadeditor_State.print.levels;

// The strip's head and legend row, fixed text.
const char* const kStripHead[] = {
    "#STRIPEGRAFIC\n",
    "1 0 4\n",
    " Beschreibung der Belastungsstruktur\n",
    " \n",
    " Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und Lastfälle "
    "zueinander in einer Baumstruktur dargestellt. Auf der\n"_cp,
    " rechten Seite sind die überlagerungsspezifischen Eigenschaften den links stehenden Objekten "
    "zugeordnet angegeben. Ein Lastfallordner entspricht\n"_cp,
    " überlagerungstechnisch einer Extremierung der in ihm definierten Objekte und kann "
    "seinerseits wiederum additiv oder alternativ überlagert werden.\n"_cp,
    "0 0 0\n",
    "-2\n",
    "0 2200 0 85\n",
    "7 4\n",
    " 2 0 46 «verwendete Symbole:»\n"_cp,
    "27 500 89 %FONT%\\EINWIRKUNG.OCM\n",
    " 2 590 46 «Einwirkung»\n"_cp,
    "27 860 87 %FONT%\\LCSEFOLDER.OCM\n",
    " 2 950 46 «Lastfallordner»\n"_cp,
    "27 1285 87 %FONT%\\LOADCASE.OCM\n",
    " 2 1360 46 «Lastfall»\n"_cp,
    "27 1550 89 %FONT%\\IMPRFOLDER.OCM\n",
    " 2 1640 46 «Imperfektionsfälle»\n"_cp,
    " 1 0 15 2200 15\n",
    "0\n",
};

const char* const kGroupTableHead[] = {
    "#SHOWTABLE\n",
    " 0 1 0\n",
    " Bezeichnungen der alternativen Gruppen\n",
    " 1 0 -1 -1 1\n",
    " 7\n",
    " Gruppe  Bezeichnung\n",
};

void put(std::FILE* file, const char* line) { std::fputs(line, file); }

// A record's name as it stands in a row: without padding, safe between 0xAE and 0xAF.
std::string row_name(const char* name) { return Oli_User_Text(Trim_Blanks(name)); }

// Before each row's own lines: the continuation line of every open level that still has
// children below (x not 0), outermost first.
void level_lines(std::FILE* file) {
  for (int x : levels)
    if (x != 0) std::fprintf(file, " 1 %d 0 %d 58\n", x, x);
}

// The connector of an item at level line x: down to the branch only for the last item,
// through the whole row otherwise; then the branch to the symbol at `to`.
void connector(std::FILE* file, int x, int to, bool is_last) {
  if (is_last)
    std::fprintf(file, " 1 %d 30 %d 58\n", x, x);
  else
    std::fprintf(file, " 1 %d  0 %d 58\n", x, x);
  std::fprintf(file, " 1 %d 30 %d 30\n", x, to);
}

const char* lastf_type_text(const Lastf* l, char (&buffer)[32]) {
  switch (l->type) {
    case 2:
      std::snprintf(buffer, sizeof buffer, "alternativ in Gruppe %c",
                    l->group >= 1 && l->group <= kAltGroups ? 'A' + l->group - 1 : '?');
      return buffer;
    case 999:
      return "additiv (abschnittsweise aufzuteilen)";
    case 1:
      return "additiv";
    default:
      return "?????";
  }
}

// The last item of an action (folder == null) or of a folder: its folders, then its load
// cases, in list order.
const void* last_item(const Einw* einw, const Ordner* folder) {
  const void* last = nullptr;
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next)
    if (o->parent == folder && (folder != nullptr || o->einw == einw)) last = o;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->ordner == folder && (folder != nullptr || l->einw == einw)) last = l;
  return last;
}

void group_table(std::FILE* file) {
  bool open = false;
  for (int i = 0; i < kAltGroups; ++i) {
    if (std::string(Alt_Group_Names[i]).size() <= 3) continue;
    if (!open)
      for (const char* line : kGroupTableHead) put(file, line);
    open = true;
    std::fprintf(file, "    %c    %s\n", 'A' + i, Oli_User_Text(Get_Alt_Group_Name(i)).c_str());
  }
  if (open) put(file, "#END_OF_TEXT\n\n");
}

void einw_rows(std::FILE* file, const Einw* e) {
  const void* last = last_item(e, nullptr);
  const std::string name = row_name(e->name);
  put(file, "65 260\n");
  put(file, "27 0 59 %FONT%\\EINWIRKUNG.OCM\n");
  put(file, "7 4\n");
  std::fprintf(file, " 2 90 16 \xAE%d: %s\xAF\n", e->nr, name.c_str());
  std::fprintf(file, " 2 92 16 \xAE%d: %s\xAF\n", e->nr, name.c_str());
  const char* kind = Get_Einw_Kind_Text(e->kind, e->category);
  std::fprintf(file, " 2 900 16 \xAE%s\xAF\n", kind);
  std::fprintf(file, " 2 902 16 \xAE%s\xAF\n", kind);
  put(file, "0\n");

  levels.push_back(25);
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next) {
    if (o->einw != e || o->parent != nullptr) continue;
    if (o == last) levels.back() = 0;
    Print_Ordner_Rows(file, o, 45, o == last);
  }
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->einw != e || l->ordner != nullptr) continue;
    char buffer[32];
    put(file, "58 58\n");
    put(file, "27 45 53 %FONT%\\LOADCASE.OCM\n");
    put(file, "7 4\n");
    std::fprintf(file, " 2 135 16 \xAE%d: %s\xAF\n", l->nr, row_name(l->name).c_str());
    std::fprintf(file, "2 900 16 \xAE%s\xAF\n", lastf_type_text(l, buffer));
    connector(file, 25, 45, l == last);
    put(file, "0\n");
  }
  levels.pop_back();
}

void unassigned_rows(std::FILE* file) {
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->einw != nullptr) continue;
    put(file, "58 58\n");
    put(file, "27 0 53 %FONT%\\LOADCASE.OCM\n");
    put(file, "7 4\n");
    std::fprintf(file, " 2 90 16 \xAE%d: %s\xAF\n", l->nr, row_name(l->name).c_str());
    put(file, "2 900 16 «bleibt bei den Nachweisen unberücksichtigt»\n"_cp);
    put(file, "0\n");
  }
}

void imperf_rows(std::FILE* file) {
  if (Imperf_Head == nullptr) return;
  put(file, "58 58\n");
  put(file, "27 0 53 %FONT%\\IMPRFOLDER.OCM\n");
  put(file, "7 4\n");
  put(file, " 2 90 16 «Imperfektionsfälle»\n"_cp);
  put(file, " 2 92 16 «Imperfektionsfälle»\n"_cp);
  put(file, "0\n");
  for (const Imperf* m = Imperf_Head; m != nullptr; m = m->next) {
    put(file, "58 58\n");
    put(file, "27 45 53 %FONT%\\IMPERFEKTION.OCM\n");
    put(file, "7 4\n");
    std::fprintf(file, " 2 135 16 \xAE%d: %s\xAF\n", m->nr, row_name(m->name).c_str());
    connector(file, 25, 45, m->next == nullptr);
    put(file, "0\n");
  }
}

}  // namespace

void Print_Ordner_Rows(std::FILE* file, const Ordner* ordner, int x, int is_last) {
  const void* last = last_item(ordner->einw, ordner);
  const std::string name = row_name(ordner->name);
  put(file, "58 58\n");
  std::fprintf(file, "27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n", x);
  put(file, "7 4\n");
  std::fprintf(file, " 2 %d 16 \xAE%s\xAF\n", x + 90, name.c_str());
  std::fprintf(file, " 2 %d 16 \xAE%s\xAF\n", x + 91, name.c_str());
  // How the folder is superposed within what holds it, said as that: a folder chosen
  // "allgemein alternativ" under its action adds, and the bare kind would read as the one
  // chosen, which its load cases' rows show.
  const std::string within =
      std::string("in seiner Ebene: ") + Get_Ordner_Kind_Text(ordner->parent);
  std::fprintf(file, " 2 900 16 \xAE%s\xAF\n", within.c_str());
  std::fprintf(file, " 2 901 16 \xAE%s\xAF\n", within.c_str());
  level_lines(file);
  connector(file, x - 20, x, is_last != 0);
  put(file, "0\n");

  const bool opened = levels.size() < static_cast<std::size_t>(kEinwPrintLevels);
  if (opened) levels.push_back(x + 25);
  for (const Ordner* o = Ordner_Head; o != nullptr; o = o->next) {
    if (o->parent != ordner) continue;
    if (o == last && opened) levels.back() = 0;
    Print_Ordner_Rows(file, o, x + 45, o == last);
  }
  if (opened) levels.pop_back();

  const std::string kind = Get_Ordner_Kind_Text(ordner);
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->ordner != ordner) continue;
    put(file, "58 58\n");
    std::fprintf(file, "27 %d 53 %%FONT%%\\LOADCASE.OCM\n", x + 45);
    put(file, "7 4\n");
    std::fprintf(file, " 2 %d 16 \xAE%d: %s\xAF\n", x + 135, l->nr, row_name(l->name).c_str());
    std::fprintf(file, " 2 900 16 \xAE%s\xAF\n", kind.c_str());
    level_lines(file);
    connector(file, x + 25, x + 45, l == last);
    put(file, "0\n");
  }
}

int Print_Einw_List(std::FILE* file) {
  levels.clear();
  Update_Auto_Kled();
  group_table(file);
  for (const char* line : kStripHead) put(file, line);
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) einw_rows(file, e);
  unassigned_rows(file);
  imperf_rows(file);
  return 0;
}
