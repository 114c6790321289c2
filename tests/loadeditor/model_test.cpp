// The editor's model: creation, the load-duration class, the action page's reactions,
// deletion with its confirmations, renumbering and the lookups.
#include <gtest/gtest.h>

#include <string>

#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_lookup.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "structure.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

using EinwModel = EditorTest;

TEST_F(EinwModel, CreateEinwGivesTheFirstActionPermanentClass) {
  Einw* first = Create_Einw();
  Einw* second = Create_Einw();
  EXPECT_EQ(first->kled, 0);
  EXPECT_EQ(second->kled, 2);
  EXPECT_EQ(first->fatigue, 1);
  EXPECT_EQ(first->kled_auto, 1);
  EXPECT_EQ(first->nr, 0);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(Einw_Tail, second);
  EXPECT_EQ(Einw_Count, 2);
}

// Load-duration classes (0 ständig, 1 lang, 2 mittel, 3 kurz, 4 sehr kurz) by kind and
// category, the assignment of action categories of DIN 1055-100 to the KLED of
// DIN 1052:2008-12 / EN 1995-1-1 table 2.2 (snow at sites above NN + 1000 m "mittel").
TEST_F(EinwModel, AutoKledTable) {
  const struct {
    int kind, category, snow, kled;
  } cases[] = {
      {1, 5, 0, 0},  {3, 1, 0, 0}, {5, 1, 0, 0},   // permanent, liquid pressure, prestress
      {2, 3, 0, 1},                                // storage loads: lang
      {2, 6, 0, 3},  {2, 8, 0, 3},                 // roof, wind: kurz
      {2, 7, 0, 3},  {2, 7, 1, 2},                 // snow: kurz, high sites mittel
      {2, 10, 0, 0}, {2, 1, 0, 2}, {2, 11, 1, 2},  // settlement ständig, others mittel
      {4, 10, 0, 0}, {4, 9, 0, 2},                 // constraint
      {6, 1, 0, 4},  {7, 3, 0, 4},                 // accidental, earthquake: sehr kurz
      {0, 1, 0, 2},  {8, 1, 0, 2},
  };
  for (const auto& c : cases) {
    Schnee_Option = c.snow;
    EXPECT_EQ(Auto_Kled(c.kind, c.category), c.kled) << c.kind << "/" << c.category;
  }
}

TEST_F(EinwModel, UpdateAutoKledTouchesOnlyAutomaticActions) {
  Einw* snow = Make_Einw(1, 2, 7, "Schnee");
  Einw* fixed = Make_Einw(2, 2, 7, "Schnee fest");
  fixed->kled_auto = 0;
  fixed->kled = 4;
  Schnee_Option = 1;
  Update_Auto_Kled();
  EXPECT_EQ(snow->kled, 2);
  EXPECT_EQ(fixed->kled, 4);
}

TEST_F(EinwModel, KindChangeShowsTheNoticeAndFollowsTheClass) {
  Einw_Cur = Make_Einw(1, 2, 1, "E");
  Winlib_Reset();
  EXPECT_EQ(On_Einw_Kind_Changed(6), 1);
  EXPECT_EQ(Einw_Cur->kled, 4);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.size(), 8u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[7], cp("außergewöhnliche Bemessungssituation!"));
  EXPECT_EQ(On_Einw_Kind_Changed(6), 0);  // no change, no box
  EXPECT_EQ(On_Einw_Kind_Changed(7), 1);
  EXPECT_EQ(Winlib_Boxes().back().lines[0], "Erdbebenlasten sind der Untersuchung");
  Einw_Mode = 3;
  EXPECT_EQ(On_Einw_Kind_Changed(6), 1);
  EXPECT_EQ(Winlib_Boxes().size(), 2u);  // only modes 0 to 2 explain accidental actions

  EXPECT_EQ(On_Einw_Kled_Auto_Changed(0), 1);
  EXPECT_EQ(On_Einw_Kled_Changed(1), 1);
  Einw_Mode = 0;
  On_Einw_Kind_Changed(2);
  EXPECT_EQ(Einw_Cur->kled, 1);  // without "auto" the class stays
  EXPECT_EQ(On_Einw_Category_Changed(8), 1);
  EXPECT_EQ(Einw_Last_Category, 8);
  EXPECT_EQ(Einw_Cur->kled, 1);
  EXPECT_EQ(On_Einw_Kled_Auto_Changed(1), 1);
  EXPECT_EQ(Einw_Cur->kled, 3);  // wind: kurz
  On_Einw_Category_Changed(3);
  EXPECT_EQ(Einw_Cur->kled, 1);
}

// Action A with folder F (subfolder F1 with load case x, and its own load case y), load case
// z of A without folder, load case w without action: x 1, y 2, z 3, w 4, list sorted.
TEST_F(EinwModel, RenumberingNumbersFoldersDepthFirst) {
  Einw* a = Make_Einw(5, 1, 1, "A");
  Einw* b = Make_Einw(9, 2, 1, "B");
  Ordner* f = Make_Ordner(a, nullptr, 0, "F");
  Ordner* f1 = Make_Ordner(a, f, 0, "F1");
  Make_Lastf(40, nullptr, nullptr, "w");
  Make_Lastf(30, a, nullptr, "z");
  Make_Lastf(20, a, f, "y");
  Make_Lastf(10, a, f1, "x");
  Make_Imperf(7, 1, "i");
  Make_Imperf(3, 1, "j");
  Renumber_Einw_Lists(0, 1, 0);
  EXPECT_EQ(Lastf_Numbers(), (std::vector<int>{1, 2, 3, 4}));
  const char* names[] = {"x", "y", "z", "w"};
  int i = 0;
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next, ++i)
    EXPECT_EQ(l->name[0], names[i][0]);
  EXPECT_EQ(Lastf_Tail->prev->next, Lastf_Tail);
  EXPECT_EQ(a->nr, 5);
  EXPECT_EQ(Imperf_Head->nr, 7);
  Renumber_Einw_Lists(1, 0, 1);
  EXPECT_EQ(a->nr, 1);
  EXPECT_EQ(b->nr, 2);
  EXPECT_EQ(Imperf_Tail->nr, 2);
}

TEST_F(EinwModel, SortingRelinksTheList) {
  for (int nr : {4, 2, 9, 1, 2}) Make_Lastf(nr, nullptr, nullptr, "l");
  Sort_Lastf_By_Nr();
  EXPECT_EQ(Lastf_Numbers(), (std::vector<int>{1, 2, 2, 4, 9}));
  EXPECT_EQ(Lastf_Head->prev, nullptr);
  EXPECT_EQ(Lastf_Tail->nr, 9);
  EXPECT_EQ(Lastf_Tail->prev->nr, 4);
  EXPECT_EQ(Lastf_Tail->next, nullptr);
}

int refreshes = 0;

// Deleting an action (confirmed through the scripted box) leaves its load cases without
// action and folder and deletes its folders; the next action becomes current.
TEST_F(EinwModel, DeletingAnActionKeepsItsLoadCases) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Einw* b = Make_Einw(2, 2, 1, "B");
  Ordner* f = Make_Ordner(a, nullptr, 0, "F");
  Make_Ordner(a, f, 1, "F1");
  Make_Ordner(b, nullptr, 0, "G");
  Lastf* x = Make_Lastf(1, a, f, "x");
  Lastf* y = Make_Lastf(2, a, nullptr, "y");
  refreshes = 0;
  EinwViewHooks hooks{nullptr, [] { ++refreshes; }};
  Set_Einw_View_Hooks(&hooks);

  Einw_Cur = a;
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Delete_Current_Einw_Object(), 0);
  EXPECT_EQ(Einw_Count, 2);
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Delete_Current_Einw_Object(), 1);
  EXPECT_EQ(Winlib_Boxes().back().lines[0], cp("aktuelle Einwirkung löschen?"));
  EXPECT_EQ(Einw_Count, 1);
  EXPECT_EQ(Einw_Cur, b);
  EXPECT_EQ(Ordner_Count, 1);
  EXPECT_EQ(Lastf_Count, 2);
  EXPECT_EQ(x->einw, nullptr);
  EXPECT_EQ(x->ordner, nullptr);
  EXPECT_EQ(y->einw, nullptr);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(EinwModel, DeletingAFolderDeletesItsSubtree) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Ordner* f = Make_Ordner(a, nullptr, 0, "F");
  Ordner* f1 = Make_Ordner(a, f, 0, "F1");
  Make_Ordner(a, f1, 0, "F2");
  Ordner* g = Make_Ordner(a, nullptr, 0, "G");
  Make_Lastf(1, a, f, "x");
  Make_Lastf(2, a, f1, "y");
  Lastf* z = Make_Lastf(3, a, g, "z");
  Ordner_Cur = f;
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Delete_Current_Einw_Object(), 1);
  // The question's three lines, a blank and the folder it deletes.
  EXPECT_EQ(Winlib_Boxes().back().lines.size(), 5u);
  EXPECT_EQ(Winlib_Boxes().back().lines.back(), "\"F\"");
  EXPECT_EQ(Ordner_Count, 1);
  EXPECT_EQ(Ordner_Head, g);
  EXPECT_EQ(Ordner_Cur, g);
  EXPECT_EQ(Lastf_Count, 1);
  EXPECT_EQ(Lastf_Head, z);

  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Delete_Current_Einw_Object(), 1);
  EXPECT_EQ(Ordner_Cur, nullptr);
  EXPECT_EQ(Einw_Cur, a);  // no folder left: its action is shown
}

int pictures(int) { return 0; }

// Without a load-picture hook the warning asks; with one, a load case without pictures
// gets the plain question.
TEST_F(EinwModel, ConfirmDeleteLastfVariants) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Lastf* x = Make_Lastf(1, a, nullptr, "x");
  Lastf* y = Make_Lastf(2, a, nullptr, "y");
  Lastf_Cur = x;
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Confirm_Delete_Lastf(), 1);
  EXPECT_EQ(Winlib_Boxes().back().title, "Warnung");
  // The warning's six lines, a blank and the load case it deletes, as the tree labels it.
  EXPECT_EQ(Winlib_Boxes().back().lines.size(), 8u);
  EXPECT_EQ(Winlib_Boxes().back().lines[5], cp("mitgelöscht!"));
  EXPECT_EQ(Winlib_Boxes().back().lines[7], "\"1: x\"");
  Set_Lastbild_Count_Hook(pictures);
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Confirm_Delete_Lastf(), 0);
  EXPECT_EQ(Winlib_Boxes().back().title, "Nachfrage");
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Delete_Current_Einw_Object(), 1);
  EXPECT_EQ(Lastf_Cur, y);
  EXPECT_EQ(Lastf_Count, 1);

  // A load case with pictures: the picture sheet decides once the editor's sheets have
  // installed it; until then the warning about the pictures asks.
  y->n_lastbilder = 2;
  ASSERT_TRUE(Winlib_Queue("answer no"));
  EXPECT_EQ(Confirm_Delete_Lastf(), 0);
  EXPECT_EQ(Winlib_Boxes().back().title, "Warnung");
  Set_Lastbild_Delete_Sheet([](int n) { return n == 2 ? 1 : 0; });
  const std::size_t boxes = Winlib_Boxes().size();
  EXPECT_EQ(Confirm_Delete_Lastf(), 1);
  EXPECT_EQ(Winlib_Boxes().size(), boxes);
}

TEST_F(EinwModel, DeletingTheUnassignedLoadCasesAsksNothing) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Make_Lastf(1, nullptr, nullptr, "x");
  Lastf* y = Make_Lastf(2, a, nullptr, "y");
  Make_Lastf(3, nullptr, nullptr, "z");
  Einw_Unassigned_Chosen = 1;
  Winlib_Reset();
  EXPECT_EQ(Delete_Current_Einw_Object(), 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
  EXPECT_EQ(Lastf_Count, 1);
  EXPECT_EQ(Lastf_Head, y);
  EXPECT_EQ(Einw_Unassigned_Chosen, 0);
}

TEST_F(EinwModel, PropagateGivesTheSubtreeTheFoldersAction) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Einw* b = Make_Einw(2, 1, 1, "B");
  Ordner* f = Make_Ordner(a, nullptr, 0, "F");
  Ordner* f1 = Make_Ordner(a, f, 0, "F1");
  Lastf* x = Make_Lastf(1, a, f1, "x");
  f->einw = b;
  Propagate_Ordner_Einw(f);
  EXPECT_EQ(f1->einw, b);
  EXPECT_EQ(x->einw, b);
}

TEST_F(EinwModel, FreeAllKeepsGroupNamesAndMode) {
  Make_Einw(1, 1, 1, "A");
  Einw_Cur = Einw_Head;
  Einw_Mode = 5;
  std::snprintf(Alt_Group_Names[1], kAltGroupNameSize, "B: Kran");
  Free_All_Einw();
  EXPECT_EQ(Einw_Head, nullptr);
  EXPECT_EQ(Einw_Cur, nullptr);
  EXPECT_EQ(Einw_Count, 0);
  EXPECT_EQ(Einw_Last_Id, 0);
  EXPECT_EQ(Einw_Mode, 5);
  EXPECT_STREQ(Alt_Group_Names[1], "B: Kran");
}

TEST_F(EinwModel, LookupsByIdentityPositionAndNumber) {
  Einw* a = Make_Einw(1, 2, 7, "A");
  Ordner* bridge = Make_Ordner(a, nullptr, 2, "Br", 9);
  Make_Lastf(10, a, nullptr, "  zehn", 2, 4);
  Make_Lastf(20, a, bridge, "zwanzig");
  Make_Lastf(30, nullptr, nullptr, "dreissig");
  Make_Imperf(5, 2, "imp");
  EXPECT_EQ(Get_Pos_By_Id(kLookupLastf, 2), 1);
  EXPECT_EQ(Get_Pos_By_Id(kLookupLastf, 9), -1);
  EXPECT_EQ(Get_Id_By_Pos(kLookupLastf, 2), 3);
  EXPECT_EQ(Get_Id_By_Pos(kLookupImperf, 1), -1);
  EXPECT_EQ(Get_Id_By_Nr(kLookupLastf, 20), 2);
  EXPECT_EQ(Get_Id_By_Nr(kLookupLastf, 21), 0);
  EXPECT_EQ(Get_Nr_By_Id(kLookupImperf, 1), 5);
  EXPECT_EQ(Find_By_Id(kLookupImperf, 1), Imperf_Head);
  EXPECT_EQ(Get_Count(kLookupLastf), 3);
  EXPECT_EQ(Get_Count(3), 0);

  int type = 0, group = 0;
  EXPECT_STREQ(Get_Lastf_Label(1, &type, &group), "10: zehn");
  EXPECT_EQ(type, 2);
  EXPECT_EQ(group, 4);
  EXPECT_STREQ(Get_Lastf_Label(2, &type, &group), "20: zwanzig");
  EXPECT_EQ(type, 2);   // the folder's kind
  EXPECT_EQ(group, 9);  // and bridge kind
  EXPECT_STREQ(Get_Imperf_Label(1, &type), "5: imp");
  EXPECT_STREQ(Get_Imperf_Label(7, &type), " ??? ");

  LastfInfo info{};
  ASSERT_EQ(Get_Lastf_Info(2, &info), 1);
  EXPECT_EQ(info.type, 3);
  EXPECT_EQ(info.group, 99);
  EXPECT_EQ(info.einw_nr, 1);
  EXPECT_STREQ(info.einw_kind_text, cp("veränderliche Schneelasten").c_str());
  ASSERT_EQ(Get_Lastf_Info(3, &info), 1);
  EXPECT_EQ(info.einw_nr, 0);
  EXPECT_STREQ(info.einw_name, "keine Zuordnung");
  EXPECT_EQ(Get_Lastf_Info(4, &info), 0);

  Number_Ordner_Positions();
  EXPECT_EQ(Find_Ordner_By_Pos(1), bridge);
  EXPECT_EQ(Find_Ordner_By_Pos(0), nullptr);
  EXPECT_EQ(Count_Ordner_Of_Type(110), 1);
  EXPECT_EQ(Count_Lastf_In_Ordner_Type(110), 1);
  EXPECT_EQ(Count_Lastf_In_Ordner_Type(0), 0);
}

TEST_F(EinwModel, ApplicationEntryPoints) {
  Make_Einw(1, 1, 1, "A");
  Make_Lastf(7, nullptr, nullptr, "x");
  const int id = Add_Lastf_From_App(0, "vom Programm", 2);
  EXPECT_EQ(id, 2);
  EXPECT_EQ(Lastf_Tail->nr, 8);
  EXPECT_EQ(Lastf_Tail->einw, Einw_Head);
  EXPECT_EQ(Lastf_Tail->app_mark, 1);
  EXPECT_STREQ(Lastf_Tail->name, "vom Programm            ");
  EXPECT_EQ(Add_Lastf_From_App(4, "ohne", 0), 3);
  EXPECT_EQ(Lastf_Tail->einw, nullptr);
  EXPECT_EQ(Remove_Lastf_From_App(2, 1), 1);
  EXPECT_EQ(Lastf_Head->next->app_mark, 0);
  EXPECT_EQ(Mark_Lastf_From_App(2), 1);
  EXPECT_EQ(Remove_Lastf_From_App(2, 0), 1);
  EXPECT_EQ(Lastf_Count, 2);
  EXPECT_EQ(Remove_Lastf_From_App(2, 0), 0);
}

TEST_F(EinwModel, ChoiceListAndApostrophes) {
  Make_Einw(1, 1, 1, "A");
  Make_Einw(2, 1, 1, "B");
  const auto& list = Make_Einw_Choice_List(1);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].einw, Einw_Tail);
  EXPECT_EQ(list[2].einw, nullptr);
  EXPECT_NE(list[2].colour, list[0].colour);
  EXPECT_EQ(Make_Einw_Choice_List(0).size(), 2u);
  char name[] = "Peter's 'Last'";
  Replace_Apostrophes(name);
  EXPECT_STREQ(name, "Peter`s `Last`");
}

}  // namespace
