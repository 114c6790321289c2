// The check settings dialog (see check_settings.h).
//
// The pages draw from one working copy (`Working`), reached through the module's pointer
// `open` because the page callbacks of the settings dialog carry no context. Each flag
// word is split into one int per bit while the dialog is open (check boxes bind ints) and
// joined again on confirmation. Every event redraws the current page: the activity of the
// dependent elements follows the ticked boxes, the standard and the wall's anchors. The
// design-option pages of the concrete piles edit the concrete library's page state, which
// is loaded from the wall's design-option record design_options_2 (the second block of the
// input file) when the dialog opens and stored back into it on confirmation.
//
// Some elements are the sheet's own, laid over the page by the settings dialog: the steel
// grade list, and on the pages with checks the row of the check definitions (the editor
// buttons of the checks and of the load structure, and the list of actions the latter opens
// at). That row stands at the foot of the page, where no other element ever comes.
#include "wall/check_settings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/bits.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/edit_buttons.h"
#include "component/component.h"
#include "concrete/design_options.h"
#include "concrete/din_page.h"
#include "concrete/general_page.h"
#include "concrete/page_state.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/text_button.h"
#include "dialogkit/view_area.h"
#include "frame/view_texts.h"
#include "loads/load_model.h"
#include "loads/load_selection.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "sections/steel_grades.h"
#include "timber/timber_lists.h"
#include "wall/dialog_sheet.h"
#include "wall/check_defs.h"
#include "wall/framework.h"
#include "wall/wall_state.h"

namespace {

constexpr int kFont = 0x1000;
constexpr int kHeight = 620;
constexpr int kWidth = 500;
constexpr int kSoldierWidth = 520;
// Headings start at kHead, check boxes and radio buttons (box left of the label) at kLeft,
// their dependent elements at kInner; references stand below their check box.
constexpr int kHead = 14;
constexpr int kLeft = 34;
constexpr int kInner = 54;
constexpr int kRow = 20;
constexpr const char* kGamma = "\xC0";
constexpr const char* kTau = "\xD6";
// Top of the row of the check definitions, and the codes of the sheet's own elements.
constexpr int kDefinitionsTop = 560;
constexpr int kGradeList = 50, kNchwEdit = 51, kEinwEdit = 52, kActionList = 53;
constexpr int kEditButtonSize = 16;
constexpr int kActionLabel = kListId | kListName;

// Sheet-pile grades (codes 14 to 21) and soldier-pile grades (S235, S275, S355).
constexpr std::array<int32_t, 8> kSheetPileGrades = {14, 15, 16, 17, 18, 19, 20, 21};
constexpr std::array<int32_t, 3> kSoldierGrades = {5, 6, 7};

// The modes of the steel and of the deformation check.
constexpr int kWithResistance = 1;
constexpr int kWithoutResistance = 4;

// Concrete classes of the primary piles: the five B classes come first.
constexpr int kShortClasses = 5;
constexpr int kFree = 20;
const ViewAreaChoice* concrete_classes() {
  static const int grey = Nearest_RGB_Color(128, 128, 128);
  static const ViewAreaChoice list[] = {
      {grey, "B15"},        {BLACK_CI, "B25"},     {BLACK_CI, "B35"},     {BLACK_CI, "B45"},
      {BLACK_CI, "B55"},    {BLUE_CI, "C12/15"},   {BLUE_CI, "C16/20"},   {BLUE_CI, "C20/25"},
      {BLUE_CI, "C25/30"},  {BLUE_CI, "C30/37"},   {BLUE_CI, "C35/45"},   {BLUE_CI, "C40/50"},
      {BLUE_CI, "C45/55"},  {BLUE_CI, "C50/60"},   {grey, "C55/67"},      {grey, "C60/75"},
      {grey, "C70/85"},     {grey, "C80/95"},      {grey, "C90/105"},     {grey, "C100/115"},
      {RED_CI, "frei"}};
  return list;
}
constexpr int kConcreteClasses = 21;

// References of the checks by standard (1 DIN 1054:2005-01, 2 DIN 1054:2010-12); the
// standard 0 shows none. The soldier-pile page's slip joint and the bored-pile page's earth
// support and vertical force name the DIN 1054:2005-01 clause whatever the standard, and so
// does the bored-pile page's slip joint under either later one.
struct Reference {
  const char* din2005;
  const char* din2010;
};
constexpr Reference kEarthResistanceRef = {"gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp,
                                           "gemäß DIN 1054:2010-12, A(9.5)"_cp};
constexpr Reference kVerticalRef = {"gemäß DIN 1054:2005-01, 10.6.3 (5)"_cp,
                                    "gemäß DIN 1054:2010-12, A(9.8)"_cp};
constexpr Reference kSinkingRef = {"gemäß DIN 1054:2005-01, 10.6.6"_cp,
                                   "gemäß DIN 1054:2010-12, A(9.6)"_cp};
constexpr Reference kSlipJointRef = {"gemäß DIN 1054:2005-01, 10.6.7"_cp,
                                     "gemäß DIN 1054:2010-12, A 9.7.9"_cp};
constexpr Reference kSinkingTitle = {"Nachweis gegen Versinken der Bauteile",
                                     "Nachweis gegen Versagen durch Vertikalbewegung"};

static_assert(((kCheckSteel | 1 << 1 | 1 << 2 | kCheckVertical | kCheckEarthResistance |
                kCheckDeformation | kCheckSlipJoint | kCheckSinking) &
               ~value_ranges::Check_Word_Bits) == 0,
              "the input file takes every check the pages write");

// One flag word as one int per bit.
struct Bits {
  std::array<int, 8> bit{};
  void take(int word) {
    for (int i = 0; i < 8; ++i) bit[i] = Test_Bit(word, i);
  }
  // The word with bits 0 and 3 to 7 replaced; bits 1 and 2 and bits above 7 are kept.
  int give(int word) const {
    for (int i : {0, 3, 4, 5, 6, 7}) Change_Bit(bit[i], &word, i);
    return word;
  }
};

}  // namespace

struct CheckSettingsWorking {
  ComponentData* c = nullptr;
  int standard = 0;
  int anchored = 0;
  int design_mode = kWithResistance;
  int deformation_mode = kWithResistance;
  // Sheet piles.
  int sheet_grade = 0;  // position in kSheetPileGrades
  Bits sheet;
  int detailed = 0;     // second word, bit 0
  int eb85 = 0;         // second word, bit 1
  double gp = 0, qbk = 0, n = 0, allowed = 0;
  // Soldier piles.
  int soldier_grade = 0;  // position in kSoldierGrades
  int timber = 0;
  Bits soldier;
  int soldier_detailed = 0;  // second word, bit 0
  int lagging = 0;           // second word, bit 2
  double soldier_gp = 0, tau = 0, lagging_weight = 0, fd = 0, soldier_allowed = 0;
  std::vector<ViewAreaChoice> timber_list;
  // Bored piles.
  Bits bored;
  double bored_allowed = 0;
  int full_classes = 0;
  int concrete = 0;  // position in the list shown
  // Activity of the dependent elements; the items point at them.
  int steel_active = 0, sinking_active = 0, handbook_active = 0, slip_active = 0;
  int deformation_active = 0, always = 1;
  int request = 0;
  int pile_button = 0;
  // The list of actions beside the load-structure button, and what the editor opens at.
  int action_list = 0;
  int action_pos = 0;
  Einwirkung* action = nullptr;
  Lastfall* lastfall = nullptr;
  int loads_changed = 0;
};

namespace {

using Working = CheckSettingsWorking;

constexpr int kDefinitions = 1;

constexpr Working*& open = wall_state.dialogs.check_settings_open;

int width(const char* text) { return Text_Width_in_Font(text, kFont); }

const char* reference(const Reference& r, int standard) {
  return standard == 1 ? r.din2005 : standard == 2 ? r.din2010 : nullptr;
}

// A grey box from y - 16 to bottom across the page with its underlined heading.
void group(int area, int y, int bottom, int page_width, const char* heading) {
  Add_Box_to_View_Area(area, 6, y - 16, page_width - 16, bottom, Nearest_RGB_Color(224, 224, 224));
  Add_Underlined_Text(area, kHead, y, kFont, BLACK_CI, 1, "%s", heading);
}

void text(int area, int x, int y, const char* s) {
  Add_Text_to_View_Area(area, x, y, s, kFont, BLACK_CI, 0);
}

void check(int area, int x, int y, const char* label, int* state, int* active) {
  Add_Check_Box_to_View_Area(area, x, y, label, kFont, BLACK_CI, state, active);
}

// A labelled number field: the whole label, the field over the blanks behind `prefix`. Its
// values are not negative, as in the input file; the message names the value by its prefix.
void field(int area, int x, int y, const char* label, const char* prefix, double* value,
           const char* format, int* active,
           const ValueRange& range = value_ranges::Not_Negative) {
  text(area, x, y, label);
  Add_Float_Field_to_View_Area(area, x + width(prefix) + 4, y, value, format, kFont, BLACK_CI,
                               active);
  std::string name = prefix;
  name.erase(name.find_last_not_of(" =") + 1);
  Set_Value_Range(area, range, ("Der Wert " + name).c_str());
}

// Height of a check box with its reference below it.
int referenced_rows(const char* ref) { return kRow + (ref != nullptr ? kRow - 4 : 0); }

// The check box with its reference below it; the next row's y.
int referenced(int area, int y, const char* label, int* state, int* active,
               const char* ref) {
  check(area, kLeft, y, label, state, active);
  y += kRow;
  if (ref == nullptr) return y;
  Add_Text_to_View_Area(area, kInner, y - 4, ref, kFont, DGREY_CI, 0);
  return y + kRow - 4;
}

// The two modes of a check: with the mobilised earth resistance or without it.
int mode_radios(int area, int y, int* mode, int* active) {
  Add_Radio_Button_to_View_Area(area, kInner, y, "mit mobilisierten Erdwiderstand", kFont,
                                BLACK_CI, kWithResistance, mode, active);
  Add_Radio_Button_to_View_Area(area, kInner + 260, y, "ohne Erdwiderstand", kFont, BLACK_CI,
                                kWithoutResistance, mode, active);
  return y + kRow;
}

// The deep slip joint with its detailed output: only a wall with anchors has one.
int slip_joint(int area, int y, Working& w, int* state, int* detailed, const char* ref) {
  w.slip_active = w.anchored;
  y = referenced(area, y, "Nachweis des Versagens in der tiefen Gleitfuge", state, &w.slip_active,
                 ref);
  check(area, kInner, y, "Ausführliche Ausgabe"_cp, detailed, &w.slip_active);
  return y + kRow;
}

// "Verformungen" with its mode and the allowed deflection (standards 1 and 2).
int deformation(int area, int y, Working& w, int* state, double* allowed) {
  check(area, kLeft, y, "Verformungen", state, &w.always);
  w.deformation_active = *state;
  y = mode_radios(area, y + kRow, &w.deformation_mode, &w.deformation_active);
  field(area, kInner, y, "zul w =              mm", "zul w =", allowed, "%4.0lf",
        &w.deformation_active, value_ranges::Allowed_Deflection);
  return y + kRow;
}

// A ticked deformation check needs an allowed deflection: with zul w <= 0 every deflection
// would fail it. The dialog then stays open, and a box says so.
int check_allowed_deflection(int) {
  const Working& w = *open;
  const int kind = w.c->wall.wall_kind;
  const Bits& bits = kind == 0 ? w.sheet : kind == 1 ? w.soldier : w.bored;
  const double allowed = kind == 0 ? w.allowed : kind == 1 ? w.soldier_allowed : w.bored_allowed;
  if ((w.standard != 1 && w.standard != 2) || bits.bit[5] == 0 || allowed > 0.0) return 0;
  Init_Message();
  Fill_Message("Nachweis der Verformungen:");
  Fill_Message("zul w muß größer als 0 mm sein!"_cp);
  Draw_Message();
  return 1;
}

// The button to the check definitions and the line that says what becomes of changes there.
void definitions_button(int area, Working& w) {
  Draw_Text_Button(area, kHead, kDefinitionsTop, 200, 0, 0, "Nachweisdefinitionen ...",
                   kDefinitions, &w.request, 1);
  Add_Text_to_View_Area(area, kHead, kDefinitionsTop + 13 + kRow,
                        "Änderungen an den Nachweisdefinitionen werden nicht gespeichert."_cp,
                        kFont, DGREY_CI, 0);
}

void serve_request(Working& w) {
  const int request = w.request;
  w.request = 0;
  // The wall builds its check sets anew for every calculation: what the editor changes is
  // not kept, and the dialog's own values stay as they are.
  if (request == kDefinitions) Edit_Nachweise_Definitions();
}

// --- The sheet's own elements ---------------------------------------------------------------

// The steel grades of the page as a drop-down at the place of their label: one row with the
// chosen grade and its arrow, all grades opened below it on a click; the chosen position is
// the stored grade's.
template <std::size_t N>
int grade_list(int area, const std::array<int32_t, N>& codes, int32_t grade, int* choice) {
  int x = 0, y = 0;
  Inquire_View_Area_Position(area, &x, &y);
  const int list = Add_Stringlist_to_PS(x + 130, y + 28, 1, kGradeList, 11,
                                        static_cast<int>(N), 0, choice);
  Add_DropDown_to_Stringlist(list);
  *choice = Fill_Stahlguete_List(list, codes.data(), static_cast<int>(N), grade);
  return list;
}

// Beside "Nachweisdefinitionen ...": the check editor's button, the load-structure editor's
// button and the actions it opens at.
int definitions_row(int area) {
  Working& w = *open;
  int x = 0, y = 0;
  Inquire_View_Area_Position(area, &x, &y);
  y += kDefinitionsTop;
  Add_Nchw_Edit_Button(x + 224, y - 2, kEditButtonSize, kNchwEdit);
  Add_Einw_Edit_Button(x + 254, y - 2, kEditButtonSize, kEinwEdit);
  w.action_list = Add_Stringlist_to_PS(x + 286, y, 1, kActionList, 22, 1, 0, &w.action_pos);
  Add_SingleStep_to_Stringlist(w.action_list);
  w.action_pos = Fill_Einwirkung_List(w.action_list, Cur_Einwirkungsgruppe, w.action,
                                      kActionLabel);
  return w.action_list;
}

int sheet_pile_elements(int area) {
  Working& w = *open;
  grade_list(area, kSheetPileGrades, w.c->wall.steel_grade, &w.sheet_grade);
  return definitions_row(area);
}

int soldier_pile_elements(int area) {
  Working& w = *open;
  grade_list(area, kSoldierGrades, w.c->wall.girder_steel_grade, &w.soldier_grade);
  return definitions_row(area);
}

void page_button(int code) {
  Working& w = *open;
  switch (code) {
    case kNchwEdit:
      Edit_Nachweise_Definitions();
      break;
    case kActionList:
      w.action = Get_Einwirkung_By_List_Index(Cur_Einwirkungsgruppe, w.action_pos, kActionLabel);
      w.lastfall = nullptr;
      break;
    case kEinwEdit: {
      // As with the main sheet's button 19, the load structure edited here is kept.
      int lastfall_pos = 0;
      if (Edit_Einwirkungen_For_Lists(w.action_list, -1, &w.action, &w.lastfall, &w.action_pos,
                                      &lastfall_pos) != 0) {
        Get_Lastfall_Count();
        w.loads_changed = 1;
      }
      break;
    }
    default:
      break;
  }
}

// --- Page "Bemessungsangaben" of a sheet-pile wall ------------------------------------------

void draw_sheet_pile(int area, int) {
  Working& w = *open;
  serve_request(w);
  const int page = kWidth;
  const bool din = w.standard == 1 || w.standard == 2;

  group(area, 20, 52, page, "Angaben zur Spundwandbemessung");
  text(area, kLeft, 42, "Stahlgüte"_cp);

  int y = 80;
  group(area, y, y + 68, page,
        w.standard == 2 ? "Nachweise DIN EN 1993" : "Nachweise DIN 18 800");
  y += 22;
  check(area, kLeft, y,
        w.standard == 2 ? "Nachweis der Tragfähgigkeit nach DIN EN 1993-1"_cp
                        : "Nachweis der Tragfähgigkeit nach DIN 18800 E-E"_cp,
        &w.sheet.bit[0], &w.always);
  w.steel_active = w.sheet.bit[0];
  y = mode_radios(area, y + kRow, &w.design_mode, &w.steel_active);

  y += 22;
  const int rows = referenced_rows(reference(kEarthResistanceRef, w.standard)) +
                   referenced_rows(reference(kVerticalRef, w.standard)) +
                   (din ? referenced_rows(reference(kSinkingRef, w.standard)) + kRow : 0) +
                   (din && w.eb85 == 0 ? 3 * kRow : 0) +
                   referenced_rows(reference(kSlipJointRef, w.standard)) + kRow +
                   (din ? 3 * kRow : 0);
  group(area, y, y + 22 + rows - 12, page, "Nachweise der äußeren Standsicherheit"_cp);
  y += 22;
  y = referenced(area, y, "Nachweis gegen Versagen des Erdwiderlagers", &w.sheet.bit[4], &w.always,
                 reference(kEarthResistanceRef, w.standard));
  y = referenced(area, y, "Nachweis der Vertikalkomponente der Auflagerkraft", &w.sheet.bit[3],
                 &w.always, reference(kVerticalRef, w.standard));
  if (din) {
    y = referenced(area, y, reference(kSinkingTitle, w.standard), &w.sheet.bit[7], &w.always,
                   reference(kSinkingRef, w.standard));
    w.sinking_active = w.sheet.bit[7];
    Add_Radio_Button_to_View_Area(area, kInner, y, "nach Spundwandhandbuch", kFont, BLACK_CI, 0,
                                  &w.eb85, &w.sinking_active);
    Add_Radio_Button_to_View_Area(area, kInner + 260, y, "nach EAB, EB 85  ", kFont, BLACK_CI, 1,
                                  &w.eb85, &w.sinking_active);
    y += kRow;
    if (w.eb85 == 0) {
      w.handbook_active = w.sinking_active;
      field(area, kInner + 20, y, "\xC0 p  =", "\xC0 p  =", &w.gp, "%5.2f", &w.handbook_active,
            value_ranges::Partial_Factor);
      field(area, kInner + 20, y + kRow, "qb,k =                 MN/m2", "qb,k =", &w.qbk, "%5.2f",
            &w.handbook_active);
      field(area, kInner + 20, y + 2 * kRow, "n =         -", "n =", &w.n, "%1.0f",
            &w.handbook_active);
      y += 3 * kRow;
    }
  }
  y = slip_joint(area, y, w, &w.sheet.bit[6], &w.detailed, reference(kSlipJointRef, w.standard));
  if (din) deformation(area, y, w, &w.sheet.bit[5], &w.allowed);
  definitions_button(area, w);
}

// --- Page "Bemessungsangaben" of a soldier-pile wall ----------------------------------------

void draw_soldier_pile(int area, int) {
  Working& w = *open;
  serve_request(w);
  const int page = kSoldierWidth;
  const bool din = w.standard == 1 || w.standard == 2;

  group(area, 20, 74, page, "Angaben zur Bemessung der Träger und der Ausbohlung"_cp);
  text(area, kLeft, 42, "Stahlgüte"_cp);
  text(area, kLeft, 64, "Holzgüte"_cp);
  if (!w.timber_list.empty())
    Add_Choice_Field_to_View_Area(area, 130, 64, w.timber_list.data(), kFont, 12,
                                  static_cast<int>(w.timber_list.size()), &w.timber, &w.always);

  int y = 102;
  group(area, y, y + 88, page, "Nachweise DIN 18 800 / DIN 1052");
  y += 22;
  check(area, kLeft, y, "Nachweis der Tragfähgigkeit nach DIN 18800 E-E"_cp, &w.soldier.bit[0],
        &w.always);
  w.steel_active = w.soldier.bit[0];
  y = mode_radios(area, y + kRow, &w.design_mode, &w.steel_active);
  check(area, kInner, y, "Bemessung der Verbaubohlen gemäß EAB, (EB 88)"_cp, &w.lagging,
        &w.steel_active);
  y += kRow;

  y += 22;
  const int rows = referenced_rows(reference(kEarthResistanceRef, w.standard)) +
                   referenced_rows(reference(kVerticalRef, w.standard)) +
                   referenced_rows(din ? "" : nullptr) + 4 * kRow +
                   referenced_rows(kSlipJointRef.din2005) + kRow + (din ? 3 * kRow : 0);
  group(area, y, y + 22 + rows - 12, page, "Nachweise der äußeren Standsicherheit"_cp);
  y += 22;
  y = referenced(area, y, "Nachweis gegen Versagen des Erdwiderlagers", &w.soldier.bit[4],
                 &w.always, reference(kEarthResistanceRef, w.standard));
  y = referenced(area, y, "Nachweis der Vertikalkomponente der Auflagerkraft", &w.soldier.bit[3],
                 &w.always, reference(kVerticalRef, w.standard));
  y = referenced(area, y, "Nachweis gegen Versagen durch Vertikalbewegung", &w.soldier.bit[7],
                 &w.always, din ? "entsprechend DIN EN 1997-1, 9.7.5" : nullptr);
  w.sinking_active = w.soldier.bit[7];
  const std::string gamma = std::string(kGamma) +
                            "p   =                            -   (Sicherheitsbeiwert für den "
                            "Widerstand)"_cp;
  const std::string tau = std::string(kTau) + "m  =                            kN/m2 (mittlerer "
                                              "Mantelreibungswert)";
  struct Row {
    const char* label;
    const char* prefix;
    double* value;
    const char* format;
    ValueRange range = value_ranges::Not_Negative;
  } fields[] = {
      {gamma.c_str(), "\xC0p   =", &w.soldier_gp, "%6.2f", value_ranges::Partial_Factor},
      {tau.c_str(), "\xD6m  =", &w.tau, "%6.2f"},
      {"G Bohlen =                    kN/m2 (Eigengewicht der Verbaubohlen)", "G Bohlen =",
       &w.lagging_weight, "%6.3f"},
      {"fD   =                            -   (Beiwert für den Einfluss der Lagerungsdichte)"_cp,
       "fD   =", &w.fd, "%6.2f"}};
  for (const Row& r : fields) {
    field(area, kInner, y, r.label, r.prefix, r.value, r.format, &w.sinking_active, r.range);
    y += kRow;
  }
  y = slip_joint(area, y, w, &w.soldier.bit[6], &w.soldier_detailed, kSlipJointRef.din2005);
  if (din) deformation(area, y, w, &w.soldier.bit[5], &w.soldier_allowed);
  definitions_button(area, w);
}

// --- Pages of a bored-pile wall -------------------------------------------------------------

void draw_bored_pile(int area, int) {
  Working& w = *open;
  serve_request(w);
  const bool din = w.standard == 1 || w.standard == 2;
  const int rows = 2 * referenced_rows("") + referenced_rows(din ? "" : nullptr) +
                   (din ? 3 * kRow : 0);
  group(area, 20, 42 + rows - 12, kWidth, "Nachweise der äußeren Standsicherheit"_cp);
  int y = 42;
  y = referenced(area, y, "Nachweis gegen Versagen des Erdwiderlagers", &w.bored.bit[4], &w.always,
                 kEarthResistanceRef.din2005);
  y = referenced(area, y, "Nachweis der Vertikalkomponente der Auflagerkraft", &w.bored.bit[3],
                 &w.always, kVerticalRef.din2005);
  w.slip_active = w.anchored;
  y = referenced(area, y, "Nachweis des Versagens in der tiefen Gleitfuge", &w.bored.bit[6],
                 &w.slip_active, din ? kSlipJointRef.din2005 : nullptr);
  if (din) deformation(area, y, w, &w.bored.bit[5], &w.bored_allowed);
  definitions_button(area, w);
}

void draw_primary_pile(int area, int) {
  Working& w = *open;
  group(area, 20, 60, kWidth, "Angaben zu den Primärpfählen (unbewehrt)"_cp);
  text(area, kLeft, 44, "Betongüte"_cp);
  const int count = w.full_classes != 0 ? kConcreteClasses : kShortClasses;
  w.concrete = std::clamp(w.concrete, 0, count - 1);
  Add_Choice_Field_to_View_Area(area, 130, 44, concrete_classes(), kFont, 9, count, &w.concrete,
                                &w.always);
  // The picture beside "frei" has no function of its own.
  if (w.full_classes != 0 && w.concrete == kFree)
    Draw_Framed_Button(area, 250, 30, 60, 0, 0, BLACK_CI, BLACK_CI, "Beton", 1, &w.pile_button, 1);
}

void draw_general(int area, int) { Draw_General_Option_Page(area, 4); }
void draw_design(int area, int) { Build_Bemessungsoptionen_Page(area, 4); }

// --- Opening and confirming -----------------------------------------------------------------

void take(ComponentData& c, Working& w) {
  const WallData& d = c.wall;
  w.c = &c;
  w.standard = c.standard;
  w.anchored = c.anchor_count > 0 ? 1 : 0;
  w.design_mode = c.design_passive_mode == kWithoutResistance ? kWithoutResistance
                                                              : kWithResistance;
  w.deformation_mode = c.deformation_passive_mode == kWithoutResistance ? kWithoutResistance
                                                                        : kWithResistance;
  w.sheet.take(d.sheet_pile_checks);
  w.detailed = Test_Bit(d.sheet_pile_options, 0);
  w.eb85 = Test_Bit(d.sheet_pile_options, 1);
  w.gp = d.partial_factor_p;
  w.qbk = d.base_resistance;
  w.n = d.factor_n;
  w.allowed = d.allowed_deflection;

  w.soldier.take(d.soldier_checks);
  w.soldier_detailed = Test_Bit(d.soldier_design, 0);
  w.lagging = Test_Bit(d.soldier_design, 2);
  w.soldier_gp = d.girder_partial_factor_p;
  w.tau = d.skin_friction;
  w.lagging_weight = d.lagging_weight;
  w.fd = d.density_factor;
  w.soldier_allowed = d.girder_allowed_deflection;
  int list_width = 0, count = 0;
  if (const HolzListenEintrag* list = Get_Holz_Klassenliste(0, &list_width, &count, BLACK_CI))
    for (int i = 0; i < count; ++i) w.timber_list.push_back({list[i].colour, list[i].text});
  w.timber = std::clamp(d.timber_grade_lagging, 0, std::max(count - 1, 0));

  w.bored.take(d.bored_pile_checks);
  w.bored_allowed = d.bored_allowed_deflection;
  w.full_classes = c.din_2005_flag != 0 ? 1 : 0;
  w.concrete = w.full_classes != 0 ? d.concrete_grade : std::min(d.concrete_grade_b, 4);
}

void give(const Working& w, ComponentData& c) {
  WallData& d = c.wall;
  switch (d.wall_kind) {
    case 0:
      c.design_passive_mode = w.design_mode;
      c.deformation_passive_mode = w.deformation_mode;
      d.steel_grade = Get_Stahlguete_Code(w.sheet_grade, kSheetPileGrades.data(),
                                          static_cast<int>(kSheetPileGrades.size()));
      d.sheet_pile_checks = w.sheet.give(d.sheet_pile_checks);
      Set_Bit(&d.sheet_pile_checks, 1);
      Set_Bit(&d.sheet_pile_checks, 2);
      Change_Bit(w.detailed, &d.sheet_pile_options, 0);
      Change_Bit(w.eb85, &d.sheet_pile_options, 1);
      d.partial_factor_p = w.gp;
      d.base_resistance = w.qbk;
      d.factor_n = w.n;
      d.allowed_deflection = w.allowed;
      break;
    case 1:
      c.design_passive_mode = w.design_mode;
      c.deformation_passive_mode = w.deformation_mode;
      d.girder_steel_grade = Get_Stahlguete_Code(w.soldier_grade, kSoldierGrades.data(),
                                                 static_cast<int>(kSoldierGrades.size()));
      d.timber_grade_lagging = w.timber;
      d.soldier_checks = w.soldier.give(d.soldier_checks);
      Change_Bit(w.soldier_detailed, &d.soldier_design, 0);
      Change_Bit(w.lagging, &d.soldier_design, 2);
      d.girder_partial_factor_p = w.soldier_gp;
      d.skin_friction = w.tau;
      d.lagging_weight = w.lagging_weight;
      d.density_factor = w.fd;
      d.girder_allowed_deflection = w.soldier_allowed;
      break;
    default: {
      // The steel mode, the sinking bit and the further word stay as they are.
      c.deformation_passive_mode = w.deformation_mode;
      Bits bits = w.bored;
      bits.bit[0] = (d.bored_pile_checks & kCheckSteel) != 0;
      bits.bit[7] = (d.bored_pile_checks & kCheckSinking) != 0;
      d.bored_pile_checks = bits.give(d.bored_pile_checks);
      d.bored_allowed_deflection = w.bored_allowed;
      if (d.pile_arrangement == 2) {
        if (w.full_classes != 0) {
          d.concrete_grade = w.concrete;
          d.concrete_grade_2 = w.concrete;
        } else {
          d.concrete_grade_b = w.concrete;
        }
      }
      if (d.design_options_2 != nullptr) Store_Bemessungsoptionen_Page(d.design_options_2, 4);
      break;
    }
  }
}

void set_page(DialogPage& page, const char* title, void (*draw)(int, int), int vslider = 0,
              int (*sheet)(int) = nullptr) {
  std::snprintf(page.title, sizeof page.title, "%s", title);
  page.draw = draw;
  page.vslider = vslider;
  page.sheet = sheet;
  page.button = page_button;
}

// The table editor is not used by these pages.
void no_table(int table) { TableEditor_Destroy(table); }

}  // namespace

int Edit_Nachweiseinstellungen(ComponentData* component) {
  if (component == nullptr) return 0;
  WallData& d = component->wall;
  DialogPage pages[4];
  Init_Dialog_Pages(4, pages);
  int n = 0, width = kWidth;
  switch (d.wall_kind) {
    case 0:
      set_page(pages[n++], "Bemessungsangaben", draw_sheet_pile, 0, sheet_pile_elements);
      break;
    case 1:
      set_page(pages[n++], "Bemessungsangaben", draw_soldier_pile, 0, soldier_pile_elements);
      width = kSoldierWidth;
      break;
    case 2:
      set_page(pages[n++], "Nachweis", draw_bored_pile, 0, definitions_row);
      if (d.pile_arrangement == 2) {
        set_page(pages[n++], "Primärpfahl"_cp, draw_primary_pile);
        set_page(pages[n++], "Sekundärpfahl"_cp, draw_general);
      } else {
        set_page(pages[n++], "Allgemein", draw_general);
      }
      set_page(pages[n++], "Bemessung", draw_design, 1);
      break;
    default:
      return 0;
  }
  for (int i = 0; i < n; ++i) pages[i].init = no_table;
  pages[0].check = check_allowed_deflection;

  if (d.wall_kind == 2) {
    if (d.design_options_2 == nullptr) d.design_options_2 = Create_Bemessungsoptionen();
    if (d.design_options_2 == nullptr) return 0;
    Load_Bemessungsoptionen_Page(d.design_options_2, 4);
  }
  Working w;
  take(*component, w);
  open = &w;
  const int confirmed =
      Run_Settings_Dialog(kHeight, width, "Nachweiseinstellungen", n, pages, nullptr, "DIN");
  open = nullptr;
  if (confirmed != 1) return w.loads_changed;
  give(w, *component);
  return 1;
}
