// The results of one calculated wall read back from its print lists (see wall_results.h).
// The lists are CP850 mark-up: the two-byte mark-ups (0xCE and the byte after it: bold,
// index, underline, ...) are taken out before the text is read, so "t╬\1╬r" reads "t1".
#include "properties/wall_results.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>

#include "platform/text/cp850.h"
#include "support/files.h"

namespace {

std::vector<std::string> plain_lines(const std::string& cp850) {
  std::string bare;
  bare.reserve(cp850.size());
  for (std::size_t i = 0; i < cp850.size(); ++i) {
    if (static_cast<unsigned char>(cp850[i]) == 0xCE) {
      ++i;
      continue;
    }
    bare.push_back(cp850[i]);
  }
  // As the document shows it: 0xF3 reads "≤", 0xC6 "μ", 0xB2 "Σ".
  const std::string text = Cp850_To_Display_Utf8(bare);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::size_t cut = end;
    if (cut > at && text[cut - 1] == '\r') --cut;
    lines.emplace_back(text, at, cut - at);
    at = end + 1;
  }
  return lines;
}

std::vector<std::string> tokens(const std::string& line) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < line.size();) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > at) out.emplace_back(line, at, end - at);
    at = end;
  }
  return out;
}

bool number(const std::string& t, double* v) {
  char* end = nullptr;
  const double x = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !std::isfinite(x)) return false;
  *v = x;
  return true;
}

double capture(const std::smatch& m, int i) {
  return m[i].str() == "∞" ? HUGE_VAL : std::atof(m[i].str().c_str());
}

// An equals sign followed by a unit and no number: "z = m".
bool empty_value(const std::string& line) {
  static const char* const kUnits[] = {"m", "mm", "kN", "kN/m", "kNm/m", "kN/m2"};
  for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
    std::size_t k = at + 1;
    while (k < line.size() && line[k] == ' ') ++k;
    const std::size_t end = line.find(' ', k);
    const std::string word = line.substr(k, end == std::string::npos ? std::string::npos : end - k);
    for (const char* unit : kUnits)
      if (word == unit) return true;
  }
  return false;
}

// The values a list leaves unprintable: "nan", "inf" as a token, "?????", or a unit with no
// number after an equals sign.
void scan_values(const std::vector<std::string>& lines, const std::string& file,
                 std::vector<std::string>* bad) {
  for (const std::string& line : lines) {
    if (line.rfind('#', 0) == 0) continue;
    bool found = line.find("?????") != std::string::npos || empty_value(line);
    for (const char* word : {"nan", "inf", "NAN", "INF", "Nan", "Inf"})
      for (std::size_t at = line.find(word); at != std::string::npos && !found;
           at = line.find(word, at + 1)) {
        // A word of its own ("-nan", "inf)"), not a part of one ("Informationen") nor an
        // index ("γG,inf").
        const bool starts = at == 0 || (!std::isalpha(static_cast<unsigned char>(line[at - 1])) &&
                                        line[at - 1] != ',');
        const std::size_t end = at + 3;
        const bool ends = end == line.size() || !std::isalpha(static_cast<unsigned char>(line[end])) ||
                          line.compare(end, 5, "inity") == 0;
        found = starts && ends;
      }
    if (found && bad->size() < 20) bad->push_back(file + ": " + line);
  }
}

// A token of a table that begins as a number and reads as none, with no letter that would
// make it a word or a formula ("7.95-11159.91", two values whose columns ran together).
bool unreadable_number(const std::string& t) {
  const std::size_t first = t[0] == '-' ? 1 : 0;
  if (first >= t.size() || !std::isdigit(static_cast<unsigned char>(t[first]))) return false;
  for (const char ch : t)
    if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '/' || ch == '%' || ch == ':' ||
        static_cast<unsigned char>(ch) >= 0x80)
      return false;
  double v = 0.0;
  return !number(t, &v);
}

void scan_tokens(const std::vector<std::string>& lines, const std::string& file,
                 std::vector<std::string>* bad) {
  bool table = false;
  int found = 0;  // two of a list say enough
  for (const std::string& line : lines) {
    if (line == "#SHOWTABLE") table = true;
    if (line == "#END_OF_TEXT") table = false;
    if (!table) continue;
    for (const std::string& t : tokens(line))
      if (unreadable_number(t) && found++ < 2) bad->push_back(file + ": \"" + t + "\" in: " + line);
  }
}

// The lagging's design recomputed from the values its chapter prints (EAB, EB 88): max M_d =
// l^2 e_ah,d / 8, erf W = M_d / f_m,d (cm3 per metre of board), erf h = sqrt(6 W) (mm, a board
// of 1 m). Each printed value is rounded to its last digit.
void scan_lagging(const std::vector<std::string>& lines, const std::string& file,
                  std::vector<std::string>* bad) {
  static const std::regex kStrength(R"(fm,d = ([0-9.]+) MN/m2)");
  static const std::regex kDesign(
      R"(max eah,d = ([0-9.]+) kN/m2, l = ([0-9.]+) m \S+ max Md = \S+ / 8 = ([0-9.]+) kNm/m, erf W = ([0-9.]+) cm3/m \S+ erf h = ([0-9.]+) mm)");
  double f = -1.0;
  for (const std::string& line : lines) {
    std::smatch m;
    if (line.find("fm,d = ") != std::string::npos && std::regex_search(line, m, kStrength)) f = capture(m, 1);
    if (line.find("erf W = ") == std::string::npos || !std::regex_search(line, m, kDesign) || !(f > 0.0)) continue;
    const double e = capture(m, 1), l = capture(m, 2), moment = capture(m, 3), w = capture(m, 4), h = capture(m, 5);
    const double dm = 0.005 * (l * e / 4.0 + l * l / 8.0) + 0.005;
    const double dw = 1000.0 * (dm / f + moment * 0.005 / (f * f)) + 0.5;
    const bool m_ok = std::fabs(moment - l * l * e / 8.0) <= dm + 1e-9;
    const bool w_ok = std::fabs(w - 1000.0 * moment / f) <= dw + 1e-9;
    const bool h_ok = w > 0.0 && std::fabs(h - std::sqrt(6.0 * w)) <= 0.5 + 3.0 * 0.5 / std::sqrt(6.0 * w) + 1e-9;
    if ((!m_ok || !w_ok || !h_ok) && bad->size() < 20) {
      char text[200];
      std::snprintf(text, sizeof text, "%s: Verbaubohlen M = %.2f (l²e/8 = %.2f), W = %.0f (1000 M/fm,d = %.0f), h = %.0f (sqrt(6 W) = %.1f): ",
                    file.c_str(), moment, l * l * e / 8.0, w, 1000.0 * moment / f, h, std::sqrt(6.0 * w));
      bad->push_back(text + line);
    }
  }
}

// The tables whose last column is the utilisation u of the two columns before it (the
// earth resistance, vertical force and sinking tables: u = E/R, V_d/R_d, B_v/ΣV, and the
// vertical check of the foot): every row's u follows from the printed values within their
// rounding.
// The sums of the earth-resistance and vertical-force tables recomputed from their printed
// parts: E_a - ΣH_Anker - ΣH_Lager + C_h,d, and ΣV = E_av,k + ΣV_Anker + ΣV_Lager +
// ΣV_Linienlasten + G with the wall's weight G its chapter prints above the table. Each part
// is rounded by up to 0.005.
void check_sums(const std::vector<std::string>& header, const std::vector<double>& v, double weight,
                const std::string& file, const std::string& row, std::vector<std::string>* bad) {
  if (header.size() != v.size() || header.size() < 5) return;
  auto column = [&](const char* prefix) {
    for (std::size_t k = 0; k < header.size(); ++k)
      if (header[k].rfind(prefix, 0) == 0) return k;
    return std::string::npos;
  };
  double sum = 0.0, printed = 0.0;
  std::size_t parts = 0;
  if (header[1] == "Ea" && header[2] == "Ch,d") {
    const std::size_t total = column("Ea-");
    if (total == std::string::npos) return;
    for (std::size_t k = 1; k < total; ++k) {
      const bool minus = header[k].rfind("ΣH", 0) == 0;
      if (!minus && header[k] != "Ea" && header[k] != "Ch,d") return;
      sum += minus ? -v[k] : v[k];
      ++parts;
    }
    printed = v[total];
  } else if (header[1] == "Eav,k") {
    const std::size_t b = column("Bv,k");
    if (b == std::string::npos || b + 1 >= header.size() || header[b + 1] != "ΣV" || !(weight >= 0.0)) return;
    for (std::size_t k = 1; k < b; ++k) {
      if (header[k] != "Eav,k" && header[k].rfind("ΣV", 0) != 0) return;
      sum += v[k];
      ++parts;
    }
    sum += weight;
    ++parts;
    printed = v[b + 1];
  } else {
    return;
  }
  if (std::fabs(sum - printed) > 0.005 * static_cast<double>(parts + 1) + 1e-9 && bad->size() < 20) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: Summe aus den Teilen %.2f, gedruckt %.2f: ", file.c_str(), sum, printed);
    bad->push_back(text + row);
  }
}

void scan_ratios(const std::vector<std::string>& lines, const std::string& file,
                 std::vector<std::string>* bad) {
  double weight = -1.0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::size_t g = lines[i].find("Wandeigengewicht G = ");
    if (g != std::string::npos) weight = std::atof(lines[i].c_str() + g + std::strlen("Wandeigengewicht G = "));
    if (lines[i] != "#SHOWTABLE") continue;
    std::size_t k = i + 1;
    std::size_t header = 0;
    for (; k < lines.size() && lines[k] != "#END_OF_TEXT"; ++k) {
      const std::vector<std::string> t = tokens(lines[k]);
      if (header == 0 && t.size() >= 4 && t.front() == "LK" && t.back() == "u") header = k;
    }
    const bool half = header != 0 && lines[header].find("1/2") != std::string::npos;
    if (header == 0) continue;
    for (std::size_t r = header + 1; r < k; ++r) {
      const std::vector<std::string> t = tokens(lines[r]);
      std::vector<double> v;
      for (const std::string& s : t) {
        double x = 0.0;
        if (number(s, &x)) v.push_back(x);
      }
      if (v.size() < 4 || v.size() != t.size()) continue;  // the units line, a text row
      check_sums(tokens(lines[header]), v, weight, file, lines[r], bad);
      // The vertical check of the foot prints u = (B_v,k - 1/2 C_h,k tan delta) / ΣV.
      const double a = v[v.size() - 3] - (half ? v[v.size() - 4] : 0.0), b = v[v.size() - 2],
                   u = v.back();
      if (!(b > 0.0)) continue;
      // Each printed value is rounded by up to 0.005 (a difference of two by 0.01), u too:
      // u = a/b within those roundings.
      const double ea = half ? 0.01 : 0.005;
      const double bound = 0.0051 + (ea + 0.005 * std::fabs(a / b)) / b + 1e-9;
      if (std::fabs(u - a / b) > bound && bad->size() < 20) {
        char text[160];
        std::snprintf(text, sizeof text, "%s: u = %.2f, printed %.2f / %.2f = %.4f: ",
                      file.c_str(), u, a, b, a / b);
        bad->push_back(text + lines[r]);
      }
    }
    i = k;
  }
}

// The steel chapter's rule, design stresses and governing point (write_governing_stresses):
// "Spannungsnachweis nach DIN EN 1993-1-1: ...", "σR,d = fy,k / γM0 = 235.0 / 1.00 = 235.00
// N/mm2, τR,d = σR,d / 1.732 = 135.68 N/mm2", "σ = N / A ± M / Wy = ...: σmin = -285.35, σmax
// = 210.74 N/mm2, τ = |V| / Av = 67.84 N/mm2, σv = 308.60 N/mm2".
void read_steel_point(const std::string& line, SteelPoint* p, int* parts) {
  static const std::regex kDesign(
      R"(R,d = fy,k / \S+ = [0-9.]+ / [0-9.]+ = ([0-9.]+) N/mm2, \S+R,d = \S+R,d / 1\.732 = ([0-9.]+) N/mm2)");
  static const std::regex kPoint(
      R"(= N / A ± M / Wy = -?[0-9.]+ ± [0-9.]+ N/mm2: \S+min = (-?[0-9.]+), \S+max = (-?[0-9.]+) N/mm2, \S+ = \|V\| / Av = ([0-9.]+) N/mm2, \S+v = ([0-9.]+) N/mm2)");
  std::smatch m;
  if (line.find("Spannungsnachweis nach") != std::string::npos) {
    p->din18800 = line.find("DIN 18800-1") != std::string::npos;
    *parts |= 1;
  } else if (line.find("R,d = fy,k") != std::string::npos && std::regex_search(line, m, kDesign)) {
    p->sigma_rd = capture(m, 1);
    p->tau_rd = capture(m, 2);
    *parts |= 2;
  } else if (line.find("|V| / Av") != std::string::npos && std::regex_search(line, m, kPoint)) {
    p->sigma_min = capture(m, 1);
    p->sigma_max = capture(m, 2);
    p->tau = capture(m, 3);
    p->sigma_v = capture(m, 4);
    *parts |= 4;
  }
  p->read = *parts == 7;
}

// Which of a chapter's tables the reader is in: the factorisations of the collectives, the
// support reactions, the load table of the area loads.
struct CollectiveTables {
  enum { None, Formulas, Reactions, Loads } in = None;
};

// The chapter's name without its number: "«3.8. Stahlnachweis»" -> "Stahlnachweis".
std::string chapter_name(std::string bookmark) {
  if (bookmark.rfind("«", 0) == 0) bookmark.erase(0, std::strlen("«"));
  if (bookmark.size() >= std::strlen("»") && bookmark.compare(bookmark.size() - std::strlen("»"), std::string::npos, "»") == 0)
    bookmark.erase(bookmark.size() - std::strlen("»"));
  std::size_t at = 0;
  while (at < bookmark.size() && (std::isdigit(static_cast<unsigned char>(bookmark[at])) || bookmark[at] == '.'))
    ++at;
  while (at < bookmark.size() && bookmark[at] == ' ') ++at;
  return bookmark.substr(at);
}

// The collectives' formulas and support reactions of every chapter, and the stage's load table.
void read_collectives(const std::string& line, const std::string& chapter, CollectiveTables* c,
                      StageResult* s) {
  const std::vector<std::string> t = tokens(line);
  if (line == "#END_OF_TEXT") {
    c->in = CollectiveTables::None;
    return;
  }
  if (t.size() >= 3 && t[0] == "LK" && t[1] == "Bemessungssit.") {
    c->in = CollectiveTables::Formulas;
    return;
  }
  if (t.size() >= 6 && t[0] == "LK" && t[1] == "Name" && t[2] == "Typ") {
    c->in = CollectiveTables::Reactions;
    return;
  }
  if (t.size() >= 6 && t[0] == "Nr" && t[1] == "Lastfall" && chapter.find("Flächenlasten") != std::string::npos) {
    c->in = CollectiveTables::Loads;
    return;
  }
  double lk = 0.0;
  if (c->in == CollectiveTables::None || t.empty() || !number(t[0], &lk)) return;
  const std::string name = chapter_name(chapter);
  if (c->in == CollectiveTables::Formulas && t.size() >= 3) {
    std::string situation;
    for (std::size_t k = 1; k + 1 < t.size(); ++k) situation += (k > 1 ? "_" : "") + t[k];
    s->chapters[name].formulas[static_cast<int>(lk)] = situation + " " + t.back();
  } else if (c->in == CollectiveTables::Reactions && t.size() >= 8) {
    double vy = 0.0;
    if (!number(t[t.size() - 3], &vy)) return;
    const std::string row = (t[1] == "Fußauflager" ? t[1] : t[1] + " " + t[2]) + "@" + t[t.size() - 5];
    s->chapters[name].forces[static_cast<int>(lk)][row] = vy;
  } else if (c->in == CollectiveTables::Loads && t.size() >= 9) {
    // The load case's name runs up to the place: "Wandkopf", "Aushubsohle" or "Berme k".
    std::string load;
    for (std::size_t k = 1; k < t.size() && t[k] != "Wandkopf" && t[k] != "Aushubsohle" && t[k] != "Berme"; ++k)
      load += (load.empty() ? "" : " ") + t[k];
    double q = 0.0;
    if (number(t[t.size() - 3], &q)) s->listed_loads[load] = q;
    s->load_names[static_cast<int>(lk)] = load;
  }
}

// Where the reader is among the resultants the chapters print under each pressure's table:
// the load case whose table it is in the chapter of the characteristic earth-pressure loads,
// or the LK of a superposed active side.
struct Resultants {
  bool in_table = false;
  std::string load;
  int lk = -1;
};

// The characteristic resultant of each load case, and that of each LK's superposed active
// side in the chapters that print them.
void read_resultants(const std::string& line, const std::string& chapter, Resultants* r, StageResult* s) {
  if (line.rfind("#LAYOUT_BOOKMARK 0 ", 0) == 0) *r = Resultants{};
  if (line == "#SHOWTABLE") r->in_table = true;
  if (line == "#END_OF_TEXT") r->in_table = false;
  if (r->in_table) return;
  const std::vector<std::string> t = tokens(line);
  if (t.empty() || line[0] == '#') return;
  static const std::regex kSide(R"(^ LK ([0-9]+), (Aktivseite|Passivseite))");
  // A water pressure's table names its force as such ("Horizontale Wasserdruckkraft").
  static const std::regex kEh(
      R"((Horizontaler Anteil der Erddruckkraft|Horizontale Wasserdruckkraft).*= (-?[0-9.]+) kN/m)");
  std::smatch m;
  if ((line.find("Horizontaler Anteil der Erddruckkraft") != std::string::npos ||
       line.find("Horizontale Wasserdruckkraft") != std::string::npos) &&
      std::regex_search(line, m, kEh)) {
    const double eh = capture(m, 2);
    if (chapter.find("Charakteristische Erddrucklasten") != std::string::npos && !r->load.empty())
      s->load_resultants[r->load] = eh;
    else if (r->lk > 0)
      s->chapters[chapter_name(chapter)].active_resultants[r->lk] = eh;
    r->load.clear();
    r->lk = -1;
    return;
  }
  if (line.rfind(" LK ", 0) == 0 && std::regex_search(line, m, kSide)) {
    r->lk = m[2].str() == "Aktivseite" ? std::atoi(m[1].str().c_str()) : -1;
    return;
  }
  // A load case's name stands alone over its table: a paragraph of words, no value in it.
  double v = 0.0;
  if (chapter.find("Charakteristische Erddrucklasten") != std::string::npos && !number(t[0], &v) && t[0].rfind("0x", 0) != 0 &&
      line.find('=') == std::string::npos && line.find(':') == std::string::npos) {
    r->load.clear();
    for (const std::string& w : t) r->load += (r->load.empty() ? "" : " ") + w;
  }
}

void read_stage(const std::vector<std::string>& lines, StageResult* s) {
  static const std::regex kT1(R"(theoretische Einbindetiefe t1 = (-?[0-9.]+) m)");
  static const std::regex kZ0(R"(Theoretischer Fußpunkt bei: z0 = (-?[0-9.]+) m)");
  static const std::regex kZF(R"(Fußpunkt bei: zF = .*= (-?[0-9.]+) m)");
  static const std::regex kNear(R"(An der Schichtgrenze bei z0 = ([0-9.]+) m ist u)");
  static const std::regex kAbove(R"(einen Zentimeter höher, bei z0 = ([0-9.]+) m, ist u = ([0-9.]+) > 1)");
  static const std::regex kPeak(R"(An der Schichtgrenze bei z = ([0-9.]+) m steigt die Querkraft am Wandfuß)");
  static const std::regex kRootPeak(R"(An der Schichtgrenze bei z = ([0-9.]+) m erreicht die Querkraft am Wandfuß)");
  static const std::regex kWaterPeak(R"(Wo der Wandfuß bei z = ([0-9.]+) m den Wasserstand erreicht, steigt die Querkraft)");
  // "∞": a check without capacity (the table writer's infinity sign).
  static const std::regex kU(R"(Maximale Ausnutzung umax = (-?[0-9.]+|∞) (≤|>) 1.*Nachweis (nicht )?erfüllt)");
  static const std::regex kW(R"(Maximale Durchbiegung wmax = (-?[0-9.]+) mm (≤|>) wzul = ([0-9.]+) mm.*Nachweis (nicht )?erfüllt)");
  static const std::regex kSlip(R"(μmax = (-?[0-9.]+|∞) (<|>|≤|=) 1\.0 .*Gleitfuge (eingehalten|überschritten))");
  std::string chapter;
  CollectiveTables collectives;
  Resultants resultants;
  bool in_reactions = false, in_moments = false, reactions_done = false, in_resistance = false;
  int steel_parts = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::smatch m;
    if (line.rfind("#LAYOUT_BOOKMARK 0 ", 0) == 0) chapter = line.substr(19);
    if (chapter.find("Stahlnachweis") != std::string::npos) read_steel_point(line, &s->steel, &steel_parts);
    // The patterns only where a cheap look finds their words: the lists are long.
    const bool foot = line.find("Fußpunkt") != std::string::npos;
    if (foot && std::regex_search(line, m, kT1)) s->t1 = capture(m, 1);
    if (foot && std::regex_search(line, m, kZ0)) {
      if (s->foot < 0.0) s->foot = capture(m, 1);
      s->z0 = capture(m, 1);
    }
    if (line.find("An der Schichtgrenze bei") != std::string::npos) {
      if (std::regex_search(line, m, kNear)) s->near_z = capture(m, 1);
      if (std::regex_search(line, m, kPeak)) s->free_peak_z = capture(m, 1);
      if (std::regex_search(line, m, kRootPeak)) s->free_root_peak_z = capture(m, 1);
    }
    if (line.find("den Wasserstand erreicht") != std::string::npos && std::regex_search(line, m, kWaterPeak))
      s->free_peak_z = capture(m, 1);
    if (line.find("einen Zentimeter höher") != std::string::npos && std::regex_search(line, m, kAbove)) {
      s->above_z = capture(m, 1);
      s->above_u = capture(m, 2);
    }
    if (foot && std::regex_search(line, m, kZF)) s->foot = capture(m, 1);
    if (line.find("Fußlagerung:  Einspannung nach BLUM") != std::string::npos ||
        line.find("Einbindetiefe berechnen") != std::string::npos)
      s->embedment_found = true;
    if (line.find("ohne dass") != std::string::npos && line.find("Iteration") != std::string::npos)
      s->unsettled = true;
    if (line.find("mit keiner Einbindetiefe") != std::string::npos) s->no_depth_stated = true;
    if (line.find("Fußlagerung:  Einspannung nach BLUM") != std::string::npos) s->blum = true;
    if (line.find("Fußlagerung:  Horizontal fest (auf Fels)") != std::string::npos) s->on_rock = true;
    if (line.find("Die Anker-, Lager- und Fußkräfte dieses Kapitels gehören zu seinem Ansatz") != std::string::npos)
      s->resistance_own_loads = true;
    if (line.find("Fußlagerung:") != std::string::npos && line.find("Einspanngrad = ") != std::string::npos)
      s->fixity = std::atof(line.c_str() + line.find("Einspanngrad = ") + std::strlen("Einspanngrad = "));
    // The reasons for a lengthened Blum depth: the soldier-pile iteration without the active
    // pressure below the excavation, or two divisors of the resistance that differ.
    if (line.find("Die Einbindetiefe nach BLUM ist ohne den aktiven Erddruck") != std::string::npos) s->blum_reason = true;
    {
      double iteration = 0.0, check = 0.0;
      static const std::regex kDivisors(R"(Die Einbindetiefe nach BLUM ist mit Ep / ([0-9.]+) ermittelt, der Nachweis des Erdwiderlagers setzt Ep / ([0-9.]+) an)");
      if (line.find("Die Einbindetiefe nach BLUM ist mit") != std::string::npos && std::regex_search(line, m, kDivisors)) {
        iteration = capture(m, 1);
        check = capture(m, 2);
        if (iteration > 0.0 && check > 0.0 && std::fabs(iteration - check) > 0.005) s->blum_reason = true;
      }
    }
    if (line.find("Stabwerksberechnung hat keine Lösung") != std::string::npos) s->beam_failed = true;
    if (line.find("Der Mindesterddruck ist maßgebend bei") != std::string::npos) s->minimum_governs = true;
    if (line.find("Umgelagerte Lastfälle:") != std::string::npos) s->redistributed = true;
    if (line.find("Berücksichtigung eines Verdichtungserddrucks") != std::string::npos) s->compaction = true;
    read_collectives(line, chapter, &collectives, s);
    read_resultants(line, chapter, &resultants, s);
    if (line.find("wurde für den Nachweis des Erdwiderlagers um") != std::string::npos)
      s->lengthened = true;
    const std::size_t friction = line.find("p,k,Fuß = ");
    if (friction != std::string::npos && s->foot_friction < 0.0)
      s->foot_friction = std::atof(line.c_str() + friction + std::strlen("p,k,Fuß = "));
    const std::size_t allowance = line.find("Rammtiefenzuschlag = ");
    if (allowance != std::string::npos && line.find(" t1 = ", allowance) != std::string::npos)
      s->allowance_factor = std::atof(line.c_str() + allowance + std::strlen("Rammtiefenzuschlag = "));
    // The earth-resistance table: its header names the mobilised sum over zul Ep and u.
    {
      const std::vector<std::string> t = tokens(line);
      if (t.size() >= 4 && t.front() == "LK" && t.back() == "u" && line.find("zulEp") != std::string::npos)
        in_resistance = true;
      else if (in_resistance && line == "#END_OF_TEXT")
        in_resistance = false;
      else if (in_resistance && t.size() >= 5) {
        double lk = 0.0, u = 0.0;
        if (number(t.front(), &lk) && number(t.back(), &u))
          s->resistance_u = std::isnan(s->resistance_u) ? u : std::max(s->resistance_u, u);
      }
    }
    const bool maximum = line.find("max") != std::string::npos;
    if (maximum && line.find("Maximale Ausnutzung") != std::string::npos && std::regex_search(line, m, kU))
      s->verdicts.push_back({chapter, capture(m, 1), !m[3].matched, line});
    else if (maximum && line.find("Durchbiegung") != std::string::npos && std::regex_search(line, m, kW))
      s->verdicts.push_back({chapter, capture(m, 1) / capture(m, 3), !m[4].matched, line});
    else if (maximum && line.find("Gleitfuge") != std::string::npos && std::regex_search(line, m, kSlip))
      s->verdicts.push_back({chapter, capture(m, 1), m[3].str() == "eingehalten", line});

    if (!reactions_done && line.find("Auflagerreaktionen") != std::string::npos) in_reactions = true;
    if (in_reactions && line == "#END_OF_TEXT" && !s->forces.empty()) {
      in_reactions = false;
      reactions_done = true;
    }
    if (in_reactions) {
      const std::vector<std::string> t = tokens(line);
      double lk = 0.0, vy = 0.0;
      if (t.size() >= 8 && number(t[0], &lk) && (t[1] == "Anker" || t[1] == "Steife") &&
          number(t[t.size() - 3], &vy)) {
        double& f = s->forces[t[1] + " " + t[2]];
        f = std::max(f, std::fabs(vy));
      }
    }
    if (s->max_moment < 0.0 && line.find("Momente der Trägerachse (Extremwerte)") != std::string::npos)
      in_moments = true;
    if (in_moments) {
      const std::vector<std::string> t = tokens(line);
      if (line == "#END_OF_TEXT") in_moments = false;
      // A row whose numbers ran together is no row to read (the values property names it).
      const bool readable = std::none_of(t.begin(), t.end(), unreadable_number);
      if (readable && t.size() >= 3 && (t[0] == "min" || t[0] == "max")) {
        double a = 0.0, b = 0.0;
        if (number(t[t.size() - 2], &a) && number(t[t.size() - 1], &b))
          s->max_moment = std::max({s->max_moment, std::fabs(a), std::fabs(b)});
      }
    }
  }
}

void read_summary(const std::vector<std::string>& lines, std::size_t stages,
                  std::vector<SummaryRow>* rows) {
  for (const std::string& line : lines) {
    std::vector<std::string> t = tokens(line);
    // A row of a check that failed in a stage ends with the chapter's mark.
    if (!t.empty() && t.back() == "!!") t.pop_back();
    if (t.size() < stages + 1) continue;
    SummaryRow row;
    bool values = true;
    for (std::size_t k = t.size() - stages; k < t.size(); ++k) {
      double v = 0.0;
      if (t[k] == "n.e.")
        row.u.push_back(std::nan(""));
      else if (t[k] == "∞")
        row.u.push_back(HUGE_VAL);
      else if (number(t[k], &v))
        row.u.push_back(v);
      else
        values = false;
    }
    if (!values) continue;
    for (std::size_t k = 0; k + stages < t.size(); ++k) row.check += (k ? " " : "") + t[k];
    // The table's layout lines ("1 1 -1 -1 2") are no check.
    if (row.check.empty() || !std::isalpha(static_cast<unsigned char>(row.check[0])) ||
        row.check == "Nachweis/Ausnutzung")
      continue;
    rows->push_back(row);
  }
}

}  // namespace

WallResult Read_Wall_Result(const std::string& component, int stages, int exit_code,
                            const std::string& output) {
  WallResult r;
  r.exit_code = exit_code;
  const std::vector<std::string> out = plain_lines(Utf8_To_Cp850(output));
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i].rfind("[Meldung]", 0) != 0 && out[i].rfind("[", 0) != 0) continue;
    for (std::size_t k = i + 1; k < out.size() && out[k].rfind("  ", 0) == 0; ++k)
      r.message += (r.message.empty() ? "" : " / ") + out[k].substr(2);
    if (!r.message.empty()) break;
  }
  const std::string sum = Read_File_Bytes(component + "_sum.oli");
  r.calculated = !sum.empty();
  for (int i = 0; i < stages; ++i) {
    const std::string file = component + "_" + std::to_string(i) + ".oli";
    const std::string bytes = Read_File_Bytes(file);
    if (bytes.empty()) r.calculated = false;
    const std::vector<std::string> lines = plain_lines(bytes);
    StageResult s;
    read_stage(lines, &s);
    for (const Verdict& v : s.verdicts)
      if (s.steel.read && v.chapter.find("Stahlnachweis") != std::string::npos && std::isfinite(v.u) &&
          !Steel_U_Follows(s.steel, v.u) && r.bad_ratios.size() < 20) {
        char text[160];
        std::snprintf(text, sizeof text, " (sigma = %.2f, tau = %.2f, sigma_v = %.2f, sigma_Rd = %.2f N/mm2)",
                      s.steel.sigma(), s.steel.tau, s.steel.sigma_v, s.steel.sigma_rd);
        r.bad_ratios.push_back(file + ": " + v.line + text);
      }
    for (const Verdict& v : s.verdicts)
      if (v.chapter.find("Stahlnachweis") != std::string::npos) s.steel_u = v.u;
    r.stages.push_back(s);
    scan_values(lines, file, &r.bad_values);
    scan_ratios(lines, file, &r.bad_ratios);
    scan_lagging(lines, file, &r.bad_ratios);
    scan_tokens(lines, file, &r.unreadable);
  }
  // The tables the stage lists include (<component>_<n>.oli beyond the stages).
  const std::filesystem::path path(component);
  const std::string prefix = path.filename().string() + "_";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || entry.path().extension() != ".oli") continue;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (middle.empty() || middle.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(middle) < stages)
      continue;
    const std::vector<std::string> lines = plain_lines(Read_File_Bytes(entry.path().string()));
    scan_values(lines, name, &r.bad_values);
    scan_ratios(lines, name, &r.bad_ratios);
    scan_tokens(lines, name, &r.unreadable);
  }
  const std::vector<std::string> summary = plain_lines(sum);
  read_summary(summary, static_cast<std::size_t>(stages), &r.summary);
  scan_values(summary, component + "_sum.oli", &r.bad_values);
  return r;
}

double SteelPoint::sigma() const { return std::max(std::fabs(sigma_min), std::fabs(sigma_max)); }

namespace {
// A printed stress within its rounding (0.005 N/mm2), and its threshold within its own.
constexpr double kPrintedStress = 0.01;
bool above(double x, double limit) { return x + kPrintedStress > limit; }
bool below(double x, double limit) { return x - kPrintedStress <= limit; }
}  // namespace

bool Steel_U_Follows(const SteelPoint& p, double u) {
  if (!(p.sigma_rd > 0.0) || !(p.tau_rd > 0.0)) return false;
  const double sigma = p.sigma();
  const double u0 = std::max(sigma / p.sigma_rd, p.tau / p.tau_rd);
  const double half_tau = 0.5 * p.tau_rd, half_sigma = 0.5 * p.sigma_rd;
  std::vector<double> possible;
  if (p.din18800) {
    if (below(sigma, half_sigma) || below(p.tau, half_tau)) possible.push_back(u0);
    if (above(sigma, half_sigma) && above(p.tau, half_tau)) {
      if (below(sigma, 0.8 * p.sigma_rd)) possible.push_back(std::max(u0, p.sigma_v / (1.1 * p.sigma_rd)));
      if (above(sigma, 0.8 * p.sigma_rd)) possible.push_back(std::max(u0, p.sigma_v / p.sigma_rd));
    }
  } else {
    if (below(p.tau, half_tau)) possible.push_back(u0);
    if (above(p.tau, half_tau)) possible.push_back(std::max(u0, p.sigma_v / p.sigma_rd));
  }
  // u to two decimals; the stresses' rounding against the design stress.
  for (const double w : possible)
    if (std::fabs(u - w) <= 0.0051 + kPrintedStress * (1.0 + w) / p.sigma_rd) return true;
  return false;
}

bool Steel_Rule_Threshold_Between(const SteelPoint& a, const SteelPoint& b) {
  if (!a.read || !b.read || a.din18800 != b.din18800 ||
      std::fabs(a.sigma_rd - b.sigma_rd) > kPrintedStress)
    return false;
  auto between = [](double x, double y, double t) {
    return std::min(x, y) - kPrintedStress <= t && t <= std::max(x, y) + kPrintedStress;
  };
  if (between(a.tau, b.tau, 0.5 * a.tau_rd)) return true;
  return a.din18800 && (between(a.sigma(), b.sigma(), 0.5 * a.sigma_rd) ||
                        between(a.sigma(), b.sigma(), 0.8 * a.sigma_rd));
}

double Summary_Value(const WallResult& r, const std::string& key, std::size_t stage) {
  for (const SummaryRow& row : r.summary)
    if (row.check.find(key) != std::string::npos && stage < row.u.size()) return row.u[stage];
  return std::nan("");
}

bool Steel_Near_Rule_Threshold(const SteelPoint& p) {
  if (!p.read) return false;
  auto close = [](double x, double t) { return std::fabs(x - t) <= 0.03 * t + kPrintedStress; };
  if (close(p.tau, 0.5 * p.tau_rd)) return true;
  return p.din18800 && (close(p.sigma(), 0.5 * p.sigma_rd) || close(p.sigma(), 0.8 * p.sigma_rd));
}
