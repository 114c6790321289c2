// The generator entry of the check set and the reuse of unchanged results (see
// nchw_update.h).
#include "checkgen/nchw_update.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "checkgen/auto_extr.h"
#include "checkgen/checkgen_state.h"
#include "checkgen/factor_rows.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "loadeditor/einw_tables.h"

namespace {

using KeptResult = NchwUpdateKeptResult;
std::unordered_map<std::uint64_t, KeptResult>& results = Checkgen_State.nchw_update.results;
std::vector<unsigned char>& inputs = Checkgen_State.nchw_update.inputs;

template <class T>
void put(const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  inputs.insert(inputs.end(), bytes, bytes + sizeof value);
}

template <class Row>
int index_of(const Row* row, const std::vector<Row>& rows) {
  return row != nullptr ? static_cast<int>(row - rows.data()) : -1;
}

// Everything the enumeration of the loaded rule reads (see the header).
void lay_out_inputs() {
  inputs.clear();
  put(Einw_Rows_Used);
  put(Ordner_Rows_Used);
  put(Lastf_Rows_Used);
  put(Imperf_Rows_Used);
  put(Einw_Highest_Group);
  for (int a = 0; a < Einw_Rows_Used; ++a) {
    put(Einw_Rows[a].selected);
    put(Einw_Rows[a].kind);
  }
  for (int f = 0; f < Ordner_Rows_Used; ++f) {
    put(Ordner_Rows[f].member_group);
    put(index_of(Ordner_Rows[f].parent, Ordner_Rows));
  }
  for (int r = 0; r < Lastf_Rows_Used; ++r) {
    const LastfRow& l = Lastf_Rows[r];
    double f[4];
    Get_Lastf_Factors(r, &f[0], &f[1], &f[2], &f[3]);
    put(l.nr);
    put(l.group);
    put(l.work[kLastfWorkMode]);
    put(l.work[kLastfWorkGrouping]);
    put(index_of(l.einw, Einw_Rows));
    put(index_of(l.ordner, Ordner_Rows));
    put(f);
  }
  for (int i = 0; i < Imperf_Rows_Used; ++i) {
    const ImperfRow& m = Imperf_Rows[i];
    put(m.nr);
    put(m.work[kImperfWorkMode]);
    put(m.work[kImperfWorkGrouping]);
    const bool has_row = i < static_cast<int>(Imperf_Factors.size());
    put(has_row ? Imperf_Factors[i].used : 0);
    put(has_row ? Imperf_Factors[i].gamma_sup : 0.0);
  }
  const int settings[] = {Gen_Superposition,    Gen_Check_Kind,       Gen_Combination,
                          Gen_Without_Imperf,   Gen_Multi_Imperf,     Gen_Imperf_Signs,
                          Gen_Lead_Unfavourable, Gen_Main_Combinations, Lkom_Limit_Gen};
  put(settings);
  const NchwTyp* typ = Gen_Nchw_Typ();
  put(typ != nullptr ? typ->rechenmodus : 0);
}

// FNV-1a, 64 bits: only picks the bucket; equal strings decide.
std::uint64_t hash_inputs() {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char b : inputs) h = (h ^ b) * 1099511628211ull;
  return h;
}

void refresh_standard_rules(Nchw* check, int* result) {
  for (Extr* e = check->extr_first; e != nullptr; e = e->next) {
    if (e->origin != 1) continue;
    int count = 0, rule = 0, by_load_case = 0, kind = 0, komb = 0;
    std::vector<ExtrRow> rows = Get_Nchw_Factors(check, &count, &rule, &by_load_case, &kind, &komb);
    if (*result == 0)
      *result = Compare_Factor_Rows(e->rows.data(), e->n_rows, rows.data(), count);
    e->rows = std::move(rows);
    e->n_rows = count;
    e->rule = e->rule2 = rule;
  }
}

void filter_scopes(Nchw* check) {
  if (check->typ == nullptr) return;
  const int scopes = std::min(check->typ->n_scopes, 3);
  for (int i = 0; i < scopes; ++i)
    if (check->scope[i] == 2)
      check->scope_list[i] =
          Filter_Nchw_Scope_List(std::move(check->scope_list[i]), check->typ->scope_kind[i]);
}

}  // namespace

void Run_Nchw_LkomGen(Nchw* check, LkomGen* rule) {
  Load_LkomGen(rule);
  Build_Factor_Tables();
  Load_Factor_Tables(rule);
  std::uint64_t key = 0;
  bool reused = false;
  if (Gen_Shortcuts.reuse_results) {
    lay_out_inputs();
    key = hash_inputs();
    const auto found = results.find(key);
    if (found != results.end() && found->second.inputs == inputs) {
      N_GENERATED_LKOMS_EXIST = found->second.count;
      Gen_Run_Interrupted = 0;
      reused = true;
    }
  }
  if (!reused) {
    Generate_Lkoms_Keep_Selection();
    if (Gen_Shortcuts.reuse_results && !Gen_Run_Interrupted) {
      if (results.size() >= static_cast<std::size_t>(kLkomResultsKept)) results.clear();
      results[key] = KeptResult{inputs, N_GENERATED_LKOMS_EXIST};
    }
  }
  Store_LkomGen(check, rule);
  Select_Gen_Nchw();
}

int Sync_Nchw_Generation() { return Update_Nchw_Generation(); }

int Update_Nchw_Generation() {
  if (Lastf_Rows_Used == 0) return 0;
  Clear_Nchw_Tree(1);
  int result = 0;
  for (Nchw* check = Nchw_Head; check != nullptr; check = check->next) {
    if (Nchw_Has_Auto_Extr(check))
      Create_Auto_Extr(check);
    else
      refresh_standard_rules(check, &result);
    for (LkomGen* rule = check->gen_first; rule != nullptr; rule = rule->next)
      Run_Nchw_LkomGen(check, rule);
    if (check->gen_first != nullptr) result = 1;
    filter_scopes(check);
  }
  Build_Nchw_Tree(0);
  if (Nchw_Tree_Window != nullptr) Redraw_Nchw_Tree();
  return result;
}
