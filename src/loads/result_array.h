// Result arrays and the combination kernels: every load combination, collective group and
// extremisation ends up as a table of values per result point, filled by these kernels from
// the result of one load case (plain form) or from another min/max table.
//
// Plain form: row r holds one vector of n components at data + r × stride.
// Min/max form: row r holds a min plane at data + r × stride + minOffset and a max plane at
// ... + maxOffset, each n × n doubles; vector j of a plane (n values from plane + j × n) is
// the whole set of components at the moment component j reached its minimum (maximum); its
// element j, the diagonal, is the leading value it is compared by. A kernel replaces vector j
// always as a whole, so the accompanying values belong to the same combination.
//
// Every kernel takes (source, n, destination, destination start row, ...) and writes source
// row i to destination row start + i. n is how many components (and, in min/max form, how
// many vectors) a kernel processes; the planes keep each array's own layout, vectors spaced
// by its own component count, so a result of fewer components than the destination fills
// the head of each vector and leaves the rest as it was. Factors of exactly 1 copy without multiplying. The
// provenance variants keep, per written vector, the slot (row, j, side) of the destination's
// pool (extr_info.h). Nothing is allocated in a kernel except provenance entries.
//
// Module state (result_array.cpp): the factors read once from the component file
// "_BOP.EIN". Reset_Result_Array_Module forgets them.
#pragma once

#include <cstddef>

#include "loads/extr_info.h"

struct Nachweisgruppe;

struct ResultArray {
  double* data;  // not owned
  int rows;
  int components;
  int stride;
  int minOffset;
  int maxOffset;
};

// Row `row` (its min or max plane), or null outside the rows or without data. Inline: the
// checks ask for a row per point and collective.
inline double* ResultArray_Row(const ResultArray* array, int row) {
  return array && array->data && row >= 0 && row < array->rows
             ? array->data + static_cast<std::ptrdiff_t>(row) * array->stride
             : nullptr;
}
inline double* ResultArray_Min_Row(const ResultArray* array, int row) {
  double* r = ResultArray_Row(array, row);
  return r ? r + array->minOffset : nullptr;
}
inline double* ResultArray_Max_Row(const ResultArray* array, int row) {
  double* r = ResultArray_Row(array, row);
  return r ? r + array->maxOffset : nullptr;
}

// Plain source into a plain destination.
void Set_Plain_Lastfall(const ResultArray* source, int n, ResultArray* destination, int start,
                        double x);
void Add_Plain_Lastfall(const ResultArray* source, int n, ResultArray* destination, int start,
                        double x);
// The description replaces / is appended to extra slot 0 of each destination row.
void Set_Plain_Lastfall_Info(const ResultArray* source, int n, ResultArray* destination,
                             int start, double x, const ExtrInfoSource* description,
                             ExtrInfo* destination_pool);
void Add_Plain_Lastfall_Info(const ResultArray* source, int n, ResultArray* destination,
                             int start, double x, const ExtrInfoSource* description,
                             ExtrInfo* destination_pool);

// Plain source into a min/max destination with the two factors of an entry.
void Set_MinMax_Lastfall(const ResultArray* source, int n, ResultArray* destination, int start,
                         double f1, double f2);
void Add_MinMax_Lastfall(const ResultArray* source, int n, ResultArray* destination, int start,
                         double f1, double f2);
void Envelope_MinMax_Lastfall(const ResultArray* source, int n, ResultArray* destination,
                              int start, double f1, double f2);
// d1 belongs to f1, d2 to f2.
void Set_MinMax_Lastfall_Info(const ResultArray* source, int n, ResultArray* destination,
                              int start, double f1, double f2, const ExtrInfoSource* d1,
                              const ExtrInfoSource* d2, ExtrInfo* destination_pool);
void Add_MinMax_Lastfall_Info(const ResultArray* source, int n, ResultArray* destination,
                              int start, double f1, double f2, const ExtrInfoSource* d1,
                              const ExtrInfoSource* d2, ExtrInfo* destination_pool);
void Envelope_MinMax_Lastfall_Info(const ResultArray* source, int n, ResultArray* destination,
                                   int start, double f1, double f2, const ExtrInfoSource* d1,
                                   const ExtrInfoSource* d2, ExtrInfo* destination_pool);
// Provenance from extra slot 0 of the source row in the source pool.
void Set_MinMax_Lastfall_RowInfo(const ResultArray* source, int n, ResultArray* destination,
                                 int start, double f1, double f2, ExtrInfo* source_pool,
                                 ExtrInfo* destination_pool);
void Envelope_MinMax_Lastfall_RowInfo(const ResultArray* source, int n, ResultArray* destination,
                                      int start, double f1, double f2, ExtrInfo* source_pool,
                                      ExtrInfo* destination_pool);
// Rows whose mask is not 0; record (indexed by the source row) collects the mask bits.
void Set_MinMax_Lastfall_Masked(const ResultArray* source, int n, ResultArray* destination,
                                int start, const int* mask, int* record);
void Envelope_MinMax_Lastfall_Masked(const ResultArray* source, int n, ResultArray* destination,
                                     int start, const int* mask, int* record);
void Set_MinMax_Lastfall_Masked_RowInfo(const ResultArray* source, int n,
                                        ResultArray* destination, int start, const int* mask,
                                        int* record, ExtrInfo* source_pool,
                                        ExtrInfo* destination_pool);
void Envelope_MinMax_Lastfall_Masked_RowInfo(const ResultArray* source, int n,
                                             ResultArray* destination, int start,
                                             const int* mask, int* record, ExtrInfo* source_pool,
                                             ExtrInfo* destination_pool);

// Min/max source into a min/max destination.
void Set_MinMax_MinMax(const ResultArray* source, int n, ResultArray* destination, int start,
                       double f1, double f2);
void Add_MinMax_MinMax(const ResultArray* source, int n, ResultArray* destination, int start,
                       double f1, double f2);
void Envelope_MinMax_MinMax(const ResultArray* source, int n, ResultArray* destination,
                            int start, double f1, double f2);
void Set_MinMax_MinMax_Info(const ResultArray* source, int n, ResultArray* destination,
                            int start, double f1, double f2, ExtrInfo* source_pool,
                            ExtrInfo* destination_pool);
void Add_MinMax_MinMax_Info(const ResultArray* source, int n, ResultArray* destination,
                            int start, double f1, double f2, ExtrInfo* source_pool,
                            ExtrInfo* destination_pool);
void Envelope_MinMax_MinMax_Info(const ResultArray* source, int n, ResultArray* destination,
                                 int start, double f1, double f2, ExtrInfo* source_pool,
                                 ExtrInfo* destination_pool);
void Set_MinMax_MinMax_Masked(const ResultArray* source, int n, ResultArray* destination,
                              int start, const int* mask, int* record);
void Envelope_MinMax_MinMax_Masked(const ResultArray* source, int n, ResultArray* destination,
                                   int start, const int* mask, int* record);
void Set_MinMax_MinMax_Masked_Info(const ResultArray* source, int n, ResultArray* destination,
                                   int start, const int* mask, int* record, ExtrInfo* source_pool,
                                   ExtrInfo* destination_pool);
void Envelope_MinMax_MinMax_Masked_Info(const ResultArray* source, int n,
                                        ResultArray* destination, int start, const int* mask,
                                        int* record, ExtrInfo* source_pool,
                                        ExtrInfo* destination_pool);

// The ten partial factors a check type's data start with: above type 30 1, 1 and the eight
// factors of the set's partial-factor record (defaults 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5,
// 1.15 without one); types 1 and 9: 0, 1.75 and eight times 1; others ten times 1.
double* Get_Nachweis_Factors(const Nachweisgruppe* set, int check_type, double* factors);
// The same shape from the component file "_BOP.EIN" ("V<n>", then three value pairs, a
// fourth from version 2), read at the first call of the process only.
double* Get_BOP_Factors(int check_type, double* factors);

void Reset_Result_Array_Module();
