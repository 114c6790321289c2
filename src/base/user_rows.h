// A growable table of user-defined rows of a catalogue (steel grades, alloy grades): rows
// with an int32_t `code` (the user bit 0x8000 plus the row's own number) and a `name` that
// the table owns as a copy (the shared unknown-name text is never released). The position of
// the last row found is remembered. Rows move when rows are added or removed: pointers
// handed out earlier go stale.
//
// Owns no module state: each catalogue keeps its own table.
#pragma once

#include <cstdint>
#include <cstring>

#include "base/alloc.h"

template <typename Row>
struct UserRows {
  Row* rows = nullptr;
  int count = 0;
  int capacity = 0;
  int last = -1;
};

inline constexpr int32_t kUserRowBit = 0x8000;

// Position of the row with the code's number, -1 when none; remembered when found.
template <typename Row>
int User_Rows_Find(UserRows<Row>& t, int32_t code) {
  const int32_t wanted = (code & 0x7FFF) | kUserRowBit;
  if (t.last >= 0 && t.last < t.count && t.rows[t.last].code == wanted) return t.last;
  for (int i = 0; i < t.count; ++i)
    if (t.rows[i].code == wanted) return t.last = i;
  return -1;
}

template <typename Row>
void User_Rows_Release_Name(Row* row, const char* unknown) {
  if (row->name != unknown) Mem_Free(__FILE__, __LINE__, "null", const_cast<char*>(row->name));
  row->name = unknown;
}

// Stores a copy of the row (replacing the row with the same number, else appending; the
// table grows by 10); its name is copied, `unknown` when it has none or the copy fails.
// The stored code, 0 when the table cannot grow (it is left unchanged).
template <typename Row>
int32_t User_Rows_Store(UserRows<Row>& t, const Row& row, const char* unknown) {
  int slot = User_Rows_Find(t, row.code);
  if (slot >= 0) {
    User_Rows_Release_Name(&t.rows[slot], unknown);
  } else {
    if (t.count == t.capacity) {
      const int capacity = t.capacity + 10;
      void* grown = Mem_Realloc(__FILE__, __LINE__, "null", t.rows,
                                sizeof(Row) * static_cast<std::size_t>(capacity));
      if (!grown) return 0;
      t.rows = static_cast<Row*>(grown);
      t.capacity = capacity;
    }
    slot = t.count++;
  }
  t.last = slot;
  Row& r = t.rows[slot];
  r = row;
  char* name = Mem_Strdup(__FILE__, __LINE__, "null", row.name ? row.name : unknown);
  r.name = name ? name : unknown;
  r.code = (row.code & 0x7FFF) | kUserRowBit;
  return r.code;
}

// 1 when the row with the code's number was removed (later rows move up).
template <typename Row>
int User_Rows_Remove(UserRows<Row>& t, int32_t code, const char* unknown) {
  const int i = User_Rows_Find(t, code);
  if (i < 0) return 0;
  User_Rows_Release_Name(&t.rows[i], unknown);
  std::memmove(static_cast<void*>(&t.rows[i]), &t.rows[i + 1],
               sizeof(Row) * static_cast<std::size_t>(t.count - i - 1));
  --t.count;
  t.last = -1;
  return 1;
}

template <typename Row>
void User_Rows_Clear(UserRows<Row>& t, const char* unknown) {
  for (int i = 0; i < t.count; ++i) User_Rows_Release_Name(&t.rows[i], unknown);
  t.count = 0;
  t.last = -1;
}

// Clears and gives the storage back: the state of a fresh table.
template <typename Row>
void User_Rows_Free(UserRows<Row>& t, const char* unknown) {
  User_Rows_Clear(t, unknown);
  Mem_Free(__FILE__, __LINE__, "null", t.rows);
  t = UserRows<Row>{};
}
