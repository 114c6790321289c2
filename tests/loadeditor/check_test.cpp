// The consistency report of the load structure: the lines each check writes for small
// structures (with their styles and the running y), the load-case limit box, and the two
// report sheets driven like a user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "loadeditor/einw_check.h"
#include "loadeditor/einw_settings.h"
#include "loadeditor/einw_texts.h"
#include "platform/text/cp850.h"
#include "platform/winlib/draw.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"
#include "structure.h"
#include "view_harness.h"

namespace {

std::string cp(const std::string& utf8) { return Utf8_To_Cp850(utf8); }

struct Line {
  std::string text;
  int x, y;
  bool bold;
  int colour;
  int font;
};

std::string status(const char* topic) { return cp(topic) + "  \x06"; }

class EinwCheck : public ViewHarness {
 protected:
  std::vector<Line> lines() const {
    std::vector<Line> all;
    for (const ViewAreaItem* i : text_items())
      all.push_back({i->text, i->x1, i->y1, i->x2 == 1, i->colour, i->font});
    return all;
  }
  // Runs one check from y 105 and keeps its lines.
  int run(int (*check)(int, int*)) {
    Clear_View_Area(area);
    y = 105;
    return check(area, &y);
  }
  int y = 0;
};

TEST_F(EinwCheck, EmptyListsGiveOnlyStatusLines) {
  Set_Einw_Mode(0, 3);
  int y0 = 105;
  y = y0;
  EXPECT_EQ(Check_Einw_State(area, &y), 0);
  const std::vector<std::string> want = {
      status("Numerierung der Lastobjekte"), status("Einwirkungen"), status("Lastfälle"),
      status("alternative Lastfallgruppen"), status("Imperfektionen")};
  EXPECT_EQ(texts(), want);
  for (const Line& l : lines()) {
    EXPECT_EQ(l.y, y0) << l.text;  // a status line advances by 20
    EXPECT_EQ(l.colour, Nearest_Color_Index(0, 120, 0));
    EXPECT_FALSE(l.bold);
    y0 += 20;
  }
  EXPECT_EQ(y, y0);
  EXPECT_TRUE(Winlib_Boxes().empty());
}

TEST_F(EinwCheck, NumberingFindsGapsAndRepeatsAndGivesThreeHints) {
  Einw* e = nullptr;
  for (int nr : {1, 2, 2, 3}) e = Make_Einw(nr, 2, 1, "Einwirkung");
  Make_Lastf(1, e, nullptr, "A");
  Make_Lastf(2, e, nullptr, "B");
  Make_Imperf(2, 1, "I");
  EXPECT_EQ(run(Check_Einw_Numbering), 2);
  const std::vector<Line> got = lines();
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].text,
            "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
  EXPECT_EQ(got[1].text,
            "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
  EXPECT_EQ(got[2].text, "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion");
  EXPECT_EQ(got[4].text, cp("insbesondere doppelte Objektnummern zu programminternen Irritationen führen."));
  // Messages at x 10 every 15; three hint lines at x 25 from y - 2 in steps of 12, then 40.
  EXPECT_EQ(got[0].x, 10);
  EXPECT_EQ(got[1].y, 120);
  for (int i = 2; i < 5; ++i) {
    EXPECT_EQ(got[i].x, 25);
    EXPECT_EQ(got[i].y, 135 - 2 + 12 * (i - 2));
    EXPECT_EQ(got[i].font, 0x1002);
    EXPECT_EQ(got[i].colour, Nearest_Color_Index(30, 160, 180));
  }
  EXPECT_EQ(y, 135 + 40);
}

TEST_F(EinwCheck, ActionsWithoutLoadCasesAndLoadCasesWithoutActionOrPictures) {
  Einw* used = Make_Einw(1, 1, 1, "Eigengewicht");
  Make_Einw(2, 2, 7, "  Schnee  ");
  Make_Lastf(1, used, nullptr, "G");
  Make_Lastf(2, nullptr, nullptr, "lose");
  EXPECT_EQ(run(Check_Einw_Without_Lastf), 1);
  EXPECT_EQ(texts()[0], cp("Der Einwirkung 2: \"Schnee\" sind keine Lastfälle zugeordnet."));
  EXPECT_EQ(texts().size(), 3u);

  EXPECT_EQ(run(Check_Lastf_Assignment), 1);
  EXPECT_EQ(texts()[0], "Der Lastfall 2: \"lose\" ist keiner Einwirkung zugeordnet.");
  EXPECT_EQ(y, 105 + 15 + 30);

  // With a load-picture hook, load case 1 has pictures and 2 has none.
  Set_Lastbild_Count_Hook([](int id) { return id == 1 ? 3 : 0; });
  Clear_View_Area(area);
  y = 105;
  EXPECT_EQ(Check_Einw_State(area, &y), 3);
  bool pictureless = false;
  for (const std::string& t : texts())
    pictureless |= t == "Dem Lastfall 2: \"lose\" sind keine Lastbilder zugeordnet.";
  EXPECT_TRUE(pictureless);
  EXPECT_EQ(Lastf_Head->n_lastbilder, 3);
}

TEST_F(EinwCheck, AlternativeGroups) {
  struct Member {
    int einw;   // 0 or 1: which action, -1 none
    int group;  // 1 = A
    bool in_folder;
  };
  struct Case {
    const char* what;
    std::vector<Member> members;
    int found;
    std::vector<std::pair<std::string, bool>> want;  // text, bold
  };
  const std::string single_c = cp("die alternative Lastgruppe C enthält nur einen Lastfall.");
  const std::string mixed_b =
      cp("Lastfälle der alternativen Lastgruppe B gehören zu unterschiedlichen Einwirkungen.");
  const Case cases[] = {
      {"one member of C", {{0, 3, false}}, 1, {{single_c, false}}},
      {"B under two actions", {{0, 2, false}, {1, 2, false}}, 1, {{mixed_b, true}}},
      {"a folder's member is not examined", {{0, 2, false}, {0, 2, false}, {1, 2, true}}, 0, {}},
      {"members without action are not examined", {{0, 4, false}, {0, 4, false}, {-1, 4, false}},
       0, {}},
      {"group 11 is not defined", {{0, 11, false}}, 1,
       {{"Lastfall 1: die alternative Lastgruppe ist nicht definiert.", true}}},
  };
  for (const Case& c : cases) {
    Reset_All_State();
    Einw* e[2] = {Make_Einw(1, 2, 7, "Schnee"), Make_Einw(2, 2, 8, "Wind")};
    Ordner* folder = Make_Ordner(e[1], nullptr, 1, "Ordner");
    int nr = 1;
    for (const Member& m : c.members)
      Make_Lastf(nr++, m.einw < 0 ? nullptr : e[m.einw], m.in_folder ? folder : nullptr, "L", 2,
                 m.group);
    open();
    EXPECT_EQ(run(Check_Alt_Groups), c.found) << c.what;
    const std::vector<Line> got = lines();
    if (c.want.empty()) {
      ASSERT_EQ(got.size(), 1u) << c.what;
      EXPECT_EQ(got[0].text, status("alternative Lastfallgruppen")) << c.what;
      continue;
    }
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      ASSERT_LT(i, got.size()) << c.what;
      EXPECT_EQ(got[i].text, c.want[i].first) << c.what;
      EXPECT_EQ(got[i].bold, c.want[i].second) << c.what;
    }
  }
}

TEST_F(EinwCheck, ImperfectionsAreSilentWhileSwitchedOff) {
  Einw* e = Make_Einw(1, 1, 1, "G");
  Make_Lastf(1, e, nullptr, "G");
  Make_Imperf(1, 2, "ohne Paare");
  Make_Imperf(2, 2, "mit Paaren", {{1, 1.0}, {5, 1.0}});
  Set_Einw_Mode(0, 0);
  EXPECT_EQ(run(Check_Imperf), 0);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(y, 105);

  Set_Einw_Mode(0, 3);
  EXPECT_EQ(run(Check_Imperf), 2);
  const std::vector<Line> got = lines();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].text, "Imperfektion 1: Angaben zum Lastkollektiv fehlen.");
  EXPECT_EQ(got[1].text,
            "Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 5 existiert nicht.");
  EXPECT_TRUE(got[0].bold && got[1].bold);
  EXPECT_EQ(got[2].text, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert");
}

TEST_F(EinwCheck, LoadCaseLimitWarnsWithLimitAndCount) {
  Einw* e = Make_Einw(1, 1, 1, "G");
  for (int nr = 1; nr <= 11; ++nr) Make_Lastf(nr, e, nullptr, "L");
  for (int limit : {-1, 11, 10}) {
    Set_Einw_Lastf_Limit(limit, "TARNO");
    y = 105;
    Check_Einw_State(area, &y);
  }
  ASSERT_EQ(Winlib_Boxes().size(), 1u);  // only the limit 10 is exceeded
  const WinlibBox& box = Winlib_Boxes()[0];
  EXPECT_EQ(box.title, "Warnung");
  const std::vector<std::string> want = {
      cp("Das Programm TARNO beschränkt die mögliche Anzahl der"),
      cp("Lastfälle auf maximal 10. Es sind aktuell 11 Lastfälle definiert."),
      cp("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen"),
      cp("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.")};
  EXPECT_EQ(box.lines, want);
}

// The report sheet as the user sees it: legend, findings from y 105, the closing line
// only when nothing was found, and the place the user dragged it to.
class EinwCheckSheet : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
  }
  static bool drawn(const std::string& text, int* x = nullptr, int* y = nullptr) {
    for (const WinlibDrawnText& t : Winlib_Drawn_Texts())
      if (t.text == text) {
        if (x) *x = t.x;
        if (y) *y = t.y;
        return true;
      }
    return false;
  }
};

TEST_F(EinwCheckSheet, ClosingLineOnlyWithoutFindings) {
  const std::string closing = cp("keine auf Fehler hinweisende Datenzustände entdeckt.");
  Show_Einw_Check();
  EXPECT_TRUE(drawn(closing));
  EXPECT_TRUE(drawn(cp("blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)")));

  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Make_Einw(2, 1, 1, "G");
  Show_Einw_Check();
  EXPECT_FALSE(drawn(closing));
  EXPECT_TRUE(drawn("Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."));
}

TEST_F(EinwCheckSheet, SheetsOpenWhereTheUserLeftThem) {
  const std::string title = cp("Überpüfung des aktuellen Zustandes");
  int x0, y0, x1, y1;
  Show_Einw_Check();
  ASSERT_TRUE(drawn(title, &x0, &y0));
  // Drag the sheet (350 high, 620 wide for its legend, centred on 1050 x 750: top left
  // (215, 200)) by its title bar 40 to the right and 30 down, then close it.
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  for (const char* e : {"press 350 208", "move 370 220", "release 390 238"})
    ASSERT_TRUE(Winlib_Queue(e)) << e;
  Show_Einw_Check();
  Winlib_Reset();
  ASSERT_EQ(Init_Grafik_Mode(), 0);
  Show_Einw_Check();
  ASSERT_TRUE(drawn(title, &x1, &y1));
  EXPECT_EQ(x1 - x0, 40);
  EXPECT_EQ(y1 - y0, 30);
}

TEST_F(EinwCheckSheet, OverviewListsGroupsAndActions) {
  Einw* e = Make_Einw(1, 2, 7, "Schnee");
  Make_Lastf(1, e, nullptr, "Schnee links", 2, 3);
  Make_Lastf(2, e, nullptr, "Schnee voll");
  Make_Lastf(3, nullptr, nullptr, "lose");
  Show_Lastf_Overview();
  EXPECT_TRUE(drawn(cp("Übersicht über alle definierten Lastfälle")));
  EXPECT_TRUE(drawn("(DIN 1055-100)"));
  int x_c, y_c, x_dash, y_dash;
  ASSERT_TRUE(drawn("C", &x_c, &y_c));
  ASSERT_TRUE(drawn("-", &x_dash, &y_dash));
  EXPECT_EQ(x_c, x_dash);
  EXPECT_EQ(y_dash - y_c, 17);
  EXPECT_TRUE(drawn(std::string("1: Schnee (") + Get_Einw_Kind_Text(2, 7) + ")"));
  EXPECT_TRUE(drawn(cp("keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)")));
}

}  // namespace
