// Registration and reset of the checkgen library (see library.h).
#include "checkgen/library.h"

#include "checkgen/lkom_limits.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"

void Register_Checkgen() { Set_Lkom_Limits(5000, 5000, 1000, 100); }

void Reset_Checkgen_State() {
  Reset_Nchw_Model();  // the checks point into the catalogue: they go first
  Reset_Nw_Katalog();
  Reset_Nchw_Services();
  Reset_Nchw_Settings();
  Reset_Lkom_Limits();
}
