// The registered services of the layers above (see client_hooks.h).
//
// The table (Annex_State.hooks, annex_state.h); every slot is null until a library registers
// it.
#include "annex/client_hooks.h"

#include "annex/annex_state.h"

namespace {

AnnexClientHooks& table() { return Annex_State.hooks; }

template <typename Slot>
void take(Slot& slot, Slot given) {
  if (given != nullptr) slot = given;
}

}  // namespace

void Register_Annex_Client_Hooks(const AnnexClientHooks& hooks) {
  AnnexClientHooks& t = table();
  take(t.kombi_table, hooks.kombi_table);
  take(t.schnee_option, hooks.schnee_option);
  take(t.after_apply, hooks.after_apply);
  take(t.count_active_nchw_of_type, hooks.count_active_nchw_of_type);
}

const AnnexClientHooks& Get_Annex_Client_Hooks() { return table(); }
