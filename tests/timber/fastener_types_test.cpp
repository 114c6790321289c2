// Fastener design: the user screw defaults, the type and category groups, the names and the
// kind list, approvals and dowel pairs, the conversion between kind entries and type codes,
// the screw form lists, and the choice field and picture in a view area.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "annex/ec5_timber.h"
#include "dialogkit/view_item.h"
#include "support/reset_all.h"
#include "tests/dialogkit/view_fixture.h"
#include "timber/fastener_forms.h"
#include "timber/fastener_groups.h"
#include "timber/fastener_records.h"
#include "timber/fastener_types.h"
#include "timber/timber_grades.h"

namespace {

class FastenerTypes : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(FastenerTypes, UserScrewDefaults) {
  struct Case {
    int typ;
    const char* name;
    int kopf, spitze;
  } const cases[] = {
      {43, "Assy                      ", 6, 1},
      // Tip 0: the type-44 tip list holds the forms 0 to 2 only.
      {44, "Spax                      ", 1, 0},
  };
  for (const Case& c : cases) {
    VmSchraubeFrei s;
    s.mitScheibe = 1;
    ASSERT_EQ(Init_VmSchraubeFrei(c.typ, &s), 1);
    EXPECT_STREQ(s.name, c.name);
    EXPECT_EQ(std::string(s.name).size(), 26u);
    EXPECT_EQ(s.kopf, c.kopf);
    EXPECT_EQ(s.spitze, c.spitze);
    EXPECT_EQ(s.gewinde, 2);
    EXPECT_EQ(s.mitScheibe, 0);
    EXPECT_EQ(s.d, 8.0);
    EXPECT_EQ(s.dKopf, 10.0);
    EXPECT_EQ(s.dKern, 5.0);
    EXPECT_EQ(s.l, 100.0);
    EXPECT_EQ(s.dScheibe, 28.0);
    EXPECT_EQ(s.winkel, 90.0);
    // The default tip has a name a display can show.
    EXPECT_STRNE(c.typ == 43 ? Get_ASSY_Spitzenname(s.spitze) : Get_SPAX_Spitzenname(s.spitze),
                 "");
  }
  for (int typ : {42, 45, 0, -1}) {
    VmSchraubeFrei s;
    s.kopf = 9;
    s.d = 3.5;
    EXPECT_EQ(Init_VmSchraubeFrei(typ, &s), 0) << typ;
    EXPECT_EQ(s.kopf, 9);
    EXPECT_EQ(s.d, 3.5);
    EXPECT_STREQ(s.name, "");
  }
}

TEST_F(FastenerTypes, UserScrewGoesIntoTheInputWithItsWasherOnlyWhenGiven) {
  VmEingabe e;
  e.typ = 44;
  Init_VmSchraubeFrei(44, &e.schraubeSpax);
  e.schraubeSpax.d = 6.0;
  e.schraubeSpax.winkel = 45.0;
  e.schraubeSpax.variante = 1;
  ASSERT_EQ(Take_Over_VmSchraubeFrei(&e), 1);
  EXPECT_EQ(e.dScheibe, -1.0);
  EXPECT_EQ(e.d, 6.0);
  EXPECT_EQ(e.einschraubWinkel, 45.0);
  EXPECT_EQ(e.schraubenVariante, 1);
  e.schraubeSpax.mitScheibe = 1;
  Take_Over_VmSchraubeFrei(&e);
  EXPECT_EQ(e.dScheibe, 28.0);

  // Type 43 reads its own screw; other types keep their input.
  e.typ = 43;
  Init_VmSchraubeFrei(43, &e.schraubeAssy);
  e.schraubeAssy.d = 10.0;
  Take_Over_VmSchraubeFrei(&e);
  EXPECT_EQ(e.d, 10.0);
  e.typ = 30;
  e.d = 16.0;
  EXPECT_EQ(Take_Over_VmSchraubeFrei(&e), 0);
  EXPECT_EQ(e.d, 16.0);
}

TEST_F(FastenerTypes, Groups) {
  struct Case {
    const char* what;
    int got, want;
  } const cases[] = {
      {"Is_Nagel_oder_Schraube(1): the staple is no nail or screw", Is_Nagel_oder_Schraube(1), 0},
      {"Is_Nagel_Klammer_Schraube(1)", Is_Nagel_Klammer_Schraube(1), 1},
      {"Is_Nagel_oder_Schraube(29)", Is_Nagel_oder_Schraube(29), 0},
      {"Is_Nagel_oder_Schraube(30)", Is_Nagel_oder_Schraube(30), 0},
      {"Is_Nagel_Klammer_Schraube(29)", Is_Nagel_Klammer_Schraube(29), 0},
      {"Is_Nagel_Klammer_Schraube(30)", Is_Nagel_Klammer_Schraube(30), 0},
      {"Is_Nagel_oder_Schraube(44)", Is_Nagel_oder_Schraube(44), 1},
      {"Is_Vollgewindeschraube(43, 0, 2)", Is_Vollgewindeschraube(43, 0, 2), 0},
      {"Is_Vollgewindeschraube(43, 2, 0)", Is_Vollgewindeschraube(43, 2, 0), 1},
      {"Is_Vollgewindeschraube(43, 4, 2)", Is_Vollgewindeschraube(43, 4, 2), 0},
      {"Is_Vollgewindeschraube(44, 2, 0)", Is_Vollgewindeschraube(44, 2, 0), 0},
      {"Is_Vollgewindeschraube(44, 0, 2)", Is_Vollgewindeschraube(44, 0, 2), 1},
      {"Is_Vollgewindeschraube(44, 0, 3)", Is_Vollgewindeschraube(44, 0, 3), 0},
      {"Is_Vollgewindeschraube(13, 0, 0)", Is_Vollgewindeschraube(13, 0, 0), 1},
      {"Is_Vollgewindeschraube(12, 2, 2)", Is_Vollgewindeschraube(12, 2, 2), 0},
      {"Is_Senkkopfschraube(12, 2)", Is_Senkkopfschraube(12, 2), 0},
      {"Is_Senkkopfschraube(44, 4)", Is_Senkkopfschraube(44, 4), 1},
      {"Is_Senkkopfschraube(43, 4)", Is_Senkkopfschraube(43, 4), 0},
      {"Is_Senkkopfschraube(43, 3)", Is_Senkkopfschraube(43, 3), 1},
      {"Is_Senkkopfschraube(43, -1): no head form", Is_Senkkopfschraube(43, -1), 0},
      {"Is_Senkkopfschraube(15, 9)", Is_Senkkopfschraube(15, 9), 1},
      {"Is_SPAX_Schraube(44)", Is_SPAX_Schraube(44), 1},
      {"Is_ASSY_Schraube(43)", Is_ASSY_Schraube(43), 1},
      {"Is_Sondernagel(34)", Is_Sondernagel(34), 1},
      {"Is_Sondernagel(25)", Is_Sondernagel(25), 0},
      {"Is_Nagel(0)", Is_Nagel(0), 1},
      {"Is_Nagel(1)", Is_Nagel(1), 0},
      {"Is_Ring_Scheibenduebel(29)", Is_Ring_Scheibenduebel(29), 0},
      {"Is_Ring_Scheibenduebel(31)", Is_Ring_Scheibenduebel(31), 1},
      {"Get_Schrauben_Mindestholzdicke(11, 6.0)", Get_Schrauben_Mindestholzdicke(11, 6.0), 0},
      {"Get_Schrauben_Mindestholzdicke(11, 8.0)", Get_Schrauben_Mindestholzdicke(11, 8.0), 30},
      {"Get_Schrauben_Mindestholzdicke(44, 6.1)", Get_Schrauben_Mindestholzdicke(44, 6.1), 30},
      {"Get_Schrauben_Mindestholzdicke(29, 8.0)", Get_Schrauben_Mindestholzdicke(29, 8.0), 0},
      // -10 is solid timber and a panel at once.
      {"Is_Vollholz(-10)", Is_Vollholz(-10), 1},
      {"Is_Plattenwerkstoff(-10)", Is_Plattenwerkstoff(-10), 1},
      {"Is_Plattenwerkstoff(12)", Is_Plattenwerkstoff(12), 0},
      {"Is_Platte_ohne_Furnier(6)", Is_Platte_ohne_Furnier(6), 0},
      {"Is_Brettschichtholz(17)", Is_Brettschichtholz(17), 1},
      {"Is_Vollholz_oder_Brettschichtholz(4)", Is_Vollholz_oder_Brettschichtholz(4), 0},
      {"Is_Blech(16)", Is_Blech(16), 1},
      {"Is_Materialtyp_Minus13_Minus12(-11)", Is_Materialtyp_Minus13_Minus12(-11), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // No fastener group holds a code outside the table.
  for (int typ : {-2, -1, 47, 100}) {
    const int any = Is_Holzschraube(typ) | Is_SPAX_Schraube(typ) | Is_ASSY_Schraube(typ) |
                    Is_Vollgewindeschraube(typ, 2, 2) | Is_Senkkopfschraube(typ, 2) |
                    Is_Sondernagel(typ) | Is_Nagel(typ) | Is_Nagel_oder_Schraube(typ) |
                    Is_Nagel_Klammer_Schraube(typ) | Is_Ring_Scheibenduebel(typ) |
                    Get_Schrauben_Mindestholzdicke(typ, 12.0);
    EXPECT_EQ(any, 0) << typ;
  }
}

TEST_F(FastenerTypes, NamesInBothFormsAndCodePages) {
  struct Case {
    int typ, form;
    const char* name;  // code page 850
  } const cases[] = {
      {47, 0, "nicht definiert"},
      {-3, 1, "nicht definiert"},
      {25, 1, "Ringd\x81" "bel A1/B1"},
      {25, 0, "Ringd\x81" "bel A1"},
      {16, 0, "Sondernagel 1A"},
      {24, 0, "Sondernagel 3C"},
      {34, 0, "Sondernagel 1D"},
      {42, 1, "Sondernagel"},
      {10, 0, "Schraube 3C"},
      {10, 1, "Holzschraube"},
      {-2, 1, "ohne Verbund"},
      {46, 0, "Simpson CSA"},
  };
  for (const Case& c : cases) EXPECT_STREQ(Get_Vm_Typname(c.typ, c.form), c.name) << c.typ;

  // One buffer a code: a name stays valid beside other codes' names, and the next call for
  // the same code rewrites it.
  const char* ring = Get_Vm_Typname(25, 1);
  Get_Vm_Typname(26, 0);
  EXPECT_STREQ(ring, "Ringd\x81" "bel A1/B1");
  EXPECT_EQ(Get_Vm_Typname(25, 0), ring);
  EXPECT_STREQ(ring, "Ringd\x81" "bel A1");

  EXPECT_STREQ(Get_Vm_Typname_Ansi(29, 0), "Stabd\xFC" "bel");
  EXPECT_STREQ(Get_Vm_Typname_Ansi(15, 1), "ASSY-plus VG Senkfr\xE4" "st.kopf");
  EXPECT_STREQ(Get_Vm_Typname(15, 1), "ASSY-plus VG Senkfr\x84" "st.kopf");
}

TEST_F(FastenerTypes, KindListByFlags) {
  // The list initialiser starts the kind buffers with the kinds of every flag.
  EXPECT_STREQ(Holz_Art_Puffer(13), "Ringd\x81" "bel A1/B1");
  int count = 0, kinds[20] = {};
  const HolzListenEintrag* e = Get_Vm_Kindliste(0x01 | 0x04, 7, &count, kinds);
  ASSERT_EQ(count, 13);
  EXPECT_STREQ(e[0].text, "Nagel");
  EXPECT_STREQ(e[9].text, "Ringd\x81" "bel A1/B1");
  EXPECT_EQ(kinds[9], 11);
  EXPECT_STREQ(e[12].text, "Scheibend\x81" "bel C10/C11");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(e[i].colour, 7) << i;

  e = Get_Vm_Kindliste(0x3F, 0, &count, kinds);
  ASSERT_EQ(count, 20);
  EXPECT_STREQ(e[0].text, "ohne Verbund");
  EXPECT_EQ(kinds[0], 0);
  EXPECT_STREQ(e[11].text, "Stabd\x81" "bel");
  EXPECT_EQ(kinds[19], 19);
  // Every kind value leads to the code whose list name the entry shows.
  for (int i = 0; i < count; ++i) {
    const int typ = Get_Vm_Typ_aus_Auswahl(i, 0, 0, kinds);
    if (kinds[i] == 1) continue;  // "Klebeverbindung" is code -1, the failure value
    EXPECT_STREQ(Get_Vm_Typname(typ, 1), e[i].text) << i;
  }
}

TEST_F(FastenerTypes, ApprovalsFollowTheRules) {
  NadEC5 ec5{};
  Init_NAD_EC5(&ec5);
  struct Case {
    int typ;
    const char* din;
    const char* ec5;
  } const cases[] = {
      {11, ", ABZ-9.1-449", ", ABZ-9.1-449"}, {13, ", ABZ-9.1-519", ", ETA-12/0114"},
      {14, ", Z-9.1-614", ", ETA-11/0190"},   {45, "", ", ETA-04/0013"},
      {0, "", ""},                            {-5, "", ""},
  };
  for (const Case& c : cases) {
    Holz_NAD_EC5 = nullptr;
    EXPECT_STREQ(Get_Vm_Zulassung(c.typ), c.din) << c.typ;
    Holz_NAD_EC5 = &ec5;
    EXPECT_STREQ(Get_Vm_Zulassung(c.typ), c.ec5) << c.typ;
  }
  Holz_NAD_EC5 = nullptr;
}

TEST_F(FastenerTypes, DowelPairs) {
  const int pairs[][2] = {{26, 32}, {28, 33}, {25, 31}};
  for (const auto& p : pairs) {
    EXPECT_EQ(Get_Duebelpartner(p[0]), p[1]);
    EXPECT_EQ(Get_Duebelpartner_Rueck(p[1]), p[0]);
    EXPECT_EQ(Get_Duebelpartner(p[1]), p[1]);
    EXPECT_EQ(Get_Duebelpartner_Rueck(p[0]), p[0]);
  }
  EXPECT_EQ(Get_Duebelpartner(27), 27);
}

TEST_F(FastenerTypes, KindEntriesAndTypeCodes) {
  const int kinds[] = {4, 10, 1, 0, 19, 20, -3};
  struct Case {
    int item, a, b, typ;
  } const cases[] = {
      {0, 2, 1, 9},    {0, 3, 0, -1},  {1, 0, 0, 16},  {1, 2, 2, 24},
      {1, 0, 3, -1},   {1, 1, 3, 34},  {1, 3, 5, 42},  {1, 3, 2, -1},
      {2, 0, 0, -1},   {3, 0, 0, -2},  {4, 0, 0, 33},  {5, 0, 0, -1},
      {6, 0, 0, -1},   {-1, 0, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get_Vm_Typ_aus_Auswahl(c.item, c.a, c.b, kinds), c.typ)
        << c.item << " " << c.a << " " << c.b;

  // Every code with a kind entry goes to its entry and back.
  for (int typ = -2; typ <= 42; ++typ) {
    int a = -9, b = -9;
    const int kind = Get_Vm_Auswahl_aus_Typ(typ, &a, &b);
    ASSERT_GE(kind, 0) << typ;
    EXPECT_EQ(Get_Vm_Typ_aus_Auswahl(0, a, b, &kind), typ) << typ;
  }
  EXPECT_EQ(Get_Vm_Auswahl_aus_Typ(-1, nullptr, nullptr), 1);
  for (int typ : {43, 44, 45, 46, 47, -3})
    EXPECT_EQ(Get_Vm_Auswahl_aus_Typ(typ, nullptr, nullptr), -1) << typ;
}

TEST_F(FastenerTypes, ScrewForms) {
  // The first type-44 list asked for brings every list of the type complete.
  const ViewAreaChoice* d = Get_SPAX_Durchmesserliste();
  std::string texts;
  for (int i = 0; i < kSpaxDurchmesser; ++i) texts += std::string(d[i].text) + "|";
  EXPECT_EQ(texts, "2.0|2.5|3.0|3.5|4.0|4.5|5.0|6.0|7.0|8.0|10.0|12.0|");
  const ViewAreaChoice* heads = Get_SPAX_Kopfliste();
  EXPECT_STREQ(heads[0].text, "Tellerkopf");
  EXPECT_STREQ(heads[5].text, "R\x81" "ckwandkopf");
  EXPECT_STREQ(heads[kSpaxKopfformen - 1].text, "Zierkopf");
  EXPECT_STREQ(Get_ASSY_Durchmesserliste()[kAssyDurchmesser - 1].text, "12.0");
  EXPECT_STREQ(Get_ASSY_Kopfliste()[kAssyKopfformen - 1].text, "Top Head Kopf");

  // A dialog that recolours the items keeps its colours: the lists are filled once.
  Get_ASSY_Gewindeliste()[1].colour = 5;
  EXPECT_EQ(Get_ASSY_Gewindeliste()[1].colour, 5);

  EXPECT_STREQ(Get_SPAX_Spitzenname(3), "");
  EXPECT_STREQ(Get_ASSY_Kopfname(-1), "");
  EXPECT_STREQ(Get_ASSY_Gewindename(3), "Doppelgewinde");

  struct Case {
    int kopf;
    double d, want;
  } const cases[] = {
      {12, 4.0, -20},  // the diameter is tested before the index
      {12, 3.0, -10}, {-1, 3.5, -10}, {0, 3.0, 5.9},  {3, 3.09, 4.9}, {4, 3.5, 7.8},
      {5, 3.5, -1},   {10, 3.41, 5.25}, {10, 3.2, -20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get_ASSY_Kopfdurchmesser(c.kopf, c.d), c.want) << c.kopf << " " << c.d;
}

class FastenerDialog : public ViewAreaTest {
 protected:
  void SetUp() override {
    ViewAreaTest::SetUp();
    slot_ = Define_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
    ASSERT_GE(slot_, 0);
  }
  int item_count() const {
    int n = 0;
    for (const ViewAreaItem* i = View_Area_Record(slot_)->first; i; i = i->next) ++n;
    return n;
  }
  const ViewAreaItem* last() const { return View_Area_Record(slot_)->last; }
  int slot_ = -1;
};

TEST_F(FastenerDialog, ChoiceFieldTakesTheEntriesColoursAndGivesTheSelectedValue) {
  const HolzKategorieEintrag entries[3] = {{4, "a", 40}, {5, "b", 50}, {6, "c", 60}};
  ViewAreaChoice items[3] = {{0, "A"}, {0, "B"}, {0, "C"}};
  int selected = 2;
  EXPECT_EQ(Add_Vm_Auswahlfeld(slot_, 10, 20, entries, items, 0, 12, 3, &selected, nullptr), 60);
  EXPECT_EQ(items[0].colour, 4);
  EXPECT_EQ(items[2].colour, 6);
  ASSERT_EQ(item_count(), 1);
  EXPECT_EQ(last()->kind, VA_CHOICE_FIELD);
  EXPECT_EQ(last()->entries, items);
  EXPECT_EQ(last()->value, &selected);

  struct Case {
    const char* what;
    int count, selected;
    bool place;
  } const refused[] = {
      {"selected below 0", 3, -1, true},
      {"selected at the count", 3, 3, true},
      {"no place", 3, 0, false},
      {"more than 99 entries", 100, 0, true},
  };
  for (const Case& c : refused) {
    int s = c.selected;
    EXPECT_EQ(Add_Vm_Auswahlfeld(slot_, 10, 20, entries, items, 0, 12, c.count,
                                 c.place ? &s : nullptr, nullptr),
              -1)
        << c.what;
  }
  EXPECT_EQ(item_count(), 1);
}

TEST_F(FastenerDialog, PicturesByCode) {
  struct Case {
    int typ;
    const char* file;  // null: nothing drawn
  } const cases[] = {
      {0, "Nagel.bmp"},           {5, "Schraube.bmp"},       {11, "SPAX_Teil_Senk.bmp"},
      {13, "SPAX_Voll.bmp"},      {14, "SPAX_Voll.bmp"},     {15, "SPAX_Voll.bmp"},
      {20, "SonderNagel.bmp"},    {40, "SonderNagel.bmp"},   {45, "SonderNagel.bmp"},
      {46, "SonderNagel.bmp"},    {29, "Stabduebel_G10.bmp"}, {33, "Scheibenduebel_C11.bmp"},
      {1, nullptr},  {43, nullptr}, {44, nullptr}, {-1, nullptr}, {-2, nullptr}, {47, nullptr},
  };
  for (const Case& c : cases) {
    Clear_View_Area(slot_);
    Draw_Vm_Bild(c.typ, slot_, 10, 20, 0);
    if (!c.file) {
      EXPECT_EQ(item_count(), 0) << c.typ;
      EXPECT_EQ(Draw_Vm_Bild(c.typ, slot_, 10, 20, 0), 0) << c.typ;
      continue;
    }
    ASSERT_EQ(item_count(), 1) << c.typ;
    EXPECT_EQ(last()->kind, VA_BITMAP);
    EXPECT_EQ(last()->text, c.file) << c.typ;
    EXPECT_EQ(last()->x2 - last()->x1, 153);
    EXPECT_EQ(last()->y2 - last()->y1, 100);
  }
}

TEST_F(FastenerDialog, PictureOnTheScreen) {
  Set_View_Area_Colour(slot_, WHITE_CI);
  // The picture's transparent grey (192, 192, 192) lets the area's white through.
  Draw_Vm_Bild(0, slot_, 10, 20, Nearest_RGB_Color(192, 192, 192));
  Update_View_Area(slot_);
  const int x = 100 + 10, y = 100 + 20;
  EXPECT_EQ(Winlib_Pixel(x + 5, y + 5), 0xFFFFFFu);
  EXPECT_EQ(Winlib_Pixel(x + 60, y + 50), 0xD6D6D6u);  // the nail's shank
  EXPECT_EQ(Winlib_Pixel(x + 60, y + 45), 0x282828u);  // its outline
}

}  // namespace
