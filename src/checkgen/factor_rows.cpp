// Factor rows of a check (see factor_rows.h).
//
// kStandardChoice is the choice of a check's four tables by rule, kind, combination and
// check type; under DIN 1055-100 the ultimate-limit-state tables of the other check types
// follow Kombi_Norm (1.35 / 1.00, 1.10 / 0.90 or 1.05 / 0.95 for permanent actions). The
// fatigue check 43 under the Eurocode and the bridge rules 16 and 32 are handled before the
// table.
#include "checkgen/factor_rows.h"

#include <iterator>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "checkgen/design_situation.h"
#include "checkgen/factor_choice.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_tables.h"
#include "loads/combination_factors.h"

namespace {

constexpr int kCategoryWind = 7;
constexpr int kFatigueType = 43;

const FactorChoice kStandardChoice[] = {
    // DIN 1055-100
    {.rule = 1, .kind = 1, .ids = {33},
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
     .dom = "DIN1045_psi_X", .sub = "DIN1045_psi_0"},
    {.rule = 1, .kind = 2, .komb = 2,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_1", .sub = "DIN1045_psi_2"},
    {.rule = 1, .kind = 2, .komb = 4,
     .sup = {"gamma_sup_gebrauch_allways"}, .inf = {"gamma_inf_gebrauch_allways"},
     .dom = "DIN1045_psi_2", .sub = "DIN1045_psi_2"},
    // Eurocode
    {.rule = 2, .kind = 1, .ids = {214, 224, 81, 82},
     .sup = {"Eurocode_gamma_sup1_spec"}, .inf = {"Eurocode_gamma_inf1_spec"},
     .dom = "Eurocode_psi_1", .sub = "Eurocode_psi_2"},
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

// Column of a table kind in a γ row; -1 for a kind without one.
int column_of(int kind) {
  if (kind >= 1 && kind <= 5) return kind - 1;
  if (kind == 99 || kind == 100) return 5;
  return -1;
}

bool variable(int column) { return column == 1 || column == 3; }

// Every action row selected but the accidental and earthquake ones (kept under rule 8);
// whether any is.
bool select_actions(int rule) {
  bool any = false;
  for (int i = 0; i < Einw_Rows_Used; ++i) {
    EinwRow& row = Einw_Rows[i];
    row.selected = rule == 8 || (row.kind != 99 && row.kind != 100) ? 1 : 0;
    any |= row.selected != 0;
  }
  return any;
}

const double* kombi(const char* name) { return Find_Kombi_Table(name, nullptr, true); }

// The variant of the DIN 1055-100 pair for permanent actions.
int kombi_norm_variant() { return Kombi_Norm == 2 || Kombi_Norm == 3 ? Kombi_Norm - 1 : 0; }

// ψ of a row by category; 1 outside 0 to 10 and for a row that has none.
double psi_by_category(const EinwRow* row, const double* psi) {
  if (row == nullptr) return 1.0;
  int index = -1;
  if (row->kind == 2) index = row->category;
  if (row->kind == 4 && row->category > kCategoryWind) index = row->category;
  return index >= 0 && index <= 10 ? psi[index] : 1.0;
}

}  // namespace

std::vector<ExtrRow> Build_Factor_Rows(int by_load_case, const double* gamma_inf,
                                       const double* gamma_sup, const double* psi_dom,
                                       const double* psi_sub, int* count, int keep_all) {
  std::vector<ExtrRow> rows;
  const int n = by_load_case != 0 ? Lastf_Rows_Used : Einw_Rows_Used;
  for (int i = 0; i < n; ++i) {
    const EinwRow* einw = nullptr;
    int nr = 0;
    if (by_load_case != 0) {
      const LastfRow& row = Lastf_Rows[i];
      if (row.selected == 0 || row.einw == nullptr) continue;
      einw = row.einw;
      nr = row.nr;
    } else {
      einw = &Einw_Rows[i];
      if (einw->selected == 0) continue;
      nr = einw->nr;
    }
    const int column = column_of(einw->kind);
    if (column < 0 || einw->category < 0 || einw->category > 10) continue;
    ExtrRow r{nr, 1.0, 1.0, gamma_sup[column], gamma_inf[column]};
    if (variable(column)) {
      r.psi_dom = psi_dom[einw->category];
      r.psi_sub = psi_sub[einw->category];
      if (keep_all == 0 && r.psi_dom <= 0 && r.psi_sub <= 0) continue;
    }
    const bool factored =
        r.gamma_sup > 0 || (by_load_case != 0 && r.gamma_inf > 0);
    if (keep_all != 0 || factored) rows.push_back(r);
  }
  if (count != nullptr) *count = static_cast<int>(rows.size());
  return rows;
}

std::vector<ExtrRow> Get_Nchw_Factors(const Nchw* check, int* count, int* rule, int* by_load_case,
                                      int* kind, int* komb) {
  *count = 0;
  const NchwTyp* typ = check != nullptr ? check->typ : nullptr;
  if (typ == nullptr || ((typ->extr_modes >> Nchw_Calc_Mode) & 1u) == 0) return {};
  *rule = typ->rule_default;
  *kind = typ->kind_default;
  *komb = typ->komb_default;
  *by_load_case = 0;

  if (*rule == 16 || *rule == 32) {
    for (int i = 0; i < Lastf_Rows_Used; ++i) Lastf_Rows[i].selected = 1;
    *by_load_case = 1;
    return Get_Lastf_Factor_Rows(check, count, 0);
  }

  if (*rule == 2 && typ->id == kFatigueType) {
    if (!select_actions(*rule)) return {};
    std::vector<ExtrRow> rows = Build_Factor_Rows(
        0, kombi("Eurocode_gamma_inf1_gebrauch"), kombi("Eurocode_gamma_sup1_gebrauch"),
        kombi("Eurocode_psi_1"), kombi("Eurocode_psi_2"), count, 1);
    Set_Fatigue_Psi(0, &rows);
    return rows;
  }

  const FactorQuery query{*rule, *kind, *komb, typ->komb_default, typ->id, kSituationPersistent};
  const FactorChoice* choice =
      Find_Factor_Choice(kStandardChoice, std::size(kStandardChoice), query);
  FactorTables t{};
  if (choice == nullptr || !Resolve_Factor_Tables(*choice, kombi_norm_variant(), &t)) return {};
  if (!select_actions(*rule)) return {};
  std::vector<ExtrRow> rows = Build_Factor_Rows(0, t.inf, t.sup, t.dom, t.sub, count, 0);
  if (Leading_Psi_Type(typ->id)) Apply_NAD_Leading_Psi(0, rows.data(), *count);
  return rows;
}

void Apply_NAD_Leading_Psi(int by_load_case, ExtrRow* rows, int count) {
  const NadEC1* ec1 = Get_NAD_EC1();
  if (ec1 == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const EinwRow* einw = Factor_Row_Einw(by_load_case, rows[i].nr);
    if (einw == nullptr || (einw->kind != 2 && einw->kind != 4)) continue;
    const int option = einw->category == kCategoryWind ? ec1->option_word_2 : ec1->option_word_1;
    if (option == 2) rows[i].psi_dom = rows[i].psi_sub;
  }
}

int Compare_Factor_Rows(const ExtrRow* a, int count_a, const ExtrRow* b, int count_b) {
  if (count_a != count_b) return 1;
  for (int i = 0; i < count_a; ++i) {
    if (a[i].nr != b[i].nr || a[i].gamma_sup != b[i].gamma_sup ||
        a[i].gamma_inf != b[i].gamma_inf || a[i].psi_dom != b[i].psi_dom ||
        a[i].psi_sub != b[i].psi_sub)
      return 1;
  }
  return 0;
}

double Get_EinwRow_Psi2(const EinwRow* row) {
  return psi_by_category(row, kombi(Schnee_Option != 0 ? "DIN1045_psi_2snow" : "DIN1045_psi_2"));
}

double Get_EinwRow_Psi2_NAD(const EinwRow* row) {
  return psi_by_category(row, kombi("Eurocode_psi_2"));
}

double Get_EinwRow_Psi1_NAD(const EinwRow* row) {
  return psi_by_category(row, kombi("Eurocode_psi_1"));
}
