// The NACHWEISE blocks: the writer with its fixed setting lines, a whole block read and
// written back byte for byte, the older versions, the defaults taken from the check type,
// damaged and bounded blocks, and the argument block.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "checkgen/nchw_block.h"
#include "checkgen/nchw_model.h"
#include "checkgen/nchw_settings.h"
#include "checkgen/nw_katalog.h"
#include "katalog_home.h"
#include "loadeditor/einw_model.h"
#include "platform/text/cp850.h"
#include "platform/winlib/testing.h"
#include "support/file_bytes.h"

namespace {

// A name framed as the blocks frame it.
std::string q(const std::string& name) { return "\xAE" + name + "\xAF"; }

const std::string kSettings =
    "Snow: 0\nPara: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
    "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\n"
    "more: 1 300 150 200 100 200 100\nrest: 0 0\n";

class NchwBlock : public KatalogHome {
 protected:
  void SetUp() override {
    KatalogHome::SetUp();
    Install("nchw_katalog.def", "nachweis.def");
  }
  // Reads the text as the file's content.
  int Read(const std::string& text) {
    const std::string path = dir_.file("block.txt");
    EXPECT_TRUE(Write_File_Bytes(path, text));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const int result = Read_Nchw_2003(f);
    std::fclose(f);
    return result;
  }
  std::string Written() {
    const std::string path = dir_.file("out.txt");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Write_Nchw_2003(f);
    std::fclose(f);
    return Read_File_Bytes(path);
  }
};

TEST_F(NchwBlock, EmptyListWritesVersionAndSettingLines) {
  EXPECT_TRUE(Bytes_Equal(Written(), "\nNACHWEISE-2003 0\n5\n" + kSettings));
  // Read back: an empty list, every setting as it was.
  Schnee_Option = 1;
  Auto_Extr_Mask = 3;
  EXPECT_EQ(Read("\nNACHWEISE-2003 0\n5\n" + kSettings), 1);
  EXPECT_EQ(Nchw_Head, nullptr);
  EXPECT_EQ(Schnee_Option, 0);
  EXPECT_EQ(Auto_Extr_Mask, 0);
  EXPECT_DOUBLE_EQ(Material_Gamma[7], 1.15);
}

TEST_F(NchwBlock, WholeBlockReadsAndWritesBackByteForByte) {
  const std::string block = Read_File_Bytes(Fixture_Path("checkgen", "nchw_block.txt"));
  ASSERT_EQ(Read(block), 1);
  EXPECT_TRUE(Bytes_Equal(Written(), block));

  ASSERT_EQ(Count_Nchw(), 2);
  const Nchw* a = Nchw_Head;
  EXPECT_EQ(a->typ, Find_NchwTyp(10));
  EXPECT_EQ(a->tree_style, 2);
  ASSERT_EQ(a->scope_list[0].size(), 32u);  // the count, then 31 objects
  EXPECT_EQ(a->scope_list[0][0], 31);
  EXPECT_EQ(a->scope_list[0][31], 131);
  EXPECT_TRUE(a->scope_list[1].empty());
  EXPECT_EQ(a->n_extr + a->n_lkom + a->n_lkomgen, 3);
  // The factor of an entry is computed: 0.7 x 1.5.
  EXPECT_DOUBLE_EQ(a->lkom_first->entries[1].factor, 1.05);
  EXPECT_EQ(a->lkom_first->nchw, a);
  const LkomGen* g = a->gen_first;
  EXPECT_EQ(g->n_result, 12);
  EXPECT_EQ(g->settings[5], 1);  // the eleventh number
  EXPECT_EQ(g->settings[6], 0);
  EXPECT_EQ(g->settings[7], 1);
  EXPECT_EQ(g->list_b.size(), 2u);
  EXPECT_EQ(g->list_a.size(), 1u);
  EXPECT_DOUBLE_EQ(g->list_a[0].psi_dom, 0.7);
  EXPECT_STREQ(a->text, "Anmerkung\nzweite Zeile");
  EXPECT_EQ(a->extr_first->auto_kind, 0);
  // Setting lines.
  EXPECT_EQ(Schnee_Option, 1);
  EXPECT_EQ(Kombi_Norm, 2);
  EXPECT_DOUBLE_EQ(Material_Gamma[6], 1.40);
  EXPECT_EQ(Holz_Nutzungsklasse, 1);
  EXPECT_DOUBLE_EQ(Holz_Kdef, 0.80);
  EXPECT_DOUBLE_EQ(Holz_Grenzwerte[4], 250);
  EXPECT_EQ(Auto_Extr_Mask, 5);
  EXPECT_EQ(Nchw_Tail->gen_first->mode_a, 1);
}

// One check of type 10 (rules 15, rule_default 2, kinds 3, komb_mask 7, komb_default 1)
// with an extremisation rule and a collective whose type-derived fields are -1.
std::string minus_one_check() {
  return " 4 10 1 1 1 0 0 0 0 " + q("Typwerte") + "\n     0\n     0\n     0\n     0\n" +
         "     1 0 1 -1 -1 0 0 -1 -1 -1 -1 -1 -1 " + q("E") + "\n" +
         "     1 0 -1 -1 0 0 -1 -1 -1 -1 0 0 " + q("L") + "\n";
}

TEST_F(NchwBlock, MinusOneFieldsTakeTheTypeDefaults) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 1\n4\n" + minus_one_check() + kSettings), 1);
  ASSERT_NE(Nchw_Head, nullptr);
  const Extr* e = Nchw_Head->extr_first;
  EXPECT_EQ(e->rule, 15);   // the allowed rules
  EXPECT_EQ(e->rule2, 2);   // rule_default
  EXPECT_EQ(e->kind, 3);    // kinds
  EXPECT_EQ(e->kind2, 3);   // kinds as well
  EXPECT_EQ(e->komb, 7);    // komb_mask
  EXPECT_EQ(e->komb2, 1);   // komb_default
  EXPECT_EQ(e->norm, -1);   // no default
  const Lkom* l = Nchw_Head->lkom_first;
  EXPECT_EQ(l->rule, 15);
  EXPECT_EQ(l->rule_default, 2);
  EXPECT_EQ(l->kind, 3);
  EXPECT_EQ(l->kind_default, 3);
  EXPECT_EQ(l->komb, 7);
  EXPECT_EQ(l->komb_default, 1);
  // The type's option defaults stand where the block gives no value.
  EXPECT_EQ(Nchw_Head->options[0], 1);
}

TEST_F(NchwBlock, OlderSettingLines) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 0\n5\nSnow: -3\nPara: 1 3 1.60 1.20 1.30 1.00 1.50 1.15\n"), 1);
  EXPECT_EQ(Schnee_Option, 0);
  EXPECT_EQ(Kombi_Para, 1);
  EXPECT_EQ(Kombi_Norm, 3);
  EXPECT_DOUBLE_EQ(Material_Gamma[0], 1.60);
  EXPECT_DOUBLE_EQ(Material_Gamma[6], 1.5);
  EXPECT_DOUBLE_EQ(Material_Gamma[7], 1.15);
  EXPECT_EQ(Auto_Extr_Mask, 0);  // no "rest:"
}

TEST_F(NchwBlock, NewerVersionWarnsAndReadsAsVersionFive) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 1\n6\n" + minus_one_check() + "TXB4\n" + q("Text") + "\n" +
                 kSettings),
            1);
  ASSERT_EQ(Winlib_Boxes().size(), 1u);
  EXPECT_EQ(Winlib_Boxes()[0].title, "Warnung");
  EXPECT_EQ(Winlib_Boxes()[0].lines,
            (std::vector<std::string>{"Die das System beschreibende Datei wurde mit",
                                      "einer jüngeren Version des Eingabemoduls erzeugt."_cp,
                                      "Der Versuch, die Struktur der definierten",
                                      "Nachweise einzulesen, kann hierbei fehlschlagen!"}));
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_STREQ(Nchw_Head->text, "Text");
}

TEST_F(NchwBlock, Version2001HasNeitherGenerationRulesNorAnnotations) {
  const std::string block = "\nNACHWEISE-2001 2\n 1 10 1 0 1 0 0 0 " + q("Alt") +
                            "\n     0\n     0\n     0\n     2 0 1\n" +
                            "     1 1 1 1 0 0 1 1 1 1 0 0 " + q("L") + "\n          5 1 1.0 1.35\n" +
                            " 2 20 1 0 0 0 0 0 " + q("Zweiter") + "\n     0\n     0\n     0\n     0\n" +
                            "Snow: 1\n";
  ASSERT_EQ(Read(block), 1);
  ASSERT_EQ(Count_Nchw(), 2);
  EXPECT_EQ(Nchw_Head->n_lkomgen, 0);
  EXPECT_EQ(Nchw_Head->n_lkom, 1);
  EXPECT_DOUBLE_EQ(Nchw_Head->lkom_first->entries[0].factor, 1.35);
  EXPECT_EQ(Nchw_Head->text, nullptr);
  EXPECT_EQ(Nchw_Tail->text, nullptr);
  EXPECT_EQ(Schnee_Option, 1);
}

// Version 2 rules have neither the eleventh number (settings 5) nor factor lines, version 3
// adds the factor lines, version 4 the eleventh number.
TEST_F(NchwBlock, GenerationRuleLinesOfOlderVersions) {
  const std::string head = " 1 10 1 0 0 1 0 0 0 " + q("Alt") + "\n     0\n     0\n     0\n     0\n";
  const std::string entry = "          2 7 1 0\n";
  struct Case {
    int version;
    std::string rule;
    int s5, s6, s7, mode_a, n_list_b;
  } cases[] = {
      {2, "     1 3 1 1 0 2 0 1 1 0 " + q("G") + "\n" + entry, 0, 1, 0, 1, 0},
      {3, "     1 3 1 1 0 2 0 1 1 0 " + q("G") + "\n" + entry + "0 1 2 1 0\n 4 1 1 1 1 1\n", 0, 1,
       0, 2, 1},
      {4, "     1 3 1 1 0 2 0 1 1 0 1 " + q("G") + "\n" + entry + "0 0 1 0 0\n", 1, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Schnee_Option = 5;
    ASSERT_EQ(Read("\nNACHWEISE-2003 1\n" + std::to_string(c.version) + "\n" + head + c.rule +
                   kSettings),
              1);
    ASSERT_EQ(Count_Nchw(), 1) << c.version;
    const LkomGen* g = Nchw_Head->gen_first;
    ASSERT_NE(g, nullptr) << c.version;
    EXPECT_EQ(g->n_result, 3) << c.version;
    EXPECT_EQ(g->settings[2], 2) << c.version;
    EXPECT_EQ(g->settings[5], c.s5) << c.version;
    EXPECT_EQ(g->settings[6], c.s6) << c.version;
    EXPECT_EQ(g->settings[7], c.s7) << c.version;
    EXPECT_EQ(g->mode_a, c.mode_a) << c.version;
    EXPECT_EQ(g->n_list_b, c.n_list_b) << c.version;
    EXPECT_EQ(g->entries[0].v[1], 7) << c.version;
    EXPECT_EQ(Nchw_Head->text, nullptr) << c.version;  // annotations from version 5
    EXPECT_EQ(Schnee_Option, 0) << c.version;  // the settings were reached
  }
}

TEST_F(NchwBlock, WithoutKeywordTheListIsEmptyAndSettingsStay) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 1\n5\n" + minus_one_check() + kSettings), 1);
  Schnee_Option = 1;
  Auto_Extr_Mask = 3;
  Kombi_Norm = 2;
  EXPECT_EQ(Read("\nEINWIRK 1\nSnow: 0\nrest: 0 0\n"), 0);
  EXPECT_EQ(Nchw_Head, nullptr);
  EXPECT_EQ(Schnee_Option, 1);
  EXPECT_EQ(Auto_Extr_Mask, 3);
  EXPECT_EQ(Kombi_Norm, 2);
}

TEST_F(NchwBlock, CheckOfUnknownTypeIsDroppedWithWhatWasReadForIt) {
  const std::string unknown = " 9 77 1 1 1 0 0 0 0 " + q("Fremd") + "\n     0\n     0\n     0\n" +
                              "     1 5\n     1 1 1 1 0 0 1 1 1 1 0 0 0 " + q("E") +
                              "\n          1 1 1 1 1\n     1 0 1 1 0 0 1 1 1 1 0 0 " + q("L") +
                              "\nTXB0\n";
  ASSERT_EQ(Read("\nNACHWEISE-2003 2\n5\n" + unknown + minus_one_check() + "TXB0\n" + kSettings),
            1);
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_EQ(Nchw_Head->nr, 4);
}

TEST_F(NchwBlock, DamagedBlocksStopBeforeTheSettingLines) {
  const std::string good = minus_one_check() + "TXB0\n";
  // A check of type 10 announcing that many rules, collectives and generation rules.
  const auto head = [](int n_extr, int n_lkom, int n_gen) {
    return " 5 10 1 " + std::to_string(n_extr) + " " + std::to_string(n_lkom) + " " +
           std::to_string(n_gen) + " 0 0 0 " + q("Schaden") + "\n";
  };
  const std::string no_scopes = "     0\n     0\n     0\n";
  struct Case {
    const char* what;
    std::string check;
    int kept;  // checks left in the list
  } cases[] = {
      {"short header", " 5 10 1 1", 1},
      {"negative scope count", head(0, 0, 0) + "    -4 1 2 3 4\n", 2},
      {"absurd scope count", head(0, 0, 0) + "  999999 1\n", 2},
      {"short scope list", head(0, 0, 0) + "     3 1 2", 2},
      {"negative option count", head(0, 0, 0) + no_scopes + "    -1\n", 2},
      {"absurd option count", head(0, 0, 0) + no_scopes + "  999999 1\n", 2},
      {"absurd row count",
       head(1, 0, 0) + no_scopes + "     0\n     1 999999 1 1 0 0 1 1 1 1 0 0 0 " + q("E") + "\n", 2},
      {"short row",
       head(1, 0, 0) + no_scopes + "     0\n     1 2 1 1 0 0 1 1 1 1 0 0 0 " + q("E") +
           "\n          1 1 1 1 1\n          2 1 1\n",
       2},
      {"negative entry count",
       head(0, 1, 0) + no_scopes + "     0\n     1 -2 1 1 0 0 1 1 1 1 0 0 " + q("L") + "\n", 2},
      {"negative rule entry count",
       head(0, 0, 1) + no_scopes + "     0\n     1 0 -3 0 0 0 0 0 0 1 1 " + q("G") + "\n", 2},
      {"absurd factor count",
       head(0, 0, 1) + no_scopes + "     0\n     1 0 0 0 0 0 0 0 0 1 1 " + q("G") +
           "\n999999 0 2 1 0\n",
       2},
      {"negative factor count",
       head(0, 0, 1) + no_scopes + "     0\n     1 0 0 0 0 0 0 0 0 1 1 " + q("G") +
           "\n0 0 2 1 -1\n",
       2},
  };
  for (const Case& c : cases) {
    Schnee_Option = 7;
    ASSERT_EQ(Read("\nNACHWEISE-2003 2\n5\n" + good + c.check + "\n" + kSettings), 1) << c.what;
    EXPECT_EQ(Count_Nchw(), c.kept) << c.what;
    EXPECT_EQ(Schnee_Option, 7) << c.what;  // the setting lines were not read
  }
}

TEST_F(NchwBlock, ShortRowKeepsItsRecordWithoutRows) {
  const std::string check = " 5 10 1 1 0 0 0 0 0 " + q("Schaden") +
                            "\n     0\n     0\n     0\n     0\n     1 2 1 1 0 0 1 1 1 1 0 0 0 " +
                            q("E") + "\n          1 1 1 1 1\n          2 1 1\n";
  ASSERT_EQ(Read("\nNACHWEISE-2003 1\n5\n" + check + kSettings), 1);
  ASSERT_EQ(Count_Nchw(), 1);
  EXPECT_EQ(Nchw_Head->n_extr, 1);
  EXPECT_EQ(Nchw_Head->extr_first->n_rows, 0);
  EXPECT_TRUE(Nchw_Head->extr_first->rows.empty());
}

TEST_F(NchwBlock, MissingCatalogueLeavesTheListUntouched) {
  ASSERT_EQ(Read("\nNACHWEISE-2003 1\n5\n" + minus_one_check() + kSettings), 1);
  Nchw* kept = Nchw_Head;
  Free_Nw_Katalog_Types();  // the checks keep pointing at freed types only in this test
  kept->typ = nullptr;
  ASSERT_EQ(std::remove(dir_.file("nachweis.def").c_str()), 0);
  EXPECT_EQ(Read("\nNACHWEISE-2003 0\n5\n" + kSettings), 0);
  EXPECT_EQ(Nchw_Head, kept);
}

TEST_F(NchwBlock, ArgumentBlock) {
  const std::string path = dir_.file("args.txt");
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_EQ(Write_Nchw_Args(f, nullptr), 1);
  std::fclose(f);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(path),
                          "\nNACHWEISE-ARGS 0\n0\n-1 -1 -1 -1\n-1 -1 -1 -1\n"));
  EXPECT_EQ(Write_Nchw_Args(nullptr, nullptr), 0);

  const auto read = [&](const std::string& text) {
    EXPECT_TRUE(Write_File_Bytes(path, text));
    std::FILE* in = std::fopen(path.c_str(), "rb");
    auto args = Read_Nchw_Args(in);
    std::fclose(in);
    return args;
  };
  auto args = read("\nNACHWEISE-ARGS 0\n128\n1 -1 2 -1\n-1 -1 -1 4\n");
  ASSERT_TRUE(args.has_value());
  EXPECT_EQ(args->options, 128);
  EXPECT_EQ(args->current[2], 2);
  EXPECT_EQ(args->further[3], 4);
  EXPECT_EQ(args->filter, nullptr);
  EXPECT_FALSE(read("\nNACHWEISE-ARGS 0\n128\n1 -1 2 -1\n-1 -1\n").has_value());
  EXPECT_FALSE(read("\nNACHWEISE 0\n").has_value());
  EXPECT_FALSE(Read_Nchw_Args(nullptr).has_value());
}

}  // namespace
