// The earth-pressure load model of a stage: one row per load collective of a check or per
// load case of the stage, each with an active side (behind the wall) and a passive side (in
// front of it, below the excavation level) as side models of the earth-pressure library, the
// layer results of both sides, their resultants, the collected rows of the redistribution
// and the per-row values of the passive adjustment of the beam analysis.
//
// Ownership: the side models' item arrays, the layer results, the ordinate tables and the
// collected rows come from the block allocator of the tool layer (the earth-pressure library
// grows them there); Free_Load_Model gives every one of them back and leaves an empty model,
// so a second call does nothing. Depths are metres below the wall head unless a field says
// it holds diagram coordinates.
#pragma once

#include <array>
#include <vector>

#include "earthpressure/earth_side.h"

inline constexpr int kActiveNameSize = 51;
inline constexpr int kPassiveNameSize = 31;

// The four values of Calc_Erddruck_Resultierende per row.
struct ErddruckResultanten {
  std::vector<double> e_h;  // horizontal force (kN/m)
  std::vector<double> e_v;  // vertical force (kN/m)
  std::vector<double> x_v;  // lever of the vertical part
  std::vector<double> z_e;  // depth of the point of action
};

class ErddruckGedaechtnis;

struct LoadModel {
  std::vector<std::array<char, kPassiveNameSize>> passive_names;
  std::vector<std::array<char, kActiveNameSize>> active_names;
  std::vector<ErddruckSeite> active_sides;
  std::vector<ErddruckSeite> passive_sides;
  std::vector<ErddruckSchichtErgebnis*> active_results;  // per row, count in active_counts
  std::vector<ErddruckSchichtErgebnis*> passive_results;
  // Rows in which the minimum earth pressure governs, from the last Calc_Erddruck_Seite.
  ErddruckSchichtErgebnis* active_table = nullptr;
  int active_table_rows = 0;
  ErddruckSchichtErgebnis* passive_table = nullptr;
  int passive_table_rows = 0;
  std::vector<int> active_counts;
  std::vector<int> passive_counts;
  // Per row: 1 where the row's load case carries the water pressure and not the soil weight,
  // so that its table prints the water pressure as such (the characteristic model sets it).
  std::vector<int> water_rows;
  int passive_row_count = 0;
  int active_row_count = 0;
  // Collected rows: horizontal (active minus passive) and vertical (both sides added).
  std::vector<int> collected_active_counts;
  std::vector<ErddruckSchichtErgebnis*> collected_active;
  std::vector<int> collected_vertical_counts;
  std::vector<ErddruckSchichtErgebnis*> collected_vertical;
  int collected_row_count = 0;
  int soil_weight_load = 0;  // set when a load case carries the soil weight
  ErddruckResultanten active_resultant;
  ErddruckResultanten passive_resultant;
  // Passive adjustment of the beam analysis, per row.
  std::vector<double> foot_reaction;        // starts 0
  std::vector<double> passive_adjustment;   // starts 1.0
  std::vector<double> previous_adjustment;  // starts 1.0
  std::vector<double> previous_reaction;    // starts 9.9e100
  // Values of the collected rows, zeroed; the fifth holds the depth of the theoretical foot
  // point of each row.
  std::array<std::vector<double>, 5> collected_values;
  double passive_factor = 0.0;
  // Self-weight of the wall as a line load along it (kN/m per metre of depth).
  double wall_weight = 0.0;
  double wall_weight_top = 0.0;
  double wall_weight_bottom = 0.0;
  // Memory of layer results lent by the builder of the model while it adds the loads of its
  // rows (not owned); null otherwise.
  ErddruckGedaechtnis* gedaechtnis = nullptr;
};

// Allocates the three row groups with n rows each, every side initialised without items and
// every result array empty (the second half of Init_Load_Model, earth_model.h).
void Alloc_Load_Model(LoadModel* model, int n);
// Gives back everything the model holds; the counts become 0 and the pointers null.
void Free_Load_Model(LoadModel* model);
// Whether the model holds a row for each of the first `rows` load collectives, with finite
// resultants of both sides and a finite passive adjustment: what a check reads of it (a
// row it lacks would read as nought, a check of nothing).
bool Load_Model_Covers(const LoadModel* model, int rows);

// Index of the first of n records whose bottom lies at `depth` within 1e-5; -1 when none.
int Find_Erddruck_Schicht_Tiefe(const ErddruckSchichtErgebnis* results, int n, double depth);

// Ends the active records of the row at `depth`: the record that contains the depth gets its
// horizontal and vertical bottom ordinates interpolated there, every later record loses
// them; then the row's active resultant is computed again. Returns 1.
int Cut_Erddruck_Aktiv(LoadModel* model, int row, double depth);
// The resultant of the row's active (or passive) records into the model's resultant arrays.
void Calc_Load_Model_Resultierende(LoadModel* model, int row, int aktiv);
