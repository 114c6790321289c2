// The one place outside main() where the process ends.
//
// Faults that leave nothing to continue with (no memory, a caller that broke a table's
// contract, a class-library error without a handler, a headless run whose script asks for
// ever) and the user's "end the program" on the signal sheet end here. The caller has told
// the user why in its own words (box, console line); Fatal_Exit flushes what is buffered
// and ends with the caller's status, so each fault keeps its exit code.
//
// Owns no module state.
#pragma once

[[noreturn]] void Fatal_Exit(int status);
