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

// I h 300, b 150, t_f 10, t_w 6 on centre lines, the web's middle at (dy, dz): flanges at
// z = dz ± 150, web at y = dy; lines 1, 2 the upper flange, 3 the web, 4, 5 the lower flange.
inline void Dwqb_I_Section(double dy = 0, double dz = 0) {
  int k = 1;
  for (const Pt& p : std::vector<Pt>{{-75, 150}, {0, 150}, {75, 150}, {0, -150}, {-75, -150}, {75, -150}})
    Dwqb_Add_Node(k++, p.y + dy, p.z + dz);
  Dwqb_Add_Line_Uniform(1, 1, 2, 10);
  Dwqb_Add_Line_Uniform(2, 2, 3, 10);
  Dwqb_Add_Line_Uniform(3, 2, 4, 6);
  Dwqb_Add_Line_Uniform(4, 5, 4, 10);
  Dwqb_Add_Line_Uniform(5, 4, 6, 10);
}
