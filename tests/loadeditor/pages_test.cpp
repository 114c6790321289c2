// The property pages on a harness sheet, driven by clicks and typed texts: activities by
// kind and mode, refused numbers, "keine", moving folders, the parent list, the note on
// "Eigenwert" and the pair table; each change lands in the editor's lists and tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "base/screen_text.h"
#include "loadeditor/einw_block.h"
#include "loadeditor/einw_model.h"
#include "loadeditor/einw_edit.h"
#include "loadeditor/einw_pages.h"
#include "loadeditor/einw_sheets.h"
#include "loadeditor/einw_tree.h"
#include "platform/grft/tree_view.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "structure.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

constexpr int kX = 72, kY = 0;  // page origin
constexpr int kClose = 2;

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

class EinwPages : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    ASSERT_EQ(Read_Fixture_Structure(), 1);
    Define_Prop_Sheet(0, 0, 700, 560, 1, 0, "Verwaltung", 200, 1);
    Define_Einw_Pages(kX, kY);
    Set_Windows_Break_Button(kClose);
    Activate_Prop_Sheet();
    Build_Einw_Tree(1);
  }
  void TearDown() override {
    Undefine_Prop_Sheet();
    EditorTest::TearDown();
  }

  // Queues the events and hands every code the sheet returns to the pages.
  static void run(std::initializer_list<std::string> events) {
    for (const std::string& e : events) ASSERT_TRUE(Winlib_Queue(e)) << e;
    for (int code = Edit_Prop_Sheet(); code != kClose; code = Edit_Prop_Sheet())
      Handle_Einw_Page_Code(code);
  }
  static std::string click(int x, int y) {
    return "click " + std::to_string(kX + x) + " " + std::to_string(kY + y);
  }
  static int state(int handle) { return ActivState_of_Button_PS(handle); }
  static std::string top_child(int i) {
    return getTreeViewElementItem(getTreeViewElementChild(Einw_Tree_Root(), i))->text;
  }
  static bool drawn(const std::string& text) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) return true;
    return false;
  }

  Einw* permanent() { return Einw_Head; }
  Einw* snow() { return Einw_Tail; }
  Ordner* alternativen() { return Ordner_Head; }
  Ordner* temperatur() { return Ordner_Head->next; }
};

TEST_F(EinwPages, ActionKindSwitchesTheCategoriesInMode0) {
  struct Case {
    int kind;
    std::vector<int> active;
  };
  const Case cases[] = {{2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {4, {9, 10, 11}}, {1, {}}};
  for (const Case& c : cases) {
    permanent()->kind = c.kind;
    Show_Einw_Page(permanent());
    for (int cat = 1; cat <= 11; ++cat) {
      const bool on = std::find(c.active.begin(), c.active.end(), cat) != c.active.end();
      EXPECT_EQ(state(Einw_Category_Button(cat)), on ? 1 : -1) << c.kind << "/" << cat;
    }
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(state(Einw_Kind_Button(k)), 1) << k;
  }
  // The labels are those of mode 0, tied to the buttons.
  EXPECT_STREQ(Connected_Text_of_Button_PS(Einw_Kind_Button(4)), "Zwang");
  EXPECT_STREQ(Connected_Text_of_Button_PS(Einw_Category_Button(7)), "Schneelast");
}

TEST_F(EinwPages, AccidentalKindShowsItsNotice) {
  Show_Einw_Page(snow());
  run({click(275, 140 + 15 * 5 + 5)});  // kind button 6
  EXPECT_EQ(snow()->kind, 6);
  const WinlibBox& box = Winlib_Boxes().back();
  ASSERT_EQ(box.lines.size(), 8u);
  EXPECT_EQ(box.lines[0], "Sonderlasten sind der Untersuchung");
  EXPECT_EQ(box.lines[7], cp("außergewöhnliche Bemessungssituation!"));
  EXPECT_EQ(Einw_Cur, snow());  // the page is shown again
}

TEST_F(EinwPages, ActionNumberIsRefusedAtZeroAndResortsOtherwise) {
  Einw* const first = permanent();
  Einw* const second = snow();
  Show_Einw_Page(first);
  run({click(275, 105), "type 0"});
  EXPECT_EQ(permanent()->nr, 1);
  EXPECT_EQ(Winlib_Drawn_Texts().back().text, "  1");  // the field shows the old number
  EXPECT_EQ(top_child(0), cp("1: ständige Lasten"));

  run({click(275, 105), "type 5"});
  EXPECT_EQ(first->nr, 5);
  EXPECT_EQ(Einw_Head, second);
  EXPECT_EQ(top_child(0), "2: Schnee");
  EXPECT_EQ(top_child(1), cp("5: ständige Lasten"));
  TreeViewElement* sel = nullptr;
  getTreeViewSelection(Einw_Tree_View(), &sel);
  EXPECT_EQ(Einw_Tree_Object(sel), first);
}

TEST_F(EinwPages, KeineMovesALoadCaseOutAndBackWithoutItsFolder) {
  Lastf* eigengewicht = Lastf_Head;  // in "Alternativen" of the first action
  Show_Lastf_Page(eigengewicht);
  run({click(492, 149)});
  EXPECT_EQ(eigengewicht->einw, nullptr);
  EXPECT_EQ(eigengewicht->ordner, nullptr);
  const WinlibBox& box = Winlib_Boxes().back();
  EXPECT_EQ(box.title, "Warnung");
  EXPECT_EQ(box.lines, (std::vector<std::string>{"Ein Lastfall ohne", "Einwirkungszuordnung",
                                                 "kann bei den Nachweisen",
                                                 cp("nicht berücksichtigt werden!")}));
  EXPECT_EQ(getTreeViewElementParent(static_cast<TreeViewElement*>(eigengewicht->tree_item)),
            Einw_Unassigned_Folder_Item());

  run({click(492, 149)});
  EXPECT_EQ(eigengewicht->einw, permanent());
  EXPECT_EQ(eigengewicht->ordner, nullptr);
  EXPECT_EQ(getTreeViewElementParent(static_cast<TreeViewElement*>(eigengewicht->tree_item)),
            static_cast<TreeViewElement*>(permanent()->tree_item));
}

TEST_F(EinwPages, AlternativeLoadCaseShowsItsGroupButtons) {
  Lastf* voll = Lastf_Head->next->next->next;  // type 2, group 3, no folder
  Show_Lastf_Page(voll);
  for (int g = 1; g <= kAltGroups; ++g) EXPECT_EQ(state(Lastf_Group_Button(g)), 1) << g;
  EXPECT_STREQ(Connected_Text_of_Button_PS(Lastf_Group_Button(1)), "A: Wind links");
  EXPECT_STREQ(Connected_Text_of_Button_PS(Lastf_Group_Button(3)), "C: Kran");
  // In a folder the buttons are hidden, type 1 shades them.
  Show_Lastf_Page(Lastf_Head);
  EXPECT_EQ(state(Lastf_Group_Button(1)), 0);
  Show_Lastf_Page(Lastf_Head->next->next);
  EXPECT_EQ(state(Lastf_Group_Button(1)), -1);
}

TEST_F(EinwPages, MovingAFolderTakesItsSubtreeAndMakesItTopLevel) {
  Show_Ordner_Page(temperatur());
  // Parent list: "kein Lastfallordner", then only "Alternativen" (not itself, not the
  // other action's folder).
  EXPECT_EQ(Einw_Listed_Ordner(), (std::vector<const Ordner*>{alternativen()}));
  EXPECT_EQ(alternativen()->pos, 1);
  EXPECT_EQ(temperatur()->pos, 0);
  EXPECT_EQ(Winlib_Stringlist_Rows(Einw_Page_Element(27)).front(), "kein Lastfallordner");
  EXPECT_TRUE(drawn("Alternativen"));  // the chosen parent, in the list's one row
  EXPECT_EQ(state(Einw_Page_Element(28)), 1);  // bridge kinds for kind 2

  Show_Ordner_Page(alternativen());
  EXPECT_TRUE(Einw_Listed_Ordner().empty());  // neither itself nor its subfolder
  EXPECT_EQ(state(Einw_Page_Element(28)), 0);

  Ordner* alt = alternativen();
  alt->parent = nullptr;
  // The action list opens below its row (164 to 183) when clicked; its second action.
  run({click(280, 164 + 10), click(280, 184 + 2 + 16 + 5)});
  EXPECT_EQ(alt->einw, snow());
  EXPECT_EQ(temperatur()->einw, snow());
  EXPECT_EQ(Lastf_Head->einw, snow());
  EXPECT_EQ(Lastf_Head->next->einw, snow());
  EXPECT_EQ(alt->parent, nullptr);
  EXPECT_EQ(getTreeViewElementParent(static_cast<TreeViewElement*>(alt->tree_item)),
            static_cast<TreeViewElement*>(snow()->tree_item));
}

// The kind chosen on a folder's page is that of its elements; the page's foot says the
// folder's own kind among the objects beside it, so an "allgemein alternativ" folder under
// its action reads "in seiner Ebene vom Typ additiv" and a nested one points to its parent.
TEST_F(EinwPages, FolderPageSaysItsOwnKindApartFromItsElements) {
  ASSERT_EQ(alternativen()->kind, 1);
  ASSERT_EQ(temperatur()->parent, alternativen());
  Show_Ordner_Page(alternativen());
  EXPECT_TRUE(drawn("allgemein alternativ"));
  EXPECT_TRUE(drawn("Als Extremierung seiner Elemente ist dieser"));
  EXPECT_TRUE(drawn("Ordner in seiner Ebene vom Typ"));
  EXPECT_TRUE(drawn("additiv"));
  EXPECT_FALSE(drawn("seiner Elemente und ist vom Typ"));
  if (const char* keep = std::getenv("TARNO_SHOTS"))
    Winlib_Save_Png((std::string(keep) + "/folder_kind.png").c_str());
  Show_Ordner_Page(temperatur());
  EXPECT_TRUE(drawn("siehe"));
}

// What a page draws stands whole inside the page frame (inside x 263 to 545 of the page,
// what a change of page clears) and clear of the buttons: a variable action's page with
// every category label, an action whose kind shades them, and a folder's page.
TEST_F(EinwPages, EveryTextOfAPageStandsInsideItsFrameAndOffItsElements) {
  struct Case {
    const char* what;
    std::function<void()> show;
  };
  const Case cases[] = {
      {"variable action", [&] { snow()->kind = 2; Show_Einw_Page(snow()); }},
      {"permanent action", [&] { permanent()->kind = 1; Show_Einw_Page(permanent()); }},
      {"folder", [&] { Show_Ordner_Page(alternativen()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = Winlib_Drawn_Texts().size();
    c.show();
    const std::vector<WinlibDrawnText> texts(Winlib_Drawn_Texts().begin() + before,
                                             Winlib_Drawn_Texts().end());
    ASSERT_GT(texts.size(), 5u);
    const std::vector<WinlibElementBox> boxes = Winlib_Element_Boxes();
    for (const WinlibDrawnText& t : texts) {
      // The text's box: from its start to its width, from the letters' top to the baseline.
      const int x1 = t.x, x2 = t.x + Get_Text_Width(t.text.c_str()) - 1, y1 = t.y - 9, y2 = t.y;
      EXPECT_GE(x1, kX + 263) << t.text;
      EXPECT_LE(x2, kX + 545) << t.text;
      for (const WinlibElementBox& b : boxes) {
        if (b.state == 0) continue;
        const bool meets = x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2;
        const bool inside = x1 >= b.x1 && x2 <= b.x2 && y1 >= b.y1 - 2 && y2 <= b.y2 + 2;
        EXPECT_FALSE(meets && !inside) << t.text << " over element " << b.handle;
      }
    }
  }
}

TEST_F(EinwPages, BridgeModeFixesTheFolderKind) {
  Einw_Mode = 5;
  Show_Ordner_Page(alternativen());
  EXPECT_EQ(state(Einw_Page_Element(26)), -1);
  EXPECT_EQ(state(Einw_Page_Element(28)), 1);
  EXPECT_TRUE(drawn(cp("brückenbauspezifisch")));
}

TEST_F(EinwPages, EigenwertNoteOnceAndEmptiedTableLeavesNoPairs) {
  Einw_Imperf_Types = 3;
  Imperf* schief = Imperf_Head;
  Show_Imperf_Page(schief);
  const std::size_t boxes = Winlib_Boxes().size();
  run({click(462, 149)});  // "Eigenwert"
  EXPECT_EQ(schief->type, 2);
  ASSERT_EQ(Winlib_Boxes().size(), boxes + 1);
  EXPECT_EQ(Winlib_Boxes().back().lines[0],
            "Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:");
  run({click(387, 149), click(462, 149)});  // "manuell", "Eigenwert" again
  EXPECT_EQ(schief->type, 2);
  EXPECT_EQ(Winlib_Boxes().size(), boxes + 1);

  Imperf* eigen = Imperf_Tail;
  Show_Imperf_Page(eigen);
  EXPECT_EQ(Inquire_Tabel_Length(Einw_Page_Element(47)), 2);
  Destroy_Tabel_Contents(Einw_Page_Element(47));
  Handle_Einw_Page_Code(47);
  EXPECT_TRUE(eigen->pairs.empty());
}

TEST_F(EinwPages, TypedNamesLoseTheBytesThatBreakTheBlock) {
  char name[32] = "A'b\xAE" "c\xAF" "d\x01" "e";
  Clean_Typed_Name(name);
  EXPECT_STREQ(name, "A`b\"c\"d e");
  Show_Lastf_Page(Lastf_Head);
  run({click(335, 105), "type Kran «neu»"});
  EXPECT_EQ(std::string(Lastf_Head->name), "Kran \"neu\"              ");
  EXPECT_EQ(getTreeViewElementItem(static_cast<TreeViewElement*>(Lastf_Head->tree_item))->text,
            std::string("1: Kran \"neu\""));
}

}  // namespace

namespace {

using EinwSheets = EditorTest;

int three_pictures(int) { return 3; }

TEST_F(EinwSheets, LoadPictureWarningAsksWithItsSheet) {
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Einw* a = Make_Einw(1, 1, 1, "A");
  Lastf_Cur = Make_Lastf(1, a, nullptr, "x");
  Set_Lastbild_Count_Hook(three_pictures);
  Update_Lastbild_Counts();
  Set_Lastbild_Delete_Sheet(Lastbild_Delete_Sheet);
  struct Case {
    const char* button;
    int consent;
  };
  for (const Case& c : {Case{"button 1", 0}, Case{"button 2", 1}}) {
    ASSERT_TRUE(Winlib_Queue(c.button));
    EXPECT_EQ(Confirm_Delete_Lastf(), c.consent) << c.button;
  }
  bool title = false, count = false;
  for (const WinlibDrawnText& t : Winlib_Drawn_Texts()) {
    title = title || t.text == "Warnung";
    count = count || t.text == "sind 3 Lastbilder";
  }
  EXPECT_TRUE(title);
  EXPECT_TRUE(count);
}

TEST_F(EinwSheets, RenumberingNumbersTheTickedKindsAndRebuildsTheTree) {
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Einw* a = Make_Einw(7, 1, 1, "A");
  Einw* b = Make_Einw(3, 2, 1, "B");
  Make_Lastf(9, b, nullptr, "x");
  Make_Lastf(4, a, nullptr, "y");
  Build_Einw_Tree(1);
  // Cancel first: nothing changes.
  ASSERT_TRUE(Winlib_Queue("button 1"));
  EXPECT_EQ(Renumber_Einw_Objects(), 0);
  EXPECT_EQ(a->nr, 7);
  // OK with "Lastfälle" unticked (second box; the boxes lie at x + 30, rows 110, 132, 154).
  const int x1 = (NPIXEL_X - 400) / 2, y1 = (NPIXEL_Y - 230) / 2;
  ASSERT_TRUE(Winlib_Queue("click " + std::to_string(x1 + 35) + " " + std::to_string(y1 + 137)));
  ASSERT_TRUE(Winlib_Queue("button 3"));
  EXPECT_EQ(Renumber_Einw_Objects(), 1);
  EXPECT_EQ(a->nr, 1);
  EXPECT_EQ(b->nr, 2);
  EXPECT_EQ(Lastf_Numbers(), (std::vector<int>{4, 9}));  // kept, sorted
  EXPECT_EQ(getTreeViewElementItem(getTreeViewElementChild(Einw_Tree_Root(), 0))->text,
            std::string("1: A"));
  // All ticked: load cases action by action.
  ASSERT_TRUE(Winlib_Queue("button 3"));
  EXPECT_EQ(Renumber_Einw_Objects(), 1);
  EXPECT_EQ(a->nr, 1);
  EXPECT_EQ(Lastf_Head->name[0], 'y');
  EXPECT_EQ(Lastf_Numbers(), (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// The parent list stops before its entry texts pass 2950 characters: "kein Lastfallordner"
// (19) and 94 names of 31 characters make 2933; the 95th would pass.
TEST_F(EinwPages, ParentListStopsAtItsTextLimit) {
  Einw* e = Make_Einw(9, 1, 1, "viele Ordner");
  Ordner* first = Make_Ordner(e, nullptr, 0, "erster");
  for (int i = 0; i < 100; ++i) Make_Ordner(e, nullptr, 0, "Ordner mit langem Namen 1234567");
  Show_Ordner_Page(first);
  EXPECT_EQ(Einw_Listed_Ordner().size(), 94u);
  EXPECT_EQ(Ordner_Tail->pos, 0);  // not listed, so not choosable
}

}  // namespace
