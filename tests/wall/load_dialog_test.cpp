// The sheet "Belastung" and its option sheet as the user works them through the window
// library's scripted events: the tabs and the one chosen last, the row limit, the unlimited
// length, the options kept by both buttons of the option sheet, the records written on
// confirmation, cancel, and input out of range.
#include "wall/load_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "component/component.h"
#include "dialog_support.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "wall_support.h"

namespace {

// The sheet (839 x 479) is centred on the 1050 x 750 screen: (106, 136) to (944, 614); its
// tabs lie from x 118 and 238, 120 wide, between y 166 and 190, its view area starts at
// (116, 198). Area-load rows begin at content (140, 200), line-load rows at (160, 120), 21
// pixels apart.
constexpr int kAreaX = 116, kAreaY = 198;
constexpr int kAreaRowX = kAreaX + 140, kLineRowX = kAreaX + 160;
int area_top(int k) { return kAreaY + 200 + 21 * (k - 1); }
int line_top(int k) { return kAreaY + 120 + 21 * (k - 1); }
// Fields by their x from the row's left edge.
constexpr int kCase = 44, kStart = 392, kToggle = 450, kLength = 484, kQ = 542, kOptions = 600;
constexpr int kPy = 336, kM = 496;
std::string area_field(int k, int dx) { return click(kAreaRowX + dx + 10, area_top(k) + 10); }
std::string line_field(int k, int dx) { return click(kLineRowX + dx + 10, line_top(k) + 10); }
std::string new_area_row(int k) { return click(kAreaRowX + 20, area_top(k) + 6); }
std::string new_line_row(int k) { return click(kLineRowX + 20, line_top(k) + 6); }
std::string delete_area_row(int k) { return click(kAreaRowX + 7, area_top(k) + 6); }
std::string delete_line_row(int k) { return click(kLineRowX + 7, line_top(k) + 6); }
std::string duplicate_area_row(int k) { return click(kAreaRowX + 28, area_top(k) + 6); }
const std::string kLineTab = click(290, 180);
// The option sheet (402 x 299) centred: (324, 226); its view area starts at (334, 262). Its
// fields z, b and H at content x 176 on the base lines 18, 42 and 66; the block button at
// content (106, 29); the radio boxes from content x 12.
std::string option_field(int base) { return click(334 + 186, 262 + base - 4); }
const std::string kBlockButton = click(334 + 116, 262 + 38);
std::string option_radio(int base) { return click(334 + 18, 262 + base - 4); }

struct Found {
  int index;
  LastbildDaten data;
};
int collect(int index, LastbildDaten* d, void* user) {
  static_cast<std::vector<Found>*>(user)->push_back({index, *d});
  return 1;
}
std::vector<Found> records(int kind) {
  std::vector<Found> out;
  Iterate_LastbildDaten(kind, collect, &out);
  return out;
}

class LoadDialog : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Install_Table_Editor_Services();
    Install_Hover_Services();
    g = Action(0, 1, {"G1", "G2"});
    q = Action(1, 2, {"Q"});
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Belastungen(&c);
  }
  // An area load of intensity q on the load case (length -1: unlimited).
  LastbildDaten* area_load(Lastfall* lf, double intensity, double length = -1.0) {
    LastbildDaten* d = Add_LastbildDaten(lf);
    Init_LastbildDaten(0, d);
    d->ints[kLbReference] = 1;
    d->ints[kLbLengthGiven] = length >= 0.0 ? 1 : 0;
    d->values[kLbLength] = length;
    d->values[kLbQ] = intensity;
    return d;
  }
  LastbildDaten* line_load(Lastfall* lf, double py, double z) {
    LastbildDaten* d = Add_LastbildDaten(lf);
    Init_LastbildDaten(1, d);
    d->values[0] = py;
    d->values[3] = z;
    return d;
  }
  void shot(const std::string& name, std::vector<std::string>* events) {
    events->push_back("pause");
    events->push_back("shot " + dir.file(name));
    shots.push_back(name);
  }
  void TearDown() override {
    if (const char* keep = std::getenv("TARNO_SHOTS"))
      for (const std::string& s : shots)
        Write_File_Bytes(std::string(keep) + "/" + s, Read_File_Bytes(dir.file(s)));
    WallTest::TearDown();
  }

  Einwirkung* g = nullptr;
  Einwirkung* q = nullptr;
  TempDir dir{"tarno-loads"};
  std::vector<std::string> shots;
};

bool drawn(const std::string& text) {
  const auto& texts = Winlib_Drawn_Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const WinlibDrawnText& t) { return t.text == text; });
}

// The sheet's outline at x 106 and 944, y 136 and 614 (839 x 479) and its help topic; the
// tab chosen last (line loads) is the one shown at the next opening: its new-row line adds a
// line load.
TEST_F(LoadDialog, SheetSizeHelpAndTheTabChosenLast) {
  std::vector<std::string> events;
  shot("loads_area.png", &events);
  events.push_back("click 525 592");
  events.push_back(kLineTab);
  shot("loads_line.png", &events);
  events.push_back("button 2");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run(events), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[Hilfe] Lasten"), std::string::npos) << err;
  const std::string png = dir.file("loads_area.png");
  EXPECT_EQ(png_pixel(png, 106, 300), 0u);
  EXPECT_EQ(png_pixel(png, 944, 300), 0u);
  EXPECT_EQ(png_pixel(png, 500, 136), 0u);
  EXPECT_EQ(png_pixel(png, 500, 614), 0u);
  EXPECT_NE(png_pixel(png, 105, 300), 0u);

  EXPECT_EQ(run({new_line_row(1), "button 1"}), 1);
  EXPECT_EQ(records(1).size(), 1u);
  EXPECT_TRUE(records(0).empty());
}

// Seven area loads fill the table: its new-row line and the duplicate buttons do nothing.
TEST_F(LoadDialog, SevenAreaLoadsAreTheLimit) {
  for (int i = 0; i < 7; ++i) area_load(Get_Lastfall(q, 0), 1.0 + i);
  std::vector<std::string> events;
  shot("loads_seven.png", &events);
  events.push_back(new_area_row(8));
  events.push_back(duplicate_area_row(1));
  events.push_back("button 1");
  EXPECT_EQ(run(events), 1);
  const std::vector<Found> r = records(0);
  ASSERT_EQ(r.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(r[i].data.values[kLbQ], 1.0 + i);
}

// Two new load cases of the same name are told apart in the choice by their numbers, as the
// load editor's tree shows them: a load of the second shows the second's number.
TEST_F(LoadDialog, LoadCaseChoiceShowsTheNumberWithTheName) {
  Einwirkung* p = Action(1, 2, {"neuer Lastfall", "neuer Lastfall"});
  area_load(Get_Lastfall(p, 1), 10.0);
  ASSERT_EQ(run({"pause", "button 2"}), 0);
  const auto label = [&](int k) {
    return std::to_string(Get_Lastfall(p, k)->head.id) + ": neuer Lastfall";
  };
  const auto shown = [](const std::string& text) {
    return std::any_of(Winlib_Drawn_Texts().begin(), Winlib_Drawn_Texts().end(),
                       [&](const WinlibDrawnText& t) { return t.text.rfind(text, 0) == 0; });
  };
  EXPECT_FALSE(shown(label(0))) << label(0);
  EXPECT_TRUE(shown(label(1))) << label(1);
}

// An unlimited length (-1) opens with "    ∞"; its button gives a length field and 12.5 is
// stored as given. A given length switched to unlimited is stored as -1.
TEST_F(LoadDialog, LengthSwitchesBetweenGivenAndUnlimited) {
  area_load(Get_Lastfall(q, 0), 10.0);
  area_load(Get_Lastfall(q, 0), 20.0, 4.0);
  std::vector<std::string> events;
  shot("loads_unlimited.png", &events);
  events.push_back(area_field(1, kToggle));
  events.push_back(area_field(1, kLength));
  events.push_back("type 12.5");
  events.push_back("key enter");
  events.push_back(area_field(2, kToggle));
  shot("loads_toggled.png", &events);
  events.push_back("button 1");
  EXPECT_EQ(run(events), 1);
  EXPECT_TRUE(drawn("    \xEC"));
  const std::vector<Found> r = records(0);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].data.ints[kLbLengthGiven], 1);
  EXPECT_DOUBLE_EQ(r[0].data.values[kLbLength], 12.5);
  EXPECT_EQ(r[1].data.ints[kLbLengthGiven], 0);
  EXPECT_DOUBLE_EQ(r[1].data.values[kLbLength], -1.0);
}

// A new row is an unlimited area load at the wall head on the first load case, layer by
// layer, with the marker ints of a new record. Its options (z 1.5, block b 3, H 20, the
// rectangle after EAB, averaged over layer boundaries) stay in the row whichever button of
// the option sheet closes it.
TEST_F(LoadDialog, OptionsStayInTheRowWithBothButtons) {
  for (const int button : {9, 8}) {
    SCOPED_TRACE(button);
    Find_LastbildDaten_Kind(0, -1, 1, nullptr);
    std::vector<std::string> events = {new_area_row(1), area_field(1, kOptions)};
    for (const auto& [base, text] : {std::pair{18, "1.5"}, {42, "3"}, {66, "20"}}) {
      if (base == 42) events.push_back(kBlockButton);
      events.push_back(option_field(base));
      events.push_back(std::string("type ") + text);
      events.push_back("key enter");
    }
    events.push_back(option_radio(160));
    events.push_back(option_radio(206));
    if (button == 9) shot("loads_options.png", &events);
    events.push_back("button " + std::to_string(button));
    events.push_back("button 1");
    EXPECT_EQ(run(events), 1);
    const std::vector<Found> r = records(0);
    ASSERT_EQ(r.size(), 1u);
    const LastbildDaten& d = r[0].data;
    EXPECT_EQ(r[0].index, 0);
    EXPECT_EQ(d.ints[kLbReference], 1);
    EXPECT_EQ(d.ints[kLbLengthGiven], 0);
    EXPECT_DOUBLE_EQ(d.values[kLbLength], -1.0);
    EXPECT_EQ(d.ints[7], 1);
    EXPECT_EQ(d.ints[8], 1);
    EXPECT_DOUBLE_EQ(d.values[kLbDepth], 1.5);
    EXPECT_EQ(d.ints[kLbBlock], 1);
    EXPECT_DOUBLE_EQ(d.values[kLbWidth], 3.0);
    EXPECT_DOUBLE_EQ(d.values[kLbH], 20.0);
    EXPECT_EQ(d.ints[kLbShape], 2);
    EXPECT_EQ(d.ints[kLbLayerMode], 0);
  }
}

// Confirming replaces every area and line load by the rows: the area load on berm 1 keeps
// its reference (row value + 1) and the values the sheet does not show, the load cases stay,
// a deleted line load is gone (the rows follow the load cases: G1's comes first), and the
// soil-weight record is not touched.
TEST_F(LoadDialog, ConfirmingReplacesTheRecordsByTheRows) {
  c.berm_count = 1;
  c.berms.resize(1);
  LastbildDaten* a = area_load(Get_Lastfall(q, 0), 10.0);
  a->ints[kLbReference] = 2;
  a->ints[6] = 5;
  a->values[8] = 7.5;
  line_load(Get_Lastfall(g, 1), 30.0, 2.0);
  line_load(Get_Lastfall(g, 0), 40.0, 3.0);
  Init_LastbildDaten(2, Add_LastbildDaten(Get_Lastfall(g, 0)));
  std::vector<std::string> events = {area_field(1, kQ), "type 15", "key enter", kLineTab};
  shot("loads_line_rows.png", &events);
  events.push_back(delete_line_row(1));
  events.push_back("button 1");
  EXPECT_EQ(run(events), 1);
  const std::vector<Found> area = records(0);
  ASSERT_EQ(area.size(), 1u);
  EXPECT_EQ(Get_Lastfall_Name(area[0].index), std::string("Q"));
  EXPECT_EQ(area[0].data.ints[kLbReference], 2);
  EXPECT_EQ(area[0].data.ints[6], 5);
  EXPECT_DOUBLE_EQ(area[0].data.values[8], 7.5);
  EXPECT_DOUBLE_EQ(area[0].data.values[kLbQ], 15.0);
  const std::vector<Found> line = records(1);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(Get_Lastfall_Name(line[0].index), std::string("G2"));
  EXPECT_DOUBLE_EQ(line[0].data.values[0], 30.0);
  EXPECT_DOUBLE_EQ(line[0].data.values[3], 2.0);
  EXPECT_EQ(records(2).size(), 1u);
}

// Loads on the excavation bottom (reference 0, which the list of wall head and berms does
// not offer) and on a berm that has since been removed show where they stand and keep their
// reference through a confirmation; before, they came back as wall-head loads.
TEST_F(LoadDialog, ReferencesTheListLacksAreKept) {
  c.berm_count = 1;
  c.berms.resize(1);
  for (int reference : {0, 4, 2, 0})
    area_load(Get_Lastfall(q, 0), 10.0 + reference)->ints[kLbReference] = reference;
  EXPECT_EQ(run({"pause", "button 1"}), 1);
  EXPECT_TRUE(drawn("Aushubsohle"));
  EXPECT_TRUE(drawn("Berme  3   "));
  EXPECT_TRUE(drawn("Berme  1   "));
  const std::vector<Found> area = records(0);
  ASSERT_EQ(area.size(), 4u);
  const int expected[] = {0, 4, 2, 0};
  for (std::size_t i = 0; i < area.size(); ++i) {
    EXPECT_EQ(area[i].data.ints[kLbReference], expected[i]) << i;
    EXPECT_DOUBLE_EQ(area[i].data.values[kLbQ], 10.0 + expected[i]) << i;
  }
}

// Cancel after deleting rows of both tables leaves every record as it was.
TEST_F(LoadDialog, CancelAfterDeletingKeepsEveryRecord) {
  area_load(Get_Lastfall(q, 0), 10.0);
  line_load(Get_Lastfall(g, 0), 30.0, 2.0);
  EXPECT_EQ(run({"pause", delete_area_row(1), kLineTab, delete_line_row(1), "button 2"}), 0);
  ASSERT_EQ(records(0).size(), 1u);
  EXPECT_DOUBLE_EQ(records(0)[0].data.values[kLbQ], 10.0);
  ASSERT_EQ(records(1).size(), 1u);
  EXPECT_DOUBLE_EQ(records(1)[0].data.values[0], 30.0);
}

// Out of range: q -3, a length of 2000 m and M -1e6 are refused with their field's message,
// and so is a number that is not finite: every value stays.
TEST_F(LoadDialog, NumbersOutOfRangeAreRefused) {
  area_load(Get_Lastfall(q, 0), 10.0, 4.0)->values[kLbStart] = 1.25;
  line_load(Get_Lastfall(g, 0), 30.0, 2.0);
  EXPECT_EQ(run({area_field(1, kQ), "type -3", "key enter", area_field(1, kLength), "type 2000",
                 "key enter", area_field(1, kStart), "type 1e999", "key enter", kLineTab,
                 line_field(1, kM), "type -1e6", "key enter", line_field(1, kPy), "type nan",
                 "key enter", "button 1"}),
            1);
  const LastbildDaten a = records(0).at(0).data;
  EXPECT_DOUBLE_EQ(a.values[kLbQ], 10.0);
  EXPECT_DOUBLE_EQ(a.values[kLbLength], 4.0);
  EXPECT_DOUBLE_EQ(a.values[kLbStart], 1.25);
  const LastbildDaten l = records(1).at(0).data;
  EXPECT_DOUBLE_EQ(l.values[2], 0.0);
  EXPECT_DOUBLE_EQ(l.values[0], 30.0);
}

}  // namespace
