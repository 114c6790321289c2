// The wall library's state record and its reset (see wall_state.h).
#include "wall/wall_state.h"

#include "wall/anchor_dialog.h"
#include "wall/beam_model.h"
#include "wall/beam_section.h"
#include "wall/calc_logs.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_output.h"
#include "wall/check_runs.h"
#include "wall/earth_model.h"
#include "wall/erddruck_model.h"
#include "wall/framework.h"
#include "wall/library.h"
#include "wall/load_dialog.h"
#include "wall/partial_factor_sheets.h"
#include "wall/piece_extremes.h"
#include "wall/print_options.h"
#include "wall/profile_library.h"
#include "wall/result_lists.h"
#include "wall/result_outputs.h"
#include "wall/result_views.h"
#include "wall/screen_display.h"
#include "wall/slip_joint_input.h"
#include "wall/stage_calc.h"
#include "wall/wall_dialog.h"

WallState wall_state;

// Each module's reset frees what its state holds before it clears it; the order is that of
// the dependencies (the check definitions and the calculation state first), and the records
// without a reset of their own come last.
void Reset_Wall_State() {
  Reset_Check_Defs();
  Reset_Calc_State();
  Reset_Framework_Setup();
  Reset_Earth_Model_State();
  Reset_Kept_Models();
  Reset_Erddruck_Model_State();
  Reset_Wall_Beam_State();
  Reset_Check_Runs();
  Reset_Wall_Section_Records();
  Reset_Wall_Result_Lists();
  Reset_Print_Options();
  Exit_Wall_Result_Views();
  Reset_Result_Outputs();
  Reset_Piece_Extremes();
  Reset_Profile_Libraries();
  Reset_Slip_Joint_Input();
  Reset_Stage_Calc();
  Reset_Calc_Logs_State();
  Reset_Screen_Results();
  Forget_Check_Tables();
  Reset_Partial_Factor_Sheets();
  Reset_Load_Dialog();
  Reset_Wall_Dialog();
  // The factorisation texts of the result chapters, which have no reset of their own.
  wall_state.factorisations = FactorisationMemos{};
  // The activity words of the dialogs without a reset of their own (the anchor dialog's
  // friction word keeps the type of the row drawn last).
  wall_state.dialogs = DialogState{};
}
