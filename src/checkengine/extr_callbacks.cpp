// The callback set and the run state of the check-group run (see extr_callbacks.h).
#include "checkengine/extr_callbacks.h"

#include "checkengine/curve_files.h"
#include "checkengine/detail_pages.h"
#include "loads/keyed_blocks.h"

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
  // The end of a run, or of a calculation abandoned inside one: the pages of a check that
  // never ended are dropped and its list file closed; a family whose keyed-block file is
  // gone is no longer open, so a later Finish without Prepare writes no empty detail list.
  Reset_Detail_Pages();
  Reset_Curve_Files();
  if (!Get_NWDP_File()) g_run.detail.open = 0;
  if (!Get_NWEP_File()) g_run.extr.open = 0;
}

void Reset_Extr_Run() {
  g_callbacks = ExtrCallbacks{};
  g_run = ExtrRunState{};
}

int Call_ExtraHook() { return g_callbacks.extra_hook ? g_callbacks.extra_hook() : 0; }
