// Cases that need a real window (suites named ...InWindow). They run in ctest entries of
// their own on a virtual X server (tools/in_xserver.sh), with WINLIB_HEADLESS unset; in the
// headless entries they skip. A case that wants a window and cannot get one skips on a
// developer's machine without a display, but fails when CI is set: CI must not lose the
// window's coverage silently.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/winlib/backend.h"

// Why a window case cannot run here, "" when it can; *required when that is a failure.
inline std::string No_Window_Here(bool* required) {
  const char* headless = std::getenv("WINLIB_HEADLESS");
  *required = false;
  if (headless && *headless && std::string(headless) != "0")
    return "kein Fenster gewünscht (WINLIB_HEADLESS)";
  const char* ci = std::getenv("CI");
  *required = ci && *ci;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "kein X-Server (DISPLAY leer)";
  return "";
}

// Ends the case unless a window can be had (skip, or a failure under CI).
#define TARNO_REQUIRE_WINDOW()                                       \
  do {                                                               \
    bool required_ = false;                                          \
    const std::string why_ = No_Window_Here(&required_);             \
    if (!why_.empty()) {                                             \
      if (required_) FAIL() << why_;                                 \
      GTEST_SKIP() << why_;                                          \
    }                                                                \
  } while (0)

// Declares var holding the window backend of this process, or ends the case.
#define TARNO_OPEN_TEST_WINDOW(var)                                            \
  TARNO_REQUIRE_WINDOW();                                                      \
  std::unique_ptr<WinlibBackend> var = Winlib_Make_Window_Backend();           \
  if (!var) {                                                                  \
    const char* ci_ = std::getenv("CI");                                       \
    if (ci_ && *ci_) FAIL() << "Fenster kann nicht geöffnet werden";           \
    GTEST_SKIP() << "Fenster kann nicht geöffnet werden";                      \
  }
