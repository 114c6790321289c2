// Labels that name a record's object, container and item for a user, and the orders in which
// the reader holds its objects and records (see export_param.h).
//
// Module state: the 100-character buffer the four label functions share when called without
// a buffer of their own; every such call overwrites it. Parts of a label are cut to their
// limits (number and bracket part 19 characters, name part 199, the whole label the buffer
// less one) and always terminated.
#include <cstdio>

#include "hostlink/export_object.h"
#include "hostlink/export_param.h"
#include "loads/check_model.h"

namespace {

char shared_label[kLabelBufferSize];

constexpr const char* kUnknown = "????";
constexpr std::size_t kPartSize = 20;
constexpr std::size_t kNameSize = 200;

const ZEPParamHead* head_of(const void* record) { return static_cast<const ZEPParamHead*>(record); }

int32_t kind_of(const ZEPExportParam* record) { return record->key[3]; }
bool known_kind(int32_t kind) { return kind >= 0 && kind < kExportKindCount; }

// Writes the formatted label into the caller's buffer, or the shared one when it is null.
template <typename... Args>
const char* put(char* buffer, std::size_t size, const char* format, Args... args) {
  if (buffer == nullptr) {
    buffer = shared_label;
    size = sizeof shared_label;
  }
  if (size == 0) return buffer;
  std::snprintf(buffer, size, format, args...);
  return buffer;
}

const char* name_of(const void* record) {
  const char* name = record != nullptr ? head_of(record)->name : nullptr;
  return name != nullptr ? name : "";
}

void name_part(char (&part)[kNameSize], int flags, const void* record) {
  part[0] = '\0';
  if (!(flags & kLabelNoName) && name_of(record)[0] != '\0')
    std::snprintf(part, sizeof part, ": %s", name_of(record));
}

// The extremisation that generated a group, or the group itself.
const void* group_or_generator(const void* item) {
  const auto* group = static_cast<const LastkollektivGruppe*>(item);
  return group->extremisation != nullptr ? static_cast<const void*>(group->extremisation) : item;
}

int container_class(int32_t kind) {
  if (kind >= 1 && kind <= 3) return 1;
  if ((kind >= 4 && kind <= 8) || kind == 10) return 2;
  if (kind == 9) return 3;
  return 0;
}

int32_t id_or(const void* record, int32_t none) {
  return record != nullptr ? head_of(record)->id : none;
}

int compare_ints(int32_t a, int32_t b) { return (a > b) - (a < b); }

// Records without the thing sort after those with it.
int compare_presence(const void* a, const void* b) { return (a == nullptr) - (b == nullptr); }

// The extremisation (kinds 6, 7) or the collective (kinds 4, 10) a record is about; `applies`
// tells whether the kind belongs to the family at all.
const void* concerned(const ZEPExportParam* r, bool extremisations) {
  const int32_t kind = kind_of(r);
  if (r->item == nullptr) return nullptr;
  if (extremisations)
    return kind == 7 ? r->item : static_cast<const LastkollektivGruppe*>(r->item)->extremisation;
  return kind == 4 ? r->item : static_cast<const Lastkollektiv*>(r->item)->parent;
}

int rank_of(int32_t kind) { return known_kind(kind) ? ZEPExport_Loadcomb_Kind[kind].rank : kind; }

int32_t item_id(const ZEPExportParam* r) {
  const int32_t kind = kind_of(r);
  if (kind == 0 || r->item == nullptr) return -1;
  if (kind == 5 || kind == 6) return head_of(group_or_generator(r->item))->id;
  return head_of(r->item)->id;
}

}  // namespace

const char* Format_ZEPExport_Object_Position(const ZEPExportParam* record, char* buffer,
                                             std::size_t size) {
  const ZEPExportObject* object = record != nullptr ? record->object : nullptr;
  if (object == nullptr) return put(buffer, size, "%s", kUnknown);
  const ZEPParam* v = &object->values;
  if (record->key[1] == kExportCutPoint)
    return put(buffer, size, "Schnitt %d: Stab %d bei s = %.2f m", object->head.id,
               ZEPParam_Get_Int(v, 0), ZEPParam_Get_Double(v, 0));
  if (record->key[1] != kExportPointObject) return put(buffer, size, "%s", kUnknown);
  const int32_t node = ZEPParam_Get_Int(v, 0);
  const double x = ZEPParam_Get_Double(v, 0);
  const double y = ZEPParam_Get_Double(v, 1);
  const double z = ZEPParam_Get_Double(v, 2);
  switch (ZEPParam_Get_Int(v, 1)) {
    case 1:
      return put(buffer, size, "Punkt %d bei x = %.2f m", node, x);
    case 2:
      return put(buffer, size, "Punkt %d bei x = %.2f m, y = %.2f m", node, x, y);
    case 3:
      return put(buffer, size, "Punkt %d bei x = %.2f m, y = %.2f m, z = %.2f m", node, x, y, z);
    default:
      return put(buffer, size, "Punkt %d", node);
  }
}

const char* Format_ZEPExport_Object_Label(const ZEPExportParam* record, char* buffer,
                                          std::size_t size) {
  const ZEPExportObject* object = record != nullptr ? record->object : nullptr;
  const char* name = name_of(object);
  if (name[0] == '\0') return Format_ZEPExport_Object_Position(record, buffer, size);
  if (record->key[1] != kExportCutPoint && record->key[1] != kExportPointObject)
    return put(buffer, size, "%s", kUnknown);
  return put(buffer, size, "%s", name);
}

const char* Format_ZEPExport_Container_Label(const ZEPExportParam* record, char* buffer,
                                             std::size_t size, int extra_flags) {
  if (record == nullptr) return put(buffer, size, "%s", kUnknown);
  const int32_t kind = kind_of(record);
  const void* container = kind >= 1 && kind <= 10 ? record->container : nullptr;
  if (container == nullptr) return put(buffer, size, "%s", kUnknown);
  const char* word = known_kind(kind) ? ZEPExport_Loadcomb_Kind[kind].container_word : kUnknown;
  const int flags =
      (known_kind(kind) ? ZEPExport_Loadcomb_Kind[kind].container_flags : 3) | extra_flags;
  char number[kPartSize] = "";
  if (!(flags & kLabelNoNumber) && head_of(container)->id > 0)
    std::snprintf(number, sizeof number, " %d", head_of(container)->id);
  char name[kNameSize];
  name_part(name, flags, container);
  return put(buffer, size, "%s%s%s%s", word, number, "", name);
}

const char* Format_ZEPExport_Item_Label(const ZEPExportParam* record, char* buffer,
                                        std::size_t size, int extra_flags) {
  if (record == nullptr || record->item == nullptr) return put(buffer, size, "%s", kUnknown);
  const int32_t kind = kind_of(record);
  const void* r = nullptr;  // the record that gives the name
  const void* n = nullptr;  // the record that gives the number
  if (kind == 5 || kind == 6) {
    r = n = group_or_generator(record->item);
  } else if (kind == 10) {
    r = record->item;
    n = static_cast<const Lastkollektiv*>(record->item)->parent;
  } else if (kind >= 1 && kind <= 9) {
    r = n = record->item;
  }
  const char* word = known_kind(kind) ? ZEPExport_Loadcomb_Kind[kind].item_word : "";
  const int flags = (known_kind(kind) ? ZEPExport_Loadcomb_Kind[kind].item_flags : 3) | extra_flags;

  char bracket[kPartSize] = "";
  const char* text1 = Get_ZEPExportParam_Text1(record);
  if ((flags & kLabelBracket) && text1 != nullptr && text1[0] != '\0')
    std::snprintf(bracket, sizeof bracket, " [%s]", text1);
  char number[kPartSize] = "";
  if (!(flags & kLabelNoNumber) && n != nullptr && head_of(n)->id > 0) {
    if (r != n)
      std::snprintf(number, sizeof number, " %d/%d", head_of(n)->id, id_or(r, 0));
    else
      std::snprintf(number, sizeof number, " %d", head_of(n)->id);
  }
  char name[kNameSize];
  name_part(name, flags, r);
  return put(buffer, size, "%s%s%s%s", word, number, bracket, name);
}

int Compare_ZEPExport_Objects(const void* a, const void* b) {
  if (a == nullptr || b == nullptr) return compare_presence(a, b);
  const ZEPParamHead* ha = head_of(a);
  const ZEPParamHead* hb = head_of(b);
  if (int c = compare_ints(ha->type, hb->type)) return c;
  if (int c = compare_ints(ha->id, hb->id)) return c;
  return compare_ints(ha->number, hb->number);
}

int Compare_ZEPExportParams(const void* a, const void* b) {
  if (a == nullptr || b == nullptr) return compare_presence(a, b);
  const auto* ra = static_cast<const ZEPExportParam*>(a);
  const auto* rb = static_cast<const ZEPExportParam*>(b);
  const int32_t ka = kind_of(ra);
  const int32_t kb = kind_of(rb);
  if (int c = compare_ints(ra->key[1], rb->key[1])) return c;
  if (int c = compare_ints(id_or(ra->object, -1), id_or(rb->object, -1))) return c;
  if (int c = compare_presence(ra->container, rb->container)) return c;
  if (int c = compare_ints(container_class(ka), container_class(kb))) return c;
  const int32_t ca = container_class(ka) == 0 ? -1 : id_or(ra->container, -1);
  const int32_t cb = container_class(kb) == 0 ? -1 : id_or(rb->container, -1);
  if (int c = compare_ints(ca, cb)) return c;
  if (int c = compare_presence(ra->item, rb->item)) return c;
  bool by_rank = true;
  const bool extremisations = (ka == 6 || ka == 7) && (kb == 6 || kb == 7);
  const bool collectives = (ka == 4 || ka == 10) && (kb == 4 || kb == 10);
  if (extremisations || collectives) {
    const void* ea = concerned(ra, extremisations);
    const void* eb = concerned(rb, extremisations);
    if (ea == nullptr && eb == nullptr) {
      by_rank = false;
    } else {
      if (int c = compare_presence(ea, eb)) return c;
      if (int c = compare_ints(id_or(ea, -1), id_or(eb, -1))) return c;
    }
  }
  if (by_rank)
    if (int c = compare_ints(rank_of(ka), rank_of(kb))) return c;
  if (int c = compare_ints(item_id(ra), item_id(rb))) return c;
  if (int c = compare_ints(ra->key[4], rb->key[4])) return c;
  return compare_ints(ra->key[5], rb->key[5]);
}
