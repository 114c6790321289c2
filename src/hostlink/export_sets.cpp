// The section "#QEX_EINWNCHW": the action set and the check set as the export carries them,
// without application data, check data or set parameters, but with the collective groups
// every extremisation stands for (see export_object.h).
//
// Module state: the export extremisation type, a copy of the generic type NwTyp_Current
// points to when it is first asked for, with the group writer in its write slot. It is not
// refreshed when NwTyp_Current changes later; Reset_Export_Extremierung_Type forgets it (tests).
#include "hostlink/export_object.h"
#include "loads/check_file.h"
#include "loads/group_list.h"
#include "loads/load_file.h"

namespace {

const EwTypeDesc* no_app_type(int32_t) { return nullptr; }
const NwTypeDesc* no_nw_type(int32_t) { return nullptr; }

NwTypeDesc extremisation_type{};
bool extremisation_type_made = false;

int write_groups_slot(std::FILE* file, void* owner, void*, const NwTypeDesc*) {
  return Write_ZEPExport_Groups(file, static_cast<Extremierung*>(owner));
}

}  // namespace

const EwTypeProvider ZEPExport_App_Types = {no_app_type, no_app_type, no_app_type, no_app_type};
const NwTypeProvider ZEPExport_Nw_Types = {no_nw_type, no_nw_type, Get_ZEPExport_Extremierung_Type};

const NwTypeDesc* Get_ZEPExport_Extremierung_Type(int32_t) {
  if (!extremisation_type_made) {
    if (NwTyp_Current == nullptr) return nullptr;
    extremisation_type = *NwTyp_Current;
    extremisation_type.write = write_groups_slot;
    extremisation_type_made = true;
  }
  return &extremisation_type;
}

int Write_ZEPExport_Groups(std::FILE* file, Extremierung* extremisation) {
  if (file == nullptr || extremisation == nullptr) return 0;
  return Write_GruppenListe(file, extremisation);
}

int Write_ZEPExport_EinwNchw(std::FILE* file, const Einwirkungsgruppe* actions,
                             Nachweisgruppe* checks) {
  if (file == nullptr) return 0;
  int result = 1;
  if (actions != nullptr) {
    result = Write_Einwirkungsgruppe_With_Ops(file, actions, &ZEPExport_App_Types);
    if (result == 0) return 0;
  }
  if (checks != nullptr) result = Write_Nachweisgruppe_With_Ops(file, checks, &ZEPExport_Nw_Types);
  return result;
}

int Read_ZEPExport_EinwNchw(std::FILE* file, Einwirkungsgruppe** actions,
                            Nachweisgruppe** checks) {
  if (actions != nullptr) *actions = nullptr;
  if (checks != nullptr) *checks = nullptr;
  if (file == nullptr) return 0;
  if (actions == nullptr) {
    if (checks == nullptr) return 1;
    *checks = Read_Nachweisgruppe_With_Ops(file, Cur_Einwirkungsgruppe, &ZEPExport_Nw_Types);
    return *checks != nullptr ? 1 : 0;
  }
  Einwirkungsgruppe* read = Read_Einwirkungsgruppe_With_Ops(file, &ZEPExport_App_Types);
  if (read == nullptr) {
    // The check set is read all the same, so that the file stands behind it.
    if (checks != nullptr)
      Free_Nachweisgruppe(
          Read_Nachweisgruppe_With_Ops(file, Cur_Einwirkungsgruppe, &ZEPExport_Nw_Types));
    return 0;
  }
  if (checks != nullptr) {
    *checks = Read_Nachweisgruppe_With_Ops(file, read, &ZEPExport_Nw_Types);
    if (*checks == nullptr) {
      Free_Einwirkungsgruppe(read);
      return 0;
    }
  }
  *actions = read;
  return 1;
}

void* Free_ZEPExport_EinwNchw(Einwirkungsgruppe* actions, Nachweisgruppe* checks) {
  Free_Nachweisgruppe(checks);
  Free_Einwirkungsgruppe(actions);
  return nullptr;
}

void Reset_Export_Extremierung_Type() {
  extremisation_type = NwTypeDesc{};
  extremisation_type_made = false;
}
