// Registration and reset of the base library (see library.h).
#include "base/library.h"

#include "base/backups.h"
#include "base/background.h"
#include "base/calc_abort.h"
#include "base/component_files.h"
#include "base/fatal_exit.h"
#include "base/installed_tools.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/number_words.h"
#include "base/print_gaps.h"
#include "base/record_file.h"
#include "base/runtime.h"
#include "base/string_ring.h"
#include "base/tool_texts.h"
#include "platform/winlib/sheet.h"

void Register_Base() {
  Set_Winlib_Run_End(Fatal_Exit);
}

void Reset_Base_State() {
  Msg_Reset_State();
  DFile_Reset_State();
  Str_Ring_Reset();
  Reset_Component_Files();
  Reset_Block_Count();
  Reset_Calc_Abort();
  Reset_Number_Words();
  Reset_Tool_Texts();
  Reset_Background_Functions();
  Reset_Runtime();
  Reset_Installed_Tools();
  Reset_Backups();
  Reset_Print_Gaps();
}
