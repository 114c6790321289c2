// The sheet "Beschreibung der Bodenparameter" as the user works it through the window
// library's scripted events: levels and thicknesses of the rows, dropped thin rows, a new row
// and the soil kind, the fields a row carries with its layer, the load records of soil weight
// and water pressure, cancel, and input out of range.
#include "wall/layer_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "component/component.h"
#include "dialog_support.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "wall_support.h"

namespace {

// The sheet (949 x 499) is centred on the 1050 x 750 screen: (51, 126) to (999, 624); its
// view area starts at (61, 162). Table rows begin at content y 180, 21 pixels apart, from
// content x 25.
constexpr int kAreaX = 61, kAreaY = 162;
constexpr int kRowX = kAreaX + 25;
int row_top(int k) { return kAreaY + 180 + 21 * (k - 1); }
// Fields by their x from the row's left edge.
constexpr int kLevel = 158, kThickness = 240, kPhi = 306, kGamma = 360, kBuoyant = 414,
              kCohesion = 468, kDeltaA = 540, kKind = 926;
// How far a click on the horizontal slider's track moves the table: to the end of the content.
constexpr int kScrolled = 279;
std::string field(int k, int dx) { return click(kRowX + dx + 10, row_top(k) + 10); }
// The box left of a field, from 22 to 10 pixels before it.
std::string box(int k, int dx) { return click(kRowX + dx - 16, row_top(k) + 10); }
std::string new_row(int k) { return click(kRowX + 20, row_top(k) + 6); }
std::string delete_row(int k) { return click(kRowX + 7, row_top(k) + 6); }

Bodenschicht layer(const char* name, double thickness) {
  Bodenschicht b;
  Init_Bodenschicht(&b);
  Store_Name(b.name, Name_Field_Size, name);
  b.thickness = thickness;
  b.flags = 1 << 4;
  return b;
}

// A layer's name without the blanks that fill it to its width.
std::string name_of(const Bodenschicht& b) {
  std::string n = b.name;
  return n.erase(n.find_last_not_of(' ') + 1);
}

class LayerDialog : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    Install_Table_Editor_Services();
    Install_Hover_Services();
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Bodenschichten(&c, &c.layers, &c.self_weight_load_case,
                               &c.water_pressure_load_case);
  }
  void set_layers(std::vector<Bodenschicht> layers) {
    c.layers = std::move(layers);
    c.layer_count = static_cast<int>(c.layers.size());
  }
  void shot(const std::string& name, std::vector<std::string>* events) {
    const std::string file = dir.file(name);
    events->push_back("pause");
    events->push_back("shot " + file);
    shots.push_back(name);
  }
  // The sheet as it opens, in a screenshot, then closed by one of its buttons.
  int run_shown(const std::string& name, const char* button) {
    std::vector<std::string> events;
    shot(name, &events);
    events.push_back(button);
    return run(events);
  }
  void TearDown() override {
    if (const char* keep = std::getenv("TARNO_SHOTS"))
      for (const std::string& s : shots)
        Write_File_Bytes(std::string(keep) + "/" + s, Read_File_Bytes(dir.file(s)));
    WallTest::TearDown();
  }

  TempDir dir{"tarno-layers"};
  std::vector<std::string> shots;
};

TEST_F(LayerDialog, LevelsFollowTheThicknessesAndTheLastLayerReachesDown) {
  set_layers({layer("Sand", 2.0), layer("Kies", 3.0), layer("Mergel", 4.0)});
  EXPECT_EQ(run_shown("layers.png", "button 1"), 1);
  ASSERT_EQ(c.layer_count, 3);
  ASSERT_EQ(c.layers.size(), 3u);
  EXPECT_DOUBLE_EQ(c.layers[0].bottom_level, 2.0);
  EXPECT_DOUBLE_EQ(c.layers[1].bottom_level, 5.0);
  EXPECT_DOUBLE_EQ(c.layers[2].bottom_level, 99.0);
  EXPECT_DOUBLE_EQ(c.layers[2].thickness, 94.0);
}

// Row 3 switched to its level: 7.5 under a row at level 5 is 2.5 thick. Row 4 of 0.005 m is
// dropped; the last row follows from its level 99.
TEST_F(LayerDialog, EnteredLevelGivesTheThicknessAndThinRowsAreDropped) {
  set_layers({layer("A", 2.0), layer("B", 3.0), layer("C", 4.0), layer("D", 5.0), layer("E", 6.0)});
  EXPECT_EQ(run({box(3, kLevel), field(3, kLevel), "type 7.5", "key enter", field(4, kThickness),
                 "type 0.005", "key enter", "button 1"}),
            1);
  ASSERT_EQ(c.layer_count, 4);
  EXPECT_EQ(name_of(c.layers[2]), "C");
  EXPECT_DOUBLE_EQ(c.layers[2].thickness, 2.5);
  EXPECT_DOUBLE_EQ(c.layers[2].bottom_level, 7.5);
  EXPECT_EQ(c.layers[2].flags, 1 << 3);
  EXPECT_EQ(c.layers[1].flags, 1 << 4);
  EXPECT_EQ(name_of(c.layers[3]), "E");
  EXPECT_DOUBLE_EQ(c.layers[3].bottom_level, 99.0);
  EXPECT_DOUBLE_EQ(c.layers[3].thickness, 91.5);
}

// A new row: every given value left to the calculation, "nicht bindig" with q_c 10000; the
// soil kind "bindig" chosen shows c_u,k 100. The stiffness travels divided by 1000.
TEST_F(LayerDialog, NewRowTakesTheDefaults) {
  std::vector<std::string> events = {new_row(1)};
  shot("layers_new.png", &events);
  // The soil kind lies right of the visible part: a click on the slider's track pages right.
  events.push_back(click(960, 576));
  shot("layers_scrolled.png", &events);
  for (const char* e : {"pause", "key down", "key enter"}) events.push_back(e);
  events.insert(events.end() - 3, field(1, kKind - kScrolled));
  // Enter moves on to the strength field; a click on the empty area ends the editing.
  events.push_back(click(500, 480));
  shot("layers_bindig.png", &events);
  events.push_back("button 1");
  EXPECT_EQ(run(events), 1);
  ASSERT_EQ(c.layer_count, 1);
  const Bodenschicht& b = c.layers[0];
  EXPECT_EQ(b.flags, 1 << 4);
  EXPECT_EQ(b.soil_type, 1);
  EXPECT_DOUBLE_EQ(b.q_c, 10000.0);
  EXPECT_DOUBLE_EQ(b.c_uk, 100.0);
  EXPECT_DOUBLE_EQ(b.stiffness, 10000.0);
  EXPECT_DOUBLE_EQ(b.friction_angle, 30.0);
  EXPECT_DOUBLE_EQ(b.delta_a, 20.0);
  EXPECT_DOUBLE_EQ(b.delta_p, -20.0);
  EXPECT_DOUBLE_EQ(b.bottom_level, 99.0);
  // The new row shows "autom." without the white box of an active field where the given
  // values stand; the friction angle has it.
  EXPECT_NE(png_pixel(dir.file("layers_new.png"), kRowX + kDeltaA - 4, row_top(1) + 4), 0xFFFFFFu);
  EXPECT_EQ(png_pixel(dir.file("layers_new.png"), kRowX + kPhi - 4, row_top(1) + 4), 0xFFFFFFu);
}

// What the sheet does not show stays with its layer when an earlier row is deleted; the
// stiffness comes back as it was stored.
TEST_F(LayerDialog, HiddenValuesStayWithTheirLayer) {
  std::vector<Bodenschicht> layers = {layer("A", 2.0), layer("B", 3.0), layer("C", 4.0)};
  for (int i = 0; i < 3; ++i) {
    layers[i].layer_value_7 = 10.0 + i;
    layers[i].stiffness = 12345.0 + i;
    layers[i].working_value = 7.0 + i;
  }
  set_layers(layers);
  EXPECT_EQ(run({delete_row(1), "button 1"}), 1);
  ASSERT_EQ(c.layer_count, 2);
  EXPECT_EQ(name_of(c.layers[0]), "B");
  EXPECT_DOUBLE_EQ(c.layers[0].layer_value_7, 11.0);
  EXPECT_DOUBLE_EQ(c.layers[0].stiffness, 12346.0);
  EXPECT_DOUBLE_EQ(c.layers[0].working_value, 8.0);
  EXPECT_DOUBLE_EQ(c.layers[1].layer_value_7, 12.0);
  EXPECT_DOUBLE_EQ(c.layers[1].stiffness, 12347.0);
}

// The last layer reaches down to level 99, whatever its thickness was and which of its two
// boxes is set (the box stays as stored); a new row (99 m thick) under a row typed 4 m thick
// ends there too, at 95 m. Only a last layer that begins at or below 99 m keeps its
// thickness.
TEST_F(LayerDialog, LastLayerReachesDownToNinetyNineWithItsOwnBox) {
  struct Case {
    std::vector<double> thicknesses;
    int last_box;  // flag bit of the last layer's box
    std::vector<std::string> events;
    double level, thickness;
  };
  const Case cases[] = {
      {{50.0, 80.0}, 4, {}, 99.0, 49.0},
      {{50.0, 80.0}, 3, {}, 99.0, 49.0},
      {{4.0, 20.0}, 4, {}, 99.0, 95.0},
      {{4.0}, 4, {new_row(2), field(1, kThickness), "type 4", "key enter"}, 99.0, 95.0},
      {{120.0, 10.0}, 4, {}, 130.0, 10.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.thicknesses.size() * 10 + k.last_box);
    std::vector<Bodenschicht> layers;
    for (double t : k.thicknesses) layers.push_back(layer("L", t));
    layers.back().flags = 1 << k.last_box;
    set_layers(layers);
    std::vector<std::string> events = k.events;
    events.push_back("button 1");
    EXPECT_EQ(run(events), 1);
    ASSERT_GE(c.layer_count, 2);
    const Bodenschicht& last = c.layers[static_cast<std::size_t>(c.layer_count - 1)];
    EXPECT_DOUBLE_EQ(last.bottom_level, k.level);
    EXPECT_DOUBLE_EQ(last.thickness, k.thickness);
    EXPECT_EQ(last.flags & (1 << 3 | 1 << 4), k.events.empty() ? 1 << k.last_box : 1 << 4);
  }
}

// Levels and thicknesses of three digits, up to 999 m, show whole (they were cut to
// "500.0"), and the level's field still ends before the thickness's box.
TEST_F(LayerDialog, LevelsAndThicknessesDownToTheDeepestLevelShowWhole) {
  set_layers({layer("A", 105.0), layer("B", 395.0), layer("C", 499.0)});
  EXPECT_EQ(run_shown("layers_deep.png", "button 2"), 0);
  std::vector<std::string> texts;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) texts.push_back(t.text);
  for (const char* shown : {"105.00", "395.00", "500.00", "999.00", "499.00"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
  // The level's dotted frame (7 pixels right of its 6 characters) ends before the
  // thickness's circle, which begins 22 pixels left of that field; between them lies a
  // pixel of the row's grey ground.
  const std::string png = dir.file("layers_deep.png");
  EXPECT_EQ(png_pixel(png, kRowX + kThickness - 23, row_top(3) + 10), 0xE8E8E8u);
}

// Thicknesses that each lie in their range can add up below 999 m, the deepest level the
// input file holds: confirming is refused with a box naming the row, and the sheet stays
// open (cancelled here, nothing stored). A last layer that would end there is taken to
// level 99 as always and passes.
TEST_F(LayerDialog, LayersReachingBelowTheDeepestLevelAreNotStored) {
  set_layers({layer("A", 600.0), layer("B", 600.0), layer("C", 5.0)});
  EXPECT_EQ(run({"button 1", "button 2"}), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Die Schicht 2 reicht bis z = 1200.00 m hinab,");
  EXPECT_EQ(c.layer_count, 3);
  EXPECT_DOUBLE_EQ(c.layers[1].thickness, 600.0);

  set_layers({layer("A", 50.0), layer("B", 980.0)});
  EXPECT_EQ(run({"button 1"}), 1);
  EXPECT_DOUBLE_EQ(c.layers[1].bottom_level, 99.0);
}

struct Records {
  std::vector<std::string> soil, water;
};
int collect(int index, LastbildDaten* d, void* user) {
  auto* r = static_cast<Records*>(user);
  (d->ints[0] == 2 ? r->soil : r->water).push_back(Get_Lastfall_Name(index));
  return 1;
}
Records records() {
  Records r;
  Iterate_LastbildDaten(2, collect, &r);
  Iterate_LastbildDaten(3, collect, &r);
  return r;
}

// Only load cases of permanent actions are offered; the self-weight choice opens on the load
// case of the first soil-weight record. Confirming replaces both kinds of records.
TEST_F(LayerDialog, LoadRecordsGoToTheChosenPermanentLoadCases) {
  Einwirkung* g = Action(0, 1, {"G1", "G2"});
  Einwirkung* q = Action(1, 2, {"Q"});
  Init_LastbildDaten(2, Add_LastbildDaten(Get_Lastfall(g, 1)));
  Init_LastbildDaten(3, Add_LastbildDaten(Get_Lastfall(q, 0)));
  Init_LastbildDaten(3, Add_LastbildDaten(Get_Lastfall(g, 0)));
  set_layers({layer("A", 2.0)});
  c.water_pressure_load_case = 5;  // outside the list of two: the first
  // The water choice at content (330, 56): down twice stays on the last of two entries.
  std::vector<std::string> events = {click(kAreaX + 340, kAreaY + 52), "pause", "key down",
                                     "key down", "key enter"};
  shot("layers_choices.png", &events);
  events.push_back("button 1");
  EXPECT_EQ(run(events), 1);
  EXPECT_EQ(c.self_weight_load_case, 1);
  EXPECT_EQ(c.water_pressure_load_case, 1);
  const Records r = records();
  EXPECT_EQ(r.soil, std::vector<std::string>{"G2"});
  EXPECT_EQ(r.water, std::vector<std::string>{"G2"});
}

// Without a load case of a permanent action nothing is attached (the old records go) and a box
// says so; the layers are stored all the same.
TEST_F(LayerDialog, WithoutPermanentLoadCaseNothingIsAttached) {
  Einwirkung* q = Action(1, 2, {"Q"});
  Init_LastbildDaten(2, Add_LastbildDaten(Get_Lastfall(q, 0)));
  EXPECT_EQ(run({new_row(1), "button 1"}), 1);
  EXPECT_EQ(c.layer_count, 1);
  const Records r = records();
  EXPECT_TRUE(r.soil.empty());
  EXPECT_TRUE(r.water.empty());
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0),
            "Kein Lastfall f\x81r Eigengewicht und Wasserdruck vorhanden");
}

// Out of range: phi 70, a unit weight of -5 or 1e300, a cohesion of 1e300 (none holds a wall
// without embedment; the bound is the strength of rock) and a thickness of -3 are refused with
// their field's message and the fields keep their values; a number that is not finite is
// refused. Cancel after deleting a row keeps the layers and the load records.
TEST_F(LayerDialog, OutOfRangeIsRefusedAndCancelKeepsEverything) {
  Einwirkung* g = Action(0, 1, {"G"});
  Init_LastbildDaten(2, Add_LastbildDaten(Get_Lastfall(g, 0)));
  set_layers({layer("A", 2.0), layer("B", 3.0)});
  EXPECT_EQ(run({delete_row(1), "button 2"}), 0);
  ASSERT_EQ(c.layer_count, 2);
  EXPECT_EQ(name_of(c.layers[0]), "A");
  EXPECT_EQ(records().soil, std::vector<std::string>{"G"});

  EXPECT_EQ(run({field(2, kPhi), "type 70", "key enter", field(2, kGamma), "type -5",
                 "key enter", field(2, kGamma), "type 1e300", "key enter", field(2, kBuoyant),
                 "type 1e999", "key enter", field(2, kCohesion), "type 1e300", "key enter",
                 field(1, kThickness), "type -3", "key enter", "button 1"}),
            1);
  ASSERT_EQ(c.layer_count, 2);
  EXPECT_DOUBLE_EQ(c.layers[0].thickness, 2.0);
  EXPECT_DOUBLE_EQ(c.layers[1].friction_angle, 30.0);
  EXPECT_DOUBLE_EQ(c.layers[1].soil_weight, 19.0);
  EXPECT_DOUBLE_EQ(c.layers[1].buoyant_weight, 9.0);
  EXPECT_DOUBLE_EQ(c.layers[1].cohesion, 0.0);
  std::vector<std::string> messages;
  for (const auto& box : Winlib_Boxes())
    if (box.lines.at(0).find(" muss ") != std::string::npos) messages.push_back(box.lines.at(0));
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Der Reibungswinkel muss mindestens 0 und h\x94" "chstens 50 sein.",
                          "Die Wichte muss mindestens 0 und h\x94" "chstens 30 sein.",
                          "Die Wichte muss mindestens 0 und h\x94" "chstens 30 sein.",
                          "Die Koh\x84sion muss mindestens 0 und h\x94" "chstens 250000 sein.",
                          "Die Schichtdicke muss mindestens 0 und h\x94" "chstens 999 sein."}));
}

// The sheet's black outline at x 51 and 999, y 126 and 624 (949 x 499); its help topic.
TEST_F(LayerDialog, SheetHasItsSizeAndHelpTopic) {
  const std::string png = dir.file("size.png");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"shot " + png, "click 525 602", "button 2"}), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[Hilfe] Bodenparameter"), std::string::npos) << err;
  EXPECT_EQ(png_pixel(png, 51, 300), 0u);
  EXPECT_EQ(png_pixel(png, 999, 300), 0u);
  EXPECT_EQ(png_pixel(png, 500, 126), 0u);
  EXPECT_EQ(png_pixel(png, 500, 624), 0u);
  EXPECT_NE(png_pixel(png, 50, 300), 0u);
  EXPECT_NE(png_pixel(png, 500, 125), 0u);
}

}  // namespace
