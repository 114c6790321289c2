// The layers above the annex sets as the annex sets see them: the combination-factor tables
// (loads) and the check editor (checkgen) lie above this library and fill this table of
// their services from their registration; the annex code never links to them.
//
// A slot that is not registered answers "nothing there": no table, snow option 0, no active
// checks, and the after-apply call reports 1. Module state (Annex_State.hooks, annex_state.h): the
// registered table; Reset_Annex_State empties it.
#pragma once

struct AnnexClientHooks {
  // The combination-factor table of that name (ψ tables hold 11 values, γ tables 6): its
  // values and, through size, their count; null for an unknown name.
  double* (*kombi_table)(const char* name, int* size);
  // The check framework's snow option (snow and ice above 1000 m): non-zero when set.
  int (*schnee_option)();
  // After the annex values were transferred: the check framework re-derives its checks'
  // factor rows and redraws its editor; the result is handed back.
  int (*after_apply)();
  // Active checks of the check editor's list of that type.
  int (*count_active_nchw_of_type)(int type);
};

// Every non-null slot of `hooks` replaces the registered one, so that each library
// registers its own slots without knowing the others'.
void Register_Annex_Client_Hooks(const AnnexClientHooks& hooks);
const AnnexClientHooks& Get_Annex_Client_Hooks();
