// Curve files and the list file of a check, written by the library's exit callbacks of a
// check-group run for the result viewer, and the computation of each collective, collective
// group and extremisation at the check nodes.
//
// Every file is asked for first through the application's suppress_output slot (kind as
// ExtrOutputKind); bit 0 of the answer suppresses it, the node computation runs all the
// same. Files are component files named by a letter and a counter of the run: "A" list,
// "N" collective, "G" collective group, "X" extremisation and extremisation total, "T"
// summary of the check. A file is created ("w", with its head) for the first window of the
// first run of a calculation and appended to otherwise.
//
// Curve file: head, then per check point of the window one row (two for a point that is no
// group delimiter; row numbers run on from earlier windows), then one row per check node.
// A collective's curve file written by the window that ends the run's points and nodes also
// gets, after its rows, the body of the application's prepared block of the check
// (ExtrRunState::prepared_blocks, number from the curve_block_number slot; none when the
// slot is unset or answers a negative number).
// List file: head, then sections (extremisation, collective, collective group, summary),
// each naming its curve files; one section is open at a time.
//
// Node computation: with nodes in the run, a point pass's exit (selector -1) computes the
// same object once more over the first node layout of the check type (the engine's own
// step with selector 0); that nested pass writes the node rows, hands each node's values to
// the application's node slots and merges into the check's node result (detail_pages.h).
//
// The engine's words again: its "Extremierung" is a check model Lastkollektiv, its
// "Lastkollektiv" a LastkollektivGruppe, its "Lastkollektivgruppe" an Extremierung.
//
// Module state (curve_files.cpp): the open list file with its open section, the curve file
// a node pass writes into, and whether a node pass runs. Reset_Curve_Files closes both
// files.
#pragma once

#include <cstdint>
#include <string>

#include "checkengine/nw_interface.h"
#include "checkengine/nw_results.h"

// Letter, counter in base 36 with three digits ("0"-"9", "A"-"Z") and ".PVW"; from 46656
// on "<letter>_<counter>.PVW".
std::string Curve_File_Name(char letter, int counter);
// Rows written for the points before the point window: two per ordinary point, one per
// group delimiter; and the rows of window point i (1 for a delimiter, else 2).
int Punkt_Row_Offset();
int Punkt_Row_Count(int i);

// A row whose code carries bit 0x10000000: the application's check_value_message slot, and
// its answer when non-zero; else warning 6999 "<check> <kind text> <collective> <point>
// <code>" into the calculation's messages (answer 0).
int Report_Flagged_Code(NwData* data, Nachweis* check, int point, int code,
                        const char* kind_text, int collective_number);

// The library's exits (see extr_run.h's table). with_file 0: no curve file, only the node
// computation.
int Write_Lastkollektiv_Curve(NwData* data, Nachweis* check, LastkollektivGruppe* collective,
                              Lastkollektiv_Result* result, int with_file, int32_t selector);
int Write_LastkollektivGruppe_Curve(NwData* data, Nachweis* check, Extremierung* group,
                                    LastkollektivGruppe_Result* result, int32_t selector);
// No file for a variant (an extremisation with a parent).
int Write_Extremierung_Curve(NwData* data, Nachweis* check, Lastkollektiv* extremisation,
                             Extremierung_Result* result, int32_t selector);
int Write_ExtremierungTotal_Curve(NwData* data, Nachweis* check, Lastkollektiv* extremisation,
                                  Nachweis_Result* total, int32_t selector);

// Start of a check: a list file still open is ended; a new one is made (unless suppressed)
// for the first window of the first run.
void Begin_Check_List(Nachweis* check);
// End of a check: the open section closed, the summary file "T" with its section (unless
// suppressed; points from the check total, nodes from the check's node result), the list
// ended and closed.
void End_Check_List(NwData* data, Nachweis* check, Nachweis_Result* total);

void Reset_Curve_Files();
