// The state check of the check editor: the findings about checks, collectives and selected
// objects as report lines, and the report sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "checkgen/nchw_check.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_services.h"
#include "checkgen/nw_katalog.h"
#include "dialogkit/view_area.h"
#include "dialogkit/view_item.h"
#include "loadeditor/einw_tables.h"
#include "loadeditor/structure.h"
#include "platform/text/cp850.h"
#include "platform/winlib/sheet.h"
#include "platform/winlib/testing.h"

namespace {

class NchwCheck : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Define_Prop_Sheet(0, 0, 600, 500, 1, 0, "Bericht", 4, 1);
    Activate_Prop_Sheet();
    area_ = Define_Scrollable_View_Area(10, 40, 590, 490, 0, 1);
    typ_.id = 81;
    typ_.n_scopes = 2;
    std::strcpy(typ_.scope_name[0], "Wände"_cp);
    std::strcpy(typ_.scope_name[1], "Anker");
    typ_.scope_kind[0] = 1;
    typ_.scope_kind[1] = 2;
  }
  void TearDown() override {
    Undefine_View_Area(area_);
    Undefine_Prop_Sheet();
    EditorTest::TearDown();
  }
  Nchw* check(int nr, unsigned flags = 1) {
    Nchw* c = Create_Nchw();
    c->nr = nr;
    c->flags = flags;
    c->typ = &typ_;
    c->n_lkomgen = 1;  // carried by a generation rule unless a test says otherwise
    return c;
  }
  Lkom* collective(Nchw* c, int nr, std::vector<int> load_cases) {
    Lkom* l = Create_Lkom(c);
    l->nchw = c;
    l->nr = nr;
    for (int lf : load_cases) l->entries.push_back({lf, 1, 1.0, 1.35, 1.35});
    l->n_rows = static_cast<int>(l->entries.size());
    ++c->n_lkom;
    return l;
  }
  // The report lines written so far.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const ViewAreaItem* i = View_Area_Record(area_)->first; i != nullptr; i = i->next)
      if (!i->text.empty()) out.push_back(i->text);
    return out;
  }
  static std::vector<std::string> cp(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* t : utf8) out.push_back(Utf8_To_Cp850(t));
    return out;
  }
  int area_ = -1;
  NchwTyp typ_{};
};

TEST_F(NchwCheck, ChecksReportInactiveAndScopesWithoutObjects) {
  check(1, 0);  // inactive: only that line
  Nchw* none = check(2);
  none->scope[0] = none->scope[1] = 1;
  Nchw* all = check(3);
  all->scope[0] = 0;
  all->scope[1] = 1;
  Nchw* empty = check(4);
  empty->scope[0] = 2;  // selected, but nothing selected
  empty->scope[1] = 1;
  int y = 100;
  EXPECT_EQ(Check_Nchw_Checks(area_, &y), 4);
  EXPECT_EQ(lines(), cp({"Der Nachweis 1 ist deaktiviert.",
                         "Der Nachweis 2 wird mit 0 Objekten geführt.",
                         "Dem Nachweis 4 sind keine Wände zugeordnet.",
                         "Der Nachweis 4 wird mit 0 Objekten geführt."}));
  EXPECT_EQ(y, 100 + 4 * 15 + 5);
}

TEST_F(NchwCheck, CleanStateWritesStatusLinesWithTheCheckMark) {
  Nchw* c = check(1);
  c->scope[0] = 0;
  int y = 105;
  EXPECT_EQ(Check_Nchw_Checks(area_, &y) + Check_Nchw_Lkoms(area_, &y) +
                Check_Nchw_Objects(area_, &y),
            0);
  EXPECT_EQ(lines(), (std::vector<std::string>{"Nachweise \x06", "Lastkollektive \x06",
                                               "Nachweisobjekte \x06"}));
  EXPECT_EQ(y, 105 + 3 * 20);
}

TEST_F(NchwCheck, CollectivesReportMissingPermanentRepeatedGroupsAndImperfections) {
  Einw* g = Make_Einw(1, 1, 1, "G");
  Einw* q = Make_Einw(2, 2, 1, "Q");
  Make_Lastf(1, g, nullptr, "Eigengewicht");
  Make_Lastf(2, g, nullptr, "Ausbau");
  Make_Lastf(3, q, nullptr, "Q1", 2, 2);  // alternative group B
  Make_Lastf(4, q, nullptr, "Q2", 2, 2);
  Make_Imperf(1, 1, "Schiefstellung");
  Make_Imperf(2, 1, "Vorkrümmung"_cp);
  Publish_Einw_Tables(0);
  Nchw* c = check(7);
  c->scope[0] = 0;
  collective(c, 1, {});
  collective(c, 2, {1, 2, 3, 4, -1, -2, 1});
  int y = 0;
  EXPECT_EQ(Check_Nchw_Lkoms(area_, &y), 6);
  EXPECT_EQ(lines(), cp({"Nachweis 7 - Lastkollektiv 1: Die Tabelle ist leer.",
                         "Nachweis 7 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt.",
                         "Nachweis 7 - Lastkollektiv 1:  LF:2 (ständige Last) ist nicht aufgeführt.",
                         "Nachweis 7 - Lastkollektiv 2:  LF:1 ist mehrfach aufgeführt.",
                         "Nachweis 7 - Lastkollektiv 2:  Es sind mehrere Lastfälle der alt. Gruppe B aufgeführt.",
                         "Nachweis 7 - Lastkollektiv 2:  Es sind mehrere Imperfektionen aufgeführt."}));
  // Type 989 needs no permanent load case.
  typ_.id = 989;
  Clear_View_Area(area_);
  y = 0;
  EXPECT_EQ(Check_Nchw_Lkoms(area_, &y), 4);
}

TEST_F(NchwCheck, RulesReportEmptyTablesMissingActionsAndDepartures) {
  Make_Einw(1, 1, 1, "G");
  Make_Lastf(1, Einw_Head, nullptr, "Eigengewicht");
  Publish_Einw_Tables(0);
  Nchw* c = check(3);
  c->scope[0] = 0;
  Extr* empty = Create_Extr(c);
  empty->nr = 1;
  Extr* own = Create_Extr(c);
  own->nr = 2;
  own->origin = 2;
  own->rows = {{1, 1.0, 1.0, 1.35, 1.0}, {9, 1.0, 1.0, 1.5, 0.0}};
  own->n_rows = 2;
  c->n_extr = 2;
  int y = 0;
  EXPECT_EQ(Check_Nchw_Extrs(area_, &y), 3);
  EXPECT_EQ(lines(), cp({"Nachweis 3 - Extremierung 1: Die Tabelle ist leer.",
                         "Nachweis 3 - Extremierung 2: Die Einwirkung 9 existiert nicht.",
                         "Nachweis 3 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem Standard."}));
}

TEST_F(NchwCheck, SelectedObjectsThatAreNotRegisteredAreReported) {
  Nchw* c = check(5);
  c->scope[0] = 0;
  c->scope[1] = 2;
  c->scope_list[1] = {2, 11, 12};
  int y = 0;
  EXPECT_EQ(Check_Nchw_Objects(area_, &y), 2);
  EXPECT_EQ(lines(), cp({"Nachweis 5: Objektnr. 11 (Typ:Anker) existiert nicht.",
                         "Nachweis 5: Objektnr. 12 (Typ:Anker) existiert nicht."}));
}

TEST_F(NchwCheck, ReportSheetEndsWithTheAllClearLine) {
  Undefine_View_Area(area_);
  Undefine_Prop_Sheet();
  Nchw* c = check(1);
  c->scope[0] = 0;
  ASSERT_TRUE(Winlib_Queue("button 1"));
  const std::size_t from = Winlib_Drawn_Texts().size();
  Show_Nchw_Check();
  bool clear = false, title = false;
  for (std::size_t i = from; i < Winlib_Drawn_Texts().size(); ++i) {
    clear = clear || Winlib_Drawn_Texts()[i].text ==
                         Utf8_To_Cp850("keine auf Fehler hinweisende Datenzustände entdeckt.");
    title = title || Winlib_Drawn_Texts()[i].text == Utf8_To_Cp850("Überpüfung des aktuellen Zustandes");
  }
  EXPECT_TRUE(clear);
  EXPECT_TRUE(title);
  // The fixture's sheet again, for its tear-down.
  Define_Prop_Sheet(0, 0, 600, 500, 1, 0, "Bericht", 4, 1);
  area_ = Define_Scrollable_View_Area(10, 40, 590, 490, 0, 1);
}

}  // namespace
