// The calculation documents of the three examples as a checking engineer turns their pages:
// each example calculated and printed headless by its own script, its list of all lists laid
// out again into pages, and every page break looked at. A page never ends in a heading (a
// line set wholly in the bold text face) nor in a line of text whose table or figure starts
// the next page, and a page that begins with a table begins with the table's column head,
// never with its rows or its min/max lines, nor with the resultants written under a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/oliview/layout.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

// A text line of a page: its items left to right.
struct PageLine {
  double y = 0;
  std::vector<const OliItem*> items;
  bool mono() const {
    return std::all_of(items.begin(), items.end(),
                       [](const OliItem* it) { return (it->font & kOliFontMono) != 0; });
  }
  bool bold() const {
    return std::all_of(items.begin(), items.end(), [](const OliItem* it) {
      return (it->font & kOliFontBold) && !(it->font & kOliFontMono);
    });
  }
  // The text without blanks: runs of other styles (an index) split a word into items.
  std::string squeezed() const {
    std::string s;
    for (const OliItem* it : items)
      for (char c : it->text)
        if (c != ' ') s += c;
    return s;
  }
};

std::string squeezed(const OliTextLine& line) {
  std::string s;
  for (char c : Cp850_To_Display_Utf8(Oli_Plain_Text(line)))
    if (c != ' ') s += c;
  return s;
}

// The text lines of a page below its head line, top to bottom (texts of figures included;
// they are not wholly mono nor wholly bold unless they are one label).
std::vector<PageLine> page_lines(const OliPage& page) {
  std::map<long, PageLine> by_y;
  for (const OliItem& it : page.items) {
    if (it.kind != OliItemKind::Text || it.y < kOliPageTop || it.angle != 0) continue;
    PageLine& line = by_y[static_cast<long>(it.y * 1000 + 0.5)];
    line.y = it.y;
    line.items.push_back(&it);
  }
  std::vector<PageLine> out;
  for (auto& [key, line] : by_y) {
    std::sort(line.items.begin(), line.items.end(),
              [](const OliItem* a, const OliItem* b) { return a->x < b->x; });
    out.push_back(std::move(line));
  }
  return out;
}

struct Faults {
  std::vector<std::string> lone_headings, parted_captions, headless_tables, parted_results;
};

// The lines of a resultant block under an earth-pressure table, without blanks.
constexpr const char* kResultLines[] = {
    "HorizontalerAnteilderErddruckkraft", "VertikalerAnteilderErddruckkraft",
    "ErddruckkraftE", "AngriffspunktderErddruckkraft", "HorizontaleErddruckkraft",
    "VertikaleErddruckkraft", "HorizontaleWasserdruckkraft", "AngriffspunktderWasserdruckkraft"};

Faults page_breaks(const OliDocument& doc, const OliPages& pages) {
  // The rows and foot lines of every table, and its head lines (which a row may equal, as
  // the head line of a table without units may equal another table's row).
  std::set<std::string> rows, heads;
  for (const OliBlock& b : doc.blocks) {
    if (b.kind != OliBlockKind::Table) continue;
    for (const auto* lines : {&b.table.headings, &b.table.units})
      for (const OliTextLine& l : *lines) heads.insert(squeezed(l));
    for (const auto* lines : {&b.table.body, &b.table.foot})
      for (const OliTextLine& l : *lines) rows.insert(squeezed(l));
  }
  Faults f;
  for (std::size_t p = 0; p < pages.pages.size(); ++p) {
    const std::vector<PageLine> lines = page_lines(pages.pages[p]);
    if (lines.empty()) continue;
    const std::string where = "Seite " + std::to_string(p + 1) + ": ";
    if (p > 0 && !lines.front().mono()) {
      const std::string first = lines.front().squeezed();
      for (const char* r : kResultLines)
        if (first.rfind(r, 0) == 0) f.parted_results.push_back(where + first);
    }
    if (p > 0 && lines.front().mono()) {
      const std::string first = lines.front().squeezed();
      if (rows.count(first) && !heads.count(first)) f.headless_tables.push_back(where + first);
    }
    if (p + 1 == pages.pages.size()) continue;
    const PageLine& last = lines.back();
    const std::vector<PageLine> next = page_lines(pages.pages[p + 1]);
    if (last.bold())
      f.lone_headings.push_back(where + last.squeezed());
    else if (!last.mono() && !next.empty() && next.front().mono() && last.items.size() == 1 &&
             heads.count(next.front().squeezed()))
      f.parted_captions.push_back(where + last.squeezed());
  }
  return f;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += "\n  " + x;
  return s;
}

}  // namespace

TEST(DocumentPages, NoPageEndsInAHeadingAndEveryContinuedTableHasItsHead) {
  for (const char* name :
       {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    TempDir dir("tarno-pages");
    const std::string folder = kExamples + "/" + name + "/" + name;
    dir.write(std::string(name) + ".INP", Read_File_Bytes(folder + ".INP"));
    const ProgramResult run = run_program(dir, dir.file(name), folder + ".script");
    ASSERT_EQ(run.exit_code, 0) << run.output;

    OliReadOptions options;
    options.roots = {dir.path()};
    const OliDocument doc = Oli_Read_Document(dir.file(std::string(name) + "_all.oli"), options);
    const OliPages pages = Oli_Layout_Document(doc, name);
    ASSERT_GT(pages.pages.size(), 20u);
    const Faults f = page_breaks(doc, pages);
    EXPECT_TRUE(f.lone_headings.empty()) << "Überschrift am Seitenende:" << joined(f.lone_headings);
    EXPECT_TRUE(f.parted_captions.empty())
        << "Zeile vor einer Tabelle der nächsten Seite:" << joined(f.parted_captions);
    EXPECT_TRUE(f.headless_tables.empty())
        << "Tabellenzeilen ohne Kopf am Seitenanfang:" << joined(f.headless_tables);
    EXPECT_TRUE(f.parted_results.empty())
        << "Resultierende ohne ihre Tabelle am Seitenanfang:" << joined(f.parted_results);
  }
}
