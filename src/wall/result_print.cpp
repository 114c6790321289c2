// Result chapters of a stage's print list (see result_print.h).
//
// The superposed loads come in four members that differ only in their keys, rows, index
// texts, depth range and tables; the table `kMembers` holds what is data, and only the
// tables of a row are written by kind of member.
//
// Module state: the factorisation texts of the last groups printed, taken again only for the
// same load case ids and factors (wall_state.factorisations, wall_state.h).
#include "wall/result_print.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "base/tokens.h"
#include "component/component.h"
#include "component/design_situations.h"
#include "earthpressure/coefficient_table.h"
#include "earthpressure/diagram.h"
#include "earthpressure/output.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"
#include "printlist/writer.h"
#include "resultout/output_selection.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/erddruck_model.h"
#include "wall/input_print.h"
#include "wall/list_table.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

using wall::Table;
using wall::TextColumn;

constexpr double kNotComputed = 2e100;  // the table writer's "n.e."

// Support-table components of the beam results.
constexpr int kVy = 3;
constexpr int kVz = 4;
constexpr int kMx = 5;

bool selected(int key) { return Is_Output_Selected(0, key) != 0; }

// The text cut to the slot (as far as its first null character); a diagram of a stage's
// combinations sets four slots of each of its hundreds of entries.
template <std::size_t N>
void copy_text(char (&target)[N], const char* text) {
  Copy_String(text, target, static_cast<int>(N), 0);
}
template <std::size_t N>
void copy_text(char (&target)[N], const std::string& text) {
  copy_text(target, text.c_str());
}

const char* name_of(const std::vector<std::array<char, kActiveNameSize>>& names, int i) {
  return i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)].data() : "";
}
const char* name_of(const std::vector<std::array<char, kPassiveNameSize>>& names, int i) {
  return i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)].data() : "";
}

template <class T>
T at(const std::vector<T>& v, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : fallback;
}

// One row's layer results and their count; none for a row past the model's arrays.
struct RowResults {
  ErddruckSchichtErgebnis* results = nullptr;
  int count = 0;
};
RowResults row_of(const std::vector<ErddruckSchichtErgebnis*>& results,
                  const std::vector<int>& counts, int i) {
  RowResults r;
  r.results = at(results, i, static_cast<ErddruckSchichtErgebnis*>(nullptr));
  r.count = r.results ? at(counts, i, 0) : 0;
  return r;
}
RowResults active_of(const LoadModel& m, int i) {
  return row_of(m.active_results, m.active_counts, i);
}
RowResults passive_of(const LoadModel& m, int i) {
  return row_of(m.passive_results, m.passive_counts, i);
}

void set_curve1(ErddruckAusgabe* e, RowResults r) {
  e->results1 = r.results;
  e->count1 = r.count;
}
void set_curve2(ErddruckAusgabe* e, RowResults r) {
  e->results2 = r.results;
  e->count2 = r.count;
}

const ErddruckSeite* side_of(const std::vector<ErddruckSeite>& sides, int i) {
  return i >= 0 && i < static_cast<int>(sides.size()) ? &sides[static_cast<std::size_t>(i)]
                                                       : nullptr;
}

const Aushubzustand* stage_of(const ComponentData* c, int stage) {
  return c && stage >= 0 && stage < Max_Stages ? &c->stages[static_cast<std::size_t>(stage)]
                                               : nullptr;
}

// Fresh diagram entries, one per row; they point into the load model and own nothing.
std::vector<ErddruckAusgabe> fresh_items(int n) {
  std::vector<ErddruckAusgabe> items(static_cast<std::size_t>(std::max(n, 0)));
  for (ErddruckAusgabe& e : items) Init_Erddruck_Ausgabe(&e, 0, 0);
  return items;
}

// Vertical diagrams draw the vertical ordinates of both sides, the passive side's (mostly
// upward) loads as curve 1 under the caption of its horizontal sibling.
void mark_vertical(std::vector<ErddruckAusgabe>* items) {
  for (ErddruckAusgabe& e : *items) e.ordinate_kind = 2;
}

// The diagram's own extent (`height`, 0: the default) and the room of one part across the
// page (`width`, the text width of an A4 page); the depth range ends at `depth`.
ErddruckPlotOptionen options(double extent, double depth) {
  ErddruckPlotOptionen o;
  Init_Erddruck_Plotoptionen(&o);
  if (extent > 0) o.height = extent;
  o.width = 16.5;
  o.z_end = depth;
  return o;
}

// The coefficient tables of a row's sides in the given table variant; the active side with
// the wall's side parameters.
void passive_table(std::FILE* file, const LoadModel& m, int i, int mode) {
  const RowResults r = passive_of(m, i);
  Print_Erddruck_Beiwerte(file, 'p', side_of(m.passive_sides, i), nullptr, r.count, r.results, 0,
                          0, nullptr, mode, 0, 0);
}
void active_table(std::FILE* file, const ComponentData* c, const LoadModel& m, int i,
                  RowResults r, int mode) {
  Print_Erddruck_Beiwerte(file, 'a', side_of(m.active_sides, i),
                          c ? c->active_side_parameters : nullptr, r.count, r.results, 0, 0,
                          nullptr, mode, 0, 0);
}

// The water pressure of a row whose load case carries it: the side's results hold it in their
// horizontal ordinates (the side's merge adds the water ordinates to the earth pressure), so
// the table of water pressures (depth, e_w, the water force and its point) is given a copy
// whose water ordinates are those.
void water_table(std::FILE* file, const ComponentData* c, const LoadModel& m, int i) {
  const RowResults r = active_of(m, i);
  if (r.count < 1 || r.results == nullptr) return;
  std::vector<ErddruckSchichtErgebnis> rows(r.results, r.results + r.count);
  // Water on an inclined wall also presses vertically: that row keeps the full table.
  for (const ErddruckSchichtErgebnis& x : rows)
    if (std::fabs(x.e_v_oben) > 1e-9 || std::fabs(x.e_v_unten) > 1e-9)
      return active_table(file, c, m, i, r, 2);
  for (ErddruckSchichtErgebnis& x : rows) {
    x.e_w_oben = x.e_h_oben;
    x.e_w_unten = x.e_h_unten;
  }
  Print_Erddruck_Beiwerte(file, 'a', side_of(m.active_sides, i),
                          c ? c->active_side_parameters : nullptr, r.count, rows.data(), 0, 0,
                          nullptr, 3, 0, 0);
}

// --- Characteristic loads ----------------------------------------------------------------

void characteristic_diagram(std::FILE* file, const LoadModel& m, double depth, bool vertical) {
  Oli_Heading(file, 2, "%s",
              vertical ? "Charakteristische vertikale Erddrucklasten"
                       : "Charakteristische horizontale Erddrucklasten");
  ErddruckPlotOptionen o = options(vertical ? 8.0 : 0.0, depth);
  o.gap_entries = 0.8;
  const int n = m.active_row_count;
  std::vector<ErddruckAusgabe> items = fresh_items(n);
  for (int i = 0; i < n; ++i) {
    ErddruckAusgabe& e = items[static_cast<std::size_t>(i)];
    // The active side is curve 2, right of the wall line; the passive side curve 1, left.
    copy_text(e.name2, Wall_List_Name(name_of(m.active_names, i)));
    set_curve2(&e, active_of(m, i));
    if (i < m.passive_row_count) {
      copy_text(e.name1, Wall_List_Name(name_of(m.passive_names, i)));
      set_curve1(&e, passive_of(m, i));
    }
  }
  if (vertical) mark_vertical(&items);
  Plot_Erddruck_Diagramm_Teile(file, o, side_of(m.active_sides, 0), n, items.data());
}

// Where the minimum earth pressure replaces the soil's own active pressure (the first active
// row, the soil's weight): the depth ranges of the records whose ordinate is K_gh,min times
// the vertical stress. A checker finds there why e_ah is not K_agh·σ - c·K_ach.
void minimum_pressure_depths(std::FILE* file, const LoadModel& m) {
  const RowResults r = active_of(m, 0);
  const ErddruckSeite* side = side_of(m.active_sides, 0);
  const double f = side ? side->faktor_min : 1.0;
  const auto governs = [f](double e, double k, double sigma) {
    return e > 0.005 && std::fabs(e - k * f * sigma) < 0.005;
  };
  std::string ranges;
  double from = -1.0, to = -1.0;
  const auto close = [&] {
    if (from < 0.0) return;
    char text[64];
    std::snprintf(text, sizeof text, "%sz = %.2lf bis %.2lf m", ranges.empty() ? "" : ", ",
                  from, to);
    ranges += text;
    from = -1.0;
  };
  for (int i = 0; i < r.count; ++i) {
    const ErddruckSchichtErgebnis& x = r.results[i];
    const bool on = x.k_min > 0.0 && x.tiefe_unten > x.tiefe_oben &&
                    (governs(x.e_h_oben, x.k_min, x.sigma_oben) ||
                     governs(x.e_h_unten, x.k_min, x.sigma_unten));
    if (!on || (from >= 0.0 && std::fabs(x.tiefe_oben - to) > 0.005)) close();
    if (!on) continue;
    if (from < 0.0) from = x.tiefe_oben;
    to = x.tiefe_unten;
  }
  close();
  if (ranges.empty())
    Oli_Text(file, " Der Mindesterddruck ist nirgends maßgebend"_cp);
  else
    Oli_Text(file, " Der Mindesterddruck ist maßgebend bei %s"_cp, ranges.c_str());
}

void characteristic_tables(std::FILE* file, const ComponentData* c, const LoadModel& m) {
  Oli_Heading(file, 2, "%s", "Charakteristische Erddrucklasten");
  if (c && Print_Mindesterddruck(file, *c)) minimum_pressure_depths(file, m);
  const bool soldier = c && c->wall.wall_kind == 1;
  const int passive_mode = soldier ? 5 : 0;
  for (int i = 0; i < m.passive_row_count; ++i) {
    Oli_Text(file, "%s", Wall_List_Name(name_of(m.passive_names, i)).c_str());
    passive_table(file, m, i, passive_mode);
  }
  // What the soldier-pile wall's tables hold that the sheet-pile wall's do not: the narrow
  // earth bodies in front of the girders and the active pressure left out below the
  // excavation (the earth-pressure model clears it for this wall kind).
  if (soldier) {
    if (m.passive_row_count > 0) {
      Oli_Text(file,
               "l╬\\g╬r, l╬\\c╬r: Ersatzbreiten des Erdwiderstands vor einem Bohlträger für "
               "Bodeneigengewicht (l╬\\g╬r) und Kohäsion (l╬\\c╬r)"_cp);
      // The earth resistance of one girder is spread over its spacing: the table's e_ph is
      // per metre of wall, both its weight and its cohesion part divided by a.
      Oli_Text(file,
               "e╬\\ph╬r = (%s K╬\\pgh╬r l╬\\g╬r + c K╬\\pch╬r l╬\\c╬r) / a je Meter "
               "Wand, Trägerabstand a = %.2lf m"_cp,
               "\xB2(\xC0\xCE/.\xCErh)", c->wall.girder_spacing);
    }
    Oli_Text(file,
             "Trägerbohlwand: unterhalb der Aushubsohle ist kein aktiver Erddruck auf die Wand "
             "angesetzt (e╬\\ah╬r = 0), dort wirkt der Erddruck nur auf die Bohlträger"_cp);
  }
  for (int i = 0; i < m.active_row_count; ++i) {
    Oli_Text(file, "%s", Wall_List_Name(name_of(m.active_names, i)).c_str());
    const bool water = i < static_cast<int>(m.water_rows.size()) &&
                       m.water_rows[static_cast<std::size_t>(i)] != 0;
    if (water)
      water_table(file, c, m, i);
    else
      active_table(file, c, m, i, active_of(m, i), i == 0 ? 0 : 2);
  }
}

// --- Support reactions -------------------------------------------------------------------

// A support of the table as every load case's row shows it. Its point in the support
// results is found once: the points are the same in every load case.
struct Reaction {
  std::string name, type;
  double depth, inclination;
  int point;         // -1: not found, or not read (the components stay "n.e.")
  bool with_moment;  // an anchor takes no moment
};

struct ReactionRows {
  std::vector<double> lk, z, angle, vy, vz, mx;
  TextColumn names, types;
  explicit ReactionRows(int rows) : names(13, rows), types(25, rows) {
    for (std::vector<double>* v : {&lk, &z, &angle, &vy, &vz, &mx})
      v->reserve(static_cast<std::size_t>(std::max(rows, 0)));
  }
  // The row of load case k; the components not found at the depth stay "n.e.".
  void add(const Reaction& a, int k) {
    const int i = static_cast<int>(lk.size());
    names.set(i, a.name);
    types.set(i, a.type);
    lk.push_back(k + 1);
    z.push_back(a.depth);
    angle.push_back(a.inclination);
    double v[3] = {kNotComputed, kNotComputed, kNotComputed};
    Get_Support_Value_At_Point(k, kVy, a.point, &v[0]);
    Get_Support_Value_At_Point(k, kVz, a.point, &v[1]);
    if (a.with_moment)
      Get_Support_Value_At_Point(k, kMx, a.point, &v[2]);
    else
      v[2] = 0.0;
    vy.push_back(v[0]);
    vz.push_back(v[1]);
    mx.push_back(v[2]);
  }
};

std::string foot_type(const Aushubzustand& s) {
  switch (s.foot_support) {
    case 0: return "Einspannung nach BLUM";
    case 1: return "Horizontal fest";
    case 2: {
      char text[64];
      std::snprintf(text, sizeof text, "Einspanngrad = %6.2lf ", s.fixity_degree);
      return text;
    }
    case 3: return "Frei beweglich";
    default: return " nicht definiert!";
  }
}

// --- Factorisations ----------------------------------------------------------------------

// The factors of load case j of the row (0 where the row holds none).
double factor_of(const std::vector<double>& f, int j) { return at(f, j, 0.0); }

void append_factor(std::string* text, double value) {
  char buffer[48];
  formatNumber(value, 882, 20, 5, 2, buffer);
  *text += buffer;
  *text += "\xCE/.\xCEr";
}

// Load cases with the same factor pair are joined behind the first of them: "s·f·(Lf1+Lf2)",
// the pair's second factor s before its first f, each left out where it is 1.
std::string factorisation(const ErgebnisZeile& row, const std::vector<int>& ids) {
  const int n = static_cast<int>(ids.size());
  std::vector<char> marked(static_cast<std::size_t>(n), 0);
  std::string text;
  for (int j = 0; j < n; ++j) {
    const double f = factor_of(row.factor1, j);
    const double s = factor_of(row.factor2, j);
    if (marked[static_cast<std::size_t>(j)] || f == 0.0 || s == 0.0) continue;
    std::vector<int> joined;
    for (int k = j; k < n; ++k)
      if (!marked[static_cast<std::size_t>(k)] && factor_of(row.factor1, k) == f &&
          factor_of(row.factor2, k) == s) {
        marked[static_cast<std::size_t>(k)] = 1;
        joined.push_back(ids[static_cast<std::size_t>(k)]);
      }
    bool factor_written = false;
    if (s != 1.0) append_factor(&text, s), factor_written = true;
    if (f != 1.0) append_factor(&text, f), factor_written = true;
    const bool bracket = joined.size() > 1 && factor_written;
    if (bracket) text += "(";
    for (std::size_t k = 0; k < joined.size(); ++k) {
      if (k > 0) text += "+";
      text += "Lf" + std::to_string(joined[k]);
    }
    if (bracket) text += ")";
    text += "+";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// The memo (wall_state.h) holds the group's texts when they were made from the same load
// case ids and factor vectors.
bool holds(const FactorisationMemo& m, const Ergebnisgruppe& g, int rows,
           const std::vector<int>& case_ids) {
  if (m.texts.size() != static_cast<std::size_t>(rows) || m.ids != case_ids) return false;
  for (std::size_t i = 0; i < m.texts.size(); ++i)
    if (g.rows[i].factor1 != m.factor1[i] || g.rows[i].factor2 != m.factor2[i]) return false;
  return true;
}

void make(FactorisationMemo* m, const Ergebnisgruppe& g, int rows,
          const std::vector<int>& case_ids) {
  m->ids = case_ids;
  const std::size_t n = static_cast<std::size_t>(rows);
  m->factor1.resize(n);
  m->factor2.resize(n);
  m->texts.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    m->factor1[i] = g.rows[i].factor1;
    m->factor2[i] = g.rows[i].factor2;
    m->texts[i] = factorisation(g.rows[i], m->ids);
  }
}

// The group's texts from the memo that holds them, else made anew in the oldest memo.
const std::vector<std::string>& factorisation_texts(const Ergebnisgruppe& g, int rows,
                                                    const std::vector<int>& ids) {
  FactorisationMemos& memos = wall_state.factorisations;
  for (const FactorisationMemo& m : memos.memos)
    if (holds(m, g, rows, ids)) return m.texts;
  FactorisationMemo& m = memos.memos[memos.next];
  memos.next = (memos.next + 1) % kFactorisationMemos;
  make(&m, g, rows, ids);
  return m.texts;
}

struct SituationText {
  const char* din_en;  // standard 2
  const char* other;
};
// By situation number 0..3; any other number reads as 0.
constexpr SituationText kSituations[4] = {
    {"BS-P", "LF 1"}, {"BS-T", "LF 2"}, {"BS-A", "LF 3"}, {"BS-E", "BS-E"}};

std::string situation_text(const ComponentData* c, int stage, const Ergebnisgruppe& g,
                            ErgebnisZeile* row) {
  const bool from_stage = (g.kind & ~2) != 0 || (c && !Design_Basis_1055(*c));
  if (!from_stage) return row->spare == 1 ? "außergew."_cp : "ständig"_cp;
  const Aushubzustand* s = stage_of(c, stage);
  const int n = s ? s->design_situation : 0;
  row->spare = n;
  const SituationText& t = kSituations[n >= 0 && n <= 3 ? n : 0];
  return c && c->standard == 2 ? t.din_en : t.other;
}

// --- Superposed loads --------------------------------------------------------------------

enum class Rows { kActive, kActiveWithPassive, kCollected, kZeroShear };

struct Member {
  int gate, key_h, key_v, key_t;
  Rows rows;
  // The indices of the symbol "e" of the active (or resulting) and the passive curves, in
  // the horizontal and in the vertical diagram.
  const char* index1;
  const char* index2;
  const char* index1_v;
  const char* index2_v;
  const char* heading_h;
  const char* heading_v;
};

constexpr Member kMembers[4] = {
    {1014005, 14011, 14012, 14013, Rows::kActive, "ah,d", "ph,d", "av,d", "pv,d",
     "Überlagerte horizontale Erddrucklasten (aktiv)"_cp,
     "Überlagerte vertikale Erddrucklasten (aktiv)"_cp},
    {1011005, 11011, 11012, 11006, Rows::kActiveWithPassive, "ah,d", "ph,d", "av,d", "pv,d",
     "Überlagerte horizontale Erddrucklasten (passiv/aktiv)"_cp,
     "Überlagerte vertikale Erddrucklasten (passiv/aktiv)"_cp},
    {1011005, 11013, 11014, 11007, Rows::kCollected, "h,d", "", "v,d", "",
     "Überlagerte horizontale Erddrucklasten (resultierend)"_cp,
     "Überlagerte vertikale Erddrucklasten (resultierend)"_cp},
    {1011005, 11011, 11012, 11006, Rows::kZeroShear, "ah,k", "", "av,k", "",
     "Überlagerte horizontale Erddrucklasten bis zum Querkraftnullpunkt"_cp,
     "Überlagerte vertikale Erddrucklasten bis zum Querkraftnullpunkt"_cp},
};

// The collectives of the serviceability group (the deformation and the vertical-force
// checks) combine characteristic values: their curves and tables are captioned ",k".
bool characteristic_group(const ComponentData* c) {
  const Ergebnisgruppe* g = Cur_Ergebnisgruppe;
  if (g == nullptr || g->name == nullptr || c == nullptr) return false;
  return std::strcmp(g->name, c->standard == 2 ? "SLS" : "GZ 2") == 0;
}

// The index of a curve's symbol, "ah,d" read as "ah,k" for characteristic collectives.
std::string curve_index(const char* index, bool characteristic) {
  std::string s = index != nullptr ? index : "";
  if (characteristic && s.size() >= 2 && s.compare(s.size() - 2, 2, ",d") == 0)
    s[s.size() - 1] = 'k';
  return s;
}

int row_count(const Member& mb, const LoadModel& m) {
  return mb.rows == Rows::kCollected ? m.collected_row_count : m.active_row_count;
}

double depth_range(const Member& mb, const ComponentData* c, int stage, const LoadModel& m) {
  if (mb.rows == Rows::kZeroShear) {
    const std::vector<double>& z = m.collected_values[4];
    double largest = at(z, 0, 0.0);
    for (int i = 1; i < m.active_row_count; ++i) largest = std::max(largest, at(z, i, largest));
    return largest;
  }
  const Aushubzustand* s = stage_of(c, stage);
  return s ? s->foot_level : 0.0;
}

void superposed_diagram(std::FILE* file, int level, const Member& mb, const ComponentData* c,
                        int stage, const LoadModel& m, bool vertical) {
  ErddruckPlotOptionen o = options(8.0, depth_range(mb, c, stage, m));
  o.margin_left = 0.4;
  const int n = row_count(mb, m);
  std::vector<ErddruckAusgabe> items = fresh_items(n);
  // The curves' indices are the same in every combination of the diagram.
  const bool k = characteristic_group(c);
  const std::string index2 = curve_index(vertical ? mb.index1_v : mb.index1, k);
  const std::string index1 = curve_index(vertical ? mb.index2_v : mb.index2, k);
  for (int i = 0; i < n; ++i) {
    ErddruckAusgabe& e = items[static_cast<std::size_t>(i)];
    // Curve 2 (right of the wall line) carries the active or resulting loads and the name
    // "LK i: e", curve 1 (left) the passive part.
    char* name = e.name2;
    std::memcpy(name, "LK ", 3);
    name = std::to_chars(name + 3, std::end(e.name2) - 4, i + 1).ptr;
    std::memcpy(name, ": e", 4);
    copy_text(e.subscript2, index2.c_str());
    copy_text(e.name1, "e");
    copy_text(e.subscript1, index1.c_str());
    if (mb.rows == Rows::kCollected) {
      set_curve2(&e, vertical ? row_of(m.collected_vertical, m.collected_vertical_counts, i)
                              : row_of(m.collected_active, m.collected_active_counts, i));
      continue;
    }
    set_curve2(&e, active_of(m, i));
    if (mb.rows == Rows::kActiveWithPassive && i < m.passive_row_count)
      set_curve1(&e, passive_of(m, i));
  }
  if (vertical) mark_vertical(&items);
  Oli_Heading(file, level, "%s", vertical ? mb.heading_v : mb.heading_h);
  // Combinations that do not fit the page's width side by side are drawn in parts, one
  // below the other: a heading never stands without its diagram.
  Plot_Erddruck_Diagramm_Teile(file, o, side_of(m.active_sides, 0), n, items.data());
}

void superposed_tables(std::FILE* file, int level, const Member& mb, const ComponentData* c,
                       const LoadModel& m) {
  // The tables of all rows are selected, or none: the selection is asked once.
  if (!selected(mb.key_t)) return;
  const int n = row_count(mb, m);
  for (int i = 0; i < n; ++i) {
    switch (mb.rows) {
      case Rows::kActive:
        Oli_Heading(file, level, "%s", "Überlagerte Erddrucklasten (aktiv)"_cp);
        Oli_Text(file, "%s", Wall_List_Name(name_of(m.active_names, i)).c_str());
        active_table(file, c, m, i, active_of(m, i), 4);
        break;
      case Rows::kActiveWithPassive:
        Oli_Heading(file, level, "%s", "Überlagerte Erddrucklasten (passiv/aktiv)"_cp);
        if (i < m.passive_row_count) {
          Oli_Text(file, "%s", Wall_List_Name(name_of(m.passive_names, i)).c_str());
          Oli_Line(file, " Erdwiderstand zu %.2lf %% mobilisiert",
                   at(m.passive_adjustment, i, 1.0) * 100.0);
          passive_table(file, m, i, 4);
        }
        Oli_Text(file, "%s", Wall_List_Name(name_of(m.active_names, i)).c_str());
        active_table(file, c, m, i, active_of(m, i), 4);
        break;
      case Rows::kCollected:
        Oli_Heading(file, level, "%s", "Überlagerte Erddrucklasten (resultierend)"_cp);
        Oli_Text(file, "LK %d: e %s", i + 1, characteristic_group(c) ? "h,k" : "h,d");
        {
          std::vector<ErddruckSchichtErgebnis> merged = Merge_Sammel_Ordinaten(&m, i);
          RowResults rows;
          rows.results = merged.empty() ? nullptr : merged.data();
          rows.count = static_cast<int>(merged.size());
          active_table(file, c, m, i, rows, 4);
        }
        break;
      case Rows::kZeroShear:
        if (i == 0) active_table(file, c, m, 0, active_of(m, 0), 4);
        break;
    }
  }
}

void superposed(std::FILE* file, int level, const Member& mb, const ComponentData* c, int stage,
                LoadModel* model) {
  if (!model || !selected(mb.gate)) return;
  if (selected(mb.key_h)) superposed_diagram(file, level, mb, c, stage, *model, false);
  if (selected(mb.key_v)) superposed_diagram(file, level, mb, c, stage, *model, true);
  superposed_tables(file, level, mb, c, *model);
}

}  // namespace

int Print_Erddrucklasten(std::FILE* file, const ComponentData* component, LoadModel* model,
                         double depth) {
  if (!model || !selected(1001003)) return 0;
  if (selected(1202)) characteristic_diagram(file, *model, depth, false);
  if (selected(1203)) characteristic_diagram(file, *model, depth, true);
  if (selected(1201)) characteristic_tables(file, component, *model);
  return 0;
}

void Print_Auflagerreaktionen(std::FILE* file, const ComponentData* component, int stage,
                              const LoadModel* model, int level) {
  const Aushubzustand* s = stage_of(component, stage);
  if (!s || !model || !selected(11008)) return;
  const ComponentData& c = *component;
  const int anchors = std::min<int>(c.anchor_count, static_cast<int>(c.anchors.size()));
  const int supports = std::min<int>(c.support_count, static_cast<int>(c.supports.size()));
  std::vector<Reaction> on;
  for (int i = 0; i < anchors; ++i) {
    const Anker& a = c.anchors[static_cast<std::size_t>(i)];
    if (Is_Anker_Aktiv(c, *s, i))
      on.push_back({Wall_Typed_Name(a.name), Anker_Typ_Text(a.anchor_type), a.anchor_level,
                    a.anchor_angle, Find_Support_Point(a.anchor_level), false});
  }
  for (int i = 0; i < supports; ++i) {
    const Auflager& a = c.supports[static_cast<std::size_t>(i)];
    if (Is_Auflager_Aktiv(c, *s, i))
      on.push_back({Wall_Typed_Name(a.name), "Lager", a.support_level, a.support_angle,
                    Find_Support_Point(a.support_level), true});
  }
  // The depth of the beam's foot support in the calculation just made, whatever the mode
  // of its check: the foot row reads its reactions where they act.
  const double foot_depth = Get_Foot_Spring_Depth(stage);
  const bool defined = s->foot_support >= 0 && s->foot_support <= 3;
  on.push_back({"Fußauflager"_cp, foot_type(*s), foot_depth, 0.0,
                defined ? Find_Support_Point(foot_depth) : -1, true});

  const int rows = std::max(model->active_row_count, 0);
  ReactionRows r(rows * static_cast<int>(on.size()));
  for (int k = 0; k < rows; ++k)
    for (const Reaction& a : on) r.add(a, k);
  Oli_Heading(file, level, "%s", "Auflagerreaktionen");
  Table t(8);
  t.number("LK", "-", 3, 0, r.lk);
  t.text("Name", 13, r.names);
  t.text("Typ", 25, r.types);
  t.number("z", "m", 7, 2, r.z);
  t.number("\xBA", "\xCE/o\xCEr", 7, 2, r.angle);
  t.number("V\xCE\\y\xCEr", "kN/m", 8, 2, r.vy);
  t.number("V\xCE\\z\xCEr", "kN/m", 8, 2, r.vz);
  t.number("M\xCE\\x\xCEr", "kNm/m", 8, 2, r.mx);
  t.write(file, static_cast<int>(r.lk.size()));
}

int Print_Faktorisierungen(std::FILE* file, int level, const ComponentData* component,
                           int stage) {
  if (!selected(11005)) return 1;
  Oli_Heading(file, level, "%s", "Faktorisierungen der Lastfallkombinationen");
  Ergebnisgruppe* g = Cur_Ergebnisgruppe;
  const int rows = g ? std::min<int>(g->row_count, static_cast<int>(g->rows.size())) : 0;
  if (rows <= 0) {
    Init_Message();
    Fill_Message("Keine Bemessungswerte vorhanden");
    Draw_Message();
    return 1;
  }
  std::vector<int> ids(static_cast<std::size_t>(std::max(Get_Lastfall_Count(), 0)));
  for (std::size_t j = 0; j < ids.size(); ++j) ids[j] = Get_Lastfall_Id(static_cast<int>(j));
  OLI_setFlags(file, 640);

  const std::vector<std::string>& texts = factorisation_texts(*g, rows, ids);
  // The slot counts the text's end byte, as the table writer reads a row of `slot` bytes.
  int width = 10, slot = 10;
  for (int i = 0; i < rows; ++i) {
    const std::string& t = texts[static_cast<std::size_t>(i)];
    width = std::max(width, MT_String_Length(t.c_str()) + 1);
    slot = std::max(slot, static_cast<int>(t.size()) + 1);
  }
  width = std::min(width, 75);
  slot = std::min(slot, 75);

  TextColumn situations(11, rows), factors(slot, rows);
  for (int i = 0; i < rows; ++i) {
    ErgebnisZeile* row = &g->rows[static_cast<std::size_t>(i)];
    situations.set(i, situation_text(component, stage, *g, row));
    factors.set(i, texts[static_cast<std::size_t>(i)]);
  }
  Table t(3);
  t.row_number(2, "LK");
  t.text("Bemessungssit.", 11, situations);
  t.text("Faktorisierung", width, factors);
  t.write(file, rows, kTabNoUnitLine);
  return 1;
}

void Print_Ueberlagerte_Erddrucklasten_Aktiv(std::FILE* file, int level,
                                             const ComponentData* component, int stage,
                                             LoadModel* model) {
  superposed(file, level, kMembers[0], component, stage, model);
}

void Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv(std::FILE* file, int level,
                                                    const ComponentData* component, int stage,
                                                    LoadModel* model) {
  superposed(file, level, kMembers[1], component, stage, model);
}

void Print_Ueberlagerte_Erddrucklasten_Resultierend(std::FILE* file, int level,
                                                    const ComponentData* component, int stage,
                                                    LoadModel* model) {
  superposed(file, level, kMembers[2], component, stage, model);
}

void Print_Erddrucklasten_Querkraftnullpunkt(std::FILE* file, int level,
                                             const ComponentData* component, int,
                                             LoadModel* model) {
  superposed(file, level, kMembers[3], component, -1, model);
}
