// The calculation logs of the wall (see calc_logs.h).
#include "wall/calc_logs.h"

#include <algorithm>
#include <cstdarg>
#include <iterator>
#include <string>

#include "base/calc_abort.h"
#include "base/component_files.h"
#include "base/va_list_end.h"
#include "beam/solver_events.h"
#include "platform/grft/info_text.h"
#include "platform/text/cp850.h"
#include "platform/winlib/winlib.h"
#include "wall/wall_state.h"

namespace {

constexpr int kEsc = 27;
constexpr int kFormatSize = 1000;
constexpr int kSolverMessageSize = 200;
constexpr std::size_t kPieceLength = 101;
constexpr int kSolverClasses = 6;  // of the classes 4, 8 and 16: the solution status only

// Style of each row kind (index = kind); kinds outside the table write style 1.
constexpr int kKindStyles[] = {1, 2, 3, 4, 0, 0};

using Logs = CalcLogsState;

// Indexes into logs.markers. Writers that share a marker replace one another's row: the collective
// writers share kCollective, the extremisation and generation-rule writers kGroup.
enum Marker { kCheck, kCollective, kGroup, kPoint };

constexpr Logs& logs = wall_state.calc_logs;

// Kinds are the callers' numbers, styles the indexes into logs.styles, and the two differ: kind 1
// gives style 2 (red), kind 4 style 0 (green). Writers that pass a literal style bypass this
// mapping.
int style_of(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kKindStyles)) ? kKindStyles[kind] : 1;
}

// 0 stands for an absent log as well as for a number other than 1 and 2; put_row skips it.
int handle_of(int log) { return log == 1 ? logs.progress : log == 2 ? logs.errors : 0; }

// The colours are the window library's, known once it runs.
void fill_styles() {
  if (logs.styled) return;
  // style word, colour, spare, spare, spacing, version
  const InfoTextStyle table[5] = {{0, GREEN_CI, {0, 0}, 1, 2}, {2, BLACK_CI, {0, 0}, 1, 2},
                                  {2, RED_CI, {0, 0}, 1, 2},   {2, BLUE_CI, {0, 0}, 1, 2},
                                  {0, BLUE_CI, {0, 0}, 10, 2}};
  std::copy(std::begin(table), std::end(table), logs.styles);
  logs.styled = true;
}

// Writes without polling, which lets the abort rows go out from inside the poll itself. The log
// numbers 1 and 2 double as the flag bits, so flags 3 reaches both logs.
void put_row(int flags, int style, const char* text) {
  for (const int log : {1, 2}) {
    if (!(flags & log)) continue;
    const int h = handle_of(log);
    if (h == 0) continue;
    // Rows count from 0, so the row count is the index of a new row: with 5 rows an append writes
    // row 5 and an overwrite row 4. In an empty log an overwrite becomes an append.
    int row = nInfoTextRows(h);
    if ((flags & kLogOverwrite) && row > 0) --row;
    setInfoTextRow(h, row, style, text);
  }
}

// Swallows waiting keys; true when the user confirmed stopping with Esc.
bool user_stops() {
  while (hitkey() != -1) {
    if (getkey() != kEsc) continue;
    Init_Message();
    Fill_Message("Soll die Berechnung abgebrochen werden ?");
    if (Answer_is_Yes(0)) return true;
  }
  return false;
}

// Every writer comes here: the keyboard first, then the row.
void write_row(int flags, int style, const char* text) {
  // The signal comes before the keyboard: it abandons a running calculation without a question,
  // and neither the waiting keys nor the new row are then handled.
  Stop_Calc_On_Signal();
  if (user_stops()) {
    put_row(kLogProgress | kLogErrors, 2,
            "**** Abbruch der Berechnung durch den Anwender ****");
    // Callers must expect this exception from a row they write during a calculation. Outside one
    // the text is dropped and the writer returns normally.
    if (logs.running) throw Calc_Restart{kCalcRestartByUser};
    return;
  }
  put_row(flags, style, text);
}

// A text that does not fit is cut to 999 characters, since the buffer also holds the terminating
// null. When formatting fails, no row is written and the keyboard is not polled.
void write_formatted(int flags, int style, const char* format, va_list args) {
  char text[kFormatSize];
  if (std::vsnprintf(text, sizeof text, format, args) < 0) return;
  write_row(flags, style, text);
}

// A progress row of a marked kind: over its previous row while that is still the last one.
void write_marked(Marker m, int style, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void write_marked(Marker m, int style, const char* format, ...) {
  // With 8 rows and marker 7, last is 7 and row 7 is overwritten. If another writer has added row
  // 8 since, last is 8 and the new text becomes row 9. The test for >= 0 keeps a cleared marker
  // (-1) from matching the -1 of an empty log.
  const int last = nInfoTextRows(logs.progress) - 1;
  const bool over = logs.markers[m] >= 0 && logs.markers[m] == last;
  const int flags = kLogProgress | (over ? kLogOverwrite : 0);
  va_list args;
  va_start(args, format);
  const VaListEnd end{args};
  write_formatted(flags, style, format, args);
  logs.markers[m] = nInfoTextRows(logs.progress) - 1;
}

int solver_message(int cls, int type, va_list args) {
  char text[kSolverMessageSize];
  if (!formatSolverMessage(text, sizeof text, cls, type, args) || text[0] == '\0') return 0;
  const int kind = cls == 2 ? 2 : cls == 4 ? 1 : 0;
  write_row(kLogErrors, style_of(kind), text);
  // Counted after the error-log write, since that one may already have put an abort row into the
  // progress log. The previous solver row is then no longer the last, and the message is appended.
  const int rows = nInfoTextRows(logs.progress);
  const int overwrite = logs.solver_row >= 0 && logs.solver_row == rows - 1 ? kLogOverwrite : 0;
  write_row(kLogProgress | overwrite, style_of(kind), text);
  logs.solver_row = nInfoTextRows(logs.progress) - 1;
  return 1;
}

void activate(int h, int capacity, int x1, int y1, int x2, int y2) {
  const InfoTextSettings settings{0xd00, x1, y1, x2, y2, capacity, logs.styles, 5};
  activateInfoTextEx(h, &settings, 0);
}

}  // namespace

void Stop_Calc_On_Signal() {
  // Outside a calculation the note stays for the signal's sheet, which drops it.
  if (!logs.running || !Take_Calc_Stop_Signal()) return;
  // put_row instead of write_row: the abort must not poll the signal and the keyboard again before
  // it throws.
  put_row(kLogProgress | kLogErrors, 2, "**** Abbruch der Berechnung durch ein Signal ****");
  Init_Message();
  Fill_Message("Die Berechnung wurde durch ein Signal abgebrochen.");
  Draw_Message();
  throw Calc_Restart{kCalcRestartByUser};
}

void Reset_Calc_Logs() {
  Delete_Calc_Logs();
  logs.progress = newEmptyInfoText();
  logs.errors = newEmptyInfoText();
  logs.solver_row = -1;
}

void Set_Log_Activity(int flags, int on) {
  if (flags & kLogProgress) changeActivityInfoText(logs.progress, on);
  if (flags & kLogErrors) changeActivityInfoText(logs.errors, on);
}

void Add_Log_Row(int flags, int kind, const char* text) {
  write_row(flags, style_of(kind), text);
}

void Activate_Calc_Logs(int x1, int y1, int x2, int y2) {
  fill_styles();
  activate(logs.progress, 10000, x1, y1, x2, y2);
  activate(logs.errors, 10010, x1, y1, x2, y2);
}

void Deactivate_Calc_Logs() {
  deactivateInfoText(logs.progress);
  deactivateInfoText(logs.errors);
}

void Redraw_Calc_Logs(int flags) {
  if (flags & kLogProgress) redrawInfoText(logs.progress, 0, 0);
  if (flags & kLogErrors) redrawInfoText(logs.errors, 0, 0);
}

void Restart_Calc_Logs() {
  assignInfoText(logs.progress, newEmptyInfoText());
  assignInfoText(logs.errors, newEmptyInfoText());
  logs.solver_row = -1;
  beginInfoTextAutoScroll(logs.progress);
}

void End_Log_Auto_Scroll() { endInfoTextAutoScroll(logs.progress); }

void Delete_Calc_Logs() {
  if (logs.progress) deleteInfoText(logs.progress);
  if (logs.errors) deleteInfoText(logs.errors);
  logs.progress = logs.errors = 0;
}

int Count_Log_Rows(int log) { return nInfoTextRows(handle_of(log)); }

// truncateInfoTextRows takes the number of rows to keep: with 12 rows and n = 3 it is given 9. A
// negative n or one above the row count changes nothing.
void Truncate_Log_Rows(int log, int n) {
  const int rows = Count_Log_Rows(log);
  if (n >= 0 && rows >= n) truncateInfoTextRows(handle_of(log), rows - n);
}

void Drop_Last_Log_Row(int log, int row) {
  const int rows = Count_Log_Rows(log);
  if (rows > 1 && row == rows - 1) truncateInfoTextRows(handle_of(log), rows - 1);
}

void Log_Printf_Plain(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const VaListEnd end{args};
  write_formatted(kLogProgress, 0, format, args);
}

void Log_Printf(int flags, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const VaListEnd end{args};
  write_formatted(flags, 1, format, args);
}

void Log_Printf_Marked(int flags, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const VaListEnd end{args};
  write_formatted(flags, 2, format, args);
}

void Log_Printf_Kind(int flags, int kind, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const VaListEnd end{args};
  write_formatted(flags, style_of(kind), format, args);
}

void Add_Log_Text(const char* text, int flags, int kind) {
  if (text == nullptr) return;
  const std::string all = text;
  std::size_t at = 0;
  do {
    const std::size_t end = std::min(all.find('\n', at), all.size());
    std::size_t from = at;
    // A do loop, so an empty line still gets its row. A line of 250 characters gives pieces of
    // 101, 101 and 48.
    do {
      const std::size_t n = std::min(kPieceLength, end - from);
      write_row(flags, style_of(kind), all.substr(from, n).c_str());
      // Otherwise each further piece would overwrite the one before it.
      flags &= ~kLogOverwrite;
      from += n;
    } while (from < end);
    // Steps over the line break. The outer test admits at == size, so a text ending in a line
    // break gets a closing empty row: "A\n" gives two rows.
    at = end + 1;
  } while (at <= all.size());
}

void Begin_Solver_Log() {
  Remove_Component_File("NMSG.OLI");
  assignInfoText(logs.errors, newEmptyInfoText());
  logs.solver_row = -1;
  // The previous hook is kept for End_Solver_Log, so the two calls must be paired: a second begin
  // would keep solver_message itself as the hook to restore.
  logs.hook_before = Set_Truv_Message_Hook(solver_message);
  Set_Solver_Event_Mask(kSolverClasses);
}

void End_Solver_Log() {
  Close_Solver_List();
  Set_Truv_Message_Hook(logs.hook_before);
  logs.hook_before = nullptr;
}

int Write_Error_Log_Section(std::FILE* file) {
  const int rows = nInfoTextRows(logs.errors);
  if (file == nullptr || rows == 0) return 0;
  std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen\n", file);
  std::fprintf(file, "#SHOWTABLE\n%d 0 0\n0 0 -1 -1\n", 0);
  for (int i = 0; i < rows; ++i) std::fprintf(file, " %s\n", getInfoText(logs.errors, i));
  std::fputs("#END_OF_TEXT\n", file);
  return std::ferror(file) == 0 ? 1 : 0;
}

void Log_Nonlinear_Start(int collectives) {
  logs.markers[kCollective] = -1;
  Log_Printf_Plain("Nichtlineare Berechnung von %d Lastkollektiven", collectives);
}

void Log_Check_Start(int check, const char* name) {
  // Cleared before the heading is written, so the heading is appended even directly after another
  // one, and the rows of the previous check stay.
  std::fill(std::begin(logs.markers), std::end(logs.markers), -1);
  write_marked(kCheck, 0, "Nachweis %d: %s", check, name ? name : "");
}

void Log_Check_Collective(int pass, int check, int collective, const char* name) {
  write_marked(kCollective, 1, "%d. Nachweis %d: Lastkollektiv %d: %s", pass, check, collective,
               name ? name : "");
}

// Shares the marker of Log_Check_Collective, so a counting step updates the collective's row in
// place.
void Log_Check_Collective_Step(int pass, int check, int collective, const char* name, int step) {
  write_marked(kCollective, 1, "%d. Nachweis %d: Lastkollektiv %d: %s [%d]", pass, check,
               collective, name ? name : "", step);
}

void Log_Check_Collective_Row(int check, int collective, const char* name) {
  write_marked(kCollective, 1, "Nachweis %d: Lastkollektiv %d: %s", check, collective,
               name ? name : "");
}

void Log_Check_Extremierung(int check, int extremierung, const char* name) {
  write_marked(kGroup, 1, "Nachweis %d: Extremierung %d: %s", check, extremierung,
               name ? name : "");
}

void Log_Check_Generation_Rule(int check, int rule, const char* name) {
  write_marked(kGroup, 1, "Nachweis %d: Generierungsvorschrift %d: %s", check, rule,
               name ? name : "");
}

void Log_Collective_Of(int collective, int count) {
  write_marked(kCollective, 1, "Lastkollektiv %d von %d", collective, count);
}

void Log_Check_Point(int point, int count) {
  write_marked(kPoint, 1, "Nachweispunkt %d von %d", point, count);
}

void Log_Collective_Stabilised(int collective, int stabilised) {
  if (stabilised)
    Log_Printf_Marked(kLogProgress | kLogErrors, "Lastkollektiv %d musste stabilisiert werden.",
                      collective);
}

void Log_Reinforcement_Step(int count, int final_step) {
  constexpr int kStyle = 4;
  if (final_step) {
    write_row(kLogProgress, kStyle,
              "Gewählte Bewehrung wird angepasst und System nochmal berechnet"_cp);
    return;
  }
  // The two introductory rows come with the first step, ahead of its numbered row. Kind 3 below
  // maps to style 4, the same as kStyle.
  if (count <= 1) {
    write_row(kLogProgress, kStyle, "Gewählte Bewehrung reicht nicht aus!"_cp);
    write_row(kLogProgress, kStyle, "Es wird versucht einen Bewehrungsvorschlag zu ermitteln:");
  }
  Log_Printf_Kind(kLogProgress, 3, "%d. iterative Bewehrungserhöhung"_cp, count);
}

// The order of the tests decides: with limit 5, count 1 means sufficient, count 6 the limit
// exceeded, and counts 2 to 5 a system that holds.
void Log_Reinforcement_End(int count, int limit) {
  if (count < 2)
    write_row(kLogProgress, 4, "Die vorhandene Grundbewehrung ist ausreichend.");
  else if (limit < count)
    Log_Printf_Marked(kLogProgress,
                      "Max. Anzahl an Erhöhungsschritten (%d) erreicht ==> Abbruch"_cp, limit);
  else
    write_row(kLogProgress, 4, "System hält, keine weitere Bewehrungserhöhung notwendig"_cp);
}

// Keeps the previous flag, so when guards are nested the end of the inner one leaves the
// calculation marked as running.
Wall_Calc_Running_Guard::Wall_Calc_Running_Guard() : previous_(logs.running) {
  logs.running = 1;
}

// Runs as well when Calc_Restart unwinds the calculation, so the flag does not stay set.
Wall_Calc_Running_Guard::~Wall_Calc_Running_Guard() { logs.running = previous_; }

int Wall_Calc_Running() { return logs.running; }

int Calc_Log_Handle(int log) { return handle_of(log); }

void Reset_Calc_Logs_State() {
  Delete_Calc_Logs();
  logs = Logs{};
}
