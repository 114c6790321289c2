// Calculation records of load collectives (see lkom_records.h).
#include "checkgen/lkom_records.h"

#include "base/console.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_holz.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"

namespace {

constexpr int kAccidental = 99, kEarthquake = 100;

int has_action_kind(const Lkom* lkom, int kind) {
  if (lkom == nullptr) return 0;
  for (const LkomEntry& e : lkom->entries) {
    for (int r = 0; r < Lastf_Rows_Used; ++r) {
      const LastfRow& row = Lastf_Rows[r];
      if (row.nr == e.lastf_nr && row.einw != nullptr && row.einw->kind == kind) return 1;
    }
  }
  return 0;
}

}  // namespace

int Lkom_Has_Sonderlast(const Lkom* lkom) { return has_action_kind(lkom, kAccidental); }
int Lkom_Has_Erdbeben(const Lkom* lkom) { return has_action_kind(lkom, kEarthquake); }

int Lkom_Record_Flags(const Lkom* lkom) {
  return (Lkom_Has_Sonderlast(lkom) ? 256 : 0) + (Lkom_Has_Erdbeben(lkom) ? 512 : 0);
}

int Write_Lkom_Record(std::FILE* file, const Nchw* check, const Lkom* lkom, int flags) {
  const int typ_id = check != nullptr && check->typ != nullptr ? check->typ->id : 0;
  switch (typ_id) {
    case 121:
    case 125:
      return Write_Lkom_Holz(file, check, lkom, flags);
    case 221:
    case 225:
      return Write_Lkom_Holz_EC5(file, check, lkom, flags);
    case 224:
      return Write_Lkom_Brand_EC5(file, check, lkom, flags);
    default:
      break;
  }
  Fprintf_If_File(file, "    %d %d %d '%s' /\n", lkom->nr, flags, lkom->n_rows, lkom->name);
  Write_Lkom_Entries(file, lkom);
  return 1;
}

int Write_Generated_Lkoms(Nchw* check, LkomGen* rule, std::FILE* file) {
  Generate_Rule_Lkoms(rule);
  // A run stopped at the limit found only part of the collectives, and a check designed on
  // them would miss the ones left out: like a run ended by Esc it hands over none, and its
  // count comes back negated ("more than").
  if (N_GENERATED_LKOMS_EXIST > Lkom_Limit_Gen && !Gen_Run_Interrupted) {
    const int cut = N_GENERATED_LKOMS_EXIST;
    Select_Gen_Nchw();
    Warn_Lkom_Gen_Limit(check, cut);
    return -cut;
  }
  const int count = Gen_Run_Interrupted ? 0 : N_GENERATED_LKOMS_EXIST;
  if (count > 0) {
    Fprintf_If_File(file, " %d /\n", count);
    for (const Lkom* l = Lkom_Collector->lkom_first; l != nullptr; l = l->next)
      Write_Lkom_Record(file, check, l, Lkom_Record_Flags(l));
  }
  Select_Gen_Nchw();
  return count;
}

int Write_LkomGen_Lkoms(int i, int k, std::FILE* file) {
  if (file == nullptr || i < 0 || k < 0) return 0;
  Nchw* check = Nchw_Head;
  for (int n = 0; check != nullptr && n < i; ++n) check = check->next;
  if (check == nullptr) return 0;
  LkomGen* rule = check->gen_first;
  for (int n = 0; rule != nullptr && n < k; ++n) rule = rule->next;
  if (rule == nullptr) return 0;
  return Write_Generated_Lkoms(check, rule, file);
}
