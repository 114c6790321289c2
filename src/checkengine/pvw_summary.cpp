// The summary curve file of a run and the detail check-value hand-overs (see pvw_summary.h).
#include "checkengine/pvw_summary.h"

#include <cstdio>

#include "base/component_files.h"
#include "checkengine/calc_progress.h"
#include "checkengine/curve_files.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_results.h"
#include "checkengine/pvw_writer.h"
#include "loads/extr_info.h"
#include "loads/keyed_blocks.h"

namespace {

// Detail blocks of points carry the kind 100.
constexpr int kPointBlockKind = 100;

const double* point_values(const NachweisGruppe_Result* context, int i) {
  return context->values + static_cast<long>(i) * context->stride;
}

ExtrInfoSlot* point_provenance(const NachweisGruppe_Result* context, int i) {
  return context->pool ? Get_ExtrInfo_Extra_Slot(context->pool, i, 0) : nullptr;
}

int write_file(const NachweisGruppe_Result* context) {
  const NachweisInfo& info = Get_Nachweis_Info();
  const NachweisSet& points = info.points;
  const bool continued = Extr_Run_State().continue_flag != 0;
  const bool windowed = points.window_start > 0 || info.nodes.window_start > 0;
  std::FILE* file = Open_Component_File("BEMS.PVW", continued || windowed ? "a" : "w");
  if (!file) return 0;
  if (!continued && !windowed) Write_PVW_Header(file, nullptr, kExtrOutputRun);

  int count = 0;
  const PVWSpalte* columns = nullptr;
  if (const auto slot = Extr_Callbacks().point_curve_columns; slot)
    if (!slot(8, 0, &count, &columns)) count = 0;

  int n = Punkt_Row_Offset();

  const CalcProgressHooks& progress = Calc_Progress();
  progress.reset(0);
  progress.set_text(0, "Zusammenfassung");
  progress.refresh();
  const int total = context ? context->points : 0;
  progress.set_range(2, 0.0f, static_cast<float>(total));
  for (int i = 0; i < total; ++i) {
    const int flag = context->point_flags[i];
    const double* values = point_values(context, i);
    const int lines = Punkt_Row_Count(i);
    for (int k = 1; k <= lines; ++k) Write_PVW_Row(file, n + k, flag, columns, count, values);
    progress.step(i);
    n += lines;
  }
  const bool failed = std::ferror(file) != 0;
  return std::fclose(file) == 0 && !failed ? 1 : 0;
}

using CheckValuesFn = int (*)(int point, int32_t flag, const double* values,
                              ExtrInfoSlot* provenance);

// What tells the two detail families apart here.
struct ValuesFamily {
  CheckValuesFn ExtrCallbacks::*slot;
  int (*detail_of)(int point);
  int (*open_block)(int object, int part, int code);
  int (*close_block)();
  ExtrDetailOutput ExtrRunState::*output;
  bool extr;
};

const ValuesFamily kDetailValues = {&ExtrCallbacks::detail_point_check_values, Get_Punkt_Detail,
                                    Open_NWDP_Block, Close_NWDP_Block, &ExtrRunState::detail,
                                    false};
const ValuesFamily kExtrValues = {&ExtrCallbacks::extr_point_check_values, Get_Punkt_ExtrDetail,
                                  Open_NWEP_Block, Close_NWEP_Block, &ExtrRunState::extr, true};

int point_values_to(const ValuesFamily& f, int point, const NachweisGruppe_Result* context) {
  const CheckValuesFn slot = Extr_Callbacks().*f.slot;
  if (!slot || !context || point < 0 || point >= context->points) return 0;
  const int detail = f.detail_of(point);
  const int32_t flag = context->point_flags[point];
  if (detail < 0 || flag == 0) return 0;
  f.open_block(detail, f.extr ? Extr_Run_State().extr_sub_key : 0, kPointBlockKind);
  slot(point, flag, point_values(context, point), point_provenance(context, point));
  return 1;
}

// Hands the check values of every window point with a detail number of the family to the
// application, each inside the point's block of the family's keyed-block file.
void hand_over(const NachweisGruppe_Result* context, const ValuesFamily& f, int assigned) {
  const ExtrDetailOutput& output = Extr_Run_State().*f.output;
  if ((output.options & kExtrDetailNoCheckValues) || !output.open || assigned <= 0 ||
      !(Extr_Callbacks().*f.slot) || !context)
    return;
  const int window = Get_Nachweis_Info().points.window_count;
  for (int i = 0; i < window; ++i) point_values_to(f, i, context);
  f.close_block();
}

}  // namespace

int Write_Summary_PVW(NachweisGruppe_Result* context) {
  int result = 1;
  const auto suppress = Extr_Callbacks().suppress_output;
  if (!(suppress && (suppress(nullptr, kExtrOutputRun, 0) & 1))) result = write_file(context);

  const NachweisInfo& info = Get_Nachweis_Info();
  hand_over(context, kDetailValues, info.points.detail_count + info.nodes.detail_count);
  hand_over(context, kExtrValues, info.points.extr_count + info.nodes.extr_count);
  return result;
}

int Write_Detail_Punkt_Values(int point, const NachweisGruppe_Result* context) {
  return point_values_to(kDetailValues, point, context);
}
int Write_ExtrDetail_Punkt_Values(int point, const NachweisGruppe_Result* context) {
  return point_values_to(kExtrValues, point, context);
}

int Write_Run_Result_Curve(NachweisGruppe_Result* context) {
  return context && context->done ? Write_Summary_PVW(context) : 1;
}
