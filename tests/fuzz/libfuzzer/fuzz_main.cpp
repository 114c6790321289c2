// The fuzz targets under libFuzzer: one executable for all of them, the target chosen by the
// environment variable TARNO_FUZZ_TARGET (its name in the target table, the folder of its
// seeds under tests/fuzz/corpus/); TARNO_FUZZ_TARGET=list prints one line per target, its
// name and the fixtures (under tests/fixtures/) that are its seeds too. Built only with
// clang and TARNO_LIBFUZZER (tools/fuzz.sh builds it and runs every target for a given time).
//
// Owns the chosen target for the life of the process.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/targets/targets.h"

namespace {

const FuzzTarget* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("TARNO_FUZZ_TARGET");
  if (name != nullptr && std::strcmp(name, "list") == 0) {
    for (const FuzzTarget& t : Fuzz_Targets()) {
      std::printf("%s", t.name);
      for (const std::string& fixture : t.fixtures) std::printf(" %s", fixture.c_str());
      std::printf("\n");
    }
    std::exit(0);
  }
  for (const FuzzTarget& t : Fuzz_Targets())
    if (name != nullptr && std::strcmp(name, t.name) == 0) chosen = &t;
  if (chosen == nullptr) {
    std::fprintf(stderr, "TARNO_FUZZ_TARGET names no fuzz target (TARNO_FUZZ_TARGET=list)\n");
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
