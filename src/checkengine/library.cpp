// Registration and reset of the check-engine library (see library.h).
#include "checkengine/library.h"

#include "checkengine/beam_driver.h"
#include "checkengine/calc_progress.h"
#include "checkengine/curve_files.h"
#include "checkengine/detail_pages.h"
#include "checkengine/detail_points.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_run.h"
#include "checkengine/holz_beiwerte.h"
#include "checkengine/mappings.h"
#include "checkengine/check_input.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_node.h"
#include "checkengine/nw_results.h"
#include "checkengine/punkt_gruppen.h"
#include "checkengine/pvw_writer.h"
#include "checkengine/result_store.h"
#include "checkengine/xy_plot.h"
#include "loads/extr_info.h"

void Register_Checkengine() { Register_ExtrInfo_Running_Check(Get_Current_Nachweis); }

void Reset_Checkengine_State() {
  Reset_Check_Input_State();
  Reset_Nachweis_Info();
  Reset_Nw_Results();
  Reset_Nw_Errors();
  Reset_Nw_Node();
  Reset_Beam_Driver_State();
  Reset_Result_Store();
  Reset_PVW_Writer();
  Reset_Curve_Files();
  Reset_Detail_Pages();
  Reset_Extr_Run();
  Reset_Extr_Run_Lists();
  Free_Punkt_Gruppenwerte();
  Reset_Detail_Points();
  Reset_Calc_Progress_Hooks();
  Reset_XYPlot_State();
  Reset_Holz_Beiwerte();
  Clear_Mappings();
}
