// Page heads and export objects of detail points and nodes (see detail_heads.h).
#include "checkengine/detail_heads.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "checkengine/detail_points.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "hostlink/export_object.h"
#include "loads/keyed_blocks.h"
#include "printlist/user_comment.h"

namespace {

constexpr int kPointKind = 100;
constexpr int kNodeKind = 101;
constexpr int kObjectKey = -3;

struct Entry {
  int key = -1;
  const float* values = nullptr;
  int width = 0;
  float first(int k) const { return values && k < width ? values[k] : 0.0f; }
};

// The key (-1 when its key index is invalid) and values of window entry i of a set.
Entry entry_of(int (*get_key)(int, int*, const float**), const float* (*get_values)(int),
               const NachweisSet& set, int i) {
  Entry e;
  if (!get_key(i, &e.key, &e.values)) {
    e.key = -1;
    e.values = get_values(i);
  }
  e.width = set.width;
  return e;
}
Entry point_entry(int point) {
  return entry_of(Get_Punkt_Key, Get_Nachweispunkt_Werte, Get_Nachweis_Info().points, point);
}
Entry node_entry(int node) {
  return entry_of(Get_Knoten_Key, Get_Nachweisknoten_Werte, Get_Nachweis_Info().nodes, node);
}

// The application's label, cut to the buffer whatever the slot wrote into its end.
bool app_label(ExtrLabelFn slot, char* buffer, int index, int detail, const Entry& e) {
  if (!slot) return false;
  buffer[0] = '\0';
  slot(buffer, kExtrLabelSize, index, detail, e.key, e.values);
  buffer[kExtrLabelSize - 1] = '\0';
  return true;
}

// " bei x = %.2f m, y = %.2f m, z = %.2f m" up to `coords` coordinates, appended.
void append_coords(char* buffer, int coords, const Entry& e) {
  static const char* const kParts[3] = {" bei x = %.2f m", ", y = %.2f m", ", z = %.2f m"};
  for (int k = 0; k < std::min(coords, 3); ++k) {
    const size_t used = std::strlen(buffer);
    std::snprintf(buffer + used, kExtrLabelSize - used, kParts[k], double(e.first(k)));
  }
}

int node_coords() { return std::max(Get_Nachweis_Info().node_coords, 0); }

// The head into the selected block of "NWDP.TMP", then the record's comment.
int write_head(const char* label, const Detailpunkt* record) {
  std::FILE* file = Get_NWDP_File();
  if (!file || label[0] == '\0') return 0;
  std::fprintf(file, "\n#CONTENTS\n %s\n", label);
  if (record && record->comment && record->comment[0]) Print_User_Comment(file, record->comment);
  return 1;
}

// Makes, fills, hands to the hook and writes one export object; false when it cannot be made.
bool write_object(int32_t type, int kind, int id, int number, const char* label,
                  const int32_t (&ints)[3], const double* doubles, int double_count,
                  void (*hook)(int, ZEPExportObject*), int index) {
  const int selector = type == kExportCutPoint ? kExportStandardSelector : 0;
  ZEPExportObject* object = Create_ZEPExport_Object(type, id, number, label, selector, nullptr);
  if (!object) return false;
  const bool sized = ZEPParam_Resize(&object->values, 3, double_count, 0) != 0;
  if (sized) {
    ZEPParam_Clear(&object->values);
    std::copy(ints, ints + 3, object->values.ints);
    std::copy(doubles, doubles + double_count, object->values.doubles);
    if (hook) hook(index, object);
    Open_NWEP_Block(kObjectKey, Extr_Run_State().extr_sub_key, kind);
    Write_ZEPExport_Object(Get_NWEP_File(), object);
  }
  Free_ZEPExport_Object(object);
  return sized;
}

// A node object of window entry `index` (a node, or a point written as a node).
int write_node_object(int index, int detail, const Entry& e, int number,
                      const Detailpunkt* record) {
  const int coords = std::min(node_coords(), 3);
  char label[kExtrLabelSize] = "";
  if (!app_label(Extr_Callbacks().node_label, label, index, detail, e)) {
    std::snprintf(label, sizeof label, "Knoten %d", e.key);
    append_coords(label, coords, e);
  }
  const int32_t ints[3] = {e.key, coords, record ? record->ints[3] : 0};
  double doubles[12] = {};
  for (int k = 0; k < coords; ++k) doubles[k] = double(e.first(k));
  return write_object(kExportPointObject, kNodeKind, detail, number, label, ints, doubles, 12,
                      Extr_Callbacks().extr_node_object_hook, index)
             ? 1
             : 0;
}

}  // namespace

int Write_Detail_Punkt_Head(int point) {
  const int detail = Get_Punkt_Detail(point);
  const Entry e = point_entry(point);
  char label[kExtrLabelSize] = "";
  if (!app_label(Extr_Callbacks().point_label, label, point, detail, e))
    std::snprintf(label, sizeof label, "Detailnachweispunkt %d:  Stab %d bei s = %.2f m\n", detail,
                  e.key, double(e.first(0)));
  if (label[0] == '\0' || !Open_NWDP_Block(detail, 0, kPointKind)) return 0;
  return write_head(label, Find_Detailpunkt(point));
}

int Write_Detail_Knoten_Head(int node) {
  const int detail = Get_Knoten_Detail(node);
  const Entry e = node_entry(node);
  char label[kExtrLabelSize] = "";
  if (!app_label(Extr_Callbacks().node_label, label, node, detail, e)) {
    std::snprintf(label, sizeof label, "Detailnachweisknoten %d", e.key);
    append_coords(label, node_coords(), e);
  }
  if (label[0] == '\0' || !Open_NWDP_Block(detail, 0, kNodeKind)) return 0;
  return write_head(label, Find_Kontrollpunkt(node));
}

int Write_ExtrDetail_Punkt_Object(int point) {
  const int detail = Get_Punkt_ExtrDetail(point);
  const Entry e = point_entry(point);
  char label[kExtrLabelSize] = "";
  if (!app_label(Extr_Callbacks().point_label, label, point, detail, e))
    std::snprintf(label, sizeof label, "Punkt %d: Stab %d bei s = %.2f m", detail, e.key,
                  double(e.first(0)));
  const Detailpunkt* record = Find_Detailpunkt(point);
  const int32_t ints[3] = {e.key, 0, record ? record->ints[3] : 0};
  double doubles[16] = {double(e.first(0))};
  return write_object(kExportCutPoint, kPointKind, detail, Punkt_Number(point), label, ints,
                      doubles, 16, Extr_Callbacks().extr_point_object_hook, point)
             ? 1
             : 0;
}

int Write_ExtrDetail_Knoten_Object(int node) {
  return write_node_object(node, Get_Knoten_ExtrDetail(node), node_entry(node), Knoten_Number(node),
                           Find_Kontrollpunkt(node));
}

int Write_ExtrDetail_Punkt_Knoten_Object(int point) {
  return write_node_object(point, Get_Punkt_ExtrDetail(point), point_entry(point),
                           Punkt_Number(point), Find_Detailpunkt(point));
}
