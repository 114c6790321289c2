// The passes of a generator run and the collectives they make (see lkom_gen.h).
//
// A pass walks every state of the enumeration (lkom_states.cpp) and offers each admitted one:
// its entries are built into a scratch array and looked up in the run's duplicate tree first,
// so a state that repeats an earlier collective costs no allocation; only a new collective is
// made in Lkom_Collector and entered into the tree.
//
// Module state (Checkgen_State.lkom_gen): Gen_First_Lkom, the progress position, Gen_Shortcuts,
// the scratch collective, the run's count and stop flags, the state counter and the open progress
// bar.
#include "checkgen/lkom_gen.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "checkgen/checkgen_state.h"
#include "checkgen/gen_rules.h"
#include "checkgen/gen_state.h"
#include "checkgen/lkom_limits.h"
#include "checkgen/lkom_pass.h"
#include "checkgen/lkom_tree.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/progress_bar.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_tables.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/input.h"

namespace {

constexpr int kStatesPerMillion = 1000000;
constexpr int kMillionsBound = 2000000000;
constexpr int kEscKey = 27;
constexpr int kBusyCursor = 6;
constexpr int kProgressFont = 0x1002;

using RunState = LkomGenRunState;
RunState& run = Checkgen_State.lkom_gen.run;

Lkom& scratch = Checkgen_State.lkom_gen.scratch;

int rule_bit(int index) { return index == 0 ? 1 : index == 1 ? 2 : index == 2 ? 4 : 8; }
int doubled(int index) { return index == 0 ? 1 : 2 * index; }

// Entries of the current state: load cases whose state is not 0 with a factor other than 0,
// then for a nonlinear type the applied imperfections whose factor row is used.
void fill_entries(std::vector<LkomEntry>& entries, int pass_value) {
  entries.clear();
  for (int r = 0; r < Lastf_Rows_Used; ++r) {
    const int s = Lastf_Rows[r].work[kLastfWorkState];
    if (s == 0) continue;
    const LkomRowFactors& f = Gen_Run.rows[r];
    const double psi = Lkom_Entry_Psi(r, pass_value);
    const double gamma = s == 2 ? f.gamma_sup : f.gamma_inf;
    const double factor = psi * gamma;
    if (factor == 0.0) continue;
    entries.push_back({Lastf_Rows[r].nr, 0, psi, gamma, factor});
  }
  if (!Gen_Run.nonlinear) return;
  for (int i = 0; i < Imperf_Rows_Used; ++i) {
    const ImperfRow& m = Imperf_Rows[i];
    if (m.work[kImperfWorkApplied] != 2 || !Gen_Run.imperf_used[i]) continue;
    const double gamma = Gen_Run.imperf_factor[i] * m.work[kImperfWorkSign];
    entries.push_back({-m.nr, 0, 1.0, gamma, gamma});
  }
}

// A collective in the collector with the fields of the generator and the given entries.
Lkom* make_collective(int number, int pass_value, const std::vector<LkomEntry>& entries) {
  Nchw* collector = Get_Lkom_Collector();
  Lkom* l = Create_Lkom(collector);
  if (l == nullptr) return nullptr;
  char name[kExtrNameLength + 1];
  std::snprintf(name, sizeof name, "Lastkollektiv Auto #%d", number);
  Set_Padded_Name(l->name, kExtrNameLength, name);
  const NchwTyp* typ = Gen_Nchw_Typ();
  l->nr = number;
  l->rule = rule_bit(Gen_Superposition);
  l->rule_default = typ != nullptr ? typ->rule_default : 0;
  l->gen_value = pass_value;
  l->kind = doubled(Gen_Check_Kind);
  l->kind_default = typ != nullptr ? typ->kind_default : 0;
  l->komb = doubled(Gen_Combination);
  l->komb_default = typ != nullptr ? typ->komb_default : 0;
  l->komb_index = Gen_Combination;
  l->nchw = collector;
  if (!entries.empty()) l->entries.assign(entries.begin(), entries.end());
  l->n_rows = static_cast<int>(entries.size());
  ++collector->n_lkom;
  return l;
}

// Offers the current state: 1 a new collective was kept, 0 it was empty or a duplicate, -1 it
// could not be made (the run ends).
int offer_state(int pass_value) {
  fill_entries(scratch.entries, pass_value);
  scratch.n_rows = static_cast<int>(scratch.entries.size());
  if (scratch.n_rows == 0 || Lkom_Is_Duplicate(&scratch)) return 0;
  Lkom* l = make_collective(run.count + 1, pass_value, scratch.entries);
  if (l == nullptr) return -1;
  if (RBTreeInsert() == 0) return 0;
  if (Gen_First_Lkom == nullptr) Gen_First_Lkom = l;
  ++run.count;
  if (run.bar >= 0 && Lkom_Limit_Gen > 0) {
    const int shown = LKOM_RBTree != nullptr ? LKOM_RBTree->n_nodes : run.count;
    Set_Progress_Bar(run.bar, static_cast<double>(shown) / Lkom_Limit_Gen);
  }
  return 1;
}

void draw_progress_text(const char* text) {
  Pop_RFont(kProgressFont);
  if (run.shown[0] != '\0') {
    pxFgc(GetZEPColor(-1));
    pxText(Gen_Progress_X, Gen_Progress_Y - 4, run.shown, static_cast<int>(std::strlen(run.shown)));
  }
  std::snprintf(run.shown, sizeof run.shown, "%s", text);
  if (run.shown[0] != '\0') {
    pxFgc(BLACK_CI);
    pxText(Gen_Progress_X, Gen_Progress_Y - 4, run.shown, static_cast<int>(std::strlen(run.shown)));
  }
  Push_RFont();
  pxFlsh();
}

// The state counter and the Esc poll of the leading-action passes; true when the run ends.
bool count_state() {
  if (++run.states == kStatesPerMillion) {
    run.states = 0;
    ++run.millions;
    if (Nchw_Tree_Window != nullptr) {
      char text[128];
      std::snprintf(text, sizeof text,
                    "%d Millionen Fälle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]"_cp,
                    run.millions, run.count);
      draw_progress_text(text);
    }
    if (run.millions > kMillionsBound) return true;
  }
  if (hitkey() != -1 && getkey() == kEscKey) {
    Gen_Run_Interrupted = 1;
    return true;
  }
  return false;
}

// One pass over every state. Limit rules: a new collective beyond the limit ends the pass.
void run_pass(const LkomPass& pass, bool counting) {
  Begin_Lkom_Pass(pass, Gen_Shortcuts.freeze_unused);
  First_Lkom_State();
  do {
    if (counting && count_state()) {
      run.stop = true;
      return;
    }
    if (!Lkom_State_Admitted(pass)) continue;
    const int outcome = offer_state(pass.value);
    if (outcome < 0) {
      run.stop = true;
      return;
    }
    if (outcome > 0 && run.count > Lkom_Limit_Gen) return;
  } while (Advance_Lkom_State());
}

bool over_limit() { return run.count > Lkom_Limit_Gen; }

void begin_branch() {
  setMouseCursor(kBusyCursor, 0);
  Select_Gen_Nchw();
}

void generate_din18800() {
  begin_branch();
  if (Gen_Main_Combinations) run_pass({LkomPass::kPlain, -1, 0}, false);
  for (int a = 0; a < Einw_Rows_Used && !run.stop; ++a) {
    if (!Einw_Rows[a].selected) continue;
    run_pass({LkomPass::kSecondary, a, 1}, false);
    if (over_limit()) run.stop = true;
  }
}

void generate_characteristic() {
  begin_branch();
  run_pass({LkomPass::kPlain, -1, 0}, false);
}

}  // namespace

void Select_Gen_Nchw() {
  Nchw* collector = Lkom_Collector;
  if (collector == nullptr) {
    Get_Lkom_Collector();
    return;
  }
  while (collector->lkom_first != nullptr) Free_Lkom(collector->lkom_first);
  collector->n_lkom = 0;
}

Lkom* Create_Lkom_Auto(int number, int pass_value) {
  fill_entries(scratch.entries, pass_value);
  return make_collective(number, pass_value, scratch.entries);
}

void Generate_Lkoms_Progress() {
  begin_branch();
  pxFlsh();
  bool candidates = false;
  for (int a = 0; a < Einw_Rows_Used; ++a)
    if (Einw_Rows[a].kind != 1 && Einw_Rows[a].selected) candidates = true;
  for (int a = 0; a < Einw_Rows_Used && !run.stop; ++a) {
    const bool candidate = Einw_Rows[a].kind != 1 && Einw_Rows[a].selected;
    if (candidates && !candidate) continue;
    run_pass({LkomPass::kLeading, a, a}, true);
    if (over_limit()) run.stop = true;
  }
  if (run.shown[0] != '\0') draw_progress_text("");
}

void Do_Generate_Lkoms() {
  const int without_imperf = Gen_Without_Imperf;
  Create_Lkom_RBTree();
  if (Imperf_Rows_Used == 0) Gen_Without_Imperf = 1;
  run = RunState{};
  Gen_Run_Interrupted = 0;
  Gen_First_Lkom = nullptr;
  if (Nchw_Tree_Window != nullptr) {
    const bool centred = Gen_Progress_X <= 0;
    run.bar = centred ? Open_Progress_Bar(NPIXEL_X / 2 - 100, NPIXEL_Y / 2 - 4, 200, 1)
                      : Open_Progress_Bar(Gen_Progress_X, Gen_Progress_Y, 477, 0);
  }
  Prepare_Lkom_Run();

  if (Gen_Superposition == 2)
    generate_din18800();
  else if (Gen_Superposition == 3)
    generate_characteristic();
  else
    Generate_Lkoms_Progress();

  setMouseCursor(0, 0);
  Gen_First_Lkom = nullptr;
  N_GENERATED_LKOMS_EXIST = run.count;
  Gen_Without_Imperf = without_imperf;
  for (int a = 0; a < Einw_Rows_Used; ++a) Einw_Rows[a].selected = 1;
  if (run.bar >= 0) Close_Progress_Bar(run.bar);
  run.bar = -1;
  if (LKOM_RBTree != nullptr && LKOM_RBTree->n_nodes != N_GENERATED_LKOMS_EXIST) {
    std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]",
                LKOM_RBTree->n_nodes, N_GENERATED_LKOMS_EXIST);
    std::fflush(stdout);
  }
  Release_Lkom_RBTree();
}

void Generate_Rule_Lkoms(const LkomGen* rule) {
  Load_LkomGen(rule);
  Build_Factor_Tables();
  Load_Factor_Tables(rule);
  Do_Generate_Lkoms();
}

void Generate_Lkoms_Keep_Selection() {
  // Every row keeps its own mark, however many actions the rule has.
  std::vector<int>& kept = Checkgen_State.lkom_gen.kept;
  kept.resize(static_cast<std::size_t>(Einw_Rows_Used));
  for (int a = 0; a < Einw_Rows_Used; ++a) kept[a] = Einw_Rows[a].selected;
  Do_Generate_Lkoms();
  for (int a = 0; a < Einw_Rows_Used; ++a) Einw_Rows[a].selected = kept[a];
}
