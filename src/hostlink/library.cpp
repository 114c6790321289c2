// Reset of the host-environment link library's module state.
#include "hostlink/library.h"

#include "hostlink/export_object.h"

void Reset_Hostlink_State() {
  Reset_Export_Block_End();
  Reset_Export_Extremierung_Type();
}
