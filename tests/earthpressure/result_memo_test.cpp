// Memory of layer results: a repeated request gets the records of the first computation and
// leaves the citation slots and the load calculation's flags as that computation did; any
// input that differs to the bit, the process state the computation reads included, is
// computed anew. The reference is always the library's own computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "earthpressure/citations.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/result_memo.h"
#include "earthpressure/side_loads.h"
#include "side_fixture.h"

namespace {

class ErddruckGedaechtnisTest : public ErddruckSeitenTest {
 protected:
  void SetUp() override {
    ErddruckSeitenTest::SetUp();
    frisch();
  }
  void TearDown() override {
    leer();
    ErddruckSeitenTest::TearDown();
  }
  // Two layers and a strip load behind the wall, groundwater in the lower layer.
  void frisch() {
    make({4.0, 6.0}, 0, 1);
    side.schichten[1].phi = 35.0;
    side.lasten[0].q1 = 10.0;
    side.lasten[0].x_anfang = 1.0;
    side.lasten[0].x_ende = 3.0;
    side.wasserstand = 5.0;
    Init_Erddruck_Seitenparameter(&params, nullptr);
    leer();
  }
  // The working storage and the citation slots as at the start of the process.
  static void leer() {
    Reset_Erddruck_Arbeitsstand();
    for (int s = 1; s <= 7; ++s) {
      Set_Erddruck_Quelle_Abschnitt(s, "");
      Set_Erddruck_Quelle_Werk(s, "");
    }
  }
  // The library's own answer, into the fixture's results.
  void direkt(bool last) {
    Free_Erddruck_Schichtergebnisse(n, &results);
    n = last ? Calc_Erddruck_Last(1, 0, &side, &params, &results)
             : Calc_Erddruck_Beiwerte(1, &side, &params, &results);
  }
  // Records equal to the fixture's, field by field and text by text.
  void wie_direkt(int m, const ErddruckSchichtErgebnis* r) {
    ASSERT_EQ(m, n);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      for (double ErddruckSchichtErgebnis::*f :
           {&ErddruckSchichtErgebnis::tiefe_oben, &ErddruckSchichtErgebnis::tiefe_unten,
            &ErddruckSchichtErgebnis::e_h_oben, &ErddruckSchichtErgebnis::e_h_unten,
            &ErddruckSchichtErgebnis::e_q_h_oben, &ErddruckSchichtErgebnis::e_q_h_unten,
            &ErddruckSchichtErgebnis::k_h, &ErddruckSchichtErgebnis::k_p})
        EXPECT_EQ(r[i].*f, results[i].*f);
      for (int q = 0; q < ERDDRUCK_QUELLEN; ++q)
        EXPECT_STREQ(r[i].quelle[q] ? r[i].quelle[q] : "",
                     results[i].quelle[q] ? results[i].quelle[q] : "");
    }
  }
  // The flags and slot texts a computation leaves behind.
  static std::string spuren() {
    std::string s = std::to_string(Get_Erddruck_Arbeitsstand()->streifen);
    for (int k = 1; k <= 7; ++k)
      s = s + "|" + Get_Erddruck_Quelle_Abschnitt(k) + "|" + Get_Erddruck_Quelle_Werk(k);
    return s;
  }
};

TEST_F(ErddruckGedaechtnisTest, RepeatedRequestGivesTheRecordsAndStateOfTheComputation) {
  for (const bool last : {true, false}) {
    SCOPED_TRACE(last ? "Last" : "Beiwerte");
    leer();
    direkt(last);
    const std::string danach = spuren();
    ASSERT_GT(n, 0);
    ASSERT_NE(danach, (leer(), spuren()));

    ErddruckGedaechtnis g;
    const auto frage = [&](const ErddruckSchichtErgebnis** r) {
      return last ? g.Last(1, 0, &side, &params, r) : g.Beiwerte(1, &side, &params, r);
    };
    const ErddruckSchichtErgebnis* erste = nullptr;
    const int m1 = frage(&erste);
    wie_direkt(m1, erste);
    EXPECT_EQ(g.Treffer(), 0);
    // The same request on the same state again: the stored records, and the state as the
    // computation left it although nothing was computed.
    leer();
    const ErddruckSchichtErgebnis* zweite = nullptr;
    const int m2 = frage(&zweite);
    wie_direkt(m2, zweite);
    EXPECT_EQ(g.Treffer(), 1);
    EXPECT_EQ(zweite, erste);
    EXPECT_EQ(spuren(), danach);
  }
}

TEST_F(ErddruckGedaechtnisTest, AnyDifferenceIsComputedAgain) {
  // Each change to the bit, of the side, its load, a layer, the parameters or the state the
  // computation reads, is a new request whose records are the library's for the change.
  const std::pair<const char*, std::function<void()>> aenderungen[] = {
      {"k_min_vorgabe", [&] { side.k_min_vorgabe = 0.2; }},
      {"faktor_min", [&] { side.faktor_min = 1.35; }},
      {"anteil_aktiv", [&] { side.anteil_aktiv = 0.75; }},
      {"q1", [&] { side.lasten[0].q1 = std::nextafter(10.0, 11.0); }},
      {"phi", [&] { side.schichten[0].phi = 32.5; }},
      {"tiefe_bis", [&] { params.tiefe_bis = 8.0; }},
      {"streifen", [&] { Get_Erddruck_Arbeitsstand()->streifen = 1; }},
      {"regeljahr", [&] { Set_Erddruck_Regeljahr(2021); }},
      {"slot", [&] { Set_Erddruck_Quelle_Werk(QUELLE_KG, "anderes Werk"); }},
  };
  for (const auto& [name, aendern] : aenderungen) {
    SCOPED_TRACE(name);
    frisch();
    ErddruckGedaechtnis g;
    const ErddruckSchichtErgebnis* r = nullptr;
    g.Last(1, 0, &side, &params, &r);
    leer();
    aendern();
    const int m = g.Last(1, 0, &side, &params, &r);
    EXPECT_EQ(g.Treffer(), 0);
    leer();
    aendern();
    direkt(true);
    wie_direkt(m, r);
  }
}

TEST_F(ErddruckGedaechtnisTest, RequestsThatDifferInALayerOnlyKeepTheirOwnAnswers) {
  // Layers are compared, not hashed: requests that differ there only share a hash and must
  // each find their own records again, whichever was stored first.
  const std::function<void()> seiten[] = {[] {}, [&] { side.schichten[1].phi = 30.0; },
                                          [&] { side.schichten[0].dicke = 3.5; }};
  ErddruckGedaechtnis g;
  const ErddruckSchichtErgebnis* erste[3] = {};
  int m[3] = {};
  for (int runde = 0; runde < 2; ++runde)
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(runde * 3 + k);
      frisch();
      seiten[k]();
      const ErddruckSchichtErgebnis* r = nullptr;
      const int n_r = g.Last(1, 0, &side, &params, &r);
      EXPECT_EQ(g.Treffer(), runde * (k + 1));
      if (runde == 0) {
        erste[k] = r;
        m[k] = n_r;
      }
      EXPECT_EQ(r, erste[k]);
      EXPECT_EQ(n_r, m[k]);
      leer();
      seiten[k]();
      direkt(true);
      wie_direkt(n_r, r);
    }
}

TEST_F(ErddruckGedaechtnisTest, OnlyTheFieldsOfTheSideAndTheLoadAskedForCount) {
  // A second load the request does not ask for, and the unused bytes between the fields of
  // a layer, do not tell requests apart: the stored answer is the library's for the side as
  // it now stands.
  make({4.0, 6.0}, 0, 2);
  side.schichten[1].phi = 35.0;
  for (ErddruckLastelement* l : {&side.lasten[0], &side.lasten[1]}) {
    l->q1 = 10.0;
    l->x_anfang = 1.0;
    l->x_ende = 3.0;
  }
  leer();
  ErddruckGedaechtnis g;
  const ErddruckSchichtErgebnis* erste = nullptr;
  const int m = g.Last(1, 0, &side, &params, &erste);
  const std::function<void()> aenderungen[] = {
      [&] { side.lasten[1].q1 = 20.0; },
      [&] {
        constexpr std::size_t von = offsetof(ErddruckSchicht, delta_regel) + sizeof(int);
        constexpr std::size_t bis = offsetof(ErddruckSchicht, wandneigung);
        std::memset(reinterpret_cast<char*>(&side.schichten[0]) + von, 0x5A, bis - von);
      }};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    aenderungen[k]();
    leer();
    const ErddruckSchichtErgebnis* r = nullptr;
    EXPECT_EQ(g.Last(1, 0, &side, &params, &r), m);
    EXPECT_EQ(g.Treffer(), k + 1);
    EXPECT_EQ(r, erste);
    leer();
    direkt(true);
    wie_direkt(m, r);
  }
}

TEST_F(ErddruckGedaechtnisTest, EarlierMemoryAnswersUnderItsOwnNumbersOfTheSurroundings) {
  // The earlier memory met the two sides (friction angles of the lower layer) in the other
  // order, so each surrounding has the other number there: a request taken over by number
  // alone would get the other side's records. Each gets its own, as a copy that outlives the earlier memory, with the state
  // the computation left; a load the earlier memory never computed is computed.
  const double winkel[] = {35.0, 30.0};
  auto alt = std::make_unique<ErddruckGedaechtnis>();
  for (const double w : winkel) {
    side.schichten[1].phi = w;
    leer();
    const ErddruckSchichtErgebnis* r = nullptr;
    alt->Last(1, 0, &side, &params, &r);
  }
  ErddruckGedaechtnis neu;
  neu.Vorgaenger({alt.get()});
  const ErddruckSchichtErgebnis* r[2] = {};
  int m[2] = {};
  for (const int k : {1, 0}) {
    side.schichten[1].phi = winkel[k];
    leer();
    m[k] = neu.Last(1, 0, &side, &params, &r[k]);
  }
  EXPECT_EQ(neu.Treffer(), 2);
  neu.Vorgaenger({});
  alt.reset();
  for (const int k : {0, 1}) {
    SCOPED_TRACE(k);
    side.schichten[1].phi = winkel[k];
    leer();
    direkt(true);
    const std::string danach = spuren();
    wie_direkt(m[k], r[k]);
    leer();
    const ErddruckSchichtErgebnis* wieder = nullptr;
    EXPECT_EQ(neu.Last(1, 0, &side, &params, &wieder), m[k]);
    EXPECT_EQ(wieder, r[k]);
    EXPECT_EQ(spuren(), danach);
  }
  side.lasten[0].q1 = 12.0;
  leer();
  const ErddruckSchichtErgebnis* anders = nullptr;
  const int m_anders = neu.Last(1, 0, &side, &params, &anders);
  EXPECT_EQ(neu.Treffer(), 4);
  leer();
  direkt(true);
  wie_direkt(m_anders, anders);
}

TEST_F(ErddruckGedaechtnisTest, SideWithHooksIsComputedEveryTime) {
  ErddruckOps ops;
  Clear_Erddruck_Ops(&ops);
  side.ops = &ops;
  ErddruckGedaechtnis g;
  for (int k = 0; k < 2; ++k) {
    leer();
    const ErddruckSchichtErgebnis* r = nullptr;
    const int m = g.Last(1, 0, &side, &params, &r);
    EXPECT_EQ(g.Treffer(), 0);
    leer();
    direkt(true);
    wie_direkt(m, r);
  }
  side.ops = nullptr;  // the table is gone with the test
}

}  // namespace
