// The property sheets of table properties, driven headless as a user would: which fields
// can be edited as the switches and lists change, what OK and cancel leave in the
// properties (also after loading a record by name), the refused zero spacing, the edit
// operation of the line-table kind on its shared default, and screenshots of both sheets
// (kept in TARNO_KEEP_SCREENSHOTS when that is set).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "geometry/geo_group.h"
#include "geometry/point.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/keyfile.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "resultout/output_selection.h"
#include "resultout/print_control.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

// Top-left corners of the sheets around the centre of the 1050 x 750 screen: the line-table
// sheet 398 x 305 from (525 - 199, 375 - 153), the table sheet 409 x 337 from
// (525 - 205, 375 - 169).
constexpr int kLineX = 326, kLineY = 222;
constexpr int kTableX = 320, kTableY = 206;

struct Spot {
  int x, y;  // a point inside the element, relative to the sheet
};
// Line-table sheet.
constexpr Spot kIntermediateList{63, 156};  // bottom of the one-row list at (60, 138)
constexpr Spot kSpacing{300, 75}, kOrigin{300, 103};
constexpr Spot kLimitAbsolute{111, 205}, kLimitPercent{111, 235};
constexpr Spot kDeviation{300, 205}, kDeviationPercent{300, 235};
// Table sheet.
constexpr Spot kKindList{12, 84}, kAutoRange{218, 108};
constexpr Spot kRangeX0{293, 157}, kRangeX1{293, 184}, kRangeY0{293, 242};
constexpr Spot kGridSwitch{20, 108}, kGridX{94, 157}, kGridY{94, 184};

// Fields, lists and switches paint their inside white while they can be edited.
bool editable(int x0, int y0, Spot s) { return Winlib_Pixel(x0 + s.x, y0 + s.y) == 0xFFFFFF; }

std::string at(const char* what, int x0, int y0, Spot s) {
  return std::string(what) + " " + std::to_string(x0 + s.x + 1) + " " +
         std::to_string(y0 + s.y + 1);
}

// What the call-always function saw before the event that leaves `remaining` events in the
// queue (the state after the event before it was handled).
std::map<int, std::map<std::string, bool>> seen;
const std::vector<std::pair<std::string, Spot>>* watched = nullptr;
int watched_x = 0, watched_y = 0;
void look() {
  const int remaining = Winlib_Queued_Events();
  if (!watched || seen.count(remaining)) return;
  for (const auto& [name, spot] : *watched)
    seen[remaining][name] = editable(watched_x, watched_y, spot);
}

class TableSheets : public ::testing::Test {
 protected:
  TableSheets() { ::setenv("ZEP_DRAM", dram.path().c_str(), 1); }
  ~TableSheets() override { ::unsetenv("ZEP_DRAM"); }
  void SetUp() override {
    Winlib_Reset();
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    part.addChild(&a);
    part.addChild(&b);
    seen.clear();
    watched = nullptr;
  }
  void TearDown() override {
    watched = nullptr;
    Reset_All_State();
    Winlib_Reset();
  }
  static void queue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  // Watches the spots of a sheet at (x0, y0) on every turn of the edit.
  static void watch(const std::vector<std::pair<std::string, Spot>>& spots, int x0, int y0) {
    watched = &spots;
    watched_x = x0;
    watched_y = y0;
    Define_Call_Allways_Function(look);
    Activate_Call_Allways_Function(1);
  }
  static std::string screenshot(const std::string& name, const TempDir& dir) {
    const char* keep = std::getenv("TARNO_KEEP_SCREENSHOTS");
    return (keep ? std::string(keep) : dir.path()) + "/" + name;
  }
  static std::string bytes_of(const TableProps& p) {
    TableSettings s;
    p.getSettings(&s);
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
  }
  static bool drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }

  TempDir dram{"tarno-sheets"};
  // A part whose values lie from 0 to 10 in x: range (-0.01, -0.01, 10.01, 0.01), spacing 0.5.
  Point2D a{0, 0}, b{10, 0};
  GeoGroup part;
};

TEST_F(TableSheets, LineSheetFieldsFollowIntermediateValuesAndTheirMode) {
  const std::vector<std::pair<std::string, Spot>> spots = {
      {"list", kIntermediateList},   {"Abstand", kSpacing},
      {"Ursprung", kOrigin},         {"absolut", kDeviation},
      {"prozentual", kDeviationPercent}, {"Grenze", kLimitAbsolute}};
  watch(spots, kLineX, kLineY);
  TableProps p("", 0x8, 0, 0);  // boundary, extreme and optimised intermediate values
  const std::string shot = screenshot("line_table_sheet.png", dram);
  // seen[n]: the state when n events were left (a shot is taken in the turn of the event
  // after it).
  queue({"shot " + shot,                                  // seen[10]
         "button 23",                                     // intermediate values off
         "button 23",                                     // seen[8]: before on again
         at("click", kLineX, kLineY, kIntermediateList),  // seen[7]: "alle"
         at("click", kLineX, kLineY, kIntermediateList),  // seen[6]: "optimiert"
         at("click", kLineX, kLineY, kDeviation),         // seen[5]
         "type 0,02", at("click", kLineX, kLineY, kLimitPercent), "type 5", "button 4"});
  ASSERT_EQ(p.editSheet(), 1);
  const std::map<std::string, bool> optimised = {{"list", true},    {"Abstand", false},
                                                 {"Ursprung", false}, {"absolut", true},
                                                 {"prozentual", true}, {"Grenze", true}};
  EXPECT_EQ(seen[10], optimised);
  EXPECT_EQ(seen[8], (std::map<std::string, bool>{{"list", false},
                                                  {"Abstand", false},
                                                  {"Ursprung", false},
                                                  {"absolut", false},
                                                  {"prozentual", false},
                                                  {"Grenze", true}}));
  EXPECT_EQ(seen[7], optimised);
  EXPECT_TRUE(seen[6]["list"]);
  EXPECT_FALSE(seen[6]["absolut"]) << "all intermediate values need no deviation";
  EXPECT_FALSE(seen[6]["Abstand"]);
  EXPECT_EQ(seen[5], optimised);
  EXPECT_EQ(p.options, 0x107u);
  EXPECT_FLOAT_EQ(p.spacingY, 0.02f);
  EXPECT_EQ(p.limitPercent, 5.0f);
  EXPECT_EQ(p.originY, 10.0f);
  EXPECT_FALSE(Read_File_Bytes(shot).empty());
}

TEST_F(TableSheets, LineSheetWritesTheSwitchesAtOkOnly) {
  TableProps p("", 0x8, 0, 0);
  p.options |= 0x40000;
  queue({"button 23", at("click", kLineX, kLineY, kIntermediateList), "button 4"});
  ASSERT_EQ(p.editSheet(), 1);
  EXPECT_EQ(p.options, 0x40103u) << "the format switches stay; the inactive list kept its mode";

  const std::string before = bytes_of(p);
  queue({at("click", kLineX, kLineY, Spot{35, 72}),  // "Randwerte" off
         at("click", kLineX, kLineY, kLimitAbsolute), "type 7", "button 2"});
  EXPECT_EQ(p.editSheet(), 0);
  EXPECT_EQ(bytes_of(p), before);
}

// A sheet dragged by the user opens the next time where it was left.
TEST_F(TableSheets, SheetOpensWhereTheUserLeftIt) {
  TableProps p("", 0x8, 0, 0);
  const auto title = [](int x, int y) {
    return std::to_string(kLineX + x) + " " + std::to_string(kLineY + y);
  };
  queue({"press " + title(100, 8), "move " + title(140, 28), "release " + title(140, 28),
         "button 2"});
  EXPECT_EQ(p.editSheet(), 0);
  // "Randwerte" at (33, 70) of the sheet, now 40 to the right and 20 down.
  queue({at("click", kLineX + 40, kLineY + 20, Spot{35, 72}), "button 4"});
  ASSERT_EQ(p.editSheet(), 1);
  EXPECT_EQ(p.options, 0x106u);
}

TEST_F(TableSheets, CancelAfterALoadRestoresTheSettingsAndTheName) {
  const int keyFile = Open_Desk_Key_File();
  ASSERT_GE(keyFile, 0);
  TableProps stored("", 0x8, 0, 0);
  stored.limitAbsolute = 12;
  stored.spacingY = 0.5f;
  ASSERT_EQ(stored.saveToKeyFile(keyFile, 1003, "Wand"), 0);

  TableProps p("eigene", 0x8, 0, 0);
  p.limitPercent = 3;
  const std::string before = bytes_of(p);
  const std::string shot = screenshot("line_table_sheet_loaded.png", dram);
  queue({"button 36", "type Wand", "button 2", "shot " + shot, "button 2"});
  EXPECT_EQ(p.editSheet(), 0);
  EXPECT_EQ(bytes_of(p), before);
  EXPECT_EQ(p.name(), "eigene");
  EXPECT_TRUE(drawn("   12.00")) << "the rebuilt sheet shows the loaded limit";

  queue({"button 36", "type Wand", "button 2", "button 4"});
  EXPECT_EQ(p.editSheet(), 1);
  EXPECT_EQ(bytes_of(p), bytes_of(stored));
  EXPECT_EQ(p.name(), "Wand");
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(TableSheets, SavingAndLoadingAMissingName) {
  TableProps p("", 0x1, 1, 0);
  p.spacingX = 2.5f;
  p.flags |= kTableFixedSpacing;
  queue({"button 3", "type Raster", "button 1", "button 3", "type fehlt", "button 2",
         "button 6"});
  EXPECT_EQ(p.editSheet(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Fehler", "beim Lesen", "der Tabelleneigenschaften"}));
  EXPECT_EQ(p.name(), "");
  const int keyFile = Open_Desk_Key_File();
  ASSERT_EQ(ZEPKeyFileSearch(keyFile, 1002, "Raster"), 0);
  TableSettings saved;
  ASSERT_EQ(ZEPKeyFileRead(keyFile, &saved, sizeof saved), 56);
  EXPECT_EQ(saved.spacingX, 2.5f);
}

// Records that no sheet could have made are refused like missing ones.
TEST_F(TableSheets, DamagedRecordIsNotLoaded) {
  const int keyFile = Open_Desk_Key_File();
  ASSERT_GE(keyFile, 0);
  TableSettings good;
  TableProps("", 0x1, 0, 0).getSettings(&good);
  TableSettings kind = good, nan = good, value = good, shortened = good;
  kind.tableKind = 9;
  nan.spacingX = std::nanf("");
  value.optionsAndValueKind = 2;
  const struct {
    const char* name;
    const TableSettings* record;
    int size;
  } damaged[] = {{"Art", &kind, 56}, {"NaN", &nan, 56}, {"Wert", &value, 56},
                 {"kurz", &shortened, 40}};
  for (const auto& d : damaged) {
    ASSERT_EQ(ZEPKeyFileNew(keyFile, 1002, d.name), 0);
    ASSERT_EQ(ZEPKeyFileWrite(keyFile, d.record, d.size), d.size);
  }
  TableProps p("", 0x1, 0, 0);
  const std::string before = bytes_of(p);
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.name);
    queue({"button 3", std::string("type ") + d.name, "button 2", "button 4"});
    EXPECT_EQ(p.editSheet(), 1);
    EXPECT_EQ(bytes_of(p), before);
  }
  EXPECT_EQ(Winlib_Boxes().size(), 4u);
}

TEST_F(TableSheets, PartsVariantOffersPartsButLetsNeitherListNorRangeChange) {
  const std::vector<std::pair<std::string, Spot>> spots = {
      {"Tabellenart", kKindList}, {"automatisch", kAutoRange}, {"x min", kRangeX0}};
  watch(spots, kTableX, kTableY);
  TableProps p("", 0x40 | 0x4, 3, 0);
  const std::string shot = screenshot("table_sheet_parts.png", dram);
  queue({"shot " + shot, "button 4"});
  EXPECT_EQ(p.editSheet(), 1);
  EXPECT_TRUE(drawn("der Bauteile"));
  EXPECT_TRUE(drawn("Grenze im Ausdruck")) << "parts tables have print limits";
  EXPECT_EQ(seen[2], (std::map<std::string, bool>{
                         {"Tabellenart", false}, {"automatisch", false}, {"x min", false}}));
}

TEST_F(TableSheets, FixingTheRangeKeepsItAndANewMinimumIsNormalised) {
  const std::vector<std::pair<std::string, Spot>> spots = {{"x min", kRangeX0},
                                                           {"x max", kRangeX1}};
  watch(spots, kTableX, kTableY);
  TableProps p("", 0x1, 0, 0);
  p.update(&part);
  queue({at("click", kTableX, kTableY, kAutoRange), at("click", kTableX, kTableY, kRangeX0),
         "type 20", "button 4"});
  ASSERT_EQ(p.editSheet(), 1);
  EXPECT_EQ(seen[4], (std::map<std::string, bool>{{"x min", false}, {"x max", false}}));
  EXPECT_EQ(seen[3], (std::map<std::string, bool>{{"x min", true}, {"x max", true}}));
  EXPECT_EQ(p.flags & kTableFixedRange, kTableFixedRange);
  // The box 0 ... 10 grown by 0.01; x minimum 20 swaps with the maximum.
  EXPECT_FLOAT_EQ(p.range.xmin, 10.01f);
  EXPECT_FLOAT_EQ(p.range.xmax, 20.0f);
  EXPECT_FLOAT_EQ(p.range.ymin, -0.01f);
  EXPECT_EQ(p.range.empty, 0);
}

TEST_F(TableSheets, GridSpacingOfZeroIsRefused) {
  TableProps p("", 0x1, 1, 0);
  p.update(&part);
  ASSERT_FLOAT_EQ(p.spacingX, 0.5f);
  const std::string shot = screenshot("table_sheet_grid.png", dram);
  queue({at("click", kTableX, kTableY, kGridSwitch), at("click", kTableX, kTableY, kGridX),
         "type 0", at("click", kTableX, kTableY, kGridY), "type 0,25", "shot " + shot,
         "button 4"});
  ASSERT_EQ(p.editSheet(), 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Der Differenzwert muß"_cp, "größer als 0 sein."_cp}));
  EXPECT_FLOAT_EQ(p.spacingX, 0.5f) << "the refused value is not taken";
  EXPECT_FLOAT_EQ(p.spacingY, 0.25f);
  EXPECT_EQ(p.flags & kTableFixedSpacing, kTableFixedSpacing);
  EXPECT_FALSE(Read_File_Bytes(shot).empty());
}

TEST_F(TableSheets, ChoosingNodesShowsThePrintLimitInsteadOfTheGrid) {
  TableProps p("", 0x1, 2, 0);
  queue({at("click", kTableX, kTableY, kKindList), "button 4"});  // min/max grid -> nodes
  ASSERT_EQ(p.editSheet(), 1);
  EXPECT_EQ(p.tableKind, 0);
  EXPECT_TRUE(drawn("Gitterabstand"));
  EXPECT_TRUE(drawn("Grenze im Ausdruck")) << "the sheet was built again in limit mode";
}

TEST_F(TableSheets, LineTableEditOnTheSharedDefault) {
  const PropsOps* ops = propsOpsForKind(2);
  void* def = ops->defaults();
  const TableSettings original = *static_cast<TableSettings*>(def);
  EXPECT_EQ(ops->edit(nullptr), nullptr);

  queue({at("click", kLineX, kLineY, kLimitAbsolute), "type 4", "button 2"});
  EXPECT_EQ(ops->edit(def), nullptr);

  queue({at("click", kLineX, kLineY, kLimitAbsolute), "type 4", "button 4"});
  auto* edited = static_cast<TableSettings*>(ops->edit(def));
  ASSERT_NE(edited, nullptr);
  ASSERT_NE(edited, def);
  EXPECT_EQ(edited->limitAbsolute, 4.0f);
  EXPECT_EQ(edited->flags, 0xAu);
  EXPECT_EQ(std::memcmp(def, &original, sizeof original), 0) << "the default is unchanged";

  // A record of its own is edited in place.
  queue({at("click", kLineX, kLineY, kLimitAbsolute), "type 6", "button 4"});
  EXPECT_EQ(ops->edit(edited), edited);
  EXPECT_EQ(edited->limitAbsolute, 6.0f);
  ops->release(edited);
}

}  // namespace
