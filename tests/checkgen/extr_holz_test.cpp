// Calculation records and print blocks of timber extremisation rules: the kmod cases of
// types 121 and 221, the creep-modified deflection checks of 122, 123 and 222.
//
// Independent values: kmod 0.8 ("mittel") and 0.9 ("kurz") of solid timber in service
// classes 1 and 2, EN 1995-1-1 Table 3.1 (also DIN 1052:2008 Table F.1); kdef 0.6 of service
// class 1, EN 1995-1-1 Table 3.2; ψ2 0.3 of domestic areas (category A) and 0.8 of storage
// (category E), EN 1990 Table A1.1.
#include "checkgen/extr_holz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "annex/active_set.h"
#include "annex/ec5_timber.h"
#include "checkgen/extr_print.h"
#include "checkgen/nchw_settings.h"
#include "factor_structure.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"

namespace {

constexpr int kLang = 1, kMittel = 2, kKurz = 3;

class ExtrHolz : public FactorTest {
 protected:
  Extr* Rule(Nchw* check, int basis, std::vector<ExtrRow> rows) {
    Extr* r = Create_Extr(check);
    r->nr = 1;
    std::strcpy(r->name, "Holz");
    r->basis = basis;
    r->rows = std::move(rows);
    r->n_rows = static_cast<int>(r->rows.size());
    return r;
  }
  // The type's check boxes with ids 1 to 3 in slots 0 to 2, set as given.
  Nchw* Deflection_Check(int id, bool winst, bool wfin, bool wnetfin) {
    Nchw* check = Listed_Check(id, 2);
    typ_.n_buttons = 3;
    for (int j = 0; j < 3; ++j) {
      typ_.IndivNachweisPropsButtons[j].id = j + 1;
      typ_.IndivNachweisPropsButtons[j].kind = 1;
    }
    check->options[0] = winst;
    check->options[1] = wfin;
    check->options[2] = wnetfin;
    check->nr = 7;
    return check;
  }
  template <typename Writer>
  static std::string Written(Writer writer, const Nchw* check, const Extr* rule, int flags) {
    return golden::Record([&](FILE* f) { writer(f, check, rule, flags); });
  }
};

TEST_F(ExtrHolz, KmodCasesOfMittelAndKurz) {
  Action(1, 2, kCatWohn, 0, kMittel);
  Action(2, 2, kCatSchnee, 0, kKurz);
  Action(3, 1, 1, 0, kMittel);
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(121, 2);
  const Extr* rule = Rule(check, 0, {{1, 1.0, 0.7, 1.5, 0.0}, {2, 1.0, 0.5, 1.5, 0.0},
                                     {3, 1.0, 1.0, 1.35, 1.0}});
  EXPECT_BYTES(Written(Write_Extr_Holz, check, rule, 1),
               "    1 1 3 'Holz' 2 /\n"
               "    2 / \n"
               "    1 1 2 'Fall 1 (kmod=0.80)' 1 /\n"
               "    0 2 0 1.300000 0.800000 \n"
               "   1    1.00  0.70   1.50  0.00\n"
               "   3    1.00  1.00   1.35  1.00\n"
               "    2 1 3 'Fall 2 (kmod=0.90)' 1 /\n"
               "    0 2 0 1.300000 0.900000 \n"
               "   1    1.00  0.70   1.50  0.00\n"
               "   2    1.00  0.50   1.50  0.00\n"
               "   3    1.00  1.00   1.35  1.00\n"
               " / #EOF\n"
               "        1 1.000000 0.700000 1.500000 0.000000 /\n"
               "        2 1.000000 0.500000 1.500000 0.000000 /\n"
               "        3 1.000000 1.000000 1.350000 1.000000 /\n");
  // The print block shows the same cases.
  EXPECT_BYTES(golden::Record([&](FILE* f) { Print_Extr_Kmod_Groups(f, rule); }),
               Utf8_To_Cp850(" ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.80╬r\n"
                             "   1    1.00  0.70   1.50  0.00\n"
                             "   3    1.00  1.00   1.35  1.00\n"
                             " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.90╬r\n"
                             "   1    1.00  0.70   1.50  0.00\n"
                             "   2    1.00  0.50   1.50  0.00\n"
                             "   3    1.00  1.00   1.35  1.00\n"
                             "#END_OF_TEXT\n\n"));
}

// Rows by load case (basis 1) as the grouping finds them: kmod values closer than 0.0001 are
// one group with the kmod of its first row; a load case that no longer exists is its own
// first case with kmod 0.01; a class outside 0..4 (kmod 0) comes before it, and six distinct
// values give six cases (none of the rows may vanish from the timber check).
TEST_F(ExtrHolz, EveryRowLandsInAGroup) {
  Kmod_Table[kMittel] = 0.80005;
  Kmod_Table[kKurz] = 0.8;
  for (int kled = 0; kled <= 5; ++kled)
    Make_Lastf(kled + 1, Action(kled + 1, 2, kCatWohn, 0, kled), nullptr, "LF");
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(121, 2);

  const Extr* close = Rule(check, 1, {{3, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {99, 1, 1, 1, 1}});
  KmodGroups g = Group_Extr_Kmod(close, Table_Kmod);
  EXPECT_EQ(g.group, (std::vector<int>{2, 2, 1}));
  ASSERT_EQ(g.kmod.size(), 2u);
  EXPECT_DOUBLE_EQ(g.kmod[0], 0.01);
  EXPECT_DOUBLE_EQ(g.kmod[1], 0.80005) << "the kmod of the group's first row";
  EXPECT_NE(Written(Write_Extr_Holz, check, close, 0).find("    1 0 1 'Fall 1 (kmod=0.01)' 1 /\n"
                                                           "    0 2 0 1.300000 0.010000 \n"
                                                           "  99 "),
            std::string::npos);

  Kmod_Table = {0.6, 0.7, 0.8, 0.9, 1.1};
  const Extr* all = Rule(check, 1,
                         {{6, 1, 1, 1, 1}, {5, 1, 1, 1, 1}, {4, 1, 1, 1, 1}, {3, 1, 1, 1, 1},
                          {2, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {99, 1, 1, 1, 1}});
  g = Group_Extr_Kmod(all, Table_Kmod);
  EXPECT_EQ(g.group, (std::vector<int>{1, 7, 6, 5, 4, 3, 2}));
  EXPECT_EQ(g.kmod, (std::vector<double>{0.0, 0.01, 0.6, 0.7, 0.8, 0.9, 1.1}));
  const std::string written = Written(Write_Extr_Holz, check, all, 0);
  EXPECT_NE(written.find("    7 / \n"), std::string::npos);
  EXPECT_NE(written.find("    7 0 7 'Fall 7 (kmod=1.10)' 1 /\n"), std::string::npos);
  const std::string printed = golden::Record([&](FILE* f) { Print_Extr_Kmod_Groups(f, all); });
  EXPECT_EQ(golden::Count(printed, Utf8_To_Cp850("╬bGruppe ")), 7);
  EXPECT_NE(printed.find(Utf8_To_Cp850("Gruppe 1: kmod = 0.00╬r\n   6    1.00")),
            std::string::npos);
}

// An accidental action makes form 1 with γM and kmod of the accidental situation, also when
// an earthquake action is in the rule too; an earthquake action alone those of earthquakes.
TEST_F(ExtrHolz, AccidentalAndEarthquakeRulesInFormOne) {
  Action(1, 2, kCatWohn, 0, kMittel);
  Action(2, 6, 1, 0, kKurz);       // accidental
  Action(3, 7, 1, 0, kLang);       // earthquake
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(121, 2);
  Holz_Gamma_M_Erdbeben = 1.2;
  const Extr* both = Rule(check, 0, {{1, 1, 1, 1.5, 0}, {3, 1, 1, 1, 1}, {2, 1, 1, 1, 1}});
  EXPECT_BYTES(Written(Write_Extr_Holz, check, both, 769),
               "    1 769 3 'Holz' 1 /\n"
               "    0 2 0 1.000000 0.900000 \n"
               " / #EOF\n"
               "        1 1.000000 1.000000 1.500000 0.000000 /\n"
               "        3 1.000000 1.000000 1.000000 1.000000 /\n"
               "        2 1.000000 1.000000 1.000000 1.000000 /\n");
  const Extr* quake = Rule(check, 0, {{1, 1, 1, 1.5, 0}, {3, 1, 1, 1, 1}});
  EXPECT_NE(Written(Write_Extr_Holz, check, quake, 513).find("    0 2 0 1.200000 0.700000 \n"),
            std::string::npos);
  // After EN 1995-1-1 with the annex: (γM accidental, kmod, γM accidental) for both.
  const std::string ec5 = Written(Write_Extr_Holz_EC5, check, both, 769);
  EXPECT_NE(ec5.find("    0 3 0 1.000000 0.900000 1.000000\n / #EOF\n"), std::string::npos) << ec5;
}

// Type 221 without such actions: the annex's kmod in the column of the service class and
// (γM solid, kmod, γM glulam); the automatic rule of the North German plain takes γM
// accidental twice.
TEST_F(ExtrHolz, Ec5CasesTakeTheAnnexValues) {
  Action(1, 2, kCatWohn, 0, kMittel);
  Publish_Einw_Tables(0);
  Holz_Nutzungsklasse = 2;
  Nchw* check = Listed_Check(221, 2);
  Extr* rule = Rule(check, 0, {{1, 1, 1, 1.5, 0}});
  EXPECT_NE(Written(Write_Extr_Holz_EC5, check, rule, 1)
                .find("    1 1 1 'Fall 1 (kmod=0.65)' 1 /\n"
                      "    0 3 0 1.300000 0.650000 1.300000 \n"),
            std::string::npos)
      << "kmod 0.65 of service class 3, EN 1995-1-1 Table 3.1";
  rule->auto_kind = 4;
  EXPECT_NE(Written(Write_Extr_Holz_EC5, check, rule, 1)
                .find("    0 3 0 1.000000 0.650000 1.000000 \n"),
            std::string::npos);
}

// DIN 1052 deflection: "Teil A" without the permanent actions, "Teil B" with ψ2·kdef added
// (a permanent action ψ2·kdef alone, ψ2 = 1); type 123 takes both γ times (1 + kdef).
TEST_F(ExtrHolz, Din1052Deflection) {
  Action(1, 1, 1);
  Action(2, 2, kCatWohn);
  Publish_Einw_Tables(0);
  Nchw* check = Listed_Check(122, 8);
  const Extr* rule =
      Rule(check, 0, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0.0}, {9, 1.0, 0.5, 1.0, 0.0}});
  EXPECT_BYTES(Written(Write_Extr_Durchbiegung_AB, check, rule, 1),
               "    1 1 3 'Holz' 2 /\n"
               "    2 / \n"
               "    1 1 3 'Teil A: wQ,inst < wA,req' 1 /\n"
               "    1 0 0   1 \n"
               "   1    0.00  0.00   0.00  0.00\n"
               "   2    1.00  0.70   1.00  0.00\n"
               "   9    1.00  0.50   1.00  0.00\n"
               "    2 1 3 'Teil B: wfin - wG,inst < wB,req' 1 /\n"
               "    1 0 0   2 \n"
               "   1    0.60  0.60   1.00  1.00\n"
               "   2    1.18  0.88   1.00  0.00\n"
               "   9    1.60  1.10   1.00  0.00\n"
               " / #EOF\n"
               "        1 1.000000 1.000000 1.000000 1.000000 /\n"
               "        2 1.000000 0.700000 1.000000 0.000000 /\n"
               "        9 1.000000 0.500000 1.000000 0.000000 /\n");
  const std::string printed =
      golden::Record([&](FILE* f) { Print_Extr_Durchbiegung_AB(f, rule, 4); });
  EXPECT_EQ(golden::Count(printed, "6.0 18.5\n Einw."), 1);
  EXPECT_NE(printed.find("   1    0.00  0.00   0.00  0.00\n"), std::string::npos);
  EXPECT_NE(printed.find("   1    0.60  0.60   1.00  1.00    -\n"
                         "   2    1.18  0.88   1.00  0.00   0.30\n"
                         "   9    1.60  1.10   1.00  0.00   1.00\n"),
            std::string::npos)
      << "the print block shows the factors of the record";

  EXPECT_BYTES(Written(Write_Extr_Durchbiegung_Kriechen, check, rule, 0),
               "    1 0 3 'Holz' /\n"
               "        1 1.000000 1.000000 1.600000 1.600000 /\n"
               "        2 1.000000 0.700000 1.600000 0.000000 /\n"
               "        9 1.000000 0.500000 1.600000 0.000000 /\n");
}

// Eurocode 5 deflection: the partial tables of options 1 and 3 numbered 1 and 2, with the
// part numbers 1 and 3; the characteristic wnet,fin as wfin, the quasi-permanent with ψ2.
TEST_F(ExtrHolz, Ec5DeflectionPartsByOption) {
  Make_Lastf(1, Action(1, 1, 1), nullptr, "G");
  Make_Lastf(2, Action(2, 2, kCatLager), nullptr, "Q");
  Publish_Einw_Tables(0);
  Nchw* check = Deflection_Check(222, true, false, true);
  const Extr* rule = Rule(check, 1, {{1, 1.0, 1.0, 1.0, 1.0}, {2, 1.0, 0.7, 1.0, 0.0}});
  EXPECT_BYTES(Written(Write_Extr_Durchbiegung_EC5, check, rule, 0),
               "    1 0 2 'Holz' 2 /\n"
               "    2 / \n"
               "    1 0 2 'Teil A: winst' 1 /\n"
               "    1 0 0   1 \n"
               "   1    1.00  1.00   1.00  1.00\n"
               "   2    1.00  0.70   1.00  0.00\n"
               "    2 0 2 'Teil C: wnet,fin' 1 /\n"
               "    1 0 0   3 \n"
               "   1    1.60  1.60   1.00  1.00\n"
               "   2    1.48  1.18   1.00  0.00\n"
               " / #EOF\n"
               "        1 1.000000 1.000000 1.000000 1.000000 /\n"
               "        2 1.000000 0.700000 1.000000 0.000000 /\n");

  Get_NAD_EC5()->sls_combination = 2;
  EXPECT_NE(Written(Write_Extr_Durchbiegung_EC5, check, rule, 0)
                .find("    1 0 0   3 \n"
                      "   1    1.00  1.00   1.60  1.60\n"
                      "   2    0.80  0.80   1.60  0.00\n"),
            std::string::npos);

  // Only option 3: one table, the first partial combination; rules of load cases head
  // their column "  LF  ".
  check->options[0] = 0;
  const std::string printed =
      golden::Record([&](FILE* f) { Print_Extr_Durchbiegung_EC5(f, rule, check); });
  EXPECT_EQ(golden::Count(printed, "#SHOWTABLE"), 1);
  EXPECT_NE(printed.find(Utf8_To_Cp850(" ╬H1: Holz╬r (erste Teilkombination)\n")),
            std::string::npos);
  EXPECT_NE(printed.find(Utf8_To_Cp850("(quasiständige Netto-Enddurchbiegung); k╬Tdef╬r = 0.60\n"
                                       "1 0 -1 -1 2\n6.0 18.5\n  LF  ")),
            std::string::npos);
  EXPECT_NE(printed.find("   2    0.80  0.80   1.60  0.00\n#END_OF_TEXT\n\n"), std::string::npos);
}

TEST_F(ExtrHolz, FireRecordWithTheAnnexGammaM) {
  Nchw* check = Listed_Check(224, 2);
  Get_NAD_EC5()->gamma_fire = 1.05;
  const Extr* rule = Rule(check, 0, {{1, 1.0, 0.7, 1.0, 1.0}});
  EXPECT_BYTES(Written(Write_Extr_Brand_EC5, check, rule, 1),
               "    1 1 1 'Holz' 1 /\n"
               "    0 3 0 1.05 1.00 1.05 \n"
               " / #EOF\n"
               "        1 1.000000 0.700000 1.000000 1.000000 /\n");
}

}  // namespace
