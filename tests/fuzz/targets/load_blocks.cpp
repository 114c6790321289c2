// Fuzz targets of the load-structure and check-set blocks: a block read from the bytes,
// written and read again. A check set refers to the actions it is read against, so the
// check blocks are read against the structure of the loads fixture.
#include <cstdio>

#include "loads/check_file.h"
#include "loads/check_model.h"
#include "loads/load_file.h"
#include "loads/load_model.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

// The block written and read again; the copy is freed.
void round_trip(Einwirkungsgruppe* set) {
  std::FILE* out = std::tmpfile();
  if (!out) return;
  if (Write_Einwirkungsgruppe(out, set)) {
    std::rewind(out);
    Free_Einwirkungsgruppe(Read_Einwirkungsgruppe(out));
  }
  std::fclose(out);
}

}  // namespace

void Fuzz_Load_Blocks(const std::string& bytes) {
  Reset_All_State();
  if (std::FILE* file = Fuzz_File(bytes)) {
    Einwirkungsgruppe* set = Read_Einwirkungsgruppe(file);
    if (set) round_trip(set);
    Free_Einwirkungsgruppe(set);
    std::fclose(file);
  }
  Reset_All_State();
}

void Fuzz_Check_Blocks(const std::string& bytes) {
  Reset_All_State();
  std::FILE* actions_file = Fuzz_File(Read_File_Bytes(Fixture_Path("loads", "einwirkungen.txt")));
  if (!actions_file) return;
  Einwirkungsgruppe* actions = Read_Einwirkungsgruppe(actions_file);
  std::fclose(actions_file);
  if (std::FILE* file = Fuzz_File(bytes)) {
    Nachweisgruppe* set = Read_Nachweisgruppe(file, actions);
    std::fclose(file);
    if (set)
      if (std::FILE* out = std::tmpfile()) {
        if (Write_Nachweisgruppe(out, set)) {
          std::rewind(out);
          Free_Nachweisgruppe(Read_Nachweisgruppe(out, actions));
        }
        std::fclose(out);
      }
    Free_Nachweisgruppe(set);
  }
  Free_Einwirkungsgruppe(actions);
  Reset_All_State();
}
