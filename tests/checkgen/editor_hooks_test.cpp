// The seams of the load model and the annex sets into the editors: with them registered the
// annex factor transfer regenerates the editor's rules and hands back the rule page's redraw;
// without them it reports 1 and touches nothing.
#include "checkgen/editor_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <filesystem>
#include <utility>
#include <vector>

#include "annex/ec0_factors.h"
#include "base/component_files.h"
#include "checkgen/calc_exchange.h"
#include "checkgen/library.h"
#include "checkgen/nchw_block.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "exchange_sets.h"
#include "factor_structure.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "printlist/golden.h"
#include "katalog_home.h"
#include "loads/check_file.h"
#include "loads/check_model.h"
#include "loads/editor_bridge.h"
#include "loads/generation_rule.h"
#include "loads/group_list.h"
#include "loads/load_model.h"
#include "loads/nachweise_block.h"
#include "support/file_bytes.h"

namespace {

class EditorHooks : public FactorTest {
 protected:
  // A check of the list whose standard extremisation rule holds a stale row for action 1.
  void SetUp() override {
    FactorTest::SetUp();
    Einw* g = Action(1, 1, 1);
    Make_Lastf(1, g, nullptr, "G");
    Publish_Einw_Tables(0);
    Nchw* n = Listed_Check(50, 2);
    extr_ = Create_Extr(n);
    extr_->origin = 1;
    extr_->rows = {{1, 9.0, 9.0, 9.0, 9.0}};
    extr_->n_rows = 1;
    n->n_extr = 1;
  }
  Extr* extr_ = nullptr;
};

TEST_F(EditorHooks, AnnexTransferWithoutHooksTouchesNoRule) {
  EXPECT_EQ(Apply_NAD_EC2_Factors(), 1);
  EXPECT_DOUBLE_EQ(extr_->rows[0].gamma_sup, 9.0);
}

TEST_F(EditorHooks, LoadEditorCountsTheCheckEditorsChecksOnceRegistered) {
  EXPECT_EQ(Einw_Nchw_Count(), 0) << "unregistered: none";
  Register_Editor_Hooks();
  EXPECT_EQ(Einw_Nchw_Count(), 1);
}

TEST_F(EditorHooks, AnnexTransferRegeneratesTheRulesAndRedrawsThePage) {
  Register_Checkgen();  // the composition root's way in
  EXPECT_EQ(Apply_NAD_EC2_Factors(), 0) << "no rule page shown: the redraw answers 0";
  ASSERT_EQ(extr_->n_rows, 1);
  EXPECT_DOUBLE_EQ(extr_->rows[0].gamma_sup, 1.35);  // EN 1990 Table A1.2(B), γG,sup

  static int redraws = 0;
  redraws = 0;
  Set_Extr_Page_Redraw([] { return ++redraws + 6; });
  Extr_Page = extr_;
  extr_->rows[0].gamma_sup = 9.0;
  EXPECT_EQ(Apply_NAD_EC2_Factors(), 7) << "the redraw's result is handed back";
  EXPECT_EQ(redraws, 1);
  EXPECT_DOUBLE_EQ(extr_->rows[0].gamma_sup, 1.35);
  Extr_Page = nullptr;
}

// --- Generation of a calculation-side rule through the real editors ---------------------

// The calculation side's sets: action G (id 1) with load case 3, action Q (id 2) with load
// case 4, and one check of catalogue type 10 whose standard extremisation rule asks for the
// characteristic superposition with user-defined load-case factors G 1.35/1.0, Q 1.5/0.
class HookedGeneration : public KatalogHome {
 protected:
  void SetUp() override {
    KatalogHome::SetUp();
    Install("nchw_katalog.def", "nachweis.def");
    Set_Component_Path(dir_.file("W1").c_str());
    Make_G_Q_Actions(3, 4, &lf_g_, &lf_q_);
    Cur_Nachweisgruppe = Create_Nachweisgruppe();
    Nachweis* check = Create_Nachweis_In(Cur_Nachweisgruppe, 0, 1, 1, "N", 10, nullptr);
    extr_ = Add_Characteristic_Rule(check, 10, 3, 4);
  }

  Lastfall* lf_g_ = nullptr;
  Lastfall* lf_q_ = nullptr;
  Extremierung* extr_ = nullptr;
};

TEST_F(HookedGeneration, GroupsOfTheRulePointAtTheCalculationSidesLoadCases) {
  Register_Editor_Hooks();
  ASSERT_NE(extr_, nullptr);
  ASSERT_EQ(Get_NwGenerationRule(extr_)->choice_a, 3);
  // {1.0 G}, {1.35 G}, {1.0 G, 1.5 Q}, {1.35 G, 1.5 Q}
  ASSERT_EQ(Count_Extremierung_Gruppe(extr_), 4);
  std::vector<std::vector<std::pair<const Lastfall*, double>>> groups;
  for (int i = 0; i < 4; ++i) {
    LastkollektivGruppe* group = Get_Extremierung_Gruppe(extr_, i);
    ASSERT_NE(group, nullptr);
    std::vector<std::pair<const Lastfall*, double>> entries;
    for (int k = 0; k < Count_GruppenEintrag(group); ++k) {
      const GruppenEintrag* e = Get_GruppenEintrag(group, k);
      entries.emplace_back(static_cast<const Lastfall*>(e->target), e->factor[0]);  // γ
    }
    groups.push_back(entries);
  }
  const auto has = [&](std::vector<std::pair<const Lastfall*, double>> want) {
    for (const auto& got : groups) {
      if (got.size() != want.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < got.size(); ++k)
        same = same && got[k].first == want[k].first &&
               std::abs(got[k].second - want[k].second) < 1e-6;  // read in single precision
      if (same) return true;
    }
    return false;
  };
  EXPECT_TRUE(has({{lf_g_, 1.0}}));
  EXPECT_TRUE(has({{lf_g_, 1.35}}));
  EXPECT_TRUE(has({{lf_g_, 1.0}, {lf_q_, 1.5}}));
  EXPECT_TRUE(has({{lf_g_, 1.35}, {lf_q_, 1.5}}));
  for (const auto& file : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_EQ(file.path().extension(), ".def") << "no exchange file beside the component";
}

// Factor items of both parts reach the editor's lists they belong to: load cases (part A)
// into list_a, actions (part B) into list_b.
TEST_F(HookedGeneration, FactorItemsReachTheEditorsListsByKind) {
  Register_Editor_Hooks();
  NwGenerationRule* rule = Get_NwGenerationRule(extr_);
  ASSERT_TRUE(Resize_NwGenerationRule(rule, rule->row_count, 2, 1, 0));
  rule->items[2] = {{2, 1}, {0.7f, 0.5f, 1.5f, 0.0f}};  // action Q
  TestFile file = File_With("");
  ASSERT_EQ(Write_Nachweisgruppe_2003(file.get()), 1);
  std::rewind(file.get());
  ASSERT_EQ(Read_Nchw_2003(file.get()), 1);
  ASSERT_NE(Nchw_Head, nullptr);
  const LkomGen* read = Nchw_Head->gen_first;
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->list_a.size(), 2u);
  EXPECT_EQ(read->list_a[0].nr, 3);
  EXPECT_EQ(read->list_a[1].nr, 4);
  ASSERT_EQ(read->list_b.size(), 1u);
  EXPECT_EQ(read->list_b[0].nr, 2);
  EXPECT_DOUBLE_EQ(read->list_b[0].psi_sub, 0.5);
}

// --- The sync of a stage's check set through the editors -------------------------------

int sync_errors = 0;
void count_sync_error(int code) { sync_errors += code == 3; }

class Sync : public HookedGeneration {
 protected:
  void SetUp() override {
    HookedGeneration::SetUp();
    Register_Editor_Hooks();
    sync_errors = 0;
    Set_Exchange_Error_Hook(count_sync_error);
  }
  // Only the catalogue lies in the data directory: no exchange file beside the component.
  void Expect_No_Exchange_File() {
    for (const auto& file : std::filesystem::directory_iterator(dir_.path()))
      EXPECT_EQ(file.path().filename(), "nachweis.def");
  }
};

TEST_F(Sync, CheckSetComesBackWithItsGeneratedGroups) {
  Nachweisgruppe* old = Cur_Nachweisgruppe;
  ASSERT_EQ(Sync_Nachweisgruppe_Via_Editor(), 1);
  ASSERT_NE(Cur_Nachweisgruppe, old);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, 0);
  ASSERT_EQ(Count_Extremierung(check), 1);
  Extremierung* e = Get_Extremierung(check, 0);
  EXPECT_EQ(e->type_id, kNwStandardTypeId);
  EXPECT_EQ(Get_NwGenerationRule(e)->group_count, 4) << "the editor's count";
  EXPECT_EQ(Count_Extremierung_Gruppe(e), 4);
  EXPECT_GT(Count_Nchw(), 0) << "the editor's lists stay filled";
  EXPECT_EQ(sync_errors, 0);
  Expect_No_Exchange_File();
}

// The print list of the current sets goes through the editors as the sync does, without
// generating into the set and without the error hook.
TEST_F(Sync, PrintListOfTheCurrentSets) {
  const std::string printed = golden::Record([](FILE* f) { EXPECT_EQ(Print_Nachweise(f), 1); });
  EXPECT_NE(printed.find(" Nachweis 1: N"), std::string::npos) << printed;
  EXPECT_NE(printed.find(" Generierungsvorschrift zum Nachweis 1"), std::string::npos);
  EXPECT_EQ(Print_Nachweise(nullptr), 0);
  std::filesystem::remove(dir_.file("nachweis.def"));
  Reset_Nw_Katalog();
  EXPECT_EQ(golden::Record([](FILE* f) { EXPECT_EQ(Print_Nachweise(f), 0); }), "");
  EXPECT_EQ(sync_errors, 0);
  Expect_No_Exchange_File();
}

TEST_F(Sync, EmptySetsGiveEmptyListsAndTables) {
  Free_Einwirkungsgruppe(Cur_Einwirkungsgruppe);
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
  Free_Nachweisgruppe(Cur_Nachweisgruppe);
  Cur_Nachweisgruppe = Create_Nachweisgruppe();
  ASSERT_EQ(Sync_Nachweisgruppe_Via_Editor(), 1);
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 0);
  EXPECT_EQ(Count_Nchw(), 0);
  EXPECT_EQ(Einw_Rows_Used, 0);
  EXPECT_EQ(Lastf_Rows_Used, 0);
  Expect_No_Exchange_File();
}

TEST_F(Sync, MissingCatalogueKeepsTheSetAndFails) {
  std::filesystem::remove(dir_.file("nachweis.def"));
  Nachweisgruppe* old = Cur_Nachweisgruppe;
  const std::size_t boxes = Winlib_Boxes().size();
  EXPECT_EQ(Sync_Nachweisgruppe_Via_Editor(), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, old);
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1) << "no check vanishes";
  EXPECT_EQ(sync_errors, 1);
  EXPECT_GT(Winlib_Boxes().size(), boxes) << "the catalogue's own message";
  EXPECT_EQ(Copy_Sets_To_Editor(), 0);
  EXPECT_EQ(sync_errors, 2);
}

TEST_F(Sync, ChecksOfUnknownTypeAreNamedOncePerRun) {
  Create_Nachweis_In(Cur_Nachweisgruppe, 0, 2, 2, "Fremd", 77, nullptr);
  ASSERT_EQ(Sync_Nachweisgruppe_Via_Editor(), 1);
  std::vector<const WinlibBox*> warnings;
  for (const WinlibBox& box : Winlib_Boxes())
    if (box.title == "Warnung") warnings.push_back(&box);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0]->lines.back(), "Nachweisart 77");
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1) << "the known check goes on";
  Create_Nachweis_In(Cur_Nachweisgruppe, 0, 2, 2, "Fremd", 77, nullptr);
  ASSERT_EQ(Sync_Nachweisgruppe_Via_Editor(), 1);
  std::size_t count = 0;
  for (const WinlibBox& box : Winlib_Boxes()) count += box.title == "Warnung";
  EXPECT_EQ(count, 1u) << "the next stage does not repeat it";
}

TEST_F(Sync, CopyThroughTheEditorLeavesTheCurrentSets) {
  Nachweisgruppe* set = Cur_Nachweisgruppe;
  Einwirkungsgruppe* actions = Cur_Einwirkungsgruppe;
  Cur_Nachweisgruppe = nullptr;
  Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();  // another stage's, empty
  Einwirkungsgruppe* other = Cur_Einwirkungsgruppe;
  Nachweisgruppe* copy = Copy_Nachweisgruppe(set, actions);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, set);
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);
  EXPECT_EQ(Cur_Einwirkungsgruppe, other);
  ASSERT_EQ(Count_Nachweis(copy), 1);
  EXPECT_EQ(Count_Nachweis(set), 1) << "the original stays whole";
  EXPECT_EQ(Standard_Rule_Of(Get_Extremierung(Get_Nachweis(copy, 0), 0))->choice_a, 3);
  Free_Nachweisgruppe(copy);
  Free_Nachweisgruppe(set);
  Free_Einwirkungsgruppe(other);
  Cur_Einwirkungsgruppe = actions;
  Expect_No_Exchange_File();
}

// The wall's hand-over: the given sets pass through the editors and the new set comes back;
// the current sets and the given set stay as they were.
TEST_F(Sync, HandOverOfGivenSetsReturnsTheNewSetAndKeepsTheCurrentOnes) {
  Nachweisgruppe* set = Cur_Nachweisgruppe;
  Einwirkungsgruppe* actions = Cur_Einwirkungsgruppe;
  Cur_Nachweisgruppe = nullptr;
  Cur_Einwirkungsgruppe = nullptr;
  std::filesystem::remove(dir_.file("nachweis.def"));
  EXPECT_EQ(Sync_Nachweisgruppe_Of(set, actions), set) << "failed: the given set is kept";
  EXPECT_EQ(sync_errors, 1);

  Install("nchw_katalog.def", "nachweis.def");
  Nachweisgruppe* synced = Sync_Nachweisgruppe_Of(set, actions);
  ASSERT_NE(synced, nullptr);
  ASSERT_NE(synced, set);
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);
  EXPECT_EQ(Cur_Einwirkungsgruppe, nullptr);
  EXPECT_EQ(Count_Nachweis(set), 1) << "the given set is the caller's to free";
  ASSERT_EQ(Count_Nachweis(synced), 1);
  Extremierung* e = Get_Extremierung(Get_Nachweis(synced, 0), 0);
  EXPECT_EQ(Get_NwGenerationRule(e)->group_count, 4) << "generated";
  EXPECT_EQ(sync_errors, 1);
  Free_Nachweisgruppe(set);
  Cur_Nachweisgruppe = synced;
  Cur_Einwirkungsgruppe = actions;
  Expect_No_Exchange_File();
}

// An input file's check set becomes current and is synced at once; appended to a current
// set, its checks join those there.
TEST_F(Sync, CheckSetOfAnInputFile) {
  TestFile file = File_With("");
  ASSERT_EQ(Write_Nachweisgruppe(file.get(), Cur_Nachweisgruppe), 1);
  std::rewind(file.get());
  ASSERT_EQ(Read_Nachweisgruppe_Into_Current(file.get()), 1);
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 2);
  EXPECT_EQ(Count_Nchw(), 2) << "synced";

  std::rewind(file.get());
  ASSERT_EQ(Read_Current_Nachweisgruppe(file.get()), 1);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  Extremierung* e = Get_Extremierung(Get_Nachweis(Cur_Nachweisgruppe, 0), 0);
  EXPECT_EQ(Get_NwGenerationRule(e)->group_count, 4) << "the editor's count after the sync";

  TestFile empty = File_With("");
  EXPECT_EQ(Read_Current_Nachweisgruppe(empty.get()), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, nullptr);
}

// --- Editing the load structure with a scripted dialog -----------------------------------

EinwArgs seen_args;
bool seen_null_args = false;
std::function<int()> dialog_script;
int scripted_dialog(EinwArgs* args) {
  seen_null_args = args == nullptr;
  if (args != nullptr) seen_args = *args;
  return dialog_script();
}
Lastf* editor_lastf(int id) {
  for (Lastf* l = Lastf_Head; l != nullptr; l = l->next)
    if (l->id == id) return l;
  return nullptr;
}

class EditEinwirkungen : public Sync {
 protected:
  void SetUp() override {
    Sync::SetUp();
    seen_args = EinwArgs{};
    Set_Einw_Dialog(scripted_dialog);
  }
};

TEST_F(EditEinwirkungen, CancelLeavesTheLoadStructure) {
  Einwirkungsgruppe* before = Cur_Einwirkungsgruppe;
  dialog_script = [] { return 0; };
  EXPECT_EQ(Edit_Einwirkungen_Default(), 0);
  // The wall's request: 40 | 0xA40, for the editor | 0x9E0.
  EXPECT_EQ(seen_args.flags, 0xBE8);
  EXPECT_EQ(seen_args.cur_einw, -1);
  EXPECT_EQ(seen_args.given_lastf, -1);
  EXPECT_EQ(seen_args.cur_imperf, -1);
  EXPECT_EQ(seen_args.modes, (std::vector<int>{0}));
  EXPECT_EQ(seen_args.lastf_types, (std::vector<int>{1, 999, 2}));
  EXPECT_EQ(seen_args.ordner_kinds, (std::vector<int>{0, 999, 1, 2}));
  EXPECT_EQ(Cur_Einwirkungsgruppe, before);
  EXPECT_EQ(Count_All_Lastfall(Cur_Einwirkungsgruppe), 2);
  EXPECT_EQ(Einw_Head, nullptr) << "the editor's lists are emptied";
  EXPECT_EQ(Lastf_Head, nullptr);
  EXPECT_EQ(sync_errors, 0) << "a cancelled edit tells the hook 1, not 3";
  Expect_No_Exchange_File();
}

TEST_F(EditEinwirkungen, RenamedLoadCaseKeepsItsIdentityAndTheChecksFollow) {
  Nachweisgruppe* checks = Cur_Nachweisgruppe;
  dialog_script = [] {
    Lastf* l = editor_lastf(3);
    if (l == nullptr) return 0;
    std::strcpy(l->name, "Eigenlast");
    return 1;
  };
  EinwEditRequest request;  // the editor's own defaults, no action shown
  request.lastf = lf_g_;
  request.einw = lf_g_->owner;
  EXPECT_EQ(Edit_Einwirkungen(&request), 1);
  EXPECT_EQ(seen_args.given_lastf, 3);
  EXPECT_EQ(Find_Lastfall(Cur_Einwirkungsgruppe, 3), lf_g_) << "the same record";
  EXPECT_STREQ(lf_g_->head.name, "Eigenlast");
  EXPECT_EQ(request.lastf, lf_g_);
  EXPECT_NE(Cur_Nachweisgruppe, checks) << "the sync made a new check set";
  Extremierung* e = Get_Extremierung(Get_Nachweis(Cur_Nachweisgruppe, 0), 0);
  EXPECT_EQ(Get_NwGenerationRule(e)->group_count, 4);
  EXPECT_EQ(Einw_Head, nullptr);
  Expect_No_Exchange_File();
}

int delete_editor_lastf(int id) {
  Lastf* l = editor_lastf(id);
  if (l == nullptr) return 0;
  Unlink_Lastf(l);
  Free_Lastf(l);
  return 1;
}

TEST_F(EditEinwirkungen, ActionWithoutLoadCasesLeftGivesWayToTheFirstWithOne) {
  dialog_script = [] { return delete_editor_lastf(4); };
  EinwEditRequest request;
  request.lastf = lf_q_;
  request.einw = lf_q_->owner;
  ASSERT_EQ(Edit_Einwirkungen(&request), 1);
  EXPECT_EQ(Find_Lastfall(Cur_Einwirkungsgruppe, 4), nullptr);
  EXPECT_EQ(request.lastf, lf_g_);
  EXPECT_EQ(request.einw, lf_g_->owner);
}

TEST_F(EditEinwirkungen, ShownLoadCaseDeletedLeavesTheFirstOfTheSameAction) {
  Einwirkung* q = lf_q_->owner;
  Lastfall* second_q = Create_Lastfall_In(q, 0, 5, 5, "Wind", 0, nullptr, nullptr);
  dialog_script = [] { return delete_editor_lastf(4); };
  EinwEditRequest request;
  request.lastf = lf_q_;
  request.einw = lf_q_->owner;
  ASSERT_EQ(Edit_Einwirkungen(&request), 1);
  EXPECT_EQ(request.lastf, second_q);
  EXPECT_EQ(request.einw, q);
}

// The lists of a sheet follow the edit: after a cancel the given load case (its action
// taken from it) is shown again; after the shown action lost its last load case the first
// action with one is, and the refilled lists are active.
TEST_F(EditEinwirkungen, SheetListsShowTheChosenActionAndLoadCase) {
  dialog_script = [] { return 0; };
  Einwirkung* action = nullptr;
  Lastfall* lastfall = lf_q_;
  int einw_pos = -7, lastf_pos = -7;
  EXPECT_EQ(Edit_Einwirkungen_For_Lists(-1, -1, &action, &lastfall, &einw_pos, &lastf_pos), 0);
  EXPECT_EQ(seen_args.given_einw, 2);
  EXPECT_EQ(action, lf_q_->owner);
  EXPECT_EQ(lastfall, lf_q_);
  EXPECT_EQ(einw_pos, 1);
  EXPECT_EQ(lastf_pos, 0);

  Define_Prop_Sheet(0, 0, 500, 400, 1, 0, "Lastfall", 8, 1);
  int einw_choice = 0, lastf_choice = 0;
  const int einw_list = Add_Stringlist_to_PS(10, 30, -1, 5, 30, 6, 10, &einw_choice);
  const int lastf_list = Add_Stringlist_to_PS(260, 30, -1, 6, 30, 6, 10, &lastf_choice);
  Activate_Prop_Sheet();
  dialog_script = [] { return delete_editor_lastf(4); };
  EXPECT_EQ(Edit_Einwirkungen_For_Lists(einw_list, lastf_list, &action, &lastfall, &einw_choice,
                                        &lastf_choice),
            1);
  EXPECT_EQ(action, lf_g_->owner);
  EXPECT_EQ(lastfall, lf_g_);
  EXPECT_EQ(einw_choice, 0);
  EXPECT_EQ(lastf_choice, 0);
  EXPECT_EQ(ActivState_of_Button_PS(einw_list), 1);
  EXPECT_EQ(ActivState_of_Button_PS(lastf_list), 1);
  std::vector<std::string> drawn;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) drawn.push_back(t.text);
  for (const char* text : {"1: G", "2: Q", "3: Eigengewicht"})
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end()) << text;
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "4: Verkehr"), drawn.end());
  Undefine_Prop_Sheet();
}

TEST_F(EditEinwirkungen, TheSeparateEditorProgramIsNeverStarted) {
  dialog_script = [] { return 1; };
  EinwEditRequest request;
  request.flags = kEwReqProgram;
  EXPECT_EQ(Edit_Einwirkungen(&request), 0);
  EXPECT_FALSE(seen_null_args) << "no dialog either";
  EXPECT_EQ(seen_args.flags, 0);
  EXPECT_EQ(Einw_Head, nullptr);
  Expect_No_Exchange_File();
}

// The check editor's dialog on the exchanged sets, driven by scripted events.
int edit_errors = 0;
void count_edit_error(int code) { edit_errors += code == 2; }

class EditNachweise : public Sync {
 protected:
  void SetUp() override {
    Sync::SetUp();
    edit_errors = 0;
    Set_Exchange_Error_Hook(count_edit_error);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  static void Script(std::initializer_list<const char*> lines) {
    for (const char* line : lines) ASSERT_TRUE(Winlib_Queue(line)) << line;
  }
  static bool Drawn(const char* text) {
    return std::any_of(Winlib_Drawn_Texts().begin(), Winlib_Drawn_Texts().end(),
                       [&](const WinlibDrawnText& t) { return t.text == text; });
  }
};

TEST_F(EditNachweise, CheckDeactivatedInTheEditorComesBackInactive) {
  Nachweis* check = Get_Nachweis(Cur_Nachweisgruppe, 0);
  ASSERT_EQ(check->head.type & kNwInactive, 0);
  NchwEditRequest request;
  request.options = kWallNwEditFlags;
  request.check = check;
  // The check's page is shown first: its box "aktiviert" (16), then "Ende Nachweise".
  Script({"button 16", "button 11"});
  EXPECT_EQ(Edit_Nachweise(&request), 1);
  ASSERT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 1);
  Nachweis* back = Get_Nachweis(Cur_Nachweisgruppe, 0);
  EXPECT_NE(back->head.type & kNwInactive, 0);
  EXPECT_EQ(request.check, back) << "the check the editor left, in the new set";
  EXPECT_EQ(edit_errors, 0);
  Expect_No_Exchange_File();
}

// A record of a check opens the editor at the editor's object of that identity: the check's
// standard extremisation is the editor's generation rule with its id.
TEST_F(EditNachweise, ItemOfACheckIsShownFirst) {
  const int id = extr_->head.id;
  ASSERT_NE(id, Cur_LkomGen_Nr);
  Script({"button 11"});
  EXPECT_EQ(Edit_Nachweise_At_Item(extr_), 1);
  EXPECT_EQ(Cur_Nchw_Nr, 1);
  EXPECT_EQ(Cur_LkomGen_Nr, id);
}

TEST_F(EditNachweise, CancelAndTheSeparateProgramLeaveTheSet) {
  Nachweisgruppe* before = Cur_Nachweisgruppe;
  Script({"button 16", "button 8"});
  EXPECT_EQ(Edit_Nachweise_Default(), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, before);
  EXPECT_EQ(edit_errors, 0) << "cancelling is no failure";
  NchwEditRequest request;
  request.options = kNwReqProgram;
  EXPECT_EQ(Edit_Nachweise(&request), 0);
  EXPECT_EQ(edit_errors, 1);
  EXPECT_TRUE(Winlib_Tool_Calls().empty());
  EXPECT_EQ(Winlib_Queued_Events(), 0);
  EXPECT_EQ(Cur_Nachweisgruppe, before);
  Expect_No_Exchange_File();
}

TEST_F(EditNachweise, ExtraButtonsFollowTheOptionBitsOnce) {
  struct Case {
    int options;
    bool annex_hook;
    std::vector<std::string> labels;
  };
  const std::string ec2 = "Parameter der nationalen\nAnwendungsdokumente (EC2)";
  const std::string nad = "Parameter der nationalen\nAnwendungsdokumente";
  const Case cases[] = {
      {0x10, false, {ec2}},
      {0x30, true, {ec2}},
      {0x20, true, {nad}},
      {0x20, false, {}},
      {0x08, false, {"Detailnachweispunkte\nbearbeiten"}},
      {0x58, false, {ec2, "Kontrollpunkte\nbearbeiten"}},
  };
  for (const Case& k : cases) {
    Reset_Calc_Exchange();
    Reset_Nchw_Services();
    Nw_Annex_Hook = k.annex_hook ? Run_Annex_Button_Hook : nullptr;
    NchwEditRequest request;
    request.options = k.options;
    Script({"button 8"});
    EXPECT_EQ(Edit_Nachweise(&request), 0);
    std::vector<std::string> labels;
    for (int i = 0; i < Nchw_Extra_Button_Count; ++i) labels.push_back(Nchw_Extra_Buttons[i].label);
    EXPECT_EQ(labels, k.labels) << k.options;
    // Only the first call adds them.
    Script({"button 8"});
    Edit_Nachweise(&request);
    EXPECT_EQ(Nchw_Extra_Button_Count, static_cast<int>(k.labels.size())) << k.options;
  }
}

TEST_F(EditNachweise, AnnexButtonOpensTheAnnexSelection) {
  ASSERT_NE(Nw_Annex_Hook, nullptr) << "set by the registration";
  NchwEditRequest request;
  request.options = kNwReqNad;
  Script({"button 47", "close", "button 8"});
  EXPECT_EQ(Edit_Nachweise(&request), 0);
  EXPECT_STREQ(Nchw_Extra_Buttons[0].picture, "NAD\\Nad-EC2-Button.bmp");
  EXPECT_TRUE(Drawn("Nationale Anwendungsdokumente"));
  EXPECT_EQ(Winlib_Queued_Events(), 0);
}

}  // namespace
