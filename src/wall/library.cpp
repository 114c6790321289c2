// Start-up and reset of the wall library (see library.h).
#include "wall/library.h"

#include "component/input_blocks.h"
#include "frame/main_services.h"
#include "checkgen/calc_exchange.h"
#include "frame/program.h"
#include "loads/input_block.h"
#include "loads/load_model.h"
#include "wall/anchor_dialog.h"
#include "wall/beam_model.h"
#include "wall/berm_dialog.h"
#include "wall/beam_section.h"
#include "wall/calc_logs.h"
#include "wall/calc_state.h"
#include "wall/check_runs.h"
#include "wall/check_settings.h"
#include "wall/check_defs.h"
#include "wall/check_output.h"
#include "wall/earth_model.h"
#include "wall/erddruck_model.h"
#include "wall/framework.h"
#include "wall/global_settings.h"
#include "wall/print_options.h"
#include "wall/result_lists.h"
#include "wall/result_outputs.h"
#include "wall/result_views.h"
#include "wall/screen_display.h"
#include "wall/input_print.h"
#include "wall/layer_dialog.h"
#include "wall/support_dialog.h"
#include "wall/load_dialog.h"
#include "wall/partial_factor_sheets.h"
#include "wall/profile_library.h"
#include "wall/slip_joint_input.h"
#include "wall/stage_dialog.h"
#include "wall/stage_calc.h"
#include "wall/wall_dialog.h"
#include "platform/oliview/viewer.h"

#include <cstdlib>

namespace {

ComponentData* program_component() { return Cur_Component; }

void init_definitions() { Init_Nachweis_Definitions(); }

}  // namespace

void Register_Wall() {
  Set_Wall_Component_Source(program_component);
  // The provider first: the load cases the reader makes from now on carry the wall's data.
  Register_Ew_Default_Types(&Wall_Type_Provider);
  Register_Einwirkungen_Block();
  Define_Wall_Result_Lists();
  // The result menus and views after the class libraries (their view position is a class
  // object); the table properties of the views live in the input file.
  Init_Wall_Result_Views();
  std::atexit(Exit_Wall_Result_Views);
  Register_Input_Block(Block_Tabellen, {Read_All_TARNOTableProps, Write_All_TARNOTableProps});

  MainSheetServices services = Main_Sheet_Services();
  services.init_nachweis_definitions = init_definitions;
  services.get_lastfall_count = Get_Lastfall_Count;
  services.get_lastfall_aushub_flag = Get_Lastfall_Aushub_Flag;
  services.set_lastfall_aushub_flag = Set_Lastfall_Aushub_Flag;
  services.edit_drucklistensteuerung = Edit_Drucklistensteuerung;
  services.edit_bodenschichten = Edit_Bodenschichten;
  services.edit_auflager = Edit_Auflager;
  services.edit_belastungen = Edit_Belastungen;
  services.free_calc_results = Free_Calc_Results;
  services.init_aushub_results = Init_Aushub_Results;
  services.calc_aushub = Calc_Aushub;
  services.write_nachweis_summary = Write_Nachweis_Summary;
  services.get_druckliste_name = Get_Druckliste_Name;
  services.quick_oli_view = Quick_OLI_View;
  services.quick_oli_print = Quick_OLI_Print;
  services.edit_einwirkungen_lastfaelle = Edit_Einwirkungen_Lastfaelle;
  Set_Exchange_Error_Hook(Report_Exchange_Error);
  services.reset_calc_logs = Reset_Calc_Logs;
  services.set_log_activity = Set_Log_Activity;
  services.add_log_row = Add_Log_Row;
  services.draw_system = Draw_System;
  services.draw_result_plot = Draw_Result_Plot;
  services.fill_result_list = Fill_Result_List;
  services.fill_zusammenfassung_list = Fill_Zusammenfassung_List;
  services.edit_bermen_boeschungen = Edit_Bermen_Boeschungen;
  services.edit_global_settings = Edit_Global_Settings;
  services.edit_anker = Edit_Anker;
  services.edit_aushub = Edit_Aushub;
  services.edit_nachweiseinstellungen = Edit_Nachweiseinstellungen;
  services.edit_wandparameter = Edit_Wandparameter;
  Register_Main_Sheet_Services(services);
  Register_Wall_Beam_Hooks();

  // The safety-factor hook of the geotechnical library stays as it is.
  InputReaderHooks hooks = Get_Input_Reader_Hooks();
  hooks.lookup_sheetpile_profile = Lookup_Sheetpile_Profile;
  hooks.lookup_rolled_profile = Lookup_Rolled_Profile;
  Register_Input_Reader_Hooks(hooks);
}
