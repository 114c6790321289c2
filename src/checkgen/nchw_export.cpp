// The "#NACHWEISE" chapter of a calculation input (see nchw_export.h).
#include "checkgen/nchw_export.h"

#include <algorithm>

#include "annex/ec0_factors.h"
#include "checkgen/design_situation.h"
#include "checkgen/extr_holz.h"
#include "checkgen/lkom_records.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"

namespace {

constexpr int kMaxOptionId = 99;
constexpr int kRuleDin18800 = 4;

int n_scopes(const Nchw* check) { return std::clamp(check->typ->n_scopes, 0, kNchwMaxScopes); }

void write_check(std::FILE* file, Nchw* check, const NchwExportWriters& w, bool rules) {
  int n_objects = 0;
  for (int s = 0; s < n_scopes(check); ++s)
    n_objects += static_cast<int>(Nchw_Scope_Objects(check, s).size());
  std::fprintf(file, " %d %d %d %d %d '%s' %d /\n /\n", check->nr, check->typ->id,
               rules ? check->n_extr : 0, check->n_lkom, n_objects, check->name,
               check->n_lkomgen);
  Write_Nchw_Export_Options(check, file);
  int i = 0;
  for (const Extr* e = check->extr_first; rules && e != nullptr && i < check->n_extr;
       e = e->next, ++i)
    w.extr(file, check, e, Extr_Record_Flags(e));
  i = 0;
  for (const Lkom* l = check->lkom_first; l != nullptr && i < check->n_lkom; l = l->next, ++i)
    w.lkom(file, check, l, Lkom_Record_Flags(l));
  i = 0;
  for (LkomGen* g = check->gen_first; g != nullptr && i < check->n_lkomgen; g = g->next, ++i)
    w.lkomgen(file, check, g, 0);
  for (int s = 0; s < n_scopes(check); ++s)
    for (int nr : Nchw_Scope_Objects(check, s))
      std::fprintf(file, "    %d %d /\n", nr, check->typ->scope_kind[s]);
}

}  // namespace

const NchwExportWriters Nchw_Export_Writers = {Write_Extr_Record, Write_Lkom_Record,
                                               Write_LkomGen_Record};

int Extr_Record_Flags(const Extr* rule) {
  return (rule->basis == 0 ? 1 : 0) + (rule->rule == kRuleDin18800 ? 16 : 0) +
         (Find_Lkom_Sonderlast(rule) ? 256 : 0) + (Find_Lkom_Erdbeben(rule) ? 512 : 0);
}

int Write_Extr_Record(std::FILE* file, const Nchw* check, const Extr* rule, int flags) {
  switch (check->typ != nullptr ? check->typ->id : 0) {
    case 121:
      return Write_Extr_Holz(file, check, rule, flags);
    case 122:
      return Write_Extr_Durchbiegung_AB(file, check, rule, flags);
    case 123:
      return Write_Extr_Durchbiegung_Kriechen(file, check, rule, flags);
    case 221:
      return Write_Extr_Holz_EC5(file, check, rule, flags);
    case 222:
      return Write_Extr_Durchbiegung_EC5(file, check, rule, flags);
    case 224:
      return Write_Extr_Brand_EC5(file, check, rule, flags);
    default:
      break;
  }
  std::fprintf(file, "    %d %d %d '%s' /\n", rule->nr, flags, rule->n_rows, rule->name);
  Write_Extr_Rows(file, rule);
  return 1;
}

int Write_LkomGen_Record(std::FILE* file, Nchw* check, LkomGen* rule, int) {
  std::fprintf(file, "    %d 0 0 '%s' /\n", rule->nr, rule->name);
  Write_Generated_Lkoms(check, rule, file);
  return 1;
}

void Write_Nchw_Export_Options(const Nchw* check, std::FILE* file) {
  int highest = 0;
  const NchwTyp* t = check->typ;
  for (int j = 0; t != nullptr && j < std::min(t->n_buttons, kNchwButtonSlots); ++j) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[j];
    if ((b.kind == 1 || b.kind == 2) && b.id <= kMaxOptionId) highest = std::max(highest, b.id);
  }
  for (int p = 1; p <= highest; ++p) std::fprintf(file, " %d", Nchw_Option_Value(check, p));
  std::fputs(" /\n", file);
}

int Write_Nachweise_Export(std::FILE* file, int linear, int nonlinear,
                           const NchwExportWriters* writers) {
  if (file == nullptr) return 0;
  const NchwExportWriters& w = writers != nullptr ? *writers : Nchw_Export_Writers;
  Apply_NAD_EC2_Factors();
  std::fputs("\n#NACHWEISE\n", file);
  for (Nchw* check = Nchw_Head; check != nullptr; check = check->next) {
    if (check->flags == 0 || check->typ == nullptr) continue;
    const int mode = check->typ->rechenmodus;
    if ((mode == 1 && !linear) || (mode == 2 && !nonlinear)) continue;
    const bool rules = Nchw_Use_Extr != 0 && check->n_extr > 0;
    if (!rules && check->n_lkom == 0 && check->n_lkomgen == 0) continue;
    write_check(file, check, w, rules);
  }
  std::fputs(" 0 /\n", file);
  return std::ferror(file) ? 0 : 1;
}

int Write_Nachweise_Export_Default(std::FILE* file, int with_linear, int with_nonlinear) {
  return Write_Nachweise_Export(file, with_linear, with_nonlinear, nullptr);
}
