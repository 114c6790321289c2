// The earth-pressure load model's record: allocation, release and the operations on its
// layer results (load_model.h). Owns no module state.
#include "wall/load_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/memory.h"
#include "earthpressure/output.h"
#include "earthpressure/side_coefficients.h"

namespace {

constexpr double kTolerance = 1e-5;

// The horizontal and vertical ordinates of a row, top and bottom: what a cut ends.
constexpr ErddruckPaar kOrdinaten[] = {
    {&ErddruckSchichtErgebnis::e_h_oben, &ErddruckSchichtErgebnis::e_h_unten},
    {&ErddruckSchichtErgebnis::e_v_oben, &ErddruckSchichtErgebnis::e_v_unten},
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
  reset_rows(model->water_rows, rows, 0);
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

bool Load_Model_Covers(const LoadModel* model, int rows) {
  if (model == nullptr || rows < 0) return false;
  const auto n = static_cast<std::size_t>(rows);
  const auto finite = [n](const std::vector<double>& v) {
    return v.size() >= n && std::all_of(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n),
                                         [](double x) { return std::isfinite(x); });
  };
  for (const ErddruckResultanten* r : {&model->active_resultant, &model->passive_resultant})
    if (!finite(r->e_h) || !finite(r->e_v)) return false;
  return finite(model->passive_adjustment);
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
      for (const ErddruckPaar& p : kOrdinaten)
        c.*p.unten = c.*p.oben + t * (c.*p.unten - c.*p.oben);
    }
    c.tiefe_unten = depth;
    if (cut + 1 < n) r[cut + 1].tiefe_oben = depth;
    for (int k = cut + 1; k < n; ++k)
      for (const ErddruckPaar& p : kOrdinaten) r[k].*p.oben = r[k].*p.unten = 0.0;
  }
  Calc_Load_Model_Resultierende(model, row, 1);
  return 1;
}
