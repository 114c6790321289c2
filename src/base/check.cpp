// The report of a broken invariant (check.h): one line on standard error, then abort.
#include "base/check.h"

#include <cstdio>
#include <cstdlib>

void Assert_Failed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "tarno_ec: assertion failed: %s (%s:%d)\n", condition, file, line);
  std::fflush(stderr);
  std::abort();
}
