// Window library: what its source files share and nobody else calls.
//
// Each file keeps its own module state and offers a reset for Winlib_Reset; the screen
// file owns the Cairo image that all drawing goes to.
#pragma once

#include <chrono>

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/winlib/backend.h"

namespace winlib_detail {

// The Cairo context of the virtual screen, made on first use with the current viewport
// as clip, the current colour as source and a crisp, pixel-aligned line style.
cairo_t* Canvas();
// The same context for measuring text only: it neither marks the screen as changed nor
// paints the deferred areas first.
cairo_t* Measure_Canvas();
cairo_surface_t* Surface();
// Shows the screen through the backend. A screen that has not changed since it was last
// shown is not shown again, so that waiting costs nothing. Present_Now shows it at once:
// before the program waits, sleeps or offers a choice, the user sees all it drew.
// Present_Due, and Present unless drawing is buffered, show it only when the last show and
// the last event the program took are kPresentSpacing ago, and the last show ten times as
// long ago as it took: a calculation that draws its log row by row would otherwise spend
// longer copying the screen to a slow display (a software renderer takes some 15 ms for
// each) than calculating, and a short one is shown once, when it is done. What such a
// call leaves unshown is shown by the next one that is due, and at the latest by the wait
// that follows the calculation.
constexpr double kPresentSpacing = 0.1;  // seconds
constexpr double kPresentShare = 10.0;
std::chrono::steady_clock::time_point Last_Event_Taken();  // events.cpp
void Present();
void Present_Due();
void Present_Now();
// Marks the screen as changed (done by Canvas; for writes to the surface's pixels and for
// a backend that has shown nothing yet).
void Screen_Changed();

// Sets the Cairo source to a palette colour.
void Use_Colour(cairo_t* cr, int colour);
// Selects a font word on a Cairo context.
void Use_Font(cairo_t* cr, int font);
// The advance of a UTF-8 text in a font word (as cairo_text_extents gives it), remembered.
double Font_Advance(int font, const std::string& utf8);
// The font word of the proportional face whose size lies nearest to the given points.
int Font_Of_Size(double points);
// The UTF-8 form of a code page 850 text as shown: mark-up pairs dropped, symbol glyphs.
std::string Display_Text(std::string_view cp850);
void Record_Text(int x, int y, std::string_view cp850);
// The bytes of a text that are drawn: the first length bytes (all for length < 0).
std::string_view Text_Part(const char* text, int length);
// The lines of a text with line breaks (sheet_draw.cpp), one empty line for an empty text.
std::vector<std::string> Text_Lines(const std::string& cp850);

// Finds a file given with '\' or '/' separators, each part matched case-insensitively;
// relative names are tried in the working directory, then under the installation.
// Empty when not found.
std::string Find_File(const std::string& name);

// Puts saved screen pixels back with their top left corner at (x, y) and frees the handle.
void Restore_Screen_Rectangle_At(int handle, int x, int y);

// Runs the event-loop functions (ticker.h) and limits the next wait to their period.
void Run_Tickers();

// Saves the screenshots that wait at the head of the event queue.
void Take_Shots();
// The longest the next waiting Pump may block, for waiting code that has a time limit or a
// function to call now and then (0: as long as the backend likes); the backend takes it.
void Wait_At_Most(int milliseconds);
int Take_Wait_Limit();
// Puts a key into the key buffer that hitkey and getkey read.
void Buffer_Key(int key);
// Puts an event taken from the queue back at its head, to be taken next.
void Put_Back_Event(const WinlibEvent& event);
// The mouse: places it (inside the innermost move restriction), applies a mouse event of
// the queue to M_XPOS, M_YPOS, M_LEFT and M_SCROLL, and lets go of a scripted click that
// nobody followed.
void Place_Mouse(int x, int y);
bool Mouse_Restricted();
bool Mouse_Held();
void Apply_Mouse_Event(const WinlibEvent& event);
void Release_Scripted_Click();

// A run whose user is gone (no event will ever come): a question answered by its
// preselection is noted, and the same question asked again ends the run with a failure, as
// a sheet that ends a second time does (sheet.cpp); both only when the program registered
// its run end.
void Answered_Alone(const WinlibBox& box);
[[noreturn]] void End_Run_Keeps_Asking();
// Ends the run that cannot go on (the display is gone) through the program's run end.
[[noreturn]] void End_Run(int status);

// Boxes and help shown as sheets on the virtual screen, for a backend with a user in front
// of it (modal.cpp).
void Run_Box_Sheet(WinlibBox* box);
void Run_Help_Sheet(const char* topic);

// The window backend's arithmetic and keys (window.cpp). Letterbox: where the virtual
// screen is shown in a window of the given size, as large as fits with its aspect ratio
// kept, centred. Window_To_Screen turns a window position into virtual pixels (outside the
// screen for the bars). Window_Key gives the library's key code of a key pressed (SDL key
// and modifier bits), 0 for keys that arrive as text or have no code.
struct Letterbox {
  int x, y, w, h;
};
Letterbox Fit_Screen(int window_width, int window_height, int screen_width, int screen_height);
void Window_To_Screen(const Letterbox& box, int screen_width, int screen_height, int wx, int wy,
                      int* x, int* y);
int Window_Key(int key, int modifiers);

// Reads a number as the user types it (the German decimal comma taken as the point, blanks
// around it allowed, an exponent after e or E); false, leaving *value alone, for any other
// text, an empty one included.
bool Parse_Number(const std::string& text, double* value);
// What the user is told when a number field was given such a text (code page 850).
std::string Not_A_Number(const std::string& typed);

// Whether nobody will ever look at the screen: a headless run driven by an event script that
// asks for no screenshot (headless.cpp decides when it loads the script; another backend
// puts it back). Everything is laid out, measured, recorded and painted as before, but the
// drawing leaves the pixels alone (Canvas draws with Cairo's operator that changes nothing),
// pictures are not copied and saved rectangles keep no pixels: the same program, without the
// cost of pixels nobody reads. The events.cpp state holds it, beside the backend.
bool Screen_Unseen();
void Set_Screen_Unseen(bool unseen);
// Whether the event queue holds a screenshot anywhere (events.cpp).
bool Shot_Queued();

// Scrollable areas whose origin or content changed are painted late, at most once per
// slice of 40 ms: always before anything else is drawn (so a late paint never covers later
// drawing) and before the screen is shown, read, paused or waited on (so what the user and
// the screenshots see is up to date). Flush_Deferred_Paints (sheet.cpp) paints the pending
// areas now; Canvas, Surface, Present_Now, ZEPSleep and every event-loop turn call it.
bool Deferred_Paints_Pending();
void Flush_Deferred_Paints();

// A solid fill over the innermost shown sheet (screen pixels, corners inclusive) covers
// what the program drew on it with the Draw_Funny operations wholly inside the box: the
// sheet forgets those drawings, so that painting it anew does not bring them back where a
// page has cleared its pane (sheet.cpp).
void Forget_Decorations_Under(int x1, int y1, int x2, int y2);

// The hint of the element the mouse rests on (hint.cpp), laid over the screen where it is
// shown and saved, never drawn into it. The sheet editor points at the element under the
// mouse (handle 0: none; its box in screen pixels) and drops the hint on anything else the
// user does and on every change of the sheets. The hint shows once the mouse has rested
// on the element for a moment: when the editor is about to wait in a watched backend
// (Show_Hint_When_Due limits the wait to that moment), or at a pause of the event script
// (Rest_On_Hint). Draw_Hint draws a shown hint on a copy of the screen (screen.cpp lays it
// over the image it shows and saves).
void Point_At_Hint(int handle, const std::string& text, int x1, int y1, int x2, int y2);
void Drop_Hint();
void Rest_On_Hint();
void Show_Hint_When_Due();
bool Hint_Shown();
void Draw_Hint(cairo_t* cr, int screen_width, int screen_height);

// Resets of the files' module state.
void Reset_Screen();
void Reset_Graphic_Text();
void Reset_Rotation();
void Reset_Ruler();
void Reset_Pictures();
// Whether a picture that could not be found was to be drawn over the whole box since the
// screen was last cleared; and forgetting those places when it is cleared.
bool Picture_Missing_Under(int x1, int y1, int x2, int y2);
void Forget_Missing_Pictures();
void Reset_Sheets();
void Reset_Messages();
void Reset_Events();
void Reset_Environment();
void Reset_Help();
void Reset_Tickers();
void Reset_Key_Files();
void Reset_Contour_Setup();
void Reset_Hint();

}  // namespace winlib_detail
