// The references to the result buffer and value records (see dwqb_results.h).
#include "sections/dwqb_results.h"

namespace {

DwqbResults& state() {
  static DwqbResults s;
  return s;
}

}  // namespace

DwqbResults& Dwqb_Results() { return state(); }

void Reset_Dwqb_Results() { state() = DwqbResults{}; }
