// The dialog that fills one collective with program help (see lkom_table_edit.h).
//
// The lists bind the dialog's choices; entries the check type does not allow are red, and
// choosing one is refused with a box. The selection area in the middle is the selection
// list of lastf_selection.h over the published load cases (and imperfections).
#include "checkgen/lkom_table_edit.h"

#include <algorithm>

#include "checkgen/checkgen_state.h"
#include "checkgen/design_situation.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/lkom_table.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

// Runs one modal sheet that turns marked load case rows and a few list choices into the entries of
// a single collective. On entry load translates the collective's stored bits and entries into list
// indices and row marks; the lists then change those indices in place while the loop checks them
// and switches lists on and off. On "erzeugen" store translates them back and has the table built.
// The collective is written in store alone, so leaving by cancel keeps it as it was, whereas the
// row marks and view settings are shared globals that are changed from the start.
constexpr int kWidth = 592, kHeight = 344;
constexpr int kRuleCode = 1, kMoved = 6, kKindCode = 3, kKombCode = 4, kAreaCode = 5;
constexpr int kStandard = 20, kCancel = 30, kHelp = 31, kCreate = 32;
constexpr int kFont = 0x1000, kSmallFont = 0x1002;

// Where the sheet stands and what the lists hold; the lists bind the choices.
struct Choices {
  // Each field is a position in its list, not the stored value. The lists keep the addresses of
  // these fields, so the object must stay in place while the sheet is open. lead counts within
  // leading_rows(), not within Einw_Rows.
  int rule = 0, lead = 0, kind = 0, komb = 0, variant = 0, din18800 = 0;
};

struct Sheet {
  int x1 = 0, y1 = 0;
  int rule = 0, kind = 0, komb = 0, lead = 0, variant = 0, din18800 = 0;  // list handles
  int area_x1 = 0, area_y1 = 0, area_x2 = 0, area_y2 = 0;
};

using Remembered = LkomTableEditRemembered;

// A negative centre_x stands for a sheet that was not opened yet.
Remembered& remembered() { return Checkgen_State.lkom_table_edit.remembered; }

// The order is fixed by the stored bits: entry i stands for the value 1 << i, so "DIN 18800" at
// position 2 is stored as 4. A new rule may only go at the end.
constexpr const char* kRules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch",
                                  "DIN 1072", "Brückenbau"_cp};
constexpr const char* kKinds[] = {"Tragfähigkeit"_cp, "Gebrauchstauglichkeit"};
constexpr const char* kKombs[] = {"selten", "häufig"_cp, "quasiständig"_cp};
// 0xC0 shows γ.
constexpr const char* kVariants[] = {"└(G) = 1.00 / 1.35"_cp, "└(G) = 0.90 / 1.10"_cp,
                                     "└(G) = 0.95 / 1.05"_cp};
constexpr const char* kDin18800[] = {"Hauptkombination", "Nebenkombination"};

// The action rows that may lead: all but the permanent ones, in table order.
std::vector<int> leading_rows() {
  // load, the filling of the list and store each call this anew and rely on the same order. With
  // permanent actions in rows 0 and 1 and others in 2 and 3 the result is {2, 3}, so list position
  // 1 means row 3.
  std::vector<int> rows;
  for (int i = 0; i < Einw_Rows_Used; ++i)
    if (Einw_Rows[i].kind > 1) rows.push_back(i);
  return rows;
}

// Bit i of allowed_mask belongs to entry i; 7 therefore allows all three variants and 3 both DIN
// 18800 entries.
template <std::size_t N>
int string_list(int x, int y, int code, int chars, int rows, int* choice,
                const char* const (&texts)[N], int allowed_mask) {
  return Add_Allowed_Stringlist(x, y, code, chars, rows, choice, texts, static_cast<int>(N),
                                allowed_mask);
}

void set_activities(const Sheet& s, const Choices& c) {
  // r and k are list positions, not bits. Under DIN 1055-100 (r = 0) the γ(G) variant can be
  // chosen for k = 0; going to k = 1 shades it and opens the combination list instead.
  const int r = c.rule, k = c.kind;
  Change_Activity_PS(s.kind, r < 2 ? 1 : -3);
  Change_Activity_PS(s.lead, r == 2 || r == 3 ? -3 : 1);
  Change_Activity_PS(s.komb, r < 2 && k == 1 ? 1 : -3);
  Change_Activity_PS(s.variant, r == 0 && k == 0 ? 1 : -3);
  Change_Activity_PS(s.din18800, r == 2 ? 1 : 0);
}

// Opening: the marks of the rows from the collective's entries, the choices from its fields.
Choices load(const Lkom* lkom, const NchwTyp* typ) {
  Einw_View_Lastf = 1;
  Einw_View_Mode = typ->rechenmodus == 2 ? 2 : 1;
  Einw_View_Column_Rows = 14;
  const auto entry = [&](int nr) { return Find_Lkom_Entry(lkom, nr); };
  // Rows without an entry are unmarked as well, so marks left over from another collective do not
  // slip into this one. Such rows start as unfavourable, which then holds if the user selects
  // them.
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    const LkomEntry* e = entry(Lastf_Rows[i].nr);
    Lastf_Rows[i].selected = e != nullptr ? 1 : 0;
    Lastf_Rows[i].unfavourable = e != nullptr ? e->unfavourable : 1;
  }
  // Imperfections are kept in the collective under their negative number. Outside mode 2 their
  // marks are left untouched.
  if (Einw_View_Mode == 2)
    for (int i = 0; i < Imperf_Rows_Used; ++i)
      Imperf_Rows[i].selected = entry(-Imperf_Rows[i].nr) != nullptr ? 1 : 0;
  Set_Einw_Column_X();
  Choices c;
  c.rule = Lkom_Bit_Index(lkom->rule);
  // Halving the bit gives the position: 1 becomes 0, 2 becomes 1 and 4 becomes 2. This works up to
  // 4 only; the rule has larger bits and needs Lkom_Bit_Index.
  c.kind = lkom->kind / 2;
  c.komb = lkom->komb / 2;
  c.variant = lkom->komb_index;
  // gen_value has two meanings, and the rule decides which. For the first two rules it is a row of
  // Einw_Rows and has to be looked up among the leading rows; a row that no longer qualifies falls
  // back to the first list entry.
  if (c.rule < 2) {
    const std::vector<int> rows = leading_rows();
    const auto at = std::find(rows.begin(), rows.end(), lkom->gen_value);
    c.lead = at != rows.end() ? static_cast<int>(at - rows.begin()) : 0;
  } else {
    c.din18800 = lkom->gen_value == 1 ? 1 : 0;
  }
  return c;
}

// "erzeugen": the choices into the collective, and its entries made anew.
void store(Lkom* lkom, const NchwTyp* typ, const Choices& c) {
  lkom->rule = 1 << c.rule;
  // The reverse of the halving in load. Position 0 needs its own case because doubling would give
  // 0 instead of bit 1; positions 1 and 2 give 2 and 4.
  lkom->kind = c.kind == 0 ? 1 : 2 * c.kind;
  lkom->komb = c.komb == 0 ? 1 : 2 * c.komb;
  lkom->komb_index = c.variant;
  const std::vector<int> rows = leading_rows();
  // The size check covers a list without leading actions, where lead is 0 but rows is empty.
  lkom->gen_value =
      c.rule < 2 ? (c.lead < static_cast<int>(rows.size()) ? rows[c.lead] : 0) : c.din18800;
  lkom->entries.clear();
  lkom->n_rows = 0;
  // The table builder takes the check from this global, so it is set to the collective's own check
  // for the call and put back afterwards for other users.
  const Nchw* before = Lkom_Table_Nchw;
  Lkom_Table_Nchw = lkom->nchw;
  int count = 0;
  // The arguments are read from the collective, so its fields have to be written before this call.
  lkom->entries = Make_Lkom_Table_If_Allowed(typ, &count, lkom->rule, lkom->gen_value,
                                             lkom->kind, lkom->komb, lkom->komb_index);
  // n_rows must agree with the length of entries, because Compare_Lkom indexes the entries by it.
  lkom->n_rows = count;
  Lkom_Table_Nchw = before;
}

}  // namespace

int Edit_Lkom_Table(const NchwTyp* typ, Lkom* lkom) {
  if (typ == nullptr || lkom == nullptr) return kCancel;
  Remembered& m = remembered();
  if (m.centre_x < 0) {
    m.centre_x = NPIXEL_X / 2;
    m.centre_y = NPIXEL_Y / 2;
  }
  // Must run before the sheet is built: the lists are bound to c, and the width of the selection
  // area is worked out from Einw_Column_X.
  Choices c = load(lkom, typ);
  Sheet s;
  int x1 = m.centre_x - kWidth / 2, y1 = m.centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  // The corners are passed by address and may be changed, so everything below is placed relative
  // to x1 and y1 as they are after this call.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.x1 = x1;
  s.y1 = y1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0,
                    "Programmgestütze Erzeugung von Lastkollektiv-Tabellen"_cp, 40, 1);
  Set_Windows_Break_Button(kCancel);
  Set_MoveButton_ReturnCode(kMoved);
  int moved_x = 0, moved_y = 0;
  // The addresses are handed over once; the displacement is read after the loop, when the new
  // centre is stored.
  Prop_Sheet_Displacement(&moved_x, &moved_y);

  // Left: rule, check kind, combination. Middle: the load cases. Right: leading action,
  // γ(G) and the DIN 18800 combination, the standard settings.
  Draw_Funny_Text_to_PS(x1 + 12, y1 + 44, "Überlagerungsregel:"_cp, kFont, 0);
  s.rule = string_list(x1 + 12, y1 + 50, kRuleCode, 18, 6, &c.rule, kRules, typ->rules);
  Draw_Funny_Text_to_PS(x1 + 12, y1 + 160, "Nachweistyp:", kFont, 0);
  s.kind = string_list(x1 + 12, y1 + 166, kKindCode, 18, 2, &c.kind, kKinds, typ->kinds);
  Draw_Funny_Text_to_PS(x1 + 12, y1 + 214, "Kombinationstyp:", kFont, 0);
  s.komb = string_list(x1 + 12, y1 + 220, kKombCode, 18, 3, &c.komb, kKombs, typ->komb_mask);

  Draw_Funny_Text_to_PS(x1 + 170, y1 + 44, "Auswahl der am Lastkollektiv beteiligten Lastfälle"_cp,
                        kSmallFont, 0);
  s.area_x1 = x1 + 170;
  s.area_y1 = y1 + 50;
  s.area_x2 = x1 + 425;
  s.area_y2 = y1 + 290;
  // Full columns of 14 rows, rounded up, and one to spare: 20 load cases and 9 imperfections give
  // (29 + 13) / 14 = 3, plus 1 makes 4. The 14 has to match Einw_View_Column_Rows in load.
  const int columns = std::max(1, (Lastf_Rows_Used + Imperf_Rows_Used + 13) / 14 + 1);
  const int area = Add_Scrollable_Area_to_PS(s.area_x1, s.area_y1, s.area_x2, s.area_y2,
                                             kAreaCode, 0, columns * Einw_Column_X + 15,
                                             s.area_y2 - s.area_y1, Draw_Lastf_Selection,
                                             nullptr, 1);
  Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);

  Draw_Funny_Text_to_PS(x1 + 440, y1 + 44, "führende Einwirkung:"_cp, kFont, 0);
  s.lead = Add_Stringlist_to_PS(x1 + 440, y1 + 50, 1, 0, 17, 8, 0, &c.lead);
  // Filled in the order of leading_rows(), since c.lead is later used as an index into that same
  // vector.
  for (int row : leading_rows()) Fill_Stringlist_of_PS(s.lead, BLACK_CI, Einw_Rows[row].label);
  s.variant = string_list(x1 + 440, y1 + 190, 0, 17, 3, &c.variant, kVariants, 7);
  s.din18800 = string_list(x1 + 440, y1 + 248, 0, 17, 2, &c.din18800, kDin18800, 3);

  const int bottom = y2 - 34;
  Set_Comment_to_Button_PS(
      Add_Single_Button_to_PS(x1 + 12, bottom, 1, kCancel, "abbrechen", nullptr, 0),
      "abbrechen");
  Add_Single_Button_to_PS(x1 + 100, bottom, 1, kHelp, "Hilfe", nullptr, 0);
  Add_Single_Button_to_PS(x1 + 170, bottom, 1, kStandard, "Standard", nullptr, 0);
  Draw_Funny_Text_to_PS(x1 + 245, bottom + 8, "Grundeinstellungen", kFont, 0);
  Draw_Funny_Text_to_PS(x1 + 245, bottom + 21, "auf Standard setzen", kFont, 0);
  // The button of four lines is a framed area that answers a click.
  Draw_Funny_Area_to_PS(3, x1 + 440, y1 + 288, x2 - 10, y2 - 6, 0);
  const char* const kCreateLines[] = {"Lastkollektiv", "entsprechend der",
                                      "aktuellen Einstellungen", "erzeugen"};
  for (int i = 0; i < 4; ++i)
    Draw_Funny_Text_to_PS(x1 + 448, y1 + 299 + 11 * i, kCreateLines[i], kSmallFont, 0);
  Add_Escape_Area_to_PS(x1 + 440, y1 + 288, x2 - 10, y2 - 6, 1, kCreate);
  Activate_Prop_Sheet();
  set_activities(s, c);

  int result = kCancel;
  // The choices as they stood after the last event, so that a refused entry can be set back to its
  // predecessor. It may be updated only at the end of a round.
  Choices before = c;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancel) break;
    if (code == kCreate) {
      store(lkom, typ, c);
      result = kCreate;
      break;
    }
    if (code == kHelp) Helpview("XNCHW_UDEFLKOM");
    // These three lists have entries the check type can forbid. The matching mask, bound field,
    // previous value and list handle are picked by the code, and chosen is a reference so that a
    // refusal acts on c itself.
    if (code == kRuleCode || code == kKindCode || code == kKombCode) {
      const int mask = code == kRuleCode ? typ->rules : code == kKindCode ? typ->kinds
                                                                          : typ->komb_mask;
      int& chosen = code == kRuleCode ? c.rule : code == kKindCode ? c.kind : c.komb;
      const int previous =
          code == kRuleCode ? before.rule : code == kKindCode ? before.kind : before.komb;
      const int list = code == kRuleCode ? s.rule : code == kKindCode ? s.kind : s.komb;
      Refuse_Not_Allowed_Choice(list, mask, &chosen, previous,
                                lkom->nchw != nullptr ? lkom->nchw->name : "");
    }
    // Takes the collective's default bits through the same conversion as load. The leading action,
    // the DIN 18800 choice and the row marks stay as they are.
    if (code == kStandard) {
      c.rule = Lkom_Bit_Index(lkom->rule_default);
      c.kind = lkom->kind_default / 2;
      c.komb = lkom->komb_default / 2;
      c.variant = 0;
    }
    if (code == kAreaCode) Drag_List_Item_In_Sheet(s.area_x1, s.area_y1, s.area_x2, s.area_y2);
    // Done after every event that does not end the loop, because a new rule or check kind changes
    // which of the other lists apply.
    set_activities(s, c);
    Redraw_Lastf_Selection_In_Sheet(s.area_x1, s.area_y1, s.area_x2, s.area_y2);
    before = c;
  }
  Undefine_Prop_Sheet();
  // The position is kept after a cancel too. It is built from the corrected corner plus the
  // displacement, so the next sheet opens where this one was left.
  m.centre_x = x1 + kWidth / 2 + moved_x;
  m.centre_y = y1 + kHeight / 2 + moved_y;
  return result;
}
