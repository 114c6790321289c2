// Numbered errors of the class library: raising, the default handler, the chain of
// message tables and the initialisation counter that keeps the library's table (group 2)
// registered.
//
// Module state (one record, `state`): the head of the table chain, the installed handler,
// the guard that is set while a handler runs, and the initialisation counter. Invariants:
// a table is linked at most once; the library's table is in the chain exactly while the
// counter is above 0 (unless a caller removed it by hand).
#include "classlib/tool_error.h"

#include <cstdio>
#include <cstdlib>

#include "base/fatal_exit.h"

namespace {

constexpr ErrorEntry kToolEntries[] = {
    {3, "[GENERIC] Fehler Nr. %d in Datei %s, Zeile %d; %s"},
    {3, "[GENFCT] Fehler in Funktion %s; %s"},
    {3, "[GENCLASS] Fehler in Klasse %s; %s"},
    {3, "[NOMEM] Nicht genuegend Speicher."},
    {3, "[KINDOF] %s ist keine Subklasse von %s."},
    {3, "[READ] Fehler beim Lesen von Datei %s."},
    {3, "[WRITE] Fehler beim Schreiben auf Datei %s."},
    {3, "[IOORG] Fehler in der Organisation der Datei %s."},
    {3, "[NULL] Unzulaessiger Null-Pointer: %s"},
    {3, "[NOTIMPL] Nicht implementiert: %s"},
};

constexpr std::uint16_t kToolGroup = 2;

ErrorTable toolTable{kToolGroup, "TOOLERR: ", kToolEntries,
                     static_cast<int>(sizeof kToolEntries / sizeof kToolEntries[0]), nullptr};

struct ErrorState {
  ErrorTable* tables = nullptr;
  ToolErrorHandler handler = defaultToolErrorHandler;
  bool handling = false;
  std::uint16_t initCount = 0;
};

ErrorState state;

std::uint16_t groupOf(std::uint16_t code) { return code >> 12; }
int entryOf(std::uint16_t code) { return code & 0x0FFF; }

[[noreturn]] void endWithCode(std::uint16_t code) {
  std::fprintf(stderr, "Fehler %u.\n", static_cast<unsigned>(code));
  Fatal_Exit(3);
}

}  // namespace

void raiseToolError(std::uint16_t code, std::int32_t status, ...) {
  if (state.handling) return;
  state.handling = true;
  va_list args;
  va_start(args, status);
  ErrorRaise raise{code, status, &args};
  state.handler(&raise);
  va_end(args);
  state.handling = false;
}

ToolErrorHandler setToolErrorHandler(ToolErrorHandler handler) {
  ToolErrorHandler previous = state.handler;
  state.handler = handler ? handler : defaultToolErrorHandler;
  return previous;
}

void defaultToolErrorHandler(ErrorRaise* raise) {
  if (raise->code == 0) return;
  ErrorTable* table = nullptr;
  const ErrorEntry* entry = nullptr;
  findErrorEntry(raise->code, &table, &entry);
  if (!table) endWithCode(raise->code);
  if (table->prefix) std::fputs(table->prefix, stderr);
  if (!entry) endWithCode(raise->code);
  std::vfprintf(stderr, entry->format, *raise->args);
  std::fputc('\n', stderr);
  const std::int32_t status = raise->status == kToolErrorSeverity ? entry->severity : raise->status;
  if (status == kToolErrorContinue) {
    std::fflush(stderr);
    return;
  }
  Fatal_Exit(status);
}

void pushErrorTable(ErrorTable* table) {
  table->nextTable = state.tables;
  state.tables = table;
}

ErrorTable* removeErrorTable(std::uint16_t group) {
  for (ErrorTable** link = &state.tables; *link; link = &(*link)->nextTable) {
    ErrorTable* table = *link;
    if (table->group != group) continue;
    *link = table->nextTable;
    table->nextTable = nullptr;
    return table;
  }
  return nullptr;
}

const ErrorEntry* findErrorEntry(std::uint16_t code, ErrorTable** table,
                                 const ErrorEntry** entry) {
  ErrorTable* found = state.tables;
  while (found && found->group != groupOf(code)) found = found->nextTable;
  const ErrorEntry* hit =
      found && entryOf(code) < found->entryCount ? &found->entries[entryOf(code)] : nullptr;
  if (table) *table = found;
  if (entry) *entry = hit;
  return hit;
}

void raiseNullError(const char* name) { raiseToolError(kErrNull, kToolErrorSeverity, name); }

void raiseNotImplemented(const char* name) {
  raiseToolError(kErrNotImpl, kToolErrorSeverity, name);
}

void raiseNoMemory() { raiseToolError(kErrNoMem, kToolErrorSeverity); }

void toolLibInit() {
  if (state.initCount++ == 0) pushErrorTable(&toolTable);
}

void toolLibTerm() {
  if (state.initCount == 0) return;
  if (--state.initCount == 0) removeErrorTable(kToolGroup);
}

void Tool_Error_Reset() {
  while (state.tables) removeErrorTable(state.tables->group);
  state = ErrorState{};
}
