#include "sections/dwqb_capacity.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "sections/dwqb_results.h"
#include "xsection/reference.h"
#include "xsection/resultants.h"
#include "xsection/search_context.h"
#include "xsection/section_model.h"
#include "xsection/strain_plane.h"
#include "xsection/ultimate_load.h"

namespace {

constexpr double kToMetre = 0.01;
constexpr uint32_t kOhneVordehnungsOption = 0x2000;  // first option word: initial strains left out

double det3(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
            double a32, double a33) {
  return a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33 - a23 * a31) +
         a13 * (a21 * a32 - a22 * a31);
}

// Applies f to the initial strain plane of every group of the section.
template <typename F>
void for_each_group_plane(Querschnitt* section, F f) {
  const int n = Get_Querschnittsgruppe_Anzahl(section);
  for (int i = 0; i < n; ++i) {
    Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
    if (g == nullptr) continue;
    Vordehnungsebene plane = g->vordehnung;
    f(plane);
    Set_Gruppe_Vordehnung(g, &plane);
  }
}

}  // namespace

int Begin_Capacity_Section(DwqbResultGroup*, void* user) {
  auto* st = static_cast<CapacityBuildState*>(user);
  ++st->section_count;
  st->section = Create_Querschnitt(st->section_count, 0);
  return st->section != nullptr ? 1 : 0;
}

int Outline_Segment_To_Section(double y1, double z1, double y2, double z2, double, double,
                               void* user) {
  auto* st = static_cast<CapacityBuildState*>(user);
  if (st->first == nullptr) {
    Querschnittsknoten* k = Create_Querschnittsknoten(++st->node_count, y1 * kToMetre, z1 * kToMetre);
    if (k == nullptr) return 0;
    if (!Add_Querschnittsknoten(st->section, k)) {
      Free_Querschnittsknoten(k);
      return 0;
    }
    st->first = st->last = k;
  }
  Querschnittsknoten* k = Create_Querschnittsknoten(++st->node_count, y2 * kToMetre, z2 * kToMetre);
  if (k == nullptr) return 0;
  if (!Add_Querschnittsknoten(st->section, k)) {
    Free_Querschnittsknoten(k);
    return 0;
  }
  Querschnittskante* e = Create_Querschnittskante(++st->edge_count, st->last, k, 0.0);
  if (e == nullptr) return 0;
  if (!Add_Querschnittskante(st->section, e)) {
    Free_Querschnittskante(e);
    return 0;
  }
  if (!Add_Querschnittsflaeche_Kante(st->group, e)) return 0;
  st->last = k;
  return 1;
}

int Fit_Capacity_Prestrain(DwqbResultGroup* group, void* user) {
  auto* st = static_cast<CapacityBuildState*>(user);
  if (group != nullptr) {
    const double* v = group->values;  // A, ∫y, ∫z, ∫y², ∫yz, ∫z² of the polygons
    const double A = v[0], Sy = v[1], Sz = v[2], Syy = v[3], Syz = v[4], Szz = v[5];
    const double D = det3(A, Sy, Sz, Sy, Syy, Syz, Sz, Syz, Szz);
    if (D != 0.0) {
      const double b0 = -st->R0, b1 = -st->R1, b2 = -st->R2;
      const double e0 = det3(b0, Sy, Sz, b1, Syy, Syz, b2, Syz, Szz) / D;
      const double k1 = det3(A, b0, Sz, Sy, b1, Syz, Sz, b2, Szz) / D;
      const double k2 = det3(A, Sy, b0, Sy, Syy, b1, Sz, Syz, b2) / D;
      for_each_group_plane(st->section, [&](Vordehnungsebene& p) {
        p.eps0 += e0 * 0.0001;
        p.ky += k1 * 0.01;
        p.kz += k2 * 0.01;
      });
      st->W_b += st->R0 * e0 + st->R1 * k1 + st->R2 * k2;
    }
  }
  const double Wa = st->W_a, Wb = st->W_b;
  if (std::fabs(Wb - Wa) > 1e-8 * (std::fabs(Wa) + std::fabs(Wb)) &&
      std::fabs(Wb) > 1e-8 * std::fabs(Wa)) {
    const double f = std::sqrt(std::fabs(Wa / Wb));
    for_each_group_plane(st->section, [f](Vordehnungsebene& p) {
      p.eps0 *= f;
      p.ky *= f;
      p.kz *= f;
    });
  }
  return 1;
}

int Capacity_In_Direction(Querschnitt* section, const Materialoptionen* options, double* block,
                          double scale, double y_r, double z_r, double phi,
                          const double* saved_factors, int flag) {
  block[0] = y_r;
  block[1] = z_r;
  block[2] = phi;
  Materialoptionen search_options = *options;
  search_options.flags &= ~kOhneVordehnungsOption;
  Set_Querschnitt_Optionen(section, &search_options);
  const double factors[4] = {1.0, 1.0, flag != 0 ? 1.0 : 0.0, 0.0};
  Set_Ergebnisfaktoren(factors);

  const Suchoptionen search{1e-6, 100};
  Traglastergebnis result{};
  int start = 0;
  if (flag == 0) {
    result.ebene = Dehnungsebene{std::numbers::pi / 2.0, 0.0, 0.01, 0.0};
    start = 1;
  }
  const uint32_t mode = Get_Querschnitt_Modus();
  Set_Querschnitt_Modus(mode & ~kModusVordehnung);
  const double target[4] = {0.0, 1.0, 0.0, 0.0};
  const int ok = Calc_Traglast(section, target, 1.0, &search, &result, start);

  if (ok) {
    block[3] = result.lastfaktor * 1e6;
    double zero_line[3] = {0.0, 0.0, 0.0};
    Get_Nulllinie(section, &result.ebene, zero_line);
    block[6] = zero_line[0];
    // The zero line in the model's system: the point back to cm, turned by φ, shifted.
    const double py = zero_line[1] * 100.0, pz = zero_line[2] * 100.0;
    const double c = std::cos(phi), s = std::sin(phi);
    const double y = y_r + py * c - pz * s, z = z_r + py * s + pz * c;
    const double angle = zero_line[0] + phi;
    const double ca = std::cos(angle), sa = std::sin(angle);
    if (std::fabs(ca) > std::fabs(sa)) {
      block[4] = y_r;
      block[5] = z + (y_r - y) / ca * sa;
    } else {
      block[4] = y + (z_r - z) / sa * ca;
      block[5] = z_r;
    }
    block[9] = result.ebene.eps0;
    block[10] = result.ebene.kappa;

    Materialoptionen with_prestrain = *options;
    with_prestrain.flags |= kOhneVordehnungsOption;
    Set_Querschnitt_Optionen(section, &with_prestrain);
    const double all[4] = {1.0, 1.0, 1.0, 1.0};
    Set_Ergebnisfaktoren(all);
    Set_Querschnitt_Modus(mode | kModusVordehnung);
    Schnittgroessen sg{};
    Calc_Schnittgroessen(section, &result.ebene, 1.0, &sg);
    block[7] = sg.N * 1e6 / scale;
    block[8] = sg.My * 1e8 / scale;
  }

  Set_Querschnitt_Modus(mode);
  Set_Querschnitt_Optionen(section, options);
  Set_Ergebnisfaktoren(saved_factors);
  return ok != 0 ? 1 : 0;
}

int Capacity_Values(Querschnitt* section, double* block0, double* block1, double scale, double y_r,
                    double z_r, double phi) {
  for (double* b : {block0, block1}) {
    for (int i = 0; i < kCapacityBlockValues; ++i) b[i] = 0.0;
    b[3] = -1.0;
  }
  if (section == nullptr) return 0;
  const Bezugssystem saved = section->bezug;
  Set_Bezugssystem(section, y_r * kToMetre, z_r * kToMetre, phi, 0);
  Materialoptionen options{};
  Get_Querschnitt_Optionen(section, &options);
  double factors[4];
  const double* saved_factors = Get_Ergebnisfaktoren(factors);
  Capacity_In_Direction(section, &options, block0, scale, y_r, z_r, phi, saved_factors, 0);
  Capacity_In_Direction(section, &options, block1, scale, y_r, z_r, phi, saved_factors, 1);
  Set_Bezugssystem_Vektor(section, &saved, 0);
  return 0;
}
