// The published tables: labels, links between the rows, the alternative-group numbers of
// the group pass, and the selection marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/screen_text.h"
#include "loadeditor/einw_tables.h"
#include "structure.h"

namespace {

using PublishedTables = EditorTest;

TEST_F(PublishedTables, LabelsAreTrimmedAndCutTo30) {
  Einw* e = Make_Einw(12, 1, 1, "  Eigengewicht");
  Make_Lastf(3, e, nullptr, "123456789012345678901234");
  Make_Imperf(3, 1, "Schiefstellung");
  Publish_Einw_Tables(0);
  EXPECT_STREQ(Einw_Rows[0].label, "12: Eigengewicht");
  EXPECT_STREQ(Lastf_Rows[0].label, "3: 123456789012345678901234");
  ImperfRow* imperf = Find_ImperfRow(3);
  ASSERT_NE(imperf, nullptr);
  EXPECT_STREQ(imperf->label, "-3: Schiefstellung");

  Lastf_Head->nr = 123456;
  Publish_Einw_Tables(0);
  EXPECT_EQ(std::string(Lastf_Rows[0].label),
            std::string("123456: 123456789012345678901234").substr(0, 30));
  // Widths are the widest labels in the list font; the heading counts for load cases.
  EXPECT_EQ(Einw_Rows_Width, Get_Text_Width_In_Font("12: Eigengewicht", 4096));
  EXPECT_GE(Lastf_Rows_Width, Get_Text_Width_In_Font("Imperfektionen", 4096));
}

// Table kinds and 0-based categories of the action rows.
TEST_F(PublishedTables, ActionRowsCarryTableKindAndCategory) {
  const struct {
    int kind, category, table_kind;
  } cases[] = {{1, 1, 1}, {2, 7, 2}, {5, 11, 5}, {6, 1, 99}, {7, 1, 100}, {9, 1, 100}};
  for (const auto& c : cases) Make_Einw(Einw_Count + 1, c.kind, c.category, "E");
  Publish_Einw_Tables(0);
  ASSERT_EQ(Einw_Rows_Used, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Einw_Rows[i].row, i);
    EXPECT_EQ(Einw_Rows[i].kind, cases[i].table_kind) << i;
    EXPECT_EQ(Einw_Rows[i].category, cases[i].category - 1) << i;
  }
  EXPECT_EQ(Find_EinwRow(4), &Einw_Rows[3]);
  EXPECT_EQ(Find_EinwRow(99), nullptr);
}

TEST_F(PublishedTables, WithoutAlternativeFoldersTheHighestGroupIsTen) {
  Einw* e = Make_Einw(1, 2, 1, "E");
  Ordner* add = Make_Ordner(e, nullptr, 0, "additiv");
  Make_Lastf(1, e, nullptr, "A-Gruppe", 2, 1);
  Make_Lastf(2, e, add, "im additiven Ordner", 2, 4);
  Make_Lastf(3, e, nullptr, "additiv", 1, 7);
  Publish_Einw_Tables(0);
  EXPECT_EQ(Einw_Highest_Group, 10);
  EXPECT_EQ(Find_LastfRow(1)->group, 1);
  EXPECT_EQ(Find_LastfRow(2)->group, 0);  // the folder's number: additive folders have none
  EXPECT_EQ(Find_LastfRow(2)->ordner, &Ordner_Rows[0]);
  EXPECT_EQ(Find_LastfRow(3)->group, 0);
}

// Alternative folders (kind 1, or an alternative bridge kind such as 9 = table type 110)
// take 11, 12, ... in array order; their members take the folder's number, nested folders
// the enclosing folder's number in member_group and parent_group.
TEST_F(PublishedTables, GroupPassNumbersAlternativeFolders) {
  Einw* a = Make_Einw(1, 1, 1, "A");
  Einw* b = Make_Einw(2, 2, 1, "B");
  Ordner* alt = Make_Ordner(a, nullptr, 1, "alternativ");        // 11
  Ordner* inner = Make_Ordner(a, alt, 0, "additiv innen");       // member of 11
  Ordner* bridge = Make_Ordner(b, nullptr, 2, "Temperatur", 9);  // 12
  Ordner* deep = Make_Ordner(b, bridge, 2, "Eigengewicht", 0);   // type 101, member of 12
  Ordner* lost = Make_Ordner(nullptr, nullptr, 1, "ohne Einwirkung");
  Make_Lastf(1, a, alt, "in alternativ", 2, 3);
  Make_Lastf(2, a, inner, "in innen", 2, 3);
  Make_Lastf(3, b, bridge, "in Temperatur");
  Make_Lastf(4, b, deep, "tief");
  Make_Lastf(5, nullptr, lost, "im Ordner ohne Einwirkung");
  Make_Lastf(6, nullptr, nullptr, "ohne Einwirkung");
  Publish_Einw_Tables(0);

  ASSERT_EQ(Ordner_Rows_Used, 4);  // the folder without action is not published
  EXPECT_EQ(Lastf_Rows_Used, 4);   // nor are load cases without action
  EXPECT_EQ(Find_LastfRow(5), nullptr);
  EXPECT_EQ(Einw_Highest_Group, 12);
  const struct {
    const Ordner* folder;
    int type, list_pos, group;
    const OrdnerRow* parent;
  } rows[] = {
      {alt, 1, 0, 0, nullptr},
      {inner, 0, 1, 11, &Ordner_Rows[0]},
      {bridge, 110, 2, 0, nullptr},
      {deep, 101, 3, 12, &Ordner_Rows[2]},
  };
  for (int i = 0; i < 4; ++i) {
    const OrdnerRow& row = Ordner_Rows[i];
    EXPECT_EQ(row.type, rows[i].type) << i;
    EXPECT_EQ(row.list_pos, rows[i].list_pos) << i;
    EXPECT_EQ(row.member_group, rows[i].group) << i;
    EXPECT_EQ(row.parent_group, rows[i].group) << i;
    EXPECT_EQ(row.parent, rows[i].parent) << i;
    EXPECT_EQ(std::string(row.label) + " ",
              std::string(rows[i].folder->name).substr(0, std::strlen(row.label) + 1))
        << i;
  }
  EXPECT_EQ(Ordner_Rows[2].einw, &Einw_Rows[1]);
  EXPECT_EQ(Find_LastfRow(1)->group, 11);  // its own letter group gives way to the folder's
  EXPECT_EQ(Find_LastfRow(2)->group, 0);   // an additive folder inside an alternative one
  EXPECT_EQ(Find_LastfRow(3)->group, 12);
  EXPECT_EQ(Find_LastfRow(4)->group, 0);
  EXPECT_EQ(Find_LastfRow(4)->einw, &Einw_Rows[1]);
}

int lastbilder(int id) { return id == 2 ? 3 : 0; }

TEST_F(PublishedTables, OnlyWithPicturesLeavesLoadCasesWithoutPicturesOut) {
  Einw* e = Make_Einw(1, 1, 1, "E");
  Make_Lastf(1, e, nullptr, "ohne Bild");
  Make_Lastf(2, e, nullptr, "mit Bild");
  Set_Lastbild_Count_Hook(lastbilder);
  Publish_Einw_Tables(1);
  ASSERT_EQ(Lastf_Rows_Used, 1);
  EXPECT_EQ(Lastf_Rows[0].nr, 2);
  EXPECT_EQ(Lastf_Tail->n_lastbilder, 3);
}

int redraws = 0;

// The buttons mark the load-case and imperfection rows or the action rows, set the column
// step from the widest label and redraw the list through the hook.
TEST_F(PublishedTables, SelectionButtons) {
  Einw* e = Make_Einw(1, 1, 1, "E");
  Make_Lastf(1, e, nullptr, "eins");
  Make_Lastf(2, e, nullptr, "zwei");
  Make_Imperf(1, 1, "Imp");
  Publish_Einw_Tables(0);
  EXPECT_EQ(Lastf_Rows[0].unfavourable, 1);
  redraws = 0;
  Set_Lastf_Selection_Redraw_Hook([] { ++redraws; });

  Einw_View_Lastf = 1;
  Einw_View_Mode = 2;
  Select_All_Rows();
  EXPECT_EQ(Lastf_Rows[0].selected + Lastf_Rows[1].selected + Imperf_Rows[0].selected, 3);
  EXPECT_EQ(Einw_Rows[0].selected, 0);
  EXPECT_EQ(Einw_Column_X, Lastf_Rows_Width + 40);
  Lastf_Rows[1].selected = 0;
  Invert_Row_Selection();
  EXPECT_EQ(Lastf_Rows[0].selected, 0);
  EXPECT_EQ(Lastf_Rows[1].selected, 1);
  Select_No_Rows();
  EXPECT_EQ(Lastf_Rows[1].selected + Imperf_Rows[0].selected, 0);

  Einw_View_Lastf = 0;
  Einw_View_Mode = 0;
  Select_All_Rows();
  EXPECT_EQ(Einw_Rows[0].selected, 1);
  EXPECT_EQ(Lastf_Rows[0].selected, 0);
  EXPECT_EQ(Einw_Column_X, Einw_Rows_Width + 30);
  EXPECT_EQ(redraws, 4);
}

}  // namespace
