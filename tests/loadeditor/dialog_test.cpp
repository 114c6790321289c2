// The main dialog "Verwaltung der Einwirkungen" driven by scripted events like a user: the
// assistant on an empty structure, new objects and where they go, the shaded new-load-case
// button, the keys, deleting the load cases without action, the end with its load-case
// limit, and what cancel and OK leave behind.
#include "loadeditor/einw_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/screen_text.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/load_schemes.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"
#include "screen_checks.h"
#include "structure.h"

namespace {

// The dialog is 630 x 530 around the centre of the 1050 x 750 screen; its tree window
// starts at (11, 71) of it, rows 18 pixels high from 2 pixels below its top, indented 18 per
// level.
constexpr int kLeft = 525 - 315, kTop = 375 - 265;

std::string row(int index, int depth) {
  const int x = kLeft + 11 + 4 + 18 * depth + 30;
  const int y = kTop + 71 + 2 + 18 * index + 9;
  return "click " + std::to_string(x) + " " + std::to_string(y);
}

// The options the wall opens the editor with.
EinwArgs wall_args() {
  EinwArgs args;
  args.flags = 0xBE8;
  args.modes = {0};
  args.lastf_types = {1, 999, 2};
  args.ordner_kinds = {0, 999, 1, 2};
  return args;
}

class EditorDialog : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    const int wall[] = {1, 0, 0, 0, 0};
    Set_Load_Schemes(wall, 0, 5);
  }
  static int run(EinwArgs* args, std::initializer_list<std::string> events) {
    for (const std::string& e : events) EXPECT_TRUE(Winlib_Queue(e)) << e;
    const int result = Edit_Einw(args);
    EXPECT_EQ(Winlib_Queued_Events(), 0);
    return result;
  }
  // Tree rows: 0 root, 1 A, 2 F (in A), 3 L1 (in F), 4 L2 (A, no folder), 5 B,
  // 6 "Lastfälle ohne Nachweis", 7 U.
  void structure() {
    a = Make_Einw(1, 1, 1, "Eigengewicht");
    f = Make_Ordner(a, nullptr, 0, "Ordner");
    l1 = Make_Lastf(1, a, f, "LF1");
    l2 = Make_Lastf(2, a, nullptr, "LF2");
    b = Make_Einw(2, 2, 1, "Verkehr");
    u = Make_Lastf(3, nullptr, nullptr, "frei");
  }
  Einw *a = nullptr, *b = nullptr;
  Ordner* f = nullptr;
  Lastf *l1 = nullptr, *l2 = nullptr, *u = nullptr;
};

TEST_F(EditorDialog, EmptyStructureRunsTheAssistantBeforeTheFirstEvent) {
  // "close" ends the assistant; were the dialog first, it would end it instead.
  EXPECT_EQ(run(nullptr, {"close", "button 10"}), 0);
  EXPECT_TRUE(Was_Drawn("DIN 1055-100 / Eurocode"));  // the assistant's scheme list
  EXPECT_TRUE(Was_Drawn("Klicken Sie auf den nebenstehend"));
  EXPECT_EQ(Einw_Count, 0);
}

// The assistant builds the structure (one permanent load case, "fertig"): the page beside
// the tree then speaks of the actions there are, within the page's area (up to x + 545 of
// the page origin, the dialog's left edge + 72).
TEST_F(EditorDialog, TheHintPageIsShownAgainForWhatTheAssistantBuilt) {
  // The assistant's sheets: 331 x 420 around the screen's centre; "weiter", the count
  // field of "ständige Lasten" (content 7, 70 of the view area at 24, 53) and "fertig".
  const auto at = [](int x, int y) {
    return "click " + std::to_string(525 - 166 + x) + " " + std::to_string(375 - 210 + y);
  };
  EXPECT_EQ(run(nullptr, {at(206, 379), at(24 + 7 + 6, 53 + 70 - 2), "type 1", at(227, 386),
                          "button 10"}),
            0);
  EXPECT_EQ(Einw_Count, 1);
  ASSERT_TRUE(Was_Drawn("Klicken Sie im Baumfenster auf"));
  const int page_right = kLeft + 72 + 545;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) {
    if (t.text == "Einwirkungen, um ihre Eigenschaften" ||
        t.text == "Klicken Sie auf den nebenstehend") {
      EXPECT_LE(t.x + pxQTxX(t.text.c_str(), -1, nullptr, nullptr), page_right) << t.text;
    }
  }
}

TEST_F(EditorDialog, NewActionsTakeKindCategoryAndTheTypedName) {
  Einw_Last_Category = 3;
  EXPECT_EQ(run(nullptr, {"close", "button 2", "type Eigenlasten", "button 2", "button 12"}), 1);
  ASSERT_EQ(Einw_Count, 2);
  // The marked name field took the typed text in place of the default name.
  EXPECT_EQ(std::string(Einw_Head->name), "Eigenlasten             ");
  EXPECT_EQ(Einw_Head->kind, 1);
  EXPECT_EQ(std::string(Einw_Tail->name), "neue Einwirkung         ");
  EXPECT_EQ(Einw_Tail->kind, 2);
  EXPECT_EQ(Einw_Tail->category, 3);
  EXPECT_EQ(Einw_Tail->nr, 2);
  EXPECT_EQ(Einw_Tail->id, Einw_Head->id + 1);
}

TEST_F(EditorDialog, NewLoadCaseGoesWhereTheShownObjectIsWithTheRememberedType) {
  struct Case {
    const char* what;
    int show;  // 0 nothing, 1 action A, 2 folder F (clicked), 3 load case L1
    int last_type, last_group;
    bool in_a, in_f;
    int type, group;
  };
  const Case cases[] = {
      {"action shown", 1, 2, 4, true, false, 2, 4},
      {"folder shown", 2, 999, 4, true, true, 999, 1},
      {"load case shown", 3, 7, 4, true, true, 1, 1},  // 7 is not offered: the first type
      {"nothing shown", 0, 1, 4, false, false, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    structure();
    Einw_Last_Lastf_Type = c.last_type;
    Einw_Last_Group = c.last_group;
    EinwArgs args = wall_args();
    args.flags &= ~kEinwLastfNeedEinw;
    if (c.show == 1) args.cur_einw = a->id;
    if (c.show == 3) args.cur_lastf = l1->id;
    if (c.show == 2) run(&args, {row(2, 2), "button 3", "button 12"});
    else run(&args, {"button 3", "button 12"});
    Lastf* added = Lastf_Tail;
    ASSERT_EQ(Lastf_Count, 4);
    EXPECT_EQ(std::string(added->name), "neuer Lastfall          ");
    EXPECT_EQ(added->einw, c.in_a ? a : nullptr);
    EXPECT_EQ(added->ordner, c.in_f ? f : nullptr);
    EXPECT_EQ(added->type, c.type);
    EXPECT_EQ(added->group, c.group);
    EXPECT_EQ(added->nr, 4);
    EXPECT_EQ(args.cur_lastf, added->id);
    EXPECT_EQ(Einw_Last_Lastf_Type, c.type);
  }
}

TEST_F(EditorDialog, LoadCasesThatNeedAnActionWaitForAShownFolder) {
  structure();
  EinwArgs args = wall_args();  // with bit 0x80
  EXPECT_EQ(run(&args, {"button 3", row(2, 2), "button 3", "button 12"}), 1);
  ASSERT_EQ(Lastf_Count, 4);  // the shaded button made nothing
  EXPECT_EQ(Lastf_Tail->ordner, f);
  EXPECT_EQ(Lastf_Tail->einw, a);
}

TEST_F(EditorDialog, NewFolderNeedsAnAction) {
  EXPECT_EQ(run(nullptr, {"close", "button 7", "button 10"}), 0);
  EXPECT_NE(Box_With_Line("Erzeugen Sie bitte zunächst eine Einwirkung"_cp), nullptr);
  EXPECT_EQ(Ordner_Count, 0);
  // With an action shown the folder goes under it with the remembered kind.
  Reset_All_State();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  structure();
  Einw_Last_Ordner_Kind = 999;
  EinwArgs args = wall_args();
  args.cur_einw = b->id;
  EXPECT_EQ(run(&args, {"button 7", "button 12"}), 1);
  ASSERT_EQ(Ordner_Count, 2);
  EXPECT_EQ(Ordner_Tail->einw, b);
  EXPECT_EQ(Ordner_Tail->parent, nullptr);
  EXPECT_EQ(Ordner_Tail->kind, 999);
  EXPECT_EQ(std::string(Ordner_Tail->name), "Ordner für Lastfälle           "_cp);
}

TEST_F(EditorDialog, ArrowKeysWalkTheTreeButNotOntoTheRootOrAFixedFolder) {
  struct Case {
    const char* what;
    bool from_u;  // start at U, else at A
    std::initializer_list<std::string> keys;
    int shown;  // 1 A, 2 F, 3 L1, 4 U
  };
  const Case cases[] = {
      {"down to the folder", false, {"key 336"}, 2},
      {"down twice to its load case", false, {"key 336", "key 336"}, 3},
      {"and up again", false, {"key 336", "key 336", "key 328"}, 2},
      {"up from the first action stays", false, {"key 328"}, 1},
      {"up from U stays off the fixed folder", true, {"key 328"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_All_State();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    structure();
    EinwArgs args = wall_args();
    if (c.from_u) args.cur_lastf = u->id;
    else args.cur_einw = a->id;
    for (const std::string& k : c.keys) Winlib_Queue(k);
    EXPECT_EQ(run(&args, {"button 12"}), 1);
    EXPECT_EQ(Einw_Cur, c.shown == 1 ? a : nullptr);
    EXPECT_EQ(Ordner_Cur, c.shown == 2 ? f : nullptr);
    EXPECT_EQ(Lastf_Cur, c.shown == 3 ? l1 : c.shown == 4 ? u : nullptr);
  }
}

TEST_F(EditorDialog, DeleteKeyDeletesAsTheButtonAndObeysItsLock) {
  structure();
  EinwArgs args = wall_args();
  const int gone = l2->id;
  args.cur_lastf = gone;
  EXPECT_EQ(run(&args, {"key 339", "answer yes", "button 12"}), 1);
  EXPECT_EQ(Find_Record_By_Id(Lastf_Head, gone), nullptr);
  ASSERT_EQ(Lastf_Count, 2);

  // A protected load case stays, and nobody is asked.
  const int kept = l1->id;
  args = wall_args();
  args.cur_lastf = args.given_lastf = kept;
  const std::size_t boxes = Winlib_Boxes().size();
  EXPECT_EQ(run(&args, {"key 339", "button 5", "button 12"}), 1);
  EXPECT_NE(Find_Record_By_Id(Lastf_Head, kept), nullptr);
  EXPECT_EQ(Winlib_Boxes().size(), boxes);
}

TEST_F(EditorDialog, DeletingTheUnassignedFolderRemovesItsLoadCasesWithoutAsking) {
  structure();
  Make_Lastf(4, nullptr, nullptr, "frei 2");
  EinwArgs args = wall_args();
  EXPECT_EQ(run(&args, {row(6, 1), "button 5", "button 12"}), 1);
  EXPECT_EQ(Lastf_Count, 2);
  for (const Lastf* l = Lastf_Head; l != nullptr; l = l->next) EXPECT_EQ(l->einw, a);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(EditorDialog, TheEndWarnsAboutTooManyLoadCasesAndStillCloses) {
  structure();
  Set_Einw_Lastf_Limit(2, "Baugrube");
  EXPECT_EQ(run(nullptr, {"button 10"}), 0);
  const WinlibBox* box =
      Box_With_Line("Lastfälle auf maximal 2. Es sind aktuell 3 Lastfälle definiert."_cp);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "Warnung");
  EXPECT_EQ(box->lines.front(), "Das Programm Baugrube beschränkt die mögliche Anzahl der"_cp);
}

TEST_F(EditorDialog, CancelKeepsTheEditsOkWritesTheChosenIdentities) {
  structure();
  EinwArgs args = wall_args();
  EXPECT_EQ(run(&args, {"button 2", "button 10"}), 0);
  EXPECT_EQ(Einw_Count, 3);  // the caller decides about the edits
  EXPECT_EQ(args.cur_einw, -1);
  EXPECT_EQ(run(&args, {"button 2", "button 12"}), 1);
  EXPECT_EQ(args.cur_einw, Einw_Tail->id);
  EXPECT_EQ(args.cur_lastf, -1);
  EXPECT_EQ(args.cur_imperf, -1);
  // The run's protection is gone with the dialog.
  EXPECT_EQ(Einw_Page_Settings().keep_lastf_id, -1);
  EXPECT_EQ(Einw_Page_Settings().lastf_need_einw, 0);
}

// The report, the overview, the renumbering, the group-name and the save-and-load sheets
// open from the strip and return to the dialog.
TEST_F(EditorDialog, StripButtonsOpenTheirSheets) {
  structure();
  TempDir dram;
  setenv("ZEP_DRAM", dram.path().c_str(), 1);
  EXPECT_EQ(run(nullptr, {"button 9", "close", "button 8", "close", "button 6", "close",
                          "button 14", "close", "button 1", "close", "button 12"}),
            1);
  for (const char* title :
       {"Überpüfung des aktuellen Zustandes", "Übersicht über alle definierten Lastfälle",
        "Objekte neu durchnumerieren", "Bezeichnungen der alternativen Gruppen",
        "Import / Export"})
    EXPECT_TRUE(Was_Drawn(Utf8_To_Cp850(title))) << title;
  unsetenv("ZEP_DRAM");
}

// The note on existing checks stands whole in the page area: its head (drawn twice, a pixel
// apart) and its text broken at blanks, every line ending left of the page's column 617 (of
// the sheet), the last one that a change of page clears. They are drawn in the sheet font.
TEST_F(EditorDialog, ExistingChecksAreNamedOnOpeningWithinThePage) {
  structure();
  Set_Nchw_Count_Hook([] { return 2; });
  EXPECT_EQ(run(nullptr, {"button 10"}), 0);
  const std::vector<WinlibDrawnText>& drawn = Winlib_Drawn_Texts();
  const auto head = std::find_if(drawn.begin(), drawn.end(), [](const WinlibDrawnText& t) {
    return t.text == "Es sind bereits Nachweise definiert!";
  });
  ASSERT_NE(head, drawn.end());
  // The head stands at the sheet's x + 385, the text below it at the same x.
  const int sheet_x = head->x - 385;
  std::string text;
  int lines = 0;
  for (auto t = head; t != drawn.end(); ++t) {
    if (t->x != head->x && t->x != head->x + 1) continue;
    EXPECT_LE(t->x + Get_Text_Width_In_Font(t->text.c_str(), 0x1000) - 1, sheet_x + 617)
        << t->text;
    if (t->y > head->y) {
      text += t->text;
      ++lines;
    }
  }
  EXPECT_EQ(text, "Wenn Sie bei den Einwirkungen und Lastfällen strukturelle oder inhaltliche "
                  "Änderungen vornehmen, sollten Sie die Extremalbildungsvorschriften und "
                  "Lastkollektive der bereits beschriebenen Nachweise überprüfen."_cp);
  EXPECT_GE(lines, 6);
}

}  // namespace
