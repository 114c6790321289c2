// The check-type catalogue: records with every button form, the limits of buttons and
// scopes, "%i" numbers, the options sheet's size, the colour and structure chapters and the
// failures of the file and of the structure.
#include <gtest/gtest.h>

#include <string>

#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "katalog_home.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/testing.h"

namespace {

int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class Katalog : public KatalogHome {
 protected:
  // Reads the fixture as the catalogue; standard output goes to `out`.
  int Read(const std::string& fixture) {
    Install(fixture, "nachweis.def");
    testing::internal::CaptureStdout();
    const int result = Read_Nachweis_Def();
    out = testing::internal::GetCapturedStdout();
    return result;
  }
  // What the reader printed beside the six lines of the type with 25 buttons.
  std::string StructureMessages() const {
    std::string rest = out;
    const std::string limit = "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n";
    for (std::size_t at; (at = rest.find(limit)) != std::string::npos;)
      rest.erase(at, limit.size());
    return rest;
  }
  std::string out;
};

TEST_F(Katalog, RecordsWithEveryFieldForm) {
  ASSERT_EQ(Read("katalog.def"), 1);
  EXPECT_EQ(Nw_Katalog_Loaded, 1);
  EXPECT_EQ(Nw_Katalog_Count, 5);  // 81, 90, 50, 60, 70; 99 stopped after its numbers
  const NchwTyp* t = Find_NchwTyp(81);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->material, 16);    // written 0x10
  EXPECT_EQ(t->lkom_modes, 8u);  // written 010
  EXPECT_EQ(std::string(t->name), "Biegebemessung" + std::string(36, ' '));
  EXPECT_EQ(std::string(t->text), "Biegung mit Längskraft"_cp);
  EXPECT_EQ(std::string(t->help), "XNW_BIEGUNG");
  EXPECT_EQ(t->extra[0], 255);
  ASSERT_EQ(t->n_buttons, 5);
  struct Want {
    int id, kind, group, value, default_value, dep_id, dep_value, x, dy;
    const char* label;
  };
  const Want want[] = {
      {1, 1, 0, 0, 1, 0, 0, 0, 0, "Mindestbewehrung"},
      {2, 2, 1, 1, 0, 1, 1, 10, 8, "Variante A"},  // "Y 8" in front, id read again
      {3, 2, 1, 2, 1, 0, 0, 10, 0, "Variante B"},  // "x": no dependency
      {4, 3, 0, 4096, 0, 0, 0, 0, 4, "Hinweis"},
      {5, 0, 0, 0, 0, 0, 0, 20, 0, "ohne Art"},
  };
  for (int i = 0; i < 5; ++i) {
    const NchwTypButton& b = t->IndivNachweisPropsButtons[i];
    const Want& w = want[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(b.id, w.id);
    EXPECT_EQ(b.kind, w.kind);
    EXPECT_EQ(b.group, w.group);
    EXPECT_EQ(b.value, w.value);
    EXPECT_EQ(b.default_value, w.default_value);
    EXPECT_EQ(b.dep_id, w.dep_id);
    EXPECT_EQ(b.dep_value, w.dep_value);
    EXPECT_EQ(b.x, w.x);
    EXPECT_EQ(b.dy, w.dy);
    EXPECT_STREQ(b.label, w.label);
  }
  ASSERT_EQ(t->n_scopes, 2);
  EXPECT_EQ(t->scope_kind[1], 2);
  EXPECT_EQ(t->scope_default[1], 2);
  EXPECT_EQ(std::string(t->scope_name[0]), "Wände"_cp);
  EXPECT_DOUBLE_EQ(t->char_factor, 1.0);
  // Five buttons with dy 8 and 4 before the second and fourth: 90 + 5 * 19 + 12.
  EXPECT_EQ(t->sheet_height, 197);
  // The record that stopped after its eleven numbers stays with what it has.
  const NchwTyp* rest = Find_NchwTyp(99);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(Nw_Katalog_Tail, rest);
  EXPECT_EQ(rest->n_buttons, 0);
}

TEST_F(Katalog, TwentyFiveButtonsKeepNineteen) {
  ASSERT_EQ(Read("katalog.def"), 1);
  const NchwTyp* t = Find_NchwTyp(90);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->n_buttons, 19);
  EXPECT_EQ(occurrences(out, "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n"), 6);
  EXPECT_STREQ(t->IndivNachweisPropsButtons[18].label, "Box 19");
  // The record goes on after the dropped buttons.
  EXPECT_DOUBLE_EQ(t->char_factor, 1.0);
  EXPECT_EQ(t->n_scopes, 0);
}

TEST_F(Katalog, ScopesBeyondTheFormatAreCut) {
  ASSERT_EQ(Read("katalog.def"), 1);
  const NchwTyp* t = Find_NchwTyp(70);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->n_scopes, 3);  // the fourth is read past and dropped
  EXPECT_EQ(std::string(t->scope_name[1]), std::string(39, 'X'));
  EXPECT_STREQ(t->scope_name[2], "Bereich3");
  EXPECT_DOUBLE_EQ(t->char_factor, 1.5);  // the reader stayed aligned
  const NchwTyp* none = Find_NchwTyp(60);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->n_scopes, 0);
  EXPECT_EQ(none->sheet_width, 0);  // no buttons, no size
  EXPECT_EQ(none->sheet_height, 0);
}

TEST(NchwSheetSize, OneCheckBoxAtXZero) {
  // width = max(170, x + 50 + 20 + label width), height = 90 + 19 per button.
  struct Case {
    int kind, label_width, width, height;
  } cases[] = {{1, 100, 170, 109}, {1, 120, 190, 109}, {3, 120, 170, 109}, {3, 150, 200, 109}};
  for (const Case& c : cases) {
    static int label_width;
    label_width = c.label_width;
    NchwTyp t{};
    t.n_buttons = 1;
    t.IndivNachweisPropsButtons[0].kind = c.kind;
    Compute_Nchw_Sheet_Size(&t, [](const char*) { return label_width; });
    EXPECT_EQ(t.sheet_width, c.width) << c.kind << " " << c.label_width;
    EXPECT_EQ(t.sheet_height, c.height);
  }
  NchwTyp empty{};
  Compute_Nchw_Sheet_Size(&empty, [](const char*) { return 500; });
  EXPECT_EQ(empty.sheet_width, 0);
}

TEST_F(Katalog, StructureTreeWithColoursAndUnknownIds) {
  ASSERT_EQ(Read("katalog.def"), 1);
  EXPECT_EQ(Nw_Struktur_Ok, 1);
  EXPECT_EQ(Nw_Farben[2], Nearest_Color_Index(0, 0, 255));
  EXPECT_EQ(Nw_Farben[3], Nearest_Color_Index(255, 0, 0));  // index 40 was skipped
  const NwStrukturKnoten* root = Nw_Struktur_Root;
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->text, "ROOT");
  EXPECT_EQ(root->expanded, 1);
  const NwStrukturKnoten* beton = root->child;
  ASSERT_NE(beton, nullptr);
  EXPECT_STREQ(beton->text, "Stahlbeton");
  EXPECT_EQ(beton->font, 0x11000);
  EXPECT_EQ(beton->text_colour, Nw_Farben[2]);
  EXPECT_EQ(beton->expanded, 0);
  const NwStrukturKnoten* t81 = beton->child;
  ASSERT_NE(t81, nullptr);
  EXPECT_EQ(t81->id, 81);
  EXPECT_EQ(std::string(t81->text), Find_NchwTyp(81)->name);
  EXPECT_EQ(t81->font, 0x1000);
  EXPECT_EQ(t81->parent, beton);
  const NwStrukturKnoten* unknown = t81->sibling;
  ASSERT_NE(unknown, nullptr);
  EXPECT_STREQ(unknown->text, "????????");
  EXPECT_EQ(unknown->font, 0);  // "( )": no numbers, the defaults
  EXPECT_EQ(unknown->back_colour, Nearest_Color_Index(255, 255, 255));
  const NwStrukturKnoten* sub = unknown->sibling;
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->back_colour, Nearest_Color_Index(255, 255, 255));  // index 40
  ASSERT_NE(sub->child, nullptr);
  EXPECT_EQ(sub->child->id, 90);
  EXPECT_EQ(sub->sibling, nullptr);
  ASSERT_NE(beton->sibling, nullptr);
  EXPECT_STREQ(beton->sibling->text, "Holz");
  EXPECT_EQ(beton->sibling->parent, root);
  EXPECT_EQ(StructureMessages(), "");
}

TEST_F(Katalog, StructureFailuresLeaveTheCatalogueUsable) {
  struct Case {
    const char* fixture;
    const char* message;
  } cases[] = {
      {"ohne_farben.def", ""},
      {"struktur_token.def", "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n"},
      {"struktur_id.def", "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    Free_Nw_Katalog();
    ASSERT_EQ(Read(c.fixture), 1);
    EXPECT_EQ(Nw_Struktur_Ok, 0);
    EXPECT_EQ(StructureMessages(), c.message);
    EXPECT_EQ(Nw_Katalog_Count, 5);
    EXPECT_NE(Find_NchwTyp(50), nullptr);
  }
  EXPECT_EQ(Nw_Struktur_Root != nullptr, true);  // the last one read up to its bad id
}

// A button's indent or extra space outside the options sheet is a damaged record: the
// buttons before it stay, the catalogue ends there, and the sheet's size is the sum of what
// was read (these values overflowed the size's arithmetic before).
TEST_F(Katalog, ButtonDistancesOutsideTheSheetEndTheRecords) {
  struct Case {
    const char* button;
    int value;
  } cases[] = {
      {"2 L 1 # 2147483647 \xAEweit\xAF", 2147483647},
      {"2 A 0 1 1 # -5 \xAElinks\xAF", -5},
      {"2 T 2147483647 4096 0 \xAEhoch\xAF", 2147483647},
      {"2 Y 2001 2 L 1 # 0 \xAEhoch\xAF", 2001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Free_Nw_Katalog();
    const std::string text = std::string("\xAE\xAF\n81 1 1 1 1 1 1 1 1 1 1\n") +
                             "\xAE" "Typ\xAF \xAE\xAF \xAE\xAF\n0 0 0\n" +
                             "1 L 1 # 2000 \xAE" "breit\xAF\n" + c.button + "\n-1\n0\n1.0\n" +
                             "82 1 1 1 1 1 1 1 1 1 1\n\xAE" "danach\xAF \xAE\xAF \xAE\xAF\n0 0 0\n-1\n0\n1.0\n";
    ASSERT_TRUE(Write_File_Bytes(dir_.file("nachweis.def"), text));
    testing::internal::CaptureStdout();
    ASSERT_EQ(Read_Nachweis_Def(), 1);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Formatfehler in Nachweis.def (Typ 81); Abstand " + std::to_string(c.value) +
                       " eines Knopfes nicht in 0 bis 2000\n");
    const NchwTyp* t = Find_NchwTyp(81);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->n_buttons, 1);
    EXPECT_EQ(t->sheet_height, 90 + 19);
    EXPECT_GE(t->sheet_width, 2000 + 50 + 20);
    EXPECT_EQ(Find_NchwTyp(82), nullptr);
  }
}

TEST_F(Katalog, MissingCatalogueShowsItsPath) {
  EXPECT_EQ(Read_Nachweis_Def(), 0);
  EXPECT_EQ(Nw_Katalog_Loaded, 0);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  const WinlibBox& box = Winlib_Boxes()[0];
  ASSERT_EQ(box.lines.size(), 2u);
  EXPECT_EQ(box.lines[0], "Dateieröffnungsfehler:"_cp);
  EXPECT_EQ(box.lines[1], dir_.path() + "\\nachweis.def");
  // Every part of the program asks for the catalogue: one box says it is missing.
  EXPECT_EQ(Read_Nachweis_Def(), 0);
  EXPECT_EQ(Nachweis_Def_Available(), 0);
  EXPECT_EQ(Winlib_Boxes().size(), 1u);
  // The wall's name brings its own separator; the path has one.
  Set_Nachweis_Def_Name("\\nach0081.def");
  EXPECT_EQ(Nachweis_Def_Path(), dir_.path() + "\\nach0081.def");
}

TEST_F(Katalog, WallNameWithItsOwnBackslashOpens) {
  Install("katalog.def", "nach0081.def");
  Set_Nachweis_Def_Name("\\nach0081.def");
  testing::internal::CaptureStdout();
  EXPECT_EQ(Read_Nachweis_Def(), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Nw_Katalog_Count, 5);
  Set_Nachweis_Def_Name("anders.def");
  Set_Nachweis_Def_Name(nullptr);
  EXPECT_STREQ(Nachweis_Def_Name(), "nachweis.def");
  Set_Nachweis_Val_Name("x.val");
  Set_Nachweis_Val_Name(nullptr);
  EXPECT_STREQ(Nachweis_Val_Name(), "nachweis.val");
}

TEST_F(Katalog, ReadingAppendsUntilFreed) {
  ASSERT_EQ(Read("katalog.def"), 1);
  ASSERT_EQ(Read("katalog.def"), 1);
  int n = 0;
  for (const NchwTyp* t = Nw_Katalog; t != nullptr; t = t->next) ++n;
  EXPECT_EQ(n, 12);
  EXPECT_EQ(Nw_Katalog_Count, 5);  // the count starts again, the list does not
  Free_Nw_Katalog();
  EXPECT_EQ(Nw_Katalog, nullptr);
  EXPECT_EQ(Nw_Katalog_Tail, nullptr);
  EXPECT_EQ(Nw_Katalog_Loaded, 0);
}

TEST_F(Katalog, HelpFileOutsideTheDataDirectoryIsIgnored) {
  // The catalogue names "..\fremd.hlp": the records that follow are read all the same.
  ASSERT_EQ(Read("hilfe_pfad.def"), 1);
  EXPECT_EQ(Nw_Katalog_Count, 5);
}

TEST_F(Katalog, DrawnStructureFollowsTheExpandedNodes) {
  ASSERT_EQ(Read("katalog.def"), 1);
  const int area = Define_Scrollable_View_Area(100, 100, 499, 399, 0, 0);
  int y = 0;
  Draw_Nw_Struktur(area, 30, &y, Nw_Struktur_Root);
  EXPECT_EQ(y, 3 * 14);  // ROOT, Stahlbeton, Holz
  Nw_Struktur_Root->child->expanded = 1;
  Clear_View_Area(area);
  y = 0;
  Draw_Nw_Struktur(area, 30, &y, Nw_Struktur_Root);
  EXPECT_EQ(y, 6 * 14);  // and 81, ????????, Untergruppe
  EXPECT_EQ(Nw_Struktur_Node_Of_Click(2)->id, 81);
  EXPECT_EQ(Nw_Struktur_Node_Of_Click(6), nullptr);
  std::vector<std::string> texts;
  for (const ViewAreaItem* i = View_Area_Record(area)->first; i; i = i->next)
    if (i->kind == VA_TEXT && i->x1 == 44) texts.push_back(i->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Stahlbeton", "Holz"}));
  Undefine_View_Area(area);
}

}  // namespace
