// Frame of the deep slip joint chapter in the print list: the heading with the literature
// and the method sentences, the table of the safety or utilisation of every slip body of
// every load collective (which also names the governing body), and the result sentence.
//
// Reads the last run of Check_Tiefe_Gleitfuge through its getters (slip_joint_check.h).
// Owns no state; the literature register and the message blocks are the print list's.
#pragma once

#include <cstdio>

#include "geotech/slip_joint_data.h"

// Registers Kranz, the sheet-pile handbook, the two recommendations of the wall's standard
// and Ranke/Ostermayer in the literature register and writes the heading and the two
// method lines. Nothing for a null file.
void Print_Gleitfuge_Literatur(std::FILE* liste, int ebene, const GleitfugeDaten* eingabe);

// The table over all collectives into the print list and the table file (either may be
// null; both null writes nothing) and the governing body through Find_Gleitfuge_Massgebend.
// Returns its smallest normalised ratio (1e100 and both indices -1 when no body was
// checked).
double Print_Gleitfuge_Ausnutzungen(std::FILE* liste, std::FILE* tabelle, int ebene,
                                    int* kollektiv, int* koerper);

// The result sentence for the smallest normalised ratio r and the utilisation u derived
// from it; a failure also adds its line to the message block. Writes nothing for a ratio
// of 1e100 or more: then no body was checked, and a check not made is never stated as
// fulfilled.
void Print_Gleitfuge_Ergebnis(std::FILE* liste, int meldeblock, double r, double u);
