// The thin-walled analysis stand-in of the profile tests (see profile_fixture.h).
#include "tests/hostlink/profile_fixture.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

struct Piece {
  double y0, z0, y1, z1;
};

struct Result {
  Piece pieces[kProfileOutlinePieces];
  bool curved;
};

struct Fake {
  DwqbFake seen;
  std::map<int, std::pair<double, double>> nodes;
  std::map<int, Result> results;
};

Fake& fake() {
  static Fake f;
  return f;
}

void clear() {
  fake().seen.nodes.clear();
  fake().seen.lines.clear();
  fake().nodes.clear();
  fake().results.clear();
}

void add_node(int32_t number, double y, double z) {
  fake().seen.nodes.push_back(number);
  fake().nodes[number] = {y, z};
}

void add_line(int32_t number, int32_t type, int32_t start, int32_t end, const ProfileLineProps* p) {
  fake().seen.lines.push_back({number, type, start, end, *p});
}

int calc() {
  Fake& f = fake();
  ++f.seen.calculations;
  for (const DwqbFakeLine& l : f.seen.lines) {
    auto s = f.nodes.find(l.start), e = f.nodes.find(l.end);
    if (s == f.nodes.end() || e == f.nodes.end()) continue;
    const auto [sy, sz] = s->second;
    const auto [ey, ez] = e->second;
    const double len = std::hypot(ey - sy, ez - sz);
    if (len == 0) continue;
    // Face A lies to the right of the direction start -> end, as in the real analysis.
    const double ny = (ez - sz) / len, nz = -(ey - sy) / len;
    const double as_y = sy + ny * l.props.t_start / 2, as_z = sz + nz * l.props.t_start / 2;
    const double ae_y = ey + ny * l.props.t_end / 2, ae_z = ez + nz * l.props.t_end / 2;
    const double bs_y = sy - ny * l.props.t_start / 2, bs_z = sz - nz * l.props.t_start / 2;
    const double be_y = ey - ny * l.props.t_end / 2, be_z = ez - nz * l.props.t_end / 2;
    Result r{};
    r.curved = l.props.rise != 0;
    r.pieces[0] = {sy, sz, as_y, as_z};
    r.pieces[2] = {as_y, as_z, ae_y, ae_z};
    r.pieces[4] = {ae_y, ae_z, ey, ez};
    r.pieces[5] = {ey, ez, be_y, be_z};
    r.pieces[7] = {be_y, be_z, bs_y, bs_z};
    r.pieces[9] = {bs_y, bs_z, sy, sz};
    f.results[l.number] = r;
  }
  return 0;
}

int get_values(double* y, double* z) {
  *y = fake().seen.y_centroid;
  *z = fake().seen.z_centroid;
  return fake().results.empty() ? 0 : 1;
}

int line_result(int32_t number, ProfileOutlinePiece* pieces) {
  auto it = fake().results.find(number);
  if (it == fake().results.end()) return 0;
  constexpr int32_t kPresent = 0x10000000, kCurved = 0x20000000;
  constexpr int32_t kUnset = static_cast<int32_t>(0x80000000u);
  for (int i = 0; i < kProfileOutlinePieces; ++i) pieces[i] = {0, 0, &it->second.pieces[i]};
  for (int i : {0, 2, 4, 5, 7, 9}) pieces[i].flags = kPresent | i;
  pieces[1].flags = kPresent | kUnset | 1;
  if (it->second.curved)
    for (int i : {2, 7}) {
      pieces[i].flags |= kCurved;
      pieces[i].points = fake().seen.curve_points;
    }
  return 1;
}

void line_point(double t, const void* piece, double* y, double* z) {
  const Piece* p = static_cast<const Piece*>(piece);
  *y = ((1 - t) * p->y0 + (1 + t) * p->y1) / 2;
  *z = ((1 - t) * p->z0 + (1 + t) * p->z1) / 2;
}

}  // namespace

DwqbFake& Use_Dwqb_Fake() {
  clear();
  fake().seen = DwqbFake{};
  ProfileLibraryHooks hooks{nullptr};
  hooks.dwqb_clear = clear;
  hooks.dwqb_add_node = add_node;
  hooks.dwqb_add_line = add_line;
  hooks.dwqb_calc = calc;
  hooks.dwqb_get_values = get_values;
  hooks.dwqb_get_line_result = line_result;
  hooks.dwqb_line_point = line_point;
  Register_Profile_Library_Hooks(hooks);
  return fake().seen;
}
