// Export objects: sections, the standard object type, creating, writing and reading objects,
// and the accessors of cut points and point objects (see export_object.h). No module state.
#include "hostlink/export_object.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "base/alloc.h"
#include "base/text_block.h"
#include "base/tokens.h"

namespace {

constexpr const char* kSectionKeys[] = {"#QEX_??????", "#QEX_HEADER", "#QEX_EINWNCHW",
                                        "#QEX_OBJECTS", "#QEX_PARAM"};
constexpr const char* kEndOfText = "#QEX_OBJECT_EOC";
constexpr const char* kEndOfData = "#QEX_OBJECT_EOD";
const char kEmpty[1] = {'\0'};

bool print_ok(int result) { return result >= 0; }

ZEPExportStdData* std_data(const ZEPExportObject* object) {
  if (object == nullptr || object->type != &ZEPExport_Standard_Type) return nullptr;
  return static_cast<ZEPExportStdData*>(object->data);
}

bool is_cut_point(const ZEPExportObject* object) {
  return object != nullptr && object->head.type == kExportCutPoint;
}

}  // namespace

const ZEPExportObjectType ZEPExport_Standard_Type = {1, Create_ZEPExport_StdData,
                                                     Free_ZEPExport_StdData, Read_ZEPExport_StdData,
                                                     Write_ZEPExport_StdData};

const char* Get_ZEPExport_Section_Key(int index) {
  return index >= 1 && index <= 4 ? kSectionKeys[index] : kSectionKeys[0];
}

int Write_ZEPExport_Section(std::FILE* file, int index) {
  if (file == nullptr) return 0;
  return print_ok(std::fprintf(file, "\n%s\n", Get_ZEPExport_Section_Key(index))) ? 1 : 0;
}

int Find_ZEPExport_Section(std::FILE* file, int index, int rewind) {
  if (file == nullptr) return 0;
  return Skip_To_Keyword_Line(file, Get_ZEPExport_Section_Key(index), rewind);
}

int Clear_ZEPParam_Header(ZEPParamHead* head) {
  if (head == nullptr) return 0;
  head->type = 0;
  head->id = 0;
  head->number = 0;
  head->name = nullptr;
  head->text = nullptr;
  return 1;
}

// --- The standard type ---------------------------------------------------------------------

void* Create_ZEPExport_StdData(ZEPExportObject* object) {
  if (object == nullptr) return nullptr;
  return Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ZEPExportStdData));
}

void Free_ZEPExport_StdData(void* data, const ZEPExportObjectType*) {
  auto* std = static_cast<ZEPExportStdData*>(data);
  if (std == nullptr) return;
  ZEPParam_Free(&std->values);
  Mem_Free(__FILE__, __LINE__, "null", std);
}

void* Read_ZEPExport_StdData(std::FILE* file, ZEPExportObject* object) {
  if (file == nullptr || object == nullptr) return nullptr;
  auto* std = static_cast<ZEPExportStdData*>(Create_ZEPExport_StdData(object));
  if (std == nullptr) return nullptr;
  int flags = 0;
  bool ok = std::fscanf(file, " %d", &flags) == 1;
  std->flags = flags;
  if (ok && (flags & kExportStdValues))
    ok = ZEPParam_Read(file, 0, 0, 0, &std->values, kParamSizesFromFile) != 0;
  if (ok) return std;
  Free_ZEPExport_StdData(std, &ZEPExport_Standard_Type);
  return nullptr;
}

int Write_ZEPExport_StdData(std::FILE* file, void* data, const ZEPExportObjectType*) {
  const auto* std = static_cast<const ZEPExportStdData*>(data);
  if (file == nullptr || std == nullptr) return 0;
  if (!print_ok(std::fprintf(file, "%d\n", std->flags))) return 0;
  if ((std->flags & kExportStdValues) && !ZEPParam_Write(file, &std->values)) return 0;
  return 1;
}

// --- Objects -------------------------------------------------------------------------------

ZEPExportObject* Create_ZEPExport_Object(int32_t type_word, int32_t id, int32_t number,
                                         const char* name, int selector, void* data) {
  auto* object =
      static_cast<ZEPExportObject*>(Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ZEPExportObject)));
  if (object == nullptr) return nullptr;
  Clear_ZEPParam_Header(&object->head);
  ZEPParam_Init(&object->values);
  bool ok = ZEPParam_Set_Head(type_word, id, number, name, &object->head) != 0;
  if (selector == kExportStandardSelector) {
    object->type = &ZEPExport_Standard_Type;
    object->data = data != nullptr ? data : ZEPExport_Standard_Type.create(object);
    ok = ok && object->data != nullptr;
  } else {
    object->data = data;
  }
  if (ok) return object;
  Free_ZEPExport_Object(object);
  return nullptr;
}

void Free_ZEPExport_Object(ZEPExportObject* object) {
  if (object == nullptr) return;
  if (object->type != nullptr && object->data != nullptr && object->type->free != nullptr)
    object->type->free(object->data, object->type);
  ZEPParam_Free_Head(&object->head);
  ZEPParam_Free(&object->values);
  Mem_Free(__FILE__, __LINE__, "null", object->text);
  Mem_Free(__FILE__, __LINE__, "null", object);
}

int Write_ZEPExport_Data(std::FILE* file, ZEPExportObject* object) {
  if (file == nullptr || object == nullptr) return 0;
  if (!ZEPParam_Write(file, &object->values)) return 0;
  if (object->text != nullptr &&
      (Write_Text_Block(file, object->text) != 0 ||
       !print_ok(std::fprintf(file, "%s\n", kEndOfText))))
    return 0;
  const ZEPExportObjectType* type = object->type;
  if (type == nullptr) return 1;
  if (type->write != nullptr && !type->write(file, object->data, type)) return 0;
  if (type->code != 0 && !print_ok(std::fprintf(file, "\n%s\n", kEndOfData))) return 0;
  return 1;
}

int Write_ZEPExport_Object(std::FILE* file, ZEPExportObject* object) {
  if (file == nullptr || object == nullptr) return 0;
  const int32_t count =
      (object->type != nullptr ? object->type->code : 0) | (object->text != nullptr ? kExportHasText : 0);
  if (std::fputc('\n', file) == EOF || !ZEPParam_Write_Head(file, &object->head) ||
      !print_ok(std::fprintf(file, "%d\n", count)))
    return 0;
  return Write_ZEPExport_Data(file, object);
}

ZEPExportObject* Read_ZEPExport_Object(std::FILE* file) {
  if (file == nullptr) return nullptr;
  ZEPExportObject* object = Create_ZEPExport_Object(0, 0, 0, nullptr, 0, nullptr);
  if (object == nullptr) return nullptr;
  int count = 0;
  bool ok = ZEPParam_Read_Head(file, &object->head) != 0 && std::fscanf(file, " %d", &count) == 1;
  if (ok) ok = ZEPParam_Read(file, 0, 0, 0, &object->values, kParamSizesFromFile) != 0;
  if (ok && (count & kExportHasText)) {
    count &= ~kExportHasText;
    object->text = Read_Text_Block(file);
    ok = object->text != nullptr;
    if (ok) Skip_To_Keyword_Line(file, kEndOfText, 0);
  }
  if (!ok) {
    Free_ZEPExport_Object(object);
    return nullptr;
  }
  if (count == ZEPExport_Standard_Type.code) {
    object->type = &ZEPExport_Standard_Type;
    object->data = ZEPExport_Standard_Type.read(file, object);
  }
  // Type data of a type this program does not know are passed over.
  if (count != 0) Skip_To_Keyword_Line(file, kEndOfData, 0);
  return object;
}

int Set_ZEPExport_Object_Text(ZEPExportObject* object, const char* text) {
  if (object == nullptr) return 0;
  char* copy = nullptr;
  if (text != nullptr && text[0] != '\0') {
    copy = Mem_Strdup(__FILE__, __LINE__, "null", text);
    if (copy == nullptr) return 0;
  }
  Mem_Free(__FILE__, __LINE__, "null", object->text);
  object->text = copy;
  return 1;
}

const char* Get_ZEPExport_Object_Text(const ZEPExportObject* object) {
  return object != nullptr ? object->text : nullptr;
}

// --- Cut points and point objects ------------------------------------------------------------

int32_t Get_ZEPExport_Int(const ZEPExportObject* object, int32_t type_word, int32_t i) {
  if (object == nullptr || object->data == nullptr || object->head.type != type_word) return 0;
  return ZEPParam_Get_Int(&object->values, i);
}

double Get_ZEPExport_Double(const ZEPExportObject* object, int32_t type_word, int32_t i) {
  if (object == nullptr || object->data == nullptr || object->head.type != type_word) return 0.0;
  return ZEPParam_Get_Double(&object->values, i);
}

const char* Get_ZEPExport_Text(const ZEPExportObject* object, int32_t type_word, int32_t i) {
  if (object == nullptr || object->data == nullptr || object->head.type != type_word) return kEmpty;
  const char* text = ZEPParam_Get_Text(&object->values, i);
  return text != nullptr ? text : kEmpty;
}

int32_t Get_ZEPExport_Point_Code(const ZEPExportObject* object) {
  if (object == nullptr ||
      (object->head.type != kExportCutPoint && object->head.type != kExportPointObject))
    return 0;
  return ZEPParam_Get_Int(&object->values, 2);
}

int Get_ZEPExport_Schnitt(const ZEPExportObject* object, ZEPExportSchnitt* cut) {
  if (cut == nullptr) return 0;
  *cut = ZEPExportSchnitt{};
  if (object == nullptr || object->data == nullptr) return 0;
  const ZEPExportStdData* std = std_data(object);
  if (!is_cut_point(object) || std == nullptr || !(std->flags & kExportStdValues)) return 1;
  ZEPParam_Get_All(&std->values, cut->ints, nullptr, 5, cut->doubles, nullptr, 8, &cut->text,
                   nullptr, 1);
  if (cut->text == nullptr) cut->text = kEmpty;
  return 1;
}

int Set_ZEPExport_Schnitt(ZEPExportObject* object, const ZEPExportSchnitt* cut) {
  ZEPExportStdData* std = std_data(object);
  if (!is_cut_point(object) || std == nullptr) return 0;
  if (cut != nullptr) {
    std->flags |= kExportStdValues;
    return ZEPParam_Set_Mapped(&std->values, cut->ints, nullptr, 5, nullptr, cut->doubles, nullptr,
                               8, nullptr, &cut->text, nullptr, 1, nullptr);
  }
  std->flags &= ~kExportStdValues;
  const int32_t ints[5] = {};
  const double doubles[8] = {};
  const int32_t clear_text = -1;  // a negative source empties the slot
  return ZEPParam_Set_Mapped(&std->values, ints, nullptr, 5, nullptr, doubles, nullptr, 8, nullptr,
                             nullptr, &clear_text, 1, nullptr);
}

int Get_ZEPExport_Axes(const ZEPExportObject* object, double* axes, int mode, int transpose) {
  if (object == nullptr || axes == nullptr) return 0;
  const ZEPParam* v = &object->values;
  double* m = axes + 3;
  for (int i = 0; i < 12; ++i) axes[i] = 0.0;
  m[0] = m[4] = m[8] = 1.0;
  if (object->head.type == kExportCutPoint) {
    for (int i = 0; i < 3; ++i) axes[i] = ZEPParam_Get_Double(v, 1 + i);
    const double a = ZEPParam_Get_Double(v, 13);
    const bool turned = std::fabs(a) > 1e-10;
    const double c = std::cos(a);
    const double s = std::sin(a);
    if (mode == 2) {
      if (turned) {
        m[3] = 0.0, m[4] = c, m[5] = s;
        m[6] = 0.0, m[7] = -s, m[8] = c;
      }
    } else {
      for (int i = 0; i < 9; ++i) m[i] = ZEPParam_Get_Double(v, 4 + i);
      // A turn about the first local axis: the second and third columns rotate by a.
      if (mode == 1 && turned)
        for (int row = 0; row < 3; ++row) {
          double* r = m + 3 * row;
          const double m2 = r[1];
          const double m3 = r[2];
          r[1] = m2 * c - m3 * s;
          r[2] = m2 * s + m3 * c;
        }
    }
  } else if (object->head.type == kExportPointObject) {
    for (int i = 0; i < 3; ++i) axes[i] = ZEPParam_Get_Double(v, i);
    for (int i = 0; i < 9; ++i) m[i] = ZEPParam_Get_Double(v, 3 + i);
  }
  if (transpose == 1)
    for (int row = 0; row < 3; ++row)
      for (int col = row + 1; col < 3; ++col) std::swap(m[3 * row + col], m[3 * col + row]);
  return 1;
}
