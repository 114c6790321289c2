// Stand-in for the wall program's type tables, as the load model's tests install them.
//
// Load cases get, for every kind id, a table of kind id 1 whose data are the wall's settings
// of a load case: written "3   20 " + 20 stage flags + 4 settings, each "%d ", then a line
// end; read in the forms 1 (4 settings), 2 (20 flags, 4 settings) and 3 (count, the flags,
// 4 settings); a form of 0 or below gives the defaults (0, 1, 2, 0) without reading more.
// Load pictures of kind id 100 carry one int on a line of its own; other kinds and all
// actions and groups get no table. Every hook call is counted, and the data alive are
// tracked so that a test sees leaks and double releases of application data.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "loads/load_model.h"

struct TestLastfallSettings {
  std::array<int, 20> stages{};
  std::array<int, 4> settings{0, 1, 2, 0};
};

struct TestPictureRecord {
  int value = 0;
};

struct WallTypeCalls {
  int create = 0;
  int free = 0;
  int read = 0;
  int write = 0;
  int alive = 0;  // data made by create or read and not yet freed
  // The half-built load case the last create hook saw, copied.
  Lastfall seen{};
};

extern WallTypeCalls Wall_Calls;
extern const EwTypeDesc Test_Lastfall_Table;
extern const EwTypeDesc Test_Lastbild_Table;
extern const EwTypeProvider Test_Wall_Types;

// Resets the load model, registers the stand-in and clears the counts.
void Install_Test_Wall_Types();

// The bytes of tests/fixtures/loads/<name>, as the file holds them.
std::string Loads_Fixture(const char* name);

// A test with the stand-in installed and one set of actions, freed at the end with a check
// that no application data leaked or was freed twice.
class WallSetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An action with id and number `id`; kind 1 for a permanent one (type word 0), else 2.
  Einwirkung* action(int32_t type, int32_t id);
  // A load case "L" with id and number `id` and the wall's settings.
  static Lastfall* lastfall(Einwirkung* owner, int32_t id, Lastfallgruppe* group = nullptr,
                            int32_t type = 1);
  // A load picture of kind 100 holding `value`; one without record (kind 0).
  static Lastbild* picture(Lastfall* owner, int value);
  static Lastbild* bare_picture(Lastfall* owner);

  Einwirkungsgruppe* set_ = nullptr;
};
