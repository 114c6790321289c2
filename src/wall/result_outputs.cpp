// The outputs of a wall result row and the beam view's value source (see result_outputs.h).
#include "wall/result_outputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "feview/beam_view.h"
#include "platform/winlib/message.h"
#include "printlist/writer.h"
#include "resultout/output_selection.h"
#include "resultout/table_props.h"
#include "resultout/view_list.h"
#include "resultout/xy_plot.h"
#include "wall/piece_extremes.h"
#include "wall/result_views.h"
#include "wall/wall_state.h"

namespace {

constexpr int kStatusOk = 1;
constexpr int kStatusNone = 8;
constexpr int kPositionKey = 100;
constexpr int kMaxCurves = 200;

enum OutputKind { kPlot = 0, kBeamTable = 1, kSupportTable = 2 };

// One output: its kind, the row of the kind's menu (from 1) and the item of its key.
struct Output {
  OutputKind kind;
  int row;
  int item;
  bool steel;  // only for the result types with steel check values
};

// The order of the outputs of the beam view's result types.
constexpr Output kOutputs[] = {
    {kPlot, 6, 747, false},        {kBeamTable, 12, 217, false}, {kPlot, 1, 702, false},
    {kBeamTable, 1, 230, false},   {kBeamTable, 2, 231, false},  {kPlot, 3, 714, false},
    {kBeamTable, 3, 232, false},   {kBeamTable, 4, 233, false},  {kBeamTable, 5, 234, false},
    {kPlot, 7, 751, true},         {kBeamTable, 14, 257, true},  {kBeamTable, 15, 258, true},
    {kBeamTable, 16, 259, true},   {kBeamTable, 17, 260, true},  {kSupportTable, 1, 400, false},
    {kSupportTable, 2, 401, false}, {kSupportTable, 3, 402, false},
    {kSupportTable, 4, 403, false}, {kSupportTable, 5, 404, false},
    {kSupportTable, 6, 405, false},
};

// The summary of all checks (type 5): the utilisations, keys without a base.
constexpr Output kSummaryOutputs[] = {
    {kPlot, 1, 5205, false}, {kBeamTable, 1, 5259, false}, {kBeamTable, 2, 5260, false}};

// A result type's menus (XY plots, beam rows, support rows) and its key base.
struct TypeOutputs {
  int type;
  std::array<int, 3> menus;
  int key_base;
  bool steel;
};

constexpr TypeOutputs kTypes[] = {
    {2, {1, 2, 3}, 2000, false},   {11, {4, 5, 6}, 11000, true},  {7, {7, 8, 9}, 7000, true},
    {15, {7, 8, 9}, 15000, true},  {21, {7, 8, 9}, 21000, true},  {60, {7, 8, 9}, 6000, false},
    {5, {10, 11, 0}, 0, false},
};

const TypeOutputs* outputs_of(int type) {
  for (const TypeOutputs& t : kTypes)
    if (t.type == type) return &t;
  return nullptr;
}

constexpr const WallResultRecord*& current = wall_state.result_record;

// The record is current for the run of the outputs, on every way out.
class CurrentRecord {
 public:
  explicit CurrentRecord(const WallResultRecord* record) : previous_(current) { current = record; }
  ~CurrentRecord() { current = previous_; }
  CurrentRecord(const CurrentRecord&) = delete;
  CurrentRecord& operator=(const CurrentRecord&) = delete;

 private:
  const WallResultRecord* previous_;
};

bool selected(int key) { return Is_Output_Selected(0, key) != 0; }

// The number of blank-separated fields of a line from `from` on.
int fields(const std::string& line, std::size_t from) {
  std::istringstream in(line.substr(std::min(from, line.size())));
  int n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

// The title of a "#SHOWTABLE" block (its second line) when its min and max lines give 0 in
// every value column, else empty. The first number of those lines is the depth, unless the
// depth is left blank (the columns' extremes lie at different depths): then a line has one
// field fewer than the row (or the line of units) before them.
std::string all_zero_title(const std::string& table) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < table.size();) {
    const std::size_t end = std::min(table.find('\n', at), table.size());
    lines.push_back(table.substr(at, end - at));
    at = end + 1;
  }
  std::size_t start = 0;
  while (start < lines.size() && lines[start] != "#SHOWTABLE") ++start;
  if (start + 2 >= lines.size()) return {};
  int extremes = 0, numbers = 0, row_fields = 0;
  for (std::size_t i = start + 3; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) {
    const std::string& l = lines[i];
    if (l.rfind(" min", 0) != 0 && l.rfind(" max", 0) != 0) {
      row_fields = fields(l, 0);
      continue;
    }
    ++extremes;
    const char* p = l.c_str() + 4;
    bool depth = fields(l, 4) >= row_fields;
    while (*p) {
      char* end = nullptr;
      const double v = std::strtod(p, &end);
      if (end == p) {
        // A column without values ("------") says nothing either way; text is no number.
        while (*p == ' ') ++p;
        while (*p == '-') ++p;
        if (*p != ' ' && *p != '\0') return {};
        continue;
      }
      p = end;
      if (depth) {
        depth = false;
        continue;
      }
      if (std::fabs(v) >= 0.005) return {};
      ++numbers;
    }
  }
  if (extremes != 2 || numbers == 0) return {};
  const std::string& title = lines[start + 2];
  return title.substr(std::min(title.find_first_not_of(' '), title.size()));
}

// A table at the supports that gives 0 at every support (its min and max lines) says so in
// one line instead of a table of zeros.
void support_table(std::FILE* file, TableProps* view, ViewSelectionListRow* row) {
  std::FILE* scratch = std::tmpfile();
  if (!scratch) {
    view->writeLineTable(file, row);
    return;
  }
  view->writeLineTable(scratch, row);
  std::string table;
  std::rewind(scratch);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, scratch)) > 0;)
    table.append(buffer, n);
  std::fclose(scratch);
  const std::string title = all_zero_title(table);
  if (title.empty())
    std::fwrite(table.data(), 1, table.size(), file);
  else
    Oli_Text(file, "%s: an allen Lagern 0", title.c_str());
}

void write_one(std::FILE* file, const TypeOutputs& type, const Output& o) {
  ViewSelectionList* menu = Wall_Result_Menu(type.menus[std::size_t(o.kind)]);
  if (!menu || o.row > menu->count) return;
  ViewSelectionListRow* row = menu->row(o.row - 1);
  if (o.kind == kPlot) {
    const int key = type.key_base + o.item;
    Write_XY_Output(file, row, &key, 1, FEView_Cur_Position);
    return;
  }
  // The beam's rows lie on its chain, the support nodes beside the chain in the view.
  TableProps* view = Get_Result_View(o.kind == kBeamTable ? 0 : 1);
  GeoGroup* part = o.kind == kBeamTable ? static_cast<GeoGroup*>(FEView_Cur_Position)
                                        : static_cast<GeoGroup*>(TRUV3DView_Current);
  if (!view || !part) return;
  view->update(part);
  if (o.kind == kSupportTable)
    support_table(file, view, row);
  else
    view->writeLineTable(file, row);
  view->update(Result_View_Position());
}

void no_progress(const char*, int) {}
void no_progress_end(double) {}

void print_file_error() {
  Init_Message();
  Fill_Message("Es ist ein Fehler beim Erstellen");
  Fill_Message("der Druckdatei aufgetreten.");
  Draw_Message();
}

}  // namespace

int Write_Result_Outputs(const WallOutputContext* context, const WallResultRecord* record) {
  if (!context || !context->file || !record) return 0;
  if (TRUV3DView_Current) TRUV3DView_Current->setServiceCallback(Get_Result_Components);
  const TypeOutputs* type = outputs_of(record->code % 100);
  if (!type) return 0;
  const CurrentRecord scope(record);
  const bool summary = type->type == 5;
  const Output* begin = summary ? std::begin(kSummaryOutputs) : std::begin(kOutputs);
  const Output* end = summary ? std::end(kSummaryOutputs) : std::end(kOutputs);
  for (const Output* o = begin; o != end; ++o) {
    if (o->steel && !type->steel) continue;
    if (!selected(type->key_base + o->item)) continue;
    write_one(context->file, *type, *o);
  }
  return std::ferror(context->file) ? 0 : 1;
}

int Write_XY_Output(std::FILE* file, const ViewSelectionListRow* row, const int* keys,
                    int key_count, Geometric* collection) {
  auto* plot = row ? static_cast<XYPlotDescriptor*>(row->data) : nullptr;
  if (!file || !plot || !collection) return 0;
  std::vector<XYPlotCurve*> kept;
  for (int i = 0; i < plot->curveCount && int(kept.size()) < kMaxCurves; ++i) {
    XYPlotCurve* curve = plot->curves[i];
    if (!curve) continue;
    if (keys && i < key_count && keys[i] != 0 && !selected(keys[i])) continue;
    kept.push_back(curve);
  }
  if (kept.empty()) return 0;
  XYPlotCurve* const* curves = plot->curves;
  const std::int32_t count = plot->curveCount;
  plot->curves = kept.data();
  plot->curveCount = std::int32_t(kept.size());
  const int written = writeXYPlot(file, collection, row);
  plot->curves = curves;
  plot->curveCount = count;
  return written;
}

double Get_Result_Value(int kind, int index, int* status, int key) {
  int dummy = 0;
  int& s = status ? *status : dummy;
  s = kStatusNone;
  if (!current || kind < 0 || kind > 1) return 0.0;
  const WallResultHalf& h = current->rows[kind];
  if (index < 0 || index >= h.points) return 0.0;
  if (key == kPositionKey) {
    if (!h.coords) return 0.0;
    s = kStatusOk;
    return h.coords[std::size_t(index) * std::size_t(h.coord_stride)];
  }
  const int k = key - (kind == 0 ? 2000 : 1000);
  if (k < 0 || k >= h.components || !h.values) return 0.0;
  if (h.component_list) {
    const int chosen = h.component_list[k];
    const int flags = h.ints && h.ints_per_point > 0
                          ? h.ints[std::size_t(index) * std::size_t(h.ints_per_point)]
                          : 0;
    if (chosen != -1 && (chosen & flags) == 0) return 0.0;
  }
  s = kStatusOk;
  return h.values[std::size_t(index) * std::size_t(h.value_stride) + std::size_t(k)];
}

ResultPrintHooks Wall_Result_Print_Hooks() {
  return {no_progress, no_progress_end, print_file_error, Wall_Piece_Extremes};
}

void Reset_Result_Outputs() { current = nullptr; }
