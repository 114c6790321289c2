// The table sheet: where its property record places it, the scroll origin it keeps in
// the record for the next showing, and the refusal of a missing table or record.
#include "platform/grft/table_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/winlib/testing.h"
#include "platform/winlib/winlib.h"

namespace {

class TableSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    Winlib_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    for (int i = 0; i < 200; ++i) {
      unsigned style = 0;
      table_.table.body.push_back(Oli_Parse_Text_Line("Zeile " + std::to_string(i), &style));
    }
  }
  void TearDown() override { Winlib_Reset(); }

  static int drawn_at(const std::string& text, int* y) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) {
        *y = t.y;
        return t.x;
      }
    return -1;
  }

  OLITable table_;
};

TEST_F(TableSheet, RecordPlacesTheSheetAndKeepsTheScrollOrigin) {
  int record[kOliTableSheetValues] = {768, 100, 50, 700, 500, 0, 0, 0, 140, 1, 0, 0, 0};
  EXPECT_EQ(OLITablePropSheet("Liste", 0, &table_, record), 1);
  int y = 0;
  EXPECT_EQ(drawn_at("Liste", &y), 108);  // the title bar at the record's corner
  EXPECT_EQ(y, 67);
  // Scrolled by 140 pixels: the area shows from row 10 on (14 pixels a row).
  EXPECT_EQ(drawn_at("Zeile 0", &y), -1);
  EXPECT_EQ(drawn_at("Zeile 8", &y), -1);
  EXPECT_GT(drawn_at("Zeile 10", &y), 100);
  EXPECT_EQ(record[8], 140);
  EXPECT_EQ(record[1] + record[2] + record[3] + record[4], 100 + 50 + 700 + 500);
  EXPECT_EQ(record[0], 768);
}

TEST_F(TableSheet, RefusesAMissingTableOrRecord) {
  int record[kOliTableSheetValues] = {};
  EXPECT_EQ(OLITablePropSheet("Liste", 0, nullptr, record), 0);
  EXPECT_EQ(OLITablePropSheet("Liste", 0, &table_, nullptr), 0);
  EXPECT_TRUE(Winlib_Drawn_Texts().empty());
}

}  // namespace
