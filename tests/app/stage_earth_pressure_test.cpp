// The stage's choices of the design earth pressure as the engineer makes them on the stage
// page "Erddruckansatz": the anchored sheet-pile example with its last stage edited, run
// headless, and the print list of that stage read as the checker reads it. Each expected
// value is worked out by hand from the example's soil (sand, φ' = 35°, γ = 19 kN/m³, δa =
// 2/3 φ') and its surcharge q = 10 kN/m² (a variable action).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;
constexpr char kWall[] = "spundwand_verankert";
constexpr double kPhi = 35.0;
constexpr double kQ = 10.0;

double sin_deg(double a) { return std::sin(a * std::numbers::pi / 180.0); }

// The stage "Endaushub" with the fields from the design earth pressure to e_v replaced:
// design earth pressure (0..6), factor F, stage factor, yielding wall, compaction flag, e_v.
std::string edited_wall(const std::string& stage_fields, const std::string& settings = "") {
  std::string file = Read_File_Bytes(kExamples + "/" + kWall + "/" + kWall + ".INP");
  const std::string stage = " Endaushub 1 8.000000 3.000000 8.000000 0 2 0.000000 0.000000 0.000000 ";
  const std::size_t at = file.find(stage);
  EXPECT_NE(at, std::string::npos);
  const std::string old_fields = "0 0.000000 1.000000 0 0 0.000000";
  EXPECT_EQ(file.compare(at + stage.size(), old_fields.size(), old_fields), 0);
  file.replace(at + stage.size(), old_fields.size(), stage_fields);
  if (!settings.empty()) {
    const std::string line = "\n1 2 0 1 0.000000 ";
    const std::size_t s = file.find(line);
    EXPECT_NE(s, std::string::npos);
    file.replace(s, line.size(), "\n" + settings + " ");
  }
  return file;
}

// The print list of stage 2 after a calculation, as UTF-8 lines.
std::vector<std::string> stage_list(const TempDir& dir, const std::string& file) {
  dir.write("w.INP", file);
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  std::istringstream in(Cp850_To_Utf8(Read_File_Bytes(dir.file("w_1.oli"))));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_GT(lines.size(), 100u);
  return lines;
}

std::vector<double> numbers_of(const std::string& line) {
  std::vector<double> out;
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    try {
      std::size_t used = 0;
      const double v = std::stod(token, &used);
      if (used == token.size()) out.push_back(v);
    } catch (...) {
    }
  }
  return out;
}

// The number rows of the first table after the line that reads `title` (from `from` on).
std::vector<std::vector<double>> table_after(const std::vector<std::string>& lines,
                                             const std::string& title, std::size_t from = 0) {
  std::vector<std::vector<double>> rows;
  std::size_t i = from;
  while (i < lines.size() && lines[i] != title) ++i;
  while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
  for (++i; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
    const std::vector<double> v = numbers_of(lines[i]);
    if (!v.empty() && lines[i].find("╬") == std::string::npos && lines[i][0] == ' ' &&
        lines[i].find("  ") != std::string::npos && v.size() >= 3)
      rows.push_back(v);
  }
  return rows;
}

// The anchor's design force per metre, vorh A_h,d, of the stage's last anchor table.
double anchor_force(const std::vector<std::string>& lines) {
  double a = 0.0;
  for (std::size_t i = 0; i + 3 < lines.size(); ++i)
    if (lines[i].find("vorh A╬\\h,i,d") != std::string::npos) {
      const std::vector<double> v = numbers_of(lines[i + 2]);
      if (v.size() >= 5) a = v[4];
    }
  return a;
}

}  // namespace

// The compaction pressure (DIN 4085:2011-05) is a permanent earth pressure: in the design
// collectives its floor e_v takes the collective's factor of permanent actions, 1.35 in
// BS-P (DIN 1054:2010 Tab. A 2.1 γG), whether or not the minimum earth pressure after DIN
// 4085 6.3.1.5 is switched on; the load tables keep each load's own pressure.
TEST(StageEarthPressure, CompactionPressureIsFactoredAsAPermanentEarthPressure) {
  TempDir plain_dir("tarno-ep");
  const std::vector<std::string> plain = stage_list(plain_dir, edited_wall("0 0.000000 1.000000 0 0 0.000000"));
  TempDir off_dir("tarno-ep");
  const std::vector<std::string> compacted =
      stage_list(off_dir, edited_wall("0 0.000000 1.000000 0 1 40.000000"));
  TempDir min_dir("tarno-ep");
  const std::vector<std::string> with_minimum =
      stage_list(min_dir, edited_wall("0 0.000000 1.000000 0 1 40.000000", "1 2 2 1 0.000000"));

  // At the wall head the soil gives no pressure and the surcharge 1.5 K_aqh q = 3.4 kN/m²
  // at the most: the floor governs, e_v = 40 in "Lf1+Lf2" and 1.35 · 40 = 54 in
  // "1.35·Lf1+Lf2" (combinations 1 and 2 of the chapter's factorisation table).
  const auto lk1 = table_after(compacted, " LK 1, Aktivseite ");
  const auto lk2 = table_after(compacted, " LK 2, Aktivseite ");
  ASSERT_FALSE(lk1.empty());
  ASSERT_FALSE(lk2.empty());
  EXPECT_NEAR(lk1[0][0], 0.0, 1e-9);
  EXPECT_NEAR(lk1[0][1], 40.0, 0.005);
  EXPECT_NEAR(lk2[0][1], 1.35 * 40.0, 0.005);

  // The minimum-pressure switch no longer decides whether the floor is factored.
  EXPECT_NEAR(anchor_force(compacted), anchor_force(with_minimum), 0.005);
  EXPECT_GT(anchor_force(compacted), anchor_force(plain) + 100.0);

  // The surcharge's own table holds its own pressure K_aqh q at every depth (2.24 kN/m²,
  // the same as without compaction), not the compaction floor.
  const auto load = table_after(compacted, " Flächenlast");
  const auto load_plain = table_after(plain, " Flächenlast");
  ASSERT_GE(load.size(), 2u);
  ASSERT_FALSE(load_plain.empty());
  for (const auto& r : load) EXPECT_NEAR(r[3], load_plain[0][3], 0.005) << "z = " << r[0];
  EXPECT_NEAR(load_plain[0][3], load_plain[0][2] * kQ, 0.006);
}

// At rest and with increased active pressure the surcharge follows the soil's choice: its
// coefficient is the blend μ K_aqh + (1 − μ) K0 with K0 = 1 − sin φ' (DIN 4085:2011-05,
// 6.4.1 Gl.(52) on level ground at a vertical wall, 6.4.2 for a surcharge), and the at-rest
// share acts at its own inclination δ0 = α + β = 0, the active share at δa; the at-rest share
// of the soil's pressure takes the partial factor of at-rest pressure.
TEST(StageEarthPressure, SurchargeInclinationAndFactorFollowTheChosenEarthPressure) {
  const double k0 = 1.0 - sin_deg(kPhi);                   // 0.4264
  const double tan_delta = std::tan(2.0 / 3.0 * kPhi * std::numbers::pi / 180.0);  // 0.4314
  struct Case {
    const char* fields;
    double mu;  // share of the active pressure
  } cases[] = {
      {"5 0.000000 1.000000 0 0 0.000000", 0.0},  // "Erdruhedruck E0"
      {"3 0.000000 1.000000 0 0 0.000000", 0.5},  // 0.50 Ea + 0.50 E0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    TempDir dir("tarno-ep");
    const std::vector<std::string> list = stage_list(dir, edited_wall(c.fields));
    const auto load = table_after(list, " Flächenlast");
    ASSERT_FALSE(load.empty());
    // Columns: z, p(z), [K_aph,] K0ph, [K_ph,cal,] e_ah, e_av, e_ares.
    const std::vector<double>& row = load[0];
    const double e_ah = row[row.size() - 3], e_av = row[row.size() - 2];
    // K_aqh of the active share, from the printed active coefficient where there is one.
    const double k_a = c.mu > 0.0 ? row[2] : 0.0;
    EXPECT_NEAR(e_ah, (c.mu * k_a + (1.0 - c.mu) * k0) * kQ, 0.006);
    EXPECT_NEAR(e_av, c.mu * k_a * kQ * tan_delta, 0.006);

    const auto soil = table_after(list, " Bodeneigengewicht");
    ASSERT_GE(soil.size(), 2u);
    // In "1.35·Lf1+Lf2" (combination 2, BS-P) the at-rest share takes γG,E0 = 1.20 and the
    // active share γG = 1.35 (DIN 1054:2010 Tab. A 2.1): at z = 3 m, above the water,
    // e_ah,d = (μ K_agh 1.35 + (1 − μ) K0 1.20) σ with σ = 3 · 19 = 57 kN/m².
    const auto lk2 = table_after(list, " LK 2, Aktivseite ");
    ASSERT_GE(lk2.size(), 2u);
    ASSERT_NEAR(lk2[1][0], 3.0, 1e-9);
    ASSERT_NEAR(soil[1][0], 3.0, 1e-9);
    const double k_agh = c.mu > 0.0 ? soil[1][2] : 0.0;
    EXPECT_NEAR(lk2[1][1], (c.mu * k_agh * 1.35 + (1.0 - c.mu) * k0 * 1.20) * 57.0, 0.02);
    for (const auto& r : soil) {
      const double sigma = r[1];
      const double k_agh = c.mu > 0.0 ? r[2] : 0.0;
      EXPECT_NEAR(r[r.size() - 2], c.mu * k_agh * sigma * tan_delta, 0.006 + 1e-4 * sigma)
          << "z = " << r[0];
    }
  }
}

// The lagging boards of the soldier-pile example carry what acts on the wall above the
// excavation level in the steel check's collectives: the largest design ordinate of its
// tables "LK n, Aktivseite" (soil, surcharge and factors together, redistributed as the
// wall is). By hand, EAB EB 88 with the board as a beam of span l = girder spacing:
// max M_d = l² e_ah,d / 8, erf W = M_d / f_m,d, erf h = √(6 W) with b = 1 m.
TEST(StageEarthPressure, LaggingBoardsCarryTheDesignPressureOfTheSteelCheck) {
  const std::string name = "traegerbohlwand_eab";
  TempDir dir("tarno-ep");
  dir.write("w.INP", Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  const std::string script = dir.write("calc.script", "button 23\nbutton 28\nbutton 1\n");
  const ProgramResult run = run_program(dir, dir.file("w"), script);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::istringstream in(Cp850_To_Utf8(Read_File_Bytes(dir.file("w_1.oli"))));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);

  double excavation = -1.0, printed_e = -1.0, f_md = -1.0, printed_h = -1.0, spacing = -1.0;
  double largest = 0.0;
  bool steel = false, table = false;
  for (const std::string& line : lines) {
    if (line.find("Aushubtiefe vor der Wand: z = ") != std::string::npos)
      excavation = std::stod(line.substr(line.find("z = ") + 4));
    if (line.find("Stahlnachweis╬r") != std::string::npos) steel = true;
    if (steel && line.find(", Aktivseite") != std::string::npos) table = true;
    if (line.find("Bemessung der Verbaubohlen") != std::string::npos) steel = table = false;
    if (table && line.rfind("    ", 0) == 0 && line.find("╬") == std::string::npos) {
      const std::vector<double> v = numbers_of(line);
      if (v.size() == 4 && v[0] < excavation - 1e-6) largest = std::max(largest, v[1]);
    }
    if (line.find("f╬\\m,d╬r = ") != std::string::npos)
      f_md = std::stod(line.substr(line.find("f╬\\m,d╬r = ") + std::string("f╬\\m,d╬r = ").size()));
    if (line.find("max e╬\\ah,d╬r = ") != std::string::npos) {
      printed_e = std::stod(line.substr(line.find("= ") + 2));
      spacing = std::stod(line.substr(line.find("l = ") + 4));
      printed_h = std::stod(line.substr(line.find("erf h = ") + 8));
    }
  }
  ASSERT_GT(excavation, 0.0);
  ASSERT_GT(f_md, 0.0);
  ASSERT_GT(largest, 0.0);
  EXPECT_NEAR(printed_e, largest, 0.005);
  const double w = 1000.0 * spacing * spacing * largest / 8.0 / f_md;  // cm³/m
  EXPECT_NEAR(printed_h, std::sqrt(6.0 * w), 0.5);
  // The soil's characteristic ordinate alone (28.07 kN/m², 68 mm) is no longer what counts.
  EXPECT_GT(printed_h, 68.0);
}

// The soldier-pile example redistributes stage 2 after figure 2: its stage chapter prints
// the values the figure was built from, and every design collective's table "LK n,
// Aktivseite" of the steel check is that figure: rising from 0 at the head to G at z1,
// G down to z2, falling to f_u G at the end of the range (the excavation level for the
// range "bis zur Aushubsohle"), with the area F times the characteristic E_h of the load
// cases printed as redistributed, each taken with its factor in the collective (chapter
// "Charakteristische Erddrucklasten" and the table of factorisations). The two kinks sit at
// the anchor, the only one of the wall.
TEST(StageEarthPressure, RedistributionIsPrintedWithTheValuesOfItsFigure) {
  const std::string name = "traegerbohlwand_eab";
  TempDir dir("tarno-ep");
  const std::vector<std::string> lines =
      stage_list(dir, Read_File_Bytes(kExamples + "/" + name + "/" + name + ".INP"));
  auto after = [](const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key);
    return at == std::string::npos ? std::nan("")
                                   : std::strtod(line.c_str() + at + key.size(), nullptr);
  };
  auto line_with = [&](const std::string& part) {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return line;
    return std::string();
  };
  const std::string figure = line_with(" Umlagerungsfigur: ");
  ASSERT_FALSE(figure.empty());
  const double z1 = after(figure, "z╬\\1╬r = "), z2 = after(figure, "z╬\\2╬r = ");
  const double f = after(figure, "f╬\\u╬r = "), big_f = after(figure, "F = ");
  const double g = after(line_with(" Aushubtiefe vor der Wand: "), "z = ");
  EXPECT_NE(line_with(" Umlagerung bis zur Aushubsohle"), "");
  // The anchor's level: the number after its name in the stage's table "Anker".
  const std::vector<double> anchor = numbers_of(line_with("  Anker 1       Verpressanker"));
  ASSERT_GE(anchor.size(), 2u);
  EXPECT_DOUBLE_EQ(z1, anchor[1]);
  EXPECT_DOUBLE_EQ(z2, anchor[1]);
  EXPECT_DOUBLE_EQ(f, 0.0);
  EXPECT_DOUBLE_EQ(big_f, 1.0);
  EXPECT_DOUBLE_EQ(g, 6.0);
  const std::string taken = line_with(" Umgelagerte Lastfälle: ");
  EXPECT_EQ(taken, "  Umgelagerte Lastfälle: 1: Bodeneigengewicht, 3: Flächenlast");
  EXPECT_NE(line_with(" Nicht umgelagerte Lastfälle (nach der Umlagerung überlagert): 2: "
                      "Wasserdruck"),
            "");

  // The characteristic E_h of each load case printed as redistributed, by its number.
  std::map<int, double> characteristic;
  {
    std::size_t i = 0;
    while (i < lines.size() &&
           lines[i].find("Charakteristische Erddrucklasten╬r") == std::string::npos)
      ++i;
    std::istringstream cases(taken.substr(taken.find(": ") + 2));
    for (std::string item; std::getline(cases, item, ',');) {
      const int number = std::atoi(item.c_str());
      const std::string title = " " + item.substr(item.find(": ") + 2);
      std::size_t k = i;
      while (k < lines.size() && lines[k] != title) ++k;
      while (k < lines.size() && lines[k].find("E╬\\h╬r╬t= ") == std::string::npos) ++k;
      ASSERT_LT(k, lines.size()) << title;
      characteristic[number] = after(lines[k], "E╬\\h╬r╬t= ");
    }
  }
  ASSERT_EQ(characteristic.size(), 2u);
  // The collectives' factors of the load cases: "1.2╬/.╬r(Lf1+Lf2)+1.3╬/.╬rLf3".
  std::map<int, std::map<int, double>> factors;
  {
    std::size_t i = 0;
    while (i < lines.size() &&
           lines[i].find("Faktorisierungen der Lastfallkombinationen") == std::string::npos)
      ++i;
    while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
    for (; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
      std::istringstream words(lines[i]);
      int lk = 0;
      std::string situation, number, term;
      if (!(words >> lk >> situation >> number >> term) || term.find("Lf") == std::string::npos)
        continue;
      std::size_t at = 0;
      while (at < term.size()) {
        double factor = 1.0;
        const std::size_t dot = term.find("╬/.╬r", at);
        const std::size_t plus = term.find('+', at);
        if (dot != std::string::npos && (plus == std::string::npos || dot < plus) &&
            term.compare(at, 2, "Lf") != 0 && term[at] != '(') {
          factor = std::stod(term.substr(at, dot - at));
          at = dot + std::string("╬/.╬r").size();
        }
        const bool group = term[at] == '(';
        const std::size_t end =
            group ? term.find(')', at) + 1 : std::min(term.find('+', at), term.size());
        const std::string part = term.substr(at, end - at);
        for (std::size_t l = part.find("Lf"); l != std::string::npos; l = part.find("Lf", l + 2))
          factors[lk][std::atoi(part.c_str() + l + 2)] += factor;
        at = end + 1;
      }
    }
  }
  ASSERT_EQ(factors.size(), 8u);
  EXPECT_DOUBLE_EQ(factors[8][1], 1.2);
  EXPECT_DOUBLE_EQ(factors[8][3], 1.3);

  std::size_t steel = 0;
  while (steel < lines.size() && lines[steel].find("Stahlnachweis╬r") == std::string::npos) ++steel;
  int tables = 0;
  for (int lk = 1; lk <= 8; ++lk) {
    SCOPED_TRACE("LK " + std::to_string(lk));
    const auto rows = table_after(lines, " LK " + std::to_string(lk) + ", Aktivseite ", steel);
    ASSERT_GE(rows.size(), 3u);
    double top = 0.0, plateau = -1.0;
    for (const auto& r : rows)
      if (std::fabs(r[0] - z1) < 1e-9) plateau = r[1];
    ASSERT_GT(plateau, 0.0);
    for (const auto& r : rows) {
      const double z = r[0];
      if (z > g + 1e-9) continue;
      const double expected = z < z1 ? plateau * z / z1
                              : z <= z2 ? plateau
                                        : plateau * (1.0 - (1.0 - f) * (z - z2) / (g - z2));
      EXPECT_NEAR(r[1], expected, 0.006) << "z = " << z;
      top = std::max(top, z);
    }
    EXPECT_DOUBLE_EQ(top, g);
    const double area = plateau * (z1 / 2.0 + (z2 - z1) + (1.0 + f) / 2.0 * (g - z2));
    double redistributed = 0.0;
    for (const auto& [number, e_h] : characteristic) redistributed += factors[lk][number] * e_h;
    EXPECT_NEAR(area, big_f * redistributed, 0.05);
    ++tables;
  }
  EXPECT_EQ(tables, 8);
}
