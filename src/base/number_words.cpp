// German number words (see number_words.h).
//
// Owns the buffer of the digits form. The words are a table; the forms for 0 and 1 are
// those that stand before a plural or a feminine noun ("kein", "eine").
#include "base/number_words.h"

#include <cstdio>

#include "platform/text/cp850.h"

namespace {

constexpr const char* kWords[10] = {"kein", "eine", "zwei", "drei", "vier",
                                    "fünf"_cp, "sechs", "sieben", "acht", "neun"};

char digits[16];

}  // namespace

const char* Number_Word(int n) {
  if (n >= 0 && n <= 9) return kWords[n];
  std::snprintf(digits, sizeof digits, "%d", n);
  return digits;
}
