// The common ground of the check-engine tests: a fresh state, a component "W1" in a
// private directory, and the bytes of its files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/component_files.h"
#include "support/files.h"
#include "support/reset_all.h"

class ComponentDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    ASSERT_FALSE(temp_.path().empty());
    Set_Component_Path(temp_.file("W1").c_str());
  }
  void TearDown() override { Reset_All_State(); }

  // The path of the component file with the suffix.
  std::string path(const std::string& suffix) const { return temp_.file("W1" + suffix); }
  std::string bytes(const std::string& suffix) const { return Read_File_Bytes(path(suffix)); }
  bool exists(const std::string& suffix) const {
    return Component_File_Exists(suffix.c_str()) != 0;
  }
  static std::string fixture(const std::string& name) {
    return Read_File_Bytes(Fixture_Path("checkengine", name));
  }

  TempDir temp_{"checkengine"};
};
