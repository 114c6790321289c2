// Registration and reset of the loadeditor library (see library.h).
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

void Reset_Loadeditor_State() {
  Reset_Einw_Dialog();
  Reset_Einw_Def();
  Reset_Einw_Options();
  Reset_Load_Assistant();
  Reset_Load_Schemes();
  Reset_Bridge_Schemes();
  Reset_Einw_Check();
  Reset_Einw_Sheets();
  Reset_Einw_Pages();
  Reset_Einw_Tree();
  Reset_Einw_Tables();
  Reset_Einw_Model();
  Reset_Einw_Edit();
  Reset_Einw_Print();
  Reset_Einw_Texts();
  Reset_Einw_Settings();
  Set_Einw_Keyless_Blocks(0, kEinwBlockVersion);
}
