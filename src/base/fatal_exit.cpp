// The process end of fatal faults (see fatal_exit.h).
#include "base/fatal_exit.h"

#include <cstdio>
#include <cstdlib>

void Fatal_Exit(int status) {
  std::fflush(nullptr);
  std::exit(status);
}
