// The soil-layer table editor, driven headless as a dialog would drive it: the rules a row
// follows when it is drawn (with their notices), the units between editor and layer,
// storing, copying columns between editors, and the print table.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/memory.h"
#include "base/messages.h"
#include "dialogkit/notice_window.h"
#include "dialogkit/table_editor.h"
#include "earthpressure/layer_editor.h"
#include "platform/text/cp850.h"
#include "printlist/notation.h"
#include "support/file_bytes.h"
#include "tests/dialogkit/dialog_fixture.h"

namespace {

class SchichtEditor : public DialogTest {
 protected:
  Bodenprofil p{};
  int area = -1;
  void SetUp() override {
    DialogTest::SetUp();
    Table_Editor_Reset();
    Install_Table_Editor_Services();
    Msg_Reset_State();
    Reset_Bodenprofil_Modul();
    Reset_Schichttabelle();
    Create_Bodenprofil(&p);
    std::fill(std::begin(p.columns), std::end(p.columns), 1);
    area = Define_Scrollable_View_Area(10, 10, 1200, 500, 0, 0);
  }
  void TearDown() override {
    Free_Bodenprofil(&p);
    Table_Editor_Reset();
    Msg_Reset_State();
    DialogTest::TearDown();
  }
  // An editor on the profile's layers, selected and drawn once.
  int editor() {
    const int t = TableEditor_Create(area, 40, 10, 1100, 20, sizeof(Schichtzeile),
                                     Schichttabelle_Zelle);
    Load_Schichttabelle(t, 1, &p);
    Select_Schichttabelle(area, t, &p, nullptr);
    zeichne(t);
    return t;
  }
  void zeichne(int t) {
    Clear_View_Area(area);
    TableEditor_Draw(t);
    Update_View_Area(area);
  }
  static Schichtzeile* zeile(int t, int k) {
    void* r = TableEditor_First_Row(t);
    for (int i = 0; i < k && r; ++i) r = TableEditor_Next_Row(t);
    return static_cast<Schichtzeile*>(r);
  }
  void schichten(int n) {
    Free_Bodenprofil(&p);
    p.count = n;
    Create_Profilschichten(n, &p.layers);
  }
};

TEST_F(SchichtEditor, ResistancesDoNotFallWithAGrowingSettlement) {
  struct Fall {
    std::vector<double> spitze, mantel;  // base at the three levels; skin failure, limit
    std::vector<double> spitze_danach, mantel_danach;
    const char* hinweis;  // null: no notice
  };
  const Fall faelle[] = {
      {{300, 200, 250}, {10, 20}, {200, 200, 250}, {10, 20}, "Spitzenwiderstand"},
      {{100, 300, 200}, {10, 20}, {100, 200, 200}, {10, 20}, "Spitzenwiderstand"},
      {{100, 200, 300}, {50, 40}, {100, 200, 300}, {40, 40}, "Mantelwiderstand"},
      {{100, 200, 300}, {40, 40}, {100, 200, 300}, {40, 40}, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spitze[0]);
    Winlib_Reset();
    Table_Editor_Reset();
    Notice_Window_Reset();
    Install_Notice_Window();
    Profilschicht& l = p.layers[0];
    for (int i = 0; i < 3; ++i) l.base_resistance[i] = f.spitze[i];
    l.skin_friction_failure = f.mantel[0];
    l.skin_friction_limit = f.mantel[1];
    const int t = editor();
    const Profilschicht& r = zeile(t, 0)->layer;
    EXPECT_EQ(std::vector<double>(r.base_resistance, r.base_resistance + 3), f.spitze_danach);
    EXPECT_EQ(std::vector<double>({r.skin_friction_failure, r.skin_friction_limit}),
              f.mantel_danach);
    // The notice window draws its title and lines; nothing else here says "Hinweis".
    std::vector<std::string> texte;
    for (const WinlibDrawnText& d : Winlib_Drawn_Texts())
      if (d.text.find("Hinweis") != std::string::npos || d.text.find("Setzung") != std::string::npos)
        texte.push_back(d.text);
    if (!f.hinweis) {
      EXPECT_TRUE(texte.empty());
      continue;
    }
    EXPECT_EQ(texte, (std::vector<std::string>{
                         std::string("Hinweis zu ") + f.hinweis,
                         std::string("Der ") + f.hinweis +
                             " bei kleinerer Setzung kann den bei größerer Setzung "
                             "nicht überschreiten."_cp,
                         "              >>> Der Wert bei kleinerer Setzung wird entsprechend "
                         "angepasst! <<<"}));
  }
}

TEST_F(SchichtEditor, ModuliAndStrengthsAreEditedInMNAndStoredInKN) {
  Profilschicht& l = p.layers[0];
  l.modulus_input = 2;
  l.Em_top = l.Em_bottom = 8000.0;
  l.kappa = 1.5;
  l.soil_kind = 0;
  l.cone_resistance = 15000.0;
  const int t = editor();
  Schichtzeile* z = zeile(t, 0);
  EXPECT_DOUBLE_EQ(z->layer.cone_resistance, 15.0);
  EXPECT_DOUBLE_EQ(z->layer.Es_top, 12.0);  // E_s = kappa E_m
  EXPECT_DOUBLE_EQ(z->layer.Es_bottom, 12.0);
  // Only q_c is open to a non-cohesive layer; with E_m entered the E_s fields are shut.
  EXPECT_EQ(std::tuple(z->state[9], z->state[10], z->state[11], z->state[12]),
            std::tuple(0, 0, 1, 0));
  EXPECT_EQ(std::tuple(z->state[18], z->state[21]), std::tuple(0, 1));
  z->layer.modulus_input = 1;  // the switch in the editor does not reach the layer
  ASSERT_EQ(Store_Schichttabelle(t, 1, &p, nullptr), 0);  // made anew, too
  EXPECT_DOUBLE_EQ(p.layers[0].Es_top, 12000.0);
  EXPECT_DOUBLE_EQ(p.layers[0].cone_resistance, 15000.0);
  EXPECT_EQ(p.layers[0].modulus_input, 2);
}

TEST_F(SchichtEditor, StoringNoRowsIsRefusedAndStoringOnlyShownColumns) {
  const int t = editor();
  TableEditor_Clear_Rows(t);
  p.layers[0].gamma = 21.0;
  EXPECT_EQ(Store_Schichttabelle(t, 1, &p, nullptr), 1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].lines.at(0), "Es muß mindestens eine Schicht beschrieben werden"_cp);
  EXPECT_EQ(p.count, 1);
  EXPECT_EQ(p.layers[0].gamma, 21.0);

  // Two rows stored with the unit weight hidden by the caller's switches: the layers are
  // made anew, keep the unit weight of a new layer and take every shown column.
  Schichtzeile z{};
  z.layer = p.layers[0];
  z.layer.gamma = 17.0;
  z.layer.thickness = 4.0;
  TableEditor_Add_Row(t, &z);
  TableEditor_Add_Row(t, &z);
  int s[BODENPARAMETER_ANZAHL];
  std::fill(std::begin(s), std::end(s), 1);
  s[6] = 0;
  ASSERT_EQ(Store_Schichttabelle(t, 1, &p, s), 0);
  ASSERT_EQ(p.count, 2);
  EXPECT_EQ(std::tuple(p.layers[1].gamma, p.layers[1].thickness, p.layers[1].number),
            std::tuple(19.0, 4.0, 2));
}

TEST_F(SchichtEditor, CopiedColumnsReachOnlyRowsWithAPartner) {
  schichten(3);
  for (int i = 0; i < 3; ++i) p.layers[i].gamma = 18.0;
  const int ziel = editor();
  schichten(2);
  p.layers[0].gamma = p.layers[1].gamma = 22.0;
  p.layers[0].friction_angle = 40.0;
  const int quelle = editor();
  int s[BODENPARAMETER_ANZAHL] = {};
  s[6] = 1;  // the unit weight only
  Copy_Schichttabelle_Spalten(ziel, quelle, s);
  EXPECT_EQ(std::tuple(zeile(ziel, 0)->layer.gamma, zeile(ziel, 1)->layer.gamma,
                       zeile(ziel, 2)->layer.gamma),
            std::tuple(22.0, 22.0, 18.0));
  EXPECT_NE(zeile(ziel, 0)->layer.friction_angle, 40.0);
}

class SchichtDruck : public ::testing::Test {
 protected:
  Bodenprofil p{};
  void SetUp() override {
    Reset_Bodenprofil_Modul();
    Oli_Reset_Symbols();
    Create_Bodenprofil(&p);
    std::fill(std::begin(p.columns), std::end(p.columns), 1);
  }
  void TearDown() override { Free_Bodenprofil(&p); }
  std::string druck() {
    TestFile f(std::tmpfile());
    Print_Schichttabelle(f.get(), &p, nullptr);
    return File_Bytes(f.get());
  }
};

// The cells of the table line that begins with the layer's name, behind name and type.
std::vector<std::string> zellen(const std::string& out, const std::string& name, int typ_woerter) {
  const std::size_t a = out.find("\n  " + name + " ");
  if (a == std::string::npos) return {};
  std::istringstream zeile(out.substr(a + 1, out.find('\n', a + 1) - a - 1));
  std::vector<std::string> w;
  for (std::string t; zeile >> t;) w.push_back(t);
  return std::vector<std::string>(w.begin() + 1 + typ_woerter, w.end());
}

TEST_F(SchichtDruck, ValuesAppearOnlyForTheirSoilKind) {
  Free_Bodenprofil(&p);
  p.count = 0;
  EXPECT_EQ(druck(), "") << "nothing for a profile without layers";
  p.count = 3;
  Create_Profilschichten(3, &p.layers);
  const int arten[] = {0, 1, 2};
  const char* namen[] = {"Sand", "Ton", "Fels"};
  for (int i = 0; i < 3; ++i) {
    Profilschicht& l = p.layers[i];
    std::strcpy(l.name, namen[i]);
    l.soil_kind = arten[i];
    l.thickness = 2.0;
    l.cohesion = i == 1 ? 0.0 : 5.0;
    l.undrained_shear_strength = 45.0;
    l.cone_resistance = 12345.0;
    l.compressive_strength = 6789.0;
    l.K_agh_given = i == 0;
    l.K_agh = 0.321;
  }
  p.level = 1.0;
  const std::string out = druck();
  // d, z_o, z_u, gamma, gamma', phi, c', c_u, q_c, q_u: q_c and q_u in MN/m2.
  const std::vector<std::vector<std::string>> erwartet = {
      {"2.00", "1.00", "3.00", "19.00", "11.00", "32.5", "---", "---", "12.345", "---"},
      {"2.00", "3.00", "5.00", "19.00", "11.00", "32.5", "---", "45.00", "---", "---"},
      {"2.00", "5.00", "7.00", "19.00", "11.00", "32.5", "---", "---", "---", "6.789"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(namen[i]);
    const std::vector<std::string> z = zellen(out, namen[i], i == 0 ? 2 : 1);
    ASSERT_EQ(z.size(), 30u);  // columns 3 to 32
    EXPECT_EQ(std::vector<std::string>(z.begin(), z.begin() + 10), erwartet[i]);
    // delta_a is not given; K_agh only for the first layer.
    EXPECT_EQ(z[25 - 3], "auto");
    EXPECT_EQ(z[29 - 3], i == 0 ? "0.321" : "auto");
  }
  // A caller's own names reach the table and its symbol list; each is cut to its field.
  Set_Spalte_Name(6, "g");
  Set_Spalte_Text(6, std::string(120, 'W').c_str());
  Set_Spalte_Einheit(6, "kN/m3 sehr lang gesetzt");
  const std::string neu = druck();
  EXPECT_NE(neu.find(" g\xCE" "r - " + std::string(99, 'W') + "\xCE" "r"), std::string::npos);
  EXPECT_NE(neu.find("kN/m3 sehr lan "), std::string::npos);
  // The symbol list follows the table.
  const std::size_t ende = out.find("#END_OF_TEXT");
  const std::size_t symbol = out.find("Reibungswinkel");
  ASSERT_NE(symbol, std::string::npos);
  EXPECT_LT(ende, symbol);
}

}  // namespace
