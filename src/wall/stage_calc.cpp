// Calculation of the excavation stages (see stage_calc.h).
//
// The iterations evaluate trial foot depths: the stage's foot depth becomes the trial, the
// check's load model is built anew and the wall is solved for every row of the group. A beam
// calculation that the driver abandoned leaves no usable results, so it fails the iteration
// like a missing solution does; no step ever reads the results of an earlier depth.
#include "wall/stage_calc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "base/calc_abort.h"
#include "base/calc_parts.h"
#include "base/component_files.h"
#include "beam/problem.h"
#include "checkengine/beam_driver.h"
#include "component/component.h"
#include "component/value_ranges.h"
#include "dialogkit/view_area.h"
#include "geotech/slip_joint_check.h"
#include "geotech/slip_joint_results.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "platform/grft/page_layout.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/message.h"
#include "platform/winlib/sheet.h"
#include "printlist/figure.h"
#include "printlist/notation.h"
#include "printlist/table.h"
#include "printlist/writer.h"
#include "wall/anchor_compression.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/check_output.h"
#include "wall/check_runs.h"
#include "wall/earth_model.h"
#include "wall/erddruck_model.h"
#include "wall/calc_logs.h"
#include "wall/input_print.h"
#include "wall/result_print.h"
#include "wall/slip_joint_input.h"
#include "wall/wall_checks.h"

namespace {

constexpr int kNameSize = 33;
constexpr double kNe = kNichtErmittelt;

struct SummaryRows {
  std::vector<std::array<char, kNameSize>> names;
  std::vector<double> values;
  int checks = 0;      // checks of the stage's set, 0 while the stage was not calculated
  bool calculated = false;
};

// The input values a calculation writes into the wall record.
struct InputSnapshot {
  bool taken = false;
  std::vector<double> foot_level, allowance;
  std::vector<int> redistribution_range;
  int layer_count = 0;
  std::vector<Bodenschicht> layers;
};

struct LogWindow {
  bool centred = false;
  int cx = 0, cy = 0;
  int slot = -1;
  int row = 20;
  int dx = 0, dy = 0;
  bool open = false;
};

struct ProgressBar {
  bool coloured = false;
  int x1 = 0, y = 0, width = 0;
  int background = 0, frame = 0, red = 0;
  std::array<std::array<int, 10>, 3> shades{};
};

// One bar of the log window as it stands: its fill reaches `position` pixels in the shades
// `set`. The window holds one drawing item per bar that paints this record, so a step
// changes the record instead of piling ten more lines on the window (an iteration of
// thousands of steps would otherwise repaint every line it ever drew at every step).
struct BarFill {
  int x1 = 0, y = 0, width = 0;
  int position = -1;  // no fill yet
  int set = 0;
};

// The bounds of the iterations' steps and passes (tests force tiny ones).
struct IterationBounds {
  int blum_steps = 999;         // per row
  int free_steps = 99999;       // over all passes
  int fixity_steps = 9999;      // over all passes
  // An allowance that follows from the solution's forces is carried into another pass
  // while the seepage gradients it changes move it by more than the iterations' tolerance.
  int allowance_passes = 5;
};

struct State {
  IterationBounds bounds;
  std::vector<SummaryRows> summary;
  int entries = 7;
  std::array<AushubErgebnis, Max_Stages> results;
  InputSnapshot input;
  LogWindow log;
  ProgressBar bar;
  std::list<BarFill> bars;  // the bars of the open log window (their items point here)
  bool blum_by_row = true;
  WallMaximum maximum{};
  std::string list;  // the name of the list Oli_Plot.Oli_File writes, for its close
};

State state;

ComponentData* component() { return Wall_Component(); }

// The lists are written through buffers far larger than the stdio default of one disk
// block: a large wall writes some hundred megabytes of lists, and a write call per block cost
// more system time than the writing itself. A buffer belongs to its file from open_file
// until close_file or drop_list closed it; a file that finds every buffer taken (or is
// closed elsewhere, which keeps its buffer taken) keeps the default.
constexpr std::size_t kListBufferSize = std::size_t{1} << 18;

struct ListBuffer {
  std::FILE* file = nullptr;
  std::unique_ptr<char[]> bytes;
};
// Two lists are open at once while Begin_Nachweis_Output hands over; the third is spare.
// Kept for the whole process: a list still open at the exit (a calculation stopped inside a
// check) is flushed through its buffer after the static objects are gone.
std::array<ListBuffer, 3>& list_buffers = *new std::array<ListBuffer, 3>;

void give_buffer(std::FILE* file) {
  for (ListBuffer& b : list_buffers) {
    if (b.file != nullptr) continue;
    if (!b.bytes) b.bytes = std::make_unique<char[]>(kListBufferSize);
    if (std::setvbuf(file, b.bytes.get(), _IOFBF, kListBufferSize) == 0) b.file = file;
    return;
  }
}

// The file's buffer is free for the next list. Called just before the file is closed (the
// close still writes through the buffer, whose memory stays): a closed file's pointer is no
// longer looked at.
void free_buffer(std::FILE* file) {
  for (ListBuffer& b : list_buffers)
    if (b.file == file) b.file = nullptr;
}

std::FILE* open_file(const std::string& path, const char* mode) {
  std::FILE* file = std::fopen(Host_Path(path.c_str()).c_str(), mode);
  if (file != nullptr) give_buffer(file);
  return file;
}

// The print-list writer's checked close (0 after its box) of a file from open_file.
int close_file(std::FILE* file, const std::string& path) {
  free_buffer(file);
  return Oli_Close_File(file, path.c_str());
}

// The list the writer writes into from now on.
void take_list(std::FILE* file, const std::string& path) {
  Oli_Plot.Oli_File = file;
  state.list = path;
}

// Closes the writer's list with the print-list writer's checked close: false after its box
// when the list could not be written whole (a full disk).
bool close_list() {
  std::FILE* file = Oli_Plot.Oli_File;
  Oli_Plot.Oli_File = nullptr;
  const std::string name = std::move(state.list);
  state.list.clear();
  return file == nullptr || close_file(file, name) != 0;
}

// A list of the stage that could not be written whole abandons the calculation: its results
// would stand without their list. The box of the close has said why.
void close_list_or_abandon() {
  if (!close_list()) throw Calc_Restart{0};
}

// The list of an abandoned stage is removed with the run's lists: closed without a check.
void drop_list() {
  if (Oli_Plot.Oli_File != nullptr) {
    free_buffer(Oli_Plot.Oli_File);
    std::fclose(Oli_Plot.Oli_File);
  }
  Oli_Plot.Oli_File = nullptr;
  state.list.clear();
}

void cannot_create(const std::string& path) {
  char line[400];
  std::snprintf(line, sizeof line, "Fehler! Druckdatei %s kann nicht angelegt werden",
                path.c_str());
  PrintMessage(line);
}

// A list of the stage that cannot be created abandons the calculation after its box, as one
// that cannot be written does: the stage's results would stand without their chapter, every
// later check would say the same again, and the next stage would be calculated for nothing.
[[noreturn]] void abandon_uncreated(const std::string& path) {
  cannot_create(path);
  throw Calc_Restart{0};
}

// The bookmark levels that the stage's headings opened are closed at the end of its list,
// so that the next stage and the summary stand at the top of the outline of the document
// of all stages.
void close_stage_bookmarks(int stage) {
  const std::string path = Druckliste_Name(stage);
  std::FILE* file = open_file(path, "a+");
  if (file == nullptr) abandon_uncreated(path);
  take_list(file, path);
  Oli_Close_Bookmarks(file);
  close_list_or_abandon();
}

// --- Log window ---------------------------------------------------------------------------

// The view area draws a text on its baseline. The first row stands above the progress bars
// with its baseline at its y: the 11 pixels the bars leave above the first bar hold no
// 12-pixel text placed by its top, whose descenders the bar would paint over. The rows from
// the step count on are placed by the top of their text, below the second bar (y 51 to 60):
// they go down by the ascent of the log's font (11 of its 12 pixels above the baseline).
constexpr int kTextAboveBaseline = 11;
constexpr int kBelowTheBars = 60;

void log_row(const char* text) {
  const int y = state.log.row + (state.log.row >= kBelowTheBars ? kTextAboveBaseline : 0);
  if (state.log.slot >= 0)
    Add_Text_to_View_Area(state.log.slot, 20, y, text, 0x11000, BLACK_CI, 0);
  state.log.row += 20;
}

void open_log() {
  LogWindow& w = state.log;
  if (!w.centred) {
    w.cx = NPIXEL_X / 2;
    w.cy = NPIXEL_Y / 2;
    w.centred = true;
  }
  int x1 = w.cx - 300, y1 = w.cy - 150, x2 = w.cx + 299, y2 = w.cy + 149;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  w.cx = (x1 + x2 + 1) / 2;
  w.cy = (y1 + y2 + 1) / 2;
  Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Protokoll", 50, 1);
  const int escape = Add_Escape_Area_to_PS(x1 + 10, y1 + 42, x2 - 10, y2 - 20, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  w.slot = Define_Scrollable_View_Area(x1 + 10, y1 + 42, x2 - 10, y2 - 20, 0, 0);
  Activate_Prop_Sheet();
  w.dx = w.dy = 0;
  Prop_Sheet_Displacement(&w.dx, &w.dy);
  w.row = 20;
  w.open = true;
  state.bars.clear();
}

void close_log() {
  LogWindow& w = state.log;
  if (!w.open) return;
  w.cx += w.dx;
  w.cy += w.dy;
  if (w.slot >= 0) Undefine_View_Area(w.slot);
  Undefine_Prop_Sheet();
  w.slot = -1;
  w.open = false;
  state.bars.clear();
}

void update_log() {
  if (state.log.slot >= 0) Update_View_Area(state.log.slot);
}

// --- Progress bar --------------------------------------------------------------------------

void make_colours() {
  ProgressBar& b = state.bar;
  if (b.coloured) return;
  static constexpr int kGreen[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
  // The blue ramp peaks at 280; the colour lookup holds it to 255.
  static constexpr int kBlue[10] = {139, 158, 178, 214, 237, 280, 237, 214, 178, 158};
  b.background = Nearest_RGB_Color(220, 220, 220);
  b.frame = Nearest_RGB_Color(120, 120, 120);
  b.red = Nearest_RGB_Color(255, 0, 0);
  for (int k = 0; k < 10; ++k) {
    b.shades[0][k] = Nearest_RGB_Color(0, kGreen[k], 0);
    b.shades[1][k] = Nearest_RGB_Color(0, 0, kBlue[k]);
    b.shades[2][k] = Nearest_RGB_Color(kGreen[k], kGreen[k], 0);
  }
  b.coloured = true;
}

// Background, frame and the red of the empty bar, then the fill of its last step.
void paint_bar(int x1, int y1, int, int, void* data) {
  const BarFill& f = *static_cast<const BarFill*>(data);
  const ProgressBar& b = state.bar;
  const int dx = x1 - (f.x1 - 1), dy = y1 - (f.y - 9);
  const int left = f.x1 + dx, right = f.x1 + f.width + dx, y = f.y + dy;
  pxFgc(b.background);
  pxRect(left, y - 9, right, y);
  pxFgc(b.frame);
  pxLine(left, y - 9, right, y - 9);
  pxLine(left, y, right, y);
  pxLine(right + 1, y - 9, right + 1, y);
  pxLine(left - 1, y - 9, left - 1, y);
  pxFgc(b.red);
  pxRect(left, y - 8, right, y - 1);
  if (f.position < 0) return;
  for (int k = 0; k < 10; ++k) {
    pxFgc(b.shades[static_cast<std::size_t>(f.set)][static_cast<std::size_t>(k)]);
    pxLine(left, y - 9 + k, left + f.position, y - 9 + k);
  }
}

// The bar of the log window at the current row, made on first use; null without a window.
BarFill* current_bar() {
  const ProgressBar& b = state.bar;
  if (state.log.slot < 0) return nullptr;
  for (BarFill& f : state.bars)
    if (f.y == b.y && f.x1 == b.x1) return &f;
  BarFill& f = state.bars.emplace_back(BarFill{b.x1, b.y, b.width});
  Add_Draw_Function_to_View_Area(state.log.slot, f.x1 - 1, f.y - 9, f.x1 + f.width + 1, f.y,
                                 &f, paint_bar);
  return &f;
}

// A bar drawn anew is empty.
void draw_bar() {
  if (BarFill* f = current_bar()) {
    f->width = state.bar.width;
    f->position = -1;
  }
  update_log();
}

// The bar at row y (the first bar lies 20 pixels above the current one).
void step_bar_at(int y, int position, int colours) {
  const int keep = state.bar.y;
  state.bar.y = y;
  Step_Progress_Bar(position, colours);
  state.bar.y = keep;
}

// --- Summary -------------------------------------------------------------------------------

SummaryRows* summary_of(int stage) {
  if (stage < 0 || stage >= static_cast<int>(state.summary.size())) return nullptr;
  return &state.summary[static_cast<std::size_t>(stage)];
}

void size_summary(SummaryRows* rows, int n) {
  const std::size_t size = static_cast<std::size_t>(std::max(n, 0));
  if (rows->names.size() >= size) return;
  rows->names.resize(size, std::array<char, kNameSize>{});
  rows->values.resize(size, kNe);
}

void set_entry(int stage, int position, const char* name, double value) {
  SummaryRows* rows = summary_of(stage);
  if (rows == nullptr || position < 0) return;
  size_summary(rows, position + 1);
  std::snprintf(rows->names[static_cast<std::size_t>(position)].data(), kNameSize, "%s", name);
  // A check that could not be made is shown as not made, never as fulfilled.
  if (value == -1.0 || value == -1e100 || !std::isfinite(value)) value = kNe;
  rows->values[static_cast<std::size_t>(position)] = value;
}

// --- Input given back after an abandoned stage ---------------------------------------------

void take_input(const ComponentData* c, int n) {
  InputSnapshot& s = state.input;
  s = InputSnapshot{};
  if (c == nullptr) return;
  n = std::clamp(n, 0, Max_Stages);
  for (int i = 0; i < n; ++i) {
    const Aushubzustand& a = c->stages[static_cast<std::size_t>(i)];
    s.foot_level.push_back(a.foot_level);
    s.allowance.push_back(a.driving_depth_addition);
    s.redistribution_range.push_back(a.redistribution_range);
  }
  s.layer_count = c->layer_count;
  s.layers = c->layers;
  s.taken = true;
}

void give_input_back(ComponentData* c) {
  const InputSnapshot& s = state.input;
  if (c == nullptr || !s.taken) return;
  for (std::size_t i = 0; i < s.foot_level.size(); ++i) {
    Aushubzustand& a = c->stages[i];
    a.foot_level = s.foot_level[i];
    a.driving_depth_addition = s.allowance[i];
    a.redistribution_range = s.redistribution_range[i];
  }
  c->layer_count = s.layer_count;
  c->layers = s.layers;
}

void remove_stage_lists() {
  for (std::size_t k = 0; k < state.summary.size(); ++k) {
    std::error_code ignored;
    std::filesystem::remove(Host_Path(Druckliste_Name(static_cast<int>(k)).c_str()), ignored);
  }
}

// --- Iterations ----------------------------------------------------------------------------

[[noreturn]] void fail(int stage, const char* message) {
  const ComponentData* c = component();
  std::string name = c != nullptr ? c->stages[static_cast<std::size_t>(stage)].name : "";
  name.erase(name.find_last_not_of(' ') + 1);
  char line[120];
  std::snprintf(line, sizeof line, "Aushubzustand %d: %s", stage + 1, name.c_str());
  Init_Message();
  Fill_Message(message);
  Fill_Message(line);
  Draw_Message();
  throw Calc_Restart{0};
}

const char* no_solution() { return "Abbruch der Iteration, keine Lösung gefunden:"_cp; }
const char* no_solution_2() { return "Abbruch der Iteration, keine Lösung 2 gefunden:"_cp; }

struct FootArgs {
  double b = -1.0;
  double c = 1.0;
  int cut = 0;
};

FootArgs foot_args(const ComponentData& c) {
  FootArgs a;
  const int kind = c.wall.wall_kind;
  if (c.standard == 0 && c.footing_safety == 1)
    a.b = kind == 0 ? 1.5 : kind == 1 ? 2.0 : -1.0;
  a.c = c.eb14_factor;
  a.cut = kind == 1 && c.soldier_pile_delta_eah != 1 ? 1 : 0;
  return a;
}

Ergebnisgruppe* group_by_standard(int s, ErgebnisgruppeId g0, ErgebnisgruppeId g1,
                                  ErgebnisgruppeId g2) {
  return Get_Ergebnisgruppe(s == 0 ? g0 : s == 1 ? g1 : g2);
}

// The model arguments of the earth-resistance check: its passive divisor (DIN 1054:1976)
// and the EB 14 adaptation factor of a soldier-pile or bored-pile wall.
FootArgs resistance_args(const ComponentData& c) {
  FootArgs a;
  const int kind = c.wall.wall_kind;
  if (c.standard == 0) a.b = kind == 0 ? 1.5 : 2.0;
  else if (kind != 0) a.c = c.eb14_factor;
  return a;
}

constexpr int kResistanceIds[3] = {413, 443, 459};
// The earth-resistance check's utilisation of a collective without resistance.
constexpr double kNoResistance = 1e99;
// Trials of the search for the depth at which the earth-resistance check holds; a few
// suffice, the bound is a guard.
constexpr int kResistanceTrials = 60;

// The stage's earth-resistance check when the set holds it and it is wanted, else null.
Nachweis* resistance_check(int standard) {
  const int id = kResistanceIds[std::clamp(standard, 0, 2)];
  if (Cur_Nachweisgruppe == nullptr || !Is_Nachweis_Wanted(id)) return nullptr;
  for (int32_t i = 0; i < Count_Nachweis(Cur_Nachweisgruppe); ++i) {
    Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, i);
    if (check != nullptr && check->check_type == id) return check;
  }
  return nullptr;
}

struct Iteration {
  int stage;
  Aushubzustand* a;
  Ergebnisgruppe* group;
  LoadModel* model;
  FootArgs args;
  AushubErgebnis* result;
  // The allowance of the last pass where it follows from the solution's forces.
  double carried = 0.0;

  int rows() const { return static_cast<int>(group->rows.size()); }

  // The pile-driving allowance of a trial foot depth z. The seepage gradients run to the
  // wall's real foot, so a trial takes the allowance its depth will get: the embedment is
  // then found with the gradients of the ordinates the checks print.
  double trial_allowance(double z) const {
    return a->driving_depth_mode == 0 ? (z - a->excavation_level) * a->driving_depth_factor
                                      : carried;
  }

  bool has_passive(int row) const {
    return row < static_cast<int>(model->passive_counts.size()) &&
           model->passive_counts[static_cast<std::size_t>(row)] > 0 &&
           model->passive_results[static_cast<std::size_t>(row)] != nullptr;
  }
  double bottom_passive(int row) const {
    const int n = model->passive_counts[static_cast<std::size_t>(row)];
    return model->passive_results[static_cast<std::size_t>(row)][n - 1].e_h_unten;
  }
  double foot(int row, int k) const {
    double v = 0.0;
    Get_Foot_Value(row, k, &v);
    return v;
  }
  double support(int row, int k, double z) const {
    double v = 0.0;
    Get_Support_Value_At(row, k, z, &v);
    return v;
  }

  // Solves the wall at depth z; step > 0 moves the bar. A failed solution ends the
  // iteration: its results are not those of this depth. So does a trial depth at which a
  // millimetre is lost in the last digit (or no number): the steps and tolerances of the
  // iterations cannot move there, and a step that vanished would pass for convergence.
  // A step compares the rows, so it also ends when the beam analysis left rows out: the
  // depth would follow the rows it kept.
  void evaluate(double z, int step, const char* message) {
    Stop_Calc_On_Signal();
    if (message != nullptr && !(z + 0.001 > z)) fail(stage, message);
    a->foot_level = z;
    if (step > 0) a->driving_depth_addition = trial_allowance(z);
    Build_Erddruck_Model(stage, group, model, 1, args.b, args.c, args.cut, 1);
    if (step > 0) Step_Progress_Bar(15 * step, 2);
    const int ok = Calc_Wall_Beam_Kollektive(group, model, stage, 0);
    if (step > 0) Step_Progress_Bar(15 * step, 1);
    if (ok == 0 && message != nullptr && Wall_Beam_Elements_Cut()) {
      char line[160];
      std::snprintf(line, sizeof line,
                    "Abbruch der Iteration, die Wand bis %.2f m braucht mehr als %d Elemente:",
                    z, kTruvMaxElements);
      fail(stage, line);
    }
    if (ok == 0 && message != nullptr) fail(stage, message);
    if (step > 0 && Wall_Beam_Cut()) {
      char line[160];
      std::snprintf(line, sizeof line,
                    "Abbruch der Iteration, die Stabwerksberechnung nimmt höchstens %d der "
                    "%d Lastkollektive auf:"_cp,
                    Wall_Beam_Row_Limit(), rows());
      fail(stage, line);
    }
  }

  // Pile-driving allowance for the computed foot depth t.
  void allowance(double t, double lower) {
    if (a->driving_depth_mode == 0) {
      a->driving_depth_addition = (t - a->excavation_level) * a->driving_depth_factor;
      return;
    }
    const double e = result->passive_foot;
    double add = e != 0.0 ? args.b * result->foot_force / (2.0 * e) : lower;
    if (!std::isfinite(add) || add < lower) add = lower;
    a->driving_depth_addition = add;
  }

  // A trial depth at or above the excavation level is moved back towards (factor > 0) or
  // mirrored through (factor < 0) the last depth z until it lies below. Where the depths
  // are so large that the step is lost in their last digit, or z itself lies at the level,
  // no trial gets there: the iteration has no solution. The bound exceeds the binary orders
  // of a double, so every move that can succeed does.
  double below_excavation(double z, double next, double factor, const char* message) const {
    constexpr int kMaxMoves = 2200;
    for (int k = 0; next <= a->excavation_level; ++k) {
      if (k == kMaxMoves) fail(stage, message);
      next = z + factor * (next - z);
    }
    if (!std::isfinite(next)) fail(stage, message);
    return next;
  }

  // No wall is embedded ten times its height below the excavation (at least 10 m): a
  // passive side that cannot hold the wall would otherwise walk its steps down for
  // kilometres, every trial a larger beam. Nor deeper than the input file holds a level:
  // the foot and the last layer taken down to it are saved with the wall, and a depth the
  // reader refuses would lose the wall at its next start.
  double ten_times() const { return a->excavation_level + 10.0 * std::max(a->excavation_level, 1.0); }
  double deepest() const { return std::min(ten_times(), Max_Wall_Depth); }

  // A trial below the deepest foot ends the search with the bound in its message.
  void within_bound(double next) const {
    if (!(next > deepest())) return;
    at_bound();
  }

  // A secant may overshoot on its way and come back: its trial is held at the bound, and
  // only a trial beyond it from the bound itself ends the search.
  double held_at_bound(double z, double next) const {
    if (!(next > deepest())) return next;
    if (!(z < deepest())) at_bound();
    return deepest();
  }

  [[noreturn]] void at_bound() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  ten_times() <= Max_Wall_Depth
                      ? "Abbruch der Iteration, keine Einbindetiefe bis %.2f m (zehnfache Aushubtiefe):"_cp
                      : "Abbruch der Iteration, keine Einbindetiefe bis %.2f m (größte Tiefe der Eingabedatei):"_cp,
                  deepest());
    fail(stage, line);
  }

  // The foot found, when it lies within the bound (the free foot and Blum's foot lie a
  // little below their solution).
  void settle_foot(double z) {
    if (!(z <= Max_Wall_Depth)) at_bound();
    a->foot_level = z;
  }

  void steps_log(const char* format, int count) {
    char line[64];
    std::snprintf(line, sizeof line, format, count);
    log_row(line);
  }

  // No iteration: a failed solution leaves what results there are, as for every other check.
  void fixed_on_rock() {
    evaluate(a->foot_level, 0, nullptr);
    double f = -999000000000.0;
    for (int r = 0; r < rows(); ++r) f = std::max(f, foot(r, 4));
    result->foot_force = f;
  }

  // Free earth support: the secant on the smallest foot shear force.
  void free_support() {
    const double za = a->excavation_level;
    const double p = a->fixity_degree;
    double f = 1.5;
    int counter = 0;
    double z = za * f, zp = 0.0, rp = 0.0, solution = z;
    for (;;) {
      for (;;) {
        const int n = ++counter;
        evaluate(z, n, no_solution());
        double r = 9.9e100;
        int best = -1;
        for (int row = 0; row < rows(); ++row) {
          if (!has_passive(row)) continue;
          const double v = foot(row, 4);
          if (v < r) {
            r = v;
            best = row;
          }
        }
        if (best >= 0) {
          result->foot_force = r;
          result->passive_foot = args.b * bottom_passive(best);
          result->rotation = result->rotation2 = foot(best, 2);
        }
        double next;
        if (counter == 1) next = r < 0.0 ? z + 1.0 : z - 1.0;
        else next = zp - rp * (z - zp) / (r - rp);
        // A flat or undefined secant has no root to go to.
        if (!std::isfinite(next)) fail(stage, no_solution());
        next = held_at_bound(z, below_excavation(z, next, 0.5, no_solution()));
        Step_Progress_Bar(15 * n, 0);
        if (std::fabs(next - z) <= 0.005) {
          solution = next;
          break;
        }
        zp = z;
        rp = r;
        z = next;
        if (counter >= state.bounds.free_steps) fail(stage, no_solution());
      }
      if (std::fabs(solution - za) < 0.001) {
        if (counter >= state.bounds.free_steps) fail(stage, no_solution());
        f *= 1.2;
        z = za * f;
        within_bound(z);
        continue;
      }
      break;
    }
    if (counter >= state.bounds.free_steps) fail(stage, no_solution());
    if (std::fabs(solution - za) < 0.01)
      fail(stage, "Keine sinnvolle Lösung der Einbindetiefe gefunden"_cp);
    settle_foot(solution + 0.01);
    allowance(a->foot_level, (a->foot_level - za) * p * 0.001);
    result->steps = counter;
    if (p < 0.01) {
      steps_log("%3d Iteratiosschritte", counter);
      return;
    }
    fixity(solution, z);
  }

  // Degree of fixity: the secant on the largest foot rotation towards the target rotation.
  void fixity(double free_solution, double last_depth) {
    const double za = a->excavation_level;
    const double p = a->fixity_degree;
    const double phi0 = result->rotation;
    const double target = phi0 * 0.01 * (100.0 - p);
    double z = free_solution + (free_solution - za) * p * 0.01;
    double m = 1.0;
    int counter = 0;
    double zp = last_depth, phip = phi0, solution = z;
    for (;;) {
      z *= m;
      within_bound(z);
      if (counter >= state.bounds.fixity_steps) fail(stage, no_solution_2());
      for (;;) {
        const int n = ++counter;
        evaluate(z, n, no_solution_2());
        double x = -9.9e100;
        int best = -1;
        for (int row = 0; row < rows(); ++row) {
          if (!has_passive(row)) continue;
          const double v = foot(row, 2);
          if (v > x) {
            x = v;
            best = row;
          }
        }
        if (best >= 0) {
          result->foot_force = foot(best, 4);
          result->passive_foot = args.b * bottom_passive(best);
          result->rotation2 = x;
        }
        double next = zp + (target - phip) * (z - zp) / (x - phip);
        if (!std::isfinite(next)) fail(stage, no_solution_2());
        next = held_at_bound(z, below_excavation(z, next, 0.5, no_solution_2()));
        Step_Progress_Bar(15 * n, 0);
        if (std::fabs(next - z) <= 0.005) {
          solution = next;
          break;
        }
        zp = z;
        phip = x;
        z = next;
        if (counter >= state.bounds.fixity_steps) fail(stage, no_solution_2());
      }
      if (std::fabs(za - solution) < 0.01) {
        if (counter >= state.bounds.fixity_steps) fail(stage, no_solution_2());
        m *= 1.01;
        z = solution;
        continue;
      }
      break;
    }
    if (counter >= state.bounds.fixity_steps) fail(stage, no_solution_2());
    settle_foot(solution);
    allowance(solution, (solution - za) * p * 0.001);
    evaluate(solution, 0, no_solution_2());
    result->steps = counter;
    steps_log("%3d Iteratiosschritte", counter);
  }

  // The allowance of the foot depth z as the iteration that found the depth gives it.
  void final_allowance(double z) {
    const double za = a->excavation_level;
    if (a->foot_support == 0) {
      const double t = z - a->embedment_increase;
      allowance(t, 0.1 * (t - za));
    } else {
      allowance(z, (z - za) * a->fixity_degree * 0.001);
    }
  }

  // The earth-resistance check's utilisation at the foot depth z, on its own collectives,
  // load model and static system (the foot spring at the passive resultant); NaN where the
  // beam analysis gives no result.
  double resistance_at(double z, Ergebnisgruppe* rows, LoadModel* m, const FootArgs& r) {
    Stop_Calc_On_Signal();
    a->foot_level = z;
    final_allowance(z);
    Build_Erddruck_Model(stage, rows, m, 1, r.b, r.c, 0, 1);
    const int ok = Calc_Wall_Beam_Kollektive(rows, m, stage, kBeamOnce2);
    if (ok == 0 || Wall_Beam_Cut()) return std::numeric_limits<double>::quiet_NaN();
    return Erdwiderlager_Ausnutzung(rows, m, stage);
  }

  // The embedment the iteration found must pass the stage's earth-resistance check, which
  // holds the wall at the passive resultant instead of at the toe and takes its own
  // collectives, partial factor and active pressure: where it fails there, the foot goes
  // down (a bracket, then halving to 5 mm, the result rounded up to the centimetre) until
  // the check holds. A wall whose check holds keeps its depth and allowance untouched.
  void lengthen_for_resistance() {
    ComponentData* c = component();
    Nachweis* check = resistance_check(c->standard);
    if (check == nullptr) return;
    const int s = std::clamp(c->standard, 0, 2);
    Ergebnisgruppe* shared = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
    Ergebnisgruppe kept = *shared;
    Fill_Ergebnisgruppen(stage, check);
    Ergebnisgruppe rows = *shared;
    *shared = std::move(kept);
    if (rows.cut || rows.rows.empty()) return;

    const FootArgs r = resistance_args(*c);
    const double limit = Erdwiderlager_Limit();
    const double z0 = a->foot_level, allowance0 = a->driving_depth_addition;
    const std::vector<Bodenschicht> layers = c->layers;
    const int layer_count = c->layer_count;
    Ergebnisgruppe* const current_group = Cur_Ergebnisgruppe;
    LoadModel* const current_model = Cur_LoadModel;
    LoadModel m{};
    Cur_Ergebnisgruppe = &rows;
    Cur_LoadModel = &m;
    struct Restore {
      LoadModel* m;
      Ergebnisgruppe* group;
      LoadModel* model;
      ~Restore() {
        Free_Load_Model(m);
        Cur_Ergebnisgruppe = group;
        Cur_LoadModel = model;
      }
    } restore{&m, current_group, current_model};
    auto fails = [&](double u) { return !(u <= limit); };

    const double u0 = resistance_at(z0, &rows, &m, r);
    a->foot_level = z0;
    a->driving_depth_addition = allowance0;
    if (!fails(u0) || std::isnan(u0)) return;
    result->unlengthened = z0;
    result->failed_u = u0;
    // A collective without resistance in front of the wall (the check's 1e100) gains none
    // from a longer wall: the depth stays, the chapter says why.
    if (u0 >= kNoResistance) return;
    result->deepest = deepest();
    // The search runs on whole centimetres, so that the depth printed is the depth checked:
    // the first one below z0 at which the check holds. A secant on the utilisation (the
    // resistance grows about with the square of the embedment, which gives the first
    // trial), bracketed: below the bracket in steps that at most double, inside it every
    // other step halving it.
    const double za = a->excavation_level;
    auto next_cm = [](double z) { return std::ceil(z * 100.0 + 1e-6) / 100.0; };  // after z
    auto up_cm = [](double z) { return std::ceil(z * 100.0 - 1e-6) / 100.0; };   // z or after
    auto on_cm = [](double z) { return std::round(z * 100.0) / 100.0; };
    double lo = z0, u_lo = u0, hi = 0.0, u_hi = 0.0;
    double before = z0, u_before = u0;  // the failing trial before lo
    double reach = std::max(0.05 * (z0 - za), 0.05);
    bool bracketed = false;
    for (int k = 0; k < kResistanceTrials; ++k) {
      double z;
      if (bracketed) {
        if (next_cm(lo) > hi - 0.005) break;  // hi is the centimetre after lo
        z = k % 2 == 0 && std::isfinite(u_lo) ? lo + (hi - lo) * (u_lo - limit) / (u_lo - u_hi)
                                              : 0.5 * (lo + hi);
        z = std::clamp(on_cm(z), next_cm(lo), on_cm(hi - 0.01));
      } else {
        if (!(lo < deepest())) break;
        if (lo == z0) {
          z = za + (z0 - za) * std::sqrt(u0 / limit);
        } else {
          // The secant through the last two failing trials, a little beyond the limit.
          z = lo + (lo - before) * (u_lo - limit) / (u_before - u_lo);
          if (!std::isfinite(z)) z = lo + reach;
          reach *= 2.0;
        }
        z = std::clamp(up_cm(z), next_cm(lo), on_cm(lo + reach));
        z = std::min(z, deepest());
      }
      const double u = resistance_at(z, &rows, &m, r);
      if (fails(u)) {
        before = lo;
        u_before = u_lo;
        lo = z;
        u_lo = u;
      } else {
        hi = z;
        u_hi = u;
        bracketed = true;
      }
    }
    // The trials may have lengthened the last layer beyond the foot; the checks lengthen it
    // to the foot themselves.
    c->layers = layers;
    c->layer_count = layer_count;
    if (!bracketed) {
      // No depth down to the bound holds the check: the depth stays, the check says so.
      a->foot_level = z0;
      a->driving_depth_addition = allowance0;
      return;
    }
    a->foot_level = hi;
    final_allowance(hi);
    result->lengthened = hi - z0;
    result->held_u = u_hi;
  }

  // The foot forces C of the Blum system at the foot depth as it stands, which the
  // vertical-force check takes: after the foot went down for the earth-resistance check,
  // those of the depth the search found would belong to another wall.
  void blum_forces_at_foot() {
    const double l = a->foot_level;
    evaluate(l, 0, no_solution());
    for (int n = 0; n < rows(); ++n) {
      if (!has_passive(n)) continue;
      result->blum_force[static_cast<std::size_t>(n)] = -support(n, 3, l);
      result->blum_support[static_cast<std::size_t>(n)] = support(n, 4, l);
    }
  }

  // What one trial depth gives a row of the Blum search.
  struct BlumTrial {
    bool passive = false;
    double moment = 0.0, force = 0.0, support = 0.0, rotation = 0.0, passive_foot = 0.0;
  };

  // The search of one row: its trial depth, step, last moment and last depth.
  struct BlumRow {
    double z = 0.0, s = 2.0, big_r = 9.9e20, zp = -9.9e100;
    int j = 0;
    bool searching = true;
    bool passive = false;  // some trial had a passive side: `last` holds the latest
    BlumTrial last;
  };

  // Solves the rows `which` (indexes into the whole group) at the trial depth z and keeps
  // what each gives under (z, row). The rows are independent (linear beam, no passive
  // adjustment in this mode): a part of the group gives each row the same numbers as the
  // whole group, at a fraction of the cost.
  void blum_trials(double z, int step, const std::vector<int>& which,
                   std::map<std::pair<double, int>, BlumTrial>* trials) {
    Ergebnisgruppe part{group->name, group->kind, static_cast<int32_t>(which.size()), {}};
    Ergebnisgruppe* whole = group;
    const bool by_part = state.blum_by_row && which.size() < whole->rows.size();
    if (by_part) {
      part.rows.reserve(which.size());
      for (const int n : which) part.rows.push_back(whole->rows[static_cast<std::size_t>(n)]);
      group = &part;
    }
    evaluate(z, step, no_solution());
    for (std::size_t i = 0; i < which.size(); ++i) {
      const int k = by_part ? static_cast<int>(i) : which[i];
      BlumTrial t;
      Get_Foot_Moment(k, &t.moment);
      if (has_passive(k)) {
        const double l = a->foot_level;
        t.passive = true;
        t.force = -support(k, 3, l);
        t.support = support(k, 4, l);
        t.rotation = -support(k, 2, l);
        t.passive_foot = args.b * bottom_passive(k);
      }
      (*trials)[{z, which[i]}] = t;
    }
    group = whole;
  }

  // Blum: per row the depth at which the fixed foot takes no moment. Every row walks its
  // own steps, all rows one step at a time: the rows that stand at the same trial depth
  // are solved together, and a depth a row has been at before is not solved again. The
  // steps (and so the depths) are those of one row after the other.
  void blum() {
    const double za = a->excavation_level;
    const int count = rows();
    // Without a collective (a generation cut at its limit) no row gives a depth; the foot
    // would otherwise be put 0.01 m below the wall head.
    if (count == 0) fail(stage, no_solution());
    result->blum_force.assign(static_cast<std::size_t>(count), 0.0);
    result->blum_support.assign(static_cast<std::size_t>(count), 0.0);
    std::vector<BlumRow> search(static_cast<std::size_t>(count));
    for (BlumRow& row : search) row.z = za + 0.1;
    std::map<std::pair<double, int>, BlumTrial> trials;
    const int y_first = state.bar.y - 20;
    int total = 0;
    for (int searching = count; searching > 0;) {
      step_bar_at(y_first, searching * (600 - 60) / count, 0);
      // The depths still to be solved, each with its rows, in the order of the rows.
      std::vector<std::pair<double, std::vector<int>>> depths;
      int step = 0;
      for (int n = count - 1; n >= 0; --n) {
        const BlumRow& row = search[static_cast<std::size_t>(n)];
        if (!row.searching) continue;
        step = row.j + 1;
        if (trials.count({row.z, n}) != 0) continue;
        auto at = std::find_if(depths.begin(), depths.end(),
                               [&](const auto& d) { return d.first == row.z; });
        if (at == depths.end()) at = depths.insert(depths.end(), {row.z, {}});
        at->second.push_back(n);
      }
      // No more rows at once than a beam analysis takes.
      const std::size_t most = static_cast<std::size_t>(std::max(Wall_Beam_Row_Limit(), 1));
      for (const auto& [z, which] : depths)
        for (std::size_t first = 0; first < which.size(); first += most) {
          const std::size_t last = std::min(which.size(), first + most);
          const auto from = which.begin() + static_cast<std::ptrdiff_t>(first);
          const auto to = which.begin() + static_cast<std::ptrdiff_t>(last);
          blum_trials(z, step, {from, to}, &trials);
        }
      for (int n = count - 1; n >= 0; --n) {
        BlumRow& row = search[static_cast<std::size_t>(n)];
        if (!row.searching) continue;
        const BlumTrial& t = trials.at({row.z, n});
        double r = row.big_r;
        if (t.passive) {
          row.passive = true;
          row.last = t;
          r = t.moment;
        }
        const double z = row.z;
        double next;
        if (row.j == 0 || r < 0.0) {
          next = z + row.s;
        } else if (row.big_r < 0.0) {
          row.s *= 0.25;
          next = z - 3.0 * row.s;
        } else if (r < row.big_r && z > row.zp) {
          row.s *= 0.5;
          next = z + row.s;
        } else {
          next = z - row.s;
        }
        next = below_excavation(z, next, -0.8, no_solution());
        within_bound(next);
        row.zp = z;
        row.z = next;
        row.big_r = r;
        ++row.j;
        const double big_r = row.big_r;
        if ((std::fabs(big_r) > 1.0 && row.j != state.bounds.blum_steps) ||
            (std::fabs(big_r) <= 1.0 && row.j <= 17))
          continue;
        row.searching = false;
        --searching;
        total += row.j;
        // A row that ends at the cap, or on a moment that is no number, has no depth; taking
        // its last trial would hide that.
        if (!(std::fabs(big_r) <= 1.0)) fail(stage, no_solution());
      }
      Step_Progress_Bar(15 * step, 0);
    }
    double zmax = 0.0;
    for (int n = count - 1; n >= 0; --n) {
      const BlumRow& row = search[static_cast<std::size_t>(n)];
      zmax = std::max(zmax, row.z);
      if (!row.passive) continue;
      // The values of the row searched last stand, as they did row after row.
      result->blum_force[static_cast<std::size_t>(n)] = row.last.force;
      result->blum_support[static_cast<std::size_t>(n)] = row.last.support;
      result->foot_force = row.last.force;
      result->rotation = row.last.rotation;
      result->passive_foot = row.last.passive_foot;
    }
    const double t = zmax + 0.01;
    settle_foot(t + a->embedment_increase);
    allowance(t, 0.1 * (t - za));
    if (count > 0) evaluate(a->foot_level, 0, no_solution());
    result->steps = total;
    steps_log("%3d Iterationsschritte", total);
  }
};

// --- The checks ----------------------------------------------------------------------------

struct Context {
  int stage;
  int first;
};

// What the stage chapter says about the foot depth beside the depth itself.
std::vector<std::string> foot_notes(const AushubErgebnis& r, const Aushubzustand& a) {
  std::vector<std::string> notes;
  char line[400];
  if (r.allowance_unsettled) {
    std::snprintf(line, sizeof line,
                  " ╬bDie Iteration des Rammtiefenzuschlags endete nach %d Durchgängen, ohne dass "
                  "er sich einstellte╬r: er änderte sich im letzten Durchgang noch um %.3lf m; die "
                  "Einbindetiefe beruht auf dem Strömungsdruck des vorletzten Zuschlags."_cp,
                  state.bounds.allowance_passes, r.allowance_moved);
    notes.emplace_back(line);
  }
  if (r.lengthened > 0.0) {
    std::snprintf(line, sizeof line,
                  " ╬bDie Einbindetiefe wurde für den Nachweis des Erdwiderlagers um %.2lf m "
                  "verlängert╬r: bei z╬\\0╬r = %.2lf m ist u = %.3lf > 1, bei z╬\\0╬r = %.2lf m ist "
                  "u = %.2lf %s 1."_cp,
                  r.lengthened, r.unlengthened, r.failed_u, a.foot_level, r.held_u, "\xF3");
    notes.emplace_back(line);
  } else if (r.unlengthened > 0.0 && r.failed_u >= kNoResistance) {
    std::snprintf(line, sizeof line,
                  " ╬bDer Nachweis des Erdwiderlagers ist mit keiner Einbindetiefe erfüllt╬r: "
                  "ein Lastkollektiv hat vor der Wand keinen Erdwiderstand; die Einbindetiefe "
                  "wurde nicht verlängert."_cp);
    notes.emplace_back(line);
  } else if (r.unlengthened > 0.0) {
    std::snprintf(line, sizeof line,
                  " ╬bDer Nachweis des Erdwiderlagers ist mit keiner Einbindetiefe bis z╬\\0╬r = "
                  "%.2lf m erfüllt╬r (bei z╬\\0╬r = %.2lf m ist u = %.3lf > 1); die Einbindetiefe "
                  "wurde nicht verlängert."_cp,
                  r.deepest, r.unlengthened, r.failed_u);
    notes.emplace_back(line);
  }
  return notes;
}

void foot_check(const std::string& path, int stage, int first, int position) {
  ComponentData* c = component();
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  state.log.row = 20;
  log_row("Berechnung der Fusslagerung");
  Draw_Progress_Bar(20, 40, 560);
  Draw_Progress_Bar(20, 60, 560);
  state.log.row = 60;
  const int s = std::clamp(c->standard, 0, 2);
  Ergebnisgruppe* group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
  LoadModel* model = &result.foot[static_cast<std::size_t>(s)];
  Cur_Ergebnisgruppe = group;
  Cur_LoadModel = model;
  Calc_Fusslagerung(stage, group, model);
  // The foot force C of every collective, which the vertical-force check reads after Blum.
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  if (a.foot_support == 0) a.foot_forces = result.blum_force;
  else a.foot_forces.clear();

  set_entry(stage, position, "Fusslagerung", 0.0);
  state.log.row += 20;
  std::FILE* file = open_file(path, first == 1 ? "w+" : "a+");
  if (file == nullptr) abandon_uncreated(path);
  take_list(file, path);
  OliPlot_Set_RGB_Mode(1);
  {
    Calc_Part_Scope timed(kPartPrint);
    const std::vector<std::string> notes = foot_notes(result, a);
    Print_Aushub_Eingabe(file, c, stage, first, &notes);
  }
  Build_Erddruck_Lastfaelle(stage, &result.characteristic);
  Cur_LoadModel = &result.characteristic;
  {
    Calc_Part_Scope timed(kPartPrint);
    Print_Erddrucklasten(file, c, &result.characteristic, a.foot_level);
  }
  // The characteristic model stays until the stage ends: the lagging boards of the wall
  // check are designed for its largest active ordinate.
  close_list_or_abandon();
  // Nothing reads the tables of the iteration's last run after this: the result pane and
  // the lists take only the checks' extremes. Kept with the stage, they would add a full
  // set of tables per stage to the calculation's memory.
  Free_Beam_Result_Blocks();
}

// The checks that follow the foot support. The check proper and its result chapters are
// written by their owners; until a check value comes back the entry reads "n.e.".
struct Branch {
  int ids[3];
  const char* log;
  const char* summary;
};

constexpr Branch kBranches[] = {
    // The steel check names the standard it was made after: check 11 takes the stresses of
    // DIN 18800 (the equivalent stress up to 1.1 sigma_Rd), check 211 DIN EN 1993-1.
    {{11, 11, 11}, "Nachweis der Wand", "Tragfähigkeit nach DIN 18800"_cp},
    {{211, 211, 211}, "Nachweis der Wand", "Tragfähigkeit nach DIN EN 1993-1"_cp},
    {{409, 439, 474}, "Berechnung der Verformungen", "Nachweis der Verformungen"},
    {{410, 440, 475}, "Nachweis der Vertikalkraefte", "Nachweis der Vertikalkomponente"},
    {{413, 443, 459}, "Nachweis Widerlager", "Nachweis des Erdwiderlagers"},
    {{414, 444, 457}, "Nachweis Versinken", "Nachweis gegen Versinken"},
    {{411, 441, 455}, "Nachweis tiefe Gleitfuge", "Nachweis der tiefen Gleitfuge"},
    {{415, 445, 458}, "Berechnung der Fusslagerung", "Fusslagerung"},
};

const Branch* branch_of(int id) {
  for (const Branch& b : kBranches)
    for (int k : b.ids)
      if (k == id) return &b;
  return nullptr;
}

// The reason of a check whose generation of load collectives stopped at its limit (its
// result group is marked cut and holds no rows).
constexpr const char* kCutReason =
    "die Generierung der Lastkollektive wurde an ihrer Grenze abgebrochen, die "
    "Lastkollektive sind unvollständig"_cp;

// The reason of a check whose beam analysis had more rows than it takes load cases.
std::string beam_cut_reason(const Ergebnisgruppe& group) {
  char reason[200];
  std::snprintf(reason, sizeof reason,
                "die Stabwerksberechnung nimmt höchstens %d Lastkollektive auf, es sind %zu, "
                "die Ergebnisse sind unvollständig"_cp,
                Wall_Beam_Row_Limit(), group.rows.size());
  return reason;
}

// A check whose passive adjustment left collectives unsettled is not made on them: the
// paragraph says why and a table names each collective with the foot reaction it kept.
void not_made_unsettled(std::FILE* file, const std::vector<UnsettledRow>& rows) {
  char reason[300];
  std::snprintf(reason, sizeof reason,
                "die Anpassung des Erdwiderstands endete für %zu Lastkollektive an ihrer Grenze "
                "von %d Anpassungen, ohne dass die Auflagerkraft am Fuß verschwand; deren "
                "Ergebnisse beruhen nicht auf einem angepassten Erdwiderstand"_cp,
                rows.size(), rows.front().adjustments);
  Write_Nicht_Gefuehrt(file, reason);
  std::vector<double> numbers, reactions;
  for (const UnsettledRow& r : rows) {
    numbers.push_back(r.row + 1);
    reactions.push_back(r.reaction);
  }
  std::vector<OliSpalte> columns;
  OliSpalte* col = Oli_Alloc_Spalten(2, &columns);
  Set_Spalte(&col[0], "LK", "-", 5, numbers, 0);
  Set_Spalte(&col[1], "R╬\\Fuß╬r"_cp, "kN/m", 10, reactions, 2);
  OliTabelle(file, 2, static_cast<int>(rows.size()), col, nullptr, nullptr, 0, 0, nullptr,
             nullptr, 0, nullptr);
}

// The chapter of a check that is not made, with its reason; its summary entry stays "n.e.".
void not_made(const std::string& path, int stage, int position, int id, const Branch& b,
              const char* reason) {
  set_entry(stage, position, b.summary, kNe);
  if (Begin_Nachweis_Output(path.c_str(), stage, b.summary, nullptr, id) != 0)
    Write_Nicht_Gefuehrt(Oli_Plot.Oli_File, reason);
}

bool is_foot(int id) { return id == 415 || id == 445 || id == 458; }

int active_anchor_count(const ComponentData& c, const Aushubzustand& a) {
  int n = 0;
  for (int k = 0; k < c.anchor_count; ++k)
    if (Is_Activated(a.anchor_switches.data(), c.anchor_count, c.anchors[k].id)) ++n;
  return n;
}

// The foot point of every row for the deep slip joint: the given shear-force zero point, in
// mode 1 the shear-force zero found from the foot upwards, else the foot.
void slip_joint_foot_points(int stage, LoadModel* model, int rows) {
  const ComponentData* c = component();
  const Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  const double l = a.foot_level;
  std::vector<double>& points = model->collected_values[4];
  points.resize(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
  for (int r = 0; r < rows; ++r) {
    double point = l;
    if (a.zero_shear_given != 0) {
      point = a.zero_shear_level;
    } else if (a.foot_support == 1) {
      const double dz = 0.01 * l;
      double z1 = l, v1 = 0.0;
      Get_Wall_Value_At(r, 4, z1, &v1);
      point = z1;
      for (double z2 = z1 - dz; z2 >= 0.0; z1 = z2, z2 -= dz) {
        double v2 = 0.0;
        Get_Wall_Value_At(r, 4, z2, &v2);
        point = z2;
        if ((v1 < 0.0) != (v2 < 0.0)) {
          const double slope = (v2 - v1) / (z2 - z1);
          point = std::fabs(slope) < 1e-5 ? std::max(z1, z2) : z1 - v1 / slope;
          break;
        }
        v1 = v2;
      }
    }
    points[static_cast<std::size_t>(r)] = point;
    if (a.zero_shear_given != 0 || a.foot_support == 1) {
      Cut_Erddruck_Aktiv(model, r, point);
      const std::size_t i = static_cast<std::size_t>(r);
      if (i < model->passive_results.size() && model->passive_results[i] != nullptr) {
        for (int k = 0; k < model->passive_counts[i]; ++k) {
          ErddruckSchichtErgebnis& e = model->passive_results[i][k];
          e.e_h_oben = e.e_h_unten = 0.0;
          e.e_v_oben = e.e_v_unten = 0.0;
        }
      }
      if (i < model->passive_resultant.e_h.size()) model->passive_resultant.e_h[i] = 0.0;
      if (i < model->passive_resultant.e_v.size()) model->passive_resultant.e_v[i] = 0.0;
      if (i < model->passive_counts.size()) model->passive_counts[i] = 0;
    }
  }
}

// The check proper on the stage's slip-joint record, its chapters into the stage list and its
// table into the check table file.
int slip_joint_check(const std::string& path, int stage, int position, int id,
                     const Ergebnisgruppe* group, LoadModel* model, const Branch& b) {
  GleitfugeDaten* record = Get_Gleitfuge_Daten(stage);
  if (Nachweis_Tiefe_Gleitfuge_Wand(group, model, stage) < 0) return -1;
  if (Begin_Nachweis_Output(path.c_str(), stage, nullptr, record, id) == 0) return 1;
  // The check takes every anchor force as a pull (its magnitude): a grouted anchor in
  // compression is named before the check and in its verdict.
  const ComponentData& c = *component();
  const std::vector<AnkerDruck> druck = Find_Anker_Druck(
      c, c.stages[static_cast<std::size_t>(stage)], static_cast<int>(group->rows.size()));
  Print_Anker_Druck(Oli_Plot.Oli_File, stage, id, b.summary, druck);
  CheckTableFile table(id);
  if (table.get() == nullptr) return 1;
  // The check sets the value only when a slip body formed.
  double value = kNe;
  if (Check_Tiefe_Gleitfuge(Oli_Plot.Oli_File, table.get(), 2, 2, record, &value) == 0)
    Free_Gleitfuge_Daten(record);
  Print_Anker_Druck_Ergebnis(Oli_Plot.Oli_File, druck);
  // The slip bodies of the run have gone into the list and the table: nothing reads them
  // after this, and kept until the next stage's check they would stay in memory through its
  // beam runs.
  Reset_Gleitfuge_Modul();
  // A table that could not be written whole abandons the stage, as its list would.
  if (!table.Close()) throw Calc_Restart{0};
  if (group->rows.empty()) value = kNe;
  set_entry(stage, position, b.summary, value);
  return 1;
}

// Returns -1 when a support value at an anchor level is missing.
int slip_joint(const std::string& path, int stage, int position, int id, const Branch& b) {
  ComponentData* c = component();
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  log_row(b.log);
  set_entry(stage, position, b.summary, kNe);
  const int anchors = c->anchor_count > 0 ? active_anchor_count(*c, a) : 0;
  if (anchors == 0) return 1;
  if (anchors > kGleitfugeMaxAnker) {
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "die tiefe Gleitfuge wird für höchstens %d aktive Anker untersucht, es sind %d"_cp,
                  kGleitfugeMaxAnker, anchors);
    not_made(path, stage, position, id, b, reason);
    return 1;
  }
  const int s = std::clamp(c->standard, 0, 2);
  Ergebnisgruppe* group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
  if (group->cut) {
    not_made(path, stage, position, id, b, kCutReason);
    return 1;
  }
  if (s > 0) {
    Ergebnisgruppe* second = Get_Ergebnisgruppe(s == 1 ? EG_GZ2B : EG_SLS2);
    Cur_Ergebnisgruppe = group;
    Cur_LoadModel = &result.slip1;
    Build_Erddruck_Model(stage, group, &result.slip1, 1, -1.0, 1.0, c->wall.wall_kind == 1, 1);
    Calc_Wall_Beam_Kollektive(group, &result.slip1, stage, 4);
    if (Wall_Beam_Cut()) {
      not_made(path, stage, position, id, b, beam_cut_reason(*group).c_str());
      return 1;
    }
    for (std::size_t r = 0; r < group->rows.size(); ++r) {
      int k = 0;
      for (int n = 0; n < c->anchor_count; ++n) {
        const Anker& anchor = c->anchors[static_cast<std::size_t>(n)];
        if (!Is_Activated(a.anchor_switches.data(), c->anchor_count, anchor.id)) continue;
        double fz = 0.0, fx = 0.0;
        if (!Get_Support_Value_At(static_cast<int>(r), 3, anchor.anchor_level, &fz) ||
            !Get_Support_Value_At(static_cast<int>(r), 4, anchor.anchor_level, &fx))
          return -1;
        if (r < second->rows.size()) {
          std::vector<double>& slots = second->rows[r].slots;
          if (static_cast<std::size_t>(k) >= slots.size())
            slots.resize(static_cast<std::size_t>(k) + 1, 0.0);
          slots[static_cast<std::size_t>(k)] = std::sqrt(fz * fz + fx * fx) * anchor.anchor_spacing;
        }
        ++k;
      }
    }
    Free_Load_Model(&result.slip1);
    group = second;
  }
  Cur_Ergebnisgruppe = group;
  Cur_LoadModel = &result.slip2;
  Build_Erddruck_Model(stage, group, &result.slip2, 0, -1.0, 1.0, c->wall.wall_kind == 1, 1);
  Calc_Wall_Beam(group, &result.slip2, stage, 4, 1, nullptr);
  if (Wall_Beam_Cut()) {
    not_made(path, stage, position, id, b, beam_cut_reason(*group).c_str());
    return 1;
  }
  slip_joint_foot_points(stage, &result.slip2, static_cast<int>(group->rows.size()));
  const int answer = slip_joint_check(path, stage, position, id, group, &result.slip2, b);
  Free_Load_Model(&result.slip2);
  return answer;
}

void other_check(const std::string& path, int stage, int position, int id, const Branch& b) {
  ComponentData* c = component();
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  const int s = std::clamp(c->standard, 0, 2);
  const int kind = c->wall.wall_kind;
  const int k = kind == 1 ? 1 : 0;
  log_row(b.log);
  set_entry(stage, position, b.summary, kNe);
  Ergebnisgruppe* group = nullptr;
  LoadModel* model = nullptr;
  const char* heading = nullptr;
  switch (b.ids[0]) {
    case 11:
    case 211:
      group = Get_Ergebnisgruppe(EG_Spannung);
      model = &result.wall;
      heading = "Stahlnachweis";
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 0);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, c->design_passive_mode, 2, &state.maximum);
      break;
    case 409:
      if (s == 0) return;  // DIN 1054:1976 asks for no deformation check
      set_entry(stage, position, "Verformungen", kNe);
      group = Get_Ergebnisgruppe(s == 2 ? EG_SLS : EG_GZ2);
      model = &result.deformation;
      heading = "Nachweis der Verformungen";
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, c->deformation_passive_mode, 3, &state.maximum);
      set_entry(stage, position, b.summary, kNe);
      break;
    case 410: {
      static const char* const kHeadings[] = {
          "Nachweis der Vertikalkomponente der Auflagerkraft",
          "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2005-01, 10.6.3 (5)"_cp,
          "Nachweis der Vertikalkomponente der Auflagerkraft gemäß DIN 1054:2010-12, A(9.8)"_cp};
      group = Get_Ergebnisgruppe(s == 2 ? EG_SLS : EG_GZ2);
      model = &result.vertical;
      heading = kHeadings[s];
      Build_Erddruck_Model(stage, group, model, 1, -1.0, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 1, 1, nullptr);
      break;
    }
    case 413: {
      static const char* const kHeadings[] = {
          "Nachweis des Erdwiderlagers",
          "Nachweis des Erdwiderlagers gemäß DIN 1054:2005-01, 10.6.3 (2)"_cp,
          "Nachweis des Erdwiderlagers gemäß DIN 1054:2010-12, A(9.5)"_cp};
      group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
      model = &result.resistance;
      heading = kHeadings[s];
      const FootArgs r = resistance_args(*c);
      Build_Erddruck_Model(stage, group, model, 1, r.b, r.c, 0, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 2, 1, nullptr);
      break;
    }
    case 414: {
      static const char* const kHeadings[] = {
          "Nachweis gegen Versinken der Bauteile",
          "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2005-01, 10.6.6"_cp,
          "Nachweis gegen Versinken der Bauteile gemäß DIN 1054:2010-12, A(9.6)"_cp};
      group = group_by_standard(s, EG_GZ2, EG_GZ1B, EG_GEO2);
      model = &result.sinking;
      heading = kHeadings[s];
      const WallData& w = c->wall;
      const double divisor = kind == 0   ? w.partial_factor_p
                             : kind == 1 ? w.girder_partial_factor_p
                                         : 1.4;
      Build_Erddruck_Model(stage, group, model, 1, divisor, 1.0, k, 1);
      Cur_Ergebnisgruppe = group;
      Cur_LoadModel = model;
      Calc_Wall_Beam(group, model, stage, 1, 1, nullptr);
      break;
    }
    default:
      return;
  }
  if (Begin_Nachweis_Output(path.c_str(), stage, heading, nullptr, id) == 0) return;
  std::FILE* file = Oli_Plot.Oli_File;
  double value = kNe;
  if (group != nullptr && group->cut) {
    Write_Nicht_Gefuehrt(file, kCutReason);
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  if (group != nullptr && Wall_Beam_Cut()) {
    Write_Nicht_Gefuehrt(file, beam_cut_reason(*group).c_str());
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  if (!Wall_Beam_Unsettled_Rows().empty()) {
    not_made_unsettled(file, Wall_Beam_Unsettled_Rows());
    set_entry(stage, position, b.summary, kNe);
    return;
  }
  const std::vector<AnkerDruck> druck =
      group != nullptr ? Find_Anker_Druck(*c, c->stages[static_cast<std::size_t>(stage)],
                                          static_cast<int>(group->rows.size()))
                       : std::vector<AnkerDruck>{};
  Print_Anker_Druck(file, stage, id, b.summary, druck);
  switch (b.ids[0]) {
    case 11:
    case 211:
      value = Nachweis_Wand_Ausnutzung(file, group, stage, id, &state.maximum, model);
      break;
    case 409:
      value = Nachweis_Verformung(file, group, stage, id, &state.maximum);
      break;
    case 410:
      value = Nachweis_Vertikalkraft(file, group, model, stage, id);
      break;
    case 413:
      value = Nachweis_Erdwiderlager(file, group, model, stage, id);
      break;
    case 414:
      if (kind == 0) value = Nachweis_Versinken(file, group, model, stage, id);
      else if (kind == 1) value = Nachweis_Versinken_Bohltraeger(file, 3, group, model, stage, id);
      break;  // a bored-pile wall gets the chapters without a value
    default:
      break;
  }
  Print_Anker_Druck_Ergebnis(file, druck);
  // Without load collectives (none generated, or an Esc during the generation) nothing was
  // checked, whatever the check answers.
  if (group == nullptr || group->rows.empty()) value = kNe;
  set_entry(stage, position, b.summary, value);
}

}  // namespace

// --- Public --------------------------------------------------------------------------------

AushubErgebnis* Get_Aushub_Ergebnis(int stage) {
  if (stage < 0 || stage >= Max_Stages) return nullptr;
  return &state.results[static_cast<std::size_t>(stage)];
}

void Free_Calc_Results() {
  Forget_Check_Tables();
  Forget_Anker_Druck(-1);
  Free_Beam_Result_Blocks();
  for (int k = 1; k <= Max_Stages; ++k) Delete_Stage_Result_Blocks(k);
}

void Init_Aushub_Results(int stage_count, int entries) {
  Oli_Reset_Literatur();
  Forget_Anker_Druck(-1);
  state.entries = std::max(entries, 1);
  state.summary.assign(static_cast<std::size_t>(std::max(stage_count, 0)), SummaryRows{});
  for (int k = 0; k < stage_count; ++k) {
    std::error_code ignored;
    std::filesystem::remove(Host_Path(Druckliste_Name(k).c_str()), ignored);
    size_summary(&state.summary[static_cast<std::size_t>(k)], state.entries);
  }
  take_input(component(), stage_count);
}

void Calc_Fusslagerung(int stage, Ergebnisgruppe* group, LoadModel* model) {
  ComponentData* c = component();
  if (c == nullptr || group == nullptr || model == nullptr) return;
  Aushubzustand& a = c->stages[static_cast<std::size_t>(stage)];
  if (c->layer_count <= 0) {
    Init_Message();
    Fill_Message("Berechnung nicht möglich:"_cp);
    Fill_Message("Es ist keine Bodenschicht definiert.");
    Draw_Message();
    throw Calc_Restart{0};
  }
  // A wall without section values would bend without stiffness and give any foot at all.
  if (!Wall_Section_Given(c->wall)) {
    Init_Message();
    Fill_Message("Berechnung nicht möglich:"_cp);
    Fill_Message("Die Wand hat keine Querschnittswerte (A, I).");
    Fill_Message("Bitte die Wandparameter prüfen."_cp);
    Draw_Message();
    throw Calc_Restart{0};
  }
  AushubErgebnis& result = state.results[static_cast<std::size_t>(stage)];
  result.lengthened = result.unlengthened = result.failed_u = result.held_u = result.deepest = 0.0;
  result.allowance_unsettled = false;
  result.allowance_moved = 0.0;
  Iteration it{stage, &a, group, model, foot_args(*c), &result};
  // The iterations read the load-case results of every trial depth, of the wall's table the
  // foot values alone (foot forces and moments): the trials leave out the envelopes and
  // make the wall's table for the foot point. They end without completing the last run:
  // the foot check reads no more than the trials did before it frees their blocks.
  struct TrialRuns {
    TrialRuns() {
      Set_Beam_Trial_Runs(1);
      Set_Beam_Foot_Table(1);
    }
    ~TrialRuns() {
      Set_Beam_Foot_Table(0);
      Set_Beam_Trial_Runs(0);
    }
  } trials;
  // An allowance that follows from the solution's forces is carried into another pass
  // while the seepage gradients it changes move it by more than the iterations' tolerance.
  const bool follows = Seepage_Follows_Foot(*c, a) && a.driving_depth_mode != 0;
  for (int pass = 0; pass < state.bounds.allowance_passes; ++pass) {
    switch (a.foot_support) {
      case 0: it.blum(); break;
      case 1: it.fixed_on_rock(); break;
      case 2: it.free_support(); break;
      default: break;  // the given foot depth stays
    }
    if (!follows || a.foot_support == 1 ||
        std::fabs(a.driving_depth_addition - it.carried) <= 0.005)
      break;
    // The last pass found its depth with the allowance of the pass before, which its own
    // solution moved by more than the tolerance: the chapter says so.
    if (pass + 1 == state.bounds.allowance_passes) {
      result.allowance_unsettled = true;
      result.allowance_moved = a.driving_depth_addition - it.carried;
    }
    it.carried = a.driving_depth_addition;
  }
  if (a.foot_support == 0 || a.foot_support == 2) it.lengthen_for_resistance();
  if (a.foot_support == 0 && result.lengthened > 0.0) it.blum_forces_at_foot();
}

int Calc_Aushub_Nachweis(Nachweis* check, int* position, void* context) {
  Stop_Calc_On_Signal();
  const Context* ctx = static_cast<const Context*>(context);
  const int id = Get_Nachweis_Typ(check);
  const std::string path = Druckliste_Name(ctx->stage);
  if (!Is_Nachweis_Wanted(id)) return 1;
  Calc_Nachweis_Typ = id;
  Fill_Ergebnisgruppen(ctx->stage, check);
  const int p = position != nullptr ? *position : 0;
  int answer = 1;
  const Branch* b = branch_of(id);
  if (b != nullptr && is_foot(id)) {
    foot_check(path, ctx->stage, ctx->first, p);
  } else if (b != nullptr && b->ids[0] == 411) {
    answer = slip_joint(path, ctx->stage, p, id, *b);
  } else if (b != nullptr) {
    other_check(path, ctx->stage, p, id, *b);
  }
  close_list_or_abandon();
  if (Cur_LoadModel != nullptr && !is_foot(id)) Free_Load_Model(Cur_LoadModel);
  Cur_LoadModel = nullptr;
  update_log();
  Calc_Nachweis_Typ = 0;
  return answer;
}

namespace {

void free_groups() {
  for (int g = 0; g < Ergebnisgruppe_Count; ++g) {
    Ergebnisgruppe* group = Get_Ergebnisgruppe(static_cast<ErgebnisgruppeId>(g));
    group->rows.clear();
    group->row_count = 0;
  }
}

void free_models(AushubErgebnis* r) {
  for (LoadModel& m : r->foot) Free_Load_Model(&m);
  for (LoadModel* m : {&r->characteristic, &r->wall, &r->vertical, &r->sinking, &r->resistance,
                       &r->deformation, &r->slip1, &r->slip2})
    Free_Load_Model(m);
}

// Whatever way the stage ends, the log window goes, the list is closed and the models and
// groups are freed.
class StageScope {
 public:
  // The check outputs of the stage choose the result components of their diagrams by the
  // result kinds of the wall's calculation (wall points and check values), also after a
  // beam calculation has ended.
  explicit StageScope(int stage) : stage_(stage), result_kinds_(Xtr_Result_Mask()) {
    Set_Xtr_Result_Mask(kWallResultKinds);
  }
  ~StageScope() {
    Set_Xtr_Result_Mask(result_kinds_);
    drop_list();
    close_log();
    free_models(&state.results[static_cast<std::size_t>(stage_)]);
    free_groups();
    Cur_LoadModel = nullptr;
    Cur_Ergebnisgruppe = nullptr;
    Calc_Nachweis_Typ = 0;
    Calc_Aushub_Nr = 0;
    Free_Beam_Result_Blocks();
  }
  StageScope(const StageScope&) = delete;
  StageScope& operator=(const StageScope&) = delete;

 private:
  static constexpr int kWallResultKinds = 9;
  int stage_;
  int result_kinds_;
};

}  // namespace

int Calc_Aushub(int stage, int first) {
  ComponentData* c = component();
  if (c == nullptr || stage < 0 || stage >= Max_Stages) return 0;
  try {
    const Wall_Calc_Running_Guard running;  // a confirmed Esc in a log row abandons the stage
    StageScope scope(stage);
    open_log();
    Drop_Aushub_Results(stage);
    Forget_Anker_Druck(stage);
    Calc_Aushub_Nr = stage + 1;
    Cur_Aushub = &c->stages[static_cast<std::size_t>(stage)];
    Build_Aushub_Nachweise(1, 1, stage);
    free_groups();
    Cur_Aushub->driving_depth_addition = 0.0;
    SummaryRows* rows = summary_of(stage);
    if (rows != nullptr) {
      size_summary(rows, std::max(Calc_Nachweis_Count, state.entries));
      rows->checks = Calc_Nachweis_Count;
      rows->calculated = true;
    }
    Context context{stage, first};
    Iterate_Nachweis(Cur_Nachweisgruppe, Calc_Aushub_Nachweis, &context);
    close_list_or_abandon();
    close_stage_bookmarks(stage);
    close_log();
    for (LoadModel& m : state.results[static_cast<std::size_t>(stage)].foot) Free_Load_Model(&m);
    free_groups();
    Bind_Aushub_Results(stage);
  } catch (const Calc_Restart&) {
    // The user has seen why; the run leaves no list and no value of the abandoned run.
    remove_stage_lists();
    give_input_back(c);
    state.summary.clear();
    Forget_Anker_Druck(stage);
    return 0;
  }
  return 1;
}

std::string Druckliste_Name(int k) {
  const char* prefix = Get_Component_Path();
  std::string name = prefix != nullptr ? prefix : "";
  if (k == -1) return name + "_sum.oli";
  if (k == -2) return name + "_all.oli";
  return name + "_" + std::to_string(k) + ".oli";
}

char* Get_Druckliste_Name(int k) {
  return Mem_Strdup(__FILE__, __LINE__, "null", Druckliste_Name(k).c_str());
}

double Get_Nachweis_Summary_Value(int stage, int position) {
  const SummaryRows* rows = summary_of(stage);
  if (rows == nullptr || position < 0 || position >= static_cast<int>(rows->values.size()))
    return kNe;
  return rows->values[static_cast<std::size_t>(position)];
}

const char* Get_Nachweis_Summary_Name(int stage, int position) {
  const SummaryRows* rows = summary_of(stage);
  if (rows == nullptr || position < 0 || position >= static_cast<int>(rows->names.size()))
    return "";
  return rows->names[static_cast<std::size_t>(position)].data();
}

int Write_Nachweis_Summary(int n) {
  Calc_Part_Scope timed(kPartPrint);
  n = std::clamp(n, 0, static_cast<int>(state.summary.size()));
  const std::string sum_path = Druckliste_Name(-1);
  const std::string all_path = Druckliste_Name(-2);
  // Row names from the first calculated stage, the row count from the last one.
  int names_from = -1, rows = 0;
  for (int k = 0; k < n; ++k) {
    const SummaryRows& r = state.summary[static_cast<std::size_t>(k)];
    if (!r.calculated) continue;
    if (names_from < 0) names_from = k;
    rows = r.checks - 1;
  }
  const int width = names_from >= 0
                        ? static_cast<int>(state.summary[static_cast<std::size_t>(names_from)].names.size())
                        : 0;
  for (int k = 0; k < n; ++k) {
    SummaryRows& r = state.summary[static_cast<std::size_t>(k)];
    size_summary(&r, width);
  }
  rows = std::clamp(rows, 0, std::max(width - 1, 0));
  if (width < 2) names_from = -1;

  std::vector<OliSpalte> columns;
  Oli_Alloc_Spalten(n + 1, &columns);
  std::snprintf(columns[0].title, sizeof columns[0].title, "Aushub");
  std::snprintf(columns[0].unit, sizeof columns[0].unit, "TXT Nachweis/Ausnutzung");
  columns[0].width = kNameSize;
  columns[0].decimals = 0;
  columns[0].data = names_from >= 0
                        ? state.summary[static_cast<std::size_t>(names_from)].names[1].data()
                        : nullptr;
  columns[0].stride = kNameSize;
  for (int j = 1; j <= n; ++j) {
    OliSpalte& col = columns[static_cast<std::size_t>(j)];
    std::snprintf(col.title, sizeof col.title, "A%d", j);
    std::snprintf(col.unit, sizeof col.unit, "-");
    col.width = 7;
    col.decimals = 3;
    SummaryRows& r = state.summary[static_cast<std::size_t>(j - 1)];
    col.data = r.values.size() > 1 ? &r.values[1] : nullptr;
    col.stride = sizeof(double);
    col.factor = 1.0;
  }
  std::FILE* sum = open_file(sum_path, "w+");
  if (sum == nullptr) {
    cannot_create(sum_path);
    state.summary.clear();
    return 1;
  }
  if (rows > 0 && names_from >= 0)
    OliTabelle(sum, n + 1, rows, columns.data(), nullptr, nullptr, 0, 4, nullptr, nullptr, 0,
               nullptr);
  Print_Anker_Druck_Zusammenfassung(sum);
  std::vector<bool> listed(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) listed[static_cast<std::size_t>(k)] = state.summary[static_cast<std::size_t>(k)].calculated;
  state.summary.clear();
  // A list cut short is removed after its box: the list of all lists must not include it.
  const auto not_written = [&] {
    std::error_code ignored;
    std::filesystem::remove(Host_Path(sum_path.c_str()), ignored);
    std::filesystem::remove(Host_Path(all_path.c_str()), ignored);
    return 1;
  };
  if (close_file(sum, sum_path) == 0) return not_written();

  std::FILE* all = open_file(all_path, "w+");
  if (all == nullptr) {
    cannot_create(all_path);
    return 1;
  }
  take_list(all, all_path);
  // A stage that was not calculated has no list to include.
  for (int k = 0; k < n; ++k)
    if (listed[static_cast<std::size_t>(k)])
      std::fprintf(all, "#INCLUDE\n %s\n", Druckliste_Name(k).c_str());
  OLI_setYPositionCM(all, 1, 0.6f);
  Oli_Heading(all, 1, "Zusammenfassung aller Nachweise");
  Print_Ersatzwerte(all, component());
  std::fprintf(all, "#INCLUDE\n %s\n", sum_path.c_str());
  Oli_Print_Literatur(all);
  Oli_Close_Bookmarks(all);
  return close_list() ? 0 : not_written();
}

int Begin_Nachweis_Output(const char* path, int stage, const char* heading, void* slip_joint,
                          int check_type) {
  Calc_Part_Scope timed(kPartPrint);
  std::FILE* file = path != nullptr ? open_file(path, "a+") : nullptr;
  if (file == nullptr) {
    if (path != nullptr) abandon_uncreated(path);
    return 0;
  }
  if (!close_list()) {
    free_buffer(file);
    std::fclose(file);
    throw Calc_Restart{0};
  }
  take_list(file, path);
  if (heading != nullptr) Oli_Heading(file, 2, "%s", heading);
  const ComponentData* c = component();
  LoadModel* model = Cur_LoadModel;
  if (c == nullptr || model == nullptr) return 1;
  if (slip_joint != nullptr) {
    Print_Gleitfuge_Literatur(file, 2, static_cast<const GleitfugeDaten*>(slip_joint));
    Print_Faktorisierungen(file, 3, c, stage);
    Print_Erddrucklasten_Querkraftnullpunkt(file, 3, c, 0, model);
  } else {
    Print_Faktorisierungen(file, 3, c, stage);
    if (check_type == 11 || check_type == 211) {
      Print_Ueberlagerte_Erddrucklasten_Aktiv(file, 3, c, stage, model);
    } else {
      Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv(file, 3, c, stage, model);
      Print_Ueberlagerte_Erddrucklasten_Resultierend(file, 3, c, stage, model);
    }
  }
  Print_Auflagerreaktionen(file, c, stage, model, 3);
  return 1;
}

void Drop_Aushub_Results(int stage) { Delete_Stage_Result_Blocks(stage + 1); }

void Bind_Aushub_Results(int stage) { Bind_Stage_Result_Sources(stage + 1); }

void Draw_Progress_Bar(int x1, int y, int x2) {
  make_colours();
  state.bar.x1 = x1;
  state.bar.y = y;
  state.bar.width = x2 - x1;
  draw_bar();
}

void Step_Progress_Bar(int position, int colours) {
  make_colours();
  const ProgressBar& b = state.bar;
  if (position < 0) {
    draw_bar();
    return;
  }
  // A bar that overflows starts again from its left end.
  if (b.width > 0 && position > b.width) position = (position - 1) % b.width + 1;
  if (BarFill* f = current_bar()) {
    f->position = position;
    f->set = std::clamp(colours, 0, 2);
  }
  update_log();
}

void Set_Blum_Row_Evaluation(int on) { state.blum_by_row = on != 0; }

void Set_Iteration_Bounds(int blum_steps, int free_steps, int fixity_steps, int allowance_passes) {
  const IterationBounds program;
  state.bounds.blum_steps = blum_steps > 0 ? blum_steps : program.blum_steps;
  state.bounds.free_steps = free_steps > 0 ? free_steps : program.free_steps;
  state.bounds.fixity_steps = fixity_steps > 0 ? fixity_steps : program.fixity_steps;
  state.bounds.allowance_passes = allowance_passes > 0 ? allowance_passes : program.allowance_passes;
}

void Reset_Stage_Calc() {
  // The writer's Oli_File belongs to whoever opened it last; the reset leaves it alone.
  for (AushubErgebnis& r : state.results) free_models(&r);
  state = State{};
  Forget_Anker_Druck(-1);
}
