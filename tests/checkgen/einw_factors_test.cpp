// Factors of a load case by check type and folder table type: the default of check types
// without a family, the fixed tables, the built-in bridge tables over the bridge parameters
// and the annex's scatter factors, the tables over the annex's EC0 and EC2 words, the counts
// of load cases in folders of types 108 and 122, and the railway track factor.
#include "checkgen/einw_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annex/active_set.h"
#include "annex/ec0_factors.h"
#include "annex/ec2_params.h"
#include "checkgen/bruecken_param.h"
#include "checkgen/factor_families.h"
#include "checkgen/editor_hooks.h"
#include "factor_structure.h"
#include "loads/editor_bridge.h"

namespace {

constexpr int kRoad = 0, kFoot = 1, kRail = 2;

struct F {
  double psi_dom, psi_sub, gamma_sup, gamma_inf;
};

F Factors(int id, int table_type, const int* options = nullptr) {
  F f{-1, -1, -1, -1};
  Get_Einw_Factors(id, table_type, options, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
  return f;
}

void Expect(const F& got, const F& want, const std::string& what) {
  EXPECT_NEAR(got.psi_dom, want.psi_dom, 1e-12) << what << ": psi_dom";
  EXPECT_NEAR(got.psi_sub, want.psi_sub, 1e-12) << what << ": psi_sub";
  EXPECT_NEAR(got.gamma_sup, want.gamma_sup, 1e-12) << what << ": gamma_sup";
  EXPECT_NEAR(got.gamma_inf, want.gamma_inf, 1e-12) << what << ": gamma_inf";
}

void Set_Kind(int kind) {
  BrueckenParam p = Default_Bruecken_Param();
  p.kind = kind;
  Set_Bruecken_Param(p);
}

// A case of a table: check type, bridge kind, table type, options[0], options[3], factors.
struct Case {
  int id, kind, table_type;
  F want;
  int option0 = 0, option3 = 0;
};

std::string Name(const Case& c) {
  return "type " + std::to_string(c.id) + ", kind " + std::to_string(c.kind) + ", table type " +
         std::to_string(c.table_type) + ", options " + std::to_string(c.option0) + "/" +
         std::to_string(c.option3);
}

void Check_Cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Set_Kind(c.kind);
    int options[20] = {};
    options[0] = c.option0;
    options[3] = c.option3;
    Expect(Factors(c.id, c.table_type, options), c.want, Name(c));
  }
}

class EinwFactors : public FactorTest {
 protected:
  // A load case in a new bridge-specific folder of the table type.
  Lastf* In_Folder(int table_type) {
    if (einw_ == nullptr) einw_ = Action(1, 1, 1);
    Ordner* o = Make_Ordner(einw_, nullptr, 2, "Ordner", table_type - 101);
    return Make_Lastf(++nr_, einw_, o, "LF");
  }
  Einw* einw_ = nullptr;
  int nr_ = 0;
};

TEST_F(EinwFactors, TypesWithoutFamilyTakeEveryTableTypeFully) {
  for (int t : {101, 104, 119, 127, 99, 128})
    Expect(Factors(500, t), {1, 1, 1, 0}, std::to_string(t));
}

TEST_F(EinwFactors, FixedTablesGiveZerosOutsideTheirTableTypes) {
  for (int id : {1, 2, 3, 311, 301, 317, 312, 316, 321, 322, 323, 324, 999})
    for (int t : {100, 128})
      Expect(Factors(id, t), {0, 0, 0, 0}, std::to_string(id) + "/" + std::to_string(t));
}

// Rows where a fixed table differs from its neighbours or from the other tables.
TEST_F(EinwFactors, FixedTableRows) {
  Check_Cases({
      // C1: possible settlement 0.4 as a number, bearing change 0, prestress 0.9.
      {1, kRoad, 108, {1, 1, 0.4, 0}},
      {3, kRoad, 109, {1, 1, 0, 0}},
      {311, kRoad, 126, {1, 1, 0.9, 0.9}},
      {2, kRoad, 110, {0, 0, 0, 0}},
      // C1: lane loads only on road bridges, railway load types only on railway bridges.
      {1, kRoad, 115, {1, 1, 1, 0}},
      {1, kRoad, 118, {1, 1, 1, 0}},
      {1, kFoot, 116, {0, 0, 0, 0}},
      {1, kRail, 117, {0, 0, 0, 0}},
      {1, kRail, 122, {1, 1, 1, 0}},
      {1, kRail, 125, {1, 1, 1, 0}},
      {1, kRoad, 123, {0, 0, 0, 0}},
      {1, kFoot, 124, {0, 0, 0, 0}},
      {1, kFoot, 113, {0, 0, 0, 0}},
      {1, kRail, 113, {1, 1, 1, 0}},
      // C2: 1.75 for permanent and traffic loads, temperature with fT (0.6).
      {317, kRoad, 101, {1, 1, 1.75, 1}},
      {301, kRoad, 110, {1, 1, 0.6, 0}},
      {301, kRail, 124, {1, 1, 1.75, 0}},
      {301, kRoad, 119, {1, 1, 1, 0}},
      // C3 to C9.
      {312, kRoad, 101, {1, 1, 0, 0}},
      {312, kRoad, 118, {0, 0, 0, 0}},
      {316, kRoad, 119, {0, 0, 0, 0}},
      {316, kRoad, 120, {1, 1, 0, 0}},
      {321, kRoad, 115, {0, 0, 0, 0}},
      {321, kRail, 117, {1, 1, 0, 0}},
      {321, kFoot, 118, {0, 0, 0, 0}},
      {322, kRoad, 119, {0, 1, 0, 0}},
      {322, kRoad, 104, {1, 1, 0, 0}},
      {323, kRoad, 107, {1, 0, 1, 0}},
      {323, kRoad, 108, {1, 0, 0.4, 0}},
      {323, kRoad, 116, {1, 0, 0.5, 0}},
      {323, kRail, 122, {1, 0, 0.5, 0}},
      {323, kFoot, 114, {1, 1, 0.5, 0}},
      {324, kRoad, 110, {1, 1, 0, 0}},
      {324, kRoad, 111, {1, 1, 1, 0}},
      {999, kRoad, 106, {1, 1, 1, 1}},
      {999, kRoad, 108, {1, 1, 0, 0}},
      {999, kRoad, 112, {1, 1, 1, 0}},
      {999, kRoad, 117, {1, 1, 1, 0}},
      {999, kRoad, 119, {0, 0, 0, 0}},
      {999, kRoad, 120, {1, 1, 0, 0}},
      {999, kRoad, 127, {1, 1, 1, 1}},
  });
}

// Under type 1 possible settlement is 0.4 as a number; under 301 it is fS, which only
// happens to be 0.4 as built in.
TEST_F(EinwFactors, ReductionFactorsFollowTheBridgeParameters) {
  Expect(Factors(301, 108), {1, 1, 0.4, 0}, "built in");
  BrueckenParam p = Default_Bruecken_Param();
  p.f_setzung = 0.5;
  p.f_temperatur = 0.7;
  Set_Bruecken_Param(p);
  Expect(Factors(301, 108), {1, 1, 0.5, 0}, "301, fS 0.5");
  Expect(Factors(301, 111), {1, 1, 0.7, 0}, "301, fT 0.7");
  Expect(Factors(1, 108), {1, 1, 0.4, 0}, "1 keeps its number");
  // B1: settlement fS·G[5], temperature fT·G[8] and fT·G[9] (road 1, 1.35, 0).
  Expect(Factors(331, 108), {1, 1, 0.5, 0}, "331");
  Expect(Factors(331, 110), {1, 0.8, 0.7 * 1.35, 0}, "331");
}

// "wahrscheinliche Stützensenkung" (107) drops out as soon as a load case lies in a folder of
// "mögliche Stützensenkung" (108); a folder of 108 without load cases, or a load case without
// folder, does not count.
TEST_F(EinwFactors, ProbableSettlementDropsOutBesidePossibleSettlement) {
  einw_ = Action(1, 1, 1);
  Make_Ordner(einw_, nullptr, 2, "leer", 108 - 101);
  Make_Lastf(9, einw_, nullptr, "ohne Ordner");
  for (int id : {301, 317}) Expect(Factors(id, 107), {1, 1, 0.4, 0}, std::to_string(id));
  Expect(Factors(331, 107), {1, 1, 0.4, 0}, "331");

  In_Folder(108);
  for (int id : {301, 317}) Expect(Factors(id, 107), {0, 0, 0, 0}, std::to_string(id));
  Expect(Factors(331, 107), {0, 0, 0, 0}, "331");
  Expect(Factors(1, 107), {1, 1, 1, 1}, "1 has no such condition");
}

// The track factor of LM71 and SW/0 (ψ1 0.8, 0.7, 0.6 for one, two, three or more loaded
// tracks: EN 1990 Annex A2, Table A2.3) follows the number of alternative railway load types.
TEST_F(EinwFactors, RailwayTrackFactorFollowsTheAlternativeLoadTypes) {
  const double want[] = {0.8, 0.7, 0.6, 0.6};
  for (int n = 1; n <= 4; ++n) {
    Free_All_Einw();
    einw_ = nullptr;
    Set_Kind(kRail);
    for (int i = 0; i < n; ++i) In_Folder(122);
    // B4, UIC71 positions (123): ψdom P1[0], ψsub P2[0].
    Expect(Factors(62, 123), {want[n - 1], 0, 1, 0}, std::to_string(n) + " load types");
    EXPECT_DOUBLE_EQ(Bruecken_Param.psi[kRail].psi1[6], want[n - 1]);
  }
}

TEST_F(EinwFactors, StoredTrackFactorOutlivesItsLoadCases) {
  Set_Kind(kRail);
  In_Folder(122);
  In_Folder(122);
  Factors(1, 101);
  Free_All_Einw();
  Factors(1, 101);
  EXPECT_DOUBLE_EQ(Bruecken_Param.psi[kRail].psi1[0], 0.7);
  EXPECT_DOUBLE_EQ(Bruecken_Param.psi[kRail].psi1[6], 0.7);

  // A road bridge stores nothing: one load type would have stored 0.8.
  Bruecken_Param.kind = kRoad;
  In_Folder(122);
  Factors(1, 101);
  EXPECT_DOUBLE_EQ(Bruecken_Param.psi[kRail].psi1[0], 0.7);
}

// Built-in values checked against the standards they come from, through the tables that read
// them.
TEST_F(EinwFactors, BuiltInParametersAgreeWithTheEurocodes) {
  Check_Cases({
      // EN 1990 Annex A2, Table A2.4(B): permanent actions γG,sup 1.35, γG,inf 1.00.
      {331, kRoad, 101, {1, 1, 1.35, 1}},
      {331, kRail, 102, {1, 1, 1.35, 1}},
      // Table A2.4(B), note: γQ 1.45 for rail traffic (LM71, SW/0, groups 11 to 31); Table
      // A2.3: ψ0 of LM71 0.80.
      {331, kRail, 123, {1, 0.8, 1.45, 0}},
      // Table A2.1: ψ0 of the tandem system 0.75 and of the distributed load 0.40.
      {331, kRoad, 118, {1, 0.75, 1.5, 0}},
      {331, kRoad, 113, {1, 0.4, 1.5, 0}},
      // Table A2.1: ψ1 of the tandem system 0.75, of the distributed load 0.40; thermal
      // actions ψ1 0.6, ψ2 0.5.
      {62, kRoad, 118, {0.75, 0.2, 1, 0}},
      {62, kRoad, 115, {0.4, 0.2, 1, 0}},
      {62, kRoad, 110, {0.6, 0.5, 1, 0}},
      // Table A2.2: footbridges, ψ0 and ψ1 of gr1 0.40.
      {331, kFoot, 114, {1, 0.4, 1.5, 0}},
      {62, kFoot, 114, {0.4, 0.2, 1, 0}},
      // A2.2.6(1), Note 2: infrequent values 0.80 for gr1a and thermal actions, 0.60 for
      // wind in persistent situations.
      {64, kRoad, 117, {0.8, 0.4, 1, 0}},
      {64, kRoad, 111, {0.8, 0.6, 1, 0}},
      {64, kRoad, 112, {0.6, 0.5, 1, 0}},
      // EN 1992-1-1, 5.10.9(1)P: rsup 1.05 and rinf 0.95 for pre-tensioning or unbonded
      // tendons, 1.10 and 0.90 for post-tensioning with bond.
      {62, kRoad, 105, {1, 1, 1.05, 0.95}},
      {62, kRoad, 106, {1, 1, 1.1, 0.9}},
  });
}

// Rows of the built-in tables where a table differs from its neighbours.
TEST_F(EinwFactors, BuiltInTableRows) {
  Check_Cases({
      // B1: footway loads with half the traffic factors on road bridges; railway wind
      // without factor (G[10] = 0).
      {331, kRoad, 114, {1, 0.4, 0.75, 0}},
      {336, kFoot, 114, {1, 0.4, 1.5, 0}},
      {331, kRail, 114, {1, 0.8, 1.45, 0}},
      {331, kRail, 112, {1, 0.6, 0, 0}},
      {331, kRoad, 112, {1, 0.3, 1.5, 0}},
      {331, kRoad, 119, {0, 0, 1.5, 0}},
      {331, kRoad, 120, {0, 0, 1.5, 1.5}},
      {331, kFoot, 113, {0, 0, 0, 0}},
      {331, kRail, 125, {1, 0, 1.45, 0}},
      // B2, B3.
      {332, kRoad, 120, {1, 1, 1, 1}},
      {337, kRoad, 110, {0.6, 0.5, 0.6, 0}},
      {333, kRoad, 119, {1, 1, 1, 1}},
      {338, kRoad, 118, {0.2, 0.2, 1, 0}},
      {333, kRoad, 104, {1, 1, 0, 0}},
      // B4 (62, 353, 372 with options[0] other than 2).
      {353, kRoad, 114, {0.4, 0.2, 0.5, 0}},
      {372, kFoot, 114, {0.4, 0.2, 1, 0}, 1},
      {62, kRoad, 119, {1, 1, 0, 0}},
      // B5 (63): nothing on pedestrian bridges; prestress with rsup on both sides.
      {63, kFoot, 101, {0, 0, 0, 0}},
      {63, kFoot, 126, {0, 0, 0, 0}},
      {63, kRoad, 105, {1, 1, 1.05, 1.05}},
      {63, kRail, 110, {0.6, 0.6, 1, 1}},
      {63, kRoad, 121, {1, 1, 1, 0}},
      {63, kRoad, 126, {1, 1, 1.05, 0.95}},
      // B6: non-frequent ψ1 leads, frequent ψ1 accompanies.
      {64, kRoad, 118, {0.8, 0.75, 1, 0}},
      {541, kFoot, 114, {0.8, 0.4, 1, 0}},
      {361, kRail, 114, {0.8, 0.5, 1, 0}},
      // B7 (342).
      {342, kRoad, 112, {0.5, 0, 1, 0}},
      {342, kFoot, 112, {0, 0, 0, 0}},
      {342, kRail, 107, {1, 1, 1, 1}},
      // B8 (350, 351): temperature accompanies with PU (0), 109 keeps ψ.
      {350, kRoad, 110, {1, 0, 1, 0}},
      {351, kRoad, 109, {1, 1, 0, 0}},
      {350, kRail, 114, {1, 0.8, 1, 0}},
      // B10 (355; 373 with options[0] other than 2).
      {355, kRoad, 113, {0.2, 0.2, 1, 0}},
      {373, kRoad, 110, {0.5, 0.5, 1, 0}, 0},
      // B11 (360): temperature and lane loads get ψ but no γ.
      {360, kRoad, 110, {0.8, 0.6, 0, 0}},
      {360, kRoad, 111, {0.8, 0.6, 0, 0}},
      {360, kRoad, 113, {0.8, 0.4, 0, 0}},
      {360, kRoad, 117, {0.8, 0.4, 0, 0}},
      {360, kRoad, 118, {0.8, 0.75, 0, 0}},
      {360, kRoad, 102, {0, 0, 0, 0}},
      {360, kRoad, 112, {0.6, 0.5, 1, 0}},
      // B12, B13 (364): no own weight G1, prestress with subsequent bond without γ.
      {362, kRoad, 101, {1, 1, 1, 1}},
      {364, kRoad, 101, {0, 0, 0, 0}},
      {364, kRoad, 102, {1, 1, 1, 1}},
      {364, kRoad, 105, {1, 1, 1, 1}},
      {364, kRoad, 106, {1, 1, 0, 0}},
      {364, kRail, 124, {0, 0, 1, 0}},
      // B14 (380).
      {380, kRoad, 119, {1, 1, 0, 0}},
      {380, kRail, 123, {0.8, 0, 1, 0}},
      // B15 to B17: 371, 372, 373 with options[0] 2; the subsequent bond 1.1 / 0.95 fixed.
      {372, kRoad, 106, {1, 1, 1.1, 0.95}, 2},
      {372, kRoad, 105, {1, 1, 1.05, 0.95}, 2},
      {372, kRoad, 110, {0.6, 0.5, 1, 0}, 2},
      {373, kRoad, 113, {0, 0, 0, 0}, 2},
      {373, kRoad, 112, {0, 0, 1, 0}, 2},
      {371, kRoad, 115, {0, 0, 0, 0}, 2},
      {371, kRoad, 115, {0.8, 0.4, 1, 0}, 1},
  });
}

// Check types 343 and 543 give the vehicle LM3 (121) γsup by options[3]; 63 keeps 1.
TEST_F(EinwFactors, VehicleLM3FactorFollowsOption3) {
  Check_Cases({
      {343, kRoad, 121, {1, 1, 1.4, 0}, 0, 1},
      {343, kRail, 121, {1, 1, 1.75, 0}, 0, 2},
      {543, kRoad, 121, {1, 1, 1.75, 0}, 0, 2},
      {543, kRoad, 121, {1, 1, 1, 0}, 0, 0},
      {543, kFoot, 121, {0, 0, 0, 0}, 0, 2},
      {343, kRoad, 123, {1, 1, 1, 0}, 0, 2},
      {63, kRoad, 121, {1, 1, 1, 0}, 0, 2},
  });
}

// A record replaced from outside with a bridge kind no table knows reads no parameter row:
// the tables give zeros, the default of types without a family stays.
TEST_F(EinwFactors, UnknownBridgeKindFindsNoRow) {
  int option3[20] = {0, 0, 0, 2};
  for (int kind : {-1, 3}) {
    Set_Kind(kind);
    Expect(Factors(331, 101), {0, 0, 0, 0}, "331, kind " + std::to_string(kind));
    Expect(Factors(1, 101), {0, 0, 0, 0}, "1, kind " + std::to_string(kind));
    Expect(Factors(343, 121, option3), {0, 0, 0, 0}, "343, kind " + std::to_string(kind));
    Expect(Factors(500, 101), {1, 1, 1, 0}, "500, kind " + std::to_string(kind));
  }
}

// Check type 61 takes B1, B2 or B3 by the design situation of the selection.
TEST_F(EinwFactors, SituationChoosesTheFamilyOfType61) {
  const struct {
    int situation;
    F want;
  } cases[] = {{-1, {0, 0, 1.5, 1.5}}, {0, {0, 0, 1.5, 1.5}}, {1, {1, 1, 1, 1}}, {2, {0, 0, 1, 1}}};
  for (const auto& c : cases) {
    Bruecken_Situation = c.situation;
    Expect(Factors(61, 120), c.want, "situation " + std::to_string(c.situation));
  }
}

// B9 and B15 take the scatter factors of the prestressing force from the annex's EC2 block,
// not from the bridge parameters, which B4 and B16 read.
TEST_F(EinwFactors, AnnexScatterFactorsInTables9And15) {
  NadEC2* ec2 = Get_NAD_EC2();
  ASSERT_NE(ec2, nullptr);
  ec2->r_sup_immediate = 1.07;
  ec2->r_sup_post = 1.12;
  ec2->r_inf_immediate = 0.93;
  ec2->r_inf_post = 0.88;
  BrueckenParam p = Default_Bruecken_Param();
  p.r_sup_sofort = 1.2;
  p.r_inf_sofort = 0.8;
  Set_Bruecken_Param(p);
  int option2[20] = {2};
  Expect(Factors(352, 105), {1, 1, 1.07, 0.93}, "352, 105");
  Expect(Factors(352, 106), {1, 1, 1.12, 0.88}, "352, 106");
  Expect(Factors(371, 126), {1, 1, 1.07, 0.93}, "371, 126");
  Expect(Factors(371, 105, option2), {1, 1, 1.07, 0.93}, "371 option 2, 105");
  Expect(Factors(371, 106, option2), {1, 1, 1.1, 0.95}, "371 option 2, 106");
  Expect(Factors(62, 105), {1, 1, 1.2, 0.8}, "62, 105");
  Expect(Factors(372, 126, option2), {1, 1, 1.2, 0.8}, "372 option 2, 126");
}

// The lookup the calculation side asks through its editor bridge is this one.
TEST_F(EinwFactors, CalculationSideReachesTheLookup) {
  Register_Editor_Hooks();
  const auto lookup = Get_Einw_Editor_Bridge().Get_Einw_Factors;
  ASSERT_NE(lookup, nullptr);
  F f{};
  lookup(322, 119, nullptr, &f.psi_dom, &f.psi_sub, &f.gamma_sup, &f.gamma_inf);
  Expect(f, {0, 1, 0, 0}, "322, 119");
}

// The tables over the national annex. Each test runs on a block of its own in place of the
// active set's EC0 block, starting from the defaults, and on the EC2 block of the
// recommended values with its first int 0.
class AnnexFactors : public EinwFactors {
 protected:
  void SetUp() override {
    EinwFactors::SetUp();
    Init_NAD_EC0(&ec0_);
    Set_NAD_EC0_Stand_In(&ec0_);
    ec2_ = Get_NAD_EC2();
    ASSERT_NE(ec2_, nullptr);
    Init_NAD_EC2_Standard(ec2_);
    ec2_->variant = 0;
  }

  // Every bridge word of the EC0 block and the four scatter factors of the EC2 block
  // different from each other, so that a value read tells which word it came from.
  void Distinct_Words() {
    for (int n = 105; n <= 383; ++n) Ec0Word(n) = 2.0 + n / 1000.0;
    for (int n = 155; n <= 158; ++n) Ec2Word(n) = 3.0 + n / 1000.0;
  }

  // Word n of the EC0 block found by its meaning, not by its offset: 105 + 30·s + 2·r is γsup
  // (γinf the word after) of bridge row r in situation s; 225, 267 and 288 + 3·r + j are ψj of
  // road, footbridge and railway row r; 381 to 383 the track factors.
  double& Ec0Word(int n) {
    NadGamma* groups[4] = {ec0_.gamma_bridge_persistent, ec0_.gamma_bridge_accidental,
                           ec0_.gamma_bridge_earthquake, ec0_.gamma_bridge_sls};
    const auto psi = [](NadPsiBridge* rows, int i) -> double& {
      NadPsiBridge& r = rows[i / 3];
      return i % 3 == 0 ? r.psi0 : i % 3 == 1 ? r.psi1 : r.psi2;
    };
    if (n >= 381) return ec0_.alpha_tracks[n - 381];
    if (n >= 288) return psi(ec0_.psi_rail_bridge, n - 288);
    if (n >= 267) return psi(ec0_.psi_footbridge, n - 267);
    if (n >= 225) return psi(ec0_.psi_road_bridge, n - 225);
    NadGamma& g = groups[(n - 105) / 30][(n - 105) % 30 / 2];
    return (n - 105) % 2 == 0 ? g.sup : g.inf;
  }
  // R155 to R158: upper immediate and subsequent bond, lower immediate and subsequent bond.
  double& Ec2Word(int n) {
    double* words[] = {&ec2_->r_sup_immediate, &ec2_->r_sup_post, &ec2_->r_inf_immediate,
                       &ec2_->r_inf_post};
    return *words[n - 155];
  }

  // The value a table's term stands for, taken from the blocks by word meaning. The traffic
  // factors of check type 542 are those of a first EC2 int 0.
  double Value(const einw_table::Term& t) {
    using einw_table::Mul;
    using einw_table::Src;
    static constexpr double kTraffic[] = {0.3, 0.15, 0.7};
    double v = t.k;
    switch (t.src) {
      case Src::Num: break;
      case Src::E: v *= Ec0Word(t.index); break;
      case Src::R: v *= Ec2Word(t.index); break;
      case Src::Traffic: v *= kTraffic[t.index]; break;
      default: ADD_FAILURE() << "an annex table reads a built-in bridge parameter"; break;
    }
    if (t.mul == Mul::FS) v *= Bruecken_Param.f_setzung;
    if (t.mul == Mul::FT) v *= Bruecken_Param.f_temperatur;
    if (t.mul == Mul::R) v *= Ec2Word(t.r_word);
    return v;
  }

  // Load cases in folders of table types 108 and 122, n of each.
  void Load_Cases(int n108, int n122) {
    Free_All_Einw();
    einw_ = nullptr;
    for (int i = 0; i < n108; ++i) In_Folder(108);
    for (int i = 0; i < n122; ++i) In_Folder(122);
  }

  NadEC0 ec0_{};
  NadEC2* ec2_ = nullptr;
};

// A check type reading an annex table: id, options[0], Bruecken_Situation.
struct Reader {
  int id, option0 = 0, situation = -1;
};

// The check types that read tables N1 to N17.
const std::vector<std::vector<Reader>> kAnnexReaders = {
    {{531}, {536}, {91, 0, -1}, {91, 0, 0}},
    {{532}, {537}, {91, 0, 1}},
    {{533}, {538}, {91, 0, 2}},
    {{92}, {551}},
    {{93}},
    {{94}, {550}, {571, 3}, {572, 4}},
    {{542}},
    {{561}},
    {{562}},
    {{564}},
    {{571, 1}},
    {{571, 2}},
    {{571, 4}},
    {{572, 1}},
    {{572, 2}},
    {{572, 3}},
    {{572, 5}},
};

F Read(const Reader& r, int table_type) {
  Bruecken_Situation = r.situation;
  int options[20] = {r.option0};
  return Factors(r.id, table_type, options);
}

// Every cell of every row, for each bridge kind the row holds for and each check type that
// reads the table, equals the annex word the row names, read from the block by the word's
// meaning: once with the defaults, once with every word different, where a word read one off
// or a check type sent to the wrong table shows.
TEST_F(AnnexFactors, EveryCellIsTheWordItNames) {
  for (const bool distinct : {false, true}) {
    if (distinct) Distinct_Words();
    for (int n = 1; n <= 17; ++n) {
      const auto table = Annex_Factor_Table(n);
      ASSERT_FALSE(table.empty()) << n;
      for (const einw_table::Row& row : table) {
        using einw_table::If108;
        using einw_table::If122;
        const int n122 = row.tracks == If122::One ? 1 : row.tracks == If122::Two ? 2
                         : row.tracks == If122::Other                           ? 3
                                                                                : 0;
        Load_Cases(row.cond == If108::Some ? 1 : 0, n122);
        for (int kind = 0; kind < 3; ++kind) {
          if ((row.kinds & (1 << kind)) == 0) continue;
          Set_Kind(kind);
          const F want{Value(row.psi_dom), Value(row.psi_sub), Value(row.gamma_sup),
                       Value(row.gamma_inf)};
          for (int t = row.lo; t <= row.hi; ++t)
            for (const Reader& r : kAnnexReaders[n - 1])
              Expect(Read(r, t), want,
                     "N" + std::to_string(n) + " by " + std::to_string(r.id) + "/" +
                         std::to_string(r.option0) + ", kind " + std::to_string(kind) +
                         ", table type " + std::to_string(t) +
                         (distinct ? ", distinct words" : ", defaults"));
        }
      }
    }
  }
}

// No folder kind falls through a table: for every bridge kind, table type and number of load
// cases of types 108 and 122 some row holds.
TEST_F(AnnexFactors, EveryTableTypeHasARow) {
  using einw_table::If108;
  using einw_table::If122;
  for (int n = 1; n <= 17; ++n)
    for (int kind = 0; kind < 3; ++kind)
      for (int t = 101; t <= 127; ++t)
        for (int n108 = 0; n108 <= 1; ++n108)
          for (int n122 = 0; n122 <= 3; ++n122) {
            bool found = false;
            for (const einw_table::Row& r : Annex_Factor_Table(n))
              found = found ||
                      (t >= r.lo && t <= r.hi && (r.kinds & (1 << kind)) != 0 &&
                       (r.cond == If108::Any || (r.cond == If108::Some) == (n108 > 0)) &&
                       (r.tracks == If122::Any || (r.tracks == If122::One && n122 == 1) ||
                        (r.tracks == If122::Two && n122 == 2) ||
                        (r.tracks == If122::Other && n122 != 1 && n122 != 2)));
            EXPECT_TRUE(found) << "N" << n << ", kind " << kind << ", table type " << t
                               << ", " << n108 << " x 108, " << n122 << " x 122";
          }
}

// With the defaults, values checked against EN 1990 Annex A2 through the tables that read
// them (γ of road and foot traffic is the defaults' 1.50; serviceability γ 1.00 and 0).
TEST_F(AnnexFactors, DefaultsAgreeWithTheEurocode) {
  Check_Cases({
      // Table A2.4(B): permanent actions γG,sup 1.35, γG,inf 1.00.
      {531, kRoad, 101, {1, 1, 1.35, 1}},
      // Table A2.4(B), note: γQ 1.45 for rail traffic; Table A2.3: ψ0 of LM71 0.80.
      {531, kRail, 123, {1, 0.8, 1.45, 0}},
      // Table A2.1: ψ0 of the tandem system 0.75, ψ1 0.75 and ψ2 0; thermal actions ψ0 0.6,
      // ψ1 0.6, ψ2 0.5.
      {536, kRoad, 118, {1, 0.75, 1.5, 0}},
      {92, kRoad, 118, {0.75, 0, 1, 0}},
      {94, kRoad, 110, {1, 0.6, 1, 0}},
      {92, kRoad, 111, {0.6, 0.5, 1, 0}},
      // Table A2.2: footbridges, ψ0 of gr1 0.40, ψ0 of thermal actions 0.6.
      {531, kFoot, 114, {1, 0.4, 1.5, 0}},
      {561, kFoot, 110, {1, 0.6, 1, 0}},
  });
}

// A changed annex word takes effect at the next call, in every table that reads it and
// nowhere else: E219 is γsup of temperature in the serviceability checks.
TEST_F(AnnexFactors, ChangedWordReachesItsCellsAtTheNextCall) {
  const auto all = [&] {
    std::vector<F> cells;
    for (int n = 1; n <= 17; ++n)
      for (int kind = 0; kind < 3; ++kind) {
        Set_Kind(kind);
        for (int t = 100; t <= 128; ++t) cells.push_back(Read(kAnnexReaders[n - 1][0], t));
      }
    return cells;
  };
  const std::vector<F> before = all();
  Ec0Word(219) = 1.23;
  ASSERT_EQ(ec0_.gamma_bridge_sls[12].sup, 1.23);
  const std::vector<F> after = all();

  std::size_t i = 0;
  for (int n = 1; n <= 17; ++n)
    for (int kind = 0; kind < 3; ++kind)
      for (int t = 100; t <= 128; ++t, ++i) {
        // N11 has no temperature on road and pedestrian bridges.
        const bool reads = (n == 4 || n == 6 || n >= 8) && (t == 110 || t == 111) &&
                           (n != 11 || kind == kRail);
        const std::string what =
            "N" + std::to_string(n) + ", kind " + std::to_string(kind) + ", " + std::to_string(t);
        const F want = reads ? F{before[i].psi_dom, before[i].psi_sub, 1.23, before[i].gamma_inf}
                             : before[i];
        Expect(after[i], want, what);
      }
}

// Railway load positions under 92 and 572 take the track factor as ψdom by the number of
// load cases of alternative railway load types: E381 for one, E382 for two, E383 for none or
// three and more. The annex's factors differ here from the bridge parameters' 0.8, 0.7, 0.6.
TEST_F(AnnexFactors, TrackFactorFollowsTheAlternativeLoadTypes) {
  ec0_.alpha_tracks[0] = 0.81;
  ec0_.alpha_tracks[1] = 0.72;
  ec0_.alpha_tracks[2] = 0.63;
  const double want[] = {0.63, 0.81, 0.72, 0.63, 0.63};
  for (int count = 0; count <= 4; ++count) {
    Load_Cases(0, count);
    Set_Kind(kRail);
    for (const Reader& r : {Reader{92}, Reader{551}, Reader{572, 1}, Reader{572, 2}})
      for (int t : {123, 124, 125})
        EXPECT_DOUBLE_EQ(Read(r, t).psi_dom, want[count])
            << r.id << "/" << r.option0 << ", " << t << ", " << count << " load cases";
  }
}

// Table N5 (check type 93) has nothing for pedestrian bridges and nothing for wind, traffic,
// earthquake and accidental loads (112 to 120) on any bridge.
TEST_F(AnnexFactors, FrequentTableLeavesOutFootbridgesAndVariableLoads) {
  Distinct_Words();
  for (int kind = 0; kind < 3; ++kind) {
    Set_Kind(kind);
    for (int t = 101; t <= 127; ++t)
      if (kind == kFoot || (t >= 112 && t <= 120))
        Expect(Factors(93, t), {0, 0, 0, 0}, std::to_string(kind) + ", " + std::to_string(t));
  }
  // The scatter factors there are the annex's R155 to R157, not the bridge parameters'.
  Set_Kind(kRoad);
  Expect(Factors(93, 105), {1, 1, 3.155, 3.155}, "105");
  Expect(Factors(93, 106), {1, 1, 3.156, 3.156}, "106");
  Expect(Factors(93, 126), {1, 1, 3.155, 3.157}, "126");
}

TEST_F(AnnexFactors, Table571WithOption1TakesTemperatureOnlyOnRailwayBridges) {
  Distinct_Words();
  int option1[20] = {1};
  for (int kind : {kRoad, kFoot}) {
    Set_Kind(kind);
    Expect(Factors(571, 110, option1), {0, 0, 0, 0}, std::to_string(kind));
  }
  Set_Kind(kRail);
  // E374, E374, E219, E220.
  Expect(Factors(571, 110, option1), {2.374, 2.374, 2.219, 2.220}, "railway");
}

// Check type 542 takes its traffic factors from the first int of the EC2 block: 0.3, 0.15 and
// 0.7 while it is 0, else 1.0, 0.5 and 1.0.
TEST_F(AnnexFactors, TrafficFactorsOf542FollowTheFirstEc2Int) {
  const struct {
    int kind, table_type;
    double gamma_sup_0, gamma_sup_1;
  } cases[] = {
      {kRoad, 114, 0.15, 0.5}, {kFoot, 114, 0.3, 1.0}, {kRail, 114, 0.3, 1.0},
      {kRoad, 113, 0.3, 1.0},  {kRoad, 116, 0.3, 1.0}, {kRoad, 118, 0.7, 1.0},
      {kRoad, 112, 1.0, 1.0},
  };
  for (const int variant : {0, 1}) {
    ec2_->variant = variant;
    for (const auto& c : cases) {
      Set_Kind(c.kind);
      EXPECT_DOUBLE_EQ(Factors(542, c.table_type).gamma_sup,
                       variant == 0 ? c.gamma_sup_0 : c.gamma_sup_1)
          << "kind " << c.kind << ", " << c.table_type << ", first int " << variant;
    }
  }
}

// A table type outside 101 to 127 gets fixed values from the annex tables.
TEST_F(AnnexFactors, TableTypesOutsideTheRangeGetFixedValues) {
  for (int n = 1; n <= 17; ++n) {
    const F want = n <= 3 ? F{0, 0, 1.5, 1} : n == 5 ? F{0, 0, 0, 0} : F{1, 1, 1, 1};
    for (const Reader& r : kAnnexReaders[static_cast<std::size_t>(n - 1)])
      for (int t : {0, 100, 128})
        Expect(Read(r, t), want, "N" + std::to_string(n) + " by " + std::to_string(r.id) + ", " +
                                     std::to_string(t));
  }
}

// 571 and 572 with an options[0] for which no table is listed leave the caller's variables
// at 0, not at what they held before.
TEST_F(AnnexFactors, UnlistedOptionOf571And572GivesZeros) {
  for (const Reader& r : {Reader{571, 0}, Reader{571, 5}, Reader{571, 6}, Reader{572, 0},
                          Reader{572, 6}, Reader{572, -1}})
    Expect(Read(r, 101), {0, 0, 0, 0}, std::to_string(r.id) + "/" + std::to_string(r.option0));
}

}  // namespace
