// Styled view-area texts and the error list: the items each styled text adds, where a
// title sits in its frame, and the bytes of the error list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "dialogkit/dialog_level.h"
#include "dialogkit/view_item.h"
#include "frame/error_list.h"
#include "frame/view_texts.h"
#include "main_support.h"
#include "platform/text/cp850.h"

namespace {

class ViewTexts : public MainTest {
 protected:
  void SetUp() override {
    MainTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
    slot = Define_Scrollable_View_Area(100, 100, 600, 500, 0, 0);
  }
  void TearDown() override {
    View_Areas_Reset();
    MainTest::TearDown();
  }
  std::vector<const ViewAreaItem*> items() const {
    std::vector<const ViewAreaItem*> all;
    for (const ViewAreaItem* i = View_Area_Record(slot)->first; i; i = i->next) all.push_back(i);
    return all;
  }
  int slot = -1;
};

TEST_F(ViewTexts, UnderlinedTextAddsOneLinePerUnderline) {
  for (int style : {0, 1, 2}) {
    Clear_View_Area(slot);
    Add_Underlined_Text(slot, 10, 20, 0x11000, BLACK_CI, style, "Aushub %d", 3);
    const auto all = items();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(1 + (style == 0 ? 0 : style)));
    EXPECT_EQ(all[0]->text, "Aushub 3");
    const int w = Text_Width_Plus_3("Aushub 3", 0x1000);  // measured without the bold bit
    for (std::size_t i = 1; i < all.size(); ++i) {
      EXPECT_EQ(all[i]->kind, VA_LINE);
      EXPECT_EQ(all[i]->y1, 25 + static_cast<int>(i) - 1);
      EXPECT_EQ(all[i]->x2, 10 + w);
    }
  }
}

// The title's place is x + (width - (title width + 3)) / 2 - 1: a 105-pixel title in a
// frame of 205 starts at x + 47.
TEST_F(ViewTexts, TitledFrameCentresItsTitleAndClicksOnlyWhenActive) {
  int target = 0;
  Add_Titled_Frame(slot, 20, 40, 205, -1, -1, "Bodenschichten", 0x1000, BLACK_CI, 1, &target, 4);
  auto all = items();
  const int w = Text_Width_Plus_3("Bodenschichten", 0x1000);
  EXPECT_EQ(all.front()->kind, VA_CLICK_AREA);
  EXPECT_EQ(all.back()->kind, VA_TEXT);
  EXPECT_EQ(all.back()->x1, 20 + (205 - w) / 2 - 1);
  EXPECT_EQ(20 + (205 - (105 + 3)) / 2 - 1, 20 + 47);
  Clear_View_Area(slot);
  Add_Titled_Frame(slot, 20, 40, 205, -1, -1, "Bodenschichten", 0x1000, BLACK_CI, 0, &target, 4);
  for (const ViewAreaItem* i : items()) EXPECT_NE(i->kind, VA_CLICK_AREA);
}

TEST_F(ViewTexts, ErrorListBytes) {
  FILE* list = Open_Error_List("_FEHLER.OLI");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Add_Error_List_Line(list, 103, "Schicht 2: %s ohne Wichte"), 103);
  FILE* target = std::tmpfile();
  EXPECT_EQ(Copy_Error_List(target, list), 0);
  EXPECT_EQ(Copy_Error_List(target, nullptr), 1);
  Write_Check_Not_Possible(target, nullptr);
  EXPECT_EQ(Write_Quoted_Name(target, "Lastfall 1"), 0);
  std::string bytes(static_cast<std::size_t>(std::ftell(target)), '\0');
  std::rewind(target);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), target), bytes.size());
  EXPECT_EQ(bytes,
            "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Schicht 2: %s ohne Wichte\n#END_OF_TEXT\n"
            " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n«Lastfall 1»\n"_cp);
  std::fclose(list);
  std::fclose(target);
}

TEST_F(ViewTexts, QuotedNamesKeepAtMostOneHundredCharacters) {
  FILE* f = std::tmpfile();
  const std::string long_name(120, 'x');
  std::fprintf(f, "  \xAEStaendige Einwirkung\xAF\n\xAE%s\xAF\n", long_name.c_str());
  std::rewind(f);
  char text[101];
  EXPECT_EQ(Read_Quoted_Name(f, text), 0);
  EXPECT_STREQ(text, "Staendige Einwirkung");
  EXPECT_EQ(Read_Quoted_Name(f, text), 0);  // a longer name is cut
  EXPECT_EQ(std::strlen(text), 100u);
  EXPECT_EQ(Read_Quoted_Name(f, text), 1);  // what follows is no framed name
  std::fclose(f);
}

// The density field's bounds 500 … 2200: the change function applies the entry its dialog
// level listed for the value's address, lower bound first.
TEST(ValueLimits, BoundedFieldsTakeTheirLevelsLimits) {
  DialogPage pages[1];
  Init_Dialog_Pages(1, pages);
  ASSERT_NE(Push_Dialog_Level(pages, 1), nullptr);
  double density = 0;
  double other = 100;
  ASSERT_EQ(Add_Limit_Entry(&density, 500, 2200), 1);
  struct Case {
    double given, kept;
    int changed;
  };
  const Case cases[] = {{100, 500, 1}, {3000, 2200, 1}, {1800, 1800, 0}, {500, 500, 0}};
  for (const Case& c : cases) {
    density = c.given;
    EXPECT_EQ(Apply_Value_Limits(&density), c.changed) << c.given;
    EXPECT_EQ(density, c.kept) << c.given;
  }
  EXPECT_EQ(Apply_Value_Limits(&other), 0);  // no entry: unchanged
  EXPECT_EQ(other, 100);
  double odd = 50;
  // Crossed bounds: the order of the two checks decides (not below 10, above 5), no std::clamp.
  ASSERT_EQ(Add_Limit_Entry(&odd, 10, 5), 1);
  EXPECT_EQ(Apply_Value_Limits(&odd), 1);
  EXPECT_EQ(odd, 5);
  Pop_Dialog_Level();
}

}  // namespace
