// The one assertion of the program: an invariant stated where it must hold and checked in
// the test build.
//
// TARNO_ASSERT(cond) states what the code around it relies on (an index within its count, a
// table still sorted, a stage within the stage count, a factor finite). In the test build
// (no NDEBUG) a false condition is a fault of the program, not of its input: it prints the
// condition with its file and line on standard error and aborts, so the sanitizers and the
// death tests see where it broke. Input the program reads is refused by its readers with
// their own messages, never by an assertion. The release build defines NDEBUG; there the
// condition is not evaluated and costs nothing, so it must have no effect of its own.
//
// Owns no module state.
#pragma once

[[noreturn]] void Assert_Failed(const char* condition, const char* file, int line);

#ifdef NDEBUG
#define TARNO_ASSERT(cond) static_cast<void>(sizeof(static_cast<bool>(cond)))
#else
#define TARNO_ASSERT(cond) \
  (static_cast<bool>(cond) ? static_cast<void>(0) : Assert_Failed(#cond, __FILE__, __LINE__))
#endif
