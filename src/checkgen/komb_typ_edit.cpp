// The combination-type editor (see komb_typ_edit.h).
#include "checkgen/komb_typ_edit.h"

#include <algorithm>

#include "checkgen/bruecken_user.h"
#include "checkgen/checkgen_state.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/wait.h"

namespace {

// Runs the sheet in which a combination table is edited. Edit_KombTyp loads the working state,
// builds the sheet and its view area, then loops over return codes: a click in the list goes to
// the view area, whose controls write straight into the load-case marks and working rows, while a
// menu word ends in KombTyp_Menu_Handler, which changes marks and switches. After each change the
// rows are normalised and the list is built again from them. Only OK turns the working rows into a
// new table.
constexpr int kOk = 1, kCancel = 2, kArea = 3;
constexpr int kWidth = 449, kHeight = 439;
constexpr int kFont = 4096, kBold = 4096 | 0x10000, kNoteFont = 4098;
constexpr int kRowStep = 18;

// The words of the menu bar: their return code, where they lie on the sheet, and the two
// entries of their pop-up with the handler's codes. The entries of "Bearbeiten" and
// "Auswahl" change a user-defined table only.
struct MenuWord {
  // Must differ from kOk, kCancel and kArea, since all of them come back from the same
  // Edit_Prop_Sheet call; the handler codes are a separate range.
  int code;
  int x1, x2;
  const char* entries[2];
  int handler_codes[2];
  bool user_defined_only;
};

// The x ranges are offsets from the sheet's left edge and have to cover the words of the one menu
// text that Edit_KombTyp draws; a changed text or font needs new ranges.
constexpr MenuWord kMenuWords[] = {
    {14, 10, 40, {"standard", "benutzerdefiniert"}, {7, 8}, false},
    {11, 45, 97, {"alle Lastfälle anzeigen"_cp, "nur aktivierte Lastfälle anzeigen"_cp}, {1, 2},
     false},
    {12, 102, 170, {"Beiwerte editieren", "Faktoren editieren"}, {3, 4}, true},
    {13, 175, 230, {"alle Lastfälle aktivieren"_cp, "alle Lastfälle deaktivieren"_cp}, {5, 6},
     true},
};
constexpr int kMenuTop = 36, kMenuBottom = 52;

using EditState = KombTypEditEditState;

EditState& state() { return Checkgen_State.komb_typ_edit.edit; }

// Bound to the fields of inactive rows, which show 0.00 and cannot be edited.
double& zero_value = Checkgen_State.komb_typ_edit.zero_value;
// Its address marks a field as locked, a null pointer as editable. Active rows use it too, for the
// fields that KombTyp_Edit_Factors currently excludes.
int& inactive = Checkgen_State.komb_typ_edit.inactive;

void tell_no_load_cases() {
  Init_Message();
  Fill_Message("Es sind zur Zeit keine Lastfälle definiert!"_cp);
  Draw_Message();
}

// Opens the word's pop-up under it and runs the chosen entry; false when none was chosen.
bool run_menu(const MenuWord& word, int left, int top) {
  // With a standard table the entries of the words for user-defined tables are shown disabled.
  const int enabled = !word.user_defined_only || KombTyp_Mode == 0 ? 1 : 0;
  const ZEPMenuEntry entries[2] = {{word.entries[0], enabled, 0, nullptr, 0, nullptr},
                                   {word.entries[1], enabled, 0, nullptr, 0, nullptr}};
  const ZEPMenu menu{2, 13, left + word.x1, top + kMenuBottom, 0, entries};
  const int chosen = Menue_Manager(&menu);
  if (chosen < 1 || chosen > 2) return false;
  KombTyp_Menu_Handler(word.handler_codes[chosen - 1]);
  return true;
}

// Only the marks change. A row switched off keeps its ψ and γF and shows them again when switched
// on; a row still at zero gets ones from the next Normalise_KombTyp_Work.
void set_all_active(int active) {
  const int n = std::min(Lastf_Rows_Used, static_cast<int>(KombTyp_Work.size()));
  for (int i = 0; i < n; ++i) Lastf_Rows[i].selected = active;
}

// One line of the list: the box with the label, and ψ x γF = factor.
void draw_row(int area, int y, LastfRow& row, KombTypRow& work) {
  const bool active = row.selected != 0;
  const int colour = active ? BLACK_CI : state().grey;
  Add_Check_Box_to_View_Area(area, 35, y, row.label, kFont, colour, &row.selected, nullptr);
  // At most one side of the equation is open: ψ and γF, or the factor. For a standard table the
  // active ψ and γF stay open here; the event loop in Edit_KombTyp is what keeps clicks from them.
  int* psi_gamma = active && KombTyp_Edit_Factors == 0 ? nullptr : &inactive;
  int* factor = active && KombTyp_Edit_Factors == 1 ? nullptr : &inactive;
  // The area is given the address of the working value, so KombTyp_Work must not be reallocated
  // while the area still holds its fields.
  Add_Float_Field_to_View_Area(area, 232, y, active ? &work.psi : &zero_value, "%4.2f", kFont,
                               colour, psi_gamma);
  Add_Text_to_View_Area(area, 276, y, "x", kFont, colour, 0);
  Add_Float_Field_to_View_Area(area, 292, y, active ? &work.gamma_f : &zero_value, "%4.2f",
                               kFont, colour, psi_gamma);
  Add_Text_to_View_Area(area, 335, y, "=", kFont, colour, 0);
  Add_Float_Field_to_View_Area(area, 352, y, active ? &work.factor : &zero_value, "%4.2f",
                               kFont, colour, factor);
}

}  // namespace

void Draw_KombTyp(int area) {
  EditState& s = state();
  // A negative index means the colour has not been looked up yet.
  if (s.grey < 0) s.grey = Nearest_Color_Index(180, 180, 180);
  if (s.blue < 0) s.blue = Nearest_Color_Index(70, 120, 180);
  Clear_View_Area(area);
  Add_Box_to_View_Area(area, 15, 13, 400, 29, s.blue);
  Add_Text_to_View_Area(area, 18, 24, KombTyp_Mode == 1 ? "Typ: standard" : "Typ: benutzerdefiniert",
                        kBold, WHITE_CI, 0);
  int y = 29;
  if (KombTyp_Mode == 1) {
    y += 14;
    Draw_KombTyp_Note(area, &y);
    Add_Text_to_View_Area(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.",
                          kNoteFont, BLACK_CI, 0);
    KombTyp_Edit_Factors = 0;
  }
  y += 20;
  Add_Text_to_View_Area(area, 15, y, "Lastfall", kFont, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 245, y, "©"_cp, kFont, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 301, y, "└"_cp, kFont, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 310, y, "F", kFont, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 352, y, "Faktor", kFont, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 15, y + 4, 420, y + 4, BLACK_CI);
  Add_Line_to_View_Area(area, 15, y + 6, 420, y + 6, BLACK_CI);
  y += 40;
  const int n = std::min(Lastf_Rows_Used, static_cast<int>(KombTyp_Work.size()));
  for (int i = 0; i < n; ++i) {
    // As the list is redrawn after each change, a load case unticked while inactive ones are
    // hidden vanishes at once.
    if (Lastf_Rows[i].selected == 0 && KombTyp_Hide_Inactive != 0) continue;
    draw_row(area, y, Lastf_Rows[i], KombTyp_Work[i]);
    y += kRowStep;
  }
  // Hiding can shorten the list a lot, so an old scroll position may no longer fit it.
  if (KombTyp_Hide_Inactive != s.last_hide) Set_View_Area_Scroll_Fraction(area, 0, 0);
  s.last_hide = KombTyp_Hide_Inactive;
  Update_View_Area(area);
}

void KombTyp_Menu_Handler(int code) {
  switch (code) {
    case 1:
    case 2: KombTyp_Hide_Inactive = code - 1; break;
    case 3:
    case 4: KombTyp_Edit_Factors = code - 3; break;
    case 5:
    case 6:
      set_all_active(code == 5 ? 1 : 0);
      // Without this, deactivating everything while inactive load cases are hidden would leave an
      // empty list with no box to tick.
      KombTyp_Hide_Inactive = 0;
      break;
    case 7: {
      // A table that is already standard, a missing standard, a no to the question or a failed
      // build leaves mode and switches as they were.
      if (KombTyp_Mode != 0 || KombTyp_Std_Available != 1) break;
      Init_Message();
      Fill_Message("Auf \"standard\" zurücksetzen?"_cp);
      if (Answer_is_Yes(1) == 0) break;
      std::unique_ptr<KombTyp> standard = Apply_Bruecken_User_Factors();
      if (standard == nullptr) break;
      KombTyp_Mode = standard->std_typ;
      KombTyp_Hide_Inactive = 1;
      break;
    }
    // The working rows stay, so their present values are the starting point for the user's own
    // table.
    case 8: KombTyp_Mode = 0; break;
    default: break;
  }
}

void Draw_KombTyp_Note(int area, int* y) {
  if (KombTyp_Mode == 1) Draw_Hauptspur_Note(area, y);
}

std::unique_ptr<KombTyp> Edit_KombTyp(const char* title, std::unique_ptr<KombTyp> table) {
  std::unique_ptr<KombTyp> prepared = Prepare_KombTyp(table.get());
  table.reset();
  // Can be asked only after Prepare_KombTyp, which publishes the load-case rows.
  if (Lastf_Rows_Used == 0) {
    tell_no_load_cases();
    return prepared;
  }
  EditState& s = state();
  if (s.centre_x < 0) {
    s.centre_x = NPIXEL_X / 2;
    s.centre_y = NPIXEL_Y / 2;
  }
  int x1 = s.centre_x - kWidth / 2, y1 = s.centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  // The centre is taken back from the checked frame, so a shifted sheet opens there next time.
  // With width 449 the half is 224: centre 640 gives x1 416, and 416 + 224 is 640 again.
  s.centre_x = x1 + kWidth / 2;
  s.centre_y = y1 + kHeight / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 24, 1);
  Set_Windows_Break_Button(kCancel);
  Draw_Funny_Text_to_PS(x1 + 13, y1 + 47, "Typ   Ansicht   Bearbeiten   Auswahl", kFont, 0);
  for (const MenuWord& w : kMenuWords)
    Add_Escape_Area_to_PS(x1 + w.x1, y1 + kMenuTop, x1 + w.x2, y1 + kMenuBottom, 1, w.code);
  const int bottom = y2 - 34;
  Set_Comment_to_Button_PS(
      Add_Single_Button_to_PS(x1 + 16, bottom, 1, kCancel, nullptr, SYMBOLIC_BREAK_RASTER, 0),
      "abbrechen");
  Add_Help_to_PS(x1 + kWidth / 2 - 10, bottom, 1, 0, 0, "kus_fb");
  Add_Single_Button_to_PS(x2 - 36, bottom, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int ax1 = x1 + 12, ay1 = y1 + 63, ax2 = x2 - 13, ay2 = y2 - 45;
  // Covers the same rectangle as the view area, so that a click in the list ends Edit_Prop_Sheet
  // with kArea.
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, kArea);
  const int area = Define_Scrollable_View_Area(ax1, ay1, ax2, ay2, 0, 1);
  Activate_Prop_Sheet();
  msStCu(x1 + 22, y1 + 342);
  // Comes before the first drawing so that zeros in active rows already appear as 1.00.
  Normalise_KombTyp_Work();
  Draw_KombTyp(area);

  std::unique_ptr<KombTyp> result;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kOk) {
      result = Make_KombTyp(std::move(prepared));
      break;
    }
    if (code == kCancel) {
      // The edits went into the working state only, so the prepared table still holds the values
      // as loaded.
      result = std::move(prepared);
      break;
    }
    bool changed = false;
    if (code == kArea) {
      // A standard table is shown, not edited.
      if (KombTyp_Mode == 1) continue;
      Handle_View_Area_Event(area);
      changed = true;
    }
    // A pop-up closed without a choice leaves changed false, and the list is not rebuilt.
    for (const MenuWord& w : kMenuWords)
      if (code == w.code) changed = run_menu(w, x1, y1);
    if (!changed) continue;
    Normalise_KombTyp_Work();
    Draw_KombTyp(area);
  }
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  // The menu may have switched the mode before a cancel; it is set back to that of the table
  // returned.
  if (result != nullptr) KombTyp_Mode = result->std_typ;
  return result;
}
