// Fuzz target of the annex sets (.NAD): a set read from the bytes over the defaults,
// written and read again.
#include <cstdio>

#include "annex/active_set.h"
#include "annex/nad_file.h"
#include "support/reset_all.h"
#include "targets.h"

void Fuzz_Annex_Sets(const std::string& bytes) {
  Reset_All_State();
  if (std::FILE* file = Fuzz_File(bytes)) {
    NadSet set;
    Set_NAD_Defaults(&set);
    if (Read_NAD_File(file, &set))
      if (std::FILE* out = std::tmpfile()) {
        if (Write_NAD_File(out, &set)) {
          std::rewind(out);
          NadSet again;
          Set_NAD_Defaults(&again);
          Read_NAD_File(out, &again);
        }
        std::fclose(out);
      }
    std::fclose(file);
  }
  Reset_All_State();
}
