// Engine services around a check set (see nw_services.h).
#include "checkengine/nw_services.h"

#include <algorithm>
#include <cstdlib>

#include "base/alloc.h"
#include "base/check.h"
#include "base/sorting.h"

namespace {

int32_t* int_array(int32_t count) {
  return static_cast<int32_t*>(
      Mem_Malloc(__FILE__, __LINE__, "null", sizeof(int32_t) * std::size_t(std::max(count, 1))));
}

void free_array(int32_t** array) {
  Mem_Free(__FILE__, __LINE__, "null", *array);
  *array = nullptr;
}

// The view narrowed to one row of what the getter filled, or cleared.
int view_row(NwViewGetter getter, void* user, int32_t first_key, int32_t row, int32_t second_key,
             ResultArray* view) {
  if (!view) return 0;
  if (getter && row >= 0 && getter(user, first_key, second_key, view) && view->data &&
      row < view->rows) {
    view->data += std::ptrdiff_t(row) * view->stride;
    view->rows = 1;
    return 1;
  }
  *view = ResultArray{};
  return 0;
}

}  // namespace

void Free_Nachweis_Data(Nachweisgruppe* set) {
  const int32_t n = Count_Nachweis(set);
  for (int32_t i = 0; i < n; ++i) {
    Nachweis* check = Get_Nachweis(set, i);
    if (check == nullptr || check->data == nullptr) continue;
    if (check->table != nullptr && check->table->free != nullptr)
      check->table->free(check->data, check->table);
    check->data = nullptr;
  }
}

// --- Visitor --------------------------------------------------------------------------------

int Visit_Nachweis_LastkollektivGruppe(Nachweisgruppe* set, Nachweis* check, Extremierung* group,
                                       const NwVisitor* v) {
  if (!check || !v || !v->group_start || !v->group_collective || !v->group_end) return 0;
  if (!v->group_start(set, check, group, v->user)) return 0;
  const int32_t count = Count_Extremierung_Gruppe(group);
  for (int32_t i = 0; i < count; ++i)
    if (!v->group_collective(set, check, group, Get_Extremierung_Gruppe(group, i), v->user))
      return 0;
  return v->group_end(set, check, group, v->user) ? 1 : 0;
}

int Visit_Nachweis(Nachweisgruppe* set, Nachweis* check, const NwVisitor* v) {
  if (!check || !v || !v->check_start || !v->extremisation || !v->collective || !v->check_end)
    return 0;
  if (!v->check_start(set, check, v->user)) return 0;
  for (int32_t i = 0; i < Count_Lastkollektiv(check); ++i) {
    Lastkollektiv* e = Get_Lastkollektiv(check, i);
    if (e && !v->extremisation(set, check, e, v->user)) return 0;
  }
  for (int32_t i = 0; i < Count_LastkollektivGruppe(check); ++i) {
    LastkollektivGruppe* lk = Get_LastkollektivGruppe(check, i);
    if (lk && !v->collective(set, check, lk, v->user)) return 0;
  }
  for (int32_t i = 0; i < Count_Extremierung(check); ++i) {
    Extremierung* g = Get_Extremierung(check, i);
    if (g && !Visit_Nachweis_LastkollektivGruppe(set, check, g, v)) return 0;
  }
  return v->check_end(set, check, v->user) ? 1 : 0;
}

int Visit_Nachweisgruppe(Nachweisgruppe* set, const NwVisitor* visitor, NwCheckFilter filter,
                         int32_t filter_value) {
  if (!set) return 0;
  for (int32_t i = 0; i < Count_Nachweis(set); ++i) {
    Nachweis* check = Get_Nachweis(set, i);
    if (!check || (filter && !filter(check, filter_value))) continue;
    if (!Visit_Nachweis(set, check, visitor)) return 0;
  }
  return 1;
}

// --- Result contexts ------------------------------------------------------------------------

int Visit_NachweisGruppe_Result(NachweisGruppe_Result* context, NwContextVisitFn callback,
                                void* user) {
  if (!context || !callback) return 0;
  const Current_Nachweis_Scope none(nullptr);
  const int32_t done = context->done;
  for (int32_t i = 0; i < context->points; ++i)
    context->point_flags[i] |= callback(
        done, i, context->values + std::ptrdiff_t(i) * context->stride, context->pool, user);
  context->done = 1;
  return 1;
}

int Merge_NachweisGruppe_Result(NachweisGruppe_Result* source, NachweisGruppe_Result* target,
                                int32_t offset, NwContextMergeFn callback) {
  if (!source || !target || !callback || offset < 0) return 0;
  const Current_Nachweis_Scope none(nullptr);
  const int32_t count = std::min(source->points, target->points - offset);
  const bool pools = source->pool && target->pool;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t t = offset + i;
    target->point_flags[t] |=
        callback(source->point_flags[i], target->point_flags[t], i, t,
                 source->values + std::ptrdiff_t(i) * source->stride,
                 target->values + std::ptrdiff_t(t) * target->stride,
                 pools ? source->pool : nullptr, pools ? target->pool : nullptr);
  }
  if (count > 0) target->done = 1;
  return 1;
}

// --- Objects and ids ------------------------------------------------------------------------

int Has_Several_Results(int kind, int, Nachweis* check) {
  if (kind == 1) return 1;
  if (!check) return 0;
  const int32_t sets = Count_Nachweis_Results(
      check, kResultsLastkollektive | kResultsGruppen | kResultsExtremierungen | kResultsVarianten);
  return sets > 1 || Count_Nachweis_Extremierung_Gruppe(check) > 1 ? 1 : 0;
}

int Select_All_Nachweis_Objects(NwData* data) {
  if (!data || !data->type || !data->extra) return 0;
  auto* flags = static_cast<int32_t*>(data->extra);
  for (int32_t i = 0; i < data->type->objects; ++i) flags[i] |= 1;
  return 1;
}

int32_t Find_Sorted_Int(int32_t key, const int32_t* array, int32_t count) {
  if (!array || count <= 0) return -1;
  // The search finds a key only in an ascending array (the layout's object ids are).
  TARNO_ASSERT(std::is_sorted(array, array + count));
  const void* hit = std::bsearch(&key, array, std::size_t(count), sizeof(int32_t), Compare_Int);
  return hit ? int32_t(static_cast<const int32_t*>(hit) - array) : -1;
}

int Get_Source_View_Row(NwViewGetter getter, void* user, int32_t first_key, int32_t row,
                        int32_t second_key, ResultArray* view) {
  return view_row(getter, user, first_key, row, second_key, view);
}

int Get_Source_MinMax_Row(NwViewGetter getter, void* user, int32_t first_key, int32_t row,
                          int32_t second_key, ResultArray* view) {
  return view_row(getter, user, first_key, row, second_key, view);
}

// --- Index tables ---------------------------------------------------------------------------

int Init_Number_List(int32_t count, NwNumberList* list) {
  if (!list) return 0;
  *list = NwNumberList{};
  if (count <= 0) return 1;
  list->numbers = int_array(count);
  if (!list->numbers) return 0;
  for (int32_t i = 0; i < count; ++i) list->numbers[i] = i + 1;
  list->count = count;
  return 1;
}

void Free_Number_List(NwNumberList* list) {
  if (!list) return;
  free_array(&list->numbers);
  list->count = 0;
}

int Init_Result_Order_Table(int32_t items, int32_t count, NwOrderTable* table) {
  if (!table) return 0;
  *table = NwOrderTable{};
  const int32_t m = std::max(items, 0), n = std::max(count, 0);
  table->flags = int_array(m);
  table->numbers = int_array(n);
  table->indices = int_array(n);
  if (!table->flags || !table->numbers || !table->indices) {
    Free_Result_Order_Table(table);
    return 0;
  }
  std::fill(table->flags, table->flags + m, 0);
  for (int32_t i = 0; i < n; ++i) {
    table->numbers[i] = i + 1;
    table->indices[i] = i;
  }
  table->items = m;
  table->count = n;
  return 1;
}

void Free_Result_Order_Table(NwOrderTable* table) {
  if (!table) return;
  free_array(&table->flags);
  free_array(&table->numbers);
  free_array(&table->indices);
  table->items = 0;
  table->count = 0;
}
