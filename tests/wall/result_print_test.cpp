// The result chapters of a stage's print list: factorisation texts and their columns, the
// design-situation rule, the support reactions of the wall beam against closed forms, the
// gates of the characteristic and superposed earth-pressure chapters, and a rendered stage.
#include "wall/result_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/component_files.h"
#include "base/memory.h"
#include "earthpressure/coefficient_table.h"
#include "platform/grft/number_format.h"
#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "printlist/writer.h"
#include "resultout/output_selection.h"
#include "support/files.h"
#include "wall/beam_model.h"
#include "wall/erddruck_model.h"
#include "wall/load_model.h"
#include "wall_support.h"

namespace {

struct Layer {
  double top, bottom, e_top, e_bottom;
};

// Vertical ordinates a third of the horizontal ones, upwards (negative) for the resistance.
ErddruckSchichtErgebnis* make_layers(const std::vector<Layer>& layers, double v = 1.0 / 3) {
  const int n = static_cast<int>(layers.size());
  auto* r = static_cast<ErddruckSchichtErgebnis*>(Alloc_Block(sizeof(ErddruckSchichtErgebnis) * n));
  Init_Erddruck_Schichtergebnisse(n, r);
  for (int i = 0; i < n; ++i) {
    r[i].tiefe_oben = layers[i].top;
    r[i].tiefe_unten = layers[i].bottom;
    r[i].e_h_oben = layers[i].e_top;
    r[i].e_h_unten = layers[i].e_bottom;
    r[i].e_v_oben = layers[i].e_top * v;
    r[i].e_v_unten = layers[i].e_bottom * v;
  }
  return r;
}

// The whitespace-separated cells of the first list line that holds `part` from `from` on.
std::vector<std::string> cells(const std::string& list, const std::string& part,
                               std::size_t from = 0) {
  const std::size_t at = list.find(part, from);
  if (at == std::string::npos) return {};
  const std::size_t start = list.rfind('\n', at) + 1;
  std::istringstream line(list.substr(start, list.find('\n', at) - start));
  std::vector<std::string> out;
  for (std::string cell; line >> cell;) out.push_back(cell);
  return out;
}

class ResultPrint : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    Winlib_Reset();
    Read_Output_Control_File();
    Build_Output_Selections();
    Set_Component_Path(dir.file("W1").c_str());
    Register_Wall_Beam_Hooks();
    c.stage_count = 1;
    c.wall.wall_kind = 0;
    c.wall.section_area = 100.0;
    c.wall.inertia_y = 10000.0;
    c.wall.height = 300.0;
  }
  void TearDown() override {
    Cur_Ergebnisgruppe = nullptr;
    Free_Load_Model(&model);
    WallTest::TearDown();
  }
  Aushubzustand& stage() { return c.stages[0]; }

  template <class F>
  std::string List(F write) {
    const std::string name = dir.file("list.oli");
    std::FILE* f = std::fopen(name.c_str(), "w");
    EXPECT_NE(f, nullptr);
    write(f);
    std::fclose(f);
    return Read_File_Bytes(name);
  }
  static bool Has(const std::string& list, const std::string& part) {
    return list.find(part) != std::string::npos;
  }
  static int Count(const std::string& list, const std::string& part) {
    int n = 0;
    for (std::size_t at = list.find(part); at != std::string::npos; at = list.find(part, at + 1))
      ++n;
    return n;
  }

  // Model rows: named active rows with their layers, passive rows for the first `passive`.
  void Rows(int n, int passive, const std::vector<Layer>& active = {{0, 6, 0, 36}},
            const std::vector<Layer>& resistance = {{4, 6, 0, 50}}) {
    Alloc_Load_Model(&model, n);
    model.passive_row_count = passive;
    for (int i = 0; i < n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      std::snprintf(model.active_names[k].data(), kActiveNameSize, "Aktiv %d", i + 1);
      std::snprintf(model.passive_names[k].data(), kPassiveNameSize, "Passiv %d", i + 1);
      model.active_results[k] = make_layers(active);
      model.active_counts[k] = static_cast<int>(active.size());
      model.passive_results[k] = make_layers(resistance, -1.0 / 3);
      model.passive_counts[k] = static_cast<int>(resistance.size());
      Collect_Erddruck_Zeile(&model, i);
      Calc_Load_Model_Resultierende(&model, i, 1);
      Calc_Load_Model_Resultierende(&model, i, 0);
    }
  }
  void Anchor(const char* name, double level) {
    Resize_Anker(c.anchor_count + 1, &c);
    Anker& a = c.anchors.back();
    Store_Name(a.name, Name_Field_Size, name);
    a.anchor_level = level;
    a.anchor_angle = 0.0;
    a.anchor_type = 0;
    a.anchor_stiffness = -1.0;
    stage().anchor_switches[static_cast<std::size_t>(c.anchor_count - 1)] = {a.id, 1};
  }

  TempDir dir{"tarno-resultprint"};
  LoadModel model{};
  Ergebnisgruppe group{"test", 0, 0, {}};
};

// --- Factorisations --------------------------------------------------------------------------

class Factorisation : public ResultPrint {
 protected:
  // Load cases with the ids 1 to 4 whose numbers differ from their ids.
  void SetUp() override {
    ResultPrint::SetUp();
    Einwirkung* a = Action(1, 2);
    for (int id = 1; id <= 4; ++id)
      Create_Lastfall_In(a, 0, id, 10 + id, "LF", 1, nullptr, nullptr);
    group.row_count = 2;
    group.rows.resize(2);
    Cur_Ergebnisgruppe = &group;
  }
  std::string Print() {
    return List([&](std::FILE* f) { EXPECT_EQ(Print_Faktorisierungen(f, 3, &c, 0), 1); });
  }
};

// A group printed again after its factors, its load case ids or its rows changed shows the
// changed factorisation, not the one of the print before.
TEST_F(Factorisation, EveryFactorIdAndRowOfThePrintBeforeIsLookedAt) {
  group.rows[0].factor1 = {1.35, 1.35, 1.5, 1.0};
  group.rows[0].factor2 = {1.0, 1.0, 1.0, 1.0};
  group.rows[1].factor1 = {1.0, 0.0, 0.0, 0.0};
  group.rows[1].factor2 = {1.0, 0.0, 0.0, 0.0};
  ASSERT_TRUE(Has(Print(), "  1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCErLf3+Lf4\n"));
  struct Change {
    const char* name;
    std::function<void()> apply;
    const char* text;  // a row's text after it
  };
  const std::vector<Change> changes = {
      {"factor 1", [&] { group.rows[0].factor1[3] = 1.5; },
       "  1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCEr(Lf3+Lf4)"},
      {"factor 2", [&] { group.rows[1].factor2[0] = 0.9; }, "  0.9\xCE/.\xCErLf1 "},
      {"load case id", [&] { Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 0)->head.id = 7; },
       "  0.9\xCE/.\xCErLf7 "},
      {"a row fewer", [&] { group.row_count = 1; },
       "  1.35\xCE/.\xCEr(Lf7+Lf2)+1.5\xCE/.\xCEr(Lf3+Lf4)"},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    const std::string list = Print();
    EXPECT_TRUE(Has(list, change.text)) << list;
  }
  EXPECT_TRUE(cells(Print(), "  2  ").empty());
}

// The checks of a stage take turns among their groups: each group printed again shows its
// own factorisation.
TEST_F(Factorisation, GroupsPrintedInTurnShowTheirOwnFactors) {
  std::vector<Ergebnisgruppe> groups(10, Ergebnisgruppe{"test", 0, 1, {}});
  for (std::size_t k = 0; k < groups.size(); ++k) {
    groups[k].rows.resize(1);
    groups[k].rows[0].factor1 = {1.21 + 0.02 * static_cast<double>(k), 0.0, 0.0, 0.0};
    groups[k].rows[0].factor2 = {1.0, 0.0, 0.0, 0.0};
  }
  for (int round = 0; round < 3; ++round)
    for (const std::size_t k : {0u, 1u, 0u, 2u, 9u, 3u, 4u, 5u, 6u, 7u, 8u, 0u, 9u}) {
      Cur_Ergebnisgruppe = &groups[k];
      char text[64];
      std::snprintf(text, sizeof text, "  %.2f\xCE/.\xCErLf1", groups[k].rows[0].factor1[0]);
      EXPECT_TRUE(Has(Print(), text)) << "group " << k << ", round " << round;
    }
}

TEST_F(Factorisation, EqualFactorPairsShareOneBracketByLoadCaseId) {
  group.rows[0].factor1 = {1.35, 1.35, 1.5, 1.0};
  group.rows[0].factor2 = {1.0, 1.0, 1.0, 1.0};
  group.rows[1].factor1 = {0.0, 1.35, 0.0, 0.0};  // no load case with both factors
  group.rows[1].factor2 = {1.0, 0.0, 1.0, 0.0};
  const std::string list = Print();
  ASSERT_TRUE(Has(list, "  1.35\xCE/.\xCEr(Lf1+Lf2)+1.5\xCE/.\xCErLf3+Lf4\n")) << list;
  // The title line: a field of width + 1 per column, the last column 26 visible characters
  // + 1 wide: " " + "LK" (3) + "Bemessungssit." (14 + 1 + 1) + 28.
  const std::size_t title = list.find("\xCErLK");
  ASSERT_NE(title, std::string::npos);
  const std::string line = list.substr(title - 1, list.find('\n', title) - title + 1);
  EXPECT_EQ(MT_String_Length(line.c_str()), 1 + 3 + 16 + 28) << line;
  EXPECT_TRUE(Has(list, "#LAYOUT_FLAGS 640\n"));
  // The second row shows its number and situation only; no unit line under the titles.
  EXPECT_EQ(cells(list, "  2  ").size(), 3u);
  EXPECT_FALSE(Has(list, "Faktorisierung \n  -"));
  // A factor pair of its own is written as both factors when neither is 1.
  group.rows[1].factor1 = {0.0, 0.0, 0.0, 1.2};
  group.rows[1].factor2 = {0.0, 0.0, 0.0, 0.9};
  EXPECT_TRUE(Has(Print(), " 0.9\xCE/.\xCEr" "1.2\xCE/.\xCErLf4 "));
}

// The design situation: the stage's (stored into the row) unless the group's kind is only
// the bit 2 under a partial-factor concept other than 0; then the row's own.
TEST_F(Factorisation, DesignSituationColumn) {
  struct Case {
    int standard, basis, kind, stage_situation, row_situation;
    const char* text;
    int stored;
  };
  const Case cases[] = {
      {2, 0, 0, 1, 0, "BS-T", 1},      {1, 0, 0, 2, 0, "LF 3", 2},
      {2, 1, 2, 3, 1, "außergew.", 1}, {2, 1, 2, 3, 0, "ständig", 0},
      {2, 1, 3, 3, 0, "BS-E", 3},      {0, 1, 1, 7, 0, "LF 1", 7},
      {2, 1, 1, 0, 0, "BS-P", 0},      {0, 1, 1, 1, 0, "LF 2", 1},
  };
  for (const Case& k : cases) {
    c.standard = k.standard;
    c.design_basis = k.basis;
    group.kind = k.kind;
    stage().design_situation = k.stage_situation;
    group.rows[0].spare = k.row_situation;
    const std::string list = Print();
    EXPECT_TRUE(Has(list, "\n  1  " + Utf8_To_Cp850(k.text) + " ")) << k.text;
    EXPECT_EQ(group.rows[0].spare, k.stored) << k.text;
  }
}

TEST_F(Factorisation, WithoutRowsOnlyABox) {
  for (Ergebnisgruppe* g : {static_cast<Ergebnisgruppe*>(nullptr), &group}) {
    group.row_count = 0;
    Cur_Ergebnisgruppe = g;
    const std::string list = Print();
    EXPECT_FALSE(Has(list, "#SHOWTABLE"));
    ASSERT_FALSE(Winlib_Boxes().empty());
    EXPECT_EQ(Winlib_Boxes().back().lines.at(0), "Keine Bemessungswerte vorhanden");
  }
  Set_Output_Selected(0, 11005, 0);
  EXPECT_TRUE(Print().empty());
}

// --- Support reactions -----------------------------------------------------------------------

class Reactions : public ResultPrint {
 protected:
  std::string Print() {
    return List([&](std::FILE* f) { Print_Auflagerreaktionen(f, &c, 0, &model, 3); });
  }
  static double Value(const std::vector<std::string>& row, int from_end) {
    return std::atof(row.at(row.size() - static_cast<std::size_t>(from_end)).c_str());
  }
};

// Free earth support (Blum's simplification): anchor at a = 1 m, excavation h = 6 m, γ 18,
// Ka 1/3, Kp 3; t = 2.3069 m makes the foot reaction vanish and the anchor carries
// γ Ka H²/2 − γ Kp t²/2 = 63.33 kN/m.
TEST_F(Reactions, FreeEarthSupportClosedForm) {
  const double l = 8.3069;
  stage().foot_level = l;
  stage().excavation_level = 6.0;
  stage().foot_support = 3;
  Anchor("A1", 1.0);
  Rows(1, 1, {{0, l, 0, 6.0 * l}}, {{6, l, 0, 54.0 * (l - 6)}});
  group.row_count = 1;
  group.rows.resize(1);
  ASSERT_NE(Calc_Wall_Beam(&group, &model, 0, kBeamOnce2, 0, nullptr), 0);
  const std::string list = Print();
  const std::vector<std::string> anchor = cells(list, "A1");
  ASSERT_EQ(anchor.size(), 8u) << list;
  EXPECT_EQ(anchor[2], "Verpressanker");
  EXPECT_EQ(anchor[3], "1.00");
  EXPECT_NEAR(std::fabs(Value(anchor, 3)), 63.33, 0.01 + 63.33 * 0.005);
  EXPECT_EQ(anchor.back(), "0.00");  // an anchor carries no moment
  const std::vector<std::string> foot = cells(list, "Frei beweglich");
  ASSERT_EQ(foot.size(), 9u) << list;
  EXPECT_LT(std::fabs(Value(foot, 3)), 0.5);
  // The depth column shows the foot depth the beam calculation found.
  char depth[16];
  std::snprintf(depth, sizeof depth, "%.2f", Get_Foot_Spring_Depth(0));
  EXPECT_EQ(foot[4], depth);
  EXPECT_GT(Get_Foot_Spring_Depth(0), 6.0);
}

// Blum's fixed earth support without anchor: excavation H0 = 5 m, γ 18, Ka 1/3, Kp 3;
// t = 5/((Kp/Ka)^(1/3) − 1) = 4.6293 m makes the foot moment vanish and the foot force
// C = γ (Kp t² − Ka H²)/2 = 300.4 kN/m with H = 9.6293 m.
TEST_F(Reactions, BlumClosedForm) {
  const double t = 5.0 / (std::cbrt(9.0) - 1.0);
  const double l = 5.0 + t;
  EXPECT_NEAR(l, 9.6293, 1e-4);
  stage().foot_level = l;
  stage().excavation_level = 5.0;
  stage().foot_support = 0;
  Rows(1, 1, {{0, l, 0, 6.0 * l}}, {{5, l, 0, 54.0 * t}});
  group.row_count = 1;
  group.rows.resize(1);
  ASSERT_NE(Calc_Wall_Beam(&group, &model, 0, kBeamOnce, 0, nullptr), 0);
  const std::vector<std::string> foot = cells(Print(), "Einspannung nach BLUM");
  ASSERT_EQ(foot.size(), 10u);
  const double c_force = 18.0 * (3.0 * t * t - l * l / 3.0) / 2.0;
  EXPECT_NEAR(c_force, 300.4, 0.1);
  EXPECT_NEAR(std::fabs(Value(foot, 3)), c_force, c_force * 0.005);
  EXPECT_LT(std::fabs(Value(foot, 1)), 1.0);
}

// Without results every reaction cell reads "n.e."; a stage whose anchor is switched off
// still gets its foot row per model row; a foot condition outside 0..3 reads nothing.
TEST_F(Reactions, FootRowsWithoutResults) {
  Anchor("A1", 1.0);
  stage().anchor_switches[0].on = 0;
  Rows(2, 2);
  stage().foot_support = 2;
  stage().fixity_degree = 50.0;
  std::string list = Print();
  EXPECT_FALSE(Has(list, "A1"));
  ASSERT_EQ(Count(list, "Einspanngrad =  50.00 "), 2);
  const std::vector<std::string> second = cells(list, "Einspanngrad", list.rfind("Einspanngrad"));
  EXPECT_EQ(second.at(0), "2");
  EXPECT_EQ(Count(list, "n.e."), 6);
  stage().foot_support = 5;
  list = Print();
  EXPECT_EQ(Count(list, " nicht definiert!"), 2);
  EXPECT_EQ(Count(list, "n.e."), 6);
  Set_Output_Selected(0, 11008, 0);
  EXPECT_TRUE(Print().empty());
}

// --- Earth-pressure chapters -----------------------------------------------------------------

TEST_F(ResultPrint, CharacteristicLoadsFollowTheirKeys) {
  Rows(2, 1);
  Store_Name(model.active_names[0].data(), kActiveNameSize, "%s #INCLUDE x");
  auto print = [&] {
    return List([&](std::FILE* f) { EXPECT_EQ(Print_Erddrucklasten(f, &c, &model, 6.0), 0); });
  };
  std::string list = print();
  EXPECT_TRUE(Has(list, "Charakteristische horizontale Erddrucklasten"));
  EXPECT_TRUE(Has(list, "Charakteristische vertikale Erddrucklasten"));
  EXPECT_TRUE(Has(list, "%s #INCLUDE x"));
  // The second item has no passive part: its passive name is in no diagram; the first's
  // names the curve of the horizontal and of the vertical diagram.
  EXPECT_EQ(Count(list, "Passiv 1"), 3);
  EXPECT_FALSE(Has(list, "Passiv 2"));

  // The tables: passive mode 0 (5 for a soldier-pile wall), active mode 0 then 2; between
  // them, for the soldier-pile wall only, what its l_g, l_c and its active tables hold.
  for (int kind : {0, 1}) {
    c.wall.wall_kind = kind;
    Set_Output_Selected(0, 1202, 0);
    Set_Output_Selected(0, 1203, 0);
    list = print();
    const std::string passive = List([&](std::FILE* f) {
      Print_Erddruck_Beiwerte(f, 'p', &model.passive_sides[0], nullptr, 1,
                              model.passive_results[0], 0, 0, nullptr, kind == 1 ? 5 : 0, 0, 0);
    });
    EXPECT_TRUE(Has(list, passive)) << kind;
    EXPECT_EQ(Has(list, "Ersatzbreiten des Erdwiderstands vor einem Bohlträger"_cp), kind == 1);
    EXPECT_EQ(Has(list, "unterhalb der Aushubsohle ist kein aktiver Erddruck"_cp), kind == 1);
    const std::string expected = List([&](std::FILE* f) {
      Oli_Text(f, "%s", "%s #INCLUDE x");
      Print_Erddruck_Beiwerte(f, 'a', &model.active_sides[0], c.active_side_parameters, 1,
                              model.active_results[0], 0, 0, nullptr, 0, 0, 0);
      Oli_Text(f, "%s", "Aktiv 2");
      Print_Erddruck_Beiwerte(f, 'a', &model.active_sides[1], c.active_side_parameters, 1,
                              model.active_results[1], 0, 0, nullptr, 2, 0, 0);
    });
    EXPECT_TRUE(Has(list, expected)) << kind;
  }

  Set_Output_Selected(0, 1201, 1);
  Set_Output_Selected(0, 1202, 1);
  Set_Output_Selected(0, 1001003, 0);
  EXPECT_TRUE(print().empty());
}

TEST_F(ResultPrint, SuperposedLoads) {
  Rows(2, 2);
  stage().foot_level = 9.0;
  model.passive_adjustment = {0.85, 1.0};
  model.collected_values[4] = {6.5, 7.25};
  auto print = [&](void (*member)(std::FILE*, int, const ComponentData*, int, LoadModel*)) {
    return List([&](std::FILE* f) { member(f, 3, &c, 0, &model); });
  };
  const std::string active = print(Print_Ueberlagerte_Erddrucklasten_Aktiv);
  const std::string passive = print(Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv);
  const std::string resulting = print(Print_Ueberlagerte_Erddrucklasten_Resultierend);
  const std::string zero_shear = print(Print_Erddrucklasten_Querkraftnullpunkt);
  // The diagram headings, each once; the tables' heading again for every row.
  const std::pair<const std::string*, const char*> headings[] = {
      {&active, "Überlagerte horizontale Erddrucklasten (aktiv)"_cp},
      {&active, "Überlagerte vertikale Erddrucklasten (aktiv)"_cp},
      {&passive, "Überlagerte horizontale Erddrucklasten (passiv/aktiv)"_cp},
      {&passive, "Überlagerte vertikale Erddrucklasten (passiv/aktiv)"_cp},
      {&resulting, "Überlagerte horizontale Erddrucklasten (resultierend)"_cp},
      {&resulting, "Überlagerte vertikale Erddrucklasten (resultierend)"_cp},
      {&zero_shear, "Überlagerte horizontale Erddrucklasten bis zum Querkraftnullpunkt"_cp},
      {&zero_shear, "Überlagerte vertikale Erddrucklasten bis zum Querkraftnullpunkt"_cp},
  };
  for (const auto& [list, heading] : headings) EXPECT_EQ(Count(*list, heading), 1) << heading;
  EXPECT_EQ(Count(active, "Überlagerte Erddrucklasten (aktiv)"_cp), 2);
  EXPECT_EQ(Count(passive, "Überlagerte Erddrucklasten (passiv/aktiv)"_cp), 2);
  EXPECT_EQ(Count(resulting, "Überlagerte Erddrucklasten (resultierend)"_cp), 2);
  EXPECT_FALSE(Has(zero_shear, "Überlagerte Erddrucklasten"_cp));
  EXPECT_EQ(Count(passive, " Erdwiderstand zu 85.00 % mobilisiert"), 1);
  EXPECT_EQ(Count(passive, " Erdwiderstand zu 100.00 % mobilisiert"), 1);
  EXPECT_EQ(Count(resulting, "LK 2: e h,d"), 1);
  // Depth ranges: z0 for the others, the largest zero-shear depth here.
  EXPECT_TRUE(Has(zero_shear, "7.25 m"));
  EXPECT_FALSE(Has(zero_shear, "9.00 m"));
  EXPECT_TRUE(Has(passive, "9.00 m"));

  // Each member asks its gate first.
  Set_Output_Selected(0, 1011005, 0);
  EXPECT_TRUE(print(Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv).empty());
  EXPECT_TRUE(print(Print_Ueberlagerte_Erddrucklasten_Resultierend).empty());
  EXPECT_TRUE(print(Print_Erddrucklasten_Querkraftnullpunkt).empty());
  EXPECT_FALSE(print(Print_Ueberlagerte_Erddrucklasten_Aktiv).empty());
  Set_Output_Selected(0, 1014005, 0);
  EXPECT_TRUE(print(Print_Ueberlagerte_Erddrucklasten_Aktiv).empty());
}

// Which side of its wall line each diagram entry draws on: the symbol texts by their anchor
// (225 above and left of the point, as curve 1 is set; 228 above and right, as curve 2) and
// the filled polygons of each entry by their x against the entry's wall line (" 4 3" then
// the line). One entry per wall line: "L:text" and "R:text" for the non-empty symbol texts,
// then "<L>" or "<R>" when polygons lie on that side; entries are separated by " | ".
std::string Sides(const std::string& list, const std::string& heading) {
  const std::size_t from = list.find(heading);
  if (from == std::string::npos) return "no diagram";
  const std::size_t to = list.find("\n -1\n", from);
  std::istringstream in(list.substr(from, to - from));
  std::string texts, entries;
  bool left = false, right = false;
  std::vector<std::vector<double>> pending;
  for (std::string line; std::getline(in, line);) {
    std::istringstream cells(line);
    int code = 0;
    if (!(cells >> code)) continue;
    if (code == 9) {
      double px, py, qx, qy;
      int at = 0;
      cells >> px >> py >> qx >> qy >> at;
      const std::size_t open = line.find('\xAE'), close = line.rfind('\xAF');
      const std::string text = line.substr(open + 1, close - open - 1);
      if (!text.empty()) texts += (at == 225 ? " L:" : at == 228 ? " R:" : " ?:") + text;
    } else if (code == 18) {
      int n = 0;
      cells >> n;
      std::vector<double> xs;
      for (double x, z; n-- > 0 && cells >> x >> z;) xs.push_back(x);
      pending.push_back(xs);
    } else if (code == 4 && cells >> code && code == 3) {
      std::getline(in, line);
      double x = 0;
      std::istringstream(line) >> code >> x;
      for (const std::vector<double>& xs : pending) {
        left = left || *std::min_element(xs.begin(), xs.end()) < x - 1e-3;
        right = right || *std::max_element(xs.begin(), xs.end()) > x + 1e-3;
      }
      entries += (entries.empty() ? "" : " |") + texts + (left ? " <L>" : "") +
                 (right ? " <R>" : "");
      texts.clear();
      pending.clear();
      left = right = false;
    }
  }
  return entries;
}

// Active (or resulting) loads on curve 2 right of the wall line, the earth resistance on
// curve 1 left of it, in the vertical diagrams as in the horizontal ones (the passive side's
// upward loads left, the active side's downward loads right). Two rows, the first with a
// passive part. The superposed curves are captioned by the symbol e with the index of their
// side and direction (e_ph,d, e_ah,d; e_pv,d, e_av,d in the vertical diagram).
TEST_F(ResultPrint, DiagramSides) {
  Rows(2, 1);
  stage().foot_level = 6.0;
  const std::string characteristic =
      List([&](std::FILE* f) { Print_Erddrucklasten(f, &c, &model, 6.0); });
  const std::string superposed = List(
      [&](std::FILE* f) { Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv(f, 3, &c, 0, &model); });
  struct Case {
    const std::string* list;
    std::string heading, sides;
  };
  const Case cases[] = {
      {&characteristic, "Charakteristische horizontale Erddrucklasten",
       " L:Passiv 1 R:Aktiv 1 <L> <R> | R:Aktiv 2 <R>"},
      {&characteristic, "Charakteristische vertikale Erddrucklasten",
       " L:Passiv 1 R:Aktiv 1 <L> <R> | R:Aktiv 2 <R>"},
      {&superposed, "Überlagerte horizontale Erddrucklasten (passiv/aktiv)"_cp,
       " L:e\xCE\\ph,d\xCEr R:LK 1: e\xCE\\ah,d\xCEr <L> <R> | R:LK 2: e\xCE\\ah,d\xCEr <R>"},
      {&superposed, "Überlagerte vertikale Erddrucklasten (passiv/aktiv)"_cp,
       " L:e\xCE\\pv,d\xCEr R:LK 1: e\xCE\\av,d\xCEr <L> <R> | R:LK 2: e\xCE\\av,d\xCEr <R>"},
  };
  for (const Case& k : cases) EXPECT_EQ(Sides(*k.list, k.heading), k.sides) << k.heading;
}

// The chapters of the free-earth-support stage, as the stage calculation appends them after
// a check, read and laid out by the print-list renderer (PNG pages in TARNO_RESULT_PNG when
// set, to look at).
TEST_F(Reactions, StageChaptersRender) {
  const double l = 8.3069;
  stage().foot_level = l;
  stage().excavation_level = 6.0;
  stage().foot_support = 3;
  Anchor("A1", 1.0);
  Rows(1, 1, {{0, l, 0, 6.0 * l}}, {{6, l, 0, 54.0 * (l - 6)}});
  model.collected_values[4] = {4.6};
  Einwirkung* a = Action(1, 2);
  for (int id = 1; id <= 3; ++id) Create_Lastfall_In(a, 0, id, id, "LF", 1, nullptr, nullptr);
  group.row_count = 1;
  group.rows.resize(1);
  group.rows[0].factor1 = {1.35, 1.35, 1.5};
  group.rows[0].factor2 = {1.0, 1.0, 1.0};
  ASSERT_NE(Calc_Wall_Beam(&group, &model, 0, kBeamOnce2, 0, nullptr), 0);
  Cur_Ergebnisgruppe = &group;
  const std::string list = List([&](std::FILE* f) {
    Print_Erddrucklasten(f, &c, &model, l);
    Print_Faktorisierungen(f, 3, &c, 0);
    Print_Ueberlagerte_Erddrucklasten_Passiv_Aktiv(f, 3, &c, 0, &model);
    Print_Ueberlagerte_Erddrucklasten_Resultierend(f, 3, &c, 0, &model);
    Print_Auflagerreaktionen(f, &c, 0, &model, 3);
  });
  OliRenderRequest r;
  r.list = dir.file("list.oli");
  const char* out = std::getenv("TARNO_RESULT_PNG");
  r.pngDirectory = out ? out : dir.path();
  std::string error;
  EXPECT_TRUE(Oli_Render_List(r, &error)) << error;
}

}  // namespace
