// The checks of a stage on given beam results: earth support, vertical force, wall
// utilisation with the lagging boards, deflection and sinking. The beam results are put in
// place as a calculation leaves them (support results by depth, the wall's foot values), so
// every expected value follows from the inputs by hand.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "base/calc_abort.h"
#include "base/component_files.h"
#include "checkengine/beam_driver.h"
#include "checkengine/result_store.h"
#include "earthpressure/wall_friction.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/files.h"
#include "timber/timber_grades.h"
#include "wall/beam_model.h"
#include "wall/check_output.h"
#include "wall/check_runs.h"
#include "wall/earth_model.h"
#include "wall/load_model.h"
#include "wall/slip_joint_input.h"
#include "wall/wall_checks.h"
#include "wall_support.h"

namespace {

// A UTF-8 text with raw code page 850 bytes in it (symbols written as escapes) as code page
// 850: every well-formed UTF-8 character becomes its byte, every other byte stays.
std::string Cp850(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const int len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 1;
    bool ok = len > 1 && i + len <= text.size();
    for (int k = 1; ok && k < len; ++k)
      ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      out += text[i++];
      continue;
    }
    char32_t cp = b & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    char byte = '?';
    for (int v = 0x80; v < 0x100; ++v)
      if (Cp850_Unicode(static_cast<unsigned char>(v)) == cp) byte = static_cast<char>(v);
    out += byte;
    i += static_cast<std::size_t>(len);
  }
  return out;
}

constexpr int kH = 3;  // support result: horizontal reaction
constexpr int kV = 4;  // support result: vertical reaction; wall result: foot force C_h,d

class StageChecks : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    Set_Component_Path(dir_.file("WAND").c_str());
    c.stage_count = 1;
    s().foot_level = 9.0;
    s().excavation_level = 5.0;
    s().foot_support = 2;
    group_.name = "GZ 1B";
    Rows(1);
  }
  void TearDown() override {
    Free_Load_Model(&model_);
    WallTest::TearDown();
  }

  Aushubzustand& s() { return c.stages[0]; }

  void Rows(int n) {
    group_.rows.assign(static_cast<std::size_t>(n), ErgebnisZeile{});
    Free_Load_Model(&model_);
    Alloc_Load_Model(&model_, n);
  }

  // Support results of every row at the depths: values[row][point] = {H, V}.
  void Supports(const std::vector<double>& z,
                const std::vector<std::vector<std::array<double, 2>>>& v) {
    const int points = static_cast<int>(z.size()), cases = static_cast<int>(v.size());
    ResultBlock* b = Create_ResultBlock(1, 0, points, 0, 1, kSupportComponents, cases);
    for (int p = 0; p < points; ++p) b->point_values[p] = z[static_cast<std::size_t>(p)];
    for (int r = 0; r < cases; ++r)
      for (int p = 0; p < points; ++p) {
        double* at = b->case_values + r * b->case_stride + p * b->point_stride;
        at[kH] = v[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)][0];
        at[kV] = v[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)][1];
      }
    Set_Beam_Result_Block(kSupportLastfall, b);
  }
  // The wall's foot force C_h,d of every row.
  void Foot(const std::vector<double>& c_hd) {
    const int cases = static_cast<int>(c_hd.size());
    ResultBlock* b = Create_ResultBlock(1, 0, 1, 0, 1, kWallComponents, cases);
    b->point_values[0] = s().foot_level;
    for (int r = 0; r < cases; ++r)
      b->case_values[r * b->case_stride + kV] = c_hd[static_cast<std::size_t>(r)];
    Set_Beam_Result_Block(kWallLastfall, b);
  }
  void Anchor(double z) {
    Resize_Anker(c.anchor_count + 1, &c);
    Anker& a = c.anchors.back();
    a.anchor_level = z;
    s().anchor_switches[0] = {a.id, 1};
  }

  // Runs a check with the print list in a file; the list's bytes in *list.
  template <class Check>
  double Run(Check check, std::string* list) {
    const std::string path = dir_.file("list.oli");
    std::FILE* f = std::fopen(path.c_str(), "w");
    const double u = check(f);
    std::fclose(f);
    *list = Read_File_Bytes(path);
    return u;
  }
  std::string Table_File(int type) {
    return Read_File_Bytes(dir_.file("WAND_" + std::to_string(type) + ".oli"));
  }

  // The first "#SHOWTABLE" block of a print list; empty when there is none.
  static std::string Table_Block(const std::string& list) {
    const std::size_t from = list.find("#SHOWTABLE");
    if (from == std::string::npos) return "";
    return list.substr(from, list.find("#END_OF_TEXT", from) - from);
  }
  static bool Has(const std::string& list, const char* text) {
    return list.find(text) != std::string::npos;
  }

  TempDir dir_{"tarno-checks"};
  Ergebnisgruppe group_{};
  LoadModel model_{};
};

// --- Earth support ------------------------------------------------------------------------

// u = (C_h,d + E_a - sum H) / (E_ph / passive factor) against the limit 1.004, which a
// passing u above 1 names; near 1 the sentence shows three decimals, as the summary does.
TEST_F(StageChecks, EarthSupportSentenceAndLimit) {
  model_.active_resultant.e_h[0] = 60.0;
  model_.passive_resultant.e_h[0] = 200.0;
  model_.passive_adjustment[0] = 2.0;  // allowed 100 kN/m
  model_.passive_factor = 1.4;
  struct Case {
    double c_hd, u;
    const char* sentence;
  } cases[] = {
      {40.3, 1.003,
       "Maximale Ausnutzung u╬\\max╬r = 1.003 \xF3 1.004 (Rundungsgrenze) => ╬bNachweis erfüllt╬r"},
      {39.7, 0.997, "Maximale Ausnutzung u╬\\max╬r = 0.997 \xF3 1 => ╬bNachweis erfüllt╬r"},
      {39.0, 0.99, "Maximale Ausnutzung u╬\\max╬r = 0.99 \xF3 1 => ╬bNachweis erfüllt╬r"},
      {40.48, 1.0048, "Maximale Ausnutzung u╬\\max╬r = 1.005 > 1 => ╬bNachweis nicht erfüllt╬r"},
      {42.0, 1.02, "Maximale Ausnutzung u╬\\max╬r = 1.02 > 1 => ╬bNachweis nicht erfüllt╬r"},
  };
  for (const Case& k : cases) {
    Foot({k.c_hd});
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Erdwiderlager(f, &group_, &model_, 0, 443); }, &list);
    EXPECT_NEAR(u, k.u, 1e-12);
    EXPECT_TRUE(Has(list, Cp850(k.sentence).c_str())) << list;
    EXPECT_EQ(Has(list, "\xCE" "b!!"), k.u > 1.004);  // a failed check is marked
    EXPECT_TRUE(Has(list, Cp850("mit \xC0╬\\ep╬r = 1.40").c_str()));
    // Only in the title of S and in the sentence of the free support's system, which names S.
    const std::size_t sentence = list.find(Cp850("ist der mobilisierte Erdwiderstand"));
    ASSERT_NE(sentence, std::string::npos);
    EXPECT_LT(list.find("Anker"), sentence);
    EXPECT_EQ(list.find("Anker", list.find("Anker") + 1), list.rfind("Anker"));
    EXPECT_FALSE(Table_Block(list).empty());
    EXPECT_EQ(Table_Block(Table_File(443)), Table_Block(list));
  }
}

TEST_F(StageChecks, EarthSupportSubtractsAnchorsAndLineLoadsAndNamesEb14) {
  c.wall.wall_kind = 1;
  c.eb14_factor = 0.8;
  model_.passive_factor = 1.5;
  model_.active_resultant.e_h[0] = 60.0;
  model_.passive_resultant.e_h[0] = 100.0;
  LastbildDaten* line = Load(1);
  line->values[0] = 5.0;  // P_y
  group_.rows[0].factor1 = {1.5};
  group_.rows[0].factor2 = {1.0};
  Anchor(2.0);
  Foot({40.0});
  Supports({2.0, 9.0}, {{{30.0, 0.0}, {0.0, 0.0}}});
  std::string list;
  const double u =
      Run([&](std::FILE* f) { return Nachweis_Erdwiderlager(f, &group_, &model_, 0, 443); }, &list);
  EXPECT_NEAR(u, (40.0 + 60.0 - 1.5 * 5.0 - 30.0) / 100.0, 1e-12);
  EXPECT_TRUE(
      Has(list, Cp850("mit \xC0╬\\ep╬r = 1.20 und \xC1╬\\ep╬r = 0.80 gemäß EAB, (EB14)").c_str()))
      << list;
  EXPECT_TRUE(Has(list, Cp850("\xB2H╬\\Anker╬r").c_str()));

  // Under DIN 1054:1976 the model divides by the wall's global safety alone (2.0 for a
  // soldier-pile wall, no EB 14 factor in it): the sentence names that divisor, and u
  // recomputes from it as before.
  model_.passive_factor = 2.0;
  list.clear();
  const double u76 =
      Run([&](std::FILE* f) { return Nachweis_Erdwiderlager(f, &group_, &model_, 0, 413); }, &list);
  EXPECT_NEAR(u76, u, 1e-12);
  EXPECT_TRUE(Has(list, Cp850("mit \xC1╬\\ep╬r = 2.00").c_str())) << list;
  EXPECT_FALSE(Has(list, "(EB14)")) << list;
}

// A required resistance below zero (the anchor pulls harder than the active pressure and the
// foot force push) is no utilisation: the sentence says that none is needed and that the
// wall is pulled towards the soil, the summary takes 0. Where only some collectives need
// none, the verdict rests on the others and a line names how many.
TEST_F(StageChecks, EarthSupportNeedsNoResistanceWhereTheWallIsPulledTowardsTheSoil) {
  Rows(2);
  for (int r = 0; r < 2; ++r) {
    model_.active_resultant.e_h[static_cast<std::size_t>(r)] = 60.0;
    model_.passive_resultant.e_h[static_cast<std::size_t>(r)] = 100.0;
  }
  model_.passive_factor = 1.4;
  Anchor(2.0);
  struct Case {
    double anchor2;  // the anchor's H in the second collective
    double u;
    const char* sentence;
    const char* note;
  } cases[] = {
      // S = 10 + 60 - 90 = -20 and 10 + 60 - 75 = -5: none needed.
      {75.0, 0.0,
       "E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r < 0 in allen Lastkollektiven "
       "(größter Wert -5.00 kN/m): Es wird kein Erdwiderstand benötigt, die Wand wird zum "
       "Erdreich hin gezogen => ╬bNachweis erfüllt╬r",
       nullptr},
      // S = -20 and 10 + 60 - 30 = 40: u = 0.40 of the second.
      {30.0, 0.40, "Maximale Ausnutzung u╬\\max╬r = 0.40 \xF3 1 => ╬bNachweis erfüllt╬r",
       "In 1 von 2 Lastkollektiven ist E╬\\a╬r-\xB2H╬\\Anker╬r-\xB2H╬\\Lager╬r+C╬\\h,d╬r < 0: "
       "Dort wird kein Erdwiderstand benötigt, die Wand wird zum Erdreich hin gezogen."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.anchor2);
    Foot({10.0, 10.0});
    Supports({2.0, 9.0}, {{{90.0, 0.0}, {0.0, 0.0}}, {{k.anchor2, 0.0}, {0.0, 0.0}}});
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Erdwiderlager(f, &group_, &model_, 0, 443); }, &list);
    EXPECT_NEAR(u, k.u, 1e-12);
    EXPECT_TRUE(Has(list, Cp850(k.sentence).c_str())) << list;
    EXPECT_EQ(Has(list, "Maximale Ausnutzung"), k.note != nullptr);
    if (k.note != nullptr) {
      EXPECT_TRUE(Has(list, Cp850(k.note).c_str())) << list;
    }
    EXPECT_FALSE(Has(list, "\xCE" "b!!"));
  }
}

// --- Vertical force -----------------------------------------------------------------------

// The wall design and the deformations name the foot's system and the largest mobilisation of
// their collectives' earth resistance; more than the resistance is named in bold, as a design
// that needs more than the earth-resistance check allows.
TEST_F(StageChecks, DesignChapterNamesItsFootSystemAndMobilisation) {
  Rows(2);
  struct Case {
    int foot;
    double k1, k2;
    const char* sentence;  // null: nothing printed
    bool too_much;
  } cases[] = {
      {0, 0.80, 0.95,
       "Fußeinspannung nach BLUM wie im Nachweis des Erdwiderlagers: Wand im Fußpunkt "
       "z╬\\0╬r = 9.000 m eingespannt, Erdwiderstand je Lastkollektiv so weit mobilisiert, dass "
       "die Einspannung kein Moment aufnimmt, höchstens zu 95.00 % (LK 2).",
       false},
      {2, 1.03, 0.90,
       "Freie Auflagerung wie im Nachweis des Erdwiderlagers: Wand im Fußpunkt z╬\\0╬r = 9.000 m "
       "gelenkig gehalten, Erdwiderstand je Lastkollektiv so weit mobilisiert, dass das Gelenk "
       "keine Kraft aufnimmt, höchstens zu 103.00 % (LK 1).",
       true},
      {3, 0.90, 0.95, "Wand im Fußpunkt z╬\\0╬r = 9.000 m gelenkig gehalten", false},
      // 100.004 % prints as 100.00 %: no excess worth a sentence.
      {2, 0.90, 1.00004, "höchstens zu 100.00 % (LK 2).", false},
      // A foot on rock is held at the passive resultant.
      {1, 0.90, 0.95, "dass dieses Auflager keine Kraft aufnimmt, höchstens zu 95.00 % (LK 2).", false},
      {4, 1.20, 1.20, nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.foot);
    s().foot_support = k.foot;
    model_.passive_adjustment = {k.k1, k.k2};
    std::string list;
    Run([&](std::FILE* f) {
      Print_Design_Foot_System(f, &group_, &model_, 0, kBeamPassiveAtCentroid);
      return 0.0;
    }, &list);
    if (k.sentence == nullptr) {
      EXPECT_EQ(list, "");
      continue;
    }
    EXPECT_TRUE(Has(list, Cp850(k.sentence).c_str())) << list;
    EXPECT_EQ(Has(list, Cp850("╬bIn LK 1 braucht die Wand mehr Erdwiderstand, als angesetzt "
                              "werden darf╬r (103.00 %).").c_str()),
              k.too_much)
        << list;
  }
}

TEST_F(StageChecks, VerticalForceWeightLimitAndZeroSum) {
  c.wall.wall_kind = 2;
  c.wall.pile_diameter = 0.8;
  c.wall.pile_spacing = 1.0;
  s().foot_level = 10.0;
  Resize_Bodenschichten(1, &c.layers);
  c.layer_count = 1;
  c.layers[0].bottom_level = 12.0;
  c.layers[0].thickness = 12.0;
  c.layers[0].friction_angle = 30.0;
  c.layers[0].flags = 1 << 6;
  c.layers[0].delta_p = -45.0;  // given: tan = 1
  Supports({10.0}, {{{0.0, 0.0}}});
  const double g = 0.64 * 19.634954084936208 * 10.0;  // 25 pi / 4 kN/m3 x D^2 x L
  EXPECT_NEAR(g, 125.664, 1e-3);
  struct Case {
    double e_av, e_ph, u;
  } cases[] = {
      {100.0 - g, 100.3, 1.003},  // fails here, though the earth support would pass it
      {-g, 10.0, 1e100},          // sum V = 0 holds no friction at all
      {-g - 1e-6, 10.0, 1e100},   // sum V below 0 within the zero tolerance
      // An anchor in compression lifting the wall: 8.82 / -0.23 would read -38 "erfüllt".
      {-g - 0.23, 8.82, 1e100},
      {-g, 0.0, 0.0},  // no passive friction to hold: nothing asked of sum V = 0
      // A passive resultant of the other sign: the friction acts downwards, u = -10 / 100
      // passes and the sentence says why it is negative.
      {100.0 - g, -10.0, -0.1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.e_ph);
    model_.active_resultant.e_v[0] = k.e_av;
    model_.passive_resultant.e_h[0] = k.e_ph;
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Vertikalkraft(f, &group_, &model_, 0, 440); }, &list);
    EXPECT_NEAR(u, k.u, 1e-9 * std::max(1.0, k.u));
    EXPECT_TRUE(Has(list, "Wandeigengewicht G = 125.66 kN/m")) << list;
    EXPECT_EQ(Has(list, Cp850("u < 0: Beanspruchung entgegen der Nachweisrichtung").c_str()),
              k.u < 0.0)
        << list;
    const bool lifted = k.u >= 1e99;
    EXPECT_EQ(Has(list, Cp850("die Wandreibung des Erdwiderstands kann nicht aufgenommen").c_str()),
              lifted)
        << list;
    if (lifted) {
      EXPECT_TRUE(Has(list, Cp850("u╬\\max╬r = \xEC > 1 => ╬bNachweis nicht erfüllt").c_str()))
          << list;
    }
  }
  std::string list;
  model_.active_resultant.e_v[0] = 100.0 - g;
  model_.passive_resultant.e_h[0] = 100.3;
  Run([&](std::FILE* f) { return Nachweis_Vertikalkraft(f, &group_, &model_, 0, 440); }, &list);
  // A failing utilisation shows the digit that makes it fail.
  EXPECT_TRUE(Has(list, Cp850("u╬\\max╬r = 1.003 > 1 => ╬bNachweis nicht erfüllt").c_str()));
}

// The foot force C_h is the foot reaction of the check's own beam on every foot support: under
// Blum's fixity the toe reaction turned into the force on the soil (the iteration's forces
// belong to other collectives and depths), otherwise the reaction as it stands;
// D = tan(delta_p) C_h / 2 is subtracted in both, its columns shown only for Blum. The printed
// rule and governing row carry the C terms where the stage has a foot force: not on a free
// earth support (moving foot, fixity 0) or without a foot support, unless a collective's
// reaction there would print other than 0.00.
TEST_F(StageChecks, VerticalForceFootForceByFootSupport) {
  c.wall.wall_kind = 0;
  c.wall.weight = 0.0;
  Resize_Bodenschichten(1, &c.layers);
  c.layer_count = 1;
  c.layers[0].bottom_level = 12.0;
  c.layers[0].thickness = 12.0;
  c.layers[0].friction_angle = 30.0;
  c.layers[0].flags = 1 << 6;
  c.layers[0].delta_p = 45.0;  // delta_c = min(45, 30 / 3) = 10
  model_.active_resultant.e_v[0] = 100.0;
  model_.passive_resultant.e_h[0] = 100.3;
  const double tc = std::tan(10.0 * std::numbers::pi / 180.0);
  struct Case {
    int foot_support;
    double fixity;
    double reaction;  // component 3 of the beam at the foot
    double c_h;
    bool columns;
    const char* governing;  // the governing row as printed
  } cases[] = {
      {0, 0.0, -40.0, 40.0, true, "LK 1: C╬\\h,k╬r = 40.00 kN/m, u = (100.30 - 1/2"},
      {1, 0.0, 20.0, 20.0, false, "LK 1: C╬\\h,k╬r = 20.00 kN/m"},
      {2, 0.0, 20.0, 20.0, false, "LK 1: C╬\\h,k╬r = 20.00 kN/m"},
      {2, 0.0, -0.001, -0.001, false, "LK 1: u = 100.30 / 100.00 = 1.003"},
      {2, 30.0, 0.0, 0.0, false, "LK 1: C╬\\h,k╬r = 0.00 kN/m"},
      {3, 0.0, 0.0, 0.0, false, "LK 1: C╬\\h,k╬r = 0.00 kN/m"},
      {4, 0.0, 0.0, 0.0, false, "LK 1: u = 100.30 / 100.00 = 1.003"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.foot_support << " " << k.fixity << " " << k.reaction);
    Supports({9.0}, {{{k.reaction, 0.0}}});
    s().foot_support = k.foot_support;
    s().fixity_degree = k.fixity;
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Vertikalkraft(f, &group_, &model_, 0, 440); }, &list);
    EXPECT_NEAR(u, (100.3 - k.c_h / 2.0) / (100.0 + tc * k.c_h / 2.0), 1e-9);
    EXPECT_EQ(Has(list, Cp850("1/2 * C╬\\h,k╬r tan \xBD").c_str()), k.columns);
    EXPECT_EQ(Has(list, Cp850("E╬\\pv,k╬r").c_str()), k.columns);
    EXPECT_TRUE(Has(list, Cp850(k.governing).c_str())) << list;
    const bool c_terms = std::string(k.governing).find("C╬") != std::string::npos;
    EXPECT_EQ(Has(list, Cp850("+ G + 1/2 C╬\\h,k╬r tan").c_str()), c_terms);
    EXPECT_EQ(Has(list, Cp850("u = B╬\\v,k╬r / \xB2V mit").c_str()), !c_terms);
  }
}

// The vertical check takes the passive wall friction its earth resistance was computed with,
// for every setting and for a layer's given angle: the angle the passive side of the stage
// gives its foot layer. Hand calculation (Blum, C_h,k = 86.00, E_ph = 114.72, E_av = 20.00,
// delta_c = 0): setting 5 with phi 32.5 takes delta_p = 27.5 (rule above 30 degrees), so
// B_v,k = tan 27.5 x 114.72 = 59.72 and u = (59.72 - tan 27.5 x 86.00 / 2) / 20.00 = 1.867;
// 2/3 phi = 21.67 would have given u = 1.425.
TEST_F(StageChecks, VerticalForceTakesThePassiveWallFrictionOfTheEarthResistance) {
  c.wall.wall_kind = 0;
  c.wall.weight = 0.0;
  c.wall_friction_active = 0;  // delta_c = 0
  Resize_Bodenschichten(1, &c.layers);
  c.layer_count = 1;
  c.layers[0].bottom_level = 12.0;
  c.layers[0].thickness = 12.0;
  s().foot_support = 0;
  Supports({9.0}, {{{-86.0, 0.0}}});
  model_.active_resultant.e_v[0] = 20.0;
  model_.passive_resultant.e_h[0] = 114.72;
  struct Case {
    int setting;
    double phi;
    bool given;
    double delta_p;  // given angle (bit 6), else unused
    double expected;
    const char* printed;
  } cases[] = {
      {5, 32.5, false, 0.0, 27.5, "= 27.50"},   // rule: 27.5 above 30 degrees
      {5, 25.0, false, 0.0, 22.5, "= 22.50"},   // rule: phi - 2.5 up to 30 degrees
      {3, 32.5, false, 0.0, 21.6667, "= 21.67"},  // 2/3 phi
      {4, 30.0, false, 0.0, 30.0, "= 30.00"},   // phi
      {0, 30.0, false, 0.0, 0.0, "= 0.00"},
      {5, 32.5, true, -15.0, 15.0, "= 15.00"},  // the layer's given angle wins over the rule
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << k.setting << " phi " << k.phi);
    c.wall_friction_passive = k.setting;
    c.layers[0].friction_angle = k.phi;
    c.layers[0].flags = k.given ? 1 << 6 : 0;
    c.layers[0].delta_p = k.delta_p;
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Vertikalkraft(f, &group_, &model_, 0, 440); }, &list);
    const double tp = std::tan(k.expected * std::numbers::pi / 180.0);
    // A given angle inclines the foot force too: delta_c = min(15, phi / 3) = 10.83.
    const double tc = k.given ? std::tan(32.5 / 3.0 * std::numbers::pi / 180.0) : 0.0;
    EXPECT_NEAR(u, (tp * 114.72 - tp * 86.0 / 2.0) / (20.0 + tc * 86.0 / 2.0), 1e-4);
    EXPECT_TRUE(Has(list, (Cp850("¢╬\\p,k,Fuß╬r ") + k.printed).c_str())) << list;

    // The passive side of the stage gives its foot layer the same angle.
    Init_Load_Model(0, &model_, 1);
    Build_Erddruck_Passivseite(0, 0, &model_);
    const ErddruckSeite& p = model_.passive_sides[0];
    ASSERT_GE(p.n_schichten, 1);
    EXPECT_NEAR(std::fabs(Calc_Erddruck_Wandreibungswinkel(0, &p.schichten[p.n_schichten - 1])),
                k.expected, 1e-4);
    Free_Load_Model(&model_);
    Alloc_Load_Model(&model_, 1);
    model_.active_resultant.e_v[0] = 20.0;
    model_.passive_resultant.e_h[0] = 114.72;
  }
  // The case of the soldier-pile wall by hand: u 1.867 where 2/3 phi printed 1.425.
  c.wall_friction_passive = 5;
  c.layers[0].friction_angle = 32.5;
  c.layers[0].flags = 0;
  std::string list;
  EXPECT_NEAR(
      Run([&](std::FILE* f) { return Nachweis_Vertikalkraft(f, &group_, &model_, 0, 440); }, &list),
      1.867, 5e-4);
}

// What a check reads of the model: a row of finite resultants and a finite passive adjustment
// for every collective. A model of fewer rows, or one with a value that is no number left in
// a row, is not the group's.
TEST(LoadModelRows, CoverTheCollectivesWithFiniteValues) {
  LoadModel m{};
  Alloc_Load_Model(&m, 2);
  EXPECT_TRUE(Load_Model_Covers(&m, 2));
  EXPECT_TRUE(Load_Model_Covers(&m, 0));
  EXPECT_FALSE(Load_Model_Covers(&m, 3));
  EXPECT_FALSE(Load_Model_Covers(nullptr, 0));
  std::vector<double>* read[] = {&m.active_resultant.e_h, &m.active_resultant.e_v,
                                 &m.passive_resultant.e_h, &m.passive_resultant.e_v,
                                 &m.passive_adjustment};
  for (std::size_t k = 0; k < std::size(read); ++k) {
    std::vector<double>& v = *read[k];
    const double kept = v[1];
    v[1] = std::nan("");
    EXPECT_FALSE(Load_Model_Covers(&m, 2)) << k;
    EXPECT_TRUE(Load_Model_Covers(&m, 1)) << k;
    v[1] = kept;
  }
  Free_Load_Model(&m);
}

// --- Checks that could not be made -------------------------------------------------------

TEST_F(StageChecks, MissingResultsAndNoCollectivesAreNotMade) {
  c.wall.sheet_pile_options = 1 << 1;
  c.wall.height = 400.0;
  c.wall.profile_angle = 50.0;
  c.wall.partial_factor_p = 1.4;
  Foot({0.0});
  Supports({3.0}, {{{0.0, 0.0}}});  // nothing at the foot (9 m)
  using Fn = double (*)(std::FILE*, const Ergebnisgruppe*, const LoadModel*, int, int32_t);
  const Fn checks[] = {Nachweis_Vertikalkraft, Nachweis_Versinken};
  for (Fn check : checks) {
    std::string list;
    EXPECT_EQ(Run([&](std::FILE* f) { return check(f, &group_, &model_, 0, 444); }, &list),
              kCheckNotMade);
    EXPECT_TRUE(Has(list, Cp850("╬bNachweis nicht geführt (n.e.)╬r: kein Ergebnis der "
                                "Stabwerksberechnung bei z = 9.00 m")
                              .c_str()))
        << list;
    EXPECT_FALSE(Has(list, "Maximale Ausnutzung"));
  }
  Rows(0);
  for (Fn check : {Nachweis_Erdwiderlager, Nachweis_Vertikalkraft, Nachweis_Versinken}) {
    std::string list;
    EXPECT_EQ(Run([&](std::FILE* f) { return check(f, &group_, &model_, 0, 444); }, &list),
              kCheckNotMade);
    EXPECT_TRUE(Has(list, "keine Lastkollektive vorhanden"));
    EXPECT_FALSE(Has(list, "e+100"));
  }
}

TEST_F(StageChecks, TableFileThatCannotBeMadeIsReported) {
  Set_Component_Path(dir_.file("fehlt/WAND").c_str());
  model_.passive_resultant.e_h[0] = 100.0;
  Foot({10.0});
  std::string list;
  Run([&](std::FILE* f) { return Nachweis_Erdwiderlager(f, &group_, &model_, 0, 443); }, &list);
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines.at(0), "Fehler! Druckdatei " + dir_.file("fehlt/WAND") +
                                                   "_443.oli kann nicht angelegt werden");
  EXPECT_TRUE(Has(list, "#SHOWTABLE"));
}

// Each stage keeps its own table for the result pane while the file holds the last one
// written; a check abandoned by the calculation's restart leaves neither, and the stage
// shows no table of an earlier run.
TEST_F(StageChecks, TablesAreKeptPerStageAndAnAbandonedOneIsDropped) {
  const std::string file = dir_.file("WAND") + "_459.oli";
  const auto write = [](int stage, const char* text) {
    CheckTableFile table(459, stage);
    std::fputs(text, table.get());
    return table.Close();
  };
  ASSERT_TRUE(write(0, "#SHOWTABLE eins\n"));
  ASSERT_TRUE(write(1, "#SHOWTABLE zwei\n"));
  ASSERT_NE(Check_Table_Text(459, 0), nullptr);
  EXPECT_EQ(*Check_Table_Text(459, 0), "#SHOWTABLE eins\n");
  EXPECT_EQ(*Check_Table_Text(459, 1), "#SHOWTABLE zwei\n");
  EXPECT_EQ(Read_File_Bytes(file), "#SHOWTABLE zwei\n");

  try {
    CheckTableFile table(459, 0);
    std::fputs("#SHOWTABLE halb", table.get());
    throw Calc_Restart{0};
  } catch (const Calc_Restart&) {
  }
  EXPECT_EQ(Check_Table_Text(459, 0), nullptr);
  EXPECT_EQ(Read_File_Bytes(file), "#SHOWTABLE zwei\n");
  Forget_Check_Tables();
  EXPECT_EQ(Check_Table_Text(459, 1), nullptr);
}

// --- Wall utilisation, lagging boards, deflection ----------------------------------------

int Grade_C24() {
  int n = 0;
  const HolzGuete* rows = Holz_Nadelholz_Tabelle(&n);
  for (int i = 0; i < n; ++i)
    if (std::string(rows[i].name) == "C24") return i;
  return -1;
}

// The board as a simply supported beam of span l under the largest design ordinate above
// the excavation level, e_ah,d = 20 kN/m2 (the 50 below it acts on the piles alone):
// M = l^2 e / 8 = 10.00 kNm/m; with f_m,d = 24 / 1.3 (C24 after DIN 1052 Tab. F.5, gamma_M
// 1.3) W = M / f_m,d = 542 cm3 per metre and, with W = b h^2 / 6 and b = 100 cm, h =
// sqrt(6 W) = 57 mm.
TEST_F(StageChecks, LaggingBoardsAfterEb88) {
  c.wall.wall_kind = 1;
  c.wall.soldier_design = 1 << 2;
  c.wall.girder_spacing = 2.0;
  c.wall.timber_grade_lagging = Grade_C24();
  c.stages[0].excavation_level = 4.0;
  ASSERT_GE(c.wall.timber_grade_lagging, 0);
  ErddruckSchichtErgebnis rows[3]{};
  rows[0].tiefe_unten = 3.0;
  rows[0].e_h_oben = 5.0;
  rows[0].e_h_unten = 20.0;
  rows[1].tiefe_oben = 3.0;
  rows[1].tiefe_unten = 4.0;
  rows[1].e_h_oben = 12.0;
  rows[1].e_h_unten = 15.0;
  rows[2].tiefe_oben = 4.0;
  rows[2].tiefe_unten = 6.0;
  rows[2].e_h_oben = 50.0;
  rows[2].e_h_unten = 50.0;
  model_.collected_active[0] = rows;
  model_.collected_active_counts[0] = 3;
  model_.collected_row_count = 1;
  WallMaximum m{};
  m.utilisation = 1.0;
  m.position = 4.25;
  std::string list;
  EXPECT_EQ(
      Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 211, &m, &model_); },
          &list),
      1.0);
  model_.collected_active[0] = nullptr;
  model_.collected_active_counts[0] = 0;
  EXPECT_TRUE(
      Has(list, Cp850("u╬\\max╬r = 1.000 \xF3 1 bei z = 4.25 m => ╬bNachweis erfüllt╬r").c_str()))
      << list;
  EXPECT_TRUE(Has(list, "Bemessung der Verbaubohlen"));
  EXPECT_TRUE(Has(list, "= 1.30")) << list;
  EXPECT_TRUE(Has(list, "24.00 MN/m")) << list;
  EXPECT_TRUE(Has(list, "18.46 MN/m")) << list;
  EXPECT_TRUE(Has(list, "max e╬\\ah,d╬r = 20.00 kN/m"_cp)) << list;
  EXPECT_TRUE(Has(list, "e╬\\ah,d╬r / 8 = 10.00 kNm/m, erf W = 542 cm"_cp)) << list;
  EXPECT_TRUE(
      Has(list, "╬bEs sind Verbaubohlen mit einer Mindestdicke von erf h = 57 mm erforderlich"_cp))
      << list;

  Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 211, &m, nullptr); },
      &list);
  EXPECT_TRUE(Has(list, "erf h = 0 mm erforderlich")) << list;

  // A grade the timber tables do not know gives no strength: the design is not made, and
  // no thickness is required of the boards.
  c.wall.timber_grade_lagging = 9999;
  Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 211, &m, &model_); },
      &list);
  EXPECT_TRUE(Has(list, "Holzgüte der Verbaubohlen unbekannt"_cp)) << list;
  EXPECT_FALSE(Has(list, "erf h")) << list;
  c.wall.timber_grade_lagging = Grade_C24();

  c.wall.soldier_design = 0;
  Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 211, &m, &model_); },
      &list);
  EXPECT_FALSE(Has(list, "Verbaubohlen"));

  m.utilisation = kNichtErmittelt;
  EXPECT_EQ(
      Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 211, &m, &model_); },
          &list),
      kCheckNotMade);
  EXPECT_TRUE(Has(list, "╬bNachweis nicht geführt (n.e.)╬r: Stahlgüte unbekannt"_cp)) << list;
}

// The steel chapter states the rule its points were checked with: the 1.1 sigma_Rd of
// DIN 18800-1 (749) only after DIN 18800.
TEST_F(StageChecks, SteelChapterStatesItsRule) {
  WallMaximum m{};
  m.utilisation = 0.5;
  struct Case {
    int type;
    const char* rule;
    bool allowance;
  } cases[] = {{11, "Spannungsnachweis nach DIN 18800-1:", true},
               {211, "Spannungsnachweis nach DIN EN 1993-1-1:", false}};
  for (const Case& k : cases) {
    std::string list;
    Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, k.type, &m, nullptr); },
        &list);
    EXPECT_TRUE(Has(list, k.rule)) << list;
    EXPECT_EQ(Has(list, Cp850("\xCC╬\\v╬r \xF3 1.1 \xCC╬\\R,d╬r").c_str()), k.allowance) << list;
    EXPECT_TRUE(Has(list, Cp850("\xCC╬\\v╬r \xF3 \xCC╬\\R,d╬r").c_str())) << list;
  }
}

// The steel chapter shows the forces of its governing point and the stresses they give, for
// a soldier-pile wall per girder (forces per metre times the girder spacing, the girder's own
// section). Hand calculation, soldier pile a = 2.00 m, A = 100 cm², A_v = 20 cm², W = 1000 cm³,
// N = -10 kN/m, V = 30 kN/m, M = 50 kNm/m: per girder N = -20 kN, V = 60 kN, M = 100 kNm,
// N/A = -2.00, M/W = 100.00, sigma = -102.00 / 98.00, tau = 60 / 20 = 30.00 N/mm²; sheet pile
// A = 200, A_v = 50, W = 2000 per metre, N = -40, V = 25, M = 100: -2.00 +- 50.00, tau 5.00.
// The beam's own point evaluation, on the section per metre, must give the same stresses.
TEST_F(StageChecks, SteelChapterShowsTheForcesOfItsGoverningPoint) {
  struct Case {
    int wall_kind;
    double a, area, shear_area, modulus, n, v, m;
    const char* section;
    const char* forces;
    const char* stresses;
  } cases[] = {
      {1, 2.0, 100.0, 20.0, 1000.0, -10.0, 30.0, 50.0,
       "a = 2.00 m; Träger A = 100.00 cm╬/2╬r, A╬\\v╬r = 20.00 cm╬/2╬r, W╬\\y╬r = 1000.0 "
       "cm╬/3╬r\n#END_OF_TEXT",
       "3.00 m: N = 2.00 ╬/.╬r -10.00 = -20.00 kN, V = 2.00 ╬/.╬r 30.00 = 60.00 kN, "
       "M = 2.00 ╬/.╬r 50.00 = 100.00 kNm\n",
       "= N / A ± M / W╬\\y╬r = -2.00 ± 100.00 N/mm╬/2╬r: \xCC╬\\min╬r = -102.00, \xCC╬\\max╬r = "
       "98.00 N/mm╬/2╬r, \xD6 = |V| / A╬\\v╬r = 30.00 N/mm╬/2╬r"},
      {0, 1.0, 200.0, 50.0, 2000.0, -40.0, 25.0, 100.0,
       "Punkt z = 3.00 m: N = -40.00 kN/m, V = 25.00 kN/m, M = 100.00 kNm/m; A = 200.00 cm╬/2╬r/m",
       ", A╬\\v╬r = 50.00 cm╬/2╬r/m, W╬\\y╬r = 2000.0 cm╬/3╬r/m\n",
       "= -2.00 ± 50.00 N/mm╬/2╬r: \xCC╬\\min╬r = -52.00, \xCC╬\\max╬r = 48.00 N/mm╬/2╬r, "
       "\xD6 = |V| / A╬\\v╬r = 5.00 N/mm╬/2╬r"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wall_kind);
    c.wall.wall_kind = k.wall_kind;
    c.wall.steel_grade = c.wall.girder_steel_grade = 5;  // f_y,k = 240 N/mm²
    c.wall.girder_spacing = k.a;
    c.wall.girder_area = c.wall.section_area = k.area;
    c.wall.girder_shear_area = c.wall.shear_area = k.shear_area;
    c.wall.girder_modulus_y = c.wall.modulus_y = k.modulus;
    double v[kSwU2 + 1] = {};
    Calc_Stahl_Punkt({k.n, k.v, k.m, k.area / k.a, k.modulus / k.a, k.shear_area / k.a,
                      240.0 / 1.1, true},
                     v);
    WallMaximum m{v[kSwU], 3.0, k.n, 0.0, k.v, k.m, v[kSwSigmaMax], v[kSwSigmaMin], v[kSwTau],
                  v[kSwSigmaV], v[kSwSigmaRdU], {0.0, 0.0}};
    std::string list;
    Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, 11, &m, nullptr); },
        &list);
    EXPECT_TRUE(Has(list, "Maßgebender Punkt z = 3.00 m"_cp)) << list;
    EXPECT_TRUE(Has(list, Cp850(k.section).c_str())) << list;
    EXPECT_TRUE(Has(list, Cp850(k.forces).c_str())) << list;
    EXPECT_TRUE(Has(list, Cp850(k.stresses).c_str())) << list;
  }
}

// Where the governing point's tau lies near half its resistance (or, after DIN 18800-1, sigma
// near 0.5 or 0.8 sigma_Rd) the rule's utilisation steps there, and the chapter says by how
// much. Hand calculations: DIN EN 1993-1-1, sigma_Rd = 240, 0.5 tau_Rd = 69.28; sigma 200,
// tau 69.0: u = 200 / 240 = 0.833 below, sqrt(200² + 3 · 69.28²) / 240 = 0.972 above.
// DIN 18800-1, sigma_Rd = 200, 0.5 tau_Rd = 57.74; sigma 150: 150 / 200 = 0.750 below,
// sqrt(150² + 3 · 57.74²) / 220 = 0.819 above; sigma 159 at 0.8 sigma_Rd = 160, tau 60:
// sqrt(160² + 3 · 60²) = 190.79 against 220 (0.867) or 200 (0.954). Far from a threshold
// (tau 30) nothing is said.
TEST_F(StageChecks, SteelChapterNamesAStepOfItsRuleAtTheGoverningPoint) {
  struct Case {
    int type;
    double sigma_rd, sigma, tau;
    const char* step;  // nullptr: no sentence
  } cases[] = {
      {211, 240.0, 200.0, 69.0, "\xD6 = 69.00 N/mm╬/2╬r, 0.5 \xD6╬\\R,d╬r = 69.28 N/mm╬/2╬r; dort springt u von 0.833 auf 0.972"},
      {11, 200.0, 150.0, 57.0, "\xD6 = 57.00 N/mm╬/2╬r, 0.5 \xD6╬\\R,d╬r = 57.74 N/mm╬/2╬r; dort springt u von 0.750 auf 0.819"},
      {11, 200.0, 159.0, 60.0, "\xCC = 159.00 N/mm╬/2╬r, 0.8 \xCC╬\\R,d╬r = 160.00 N/mm╬/2╬r; dort springt u von 0.867 auf 0.954"},
      {211, 240.0, 200.0, 30.0, nullptr},
  };
  c.wall.wall_kind = 0;
  c.wall.steel_grade = 5;  // f_y,k = 240 N/mm²
  c.wall.section_area = 200.0;
  c.wall.shear_area = 50.0;
  c.wall.modulus_y = 2000.0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sigma);
    WallMaximum m{};
    m.utilisation = Stahl_Regel_U(k.sigma, k.tau, k.sigma_rd, Is_Stahl_Din18800(k.type));
    m.position = 3.0;
    m.sigma_max = k.sigma;
    m.sigma_min = -k.sigma;
    m.tau = k.tau;
    m.sigma_v = std::sqrt(k.sigma * k.sigma + 3 * k.tau * k.tau);
    m.sigma_rd_u = k.sigma_rd * m.utilisation;
    std::string list;
    Run([&](std::FILE* f) { return Nachweis_Wand_Ausnutzung(f, &group_, 0, k.type, &m, nullptr); },
        &list);
    EXPECT_EQ(Has(list, "Der maßgebende Punkt liegt an einer Schwelle der Regel"_cp), k.step != nullptr)
        << list;
    if (k.step != nullptr) {
      EXPECT_TRUE(Has(list, Cp850(k.step).c_str())) << list;
    }
  }
}

TEST_F(StageChecks, DeflectionAgainstTheAllowedOne) {
  c.wall.wall_kind = 0;
  c.wall.allowed_deflection = 20.0;
  WallMaximum m{};
  m.utilisation = 12.3;
  m.position = 3.5;
  std::string list;
  EXPECT_NEAR(Run([&](std::FILE* f) { return Nachweis_Verformung(f, &group_, 0, 439, &m); }, &list),
              12.3 / 20.0, 1e-12);
  EXPECT_TRUE(Has(
      list,
      Cp850("w╬\\max╬r = 12.30 mm \xF3 w╬\\zul╬r = 20.00 mm bei z = 3.50 m => ╬bNachweis erfüllt╬r")
          .c_str()))
      << list;
  // A failed check reports its ratio above 1.
  c.wall.allowed_deflection = 10.0;
  EXPECT_NEAR(Run([&](std::FILE* f) { return Nachweis_Verformung(f, &group_, 0, 439, &m); }, &list),
              1.23, 1e-12);
  EXPECT_TRUE(Has(list, "nicht erfüllt"_cp));
  // Without an allowed deflection (0 or less) the check is not made: no ratio that would
  // stand for a pass beside a failure.
  for (const double allowed : {0.0, -5.0}) {
    c.wall.allowed_deflection = allowed;
    EXPECT_EQ(Run([&](std::FILE* f) { return Nachweis_Verformung(f, &group_, 0, 439, &m); }, &list),
              kCheckNotMade);
    EXPECT_TRUE(Has(list, "╬bNachweis nicht geführt (n.e.)╬r: zul w nicht größer als 0 mm"_cp))
        << list;
    EXPECT_FALSE(Has(list, "nicht erfüllt"_cp)) << list;
  }
  // A run without results is not made, whatever the allowed deflection.
  c.wall.allowed_deflection = 20.0;
  m.utilisation = kNichtErmittelt;
  EXPECT_EQ(Run([&](std::FILE* f) { return Nachweis_Verformung(f, &group_, 0, 439, &m); }, &list),
            kCheckNotMade);
  EXPECT_TRUE(Has(list, "╬bNachweis nicht geführt (n.e.)╬r: keine Ergebnisse der Stabberechnung"_cp))
      << list;
}

// --- Sinking ------------------------------------------------------------------------------

// EAB EB 85: alpha = 0.1 + 0.015 (beta - 30) for 30 <= beta <= 90, else 0.05;
// q_b,k = 600 + 120 t' with t' = z_0 - t_e - 0.5 = 3.5 m.
TEST_F(StageChecks, SheetPileSinkingAfterEb85) {
  c.wall.sheet_pile_options = 1 << 1;
  c.wall.height = 400.0;
  c.wall.partial_factor_p = 1.4;
  s().foot_level = 9.0;
  Supports({9.0}, {{{0.0, 0.0}}});
  struct Case {
    double beta;
    const char* alpha_line;
    const char* point_line;
  } cases[] = {
      {50.0, "╝ = 0.4000 ê A╬\\b╬r = 0.4000 * 0.400 = 0.1600 m╬/2╬r/m",
       "Spitzenwiderstand R╬\\1b,k╬r = A╬\\b╬r * q╬\\b,k╬r = 0.1600 * 1020.00 = 163.20 kN/m"},
      {25.0, "╝ = 0.0500 ê A╬\\b╬r = 0.0500 * 0.400 = 0.0200 m╬/2╬r/m",
       "Spitzenwiderstand R╬\\1b,k╬r = A╬\\b╬r * q╬\\b,k╬r = 0.0200 * 1020.00 = 20.40 kN/m"},
  };
  for (const Case& k : cases) {
    c.wall.profile_angle = k.beta;
    std::string list;
    Run([&](std::FILE* f) { return Nachweis_Versinken(f, &group_, &model_, 0, 444); }, &list);
    EXPECT_TRUE(Has(list, Cp850(k.alpha_line).c_str())) << list;
    EXPECT_TRUE(Has(list, Cp850(k.point_line).c_str())) << list;
    EXPECT_TRUE(Has(list, "= 600 + 120 * (9.0000 - 5.0000 - 0.5) = 1020.00 kN/m")) << list;
    EXPECT_TRUE(Has(list, "Nachweis erfolgt entsprechend EB 85 aus ["));
    EXPECT_NE(Table_File(444).find("#SHOWTABLE"), std::string::npos);
  }
}

// Handbook: A_b = A n 0.0001 m2/m, R_1b,k = -A_b q_b,k 1000; u = -V_d / (R_1b,k / gamma_p + E_pv).
TEST_F(StageChecks, SheetPileSinkingAfterTheHandbook) {
  c.wall.section_area = 200.0;
  c.wall.factor_n = 2.0;
  c.wall.base_resistance = 10.0;
  c.wall.partial_factor_p = 2.0;
  c.wall.weight = 100.0;
  c.wall.single_width = 300.0;  // below 400 mm: the same area rule
  Supports({9.0}, {{{0.0, -50.0}}});
  std::string list;
  const double u =
      Run([&](std::FILE* f) { return Nachweis_Versinken(f, &group_, &model_, 0, 444); }, &list);
  EXPECT_TRUE(Has(list, "= - 400.000 * 10.000 / 10 = -400.00 kN/m")) << list;
  // G = 100 kg/m2 x 9 m x 0.01 = 9 kN/m; V_d = G - E_pv - V_F = 59; R_d = -200.
  EXPECT_NEAR(u, 59.0 / 200.0, 1e-12);
}

// Soldier pile after EAB EB 85 with t' = 3 m, h = b = 0.3 m, tau_m 50 kN/m2, a 2.5 m:
// sigma_s0 = 600 + 120 x 3 = 960, R_s,k = 0.09 x 960 = 86.40 kN, A_r = 3 (2 h + 3 b) = 4.5 m2,
// R_m,k = 225 kN, R_g,k = -(86.40 + 225) / 2.5 = -124.56 kN/m.
TEST_F(StageChecks, SoldierPileSinkingAfterEb85) {
  c.wall.wall_kind = 1;
  c.wall.girder_height = 300.0;
  c.wall.girder_width = 300.0;
  c.wall.girder_foot_width = 300.0;
  c.wall.skin_friction = 50.0;
  c.wall.density_factor = 1.0;
  c.wall.girder_partial_factor_p = 1.4;
  c.wall.girder_weight = 100.0;
  s().foot_level = 8.5;
  Resize_Bodenschichten(1, &c.layers);
  c.layer_count = 1;
  c.layers[0].bottom_level = 20.0;
  c.layers[0].thickness = 20.0;
  c.layers[0].soil_weight = 19.0;
  c.layers[0].buoyant_weight = 10.0;
  Supports({8.5}, {{{0.0, 0.0}}});
  struct Case {
    double a, h, water_air;
    double buoyant;
    std::vector<const char*> lines;
  } cases[] = {
      {2.5,
       300.0,
       99.0,
       10.0,
       {"Spitzenwiderstand R╬\\s,k╬r = -f╬\\t╬r*f╬\\\xC0╬r*\xCC╬\\s0╬r*A╬\\s╬r = "
        "-1.000*1.000*960*0.09000 = -86.40 kN",
        "Mantelreibung R╬\\m,k╬r = -\xD6╬\\m╬r*A╬\\r╬r = 50.00*4.500 = 225.00 kN",
        "= -1.00*1.00*(86.40 + 225.00)/2.50 = -124.56 kN/m"}},
      // piles closer than 1.2 m: f_a = a / (b + 1) = 1 / 1.3
      {1.0, 300.0, 99.0, 10.0, {"= -1.00*0.77*(86.40 + 225.00)/1.00 = -239.54 kN/m"}},
      // h / b > 2: no point resistance
      {2.5, 700.0, 99.0, 10.0, {"*960*0.00000 = 0.00 kN"}},  // no minus zero
      // foot above the earth-side water, the levels differing: f_gamma = 19 / 10
      {2.5, 300.0, 5.0, 10.0, {"-1.000*1.900*960*0.09000 = -164.16 kN"}},
      // gamma' = 0 leaves f_gamma = 1
      {2.5, 300.0, 5.0, 0.0, {"-1.000*1.000*960*0.09000 = -86.40 kN"}},
      // a spacing of 0 counts as 1 m
      {0.0, 300.0, 99.0, 10.0, {"/ 1.00 / 100 ="}},
  };
  for (const Case& k : cases) {
    c.wall.girder_spacing = k.a;
    c.wall.girder_height = k.h;
    s().water_level_air_side = k.water_air;
    c.layers[0].buoyant_weight = k.buoyant;
    std::string list;
    const double u = Run(
        [&](std::FILE* f) {
          return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444);
        },
        &list);
    for (const char* line : k.lines)
      EXPECT_TRUE(Has(list, Cp850(line).c_str())) << line << "\n" << list;
    EXPECT_TRUE(std::isfinite(u));
  }
}

// A foot above the excavation level plus 0.5 m (t' < 0) has neither point resistance nor
// skin friction; the design resistance 0 gives the utilisation 100.
TEST_F(StageChecks, SoldierPileFootTooHighHasNoResistance) {
  c.wall.wall_kind = 1;
  c.wall.girder_height = c.wall.girder_width = c.wall.girder_foot_width = 300.0;
  c.wall.girder_spacing = 2.5;
  c.wall.skin_friction = 50.0;
  c.wall.density_factor = 1.0;
  c.wall.girder_partial_factor_p = 1.4;
  s().foot_level = 5.2;
  Supports({5.2}, {{{0.0, 0.0}}});
  std::string list;
  EXPECT_EQ(Run(
                [&](std::FILE* f) {
                  return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444);
                },
                &list),
            100.0);
  EXPECT_TRUE(Has(list, "= 0.00 kN")) << list;
  EXPECT_FALSE(Has(list, "-0.00")) << list;
}

TEST_F(StageChecks, WidenedFootWithoutSoilBelowTheExcavationReturnsZero) {
  c.wall.wall_kind = 1;
  c.wall.girder_width = 300.0;
  c.wall.girder_foot_width = 600.0;
  Supports({9.0}, {{{0.0, 0.0}}});
  std::string list;
  EXPECT_EQ(Run(
                [&](std::FILE* f) {
                  return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444);
                },
                &list),
            0.0);
}

}  // namespace

// --- Input of the deep slip joint check ---------------------------------------------------

namespace {

class SlipJointInput : public StageChecks {
 protected:
  void SetUp() override {
    StageChecks::SetUp();
    Resize_Boeschungen(2, &c.berms);
    c.berm_count = 2;
    c.berms[0].berm_start_y = 3.0;
    c.berms[0].berm_length = 8.0;
    c.berms[0].berm_height = 2.0;
    c.berms[0].berm_unit_weight = 18.0;
    c.berms[1].berm_start_y = 0.0;
    c.berms[1].berm_length = 4.0;
    c.berms[1].berm_height = 1.0;
    c.berms[1].berm_unit_weight = 17.0;
    Resize_Bodenschichten(2, &c.layers);
    c.layer_count = 2;
    for (int i = 0; i < 2; ++i) {
      c.layers[static_cast<std::size_t>(i)].thickness = 5.0 + i;
      c.layers[static_cast<std::size_t>(i)].bottom_level = 5.0 + 11.0 * i;
      c.layers[static_cast<std::size_t>(i)].soil_weight = 19.0 + i;
      c.layers[static_cast<std::size_t>(i)].buoyant_weight = 11.0 + i;
      c.layers[static_cast<std::size_t>(i)].friction_angle = 30.0 + i;
      c.layers[static_cast<std::size_t>(i)].cohesion = 2.0 + i;
    }
    c.anchor_wall_friction = 0.5;
    c.anchor_dialog_value = 1;
    Resize_Anker(3, &c);
    const double levels[] = {2.0, 3.0, 4.5};
    for (int i = 0; i < 3; ++i) {
      c.anchors[static_cast<std::size_t>(i)].id = i + 1;
      c.anchors[static_cast<std::size_t>(i)].anchor_level = levels[i];
    }
    c.anchors[2].anchor_type = 0;
    s().anchor_switches[0] = {c.anchors[0].id, 1};
    s().anchor_switches[1] = {c.anchors[1].id, 0};
    s().anchor_switches[2] = {c.anchors[2].id, 1};
    Surface(10.0);
    Rows(2);
    for (ErgebnisZeile& r : group_.rows) {
      r.factor1 = {1.35};
      r.factor2 = {1.0};
      r.slots = {7.0, 8.0, 9.0};
    }
    model_.passive_factor = 1.3;
    model_.active_resultant.e_h = {50.0, 60.0};
    model_.active_resultant.e_v = {5.0, 6.0};
    model_.collected_values[4] = {7.5, 7.75};
    // H 3, V 4 at both active anchors: sqrt(3^2 + 4^2) x spacing 2 m = 10 kN.
    Supports({2.0, 4.5}, {{{3.0, 4.0}, {3.0, 4.0}}, {{3.0, 4.0}, {3.0, 4.0}}});
  }
};

TEST_F(SlipJointInput, TerrainLayersAndAnchors) {
  c.standard = 1;
  ASSERT_EQ(Nachweis_Tiefe_Gleitfuge_Wand(&group_, &model_, 0), 0);
  const GleitfugeDaten& d = *Get_Gleitfuge_Daten(0);
  ASSERT_EQ(d.n_gelaende, 3);
  const double steps[3][2] = {{3, 0}, {8, -2}, {4, -1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(d.dx[i], steps[i][0]);
    EXPECT_DOUBLE_EQ(d.dy[i], steps[i][1]);
  }
  EXPECT_DOUBLE_EQ(d.oberkante, -3.0);
  ASSERT_EQ(d.n_schichten, 4);
  EXPECT_DOUBLE_EQ(d.schichten[0].dicke, 2.0);
  EXPECT_DOUBLE_EQ(d.schichten[0].wichte, 18.0);
  EXPECT_DOUBLE_EQ(d.schichten[1].wichte, 17.0);
  EXPECT_DOUBLE_EQ(d.schichten[1].phi, 30.0);  // the berms take the top layer's values
  EXPECT_DOUBLE_EQ(d.schichten[3].dicke, 6.0);
  EXPECT_DOUBLE_EQ(d.schichten[3].wichte_auftrieb, 12.0);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(d.schichten[i].delta_faktor, 0.5);
  ASSERT_EQ(d.n_anker, 2);
  EXPECT_DOUBLE_EQ(d.anker[0].tiefe_schritt, 2.0);
  EXPECT_DOUBLE_EQ(d.anker[1].tiefe_schritt, 2.5);
  EXPECT_EQ(d.anker[0].art, 1);
  EXPECT_EQ(d.anker[0].durchgehend, 1);
  EXPECT_EQ(d.anker[1].art, 0);
  EXPECT_DOUBLE_EQ(d.anker[0].laenge, 10.0);
  EXPECT_EQ(d.anker[0].ohne_wandreibung, 1);
  ASSERT_EQ(d.n_kollektive, 2);
  for (int u = 0; u < 2; ++u) {
    EXPECT_DOUBLE_EQ(d.ankerkraft_k[u * 2 + 0], 10.0);
    EXPECT_DOUBLE_EQ(d.ankerkraft_d[u * 2 + 0], 7.0);  // slot of the first anchor
    EXPECT_DOUBLE_EQ(d.ankerkraft_d[u * 2 + 1], 9.0);  // slot of the third
    EXPECT_DOUBLE_EQ(d.sicherheit[u], 1.3);
    const GleitfugeLastkollektiv& k = d.kollektive[u];
    ASSERT_GT(k.n_auflasten, 0);
    EXPECT_DOUBLE_EQ(k.auflasten[k.n_auflasten - 1].x2, 100.0);  // unlimited
    EXPECT_DOUBLE_EQ(k.auflasten[0].q, 10.0);                    // characteristic
    EXPECT_EQ(k.n_tripel, 0);
  }
  EXPECT_DOUBLE_EQ(d.e_ah[1], 60.0);
  EXPECT_DOUBLE_EQ(d.e_av[1], 6.0);
  EXPECT_DOUBLE_EQ(d.tiefe_querkraft_null[1], 7.75);
}

// A load on the excavation floor stands in front of the wall: it is no surcharge of the slip
// body behind it (it once reached from in front of the wall to the far end behind it).
TEST_F(SlipJointInput, LoadInFrontOfTheWallIsNoSurchargeOfTheSlipBody) {
  c.standard = 1;
  ASSERT_EQ(Nachweis_Tiefe_Gleitfuge_Wand(&group_, &model_, 0), 0);
  const int behind = Get_Gleitfuge_Daten(0)->kollektive[0].n_auflasten;
  for (double length : {-1.0, 2.0}) {
    LastbildDaten* d = Add_LastbildDaten(Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0));
    Init_LastbildDaten(0, d);
    d->ints[kLbReference] = 0;
    d->ints[kLbLengthGiven] = length >= 0.0 ? 1 : 0;
    d->values[kLbStart] = 1.0;
    d->values[kLbLength] = length;
    d->values[kLbQ] = 20.0;
  }
  ASSERT_EQ(Nachweis_Tiefe_Gleitfuge_Wand(&group_, &model_, 0), 0);
  const GleitfugeLastkollektiv& k = Get_Gleitfuge_Daten(0)->kollektive[0];
  EXPECT_EQ(k.n_auflasten, behind);
  for (int i = 0; i < k.n_auflasten; ++i) EXPECT_DOUBLE_EQ(k.auflasten[i].q, 10.0);
}

TEST_F(SlipJointInput, Din1054Of1976AndMissingResults) {
  c.standard = 0;
  c.berm_count = 0;
  c.berms.clear();
  ASSERT_EQ(Nachweis_Tiefe_Gleitfuge_Wand(&group_, &model_, 0), 0);
  const GleitfugeDaten& d = *Get_Gleitfuge_Daten(0);
  EXPECT_EQ(d.n_gelaende, 0);
  EXPECT_EQ(d.n_schichten, 2);
  for (int u = 0; u < 2; ++u) {
    EXPECT_DOUBLE_EQ(d.sicherheit[u], 1.5);
    EXPECT_DOUBLE_EQ(d.ankerkraft_d[u * 2 + 1], d.ankerkraft_k[u * 2 + 1]);
  }
  Supports({2.0}, {{{3.0, 4.0}}, {{3.0, 4.0}}});
  EXPECT_EQ(Nachweis_Tiefe_Gleitfuge_Wand(&group_, &model_, 0), -1);
}

}  // namespace

namespace {

// A widened foot: the pile in the soil below the excavation, its layers in the print list.
// Hand calculation after DIN 1054:2005 Anhang B (bored pile, q_c 15 MN/m2: q_b,k 1.05 /
// 1.35 / 3.00 MN/m2 at s/D 0.02 / 0.03 / 0.10, q_s,k 0.12 MN/m2), the entered foot of 0.6 m
// as the pile's diameter and no enlarged base: A_b = pi / 4 x 0.6^2 = 0.283 m2, R_b,k = 3000
// x 0.2827 = 848.23 kN; from the excavation level (5 m) to the foot (9 m) L = 4 m, R_s,k =
// 120 x pi x 0.6 x 4 = 904.78 kN; R_k = 1753.01 kN, R_d = R_k / 1.40 = 1252.15 kN. The load
// per pile: V_d = 100 kN/m times the spacing a, plus 1.35 x the concrete's weight 25 x 0.2827
// x 4 = 28.27 kN: E_d = 238.17 kN with a = 2 m (u 0.19), 138.17 kN with a = 1 m (u 0.11).
// The loads per collective stand in a table of their own, per metre and per pile.
TEST_F(StageChecks, WidenedFootIsCheckedAsAPileOfTheEnteredFoot) {
  struct Case {
    double a;
    const char* loads;  // E_av, P_v, V_d per metre, V_d per pile
    const char* row;
  } cases[] = {{2.0, "    1     0.00   100.00   100.00    200.00",
                "   1  Druck    1753.01  1.40  1252.15   238.17    0.19"},
               {1.0, "    1     0.00   100.00   100.00    100.00",
                "   1  Druck    1753.01  1.40  1252.15   138.17    0.11"}};
  c.standard = 1;  // the pile check of DIN 1054:2005, as check type 444 is
  c.wall.wall_kind = 1;
  c.wall.girder_width = 300.0;
  c.wall.girder_foot_width = 600.0;
  c.wall.girder_weight = 0.0;
  c.wall.lagging_weight = 0.0;
  Resize_Bodenschichten(2, &c.layers);
  c.layer_count = 2;
  c.layers[0].bottom_level = 3.0;
  c.layers[0].thickness = 3.0;
  c.layers[1].bottom_level = 20.0;
  c.layers[1].thickness = 17.0;
  c.layers[1].soil_type = 0;
  c.layers[1].q_c = 15000.0;
  c.layers[1].soil_weight = 19.0;
  c.layers[1].buoyant_weight = 11.0;
  c.layers[1].friction_angle = 32.5;
  Supports({9.0}, {{{0.0, -100.0}}});
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "a " << k.a);
    c.wall.girder_spacing = k.a;
    std::string list;
    const double u = Run(
        [&](std::FILE* f) { return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444); },
        &list);
    EXPECT_TRUE(Has(list, Cp850("A╬\\b╬r = 0.283 m╬/2╬r").c_str())) << list;
    EXPECT_TRUE(Has(list, "= 848.23 kN")) << list;
    EXPECT_TRUE(Has(list, "= 904.78 kN")) << list;
    EXPECT_FALSE(Has(list, "Fußerweiterung"_cp)) << list;
    EXPECT_TRUE(Has(list, k.row)) << list;
    // The row of the loads without the table's marks of its largest value.
    std::string plain = list;
    for (const char* mark : {"\xCE" "u", "\xCE" "r"})
      for (std::size_t at = plain.find(mark); at != std::string::npos; at = plain.find(mark, at))
        plain.erase(at, 2);
    EXPECT_TRUE(Has(plain, k.loads)) << list;
    EXPECT_NEAR(u, std::stod(std::string(k.row).substr(std::string(k.row).size() - 4)), 0.006);
    EXPECT_TRUE(Has(list, Cp850("L = z╬\\F╬r - t╬\\e╬r = 9.00 - 5.00 = 4.00 m").c_str())) << list;
  }
  // The stage's load case and the wall's edition (a = 2 m): DIN 1054:2005 LF 2 takes γG 1.20
  // of Tab. 2 on the concrete, E_d = 200 + 1.20 x 28.27 = 233.93 kN; DIN 1054:1976 LF 3 the
  // global safety η 1.75 of the 1976 pile set without factors, zul Q = 1753.01 / 1.75 =
  // 1001.72 kN against vorh Q = 200 + 28.27 = 228.27 kN.
  const struct {
    int standard, situation;
    const char* row;
  } editions[] = {{1, 1, "   1  Druck    1753.01  1.40  1252.15   233.93    0.19"},
                  {0, 2, "1753.01  1.75  1001.72   228.27"}};
  c.wall.girder_spacing = 2.0;
  for (const auto& k : editions) {
    SCOPED_TRACE(k.row);
    c.standard = k.standard;
    c.stages[0].design_situation = k.situation;
    std::string list;
    Run([&](std::FILE* f) { return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444); },
        &list);
    EXPECT_TRUE(Has(list, k.row)) << list;
  }
}

TEST_F(StageChecks, WidenedFootIsCheckedAsAPile) {
  c.wall.wall_kind = 1;
  c.wall.girder_width = 300.0;
  c.wall.girder_foot_width = 600.0;
  c.wall.girder_spacing = 2.0;
  Resize_Bodenschichten(2, &c.layers);
  c.layer_count = 2;
  c.layers[0].bottom_level = 3.0;  // above the excavation: not in the pile's profile
  c.layers[0].thickness = 3.0;
  c.layers[1].bottom_level = 20.0;
  c.layers[1].thickness = 17.0;
  c.layers[1].soil_type = 0;
  c.layers[1].q_c = 15000.0;
  c.layers[1].soil_weight = 19.0;
  c.layers[1].buoyant_weight = 11.0;
  c.layers[1].friction_angle = 32.5;
  std::snprintf(c.layers[1].name, sizeof c.layers[1].name, "Sand %%s");
  Supports({9.0}, {{{0.0, -100.0}}});
  std::string list;
  const double u = Run(
      [&](std::FILE* f) { return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444); },
      &list);
  EXPECT_TRUE(Has(list, "Bodenparameter zur Ermittlung des axialen Pfahlwiderstandes")) << list;
  EXPECT_TRUE(Has(list, "nicht bindig, qc  = 15000.0")) << list;
  EXPECT_TRUE(Has(list, "Sand %s")) << list;
  EXPECT_EQ(list.find("nicht bindig"), list.rfind("nicht bindig"));
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
  EXPECT_TRUE(Winlib_Boxes().empty());

  // Without any resistance the pile check reports its problem in the notice window.
  c.layers[1].q_c = 0.0;
  // No utilisation comes back: the check was not made.
  EXPECT_EQ(Run(
                [&](std::FILE* f) {
                  return Nachweis_Versinken_Bohltraeger(f, 3, &group_, &model_, 0, 444);
                },
                &list),
            kCheckNotMade);
  ASSERT_FALSE(Winlib_Boxes().empty());
  EXPECT_EQ(Winlib_Boxes().back().lines.at(0),
            "Keine sinnvolle Widerstands-Setzungs-Linie ermittelbar!");
}

}  // namespace
