// The checked replacement of a whole file: the new content replaces the old only when
// everything was written; the permissions stay; a failure leaves the old file untouched and
// no temporary file behind.
#include "base/file_replace.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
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

}  // namespace
