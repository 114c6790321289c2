// The loads of a load case on the two sides of a load-model row, and the layer results of
// the surface-load items (earth_model.h). Owns no module state: it reads the terrain model
// of earth_model.cpp and keeps the memory's answers for a row in the load model's state
// (ErddruckModelState::load_parts, wall_state.h). While the model has a memory of layer
// results (Build_Erddruck_Model lends it one), the soil weight and the load items take their
// records from it.
//
// A surface load lies on the terrain polyline of the stage: on terrain that is not flat it
// is cut into one item per terrain point it crosses, each item with the depth of its start
// below the wall head and the drop of the terrain along it, so the library sees the load
// follow the berms and slopes.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/memory.h"
#include "component/component.h"
#include "concrete/lines_2d.h"
#include "earthpressure/layer_table.h"
#include "earthpressure/result_memo.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_loads.h"
#include "geotech/safety_factors.h"
#include "loads/load_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

constexpr double kTolerance = 1e-5;
constexpr int kSoldierPile = 1;

// Pressure figure of the library by the load's earth-pressure shape ("Erddruckansatz").
struct Figur {
  int shape;
  int code;
  double share_1, share_2;
};
constexpr Figur kFiguren[] = {
    {1, 5, 0.0, 0.0},    // "Rechteck", Ril 836.2001
    {2, 4, 1.0, 1.0},    // "Rechteck", EAB EB 7-1a
    {3, 4, 0.75, 0.25},  // rectangle with a 0.75 / 0.25 split
};

Figur active_figure(int shape) {
  for (const Figur& f : kFiguren)
    if (f.shape == shape) return f;
  return {shape, 0, 0.0, 0.0};  // "Trapez"
}

// One piece of a surface load: where it starts and ends and how the terrain falls along it.
struct Stueck {
  double start;   // distance from the wall (m)
  double end;     // distance of the end (m); -1.0 unlimited
  double depth;   // depth of the start below the wall head (m)
  double drop;    // drop of the terrain along the piece (m)
  int unlimited;  // the library's flag of an unlimited load
  double inclination;
};

// Room for n load items. A side keeps its item array from one load case to the next (its
// count goes back to 0), so the array mostly has the room already and is left as it is;
// else it grows to twice the items it holds, as a load cut at the terrain points appends
// its pieces one by one.
ErddruckLastelement* room_for(ErddruckLastelement* items, int n) {
  const std::size_t bytes = sizeof(ErddruckLastelement) * static_cast<std::size_t>(n);
  if (Block_Room(items) >= bytes) return items;
  const int room = std::max({n, 8, 2 * (n - 1)});
  return static_cast<ErddruckLastelement*>(
      Realloc_Block(items, sizeof(ErddruckLastelement) * static_cast<std::size_t>(room), 0));
}

ErddruckLastelement* append_item(const Flaechenlast& load, const Stueck& piece,
                                 ErddruckLastelement* items, int* count, int* second_count) {
  const ComponentData& c = *Wall_Component();
  const int n = *count + 1;
  items = room_for(items, n);
  ErddruckLastelement& e = items[n - 1];
  Init_Erddruck_Lastelement(&e, nullptr);
  e.x_anfang = piece.start;
  e.x_ende = piece.end;
  e.breite = load.block ? load.d / 100.0 : -1.0;
  e.ausbreitungswinkel = Block_Load_Spread_Angle(c);
  e.lage = -1;
  e.tiefe = piece.depth;
  e.tiefe_unten = 0.0;
  e.anstieg = piece.drop;
  e.gelaendeneigung = piece.inclination;
  e.q1 = load.q * load.factor;
  // H (kN/m of wall) acts over the whole load as the traction H/l: a piece of a load cut at
  // the terrain points carries its share, so that the pieces carry H once, and a load of
  // unbounded length carries none (the earth pressure library takes H/B of each item).
  const double l = load.c / 100.0;
  e.q2 = load.length_given && l > 0.0 ? load.h * load.factor * (piece.end - piece.start) / l
                                      : 0.0;
  e.verfahren = piece.unlimited;
  const Figur f = active_figure(load.shape);
  e.art = f.code;
  e.anteil_1 = f.share_1;
  e.anteil_2 = f.share_2;
  e.verteilen = load.layer_mode;
  e.nummer = load.setting;
  *count = n;
  if (second_count != nullptr) ++*second_count;
  return items;
}

// Terrain height at x on the segment from point k - 1 to point k; `y` when the vertical
// through x does not cross it.
double height_at(const Gelaendemodell& g, int k, double x, double y) {
  const double xs[2] = {x, x};
  const double ys[2] = {y, y + 100.0};
  const double xt[2] = {g.x[k - 1], g.x[k]};
  const double yt[2] = {g.y[k - 1], g.y[k]};
  double px = x, py = y;
  return Intersect_Lines_2D(&px, &py, xs, ys, xt, yt) == 1 ? py : y;
}

double distance(double x) { return (x - kWallX) / 100.0; }

Lastfall* lastfall_in_stage(int lastfall, int stage) {
  if (Cur_Einwirkungsgruppe == nullptr) return nullptr;
  Lastfall* lf = Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, lastfall);
  if (lf == nullptr || Get_Lastfall_Aushub_Flag(lastfall, stage) == 0 || Count_Lastbild(lf) <= 0)
    return nullptr;
  return lf;
}

LastbildDaten* picture_data(const Lastfall* lf, int j) {
  Lastbild* picture = Get_Lastbild(lf, j);
  if (picture == nullptr || picture->record == nullptr ||
      picture->table != Get_Lastbild_Type(kLastbildDatenType))
    return nullptr;
  return static_cast<LastbildDaten*>(picture->record);
}

int first_setting(const Lastfall* lf) {
  const LastfallSettings* s = Get_LastfallSettings(lf);
  return s != nullptr ? s->s[0] : 0;
}

// The surface load of a record, lengths in cm.
Flaechenlast surface_load(const LastbildDaten& d, int setting, double factor) {
  Flaechenlast L;
  L.a = 100.0 * d.values[kLbStart];
  L.b = 100.0 * d.values[kLbDepth];
  L.length_given = d.ints[kLbLengthGiven] != 0 ? 1 : 0;
  L.c = L.length_given ? 100.0 * d.values[kLbLength] : 0.0;
  L.block = d.ints[kLbBlock] != 0 ? 1 : 0;
  L.d = 100.0 * d.values[kLbWidth];
  L.setting = setting;
  L.q = d.values[kLbQ];
  L.h = d.values[kLbH];
  L.factor = factor;
  L.reference = d.ints[kLbReference];
  L.shape = d.ints[kLbShape];
  L.layer_mode = d.ints[kLbLayerMode];
  return L;
}

// Self-weight of the wall per metre of its length (kN/m per m of depth): sheet piles from
// their weight per m2, soldier piles from the pile weight over the axis spacing, bored piles
// as reinforced concrete of 25 kN/m3 (25 pi / 4 = 19.634954...) over the axis spacing.
double wall_weight(const WallData& w) {
  switch (w.wall_kind) {
    case 0: return 0.01 * w.weight;
    case kSoldierPile: return w.girder_spacing > 0.0 ? 0.01 * w.girder_weight / w.girder_spacing : 0.0;
    case 2:
      return w.pile_spacing > 0.0
                 ? w.pile_diameter * w.pile_diameter * 19.634954084936208 / w.pile_spacing
                 : 0.0;
    default: return 0.0;
  }
}

// Layer results of one computation: those the model's memory holds while it has one, else
// the computation's own, released with this record.
struct Zeilen {
  int m = 0;
  const ErddruckSchichtErgebnis* rows = nullptr;
  ErddruckSchichtErgebnis* own = nullptr;
  Zeilen() = default;
  Zeilen(const Zeilen&) = delete;
  Zeilen& operator=(const Zeilen&) = delete;
  ~Zeilen() { Free_Erddruck_Schichtergebnisse(std::max(m, 0), &own); }
  void computed(int count) {
    m = count;
    rows = own;
  }
};

// The soil weight's layer results of a side (Calc_Erddruck_Beiwerte).
void soil_weight(const LoadModel& model, int aktiv, const ErddruckSeite& side,
                 const ErddruckSeitenparameter* params, Zeilen* z) {
  if (model.gedaechtnis != nullptr)
    z->m = model.gedaechtnis->Beiwerte(aktiv, &side, params, &z->rows);
  else
    z->computed(Calc_Erddruck_Beiwerte(aktiv, &side, params, &z->own));
}

// The layer results of load item j of a side (Calc_Erddruck_Last).
void load_item(const LoadModel& model, int aktiv, int j, const ErddruckSeite& side,
               const ErddruckSeitenparameter* params, Zeilen* z) {
  if (model.gedaechtnis != nullptr)
    z->m = model.gedaechtnis->Last(aktiv, j, &side, params, &z->rows);
  else
    z->computed(Calc_Erddruck_Last(aktiv, j, &side, params, &z->own));
}

// Copies of the records appended to the row's, scaled by the factor.
void append_rows(int* count, ErddruckSchichtErgebnis** results, int m,
                 const ErddruckSchichtErgebnis* rows, double factor) {
  if (m <= 0) return;
  const int n = *count;
  *count = Append_Erddruck_Ergebnisse(n, results, m, rows);
  Scale_Erddruck_Ergebnisse(factor, m, *results + n);
}

void append_scaled(int* count, ErddruckSchichtErgebnis** results, const Zeilen& z,
                   double factor) {
  append_rows(count, results, z.m, z.rows, factor);
}

// The factor of the at-rest share of the soil's pressure: DIN 1054 gives permanent actions
// from at-rest pressure their own partial factor (2010-12 Tab. A 2.1 γG,E0, 2005-01 Tab. 2
// γE0g), never more than the row's factor, so that a favourable or serviceability factor
// stays as it is.
constexpr int kGammaE0Row2010 = 5;    // of the actions of DIN 1054:2010 Tab. A 2.1
constexpr int kGammaE0Triple2005 = 6;  // of the partial-factor triples, DIN 1054:2005 Tab. 2
double at_rest_factor(const ComponentData& c, const Aushubzustand& s, double factor) {
  double g = factor;
  if (c.standard == 2 && c.safety_factors != nullptr) {
    const int bs = std::clamp(s.design_situation, 0, kSb2010Situations - 1);
    g = c.safety_factors->actions[kSb2010Situations * kGammaE0Row2010 + bs];
  } else if (c.standard == 1) {
    const int lf = std::clamp(s.design_situation, 0, 2);
    g = c.partial_factors[kGammaE0Triple2005][static_cast<std::size_t>(lf)];
  }
  return g > 0.0 ? std::min(factor, g) : factor;
}

// The soil weight's records appended with the row's factor; where the stage is designed for
// at-rest or increased active pressure, the at-rest share of each record (1 - mu K / K_cal
// of its pressure) takes the at-rest factor instead.
void append_soil_weight(int* count, ErddruckSchichtErgebnis** results, const Zeilen& z,
                        double factor, double mu, double at_rest) {
  if (!(mu < 1.0) || !(at_rest < factor)) {
    append_scaled(count, results, z, factor);
    return;
  }
  for (int i = 0; i < z.m; ++i) {
    const ErddruckSchichtErgebnis& r = z.rows[i];
    const double active = std::fabs(r.k_cal) > 1e-12
                              ? std::clamp(std::max(mu, 0.0) * r.k_gh / r.k_cal, 0.0, 1.0)
                              : std::max(mu, 0.0);
    append_rows(count, results, 1, &r, active * factor + (1.0 - active) * at_rest);
  }
}

// Soldier piles take no earth pressure below the excavation level: the pressure there acts
// on the piles alone and enters through the passive side's narrow earth bodies.
void clear_below_excavation(int n, ErddruckSchichtErgebnis* results, double excavation) {
  for (int i = 0; i < n; ++i) {
    ErddruckSchichtErgebnis& r = results[i];
    if (r.tiefe_oben < excavation - kTolerance) continue;
    r.e_h_oben = r.e_h_unten = 0.0;
    r.e_v_oben = r.e_v_unten = 0.0;
  }
}

}  // namespace

double Block_Load_Spread_Angle(const ComponentData& c) {
  return std::clamp(c.block_load_spread_angle, 30.0, 45.0);
}

Flaechenlast Make_Flaechenlast(const LastbildDaten& data, int setting, double factor) {
  return surface_load(data, setting, factor);
}

ErddruckLastelement* Add_Flaechenlast_Elemente(const Flaechenlast& load,
                                               ErddruckLastelement* items, int* count,
                                               int* second_count) {
  const ComponentData& c = *Wall_Component();
  const Gelaendemodell& g = Get_Gelaendemodell();
  const int last = g.count - 3;  // the far terrain point; the two closing points follow it
  if (last < 1) return items;
  const double head = g.wall_y[4];
  const double beta = c.terrain_angle;

  double xs = 0.0, ys = 0.0;
  if (load.reference == 0) {
    xs = kWallX - load.a - load.c;
    ys = std::max(g.wall_y[5], g.excavation_y[2]);
  } else if (load.reference == 1) {
    xs = kWallX + load.a;
    ys = head;
  } else {
    const int end_of_berm = 2 * (load.reference - 1);
    if (load.reference - 1 > c.berm_count || end_of_berm > last) return items;  // berm gone
    xs = g.x[end_of_berm] + load.a;
    ys = g.y[end_of_berm];
  }
  double xe = load.length_given ? xs + load.c
                                : (load.reference >= 1 ? g.x[last] : g.excavation_x[1]);

  const bool flat = c.berm_count <= 0 && std::fabs(beta) < kTolerance;
  if (std::fabs(load.b) >= kTolerance || load.reference < 1 || flat) {
    Stueck one{distance(xs), -1.0, (head - (ys - load.b)) / 100.0, 0.0, 1, beta};
    if (load.length_given) one = {distance(xs), distance(xs + load.c), one.depth, 0.0, 0, 0.0};
    return append_item(load, one, items, count, second_count);
  }

  // The segment under the start and the terrain height there.
  int k = 1;
  while (k < last && g.x[k] < xs - kTolerance) ++k;
  ys = height_at(g, k, xs, ys);

  // Every terrain point between the start and the end ends a piece.
  double cx = xs, cy = ys;
  int i = k;
  bool far_end = false;
  for (; i < g.count; ++i) {
    // A load of given length that ends on the last segment ends there, at the terrain's
    // height under its end.
    if (load.length_given && i <= last && g.x[i] >= xe - kTolerance) break;
    if (i >= last) {
      far_end = true;
      break;
    }
    if (g.x[i] >= xe - kTolerance) break;
    if (g.x[i] <= cx + kTolerance) continue;
    const double drop = (cy - g.y[i]) / 100.0;
    Stueck piece{distance(cx), distance(g.x[i]), (head - cy) / 100.0, drop, 0, 0.0};
    if (!load.length_given && std::fabs(drop) < kTolerance) {
      piece.end = -1.0;
      piece.unlimited = 1;
      piece.inclination = beta;
    }
    items = append_item(load, piece, items, count, second_count);
    cx = g.x[i];
    cy = g.y[i];
  }

  // The last piece runs to the load's end; a load without length reaches 100 m.
  if (!load.length_given) xe = kWallX + 10000.0;
  const double ye = far_end ? g.y[last] : height_at(g, i, xe, cy);
  Stueck piece{distance(cx), distance(xe), (head - cy) / 100.0, (cy - ye) / 100.0, 0, 0.0};
  if (!load.length_given) {
    piece.unlimited = 1;
    piece.inclination = beta;
  }
  return append_item(load, piece, items, count, second_count);
}

int Add_Lastfall_Aktiv(int row, int stage, LoadModel* model, int lastfall, double factor,
                       int water) {
  if (row < 0 || row >= model->active_row_count) return 0;
  const auto r = static_cast<std::size_t>(row);
  ErddruckSeite& side = model->active_sides[r];
  side.n_lasten = 0;
  Lastfall* lf = lastfall_in_stage(lastfall, stage);
  if (lf == nullptr) return 0;
  ComponentData& c = *Wall_Component();
  const Aushubzustand& s = c.stages[static_cast<std::size_t>(stage)];
  const ErddruckSeitenparameter* params = c.active_side_parameters;
  const int setting = first_setting(lf);

  int produced = 0;
  const int pictures = Count_Lastbild(lf);
  for (int j = 0; j < pictures; ++j) {
    const LastbildDaten* d = picture_data(lf, j);
    if (d == nullptr) continue;
    switch (d->ints[0]) {
      case 0: {
        // A load on the excavation floor stands in front of the wall: the passive side takes
        // it (Add_Lastfall_Passiv), the earth behind the wall never sees it.
        if (d->ints[kLbReference] == 0) break;
        const int before = side.n_lasten;
        side.lasten = Add_Flaechenlast_Elemente(surface_load(*d, setting, factor), side.lasten,
                                                &side.n_lasten, nullptr);
        produced += side.n_lasten - before;
        break;
      }
      case 2: {
        model->soil_weight_load = 1;
        model->wall_weight = wall_weight(c.wall);
        model->wall_weight_top = 0.0;
        model->wall_weight_bottom = s.foot_level;
        Zeilen z;
        soil_weight(*model, 1, side, params, &z);
        append_soil_weight(&model->active_counts[r], &model->active_results[r], z, factor,
                           side.anteil_aktiv, at_rest_factor(c, s, factor));
        ++produced;
        break;
      }
      case 3: {
        const double foot = params->tiefe_bis;
        if (water != 1 || (foot <= s.water_level_earth_side && foot <= s.water_level_air_side))
          break;
        Zeilen z;
        z.computed(Calc_Erddruck_Tiefenbereich(&side, params, s.water_level_earth_side,
                                               s.water_level_air_side, c.water_unit_weight_active,
                                               c.water_unit_weight_passive, &z.own));
        append_scaled(&model->active_counts[r], &model->active_results[r], z, factor);
        ++produced;
        break;
      }
      default: break;
    }
    if (c.wall.wall_kind == kSoldierPile)
      clear_below_excavation(model->active_counts[r], model->active_results[r],
                             s.excavation_level);
  }
  return produced;
}

namespace {

bool lastfall_mit_art(int lastfall, int stage, int kind) {
  const Lastfall* lf = lastfall_in_stage(lastfall, stage);
  if (lf == nullptr) return false;
  const int pictures = Count_Lastbild(lf);
  for (int j = 0; j < pictures; ++j) {
    const LastbildDaten* d = picture_data(lf, j);
    if (d != nullptr && d->ints[0] == kind) return true;
  }
  return false;
}

}  // namespace

bool Lastfall_Mit_Bodeneigengewicht(int lastfall, int stage) {
  return lastfall_mit_art(lastfall, stage, 2);
}

bool Lastfall_Mit_Wasserdruck(int lastfall, int stage) {
  return lastfall_mit_art(lastfall, stage, 3);
}

int Add_Lastfall_Passiv(int row, int stage, LoadModel* model, int lastfall, double factor) {
  if (row < 0 || row >= model->passive_row_count) return 0;
  const auto r = static_cast<std::size_t>(row);
  ErddruckSeite& side = model->passive_sides[r];
  side.n_lasten = 0;
  Lastfall* lf = lastfall_in_stage(lastfall, stage);
  if (lf == nullptr) return 0;
  const ComponentData& c = *Wall_Component();
  const Gelaendemodell& g = Get_Gelaendemodell();
  // A load in front of the wall only ever raises the resistance, so it acts favourably there;
  // a variable action that acts favourably counts with 0 (DIN 1054), as it may be absent.
  const bool permanent = Get_Lastfall_Einwirkung_Typ(lastfall) == 0;

  int produced = 0;
  const int pictures = Count_Lastbild(lf);
  for (int j = 0; j < pictures; ++j) {
    const LastbildDaten* d = picture_data(lf, j);
    if (d == nullptr) continue;
    if (d->ints[0] == 2) {
      Zeilen z;
      soil_weight(*model, 0, side, c.passive_side_parameters, &z);
      Free_Erddruck_Schichtergebnisse(model->passive_counts[r], &model->passive_results[r]);
      model->passive_counts[r] = 0;
      append_scaled(&model->passive_counts[r], &model->passive_results[r], z, factor);
      ++produced;
    } else if (d->ints[0] == 0 && d->ints[kLbReference] == 0 && permanent) {
      const Flaechenlast L = surface_load(*d, 0, 1.0);
      const int n = side.n_lasten + 1;
      side.lasten = room_for(side.lasten, n);
      ErddruckLastelement& e = side.lasten[n - 1];
      Init_Erddruck_Lastelement(&e, nullptr);
      e.x_anfang = L.a / 100.0;
      e.x_ende = L.length_given ? (L.a + L.c) / 100.0 : -0.01;
      e.breite = L.block ? L.d / 100.0 : -1.0;
      e.ausbreitungswinkel = Block_Load_Spread_Angle(c);
      e.lage = -1;
      // The load stands on the excavation bottom, which is the passive side's surface.
      e.tiefe = (g.wall_y[4] - std::max(g.wall_y[5], g.excavation_y[2])) / 100.0 + L.b / 100.0;
      e.tiefe_unten = 0.0;
      e.anstieg = 0.0;
      e.q1 = L.q;
      e.q2 = L.h;
      e.verfahren = 0;
      e.art = L.shape == 1 ? 0 : 1;
      e.verteilen = L.layer_mode;
      side.n_lasten = n;
      ++produced;
    }
  }
  return produced;
}

namespace {

int calc_loads(int aktiv, int row, LoadModel* model, double factor) {
  const ComponentData& c = *Wall_Component();
  const auto r = static_cast<std::size_t>(row);
  ErddruckSeite& side = aktiv ? model->active_sides[r] : model->passive_sides[r];
  const ErddruckSeitenparameter* params =
      aktiv ? c.active_side_parameters : c.passive_side_parameters;
  int& count = aktiv ? model->active_counts[r] : model->passive_counts[r];
  ErddruckSchichtErgebnis*& results = aktiv ? model->active_results[r] : model->passive_results[r];
  if (model->gedaechtnis != nullptr && count > 0) {
    // The memory's answers stay where they are while the row takes them: all are asked for
    // first, in their order, and the row's array grows once for all of them instead of
    // again and again on the way.
    auto& teile = wall_state.erddruck_model.load_parts;
    model->gedaechtnis->Lasten(aktiv, &side, params, &teile);
    int total = count;
    for (const auto& [rows, m] : teile)
      if (m > 0) total += m;
    Reserve_Erddruck_Ergebnisse(count, &results, total);
    for (const auto& [rows, m] : teile) append_rows(&count, &results, m, rows, factor);
    return 0;
  }
  for (int j = 0; j < side.n_lasten; ++j) {
    Zeilen z;
    load_item(*model, aktiv, j, side, params, &z);
    append_scaled(&count, &results, z, factor);
  }
  return 0;
}

}  // namespace

int Calc_Lasten_Aktiv(int row, LoadModel* model, double factor) {
  if (row < 0 || row >= model->active_row_count) return 0;
  return calc_loads(1, row, model, factor);
}

int Calc_Lasten_Passiv(int row, LoadModel* model, double factor) {
  if (row < 0 || row >= model->passive_row_count) return 0;
  return calc_loads(0, row, model, factor);
}
