// Print-list renderer: its own notes (an include refused, a block cut off) stay within the
// text area of the page however long the path they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "support.h"

namespace {

std::vector<const OliItem*> note_lines(const OliPage& page) {
  std::vector<const OliItem*> out;
  for (const OliItem& it : page.items)
    if (it.kind == OliItemKind::Text && it.colour.r > 0.5) out.push_back(&it);
  return out;
}

TEST(Note, RefusedIncludeWrapsWithinTheTextArea) {
  TempDir dir;
  // A list outside the component's directory, deep below folders with long names.
  std::string outside = "fremd";
  for (int k = 0; k < 6; ++k)
    outside += "/Verzeichnis_mit_einem_recht_langen_Namen_" + std::to_string(k);
  dir.write(outside + "/x.oli", "#SHOWTEXT\n x\n#END_OF_TEXT\n");
  const std::string list = dir.write(
      "bauteil/liste.oli",
      "#INCLUDE\n ../" + outside + "/x.oli\n#SHOWTEXT\n Danach\n#END_OF_TEXT\n");
  OliReadOptions options;
  options.roots = {dir.path() + "/bauteil"};
  const OliPages pages = Oli_Layout_Document(Oli_Read_Document(list, options), "Bauteil");
  ASSERT_EQ(pages.pages.size(), 1u);
  const std::vector<const OliItem*> lines = note_lines(pages.pages[0]);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front()->text.rfind("Einbinden abgelehnt", 0), 0u);
  OliMeasure measure;
  std::string joined;
  for (const OliItem* it : lines) {
    EXPECT_LE(it->x + measure.width(it->text, it->font, it->size), kOliPageLeft + kOliTextWidth);
    joined += it->text;
  }
  // Nothing of the path is lost, and its frame holds every line.
  EXPECT_NE(joined.find("Verzeichnis_mit_einem_recht_langen_Namen_5/x.oli"), std::string::npos);
  const OliItem* frame = nullptr;
  for (const OliItem& it : pages.pages[0].items)
    if (it.kind == OliItemKind::Stroke && it.colour.r > 0.5) frame = &it;
  ASSERT_NE(frame, nullptr);
  EXPECT_LE(frame->points[2], kOliPageLeft + kOliTextWidth + 1e-9);
  EXPECT_GT(frame->points[5], lines.back()->y);
  // The text after the note starts below its frame.
  for (const OliItem& it : pages.pages[0].items)
    if (it.kind == OliItemKind::Text && it.text == "Danach") {
      EXPECT_GT(it.y, frame->points[5]);
    }
}

}  // namespace
