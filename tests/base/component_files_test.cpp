// Component file names and operations, removal by pattern, temporary files and the host
// path mapping, on a scratch directory of the test.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "base/component_files.h"

namespace fs = std::filesystem;

namespace {

// The module under test keeps its path, its memory of removed files and its temporary files
// between calls, so every test starts and ends with a reset and works in a new directory of its
// own.
class ComponentFilesTest : public ::testing::Test {
 protected:
  // The template is relative, so the directory is made below the current one. mkdtemp writes the
  // final name back into the array, which therefore has to be writable; the absolute form is kept
  // in dir_ for all later paths.
  void SetUp() override {
    Reset_Component_Files();
    char pattern[] = "component-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = fs::absolute(pattern);
    fs::create_directory(dir_ / "temp");
    setenv("ZEP_TEMP", (dir_ / "temp").c_str(), 1);
  }
  // The reset comes first, because it closes the temporary files still open and removes their
  // directory while that directory and ZEP_TEMP still exist.
  void TearDown() override {
    Reset_Component_Files();
    unsetenv("ZEP_TEMP");
    fs::remove_all(dir_);
  }
  void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
  // Lists one level only, and directories as well as files. That is why "temp" from SetUp appears
  // in the expected sets.
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.insert(e.path().filename());
    return out;
  }
  fs::path dir_;
};

// At the limit of 260 characters the prefix alone still forms a name, but four more characters for
// ".INP" do not. Each function reports this in its own way: a null pointer, nonzero from the
// single removal, 0 from the rename and -1 from the removal by pattern.
TEST_F(ComponentFilesTest, PrefixIsCutTo260AndLongerNamesAreRefused) {
  // 300 letters pass the limit however short the scratch directory's own path is.
  const std::string argument = dir_.string() + "/" + std::string(300, 'w');
  EXPECT_EQ(std::strlen(Set_Component_Path(argument.c_str())), 260u);
  EXPECT_EQ(std::string(Get_Component_Path()), argument.substr(0, 260));
  EXPECT_EQ(Open_Component_File(".INP", "w"), nullptr);
  EXPECT_EQ(Component_Filename(".INP"), nullptr);
  EXPECT_NE(Component_Filename(""), nullptr);
  EXPECT_NE(Remove_Component_File(".INP"), 0);
  EXPECT_EQ(Rename_Component_File("", ".INP"), 0);
  EXPECT_EQ(Remove_Component_Files("*.PVW"), -1);
}

// Both kinds of separator end the directory, and a drive letter without a backslash keeps its
// colon: "C:W1" gives "C:". A prefix without any directory, or none at all, falls back to the
// current directory.
TEST_F(ComponentFilesTest, DirectoryOfThePrefix) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  struct Case {
    const char* prefix;
    std::string dir;
  };
  const Case cases[] = {
      {"C:\\Projekt\\Wand\\W1", "C:\\Projekt\\Wand"},
      {"C:W1", "C:"},
      {"/home/bau/W1", "/home/bau"},
      {"W1", cwd},
      {nullptr, cwd},
  };
  for (const Case& c : cases) {
    Set_Component_Path(c.prefix);
    EXPECT_EQ(std::string(Get_Component_Dir()), c.dir) << (c.prefix ? c.prefix : "null");
  }
}

// Prefix and ending are joined with nothing between them, so "W1" and "NWIN.TMP" give
// "W1NWIN.TMP". A null ending counts as an empty one.
TEST_F(ComponentFilesTest, MakeFilenameCutsToTheCallersBuffer) {
  Set_Component_Path("C:\\Wand\\W1");
  char buffer[kComponentNameSize];
  EXPECT_EQ(Make_Component_Filename(buffer, "NWIN.TMP", sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "C:\\Wand\\W1NWIN.TMP");
  EXPECT_EQ(Make_Component_Filename(buffer, nullptr, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "C:\\Wand\\W1");
  char small[12];
  std::memset(small, '#', sizeof small);
  // The prefix has 10 characters by itself. A size of 10 leaves room for 9 of them and the
  // terminator in small[9], so the text is cut before the "1" and small[10] keeps its filler. The
  // null result is what tells the caller about the cut.
  EXPECT_EQ(Make_Component_Filename(small, ".INP", 10), nullptr);
  EXPECT_STREQ(small, "C:\\Wand\\W");
  EXPECT_EQ(small[10], '#');
  EXPECT_EQ(Make_Component_Filename(nullptr, ".INP", 10), nullptr);
}

TEST_F(ComponentFilesTest, FileOperationsWorkOnBackslashPrefixes) {
  EXPECT_EQ(Host_Path("C:\\Wand\\NADS\\1.NAD"), "C:/Wand/NADS/1.NAD");
  EXPECT_EQ(Host_Path(nullptr), "");
  // The backslash has to act as a separator here. Taken literally, it would put a file with a
  // backslash in its name beside the scratch directory, and the check for W1.INP inside it would
  // fail.
  std::string prefix = dir_.string() + "\\W1";
  Set_Component_Path(prefix.c_str());
  std::FILE* f = Open_Component_File(".INP", "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(fs::exists(dir_ / "W1.INP"));
  EXPECT_EQ(Component_File_Exists(".INP"), 1);
  // The answers differ in sense: a rename gives 1 for success, while a removal gives 0 for
  // success, as the C library's remove does.
  EXPECT_EQ(Rename_Component_File(".INP", ".BAK"), 1);
  EXPECT_EQ(names(), (std::set<std::string>{"W1.BAK", "temp"}));
  EXPECT_EQ(Component_File_Exists(".INP"), 0);
  EXPECT_EQ(Rename_Component_File(".INP", ".BAK"), 0);
  EXPECT_EQ(Remove_Component_File(".BAK"), 0);
  EXPECT_NE(Remove_Component_File(".BAK"), 0);
}

TEST_F(ComponentFilesTest, SeveralPatternsAreRemovedInOneCall) {
  for (const char* name : {"W1.INP", "W1N001.PVW", "W1A_46656.PVW", "W1sys.xtr", "W1.OLI",
                           "W10.INP", "W10N001.PVW"})
    touch(name);
  Set_Component_Path((dir_ / "W1").c_str());
  const char* const patterns[] = {"N???.PVW", "A_*.PVW", "SYS.XTR"};
  EXPECT_EQ(Remove_Component_Files(patterns, 3), 3);  // each file once, letters in any case
  EXPECT_EQ(names(), (std::set<std::string>{"W1.INP", "W1.OLI", "W10.INP", "W10N001.PVW",
                                            "temp"}));
  const std::string long_pattern(400, 'x');
  // The usable pattern stands first on purpose. If the list were worked off one by one, W1.OLI
  // would be gone before the overlong pattern was met.
  const char* const too_long[] = {"*.OLI", long_pattern.c_str()};
  EXPECT_EQ(Remove_Component_Files(too_long, 2), -1);  // nothing goes when one cannot be formed
  EXPECT_TRUE(fs::exists(dir_ / "W1.OLI"));
}

// Names that begin with the same letters may belong to another component. W10N001.PVW starts with
// "W1" and the rest would fit "*.PVW", yet it has to stay, as do directories with a matching name
// and files in subdirectories.
TEST_F(ComponentFilesTest, PatternRemovalStaysWithTheComponentsOwnFiles) {
  for (const char* name : {"W1.INP", "W1N001.PVW", "W1T000.pvw", "W1sys2.xtr", "W10.INP",
                           "W10N001.PVW", "X1N001.PVW", "W?.INP", "W?N002.PVW"})
    touch(name);
  fs::create_directory(dir_ / "W1sub.PVW");
  fs::create_directory(dir_ / "sub");
  std::ofstream(dir_ / "sub" / "W1N003.PVW") << "x";

  Set_Component_Path((dir_ / "W1").c_str());
  EXPECT_EQ(Remove_Component_Files("*.PVW"), 2);  // W1N001.PVW and W1T000.pvw
  EXPECT_EQ(Remove_Component_Files("*.XTR"), 1);  // letters in either case
  EXPECT_EQ(Remove_Component_Files("*.PVW"), 0);
  EXPECT_EQ(names(), (std::set<std::string>{"W1.INP", "W10.INP", "W10N001.PVW", "X1N001.PVW",
                                            "W?.INP", "W?N002.PVW", "W1sub.PVW", "sub",
                                            "temp"}));
  EXPECT_TRUE(fs::exists(dir_ / "sub" / "W1N003.PVW"));

  // A wildcard in the component's own name is taken literally.
  Set_Component_Path((dir_ / "W?").c_str());
  EXPECT_EQ(Remove_Component_Files("N00?.PVW"), 1);
  EXPECT_FALSE(fs::exists(dir_ / "W?N002.PVW"));
  EXPECT_TRUE(fs::exists(dir_ / "W10N001.PVW"));
  // A pattern that tries to leave the directory matches no file there. It counts as 0 removed, not
  // as the error -1.
  EXPECT_EQ(Remove_Component_Files("/../*"), 0);

  // Without a base name (no component, or a bare directory) nothing goes.
  Set_Component_Path((dir_.string() + "/").c_str());
  // With an empty base name, "*" would otherwise fit every file in the directory.
  EXPECT_EQ(Remove_Component_Files("*"), 0);
  Set_Component_Path(nullptr);
  EXPECT_EQ(Remove_Component_Files("*"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "W10N001.PVW"));
}

// A pattern list whose removal left nothing is not scanned again until a file it matches
// may have been made through the module. "N002.PVW" is put in place with plain file calls
// after the first removal: it goes only when the step forgot that the list was clean.
TEST_F(ComponentFilesTest, CleanPatternListsAreScannedAgainOnlyWhenAFileMayHaveCome) {
  const char* const patterns[] = {"N???.PVW", "sys2.xtr"};
  const char* const reordered[] = {"sys2.xtr", "N???.PVW"};
  const char* const one_unknown[] = {"N???.PVW", "X???.PVW"};
  // Cleanness is kept for each pattern: writing sys2.xtr makes only that pattern unclean, and a
  // list without it is still skipped.
  const char* const curves_only[] = {"N???.PVW", "N???.PVW"};
  const struct {
    const char* step;
    std::function<void()> between;
    const char* const* list;  // of the second removal
    int removed;              // by the second removal
  } cases[] = {
      {"nothing: the scan is skipped", [] {}, patterns, 0},
      {"read", [] { EXPECT_EQ(Open_Component_File("N003.PVW", "rb"), nullptr); }, patterns, 0},
      {"write a file no pattern takes",
       [] { std::fclose(Open_Component_File(".OLI", "w")); }, patterns, 0},
      {"write", [] { std::fclose(Open_Component_File("N003.PVW", "w")); }, patterns, 2},
      {"append", [] { std::fclose(Open_Component_File("sys2.xtr", "ab")); }, patterns, 2},
      {"rename onto a pattern",
       [this] {
         touch("W1.TMP");
         EXPECT_EQ(Rename_Component_File(".TMP", "N003.PVW"), 1);
       },
       patterns, 2},
      {"file name handed out",
       [] {
         // A name handed out lets the caller create the file without the module seeing it, so
         // asking for the name already counts as a possible write.
         char buffer[kComponentNameSize];
         Make_Component_Filename(buffer, "sys2.xtr", sizeof buffer);
       },
       patterns, 1},
      {"shared file name handed out", [] { Component_Filename("N004.PVW"); }, patterns, 1},
      {"another component path",
       [this] {
         Set_Component_Path((dir_ / "W2").c_str());
         Set_Component_Path((dir_ / "W1").c_str());
       },
       patterns, 1},
      {"new calculation", [] { Forget_Clean_Component_Files(); }, patterns, 1},
      {"patterns in another order", [] {}, reordered, 0},
      {"a pattern not yet found clean", [] {}, one_unknown, 1},
      {"write a file only another pattern takes",
       [this] {
         std::fclose(Open_Component_File("sys2.xtr", "w"));
         // The second list does not take this file, so the step deletes it itself; left behind, it
         // would raise the count of the next case's first removal.
         fs::remove(dir_ / "W1sys2.xtr");
       },
       curves_only, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    // Setting the path forgets the clean lists even when the path is the same. Without this, the
    // list left clean by the previous case would be skipped and W1N001.PVW would stay.
    Set_Component_Path((dir_ / "W1").c_str());
    touch("W1N001.PVW");
    EXPECT_EQ(Remove_Component_Files(patterns, 2), 1);
    touch("W1N002.PVW");
    c.between();
    EXPECT_EQ(Remove_Component_Files(c.list, 2), c.removed);
    EXPECT_EQ(fs::exists(dir_ / "W1N002.PVW"), c.removed == 0);
    fs::remove(dir_ / "W1N002.PVW");
    fs::remove(dir_ / "W1.OLI");
  }
}

// A file found gone is not looked for again until it may have been made through the module:
// the file put back behind the module's back stays unless a step in between forgot it.
TEST_F(ComponentFilesTest, RemoveOnceLooksAgainOnlyWhenTheFileMayHaveCome) {
  const struct {
    const char* step;
    std::function<void()> between;
    bool removed;  // by the second removal
  } cases[] = {
      {"nothing: the disk is not looked at", [] {}, false},
      {"read",
       [] {
         std::FILE* file = Open_Component_File("NMSG.OLI", "r");
         EXPECT_NE(file, nullptr);
         if (file) std::fclose(file);
       },
       false},
      {"write another file", [] { std::fclose(Open_Component_File("CMSG.OLI", "w")); }, false},
      {"write", [] { std::fclose(Open_Component_File("NMSG.OLI", "w")); }, true},
      {"rename onto it",
       [this] {
         touch("W1.TMP");
         EXPECT_EQ(Rename_Component_File(".TMP", "NMSG.OLI"), 1);
       },
       true},
      {"file name handed out", [] { Component_Filename("NMSG.OLI"); }, true},
      {"another component path",
       [this] {
         Set_Component_Path((dir_ / "W2").c_str());
         Set_Component_Path((dir_ / "W1").c_str());
       },
       true},
      {"new calculation", [] { Forget_Clean_Component_Files(); }, true},
  };
  // A file counts as gone both when the first call deleted it and when it was never there. The
  // first call answers 0 in the one case and 1 in the other, but the second call must behave alike
  // in both.
  for (const bool present_at_first : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.step) + (present_at_first ? ", removed at first" : ""));
      Set_Component_Path((dir_ / "W1").c_str());
      if (present_at_first) touch("W1NMSG.OLI");
      EXPECT_EQ(Remove_Component_File_Once("NMSG.OLI"), present_at_first ? 0 : 1);
      EXPECT_FALSE(fs::exists(dir_ / "W1NMSG.OLI"));
      touch("W1NMSG.OLI");
      c.between();
      EXPECT_EQ(Remove_Component_File_Once("NMSG.OLI"), c.removed ? 0 : 1);
      EXPECT_EQ(fs::exists(dir_ / "W1NMSG.OLI"), !c.removed);
      fs::remove(dir_ / "W1NMSG.OLI");
      fs::remove(dir_ / "W1CMSG.OLI");
    }
  }
}

// A file that cannot be removed keeps the list unclean: the next removal scans again.
TEST_F(ComponentFilesTest, AFailedRemovalKeepsThePatternListUnclean) {
  touch("W1N001.PVW");
  touch("W1N002.PVW");
  const fs::path stuck = dir_ / "W1N002.PVW";
  // The flags are read first so that the others on the file are kept. If they cannot be read,
  // nothing is written and the answer is false.
  const auto set_immutable = [&](bool on) {
    const int fd = open(stuck.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  };
  // Setting the flag needs a privileged user and a file system that supports it, so without them
  // the test is skipped instead of failing.
  if (!set_immutable(true)) GTEST_SKIP() << "files cannot be made immutable here (not root)";
  Set_Component_Path((dir_ / "W1").c_str());
  const char* const patterns[] = {"N???.PVW"};
  const int first = Remove_Component_Files(patterns, 1);
  touch("W1N003.PVW");
  const int second = Remove_Component_Files(patterns, 1);
  // Nor does a single file that could not be removed count as gone.
  const int once = Remove_Component_File_Once("N002.PVW");
  // The flag is cleared before the results are checked, because TearDown could not delete an
  // immutable file.
  set_immutable(false);
  EXPECT_EQ(once, 1);
  // Only W1N001.PVW went; the file that could not be removed is not counted, and the call does not
  // answer -1 for it.
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(fs::exists(stuck));
  EXPECT_EQ(second, 1);  // W1N003.PVW was found
  EXPECT_FALSE(fs::exists(dir_ / "W1N003.PVW"));
  // The answer 0 means it was deleted now, so the failed attempt before had not marked it as gone.
  EXPECT_EQ(Remove_Component_File_Once("N002.PVW"), 0);
  EXPECT_FALSE(fs::exists(stuck));
}

// All slots are filled first, so the counts of directory entries below follow from kTempFileSlots
// being five. The files keep a visible name while they are open.
TEST_F(ComponentFilesTest, TemporaryFilesLiveInAPrivateDirectoryAndGoWhenClosed) {
  std::FILE* open[kTempFileSlots];
  for (std::FILE*& f : open) {
    f = Open_Temp_File("w+");
    ASSERT_NE(f, nullptr);
  }
  EXPECT_EQ(Open_Temp_File("w+"), nullptr);  // the sixth

  std::fputs("abc", open[0]);
  std::rewind(open[0]);
  EXPECT_EQ(std::fgetc(open[0]), 'a');

  const fs::path temp = dir_ / "temp";
  ASSERT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1);
  const fs::path private_dir = *fs::directory_iterator(temp);
  struct stat st {};
  ASSERT_EQ(stat(private_dir.c_str(), &st), 0);
  // Only the owner may enter, read or write the directory.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(std::distance(fs::directory_iterator(private_dir), fs::directory_iterator()), 5);

  EXPECT_EQ(Close_Temp_File(open[2]), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(private_dir), fs::directory_iterator()), 4);
  std::FILE* again = Open_Temp_File("w+b");  // the freed slot is used again
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(Close_Temp_File(again), 1);

  // A stream the module did not open is refused with 0 and stays usable, so its owner still has to
  // close it.
  std::FILE* other = std::tmpfile();
  EXPECT_EQ(Close_Temp_File(other), 0);  // not ours: left open
  EXPECT_EQ(std::fputc('x', other), 'x');
  std::fclose(other);
  EXPECT_EQ(Close_Temp_File(nullptr), 0);

  char name[kComponentNameSize];
  ASSERT_EQ(Make_Temp_Filename(name, sizeof name), name);
  EXPECT_EQ(fs::path(name).parent_path(), private_dir);
  EXPECT_TRUE(fs::exists(name));  // made, so the name stays ours
  char tiny[8];
  EXPECT_EQ(Make_Temp_Filename(tiny, sizeof tiny), nullptr);
  // This file has no open stream, so the test deletes it itself; the check below then rests on the
  // four streams still open, which must not be used after the reset.
  fs::remove(name);

  Reset_Component_Files();  // closes the rest and removes the directory
  EXPECT_FALSE(fs::exists(private_dir));
}

}  // namespace
