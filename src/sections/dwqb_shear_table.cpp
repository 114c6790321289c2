// The shear table of the outline method (see dwqb_shear_table.h).
#include "sections/dwqb_shear_table.h"

#include <cmath>
#include <cstdlib>

#include "base/memory.h"
#include "base/sorting.h"
#include "sections/dwqb_model.h"
#include "sections/dwqb_results.h"

namespace {

constexpr double kUnitTolerance = 0.00001;

bool outline_method() {
  return Seko_Import_Done()[0] != 0 || (Dwqb_Exchange().flags & (1 << 12));
}

int count_entry(DwqbShearEntry*, void* count) {
  ++*static_cast<int*>(count);
  return 1;
}

void free_records(ShearSubTable& list) {
  for (int i = 0; i < list.count; ++i) Free_Shear_Record(&list.records[i]);
}

void sum_records(ShearTable& t) {
  t.totals = ShearTotals{};
  t.area = 0;
  for (int i = 0; i < t.list.count; ++i)
    Sum_Shear_Record(&t.totals, &t.area, &t.list.records[i], t.y_M, t.z_M);
}

// The unit shear forces along the two principal axes, and no moment of either about the
// shear centre.
bool meets_unit_values(const ShearTotals& s) {
  return std::fabs(s.f1_y - 1) <= kUnitTolerance && std::fabs(s.f2_z - 1) <= kUnitTolerance &&
         std::fabs(s.f1_z) <= kUnitTolerance && std::fabs(s.f2_y) <= kUnitTolerance &&
         std::fabs(s.m1) <= kUnitTolerance && std::fabs(s.m2) <= kUnitTolerance;
}

}  // namespace

int Build_Shear_Table(ShearTable** table, int minimum) {
  if (table == nullptr || !outline_method() || Dwqb_Results().section == nullptr) return 0;
  int entries = 0;
  ResultVisitor count;
  count.entry = count_entry;
  count.user_e = &entries;
  if (Walk_Result_Buffer(&count) == 0) return 0;
  const int size = entries > minimum ? entries : minimum;
  ShearTable* t = *table;
  if (t != nullptr) free_records(t->list);
  if (t == nullptr || t->list.capacity < size) {
    t = static_cast<ShearTable*>(
        Realloc_Block(t, sizeof(ShearTable) + sizeof(ShearTableRecord) * size, 1));
    t->list.capacity = size;
    *table = t;
  }
  t->list.records = reinterpret_cast<ShearTableRecord*>(t + 1);
  t->list.count = 0;
  t->cells = Group_Cell_Count(Dwqb_Results().section);
  const ShearCentreValues* m = Dwqb_Results().shear_centre;
  t->y_M = m != nullptr ? m->y_M : 0;
  t->z_M = m != nullptr ? m->z_M : 0;

  ResultVisitor fill;
  fill.entry = Shear_Record_Visitor;
  fill.user_e = &t->list;
  if (Walk_Result_Buffer(&fill) == 0) return 0;
  sum_records(*t);
  if (!meets_unit_values(t->totals) && t->area > 0) {
    const double c1 = (1 - t->totals.f1_y) / t->area, c2 = -t->totals.f2_y / t->area;
    const double c3 = -t->totals.f1_z / t->area, c4 = (1 - t->totals.f2_z) / t->area;
    for (int i = 0; i < t->list.count; ++i)
      Transform_Nested(&t->list.records[i], t->y_M, t->z_M, c1, c2, c3, c4);
    sum_records(*t);
  }
  return 1;
}

void Free_Shear_Table(ShearTable** table) {
  if (table == nullptr || *table == nullptr) return;
  free_records((*table)->list);
  Free_Block(table);
}

void Free_Shear_Record(ShearTableRecord* record) {
  if (record == nullptr || record->sub == nullptr) return;
  free_records(*record->sub);
  Free_Block(&record->sub);
}

void Sort_Shear_Table(ShearTable* table) {
  if (table == nullptr || table->list.count < 2) return;
  // The line number is the record's first word.
  std::qsort(table->list.records, static_cast<std::size_t>(table->list.count),
             sizeof(ShearTableRecord), Compare_Int);
}

int Make_Shear_Record(const DwqbLine* line, ShearTableRecord* record) {
  if (record == nullptr) return 0;
  *record = ShearTableRecord{};
  return Fill_Shear_Record(line, record);
}
