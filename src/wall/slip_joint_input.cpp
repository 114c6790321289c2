// The input of the deep slip joint check of a stage (slip_joint_input.h): the wall, its
// terrain, soil and anchors and the load collectives of the running check in the record the
// check of the geotechnical library reads.
#include "wall/slip_joint_input.h"

#include <array>
#include <cmath>
#include <numbers>

#include "base/memory.h"
#include "component/component.h"
#include "earthpressure/earth_side.h"
#include "loads/load_model.h"
#include "wall/beam_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/geometry.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"

namespace {

constexpr int kDin1976 = 0;
constexpr int kGroutedAnchor = 0;
constexpr int kContinuousAnchorWall = 1;
constexpr int kSurfaceLoad = 0;
constexpr int kComponentH = 3;
constexpr int kComponentV = 4;
constexpr double kZero = 1e-5;
constexpr double kFarEnd = 100.0;  // m: where the terrain and an unlimited load end

// One record per stage; the calculation of a stage fills its own.
constexpr std::array<GleitfugeDaten, Max_Stages>& records = wall_state.slip_joints;

double at(const std::vector<double>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

bool factors_given(const ErgebnisZeile& row, int j) {
  const auto i = static_cast<std::size_t>(j);
  return i < row.factor1.size() && i < row.factor2.size() && std::fabs(row.factor1[i]) >= kZero &&
         std::fabs(row.factor2[i]) >= kZero;
}

// The surface loads of row u on the terrain, unfactored, as surcharges of the collective.
void surcharges(const Ergebnisgruppe& group, int u, int stage, GleitfugeLastkollektiv* k) {
  ErddruckLastelement* items = nullptr;
  std::vector<int> settings;
  int count = 0, second = 0;
  const int n = Count_All_Lastfall(Cur_Einwirkungsgruppe);
  for (int j = 0; j < n; ++j) {
    Lastfall* lf = Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, j);
    const LastfallSettings* ls = Get_LastfallSettings(lf);
    if (ls == nullptr || !Get_Lastfall_Aushub_Flag(j, stage) ||
        !factors_given(group.rows[static_cast<std::size_t>(u)], j))
      continue;
    for (int32_t p = 0; p < Count_Lastbild(lf); ++p) {
      const Lastbild* picture = Get_Lastbild(lf, p);
      if (!picture || !picture->table || picture->table->kind_id != kLastbildDatenType) continue;
      const auto* d = static_cast<const LastbildDaten*>(picture->record);
      if (d == nullptr || d->ints[0] != kSurfaceLoad) continue;
      // A load on the excavation floor stands in front of the wall, off the slip body.
      if (d->ints[kLbReference] == 0) continue;
      items =
          Add_Flaechenlast_Elemente(Make_Flaechenlast(*d, ls->s[0], 1.0), items, &count, &second);
      settings.resize(static_cast<std::size_t>(count), ls->s[0]);
    }
  }
  k->n_auflasten = count;
  Create_Gleitfuge_Wertetripel(0, &k->tripel);
  k->n_tripel = 0;
  Create_Gleitfuge_Auflasten(count, &k->auflasten);
  for (int i = 0; i < count; ++i) {
    const ErddruckLastelement& e = items[i];
    GleitfugeAuflast& a = k->auflasten[i];
    a.staendig = settings[static_cast<std::size_t>(i)] == 0 ? 1 : 0;
    a.x1 = e.x_anfang;
    a.x2 = e.x_ende < 0.0 ? kFarEnd : e.x_ende;
    a.y1 = e.tiefe + e.tiefe_unten;
    a.y2 = e.tiefe + e.anstieg;
    a.q = e.q1;
  }
  Free_Block(&items);
}

}  // namespace

GleitfugeDaten* Get_Gleitfuge_Daten(int stage) {
  return stage >= 0 && stage < Max_Stages ? &records[static_cast<std::size_t>(stage)] : nullptr;
}

int Nachweis_Tiefe_Gleitfuge_Wand(const Ergebnisgruppe* group, const LoadModel* model, int stage) {
  const ComponentData& c = *Wall_Component();
  const Aushubzustand& s = c.stages[static_cast<std::size_t>(stage)];
  GleitfugeDaten* d = Get_Gleitfuge_Daten(stage);
  const double beta = c.terrain_angle;
  const bool sloped = std::fabs(beta) >= kZero;
  const bool distance = std::fabs(c.terrain_edge_y) >= kZero;
  const double slope_rise = kFarEnd * std::tan(beta * std::numbers::pi / 180.0);
  const int berms = std::min(c.berm_count, static_cast<int>(c.berms.size()));
  const int soils = std::min(c.layer_count, static_cast<int>(c.layers.size()));

  std::vector<int> anchors;  // indices of the anchors active in the stage
  for (int i = 0; i < c.anchor_count; ++i)
    if (Is_Anker_Aktiv(c, s, i)) anchors.push_back(i);
  int steps = (distance ? 1 : 0) + (sloped ? 1 : 0);
  for (int b = 0; b < berms; ++b)
    steps += c.berms[static_cast<std::size_t>(b)].berm_start_y > 0.0 ? 2 : 1;
  const int layers = berms + (sloped ? 1 : 0) + soils;
  const int n = group != nullptr ? static_cast<int>(group->rows.size()) : 0;
  const int na = static_cast<int>(anchors.size());

  Free_Gleitfuge_Daten(d);
  Init_Gleitfuge_Daten(d, steps, layers, na, n);

  // Terrain steps, and the far end's height (negative upwards).
  int k = 0;
  double far_end = 0.0;
  auto step = [&](double dx, double dy) {
    d->dx[k] = dx;
    d->dy[k++] = dy;
  };
  for (int b = 0; b < berms; ++b) {
    const Boeschung& berm = c.berms[static_cast<std::size_t>(b)];
    if (berm.berm_start_y > 0.0) step(berm.berm_start_y, 0.0);
    step(berm.berm_length, -berm.berm_height);
    far_end -= berm.berm_height;
  }
  if (distance) step(c.terrain_edge_y, 0.0);
  if (sloped) {
    step(kFarEnd, -slope_rise);
    far_end -= slope_rise;
  }

  // Soil: the slope's wedge and the berms with the top layer's values, then the layers.
  const Bodenschicht* top = soils > 0 ? &c.layers[0] : nullptr;
  int l = 0;
  auto layer = [&](double thickness, double weight, const Bodenschicht* soil) {
    GleitfugeSchicht& g = d->schichten[l++];
    g.dicke = thickness;
    g.wichte = weight;
    g.wichte_auftrieb = soil != nullptr ? soil->buoyant_weight : 0.0;
    g.phi = soil != nullptr ? soil->friction_angle : 0.0;
    g.kohaesion = soil != nullptr ? soil->cohesion : 0.0;
    g.delta_faktor = c.anchor_wall_friction;
  };
  if (sloped) layer(slope_rise, c.terrain_unit_weight, top);
  for (int b = 0; b < berms; ++b) {
    const Boeschung& berm = c.berms[static_cast<std::size_t>(b)];
    layer(berm.berm_height, berm.berm_unit_weight, top);
  }
  for (int i = 0; i < soils; ++i) {
    const Bodenschicht& soil = c.layers[static_cast<std::size_t>(i)];
    layer(soil.thickness, soil.soil_weight, &soil);
  }

  d->norm = c.standard;
  d->oberkante = far_end;
  d->wasserstand = s.water_level_earth_side;
  d->wandneigung = 0.0;
  double previous = 0.0;
  for (int a = 0; a < na; ++a) {
    const Anker& z = c.anchors[static_cast<std::size_t>(anchors[static_cast<std::size_t>(a)])];
    GleitfugeAnker& g = d->anker[a];
    g.art = z.anchor_type == kGroutedAnchor ? 0 : 1;
    g.tiefe_schritt = z.anchor_level - previous;
    previous = z.anchor_level;
    g.abstand = z.anchor_spacing;
    g.laenge = z.anchor_length_k + z.anchor_length_r;
    g.ohne_wandreibung = c.anchor_dialog_value;
    g.neigung = z.anchor_angle;
    g.verankerung_min = z.anchor_length_r;
    g.laenge_verlust = 0.0;
    g.verpresslaenge = z.anchor_length_r;
    if (z.anchor_type == kContinuousAnchorWall) g.durchgehend = 1;
    g.platte_breite = z.anchor_value_9;
    g.platte_hoehe = z.anchor_value_10;
  }

  Build_Gelaendemodell(stage);
  for (int u = 0; u < n; ++u) {
    surcharges(*group, u, stage, &d->kollektive[u]);
    const ErgebnisZeile& row = group->rows[static_cast<std::size_t>(u)];
    for (int a = 0; a < na; ++a) {
      const int i = anchors[static_cast<std::size_t>(a)];
      const Anker& z = c.anchors[static_cast<std::size_t>(i)];
      double h = 0.0, v = 0.0;
      if (!Get_Support_Value_At(u, kComponentH, z.anchor_level, &h) ||
          !Get_Support_Value_At(u, kComponentV, z.anchor_level, &v))
        return -1;
      const double force = std::sqrt(h * h + v * v) * z.anchor_spacing;
      d->ankerkraft_k[u * na + a] = force;
      d->ankerkraft_d[u * na + a] = c.standard == kDin1976 ? force : at(row.slots, i);
    }
    d->sicherheit[u] = c.standard == kDin1976 ? 1.5 : model->passive_factor;
    d->e_ah[u] = at(model->active_resultant.e_h, u);
    d->e_av[u] = at(model->active_resultant.e_v, u);
    d->tiefe_querkraft_null[u] = at(model->collected_values[4], u);
    if (u < static_cast<int>(model->active_sides.size()))
      d->seitenwert = model->active_sides[static_cast<std::size_t>(u)].k_min_vorgabe;
  }

  const WallData& w = c.wall;
  switch (w.wall_kind) {
    case 0:
      d->alle_kollektive = w.sheet_pile_options & 1;
      break;
    case 1:
      d->alle_kollektive = w.soldier_design & 1;
      break;
    case 2:
      d->alle_kollektive = w.bored_pile_options & 1;
      break;
    default:
      break;
  }
  return 0;
}

void Reset_Slip_Joint_Input() {
  for (GleitfugeDaten& d : records) Free_Gleitfuge_Daten(&d);
}
