// The characteristic earth-pressure model of a stage (Build_Erddruck_Lastfaelle,
// earth_model.h): one row per load case active in the stage that holds a load, each side's
// loads unfactored, its ordinate rows and its resultant. The print list of the
// characteristic loads (the foot-support check's chapter) reads it. Owns no module state.
//
// The resultants are kept as diagram values in the terrain model's cm: the active horizontal
// force negated, the depths of the points of action as y below the wall head.
#include <cstring>
#include <vector>

#include "component/component.h"
#include "base/calc_parts.h"
#include "earthpressure/side_coefficients.h"
#include "earthpressure/side_ordinates.h"
#include "loads/load_model.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"
#include "wall/earth_model.h"
#include "wall/load_model.h"

namespace {

constexpr int kSoldierPile = 1;

void set_name(char* field, std::size_t size, const char* text) {
  std::memset(field, 0, size);
  std::strncpy(field, text != nullptr ? text : "", size - 1);
}

// The side's records merged into ordinate rows, and their resultant.
void side_rows(int aktiv, int row, LoadModel* model) {
  Calc_Load_Model_Seite(aktiv, row, model);
  Calc_Load_Model_Resultierende(model, row, aktiv);
}

void to_diagram(int aktiv, int row, LoadModel* model) {
  const Gelaendemodell& g = Get_Gelaendemodell();
  const auto r = static_cast<std::size_t>(row);
  ErddruckResultanten& res = aktiv ? model->active_resultant : model->passive_resultant;
  res.z_e[r] = 100.0 * res.z_e[r] - g.wall_y[4];
  if (aktiv) {
    res.e_h[r] = -res.e_h[r];
    res.x_v[r] = 100.0 * res.x_v[r] + g.wall_x[5];
  } else {
    res.x_v[r] = (g.wall_x[4] + g.wall_x[5]) / 2.0;
  }
}

}  // namespace

void Calc_Load_Model_Seite(int aktiv, int row, LoadModel* model) {
  const ComponentData& c = *Wall_Component();
  const auto r = static_cast<std::size_t>(row);
  const ErddruckSeite& side = aktiv ? model->active_sides[r] : model->passive_sides[r];
  const ErddruckSeitenparameter* params =
      aktiv ? c.active_side_parameters : c.passive_side_parameters;
  int& count = aktiv ? model->active_counts[r] : model->passive_counts[r];
  ErddruckSchichtErgebnis*& results = aktiv ? model->active_results[r] : model->passive_results[r];
  int& table_rows = aktiv ? model->active_table_rows : model->passive_table_rows;
  ErddruckSchichtErgebnis*& table = aktiv ? model->active_table : model->passive_table;
  Free_Erddruck_Schichtergebnisse(table_rows, &table);
  table_rows = 0;
  count = Calc_Erddruck_Seite(aktiv, &side, params, count, &results, &table_rows, &table);
}

int Build_Erddruck_Lastfaelle(int stage, LoadModel* model) {
  Calc_Part_Scope timed(kPartEarthPressure);
  std::vector<int> cases;
  const int all = Cur_Einwirkungsgruppe != nullptr ? Get_Lastfall_Count() : 0;
  for (int i = 0; i < all; ++i) {
    const Lastfall* lf = Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, i);
    if (lf != nullptr && Get_Lastfall_Aushub_Flag(i, stage) != 0 && Count_Lastbild(lf) > 0)
      cases.push_back(i);
  }
  if (Init_Load_Model(stage, model, static_cast<int>(cases.size())) == 0) return 0;
  const ComponentData& c = *Wall_Component();
  const double excavation = c.stages[static_cast<std::size_t>(stage)].excavation_level;

  for (int k = 0; k < static_cast<int>(cases.size()); ++k) {
    const auto r = static_cast<std::size_t>(k);
    const int lastfall = cases[r];
    char* active_name = model->active_names[r].data();
    char* passive_name = model->passive_names[r].data();

    Build_Erddruck_Aktivseite(k, stage, model, 1.0, 1.0);
    // The compaction pressure belongs to the soil: the table of a load shows the load's own
    // pressure.
    if (!Lastfall_Mit_Bodeneigengewicht(lastfall, stage)) model->active_sides[r].e_min_vorgabe = 0.0;
    model->water_rows[r] =
        Lastfall_Mit_Wasserdruck(lastfall, stage) && !Lastfall_Mit_Bodeneigengewicht(lastfall, stage);
    const bool active = Add_Lastfall_Aktiv(k, stage, model, lastfall, 1.0, 1) != 0;
    set_name(active_name, kActiveNameSize, active ? Get_Lastfall_Name(lastfall) : "");
    if (active) {
      Calc_Lasten_Aktiv(k, model, 1.0);
      side_rows(1, k, model);
      to_diagram(1, k, model);
    }

    Build_Erddruck_Passivseite(k, stage, model);
    const bool passive = Add_Lastfall_Passiv(k, stage, model, lastfall, 1.0) != 0;
    set_name(passive_name, kPassiveNameSize, passive ? "Erdwiderstand" : "");
    if (passive) {
      Calc_Lasten_Passiv(k, model, 1.0);
      side_rows(0, k, model);
      to_diagram(0, k, model);
    }

    if (c.wall.wall_kind == kSoldierPile) {
      // The cut computes the resultant afresh in metres: back into diagram values.
      Cut_Erddruck_Aktiv(model, k, excavation);
      if (active) to_diagram(1, k, model);
    }
  }
  return 0;
}
