// The calculation document as a checking engineer reads it through: the examples calculated
// headless once and their print lists read as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_process.h"
#include "platform/text/cp850.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

const std::string kExamples = TARNO_EXAMPLES;

using Lines = std::vector<std::string>;

Lines lines_of(const std::string& path) {
  std::istringstream in(Cp850_To_Utf8(Read_File_Bytes(path)));
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One example calculated in a folder of its own; its lists are read on demand.
struct Calculated {
  std::unique_ptr<TempDir> dir;
  std::string name;

  explicit Calculated(const std::string& example) : dir(std::make_unique<TempDir>("tarno-read")) {
    name = "w";
    dir->write("w.INP", Read_File_Bytes(kExamples + "/" + example + "/" + example + ".INP"));
    const std::string script = dir->write("calc.script", "button 23\nbutton 28\nbutton 1\n");
    const ProgramResult run = run_program(*dir, dir->file("w"), script);
    EXPECT_EQ(run.exit_code, 0) << run.output;
  }
  // The list "w<suffix>.oli", e.g. "_0" for the first stage, "_all" for the document.
  Lines list(const std::string& suffix) const { return lines_of(dir->file("w" + suffix + ".oli")); }
  // The document of all stages with its included lists put in their place.
  Lines document() const {
    Lines out;
    const Lines all = list("_all");
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] == "#INCLUDE" && i + 1 < all.size()) {
        const std::string& named = all[++i];
        const std::string path = named.substr(named.find_first_not_of(' '));
        for (const std::string& l : lines_of(path)) out.push_back(l);
      } else {
        out.push_back(all[i]);
      }
    }
    return out;
  }
};

const Calculated& example(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Calculated>> done;
  std::unique_ptr<Calculated>& c = done[name];
  if (!c) c = std::make_unique<Calculated>(name);
  return *c;
}

}  // namespace

// The PDF outline names the component once at its top: the document of all stages holds one
// contents entry (the first stage's list opens it), not one for every stage.
TEST(DocumentReading, TheOutlineNamesTheComponentOnce) {
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab"}) {
    SCOPED_TRACE(name);
    const Calculated& c = example(name);
    const Lines doc = c.document();
    int entries = 0;
    for (std::size_t i = 0; i + 1 < doc.size(); ++i)
      if (doc[i] == "#CONTENTS" && doc[i + 1] == " w") ++entries;
    EXPECT_EQ(entries, 1);
    // The first stage's list, also read alone, begins with the entry.
    const Lines first = c.list("_0");
    int in_first = 0;
    for (const std::string& l : first) in_first += l == "#CONTENTS" ? 1 : 0;
    EXPECT_EQ(in_first, 1);
  }
}

// A table at the supports of zeros only (the moments at hinged supports, the displacements
// at fixed ones) is one line that says so: no table of the examples' stage lists has min and
// max lines of zeros only.
TEST(DocumentReading, NoTableOfZerosOnly) {
  int said = 0;
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    const Lines doc = example(name).document();
    std::string title;
    int extremes = 0;
    bool zeros = true;
    std::size_t row_fields = 0;  // of the row (or units) line before the min and max lines
    for (std::size_t i = 0; i < doc.size(); ++i) {
      const std::string& l = doc[i];
      if (l == "#SHOWTABLE") {
        title = i + 2 < doc.size() ? doc[i + 2] : "";
        extremes = 0;
        zeros = true;
      } else if (l.rfind(" min ", 0) == 0 || l.rfind(" max ", 0) == 0) {
        std::istringstream in(l.substr(4));
        std::vector<double> v;
        for (std::string word; in >> word;) v.push_back(std::strtod(word.c_str(), nullptr));
        ++extremes;
        // The first number is the depth unless the depth is left blank.
        for (std::size_t k = v.size() >= row_fields ? 1 : 0; k < v.size(); ++k)
          zeros = zeros && std::fabs(v[k]) < 0.005;
      } else if (l == "#END_OF_TEXT" && extremes == 2) {
        EXPECT_FALSE(zeros) << title;
        extremes = 0;
      } else {
        std::istringstream in(l);
        row_fields = 0;
        for (std::string word; in >> word;) ++row_fields;
      }
      if (l.find(": an allen Lagern 0") != std::string::npos) ++said;
    }
  }
  // Each of the three has hinged supports: the moments' table of each stage says so.
  EXPECT_GE(said, 3);
}

// The steel point's utilisation is one column of the check tables ("Nachweisergebnisse",
// "Ausnutzungen"): its repetition as the largest partial utilisation stands only in
// "max. Ausnutzung", not as a second column headed U with the same numbers.
TEST(DocumentReading, NoTableHeadsTwoColumnsU) {
  int tables = 0;
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab"}) {
    SCOPED_TRACE(name);
    const Lines doc = example(name).document();
    std::string title;
    for (std::size_t i = 0; i + 2 < doc.size(); ++i) {
      if (doc[i] == "#SHOWTABLE") title = doc[i + 2];
      if (title != " Nachweisergebnisse" && title != " Ausnutzungen") continue;
      // The column heads are the line above the units.
      if (doc[i + 1].find("[-]") == std::string::npos) continue;
      std::istringstream in(doc[i]);
      int u = 0;
      for (std::string word; in >> word;) u += word == "U" ? 1 : 0;
      EXPECT_EQ(u, 1) << title << ": " << doc[i];
      ++tables;
      title.clear();
    }
  }
  // Both examples check their steel in two stages, each with both tables.
  EXPECT_GE(tables, 8);
}

// The tables at the supports (their head "Nr.  z ...") give in the z column of their min and
// max lines the depth of the extremes as the line tables do: where every column has its
// extreme at one depth, that depth, at which a row of the table holds each column's extreme;
// blank where they lie apart (then the line has one number fewer than a row). Not the first
// and the last support's depth, as before.
TEST(DocumentReading, TheSupportTablesGiveTheDepthOfTheirExtremes) {
  int given = 0, blank = 0;
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    const Lines doc = example(name).document();
    auto numbers = [](const std::string& l) {
      std::istringstream in(l);
      std::vector<double> v;
      for (std::string word; in >> word;) {
        char* end = nullptr;
        const double x = std::strtod(word.c_str(), &end);
        if (*end != '\0') return std::vector<double>{};
        v.push_back(x);
      }
      return v;
    };
    for (std::size_t i = 0; i < doc.size(); ++i) {
      if (doc[i] != "#SHOWTABLE" || i + 8 >= doc.size()) continue;
      const std::string title = doc[i + 2];
      std::size_t k = i + 1;
      while (k < doc.size() && doc[k].rfind(" Nr.", 0) != 0 && doc[k] != "#END_OF_TEXT") ++k;
      if (k >= doc.size() || doc[k] == "#END_OF_TEXT" || doc[k].find(" z ") == std::string::npos)
        continue;
      std::vector<std::vector<double>> rows;
      for (k += 2; k < doc.size() && doc[k].rfind(" min", 0) != 0; ++k) {
        const std::vector<double> v = numbers(doc[k]);
        if (!v.empty()) rows.push_back(v);
      }
      if (rows.empty() || k + 1 >= doc.size()) continue;
      SCOPED_TRACE(title);
      for (int line = 0; line < 2; ++line) {
        const std::vector<double> v = numbers(doc[k + line].substr(4));
        ASSERT_TRUE(v.size() == rows[0].size() || v.size() + 1 == rows[0].size()) << doc[k + line];
        if (v.size() + 1 == rows[0].size()) {
          ++blank;
          continue;
        }
        ++given;
        for (std::size_t c = 1; c < v.size(); ++c) {
          bool found = false;
          for (const auto& r : rows)
            found = found || (std::fabs(r[0] - v[0]) < 0.005 && std::fabs(r[c] - v[c]) < 0.006);
          EXPECT_TRUE(found) << doc[k + line] << ": column " << c;
        }
      }
    }
  }
  EXPECT_GT(given, 0);
  EXPECT_GT(blank, 0);
}

// The sinking check of the anchored sheet-pile wall after EAB EB 85 multiplies out from its
// printed lines (hand calculation): A_b = α h, q_b,k = 600 + 120 (z_F - t_e - 0.5) and
// R_1b,k = A_b q_b,k, each to the last printed digit, with the resistance positive as in the
// table's R_d.
TEST(DocumentReading, TheSinkingCheckMultipliesOutFromItsLines) {
  const Calculated& c = example("spundwand_verankert");
  int checked = 0;
  for (const char* list : {"_0", "_1"}) {
    SCOPED_TRACE(list);
    double alpha = 0, h = 0, a_b = 0, z_f = 0, t_e = 0, q = 0, a_r = 0, q_r = 0, r = 0;
    int found = 0;
    for (const std::string& l : c.list(list)) {
      if (std::sscanf(l.c_str(),
                      " Wandeigengewicht G = %*f kN/m (Wand bis z╬\\0╬r = %*f m), ╝ = %lf ê A╬\\b╬r = "
                      "%lf * %lf = %lf",
                      &alpha, &alpha, &h, &a_b) == 4)
        found |= 1;
      if (std::sscanf(l.c_str(),
                      " q╬\\b,k╬r = 600 + 120 * (z╬\\F╬r - t╬\\e╬r - 0.5) = 600 + 120 * (%lf - %lf - 0.5) = %lf",
                      &z_f, &t_e, &q) == 3)
        found |= 2;
      if (std::sscanf(l.c_str(), " Spitzenwiderstand R╬\\1b,k╬r = A╬\\b╬r * q╬\\b,k╬r = %lf * %lf = %lf",
                      &a_r, &q_r, &r) == 3)
        found |= 4;
    }
    ASSERT_EQ(found, 7);
    EXPECT_NEAR(alpha * h, a_b, 0.00006);
    // z_F printed to 4 decimals (times 120: 0.006) and q_b,k to 2 (0.005).
    EXPECT_NEAR(600 + 120 * (z_f - t_e - 0.5), q, 0.011);
    EXPECT_EQ(a_r, a_b);
    EXPECT_EQ(q_r, q);
    EXPECT_GT(r, 0.0);
    EXPECT_NEAR(a_r * q_r, r, 0.006 + 0.00005 * q_r);
    ++checked;
  }
  EXPECT_EQ(checked, 2);
}

// The captions above the earth-pressure diagrams are written whole: one without room beside
// the caption before it goes on a second caption line ("Wasserdruck" over the narrow water
// pressure curve of the anchored wall), none is cut short with a full stop ("Wasserdru.").
TEST(DocumentReading, DiagramCaptionsAreWrittenWhole) {
  int whole = 0;
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    for (const std::string& l : example(name).document()) {
      const std::size_t open = l.find(" 228 «");
      if (l.rfind(" 9 ", 0) != 0 || open == std::string::npos || l.size() < 3) continue;
      const std::string text = l.substr(open + 7, l.size() - open - 7 - 2);
      EXPECT_NE(text.back(), '.') << l;
      whole += text == "Wasserdruck" ? 1 : 0;
    }
  }
  EXPECT_GE(whole, 4);
}

namespace {

// A text of an earth-pressure figure: its x in the figure's window, whether it is written
// from x to the right (the column of curve 1, left of the wall line) or ends at x (curve 2),
// and the text between the guillemets.
struct FigureText {
  double x;
  bool left;
  std::string text;
};

// The captions (" 9 ...") or the values (" 10 ...") of a figure line, none for other lines.
bool figure_text(const std::string& line, const char* command, FigureText* t) {
  if (line.rfind(command, 0) != 0) return false;
  std::istringstream in(line.substr(std::strlen(command)));
  double y = 0, x2 = 0, y2 = 0;
  int code = 0;
  if (!(in >> t->x >> y >> x2 >> y2 >> code)) return false;
  const std::size_t open = line.find("«"), close = line.rfind("»");
  if (open == std::string::npos || close == std::string::npos || close < open) return false;
  t->text = line.substr(open + 2, close - open - 2);
  t->left = code % 12 == 9;  // 225 and 201; 228 and 204 end at x
  return true;
}

// The number a text is written as, if it is one.
bool number(const std::string& text, double* v) {
  char* end = nullptr;
  *v = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

// The value of largest magnitude (0 for none).
double extreme(const std::vector<double>& values) {
  double e = 0;
  for (const double v : values) e = std::fabs(v) > std::fabs(e) ? v : e;
  return e;
}

// The heading text of a line " ╬H╬@2.5. Charakteristische ...╬r", empty for other lines.
std::string heading_of(const std::string& line) {
  const std::string open = " ╬H╬@", close = "╬r";
  if (line.rfind(open, 0) != 0 || line.size() < open.size() + close.size() ||
      line.compare(line.size() - close.size(), close.size(), close) != 0)
    return "";
  return line.substr(open.size(), line.size() - open.size() - close.size());
}

}  // namespace

// Every caption of an earth-pressure diagram has its curve: values in the column it stands
// over. A vertical diagram draws the passive side's vertical loads as its horizontal sibling
// draws the earth resistance ("Erdwiderstand", "e pv,d"): one curve for each passive table
// that follows it ("Charakteristische Erddrucklasten", "LK n, Passivseite"), whose value of
// largest magnitude is the table's e_pv of largest magnitude, to the curve's one decimal.
TEST(DocumentReading, EveryDiagramCaptionHasItsCurveAndTheVerticalOnesDrawTheResistance) {
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    const Lines doc = example(name).document();
    std::string heading, current;  // the vertical diagram's heading, the last heading
    bool diagram = false, vertical = false;
    std::vector<double> curves, tables;  // the extremes, in the order of the document
    int diagrams = 0;
    // The vertical diagram's passive curves against the passive tables up to the next
    // diagram: as many, with the same extremes.
    auto settle = [&] {
      if (!vertical) return;
      EXPECT_EQ(curves.size(), tables.size()) << heading;
      for (std::size_t k = 0; k < std::min(curves.size(), tables.size()); ++k)
        EXPECT_NEAR(curves[k], tables[k], 0.05 + 0.005 + 1e-9) << heading << ", curve " << k + 1;
      diagrams += tables.empty() ? 0 : 1;
      curves.clear();
      tables.clear();
      vertical = false;
    };
    for (std::size_t i = 0; i < doc.size(); ++i) {
      const std::string h = heading_of(doc[i]);
      if (!h.empty()) {
        const bool is_diagram = h.find("horizontale Erddrucklasten") != std::string::npos ||
                                h.find("vertikale Erddrucklasten") != std::string::npos;
        if (is_diagram || h.find("Erddrucklasten") == std::string::npos) settle();
        diagram = is_diagram;
        current = h;
        if (is_diagram && h.find("vertikale") != std::string::npos) vertical = true, heading = h;
        continue;
      }
      if (diagram && doc[i] == "#SHOWGRAFIC") {
        // Entry by entry: its captions (curve 1's first), then the values of its curves,
        // curve 1's written from their x, curve 2's ending there. A caption over its column
        // stands at the column's x; one moved clear of the caption before it, or to the
        // figure's edge, is its entry's caption all the same.
        struct Entry {
          std::vector<FigureText> captions;
          std::vector<double> left, right;  // the numbers of curve 1 and of curve 2
          std::vector<FigureText> at;       // where they stand
        };
        std::vector<Entry> entries;
        bool values_seen = true;
        for (++i; i < doc.size() && doc[i] != " -1"; ++i) {
          FigureText t;
          double value = 0;
          if (figure_text(doc[i], " 9 ", &t) && !t.text.empty()) {
            if (values_seen) entries.emplace_back();
            values_seen = false;
            entries.back().captions.push_back(t);
          } else if (figure_text(doc[i], " 10 ", &t) && !entries.empty() &&
                     number(t.text, &value)) {
            values_seen = true;
            (t.left ? entries.back().left : entries.back().right).push_back(value);
            entries.back().at.push_back(t);
          }
        }
        for (const Entry& e : entries) {
          for (std::size_t k = 0; k < e.captions.size(); ++k) {
            const FigureText& c = e.captions[k];
            // Two captions: curve 1's and curve 2's; one: that of the curve the entry has,
            // or where both are drawn the one whose column it stands over.
            bool first = k == 0 && (e.captions.size() == 2 || e.right.empty());
            if (e.captions.size() == 1 && !e.left.empty() && !e.right.empty())
              first = std::any_of(e.at.begin(), e.at.end(), [&](const FigureText& v) {
                return v.left && std::fabs(v.x - c.x) < 1e-6;
              });
            const std::vector<double>& curve = first ? e.left : e.right;
            EXPECT_FALSE(curve.empty()) << current << ": \"" << c.text << "\" without its curve";
            if (vertical && first) curves.push_back(extreme(curve));
          }
        }
      }
      // A passive table after a vertical diagram: the column e_pv of its rows.
      if (vertical && !diagram && doc[i] == "#SHOWTABLE" && i + 4 < doc.size()) {
        std::istringstream head(doc[i + 4]);
        std::vector<std::string> columns;
        for (std::string w; head >> w;) columns.push_back(w);
        const auto pv = std::find(columns.begin(), columns.end(), "╬re╬\\pv╬r");
        if (pv == columns.end()) continue;
        std::vector<double> column;
        for (std::size_t j = i + 6; j < doc.size() && doc[j] != "#END_OF_TEXT"; ++j) {
          std::istringstream row(doc[j]);
          std::vector<std::string> cells;
          for (std::string w; row >> w;) cells.push_back(w);
          double value = 0;
          if (cells.size() == columns.size() &&
              number(cells[static_cast<std::size_t>(pv - columns.begin())], &value))
            column.push_back(value);
        }
        tables.push_back(extreme(column));
      }
    }
    settle();
    // The characteristic loads and the earth-resistance and vertical-force checks of each
    // stage draw passive sides.
    EXPECT_GE(diagrams, 3);
  }
}

// The units are written as SI writes them (no "KN", "KNm", "KG"), and the list "Literatur und
// Normen" holds every work the chapters cite: each "[n]" has its entry, each standard named in
// the text ("DIN 1054", "DIN EN 1997-1", "DIN 4085", the EAB ...) an entry of that designation,
// and no entry is listed twice.
TEST(DocumentReading, UnitsAreSiAndTheLiteratureHoldsEveryWorkCited) {
  const std::regex wrong_unit(R"((^|[^A-Za-z])K(N|Nm|G)(/|\b))");
  const std::regex entry(R"(^\s*\[([0-9]+)\] (.+)$)");
  const std::regex cited_number(R"(\[([0-9]+)\])");
  const std::regex cited_standard(R"(DIN( EN)? [0-9]+(-[0-9]+)*|EAB)");
  for (const char* name : {"spundwand_verankert", "traegerbohlwand_eab", "bohrpfahlwand_kragarm"}) {
    SCOPED_TRACE(name);
    const Lines doc = example(name).document();
    std::map<int, std::string> entries;
    std::set<std::string> texts;
    std::vector<std::string> prose;
    std::smatch m;
    for (const std::string& l : doc) {
      if (l.empty() || l[0] == '#') continue;
      if (std::regex_match(l, m, entry)) {
        const int n = std::stoi(m[1].str());
        EXPECT_EQ(entries.count(n), 0u) << "entry [" << n << "] twice";
        EXPECT_TRUE(texts.insert(m[2].str()).second) << "listed twice: " << m[2].str();
        entries[n] = m[2].str();
        continue;
      }
      EXPECT_FALSE(std::regex_search(l, wrong_unit)) << l;
      prose.push_back(l);
    }
    ASSERT_FALSE(entries.empty());
    for (const std::string& l : prose) {
      for (auto it = std::sregex_iterator(l.begin(), l.end(), cited_number);
           it != std::sregex_iterator(); ++it)
        EXPECT_EQ(entries.count(std::stoi((*it)[1].str())), 1u) << "no entry for: " << l;
      for (auto it = std::sregex_iterator(l.begin(), l.end(), cited_standard);
           it != std::sregex_iterator(); ++it) {
        const std::string work = (*it)[0].str();
        const bool listed = std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
          return work == "EAB" ? e.second.find("Arbeitskreises 'Baugruben'") != std::string::npos
                               : e.second.rfind(work, 0) == 0;
        });
        EXPECT_TRUE(listed) << work << " cited, not listed: " << l;
      }
    }
  }
}
