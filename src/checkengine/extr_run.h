// The check-group run: every check of Cur_Nachweisgruppe computed over the current window
// of check points, with the side outputs of the run. The application calls, per run:
// Reset_Extr_Callbacks and its slots (extr_callbacks.h), Xtr_Set_Extra_Count, the check
// information (nachweis_info.h), Init_Punkt_Gruppenindex (punkt_gruppen.h), then
// Prepare_NachweisGruppe_Result, Calc_NachweisGruppe_Result, Finish_NachweisGruppe_Result,
// and Free_Punkt_Gruppenwerte with Reset_Extr_Callbacks at the end. A calculation makes two
// runs (wall points, then supports) and calls Reset_Extr_File_Counters(1) before the first
// and (0) before the second, so the second appends to what the first wrote.
//
// Outputs: points and nodes with a check-detail number get pages in "NWDP.TMP", copied
// into the detail list "NWLB.OLI" at the end; those with an extremisation-detail number get
// export objects and pages in "NWEP.TMP", assembled into the export file ".EX2". A family
// whose keyed-block file cannot be opened is switched off for the run; a run without any
// detail number opens neither.
//
// The file counters are saved by Prepare and restored by Calc, so every pass over a window
// starts numbering where the run started.
//
// Module state (extr_run.cpp): the written-block list and whether the closing of the detail
// outputs at program exit has been registered (once per process). The rest of the run
// state is extr_callbacks.h's. Reset_Extr_Run_Lists empties the written-block list (tests).
#pragma once

#include <cstdint>

#include "checkengine/nw_interface.h"

int Prepare_NachweisGruppe_Result(int passes);
void Calc_NachweisGruppe_Result();
void Finish_NachweisGruppe_Result();

// Zeroes the five file counters and the saved four; continue flag 0 when `first` is
// non-zero, else 1. Returns the new continue flag.
int Reset_Extr_File_Counters(int first);

// The outer progress bracket of a calculation: while it is open, runs neither open nor
// close the progress display.
void Begin_Extr_Progress(void* context);
// As Begin_Extr_Progress(null); 1 when a bracket was open already, else 0.
int Ensure_Extr_Progress();
// Closes an open bracket; the previous flag.
int End_Extr_Progress();

// Written-block list of the extremisation family (entries {key, sub-key, kind}).
struct ExtrKeyEntry {
  int key;
  int sub_key;
  int kind;
};
// Empties the list and enables it when bit 0 of flag is set; returns that bit.
int Enable_Extr_Key_List(int flag);
// 0 when the memory for n entries cannot be had.
int Reserve_Extr_Key_List(int n);
// Appends while enabled (with `unique`, an equal entry present makes it a no-op that
// answers 1); 0 when disabled or out of memory.
int Add_Extr_Key(int key, int sub_key, int kind, int unique);
int Count_Extr_Keys();
const ExtrKeyEntry* Get_Extr_Key(int i);

// Run settings: values per point of the run's result context; the search coordinate
// count of the check information (1 for a beam); the run's check filter slot.
void Xtr_Set_Extra_Count(int n);
int Xtr_Get_Extra_Count();
void Xtr_Set_Is_Beam(int n);
int Xtr_Get_Is_Beam();
void Xtr_Set_Filter_Hook(int (*filter)(Nachweis* check));
int (*Xtr_Get_Filter_Hook())(Nachweis* check);

// The library's callback table of a check type. Init_Nachweis sets up the check's progress
// texts and its detail pages; the exits are the curve writers, each asking SuppressOutput
// for its kind first.
extern const NwCallbacks Extr_Default_Nachweis_Ops;

int Extr_Default_Init_Nachweis(NwData* data, Nachweis* check, void* user, int32_t selector);
int Extr_Default_Exit_Extremierung(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                                   Extremierung_Result* result, void* user, int32_t selector);
int Extr_Default_Exit_ExtremierungTotal(NwData* data, Nachweis* check,
                                        Lastkollektiv* extremierung, Nachweis_Result* variants,
                                        void* user, int32_t selector);
int Extr_Default_Exit_Lastkollektiv(NwData* data, Nachweis* check,
                                    LastkollektivGruppe* lastkollektiv,
                                    Lastkollektiv_Result* result, void* user, int32_t selector);
int Extr_Default_Exit_LastkollektivGruppenLastkollektiv(NwData* data, Nachweis* check,
                                                        Extremierung* gruppe,
                                                        LastkollektivGruppe* lastkollektiv,
                                                        Lastkollektiv_Result* result,
                                                        void* user, int32_t selector);
int Extr_Default_Exit_LastkollektivGruppe(NwData* data, Nachweis* check, Extremierung* gruppe,
                                          LastkollektivGruppe_Result* result, void* user,
                                          int32_t selector);
int Extr_Default_Exit_Nachweis(NwData* data, Nachweis* check, Nachweis_Result* result,
                               void* user, int32_t selector);

void Reset_Extr_Run_Lists();
