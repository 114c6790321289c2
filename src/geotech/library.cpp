// Registration and reset of the geotech library (see library.h).
#include "geotech/library.h"

#include "geotech/slip_body_print.h"
#include "geotech/slip_joint_check.h"

void Reset_Geotech_State() {
  Reset_Gleitfuge_Modul();
  Reset_Gleitkoerper_Druck();
}
