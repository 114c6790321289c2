// The annex library's state record, the published names bound into it, and the library's
// resets (see annex_state.h).
#include "annex/annex_state.h"

#include "annex/ec0_page.h"
#include "annex/ec1_tables.h"
#include "annex/ec2_page.h"
#include "annex/ec3_page.h"
#include "annex/ec6_page.h"
#include "annex/ec9_page.h"
#include "annex/library.h"
#include "annex/nad_warning.h"

AnnexState Annex_State;

// The published names of the module headers: references into the record, bound at constant
// initialisation, so they are valid before any code runs.
// ec0_page.h
int& NadEC0_Open_Hochbau = Annex_State.ec0_page.nadec0_open_hochbau;
int& NadEC0_Open_Bruecken = Annex_State.ec0_page.nadec0_open_bruecken;
// ec2_page.h
int& NadEC2_Open_Hochbau = Annex_State.ec2_page.nadec2_open_hochbau;
int& NadEC2_Open_Bruecken = Annex_State.ec2_page.nadec2_open_bruecken;
int& NadEC2_Open_Brandfall = Annex_State.ec2_page.nadec2_open_brandfall;
// ec2_parts.h
int (&NadEC2_Part)[kNadEC2Parts] = Annex_State.parts.nadec2_part;
// ec3_page.h
int& NadEC3_Open_Grundnorm = Annex_State.ec3_page.nadec3_open_grundnorm;
int& NadEC3_Open_Brandfall = Annex_State.ec3_page.nadec3_open_brandfall;
int& NadEC3_Open_Anschluesse = Annex_State.ec3_page.nadec3_open_anschluesse;
int& NadEC3_Open_Plattenbeulen = Annex_State.ec3_page.nadec3_open_plattenbeulen;
int& NadEC3_Open_Ermuedung = Annex_State.ec3_page.nadec3_open_ermuedung;
int& NadEC3_Open_Kranbahnen = Annex_State.ec3_page.nadec3_open_kranbahnen;
// ec3_parts.h
int (&NadEC3_Part)[kNadEC3Parts] = Annex_State.parts.nadec3_part;
// ec3_steel.h
NadEC3*& Stahl_NAD_EC3 = Annex_State.steel.stahl_nad_ec3;
// ec5_page.h
int (&NadEC5_Open)[kNadEC5Groups] = Annex_State.ec5_page.nadec5_open;
// ec5_parts.h
int (&NadEC5_Part)[kNadEC5Parts] = Annex_State.parts.nadec5_part;
// ec6_page.h
int (&NadEC6_Part)[2] = Annex_State.parts.nadec6_part;
// ec9_page.h
int (&NadEC9_Part)[3] = Annex_State.parts.nadec9_part;

void Reset_Active_Set() {
  Free_NAD_EC1_Tables(&Annex_State.active.active_set.ec1);
  Annex_State.active = NadActiveState{};
}

void Reset_NAD_Warning() { Annex_State.warning = NadWarningState{}; }

void Reset_NAD_EC3_Page() { Annex_State.ec3_page = NadEC3PageState{}; }

void Reset_Annex_State() {
  // The active set's EC1 tables are owned through plain pointers: freed before the record
  // returns to its start values.
  Free_NAD_EC1_Tables(&Annex_State.active.active_set.ec1);
  Annex_State = AnnexState{};
}
