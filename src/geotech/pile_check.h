// Check of the axial pile resistance against the vertical actions of the load collectives:
// the ultimate limit state (GEO-2 of DIN 1054:2010-12, GZ 1B of DIN 1054:2005-01, or the
// global safety of DIN 1054:1976-11) and the serviceability limit state (allowable head
// settlement and heave, or DIN 1054:2005-01 table C.4 for driven piles in cohesive soil).
//
// The utilisation of a limit state is μ = 1/min(R_d/E_d), capped at 99.9 (also for a
// ratio that rounds to 0 or below). A limit state whose check is not needed reports 0; one
// whose check cannot be made reports kPfahlNichtFuehrbar, the "n.e." marker of the table
// writer, with a line in message block 1.
//
// Files beside the component: "_vertikal.oli" and "_vertikal2.oli" (the sentences of the
// driven-pile rules), "_screen_tab.oli" (the result table of the printed limit state). A
// file that cannot be written is named in message block 1 and the check goes on.
//
// Module state: the table object read back from the files for each limit state and the
// last utilisation of each (Reset_Pfahl_Nachweis).
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

struct OLITable;

inline constexpr double kPfahlNichtFuehrbar = 2e100;

// mode 1 prints the ultimate limit state, 2 the serviceability state, others nothing; both
// are computed. The utilisation outputs may be null. Always returns 0.
int Check_Pfahl_GEO2(std::FILE* file, int level, int mode, const PfahlEinstellungen* settings,
                     const Pfahl* pile, const Bodenprofil* profile,
                     const PfahlLastkollektivListe* ultimate,
                     const PfahlLastkollektivListe* serviceability, double* mu_ultimate,
                     double* mu_serviceability);

// Self-weight (kN) of the pile: the shaft over its axis length and, for a bored pile, the
// frustum of the enlarged base beyond the shaft.
double Calc_Pfahl_Eigengewicht(const Pfahl* pile);

// The table object of limit state 1 (ultimate) or 2 (serviceability); null when none.
const OLITable* Get_Pfahl_Nachweis_Tabelle(int limit_state);
// The last printed utilisation of limit state 1 or 2.
double Get_Pfahl_Nachweis_Ausnutzung(int limit_state);

void Reset_Pfahl_Nachweis();
