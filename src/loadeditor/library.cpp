// Registration of the loadeditor library (see library.h); its reset is in loadeditor_state.cpp.
#include "loadeditor/library.h"

#include "loadeditor/bridge_schemes.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_check.h"
#include "loadeditor/einw_def.h"
#include "loadeditor/einw_dialog.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_options.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_print.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_sheets.h"
#include "loadeditor/einw_tables.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/einw_tree.h"
#include "loadeditor/load_assistant.h"
#include "loadeditor/load_schemes.h"

void Register_Loadeditor() {
  // The wall program offers only "DIN 1055-100 / Eurocode" (slot 0) and lets slots 5 to 9
  // keep their start value.
  static const int wall_schemes[] = {1, 0, 0, 0, 0};
  Set_Load_Schemes(wall_schemes, 0, 5);
  Set_Einw_Mode(0, 0);
  Set_Lastbild_Delete_Sheet(Lastbild_Delete_Sheet);
}
