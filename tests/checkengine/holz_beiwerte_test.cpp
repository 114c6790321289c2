// Timber serviceability factors and the timber forms of the check-input file. Reference
// values: EN 1995-1-1 Table 3.1 (kmod of solid timber by load-duration and service class),
// Table 3.2 (kdef), 3.1.3(2) (the kmod of the shortest action governs a combination) and
// 2.2.3 (2.3)/(2.4) (final deformation u_fin = u_inst (1 + ψ2 kdef)).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "annex/ec0_factors.h"
#include "annex/ec5_timber.h"
#include "checkengine/check_input.h"
#include "checkengine/holz_beiwerte.h"
#include "component_dir.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/load_model.h"

namespace {

NadEC5 g_ec5;
NadEC0 g_ec0;
NadEC5* ec5_defaults() { return &g_ec5; }
NadEC5* no_ec5() { return nullptr; }
NadEC0* ec0_block() { return &g_ec0; }
NadEC0* no_ec0() { return nullptr; }

class Holz : public ComponentDirTest {
 protected:
  void SetUp() override {
    ComponentDirTest::SetUp();
    Init_NAD_EC5(&g_ec5);
    Init_NAD_EC0(&g_ec0);
    Set_Holz_NAD_Source(ec0_block, ec5_defaults);
    actions_ = Create_Einwirkungsgruppe();
    set_ = Create_Nachweisgruppe_Typed(0, 0, 0, nullptr, 0, Create_NwPartialFactors(nullptr));
  }
  void TearDown() override {
    Free_Nachweisgruppe_With_Data(set_);
    Free_Einwirkungsgruppe(actions_);
    ComponentDirTest::TearDown();
  }
  NwPartialFactors* factors() { return static_cast<NwPartialFactors*>(set_->param); }

  // An action: kind 1 permanent, 2 variable; the class word holds the load-duration class.
  Einwirkung* action(int kind, int category, int class_word) {
    const int id = ++ids_;
    Einwirkung* a = Create_Einwirkung_In(actions_, kind == 1 ? 0 : 1, kind, category, id, id,
                                         "A", 0, nullptr);
    a->class_word = class_word;
    return a;
  }
  Nachweis* check(int type, int ints = 0) {
    NwData* data = Create_NwData(type, 0, ints, nullptr);
    return Create_Nachweis_In(set_, 0, 1, 1, "H", type, data);
  }
  // The "#NACHWEISE" section as written with the option flags.
  std::string written(unsigned char flags) {
    const HolzOptionen options{flags, nullptr};
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(Write_Nachweise_Input(f, set_, nullptr, &options), 1);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
    std::fclose(f);
    return text;
  }
  Einwirkungsgruppe* actions_ = nullptr;
  Nachweisgruppe* set_ = nullptr;
  int ids_ = 0;
};

TEST_F(Holz, FactorRecordsByCheckTypeAndServiceClass) {
  struct Case {
    int type;
    HolzEc5Source ec5;
    int service_class;  // as stored in the check set
    double kmod[5], kdef;
    int count, index, wind, creep;
  } const cases[] = {
      // First family: built-in values of solid timber, service classes 1 and 2.
      {123, ec5_defaults, 2, {0.6, 0.7, 0.8, 0.9, 1.1}, 0.6, 5, 0, 0, 0},
      // Second family without an EC5 block: the general defaults.
      {222, no_ec5, 0, {0.6, 0.7, 0.8, 0.9, 1.1}, 1.0, 6, 0, 1, 1},
      // With the annex defaults, service class 3: EN 1995-1-1 Table 3.1 and 3.2.
      {221, ec5_defaults, 2, {0.5, 0.55, 0.65, 0.7, 0.9}, 2.0, 6, 2, 0, 1},
      {221, ec5_defaults, 7, {0.5, 0.55, 0.65, 0.7, 0.9}, 2.0, 6, 2, 0, 1},
      {224, ec5_defaults, -1, {0.6, 0.7, 0.8, 0.9, 1.1}, 0.6, 6, 0, 0, 1},
      {225, ec5_defaults, 1, {0.6, 0.7, 0.8, 0.9, 1.1}, 0.8, 6, 1, 0, 1},
      // Any other check type: the general defaults with the service class index.
      {409, ec5_defaults, 7, {0.6, 0.7, 0.8, 0.9, 1.1}, 1.0, 6, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Set_Holz_NAD_Source(ec0_block, c.ec5);
    factors()->service_class = c.service_class;
    HolzBeiwerte f;
    ASSERT_EQ(Fill_Holz_Beiwerte(&f, set_, c.type), &f);
    for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(f.kmod[k], c.kmod[k]) << k;
    EXPECT_DOUBLE_EQ(f.kdef, c.kdef);
    EXPECT_EQ(f.case_count, c.count);
    EXPECT_EQ(f.service_class, c.index);
    EXPECT_EQ(f.wind_switch, c.wind);
    EXPECT_EQ(f.creep_mode, c.creep);
    EXPECT_DOUBLE_EQ(f.gamma1, 1.3);
    EXPECT_DOUBLE_EQ(f.gamma2, 1.3);
    EXPECT_EQ(Get_Nutzungsklasse(set_), c.service_class);
  }
  EXPECT_EQ(Get_Nutzungsklasse(nullptr), 0);
}

// The wind rule: kind 2, category 8 and bit 0x1000000 take kmod wind, the mean of the short
// and the instantaneous kmod, where the switch is on.
TEST_F(Holz, WindActionsTakeTheMeanOfShortAndInstantaneous) {
  Einwirkung* wind = action(2, 8, kHolzWindBit | 3);
  Einwirkung* other = action(2, 8, 3);  // without the bit: its class
  HolzBeiwerte f;
  Fill_Holz_Beiwerte(&f, set_, 409);  // general defaults: switch on
  EXPECT_DOUBLE_EQ(Holz_Entry_Kmod(wind, &f), 1.0);
  EXPECT_DOUBLE_EQ(Holz_Entry_Kmod(other, &f), 0.9);
  Fill_Holz_Beiwerte(&f, set_, 121);  // first family: switch off
  EXPECT_DOUBLE_EQ(Holz_Entry_Kmod(wind, &f), 0.9);
  g_ec5.short_term_mean = 1;
  factors()->service_class = 2;
  Fill_Holz_Beiwerte(&f, set_, 221);
  EXPECT_DOUBLE_EQ(f.kmod_wind, (0.7 + 0.9) / 2);
  EXPECT_DOUBLE_EQ(Holz_Entry_Kmod(wind, &f), 0.8);

  EXPECT_EQ(Get_Einwirkung_Kled(wind, 1), 5);
  EXPECT_EQ(Get_Einwirkung_Kled(wind, 0), 3);
  EXPECT_EQ(Get_Einwirkung_Kled(action(2, 1, 7), 0), 0) << "a class above 4 counts as none";
  EXPECT_DOUBLE_EQ(Holz_Entry_Kmod(action(2, 1, 7), &f), 0.0);

  // The governing class of an extremisation: the largest, marked as wind by its action.
  Lastkollektiv* e = Create_Lastkollektiv(kEntryEinwirkung, 1, 1, "E");
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, action(1, 1, 0), 1, 1, 1, 1);
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, other, 1, 1, 1, 1);
  EXPECT_EQ(Get_Extremierung_Kled(e, 1), 3);
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, wind, 1, 1, 1, 1);
  EXPECT_EQ(Get_Extremierung_Kled(e, 1), 5) << "a wind action of the governing class marks it";
  EXPECT_EQ(Get_Extremierung_Kled(e, 0), 3);
  Free_Lastkollektiv(e);
  LastkollektivGruppe* c = Create_LastkollektivGruppe(kEntryEinwirkung, 1, 1, "K");
  Add_GruppenEintrag(c, kEntryEinwirkung, wind, 1, 1);
  Add_GruppenEintrag(c, kEntryEinwirkung, other, 1, 1);
  EXPECT_EQ(Get_Lastkollektiv_Kled(c, 1), 5);
  EXPECT_EQ(Get_Lastkollektiv_Kled(c, 0), 3);
  Free_LastkollektivGruppe(c);
}

TEST_F(Holz, CombinationFactorTables) {
  for (int row = 0; row < kEc0PsiRows; ++row) g_ec0.psi_build[row].psi2 = 0.01 * (row + 1);
  HolzBeiwerte f;
  Fill_Holz_Beiwerte(&f, set_, 121);
  EXPECT_DOUBLE_EQ(Holz_Psi2(0, 1), 0.3);
  EXPECT_DOUBLE_EQ(Holz_Psi2(0, 7), 0.0);
  EXPECT_DOUBLE_EQ(Holz_Psi2(0, 11), 0.5);
  EXPECT_DOUBLE_EQ(Holz_Psi2(0, 12), 0.0);
  factors()->snow = 1;
  Fill_Holz_Beiwerte(&f, set_, 122);
  EXPECT_DOUBLE_EQ(Holz_Psi2(0, 7), 0.2);
  // The second table from the EC0 rows: categories 1 to 7 rows 0 to 6 (row 7 for
  // category 7 with the snow switch), 8 to 11 rows 8 to 11.
  Fill_Holz_Beiwerte(&f, set_, 222);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 1), 0.01);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 6), 0.06);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 7), 0.08);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 8), 0.09);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 11), 0.12);
  factors()->snow = 0;
  Fill_Holz_Beiwerte(&f, set_, 221);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 7), 0.07);
  Set_Holz_NAD_Source(no_ec0, ec5_defaults);
  Fill_Holz_Beiwerte(&f, set_, 221);
  EXPECT_DOUBLE_EQ(Holz_Psi2(1, 1), 0.3) << "without EC0 block the built-in values";
}

// EN 1995-1-1 3.1.3(2): a combination takes the kmod of its shortest action, so an
// extremisation of a permanent (kmod 0.6) and a medium-term action (kmod 0.8) is tried with
// kmod 0.6 (the permanent action alone) and 0.8 (both).
TEST_F(Holz, KmodCasesSplitAnExtremisation) {
  Einwirkung* g = action(1, 1, 0);
  Einwirkung* q = action(2, 1, 2);
  Lastkollektiv* e = Create_Lastkollektiv_In(check(121), kEntryEinwirkung, 7, 1, "E");
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, g, 1.0, 1.35, 1.0, 1.0);
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, q, 0.0, 1.5, 0.7, 1.0);
  const std::string g_line = "1 1.0000 1.0000 1.3500 1.0000 /\n";
  const std::string q_line = "2 1.0000 0.7000 1.5000 0.0000 /\n";
  EXPECT_EQ(written(kHolzVarianten),
            "\n#NACHWEISE\n1 121 1 0 0 'H' 0 /\n /\n /\n"
            "7 1 2 'E' 2 /\n  2 / \n"
            "  1 1 1 'Fall 1 (kmod=0.60)' 1 /\n  0 3 0 1.3000 0.6000 1.3000 \n  " + g_line +
            "  2 1 2 'Fall 2 (kmod=0.80)' 1 /\n  0 3 0 1.3000 0.8000 1.3000 \n  " + g_line +
            "  " + q_line + "/ #EOF\n" + g_line + q_line + "0 /\n");
  // Without the option bit the plain form: no sub-records, no parameter line.
  const std::string plain = written(0);
  EXPECT_EQ(plain, "\n#NACHWEISE\n1 121 1 0 0 'H' 0 /\n /\n /\n7 1 2 'E' /\n" + g_line +
                       q_line + "0 /\n");

  double kmod = 0, g1 = 0, g2 = 0;
  HolzBeiwerte f;
  Fill_Holz_Beiwerte(&f, set_, 121);
  EXPECT_EQ(Get_Holz_Kmod_Fall(121, e, 1, &kmod, &g1, &g2, nullptr, &f), -1);
  EXPECT_DOUBLE_EQ(kmod, 0.7);
  EXPECT_DOUBLE_EQ(g1, 0.0);
  EXPECT_EQ(Get_Holz_Kmod_Fall(121, e, 2, &kmod, &g1, &g2, nullptr, &f), 1);
  EXPECT_DOUBLE_EQ(g1, 1.3);

  // Only permanent actions: one case.
  Remove_Lastkollektiv_Target(e, q);
  EXPECT_NE(written(kHolzVarianten).find("'E' 2 /\n  1 / \n  1 1 1 'Fall 1 (kmod=0.60)'"),
            std::string::npos);
}

// Fire checks and accidental extremisations: one case, every entry in it.
TEST_F(Holz, FireAndAccidentalCasesTakeEveryEntry) {
  Einwirkung* g = action(1, 1, 0);
  Einwirkung* q = action(2, 1, 2);
  for (const auto& [type, flags, triple] :
       {std::tuple{124, 0, std::string("0.0000 1.0000 1.0000")},
        std::tuple{121, kLkSonderlast, std::string("1.0000 1.1000 1.0000")},
        std::tuple{221, kLkErdbeben, std::string("1.0000 1.1000 1.0000")}}) {
    SCOPED_TRACE(type);
    Free_Nachweisgruppe_With_Data(set_);
    set_ = Create_Nachweisgruppe_Typed(0, 0, 0, nullptr, 0, Create_NwPartialFactors(nullptr));
    Lastkollektiv* e = Create_Lastkollektiv_In(check(type), kEntryEinwirkung | flags, 7, 1, "E");
    Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, g, 1, 1, 1, 1);
    Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, q, 1, 1, 1, 1);
    const std::string text = written(kHolzVarianten);
    EXPECT_NE(text.find("  1 / \n  1 " + std::to_string(1 | (flags ? (flags == kLkSonderlast ? 256 : 512) : 0)) +
                        " 2 'Fall 1 (kmod="),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  0 3 0 " + triple + " \n"), std::string::npos) << text;
  }
}

// Creep factor of type 123 with kdef 0.6: the extreme factors by 1 + kdef.
TEST_F(Holz, CreepFactorRaisesTheExtremeFactors) {
  Lastkollektiv* e = Create_Lastkollektiv_In(check(123), kEntryEinwirkung, 3, 1, "E");
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, action(1, 1, 0), 1.35, 1.0, 1.35, 1.0);
  EXPECT_EQ(written(kHolzVarianten),
            "\n#NACHWEISE\n1 123 1 0 0 'H' 0 /\n /\n /\n3 1 1 'E' 2 /\n  1 / \n"
            "  1 1 1 'kdef=0.60' 1 /\n  1 0 0   1 \n  1 1.0000 1.3500 1.6000 2.1600 /\n"
            "/ #EOF\n1 1.0000 1.3500 1.0000 1.3500 /\n0 /\n");
}

// Deflection parts of type 122 (kdef 0.6, first ψ2 table): part A leaves the permanent
// actions out, part B adds the creep: u_fin = u_inst (1 + ψ2 kdef), EN 1995-1-1 (2.3)/(2.4).
TEST_F(Holz, DeflectionPartsOfType122) {
  Lastkollektiv* e = Create_Lastkollektiv_In(check(122), kEntryEinwirkung, 5, 1, "E");
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, action(1, 1, 0), 1.0, 1.35, 1.0, 1.0);
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, action(2, 1, 2), 0.0, 1.5, 0.7, 1.0);
  EXPECT_EQ(written(kHolzVarianten),
            "\n#NACHWEISE\n1 122 1 0 0 'H' 0 /\n /\n /\n5 1 2 'E' 2 /\n  2 / \n"
            "  1 1 2 'Teil A: wQ,inst < wA,req' 1 /\n  1 0 0   1 \n"
            "  1 0.0 0.0 0.0 0.0 /\n  2 1.0000 0.7000 1.5000 0.0000 /\n"
            "  2 1 2 'Teil B: wfin - wG,inst < wB,req' 1 /\n  1 0 0   2 \n"
            "  1 0.6000 0.6000 1.3500 1.0000 /\n  2 1.1800 0.8800 1.5000 0.0000 /\n"
            "/ #EOF\n1 1.0000 1.0000 1.3500 1.0000 /\n2 1.0000 0.7000 1.5000 0.0000 /\n0 /\n");
}

// Type 222 chooses its parts by the first three ints when the check has more than three.
TEST_F(Holz, DeflectionPartsOfType222) {
  Set_Holz_NAD_Source(no_ec0, ec5_defaults);
  struct Case {
    int ints;
    int values[4];
    const char* parts;
  } const cases[] = {
      {0, {}, "  2 / \n  1 1 1 'Teil B: wfin' 1 /\n  1 0 0   2 \n"},
      {4, {1, 0, 1, 0}, "  2 / \n  1 1 1 'Teil A: winst' 1 /\n  1 0 0   1 \n"},
  };
  for (const Case& c : cases) {
    Free_Nachweisgruppe_With_Data(set_);
    set_ = Create_Nachweisgruppe_Typed(0, 0, 0, nullptr, 0, Create_NwPartialFactors(nullptr));
    Nachweis* n = check(222, c.ints);
    for (int i = 0; i < c.ints; ++i) static_cast<NwData*>(n->data)->ints[i] = c.values[i];
    Lastkollektiv* e = Create_Lastkollektiv_In(n, kEntryEinwirkung, 5, 1, "E");
    Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, action(2, 1, 2), 0.0, 1.5, 0.7, 1.0);
    const std::string text = written(kHolzVarianten);
    EXPECT_NE(text.find(c.parts), std::string::npos) << text;
    // Part C with the characteristic combination (mode 1) and kdef 0.6 of service class 1,
    // ψ2 0.3: (f3 + m, 1 + m, f2, f1) with m = 0.18, numbered 2.
    EXPECT_NE(text.find("  2 1 1 'Teil C: wnet,fin' 1 /\n  1 0 0   3 \n  "), std::string::npos)
        << text;
    EXPECT_NE(text.find(" 0.8800 1.1800 1.5000 0.0000 /\n/ #EOF\n"),
              std::string::npos)
        << text;
  }
}

// Collectives: γ1, the largest own kmod of the entries, γ2; the accidental triple.
TEST_F(Holz, CollectivesCarryTheirFactors) {
  Nachweis* n = check(121);
  LastkollektivGruppe* c = Create_LastkollektivGruppe_In(n, kEntryEinwirkung, 4, 1, "K");
  Add_GruppenEintrag(c, kEntryEinwirkung, action(1, 1, 0), 1.35, 1.35);
  Add_GruppenEintrag(c, kEntryEinwirkung, action(2, 1, 3), 1.5, 0.0);
  LastkollektivGruppe* a =
      Create_LastkollektivGruppe_In(n, kEntryEinwirkung | kLkSonderlast, 5, 2, "A");
  Add_GruppenEintrag(a, kEntryEinwirkung, action(1, 1, 0), 1.0, 1.0);
  const std::string text = written(kHolzVarianten);
  EXPECT_NE(text.find("4 1 2 'K' 1 /\n0 3 0 1.3000 0.9000 1.3000 \n/ #EOF\n"
                      "1 1.3500 1.3500 /\n2 0.0000 1.5000 /\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("5 257 1 'A' 1 /\n0 3 0 1.0000 1.1000 1.0000 \n/ #EOF\n"),
            std::string::npos)
      << text;
}

// The written forms read back: the sub-extremisations as variants numbered from 1000001
// with their parameter records, the collectives with theirs.
TEST_F(Holz, TimberFormsReadBack) {
  Einwirkung* g = action(1, 1, 0);
  Einwirkung* q = action(2, 1, 2);
  Nachweis* n = check(121);
  Lastkollektiv* e = Create_Lastkollektiv_In(n, kEntryEinwirkung, 7, 1, "E");
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, g, 1.0, 1.35, 1.0, 1.0);
  Add_Lastkollektiv_Eintrag(e, kEntryEinwirkung, q, 0.0, 1.5, 0.7, 1.0);
  LastkollektivGruppe* c = Create_LastkollektivGruppe_In(n, kEntryEinwirkung, 4, 1, "K");
  Add_GruppenEintrag(c, kEntryEinwirkung, q, 1.5, 0.0);

  const HolzOptionen options{kHolzVarianten, nullptr};
  std::FILE* f = std::tmpfile();
  ASSERT_EQ(Write_Einwirkungen_Input(f, actions_, nullptr), 1);
  ASSERT_EQ(Write_Nachweise_Input(f, set_, nullptr, &options), 1);
  std::rewind(f);
  Einwirkungsgruppe* actions = nullptr;
  Nachweisgruppe* set = nullptr;
  ASSERT_EQ(Read_Check_Input(f, &actions, &set, nullptr), 1);
  std::fclose(f);
  const Nachweis* back = Get_Nachweis(set, 0);
  const Lastkollektiv* eb = Get_Lastkollektiv(back, 0);
  ASSERT_EQ(Count_Lastkollektiv_Variante(eb), 2);
  EXPECT_EQ(Count_Lastkollektiv_Eintrag(eb), 2);
  const Lastkollektiv* v2 = Get_Lastkollektiv_Variante(eb, 1);
  EXPECT_EQ(Get_Lastkollektiv_Variante(eb, 0)->head.number, 1000001);
  EXPECT_EQ(v2->head.number, 1000002);
  EXPECT_EQ(Count_Lastkollektiv_Eintrag(v2), 2);
  ASSERT_EQ(v2->params.double_count, 10);
  EXPECT_DOUBLE_EQ(v2->params.doubles[1], 0.8);
  const LastkollektivGruppe* cb = Get_LastkollektivGruppe(back, 0);
  EXPECT_DOUBLE_EQ(cb->params.doubles[1], 0.8);
  EXPECT_EQ(Count_GruppenEintrag(cb), 1);
  Free_Nachweisgruppe_With_Data(set);
  Free_Einwirkungsgruppe(actions);
}

}  // namespace
