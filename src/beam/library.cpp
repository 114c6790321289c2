// Registration and reset of the beam library (see library.h).
#include "beam/library.h"

#include "beam/calc_log.h"
#include "beam/core.h"
#include "beam/extremisation.h"
#include "beam/iteration.h"
#include "beam/results.h"
#include "beam/setup.h"
#include "beam/solution.h"
#include "beam/solver_events.h"

void Reset_Beam_State() {
  Reset_Truv_Extremisation();
  Reset_Truv_Core();
  Reset_Truv_Solution();
  Reset_Truv_Results();
  Reset_Beam_Setup();
  Reset_Truv_Iteration();
  Reset_Solver_Events();
  Reset_Calc_Log();
}
