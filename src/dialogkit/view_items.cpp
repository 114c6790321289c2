// Scrollable view areas: adding items, refining the item added last and cutting the list
// at a mark.
//
// Owns nothing beyond the items it appends to the slots of view_area.cpp. Every item can
// raise the area's content size; texts and most widgets follow the line rule: when y + 9
// reaches the content height, the height becomes y + 10 and the adder returns y + 10,
// otherwise it returns y + 9, the y of the next line.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/screen_text.h"
#include "dialogkit/view_item.h"
#include "platform/winlib/draw.h"

using view_area_detail::Bad_Slot_Result;
using view_area_detail::Slot;

namespace {

// Flag bits that callers combine with the font number. Each adder strips the ones it understands
// before it measures or stores the font, because the width lookup gets the bare number. Only plain
// texts take the two shades, and only number and text fields drop the 0x1000 bit.
constexpr int kBold = 0x10000;
constexpr int kShade35 = 0x20000;
constexpr int kShade10 = 0x40000;
constexpr int kInactiveFont = 0x1000;

// The content size only ever grows here, so the order in which items are added does not matter for
// the final width.
void raise_width(ScrollableViewArea* a, int v) { a->content_width = std::max(a->content_width, v); }
void raise_height(ScrollableViewArea* a, int v) {
  a->content_height = std::max(a->content_height, v);
}

// Example with y = 20: a content height of 29 or less becomes 30 and 30 is returned; with a height
// of 100 nothing changes and 29 is returned. The height is assigned rather than maximised because
// the test has already shown that it is at most y + 9.
int line_rule(ScrollableViewArea* a, int y) {
  if (y + 9 >= a->content_height) {
    a->content_height = y + 10;
    return y + 10;
  }
  return y + 9;
}

// Growth of the items with two corners: 10 pixels of margin beyond both; the result
// follows the second corner.
int corner_growth(ScrollableViewArea* a, int x1, int y1, int x2, int y2) {
  // Must be read before the raises below. Afterwards the height is at least y2 + 10, so the final
  // test could never succeed. With y2 = 50, an old height of 40 returns 60 and an old height of
  // 100 returns 59.
  const int height_before = a->content_height;
  raise_width(a, x1 + 10);
  raise_width(a, x2 + 10);
  raise_height(a, y1 + 10);
  raise_height(a, y2 + 10);
  return y2 + 9 >= height_before ? y2 + 10 : y2 + 9;
}

// Links the item before its fields are filled, so the adders check the slot and any required
// argument first. The new item is then the area's last one, which is what the Set_ functions
// refine.
ViewAreaItem* append(ScrollableViewArea* a, int kind) {
  ViewAreaItem* item = Append_View_Area_Item(a);
  item->kind = kind;
  return item;
}

int bold_style(int font) { return (font & kBold) ? 1 : 0; }

// Gate for the Set_ functions: they reach only the item added last, and only if its kind is
// listed. For a bad slot, an empty list or another kind the result is null and the setter silently
// does nothing, so a setter has to be called before the next item is added.
ViewAreaItem* last_of(int slot, std::initializer_list<int> kinds) {
  ScrollableViewArea* a = Slot(slot);
  if (!a || !a->last) return nullptr;
  for (int k : kinds)
    if (a->last->kind == k) return a->last;
  return nullptr;
}

}  // namespace

// Appends at the tail in constant time. The list relies on first and last being null together and
// on the last item's next being null; code that unlinks items must keep both true. The area
// pointer is not checked.
ViewAreaItem* Append_View_Area_Item(ScrollableViewArea* area) {
  auto* item = new ViewAreaItem;
  if (area->last) area->last->next = item;
  else area->first = item;
  area->last = item;
  return item;
}

int Add_Text_to_View_Area(int slot, int x, int y, const char* text, int font, int colour,
                          int align) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_TEXT);
  // The later test wins: bold and a shade given together draw the shade only.
  int style = 0;
  if (font & kBold) style = 1;
  if (font & kShade10) style = 3;
  if (font & kShade35) style = 2;
  item->x2 = style;
  // All three flag bits go, so 0x30005 is stored as font 5 with style 2.
  item->font = font & ~(kBold | kShade35 | kShade10);
  item->colour = colour;
  item->text = text ? text : "";
  const int width = Get_Text_Width_In_Font(item->text.c_str(), item->font);
  // With align 1 the given x is the right edge. The shift comes before both uses of x: x = 200 and
  // a width of 60 store x1 = 140 and ask for a content width of 210.
  if (align == 1) x -= width;
  item->x1 = x;
  item->y1 = y;
  raise_width(a, x + width + 10);
  return line_rule(a, y);
}

int Add_Line_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_LINE);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->colour = colour;
  return corner_growth(a, x1, y1, x2, y2);
}

// Only the file name is copied. The growth comes from the given rectangle, so the picture's real
// size plays no part here.
int Add_Bitmap_to_View_Area(int slot, const char* file, int x1, int y1, int x2, int y2,
                            int colour) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_BITMAP);
  item->text = file ? file : "";
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->colour = colour;
  return corner_growth(a, x1, y1, x2, y2);
}

// Keeps the bare data pointer and the callback, so whatever data points to must stay valid as long
// as the item can be drawn.
int Add_Draw_Function_to_View_Area(int slot, int x1, int y1, int x2, int y2, void* data,
                                   ViewAreaDrawFct callback) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_DRAW_FUNCTION);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->data = data;
  item->draw = callback;
  return corner_growth(a, x1, y1, x2, y2);
}

int Add_Mask_Image_to_View_Area(int slot, int x, int y, const ViewAreaMask* mask, int colour) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  // Tested before the append, so a null mask adds no item and leaves the caller's y where it was.
  if (!mask) return y;
  ViewAreaItem* item = append(a, VA_MASK_IMAGE);
  item->x1 = x;
  item->y1 = y;
  // The second corner is inclusive. With y = 10 and a height of 16, y2 is 25, the content height
  // becomes at least 35 and 34 is returned, whether or not the height grew.
  item->x2 = x + mask->width - 1;
  item->y2 = y + mask->height - 1;
  // The data field is shared with draw functions and is not const, hence the cast. The mask record
  // is referenced, not copied, and must outlive the item.
  item->data = const_cast<ViewAreaMask*>(mask);
  item->colour = colour;
  raise_width(a, x + 10);
  raise_width(a, x + mask->width + 9);
  raise_height(a, y + 10);
  raise_height(a, y + mask->height + 9);
  return y + mask->height + 8;
}

void Add_Rotated_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                   int colour, int angle) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return;
  ViewAreaItem* item = append(a, VA_ROTATED_TEXT);
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  item->font = font & ~kBold;
  item->colour = colour;
  item->text = text ? text : "";
  // Only the exact angles 90, 180 and 270 get a code; any other value, such as 45, is handled as
  // unrotated text.
  item->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
  const int width = Get_Text_Width_In_Font(item->text.c_str(), item->font);
  // Text length widens the content only for unrotated text and heightens it only at 270 degrees.
  // At 90 and 180 degrees just the anchor point with its 10 pixel margin counts.
  raise_width(a, angle == 0 || (angle != 90 && angle != 180 && angle != 270) ? x + width + 10
                                                                              : x + 10);
  raise_height(a, angle == 270 ? y + width + 10 : y + 10);
}

namespace {

// Common part of check boxes and radio buttons. It raises the width only; the caller still has to
// set the value pointer and apply the line rule for the height.
ViewAreaItem* add_box_like(ScrollableViewArea* a, int kind, int x, int y, const char* label,
                           int font, int colour, int* active) {
  ViewAreaItem* item = append(a, kind);
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  item->font = font & ~kBold;
  item->colour = colour;
  item->active = active;
  // Kept separately because a null label and an empty one both end up as an empty text.
  item->has_label = label != nullptr;
  item->text = label ? label : "";
  raise_width(a, x + Get_Text_Width_In_Font(item->text.c_str(), item->font) + 10);
  return item;
}

}  // namespace

int Add_Check_Box_to_View_Area(int slot, int x, int y, const char* label, int font, int colour,
                               int* st, int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  add_box_like(a, VA_CHECK_BOX, x, y, label, font, colour, active)->value = st;
  return line_rule(a, y);
}

int Add_Radio_Button_to_View_Area(int slot, int x, int y, const char* label, int font,
                                  int colour, int value, int* selected, int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = add_box_like(a, VA_RADIO_BUTTON, x, y, label, font, colour, active);
  // The names cross over here: the button's own value goes to extra, while the value field holds
  // the pointer to the caller's selection.
  item->extra = value;
  item->value = selected;
  return line_rule(a, y);
}

int Add_Select_Text_to_View_Area(int slot, int x, int y, const char* text, int font,
                                 int colour, int align, int highlight, int value, int* target) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_SELECT_TEXT);
  item->x2 = bold_style(font);
  item->font = font & ~kBold;
  item->colour = colour;
  item->aux = highlight;
  item->item_value = value;
  item->target = target;
  item->text = text ? text : "";
  const int width = Get_Text_Width_In_Font(item->text.c_str(), item->font);
  if (align == 1) x -= width;
  item->x1 = x;
  item->y1 = y;
  raise_width(a, x + width + 10);
  return line_rule(a, y);
}

int Add_Float_Field_to_View_Area(int slot, int x, int y, double* number, const char* format,
                                 int font, int colour, int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_FLOAT_FIELD);
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  // Drops the 0x1000 bit as well, so 0x11003 becomes font 3 with style 1.
  item->font = font & ~(kBold | kInactiveFont);
  item->colour = colour;
  item->number = number;
  item->active = active;
  item->text = format ? format : "";
  double zero = 0.0;
  double* kept = item->number;
  // The formatter reads through item->number, so the item is pointed at a local zero for a moment
  // to measure the format itself. A format that prints zero as 0.00 gives a field 4 characters
  // wide, whatever the caller's number is now.
  item->number = &zero;
  item->extra = static_cast<int>(view_area_detail::Float_Text(item).size());
  // Must be restored before returning, since the local zero dies with this call. The width below
  // is then taken from the caller's current number, which therefore has to be set before the field
  // is added.
  item->number = kept;
  raise_width(a, x + Get_Text_Width_In_Font(view_area_detail::Float_Text(item).c_str(),
                                            item->font) + 10);
  return line_rule(a, y);
}

// Unlike the other two-corner items, a box adds no margin and returns y2 itself, so the caller has
// to add any gap below the frame.
int Add_Box_to_View_Area(int slot, int x1, int y1, int x2, int y2, int colour) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_BOX);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->colour = colour;
  raise_width(a, x1);
  raise_width(a, x2);
  raise_height(a, y1);
  raise_height(a, y2);
  return y2;
}

int Add_Click_Area_to_View_Area(int slot, int x1, int y1, int x2, int y2, int value,
                                int* target) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_CLICK_AREA);
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->item_value = value;
  item->target = target;
  // Only x2 and y1 count towards the content size. An area from y1 = 20 to y2 = 60 in empty
  // content gives a height of 30, so y2 does not extend the scroll range.
  raise_width(a, x2 + 10);
  return line_rule(a, y1);
}

// A mark takes no space and leaves the content size alone. It does become the last item, so Set_
// calls made after it no longer reach the item before it.
void Add_View_Area_Mark(int slot, int key) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return;
  append(a, VA_MARK)->extra = key;
}

void Add_TreeView_Image_to_View_Area(int slot, int image, int x1, int y1, int x2, int y2,
                                     int colour) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return;
  ViewAreaItem* item = append(a, VA_TREEVIEW_IMAGE);
  item->image = image;
  item->x1 = x1;
  item->y1 = y1;
  item->x2 = x2;
  item->y2 = y2;
  item->colour = colour;
  corner_growth(a, x1, y1, x2, y2);
}

int Add_Text_Field_to_View_Area(int slot, int x, int y, char* buffer, int font, int colour,
                                int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_TEXT_FIELD);
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  item->font = font & ~(kBold | kInactiveFont);
  item->colour = colour;
  item->buffer = buffer;
  item->active = active;
  // The buffer's length at this moment becomes the maximum, so the caller must fill it to full
  // length first: 20 blanks give a field of 20 characters, an empty string one of 0. The buffer
  // itself is kept by pointer, not copied.
  item->extra = buffer ? static_cast<int>(std::strlen(buffer)) : 0;
  item->y2 = item->extra;
  raise_width(a, x + Get_Text_Width_In_Font(buffer ? buffer : "", item->font) + 10);
  return line_rule(a, y);
}

int Add_Choice_Field_to_View_Area(int slot, int x, int y, const ViewAreaChoice* entries,
                                  int font, int chars, int count, int* selected, int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_CHOICE_FIELD);
  item->x1 = x;
  item->y1 = y;
  item->x2 = bold_style(font);
  item->font = font & ~kBold;
  item->colour = chars;
  // The pixel width is based on the metrics of font 0, whatever font the field uses. With a
  // spacing of 1 and a width of 7, 12 characters give 96 pixels.
  item->extra = chars * (RFONT_SPACE[0] + RFONT_WIDTH[0]);
  item->aux = count;
  item->entries = entries;
  item->value = selected;
  item->active = active;
  // Writes to the caller's variable at once: an index outside 0 to count - 1 becomes 0. With a
  // count of 0 it also ends up as 0, although there is no such entry.
  if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
  raise_width(a, x + item->extra + 10);
  return line_rule(a, y);
}

int Add_List_Box_to_View_Area(int slot, int x, int y, const char* file, int picture_width,
                              int row_height, int rows, int extra, int* selected, int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_LIST_BOX);
  item->x1 = x;
  item->y1 = y;
  item->x2 = picture_width;
  item->y2 = row_height;
  item->aux = rows;
  item->extra = extra;
  item->text = file ? file : "";
  item->value = selected;
  item->active = active;
  if (selected && (*selected < 0 || *selected >= rows)) *selected = 0;
  // Leaves 31 pixels beyond the picture width and, below, 16 beyond the row height. With y = 10
  // and a row height of 40, a content height of 60 grows to 66 and 66 is returned; a height of 100
  // stays and 50 is returned.
  if (x + picture_width + 30 >= a->content_width) a->content_width = x + picture_width + 31;
  if (y + row_height + 15 >= a->content_height) {
    a->content_height = y + row_height + 16;
    return y + row_height + 16;
  }
  return y + row_height;
}

int Add_Bitmap_Button_to_View_Area(int slot, int x, int y, int width, int height,
                                   const char* file, int row_offset, int transparent,
                                   int cursor, const char* comment, int value, int* target,
                                   int* active) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return Bad_Slot_Result(slot);
  ViewAreaItem* item = append(a, VA_BITMAP_BUTTON);
  item->x1 = x;
  item->y1 = y;
  // The corner is x + width, one past the last pixel column, unlike the inclusive corner of a mask
  // image. No margin is added to the content size either.
  item->x2 = x + width;
  item->y2 = y + height;
  item->text = file ? file : "";
  item->extra = row_offset;
  item->aux = transparent;
  item->colour = cursor;
  item->has_text2 = comment != nullptr;
  item->text2 = comment ? comment : "";
  // Several arguments sit in borrowed fields: the button's value in font, the cursor in colour,
  // and the target pointer in value.
  item->font = value;
  item->value = target;
  item->active = active;
  raise_width(a, x);
  raise_width(a, x + width);
  raise_height(a, y);
  raise_height(a, y + height);
  return y + height;
}

void Set_Bitmap_Fixed(int slot) {
  if (ViewAreaItem* item = last_of(slot, {VA_BITMAP})) item->extra = 1;
}

// The flag in aux, not the image numbers, tells that images are in use, so 0 can be passed as an
// image number.
void Set_Check_Box_Images(int slot, int checked_image, int unchecked_image) {
  if (ViewAreaItem* item = last_of(slot, {VA_CHECK_BOX, VA_RADIO_BUTTON})) {
    item->aux = 1;  // images replace the built-in patterns
    item->item_value = checked_image;
    item->image = unchecked_image;
  }
}

void Set_Click_Area_Key(int slot, int cursor) {
  if (ViewAreaItem* item = last_of(slot, {VA_CLICK_AREA})) item->extra = cursor;
}

// A null text switches the comment off, but font, colour and flags are overwritten all the same.
void Set_Click_Area_Comment(int slot, const char* text, int font, int colour, int placement) {
  ViewAreaItem* item = last_of(slot, {VA_CLICK_AREA});
  if (!item) return;
  item->has_text2 = text != nullptr;
  item->text2 = text ? text : "";
  // Bit 1 means bold and bit 16 means placement 1, so a bold comment with placement 1 stores 17.
  // Other placement values set no bit.
  item->aux = ((font & kBold) ? 1 : 0) | (placement == 1 ? 16 : 0);
  item->font = font & ~kBold;
  item->colour = colour;
}

void Set_Field_Inactive_Text(int slot, const char* text) {
  if (ViewAreaItem* item = last_of(slot, {VA_FLOAT_FIELD, VA_TEXT_FIELD})) {
    item->has_text2 = text != nullptr;
    item->text2 = text ? text : "";
  }
}

void Set_Text_Field_Width(int slot, int chars) {
  // The visible width can be narrowed but not widened past the maximum length: in a field of 20
  // characters, 8 gives 8 and 30 gives 20.
  if (ViewAreaItem* item = last_of(slot, {VA_TEXT_FIELD})) item->y2 = std::min(chars, item->extra);
}

// Text fields are not among the accepted kinds, so a callback set after adding one is ignored.
void Set_Field_Change_Function(int slot, ViewAreaChangeFct callback) {
  if (ViewAreaItem* item = last_of(slot, {VA_CHECK_BOX, VA_RADIO_BUTTON, VA_FLOAT_FIELD,
                                          VA_CHOICE_FIELD, VA_LIST_BOX}))
    item->change = callback;
}

// The limits, the open code and the name are stored as given; nothing here orders lo and hi or
// checks the current number against them.
void Set_Field_Range(int slot, double lo, double hi, int open, const char* name) {
  if (ViewAreaItem* item = last_of(slot, {VA_FLOAT_FIELD})) {
    item->has_range = true;
    item->range_lo = lo;
    item->range_hi = hi;
    item->range_open = open;
    item->range_name = name ? name : "";
  }
}

// Deletes the first mark with this key and everything after it, later marks included. The content
// size is not lowered, so items added again afterwards still see the old height in their line
// rule.
void Remove_View_Area_Items_From_Mark(int slot, int key) {
  ScrollableViewArea* a = Slot(slot);
  if (!a) return;
  ViewAreaItem* before = nullptr;
  ViewAreaItem* mark = a->first;
  while (mark && !(mark->kind == VA_MARK && mark->extra == key)) {
    // The list has no back links, so the predecessor is remembered during the search; it becomes
    // the new tail.
    before = mark;
    mark = mark->next;
  }
  // Without a matching mark the list stays untouched.
  if (!mark) return;
  while (mark) {
    // Read before the delete, since the item is gone afterwards.
    ViewAreaItem* next = mark->next;
    delete mark;
    mark = next;
  }
  if (before) before->next = nullptr;
  else a->first = nullptr;
  // If the mark was the first item, before is null and first and last both become null, as the
  // append expects of an empty list. Otherwise the item before the mark is the last one again, and
  // Set_ calls apply to it.
  a->last = before;
}
