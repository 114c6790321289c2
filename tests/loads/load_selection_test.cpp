// Actions and load cases in the selection lists of property sheets: entry texts by flags,
// colours, the filters, the returned index and the list-index conversions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/einwirk_block.h"
#include "loads/load_selection.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "wall_types.h"

namespace {

class LoadSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    Install_Test_Wall_Types();
    Winlib_Reset();
    set_ = Create_Einwirkungsgruppe();
    wind_ = Create_Einwirkung_In(set_, 1, 2, 1, 12, 1, "Wind", 0, nullptr);
    Create_Lastfall_In(wind_, 1, 4, 4, "Sog", 1, nullptr, nullptr);
    Create_Einwirkung_In(set_, 1, 2, 1, 3, 2, "Verkehr auf der Hinterfüllung links"_cp, 0,
                         nullptr);
    Create_Einwirkung_In(set_, 1, 2, 1, 5, 3, "frei", 0, nullptr);
    Free_Einwirkung(Get_Einwirkung(set_, 2));
    PtrArr_Set(&set_->actions, 2, nullptr);  // an empty slot
    imperfections_ = Create_Einwirkung_In(set_, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0,
                                          nullptr);
    imperfections_->flags |= kEwImperfektionen;
    schief_ = Create_Lastfall_In(imperfections_, 1, 50007, 50003, "Schief", 1, nullptr, nullptr);
  }
  void TearDown() override {
    Free_Einwirkungsgruppe(set_);
    Reset_Load_Model();
    Winlib_Reset();
  }

  static std::vector<std::string> texts(const std::vector<EwListRow>& rows) {
    std::vector<std::string> out;
    for (const EwListRow& row : rows) out.push_back(row.text);
    return out;
  }

  Einwirkungsgruppe* set_ = nullptr;
  Einwirkung* wind_ = nullptr;
  Einwirkung* imperfections_ = nullptr;
  Lastfall* schief_ = nullptr;
};

TEST_F(LoadSelection, EntriesFollowTheFlags) {
  const std::vector<EwListRow> rows = Einwirkung_List_Rows(set_, kListId | kListName);
  // "3: " and the name cut to 29 characters in all.
  EXPECT_EQ(texts(rows), (std::vector<std::string>{"12: Wind", "3: Verkehr auf der Hinterfüll"_cp,
                                                   "?????", "Imperfektionen"}));
  EXPECT_EQ(rows[0].colour, BLACK_CI);
  EXPECT_EQ(rows[1].colour, RED_CI) << "an action without load cases";
  EXPECT_EQ(rows[2].colour, RED_CI) << "an empty slot";
  EXPECT_EQ(rows[3].colour, BLACK_CI);
  EXPECT_EQ(texts(Einwirkung_List_Rows(set_, kListId)),
            (std::vector<std::string>{"12", "3", "?????", "?????"}));
  EXPECT_EQ(texts(Einwirkung_List_Rows(set_, 0))[0], "?????");
  EXPECT_EQ(texts(Einwirkung_List_Rows(set_, kListName | kListNoImperfektionen)),
            (std::vector<std::string>{"Wind", "Verkehr auf der Hinterfüllung"_cp, "?????"}));
  EXPECT_EQ(texts(Einwirkung_List_Rows(set_, kListName | kListNoOthers)),
            (std::vector<std::string>{"?????", "Imperfektionen"}));

  // An imperfection shows its imperfection number.
  EXPECT_EQ(texts(Lastfall_List_Rows(imperfections_, kListId | kListName)),
            (std::vector<std::string>{"7: Schief"}));
  EXPECT_TRUE(Lastfall_List_Rows(imperfections_, kListId | kListNoImperfektionen).empty());
}

TEST_F(LoadSelection, FillersReturnTheSelectedPositionAndReachTheSheet) {
  Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Einwirkungen", 8, 1);
  int choice = 0;
  const int list = Add_Stringlist_to_PS(20, 40, 1, 5, 30, 6, 10, &choice);
  Activate_Prop_Sheet();
  Fill_Einwirkung_List(list, set_, wind_, kListId | kListName);
  EXPECT_EQ(Fill_Einwirkung_List(list, set_, imperfections_, kListId | kListName), 3)
      << "the position in the set's list; filling twice does not add rows";
  int wind_rows = 0;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) wind_rows += t.text == "12: Wind";
  EXPECT_GE(wind_rows, 1);
  EXPECT_EQ(Fill_Einwirkung_List(list, set_, nullptr, kListName), 0);
  EXPECT_EQ(Fill_Lastfall_List(list, imperfections_, schief_, kListId), 0);
  Undefine_Prop_Sheet();

  EXPECT_EQ(Get_Einwirkung_List_Index(set_, imperfections_, 0), 3);
  EXPECT_EQ(Get_Einwirkung_List_Index(set_, imperfections_, kListNoOthers), 1)
      << "the empty slot is always listed";
  EXPECT_EQ(Get_Einwirkung_List_Index(set_, imperfections_, kListNoImperfektionen), -1);
  EXPECT_EQ(Get_Einwirkung_By_List_Index(set_, 1, kListNoOthers), imperfections_);
  EXPECT_EQ(Get_Einwirkung_By_List_Index(set_, 4, 0), nullptr);
  EXPECT_EQ(Get_Lastfall_List_Index(imperfections_, schief_, 0), 0);
  EXPECT_EQ(Get_Lastfall_By_List_Index(imperfections_, 0, kListNoImperfektionen), nullptr);
}

TEST_F(LoadSelection, ButtonColoursAreLookedUpOnce) {
  Init_Einw_Button_Colors();
  Init_Nchw_Button_Colors();
  EXPECT_EQ(Einw_Button_Colors[5], Nearest_Color_Index(0, 0, 255));
  EXPECT_EQ(Nchw_Button_Colors[6], Nearest_Color_Index(255, 0, 0));
  Einw_Button_Colors[5] = -1;
  Init_Einw_Button_Colors();
  EXPECT_EQ(Einw_Button_Colors[5], -1) << "kept from the first call";
  Reset_Load_Selection();
}

}  // namespace
