// The binary file table and the existence test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "classlib/bin_files.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

namespace fs = std::filesystem;

class BinFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("classlib_files_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Bin_File_Reset();
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(BinFileTest, TwentySlotsThenRefused) {
  for (int i = 0; i < kBinFileSlots; ++i) {
    EXPECT_EQ(binFileOpenWrite(path("f" + std::to_string(i)).c_str()), i);
  }
  EXPECT_EQ(binFileOpen(path("extra").c_str(), 1), -1);
  EXPECT_FALSE(fileExists(path("extra").c_str()));
  EXPECT_EQ(binFileClose(7), 0);
  EXPECT_EQ(binFileClose(7), -1);
  EXPECT_EQ(binFileOpen(path("f3").c_str(), 0), 7);  // the first free slot is reused
}

TEST_F(BinFileTest, BadModeIndexOrMissingFileGiveMinusOne) {
  EXPECT_EQ(binFileOpen(path("m3").c_str(), 3), -1);
  EXPECT_EQ(binFileOpen(path("m3").c_str(), -1), -1);
  EXPECT_FALSE(fileExists(path("m3").c_str()));
  EXPECT_EQ(binFileOpen(path("missing").c_str(), 0), -1);
  char byte = 0;
  for (int index : {-1, 0, kBinFileSlots}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(binFileRead(index, &byte, 1), -1);
    EXPECT_EQ(binFileWrite(index, &byte, 1), -1);
    EXPECT_EQ(binFileReadChunked(index, &byte, 1), -1);
    EXPECT_EQ(binFileSeek(index, 0, 0), -1);
    EXPECT_EQ(binFileFlush(index), -1);
    EXPECT_EQ(binFileClose(index), -1);
    EXPECT_EQ(binFileSetBuffer(index, nullptr, 0), -1);
  }
}

TEST_F(BinFileTest, ChunkedTransfersSeekAndShortRead) {
  std::vector<char> out(40000);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(i * 7);
  const int w = binFileOpen(path("data").c_str(), 1);
  ASSERT_GE(w, 0);
  std::vector<char> buffer(4096);
  EXPECT_EQ(binFileSetBuffer(w, buffer.data(), static_cast<long>(buffer.size())), 0);
  EXPECT_EQ(binFileWriteChunked(w, out.data(), static_cast<long>(out.size())), 40000);
  EXPECT_EQ(binFileWriteChunked(w, out.data(), 0), 0);
  EXPECT_EQ(binFileClose(w), 0);
  EXPECT_TRUE(fileExists(path("data").c_str()));

  const int r = binFileOpen(path("data").c_str(), 2);
  ASSERT_GE(r, 0);
  EXPECT_EQ(binFileSeek(r, 0, 2), 40000);
  EXPECT_EQ(binFileSeek(r, -100, 1), 39900);
  EXPECT_EQ(binFileSeek(r, 0, 3), -1);
  EXPECT_EQ(binFileSeek(r, 0, 0), 0);
  std::vector<char> in(50000);
  EXPECT_EQ(binFileReadChunked(r, in.data(), static_cast<long>(in.size())), 40000);
  in.resize(out.size());
  EXPECT_EQ(in, out);
  EXPECT_EQ(binFileRead(r, in.data(), 10), 0);
}

// The program writes its names with backslashes; the table and the existence test must find
// the file the tool layer maps such a name to.
TEST_F(BinFileTest, BackslashNamesReachTheMappedFile) {
  fs::create_directories(dir_ / "sub");
  const std::string slashed = path("sub/data.bin");
  std::string backslashed = slashed;
  for (char& c : backslashed)
    if (c == '/') c = '\\';
  EXPECT_FALSE(fileExists(backslashed.c_str()));
  const int w = binFileOpenWrite(backslashed.c_str());
  ASSERT_GE(w, 0);
  EXPECT_EQ(binFileWrite(w, "abc", 3), 3);
  EXPECT_EQ(binFileClose(w), 0);
  EXPECT_TRUE(fs::exists(slashed));
  EXPECT_TRUE(fileExists(backslashed.c_str()));
  const int r = binFileOpen(backslashed.c_str(), 0);
  ASSERT_GE(r, 0);
  char in[4] = {};
  EXPECT_EQ(binFileRead(r, in, 3), 3);
  EXPECT_STREQ(in, "abc");
}

class ComponentStreamTest : public testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
  TempDir dir_{"classlib_stream"};
};

TEST_F(ComponentStreamTest, OpensPrefixPlusSuffix) {
  dir_.write("W1.DAT", "12 34\n");
  Set_Component_Path(dir_.file("W1").c_str());
  std::fstream in;
  openComponentStream(in, ".DAT", std::ios::in);
  ASSERT_TRUE(in.is_open());
  int a = 0, b = 0;
  in >> a >> b;
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 34);

  std::fstream out;
  openComponentStream(out, ".OUT", std::ios::out);
  ASSERT_TRUE(out.is_open());
  out << "x";
  out.close();
  EXPECT_EQ(Read_File_Bytes(dir_.file("W1.OUT")), "x");
}

TEST_F(ComponentStreamTest, NameTooLongOpensNothingAndFailedOpenSetsFailBit) {
  Set_Component_Path(dir_.file("W1").c_str());
  const std::string prefix = dir_.file("W1");
  const std::string suffix(kComponentPathMax - prefix.size() + 1, 'X');  // 261 characters
  std::fstream tooLong;
  openComponentStream(tooLong, suffix.c_str(), std::ios::out);
  EXPECT_FALSE(tooLong.is_open());
  EXPECT_TRUE(tooLong.good());  // nothing was tried
  EXPECT_FALSE(fs::exists(prefix + suffix));

  std::fstream missing;
  openComponentStream(missing, ".NONE", std::ios::in);
  EXPECT_FALSE(missing.is_open());
  EXPECT_TRUE(missing.fail());
}

}  // namespace
