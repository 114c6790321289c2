// The side model in a versioned record file: a full round trip with client hooks, an old
// file whose missing fields take their defaults, refused and damaged files, and the two
// small records of the breakdown.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/memory.h"
#include "base/messages.h"
#include "base/record_file.h"
#include "earthpressure/breakdown_records.h"
#include "earthpressure/side_file.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"
#include "support/reset_all.h"

namespace {

auto felder(const ErddruckLastelement& l) {
  return std::tuple(l.x_anfang, l.x_ende, l.breite, l.ausbreitungswinkel, l.lage, l.tiefe,
                    l.tiefe_unten, l.anstieg, l.gelaendeneigung, l.q1, l.q2, l.verfahren, l.art,
                    l.verteilen, l.anteil_1, l.anteil_2, l.nummer, l.client);
}
auto felder(const ErddruckGelaendeabschnitt& g) {
  return std::tuple(g.abstand, g.laenge, g.hoehe, g.reibungswinkel, g.wichte, g.client);
}
auto felder(const ErddruckSchicht& s) {
  return std::tuple(s.dicke, s.phi, s.wichte, s.wichte_auftrieb, s.kohaesion, s.delta,
                    s.delta_faktor_aktiv, s.delta_faktor_passiv, s.delta_max, s.delta_abzug,
                    s.delta_regel, s.wandneigung, s.k_vorgabe, s.k0_vorgabe, s.kch_vorgabe,
                    s.teilschichten, s.client);
}
auto felder(const ErddruckSeite& s) {
  return std::tuple(s.k0_variante, s.n_lasten, s.ueberdeckung_passiv, s.ueberdeckung_hoehe,
                    s.ueberdeckung_wichte, s.n_gelaende, s.n_schichten, s.oberkante,
                    s.wandneigung_oben, s.wasserstand, s.wand_senkrecht, s.anteil_aktiv,
                    s.lastschalter, s.kohaesion_faktor_passiv, s.kohaesion_faktor_aktiv,
                    s.k_min_vorgabe, s.e_min_vorgabe, s.tiefe_abminderung, s.tiefe_e_min,
                    s.faktor_min, s.grenzwinkel_gekruemmt, s.verfahren_passiv,
                    s.verfahren_kohaesion, s.verfahren_schmal, s.ordinaten_teilen, s.client);
}
auto felder(const ErddruckSeitenparameter& p) {
  return std::tuple(p.tiefe_von, p.tiefe_bis, p.bezugstiefe, p.bezugsabstand, p.faktor,
                    p.breite_schmal, p.schmal_2, p.client);
}

// Hooks that log their calls; the write hooks store the client word behind the record's
// fields and the read hooks take it back, as a client with data of its own would.
std::vector<std::string> protokoll;

template <typename Record>
ErddruckHooks<Record> haken(const char* name) {
  static const char* n;
  n = name;
  return {[](Record*) { protokoll.push_back(std::string("init ") + n); }, nullptr,
          [](Record* r, std::FILE*) {
            protokoll.push_back(std::string("read ") + n);
            DFile_Read_Field(&r->client, 'i', 0.0, 0.0);
          },
          [](const Record* r, std::FILE*) { DFile_Write_Field(&r->client, 'i'); }, nullptr};
}

ErddruckOps protokoll_ops() {
  return {haken<ErddruckLastelement>("L"), haken<ErddruckGelaendeabschnitt>("G"),
          haken<ErddruckSchicht>("C"), haken<ErddruckSeite>("S"),
          haken<ErddruckSeitenparameter>("P")};
}

class SeitenDatei : public ::testing::Test {
 protected:
  ErddruckSeite side{};
  ErddruckSeitenparameter params{};
  void SetUp() override {
    Reset_All_State();
    Init_Erddruck_Seite(&side, 0, 0, 0, nullptr);
    Init_Erddruck_Seitenparameter(&params, nullptr);
    blocks = Get_Block_Count();
  }
  void TearDown() override {
    Free_Erddruck_Seite(&side);
    EXPECT_EQ(Get_Block_Count(), blocks - 0) << "blocks left behind";
    Reset_All_State();
  }
  int lies(const std::string& bytes, const ErddruckOps* ops = nullptr) {
    TestFile file = File_With(bytes);
    return Read_Erddruck_Seite(file.get(), &side, &params, ops);
  }
  int blocks = 0;
};

TEST_F(SeitenDatei, ASideWithItemsAndHooksComesBackFieldForField) {
  // Every field a value other than its default, exact in the six decimals of " %e ".
  ErddruckSeite quelle;
  Init_Erddruck_Seite(&quelle, 2, 1, 2, nullptr);
  ErddruckSeitenparameter p{0.5, 12.25, 1.5, 3.0, 1.25, 0.75, 2.5, 41};
  int wert = 1;
  auto naechster = [&wert] { return ++wert + 0.125; };
  for (int i = 0; i < 2; ++i) {
    ErddruckLastelement& l = quelle.lasten[i];
    l = {naechster(), naechster(), naechster(), naechster(), 1, naechster(), naechster(),
         naechster(), naechster(), naechster(), naechster(), 2, 4, 1, naechster(), naechster(),
         7 + i, 100 + i};
  }
  quelle.gelaende[0] = {2.5, 100.0, 36.25, 32.5, 19.5, 200};
  for (int i = 0; i < 2; ++i)
    quelle.schichten[i] = {naechster(), 32.5, 19.0, 11.0, 5.0, 20.0, 0.5, -0.5, 27.5, 2.5,
                           1, 5.0, 0.25, 0.75, 1.5, 3, 300 + i};
  quelle.k0_variante = 1;
  quelle.ueberdeckung_passiv = 1;
  quelle.ueberdeckung_hoehe = 1.5;
  quelle.ueberdeckung_wichte = 18.5;
  quelle.oberkante = 0.5;
  quelle.wandneigung_oben = 2.5;
  quelle.wasserstand = 4.5;
  quelle.wand_senkrecht = 1;
  quelle.anteil_aktiv = 0.75;
  quelle.lastschalter = 0;
  quelle.kohaesion_faktor_passiv = 0.5;
  quelle.kohaesion_faktor_aktiv = 0.25;
  quelle.k_min_vorgabe = 0.2;
  quelle.e_min_vorgabe = 10.0;
  quelle.tiefe_abminderung = 3.0;
  quelle.tiefe_e_min = 2.0;
  quelle.faktor_min = 1.5;
  quelle.grenzwinkel_gekruemmt = 35.0;
  quelle.verfahren_passiv = 2;
  quelle.verfahren_kohaesion = 1;
  quelle.verfahren_schmal = 0;
  quelle.ordinaten_teilen = 0;
  quelle.client = 400;

  const ErddruckOps ops = protokoll_ops();
  quelle.ops = &ops;
  TestFile file(std::tmpfile());
  ASSERT_EQ(Write_Erddruck_Seite(file.get(), &quelle, &p), 0);
  std::rewind(file.get());
  protokoll.clear();
  ASSERT_EQ(Read_Erddruck_Seite(file.get(), &side, &params, &ops), 0);

  // Every record is initialised before its fields are read, its read hook runs after.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"init S", "init L", "read L", "init L", "read L",
                                                 "init G", "read G", "init C", "read C", "init C",
                                                 "read C", "read S", "read P"}));
  EXPECT_EQ(side.ops, &ops);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(felder(side.lasten[i]), felder(quelle.lasten[i])) << i;
  EXPECT_EQ(felder(side.gelaende[0]), felder(quelle.gelaende[0]));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(felder(side.schichten[i]), felder(quelle.schichten[i])) << i;
  // The depth of the reduction is no part of the file: it keeps its default.
  EXPECT_EQ(side.tiefe_abminderung, 0.0);
  quelle.tiefe_abminderung = 0.0;
  EXPECT_EQ(felder(side), felder(quelle));
  EXPECT_EQ(felder(params), felder(p));
  quelle.ops = nullptr;
  Free_Erddruck_Seite(&quelle);
  side.ops = nullptr;
}

TEST_F(SeitenDatei, AFileOfVersion1_12TakesTheDefaultsOfLaterFields) {
  const std::string datei =
      " 1.120000  # Datenversionsnummer\n"
      " 1 "
      // load: start, end, width, spread, position, depth, two corrections, inclination,
      // q1, q2, kind, distribution, number
      " 1.0 3.0 -1.0 45.0 0 0.0 0.0 0.0 0.0 10.0 0.0 1 0 5\n"
      " 1  0.0 100.0 36.4 30.0 19.0\n"
      " 1  4.0 32.5 19.0 11.0 2.0 -1.0 0.5 -0.5 0.0 0.3 5.0\n"
      " 0.0 0.0\n"
      // water, vertical wall, mu, k_min, e_min, depth of e_min, faktor_min, limit angle,
      // passive method
      " 3.0 0 0.5 -1.0 0.0 0.0 1.25 30.0 1\n"
      " 0.5 8.0\n";
  // Parameters that must be replaced by the defaults of the missing fields.
  params = {9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 0};
  ASSERT_EQ(lies(datei), 0);
  EXPECT_EQ(side.k0_variante, 0);
  ASSERT_EQ(side.n_lasten, 1);
  EXPECT_EQ(side.lasten[0].verfahren, 0);
  EXPECT_EQ(side.lasten[0].anteil_1, 0.0);
  EXPECT_EQ(side.lasten[0].anteil_2, 0.0);
  EXPECT_EQ(side.lasten[0].art, 1);
  EXPECT_EQ(side.lasten[0].nummer, 5);
  EXPECT_EQ(std::tuple(side.ueberdeckung_passiv, side.ueberdeckung_hoehe, side.ueberdeckung_wichte),
            std::tuple(0, 0.0, 19.0));
  ASSERT_EQ(side.n_gelaende, 1);
  EXPECT_EQ(side.gelaende[0].hoehe, 36.4);
  ASSERT_EQ(side.n_schichten, 1);
  const ErddruckSchicht& c = side.schichten[0];
  EXPECT_EQ(std::tuple(c.delta_max, c.delta_abzug, c.delta_regel, c.k0_vorgabe, c.teilschichten),
            std::tuple(99.0, 0.0, 0, -1.0, 1));
  EXPECT_EQ(std::tuple(c.wandneigung, c.k_vorgabe, c.kch_vorgabe), std::tuple(0.0, 0.3, 5.0));
  EXPECT_EQ(std::tuple(side.lastschalter, side.kohaesion_faktor_passiv,
                       side.kohaesion_faktor_aktiv, side.verfahren_kohaesion, side.verfahren_schmal,
                       side.ordinaten_teilen),
            std::tuple(1, 1.0, 1.0, 0, 2, 1));
  // Fields the file holds.
  EXPECT_EQ(std::tuple(side.wasserstand, side.anteil_aktiv, side.faktor_min, side.verfahren_passiv),
            std::tuple(3.0, 0.5, 1.25, 1));
  EXPECT_EQ(felder(params), felder(ErddruckSeitenparameter{0.5, 8.0, 0.0, -1.0, -1.0, -1.0, -1.0, 0}));
}

TEST_F(SeitenDatei, ANewerFileIsRefusedAndChangesNothing) {
  Free_Erddruck_Seite(&side);
  Init_Erddruck_Seite(&side, 0, 0, 2, nullptr);
  side.schichten[1].phi = 35.0;
  ErddruckSchicht* schichten = side.schichten;
  ASSERT_EQ(lies(" 1.280000  # Datenversionsnummer\n 0 0\n"), 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            std::vector<std::string>{"Alte Programmversion -> kann Daten nicht lesen!"});
  EXPECT_EQ(side.schichten, schichten);
  EXPECT_EQ(side.n_schichten, 2);
  EXPECT_EQ(side.schichten[1].phi, 35.0);
  Free_Erddruck_Seite(&side);
  Init_Erddruck_Seite(&side, 0, 0, 0, nullptr);
}

TEST_F(SeitenDatei, DamagedCountsFailBeforeAnythingIsAllocated) {
  // A count that drives an allocation must be a plausible number of items.
  for (const char* zaehler : {"-1", "2000000000", "10001", "zwei", ""}) {
    const std::string datei = std::string(" 1.270000  # Datenversionsnummer\n 0 ") + zaehler;
    EXPECT_EQ(lies(datei), 1) << zaehler;
    EXPECT_EQ(side.lasten, nullptr) << zaehler;
    EXPECT_EQ(side.n_lasten, 0) << zaehler;
    EXPECT_EQ(Get_Block_Count(), blocks) << zaehler;
  }
  // The same for the layers, behind a sound load and terrain part.
  EXPECT_EQ(lies(" 1.270000 \n 0 0\n 0 0 19 0\n -3 "), 1);
  EXPECT_EQ(side.schichten, nullptr);
}

TEST_F(SeitenDatei, ADamagedItemFailsTheReadButTheOthersAreKept) {
  // The first layer's friction angle is no number: that layer keeps what was read and
  // loses its hook; the read goes on and reports the damage.
  ErddruckSeite quelle;
  Init_Erddruck_Seite(&quelle, 0, 0, 2, nullptr);
  quelle.schichten[0].dicke = 2.0;
  quelle.schichten[1].dicke = 3.0;
  TestFile file(std::tmpfile());
  ASSERT_EQ(Write_Erddruck_Seite(file.get(), &quelle, &params), 0);
  Free_Erddruck_Seite(&quelle);
  std::string bytes = File_Bytes(file.get());
  const std::size_t phi = bytes.find("3.000000e+01");
  ASSERT_NE(phi, std::string::npos);
  bytes.replace(phi, 12, "dreissig");
  // Without the rest of the damaged layer the next fields are read one place off; the
  // second layer's fields then begin at the damaged layer's unit weight.
  EXPECT_EQ(lies(bytes), 1);
  ASSERT_EQ(side.n_schichten, 2);
  EXPECT_EQ(side.schichten[0].dicke, 2.0);
}

class KleineSaetze : public ::testing::Test {
 protected:
  void SetUp() override { Reset_All_State(); }
  void TearDown() override { Reset_All_State(); }
};

TEST_F(KleineSaetze, DefaultsSurviveARoundTripWithNameAndStructureVersion) {
  ErddrVerdichtung v;
  ErddrUmlagerung u;
  Init_Erddr_Verdichtung(&v);
  Init_Erddr_Umlagerung(&u);
  TestFile file(std::tmpfile());
  ASSERT_EQ(DFile_Write_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(Write_Erddr_Verdichtung(&v), 0);
  ASSERT_EQ(Write_Erddr_Umlagerung(&u), 0);
  EXPECT_TRUE(Bytes_Equal(File_Bytes(file.get()),
                          " 1.000000  # Datenversionsnummer\n"
                          "# ERDDR_VERDICHTUNG\n"
                          " 1.000000 # Strukturversionsnummer\n"
                          " 0  1.000000e+00  1  2.500000e+01  2.000000e+00  4.000000e+01 \n"
                          "# ERDDR_UMLAGERUNG\n"
                          " 1.000000 # Strukturversionsnummer\n"
                          " 0  5.000000e-01 \n"));
  std::rewind(file.get());
  ErddrVerdichtung v2{9, 9.0, 9, 9.0, 9.0, 9.0};
  ErddrUmlagerung u2{9, 9.0};
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  ASSERT_EQ(Read_Erddr_Verdichtung(&v2), 0);
  ASSERT_EQ(Read_Erddr_Umlagerung(&u2), 0);
  EXPECT_EQ(std::tuple(v2.art, v2.klasse, v2.verfahren, v2.e_verd, v2.tiefe_verd, v2.e_verd_ruhe),
            std::tuple(0, 1.0, 1, 25.0, 2.0, 40.0));
  EXPECT_EQ(std::tuple(u2.art, u2.faktor), std::tuple(0, 0.5));
  EXPECT_EQ(DFile_Current_Version(), 1.0) << "each record closed its structure";
  Free_Erddr_Verdichtung(&v2);
  Free_Erddr_Umlagerung(&u2);
}

TEST_F(KleineSaetze, FieldsAreReadWhateverTheStructureVersionGave) {
  TestFile file = File_With(" 1.0 # data\n # ERDDR_UMLAGERUNG\n kaputt 3 0.75 \n 4 x");
  ErddrUmlagerung u;
  Init_Erddr_Umlagerung(&u);
  ASSERT_EQ(DFile_Read_Begin(file.get(), 1.0), 0);
  EXPECT_EQ(Read_Erddr_Umlagerung(&u), 0);
  EXPECT_EQ(std::tuple(u.art, u.faktor), std::tuple(3, 0.75));
  // A field that fails is an error.
  EXPECT_EQ(Read_Erddr_Umlagerung(&u), 1);
}

}  // namespace
