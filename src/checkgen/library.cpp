// Registration and reset of the checkgen library (see library.h).
#include "checkgen/library.h"

#include "checkgen/bruecken_param.h"
#include "checkgen/bruecken_user.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/design_situation.h"
#include "checkgen/edit_buttons.h"
#include "checkgen/editor_hooks.h"
#include "checkgen/einw_factors.h"
#include "checkgen/gen_factor_page.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/gen_windows.h"
#include "checkgen/komb_typ.h"
#include "checkgen/komb_typ_edit.h"
#include "checkgen/lastf_selection.h"
#include "checkgen/lkom_gen.h"
#include "checkgen/lkom_generation.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_check.h"
#include "checkgen/nchw_dialog.h"
#include "checkgen/nchw_pages.h"
#include "checkgen/nchw_settings_sheet.h"
#include "checkgen/nchw_sheets.h"
#include "checkgen/lkom_overview.h"
#include "checkgen/lkom_table.h"
#include "checkgen/lkom_table_edit.h"
#include "checkgen/lkom_takeover.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nchw_update.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/type_selection.h"
#include "checkgen/user_extr.h"
#include "checkgen/user_extr_edit.h"

void Register_Checkgen() {
  Set_Lkom_Limits(5000, 5000, 1000, 100);
  Register_Editor_Hooks();
}

void Reset_Checkgen_State() {
  Reset_Calc_Exchange();
  Reset_Edit_Buttons();
  Reset_Nchw_Update();
  Reset_Lkom_Gen();
  Reset_Lkom_Tree();  // the collector's collectives and the tree go before the model
  Reset_Nchw_Model();  // the checks point into the catalogue: they go first
  Reset_Gen_State();
  Reset_Gen_Rules();
  Reset_Nw_Katalog();
  Reset_Nchw_Services();
  Reset_Nchw_Objects();
  Reset_Nchw_Settings();
  Reset_Lkom_Limits();
  Reset_Einw_Factors();
  Reset_Bruecken_Param();
  Reset_Bruecken_User();
  Reset_Design_Situation();
  Reset_User_Extr();
  Reset_KombTyp_State();
  Reset_KombTyp_Edit();
  Reset_Lastf_Selection();
  Reset_Lkom_Table();
  Reset_Lkom_Overview();
  Reset_Lkom_Table_Edit();
  Reset_Lkom_Takeover();
  Reset_Gen_Windows();
  Reset_Gen_Factor_Page();
  Reset_Lkom_Generation();
  Reset_Nchw_Dialog();
  Reset_Nchw_Pages();
  Reset_Nchw_Sheets();
  Reset_Nchw_Settings_Sheet();
  Reset_Nchw_Check();
  Reset_Type_Selection();
  Reset_User_Extr_Edit();
}
