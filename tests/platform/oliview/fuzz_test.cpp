// Print-list renderer: damaged lists never crash the reader, the layout or the renderer.
// Random cuts and byte changes of the fixtures (with a fixed seed, so a failure repeats)
// run under the sanitizers of the test build.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/oliview/layout.h"
#include "platform/oliview/render.h"
#include "support.h"

namespace {


// Blocks that the writers' fixture lacks: a paragraph chain with tabs, margins and spaces,
// a strip figure, the older position blocks and a table with inline objects.
const char kOthers[] =
    "\n#SHOWPARA\n0x70\n7\n2 0.1\n1 1.5 1 0.5\n0x0 2\n2 10\n1 3.5\n-1\n a\xCEtb\xCE/2\xCEr c\n"
    "#END_OF_TEXT\n0x1004\n2 0.25\n0x400\n3\n1.5\n-1\n \xCE{\xCER 5 1 3 0.2 0.8 } x\n"
    "#END_OF_TEXT\n0x0\n-1\n#STRIPEGRAFIC\n1 0 4\n Kopf\n 0 1 0\n \xCEHTitel\xCEr\n 0 0 0\n"
    "1234\n20.0 -20.0 30.0 -30.0\n 20 11\n18 4\n1 1 2 2\n3 3 4 4\n 7 3\n 14 30 0\n"
    " 10 1 1 1 1 466 \xAEtext\xAF\n 34 1 1 Global_Node_Mask\n 27 1.0 1.0 %FONT%\\X.SYM\n"
    " 38 4 0.28 0.05 0.04 0.05 0\n 1 0 0 5 5\n-1\n#SETMARGINS\n257 8.5 0\n#SETYPOS\n1024 1\n"
    "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.0 9.0\n Kopf\n Einheit\n a\xCEtb \xCE{\xCEL 0 -1 -1 1 1 "
    "}\n"
    " \xB2 5 \xCE{\xCEL 0 2 6 0.5 0.5 } \n#END_OF_TEXT\n#SETYPOS\n4 0\n#LAYOUT_STOREY 3\n"
    "#LAYOUT_RESTOREY 3\n#LAYOUT_PUSHMARGINS\n#LAYOUT_POPMARGINS 0\n#LAYOUT_BOOKMARK 16 \xAE"
    "B\xAF\n";

constexpr char kInteresting[] = {'\n', '#', ' ', '\xCE', '\xAE', '\xAF', '-', '1', '0', '{', '}'};

TEST(Fuzz, DamagedListsRenderWithoutFault) {
  const std::string bases[] = {Read_File_Bytes(Fixture_Path("oliview", "liste.oli")), kOthers};
  ASSERT_GT(bases[0].size(), 1000u);
  std::mt19937 rng(20261216);
  TempDir dir;
  for (int round = 0; round < 300; ++round) {
    std::string text = bases[round % 2];
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    const int kind = round % 3;
    if (kind != 1) text.resize(at(rng));  // a cut
    if (kind != 0 && !text.empty()) {     // changed bytes
      std::uniform_int_distribution<std::size_t> pos(0, text.size() - 1);
      for (int k = 0; k < 1 + round % 8; ++k) {
        const unsigned pick = rng();
        text[pos(rng)] = (pick & 1) ? kInteresting[pick / 2 % sizeof kInteresting]
                                    : static_cast<char>(pick >> 8);
      }
    }
    const OliDocument doc = Oli_Read_Document_Text(text, dir.path(), OliReadOptions{});
    const OliPages pages = Oli_Layout_Document(doc, "Bauteil");
    ASSERT_FALSE(pages.pages.empty());
    if (round % 25 == 0) {
      std::string error;
      EXPECT_TRUE(Oli_Render_Png(pages, dir.path(), "f", 10, nullptr, &error)) << error;
      EXPECT_TRUE(Oli_Render_Pdf(pages, dir.path() + "/f.pdf", &error)) << error;
    }
  }
}

}  // namespace
