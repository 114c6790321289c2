// The view world: names from the host, the value tables and their text and binary forms.
#include "feview/view_world.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "classlib/persist.h"
#include "feview/feview_fixture.h"
#include "feview/vertex3d.h"
#include "geometry/point.h"
#include "platform/winlib/environment.h"

namespace {

class ViewWorldTest : public FEViewTest {
 protected:
  void TearDown() override {
    CurOb_Set_Component("");
    FEViewTest::TearDown();
  }
};

std::vector<float> row_of(const FEViewWorld& world, int table, int row) {
  std::int32_t columns = 0;
  const float* values = world.row(table, row, &columns);
  return values ? std::vector<float>(values, values + columns) : std::vector<float>();
}

TEST_F(ViewWorldTest, NewWorldHasOneEmptyTableAndTheHostsNames) {
  FEViewWorld before;
  EXPECT_STREQ(before.typeName(), "");
  EXPECT_STREQ(before.label(), "");
  EXPECT_EQ(before.valueTableCount(), 1);
  EXPECT_EQ(before.rowCount(0), 0);
  std::int32_t status = 0;
  EXPECT_EQ(before.value(0, 0, 0, &status), 0.0f);
  EXPECT_EQ(status, 8);

  CurOb_Set_Component("/tmp/projekt/Wand1");
  FEViewWorld world(3, "Wand");
  char buffer[4];
  EXPECT_STREQ(world.typeName(), "Wand1");
  EXPECT_STREQ(world.typeNameText(buffer, sizeof buffer), "Wan");  // the name, not the number
  EXPECT_STREQ(world.label(), "");
  EXPECT_EQ(world.number(), 3);

  world.resizeValueTables(-1);
  EXPECT_EQ(world.valueTableCount(), 0);
  EXPECT_EQ(world.rowCount(0), 0);
  world.resizeValueTables(2);
  EXPECT_EQ(world.valueTableCount(), 2);
  world.resetValueTables();
  EXPECT_EQ(world.valueTableCount(), 1);
}

TEST_F(ViewWorldTest, GetValuesReadsTheRowFormats) {
  struct Case {
    const char* name;
    const char* text;
    std::int32_t rows, perRow, extra, flags, lineValues;
    std::vector<std::vector<float>> expected;
    std::vector<std::int32_t> ids;  // empty: no ids
  };
  const Case cases[] = {
      {"block", "1 2 3\n4 5 1e-25\n", 2, 3, 0, 0, 0, {{1, 2, 3}, {4, 5, 0}}, {}},
      {"extra columns zeroed", "1 2\n3 4\n", 2, 2, 1, 0, 0, {{1, 2, 0}, {3, 4, 0}}, {}},
      {"value count", "3 7 8 9\n", 1, 5, 0, 4, 0, {{7, 8, 9, 0, 0}}, {}},
      {"number and id", "1 101 1 2\n2 102 3 4\n", 2, 2, 0, 3, 0, {{1, 2}, {3, 4}}, {101, 102}},
      // Line values come from the rest of the current line; missing ones are 0.
      {"line values", "1 10 20\n2 11 21 31\n", 2, 3, 0, 1, 2, {{10, 20, 0}, {11, 21, 31}}, {}},
      // With a count the last line values of the row's own values come from the line; the
      // rest of that line never spills over the row.
      {"count and line values", "2 5 6 7 8\n", 1, 3, 1, 4, 2, {{5, 6, 0, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FEViewWorld world;
    std::istringstream is(c.text);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(world.getValues(0, is, c.rows, c.perRow, c.extra, c.flags, c.lineValues));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(world.rowCount(0), c.rows);
    for (int r = 0; r < c.rows; ++r) EXPECT_EQ(row_of(world, 0, r), c.expected[r]) << r;
    for (std::size_t r = 0; r < c.ids.size(); ++r) {
      std::int32_t status = 0;
      EXPECT_EQ(world.rowId(0, static_cast<std::int32_t>(r), &status), c.ids[r]);
      EXPECT_EQ(status, 1);
    }
  }
}

TEST_F(ViewWorldTest, GetValuesReportsTheFailingRow) {
  struct Case {
    const char* text;
    std::int32_t rows, perRow, flags;
    const char* message;
  };
  const Case cases[] = {
      {"2 1 2 3\n", 1, 3, 1, "Fehler beim Lesen: getValues(..., 1, 3, 0, 0x1): Knoten 0\n"},
      {"1 1 2\n6 1 2\n", 2, 2, 5, "Fehler beim Lesen: getValues(..., 2, 2, 0, 0x5): Knoten 1\n"},
      {"1 2 x\n", 2, 2, 0, "Fehler beim Lesen: getValues(..., 2, 2, 0, 0x0): Knoten -1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FEViewWorld world;
    std::istringstream is(c.text);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(world.getValues(0, is, c.rows, c.perRow, 0, c.flags, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    EXPECT_TRUE(is.bad());
  }
  // The rows read before the failing one stay.
  FEViewWorld world;
  std::istringstream is("1 1 2\n6 1 2\n");
  testing::internal::CaptureStdout();
  world.getValues(0, is, 2, 2, 0, 5, 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(row_of(world, 0, 0), (std::vector<float>{2, 0}));
}

TEST_F(ViewWorldTest, InvalidTableIndexIsAnsweredWithoutAccess) {
  FEViewWorld world;
  std::istringstream is("1 2\n");
  EXPECT_FALSE(world.getValues(1, is, 1, 2, 0, 0, 0));
  EXPECT_TRUE(is.bad());
  std::stringbuf sb("12345678");
  EXPECT_FALSE(world.readValueTableBinary(-1, &sb, 1, 2, 0, 0));
  EXPECT_FALSE(PersistStreamOk);
  const std::int32_t pairs[] = {0};
  world.remapColumns(3, pairs, pairs, 1, nullptr, 0);
  std::int32_t status = 0;
  EXPECT_EQ(world.value(-1, 0, 0, &status), 0.0f);
  EXPECT_EQ(status, 8);
  EXPECT_EQ(world.rowId(2, 0, &status), 0);
  EXPECT_EQ(status, 8);
  std::int32_t columns = -1;
  EXPECT_EQ(world.row(5, 0, &columns), nullptr);
  EXPECT_EQ(columns, 0);
  EXPECT_EQ(world.rowCount(-7), 0);
}

TEST_F(ViewWorldTest, TablesRoundTripThroughTextAndBinary) {
  struct Case {
    const char* name;
    const char* text;
    std::int32_t rows, perRow, extra, flags;
  };
  const Case cases[] = {
      {"plain", "1.5 -2 3\n4 5 6\n", 2, 3, 0, 0},
      {"extra columns", "1.5 -2\n4 5\n", 2, 2, 2, 0},
      {"ids and numbers", "2 1 11\n1.5 -2\n2 2 12\n4 5\n", 2, 2, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FEViewWorld world;
    std::istringstream is(c.text);
    ASSERT_TRUE(world.getValues(0, is, c.rows, c.perRow, c.extra, c.flags, 0));

    std::ostringstream os;
    world.storeValueTablesText(os);
    EXPECT_EQ(os.str(), c.text);
    FEViewWorld fromText;
    std::istringstream back(os.str());
    ASSERT_TRUE(fromText.getValues(0, back, c.rows, c.perRow, c.extra, c.flags, 0));

    std::stringbuf sb;
    world.storeValueTablesBinary(&sb);
    const std::size_t ids = (c.flags & 2) ? c.rows : 0;
    EXPECT_EQ(sb.str().size(), 4 * (c.rows * c.perRow + ids));
    FEViewWorld fromBinary;
    ASSERT_TRUE(fromBinary.readValueTableBinary(0, &sb, c.rows, c.perRow, c.extra, c.flags));

    for (const FEViewWorld* copy : {&fromText, &fromBinary}) {
      for (int r = 0; r < c.rows; ++r) {
        EXPECT_EQ(row_of(*copy, 0, r), row_of(world, 0, r));
        std::int32_t s1 = 0, s2 = 0;
        EXPECT_EQ(copy->rowId(0, r, &s1), world.rowId(0, r, &s2));
        EXPECT_EQ(s1, s2);
      }
    }
  }
}

TEST_F(ViewWorldTest, RemapColumnsMovesPairsOfMaskedRows) {
  FEViewWorld world;
  std::istringstream is("1 2 3\n4 5 6\n");
  ASSERT_TRUE(world.getValues(0, is, 2, 3, 0, 0, 0));
  // Column 0 takes column 2, column 2 column 0, column 1 a column outside (0); the pair
  // with a target outside the row is skipped.
  const std::int32_t source[] = {2, 0, 7, 1};
  const std::int32_t target[] = {0, 2, 1, 3};
  const std::int32_t mask[] = {0, 1};
  world.remapColumns(0, source, target, 4, mask, 2);
  EXPECT_EQ(row_of(world, 0, 0), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(row_of(world, 0, 1), (std::vector<float>{6, 0, 4}));
  world.remapColumns(0, source, target, 4, nullptr, 0);
  EXPECT_EQ(row_of(world, 0, 0), (std::vector<float>{3, 0, 1}));
}

TEST_F(ViewWorldTest, ResizeRefillsInPlaceAndCloneOwnsItsTables) {
  CurOb_Set_Component("/tmp/projekt/Wand2");
  FEViewWorld world;
  std::istringstream first("1 2 3 4\n");
  ASSERT_TRUE(world.getValues(0, first, 2, 2, 0, 0, 0));
  const float* buffer = world.row(0, 0, nullptr);
  std::istringstream smaller("9 8 7\n");
  ASSERT_TRUE(world.getValues(0, smaller, 1, 3, 0, 0, 0));
  EXPECT_EQ(world.row(0, 0, nullptr), buffer);  // no new allocation

  Thing* copy = world.clone();
  auto* clone = static_cast<FEViewWorld*>(copy->castTo(&FEViewWorld::desc));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(row_of(*clone, 0, 0), (std::vector<float>{9, 8, 7}));
  EXPECT_NE(clone->row(0, 0, nullptr), buffer);
  EXPECT_STREQ(clone->typeName(), "Wand2");
  EXPECT_NE(clone->baseName, world.baseName);
  delete copy;
  EXPECT_EQ(row_of(world, 0, 0), (std::vector<float>{9, 8, 7}));
}

// A world with a part holding a vertex, a position and a free point: both stored forms read
// back to a world with the same children, and the text read stops where the world ends.
TEST_F(ViewWorldTest, WorldWithChildrenRoundTripsThroughTextAndBinary) {
  FEViewWorld world(3, "Welt");
  auto* part = new FEViewPart(2, "Wand");
  part->addChild(new FEViewVertex3D(11, 1.5f, -2, 0));
  world.addChild(part);
  world.addChild(new FEViewLine(4, "Schnitt"));
  world.addChild(new Point3D(1, 2, 3));
  std::ostringstream want;
  world.storeText(want);

  const ReadBack back = Read_Back(&world, false, true);
  EXPECT_TRUE(back.textGood);
  EXPECT_TRUE(PersistStreamOk);
  for (Thing* read : {back.fromText, back.fromBinary}) {
    ASSERT_NE(read, nullptr);
    auto* copy = static_cast<FEViewWorld*>(read->castTo(&FEViewWorld::desc));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->number(), 3);
    ASSERT_EQ(copy->childCount(), 3);
    EXPECT_EQ(copy->childAt(0)->classDesc(), &FEViewPart::desc);
    EXPECT_EQ(copy->childAt(0)->owner(), copy);
    ASSERT_EQ(copy->childAt(0)->asGroup()->childCount(), 1);
    EXPECT_EQ(copy->childAt(0)->asGroup()->childAt(0)->number(), 11);
    EXPECT_EQ(copy->childAt(1)->classDesc(), &FEViewLine::desc);
    EXPECT_EQ(copy->childAt(2)->classDesc(), &Point3D::desc);
    std::ostringstream again;
    copy->storeText(again);
    EXPECT_EQ(again.str(), want.str());
    EXPECT_EQ(copy->valueTableCount(), 1);
    delete read;
  }
}

}  // namespace
