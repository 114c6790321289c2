// The load-structuring assistant (see load_assistant.h).
#include "loadeditor/load_assistant.h"

#include <cstring>

#include "dialogkit/view_area.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/load_schemes.h"
#include "loadeditor/loadeditor_state.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"

namespace {

constexpr int kCancel = 1, kForward = 2, kBack = 3, kPageEvent = 4, kSchemeList = 3;
constexpr int kFont = 0x1000;

LoadAssistantCentre& center() { return Loadeditor_State.assistant; }

// Defines the sheet around the centre point, kept inside the screen, and takes the centre
// of the frame so corrected as the new centre. Gives the sheet's top left corner.
void define_sheet(int* left, int* top) {
  int x1 = center().x - 166, x2 = center().x + 165;
  int y1 = center().y - 210, y2 = center().y + 210;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  center() = {x1 + 166, y1 + 210};
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 32, 1);
  Set_Windows_Break_Button(kCancel);
  *left = x1;
  *top = y1;
}

void add_button(int x, int y, int code, const char* caption, int colour) {
  const int button = Add_Single_Button_to_PS(x, y, 1, code, caption, nullptr, 0);
  Set_TextStyle_of_Button_PS(button, kFont, colour);
}

// The description of the chosen scheme in the box below the list.
void describe(int left, int top, int slot) {
  static const char* const kBuildings[] = {
      "Für Stahlbetonbauten oder gemischte Systeme"_cp,
      "mit Stahlbetonanteilen, die nach DIN 1055-100",
      "oder Eurocode überlagert werden müssen. Auch"_cp,
      "für Stahlbaukonstruktionen gemäß DIN 18800,"_cp,
      "die nach DIN 1055-100 überlagert werden sollen."_cp, nullptr};
  static const char* const kSteel[] = {
      "Für Stahlkonstruktionen gemäß DIN 18800, die"_cp,
      "nach den Regeln der DIN 18800 überlagert wer-"_cp,
      "den sollen. Auch für Holzbauten und gemischte"_cp, "Systeme ohne Stahlbetontragglieder.",
      nullptr};
  pxFgc(GetZEPColor(-1));
  pxRect(left + 5, top + 210, left + 327, top + 310);
  const char* const* lines = slot == 0 ? kBuildings : slot == 2 ? kSteel : nullptr;
  if (lines == nullptr) return;
  Pop_RFont(kFont);
  pxFgc(BLACK_CI);
  for (int i = 0; lines[i] != nullptr; ++i)
    pxText(left + 30, top + 230 + 15 * i, lines[i], static_cast<int>(std::strlen(lines[i])));
  Push_RFont();
}

// State 1: the scheme sheet. Returns kCancel or kForward; the chosen slot is then current.
int scheme_sheet() {
  int left, top, moved_x = 0, moved_y = 0;
  define_sheet(&left, &top);
  static const struct {
    int x, y;
    const char* text;
  } kTexts[] = {{45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
                {51, 82, "Lastfälle definiert. Dieser Assistent will"_cp},
                {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
                {51, 114, "eine Grundstruktur für die Belastung zu"_cp},
                {54, 130, "generieren. Diese Struktur kann später"_cp},
                {71, 146, "nach Belieben verändert werden."_cp},
                {55, 180, "Wählen Sie ein Lastschema"_cp}};
  for (const auto& t : kTexts) Draw_Funny_Text_to_PS(left + t.x, top + t.y, t.text, kFont, 0);
  // Five rows would reach under the description box that starts 23 pixels lower: the list
  // shows the chosen entry in one row and a click steps to the next scheme.
  const int list =
      Add_Stringlist_to_PS(left + 45, top + 187, 1, kSchemeList, 26, 5, 0, &Load_Scheme_Choice);
  Add_SingleStep_to_Stringlist(list);
  for (int slot = 0; slot < kLoadSchemes; ++slot)
    if (Load_Scheme_Offered(slot)) Fill_Stringlist_of_PS(list, BLACK_CI, Load_Schemes[slot].name);
  add_button(left + 44, top + 371, kCancel, "abbrechen", Nearest_Color_Index(255, 0, 0));
  add_button(left + 196, top + 371, kForward, "weiter   ", GetZEPColor(-7));
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  int code;
  do {
    describe(left + moved_x, top + moved_y, Offered_Load_Scheme(Load_Scheme_Choice));
    code = Edit_Prop_Sheet();
  } while (code != kCancel && code != kForward);
  center().x += moved_x;
  center().y += moved_y;
  Undefine_Prop_Sheet();
  Load_Scheme_Current = Offered_Load_Scheme(Load_Scheme_Choice);
  return code;
}

// State 2: the input sheet of the current scheme. Returns kCancel, kForward or kBack.
int input_sheet() {
  const LoadScheme& scheme = Load_Schemes[Load_Scheme_Current];
  int left, top, moved_x = 0, moved_y = 0;
  define_sheet(&left, &top);
  // The escape area covers the whole view area (its slider, a control, still gets its own
  // clicks): a click on the strip beside the slider would otherwise report the view area's
  // own code 1, which is "abbrechen".
  Add_Escape_Area_to_PS(left + 24, top + 53, left + 320, top + 363, 1, kPageEvent);
  const int area = Define_Scrollable_View_Area(left + 24, top + 53, left + 320, top + 363, 0, 1);
  scheme.page(area, 1);
  add_button(left + 23, top + 378, kCancel, "abbrechen", Nearest_Color_Index(255, 0, 0));
  add_button(left + 217, top + 378, kForward, "fertig   ", GetZEPColor(-7));
  add_button(left + 120, top + 378, kBack, "zurück   "_cp, Nearest_Color_Index(0, 131, 255));
  Activate_Prop_Sheet();
  Update_View_Area(area);
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  int code;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code < kCancel || code > kPageEvent) continue;
    if (code != kPageEvent) break;
    Handle_View_Area_Event(area);
    scheme.page(area, 0);
  }
  center().x += moved_x;
  center().y += moved_y;
  Undefine_View_Area(area);
  Undefine_Prop_Sheet();
  return code;
}

}  // namespace

void Run_Load_Assistant() {
  if (center().x < 0) center() = {NPIXEL_X / 2, NPIXEL_Y / 2};
  Fill_Load_Schemes();
  if (Offered_Load_Scheme(0) < 0) return;
  // A choice that names no offered scheme (a switched-off default slot with none before
  // it) starts on the first one, so "weiter" always has a page to show.
  if (Offered_Load_Scheme(Load_Scheme_Choice) < 0) Load_Scheme_Choice = 0;
  for (;;) {
    if (scheme_sheet() != kForward) return;
    const int code = input_sheet();
    if (code == kCancel) return;
    if (code == kForward) break;
  }
  Load_Schemes[Load_Scheme_Current].build();
  Build_Einw_Tree(0);
  if (Einw_Tree_View() != nullptr) redrawTreeView(Einw_Tree_View());
}

void Get_Assistant_Center(int* x, int* y) {
  *x = center().x;
  *y = center().y;
}
