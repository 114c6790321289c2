// The generator's working state and the loading of a rule (see gen_state.h).
#include "checkgen/gen_state.h"

#include <cstdio>

#include "checkgen/nchw_model.h"
#include "loadeditor/einw_tables.h"

namespace {

// Load cases in row order, then imperfections in row order.
std::vector<GenRef> all_members() {
  std::vector<GenRef> refs;
  refs.reserve(static_cast<std::size_t>(Lastf_Rows_Used + Imperf_Rows_Used));
  for (int i = 0; i < Lastf_Rows_Used; ++i) refs.push_back({2, i});
  for (int i = 0; i < Imperf_Rows_Used; ++i) refs.push_back({3, i});
  return refs;
}

// A mode outside 1..3 has no list; such a member appears in none.
void add_to_mode_list(int mode, GenRef ref) {
  if (mode >= 1 && mode <= 3) Gen_Mode_Lists[mode - 1].push_back(ref);
}

}  // namespace

void Alloc_Gen_Lists() {
  for (auto& list : Gen_Grouping_Lists) list.clear();
  for (auto& list : Gen_Mode_Lists) list.clear();
  Gen_Mode_Lists[2] = all_members();
  Gen_Ungrouped_List = Gen_Mode_Lists[2];
  for (const GenRef& r : Gen_Ungrouped_List) Gen_Row_Mode(r) = 3;
  for (GenGrouping& g : Gen_Groupings) g.mode = 3;
}

void Load_LkomGen(const LkomGen* rule) {
  Alloc_Gen_Lists();
  for (int i = 0; i < Einw_Rows_Used; ++i)
    Einw_Rows[i].selected = Einw_Rows[i].kind == 2 || Einw_Rows[i].kind == 4 ? 1 : 0;
  for (const GenRef& r : Gen_Ungrouped_List) {
    Gen_Row_Mode(r) = 3;
    Gen_Row_Grouping(r) = 0;
  }
  if (rule != nullptr) {
    for (const LkomGenEntry& e : rule->entries) {
      const int kind = e.v[0], nr = e.v[1], value = e.v[2], grouping = e.v[3];
      if (kind == 1) {
        if (EinwRow* row = Find_EinwRow(nr)) row->selected = value;
      } else if (kind == 2) {
        if (LastfRow* row = Find_LastfRow(nr)) {
          row->work[kLastfWorkMode] = value;
          row->work[kLastfWorkGrouping] = grouping;
        }
      } else if (kind == 3) {
        if (ImperfRow* row = Find_ImperfRow(nr)) {
          row->work[kImperfWorkMode] = value;
          row->work[kImperfWorkGrouping] = grouping;
        }
      }
    }
  }
  Gen_Mode_Lists[2].clear();
  Gen_Ungrouped_List.clear();
  for (const GenRef& r : all_members()) {
    const int g = Gen_Row_Grouping(r);
    if (g >= 1 && g <= kGenGroupings) {
      Gen_Groupings[g - 1].mode = Gen_Row_Mode(r);
      Gen_Grouping_Lists[g - 1].push_back(r);
    } else {
      // A grouping above 9 can only come from a damaged block: the member stays ungrouped.
      Gen_Ungrouped_List.push_back(r);
    }
  }
  for (int g = 0; g < kGenGroupings; ++g)
    if (!Gen_Grouping_Lists[g].empty()) add_to_mode_list(Gen_Groupings[g].mode, {1, g});
  for (const GenRef& r : Gen_Ungrouped_List) add_to_mode_list(Gen_Row_Mode(r), r);

  if (rule == nullptr) return;
  Gen_Nchw_Index = Get_Nchw_Index(rule->nchw);
  Gen_Superposition = rule->settings[0];
  Gen_Check_Kind = rule->settings[1];
  Gen_Combination = rule->settings[2];
  Gen_Without_Imperf = rule->settings[3];
  Gen_Multi_Imperf = rule->settings[4];
  Gen_Imperf_Signs = rule->settings[5];
  Gen_Lead_Unfavourable = rule->settings[6];
  Gen_Main_Combinations = rule->settings[7];
}

int& Gen_Row_Mode(const GenRef& r) {
  return r.kind == 2 ? Lastf_Rows[r.row].work[kLastfWorkMode]
                     : Imperf_Rows[r.row].work[kImperfWorkMode];
}

int& Gen_Row_Grouping(const GenRef& r) {
  return r.kind == 2 ? Lastf_Rows[r.row].work[kLastfWorkGrouping]
                     : Imperf_Rows[r.row].work[kImperfWorkGrouping];
}

Nchw* Gen_Nchw() {
  Nchw* n = Nchw_Head;
  for (int i = 0; n != nullptr && i < Gen_Nchw_Index; ++i) n = n->next;
  return n != nullptr ? n : Nchw_Head;
}

NchwTyp* Gen_Nchw_Typ() {
  Nchw* n = Gen_Nchw();
  return n != nullptr ? n->typ : nullptr;
}

int Gen_Grouping_Of(int kind, int row) {
  for (int g = 0; g < kGenGroupings; ++g)
    for (const GenRef& r : Gen_Grouping_Lists[g])
      if (r.kind == kind && r.row == row) return g + 1;
  return 0;
}
