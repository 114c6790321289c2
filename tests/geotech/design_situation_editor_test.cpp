// The design-situation editor: rows in automatic and manual mode, the presets written back,
// and the hint shown once when there is no accidental or earthquake load case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "dialogkit/table_editor.h"
#include "dialogkit/view_item.h"
#include "geotech/design_situation_editor.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

BemessungssituationZeile row(const char* name, int p, int t, int accidental = 0, int earthquake = 0) {
  BemessungssituationZeile z{};
  std::snprintf(z.lastfall, sizeof z.lastfall, "%s", name);
  z.bs_p = p;
  z.bs_t = t;
  z.aussergewoehnlich = accidental;
  z.erdbeben = earthquake;
  z.zustand = 1;
  return z;
}

class DesignSituations : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Table_Editor_Reset();
    Reset_Design_Situation_Editor();
    area_ = Define_Scrollable_View_Area(0, 0, 900, 600, 0, 1);
  }
  void TearDown() override {
    Free_Bemessungssituationen(&data_);
    TableEditor_Free(area_);
    Table_Editor_Reset();
    Reset_Design_Situation_Editor();
    DialogTest::TearDown();
  }
  void open(int norm, std::vector<BemessungssituationZeile> rows, int automatic, int standard,
            int presets) {
    data_.norm = norm;
    data_.automatik = automatic;
    data_.standard = standard;
    data_.voreinstellung = presets;
    data_.n = static_cast<int32_t>(rows.size());
    data_.zeilen = static_cast<BemessungssituationZeile*>(
        Mem_Calloc(__FILE__, __LINE__, "test", rows.size() + 1, sizeof(BemessungssituationZeile)));
    std::memcpy(data_.zeilen, rows.data(), rows.size() * sizeof(BemessungssituationZeile));
    Init_Bemessungssituation_Spalten(norm, 20, 140, 400);
    editor_ = TableEditor_Create(area_, 150, 20, 600, 21, sizeof(BemessungssituationZeile),
                                 Bemessungssituation_Zelle);
    ASSERT_GE(editor_, 0);
    Load_Bemessungssituationen(editor_, &data_);
  }
  void draw() {
    Clear_View_Area(area_);
    Draw_Bemessungssituation_Seite(area_);
    TableEditor_Draw(editor_);
  }
  std::vector<BemessungssituationZeile*> rows() {
    std::vector<BemessungssituationZeile*> out;
    for (void* r = TableEditor_First_Row(editor_); r; r = TableEditor_Next_Row(editor_))
      out.push_back(static_cast<BemessungssituationZeile*>(r));
    return out;
  }
  int count_text(const std::string& text) {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next)
      if (i->kind == VA_TEXT && i->text == text) ++n;
    return n;
  }
  BemessungssituationDaten data_{};
  int area_ = -1, editor_ = -1;
};

TEST_F(DesignSituations, AutomaticModeFollowsTheStandardSituation) {
  open(2, {row("Eigengewicht", 1, 0), row("Anprall", 0, 0, 1), row("Verkehr", 1, 1)}, 1, 1, 0);
  draw();
  const auto r = rows();
  ASSERT_EQ(r.size(), 3u);
  for (BemessungssituationZeile* z : {r[0], r[2]}) {
    EXPECT_EQ(z->bs_p, 0);
    EXPECT_EQ(z->bs_t, 1);
    EXPECT_EQ(z->bs_a, 1);  // an accidental load case exists
    EXPECT_EQ(z->bs_e, 0);
    EXPECT_EQ(z->zustand, -1);
  }
  EXPECT_EQ(r[1]->bs_p, 0);  // the accidental load case keeps its own boxes
  EXPECT_EQ(r[1]->bs_t, 0);
  EXPECT_EQ(r[1]->zustand, 1);
  EXPECT_EQ(count_text("Standardbemessungssituation"), 1);
}

TEST_F(DesignSituations, ManualModeTicksTheBoxClickedLast) {
  open(2, {row("A", 0, 0), row("B", 0, 0)}, 0, 0, 0);
  Klick_BS_T(0, nullptr);
  Klick_BS_P(0, nullptr);
  draw();
  EXPECT_EQ(rows()[0]->bs_p, 1);
  EXPECT_EQ(rows()[0]->bs_t, 0);
  rows()[1]->bs_p = 0;
  Klick_BS_T(0, nullptr);
  draw();
  EXPECT_EQ(rows()[1]->bs_t, 1);
  EXPECT_EQ(rows()[1]->zustand, 1);
}

TEST_F(DesignSituations, StoringWritesPresetsAndRows) {
  open(2, {row("A", 1, 0), row("Sonder", 0, 0, 1)}, 0, 0, 0x100 | 0x8 | 0x2);
  draw();
  // Untick the BS-A preset box of the page.
  int* bs_a = nullptr;
  for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next)
    if (i->kind == VA_CHECK_BOX && i->text == "BS-A") bs_a = i->value;
  ASSERT_NE(bs_a, nullptr);
  *bs_a = 0;
  TableEditor_Add_Row(editor_, &data_.neue_zeile);
  Store_Bemessungssituationen(editor_, &data_);
  EXPECT_EQ(data_.voreinstellung, 0x100 | 0x2);
  ASSERT_EQ(data_.n, 3);
  EXPECT_STREQ(data_.zeilen[1].lastfall, "Sonder");
  EXPECT_EQ(data_.zeilen[1].aussergewoehnlich, 1);
}

TEST_F(DesignSituations, HintWithoutAccidentalOrEarthquakeLoadCases) {
  struct Case {
    int norm;
    const char* first;
  } const cases[] = {{0, "LF 3 nur nach Einrichtung von Sonder-"},
                     {1, "LF 3 nur nach Einrichtung von Sonder-"},
                     {2, "BS-A/E nur nach Einrichtung von Sonder-"}};
  for (const Case& c : cases) {
    TableEditor_Free(area_);
    Free_Bemessungssituationen(&data_);
    open(c.norm, {row("A", 1, 0), row("B", 0, 1)}, 0, 0, 0);
    draw();
    EXPECT_EQ(count_text(c.first), 1) << c.norm;
    EXPECT_EQ(count_text("oder Erdbebenlasten aktivierbar"), 1);
    int boxes = 0;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i; i = i->next)
      if (i->kind == VA_CHECK_BOX && !i->has_label) ++boxes;
    EXPECT_EQ(boxes, 4);  // two rows, the first two boxes each
  }
  EXPECT_EQ(Init_Bemessungssituation_Spalten(2, 20, 140, 400), 8 + 211 + 4 * 50);
  EXPECT_EQ(Bemessungssituation_Tabellenhoehe(), 370);
}

}  // namespace
