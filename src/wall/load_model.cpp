// The earth-pressure load model's record: allocation, release and the operations on its
// layer results (load_model.h). Owns no module state.
#include "wall/load_model.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/memory.h"
#include "earthpressure/output.h"
#include "earthpressure/side_coefficients.h"

namespace {

constexpr double kTolerance = 1e-5;

// The four ordinate kinds a row carries along the wall, top and bottom.
constexpr ErddruckPaar kOrdinaten[] = {
    {&ErddruckSchichtErgebnis::e_h_oben, &ErddruckSchichtErgebnis::e_h_unten},
    {&ErddruckSchichtErgebnis::e_v_oben, &ErddruckSchichtErgebnis::e_v_unten},
    {&ErddruckSchichtErgebnis::e_w_oben, &ErddruckSchichtErgebnis::e_w_unten},
    {&ErddruckSchichtErgebnis::e_w_v_oben, &ErddruckSchichtErgebnis::e_w_v_unten},
};

void free_sides(std::vector<ErddruckSeite>& sides) {
  for (ErddruckSeite& side : sides) Free_Erddruck_Seite(&side);
  sides.clear();
}

void free_results(std::vector<ErddruckSchichtErgebnis*>& arrays, std::vector<int>& counts) {
  for (std::size_t i = 0; i < arrays.size(); ++i)
    Free_Erddruck_Schichtergebnisse(i < counts.size() ? counts[i] : 0, &arrays[i]);
  arrays.clear();
  counts.clear();
}

template <typename T>
void reset_rows(std::vector<T>& rows, int n, T value) {
  rows.assign(static_cast<std::size_t>(n), value);
}

}  // namespace

void Alloc_Load_Model(LoadModel* model, int n) {
  const int rows = n > 0 ? n : 0;
  const auto count = static_cast<std::size_t>(rows);
  model->passive_names.assign(count, {});
  model->active_names.assign(count, {});
  model->active_sides.resize(count);
  model->passive_sides.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    Init_Erddruck_Seite(&model->active_sides[i], 0, 0, 0, nullptr);
    Init_Erddruck_Seite(&model->passive_sides[i], 0, 0, 0, nullptr);
  }
  reset_rows<ErddruckSchichtErgebnis*>(model->active_results, rows, nullptr);
  reset_rows<ErddruckSchichtErgebnis*>(model->passive_results, rows, nullptr);
  reset_rows(model->active_counts, rows, 0);
  reset_rows(model->passive_counts, rows, 0);
  model->active_row_count = rows;
  model->passive_row_count = rows;
  reset_rows<ErddruckSchichtErgebnis*>(model->collected_active, rows, nullptr);
  reset_rows<ErddruckSchichtErgebnis*>(model->collected_vertical, rows, nullptr);
  reset_rows(model->collected_active_counts, rows, 0);
  reset_rows(model->collected_vertical_counts, rows, 0);
  model->collected_row_count = rows;
  for (ErddruckResultanten* r : {&model->active_resultant, &model->passive_resultant})
    for (std::vector<double>* v : {&r->e_h, &r->e_v, &r->x_v, &r->z_e}) reset_rows(*v, rows, 0.0);
  reset_rows(model->foot_reaction, rows, 0.0);
  reset_rows(model->passive_adjustment, rows, 1.0);
  reset_rows(model->previous_adjustment, rows, 1.0);
  reset_rows(model->previous_reaction, rows, 9.9e100);
  for (std::vector<double>& v : model->collected_values) reset_rows(v, rows, 0.0);
}

void Free_Load_Model(LoadModel* model) {
  if (model == nullptr) return;
  free_sides(model->active_sides);
  free_sides(model->passive_sides);
  free_results(model->active_results, model->active_counts);
  free_results(model->passive_results, model->passive_counts);
  Free_Erddruck_Schichtergebnisse(model->active_table_rows, &model->active_table);
  Free_Erddruck_Schichtergebnisse(model->passive_table_rows, &model->passive_table);
  free_results(model->collected_active, model->collected_active_counts);
  free_results(model->collected_vertical, model->collected_vertical_counts);
  *model = LoadModel{};
}

int Find_Erddruck_Schicht_Tiefe(const ErddruckSchichtErgebnis* results, int n, double depth) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(results[i].tiefe_unten - depth) < kTolerance) return i;
  return -1;
}

void wall::Scale_Erddruck_Ergebnisse(double factor, int n, ErddruckSchichtErgebnis* results) {
  // A value times 1 is the value: most rows are taken with the factor 1.
  if (factor == 1.0) return;
  // The ordinates lie one after another in the record (from e_h_oben to e_w_v_unten), so
  // they are scaled as one run that the compiler takes two at a time.
  static_assert(offsetof(ErddruckSchichtErgebnis, e_w_v_unten) -
                    offsetof(ErddruckSchichtErgebnis, e_h_oben) ==
                7 * sizeof(double));
  using Zwei = double __attribute__((vector_size(16)));
  const Zwei f = {factor, factor};
  for (int i = 0; i < n; ++i) {
    char* first =
        reinterpret_cast<char*>(&results[i]) + offsetof(ErddruckSchichtErgebnis, e_h_oben);
    Zwei a, b, c, d;
    std::memcpy(&a, first, sizeof a);
    std::memcpy(&b, first + sizeof a, sizeof b);
    std::memcpy(&c, first + 2 * sizeof a, sizeof c);
    std::memcpy(&d, first + 3 * sizeof a, sizeof d);
    a *= f;
    b *= f;
    c *= f;
    d *= f;
    std::memcpy(first, &a, sizeof a);
    std::memcpy(first + sizeof a, &b, sizeof b);
    std::memcpy(first + 2 * sizeof a, &c, sizeof c);
    std::memcpy(first + 3 * sizeof a, &d, sizeof d);
  }
}

void wall::Scale_Erddruck_Ergebnisse(double first, double then, int n,
                                     ErddruckSchichtErgebnis* results) {
  if (first == 1.0) return Scale_Erddruck_Ergebnisse(then, n, results);
  if (then == 1.0) return Scale_Erddruck_Ergebnisse(first, n, results);
  for (int i = 0; i < n; ++i)
    for (const ErddruckPaar& p : kOrdinaten) {
      results[i].*p.oben = results[i].*p.oben * first * then;
      results[i].*p.unten = results[i].*p.unten * first * then;
    }
}

void Calc_Load_Model_Resultierende(LoadModel* model, int row, int aktiv) {
  ErddruckResultanten& r = aktiv ? model->active_resultant : model->passive_resultant;
  const auto i = static_cast<std::size_t>(row);
  const int n = aktiv ? model->active_counts[i] : model->passive_counts[i];
  const ErddruckSchichtErgebnis* results =
      aktiv ? model->active_results[i] : model->passive_results[i];
  Calc_Erddruck_Resultierende(&r.e_h[i], &r.e_v[i], &r.x_v[i], &r.z_e[i], n, results);
}

int Cut_Erddruck_Aktiv(LoadModel* model, int row, double depth) {
  if (row < 0 || row >= model->active_row_count) return 1;
  const auto i = static_cast<std::size_t>(row);
  const int n = model->active_counts[i];
  ErddruckSchichtErgebnis* r = model->active_results[i];
  int cut = -1;
  for (int k = 0; k < n && cut < 0; ++k)
    if (r[k].tiefe_oben <= depth && depth <= r[k].tiefe_unten) cut = k;
  if (cut >= 0) {
    ErddruckSchichtErgebnis& c = r[cut];
    const double h = c.tiefe_unten - c.tiefe_oben;
    if (h >= kTolerance) {
      const double t = (depth - c.tiefe_oben) / h;
      for (const ErddruckPaar& p : {kOrdinaten[0], kOrdinaten[1]})
        c.*p.unten = c.*p.oben + t * (c.*p.unten - c.*p.oben);
    }
    c.tiefe_unten = depth;
    if (cut + 1 < n) r[cut + 1].tiefe_oben = depth;
    for (int k = cut + 1; k < n; ++k)
      for (const ErddruckPaar& p : {kOrdinaten[0], kOrdinaten[1]}) r[k].*p.oben = r[k].*p.unten = 0.0;
  }
  Calc_Load_Model_Resultierende(model, row, 1);
  return 1;
}
