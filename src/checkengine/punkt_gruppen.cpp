// Per-point group index and group values (see punkt_gruppen.h).
#include "checkengine/punkt_gruppen.h"

#include <algorithm>
#include <vector>

#include "checkengine/nachweis_info.h"

namespace {

std::vector<int> g_index;
int g_width = 0;
int g_state = 0;
std::vector<double> g_values;

// The buffer, made on first use; false when it cannot be had.
bool ensure_values() {
  if (g_state != 1) return false;
  if (!g_values.empty() || g_index.empty() || g_width <= 0) return true;
  try {
    g_values.assign(g_index.size() * size_t(g_width), 0.0);
  } catch (const std::bad_alloc&) {
    g_state = -1;
    return false;
  }
  return true;
}

// The row of window point `point`, or null outside the index.
double* row_of(int point, int window_start) {
  const long full = long(point) + window_start;
  if (full < 0 || full >= long(g_index.size()) || g_values.empty()) return nullptr;
  return g_values.data() + full * g_width;
}
int window_start() { return Get_Nachweis_Info().points.window_start; }

}  // namespace

int Init_Punkt_Gruppenindex(int count, int width) {
  if (g_state != 0) return 1;
  count = std::max(count, 0);
  g_width = std::max(width, 0);
  g_state = 1;
  try {
    g_index.assign(size_t(count), -1);
  } catch (const std::bad_alloc&) {
    g_index.clear();
    return 1;
  }
  const NachweisSet& points = Get_Nachweis_Info().points;
  const int walked = std::min(count, points.count);
  int group = -1;
  bool inside = false;
  for (int i = 0; i < walked; ++i) {
    if (points.raw_key[i] < 0) {
      if (!inside) ++group;
      inside = !inside;
    }
    g_index[i] = group;
  }
  return 1;
}

void Free_Punkt_Gruppenwerte() {
  g_index.clear();
  g_index.shrink_to_fit();
  g_values.clear();
  g_values.shrink_to_fit();
  g_width = 0;
  g_state = 0;
}

void Free_Punkt_Gruppenwerte_Buffer() {
  g_values.clear();
  g_values.shrink_to_fit();
}

int Get_Punkt_Gruppe(int i) {
  return i >= 0 && i < int(g_index.size()) ? g_index[i] : -1;
}

int Get_Punkt_Gruppenwerte(int point, double* values, int n) {
  if (!values || !ensure_values()) return 0;
  std::fill(values, values + std::max(n, 0), 0.0);
  if (const double* row = row_of(point, window_start()))
    std::copy(row, row + std::min(g_width, n), values);
  return 1;
}

int Max_Punkt_Gruppenwerte(int point, const double* values, int n) {
  if (!values || !ensure_values()) return 0;
  if (double* row = row_of(point, window_start()))
    for (int k = 0; k < std::min(g_width, n); ++k) row[k] = std::max(row[k], values[k]);
  return 1;
}

int Get_Punkt_Gruppenwerte_Ref(const int* point, double* values, const int* n) {
  if (!point || !n) return 0;
  return Get_Punkt_Gruppenwerte(*point, values, *n);
}

int Collect_Gruppe_Werte(int group, double* rows, int row_width, int max_rows, int* rows_out) {
  if (rows_out) *rows_out = 0;
  if (!rows || !ensure_values()) return 0;
  int found = 0;
  int copied = 0;
  for (size_t i = 0; i < g_index.size(); ++i) {
    if (g_index[i] > group) break;
    if (g_index[i] != group) continue;
    ++found;
    if (copied >= max_rows) continue;
    double* out = rows + long(copied) * row_width;
    std::fill(out, out + std::max(row_width, 0), 0.0);
    if (!g_values.empty()) {
      const double* row = g_values.data() + i * g_width;
      std::copy(row, row + std::min(g_width, row_width), out);
    }
    ++copied;
  }
  if (rows_out) *rows_out = copied;
  return found;
}

int Collect_Gruppe_Werte_Ref(const int* group, double* rows, const int* row_width,
                             const int* max_rows, int* rows_out) {
  if (!group || !row_width || !max_rows) return 0;
  return Collect_Gruppe_Werte(*group, rows, *row_width, *max_rows, rows_out);
}

PunktGruppenSnapshot* Snapshot_Punkt_Gruppenwerte() {
  auto* snapshot = new PunktGruppenSnapshot{g_width, int(g_index.size()), g_state, 0, nullptr};
  if (ensure_values() && !g_values.empty()) {
    snapshot->value_count = int(g_values.size());
    snapshot->values = new double[g_values.size()];
    std::copy(g_values.begin(), g_values.end(), snapshot->values);
  }
  return snapshot;
}

int Merge_Punkt_Gruppenwerte(const PunktGruppenSnapshot* snapshot) {
  if (!snapshot || !snapshot->values || !ensure_values() || g_values.empty()) return 0;
  const int count = std::min(snapshot->count, int(g_index.size()));
  const int width = std::min(snapshot->width, g_width);
  for (int i = 0; i < count; ++i) {
    const double* from = snapshot->values + long(i) * snapshot->width;
    double* row = row_of(i, 0);
    for (int k = 0; k < width; ++k) row[k] = std::max(row[k], from[k]);
  }
  return 1;
}

void Free_Punkt_Gruppenwerte_Snapshot(PunktGruppenSnapshot* snapshot) {
  if (!snapshot) return;
  delete[] snapshot->values;
  delete snapshot;
}
