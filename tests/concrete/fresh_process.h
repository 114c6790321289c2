// The fixture of the concrete tests that need a fresh window library and module state.
#pragma once

#include <gtest/gtest.h>

#include "platform/winlib/testing.h"
#include "support/reset_all.h"

class FreshProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
  }
  void TearDown() override {
    Winlib_Reset();
    Reset_All_State();
  }
};
