// Check of the axial pile resistance (see pile_check.h).
#include "geotech/pile_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "base/check.h"
#include "base/component_files.h"
#include "base/interpolate.h"
#include "base/numeric.h"
#include "base/space_geometry.h"
#include "geotech/pile_geometry.h"
#include "geotech/pile_resistance.h"
#include "geotech/pile_tables.h"
#include "geotech/table_columns.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "printlist/message_block.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"

namespace {

// Compares the axial resistance of a pile with the vertical loads in two limit states and prints
// the result of one of them. Check_Pfahl_GEO2 works on copies of its input, has the resistance
// lines calculated, and then runs check_ultimate and check_serviceability, which read those lines
// through Get_Pfahl_Linie; the calculation must therefore come first. Both checks build one Zeile
// per load, keep the smallest ratio of resistance to load in a Grenzzustand and, when given a
// file, write table, verdict and message. Loads are positive in compression and negative in
// tension. The tables read back and the last printed utilisations stay in module state for the
// getters.
constexpr const char* kArrow = "\x88";
constexpr const char* kMu = "\xC6";
constexpr const char* kGamma = "\xC0";
// Values of Pfahl::kind. A third value, 2, is accepted by the weight calculation and treated as a
// plain shaft.
constexpr int kBored = 0;
constexpr int kDriven = 1;
// Start value for the search of the smallest ratio. With no loads it stays, and its reciprocal
// gives a utilisation of practically 0.
constexpr double kNoRatio = 1e100;
constexpr const char* kSetzung = "Pfahlkopfsetzung/-hebung";

// Both arrays are indexed by limit state less one. The table objects are owned here and released
// only through keep_table.
OLITable* tabelle[2] = {nullptr, nullptr};
double ausnutzung[2] = {0.0, 0.0};

// Takes ownership of `table` and deletes the one it replaces; null just empties the slot. The
// limit state must be 1 or 2, as it is not checked before indexing.
void keep_table(int limit_state, OLITable* table) {
  OLITable*& slot = tabelle[limit_state - 1];
  if (slot != nullptr) deleteOLITable(slot);
  slot = table;
}

// Writes a component file through `write`, checks every write and the close, and reads it
// back as the table object of the limit state. A file that cannot be written is named in
// message block 1.
void write_component_list(const char* suffix, int limit_state,
                          const std::function<void(std::FILE*)>& write) {
  // Without a usable file name the path and suffix are joined, only so that the message can still
  // say which file was meant.
  const char* name = Component_Filename(suffix);
  std::string shown = name != nullptr ? name : std::string(Get_Component_Path()) + suffix;
  // A message line holds 299 characters: a long name keeps its end, where the file is.
  if (shown.size() > 200) shown = "..." + shown.substr(shown.size() - 200);
  std::FILE* f = name != nullptr ? Open_Component_File(suffix, "w") : nullptr;
  bool ok = f != nullptr;
  if (ok) {
    write(f);
    // The error flag has to be read before the close, which ends the life of the stream. In the
    // next line fclose stands first in the condition, so the file is closed even when a write has
    // failed.
    ok = std::ferror(f) == 0;
    ok = std::fclose(f) == 0 && ok;
  }
  if (!ok) {
    Oli_Add_Message_Line(1, "Datei %s konnte nicht geschrieben werden", shown.c_str());
    return;
  }
  // The table object comes from the file just written, so the writer must have closed it and its
  // buffer must be on disk by now.
  std::FILE* r = Open_Component_File(suffix, "r");
  if (r == nullptr) return;
  keep_table(limit_state, readOLITableFromFILE(r));
  std::fclose(r);
}

// The state of one limit state after its rows.
struct Grenzzustand {
  double min_ratio = kNoRatio;
  int status = 0;  // 0 checked, 1 not needed, 2 cannot be made
  // The status goes before the ratio: without a check there are no rows, and min_ratio would still
  // hold its start value. For a checked state a smallest ratio of 1.25 gives 0.80.
  double utilisation() const {
    if (status == 1) return 0.0;
    if (status == 2) return kPfahlNichtFuehrbar;
    return pfahl::Calc_Ausnutzung(min_ratio);
  }
};

// One table row. The table writer gets the address of a field in the first row and sizeof(Zeile)
// as the step to the next, so rows must lie contiguously and numeric columns must stay double.
// Forces are in kN, the head movement in cm.
struct Zeile {
  bool zug;
  double r, gamma, r_d, e_d, ratio, mu, s_cm;
};

// A load that rounds to 0 at five decimals would make the division meaningless, so it counts as a
// ratio of 99.9, which is a utilisation of about 0.01. Otherwise 1000 kN against 800 kN gives
// 1.25.
double ratio_of(double r_d, double e_d) {
  if (Num_Round(e_d, 5) == 0.0) return 99.9;
  return r_d / e_d;
}

// Index of R and E in headings and formulas: edition 0 has none, edition 1 uses the number of the
// limit state, and every other value ULS or SLS.
const char* suffix(int edition, int limit_state) {
  if (edition == 1) return limit_state == 1 ? "1" : "2";
  if (edition == 0) return "";
  return limit_state == 1 ? "ULS" : "SLS";
}

// The result table of a limit state into `file`.
void write_table(std::FILE* file, int edition, int limit_state, const std::vector<Zeile>& rows,
                 bool settlement, unsigned flags) {
  const int n = static_cast<int>(rows.size());
  // The columns are addressed from the first row, which does not exist in an empty list.
  if (n == 0) return;
  const char* sfx = suffix(edition, limit_state);
  const int stride = sizeof(Zeile);
  const Zeile& z0 = rows[0];
  // Text column with eight characters for each row: the label of row 2 starts at 16. "Druck" with
  // its terminator takes six, so it is not cut.
  std::vector<char> labels(n * 8, ' ');
  for (int i = 0; i < n; ++i) std::snprintf(&labels[i * 8], 8, "%s", rows[i].zug ? "Zug" : "Druck");
  Spalten c(8);
  c.nummer("LK", 3);
  c.neu("Belast.", "TXT", 7, 8, labels.data());
  char t[80];
  // Characteristic resistance and factor appear only in the ultimate state; the serviceability
  // check divides by no factor, and its table starts with the design value.
  if (limit_state == 1) {
    if (edition == 0) {
      c.neu("Q╬\\g╬r"_cp, "kN", 8, 2, &z0.r, stride);
      c.neu("\xC1", "-", 5, 2, &z0.gamma, stride);
    } else {
      std::snprintf(t, sizeof t, "R╬\\%s,k╬r"_cp, sfx);
      c.neu(t, "kN", 8, 2, &z0.r, stride);
      c.neu(edition == 1 ? "\xC0╬\\P╬r"_cp : "\xC0╬\\t╬r/\xC0╬\\s,t╬r"_cp, "-", 5, 2, &z0.gamma,
            stride);
    }
  }
  if (edition == 0) {
    c.neu("zul Q", "kN", 8, 2, &z0.r_d, stride);
    c.neu("vorh Q", "kN", 8, 2, &z0.e_d, stride);
    c.neu("zul Q/vorh Q", "-", 7, 2, &z0.ratio, stride);
  } else {
    std::snprintf(t, sizeof t, "R╬\\%s,d╬r"_cp, sfx);
    c.neu(t, "kN", 8, 2, &z0.r_d, stride);
    std::snprintf(t, sizeof t, "E╬\\%s,d╬r"_cp, sfx);
    c.neu(t, "kN", 8, 2, &z0.e_d, stride);
    c.neu(kMu, "-", 7, 2, &z0.mu, stride);
  }
  if (settlement) c.neu("s╬\\vorh╬r"_cp, "cm", 6, 1, &z0.s_cm, stride);
  OliTabelle(file, c.anzahl(), n, c.daten(), nullptr, nullptr, 0, flags, nullptr, nullptr, 0,
             nullptr);
}

void screen_table(int edition, int limit_state, const std::vector<Zeile>& rows, bool settlement) {
  // Both limit states write the same file name, so the file holds the one printed last, while each
  // table object stays in its own slot.
  write_component_list("_screen_tab.oli", limit_state, [&](std::FILE* f) {
    write_table(f, edition, limit_state, rows, settlement, kTabNoPositionMoves);
  });
}

// The rule of DIN 1054:2005-01 annex C and DIN 1054:1976 for driven piles: no tension.
bool driven_without_tension(const Pfahl* pile, int edition) {
  // Where this holds, tension rows get a resistance of 0 and the printout ends with
  // tension_not_allowed in place of a verdict.
  return pile->kind == kDriven && (edition == 0 || edition == 1);
}

bool driven_with_tables(const Pfahl* pile) {
  // Such a pile depends on the soil: the ultimate check asks table_soil for kind 0, the
  // serviceability check for kind 1.
  return pile->kind == kDriven && pile->resistance_input == 0 && pile->table_source == 0;
}

// The sentence of a limit state that is not checked, into the list and its file.
void sentence(std::FILE* file, int limit_state, const char* text, bool cannot) {
  Oli_Text(file, "%s", text);
  // Only the printed limit state replaces its component file and its table object; the other one
  // is merely computed.
  if (file != nullptr) {
    write_component_list(limit_state == 1 ? "_vertikal.oli" : "_vertikal2.oli", limit_state,
                         [&](std::FILE* f) { Oli_Text(f, "%s", text); });
  }
  Oli_Skip_Lines(file, 0.3);
  // A check that cannot be made is written as a check line with result 0, the same value verdict
  // passes for a failed check. One that is not needed is plain text.
  if (cannot) {
    char line[120];
    std::snprintf(line, sizeof line, "%s ╬bDer Nachweis kann nicht geführt werden."_cp, kArrow);
    Oli_Nachweis_Text(file, line, 0);
  } else {
    Oli_Text(file, "%s ╬bDer Nachweis kann entfallen."_cp, kArrow);
  }
}

// The driven-pile tables hold for one soil kind of the whole profile: in another pure kind
// the check is not needed, in mixed soil it cannot be made. True when the check goes on.
bool table_soil(std::FILE* file, int limit_state, const Bodenprofil* profile, int kind,
                const char* not_needed, const char* impossible, const char* failure,
                Grenzzustand* out) {
  // Kind 0 lets the ultimate check go on and makes the serviceability check unnecessary; kind 1
  // does the reverse. Kind 2 makes both unnecessary. Any other value, such as that of a mixed
  // profile, gives status 2 in both.
  const int art = Get_Bodenprofil_Bodenart(profile);
  if (art == kind) return true;
  if (art >= 0 && art <= 2) {
    sentence(file, limit_state, not_needed, false);
    out->status = 1;
  } else {
    sentence(file, limit_state, impossible, true);
    Oli_Add_Message_Line(1, "%s", failure);
    out->status = 2;
  }
  return false;
}

// A driven pile in tension under DIN 1054:1976 or 2005-01: a failed check.
void tension_not_allowed(std::FILE* file) {
  // No ratio is printed here. The utilisation still shows the failure: the tension row has
  // resistance 0, hence ratio 0, which Calc_Ausnutzung turns into 99.9.
  Oli_Nachweis_Text(file, "╬bEine Zugbelastung ist für Rammpfähle nicht zulässig!"_cp, 0);
  Oli_Add_Message_Line(1, "%s", "Pfahl auf Zug belastet (für Rammpfähle nicht zulässig)"_cp);
}

// Verdict line "μ_max = 0.67 < 1.0  ê sentence" (or the ratio for 1976); true when held.
bool verdict(std::FILE* file, int edition, const Grenzzustand& g, const std::string& ok_text,
             const std::string& failed_text) {
  char head[160];
  bool held;
  if (edition == 0) {
    // Caps the start value of 1e100 that an empty load list leaves, so that the line stays
    // readable.
    const double v = g.min_ratio >= 99.9 ? 99.9 : g.min_ratio;
    // The difference is rounded to the two decimals that are printed, so number and verdict agree:
    // 0.996 appears as 1.00 and holds, 0.994 appears as 0.99 and fails.
    held = Num_Round(v - 1.0, 2) >= 0.0;
    std::snprintf(head, sizeof head, "(zul Q/vorh Q)╬\\min╬r = %s%.2f %c 1.0"_cp, held ? "" : "╬b"_cp,
                  v, Comparison_Sign(v, 1.0, 2));
  } else {
    const double mu = g.utilisation();
    // The same rounding with the sense reversed, since a utilisation must not exceed 1: 1.004 is
    // shown as 1.00 and holds, 1.006 as 1.01 and fails.
    held = Num_Round(mu - 1.0, 2) <= 0.0;
    std::snprintf(head, sizeof head, "%s╬\\max╬r = %s%.2f %c 1.0"_cp, kMu, held ? "" : "╬b"_cp,
                  mu, Comparison_Sign(mu, 1.0, 2));
  }
  char line[400];
  std::snprintf(line, sizeof line, "%s  ╬b%s %s"_cp, head, kArrow,
                (held ? ok_text : failed_text).c_str());
  Oli_Nachweis_Text(file, line, held ? 1 : 0);
  return held;
}

// Each load is put together with the pile's weight g, sorted into tension or compression, and
// compared with the end value of the matching resistance line divided by its factor. Only the
// weight is multiplied by a factor here, so for editions other than 0 the loads must come in as
// design values. The smallest ratio goes to `out`, with or without a file.
void check_ultimate(std::FILE* file, int level, const PfahlEinstellungen* s, const Pfahl* pile,
                    const Bodenprofil* profile, const PfahlLastkollektivListe* list, double g,
                    Grenzzustand* out) {
  const int edition = s->edition;
  // When the soil rules the tables out, table_soil has already set the status and written the
  // sentence, so nothing more is printed.
  if (driven_with_tables(pile)) {
    const char* impossible =
        edition == 0 ? "Der Nachweis ist nur für rein nichtbindige Böden möglich."_cp
        : edition == 1
            ? "Die Tabellen C.1 und C.2 sind nur für rein nichtbindige Böden anwendbar."_cp
            : "Die Tabellen ... und ... sind nur für rein nichtbindige Böden anwendbar."_cp;
    if (!table_soil(file, 1, profile, 0, "Der Nachweis ist nur für nichtbindige Böden notwendig."_cp,
                    impossible,
                    "Nachweis der axialen Tragfähigkeit konnte nicht geführt werden"_cp, out))
      return;
  }
  const char* sfx = suffix(edition, 1);
  if (edition == 0) {
    Oli_Heading(file, level, "%s", "Pfahlwiderstand und vorhandene Sicherheit im Bruchzustand");
    Oli_Text(file, "zul Q = Q╬\\g╬r/%s  mit  Q╬\\g╬r = Q╬\\r╬r(%s) + Q╬\\s╬r(s╬\\g╬r)  bzw  Q╬\\g,zug╬r = Q╬\\r╬r(s╬\\rg,zug╬r)"_cp,
             "\xC1", "s╬\\g╬r"_cp);
  } else {
    Oli_Heading(file, level, "%s",
                edition == 1 ? "Nachweis der axialen Tragfähigkeit im GZ 1B"_cp
                             : "Nachweis der axialen Tragfähigkeit im Grenzzustand GEO-2"_cp);
    Oli_Text(file, "%s = R╬\\%s,d╬r/E╬\\%s,d╬r  "_cp, kMu, sfx, sfx);
    Oli_Text(file,
             "R╬\\%s,d╬r = R╬\\%s,k╬r/%s╬\\P╬r mit  R╬\\%s,k╬r = R╬\\b,k╬r(s╬\\g╬r) + R╬\\s,k╬r(%s) bzw.  R╬\\%s,k,zug╬r = R╬\\s,k╬r(%s╬\\,zug╬r)"_cp,
             sfx, sfx, kGamma, sfx, "s╬\\g╬r"_cp, sfx, "s╬\\g╬r"_cp);
    Oli_Text(file,
             "E╬\\%s,d╬r = E╬\\G,k╬r╬/.╬r%s╬\\G╬r + E╬\\Q,k╬r╬/.╬r%s╬\\Q╬r + E╬\\n,k╬r╬/.╬r%s╬\\G╬r bzw.  E╬\\%s,d,zug╬r = E╬\\G,k╬r╬/.╬r%s╬\\G╬r + E╬\\Q,k╬r╬/.╬r%s╬\\Q╬r"_cp,
             sfx, kGamma, kGamma, kGamma, sfx, kGamma, kGamma);
  }
  std::vector<Zeile> rows;
  bool any_tension = false;
  // Load tests select other rows of resistance factors. They count only when the resistance itself
  // is entered, not when it comes from tables.
  const bool tests = pile->resistance_input == 1 && pile->load_tests;
  // A null list is treated like an empty one: no rows, and a utilisation of practically 0.
  for (int i = 0; list != nullptr && i < list->count; ++i) {
    const double e = list->items[i].values[1];
    // Keeps the column index inside a factor row: a situation of -1 uses column 0, one of 5 uses
    // column 2.
    const int k = std::clamp(list->items[i].situation, 0, 2);
    // The weight is needed twice: g_t carries the factor for judging and forming a tension load,
    // g_c the factor for a compression load. Edition 0 leaves both unfactored.
    double g_t = g, g_c = g, gamma_t, gamma_c;
    if (edition == 0) {
      gamma_t = gamma_c = s->factors1976.values[3 * 8 + k];
    } else if (edition == 1) {
      // The factor sets are flat arrays, row times width plus situation. A row is three wide here,
      // so row 7 with situation 1 is element 22; the sets of the last branch are four wide, of
      // which k reaches the first three.
      g_t = s->factors2005.actions[3 * 7 + k] * g;
      g_c = s->factors2005.actions[3 * 5 + k] * g;
      gamma_t = s->factors2005.resistances[3 * (tests ? 3 : 4) + k];
      gamma_c = s->factors2005.resistances[3 * (tests ? 2 : 4) + k];
    } else {
      g_t = s->factors2010.actions[4 * 4 + k] * g;
      g_c = s->factors2010.actions[4 * 3 + k] * g;
      gamma_t = s->factors2010.resistances[4 * (tests ? 7 : 9) + k];
      gamma_c = s->factors2010.resistances[4 * (tests ? 6 : 8) + k];
    }
    Zeile z{};
    // The sign is decided with g_t for both cases. A load of -100 kN with a g_t of 20 kN leaves 80
    // kN of tension; a load of -10 kN is outweighed, counts as compression and is then formed with
    // g_c.
    z.zug = Num_Round(e + g_t, 4) < 0.0;
    if (z.zug) {
      any_tension = true;
      z.e_d = std::fabs(e + g_t);
      z.gamma = gamma_t;
      z.r = driven_without_tension(pile, edition) ? 0.0
                                                   : Get_Pfahl_Linie(PfahlLinienArt::Zug).last_r();
    } else {
      z.e_d = e + g_c;
      z.gamma = gamma_c;
      z.r = Get_Pfahl_Linie(PfahlLinienArt::Gesamt).last_r();
    }
    // The sets' resistance factors are read within their range (from 1): the design value is
    // the characteristic one divided by a factor, never by nought.
    TARNO_ASSERT(std::isfinite(z.gamma) && z.gamma > 0.0);
    // For example 1400 kN with a factor of 1.4 gives 1000 kN; against a load of 800 kN the ratio
    // is 1.25 and the utilisation 0.80.
    z.r_d = z.r / z.gamma;
    z.ratio = ratio_of(z.r_d, z.e_d);
    z.mu = pfahl::Calc_Ausnutzung(z.ratio);
    out->min_ratio = std::min(out->min_ratio, z.ratio);
    rows.push_back(z);
  }
  // The limit state that is not printed ends here. Its smallest ratio is already in `out`, so the
  // caller can report both utilisations, while verdict messages come only from the printed one.
  if (file == nullptr) return;
  write_table(file, edition, 1, rows, false, 0);
  screen_table(edition, 1, rows, false);
  // Comes after the table, so the reader sees the tension rows before the sentence that replaces
  // the verdict.
  if (driven_without_tension(pile, edition) && any_tension) {
    tension_not_allowed(file);
    return;
  }
  if (edition == 0) {
    if (verdict(file, 0, *out, "Sicherheit für axiale Belastung ausreichend"_cp,
                "Keine ausreichende Sicherheit für axiale Belastung"_cp)) {
      // verdict caps only its own copy of the ratio, so the message has to apply the limit of 99.9
      // again.
      Oli_Add_Message_Line(3, "╬bMinmale Sicherheit für die achsiale Tragfähigkeit:           \xC1╬\\min╬r = %.2f"_cp,
                           std::min(out->min_ratio, 99.9));
    } else {
      Oli_Add_Message_Line(1, "%s", "Keine ausreichende Sicherheit für axiale Belastung"_cp);
    }
  } else if (verdict(file, edition, *out, "Axialer Pfahlwiderstand ausreichend",
                     "Axialer Pfahlwiderstand überschritten"_cp)) {
    Oli_Add_Message_Line(3, "╬bMaximale Ausnutzung der axialen Tragfähigkeit (%s):       \xC6╬\\max╬r╬b = %.2f"_cp,
                         edition == 1 ? "GZ 1B" : "GEO-2", out->utilisation());
  } else {
    Oli_Add_Message_Line(1, "%s", "Pfahlwiderstand für axiale Belastung überschritten"_cp);
  }
}

// Works in one of two ways. A driven pile with tabulated values is compared with a resistance from
// table C.4; every other pile with the resistance its lines reach at the allowable head movement.
// In both the weight is added without a factor, the design situation plays no part, and the
// resistance is its own design value.
void check_serviceability(std::FILE* file, int level, const PfahlEinstellungen* s,
                          const Pfahl* pile, const Bodenprofil* profile,
                          const PfahlLastkollektivListe* list, double g, Grenzzustand* out) {
  const int edition = s->edition;
  const char* sfx = suffix(edition, 2);
  std::vector<Zeile> rows;
  bool settlement = false;
  double max_s = 0.0, max_h = 0.0;
  bool any_tension = false;
  if (driven_with_tables(pile)) {
    if (edition == 0) {
      Oli_Heading(file, level, "%s", "Axialer Pfahlwiderstand aus Erfahrungswerten");
    } else if (edition == 1) {
      Oli_Heading(file, level, "%s", "Axialer Pfahlwiderstand aus Erfahrungswerten im GZ 2");
      if (file != nullptr)
        Oli_Text(file, "Ermittlung nach [%d], Anhang C, Tabelle C.4",
                 Oli_Add_Literatur("DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005"));
    } else {
      Oli_Heading(file, level, "%s", "Axialer Pfahlwiderstand aus Erfahrungswerten im Grenzzustand SLS");
      Oli_Text(file, "%s", "Ermittlung nach ???");
    }
    Oli_Skip_Lines(file, 0.3);
    const char* impossible =
        edition == 0   ? "Der Nachweis ist nur für rein bindige Böden möglich."_cp
        : edition == 1 ? "Die Tabelle C.4 ist nur für rein bindige Böden anwendbar."_cp
                       : "Die Tabelle ... ist nur für rein bindige Böden anwendbar."_cp;
    if (!table_soil(file, 2, profile, 1, "Der Nachweis ist nur für bindige Böden notwendig."_cp,
                    impossible,
                    "Nachweis des axialen Pfahlwiderstandes konnte nicht geführt werden"_cp, out))
      return;
    // Depths grow downwards: a foot at 12.5 m under a profile starting at 0.5 m is embedded 12.0
    // m. A foot above the profile counts as 0.
    const double t = std::max(0.0, pile->foot[2] - profile->level);
    Oli_Text(file, "Einbindetiefe des Pfahls t = %.2f m╬r"_cp, t);
    const double d = Calc_Pfahldurchmesser(nullptr, edition, pile);
    for (int i = 0; list != nullptr && i < list->count; ++i) {
      Zeile z{};
      // e_d keeps its sign until tension has been detected and becomes a magnitude only
      // afterwards; taking the absolute value earlier would hide every tension load.
      z.e_d = g + list->items[i].values[1];
      z.zug = Num_Round(z.e_d, 4) < 0.0;
      any_tension = any_tension || z.zug;
      // Tension finds no resistance in this table, whatever the edition. With editions 0 and 1 the
      // special sentence follows; with others the ratio of 0 makes the ordinary verdict fail.
      z.r = z.zug ? 0.0 : Get_Pfahlwiderstand_Tabelle_C4(1, t, d);
      z.e_d = std::fabs(z.e_d);
      z.r_d = z.r;
      z.ratio = ratio_of(z.r_d, z.e_d);
      z.mu = pfahl::Calc_Ausnutzung(z.ratio);
      out->min_ratio = std::min(out->min_ratio, z.ratio);
      rows.push_back(z);
    }
  } else {
    settlement = true;
    if (edition == 0) {
      Oli_Heading(file, level, "%s", kSetzung);
    } else {
      Oli_Heading(file, level, edition == 1 ? "%s im GZ 2" : "%s (SLS)", kSetzung);
      Oli_Text(file, "%s = R╬\\%s,d╬r/E╬\\%s,d╬r"_cp, kMu, sfx, sfx);
      Oli_Text(file, "E╬\\%s,d╬r = E╬\\G,k╬r + E╬\\Q,k╬r + E╬\\n,k╬r bzw. E╬\\%s,d,zug╬r = E╬\\G,k╬r + E╬\\Q,k╬r"_cp,
               sfx, sfx);
    }
    Oli_Text(file, "Verträgliche Pfahlkopfsetzung  s╬\\zul╬r     = %.2f cm"_cp, pile->s_zul * 100.0);
    Oli_Text(file, "Verträgliche Pfahlkopfhebung   s╬\\zul,zug╬r = %.2f cm"_cp,
             pile->s_zul_tension * 100.0);
    const PfahlLinie& b = Get_Pfahl_Linie(PfahlLinienArt::Spitze);
    const PfahlLinie& m = Get_Pfahl_Linie(PfahlLinienArt::Mantel);
    const PfahlLinie& zl = Get_Pfahl_Linie(PfahlLinienArt::Zug);
    // Tip and shaft are read at the same settlement and added, because both move with the pile
    // head. Tension has a line and an allowable heave of its own. The lines are entered in metres;
    // centimetres are used only for printing.
    const double rb = Interpolate_Table(b.count(), b.s.data(), b.r.data(), pile->s_zul);
    const double rs = Interpolate_Table(m.count(), m.s.data(), m.r.data(), pile->s_zul);
    const double r = rb + rs;
    const double rz = Interpolate_Table(zl.count(), zl.s.data(), zl.r.data(), pile->s_zul_tension);
    const double sz = pile->s_zul * 100.0, szt = pile->s_zul_tension * 100.0;
    if (edition == 0) {
      Oli_Text(file, "zul Q(%.2f cm)╬r    = Q╬\\s╬r(%.2f cm)╬r + Q╬\\r╬r(%.2f cm)╬r = %.2f kN + %.2f kN = %.2f kN"_cp,
               sz, sz, sz, rb, rs, r);
      Oli_Text(file, "zul Q╬\\zug╬r(%.2f cm)╬r = Q╬\\r,zug╬r(%.2f cm)╬r           = %.2f kN"_cp, szt,
               szt, rz);
    } else {
      Oli_Text(file, "R╬\\%s,d╬r(%.2f cm)╬r    = R╬\\b,k╬r(%.2f cm)╬r + R╬\\s,k╬r(%.2f cm)╬r = %.2f kN + %.2f kN = %.2f kN"_cp,
               sfx, sz, sz, sz, rb, rs, r);
      Oli_Text(file, "R╬\\%s,d,zug╬r(%.2f cm)╬r = R╬\\s,k,zug╬r(%.2f cm)╬r             = %.2f kN"_cp,
               sfx, szt, szt, rz);
    }
    for (int i = 0; list != nullptr && i < list->count; ++i) {
      Zeile z{};
      // With a weight of 50 kN a load of -80 kN leaves -30 kN, a tension row of 30 kN; a load of
      // -40 kN leaves 10 kN of compression.
      z.e_d = g + list->items[i].values[1];
      z.zug = Num_Round(z.e_d, 4) < 0.0;
      if (!z.zug) {
        z.r = r;
        // The movement under the actual load serves the table and the closing message. The verdict
        // rests on the resistance at the allowable movement, compared with the load.
        const double sv = Get_Setzung_bei_Last(z.e_d);
        z.s_cm = sv * 100.0;
        max_s = std::max(max_s, sv);
      } else {
        any_tension = true;
        z.e_d = std::fabs(z.e_d);
        if (driven_without_tension(pile, edition)) {
          z.r = 0.0;
          // The table writer shows this marker as "n.e.", as there is no heave to give for a load
          // that is not allowed. It stays out of max_h, which would otherwise be swamped by it.
          z.s_cm = kPfahlNichtFuehrbar;
        } else {
          z.r = rz;
          // e_d is a magnitude by now, so the minus sign is put back to ask for the movement under
          // tension.
          const double h = Get_Setzung_bei_Last(-z.e_d);
          z.s_cm = h * 100.0;
          max_h = std::max(max_h, h);
        }
      }
      z.r_d = z.r;
      z.ratio = ratio_of(z.r_d, z.e_d);
      z.mu = pfahl::Calc_Ausnutzung(z.ratio);
      out->min_ratio = std::min(out->min_ratio, z.ratio);
      rows.push_back(z);
    }
  }
  // As in the ultimate check, the state that is not printed has delivered its ratio and leaves no
  // output.
  if (file == nullptr) return;
  write_table(file, edition, 2, rows, settlement, kTabPageFlags);
  screen_table(edition, 2, rows, settlement);
  if (driven_without_tension(pile, edition) && any_tension) {
    tension_not_allowed(file);
    return;
  }
  // The table branch speaks of resistance and ends here; the wording about settlement and heave
  // below belongs to the other branch.
  if (!settlement) {
    if (verdict(file, edition, *out, "Axialer Pfahlwiderstand ausreichend",
                "Axialer Pfahlwiderstand überschritten"_cp)) {
      if (edition == 0)
        Oli_Add_Message_Line(3, "╬bMinmale Sicherheit des axialen Pfahlwiderstandes:            \xC1╬\\min╬r = %.2f"_cp,
                             std::min(out->min_ratio, 99.9));
      else
        Oli_Add_Message_Line(3, "╬bMaximale Ausnutzung des axialen Pfahlwiderstandes (%s):    \xC6╬\\max╬r = %.2f"_cp,
                             edition == 1 ? "GZ 2" : "SLS", out->utilisation());
    } else {
      Oli_Add_Message_Line(1, "%s", "Pfahlwiderstand für axiale Belastung überschritten"_cp);
    }
    return;
  }
  // The sentence for failure is used twice, in the verdict line and in message block 1.
  const std::string ok = "Zulässige "_cp + std::string(kSetzung) + " wird eingehalten";
  const std::string failed = "Zulässige "_cp + std::string(kSetzung) + " wird nicht eingehalten";
  // Settlement and heave are tracked separately, so either stays 0.00 when no load of its
  // direction occurs.
  if (verdict(file, edition, *out, ok, failed)) {
    if (edition == 0)
      Oli_Add_Message_Line(3, "╬bMaximale Pfahlkopfsetzung/-hebung:                           %.2f/%.2f cm"_cp,
                           max_s * 100.0, max_h * 100.0);
    else
      Oli_Add_Message_Line(3, "╬bMaximale Pfahlkopfsetzung/-hebung %s                    %.2f/%.2f cm"_cp,
                           edition == 1 ? "(GZ 2):" : "(SLS): ", max_s * 100.0, max_h * 100.0);
  } else {
    Oli_Add_Message_Line(1, "%s", failed.c_str());
  }
}

}  // namespace

double Calc_Pfahl_Eigengewicht(const Pfahl* pile) {
  // An unknown kind weighs nothing, so the checks then work with the loads alone.
  if (pile->kind < 0 || pile->kind > 2) return 0.0;
  const double length = pile->foot[2] - pile->head[2];
  const double alpha = Calc_Inclination_Angle(pile->head, pile->foot);
  // For a driven pile with a section other than 0 the shaft value is a side length. The factor
  // 1.13 gives a circle of nearly equal area: a side of 0.30 m becomes 0.339 m, with 0.0903 m²
  // against 0.0900 m².
  const double d = pile->kind == kDriven && pile->driven_section != 0 ? 1.13 * pile->shaft_diameter
                                                                      : pile->shaft_diameter;
  // `length` is the vertical distance; dividing by the cosine gives the length along the axis: 10
  // m at a cosine of 0.8 is 12.5 m. The pile must therefore not be horizontal.
  double g = std::numbers::pi / 4.0 * d * d * length / std::cos(alpha) * pile->unit_weight;
  if (pile->kind == kBored && pile->enlarged_base) {
    // Frustum of the enlargement (height h, radii r and R) less the shaft inside it.
    const double r = d / 2.0, big = pile->foot_diameter / 2.0;
    // With r = 0.5, R = 1.0 and h = 1.0 the bracket is 0.583 - 0.25 = 0.333, which adds 1.05 m³.
    // The shaft part is subtracted because g already holds it over the full length.
    g += std::numbers::pi * pile->enlargement_height *
         ((r * r + r * big + big * big) / 3.0 - r * r) * pile->unit_weight;
  }
  return g;
}

int Check_Pfahl_GEO2(std::FILE* file, int level, int mode, const PfahlEinstellungen* settings,
                     const Pfahl* pile, const Bodenprofil* profile,
                     const PfahlLastkollektivListe* ultimate,
                     const PfahlLastkollektivListe* serviceability, double* mu_ultimate,
                     double* mu_serviceability) {
  // The records are initialised before they are copied into and freed at the end. The copies are
  // needed because pile and profile are altered below, which the caller must not notice.
  PfahlEinstellungen s;
  Init_Pfahl_Einstellungen(&s);
  Copy_Pfahl_Einstellungen(&s, settings);
  Pfahl p;
  Init_Pfahl(-1, &p);
  Copy_Pfahl(&p, pile);
  // Only a bored pile can have an enlarged base; a flag left over from another kind would
  // otherwise reach the resistance calculation.
  if (p.kind != kBored) p.enlarged_base = 0;
  Bodenprofil bp;
  Create_Bodenprofil(&bp);
  Copy_Bodenprofil(&bp, profile);
  // Lets the lowest layer reach far down, so that a foot below the entered profile still stands in
  // soil.
  if (bp.count > 0) bp.layers[bp.count - 1].thickness = 1000.0;
  // Run without a file for the sake of the resistance lines it leaves for Get_Pfahl_Linie. A
  // result of 2 means it refused the input, and the checks must not read the lines then.
  const bool refused = Calc_Pfahlwiderstand_Axial(nullptr, -1, &s, &p, &bp) == 2;
  Oli_Reset_Symbols();

  const double g = Calc_Pfahl_Eigengewicht(&p);
  Grenzzustand uls, sls;
  if (refused) {
    uls.status = sls.status = 2;  // the reason is in message block 1
  } else {
    // At most one check receives the file, chosen by the mode; the other runs silently, as both
    // utilisations are returned.
    check_ultimate(mode == 1 ? file : nullptr, level, &s, &p, &bp, ultimate, g, &uls);
    check_serviceability(mode == 2 ? file : nullptr, level, &s, &p, &bp, serviceability, g,
                         &sls);
  }
  // The stored values follow the printed limit state only, so a call with another mode leaves them
  // as they were.
  if (mode == 1) ausnutzung[0] = uls.utilisation();
  if (mode == 2) ausnutzung[1] = sls.utilisation();
  if (mu_ultimate != nullptr) *mu_ultimate = uls.utilisation();
  if (mu_serviceability != nullptr) *mu_serviceability = sls.utilisation();
  if (file != nullptr && (mode == 1 || mode == 2)) {
    Oli_Print_Symbols(file);
    Oli_Skip_Lines(file, 0.5);
  }
  Free_Bodenprofil(&bp);
  Free_Pfahl(&p);
  Free_Pfahl_Einstellungen(&s);
  return 0;
}

const OLITable* Get_Pfahl_Nachweis_Tabelle(int limit_state) {
  // The module keeps ownership: the pointer is valid until the next table of this limit state or a
  // reset. Other limit states give null.
  return limit_state == 1 || limit_state == 2 ? tabelle[limit_state - 1] : nullptr;
}

double Get_Pfahl_Nachweis_Ausnutzung(int limit_state) {
  return limit_state == 1 || limit_state == 2 ? ausnutzung[limit_state - 1] : 0.0;
}

void Reset_Pfahl_Nachweis() {
  // Handing over null deletes the old table and leaves the slot empty, so repeated resets do no
  // harm.
  keep_table(1, nullptr);
  keep_table(2, nullptr);
  ausnutzung[0] = ausnutzung[1] = 0.0;
}
