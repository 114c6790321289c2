// Value boxes, check boxes and input fields: the widgets of dialog pages, added to the
// current drawing area with the colour and activity that their state int selects.
//
// Owns LastElement, the two activity ints that the view-area items point at (one always
// 1, one always 0) and the entry blocks of choice fields: a block lives while an item of
// its area points at it and is freed at the next choice field of that area after the
// area was cleared. Scaled values and integer mirrors live in the dialog levels' lists; a
// widget only finds or adds its entry there.
#include "dialogkit/value_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/numeric.h"
#include "base/screen_text.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/screen_draw.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"

namespace {

struct ChoiceBlock {
  int area;
  std::vector<ViewAreaChoice> entries;
};

struct ValueBoxes {
  LastElement last;
  int always = 1;
  int never = 0;
  std::list<ChoiceBlock> choices;
};

ValueBoxes& module() {
  static ValueBoxes v;
  return v;
}

constexpr int kMaxPadded = 266;

int state_of(const int* state) { return state ? *state : 1; }

int* item_active(int st) { return st == 1 ? &module().always : &module().never; }

// The colour of a widget's value or label in its state.
int state_colour(int st, bool shaded) {
  if (st == -1) return shaded ? Shade_Colour(Get_Drawing_Colour(), 40) : Get_Drawing_Colour();
  if (st == 1) return Get_Drawing_Colour();
  return Inactive_Grey();
}

void record(int x1, int x2, int y, int st) {
  module().last = {x1, x2, y - 13, y + 5, st};
}

// The field of a number box, after any scaling.
int number_field(int x, int y, double* value, const char* format, int width, int st) {
  const int area = Get_Drawing_Area();
  if (st == -1) {
    Set_Drawing_Background(Nearest_RGB_Color(220, 220, 220));
    Draw_Box(x, y - 13, x + width, y + 5);
  }
  Add_Float_Field_to_View_Area(area, x + 7, y, value, format,
                               Get_Drawing_Font() & kDrawingStyleBits, state_colour(st, true),
                               item_active(st));
  record(x, x + width, y, st);
  return width;
}

std::string float_format(int digits, int decimals) {
  char format[32];
  std::snprintf(format, sizeof format, "%%%d.%df", digits, decimals);
  return format;
}

// Change handler of limited number fields: the bounds their dialog level listed.
void limit_change(int, double* number) { Apply_Limit_Entry(number); }

bool shown(int area, const ViewAreaChoice* entries) {
  const ScrollableViewArea* a = View_Area_Record(area);
  for (const ViewAreaItem* item = a ? a->first : nullptr; item; item = item->next)
    if (item->entries == entries) return true;
  return false;
}

// A new block for the area, after the area's blocks that no item shows any more are freed.
std::vector<ViewAreaChoice>& choice_block(int area) {
  auto& blocks = module().choices;
  blocks.remove_if([area](const ChoiceBlock& b) {
    return b.area == area && !shown(area, b.entries.data());
  });
  return blocks.emplace_back(ChoiceBlock{area, {}}).entries;
}

}  // namespace

LastElement& Last_Element(void) { return module().last; }

int Draw_Value_Box(int x, int y, double* value, double factor, int digits, int decimals,
                   const int* state) {
  if (Get_Drawing_Area() < 0 || digits < 1) return 0;
  if (factor != 1 && Add_Scaled_Value(value, factor) < 0) return 0;
  return number_field(x, y, value, float_format(digits, decimals).c_str(), digits * 8 + 15,
                      state_of(state));
}

int Draw_Value_Box_Coloured(int x, int y, double* value, int digits, int decimals, int colour,
                            const int* state) {
  const int previous = Get_Drawing_Colour();
  Set_Drawing_Colour(colour);
  const int width = Draw_Value_Box(x, y, value, 1, digits, decimals, state);
  Set_Drawing_Colour(previous);
  return width;
}

int Draw_Value_Box_Plain(int x, int y, double* value, int digits, int decimals,
                         const int* state) {
  return Draw_Value_Box(x, y, value, 1, digits, decimals, state);
}

int Draw_Labelled_Value_Box(int x, int y, const char* label, double* value, int digits,
                            int decimals, const char* unit, const int* state) {
  if (Get_Drawing_Area() < 0) return 0;
  const int active = state_of(state) != 0;
  int width = 0;
  if (label && *label) width += Draw_Text_Raw(x, y, label, &active) + 3;
  width += Draw_Value_Box(x + width, y, value, 1, digits, decimals, state);
  if (unit && *unit) width += 3 + Draw_Text_Raw(x + width + 3, y, unit, &active);
  return width;
}

int Draw_Symbol_Value_Box(int x, int y, const char* symbol, const char* index, double* value,
                          double factor, int digits, int decimals, const char* unit,
                          const int* state) {
  if (Get_Drawing_Area() < 0) return 0;
  const int active = state_of(state) != 0;
  int width = 0;
  if (symbol && *symbol) width += Draw_Symbol_Raw(x, y, symbol, index, &active) + 3;
  width += Draw_Value_Box(x + width, y, value, factor, digits, decimals, state);
  if (unit && *unit) width += 3 + Draw_Text_Raw(x + width + 3, y, unit, &active);
  return width;
}

int Draw_Value_Box_Limited(int x, int y, double* value, double factor, int digits, int decimals,
                           double minimum, double maximum, const char* name, const int* state) {
  const int width = Draw_Value_Box(x, y, value, factor, digits, decimals, state);
  if (width == 0) return 0;
  if (Add_Limit_Entry(value, minimum, maximum))
    Set_Field_Change_Function(Get_Drawing_Area(), limit_change);
  if (name && *name) {
    // The limit as the field shows numbers: with its decimals.
    char limit[400];
    const int shown_decimals = std::max(decimals, 0);
    if (Num_Round(*value - maximum, decimals) > 0) {
      std::snprintf(limit, sizeof limit, "%.*f", shown_decimals, maximum);
      Msg_Hint_Mode(0, "%s darf den Wert %s nicht überschreiten"_cp, name, limit);
    } else if (Num_Round(*value - minimum, decimals) < 0) {
      std::snprintf(limit, sizeof limit, "%.*f", shown_decimals, minimum);
      Msg_Hint_Mode(0, "%s darf den Wert %s nicht unterschreiten"_cp, name, limit);
    }
  }
  Clamp_To_Limits(value, minimum, maximum);
  return width;
}

int Draw_Int_Box(int x, int y, int* value, int digits, const int* state) {
  return Draw_Int_Box_Limited(x, y, value, digits, 0, -1, state);
}

int Draw_Int_Box_Limited(int x, int y, int* value, int digits, int minimum, int maximum,
                         const int* state) {
  if (Get_Drawing_Area() < 0 || digits < 1) return 0;
  double* working = Integer_Mirror(value);
  if (!working) return 0;
  *value = Round_Half_Away(*working);
  // Draw_Int_Box passes an empty range: no bounds.
  if (minimum <= maximum) *working = std::clamp(*working, double(minimum), double(maximum));
  return number_field(x, y, working, float_format(digits, 0).c_str(), digits * 8 + 15,
                      state_of(state));
}

int Draw_Check_Box(int x, int y, const char* label, int* value, const int* state) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  const int st = state_of(state);
  const int font = Get_Drawing_Font();
  const bool has_label = label && *label;
  const int width = has_label ? Text_Width_in_Font(label, font) + 20 : 13;
  if ((st == -1 || st == 1) &&
      Get_Drawing_Background() == Nearest_Color_Index(255, 251, 240)) {
    const int background = Get_Drawing_Background();
    Set_Drawing_Background(Nearest_Color_Index(255, 255, 255));
    Draw_Box(x, y, x + 10, y - 10);
    Set_Drawing_Background(background);
  }
  const int bold = *value && st != 0 ? kDrawingBold : 0;
  Add_Check_Box_to_View_Area(area, x + 20, y, label, font | bold, state_colour(st, false), value,
                             item_active(st));
  if (st == -1 && has_label)
    Add_Text_to_View_Area(area, x + 20, y, label, font, Get_Drawing_Colour(), 0);
  record(x, x + width, y, st);
  return width;
}

int Draw_Radio_Button(int x, int y, const char* label, int value, int* selected,
                      const int* active) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  const int st = state_of(active);
  const int font = Get_Drawing_Font();
  const bool has_label = label && *label;
  const int width = has_label ? Text_Width_in_Font(label, font) + 20 : 13;
  const int bold = *selected == value && st ? kDrawingBold : 0;
  Add_Radio_Button_to_View_Area(area, x + 20, y, label, font | bold, state_colour(st, false),
                                value, selected, item_active(st));
  record(x, x + width, y, st);
  return width;
}

int Draw_Text_Field(int x, int y, char* buffer, int, const int* state) {
  const int area = Get_Drawing_Area();
  if (area < 0) return 0;
  const int st = state_of(state);
  Add_Text_Field_to_View_Area(area, x + 7, y, buffer, 0, state_colour(st, false),
                              item_active(st));
  const int width = *buffer ? Get_Text_Width_In_Font(buffer, 0) + 16 : 13;
  record(x, x + width, y, st);
  return width;
}

int Draw_Text_Field_Padded(int x, int y, char* buffer, int n, const int* state) {
  n = std::clamp(n, 0, kMaxPadded);
  const std::string old = buffer;
  std::snprintf(buffer, static_cast<std::size_t>(n) + 1, "%-*.*s", n, n, old.c_str());
  return Draw_Text_Field(x, y, buffer, 0, state);
}

int Draw_Text_Field_Width(int x, int y, char* buffer, int length, int visible,
                          const int* state) {
  if (Get_Drawing_Area() < 0) return 0;
  Draw_Text_Field_Padded(x, y, buffer, std::max(length, visible), state);
  Set_Text_Field_Width(Get_Drawing_Area(), visible);
  return visible * 8 + 19;
}

int Draw_Choice_Box(int x, int y, const char* first, const int* colours, int stride, int n,
                    int* selected, const int* state) {
  const int area = Get_Drawing_Area();
  if (area < 0 || n < 1 || stride < 2) return 0;
  const int st = state_of(state);
  const int font = Get_Drawing_Font();
  std::vector<ViewAreaChoice>& entries = choice_block(area);
  int widest = 0;
  for (int i = 0; i < n; ++i) {
    const char* text = first + static_cast<long>(i) * stride;
    entries.push_back({colours ? colours[i] : state_colour(st, true), text});
    widest = std::max(widest, Text_Width_in_Font(text, font));
  }
  const int w8 = widest / 8;
  Add_Choice_Field_to_View_Area(area, x, y, entries.data(), font, w8, n, selected,
                                item_active(st));
  record(x, x + w8 * 8 + 33, y, st);
  return w8 * 8 + 33;
}

int Draw_Choice_Box_List(int x, int y, const ChoiceList* list, int* selected,
                         const int* state) {
  if (list->flags)
    while (*selected > 0 && *selected < list->count &&
           (list->flags[*selected] & kChoiceNotSelectable))
      --*selected;
  return Draw_Choice_Box(x, y, list->first, list->colours, list->stride, list->count, selected,
                         state);
}

void Value_Boxes_Reset(void) { module() = ValueBoxes{}; }
