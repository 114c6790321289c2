// The actions' block inside the component's input file, read and written by the input file's
// own reader and writer with the block registered in its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "component/component.h"
#include "component/input_blocks.h"
#include "component/input_file.h"
#include "loads/check_file.h"
#include "loads/input_block.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "wall_types.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

class InputBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Test_Wall_Types();
    Register_Einwirkungen_Block();
    // The wall as a new component has it: a record the file's reader takes back (one stage).
    Init_ComponentData(c.get());
  }
  void TearDown() override {
    Reset_All_State();
    EXPECT_EQ(Wall_Calls.alive, 0) << "application data leaked or freed twice";
  }

  int read(const std::string& bytes) {
    TestFile file = File_With(bytes);
    return Read_Input_File(file.get(), c.get());
  }
  std::string written(int expected_result = 0) {
    TestFile file(std::tmpfile());
    EXPECT_EQ(Write_Input_File(file.get(), c.get()), expected_result);
    return File_Bytes(file.get());
  }

  std::unique_ptr<ComponentData> c = std::make_unique<ComponentData>();
};

std::string template_bytes() {
  const char* home = std::getenv("TARNO_HOME");
  return Read_File_Bytes(std::string(home != nullptr ? home : "data") + "/LEER_001.INP");
}

// The current set of one action with a folder and a load case in it.
void make_current_set() {
  Cur_Einwirkungsgruppe = Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Einwirkung* e = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 1, 2, 3, 2, 2, "Verkehr", 0, nullptr);
  Lastfallgruppe* g = Create_Lastfallgruppe_In(e, 30, 0, 4, 4, "Gruppe A", 0, nullptr, nullptr);
  Lastfall* lf = Create_Lastfall_In(e, 1, 5, 5, "Kran", 1, nullptr, g);
  static_cast<TestLastfallSettings*>(lf->data)->stages[3] = 1;
}

TEST_F(InputBlock, LoadStructureTravelsThroughTheInputFile) {
  ASSERT_EQ(read(template_bytes()), 0);
  ASSERT_NE(Cur_Einwirkungsgruppe, nullptr);
  EXPECT_EQ(Count_Einwirkung(Cur_Einwirkungsgruppe), 0) << "the template holds no actions";

  make_current_set();
  const std::string first = written();
  std::string flags = "0 0 0 1 ";
  for (int i = 4; i < 20; ++i) flags += "0 ";
  const std::string block = Utf8_To_Cp850(
      "1\n0x1 2 «Verkehr» 2 0\n0 2 3 1 0\n1\n0x1e 4 «Gruppe A» 4 0\n-1\n0 0\n"
      "1\n0x1 5 «Kran» 5 0\n4\n1\n3   20 " + flags + "0 1 2 0 \n0\n");
  EXPECT_NE(first.find(block), std::string::npos) << "the block as the writer of the set puts it";
  ASSERT_EQ(read(first), 0);
  EXPECT_FALSE(Input_File_Read_Failed());
  Lastfall* lf = Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0);
  ASSERT_NE(lf, nullptr);
  EXPECT_STREQ(lf->group->head.name, "Gruppe A");
  EXPECT_EQ(static_cast<TestLastfallSettings*>(lf->data)->stages[3], 1);
  EXPECT_TRUE(Bytes_Equal(written(), first));
}

TEST_F(InputBlock, AFailedBlockLeavesAnEmptySetAndTellsTheUser) {
  make_current_set();
  std::string bytes = written();
  // The load case names a folder number the action does not have.
  const std::string group_line = Utf8_To_Cp850("«Kran» 5 0\n4\n");
  const std::size_t at = bytes.find(group_line);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, group_line.size(), Utf8_To_Cp850("«Kran» 5 0\n7\n"));

  read(bytes);
  ASSERT_NE(Cur_Einwirkungsgruppe, nullptr) << "never a null current set";
  EXPECT_EQ(Count_Einwirkung(Cur_Einwirkungsgruppe), 0);
  EXPECT_TRUE(Input_File_Read_Failed());
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Fehler beim Lesen der Einwirkungen und Lastfälle !"_cp);
  EXPECT_NE(written().find("\n0\n"), std::string::npos) << "saving writes the empty block";
}

TEST_F(InputBlock, ReadingAFileDropsTheCheckSetOfTheReplacedStructure) {
  // A check set left from a calculation on the previous component names its load case.
  make_current_set();
  const std::string bytes = written();
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  Nachweis* check = Create_Nachweis_In(Cur_Nachweisgruppe, 0, 1, 1, "N", 0, nullptr);
  Lastkollektiv* collective = Create_Lastkollektiv(2, 1, 1, "K");
  ASSERT_TRUE(Add_Lastkollektiv(check, collective));
  Add_Lastkollektiv_Eintrag(collective, kEntryLastfall,
                            Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0), 1.35, 1.0, 1.0, 1.0);

  ASSERT_EQ(read(bytes), 0);
  if (Cur_Nachweisgruppe != nullptr) {  // the sanitizers see an entry into freed load cases
    TestFile file(std::tmpfile());
    Write_Nachweisgruppe(file.get(), Cur_Nachweisgruppe);
  }
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);
}

// The ids of actions and load cases are the keys the checks and the editor find them by: 1
// or above, each action's and each load case's (over all actions) its own. Any such id reads
// back, the imperfections' 9999999 among them; one that is "none" (-1), 0 or another's is a
// read error of its head's line.
TEST_F(InputBlock, IdsOfActionsAndLoadCasesAreOneOrAboveAndTheirOwn) {
  struct Case {
    const char* what;
    int32_t action[2], lastfall[2];
    const char* refused;  // the head named by the read-error box (UTF-8); null: read
  };
  const Case cases[] = {
      {"ids 1 and 2", {1, 2}, {1, 2}, nullptr},
      {"ids far apart", {9999999, 3}, {50001, 7}, nullptr},
      {"action id -1", {1, -1}, {1, 2}, "0x1 -1 «Verkehr» 2 0"},
      {"action id 0", {0, 2}, {1, 2}, "0x0 0 «Eigengewicht» 1 0"},
      {"action id twice", {2, 2}, {1, 2}, "0x1 2 «Verkehr» 2 0"},
      {"load-case id -1", {1, 2}, {-1, 2}, "0x1 -1 «G» 1 0"},
      {"load-case id twice, in two actions", {1, 2}, {4, 4}, "0x1 4 «Q» 2 0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Cur_Einwirkungsgruppe = Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
    Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    const char* const names[2][2] = {{"Eigengewicht", "G"}, {"Verkehr", "Q"}};
    for (int i = 0; i < 2; ++i) {
      Einwirkung* e = Create_Einwirkung_In(Cur_Einwirkungsgruppe, i, 2, 3, k.action[i], i + 1,
                                           names[i][0], 0, nullptr);
      Create_Lastfall_In(e, 1, k.lastfall[i], i + 1, names[i][1], 1, nullptr, nullptr);
    }
    const std::string bytes = written();
    Init_ComponentData(c.get());
    const std::size_t boxes = Winlib_Boxes().size();

    const int result = read(bytes);

    if (k.refused == nullptr) {
      EXPECT_EQ(result, 0);
      ASSERT_EQ(Count_All_Lastfall(Cur_Einwirkungsgruppe), 2);
      for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Get_Einwirkung(Cur_Einwirkungsgruppe, i)->head.id, k.action[i]);
        EXPECT_EQ(Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, i)->head.id, k.lastfall[i]);
      }
      continue;
    }
    EXPECT_TRUE(Input_File_Lines_Refused());
    EXPECT_EQ(Count_Einwirkung(Cur_Einwirkungsgruppe), 0);
    bool named = false;
    for (std::size_t b = boxes; b < Winlib_Boxes().size(); ++b)
      named = named || Winlib_Boxes()[b].lines ==
                           std::vector<std::string>{"Fehler beim Lesen der Eingabedatei in Zeile:",
                                                    Utf8_To_Cp850(k.refused)};
    EXPECT_TRUE(named) << "the box names the head";
  }
}

TEST_F(InputBlock, AMissingSetIsWrittenAsTheEmptyBlock) {
  TestFile file(std::tmpfile());
  EXPECT_EQ(Write_Einwirkungen_Block(file.get(), nullptr), 1);
  EXPECT_EQ(File_Bytes(file.get()), "0\n");
}

}  // namespace
