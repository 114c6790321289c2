// A private installation for the tests of the output selections: a temporary program
// directory (TARNO_HOME) that holds the control and definition files a test puts there,
// and a component "WAND" in the same directory. The process's state is reset on entry and
// on exit, and the previous program directory comes back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "platform/winlib/testing.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "support/reset_all.h"

class Installation {
 public:
  Installation() : dir_("tarno-psl") {
    if (const char* home = std::getenv("TARNO_HOME")) old_home_ = home;
    ::setenv("TARNO_HOME", dir_.path().c_str(), 1);
    Reset_All_State();
    Set_Component_Path(dir_.file("WAND").c_str());
  }
  ~Installation() {
    if (old_home_) ::setenv("TARNO_HOME", old_home_->c_str(), 1);
    else ::unsetenv("TARNO_HOME");
    Reset_All_State();
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // Puts a fixture of tests/fixtures/resultout under `name`; an empty fixture puts nothing.
  void put(const std::string& name, const std::string& fixture) const {
    if (!fixture.empty()) dir_.write(name, Read_File_Bytes(Fixture_Path("resultout", fixture)));
  }
  // Control file, print and screen definition (the names of the application number 81),
  // and the default selections as empty selection files (every state at its default, as
  // the installation's own files may give them).
  void put_files(const std::string& control, const std::string& print,
                 const std::string& screen = "screen_empty.psl") const {
    put("OBJS0081.PSL", control);
    put("L0000081.PSL", print);
    put("X0000081.PSL", screen);
    write("S0000081.PSL", "-1\n");
    write("Y0000081.PSL", "-1\n");
  }
  std::string write(const std::string& name, const std::string& bytes) const {
    return dir_.write(name, bytes);
  }
  std::string file(const std::string& name) const { return dir_.file(name); }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::optional<std::string> old_home_;
};

// The lines of every box shown so far, each box's lines joined with line feeds.
inline std::vector<std::string> Box_Texts() {
  std::vector<std::string> texts;
  for (const WinlibBox& box : Winlib_Boxes()) {
    std::string text;
    for (const std::string& line : box.lines) text += (text.empty() ? "" : "\n") + line;
    texts.push_back(text);
  }
  return texts;
}

// Loads the installation and builds the object states, as the first read of a run does.
inline int Load_Selections() {
  const int loaded = Read_Output_Control_File();
  Build_Output_Selections();
  return loaded;
}
