// Window library: the masked wait for the user.
//
// Works on the event queue, key buffer and mouse of events.cpp; owns no state. The rules
// for a user who turns away from the waiting code are in wait.h.
#include "platform/winlib/wait.h"

#include "platform/winlib/input.h"
#include "platform/winlib/internal.h"

namespace {

int report(ZEPMessage* record, int what) {
  if (record) record->word[0] = what;
  return what;
}

// The user leaves the waiting code (see wait.h for the order).
int leave(int mask, ZEPMessage* record) {
  if (M_LEFT && (mask & ZEP_MSG_LEFT_UP)) {
    winlib_detail::Apply_Mouse_Event({WinlibEvent::Release, 0, M_XPOS, M_YPOS, {}});
    return report(record, ZEP_MSG_LEFT_UP);
  }
  const bool free = !winlib_detail::Mouse_Restricted();
  if (free && (mask & (ZEP_MSG_MOVE | ZEP_MSG_SHEET))) {
    winlib_detail::Place_Mouse(-1, -1);
    return report(record, mask & ZEP_MSG_MOVE ? ZEP_MSG_MOVE : ZEP_MSG_SHEET);
  }
  if (free && (mask & ZEP_MSG_LEFT_DOWN)) {
    winlib_detail::Apply_Mouse_Event({WinlibEvent::Click, 0, -1, -1, {}});
    return report(record, ZEP_MSG_LEFT_DOWN);
  }
  if (mask & ZEP_MSG_KEY) {
    winlib_detail::Buffer_Key(KEY_ESC);
    return report(record, ZEP_MSG_KEY);
  }
  return report(record, 0);
}

// The bit of the mask that an event of the queue answers, 0 when the mask does not watch it.
int answers(const WinlibEvent& ev, int mask) {
  switch (ev.kind) {
    case WinlibEvent::Click:
    case WinlibEvent::Press: return mask & ZEP_MSG_LEFT_DOWN;
    case WinlibEvent::Release: return M_LEFT ? mask & ZEP_MSG_LEFT_UP : 0;
    case WinlibEvent::Move: return mask & ZEP_MSG_MOVE;
    case WinlibEvent::Wheel: return mask & ZEP_MSG_WHEEL;
    case WinlibEvent::Key: return mask & ZEP_MSG_KEY;
    case WinlibEvent::RightClick: return mask & ZEP_MSG_RIGHT_DOWN;
    default: return 0;
  }
}

}  // namespace

void InitZEPMessage(ZEPMessage* record) {
  if (record) *record = ZEPMessage{};
}

int GetZEPMessage(int mask, ZEPMessage* record) {
  M_RIGHT = 0;  // a right click is down for the one wait that reported it
  // A scripted click goes up as soon as somebody waits for the release.
  if (M_LEFT && (mask & ZEP_MSG_LEFT_UP) && !winlib_detail::Mouse_Held() &&
      !Winlib_Backend().Watched()) {
    M_LEFT = 0;
    return report(record, ZEP_MSG_LEFT_UP);
  }
  for (;;) {
    winlib_detail::Run_Tickers();
    winlib_detail::Take_Shots();
    WinlibEvent ev;
    if (!Winlib_Peek_Event(&ev)) {
      if (mask & ZEP_MSG_TIMER) winlib_detail::Wait_At_Most(record ? record->word[6] : 0);
      // What the waiting code drew (a hover look, a tip) is on the screen while it waits.
      if (Winlib_Backend().Watched()) winlib_detail::Present_Now();
      if (Winlib_Backend().Watched() && Winlib_Backend().Pump(true)) {
        if (!Winlib_Peek_Event(nullptr) && (mask & ZEP_MSG_TIMER))
          return report(record, ZEP_MSG_TIMER);
        continue;
      }
      return leave(mask, record);
    }
    if (const int bit = answers(ev, mask)) {
      Winlib_Take_Event(&ev);
      if (ev.kind == WinlibEvent::Key) winlib_detail::Buffer_Key(ev.code);
      else winlib_detail::Apply_Mouse_Event(ev);
      return report(record, bit);
    }
    // A pause passes; a move that nobody watches only moves the mouse; a release of a
    // button that is not down changes nothing; a right click that nobody watches is lost.
    if (ev.kind == WinlibEvent::Pause || ev.kind == WinlibEvent::Move ||
        (ev.kind == WinlibEvent::Release && !M_LEFT)) {
      Winlib_Take_Event(&ev);
      winlib_detail::Apply_Mouse_Event(ev);
      continue;
    }
    if (ev.kind == WinlibEvent::RightClick) {
      Winlib_Take_Event(&ev);
      continue;
    }
    return leave(mask, record);
  }
}
