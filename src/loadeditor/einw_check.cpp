// Consistency report of the load structure (see einw_check.h).
#include "loadeditor/einw_check.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "base/screen_text.h"
#include "base/text_buffers.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/sheet_place.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kFont = 0x1000;
constexpr int kHintFont = 0x1002;
constexpr int kBold = 0x10000;
constexpr char kCheckMark = 6;  // the report font draws byte 6 as a check mark
constexpr int kAreaCode = 1;    // view areas report their events with code 1
constexpr int kClose = 2;
constexpr int kWarningSymbol = 2;

EinwCheckState& state() { return Loadeditor_State.check; }

int status_colour() { return Nearest_Color_Index(0, 120, 0); }
int hint_colour() { return Nearest_Color_Index(30, 160, 180); }

// A finding or message at x 10; critical ones bold.
void finding(int area, int* y, bool critical, const char* text) {
  Add_Text_to_View_Area(area, 10, *y, text, critical ? kFont | kBold : kFont, BLACK_CI, 0);
  *y += 15;
}

template <class... Args>
void finding_f(int area, int* y, bool critical, const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  finding(area, y, critical, line);
}

// Two or three pale lines indented below the findings they explain.
void hints(int area, int* y, std::initializer_list<const char*> lines) {
  int line_y = *y - 2;
  for (const char* text : lines) {
    Add_Text_to_View_Area(area, 25, line_y, text, kHintFont, hint_colour(), 0);
    line_y += 12;
  }
  *y += lines.size() > 2 ? 40 : 30;
}

void status(int area, int* y, const char* topic) {
  char line[96];
  std::snprintf(line, sizeof line, "%s  %c", topic, kCheckMark);
  Add_Text_to_View_Area(area, 10, *y, line, kFont, status_colour(), 0);
  *y += 20;
}

// The end of a check: its hints after findings, else its status line.
void hints_or_status(int area, int* y, int found, std::initializer_list<const char*> lines,
                     const char* topic) {
  if (found > 0) hints(area, y, lines);
  else status(area, y, topic);
}

// Numbers must run 1, 2, 3, ... in list order; an empty list passes.
template <class T>
bool numbered_from_one(const T* head) {
  int expected = 1;
  for (const T* r = head; r != nullptr; r = r->next, ++expected)
    if (r->nr != expected) return false;
  return true;
}

bool lastf_nr_exists(int nr) {
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->nr == nr) return true;
  return false;
}

int five_checks(int area, int* y) {
  Update_Lastbild_Counts();
  int found = Check_Einw_Numbering(area, y);
  found += Check_Einw_Without_Lastf(area, y);
  found += Check_Lastf_Assignment(area, y);
  found += Check_Alt_Groups(area, y);
  found += Check_Imperf(area, y);
  return found;
}

// Shows the sheet until the user closes it; view-area events go to the area.
void edit_until_closed(int area) {
  for (int code = Edit_Prop_Sheet(); code != kClose; code = Edit_Prop_Sheet())
    if (code == kAreaCode) Handle_View_Area_Event(area);
}

// The legend's lines, each at its place in the report area, in the style it explains.
struct LegendLine {
  int x, y;
  const char* text;
  int font;
  int (*colour)();
};
int black() { return BLACK_CI; }
const LegendLine kLegend[] = {
    {70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)"_cp,
     kFont | kBold, black},
    {80, 35, "normal gesetzte Meldungen (weisen auf aussergewöhnliche Zustände hin)"_cp, kFont,
     black},
    {90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)"_cp, kFont,
     status_colour},
    {100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)"_cp,
     kHintFont, hint_colour},
};
// The room right of the legend's longest line, as much as the rule leaves on its left.
constexpr int kLegendMargin = 10;

const char* mode_standard(int mode) {
  static const char* const kStandards[] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)",
                                           "(DIN 1045 '88)", "(DIN 1052 '88)"};
  return mode >= 0 && mode < 5 ? kStandards[mode] : nullptr;
}

}  // namespace

int Check_Einw_Numbering(int area, int* y) {
  int found = 0;
  if (!numbered_from_one(Einw_Head)) {
    finding(area, y, false,
            "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++found;
  }
  if (!numbered_from_one(Lastf_Head)) {
    finding(area, y, false,
            "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++found;
  }
  if (!numbered_from_one(Imperf_Head)) {
    finding(area, y, false,
            "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++found;
  }
  hints_or_status(area, y, found,
                  {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
                   "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß"_cp,
                   "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."_cp},
                  "Numerierung der Lastobjekte");
  return found;
}

int Check_Einw_Without_Lastf(int area, int* y) {
  int found = 0;
  for (const Einw* e = Einw_Head; e != nullptr; e = e->next) {
    bool used = false;
    for (const Lastf* l = Lastf_Head; l != nullptr && !used; l = l->next) used = l->einw == e;
    if (used) continue;
    finding_f(area, y, false, "Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet."_cp,
              e->nr, Trim_Blanks(e->name));
    ++found;
  }
  hints_or_status(area, y, found,
                  {"Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei"_cp,
                   "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."_cp},
                  "Einwirkungen");
  return found;
}

int Check_Lastf_Assignment(int area, int* y) {
  int unassigned = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->einw != nullptr) continue;
    finding_f(area, y, false, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->nr,
              Trim_Blanks(l->name));
    ++unassigned;
  }
  if (unassigned > 0)
    hints(area, y,
          {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
           "Führen der Nachweise unberücksichtigt."_cp});
  int pictureless = 0;
  if (Get_Lastbild_Count_Hook() != nullptr) {
    for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
      if (l->n_lastbilder != 0) continue;
      finding_f(area, y, false, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.",
                l->nr, Trim_Blanks(l->name));
      ++pictureless;
    }
    if (pictureless > 0) *y += 5;
  }
  if (unassigned + pictureless == 0) status(area, y, "Lastfälle"_cp);
  return unassigned + pictureless;
}

int Check_Alt_Groups(int area, int* y) {
  int members[kAltGroups] = {};
  int first_einw[kAltGroups] = {};
  bool mixed[kAltGroups] = {};
  int found = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) {
    if (l->type != 2 || l->ordner != nullptr || l->einw == nullptr) continue;
    if (l->group < 1 || l->group > kAltGroups) {
      finding_f(area, y, true, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.",
                l->nr);
      ++found;
      continue;
    }
    const int g = l->group - 1;
    const int einw = Einw_Position(l->einw);
    if (members[g]++ == 0) first_einw[g] = einw;
    else if (einw != first_einw[g]) mixed[g] = true;
  }
  int single = 0;
  for (int g = 0; g < kAltGroups; ++g) {
    if (members[g] != 1) continue;
    finding_f(area, y, false, "die alternative Lastgruppe %c enthält nur einen Lastfall."_cp,
              'A' + g);
    ++single;
  }
  if (single > 0)
    hints(area, y,
          {"Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält"_cp,
           "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
  int mixed_groups = 0;
  for (int g = 0; g < kAltGroups; ++g) {
    if (!mixed[g]) continue;
    finding_f(area, y, true,
              "Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen "
              "Einwirkungen."_cp,
              'A' + g);
    ++mixed_groups;
  }
  if (mixed_groups > 0)
    hints(area, y,
          {"Lastfälle derselben alternativen Lastgruppe müssen immer"_cp,
           "auch derselben Einwirkung zugeordnet sein."});
  found += single + mixed_groups;
  if (found == 0) status(area, y, "alternative Lastfallgruppen");
  return found;
}

int Check_Imperf(int area, int* y) {
  if (Einw_Imperf_Types == 0) return 0;
  int found = 0;
  bool missing_lastf = false;
  for (const Imperf* m = Imperf_Head; m != nullptr; m = m->next) {
    if (m->type != 2) continue;
    if (m->pairs.empty()) {
      finding_f(area, y, true, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", m->nr);
      ++found;
      continue;
    }
    for (const ImperfPair& p : m->pairs) {
      if (lastf_nr_exists(p.lastf_nr)) continue;
      finding_f(area, y, true,
                "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                m->nr, p.lastf_nr);
      ++found;
      missing_lastf = true;
    }
  }
  if (missing_lastf)
    hints(area, y,
          {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
           "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."_cp});
  if (found == 0) status(area, y, "Imperfektionen");
  return found;
}

int Check_Einw_State(int area, int* y) {
  const int found = five_checks(area, y);
  if (Einw_Lastf_Limit >= 0 && Lastf_Count > Einw_Lastf_Limit) {
    char line[2][160];
    std::snprintf(line[0], sizeof line[0], "Das Programm %s beschränkt die mögliche Anzahl der"_cp,
                  Einw_Program_Name);
    std::snprintf(line[1], sizeof line[1],
                  "Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert."_cp,
                  Einw_Lastf_Limit, Lastf_Count);
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(kWarningSymbol, 1, 0, 0);
    Fill_Message(line[0]);
    Fill_Message(line[1]);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"_cp);
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."_cp);
    Draw_Message();
  }
  return found;
}

void Add_Report_Legend(int area) {
  Add_Bitmap_to_View_Area(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(255, 255, 0));
  for (const LegendLine& l : kLegend)
    Add_Text_to_View_Area(area, l.x, l.y, l.text, l.font, l.colour(), 0);
  Add_Line_to_View_Area(area, 10, 73, 510, 73, BLACK_CI);
}

int Report_Sheet_Width(int least, int margins) {
  int right = 0;
  for (const LegendLine& l : kLegend)
    right = std::max(right, l.x + Get_Text_Width_In_Font(l.text, l.font));
  return std::min(std::max(least, right + kLegendMargin + margins), NPIXEL_X - 15);
}

void Show_Einw_Check() {
  // The area lies 8 inside the sheet on both sides and leaves its vertical slider 17.
  const int width = Report_Sheet_Width(550, 8 + 8 + 17), height = std::min(350, NPIXEL_Y - 15);
  int x1, y1, x2, y2, moved_x = 0, moved_y = 0;
  Place_Sheet(state().report, width, height, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Überpüfung des aktuellen Zustandes"_cp, 16, 1);
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  const int area = Define_Scrollable_View_Area(x1 + 8, y1 + 40, x2 - 8, y2 - 44, 1, 1);
  Add_Single_Button_to_PS(x2 - 48, y2 - 38, 1, kClose, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(kClose);

  Add_Report_Legend(area);

  int y = 105;
  if (five_checks(area, &y) == 0)
    Add_Text_to_View_Area(area, 10, y + 10,
                          "keine auf Fehler hinweisende Datenzustände entdeckt."_cp,
                          kFont | kBold, status_colour(), 0);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  edit_until_closed(area);
  Remember_Sheet_Place(&state().report, x1, y1, width, height, moved_x, moved_y);
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
}

void Show_Lastf_Overview() {
  const int width = std::min(700, NPIXEL_X - 15);
  const int height = std::min(105 + 17 * Lastf_Count, NPIXEL_Y - 15);
  int x1, y1, x2, y2, moved_x = 0, moved_y = 0;
  Place_Sheet(state().overview, width, height, &x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Übersicht über alle definierten Lastfälle"_cp, 16, 1);
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  // The sheet's height leaves just the rows, a strip for the title and one for the button.
  const int area = Define_Scrollable_View_Area(x1 + 8, y1 + 26, x2 - 8, y2 - 34, 0, 1);
  Add_Single_Button_to_PS(x2 - 48, y2 - 30, 1, kClose, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Set_Windows_Break_Button(kClose);

  int widest = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    widest = std::max(widest, Get_Text_Width_In_Font(Trim_Blanks(l->name), kFont));
  const int a = std::max(widest + 50, 85);
  const int bottom = 30 + 17 * Lastf_Count;  // 5 below the last row

  Add_Text_to_View_Area(area, 10, 22, "Lastfall", kFont | kBold, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 10, 28, 600, 28, BLACK_CI);
  Add_Text_to_View_Area(area, a - 22, 22, "Gruppe", kFont | kBold, BLACK_CI, 0);
  // The group column lies between two rules; they start below the heading "Gruppe", which
  // is wider than the column.
  Add_Line_to_View_Area(area, a, 30, a, bottom, BLACK_CI);
  Add_Line_to_View_Area(area, a + 22, 30, a + 22, bottom, BLACK_CI);
  Add_Text_to_View_Area(area, a + 33, 22, "Einwirkungszuordnung", kFont | kBold, BLACK_CI, 0);
  if (const char* standard = mode_standard(Einw_Mode))
    Add_Text_to_View_Area(area, a + 343, 22, standard, kFont, BLACK_CI, 0);

  int y = 42;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next, y += 17) {
    char text[160];
    // Right-aligned before the name: the blanks of "%3d" are narrower than the digits.
    std::snprintf(text, sizeof text, "%3d", l->nr);
    Add_Text_to_View_Area(area, 31, y, text, kFont | kBold, BLACK_CI, 1);
    Add_Text_to_View_Area(area, 35, y, Trim_Blanks(l->name), kFont, BLACK_CI, 0);
    char group[2] = {'-', 0};
    if (l->type != 1)
      group[0] = l->group >= 1 && l->group <= kAltGroups ? static_cast<char>('A' + l->group - 1)
                                                          : '?';
    Add_Text_to_View_Area(area, a + 7, y, group, kFont, BLACK_CI, 0);
    if (l->einw != nullptr) {
      std::snprintf(text, sizeof text, "%d: %s (%s)", l->einw->nr, Trim_Blanks(l->einw->name),
                    Get_Einw_Kind_Text(l->einw->kind, l->einw->category));
      Add_Text_to_View_Area(area, a + 33, y, text, kFont, BLACK_CI, 0);
    } else {
      Add_Text_to_View_Area(area, a + 33, y,
                            "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)"_cp,
                            kFont, RED_CI, 0);
    }
  }
  Activate_Prop_Sheet();
  Update_View_Area(area);
  edit_until_closed(area);
  Remember_Sheet_Place(&state().overview, x1, y1, width, height, moved_x, moved_y);
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
}
