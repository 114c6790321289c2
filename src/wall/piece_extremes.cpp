// The course of the wall's values between its result points (see piece_extremes.h).
#include "wall/piece_extremes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "checkengine/result_store.h"
#include "feview/beam_view.h"
#include "wall/result_outputs.h"
#include "wall/wall_state.h"

namespace {

constexpr PieceExtremesState& held = wall_state.piece_extremes;

constexpr int kComponents = 18;  // per plane of the extremes block: minima, then maxima
constexpr int kKeyBase = 2000;   // the value key of component k of a wall point
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The components with a course between the points: the beam-axis deflection (its slope is
// -φ), shear (from the moment) and moment (its slope is V).
enum class Course { Cubic, Shear };
struct Column {
  int component;
  Course course;
  int partner;  // the slope's component (cubic) or the moment's (shear)
  double sign;  // slope = sign * partner, per metre
};
constexpr Column kColumns[] = {
    {6, Course::Cubic, 8, -1.0}, {9, Course::Shear, 11, 1.0}, {11, Course::Cubic, 9, 1.0}};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
// Per piece and column, for the min plane and then the max plane: lo, loAt, hi, hiAt.
constexpr int kPerColumn = 8;

int slot_of(int column) {
  const int component = column % kComponents;
  for (int s = 0; s < kColumnCount; ++s)
    if (kColumns[s].component == component) return s;
  return -1;
}

struct Cases {
  const ResultBlock* b;
  double x(int p) const { return b->point_values[std::size_t(p) * std::size_t(b->doubles_per_point)]; }
  double at(int row, int p, int k) const {
    return b->case_values[std::size_t(row) * std::size_t(b->case_stride) +
                          std::size_t(p) * std::size_t(b->point_stride) + std::size_t(k)];
  }
};

// One collective's course on a piece of length h: the two values and the two slopes (per
// unit of the piece's fraction t) of a cubic, or the shear's quadratic.
struct Piece {
  Course course;
  // A cubic: its values and slopes at t = 0 and 1; the shear: V0, V1 and its bulge k in d0.
  double f0, f1, d0, d1;

  Piece(const Column& c, const Cases& cases, int row, int p, double h) : course(c.course) {
    f0 = cases.at(row, p, c.component);
    f1 = cases.at(row, p + 1, c.component);
    const double g0 = cases.at(row, p, c.partner), g1 = cases.at(row, p + 1, c.partner);
    if (course == Course::Cubic) {
      d0 = c.sign * g0 * h;
      d1 = c.sign * g1 * h;
    } else {
      // V = V0 (1 - t) + V1 t + k t (1 - t) with its integral h (V0 + V1) / 2 + h k / 6 = M1 - M0.
      d0 = 6.0 * ((g1 - g0) / h - 0.5 * (f0 + f1));
      d1 = 0.0;
    }
  }
  double value(double t) const {
    if (course == Course::Shear) return f0 * (1 - t) + f1 * t + d0 * t * (1 - t);
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * f0 + (t3 - 2 * t2 + t) * d0 + (-2 * t3 + 3 * t2) * f1 +
           (t3 - t2) * d1;
  }
  // The places inside the piece where the slope vanishes.
  void stationary(std::vector<double>* out) const {
    auto keep = [out](double t) {
      if (std::isfinite(t) && t > 0.0 && t < 1.0) out->push_back(t);
    };
    if (course == Course::Shear) {
      if (d0 != 0.0) keep(0.5 + (f1 - f0) / (2.0 * d0));
      return;
    }
    // f'(t) = a t² + b t + c.
    const double a = 6 * f0 + 3 * d0 - 6 * f1 + 3 * d1;
    const double b = -6 * f0 - 4 * d0 + 6 * f1 - 2 * d1;
    const double c = d0;
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    if (scale == 0.0) return;
    if (std::fabs(a) <= 1e-12 * scale) {
      if (b != 0.0) keep(-c / b);
      return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0.0) return;
    // The root of the larger magnitude first, the other from the product of the roots.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q != 0.0) {
      keep(q / a);
      keep(c / q);
    } else {
      keep(0.0);
    }
  }
};

double stored(const ResultBlock* extremes, int p, int column) {
  return extremes->case_values[std::size_t(p) * std::size_t(extremes->point_stride) + std::size_t(column)];
}

bool same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// Whether the block's column holds the collectives' minimum (or maximum) at every point.
bool is_envelope(const ResultBlock* extremes, const Cases& cases, int component, bool high) {
  const int column = component + (high ? kComponents : 0);
  for (int p = 0; p < extremes->point_count; ++p) {
    double env = cases.at(0, p, component);
    for (int r = 1; r < cases.b->case_count; ++r)
      env = high ? std::max(env, cases.at(r, p, component)) : std::min(env, cases.at(r, p, component));
    if (!same(env, stored(extremes, p, column))) return false;
  }
  return true;
}

bool in_store(int serial) {
  for (const ResultBlock* b = First_ResultBlock(); b != nullptr; b = b->next)
    if (b->serial == serial) return true;
  return false;
}

const PieceExtremesEntry* entry_of(int serial) {
  for (const PieceExtremesEntry& e : held.entries)
    if (e.serial == serial) return &e;
  return nullptr;
}

}  // namespace

void Keep_Piece_Extremes(const ResultBlock* extremes, const ResultBlock* cases) {
  std::erase_if(held.entries, [](const PieceExtremesEntry& e) { return !in_store(e.serial); });
  if (!extremes || !cases || extremes->case_count < 1 || cases->case_count < 1) return;
  const int points = extremes->point_count;
  if (points < 2 || cases->point_count != points || extremes->point_stride < 2 * kComponents ||
      cases->point_stride < kComponents || !extremes->point_values || !cases->point_values)
    return;
  const Cases c{cases};
  for (int p = 0; p < points; ++p)
    if (!same(c.x(p), extremes->point_values[std::size_t(p) * std::size_t(extremes->doubles_per_point)]))
      return;
  PieceExtremesEntry entry;
  entry.serial = extremes->serial;
  entry.points = points;
  entry.z.resize(std::size_t(points));
  for (int p = 0; p < points; ++p) entry.z[std::size_t(p)] = c.x(p);
  entry.values.assign(std::size_t(points - 1) * kColumnCount * kPerColumn, kNone);
  std::vector<Piece> courses;
  std::vector<double> places;
  for (int s = 0; s < kColumnCount; ++s) {
    const Column& column = kColumns[s];
    const bool planes[2] = {is_envelope(extremes, c, column.component, false),
                            is_envelope(extremes, c, column.component, true)};
    if (!planes[0] && !planes[1]) continue;
    for (int p = 0; p + 1 < points; ++p) {
      const double h = c.x(p + 1) - c.x(p);
      if (!(h > 1e-9)) continue;
      courses.clear();
      places.assign({0.0, 1.0});
      for (int r = 0; r < cases->case_count; ++r) {
        courses.emplace_back(column, c, r, p, h);
        courses.back().stationary(&places);
      }
      double* out = entry.values.data() + (std::size_t(p) * kColumnCount + std::size_t(s)) * kPerColumn;
      for (int plane = 0; plane < 2; ++plane) {
        if (!planes[plane]) continue;
        double lo = 0, lo_at = 0, hi = 0, hi_at = 0;
        if (places.size() == 2) {
          // No collective turns inside the piece: the envelope's extremes are its ends'.
          const int column_at = column.component + (plane == 1 ? kComponents : 0);
          const double a = stored(extremes, p, column_at), b = stored(extremes, p + 1, column_at);
          double* o = out + plane * 4;
          o[0] = std::min(a, b), o[1] = a <= b ? 0.0 : 1.0;
          o[2] = std::max(a, b), o[3] = a >= b ? 0.0 : 1.0;
          continue;
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
          const double t = places[i];
          double env = courses[0].value(t);
          for (const Piece& course : courses)
            env = plane == 1 ? std::max(env, course.value(t)) : std::min(env, course.value(t));
          if (i == 0 || env < lo) lo = env, lo_at = t;
          if (i == 0 || env > hi) hi = env, hi_at = t;
        }
        double* o = out + plane * 4;
        o[0] = lo, o[1] = lo_at, o[2] = hi, o[3] = hi_at;
      }
    }
  }
  held.entries.push_back(std::move(entry));
}

bool Get_Piece_Extremes(int serial, int point, int column, LinePieceExtremes* out) {
  const PieceExtremesEntry* e = entry_of(serial);
  const int s = slot_of(column);
  if (!e || !out || s < 0 || column < 0 || column >= 2 * kComponents || point < 0 ||
      point + 1 >= e->points)
    return false;
  const double* v = e->values.data() +
                    (std::size_t(point) * kColumnCount + std::size_t(s)) * kPerColumn +
                    (column >= kComponents ? 4 : 0);
  if (std::isnan(v[0])) return false;
  *out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool Get_Largest_Magnitude(int serial, int component, double* value, double* z) {
  const PieceExtremesEntry* e = entry_of(serial);
  if (!e || !value || !z || slot_of(component) < 0 || component >= kComponents) return false;
  bool found = false;
  for (int p = 0; p + 1 < e->points; ++p)
    for (const int column : {component, component + kComponents}) {
      LinePieceExtremes x{};
      if (!Get_Piece_Extremes(serial, p, column, &x)) continue;
      const double h = e->z[std::size_t(p) + 1] - e->z[std::size_t(p)];
      for (const auto& [v, t] : {std::pair{x.lo, x.loAt}, std::pair{x.hi, x.hiAt}})
        if (!found || std::fabs(v) > *value) {
          *value = std::fabs(v);
          *z = e->z[std::size_t(p)] + t * h;
          found = true;
        }
    }
  return found;
}

bool Wall_Piece_Extremes(const Point* start, const Point* end, std::int32_t key,
                         LinePieceExtremes* out) {
  const WallResultRecord* record = wall_state.result_record;
  if (!record || !start || !end || !start->isKindOf(&TRUV3DBeamVertex::desc) ||
      !end->isKindOf(&TRUV3DBeamVertex::desc))
    return false;
  const int a = static_cast<const TRUV3DBeamVertex*>(start)->resultIndex;
  const int b = static_cast<const TRUV3DBeamVertex*>(end)->resultIndex;
  const bool forward = b == a + 1;
  if (!forward && a != b + 1) return false;
  LinePieceExtremes e{};
  if (!Get_Piece_Extremes(record->block_serial, std::min(a, b), key - kKeyBase, &e)) return false;
  if (!forward) {
    e.loAt = 1.0 - e.loAt;
    e.hiAt = 1.0 - e.hiAt;
  }
  *out = e;
  return true;
}

void Reset_Piece_Extremes() { held = PieceExtremesState{}; }
