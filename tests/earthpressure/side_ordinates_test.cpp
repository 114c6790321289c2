// Ordinate rows of a wall side: merging of soil and load records, the minimum earth
// pressure and its split, checked against hand computations of a cohesive sand side.
#include <gtest/gtest.h>

#include <cmath>

#include "earthpressure/citations.h"
#include "earthpressure/side_ordinates.h"

#include <string>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/sorting.h"
#include "side_fixture.h"

namespace {

constexpr double kRad = 0.017453292519943295;

class ErddruckOrdinaten : public ErddruckSeitenTest {
 protected:
  ErddruckSchichtErgebnis* mins = nullptr;
  int n_mins = 0;
  void TearDown() override {
    Free_Erddruck_Schichtergebnisse(n_mins, &mins);
    ErddruckSeitenTest::TearDown();
  }
  void seite(int aktiv) {
    beiwerte(aktiv);
    n = Calc_Erddruck_Seite(aktiv, &side, &params, n, &results, &n_mins, &mins);
  }
};

TEST_F(ErddruckOrdinaten, MinimumEarthPressureSplitsTheCohesiveRow) {
  // Hand computation, 10 m sand with c 10 (gamma 20, phi 30, delta 0): e_h = 20z/3 - 11.547;
  // K_min = Rankine at phi 40 = 0.21744, e_min = 4.3488 z. They meet where
  // 11.547 = (6.6667 - 4.3488) z, at z = 4.9819 with e = 21.665. Above that the minimum
  // governs (0 -> 21.665, no cohesion part); below, 21.665 -> 55.120.
  // E_h = 21.665 * 4.9819 / 2 + (21.665 + 55.120) / 2 * 5.0181 = 246.63 kN/m.
  side.schichten[0].kohaesion = 10.0;
  seite(1);
  const double k_min = (1 - std::sin(40 * kRad)) / (1 + std::sin(40 * kRad));
  const double c2 = 20.0 / std::sqrt(3.0);
  const double z = c2 / (20.0 / 3.0 - 20.0 * k_min);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(k_min, 0.21744, 5e-6);
  EXPECT_NEAR(z, 4.9819, 5e-5);
  EXPECT_NEAR(results[0].tiefe_unten, z, 1e-9);
  EXPECT_NEAR(results[0].e_h_oben, 0.0, 1e-9);
  EXPECT_NEAR(results[0].e_h_unten, 20 * k_min * z, 1e-9);
  EXPECT_NEAR(results[0].e_h_unten, 21.665, 5e-4);
  EXPECT_EQ(results[0].e_koh_oben, 0.0);
  EXPECT_EQ(results[0].e_koh_unten, 0.0);
  EXPECT_NEAR(results[1].e_h_oben, results[0].e_h_unten, 1e-9);
  EXPECT_NEAR(results[1].e_h_unten, 55.120, 5e-4);
  EXPECT_NEAR(results[0].k_min, k_min, 1e-9);
  EXPECT_NEAR(summe_eh(), 246.63, 5e-3);
  // The minimum governs from 0 down to the crossing; its excess row starts with the full
  // cohesion part (e_h -11.547 against e_min 0) and ends at the crossing.
  ASSERT_EQ(n_mins, 1);
  EXPECT_NEAR(mins[0].tiefe_oben, 0.0, 1e-9);
  EXPECT_NEAR(mins[0].tiefe_unten, z, 1e-6);
  EXPECT_NEAR(mins[0].e_h_oben, c2, 1e-9);
}

TEST_F(ErddruckOrdinaten, UndrainedClayInBothEditionsAndAnyShare) {
  // Undrained clay, 10 m, phi 0, c_u 20, gamma 18: Rankine Ka = K0 = 1 and Kach = 2, so the
  // blend of the limit share mu keeps K = 1 and e_h = 18 z - 2 c_u mu. The minimum line
  // 0.21744 * 18 z meets it at z = 2 c_u mu / (18 - 3.9139). Hand computation:
  // mu 1: z = 2.8397, e = 11.114, E_h = 11.114 * 2.8397 / 2 + (11.114 + 140) / 2 * 7.1603
  // = 556.79 kN/m; mu 0.5: z = 1.4198, e = 5.557, E_h = 714.20 kN/m. Both editions of the
  // at-rest coefficient give the same; an inclined wall stays finite as well.
  side.schichten[0].phi = 0.0;
  side.schichten[0].kohaesion = 20.0;
  side.schichten[0].wichte = 18.0;
  struct Row {
    double mu, e_h;
  };
  for (int edition : {0, 1}) {
    for (const Row& row : {Row{1.0, 556.79}, Row{0.5, 714.20}}) {
      side.k0_variante = edition;
      side.anteil_aktiv = row.mu;
      side.schichten[0].wandneigung = 0.0;
      beiwerte(1);
      ASSERT_EQ(n, 1);
      EXPECT_NEAR(results[0].k_0, 1.0, 1e-12) << edition << " mu " << row.mu;
      EXPECT_NEAR(results[0].e_h_unten, 180.0 - 40.0 * row.mu, 1e-9) << edition;
      Free_Erddruck_Schichtergebnisse(n_mins, &mins);
      n = Calc_Erddruck_Seite(1, &side, &params, n, &results, &n_mins, &mins);
      EXPECT_NEAR(summe_eh(), row.e_h, 5e-3) << edition << " mu " << row.mu;

      side.schichten[0].wandneigung = 10.0;
      Free_Erddruck_Schichtergebnisse(n_mins, &mins);
      seite(1);
      for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(std::isfinite(results[i].e_h_oben) && std::isfinite(results[i].e_h_unten))
            << edition << " mu " << row.mu << " row " << i;
        EXPECT_TRUE(std::isfinite(results[i].k_cal)) << edition << " mu " << row.mu;
      }
    }
  }
}

TEST_F(ErddruckOrdinaten, SandSideNeedsNoMinimumAndPassiveSideGetsNone) {
  seite(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(results[0].e_h_unten, 200.0 / 3.0, 1e-9);
  EXPECT_NEAR(results[0].angriffspunkt, 20.0 / 3.0, 1e-9);
  EXPECT_NEAR(summe_eh(), 333.333, 5e-4);
  EXPECT_EQ(n_mins, 0);
  EXPECT_EQ(mins, nullptr);

  side.schichten[0].kohaesion = 10.0;
  Free_Erddruck_Schichtergebnisse(n, &results);
  n = 0;
  seite(0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(n_mins, 0);
}

TEST_F(ErddruckOrdinaten, RecordsMergeAtTheirDepths) {
  // Two soil records 0-4 and 4-10 and a load record 2-6 give rows 0-2, 2-4, 4-6, 6-10;
  // a zero-thickness record adds no row.
  results = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * 4, 0));
  n = 4;
  Init_Erddruck_Schichtergebnisse(n, results);
  const double ranges[4][4] = {{0, 4, 0, 40}, {4, 10, 40, 100}, {2, 6, 10, 10}, {3, 3, 5, 5}};
  for (int i = 0; i < 4; ++i) {
    results[i].tiefe_oben = ranges[i][0];
    results[i].tiefe_unten = ranges[i][1];
    results[i].e_h_oben = ranges[i][2];
    results[i].e_h_unten = ranges[i][3];
  }
  results[2].k_p = 0.4;
  results[2].quelle[0] = Erddruck_Quelle_Text("Gl.(1)");
  side.faktor_min = 0.0;
  n = Calc_Erddruck_Seite(1, &side, &params, n, &results, nullptr, nullptr);
  ASSERT_EQ(n, 4);
  const double expected[4][4] = {{0, 2, 0, 20}, {2, 4, 30, 50}, {4, 6, 50, 70}, {6, 10, 60, 100}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(results[i].tiefe_oben, expected[i][0]);
    EXPECT_DOUBLE_EQ(results[i].tiefe_unten, expected[i][1]);
    EXPECT_NEAR(results[i].e_h_oben, expected[i][2], 1e-9);
    EXPECT_NEAR(results[i].e_h_unten, expected[i][3], 1e-9);
  }
  ASSERT_NE(results[1].quelle[0], nullptr);
  EXPECT_STREQ(results[1].quelle[0], "Gl.(1)");
  EXPECT_EQ(results[0].quelle[0], nullptr);
}

// A record adds to a row only the ordinate pairs it holds; each pair, wherever it lies in
// the record, reaches the rows. Soil 0-4 and 4-10 m without ordinates and a load record
// 2-6 m whose one pair runs 10 -> 30 give the row 2-4 m 10 -> 20 and the row 4-6 m
// 20 -> 30 in that pair (the water's vertical pair ends in the vertical ordinates); a pair
// whose top alone is non-zero (10 -> 0) is taken too: 10 -> 5 and 5 -> 0.
TEST_F(ErddruckOrdinaten, EveryPairOfARecordReachesItsRows) {
  using F = double ErddruckSchichtErgebnis::*;
  struct Pair {
    const char* name;
    F top, bottom;          // the pair the load record holds
    F read_top, read_bottom;  // where the rows show it
  };
  using E = ErddruckSchichtErgebnis;
  const Pair pairs[] = {
      {"sigma", &E::sigma_oben, &E::sigma_unten, &E::sigma_oben, &E::sigma_unten},
      {"h_last", &E::h_last_oben, &E::h_last_unten, &E::h_last_oben, &E::h_last_unten},
      {"e_q_v", &E::e_q_v_oben, &E::e_q_v_unten, &E::e_q_v_oben, &E::e_q_v_unten},
      {"e_ruhe", &E::e_ruhe_oben, &E::e_ruhe_unten, &E::e_ruhe_oben, &E::e_ruhe_unten},
      {"e_w_v", &E::e_w_v_oben, &E::e_w_v_unten, &E::e_v_oben, &E::e_v_unten},
  };
  for (const Pair& p : pairs) {
    for (const bool top_only : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (top_only ? ", top only" : ""));
      Free_Erddruck_Schichtergebnisse(n, &results);
      n = 3;
      results = static_cast<ErddruckSchichtErgebnis*>(
          Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * 3, 0));
      Init_Erddruck_Schichtergebnisse(n, results);
      const double depths[3][2] = {{0.0, 4.0}, {4.0, 10.0}, {2.0, 6.0}};
      for (int i = 0; i < 3; ++i) {
        results[i].tiefe_oben = depths[i][0];
        results[i].tiefe_unten = depths[i][1];
      }
      results[2].*p.top = 10.0;
      results[2].*p.bottom = top_only ? 0.0 : 30.0;
      n = Calc_Erddruck_Seite(0, &side, &params, n, &results, nullptr, nullptr);
      ASSERT_EQ(n, 4);
      // Rows 0-2, 2-4, 4-6, 6-10.
      const double expected[4][2] = {{0.0, 0.0},
                                     {10.0, top_only ? 5.0 : 20.0},
                                     {top_only ? 5.0 : 20.0, top_only ? 0.0 : 30.0},
                                     {0.0, 0.0}};
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(results[i].*p.read_top, expected[i][0]);
        EXPECT_DOUBLE_EQ(results[i].*p.read_bottom, expected[i][1]);
      }
    }
  }
}

TEST_F(ErddruckOrdinaten, RowDepthsAreTheDepthsTakenInTheRecordsOrder) {
  // The rows break at the records' depths, each depth taken unless one taken before lies
  // within 5 decimals of it, whatever order the records come in (the loads' records follow
  // the soil's, each load from the top again; some in no order at all; depths a rounding
  // apart). The reference takes them one by one with Insert_Sorted_Unless_Same.
  using Tiefen = std::vector<std::pair<double, double>>;
  const Tiefen faelle[] = {
      {{0, 4}, {4, 10}, {0, 2}, {2, 6}, {6, 10}, {1, 3}, {3, 9}},
      {{6, 10}, {2, 6}, {0, 2}, {5, 7}, {0, 10}},
      {{0, 4.000001}, {3.999999, 10}, {4.000004, 8}, {0, 8.000006}, {2, 4}},
      {{0, 10}, {9, 10}, {8, 9}, {0.5, 1}, {0.25, 0.5}, {3, 3.00002}, {7, 9.5}},
  };
  side.tiefe_abminderung = -1.0;
  side.tiefe_e_min = -1.0;
  for (const Tiefen& fall : faelle) {
    Free_Erddruck_Schichtergebnisse(n, &results);
    n = static_cast<int>(fall.size());
    results = static_cast<ErddruckSchichtErgebnis*>(
        Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * fall.size(), 0));
    Init_Erddruck_Schichtergebnisse(n, results);
    std::vector<double> erwartet;
    const auto same = [](double t, double u) { return Num_Round_Is_Zero(t - u, 5); };
    for (int i = 0; i < n; ++i) {
      results[i].tiefe_oben = fall[static_cast<std::size_t>(i)].first;
      results[i].tiefe_unten = fall[static_cast<std::size_t>(i)].second;
      Insert_Sorted_Unless_Same(erwartet, results[i].tiefe_oben, same);
      Insert_Sorted_Unless_Same(erwartet, results[i].tiefe_unten, same);
    }
    n = Calc_Erddruck_Seite(0, &side, &params, n, &results, nullptr, nullptr);
    ASSERT_EQ(n + 1, static_cast<int>(erwartet.size()));
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(results[k].tiefe_oben, erwartet[static_cast<std::size_t>(k)]) << k;
      EXPECT_EQ(results[k].tiefe_unten, erwartet[static_cast<std::size_t>(k) + 1]) << k;
    }
  }
}

TEST_F(ErddruckOrdinaten, EachRecordReachesTheRowsItOverlapsInAnyOrder) {
  // Records that follow one another downwards, start above the one before, leave a gap to
  // it, lie inside it, or begin a rounding apart from its bottom: each reaches exactly the
  // rows it overlaps at 5 decimals, and nothing else. Record i holds e_h = 10 z + i, so a
  // row's ordinate is the sum of 10 z + i over the records that reach it; which records do
  // is found here by testing every row against every record.
  using Tiefen = std::vector<std::pair<double, double>>;
  const Tiefen faelle[] = {
      {{0, 2}, {2, 4}, {4, 10}, {0, 3}, {3, 10}},
      {{6, 10}, {2, 6}, {0, 2}, {5, 7}, {0, 10}},
      {{0, 4.000001}, {3.999999, 10}, {4.000004, 8}, {0, 8.000006}, {2, 4}},
      {{0, 1}, {5, 6}, {1, 2}, {8, 9}, {0, 10}, {2, 3}, {3, 3.5}},
  };
  side.tiefe_abminderung = -1.0;
  side.tiefe_e_min = -1.0;
  for (const Tiefen& fall : faelle) {
    SCOPED_TRACE(fall.size());
    Free_Erddruck_Schichtergebnisse(n, &results);
    n = static_cast<int>(fall.size());
    results = static_cast<ErddruckSchichtErgebnis*>(
        Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis) * fall.size(), 0));
    Init_Erddruck_Schichtergebnisse(n, results);
    for (int i = 0; i < n; ++i) {
      ErddruckSchichtErgebnis& r = results[i];
      r.tiefe_oben = fall[static_cast<std::size_t>(i)].first;
      r.tiefe_unten = fall[static_cast<std::size_t>(i)].second;
      r.e_h_oben = 10.0 * r.tiefe_oben + i;
      r.e_h_unten = 10.0 * r.tiefe_unten + i;
    }
    n = Calc_Erddruck_Seite(0, &side, &params, n, &results, nullptr, nullptr);
    ASSERT_GT(n, 0);
    for (int k = 0; k < n; ++k) {
      const double t = results[k].tiefe_oben, b = results[k].tiefe_unten;
      double oben = 0.0, unten = 0.0;
      for (int i = 0; i < static_cast<int>(fall.size()); ++i) {
        const auto& [o, u] = fall[static_cast<std::size_t>(i)];
        if (Num_Round_Below_Zero(o - b, 5) && Num_Round_Above_Zero(u - t, 5)) {
          oben += 10.0 * t + i;
          unten += 10.0 * b + i;
        }
      }
      EXPECT_NEAR(results[k].e_h_oben, oben, 1e-9) << "row " << k;
      EXPECT_NEAR(results[k].e_h_unten, unten, 1e-9) << "row " << k;
    }
  }
}

TEST_F(ErddruckOrdinaten, GivenMinimumOrdinateOnlyAboveItsDepth) {
  // e_min_vorgabe 20 down to tiefe_e_min 2: the row 0-2 is raised to 20, the rest of the
  // sand side (above K_min everywhere) stays.
  side.e_min_vorgabe = 20.0;
  side.tiefe_e_min = 2.0;
  seite(1);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(results[0].e_h_oben, 20.0, 1e-9);
  EXPECT_NEAR(results[0].e_h_unten, 20.0, 1e-9);
  EXPECT_NEAR(results[1].e_h_oben, 40.0 / 3.0, 1e-9);
}

TEST_F(ErddruckOrdinaten, NoRecordsOrOneDepth) {
  EXPECT_EQ(Calc_Erddruck_Seite(1, &side, &params, 0, &results, nullptr, nullptr), 0);
  results = static_cast<ErddruckSchichtErgebnis*>(
      Realloc_Block(nullptr, sizeof(ErddruckSchichtErgebnis), 0));
  Init_Erddruck_Schichtergebnisse(1, results);
  results[0].tiefe_oben = results[0].tiefe_unten = 3.0;
  side.tiefe_abminderung = -1.0;
  side.tiefe_e_min = -1.0;
  n = Calc_Erddruck_Seite(1, &side, &params, 1, &results, nullptr, nullptr);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(results, nullptr);
}


TEST_F(ErddruckOrdinaten, RowsHoldingWaterPressureKeepTheirVerticalOrdinates) {
  // The passes of a load combination: the soil with the water pressure first, then a
  // surcharge with the minimum set to 0. Sand phi 30, gamma 20, delta 20 on 10 m; K_ah after
  // Coulomb: K_a = cos^2 30 / (cos 20 (1 + sqrt(sin 50 sin 30 / cos 20))^2) = 0.29731,
  // K_ah = K_a cos 20 = 0.27938, so e_ah = 5.5876 z and e_av = e_ah tan 20. The water
  // pressure falls from 60 to 0 (seepage towards the excavation) and has no vertical part;
  // the surcharge brings e_h 3 and e_v 1. By hand: E_v = 5.5876 * 100 / 2 * tan 20 + 1 * 10
  // = 111.69 kN/m, E_h = 279.38 + 300 + 30 = 609.38 kN/m.
  side.schichten[0].delta = 20.0;
  beiwerte(1);
  auto anhaengen = [&](double e_h, double e_v, double e_w_oben, double e_w_unten) {
    results = static_cast<ErddruckSchichtErgebnis*>(
        Realloc_Block(results, sizeof(ErddruckSchichtErgebnis) * (n + 1), 0));
    Init_Erddruck_Schichtergebnisse(1, results + n);
    ErddruckSchichtErgebnis& r = results[n++];
    r.tiefe_unten = 10.0;
    r.e_h_oben = r.e_h_unten = e_h;
    r.e_v_oben = r.e_v_unten = e_v;
    r.e_w_oben = e_w_oben;
    r.e_w_unten = e_w_unten;
  };
  anhaengen(0.0, 0.0, 60.0, 0.0);
  n = Calc_Erddruck_Seite(1, &side, &params, n, &results, nullptr, nullptr);
  side.k_min_vorgabe = 0.0;
  anhaengen(3.0, 1.0, 0.0, 0.0);
  n = Calc_Erddruck_Seite(1, &side, &params, n, &results, nullptr, nullptr);

  const double t = std::tan(20 * kRad);
  const double k_a = 0.75 / (std::cos(20 * kRad) *
                             std::pow(1 + std::sqrt(std::sin(50 * kRad) * 0.5 / std::cos(20 * kRad)), 2));
  EXPECT_NEAR(k_a * std::cos(20 * kRad), 0.27938, 5e-6);
  double e_v = 0.0;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    e_v += (results[i].e_v_oben + results[i].e_v_unten) / 2.0 *
           (results[i].tiefe_unten - results[i].tiefe_oben);
    EXPECT_NEAR(results[i].e_v_unten, 20.0 * results[i].tiefe_unten * k_a * std::sin(20 * kRad) + 1.0,
                1e-6);
  }
  EXPECT_NEAR(e_v, 5.5876 * 50.0 * t + 10.0, 5e-3);
  EXPECT_NEAR(e_v, 111.69, 5e-3);
  EXPECT_NEAR(summe_eh(), 609.38, 5e-3);
}
}  // namespace

namespace {

TEST_F(ErddruckOrdinaten, MinimumGovernsARowWhoseCoefficientLiesBelowIt) {
  // A given coefficient 0.1 below K_min 0.21744: both lines start at 0 at the top, so they
  // cross there; the minimum line lies above the row all the way down and governs it.
  side.schichten[0].k_vorgabe = 0.1;
  seite(1);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(results[0].e_h_unten, 200.0 * (1 - std::sin(40 * kRad)) / (1 + std::sin(40 * kRad)),
              1e-9);
}

}  // namespace
