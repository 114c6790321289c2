// Export parameter records: creation, the key line, reading and writing, the accessors and
// the result-component tables (see export_param.h). No module state.
#include "hostlink/export_param.h"

#include "base/alloc.h"
#include "base/tokens.h"

namespace {

constexpr const char* kMark = "<QEX";
const char kEmpty[1] = {'\0'};

// Result components in the local axes l, m, n (parameter kinds 0 and 2) and in the axes
// r, s, t (kinds 1 and 3); the records store their doubles in this order. The names and
// units hold single code page 850 bytes (0x89 the rotation unit, 0xC1 and 0xD3 the axis
// indices) that the environment's fonts show.
constexpr ZEPExport_Component kLmn[] = {
    {"ul", "mm", 0},       {"um", "mm", 1},       {"un", "mm", 2},     {"vl", "\x89", 3},
    {"vm", "\x89", 4},     {"vn", "\x89", 5},     {"N", "kN", 6},      {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},    {"T", "kN/m", 9},      {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
constexpr ZEPExport_Component kRst[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},   {"ut", "mm", 14},   {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17}, {"APr", "kN", 18},  {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24}};
constexpr ZEPExport_Component_Table kLmnTable = {2, 13, kLmn};
constexpr ZEPExport_Component_Table kRstTable = {2, 13, kRst};

bool print_ok(int result) { return result >= 0; }

bool carries_extras(const ZEPExportParam* record) {
  return record != nullptr && (record->key[6] == 2 || record->key[6] == 3);
}

// The character that ends a key field: '|', '\n' (CR LF taken as one), EOF, or another.
int field_end(std::FILE* file) {
  int c = std::fgetc(file);
  if (c == '\r') {
    const int next = std::fgetc(file);
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file);
  }
  return c;
}

}  // namespace

// Label words, flags and ranks by load-case kind (key 3); the ranks order the records.
const ZEPExport_Loadcomb_Kind_Row ZEPExport_Loadcomb_Kind[kExportKindCount] = {
    {"System", "", 3, 3, 1},
    {"Einwirkung", "Lastfall", 0, 0, 2},
    {"Einwirkung", "Imperfektion", 0, 0, 103},
    {"Einwirkung", "Einwirkung", 0, 6, 4},
    {"Nachweis", "Extremierung", 0, 4, 1002},
    {"Nachweis", "Lastkollektiv", 0, 0, 1003},
    {"Nachweis", "Generierung", 0, 4, 1011},
    {"Nachweis", "Generierung", 0, 6, 1012},
    {"Nachweis", "Zusammenfassung Nachweis", 0, 6, 2001},
    {"Zusammenfassung", "", 3, 7, 3001},
    {"Nachweis", "Extremierung", 0, 4, 1001},
};

// --- Records -------------------------------------------------------------------------------

int Init_ZEPExportParam(ZEPExportParam* record) {
  if (record == nullptr) return 0;
  *record = ZEPExportParam{};
  for (int32_t& k : record->key) k = -1;
  return 1;
}

ZEPExportParam* Create_ZEPExportParam() {
  auto* record = static_cast<ZEPExportParam*>(
      Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ZEPExportParam)));
  Init_ZEPExportParam(record);
  return record;
}

void Free_ZEPExportParam(ZEPExportParam* record) {
  if (record == nullptr) return;
  ZEPParam_Free(&record->values);
  Mem_Free(__FILE__, __LINE__, "null", record);
}

int Init_ZEPExportParam_Key(ZEPExportParam* key) { return Init_ZEPExportParam(key); }

int Size_ZEPExportParam_Key(ZEPExportParam* key, int32_t ints, int32_t doubles, int32_t texts) {
  return key != nullptr ? ZEPParam_Resize(&key->values, ints, doubles, texts) : 0;
}

int Free_ZEPExportParam_Key(ZEPExportParam* key) {
  return key != nullptr ? ZEPParam_Free(&key->values) : 0;
}

int Size_ZEPExportParam(ZEPExportParam* record, int32_t ints, int32_t doubles, int32_t texts) {
  return Size_ZEPExportParam_Key(record, ints, doubles, texts);
}

int Free_ZEPExportParam_Values(ZEPExportParam* record) { return Free_ZEPExportParam_Key(record); }

// --- File form -------------------------------------------------------------------------------

int Write_ZEPExportParam_Mark(std::FILE* file) {
  if (file == nullptr) return 0;
  return print_ok(std::fprintf(file, "\n%s\n", kMark)) ? 1 : 0;
}

int Write_ZEPExportParam_Key(std::FILE* file, const ZEPExportParam* record) {
  if (file == nullptr || record == nullptr) return 0;
  const int32_t* k = record->key;
  return print_ok(std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", k[0], k[1], k[2], k[3], k[4], k[5],
                               k[6]))
             ? 1
             : 0;
}

int Write_ZEPExportParam(std::FILE* file, const ZEPExportParam* record) {
  if (file == nullptr || record == nullptr) return 0;
  return Write_ZEPExportParam_Mark(file) && Write_ZEPExportParam_Key(file, record) &&
                 ZEPParam_Write(file, &record->values)
             ? 1
             : 0;
}

int Find_ZEPExportParam_Mark(std::FILE* file, int rewind) {
  return Skip_To_Keyword_Line(file, kMark, rewind);
}

int Read_ZEPExportParam_Key(std::FILE* file, ZEPExportParam* record) {
  if (file == nullptr || record == nullptr) return 0;
  for (int32_t& k : record->key) k = -1;
  for (int i = 0; i < kExportKeyCount; ++i) {
    // Every field begins with its number: no blanks, and no line end that %d would skip.
    const int first = std::fgetc(file);
    if (first == EOF) return 0;
    std::ungetc(first, file);
    if (!(first == '-' || first == '+' || (first >= '0' && first <= '9'))) return 0;
    int value = 0;
    if (std::fscanf(file, "%d", &value) != 1) return 0;
    record->key[i] = value;
    const int c = field_end(file);
    if (c == '\n' || c == EOF) return 1;
    if (c != '|') return 0;
  }
  Skip_Line(file);
  return 1;
}

int Match_ZEPExportParam_Key(const ZEPExportParam* record, const ZEPExportParam* filter) {
  if (filter == nullptr) return 1;
  if (record == nullptr) return 0;
  for (int i = 0; i < kExportKeyCount; ++i)
    if (filter->key[i] != -1 && filter->key[i] != record->key[i]) return 0;
  return 1;
}

int Read_ZEPExportParam(std::FILE* file, const ZEPExportParam* filter, ZEPExportParam* record) {
  if (file == nullptr || record == nullptr) return 0;
  for (;;) {
    if (!Find_ZEPExportParam_Mark(file, 0)) return 0;
    if (!Read_ZEPExportParam_Key(file, record)) return 0;
    if (Match_ZEPExportParam_Key(record, filter)) break;
  }
  ZEPParam_Free(&record->values);
  return ZEPParam_Read(file, 0, 0, 0, &record->values, kParamSizesFromFile);
}

// --- Accessors -------------------------------------------------------------------------------

int32_t Get_ZEPExportParam_Key(const ZEPExportParam* record, int i) {
  return record != nullptr && i >= 0 && i < kExportKeyCount ? record->key[i] : 0;
}

int32_t Get_ZEPExportParam_Int(const ZEPExportParam* record, int32_t i) {
  return record != nullptr ? ZEPParam_Get_Int(&record->values, i) : 0;
}

double Get_ZEPExportParam_Double(const ZEPExportParam* record, int32_t i) {
  return record != nullptr ? ZEPParam_Get_Double(&record->values, i) : 0.0;
}

const char* Get_ZEPExportParam_Text(const ZEPExportParam* record, int32_t i) {
  const char* text = record != nullptr ? ZEPParam_Get_Text(&record->values, i) : nullptr;
  return text != nullptr ? text : kEmpty;
}

int32_t Get_ZEPExportParam_First_Int(const ZEPExportParam* record) {
  return carries_extras(record) ? ZEPParam_Get_Int(&record->values, 0) : 0;
}

double Get_ZEPExportParam_Kmod(const ZEPExportParam* record) {
  return carries_extras(record) ? ZEPParam_Get_Double(&record->values, 12) : 0.0;
}

const char* Get_ZEPExportParam_Text0(const ZEPExportParam* record) {
  return carries_extras(record) ? ZEPParam_Get_Text(&record->values, 0) : nullptr;
}

const char* Get_ZEPExportParam_Text1(const ZEPExportParam* record) {
  if (!carries_extras(record) || record->key[4] < 0) return nullptr;
  return ZEPParam_Get_Text(&record->values, 1);
}

// --- Component tables --------------------------------------------------------------------------

const ZEPExport_Component_Table* Get_ZEPExport_Component_Table(int32_t parameter_kind) {
  if (parameter_kind == 0 || parameter_kind == 2) return &kLmnTable;
  if (parameter_kind == 1 || parameter_kind == 3) return &kRstTable;
  return nullptr;
}

const ZEPExport_Component_Table* Get_ZEPExportParam_Component_Table(const ZEPExportParam* record) {
  return record != nullptr ? Get_ZEPExport_Component_Table(record->key[6]) : nullptr;
}

int Find_ZEPExport_Component_Index(const ZEPExport_Component_Table* table, int32_t id) {
  if (table == nullptr || table->entries == nullptr) return -1;
  for (int i = 0; i < table->count; ++i)
    if (table->entries[i].id == id) return i;
  return -1;
}

const ZEPExport_Component* Find_ZEPExport_Component(const ZEPExport_Component_Table* table,
                                                    int32_t id) {
  const int i = Find_ZEPExport_Component_Index(table, id);
  return i >= 0 ? &table->entries[i] : nullptr;
}

int Get_ZEPExportParam_Components(const ZEPExportParam* record, const int32_t* ids, int count,
                                  double* out) {
  if (out == nullptr || count <= 0) return 0;
  for (int j = 0; j < count; ++j) out[j] = 0.0;
  if (record == nullptr) return 0;
  const ZEPExport_Component_Table* table =
      record->table != nullptr ? record->table : Get_ZEPExportParam_Component_Table(record);
  if (ids == nullptr) {
    for (int j = 0; j < count; ++j) out[j] = ZEPParam_Get_Double(&record->values, j);
    return 1;
  }
  if (table == nullptr) return 0;
  for (int j = 0; j < count; ++j) {
    const int position = Find_ZEPExport_Component_Index(table, ids[j]);
    if (position >= 0) out[j] = ZEPParam_Get_Double(&record->values, position);
  }
  return 1;
}
