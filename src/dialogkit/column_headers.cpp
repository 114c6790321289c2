// Column header lists (see column_headers.h). Owns no module state.
//
// Symbols and units are centred on their column: a symbol with an index through the
// aligned-symbol routine, anything else shifted left by half its width, halves rounded away
// from zero as everywhere in the kit.
#include "dialogkit/column_headers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr int kHeaderFont = 0x11000;
constexpr int kCentred = 4;
constexpr int kOnBaseline = 1;  // the vertical code that leaves y as given

template <std::size_t N>
void copy_text(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text ? text : "");
}

ColumnHeader preset(int i) {
  ColumnHeader e{};
  copy_text(e.description, "Welcher Faktor ?");
  copy_text(e.symbol, "???");
  copy_text(e.unit, "???");
  e.x = 68 * i;
  e.spacing = 6;
  e.width = 63;
  e.gap = 5;
  return e;
}

int centre_of(int x, const ColumnHeader& e) { return x + e.x + Round_Half_Away(e.width / 2.0); }

void centred(int cx, int y, const char* symbol, const char* index) {
  if (index && *index)
    Draw_Symbol_Aligned_Raw(cx, y, symbol, index, kOnBaseline, kCentred, nullptr);
  else
    Draw_Text_Aligned(cx, y, symbol, kOnBaseline, kCentred, nullptr);
}

int entries_width(const ColumnHeaderList* list) {
  int sum = 0;
  for (int i = 0; i < list->count; ++i) sum += list->entries[i].width + list->entries[i].gap;
  return sum;
}

}  // namespace

void Init_Column_Headers(ColumnHeaderList* list, int n) {
  list->entries.clear();
  for (int i = 0; i < n; ++i) list->entries.push_back(preset(i));
  list->count = 0;
}

void Add_Column_Header(ColumnHeaderList* list, const char* description, const char* symbol,
                       const char* index, const char* unit, int spacing, int width, int gap) {
  if (list->count >= static_cast<int>(list->entries.size()))
    list->entries.push_back(preset(list->count));
  ColumnHeader& e = list->entries[list->count];
  e.x = list->start_x + 8 + entries_width(list);
  copy_text(e.description, description);
  copy_text(e.symbol, symbol);
  copy_text(e.index, index);
  copy_text(e.unit, unit);
  e.spacing = spacing;
  e.width = width;
  e.gap = gap;
  ++list->count;
}

int Column_Headers_Width(const ColumnHeaderList* list) {
  return list->start_x + 8 + entries_width(list);
}

void Free_Column_Headers(ColumnHeaderList* list) {
  list->count = 0;
  std::vector<ColumnHeader>().swap(list->entries);
}

void Draw_Column_Headers(int x, int y, int n, const ColumnHeader* entries) {
  if (Get_Drawing_Area() < 0 || n < 1) return;
  Set_Drawing_Font(kHeaderFont);
  Set_Drawing_Colour(Nearest_RGB_Color(0, 0, 0));
  for (int i = 0; i < n; ++i)
    centred(centre_of(x, entries[i]), y - 31, entries[i].symbol, entries[i].index);
  Set_Drawing_Font(kDrawingFont);
  Set_Drawing_Colour(Nearest_RGB_Color(160, 160, 164));
  for (int i = 0; i < n; ++i) centred(centre_of(x, entries[i]), y - 15, entries[i].unit, nullptr);
  const ColumnHeader& last = entries[n - 1];
  Draw_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Column_Header_List(int x, int y, const ColumnHeaderList* list) {
  if (Get_Drawing_Area() < 0) return;
  const int font = Get_Drawing_Font();
  const int colour = Get_Drawing_Colour();
  const ColumnHeader* begin = list->entries.data();
  const ColumnHeader* end = begin + list->count;
  const bool units = std::any_of(begin, end, [](const ColumnHeader& e) { return *e.unit; });
  Set_Drawing_Font(kHeaderFont);
  Set_Drawing_Colour(Nearest_RGB_Color(0, 0, 0));
  for (const ColumnHeader* e = begin; e != end; ++e)
    centred(centre_of(x, *e) - 4, units ? y - 31 : y - 16, e->symbol, e->index);
  if (units) {
    Set_Drawing_Font(kDrawingFont);
    Set_Drawing_Colour(Nearest_RGB_Color(160, 160, 164));
    for (const ColumnHeader* e = begin; e != end; ++e)
      centred(centre_of(x, *e), y - 15, e->unit, nullptr);
  }
  int length = Column_Headers_Width(list);
  if (list->min_width > 0) length = std::max(length, list->min_width);
  Draw_Line(x, y - 9, x + length, y - 9);
  Set_Drawing_Font(font);
  Set_Drawing_Colour(colour);
}

void Draw_Column_Legend(int x, int y, const ColumnHeaderList* list) {
  if (Get_Drawing_Area() < 0) return;
  const ColumnHeader* begin = list->entries.data();
  const ColumnHeader* end = begin + list->count;
  int column = 50;
  for (const ColumnHeader* e = begin; e != end; ++e)
    column = std::max(column, 8 * static_cast<int>(std::strlen(e->symbol)) +
                                  6 * static_cast<int>(std::strlen(e->index)) + 5);
  Set_Drawing_Font(kDrawingFont);
  Set_Drawing_Colour(Nearest_RGB_Color(128, 128, 128));
  for (const ColumnHeader* e = begin; e != end; ++e) {
    if (!*e->description) continue;
    Draw_Symbol_Raw(x, y, e->symbol, e->index, nullptr);
    Draw_Text_Raw(x + column, y, e->description, nullptr);
    y += 18;
  }
}
