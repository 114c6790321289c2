// Stand-in for the wall program's type tables (see wall_types.h).
#include "wall_types.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Supplies the callbacks that create, free, read and write the application data hung on load cases
// and load pictures, and counts their calls. The load model reaches them through the two tables,
// which the registered provider hands out by type. Wall_Calls is shared by the callbacks and the
// fixture: alive rises when a record comes into being and falls when one is freed. SetUp installs
// the types before it creates the set, and TearDown frees the set before it expects alive to be
// back at zero.
WallTypeCalls Wall_Calls;

namespace {

constexpr int kStages = 20;

void* create_settings(void* record) {
  ++Wall_Calls.create;
  ++Wall_Calls.alive;
  // Copied by value, so a test can still check what the record held at creation after the load
  // case has changed.
  Wall_Calls.seen = *static_cast<Lastfall*>(record);
  return new TestLastfallSettings;
}

void free_settings(void* data, const EwTypeDesc*) {
  ++Wall_Calls.free;
  --Wall_Calls.alive;
  delete static_cast<TestLastfallSettings*>(data);
}

bool read_ints(std::FILE* file, int* values, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, " %d", &values[i]) != 1) return false;
  return true;
}

void* read_settings(std::FILE* file, void*) {
  ++Wall_Calls.read;
  int form = 0;
  // Form 0 or below reads nothing more and keeps the defaults; form 1 has only the four settings,
  // forms 2 and 3 put stage flags before them.
  if (std::fscanf(file, " %d", &form) != 1 || form > 3) return nullptr;
  auto* s = new TestLastfallSettings;
  bool ok = true;
  if (form == 2) ok = read_ints(file, s->stages.data(), kStages);
  if (form == 3) {
    int count = 0;
    ok = std::fscanf(file, " %d", &count) == 1 && count >= 0 && count <= 1000;
    for (int i = 0; ok && i < count; ++i) {
      int flag = 0;
      ok = std::fscanf(file, " %d", &flag) == 1;
      // Flags past the twentieth are read but dropped, so the file position still reaches the
      // settings: with a count of 22, the last two are skipped. A shorter list leaves the
      // remaining stages at their defaults.
      if (i < kStages) s->stages[static_cast<std::size_t>(i)] = flag;
    }
  }
  if (ok && form >= 1) ok = read_ints(file, s->settings.data(), 4);
  if (!ok) {
    delete s;
    return nullptr;
  }
  // Counted only on success, because the failure path deletes the record without going through
  // free_settings.
  ++Wall_Calls.alive;
  return s;
}

int write_settings(std::FILE* file, void* data, const EwTypeDesc*) {
  ++Wall_Calls.write;
  const TestLastfallSettings defaults;
  const auto* s = data != nullptr ? static_cast<const TestLastfallSettings*>(data) : &defaults;
  // Written as form 3, whose count tells read_settings how many flags precede the settings, so it
  // must equal the length of stages.
  if (std::fprintf(file, "%d   %d ", 3, kStages) < 0) return 0;
  for (int flag : s->stages)
    if (std::fprintf(file, "%d ", flag) < 0) return 0;
  for (int value : s->settings)
    if (std::fprintf(file, "%d ", value) < 0) return 0;
  return std::fprintf(file, "\n") >= 0;
}

void free_picture(void* data, const EwTypeDesc*) {
  ++Wall_Calls.free;
  --Wall_Calls.alive;
  delete static_cast<TestPictureRecord*>(data);
}

void* read_picture(std::FILE* file, void*) {
  ++Wall_Calls.read;
  auto* r = new TestPictureRecord;
  if (std::fscanf(file, " %d", &r->value) != 1) {
    delete r;
    return nullptr;
  }
  ++Wall_Calls.alive;
  return r;
}

int write_picture(std::FILE* file, void* data, const EwTypeDesc*) {
  ++Wall_Calls.write;
  const int value = data != nullptr ? static_cast<TestPictureRecord*>(data)->value : 0;
  return std::fprintf(file, "%d\n", value) >= 0;
}

const EwTypeDesc* lastfall_type(int32_t) { return &Test_Lastfall_Table; }

const EwTypeDesc* lastbild_type(int32_t kind_id) {
  return kind_id == 100 ? &Test_Lastbild_Table : nullptr;
}

}  // namespace

const EwTypeDesc Test_Lastfall_Table = {1,       create_settings, free_settings, read_settings,
                                        write_settings, nullptr,  nullptr};
const EwTypeDesc Test_Lastbild_Table = {100,     nullptr,      free_picture, read_picture,
                                        write_picture, nullptr, nullptr};
const EwTypeProvider Test_Wall_Types = {nullptr, nullptr, lastfall_type, lastbild_type};

void Install_Test_Wall_Types() {
  Reset_Load_Model();
  Register_Ew_Default_Types(&Test_Wall_Types);
  // Cleared last, so calls made during the reset stay out of the new test's counts.
  Wall_Calls = WallTypeCalls{};
}

std::string Loads_Fixture(const char* name) { return Read_File_Bytes(Fixture_Path("loads", name)); }

void WallSetTest::SetUp() {
  Install_Test_Wall_Types();
  set_ = Create_Einwirkungsgruppe();
}

void WallSetTest::TearDown() {
  Free_Einwirkungsgruppe(set_);
  Reset_Load_Model();
  EXPECT_EQ(Wall_Calls.alive, 0) << "application data leaked or freed twice";
}

Einwirkung* WallSetTest::action(int32_t type, int32_t id) {
  return Create_Einwirkung_In(set_, type, type == 0 ? 1 : 2, 1, id, id, "E", 0, nullptr);
}

Lastfall* WallSetTest::lastfall(Einwirkung* owner, int32_t id, Lastfallgruppe* group,
                                int32_t type) {
  return Create_Lastfall_In(owner, type, id, id, "L", 1, nullptr, group);
}

Lastbild* WallSetTest::picture(Lastfall* owner, int value) {
  // The picture table has no create callback, so the record made here is counted by hand to
  // balance free_picture.
  ++Wall_Calls.alive;
  return Create_Lastbild_In(owner, 100, new TestPictureRecord{value});
}

Lastbild* WallSetTest::bare_picture(Lastfall* owner) {
  return Create_Lastbild_In(owner, 0, nullptr);
}
