// Cases that need the real window (suites named ...InWindow). They run in a ctest entry of
// their own on a virtual X server (tools/in_xserver.sh), with WINLIB_HEADLESS unset; in the
// headless entry they skip. A case that wants a window and cannot get one skips on a
// developer's machine without a display, but fails when CI is set: CI must not lose the
// window's coverage silently.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/winlib/backend.h"

// The window backend, or null with *why; *required when its absence is a failure.
inline std::unique_ptr<WinlibBackend> Open_Test_Window(std::string* why, bool* required) {
  const char* headless = std::getenv("WINLIB_HEADLESS");
  *required = false;
  if (headless && *headless && std::string(headless) != "0") {
    *why = "kein Fenster gewünscht (WINLIB_HEADLESS)";
    return nullptr;
  }
  const char* ci = std::getenv("CI");
  *required = ci && *ci;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    *why = "kein X-Server (DISPLAY leer)";
    return nullptr;
  }
  std::unique_ptr<WinlibBackend> window = Winlib_Make_Window_Backend();
  if (!window) *why = "Fenster kann nicht geöffnet werden";
  return window;
}

// Declares var holding the window backend, or ends the case (skip, or failure under CI).
#define TARNO_OPEN_TEST_WINDOW(var)                                   \
  std::string var##_why;                                              \
  bool var##_required = false;                                        \
  std::unique_ptr<WinlibBackend> var = Open_Test_Window(&var##_why, &var##_required); \
  if (!var) {                                                         \
    if (var##_required) FAIL() << var##_why;                          \
    GTEST_SKIP() << var##_why;                                        \
  }
