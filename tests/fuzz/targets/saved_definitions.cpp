// Fuzz target of the saved load structures ("Einwirk.def" in the desk directory): the index
// is read from the bytes, every listed entry is loaded into empty editor lists, and the first
// entry is renamed and the last deleted, each rewrite read again. The index stays within its
// limit and its offsets within the file.
#include <cstdlib>
#include <string>

#include "loadeditor/einw_def.h"
#include "loadeditor/einw_model.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "targets.h"

void Fuzz_Saved_Definitions(const std::string& bytes) {
  TempDir dram("tarno-fuzz-def");
  if (!Write_File_Bytes(dram.file("Einwirk.def"), bytes)) return;
  ::setenv("ZEP_DRAM", dram.path().c_str(), 1);
  Reset_All_State();
  const int count = Read_Einw_Def_Index();
  Fuzz_Expect(count >= 0 && count <= kEinwDefMax, "index within its limit");
  for (const EinwDefEntry& e : Einw_Def_Index())
    Fuzz_Expect(e.offset > 0 && e.offset <= static_cast<long>(bytes.size()), "offset in the file");
  for (int i = 0; i < count; ++i) {
    Free_All_Einw();  // no question about objects already there
    Load_Einw_Def(i);
  }
  if (count > 0) {
    char name[kEinwDefNameField + 1] = "umbenannt";
    Rename_Einw_Def(0, name);
    Read_Einw_Def_Index();
    Delete_Einw_Def(static_cast<int>(Einw_Def_Index().size()) - 1);
  }
  Reset_All_State();
  ::unsetenv("ZEP_DRAM");
}
