// Advisory notes of the pile code: where the empirical pile values of DIN 1054 and
// EA-Pfähle do not apply (embedment in rock and in bearing layers, the layer below the
// foot, driven-pile sizes, punching), and notes on the settings of a pile.
//
// The flags, the steps shared by all notes and the tension-pile hook are in
// advisory_notes.h. A note given a print-list file writes its "Hinweis:" block into it
// whatever its flag; its window shows only while its flag is 1. The "axial calculation"
// counts as requested when Pfahl_Hinweise_Aktiv holds. The table source in the texts is
// Get_Pfahl_Tabellenquelle of the pile.
//
// No module state of its own.
#pragma once

#include <cstdio>

#include "earthpressure/soil_profile.h"
#include "geotech/pile_records.h"

// Embedment of the foot in the rock layer `index` (flag 11). 1 when the embedment meets
// the empirical tables' minimum, 0 when it does not (with report 1 the note is given) and 0
// for a layer that is not rock.
int Pfh_Hinweis_Einbindung_Fels(int report, std::FILE* file, int index,
                                const Bodenprofil* profile, const Pfahl* pile);
// Driven pile of type 2 or 3 outside 0.25 m to 0.50 m (flag 5).
void Pfh_Hinweis_Voraussetzungen_Rammpfahl(std::FILE* file, const PfahlEinstellungen* settings,
                                           const Bodenprofil* profile, const Pfahl* pile);
// The layer `index` below the foot too weak for the base values (flags 9 and 10; rock goes
// to the embedment note). 1 when the prerequisite is met, 0 when the note was raised.
int Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(std::FILE* file, int index,
                                                  const PfahlEinstellungen* settings,
                                                  const Bodenprofil* profile,
                                                  const Pfahl* pile);
// Less than 2.5 m embedment in bearing layers (flag 5). Writes its trace lines to the
// console.
void Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(std::FILE* file,
                                                             const PfahlEinstellungen* settings,
                                                             const Bodenprofil* profile,
                                                             const Pfahl* pile);
// Called after the embedment note; does nothing.
void Pfh_Hinweis_Leer();
// Punching through a thin bearing layer (flag 8): 1 when punching is to be investigated.
int Pfh_Hinweis_Durchstanzen(std::FILE* file, const Bodenprofil* profile, const Pfahl* pile);
// Type-1 (Simplex) driven piles in cohesive soil, which have no empirical base value
// (flag 2).
void Pfh_Hinweis_Simplexpfaehle();

// Notes on the settings of a pile, not raised by the wall program.
void Pfh_Hinweis_Bettungsmodul(const PfahlEinstellungen* settings, const Pfahl* pile);
void Pfh_Hinweis_Rammpfaehle_DIN1054();
void Pfh_Hinweis_Tabellenwerte_Obere(const Pfahl* pile);
void Pfh_Hinweis_Zugpfaehle(const Pfahl* pile);
// d_b: base diameter in m.
void Pfh_Hinweis_Modellfaktor(double d_b);
void Pfh_Hinweis_Tabellenauflage(const PfahlEinstellungen* settings, const Pfahl* pile);
// A horizontal load whose moment below the head opposes the given head moment (flag 17,
// once for each direction).
void Pfh_Hinweis_Horizontallast_Moment(const Pfahl* pile, const char* load_case, double h_x,
                                       double h_y, double m_x, double m_y);
void Pfh_Hinweis_Weiche_Schichten(const Pfahl* pile);
