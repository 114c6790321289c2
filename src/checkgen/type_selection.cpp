// The check-type selection (see type_selection.h).
#include "checkgen/type_selection.h"

#include <cstdio>

#include "checkgen/checkgen_state.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096, kHeadFont = 4098;
constexpr int kWidth = 589, kHeight = 385;
constexpr int kOk = 1, kCancel = 2, kTree = 3;

using Centre = TypeSelectionCentre;
Centre& centre = Checkgen_State.type_selection.centre;

const char* komb_text(NchwTyp* t) {
  switch (t->komb_mask) {
    case 1: return "selten";
    case 2: return "häufig"_cp;
    case 3: return "selten oder häufig"_cp;
    case 4: return "quasiständig"_cp;
    case 5: return "selten oder quasiständig"_cp;
    case 6: return "häufig oder quasiständig"_cp;
    case 8: return "nicht-häufig"_cp;
    default: t->komb_mask = 7; return "frei wählbar"_cp;
  }
}

const char* kind_text(NchwTyp* t) {
  switch (t->kinds) {
    case 1: return "Tragfähigkeitsnachweis"_cp;
    case 2: return "Gebrauchstauglichkeitsnachweis";
    case 3: return "frei wählbar"_cp;
    default: t->kinds = 0; return "irelevant";
  }
}

const char* rule_text(int rules) {
  switch (rules) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    case 32: return "Brückenbau"_cp;
    default: return "einstellbar";
  }
}

// The description panel: headings with a grey rule under them, the values below.
class Panel {
 public:
  Panel(int x1, int y1, int x2) : x1_(x1), x2_(x2), y_(y1) {}
  void heading(const char* s) {
    y_ += 18;
    text(x1_ + 4, s, kHeadFont);
    y_ += 3;
    pxFgc(MGREY_CI);
    pxLine(x1_ + 4, y_, x2_ - 4, y_);
  }
  void value(const char* s, int font = kFont) {
    y_ += 12;
    text(x1_ + 14, s, font);
  }
  void skip(int dy) { y_ += dy; }

 private:
  void text(int x, const char* s, int font) {
    Pop_RFont(font);
    pxFgc(BLACK_CI);
    pxText(x, y_, s, -1);
    Push_RFont();
  }
  int x1_, x2_, y_;
};

void describe(NchwTyp* t, int x1, int y1, int x2) {
  Panel p(x1, y1, x2);
  char number[40];
  p.heading("BEZEICHNUNG:");
  p.value(t->name);
  p.value(t->text, kHeadFont);
  std::snprintf(number, sizeof number, "interne Nummer = %d", t->id);
  p.value(number, kHeadFont);
  p.heading("MATERIAL:");
  p.value(NchwTyp_Material_Text(t));
  p.heading("KOMBINATIONSTYPEN:");
  p.value(NchwTyp_Extr_Text(t));
  p.value(NchwTyp_Lkom_Text(t));
  p.heading("NACHWEISTYP:");
  p.value(kind_text(t));
  if (t->kinds == 2) {
    p.heading("KOMBINATION:");
    p.value(komb_text(t));
    p.skip(1);  // the combination block takes 34 pixels in all
  }
  p.heading("KOMBINATIONSREGEL:");
  p.value(rule_text(t->rules));
  p.heading("OPTIONEN:");
  p.value(t->n_buttons > 0 ? "einstellbar" : "keine");
  p.heading("RECHENMODUS:");
  p.value(NchwTyp_Analysis_Text(t));
}

void draw_tree(int area) {
  Clear_View_Area(area);
  Add_Text_to_View_Area(area, 6, 20, "Auswahl der Nachweistypen", kHeadFont, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 6, 24, 170, 24, BLACK_CI);
  int y = 43;
  if (Nw_Struktur_Root != nullptr) Draw_Nw_Struktur(area, 30, &y, Nw_Struktur_Root->child);
  Update_View_Area(area);
}

}  // namespace

NchwTyp* Select_Nchw_Typ() {
  if (centre.x < 0) {
    centre.x = NPIXEL_X / 2;
    centre.y = NPIXEL_Y / 2;
  }
  int x1 = centre.x - kWidth / 2, y1 = centre.y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "einen neuen Nachweis hinzufügen"_cp, 8, 1);
  Set_Windows_Break_Button(kCancel);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Add_Single_Button_to_PS(x1 + 8, y1 + 357, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  const int ok =
      Add_Single_Button_to_PS(x1 + 552, y1 + 357, 0, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Add_Help_to_PS(x1 + 280, y1 + 357, 1, 0, 0, "XNCHW_GLOBAL");
  Add_Escape_Area_to_PS(x1 + 8, y1 + 39, x1 + 322, y1 + 344, 1, kTree);
  const int area = Define_Scrollable_View_Area(x1 + 8, y1 + 39, x1 + 322, y1 + 344, 0, 1);
  Activate_Prop_Sheet();
  msStCu(x1 + 16, y1 + 365);
  draw_tree(area);

  int code = 0;
  for (;;) {
    const bool type_selected = Nw_Struktur_Auswahl != nullptr && Nw_Struktur_Auswahl->id != 0;
    Change_Activity_PS(ok, type_selected ? 1 : 0);
    code = Edit_Prop_Sheet();
    if (code == kOk && !type_selected) continue;
    if (code == kOk || code == kCancel || code <= 0) break;
    if (code != kTree || Handle_View_Area_Event(area) == 0) continue;
    if (NwStrukturKnoten* node = Take_Nw_Struktur_Click()) Nw_Struktur_Auswahl = node;
    NwStrukturKnoten* node = Nw_Struktur_Auswahl;
    pxFgc(GetZEPColor(-1));
    pxRect(x1 + 330, y1 + 40, x1 + 584, y1 + 350);
    if (node == nullptr) continue;
    if (node->id == 0) {
      node->expanded = !node->expanded;
    } else if (NchwTyp* t = Find_NchwTyp(node->id)) {
      describe(t, x1 + 330, y1 + 40, x1 + 584);
    }
    draw_tree(area);
  }
  centre.x = (x1 + x2) / 2 + moved_x;
  centre.y = (y1 + y2) / 2 + moved_y;
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  if (code != kOk || Nw_Struktur_Auswahl == nullptr) return nullptr;
  return Find_NchwTyp(Nw_Struktur_Auswahl->id);
}
