// The terrain model of a stage and the active and passive side models of a load-model row
// (earth_model.h). Owns the module state described there.
//
// The terrain model is in cm with y upwards from the wall foot; the library's side models
// are in m with depths downwards from the wall head, so a level y lies at the depth
// (y of the wall head - y) / 100.
#include "wall/earth_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/memory.h"
#include "component/component.h"
#include "earthpressure/wall_friction.h"
#include "wall/calc_state.h"
#include "wall/geometry.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

constexpr double kTolerance = 1e-5;
constexpr double kWaterUnitWeight = 10.0;
constexpr int kMaxTerrainBerms = (100 - 6) / 2;  // room of the terrain polyline

// Layer option bits of Bodenschicht::flags.
constexpr int kBitDeltaA = 1 << 0;
constexpr int kBitKah = 1 << 1;
constexpr int kBitKch = 1 << 2;
constexpr int kBitKph = 1 << 5;
constexpr int kBitDeltaP = 1 << 6;

constexpr int kSoldierPile = 1;
constexpr int kPassiveRuleSetting = 5;  // "Passiv delta = -(phi - 2,5) ..."

using State = EarthModelState;
constexpr State& state = wall_state.earth_model;

// The wall record's side parameters live here; a record read afresh points to them again.
void attach_parameters(ComponentData& c) {
  if (c.active_side_parameters == nullptr) {
    Init_Erddruck_Seitenparameter(&state.active, nullptr);
    c.active_side_parameters = &state.active;
  }
  if (c.passive_side_parameters == nullptr) {
    Init_Erddruck_Seitenparameter(&state.passive, nullptr);
    c.passive_side_parameters = &state.passive;
  }
}

// Berms and layers in use: never more than the record holds.
int berms_of(const ComponentData& c) {
  return std::clamp(c.berm_count, 0, static_cast<int>(c.berms.size()));
}
int layers_of(const ComponentData& c) {
  return std::clamp(c.layer_count, 0, static_cast<int>(c.layers.size()));
}

Aushubzustand* stage_at(ComponentData& c, int stage) {
  return stage >= 0 && stage < Max_Stages ? &c.stages[static_cast<std::size_t>(stage)] : nullptr;
}

// Width of the wall in the terrain model (cm): a tenth of the profile height in mm for sheet
// piles and soldier piles; the bored-pile wall is drawn as a line.
double outline_width(const WallData& w) {
  switch (w.wall_kind) {
    case 0: return 0.1 * w.height;
    case kSoldierPile: return 0.1 * w.girder_height;
    default: return 0.0;
  }
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

template <typename Item>
Item* new_items(int n) {
  return n > 0 ? static_cast<Item*>(Realloc_Block(nullptr, sizeof(Item) * static_cast<std::size_t>(n), 1))
               : nullptr;
}

// Fresh side of the row: a rebuilt row gives its previous items back first.
ErddruckSeite& fresh_side(ErddruckSeite& side) {
  Free_Erddruck_Seite(&side);
  Init_Erddruck_Seite(&side, 0, 0, 0, nullptr);
  return side;
}

// Values both sides take alike.
void common_fields(ErddruckSeite& side, const ComponentData& c) {
  side.wandneigung_oben = 0.0;
  side.wand_senkrecht = 0;
  side.kohaesion_faktor_passiv = 1.0;
  side.kohaesion_faktor_aktiv = 1.0;
  const int method = c.wall.wall_kind == kSoldierPile ? 3 : c.passive_method;
  side.verfahren_passiv = method;
  side.verfahren_kohaesion = method;
  side.grenzwinkel_gekruemmt = 30.0;
  side.verfahren_schmal = 2;
  side.ordinaten_teilen = 1;
  side.n_lasten = 0;
}

ErddruckSchicht soil_item(const Bodenschicht& b, double thickness) {
  ErddruckSchicht s;
  Init_Erddruck_Schicht(&s, nullptr);
  s.dicke = thickness;
  s.phi = b.friction_angle;
  s.wichte = b.soil_weight;
  s.wichte_auftrieb = b.buoyant_weight;
  s.kohaesion = b.cohesion;
  s.kch_vorgabe = (b.flags & kBitKch) ? b.k_ch : -1.0;
  return s;
}

// Seepage after the approximation of Bent Hansen (EAU): the gradients i_a and i_p on the two
// sides of a wall with the water levels w_a and w_p and the foot at z_F, h_a = z_F - w_a and
// h_p = z_F - max(t_e, w_p) the flow paths in the soil down the back and up the front and
// dh = w_p - w_a: i_a = 0.7 dh / (h_a + sqrt(h_a h_p)), i_p = -0.7 dh / (h_p + sqrt(h_a h_p))
// (the front's gradient carries the other sign: the flow there rises), so that
// |i_a| h_a + |i_p| h_p = 0.7 |dh| (the rest is lost around the foot).
//
// A foot above one of the levels has no flow path in the soil on that side: that side's
// gradient is 0 and acts on no soil of the wall. The other side's path then ends where it
// reaches the level the foot has not reached, and its gradient is the one of the path that
// just reaches it (the formula at the foot depth max(z_F, w_a, max(t_e, w_p))): bounded, and
// equal to the limit of the formula as the foot comes down to that level (0.7 at the front
// water level), so that nothing jumps there. On the side whose path is short the gradient
// grows without bound (i_p ~ 1 / sqrt(h_p)) but acts over the short path alone; where the
// flow lifts the soil (i gamma_w > gamma'), the soil carries no weight (add_buoyancy).
struct Seepage {
  bool on = false;  // the option is on and the water levels differ
  double i_a = 0.0;
  double i_p = 0.0;
};

Seepage seepage(const ComponentData& c, const Aushubzustand& s) {
  Seepage r;
  const double w_a = s.water_level_earth_side;
  const double w_p = s.water_level_air_side;
  if (!Seepage_Follows_Foot(c, s)) return r;
  r.on = true;
  const double z_f = s.foot_level + s.driving_depth_addition;
  const double front = std::max(s.excavation_level, w_p);
  const double h_a = z_f - w_a;
  const double h_p = z_f - front;
  if (h_a <= 0.0 && h_p <= 0.0) return r;
  const double z = std::max({z_f, w_a, front});
  const double path_a = z - w_a, path_p = z - front;
  const double root = std::sqrt(path_a * path_p);
  const double dh = w_p - w_a;
  if (h_a > 0.0) r.i_a = 0.7 * dh / (path_a + root);
  if (h_p > 0.0) r.i_p = -0.7 * dh / (path_p + root);
  return r;
}

// Adds the seepage's share to the buoyant unit weight of every layer of a side (the weight
// that counts below its water level). A flow upwards that outweighs the soil (i gamma_w >
// gamma') lifts it: it carries nothing, and is taken without weight rather than pulling on
// the wall. Returns the smallest unit weight the seepage left before that limit among the
// layers below the water level and above the foot (1e100 where no layer lies there).
double add_buoyancy(ErddruckSeite& side, double increase, double foot) {
  double least = 1e100;
  double top = side.oberkante;
  for (int i = 0; i < side.n_schichten; ++i) {
    ErddruckSchicht& l = side.schichten[i];
    const double bottom = top + l.dicke;
    const double w = l.wichte_auftrieb + increase;
    if (bottom > side.wasserstand && top < foot) least = std::min(least, w);
    l.wichte_auftrieb = std::max(w, 0.0);
    top = bottom;
  }
  return least;
}

}  // namespace

bool Seepage_Follows_Foot(const ComponentData& c, const Aushubzustand& s) {
  return c.seepage_pressure != 0 &&
         std::fabs(s.water_level_air_side - s.water_level_earth_side) >= 1e-7;
}

const Gelaendemodell& Get_Gelaendemodell() { return state.terrain; }

void Reset_Earth_Model_State() {
  state = State{};
  // A wall record may still point to the two records: give them their defaults again.
  Init_Erddruck_Seitenparameter(&state.active, nullptr);
  Init_Erddruck_Seitenparameter(&state.passive, nullptr);
}

double Get_Erddruck_Anteil(int approach, double f) {
  // "Erddruckansatz für Wandbemessung": active pressure, 0.75/0.5/0.25 of it with the rest at
  // rest, earth pressure at rest, or F x Ea + (1 - F) x E0.
  constexpr double kShare[] = {1.0, 1.0, 0.75, 0.5, 0.25, 0.0};
  if (approach >= 0 && approach < 6) return kShare[approach];
  return approach == 6 ? f : 1.0;
}

double Get_Wandreibungsfaktor(int setting) {
  constexpr double kRatio[] = {0.0, 1.0 / 3.0, 0.5, 2.0 / 3.0, 1.0};
  return setting >= 0 && setting < 5 ? kRatio[setting] : 2.0 / 3.0;
}

ErddruckSchicht* Split_Erddruck_Schichten(ErddruckSchicht* layers, int* count, double depth) {
  const int n = *count;
  int split = -1;
  double top = 0.0;
  for (int i = 0; i < n && split < 0; ++i) {
    const double bottom = top + layers[i].dicke;
    if (depth < bottom && depth - 0.0001 > top && std::fabs(bottom - depth) >= kTolerance)
      split = i;
    else
      top = bottom;
  }
  // The items own nothing: a layer not cut leaves the array as it is, and a cut one moves
  // the items below it one place down in the array grown by one.
  if (split < 0) return layers;
  layers = static_cast<ErddruckSchicht*>(
      Realloc_Block(layers, sizeof(ErddruckSchicht) * static_cast<std::size_t>(n + 1), 0));
  for (int i = n; i > split; --i) layers[i] = layers[i - 1];
  const double thickness = layers[split].dicke;
  layers[split].dicke = depth - top;
  layers[split + 1].dicke = top + thickness - depth;
  *count = n + 1;
  return layers;
}

namespace {

// One terrain segment per berm and one for the general slope beyond them, each with the
// top soil layer's friction angle and unit weight.
void terrain_items(ErddruckSeite& side, const ComponentData& c) {
  const Bodenschicht* top = layers_of(c) > 0 ? &c.layers[0] : nullptr;
  const int berms = berms_of(c);
  const bool inclined = std::fabs(c.terrain_angle) >= kTolerance;
  side.n_gelaende = berms + (inclined ? 1 : 0);
  side.gelaende = new_items<ErddruckGelaendeabschnitt>(side.n_gelaende);
  for (int k = 0; k < side.n_gelaende; ++k) {
    ErddruckGelaendeabschnitt& t = side.gelaende[k];
    Init_Erddruck_Gelaendeabschnitt(&t, nullptr);
    if (k < berms) {
      const Boeschung& b = c.berms[static_cast<std::size_t>(k)];
      t.abstand = b.berm_start_y;
      t.laenge = b.berm_length;
      t.hoehe = b.berm_height;
    } else {
      // The library counts each segment's distance from the end of the one before.
      t.abstand = c.terrain_edge_y;
      t.laenge = 100.0;
      t.hoehe = 100.0 * std::tan(c.terrain_angle * std::numbers::pi / 180.0);
    }
    if (top != nullptr) {
      t.reibungswinkel = top->friction_angle;
      t.wichte = top->soil_weight;
    }
  }
}

// Every soil layer, split at the excavation level and, where the wall needs the level of the
// free redistribution figure's last point, there too.
void active_layers(ErddruckSeite& side, const ComponentData& c, const Aushubzustand& s) {
  const int layers = layers_of(c);
  side.n_schichten = layers;
  side.schichten = new_items<ErddruckSchicht>(layers);
  const double delta_ratio = Get_Wandreibungsfaktor(c.wall_friction_active);
  for (int i = 0; i < layers; ++i) {
    const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
    ErddruckSchicht item = soil_item(b, b.thickness);
    item.delta = (b.flags & kBitDeltaA) ? b.delta_a : -1.0;
    item.delta_faktor_aktiv = delta_ratio;
    item.delta_regel = c.wall_friction_passive == kPassiveRuleSetting ? 1 : 0;
    item.k_vorgabe = item.k0_vorgabe = (b.flags & kBitKah) ? b.k_ah : -1.0;
    side.schichten[i] = item;
  }
  side.schichten = Split_Erddruck_Schichten(side.schichten, &side.n_schichten, s.excavation_level);
  const bool free_figure = s.redistribution_active != 0 && s.redistribution_figure == 4;
  const int points = std::clamp(s.redistribution_rows, 0, Max_Redistribution_Rows);
  if ((c.wall.wall_kind == kSoldierPile || free_figure) && points > 0)
    side.schichten = Split_Erddruck_Schichten(
        side.schichten, &side.n_schichten, s.redistribution_a[static_cast<std::size_t>(points - 1)]);
}

// A soil layer as an item of the passive side: its given wall friction angle, else the
// ratio of the passive setting (stored negative) or the rule of setting 5.
ErddruckSchicht passive_item(const ComponentData& c, const Bodenschicht& b, double thickness) {
  ErddruckSchicht item = soil_item(b, thickness);
  const bool delta_given = (b.flags & kBitDeltaP) != 0;
  item.delta = delta_given ? std::fabs(b.delta_p) : -1.0;
  item.delta_faktor_passiv = -Get_Wandreibungsfaktor(c.wall_friction_passive);
  item.delta_regel = !delta_given && c.wall_friction_passive == kPassiveRuleSetting ? 1 : 0;
  item.k_vorgabe = item.k0_vorgabe = (b.flags & kBitKph) ? b.k_ph : -1.0;
  return item;
}

// The soil layers below the excavation level; the first counts from that level.
void passive_layers(ErddruckSeite& side, const ComponentData& c, double t_e) {
  const int layers = layers_of(c);
  int first = 0;
  while (first < layers && c.layers[static_cast<std::size_t>(first)].bottom_level < t_e - kTolerance)
    ++first;
  side.n_schichten = layers - first;
  side.schichten = new_items<ErddruckSchicht>(side.n_schichten);
  for (int i = first; i < layers; ++i) {
    const Bodenschicht& b = c.layers[static_cast<std::size_t>(i)];
    const double thickness = i == first ? std::max(b.bottom_level - t_e, 0.0) : b.thickness;
    side.schichten[i - first] = passive_item(c, b, thickness);
  }
}

}  // namespace

double Get_Passiv_Wandreibungswinkel(const ComponentData& c, const Bodenschicht& b) {
  const ErddruckSchicht item = passive_item(c, b, b.thickness);
  return std::fabs(Calc_Erddruck_Wandreibungswinkel(0, &item));
}

int Build_Gelaendemodell(int stage) {
  ComponentData& c = *Wall_Component();
  Aushubzustand* s = stage_at(c, stage);
  if (s == nullptr) return 0;
  const int berms = std::min(berms_of(c), kMaxTerrainBerms);

  const double beta = c.terrain_angle;
  c.terrain_slope_max = beta;
  c.terrain_slope_min = beta;
  for (int k = 0; k < berms; ++k) {
    const Boeschung& b = c.berms[static_cast<std::size_t>(k)];
    const double angle = degrees(std::atan2(b.berm_height, b.berm_length));
    c.terrain_slope_max = std::max(c.terrain_slope_max, angle);
    c.terrain_slope_min = std::min(c.terrain_slope_min, angle);
  }

  Gelaendemodell& g = state.terrain;
  const double height = 100.0 * s->foot_level;
  Build_Wand_Rechteck(kWallX, g.wall_x, g.wall_y, outline_width(c.wall), height);
  Build_Gelaendeumriss(&g.count, g.x, g.y, g.wall_x, g.wall_y, stage, berms, c.berms.data(),
                       100.0 * c.terrain_edge_y, beta, 200.0);
  int four = 0;
  Build_Aushubumriss(&four, g.excavation_x, g.excavation_y, g.wall_x, g.wall_y,
                     100.0 * s->excavation_level);

  attach_parameters(c);
  c.active_side_parameters->tiefe_bis = s->foot_level;
  c.passive_side_parameters->tiefe_bis = s->foot_level;

  // The library takes the layers down to the foot: the last one reaches at least there.
  if (layers_of(c) > 0) {
    Bodenschicht& last = c.layers[static_cast<std::size_t>(layers_of(c) - 1)];
    if (s->foot_level > last.bottom_level) {
      last.thickness += s->foot_level - last.bottom_level;
      last.bottom_level = s->foot_level;
    }
  }
  return 1;
}

int Init_Load_Model(int stage, LoadModel* model, int n) {
  if (Build_Gelaendemodell(stage) == 0) return 0;
  Free_Load_Model(model);
  Alloc_Load_Model(model, n);
  return 1;
}

int Build_Erddruck_Aktivseite(int row, int stage, LoadModel* model, double factor,
                              double permanent_factor) {
  ComponentData& c = *Wall_Component();
  Aushubzustand* s = stage_at(c, stage);
  if (s == nullptr || row < 0 || row >= model->active_row_count) return 1;
  attach_parameters(c);
  c.active_side_parameters->breite_schmal = -1.0;
  c.active_side_parameters->schmal_2 = -1.0;

  ErddruckSeite& side = fresh_side(model->active_sides[static_cast<std::size_t>(row)]);
  side.anteil_aktiv = Get_Erddruck_Anteil(s->design_earth_pressure, s->design_pressure_factor);
  // The loads' share of the pressure follows the same choice as the soil's: at rest or
  // increased active, their coefficient is the blend of the at-rest and the active one
  // (DIN 4085:2011-05, 6.4.2), which the library's load switch would replace by the active
  // coefficient alone.
  side.lastschalter = side.anteil_aktiv < 1.0 ? 0 : 1;
  side.oberkante = 0.0;
  if (c.min_pressure_mode == 2) {  // DIN 4085, 6.3.1.5 for GEO-2 checks
    side.k_min_vorgabe = -1.0;
    side.faktor_min = factor;
  } else {
    side.k_min_vorgabe = c.min_pressure_coefficient;
    side.faktor_min = 1.0;
  }
  // Compaction pressure after DIN 4085:2011-05 as the lowest ordinate: down to 2 m on a
  // yielding wall, over the whole height on an unyielding one. It is a permanent earth
  // pressure and takes the permanent factor of the collective, whatever factor the minimum
  // earth pressure takes; the library scales the floor with faktor_min, so the value
  // handed over is divided by it.
  side.e_min_vorgabe = 0.0;
  if (s->compaction_pressure && side.faktor_min > 0.0)
    side.e_min_vorgabe = s->compaction_ev * permanent_factor / side.faktor_min;
  side.tiefe_e_min = s->compaction_pressure && s->wall_yielding ? 2.0 : -1.0;
  common_fields(side, c);
  side.wasserstand = s->water_level_earth_side;

  terrain_items(side, c);
  active_layers(side, c, *s);

  c.water_unit_weight_active = kWaterUnitWeight;
  c.water_unit_weight_passive = kWaterUnitWeight;
  c.seepage_gradient_active = 0.0;
  c.seepage_gradient_passive = 0.0;
  const Seepage flow = seepage(c, *s);
  if (flow.on) {
    c.seepage_gradient_active = flow.i_a;
    c.seepage_gradient_passive = flow.i_p;
    c.water_unit_weight_active = kWaterUnitWeight * (1.0 - flow.i_a);
    c.water_unit_weight_passive = kWaterUnitWeight * (1.0 - flow.i_p);
    add_buoyancy(side, kWaterUnitWeight * flow.i_a, s->foot_level + s->driving_depth_addition);
  }
  return 1;
}

int Build_Erddruck_Passivseite(int row, int stage, LoadModel* model) {
  ComponentData& c = *Wall_Component();
  Aushubzustand* s = stage_at(c, stage);
  if (s == nullptr) return 1;
  attach_parameters(c);
  ErddruckSeitenparameter& p = *c.passive_side_parameters;
  if (c.wall.wall_kind == kSoldierPile) {
    // The piles act as narrow earth bodies: their width and the clear spacing between them.
    const double foot = c.wall.girder_foot_width > 0.0 ? c.wall.girder_foot_width
                                                       : c.wall.girder_width;
    p.breite_schmal = foot / 1000.0;
    p.schmal_2 = c.wall.girder_spacing - p.breite_schmal;
  } else {
    p.breite_schmal = -1.0;
    p.schmal_2 = -1.0;
  }
  if (row < 0 || row >= model->passive_row_count) return 1;

  ErddruckSeite& side = fresh_side(model->passive_sides[static_cast<std::size_t>(row)]);
  const double t_e = s->excavation_level;
  side.anteil_aktiv = 1.0;
  side.oberkante = t_e;
  side.e_min_vorgabe = 0.0;
  side.tiefe_e_min = -1.0;
  side.k_min_vorgabe = 0.0;
  side.faktor_min = 1.0;
  common_fields(side, c);
  side.wasserstand = s->water_level_air_side;

  passive_layers(side, c, t_e);
  if (c.wall.wall_kind == kSoldierPile)
    side.schichten = Split_Erddruck_Schichten(side.schichten, &side.n_schichten, p.tiefe_bis - t_e);

  const Seepage flow = seepage(c, *s);
  c.seepage_heave_weight = 1e100;
  if (flow.on) {
    c.seepage_gradient_active = flow.i_a;
    c.seepage_gradient_passive = flow.i_p;
    c.seepage_heave_weight = add_buoyancy(side, kWaterUnitWeight * flow.i_p,
                                          s->foot_level + s->driving_depth_addition);
  }
  return 1;
}
