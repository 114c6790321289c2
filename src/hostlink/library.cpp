// Reset of the host-environment link library's module state.
#include "hostlink/library.h"

#include "hostlink/beamcut_picker.h"
#include "hostlink/export_object.h"
#include "hostlink/profile_draw.h"
#include "hostlink/profile_library.h"
#include "hostlink/profile_manager.h"
#include "hostlink/profile_outline.h"

void Reset_Hostlink_State() {
  Reset_BeamCut_Picker();
  Reset_Profile_Manager();
  Reset_Profile_Library();
  Reset_Profile_Draw();
  Free_Profile_Outlines();
  Reset_Export_Block_End();
  Reset_Export_Extremierung_Type();
}
