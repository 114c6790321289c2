// Window library: the headless backend.
//
// Used when no window can be shown (no DISPLAY, or WINLIB_HEADLESS=1). Its events come
// from the event script named by WINLIB_SCRIPT, queued when the backend is made; once they
// are used up no event will ever come, so a sheet edit ends with the sheet's close code.
// Every box is written to standard error with its title and lines and answered from the
// script (an "answer" at the head of the queue) or by its preselection; once the script is
// used up, each question takes its preselection once and the same question asked again ends
// the run.
//
// A script without a screenshot makes the screen unseen (internal.h: Screen_Unseen).
//
// Owns no state besides the backend object itself.
#include <cstdio>
#include <cstdlib>

#include "platform/text/cp850.h"
#include "platform/winlib/backend.h"
#include "platform/winlib/internal.h"

namespace {

class Headless final : public WinlibBackend {
 public:
  Headless() {
    const char* script = std::getenv("WINLIB_SCRIPT");
    const bool loaded = script && *script && Winlib_Load_Script(script);
    if (script && *script && !loaded)
      std::fprintf(stderr, "Ereignisskript %s kann nicht gelesen werden\n", script);
    // The script is all that will ever happen: without a screenshot in it, nobody sees the
    // screen. (Without a script, code in the same process may still read the screen.)
    winlib_detail::Set_Screen_Unseen(loaded && !winlib_detail::Shot_Queued());
  }

  bool Pump(bool) override { return false; }
  void Present(const unsigned char*, int, int, int) override {}

  void Show_Box(WinlibBox* box) override {
    if (box->question) {
      WinlibEvent ev;
      box->scripted = Winlib_Peek_Event(&ev) && ev.kind == WinlibEvent::Answer;
      if (box->scripted) Winlib_Take_Event(&ev);
      box->answer = box->scripted ? ev.code : (box->preselected ? 1 : 0);
    }
    // Shown before the run may end on it, so the log says what was asked.
    const bool alone = box->question && !box->scripted && !Winlib_Peek_Event(nullptr);
    std::string out = box->question ? "[Frage] " : "[Meldung] ";
    out += Cp850_To_Display_Utf8(box->title);
    out += '\n';
    for (const std::string& line : box->lines) out += "  " + Cp850_To_Display_Utf8(line) + '\n';
    if (box->question)
      out += std::string("  -> ") + (box->answer ? "ja" : "nein") +
             (box->scripted ? " (Skript)\n" : " (Vorwahl)\n");
    std::fputs(out.c_str(), stderr);
    if (alone) winlib_detail::Answered_Alone(*box);
  }

  void Show_Help(const char* topic) override {
    std::fprintf(stderr, "[Hilfe] %s\n", Cp850_To_Display_Utf8(topic ? topic : "").c_str());
  }

  bool Watched() const override { return false; }
};

}  // namespace

std::unique_ptr<WinlibBackend> Winlib_Make_Headless_Backend(void) {
  return std::make_unique<Headless>();
}
