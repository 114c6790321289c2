// The factor table of a user-defined extremisation rule (see user_extr.h).
//
// kUserChoice is walked from the top: the accidental and earthquake situations come before
// the check types, and under DIN 1055-100 the type whose standard combination is the rare
// one (komb_default 1, the fatigue types) takes the "mued" tables whatever the variant.
#include "checkgen/user_extr.h"

#include <iterator>

#include "checkgen/design_situation.h"
#include "checkgen/factor_choice.h"
#include "checkgen/factor_rows.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"

namespace {

constexpr int kAcc = kSituationAccidental;
constexpr int kEq = kSituationEarthquake;
constexpr int kFatigueType = 43;

const FactorChoice kUserChoice[] = {
    // DIN 1055-100
    {.rule = 1, .kind = 1, .situation = kAcc, .sup = kDinSpecSup, .inf = kDinSpecInf,
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2", .message = FactorMessage::S1},
    {.rule = 1, .kind = 1, .situation = kEq, .sup = kDinSpecSup, .inf = kDinSpecInf,
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2", .message = FactorMessage::E1},
    {.rule = 1, .kind = 1, .komb_default = 1,
     .sup = {"DIN1045_gamma_sup1_linear_mued"}, .inf = {"DIN1045_gamma_inf1_linear_mued"},
     .dom = "DIN1045_psi_mued", .sub = "DIN1045_psi_mued"},
    {.rule = 1, .kind = 1, .ids = {71, 72, 124},
     .sup = {"DIN1045_gamma_sup1_linear_spec"}, .inf = {"DIN1045_gamma_inf1_linear_spec"},
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1, .ids = {81, 82},
     .sup = {"DIN1045_gamma_sup1_linear_spec"}, .inf = {"DIN1045_gamma_inf1_linear_spec"},
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1,
     .sup = {"DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_sup1_linear_nor1",
             "DIN1045_gamma_sup1_linear_nor2"},
     .inf = {"DIN1045_gamma_inf1_linear_norm", "DIN1045_gamma_inf1_linear_nor1",
             "DIN1045_gamma_inf1_linear_nor2"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0"},
    {.rule = 1, .kind = 2, .komb = 1,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0", .message = FactorMessage::S2,
     .message_when = kAcc},
    {.rule = 1, .kind = 2, .komb = 2,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2", .message = FactorMessage::S2,
     .message_when = kAcc},
    {.rule = 1, .kind = 2, .komb = 4,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2", .message = FactorMessage::S2,
     .message_when = kAcc},
    // Eurocode
    {.rule = 2, .kind = 1, .ids = {kFatigueType},
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2", .message = FactorMessage::F,
     .message_when = kAcc | kEq},
    {.rule = 2, .kind = 1, .situation = kAcc,
     .sup = {"Eurocode_gamma_sup1_spec"}, .inf = {"Eurocode_gamma_inf1_spec"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2", .message = FactorMessage::S3},
    {.rule = 2, .kind = 1, .situation = kEq,
     .sup = {"Eurocode_gamma_sup1_erdbeben"}, .inf = {"Eurocode_gamma_inf1_erdbeben"},
     .dom = "Eurocode_psi_2_erdbeben", .sub = "Eurocode_psi_2_erdbeben",
     .message = FactorMessage::E1},
    {.rule = 2, .kind = 1, .ids = {71, 72, 124, 81, 82, 214, 224},
     .sup = {"Eurocode_gamma_sup1_spec"}, .inf = {"Eurocode_gamma_inf1_spec"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
    {.rule = 2, .kind = 1,
     .sup = {"Eurocode_gamma_sup1_norm"}, .inf = {"Eurocode_gamma_inf1_norm"},
     .dom = "Eurocode_psi_X", .sub = "Eurocode_psi_0"},
    {.rule = 2, .kind = 2, .komb = 1,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_X", .sub = "Eurocode_psi_0", .message = FactorMessage::G,
     .message_when = kAcc | kEq},
    {.rule = 2, .kind = 2, .komb = 2,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2", .message = FactorMessage::G,
     .message_when = kAcc | kEq},
    {.rule = 2, .kind = 2, .komb = 4,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_2", .sub = "Eurocode_psi_2", .message = FactorMessage::G,
     .message_when = kAcc | kEq},
    // DIN 18800
    {.rule = 4, .situation = kAcc,
     .sup = {"DIN18800_gamma_sup1_spec"}, .inf = {"DIN18800_gamma_inf1_spec"},
     .dom = "DIN18800_psi_H", .sub = "DIN18800_psi_H", .message = FactorMessage::S4},
    {.rule = 4,
     .sup = {"DIN18800_gamma_sup1_norm"}, .inf = {"DIN18800_gamma_inf1_norm"},
     .dom = "DIN18800_psi_N", .sub = "DIN18800_psi_H"},
    // characteristic values
    {.rule = 8, .ids = {1},
     .sup = {"gamma_altenorm_NCHW001_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
    {.rule = 8, .ids = {2},
     .sup = {"gamma_altenorm_NCHW002_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
    {.rule = 8,
     .sup = {"gamma_altenorm_allways_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
};

// The situation message, with the warning on more than one accidental or earthquake row.
void situation_box(const char* first, const char* second, bool warn, const char* many,
                   const char* what) {
  if (!warn) {
    Show_Factor_Box(nullptr, {first, second});
    return;
  }
  Show_Factor_Box(nullptr, {first, second, " ", "------- WARNUNG: -------", many, what,
                            "ausgewählt !?!"_cp, "-----------------------------"});
}

void show_message(FactorMessage message, int n_acc, int n_eq) {
  const char* sonder = "Einwirkungen vom Typ \"Sonderlast\" bewirken";
  const char* bemessung = "eine \"außergewöhnliche Bemessungssituation\"!"_cp;
  const bool many_acc = n_acc >= 2 && Extr_Force_Accidental == 0;
  switch (message) {
    case FactorMessage::S1:
      situation_box(sonder, bemessung, many_acc, "Es sind mehrere", "Sonderlastfälle"_cp);
      break;
    case FactorMessage::S3:
      situation_box(sonder, bemessung, many_acc, "Es sind mehr als eine", "Sonderlasteinwirkung");
      break;
    case FactorMessage::S4:
      situation_box(sonder, "eine \"außergewöhnliche Kombination\"!"_cp, many_acc,
                    "Es sind mehrere", "Sonderlastfälle"_cp);
      break;
    case FactorMessage::E1:
      situation_box("Einwirkungen vom Typ \"Erdbeben\" bewirken",
                    "eine \"Erdbeben-Bemessungssituation\"!", n_eq >= 2, "Es sind mehrere",
                    "Erdbebenlastfälle"_cp);
      break;
    case FactorMessage::S2:
      Show_Factor_Box("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                  "i.d.R. nicht angesetzt!"});
      break;
    case FactorMessage::G:
      Show_Factor_Box("Warnung", {"Sonder- und Erdbebenlasten werden",
                                  "beim Gebrauchstauglichkeitsnachweis",
                                  "i.d.R. nicht angesetzt!"});
      break;
    case FactorMessage::F:
      Show_Factor_Box("Warnung", {"Sonder- und Erdbebenlasten werden",
                                  "beim Ermüdungsnachweis"_cp, "i.d.R. nicht angesetzt!"});
      break;
    case FactorMessage::none:
      break;
  }
}

// Selected accidental and earthquake rows, over the action rows or through the load cases.
void count_special(int basis, int* n_acc, int* n_eq) {
  *n_acc = *n_eq = 0;
  const int n = basis == 0 ? Einw_Rows_Used : Lastf_Rows_Used;
  for (int i = 0; i < n; ++i) {
    const EinwRow* einw = nullptr;
    if (basis == 0) {
      if (Einw_Rows[i].selected != 0) einw = &Einw_Rows[i];
    } else if (Lastf_Rows[i].selected != 0) {
      einw = Lastf_Rows[i].einw;
    }
    if (einw == nullptr) continue;
    *n_acc += einw->kind == 99 ? 1 : 0;
    *n_eq += einw->kind == 100 ? 1 : 0;
  }
}

}  // namespace

std::vector<ExtrRow> Fill_Extr_Table(const Nchw* check, int* count, int rule, int basis, int kind,
                                     int komb, int variant) {
  *count = 0;
  const NchwTyp* typ = check != nullptr ? check->typ : nullptr;
  if (typ == nullptr) return {};
  if (typ->rule_default == 16 || typ->rule_default == 32)
    return Get_Lastf_Factor_Rows(check, count, 1);

  int n_acc = 0, n_eq = 0;
  count_special(basis, &n_acc, &n_eq);
  const bool accidental = n_acc >= 1 || (Extr_Force_Accidental != 0 && basis == 0);
  const bool earthquake = n_eq >= 1 && !accidental;
  const int situation = accidental ? kAcc : earthquake ? kEq : kSituationPersistent;

  const FactorQuery query{rule, kind, komb, typ->komb_default, typ->id, situation};
  const FactorChoice* choice = Find_Factor_Choice(kUserChoice, std::size(kUserChoice), query);
  FactorTables t{};
  if (choice == nullptr || !Resolve_Factor_Tables(*choice, variant, &t)) return {};
  if (Factor_Table_Quiet == 0 && (choice->message_when == 0 || (choice->message_when & situation)))
    show_message(choice->message, n_acc, n_eq);

  std::vector<ExtrRow> rows = Build_Factor_Rows(basis, t.inf, t.sup, t.dom, t.sub, count, 1);
  if (rule == 2 && kind == 1 && typ->id == kFatigueType) Set_Fatigue_Psi(basis, &rows);
  if (Leading_Psi_Type(typ->id)) Apply_NAD_Leading_Psi(basis, rows.data(), *count);
  return rows;
}
