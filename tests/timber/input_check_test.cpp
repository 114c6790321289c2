// Input check of a fastener design: each family's rules in their order, the thresholds
// that are strict for one member and inclusive for the other, and the splitting thicknesses
// of nails after EN 1995-1-1 (8.18) and (8.19).
#include <gtest/gtest.h>

#include <functional>

#include "annex_fixture.h"
#include "installation.h"
#include "support/files.h"
#include "timber/fastener_records.h"
#include "timber/fastener_sizes.h"
#include "timber/input_check.h"

namespace {

class InputCheck : public AnnexFixture {};

// Categories and grades: C24 and D30 after DIN 1052 (ρ_k 350 and 530), GL24h (BS11) after
// DIN 1052 (ρ_k 380), plywood, gypsum board and a steel plate.
constexpr int kNadelholz = 0, kC24 = 5, kLaubholz = 1, kD30 = 0, kBshDin = 3, kSperrholz = 6,
              kGips = 5, kStahl = 12;

VmEingabe eingabe(int typ, double d, double t1, double t2) {
  VmEingabe e;
  e.typ = typ;
  e.d = d;
  e.dKopf = 2 * d;
  e.l = 200;
  e.t1 = t1;
  e.t2 = t2;
  e.art1 = e.art2 = kNadelholz;
  e.guete1 = e.guete2 = kC24;
  e.schnittigkeit = 1;
  e.nutzungsklasse1 = e.nutzungsklasse2 = 1;
  e.fuk = 600;
  return e;
}

struct Case {
  const char* what;
  VmEingabe e;
  int code;
};

template <int N>
void pruefe(const Case (&cases)[N]) {
  for (const Case& c : cases) EXPECT_EQ(Vm_Eingabepruefung(c.e), c.code) << c.what;
}

VmEingabe mit(VmEingabe e, const std::function<void(VmEingabe&)>& f) {
  f(e);
  return e;
}

TEST_F(InputCheck, GeneralRulesAndNailThicknesses) {
  // Nail d 3, ρ 350: t_min = max(14·3, (39 - 30)·350/200) = 42; with kennungD
  // max(7·3, 9·350/400) = 21.
  const VmEingabe nagel = eingabe(0, 3, 30, 40);
  const Case cases[] = {
      {"no fastener", mit(nagel, [](VmEingabe& e) { e.typ = -1; e.t1 = 1; }), 0},
      {"member 2 too thin, tested first", nagel, 15},
      {"double shear", mit(nagel, [](VmEingabe& e) { e.schnittigkeit = 2; }), 16},
      {"member 1 too thin", mit(nagel, [](VmEingabe& e) { e.t2 = 60; }), 14},
      {"relaxed rule", mit(nagel, [](VmEingabe& e) { e.kennungD = 1; }), 0},
      {"relaxed rule, member 2", mit(nagel, [](VmEingabe& e) { e.kennungD = 1; e.t2 = 20; }),
       24},
      {"predrilled", mit(nagel, [](VmEingabe& e) { e.vorgebohrt = 1; }), 0},
      {"DIN minimum of member 2 replaces 15",
       mit(nagel, [](VmEingabe& e) { e.t2 = 20; }), 24},
      {"DIN minimum of member 1", mit(nagel, [](VmEingabe& e) { e.t1 = 20; }), 21},
      {"panel as member 2: member 1 alone",
       mit(nagel, [](VmEingabe& e) { e.art2 = kSperrholz; e.guete2 = 0; e.t2 = 10; }), 14},
      {"no solid timber at all",
       mit(nagel, [](VmEingabe& e) { e.art1 = e.art2 = kSperrholz; e.guete1 = e.guete2 = 0; }),
       0},
      {"nail with fuk 5",
       mit(nagel, [](VmEingabe& e) { e.fuk = 5; e.kennungD = 1; }), 0},
      {"staple with fuk 5", mit(nagel, [](VmEingabe& e) { e.typ = 1; e.fuk = 5; }), 82},
      {"special nail with fuk 5", mit(nagel, [](VmEingabe& e) { e.typ = 16; e.fuk = 5; }), 82},
      {"two steel plates",
       mit(nagel, [](VmEingabe& e) { e.art1 = e.art2 = kStahl; e.guete1 = e.guete2 = 0; }), 12},
  };
  pruefe(cases);

  Use_EC5();
  ec5_.variant = 1;
  EXPECT_EQ(Vm_Eingabepruefung(mit(nagel, [](VmEingabe& e) { e.t2 = 60; e.t1 = 20; })), 14);
  EXPECT_EQ(Vm_Eingabepruefung(mit(nagel, [](VmEingabe& e) { e.t2 = 60; e.t1 = 50; })), 0);
  ec5_.variant = 0;
  EXPECT_EQ(Vm_Eingabepruefung(mit(nagel, [](VmEingabe& e) { e.typ = 16; })), 89);
}

TEST_F(InputCheck, SpaxScrews) {
  // Type 13, d 12, softwood, not predrilled.
  const VmEingabe spax = eingabe(13, 12, 35, 90);
  const Case cases[] = {
      {"member 1 below 80 mm", spax, 38},
      {"member 2 below 80 mm", mit(spax, [](VmEingabe& e) { e.t1 = 90; e.t2 = 35; }), 41},
      {"spruce", mit(spax, [](VmEingabe& e) { e.t1 = 90; e.holzartFTK = 1; }), 0},
      {"not spruce", mit(spax, [](VmEingabe& e) { e.t1 = 90; }), 58},
      {"predrilled", mit(spax, [](VmEingabe& e) { e.vorgebohrt = 1; }), 0},
      {"hardwood, not predrilled",
       mit(spax, [](VmEingabe& e) { e.t1 = 90; e.art2 = kLaubholz; e.guete2 = kD30; }), 63},
      {"member 1 below 30 mm", mit(spax, [](VmEingabe& e) { e.t1 = 25; }), 36},
      {"DIN minimum first", mit(spax, [](VmEingabe& e) { e.t1 = 20; }), 21},
      {"gypsum board as member 2",
       mit(spax, [](VmEingabe& e) { e.art2 = kGips; e.guete2 = 0; }), 64},
      // Behind plywood the member-2 rules 39 and 40 do not apply: t2 25 passes.
      {"plywood member 1, d 10",
       mit(spax, [](VmEingabe& e) {
         e.d = 10; e.art1 = kSperrholz; e.guete1 = 0; e.t1 = 15; e.t2 = 25; e.holzartFTK = 1;
       }), 0},
      {"plywood member 1 thinner than 1.2·d",
       mit(spax, [](VmEingabe& e) { e.d = 10; e.art1 = kSperrholz; e.guete1 = 0; e.t1 = 11; }),
       33},
      {"double shear behind a steel plate",
       mit(spax, [](VmEingabe& e) {
         e.vorgebohrt = 1; e.art1 = kStahl; e.guete1 = 0; e.t1 = 5; e.schnittigkeit = 2;
       }), 10},
      {"too short", mit(spax, [](VmEingabe& e) { e.vorgebohrt = 1; e.l = 8; }), 5},
  };
  pruefe(cases);
}

TEST_F(InputCheck, AssyScrews) {
  // Type 15, d 7.95: member 1 is held to 30 mm above 7.99, member 2 above 7.9.
  const VmEingabe assy = eingabe(15, 7.95, 100, 25);
  Use_EC5();
  const Case cases[] = {
      {"member 2 below 30 mm", assy, 53},
      {"member 1 at 25 mm", mit(assy, [](VmEingabe& e) { e.t1 = 25; e.t2 = 100; }), 0},
      {"member 1 at 25 mm, d 8", mit(assy, [](VmEingabe& e) {
         e.d = 8; e.t1 = 25; e.t2 = 100; e.vorgebohrt = 1; }), 49},
      {"d 4 in service classes 2 and 1",
       mit(assy, [](VmEingabe& e) { e.d = 4; e.t2 = 100; e.nutzungsklasse1 = 2; }), 60},
      {"d 4.5 in service class 3",
       mit(assy, [](VmEingabe& e) { e.d = 4.5; e.t2 = 100; e.nutzungsklasse2 = 3; }), 59},
      {"screw variant",
       mit(assy, [](VmEingabe& e) {
         e.d = 4.5; e.t2 = 100; e.nutzungsklasse2 = 3; e.schraubenVariante = 1;
       }), 0},
      {"type 14 behind a steel plate",
       mit(assy, [](VmEingabe& e) { e.typ = 14; e.art1 = kStahl; e.guete1 = 0; }), 32},
      {"not spruce, not predrilled",
       mit(assy, [](VmEingabe& e) { e.d = 8; e.t2 = 100; }), 57},
  };
  pruefe(cases);
}

TEST_F(InputCheck, RingAndDiscDowels) {
  // A disc dowel table with he = 10 (rows: dc hc he t d1 i1 i2 h2 db_min db_max F).
  TempDir dir;
  dir.write("ec5_schduebel_c1.dat", "1\n1\n50 27 10 1 17 3 4 12 10 16 7000\n");
  Installation home(dir.path());
  ASSERT_EQ(Read_Duebel_C1(), 1);
  VmEingabe scheibe = eingabe(26, 50, 25, 100);
  scheibe.art1 = scheibe.art2 = kBshDin;
  scheibe.guete1 = scheibe.guete2 = 0;
  const Case cases[] = {
      {"n 1, t1 below 3·he", scheibe, 25},
      {"n 1, both thick enough", mit(scheibe, [](VmEingabe& e) { e.t1 = 31; e.t2 = 25; }), 0},
      {"n 2, t2 below 3.75·he",
       mit(scheibe, [](VmEingabe& e) { e.schnittigkeit = 2; e.t1 = 31; e.t2 = 36; }), 26},
      {"steel plate as member 1, n 2",
       mit(scheibe, [](VmEingabe& e) {
         e.schnittigkeit = 2; e.art1 = kStahl; e.t1 = 8; e.t2 = 36;
       }), 26},
      {"hardwood member 1 under DIN (ρ 530)",
       mit(scheibe, [](VmEingabe& e) { e.typ = 25; e.art1 = kLaubholz; e.guete1 = kD30; }), 44},
      {"steel plate as member 2 under DIN",
       mit(scheibe, [](VmEingabe& e) { e.art2 = kStahl; e.t1 = 40; }), 44},
      {"hardwood with a disc dowel under DIN",
       mit(scheibe, [](VmEingabe& e) { e.art2 = kLaubholz; e.guete2 = kD30; }), 97},
      {"ring dowel in service class 3",
       mit(scheibe, [](VmEingabe& e) { e.typ = 25; e.nutzungsklasse1 = 3; }), 81},
      {"ring dowel without its size table", mit(scheibe, [](VmEingabe& e) { e.typ = 25; }), 5},
      {"disc dowel, a size beyond its table", mit(scheibe, [](VmEingabe& e) { e.groesse = 1; }), 5},
  };
  pruefe(cases);
}

}  // namespace
