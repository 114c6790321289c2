// The armed flag of the calculation's restart points (see calc_abort.h).
#include "base/calc_abort.h"

namespace {

int armed = 0;

}  // namespace

void Set_Calc_Restart_Armed(int value) { armed = value ? 1 : 0; }

int Get_Calc_Restart_Armed() { return armed; }

void Reset_Calc_Abort() { armed = 0; }
