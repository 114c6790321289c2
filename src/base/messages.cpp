// Message layer: the output modes, Msg_Printf with its framing relatives, and the seam of
// the notice window (see messages.h).
//
// Owns the enabled flag, the output mode, the console hook, the notice hooks and the
// notice state. Every operation formats its arguments exactly once, into a buffer bounded
// at 500 characters, and passes the text on; so a percent sign inside a message (a load
// case called "100%") is printed as it is. The buffer lives on the stack, so the message
// that reports exhausted memory needs no memory of its own.
#include "base/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/message_internal.h"
#include "platform/winlib/message.h"

namespace {

constexpr int kFontNormal = 4096;
constexpr int kFontBold = 0x10000;
constexpr int kFontSwitch = 0x1000;
constexpr int kLineStep = 16;
constexpr int kHalfLineStep = 8;
constexpr int kNoticeX = 15, kNoticeY = 20;

struct Layer {
  int enabled = 1;
  int mode = kMsgBox;
  const void* console = nullptr;
  MsgNoticeHooks hooks;
  MsgNoticeState notice;
};

Layer layer;

struct Text {
  char bytes[kMsgMaxLength + 1];
  int length = 0;
};

// The formatted text, cut so that it fits `limit` characters.
void format_into(Text* text, int limit, const char* format, va_list args) {
  const int n = std::vsnprintf(text->bytes, static_cast<std::size_t>(limit) + 1, format, args);
  if (n < 0) text->bytes[0] = '\0';
  text->length = n < 0 ? 0 : n < limit ? n : limit;
}

// Mode 4: the caret pairs choose font and line step, the rest is drawn at the drawing
// position, which then moves down.
void draw_notice_line(const char* message) {
  int flags = kFontNormal;
  int step = kLineStep;
  const char* p = message;
  for (; p[0] == '^' && p[1] != '\0'; p += 2) {
    if (p[1] == 'b') flags |= kFontBold;
    else if (p[1] == 'p') flags ^= kFontSwitch;
    else if (p[1] == '2') step = kHalfLineStep;
  }
  Text line;
  std::snprintf(line.bytes, sizeof line.bytes, "%s", p);
  const std::size_t n = std::strlen(line.bytes);
  if (n > 0 && line.bytes[n - 1] == '\n') line.bytes[n - 1] = '\0';
  MsgNoticeState& s = layer.notice;
  layer.hooks.draw_line(s.x, s.y, flags, line.bytes);
  s.y += step;
}

int output_in_mode(int mode, const Text& text) {
  const int previous = layer.mode;
  layer.mode = mode;
  msg_detail::output(text.bytes);
  layer.mode = previous;
  return text.length;
}

// The frame of an error, a warning or a hint around a formatted text.
struct Frame {
  const char* prefix;
  const char* suffix;
};

constexpr Frame kErrorFrame{"^bFEHLER: ", "!"};
constexpr Frame kWarningFrame{"^bWARNUNG: ", "!"};
constexpr Frame kHintFrame{"^bHINWEIS: ", "."};

// The text is cut before it is framed, so a long message keeps its closing mark; in a
// channel, whose line slot leaves room for 498 characters, to that length.
int framed(int mode, const Frame& frame, const char* format, va_list args) {
  if (!layer.enabled || format == nullptr) return 0;
  const int bound =
      (mode < 0 ? layer.mode : mode) == kMsgCollect ? kMsgMaxLineLength : kMsgMaxLength;
  const int room =
      bound - static_cast<int>(std::strlen(frame.prefix) + std::strlen(frame.suffix));
  Text inner, text;
  format_into(&inner, room, format, args);
  text.length = std::snprintf(text.bytes, sizeof text.bytes, "%s%s%s", frame.prefix,
                              inner.bytes, frame.suffix);
  if (mode < 0) {
    msg_detail::output(text.bytes);
    return text.length;
  }
  return output_in_mode(mode, text);
}

}  // namespace

namespace msg_detail {

const char* skip_pairs(const char* text) {
  while (text[0] == '^' && text[1] != '\0') text += 2;
  return text;
}

void output(const char* text) {
  if (layer.console && (layer.mode == kMsgBox || layer.mode == kMsgNotice))
    layer.mode = kMsgConsole;
  switch (layer.mode) {
    case kMsgConsole:
      std::puts(skip_pairs(text));
      std::fflush(stdout);
      return;
    case kMsgCollect: collect(text); return;
    case kMsgDiscard: return;
    case kMsgNotice:
      if (layer.hooks.draw_line) {
        draw_notice_line(text);
        return;
      }
      break;
    default: break;
  }
  PrintMessage(skip_pairs(text));
}

bool show_notice(int slot) {
  if (!layer.hooks.show_channel) return false;
  layer.notice.shown_channel = slot;
  layer.hooks.show_channel(slot);
  layer.notice.shown_channel = -1;
  return true;
}

}  // namespace msg_detail

int Msg_Printf(const char* format, ...) {
  if (!layer.enabled || format == nullptr || format[0] == '\0') return 0;
  Text text;
  va_list args;
  va_start(args, format);
  format_into(&text, kMsgMaxLength, format, args);
  va_end(args);
  msg_detail::output(text.bytes);
  return text.length;
}

int Msg_Printf_Mode(int mode, const char* format, ...) {
  if (!layer.enabled || format == nullptr || format[0] == '\0') return 0;
  Text text;
  va_list args;
  va_start(args, format);
  format_into(&text, kMsgMaxLength, format, args);
  va_end(args);
  return output_in_mode(mode, text);
}

int Msg_Collect(const char* format, ...) {
  if (!layer.enabled || format == nullptr || format[0] == '\0') return 0;
  Text text;
  va_list args;
  va_start(args, format);
  format_into(&text, kMsgMaxLength, format, args);
  va_end(args);
  return output_in_mode(kMsgCollect, text);
}

int Msg_Error_Mode(int mode, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(mode, kErrorFrame, format, args);
  va_end(args);
  return n;
}

int Msg_Warning_Mode(int mode, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(mode, kWarningFrame, format, args);
  va_end(args);
  return n;
}

int Msg_Hint_Mode(int mode, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(mode, kHintFrame, format, args);
  va_end(args);
  return n;
}

int Msg_Error(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(-1, kErrorFrame, format, args);
  va_end(args);
  return n;
}

int Msg_Warning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(-1, kWarningFrame, format, args);
  va_end(args);
  return n;
}

int Msg_Hint(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = framed(-1, kHintFrame, format, args);
  va_end(args);
  return n;
}

void Msg_Set_Mode(int mode) {
  layer.mode = mode;
  if (mode == kMsgNotice) {
    layer.notice.x = kNoticeX;
    layer.notice.y = kNoticeY;
  }
}

int Msg_Get_Mode() { return layer.mode; }

void Msg_Disable() { layer.enabled = 0; }

void Msg_Enable() { layer.enabled = 1; }

int Msg_Is_Enabled() { return layer.enabled; }

void Msg_Set_Console(const void* hook) { layer.console = hook; }

void Msg_Set_Notice_Colour(int colour) { layer.notice.colour = colour; }

void Msg_Set_Notice_Hooks(const MsgNoticeHooks* hooks) {
  layer.hooks = hooks ? *hooks : MsgNoticeHooks{};
}

MsgNoticeState* Msg_Notice_State() { return &layer.notice; }

void Msg_Reset_State() {
  layer = Layer{};
  msg_detail::reset_channels();
}
