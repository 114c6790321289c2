// Grade blocks and material pages over the kit's material hook, with a fake concrete
// module behind it: what "frei" shows with and without the services, the density box, the
// units of the pages, the modulus that follows the strength, and the link that opens the
// dialog at the next drawing.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dialogkit/material_pages.h"
#include "dialogkit/view_item.h"
#include "platform/text/cp850.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

// The fake records behind the kit's opaque pointers.
struct FakeConcrete {
  double rho = 0, alpha = 0, fck = 0, eps_c2 = 0, eps_c2u = 0, n = 0;
  int automatic = 0;
  double ecm = 0;
  int inits = 0;
};
struct FakeSteel {
  double fyk = 0, ftk = 0, eps_uk = 0, es = 0;
  int inits = 0;
};
FakeConcrete* fake(BetonDIN1045_1* r) { return reinterpret_cast<FakeConcrete*>(r); }
FakeSteel* fake(BetonstahlDIN1045_1* r) { return reinterpret_cast<FakeSteel*>(r); }
BetonDIN1045_1* opaque(FakeConcrete* r) { return reinterpret_cast<BetonDIN1045_1*>(r); }
BetonstahlDIN1045_1* opaque(FakeSteel* r) { return reinterpret_cast<BetonstahlDIN1045_1*>(r); }

// Not the real modulus, so that the test sees which strength it was given.
double fake_ecm(double fck) { return 2 * fck + 7000; }

void install_fake() {
  MaterialServices s;
  s.init_concrete = [](BetonDIN1045_1* r, int index, int lightweight, double rho) {
    FakeConcrete& c = *fake(r);
    c = FakeConcrete{lightweight ? rho : 2200, 0.85, 10000.0 * index - 5000, -0.002, -0.0035,
                     2, 1, 0, c.inits + 1};
    c.ecm = fake_ecm(c.fck);
  };
  s.init_steel = [](BetonstahlDIN1045_1* r, int kind) {
    FakeSteel& st = *fake(r);
    st = FakeSteel{500000, 525000, 0.025 + kind, 200000000, st.inits + 1};
  };
  s.calc_ecm = fake_ecm;
  s.concrete_fields = [](BetonDIN1045_1* r) {
    FakeConcrete& c = *fake(r);
    return ConcreteFields{&c.rho, &c.alpha, &c.fck, &c.eps_c2, &c.eps_c2u, &c.n, &c.automatic,
                          &c.ecm};
  };
  s.steel_fields = [](BetonstahlDIN1045_1* r) {
    FakeSteel& st = *fake(r);
    return SteelFields{&st.fyk, &st.ftk, &st.eps_uk, &st.es};
  };
  Set_Material_Services(&s);
}

struct ListDeleter {
  void operator()(GradeList* list) const { Free_Grade_List(list); }
};
using List = std::unique_ptr<GradeList, ListDeleter>;

class MaterialPages : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Material_Pages_Reset();
    Init_Dialog_Pages(1, page_);
    slot_ = Define_Scrollable_View_Area(100, 100, 800, 600, 0, 0);
  }
  void TearDown() override {
    Material_Pages_Reset();
    DialogTest::TearDown();
  }
  std::vector<const ViewAreaItem*> items(int kind = 0) const {
    std::vector<const ViewAreaItem*> list;
    for (const ViewAreaItem* i = View_Area_Record(slot_)->first; i; i = i->next)
      if (kind == 0 || i->kind == kind) list.push_back(i);
    return list;
  }
  void clear() {
    Clear_View_Area(slot_);
    Select_Drawing_Area(slot_);
  }
  DialogPage page_[1];
  int slot_ = -1;
};

TEST_F(MaterialPages, WithoutTheServicesFreeShowsOnlyThePickerAndNoDialogOpens) {
  const List concrete(Make_Concrete_Grade_List(1, 7));
  const List steel(Make_Steel_Grade_List(1));
  FakeConcrete c;
  FakeSteel st;
  for (const int link : {0, 1}) {
    Set_Material_Link_Mode(link);
    int grade = 34, steel_grade = 7;
    clear();
    EXPECT_EQ(Draw_Concrete_Grade_Block(slot_, 10, 30, opaque(&c), concrete.get(), &grade), 23);
    EXPECT_EQ(items().size(), 2u) << link;
    clear();
    EXPECT_EQ(Draw_Steel_Grade_Block(slot_, 10, 30, opaque(&st), steel.get(), &steel_grade), 23);
    EXPECT_EQ(items().size(), 2u) << link;
  }
  clear();
  EXPECT_EQ(Draw_Concrete_Parameters(slot_, 0, 0, opaque(&c)), 0);
  EXPECT_EQ(Draw_Steel_Parameters(slot_, 0, 0, opaque(&st)), 0);
  EXPECT_TRUE(items().empty());
  queue({"button 200"});
  EXPECT_EQ(Define_Concrete_Parameters(opaque(&c)), 0);
  EXPECT_EQ(Define_Steel_Parameters(opaque(&st)), 0);
  EXPECT_EQ(Winlib_Queued_Events(), 1);  // no sheet took the event
  EXPECT_EQ(c.inits + st.inits, 0);
}

TEST_F(MaterialPages, TheDensityBoxHoldsTheDensityBetween500And2200) {
  ASSERT_NE(Push_Dialog_Level(page_, 1), nullptr);
  double rho = 1800;
  const int on = 1;
  clear();
  EXPECT_EQ(Draw_Density_Box(20, 40, &rho, &on), 79);
  const auto fields = items(VA_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->text, "%8.1f");
  Update_View_Area(slot_);
  struct Case {
    const char* typed;
    double kept;
  };
  for (const Case c : {Case{"type 2500", 2200}, Case{"type 100", 500}, Case{"type 1600", 1600}}) {
    EXPECT_EQ(click(slot_, 137, 138, {c.typed}), 1) << c.typed;
    EXPECT_DOUBLE_EQ(rho, c.kept) << c.typed;
  }
  Pop_Dialog_Level();
}

// One row of a page as its number field shows it.
struct Shown {
  int y;
  const char* format;
  double value;  // in display units
  int active;
};
void expect_fields(const std::vector<const ViewAreaItem*>& fields, const std::vector<Shown>& rows) {
  ASSERT_EQ(fields.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(fields[i]->x1, 75 + 7) << i;
    EXPECT_EQ(fields[i]->y1, rows[i].y) << i;
    EXPECT_EQ(fields[i]->text, rows[i].format) << i;
    EXPECT_NEAR(*fields[i]->number, rows[i].value, 1e-9) << i;
    EXPECT_EQ(*fields[i]->active, rows[i].active) << i;
  }
}

TEST_F(MaterialPages, TheConcretePageShowsMNAndPerMilleAndTheModulusFollowsTheStrength) {
  install_fake();
  FakeConcrete c;
  Material_Services().init_concrete(opaque(&c), 3, 0, 0);  // f_ck 25000
  ASSERT_NE(Push_Dialog_Level(page_, 1), nullptr);
  const auto draw = [&] {
    clear();
    EXPECT_EQ(Draw_Concrete_Parameters(slot_, 0, 0, opaque(&c)), 183);
  };
  // Every drawing shows the same values: each is scaled once, when the level lists it.
  for (int pass = 0; pass < 2; ++pass) {
    draw();
    expect_fields(items(VA_FLOAT_FIELD), {{57, "%8.1f", 2200, 1},
                                          {80, "%8.3f", 0.85, 1},
                                          {103, "%8.2f", 25, 1},
                                          {126, "%8.3f", 2, 1},
                                          {149, "%8.3f", 3.5, 1},
                                          {172, "%8.2f", 2, 1},
                                          {207, "%8.1f", fake_ecm(25000) / 1000, 0}});
  }
  const auto bitmaps = items(VA_BITMAP);
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0]->text, "tools\\bemop_fcd.bmp");
  EXPECT_EQ(bitmaps[0]->x1, 200);
  EXPECT_EQ(bitmaps[0]->y2, 192);
  const auto boxes = items(VA_CHECK_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text, "E-Modul automatisch ermitteln");
  EXPECT_EQ(boxes[0]->value, &c.automatic);
  bool unit = false, density_unit = false;
  for (const ViewAreaItem* i : items(VA_TEXT)) {
    unit |= i->text == "MN/m²"_cp && i->y1 == 103;
    density_unit |= i->text == "kg/m\xFA" && i->y1 == 57;
  }
  EXPECT_TRUE(unit);
  EXPECT_TRUE(density_unit);

  c.fck = 30;  // typed in MN/m²
  draw();
  EXPECT_NEAR(c.ecm, fake_ecm(30000) / 1000, 1e-9);
  // Without the automatic modulus the field is editable and keeps its value.
  c.automatic = 0;
  c.ecm = 31000;
  c.fck = 40;
  draw();
  EXPECT_EQ(*items(VA_FLOAT_FIELD).back()->active, 1);
  EXPECT_EQ(c.ecm, 31000);
  Pop_Dialog_Level();
  EXPECT_NEAR(c.fck, 40000, 1e-6);
  EXPECT_NEAR(c.ecm, 31000000, 1e-3);
  EXPECT_NEAR(c.eps_c2u, -0.0035, 1e-15);
}

TEST_F(MaterialPages, TheSteelPageShowsMNAndPerMille) {
  install_fake();
  FakeSteel st;
  Material_Services().init_steel(opaque(&st), 0);
  ASSERT_NE(Push_Dialog_Level(page_, 1), nullptr);
  clear();
  EXPECT_EQ(Draw_Steel_Parameters(slot_, 0, 0, opaque(&st)), 107);
  expect_fields(items(VA_FLOAT_FIELD), {{23, "%8.2f", 500, 1},
                                        {46, "%8.2f", 525, 1},
                                        {69, "%8.3f", 25, 1},
                                        {92, "%8.1f", 200000, 1}});
  const auto bitmaps = items(VA_BITMAP);
  ASSERT_EQ(bitmaps.size(), 1u);
  EXPECT_EQ(bitmaps[0]->text, "tools\\bemop_fyk.bmp");
  EXPECT_EQ(bitmaps[0]->x1, 220);
  EXPECT_EQ(bitmaps[0]->y2, 141);
  Pop_Dialog_Level();
  EXPECT_NEAR(st.eps_uk, 0.025, 1e-15);
}

TEST_F(MaterialPages, BlocksAddWhatTheChosenGradeNeeds) {
  install_fake();
  ASSERT_NE(Push_Dialog_Level(page_, 1), nullptr);
  FakeConcrete c;
  Material_Services().init_concrete(opaque(&c), 2, 1, 1600);
  const List plain(Make_Concrete_Grade_List(1, 7));
  const List second(Make_Concrete_Grade_List(1, 15));
  struct Case {
    GradeList* list;
    int selected;
    int height;
    const char* label;  // of the row below the picker, empty: none
    double* field;      // bound by the row's number field
  };
  const Case cases[] = {
      {plain.get(), 9, 23, "", nullptr},                // C25/30
      {plain.get(), 24, 46, "Rohdichte", &c.rho},       // LC20/22
      {second.get(), 9, 46, "\xBA", &c.alpha},          // alpha with the second flag
      {second.get(), 24, 69, "Rohdichte", &c.rho},
      {plain.get(), 34, 230, "Rohdichte", &c.rho},      // "frei": the page inline
  };
  for (const Case& k : cases) {
    int selected = k.selected;
    clear();
    EXPECT_EQ(Draw_Concrete_Grade_Block(slot_, 0, 0, opaque(&c),
                                        k.list, &selected),
              k.height)
        << k.selected;
    const auto fields = items(VA_FLOAT_FIELD);
    if (!*k.label) {
      EXPECT_TRUE(fields.empty());
      continue;
    }
    ASSERT_FALSE(fields.empty()) << k.selected;
    EXPECT_EQ(fields[0]->number, k.field) << k.selected;
    bool labelled = false;
    for (const ViewAreaItem* i : items(VA_TEXT))
      labelled |= i->text == k.label && i->y1 == fields[0]->y1;
    EXPECT_TRUE(labelled) << k.selected;
  }
  EXPECT_EQ(c.inits, 1);  // drawing never set the record to a standard concrete
  Pop_Dialog_Level();
}

// In link mode "frei" shows the link in blue 23 pixels below the picker; its click opens
// the dialog at the next drawing, which sets the record to the standard concrete (here
// the fake's class 3) whether it is confirmed or cancelled.
TEST_F(MaterialPages, TheLinkOpensTheDialogAtTheNextDrawing) {
  install_fake();
  Set_Material_Link_Mode(1);
  const List concrete(Make_Concrete_Grade_List(1, 7));
  const List steel(Make_Steel_Grade_List(2));
  FakeConcrete c;
  c.fck = 1;
  FakeSteel st;
  int grade = 34, steel_grade = 7;
  const auto draw = [&] {
    clear();
    EXPECT_EQ(Draw_Concrete_Grade_Block(slot_, 10, 30, opaque(&c), concrete.get(), &grade), 46);
    EXPECT_EQ(Draw_Steel_Grade_Block(slot_, 300, 30, opaque(&st), steel.get(), &steel_grade), 46);
    Update_View_Area(slot_);
  };
  draw();
  const auto links = items(VA_CLICK_AREA);
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->y2, 53);
  std::vector<std::string> texts;
  for (const ViewAreaItem* i : items(VA_TEXT))
    if (i->colour == Nearest_RGB_Color(0, 0, 255)) texts.push_back(i->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"-> Betonparameter definieren",
                                             "-> Stahlparameter definieren"}));
  EXPECT_EQ(c.inits, 0);
  const char* dir = std::getenv("TARNO_SCREENSHOTS");
  if (dir) queue({(std::string("shot ") + dir + "/grade_blocks.png").c_str()});
  // The concrete link, then the dialog cancelled; the steel link, then confirmed.
  EXPECT_EQ(click(slot_, 120, 150), 1);
  queue({"button 100"});
  draw();
  EXPECT_EQ(c.inits, 1);
  EXPECT_EQ(c.fck, 25000);
  EXPECT_EQ(st.inits, 0);
  EXPECT_EQ(click(slot_, 410, 150), 1);
  queue({"button 200"});
  draw();
  EXPECT_EQ(st.inits, 1);
  EXPECT_EQ(st.fyk, 500000);
  draw();  // served once
  EXPECT_EQ(c.inits + st.inits, 2);
  EXPECT_EQ(Winlib_Queued_Events(), 0);
}

}  // namespace
