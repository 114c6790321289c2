// The detail pages of a check inside a check-group run: what every check adds to the page
// of each check point and check node that carries a detail number, and the texts the check
// types' point callbacks write onto those pages.
//
// Two families: check details (keyed-block file "NWDP.TMP", per-check text file
// "NWND.TMP") and extremisation details ("NWEP.TMP", "EXND.TMP"). While a check runs, the
// texts of its points go into the family's text file, in blocks keyed like those of the
// keyed-block file (detail number, sub-key, 100); when the check ends the text file is
// appended to the keyed-block file whole, so the detail list copies, per point, the head,
// then per check the init and exit blocks followed by the check's texts.
//
// A family takes part only while its keyed-block file is open and some point or node of the
// window carries its number; otherwise every text function of it is a no-op that leaves no
// page file current.
//
// The text functions use the print list's inline mark-up: 0xCE 'b' bold on, 0xCE 'r' back.
//
// Module state (detail_pages.cpp): the two text files (open from the start to the end of a
// check), the current page file, and the check's node result (a check total over the
// nodes, made at the start of a check when the run has nodes). Reset_Detail_Pages closes
// and deletes both text files and releases the node result (also the restart path).
#pragma once

#include <cstdint>
#include <cstdio>

#include "checkengine/nw_interface.h"

struct Nachweis_Result;

// --- per check (the library's Init_Nachweis and Exit_Nachweis) ---------------------------------

// The node result of the previous check released and, when the window has nodes, a new one
// made for this check; then both families' text files created anew and the init callbacks
// of their points and nodes run.
void Init_Detail_Pages(NwData* data, Nachweis* check, void* user, int32_t selector);
// The exit callbacks and result lines of both families, each text file appended to its
// keyed-block file and deleted. `result` is the check total. A check-detail point's text
// block ends with "#END_OF_TEXT" and the print-list flags put back to 0; the extremisation
// family writes neither.
void Exit_Detail_Pages(NwData* data, Nachweis* check, Nachweis_Result* result);

// The check's node result (null when the run has no nodes or it could not be made), and
// its release at the end of the check.
Nachweis_Result* Get_Detail_Node_Result();
void Release_Detail_Node_Result();

// --- texts of the check types' point callbacks --------------------------------------------------

// 0 when the family's text file is not open or the point has no number of the family;
// else the application's filter slot, unset 0xFFFF.
int Detail_Punkt_Filter(int point);
int ExtrDetail_Punkt_Filter(int point);
// mask & filter; when non-zero the point's block of the text file becomes the current page
// file, else none is.
int Select_Detail_Punkt(int point, int mask);
int Select_ExtrDetail_Punkt(int point, int mask);
// The page file the text functions write to at the moment; null when none.
std::FILE* Get_Detail_Page_File();

// The heading of a collective (the engine's Lastkollektiv; null: "Lastkollektiv 0:"), with
// the name of its group or its own name as a user text (no line breaks, no name brackets).
// Nothing when the filter slot is set and its answer lacks bit 2. 1 when written.
int Write_Detail_Lastkollektiv(int point, LastkollektivGruppe* collective);
int Write_ExtrDetail_Lastkollektiv(int point, LastkollektivGruppe* collective);
// The heading of an extremisation or of a collective group's load-case table, with "max"
// or "min" and the line text of the family's line-text slot; nothing without a text.
int Write_Detail_Extremierung(int point, int a, int max, Lastkollektiv* object);
int Write_ExtrDetail_Extremierung(int point, int a, int max, Lastkollektiv* object);
// "  <bold>text</bold>\n".
int Write_Detail_Text(int point, const char* text);
int Write_ExtrDetail_Text(int point, const char* text);
// "<prefix>Max. Ausnutzung:  U = 0.870  <= 1   ..   Nachweis erfüllt" with the code page's
// "less or equal" sign below 1.0005, ">" and "nicht erfüllt" from there on.
int Write_Max_Ausnutzung(std::FILE* file, const char* prefix, double utilisation);
// The same with three blanks as prefix into the point's check-detail text.
int Write_Detail_Max_Ausnutzung(int point, double utilisation);

// --- one point or node, for callers that walk them themselves ---------------------------------------
// Each has an extremisation twin (ExtrDetail in place of Detail). A point without a number
// of the family, or one whose check object the check data leave unselected, gets nothing
// (answer 0).

// The init and the init-block slot of the point, each in its block of the keyed-block file
// (only while the family takes part in the run).
int Init_Detail_Punkt(int point, NwData* data, Nachweis* check, void* user, int32_t selector);
int Init_ExtrDetail_Punkt(int point, NwData* data, Nachweis* check, void* user,
                          int32_t selector);
// The init-text slot in the point's block of the text file, when the check type has point
// callbacks.
int Init_Detail_Punkt_Texts(int point, NwData* data, Nachweis* check, void* user,
                            int32_t selector);
int Init_ExtrDetail_Punkt_Texts(int point, NwData* data, Nachweis* check, void* user,
                                int32_t selector);
// The result slot with the point's rows of the check total (when its flag there is set) in
// the point's block of the text file; then, check details only, "#END_OF_TEXT" and the
// print-list flags back to 0.
int Write_Detail_Punkt_Result(int point, NwData* data, Nachweis* check, Nachweis_Result* total,
                              int a, int b);
int Write_ExtrDetail_Punkt_Result(int point, NwData* data, Nachweis* check,
                                  Nachweis_Result* total, int a, int b);
// The exit slot with the point's row of the check total in its block of the keyed-block
// file; then, check details only, "#END_OF_TEXT".
int Exit_Detail_Punkt(int point, NwData* data, Nachweis* check, Nachweis_Result* total, int a,
                      int b);
int Exit_ExtrDetail_Punkt(int point, NwData* data, Nachweis* check, Nachweis_Result* total,
                          int a, int b);

// The init slot of the node in its block (detail, sub-key, 101).
int Init_Detail_Knoten(int node, NwData* data, Nachweis* check, void* user, int32_t selector);
int Init_ExtrDetail_Knoten(int node, NwData* data, Nachweis* check, void* user,
                           int32_t selector);
// The exit slot with the node's row of the node result, then (check details) "#END_OF_TEXT".
int Exit_Detail_Knoten(int node, Nachweis* check, Nachweis_Result* node_result);
int Exit_ExtrDetail_Knoten(int node, Nachweis* check, Nachweis_Result* node_result);

void Reset_Detail_Pages();
