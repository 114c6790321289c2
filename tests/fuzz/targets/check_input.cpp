// Fuzz target of the check-input file ("NWIN.TMP"): both parts read from the bytes, written
// with the calculation's own section writers and read again.
#include <cstdio>

#include "checkengine/check_input.h"
#include "support/reset_all.h"
#include "targets.h"

void Fuzz_Check_Input(const std::string& bytes) {
  Reset_All_State();
  Einwirkungsgruppe* actions = nullptr;
  Nachweisgruppe* checks = nullptr;
  if (std::FILE* file = Fuzz_File(bytes)) {
    if (Read_Check_Input(file, &actions, &checks, nullptr))
      if (std::FILE* out = std::tmpfile()) {
        if (Write_Einwirkungen_Input(out, actions, nullptr) &&
            Write_Nachweise_Input(out, checks, nullptr, nullptr)) {
          Einwirkungsgruppe* again_actions = nullptr;
          Nachweisgruppe* again_checks = nullptr;
          std::rewind(out);
          Read_Check_Input(out, &again_actions, &again_checks, nullptr);
          Free_Nachweisgruppe_With_Data(again_checks);
          Free_Einwirkungsgruppe(again_actions);
        }
        std::fclose(out);
      }
    std::fclose(file);
  }
  Free_Nachweisgruppe_With_Data(checks);
  Free_Einwirkungsgruppe(actions);
  Reset_All_State();
}
