// Registration and reset of the resultout library (see library.h).
//
// The output selections are not part of the input file's text: at their place among its
// blocks the reader loads the output control once per run and then reads the component's
// selection files, and the writer writes those files. Neither side ever stops the input
// file: a failure has its own box.
#include "resultout/library.h"

#include "component/input_blocks.h"
#include "resultout/contour_props.h"
#include "resultout/output_selection.h"
#include "resultout/print_control.h"
#include "resultout/print_hooks.h"
#include "resultout/table_props.h"
#include "resultout/table_window.h"
#include "resultout/view_tree.h"
#include "resultout/xy_plot.h"

namespace {

bool control_loaded = false;

int read_output_selections(FILE*, ComponentData*) {
  if (!control_loaded) {
    control_loaded = true;
    Read_Output_Control_File();
    Build_Output_Selections();
  }
  Read_Output_Selection_Files(0);
  return 1;
}

int write_output_selections(FILE*, ComponentData*) {
  Write_Output_Selection_Files();
  return 1;
}

}  // namespace

void Register_Resultout() {
  // Contour records (properties kind 30) are read and edited on properties over the
  // default palette; without one the first such record would end the program.
  Set_Default_Contour_Palette();
  Register_Input_Block(Block_Ausgabeauswahl, {read_output_selections, write_output_selections});
}

void Reset_Resultout_State() {
  Reset_Output_Selections();
  Reset_Print_Control();
  Reset_View_Trees();
  Reset_Result_Print_Hooks();
  Reset_XY_Plot_State();
  Reset_Table_Sheets();
  Reset_Contour_Props();
  Reset_Table_Windows();
  control_loaded = false;
}
