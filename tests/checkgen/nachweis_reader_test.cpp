// The calculation side's reader of the check editor's block: the mapping of every record
// with the values carried for the next write, the numbering of groups and extremisations,
// the setting lines, and the refusals that keep the previous set current.
#include "checkgen/nachweis_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "katalog_home.h"
#include "loads/check_data.h"
#include "loads/check_model.h"
#include "loads/generation_rule.h"
#include "loads/load_model.h"
#include "loads/nachweise_block.h"
#include "support/file_bytes.h"

namespace {

std::string q(const std::string& name) { return "\xAE" + name + "\xAF"; }

const std::string kHead = "\nNACHWEISE-2003 2\n5\n";
// Check 7 (type 10, active) with one record in each list; check 8 deactivated and empty.
// Spaced as the calculation side writes it.
const std::string kChecks =
    " 7 10 1 1 1 1 0 0 0 " + q("Biegung") + "\n 0 0 0\n0\n" +
    // extremisation rule: generated (origin 1), leading choice (rule 4), by load case
    " 11 2 1 4 -1 1 0 1 1 2 0 0 0 " + q("E") + "\n" +
    " 3 0.700000 0.500000 1.350000 1.000000\n"
    " -3 1.000000 1.000000 1.000000 1.000000\n" +
    // collective: load case 3 unfavourable, accidental load case 6 favourable
    " 21 2 -1 -1 0 0 -1 -1 -1 -1 0 0 " + q("K") + "\n" +
    " 3 1 1.000000 1.350000\n 6 0 0.800000 1.000000\n" +
    // generation rule: characteristic, items actions first (part B), then load cases (A)
    "31 4 2 3 0 0 0 0 0 1 0 " + q("G") + "\n1 1 0 0\n1 2 0 0\n1 1 2 2 0\n" +
    "2 1 1.0000 1.0000 1.5000 0.0000\n3 1 1.0000 1.0000 1.3500 1.0000\n" +
    "TXB5\n" + q("Hallo") + "\n" +
    " 8 10 0 0 0 0 0 0 0 " + q("Riss") + "\n 0 0 0\n0\nTXB0\n";
const std::string kSettings =
    "Snow: 0\nPara: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
    "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
    "more: 1 300 150 200 100 200 100\nrest: 0 0\n";

class NachweisReader : public KatalogHome {
 protected:
  void SetUp() override {
    KatalogHome::SetUp();
    Install("nchw_katalog.def", "nachweis.def");
    Cur_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Einwirkung* g = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 1, 1, 1, 1, "G", 0, nullptr);
    lf3_ = Create_Lastfall_In(g, 0, 3, 3, "LF 3", 0, nullptr, nullptr);
    Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 2, 1, 2, 2, "Q", 0, nullptr);
    Einwirkung* a = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 6, 1, 5, 5, "A", 0, nullptr);
    lf6_ = Create_Lastfall_In(a, 0, 6, 6, "Anprall", 0, nullptr, nullptr);
    Einwirkung* imp = Create_Einwirkung_In(Cur_Einwirkungsgruppe, 0, 0, 0, 9999999, 9999999,
                                           "Imperfektionen", 0, nullptr);
    imp->flags |= kEwImperfektionen;
    imp3_ = Create_Lastfall_In(imp, 0, 50003, 50003, "Imp 3", 0, nullptr, nullptr);
    previous_ = Cur_Nachweisgruppe = Create_Nachweisgruppe();
  }
  int Read(const std::string& text) {
    TestFile file = File_With(text);
    return Read_Nachweisgruppe_2003(file.get());
  }

  Lastfall* lf3_ = nullptr;
  Lastfall* lf6_ = nullptr;
  Lastfall* imp3_ = nullptr;
  Nachweisgruppe* previous_ = nullptr;
};

TEST_F(NachweisReader, EveryRecordMapsOntoTheCalculationSide) {
  ASSERT_EQ(Read(kHead + kChecks + kSettings), 1);
  Nachweisgruppe* set = Cur_Nachweisgruppe;
  ASSERT_NE(set, previous_);
  ASSERT_EQ(Count_Nachweis(set), 2);
  Nachweis* check = Get_Nachweis(set, 0);
  EXPECT_EQ(check->head.id, 7);
  EXPECT_EQ(check->check_type, 10);
  EXPECT_EQ(check->head.type & 0xFFFF, kNwHasLastkollektive | kNwHasGruppen | kNwHasExtremierungen);
  ASSERT_NE(check->head.text, nullptr);
  EXPECT_STREQ(check->head.text, "Hallo");
  EXPECT_STREQ(check->head.name, "Biegung");
  EXPECT_EQ(Get_Nachweis(set, 1)->head.type & 0xFFFF, kNwInactive) << "flags 0: deactivated";

  // The extremisation rule: a collective of load cases with four factors per row.
  ASSERT_EQ(Count_Lastkollektiv(check), 1);
  const Lastkollektiv* c = Get_Lastkollektiv(check, 0);
  EXPECT_EQ(c->head.id, 11);
  EXPECT_EQ(c->head.type, 0x20000 | kLkLeadingChoice | kEntryLastfall);
  ASSERT_EQ(Count_Lastkollektiv_Eintrag(c), 2);
  const LastkollektivEintrag* e0 = Get_Lastkollektiv_Eintrag(c, 0);
  EXPECT_EQ(e0->target, lf3_);
  EXPECT_EQ(e0->kind, kEntryLastfall);
  // factor 0 and 1: γinf and γsup; 2 and 3: ψ subordinate and dominant (written back so).
  EXPECT_DOUBLE_EQ(e0->factor[0], 1.0);
  EXPECT_DOUBLE_EQ(e0->factor[1], 1.35);
  EXPECT_DOUBLE_EQ(e0->factor[2], 0.5);
  EXPECT_DOUBLE_EQ(e0->factor[3], 0.7);
  EXPECT_EQ(Get_Lastkollektiv_Eintrag(c, 1)->target, imp3_) << "-3: imperfection 3";

  // The collective: a group numbered from 1000001, with the accidental bit.
  ASSERT_EQ(Count_LastkollektivGruppe(check), 1);
  LastkollektivGruppe* g = Get_LastkollektivGruppe(check, 0);
  EXPECT_EQ(g->head.id, 21);
  EXPECT_EQ(g->head.number, 1000001);
  EXPECT_EQ(g->head.type, kEntryLastfall | kLkSonderlast);
  ASSERT_EQ(Count_GruppenEintrag(g), 2);
  EXPECT_EQ(Get_GruppenEintrag(g, 0)->target, lf3_);
  EXPECT_DOUBLE_EQ(Get_GruppenEintrag(g, 0)->factor[0], 1.35);  // γ
  EXPECT_EQ(Get_GruppenEintrag(g, 1)->target, lf6_);
  EXPECT_DOUBLE_EQ(Get_GruppenEintrag(g, 1)->factor[1], 0.8);  // ψ

  // The generation rule: a standard extremisation numbered on from the group.
  ASSERT_EQ(Count_Extremierung(check), 1);
  Extremierung* x = Get_Extremierung(check, 0);
  EXPECT_EQ(x->head.id, 31);
  EXPECT_EQ(x->head.number, 1000002);
  const NwGenerationRule* rule = Standard_Rule_Of(x);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->group_count, 4);
  EXPECT_EQ(rule->choice_a, 3);
  EXPECT_EQ(rule->switches[3], 1);
  EXPECT_EQ(rule->row_count, 2);
  EXPECT_EQ(rule->rows[1][1], 2);
  EXPECT_EQ(rule->value_d, 2);
  EXPECT_EQ(rule->value_e, 2);
  ASSERT_EQ(rule->item_count[0], 1);
  ASSERT_EQ(rule->item_count[1], 1);
  EXPECT_EQ(rule->items[0].ints[0], 3) << "part A: the load case";
  EXPECT_FLOAT_EQ(rule->items[0].values[2], 1.35f);
  EXPECT_EQ(rule->items[1].ints[0], 2) << "part B: the action";
  EXPECT_FLOAT_EQ(rule->items[1].values[3], 0.0f);

  // Carried for the next write: the editor's settings and the unfavourable marks.
  const auto* table = static_cast<const NwRowTable*>(Get_Nachweis_Data(check)->extension);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows_used, 2);
  const std::vector<int32_t> row0(table->rows[0], table->rows[0] + kNwRowInts);
  EXPECT_EQ(row0, (std::vector<int32_t>{11, -1, 4, -1, 1, 0, 1, 1, 2, 0, 0, 0}));
  EXPECT_EQ(table->rows[1][0], 21);
  const NwPair* pairs = Get_NwRow_Pairs(table, 1);
  ASSERT_NE(pairs, nullptr);
  EXPECT_EQ(pairs[0][0], 3);
  EXPECT_EQ(pairs[0][1], 1);
  EXPECT_EQ(pairs[1][0], 6);
  EXPECT_EQ(pairs[1][1], 0);

  const auto* p = static_cast<const NwPartialFactors*>(set->param);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->kombi_parameter, 4);
  EXPECT_DOUBLE_EQ(p->factors[6], 1.50);
  EXPECT_DOUBLE_EQ(p->modification[4], 1.10);
  EXPECT_DOUBLE_EQ(p->further[0], 300);
}

// The calculation side writes the set it read back as the block it came from: every value
// the editor keeps survives the exchange.
TEST_F(NachweisReader, WrittenBackTheBlockIsTheSame) {
  ASSERT_EQ(Read(kHead + kChecks + kSettings), 1);
  TestFile out = File_With("");
  ASSERT_EQ(Write_Nachweisgruppe_2003(out.get()), 1);
  const std::string settings_without_rest = kSettings.substr(0, kSettings.find("rest:"));
  EXPECT_TRUE(Bytes_Equal(File_Bytes(out.get()), kHead + kChecks + settings_without_rest));
}

TEST_F(NachweisReader, RefusedBlocksKeepThePreviousSet) {
  const std::string unknown_case = [] {
    std::string text = kChecks;
    text.replace(text.find(" 6 0 0.8"), 4, " 9 0");
    return text;
  }();
  // A factor of an extremisation, a collective or a generation item that scanf reads as no
  // number.
  const auto with = [](const std::string& row, const std::string& instead) {
    std::string text = kChecks;
    text.replace(text.find(row), row.size(), instead);
    return kHead + text + kSettings;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"version 2", "\nNACHWEISE-2003 2\n2\n" + kChecks + kSettings},
      {"older keyword", "\nNACHWEISE-2001 0\nSnow: 0\n"},
      {"load case no longer there", kHead + unknown_case + kSettings},
      {"short row", kHead + kChecks.substr(0, kChecks.find(" -3 1.0")) + " -3 1.0\n"},
      {"fewer checks than announced", "\nNACHWEISE-2003 3\n5\n" + kChecks + kSettings},
      {"extremisation factor nan", with(" 3 0.700000", " 3 nan")},
      {"collective factor inf", with(" 3 1 1.000000 1.350000", " 3 1 1.000000 inf")},
      {"generation item factor nan", with("3 1 1.0000 1.0000 1.3500", "3 1 1.0000 nan 1.3500")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Read(c.text), 0) << c.what;
    EXPECT_EQ(Cur_Nachweisgruppe, previous_) << c.what;
  }
}

TEST_F(NachweisReader, SettingLines) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 0\n5\nSnow: 1\n"), 1);
  EXPECT_EQ(Count_Nachweis(Cur_Nachweisgruppe), 0);
  EXPECT_TRUE(NwDef_Flags & 0x4) << "the snow bit of the option word";
  EXPECT_EQ(static_cast<const NwPartialFactors*>(Cur_Nachweisgruppe->param)->snow, 1);

  ASSERT_EQ(Read("\nNACHWEISE-2003 0\n5\n" + kSettings), 1);
  EXPECT_FALSE(NwDef_Flags & 0x4);
  const NwPartialFactors defaults = *static_cast<const NwPartialFactors*>(Cur_Nachweisgruppe->param);
  EXPECT_EQ(defaults.kombi_parameter, 4);

  // Seven reals on the "Para:" line: the whole record back to its defaults.
  NwPartialFactors* fresh = Create_NwPartialFactors(nullptr);
  ASSERT_EQ(Read("\nNACHWEISE-2003 0\n5\nSnow: 0\nPara: 9 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50\n"
                 "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"),
            1);
  const auto* p = static_cast<const NwPartialFactors*>(Cur_Nachweisgruppe->param);
  EXPECT_EQ(p->kombi_parameter, fresh->kombi_parameter);
  EXPECT_DOUBLE_EQ(p->factors[0], fresh->factors[0]);
  EXPECT_DOUBLE_EQ(p->modification[0], fresh->modification[0]);
  Free_NwPartialFactors(fresh);
}

}  // namespace
