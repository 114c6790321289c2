// Registration and reset of the annex library (see library.h).
#include "annex/library.h"

#include "annex/active_set.h"
#include "annex/client_hooks.h"

void Register_Annex() {}

void Reset_Annex_State() {
  Reset_Active_Set();
  Reset_Annex_Client_Hooks();
}
