// The callback set and the run state of the check-group run (see extr_callbacks.h).
#include "checkengine/extr_callbacks.h"

namespace {

ExtrCallbacks g_callbacks{};
ExtrRunState g_run{};

}  // namespace

ExtrCallbacks& Extr_Callbacks() { return g_callbacks; }
ExtrRunState& Extr_Run_State() { return g_run; }

void Reset_Extr_Callbacks() {
  const ExtrCallbacks kept = g_callbacks;
  g_callbacks = ExtrCallbacks{};
  g_callbacks.detail_point_check_values = kept.detail_point_check_values;
  g_callbacks.extr_point_check_values = kept.extr_point_check_values;
  g_callbacks.extr_point_object_hook = kept.extr_point_object_hook;
  g_callbacks.extr_node_object_hook = kept.extr_node_object_hook;
}

void Reset_Extr_Run() {
  g_callbacks = ExtrCallbacks{};
  g_run = ExtrRunState{};
}
