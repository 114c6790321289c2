// Registration and reset of the annex library (see library.h).
#include "annex/library.h"

#include "annex/active_set.h"
#include "annex/app_catalogue.h"
#include "annex/client_hooks.h"
#include "annex/ec3_steel.h"
#include "annex/norm_titles.h"

void Register_Annex() {}

void Reset_Annex_State() {
  Reset_Active_Set();
  Reset_App_Catalogue();
  Reset_Norm_Titles();
  Reset_Annex_Client_Hooks();
  Reset_NAD_EC3();
}
