// Titles of the standards: the edition switch, the short forms, the codes without title, the
// one buffer, and the code page 850 bytes of the umlauts.
#include <gtest/gtest.h>

#include <string>

#include "annex/norm_titles.h"
#include "support/reset_all.h"

namespace {

class NormTitles : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
};

TEST_F(NormTitles, EditionSwitchChoosesTheConcreteEdition) {
  struct Case {
    int edition, code, with_edition, short_title;
    const char* title;
  };
  const Case cases[] = {
      {1, 1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
      {0, 1, 1, 0, "DIN 1045-1 (8.08)"},
      {1, 1, 1, 1, "DIN 1045-1 (7.01)"},
      {0, 1, 1, 1, "DIN 1045-1 (8.08)"},
      {1, 1, 0, 0, "DIN 1045-1"},
      {1, 2, 1, 1, "DIN-Fb 102 (3.03)"},
      {0, 5, 1, 0, "DIN-Fachbericht 101 (3.09)"},
      {0, 8, 1, 0, "DIN 1055-100 (3.01)"},
      {1, 25, 1, 1, "DIN 18800 (11.08)"},
      {1, 4, 0, 1, "EC 2"},
      {1, 21, 0, 1, "EC 2-2"},
      {1, 32, 1, 0, "EN 1991-1-2 (EC 1, Brandfall, 12.10)"},
      {1, 14, 1, 0, ""},
      {1, 28, 0, 0, ""},
      {1, 40, 0, 0, ""},
      {1, -1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Set_NAD_Concrete_Edition(c.edition);
    EXPECT_STREQ(Get_Norm_Title(c.code, c.with_edition, c.short_title), c.title)
        << c.code << " " << c.edition;
  }
  EXPECT_EQ(Get_Betonnorm_Variante(), 1);
  Set_Betonnorm_Variante(0);
  EXPECT_EQ(Get_NAD_Concrete_Edition(), 0);
}

TEST_F(NormTitles, OneBufferInCodePage850) {
  const char* first = Get_Norm_Title(3, 1, 0);
  EXPECT_EQ(std::string(first), "\x99NORM B 4700 (6.01)");  // Ö is 0x99
  const char* second = Get_Norm_Title(13, 1, 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::string(second), "EN 1993-1-8 (EC 3, Anschl\x81sse, 12.10)");  // ü is 0x81
}

TEST_F(NormTitles, ContextIsKept) {
  int anything = 0;
  EXPECT_EQ(Get_NAD_Context(), nullptr);
  EXPECT_EQ(Set_NAD_Context(&anything), &anything);
  EXPECT_EQ(Get_NAD_Context(), &anything);
}

}  // namespace
