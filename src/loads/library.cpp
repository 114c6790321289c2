// Registration and reset of the loads library (see library.h).
#include "loads/library.h"

#include "annex/client_hooks.h"
#include "loads/action_lookups.h"
#include "loads/check_model.h"
#include "loads/combination_factors.h"
#include "loads/editor_bridge.h"
#include "loads/einwirk_block.h"
#include "loads/extr_info.h"
#include "loads/generation_rule.h"
#include "loads/keyed_blocks.h"
#include "loads/group_list.h"
#include "loads/load_model.h"
#include "loads/load_selection.h"
#include "loads/nachweise_block.h"
#include "loads/result_array.h"

namespace {

double* kombi_table_by_name(const char* name, int* size) {
  return Find_Kombi_Table(name, size, true);
}

}  // namespace

void Register_Loads() {
  AnnexClientHooks hooks{};
  hooks.kombi_table = kombi_table_by_name;
  Register_Annex_Client_Hooks(hooks);
}

void Reset_Loads_State() {
  Reset_Combination_Factors();
  Reset_Einw_Editor_Bridge();
  Reset_Einwirk_Block();
  Reset_Load_Selection();
  Reset_Check_Model();
  Reset_Nachweise_Block();
  Reset_Generation_Rule();
  Reset_Group_List();
  Reset_Load_Model();
  Reset_Action_Lookups();
  Reset_ExtrInfo_Module();
  Reset_Result_Array_Module();
  Reset_Keyed_Blocks();
}
