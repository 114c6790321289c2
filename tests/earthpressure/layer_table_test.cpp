// Layer cuts and sub-layers of the working storage, its terrain records, result scaling and
// appending, the equivalent widths of a narrow earth body and the rule year.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/earth_side.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/work_state.h"

namespace {

class ErddruckSchichtTabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Erddruck_Arbeitsstand();
    blocks = Get_Block_Count();
  }
  void TearDown() override {
    Reset_Erddruck_Arbeitsstand();
    EXPECT_EQ(Get_Block_Count(), blocks) << "blocks left behind";
  }

  // Opens the working storage with layers of the given thicknesses.
  void open(const std::vector<double>& dicken, int n_gelaende = 0,
            const ErddruckOps* ops = nullptr) {
    ErddruckSeite side;
    Init_Erddruck_Seite(&side, 0, n_gelaende, static_cast<int>(dicken.size()), ops);
    for (std::size_t i = 0; i < dicken.size(); ++i) {
      side.schichten[i].dicke = dicken[i];
      side.schichten[i].phi = 30.0 + static_cast<double>(i);
    }
    ErddruckSeitenparameter params;
    Init_Erddruck_Seitenparameter(&params, ops);
    Open_Erddruck_Arbeitsstand(&side, &params);
    Free_Erddruck_Seite(&side);
  }

  static std::vector<double> thicknesses(const ErddruckSeite& s) {
    std::vector<double> out;
    for (int i = 0; i < s.n_schichten; ++i) out.push_back(s.schichten[i].dicke);
    return out;
  }

  int blocks = 0;
};

TEST_F(ErddruckSchichtTabelle, SplitCutsInsideTheLayerOnly) {
  open({4.0});
  EXPECT_EQ(Split_Erddruck_Schicht(0, 4.0), 0);
  EXPECT_EQ(Split_Erddruck_Schicht(0, 0.0004), 0);
  EXPECT_EQ(Split_Erddruck_Schicht(0, 3.9996), 0);  // the bottom at 3 decimals
  EXPECT_EQ(Split_Erddruck_Schicht(1, 1.0), 0);
  EXPECT_EQ(Split_Erddruck_Schicht(-1, 1.0), 0);
  EXPECT_EQ(thicknesses(Get_Erddruck_Arbeitsstand()->seite), std::vector<double>{4.0});

  EXPECT_EQ(Split_Erddruck_Schicht(0, 1.5), 1);
  const ErddruckSeite& s = Get_Erddruck_Arbeitsstand()->seite;
  EXPECT_EQ(thicknesses(s), (std::vector<double>{1.5, 2.5}));
  EXPECT_DOUBLE_EQ(s.schichten[1].phi, s.schichten[0].phi);
}

// A depth or a thickness that is no number never lies inside a layer, and a table at its
// most layers is cut no further: the walks that cut as they go always end.
TEST_F(ErddruckSchichtTabelle, SplitRefusesWhatIsNoNumberAndStopsAtTheTableLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  open({4.0, nan});
  for (double z : {nan, inf, -inf}) EXPECT_EQ(Split_Erddruck_Schicht(0, z), 0) << z;
  EXPECT_EQ(Split_Erddruck_Schicht(1, 1.0), 0);
  const ErddruckSeite& s = Get_Erddruck_Arbeitsstand()->seite;
  ASSERT_EQ(s.n_schichten, 2);
  EXPECT_EQ(s.schichten[0].dicke, 4.0);

  Reset_Erddruck_Arbeitsstand();
  open({1e6});
  const ErddruckSeite& t = Get_Erddruck_Arbeitsstand()->seite;
  int cuts = 0;
  while (cuts < 5000 && Split_Erddruck_Schicht(t.n_schichten - 1, 1.0)) ++cuts;
  EXPECT_EQ(cuts, 1999);
  EXPECT_EQ(t.n_schichten, 2000);
}

TEST_F(ErddruckSchichtTabelle, SplitGrowsTheTableAndMovesTheTerrainRecords) {
  open({2.0, 3.0}, 2);
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  // Terrain records as the terrain-value calculation makes them, one per layer slot.
  a->gelaendewerte = static_cast<ErddruckGelaendewert*>(
      Realloc_Block(nullptr, sizeof(ErddruckGelaendewert) * a->kapazitaet, 1));
  for (int i = 0; i < a->kapazitaet; ++i) {
    Init_Erddruck_Gelaendewert(&a->gelaendewerte[i], 2);
    a->gelaendewerte[i].neigung = 10.0 * (i + 1);
    a->gelaendewerte[i].z2_abschnitt[1] = 100.0 * (i + 1);
  }

  ASSERT_EQ(Split_Erddruck_Schicht(0, 0.5), 1);
  EXPECT_EQ(a->kapazitaet, 12);
  EXPECT_EQ(thicknesses(a->seite), (std::vector<double>{0.5, 1.5, 3.0}));
  EXPECT_DOUBLE_EQ(a->seite.schichten[2].phi, 31.0);
  EXPECT_DOUBLE_EQ(a->gelaendewerte[1].neigung, 10.0);
  EXPECT_DOUBLE_EQ(a->gelaendewerte[2].neigung, 20.0);
  EXPECT_DOUBLE_EQ(a->gelaendewerte[2].z2_abschnitt[1], 200.0);
  EXPECT_NE(a->gelaendewerte[2].z2_abschnitt, a->gelaendewerte[1].z2_abschnitt);
  // New slots carry the defaults.
  EXPECT_DOUBLE_EQ(a->gelaendewerte[11].faktor, 1.0);
  EXPECT_EQ(a->gelaendewerte[11].abschnitt, -1);
  EXPECT_DOUBLE_EQ(a->seite.schichten[11].phi, 30.0);
}

TEST_F(ErddruckSchichtTabelle, EqualSubLayers) {
  open({6.0, 1.0, 2.0});
  ErddruckSeite& s = Get_Erddruck_Arbeitsstand()->seite;
  s.schichten[0].teilschichten = 3;
  s.schichten[2].teilschichten = 0;  // dropped
  Teile_Erddruck_Schichten();
  EXPECT_EQ(thicknesses(s), (std::vector<double>{2.0, 2.0, 2.0, 1.0}));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.schichten[i].teilschichten, 1);
    EXPECT_DOUBLE_EQ(s.schichten[i].phi, 30.0);
  }
  EXPECT_DOUBLE_EQ(s.schichten[3].phi, 31.0);
  // With every count 1 nothing changes.
  const ErddruckSchicht* before = s.schichten;
  Teile_Erddruck_Schichten();
  EXPECT_EQ(s.schichten, before);
  EXPECT_EQ(s.n_schichten, 4);
}

TEST_F(ErddruckSchichtTabelle, SubLayersKeepTheClientHooksBalanced) {
  static int live;
  live = 0;
  ErddruckOps ops;
  Clear_Erddruck_Ops(&ops);
  ops.schicht.init = [](ErddruckSchicht*) { ++live; };
  ops.schicht.copy = [](ErddruckSchicht*, const ErddruckSchicht*) {};
  ops.schicht.release = [](ErddruckSchicht*) { --live; };
  open({6.0, 1.0}, 0, &ops);
  Get_Erddruck_Arbeitsstand()->seite.schichten[0].teilschichten = 3;
  Teile_Erddruck_Schichten();
  ASSERT_EQ(Split_Erddruck_Schicht(3, 0.5), 1);
  Close_Erddruck_Arbeitsstand();
  EXPECT_EQ(live, 0);
}

TEST_F(ErddruckSchichtTabelle, ScalingByTheSidesFactor) {
  ErddruckSchichtErgebnis r[1];
  Init_Erddruck_Schichtergebnisse(1, r);
  r[0].sigma_unten = 100.0;
  r[0].e_h_unten = 30.0;
  r[0].e_koh_oben = -10.0;
  r[0].e_q_h_oben = 5.0;

  Scale_Erddruck_Ergebnisse_Grenze(1, r, 2.0, -1.0);
  EXPECT_DOUBLE_EQ(r[0].faktor, 2.0);
  EXPECT_DOUBLE_EQ(r[0].sigma_unten, 200.0);
  EXPECT_DOUBLE_EQ(r[0].e_h_unten, 60.0);
  EXPECT_DOUBLE_EQ(r[0].e_koh_oben, -20.0);
  EXPECT_DOUBLE_EQ(r[0].e_q_h_oben, 5.0);  // load parts are not scaled
  // The second run divides by the stored factor: the values keep the first scaling.
  Scale_Erddruck_Ergebnisse_Grenze(1, r, 2.0, -1.0);
  EXPECT_DOUBLE_EQ(r[0].sigma_unten, 200.0);
  EXPECT_DOUBLE_EQ(r[0].faktor, 1.0);

  // A limit caps the scaling but not the stored factor.
  Init_Erddruck_Schichtergebnisse(1, r);
  r[0].e_h_oben = 10.0;
  Scale_Erddruck_Ergebnisse_Grenze(1, r, 4.0, 1.5);
  EXPECT_DOUBLE_EQ(r[0].e_h_oben, 15.0);
  EXPECT_DOUBLE_EQ(r[0].faktor, 4.0);

  // The full scaling takes the load parts too and keeps the factor.
  Init_Erddruck_Schichtergebnisse(1, r);
  r[0].e_q_h_oben = 5.0;
  r[0].e_w_v_unten = 1.0;
  Scale_Erddruck_Ergebnis(r, 3.0);
  EXPECT_DOUBLE_EQ(r[0].e_q_h_oben, 15.0);
  EXPECT_DOUBLE_EQ(r[0].e_w_v_unten, 3.0);
  EXPECT_DOUBLE_EQ(r[0].faktor, -1.0);
}

TEST_F(ErddruckSchichtTabelle, OrdinateScalingTakesTheFourKindsTheBeamCarries) {
  // Every value of the record distinct, so that a field scaled by mistake or left out shows.
  auto record = [] {
    ErddruckSchichtErgebnis r;
    Init_Erddruck_Schichtergebnisse(1, &r);
    double* first = &r.e_koh_oben;
    for (int k = 0; k < 22; ++k) first[k] = 1.5 + k;  // e_koh_oben ... e_w_v_unten
    r.sigma_oben = 40.0;
    r.kohaesion = 7.0;
    return r;
  };
  using Feld = double ErddruckSchichtErgebnis::*;
  const Feld scaled[] = {&ErddruckSchichtErgebnis::e_h_oben,   &ErddruckSchichtErgebnis::e_h_unten,
                         &ErddruckSchichtErgebnis::e_v_oben,   &ErddruckSchichtErgebnis::e_v_unten,
                         &ErddruckSchichtErgebnis::e_w_oben,   &ErddruckSchichtErgebnis::e_w_unten,
                         &ErddruckSchichtErgebnis::e_w_v_oben, &ErddruckSchichtErgebnis::e_w_v_unten};
  struct Case {
    double first, then;  // then 1: the one-factor form
  };
  const Case cases[] = {{2.0, 1.0}, {1.0, 1.0}, {1.0 / 0.9, 1.0}, {1.0 / 1.1, 1.21}, {1.0, 0.0}};
  for (const Case& c : cases) {
    ErddruckSchichtErgebnis rows[2] = {record(), record()};
    const ErddruckSchichtErgebnis before = rows[0];
    if (c.then == 1.0)
      Scale_Erddruck_Ergebnisse(c.first, 2, rows);
    else
      Scale_Erddruck_Ergebnisse(c.first, c.then, 2, rows);
    // Two calls one after the other: what the one walk must give bit for bit.
    ErddruckSchichtErgebnis twice = before;
    for (Feld f : scaled) twice.*f = twice.*f * c.first * c.then;
    for (ErddruckSchichtErgebnis& r : rows) {
      for (Feld f : scaled) EXPECT_EQ(r.*f, twice.*f) << c.first << " " << c.then;
      for (Feld f : scaled) r.*f = before.*f;
      // The stresses, cohesion and load parts stay as they were.
      EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0) << c.first << " " << c.then;
    }
  }
}

// The array grows where it lies when it can; records taken from its own middle must come
// along wherever the allocator puts it (the sanitizer build moves every grown block).
TEST_F(ErddruckSchichtTabelle, AppendsRecordsOfTheArrayItself) {
  ErddruckSchichtErgebnis neu[3];
  Init_Erddruck_Schichtergebnisse(3, neu);
  for (int i = 0; i < 3; ++i) neu[i].e_h_oben = 10.0 * (i + 1);
  ErddruckSchichtErgebnis* rows = nullptr;
  int n = Append_Erddruck_Kopien(0, &rows, 3, neu);
  n = Append_Erddruck_Kopien(n, &rows, 2, rows + 1);
  n = Append_Erddruck_Kopien(n, &rows, 1, neu);
  ASSERT_EQ(n, 6);
  const double expected[] = {10, 20, 30, 20, 30, 10};
  for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(rows[i].e_h_oben, expected[i]) << i;
  // One record at a time, as a row collects its loads: most appends find the room the array
  // kept when it last grew, the others move it; each copies the record at half its index.
  for (int k = 6; k < 200; ++k) n = Append_Erddruck_Kopien(n, &rows, 1, rows + k / 2);
  ASSERT_EQ(n, 200);
  for (int i = 6; i < n; ++i) EXPECT_EQ(rows[i].e_h_oben, rows[i / 2].e_h_oben) << i;
  Free_Block(&rows);
}

// Room reserved for the records to come keeps the array where it is while they are appended,
// and the records it held.
TEST_F(ErddruckSchichtTabelle, ReservedRoomTakesTheAppendsWhereTheArrayLies) {
  ErddruckSchichtErgebnis neu[4];
  Init_Erddruck_Schichtergebnisse(4, neu);
  for (int i = 0; i < 4; ++i) neu[i].e_h_oben = i + 1.0;
  ErddruckSchichtErgebnis* rows = nullptr;
  Reserve_Erddruck_Ergebnisse(0, &rows, 50);  // nothing to keep: the first append sizes it
  EXPECT_EQ(rows, nullptr);
  int n = Append_Erddruck_Kopien(0, &rows, 2, neu);
  Reserve_Erddruck_Ergebnisse(n, &rows, 42);
  const ErddruckSchichtErgebnis* reserved = rows;
  for (int k = 0; k < 10; ++k) n = Append_Erddruck_Kopien(n, &rows, 4, neu);
  ASSERT_EQ(n, 42);
  EXPECT_EQ(rows, reserved);
  for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(rows[i].e_h_oben, i < 2 ? i + 1.0 : (i - 2) % 4 + 1.0) << i;
  // Less than the array holds changes nothing.
  Reserve_Erddruck_Ergebnisse(n, &rows, 10);
  EXPECT_EQ(rows, reserved);
  Free_Block(&rows);
}

TEST_F(ErddruckSchichtTabelle, AppendedCopiesShareTheirTexts) {
  ErddruckSchichtErgebnis* rows = nullptr;
  ErddruckSchichtErgebnis neu[1];
  Init_Erddruck_Schichtergebnisse(1, neu);
  neu[0].k_gh = 3.0;
  neu[0].quelle[0] = Erddruck_Quelle_Text("Abschn. 7.1, Gl.(41)");

  EXPECT_EQ(Append_Erddruck_Kopien(0, &rows, 0, neu), 0);
  EXPECT_EQ(rows, nullptr);
  int n = Append_Erddruck_Kopien(0, &rows, 1, neu);
  // Copies of the array's own records may be appended too.
  n = Append_Erddruck_Kopien(n, &rows, 1, &rows[0]);
  ASSERT_EQ(n, 2);
  Free_Erddruck_Schichtergebnis_Texte(neu);
  for (int i = 0; i < n; ++i) {
    EXPECT_DOUBLE_EQ(rows[i].k_gh, 3.0);
    EXPECT_STREQ(rows[i].quelle[0], "Abschn. 7.1, Gl.(41)");
    EXPECT_EQ(rows[i].quelle[1], nullptr);
  }
  EXPECT_EQ(rows[0].quelle[0], rows[1].quelle[0]);
  for (int i = 0; i < n; ++i) Free_Erddruck_Schichtergebnis_Texte(&rows[i]);
  Free_Block(&rows);
}

TEST_F(ErddruckSchichtTabelle, EquivalentWidthsOfANarrowEarthBody) {
  open({10.0});
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  struct Row {
    int verfahren;
    double b, t, phi, b_g, b_c;
  };
  const double tp = std::tan(30 * 0.017453292519943295);
  const Row rows[] = {
      {0, 0.3, 0.9, 30, 0.57, 1.11},                              // t/b = 3 < 3.33
      {0, 0.3, 3.0, 30, 1.095 * std::sqrt(0.9), 2.19 * std::sqrt(0.9)},
      {1, 0.3, 1.0, 30, 0.3 + 0.6 * tp, 0.3 + 0.3 * (1 + 1.5 * tp)},
      {1, 0.3, 2.0, 30, 0.55 * (1 + 2 * tp) * std::sqrt(0.6), 1.1 * (1 + 0.75 * tp) * std::sqrt(0.6)},
      {2, 0.3, 1.0, 30, 0.3 + 0.9 * tp, 0.3 + 1.8 * (tp + 1)},
      {2, 0.3, 2.0, 30, 2.5 * (0.6 * tp + 0.3) * std::sqrt(0.5), 3.0 * (0.9 * tp + 1.2) * std::sqrt(0.5)},
      {1, 0.3, 0.0, 30, 0.3, 0.3},   // never below b
      {2, 0.3, -1.0, 30, 0.3, 0.3},
  };
  for (const Row& r : rows) {
    a->seite.verfahren_schmal = r.verfahren;
    a->parameter.breite_schmal = r.b;
    double b_g = 0, b_c = 0;
    Calc_Ersatzbreiten(r.t, r.phi, &b_g, &b_c);
    EXPECT_NEAR(b_g, r.b_g, 1e-12) << r.verfahren << " t " << r.t;
    EXPECT_NEAR(b_c, r.b_c, 1e-12) << r.verfahren << " t " << r.t;
  }
  // The two branches of methods 0 and 1 meet at their thresholds (within 0.5 %).
  for (int verfahren : {0, 1}) {
    a->seite.verfahren_schmal = verfahren;
    a->parameter.breite_schmal = 0.5;
    const double t = verfahren == 0 ? 0.5 * 3.33 : 0.5 / 0.3;
    double g1, c1, g2, c2;
    Calc_Ersatzbreiten(t * 0.999999, 30, &g1, &c1);
    Calc_Ersatzbreiten(t * 1.000001, 30, &g2, &c2);
    EXPECT_NEAR(g1 / g2, 1.0, 5e-3) << verfahren;
    EXPECT_NEAR(c1 / c2, 1.0, 5e-3) << verfahren;
  }
}

TEST_F(ErddruckSchichtTabelle, RuleYear) {
  EXPECT_EQ(Get_Erddruck_Regeljahr(), 0);
  Set_Erddruck_Regeljahr(2017);
  EXPECT_EQ(Get_Erddruck_Regeljahr(), 0);
  Set_Erddruck_Regeljahr_2021();
  EXPECT_EQ(Get_Erddruck_Regeljahr(), 2021);
  Close_Erddruck_Arbeitsstand();
  EXPECT_EQ(Get_Erddruck_Regeljahr(), 2021);
  Set_Erddruck_Regeljahr(0);
  EXPECT_EQ(Get_Erddruck_Regeljahr(), 0);
}

TEST_F(ErddruckSchichtTabelle, OpeningCopiesAndLeavesTheCallersSide) {
  ErddruckSeite side;
  Init_Erddruck_Seite(&side, 0, 0, 1, nullptr);
  side.schichten[0].dicke = 4.0;
  ErddruckSeitenparameter params;
  Init_Erddruck_Seitenparameter(&params, nullptr);
  params.tiefe_bis = 7.0;
  Open_Erddruck_Arbeitsstand(&side, &params);
  ASSERT_EQ(Split_Erddruck_Schicht(0, 1.0), 1);
  EXPECT_EQ(side.n_schichten, 1);
  EXPECT_DOUBLE_EQ(side.schichten[0].dicke, 4.0);
  EXPECT_DOUBLE_EQ(Get_Erddruck_Arbeitsstand()->parameter.tiefe_bis, 7.0);
  // Opening with the working copies themselves keeps them.
  ErddruckArbeitsstand* a = Get_Erddruck_Arbeitsstand();
  Open_Erddruck_Arbeitsstand(&a->seite, &a->parameter);
  EXPECT_EQ(a->seite.n_schichten, 2);
  Free_Erddruck_Seite(&side);
}

// A released terrain record's block serves the next record: it must come back zeroed, laid
// out for the new record's segment count, whatever the record before wrote into it.
TEST_F(ErddruckSchichtTabelle, TerrainRecordsStartZeroedAfterOthersWereReleased) {
  for (const int n : {2, 2, 3, 1, 0, 3}) {
    ErddruckGelaendewert record;
    Init_Erddruck_Gelaendewert(&record, n);
    if (n == 0) {
      EXPECT_EQ(record.f_abschnitt, nullptr);
      Free_Erddruck_Gelaendewert(&record);
      continue;
    }
    ASSERT_NE(record.f_abschnitt, nullptr) << n;
    EXPECT_EQ(record.z1_abschnitt, record.f_abschnitt + n);
    EXPECT_EQ(record.z2_abschnitt, record.f_abschnitt + 2 * n);
    for (int j = 0; j < 3 * n; ++j) EXPECT_EQ(record.f_abschnitt[j], 0.0) << n << ' ' << j;
    EXPECT_EQ(record.abschnitt, -1);
    EXPECT_EQ(record.faktor, 1.0);
    for (int j = 0; j < 3 * n; ++j) record.f_abschnitt[j] = j + 1.0;
    Free_Erddruck_Gelaendewert(&record);
    EXPECT_EQ(record.f_abschnitt, nullptr);
    EXPECT_EQ(record.z1_abschnitt, nullptr);
  }
}

}  // namespace
