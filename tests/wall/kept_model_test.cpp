// The load models kept between the checks of a stage: a kept model answers only a build from
// the same inputs, and taking it leaves the model and the state as the build would.
#include <cstring>
#include <functional>
#include <vector>

#include "earthpressure/layer_table.h"
#include "geotech/safety_factors.h"
#include "wall/erddruck_model.h"
#include "wall/kept_model.h"
#include "wall/load_model.h"
#include "wall/wall_state.h"
#include "wall_support.h"

namespace {

bool same_records(const ErddruckSchichtErgebnis* a, const ErddruckSchichtErgebnis* b, int n) {
  return n == 0 || std::memcmp(a, b, sizeof *a * static_cast<std::size_t>(n)) == 0;
}

// Every row's records, counts and resultants, byte for byte.
bool same_model(const LoadModel& a, const LoadModel& b) {
  if (a.active_row_count != b.active_row_count || a.passive_counts != b.passive_counts ||
      a.active_counts != b.active_counts || a.collected_active_counts != b.collected_active_counts ||
      a.collected_vertical_counts != b.collected_vertical_counts ||
      a.passive_factor != b.passive_factor || a.active_resultant.e_h != b.active_resultant.e_h ||
      a.passive_resultant.z_e != b.passive_resultant.z_e || a.active_names != b.active_names)
    return false;
  for (std::size_t r = 0; r < a.active_counts.size(); ++r)
    if (!same_records(a.active_results[r], b.active_results[r], a.active_counts[r]) ||
        !same_records(a.passive_results[r], b.passive_results[r], a.passive_counts[r]) ||
        !same_records(a.collected_active[r], b.collected_active[r], a.collected_active_counts[r]) ||
        !same_records(a.collected_vertical[r], b.collected_vertical[r],
                      a.collected_vertical_counts[r]))
      return false;
  return true;
}

// The arguments of one build.
struct Args {
  int stage = 0, a = 1;
  double b = -1.0, c = 1.0;
  int cut = 0, flag = 1;
};

class KeptModels : public WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    group = Ergebnisgruppe{"GEO-2", 0, 0, {}};
    safety = Sicherheitsbeiwerte2010{};
    Init_Sicherheitsbeiwerte_2010(&safety, 1, 1, kSbWallFlags);
    c.safety_factors = &safety;
    c.standard = 2;
    c.wall.wall_kind = 0;
    c.wall.height = 400.0;
    for (Aushubzustand* s : {&c.stages[0], &c.stages[1]}) {
      s->foot_level = 10.0;
      s->excavation_level = 6.0;
      s->driving_depth_addition = 0.5;
    }
    c.layers.emplace_back();
    Bodenschicht& b = c.layers.back();
    Init_Bodenschicht(&b);
    b.thickness = b.bottom_level = 12.0;
    b.friction_angle = 30.0;
    b.soil_weight = 18.0;
    b.buoyant_weight = 10.0;
    c.layer_count = 1;
    Lastfall* soil = Get_Lastfall(Action(0, 2, {"Boden"}), 0);
    Settings(soil).s[kSettingAushub] = 1;
    Settings(soil).s[kSettingAushub + 1] = 1;
    Init_LastbildDaten(2, Add_LastbildDaten(soil));
    surcharge = Surface(10.0);
    group.rows.resize(2);
    group.rows[0].factor1 = {1.35, 1.5};
    group.rows[1].factor1 = {1.0, 0.0};
    for (ErgebnisZeile& r : group.rows) r.factor2 = {1.0, 1.0};
    // The stage's foot iteration has built its models before any check asks: the side
    // parameters are attached and the citation slots hold the stage's formulas.
    build(&fresh);
  }
  void TearDown() override {
    for (LoadModel* m : {&first, &second, &fresh}) Free_Load_Model(m);
    WallTest::TearDown();
  }
  void build_or_take(LoadModel* m, const Args& x = {}) {
    Build_Or_Take_Erddruck_Model(x.stage, &group, m, x.a, x.b, x.c, x.cut, x.flag);
  }
  static int hits_so_far() { return wall_state.kept_models.hits; }
  void build(LoadModel* m, const Args& x = {}) {
    Build_Erddruck_Model(x.stage, &group, m, x.a, x.b, x.c, x.cut, x.flag);
  }

  Sicherheitsbeiwerte2010 safety{};
  Ergebnisgruppe group{"GEO-2", 0, 0, {}};
  LoadModel first, second, fresh;
  LastbildDaten* surcharge = nullptr;
};

}  // namespace

// A model kept after its reader is what the next build from the same inputs gets, and taking
// it puts back what its build left: here the factors of the last model, which a build with
// another divisor changed in between.
TEST_F(KeptModels, TheSameInputsTakeTheKeptModelAndWhatItsBuildLeft) {
  build_or_take(&first);
  const double divisor = wall_state.erddruck_model.passive_divisor;
  const double factor = wall_state.erddruck_model.active_factor;
  build(&fresh);
  Keep_Erddruck_Model(&second);  // not the target of the last build: nothing is kept
  Keep_Erddruck_Model(&first);
  EXPECT_EQ(first.active_row_count, 0);  // the kept model has left its slot

  build(&fresh, {.b = 2.5});
  ASSERT_NE(wall_state.erddruck_model.passive_divisor, divisor);
  const int hits = hits_so_far();
  build_or_take(&second);
  EXPECT_EQ(hits_so_far(), hits + 1);
  EXPECT_EQ(wall_state.erddruck_model.passive_divisor, divisor);
  EXPECT_EQ(wall_state.erddruck_model.active_factor, factor);
  build(&fresh);
  EXPECT_TRUE(same_model(second, fresh));

  // Taken once, it is gone until a reader keeps it again; only the model of the last
  // request can be kept, and a forgotten one answers nothing.
  build_or_take(&first);
  EXPECT_EQ(hits_so_far(), hits + 1);
  Keep_Erddruck_Model(&second);
  Keep_Erddruck_Model(&first);
  build_or_take(&second);
  EXPECT_EQ(hits_so_far(), hits + 2);
  Keep_Erddruck_Model(&second);
  Forget_Kept_Erddruck_Models();
  build_or_take(&first);
  EXPECT_EQ(hits_so_far(), hits + 2);
  Keep_Erddruck_Model(&first);  // left to the reset, which frees it
}

// Every input the build reads, changed after the model was kept, makes the next request
// build anew (and get the model of the changed inputs); what the build does not read, or
// writes before it reads it, leaves the kept model valid, and the foot forces the foot
// check set after the model was kept stay when it is taken.
TEST_F(KeptModels, EveryInputOfTheBuildIsInTheKey) {
  struct Case {
    const char* input;
    std::function<void(Args&)> change;
    bool builds_again = true;
  };
  const Case cases[] = {
      {"foot level", [this](Args&) { c.stages[0].foot_level = 10.5; }},
      {"allowance", [this](Args&) { c.stages[0].driving_depth_addition = 0.6; }},
      {"excavation", [this](Args&) { c.stages[0].excavation_level = 5.5; }},
      {"stage", [](Args& x) { x.stage = 1; }},
      {"water pressure", [](Args& x) { x.a = 0; }},
      {"divisor", [](Args& x) { x.b = 1.4; }},
      {"soldier factor", [](Args& x) { x.c = 0.8; }},
      {"cut", [](Args& x) { x.cut = 1; }},
      {"flag", [](Args& x) { x.flag = 0; }},
      {"layer", [this](Args&) { c.layers[0].friction_angle = 32.5; }},
      {"wall", [this](Args&) { c.wall.wall_kind = 1; }},
      {"row factor", [this](Args&) { group.rows[1].factor1[1] = 1.5; }},
      {"rows", [this](Args&) { group.rows.pop_back(); }},
      {"group", [this](Args&) { group.name = "SLS"; }},
      {"load case", [this](Args&) { Surface(5.0); }},
      {"load", [this](Args&) { surcharge->values[kLbQ] = 12.5; }},
      {"redistribution of a case", [this](Args&) { Set_Lastfall_Umlagerung(1, 1); }},
      {"case in the stage",
       [this](Args&) { Settings(Get_Lastfall_By_Index(Cur_Einwirkungsgruppe, 1)).s[kSettingAushub] = 0; }},
      {"safety factors",
       [this](Args&) { safety.resistances[0] = safety.resistances[0] + 0.1; }},
      {"side parameter", [this](Args&) { c.passive_side_parameters->bezugstiefe = 1.0; }},
      {"rules' edition", [](Args&) { Set_Erddruck_Regeljahr(2021); }},
      {"seepage of another depth",
       [this](Args&) { c.water_unit_weight_active = 3.0; }, false},
  };
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    Args x;
    build_or_take(&first);
    Keep_Erddruck_Model(&first);
    k.change(x);
    const ComponentData before = c;
    const int hits = hits_so_far();
    build_or_take(&second, x);
    EXPECT_EQ(hits_so_far(), hits + (k.builds_again ? 0 : 1)) << k.input;
    const ComponentData taken = c;
    c = before;
    build(&fresh, x);
    EXPECT_TRUE(same_model(second, fresh)) << k.input;
    EXPECT_EQ(taken.water_unit_weight_active, c.water_unit_weight_active) << k.input;
    EXPECT_EQ(taken.layers[0].bottom_level, c.layers[0].bottom_level) << k.input;
  }
}
