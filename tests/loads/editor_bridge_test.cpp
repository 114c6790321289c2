// The print list of the load structure through the editor's registered services: the
// exchange file is a private temporary file that is gone afterwards, the editor reads
// exactly the block, and without an editor nothing is printed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/component_files.h"
#include "loads/editor_bridge.h"
#include "loads/einwirk_block.h"
#include "loads/load_file.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"
#include "wall_types.h"

namespace {

struct EditorCalls {
  int reads = 0;
  int prints = 0;
  int frees = 0;
  std::string read_bytes;
  std::string exchange_path;
};
EditorCalls calls;

int fake_read(std::FILE* file) {
  ++calls.reads;
  const std::string link = "/proc/self/fd/" + std::to_string(fileno(file));
  calls.exchange_path = std::filesystem::read_symlink(link).string();
  calls.read_bytes = Rest_Of(file);
  return 1;
}

int fake_print(std::FILE* file) {
  ++calls.prints;
  return std::fputs("#STRIPEGRAFIC\n", file) >= 0;
}

void fake_free() { ++calls.frees; }

class EditorBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Install_Test_Wall_Types();
    calls = EditorCalls{};
    TestFile set = File_With(Loads_Fixture("merge_set.txt"));
    Cur_Einwirkungsgruppe = Read_Einwirkungsgruppe(set.get());
    Set_Component_Path(component_dir_.file("W1").c_str());
  }
  void TearDown() override {
    Reset_All_State();
    EXPECT_EQ(Wall_Calls.alive, 0);
  }

  static std::string block() {
    TestFile file(std::tmpfile());
    Write_Einwirkungsgruppe_2003(file.get());
    return File_Bytes(file.get());
  }

  TempDir component_dir_;
};

TEST_F(EditorBridge, PrintHandsTheEditorThePrivateExchangeFile) {
  Register_Einw_Editor_Bridge({fake_read, fake_print, fake_free, nullptr, nullptr});
  TestFile list(std::tmpfile());
  EXPECT_EQ(Print_Einwirkungen(list.get()), 1);

  EXPECT_EQ(calls.reads, 1);
  EXPECT_TRUE(Bytes_Equal(calls.read_bytes, block())) << "the editor reads exactly the block";
  EXPECT_EQ(File_Bytes(list.get()), "#STRIPEGRAFIC\n") << "the editor's print list";
  EXPECT_EQ(calls.frees, 1) << "the editor's lists are freed afterwards";
  const std::filesystem::path exchange(calls.exchange_path);
  EXPECT_FALSE(std::filesystem::exists(exchange)) << "the exchange file is removed";
  struct stat dir {};
  ASSERT_EQ(stat(exchange.parent_path().c_str(), &dir), 0);
  EXPECT_EQ(dir.st_mode & 0777, 0700u) << "the tool layer's private directory";
  EXPECT_TRUE(std::filesystem::is_empty(component_dir_.path()))
      << "no \"JOVK.TMP\" beside the component";

  // Without an editor the block is still written and removed; nothing is printed.
  Reset_Einw_Editor_Bridge();
  TestFile empty(std::tmpfile());
  EXPECT_EQ(Print_Einwirkungen(empty.get()), 1);
  EXPECT_EQ(File_Bytes(empty.get()), "");
  EXPECT_TRUE(std::filesystem::is_empty(exchange.parent_path()));
  EXPECT_TRUE(std::filesystem::is_empty(component_dir_.path()));
}

}  // namespace
