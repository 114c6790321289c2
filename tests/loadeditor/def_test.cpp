// Saved load structures in "Einwirk.def" of the desk directory (ZEP_DRAM): the bytes a save
// appends, the index with its versions and its limit, loading over existing objects,
// renaming and deleting without touching any other byte, and files that cannot be written.
#include "loadeditor/einw_def.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "screen_checks.h"
#include "structure.h"

namespace {

const std::string kOpen = "\xAE", kClose = "\xAF";

// The lists as a saved entry holds them: the block without its keyword line.
std::string keyless_block() {
  TestFile file(std::tmpfile());
  Set_Einw_Keyless_Blocks(1, kEinwBlockVersion);
  Write_Einw_2003(file.get());
  Set_Einw_Keyless_Blocks(0, kEinwBlockVersion);
  std::rewind(file.get());
  return Rest_Of(file.get());
}

std::string padded(const std::string& name) { return name + std::string(28 - name.size(), ' '); }

std::string header(int nr, const std::string& name) {
  return "\n#" + std::to_string(nr) + " 7 " + kOpen + padded(name) + kClose + "\n";
}

// A block of version 1 ("EINWIRK-2001" without keyword): one action, one load case.
const std::string kVersion1Block = " 1 1 1 1 0 0\n 1 1 1 1 2 " + kOpen + "Altlast" + kClose +
                                   "\n -1\n 1 1 1 1 0 " + kOpen + "LF alt" + kClose +
                                   "\n -1\n -1\n -1\n";

class SavedDefinitions : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    setenv("ZEP_DRAM", dram.path().c_str(), 1);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  void TearDown() override {
    unsetenv("ZEP_DRAM");
    EditorTest::TearDown();
  }
  std::string file() const { return dram.file("Einwirk.def"); }
  std::string bytes() const { return Read_File_Bytes(file()); }
  static int save(const std::string& name) {
    char field[29];
    std::snprintf(field, sizeof field, "%s", name.c_str());
    return Save_Einw_Def(field);
  }
  TempDir dram;
};

TEST_F(SavedDefinitions, SaveAppendsTheHeaderAndTheBlockWithoutKeyword) {
  Write_File_Bytes(file(), "vorher\n");
  Einw* e = Make_Einw(1, 1, 1, "Eigengewicht");
  Make_Lastf(1, e, nullptr, "LF1");
  Set_Alt_Group_Name(1, "Wind");
  // Through the sheet: the save tab, the name typed, its OK; name frames become quotes.
  for (const char* event : {"button 10001", "type Schema «A»", "button 101"})
    ASSERT_TRUE(Winlib_Queue(event));
  Edit_Einw_Def();
  EXPECT_EQ(Winlib_Queued_Events(), 0);
  const std::string first = "vorher\n" + header(0, "Schema \"A\"") + keyless_block();
  EXPECT_TRUE(Bytes_Equal(bytes(), first));
  // The sheet closed, a box says where the definitions went.
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines,
            (std::vector<std::string>{"Die aktuellen Definitionen wurden unter der Bezeichnung",
                                      "\"Schema \"A\"\"", "schreibtischbezogen gespeichert."}));
  // The number is the count of entries listed, the name field keeps its blanks.
  EXPECT_EQ(save("Zweites"), 1);
  EXPECT_TRUE(Bytes_Equal(bytes(), first + header(1, "Zweites") + keyless_block()));
  // A name of blanks is refused with a message.
  EXPECT_EQ(save("   "), 0);
  EXPECT_NE(Box_With_Line("Bitte wählen Sie eine lesbare Bezeichnung."_cp), nullptr);
  ASSERT_EQ(Read_Einw_Def_Index(), 2);
  EXPECT_EQ(std::string(Einw_Def_Index()[1].name), padded("Zweites"));
  EXPECT_EQ(Einw_Def_Index()[1].version, 7);
}

TEST_F(SavedDefinitions, IndexTakesVersionOneWithoutNumberAndStopsAtThirtyThree) {
  std::string all = "\n#0 " + kOpen + "Alt" + kClose + "\n" + kVersion1Block;
  for (int i = 1; i < 40; ++i) all += header(i, "E" + std::to_string(i)) + " 0 0 0 0 0 0 0 0\n";
  Write_File_Bytes(file(), all);
  ASSERT_EQ(Read_Einw_Def_Index(), kEinwDefMax);
  EXPECT_EQ(Einw_Def_Index()[0].version, 1);
  EXPECT_EQ(std::string(Einw_Def_Index()[0].name), "Alt");
  EXPECT_EQ(Einw_Def_Index()[32].nr, 32);
  // The version-1 block is read as such.
  EXPECT_EQ(Load_Einw_Def(0), 1);
  ASSERT_EQ(Einw_Count, 1);
  EXPECT_EQ(std::string(Einw_Head->name), "Altlast                 ");
  ASSERT_EQ(Lastf_Count, 1);
  EXPECT_EQ(Lastf_Head->einw, Einw_Head);
}

TEST_F(SavedDefinitions, LoadWarnsThenReplacesObjectsAndGroupNamesAndDropsImperfections) {
  Einw* saved = Make_Einw(1, 1, 1, "Gespeichert");
  Make_Lastf(1, saved, nullptr, "LF gespeichert");
  Make_Imperf(1, 1, "Schiefstellung");
  Set_Alt_Group_Name(1, "Wind");
  ASSERT_EQ(save("Vorlage"), 1);
  Free_All_Einw();
  Make_Einw(1, 2, 1, "Aktuell");
  Set_Alt_Group_Name(0, "alt");
  Set_Alt_Group_Name(1, "");
  Einw_Imperf_Types = 0;  // the wall offers no imperfections
  Read_Einw_Def_Index();
  ASSERT_TRUE(Winlib_Queue("answer yes"));
  EXPECT_EQ(Load_Einw_Def(0), 1);
  const WinlibBox* box = Box_With_Line("wird die aktuellen Definitionen überschreiben!"_cp);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->lines.size(), 8u);
  EXPECT_EQ(box->lines.back(), "Wollen Sie das wirklich?");
  ASSERT_EQ(Einw_Count, 1);
  EXPECT_EQ(std::string(Einw_Head->name), "Gespeichert             ");
  EXPECT_EQ(Lastf_Count, 1);
  EXPECT_EQ(Imperf_Count, 0);
  EXPECT_EQ(std::string(Get_Alt_Group_Name(0)), "");
  EXPECT_EQ(std::string(Get_Alt_Group_Name(1)), "Wind");
  // "no" keeps what is there.
  ASSERT_TRUE(Winlib_Queue("answer no"));
  Make_Einw(2, 2, 1, "Neu");
  EXPECT_EQ(Load_Einw_Def(0), 0);
  EXPECT_EQ(Einw_Count, 2);
}

TEST_F(SavedDefinitions, RenameRewritesOnlyTheHeader) {
  // The first entry was saved without version and with a short name: its new header is
  // longer and must not run into its block.
  const std::string tail = header(1, "Zweites") + " 0 0 0 0 0 0 0 0\n -1\n";
  Write_File_Bytes(file(), "\n#0 " + kOpen + "A" + kClose + "\n" + kVersion1Block + tail);
  Read_Einw_Def_Index();
  char name[29] = "Neuer Name";
  EXPECT_EQ(Rename_Einw_Def(0, name), 1);
  EXPECT_TRUE(Bytes_Equal(bytes(), "\n#0 1 " + kOpen + padded("Neuer Name") + kClose + "\n" +
                                       kVersion1Block + tail));
  EXPECT_EQ(std::string(Einw_Def_Index()[0].name), padded("Neuer Name"));
}

TEST_F(SavedDefinitions, DeleteCutsExactlyTheEntrysBlock) {
  const std::string e0 = header(0, "Null") + " 0 0 0 0 0 0 0 0\n -1\n";
  const std::string e1 = header(1, "Eins") + " 1 0 0 0 0 0 0 0\n -1\n";
  const std::string e2 = header(2, "Zwei") + " 2 0 0 0 0 0 0 0\n -1\n";
  struct Case {
    const char* what;
    std::string before;
    int position;
    std::string after;
  };
  const Case cases[] = {
      {"the only entry", e0, 0, ""},
      {"the first", e0 + e1 + e2, 0, e1 + e2},
      {"the middle one", e0 + e1 + e2, 1, e0 + e2},
      {"the last", e0 + e1 + e2, 2, e0 + e1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write_File_Bytes(file(), c.before);
    Read_Einw_Def_Index();
    EXPECT_EQ(Delete_Einw_Def(c.position), 1);
    EXPECT_TRUE(Bytes_Equal(bytes(), c.after));
  }
  // Past the 33 listed entries: deleting the 33rd keeps the unlisted ones behind it.
  std::string all, kept;
  for (int i = 0; i < 36; ++i) {
    const std::string entry = header(i, "E" + std::to_string(i)) + " 0 0 0 0 0 0 0 0\n -1\n";
    all += entry;
    if (i != 32) kept += entry;
  }
  Write_File_Bytes(file(), all);
  Read_Einw_Def_Index();
  EXPECT_EQ(Delete_Einw_Def(32), 1);
  EXPECT_TRUE(Bytes_Equal(bytes(), kept));
}

TEST_F(SavedDefinitions, WithoutDirectoryTheListsAreEmptyAndNothingIsWritten) {
  setenv("ZEP_DRAM", dram.file("fehlt").c_str(), 1);
  Winlib_Reset();  // the environment is read anew
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Make_Einw(1, 1, 1, "G");
  EXPECT_EQ(Read_Einw_Def_Index(), 0);
  EXPECT_EQ(save("Schema"), 0);
  EXPECT_EQ(Read_File_Bytes(dram.file("fehlt/Einwirk.def")), "");
}

TEST_F(SavedDefinitions, ASaveThatCannotBeWrittenLeavesTheFileAndSaysSo) {
  const std::string before = header(0, "Alt") + " 0 0 0 0 0 0 0 0\n -1\n";
  Write_File_Bytes(file(), before);
  for (int i = 1; i <= 40; ++i) Make_Einw(i, 2, 1, "Einwirkung mit langem Namen");
  // Files may not grow past 1 kB: the block does not fit.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int saved = save("Neu");
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(Bytes_Equal(bytes(), before));
  EXPECT_NE(Box_With_Line("konnte nicht geschrieben werden; sie bleibt, wie sie war."), nullptr);
}

}  // namespace
