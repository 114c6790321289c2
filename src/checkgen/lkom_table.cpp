// The factor table of one load collective (see lkom_table.h).
//
// kLkomChoice is walked from the top, as the choice of a user-defined rule is
// (factor_choice.h). Two condition bits beyond the design situations steer it: the
// nonlinear ultimate limit state of DIN 1055-100 (imperfections listed) takes the
// nonlinear γ rows, and a persistent selection is the situation of every row that names
// none.
#include "checkgen/lkom_table.h"

#include <iterator>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "checkgen/einw_factors.h"
#include "checkgen/factor_choice.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/user_extr.h"
#include "loadeditor/einw_tables.h"
#include "loads/combination_factors.h"
#include "platform/text/cp850.h"

namespace {

constexpr int kAcc = kSituationAccidental;
constexpr int kEq = kSituationEarthquake;
constexpr int kNonlinear = 8;
constexpr int kFatigueType = 43;
constexpr int kCategoryWind = 7;

// The messages of the table builder.
enum Message { kNone, kMsgA, kMsgK, kMsgE, kMsgS, kMsgF };

constexpr std::array<const char*, 3> kDinNormInf{
    "DIN1045_gamma_inf1_linear_norm", "DIN1045_gamma_inf1_linear_nor1",
    "DIN1045_gamma_inf1_linear_nor2"};

// The messages follow from the row taken and the situation (message_of).
const FactorChoice kLkomChoice[] = {
    // DIN 1055-100
    {.rule = 1, .kind = 1, .situation = kAcc, .sup = kDinSpecSup, .inf = kDinSpecInf,
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1, .situation = kEq, .sup = kDinSpecSup, .inf = kDinSpecInf,
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1, .komb_default = 1,
     .sup = {"DIN1045_gamma_sup1_linear_mued"}, .inf = {"DIN1045_gamma_inf1_linear_mued"},
     .dom = "DIN1045_psi_mued", .sub = "DIN1045_psi_mued"},
    {.rule = 1, .kind = 1, .ids = {71, 72, 124},
     .sup = {"DIN1045_gamma_sup1_linear_spec"}, .inf = {"DIN1045_gamma_inf1_linear_spec"},
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1, .ids = {81, 82},
     .sup = {"DIN1045_gamma_sup1_linear_spec"}, .inf = {"DIN1045_gamma_inf1_linear_spec"},
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 1, .situation = kNonlinear,
     .sup = {"DIN1045_gamma_sup1_nonlin_norm", "DIN1045_gamma_sup1_nonlin_nor1",
             "DIN1045_gamma_sup1_nonlin_nor2"},
     .inf = kDinNormInf, .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0"},
    {.rule = 1, .kind = 1,
     .sup = {"DIN1045_gamma_sup1_linear_norm", "DIN1045_gamma_sup1_linear_nor1",
             "DIN1045_gamma_sup1_linear_nor2"},
     .inf = kDinNormInf, .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0"},
    {.rule = 1, .kind = 2, .komb = 1,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0"},
    {.rule = 1, .kind = 2, .komb = 2,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 2, .komb = 4,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2"},
    // Eurocode
    {.rule = 2, .kind = 1, .ids = {kFatigueType},
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
    {.rule = 2, .kind = 1, .ids = {214, 224, 81, 82},
     .sup = {"Eurocode_gamma_sup1_spec"}, .inf = {"Eurocode_gamma_inf1_spec"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
    {.rule = 2, .kind = 1, .situation = kAcc,
     .sup = {"Eurocode_gamma_sup1_spec"}, .inf = {"Eurocode_gamma_inf1_spec"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
    {.rule = 2, .kind = 1, .situation = kEq,
     .sup = {"Eurocode_gamma_sup1_erdbeben"}, .inf = {"Eurocode_gamma_inf1_erdbeben"},
     .dom = "Eurocode_psi_2_erdbeben", .sub = "Eurocode_psi_2_erdbeben"},
    {.rule = 2, .kind = 1,
     .sup = {"Eurocode_gamma_sup1_norm"}, .inf = {"Eurocode_gamma_inf1_norm"},
     .dom = "Eurocode_psi_X", .sub = "Eurocode_psi_0"},
    {.rule = 2, .kind = 2, .komb = 1,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_X", .sub = "Eurocode_psi_0"},
    {.rule = 2, .kind = 2, .komb = 2,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
    {.rule = 2, .kind = 2, .komb = 4,
     .sup = {"Eurocode_gamma_sup1_gebrauch"}, .inf = {"Eurocode_gamma_inf1_gebrauch"},
     .dom = "Eurocode_psi_2", .sub = "Eurocode_psi_2"},
    // DIN 18800
    {.rule = 4, .situation = kAcc,
     .sup = {"DIN18800_gamma_sup1_spec"}, .inf = {"DIN18800_gamma_inf1_spec"},
     .dom = "DIN18800_psi_H", .sub = "DIN18800_psi_H"},
    {.rule = 4,
     .sup = {"DIN18800_gamma_sup1_norm"}, .inf = {"DIN18800_gamma_inf1_norm"},
     .dom = "DIN18800_psi_N", .sub = "DIN18800_psi_H"},
    // characteristic values
    {.rule = 8, .ids = {1, 9},
     .sup = {"gamma_altenorm_NCHW001_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
    {.rule = 8, .ids = {2},
     .sup = {"gamma_altenorm_NCHW002_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
    {.rule = 8,
     .sup = {"gamma_altenorm_allways_sup"}, .inf = {"gamma_altenorm_allways_inf"},
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_X"},
};

// The message of a chosen row for the situation of the selection.
Message message_of(const FactorChoice& c, int situation) {
  const bool acc = (situation & kAcc) != 0, eq = (situation & kEq) != 0;
  if (c.rule == 4) return acc ? kMsgK : kNone;
  if (c.rule != 1 && c.rule != 2) return kNone;
  if (c.kind == 2) return acc ? kMsgS : kNone;
  if (c.ids[0] == kFatigueType) return acc || eq ? kMsgF : kNone;
  if (c.situation == kAcc) return kMsgA;
  if (c.situation == kEq) return kMsgE;
  return kNone;
}

void show(Message m, int accidental_state) {
  const char* sonder = "Einwirkungen vom Typ \"Sonderlast\" bewirken";
  const auto accidental = [&](const char* second) {
    if (accidental_state < 2) {
      Show_Factor_Box(nullptr, {sonder, second});
      return;
    }
    Show_Factor_Box(nullptr, {sonder, second, " ", "------- WARNUNG: -------",
                              "Es sind mehr als eine", "Sonderlasteinwirkung",
                              "ausgewählt !?!"_cp, "-----------------------------"});
  };
  switch (m) {
    case kMsgA: accidental("eine \"außergewöhnliche Bemessungssituation\"!"_cp); break;
    case kMsgK: accidental("eine \"außergewöhnliche Kombination\"!"_cp); break;
    case kMsgE:
      Show_Factor_Box(nullptr, {"Einwirkungen vom Typ \"Erdbeben\" bewirken",
                                "eine \"Erdbeben-Bemessungssituation\"!"});
      break;
    case kMsgS:
      Show_Factor_Box("Warnung", {"Sonderlasten werden beim", "Gebrauchstauglichkeitsnachweis",
                                  "i.d.R. nicht angesetzt!"});
      break;
    case kMsgF:
      Show_Factor_Box("Warnung", {"Sonder- und Erdbebenlasten werden",
                                  "beim Ermüdungsnachweis"_cp, "i.d.R. nicht angesetzt!"});
      break;
    case kNone: break;
  }
}

// 0, 1 at the first selected load case of an accidental (earthquake) action, 2 from the
// second on.
void special_states(int* accidental, int* earthquake) {
  *accidental = *earthquake = 0;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    const LastfRow& row = Lastf_Rows[i];
    if (row.selected == 0 || row.einw == nullptr) continue;
    if (row.einw->kind == 99 && *accidental < 2) ++*accidental;
    if (row.einw->kind == 100 && *earthquake < 2) ++*earthquake;
  }
}

// Under the types of the annex's rule the leading action's ψ is the accompanying one: the
// second option word decides for wind, the first for the other categories.
void annex_leading_psi(std::vector<LkomEntry>* entries, int lead, const double* psi_other) {
  const NadEC1* ec1 = Get_NAD_EC1();
  if (ec1 == nullptr) return;
  for (LkomEntry& e : *entries) {
    const LastfRow* row = e.lastf_nr > 0 ? Find_LastfRow(e.lastf_nr) : nullptr;
    const EinwRow* einw = row != nullptr ? row->einw : nullptr;
    if (einw == nullptr || einw->row != lead || (einw->kind != 2 && einw->kind != 4) ||
        einw->category < 0 || einw->category > 10)
      continue;
    const bool wind = einw->category == kCategoryWind;
    if ((wind ? ec1->option_word_2 : ec1->option_word_1) != 2) continue;
    e.psi = psi_other[einw->category];
    e.factor = e.psi * e.gamma;
  }
}

bool any_zero(const std::vector<LkomEntry>& entries) {
  for (const LkomEntry& e : entries)
    if (e.factor == 0) return true;
  return false;
}

}  // namespace

std::vector<LkomEntry> Fill_Lkom_Rows(int rule, int lead, const double* gamma_inf,
                                      const double* gamma_sup, const double* psi_lead,
                                      const double* psi_other, int* count, double scale) {
  *count = 0;
  std::vector<LkomEntry> entries;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    const LastfRow& row = Lastf_Rows[i];
    const EinwRow* einw = row.einw;
    if (row.selected == 0 || einw == nullptr) continue;
    const int t = einw->kind;
    const int index = t > 98 ? 5 : t >= 1 && t <= 6 ? t - 1 : -1;
    // A category read as 0 from a block is -1 here: it has no ψ.
    if (index < 0 || einw->category < 0 || einw->category > 10) continue;
    LkomEntry e{row.nr, 1, 1.0, gamma_sup[index], 0};
    if (t == 1) {
      e.unfavourable = row.unfavourable;
      e.gamma = row.unfavourable == 1 ? gamma_sup[0] : gamma_inf[0];
    } else if (rule == 1 || rule == 2) {
      if (index != 2 && index != 4 && index != 5)
        e.psi = einw->row == lead ? psi_lead[einw->category] : psi_other[einw->category];
    } else if (rule == 4) {
      if (t != 99) e.psi = lead == 1 ? psi_lead[einw->category] : psi_other[einw->category];
    }
    e.gamma *= scale;
    e.factor = e.psi * e.gamma;
    entries.push_back(e);
  }
  if (Einw_View_Mode == 2)
    for (int i = 0; i < Imperf_Rows_Used; ++i)
      if (Imperf_Rows[i].selected != 0) entries.push_back({-Imperf_Rows[i].nr, 1, 1, 1, 1});
  *count = static_cast<int>(entries.size());
  return entries;
}

std::vector<LkomEntry> Make_Lkom_Table(const NchwTyp* typ, int* count, int rule, int lead,
                                       int kind, int komb, int variant) {
  *count = 0;
  if (typ == nullptr) return {};
  if (rule == 16 || rule == 32) return Make_Lkom_Rows_Bruecke(typ, count, lead);

  int accidental = 0, earthquake = 0;
  special_states(&accidental, &earthquake);
  int situation = (accidental > 0 ? kAcc : 0) | (earthquake > 0 ? kEq : 0);
  if (situation == 0) situation = kSituationPersistent;
  if (Einw_View_Mode == 2) situation |= kNonlinear;
  const FactorQuery query{rule, kind, komb, typ->komb_default, typ->id, situation};
  const FactorChoice* choice = Find_Factor_Choice(kLkomChoice, std::size(kLkomChoice), query);
  FactorTables t{};
  if (choice == nullptr || !Resolve_Factor_Tables(*choice, variant, &t)) return {};
  if (Factor_Table_Quiet == 0) show(message_of(*choice, situation), accidental);

  const double scale = rule == 8 ? typ->char_factor : 1.0;
  std::vector<LkomEntry> entries = Fill_Lkom_Rows(rule, lead, t.inf, t.sup, t.dom, t.sub, count,
                                                  scale);
  const bool fatigue = rule == 2 && kind == 1 && typ->id == kFatigueType;
  if (fatigue) {
    for (LkomEntry& e : entries) {
      const LastfRow* row = e.lastf_nr > 0 ? Find_LastfRow(e.lastf_nr) : nullptr;
      if (row == nullptr || row->einw == nullptr || row->einw->fatigue == 0) continue;
      e.psi = 1.0;
      e.factor = e.gamma;
    }
  }
  if (typ->id == 214 || typ->id == 224 || typ->id == 81 || typ->id == 82)
    annex_leading_psi(&entries, lead, t.sub);
  if (!fatigue && Factor_Table_Quiet == 0 && any_zero(entries))
    Show_Factor_Box(nullptr, {"Gemäß Anwendung der aktuellen Norm"_cp,
                              "ergeben sich einige Faktoren zu 0!", " ",
                              "Bitte überprüfen Sie die entsprechenden Zeilen."_cp});
  return entries;
}

std::vector<LkomEntry> Make_Lkom_Table_If_Allowed(const NchwTyp* typ, int* count, int rule,
                                                  int lead, int kind, int komb, int variant) {
  *count = 0;
  if (typ == nullptr || ((typ->lkom_modes >> Nchw_Calc_Mode) & 1u) == 0) return {};
  return Make_Lkom_Table(typ, count, rule, lead, kind, komb, variant);
}

std::vector<LkomEntry> Make_Lkom_Rows_Bruecke(const NchwTyp* typ, int* count, int lead) {
  *count = 0;
  if (typ == nullptr || Lkom_Table_Nchw == nullptr) return {};
  std::vector<LkomEntry> entries;
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    const LastfRow& row = Lastf_Rows[i];
    if (row.selected == 0) continue;
    LkomEntry e{row.nr, 1, 0, 0, 0};
    if (row.ordner != nullptr && row.ordner->type > 100 && row.einw != nullptr) {
      double psi_lead = 0, psi_other = 0, gamma_sup = 0, gamma_inf = 0;
      Get_Einw_Factors(typ->id, row.ordner->type, Lkom_Table_Nchw->options, &psi_lead,
                       &psi_other, &gamma_sup, &gamma_inf);
      const bool favourable = row.einw->kind == 1 && row.unfavourable != 1;
      e.unfavourable = favourable ? 0 : 1;
      e.gamma = favourable ? gamma_inf : gamma_sup;
      e.psi = row.einw->row == lead ? psi_lead : psi_other;
      e.factor = e.psi * e.gamma;
    }
    entries.push_back(e);
  }
  *count = static_cast<int>(entries.size());
  return entries;
}

const LkomEntry* Find_Lkom_Entry(const Lkom* lkom, int nr) {
  for (const LkomEntry& e : lkom->entries)
    if (e.lastf_nr == nr) return &e;
  return nullptr;
}

int Lkom_Bit_Index(int value) {
  int i = 0;
  for (; value >= 2; value >>= 1) ++i;
  return i;
}
