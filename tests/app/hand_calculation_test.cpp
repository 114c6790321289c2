// The hand calculations beside the examples, run: each example is calculated headless, the
// ordinates its hand calculation takes from the document are read from the stage list, the
// hand calculation is done again from them, and every number it derives is compared with
// the figure the document prints. One fixture per example, each naming the file it follows:
//   examples/spundwand_verankert/hand_calculation.md   (HandCalculationSpundwandVerankert)
//   examples/bohrpfahlwand_kragarm/hand_calculation.md (HandCalculationBohrpfahlwandKragarm)
// The soldier-pile example (traegerbohlwand_eab) has no hand calculation beside it. An
// anchored wall fixed after Blum, edited from spundwand_verankert, has its hand calculation
// in the comment of its test (HandCalculation).
//
// Tolerances: a printed figure is met within half its last printed digit, a number of the
// hand calculation within the difference the file states between it and the document (or
// its own rounding); each is below 1 % of the number, so a change of any expected value by
// 1 % fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/program_process.h"
#include "app/stage_list.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

// A piecewise linear pressure diagram e(z) through the points (z, e), with a jump where a
// depth stands twice; beyond the last point it runs on along its last straight line.
struct Ordinates {
  std::vector<std::pair<double, double>> points;

  // Resultant force and its moment about z_ref of the diagram from its top down to z.
  std::pair<double, double> force_and_moment(double z, double z_ref) const {
    double force = 0.0, moment = 0.0;
    auto add = [&](double z0, double e0, double z1, double e1) {
      if (z1 <= z0) return;
      const double f = (e0 + e1) / 2.0 * (z1 - z0);
      // Trapezoid: rectangle e0 at the middle, triangle (e1 - e0) at two thirds.
      moment += e0 * (z1 - z0) * ((z0 + z1) / 2.0 - z_ref) +
                (e1 - e0) / 2.0 * (z1 - z0) * (z0 + 2.0 * (z1 - z0) / 3.0 - z_ref);
      force += f;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const auto [z0, e0] = points[i];
      const auto [z1, e1] = points[i + 1];
      if (z0 >= z) break;
      if (z1 <= z0) continue;  // a jump
      const bool last = i + 2 == points.size();
      const double end = (z1 < z && !last) ? z1 : z;
      add(z0, e0, end, e0 + (e1 - e0) * (end - z0) / (z1 - z0));
    }
    return {force, moment};
  }
  double force(double z) const { return force_and_moment(z, 0.0).first; }
};

// The (z, column) pairs of a table's rows.
Ordinates column(const std::vector<std::vector<double>>& rows, std::size_t c) {
  Ordinates o;
  for (const auto& row : rows)
    if (row.size() > c) o.points.emplace_back(row[0], row[c]);
  return o;
}

// The root of f in [lo, hi] by bisection (f changes its sign there).
double root(const std::function<double(double)>& f, double lo, double hi) {
  EXPECT_LT(f(lo) * f(hi), 0.0) << "no sign change in [" << lo << ", " << hi << "]";
  for (int i = 0; i < 80; ++i) {
    const double mid = (lo + hi) / 2.0;
    ((f(lo) > 0.0) == (f(mid) > 0.0) ? lo : hi) = mid;
  }
  return (lo + hi) / 2.0;
}

// The row of a table whose first column is `key`.
std::vector<double> row_of(const std::vector<std::vector<double>>& rows, double key) {
  for (const auto& row : rows)
    if (!row.empty() && std::fabs(row[0] - key) < 1e-6) return row;
  ADD_FAILURE() << "no row " << key;
  return {};
}

const double kTan15 = std::tan(15.0 * std::numbers::pi / 180.0);
const double kCos15 = std::cos(15.0 * std::numbers::pi / 180.0);

// The ordinates (z, e) of a table's rows as a function of z, linear between them and run on
// below the last along its last straight line.
std::function<double(double)> run_on(std::vector<std::vector<double>> rows) {
  return [rows = std::move(rows)](double z) {
    std::size_t i = 0;
    while (i + 2 < rows.size() && z > rows[i + 1][0]) ++i;
    const double z1 = rows[i][0], z2 = rows[i + 1][0];
    return rows[i][1] + (rows[i + 1][1] - rows[i][1]) * (z - z1) / (z2 - z1);
  };
}

}  // namespace

// examples/spundwand_verankert/hand_calculation.md: stage 2 "Endaushub" (z_A = 8.00 m),
// grouted anchor at z_a = 2.50 m inclined 15°, free earth support, governing LK 8.
class HandCalculationSpundwandVerankert : public testing::Test {
 protected:
  static void SetUpTestSuite() { list_ = calculated_stage("spundwand_verankert", 1).release(); }
  static void TearDownTestSuite() {
    delete list_;
    list_ = nullptr;
  }
  static const StageList& list() { return *list_; }
  // The rows of the ordinate table of LK 8 on one side ("Aktivseite", "Passivseite") in the
  // chapter whose heading holds `chapter`.
  static std::vector<std::vector<double>> lk8(const std::string& chapter, const char* side) {
    const std::size_t at = list().find(chapter);
    return list().table(list().find(std::string("LK 8, ") + side, at));
  }
  static StageList* list_;
};
StageList* HandCalculationSpundwandVerankert::list_ = nullptr;

// Section "Ordinates taken from the document" and "Moment about the anchor": the design
// ordinates of the earth-resistance chapter, the root t of the moment equilibrium about the
// anchor, the foot the document prints 0.01 m below it, and the horizontal equilibrium.
TEST_F(HandCalculationSpundwandVerankert, EmbedmentAndAnchorForceFollowTheFreeEarthSupport) {
  const auto active = lk8("Nachweis des Erdwiderlagers gemäß", "Aktivseite");
  auto passive = lk8("Nachweis des Erdwiderlagers gemäß", "Passivseite");
  ASSERT_EQ(active.size(), 4u);
  ASSERT_EQ(passive.size(), 3u);
  // The chapter prints the earth resistance as its check mobilises it (the wall pinned at the
  // toe, the pin taking no force): the design ordinates are the printed ones over that part.
  const double mobilised = list().number(R"(Erdwiderstand zu ([0-9.]+) % mobilisiert)",
                                         list().find("LK 8, Passivseite", list().find("Nachweis des Erdwiderlagers gemäß"))) /
                           100.0;
  EXPECT_NEAR(mobilised, 0.9976, 0.00005);
  for (std::vector<double>& row : passive) row[1] /= mobilised;
  const double want_active[4][2] = {{0.00, 3.37}, {3.00, 20.64}, {8.00, 96.07}, {13.77, 88.20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(active[i][0], want_active[i][0], 0.005);
    EXPECT_NEAR(active[i][1], want_active[i][1], 0.005);
  }
  EXPECT_NEAR(passive[2][0], 13.77, 0.005);
  // 202.485 to within micrometres of the foot: the document prints 202.48 or 202.49 as the
  // root's last digits fall, and the values that follow from it move by their last digit.
  // The mobilised part is printed to 0.01 %: 201.99 / 0.9976 = 202.47 within 0.01 kN/m².
  EXPECT_NEAR(passive[2][1], 202.485, 0.015);
  // e_ph,d(z) = 35.094 (z - 8.00) (35.092 from 202.48), e_ah,d(z) = 96.07 - 1.364 (z - 8.00)
  // below the excavation.
  const double k_p = passive[2][1] / (passive[2][0] - 8.0);
  EXPECT_NEAR(k_p, 35.093, 0.003);
  EXPECT_NEAR((active[3][1] - active[2][1]) / (active[3][0] - 8.0), -1.364, 0.001);

  const Ordinates e_a = column(active, 1);
  const Ordinates e_p = column(passive, 1);
  // The two trapezoids above the excavation: 36.02 kN/m and 291.78 kN/m.
  EXPECT_NEAR(e_a.force(3.0), 36.02, 0.006);
  EXPECT_NEAR(e_a.force(8.0) - e_a.force(3.0), 291.78, 0.006);
  const auto unbalanced = [&](double t) {
    return e_a.force_and_moment(8.0 + t, 2.5).second - e_p.force_and_moment(8.0 + t, 2.5).second;
  };
  const double t = root(unbalanced, 5.0, 6.5);
  EXPECT_NEAR(t, 5.758, 0.001);
  // Document: z_0 = 13.77 m, t_1 = 5.77 m, 0.01 m below the root.
  EXPECT_NEAR(list().number(R"(Fußpunkt bei: z0 = ([0-9.]+) m)"), 8.0 + 5.758 + 0.01, 0.005);
  EXPECT_NEAR(list().number(R"(Einbindetiefe t1 = ([0-9.]+))"), 5.758 + 0.01, 0.005);

  const double sum_e_ah = e_a.force(8.0 + t);
  const double e_ph = e_p.force(8.0 + t);
  EXPECT_NEAR(sum_e_ah, 858.4, 0.05);
  EXPECT_NEAR(e_ph, 581.8, 0.05);
  EXPECT_NEAR(sum_e_ah - e_ph, 276.6, 0.05);
  EXPECT_NEAR((sum_e_ah - e_ph) / kCos15, 286.3, 0.05);

  // "Comparison with the document": the anchor of LK 8, V_y = 276.69 kN/m (0.05 % above the
  // hand value), V_z = V_y tan 15° = 74.14 kN/m.
  const std::string line = list().lines[list().find("   8  Anker 1 ")];
  std::smatch m;
  ASSERT_TRUE(std::regex_search(line, m, std::regex(R"(15\.00 +([0-9.]+) +([0-9.]+))")));
  const double v_y = std::stod(m[1].str()), v_z = std::stod(m[2].str());
  EXPECT_NEAR(v_y, 276.6, 0.1);
  EXPECT_NEAR(v_z, 74.14, 0.005);
  EXPECT_NEAR(v_z, v_y * kTan15, 0.005);
  // The earth-resistance check of LK 8 is used to the full there.
  EXPECT_NEAR(list().number(R"(Ausnutzung umax = ([0-9.]+) \S+ 1 => Nachweis erfüllt)",
                            list().find("Nachweis des Erdwiderlagers (Horizontalkräfte)")),
              1.00, 0.005);
}

// Section "The anchor's vertical component and the sinking of the wall": the toe resistance,
// the rows of combinations 8 and 6 and the deep slip joint of combination 8.
TEST_F(HandCalculationSpundwandVerankert, SinkingCheckTakesTheAnchorsVerticalComponent) {
  const std::size_t chapter = list().find("Nachweis gegen Versagen durch Vertikalbewegung");
  const double g = list().number(R"(Wandeigengewicht G = ([0-9.]+) kN/m)", chapter);
  EXPECT_NEAR(g, 23.33, 0.005);
  const double a_b = list().number(R"(Ab = 0\.5980 \* 0\.499 = ([0-9.]+) m)", chapter);
  EXPECT_NEAR(a_b, 0.5980 * 0.499, 0.00005);
  const double q_bk = list().number(R"(qb,k = 600 \+ 120 \* \(zF - te - 0\.5\) = .* = ([0-9.]+) kN/m)", chapter);
  EXPECT_NEAR(q_bk, 600.0 + 120.0 * (14.9180 - 8.0 - 0.5), 0.005);
  EXPECT_NEAR(q_bk, 1370.16, 0.005);
  const double r_1bk = list().number(R"(R1b,k = Ab \* qb,k = .* = ([0-9.]+) kN/m)", chapter);
  EXPECT_NEAR(r_1bk, 408.86, 0.005);
  EXPECT_NEAR(r_1bk, a_b * q_bk, 0.05);

  // Columns: LK, E_av, P_v, ΣV_Anker, E_pv,k, V_d, R_d, u.
  const auto sinking = list().table(list().find("Epv,k", chapter));
  const std::vector<double> lk8 = row_of(sinking, 8), lk6 = row_of(sinking, 6);
  ASSERT_EQ(lk8.size(), 8u);
  ASSERT_EQ(lk6.size(), 8u);
  // E_av = 1.35 * 138.73 + 1.5 * 13.33 = 207.28 kN/m by hand.
  EXPECT_NEAR(lk8[1], 1.35 * 138.73 + 1.5 * 13.33, 0.015);
  EXPECT_NEAR(lk8[2], 0.00, 0.005);
  EXPECT_NEAR(lk8[3], 74.14, 0.005);
  EXPECT_NEAR(lk8[4], -80.15, 0.005);
  // V_d = 1.35 G + E_av + P_v + ΣV_Anker = 312.91 kN/m.
  EXPECT_NEAR(1.35 * g + lk8[1] + lk8[2] + lk8[3], 312.91, 0.01);
  EXPECT_NEAR(lk8[5], 312.91, 0.005);
  // R_d = R_1b,k / 1.40 + |E_pv,k| / 1.10 = 364.90 kN/m (document 364.91).
  EXPECT_NEAR(r_1bk / 1.40 - lk8[4] / 1.10, 364.90, 0.01);
  EXPECT_NEAR(lk8[6], 364.90, 0.015);
  // u = 312.91 / 364.90 = 0.858 (the row prints 0.86).
  EXPECT_NEAR(lk8[5] / lk8[6], 0.858, 0.001);
  EXPECT_NEAR(lk8[7], 0.86, 0.005);
  // Combination 6: V_d = 31.50 + 207.27 + 66.06 = 304.83, R_d = 292.04 + (106.19 / 1.5) / 1.10
  // = 356.40, u = 0.855.
  EXPECT_NEAR(1.35 * g, 31.50, 0.005);
  EXPECT_NEAR(lk6[3], 66.06, 0.005);
  EXPECT_NEAR(lk6[5], 304.83, 0.005);
  EXPECT_NEAR(r_1bk / 1.40, 292.04, 0.005);
  EXPECT_NEAR(-lk6[4] * 1.5, 106.19, 0.01);
  EXPECT_NEAR(lk6[6], 356.40, 0.005);
  EXPECT_NEAR(lk6[5] / lk6[6], 0.855, 0.001);

  // The deep slip joint: A_d = A_h,d a / cos α = 276.69 * 2.40 / cos 15° = 687.5 kN.
  const std::size_t joint = list().find("tiefen Gleitfuge", chapter);
  const auto anchors = list().table(list().find("vorh Ah,i,d", joint));
  const std::vector<double> a1 = row_of(anchors, 1);
  ASSERT_EQ(a1.size(), 5u);
  EXPECT_NEAR(a1[1], 276.69 * 2.40 / kCos15, 0.01);
  EXPECT_NEAR(a1[1], 687.5, 0.05);
  EXPECT_NEAR(a1[4], 276.69, 0.005);
}

// Section "Wall steel and deflection (AZ 36-700N)": the maximum moment where the shear of the
// steel check's LK 8 vanishes, the axial force there, the steel utilisation and the
// deflection.
TEST_F(HandCalculationSpundwandVerankert, SteelAndDeflectionOfTheSheetPile) {
  const auto active = lk8("Stahlnachweis", "Aktivseite");
  ASSERT_EQ(active.size(), 4u);
  const Ordinates e_a = column(active, 1);
  const Ordinates e_av = column(active, 2);
  const double a_h = 276.69;
  // 36.02 + 20.64 x + 7.543 x² = 276.69 with x = z - 3.00.
  EXPECT_NEAR((active[2][1] - active[1][1]) / 5.0 / 2.0, 7.543, 0.0005);
  const double z_v0 = root([&](double z) { return e_a.force(z) - a_h; }, 3.0, 8.0);
  EXPECT_NEAR(z_v0, 7.44, 0.005);
  // M = A_h (z - 2.50) - the moment about z of the active load above z.
  const double max_m = a_h * (z_v0 - 2.5) + e_a.force_and_moment(z_v0, z_v0).second;
  EXPECT_NEAR(max_m, 742.4, 0.05);
  // The document's moment line gives that moment at that depth (its extreme between the result
  // points, where the shear vanishes): 742.47 kNm/m at 7.44 m, within 0.02 % (the ordinates and
  // A_h printed to 0.005 move the hand value by about 0.1 kNm/m).
  const std::size_t curve = list().find("Moment M [kNm/m]", list().find("Stahlnachweis"));
  std::smatch least;
  ASSERT_TRUE(std::regex_search(list().lines[curve + 1], least,
                                std::regex(R"(min = (-[0-9.]+) bei z = ([0-9.]+) m)")));
  EXPECT_NEAR(-std::stod(least[1].str()), max_m, 0.15);
  EXPECT_NEAR(std::stod(least[2].str()), z_v0, 0.0051);

  // The table of the internal forces: min M = -741.61 kNm/m at 7.58 m, N = -160.71 kN/m.
  const std::size_t forces = list().find("Schnittgrößen der Trägerachse (Extremwerte)");
  const std::vector<double> at_758 = row_of(list().table(forces), 7.58);
  ASSERT_EQ(at_758.size(), 7u);
  EXPECT_NEAR(-at_758[3], 742.4, 1.0);
  // N = ΣV_Anker + the wall friction of the active pressure above 7.58 m + the wall's weight:
  // 74.14 + 73.66 + 1.695 * 7.58 = 160.6 kN/m.
  const double friction = e_av.force(7.58);
  EXPECT_NEAR(friction, 73.66, 0.005);
  const double n = 74.14 + friction + 1.695 * 7.58;
  EXPECT_NEAR(n, 160.6, 0.05);
  EXPECT_NEAR(-at_758[1], 160.6, 0.15);
  // u = (M / W + N / A) / f_y with W = 3590 cm³/m, A = 215.9 cm²/m, f_y = 355 MN/m².
  const double u = (742.4 / 3590e-6 + 160.6 / 215.9e-4) / 355e3;
  EXPECT_NEAR(u, 0.603, 0.0005);
  // The document: u = 0.60 at 7.58 m, from the largest stress 214.04 MN/m² printed there.
  EXPECT_NEAR(list().number(R"(umax = ([0-9.]+) \S+ 1 bei z = 7\.58 m)", forces), 0.60, 0.005);
  const std::vector<double> stress = row_of(list().table(list().find("Stahlspannungen")), 7.58);
  ASSERT_FALSE(stress.empty());
  EXPECT_NEAR(stress.back() / 355.0, 0.603, 0.0005);

  // The deflection of LK 2 (Lf1 + Lf2 + Lf3) by the unit-load method: the wall pinned at the
  // anchor (z_a = 2.50 m) and at the toe z0, the load e_ah - e_ph of the deformation chapter's
  // ordinates (the earth resistance printed as mobilised, the pin taking no force), EI = 210 000
  // N/mm² · 89 610 cm⁴/m, w(8.00) = ∫ M m̄ dz / EI with m̄ the unit load's moment at 8.00 m,
  // plus the anchor's own displacement turned about the toe (0.08 mm at 2.50 m).
  const std::size_t deformation = list().find("Nachweis der Verformungen");
  const double z0 = list().number(R"(Wand im Fußpunkt z0 = ([0-9.]+) m gelenkig gehalten)", deformation);
  auto rows = [&](const char* side) {
    auto t = list().table(list().find(std::string("LK 2, ") + side, deformation));
    t.back()[0] = z0;  // the foot's row, printed to the centimetre
    return t;
  };
  const auto e_ah = run_on(rows("Aktivseite")), e_ph = run_on(rows("Passivseite"));
  constexpr int steps = 20000;
  const double h = z0 / steps, z_a = 2.5, z_w = 8.0, ei = 2.1e8 * 89610e-8;
  std::vector<double> shear(steps + 1, 0.0), load_moment(steps + 1, 0.0);
  for (int i = 1; i <= steps; ++i) {
    const double qa = e_ah((i - 1) * h) - e_ph((i - 1) * h), qb = e_ah(i * h) - e_ph(i * h);
    shear[i] = shear[i - 1] + (qa + qb) / 2.0 * h;
    load_moment[i] = load_moment[i - 1] + (shear[i - 1] + shear[i]) / 2.0 * h;
  }
  const double anchor = shear[steps];  // the pin takes nothing: A = ΣE_h
  double integral = 0.0;
  for (int i = 0; i <= steps; ++i) {
    const double z = i * h;
    if (z < z_a) continue;
    const double m = anchor * (z - z_a) - load_moment[i];
    const double unit = z <= z_w ? (z - z_a) * (z0 - z_w) / (z0 - z_a) : (z_w - z_a) * (z0 - z) / (z0 - z_a);
    integral += (i == steps ? 0.5 : 1.0) * m * unit * h;
  }
  EXPECT_NEAR(anchor * (z0 - z_a) - load_moment[steps], 0.0, 1.0);  // no moment at the toe's pin
  const double hand = integral / ei * 1000.0 + 0.08 * (z0 - z_w) / (z0 - z_a);
  EXPECT_NEAR(hand, 34.22, 0.01);
  const double w = list().number(R"(Maximale Durchbiegung wmax = ([0-9.]+) mm \S+ wzul = 35\.00 mm)");
  // The document gives the largest deflection between the result points (34.25 mm at 7.83 m),
  // the hand the one at 8.00 m: within half a percent.
  EXPECT_NEAR(w, hand, 0.005 * hand);
  EXPECT_NEAR(w / 35.0, 0.979, 0.0005);
}

// examples/bohrpfahlwand_kragarm/hand_calculation.md: stage 1 "Endaushub" (z_A = 4.00 m),
// the cantilever fixed after Blum at z_0 = 7.08 m, deformation check, LK 2 = Lf1 + Lf2 + Lf3,
// the earth resistance mobilised as far as the wall needs it.
class HandCalculationBohrpfahlwandKragarm : public testing::Test {
 protected:
  static void SetUpTestSuite() { list_ = calculated_stage("bohrpfahlwand_kragarm", 0).release(); }
  static void TearDownTestSuite() {
    delete list_;
    list_ = nullptr;
  }
  static const StageList& list() { return *list_; }
  static StageList* list_;
};
StageList* HandCalculationBohrpfahlwandKragarm::list_ = nullptr;

// Sections "Ordinates taken from the document" and "Shear force and moment".
TEST_F(HandCalculationBohrpfahlwandKragarm, BlumCantileverHasItsMomentWhereTheShearVanishes) {
  EXPECT_NEAR(list().number(R"(Fußpunkt bei: z0 = ([0-9.]+) m)"), 7.37, 0.005);
  EXPECT_NEAR(list().number(R"(Einbindetiefe t1 = ([0-9.]+))"), 3.37, 0.005);
  const std::size_t chapter = list().find("Nachweis der Verformungen");
  const std::size_t passive_at = list().find("LK 2, Passivseite", chapter);
  EXPECT_NEAR(list().number(R"(Erdwiderstand zu ([0-9.]+) % mobilisiert)", passive_at), 51.42,
              0.005);
  const auto passive = list().table(passive_at);
  const auto active = list().table(list().find("LK 2, Aktivseite", chapter));
  ASSERT_EQ(active.size(), 5u);
  ASSERT_EQ(passive.size(), 3u);
  // In the clay the minimum earth pressure governs down to its base: K_agh,min · σ_z with
  // K_agh,min = 0.1786 (Coulomb, φ = 40°, δ = 2/3 · 40°), 0.1786 · 60.00 = 10.72 kN/m² at
  // 3.00 m, under the surcharge's redistributed 2.74 kN/m².
  const double want[5][2] = {
      {0.00, 2.74}, {3.00, 13.45}, {3.00, 16.20}, {4.00, 20.47}, {7.37, 34.86}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(active[i][0], want[i][0], 0.005);
    EXPECT_NEAR(active[i][1], want[i][1], 0.005);
  }
  EXPECT_NEAR(passive[2][0], 7.37, 0.005);
  EXPECT_NEAR(passive[2][1], 183.97, 0.005);
  EXPECT_NEAR(passive[2][1] / (7.37 - 4.0), 54.59, 0.005);

  const Ordinates e_a = column(active, 1);
  const Ordinates e_p = column(passive, 1);
  // E_ah(4.00) = 24.29 + 18.34 = 42.62 kN/m.
  EXPECT_NEAR(e_a.force(4.0), 42.62, 0.005);
  const auto shear = [&](double z) { return e_a.force(z) - e_p.force(z); };
  const double z_m = root(shear, 4.5, 7.0);
  EXPECT_NEAR(z_m, 5.77, 0.005);
  // The file evaluates both at the rounded root.
  EXPECT_NEAR(e_a.force(5.77), 85.54, 0.006);
  EXPECT_NEAR(e_p.force(5.77), 85.51, 0.006);
  // The moment at z of the load above z.
  const auto moment = [&](double z) {
    return e_a.force_and_moment(z, z).second - e_p.force_and_moment(z, z).second;
  };
  EXPECT_NEAR(-moment(z_m), 122.49, 0.01);
  // Document: max M = 122.54 kNm/m at z = 5.77 m, the moment between the table points where
  // the beam's shear vanishes (before, the table point 5.69 m gave 122.30, where the same
  // integrals give 122.27). The ordinates' rounding to 0.005 kN/m² over the lever arms of up
  // to 5.5 m bounds the difference to the hand value by about 0.05 kNm/m; the depth is met
  // to its printed centimetre.
  const std::size_t m_at = list().find("max = 122.", chapter);
  std::smatch extreme;
  ASSERT_TRUE(std::regex_search(list().lines[m_at], extreme,
                                std::regex(R"(max = ([0-9.]+) bei z = ([0-9.]+) m)")));
  EXPECT_NEAR(std::stod(extreme[1].str()), -moment(z_m), 0.06);
  EXPECT_NEAR(std::stod(extreme[2].str()), z_m, 0.0051);
  EXPECT_NEAR(list().number(R"(min = (-?[0-9.]+) bei z = 7\.37 m)", m_at - 1), 0.00, 0.005);
  // At the foot: M(z_0) = 0.375 kNm/m from the rounded ordinates, V(z_0) = -174.14 kN/m,
  // the force C (document: Fußauflager V_y = -174.44 kN/m; the moment the rounded ordinates
  // leave at the foot, over the lever of the earth resistance's resultant of about 1.1 m,
  // accounts for the 0.30 kN/m).
  EXPECT_NEAR(-moment(7.37), 0.375, 0.0005);
  EXPECT_NEAR(shear(7.37), -174.14, 0.005);
  const std::string foot = list().lines[list().find("   2  Fußauflager   Einspannung nach BLUM", chapter)];
  std::smatch m;
  ASSERT_TRUE(std::regex_search(foot, m, std::regex(R"(0\.00 +(-[0-9.]+) )")));
  EXPECT_NEAR(std::stod(m[1].str()), -174.14, 0.35);
}

// Section "Minimum earth pressure in the clay": K_agh at φ = 40°, c = 0 after Coulomb's closed
// form for a vertical wall and level ground (DIN 4085, the active coefficient with
// δ = 2/3 φ): K = cos²φ / (1 + √(sin(φ + δ) sin φ / cos δ))² = 0.1786, against the table of
// the characteristic pressures and the depths the chapter names for it.
TEST_F(HandCalculationBohrpfahlwandKragarm, MinimumEarthPressureGovernsInTheClay) {
  const double phi = 40.0 * std::numbers::pi / 180.0, delta = 2.0 / 3.0 * phi;
  const double root_term = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
  const double k_min = std::pow(std::cos(phi), 2) / std::pow(1.0 + root_term, 2);
  EXPECT_NEAR(k_min, 0.1786, 0.00005);
  const std::size_t at = list().find("Der Mindesterddruck ist maßgebend bei z = 0.00 bis 3.00 m",
                                     list().find("Charakteristische Erddrucklasten"));
  const auto soil = list().table(list().find("Bodeneigengewicht", at));
  ASSERT_GE(soil.size(), 2u);  // the clay's rows (the sand's hold "---" for c)
  // Columns z, σ, K_agh, c, K_ach, K_agh,min, e_ah: the clay's base at 3.00 m.
  const std::vector<double> base = soil[1];
  ASSERT_EQ(base.size(), 9u);
  EXPECT_NEAR(base[0], 3.00, 0.005);
  EXPECT_NEAR(base[5], k_min, 0.0005);
  EXPECT_NEAR(base[6], k_min * base[1], 0.005);  // 10.72 kN/m², 5.39 at 1.51 m
  EXPECT_NEAR(k_min * 20.0 * 1.51, 5.39, 0.005);
  // E_h of the clay: 16.08 kN/m with the minimum, 7.68 from K_agh and c alone.
  EXPECT_NEAR(base[6] * 3.00 / 2.0, 16.08, 0.005);
}

// The beam on pins at z_a and L under the load q (the hand calculation of fixed earth support
// after Blum below): ∫ M (z - z_a) dz over the span, the moment of the load about L, its force
// and the moment line, summed on a fine grid (20000 steps, the moment of each step exact for
// a linear load). The moment line takes the document's sign: negative where the load bends the
// span towards the pit.
struct PinnedBeam {
  double slope_integral, moment_at_foot, force;
  std::vector<double> moment;  // at z = i L / 20000
  // The moment at depth z, interpolated between the grid's points.
  double moment_at(double z, double L) const {
    const double x = std::clamp(z / L, 0.0, 1.0) * (static_cast<double>(moment.size()) - 1.0);
    const auto i = std::min(static_cast<std::size_t>(x), moment.size() - 2);
    return moment[i] + (moment[i + 1] - moment[i]) * (x - static_cast<double>(i));
  }
};

PinnedBeam pinned_beam(const std::function<double(double)>& q, double L, double z_a) {
  constexpr int n = 20000;
  const double h = L / n;
  std::vector<double> free_moment(n + 1, 0.0);  // of the load above z, about z
  double shear = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double qa = q((i - 1) * h), qb = q(i * h);
    free_moment[static_cast<std::size_t>(i)] =
        free_moment[static_cast<std::size_t>(i - 1)] + shear * h + (qa / 3.0 + qb / 6.0) * h * h;
    shear += (qa + qb) / 2.0 * h;
  }
  const double anchor = free_moment.back() / (L - z_a);  // ΣM_F = 0
  double integral = 0.0;
  std::vector<double> moment(n + 1, 0.0);
  for (int i = 0; i <= n; ++i) {
    const double z = i * h;
    const double m = anchor * std::max(z - z_a, 0.0) - free_moment[static_cast<std::size_t>(i)];
    moment[static_cast<std::size_t>(i)] = -m;
    if (z < z_a) continue;
    integral += (i == n ? 0.5 : 1.0) * m * (z - z_a) * h;
  }
  return PinnedBeam{integral, free_moment.back(), shear, std::move(moment)};
}

// An anchored sheet-pile wall fixed after Blum, edited from spundwand_verankert: stage 1 only,
// excavation z_A = 6.00 m, the anchor at z_a = 1.50 m, sand φ 30°, γ 18 kN/m³ without
// groundwater, δ_a = 2φ/3 and δ_p = -φ/2, the variable surcharge of 10 kN/m², BS-P. The
// governing LK 8 is 1.35·(Lf1 + Lf2) + 1.5·Lf3.
//
// Hand calculation (fixed earth support after Blum, the equivalent force C at the theoretical
// foot F; the wall a beam of constant EI): once the clamp at F takes no moment the wall stands
// on two pins, the anchor and F, with the slope at F zero. The slope of that simply supported
// beam (with its overhang above the anchor) is ∫ M(z) (z - z_a) dz / (EI l) over the span, the
// unit moment at F giving m = (z - z_a)/l, so the condition reads ∫ M (z - z_a) dz = 0:
// - Blum's depth t0 is its root under the full design resistance e_ph,d below z_A;
// - at the foot z0 the check mobilises η e_ph,d, and the condition is linear in η:
//   η = I(e_ah) / I(e_ph,d);
// - then ΣM_F = 0 gives A_h (z0 - z_a) = M_F(e_ah) - η M_F(e_ph,d), and ΣH = 0 gives
//   C = η E_ph,d + A_h - E_ah.
// The check's sum E_a - ΣH_Anker + C_h,d is then η zul E_p: u = η, 1 at t0 and below 1 at
// z0 = t0 + 0.01 m. The ordinates are those the earth-resistance chapter prints for LK 8.
std::string blum_anchored_wall(const char* anchor_angle) {
  std::string input = example_input("spundwand_verankert");
  auto replace = [&](const std::string& from, const std::string& to) {
    const std::size_t at = input.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    input.replace(at, from.size(), to);
  };
  replace("20.000000 20.000000 35.000000 19.000000", "20.000000 20.000000 30.000000 18.000000");
  replace("\n1 2 0 1 0.000000 0 0 3 1 ", "\n1 2 0 0 0.000000 0 0 3 2 ");  // no seepage, δ_p = φ/2
  replace(" 0 2.500000 15.000000 12.000000", std::string(" 0 1.500000 ") + anchor_angle + " 12.000000");
  replace("\n 20 2 0 0\n", "\n 20 1 0 0\n");
  replace("Voraushub 1 3.000000 3.000000 8.000000 0 0 ", "Voraushub 1 6.000000 99.000000 99.000000 0 0 ");
  // The stage's anchor switches follow its line: the anchor holds stage 1.
  const std::size_t switches = input.find('\n', input.find("Voraushub")) + 1;
  EXPECT_EQ(input.compare(switches, 4, "0 0 "), 0);
  input.replace(switches, 4, "1 1 ");
  return input;
}

// The wall with its anchor inclined 20°, and level. The inclined rigid anchor holds the wall
// along its own axis, so the wall's axial shortening below it moves the anchor point a little
// horizontally; the hand calculation leaves that out, which moves η by about 1e-3 (level: by
// less than 5e-4, the printed digits). Before, the check held the wall at the passive
// resultant besides the toe: on the anchored wall that support took a reaction of its own,
// and the check read u = 1.023 at Blum's depth.
TEST(HandCalculation, AnchoredBlumWallHoldsItsEarthResistanceAtItsOwnDepth) {
  struct Case {
    const char* angle;
    double eta_tolerance;
  } cases[] = {{"20.000000", 0.002}, {"0.000000", 0.0005}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.angle);
    const std::unique_ptr<StageList> list = calculated_input(blum_anchored_wall(k.angle), 0);
    const StageList& l = *list;
    constexpr double z_exc = 6.0, z_a = 1.5;
    EXPECT_FALSE(l.has("für den Nachweis des Erdwiderlagers um"));
    const std::size_t chapter = l.find("Nachweis des Erdwiderlagers gemäß");
    const std::size_t check = l.find("Nachweis des Erdwiderlagers (Horizontalkräfte)", chapter);
    const double z0 = l.number(R"(Fußeinspannung nach BLUM: Wand im Fußpunkt z0 = ([0-9.]+) m)", check);
    EXPECT_NEAR(z0, l.number(R"(Fußpunkt bei: z0 = ([0-9.]+) m)"), 0.0051);

    // LK 8's ordinates; the foot's row stands at z0, printed to the centimetre.
    const std::size_t passive_at = l.find("LK 8, Passivseite", chapter);
    const double mobilised =
        l.number(R"(Erdwiderstand zu ([0-9.]+) % mobilisiert)", passive_at) / 100.0;
    auto active_rows = l.table(l.find("LK 8, Aktivseite", chapter));
    auto passive_rows = l.table(passive_at);
    ASSERT_EQ(active_rows.size(), 3u);
    ASSERT_EQ(passive_rows.size(), 3u);
    EXPECT_NEAR(active_rows[2][0], z0, 0.0051);
    active_rows[2][0] = passive_rows[2][0] = z0;
    // The check's table: LK, E_a, C_h,d, ΣH_Anker, the sum, zul E_p, u.
    const auto rows = l.table(check);
    ASSERT_EQ(rows.size(), 8u);
    const std::vector<double>& lk8 = rows[7];
    ASSERT_EQ(lk8.size(), 7u);
    const double allowed = lk8[5];
    // The design resistance grows linearly below the excavation: e_ph,d(z0) = 2 zul E_p /
    // (z0 - z_A), of which the printed ordinate is the mobilised part (z0 printed to the
    // millimetre: 1.3e-4 of the ordinate).
    const double k_p = 2.0 * allowed / ((z0 - z_exc) * (z0 - z_exc));
    EXPECT_NEAR(passive_rows[2][1], mobilised * k_p * (z0 - z_exc), 0.04);

    // The active ordinates, run on below z0 along their last straight line.
    const auto e_a = run_on(active_rows);
    const auto e_p = [&](double z) { return z > z_exc ? k_p * (z - z_exc) : 0.0; };
    // Blum's depth: η = 1 under the full design resistance; the foot lies 0.01 m below it.
    const auto eta_at = [&](double L) {
      return pinned_beam(e_a, L, z_a).slope_integral / pinned_beam(e_p, L, z_a).slope_integral;
    };
    const double t0 = root([&](double L) { return eta_at(L) - 1.0; }, 8.0, 12.0);
    EXPECT_NEAR(z0, t0 + 0.01, 0.006);

    // The check at z0 by hand: η, A_h, C, and u = η.
    const PinnedBeam a = pinned_beam(e_a, z0, z_a), p = pinned_beam(e_p, z0, z_a);
    const double eta = a.slope_integral / p.slope_integral;
    const double anchor = (a.moment_at_foot - eta * p.moment_at_foot) / (z0 - z_a);
    const double c = eta * p.force + anchor - a.force;
    const double force_tolerance = k.eta_tolerance * allowed + 0.05;
    EXPECT_NEAR(p.force, allowed, 0.01);
    EXPECT_NEAR(lk8[1], a.force, 0.05);  // E_a from ordinates printed to 0.01 kN/m²
    EXPECT_NEAR(lk8[3], anchor, force_tolerance);
    EXPECT_NEAR(lk8[2], c, force_tolerance);
    EXPECT_NEAR(lk8[4], eta * allowed, force_tolerance);
    EXPECT_NEAR(mobilised, eta, k.eta_tolerance);
    EXPECT_NEAR(lk8[6], mobilised, 0.0051);
    EXPECT_LT(eta, 1.0);
    // The verdict line prints u with three decimals near 1: the mobilised part.
    const double u = l.number(R"(Maximale Ausnutzung umax = ([0-9.]+) \S+ 1 => Nachweis erfüllt)", check);
    EXPECT_NEAR(u, mobilised, 0.0006);
    EXPECT_LE(u, 1.0);
  }
}

namespace {

// The line that starts the chapter whose level-2 heading holds `title` ("2.8. Stahlnachweis").
std::size_t chapter_of(const StageList& l, const std::string& title) {
  const std::regex heading("^\\s*\\d+\\.\\d+\\. " + title);
  for (std::size_t i = 0; i < l.lines.size(); ++i)
    if (std::regex_search(l.lines[i], heading)) return i;
  ADD_FAILURE() << "no chapter " << title;
  return l.lines.size();
}

// The consecutive lines from `from` on that match `re`, from the first that does.
std::vector<std::smatch> rows_matching(const StageList& l, std::size_t from, const std::regex& re) {
  std::vector<std::smatch> rows;
  for (std::size_t i = from; i < l.lines.size(); ++i) {
    std::smatch m;
    if (std::regex_search(l.lines[i], m, re)) rows.push_back(m);
    else if (!rows.empty()) break;
  }
  return rows;
}

// What a chapter gives each of its collectives: its combination and the horizontal reactions
// of its support reactions table (anchors in order, the foot last).
struct Collective {
  std::string combination;
  std::vector<std::pair<std::string, double>> reactions;
};

std::map<int, Collective> collectives_of(const StageList& l, std::size_t chapter) {
  std::map<int, Collective> out;
  static const std::regex combination(R"(^\s*(\d+)\s+BS-P\s+(\S+)\s*$)");
  for (const std::smatch& m : rows_matching(l, chapter, combination))
    out[std::stoi(m[1].str())].combination = m[2].str();
  static const std::regex reaction(
      R"(^\s*(\d+)\s+(Anker \d+|Fußauflager)\s.*\s(-?[0-9.]+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s+(-?[0-9.]+)\s*$)");
  for (const std::smatch& m : rows_matching(l, l.find("Auflagerreaktionen", chapter), reaction))
    out[std::stoi(m[1].str())].reactions.emplace_back(m[2].str(), std::stod(m[5].str()));
  return out;
}

}  // namespace

// A wall fixed after Blum or on free earth support is designed, deformed and checked on one
// system, the check's, which is the embedment iteration's: the wall pinned (and after Blum
// clamped) at the toe, each collective's design passive mobilised until the toe takes no moment
// (Blum) or no force (free support). So every chapter of the stage gives a collective of the
// same combination the same anchor and foot forces as the earth-resistance check (0.1 %).
// Before, the steel, deformation, vertical-force and sinking chapters held the Blum wall at the
// passive resultant as well: the anchored wall's LK 8 read A_h 84.56 against 86.56 kN/m and C
// 164.36 against 153.33 kN/m, a system that took 102.5 % of zul E_p. The free wall was held at
// the passive resultant instead of the toe in every chapter but the iteration, and its two
// anchors shared the load otherwise there: its check missed u = 1 at the iteration's depth and
// the foot went 1.6 cm down. The walls: tests/fixtures/wall/anchored_blum.INP (the wall of
// HandCalculation.AnchoredBlumWallHoldsItsEarthResistanceAtItsOwnDepth, anchor inclined 20°),
// two_anchor_blum.INP (excavation 8 m, anchors at 2.5 m and 5.5 m inclined 20°) and
// two_anchor_free.INP (the same wall on free earth support).
// Hand calculation of the anchored wall's field moment (fixed earth support after Blum, the
// beam on pins at the anchor and at z0 under e_ah - η e_ph,d with η from ∫M(z - z_a)dz = 0, as
// in the test above) against the steel chapter's LK 8 at the depth of its printed minimum; of
// the free wall's check: C_h,d = 0, and u = (E_a - ΣH_Anker) / zul E_p from the printed row.
TEST(HandCalculation, OneSystemGivesOneAnchorForceFootForceAndMomentLineInEveryChapter) {
  struct Case {
    const char* wall;
    bool blum, hand_moment;
  } cases[] = {{"anchored_blum.INP", true, true},
               {"two_anchor_blum.INP", true, false},
               {"two_anchor_free.INP", false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wall);
    const std::unique_ptr<StageList> list =
        calculated_input(Read_File_Bytes(Fixture_Path("wall", k.wall)), 0);
    const StageList& l = *list;
    const std::size_t resistance = chapter_of(l, "Nachweis des Erdwiderlagers gemäß");
    const std::map<int, Collective> reference = collectives_of(l, resistance);
    ASSERT_EQ(reference.size(), 8u);
    for (const char* title :
         {"Stahlnachweis", "Nachweis der Verformungen",
          "Nachweis der Vertikalkomponente der Auflagerkraft gemäß",
          "Nachweis gegen Versinken der Bauteile gemäß"}) {
      SCOPED_TRACE(title);
      int compared = 0;
      for (const auto& [lk, own] : collectives_of(l, chapter_of(l, title))) {
        const auto same = std::find_if(reference.begin(), reference.end(), [&](const auto& r) {
          return r.second.combination == own.combination;
        });
        if (same == reference.end()) continue;
        SCOPED_TRACE("LK " + std::to_string(lk) + ": " + own.combination);
        const auto& expected = same->second.reactions;
        ASSERT_EQ(own.reactions.size(), expected.size());
        ASSERT_GE(expected.size(), 2u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
          EXPECT_EQ(own.reactions[i].first, expected[i].first);
          // Printed to 0.01 kN/m.
          EXPECT_NEAR(own.reactions[i].second, expected[i].second,
                      0.001 * std::fabs(expected[i].second) + 0.005);
        }
        ++compared;
      }
      EXPECT_GE(compared, 1);
    }
    // The steel chapter names the system and its largest mobilisation: the check's u.
    const double part = l.number(k.blum ? R"(kein Moment aufnimmt, höchstens zu ([0-9.]+) % \(LK \d+\))"
                                        : R"(das Gelenk keine Kraft aufnimmt, höchstens zu ([0-9.]+) % \(LK \d+\))",
                                 chapter_of(l, "Stahlnachweis"));
    const std::size_t check = l.find("Nachweis des Erdwiderlagers (Horizontalkräfte)", resistance);
    // u is printed to three decimals near 1, to two below 0.995.
    const double u = l.number(R"(Maximale Ausnutzung umax = ([0-9.]+) \S+ 1 => Nachweis erfüllt)", check);
    EXPECT_NEAR(part / 100.0, u, u < 0.995 ? 0.0051 : 0.0006);
    EXPECT_LE(part, 100.0);
    if (!k.blum) {
      // The free support's depth is the iteration's root and 0.01 m, never lengthened: the check
      // holds there on the same system, the pin takes no force, and u is the mobilised part.
      EXPECT_FALSE(l.has("für den Nachweis des Erdwiderlagers um"));
      double largest = 0.0;
      for (const std::vector<double>& row : l.table(check)) {
        ASSERT_EQ(row.size(), 7u);  // LK, E_a, C_h,d, ΣH_Anker, the sum, zul E_p, u
        EXPECT_NEAR(row[2], 0.0, 0.01);
        EXPECT_NEAR(row[4], row[1] - row[3], 0.011);
        EXPECT_NEAR(row[6], row[4] / row[5], 0.0051);
        largest = std::max(largest, row[4] / row[5]);
      }
      EXPECT_NEAR(u, largest, 0.0051);
      EXPECT_NEAR(part / 100.0, largest, 0.0001);
      // 0.01 m below the root, where u = 1, the mobilised part is just below 1.
      EXPECT_GT(u, 0.98);
      continue;
    }
    // The deep slip joint takes its anchor forces from a run of its own (without passive, held
    // at the foot and at the passive resultant) and says so: its vorh A is not the design's.
    const std::size_t slip = chapter_of(l, "Nachweis der Standsicherheit von Verankerungen in der tiefen Gleitfuge");
    const std::size_t said = l.find(
        "Ankerkräfte aus einer eigenen Stabwerksberechnung ohne Erdwiderstand: Wand im Fußpunkt",
        slip);
    EXPECT_LT(said, l.find("Vorhandene Ankerkräfte", slip));
    EXPECT_NEAR(l.number(R"(Fußpunkt z0 = ([0-9.]+) m und im Schwerpunkt)", said),
                l.number(R"(Fußpunkt bei: z0 = ([0-9.]+) m)"), 0.0051);
    const double z_c = l.number(
        R"(Schwerpunkt des Erdwiderstands bei z = ([0-9.]+) m gehalten; sie weichen von den )"
        R"(Ankerkräften der Wandbemessung \(Fußeinspannung nach BLUM\) ab\.)",
        said);
    EXPECT_GT(z_c, l.number(R"(Fußpunkt z0 = ([0-9.]+) m und im Schwerpunkt)", said) - 3.0);
    EXPECT_LT(z_c, l.number(R"(Fußpunkt z0 = ([0-9.]+) m und im Schwerpunkt)", said));
    if (!k.hand_moment) continue;

    // LK 8's field moment by hand from the check's ordinates.
    constexpr double z_exc = 6.0, z_a = 1.5;
    const double z0 = l.number(R"(Fußpunkt bei: z0 = ([0-9.]+) m)");
    const std::vector<double> lk8 = l.table(check)[7];
    const double k_p = 2.0 * lk8[5] / ((z0 - z_exc) * (z0 - z_exc));
    auto active_rows = l.table(l.find("LK 8, Aktivseite", resistance));
    ASSERT_EQ(active_rows.size(), 3u);
    active_rows[2][0] = z0;
    const auto e_a = run_on(active_rows);
    const auto e_p = [&](double z) { return z > z_exc ? k_p * (z - z_exc) : 0.0; };
    const PinnedBeam a = pinned_beam(e_a, z0, z_a), p = pinned_beam(e_p, z0, z_a);
    const double eta = a.slope_integral / p.slope_integral;
    const std::size_t steel = chapter_of(l, "Stahlnachweis");
    // The least moment of the steel chapter's moment line, with its depth.
    const std::size_t curve = l.find("Moment M [kNm/m]", l.find("Schnittgrößen der Trägerachse (Extremwerte)", steel));
    const std::vector<std::smatch> min_line =
        rows_matching(l, curve, std::regex(R"(^\s*min = (-[0-9.]+) bei z = ([0-9.]+) m)"));
    ASSERT_EQ(min_line.size(), 1u);
    const double printed = std::stod(min_line[0][1].str()), z_min = std::stod(min_line[0][2].str());
    const double hand = a.moment_at(z_min, z0) - eta * p.moment_at(z_min, z0);
    EXPECT_NEAR(printed, hand, 0.005 * std::fabs(hand));
    EXPECT_GT(z_min, z_a);
    EXPECT_LT(z_min, z_exc);
    // The printed minimum is the field moment's own, where the shear vanishes: the hand
    // moment's least value over the span, sampled every millimetre, lies at its depth.
    double least = 0.0, least_z = z_a;
    for (double z = z_a; z <= z_exc; z += 0.001) {
      const double hand_z = a.moment_at(z, z0) - eta * p.moment_at(z, z0);
      if (hand_z < least) least = hand_z, least_z = z;
    }
    EXPECT_NEAR(printed, least, 0.005 * std::fabs(least));
    EXPECT_NEAR(z_min, least_z, 0.02);
    // The anchor force of LK 8 by hand, as in the check (ΣM_F = 0).
    EXPECT_NEAR(reference.at(8).reactions[0].second,
                (a.moment_at_foot - eta * p.moment_at_foot) / (z0 - z_a), 0.002 * lk8[5] + 0.05);
  }
}

// A sheet-pile cantilever fixed after Blum under DIN 1054:1976 (tests/fixtures/wall/
// blum_cantilever_sands.INP, edited from bohrpfahlwand_kragarm: sheet pile AZ 36-700N,
// excavation 3.50 m, sand φ 30°, γ 18 kN/m³ down to 7.00 m over sand φ 35°, the surcharge of
// 10 kN/m², LF 1). The steel chapter prints its largest moment between the result points, where
// the shear vanishes: its moment line's maximum and its table's max line. Before, both gave the
// largest point value, 161.22 kNm/m at 5.54 m, 0.57 % below the maximum.
// Hand calculation: between the excavation and the layer boundary (3.50 to 7.00 m) the net load
// e_ah - e_ph,mob is linear in z, so M is a cubic there (M'' = -q); the cubic through the
// plotted values at the four result points about the largest has its stationary point, the
// maximum, where V = M' = 0.
TEST(HandCalculation, BlumCantileverPrintsItsLargestMomentWhereTheShearVanishes) {
  const std::unique_ptr<StageList> list =
      calculated_input(Read_File_Bytes(Fixture_Path("wall", "blum_cantilever_sands.INP")), 0);
  const StageList& l = *list;
  EXPECT_TRUE(l.has("Eingabedaten für Spundwand DIN 1054 1976-11"));
  const std::size_t steel = chapter_of(l, "Stahlnachweis");
  const std::size_t plot = l.find("Schnittgrößen der Trägerachse (Extremwerte)", steel);
  ASSERT_EQ(l.lines[plot - 2], "#SHOWXYPLOT");
  // The plot's pieces: "code z0 code z1" per piece after the line of their count.
  const int pieces = std::stoi(l.lines[plot + 2]);
  std::vector<double> z;
  for (int i = 0; i < pieces; ++i) {
    std::istringstream row(l.lines[plot + 3 + std::size_t(i)]);
    double code = 0, z0 = 0, z1 = 0;
    row >> code >> z0 >> code >> z1;
    if (i == 0) z.push_back(z0);
    z.push_back(z1);
  }
  // The second moment curve is that of the maxima; its values follow its flags line.
  const std::size_t curve = l.find("Moment M [kNm/m]", l.find("Moment M [kNm/m]", plot) + 1);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(l.lines[curve + 2], m,
                                std::regex(R"(max = ([0-9.]+) bei z = ([0-9.]+) m)")));
  const double printed = std::stod(m[1].str()), printed_z = std::stod(m[2].str());
  std::vector<double> values;
  for (int i = 0; i < pieces; ++i) {
    std::istringstream row(l.lines[curve + 4 + std::size_t(i)]);
    double a = 0, b = 0;
    row >> a >> b;
    if (i == 0) values.push_back(a);
    values.push_back(b);
  }
  ASSERT_EQ(values.size(), z.size());
  const std::size_t top = std::size_t(std::max_element(values.begin(), values.end()) - values.begin());
  // Four points about the largest, all between 3.50 and 7.00 m.
  const std::size_t first = values[top - 1] > values[top + 1] ? top - 2 : top - 1;
  ASSERT_GE(z[first], 3.5);
  ASSERT_LE(z[first + 3], 7.0);
  const auto cubic = [&](double x) {  // Lagrange through the four points
    double sum = 0;
    for (std::size_t i = first; i < first + 4; ++i) {
      double term = values[i];
      for (std::size_t j = first; j < first + 4; ++j)
        if (j != i) term *= (x - z[j]) / (z[i] - z[j]);
      sum += term;
    }
    return sum;
  };
  const double h = 1e-6;
  const double z_max = root([&](double x) { return cubic(x + h) - cubic(x - h); },
                            z[first], z[first + 3]);
  const double hand = cubic(z_max);
  EXPECT_NEAR(printed, hand, 0.001 * hand);
  EXPECT_NEAR(printed_z, z_max, 0.0051);
  // The largest point value lies 0.57 % below it.
  EXPECT_LT(values[top], 0.997 * hand);
  // The table of the moments gives the same largest moment on its max line.
  const std::vector<std::smatch> max_line =
      rows_matching(l, l.find("Momente der Trägerachse (Extremwerte)", steel),
                    std::regex(R"(^\s*max\s+(?:[0-9.]+\s+)?([0-9.]+)\s+([0-9.]+)\s*$)"));
  ASSERT_EQ(max_line.size(), 1u);
  EXPECT_DOUBLE_EQ(std::stod(max_line[0][2].str()), printed);
}
