// Check data (NwData), the row table of the default check type and its text form, and the
// built-in check-type lookups (layouts in check_data.h).
//
// The reader of default check data is lenient by design: it keeps what it could read and
// leaves the file where reading stopped, so the check-set reader fails on the record
// behind it. Counts taken from the file are bounded before anything is allocated for them;
// values beyond the ten ints and doubles, the 12 ints of a row and the 2 of a pair are read
// and dropped. The arrays of a row table only grow; a failed growth keeps the old content.
// Module state: none of its own (the switches live in check_types.cpp).
#include "loads/check_data.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "base/alloc.h"
#include "loads/generation_rule.h"

namespace {

constexpr int32_t kDefaultCount = 10;
// More rows or pairs than this in one check can only come from a damaged file.
constexpr int32_t kMaxFileRows = 1 << 16;

constexpr NwRow kDefaultRow = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
constexpr NwPair kDefaultPair = {-1, 1};

// Grows an array of fixed-size int records to n, new records set to `fill`.
template <typename Record>
bool grow(Record** array, int32_t* allocated, int32_t n, const Record& fill) {
  if (n <= *allocated) return true;
  auto* grown = static_cast<Record*>(Mem_Realloc(__FILE__, __LINE__, "null", *array,
                                                 static_cast<std::size_t>(n) * sizeof(Record)));
  if (grown == nullptr) return false;
  for (int32_t i = *allocated; i < n; ++i) std::memcpy(grown[i], fill, sizeof(Record));
  *array = grown;
  *allocated = n;
  return true;
}

bool read_int(std::FILE* file, int32_t* value) { return std::fscanf(file, " %d", value) == 1; }

// Reads `count` values of one kind, keeping those that fit into `kept`.
template <typename T>
bool read_values(std::FILE* file, const char* format, int32_t count, T* values, int32_t kept) {
  for (int32_t i = 0; i < count; ++i) {
    T value{};
    if (std::fscanf(file, format, &value) != 1) return false;
    if (i < kept) values[i] = value;
  }
  return true;
}

// "rows columns" and then the rows; false when reading has to stop.
bool read_rows(std::FILE* file, NwRowTable* table) {
  int32_t rows = 0;
  int32_t columns = 0;
  if (std::fscanf(file, " %d%d", &rows, &columns) != 2 || rows > kMaxFileRows) return false;
  if (!Reserve_NwRows(table, rows)) return false;
  for (int32_t r = 0; r < rows; ++r) {
    int32_t* row = Use_NwRow(table, r);
    if (row == nullptr || !read_values(file, " %d", columns, row, kNwRowInts)) return false;
  }
  return true;
}

bool read_pairs(std::FILE* file, NwRowTable* table) {
  int32_t pairs = 0;
  int32_t columns = 0;
  if (std::fscanf(file, " %d%d", &pairs, &columns) != 2 || pairs > kMaxFileRows) return false;
  if (!Reserve_NwPairs(table, pairs)) return false;
  for (int32_t p = 0; p < pairs; ++p) {
    table->pairs_used = p + 1;
    if (!read_values(file, " %d", columns, table->pairs[p], kNwPairInts)) return false;
  }
  return true;
}

bool print_ints(std::FILE* file, const int32_t* values, int32_t count, int32_t per_line) {
  for (int32_t i = 0; i < count; ++i)
    if (std::fprintf(file, "%c%d", i % per_line == 0 ? '\n' : ' ', values[i]) < 0) return false;
  return std::fputc('\n', file) != EOF;
}

bool write_row_table(std::FILE* file, const NwRowTable* table) {
  if (table == nullptr) return std::fputs("0 0\n0 0\n", file) != EOF;
  const int32_t rows = std::max(table->rows_used, 0);
  const int32_t pairs = std::max(table->pairs_used, 0);
  return std::fprintf(file, "%d %d", rows, kNwRowInts) >= 0 &&
         print_ints(file, rows > 0 ? table->rows[0] : nullptr, rows * kNwRowInts, kNwRowInts) &&
         std::fprintf(file, "%d %d", pairs, kNwPairInts) >= 0 &&
         print_ints(file, pairs > 0 ? table->pairs[0] : nullptr, pairs * kNwPairInts, kNwPairInts);
}

void* create_hook(void* owner) { return Create_Default_NwData(static_cast<Nachweis*>(owner)); }
void free_hook(void* data, const NwTypeDesc*) { Free_Default_NwData(static_cast<NwData*>(data)); }
void* read_hook(std::FILE* file, void* owner, Einwirkungsgruppe*) {
  return Read_Default_NwData(file, static_cast<Nachweis*>(owner));
}
int write_hook(std::FILE* file, void*, void* data, const NwTypeDesc*) {
  return Write_Default_NwData(file, static_cast<const NwData*>(data));
}

}  // namespace

const NwTypeDesc NwTyp_Default = {0,       create_hook, free_hook, read_hook, write_hook,
                                  nullptr, nullptr,     nullptr,   nullptr,   nullptr};

// --- Check data -----------------------------------------------------------------------------

NwData* Create_NwData(int32_t type_code, int32_t doubles, int32_t ints, NwDataTypeLookup lookup) {
  NwData* data = new (std::nothrow) NwData{};
  if (data == nullptr) return nullptr;
  data->type_code = type_code;
  data->double_count = std::max(doubles, 0);
  data->int_count = std::max(ints, 0);
  data->type = lookup != nullptr ? lookup(type_code) : nullptr;
  const int32_t extra = data->type != nullptr ? std::max(data->type->objects, 0) : 0;
  const std::size_t bytes = 8 * static_cast<std::size_t>(data->double_count) +
                            4 * (static_cast<std::size_t>(data->int_count) + extra);
  void* block = Mem_Calloc(__FILE__, __LINE__, "null", std::max<std::size_t>(bytes, 8), 1);
  if (block == nullptr) {
    delete data;
    return nullptr;
  }
  data->doubles = static_cast<double*>(block);
  data->ints = reinterpret_cast<int32_t*>(data->doubles + data->double_count);
  data->extra = data->ints + data->int_count;
  return data;
}

void Free_NwData(NwData* data) {
  if (data == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "null", data->doubles);
  delete data;
}

NwData* Get_Nachweis_Data(const Nachweis* check) {
  return check != nullptr ? static_cast<NwData*>(check->data) : nullptr;
}

const NwDataTypeHead* Get_Nachweis_Data_Type(const Nachweis* check) {
  const NwData* data = Get_Nachweis_Data(check);
  return data != nullptr ? data->type : nullptr;
}

int32_t Get_Nachweis_Typ(const Nachweis* check) {
  const NwData* data = Get_Nachweis_Data(check);
  return data != nullptr ? data->type_code : 0;
}

// --- The default check type ---------------------------------------------------------------

const NwTypeDesc* Get_Default_Nachweis_Type() { return &NwTyp_Default; }

NwData* Create_Default_NwData(Nachweis* check) {
  NwData* data = Create_NwData(check != nullptr ? check->check_type : 0, kDefaultCount,
                               kDefaultCount, Nw_Data_Type_Lookup);
  if (data != nullptr) data->extension = Create_NwRowTable();
  return data;
}

void Free_Default_NwData(NwData* data) {
  if (data == nullptr) return;
  Free_NwRowTable(static_cast<NwRowTable*>(data->extension));
  Free_NwData(data);
}

NwData* Read_Default_NwData(std::FILE* file, Nachweis* check) {
  if (file == nullptr) return nullptr;
  NwData* data = Create_NwData(check != nullptr ? check->check_type : 0, kDefaultCount,
                               kDefaultCount, Nw_Data_Type_Lookup);
  if (data == nullptr) return nullptr;
  if (check != nullptr) {
    if (check->data != nullptr && check->table != nullptr && check->table->free != nullptr)
      check->table->free(check->data, check->table);
    check->data = data;
  }
  int32_t count = 0;
  if (!read_int(file, &count) || !read_values(file, " %d", count, data->ints, data->int_count) ||
      !read_int(file, &count) ||
      !read_values(file, " %lf", count, data->doubles, data->double_count))
    return data;
  auto* table = Create_NwRowTable();
  if (table == nullptr) return data;
  data->extension = table;
  if (Nw_Read_Row_Table > 0 && read_rows(file, table)) read_pairs(file, table);
  return data;
}

int Write_Default_NwData(std::FILE* file, const NwData* data) {
  if (file == nullptr) return 0;
  if (data == nullptr) return std::fputs("0\n0\n0 0\n0 0\n", file) != EOF ? 1 : 0;
  if (std::fprintf(file, "%d", data->int_count) < 0) return 0;
  for (int32_t i = 0; i < data->int_count; ++i)
    if (std::fprintf(file, " %d", data->ints[i]) < 0) return 0;
  if (std::fprintf(file, "\n%d", data->double_count) < 0) return 0;
  for (int32_t i = 0; i < data->double_count; ++i)
    if (std::fprintf(file, " %lf", data->doubles[i]) < 0) return 0;
  if (std::fputc('\n', file) == EOF) return 0;
  return write_row_table(file, static_cast<const NwRowTable*>(data->extension)) ? 1 : 0;
}

// --- Row table ----------------------------------------------------------------------------

NwRowTable* Create_NwRowTable() { return new (std::nothrow) NwRowTable{}; }

void Free_NwRowTable(NwRowTable* table) {
  if (table == nullptr) return;
  Mem_Free(__FILE__, __LINE__, "null", table->rows);
  Mem_Free(__FILE__, __LINE__, "null", table->pairs);
  delete table;
}

int32_t* Use_NwRow(NwRowTable* table, int32_t index) {
  if (table == nullptr || index < 0 || index > INT32_MAX - 10) return nullptr;
  if (index >= table->rows_allocated &&
      !grow(&table->rows, &table->rows_allocated, index + 10, kDefaultRow))
    return nullptr;
  table->rows_used = index + 1;
  return table->rows[index];
}

NwPair* Use_NwRow_Pairs(NwRowTable* table, int32_t index, int32_t n) {
  int32_t* row = Use_NwRow(table, index);
  if (row == nullptr) return nullptr;
  if (row[1] >= 0) return row[1] < table->pairs_used ? &table->pairs[row[1]] : nullptr;
  n = std::max(n, 0);
  if (n > INT32_MAX - 20 - table->pairs_used) return nullptr;
  const int32_t first = table->pairs_used;
  if (first + n > table->pairs_allocated &&
      !grow(&table->pairs, &table->pairs_allocated, first + n + 20, kDefaultPair))
    return nullptr;
  row[1] = first;
  table->pairs_used = first + n;
  return &table->pairs[first];
}

const int32_t* Get_NwRow(const NwRowTable* table, int32_t index) {
  if (table == nullptr || index < 0 || index >= table->rows_used) return kDefaultRow;
  return table->rows[index];
}

NwPair* Get_NwRow_Pairs(const NwRowTable* table, int32_t index) {
  const int32_t first = Get_NwRow(table, index)[1];
  if (table == nullptr || first < 0 || first >= table->pairs_used) return nullptr;
  return &table->pairs[first];
}

int Reserve_NwRows(NwRowTable* table, int32_t n) {
  return table != nullptr && grow(&table->rows, &table->rows_allocated, n, kDefaultRow) ? 1 : 0;
}

int Reserve_NwPairs(NwRowTable* table, int32_t n) {
  return table != nullptr && grow(&table->pairs, &table->pairs_allocated, n, kDefaultPair) ? 1 : 0;
}

// --- Built-in lookups ---------------------------------------------------------------------

const NwTypeDesc* Get_Nachweis_Type(int32_t) { return &NwTyp_Default; }

// Id 0 the generic type, 100 the standard type; an extremisation of any other type keeps no
// parameter record and stands for no group.
const NwTypeDesc* Get_Extremierung_Type(int32_t type_id) {
  return Get_Generic_Extremierung_Type(type_id);
}
