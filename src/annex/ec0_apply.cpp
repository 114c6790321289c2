// The transfer of the active set's EC0 building values into the Eurocode tables of the
// combination factors (see ec0_factors.h).
//
// The tables lie above this library; they are reached by name through the annex client
// hooks. Slot i of a γ table is action category i + 1 (permanent, variable, liquid pressure,
// restraint, prestress, accidental); slot k of a ψ table is ψ category k + 1. The bridge
// values are not transferred.
#include "annex/active_set.h"
#include "annex/annex_state.h"
#include "annex/client_hooks.h"
#include "annex/ec0_factors.h"

namespace {

// The table of that name; a scratch row takes the values of a name the tables lack.
double* table(const char* name) {
  double* scratch = Annex_State.ec0_scratch;
  const AnnexClientHooks& hooks = Get_Annex_Client_Hooks();
  int size = 0;
  double* values = hooks.kombi_table != nullptr ? hooks.kombi_table(name, &size) : nullptr;
  return values != nullptr ? values : scratch;
}

// Slots 0 to 4 of the pair from rows 0 to 4 of the group.
void gamma_rows(const char* sup_name, const char* inf_name, const NadGamma* rows) {
  double* sup = table(sup_name);
  double* inf = table(inf_name);
  for (int r = 0; r < 5; ++r) {
    sup[r] = rows[r].sup;
    inf[r] = rows[r].inf;
  }
}

}  // namespace

int Apply_NAD_EC2_Factors() {
  const NadEC0* b = Get_NAD_EC0();
  const AnnexClientHooks& hooks = Get_Annex_Client_Hooks();
  if (b != nullptr && hooks.kombi_table != nullptr) {
    gamma_rows("Eurocode_gamma_sup1_norm", "Eurocode_gamma_inf1_norm", b->gamma_build_persistent);
    table("Eurocode_gamma_sup1_norm")[5] = 0;
    table("Eurocode_gamma_inf1_norm")[5] = 0;

    gamma_rows("Eurocode_gamma_sup1_spec", "Eurocode_gamma_inf1_spec", b->gamma_build_accidental);
    table("Eurocode_gamma_sup1_spec")[5] = b->gamma_build_accidental[5].sup;
    table("Eurocode_gamma_inf1_spec")[5] = b->gamma_build_accidental[5].sup;

    gamma_rows("Eurocode_gamma_sup1_erdbeben", "Eurocode_gamma_inf1_erdbeben",
               b->gamma_build_earthquake);
    table("Eurocode_gamma_sup1_erdbeben")[5] = b->gamma_build_earthquake[6].sup;
    table("Eurocode_gamma_inf1_erdbeben")[5] = b->gamma_build_earthquake[6].sup;

    gamma_rows("Eurocode_gamma_sup1_gebrauch", "Eurocode_gamma_inf1_gebrauch",
               b->gamma_build_sls);
    table("Eurocode_gamma_sup1_gebrauch")[5] = 0;
    table("Eurocode_gamma_inf1_gebrauch")[5] = 0;

    // ψ slot 6 is snow: above 1000 m when the check framework's snow option says so.
    const int snow_row = hooks.schnee_option != nullptr && hooks.schnee_option() ? 7 : 6;
    double* psi[4] = {table("Eurocode_psi_0"), table("Eurocode_psi_1"), table("Eurocode_psi_2"),
                      table("Eurocode_psi_2_erdbeben")};
    for (int slot = 0; slot < 11; ++slot) {
      const int row = slot < 6 ? slot : slot == 6 ? snow_row : slot + 1;
      const NadPsiBuild& p = b->psi_build[row];
      psi[0][slot] = p.psi0;
      psi[1][slot] = p.psi1;
      psi[2][slot] = p.psi2;
      psi[3][slot] = p.psi2e;
    }
  }
  return hooks.after_apply != nullptr ? hooks.after_apply() : 1;
}
