// The "#NACHWEISE" chapter of a calculation input: which checks are written, their option
// line, the records of rules, collectives and generation rules, and the object lines.
#include "checkgen/nchw_export.h"

#include <gtest/gtest.h>

#include <string>

#include "checkgen/nchw_objects.h"
#include "checkgen/nchw_services.h"
#include "factor_structure.h"
#include "nchw_records.h"
#include "printlist/golden.h"

namespace {

class NchwExport : public FactorTest {
 protected:
  static std::string Exported(int linear = 1, int nonlinear = 1) {
    return golden::Record(
        [&](FILE* f) { EXPECT_EQ(Write_Nachweise_Export_Default(f, linear, nonlinear), 1); });
  }

  NchwTyp concrete_{}, timber_{};
};

TEST_F(NchwExport, ChapterOfTheActiveChecks) {
  Alloc_Nchw_Objects(3, 2);
  Add_Nchw_Object(3, 11, "Pfahl A");
  Add_Nchw_Object(3, 12, "Pfahl B");
  concrete_.id = 31;
  concrete_.rechenmodus = 1;
  // Parameter 2 a check box, parameter 5 a choice of two alternatives, a text line.
  Add_Button(&concrete_, 2, 1);
  Add_Button(&concrete_, 5, 2, "", 1, 1);
  Add_Button(&concrete_, 5, 2, "", 1, 2);
  Add_Button(&concrete_, 7, 3);
  concrete_.n_scopes = 3;
  concrete_.scope_kind[0] = 3;
  concrete_.scope_kind[1] = 4;
  concrete_.scope_kind[2] = 3;

  Nchw* check = Listed_Nchw(&concrete_, 1, "Bemessung");
  check->options[0] = 1;
  check->options[1] = 2;
  check->options[2] = 1;  // the second alternative's slot does not count
  check->scope[0] = 0;    // "für alle": the registered objects
  check->scope[1] = 1;    // "nicht für": none
  check->scope[2] = 2;    // "für ausgewählte"
  check->scope_list[2] = {1, 12};
  Add_Extr(check, 1, 0, "Extremierung", {{3, 1.0, 0.7, 1.5, 0.0}});
  Add_Lkom(check, 1, "LK", {{1, 1, 1.0, 1.35, 1.35}});
  LkomGen* gen = Create_LkomGen(check);
  gen->nchw = check;
  gen->nr = 4;
  Set_Padded_Name(gen->name, kExtrNameLength, "Generierung");
  check->n_lkomgen = 1;

  Add_Lkom(Listed_Nchw(&concrete_, 2, "aus", 0), 1, "LK", {{1, 1, 1.0, 1.0, 1.0}});  // inactive
  Nchw* rules_only = Listed_Nchw(&concrete_, 3, "nur Extremierung");
  for (int& choice : rules_only->scope) choice = 1;  // every scope "nicht für"
  Add_Extr(rules_only, 1, 1, "Extremierung", {{1, 1.0, 1.0, 1.0, 1.0}});

  // A generation rule that yields no collective (no load cases) writes its line alone.
  EXPECT_BYTES(Exported(),
               "\n#NACHWEISE\n"
               " 1 31 1 1 3 'Bemessung                                         ' 1 /\n"
               " /\n"
               " 0 1 0 0 2 /\n"
               "    1 1 1 'Extremierung                  ' /\n"
               "        3 1.000000 0.700000 1.500000 0.000000 /\n"
               "    1 0 1 'LK                            ' /\n"
               "        1 1.000000 1.350000 /\n"
               "    4 0 0 'Generierung                   ' /\n"
               "    11 3 /\n"
               "    12 3 /\n"
               "    12 3 /\n"
               " 3 31 1 0 0 'nur Extremierung                                  ' 0 /\n"
               " /\n"
               " 0 0 0 0 0 /\n"
               "    1 0 1 'Extremierung                  ' /\n"
               "        1 1.000000 1.000000 1.000000 1.000000 /\n"
               " 0 /\n");

  // Without rules carrying a check the rule-only check goes and check 1 exports none.
  Set_Nchw_Use_Extr(0);
  const std::string without = Exported();
  EXPECT_NE(without.find(" 1 31 0 1 3 "), std::string::npos);
  EXPECT_EQ(without.find(" 3 31 "), std::string::npos);
  EXPECT_EQ(without.find("Extremierung"), std::string::npos);
  // Linear checks left out: only the chapter's frame.
  EXPECT_EQ(Exported(0, 1), "\n#NACHWEISE\n 0 /\n");
}

// The timber types take their own records; a type without value buttons writes " /" alone.
TEST_F(NchwExport, TimberRulesAndCollectivesTakeTheirForms) {
  Action(1, 2, kCatWohn, 0, 2);
  Make_Lastf(1, Action(2, 2, kCatWohn, 0, 3), nullptr, "Q");
  Publish_Einw_Tables(0);
  timber_.id = 121;
  timber_.rechenmodus = 1;
  Add_Button(&timber_, 1, 3);
  Nchw* check = Listed_Nchw(&timber_, 5, "Holz");
  Add_Extr(check, 1, 0, "Extremierung", {{1, 1.0, 0.7, 1.5, 0.0}});
  Add_Lkom(check, 2, "LK", {{1, 1, 1.0, 1.5, 1.5}});
  const std::string text = Exported();
  EXPECT_NE(text.find(" /\n /\n    1 1 1 'Extremierung                  ' 2 /\n    1 / \n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    2 0 1 'LK                            ' 1 /\n"
                      "    0 2 0 1.300000 0.900000 \n"),
            std::string::npos)
      << "kmod 0.9 of class kurz, EN 1995-1-1 Table 3.1";
}

}  // namespace
