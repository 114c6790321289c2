// Check of the axial pile resistance: design values after DIN 1054:2010-12 and 2005-01,
// the driven-pile rules, the utilisations of checks that are not needed or cannot be made,
// and the files beside the component.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "geotech/pile_check.h"
#include "geotech/pile_resistance.h"
#include "pile_fixture.h"
#include "platform/oliview/viewer.h"
#include "printlist/message_block.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

constexpr double kPi = std::numbers::pi;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PileCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Set_Component_Path(dir.file("W1").c_str());
    Init_Pfahl(1, &pile);
    Init_Pfahl_Einstellungen(&settings);
    settings.edition = 2;
    for (unsigned slot : {1u, 2u, 3u}) Oli_Open_Message_Block(slot);
  }
  void TearDown() override {
    Free_Pfahl(&pile);
    Free_Pfahl_Einstellungen(&settings);
    Reset_All_State();
  }
  // One collective of vertical action e (kN) in design situation BS-P (LF 1).
  void collectives(std::initializer_list<double> actions) {
    items.assign(actions.size(), PfahlLastkollektiv{});
    Init_Pfahl_Lastkollektive(static_cast<int>(items.size()), items.data());
    int i = 0;
    for (double e : actions) items[i++].values[1] = e;
    list = {static_cast<int>(items.size()), items.data()};
  }
  static void sand(Profilschicht& l) {
    l.soil_kind = 0;
    l.gamma = 19.0;
    l.friction_angle = 30.0;
    l.cone_resistance = 15000.0;
  }
  static void clay(Profilschicht& l) {
    l.soil_kind = 1;
    l.gamma = 20.0;
    l.undrained_shear_strength = 150.0;
  }
  std::string run(int mode, const Bodenprofil* profile, double* mu_u, double* mu_s) {
    return List_Written([&](std::FILE* f) {
      EXPECT_EQ(Check_Pfahl_GEO2(f, 1, mode, &settings, &pile, profile, &list, &list, mu_u, mu_s),
                0);
    });
  }
  TempDir dir;
  Pfahl pile;
  PfahlEinstellungen settings;
  std::vector<PfahlLastkollektiv> items;
  PfahlLastkollektivListe list{0, nullptr};
};

// Self-weight: shaft π/4·d²·L·γ plus the frustum of the enlarged base beyond the shaft,
// π·h·((r² + r·R + R²)/3 − r²)·γ (volume of a truncated cone).
TEST_F(PileCheck, SelfWeightOfShaftAndEnlargedBase) {
  const double shaft = kPi / 4.0 * 0.88 * 0.88 * 11.0 * 25.0;
  const double r = 0.44, big = 0.7;
  const double frustum = kPi * 1.0 * ((r * r + r * big + big * big) / 3.0 - r * r) * 25.0;
  EXPECT_NEAR(frustum, 10.75, 0.005);
  EXPECT_NEAR(Calc_Pfahl_Eigengewicht(&pile), shaft + frustum, 1e-9);  // 178.0 kN
  pile.kind = 1;  // driven: no enlargement, square section of equal area 1.13·a
  pile.driven_section = 1;
  pile.shaft_diameter = 0.4;
  EXPECT_NEAR(Calc_Pfahl_Eigengewicht(&pile), kPi / 4.0 * 0.452 * 0.452 * 11.0 * 25.0, 1e-9);
  pile.kind = 5;
  EXPECT_EQ(Calc_Pfahl_Eigengewicht(&pile), 0.0);
}

// The default bored pile in sand (q_c 15 MN/m²): R_k(s_g) = 6781.1 kN from DIN 1054:2005-01
// Tab. B.1 and B.2; GEO-2 after DIN 1054:2010-12 with γ_G = 1.35 (Tab. A 2.1) and
// γ_b,s,t = 1.40 for empirical values (Tab. A 2.3): E_d = 3000 + 1.35·178.0 = 3240.3 kN,
// R_d = 6781.1/1.40 = 4843.7 kN, μ = 0.67.
TEST_F(PileCheck, Geo2OfTheDefaultBoredPileInSand) {
  PileProfile p({20.0});
  sand(p.layer(0));
  collectives({3000.0});
  double mu_u = -1.0, mu_s = -1.0;
  const std::string out = run(1, &p.profile, &mu_u, &mu_s);
  EXPECT_NEAR(mu_u, 3240.3 / 4843.7, 0.0005);
  EXPECT_TRUE(has(out, "Nachweis der axialen Tragf\x84higkeit im Grenzzustand GEO-2"));
  EXPECT_TRUE(has(out, "Axialer Pfahlwiderstand ausreichend"));
  EXPECT_TRUE(has(out, "4843.66"));
  EXPECT_TRUE(has(out, "3240.32"));
  ASSERT_EQ(Oli_Message_Block_Lines(3), 1);
  const std::string line = Oli_Message_Line(3, 0);
  EXPECT_TRUE(has(line, "(GEO-2):")) << line;
  EXPECT_TRUE(has(line, "= 0.67"));
  EXPECT_EQ(Oli_Message_Block_Lines(1), 0);
  EXPECT_NEAR(Get_Pfahl_Nachweis_Ausnutzung(1), mu_u, 1e-12);
  // The screen table is beside the component and read back as the ultimate table object.
  EXPECT_TRUE(Component_File_Exists("_screen_tab.oli"));
  const OLITable* table = Get_Pfahl_Nachweis_Tabelle(1);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->table.body.size(), 1u);
  // The serviceability part is computed silently: s_zul 1.5 cm on the lines.
  EXPECT_GT(mu_s, 0.0);
  EXPECT_LT(mu_s, 99.9);
}

TEST_F(PileCheck, RatioCapAndExceededResistance) {
  // No action and no self-weight: the ratio is 99.9, μ = 1/99.9.
  PileProfile p({20.0});
  sand(p.layer(0));
  pile.unit_weight = 0.0;
  collectives({0.0});
  double mu = 0.0;
  run(1, &p.profile, &mu, nullptr);
  EXPECT_NEAR(mu, 1.0 / 99.9, 1e-9);
  // An action beyond R_d: μ above 1, the failure into block 1.
  collectives({6000.0});
  const std::string out = run(1, &p.profile, &mu, nullptr);
  EXPECT_NEAR(mu, 6000.0 / (6781.1 / 1.4), 0.0005);
  EXPECT_TRUE(has(out, "Axialer Pfahlwiderstand \x81" "berschritten"));
  ASSERT_EQ(Oli_Message_Block_Lines(1), 1);
  EXPECT_STREQ(Oli_Message_Line(1, 0), "Pfahlwiderstand f\x81r axiale Belastung \x81" "berschritten");
}

// A combined line ending at 1500 kN (given skin values on a plain pile), γ 1.4, E 1000 kN,
// G 0: R_d = 1500/1.4 = 1071.43 kN, μ = 1000/1071.43 = 0.93.
TEST_F(PileCheck, CombinedLineOf1500kN) {
  PileProfile p({20.0});
  pile.resistance_input = 1;
  pile.enlarged_base = 0;
  pile.settlement_levels_mode = 0;
  pile.unit_weight = 0.0;
  const double q = 1500.0 / (kPi * 0.88 * 11.0);
  p.layer(0).skin_friction_failure = p.layer(0).skin_friction_limit = q;
  collectives({1000.0});
  double mu = 0.0;
  const std::string out = run(1, &p.profile, &mu, nullptr);
  EXPECT_NEAR(mu, 1000.0 / (1500.0 / 1.4), 1e-6);
  EXPECT_TRUE(has(out, "1071.43"));
  EXPECT_TRUE(has(out, "Axialer Pfahlwiderstand ausreichend"));
}

// Driven piles under the DIN tables: tension is not allowed with editions 0 and 1; the
// ultimate check needs purely non-cohesive soil, the serviceability check (table C.4)
// purely cohesive soil.
TEST_F(PileCheck, DrivenPileRules) {
  pile.kind = 1;
  pile.shaft_diameter = 0.4;
  {
    SCOPED_TRACE("tension");
    PileProfile p({20.0});
    sand(p.layer(0));
    settings.edition = 1;
    collectives({-500.0});
    double mu = 0.0;
    const std::string out = run(1, &p.profile, &mu, nullptr);
    EXPECT_TRUE(has(out, "Eine Zugbelastung ist f\x81r Rammpf\x84hle nicht zul\x84ssig!"));
    EXPECT_NEAR(mu, 99.9, 1e-12);
    ASSERT_EQ(Oli_Message_Block_Lines(1), 1);
    EXPECT_STREQ(Oli_Message_Line(1, 0), "Pfahl auf Zug belastet (f\x81r Rammpf\x84hle nicht zul\x84ssig)");
  }
  {
    SCOPED_TRACE("mixed soil");
    Reset_All_State();
    Set_Component_Path(dir.file("W1").c_str());
    for (unsigned slot : {1u, 2u, 3u}) Oli_Open_Message_Block(slot);
    PileProfile p({5.0, 20.0});
    clay(p.layer(0));
    sand(p.layer(1));
    settings.edition = 1;
    collectives({500.0});
    double mu_u = 0.0, mu_s = 0.0;
    const std::string out = run(1, &p.profile, &mu_u, &mu_s);
    EXPECT_EQ(mu_u, kPfahlNichtFuehrbar);
    EXPECT_EQ(mu_s, kPfahlNichtFuehrbar);
    EXPECT_TRUE(has(out, "Der Nachweis kann nicht gef\x81hrt werden."));
    ASSERT_GE(Oli_Message_Block_Lines(1), 1);
    EXPECT_STREQ(Oli_Message_Line(1, 0),
                 "Nachweis der axialen Tragf\x84higkeit konnte nicht gef\x81hrt werden");
    // The sentence alone in "_vertikal.oli" beside the component.
    const std::string file = Read_File_Bytes(dir.file("W1_vertikal.oli"));
    EXPECT_TRUE(has(file, "Die Tabellen C.1 und C.2 sind nur f\x81r rein nichtbindige B\x94" "den anwendbar."));
    EXPECT_FALSE(has(file, "kann nicht"));
  }
  {
    SCOPED_TRACE("non-cohesive soil, serviceability not needed");
    PileProfile p({20.0});
    sand(p.layer(0));
    settings.edition = 2;
    collectives({500.0});
    double mu_u = -1.0, mu_s = -1.0;
    run(2, &p.profile, &mu_u, &mu_s);
    EXPECT_EQ(mu_s, 0.0);
    EXPECT_GT(mu_u, 0.0);
    EXPECT_LT(mu_u, 99.9);
    EXPECT_TRUE(has(Read_File_Bytes(dir.file("W1_vertikal2.oli")),
                    "Der Nachweis ist nur f\x81r bindige B\x94" "den notwendig."));
  }
}

// A component file that cannot be written (a missing folder, a name over 260 characters,
// which is refused, never cut) is named in block 1 and the check goes on.
TEST_F(PileCheck, UnwritableScreenTableIsReported) {
  for (const std::string& prefix : {dir.file("fehlt/W1"), dir.file(std::string(250, 'W'))}) {
    SCOPED_TRACE(prefix.size());
    Reset_All_State();
    for (unsigned slot : {1u, 2u, 3u}) Oli_Open_Message_Block(slot);
    Set_Component_Path(prefix.c_str());
    PileProfile p({20.0});
    sand(p.layer(0));
    collectives({3000.0});
    double mu = 0.0;
    const std::string out = run(1, &p.profile, &mu, nullptr);
    EXPECT_NEAR(mu, 0.669, 0.001);
    ASSERT_EQ(Oli_Message_Block_Lines(1), 1);
    EXPECT_TRUE(has(Oli_Message_Line(1, 0), "_screen_tab.oli konnte nicht geschrieben werden"));
    EXPECT_TRUE(has(out, "Axialer Pfahlwiderstand ausreichend"));
    EXPECT_EQ(Get_Pfahl_Nachweis_Tabelle(1), nullptr);
  }
}

// Serviceability of the default bored pile in sand: R(s_zul = 1.5 cm) from the base line
// (Tab. B.1 points 1212.26 kN at 2.8 cm, linear from 0) and the skin line (3317.52 kN at
// s_sg = 2.159 cm); E_d = G + E without factors; the head settlement read from the
// combined line.
// Input that gives no resistance at all is refused before any is computed: both limit
// states are not made (n.e.) with the reason in message block 1, never a line of negative
// resistances that passes, a utilisation from a negative length, or full positive skin
// friction where the soil settles without bound.
TEST_F(PileCheck, InputWithoutAResistanceIsNotChecked) {
  struct Case {
    const char* what;
    std::function<void(Pfahl&, PileProfile&)> change;
    const char* reason;
  };
  const Case cases[] = {
      {"negative shaft diameter", [](Pfahl& p, PileProfile&) { p.shaft_diameter = -0.5; },
       "Pfahldurchmesser nicht gr\x94\xE1" "er als 0"},
      {"foot above the head",
       [](Pfahl& p, PileProfile&) { std::swap(p.head[2], p.foot[2]); },
       "Pfahlfu\xE1 nicht unterhalb des Pfahlkopfes"},
      {"no soil stiffness under a surcharge",
       [](Pfahl& p, PileProfile& profile) {
         p.negative_skin_friction = 1;
         profile.profile.surcharge_on = 1;
         profile.profile.surcharge_value = 50.0;
         profile.profile.surcharge_factor = 1.0;
         profile.layer(0).Em_top = profile.layer(0).Em_bottom = 0.0;
       },
       "Setzung des umgebenden Bodens nicht ermittelbar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (unsigned slot : {1u, 2u, 3u}) Oli_Open_Message_Block(slot);
    Free_Pfahl(&pile);
    Init_Pfahl(1, &pile);
    PileProfile p({20.0});
    sand(p.layer(0));
    p.layer(0).Em_top = p.layer(0).Em_bottom = 50000.0;
    c.change(pile, p);
    collectives({3000.0});
    const std::string list = List_Written([&](std::FILE* f) {
      EXPECT_EQ(Calc_Pfahlwiderstand_Axial(f, 1, &settings, &pile, &p.profile), 2);
    });
    EXPECT_TRUE(has(list, c.reason)) << list;
    double mu_u = -1.0, mu_s = -1.0;
    run(1, &p.profile, &mu_u, &mu_s);
    EXPECT_EQ(mu_u, kPfahlNichtFuehrbar);
    EXPECT_EQ(mu_s, kPfahlNichtFuehrbar);
    ASSERT_GE(Oli_Message_Block_Lines(1), 1);
    EXPECT_TRUE(has(Oli_Message_Line(1, 0), c.reason)) << Oli_Message_Line(1, 0);
  }
}

TEST_F(PileCheck, ServiceabilityOfTheDefaultBoredPile) {
  PileProfile p({20.0});
  sand(p.layer(0));
  collectives({2000.0});
  double mu_s = 0.0;
  const std::string out = run(2, &p.profile, nullptr, &mu_s);
  const double r_s = 120.0 * kPi * 0.88 * 10.0;
  const double s_sg = (0.5 * r_s / 1000.0 + 0.5) / 100.0;
  const double r_b1 = 0.75 * 1050.0 * kPi / 4.0 * 1.4 * 1.4;  // Tab. B.1 q_b(0.02) 1.05 MN/m²
  const double r_zul = r_b1 * 0.015 / 0.028 + r_s * 0.015 / s_sg;
  const double g = Calc_Pfahl_Eigengewicht(&pile);
  EXPECT_NEAR(mu_s, (2000.0 + g) / r_zul, 1e-4);
  // Settlement on the first segment of the combined line, up to (s_sg, R_s + R_b(s_sg)).
  const double s = (2000.0 + g) / (r_s + r_b1 * s_sg / 0.028) * s_sg;
  EXPECT_TRUE(has(out, "Zul\x84ssige Pfahlkopfsetzung/-hebung wird eingehalten"));
  ASSERT_EQ(Oli_Message_Block_Lines(3), 1);
  char expected[40];
  std::snprintf(expected, sizeof expected, "(SLS): %s%.2f/0.00 cm", std::string(20, ' ').c_str(),
                s * 100.0);
  EXPECT_TRUE(has(Oli_Message_Line(3, 0), expected)) << Oli_Message_Line(3, 0);
  EXPECT_NEAR(Get_Pfahl_Nachweis_Ausnutzung(2), mu_s, 1e-12);
}

}  // namespace
