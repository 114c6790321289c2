// The installation's output control of the wall (data/OBJS0081.PSL, L0000081.PSL,
// X0000081.PSL and the default selections S0000081.PSL, Y0000081.PSL) as the program uses
// them through the input file: every chapter the wall asks for is selected on a fresh
// component, the engineer's choices are saved beside the input file and read back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "component/component.h"
#include "component/input_file.h"
#include "platform/winlib/testing.h"
#include "resultout/library.h"
#include "resultout/output_selection.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

std::string installed(const std::string& name) { return std::string(std::getenv("TARNO_HOME")) + "/" + name; }

// The keys the wall's print lists ask (chapters, system plot, earth pressure, checks) and
// the outputs of its result types 15 and 5.
const int kWallKeys[] = {
    1001,  1002,  1003,  1004,  1005,  1006,  1007,  1008,  1009,    1010,    1011,
    1001002, 1001003, 1011005, 1014005, 1101, 1102, 1103, 1104, 1105, 1106, 1201, 1202,
    1203,  11005, 11006, 11007, 11008, 11011, 11012, 11013, 11014, 14011, 14012, 14013,
    15747, 15217, 15702, 15230, 15231, 15714, 15232, 15233, 15234, 15751, 15257, 15258,
    15259, 15260, 15400, 15401, 15402, 15403, 15404, 15405, 5205,  5259,  5260};

class WallSelections : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Register_Resultout();
    Set_Component_Path(dir_.file("WAND").c_str());
    installed_print_ = Read_File_Bytes(installed("S0000081.PSL"));
  }
  void TearDown() override { Reset_All_State(); }

  // Reads the template as the component's input file: the selections come with it.
  void read_input_file() {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(installed("LEER_001.INP").c_str(), "r"), std::fclose);
    ASSERT_TRUE(file);
    Read_Input_File(file.get(), component_.get());
  }

  TempDir dir_{"tarno-wall-psl"};
  std::unique_ptr<ComponentData> component_ = std::make_unique<ComponentData>();
  std::string installed_print_;
};

}  // namespace

TEST_F(WallSelections, FreshComponentSelectsEveryChapterOfTheWall) {
  read_input_file();
  for (int key : kWallKeys) EXPECT_EQ(Is_Output_Selected(0, key), 1) << key;
  EXPECT_EQ(Is_Output_Selected(0, 99999), 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// The installed default selections are what the program's own writer gives for the
// installed definitions with every object on and every node in mode 1.
TEST_F(WallSelections, InstalledDefaultSelectionsAreTheWritersOutput) {
  ASSERT_EQ(Read_Output_Control_File(), 1);
  Build_Output_Selections();
  for (int which : {0, 1}) {
    OutputSelection* s = Output_Selection(which);
    ASSERT_NE(s, nullptr);
    Clear_Selection_States(s);
    for (auto& node : s->nodes)
      for (OutputObjectState& st : node->objectStates) st.state = 1;
    Default_Selection_States(s);
    TempDir out("tarno-psl-out");
    const std::string name = which ? "Y0000081.PSL" : "S0000081.PSL";
    std::FILE* f = std::fopen(out.file(name).c_str(), "w");
    ASSERT_EQ(Write_Selection_File(f, s, 0), 1);
    std::fclose(f);
    const std::string expected = Read_File_Bytes(out.file(name));
    if (!Bytes_Equal(Read_File_Bytes(installed(name)), expected)) {
      Write_File_Bytes(name + ".new", expected);
      ADD_FAILURE() << "data/" << name << " is not the writer's output; see " << name << ".new";
    }
  }
}

TEST_F(WallSelections, SwitchedOffChapterIsSavedBesideTheInputFileAndReadBack) {
  read_input_file();
  Set_Output_Selected(0, 1001, 0);
  ASSERT_EQ(Write_Output_Selection_Files(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir_.file("WANDS000.PSL")));
  EXPECT_TRUE(std::filesystem::exists(dir_.file("WANDY000.PSL")));

  read_input_file();
  for (int key : {1001, 1002, 1003, 1004, 1005}) EXPECT_EQ(Is_Output_Selected(0, key), 0) << key;
  EXPECT_EQ(Is_Output_Selected(0, 1010), 1);
  EXPECT_EQ(Is_Output_Selected(0, 1001002), 1);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(installed("S0000081.PSL")), installed_print_));

  Set_Output_Selected(0, 1001, 1);
  for (int key : {1002, 1003, 1004, 1005}) EXPECT_EQ(Is_Output_Selected(0, key), 1) << key;

  // Without the component's file the installed defaults come back on every read.
  std::filesystem::remove(dir_.file("WANDS000.PSL"));
  read_input_file();
  EXPECT_EQ(Is_Output_Selected(0, 1002), 1);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

// The superposed active loads and the passive/active and resulting loads are two switches
// of one level in the installed print definition: switching off either leaves the other
// and its chapters selected.
TEST_F(WallSelections, SuperposedLoadSwitchesAreIndependent) {
  read_input_file();
  const struct {
    int off;
    std::vector<int> gone, kept;
  } cases[] = {
      {1014005, {1014005, 14011, 14012, 14013}, {1011005, 11011, 11012, 11006, 11013, 11014, 11007}},
      {1011005, {1011005, 11011, 11012, 11006, 11013, 11014, 11007}, {1014005, 14011, 14012, 14013}},
  };
  for (const auto& c : cases) {
    Set_Output_Selected(0, c.off, 0);
    for (int key : c.gone) EXPECT_EQ(Is_Output_Selected(0, key), 0) << c.off << ": " << key;
    for (int key : c.kept) EXPECT_EQ(Is_Output_Selected(0, key), 1) << c.off << ": " << key;
    Set_Output_Selected(0, c.off, 1);
  }
}

// The print file cannot be replaced (a directory stands under its name): its box, and the
// screen file is still written.
TEST_F(WallSelections, FailedPrintFileStillWritesTheScreenFile) {
  read_input_file();
  std::filesystem::create_directory(dir_.file("WANDS000.PSL"));
  EXPECT_EQ(Write_Output_Selection_Files(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Fehler beim Schreiben", "der Auswahldatei (Druckausgabe) !!!"}));
  EXPECT_EQ(Read_File_Bytes(dir_.file("WANDY000.PSL")), "-1\n");
}

// A damaged print file whose copy cannot be made (a directory stands under the copy's
// name) is not replaced: the save fails with its box and the file stays as it was.
TEST_F(WallSelections, DamagedFileThatCannotBeKeptAsideIsNotReplaced) {
  const std::string damaged = "0 1 1 1001 0x6";
  const std::string file = dir_.write("WANDS000.PSL", damaged);
  std::filesystem::create_directory(file + ".bak");
  read_input_file();
  const std::size_t read_boxes = Winlib_Boxes().size();
  EXPECT_EQ(Write_Output_Selection_Files(), 0);
  ASSERT_EQ(Winlib_Boxes().size(), read_boxes + 1);
  EXPECT_EQ(Winlib_Boxes().back().lines,
            (std::vector<std::string>{"Fehler beim Schreiben", "der Auswahldatei (Druckausgabe) !!!"}));
  EXPECT_EQ(Read_File_Bytes(file), damaged);
  EXPECT_EQ(Read_File_Bytes(dir_.file("WANDY000.PSL")), "-1\n");
}

TEST_F(WallSelections, ReadOnlyComponentDirectoryKeepsTheOldSelectionFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only directory";
  read_input_file();
  const std::string old = "-1\n";
  const std::string file = dir_.write("WANDS000.PSL", old);
  ::chmod(dir_.path().c_str(), 0500);
  Set_Output_Selected(0, 1001, 0);
  EXPECT_EQ(Write_Output_Selection_Files(), 0);
  ::chmod(dir_.path().c_str(), 0700);
  EXPECT_EQ(Winlib_Boxes().size(), 2u) << "the screen file is still attempted";
  EXPECT_EQ(Read_File_Bytes(file), old);
}
