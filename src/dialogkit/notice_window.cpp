// The notice window: mode 4 of the message layer drawn into the dialog kit's current
// drawing area, and a message channel shown in a one-page wizard.
//
// Owns the notice page record. The message layer owns the notice state (colour, drawing
// position, check-box flag, question, check-box state, shown channel and width); the page
// reads the shown channel while the wizard runs, so the channel stays open until it
// returns.
#include "dialogkit/notice_window.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/messages.h"
#include "dialogkit/dialog_level.h"
#include "dialogkit/drawing_area.h"
#include "dialogkit/value_box.h"
#include "dialogkit/view_area.h"
#include "dialogkit/wizard.h"
#include "platform/winlib/winlib.h"

namespace {

constexpr char kMark = '\xCE';
constexpr int kNoticeFont = 4096;
constexpr int kLineStep = 16;
constexpr int kMaxWidth = 800;
constexpr int kCheckBoxWidth = 245;

struct Notice {
  bool initialised = false;
  DialogPage page;
};

Notice& notice() {
  static Notice n;
  return n;
}

int black() { return Nearest_Color_Index(0, 0, 0); }

// A line of a channel as the page draws it: without its line feed and caret pairs.
std::string shown_text(const char* line) {
  while (line[0] == '^' && line[1] != '\0') line += 2;
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

int draw_plain(int x, int y, const std::string& text) {
  return text.empty() ? 0 : Draw_Text(x, y, text.c_str(), nullptr);
}

// A piece marked C: a colour index, a blank, the text in that colour.
int draw_coloured(int x, int y, const std::string& piece) {
  const int previous = Get_Drawing_Colour();
  char* end = nullptr;
  const long colour = std::strtol(piece.c_str(), &end, 10);
  if (end != piece.c_str()) Set_Drawing_Colour(static_cast<int>(colour));
  const std::size_t blank = piece.find(' ');
  const int width = blank == std::string::npos ? 0 : draw_plain(x, y, piece.substr(blank + 1));
  Set_Drawing_Colour(previous);
  return width;
}

void draw_line(int x, int y, int font_flags, char* text) {
  Set_Drawing_Font(font_flags);
  Msg_Draw_Text(x, y, text);
}

void show_channel(int slot) {
  Notice& n = notice();
  if (!n.initialised) {
    Init_Dialog_Pages(1, &n.page);
    n.initialised = true;
  }
  MsgNoticeState* s = Msg_Notice_State();
  const int lines = Msg_Channel_Count(slot);
  int widest = 0;
  for (int i = 0; i < lines; ++i)
    widest = std::max(widest, Text_Width_in_Font(shown_text(Msg_Channel_Line(slot, i)).c_str(),
                                                 kNoticeFont));
  int width = lines > 0 ? widest + 40 : 40;
  n.page.hslider = width > kMaxWidth ? 1 : 0;
  width = std::min(width, kMaxWidth);
  n.page.vslider = 1;
  n.page.draw = Msg_Notice_Page;

  WizardDialog w;
  Init_Wizard_Dialog(&w);
  w.mode = 1;
  const char* title = Msg_Channel_Title(slot);
  std::snprintf(w.title, sizeof w.title, "%s", title ? title : "");
  const bool check_box = s->check_box || s->question;
  w.content_height = kLineStep * lines + (check_box ? 70 : 50);
  w.content_width = width;
  s->width = width;
  while (M_LEFT && (Get_Mouse_Event() & 1)) {
  }
  Run_Wizard_Dialog(&w, 1, &n.page);
}

}  // namespace

void Msg_Draw_Text(int x, int y, const char* text) {
  if (!text) return;
  const char* p = text;
  for (const char* mark = std::strchr(p, kMark); mark; mark = std::strchr(p, kMark)) {
    x += draw_plain(x, y, std::string(p, mark));
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(mark[1])));
    if (letter == '\0') return;
    const char* body = mark + 2;
    const char* close = std::strchr(body, kMark);
    const std::string piece = close ? std::string(body, close) : std::string(body);
    if (letter == 'C') x += draw_coloured(x, y, piece);
    else if (letter == 'B' && !piece.empty())
      x += Draw_Text_Shadowed(x, y, piece.c_str(), nullptr);
    // The closing mark is followed by its letter; what comes after it is plain text.
    if (!close || std::strlen(close + 1) <= 1) return;
    p = close + 2;
  }
  draw_plain(x, y, p);
}

void Msg_Notice_Page(int area, int) {
  Select_Drawing_Area(area);
  MsgNoticeState* s = Msg_Notice_State();
  const int background = s->colour < 0 ? Nearest_RGB_Color(255, 245, 220) : s->colour;
  Set_Drawing_Background(background);
  Set_View_Area_Colour(area, background);
  Set_Drawing_Colour(black());
  s->x = 15;
  s->y = 20;
  for (int i = 0; i < Msg_Channel_Count(s->shown_channel); ++i)
    Msg_Printf_Mode(kMsgNotice, "%s", Msg_Channel_Line(s->shown_channel, i));
  if (s->check_box || s->question) {
    s->y += 25;
    const int x = Round_Half_Away((s->width - kCheckBoxWidth) / 2.0);
    static const int active = 1;
    if (s->question) {
      Draw_Check_Box(x, s->y, s->question, &s->check_state, &active);
    } else {
      Set_Drawing_Colour(Nearest_RGB_Color(130, 130, 130));
      Draw_Check_Box(x, s->y, "Diesen Hinweis nicht nochmal anzeigen", &s->check_state, &active);
    }
    Set_Drawing_Colour(black());
  }
}

void Install_Notice_Window(void) {
  MsgNoticeHooks hooks;
  hooks.draw_line = draw_line;
  hooks.show_channel = show_channel;
  Msg_Set_Notice_Hooks(&hooks);
}

void Notice_Window_Reset(void) { notice() = Notice{}; }
