// A private data directory for the check editor's tests: the window library finds the
// installation (and with it the catalogue) through TARNO_HOME, so each test gets a
// temporary directory as its installation, with catalogue fixtures copied in under the
// names the test asks for. Every module state starts fresh and is reset again at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/files.h"
#include "support/reset_all.h"

class KatalogHome : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* home = std::getenv("TARNO_HOME");
    saved_home_ = home != nullptr ? home : "";
    had_home_ = home != nullptr;
    setenv("TARNO_HOME", dir_.path().c_str(), 1);
    Reset_All_State();
  }
  void TearDown() override {
    Reset_All_State();
    if (had_home_)
      setenv("TARNO_HOME", saved_home_.c_str(), 1);
    else
      unsetenv("TARNO_HOME");
  }
  // Copies the fixture into the data directory as `name`.
  void Install(const std::string& fixture, const std::string& name) {
    ASSERT_TRUE(
        Write_File_Bytes(dir_.file(name), Read_File_Bytes(Fixture_Path("checkgen", fixture))));
  }

  TempDir dir_{"nchw"};

 private:
  std::string saved_home_;
  bool had_home_ = false;
};
