// The cross-section model: numbering across the four lists, references, group kinds, the
// section's options, hull mode, keep bit, user area and the initial-strain switch.
#include <gtest/gtest.h>

#include <cstring>

#include "support/reset_all.h"
#include "xsection/section_model.h"

namespace {

class SectionModel : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override {
    Free_Querschnitt(q);
    Reset_All_State();
  }
  Querschnitt* q = Create_Querschnitt(1, 24);
};

TEST_F(SectionModel, NumberingListsAndRemoval) {
  ASSERT_NE(q, nullptr);
  Querschnittsknoten* n[3];
  for (int i = 0; i < 3; ++i) {
    n[i] = Create_Querschnittsknoten(10 + i, i, 2 * i);
    ASSERT_EQ(Add_Querschnittsknoten(q, n[i]), 1);
    EXPECT_EQ(n[i]->head.internal, i + 1);
  }
  Querschnittskante* e = Create_Querschnittskante(5, n[0], n[1], 0);
  Set_Interne_Elementnummer(e, 10);
  ASSERT_EQ(Add_Querschnittskante(q, e), 1);
  EXPECT_EQ(e->head.internal, 10);
  EXPECT_EQ(q->max_intern, 10);
  Spannungsdehnungslinie* m = Create_Spannungsdehnungslinie_Werte(7, 0x8001, "B35", &Werte_B35);
  ASSERT_EQ(Add_Spannungsdehnungslinie(q, m), 1);
  EXPECT_EQ(m->head.internal, 11);
  Querschnittsgruppe* g = Create_Querschnittsflaeche(3, m);
  ASSERT_EQ(Add_Querschnittsgruppe(q, g), 1);
  EXPECT_EQ(g->head.internal, 12);
  EXPECT_EQ(m->head.references, 1);

  EXPECT_EQ(Get_Querschnittsknoten_Anzahl(q), 3);
  EXPECT_EQ(Find_Querschnittsknoten_Nummer(q, 11), n[1]);
  EXPECT_EQ(Find_Querschnittsknoten_Intern(q, 3), n[2]);
  EXPECT_EQ(Find_Querschnittskante_Intern(q, 10), e);
  EXPECT_EQ(Find_Querschnittsgruppe_Nummer(q, 99), nullptr);
  EXPECT_EQ(Get_Querschnittsknoten(q, 3), nullptr);
  EXPECT_EQ(n[0]->head.references, 1);

  Querschnittsknoten* removed = Remove_Querschnittsknoten(q, 0);
  EXPECT_EQ(removed, n[0]);
  EXPECT_EQ(Get_Querschnittsknoten_Anzahl(q), 2);
  EXPECT_EQ(removed->head.references, 1) << "removal releases nothing";
  EXPECT_EQ(Get_Querschnittsknoten_Index(q, n[2]), 1);
  EXPECT_EQ(Remove_Querschnittsknoten(q, 5), nullptr);
  // The edge still refers to the removed node; the caller owns the node now.
  ASSERT_EQ(Add_Querschnittsknoten(q, removed), 1);

  Querschnitt* other = Create_Querschnitt(2, 0);
  Querschnittsknoten* foreign = Create_Querschnittsknoten(1, 0, 0);
  Add_Querschnittsknoten(other, foreign);
  EXPECT_EQ(Get_Querschnittsknoten_Index(q, foreign), -1);
  EXPECT_EQ(Get_Querschnitt_Benutzerdaten(other), nullptr);
  Free_Querschnitt(other);
}

TEST_F(SectionModel, EdgesGroupsAndReferences) {
  Querschnittsknoten* a = Create_Querschnittsknoten(1, 0, 0);
  Querschnittsknoten* b = Create_Querschnittsknoten(2, 1, 0);
  Add_Querschnittsknoten(q, a);
  Add_Querschnittsknoten(q, b);
  struct Case {
    double stich;
    int type;
  } const cases[] = {{-0.0, 0}, {0.0, 0}, {0.05, 1}, {-0.3, 1}};
  for (const Case& c : cases) {
    Querschnittskante* e = Create_Querschnittskante(1, a, b, c.stich);
    EXPECT_EQ(e->type, c.type) << c.stich;
    Free_Querschnittskante(e);
  }
  EXPECT_EQ(a->head.references, 0) << "every edge gave its references back";
  EXPECT_EQ(Create_Querschnittskante(1, a, nullptr, 0), nullptr);

  Querschnittskante* e = Create_Querschnittskante(1, a, b, 0);
  Add_Querschnittskante(q, e);
  Set_Querschnittskante_Anfang(e, b);
  EXPECT_EQ(a->head.references, 0);
  EXPECT_EQ(b->head.references, 2);

  Spannungsdehnungslinie* m = Create_Spannungsdehnungslinie_Werte(1, 0x8002, "BSt 500 S", nullptr);
  Add_Spannungsdehnungslinie(q, m);
  EXPECT_EQ(m->bezug_wert, -1.0);
  Querschnittsgruppe* area = Create_Querschnittsflaeche(1, m);
  Add_Querschnittsgruppe(q, area);
  EXPECT_EQ(Add_Querschnittspunkt(area, a, 3.14), nullptr) << "wrong kind";
  EXPECT_EQ(a->head.references, 0);
  EXPECT_EQ(Add_Querschnittsflaeche_Kante(area, e), 1);
  EXPECT_EQ(Get_Querschnittsflaeche_Kantenanzahl(area), 1);
  EXPECT_EQ(Get_Querschnittspunkt_Anzahl(area), 0);
  EXPECT_EQ(Set_Querschnittskreis_Radius(area, 2), 0);

  Querschnittsgruppe* bars = Create_Querschnittspunktgruppe(2, m);
  Add_Querschnittsgruppe(q, bars);
  Querschnittspunkt* p = Add_Querschnittspunkt(bars, a, 3.14);
  ASSERT_NE(p, nullptr);
  Set_Querschnittspunkt_Flaeche(p, 2.01);
  EXPECT_EQ(Get_Querschnittspunkt(bars, 0)->flaeche, 2.01);
  EXPECT_EQ(Get_Querschnittspunkt(bars, 1), nullptr);
  EXPECT_EQ(a->head.references, 1);
  Querschnittsgruppe* circle = Create_Querschnittskreis(3, m, b, 0.5);
  Add_Querschnittsgruppe(q, circle);
  EXPECT_EQ(b->head.references, 3);
  EXPECT_EQ(Create_Querschnittskreis(4, m, nullptr, 1), nullptr);
  EXPECT_EQ(Create_Querschnittsflaeche(5, nullptr), nullptr);
  EXPECT_EQ(m->head.references, 3);

  // Group options, material values and the "B35" default.
  EXPECT_EQ(Get_Gruppe_Optionen(nullptr).value, 1.0);
  const Materialoptionen o{4, 0.85};
  EXPECT_EQ(Swap_Gruppe_Optionen(bars, &o).value, 1.0);
  EXPECT_EQ(Get_Gruppe_Optionen(bars).flags, 4u);
  Materialwerte w{};
  Get_Gruppe_Materialwerte(&w, nullptr);
  EXPECT_EQ(w.betaD, 23000);
  const Materialwerte neu{500000, 500000, -2.5, 2.5, 25, 0, 1, 0, 0, 0};
  Swap_Gruppe_Materialwerte(&w, bars, &neu);
  EXPECT_EQ(w.betaD, 0) << "the material's old values";
  EXPECT_EQ(m->werte.epsu, 25);

  // Lines: a copy takes the name, values and reference; references count.
  Spannungsdehnungslinie* ref = Create_Spannungsdehnungslinie_Werte(2, 1, "B25", &Werte_B35);
  Add_Spannungsdehnungslinie(q, ref);
  Set_Spannungsdehnungslinie_Bezug(m, ref, 0.5);
  EXPECT_EQ(m->bezug_intern, ref->head.internal);
  Spannungsdehnungslinie* copy = Create_Spannungsdehnungslinie(m);
  EXPECT_STREQ(copy->name, "BSt 500 S");
  EXPECT_NE(copy->name, m->name);
  EXPECT_EQ(ref->head.references, 2);
  Free_Spannungsdehnungslinie(copy);
  EXPECT_EQ(ref->head.references, 1);
  q->flags |= kQsMaterialGueltig;
  Set_Spannungsdehnungslinie_Werte(q, ref, &neu);
  EXPECT_EQ(q->flags & kQsMaterialGueltig, 0u);
}

TEST_F(SectionModel, OptionsHullKeepUserAreaAndInitialStrain) {
  q->flags = kQsMaterialGueltig;
  const Materialoptionen o{1, 2.5};
  Set_Querschnitt_Optionen(q, &o);
  EXPECT_EQ(q->flags & kQsMaterialGueltig, 0u) << "changed options";
  q->flags |= kQsMaterialGueltig;
  Set_Querschnitt_Optionen(q, &o);
  EXPECT_EQ(q->flags & kQsMaterialGueltig, kQsMaterialGueltig) << "the same options again";
  Materialoptionen got{};
  Get_Querschnitt_Optionen(q, &got);
  EXPECT_EQ(got.value, 2.5);

  q->flags |= kQsHuelleGueltig;
  EXPECT_EQ(Set_Querschnitt_Huellmodus(q, 1), 0);
  EXPECT_EQ(q->flags & (kQsHuellmodus | kQsHuelleGueltig), kQsHuellmodus);
  EXPECT_EQ(Set_Querschnitt_Huellmodus(q, 0), 1);

  unsigned char* user = static_cast<unsigned char*>(Get_Querschnitt_Benutzerdaten(q));
  ASSERT_NE(user, nullptr);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(user[i], 0) << i;

  q->flags |= kQsBehalten;
  EXPECT_EQ(Delete_Querschnitt(q), q) << "kept";
  EXPECT_EQ(Get_Querschnittsknoten_Anzahl(q), 0);

  Spannungsdehnungslinie* m = Create_Spannungsdehnungslinie_Werte(1, 1, nullptr, &Werte_B35);
  Add_Spannungsdehnungslinie(q, m);
  Querschnittsgruppe* g = Create_Querschnittsflaeche(1, m);
  Add_Querschnittsgruppe(q, g);
  const Vordehnungsebene plane{0.1, 0, 0.2, kModusVordehnung};
  Set_Gruppe_Vordehnung(g, &plane);
  EXPECT_EQ(g->vordehnung.eps0, 0) << "the mode word lacks 0x10000";
  Set_Querschnitt_Modus(kModusVordehnung);
  Set_Gruppe_Vordehnung(g, &plane);
  EXPECT_EQ(g->vordehnung.kz, 0.2);
  const Vordehnungsebene off{0.1, 0, 0, 0};
  Set_Gruppe_Vordehnung(g, &off);
  EXPECT_EQ(g->vordehnung.eps0, 0) << "an inactive plane clears the group's";
}

}  // namespace
