// Fuzz targets of the blocks through which the load and check editors and the calculation
// exchange their sets: "EINWIRK-2003" and "NACHWEISE-2003", each side with its own readers
// and writers. Both blocks are read from the bytes (each reader looks for its keyword),
// written one after the other and read again. The check catalogue of the editor fixtures
// is installed, so the check readers know their check types.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checkgen/nachweis_reader.h"
#include "checkgen/nchw_block.h"
#include "loadeditor/einw_block.h"
#include "loads/einwirk_block.h"
#include "loads/nachweise_block.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

struct Side {
  int (*read_actions)(std::FILE*);
  int (*read_checks)(std::FILE*);
  int (*write_actions)(std::FILE*);
  int (*write_checks)(std::FILE*);
};

void read_both(const Side& side, std::FILE* file) {
  side.read_actions(file);
  std::rewind(file);
  side.read_checks(file);
}

// The run with the catalogue as the installation's, TARNO_HOME restored afterwards.
void round_trip(const Side& side, const std::string& bytes) {
  const char* home = std::getenv("TARNO_HOME");
  const std::string installed = home ? home : "";
  TempDir dir("tarno-fuzz-nchw");
  dir.write("nachweis.def", Read_File_Bytes(Fixture_Path("checkgen", "nchw_katalog.def")));
  ::setenv("TARNO_HOME", dir.path().c_str(), 1);
  Reset_All_State();
  if (std::FILE* file = Fuzz_File(bytes)) {
    read_both(side, file);
    std::fclose(file);
    if (std::FILE* out = std::tmpfile()) {
      if (side.write_actions(out) && side.write_checks(out)) {
        std::rewind(out);
        read_both(side, out);
      }
      std::fclose(out);
    }
  }
  Reset_All_State();
  if (home) ::setenv("TARNO_HOME", installed.c_str(), 1);
  else ::unsetenv("TARNO_HOME");
}

}  // namespace

void Fuzz_Exchange_Calculation(const std::string& bytes) {
  round_trip({Read_Einwirkungsgruppe_2003, Read_Nachweisgruppe_2003, Write_Einwirkungsgruppe_2003,
              Write_Nachweisgruppe_2003},
             bytes);
}

void Fuzz_Exchange_Editor(const std::string& bytes) {
  round_trip({Read_Einw_2003, Read_Nchw_2003, Write_Einw_2003, Write_Nchw_2003}, bytes);
}
