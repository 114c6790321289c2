// Memory of the ordinate rows of wall sides: a repeated request gets the rows, the rows of
// the minimum earth pressure and the citation slots of the first merge; any input the
// merge reads that differs to the bit is merged anew. The reference is always the
// library's own merge (Calc_Erddruck_Seite) of the same input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/memory.h"
#include "earthpressure/citations.h"
#include "earthpressure/side_memo.h"
#include "earthpressure/side_ordinates.h"
#include "side_fixture.h"

namespace {

using E = ErddruckSchichtErgebnis;

// What a merge gives and leaves behind.
struct Ergebnis {
  int n = 0;
  std::vector<E> zeilen, minimum;
  int n_min = -7;  // stays when the minimum rows are not asked for
  std::string quellen;
};

std::string quellen() {
  std::string s;
  for (int k = 1; k <= 7; ++k)
    s = s + "|" + Get_Erddruck_Quelle_Abschnitt(k) + "|" + Get_Erddruck_Quelle_Werk(k);
  return s;
}

// Every field, text pointers included (the store keeps each text once).
bool gleich(const E& a, const E& b) {
  const auto p = [](const E& r) { return reinterpret_cast<const char*>(&r); };
  return a.schicht == b.schicht && a.min_massgebend == b.min_massgebend &&
         std::memcmp(p(a) + offsetof(E, faktor), p(b) + offsetof(E, faktor),
                     offsetof(E, min_massgebend) - offsetof(E, faktor)) == 0 &&
         std::memcmp(p(a) + offsetof(E, e_koh_oben), p(b) + offsetof(E, e_koh_oben),
                     sizeof(E) - offsetof(E, e_koh_oben)) == 0;
}

void wie(const Ergebnis& a, const Ergebnis& b) {
  EXPECT_EQ(a.n, b.n);
  EXPECT_EQ(a.n_min, b.n_min);
  EXPECT_EQ(a.quellen, b.quellen);
  ASSERT_EQ(a.zeilen.size(), b.zeilen.size());
  ASSERT_EQ(a.minimum.size(), b.minimum.size());
  for (std::size_t i = 0; i < a.zeilen.size(); ++i) EXPECT_TRUE(gleich(a.zeilen[i], b.zeilen[i])) << i;
  for (std::size_t i = 0; i < a.minimum.size(); ++i)
    EXPECT_TRUE(gleich(a.minimum[i], b.minimum[i])) << i;
}

bool verschieden(const Ergebnis& a, const Ergebnis& b) {
  if (a.n != b.n || a.n_min != b.n_min || a.quellen != b.quellen ||
      a.zeilen.size() != b.zeilen.size() || a.minimum.size() != b.minimum.size())
    return true;
  for (std::size_t i = 0; i < a.zeilen.size(); ++i)
    if (!gleich(a.zeilen[i], b.zeilen[i])) return true;
  for (std::size_t i = 0; i < a.minimum.size(); ++i)
    if (!gleich(a.minimum[i], b.minimum[i])) return true;
  return false;
}

class ErddruckSeitenGedaechtnisTest : public ErddruckSeitenTest {
 protected:
  std::vector<E> eingabe;  // the records of a request
  int aktiv = 1;
  bool mit_min = true;

  void SetUp() override {
    ErddruckSeitenTest::SetUp();
    frisch();
  }
  // Two layers, cohesion in the upper one (the minimum earth pressure governs at its top),
  // a load's record on the lower layer after the soil's; the citation slots empty.
  void frisch() {
    make({4.0, 6.0});
    side.schichten[0].kohaesion = 10.0;
    side.schichten[1].phi = 35.0;
    side.schichten[1].delta = 20.0;
    side.tiefe_e_min = -1.0;  // a given minimum pressure would act at every depth
    aktiv = 1;
    mit_min = true;
    beiwerte(1);
    eingabe.assign(results, results + n);
    E last = eingabe.back();  // a uniform load on the lower layer
    last.e_h_oben = last.e_h_unten = 5.0;
    last.e_v_oben = last.e_v_unten = 1.0;
    eingabe.push_back(last);
    leer();
  }
  static void leer() {
    for (int s = 1; s <= 7; ++s) {
      Set_Erddruck_Quelle_Abschnitt(s, "");
      Set_Erddruck_Quelle_Werk(s, "");
    }
  }
  E* block() const {
    auto* b = static_cast<E*>(Realloc_Block(nullptr, sizeof(E) * eingabe.size(), 0));
    std::memcpy(static_cast<void*>(b), eingabe.data(), sizeof(E) * eingabe.size());
    return b;
  }
  // The merge of the request, by the library itself or by the memory g, from empty citation
  // slots unless told otherwise.
  Ergebnis frage(ErddruckSeitenGedaechtnis* g, bool slots_leeren = true) const {
    if (slots_leeren) leer();
    Ergebnis e;
    E* rows = block();
    E* mins = nullptr;
    const int k = static_cast<int>(eingabe.size());
    int* n_min = mit_min ? &e.n_min : nullptr;
    E** r_min = mit_min ? &mins : nullptr;
    e.n = g != nullptr ? g->Seite(aktiv, &side, &params, k, &rows, n_min, r_min)
                       : Calc_Erddruck_Seite(aktiv, &side, &params, k, &rows, n_min, r_min);
    if (e.n > 0) e.zeilen.assign(rows, rows + e.n);
    if (mit_min && e.n_min > 0) e.minimum.assign(mins, mins + e.n_min);
    e.quellen = quellen();
    Free_Erddruck_Schichtergebnisse(e.n, &rows);
    Free_Erddruck_Schichtergebnisse(mit_min ? e.n_min : 0, &mins);
    return e;
  }
};

TEST_F(ErddruckSeitenGedaechtnisTest, RepeatedRequestGivesTheRowsAndSlotsOfTheMerge) {
  const Ergebnis direkt = frage(nullptr);
  ASSERT_GE(direkt.n, 2);
  ASSERT_GT(direkt.n_min, 0);
  ASSERT_NE(direkt.quellen, (leer(), quellen()));  // the merge cites the minimum's formula

  ErddruckSeitenGedaechtnis g;
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 0);
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 1);
  // The parameters are no part of the request: the merge does not read them.
  params.tiefe_bis = 3.0;
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 2);
}

TEST_F(ErddruckSeitenGedaechtnisTest, AnyInputTheMergeReadsIsPartOfTheRequest) {
  // Each change alters the library's merge, so a memory that left it out of the request
  // would hand over the rows of the unchanged side.
  const std::pair<const char*, std::function<void()>> aenderungen[] = {
      {"aktiv", [&] { aktiv = 0; }},
      {"minimum asked for", [&] { mit_min = false; }},
      {"oberkante", [&] { side.oberkante = -3.0; }},
      {"anteil_aktiv", [&] { side.anteil_aktiv = 0.75; }},
      {"k_min_vorgabe", [&] { side.k_min_vorgabe = 0.3; }},
      {"e_min_vorgabe", [&] { side.e_min_vorgabe = 40.0; }},
      {"tiefe_abminderung", [&] { side.tiefe_abminderung = 3.0; }},
      {"tiefe_e_min", [&] { side.tiefe_e_min = 2.5; }},
      {"faktor_min", [&] { side.faktor_min = 1.35; }},
      {"layer count", [&] { side.n_schichten = 1; }},
      {"layer dicke", [&] { side.schichten[0].dicke = 1.5; }},
      {"layer phi", [&] { side.schichten[1].phi = 32.5; }},
      {"layer delta", [&] { side.schichten[1].delta = 10.0; }},
      {"layer delta_faktor_aktiv",
       [&] { side.schichten[1].delta = -1.0; side.schichten[1].delta_faktor_aktiv = 0.5; }},
      {"layer wandneigung", [&] { side.schichten[1].wandneigung = 5.0; }},
      {"record count", [&] { eingabe.pop_back(); }},
      {"record depth", [&] { eingabe[0].tiefe_unten = std::nextafter(4.0, 5.0); }},
      {"record ordinate", [&] { eingabe.back().e_h_unten = 6.0; }},
      {"record coefficient", [&] { eingabe[0].k_ch = 3.0; }},
      {"record layer", [&] { eingabe.back().schicht = 7; }},
      {"record minimum flag", [&] { eingabe[0].min_massgebend = 1; }},
      {"record citation", [&] { eingabe[0].quelle[0] = Erddruck_Quelle_Text("anders"); }},
  };
  const Ergebnis vorher = frage(nullptr);
  for (const auto& [name, aendern] : aenderungen) {
    SCOPED_TRACE(name);
    frisch();
    ErddruckSeitenGedaechtnis g;
    frage(&g);
    aendern();
    const Ergebnis direkt = frage(nullptr);
    ASSERT_TRUE(verschieden(direkt, vorher));
    wie(frage(&g), direkt);
    EXPECT_EQ(g.Treffer(), 0);
  }
}

TEST_F(ErddruckSeitenGedaechtnisTest, SlotsBeforeTheMergeArePartOfTheRequest) {
  // With the minimum coefficient given the merge cites nothing and leaves the slots as
  // they were: an answer stored after other slots must not bring those back.
  side.k_min_vorgabe = 0.3;
  ErddruckSeitenGedaechtnis g;
  Set_Erddruck_Quelle_Werk(QUELLE_KC, "ein Werk");
  frage(&g, false);
  Set_Erddruck_Quelle_Werk(QUELLE_KC, "ein anderes Werk");
  const std::string davor = quellen();
  const Ergebnis e = frage(&g, false);
  EXPECT_EQ(g.Treffer(), 0);
  EXPECT_EQ(e.quellen, davor);
}

TEST_F(ErddruckSeitenGedaechtnisTest, AnswersLastThreeGenerations) {
  ErddruckSeitenGedaechtnis g;
  frage(&g);
  g.Neue_Generation();
  g.Neue_Generation();
  frage(&g);  // two generations back: still there, and now of the newest
  EXPECT_EQ(g.Treffer(), 1);
  g.Neue_Generation();
  g.Neue_Generation();
  frage(&g);
  EXPECT_EQ(g.Treffer(), 2);
  g.Neue_Generation();
  g.Neue_Generation();
  g.Neue_Generation();
  frage(&g);  // three generations back: released, merged anew
  EXPECT_EQ(g.Treffer(), 2);
  g.Leeren();
  frage(&g);
  EXPECT_EQ(g.Treffer(), 2);
}

TEST_F(ErddruckSeitenGedaechtnisTest, PausedMemoryMergesWithoutKeeping) {
  const Ergebnis direkt = frage(nullptr);
  ErddruckSeitenGedaechtnis g;
  g.Aussetzen(true);
  wie(frage(&g), direkt);
  g.Aussetzen(false);
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 0);  // the paused request was not kept
  g.Aussetzen(true);
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 0);  // nor looked for
  g.Aussetzen(false);
  wie(frage(&g), direkt);
  EXPECT_EQ(g.Treffer(), 1);
}

}  // namespace
