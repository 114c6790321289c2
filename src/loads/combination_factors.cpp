// The tables of combination coefficients and partial factors and their lookup (see
// combination_factors.h).
//
// The lookup runs in the steps of the rules: the annex standards ask the load-structure
// editor; otherwise exclusions by design situation, the choice of four tables by standard,
// limit state, situation and check type (kRules, first matching row wins), the values by
// category, the EC1 rule and last the zero rule. Owns the table values and the hook.
#include "loads/combination_factors.h"

#include <array>
#include <cmath>
#include <cstring>

#include "annex/active_set.h"
#include "annex/ec1_tables.h"
#include "base/check.h"
#include "loads/editor_bridge.h"

namespace {

enum Kt : int {
  DIN1045_psi_X,
  Eurocode_psi_X,
  DIN18800_psi_N,
  DIN18800_psi_H,
  DIN1045_psi_0,
  Eurocode_psi_0,
  DIN1045_psi_1,
  Eurocode_psi_1,
  DIN1045_psi_2,
  Eurocode_psi_2,
  DIN1045_psi_0snow,
  DIN1045_psi_1snow,
  DIN1045_psi_2snow,
  DIN1045_psi_mued,
  Eurocode_psi_2_erdbeben,
  DIN1045_gamma_sup1_linear_norm,
  Eurocode_gamma_sup1_norm,
  DIN1045_gamma_sup1_nonlin_norm,
  DIN1045_gamma_sup1_linear_nor1,
  DIN1045_gamma_sup1_nonlin_nor1,
  DIN1045_gamma_sup1_linear_nor2,
  DIN1045_gamma_sup1_nonlin_nor2,
  DIN1045_gamma_inf1_linear_norm,
  Eurocode_gamma_inf1_norm,
  DIN18800_gamma_inf1_norm,
  DIN18800_gamma_inf1_spec,
  gamma_inf_gebrauch_allways,
  DIN1045_gamma_inf1_linear_nor1,
  DIN1045_gamma_inf1_linear_nor2,
  DIN1045_gamma_sup1_linear_spec,
  DIN1045_gamma_sup1_linear_spe1,
  DIN1045_gamma_sup1_linear_spe2,
  Eurocode_gamma_sup1_spec,
  DIN18800_gamma_sup1_spec,
  gamma_altenorm_allways_sup,
  Eurocode_gamma_sup1_erdbeben,
  DIN1045_gamma_inf1_linear_spec,
  DIN1045_gamma_inf1_linear_spe1,
  Eurocode_gamma_inf1_spec,
  Eurocode_gamma_inf1_erdbeben,
  DIN1045_gamma_inf1_linear_spe2,
  DIN1045_gamma_sup1_linear_mued,
  DIN1045_gamma_inf1_linear_mued,
  DIN18800_gamma_sup1_norm,
  gamma_sup_gebrauch_allways,
  Eurocode_gamma_sup1_gebrauch,
  Eurocode_gamma_inf1_gebrauch,
  gamma_altenorm_NCHW001_sup,
  gamma_altenorm_NCHW002_sup,
  gamma_altenorm_allways_inf,
  Zero,
  kTableCount
};

struct TableDef {
  const char* name;
  int size;
  bool control_word;  // set by the factor file under its name
  double init[kPsiValues];
};

#define PSI(n, ...) {#n, kPsiValues, true, {__VA_ARGS__}}
#define GAMMA(n, ...) {#n, kGammaValues, true, {__VA_ARGS__}}
#define GAMMA_NO_WORD(n, ...) {#n, kGammaValues, false, {__VA_ARGS__}}

// The initial values, in the order of Kt. The ψ values of the Eurocode tables are those of
// EN 1990:2002 Table A1.1 by category A to H, snow (up to 1000 m), wind and temperature;
// the DIN1045 tables those of DIN 1055-100:2001-03 Table A.2, which differs in ψ1 of wind.
constexpr TableDef kTables[kTableCount] = {
    PSI(DIN1045_psi_X, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    PSI(Eurocode_psi_X, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    PSI(DIN18800_psi_N, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
    PSI(DIN18800_psi_H, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9),
    PSI(DIN1045_psi_0, 0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8),
    PSI(Eurocode_psi_0, 0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1.0, 0.8),
    PSI(DIN1045_psi_1, 0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.5, 0.5, 1.0, 0.7),
    PSI(Eurocode_psi_1, 0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.2, 0.2, 0.5, 1.0, 0.7),
    PSI(DIN1045_psi_2, 0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5),
    PSI(Eurocode_psi_2, 0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5),
    PSI(DIN1045_psi_0snow, 0.7, 0.7, 1.0, 0.7, 0.7, 0, 0.7, 0.6, 0.6, 1.0, 0.8),
    PSI(DIN1045_psi_1snow, 0.5, 0.7, 0.9, 0.7, 0.5, 0, 0.5, 0.5, 0.5, 1.0, 0.7),
    PSI(DIN1045_psi_2snow, 0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.2, 0, 0, 1.0, 0.5),
    PSI(DIN1045_psi_mued, 1, 1, 1, 1, 1, 0, 0, 0, 0.5, 1, 0),
    {"Eurocode_psi_2_erdbeben", kPsiValues, false, {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0.5, 0, 0, 1.0, 0.5}},
    GAMMA(DIN1045_gamma_sup1_linear_norm, 1.35, 1.5, 1.35, 1.0, 1.0, 0),
    GAMMA(Eurocode_gamma_sup1_norm, 1.35, 1.5, 1.35, 1.0, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_nonlin_norm, 1.35, 1.5, 1.35, 1.5, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_linear_nor1, 1.1, 1.5, 1.35, 1.0, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_nonlin_nor1, 1.1, 1.5, 1.35, 1.5, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_linear_nor2, 1.05, 1.5, 1.35, 1.0, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_nonlin_nor2, 1.05, 1.5, 1.35, 1.5, 1.0, 0),
    GAMMA(DIN1045_gamma_inf1_linear_norm, 1.0, 0, 0, 0, 1.0, 0),
    GAMMA(Eurocode_gamma_inf1_norm, 1.0, 0, 0, 0, 1.0, 0),
    GAMMA(DIN18800_gamma_inf1_norm, 1.0, 0, 0, 0, 1.0, 0),
    GAMMA(DIN18800_gamma_inf1_spec, 1.0, 0, 0, 0, 1.0, 0),
    GAMMA(gamma_inf_gebrauch_allways, 1.0, 0, 0, 0, 1.0, 0),
    GAMMA(DIN1045_gamma_inf1_linear_nor1, 0.9, 0, 0, 0, 1.0, 0),
    GAMMA(DIN1045_gamma_inf1_linear_nor2, 0.95, 0, 0, 0, 1.0, 0),
    GAMMA(DIN1045_gamma_sup1_linear_spec, 1, 1, 1, 1, 1, 1),
    GAMMA(DIN1045_gamma_sup1_linear_spe1, 1, 1, 1, 1, 1, 1),
    GAMMA(DIN1045_gamma_sup1_linear_spe2, 1, 1, 1, 1, 1, 1),
    GAMMA(Eurocode_gamma_sup1_spec, 1, 1, 1, 1, 1, 1),
    GAMMA(DIN18800_gamma_sup1_spec, 1, 1, 1, 1, 1, 1),
    GAMMA(gamma_altenorm_allways_sup, 1, 1, 1, 1, 1, 1),
    GAMMA_NO_WORD(Eurocode_gamma_sup1_erdbeben, 1, 1, 1, 1, 1, 1),
    GAMMA(DIN1045_gamma_inf1_linear_spec, 1, 0, 1, 0, 1, 1),
    GAMMA(DIN1045_gamma_inf1_linear_spe1, 1, 0, 1, 0, 1, 1),
    GAMMA(Eurocode_gamma_inf1_spec, 1, 0, 1, 0, 1, 1),
    GAMMA_NO_WORD(Eurocode_gamma_inf1_erdbeben, 1, 0, 1, 0, 1, 1),
    GAMMA(DIN1045_gamma_inf1_linear_spe2, 1, 0, 0, 0, 1, 1),
    GAMMA(DIN1045_gamma_sup1_linear_mued, 1, 1, 0, 1, 1, 0),
    GAMMA(DIN1045_gamma_inf1_linear_mued, 1, 0, 0, 1, 1, 0),
    GAMMA(DIN18800_gamma_sup1_norm, 1.35, 1.5, 1.5, 1.5, 1.2, 0),
    GAMMA(gamma_sup_gebrauch_allways, 1, 1, 1, 1, 1, 0),
    GAMMA_NO_WORD(Eurocode_gamma_sup1_gebrauch, 1, 1, 1, 1, 1, 0),
    GAMMA_NO_WORD(Eurocode_gamma_inf1_gebrauch, 1, 0, 1, 0, 1, 0),
    // 0.5714 as the factor file has always carried it, not 1/1.75.
    GAMMA(gamma_altenorm_NCHW001_sup, 1, 1, 1, 0.5714, 1, 1),
    GAMMA(gamma_altenorm_NCHW002_sup, 1, 0.8, 0.8, 1, 1, 0.8),
    GAMMA(gamma_altenorm_allways_inf, 1, 0, 0, 0, 0, 0),
    {"", kPsiValues, false, {}},
};

#undef PSI
#undef GAMMA
#undef GAMMA_NO_WORD

using TableValues = std::array<std::array<double, kPsiValues>, kTableCount>;

TableValues initial_values() {
  TableValues v{};
  for (int t = 0; t < kTableCount; ++t)
    for (int i = 0; i < kPsiValues; ++i) v[t][i] = kTables[t].init[i];
  return v;
}

TableValues values = initial_values();

PsiHookFn psi_hook = nullptr;

// One row of the table choice: the standard, the limit state (0 any), the design situations
// as a mask of their codes (0 any), the check types (none: any), the combination (0 any) and
// whether flag bit 16 must be set; then ψ lead, ψ other, γ unfavourable, γ favourable.
struct Rule {
  int standard;
  int limit_state;
  int situations;
  std::array<int, 3> types;  // 0 ends the list
  int combination;
  bool frequent_flag;
  Kt lead, other, sup, inf;
};

constexpr std::array<int, 3> kAny{};

// Every question no row fits takes no part.
constexpr Rule kRules[] = {
    // DIN 1055-100
    {1, 1, 1 | 16, {33}, 0, false, DIN1045_psi_mued, DIN1045_psi_mued,
     DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued},
    {1, 1, 1 | 16, {71, 72, 124}, 0, false, DIN1045_psi_1, DIN1045_psi_2,
     DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec},
    {1, 1, 1 | 16, kAny, 2, false, DIN1045_psi_X, DIN1045_psi_0, DIN1045_gamma_sup1_linear_nor1,
     DIN1045_gamma_inf1_linear_nor1},
    {1, 1, 1 | 16, kAny, 4, false, DIN1045_psi_X, DIN1045_psi_0, DIN1045_gamma_sup1_linear_nor2,
     DIN1045_gamma_inf1_linear_nor2},
    {1, 1, 1 | 16, kAny, 0, false, DIN1045_psi_X, DIN1045_psi_0, DIN1045_gamma_sup1_linear_norm,
     DIN1045_gamma_inf1_linear_norm},
    {1, 1, 2, kAny, 2, false, DIN1045_psi_1, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe1,
     DIN1045_gamma_inf1_linear_spe1},
    {1, 1, 2, kAny, 4, false, DIN1045_psi_1, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe2,
     DIN1045_gamma_inf1_linear_spe2},
    {1, 1, 2, kAny, 0, false, DIN1045_psi_1, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spec,
     DIN1045_gamma_inf1_linear_spec},
    {1, 1, 4, kAny, 2, false, DIN1045_psi_2, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe1,
     DIN1045_gamma_inf1_linear_spe1},
    {1, 1, 4, kAny, 4, false, DIN1045_psi_2, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe2,
     DIN1045_gamma_inf1_linear_spe2},
    {1, 1, 4, kAny, 0, false, DIN1045_psi_2, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spec,
     DIN1045_gamma_inf1_linear_spec},
    {1, 1, 8, kAny, 0, false, Zero, Zero, Zero, Zero},
    {1, 2, 1, kAny, 1, false, DIN1045_psi_X, DIN1045_psi_0, gamma_sup_gebrauch_allways,
     gamma_inf_gebrauch_allways},
    {1, 2, 1, kAny, 2, false, DIN1045_psi_1, DIN1045_psi_2, gamma_sup_gebrauch_allways,
     gamma_inf_gebrauch_allways},
    {1, 2, 1, kAny, 4, false, DIN1045_psi_2, DIN1045_psi_2, gamma_sup_gebrauch_allways,
     gamma_inf_gebrauch_allways},
    // Eurocode
    {2, 1, 1, {81, 82, 224}, 0, false, Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
     Eurocode_gamma_inf1_spec},
    {2, 1, 1, {43}, 0, true, Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_gebrauch,
     Eurocode_gamma_inf1_gebrauch},
    {2, 1, 1, {43}, 0, false, Eurocode_psi_X, Eurocode_psi_X, Eurocode_gamma_sup1_gebrauch,
     Eurocode_gamma_inf1_gebrauch},
    {2, 1, 1, kAny, 0, false, Eurocode_psi_X, Eurocode_psi_0, Eurocode_gamma_sup1_norm,
     Eurocode_gamma_inf1_norm},
    {2, 1, 2 | 16, kAny, 0, false, Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_spec,
     Eurocode_gamma_inf1_spec},
    {2, 1, 4, kAny, 0, false, Eurocode_psi_2_erdbeben, Eurocode_psi_2_erdbeben,
     Eurocode_gamma_sup1_erdbeben, Eurocode_gamma_inf1_erdbeben},
    {2, 1, 8, kAny, 0, false, Zero, Zero, Zero, Zero},
    {2, 2, 1, kAny, 1, false, Eurocode_psi_X, Eurocode_psi_0, Eurocode_gamma_sup1_gebrauch,
     Eurocode_gamma_inf1_gebrauch},
    {2, 2, 1, kAny, 2, false, Eurocode_psi_1, Eurocode_psi_2, Eurocode_gamma_sup1_gebrauch,
     Eurocode_gamma_inf1_gebrauch},
    {2, 2, 1, kAny, 4, false, Eurocode_psi_2, Eurocode_psi_2, Eurocode_gamma_sup1_gebrauch,
     Eurocode_gamma_inf1_gebrauch},
    // DIN 18800
    {4, 0, 1, kAny, 0, false, DIN18800_psi_N, DIN18800_psi_H, DIN18800_gamma_sup1_norm,
     DIN18800_gamma_inf1_norm},
    {4, 1, 2, kAny, 0, false, DIN18800_psi_H, DIN18800_psi_H, DIN18800_gamma_sup1_spec,
     DIN18800_gamma_inf1_spec},
    {4, 0, 4 | 8, kAny, 0, false, Zero, Zero, Zero, Zero},
    // Older standards with global safety factors
    {8, 0, 0, {1}, 0, false, DIN1045_psi_X, DIN1045_psi_X, gamma_altenorm_NCHW001_sup,
     gamma_altenorm_allways_inf},
    {8, 0, 0, {2}, 0, false, DIN1045_psi_X, DIN1045_psi_X, gamma_altenorm_NCHW002_sup,
     gamma_altenorm_allways_inf},
    {8, 0, 0, kAny, 0, false, DIN1045_psi_X, DIN1045_psi_X, gamma_altenorm_allways_sup,
     gamma_altenorm_allways_inf},
};

bool situation_in(int mask, int situation) {
  if (mask == 0) return true;
  return situation > 0 && (situation & (situation - 1)) == 0 && (mask & situation) != 0;
}

bool type_in(const std::array<int, 3>& types, int type) {
  if (types[0] == 0) return true;
  for (int t : types)
    if (t != 0 && t == type) return true;
  return false;
}

const Rule* choose(const FaktorAnfrage& q) {
  for (const Rule& r : kRules) {
    if (r.standard != q.standard) continue;
    if (r.limit_state != 0 && r.limit_state != q.limit_state) continue;
    if (!situation_in(r.situations, q.design_situation)) continue;
    if (!type_in(r.types, q.check_type)) continue;
    if (r.combination != 0 && r.combination != q.combination) continue;
    if (r.frequent_flag && (q.flags & (1 << 16)) == 0) continue;
    return &r;
  }
  return nullptr;
}

// Flag bit 0 takes the DIN tables for snow and ice above 1000 m.
Kt snow(Kt table, int32_t flags) {
  if ((flags & 1) == 0) return table;
  switch (table) {
    case DIN1045_psi_0: return DIN1045_psi_0snow;
    case DIN1045_psi_1: return DIN1045_psi_1snow;
    case DIN1045_psi_2: return DIN1045_psi_2snow;
    default: return table;
  }
}

struct Factors {
  double psi_lead = 0, psi_other = 0, gamma_sup = 0, gamma_inf = 0;
};

int zero_rule(Factors* f) {
  if (f->psi_lead == 0 && f->psi_other == 0) {
    f->gamma_sup = f->gamma_inf = 0;
    return 0;
  }
  if (f->gamma_sup == 0 && f->gamma_inf == 0) {
    f->psi_lead = f->psi_other = 0;
    return 0;
  }
  return 1;
}

int put(int result, const Factors& f, double* a, double* b, double* c, double* d) {
  // The factor file's reader and the annex editor take finite numbers only, so a factor
  // that takes part can never carry a NaN or an infinity into the collectives.
  TARNO_ASSERT(result == 0 || (std::isfinite(f.psi_lead) && std::isfinite(f.psi_other) &&
                               std::isfinite(f.gamma_sup) && std::isfinite(f.gamma_inf)));
  if (a != nullptr) *a = f.psi_lead;
  if (b != nullptr) *b = f.psi_other;
  if (c != nullptr) *c = f.gamma_sup;
  if (d != nullptr) *d = f.gamma_inf;
  return result;
}

// The check's option values when the question carries none.
constexpr int32_t kZeroSituation[20] = {};

int annex_lookup(const FaktorAnfrage& q, Factors* f) {
  if (q.annex_action_type <= 100) return 0;
  const auto lookup = Get_Einw_Editor_Bridge().Get_Einw_Factors;
  if (lookup == nullptr) return 0;
  const int32_t* options = q.situation_record != nullptr ? q.situation_record : kZeroSituation;
  lookup(q.check_type, q.annex_action_type, options, &f->psi_lead, &f->psi_other, &f->gamma_sup,
         &f->gamma_inf);
  return zero_rule(f);
}

int lookup(const FaktorAnfrage& q, const NadEC1* ec1, Factors* f) {
  if (q.standard == 16 || q.standard == 32) return annex_lookup(q, f);
  int category = q.action_category;
  if ((category == 7 && q.design_situation == 2) || (category == 6 && q.design_situation == 4))
    return 0;
  if (category > 98 || category == 7) category = 6;
  const Rule* rule = choose(q);
  if (rule == nullptr) return 0;
  const auto& sup = values[rule->sup];
  const auto& inf = values[rule->inf];
  switch (category) {
    case 1: case 3: case 5: case 6:
      f->psi_lead = f->psi_other = 1.0;
      break;
    case 2: case 4: {
      const uint32_t psi = static_cast<uint32_t>(q.psi_category);
      if (psi < 1 || psi > kPsiValues) return 0;
      f->psi_lead = values[snow(rule->lead, q.flags)][psi - 1];
      f->psi_other = values[snow(rule->other, q.flags)][psi - 1];
      // The serviceability checks take ψ of the leading action as that of the others where
      // the annex's EC1 block says so (option word 2 for wind, option word 1 otherwise).
      const int t = q.check_type;
      if (ec1 != nullptr && (t == 81 || t == 82 || t == 224)) {
        const int word = psi == 8 ? ec1->option_word_2 : ec1->option_word_1;
        if (word == 2) f->psi_lead = f->psi_other;
      }
      break;
    }
    default:
      return 0;
  }
  f->gamma_sup = sup[category - 1];
  f->gamma_inf = inf[category - 1];
  return zero_rule(f);
}

// The question the lookup asks without one.
const FaktorAnfrage kDefaultQuestion{};

}  // namespace

double* Find_Kombi_Table(const char* name, int* size, bool all) {
  if (name == nullptr || *name == '\0') return nullptr;
  for (int t = 0; t < kTableCount; ++t) {
    if (std::strcmp(kTables[t].name, name) != 0) continue;
    if (!kTables[t].control_word && !all) return nullptr;
    if (size != nullptr) *size = kTables[t].size;
    return values[t].data();
  }
  return nullptr;
}

int Get_Psi_Factors_With_EC1(FaktorAnfrage* request, const NadEC1* ec1, double* psi_lead,
                             double* psi_other, double* gamma_sup, double* gamma_inf) {
  const FaktorAnfrage& q = request != nullptr ? *request : kDefaultQuestion;
  Factors f;
  if (lookup(q, ec1, &f) == 0) return put(0, Factors{}, psi_lead, psi_other, gamma_sup, gamma_inf);
  return put(1, f, psi_lead, psi_other, gamma_sup, gamma_inf);
}

int Get_Psi_Factors(FaktorAnfrage* request, double* psi_lead, double* psi_other,
                    double* gamma_sup, double* gamma_inf) {
  return Get_Psi_Factors_With_EC1(request, Get_NAD_EC1(), psi_lead, psi_other, gamma_sup,
                                  gamma_inf);
}

void Set_Psi_Hook(PsiHookFn hook) { psi_hook = hook; }

PsiHookFn Get_Psi_Hook() { return psi_hook; }

int Get_Psi_Factors_App(FaktorAnfrage* request, double* psi_lead, double* psi_other,
                        double* gamma_sup, double* gamma_inf) {
  Factors f;
  const PsiHookFn ask = psi_hook != nullptr ? psi_hook : Get_Psi_Factors;
  int result = ask(request, &f.psi_lead, &f.psi_other, &f.gamma_sup, &f.gamma_inf);
  if (result == 1) result = zero_rule(&f);
  return put(result, f, psi_lead, psi_other, gamma_sup, gamma_inf);
}

void Reset_Combination_Factors() {
  values = initial_values();
  psi_hook = nullptr;
}
