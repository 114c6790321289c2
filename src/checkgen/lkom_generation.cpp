// The generation sheet (see lkom_generation.h).
//
// Every element belongs to one page; a page change hides the elements of the others and
// shows its own, so the library paints them and their labels (the titles of the lists are
// labels of invisible escape areas). The grouping slider is the slider of an empty
// scrollable area whose scroll position is the slider's position.
#include "checkgen/lkom_generation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "checkgen/checkgen_state.h"
#include "checkgen/design_situation.h"
#include "checkgen/factor_choice.h"
#include "checkgen/gen_factor_page.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/gen_windows.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_table.h"
#include "checkgen/lkom_takeover.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kWidth = 516, kHeight = 403;
constexpr int kOk = 1, kCancel = 2, kMoved = 6;
constexpr int kTabFirst = 11;  // 11 to 14: the tabs in their order
constexpr int kCheckList = 41, kRuleList = 42, kKindList = 43, kKombList = 44;
constexpr int kActions = 50, kSlider = 51, kFactorArea = 60;
constexpr int kFont = 0x1000, kBold = 0x11000, kSmall = 0x1002;
// The pages behind the tabs, in tab order: 1 "allgemein", 4 "Faktorisierung", 2
// "Lastfallgruppierungen", 3 "Die Lastfälle wirken ...".
constexpr int kTabPages[] = {1, 4, 2, 3};
constexpr const char* kTabNames[] = {"allgemein", "Faktorisierung", "Lastfallgruppierungen",
                                     "Die Lastfälle wirken ..."_cp};

using Remembered = LkomGenerationRemembered;

Remembered& remembered() { return Checkgen_State.lkom_generation.remembered; }

bool allows_collectives(const Nchw* check) {
  return check != nullptr && check->typ != nullptr &&
         ((check->typ->lkom_modes >> Nchw_Calc_Mode) & 1u) != 0;
}

// The check the sheet opens with: the rule's, else the first that may take collectives,
// unless the check editor shows one that may.
Nchw* opening_check(const LkomGen* rule) {
  if (rule != nullptr) return rule->nchw;
  Nchw* first = nullptr;
  for (Nchw* n = Nchw_Head; n != nullptr && first == nullptr; n = n->next)
    if (allows_collectives(n)) first = n;
  if (first == nullptr) return nullptr;
  Nchw* shown = Nchw_Page != nullptr       ? Nchw_Page
                : LkomGen_Page != nullptr  ? LkomGen_Page->nchw
                : Lkom_Page != nullptr     ? Lkom_Page->nchw
                                           : nullptr;
  return allows_collectives(shown) ? shown : first;
}

// The sheet: its corner, the elements of each page and the handles the events need.
struct Sheet {
  int x1 = 0, y1 = 0;
  int page = 1;
  std::vector<int> elements[5];
  int checks = 0, rule = 0, kind = 0, komb = 0, actions = 0;
  int boxes[5] = {};
  int lead_titles[2] = {}, secondary_titles[2] = {};  // of the action list, by rule
  int factor_area = -1;
  int windows[6] = {};
  bool editing = false;
  // The choices the lists and boxes bind.
  int check_index = 0, superposition = 0, check_kind = 0, combination = 0;
  int settings[5] = {};  // settings 3 to 7
  int gamma_list = 0;    // the combination list holds the γ(G) pairs
};

NchwTyp* typ_of(const Sheet& s) {
  Nchw* n = Nchw_Head;
  for (int i = 0; n != nullptr && i < s.check_index; ++i) n = n->next;
  return n != nullptr ? n->typ : nullptr;
}

Nchw* check_of(const Sheet& s) {
  Nchw* n = Nchw_Head;
  for (int i = 0; n != nullptr && i < s.check_index; ++i) n = n->next;
  return n;
}

// A text of a page: the label of an escape area that answers nothing.
int page_text(Sheet& s, int page, int x, int y, const char* text, int font = kFont) {
  const int carrier = Add_Escape_Area_to_PS(s.x1 + x, s.y1 + y - 1, s.x1 + x, s.y1 + y - 1, 1, 0);
  Add_Connected_Text_to_Button_of_PS(carrier, s.x1 + x, s.y1 + y, text);
  Set_TextStyle_of_Button_PS(carrier, font, -1);
  s.elements[page].push_back(carrier);
  return carrier;
}

// The combination list: the γ(G) pairs for DIN 1055-100 with "Tragfähigkeit", else the
// combinations, red where the type does not allow them.
void fill_combinations(Sheet& s) {
  const NchwTyp* typ = typ_of(s);
  Truncate_Stringlist_of_PS(s.komb, 0, 3);
  s.gamma_list = s.superposition == 0 && s.check_kind == 0 ? 1 : 0;
  if (s.gamma_list != 0) {
    if (typ != nullptr && typ->komb_default == 1) {
      Fill_Stringlist_of_PS(s.komb, BLACK_CI, "└(G) = 1.00 / 1.00"_cp);
    } else {
      for (const char* pair : {"└(G) = 1.00 / 1.35"_cp, "└(G) = 0.90 / 1.10"_cp,
                               "└(G) = 0.95 / 1.05"_cp})
        Fill_Stringlist_of_PS(s.komb, BLACK_CI, pair);
    }
    return;
  }
  const int mask = typ != nullptr ? typ->komb_mask : 7;
  const char* const names[] = {"selten", "häufig"_cp, "quasiständig"_cp};
  for (int i = 0; i < 3; ++i)
    Fill_Stringlist_of_PS(s.komb, (mask >> i) & 1 ? BLACK_CI : Nearest_Color_Index(220, 0, 0),
                          names[i]);
}

void fill_rules_and_kinds(Sheet& s) {
  const NchwTyp* typ = typ_of(s);
  const int red = Nearest_Color_Index(220, 0, 0);
  Truncate_Stringlist_of_PS(s.rule, 0, 4);
  const char* const rules[] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};
  for (int i = 0; i < 4; ++i)
    Fill_Stringlist_of_PS(s.rule, typ != nullptr && (typ->rules >> i) & 1 ? BLACK_CI : red,
                          rules[i]);
  Truncate_Stringlist_of_PS(s.kind, 0, 2);
  const char* const kinds[] = {"Tragfähigkeit"_cp, "Gebrauchstauglichkeit"};
  for (int i = 0; i < 2; ++i)
    Fill_Stringlist_of_PS(s.kind, typ != nullptr && (typ->kinds >> i) & 1 ? BLACK_CI : red,
                          kinds[i]);
  fill_combinations(s);
}

// The type's defaults: rule_default 1, 2, 4, 8 give 0 to 3, kind_default 1, 2 give 0, 1,
// komb_default 1, 2, 4 give 0 to 2; the γ(G) list starts at the standard pair.
void type_defaults(Sheet& s) {
  const NchwTyp* typ = typ_of(s);
  if (typ == nullptr) return;
  s.superposition = std::min(Lkom_Bit_Index(typ->rule_default), 3);
  s.check_kind = std::min(Lkom_Bit_Index(typ->kind_default), 1);
  s.combination = std::min(Lkom_Bit_Index(typ->komb_default), 2);
  if (s.superposition == 0 && s.check_kind == 0)
    s.combination = typ->komb_default == 1 ? 0 : std::clamp(Kombi_Norm - 1, 0, 2);
}

// Activities of page 1 by the choices and the imperfections.
void page1_activities(Sheet& s) {
  if (s.page != 1) return;
  const int r = s.superposition;
  Change_Activity_PS(s.checks, s.editing ? -3 : 1);
  Change_Activity_PS(s.kind, r < 2 ? 1 : -3);
  Change_Activity_PS(s.komb, r == 0 || (r == 1 && s.check_kind == 1) ? 1 : -3);
  const int imperfections = Imperf_Rows_Used;
  const int active[5] = {imperfections >= 1, imperfections >= 2, imperfections >= 1, r < 2,
                         r == 2};
  for (int i = 0; i < 5; ++i) Change_Activity_PS(s.boxes[i], active[i] ? 1 : -3);
  Change_Activity_PS(s.actions, r == 3 ? -3 : 1);
  // The two titles share their place: the hidden one first (hiding paints over the
  // place), then the shown one painted anew.
  const int shown = r == 2 ? 1 : r == 3 ? -3 : 1;
  for (int i = 0; i < 2; ++i) {
    const int hidden = r == 2 ? s.lead_titles[i] : s.secondary_titles[i];
    const int title = r == 2 ? s.secondary_titles[i] : s.lead_titles[i];
    Change_Activity_PS(hidden, 0);
    Change_Activity_PS(title, 0);
    Change_Activity_PS(title, shown);
  }
}

void draw_digits(const Sheet& s) {
  if (s.page != 2) return;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  for (int k = 0; k < 2; ++k) {
    const int n = Gen_Grouping_Pair + 1 + k;
    const int x = s.x1 + dx + 226, y = s.y1 + dy + 110 + 108 * k;
    pxDrawPartialTransparentDIB("bigdigit.bmp", 48 * (n - 1), 0, 48 * n - 1, 47, x, y, x + 47,
                                y + 47, 0, 0, 192, 192, 192);
  }
}

// The names on the tabs, painted again whenever the register is.
void draw_tab_names(const Sheet& s) {
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  for (int t = 0; t < 4; ++t)
    Draw_Text_In_Font(s.x1 + dx + 18 + 125 * t, s.y1 + dy + 66, kTabNames[t], kSmall, BLACK_CI);
}

// Settings from the sheet into the generator.
void to_generator(const Sheet& s) {
  Gen_Nchw_Index = s.check_index;
  Gen_Superposition = s.superposition;
  Gen_Check_Kind = s.check_kind;
  Gen_Combination = s.combination;
  Gen_Without_Imperf = s.settings[0];
  Gen_Multi_Imperf = s.settings[1];
  Gen_Imperf_Signs = s.settings[2];
  Gen_Lead_Unfavourable = s.settings[3];
  Gen_Main_Combinations = s.settings[4];
}

void show_page(Sheet& s, int page) {
  for (int p = 1; p <= 4; ++p)
    if (p != page)
      for (int h : s.elements[p]) Change_Activity_PS(h, 0);
  Change_View_Area_Activity(s.factor_area, page == 4 ? 1 : 0);
  if (page == 3) Apply_Window_Modes();
  s.page = page;
  // Hiding paints the sheet's face over an element: the page's own elements are painted
  // again on top of what the others left.
  for (int h : s.elements[page]) {
    Change_Activity_PS(h, 0);
    Change_Activity_PS(h, 1);
  }
  page1_activities(s);
  draw_digits(s);
  draw_tab_names(s);
  if (page == 4) {
    to_generator(s);
    Draw_Factor_Page(s.factor_area);
  }
}

void add_window(Sheet& s, int page, int code, int x1, int y1, int x2, int y2) {
  const int area = Add_Scrollable_Area_to_PS(
      s.x1 + x1, s.y1 + y1, s.x1 + x2, s.y1 + y2, code, 0, x2 - x1, 1000, Paint_Gen_Window,
      reinterpret_cast<void*>(static_cast<std::intptr_t>(code)), 1);
  const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
  Set_Gen_Window(code, s.x1 + x1, s.y1 + y1, s.x1 + x2, s.y1 + y2);
  s.elements[page].push_back(area);
  s.elements[page].push_back(slider);
}

// The slider's area paints nothing but tells its position to the grouping page.
void slider_paint(int, int scroll_x, int, int, int, int, int, void*) {
  const int pair = std::clamp((scroll_x + 150) / 500, 0, kGenGroupings - 2);
  if (pair != Gen_Grouping_Pair) Set_Grouping_Pair(scroll_x);
}

void build_page1(Sheet& s) {
  page_text(s, 1, 16, 92, "Nachweis:");
  s.checks = Add_Stringlist_to_PS(s.x1 + 16, s.y1 + 96, 1, kCheckList, 26, 5, 0, &s.check_index);
  const int red = Nearest_Color_Index(220, 0, 0);
  for (const Nchw* n = Nchw_Head; n != nullptr; n = n->next)
    Fill_Stringlist_of_PS(s.checks, allows_collectives(n) ? BLACK_CI : red, n->name);
  page_text(s, 1, 250, 92, "Überl.-Regel"_cp);
  s.rule = Add_Stringlist_to_PS(s.x1 + 250, s.y1 + 96, 1, kRuleList, 15, 4, 0, &s.superposition);
  page_text(s, 1, 384, 92, "Nachweistyp");
  s.kind = Add_Stringlist_to_PS(s.x1 + 384, s.y1 + 96, 1, kKindList, 15, 2, 0, &s.check_kind);
  page_text(s, 1, 384, 146, "Kombi-typ");
  s.komb = Add_Stringlist_to_PS(s.x1 + 384, s.y1 + 150, 1, kKombList, 15, 3, 0, &s.combination);
  for (int h : {s.checks, s.rule, s.kind, s.komb}) s.elements[1].push_back(h);
  fill_rules_and_kinds(s);

  const char* const kBoxes[5][2] = {
      {"Lastkollektive auch ohne", "Imperfektionen generieren"},
      {"unterschiedliche Imperfektionen", "können auch gleichzeitig wirken"_cp},
      {"Imperfektionen (+/-) ansetzen", nullptr},
      {"mindestens ein Lastfall der führenden"_cp, "Einwirkungen muß ungünstig wirken"_cp},
      {"Hauptkombinationen generieren", nullptr}};
  for (int i = 0; i < 5; ++i) {
    const int y = 192 + 32 * i;
    s.boxes[i] = Add_Logical_Button_to_PS(s.x1 + 16, s.y1 + y, 1, 0, &s.settings[i], nullptr,
                                          nullptr);
    Add_Connected_Text_to_Button_of_PS(s.boxes[i], s.x1 + 36, s.y1 + y + 11, kBoxes[i][0]);
    s.elements[1].push_back(s.boxes[i]);
    if (kBoxes[i][1] != nullptr) page_text(s, 1, 36, y + 23, kBoxes[i][1]);
  }
  s.lead_titles[0] = page_text(s, 1, 290, 212, "folgende Einwirkungen können"_cp);
  s.lead_titles[1] = page_text(s, 1, 290, 225, "führend werden:"_cp);
  s.secondary_titles[0] = page_text(s, 1, 290, 212, "Nebenkombinationen für die nachf."_cp);
  s.secondary_titles[1] = page_text(s, 1, 290, 225, "ausgew. Einwirkungen generieren");
  s.actions = Add_Scrollable_Area_to_PS(s.x1 + 290, s.y1 + 230, s.x1 + 484, s.y1 + 336, kActions,
                                        0, 600, 120, Draw_Lastf_Selection, nullptr, 1);
  s.elements[1].push_back(s.actions);
  s.elements[1].push_back(Add_HSlider_to_Scrollable_Area(s.actions, 5, 10, -1, 0));
}

void build_page2(Sheet& s) {
  page_text(s, 2, 16, 92, "unabhängig, einzeln"_cp, kBold);
  add_window(s, 2, 31, 16, 98, 200, 330);
  page_text(s, 2, 220, 92, "treten gleichwirkend nur gemeinsam auf", kBold);
  add_window(s, 2, 32, 280, 98, 484, 198);
  add_window(s, 2, 33, 280, 206, 484, 306);
  const int slider_area = Add_Scrollable_Area_to_PS(s.x1 + 280, s.y1 + 314, s.x1 + 484,
                                                    s.y1 + 316, kSlider, 0, 220 + 4000, 2,
                                                    slider_paint, nullptr, 1);
  s.elements[2].push_back(slider_area);
  s.elements[2].push_back(Add_HSlider_to_Scrollable_Area(slider_area, 5, 10, -1, 0));
  char (&pairs)[8][4] = Checkgen_State.lkom_generation.pairs;
  for (int p = 0; p < 8; ++p) {
    std::snprintf(pairs[p], sizeof pairs[p], "%d-%d", p + 1, p + 2);
    page_text(s, 2, 280 + 28 * p, 344, pairs[p], kSmall);
  }
  page_text(s, 2, 16, 346, "Drag and Drop");
}

void build_page3(Sheet& s) {
  page_text(s, 3, 16, 104, "günstig und ungünstig"_cp, kBold);
  add_window(s, 3, 21, 16, 110, 168, 330);
  page_text(s, 3, 176, 104, "... immer ungünstig"_cp, kBold);
  add_window(s, 3, 22, 176, 110, 324, 330);
  page_text(s, 3, 332, 104, "... immer günstig"_cp, kBold);
  add_window(s, 3, 23, 332, 110, 484, 330);
  page_text(s, 3, 16, 346, "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)"_cp);
}

// Opening values: from the rule, else the defaults of new rules and of the check's type.
void opening_values(Sheet& s, Nchw* check, LkomGen* rule) {
  s.check_index = Get_Nchw_Index(check);
  s.editing = rule != nullptr;
  if (rule != nullptr) {
    Load_LkomGen(rule);
    Load_Factor_Tables(rule);
    s.superposition = rule->settings[0];
    s.check_kind = rule->settings[1];
    s.combination = rule->settings[2];
    for (int i = 0; i < 5; ++i) s.settings[i] = rule->settings[3 + i];
    return;
  }
  Alloc_Gen_Lists();
  for (int i = 0; i < 5; ++i) s.settings[i] = LkomGen_Defaults[i];
  const int id = check->typ != nullptr ? check->typ->id : 0;
  if (id == 121 || id == 125) s.settings[3] = 0;
  if (Imperf_Rows_Used == 0) s.settings[0] = 1;
  for (int i = 0; i < Einw_Rows_Used; ++i)
    Einw_Rows[i].selected = Einw_Rows[i].kind == 2 || Einw_Rows[i].kind == 4 ? 1 : 0;
  type_defaults(s);
  Gen_Factor_Definition = 1;
  Gen_Situation = 0;
}

// A red entry of the rule, kind or combination list: the box, then the type's default.
void refuse_red(Sheet& s, int code) {
  const NchwTyp* typ = typ_of(s);
  if (typ == nullptr) return;
  const bool red = code == kRuleList   ? ((typ->rules >> s.superposition) & 1) == 0
                   : code == kKindList ? ((typ->kinds >> s.check_kind) & 1) == 0
                   : s.gamma_list == 0 && ((typ->komb_mask >> s.combination) & 1) == 0;
  if (!red) return;
  Warn_Not_Allowed_Items(check_of(s) != nullptr ? check_of(s)->name : "");
  type_defaults(s);
}

void release_lists() {
  for (auto& list : Gen_Grouping_Lists) list.clear();
  for (auto& list : Gen_Mode_Lists) list.clear();
  Gen_Ungrouped_List.clear();
}

}  // namespace

int Edit_Lkom_Generation(LkomGen* rule) {
  Nchw* check = opening_check(rule);
  if (check == nullptr) {
    Show_Factor_Box(nullptr, {"Es existiert zur Zeit kein Nachweis,",
                              "dem im aktuellen Rechenmodus ein",
                              "Lastkollektiv zugeordnet werden kann."});
    return 0;
  }
  Remembered& m = remembered();
  if (m.centre_x < 0) {
    m.centre_x = NPIXEL_X / 2;
    m.centre_y = NPIXEL_Y / 2;
  }
  Sheet s;
  opening_values(s, check, rule);
  int x1 = m.centre_x - kWidth / 2, y1 = m.centre_y - kHeight / 2;
  int x2 = x1 + kWidth - 1, y2 = y1 + kHeight - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  s.x1 = x1;
  s.y1 = y1;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Generierung von Lastkollektiven", 120, 1);
  Set_Windows_Break_Button(kCancel);
  Set_MoveButton_ReturnCode(kMoved);
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Draw_Funny_Text_to_PS(x1 + 12, y1 + 42,
                        "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive"_cp,
                        kFont, 0);
  const int reg = Add_Register_to_PS(x1 + 8, y1 + 50, x2 - 8, y2 - 42, y1 + 72);
  for (int t = 0; t < 4; ++t) {
    Add_Member_to_Register(reg, x1 + 10 + 125 * t, x1 + 132 + 125 * t, 1, kTabFirst + t);
  }
  build_page1(s);
  build_page2(s);
  build_page3(s);
  // The escape area takes the factor page's clicks before the view area, whose own code
  // would be OK's.
  s.elements[4].push_back(Add_Escape_Area_to_PS(x1 + 16, y1 + 80, x2 - 16, y2 - 48, 1,
                                                kFactorArea));
  s.factor_area = Define_Scrollable_View_Area(x1 + 16, y1 + 80, x2 - 16, y2 - 48, 0, 1);
  const int cancel = Add_Single_Button_to_PS(x1 + 16, y2 - 34, 1, kCancel, nullptr,
                                             SYMBOLIC_BREAK_RASTER, 0);
  const int help = Add_Help_to_PS(x1 + kWidth / 2 - 10, y2 - 34, 1, 0, 0, "LKOM_GENERATION");
  const int ok = Add_Single_Button_to_PS(x2 - 36, y2 - 34, 1, kOk, nullptr, SYMBOLIC_OK_RASTER, 0);
  Einw_View_Lastf = 0;
  Einw_View_Mode = 0;
  Einw_View_Leading_Only = 1;
  Einw_View_Column_Rows = 7;
  Set_Einw_Column_X();
  Activate_Prop_Sheet();
  show_page(s, 1);

  int taken = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == kCancel) break;
    if (code >= kTabFirst && code < kTabFirst + 4) {
      show_page(s, kTabPages[code - kTabFirst]);
      continue;
    }
    if (code == kMoved) {
      show_page(s, s.page);
      continue;
    }
    if (code == kCheckList) {
      Nchw* chosen = check_of(s);
      if (!allows_collectives(chosen)) {
        Show_Factor_Box(nullptr, {"Dem soeben ausgewählten Nachweis"_cp,
                                  "kann im aktuellen Rechenmodus",
                                  "kein Lastkollektiv zugeordnet werden!"});
        s.check_index = Get_Nchw_Index(check);
      } else {
        check = chosen;
        type_defaults(s);
      }
      fill_rules_and_kinds(s);
    }
    if (code == kRuleList || code == kKindList || code == kKombList) {
      refuse_red(s, code);
      fill_combinations(s);
    }
    if (code == kActions) {
      int dx = 0, dy = 0;
      Inquire_Prop_Sheet_Displacement(&dx, &dy);
      Drag_List_Item(x1 + 290 + dx, y1 + 230 + dy, x1 + 484 + dx, y1 + 336 + dy);
    }
    if ((code >= 21 && code <= 23) || (code >= 31 && code <= 33)) Drag_Gen_Entry(code);
    if (code == kFactorArea && s.page == 4) {
      Handle_View_Area_Event(s.factor_area);
      Factor_Page_Event(s.factor_area);
    }
    page1_activities(s);
    if (code != kOk) continue;

    // The run, then the takeover sheet; its back button returns to this page.
    to_generator(s);
    if (Gen_Factor_Definition == 1) Fill_Standard_Factors();
    Apply_Window_Modes();
    Gen_Progress_X = x1 + moved_x + 20;
    Gen_Progress_Y = y1 + moved_y + 385;
    for (int h : {ok, cancel, help}) Change_Activity_PS(h, -3);
    Generate_Lkoms_Keep_Selection();
    for (int h : {ok, cancel, help}) Change_Activity_PS(h, 1);
    Gen_Progress_X = -1;
    const int n = N_GENERATED_LKOMS_EXIST;
    int choice = kTakeoverNow, delete_old = 0;
    if (Edit_Lkom_Takeover(check, rule, n, &choice, &delete_old) == 0) {
      show_page(s, s.page);
      continue;
    }
    rule = Take_Over_Lkoms(check, rule, choice, delete_old);
    taken = 1;
    break;
  }
  Undefine_View_Area(s.factor_area);
  Undefine_Prop_Sheet();
  m.centre_x = x1 + kWidth / 2 + moved_x;
  m.centre_y = y1 + kHeight / 2 + moved_y;
  release_lists();
  Einw_View_Leading_Only = 0;
  if (taken) {
    Clear_Nchw_Tree(0);
    Build_Nchw_Tree(1);
    Redraw_Nchw_Tree();
    if (m.show_page != nullptr) m.show_page(check, rule);
  }
  return taken;
}

void Set_Gen_Show_Page(void (*show)(Nchw* check, LkomGen* rule)) {
  remembered().show_page = show;
}
