// The slip-joint input of the hand-computed examples shared by the check and print tests.
#pragma once

#include <gtest/gtest.h>

#include "geotech/slip_joint_check.h"
#include "support/reset_all.h"

// Level ground, one sand layer (gamma 18, phi 30, c 0), no water, zero-shear point at 5 m,
// E_ah 50, E_av 0; grouted anchors without tip loss, inclination 0, grouted length 2.
class GleitfugeTest : public ::testing::Test {
 protected:
  GleitfugeDaten d{};
  double ergebnis = -7.0;

  void anlegen(int n_anker, int n_kollektive = 1) {
    Init_Gleitfuge_Daten(&d, 1, 1, n_anker, n_kollektive);
    d.dx[0] = 20.0;
    d.dy[0] = 0.0;
    d.schichten[0] = GleitfugeSchicht{5.0, 18.0, 10.0, 30.0, 0.0, 2.0 / 3.0};
    for (int a = 0; a < n_anker; ++a) {
      GleitfugeAnker& k = d.anker[a];
      k.art = 0;
      k.tiefe_schritt = a == 0 ? 3.0 : 0.5;
      k.abstand = 1.0;
      k.laenge = 9.0;
      k.ohne_wandreibung = 1;
      k.neigung = 0.0;
      k.verankerung_min = 0.0;
      k.laenge_verlust = 0.0;
      k.verpresslaenge = 2.0;
    }
    for (int c = 0; c < n_kollektive; ++c) {
      d.tiefe_querkraft_null[c] = 5.0;
      d.e_ah[c] = 50.0;
      d.e_av[c] = 0.0;
      for (int a = 0; a < n_anker; ++a) {
        d.ankerkraft_k[c * n_anker + a] = 100.0;
        d.ankerkraft_d[c * n_anker + a] = 100.0;
      }
    }
  }
  void SetUp() override { Reset_All_State(); }
  void TearDown() override {
    Reset_All_State();
    Free_Gleitfuge_Daten(&d);
  }
  const Gleitkoerper& koerper(int c, int k) {
    const GleitfugeKollektiv* kol = nullptr;
    Get_Gleitfuge_Kollektive(&kol);
    return kol[c].koerper[k];
  }
};

