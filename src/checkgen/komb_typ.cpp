// Combination-type tables and their working state (see komb_typ.h).
#include "checkgen/komb_typ.h"

#include <algorithm>

#include "checkgen/bruecken_user.h"
#include "loadeditor/einw_tables.h"

// Carries a combination table into an editable working state and back. Preparing publishes the
// load-case rows, picks or builds the table, sets KombTyp_Mode and fills KombTyp_Work, whose entry
// i belongs to Lastf_Rows[i]. The active mark stands in Lastf_Rows[i].selected, not in the working
// row, so both must keep the same order. Normalising completes the selected rows and making a
// table collects just those; writing and reading carry a table through text.
std::unique_ptr<KombTyp> Prepare_KombTyp(const KombTyp* table) {
  Publish_Einw_Tables(0);
  std::unique_ptr<KombTyp> result;
  if (table != nullptr && table->std_typ == 0) {
    result = std::make_unique<KombTyp>(*table);
  } else if ((table != nullptr && table->std_typ == 1) ||
             (table == nullptr && KombTyp_Std_Available == 1)) {
    result = Apply_Bruecken_User_Factors();
  }
  KombTyp_Mode = result != nullptr ? result->std_typ : 0;
  Load_KombTyp_Work(result.get());
  return result;
}

void Load_KombTyp_Work(const KombTyp* table) {
  KombTyp_Work.assign(Lastf_Rows_Used, KombTypRow{});
  for (int i = 0; i < Lastf_Rows_Used; ++i) {
    LastfRow& lastf = Lastf_Rows[i];
    KombTypRow& work = KombTyp_Work[i];
    work.nr = lastf.nr;
    lastf.selected = 0;
    if (table == nullptr) continue;
    // The first match wins when a table names a load case twice. A table row whose load case is
    // not published gets no working row and so drops out of the next table made.
    for (const KombTypRow& row : table->rows) {
      if (row.nr != lastf.nr) continue;
      lastf.selected = 1;
      work = {row.nr, row.psi, row.gamma_f, row.psi * row.gamma_f};
      break;
    }
  }
}

std::unique_ptr<KombTyp> Make_KombTyp(std::unique_ptr<KombTyp> old) {
  old.reset();
  auto table = std::make_unique<KombTyp>();
  table->std_typ = KombTyp_Mode;
  const int n = std::min(Lastf_Rows_Used, static_cast<int>(KombTyp_Work.size()));
  for (int i = 0; i < n; ++i)
    if (Lastf_Rows[i].selected != 0) table->rows.push_back(KombTyp_Work[i]);
  table->n_rows = static_cast<int>(table->rows.size());
  return table;
}

void Normalise_KombTyp_Work() {
  const int n = std::min(Lastf_Rows_Used, static_cast<int>(KombTyp_Work.size()));
  for (int i = 0; i < n; ++i) {
    if (Lastf_Rows[i].selected == 0) continue;
    KombTypRow& row = KombTyp_Work[i];
    if (KombTyp_Edit_Factors == 0) {
      if (row.psi == 0) row.psi = 1.0;
      if (row.gamma_f == 0) row.gamma_f = 1.0;
      row.factor = row.psi * row.gamma_f;
    } else {
      if (row.factor == 0) row.factor = 1.0;
      // The factor is split anew: 0.8 gives ψ 0.8 and γF 1, 1.35 gives ψ 1 and γF 1.35. An earlier
      // split is lost: 0.8 x 1.5 = 1.2 becomes 1 x 1.2.
      row.psi = row.factor < 1.0 ? row.factor : 1.0;
      row.gamma_f = row.factor < 1.0 ? 1.0 : row.factor;
    }
  }
}

std::unique_ptr<KombTyp> Reset_KombTyp(std::unique_ptr<KombTyp> old, int type) {
  old.reset();
  std::unique_ptr<KombTyp> result = type == 1 ? Apply_Bruecken_User_Factors() : nullptr;
  KombTyp_Mode = result != nullptr ? result->std_typ : 0;
  return result;
}

int Write_KombTyp(std::FILE* file, const KombTyp& table) {
  std::fprintf(file, " %d %d\n", table.n_rows, table.std_typ);
  // The product is not stored; Read_KombTyp forms it again from the two rounded values.
  for (const KombTypRow& row : table.rows)
    std::fprintf(file, " %d %.2f %.2f\n", row.nr, row.psi, row.gamma_f);
  return std::ferror(file) == 0 ? 1 : 0;
}

std::unique_ptr<KombTyp> Read_KombTyp(std::FILE* file, std::unique_ptr<KombTyp> old) {
  old.reset();
  int n_rows = 0, std_typ = 0;
  if (std::fscanf(file, "%d %d", &n_rows, &std_typ) != 2) return nullptr;
  if (n_rows < 0 || n_rows > kKombTypMaxRows) return nullptr;
  auto table = std::make_unique<KombTyp>();
  table->std_typ = std_typ;
  for (int i = 0; i < n_rows; ++i) {
    KombTypRow row{};
    // An incomplete row ends the reading without failing it: a count of 5 with three whole rows
    // gives n_rows 3.
    if (std::fscanf(file, "%d%lf%lf", &row.nr, &row.psi, &row.gamma_f) != 3) break;
    row.factor = row.psi * row.gamma_f;
    table->rows.push_back(row);
  }
  table->n_rows = static_cast<int>(table->rows.size());
  return table;
}

void Free_KombTyp(std::unique_ptr<KombTyp> /*table*/) {}
