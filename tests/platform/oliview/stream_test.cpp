// Print-list renderer: the list read, laid out and drawn as one stream. A list of all lists
// with several included lists (as the program writes it) must give each page to the surface
// while the reading goes on, hold at most two laid-out pages at any time, and still number
// its pages and point its bookmarks at the pages their headings stand on, also where a kept
// heading moved on to the next page after that page had been started.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/oliview/layout.h"
#include "platform/oliview/viewer.h"
#include "support.h"
#include "support/pdf_text.h"

namespace {

const std::string kPara = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kEnd = "#END_OF_TEXT\n0x0\n-1\n";
const std::string kFigure = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 0 0 10 5\n -1\n";

std::string rows(int n, const std::string& prefix) {
  std::string s;
  for (int k = 1; k <= n; ++k) s += " " + prefix + std::to_string(k) + "\n";
  return s;
}

// Chapter k: a kept heading with its bookmark, text of its own length, a section heading
// kept with the figure after it, more text. In chapter 3 the section heading stands where
// its 3 cm are left but not the figure's 5 cm (after 60 lines of a new page), so it moves
// on to the next page.
std::string chapter(int k) {
  const std::string n = std::to_string(k);
  std::string s = (k == 3 ? "#NEWPAGE\n" : "") + std::string("#LAYOUT_RESERVE 3.000\n") +
                  "#LAYOUT_BOOKMARK 16 \xAE" + "Kapitel " + n + "\xAF\n" + kPara + " Kapitel " +
                  n + "\n" + kEnd;
  s += kPara + rows(k == 3 ? 59 : 25 + 37 * k, "Zeile " + n + ".") + kEnd;
  s += "#LAYOUT_RESERVE 3.000\n#LAYOUT_BOOKMARK 0 \xAE" "Teil " + n + ".1\xAF\n" + kPara +
       " Teil " + n + ".1\n" + kEnd + "#LAYOUT_YPOS 1 0.500\n" + kFigure;
  s += kPara + rows(30, "Rest " + n + ".") + kEnd + "#LAYOUT_BOOKMARK 17\n";
  return s;
}

constexpr int kChapters = 5;

// The list of all lists in `dir`, including the chapters' lists; its path.
std::string write_lists(const TempDir& dir) {
  std::string all;
  for (int k = 1; k <= kChapters; ++k) {
    const std::string name = "teil_" + std::to_string(k) + ".oli";
    dir.write(name, chapter(k));
    all += "#INCLUDE\n" + name + "\n";
  }
  return dir.write("alle.oli", all);
}

bool has_text(const OliPage& page, const std::string& utf8, double* y) {
  for (const OliItem& it : page.items)
    if (it.kind == OliItemKind::Text && it.text == utf8) {
      *y = it.y;
      return true;
    }
  return false;
}

TEST(Stream, PagesGoOutWhileReadingAndAtMostTwoAreHeld) {
  TempDir dir;
  const std::string all = write_lists(dir);
  OliReadOptions options;
  options.roots = {dir.path()};

  std::vector<OliPage> pages;
  std::vector<int> blocks_read_at_page;  // blocks read when each page was handed over
  int blocks = 0;
  OliLayoutStream layout("Bauteil", [&](OliPage&& page) {
    pages.push_back(std::move(page));
    blocks_read_at_page.push_back(blocks);
    return true;
  });
  Oli_Read_Document_Blocks(all, options, [&](OliBlock&& b) {
    ++blocks;
    return layout.block(b);
  });
  const std::vector<OliOutlineEntry> outline = layout.finish();

  ASSERT_GE(pages.size(), 10u);
  EXPECT_LE(layout.max_held_pages(), 2u);
  // The first pages left before the last chapter was read.
  EXPECT_LT(blocks_read_at_page[pages.size() / 2], blocks);
  // Every page carries its number, in order.
  for (std::size_t p = 0; p < pages.size(); ++p) {
    double y = 0;
    EXPECT_TRUE(has_text(pages[p], "Seite " + std::to_string(p + 1), &y)) << p;
  }
  // The outline: each chapter with its section below it, pointing at the page and the
  // height of its heading; the section heading of chapter 3 at the top of its page.
  ASSERT_EQ(outline.size(), 2u * kChapters);
  for (int k = 1; k <= kChapters; ++k) {
    const OliOutlineEntry& chapter = outline[2 * (k - 1)];
    const OliOutlineEntry& section = outline[2 * (k - 1) + 1];
    EXPECT_EQ(chapter.text, "Kapitel " + std::to_string(k));
    EXPECT_EQ(chapter.parent, -1);
    EXPECT_EQ(section.text, "Teil " + std::to_string(k) + ".1");
    EXPECT_EQ(section.parent, 2 * (k - 1));
    for (const OliOutlineEntry* e : {&chapter, &section}) {
      ASSERT_GE(e->page, 0);
      ASSERT_LT(e->page, static_cast<int>(pages.size()));
      double y = 0;
      ASSERT_TRUE(has_text(pages[e->page], e->text, &y)) << e->text << " on page " << e->page;
      EXPECT_GT(y, e->y) << e->text;
      EXPECT_LT(y, e->y + 0.5) << e->text;
    }
  }
  EXPECT_LT(outline[5].y, kOliPageTop + 1e-9);
  double y = 0;
  EXPECT_TRUE(has_text(pages[outline[5].page - 1], "Zeile 3.59", &y));

  // A sink that refuses a page stops the layout and the reading.
  int read = 0, handed = 0;
  OliLayoutStream stopped("Bauteil", [&](OliPage&&) { return ++handed < 2; });
  Oli_Read_Document_Blocks(all, options, [&](OliBlock&& b) {
    ++read;
    return stopped.block(b);
  });
  EXPECT_EQ(handed, 2);
  EXPECT_LT(read, blocks);
}

TEST(Stream, PdfOfListsNumbersPagesAndPointsBookmarksAtTheirHeadings) {
  TempDir dir;
  const PdfText pdf = Print_List_Pdf_Text(write_lists(dir), {dir.path()});
  ASSERT_TRUE(pdf.ok);
  std::vector<std::string> page_texts;
  std::stringstream pages(pdf.text);
  for (std::string page; std::getline(pages, page, '\f');) page_texts.push_back(page);
  while (!page_texts.empty() && page_texts.back().find_first_not_of(" \n") == std::string::npos)
    page_texts.pop_back();
  ASSERT_GE(page_texts.size(), 10u);
  for (std::size_t p = 0; p < page_texts.size(); ++p)
    EXPECT_NE(page_texts[p].find("Seite " + std::to_string(p + 1) + "\n"), std::string::npos) << p;
  ASSERT_EQ(pdf.outline.size(), 2u * kChapters);
  for (const PdfOutlineEntry& e : pdf.outline) {
    ASSERT_GE(e.page, 1);
    ASSERT_LE(e.page, static_cast<int>(page_texts.size()));
    EXPECT_NE(page_texts[e.page - 1].find(e.title), std::string::npos) << e.title;
    EXPECT_EQ(e.level, e.title.rfind("Teil", 0) == 0 ? 1 : 0) << e.title;
  }
}

}  // namespace
