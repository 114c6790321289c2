// Registration and reset of the frame library (see library.h).
#include "frame/library.h"

#include "frame/default_loadcases.h"
#include "frame/error_list.h"
#include "frame/main_services.h"
#include "frame/main_sheet.h"
#include "frame/position_list.h"

void Reset_Frame_State() {
  Reset_Main_Sheet_Services();
  Reset_Main_Sheet();
  Reset_Default_Loadcases();
  Reset_Error_List();
  Reset_Position_List();
}
