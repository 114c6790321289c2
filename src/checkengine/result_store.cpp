// The result store and its separate lists (see result_store.h).
#include "checkengine/result_store.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

ResultBlockList g_store{};
int g_serial = 0;
// The last block of the store's leading run whose cases all have their sources (null: no
// such run known). Every change that could break the run moves it back or clears it.
ResultBlock* g_bound_mark = nullptr;

// The store loses `block`: the mark steps back to the block before it.
void forget(const ResultBlockList* list, const ResultBlock* block) {
  if (list == &g_store && block == g_bound_mark) g_bound_mark = block->previous;
}

int at_least_0(int value) { return value < 0 ? 0 : value; }

// Where an array of `count` elements of T goes in the buffer, aligned for T; advances the
// running size. Every array is sized with its own type, so the pointer table gets the room
// of pointers whatever their width.
template <typename T>
std::size_t place(std::size_t& size, std::size_t count) {
  const std::size_t offset = (size + alignof(T) - 1) / alignof(T) * alignof(T);
  size = offset + count * sizeof(T);
  return offset;
}

bool is_member(const ResultBlockList* list, const ResultBlock* block) {
  for (const ResultBlock* b = list->head; b; b = b->next)
    if (b == block) return true;
  return false;
}

void unlink(ResultBlockList* list, ResultBlock* block) {
  (block->previous ? block->previous->next : list->head) = block->next;
  (block->next ? block->next->previous : list->tail) = block->previous;
  block->previous = block->next = nullptr;
}

void link_behind(ResultBlockList* list, ResultBlock* block) {
  block->previous = list->tail;
  block->next = nullptr;
  (list->tail ? list->tail->next : list->head) = block;
  list->tail = block;
}

void destroy(ResultBlock* block) {
  std::free(block->buffer);
  delete block;
}

void free_list(ResultBlockList* list) {
  for (ResultBlock* b = list->head; b;) {
    ResultBlock* next = b->next;
    destroy(b);
    b = next;
  }
  *list = ResultBlockList{};
}

int iterate(ResultBlockList* list, ResultBlockFn callback, void* user) {
  int answer = 1;
  if (!callback) return answer;
  for (ResultBlock* b = list->head; b;) {
    answer = callback(b, user);
    if (answer == 0) return 0;
    // The next block is taken before the answer is acted on.
    ResultBlock* next = b->next;
    if (answer < 0) {
      forget(list, b);
      unlink(list, b);
      destroy(b);
      answer = -answer;
    }
    b = next;
  }
  return answer;
}

// Splices the non-empty list `other` in between `left` and `right` of `list`.
void splice(ResultBlockList* list, ResultBlockList* other, ResultBlock* left, ResultBlock* right) {
  other->head->previous = left;
  other->tail->next = right;
  (left ? left->next : list->head) = other->head;
  (right ? right->previous : list->tail) = other->tail;
  *other = ResultBlockList{};
}

int zeroed_view(ResultArray* view) {
  if (view) *view = ResultArray{};
  return 0;
}

bool holds(const ResultBlock* block, int fall) {
  return block && fall >= 0 && fall < block->case_count && block->case_values;
}

double* case_start(const ResultBlock* block, int fall) {
  return block->case_values + std::size_t(fall) * std::size_t(block->case_stride);
}

ResultBlock* create_block(int kind, int sub_kind, int points, int ints_per_point_case,
                          int doubles_per_point, int doubles_per_point_case, int cases,
                          bool clear_cases) {
  const std::size_t p = at_least_0(points), c = at_least_0(ints_per_point_case),
                    n = at_least_0(doubles_per_point), d = at_least_0(doubles_per_point_case),
                    m = at_least_0(cases);
  auto* block = new (std::nothrow) ResultBlock{};
  if (!block) return nullptr;
  std::size_t size = 0;
  const std::size_t point_values = place<double>(size, n * p);
  const std::size_t case_values = place<double>(size, d * p * m);
  const std::size_t flags = place<int>(size, c * p * m);
  const std::size_t merged = place<int>(size, c * m);
  const std::size_t numbers = place<int>(size, m);
  const std::size_t checks = place<int>(size, m);
  const std::size_t sources = place<void*>(size, m);
  if (size > 0) {
    block->buffer = clear_cases ? std::calloc(1, size) : std::malloc(size);
    if (!block->buffer) {
      delete block;
      return nullptr;
    }
    auto* base = static_cast<unsigned char*>(block->buffer);
    if (!clear_cases) {
      const std::size_t cases_end = case_values + sizeof(double) * d * p * m;
      std::memset(base, 0, case_values);
      std::memset(base + cases_end, 0, size - cases_end);
    }
    block->point_values = reinterpret_cast<double*>(base + point_values);
    block->case_values = reinterpret_cast<double*>(base + case_values);
    block->point_case_flags = reinterpret_cast<int*>(base + flags);
    block->merged_flags = reinterpret_cast<int*>(base + merged);
    block->case_numbers = reinterpret_cast<int*>(base + numbers);
    block->case_checks = reinterpret_cast<int*>(base + checks);
    block->case_sources = reinterpret_cast<void**>(base + sources);
    for (std::size_t i = 0; i < m; ++i) {
      block->case_numbers[i] = int(i) + 1;
      block->case_sources[i] = nullptr;
    }
  }
  block->serial = ++g_serial;
  block->kind = kind;
  block->sub_kind = sub_kind;
  block->ints_per_point_case = int(c);
  block->doubles_per_point = int(n);
  block->doubles_per_point_case = int(d);
  block->case_count = int(m);
  block->point_count = int(p);
  block->point_stride = int(d);
  block->case_stride = int(d * p);
  link_behind(&g_store, block);
  return block;
}

}  // namespace

ResultBlock* Create_ResultBlock(int kind, int sub_kind, int points, int ints_per_point_case,
                                int doubles_per_point, int doubles_per_point_case, int cases) {
  return create_block(kind, sub_kind, points, ints_per_point_case, doubles_per_point,
                      doubles_per_point_case, cases, true);
}

ResultBlock* Create_ResultBlock_Unset_Cases(int kind, int sub_kind, int points,
                                            int ints_per_point_case, int doubles_per_point,
                                            int doubles_per_point_case, int cases) {
  return create_block(kind, sub_kind, points, ints_per_point_case, doubles_per_point,
                      doubles_per_point_case, cases, false);
}

int Free_ResultBlock(ResultBlock* block) {
  if (!block) return 0;
  forget(&g_store, block);
  unlink(&g_store, block);
  destroy(block);
  return 1;
}

void Free_All_ResultBlocks() {
  free_list(&g_store);
  g_bound_mark = nullptr;
}

ResultBlock* Find_ResultBlock(int kind, int sub_kind) {
  for (ResultBlock* b = g_store.head; b; b = b->next)
    if (b->kind == kind && b->sub_kind == sub_kind) return b;
  return nullptr;
}

ResultBlock* First_ResultBlock() { return g_store.head; }

int Count_ResultBlocks() {
  int count = 0;
  for (const ResultBlock* b = g_store.head; b; b = b->next) ++count;
  return count;
}

int Count_ResultBlock_Cases() {
  int count = 0;
  for (const ResultBlock* b = g_store.head; b; b = b->next) count += b->case_count;
  return count;
}

int Iterate_ResultBlock(ResultBlockFn callback, void* user) {
  return iterate(&g_store, callback, user);
}

ResultBlock* Get_ResultBlock_Bound_Mark() { return g_bound_mark; }

void Set_ResultBlock_Bound_Mark(ResultBlock* block) { g_bound_mark = block; }

int Merge_ResultBlock_Flags(ResultBlock* block) {
  if (!block) return 0;
  const int c = block->ints_per_point_case;
  if (c == 0 || block->case_count == 0) return 1;
  std::memset(block->merged_flags, 0, sizeof(int) * std::size_t(c) * block->case_count);
  for (int fall = 0; fall < block->case_count; ++fall) {
    int* merged = block->merged_flags + std::size_t(fall) * c;
    const int* flags = block->point_case_flags + std::size_t(fall) * block->point_count * c;
    for (int p = 0; p < block->point_count; ++p)
      for (int k = 0; k < c; ++k) merged[k] |= flags[std::size_t(p) * c + k];
  }
  return 1;
}

int Get_ResultBlock_Fall(const ResultBlock* block, int fall, ResultArray* view) {
  if (!holds(block, fall)) return zeroed_view(view);
  if (view)
    *view = {case_start(block, fall), block->point_count, block->doubles_per_point_case,
             block->point_stride, 0, 0};
  return 1;
}

int Get_ResultBlock_Fall_MinMax(const ResultBlock* block, int fall, ResultArray* view) {
  if (!holds(block, fall)) return zeroed_view(view);
  const int half = block->doubles_per_point_case / 2;
  if (view) *view = {case_start(block, fall), block->point_count, half, block->point_stride, 0, half};
  return 1;
}

int Get_ResultBlock_Point(const ResultBlock* block, int fall, int point, ResultArray* view) {
  if (!holds(block, fall) || point < 0 || point >= block->point_count) return zeroed_view(view);
  if (view)
    *view = {case_start(block, fall) + std::size_t(point) * block->point_stride, 1,
             block->doubles_per_point_case, block->point_stride, 0, 0};
  return 1;
}

int Get_ResultBlock_Point_MinMax(const ResultBlock* block, int fall, int point,
                                 ResultArray* view) {
  if (!holds(block, fall) || point < 0 || point >= block->point_count) return zeroed_view(view);
  const int half = block->doubles_per_point_case / 2;
  if (view)
    *view = {case_start(block, fall) + std::size_t(point) * block->point_stride, 1, half,
             block->point_stride, 0, half};
  return 1;
}

int Save_ResultBlock_List(ResultBlockList* list) {
  if (!list) return 0;
  // Set aside means the store no longer holds them: a later Restore frees the store's blocks
  // and must not reach the saved ones through a stale head.
  *list = g_store;
  g_store = ResultBlockList{};
  g_bound_mark = nullptr;
  return 1;
}

int Restore_ResultBlock_List(const ResultBlockList* list) {
  free_list(&g_store);
  if (list) g_store = *list;
  g_bound_mark = nullptr;
  return 1;
}

int Free_ResultBlock_In(ResultBlockList* list, ResultBlock* block) {
  if (!list || !block || !is_member(list, block)) return 0;
  unlink(list, block);
  destroy(block);
  return 1;
}

int Free_ResultBlock_List(ResultBlockList* list) {
  if (!list) return 0;
  free_list(list);
  return 1;
}

int Append_ResultBlock_List(ResultBlockList* list, ResultBlockList* other, ResultBlock* after) {
  if (!list || !other) return 0;
  if (after && !is_member(list, after)) return 0;
  if (!other->head) return 1;
  if (!after) after = list->tail;
  splice(list, other, after, after ? after->next : nullptr);
  return 1;
}

int Insert_ResultBlock_List(ResultBlockList* list, ResultBlockList* other, ResultBlock* before) {
  if (!list || !other) return 0;
  if (before && !is_member(list, before)) return 0;
  if (!other->head) return 1;
  if (!before) before = list->head;
  splice(list, other, before ? before->previous : nullptr, before);
  return 1;
}

int Iterate_ResultBlock_List(ResultBlockList* list, ResultBlockFn callback, void* user) {
  if (!list) return 1;
  return iterate(list, callback, user);
}

ResultBlockList Extract_ResultBlocks(ResultBlockList* list, ResultBlockFn callback, void* user) {
  ResultBlockList taken{};
  if (!list || !callback) return taken;
  for (ResultBlock* b = list->head; b;) {
    const int answer = callback(b, user);
    ResultBlock* next = b->next;
    if (answer != 0) unlink(list, b);
    if (answer > 0) link_behind(&taken, b);
    if (answer < 0) destroy(b);
    b = next;
  }
  return taken;
}

void Reset_Result_Store() {
  free_list(&g_store);
  g_bound_mark = nullptr;
  g_serial = 0;
}
