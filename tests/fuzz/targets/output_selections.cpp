// Fuzz target of the output selections: the bytes as every file of them at once — the
// installation's print and screen definitions, the component's node additions, application
// choice and selection files — loaded and read, the selection written and read again. A
// second round keeps the installed definitions, so the bytes reach the selection reader
// also when they are no definition file.
#include <cstdlib>
#include <optional>
#include <string>

#include "base/component_files.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

namespace {

void load_and_read(const TempDir& dir, const std::string& bytes) {
  Reset_All_State();
  Set_Component_Path(dir.file("WAND").c_str());
  for (const char* suffix : {"L000.PSL", "X000.PSL", "A000.PSL", "S000.PSL", "Y000.PSL"})
    dir.write(std::string("WAND") + suffix, bytes);
  Read_Output_Control_File();
  Build_Output_Selections();
  Read_Output_Selection_Files(0);
  for (int which : {0, 1})
    if (OutputSelection* s = Output_Selection(which))
      for (int short_form : {0, 1})
        if (std::FILE* out = std::tmpfile()) {
          Write_Selection_File(out, s, short_form);
          std::rewind(out);
          Clear_Selection_States(s);
          Read_Selection_States(out, s, short_form);
          std::fclose(out);
        }
}

}  // namespace

void Fuzz_Output_Selections(const std::string& bytes) {
  const char* home = std::getenv("TARNO_HOME");
  const std::string installed = home ? home : "";
  TempDir dir("tarno-fuzz-psl");
  load_and_read(dir, bytes);

  dir.write("OBJS0081.PSL", Read_File_Bytes(installed + "/OBJS0081.PSL"));
  dir.write("L0000081.PSL", bytes);
  dir.write("X0000081.PSL", bytes);
  ::setenv("TARNO_HOME", dir.path().c_str(), 1);
  load_and_read(dir, bytes);
  if (home) ::setenv("TARNO_HOME", installed.c_str(), 1);
  else ::unsetenv("TARNO_HOME");
  Reset_All_State();
}
