// Printed values a checking engineer recomputes from the document itself: the examples
// calculated headless and their stage lists read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

// The example calculated and its list `list` (the first stage's by default) as UTF-8 lines.
std::vector<std::string> calculated_list(const TempDir& dir, const std::string& name,
                                         const std::string& list = "w_0.oli") {
  dir.write("w.INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  std::istringstream in(Cp850_To_Utf8(Read_File_Bytes(dir.file(list))));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The input calculated headless in dir by the calculation script; the named list of the run
// as its page reads it.
std::vector<std::string> calculated_page_lines(const TempDir& dir, const std::string& input,
                                               const std::string& list) {
  dir.write("w.INP", input);
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  return list_page_lines(dir.file(list));
}

// A row of an ordinate table: depth, horizontal and vertical ordinate.
struct Point {
  double z, h, v;
};

// The table rows after line `from` up to the table's end.
std::vector<Point> points_after(const std::vector<std::string>& lines, std::size_t from) {
  std::vector<Point> out;
  std::size_t i = from;
  while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
  for (++i; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
    std::istringstream in(lines[i]);
    Point p{};
    double res = 0.0;
    std::string rest;
    if (lines[i].rfind("    ", 0) == 0 && (in >> p.z >> p.h >> p.v >> res) && !(in >> rest))
      out.push_back(p);
  }
  return out;
}

// The vertical ordinate of a piecewise linear table at z; at a depth the table lists twice
// (a jump) the `second` row's value.
double vertical_at(const std::vector<Point>& t, double z, bool second) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (std::fabs(t[k].z - z) < 1e-6) {
      if (second && k + 1 < t.size() && std::fabs(t[k + 1].z - z) < 1e-6) return t[k + 1].v;
      return t[k].v;
    }
    if (k + 1 < t.size() && t[k].z < z && z < t[k + 1].z)
      return t[k].v + (z - t[k].z) * (t[k + 1].v - t[k].v) / (t[k + 1].z - t[k].z);
  }
  return 0.0;  // outside the side's table: no pressure there
}

}  // namespace

// The resulting tables of the collectives ("Überlagerte Erddrucklasten (resultierend)")
// print at every depth the sum of the two sides' vertical ordinates, as the tables "LK n,
// Passivseite" and "LK n, Aktivseite" of the same collective print them: the horizontal and
// the vertical sets break at other depths where the net pressure changes its sign at other
// depths, and each is read at its own depth.
TEST(DocumentValues, ResultingTablesSumTheVerticalOrdinatesOfBothSidesAtEveryDepth) {
  TempDir dir("tarno-doc");
  const std::vector<std::string> lines = calculated_list(dir, "bohrpfahlwand_kragarm");
  int compared = 0;
  for (int lk = 1; lk <= 8; ++lk) {
    SCOPED_TRACE(lk);
    const std::string passive = " LK " + std::to_string(lk) + ", Passivseite ";
    const std::string active = " LK " + std::to_string(lk) + ", Aktivseite ";
    const std::string result = " LK " + std::to_string(lk) + ": e h,d";
    std::size_t p = 0, a = 0, r = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (p == 0 && lines[i] == passive) p = i;
      if (a == 0 && p != 0 && lines[i] == active) a = i;
      if (r == 0 && lines[i] == result) r = i;
    }
    if (r == 0) continue;
    ASSERT_NE(p, 0u);
    ASSERT_NE(a, 0u);
    const std::vector<Point> tp = points_after(lines, p), ta = points_after(lines, a);
    const std::vector<Point> tr = points_after(lines, r);
    ASSERT_GE(tr.size(), 3u);
    for (std::size_t k = 0; k < tr.size(); ++k) {
      const bool second = k > 0 && std::fabs(tr[k - 1].z - tr[k].z) < 1e-6;
      const auto sum_at = [&](double z) {
        return vertical_at(ta, z, second) + vertical_at(tp, z, second);
      };
      // The depths are printed to 0.005 m: the tolerance takes the sum's slope over that.
      const double z = tr[k].z;
      const double slope = std::fabs(sum_at(z + 0.005) - sum_at(z - 0.005)) / 0.01;
      EXPECT_NEAR(tr[k].v, sum_at(z), 0.015 + 0.005 * slope) << "z = " << z;
      ++compared;
    }
  }
  EXPECT_GT(compared, 20);
}

namespace {

// The figures of a line that holds nothing else, or none.
std::vector<double> figures(const std::string& line) {
  static const std::regex figure(R"(-?[0-9]+(\.[0-9]+)?)");
  std::istringstream in(line);
  std::vector<double> v;
  for (std::string token; in >> token;) {
    if (!std::regex_match(token, figure)) return {};
    v.push_back(std::stod(token));
  }
  return v;
}

// The lengthened Blum wall: the soldier-pile example with passive wall friction setting 5 and
// the switch "ΔEah in der Einbindetiefe" off, whose first stage (Blum) the earth-resistance
// search lengthens.
std::string lengthened_blum_wall(std::string input) {
  const std::size_t settings = input.find("\n1 1 0 0 0.000000 0 0 3 1 ");
  const std::size_t checks = input.find("\n0 1 0 0 1 1\n");
  EXPECT_NE(settings, std::string::npos);
  EXPECT_NE(checks, std::string::npos);
  if (settings == std::string::npos || checks == std::string::npos) return input;
  input[settings + 24] = '5';
  input[checks + 3] = '0';
  return input;
}

}  // namespace

// Every vertical-force utilisation recomputes from the figures of its own chapter (hand
// calculation of the check after EAB: u = (B_v,k - 1/2 C_h,k tan δ_p) / ΣV with ΣV = E_av,k +
// ΣV_Anker + ΣV_Lager + ΣV_Linienlasten + G + 1/2 C_h,k tan δ_c). C_h,k is the foot reaction
// V_y of the same collective in the support reactions printed just above the chapter, with
// the sign of the force on the soil under Blum's fixity. The three examples and the
// soldier-pile example lengthened for its earth resistance after Blum: there the foot force
// of the iteration's system (148.86 where the reaction is 85.81 in the wall of the report)
// made a failing check read "erfüllt".
TEST(DocumentValues, VerticalForceUtilisationRecomputesFromItsChapter) {
  struct Case {
    const char* example;
    std::string (*edit)(std::string);
    bool lengthened;  // stage 1 is lengthened after Blum and fails the check with its reaction
  } cases[] = {
      {"spundwand_verankert", nullptr, false},
      {"traegerbohlwand_eab", nullptr, false},
      {"bohrpfahlwand_kragarm", nullptr, false},
      {"traegerbohlwand_eab", lengthened_blum_wall, true},
  };
  const std::regex heading(R"(^ [0-9.]+ Nachweis der Vertikalkomponente der Auflagerkraft$)");
  const std::regex weight(
      R"(G = (-?[0-9.]+) kN/m \(Wand bis z0 \+ Rammtiefenzuschlag = ([0-9.]+) \+ ([0-9.]+) = ([0-9.]+) m\), \S*p,k,Fuß = ([0-9.]+), \S*c,k,Fuß = ([0-9.]+))");
  const std::regex governing(
      R"(^ LK ([0-9]+): Ch,k = (-?[0-9.]+) kN/m, u = \((-?[0-9.]+) - 1/2 \. (-?[0-9.]+) \. ([0-9.]+)\) / (-?[0-9.]+) = (-?[0-9.]+)$)");
  const std::regex governing_free(R"(^ LK ([0-9]+): u = (-?[0-9.]+) / (-?[0-9.]+) = (-?[0-9.]+)$)");
  int c_free_rows = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.example) + (k.lengthened ? " lengthened" : ""));
    TempDir dir("tarno-doc");
    std::string input = Read_File_Bytes(kExamples + "/" + k.example + "/" + k.example + ".INP");
    if (k.edit != nullptr) input = k.edit(input);
    dir.write("w.INP", input);
    const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(dir, dir.file("w"), script);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    int chapters = 0, blum_rows = 0;
    for (int stage = 0; std::filesystem::exists(dir.file("w_" + std::to_string(stage) + ".oli"));
         ++stage) {
      SCOPED_TRACE(stage + 1);
      const std::vector<std::string> lines = list_page_lines(dir.file("w_" + std::to_string(stage) + ".oli"));
      if (k.lengthened && stage == 0) {
        // The lengthening, and why Blum's own depth did not hold: the iteration leaves out the
        // active pressure below the excavation that the check takes.
        bool note = false, reason = false;
        for (const std::string& line : lines) {
          note = note || line.find("Die Einbindetiefe wurde für den Nachweis des Erdwiderlagers um") !=
                             std::string::npos;
          reason = reason || line.find("Die Einbindetiefe nach BLUM ist ohne den aktiven Erddruck "
                                       "unterhalb der Aushubsohle ermittelt") != std::string::npos;
        }
        EXPECT_TRUE(note);
        EXPECT_TRUE(reason);
      }
      std::map<int, double> reaction;  // V_y of the foot support by LK
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Auflagerreaktionen") != std::string::npos) reaction.clear();
        if (lines[i].find(" Fußauflager ") != std::string::npos) {
          std::istringstream in(lines[i]);
          int lk = 0;
          in >> lk;
          std::vector<double> v;
          for (std::string token; in >> token;)
            if (!figures(token).empty()) v.push_back(std::stod(token));
          if (v.size() >= 5) reaction[lk] = v[v.size() - 3];
        }
        if (!std::regex_match(lines[i], heading)) continue;
        ++chapters;
        std::smatch m;
        std::size_t j = i;
        while (j < lines.size() && !std::regex_search(lines[j], m, weight)) ++j;
        ASSERT_LT(j, lines.size());
        const double g = std::stod(m[1].str());
        // The weight belongs to the wall down to its real foot: z0 plus the allowance.
        EXPECT_NEAR(std::stod(m[4].str()), std::stod(m[2].str()) + std::stod(m[3].str()), 0.011);
        const double tp = std::tan(std::stod(m[5].str()) * std::numbers::pi / 180.0);
        const double tc = std::tan(std::stod(m[6].str()) * std::numbers::pi / 180.0);
        // The angles are printed to 0.005°, which moves their tangents by up to this.
        const double dt = 1.2e-4;
        // The table's head (the rule above it names every column too).
        while (j < lines.size() && (lines[j].find("Bv,k") == std::string::npos ||
                                    lines[j].find("LK") == std::string::npos))
          ++j;
        ASSERT_LT(j, lines.size());
        const std::string head = lines[j];
        const bool blum = head.find("Epv,k") != std::string::npos;
        const int sums = (head.find("Anker") != std::string::npos) +
                         (head.find("VLager") != std::string::npos) +
                         (head.find("Linienlasten") != std::string::npos);
        double u_max = -1e100;
        for (++j; j < lines.size() && lines[j] != "#END_OF_TEXT"; ++j) {
          const std::vector<double> row = figures(lines[j]);
          if (row.size() != static_cast<std::size_t>(5 + sums + (blum ? 3 : 0))) continue;
          const int lk = static_cast<int>(row[0]);
          SCOPED_TRACE(lk);
          ASSERT_EQ(reaction.count(lk), 1u);
          double vertical = row[1];
          for (int s = 0; s < sums; ++s) vertical += row[static_cast<std::size_t>(2 + s)];
          const std::size_t b = static_cast<std::size_t>(2 + sums + (blum ? 3 : 0));
          double c_h = reaction[lk];
          if (blum) {
            c_h = row[static_cast<std::size_t>(3 + sums)];
            EXPECT_NEAR(c_h, -reaction[lk], 0.011);
            EXPECT_NEAR(row[b - 1], c_h * tp / 2.0, 0.006 + dt * c_h);
            ++blum_rows;
          }
          const double bv = row[b], sum = row[b + 1], u = row[b + 2];
          EXPECT_NEAR(sum, vertical + g + c_h * tc / 2.0, 0.02 + dt * std::fabs(c_h));
          // The printed figures carry half a unit of their last digit each.
          EXPECT_NEAR(u, (bv - c_h * tp / 2.0) / sum,
                      0.005 + (0.01 * (1.0 + std::fabs(u)) + dt * std::fabs(c_h)) / sum);
          u_max = std::max(u_max, u);
        }
        ASSERT_GT(u_max, -1e100);
        // A stage without a foot force (the free earth support) prints its rule without C.
        bool c_free = false;
        for (; j < lines.size() && !std::regex_match(lines[j], m, governing); ++j) {
          if (std::regex_match(lines[j], m, governing_free)) {
            c_free = true;
            break;
          }
        }
        ASSERT_LT(j, lines.size());
        const std::size_t o = c_free ? 2 : 3;  // the group of B_v,k
        const double c_g = c_free ? 0.0 : std::stod(m[2].str()), bv = std::stod(m[o].str());
        const double sum = std::stod(m[o + 1 + (c_free ? 0 : 2)].str());
        const double u = std::stod(m[o + 2 + (c_free ? 0 : 2)].str());
        if (!c_free) {
          EXPECT_NEAR(std::stod(m[5].str()), tp, dt);
        }
        c_free_rows += c_free;
        EXPECT_NEAR(c_g, blum ? -reaction[std::stoi(m[1].str())] : reaction[std::stoi(m[1].str())],
                    0.011);
        EXPECT_NEAR(u, (bv - c_g * tp / 2.0) / sum, 0.0005 + 0.01 * (1.0 + std::fabs(u)) / sum);
        EXPECT_NEAR(u, u_max, 0.005);
        for (; j < lines.size() && lines[j].find("Maximale Ausnutzung") == std::string::npos; ++j) {
        }
        ASSERT_LT(j, lines.size());
        EXPECT_EQ(lines[j].find("nicht erfüllt") != std::string::npos, u > 1.0) << lines[j];
        if (k.lengthened && stage == 0) {
          EXPECT_GT(u, 1.0);
        }
      }
    }
    EXPECT_GT(chapters, 0);
    EXPECT_GT(blum_rows, 0);
  }
  // The anchored and the soldier-pile example's second stages stand on a free earth support.
  EXPECT_GE(c_free_rows, 2);
}

// In BS-A and BS-E the wall design takes the collectives of the geotechnical checks (DIN
// 1054:2010 Tab. A 2.1: γ = 1.10 (BS-A) and 1.00 (BS-E) for STR and GEO-2 together, combined
// without coefficients; on the safe side of DIN EN 1990 6.4.3.3, Eq. 6.11b, and 6.4.3.4,
// Eq. 6.12b, whose ψ the wall design took before: "1.1.(Lf1+Lf2)+0.7.1.1.Lf3" and
// "Lf1+Lf2+0.5.Lf3" against "1.1.(Lf1+Lf2+Lf3)" and "Lf1+Lf2+Lf3" under one LK number, the
// anchor of BS-E's LK 2 158.52 against 166.16 kN). The anchored example's final stage in
// either situation: both chapters list the same factorisations and the same anchor force
// of every LK, and the wall's largest moment at the anchor is the one of the last LK (LK 8,
// in BS-E LK 2: every factor at its largest) by hand from the ordinates the earth-resistance
// chapter prints for it:
// M = ∫ e_ah (z_A - z) dz over the cantilever above the anchor.
TEST(DocumentValues, AccidentalAndSeismicSituationsDesignTheWallForTheGeotechnicalCollectives) {
  struct Situation {
    const char* code;
    const char* name;
    std::size_t collectives;  // the last one with every factor at its largest
    const char* last;
  };
  for (const Situation& sit : {Situation{"2", "BS-A", 8, "1.1.(Lf1+Lf2+Lf3)"},
                             Situation{"3", "BS-E", 2, "Lf1+Lf2+Lf3"}}) {
    SCOPED_TRACE(sit.name);
    const std::string name = "spundwand_verankert";
    std::string input = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
    const std::string persistent = " Endaushub 1 8.000000 3.000000 8.000000 0 2 ";
    ASSERT_NE(input.find(persistent), std::string::npos);
    input.replace(input.find(persistent), persistent.size(),
                  std::string(" Endaushub 1 8.000000 3.000000 8.000000 ") + sit.code + " 2 ");
    TempDir dir("tarno-doc");
    const std::vector<std::string> lines = calculated_page_lines(dir, input, "w_1.oli");

    struct Chapter {
      std::map<int, std::string> factorisation;
      std::map<int, std::string> anchor;  // V_y as printed
    };
    std::map<std::string, Chapter> chapters;
    const std::regex heading(R"(^ [0-9]+\.[0-9]+\. (.*)$)");
    const std::regex factorisation(std::string(R"(^ +([0-9]+)  )") + sit.name + R"( +(\S+) *$)");
    const std::regex anchor_row(R"(^ +([0-9]+)  Anker 1 +Verpressanker +\S+ +\S+ +(\S+) .*$)");
    std::string chapter;
    bool rule_line = false;
    std::vector<std::pair<double, double>> last_lk;  // z, e_ah of the last LK, earth-resistance chapter
    std::vector<double> moment_at;               // max M of the steel chapter's rows
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::smatch m;
      if (std::regex_match(lines[i], m, heading)) chapter = m[1].str();
      rule_line = rule_line || lines[i].find("Wandbemessung wie GEO-2: Lastkollektive ohne "
                                             "Kombinationsbeiwerte, DIN 1054:2010 Tab. A 2.1") !=
                                   std::string::npos;
      if (std::regex_match(lines[i], m, factorisation))
        chapters[chapter].factorisation[std::stoi(m[1].str())] = m[2].str();
      if (std::regex_match(lines[i], m, anchor_row))
        chapters[chapter].anchor[std::stoi(m[1].str())] = m[2].str();
      if (chapter.rfind("Nachweis des Erdwiderlagers", 0) == 0 &&
          lines[i] == " LK " + std::to_string(sit.collectives) + ": e h,d")
        for (const Point& p : points_after(lines, i)) last_lk.push_back({p.z, p.h});
      if (chapter == "Stahlnachweis" && lines[i] == " Momente der Trägerachse (Extremwerte)") {
        for (std::size_t j = i + 1; j < lines.size() && lines[j] != "#END_OF_TEXT"; ++j) {
          const std::vector<double> row = figures(lines[j]);
          if (row.size() == 3 && std::fabs(row[0] - 2.5) < 1e-9) moment_at.push_back(row[2]);
        }
      }
    }
    EXPECT_TRUE(rule_line);
    const Chapter& steel = chapters["Stahlnachweis"];
    const Chapter& resistance =
        chapters["Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)"];
    ASSERT_EQ(steel.factorisation.size(), sit.collectives);
    EXPECT_EQ(steel.factorisation, resistance.factorisation);
    EXPECT_EQ(steel.factorisation.at(static_cast<int>(sit.collectives)), sit.last);
    ASSERT_EQ(steel.anchor.size(), sit.collectives);
    EXPECT_EQ(steel.anchor, resistance.anchor);

    // The cantilever above the anchor at z_A = 2.50 m, the ordinates linear between rows.
    const double z_a = 2.5;
    ASSERT_GE(last_lk.size(), 2u);
    ASSERT_EQ(moment_at.size(), 1u);
    double hand = 0.0;
    for (std::size_t k = 0; k + 1 < last_lk.size() && last_lk[k].first < z_a; ++k) {
      const auto [z0, e0] = last_lk[k];
      const auto [z1, e1] = last_lk[k + 1];
      const double slope = (e1 - e0) / (z1 - z0), b = std::min(z1, z_a);
      // ∫ (e0 + slope (z - z0)) (z_A - z) dz from z0 to b
      auto part = [&](double z) {
        const double t = z - z0;
        return e0 * (z_a - z0) * t - e0 * t * t / 2.0 + slope * ((z_a - z0) * t * t / 2.0 - t * t * t / 3.0);
      };
      hand += part(b);
    }
    // Each ordinate carries half a unit of its last digit: at most 0.005 · z_A² / 2 · 2.
    EXPECT_NEAR(moment_at[0], hand, 0.005 + 0.005 * z_a * z_a);
  }
}

// The anchor table prints the spring the beam takes for each anchor, as the support table
// prints its springs: the example's rigid anchor with the infinity sign, the same anchor with
// a given stiffness of 5000 kN/m with that figure (it moves the anchor force it carries).
TEST(DocumentValues, AnchorTablePrintsTheAnchorsSpring) {
  const std::string name = "spundwand_verankert";
  const std::string input = Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP");
  // The anchor line: name, type, z, angle, l_k, l_r, stiffness (-1: rigid), force, spacing...
  const std::string rigid = " 0 2.500000 15.000000 12.000000 6.000000 -1.000000 ";
  ASSERT_NE(input.find(rigid), std::string::npos);
  struct Case {
    const char* stiffness;
    std::string printed;
  } cases[] = {{"-1.000000", Cp850_To_Utf8("\xEC")},  // the table writer's infinity sign
               {"5000.000000", "5000.00"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stiffness);
    std::string changed = input;
    changed.replace(changed.find(rigid), rigid.size(),
                    std::string(" 0 2.500000 15.000000 12.000000 6.000000 ") + k.stiffness + " ");
    TempDir dir("tarno-doc");
    const std::vector<std::string> lines = calculated_page_lines(dir, changed, "w_1.oli");
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("Abstand") == std::string::npos) ++at;
    ASSERT_LT(at + 2, lines.size());
    EXPECT_NE(lines[at].find(" c "), std::string::npos) << lines[at];
    std::istringstream row(lines[at + 2]);
    std::string cell, last;
    while (row >> cell) last = cell;
    EXPECT_EQ(last, k.printed) << lines[at + 2];
  }
}

// The soldier-pile wall's characteristic chapter says what its tables hold that a sheet-pile
// wall's do not: what the passive table's l_g and l_c are, and that the active pressure below
// the excavation is left out for this wall kind; its active tables show that (e_ah = 0 below
// the excavation level of the stage, 2.50 m in the example). Its e_ph is per metre of wall:
// the formula names the girder spacing a, and the printed row recomputes with it.
TEST(DocumentValues, SoldierPileChapterSaysWhatItsTablesHold) {
  for (const std::string name : {"traegerbohlwand_eab", "spundwand_verankert"}) {
    SCOPED_TRACE(name);
    const bool soldier = name == "traegerbohlwand_eab";
    TempDir dir("tarno-doc");
    const std::vector<std::string> lines = calculated_list(dir, name);
    double excavation = -1.0;
    std::size_t chapter = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::smatch m;
      if (std::regex_search(lines[i], m, std::regex(R"(Aushubtiefe vor der Wand: z = ([0-9.]+) m)")))
        excavation = std::stod(m[1].str());
      if (lines[i].find("Charakteristische Erddrucklasten") != std::string::npos) chapter = i;
    }
    ASSERT_LT(chapter, lines.size());
    bool widths = false, left_out = false;
    int below = 0, recomputed = 0;
    bool in_active = false, in_passive = false;
    double spacing = -1.0;
    for (std::size_t i = chapter; i < lines.size(); ++i) {
      if (lines[i].find("Ersatzbreiten des Erdwiderstands vor einem Bohlträger") != std::string::npos)
        widths = true;
      std::smatch a;
      if (std::regex_search(lines[i], a, std::regex(R"(\) / a je Meter Wand, Trägerabstand a = ([0-9.]+) m)")))
        spacing = std::stod(a[1].str());
      if (lines[i] == " Erdwiderstand") in_passive = true;
      // e_ph of a girder spread over its spacing: Σ(γh) K_pgh l_g / a in the sand (c = 0).
      if (soldier && in_passive && !in_active && lines[i].rfind("    ", 0) == 0) {
        const std::vector<double> row = figures(lines[i]);
        if (row.size() == 8 && row[1] > 0.0) {
          EXPECT_NEAR(row[5], row[1] * row[2] * row[3] / 2.0, 0.01 * row[5]) << lines[i];
          ++recomputed;
        }
      }
      if (lines[i].find("unterhalb der Aushubsohle ist kein aktiver Erddruck auf die Wand "
                        "angesetzt") != std::string::npos)
        left_out = true;
      if (lines[i].find("Nachweis") != std::string::npos) break;
      if (lines[i] == " Bodeneigengewicht") in_active = true;
      if (!soldier || !in_active || lines[i].rfind("    ", 0) != 0) continue;
      const std::vector<double> row = figures(lines[i]);
      if (row.size() != 6 || !(row[0] > excavation + 0.005)) continue;
      EXPECT_EQ(row[3], 0.0) << lines[i];  // e_ah
      ++below;
    }
    EXPECT_EQ(widths, soldier);
    EXPECT_EQ(left_out, soldier);
    if (soldier) {
      EXPECT_NEAR(excavation, 2.5, 1e-9);
      EXPECT_GT(below, 0);
      EXPECT_EQ(spacing, 2.0);
      EXPECT_GT(recomputed, 0);
    } else {
      EXPECT_EQ(spacing, -1.0);
    }
  }
}

// The water pressure of the anchored example (the load case "Wasserdruck") is printed as a
// water pressure: depth and e_w, "Horizontale Wasserdruckkraft" and its point, no earth-pressure
// coefficient and no "Erddruckkraft"; the force is the area of the printed ordinates (hand
// calculation: trapezoids between the printed depths).
TEST(DocumentValues, WaterPressureTableSaysWhatItHolds) {
  TempDir dir("tarno-doc");
  const std::vector<std::string> lines = calculated_list(dir, "spundwand_verankert", "w_1.oli");
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != " Wasserdruck") ++at;
  ASSERT_LT(at, lines.size());
  std::size_t table = at;
  while (table < lines.size() && lines[table] != "#SHOWTABLE") ++table;
  ASSERT_LT(table + 6, lines.size());
  const std::string& heads = lines[table + 4];
  EXPECT_NE(heads.find("e╬\\aw╬r"), std::string::npos) << heads;
  EXPECT_EQ(heads.find("K╬\\"), std::string::npos) << heads;
  double area = 0.0, z0 = 0.0, e0 = 0.0;
  int rows = 0;
  std::size_t k = table + 6;
  for (; k < lines.size() && lines[k] != "#END_OF_TEXT"; ++k) {
    const std::vector<double> row = figures(lines[k]);
    ASSERT_EQ(row.size(), 2u) << lines[k];
    if (rows++ > 0) area += (e0 + row[1]) / 2.0 * (row[0] - z0);
    z0 = row[0];
    e0 = row[1];
  }
  EXPECT_GE(rows, 3);
  bool force = false;
  for (; k < lines.size() && lines[k] != "#END_OF_TEXT"; ++k) {}
  for (++k; k < lines.size() && lines[k] != "#END_OF_TEXT"; ++k) {
    EXPECT_EQ(lines[k].find("Erddruckkraft"), std::string::npos) << lines[k];
    std::smatch m;
    if (std::regex_search(lines[k], m, std::regex(R"(Horizontale Wasserdruckkraft.*= ([0-9.]+) kN/m)"))) {
      EXPECT_NEAR(std::stod(m[1].str()), area, 0.005 * area);
      force = true;
    }
  }
  EXPECT_TRUE(force);
  EXPECT_GT(area, 100.0);
}
