// The application callback set of a check-group run and the part of the run state that the
// run's output writers consult.
//
// Every slot is optional: null selects the library's behaviour named beside it. The two
// point check-value writers of the detail families stand outside the cleared tables, so
// Reset_Extr_Callbacks keeps them.
//
// Run state: the continue flag (0: the run's files are created new, 1: appended to), the
// two detail outputs ("NWDP.TMP" for check details, "NWEP.TMP" for extremisation details;
// their files are loads/keyed_blocks.h's) with their open flags and option words, and the
// sub-key of extremisation-detail blocks.
//
// Module state (extr_callbacks.cpp): the one callback set and the one run state of the
// process, all zero at start. Reset_Extr_Run zeroes both (tests).
#pragma once

#include <cstdint>

struct ExtrInfoSlot;
struct Nachweis;
struct PVWHeaderInfo;
struct PVWSpalte;

// Kinds handed to the output suppression and the header texts.
enum ExtrOutputKind {
  kExtrOutputRun = 0,           // the design-result curve file of the run ("BEMS.PVW")
  kExtrOutputExtremierung = 1,  // extremisation curves
  kExtrOutputLastkollektiv = 2,  // collective curves
  kExtrOutputSummary = 3,       // the check's summary
  kExtrOutputGruppe = 4,        // collective-group curves
  kExtrOutputList = 5           // the check's list file
};

struct ExtrCallbacks {
  // Column table of point rows of a curve file (kind, check type); unset: no columns.
  int (*point_curve_columns)(int kind, int check_type, int* count, const PVWSpalte** columns);
  // Per check: non-zero = compute it; unset: compute all.
  int (*check_filter)(Nachweis* check);
  // Number, title and subtitle of a file head; non-zero = use them. Unset: the defaults of
  // Get_PVW_Header_Info_Default.
  int (*list_header)(void* object, int kind, PVWHeaderInfo* info);
  // Before each curve, summary or list file (check or null, kind, 0); bit 0 of the answer:
  // write nothing. Unset: write.
  int (*suppress_output)(Nachweis* check, int kind, int zero);

  // Outside the cleared tables: the check values of a point of either detail family (the
  // window index, its flag in the run's context, its values there and their provenance).
  int (*detail_point_check_values)(int point, int32_t flag, const double* values,
                                   ExtrInfoSlot* provenance);
  int (*extr_point_check_values)(int point, int32_t flag, const double* values,
                                 ExtrInfoSlot* provenance);
};

// Option bits of a detail output.
inline constexpr int kExtrDetailNoPages = 1;
inline constexpr int kExtrDetailKeepOpen = 2;
inline constexpr int kExtrDetailNoCheckValues = 8;

struct ExtrDetailOutput {
  int open = 0;
  int options = 0;
};

struct ExtrRunState {
  int continue_flag = 0;
  ExtrDetailOutput detail;  // "NWDP.TMP"
  ExtrDetailOutput extr;    // "NWEP.TMP"
  int extr_sub_key = 0;
};

ExtrCallbacks& Extr_Callbacks();
ExtrRunState& Extr_Run_State();

// Every slot of the three tables back to null; the two point check-value writers stay.
void Reset_Extr_Callbacks();
// The callback set (outside slots included) and the run state back to a fresh process.
void Reset_Extr_Run();
