// Registration and reset of the component library (see library.h).
#include "component/library.h"

#include "component/input_blocks.h"
#include "component/input_file.h"

void Reset_Component_State() {
  Reset_Input_Blocks();
  Reset_Input_File_State();
}
