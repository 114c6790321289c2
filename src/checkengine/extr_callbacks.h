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
#include <cstdio>

struct ExtrInfoSlot;
struct Extremierung;
struct LastkollektivGruppe;
struct Nachweis;
struct NachweisGruppe_Result;
struct NwData;
struct PVWHeaderInfo;
struct PVWSpalte;
struct ZEPExportObject;

// Kinds handed to the output suppression and the header texts.
enum ExtrOutputKind {
  kExtrOutputRun = 0,           // the design-result curve file of the run ("BEMS.PVW")
  kExtrOutputExtremierung = 1,  // extremisation curves
  kExtrOutputLastkollektiv = 2,  // collective curves
  kExtrOutputSummary = 3,       // the check's summary
  kExtrOutputGruppe = 4,        // collective-group curves
  kExtrOutputList = 5           // the check's list file
};

// Shapes of the slots that several families share.
using ExtrLabelFn = int (*)(char* buffer, int size, int index, int detail, int key,
                            const float* values);
using ExtrContextFn = int (*)(NachweisGruppe_Result* context);
using ExtrIndexFn = int (*)(int index);
using ExtrIndexInitFn = int (*)(int index, NwData* data, Nachweis* check, void* user,
                                int32_t selector);
using ExtrNodeExitFn = int (*)(int node, const double* values, Nachweis* check,
                               ExtrInfoSlot* provenance);
using ExtrNodeValuesFn = int (*)(int node, int collective, int side, const double* values,
                                 void* group, ExtrInfoSlot** provenance);
using ExtrCollectiveValuesFn = int (*)(int node, const double* values,
                                       LastkollektivGruppe* collective,
                                       ExtrInfoSlot** provenance);
using ExtrLineTextFn = const char* (*)(int a, int b, void* object);
using ExtrPointResultFn = int (*)(int point, NwData* data, Nachweis* check, int a, int b,
                                  int32_t flag, int count1, const double* min1,
                                  const double* max1, int count2, const double* min2,
                                  const double* max2, void* extra);
using ExtrPointExitFn = int (*)(int point, const double* values, Nachweis* check,
                                ExtrInfoSlot* provenance, int a, int b);
using ExtrCurveColumnsFn = int (*)(int kind, int check_type, int* count,
                                   const PVWSpalte** columns);

struct ExtrCallbacks {
  // --- first table -------------------------------------------------------------------
  // Titles of detail pages (buffer of `size` characters); unset: the library's heads.
  ExtrLabelFn node_label;
  ExtrLabelFn point_label;
  // Start and end of Calc_NachweisGruppe_Result; RunEnd unset: the run's summary file.
  ExtrContextFn run_start;
  ExtrContextFn run_end;
  // Column table of node rows of a curve file; unset: no columns.
  ExtrCurveColumnsFn node_curve_columns;
  // Column table of point rows of a curve file (kind, check type); unset: no columns.
  ExtrCurveColumnsFn point_curve_columns;
  // Per extremisation-detail point of a run; unset: the point's export object.
  ExtrIndexFn extr_point_page;
  // Before any text of an extremisation-detail page; bit 2 of the answer: write texts.
  ExtrIndexFn extr_point_filter;
  ExtrIndexInitFn extr_node_init;
  ExtrNodeExitFn extr_node_exit;
  ExtrNodeValuesFn extr_node_values;
  ExtrNodeValuesFn extr_node_values_owner;
  ExtrCollectiveValuesFn extr_collective_values;
  ExtrIndexFn extr_node_done;
  ExtrIndexFn extr_node_block;
  ExtrLineTextFn extr_line_text;
  // --- second table ------------------------------------------------------------------
  ExtrPointResultFn extr_point_result;
  ExtrIndexInitFn extr_point_init_text;
  ExtrIndexInitFn extr_point_init_block;
  ExtrIndexInitFn extr_point_init;
  ExtrPointExitFn extr_point_exit;
  ExtrIndexFn extr_point_done;
  ExtrIndexFn extr_point_block;
  ExtrIndexFn detail_point_filter;
  ExtrIndexInitFn detail_node_init;
  ExtrNodeExitFn detail_node_exit;
  ExtrNodeValuesFn detail_node_values;
  ExtrNodeValuesFn detail_node_values_owner;
  ExtrCollectiveValuesFn detail_collective_values;
  ExtrIndexFn detail_node_done;
  ExtrIndexFn detail_node_block;
  ExtrLineTextFn detail_line_text;
  // --- third table -------------------------------------------------------------------
  ExtrPointResultFn detail_point_result;
  ExtrIndexInitFn detail_point_init_text;
  ExtrIndexInitFn detail_point_init_block;
  ExtrIndexInitFn detail_point_init;
  ExtrPointExitFn detail_point_exit;
  ExtrIndexFn detail_point_done;
  ExtrIndexFn detail_point_block;
  // Block number of a prepared block for a curve file; negative = none. Unset: no copy.
  int (*curve_block_number)(Nachweis* check);
  // A flagged code in a point's curve row; non-zero = handled. Unset: warning 6999.
  int (*check_value_message)(int key, const float* values, int code, int check_number,
                             const char* kind_text, int collective_number);
  // Number in a list-file section head; unset: 0.
  int (*list_entry_number)(int kind, NwData* data);
  // Per check: non-zero = compute it; unset: compute all.
  int (*check_filter)(Nachweis* check);
  // Number, title and subtitle of a file head; non-zero = use them. Unset: the defaults of
  // Get_PVW_Header_Info_Default.
  int (*list_header)(void* object, int kind, PVWHeaderInfo* info);
  // Before each curve, summary or list file (check or null, kind, 0); bit 0 of the answer:
  // write nothing. Unset: write.
  int (*suppress_output)(Nachweis* check, int kind, int zero);
  // On request of the application; unset: 0.
  int (*extra_hook)();

  // Outside the cleared tables: the check values of a point of either detail family (the
  // window index, its flag in the run's context, its values there and their provenance).
  int (*detail_point_check_values)(int point, int32_t flag, const double* values,
                                   ExtrInfoSlot* provenance);
  int (*extr_point_check_values)(int point, int32_t flag, const double* values,
                                 ExtrInfoSlot* provenance);
  // Outside the cleared tables too: called with (window index, object) before an
  // extremisation-detail point's, resp. node's, export object is written.
  void (*extr_point_object_hook)(int point, ZEPExportObject* object);
  void (*extr_node_object_hook)(int node, ZEPExportObject* object);
};

// Option bits of a detail output.
inline constexpr int kExtrDetailNoPages = 1;
inline constexpr int kExtrDetailKeepOpen = 2;
inline constexpr int kExtrDetailNoCheckValues = 8;

struct ExtrDetailOutput {
  int open = 0;
  int options = 0;
};

// File counters of a run: summary files, collective-group curves, collective curves,
// extremisation curves (these four are saved and restored per pass) and list files.
enum ExtrFileCounter {
  kExtrCountSummary = 0,
  kExtrCountGruppe = 1,
  kExtrCountLastkollektiv = 2,
  kExtrCountExtremierung = 3,
  kExtrCountList = 4
};
inline constexpr int kExtrFileCounters = 5;
inline constexpr int kExtrSavedCounters = 4;

struct ExtrRunState {
  int continue_flag = 0;
  ExtrDetailOutput detail;  // "NWDP.TMP"
  ExtrDetailOutput extr;    // "NWEP.TMP"
  int extr_sub_key = 0;
  int counters[kExtrFileCounters] = {};
  int saved_counters[kExtrSavedCounters] = {};
  // Outer progress bracket (Begin_Extr_Progress) and the context handed to the opening hook.
  int progress_open = 0;
  void* progress_context = nullptr;
  // Values per point of the run's result context.
  int values_per_point = 0;
  // Configured names (null: "NWLB.OLI", resp. the component file with ".EX2"); the caller's
  // texts, kept as pointers.
  const char* detail_list_name = nullptr;
  const char* export_name = nullptr;
  // The application's prepared blocks ("#{%10.10d" ... "#}%10.10d"), copied into a
  // collective's curve file by the window that ends the run's points and nodes; the
  // application opens and closes the file. Null: none.
  std::FILE* prepared_blocks = nullptr;
};

ExtrCallbacks& Extr_Callbacks();
ExtrRunState& Extr_Run_State();

// Every slot of the three tables back to null; the slots outside them stay. Also the end of
// an abandoned run: the pages of an unfinished check are dropped (detail_pages.h) and the
// open flag of a family whose keyed-block file is closed is cleared.
void Reset_Extr_Callbacks();
// The callback set (outside slots included) and the run state back to a fresh process.
void Reset_Extr_Run();

// The application's extra_hook, 0 when unset.
int Call_ExtraHook();
