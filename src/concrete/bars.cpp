// Reinforcing-bar arithmetic (see bars.h).
//
// Every count is a double made whole; counts beyond the range of an int (a huge area or a
// tiny spacing) are held at that range, never converted out of it.
#include "concrete/bars.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/numeric.h"
#include "concrete/din1045_material.h"

const double Bar_Diameters[kBarDiameters] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                             0.016, 0.020, 0.025, 0.028, 0.032};

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNoSpacing = 1e100;
constexpr double kTinySpacing = 1e-8;

int whole(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, double{INT_MIN}, double{INT_MAX}));
}

double bar_area(double d) { return kPi * d * d / 4.0; }

// The area of n bars as the searches compare it.
double rounded_area(int n, double d) { return Num_Round(n * bar_area(d), 6); }

}  // namespace

void Init_Betonstahl_B500(BetonstahlDIN1045_1* record, int index) {
  if (index < 0 || index > 1) return;
  Init_Betonstahl_BSt500(record, index);
  std::snprintf(record->name, kDin1NameSize, "%s", index == 0 ? "B500A" : "B500B");
}

double Next_Smaller_Bar_Diameter(double d) {
  for (int i = kBarDiameters - 1; i >= 0; --i)
    if (Bar_Diameters[i] < d) return Bar_Diameters[i];
  return -1;
}

double Calc_Axis_Distance(double cover, double stirrup, int bars_per_bundle, double d) {
  return cover + stirrup + (bars_per_bundle < 2 ? d / 2.0 : d);
}

int Count_Bars_For_Area(double area, double d) {
  const double one = bar_area(d);
  return one == 0 ? 0 : whole(std::ceil(area / one));
}

int Count_Bar_Groups_For_Area(double area, double d, int bars_per_group, double present) {
  const double group = std::abs(bars_per_group) * bar_area(d);
  return group == 0 ? 0 : whole(std::ceil((area - present) / group));
}

double Calc_Bars_Area(int count, double d) { return rounded_area(count, d); }

double Calc_Bundle_Area(int count, int bars_per_bundle, double d) {
  const double equivalent = std::sqrt(std::max(bars_per_bundle, 0)) * d;
  return std::max(0.0, count * bar_area(equivalent));
}

double Calc_Bar_Area_Per_Length(double spacing, double d) {
  if (std::fabs(spacing) < kTinySpacing) return 0;
  return Num_Round(bar_area(d) / spacing, 6);
}

double Calc_Bar_Area_Per_Length_Rounded(double spacing, double d) {
  if (std::fabs(spacing) < kTinySpacing) return 0;
  const double v = 100.0 * bar_area(d) / spacing;
  const double floor = std::floor(v);
  return (v - floor > 0.4999 ? floor + 0.5 : floor) * 0.01;
}

int Find_Bar_Diameter_For_Area(double area, int bars_per_group, int groups) {
  for (int i = 0; i < kBarDiameters; ++i)
    if (Num_Round(groups * rounded_area(bars_per_group, Bar_Diameters[i]) - area, 6) >= 0)
      return i;
  return -1;
}

int Find_Bar_Count_And_Diameter(double area, int count, int first, int last, int groups,
                                int* count_out, int* index_out) {
  *count_out = 0;
  *index_out = -1;
  if (!std::isfinite(area) || area <= 0 || groups <= 0 || first < 0 || last >= kBarDiameters ||
      first > last)
    return 1;
  for (int n = std::max(count, 0); n <= kMaxBarSearchCount; ++n)
    for (int i = first; i <= last; ++i)
      if (area <= groups * rounded_area(n, Bar_Diameters[i])) {
        *count_out = n;
        *index_out = i;
        return 0;
      }
  return 1;
}

int Count_Bars_Over_Length(double length, double spacing) {
  if (spacing <= 0) return 2;
  return std::max(2, whole(std::floor(length / spacing + 1.0)));
}

int Count_Extra_Bars_In_Width(double width, double cover, double clear_spacing, double d) {
  const double room = width - 2.0 * cover - d;
  const double pitch = d + clear_spacing;
  if (pitch > room || pitch <= 0) return 0;
  return whole(std::floor(room / pitch));
}

double Calc_Bar_Spacing(int count, double length) {
  return count < 2 ? kNoSpacing : length / (count - 1);
}

double Calc_Circle_Bar_Spacing(int count, double radius) {
  return count < 1 ? kNoSpacing : 2.0 * radius * std::sin(kPi / count);
}

int Count_Bars_On_Circle(double spacing, double radius) {
  if (!(spacing > 0) || spacing > 2.0 * radius) return 0;
  return whole(kPi / std::asin(spacing / (2.0 * radius)));
}
