// The EC6 block (see ec6_masonry.h): defaults, the "#EC6" section, comparison and copy.
//
// The recommended set: γM 1.5 in the persistent, transient and accidental situation (the
// lowest class of the table in the note to EN 1996-1-1, 2.4.3), 1.5 in the seismic situation
// (EN 1998-1, 9.6(3): 2/3 of the annex value, not less than 1.5) and 1.0 at the
// serviceability limit state (EN 1996-1-1, 2.4.4). The German set of the annex sets takes 1.3
// for the accidental and 1.2 for the seismic situation.
// No module state.
#include "annex/ec6_masonry.h"

#include "annex/block_fields.h"

namespace {

constexpr NadEC6 kRecommended = {0, 1.5, 1.5, 1.5, 1.0};
constexpr NadEC6 kGerman = {1, 1.5, 1.3, 1.2, 1.0};

constexpr double NadEC6::*kFactors[] = {&NadEC6::gamma_persistent, &NadEC6::gamma_accidental,
                                        &NadEC6::gamma_earthquake, &NadEC6::gamma_sls};

}  // namespace

NadEC6* Init_NAD_EC6(NadEC6* block) {
  if (block != nullptr) *block = kRecommended;
  return block;
}

NadEC6* Init_NAD_EC6_Deutschland(NadEC6* block) {
  if (block != nullptr) *block = kGerman;
  return block;
}

int Write_NAD_EC6(std::FILE* file, const NadEC6* block) {
  if (file == nullptr || block == nullptr) return 0;
  bool ok = std::fprintf(file, " %d\n %d\n", 1, block->variant) >= 0;
  for (double NadEC6::*factor : kFactors)
    ok = ok && std::fprintf(file, " %lf", block->*factor) >= 0;
  ok = ok && std::fputs("\n", file) >= 0;
  return ok && !std::ferror(file) ? 1 : 0;
}

int Read_NAD_EC6(std::FILE* file, NadEC6* block) {
  if (file == nullptr || block == nullptr) return 0;
  *block = NadEC6{};
  int format = 0;
  if (!Nad_Read_Int(file, &format) || !Nad_Read_Int(file, &block->variant) || format <= 0)
    return 0;
  for (double NadEC6::*factor : kFactors)
    if (!Nad_Read_Double(file, &(block->*factor))) return 0;
  return 1;
}

void Set_NAD_EC6_Variant(NadEC6* block, int variant) {
  if (block != nullptr) block->variant = variant;
}

int Equal_NAD_EC6(const NadEC6* a, const NadEC6* b) {
  if (a == nullptr || b == nullptr || a->variant != b->variant) return 0;
  return Nad_Fields_Differ(*a, *b, kFactors) ? 0 : 1;
}

void Copy_NAD_EC6(NadEC6* target, const NadEC6* source) {
  if (target != nullptr && source != nullptr) *target = *source;
}
