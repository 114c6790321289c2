// The dialog "Lager" as the user works it through the window library's scripted events: a
// new row, the spring field of a degree of freedom, duplicated and deleted rows with their
// ids and hidden values, cancel, and input out of range.
#include "wall/support_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "component/component.h"
#include "dialog_support.h"
#include "platform/winlib/testing.h"
#include "support/files.h"

namespace {

// The dialog (page area 740 x 400) is centred on the 1050 x 750 screen; the page's content
// starts at (156, 174). Buttons: cancel code 1, confirm code 2. Table rows begin at content
// (30, 232), 21 pixels apart; with names of 11 characters the level stands at 148, the angle
// at 208 and the degrees of freedom at 268, 418 and 568 with their spring fields 62 further.
constexpr int kPageX = 156, kPageY = 174;
constexpr int kRowX = kPageX + 30;
int row_top(int k) { return kPageY + 232 + 21 * (k - 1); }
constexpr int kLevel = 148, kAngle = 208, kDegree = 268, kDegreeStep = 150, kSpringDx = 62;
std::string field(int k, int dx) { return click(kRowX + dx + 10, row_top(k) + 10); }
std::string new_row(int k) { return click(kRowX + 20, row_top(k) + 6); }
std::string delete_row(int k) { return click(kRowX + 7, row_top(k) + 6); }
std::string duplicate_row(int k) { return click(kRowX + 28, row_top(k) + 6); }
// Chooses entry `kind` of degree i of row k: the list opens on the entry shown.
std::vector<std::string> choose(int k, int i, int from, int kind) {
  std::vector<std::string> e = {field(k, kDegree + kDegreeStep * i), "pause"};
  for (int n = from; n < kind; ++n) e.push_back("key down");
  for (int n = kind; n < from; ++n) e.push_back("key up");
  e.push_back("key enter");
  e.push_back(click(kPageX + 400, kPageY + 120));  // ends the editing that moved on
  return e;
}

class SupportDialog : public WallDialogTest {
 protected:
  void SetUp() override {
    WallDialogTest::SetUp();
    Init_ComponentData(&c);
  }
  int run(const std::vector<std::string>& events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    return Edit_Auflager(&c);
  }
  void keep(const std::string& name) {
    if (const char* shots = std::getenv("TARNO_SHOTS"))
      Write_File_Bytes(std::string(shots) + "/" + name, Read_File_Bytes(dir.file(name)));
  }

  ComponentData c{};
  TempDir dir{"tarno-supports"};
};

Auflager support(int id, double level) {
  Auflager a;
  Init_Auflager(&a);
  a.id = id;
  a.support_level = level;
  a.kind_y = a.kind_z = 1;
  a.support_int_14 = 40 + id;
  a.support_value_7 = 70.0 + id;
  return a;
}

void set_supports(ComponentData& c, std::vector<Auflager> s) {
  c.supports = std::move(s);
  c.support_count = static_cast<int>(c.supports.size());
  c.next_support_id = c.support_count;
}

// A new row: z 1.0, alpha 0.0, all three degrees fixed with spring constants 100, and 100 in
// the three doubles beside them; the sheet's size and help topic.
TEST_F(SupportDialog, NewRowTakesTheDefaults) {
  testing::internal::CaptureStderr();
  const std::string png = dir.file("supports_new.png");
  EXPECT_EQ(run({new_row(1), "pause", "shot " + png, "click 525 594", "button 2"}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[Hilfe] Lager"), std::string::npos);
  keep("supports_new.png");
  ASSERT_EQ(c.support_count, 1);
  const Auflager& a = c.supports[0];
  EXPECT_DOUBLE_EQ(a.support_level, 1.0);
  EXPECT_DOUBLE_EQ(a.support_angle, 0.0);
  EXPECT_EQ(a.kind_y, 1);
  EXPECT_EQ(a.kind_z, 1);
  EXPECT_EQ(a.kind_m, 1);
  EXPECT_DOUBLE_EQ(a.spring_y, 100.0);
  EXPECT_DOUBLE_EQ(a.spring_m, 100.0);
  EXPECT_DOUBLE_EQ(a.support_value_5, 100.0);
  EXPECT_DOUBLE_EQ(a.support_value_11, 100.0);
  EXPECT_EQ(a.id, 1);
  EXPECT_EQ(c.next_support_id, 1);
}

// "Feder" for the rotation enables its spring field (500 typed there is taken); "Fest "
// disables it again and the value stays.
TEST_F(SupportDialog, SpringFieldFollowsTheKindOfItsDegree) {
  set_supports(c, {support(1, 2.0)});
  std::vector<std::string> e = choose(1, 2, 0, 2);
  e.push_back(field(1, kDegree + 2 * kDegreeStep + kSpringDx));
  e.push_back("type 500");
  e.push_back("key enter");
  e.push_back("pause");
  e.push_back("shot " + dir.file("supports_spring.png"));
  for (const std::string& s : choose(1, 2, 2, 1)) e.push_back(s);
  // Typing into the field that is off changes nothing.
  e.push_back(field(1, kDegree + 2 * kDegreeStep + kSpringDx));
  e.push_back("type 7");
  e.push_back("key enter");
  e.push_back("button 2");
  EXPECT_EQ(run(e), 1);
  keep("supports_spring.png");
  EXPECT_EQ(c.supports[0].kind_m, 1);
  EXPECT_DOUBLE_EQ(c.supports[0].spring_m, 500.0);
}

// A duplicated support gets a new id, a deleted one leaves the others with theirs; the
// values the dialog does not show travel with their support, and a support the dialog opened
// with carries -1 in the three doubles beside its spring constants.
TEST_F(SupportDialog, DuplicatedRowGetsANewIdAndHiddenValuesStay) {
  set_supports(c, {support(1, 2.0), support(2, 4.0), support(3, 6.0)});
  EXPECT_EQ(run({delete_row(1), duplicate_row(1), "button 2"}), 1);
  ASSERT_EQ(c.support_count, 3);
  EXPECT_EQ(c.supports[0].id, 2);
  EXPECT_EQ(c.supports[1].id, 4);
  EXPECT_EQ(c.supports[2].id, 3);
  EXPECT_DOUBLE_EQ(c.supports[1].support_level, 4.0);
  EXPECT_EQ(c.supports[2].support_int_14, 43);
  EXPECT_DOUBLE_EQ(c.supports[2].support_value_7, 73.0);
  EXPECT_DOUBLE_EQ(c.supports[0].support_value_5, -1.0);
  EXPECT_DOUBLE_EQ(c.supports[0].support_value_9, -1.0);
}

TEST_F(SupportDialog, DeletingEveryRowLeavesNoSupport) {
  set_supports(c, {support(1, 2.0), support(2, 4.0)});
  EXPECT_EQ(run({delete_row(1), delete_row(1), "button 2"}), 1);
  EXPECT_EQ(c.support_count, 0);
  EXPECT_TRUE(c.supports.empty());
}

// Cancel after deleting keeps the supports; a level of -3, an angle of 120 or of 90 (an
// inclination lies strictly between -90 and 90 degrees) and a number that is not finite are
// refused, and the support keeps its values.
TEST_F(SupportDialog, CancelKeepsEverythingAndOutOfRangeIsRefused) {
  set_supports(c, {support(1, 2.0)});
  EXPECT_EQ(run({delete_row(1), "button 1"}), 0);
  ASSERT_EQ(c.support_count, 1);
  EXPECT_DOUBLE_EQ(c.supports[0].support_value_5, 1000.0);

  EXPECT_EQ(run({field(1, kLevel), "type -3", "key enter", field(1, kAngle), "type 120",
                 "key enter", field(1, kAngle), "type 90", "key enter",
                 field(1, kDegree + kSpringDx), "type 1e999", "key enter", "button 2"}),
            1);
  EXPECT_DOUBLE_EQ(c.supports[0].support_level, 2.0);
  EXPECT_DOUBLE_EQ(c.supports[0].support_angle, 0.0);
  EXPECT_DOUBLE_EQ(c.supports[0].spring_y, 1000.0);
}

}  // namespace
