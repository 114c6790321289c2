// The two design-option records in the component's input file, read and written by the input
// file's own reader and writer with their blocks registered in place of the stand-in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "component/component.h"
#include "component/input_file.h"
#include "concrete/design_options.h"
#include "concrete/input_block.h"
#include "concrete/normalisation.h"
#include "fresh_process.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const char kUnreadable[] = "Bemessungsoptionen der Eingabedatei nicht lesbar:";

class OptionsInInputFile : public FreshProcess {
 protected:
  void SetUp() override {
    FreshProcess::SetUp();
    Register_Bemessungsoptionen_Block();
  }
  void TearDown() override {
    drop_records();
    FreshProcess::TearDown();
  }
  // The records live as long as the component; a new read drops the pointers.
  void drop_records() {
    c->wall.design_options_1 = Free_Bemessungsoptionen(c->wall.design_options_1);
    c->wall.design_options_2 = Free_Bemessungsoptionen(c->wall.design_options_2);
  }
  int read(const std::string& bytes) {
    drop_records();
    TestFile file = File_With(bytes);
    return Read_Input_File(file.get(), c.get());
  }
  std::string written() {
    TestFile file(std::tmpfile());
    EXPECT_EQ(Write_Input_File(file.get(), c.get()), 0);
    return File_Bytes(file.get());
  }
  // The record is what the normalisation leaves of it.
  static bool normalised(const Bemessungsoptionen* r) {
    Bemessungsoptionen* again = Create_Bemessungsoptionen();
    std::memcpy(again, r, sizeof *again);
    Adjust_Bemessungsoptionen(again, -1);
    const bool same = std::memcmp(again, r, sizeof *again) == 0;
    Free_Bemessungsoptionen(again);
    return same;
  }
  int unreadable_boxes() const {
    int n = 0;
    for (const WinlibBox& box : Winlib_Boxes())
      n += !box.lines.empty() && box.lines[0] == kUnreadable;
    return n;
  }
  std::unique_ptr<ComponentData> c = std::make_unique<ComponentData>();
};

std::string template_bytes() {
  const char* home = std::getenv("TARNO_HOME");
  return Read_File_Bytes(std::string(home != nullptr ? home : "data") + "/LEER_001.INP");
}

TEST_F(OptionsInInputFile, TheTemplateReadsAsTwoDefaultRecordsAndIsWrittenAtVersion58) {
  const std::string leer = template_bytes();
  const std::size_t blocks = leer.find("\n0 -1\n0 -1\n");
  ASSERT_NE(blocks, std::string::npos);
  ASSERT_EQ(read(leer), 0);
  EXPECT_TRUE(Winlib_Boxes().empty());
  EXPECT_FALSE(Input_File_Read_Failed());
  Bemessungsoptionen* defaults = Create_Bemessungsoptionen();
  Adjust_Bemessungsoptionen(defaults, -1);
  for (const Bemessungsoptionen* r : {c->wall.design_options_1, c->wall.design_options_2}) {
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::memcmp(r, defaults, sizeof *r), 0);
  }

  const std::string first = written();
  TestFile block_file(std::tmpfile());
  Write_Bemessungsoptionen_Blocks(block_file.get(), c.get());
  const std::string two_blocks = File_Bytes(block_file.get());
  ASSERT_EQ(two_blocks.rfind("0 58\n", 0), 0u);
  ASSERT_NE(two_blocks.find("\n0 58\n"), std::string::npos);
  std::string expected = leer;
  expected.replace(blocks + 1, std::strlen("0 -1\n0 -1\n"), two_blocks);
  EXPECT_TRUE(Bytes_Equal(first, expected)) << "the two blocks and nothing else change";

  ASSERT_EQ(read(first), 0);
  EXPECT_FALSE(Input_File_Read_Failed());
  EXPECT_EQ(std::memcmp(c->wall.design_options_2, defaults, sizeof *defaults), 0);
  EXPECT_TRUE(Bytes_Equal(written(), first));
  Free_Bemessungsoptionen(defaults);
}

TEST_F(OptionsInInputFile, AFileOfTheWholeProgramReadsNormalisedAndStays) {
  const std::string v32 = Read_File_Bytes(Fixture_Path("component", "v32.INP"));
  ASSERT_FALSE(v32.empty());
  ASSERT_EQ(read(v32), 0);
  EXPECT_FALSE(Input_File_Read_Failed());
  ASSERT_NE(c->wall.design_options_1, nullptr);
  ASSERT_NE(c->wall.design_options_2, nullptr);
  // The fixture's own values: the first block begins "0 1 2", the second "1 2 0".
  EXPECT_EQ(c->wall.design_options_1->arrangement, 1);
  EXPECT_EQ(c->wall.design_options_2->design_member, 1);
  EXPECT_EQ(c->wall.design_options_2->arrangement, 2);
  EXPECT_EQ(c->wall.design_options_1->axis_1, 11);
  EXPECT_EQ(c->wall.design_options_2->axis_1, 12);
  EXPECT_TRUE(normalised(c->wall.design_options_1));
  EXPECT_TRUE(normalised(c->wall.design_options_2));

  const std::string first = written();
  ASSERT_EQ(read(first), 0);
  EXPECT_TRUE(Bytes_Equal(written(), first)) << "a second write is a fixed point";
}

TEST_F(OptionsInInputFile, RecordsNeverReadAreWrittenAsDefaultRecords) {
  Init_ComponentData(c.get());
  ASSERT_EQ(c->wall.design_options_1, nullptr);
  const std::string bytes = written();
  ASSERT_EQ(read(bytes), 0);
  EXPECT_FALSE(Input_File_Read_Failed()) << "the blocks behind stay in place";
  EXPECT_TRUE(Bytes_Equal(written(), bytes));
}

TEST_F(OptionsInInputFile, AnUnreadableBlockGivesDefaultsOneBoxAndADamagedFile) {
  ASSERT_EQ(read(template_bytes()), 0);
  c->wall.design_options_1->axis_1 = 7.5;
  c->wall.design_options_2->axis_1 = 8.5;
  const std::string good = written();
  const std::size_t first = good.find("\n0 58\n");
  ASSERT_NE(first, std::string::npos);
  // The 30 lines of the first block from its header on.
  std::size_t cut = first + 1;
  for (int k = 0; k < 30; ++k) cut = good.find('\n', cut) + 1;
  std::string word = good;
  const std::size_t line5 = word.find("\n8 2 2 ", first);
  ASSERT_NE(line5, std::string::npos);
  word.replace(line5 + 1, 1, "acht");

  struct Case {
    const char* what;
    std::string bytes;
  } const cases[] = {
      {"cut after its 30th line", good.substr(0, cut)},
      {"a word for a number", word},
  };
  for (const Case& k : cases) {
    Winlib_Reset();
    read(k.bytes);
    EXPECT_EQ(unreadable_boxes(), 1) << k.what;
    EXPECT_TRUE(Input_File_Read_Failed()) << k.what;
    ASSERT_NE(c->wall.design_options_1, nullptr) << k.what;
    ASSERT_NE(c->wall.design_options_2, nullptr) << k.what;
    EXPECT_EQ(c->wall.design_options_1->axis_1, Bemop_Template()->axis_1) << k.what;
    EXPECT_EQ(c->wall.design_options_2->axis_1, Bemop_Template()->axis_1) << k.what;
  }
}

}  // namespace
