// The sheet "Konturflächen", driven headless as a user would: the levels OK takes from the
// table, cancel after changes, the refused difference, the controls that giving levels one
// by one shades, saving and loading by name in the desk key file (a failed save keeps the
// old record), and the edit operation of kind 30 (screenshots are kept in
// TARNO_KEEP_SCREENSHOTS when that is set).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "resultout/contour_props.h"
#include "resultout/output_selection.h"
#include "resultout/print_control.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

// The sheet 256 x 356 around the centre (525, 375) of the 1050 x 750 screen: its corner
// (397, 197); the controls stand relative to (397, 169).
constexpr int kX = 397, kY = 169;

struct Spot {
  int x, y;  // a point inside the control, relative to (kX, kY)
};
constexpr Spot kReference{22, 233}, kPositionList{22, 260}, kDifference{146, 301};
constexpr Spot kFirstLevel{162, 130};

std::string click(Spot s, int row = 0) {
  return "click " + std::to_string(kX + s.x + 1) + " " + std::to_string(kY + s.y + 1 + 18 * row);
}

// The state of the controls before each event, by the number of events still queued. The
// handles count the sheet's elements: the three switches, the level table with its count
// and value column, the reference field, the position list, the difference field and the
// switch of the peaks.
std::map<int, std::map<std::string, bool>> seen;
const std::map<std::string, int> kWatched = {{"automatisch", 2}, {"runden", 3},  {"Grenzen", 6},
                                             {"Bezugswert", 7},  {"Lage", 8},    {"Differenz", 9},
                                             {"Spitzen", 10}};
void look() {
  const int remaining = Winlib_Queued_Events();
  if (seen.count(remaining)) return;
  for (const auto& [name, handle] : kWatched)
    seen[remaining][name] = ActivState_of_Button_PS(handle) == 1;
}

// Handles of the level table and its value column.
constexpr int kTable = 4, kValueColumn = 6;
void shorten_table() {
  if (Inquire_Tabel_Length(kTable) != 10) return;
  const double values[] = {-4, 1, 6};
  Fill_Doub_Column_of_Tabel(kValueColumn, 3, values);
}

std::string bytes_of(const ContourProps& p) {
  ContourRecord r;
  p.getData(&r);
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

class ContourSheet : public ::testing::Test {
 protected:
  ContourSheet() { ::setenv("ZEP_DRAM", dram.path().c_str(), 1); }
  ~ContourSheet() override { ::unsetenv("ZEP_DRAM"); }
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Set_Default_Contour_Palette();
    seen.clear();
  }
  void TearDown() override {
    Reset_All_State();
    Winlib_Reset();
  }
  static void queue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  static void watch() {
    Define_Call_Allways_Function(look);
    Activate_Call_Allways_Function(1);
  }
  std::string screenshot(const std::string& name) const {
    const char* keep = std::getenv("TARNO_KEEP_SCREENSHOTS");
    return (keep ? std::string(keep) : dram.path()) + "/" + name;
  }
  // Ten levels of the default palette, automatic without data: -4.5 ... 4.5.
  static ContourProps props(const char* name = "") {
    return ContourProps(name, ContourProps::defaultPalette, 0, kContourCutPeaks, 7);
  }

  TempDir dram{"tarno-contour"};
};

TEST_F(ContourSheet, OkTakesTheTableAndRepeatsItsLastValue) {
  ContourProps p = props();
  p.flags |= kContourExplicitLevels;
  for (int k = 0; k < 10; ++k) p.levels[k] = static_cast<float>(k);
  Define_Call_Allways_Function(shorten_table);
  Activate_Call_Allways_Function(1);
  queue({click(kFirstLevel, 1), "type 2,5", "button 2"});
  ASSERT_TRUE(p.editSheet());
  // The typed value went into the shortened table's second row; rows 4 to 10 repeat 6.
  EXPECT_EQ(std::vector<float>(p.levels, p.levels + 10),
            (std::vector<float>{-4, 2.5f, 6, 6, 6, 6, 6, 6, 6, 6}));
}

TEST_F(ContourSheet, EquidistantOffShadesTheDivisionAndOpensTheTable) {
  watch();
  ContourProps p = props();
  const std::string shot = screenshot("contour_sheet.png");
  const std::string shaded = screenshot("contour_sheet_explicit.png");
  // seen[n]: the state when n events were left.
  queue({"shot " + shot, "button 16", "shot " + shaded, "button 16", "button 15", "button 2"});
  ASSERT_TRUE(p.editSheet());
  const std::map<std::string, bool> automatic = {
      {"automatisch", true}, {"runden", true},    {"Spitzen", true}, {"Bezugswert", true},
      {"Lage", true},        {"Differenz", true}, {"Grenzen", false}};
  EXPECT_EQ(seen[6], automatic);
  EXPECT_EQ(seen[4], (std::map<std::string, bool>{{"automatisch", false},
                                                  {"runden", false},
                                                  {"Spitzen", false},
                                                  {"Bezugswert", false},
                                                  {"Lage", false},
                                                  {"Differenz", false},
                                                  {"Grenzen", true}}));
  EXPECT_EQ(seen[2], automatic);
  EXPECT_FALSE(seen[1]["runden"]) << "manual levels are not rounded";
  EXPECT_FALSE(seen[1]["Spitzen"]);
  EXPECT_TRUE(seen[1]["Bezugswert"]);
  EXPECT_EQ(p.flags & (kContourManualLevels | kContourExplicitLevels), kContourManualLevels);
  EXPECT_FALSE(Read_File_Bytes(shot).empty());
}

TEST_F(ContourSheet, CancelRestoresEveryFieldAndTheChangeNumber) {
  ContourProps p = props("Kontur");
  p.computeLevels();
  const std::string before = bytes_of(p);
  const int number = p.changeNumber;
  queue({"button 7", click(kDifference), "type 3", click(kPositionList), "button 16",
         "button 4"});
  EXPECT_FALSE(p.editSheet());
  EXPECT_EQ(bytes_of(p), before);
  // The number of the computation on opening, before any change of the user.
  EXPECT_EQ(p.changeNumber, number + 1);
  EXPECT_EQ(p.name(), "Kontur");

  // The same edits confirmed: a typed difference switches automatic off.
  queue({click(kDifference), "type 3", "button 2"});
  ASSERT_TRUE(p.editSheet());
  EXPECT_GT(p.changeNumber, number);
  EXPECT_EQ(p.flags & kContourManualLevels, kContourManualLevels);
  EXPECT_FLOAT_EQ(p.difference, 3.0f);
  // Reference -4.5 at the lowest level, difference 3.
  EXPECT_FLOAT_EQ(p.levels[1], -1.5f);
}

TEST_F(ContourSheet, DifferenceOfZeroIsRefused) {
  ContourProps p = props();
  queue({click(kDifference), "type 0", click(kReference), "type 1", "button 2"});
  ASSERT_TRUE(p.editSheet());
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Der Differenzwert muß"_cp, "größer als 0 sein."_cp}));
  EXPECT_FLOAT_EQ(p.difference, 1.0f) << "the field is put back";
  EXPECT_FLOAT_EQ(p.referenceValue, 1.0f);
  EXPECT_FLOAT_EQ(p.levels[0], 1.0f);
}

TEST_F(ContourSheet, SavingLoadingAndAFailedSave) {
  ContourProps p = props();
  p.flags |= kContourManualLevels;
  p.difference = 2;
  queue({"button 1", "type Band", "button 1", "button 2"});
  ASSERT_TRUE(p.editSheet());
  EXPECT_EQ(p.name(), "Band");
  const int keyFile = Open_Desk_Key_File();
  ContourRecord stored;
  ASSERT_EQ(ZEPKeyFileSearch(keyFile, kContourRecordType, "Band"), 0);
  ASSERT_EQ(ZEPKeyFileRead(keyFile, &stored, sizeof stored), 96);
  EXPECT_EQ(stored.difference, 2.0f);

  // A save over the name whose write fails keeps the old record.
  ContourProps q = props();
  q.flags |= kContourManualLevels;
  q.difference = 5;
  Winlib_Fail_KeyFile_Writes(1);
  queue({"button 1", "type Band", "button 1", "button 4"});
  EXPECT_FALSE(q.editSheet());
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Fehler", "beim Schreiben", "der Kontureigenschaften"}));
  ContourRecord kept;
  ASSERT_EQ(ZEPKeyFileSearch(keyFile, kContourRecordType, "Band"), 0);
  ASSERT_EQ(ZEPKeyFileRead(keyFile, &kept, sizeof kept), 96);
  EXPECT_EQ(std::memcmp(&kept, &stored, sizeof kept), 0);
  EXPECT_NE(ZEPKeyFileSearch(keyFile, kContourRecordType, "\n\r\t"), 0);

  // Loading rebuilds the sheet with the record; a missing name is told.
  const std::string shot = screenshot("contour_sheet_loaded.png");
  queue({"button 1", "type Band", "button 2", "shot " + shot, "button 1", "type fehlt",
         "button 2", "button 2"});
  ASSERT_TRUE(q.editSheet());
  EXPECT_EQ(q.name(), "Band");
  EXPECT_FLOAT_EQ(q.difference, 2.0f);
  ASSERT_EQ(Winlib_Boxes().size(), 2u);
  EXPECT_EQ(Winlib_Boxes()[1].lines,
            (std::vector<std::string>{"Fehler", "beim Lesen", "der Kontureigenschaften"}));
}

TEST_F(ContourSheet, EditOperationOnTheSharedDefault) {
  const PropsOps* ops = propsOpsForKind(30);
  void* def = ops->defaults();
  EXPECT_EQ(ops->edit(nullptr), nullptr);
  queue({"button 10", "button 4"});
  EXPECT_EQ(ops->edit(def), nullptr);

  queue({"button 10", "button 2"});
  auto* edited = static_cast<ContourRecord*>(ops->edit(def));
  ASSERT_NE(edited, nullptr);
  ASSERT_NE(edited, def);
  EXPECT_EQ(edited->flags, 0) << "peaks no longer cut";
  EXPECT_FLOAT_EQ(edited->levels[9], 4.5f) << "ten levels without data";
  EXPECT_EQ(ContourProps::defaultRecord.flags, kContourCutPeaks);

  queue({click(kPositionList), "button 2"});
  EXPECT_EQ(ops->edit(edited), edited);
  EXPECT_EQ(edited->position, kContourCentre);
  ops->release(edited);
}

}  // namespace
