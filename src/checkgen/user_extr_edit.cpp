// The dialog for a user-defined extremisation rule (see user_extr_edit.h).
//
// Entries the check type does not allow are red; choosing one is refused with a box and the
// previous choice comes back. The selection area is the selection list of lastf_selection.h
// over the published actions or load cases.
#include "checkgen/user_extr_edit.h"

#include <algorithm>

#include "checkgen/checkgen_state.h"
#include "checkgen/design_situation.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/lkom_table.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/user_extr.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kWidth = 592, kHeight = 344;
constexpr int kRuleCode = 1, kBasisCode = 2, kKindCode = 3, kKombCode = 4, kAreaCode = 5,
              kMoved = 6;
constexpr int kStandard = 20, kCancel = 30, kHelp = 31, kCreate = 32;
constexpr int kFont = 0x1000, kSmallFont = 0x1002;

struct Choices {
  int rule = 0, basis = 0, kind = 0, komb = 0, variant = 0;
};

struct Sheet {
  int x1 = 0, y1 = 0;
  int rule = 0, basis = 0, kind = 0, komb = 0, variant = 0;  // list handles
  int area_x1 = 0, area_y1 = 0, area_x2 = 0, area_y2 = 0;
};

using Remembered = UserExtrEditRemembered;
Remembered& remembered = Checkgen_State.user_extr_edit.remembered;

constexpr const char* kRules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm",
                                  "DIN 1072", "Brückenbau"_cp};
constexpr const char* kBases[] = {"Einwirkungen", "Lastfälle"_cp};
constexpr const char* kKinds[] = {"Tragfähigkeit"_cp, "Gebrauchstauglichkeit"};
constexpr const char* kKombs[] = {"selten", "häufig"_cp, "quasiständig"_cp};
// 0xC0 shows γ.
constexpr const char* kVariants[] = {"└(G) = 1.00 / 1.35"_cp, "└(G) = 0.90 / 1.10"_cp,
                                     "└(G) = 0.95 / 1.05"_cp};

template <std::size_t N>
int string_list(int x, int y, int code, int chars, int rows, int* choice,
                const char* const (&texts)[N], int allowed_mask) {
  return Add_Allowed_Stringlist(x, y, code, chars, rows, choice, texts, static_cast<int>(N),
                                allowed_mask);
}

void set_activities(const Sheet& s, const Choices& c) {
  Change_Activity_PS(s.kind, c.rule < 2 ? 1 : -3);
  Change_Activity_PS(s.komb, c.rule < 2 && c.kind == 1 ? 1 : -3);
  Change_Activity_PS(s.variant, c.rule == 0 && c.kind == 0 ? 1 : -3);
}

bool in_table(const Extr* e, int nr) {
  return std::any_of(e->rows.begin(), e->rows.end(), [nr](const ExtrRow& r) { return r.nr == nr; });
}

// The marks of the published rows from the rule's table.
void mark_rows(const Extr* e) {
  for (int i = 0; i < Einw_Rows_Used; ++i) Einw_Rows[i].selected = 0;
  for (int i = 0; i < Lastf_Rows_Used; ++i) Lastf_Rows[i].selected = 0;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    LastfRow& l = Lastf_Rows[i];
    if (e->basis != 0) {
      if (!in_table(e, l.nr)) continue;
      l.selected = 1;
      if (l.einw != nullptr) l.einw->selected = 1;
    } else if (l.einw != nullptr && in_table(e, l.einw->nr)) {
      l.selected = 1;
    }
  }
  if (e->basis == 0)
    for (int i = 0; i < Einw_Rows_Used; ++i)
      if (in_table(e, Einw_Rows[i].nr)) Einw_Rows[i].selected = 1;
}

void draw_heading(const Sheet& s, int basis) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  pxFgc(GetZEPColor(-1));
  pxRect(s.x1 + 170 + dx, s.y1 + 32 + dy, s.x1 + 425 + dx, s.y1 + 47 + dy);
  Draw_Funny_Text_to_PS(s.x1 + 170, s.y1 + 44,
                        basis != 0 ? "Auswahl der an der Extremierung beteiligten Lastfälle"_cp
                                   : "Auswahl der an der Extremierung beteiligten Einwirkungen",
                        kSmallFont, 0);
}

}  // namespace

int Edit_User_Extr(Nchw* check, Extr* extr) {
  if (check == nullptr || check->typ == nullptr || extr == nullptr) return kCancel;
  const NchwTyp* typ = check->typ;
  Remembered& m = remembered;
  if (m.centre_x < 0) {
    m.centre_x = NPIXEL_X / 2;
    m.centre_y = NPIXEL_Y / 2;
  }
  Choices c;
  c.rule = Lkom_Bit_Index(extr->rule);
  c.basis = extr->basis != 0 ? 1 : 0;
  c.kind = extr->kind / 2;
  c.komb = extr->komb / 2;
  c.variant = extr->norm2;
  Einw_View_Mode = 0;
  Einw_View_Lastf = c.basis;
  Einw_View_Column_Rows = 14;
  mark_rows(extr);
  Set_Einw_Column_X();

  Sheet s;
  int x1 = m.centre_x - kWidth / 2, y1 = m.centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.x1 = x1;
  s.y1 = y1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0,
                    "Generierung benutzerdefinierter Extremierungsvorschriften", 40, 1);
  Set_Windows_Break_Button(kCancel);
  Set_MoveButton_ReturnCode(kMoved);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);

  Draw_Funny_Text_to_PS(x1 + 12, y1 + 44, "Überlagerungsregel:"_cp, kFont, 0);
  s.rule = string_list(x1 + 12, y1 + 50, kRuleCode, 18, 6, &c.rule, kRules, typ->rules);
  Draw_Funny_Text_to_PS(x1 + 12, y1 + 160, "Überlagerungsbasis:"_cp, kFont, 0);
  s.basis = string_list(x1 + 12, y1 + 166, kBasisCode, 18, 2, &c.basis, kBases, 3);
  // Right: check kind, combination or the pair of partial factors at its place, standard.
  Draw_Funny_Text_to_PS(x1 + 440, y1 + 44, "Nachweistyp:", kFont, 0);
  s.kind = string_list(x1 + 440, y1 + 50, kKindCode, 17, 2, &c.kind, kKinds, typ->kinds);
  Draw_Funny_Text_to_PS(x1 + 440, y1 + 104, "Kombinationstyp:", kFont, 0);
  s.komb = string_list(x1 + 440, y1 + 110, kKombCode, 17, 3, &c.komb, kKombs, typ->komb_mask);
  s.variant = string_list(x1 + 440, y1 + 110, 0, 17, 3, &c.variant, kVariants, 7);

  draw_heading(s, c.basis);
  s.area_x1 = x1 + 170;
  s.area_y1 = y1 + 50;
  s.area_x2 = x1 + 425;
  s.area_y2 = y1 + 290;
  const int entries = std::max(Lastf_Rows_Used, Einw_Rows_Used);
  const int columns = std::max(1, (entries + 13) / 14);
  const int area = Add_Scrollable_Area_to_PS(s.area_x1, s.area_y1, s.area_x2, s.area_y2,
                                             kAreaCode, 0, columns * Einw_Column_X + 15,
                                             s.area_y2 - s.area_y1, Draw_Lastf_Selection,
                                             nullptr, 1);
  Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  pxDrawTransparentDIB("nchwexud.bmp", x1 + 12, y2 - 56, x1 + 83, y2 - 9, 201, -1, 192, 192, 192);

  const int bottom = y2 - 34;
  Add_Single_Button_to_PS(x1 + 170, bottom, 1, kCancel, "abbrechen", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 260, bottom, 1, kHelp, "Hilfe", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 440, y1 + 190, 1, kStandard, "Standard", nullptr, 0);
  Draw_Funny_Text_to_PS(x1 + 440, y1 + 232, "alle Einstellungen", kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 440, y1 + 245, "auf Standard setzen", kFont, 0);
  Set_Comment_to_Button_PS(
      Add_Single_Button_to_PS(x2 - 50, bottom, 1, kCreate, nullptr, SYMBOLIC_OK_RASTER, 0),
      "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
  Activate_Prop_Sheet();
  set_activities(s, c);

  int result = kCancel;
  Choices before = c;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancel || code <= 0) break;
    if (code == kCreate) {
      extr->rule = 1 << c.rule;
      extr->basis = c.basis;
      extr->kind = c.kind == 0 ? 1 : 2 * c.kind;
      extr->komb = c.komb == 0 ? 1 : 2 * c.komb;
      extr->norm2 = c.variant;
      extr->rows.clear();
      extr->n_rows = 0;
      extr->rows = Fill_Extr_Table(check, &extr->n_rows, extr->rule, extr->basis, extr->kind,
                                   extr->komb, extr->norm2);
      result = kCreate;
      break;
    }
    if (code == kMoved) continue;  // the displacement is kept in moved_x, moved_y
    if (code == kHelp) Helpview("XNCHW_UDEFEXTR");
    if (code == kRuleCode || code == kKindCode || code == kKombCode) {
      const int mask = code == kRuleCode ? typ->rules : code == kKindCode ? typ->kinds
                                                                          : typ->komb_mask;
      int& chosen = code == kRuleCode ? c.rule : code == kKindCode ? c.kind : c.komb;
      const int previous =
          code == kRuleCode ? before.rule : code == kKindCode ? before.kind : before.komb;
      const int list = code == kRuleCode ? s.rule : code == kKindCode ? s.kind : s.komb;
      Refuse_Not_Allowed_Choice(list, mask, &chosen, previous, check->name);
    }
    if (code == kStandard) {
      c.rule = Lkom_Bit_Index(extr->rule2);
      c.basis = extr->basis2 != 0 ? 1 : 0;
      c.kind = extr->kind2 / 2;
      c.komb = extr->komb2 / 2;
      c.variant = 0;
      for (int i = 0; i < Einw_Rows_Used; ++i) Einw_Rows[i].selected = Einw_Rows[i].kind < 99;
    }
    if (code == kBasisCode || code == kStandard) {
      draw_heading(s, c.basis);
      Einw_View_Lastf = c.basis;
      Set_Einw_Column_X();
    }
    if (code == kAreaCode) Drag_List_Item_In_Sheet(s.area_x1, s.area_y1, s.area_x2, s.area_y2);
    set_activities(s, c);
    Redraw_Lastf_Selection_In_Sheet(s.area_x1, s.area_y1, s.area_x2, s.area_y2);
    before = c;
  }
  Undefine_Prop_Sheet();
  m.centre_x = x1 + kWidth / 2 + moved_x;
  m.centre_y = y1 + kHeight / 2 + moved_y;
  return result;
}
