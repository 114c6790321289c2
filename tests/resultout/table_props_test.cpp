// Table properties: construction, the 56-byte settings record and the text form
// of the properties kinds 1 and 2, as the input file and the output selections
// keep it.
#include "resultout/table_props.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "resultout/output_selection.h"

namespace {

std::string written(const PropsOps* ops, const void* record) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(ops->write(f, record), 0);
  std::rewind(f);
  std::string s;
  for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
  std::fclose(f);
  return s;
}

void* read_text(const PropsOps* ops, const std::string& text, void* record) {
  std::FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  void* r = ops->read(f, record);
  std::fclose(f);
  return r;
}

TableSettings settings_of(const TableProps& p) {
  TableSettings s;
  std::memset(&s, 0xAB,
              sizeof s);  // the record must set every byte, padding included
  EXPECT_EQ(p.getSettings(&s), 1);
  return s;
}

bool same(const TableSettings& a, const TableSettings& b) { return std::memcmp(&a, &b, 56) == 0; }

TEST(TableProps, InitNormalisesKindsAndGivesLineTablesTheirDefaults) {
  EXPECT_EQ(TableProps("a", 0, 7, 0).tableKind, 0);
  EXPECT_EQ(TableProps("a", 0, -1, 0).tableKind, 0);
  EXPECT_EQ(TableProps("a", 0, 3, 2).valueKind, 0);
  EXPECT_EQ(TableProps("a", 0, 3, 1).tableKind, 3);

  const TableProps line("Linien", 0x8, 0, 0);
  EXPECT_EQ(line.flags, 0xAu);
  EXPECT_EQ(line.spacingY, 0.0f);
  EXPECT_EQ(line.originY, 10.0f);
  EXPECT_EQ(line.options, 263u);
  EXPECT_EQ(line.name(), "Linien");

  const TableProps grid("", 0x1, 1, 0);
  EXPECT_EQ(grid.spacingY, 1.0f);
  EXPECT_EQ(grid.options, 0u);
  EXPECT_FALSE(grid.range.empty);
  EXPECT_EQ(grid.range.xmax, 1.0f);
}

TEST(TableProps, SettingsRecordHasTheFixedLayout) {
  static_assert(TableProps::settingsSize() == 56);
  EXPECT_EQ(offsetof(TableSettings, rangeEmpty), 16u);
  EXPECT_EQ(offsetof(TableSettings, spacingX), 20u);
  EXPECT_EQ(offsetof(TableSettings, flags), 36u);
  EXPECT_EQ(offsetof(TableSettings, optionsAndValueKind), 44u);
  EXPECT_EQ(offsetof(TableSettings, limitAbsolute), 52u);

  TableProps p("", 0x10A1 | 0x4, 2, 1);
  p.options = 0x40107;
  const TableSettings s = settings_of(p);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&s);
  EXPECT_EQ(bytes[17] | bytes[18] | bytes[19], 0);
  uint32_t word;
  std::memcpy(&word, bytes + 36, 4);
  EXPECT_EQ(word, 0x4u) << "bits 0x10A1 are never stored";
  std::memcpy(&word, bytes + 44, 4);
  EXPECT_EQ(word, 0x40107u * 16 + 1);

  // Taking settings in keeps the properties' own unstored bits and unpacks the
  // word.
  TableProps q("", 0x20, 0, 0);
  TableSettings t = s;
  t.flags = 0x10A1 | 0x2;
  ASSERT_EQ(q.setSettings(&t), 1);
  EXPECT_EQ(q.flags, 0x20u | 0x2u);
  EXPECT_EQ(q.options, 0x40107u);
  EXPECT_EQ(q.valueKind, 1);
  EXPECT_EQ(q.tableKind, 2);
  EXPECT_EQ(q.setSettings(nullptr), 0);
  EXPECT_EQ(q.getSettings(nullptr), 0);
}

TEST(TableProps, KindsOneAndTwoAreTableProperties) {
  EXPECT_EQ(propsOpsForKind(1), Table_Props_Ops());
  EXPECT_EQ(propsOpsForKind(2), Line_Table_Props_Ops());
  EXPECT_NE(propsOpsForKind(4), Line_Table_Props_Ops());

  // The two further variants: defaults of their own flags, no sheet, selected by no kind.
  const std::pair<const PropsOps*, uint32_t> variants[] = {{Variant_Table_Props_Ops(), 0x10u},
                                                           {Parts_Table_Props_Ops(), 0x40u}};
  for (const auto& [ops, flags] : variants) {
    SCOPED_TRACE(flags);
    EXPECT_EQ(static_cast<const TableSettings*>(ops->defaults())->flags, flags);
    EXPECT_EQ(ops->edit, nullptr);
    for (int kind = 0; kind < 40; ++kind) EXPECT_NE(propsOpsForKind(kind), ops);
  }
}

TEST(TableProps, TextFormHasTheExactBytes) {
  const PropsOps* line = Line_Table_Props_Ops();
  const PropsOps* table = Table_Props_Ops();

  TableProps line_default("", 0x8, 0, 0);
  TableSettings s = settings_of(line_default);
  EXPECT_EQ(written(line, &s), "0");
  EXPECT_EQ(written(line, line->defaults()), "0");
  EXPECT_EQ(written(line, nullptr), "0");

  line_default.limitPercent = 5;
  s = settings_of(line_default);
  EXPECT_EQ(written(line, &s), "1 0xa 0x0 0x1070\n5 0");

  const TableProps grid("", 0x6, 1, 0);
  s = settings_of(grid);
  EXPECT_EQ(written(table, &s), "1 0x6 0x1 0x0\n1 1 0 0\n0 1 0 1");
}

// A record written and read back (followed by the "#" that ends it in both
// files) is the same record, byte for byte; the spacing line of a line table
// included.
TEST(TableProps, TextFormReadsBackWhatWasWritten) {
  struct Case {
    const char* what;
    uint32_t flags;
    int kind;
    void (*change)(TableProps&);
    const PropsOps* (*ops)();
  };
  const Case cases[] = {
      {"line table, limits", 0x8, 0, [](TableProps& p) { p.limitAbsolute = 12.5f; },
       Line_Table_Props_Ops},
      {"line table, deviation and interpolation", 0x8, 0,
       [](TableProps& p) {
         p.spacingX = 0.25f;
         p.originX = 1.5f;
         p.spacingY = 0.01f;
         p.originY = 5;
         p.options = 0x40207;
       },
       Line_Table_Props_Ops},
      {"line table, deviation and fixed range", 0x8 | 0x4, 0,
       [](TableProps& p) {
         p.spacingY = 0.002f;
         p.range = Box2D{-2, -1, 3, 4, 0};
         p.limitPercent = 3;
       },
       Line_Table_Props_Ops},
      {"grid, fixed spacing and range", 0x6, 1,
       [](TableProps& p) {
         p.spacingX = 0.5f;
         p.originY = -0.75f;
         p.range = Box2D{-10, 0, 10, 2.5f, 0};
       },
       Table_Props_Ops},
      {"nodes of the sub-part", 0x0, 0,
       [](TableProps& p) {
         p.valueKind = 1;
         p.limitPercent = 1;
       },
       Table_Props_Ops},
      {"parts table", 0x40, 3, [](TableProps&) {}, Table_Props_Ops},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableProps p("", c.flags, c.kind, 0);
    c.change(p);
    const TableSettings s = settings_of(p);
    const PropsOps* ops = c.ops();
    const std::string text = written(ops, &s);
    void* r = read_text(ops, text + "\n#\n", ops->defaults());
    ASSERT_NE(r, nullptr) << text;
    EXPECT_NE(r, ops->defaults()) << "a changed record is a new record, not the shared default";
    EXPECT_TRUE(same(*static_cast<TableSettings*>(r), s)) << text;
    TableProps back("", 0x8, 0, 0);
    back.setSettings(static_cast<TableSettings*>(r));
    EXPECT_EQ(back.spacingY, p.spacingY);
    EXPECT_EQ(back.originX, p.originX);
    EXPECT_EQ(ops->release(r), ops->defaults());
  }
}

TEST(TableProps, ReadingTheDefaultAndTheOlderForms) {
  const PropsOps* line = Line_Table_Props_Ops();
  void* def = line->defaults();
  EXPECT_EQ(read_text(line, "0\n#\n", def), def);

  auto* r = static_cast<TableSettings*>(read_text(line, "1 0 0 0\n3 4\n#\n", def));
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r, def);
  EXPECT_EQ(r->limitPercent, 3.0f);
  EXPECT_EQ(r->limitAbsolute, 4.0f);
  // "0" into a record of its own resets it to the default.
  EXPECT_EQ(read_text(line, "0", r), r);
  EXPECT_TRUE(same(*r, *static_cast<TableSettings*>(def)));
  line->release(r);

  // The form without the spacing line keeps the default deviation; the range is
  // read x extent first and normalised.
  r = static_cast<TableSettings*>(read_text(line, "1 0xe 0x0 0x1070\n5 -1 3 0\n2 7\n#\n", def));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->originY, 10.0f);
  EXPECT_EQ(r->range[0], -1.0f);
  EXPECT_EQ(r->range[2], 5.0f);
  EXPECT_EQ(r->range[1], 0.0f);
  EXPECT_EQ(r->range[3], 3.0f);
  EXPECT_EQ(r->rangeEmpty, 0);
  EXPECT_EQ(r->limitAbsolute, 7.0f);
  line->release(r);

  // Without a record of the caller's, what was read is not kept.
  EXPECT_EQ(read_text(line, "1 0 0 0\n3 4\n#", nullptr), def);
}

// A damaged text form fails the read, and the caller's record stays as it was.
TEST(TableProps, DamagedTextFormKeepsTheRecord) {
  const PropsOps* ops = Table_Props_Ops();
  TableProps p("", 0x6, 1, 0);
  p.spacingX = 2;
  TableSettings mine = settings_of(p);
  const TableSettings before = mine;
  const char* damaged[] = {
      "",
      "x",
      "1 0x6",
      "1 0x6 0x1 0x0\n1 1 0\n#",               // spacing line short
      "1 0x6 0x1 0x0\n1 1 0 0\n0 1 0 1 9\n#",  // one real too many
      "1 0x0 0x0 0x0\n5\n#",                   // limits short
      "1 0x0 0x0 0x0\n5 abc\n#",
      "1 0x0 0x0 0x0\n1 2 3 4 5 6\n#",  // a spacing line is only taken for line
                                        // tables
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read_text(ops, text, &mine), nullptr);
    EXPECT_TRUE(same(mine, before));
    EXPECT_EQ(read_text(Line_Table_Props_Ops(), text, Line_Table_Props_Ops()->defaults()), nullptr);
  }
}

TEST(TableProps, CopyResetAndRelease) {
  const PropsOps* ops = Table_Props_Ops();
  void* def = ops->defaults();
  TableProps p("", 0x4, 0, 0);
  p.limitPercent = 9;
  const TableSettings s = settings_of(p);

  auto* own = static_cast<TableSettings*>(ops->copy(def, &s));
  ASSERT_NE(own, def);
  EXPECT_TRUE(same(*own, s));
  EXPECT_EQ(ops->copy(nullptr, &s), def);
  EXPECT_EQ(ops->copy(own, nullptr),
            own);  // a null source counts as the default
  EXPECT_TRUE(same(*own, *static_cast<TableSettings*>(def)));
  *own = s;
  ops->reset(own);
  EXPECT_TRUE(same(*own, *static_cast<TableSettings*>(def)));
  ops->reset(def);
  EXPECT_EQ(written(ops, def), "0");
  EXPECT_EQ(ops->release(own), def);
}

}  // namespace
