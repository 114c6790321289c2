// The timber tests' stand-in installation: points TARNO_HOME (and so the private data
// directory of the size tables) at a directory for the scope of the object.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/winlib/testing.h"

class Installation {
 public:
  explicit Installation(const std::string& dir) : old_(std::getenv("TARNO_HOME")) {
    setenv("TARNO_HOME", dir.c_str(), 1);
    Winlib_Reset();
  }
  ~Installation() {
    setenv("TARNO_HOME", old_.c_str(), 1);
    Winlib_Reset();
  }
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

 private:
  std::string old_;
};
