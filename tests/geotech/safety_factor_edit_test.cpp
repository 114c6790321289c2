// The pages and the dialog of the DIN 1054 safety factors: what the tables put into the view
// area for the wall's and the piles' group flags, the colours of changed values and of the
// restore link, the restore on the drawing after the click, and the dialog's cancel, sizes
// and one-time set-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialogkit/view_item.h"
#include "geotech/safety_factor_dialog.h"
#include "geotech/safety_factor_edit.h"
#include "geotech/safety_factors.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

class SafetyFactorPages : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Reset_Safety_Factor_Edit();
    Reset_Safety_Factor_Dialog();
    slot_ = Define_Scrollable_View_Area(0, 0, 900, 700, 0, 1);
  }
  void TearDown() override {
    Reset_Safety_Factor_Edit();
    Reset_Safety_Factor_Dialog();
    DialogTest::TearDown();
  }
  template <class Fn>
  int draw(Fn fn) {
    Clear_View_Area(slot_);
    Select_Drawing_Area(slot_);
    return fn();
  }
  std::vector<const ViewAreaItem*> items(int kind) const {
    std::vector<const ViewAreaItem*> found;
    for (const ViewAreaItem* i = View_Area_Record(slot_)->first; i; i = i->next)
      if (i->kind == kind) found.push_back(i);
    return found;
  }
  std::vector<const ViewAreaItem*> texts(const std::string& text) const {
    std::vector<const ViewAreaItem*> found;
    for (const ViewAreaItem* i : items(VA_TEXT))
      if (i->text == text) found.push_back(i);
    return found;
  }
  const ViewAreaItem* field_of(const double* value) const {
    for (const ViewAreaItem* i : items(VA_FLOAT_FIELD))
      if (i->number == value) return i;
    return nullptr;
  }
  int slot_ = -1;
};

Sicherheitsbeiwerte2010 standard_set(int32_t flags) {
  Sicherheitsbeiwerte2010 set{};
  Init_Sicherheitsbeiwerte_2010(&set, 1, 1, flags);
  return set;
}

TEST_F(SafetyFactorPages, SectionsFollowTheGroupFlags) {
  Sicherheitsbeiwerte2010 wall = standard_set(kSbWallFlags);
  // 433 and 272 below: GEO-2's remark takes 6 pixels beyond its rows' spacing (next lines).
  EXPECT_EQ(draw([&] { return Edit_Sicherheitsbeiwerte_2010_Einwirkungen(slot_, 10, 30, &wall); }), 433);
  EXPECT_EQ(texts("EQU: Grenzzustand des Verlustes der Lagesicherheit").size(), 1u);
  // The remark of the "G,inf" row is its second line, 16 below it as the cohesion row's second
  // line stands; the next row follows it 21 below, the rows' own spacing.
  const auto top = [&](const char* text) {
    const std::vector<const ViewAreaItem*> found = texts(text);
    return found.size() == 1 ? found[0]->y1 : -1000;
  };
  EXPECT_EQ(top("(nur im Sonderfall nach 7.6.3.1 A(2))") - top("günstige ständige Einwirkungen"_cp), 16);
  EXPECT_EQ(top("Ständige Einwirkungen aus Erdruhedruck"_cp) - top("(nur im Sonderfall nach 7.6.3.1 A(2))"),
            21);
  EXPECT_EQ(items(VA_FLOAT_FIELD).size(), 9u * 4 + 2);
  // The resistances of the wall: no pile rows; three pull-out rows under GEO-2 and GEO-3.
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Widerstaende(slot_, 10, 30, &wall); });
  EXPECT_TRUE(texts("Druckpfähle"_cp).empty());
  EXPECT_EQ(texts("Boden- bzw. Felsnägel"_cp).size(), 2u);
  EXPECT_EQ(texts("Flexible Bewehrungselemente").size(), 2u);
  EXPECT_EQ(texts("Herauszieh-Widerstände"_cp).size(), 2u);

  Sicherheitsbeiwerte2010 piles = standard_set(kSbPileFlags);
  EXPECT_EQ(draw([&] { return Edit_Sicherheitsbeiwerte_2010_Einwirkungen(slot_, 10, 30, &piles); }), 272);
  EXPECT_TRUE(texts("EQU: Grenzzustand des Verlustes der Lagesicherheit").empty());
  for (const ViewAreaItem* t : items(VA_TEXT)) EXPECT_EQ(t->text.find("GEO-3"), std::string::npos);
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Widerstaende(slot_, 10, 30, &piles); });
  EXPECT_EQ(texts("Druckpfähle"_cp).size(), 2u);
  EXPECT_EQ(texts("Zugpfähle (nur in Ausnahmefällen)"_cp).size(), 1u);

  // Pull-out switches 22 and 24 on, 23 off: the caption and two rows 21 pixels apart.
  piles.row_switches[22] = 0;
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Widerstaende(slot_, 10, 30, &piles); });
  ASSERT_EQ(texts("Herauszieh-Widerstände"_cp).size(), 1u);
  ASSERT_EQ(texts("Boden- bzw. Felsnägel"_cp).size(), 1u);
  ASSERT_EQ(texts("Flexible Bewehrungselemente").size(), 1u);
  EXPECT_TRUE(texts("Verpresskörper von Verpressankern"_cp).empty());
  EXPECT_EQ(texts("Flexible Bewehrungselemente")[0]->y1 - texts("Boden- bzw. Felsnägel"_cp)[0]->y1, 21);
  EXPECT_EQ(texts("Boden- bzw. Felsnägel"_cp)[0]->y1 - texts("Herauszieh-Widerstände"_cp)[0]->y1, 21);
}

// A factor typed into a page is refused where the block's reader would refuse it at the next
// start (a negative factor): the box names the field, and the set keeps its factor; 0 and a
// positive factor are taken.
TEST_F(SafetyFactorPages, FactorFieldsRefuseWhatTheReaderRefuses) {
  Sicherheitsbeiwerte2010 wall = standard_set(kSbWallFlags);
  const double standard = wall.actions[0];
  struct Case {
    const char* typed;
    double expected;
    bool box;
  };
  // The first field, EQU γG,dst, is the factor of an unfavourable action: below 1.0 it is
  // refused, as the reader refuses it.
  const Case cases[] = {{"-5", standard, true}, {"0", standard, true}, {"0,95", standard, true},
                        {"1,5", 1.5, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    draw([&] { return Edit_Sicherheitsbeiwerte_2010_Einwirkungen(slot_, 10, 30, &wall); });
    Update_View_Area(slot_);
    const ViewAreaItem* f = field_of(&wall.actions[0]);
    ASSERT_NE(f, nullptr);
    const std::size_t boxes = Winlib_Boxes().size();
    const std::string typed = std::string("type ") + k.typed;
    click(slot_, f->x1 + 10, f->y1 - 2, {typed.c_str(), "key enter"});
    EXPECT_EQ(wall.actions[0], k.expected);
    ASSERT_EQ(Winlib_Boxes().size(), boxes + (k.box ? 1 : 0));
    if (k.box) {
      EXPECT_EQ(Winlib_Boxes().back().lines.at(0),
                "Der Teilsicherheitsbeiwert muss mindestens 1 und höchstens 100 sein."_cp);
    }
  }
  // The favourable γG,stb (the second row) takes a factor below 1.0.
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Einwirkungen(slot_, 10, 30, &wall); });
  Update_View_Area(slot_);
  const ViewAreaItem* stb = field_of(&wall.actions[4]);
  ASSERT_NE(stb, nullptr);
  const std::size_t boxes = Winlib_Boxes().size();
  click(slot_, stb->x1 + 10, stb->y1 - 2, {"type 0,5", "key enter"});
  EXPECT_EQ(wall.actions[4], 0.5);
  EXPECT_EQ(Winlib_Boxes().size(), boxes);
}

TEST_F(SafetyFactorPages, ColoursAndTheRestoreLink) {
  const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
  const int blue = Nearest_RGB_Color(0, 0, 160);
  Sicherheitsbeiwerte2010 set = standard_set(kSbWallFlags);
  auto draw_actions = [&] {
    return draw([&] { return Edit_Sicherheitsbeiwerte_2010_Einwirkungen(slot_, 10, 30, &set); });
  };
  draw_actions();
  ASSERT_EQ(texts(kRestoreLink).size(), 1u);
  EXPECT_NE(texts(kRestoreLink)[0]->colour, blue);
  EXPECT_TRUE(items(VA_CLICK_AREA).empty());

  // 1.354 in a 1.35 cell: red, while the two-decimal standard test keeps the link grey.
  set.actions[4 * 3 + 0] = 1.354;
  draw_actions();
  EXPECT_EQ(field_of(&set.actions[4 * 3 + 0])->colour, red);
  EXPECT_EQ(field_of(&set.actions[4 * 3 + 1])->colour, black);
  EXPECT_TRUE(items(VA_CLICK_AREA).empty());

  // A changed γG,stb and SLS γQ: the link turns blue and active; a click restores both on the
  // next drawing and leaves every resistance as it was.
  set.actions[4 * 1 + 2] = 0.8;
  set.sls[1] = 1.3;
  set.resistances[0] = 2.0;
  draw_actions();
  EXPECT_EQ(texts(kRestoreLink)[0]->colour, blue);
  const std::vector<const ViewAreaItem*> clicks = items(VA_CLICK_AREA);
  ASSERT_EQ(clicks.size(), 1u);
  *clicks[0]->target = clicks[0]->item_value;
  draw_actions();
  const Sicherheitsbeiwerte2010 standard = standard_set(kSbWallFlags);
  EXPECT_EQ(set.actions[4 * 1 + 2], standard.actions[4 * 1 + 2]);
  EXPECT_EQ(set.sls[1], 1.0);
  EXPECT_EQ(set.actions[4 * 3 + 0], standard.actions[4 * 3 + 0]);
  EXPECT_EQ(set.resistances[0], 2.0);
  EXPECT_TRUE(items(VA_CLICK_AREA).empty());

  // The resistance link restores all 64 values, the hidden pile rows among them.
  set.resistances[4 * 6 + 0] = 9.0;  // row 7: compression piles, hidden for the wall
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Widerstaende(slot_, 10, 30, &set); });
  ASSERT_EQ(items(VA_CLICK_AREA).size(), 1u);
  *items(VA_CLICK_AREA)[0]->target = items(VA_CLICK_AREA)[0]->item_value;
  draw([&] { return Edit_Sicherheitsbeiwerte_2010_Widerstaende(slot_, 10, 30, &set); });
  for (int i = 0; i < kSb2010ResistanceRows * kSb2010Situations; ++i)
    EXPECT_EQ(set.resistances[i], standard.resistances[i]) << i;
}

TEST_F(SafetyFactorPages, OtherEditionsPages) {
  Sicherheitsbeiwerte1976 global{};
  Init_Sicherheitsbeiwerte_1976(&global);
  EXPECT_EQ(draw([&] { return Edit_Sicherheitsbeiwerte_1976(slot_, 10, 30, &global); }), 323);
  EXPECT_EQ(items(VA_FLOAT_FIELD).size(), 27u);
  Sicherheitsbeiwerte2005 set{};
  Init_Sicherheitsbeiwerte_2005(&set, 1, 1, 1034);
  draw([&] { return Edit_Sicherheitsbeiwerte_2005_Einwirkungen(slot_, 10, 30, &set); });
  EXPECT_EQ(texts("GZ 2: Grenzzustand der Gebrauchstauglichkeit").size(), 1u);
  EXPECT_EQ(items(VA_FLOAT_FIELD).size(), 4u * 3 + 2);
  draw([&] { return Edit_Sicherheitsbeiwerte_2005_Widerstaende(slot_, 10, 30, &set); });
  EXPECT_TRUE(texts("Verpressankerwiderstände"_cp).empty());
  EXPECT_EQ(texts("Pfahlwiderstände"_cp).size(), 1u);
}

class SafetyFactorDialog : public SafetyFactorPages {};

TEST_F(SafetyFactorDialog, CancelRestoresTheCallersSetsAndSizesFollowTheFlags) {
  Sicherheitsbeiwerte2010 set = standard_set(kSbWallFlags);
  set.flags |= 0x1000;
  set.row_switches[3] = 0;
  set.actions[4 * 1 + 2] = 0.8;  // not standard: the restore link is active
  const Sicherheitsbeiwerte2010 before = set;
  // A first run finds where the link is drawn; the dialog reopens at the same place.
  queue({"button 100"});
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &set, nullptr, 2), 0);
  int lx = -1, ly = -1;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
    if (t.text == kRestoreLink) {
      lx = t.x + 10;
      ly = t.y - 4;
    }
  ASSERT_GE(lx, 0);
  // Click the link (the page restores on its next drawing), then cancel.
  queue({("click " + std::to_string(lx) + " " + std::to_string(ly)).c_str(), "button 100"});
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &set, nullptr, 2), 0);
  EXPECT_EQ(std::memcmp(&set, &before, sizeof set), 0);
  // The same click confirmed keeps the restored values.
  queue({("click " + std::to_string(lx) + " " + std::to_string(ly)).c_str(), "button 200"});
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &set, nullptr, 2), 1);
  EXPECT_EQ(set.actions[4 * 1 + 2], standard_set(kSbWallFlags).actions[4 * 1 + 2]);
  EXPECT_EQ(set.flags, before.flags);
  // The kit's help button shows the topic named in the record; the installed file holds it.
  const std::string help = Read_File_Bytes(std::string(std::getenv("TARNO_HOME")) + "/BASKO02.HLP");
  EXPECT_NE(help.find("[Sicherheitsbeiwerte_1054]\n"), std::string::npos);

  const WizardDialog& w = Safety_Factor_Wizard();
  EXPECT_STREQ(w.title, "Sicherheitsbeiwerte DIN 1054:2010-12");
  EXPECT_EQ(w.content_width, 590);
  // The actions page of the wall's groups: 120, EQU 130, GEO-2 121 (its rows and the remark
  // line below "G,inf", 16 below the row as the cohesion row's second line), GEO-3 and SLS 70.
  EXPECT_EQ(w.content_height, 511);
  EXPECT_STREQ(w.help_key, "Sicherheitsbeiwerte_1054");

  // Edition 1 with only a 2010 set: no dialog.
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &set, nullptr, 1), 0);
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, nullptr, &set, nullptr, 4), 0);

  Sicherheitsbeiwerte2005 s2005{};
  Init_Sicherheitsbeiwerte_2005(&s2005, 1, 1, 1034);
  queue({"button 200"});
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(nullptr, &s2005, nullptr, nullptr, 1), 1);
  EXPECT_EQ(Safety_Factor_Wizard().content_height, 310);
  EXPECT_EQ(Safety_Factor_Wizard().content_width, 530);

  Sicherheitsbeiwerte1976 global{};
  Init_Sicherheitsbeiwerte_1976(&global);
  global.values[0] = 3.0;
  const Sicherheitsbeiwerte1976 global_before = global;
  queue({"button 100"});
  EXPECT_EQ(Edit_Sicherheitsbeiwerte(&global, nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(Safety_Factor_Wizard().content_height, 350);
  EXPECT_STREQ(Safety_Factor_Wizard().title, "Sicherheitsbeiwerte DIN 1054:1976-11");
  EXPECT_EQ(global.values[0], global_before.values[0]);
  EXPECT_EQ(Safety_Factor_Wizard_Inits(), 1);  // the kit's records were filled once
}

}  // namespace
