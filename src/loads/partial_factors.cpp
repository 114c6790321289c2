// NwPartialFactors, the parameter record of every check set, with its type table and its
// text form (layout in check_data.h).
//
// The eight partial factors are kept in record order but written and read in the order of
// the text form, which a table maps. The reader starts from the defaults, so a version-1
// record keeps the timber and further values at theirs. No module state.
#include <cmath>
#include <new>

#include "loads/check_data.h"

namespace {

constexpr int32_t kVersion = 2;

// Record index of each partial factor in the order of the text form.
constexpr int kFactorOrder[8] = {0, 1, 2, 3, 6, 7, 4, 5};

constexpr NwPartialFactors kDefaults = {
    .snow = 0,
    .kombi_parameter = 4,
    .kombi_norm = 1,
    .factors = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15},
    .service_class = 0,
    .timber_switches = {1, 1, 1},
    .timber_factors = {1.3, 1.3, 1.0, 0.6},
    .modification = {0.6, 0.7, 0.8, 0.9, 1.1},
    .further_switch = 1,
    .further = {300, 150, 200, 100, 200, 100},
};

bool read_doubles(std::FILE* file, double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, " %lf", &values[i]) != 1 || !std::isfinite(values[i])) return false;
  return true;
}

bool read_record(std::FILE* file, int32_t version, NwPartialFactors* r) {
  if (std::fscanf(file, " %d %d %d", &r->snow, &r->kombi_parameter, &r->kombi_norm) != 3)
    return false;
  for (int index : kFactorOrder)
    if (std::fscanf(file, " %lf", &r->factors[index]) != 1 || !std::isfinite(r->factors[index]))
      return false;
  if (version == 1) return true;
  return std::fscanf(file, " %d %d %d %d", &r->service_class, &r->timber_switches[0],
                     &r->timber_switches[1], &r->timber_switches[2]) == 4 &&
         read_doubles(file, r->timber_factors, 4) && read_doubles(file, r->modification, 5) &&
         std::fscanf(file, " %d", &r->further_switch) == 1 && read_doubles(file, r->further, 6);
}

// Print errors are collected by the stream and tested once at the end.
void print_doubles(std::FILE* file, const double* values, int n) {
  for (int i = 0; i < n; ++i) std::fprintf(file, " %.3f", values[i]);
}

void* create_hook(void* owner) { return Create_NwPartialFactors(owner); }
void free_hook(void* record, const NwTypeDesc*) {
  Free_NwPartialFactors(static_cast<NwPartialFactors*>(record));
}
void* read_hook(std::FILE* file, void* owner, Einwirkungsgruppe*) {
  return Read_NwPartialFactors(file, owner);
}
int write_hook(std::FILE* file, void*, void* record, const NwTypeDesc*) {
  return Write_NwPartialFactors(file, static_cast<const NwPartialFactors*>(record));
}

}  // namespace

const NwTypeDesc NwTyp_PartialFactors = {100,     create_hook, free_hook, read_hook, write_hook,
                                         nullptr, nullptr,     nullptr,   nullptr,   nullptr};

const NwTypeDesc* Get_NwPartialFactors_Type() { return &NwTyp_PartialFactors; }

const NwTypeDesc* Get_Nachweisgruppe_Type(int32_t) { return &NwTyp_PartialFactors; }

NwPartialFactors* Create_NwPartialFactors(void*) {
  return new (std::nothrow) NwPartialFactors(kDefaults);
}

void Free_NwPartialFactors(NwPartialFactors* record) { delete record; }

NwPartialFactors* Read_NwPartialFactors(std::FILE* file, void* owner) {
  int32_t version = 0;
  if (file == nullptr || std::fscanf(file, " %d", &version) != 1 || (version != 1 && version != 2))
    return nullptr;
  NwPartialFactors* record = Create_NwPartialFactors(owner);
  if (record != nullptr && !read_record(file, version, record)) {
    Free_NwPartialFactors(record);
    return nullptr;
  }
  return record;
}

int Write_NwPartialFactors(std::FILE* file, const NwPartialFactors* record) {
  if (file == nullptr) return 0;
  const NwPartialFactors& r = record != nullptr ? *record : kDefaults;
  std::fprintf(file, " %d\n %d\n %d %d", kVersion, r.snow, r.kombi_parameter, r.kombi_norm);
  for (int i = 0; i < 7; ++i) std::fprintf(file, " %.3f", r.factors[kFactorOrder[i]]);
  std::fprintf(file, " %.2f\n %d %d %d %d", r.factors[kFactorOrder[7]], r.service_class,
               r.timber_switches[0], r.timber_switches[1], r.timber_switches[2]);
  print_doubles(file, r.timber_factors, 4);
  print_doubles(file, r.modification, 5);
  std::fprintf(file, "\n %d", r.further_switch);
  print_doubles(file, r.further, 6);
  std::fputc('\n', file);
  return std::ferror(file) ? 0 : 1;
}
