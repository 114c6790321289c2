// The default load structure: the records it makes, its block in the input file's form, and
// that a refused step leaves a valid current set and leaks nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/default_loadcases.h"
#include "loads/load_file.h"
#include "loads/load_model.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class DefaultLoadcases : public testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

void ExpectHead(const ZEPParamHead& head, int type, int id, int number, const char* name) {
  EXPECT_EQ(head.type, type);
  EXPECT_EQ(head.id, id);
  EXPECT_EQ(head.number, number);
  EXPECT_STREQ(head.name, name);
}

TEST_F(DefaultLoadcases, BuildsTwoActionsAGroupAndTwoLoadCases) {
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();  // an old set, replaced and freed
  ASSERT_EQ(Create_Default_Loadcases(), 1);
  const Einwirkungsgruppe* set = Cur_Einwirkungsgruppe;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(Count_Einwirkung(set), 2);
  const Einwirkung* permanent = Get_Einwirkung(set, 0);
  ExpectHead(permanent->head, 0, 1, 1, "Staendige Einwirkung 1");
  EXPECT_EQ(permanent->kind, 1);
  EXPECT_EQ(permanent->category, 3);
  EXPECT_EQ(Count_Lastfall(permanent), 0);
  EXPECT_EQ(Count_Lastfallgruppe(permanent), 0);

  Einwirkung* variable = Get_Einwirkung(set, 1);
  ExpectHead(variable->head, 1, 2, 2, "veraenderliche Einwirkung 1");
  EXPECT_EQ(variable->kind, 2);
  EXPECT_EQ(variable->category, 3);
  ASSERT_EQ(Count_Lastfallgruppe(variable), 1);
  const Lastfallgruppe* group = Get_Lastfallgruppe(variable, 0);
  ExpectHead(group->head, 30, 1, 1, "Gruppe 1");
  EXPECT_EQ(group->owner, variable);
  ASSERT_EQ(Count_Lastfall(variable), 2);
  for (int i = 0; i < 2; ++i) {
    const Lastfall* lastfall = Get_Lastfall(variable, i);
    ExpectHead(lastfall->head, 31, i + 1, i + 1, i == 0 ? "Lastfall 1" : "Lastfall 2");
    EXPECT_EQ(lastfall->group, group);
    EXPECT_EQ(lastfall->owner, variable);
  }
  EXPECT_TRUE(Winlib_Boxes().empty());

  // The block as the input file carries it: heads in hex type, names in « », kind id 0 as
  // no application types are registered here; groups and load cases under the second action.
  TempDir dir("default_loadcases");
  std::FILE* file = std::fopen(dir.file("block.txt").c_str(), "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Write_Einwirkungsgruppe(file, set), 1);
  std::fclose(file);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file("block.txt")),
                          Read_File_Bytes(Fixture_Path("frame", "default_loadcases.txt"))));
}

// Every step refused in turn: the box, 0, and a current set that holds what was added before
// (the address sanitiser sees a leak or a freed record).
TEST_F(DefaultLoadcases, RefusedStepShowsTheBoxAndKeepsAValidSet) {
  const struct {
    int step;
    int actions;
    int groups;
    int cases;
  } rows[] = {{1, -1, 0, 0}, {2, 0, 0, 0}, {3, 1, 0, 0}, {4, 2, 0, 0}, {5, 2, 1, 0}, {6, 2, 1, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.step);
    Reset_All_State();
    Set_Default_Loadcases_Failing_Step(row.step);
    EXPECT_EQ(Create_Default_Loadcases(), 0);
    ASSERT_EQ(Winlib_Boxes().size(), 1u);
    ASSERT_EQ(Winlib_Boxes()[0].lines.size(), 1u);
    EXPECT_EQ(Winlib_Boxes()[0].lines[0], "Fehler passiert");
    if (row.actions < 0) {
      EXPECT_EQ(Cur_Einwirkungsgruppe, nullptr);
      continue;
    }
    ASSERT_NE(Cur_Einwirkungsgruppe, nullptr);
    EXPECT_EQ(Count_Einwirkung(Cur_Einwirkungsgruppe), row.actions);
    if (row.actions == 2) {
      const Einwirkung* variable = Get_Einwirkung(Cur_Einwirkungsgruppe, 1);
      EXPECT_EQ(Count_Lastfallgruppe(variable), row.groups);
      EXPECT_EQ(Count_Lastfall(variable), row.cases);
    }
  }
}

}  // namespace
