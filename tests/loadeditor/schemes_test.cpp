// The assistant's load schemes: what the building and steel builders append to the lists
// for a few counts (names, numbers, identities, kinds, folders, alternative groups), how
// counts are rounded, and which rows the input pages draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_texts.h"
#include "loadeditor/load_schemes.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "structure.h"
#include "view_harness.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }
std::string padded(const std::string& text, std::size_t n) {
  return text + std::string(n - text.size(), ' ');
}

struct Case_ {
  int id, nr;
  std::string name;
  int einw_nr;        // 0: none
  std::string folder; // trimmed, empty: none
  int type, group;
};

std::vector<Case_> load_cases() {
  std::vector<Case_> all;
  for (const Lastf* l = Lastf_Head; l; l = l->next) {
    std::string folder;
    if (l->ordner) {
      folder = l->ordner->name;
      folder.erase(folder.find_last_not_of(' ') + 1);
    }
    all.push_back({l->id, l->nr, l->name, l->einw ? l->einw->nr : 0, folder, l->type, l->group});
  }
  return all;
}

std::vector<std::string> action_names() {
  std::vector<std::string> all;
  for (const Einw* e = Einw_Head; e; e = e->next) all.push_back(e->name);
  return all;
}

using LoadSchemes = EditorTest;

TEST_F(LoadSchemes, WallSwitchesOfferOnlyTheBuildingScheme) {
  const int wall[] = {1, 0, 0, 0, 0};
  Set_Load_Schemes(wall, 0, 5);
  Fill_Load_Schemes();
  EXPECT_STREQ(Load_Schemes[0].name, "DIN 1055-100 / Eurocode");
  EXPECT_STREQ(Load_Schemes[2].name, "Stahlbau nach DIN 18800");
  EXPECT_EQ(Offered_Load_Scheme(0), 0);
  EXPECT_EQ(Offered_Load_Scheme(1), -1);
  // Switched on, a slot without a page is still not offered.
  const int all_on[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  Set_Load_Schemes(all_on, 0, 10);
  EXPECT_EQ(Offered_Load_Scheme(7), 7);
  EXPECT_EQ(Offered_Load_Scheme(8), -1);
}

TEST_F(LoadSchemes, BuildingsWithPermanentImposedAndOneLane) {
  BuildingsInput& in = Buildings_Input();
  in.staendig = 2;
  in.nutz[0] = 1;
  in.lanes30 = 1;
  in.positions30[0] = 2;
  in.alt30[0] = 1;
  Einw_Mode = 3;
  Build_Buildings_Scheme();

  EXPECT_EQ(Einw_Mode, 0);
  const std::vector<std::string> names = {padded(cp("ständige Lasten"), 24),
                                          padded("Nutzlasten (1) ", 24),
                                          padded("Verkehr 30 kN Fahrzeuge", 24)};
  EXPECT_EQ(action_names(), names);
  struct Want {
    int nr, kind, category, kled;
  };
  const Want want[] = {{1, 1, 1, 0}, {2, 2, 1, 2}, {3, 2, 4, 2}};
  const Einw* e = Einw_Head;
  for (const Want& w : want) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nr, w.nr);
    EXPECT_EQ(e->id, w.nr);
    EXPECT_EQ(e->kind, w.kind);
    EXPECT_EQ(e->category, w.category);
    EXPECT_EQ(e->kled, w.kled) << "Create_Einw: 0 for the first action, 2 for the others";
    EXPECT_EQ(e->tree_flags, 2);
    e = e->next;
  }
  ASSERT_EQ(Ordner_Count, 1);
  EXPECT_EQ(std::string(Ordner_Head->name), padded("Spur 1", 31));
  EXPECT_EQ(Ordner_Head->kind, 1);  // "allgemein alternativ": the lane's box is on
  EXPECT_EQ(Ordner_Head->einw, Einw_Tail);
  EXPECT_EQ(Ordner_Head->parent, nullptr);

  const std::vector<Case_> got = load_cases();
  ASSERT_EQ(got.size(), 5u);
  const Case_ cases[] = {{1, 1, padded("Eigengewicht (1)", 24), 1, "", 1, 1},
                         {2, 2, padded("Eigengewicht (2)", 24), 1, "", 1, 1},
                         {3, 3, padded("Nutzlasten (1/1)", 24), 2, "", 1, 1},
                         {4, 4, padded("30 kN Fahrzeug (1/1)", 24), 3, "Spur 1", 1, 1},
                         {5, 5, padded("30 kN Fahrzeug (1/2)", 24), 3, "Spur 1", 1, 1}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(got[i].id, cases[i].id) << i;
    EXPECT_EQ(got[i].nr, cases[i].nr) << i;
    EXPECT_EQ(got[i].name, cases[i].name) << i;
    EXPECT_EQ(got[i].einw_nr, cases[i].einw_nr) << i;
    EXPECT_EQ(got[i].folder, cases[i].folder) << i;
    EXPECT_EQ(got[i].type, cases[i].type) << i;
  }
  EXPECT_EQ(Imperf_Count, 0);
}

TEST_F(LoadSchemes, GroupsFollowTheBoxesAndAccidentalActionsAreAlwaysAlternative) {
  BuildingsInput& in = Buildings_Input();
  in.dach = {2, 0};
  in.schnee.count = 2;
  in.sonder = 1;
  in.erdbeben = 3;
  Set_Alt_Group_Name(3, "vom Benutzer");
  Build_Buildings_Scheme();

  const std::vector<std::string> names = {padded("Dachlasten", 24), padded("Schneelasten", 24),
                                          padded("Sonderlasten", 24), padded("Erdbeben", 24)};
  EXPECT_EQ(action_names(), names);
  const int kinds[][2] = {{2, 6}, {2, 7}, {6, 1}, {7, 1}};
  int i = 0;
  for (const Einw* e = Einw_Head; e; e = e->next, ++i) {
    EXPECT_EQ(e->kind, kinds[i][0]);
    EXPECT_EQ(e->category, kinds[i][1]);
  }
  // Roof additive in group 1; snow A, accidental B, earthquake C.
  const int types[][2] = {{1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 3}, {2, 3}};
  const std::vector<Case_> got = load_cases();
  ASSERT_EQ(got.size(), 8u);
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].type, types[k][0]) << k;
    EXPECT_EQ(got[k].group, types[k][1]) << k;
  }
  EXPECT_EQ(got[7].name, padded("Erdbebenlast (3)", 24));
  EXPECT_EQ(std::string(Alt_Group_Names[0]), "A: " + padded("unterschiedliche Schneefelder", 41));
  EXPECT_EQ(std::string(Alt_Group_Names[1]), "B: " + padded("unterschiedliche Sonderlasten", 41));
  EXPECT_EQ(std::string(Alt_Group_Names[2]),
            "C: " + padded("unterschiedliche Erdbebenlasten", 41));
  EXPECT_STREQ(Get_Alt_Group_Name(3), "vom Benutzer");  // groups the build leaves alone
}

TEST_F(LoadSchemes, CountsAreRoundedUpAndNegativeCountsBuildNothing) {
  const struct {
    double count;
    int members;
  } cases[] = {{2.5, 3}, {2.0, 2}, {0.01, 1}, {0, 0}, {-1, 0}, {1e9, 999}};
  for (const auto& c : cases) {
    Reset_All_State();
    Buildings_Input().temperatur = c.count;
    Build_Buildings_Scheme();
    EXPECT_EQ(Lastf_Count, c.members) << c.count;
    EXPECT_EQ(Einw_Count, c.members > 0 ? 1 : 0) << c.count;
  }
}

TEST_F(LoadSchemes, SteelRunwaysWithoutPositionsLeaveTheirNumberUnused) {
  SteelInput& in = Steel_Input();
  in.runways = 2;
  in.positions[0] = 0;
  in.positions[1] = 3;
  Build_Steel_Scheme();
  EXPECT_EQ(Einw_Mode, 2);
  ASSERT_EQ(Einw_Count, 1);
  EXPECT_EQ(std::string(Einw_Head->name), padded("Kranbahn 2", 24));
  EXPECT_EQ(Einw_Head->nr, 1);
  EXPECT_EQ(Einw_Head->kind, 2);
  EXPECT_EQ(Einw_Head->category, 11);
  ASSERT_EQ(Ordner_Count, 1);
  EXPECT_EQ(std::string(Ordner_Head->name), padded("alt. Stellungen Kranbahn 2", 31));
  EXPECT_EQ(Ordner_Head->kind, 1);
  const std::vector<Case_> got = load_cases();
  ASSERT_EQ(got.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(got[k].name, padded("Kranbahn (2/" + std::to_string(k + 1) + ")", 24));
    EXPECT_EQ(got[k].folder, "alt. Stellungen Kranbahn 2");
  }
}

// Identities are the key by which the calculation side merges load cases: a build must
// not hand out one that a load case without action already has.
TEST_F(LoadSchemes, IdentitiesContinueAfterThoseAlreadyInTheLists) {
  Lastf* loose = Make_Lastf(1, nullptr, nullptr, "lose");
  loose->id = 7;
  Lastf_Last_Id = 7;
  Einw_Last_Id = 0;
  Imperf_Last_Id = 4;
  Buildings_Input().staendig = 2;
  Build_Buildings_Scheme();
  const std::vector<Case_> got = load_cases();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].id, 7);
  EXPECT_EQ(got[1].id, 8);
  EXPECT_EQ(got[2].id, 9);
  EXPECT_EQ(got[1].nr, 1);  // numbers run from 1 over the build
  EXPECT_EQ(Einw_Head->id, 1);
}

TEST_F(LoadSchemes, ImperfectionsOnlyWhereTheEditorMayCreateThem) {
  const struct {
    int types, new_imperf, built;
  } cases[] = {{0, 1, 0}, {3, 0, 0}, {3, 1, 2}};
  for (const auto& c : cases) {
    Reset_All_State();
    Set_Einw_Mode(0, c.types);
    Einw_Page_Settings().new_imperf = c.new_imperf;
    Imperf_Last_Id = 5;
    Steel_Input().imperfektionen = 2;
    Build_Steel_Scheme();
    ASSERT_EQ(Imperf_Count, c.built) << c.types << " " << c.new_imperf;
    if (c.built == 0) continue;
    EXPECT_EQ(Imperf_Head->id, 6);
    EXPECT_EQ(Imperf_Head->nr, 1);
    EXPECT_EQ(std::string(Imperf_Tail->name), padded("Imperfektion (2)", 24));
    EXPECT_DOUBLE_EQ(Imperf_Tail->kriechzahl, 2.5);
    EXPECT_EQ(Imperf_Tail->type, 1);
  }
}

class SchemePages : public ViewHarness {
 protected:
  int items() const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next) ++n;
    return n;
  }
};

TEST_F(SchemePages, LaneRowsFollowTheLaneCounts) {
  Draw_Buildings_Page(area, 1);
  EXPECT_EQ(count("- Spur 1"), 0);
  EXPECT_EQ(texts()[0], cp("Bitte geben Sie die Anzahl der Lastfälle für die"));
  const ViewAreaItem* before = View_Area_Record(area)->first;
  Draw_Buildings_Page(area, 0);  // nothing that shapes the page changed
  EXPECT_EQ(View_Area_Record(area)->first, before);

  Buildings_Input().lanes30 = 3;
  Buildings_Input().lanes160 = 1;
  Draw_Buildings_Page(area, 0);
  EXPECT_EQ(count("- Spur 1"), 2);
  EXPECT_EQ(count("- Spur 3"), 1);
  const int with_four = items();
  Buildings_Input().lanes30 = 1;
  Draw_Buildings_Page(area, 0);
  EXPECT_EQ(count("- Spur 3"), 0);
  EXPECT_LT(items(), with_four);
}

TEST_F(SchemePages, ImperfectionRowOnlyWhenImperfectionsMayBeCreated) {
  const struct {
    int types, new_imperf;
    bool shown;
  } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const auto& c : cases) {
    Set_Einw_Mode(0, c.types);
    Einw_Page_Settings().new_imperf = c.new_imperf;
    for (void (*page)(int, int) : {Draw_Buildings_Page, Draw_Steel_Page}) {
      Clear_View_Area(area);
      page(area, 1);
      EXPECT_EQ(count("Imperfektionen"), c.shown ? 1 : 0) << c.types << c.new_imperf;
    }
  }
}

TEST_F(SchemePages, SteelPageHasOneRowPerRunway) {
  Steel_Input().runways = 2;
  Draw_Steel_Page(area, 1);
  EXPECT_EQ(count("alternative Stellungen Kranbahn 2"), 1);
  EXPECT_EQ(count("alternative Stellungen Kranbahn 3"), 0);
  Steel_Input().runways = 3;
  Draw_Steel_Page(area, 0);
  EXPECT_EQ(count("alternative Stellungen Kranbahn 3"), 1);
}

}  // namespace
