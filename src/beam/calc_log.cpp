// The calculation error log ("NMSG.OLI") with its return to the restart point, and the
// out-of-memory stop of the solver.
//
// Owns the log's file, writing state and severities, whether its failure was told, and the
// file-name suffix. Invariant: the file is open exactly in writing state 1; a log
// that failed once stays silent until Clear_Calc_Messages, but an error still abandons the
// calculation.
#include "beam/calc_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/component_files.h"
#include "base/fatal_exit.h"
#include "base/memory.h"
#include "base/va_list_end.h"
#include "printlist/viewer.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

std::string Truv_Msg_Filename = "NMSG.OLI";

namespace {

enum WritingState { kNotOpened = 0, kOpen = 1, kSilent = 2 };

struct CalcLog {
  std::FILE* file = nullptr;
  int state = kNotOpened;
  int severities = 0;
  bool failure_told = false;  // a failure's box was shown and no open succeeded since
};

CalcLog g_log;

constexpr const char* kHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";

struct Severity {
  const char* word;
  int bit;
};

Severity severity_of(int severity) {
  if (severity == 0) return {" Meldung", 4};
  if (severity == 3) return {" Fehler ", 2};
  return {" Warnung", 1};
}

// Reports a log that cannot be written and silences it. Every beam analysis of a run opens
// the log anew; a folder that takes no file would get the same box from each of them, so
// the box comes once until the log could be opened again.
void fail(int code, int error) {
  if (g_log.file) std::fclose(g_log.file);
  g_log.file = nullptr;
  g_log.state = kSilent;
  if (g_log.failure_told) return;
  g_log.failure_told = true;
  char text[512];
  std::snprintf(text, sizeof text, "Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", code,
                std::strerror(error));
  PrintMessage(text);
}

// Writes one message line; the result of writing its text.
int write_message(int code, int severity, const char* format, va_list args) {
  if (g_log.state == kNotOpened) {
    errno = 0;
    g_log.file = Open_Component_File(Truv_Msg_Filename.c_str(), "w");
    if (!g_log.file || std::fputs(kHead, g_log.file) < 0) {
      fail(code, errno ? errno : ENAMETOOLONG);
      return -1;
    }
    g_log.state = kOpen;
    g_log.severities = 0;
    g_log.failure_told = false;
  }
  const Severity s = severity_of(severity);
  errno = 0;
  bool ok = std::fputs(s.word, g_log.file) >= 0;
  if (code & 0xFFFF)
    ok = ok && std::fprintf(g_log.file, " %d: ", code) >= 0;
  else
    ok = ok && std::fputs(": ", g_log.file) >= 0;
  const int written = ok ? std::vfprintf(g_log.file, format, args) : -1;
  ok = written >= 0 && std::fputc('\n', g_log.file) != EOF && std::fflush(g_log.file) == 0;
  if (!ok) {
    fail(code, errno ? errno : EIO);
    return -1;
  }
  g_log.severities |= s.bit;
  return written;
}

}  // namespace

int Log_Calc_Message_V(int code, int severity, const char* format, va_list args) {
  int result = 0;
  if (g_log.state != kSilent) result = write_message(code, severity, format ? format : "", args);
  if (severity == 3) {
    if (Get_Calc_Restart_Armed()) throw Calc_Restart{999};
    Init_Message();
    Fill_Message("Kein Rücksprung nach fatalem Fehler möglich !!!"_cp);
    Draw_Message();
    Fatal_Exit(999);
  }
  return result;
}

int Log_Calc_Message(int code, int severity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // An error leaves through the restart point's exception; the list is ended on the way.
  const VaListEnd end{args};
  return Log_Calc_Message_V(code, severity, format, args);
}

void Close_Calc_Messages() {
  if (g_log.file) {
    std::fputs("#END_OF_TEXT\n", g_log.file);
    std::fclose(g_log.file);
    g_log.file = nullptr;
    // The list is complete; the next calculation starts a new one (Clear_Calc_Messages).
    g_log.state = kSilent;
  }
  if (g_log.severities) {
    const char* name = Component_Filename(Truv_Msg_Filename.c_str());
    if (name) Show_OLI_Table_File(name, "Fehlermeldungen und Warnungen");
  }
}

void Clear_Calc_Messages() {
  if (g_log.file) std::fclose(g_log.file);
  g_log.file = nullptr;
  // The log is made through the component files alone (its first message).
  Remove_Component_File_Once(Truv_Msg_Filename.c_str());
  g_log.severities = 0;
  g_log.state = kNotOpened;
}

void Out_Of_Memory_Stop() { Out_Of_Memory_End(OutOfMemoryNotice::SessionBox, 255); }

void Reset_Calc_Log() {
  if (g_log.file) std::fclose(g_log.file);
  g_log = CalcLog{};
  Set_Calc_Restart_Armed(0);
  Truv_Msg_Filename = "NMSG.OLI";
}
