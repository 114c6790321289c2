// Window library: the event queue, the installed backend, keys and mouse.
//
// Owns the queue of events (filled by the event script, the test API or an interactive
// backend), the backend in use, the key buffer that hitkey and getkey read, and the mouse
// variables. Events are taken in the order they were queued; a "shot" at the head of the
// queue is saved as soon as the library next looks at the queue.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <deque>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"
#include "platform/winlib/testing.h"

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

namespace {

// Key names a script may use in place of the code.
struct KeyName {
  const char* name;
  int code;
};
constexpr KeyName kKeyNames[] = {
    {"esc", KEY_ESC},         {"enter", KEY_ENTER}, {"backspace", KEY_BACKSPACE},
    {"tab", KEY_TAB},         {"f1", KEY_F1},       {"f2", 316},
    {"f3", 317},              {"f4", 318},          {"f5", 319},
    {"f6", 320},              {"f7", 321},          {"f8", 322},
    {"f9", 323},              {"f10", 324},         {"home", KEY_HOME},
    {"up", KEY_UP},           {"pgup", KEY_PGUP},   {"left", KEY_LEFT},
    {"right", KEY_RIGHT},     {"end", KEY_END},     {"down", KEY_DOWN},
    {"pgdn", KEY_PGDN},       {"ins", KEY_INSERT},  {"del", KEY_DELETE},
};

struct Rect {
  int x1, y1, x2, y2;
};

struct Events {
  std::deque<WinlibEvent> queue;
  std::chrono::steady_clock::time_point taken_at{};  // when the program last took an event
  std::deque<int> keys;
  std::unique_ptr<WinlibBackend> backend;
  int cursor = 0;
  bool held = false;  // the left button went down by "press" and waits for "release"
  std::optional<WinlibEvent> last_press;  // the button press applied last
  std::vector<Rect> restrictions;  // innermost last
  std::vector<Rect> saved_positions;  // x1, y1 used
  int wait_limit = 0;  // milliseconds, 0 for none
  bool unseen = false;  // see winlib_detail::Screen_Unseen
};

Events& state() {
  static Events e;
  return e;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool parse_int(const std::string& s, int* value) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000 || v > 1000000) return false;
  *value = static_cast<int>(v);
  return true;
}

// A window when a display is there and nobody asked for a headless run.
bool window_wanted() {
  const char* display = std::getenv("DISPLAY");
  const char* headless = std::getenv("WINLIB_HEADLESS");
  return display && *display && !(headless && *headless && std::string(headless) != "0");
}

}  // namespace

WinlibBackend& Winlib_Backend(void) {
  Events& e = state();
  if (!e.backend && window_wanted()) e.backend = Winlib_Make_Window_Backend();
  if (!e.backend) e.backend = Winlib_Make_Headless_Backend();
  return *e.backend;
}

void Winlib_Set_Backend(std::unique_ptr<WinlibBackend> backend) {
  state().backend = std::move(backend);
  state().unseen = false;  // a backend installed from outside may show the screen
  winlib_detail::Screen_Changed();  // the new backend has shown nothing yet
}

void Winlib_Push_Event(const WinlibEvent& event) { state().queue.push_back(event); }

bool Winlib_Peek_Event(WinlibEvent* event) {
  Events& e = state();
  if (e.queue.empty()) return false;
  if (event) *event = e.queue.front();
  return true;
}

bool Winlib_Take_Event(WinlibEvent* event) {
  Events& e = state();
  if (e.queue.empty()) return false;
  if (event) *event = std::move(e.queue.front());
  e.queue.pop_front();
  e.taken_at = std::chrono::steady_clock::now();
  return true;
}

std::chrono::steady_clock::time_point winlib_detail::Last_Event_Taken() { return state().taken_at; }

bool Winlib_Parse_Event(const std::string& raw, WinlibEvent* event, std::string* error) {
  std::string line = raw;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  std::size_t start = line.find_first_not_of(" \t");
  if (error) error->clear();
  if (start == std::string::npos || line[start] == '#') return false;
  line = line.substr(start);
  const std::size_t blank = line.find_first_of(" \t");
  const std::string word = lower(line.substr(0, blank));
  std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  const auto fail = [&](const char* why) {
    if (error) *error = std::string(why) + ": \"" + raw + "\"";
    return false;
  };
  WinlibEvent ev;
  if (word == "type") {
    ev.kind = WinlibEvent::Type;
    ev.text = rest;
    *event = ev;
    return true;
  }
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
  rest = rest.substr(std::min(rest.size(), rest.find_first_not_of(" \t")));
  if (word == "button") {
    ev.kind = WinlibEvent::Button;
    if (!parse_int(rest, &ev.code)) return fail("Rückgabewert fehlt");
  } else if (word == "answer") {
    ev.kind = WinlibEvent::Answer;
    const std::string a = lower(rest);
    if (a == "yes" || a == "ja") ev.code = 1;
    else if (a == "no" || a == "nein") ev.code = 0;
    else return fail("Antwort muss yes oder no sein");
  } else if (word == "key") {
    ev.kind = WinlibEvent::Key;
    bool named = false;
    for (const KeyName& k : kKeyNames)
      if (lower(rest) == k.name) {
        ev.code = k.code;
        named = true;
      }
    if (!named && !parse_int(rest, &ev.code)) return fail("unbekannte Taste");
  } else if (word == "click" || word == "move" || word == "press" || word == "release" ||
             word == "rightclick") {
    ev.kind = word == "click"        ? WinlibEvent::Click
              : word == "move"       ? WinlibEvent::Move
              : word == "press"      ? WinlibEvent::Press
              : word == "rightclick" ? WinlibEvent::RightClick
                                     : WinlibEvent::Release;
    const std::size_t sep = rest.find_first_of(" \t");
    if (sep == std::string::npos || !parse_int(rest.substr(0, sep), &ev.x) ||
        !parse_int(rest.substr(rest.find_first_not_of(" \t", sep)), &ev.y))
      return fail("Mausereignis braucht x und y");
  } else if (word == "pause") {
    ev.kind = WinlibEvent::Pause;
  } else if (word == "close") {
    ev.kind = WinlibEvent::Close;
  } else if (word == "wheel") {
    ev.kind = WinlibEvent::Wheel;
    if (!parse_int(rest, &ev.code)) return fail("Radschritte fehlen");
  } else if (word == "shot") {
    ev.kind = WinlibEvent::Shot;
    if (rest.empty()) return fail("Dateiname fehlt");
    ev.text = rest;
  } else {
    return fail("unbekanntes Ereignis");
  }
  *event = ev;
  return true;
}

bool Winlib_Load_Script(const char* path) {
  std::ifstream in(path ? path : "");
  if (!in) return false;
  std::string line, error;
  for (int number = 1; std::getline(in, line); ++number) {
    WinlibEvent ev;
    if (Winlib_Parse_Event(line, &ev, &error)) Winlib_Push_Event(ev);
    else if (!error.empty())
      std::fprintf(stderr, "Ereignisskript %s, Zeile %d: %s\n", path, number, error.c_str());
  }
  return true;
}

bool Winlib_Queue(const std::string& line) {
  WinlibEvent ev;
  std::string error;
  if (!Winlib_Parse_Event(line, &ev, &error)) return false;
  Winlib_Push_Event(ev);
  return true;
}

int Winlib_Queued_Events(void) { return static_cast<int>(state().queue.size()); }

namespace winlib_detail {

void Take_Shots() {
  // Every turn of an event loop passes here: what changed since the last turn is shown.
  Flush_Deferred_Paints();
  WinlibEvent ev;
  while (Winlib_Peek_Event(&ev) && ev.kind == WinlibEvent::Shot) {
    Winlib_Take_Event(&ev);
    if (!Winlib_Save_Png(ev.text.c_str()))
      std::fprintf(stderr, "Bildschirmfoto %s konnte nicht geschrieben werden\n", ev.text.c_str());
  }
}

bool Screen_Unseen() { return state().unseen; }
void Set_Screen_Unseen(bool unseen) { state().unseen = unseen; }

bool Shot_Queued() {
  const std::deque<WinlibEvent>& q = state().queue;
  return std::any_of(q.begin(), q.end(),
                     [](const WinlibEvent& ev) { return ev.kind == WinlibEvent::Shot; });
}

void Buffer_Key(int key) { state().keys.push_back(key); }

void Put_Back_Event(const WinlibEvent& event) { state().queue.push_front(event); }

void Wait_At_Most(int milliseconds) {
  int& limit = state().wait_limit;
  milliseconds = std::max(1, milliseconds);
  limit = limit > 0 ? std::min(limit, milliseconds) : milliseconds;
}

int Take_Wait_Limit() { return std::exchange(state().wait_limit, 0); }

void Place_Mouse(int x, int y) {
  const Events& e = state();
  if (!e.restrictions.empty()) {
    const Rect& r = e.restrictions.back();
    x = std::clamp(x, r.x1, r.x2);
    y = std::clamp(y, r.y1, r.y2);
  }
  M_XPOS = x;
  M_YPOS = y;
}

bool Mouse_Restricted() { return !state().restrictions.empty(); }

bool Mouse_Held() { return state().held; }

void Apply_Mouse_Event(const WinlibEvent& ev) {
  Events& e = state();
  switch (ev.kind) {
    case WinlibEvent::Click:
    case WinlibEvent::Press:
      Place_Mouse(ev.x, ev.y);
      M_LEFT = 1;
      e.held = ev.kind == WinlibEvent::Press;
      e.last_press = ev;
      break;
    case WinlibEvent::Release:
      Place_Mouse(ev.x, ev.y);
      M_LEFT = 0;
      e.held = false;
      break;
    case WinlibEvent::Move: Place_Mouse(ev.x, ev.y); break;
    case WinlibEvent::RightClick:
      Place_Mouse(ev.x, ev.y);
      M_RIGHT = 1;
      break;
    case WinlibEvent::Wheel: M_SCROLL += ev.code; break;
    default: break;
  }
}

void Release_Scripted_Click() {
  if (!state().held && !Winlib_Backend().Watched()) M_LEFT = M_RIGHT = 0;
}

void Reset_Events() {
  Events& e = state();
  e = Events{};
  M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
  LAST_SHEET_EDIT_KEY = 0;
}

}  // namespace winlib_detail

void Return_Mouse_Press(void) {
  Events& e = state();
  if (!e.last_press) return;
  e.queue.push_front(*e.last_press);
  e.last_press.reset();
}

int hitkey(void) {
  Events& e = state();
  winlib_detail::Run_Tickers();
  if (e.keys.empty()) {
    Winlib_Backend().Pump(false);
    winlib_detail::Take_Shots();
    WinlibEvent ev;
    if (Winlib_Peek_Event(&ev) && ev.kind == WinlibEvent::Key) {
      Winlib_Take_Event(&ev);
      e.keys.push_back(ev.code);
    }
  }
  return e.keys.empty() ? -1 : e.keys.front();
}

int getkey(void) {
  Events& e = state();
  for (;;) {
    if (hitkey() != -1) {
      const int key = e.keys.front();
      e.keys.pop_front();
      return key;
    }
    WinlibEvent ev;
    if (Winlib_Peek_Event(&ev)) {
      // Headless, the script wants something else next: nobody will press a key. A closed
      // window leaves the waiting code the same way and stays queued for the sheet.
      if (!Winlib_Backend().Watched() || ev.kind == WinlibEvent::Close) return KEY_ESC;
      Winlib_Take_Event(&ev);  // a click while a key is awaited is dropped
      continue;
    }
    if (!Winlib_Backend().Pump(true)) return KEY_ESC;
  }
}

int getkeymask(void) { return 0; }

// A held button follows the script's moves one at a time until its release; a click, or a
// press that the script leaves for anything else, is released at once. A button that the
// program marked down itself (M_LEFT set with no press held) is up.
int Get_Mouse_Event(void) {
  Winlib_Backend().Pump(false);
  winlib_detail::Take_Shots();
  WinlibEvent ev;
  const bool follows = state().held && Winlib_Peek_Event(&ev) &&
                       (ev.kind == WinlibEvent::Move || ev.kind == WinlibEvent::Release);
  if (follows) {
    Winlib_Take_Event(&ev);
    winlib_detail::Apply_Mouse_Event(ev);
  } else if (!Winlib_Backend().Watched() || !state().held) {
    M_LEFT = M_RIGHT = 0;
    state().held = false;
  }
  return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

// The program moves the pointer: the real one follows, where there is one.
void msStCu(int x, int y) {
  winlib_detail::Place_Mouse(x, y);
  Winlib_Backend().Move_Pointer(M_XPOS, M_YPOS);
}

int msStat(int* x, int* y) {
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
  return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  state().restrictions.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                  std::max(y1, y2)});
}

void Push_Mouse_Move_Restriction(void) {
  if (!state().restrictions.empty()) state().restrictions.pop_back();
}

void Save_Mouse_Position(void) { state().saved_positions.push_back({M_XPOS, M_YPOS, 0, 0}); }

void Restore_Mouse_Position(void) {
  Events& e = state();
  if (e.saved_positions.empty()) return;
  M_XPOS = e.saved_positions.back().x1;
  M_YPOS = e.saved_positions.back().y1;
  e.saved_positions.pop_back();
}

void setMouseCursor(int shape, int restore) {
  state().cursor = restore ? 0 : shape;
  Winlib_Backend().Show_Pointer(state().cursor);
}
int currentMouseCursor(void) { return state().cursor; }
void msVisi(int) {}
void Init_Mouse_Move_Restriction(int, int, int, int) {}
void Init_Mouse_Position(int x, int y) { msStCu(x, y); }
void Config_Mouse_Event(double, int) {}
