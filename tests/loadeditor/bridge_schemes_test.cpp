// The assistant's bridge schemes: the structure a builder appends for the start values and
// for the boxes and counts that change it, and the rows the input pages show.
#include "loadeditor/bridge_schemes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "dialogkit/view_area.h"
#include "loadeditor/einw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "structure.h"
#include "view_harness.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

std::string trimmed(const char* name) {
  std::string s = name;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// "name/bridge_kind<parent" per folder in list order ("<" and the parent only for a nested
// folder), with the number of its action.
std::vector<std::string> folders() {
  std::vector<std::string> all;
  for (const Ordner* o = Ordner_Head; o; o = o->next) {
    EXPECT_EQ(o->kind, 2) << o->name;
    std::string row = std::to_string(o->einw ? o->einw->nr : 0) + ":" + trimmed(o->name) + "/" +
                      std::to_string(o->bridge_kind);
    if (o->parent) row += "<" + trimmed(o->parent->name);
    all.push_back(row);
  }
  return all;
}

std::vector<std::string> actions() {
  std::vector<std::string> all;
  for (const Einw* e = Einw_Head; e; e = e->next)
    all.push_back(std::to_string(e->nr) + ":" + trimmed(e->name) + "/" + std::to_string(e->kind) +
                  "/" + std::to_string(e->category));
  return all;
}

// Load cases per folder name (trimmed), in list order within each.
std::map<std::string, std::vector<std::string>> cases_by_folder() {
  std::map<std::string, std::vector<std::string>> all;
  for (const Lastf* l = Lastf_Head; l; l = l->next)
    all[l->ordner ? trimmed(l->ordner->name) : ""].push_back(trimmed(l->name));
  return all;
}

void all_boxes_off(BridgeInput& in) {
  for (int& b : in.boxes) b = 0;
}

using BridgeSchemes = EditorTest;

TEST_F(BridgeSchemes, RoadBridgeWithTheStartValues) {
  Imperf_Last_Id = 3;
  const std::string group_a = Alt_Group_Names[0];
  Build_Road_Bridge_EC_Scheme();
  EXPECT_EQ(Einw_Mode, 5);
  const std::vector<std::string> want_actions = {
      cp("1:ständige Lasten/1/1"), "2:Vorspannung/5/10", cp("3:Stützensenkung/2/10"),
      "4:Temperaturlasten/2/9", "5:Verkehrslasten/2/5"};
  EXPECT_EQ(actions(), want_actions);
  const std::vector<std::string> want_folders = {
      "1:G1/0",
      "1:G2/1",
      cp("2:mit nachträglichem Verbund/5"),
      cp("3:wahrsch. Stützensenkung/6"),
      cp("4:gleichmäßige Temperatur/9"),
      cp("4:ungleichmäßige Temperatur/10"),
      cp("5:Restflächenlasten (2.5 kN/m2)/12"),
      cp("5:Gehwegflächenlasten (5.0 kN/m2)/13"),
      "5:alternative Spuren/14",
      "5:Hauptspur 1/15<alternative Spuren",
      cp("5:Flächenüberlasten HS1/16<Hauptspur 1"),
      "5:Tandem-Laststellungen HS1/17<Hauptspur 1",
      "5:LM3-Laststellungen HS1/20<Hauptspur 1",
      "5:Hauptspur 2/15<alternative Spuren",
      cp("5:Flächenüberlasten HS2/16<Hauptspur 2"),
      "5:Tandem-Laststellungen HS2/17<Hauptspur 2",
      "5:LM3-Laststellungen HS2/20<Hauptspur 2"};
  EXPECT_EQ(folders(), want_folders);

  // Numbers and identities run from 1 to 103: 3 + 1 + 3 + 4 + 4 + 4 + 2 · (2 + 20 + 20).
  ASSERT_EQ(Lastf_Count, 103);
  int k = 1;
  for (const Lastf* l = Lastf_Head; l; l = l->next, ++k) {
    EXPECT_EQ(l->nr, k);
    EXPECT_EQ(l->id, k);
  }
  auto cases = cases_by_folder();
  EXPECT_EQ(cases["G1"], std::vector<std::string>{cp("Eg Hauptträger")});
  EXPECT_EQ(cases["G2"], (std::vector<std::string>{"Eg Kappen", "Eg Belag"}));
  EXPECT_EQ(cases[cp("mit nachträglichem Verbund")],
            std::vector<std::string>{"Vorsp.m.ntr.Verbund 1"});
  EXPECT_EQ(cases[cp("wahrsch. Stützensenkung")],
            (std::vector<std::string>{cp("wahrsch. ús (Achse 1)"), cp("wahrsch. ús (Achse 2)"),
                                      cp("wahrsch. ús (Achse 3)")}));
  EXPECT_EQ(cases[cp("Restflächenlasten (2.5 kN/m2)")],
            (std::vector<std::string>{"p=2.5 HT1, Feld1, links", "p=2.5 HT1, Feld1, rechts",
                                      "p=2.5 HT1, Feld2, links", "p=2.5 HT1, Feld2, rechts"}));
  EXPECT_EQ(cases[cp("Gehwegflächenlasten (5.0 kN/m2)")],
            (std::vector<std::string>{"Gehweg (Feld 1, links)", "Gehweg (Feld 1, rechts)",
                                      "Gehweg (Feld 2, links)", "Gehweg (Feld 2, rechts)"}));
  EXPECT_EQ(cases[cp("Flächenüberlasten HS2")],
            (std::vector<std::string>{cp("Überlast HS2 (Feld 1)"), cp("Überlast HS2 (Feld 2)")}));
  ASSERT_EQ(cases["LM3-Laststellungen HS2"].size(), 20u);
  EXPECT_EQ(cases["LM3-Laststellungen HS2"][19], "HS2 (LM3 20)");
  EXPECT_EQ(cases["Tandem-Laststellungen HS1"][0], "HS1 (Tandem 1)");
  // Only the temperature cases are alternatives; no named group and no imperfection.
  for (const Lastf* l = Lastf_Head; l; l = l->next) {
    EXPECT_EQ(l->type, l->einw->nr == 4 ? 2 : 1) << l->name;
    EXPECT_EQ(l->group, 1) << l->name;
  }
  EXPECT_EQ(Imperf_Count, 0);
  EXPECT_EQ(Imperf_Last_Id, 3);
  EXPECT_EQ(Alt_Group_Names[0], group_a);
}

// All boxes off, no accidental or earthquake count: the traffic action alone, with the
// folders of the scheme (road lanes get theirs even with a count of 0).
TEST_F(BridgeSchemes, AllBoxesOffLeaveTheTrafficAction) {
  const struct {
    BridgeScheme scheme;
    void (*build)();
    std::vector<std::string> folders;
  } kCases[] = {
      {kRoadBridgeDIN, Build_Road_Bridge_DIN_Scheme,
       {cp("1:Restflächenlasten (3.0 kN/m2)/12"), "1:alternative Spuren/14",
        "1:Hauptspur 1/15<alternative Spuren", cp("1:Flächenüberlasten HS1/16<Hauptspur 1"),
        "1:SLW-Laststellungen HS1/17<Hauptspur 1"}},
      {kRailBridgeDIN, Build_Rail_Bridge_DIN_Scheme,
       {cp("1:Restflächenlasten (3.0 kN/m2)/12"), "1:Gleis 1/21",
        "1:UIC71-Laststellungen Gleis 1/22<Gleis 1", "1:SW/0-Laststellungen Gleis 1/23<Gleis 1",
        "1:SW/2-Laststellungen Gleis 1/24<Gleis 1"}},
      {kFootBridgeEC, Build_Foot_Bridge_EC_Scheme, {}},
      {kFootBridgeDIN, Build_Foot_Bridge_DIN_Scheme, {}},
  };
  for (const auto& c : kCases) {
    Reset_All_State();
    BridgeInput& in = Bridge_Input(c.scheme);
    all_boxes_off(in);
    in.lanes = 1;
    in.slw[0] = 0;
    c.build();
    EXPECT_EQ(actions(), std::vector<std::string>{"1:Verkehrslasten/2/5"}) << c.scheme;
    EXPECT_EQ(folders(), c.folders) << c.scheme;
  }
  // The lane's SLW folder of the road bridge stays empty; the rail folders got 20 each.
  Reset_All_State();
  all_boxes_off(Bridge_Input(kRoadBridgeDIN));
  Bridge_Input(kRoadBridgeDIN).lanes = 1;
  Bridge_Input(kRoadBridgeDIN).slw[0] = 0;
  Build_Road_Bridge_DIN_Scheme();
  EXPECT_EQ(cases_by_folder().count("SLW-Laststellungen HS1"), 0u);
  EXPECT_EQ(Lastf_Count, 4 + 2);  // residual areas 2 fields · 2 sides, overloads 2 fields
}

// A rail track's position folder needs a count that is not 0; a negative count makes it
// empty.
TEST_F(BridgeSchemes, RailPositionFoldersFollowTheirCounts) {
  BridgeInput& in = Bridge_Input(kRailBridgeEC);
  all_boxes_off(in);
  in.lanes = 2;
  in.uic71[0] = 1;
  in.sw0[0] = 0;
  in.sw2[0] = 0;
  in.uic71[1] = 0;
  in.sw0[1] = -1;
  in.sw2[1] = 2.5;
  Build_Rail_Bridge_EC_Scheme();
  const std::vector<std::string> want = {
      cp("1:Restflächenlasten (3.0 kN/m2)/12"), "1:Gleis 1/21",
      "1:UIC71-Laststellungen Gleis 1/22<Gleis 1", "1:Gleis 2/21",
      "1:SW/0-Laststellungen Gleis 2/23<Gleis 2", "1:SW/2-Laststellungen Gleis 2/24<Gleis 2"};
  EXPECT_EQ(folders(), want);
  auto cases = cases_by_folder();
  EXPECT_EQ(cases["UIC71-Laststellungen Gleis 1"], std::vector<std::string>{"Gleis 1: UIC71 (1)"});
  EXPECT_EQ(cases.count("SW/0-Laststellungen Gleis 2"), 0u);
  EXPECT_EQ(cases["SW/2-Laststellungen Gleis 2"],
            (std::vector<std::string>{"Gleis 2: SW/2 (1)", "Gleis 2: SW/2 (2)",
                                      "Gleis 2: SW/2 (3)"}));
  EXPECT_EQ(cases[cp("Restflächenlasten (3.0 kN/m2)")][0], "p=2.5 HT1, Feld1, links");
}

// The DIN schemes name the girders' dead load per girder (rail: once), know no earthquake,
// and the accidental action holds what the counts ask for.
TEST_F(BridgeSchemes, GirdersPrestressingAndAccidentalActions) {
  const struct {
    BridgeScheme scheme;
    void (*build)();
    std::vector<std::string> g1;
    std::vector<std::string> accidental;
  } kCases[] = {
      {kRoadBridgeDIN, Build_Road_Bridge_DIN_Scheme, {"Eg (HT 1)", "Eg (HT 2)"},
       {"Sonderlasten/19"}},
      {kRailBridgeDIN, Build_Rail_Bridge_DIN_Scheme, {"Eg (HT)"}, {"Sonderlasten/19"}},
      {kFootBridgeEC, Build_Foot_Bridge_EC_Scheme, {cp("Eg Hauptträger")},
       {"Lasten aus Erdbeben/18", "Sonderlasten/19"}},
  };
  for (const auto& c : kCases) {
    Reset_All_State();
    BridgeInput& in = Bridge_Input(c.scheme);
    all_boxes_off(in);
    in.boxes[kBoxG1] = 1;
    in.boxes[kBoxOhneVerbund] = 1;  // offered on EC pages only
    in.girders = 2;
    in.erdbeben = 2;
    in.sonder = 1;
    in.vorspannung = 2;
    c.build();
    EXPECT_EQ(cases_by_folder()["G1"], c.g1) << c.scheme;
    std::vector<std::string> accidental;
    for (const Ordner* o = Ordner_Head; o; o = o->next)
      if (o->einw == Einw_Tail)
        accidental.push_back(trimmed(o->name) + "/" + std::to_string(o->bridge_kind));
    EXPECT_EQ(trimmed(Einw_Tail->name), cp("außergewöhnliche Lasten"));
    EXPECT_EQ(Einw_Tail->kind, 6);
    EXPECT_EQ(Einw_Tail->category, 11);
    EXPECT_EQ(accidental, c.accidental) << c.scheme;
    const bool ec = c.scheme == kFootBridgeEC;
    EXPECT_EQ(cases_by_folder().count("ohne Verbund"), ec ? 1u : 0u) << c.scheme;
  }
  // The hidden prestressing row still sets the count: 2 load cases without bond.
  EXPECT_EQ(cases_by_folder()["ohne Verbund"],
            (std::vector<std::string>{"Vorsp. ohne Verbund 1", "Vorsp. ohne Verbund 2"}));
}

TEST_F(BridgeSchemes, AllSchemesAreInTheTable) {
  const int all_on[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Set_Load_Schemes(all_on, 0, 10);
  Fill_Load_Schemes();
  const char* const names[] = {"DIN 1055-100 / Eurocode",      "Straßenbrücken (EC1/FB101)",
                               "Stahlbau nach DIN 18800",      "Eisenbahnbrücken (EC1/FB101)",
                               "Straßenbrücken (DIN 1072)",    "Gehwegbrücken (DIN 1072)",
                               "Gehwegbrücken (EC1/FB101)",    "Eisenbahnbrücken (DIN 1072)"};
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(std::string(Load_Schemes[slot].name), cp(names[slot])) << slot;
    EXPECT_EQ(Offered_Load_Scheme(slot), slot);
  }
  EXPECT_EQ(Offered_Load_Scheme(8), -1);
  Load_Schemes[7].build();
  EXPECT_EQ(Einw_Mode, 5);
}

class BridgePages : public ViewHarness {
 protected:
  int boxes() const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
      n += i->kind == VA_CHECK_BOX;
    return n;
  }
};

TEST_F(BridgePages, LaneCountIsClampedToNineByTheRebuild) {
  Draw_Road_Bridge_EC_Page(area, 1);
  EXPECT_EQ(texts()[0], cp("Basiskennwerte der Brücke"));
  EXPECT_EQ(count("Anzahl Tandem-Stellungen in Spur 2"), 1);
  EXPECT_EQ(count("Anzahl LM3-Stellungen in Spur 3"), 0);
  EXPECT_EQ(boxes(), kBridgeBoxes);  // the road EC page offers every box
  Bridge_Input(kRoadBridgeEC).lanes = 12;
  Draw_Road_Bridge_EC_Page(area, 0);
  EXPECT_DOUBLE_EQ(Bridge_Input(kRoadBridgeEC).lanes, 9);
  EXPECT_EQ(count("Anzahl Tandem-Stellungen in Spur 9"), 1);
  EXPECT_EQ(count("Anzahl LM3-Stellungen in Spur 9"), 1);
  EXPECT_EQ(count("Anzahl LM3-Stellungen in Spur 10"), 0);
  if (const char* dir = std::getenv("TARNO_SHOTS")) {
    Activate_Prop_Sheet();
    Update_View_Area(area);
    Winlib_Save_Png((std::string(dir) + "/bridge_page.png").c_str());
  }
}

TEST_F(BridgePages, PrestressingRowFollowsTheBondedBoxes) {
  BridgeInput& in = Bridge_Input(kFootBridgeDIN);
  const std::string row = cp("Anzahl Vorspannungslastfälle");
  in.boxes[kBoxNachtrVerbund] = 0;
  Draw_Foot_Bridge_DIN_Page(area, 1);
  EXPECT_EQ(count(row), 0);
  EXPECT_EQ(count("Anzahl Spuren"), 0);
  EXPECT_EQ(count(cp("Anzahl Erdbebenlastfälle")), 0);
  EXPECT_EQ(boxes(), kBridgeBoxes - 3);  // no earth pressure, unbonded or external boxes
  in.boxes[kBoxSofortVerbund] = 1;
  Draw_Foot_Bridge_DIN_Page(area, 0);
  EXPECT_EQ(count(row), 1);
  const ViewAreaItem* before = View_Area_Record(area)->first;
  Draw_Foot_Bridge_DIN_Page(area, 0);  // nothing that shapes the page changed
  EXPECT_EQ(View_Area_Record(area)->first, before);
}

}  // namespace
