// The checked replacement of a whole file: the new content replaces the old only when
// everything was written; the permissions stay; a failure leaves the old file untouched and
// no temporary file behind.
#include "base/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "support/file_bytes.h"
#include "support/files.h"

namespace {

int entries(const std::string& dir) {
  int n = 0;
  DIR* d = opendir(dir.c_str());
  while (const dirent* e = readdir(d))
    if (e->d_name[0] != '.') ++n;
  closedir(d);
  return n;
}

TEST(FileReplace, ReplacesWholeAndKeepsThePermissions) {
  TempDir dir;
  const std::string path = dir.write("WAND.INP", "alt\n");
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  EXPECT_EQ(Replace_File_Checked(path.c_str(),
                                 [](std::FILE* f) { return std::fputs("neu\n", f) < 0 ? 1 : 0; }),
            0);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(path), "neu\n"));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
  EXPECT_EQ(entries(dir.path()), 1);
}

TEST(FileReplace, FailuresLeaveTheOldFile) {
  TempDir dir;
  const std::string path = dir.write("WAND.INP", "alt\n");
  // The writer gives up half-way: its result comes back, the old file stays.
  EXPECT_EQ(Replace_File_Checked(path.c_str(),
                                 [](std::FILE* f) {
                                   std::fputs("halb", f);
                                   return 102;
                                 }),
            102);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(path), "alt\n"));
  EXPECT_EQ(entries(dir.path()), 1);
  // No directory to put the temporary file in; no name at all.
  const auto nothing = [](std::FILE*) { return 0; };
  EXPECT_EQ(Replace_File_Checked(dir.file("fehlt/WAND.INP").c_str(), nothing), kReplaceFailed);
  EXPECT_EQ(Replace_File_Checked("", nothing), kReplaceFailed);
  EXPECT_EQ(Replace_File_Checked(nullptr, nothing), kReplaceFailed);
}

TEST(FileReplace, ProgramNamesWithBackslashes) {
  TempDir dir;
  const std::string name = dir.path() + "\\neu.txt";
  EXPECT_EQ(Replace_File_Checked(name.c_str(), [](std::FILE* f) { return std::fputs("x", f) < 0; }),
            0);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file("neu.txt")), "x"));
}

std::set<std::string> names(const std::string& dir) {
  std::set<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    found.insert(e.path().filename().string());
  return found;
}

// A save killed with SIGKILL half-way leaves its temporary file under the program's own
// name; the next save of the same file removes it, and only it: another file's temporary
// file, names that merely look alike, a link and one that a running save holds stay.
TEST(FileReplace, NextSaveRemovesTheLeftoverOfAKilledSave) {
  TempDir dir;
  const std::string path = dir.write("WAND.INP", "alt\n");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Replace_File_Checked(path.c_str(), [](std::FILE* f) {
      std::fputs("halb", f);
      std::fflush(f);
      ::raise(SIGKILL);
      return 0;
    });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::set<std::string> left = names(dir.path());
  left.erase("WAND.INP");
  ASSERT_EQ(left.size(), 1u);
  const std::string leftover = *left.begin();
  EXPECT_EQ(leftover.rfind(std::string("WAND.INP") + kReplaceTempMarker, 0), 0u) << leftover;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(path), "alt\n"));

  const std::string marker = kReplaceTempMarker;
  const std::set<std::string> kept = {
      "WANDS000.PSL" + marker + "a1B2c3",  // another file of the component
      "WAND.INP" + marker + "a1B2c",       // five characters
      "WAND.INP" + marker + "a1B2c3d",     // seven
      "WAND.INP" + marker + "a1B-c3",      // not mkstemp's letters
      "XWAND.INP" + marker + "a1B2c3",     // a longer name
      "WAND.INP.a1B2c3",                   // without the marker
  };
  for (const std::string& name : kept) dir.write(name, "x");
  const std::string outside = dir.write("draussen", "bleibt");
  const std::string link = dir.file("WAND.INP" + marker + "Link00");
  ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
  // A save under way in another process holds its file locked.
  const std::string running = dir.write("WAND.INP" + marker + "Laeuft", "x");
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(Replace_File_Checked(path.c_str(),
                                 [](std::FILE* f) { return std::fputs("neu\n", f) < 0 ? 1 : 0; }),
            0);
  ::close(held);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(path), "neu\n"));
  std::set<std::string> expected = kept;
  expected.insert({"WAND.INP", "draussen", "WAND.INP" + marker + "Link00",
                   "WAND.INP" + marker + "Laeuft"});
  EXPECT_EQ(names(dir.path()), expected);
  EXPECT_EQ(Read_File_Bytes(outside), "bleibt");
}

}  // namespace
