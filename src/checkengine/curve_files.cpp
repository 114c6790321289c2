// Curve files and list file of a check (see curve_files.h).
#include "checkengine/curve_files.h"

#include <cstdio>
#include <memory>

#include "base/component_files.h"
#include "beam/calc_log.h"
#include "checkengine/calc_progress.h"
#include "checkengine/detail_pages.h"
#include "checkengine/extr_callbacks.h"
#include "checkengine/nachweis_info.h"
#include "checkengine/nw_calc.h"
#include "checkengine/pvw_writer.h"
#include "loads/keyed_blocks.h"
#include "printlist/user_text.h"

namespace {

constexpr int32_t kFlaggedCode = 0x10000000;
constexpr int kNameLimit = 36 * 36 * 36;
constexpr const char* kOpenQuote = "\xAE";
constexpr const char* kCloseQuote = "\xAF";

// One kind of curve file.
struct Writer {
  char letter;
  int counter;      // ExtrFileCounter
  int kind;         // ExtrOutputKind: suppression, head and list section
  int column_kind;  // asked of the column slots
  const char* section;
  const char* flag_text;  // the kind text of a flagged code
};

const Writer kCollective{'N', kExtrCountLastkollektiv, kExtrOutputLastkollektiv, 6,
                         "Lastkollektiv", "Lastkollektiv"};
const Writer kGroup{'G', kExtrCountGruppe, kExtrOutputGruppe, 14, "Lastkollektivgruppe",
                    "Lastkollektivgruppe"};
const Writer kExtremisation{'X', kExtrCountExtremierung, kExtrOutputExtremierung, 7,
                            "Extremierung", "Extremierung"};
const Writer kSummary{'T', kExtrCountSummary, kExtrOutputSummary, 15, "Zusammenfassung Nachweis",
                      nullptr};

std::FILE* g_list = nullptr;
int g_section = 0;  // the kind of the open section, 0 none
bool g_node_pass = false;
std::FILE* g_node_file = nullptr;
// Within the node pass of an extremisation total, whose variants had their own.
bool g_total_pass = false;

const ExtrCallbacks& slots() { return Extr_Callbacks(); }
const NachweisInfo& info() { return Get_Nachweis_Info(); }

bool suppressed(Nachweis* check, int kind) {
  const auto suppress = slots().suppress_output;
  return suppress && (suppress(check, kind, 0) & 1);
}

// New files only for the first window of the first run; the rest appends.
bool fresh() {
  return !Extr_Run_State().continue_flag && info().points.window_start == 0 &&
         info().nodes.window_start == 0;
}

std::string quoted(const char* text) {
  const std::string t = text && *text ? Oli_User_Text(text) : " ";
  return kOpenQuote + t + kCloseQuote;
}

// --- list file ----------------------------------------------------------------------------------

void close_section() {
  if (!g_list || !g_section) return;
  std::fputs("-1\n", g_list);
  g_section = 0;
}

void open_section(const Writer& w, NwData* data) {
  if (g_section == w.kind) return;
  close_section();
  const auto number = slots().list_entry_number;
  std::fprintf(g_list, "1\n%d %s\n", number ? number(w.kind, data) : 0, quoted(w.section).c_str());
  g_section = w.kind;
}

void end_list() {
  if (!g_list) return;
  close_section();
  std::fputs("-1\n", g_list);
  std::fclose(g_list);
  g_list = nullptr;
}

// --- curve files ---------------------------------------------------------------------------------

// An open curve file; closed also when the restart exception passes a writer.
struct Curve {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> owner;
  std::FILE* file = nullptr;
  std::string name;
};

Curve open_curve(const Writer& w, Nachweis* check, void* object) {
  Curve c;
  if (suppressed(check, w.kind)) return c;
  c.name = Curve_File_Name(w.letter, Extr_Run_State().counters[w.counter]++);
  const bool create = fresh();
  c.owner.reset(Open_Component_File(c.name.c_str(), create ? "w" : "a"));
  c.file = c.owner.get();
  if (c.file && create) Write_PVW_Header(c.file, object, w.kind);
  return c;
}

// The application's prepared block of the check, once the window has reached the last
// point and the last node: the block then follows the rows of the whole run.
void copy_prepared_block(std::FILE* file, Nachweis* check) {
  std::FILE* prepared = Extr_Run_State().prepared_blocks;
  const auto number_of = slots().curve_block_number;
  if (!file || !prepared || !number_of) return;
  const auto at_end = [](const NachweisSet& set) {
    return set.window_start + set.window_count >= set.count;
  };
  if (!at_end(info().points) || !at_end(info().nodes)) return;
  const int number = number_of(check);
  if (number >= 0) Copy_Numbered_Block(prepared, file, number);
}

// Closes the file; a file written without error is named in the list.
void close_curve(const Writer& w, NwData* data, Curve& c) {
  if (c.file) {
    const bool failed = std::ferror(c.file) != 0;
    if (std::fclose(c.owner.release()) == 0 && !failed && g_list) {
      open_section(w, data);
      std::fprintf(g_list, "0 %s\n", quoted(c.name.c_str()).c_str());
      if (w.kind == kExtrOutputSummary) close_section();
    }
    c.file = nullptr;
  }
  Calc_Progress().begin_section();
  Calc_Progress().set_text(1, "");
}

struct Columns {
  int count = 0;
  const PVWSpalte* table = nullptr;
};
Columns columns_of(ExtrCurveColumnsFn slot, int kind, Nachweis* check) {
  Columns c;
  if (!slot || !slot(kind, check ? check->check_type : 0, &c.count, &c.table)) c = Columns{};
  return c;
}

// The point rows: one per window point, two for an ordinary one, numbered on from the
// windows before; a flagged code is reported. `row` writes one row (line, code, point).
template <class Row>
void write_point_rows(const Writer& w, std::FILE* file, NwData* data, Nachweis* check,
                      int rows, const int32_t* codes, int number, Row row) {
  const int points = info().points.window_count;
  const CalcProgressHooks& progress = Calc_Progress();
  progress.begin_section();
  progress.set_range(2, 0.0f, static_cast<float>(points));
  int line = Punkt_Row_Offset();
  for (int i = 0; i < points; ++i) {
    const int32_t code = i < rows && codes ? codes[i] : 0;
    if (w.flag_text && (code & kFlaggedCode))
      Report_Flagged_Code(data, check, i, code, w.flag_text, number);
    const int count = Punkt_Row_Count(i);
    for (int k = 1; k <= count; ++k) row(file, line + k, code, i);
    line += count;
    progress.step(i);
  }
}

// The four value planes of point i: minimum and maximum of the states and of the check
// values, each at stride n + 1, so that index j picks the extreme of component j.
PVWArrays planes(const ResultArray& states, const ResultArray& checks, int i) {
  return {{ResultArray_Min_Row(&states, i), ResultArray_Max_Row(&states, i),
           ResultArray_Min_Row(&checks, i), ResultArray_Max_Row(&checks, i)},
          {states.components + 1, states.components + 1, checks.components + 1,
           checks.components + 1}};
}

void write_four_rows(const Writer& w, Curve& c, NwData* data, Nachweis* check,
                     const ResultArray& states, const ResultArray& checks, const int32_t* codes,
                     int number) {
  if (!c.file || info().points.window_count <= 0) return;
  const Columns cols = columns_of(slots().point_curve_columns, w.column_kind, check);
  write_point_rows(w, c.file, data, check, states.rows, codes, number,
                   [&](std::FILE* f, int line, int code, int i) {
                     const PVWArrays a = i < states.rows ? planes(states, checks, i) : PVWArrays{};
                     Write_PVW_Values(f, line, code, cols.table, cols.count, a);
                   });
}

// Node rows of a min/max result: the planes' diagonals (sources 2 and 3).
void write_node_planes(const Writer& w, std::FILE* file, Nachweis* check, const ResultArray& r,
                       bool wrap) {
  if (!file) return;
  const Columns cols = columns_of(slots().node_curve_columns, w.column_kind, check);
  for (int j = 0; j < info().nodes.window_count; ++j) {
    const double* lo = j < r.rows ? ResultArray_Min_Row(&r, j) : nullptr;
    const double* hi = j < r.rows ? ResultArray_Max_Row(&r, j) : nullptr;
    const int stride = r.components + 1;
    if (wrap)
      Write_PVW_Values_Plain(file, cols.table, cols.count, stride, lo, stride, hi);
    else
      Write_PVW_Values_Plain_Line(file, cols.table, cols.count, stride, lo, stride, hi);
  }
}

// The object once more over the check type's first node layout, the node rows going into
// `file`; only from a point pass and only when the run has nodes.
template <class Step>
void node_pass(Nachweis* check, int32_t selector, std::FILE* file, Step step) {
  if (g_node_pass || selector != -1 || info().nodes.window_count <= 0) return;
  const NwResultLayout* layout = Get_NwResultLayout(check);
  if (!layout || layout->node_layout_count <= 0 || !layout->node_layouts ||
      !layout->node_layouts[0])
    return;
  struct Scope {
    explicit Scope(std::FILE* f) { g_node_pass = true, g_node_file = f; }
    ~Scope() { g_node_pass = false, g_node_file = nullptr; }
  } scope(file);
  step(Get_Detail_Node_Result());
}

// The collective's values at the nodes to the application's slots of both families.
void collective_node_values(LastkollektivGruppe* collective, Lastkollektiv_Result* r) {
  const ExtrCallbacks& c = slots();
  for (int j = 0; j < info().nodes.window_count && j < r->states.rows; ++j) {
    const double* values = ResultArray_Row(&r->states, j);
    ExtrInfoSlot* slot = r->pool ? Get_ExtrInfo_Extra_Slot(r->pool, j, 0) : nullptr;
    if (Get_Knoten_Detail(j) >= 0 && c.detail_collective_values)
      c.detail_collective_values(j, values, collective, &slot);
    if (Get_Knoten_ExtrDetail(j) >= 0 && c.extr_collective_values)
      c.extr_collective_values(j, values, collective, &slot);
  }
}

// Per node, component j and side (0 minimum, 1 maximum) of a min/max result: vector j of
// that plane, the state at the moment component j reached its extreme, with its provenance
// slot, to the node slot of each family whose number the node carries. `group` goes to
// the first slot of a family; unset (or without group) the owner slot gets `owner`.
void node_extreme_values(const ResultArray& r, ExtrInfo* pool, void* group, void* owner) {
  const ExtrCallbacks& c = slots();
  const struct {
    int (*number)(int);
    ExtrNodeValuesFn first, fallback;
  } families[2] = {{Get_Knoten_Detail, c.detail_node_values, c.detail_node_values_owner},
                   {Get_Knoten_ExtrDetail, c.extr_node_values, c.extr_node_values_owner}};
  const int a = r.components;
  for (int k = 0; k < info().nodes.window_count && k < r.rows; ++k)
    for (const auto& f : families) {
      if (f.number(k) < 0) continue;
      const bool first = group && f.first;
      const ExtrNodeValuesFn slot = first ? f.first : f.fallback;
      if (!slot) continue;
      for (int j = 0; j < a; ++j)
        for (int side = 0; side < 2; ++side) {
          const double* plane = side ? ResultArray_Max_Row(&r, k) : ResultArray_Min_Row(&r, k);
          ExtrInfoSlot* provenance = pool ? Get_ExtrInfo_Slot(pool, k, j, side) : nullptr;
          slot(k, j, side, plane + static_cast<long>(j) * a, first ? group : owner, &provenance);
        }
    }
}

// A min/max result of a node pass: its node rows into `file` (when open) and, when it holds
// results, its node values.
void node_extremes(const Writer& w, std::FILE* file, Nachweis* check, const ResultArray& extremes,
                   ExtrInfo* pool, bool done, void* group, void* owner) {
  write_node_planes(w, file, check, extremes, false);
  if (done) node_extreme_values(extremes, pool, group, owner);
}

int id_of(const void* record) {
  return record ? static_cast<const ZEPParamHead*>(record)->id : 0;
}

}  // namespace

std::string Curve_File_Name(char letter, int counter) {
  char name[32];
  if (counter < 0 || counter >= kNameLimit) {
    std::snprintf(name, sizeof name, "%c_%d.PVW", letter, counter);
    return name;
  }
  static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::snprintf(name, sizeof name, "%c%c%c%c.PVW", letter, kDigits[counter / (36 * 36)],
                kDigits[counter / 36 % 36], kDigits[counter % 36]);
  return name;
}

int Punkt_Row_Count(int i) {
  const NachweisSet& points = info().points;
  const int at = points.window_start + i;
  const bool ordinary = at >= 0 && at < points.count && points.raw_key[size_t(at)] >= 0;
  return ordinary ? 2 : 1;
}

int Punkt_Row_Offset() {
  const NachweisSet& points = info().points;
  int rows = 0;
  for (int p = 0; p < points.window_start && p < points.count; ++p)
    rows += points.raw_key[size_t(p)] < 0 ? 1 : 2;
  return rows;
}

int Report_Flagged_Code(NwData*, Nachweis* check, int point, int code, const char* kind_text,
                        int collective_number) {
  const int check_number = check ? check->head.id : 0;
  if (const auto message = slots().check_value_message) {
    int key = -1;
    const float* values = nullptr;
    Get_Punkt_Key(point, &key, &values);
    if (const int handled = message(key, values, code, check_number, kind_text, collective_number))
      return handled;
  }
  Log_Calc_Message(6999, 1, "%d %s %d %d %d", check_number, kind_text, collective_number, point,
                   code & ~kFlaggedCode);
  return 0;
}

int Write_Lastkollektiv_Curve(NwData* data, Nachweis* check, LastkollektivGruppe* collective,
                              Lastkollektiv_Result* result, int with_file, int32_t selector) {
  if (g_node_pass) {
    // A group's own collectives come again within the group's node pass: nothing twice.
    if (!with_file) return 1;
    if (g_node_file) {
      const Columns cols = columns_of(slots().node_curve_columns, kCollective.column_kind, check);
      for (int j = 0; j < info().nodes.window_count; ++j) {
        const double* row =
            result && j < result->states.rows ? ResultArray_Row(&result->states, j) : nullptr;
        Write_PVW_Values_Plain_Line(g_node_file, cols.table, cols.count, 1, row, 0, nullptr);
      }
    }
    if (result && result->done) collective_node_values(collective, result);
    return 1;
  }
  Curve c;
  if (with_file) c = open_curve(kCollective, check, collective);
  if (c.file && result && info().points.window_count > 0) {
    const Columns cols = columns_of(slots().point_curve_columns, kCollective.column_kind, check);
    const Lastkollektiv_Result& r = *result;
    write_point_rows(kCollective, c.file, data, check, r.states.rows, r.point_flags,
                     id_of(collective), [&](std::FILE* f, int line, int code, int i) {
                       const bool in = i < r.states.rows;
                       Write_PVW_Values_Two(f, line, code, cols.table, cols.count,
                                            in ? ResultArray_Row(&r.states, i) : nullptr,
                                            in ? ResultArray_Row(&r.check_values, i) : nullptr);
                     });
  }
  node_pass(check, selector, c.file, [&](Nachweis_Result* nodes) {
    Calc_Lastkollektiv_Nachweis_Result(check, collective, nodes, 0);
  });
  copy_prepared_block(c.file, check);
  if (with_file) close_curve(kCollective, data, c);
  return 1;
}

int Write_LastkollektivGruppe_Curve(NwData* data, Nachweis* check, Extremierung* group,
                                    LastkollektivGruppe_Result* result, int32_t selector) {
  if (g_node_pass) {
    if (result)
      node_extremes(kGroup, g_node_file, check, result->extremes, result->pool, result->done,
                    group, group ? group->lastfaelle : nullptr);
    return 1;
  }
  Curve c = open_curve(kGroup, check, group);
  if (result)
    write_four_rows(kGroup, c, data, check, result->extremes, result->check_extremes,
                    result->point_flags, id_of(group));
  node_pass(check, selector, c.file, [&](Nachweis_Result* nodes) {
    Calc_LastkollektivGruppe_Nachweis_Result(check, group, nodes, 0);
  });
  close_curve(kGroup, data, c);
  return 1;
}

int Write_Extremierung_Curve(NwData* data, Nachweis* check, Lastkollektiv* extremisation,
                             Extremierung_Result* result, int32_t selector) {
  const bool variant = extremisation && extremisation->parent;
  if (g_node_pass) {
    if (g_total_pass) return 1;
    if (result)
      node_extremes(kExtremisation, variant ? nullptr : g_node_file, check, result->extremes,
                    result->pool, result->done, nullptr, extremisation);
    return 1;
  }
  Curve c = variant ? Curve{} : open_curve(kExtremisation, check, extremisation);
  if (result)
    write_four_rows(kExtremisation, c, data, check, result->extremes, result->check_extremes,
                    result->point_flags, id_of(extremisation));
  node_pass(check, selector, c.file, [&](Nachweis_Result* nodes) {
    Extremierung_Result* record = nullptr;
    try {
      Calc_Extremierung_Result(check, extremisation, nodes, &record, 0);
    } catch (...) {
      Free_Extremierung_Result(record);
      throw;
    }
    Free_Extremierung_Result(record);
  });
  if (!variant) close_curve(kExtremisation, data, c);
  return 1;
}

int Write_ExtremierungTotal_Curve(NwData* data, Nachweis* check, Lastkollektiv* extremisation,
                                  Nachweis_Result* total, int32_t selector) {
  if (g_node_pass) {
    if (total)
      node_extremes(kExtremisation, g_node_file, check, total->extremes, total->pool, total->done,
                    nullptr, extremisation);
    return 1;
  }
  Curve c = open_curve(kExtremisation, check, extremisation);
  if (total)
    write_four_rows(kExtremisation, c, data, check, total->extremes, total->check_extremes,
                    total->point_flags, id_of(extremisation));
  // The variants reached the node result through their own exits; this pass only gives
  // the node rows of the total.
  node_pass(check, selector, c.file, [&](Nachweis_Result*) {
    struct Scope {
      Scope() { g_total_pass = true; }
      ~Scope() { g_total_pass = false; }
    } scope;
    Calc_Extremierung_Nachweis_Result(check, extremisation, nullptr, 0);
  });
  close_curve(kExtremisation, data, c);
  return 1;
}

void Begin_Check_List(Nachweis* check) {
  end_list();
  g_section = 0;
  if (suppressed(check, kExtrOutputList) || !fresh()) return;
  const std::string name =
      Curve_File_Name('A', Extr_Run_State().counters[kExtrCountList]++);
  g_list = Open_Component_File(name.c_str(), "w");
  if (!g_list) return;
  PVWHeaderInfo head;
  const auto slot = slots().list_header;
  if (!slot || !slot(check, kExtrOutputList, &head))
    Get_PVW_Header_Info_Default(check, kExtrOutputList, &head);
  std::fprintf(g_list, "%s %d\n0\n%d %s %s\n", "ZODIVAZE", 200, head.number,
               quoted(head.title.c_str()).c_str(),
               quoted(head.subtitle ? head.subtitle->c_str() : "").c_str());
}

void End_Check_List(NwData* data, Nachweis* check, Nachweis_Result* total) {
  close_section();
  Curve c = open_curve(kSummary, check, check);
  if (c.file) {
    if (total)
      write_four_rows(kSummary, c, data, check, total->extremes, total->check_extremes,
                      total->point_flags, 0);
    if (const Nachweis_Result* nodes = Get_Detail_Node_Result())
      write_node_planes(kSummary, c.file, check, nodes->extremes, true);
    close_curve(kSummary, data, c);
  }
  end_list();
}

void Reset_Curve_Files() {
  end_list();
  g_section = 0;
  g_node_pass = false;
  g_node_file = nullptr;
  g_total_pass = false;
}
