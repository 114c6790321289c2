// What the tests of the thin-walled section model share: a point (y, z), a fixture that
// resets all module state around each test and numbers given nodes from 1, and one that
// calculates by the outline method, as the profile-manager link asks, without the console
// lines of the calculation.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sections/dwqb_driver.h"
#include "sections/dwqb_model.h"
#include "support/reset_all.h"

struct Pt {
  double y, z;
};

class DwqbFixture : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }

  // Nodes 1, 2, ... at the points.
  static void nodes(const std::vector<Pt>& points) {
    int k = 1;
    for (const Pt& p : points) Dwqb_Add_Node(k++, p.y, p.z);
  }
};

// Dwqb_Calc, its console lines dropped.
inline int Quiet_Dwqb_Calc() {
  testing::internal::CaptureStdout();
  const int result = Dwqb_Calc();
  testing::internal::GetCapturedStdout();
  return result;
}

class DwqbOutlineFixture : public DwqbFixture {
 protected:
  void SetUp() override {
    DwqbFixture::SetUp();
    Seko_Import_Done()[0] = 1;
  }
  static int calc() { return Quiet_Dwqb_Calc(); }
};
