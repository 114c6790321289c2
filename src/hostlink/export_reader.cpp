// The export-file reader: the reader context with its two lists, reading a whole file and
// resolving every parameter record to its object and to its load case or check part (see
// export_param.h). No module state: everything read belongs to the caller's reader.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/console.h"
#include "hostlink/export_object.h"
#include "hostlink/export_param.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

const ZEPParamHead* head_of(const void* record) { return static_cast<const ZEPParamHead*>(record); }

bool number_is(const void* record, int32_t number) {
  return record != nullptr && head_of(record)->number == number;
}

void free_lists(ZEPExportReader* reader) {
  Clear_ZEPExport_Reader_Lists(reader);
  PtrArr_Free(reader->objects);
  PtrArr_Free(reader->params);
  reader->objects = nullptr;
  reader->params = nullptr;
}

// The search of one load-case kind over the reader's own sets: the first candidate whose
// head number is key 2.
struct Found {
  void* container = nullptr;
  void* item = nullptr;
};

Found find_load_case(Einwirkungsgruppe* actions, int32_t number) {
  for (int32_t a = 0; a < Count_Einwirkung(actions); ++a) {
    Einwirkung* action = Get_Einwirkung(actions, a);
    for (int32_t i = 0; i < Count_Lastfall(action); ++i)
      if (Lastfall* lastfall = Get_Lastfall(action, i); number_is(lastfall, number))
        return {action, lastfall};
  }
  return {};
}

Found find_action(Einwirkungsgruppe* actions, int32_t number) {
  for (int32_t a = 0; a < Count_Einwirkung(actions); ++a)
    if (Einwirkung* action = Get_Einwirkung(actions, a); number_is(action, number))
      return {action, action};
  return {};
}

// The item of kinds 4 to 8 and 10 inside one check, or null.
void* find_in_check(Nachweis* check, int32_t kind, int32_t number) {
  switch (kind) {
    case 4:
      for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i)
        if (Lastkollektiv* c = Get_Lastkollektiv(check, i); number_is(c, number)) return c;
      return nullptr;
    case 5:
      for (int32_t i = 0; i < Count_LastkollektivGruppe(check); ++i)
        if (LastkollektivGruppe* g = Get_LastkollektivGruppe(check, i); number_is(g, number))
          return g;
      return nullptr;
    case 6:
      for (int32_t e = 0; e < Count_Extremierung(check); ++e) {
        Extremierung* extremisation = Get_Extremierung(check, e);
        for (int32_t i = 0; i < Count_Extremierung_Gruppe(extremisation); ++i)
          if (LastkollektivGruppe* g = Get_Extremierung_Gruppe(extremisation, i);
              number_is(g, number))
            return g;
      }
      return nullptr;
    case 7:
      for (int32_t i = 0; i < Count_Extremierung(check); ++i)
        if (Extremierung* e = Get_Extremierung(check, i); number_is(e, number)) return e;
      return nullptr;
    case 8:
      return number_is(check, number) ? check : nullptr;
    case 10:
      for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i) {
        const Lastkollektiv* collective = Get_Lastkollektiv(check, i);
        for (int32_t v = 0; v < Count_Lastkollektiv_Variante(collective); ++v)
          if (Lastkollektiv* variant = Get_Lastkollektiv_Variante(collective, v);
              number_is(variant, number))
            return variant;
      }
      return nullptr;
    default:
      return nullptr;
  }
}

Found find_check_part(Nachweisgruppe* checks, int32_t kind, int32_t number) {
  for (int32_t n = 0; n < Count_Nachweis(checks); ++n) {
    Nachweis* check = Get_Nachweis(checks, n);
    if (void* item = find_in_check(check, kind, number)) return {check, item};
  }
  return {};
}

// The reader's full path of at most 260 characters; false when there is none.
bool store_path(ZEPExportReader* reader, const char* path) {
  const std::string host = Host_Path(path);
  char* full = realpath(host.c_str(), nullptr);
  const std::string chosen = full != nullptr ? full : host;
  std::free(full);
  if (chosen.empty() || chosen.size() >= sizeof reader->path) return false;
  std::memcpy(reader->path, chosen.c_str(), chosen.size() + 1);
  return true;
}

bool read_objects(std::FILE* file, ZEPExportReader* reader) {
  for (;;) {
    ZEPExportObject* object = Read_ZEPExport_Object(file);
    if (object == nullptr) return false;
    if (object->head.type == kExportBlockEnd) {
      Free_ZEPExport_Object(object);
      PtrArr_Sort(reader->objects, Compare_ZEPExport_Objects);
      return true;
    }
    if (!Add_ZEPExport_Reader_Object(reader, object)) {
      Free_ZEPExport_Object(object);
      return false;
    }
  }
}

// Reads the records of "#QEX_PARAM" to the end of the file or the first unreadable one.
bool read_params(std::FILE* file, const ZEPExportParam* filter, ZEPExportReader* reader,
                 ZEPExportParam_Accept accept, void* user) {
  for (;;) {
    ZEPExportParam* record = Create_ZEPExportParam();
    if (record == nullptr) return false;
    if (!Read_ZEPExportParam(file, filter, record)) {
      Free_ZEPExportParam(record);
      PtrArr_Sort(reader->params, Compare_ZEPExportParams);
      return true;
    }
    record->object = Find_ZEPExportParam_Obj(record, reader);
    bool keep = record->object != nullptr &&
                Find_ZEPExportParam_Loadcomb(record, reader, &record->container, &record->item);
    if (keep) record->table = Get_ZEPExportParam_Component_Table(record);
    keep = keep && record->table != nullptr && (accept == nullptr || accept(record, user) != 0);
    if (!keep) {
      Free_ZEPExportParam(record);
      continue;
    }
    if (!Add_ZEPExport_Reader_Param(reader, record)) {
      Free_ZEPExportParam(record);
      return false;
    }
  }
}

}  // namespace

// --- Reader context ------------------------------------------------------------------------------

int Init_ZEPExport_Reader(ZEPExportReader* reader) {
  if (reader == nullptr) return 0;
  *reader = ZEPExportReader{};
  reader->objects = PtrArr_New(0);
  reader->params = PtrArr_New(0);
  return reader->objects != nullptr && reader->params != nullptr ? 1 : 0;
}

void Clear_ZEPExport_Reader_Lists(ZEPExportReader* reader) {
  if (reader == nullptr) return;
  while (PtrArr_Count(reader->params) > 0)
    Free_ZEPExportParam(
        static_cast<ZEPExportParam*>(PtrArr_Remove(reader->params, PtrArr_Count(reader->params) - 1)));
  while (PtrArr_Count(reader->objects) > 0)
    Free_ZEPExport_Object(static_cast<ZEPExportObject*>(
        PtrArr_Remove(reader->objects, PtrArr_Count(reader->objects) - 1)));
}

void Free_ZEPExport_Reader(ZEPExportReader* reader) {
  if (reader == nullptr) return;
  Free_ZEPExport_Object(reader->header);
  // The check set refers to the actions: it goes first.
  Free_ZEPExport_EinwNchw(reader->actions, reader->checks);
  free_lists(reader);
  *reader = ZEPExportReader{};
}

int Read_ZEPExport_Param_File(const char* path, const ZEPExportParam* filter,
                              ZEPExportReader* reader, ZEPExportParam_Accept accept, void* user) {
  if (reader == nullptr) return 0;
  if (!Init_ZEPExport_Reader(reader) || path == nullptr || !store_path(reader, path)) {
    Free_ZEPExport_Reader(reader);
    return 0;
  }
  std::FILE* file = std::fopen(reader->path, "r");
  const auto fail = [&]() {
    if (file != nullptr) std::fclose(file);
    Free_ZEPExport_Reader(reader);
    return 0;
  };
  if (file == nullptr || !Find_ZEPExport_Section(file, 1, 0)) return fail();
  reader->header = Read_ZEPExport_Header(file);
  if (reader->header == nullptr || !Find_ZEPExport_Section(file, 2, 0) ||
      !Read_ZEPExport_EinwNchw(file, &reader->actions, &reader->checks) ||
      !Find_ZEPExport_Section(file, 3, 0) || !read_objects(file, reader) ||
      !Find_ZEPExport_Section(file, 4, 0) || !read_params(file, filter, reader, accept, user))
    return fail();
  std::fclose(file);
  return 1;
}

// --- The two lists ---------------------------------------------------------------------------------

int Add_ZEPExport_Reader_Object(ZEPExportReader* reader, ZEPExportObject* object) {
  return reader != nullptr ? ParamList_Append(reader->objects, object) : 0;
}
ZEPExportObject* Remove_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t index) {
  return reader != nullptr
             ? static_cast<ZEPExportObject*>(ParamList_Remove(reader->objects, index))
             : nullptr;
}
int32_t Count_ZEPExport_Reader_Object(const ZEPExportReader* reader) {
  return reader != nullptr ? ParamList_Count(reader->objects) : 0;
}
int32_t Index_Of_ZEPExport_Reader_Object(const ZEPExportReader* reader,
                                         const ZEPExportObject* object) {
  return reader != nullptr ? ParamList_Index_Of(reader->objects, object) : -1;
}
ZEPExportObject* Get_ZEPExport_Reader_Object(const ZEPExportReader* reader, int32_t index) {
  return reader != nullptr ? static_cast<ZEPExportObject*>(ParamList_Get(reader->objects, index))
                           : nullptr;
}
int Insert_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t index, ZEPExportObject* object) {
  return reader != nullptr ? ParamList_Insert(reader->objects, index, object) : 0;
}
int Swap_ZEPExport_Reader_Object(ZEPExportReader* reader, int32_t a, int32_t b) {
  return reader != nullptr ? ParamList_Swap(reader->objects, a, b) : 0;
}
ZEPExportObject* Find_ZEPExport_Reader_Object(const ZEPExportReader* reader, int32_t id) {
  return reader != nullptr ? static_cast<ZEPExportObject*>(ParamList_Find_Id(reader->objects, id))
                           : nullptr;
}
ZEPExportObject* Find_ZEPExport_Reader_Object_Number(const ZEPExportReader* reader,
                                                     int32_t number) {
  return reader != nullptr
             ? static_cast<ZEPExportObject*>(ParamList_Find_Number(reader->objects, number))
             : nullptr;
}
ZEPExportObject* Find_ZEPExport_Reader_Object_Name(const ZEPExportReader* reader,
                                                   const char* name) {
  return reader != nullptr
             ? static_cast<ZEPExportObject*>(ParamList_Find_Name(reader->objects, name))
             : nullptr;
}
void Sort_ZEPExport_Reader_Object(ZEPExportReader* reader) {
  if (reader != nullptr) ParamList_Sort_By_Id(reader->objects);
}

int Add_ZEPExport_Reader_Param(ZEPExportReader* reader, ZEPExportParam* record) {
  return reader != nullptr ? ParamList_Append(reader->params, record) : 0;
}
ZEPExportParam* Remove_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t index) {
  return reader != nullptr ? static_cast<ZEPExportParam*>(ParamList_Remove(reader->params, index))
                           : nullptr;
}
int32_t Count_ZEPExport_Reader_Param(const ZEPExportReader* reader) {
  return reader != nullptr ? ParamList_Count(reader->params) : 0;
}
int32_t Index_Of_ZEPExport_Reader_Param(const ZEPExportReader* reader,
                                        const ZEPExportParam* record) {
  return reader != nullptr ? ParamList_Index_Of(reader->params, record) : -1;
}
ZEPExportParam* Get_ZEPExport_Reader_Param(const ZEPExportReader* reader, int32_t index) {
  return reader != nullptr ? static_cast<ZEPExportParam*>(ParamList_Get(reader->params, index))
                           : nullptr;
}
int Insert_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t index, ZEPExportParam* record) {
  return reader != nullptr ? ParamList_Insert(reader->params, index, record) : 0;
}
int Swap_ZEPExport_Reader_Param(ZEPExportReader* reader, int32_t a, int32_t b) {
  return reader != nullptr ? ParamList_Swap(reader->params, a, b) : 0;
}

namespace {

ZEPExportParam* find_param_by_key(const ZEPExportReader* reader, int k, int32_t value) {
  if (reader == nullptr) return nullptr;
  for (int32_t i = 0; i < PtrArr_Count(reader->params); ++i) {
    auto* record = static_cast<ZEPExportParam*>(PtrArr_Get(reader->params, i));
    if (record != nullptr && record->key[k] == value) return record;
  }
  return nullptr;
}

int compare_key1(const void* a, const void* b) {
  const int32_t ka = static_cast<const ZEPExportParam*>(a)->key[1];
  const int32_t kb = static_cast<const ZEPExportParam*>(b)->key[1];
  return (ka > kb) - (ka < kb);
}

}  // namespace

ZEPExportParam* Find_ZEPExport_Reader_Param(const ZEPExportReader* reader, int32_t id) {
  return find_param_by_key(reader, 1, id);
}
ZEPExportParam* Find_ZEPExport_Reader_Param_Number(const ZEPExportReader* reader,
                                                   int32_t number) {
  return find_param_by_key(reader, 2, number);
}
void Sort_ZEPExport_Reader_Param(ZEPExportReader* reader) {
  if (reader != nullptr) PtrArr_Sort(reader->params, compare_key1);
}

// --- Lookups ---------------------------------------------------------------------------------------

ZEPExportObject* Find_ZEPExportParam_Obj_By_Number(int32_t type_word, int32_t number,
                                                   const ZEPExportReader* reader) {
  if (reader == nullptr) return nullptr;
  for (int32_t i = 0; i < PtrArr_Count(reader->objects); ++i) {
    auto* object = static_cast<ZEPExportObject*>(PtrArr_Get(reader->objects, i));
    if (object != nullptr && object->head.type == type_word && object->head.number == number)
      return object;
  }
  return nullptr;
}

ZEPExportObject* Find_ZEPExportParam_Obj(const ZEPExportParam* record,
                                         const ZEPExportReader* reader) {
  if (record == nullptr || reader == nullptr) return nullptr;
  ZEPExportObject* object = Find_ZEPExportParam_Obj_By_Number(record->key[1], record->key[0], reader);
  if (object == nullptr)
    Console_Printf("Find_ZEPExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", record->key[1],
                   record->key[0]);
  return object;
}

int Find_ZEPExportParam_Loadcomb(const ZEPExportParam* record, const ZEPExportReader* reader,
                                 void** container, void** item) {
  if (container != nullptr) *container = nullptr;
  if (item != nullptr) *item = nullptr;
  if (record == nullptr || reader == nullptr) return 0;
  const int32_t kind = record->key[3];
  const int32_t number = record->key[2];
  Found found;
  switch (kind) {
    case 1:
    case 2:
      found = find_load_case(reader->actions, number);
      break;
    case 3:
      found = find_action(reader->actions, number);
      break;
    case 4: case 5: case 6: case 7: case 8: case 10:
      found = find_check_part(reader->checks, kind, number);
      break;
    case 9:
      found = {reader->checks, reader->checks};
      break;
    default:
      break;
  }
  if (found.container == nullptr || found.item == nullptr) {
    Console_Printf("Find_ZEPExportParam_Loadcomb: (type=%d, ID=%d) nicht gefunden\n", kind, number);
    return 0;
  }
  if (container != nullptr) *container = found.container;
  if (item != nullptr) *item = found.item;
  return 1;
}
