// The check-type selection: clicks in the drawn structure tree, the description of the
// clicked type and the result of OK and cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "checkgen/type_selection.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/reset_all.h"

namespace {

// The sheet of 589 x 385 around the centre of the 1050 x 750 screen; the tree's rows of 14
// pixels start at 43 inside the view area at (8, 39).
std::string row_click(int row) {
  const int x1 = 525 - 589 / 2, y1 = 375 - 385 / 2;
  return "click " + std::to_string(x1 + 8 + 100) + " " +
         std::to_string(y1 + 39 + 43 + 14 * row + 6);
}

// Root > "Gruppe" (collapsed) > types 81 and 77 (77 not in the catalogue).
class TypeSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    typ_.id = 81;
    typ_.material = 12;
    typ_.extr_modes = 0;
    typ_.lkom_modes = 1u << Nchw_Calc_Mode;
    typ_.kinds = 1;
    Nw_Katalog = Nw_Katalog_Tail = &typ_;
    root_.expanded = 1;
    root_.child = &group_;
    group_.parent = &root_;
    group_.child = &type_;
    type_ = {81, 0, 0x1000, 0, 0, 0, 0, "Grundbruch", &missing_, nullptr, &group_};
    missing_ = {77, 0, 0x1000, 0, 0, 0, 0, "verschollen", nullptr, nullptr, &group_};
    Nw_Struktur_Root = &root_;
  }
  void TearDown() override {
    Nw_Katalog = Nw_Katalog_Tail = nullptr;  // the types and nodes here are the test's own
    Reset_All_State();
  }
  static NchwTyp* run(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) EXPECT_TRUE(Winlib_Queue(l)) << l;
    return Select_Nchw_Typ();
  }
  static bool drawn(const char* utf8) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (Cp850_To_Utf8(t.text) == utf8) return true;
    return false;
  }
  NchwTyp typ_{};
  NwStrukturKnoten root_{}, group_{}, type_{}, missing_{};
};

TEST_F(TypeSelection, ClickedTypeIsDescribedCorrectedAndChosenWithOk) {
  EXPECT_EQ(run({row_click(0), row_click(1), "button 1"}), &typ_);
  EXPECT_EQ(group_.expanded, 1);
  EXPECT_EQ(typ_.material, 15);  // kept corrected for the run
  for (const char* text : {"alle Materialien", "Extremierungen nicht möglich",
                           "Lastkollektive erforderlich", "interne Nummer = 81"})
    EXPECT_TRUE(drawn(text)) << text;
}

TEST_F(TypeSelection, GroupClicksToggleAndLeaveOkWithoutEffect) {
  // The second click collapses the group again; OK is dimmed on a group node.
  EXPECT_EQ(run({row_click(0), row_click(0), "button 1", "button 2"}), nullptr);
  EXPECT_EQ(group_.expanded, 0);
  EXPECT_EQ(Nw_Struktur_Auswahl, &group_);
}

TEST_F(TypeSelection, NoTypeForANodeMissingFromTheCatalogueOrOnCancel) {
  EXPECT_EQ(run({row_click(0), row_click(2), "button 1"}), nullptr);
  EXPECT_EQ(Nw_Struktur_Auswahl, &missing_);
  EXPECT_EQ(run({row_click(1), "button 2"}), nullptr);  // the group stays open
  EXPECT_EQ(Nw_Struktur_Auswahl, &type_);
}

}  // namespace
