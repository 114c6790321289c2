// The section search of annex files: found, stop keyword met and end of file, with the file
// position each leaves, and the number behind a keyword.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/section_search.h"
#include "support/files.h"

namespace {

struct OpenFile {
  std::FILE* file;
  explicit OpenFile(const std::string& path) : file(std::fopen(path.c_str(), "r")) {}
  ~OpenFile() {
    if (file != nullptr) std::fclose(file);
  }
};

std::string rest(std::FILE* file) {
  std::string out;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) out.push_back(char(c));
  return out;
}

TEST(SectionSearch, StopKeywordEndsTheSearchWhereItBegan) {
  TempDir dir;
  // An older annex file: the current block lacks its EC3 part, the next block has one.
  OpenFile f(dir.write("old.def", "#NAD\n 1 \xAE" "A\xAF\n EC2 Parameter\n 1.5\n#NAD\n"
                                  " 2 \xAE" "B\xAF\n EC3-1 Parameter\n"));
  char line[16];
  ASSERT_NE(std::fgets(line, sizeof line, f.file), nullptr);
  const long start = std::ftell(f.file);
  EXPECT_EQ(Find_NAD_Section(f.file, " EC3-1 Parameter", "#NAD", nullptr), 2);
  EXPECT_EQ(std::ftell(f.file), start);
  EXPECT_EQ(Find_NAD_Section(f.file, " EC2 Parameter", "#NAD", nullptr), 1);
  EXPECT_EQ(rest(f.file).substr(0, 5), " 1.5\n");
}

TEST(SectionSearch, EndOfFileGivesZeroAndTheStartPosition) {
  TempDir dir;
  OpenFile f(dir.write("a.NAD", "NAD/Version 1\n\n#EC2\n"));
  EXPECT_EQ(Find_NAD_Section(f.file, "#EC9", nullptr, nullptr), 0);
  EXPECT_EQ(std::ftell(f.file), 0);
  // And the file can still be read from there.
  EXPECT_EQ(Find_NAD_Section(f.file, "#EC2", nullptr, nullptr), 1);
}

TEST(SectionSearch, KeywordOnALastLineWithoutLineEnd) {
  TempDir dir;
  OpenFile f(dir.write("a.NAD", "x\r\n#EC0"));
  EXPECT_EQ(Find_NAD_Section(f.file, "#EC0", "#NAD", nullptr), 1);
}

TEST(SectionSearch, NumberBehindTheKeyword) {
  TempDir dir;
  OpenFile f(dir.write("old.def", " Lastfaktoren\n Lastfaktoren 3\n"));
  int number = 77;
  EXPECT_EQ(Find_NAD_Section(f.file, " Lastfaktoren", "#NAD", &number), 1);
  EXPECT_EQ(number, 77);
  EXPECT_EQ(Find_NAD_Section(f.file, " Lastfaktoren", "#NAD", &number), 1);
  EXPECT_EQ(number, 3);
}

TEST(SectionSearch, KeywordIsTestedBeforeTheStopKeyword) {
  TempDir dir;
  OpenFile f(dir.write("old.def", "#NADS 5\n"));
  int number = 0;
  EXPECT_EQ(Find_NAD_Section(f.file, "#NADS", "#NAD", &number), 1);
  EXPECT_EQ(number, 5);
}

TEST(SectionSearch, LongLinesAreReadWhole) {
  // A piece of a long line must not pass for a line that begins with the keyword.
  TempDir dir;
  OpenFile f(dir.write("a.NAD", std::string(510, 'x') + "#EC0 1\n" + std::string(300, 'y')));
  EXPECT_EQ(Find_NAD_Section(f.file, "#EC0", nullptr, nullptr), 0);
}

}  // namespace
