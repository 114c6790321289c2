// The wall's start-up and its one-time framework set-up, and the stage geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "checkgen/calc_exchange.h"
#include "checkgen/library.h"
#include "checkgen/nchw_settings.h"
#include "frame/main_services.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_settings.h"
#include "loads/combination_factors.h"
#include "loads/nachweise_block.h"
#include "frame/main_sheet.h"
#include "frame/program.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/environment.h"
#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"
#include "wall/framework.h"
#include "wall/geometry.h"
#include "wall/library.h"
#include "wall_support.h"

namespace {

using Startup = WallTest;

int dialog_calls = 0;
int confirm(EinwArgs*) {
  ++dialog_calls;
  return 1;
}

TEST_F(Startup, ServicesAreSetAndButton19OpensTheEditor) {
  Register_Checkgen();
  Register_Wall();
  const MainSheetServices& s = Main_Sheet_Services();
  EXPECT_NE(s.init_nachweis_definitions, nullptr);
  EXPECT_NE(s.get_lastfall_count, nullptr);
  EXPECT_NE(s.get_lastfall_aushub_flag, nullptr);
  EXPECT_NE(s.set_lastfall_aushub_flag, nullptr);
  EXPECT_NE(s.edit_einwirkungen_lastfaelle, nullptr);
  // The provider is the default from the first record on.
  Lastfall* lf = Get_Lastfall(Action(0, 1, {"G"}), 0);
  ASSERT_NE(Get_LastfallSettings(lf), nullptr);
  EXPECT_EQ(s.get_lastfall_count(), 1);
  EXPECT_EQ(s.set_lastfall_aushub_flag(0, 2, 1), 1);
  EXPECT_EQ(s.get_lastfall_aushub_flag(0, 2), 1);

  dialog_calls = 0;
  Set_Einw_Dialog(confirm);
  Cur_Component = &c;  // the panes are drawn anew after the edit
  Handle_Main_Sheet_Code(&c, 19);
  EXPECT_EQ(dialog_calls, 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  // The structure came back through the editor with the load case's stage switch.
  EXPECT_EQ(s.get_lastfall_count(), 1);
  EXPECT_EQ(s.get_lastfall_aushub_flag(0, 2), 1);
  Set_Einw_Dialog(nullptr);
  Cur_Component = nullptr;
}

// The wall hears the editors' exchange errors: a failed adjustment of the checks is told,
// the edit's code 1, which a cancel gives as well, is not.
TEST_F(Startup, ExchangeErrorsOfTheChecksAreTold) {
  Register_Wall();
  Call_Exchange_Error_Hook(1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  Call_Exchange_Error_Hook(3);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.back(), "sie bleiben, wie sie waren.");
}

TEST_F(Startup, FrameworkSettingsAreMadeOnce) {
  Register_Checkgen();
  EXPECT_EQ(Init_Nachweis_Definitions(), 1);
  int switches[10] = {}, slot = -1, count = 0;
  Get_Load_Schemes(switches, &slot, &count, 5);
  EXPECT_EQ(switches[0], 1);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(switches[k], 0) << k;
  EXPECT_EQ(NwDef_Flags, 11);
  EXPECT_EQ(Nchw_Flags, 132);
  EXPECT_EQ(Einw_Mode, 0);
  EXPECT_EQ(Get_Psi_Hook(), &Get_Kombinationsbeiwerte_App);
  EXPECT_STREQ(NwDef_Filename, "\\nach0081.def");
  // Again: the guard's value, nothing made anew.
  NwDef_Flags = 0;
  EXPECT_EQ(Init_Nachweis_Definitions(), 1);
  EXPECT_EQ(NwDef_Flags, 0);
}

TEST_F(Startup, EditorHandOverCountsAgainWhenChanged) {
  Register_Checkgen();
  Set_Einw_Dialog(confirm);
  EXPECT_EQ(Edit_Einwirkungen_Lastfaelle(), 1);
  Set_Einw_Dialog(nullptr);  // the editor's own dialog, its assistant and itself cancelled
  ASSERT_TRUE(Winlib_Queue("close"));
  ASSERT_TRUE(Winlib_Queue("button 10"));
  EXPECT_EQ(Edit_Einwirkungen_Lastfaelle(), 0);
}

// The dialog "Verwaltung der Einwirkungen" (630 x 530, centred on the 1050 x 750 screen)
// clicked like a user: tree rows of 18 pixels from (221, 183), the load-case page's name
// field at (610, 211).
std::string tree_row(int index, int depth) {
  return "click " + std::to_string(225 + 18 * depth + 30) + " " + std::to_string(192 + 18 * index);
}

TEST_F(Startup, Button19EditsTheStructureInTheEditorDialog) {
  Register_Checkgen();
  Register_Wall();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Einwirkung* action = Action(0, 1, {"G", "Erddruck"});
  Lastfall* renamed = Get_Lastfall(action, 1);
  const int renamed_id = renamed->head.id;
  Settings(renamed).s[kSettingAushub] = 1;
  // A new load case under the action, named as typed; then the second one renamed.
  for (const std::string& e : {tree_row(1, 1), std::string("button 3"), std::string("type Wind"),
                               tree_row(3, 2), std::string("click 615 216"),
                               std::string("type Erddruck neu"), std::string("button 12")})
    ASSERT_TRUE(Winlib_Queue(e)) << e;
  EXPECT_EQ(Edit_Einwirkungen_Lastfaelle(), 1);
  EXPECT_EQ(Winlib_Queued_Events(), 0);
  ASSERT_EQ(Count_All_Lastfall(Cur_Einwirkungsgruppe), 3);
  EXPECT_EQ(Find_Lastfall(Cur_Einwirkungsgruppe, renamed_id), renamed) << "the same record";
  EXPECT_STREQ(renamed->head.name, "Erddruck neu");
  EXPECT_EQ(Settings(renamed).s[kSettingAushub], 1);
  Lastfall* added = Get_Lastfall(action, 2);
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(added->head.name, "Wind");

  // Cancelled, nothing changes.
  ASSERT_TRUE(Winlib_Queue("button 3"));
  ASSERT_TRUE(Winlib_Queue("button 10"));
  EXPECT_EQ(Edit_Einwirkungen_Lastfaelle(), 0);
  EXPECT_EQ(Count_All_Lastfall(Cur_Einwirkungsgruppe), 3);
  EXPECT_EQ(Find_Lastfall(Cur_Einwirkungsgruppe, renamed_id), renamed);
}

// The wall's way into the check editor: the stage's checks with the wall's catalogue,
// "Ende Nachweise" brings them back as the current set, cancelling leaves it.
TEST_F(Startup, CheckDefinitionsOpenTheCheckEditor) {
  Register_Checkgen();
  ASSERT_EQ(Init_Nachweis_Definitions(), 1);
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Action(0, 1, {"G"});
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  Create_Nachweis_In(Cur_Nachweisgruppe, 0x10000007, 445, 1, "Fuss", 445, nullptr);
  Nachweisgruppe* before = Cur_Nachweisgruppe;
  ASSERT_TRUE(Winlib_Queue("button 8"));
  EXPECT_EQ(Edit_Nachweise_Definitions(), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, before);
  ASSERT_TRUE(Winlib_Queue("button 11"));
  EXPECT_EQ(Edit_Nachweise_Definitions(), 1);
  EXPECT_NE(Cur_Nachweisgruppe, before);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  EXPECT_EQ(Get_Nachweis(Cur_Nachweisgruppe, 0)->head.id, 445);
  const auto& drawn = Winlib_Drawn_Texts();
  EXPECT_GE(std::count_if(drawn.begin(), drawn.end(),
                          [](const WinlibDrawnText& t) { return t.text == "Verwaltung der Nachweise"; }),
            2);  // the sheet of each call
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// The offered pair: the current set written and read back as the current one.
TEST_F(Startup, CurrentCheckSetWrittenAndReadBack) {
  Action(0, 1, {"G"});
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  Create_Nachweis_In(Cur_Nachweisgruppe, 0x10000007, 445, 1, "Fuss", 445, nullptr);
  TestFile f(std::tmpfile());
  ASSERT_NE(Write_Current_Nachweisgruppe_Wrap(f.get()), 0);
  std::rewind(f.get());
  ASSERT_EQ(Init_Nachweis_Definitions_Read(f.get()), 1);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  EXPECT_EQ(Get_Nachweis(Cur_Nachweisgruppe, 0)->head.id, 445);
}

// Without a current set there is nothing to write: the writer succeeds and leaves the file
// empty.
TEST_F(Startup, NoCurrentCheckSetWritesNothing) {
  Cur_Nachweisgruppe = nullptr;
  TestFile f(std::tmpfile());
  EXPECT_EQ(Write_Current_Nachweisgruppe_Wrap(f.get()), 1);
  EXPECT_EQ(std::ftell(f.get()), 0L);
}

// --- Geometry --------------------------------------------------------------------------

class Geometry : public WallTest {
 protected:
  static constexpr double H = 1500.0;
  void SetUp() override {
    WallTest::SetUp();
    c.wall.wall_kind = 0;
    c.wall.height = 400.0;  // sheet-pile profile height in mm
    Build_Wand_Rechteck(40.0, wx, wy, Wand_Breite(c.wall), H);
  }
  std::vector<std::pair<double, double>> Terrain(const std::vector<Boeschung>& berms, double yb,
                                                 double beta, double a) {
    int n = 0;
    double x[32], y[32];
    Build_Gelaendeumriss(&n, x, y, wx, wy, 0, static_cast<int>(berms.size()), berms.data(), yb,
                         beta, a);
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < n; ++i) points.emplace_back(x[i], std::round(y[i] * 1e4) / 1e4);
    return points;
  }
  double wx[6], wy[6];
};

TEST_F(Geometry, WallRectangleOfASheetPile) {
  const double x[6] = {20, 20, 60, 60, 40, 40};
  const double y[6] = {0, H, H, 0, H, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(wx[i], x[i]);
    EXPECT_DOUBLE_EQ(wy[i], y[i]);
  }
  c.wall.wall_kind = 2;
  c.wall.pile_diameter = 0.9;
  EXPECT_DOUBLE_EQ(Wand_Breite(c.wall), 90.0);
  c.wall.wall_kind = 4;
  EXPECT_DOUBLE_EQ(Wand_Breite(c.wall), 0.0);
}

TEST_F(Geometry, TerrainWithBermOrSlope) {
  Boeschung berm{3.0, 8.0, 2.0, 0.0, 0.0};
  using P = std::vector<std::pair<double, double>>;
  EXPECT_EQ(Terrain({berm}, 0.0, 0.0, 200.0),
            (P{{40, H}, {340, H}, {1140, H + 200}, {1340, H + 200}, {1340, 0}, {60, 0}}));
  // 200 cm at 10 degrees rise 200 tan 10° = 35.2654 cm.
  EXPECT_EQ(Terrain({}, 200.0, 10.0, 200.0),
            (P{{40, H}, {240, H}, {440, H + 35.2654}, {440, 0}, {60, 0}}));
}

TEST_F(Geometry, AreaLoadsOfActiveLoadCasesLengthenTheTerrain) {
  Lastfall* lf = Get_Lastfall(Action(1, 2, {"Q"}), 0);
  LastbildDaten* q = Add_LastbildDaten(lf);
  q->ints[kLbReference] = 1;
  q->values[kLbStart] = 1.0;
  q->values[kLbLength] = 20.0;
  auto last_x = [&] { return Terrain({}, 0.0, 0.0, 200.0)[1].first; };
  EXPECT_DOUBLE_EQ(last_x(), 240.0);  // not active in stage 0
  Settings(lf).s[kSettingAushub] = 1;
  EXPECT_DOUBLE_EQ(last_x(), 60.0 + 100.0 * 21.0);
  EXPECT_DOUBLE_EQ(Terrain({}, 0.0, 0.0, 200.0)[2].first, 2160.0);  // the closing point follows
  q->ints[kLbReference] = 0;  // at the excavation bottom
  EXPECT_DOUBLE_EQ(last_x(), 240.0);
  // Referred to the end of berm 1.
  Boeschung berm{3.0, 8.0, 2.0, 0.0, 0.0};
  q->ints[kLbReference] = 2;
  EXPECT_DOUBLE_EQ(Terrain({berm}, 0.0, 0.0, 200.0)[3].first, 1140.0 + 2100.0);
}

TEST_F(Geometry, ExcavationBlockAndHorizontals) {
  int n = 0;
  double x[4], y[4];
  Build_Aushubumriss(&n, x, y, wx, wy, 100.0 * 4.5);
  ASSERT_EQ(n, 4);
  const double ex[4] = {20, -180, -180, 20};
  const double ey[4] = {0, 0, H - 450, H - 450};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(x[i], ex[i]);
    EXPECT_DOUBLE_EQ(y[i], ey[i]);
  }
  double at = 0.0;
  ASSERT_EQ(Intersect_Wand_Horizontale(50.0, 0.0, 0.0, 100.0, 100.0, &at), 1);
  EXPECT_DOUBLE_EQ(at, 50.0);
  double tx[8] = {40, 240, 440, 440, 60};
  double ty[8] = {H, H, H + 200, 0, 0};
  ASSERT_EQ(Intersect_Gelaende_Horizontale(H + 100, tx, ty, 5, &at), 1);
  EXPECT_DOUBLE_EQ(at, 340.0);
  EXPECT_EQ(Intersect_Wand_Horizontale(5.0, 0.0, 0.0, 10.0, 0.0, &at), 0);
}

}  // namespace
