// Generation limits and the defaults of new generation rules (see lkom_limits.h).
#include "checkgen/lkom_limits.h"

#include <algorithm>

namespace {

void put(int* target, int value) {
  if (target != nullptr) *target = value;
}

}  // namespace

LkomLimitPair Set_Lkom_Limits(int a, int b, int c, int d) {
  Lkom_Limit_Gen = b;
  Lkom_Limit_Mid = std::min(b, c);
  Lkom_Limit_Now = std::min({d, b, c});
  Lkom_Limit_Rule = a > 0 && a < Lkom_Limit_Now ? Lkom_Limit_Now : a;
  return {Lkom_Limit_Mid, Lkom_Limit_Now};
}

void Get_Lkom_Limits(int* a, int* b, int* c, int* d) {
  put(a, Lkom_Limit_Rule);
  put(b, Lkom_Limit_Gen);
  put(c, Lkom_Limit_Mid);
  put(d, Lkom_Limit_Now);
}

void Set_LkomGen_Defaults(int s3, int s4, int s5, int s6, int s7) {
  const int values[kLkomGenDefaults] = {s3, s4, s5, s6, s7};
  std::copy(values, values + kLkomGenDefaults, LkomGen_Defaults);
}

void Get_LkomGen_Defaults(int* s3, int* s4, int* s5, int* s6, int* s7) {
  int* targets[kLkomGenDefaults] = {s3, s4, s5, s6, s7};
  for (int i = 0; i < kLkomGenDefaults; ++i) put(targets[i], LkomGen_Defaults[i]);
}
