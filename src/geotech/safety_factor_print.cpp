// Print-list tables of the DIN 1054 safety-factor sets (see safety_factor_print.h).
#include "geotech/safety_factor_print.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "platform/grft/number_format.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

// Symbol bytes of the print font: gamma, eta, phi.
constexpr const char* kGamma = "\xC0";
constexpr const char* kEta = "\xC1";
constexpr const char* kPhi = "\xDA";

// Marker values of the table writer: "---" and an empty cell.
constexpr double kDashes = -2e100;
constexpr double kEmpty = -3e100;

// Bytes per row text. The longest fixed text, the GEO-3 heading with its mark-up, has 81
// bytes; the serviceability rows carry a user value and are cut at the slot's end.
constexpr int kTextSlot = 96;
constexpr const char* kBlankSymbol = "            ";
constexpr const char* kSymbolTitle = "Formel";
// Minimum widths of the columns: row texts, symbols, values.
constexpr int kTextWidth = 65;
constexpr int kSymbolWidth = 8;
constexpr int kValueWidth = 5;
// The narrowest text column the wrapping gives, however little room the page leaves.
constexpr int kNarrowestText = 30;

std::string format(int limit, const char* fmt, ...) {
  std::vector<char> b(static_cast<std::size_t>(limit));
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(b.data(), b.size(), fmt, args);
  va_end(args);
  return b.data();
}

// A serviceability factor with three decimals; a value too large for that (a damaged set)
// in exponent form, so that its row text stays within the slot.
std::string sls_factor(double value) {
  return format(24, std::fabs(value) < 1e10 ? "%.3lf" : "%.3le", value);
}

bool differs(double value, double standard) {
  return Num_Round(std::fabs(value - standard), 2) != 0.0;
}

// The text split at blanks into lines of at most `limit` printed characters (mark-up takes
// no room). Attributes open at a break (the bold underlined group headings) are closed at
// the end of the line and opened again at the start of the next, so both lines look alike.
// A word longer than the limit stays whole.
std::vector<std::string> wrap(const std::string& text, int limit) {
  std::vector<std::string> lines;
  std::string rest = text;
  while (MT_String_Length(rest.c_str()) > limit) {
    std::size_t cut = std::string::npos;
    std::string open, open_at_cut;
    int printed = 0;
    for (std::size_t i = 0; i < rest.size() && printed <= limit; ++i) {
      if (rest[i] == '\xCE' && i + 1 < rest.size()) {
        if (rest[++i] == 'r') open.clear();
        else open += rest[i];
        continue;
      }
      if (rest[i] == ' ' && printed > 0) {
        cut = i;
        open_at_cut = open;
      }
      ++printed;
    }
    if (cut == std::string::npos) break;
    std::string line = rest.substr(0, cut);
    rest.erase(0, cut + 1);
    if (!open_at_cut.empty()) {
      line += "\xCEr";
      for (auto c = open_at_cut.rbegin(); c != open_at_cut.rend(); ++c)
        rest.insert(0, std::string{'\xCE', *c});
    }
    lines.push_back(line);
  }
  lines.push_back(rest);
  return lines;
}

// The rows of one table and the writing of it.
class FactorTable {
 public:
  FactorTable(int nvalues, int symbol_slot) : nvalues_(nvalues), symbol_slot_(symbol_slot) {}

  // A heading, caption or text row: every value cell shows the marker.
  void marker(const std::string& text, double marker) {
    Row r{text, kBlankSymbol, {}, {}};
    for (int k = 0; k < nvalues_; ++k) r.values[k] = marker;
    rows_.push_back(r);
  }
  // A factor row: bold where the value is not the standard one.
  void values(const std::string& text, const std::string& symbol, const double* v,
              const double* standard) {
    Row r{text, symbol, {}, {}};
    for (int k = 0; k < nvalues_; ++k) {
      r.values[k] = v[k];
      r.bold[k] = differs(v[k], standard[k]) ? 1 : 0;
    }
    rows_.push_back(r);
  }
  int size() const { return static_cast<int>(rows_.size()); }

  // The table fits the text area between the print list's margins: a row text wider than
  // the room the symbol and value columns leave goes on over further rows, whose value
  // cells are blank.
  void write(std::FILE* file, const char* text_title, const char* const* value_titles) const {
    // A text column shows its slot cut to the column's width: each column is one character
    // wider than its longest text (mark-up takes no room), so the closing mark-up of every
    // symbol and the last word of every text are printed. Blanks after a symbol (the blank
    // symbol of the heading rows is nothing else) take no room: cutting them shows the same.
    int symbol_width = kSymbolWidth;
    for (const Row& r : rows_) {
      const std::string symbol = r.symbol.substr(0, r.symbol.find_last_not_of(' ') + 1);
      symbol_width = std::max(symbol_width, MT_String_Length(symbol.c_str()) + 1);
    }
    // Every column takes its width and a leading blank; a title wider than the column
    // widens it.
    const auto field = [](const char* title, int width) {
      return std::max(width, Oli_Text_Width_Index(title) + 1) + 1;
    };
    int others = field(kSymbolTitle, symbol_width);
    for (int k = 0; k < nvalues_; ++k) others += field(value_titles[k], kValueWidth);
    const int room = static_cast<int>(
        (Oli_Get_Text_Width() - Oli_Get_Left_Margin() - Oli_Get_Right_Margin()) / kOliTableChar +
        1e-6);
    const int text_room = std::max(room - others - 1, kNarrowestText);

    std::vector<Row> lines;
    int text_width = std::min(kTextWidth, text_room);
    for (const Row& r : rows_) {
      const std::vector<std::string> pieces = wrap(r.text, text_room - 1);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        Row line = r;
        line.text = pieces[i];
        if (i > 0) {
          line.symbol = kBlankSymbol;
          for (int k = 0; k < nvalues_; ++k) {
            line.values[k] = kEmpty;
            line.bold[k] = 0;
          }
        }
        text_width = std::max(text_width, MT_String_Length(line.text.c_str()) + 1);
        lines.push_back(line);
      }
    }

    const std::size_t n = lines.size();
    std::vector<char> texts(n * kTextSlot, '\0');
    std::vector<char> symbols(n * static_cast<std::size_t>(symbol_slot_), '\0');
    std::vector<std::vector<double>> values(nvalues_, std::vector<double>(n));
    std::vector<std::vector<int>> bold(nvalues_, std::vector<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
      std::snprintf(&texts[i * kTextSlot], kTextSlot, "%s", lines[i].text.c_str());
      std::snprintf(&symbols[i * symbol_slot_], symbol_slot_, "%s", lines[i].symbol.c_str());
      for (int k = 0; k < nvalues_; ++k) {
        values[k][i] = lines[i].values[k];
        bold[k][i] = lines[i].bold[k];
      }
    }
    std::vector<OliSpalte> columns;
    Oli_Alloc_Spalten(2 + nvalues_, &columns);
    // The captions stand in the title line (a leading '-' aligns left); the unit line,
    // which would only repeat the cell kinds, is left out.
    const auto caption = [](OliSpalte& c, const char* title, const char* kind, int width) {
      std::snprintf(c.title, sizeof c.title, "%s", title);
      std::snprintf(c.unit, sizeof c.unit, "%s", kind);
      c.width = width;
    };
    caption(columns[0], text_title, "TXT", text_width);
    columns[0].data = texts.data();
    columns[0].decimals = kTextSlot;  // a text cell's row length beyond its width
    caption(columns[1], kSymbolTitle, "TXT", symbol_width);
    columns[1].data = symbols.data();
    columns[1].decimals = symbol_slot_;
    for (int k = 0; k < nvalues_; ++k) {
      OliSpalte& c = columns[2 + k];
      caption(c, value_titles[k], "-", kValueWidth);
      c.decimals = 2;
      c.data = values[k].data();
      c.factor = 1.0;
      c.boldRows = bold[k].data();
    }
    OliTabelle(file, 2 + nvalues_, static_cast<int>(n), columns.data(), nullptr, nullptr, 0,
               kTabNoUnitLine, nullptr, nullptr, 0, nullptr);
  }

 private:
  struct Row {
    std::string text;
    std::string symbol;
    double values[4];
    int bold[4];
  };
  int nvalues_;
  int symbol_slot_;
  std::vector<Row> rows_;
};

// The serviceability rows of either edition: the factors appear only in the row texts,
// never bold.
void sls_rows(FactorTable* t, const char* heading, const double* factors) {
  t->marker(heading, kEmpty);
  t->marker(format(kTextSlot, "%s╬\\G╬r = %s für ständige Einwirkungen bzw. Beanspruchungen"_cp,
                   kGamma, sls_factor(factors[0]).c_str()),
            kEmpty);
  t->marker(format(kTextSlot,
                   "%s╬\\Q╬r = %s für veränderliche Einwirkungen bzw. Beanspruchungen"_cp,
                   kGamma, sls_factor(factors[1]).c_str()),
            kEmpty);
}

// DIN 1054:2010 and 2021 -------------------------------------------------------------------

constexpr int kSymbolSlot2010 = 25;
const char* const kSituations[] = {"BS-P", "BS-T", "BS-A", "BS-E"};
const char* const kActionHeading = "Teilsicherheitsbeiwerte auf der Einwirkungsseite";
const char* const kResistanceHeading = "Teilsicherheitsbeiwerte auf der Widerstandsseite";
const char* const kTextTitle = "-Einwirkung bzw. Beanspruchung";

constexpr const char* kLiteratur2010 =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu DIN "
    "EN 1997-1, Dezember 2010"_cp;
constexpr const char* kLiteratur2021 =
    "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Ergänzende Regeln zu DIN "
    "EN 1997-1, April 2021"_cp;

const char* const kGeo2Heading =
    "╬b╬_GEO-2: Grenzzustd. des Versag. von Bauwerken,-teilen u. Baugrnd.╬r"_cp;
const char* const kGeo3Heading =
    "╬b╬_GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit╬r"_cp;

std::string gamma(const char* symbol_format) {
  return format(kSymbolSlot2010, symbol_format, kGamma, kGamma, kGamma, kGamma);
}

struct Edition2010 {
  const char* literatur;
  int (*is_standard_actions)(const Sicherheitsbeiwerte2010*);
  int (*is_standard_resistances)(const Sicherheitsbeiwerte2010*);
  void (*init)(Sicherheitsbeiwerte2010*, int, int, int32_t);
};

constexpr Edition2010 kEdition2010{kLiteratur2010, Is_Standard_Einwirkung_2010,
                                   Is_Standard_Widerstand_2010, Init_Sicherheitsbeiwerte_2010};
constexpr Edition2010 kEdition2021{kLiteratur2021, Is_Standard_Einwirkung_2021,
                                   Is_Standard_Widerstand_2021, Init_Sicherheitsbeiwerte_2021};

void print_actions_2010(std::FILE* file, int level, const Sicherheitsbeiwerte2010* set,
                        const Edition2010& e) {
  if (set == nullptr) return;
  Oli_Heading(file, level, "%s", kActionHeading);
  const int lit = Oli_Add_Literatur(e.literatur);
  if (e.is_standard_actions(set) == 1) {
    if (level < 0)
      Oli_Text(file, "Teilsicherheitsbeiwerte auf der Einwirkungsseite entsprechen [%d] Tabelle A 2.1",
               lit);
    else
      Oli_Text(file, "Entsprechend [%d] Tabelle A 2.1", lit);
    return;
  }
  Oli_Line(file, "Die fettgedruckten Werte entsprechen nicht [%d] Tabelle A 2.1", lit);
  Sicherheitsbeiwerte2010 standard;
  e.init(&standard, 1, 1, set->flags);
  FactorTable t(kSb2010Situations, kSymbolSlot2010);
  const auto row = [&](const char* text, const char* symbol, int r) {
    t.values(text, gamma(symbol), &set->actions[4 * (r - 1)], &standard.actions[4 * (r - 1)]);
  };
  const int32_t f = set->flags;
  if (f & kSbFlagEqu) {
    t.marker("╬b╬_EQU: Grenzzustand des Verlusts der Lagesicherheit╬r"_cp, kDashes);
    row("Ungünstige ständige Einwirkungen"_cp, "%s╬\\G,dst╬r"_cp, 1);
    row("Günstige ständige Einwirkungen"_cp, "%s╬\\G,stb╬r"_cp, 2);
    row("Ungünstige veränderliche Einwirkungen"_cp, "%s╬\\Q,dst╬r"_cp, 3);
  }
  if (f & kSbFlagGeo2) {
    t.marker(kGeo2Heading, kDashes);
    row("Beanspruchungen aus ständige Einwirkungen allgemein"_cp, "  %s╬\\G╬r  "_cp, 4);
    row("Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck"_cp, " %s╬\\E0g╬r "_cp, 6);
    row("Beanspruchungen aus günstigen ständigen Einwirkungen"_cp, "%s╬\\G,inf╬r  "_cp, 5);
    row("Beanspruchungen aus ungünstigen veränderlichen Einwirkungen"_cp, "  %s╬\\Q╬r  "_cp, 7);
  }
  if (f & kSbFlagGeo3) {
    t.marker(kGeo3Heading, kDashes);
    row("Ständige Einwirkungen"_cp, "  %s╬\\G╬r  "_cp, 8);
    row("Ungünstige veränderliche Einwirkungen"_cp, "  %s╬\\Q╬r  "_cp, 9);
  }
  if (f & kSbFlagSls) {
    sls_rows(&t, "╬b╬_SLS: Grenzzustand der Gebrauchstauglichkeit╬r"_cp, set->sls);
  }
  t.write(file, kTextTitle, kSituations);
}

void print_resistances_2010(std::FILE* file, int level, const Sicherheitsbeiwerte2010* set,
                            const Edition2010& e) {
  if (set == nullptr) return;
  Oli_Heading(file, level, "%s", kResistanceHeading);
  const int lit = Oli_Add_Literatur(e.literatur);
  if (e.is_standard_resistances(set) == 1) {
    if (level < 0)
      Oli_Text(file,
               "Teilsicherheitsbeiwerte auf der Widerstandsseite entsprechen [%d] Tabellen A 2.2 "
               "und A 2.3",
               lit);
    else
      Oli_Text(file, "Entsprechend [%d] Tabellen A 2.2 und A 2.3", lit);
    return;
  }
  Oli_Line(file, "Die fettgedruckten Werte entsprechen nicht [%d] Tabellen A 2.2 und A 2.3", lit);
  Sicherheitsbeiwerte2010 standard;
  e.init(&standard, 1, 1, set->flags);
  FactorTable t(kSb2010Situations, kSymbolSlot2010);
  const auto row = [&](const char* text, const std::string& symbol, int r) {
    t.values(text, symbol, &set->resistances[4 * (r - 1)], &standard.resistances[4 * (r - 1)]);
  };
  // Row switches are counted from 1.
  const auto on = [&](int s) { return set->row_switches[s - 1] != 0; };
  const std::string piles = gamma("%s╬\\b╬r,%s╬\\s╬r,%s╬\\t╬r"_cp);
  const std::string anchor = gamma("  %s╬\\a╬r  "_cp);
  const std::string friction =
      format(kSymbolSlot2010, "%s╬\\%s╬r,%s╬\\%s╬r"_cp, kGamma, kPhi, kGamma, kPhi);
  const auto shear = [&](int friction_row, int cohesion_row) {
    t.marker("╬bScherfestigkeit╬r"_cp, kEmpty);
    row("Reibungsbeiwert tan ┌' des dränierten Bodens"_cp, friction, friction_row);
    t.marker("und Reibungsbeiwert tan ┌ des undränierten Bodens"_cp, kEmpty);
    row("Kohäsion c' des dränierten Bodens"_cp, gamma("%s╬\\c╬r,%s╬\\cu╬r"_cp), cohesion_row);
    t.marker("und Scherfestigkeit c╬\\u╬r des undränierten Bodens"_cp, kEmpty);
  };
  // Pull-out rows first..first+2 under switches s..s+2.
  const auto pull_out = [&](int first, int s) {
    if (!on(s) && !on(s + 1) && !on(s + 2)) return;
    t.marker("╬bHerauszieh-Widerstände╬r"_cp, kEmpty);
    if (on(s)) row("Boden bzw. Felsnägel"_cp, anchor, first);
    if (on(s + 1)) row("Verpresskörper von Verpressankern"_cp, anchor, first + 1);
    if (on(s + 2)) row("Flexible Bewehrungselemente"_cp, anchor, first + 2);
  };
  const int32_t f = set->flags;
  if (f & kSbFlagGeo2) {
    t.marker(kGeo2Heading, kEmpty);
    t.marker("╬bBodenwiderstände╬r"_cp, kEmpty);
    row("Erdwiderstand und Grundbruchwiderstand"_cp, gamma("%s╬\\R,e/v╬r"_cp), 5);
    row("Gleitwiderstand"_cp, gamma("%s╬\\R,h╬r"_cp), 6);
    if (!(f & kSbFlagHidePiles)) {
      t.marker("╬bPfahlwiderstände aus Probebelastung╬r"_cp, kEmpty);
      row("Druckpfähle"_cp, piles, 7);
      row("Zugpfähle"_cp, gamma("  %s╬\\s,t╬r  "_cp), 8);
      t.marker("╬bPfahlwiderstände aus Erfahrungswerten╬r"_cp, kEmpty);
      row("Druckpfähle"_cp, piles, 9);
      row("Zugpfähle (nur in Ausnahmefällen)"_cp, gamma("  %s╬\\s,t╬r  "_cp), 10);
    }
    pull_out(11, 22);
    shear(1, 2);
  }
  if (f & kSbFlagGeo3) {
    t.marker(kGeo3Heading, kEmpty);
    shear(3, 4);
    pull_out(14, 25);
  }
  t.write(file, kTextTitle, kSituations);
}

// DIN 1054:2005 and 1976 -------------------------------------------------------------------

constexpr int kSymbolSlot2005 = 18;
const char* const kLoadCases[] = {"LF 1", "LF 2", "LF 3"};
const char* const kLiteratur2005 =
    "DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005";
const char* const kLiteratur1976 =
    "DIN 1054: Baugrund, Zulässige Belastung des Baugrunds, November 1976"_cp;
const char* const kGz1bHeading =
    "╬b╬_GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen╬r"_cp;
const char* const kGz1cHeading =
    "╬b╬_GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit╬r"_cp;

std::string symbol_2005(const char* symbol_format, const char* letter = kGamma) {
  return format(kSymbolSlot2005, symbol_format, letter, letter, letter);
}

}  // namespace

void Print_Sicherheitsbeiwerte_2010_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set) {
  print_actions_2010(file, level, set, kEdition2010);
}

void Print_Sicherheitsbeiwerte_2021_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set) {
  print_actions_2010(file, level, set, kEdition2021);
}

void Print_Sicherheitsbeiwerte_2010_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set) {
  print_resistances_2010(file, level, set, kEdition2010);
}

void Print_Sicherheitsbeiwerte_2021_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2010* set) {
  print_resistances_2010(file, level, set, kEdition2021);
}

void Print_Sicherheitsbeiwerte_2005_Einwirkungen(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2005* set) {
  if (set == nullptr) return;
  Oli_Heading(file, level, "%s", kActionHeading);
  const int lit = Oli_Add_Literatur(kLiteratur2005);
  if (Is_Standard_Einwirkung_2005(set) == 1) {
    Oli_Text(file, "Entsprechend [%d] Tab.2, inklusive der Berichtigungen 1 bis 4.", lit);
    return;
  }
  Oli_Line(file, "Die fettgedruckten Werte entsprechen nicht [%d] Tab.2, inkl. Berichtigungen 1 bis 4.",
           lit);
  Sicherheitsbeiwerte2005 standard;
  Init_Sicherheitsbeiwerte_2005(&standard, 1, 1, set->flags);
  FactorTable t(kSbLoadCases, kSymbolSlot2005);
  const auto row = [&](const char* text, const char* symbol, int r) {
    t.values(text, symbol_2005(symbol), &set->actions[3 * (r - 1)], &standard.actions[3 * (r - 1)]);
  };
  const int32_t f = set->flags;
  if (f & 0x1) {
    t.marker("╬b╬_GZ 1A: Grenzzustand des Verlustes der Lagesicherheit╬r"_cp, kDashes);
    row("Günstige ständige Einwirkungen"_cp, "%s╬\\G,stb╬r"_cp, 1);
    row("Ungünstige ständige Einwirkungen"_cp, "%s╬\\G,dst╬r"_cp, 2);
    row("Ungünstige veränderliche Einwirkungen"_cp, "%s╬\\Q,dst╬r"_cp, 3);
    row("Strömungskraft bei günstigem Untergrund"_cp, "%s╬\\H,inf╬r"_cp, 4);
    row("Strömungskraft bei ungünstigem Untergrund"_cp, "  %s╬\\H╬r"_cp, 5);
  }
  if (f & 0x2) {
    t.marker(kGz1bHeading, kDashes);
    row("Beanspruchungen aus ständige Einwirkungen allgemein"_cp, "  %s╬\\G╬r  "_cp, 6);
    row("Beanspruchungen aus ständigen Einwirkungen aus Erdruhedruck"_cp, " %s╬\\E0g╬r "_cp, 7);
    row("Beanspruchungen aus günstigen ständigen Einwirkungen"_cp, "%s╬\\G,inf╬r  "_cp, 8);
    row("Beanspruchungen aus ungünstigen veränderlichen Einwirkungen"_cp, "  %s╬\\Q╬r  "_cp, 9);
  }
  if (f & 0x4) {
    t.marker(kGz1cHeading, kDashes);
    row("Ständige Einwirkungen"_cp, "  %s╬\\G╬r  "_cp, 10);
    row("Ungünstige veränderliche Einwirkungen"_cp, "  %s╬\\Q╬r  "_cp, 11);
  }
  if (f & 0x8) {
    sls_rows(&t, "╬b╬_GZ 2: Grenzzustand der Gebrauchstauglichkeit╬r"_cp, set->gz2);
  }
  t.write(file, kTextTitle, kLoadCases);
}

void Print_Sicherheitsbeiwerte_2005_Widerstaende(std::FILE* file, int level,
                                                 const Sicherheitsbeiwerte2005* set) {
  if (set == nullptr) return;
  Oli_Heading(file, level, "%s", kResistanceHeading);
  const int lit = Oli_Add_Literatur(kLiteratur2005);
  if (Is_Standard_Widerstand_2005(set) == 1) {
    Oli_Text(file, "Entsprechend [%d] Tab.3.", lit);
    return;
  }
  Oli_Line(file, "Die fettgedruckten Werte entsprechen nicht [%d] Tab.3.", lit);
  Sicherheitsbeiwerte2005 standard;
  Init_Sicherheitsbeiwerte_2005(&standard, 1, 1, set->flags);
  FactorTable t(kSbLoadCases, kSymbolSlot2005);
  const auto row = [&](const char* text, const std::string& symbol, int r) {
    t.values(text, symbol, &set->resistances[3 * (r - 1)], &standard.resistances[3 * (r - 1)]);
  };
  const int32_t f = set->flags;
  if (f & 0x2) {
    t.marker(kGz1bHeading, kEmpty);
    t.marker("╬bBodenwiderstände╬r"_cp, kEmpty);
    row("Erdwiderstand und Grundbruchwiderstand"_cp, symbol_2005("%s╬\\Ep╬r,%s╬\\Gr╬r"_cp), 1);
    row("Gleitwiderstand"_cp, symbol_2005("  %s╬\\Gl╬r "_cp), 2);
    if (!(f & 0x200)) {
      t.marker("╬bPfahlwiderstände╬r"_cp, kEmpty);
      row("Pfahldruckwiderstand bei Probebelastung"_cp, symbol_2005("  %s╬\\Pc╬r "_cp), 3);
      row("Pfahlzugwiderstand bei Probebelastung"_cp, symbol_2005("  %s╬\\Pt╬r "_cp), 4);
      row("Pfahlwiderstand auf Druck und Zug aufgr. v. Erfahrungswerten"_cp,
          symbol_2005("  %s╬\\P╬r  "_cp), 5);
    }
    if (!(f & 0x400)) {
      t.marker("╬bVerpressankerwiderstände╬r"_cp, kEmpty);
      row("Widerstand des Stahlzuggliedes"_cp, symbol_2005("  %s╬\\M╬r  "_cp), 6);
      row("Herausziehen des Verpresskörpers"_cp, symbol_2005("  %s╬\\A╬r  "_cp), 7);
    }
  }
  if (f & 0x4) {
    t.marker(kGz1cHeading, kEmpty);
    t.marker("╬bScherfestigkeit╬r"_cp, kEmpty);
    row("Reibungsbeiwert tan ┌' des dränierten Bodens"_cp,
        format(kSymbolSlot2005, "%s╬\\%s╬r,%s╬\\yu╬r"_cp, kGamma, kPhi, kGamma), 8);
    t.marker("und Reibungsbeiwert tan ┌  des undränierten Bodens"_cp, kEmpty);
    row("Kohäsion c' des dränierten Bodens"_cp, symbol_2005("%s╬\\c╬r,%s╬\\cu╬r"_cp), 9);
    t.marker("und Scherfestigkeit c╬\\u╬r des undränierten Bodens"_cp, kEmpty);
    t.marker("╬bHerausziehwiderstände╬r"_cp, kEmpty);
    row("Boden- bzw. Felsnägel, Ankerzugpfähle"_cp, symbol_2005("%s╬\\N╬r,%s╬\\Z╬r"_cp), 10);
    row("Verpresskörper von Verpressankern"_cp, symbol_2005("  %s╬\\A╬r  "_cp), 11);
    row("Flexible Bewehrungselemente"_cp, symbol_2005("  %s╬\\B╬r  "_cp), 12);
  }
  t.write(file, kTextTitle, kLoadCases);
}

int Print_Sicherheitsbeiwerte_1976(std::FILE* file, int level, const Sicherheitsbeiwerte1976* set) {
  if (set == nullptr || Is_Standard_1976(set) == 1) return 1;
  Oli_Heading(file, level, "%s", "Erforderlich Sicherheiten");
  Oli_Line(file, "Die fettgedruckten Werte entsprechen nicht dem Standard nach [%d].",
           Oli_Add_Literatur(kLiteratur1976));
  Sicherheitsbeiwerte1976 standard;
  Init_Sicherheitsbeiwerte_1976(&standard);
  FactorTable t(kSbLoadCases, kSymbolSlot2005);
  const auto row = [&](const char* text, const std::string& symbol, int r) {
    t.values(text, symbol, &set->values[3 * (r - 1)], &standard.values[3 * (r - 1)]);
  };
  row("Grundbruch (Bezugsgröße Last)"_cp, symbol_2005("%s╬\\p╬r"_cp, kEta), 1);
  row("Grundbruch (Bezugsgröße Scherbeiwerte, Reibungswinkel)"_cp, symbol_2005("%s╬\\r╬r"_cp, kEta),
      2);
  row("Grundbruch (Bezugsgröße Scherbeiwerte, Kohäsion)"_cp, symbol_2005("%s╬\\c╬r"_cp, kEta), 3);
  row("Gleiten", symbol_2005("%s╬\\g╬r"_cp, kEta), 4);
  row("Auftrieb", symbol_2005("  %s╬\\a╬r  "_cp, kEta), 5);
  row("Druckpfahl", "", 6);
  row("Zugpfahl mit Neigung bis 2:1", "", 7);
  row("Zugpfahl mit Neigung bis 1:1", "", 8);
  row("Pfahl mit Wechselbeanspruchung", "", 9);
  t.write(file, "-Nachweis", kLoadCases);
  return 0;
}

const char* Get_Literatur_DIN1054(int standard) {
  return standard == 0 ? kLiteratur1976 : standard == 1 ? kLiteratur2005 : kLiteratur2010;
}

const char* Get_Literatur_EAB(int standard) {
  return standard <= 1 ? "Empf. des Arbeitskreises 'Baugruben', Ernst und Sohn, 4.Aufl., 2006"
                       : "Empf. des Arbeitskreises 'Baugruben', Ernst und Sohn, 5.Aufl., 2013";
}
