// The editor-bridge and annex-client slots of the two editors (see editor_hooks.h).
#include "checkgen/editor_hooks.h"

#include "annex/client_hooks.h"
#include "annex/nad_selection.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/einw_factors.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/lkom_records.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_update.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_print.h"
#include "loadeditor/einw_tables.h"
#include "loads/check_model.h"
#include "loads/editor_bridge.h"
#include "loads/nachweise_block.h"

namespace {

int schnee_option() { return Schnee_Option; }

// The annex values changed the factor tables: every rule yields its collectives anew, and a
// rule page on the screen shows the new counts.
int after_annex_apply() {
  Update_Nchw_Generation();
  return Refresh_Extr_Page();
}

int set_def_name(const char* file_name) {
  Set_Nachweis_Def_Name(file_name);
  return 1;
}

}  // namespace

void Register_Editor_Hooks() {
  EinwEditorBridge einw{};
  einw.Read_Einw_2003 = Read_Einw_2003;
  einw.Print_Einw_List = Print_Einw_List;
  einw.Free_All_Einw = Free_All_Einw;
  einw.Publish_Einw_Tables = Publish_Einw_Tables;
  einw.Get_Einw_Factors = Get_Einw_Factors;
  Register_Einw_Editor_Bridge(einw);

  NchwEditorBridge nchw{};
  nchw.Read_Nchw_2003 = Read_Nchw_2003;
  nchw.Sync_Nchw_Generation = Sync_Nchw_Generation;
  nchw.Write_LkomGen_Lkoms = Write_LkomGen_Lkoms;
  nchw.Nchw_Options_To_Editor = Nchw_Options_To_Editor;
  nchw.Set_Nachweis_Def_Name = set_def_name;
  Register_Nchw_Editor_Bridge(nchw);
  Register_Nachweisgruppe_Editor_Copy(Copy_Nachweisgruppe_Via_Editor);
  Set_Nchw_Count_Hook(Count_Nchw);
  Set_Lastf_Selection_Redraw_Hook(Redraw_Shown_Lastf_Selection);

  AnnexClientHooks annex{};
  annex.schnee_option = schnee_option;
  annex.count_active_nchw_of_type = Count_Active_Nchw_Of_Type;
  annex.after_apply = after_annex_apply;
  Register_Annex_Client_Hooks(annex);
  // The check editor's annex button opens the selection of the annex sets and from there
  // their editor.
  Nw_Annex_Hook = Run_NAD_Selection;
}
