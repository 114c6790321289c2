// The state check of the check editor (see nchw_check.h).
#include "checkgen/nchw_check.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "base/text_buffers.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/factor_rows.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_check.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096, kHintFont = 4098, kOverprint = 0x10000;
constexpr int kGroups = 100;

using Colours = NchwCheckColours;
Colours& colours = Checkgen_State.nchw_check.colours;

using Remembered = NchwCheckRemembered;
Remembered& sheet = Checkgen_State.nchw_check.sheet;

void make_colours() {
  if (colours.status < 0) colours.status = Nearest_Color_Index(0, 120, 0);
  if (colours.hint < 0) colours.hint = Nearest_Color_Index(30, 160, 180);
}

enum Style { kCritical, kMessage, kStatus, kHint };

void write(int area, int y, Style style, const char* text) {
  make_colours();
  switch (style) {
    case kCritical: Add_Text_to_View_Area(area, 10, y, text, kFont | kOverprint, BLACK_CI, 0); break;
    case kMessage: Add_Text_to_View_Area(area, 10, y, text, kFont, BLACK_CI, 0); break;
    case kStatus: Add_Text_to_View_Area(area, 10, y, text, kFont, colours.status, 0); break;
    case kHint: Add_Text_to_View_Area(area, 10, y, text, kHintFont, colours.hint, 0); break;
  }
}

// A finding: one line, 15 pixels further down.
[[gnu::format(printf, 5, 6)]] void finding(int area, int* y, int* count, Style style,
                                           const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  write(area, *y, style, line);
  *y += 15;
  ++*count;
}

// The close of a check: its status line when it found nothing.
int close(int area, int* y, int count, const char* topic) {
  if (count == 0) {
    char line[64];
    std::snprintf(line, sizeof line, "%s \x06", topic);
    write(area, *y, kStatus, line);
    *y += 20;
  } else {
    *y += 5;
  }
  return count;
}

int n_scopes(const Nchw* c) {
  return c->typ != nullptr ? std::clamp(c->typ->n_scopes, 0, kNchwMaxScopes) : 0;
}

bool has_list(const std::vector<int>& list) { return !list.empty() && list[0] > 0; }

}  // namespace

int Check_Nchw_Checks(int area, int* y) {
  int count = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    if (c->flags == 0) {
      finding(area, y, &count, kMessage, "Der Nachweis %d ist deaktiviert.", c->nr);
      continue;
    }
    const bool collectives = c->n_lkom != 0 || c->n_lkomgen != 0;
    if (c->n_extr != 0) {
      if (Nchw_Use_Extr == 0 && !collectives) {
        char line[128];
        std::snprintf(line, sizeof line, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.",
                      c->nr);
        write(area, *y, kCritical, line);
        write(area, *y + 15,
              kHint, "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
        *y += 30;
        count += 2;
      }
    } else if (!collectives) {
      finding(area, y, &count, kCritical,
              "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
              c->nr);
    }
    const int n = n_scopes(c);
    int admitting = 0;
    for (int i = 0; i < n; ++i) {
      const bool listed = has_list(c->scope_list[i]);
      if (c->scope[i] == 2 && !listed)
        finding(area, y, &count, kCritical, "Dem Nachweis %d sind keine %s zugeordnet.", c->nr,
                Trim_Blanks(c->typ->scope_name[i]));
      if (c->scope[i] == 0 || (c->scope[i] == 2 && listed)) ++admitting;
    }
    if (n > 0 && admitting == 0)
      finding(area, y, &count, kCritical, "Der Nachweis %d wird mit 0 Objekten geführt."_cp, c->nr);
  }
  return close(area, y, count, "Nachweise");
}

int Check_Nchw_Extrs(int area, int* y) {
  int count = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    for (const Extr* e = c->extr_first; e != nullptr; e = e->next) {
      if (e->n_rows == 0 || e->rows.empty())
        finding(area, y, &count, kCritical, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.",
                c->nr, e->nr);
      if (e->origin != 2) continue;
      for (const ExtrRow& r : e->rows) {
        if (e->basis != 0 && Find_LastfRow(r.nr) == nullptr)
          finding(area, y, &count, kCritical,
                  "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.", c->nr, e->nr,
                  r.nr);
        if (e->basis == 0 && Find_EinwRow(r.nr) == nullptr)
          finding(area, y, &count, kCritical,
                  "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.", c->nr,
                  e->nr, r.nr);
      }
      int n = 0, rule = 0, by_load_case = 0, kind = 0, komb = 0;
      const std::vector<ExtrRow> standard = Get_Nchw_Factors(c, &n, &rule, &by_load_case, &kind, &komb);
      if (Compare_Factor_Rows(standard.data(), static_cast<int>(standard.size()), e->rows.data(),
                              static_cast<int>(e->rows.size())) != 0)
        finding(area, y, &count, kMessage,
                "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                c->nr, e->nr);
    }
  }
  return close(area, y, count, "Extremierungen");
}

int Check_Nchw_Lkoms(int area, int* y) {
  int count = 0;
  const int rows = std::min(Lastf_Rows_Used, static_cast<int>(Lastf_Rows.size()));
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    const bool permanent_needed = c->typ == nullptr || c->typ->id != 989;
    for (const Lkom* l = c->lkom_first; l != nullptr; l = l->next) {
      for (int i = 0; i < rows; ++i) Lastf_Rows[i].work[0] = 0;
      int imperfections = 0;
      int groups[kGroups + 1] = {};
      if (l->entries.empty())
        finding(area, y, &count, kMessage, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.",
                c->nr, l->nr);
      for (const LkomEntry& e : l->entries) {
        if (e.lastf_nr > 0) {
          if (LastfRow* row = Find_LastfRow(e.lastf_nr))
            ++row->work[0];
          else
            finding(area, y, &count, kCritical,
                    "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", c->nr,
                    l->nr, e.lastf_nr);
        } else if (e.lastf_nr < 0) {
          if (Find_ImperfRow(-e.lastf_nr) != nullptr)
            ++imperfections;
          else
            finding(area, y, &count, kCritical,
                    "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", c->nr,
                    l->nr, -e.lastf_nr);
        } else {
          finding(area, y, &count, kCritical,
                  "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", c->nr, l->nr);
        }
      }
      for (int i = 0; i < rows; ++i) {
        const LastfRow& row = Lastf_Rows[i];
        if (row.work[0] == 0 && row.einw != nullptr && row.einw->kind == 1 && permanent_needed)
          finding(area, y, &count, kMessage,
                  "Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt."_cp,
                  c->nr, l->nr, row.nr);
        if (row.work[0] > 1)
          finding(area, y, &count, kMessage,
                  "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt."_cp, c->nr,
                  l->nr, row.nr);
        if (row.work[0] > 0 && row.group >= 1 && row.group <= kGroups) ++groups[row.group];
      }
      for (int g = 1; g <= kGroups; ++g)
        if (groups[g] > 1)
          finding(area, y, &count, kMessage,
                  "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %c aufgeführt."_cp,
                  c->nr, l->nr, static_cast<char>('A' + g - 1));
      if (imperfections > 1)
        finding(area, y, &count, kMessage,
                "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt."_cp,
                c->nr, l->nr);
    }
  }
  return close(area, y, count, "Lastkollektive");
}

int Check_Nchw_Objects(int area, int* y) {
  int count = 0;
  for (const Nchw* c = Nchw_Head; c != nullptr; c = c->next) {
    for (int i = 0; i < n_scopes(c); ++i) {
      const std::vector<int>& list = c->scope_list[i];
      if (c->scope[i] != 2 || !has_list(list)) continue;
      const int n = std::min(list[0], static_cast<int>(list.size()) - 1);
      for (int k = 1; k <= n; ++k)
        if (Nchw_Object_Exists(list[k], c->typ->scope_kind[i]) == 0)
          finding(area, y, &count, kCritical, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.",
                  c->nr, list[k], Trim_Blanks(c->typ->scope_name[i]));
    }
  }
  return close(area, y, count, "Nachweisobjekte");
}

int Check_Nchw_State(int area, int* y) {
  colours = Colours{};
  make_colours();
  int count = Check_Nchw_Checks(area, y);
  count += Check_Nchw_Extrs(area, y);
  count += Check_Nchw_Lkoms(area, y);
  count += Check_Nchw_Objects(area, y);
  Warn_Lkom_Total_Limit();
  return count;
}

void Show_Nchw_Check() {
  // The area lies 8 inside the sheet on both sides and leaves its vertical slider 17.
  const int width = Report_Sheet_Width(560, 8 + 8 + 17), height = std::min(350, NPIXEL_Y - 15);
  if (sheet.centre_x < 0) {
    sheet.centre_x = NPIXEL_X / 2;
    sheet.centre_y = NPIXEL_Y / 2;
  }
  int x1 = sheet.centre_x - width / 2, y1 = sheet.centre_y - height / 2;
  int x2 = x1 + width - 1, y2 = y1 + height - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Überpüfung des aktuellen Zustandes"_cp, 4, 1);
  Set_Windows_Break_Button(1);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Activate_Prop_Sheet();
  const int area = Define_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 8, 0, 1);
  make_colours();
  Add_Report_Legend(area);
  int y = 105;
  int found = Check_Nchw_Checks(area, &y);
  found += Check_Nchw_Extrs(area, &y);
  found += Check_Nchw_Lkoms(area, &y);
  found += Check_Nchw_Objects(area, &y);
  if (found == 0)
    Add_Text_to_View_Area(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt."_cp,
                          kFont | kOverprint, colours.status, 0);
  Update_View_Area(area);
  for (int code = 0; code != 1 && code >= 0;) code = Edit_Prop_Sheet();
  sheet.centre_x = (x1 + x2) / 2 + moved_x;
  sheet.centre_y = (y1 + y2) / 2 + moved_y;
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
}
