// What the editor's sheets left on the screen, for the tests that drive them: a text drawn
// and the box that showed a line.
#pragma once

#include <string>

#include "platform/winlib/testing.h"

inline bool Was_Drawn(const std::string& text) {
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == text) return true;
  return false;
}

// The first box with the line, or null.
inline const WinlibBox* Box_With_Line(const std::string& line) {
  for (const WinlibBox& b : Winlib_Boxes())
    for (const std::string& l : b.lines)
      if (l == line) return &b;
  return nullptr;
}
