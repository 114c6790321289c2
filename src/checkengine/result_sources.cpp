// Source objects of result-block cases (see result_sources.h).
#include "checkengine/result_sources.h"

#include "checkengine/result_codes.h"

namespace {

enum SourceCode {
  kSourceSet = 5,
  kSourceLastkollektiv = 7,
  kSourceGruppe = 11,
  kSourceNachweis = 15,
  kSourceExtremierung = 21
};

const ZEPParamHead* head_of(const void* object) {
  // Every record of the check model starts with its head.
  return static_cast<const ZEPParamHead*>(object);
}

void* collective_of(Nachweis* check, int32_t number) {
  int32_t group = 0, collective = 0;
  Split_Result_Code(number, &group, &collective);
  if (group <= 0) return Find_LastkollektivGruppe(check, collective);
  return Find_Extremierung_Gruppe(Find_Extremierung(check, group), collective);
}

// The object of a case of the code in one check, or null.
void* object_in(Nachweis* check, int code, int32_t number) {
  switch (code) {
    case kSourceLastkollektiv: return Find_Lastkollektiv(check, number);
    case kSourceGruppe: return collective_of(check, number);
    case kSourceNachweis: return check;
    case kSourceExtremierung: return Find_Extremierung(check, number);
    default: return nullptr;
  }
}

void* find_source(Nachweisgruppe* set, int code, int32_t check_id, int32_t number) {
  if (code == kSourceSet) return set;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i) {
    Nachweis* check = Get_Nachweis(set, i);
    if (!check || check->head.id != check_id) continue;
    if (void* object = object_in(check, code, number)) return object;
  }
  return nullptr;
}

bool all_bound(const ResultBlock* block) {
  for (int i = 0; i < block->case_count; ++i)
    if (!block->case_sources[i]) return false;
  return true;
}

}  // namespace

int Bind_ResultBlock_Sources(ResultBlock* block, Nachweisgruppe* set) {
  if (!block) return 0;
  const int code = block->sub_kind % 100;
  for (int i = 0; i < block->case_count; ++i) {
    if (block->case_sources[i]) continue;
    void* object = find_source(set, code, block->case_checks[i], block->case_numbers[i]);
    if (!object) continue;
    block->case_sources[i] = object;
    block->case_numbers[i] = head_of(object)->id;
  }
  return 1;
}

int Resolve_ResultBlock_Sources(Nachweisgruppe* set, ResultBlock* block) {
  return Bind_ResultBlock_Sources(block, set);
}

int Resolve_All_ResultBlocks(Nachweisgruppe* set) {
  // The store keeps the blocks of every beam analysis of a calculation and each analysis
  // binds them all: the leading run bound before has nothing left to find.
  ResultBlock* mark = Get_ResultBlock_Bound_Mark();
  bool run = true;
  for (ResultBlock* b = mark ? mark->next : First_ResultBlock(); b; b = b->next) {
    Bind_ResultBlock_Sources(b, set);
    if (run && all_bound(b)) {
      mark = b;
    } else {
      run = false;
    }
  }
  Set_ResultBlock_Bound_Mark(mark);
  return 1;
}
