// The property checks of one generated wall (see wall_properties.h).
#include "properties/wall_properties.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "app/program_process.h"
#include "properties/wall_results.h"
#include "platform/text/cp850.h"
#include "support/files.h"
#include "tools/properties/wall_generator.h"

namespace {

// The summary's rows and the chapters that print their verdicts.
struct CheckChapter {
  const char* summary;
  const char* chapter;
};
constexpr CheckChapter kChapters[] = {
    {"Tragfähigkeit", "Stahlnachweis"},
    {"Erdwiderlager", "Erdwiderlager"},
    {"Vertikalkomponente", "Vertikalkomponente"},
    {"Versinken", "Versinken"},
    {"Gleitfuge", "Gleitfuge"},
    {"Verformungen", "Verformungen"},
};

constexpr const char* kCalculate = "button 23\nbutton 26\nbutton 28\nbutton 1\n";
constexpr const char* kSave = "button 26\nbutton 28\nbutton 1\n";

// Runs a command and gives its standard output; the exit code through `code`.
std::string command_output(const std::string& command, int* code) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    *code = -1;
    return out;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

struct Run {
  bool made = false;
  WallResult result;
  std::string saved;  // the input file as the calculating run saved it
};

struct Context {
  std::uint64_t seed;
  std::string make_wall;
  int stages = 0;
  int runs = 0;
  std::vector<PropertyFailure> failures;
  bool soldier_pile = false;  // the wall is a soldier-pile wall
  bool cohesive = false;      // a layer of the wall has cohesion

  void fail(const std::string& property, const std::string& change, const std::string& values) {
    failures.push_back({seed, property, change, values});
  }

  // The wall (with the change made), calculated and saved.
  Run run(const std::string& change) {
    Run r;
    TempDir dir("tarno-prop");
    const std::string component = dir.file("w");
    int code = 0;
    command_output(make_wall + " " + std::to_string(seed) + " " + quoted(component) +
                       (change.empty() ? "" : " " + quoted(change)) + " 2>&1",
                   &code);
    if (code != 0) return r;
    r.made = true;
    ++runs;
    const std::string generated = Read_File_Bytes(component + ".INP");
    if (change.empty()) round_trip(generated, "der erzeugten Datei");
    const std::string script = dir.write("calc.script", kCalculate);
    const ProgramResult p = run_program(dir, component, script);
    r.result = Read_Wall_Result(component, stages, p.exit_code, p.output);
    r.saved = Read_File_Bytes(component + ".INP");
    if (change.empty() && r.result.calculated) round_trip(r.saved, "der nach der Berechnung gespeicherten Datei");
    return r;
  }

  // Reading the file and saving it again, with no calculation between, gives its bytes.
  void round_trip(const std::string& bytes, const char* what) {
    TempDir dir("tarno-prop");
    dir.write("r.INP", bytes);
    const std::string script = dir.write("save.script", kSave);
    const ProgramResult p = run_program(dir, dir.file("r"), script);
    const std::string again = Read_File_Bytes(dir.file("r.INP"));
    if (p.exit_code != 0 || again != bytes) {
      std::size_t at = 0;
      while (at < bytes.size() && at < again.size() && bytes[at] == again[at]) ++at;
      const std::size_t line = static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
      fail("round-trip", "", std::string("Lesen und Speichern ") + what + ": Exit " +
                                 std::to_string(p.exit_code) + ", erste Abweichung in Zeile " +
                                 std::to_string(line) + " (" + std::to_string(bytes.size()) +
                                 " -> " + std::to_string(again.size()) + " Bytes)");
    }
  }
};

std::string number(double v, int decimals = 3) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string stage_name(std::size_t i) { return "Aushub " + std::to_string(i + 1); }

// A search that ends without a depth is bare when its box says no more than that and the
// stage ("... keine Lösung gefunden: / Aushubzustand 2: ..."): a line after them names the
// cause (the depth reached, the value there), and the wall counts as refused.
bool bare_no_solution(const std::string& message) {
  const bool no_depth = message.find("keine Lösung") != std::string::npos ||
                        message.find("Keine sinnvolle Lösung") != std::string::npos;
  std::size_t lines = 1;
  for (std::size_t at = 0; (at = message.find(" / ", at)) != std::string::npos; at += 3) ++lines;
  return no_depth && lines <= 2;
}

// The boxes of the program's own input checks: the reader's (a line it cannot read, a file cut
// short, a newer data version), a stage refused before its calculation starts ("Berechnung
// nicht möglich": a figure without area, a situation the edition does not have, no layer, no
// section), the situations the edition moves, the profile the library does not hold or holds
// with other values, a deformation check without its bound, a stage without a permanent load
// case. A generated wall (or a neighbour) that meets one is no input the dialogs let an
// engineer enter: the generator's fault, not a refusal of the analysis.
bool input_refused(const std::string& message) {
  static const char* const kChecks[] = {
      "Fehler beim Lesen der Eingabedatei", "Die Eingabedatei ist unvollständig",
      "Die Eingabedatei hat die Datenversion", "Berechnung nicht möglich",
      "kennt nicht jede Bemessungssituation", "Profil in Spundwanddatenbank",
      "Die Profilwerte der Eingabedatei weichen ab", "zul w muß größer als 0 mm",
      "Es ist kein Lastfall einer ständigen Einwirkung aktiv"};
  for (const char* check : kChecks)
    if (message.find(check) != std::string::npos) return true;
  return false;
}

// A wall without a design whose box names why (the depth reached, the value there, the input
// to enter): refused, not a failure.
bool refused_with_cause(const WallResult& r) {
  return !r.calculated && !r.message.empty() && !bare_no_solution(r.message);
}

// --- The properties of one calculated wall -----------------------------------------------

// Calls `each(factors, lf)` for every load case of a collective's formula with the factors
// written before it or before its bracket ("1.35.(Lf1+Lf2)+0.8.1.5.Lf4": Lf1 and Lf2 with
// {1.35}, Lf4 with {0.8, 1.5}).
template <typename Each>
void for_each_load_case(const std::string& formula, Each each) {
  static const std::regex kTerm(R"(((?:[0-9]+(?:\.[0-9]+)?\.)*)(Lf[0-9]+|\([^)]*\)))");
  static const std::regex kFactor(R"([0-9]+(?:\.[0-9]+)?\.)");
  static const std::regex kCase(R"(Lf([0-9]+))");
  for (auto t = std::sregex_iterator(formula.begin(), formula.end(), kTerm); t != std::sregex_iterator(); ++t) {
    const std::string written = (*t)[1].str(), cases = (*t)[2].str();
    std::vector<double> factors;
    for (auto f = std::sregex_iterator(written.begin(), written.end(), kFactor); f != std::sregex_iterator(); ++f)
      factors.push_back(std::atof(f->str().c_str()));
    for (auto c = std::sregex_iterator(cases.begin(), cases.end(), kCase); c != std::sregex_iterator(); ++c)
      each(factors, std::atoi((*c)[1].str().c_str()));
  }
}

// The combination factors of a collective's formula ("1.35.(Lf1+Lf2)+0.8.1.5.Lf4"): each load
// case with the product of its factors below 1, the combination factor psi (1 where none).
// Load cases 1 and 2 of a generated wall are the soil and the water, permanent: a factor
// below 1 there is a favourable partial factor, not a combination factor.
std::map<int, double> combination_factors(const std::string& formula) {
  std::map<int, double> psi;
  for_each_load_case(formula, [&](const std::vector<double>& factors, int lf) {
    double product = 1.0;
    for (const double v : factors)
      if (v < 1.0) product *= v;
    psi[lf] = lf <= 2 ? 1.0 : product;
  });
  return psi;
}

// Each load case of a collective's formula with the product of all its factors:
// "1.1.(Lf1+Lf4)+Lf2+Lf6" gives Lf1 and Lf4 1.1, Lf2 and Lf6 1.
std::map<int, double> load_case_factors(const std::string& formula) {
  std::map<int, double> factor;
  for_each_load_case(formula, [&](const std::vector<double>& factors, int lf) {
    double product = 1.0;
    for (const double v : factors) product *= v;
    factor[lf] += product;
  });
  return factor;
}

// The resultants the beam receives are the chapters' printed resultants: the horizontal
// resultant of each collective's superposed active side is the sum of the characteristic
// resultants of its load cases, each times its factors in the collective's formula. Load
// cases 1 and 2 of a generated wall are the soil and the water; the others are named by the
// stage's load table, and a load case without a table in the characteristic chapter puts no
// pressure on the wall (a line load acts on the beam as a force, not as pressure). A load
// that a stage's tables print and its beam goes without (or one the beam takes that no
// chapter prints) shows as a collective whose sum is not its parts (seed 100569: a strip on
// the terrain slope, 3.59 kN/m in its own table, was in no collective of any stage). Where
// the chapter says that the minimum earth pressure governs, a collective takes the larger of
// its active pressure and its minimum, and its parts do not add up (seed 101387: the
// soil's pressure times 1.1 in LK 2 of stage 3 gives 360.44 kN/m for 368.98). The factor of
// the soil's load case is that of its active share: a share of earth pressure at rest takes
// its own (gamma_E0g, 1.20 for 1.35 under DIN 1054:2005; seed 71075: 1.35 x 33.35 kN/m printed
// as 40.02), so only the collectives that take the soil once are compared. A stage that
// redistributes the pressure of some load cases gives them the figure's shape over the
// excavation and is not compared (seed 3886, stage 1: LK 1 prints 20.88 kN/m, its load cases
// 19.21 kN/m). A compaction pressure is a floor under the soil's pressure that follows the
// collective's largest permanent factor (seed 110016, stage 1: LK 3, Lf1 + 1.35 Lf2, prints
// 483.26 kN/m for 404.14): such a stage is not compared either. A cohesive layer has its own
// active pressure below zero near its top, which the program takes as none, and a load there
// first fills that zone: on a wall with cohesion a collective takes at most the sum of its
// parts (seed 111348, stage 2: 314.18 kN/m for 315.32). A load case whose resultant points
// towards the soil (the water in front above the water behind the wall, seed 111362) meets
// the others' pressure at each depth, where the sides' ordinates do not add across zero: such
// a collective is not compared.
void check_resultants(Context& x, const std::string& change, const WallResult& r) {
  for (std::size_t i = 0; i < r.stages.size(); ++i) {
    const StageResult& s = r.stages[i];
    if (s.load_resultants.empty() || s.minimum_governs || s.redistributed || s.compaction) continue;
    bool reported = false;
    for (const auto& [chapter, c] : s.chapters) {
      // Below the excavation the lagging ends: the tables of a soldier-pile wall's load cases
      // end there, while its earth-resistance check takes the active pressure on the piles
      // below it too (seed 3993, stage 1: 106.66 kN/m against 35.91 kN/m above).
      if (x.soldier_pile && chapter.find("Erdwiderlager") != std::string::npos) continue;
      for (const auto& [lk, printed] : c.active_resultants) {
        const auto formula = c.formulas.find(lk);
        if (reported || formula == c.formulas.end()) continue;
        const std::map<int, double> factors = load_case_factors(formula->second);
        const auto soil = factors.find(1);
        if (soil != factors.end() && std::fabs(soil->second - 1.0) > 1e-9) continue;
        double sum = 0.0, size = 0.0;
        int terms = 0;
        bool negative = false;
        std::string parts;
        for (const auto& [lf, factor] : factors) {
          const auto named = s.load_names.find(lf);
          const std::string name = lf == 1 ? "Bodeneigengewicht" : lf == 2 ? "Wasserdruck"
                                   : named != s.load_names.end() ? named->second : "";
          const auto eh = s.load_resultants.find(name);
          if (eh == s.load_resultants.end()) continue;
          negative = negative || eh->second < 0.0;
          sum += factor * eh->second;
          size += std::fabs(factor * eh->second);
          ++terms;
          parts += (parts.empty() ? "" : " + ") + number(factor, 3) + " * " + number(eh->second, 2) + " (" + name + ")";
        }
        // Each characteristic resultant and the superposed one are printed to 0.01 kN/m.
        const double tolerance = 0.002 * size + 0.006 * (terms + 1);
        if (negative || std::fabs(printed - sum) <= tolerance) continue;
        if (x.cohesive && printed < sum) continue;
        x.fail("load-acts", change, stage_name(i) + ": " + chapter + ", LK " + std::to_string(lk) + " " + formula->second +
                                        ": Aktivseite Eh = " + number(printed, 2) + " kN/m, die Summe der Lastfälle " +
                                        parts + " = " + number(sum, 2) + " kN/m");
        reported = true;
      }
    }
  }
}

// The load cases of a formula with its situation: "BS-P: 1 2 4".
std::string collective_key(const std::string& formula, const std::map<int, double>& psi) {
  std::string key = formula.substr(0, formula.find(' ')) + ":";
  for (const auto& [lf, f] : psi) key += " " + std::to_string(lf);
  return key;
}

// Whether a chapter checks design values (the steel, the earth resistance, the sinking) rather
// than characteristic ones (the vertical force, the deformations): under DIN 1054:2005 both
// print their formulas without factors.
bool design_chapter(const std::string& chapter) {
  return chapter.find("Vertikalkomponente") == std::string::npos && chapter.find("Verformungen") == std::string::npos;
}

// The number of variable load cases (3 on) of a collective.
int variable_cases(const std::map<int, double>& psi) {
  int n = 0;
  for (const auto& [lf, f] : psi) n += lf >= 3;
  return n;
}

// One collective has one anchor and strut force, one foot force and one combination rule in
// every chapter of its stage. Chapters that list the same collectives (as many, each with
// the same load cases in the same situation: the design chapters among themselves, the
// characteristic ones among themselves) give each the same combination factors and the same
// forces. Across the two kinds the same formula of the actions may meet another resistance
// (the design passive pressure against the characteristic one), so their forces are not
// compared; and where the standard keeps two rules of combination (DIN 1054:2010
// A 2.4.7.6.1 combines the variable actions of a geotechnical check without psi, DIN EN 1990
// 6.10 those of the structure with it) only a lone variable action must have one factor in
// both: psi belongs to an accompanying action.
// The slip joint's chapter takes its own model up to the point of zero shear and is not
// compared on forces, nor is the earth-resistance chapter that says its forces belong to loads
// of its own (a soldier-pile wall, whose design takes the load figure above the excavation
// alone). Every other chapter holds a Blum foot and a free earth support as the iteration does,
// so their foot forces are compared too; a foot on rock is held at the passive resultant in
// the earth-resistance check, which takes the passive there as the support's force.
void check_chapters(Context& x, const std::string& change, const WallResult& r) {
  for (std::size_t i = 0; i < r.stages.size(); ++i) {
    const StageResult& s = r.stages[i];
    // One failure of each kind (the combination, the forces) a stage.
    bool reported[2] = {false, false};
    auto fail = [&](int kind, const std::string& text) {
      if (!reported[kind]) x.fail("chapters", change, stage_name(i) + ": " + text);
      reported[kind] = true;
    };
    for (auto a = s.chapters.begin(); a != s.chapters.end(); ++a) {
      for (auto b = std::next(a); b != s.chapters.end(); ++b) {
        const ChapterCollectives& ca = a->second;
        const ChapterCollectives& cb = b->second;
        bool siblings = !ca.formulas.empty() && ca.formulas.size() == cb.formulas.size() &&
                        design_chapter(a->first) == design_chapter(b->first);
        for (const auto& [lk, f] : ca.formulas) {
          const auto g = cb.formulas.find(lk);
          siblings = siblings && g != cb.formulas.end() &&
                     collective_key(f, combination_factors(f)) == collective_key(g->second, combination_factors(g->second));
        }
        const bool slip = a->first.find("Gleitfuge") != std::string::npos || b->first.find("Gleitfuge") != std::string::npos;
        const bool resistance = a->first.find("Erdwiderlager") != std::string::npos || b->first.find("Erdwiderlager") != std::string::npos;
        auto compare_forces = [&](int lk, int lk2, const std::string& formula) {
          const auto fa = ca.forces.find(lk), fb = cb.forces.find(lk2);
          if (slip || (resistance && s.resistance_own_loads) || fa == ca.forces.end() || fb == cb.forces.end()) return;
          for (const auto& [row, v] : fa->second) {
            if (row.rfind("Fußauflager", 0) == 0 && resistance && s.on_rock) continue;
            // The free support's foot force is the iteration's residual, zero within its band.
            const double absolute = row.rfind("Fußauflager", 0) == 0 ? 0.05 : 0.02;
            const auto w = fb->second.find(row);
            if (w == fb->second.end() || std::fabs(v - w->second) <= 0.001 * std::max(std::fabs(v), std::fabs(w->second)) + absolute)
              continue;
            fail(1, formula + ", " + row.substr(0, row.find('@')) + " " + number(v, 2) + " kN/m (" + a->first + ", LK " +
                 std::to_string(lk) + "), " + number(w->second, 2) + " kN/m (" + b->first + ", LK " + std::to_string(lk2) + ")");
            return;
          }
        };
        if (siblings) {
          for (const auto& [lk, f] : ca.formulas) {
            const std::string& g = cb.formulas.at(lk);
            if (combination_factors(f) != combination_factors(g))
              fail(0, "LK " + std::to_string(lk) + " " + f + " (" + a->first + "), " + g + " (" + b->first + ")");
            compare_forces(lk, lk, f);
          }
          continue;
        }
        std::map<std::string, std::vector<std::pair<int, std::map<int, double>>>> lone;
        for (const auto& [lk, f] : ca.formulas) {
          const std::map<int, double> psi = combination_factors(f);
          if (variable_cases(psi) == 1) lone[collective_key(f, psi)].push_back({lk, psi});
        }
        for (const auto& [lk2, g] : cb.formulas) {
          const std::map<int, double> psi = combination_factors(g);
          const auto same = lone.find(collective_key(g, psi));
          if (variable_cases(psi) != 1 || same == lone.end()) continue;
          bool common = false;
          for (const auto& [lk, p] : same->second) common = common || p == psi;
          if (!common)
            fail(0, "LK " + std::to_string(same->second.front().first) + " " + ca.formulas.at(same->second.front().first) + " (" +
                 a->first + "), LK " + std::to_string(lk2) + " " + g + " (" + b->first + ")");
        }
      }
    }
  }
}

void check_verdicts(Context& x, const std::string& change, const WallResult& r) {
  for (std::size_t i = 0; i < r.stages.size(); ++i) {
    const StageResult& s = r.stages[i];
    // A utilisation below 0 passes only where the sentence says why (what the check asks acts
    // the other way); a bare negative figure read "erfüllt" where the ratio's denominator had
    // turned (an upward ΣV in the vertical check) and passed a wall on nothing.
    // The earth-resistance check passes up to its rounding limit and prints it beside a
    // passing figure above 1 ("umax = 1.004 ≤ 1.004 (Rundungsgrenze)").
    auto limit_of = [](const Verdict& v) {
      const std::size_t named = v.line.find("(Rundungsgrenze)");
      const std::size_t le = v.line.rfind("≤ ", named);
      return named != std::string::npos && le != std::string::npos ? std::atof(v.line.c_str() + le + std::strlen("≤ ")) : 1.0;
    };
    for (const Verdict& v : s.verdicts)
      if (v.ok != !(v.u > limit_of(v) + 1e-9) ||
          (v.ok && v.u < -0.005 && v.line.find("entgegen der Nachweisrichtung") == std::string::npos))
        x.fail("verdict", change, stage_name(i) + ": " + v.line);
    for (const CheckChapter& c : kChapters) {
      const double u = Summary_Value(r, c.summary, i);
      const Verdict* last = nullptr;
      for (const Verdict& v : s.verdicts)
        if (v.chapter.find(c.chapter) != std::string::npos) last = &v;
      if (last == nullptr) continue;
      if (std::isnan(u)) {
        if (last->ok)
          x.fail("verdict", change, stage_name(i) + ": Zusammenfassung n.e., Kapitel erfüllt: " + last->line);
        continue;
      }
      const bool same = u == last->u || std::fabs(u - last->u) <= 0.0051 + 0.005 * std::fabs(last->u);
      const bool agrees = last->ok ? u <= limit_of(*last) + 0.0005 : u >= 0.9995;
      if (!same || !agrees)
        x.fail("verdict", change, stage_name(i) + ": Zusammenfassung " + c.summary + " " +
                                     number(u) + ", Kapitel: " + last->line);
    }
  }
  for (const std::string& b : r.bad_ratios) x.fail("ratio", change, b);
  for (const std::string& b : r.bad_values) x.fail("values", change, b);
  for (const std::string& b : r.unreadable) x.fail("values", change, "unlesbar: " + b);
  check_chapters(x, change, r);
  check_resultants(x, change, r);
}

void check_embedment(Context& x, const std::string& change, const WallResult& r) {
  for (std::size_t i = 0; i < r.stages.size(); ++i) {
    const StageResult& s = r.stages[i];
    bool resistance_ok = false;
    for (const Verdict& v : s.verdicts)
      if (v.chapter.find("Erdwiderlager") != std::string::npos) resistance_ok = v.ok;
    if (s.unsettled && resistance_ok)
      x.fail("embedment", change, stage_name(i) + ": Iteration nicht eingestellt, Erdwiderlager erfüllt");
    // Blum's depth holds the check that takes the iteration's system (the passive
    // mobilised until the toe takes no moment): a lengthening there comes from what the
    // iteration leaves out or divides otherwise, and its chapter says which.
    if (s.blum && s.lengthened && !s.blum_reason)
      x.fail("embedment", change, stage_name(i) + ": Einbindetiefe nach BLUM ohne Grund für das Erdwiderlager verlängert");
    // Every generated wall stands on its foot and the soil in front: a beam without a
    // solution is the solver's, not the wall's.
    if (s.beam_failed) x.fail("beam", change, stage_name(i) + ": die Stabwerksberechnung hat keine Lösung");
    if (!s.embedment_found || s.no_depth_stated) continue;
    const double u = Summary_Value(r, "Erdwiderlager", i);
    if (u > 1.0005)
      x.fail("embedment", change, stage_name(i) + ": eigene Einbindetiefe t1 = " + number(s.t1, 2) +
                                      " m, Erdwiderlager u = " + number(u));
  }
}

// a and b agree within 3 % and the absolute amount.
bool near(double a, double b, double absolute) {
  return std::fabs(a - b) <= 0.03 * std::max(std::fabs(a), std::fabs(b)) + absolute;
}

// The results a small change must move only a little, by name: per stage t1, every anchor's
// and support's force, max |M| and every utilisation of the summary up to 3 (a check far
// beyond its limit is no design, and near a mechanism its number grows without bound).
struct Quantity {
  double value, absolute;
  const char* unit;
};
std::map<std::string, Quantity> quantities(const WallResult& r) {
  std::map<std::string, Quantity> q;
  for (std::size_t i = 0; i < r.stages.size(); ++i) {
    const StageResult& s = r.stages[i];
    const std::string at = stage_name(i) + ": ";
    if (s.t1 >= 0.0) q[at + "t1"] = {s.t1, 0.01, "m"};
    for (const auto& [name, f] : s.forces) q[at + name] = {f, 0.5, "kN/m"};
    if (s.max_moment >= 0.0) q[at + "max |M|"] = {s.max_moment, 0.5, "kNm/m"};
    for (const SummaryRow& row : r.summary)
      if (i < row.u.size() && std::fabs(row.u[i]) <= 3.0) q[at + row.check + " u"] = {row.u[i], 0.01, ""};
    // The earth-resistance check needs no resistance where E_a - ΣH + C_h,d < 0 in every
    // collective (the anchors pull the wall towards the soil behind it): its chapter says so,
    // gives no negative ratio as its verdict, and the summary prints 0. The sum itself passes
    // smoothly through zero, and with it the ratio u = sum / zul E_p that the chapter's table
    // prints; only the summary's value has a kink there, which the change at half its size
    // would take for a jump (seed 3993, stage 4, gamma of layer 2 x 1.005: the table's u
    // -0.15 -> 0.09, at half the change -0.03; the summary 0.000 -> 0.092, at half 0.000).
    // The ratio is steep there, not discontinuous: the soil in front of a wall held by its
    // anchor and its toe carries next to nothing (zul E_p 2.37 kN/m against H 456 kN/m), so
    // a change of the sum by 0.6 kN/m moves u by 0.24. Such a stage is compared on the
    // table's u.
    const double pulled = s.resistance_u;
    for (auto& [name, quantity] : q)
      if (name.rfind(at, 0) == 0 && name.find("Erdwiderlager") != std::string::npos && quantity.value == 0.0 &&
          pulled < 0.0 && pulled >= -3.0)
        quantity.value = pulled;
  }
  return q;
}

// The same change at half its size: "phi[1]*1.005" -> "phi[1]*1.0025", "stage[2].level+0.01"
// -> "stage[2].level+0.005".
std::string half_change(const std::string& change) {
  const std::size_t op = change.find_last_of("*+");
  const double by = std::atof(change.c_str() + op + 1);
  char value[32];
  std::snprintf(value, sizeof value, "%.6g", change[op] == '*' ? 1.0 + (by - 1.0) / 2.0 : by / 2.0);
  return change.substr(0, op + 1) + value;
}

// Every result moves a little. A result that moves more than the bound is followed with the
// change at half its size: a result that moves smoothly, however steeply (a deflection in a
// soft soil, whose springs and mobilised resistance follow phi), moves about half as far; a
// jump moves all or nothing. Only a jump is a failure.
void check_continuity(Context& x, const std::string& change, const WallResult& a,
                      const WallResult& b) {
  const std::map<std::string, Quantity> qa = quantities(a), qb = quantities(b);
  std::vector<std::pair<std::string, std::pair<double, double>>> beyond;
  for (const auto& [name, q] : qa) {
    // The vertical check takes the wall friction of the layer at the foot, and its chapter
    // prints it: a foot that crosses a layer boundary changes the check by that rule.
    const std::size_t stage = static_cast<std::size_t>(std::atoi(name.c_str() + 7)) - 1;
    if (name.find("Vertikalkomponente") != std::string::npos && stage < a.stages.size() &&
        stage < b.stages.size() && a.stages[stage].foot_friction != b.stages[stage].foot_friction)
      continue;
    const auto other = qb.find(name);
    if (other != qb.end() && !near(q.value, other->second.value, q.absolute))
      beyond.push_back({name, {q.value, other->second.value}});
  }
  // The foot lengthened for the earth-resistance check is the first centimetre at which
  // the check holds. Where its utilisation turns at a layer boundary above that depth, the
  // chapter names the boundary and its utilisation: a small change that makes the check
  // hold there moves the foot up to it, and one that makes it fail there moves the foot down
  // to the next depth that holds (seed 1980, stage 1: u = 1.0003 at the boundary 5.60 m,
  // z0 6.46 m; with phi x 1.005 z0 5.59 m). A stage whose foot moved between such a named
  // boundary and a depth below it has jumped by that rule, and so have its results.
  auto by_named_boundary = [&](std::size_t stage) {
    if (stage >= a.stages.size() || stage >= b.stages.size()) return false;
    const StageResult& s = a.stages[stage];
    const StageResult& t = b.stages[stage];
    auto at = [](const StageResult& named, const StageResult& other) {
      return named.near_z > 0.0 && other.z0 > 0.0 && std::fabs(other.z0 - named.near_z) <= 0.015 &&
             named.z0 > named.near_z;
    };
    return at(s, t) || at(t, s);
  };
  // The free earth support is the first depth at which the smallest foot shear force of the
  // collectives turns to zero. Where it rises through a stronger layer and falls again in a
  // weaker one below, it peaks at the boundary (or where the foot reaches a water level and
  // a seepage path begins), and the chapter names the boundary and the
  // peak (seed 3757, stage 1: sand over clay, Q = -0.34 kN/m at 4.70 m, z0 6.63 m; with phi
  // of the sand x 1.0007 Q = -0.01 kN/m, with x 1.0012 the root lies just above 4.70 m and
  // z0 = 4.71 m). A change that lifts the peak across zero makes a root at the boundary, the
  // first one: the foot jumps up to it, or back where the change lowers it. The foot lies
  // 0.01 m below the root, and the list rounds it to the centimetre. A stage whose
  // theoretical foot moved between a depth below such a named boundary and one at or above
  // it has jumped by that rule, and so have its results.
  // With a degree of fixity the foot lies below the free root, by the rotation the fixity
  // asks there: the root's jump to the boundary moves the fixity depth with it, wherever
  // that lies, and the side whose root went up to the boundary names no peak short of zero
  // (seed 75352).
  // The counterpart: the root lies at the boundary on a peak at or above zero, and the
  // chapter says so; a change that lowers the peak below zero moves the root down to the next
  // one (seed 79511, stage 2: Q = +0.92 kN/m at 5.60 m with phi of the layer above + 1, the
  // seed's own -1.19 kN/m there and its root 8.12 m). With a degree of fixity the fixity's
  // depth follows the rotation at the root, which differs between the two roots either way:
  // below the boundary root of 79511 the rotation grows to several times its own before it
  // falls through the target, and the fixity depth lies deeper (8.97 against 8.68 m).
  auto by_free_peak = [&](std::size_t stage) {
    if (stage >= a.stages.size() || stage >= b.stages.size()) return false;
    auto at = [](const StageResult& named, const StageResult& other) {
      if (named.free_peak_z > 0.0 && named.fixity > 0.0 && other.fixity == named.fixity &&
          other.free_peak_z < 0.0 && other.z0 > 0.0 && named.z0 > other.z0)
        return true;
      if (named.free_root_peak_z > 0.0 && other.free_root_peak_z < 0.0 && other.z0 > 0.0) {
        if (named.fixity > 0.0 && other.fixity == named.fixity) return true;
        if (other.z0 > named.free_root_peak_z + 0.015 && named.z0 <= named.free_root_peak_z + 0.015) return true;
      }
      return named.free_peak_z > 0.0 && other.z0 > 0.0 && other.z0 <= named.free_peak_z + 0.015 &&
             named.z0 > named.free_peak_z + 0.015;
    };
    return at(a.stages[stage], b.stages[stage]) || at(b.stages[stage], a.stages[stage]);
  };
  std::erase_if(beyond, [&](const auto& item) {
    const std::size_t stage = static_cast<std::size_t>(std::atoi(item.first.c_str() + 7)) - 1;
    return by_named_boundary(stage) || by_free_peak(stage);
  });
  // The lengthened foot lies on whole centimetres, the first at which the check holds, and
  // the chapter prints the centimetre above it with its failing utilisation. With a short
  // embedment the resistance in front grows steeply with the depth (about with its square,
  // more where the deeper layer is cohesive), so that u falls by several percent per
  // centimetre, and the foot's u lies anywhere between the limit and the limit less that
  // fall: a change that lifts u at the foot's centimetre above the limit moves the foot one
  // centimetre down and its u by the whole fall (seed 3886, stage 1: u = 0.999998 at 2.89 m
  // holds; with gamma of layer 1 x 1.0025, u = 1.0003 there, the foot goes to 2.90 m,
  // u = 0.939). Compared at the same depth the two walls agree: the earth-resistance u of a
  // stage whose foot moved by one centimetre has stepped by that rule where the deeper
  // wall's chapter prints the other's foot as its centimetre above, failing there with a u
  // within the bound of the other's u at that depth.
  auto by_centimetre = [&](const std::string& name) {
    const std::size_t stage = static_cast<std::size_t>(std::atoi(name.c_str() + 7)) - 1;
    if (name.find("Erdwiderlager") == std::string::npos || stage >= a.stages.size() ||
        stage >= b.stages.size())
      return false;
    const auto it = qa.find(name), other = qb.find(name);
    if (it == qa.end() || other == qb.end()) return false;
    auto stepped = [&](const StageResult& deeper, const StageResult& upper, double u_upper) {
      return deeper.lengthened && upper.lengthened && deeper.above_z > 0.0 &&
             std::fabs(deeper.above_z - upper.z0) <= 0.0005 &&
             std::fabs(deeper.z0 - upper.z0 - 0.01) <= 0.0005 && deeper.above_u > 1.0 &&
             u_upper <= 1.0 && near(deeper.above_u, u_upper, it->second.absolute);
    };
    return stepped(b.stages[stage], a.stages[stage], it->second.value) ||
           stepped(a.stages[stage], b.stages[stage], other->second.value);
  };
  std::erase_if(beyond, [&](const auto& item) { return by_centimetre(item.first); });
  // The steel check's rule switches at its governing point's stresses, and the chapter names
  // the rule and prints the point: below half the shear resistance the shear's effect may be
  // neglected (DIN EN 1993-1-1 6.2.8 (2); DIN 18800-1 likewise where either stress stays
  // within half its resistance), above it the equivalent stress sigma_v = sqrt(sigma^2 +
  // 3 tau^2) is checked too (6.2.1 (5)). At tau = 0.5 tau_Rd, 3 tau^2 = sigma_Rd^2 / 4, so u
  // steps from sigma / sigma_Rd to sqrt((sigma / sigma_Rd)^2 + 1/4) while no stress moves:
  // seed 3036, stage 3, with phi of layer 2 x 1.00493 tau = 67.84 N/mm2 just above
  // 0.5 tau_Rd = 67.84, u = sigma_v / sigma_Rd = 308.60 / 235 = 1.313, with x 1.00494 just
  // below, u = 285.35 / 235 = 1.214. DIN 18800-1 lets sigma_v reach 1.1 sigma_Rd while sigma
  // stays within 0.8 sigma_Rd, a second step (seed 3043, stage 3: tau 62.76 -> 63.14 across
  // 62.99, u 0.738 -> 195.69 / 240.00 = 0.815). A steel utilisation that moved beyond its
  // bound where the point's stresses moved within theirs and a threshold of the rule lies
  // between them has jumped by that rule; each side's u follows from its stresses (the
  // ratio property).
  auto by_steel_rule = [&](const std::string& name) {
    const std::size_t stage = static_cast<std::size_t>(std::atoi(name.c_str() + 7)) - 1;
    if (name.find("Tragfähigkeit") == std::string::npos || stage >= a.stages.size() ||
        stage >= b.stages.size())
      return false;
    const SteelPoint& s = a.stages[stage].steel;
    const SteelPoint& t = b.stages[stage].steel;
    if (Steel_Rule_Threshold_Between(s, t) && near(s.sigma(), t.sigma(), 0.5) &&
        near(s.tau, t.tau, 0.5) && near(s.sigma_v, t.sigma_v, 0.5))
      return true;
    // A step of the rule at one point may hand the governing point to another (seed 77747):
    // the stresses then jump with the point, while the side whose point stands at a
    // threshold of the rule took the step there. Each side's u follows from its own point.
    return (Steel_Near_Rule_Threshold(s) || Steel_Near_Rule_Threshold(t)) &&
           Steel_U_Follows(s, a.stages[stage].steel_u) && Steel_U_Follows(t, b.stages[stage].steel_u);
  };
  std::erase_if(beyond, [&](const auto& item) { return by_steel_rule(item.first); });
  if (beyond.empty()) return;
  const std::string half = half_change(change);
  const Run midway = x.run(half);
  const std::map<std::string, Quantity> qh =
      midway.result.calculated ? quantities(midway.result) : std::map<std::string, Quantity>{};
  for (const auto& [name, values] : beyond) {
    const auto [from, to] = values;
    const auto h = qh.find(name);
    const double share = h == qh.end() ? -1.0 : (h->second.value - from) / (to - from);
    // A smooth result moves by about the change's size times its slope: 0.5 % of a soil
    // value or 1 cm moving a result by a fifth of itself is no slope an engineer's input
    // has, whatever the midway value (a search that stops anywhere inside its band lands
    // midway as easily as at either end).
    const Quantity& q = qa.at(name);
    // The earth-resistance ratio of a stage that needs no resistance (the table's negative u,
    // see quantities) is steep by its small denominator, not by the input.
    const bool pulled = name.find("Erdwiderlager") != std::string::npos && std::min(from, to) < 0.0;
    const bool steep = !pulled && std::fabs(to - from) > 0.2 * std::max(std::fabs(from), std::fabs(to)) + 10.0 * q.absolute;
    if (share >= 0.2 && share <= 0.8 && !steep) continue;
    std::string text = name + " " + number(from) + " -> " + number(to) + (*q.unit ? " " : "") + q.unit +
                       ", bei halber Änderung " + (h == qh.end() ? std::string("kein Wert") : number(h->second.value));
    const std::size_t stage = static_cast<std::size_t>(std::atoi(name.c_str() + 7)) - 1;
    if (stage < a.stages.size() && stage < b.stages.size() &&
        (a.stages[stage].lengthened || b.stages[stage].lengthened))
      text += " [Einbindetiefe für das Erdwiderlager verlängert]";
    if (share >= 0.2 && share <= 0.8) text += " [mehr als ein Fünftel]";
    x.fail("continuity", change, text);
  }
}

// What the property of a stronger soil needs of the wall, read from its description: the
// top of every layer and the rows (anchors and struts) with the stage from which they hold.
struct Layout {
  std::vector<double> layer_tops;
  struct Row {
    double level;
    int first_stage;  // 0-based
  };
  std::vector<Row> rows;
  std::vector<double> layer_phi, layer_cohesion;
  struct Strip {
    double start, length, q;
    bool on_berm;  // its start counts from a berm's edge, not from the wall
    double depth;  // below the surface (a block's base)
  };
  std::vector<Strip> strips;  // the strips and blocks behind the wall, in the wall's order
  bool soldier_pile = false;
  bool raised_ground = false;  // a berm or a terrain slope behind the wall
  std::vector<double> excavations;  // the stages' excavation levels
};

Layout read_layout(const std::string& described) {
  Layout l;
  std::istringstream in(described);
  double top = 0.0;
  l.soldier_pile = described.rfind("Trägerbohlwand"_cp, 0) == 0;
  for (std::string line; std::getline(in, line);) {
    double d = 0.0, z = 0.0;
    int from = 0;
    double phi = 0.0, length = 0.0, q = 0.0;
    double c = 0.0;
    if (std::sscanf(line.c_str(), "  Schicht d=%lf phi=%lf c=%lf", &d, &phi, &c) == 3) {
      l.layer_tops.push_back(top);
      l.layer_phi.push_back(phi);
      l.layer_cohesion.push_back(c);
      top += d;
    } else if (line.find(" Berme=1 ") != std::string::npos || (line.rfind("  Berme ab ", 0) == 0 &&
                                                                 line.find("Gelände 0°"_cp) == std::string::npos)) {
      l.raised_ground = true;
    } else if (std::sscanf(line.c_str(), "  Aushub z=%lf", &z) == 1) {
      l.excavations.push_back(z);
    } else if (std::sscanf(line.c_str(), "  Streifen a=%lf l=%lf q=%lf", &z, &length, &q) == 3 ||
               std::sscanf(line.c_str(), "  Block a=%lf l=%lf q=%lf", &z, &length, &q) == 3) {
      const std::size_t berm = line.find("Berme="), dz = line.find("dz=");
      l.strips.push_back({z, length, q, berm != std::string::npos && std::atoi(line.c_str() + berm + 6) > 0,
                          dz != std::string::npos ? std::atof(line.c_str() + dz + 3) : 0.0});
    } else if (std::sscanf(line.c_str(), "  Anker z=%lf", &z) == 1 ||
               std::sscanf(line.c_str(), "  Steife z=%lf", &z) == 1) {
      const std::size_t ab = line.rfind(" ab ");
      if (ab != std::string::npos && std::sscanf(line.c_str() + ab, " ab %d", &from) == 1)
        l.rows.push_back({z, from - 1});
    }
  }
  return l;
}

// The layer a change "phi[k]+1" or "c[k]+1" strengthens (0-based), -1 for none.
int changed_layer(const std::string& change) {
  const std::size_t open = change.find('[');
  return open == std::string::npos ? -1 : std::atoi(change.c_str() + open + 1) - 1;
}

// Whether a stronger layer must not lengthen the embedment of the stage. Moments about the
// lowest anchor or strut of the stage: the active pressure below it turns the toe towards the
// excavation, which the resistance in front holds; the active pressure above it turns the toe
// back into the soil, so it helps to hold the toe. A stronger layer below the lowest row has
// less active and more passive pressure, both of which shorten the embedment. A layer that
// reaches above the lowest row also loses active pressure there, and with it part of the
// moment that held the toe: its embedment may grow (seed 1113, stage 2: strut at 4.4 m, the
// layer 0-4.8 m with phi + 1, the free earth support 8.276 -> 8.327 m; 2382, one layer over
// the whole wall, strut at 3.4 m: t1 3.17 -> 3.21 m), so such a stage is not compared. A
// stage without rows (a cantilever) has no such moment: every layer is compared there.
bool stronger_layer_shortens(const Layout& l, int layer, std::size_t stage) {
  if (layer < 0 || static_cast<std::size_t>(layer) >= l.layer_tops.size()) return true;
  double lowest = -1.0;
  for (const Layout::Row& r : l.rows)
    if (r.first_stage <= static_cast<int>(stage)) lowest = std::max(lowest, r.level);
  return lowest < 0.0 || l.layer_tops[static_cast<std::size_t>(layer)] >= lowest;
}

// Whether a weaker layer lies below a stronger one within the depth the first strip's
// pressure reaches at the wall from where it stands, its band down to (a + l) tan(45 +
// phi/2) (DIN 4085). Moved away, the load presses deeper, and where it reaches a weaker
// layer there (a larger coefficient), its pressure there may give the larger effect, which
// the load at the wall, above that layer, does not (seeds 73407, 71655).
// Likewise where a cohesive layer lies in that band: its own active pressure is negative near
// its top, and the load at the wall first fills that zone, which the program takes without
// pressure, where the load further away presses deeper on the soil's positive pressure (seed
// 100875: one layer, c = 11 kN/m2, a block moved from 0.5 m to the wall, t1 8.08 -> 7.98 m).
bool weaker_layer_in_band(const Layout& l) {
  if (l.strips.empty() || l.layer_phi.empty()) return false;
  const Layout::Strip& t = l.strips.front();
  const double bottom = t.depth + (t.start + t.length) * std::tan((45.0 + l.layer_phi.front() / 2.0) * M_PI / 180.0);
  double strongest = l.layer_phi.front();
  for (std::size_t k = 0; k < l.layer_phi.size() && l.layer_tops[k] < bottom; ++k) {
    if (k < l.layer_cohesion.size() && l.layer_cohesion[k] > 0.0) return true;
    if (l.layer_phi[k] < strongest) return true;
    strongest = std::max(strongest, l.layer_phi[k]);
  }
  return false;
}

// Whether the free support's root of one side lies at a layer boundary on a peak of the foot
// shear force that the chapter names, and the other's does not, on a stage with a degree of
// fixity: the fixity's depth follows the rotation at the free root, and the root jumps
// between the boundary and the next root below as the peak passes zero (stronger soil lifts
// it, more load lowers it). Below the boundary root the rotation may grow to several times
// its own before it falls through the target, so the fixity depth moves either way (seed
// 79511, stage 2, phi of layer 2 + 1: the root 8.12 -> 5.57 m, t1 3.78 -> 4.07 m).
bool fixity_follows_boundary_root(const StageResult& s, const StageResult& t) {
  return s.fixity > 0.0 && s.fixity == t.fixity && (s.free_root_peak_z > 0.0) != (t.free_root_peak_z > 0.0);
}

// A centimetre as the lists print depths, with room for the digits of its subtraction (3.23
// against 3.24 - 0.01 = 3.2300000000000004 is no shorter embedment).
constexpr double kPrinted = 0.0101;

void check_monotone(Context& x, const Change& c, const Layout& layout, const WallResult& a,
                    const WallResult& b) {
  const std::size_t n = std::min(a.stages.size(), b.stages.size());
  for (std::size_t i = 0; i < n; ++i) {
    const StageResult& s = a.stages[i];
    const StageResult& t = b.stages[i];
    const std::string at = stage_name(i) + ": ";
    const bool both = s.t1 >= 0.0 && t.t1 >= 0.0;
    switch (c.kind) {
      case ChangeKind::MoreLoad:
        if (both && t.t1 < s.t1 - kPrinted && !fixity_follows_boundary_root(s, t))
          x.fail("monotonicity", c.name, at + "mehr Last, kürzere Einbindung t1 " + number(s.t1, 2) + " -> " + number(t.t1, 2) + " m");
        // One row takes more of more load. Of several rows, the sum: the wall is a beam over
        // its rows and the soil, statically indeterminate, and by superposition the added
        // pressure changes each row by its influence line, which for a row between others is
        // negative over the spans beyond its neighbours (a load there bends the wall over the
        // neighbour and lifts the row, as on a continuous beam). A surcharge or strip load
        // adds pressure over the whole height, so a lightly loaded row between heavily loaded
        // ones may lose a little (seed 1088, stage 4: anchor 2 13.66 -> 13.49 kN/m between
        // 139 and 442 kN/m, both of which grow; 2099, 2154, 2225, 1559, 1709 alike), while
        // the rows together carry what the soil in front does not of the added pressure.
        if (s.forces.size() == 1) {
          for (const auto& [name, f] : s.forces) {
            const auto g = t.forces.find(name);
            if (g != t.forces.end() && g->second < f - 0.005 * f - 0.1)
              x.fail("monotonicity", c.name, at + "mehr Last, kleinere Kraft " + name + " " + number(f, 2) + " -> " + number(g->second, 2) + " kN/m");
          }
        } else if (!s.forces.empty()) {
          double f = 0.0, g = 0.0;
          bool same_rows = true;
          for (const auto& [name, force] : s.forces) {
            const auto other = t.forces.find(name);
            same_rows = same_rows && other != t.forces.end();
            f += force;
            if (other != t.forces.end()) g += other->second;
          }
          if (same_rows && g < f - 0.005 * f - 0.1)
            x.fail("monotonicity", c.name, at + "mehr Last, kleinere Summe der Anker- und Steifenkräfte " + number(f, 2) + " -> " + number(g, 2) + " kN/m");
        }
        break;
      case ChangeKind::StrongerSoil:
        if (both && t.t1 > s.t1 + kPrinted && stronger_layer_shortens(layout, changed_layer(c.name), i) &&
            !fixity_follows_boundary_root(s, t))
          x.fail("monotonicity", c.name, at + "festerer Boden, längere Einbindung t1 " + number(s.t1, 2) + " -> " + number(t.t1, 2) + " m");
        break;
      case ChangeKind::LoadAway:
        // The wall's own load lies further away than the changed wall's, at the wall. On a
        // cantilever stage its pressure, less and lower, gives no longer embedment and no
        // larger moment; under anchors and struts a lower pressure may load a lower row and
        // the field more (a shift the mechanics allows), so those stages are not compared.
        // Only on level ground: behind a wall whose ground rises (a berm), the load further
        // away stands on the slope, whose pressure may be the larger, and the generator
        // makes no such change there.
        if (!s.forces.empty() || !t.forces.empty()) break;
        if (weaker_layer_in_band(layout)) break;
        if (both && s.t1 > t.t1 + kPrinted)
          x.fail("monotonicity", c.name, at + "Last weiter weg, längere Einbindung t1 " + number(t.t1, 2) + " an der Wand, " + number(s.t1, 2) + " m weiter weg");
        if (s.max_moment >= 0.0 && t.max_moment >= 0.0 && s.max_moment > t.max_moment * 1.005 + 0.1)
          x.fail("monotonicity", c.name, at + "Last weiter weg, größeres max |M| " + number(t.max_moment, 2) + " an der Wand, " + number(s.max_moment, 2) + " kNm/m weiter weg");
        break;
      case ChangeKind::DeeperExcavation:
        // The driving-depth allowance by a factor is a share of the embedment below the
        // excavation, Δt = f (z0 - t_e), as the stage chapter prints it ("Rammtiefenzuschlag =
        // 0.200 t1"): at the same theoretical foot a deeper excavation shortens the
        // allowance by f times its step, and z_F = (1 + f) z0 - f t_e rises wherever z0
        // moves down by less than f / (1 + f) of the step. That is so where z0 is set by the
        // wall's bending between its lowest anchor and the toe rather than by the soil in
        // front (seed 3993, stage 4: the anchor 2.0 m above the excavation holds an 8.7 m
        // cantilever, the toe's clamp is free of moment 2.6 m below it and the check needs no
        // earth resistance; excavation 10.70 -> 11.20 m: z0 11.31 -> 11.33 m, t1 0.61 ->
        // 0.13 m, Δt 0.12 -> 0.03 m, z_F 11.43 -> 11.36 m). What the deeper excavation must
        // not shorten is the wall the soil asks for, z0; with that rule on both sides it is
        // z0 that is compared.
        if (i + 1 == n && s.allowance_factor >= 0.0 && s.allowance_factor == t.allowance_factor) {
          if (s.z0 >= 0.0 && t.z0 >= 0.0 && t.z0 < s.z0 - kPrinted)
            x.fail("monotonicity", c.name, at + "tieferer Aushub, höherer theoretischer Fußpunkt " + number(s.z0, 2) + " -> " + number(t.z0, 2) + " m");
        } else if (i + 1 == n && s.foot >= 0.0 && t.foot >= 0.0 && t.foot < s.foot - kPrinted) {
          x.fail("monotonicity", c.name, at + "tieferer Aushub, höherer Fußpunkt " + number(s.foot, 2) + " -> " + number(t.foot, 2) + " m");
        }
        break;
      case ChangeKind::Continuity:
        break;
    }
  }
}

// The depth at which the line at phi from a load's near end (at `start` behind the wall,
// `depth` below the surface) meets the wall, through the layers: above it the load puts no
// pressure on the wall (DIN 4085).
double load_reach(const Layout& l, double start, double from) {
  double depth = from, left = start;
  for (std::size_t k = 0; k < l.layer_phi.size(); ++k) {
    const double t = std::tan(l.layer_phi[k] * M_PI / 180.0);
    const double bottom = k + 1 < l.layer_tops.size() ? l.layer_tops[k + 1] : 1e9;
    if (t <= 0.0) return 1e9;
    if (bottom <= depth) continue;
    const double run = (bottom - depth) / t;
    if (run >= left) return depth + left * t;
    left -= run;
    depth = bottom;
  }
  return depth;
}

// Whether a result of the stage differs between two walls: its t1, forces, max |M|, the
// summary's utilisations (quantities, by the stage's prefix) or any support reaction of any
// collective in any chapter. The stage's maxima alone may stay where a load changes only the
// collectives that do not govern (seed 101387, stage 3: without its block anchor 1 takes
// 10.66 instead of 15.28 kN/m in LK 10, while the stage's largest force and moment come from
// the collectives of the other loads), or the foot alone (103198).
bool stage_moved(const std::map<std::string, Quantity>& qa, const std::map<std::string, Quantity>& qb,
                 const StageResult& s, const StageResult& t, const std::string& at) {
  for (const auto& [name, q] : qa) {
    if (name.rfind(at, 0) != 0) continue;
    const auto other = qb.find(name);
    if (other == qb.end() || std::fabs(other->second.value - q.value) > 1e-9) return true;
  }
  for (const auto& [chapter, c] : s.chapters) {
    const auto d = t.chapters.find(chapter);
    if (d == t.chapters.end()) return !c.forces.empty();
    for (const auto& [lk, rows] : c.forces) {
      const auto e = d->second.forces.find(lk);
      if (e == d->second.forces.end()) return true;
      for (const auto& [row, v] : rows) {
        const auto w = e->second.find(row);
        if (w == e->second.end() || std::fabs(w->second - v) > 1e-9) return true;
      }
    }
  }
  return false;
}

// The smallest characteristic resultant of a load that must move a printed result: the
// support reactions are printed to 0.01 kN/m, and a wall carries a load's resultant on at
// most its rows, its foot and the soil in front.
constexpr double kActingResultant = 0.05;

// A load the stage's load table lists acts: without the first strip some result of every
// stage that lists it changes, or the stage says it is inert. The chapter of the
// characteristic earth-pressure loads prints the strip's pressure and its resultant E_h
// wherever the strip loads the wall. A stage that prints a resultant of the strip and changes
// no result without it has lost it on the way to the beam; one that changes without it and
// prints no pressure from it took a load no chapter shows. A stage that prints no pressure
// from the strip names it inert: that holds where the strip cannot reach the wall above its
// foot, within half a metre, whose pressure would change no printed value (the line at phi
// from its near end meets the wall below that), or on a soldier-pile wall above the
// excavation, below which the lagging ends and the embedment takes the piles' own resistance.
// Behind a wall whose ground rises (a berm, a slope), or for a strip on a berm, the line runs
// through the raised ground, which the reach here does not follow: there the stage's word
// stands. A resultant below kActingResultant is inert by its size (seed 103198, stage 1: a
// block 1.10 m long, 4.40 m behind the wall, 0.04 kN/m, the foot's force 0.02 kN/m apart).
void check_load_acts(Context& x, const Layout& layout, const WallResult& a) {
  const Run without = x.run("strip[1].q*0");
  if (!without.result.calculated) return;
  const WallResult& b = without.result;
  const std::map<std::string, Quantity> qa = quantities(a), qb = quantities(b);
  const Layout::Strip& strip = layout.strips.front();
  const bool reach_known = !strip.on_berm && !layout.raised_ground;
  const double reach = load_reach(layout, strip.start, strip.depth);
  const std::string change = "strip[1].q*0";
  for (std::size_t i = 0; i < a.stages.size() && i < b.stages.size(); ++i) {
    const StageResult& s = a.stages[i];
    const auto listed = s.listed_loads.find("Streifenlast 1");
    if (listed == s.listed_loads.end() || !(listed->second > 0.0)) continue;
    const std::string at = stage_name(i) + ": ";
    const bool moved = stage_moved(qa, qb, s, b.stages[i], at);
    const auto printed = s.load_resultants.find("Streifenlast 1");
    const bool pressure = printed != s.load_resultants.end();
    const std::string listing = "die Lasttabelle führt Streifenlast 1 mit q = " + number(listed->second, 2) + " kN/m2";
    if (moved && !pressure) {
      x.fail("load-acts", change, at + listing + ", ohne sie ändern sich die Ergebnisse, kein Kapitel druckt einen Erddruck aus ihr");
    } else if (!moved && pressure && std::fabs(printed->second) >= kActingResultant) {
      x.fail("load-acts", change, at + listing + " und Eh = " + number(printed->second, 2) +
                                      " kN/m aus ihr, ohne sie ändert sich kein Ergebnis");
    } else if (!moved && !pressure && reach_known) {
      if (s.foot >= 0.0 && reach >= s.foot - 0.5) continue;
      if (layout.soldier_pile && i < layout.excavations.size() && reach >= layout.excavations[i] - 0.05) continue;
      x.fail("load-acts", change, at + listing + ", sie erreicht die Wand bei z = " + number(reach, 2) +
                                      " m, ohne sie ändert sich kein Ergebnis und kein Kapitel druckt einen Erddruck aus ihr");
    }
  }
}

}  // namespace

std::string Describe(const PropertyFailure& f) {
  return "seed " + std::to_string(f.seed) + ", " + f.property + ", " +
         (f.change.empty() ? std::string("Wand selbst") : "Änderung " + f.change) + ": " + f.values;
}

std::string Describe(std::uint64_t seed, const OutcomeSwitch& s) {
  return "seed " + std::to_string(seed) + ", Änderung " + s.change + " (" + s.kind + "): " +
         (s.to_refused ? "Bemessung -> abgelehnt" : "abgelehnt -> Bemessung") + ": " + s.message;
}

WallOutcome Check_Wall(std::uint64_t seed, const std::string& make_wall, bool switches_of_refused) {
  WallOutcome out;
  out.seed = seed;
  Context x{seed, make_wall, 0, 0, {}, false, false};
  int code = 0;
  const std::string listed = command_output(make_wall + " " + std::to_string(seed) + " --changes", &code);
  std::vector<Change> changes;
  std::vector<std::string> kinds;  // as the listing names them
  {
    std::istringstream in(listed);
    static const std::map<std::string, ChangeKind> kKinds = {
        {"continuity", ChangeKind::Continuity}, {"more-load", ChangeKind::MoreLoad},
        {"stronger-soil", ChangeKind::StrongerSoil}, {"load-away", ChangeKind::LoadAway},
        {"deeper", ChangeKind::DeeperExcavation}};
    for (std::string kind, name; in >> kind >> name;) {
      changes.push_back({name, kKinds.at(kind)});
      kinds.push_back(kind);
    }
  }
  const std::string described = command_output(make_wall + " " + std::to_string(seed) + " --describe", &code);
  const Layout layout = read_layout(described);
  x.soldier_pile = layout.soldier_pile;
  x.cohesive = std::any_of(layout.layer_cohesion.begin(), layout.layer_cohesion.end(), [](double c) { return c > 0.0; });
  x.stages = 0;
  for (std::size_t at = 0; (at = described.find("  Aushub z=", at)) != std::string::npos; ++at) ++x.stages;

  const Run base = x.run("");
  if (!base.made) {
    x.fail("no-solution", "", "make_property_wall konnte die Wand nicht erzeugen");
    out.failures = x.failures;
    return out;
  }
  const WallResult& a = base.result;
  if (input_refused(a.message)) x.fail("input", "", "die erzeugte Wand ist keine gültige Eingabe: " + a.message);
  if (!a.calculated) {
    out.refusal = a.message;
    out.status = refused_with_cause(a) ? WallOutcome::Refused : WallOutcome::NoSolution;
    if (out.status == WallOutcome::Refused && !switches_of_refused) {
      out.failures = x.failures;
      out.runs = x.runs;
      return out;
    }
  } else {
    check_verdicts(x, "", a);
    check_embedment(x, "", a);
  }
  for (std::size_t k = 0; k < changes.size(); ++k) {
    const Change& c = changes[k];
    const Run changed = x.run(c.name);
    if (!changed.made) continue;
    const WallResult& b = changed.result;
    if (input_refused(b.message) && !input_refused(a.message))
      x.fail("input", c.name, "die geänderte Wand ist keine gültige Eingabe: " + b.message);
    if (a.calculated && !b.calculated) {
      if (refused_with_cause(b))
        out.switches.push_back({c.name, kinds[k], true, b.message});
      else
        x.fail("no-solution", c.name, "die Wand hat eine Bemessung, der Nachbar: " +
                                          (b.message.empty() ? std::string("keine Meldung") : b.message));
    }
    if (!a.calculated && b.calculated) {
      if (out.status == WallOutcome::Refused)
        out.switches.push_back({c.name, kinds[k], false, a.message});
      else
        x.fail("no-solution", "", "\"" + a.message + "\", der Nachbar (" + c.name + ") hat eine Bemessung");
    }
    if (!a.calculated || !b.calculated) continue;
    check_verdicts(x, c.name, b);
    check_embedment(x, c.name, b);
    if (c.kind == ChangeKind::Continuity)
      check_continuity(x, c.name, a, b);
    else
      check_monotone(x, c, layout, a, b);
  }
  if (a.calculated && !layout.strips.empty() && layout.strips.front().q > 0.0) check_load_acts(x, layout, a);
  // A design lost to a refusal (or won from one) under a change of 0.5 % or 1 cm is a result
  // the engineer's next input loses: a failure, the refusal's cause named or not.
  for (const OutcomeSwitch& s : out.switches)
    if (s.kind == "continuity")
      x.fail("switch", s.change, std::string(s.to_refused ? "Bemessung -> abgelehnt: " : "abgelehnt -> Bemessung: ") + s.message);
  if (!a.calculated && a.message.empty())
    x.fail("no-solution", "", "die Berechnung endete ohne Ergebnis und ohne Meldung (Exit " +
                                  std::to_string(a.exit_code) + ")");
  out.failures = x.failures;
  out.runs = x.runs;
  return out;
}
