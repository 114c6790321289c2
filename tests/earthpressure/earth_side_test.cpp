// Side model, side parameters and layer results: defaults, hooks, copy and release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/earth_side.h"

namespace {

// Records what the hooks saw, in order.
std::vector<std::string> journal;

ErddruckOps recording_ops() {
  ErddruckOps ops;
  Clear_Erddruck_Ops(&ops);
  ops.last.init = [](ErddruckLastelement* r) {
    journal.push_back("init last " + std::to_string(r->ausbreitungswinkel));
    r->client = 11;
  };
  ops.gelaende.init = [](ErddruckGelaendeabschnitt* r) { r->client = 12; };
  ops.schicht.init = [](ErddruckSchicht* r) {
    journal.push_back("init schicht phi " + std::to_string(static_cast<int>(r->phi)));
    r->client = 13;
    r->phi = 35.0;  // a hook may overwrite the defaults
  };
  ops.schicht.copy = [](ErddruckSchicht* t, const ErddruckSchicht* s) {
    t->client = s->client + 100;
  };
  ops.schicht.release = [](ErddruckSchicht*) { journal.push_back("release schicht"); };
  ops.seite.init = [](ErddruckSeite* s) {
    journal.push_back("init seite ops " + std::string(s->ops ? "set" : "null"));
    s->client = 14;
  };
  ops.seite.release = [](ErddruckSeite*) { journal.push_back("release seite"); };
  ops.parameter.init = [](ErddruckSeitenparameter* p) { p->client = 15; };
  return ops;
}

class ErddruckSeiteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    blocks = Get_Block_Count();
  }
  void TearDown() override { EXPECT_EQ(Get_Block_Count(), blocks) << "blocks left behind"; }
  int blocks = 0;
};

TEST_F(ErddruckSeiteTest, Defaults) {
  ErddruckSeite side;
  Init_Erddruck_Seite(&side, 1, 1, 1, nullptr);
  EXPECT_EQ(side.k0_variante, 0);
  EXPECT_DOUBLE_EQ(side.ueberdeckung_wichte, 19.0);
  EXPECT_DOUBLE_EQ(side.wasserstand, 100.0);
  EXPECT_DOUBLE_EQ(side.anteil_aktiv, 1.0);
  EXPECT_EQ(side.lastschalter, 1);
  EXPECT_DOUBLE_EQ(side.kohaesion_faktor_passiv, 1.0);
  EXPECT_DOUBLE_EQ(side.kohaesion_faktor_aktiv, 1.0);
  EXPECT_DOUBLE_EQ(side.k_min_vorgabe, -1.0);
  EXPECT_DOUBLE_EQ(side.faktor_min, 1.0);
  EXPECT_DOUBLE_EQ(side.grenzwinkel_gekruemmt, 30.0);
  EXPECT_EQ(side.verfahren_schmal, 2);
  EXPECT_EQ(side.ordinaten_teilen, 1);
  EXPECT_EQ(side.client, 0);

  const ErddruckLastelement& q = side.lasten[0];
  EXPECT_DOUBLE_EQ(q.x_anfang, -1.0);
  EXPECT_DOUBLE_EQ(q.x_ende, -1.0);
  EXPECT_DOUBLE_EQ(q.breite, -1.0);
  EXPECT_DOUBLE_EQ(q.ausbreitungswinkel, 45.0);
  EXPECT_EQ(q.nummer, -1);
  EXPECT_DOUBLE_EQ(side.gelaende[0].reibungswinkel, 25.0);

  const ErddruckSchicht& l = side.schichten[0];
  EXPECT_DOUBLE_EQ(l.phi, 30.0);
  EXPECT_DOUBLE_EQ(l.wichte, 20.0);
  EXPECT_DOUBLE_EQ(l.wichte_auftrieb, 10.0);
  EXPECT_DOUBLE_EQ(l.delta, -1.0);
  EXPECT_DOUBLE_EQ(l.delta_faktor_aktiv, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(l.delta_faktor_passiv, 2.0 / 3.0);
  EXPECT_DOUBLE_EQ(l.delta_max, 99.0);
  EXPECT_DOUBLE_EQ(l.k_vorgabe, -1.0);
  EXPECT_DOUBLE_EQ(l.k0_vorgabe, 0.5);
  EXPECT_DOUBLE_EQ(l.kch_vorgabe, -1.0);
  EXPECT_EQ(l.teilschichten, 1);
  Free_Erddruck_Seite(&side);

  ErddruckSeitenparameter p;
  Init_Erddruck_Seitenparameter(&p, nullptr);
  EXPECT_DOUBLE_EQ(p.tiefe_von, 0.0);
  EXPECT_DOUBLE_EQ(p.tiefe_bis, 10.0);
  EXPECT_DOUBLE_EQ(p.bezugsabstand, -1.0);
  EXPECT_DOUBLE_EQ(p.faktor, -1.0);
  EXPECT_DOUBLE_EQ(p.breite_schmal, -1.0);
  EXPECT_DOUBLE_EQ(p.schmal_2, -1.0);

  ErddruckSchichtErgebnis r[2];
  Init_Erddruck_Schichtergebnisse(2, r);
  EXPECT_EQ(r[1].schicht, -1);
  EXPECT_DOUBLE_EQ(r[1].faktor, -1.0);
  EXPECT_DOUBLE_EQ(r[1].k_min, -1.0);
  EXPECT_DOUBLE_EQ(r[1].faktor_eigengewicht, 1.0);
  EXPECT_DOUBLE_EQ(r[1].l_g_oben, 1.0);
  EXPECT_DOUBLE_EQ(r[1].l_c_unten, 1.0);
  EXPECT_DOUBLE_EQ(r[1].e_h_oben, 0.0);
  EXPECT_EQ(r[1].quelle[9], nullptr);
}

TEST_F(ErddruckSeiteTest, HooksRunAfterTheDefaultsAndTheSideHookLast) {
  const ErddruckOps ops = recording_ops();
  ErddruckSeite side;
  Init_Erddruck_Seite(&side, 1, 1, 2, &ops);
  EXPECT_EQ(journal, (std::vector<std::string>{"init last 45.000000", "init schicht phi 30",
                                               "init schicht phi 30", "init seite ops null"}));
  EXPECT_EQ(side.ops, &ops);
  EXPECT_DOUBLE_EQ(side.schichten[1].phi, 35.0);
  EXPECT_EQ(side.lasten[0].client, 11);
  EXPECT_EQ(side.gelaende[0].client, 12);
  EXPECT_EQ(side.client, 14);

  // Release leaves the counts; a second release finds null arrays and only runs the
  // side's hook.
  journal.clear();
  Free_Erddruck_Seite(&side);
  EXPECT_EQ(journal, (std::vector<std::string>{"release schicht", "release schicht",
                                               "release seite"}));
  EXPECT_EQ(side.n_schichten, 2);
  EXPECT_EQ(side.n_lasten, 1);
  EXPECT_EQ(side.schichten, nullptr);
  EXPECT_EQ(side.lasten, nullptr);
  journal.clear();
  Free_Erddruck_Seite(&side);
  EXPECT_EQ(journal, (std::vector<std::string>{"release seite"}));
  Free_Erddruck_Seite(nullptr);

  ErddruckSeitenparameter p;
  Init_Erddruck_Seitenparameter(&p, &ops);
  EXPECT_EQ(p.client, 15);
  EXPECT_EQ(Free_Erddruck_Seitenparameter(&p, &ops), 0);
}

TEST_F(ErddruckSeiteTest, CopyTakesTheSourcesHooksAndReleasesTheOldArrays) {
  const ErddruckOps ops = recording_ops();
  ErddruckSeite source;
  Init_Erddruck_Seite(&source, 2, 1, 3, &ops);
  source.schichten[2].dicke = 4.5;
  source.lasten[1].q1 = 10.0;
  source.gelaende[0].hoehe = 2.0;
  source.oberkante = 1.25;
  source.verfahren_passiv = 3;

  ErddruckSeite target;
  Init_Erddruck_Seite(&target, 0, 0, 5, nullptr);
  Copy_Erddruck_Seite(&target, &source);
  EXPECT_EQ(target.ops, &ops);
  EXPECT_EQ(target.n_schichten, 3);
  EXPECT_EQ(target.n_lasten, 2);
  EXPECT_NE(target.schichten, source.schichten);
  EXPECT_DOUBLE_EQ(target.schichten[2].dicke, 4.5);
  EXPECT_DOUBLE_EQ(target.lasten[1].q1, 10.0);
  EXPECT_DOUBLE_EQ(target.gelaende[0].hoehe, 2.0);
  EXPECT_DOUBLE_EQ(target.oberkante, 1.25);
  EXPECT_EQ(target.verfahren_passiv, 3);
  // The layer copy hook ran; kinds without one get client word 0.
  EXPECT_EQ(target.schichten[0].client, 113);
  EXPECT_EQ(target.lasten[0].client, 0);
  EXPECT_EQ(target.client, 0);

  // Copying onto an earlier copy replaces it without leaking; onto itself changes nothing.
  source.schichten[0].dicke = 7.0;
  Copy_Erddruck_Seite(&target, &source);
  EXPECT_DOUBLE_EQ(target.schichten[0].dicke, 7.0);
  Copy_Erddruck_Seite(&target, &target);
  EXPECT_DOUBLE_EQ(target.schichten[0].dicke, 7.0);

  ErddruckSeitenparameter p, q;
  Init_Erddruck_Seitenparameter(&p, nullptr);
  p.tiefe_bis = 12.0;
  p.breite_schmal = 0.4;
  Init_Erddruck_Seitenparameter(&q, nullptr);
  Copy_Erddruck_Seitenparameter(&q, &p, nullptr);
  EXPECT_DOUBLE_EQ(q.tiefe_bis, 12.0);
  EXPECT_DOUBLE_EQ(q.breite_schmal, 0.4);

  Free_Erddruck_Seite(&target);
  Free_Erddruck_Seite(&source);
}

TEST_F(ErddruckSeiteTest, CountsOfZeroOrLessGiveNoArrays) {
  ErddruckSeite side;
  Init_Erddruck_Seite(&side, 0, -3, 0, nullptr);
  EXPECT_EQ(side.lasten, nullptr);
  EXPECT_EQ(side.gelaende, nullptr);
  EXPECT_EQ(side.schichten, nullptr);
  EXPECT_EQ(side.n_gelaende, 0);
  Free_Erddruck_Seite(&side);
}

TEST_F(ErddruckSeiteTest, ResultCopiesShareTheirCitations) {
  ErddruckSchichtErgebnis source, target;
  Init_Erddruck_Schichtergebnisse(1, &source);
  Init_Erddruck_Schichtergebnisse(1, &target);
  source.k_gh = 5.17;
  source.quelle[0] = Erddruck_Quelle_Text("Tafel 241.2");
  source.quelle[4] = Erddruck_Quelle_Text("");
  target.quelle[1] = Erddruck_Quelle_Text("alt");

  Copy_Erddruck_Schichtergebnis(&target, &source);
  EXPECT_DOUBLE_EQ(target.k_gh, 5.17);
  ASSERT_NE(target.quelle[0], nullptr);
  EXPECT_EQ(target.quelle[0], source.quelle[0]);
  // An empty citation stays an empty text, one never set stays absent.
  ASSERT_NE(target.quelle[4], nullptr);
  EXPECT_STREQ(target.quelle[4], "");
  EXPECT_EQ(target.quelle[1], nullptr);

  Free_Erddruck_Schichtergebnis_Texte(&source);
  EXPECT_EQ(source.quelle[0], nullptr);
  EXPECT_STREQ(target.quelle[0], "Tafel 241.2");
  Free_Erddruck_Schichtergebnis_Texte(&target);

  ErddruckSchichtErgebnis rows[2];
  Init_Erddruck_Schichtergebnisse(2, rows);
  rows[0].min_massgebend = rows[1].min_massgebend = 1;
  Reset_Erddruck_Min_Massgebend(2, rows);
  EXPECT_EQ(rows[0].min_massgebend + rows[1].min_massgebend, 0);
}

}  // namespace
