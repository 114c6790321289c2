// Registration and reset of the classlib library (see library.h).
#include "classlib/library.h"

#include "classlib/bin_files.h"
#include "classlib/class_lists.h"
#include "classlib/class_registry.h"
#include "classlib/persist.h"
#include "classlib/tool_error.h"

void Register_Classlib() {
  Classlib_Register_Classes();
}

void Reset_Classlib_State() {
  Bin_File_Reset();
  Persist_Reset();
  Class_Lists_Reset();
  Class_Registry_Reset();
  Tool_Error_Reset();
}
