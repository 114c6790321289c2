// Module state of the load model: the current set, the type providers with the lookups that
// fall back to the application's, the spare client hooks and the combination-kind hook.
//
// The application (the wall program) sits above this subsystem, so its four lookups come in
// through Register_Ew_Default_Types; Ew_Default_Types is a constant provider that forwards to
// them. Everything here is process-wide and changed only by the one thread of the program.
#include "loads/load_model.h"

namespace {

EwTypeProvider app_lookups{};
KombiTypHook kombi_typ_hook = nullptr;

const EwTypeDesc* app_einwirkung(int32_t kind_id) {
  return app_lookups.einwirkung ? app_lookups.einwirkung(kind_id) : nullptr;
}
const EwTypeDesc* app_lastfallgruppe(int32_t kind_id) {
  return app_lookups.lastfallgruppe ? app_lookups.lastfallgruppe(kind_id) : nullptr;
}
const EwTypeDesc* app_lastfall(int32_t kind_id) {
  return app_lookups.lastfall ? app_lookups.lastfall(kind_id) : nullptr;
}
const EwTypeDesc* app_lastbild(int32_t kind_id) {
  return app_lookups.lastbild ? app_lookups.lastbild(kind_id) : nullptr;
}

// The slot of the current provider, or the application's own lookup when the provider or
// the slot is missing.
const EwTypeDesc* lookup(EwTypeLookup EwTypeProvider::*slot, int32_t kind_id) {
  EwTypeLookup found = Ew_Type_Provider != nullptr ? Ew_Type_Provider->*slot : nullptr;
  if (found == nullptr) found = Ew_Default_Types.*slot;
  return found(kind_id);
}

// Never consulted by the model; kept for applications that want to park their lookups.
EwTypeProvider client_hooks = {app_einwirkung, app_lastfallgruppe, app_lastfall, app_lastbild};

}  // namespace

const EwTypeProvider Ew_Default_Types = {app_einwirkung, app_lastfallgruppe, app_lastfall,
                                         app_lastbild};

Einwirkungsgruppe* Cur_Einwirkungsgruppe = nullptr;
const EwTypeProvider* Ew_Type_Provider = &Ew_Default_Types;
const EwTypeProvider* Ew_Write_Type_Provider = nullptr;

void Register_Ew_Default_Types(const EwTypeProvider* lookups) {
  app_lookups = lookups != nullptr ? *lookups : EwTypeProvider{};
}

void Set_Ew_Client_Hooks(const EwTypeProvider* hooks) {
  client_hooks = hooks != nullptr ? *hooks : Ew_Default_Types;
}

void Get_Ew_Client_Hooks(EwTypeProvider* hooks) {
  if (hooks != nullptr) *hooks = client_hooks;
}

KombiTypHook Set_Kombi_Typ_Hook(KombiTypHook hook) {
  const KombiTypHook previous = kombi_typ_hook;
  kombi_typ_hook = hook;
  return previous;
}

KombiTypHook Get_Kombi_Typ_Hook() { return kombi_typ_hook; }

const EwTypeDesc* Lookup_Einwirkung_Type(int32_t kind_id) {
  return lookup(&EwTypeProvider::einwirkung, kind_id);
}
const EwTypeDesc* Lookup_Lastfallgruppe_Type(int32_t kind_id) {
  return lookup(&EwTypeProvider::lastfallgruppe, kind_id);
}
const EwTypeDesc* Lookup_Lastfall_Type(int32_t kind_id) {
  return lookup(&EwTypeProvider::lastfall, kind_id);
}
const EwTypeDesc* Lookup_Lastbild_Type(int32_t kind_id) {
  return lookup(&EwTypeProvider::lastbild, kind_id);
}

void Reset_Load_Model() {
  Cur_Einwirkungsgruppe = Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Ew_Type_Provider = &Ew_Default_Types;
  Ew_Write_Type_Provider = nullptr;
  kombi_typ_hook = nullptr;
  app_lookups = EwTypeProvider{};
  client_hooks = Ew_Default_Types;
}
