// Print-list renderer: what the PDF itself holds, read back with the PDF tools. The
// renderer's fixture list carries numbered headings, a table, German texts with the special
// characters of code page 850 and five bookmarks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support.h"
#include "support/pdf_text.h"

namespace {

TEST(PdfText, FixtureListHoldsItsTextsAndOutline) {
  const PdfText pdf = Print_List_Pdf_Text(Fixture_Path("oliview", "liste.oli"));
  ASSERT_TRUE(pdf.ok);
  for (const char* text : {
           "1. Eingabedaten",
           "1.1. Bodenkennwerte",
           "1.1.1. Schichten und Wasserstände",
           "2.1. Ergebnisse",
           // Table rows stay rows.
           "4 -7.50 n.e. 55.75",
           "3 -5.00 ∞ 41.00",
           "kN/m³ kN/m²",
           // German texts and the special characters.
           "Wichte des Bodens γ = 19,0 kN/m",
           "Nachweis erfüllt: Ed ≤ Rd",
           "Die Größen der Schichten gelten ab Geländeoberkante",
           "Spannung ß.",
           "Nachweis der Einbindetiefe: 0,95 ≤ 1,00",
       })
    EXPECT_NE(pdf.words.find(text), std::string::npos) << text << "\n" << pdf.text;

  std::vector<std::pair<std::string, int>> outline;
  for (const PdfOutlineEntry& e : pdf.outline) {
    outline.push_back({e.title, e.level});
    EXPECT_EQ(e.page, 1);
  }
  EXPECT_EQ(outline, (std::vector<std::pair<std::string, int>>{{"Baugrube Nord", 0},
                                                               {"1. Eingabedaten", 0},
                                                               {"1.1. Bodenkennwerte", 1},
                                                               {"2. Systemskizze", 0},
                                                               {"2.1. Ergebnisse", 1}}));
}

}  // namespace
