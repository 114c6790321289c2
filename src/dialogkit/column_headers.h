// Column header lists of table-like pages: the symbols, units and a legend of the columns
// drawn into the current drawing area.
//
// A list holds its entries in order; an entry's x is its offset from the x at which the
// list is drawn: the list's start x + 8 plus the widths and gaps of the entries before it.
// The texts of an entry are cut to their capacities. Owns no module state.
#pragma once

#include <vector>

struct ColumnHeader {
  char description[100];
  char symbol[50];
  char index[10];
  char unit[20];
  int x;
  int spacing;
  int width;
  int gap;
};

struct ColumnHeaderList {
  int start_x = 0;
  int count = 0;  // entries added; the rest of the vector holds preset entries
  std::vector<ColumnHeader> entries;
  int min_width = 0;  // the header line is at least this long when set (> 0)
};

// Room for n preset entries ("Welcher Faktor ?", "???", x = 68 i, spacing 6, width 63,
// gap 5); the count starts at 0.
void Init_Column_Headers(ColumnHeaderList* list, int n);
// Appends an entry behind the ones added (growing the room when it is used up).
void Add_Column_Header(ColumnHeaderList* list, const char* description, const char* symbol,
                       const char* index, const char* unit, int spacing, int width, int gap);
// start x + 8 + the widths and gaps of the entries added.
int Column_Headers_Width(const ColumnHeaderList* list);
void Free_Column_Headers(ColumnHeaderList* list);

// Symbols (bold, black) at y - 31 and units (grey) at y - 15, each centred on its column,
// and the header line at y - 9 up to the end of the last entry's gap.
void Draw_Column_Headers(int x, int y, int n, const ColumnHeader* entries);
// The same for a list; without units the symbols stand at y - 16 and no unit row is drawn.
// Font and text colour are restored afterwards.
void Draw_Column_Header_List(int x, int y, const ColumnHeaderList* list);
// One grey line of 18 pixels for each entry with a description: its symbol and, in a
// column wide enough for the longest symbol, the description.
void Draw_Column_Legend(int x, int y, const ColumnHeaderList* list);
