// Combination-type tables: their text lines, the working state over the published
// load-case rows, the completion of edited rows and the standard table that cannot be made
// without user bridge factors.
#include "checkgen/komb_typ.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "factor_structure.h"
#include "support/file_bytes.h"
#include "support/files.h"

namespace {

using KombTypTables = FactorTest;

std::unique_ptr<KombTyp> User_Table(std::initializer_list<KombTypRow> rows) {
  auto t = std::make_unique<KombTyp>();
  t->rows = rows;
  t->n_rows = static_cast<int>(t->rows.size());
  return t;
}

std::unique_ptr<KombTyp> Read_Text(const std::string& text) {
  TempDir dir("kombtyp");
  EXPECT_TRUE(Write_File_Bytes(dir.file("t"), text));
  std::FILE* f = std::fopen(dir.file("t").c_str(), "r");
  std::unique_ptr<KombTyp> t = Read_KombTyp(f, User_Table({{1, 1, 1, 1}}));
  std::fclose(f);
  return t;
}

TEST_F(KombTypTables, WrittenLinesReadBackEqual) {
  const auto table = User_Table({{3, 0.7, 1.5, 1.05}, {5, 1.0, 1.35, 1.35}});
  TempDir dir("kombtyp");
  std::FILE* f = std::fopen(dir.file("t").c_str(), "w");
  ASSERT_EQ(Write_KombTyp(f, *table), 1);
  std::fclose(f);
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(dir.file("t")), " 2 0\n 3 0.70 1.50\n 5 1.00 1.35\n"));

  const auto back = Read_Text(Read_File_Bytes(dir.file("t")));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->n_rows, 2);
  EXPECT_EQ(back->std_typ, 0);
  ASSERT_EQ(back->rows.size(), 2u);
  EXPECT_EQ(back->rows[1].nr, 5);
  EXPECT_DOUBLE_EQ(back->rows[1].psi, 1.0);
  EXPECT_DOUBLE_EQ(back->rows[1].gamma_f, 1.35);
  EXPECT_DOUBLE_EQ(back->rows[0].factor, 0.7 * 1.5);
}

// A count that is missing, negative or absurd fails the read; rows are read as far as they
// are present.
TEST_F(KombTypTables, DamagedLinesAreBounded) {
  EXPECT_EQ(Read_Text(""), nullptr);
  EXPECT_EQ(Read_Text(" 2\n"), nullptr);
  EXPECT_EQ(Read_Text(" -1 0\n"), nullptr);
  EXPECT_EQ(Read_Text(" 2000000000 0\n 1 1.00 1.00\n"), nullptr);
  const auto empty = Read_Text(" 0 1\n");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->rows.empty());
  EXPECT_EQ(empty->std_typ, 1);
  const auto short_list = Read_Text(" 3 0\n 4 0.50 1.00\n 6 x\n");
  ASSERT_NE(short_list, nullptr);
  EXPECT_EQ(short_list->n_rows, 1);
  EXPECT_EQ(short_list->rows[0].nr, 4);
}

// The working state follows the published load cases: a table naming load case 9, which
// no longer exists, loses that row when the table is made again.
TEST_F(KombTypTables, MadeAgainOnlyWithExistingLoadCases) {
  Einw* e = Action(1, 2, kCatWohn);
  Make_Lastf(3, e, nullptr, "LF 3");
  Make_Lastf(4, e, nullptr, "LF 4");
  Make_Lastf(5, e, nullptr, "LF 5");
  const auto stored = User_Table({{3, 0.7, 1.5, 0}, {9, 0.5, 1.0, 0}, {5, 1.0, 1.35, 0}});
  std::unique_ptr<KombTyp> prepared = Prepare_KombTyp(stored.get());
  ASSERT_NE(prepared, nullptr);
  EXPECT_NE(prepared.get(), stored.get());
  EXPECT_EQ(KombTyp_Mode, 0);
  ASSERT_EQ(KombTyp_Work.size(), 3u);
  EXPECT_EQ(Lastf_Rows[1].selected, 0);
  EXPECT_DOUBLE_EQ(KombTyp_Work[0].factor, 0.7 * 1.5);
  const auto made = Make_KombTyp(std::move(prepared));
  ASSERT_EQ(made->n_rows, 2);
  EXPECT_EQ(made->rows[0].nr, 3);
  EXPECT_EQ(made->rows[1].nr, 5);
  EXPECT_EQ(made->std_typ, 0);
}

// Completing edited rows: in factor mode 0.8 becomes ψ 0.8 with γF 1, 1.35 becomes ψ 1 with
// γF 1.35, and 0 becomes 1; in ψ-γF mode a 0 becomes 1 and the factor their product.
// Inactive rows are left alone.
TEST_F(KombTypTables, NormalisingCompletesActiveRows) {
  Einw* e = Action(1, 2, kCatWohn);
  for (int nr = 1; nr <= 4; ++nr) Make_Lastf(nr, e, nullptr, "LF");
  Prepare_KombTyp(nullptr);
  for (int i = 0; i < 3; ++i) Lastf_Rows[i].selected = 1;
  KombTyp_Work[0].factor = 0.8;
  KombTyp_Work[1].factor = 1.35;
  KombTyp_Work[2].factor = 0.0;
  KombTyp_Work[3].factor = 0.5;
  KombTyp_Edit_Factors = 1;
  Normalise_KombTyp_Work();
  const double expected[][2] = {{0.8, 1.0}, {1.0, 1.35}, {1.0, 1.0}, {0.0, 0.0}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(KombTyp_Work[i].psi, expected[i][0]);
    EXPECT_DOUBLE_EQ(KombTyp_Work[i].gamma_f, expected[i][1]);
  }
  KombTyp_Edit_Factors = 0;
  KombTyp_Work[0] = {1, 0.0, 1.5, 9.0};
  KombTyp_Work[1] = {2, 0.6, 0.0, 9.0};
  Normalise_KombTyp_Work();
  EXPECT_DOUBLE_EQ(KombTyp_Work[0].psi, 1.0);
  EXPECT_DOUBLE_EQ(KombTyp_Work[0].factor, 1.5);
  EXPECT_DOUBLE_EQ(KombTyp_Work[1].gamma_f, 1.0);
  EXPECT_DOUBLE_EQ(KombTyp_Work[1].factor, 0.6);
}

// Without user bridge factors no standard table exists: asked for one, the result is none
// and the mode user-defined.
TEST_F(KombTypTables, NoStandardTableWithoutUserBridgeFactors) {
  auto standard = std::make_unique<KombTyp>();
  standard->std_typ = 1;
  KombTyp_Mode = 1;
  EXPECT_EQ(Prepare_KombTyp(standard.get()), nullptr);
  EXPECT_EQ(KombTyp_Mode, 0);
  EXPECT_EQ(Prepare_KombTyp(nullptr), nullptr);
  KombTyp_Mode = 1;
  EXPECT_EQ(Reset_KombTyp(std::move(standard), 1), nullptr);
  EXPECT_EQ(KombTyp_Mode, 0);
}

}  // namespace
