// Advisory notes of the pile code: when a note's window shows, what ticking its box and
// reading the input file do, the triggers with their rounding, and the texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/messages.h"
#include "component/component.h"
#include "component/input_file.h"
#include "geotech/advisory_notes.h"
#include "geotech/library.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_notes.h"
#include "pile_fixture.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/files.h"
#include "support/reset_all.h"

namespace {

// A notice window whose user ticks "Diesen Hinweis nicht nochmal anzeigen" when `tick` is
// set; it counts the windows and keeps their titles.
bool tick = false;
std::vector<std::string> notices;
std::vector<std::string> last_lines;
void show_channel(int slot) {
  notices.push_back(Msg_Channel_Title(slot));
  last_lines.clear();
  for (int i = 0; i < Msg_Channel_Count(slot); ++i) last_lines.push_back(Msg_Channel_Line(slot, i));
  if (tick) Msg_Notice_State()->check_state = 1;
}
const MsgNoticeHooks kNoticeWindow{nullptr, show_channel};

int tension_pile() { return 1; }

class Notes : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_All_State();
    Set_Console_Switch(0);  // the embedment note's trace lines stay off the test output
    Msg_Set_Notice_Hooks(&kNoticeWindow);
    tick = false;
    notices.clear();
    Reset_Hinweise();
    Init_Pfahl(1, &pile);
    Init_Pfahl_Einstellungen(&settings);
  }
  void TearDown() override {
    Free_Pfahl(&pile);
    Free_Pfahl_Einstellungen(&settings);
    Set_Console_Switch(1);
    Reset_All_State();
  }
  // Driven pile of type 2 after the EA-Pfähle tables.
  void driven(double d) {
    pile.kind = 1;
    pile.driven_type = 2;
    pile.shaft_diameter = d;
  }
  Pfahl pile;
  PfahlEinstellungen settings;
};

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(Notes, TickedNoteKeepsItsPrintBlockAndReadingTheInputFileShowsItAgain) {
  driven(0.55);
  tick = true;
  Pfh_Hinweis_Voraussetzungen_Rammpfahl(nullptr, &settings, nullptr, &pile);
  ASSERT_EQ(notices, std::vector<std::string>{"Fehlende Anwendungsvoraussetzungen"});
  EXPECT_EQ(Hinweis_Flags[5], 0);

  // Suppressed: no window, but the block still goes into the next print list.
  const std::string list = List_Written([&](std::FILE* f) {
    Pfh_Hinweis_Voraussetzungen_Rammpfahl(f, &settings, nullptr, &pile);
  });
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(count_of(list, "\xCE" "bHinweis:\xCE" "r"), 1) << list;
  EXPECT_EQ(count_of(list, "Der Rammpfahl erf\x81llt nicht die Vorraussetzungen"), 1) << list;

  // Every reading of the input file arms the notes again (the template of a new wall).
  Register_Geotech();
  auto component = std::make_unique<ComponentData>();
  const char* home = std::getenv("TARNO_HOME");
  TestFile input = File_With(Read_File_Bytes(std::string(home ? home : "data") + "/LEER_001.INP"));
  ASSERT_EQ(Read_Input_File(input.get(), component.get()), 0);
  EXPECT_EQ(Hinweis_Flags[5], 1);
  tick = false;
  Pfh_Hinweis_Voraussetzungen_Rammpfahl(nullptr, &settings, nullptr, &pile);
  EXPECT_EQ(notices.size(), 2u);
}

TEST_F(Notes, NoteWithoutPrintOutputDoesNothingWhileItsFlagIsZero) {
  Reset_All_State();  // program start: no flag armed before the first input file
  Msg_Set_Notice_Hooks(&kNoticeWindow);
  Pfh_Hinweis_Simplexpfaehle();
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(Msg_Channel_Open(), 0) << "the note left no channel open";
}

// EA-Pfähle 2012, 5.4.4: the table values of driven piles of types 2 and 3 hold for
// 0.25 m <= D <= 0.50 m; the limits are compared at 3 decimals.
TEST_F(Notes, DrivenPileDiameterOutsideTheTableRange) {
  const struct {
    double d;
    bool note;
  } cases[] = {{0.2504, false}, {0.25, false}, {0.50, false}, {0.2494, true}, {0.55, true}};
  for (const auto& c : cases) {
    notices.clear();
    driven(c.d);
    Pfh_Hinweis_Voraussetzungen_Rammpfahl(nullptr, &settings, nullptr, &pile);
    EXPECT_EQ(notices.size(), c.note ? 1u : 0u) << "D = " << c.d;
  }
  notices.clear();
  pile.driven_type = 1;  // Simplex piles have their own note
  Pfh_Hinweis_Voraussetzungen_Rammpfahl(nullptr, &settings, nullptr, &pile);
  EXPECT_TRUE(notices.empty());
}

// Rock embedment after EA-Pfähle 2012, 5.4.9: 0.5 m in rock with q_u,k >= 5 MN/m², 2.5 m
// for q_u,k <= 0.5 MN/m², linear in between; 5.0 m for tension piles.
TEST_F(Notes, RockEmbedmentRequiredByStrength) {
  PileProfile p({3.0, 20.0});  // soil, then rock
  p.layer(1).soil_kind = 2;
  p.layer(1).compressive_strength = 2750.0;  // 2.5 + (0.5 - 2.5)·2250/4500 = 1.5 m
  const struct {
    double foot;
    int met;
  } cases[] = {{4.5, 1}, {4.49, 0}, {4.494, 0}, {4.496, 1}};
  for (const auto& c : cases) {
    pile.foot[2] = c.foot;
    EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(0, nullptr, 1, &p.profile, &pile), c.met)
        << "foot " << c.foot;
  }
  EXPECT_TRUE(notices.empty()) << "report 0 gives no note";
  EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, nullptr, 0, &p.profile, &pile), 0) << "not rock";

  // Strong rock (r >= 0.5 m) is enough for a compression pile, never for a tension pile.
  p.layer(1).compressive_strength = 6000.0;
  pile.foot[2] = 4.0;
  EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, nullptr, 1, &p.profile, &pile), 1);
  Set_Is_Zugpfahl_Hook(tension_pile);
  EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, nullptr, 1, &p.profile, &pile), 0);
  ASSERT_EQ(notices.size(), 1u);
  pile.foot[2] = 8.0;
  EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, nullptr, 1, &p.profile, &pile), 1);
}

// Foot 0.4 m into rock of 6 MN/m² below 1.0 m of rock of 1 MN/m²: strong embedment
// r = 0.4 < 0.5; o = 1.4 < 2.5 - 2·500/4500 = 2.28 m (from the weaker rock).
TEST_F(Notes, RockEmbedmentThroughTwoRockLayersPrintsTheNote) {
  PileProfile p({2.0, 1.0, 10.0});
  p.layer(1).soil_kind = p.layer(2).soil_kind = 2;
  p.layer(1).compressive_strength = 1000.0;
  p.layer(2).compressive_strength = 6000.0;
  pile.foot[2] = 3.4;
  const std::string list = List_Written([&](std::FILE* f) {
    EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, f, 2, &p.profile, &pile), 0);
  });
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(count_of(list, "mindestens 5.00 MN/m2 betr\x84gt 0.50 m."), 1) << list;
  p.layer(1).thickness = 1.9;  // o = 1.9 + 0.4 = 2.3: enough
  pile.foot[2] = 4.3;
  EXPECT_EQ(Pfh_Hinweis_Einbindung_Fels(1, nullptr, 2, &p.profile, &pile), 1);
}

TEST_F(Notes, LayerBelowTheFootTooWeakForTheBaseValues) {
  PileProfile p({10.0, 10.0});
  p.layer(1).soil_kind = 0;
  p.layer(1).cone_resistance = 7499.99;  // q_c - 7500 at 2 decimals: below
  EXPECT_EQ(Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(nullptr, 1, &settings, &p.profile,
                                                          &pile), 0);
  p.layer(1).cone_resistance = 7499.996;  // rounds to the limit
  EXPECT_EQ(Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(nullptr, 1, &settings, &p.profile,
                                                          &pile), 1);
  p.layer(1).soil_kind = 1;
  p.layer(1).undrained_shear_strength = 99.99996;  // c_u - 100 at 4 decimals: equal
  EXPECT_EQ(Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(nullptr, 1, &settings, &p.profile,
                                                          &pile), 1);
  p.layer(1).undrained_shear_strength = 99.99;
  const std::string list = List_Written([&](std::FILE* f) {
    Pfh_Hinweis_Voraussetzungen_Spitzenwiderstand(f, 1, &settings, &p.profile, &pile);
  });
  EXPECT_EQ(count_of(list, "undr\x84nierte Scherfestigkeit von 100 kN/m\xFD nachgewiesen sein."), 1)
      << list;
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(Hinweis_Flags[9], 1);
  EXPECT_EQ(Hinweis_Flags[10], 1);
}

// EA-Pfähle 2012, 5.4.1: at least 2.5 m embedment in bearing layers (q_c >= 7.5 MN/m² or
// c_u >= 100 kN/m², or rock).
TEST_F(Notes, EmbedmentInBearingLayers) {
  PileProfile p({5.0, 20.0});
  p.layer(0).cone_resistance = 5000.0;   // not bearing
  p.layer(1).cone_resistance = 15000.0;  // bearing
  pile.foot[2] = 7.49;
  const std::string list = List_Written([&](std::FILE* f) {
    Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(f, &settings, &p.profile, &pile);
  });
  EXPECT_EQ(count_of(list, "ist mit 2.49 m zu gering."), 1) << list;
  pile.foot[2] = 7.5;
  Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(nullptr, &settings, &p.profile, &pile);
  EXPECT_EQ(notices.size(), 1u);
  pile.foot[2] = 6.0;
  pile.kind = 2;  // micropiles are outside the tables' rule
  Pfh_Hinweis_Voraussetzungen_Tabellenwerke_Einbindetiefe(nullptr, &settings, &p.profile, &pile);
  EXPECT_EQ(notices.size(), 1u);
}

// A bearing layer thinner than 1.5 m and n foot diameters (3 bored, 5 other) below the foot.
TEST_F(Notes, PunchingThroughAThinBearingLayer) {
  pile.enlarged_base = 0;
  pile.shaft_diameter = 0.8;
  PileProfile p({5.0, 10.0, 10.0});
  p.layer(1).cone_resistance = 15000.0;
  p.layer(2).cone_resistance = 5000.0;  // too weak for the base values
  pile.foot[2] = 13.0;                   // t = 2.0 < 3·0.8
  Calc_Pfahldurchmesser(nullptr, 0, &pile);  // a DIN 1054:1976 list: the symbol "D"
  EXPECT_EQ(Pfh_Hinweis_Durchstanzen(nullptr, &p.profile, &pile), 1);
  EXPECT_STREQ(Get_Pfahldurchmesser_Symbol(), "D") << "the note leaves the list's symbols";
  EXPECT_TRUE(notices.empty()) << "without a list only the outcome";
  pile.foot[2] = 12.6;  // t = 2.4 = 3·0.8
  EXPECT_EQ(Pfh_Hinweis_Durchstanzen(nullptr, &p.profile, &pile), 0);
  pile.foot[2] = 20.0;  // foot in the last layer
  EXPECT_EQ(Pfh_Hinweis_Durchstanzen(nullptr, &p.profile, &pile), 0);

  // An equally strong layer below: the base values decide (no drop of more than 3 %).
  p.layer(2).cone_resistance = 15000.0;
  pile.foot[2] = 13.0;
  EXPECT_EQ(Pfh_Hinweis_Durchstanzen(nullptr, &p.profile, &pile), 0);
  p.layer(2).cone_resistance = 10000.0;
  const std::string list = List_Written(
      [&](std::FILE* f) { EXPECT_EQ(Pfh_Hinweis_Durchstanzen(f, &p.profile, &pile), 1); });
  EXPECT_EQ(count_of(list, "nichtweniger als 3 Pfahlfu\xE1" "durchmesser (=2.40m) "), 1) << list;
  EXPECT_EQ(count_of(list, "Der Durchstanzfall ist zu untersuchen!"), 1);
  EXPECT_EQ(notices, std::vector<std::string>{"Gefahr des Durchstanzens"});
}

TEST_F(Notes, HorizontalLoadAgainstTheHeadMoment) {
  Pfh_Hinweis_Horizontallast_Moment(&pile, "LF 1", 10.0, 0.0, 0.0, 0.004);  // M_y 0.00
  EXPECT_TRUE(notices.empty());
  Pfh_Hinweis_Horizontallast_Moment(&pile, "LF 1", 10.0, 0.0, 0.0, -5.0);  // opposite signs
  EXPECT_TRUE(notices.empty());
  // Both directions in one call: two windows. The name is text, never a format.
  Msg_Set_Notice_Hooks(nullptr);
  Pfh_Hinweis_Horizontallast_Moment(&pile, "%s%n 100%   ", 10.0, 3.0, -2.0, 5.0);
  ASSERT_EQ(Winlib_Boxes().size(), 2u);
  EXPECT_EQ(Winlib_Boxes()[0].lines[0],
            "Im Lastfall '%s%n 100%' erzeugt die Horizontallast in X-Richtung unterhalb des "
            "Pfahlkopfes");
  EXPECT_EQ(Winlib_Boxes()[1].lines[1],
            "ein Moment das dem Eingabewert f\x81r das Moment um die X-Achse entgegenwirkt.");
  const std::string long_name(80, 'a');
  Pfh_Hinweis_Horizontallast_Moment(&pile, long_name.c_str(), 1.0, 0.0, 0.0, 1.0);
  ASSERT_EQ(Winlib_Boxes().size(), 3u);
  EXPECT_NE(Winlib_Boxes()[2].lines[0].find("'" + std::string(49, 'a') + "'"), std::string::npos);
}

// The notes that only read the pile's settings: trigger and their limit at the rounding.
TEST_F(Notes, SettingNotesAtTheirLimits) {
  pile.u2_zul = 0.0264;  // limit min(0.03·0.88, 0.02) = 0.02 m
  Pfh_Hinweis_Bettungsmodul(&settings, &pile);
  pile.u2_zul = 0.02;
  Pfh_Hinweis_Bettungsmodul(&settings, &pile);
  pile.tension_factor = 0.896;  // 0.9 at 2 decimals
  Pfh_Hinweis_Zugpfaehle(&pile);
  Pfh_Hinweis_Modellfaktor(0.3);
  Pfh_Hinweis_Modellfaktor(0.2996);  // 0.3 at 3 decimals
  Pfh_Hinweis_Modellfaktor(0.25);
  Pfh_Hinweis_Tabellenauflage(&settings, &pile);  // table source DIN 1054:2005
  Hinweis_Grenzdurchmesser(0, 11.6);  // 12 at 0 decimals
  Hinweis_Grenzdurchmesser(1, 11.4);
  Hinweis_Ebene_Gleitflaechen(1, 0.67);  // 0.67 - 2/3 = 0.0033 -> 0.00
  EXPECT_EQ(notices, (std::vector<std::string>{
                         "Hinweis auf DIN 1054:2005-01, Abschnitt 8.4.5(3)",
                         "Anwendung der Erfahrungswerte auf Zugpf\x84hle",
                         "Modellfaktor nach EA-Pf\x84hle 2012, Tabelle 5.5",
                         "Axialer Widerstand aus Erfahrungswerten", "Grenzdurchmesser zu klein"}));
  // The driven-pile note of DIN 1054 has no flag: it shows every time.
  Msg_Set_Notice_Hooks(nullptr);
  Pfh_Hinweis_Rammpfaehle_DIN1054();
  Pfh_Hinweis_Rammpfaehle_DIN1054();
  EXPECT_EQ(Winlib_Boxes().size(), 2u);
}

TEST_F(Notes, TextsKeepTheirSpelling) {
  settings.edition = 2;
  pile.u2_zul = 0.03;
  Pfh_Hinweis_Bettungsmodul(&settings, &pile);
  EXPECT_EQ(notices, std::vector<std::string>{"Hinweis auf DIN 1054:2010-12, Abschnitt 7.7.3 A(3)"});
  ASSERT_EQ(last_lines.size(), 6u);
  EXPECT_EQ(last_lines[0], "Der Ansatz ks = Es/Ds f\x81r den Bettungmodul setzt voraus, das\n");
  EXPECT_EQ(last_lines[4], "Die von Ihnen vorgegebene aufnehmbare Pfahlkopverschiebung\n");
  EXPECT_EQ(last_lines[5], "u2 = 3.00 cm \x9A" "berschreitet den zul\x84ssigen Wert von 2.00 cm.\n");
}

}  // namespace
