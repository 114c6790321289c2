// The print list of the checks: the fixed blocks, the annex line, the parts of one check by
// the print switches, the option graphic, the numbered headings with bookmarks, and a small
// check set byte for byte (tests/fixtures/checkgen/nchw_liste.oli).
#include "checkgen/nchw_print.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "annex/active_set.h"
#include "checkgen/gen_rules.h"
#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "factor_structure.h"
#include "nchw_records.h"
#include "platform/text/cp850.h"
#include "printlist/golden.h"
#include "support/files.h"

namespace {

std::vector<std::vector<int>> hook_calls;  // type id, check number, kind, object
void record_hook(std::FILE*, int typ_id, int nchw_nr, const int*, int kind, int object) {
  hook_calls.push_back({typ_id, nchw_nr, kind, object});
}

class NchwPrint : public FactorTest {
 protected:
  void SetUp() override {
    FactorTest::SetUp();
    hook_calls.clear();
    Set_NAD_Active_Name("Deutschland");
  }
  static void Type(NchwTyp* t, int id, const char* name, const char* text) {
    t->id = id;
    t->rechenmodus = 1;
    t->rule_default = 2;
    t->kind_default = 1;
    t->komb_default = 2;
    t->extr_modes = t->lkom_modes = 1;
    Set_Padded_Name(t->name, kNchwTypNameLength, name);
    std::snprintf(t->text, sizeof t->text, "%s", text);
  }
  // A standard rule of load cases.
  static Extr* Rule(Nchw* n, int nr, std::vector<ExtrRow> rows) {
    Extr* e = Add_Extr(n, nr, 1, "Standard", std::move(rows));
    e->origin = 1;
    return e;
  }
  static std::string Printed() {
    return golden::Record([](FILE* f) { Print_Nchw_List(f); });
  }

  NchwTyp a_{}, b_{};
};

// EN 1990 Eq. 6.10 with Table A1.2(B): G 1.35 / 1.00, Q of category A 1.50 / 0 and its
// combination value ψ0 = 0.7 (Table A1.1): the rule's rows and the generated collectives
// 1.00 G + 1.50 Q and 1.35 G + 1.50 Q.
TEST_F(NchwPrint, SmallCheckSetByteForByte) {
  Einw* g = Action(1, 1, 1);
  Einw* q = Action(2, 2, kCatWohn);
  Make_Lastf(1, g, nullptr, "Eigengewicht");
  Make_Lastf(2, q, nullptr, "Verkehr");
  Publish_Einw_Tables(0);
  for (int i = 1; i < Einw_Rows_Used; ++i) Einw_Rows[i].selected = 1;  // variable: may lead
  Type(&a_, 31, "DIN 1045-1 Bemessung",
       "Biege- und Schubbemessung der Bohrpfähle nach DIN 1045-1"_cp);
  Add_Button(&a_, 1, 1, "Querkraftbemessung");
  Add_Button(&a_, 2, 3, "Bewehrung:", 0, 0, 0, 10);
  Add_Button(&a_, 3, 2, "symmetrisch", 1, 1, 30);
  Add_Button(&a_, 3, 2, "unsymmetrisch", 1, 2, 30);
  Nchw* check = Listed_Nchw(&a_, 1, "Bemessung der Pfähle"_cp);
  check->options[0] = 1;
  check->options[2] = 2;
  Rule(check, 1, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
  Add_Lkom(check, 1, "Grundkombination", {{1, 1, 1.0, 1.35, 1.35}, {2, 1, 1.0, 1.5, 1.5}});
  ASSERT_NE(Create_Standard_LkomGen(check), nullptr);
  check->n_lkomgen = 1;

  const std::string printed = Printed();
  const std::string golden = Read_File_Bytes(Fixture_Path("checkgen", "nchw_liste.oli"));
  EXPECT_BYTES(printed, golden);
  if (const char* out = std::getenv("TARNO_GOLDEN_OUT")) Write_File_Bytes(out, printed);
}

TEST_F(NchwPrint, AnnexLineByName) {
  struct Case {
    const char* name;
    const char* line;  // after the two fixed lines; empty: the block ends there
  };
  const Case cases[] = {
      {"Deutschland", "  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"
                      "  Der nationale Anhang \"Deutschland\" wird berücksichtigt.\n"},
      {"EC-Standardparameter",
       "  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"
       "  Die im Eurocode empfohlenen Parameter werden ohne nationalen Bezug berücksichtigt.\n"},
      {"Deutschland2", "  \n  Werden nachfolgend Nachweise nach Eurocode aufgeführt, so gilt:\n"
                       "  Der nationale Anhang \"Deutschland2 (benutzerdefiniert)\" wird "
                       "berücksichtigt.\n"},
      {"", ""},
  };
  Type(&a_, 50, "Typ", "");
  Listed_Nchw(&a_, 1, "aus", 0);  // every check deactivated: the fixed blocks alone
  for (const Case& c : cases) {
    Set_NAD_Active_Name(c.name);
    const std::string printed = Printed();
    const std::string block =
        std::string("\n#SHOWTABLE\n 0 ") + (c.line[0] ? "5" : "2") +
        " 0\n"
        "  Überlagerungsregeln Brückenbau und DIN 1055-100 verhalten sich wie Eurocode.\n"
        "  Bei nichtlinearer Berechnung bleiben Extremalbildungsvorschriften unberücksichtigt\n" +
        c.line + " 0 0 0 0 0\n";
    ASSERT_GT(printed.size(), 0u) << c.name;
    EXPECT_EQ(printed.substr(printed.find("\n#SHOWTABLE\n 0 ", 20)), Utf8_To_Cp850(block))
        << c.name;
  }
}

// A check carried by nothing gets the remark, and still its option graphic and objects; the
// object hook opens, lists and closes each scope (type 224 once more with the negated id).
TEST_F(NchwPrint, CheckWithoutRulesKeepsOptionsAndObjects) {
  Set_Print_Nchw_Object_Hook(record_hook);
  Alloc_Nchw_Objects(2, 1);
  Add_Nchw_Object(2, 8, "Anker");
  Type(&a_, 224, "Holz Brand", "Brandschutz");
  Add_Button(&a_, 1, 2, "a", 1, 1);
  Add_Button(&a_, 1, 2, "b", 1, 2, 0, 19);
  a_.n_scopes = 1;
  a_.scope_kind[0] = 2;
  Nchw* check = Listed_Nchw(&a_, 4, "Brand");
  check->options[0] = 3;  // matches neither alternative
  Rule(check, 1, {{1, 1, 1, 1, 1}});
  Set_Nchw_Use_Extr(0);  // the rule carries nothing now and is not printed
  const std::string printed = Printed();
  EXPECT_NE(printed.find("#SHOWTEXT\n Bemerkung:\n der Nachweis wird nicht geführt, da ihm keine "
                         "Lastkollektive zugeordnet sind.\n#END_OF_TEXT\n\n"_cp),
            std::string::npos);
  EXPECT_NE(printed.find(" Das gesamte Bauwerk ist der Nutzungsklasse 1 zugeordnet\n"),
            std::string::npos);
  EXPECT_EQ(printed.find("Extremalbildungsvorschrift zum"), std::string::npos);
  // y 0.5 and 0.5 + 0.45 + 0.45: height 1.4 + 0.45 - 0.25.
  EXPECT_NE(printed.find(" 0 16.3 1.600000 0\n 7 4\n"
                         "34 0.100000 0.500000 Empty_Box\n2 0.800000 0.400000 \xAE" "a\xAF\n"
                         "34 0.100000 1.400000 Empty_Box\n2 0.800000 1.300000 \xAE" "b\xAF\n0\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(hook_calls, (std::vector<std::vector<int>>{{224, 4, 2, 0}, {224, 4, 2, 8},
                                                       {224, 0, 2, 0}, {-224, 4, 2, 0},
                                                       {-224, 4, 2, 8}, {-224, 0, 2, 0}}));
  check->options[0] = 2;
  EXPECT_NE(Printed().find("34 0.100000 1.400000 Okay_Box\n"), std::string::npos);
}

// With bookmarks the printed checks are counted behind the prefix; a deactivated check is
// not counted, and each printed check closes its bookmark.
TEST_F(NchwPrint, NumberedHeadingsWithBookmarks) {
  Set_Nchw_Print_Bookmarks(1, "2.");
  Type(&a_, 50, "Typ", "Text");
  Listed_Nchw(&a_, 5, "erster");
  Listed_Nchw(&a_, 6, "aus", 0);
  Listed_Nchw(&a_, 9, "zweiter");
  const std::string printed = Printed();
  EXPECT_NE(printed.find("#LAYOUT_BOOKMARK 0 \xAE" "Erl\x84uterungen\xAF\n#SETFLAGS\n"),
            std::string::npos);
  const std::string second = "2.2 Nachweis 9: zweiter" + std::string(43, ' ');
  EXPECT_NE(printed.find("#LAYOUT_RESERVE 5.000\n#LAYOUT_BOOKMARK 16 \xAE" + second +
                         "\xAF\n#SHOWTABLE\n 1 2 0\n " + second + "\n"),
            std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("Nachweis 6:"), std::string::npos);
  EXPECT_EQ(golden::Count(printed, "#LAYOUT_BOOKMARK 17\n"), 2);
  // Nothing at all without parts to print.
  Set_Nchw_Print_Parts(0, 0, 0);
  EXPECT_EQ(Printed(), "");
}

// A timber rule lists its kmod cases; without the collective table each collective is a block
// of its own with γM and kmod of its situation (kmod 0.8 "mittel", EN 1995-1-1 Table 3.1).
TEST_F(NchwPrint, TimberRuleAndCollectiveBlocks) {
  Make_Lastf(1, Action(1, 2, kCatWohn, 0, 2), nullptr, "Q");
  Publish_Einw_Tables(0);
  Set_Nchw_Print_Lkom_Table(0);
  Type(&a_, 121, "DIN 1052", "Holz");
  Nchw* check = Listed_Nchw(&a_, 2, "Holz");
  Rule(check, 3, {{1, 1.0, 0.7, 1.5, 0.0}});
  Add_Lkom(check, 4, "LK", {{1, 1, 1.0, 1.5, 1.5}})->rule = 8;
  const std::string printed = Printed();
  EXPECT_NE(printed.find(Utf8_To_Cp850(
                "#SHOWTABLE\n0 1 3\n ╬H3: Standard                      ╬r\n \n"
                " Extremalbildungsvorschrift zum Nachweis 2╬r, Typ: standard, Überlagerungsregel: "
                "Eurocode\n"
                " Materialsicherheitsbeiwert: └╬\\M╬r = 1.30 - Die aufgeführten Gruppen werden "
                "einzeln extremiert und mit dem zugeordneten k╬\\mod╬r-Wert nachgewiesen.\n"
                "1 0 -1 -1 2\n6.0 18.5\n  LF    ©╬Tdom╬r  ©╬Tsub╬r   └╬Tsup╬r  └╬Tinf╬r\n"
                " ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.80╬r\n"
                "   1    1.00  0.70   1.50  0.00\n#END_OF_TEXT\n\n")),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find(Utf8_To_Cp850(
                "#SHOWTABLE\n0 1 2\n ╬H4: LK                            ╬r \n"
                " Lastkollektiv zum Nachweis 2   -  negative Lastfallnummern beziehen sich auf "
                "Imperfektionen\n"
                " Materialsicherheitsbeiwert: └╬\\M╬r = 1.30 (ständige und vorübergehende "
                "Bemessungssituation);  kmod = 0.80\n"
                "1 0 -1 -1 1\n6.0\n  LF      └\n   1    1.50\n#END_OF_TEXT\n\n")),
            std::string::npos)
      << printed;
}

}  // namespace
