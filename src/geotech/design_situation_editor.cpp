// The design-situation editor (see design_situation_editor.h).
#include "geotech/design_situation_editor.h"

#include <cstring>

#include "base/alloc.h"
#include "dialogkit/column_headers.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"

namespace {

const int kOn = 1;
const int kReadOnly = -1;
constexpr int kFont = 4096;
constexpr int kSmallFont = 4098;
constexpr int kPresetBits[4] = {0x2, 0x4, 0x8, 0x10};

struct State {
  int norm = 0;
  int automatik = 0;
  int standard = 0;
  int presets[4] = {0, 0, 0, 0};
  bool any_accidental = false;
  bool any_earthquake = false;
  int last_clicked = 0;  // 0 the first box, 1 the second
  bool hint_allowed = false;
  ColumnHeaderList header;
  int header_x = 0, header_y = 0;
  int table_height = 0;
};

State& state() {
  static State s;
  return s;
}

bool load_cases(int norm) { return norm < 2; }

int rgb(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// Left edge of column k of the rows drawn at x.
int column_x(int x, int k) {
  const State& s = state();
  if (k < 0 || k >= s.header.count) return x;
  return x + s.header.entries[static_cast<std::size_t>(k)].x;
}

// A check box centred in column k.
int box_x(int x, int k) {
  const State& s = state();
  const int width = k < s.header.count ? s.header.entries[static_cast<std::size_t>(k)].width : 50;
  return column_x(x, k) + width / 2 - 6;
}

}  // namespace

int Init_Bemessungssituation_Spalten(int norm, int header_x, int header_y, int height) {
  State& s = state();
  Free_Column_Headers(&s.header);
  Init_Column_Headers(&s.header, 7);
  // The kit's (spacing, width, gap) take the header's (character count, width, spacing).
  Add_Column_Header(&s.header, "", "Lastfall", "", "", 24, 211, 0);
  static const char* const kLf[] = {"LF 1", "LF 2", "LF 3"};
  static const char* const kBs[] = {"BS-P", "BS-T", "BS-A", "BS-E"};
  if (load_cases(norm))
    for (const char* c : kLf) Add_Column_Header(&s.header, "", c, "", "", 4, 50, 0);
  else
    for (const char* c : kBs) Add_Column_Header(&s.header, "", c, "", "", 4, 50, 0);
  s.header_x = header_x;
  s.header_y = header_y;
  s.table_height = height - 30;
  return Column_Headers_Width(&s.header);
}

int Bemessungssituation_Tabellenhoehe() { return state().table_height; }

void Load_Bemessungssituationen(int editor, const BemessungssituationDaten* data) {
  if (data == nullptr) return;
  State& s = state();
  s.norm = data->norm;
  s.automatik = data->automatik;
  s.standard = data->standard;
  for (int k = 0; k < 4; ++k) s.presets[k] = (data->voreinstellung & kPresetBits[k]) != 0 ? 1 : 0;
  s.any_accidental = s.any_earthquake = false;
  TableEditor_Set_Default_Row(editor, &data->neue_zeile);
  for (int i = 0; i < data->n && data->zeilen != nullptr; ++i) {
    const BemessungssituationZeile& row = data->zeilen[i];
    TableEditor_Add_Row(editor, &row);
    if (row.aussergewoehnlich) s.any_accidental = true;
    if (row.erdbeben) s.any_earthquake = true;
  }
}

void Draw_Bemessungssituation_Seite(int area) {
  State& s = state();
  Select_Drawing_Area(area);
  Set_Drawing_Font(kFont);
  Draw_Column_Header_List(s.header_x, s.header_y, &s.header);
  const int caption = rgb(85, 43, 0), remark = rgb(170, 85, 0);
  Set_Drawing_Colour(caption);
  const int w = Draw_Text(20, 20, "Bemessungssituation für den Nachw. der äußeren Standsicherheit"_cp,
                          &kOn);
  Set_Drawing_Background(rgb(255, 255, 255));
  Draw_Box(30, 35, 330, 100);
  Add_Bitmap_to_View_Area(area, "bemsit1054erl.bmp", 30, 35, 330, 100, -1);

  const int x = w + 30;
  Set_Drawing_Colour(rgb(0, 0, 0));
  Draw_Check_Box(x, 20, "Automatisch", &s.automatik, &kOn);
  const bool lf = load_cases(s.norm);
  if (s.automatik) {
    Set_Drawing_Colour(caption);
    Draw_Text(x, 40, "Standardbemessungssituation", &kOn);
    Set_Drawing_Colour(remark);
    Draw_Text(x, 56, "(aller ständigen und veränderlichen Lastfälle)"_cp, &kOn);
    Set_Drawing_Colour(rgb(0, 0, 0));
    const int first = Draw_Radio_Button(x, 74, lf ? "LF 1" : "BS-P", 0, &s.standard, &kOn);
    Draw_Radio_Button(x + first + 10, 74, lf ? "LF 2" : "BS-T", 1, &s.standard, &kOn);
  } else {
    Set_Drawing_Colour(caption);
    Draw_Text(x, 40, "Voreinstellung für neue Lastfälle:"_cp, &kOn);
    struct Preset {
      const char* label;
      const char* remark;
      bool shown;
    };
    const Preset presets[4] = {
        {lf ? "LF 1" : "BS-P", lf ? "(ständig und vorüberg.)"_cp : "(ständig)"_cp, true},
        {lf ? "LF 2" : "BS-T", lf ? "(vorübergehend im Bauz.)"_cp : "(vorübergehend)"_cp, true},
        {lf ? "LF 3" : "BS-A", "(außergewöhnlich)"_cp, s.any_accidental},
        {"BS-E", "(Erdbeben)", !lf && s.any_earthquake},
    };
    int y = 56;
    for (int k = 0; k < 4; ++k) {
      if (!presets[k].shown) continue;
      Set_Drawing_Colour(rgb(0, 0, 0));
      const int bw = Draw_Check_Box(x, y, presets[k].label, &s.presets[k], &kOn);
      Set_Drawing_Colour(remark);
      Draw_Text(x + bw + 5, y, presets[k].remark, &kOn);
      y += 16;
    }
  }
  Set_Drawing_Colour(rgb(0, 0, 0));
  s.hint_allowed = true;
}

void Draw_Bemessungssituation_Zeile(int area, int x, int y, BemessungssituationZeile* row) {
  if (row == nullptr) return;
  State& s = state();
  Select_Drawing_Area(area);
  if (!row->aussergewoehnlich && !row->erdbeben) {
    if (s.automatik) {
      row->bs_p = s.standard == 1 ? 0 : 1;
      row->bs_t = s.standard == 1 ? 1 : 0;
      row->bs_a = s.any_accidental ? 1 : 0;
      row->bs_e = s.any_earthquake ? 1 : 0;
      row->zustand = -1;
    } else {
      if (!row->bs_p && !row->bs_t) {
        if (s.last_clicked == 1)
          row->bs_t = 1;
        else
          row->bs_p = 1;
      }
      row->zustand = 1;
    }
  }
  Set_Drawing_Font(kFont);
  Set_Drawing_Colour(rgb(0, 0, 0));
  Draw_Text_Field_Width(column_x(x, 0), y, row->lastfall, 24, 24, &kReadOnly);
  Draw_Check_Box(box_x(x, 1), y, nullptr, &row->bs_p, &row->zustand);
  Set_Field_Change_Function(area, Klick_BS_P);
  Draw_Check_Box(box_x(x, 2), y, nullptr, &row->bs_t, &row->zustand);
  Set_Field_Change_Function(area, Klick_BS_T);
  if (s.any_accidental || s.any_earthquake) {
    Draw_Check_Box(box_x(x, 3), y, nullptr, &row->bs_a, &row->zustand);
    if (!load_cases(s.norm)) Draw_Check_Box(box_x(x, 4), y, nullptr, &row->bs_e, &row->zustand);
  } else if (s.hint_allowed) {
    s.hint_allowed = false;
    Set_Drawing_Font(kSmallFont);
    Draw_Text(column_x(x, 3), y,
              load_cases(s.norm) ? "LF 3 nur nach Einrichtung von Sonder-"
                                 : "BS-A/E nur nach Einrichtung von Sonder-",
              &kOn);
    Draw_Text(column_x(x, 3), y + 12, "oder Erdbebenlasten aktivierbar", &kOn);
    Set_Drawing_Font(kFont);
  }
}

void Bemessungssituation_Zelle(int, int area, int x, int y, void* record) {
  Draw_Bemessungssituation_Zeile(area, x, y, static_cast<BemessungssituationZeile*>(record));
}

void Klick_BS_P(int, double*) { state().last_clicked = 0; }
void Klick_BS_T(int, double*) { state().last_clicked = 1; }

void Store_Bemessungssituationen(int editor, BemessungssituationDaten* data) {
  if (data == nullptr) return;
  const State& s = state();
  data->automatik = s.automatik;
  data->standard = s.standard;
  for (int k = 0; k < 4; ++k) {
    if (s.presets[k])
      data->voreinstellung |= kPresetBits[k];
    else
      data->voreinstellung &= ~kPresetBits[k];
  }
  const int n = TableEditor_Row_Count(editor);
  Mem_Free(__FILE__, __LINE__, "Bemessungssituation", data->zeilen);
  data->zeilen = nullptr;
  data->n = 0;
  if (n <= 0) return;
  data->zeilen = static_cast<BemessungssituationZeile*>(Mem_Calloc(
      __FILE__, __LINE__, "Bemessungssituation", static_cast<std::size_t>(n),
      sizeof(BemessungssituationZeile)));
  if (data->zeilen == nullptr) return;
  int i = 0;
  for (void* r = TableEditor_First_Row(editor); r != nullptr && i < n;
       r = TableEditor_Next_Row(editor)) {
    BemessungssituationZeile& z = data->zeilen[i++];
    std::memcpy(&z, r, sizeof z);
    // The read-only name field pads the name to its width; the record keeps the name itself.
    z.lastfall[sizeof z.lastfall - 1] = '\0';
    for (std::size_t k = std::strlen(z.lastfall); k > 0 && z.lastfall[k - 1] == ' '; --k)
      z.lastfall[k - 1] = '\0';
  }
  data->n = i;
}

void Free_Bemessungssituationen(BemessungssituationDaten* data) {
  if (data == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "Bemessungssituation", data->zeilen);
  data->zeilen = nullptr;
  data->n = 0;
}

void Reset_Design_Situation_Editor() {
  State& s = state();
  Free_Column_Headers(&s.header);
  s = State{};
}
