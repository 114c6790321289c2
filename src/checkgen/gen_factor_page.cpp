// The factor page of the generation dialog (see gen_factor_page.h).
#include "checkgen/gen_factor_page.h"

#include <vector>

#include "checkgen/checkgen_state.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kFont = 4096, kBold = 4096 | 0x10000, kSmall = 4098;
constexpr int kRowStep = 18;
constexpr int kColumns[] = {196, 246, 296, 346};

using Shown = GenFactorPageShown;

Shown& shown() { return Checkgen_State.gen_factor_page.shown; }

// Bound to the radio buttons and fields that cannot be chosen or edited.
int& inactive = Checkgen_State.gen_factor_page.inactive;
int& accidental_selectable = Checkgen_State.gen_factor_page.accidental_selectable;
int& earthquake_selectable = Checkgen_State.gen_factor_page.earthquake_selectable;
int& persistent_selectable = Checkgen_State.gen_factor_page.persistent_selectable;

bool accidental_type(const NchwTyp* typ) {
  if (typ == nullptr) return false;
  const int id = typ->id;
  return id == 71 || id == 72 || id == 81 || id == 82 || id == 124;
}

// The heads of the factor columns: ψ (none for characteristic values) and γF with their
// subscripts.
void heads(int area, int y) {
  struct Head {
    const char* letter;
    const char* sub;
  };
  const bool din18800 = Gen_Superposition == 2;
  const Head kHeads[] = {{"©"_cp, din18800 ? "NK" : "dom"},
                         {"©"_cp, din18800 ? "HK" : "sub"},
                         {"└F"_cp, "sup"},
                         {"└F"_cp, "inf"}};
  for (int c = Gen_Superposition == 3 ? 2 : 0; c < 4; ++c) {
    Add_Text_to_View_Area(area, kColumns[c] + 8, y, kHeads[c].letter, kFont, BLACK_CI, 0);
    Add_Text_to_View_Area(area, kColumns[c] + 8 + (c < 2 ? 8 : 16), y + 3, kHeads[c].sub, kSmall,
                          BLACK_CI, 0);
  }
}

void factor_rows(int area, int* y, std::vector<FactorRow>& rows, bool editable) {
  int* active = editable ? nullptr : &inactive;
  for (FactorRow& r : rows) {
    Add_Check_Box_to_View_Area(area, 24, *y, r.label, kFont, BLACK_CI, &r.used, active);
    if (r.used != 0) {
      double* values[] = {&r.psi_dom, &r.psi_sub, &r.gamma_sup, &r.gamma_inf};
      for (int c = Gen_Superposition == 3 ? 2 : 0; c < 4; ++c)
        Add_Float_Field_to_View_Area(area, kColumns[c], *y, values[c], "%4.2f", kFont, BLACK_CI,
                                     active);
    }
    *y += kRowStep;
  }
}

}  // namespace

void Draw_Factor_Page(int area) {
  const Nchw* check = Gen_Nchw();
  const NchwTyp* typ = check != nullptr ? check->typ : nullptr;
  if (check == nullptr) Gen_Factor_Definition = 2;
  if (accidental_type(typ) && Gen_Factor_Definition == 1) Gen_Situation = 1;
  if (Gen_Factor_Definition == 1) Fill_Standard_Factors();
  Shown& s = shown();
  s.definition = Gen_Factor_Definition;
  s.situation = Gen_Situation;
  const bool user = Gen_Factor_Definition == 2;

  Clear_View_Area(area);
  int y = 16;
  Add_Text_to_View_Area(area, 10, y, "Definition:", kBold, BLACK_CI, 0);
  Add_Radio_Button_to_View_Area(area, 110, y, "standard", kFont, BLACK_CI, 1,
                                &Gen_Factor_Definition, check != nullptr ? nullptr : &inactive);
  Add_Radio_Button_to_View_Area(area, 210, y, "benutzerdefiniert", kFont, BLACK_CI, 2,
                                &Gen_Factor_Definition, nullptr);
  y += 22;
  const bool situations = (Gen_Superposition < 2 && Gen_Check_Kind == 0) || Gen_Superposition == 2;
  if (!user && situations) {
    persistent_selectable = accidental_type(typ) ? 0 : 1;
    accidental_selectable = Gen_Has_Sonderlast != 0 ? 1 : 0;
    earthquake_selectable = Gen_Has_Erdbeben != 0 && Gen_Superposition < 2 ? 1 : 0;
    const struct {
      const char* text;
      int* selectable;
    } kSituations[] = {
        {"ständige und vorübergehende Bemessungssituation"_cp, &persistent_selectable},
        {"außergewöhnliche Bemessungssituation"_cp, &accidental_selectable},
        {"Erdbeben-Bemessungssituation", &earthquake_selectable}};
    for (int v = 0; v < 3; ++v) {
      Add_Radio_Button_to_View_Area(area, 30, y, kSituations[v].text, kFont, BLACK_CI, v,
                                    &Gen_Situation, kSituations[v].selectable);
      y += kRowStep;
    }
  } else if (user) {
    Add_Text_to_View_Area(area, 10, y, "Basis:", kBold, BLACK_CI, 0);
    Add_Radio_Button_to_View_Area(area, 110, y, "Einwirkungen", kFont, BLACK_CI, 1,
                                  &Gen_Factor_Basis, nullptr);
    Add_Radio_Button_to_View_Area(area, 210, y, "Lastfälle"_cp, kFont, BLACK_CI, 2,
                                  &Gen_Factor_Basis, nullptr);
    y += kRowStep;
  }
  y += 14;
  const bool by_load_case = Gen_Factor_Basis == 2;
  Add_Text_to_View_Area(area, 10, y, by_load_case ? "Lastfall" : "Einwirkung", kBold, BLACK_CI, 0);
  heads(area, y);
  Add_Line_to_View_Area(area, 10, y + 6, 390, y + 6, BLACK_CI);
  y += 24;
  factor_rows(area, &y, by_load_case ? Lastf_Factors : Einw_Factors, user);

  if (typ != nullptr && typ->rechenmodus == 2 && !Imperf_Factors.empty()) {
    y += 10;
    Add_Text_to_View_Area(area, 10, y, "Imperfektion", kBold, BLACK_CI, 0);
    Add_Text_to_View_Area(area, kColumns[2], y, "Faktor", kBold, BLACK_CI, 0);
    y += 22;
    int* active = user ? nullptr : &inactive;
    for (FactorRow& r : Imperf_Factors) {
      Add_Check_Box_to_View_Area(area, 24, y, r.label, kFont, BLACK_CI, &r.used, active);
      if (r.used != 0)
        Add_Float_Field_to_View_Area(area, kColumns[2], y, &r.gamma_sup, "%4.2f", kFont,
                                     BLACK_CI, active);
      y += kRowStep;
    }
  }
  Update_View_Area(area);
}

void Factor_Page_Event(int area) {
  const Shown before = shown();
  if (Gen_Factor_Definition == 1 && before.definition == 2) {
    Init_Message();
    Fill_Message("Faktoren auf \"standard\" zurücksetzen?"_cp);
    if (Answer_is_Yes(1) != 0)
      Gen_Situation = 0;
    else
      Gen_Factor_Definition = 2;
  }
  Draw_Factor_Page(area);
}
