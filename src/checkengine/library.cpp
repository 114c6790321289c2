// Reset of the check-engine library (see library.h).
#include "checkengine/library.h"

#include "checkengine/nachweis_info.h"
#include "checkengine/result_store.h"

void Reset_Checkengine_State() {
  Reset_Nachweis_Info();
  Reset_Result_Store();
}
