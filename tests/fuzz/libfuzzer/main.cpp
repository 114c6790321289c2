// The libFuzzer entry of one fuzz target, chosen by TARNO_FUZZ_TARGET at build time. The
// program's environment is set as the tests set it: headless window library, the source
// tree's fixtures.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/targets/targets.h"

namespace {

const FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("WINLIB_HEADLESS", "1", 0);
  setenv("TARNO_FIXTURES", TARNO_FUZZ_FIXTURES, 0);
  for (const FuzzTarget& t : Fuzz_Targets())
    if (std::strcmp(t.name, TARNO_FUZZ_TARGET) == 0) target = &t;
  if (!target) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
