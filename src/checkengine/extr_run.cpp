// The check-group run (see extr_run.h).
#include "checkengine/extr_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "base/component_files.h"
#include "checkengine/calc_progress.h"
#include "checkengine/curve_files.h"
#include "checkengine/detail_heads.h"
#include "checkengine/detail_pages.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/extr_defaults.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_calc.h"
#include "checkengine/nw_errors.h"
#include "checkengine/nw_results.h"
#include "checkengine/pvw_summary.h"
#include "hostlink/export_object.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/keyed_blocks.h"
#include "loads/load_model.h"
#include "platform/winlib/message.h"

namespace {

constexpr int kPointKind = 100;
constexpr int kNodeKind = 101;
constexpr int kObjectKey = -3;
constexpr int kKeyListGrowth = 10;
constexpr const char* kCalcFailed =
    "Calc_NachweisGruppe_Result: Fehler beim Berechnen der Nachweisergebnisse !!!";

struct KeyList {
  int enabled = 0;
  std::vector<ExtrKeyEntry> entries;
};
KeyList g_keys;
bool g_exit_registered = false;

ExtrRunState& run() { return Extr_Run_State(); }
const ExtrCallbacks& slots() { return Extr_Callbacks(); }

// --- detail numbers of the window ------------------------------------------------------------

using DetailGetter = int (*)(int);

int window_points() { return Get_Nachweis_Info().points.window_count; }
int window_nodes() { return Get_Nachweis_Info().nodes.window_count; }

bool any_detail(int count, DetailGetter get) {
  for (int i = 0; i < count; ++i)
    if (get(i) >= 0) return true;
  return false;
}
bool any_check_detail() {
  return any_detail(window_points(), Get_Punkt_Detail) ||
         any_detail(window_nodes(), Get_Knoten_Detail);
}
bool any_extr_detail() {
  return any_detail(window_points(), Get_Punkt_ExtrDetail) ||
         any_detail(window_nodes(), Get_Knoten_ExtrDetail);
}

// The window's detail numbers sorted ascending, running numbers from `*next` on.
NachweisDetailList build_list(int count, DetailGetter get, int* next) {
  NachweisDetailList list;
  for (int i = 0; i < count; ++i)
    if (const int d = get(i); d >= 0) list.numbers.push_back(d);
  std::sort(list.numbers.begin(), list.numbers.end());
  for (size_t k = 0; k < list.numbers.size(); ++k) list.ranks.push_back((*next)++);
  return list;
}

// --- closing the detail outputs ----------------------------------------------------------------

// A configured name is always appended to; the default one when the run continues.
std::FILE* open_target(const char* configured, const char* suffix) {
  if (configured) return Open_Component_File(configured, "a");
  return Open_Component_File(suffix, run().continue_flag ? "a" : "w");
}

void close_detail_output() {
  // A flag left set after the file was closed elsewhere (a restart's resets) writes no list.
  if (!run().detail.open || !Get_NWDP_File()) {
    run().detail.open = 0;
    return;
  }
  const auto& lists = Get_Nachweis_Detail_Lists();
  const NachweisDetailList& points = lists[kPunktDetailList];
  const NachweisDetailList& nodes = lists[kKnotenDetailList];
  if (!points.numbers.empty() || !nodes.numbers.empty()) {
    if (std::FILE* list = open_target(run().detail_list_name, "NWLB.OLI")) {
      Close_NWDP_Block();
      for (int d : points.numbers) Copy_NWDP_Block(list, d, 0, kPointKind);
      for (int d : nodes.numbers) Copy_NWDP_Block(list, d, 0, kNodeKind);
      std::fclose(list);
    }
  }
  Close_NWDP_File();
  run().detail.open = 0;
}

void write_export_file(std::FILE* file) {
  const int sub_key = run().extr_sub_key;
  const auto& lists = Get_Nachweis_Detail_Lists();
  const NachweisDetailList& points = lists[kPunktExtrDetailList];
  const NachweisDetailList& nodes = lists[kKnotenExtrDetailList];
  Close_NWEP_Block();
  Write_ZEPExport_Section(file, 1);
  Write_ZEPExport_Header(file, nullptr);
  Write_ZEPExport_End(file, 1);
  Write_ZEPExport_Section(file, 2);
  Write_ZEPExport_EinwNchw(file, Cur_Einwirkungsgruppe, Cur_Nachweisgruppe);
  Write_ZEPExport_End(file, 2);
  Write_ZEPExport_Section(file, 3);
  if (g_keys.enabled) {
    for (const ExtrKeyEntry& e : g_keys.entries)
      if (e.key == kObjectKey) Copy_NWEP_Block(file, e.key, e.sub_key, e.kind);
  } else {
    if (!points.numbers.empty()) Copy_NWEP_Block(file, kObjectKey, sub_key, kPointKind);
    if (!nodes.numbers.empty()) Copy_NWEP_Block(file, kObjectKey, sub_key, kNodeKind);
  }
  Write_ZEPExport_End(file, 3);
  Write_ZEPExport_Section(file, 4);
  if (g_keys.enabled) {
    for (const ExtrKeyEntry& e : g_keys.entries)
      if (e.key != kObjectKey) Copy_NWEP_Block(file, e.key, e.sub_key, e.kind);
  } else {
    for (int d : points.numbers) Copy_NWEP_Block(file, d, sub_key, kPointKind);
    for (int d : nodes.numbers) Copy_NWEP_Block(file, d, sub_key, kNodeKind);
  }
}

void close_extr_output() {
  if (!run().extr.open || !Get_NWEP_File()) {
    run().extr.open = 0;
    return;
  }
  std::fflush(Get_NWEP_File());
  const auto& lists = Get_Nachweis_Detail_Lists();
  if (!lists[kPunktExtrDetailList].numbers.empty() ||
      !lists[kKnotenExtrDetailList].numbers.empty()) {
    if (std::FILE* file = open_target(run().export_name, ".EX2")) {
      write_export_file(file);
      std::fclose(file);
    }
  }
  Close_NWEP_File();
  run().extr.open = 0;
}

// Outputs kept open past the run (option bit 1) end with the program.
void close_outputs_at_exit() {
  close_detail_output();
  close_extr_output();
}
void register_exit_close() {
  if (g_exit_registered) return;
  g_exit_registered = true;
  std::atexit(close_outputs_at_exit);
}

// --- passes of Calc ----------------------------------------------------------------------------

bool family_runs(const ExtrDetailOutput& output, std::FILE* file, bool any) {
  return !(output.options & kExtrDetailNoPages) && any && file && output.open;
}

void detail_pass() {
  if (!family_runs(run().detail, Get_NWDP_File(), any_check_detail())) return;
  const ExtrCallbacks& c = slots();
  for (int i = 0; i < window_points(); ++i) {
    const int d = Get_Punkt_Detail(i);
    if (d < 0) continue;
    Write_Detail_Punkt_Head(i);
    if (c.detail_point_block && Open_NWDP_Block(d, 0, kPointKind)) c.detail_point_block(i);
    if (c.detail_point_done) c.detail_point_done(i);
  }
  for (int j = 0; j < window_nodes(); ++j) {
    const int d = Get_Knoten_Detail(j);
    if (d < 0) continue;
    Write_Detail_Knoten_Head(j);
    if (c.detail_node_block && Open_NWDP_Block(d, 0, kNodeKind)) c.detail_node_block(j);
    if (c.detail_node_done) c.detail_node_done(j);
  }
}

void extr_pass() {
  if (!family_runs(run().extr, Get_NWEP_File(), any_extr_detail())) return;
  const ExtrCallbacks& c = slots();
  const int sub_key = run().extr_sub_key;
  bool object_key_added = false;
  for (int i = 0; i < window_points(); ++i) {
    const int d = Get_Punkt_ExtrDetail(i);
    if (d < 0) continue;
    if (c.extr_point_page)
      c.extr_point_page(i);
    else
      Write_ExtrDetail_Punkt_Object(i);
    if (g_keys.enabled) {
      if (!object_key_added) Add_Extr_Key(kObjectKey, sub_key, kPointKind, 1);
      object_key_added = true;
      Add_Extr_Key(d, sub_key, kPointKind, 0);
    }
    if (c.extr_point_done) c.extr_point_done(i);
    if (c.extr_point_block && Open_NWEP_Block(d, sub_key, kPointKind)) c.extr_point_block(i);
  }
  for (int j = 0; j < window_nodes(); ++j) {
    const int d = Get_Knoten_ExtrDetail(j);
    if (d < 0) continue;
    Write_ExtrDetail_Knoten_Object(j);
    if (c.extr_node_done) c.extr_node_done(j);
    if (c.extr_node_block && Open_NWEP_Block(d, sub_key, kNodeKind)) c.extr_node_block(j);
  }
}

// Opens a family's keyed-block file and builds its two lists; a file that cannot be opened
// switches the family off for the run and numbers nothing.
bool open_family(ExtrDetailOutput* output, std::FILE* (*open)(const char*), DetailGetter point,
                 DetailGetter node, NachweisDetailList* points, NachweisDetailList* nodes,
                 int* next) {
  output->open = 0;
  if (!open(nullptr)) return false;
  *points = build_list(window_points(), point, next);
  *nodes = build_list(window_nodes(), node, next);
  output->open = 1;
  register_exit_close();
  return true;
}

struct ContextDeleter {
  void operator()(NachweisGruppe_Result* r) const { Free_NachweisGruppe_Result(r); }
};

// --- default callbacks ---------------------------------------------------------------------------

void set_check_progress(NwData* data, Nachweis* check) {
  const CalcProgressHooks& p = Calc_Progress();
  const int extremisations = Count_Lastkollektiv(check);
  const int collectives = Count_LastkollektivGruppe(check);
  const int groups = Count_Extremierung(check);
  const int held = Count_Nachweis_Extremierung_Gruppe(check);
  // A check type that computes through node data makes one pass more.
  const NwResultLayout* layout = Get_NwResultLayout(check);
  const int node_pass = layout && layout->ops && layout->ops->node_data ? 1 : 0;
  p.set_range(1, 0.0f, float(2 * (extremisations + collectives + held) + 1 + node_pass));
  p.set_range(2, 0.0f, float(data && data->type ? data->type->points : 0));
  char text[kExtrProgressText];
  if (check->head.name && check->head.name[0])
    std::snprintf(text, sizeof text, "Nachweis %d: %s", check->head.id, check->head.name);
  else
    std::snprintf(text, sizeof text, "Nachweis %d", check->head.id);
  p.set_text(0, text);
  std::snprintf(text, sizeof text, "%d Extremierungen, %d Lastkollektive, %d Lastkollektivgruppen",
                extremisations, collectives, groups);
  p.set_text(1, text);
  const NachweisSet& points = Get_Nachweis_Info().points;
  std::snprintf(text, sizeof text, "%d bis %d von %d", points.window_start + 1,
                points.window_start + points.window_count, points.count);
  p.set_text(2, text);
}

}  // namespace

// --- run -----------------------------------------------------------------------------------------

int Prepare_NachweisGruppe_Result(int passes) {
  ExtrRunState& r = run();
  const CalcProgressHooks& p = Calc_Progress();
  if (!r.progress_open) p.open(r.progress_context);
  p.set_range(0, 0.0f, float(passes * (Count_Nachweis(Cur_Nachweisgruppe) + 1)));
  p.set_range(1, 0.0f, 1.0f);
  p.set_range(2, 0.0f, 1.0f);
  std::copy(r.counters, r.counters + kExtrSavedCounters, r.saved_counters);

  std::array<NachweisDetailList, 4> lists;
  int next = 1;
  const bool check_details = any_check_detail();
  const bool extr_details = any_extr_detail();
  int result = 1;
  if (check_details &&
      !open_family(&r.detail, Open_NWDP_File, Get_Punkt_Detail, Get_Knoten_Detail,
                   &lists[kPunktDetailList], &lists[kKnotenDetailList], &next))
    result = 0;
  if (extr_details &&
      !open_family(&r.extr, Open_NWEP_File, Get_Punkt_ExtrDetail, Get_Knoten_ExtrDetail,
                   &lists[kPunktExtrDetailList], &lists[kKnotenExtrDetailList], &next))
    result = 0;
  Set_Nachweis_Detail_Lists(std::move(lists));
  return result;
}

void Calc_NachweisGruppe_Result() {
  ExtrRunState& r = run();
  std::unique_ptr<NachweisGruppe_Result, ContextDeleter> context(
      Create_NachweisGruppe_Result(window_points(), r.values_per_point));
  std::copy(r.saved_counters, r.saved_counters + kExtrSavedCounters, r.counters);
  if (slots().run_start) slots().run_start(context.get());
  detail_pass();
  extr_pass();
  if (!Calc_Nachweis_Result(Cur_Nachweisgruppe, context.get(), -1, Nachweis_Filter_Default, 0)) {
    if (Has_Nachweis_Error_List())
      Log_Nachweis_Error("%s", kCalcFailed);
    else
      PrintMessage(kCalcFailed);
  }
  if (slots().run_end)
    slots().run_end(context.get());
  else
    Write_Run_Result_Curve(context.get());
}

void Finish_NachweisGruppe_Result() {
  ExtrRunState& r = run();
  if (!(r.detail.options & kExtrDetailKeepOpen)) close_detail_output();
  if (!(r.extr.options & kExtrDetailKeepOpen)) close_extr_output();
  Set_Punkt_Window(0, Get_Nachweis_Info().points.count);
  Set_Knoten_Window(0, Get_Nachweis_Info().nodes.count);
  if (!r.progress_open) Calc_Progress().close();
}

int Reset_Extr_File_Counters(int first) {
  ExtrRunState& r = run();
  std::fill(r.counters, r.counters + kExtrFileCounters, 0);
  std::fill(r.saved_counters, r.saved_counters + kExtrSavedCounters, 0);
  r.continue_flag = first ? 0 : 1;
  return r.continue_flag;
}

// --- progress bracket ------------------------------------------------------------------------------

void Begin_Extr_Progress(void* context) {
  ExtrRunState& r = run();
  if (r.progress_open) return;
  r.progress_context = context;
  Calc_Progress().open(context);
  r.progress_open = 1;
}

int Ensure_Extr_Progress() {
  const int was_open = run().progress_open;
  Begin_Extr_Progress(nullptr);
  return was_open ? 1 : 0;
}

int End_Extr_Progress() {
  ExtrRunState& r = run();
  const int was_open = r.progress_open;
  if (was_open) {
    Calc_Progress().close();
    r.progress_open = 0;
    r.progress_context = nullptr;
  }
  return was_open;
}

// --- written-block list ------------------------------------------------------------------------------

int Enable_Extr_Key_List(int flag) {
  g_keys.entries.clear();
  g_keys.enabled = flag & 1;
  return g_keys.enabled;
}

int Reserve_Extr_Key_List(int n) {
  if (!g_keys.enabled || int(g_keys.entries.capacity()) >= n) return 1;
  try {
    g_keys.entries.reserve(size_t(n));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int Add_Extr_Key(int key, int sub_key, int kind, int unique) {
  if (!g_keys.enabled) return 0;
  const ExtrKeyEntry entry{key, sub_key, kind};
  if (unique)
    for (const ExtrKeyEntry& e : g_keys.entries)
      if (e.key == key && e.sub_key == sub_key && e.kind == kind) return 1;
  if (g_keys.entries.size() == g_keys.entries.capacity() &&
      !Reserve_Extr_Key_List(int(g_keys.entries.size()) + kKeyListGrowth))
    return 0;
  g_keys.entries.push_back(entry);
  return 1;
}

int Count_Extr_Keys() { return int(g_keys.entries.size()); }
const ExtrKeyEntry* Get_Extr_Key(int i) {
  return i >= 0 && i < Count_Extr_Keys() ? &g_keys.entries[size_t(i)] : nullptr;
}

// --- run settings ------------------------------------------------------------------------------------

void Xtr_Set_Extra_Count(int n) { run().values_per_point = std::max(n, 0); }
int Xtr_Get_Extra_Count() { return run().values_per_point; }
void Xtr_Set_Is_Beam(int n) { Set_Nachweis_Search_Coords(n); }
int Xtr_Get_Is_Beam() { return Get_Nachweis_Info().search_coords; }
void Xtr_Set_Filter_Hook(int (*filter)(Nachweis* check)) { Extr_Callbacks().check_filter = filter; }
int (*Xtr_Get_Filter_Hook())(Nachweis* check) { return Extr_Callbacks().check_filter; }

// --- default callback table ----------------------------------------------------------------------------

int Extr_Default_Init_Nachweis(NwData* data, Nachweis* check, void* user, int32_t selector) {
  if (!check) return 0;
  set_check_progress(data, check);
  Begin_Check_List(check);
  Init_Detail_Pages(data, check, user, selector);
  return 1;
}

int Extr_Default_Exit_Extremierung(NwData* data, Nachweis* check, Lastkollektiv* extremierung,
                                   Extremierung_Result* result, void*, int32_t selector) {
  return Write_Extremierung_Curve(data, check, extremierung, result, selector);
}
int Extr_Default_Exit_ExtremierungTotal(NwData* data, Nachweis* check,
                                        Lastkollektiv* extremierung, Nachweis_Result* variants,
                                        void*, int32_t selector) {
  return Write_ExtremierungTotal_Curve(data, check, extremierung, variants, selector);
}
int Extr_Default_Exit_Lastkollektiv(NwData* data, Nachweis* check,
                                    LastkollektivGruppe* lastkollektiv,
                                    Lastkollektiv_Result* result, void*, int32_t selector) {
  return Write_Lastkollektiv_Curve(data, check, lastkollektiv, result, 1, selector);
}
int Extr_Default_Exit_LastkollektivGruppenLastkollektiv(NwData* data, Nachweis* check,
                                                        Extremierung*,
                                                        LastkollektivGruppe* lastkollektiv,
                                                        Lastkollektiv_Result* result, void*,
                                                        int32_t selector) {
  return Write_Lastkollektiv_Curve(data, check, lastkollektiv, result, 0, selector);
}
int Extr_Default_Exit_LastkollektivGruppe(NwData* data, Nachweis* check, Extremierung* gruppe,
                                          LastkollektivGruppe_Result* result, void*,
                                          int32_t selector) {
  return Write_LastkollektivGruppe_Curve(data, check, gruppe, result, selector);
}

int Extr_Default_Exit_Nachweis(NwData* data, Nachweis* check, Nachweis_Result* result, void*,
                               int32_t) {
  Calc_Progress().set_text(1, "Zusammenfassung");
  Exit_Detail_Pages(data, check, result);
  End_Check_List(data, check, result);
  for (int level = 0; level < 3; ++level) Calc_Progress().set_text(level, "");
  Release_Detail_Node_Result();
  return 1;
}

const NwCallbacks Extr_Default_Nachweis_Ops = {
    Extr_Default_Init_Nachweis,
    Extr_Default_Init_Extremierung,
    Extr_Default_Exit_Extremierung,
    Extr_Default_Init_Lastkollektiv,
    Extr_Default_Exit_Lastkollektiv,
    Extr_Default_Init_LastkollektivGruppe,
    Extr_Default_Init_LastkollektivGruppenLastkollektiv,
    Extr_Default_Exit_LastkollektivGruppenLastkollektiv,
    Extr_Default_Exit_LastkollektivGruppe,
    Extr_Default_Exit_Nachweis,
    nullptr,
    Extr_Default_Init_ExtremierungTotal,
    Extr_Default_Exit_ExtremierungTotal,
};

void Reset_Extr_Run_Lists() {
  g_keys = KeyList{};
}
