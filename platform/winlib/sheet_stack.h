// Window library: the stack of open sheets that the sheet files share (sheet.cpp defines and
// runs the sheets; sheet_elements.cpp, sheet_tables.cpp and sheet_settings.cpp add to the
// innermost sheet and keep its settings). The state is sheet.cpp's; Reset_Sheets restores it.
// Invariants: calls act on the innermost sheet (top()); an element's handle is its index in
// its sheet plus one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/winlib/sheet_model.h"

namespace winlib_detail::sheet_stack {

struct Settings {
  volatile int* signal_record = nullptr;
  void (*signal_response)(void) = nullptr;
  int base_x1 = 0, base_y1 = 0, base_x2 = -1, base_y2 = -1;  // x2 < x1: the whole screen
  bool no_frame_next = false;
  void (*call_always)(void) = nullptr;
  bool call_always_on = false;
  void (*screen_care)(void) = nullptr;
  int screen_care_delay = 0;
  bool screen_care_on = false;
  std::map<std::string, std::vector<double>> kept;
};

struct Sheets {
  std::vector<Sheet> stack;
  // A message for the user that waits until the event that caused it is handled: a box
  // is a sheet of its own, and opening it moves the stack under the handler's feet.
  std::string pending_message;  // code page 850
  int ends_without_events = 0;  // sheets ended in a row with no event taken
  // Sheets and questions answered by their preselection since no event came any more.
  std::set<std::string> answered_alone;
  Settings settings;
};

// The sheets, the innermost last.
Sheets& state();
Sheet* top();
// The element of the sheet by its handle, null for none.
Element* element(Sheet* s, int handle);
// Adds the element to the innermost sheet (painted when the sheet is shown); its handle, 0
// without a sheet.
int add(Element e);
// Paints the element again when its sheet is shown.
void repaint(const Sheet& s, const Element& e);

// Start-up settings that only the interactive look would use, kept by name.
void keep(const char* name, std::vector<double> values);
Element* scroll_area(int handle);
int table_length(Sheet* s, int table);
// A switched-off column was cleared when it went off and shows nothing since; painting
// it again would wipe what the page drew over its place (lines striking it through).
void repaint_table(Sheet& s, int table);
// Every column to n rows: longer ones cut, shorter ones filled with their new-row value.
void even_columns(Sheet* s, int table, int n);
// A decoration drawn again (painters of scrollable areas frame them on every redraw) is
// kept once.
void decorate(const winlib_detail::Decoration& d);
void clamp_scroll(Element& area);
int add_slider(int area, bool vertical);
void select_member(Sheet& s, Element& member);
void repaint_later(const Sheet& s, const Element& e);
bool live(const Element& e);
std::vector<Element*> columns_of(Sheet* s, int table);
// Closes the open drop-down list of the sheet, if any: the screen beneath its rows comes
// back and the list shows its chosen entry again.
void close_dropdown(Sheet& s);

}  // namespace winlib_detail::sheet_stack
