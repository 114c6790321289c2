// The page state of the member option pages (see page_state.h).
//
// Module state: `page`, the one page state of the run.
//
// Fields are reached by name (Bemop_Fields), so that the DIN 1045-1 and EC 2 blocks go
// through the same code with their prefix: code 0 is "din_", code 1 "ec_". The store writes
// its groups in an order of its own (kStoreOrder), which differs in places from the copy
// groups of the record: the steel copies, for instance, belong to the shear group here.
#include "concrete/page_state.h"

#include <cstring>
#include <initializer_list>
#include <string>

#include "base/alloc.h"
#include "concrete/material.h"
#include "concrete/material_lists.h"
#include "concrete/material_maps.h"
#include "concrete/normalisation.h"
#include "platform/winlib/environment.h"

namespace {

using B = Bemessungsoptionen;

OptionPageState page{};

const char* const kPrefix[2] = {"din_", "ec_"};

// The value of a field as double (ints converted) and its setter; unknown names are a
// programming error caught by the tests of every rule, and read as 0.
double get(const B& r, const std::string& name) {
  const BemopField* f = Find_Bemop_Field(name.c_str());
  if (f == nullptr) return 0;
  return f->i ? r.*f->i : r.*f->d;
}

void put(B& r, const std::string& name, double value) {
  const BemopField* f = Find_Bemop_Field(name.c_str());
  if (f == nullptr) return;
  if (f->i) r.*f->i = static_cast<int32_t>(value);
  else r.*f->d = value;
}

// Rounding of a page value shown as a real into an int field.
int whole(double v) { return static_cast<int>(v + 0.1); }

enum class Geometry { Circular, TwoSided, FourSided };

// What the host application, the module level and the member kind decide.
struct Switches {
  int app;    // 114 and 115 as 104 and 105
  bool mark;  // the application was 114 or 115
  int c;      // list variant of the class and steel lists
  int level;
  int kind;
  bool no_geometry_load;   // A
  bool no_geometry_store;  // B
  Geometry geometry;       // D
  bool alpha_085;          // E
  bool no_first_crack;     // F
  bool joint_kept;         // level 2 and above
  bool joint_loaded;
};

Switches switches(int kind) {
  Switches s{};
  const int app = CurOb_Application_Number();
  s.mark = app == 114 || app == 115;
  s.app = app == 114 ? 104 : app == 115 ? 105 : app;
  const int n = s.app;
  s.c = n == 32 || n == 56 ? 2 : s.mark ? 4 : n == 94 ? 7 : 1;
  s.level = Get_Bemop_Level();
  s.kind = kind;
  s.no_geometry_load = n == 32 || n == 33 || n == 35 || n == 84;
  s.no_geometry_store = n == 33 || n == 35 || n == 84;
  if (kind == 4) s.geometry = Geometry::Circular;
  else if (kind == 5) s.geometry = Geometry::TwoSided;
  else if (n == 56 || n == 105 || n == 242) s.geometry = Geometry::FourSided;
  else s.geometry = Geometry::TwoSided;
  s.alpha_085 = n == 32 || n == 58 || n == 94;
  s.no_first_crack = n == 242;
  if (s.level >= 2) {
    s.joint_kept = n == 32 || (n == 220 && kind == 3);
    s.joint_loaded = s.joint_kept || ((n == 104 || n == 220) && (kind == 1 || kind == 2));
  }
  return s;
}

bool round_member(int kind) { return kind == 4 || kind == 5; }

// Names of a code block: "din_x" or "ec_x".
struct Code {
  int k;
  std::string operator()(const char* suffix) const { return std::string(kPrefix[k]) + suffix; }
};

// The fields the page state does not hold.
bool outside_page(const char* name) {
  static const char* const kOutside[] = {"owner_index", "copy_mask", "ec_alpha", "din_crack_reserved",
                                         "din_fyk_2", "din_ftk_2", "din_eps_su_2", "din_es_2",
                                         "ec_fyk_2", "ec_ftk_2", "ec_eps_su_2", "ec_es_2"};
  if (std::strncmp(name, "reserved_", 9) == 0) return true;
  for (const char* n : kOutside)
    if (std::strcmp(name, n) == 0) return true;
  return false;
}

// The class, steel and material values of a code block: not check settings, so a transfer
// between the codes leaves them.
bool material_suffix(const char* suffix) {
  static const char* const kMaterial[] = {
      "concrete_class", "long_steel", "shear_steel", "concrete_from_material", "density", "fck",
      "alpha", "eps_c2", "eps_c2u", "n", "ecm", "concrete_value", "strut_degrees", "fyk", "ftk",
      "eps_su", "es", "fyk_2", "ftk_2", "eps_su_2", "es_2"};
  for (const char* m : kMaterial)
    if (std::strcmp(suffix, m) == 0) return true;
  return false;
}

// The strength a stress limit refers to: minus f_ck of the class (or of the free entry),
// f_yk of the steel (or of the free entry).
double concrete_reference(const B& v, Code c, const Switches& s) {
  return Get_fck_Of_List_Position(int(get(v, c("concrete_class"))), get(v, c("fck")), s.c);
}
double steel_reference(const B& v, Code c, const Switches& s) {
  return Get_fyk_Of_List_Position(int(get(v, c("long_steel"))), get(v, c("fyk")), s.c);
}

// factor := limit / reference, kept when the reference is 0 (an empty free entry).
void factor_of(B& v, const std::string& factor, const std::string& limit, double reference) {
  if (reference != 0) put(v, factor, get(v, limit) / reference);
}

bool in(int v, std::initializer_list<int> values) {
  for (int x : values)
    if (x == v) return true;
  return false;
}

// Loads the page values of code block `to` from the record's fields of block `from`, with
// their display forms; checks_only leaves the class, steel and material values.
void load_code(const B& r, int from, int to, const Switches& s, bool checks_only) {
  const Code f{from}, t{to};
  B& v = page.v;
  const std::size_t skip = std::strlen(kPrefix[from]);
  for (int k = 0; k < Bemop_Field_Count; ++k) {
    const BemopField& field = Bemop_Fields[k];
    if (field.groups == 0 || std::strncmp(field.name, kPrefix[from], skip) != 0) continue;
    const char* suffix = field.name + skip;
    const std::string target = t(suffix);
    if (Find_Bemop_Field(target.c_str()) == nullptr || outside_page(target.c_str())) continue;
    if (checks_only && material_suffix(suffix)) continue;
    put(v, target, get(r, field.name));
  }
  const auto rec = [&](const char* suffix) { return get(r, f(suffix)); };

  const int induction = int(rec("k_induction"));
  put(v, t("k_induction"), induction < 2 ? induction : 2);
  page.k_induction_on[to] = s.no_first_crack ? 0 : induction < 3;
  const int method = int(rec("crack_method"));
  put(v, t("crack_method"), method == 1 ? 0 : method == 4 ? 1 : method);
  if (!checks_only) {
    put(v, t("eps_c2"), -rec("eps_c2"));
    put(v, t("eps_c2u"), -rec("eps_c2u"));
    page.strut_degrees_auto[to] = rec("strut_degrees") < 0.1;
  }
  const int e1 = int(rec("exposure_1")), e2 = int(rec("exposure_2")), e3 = int(rec("exposure_3"));
  page.exposure_on[to] = e1 > 0;
  page.exposure_index[to][0] = e1 > 0 ? e1 - 1 : 0;
  page.exposure_index[to][1] = e2 < 1 ? 10 : e2 - 1;
  page.exposure_index[to][2] = e3 < 1 ? 4 : e3 - 1;
  put(v, t("flange_share"), rec("flange_share") * 100);
  page.fire_minutes[to] = rec("fire_minutes");
  page.fire_zones[to] = rec("fire_zones");
  page.fatigue_bar_dia[to] = rec("fatigue_bar_dia");
  for (const char* one_based : {"aggregate", "steel_make", "conductivity", "strength_reduction"})
    put(v, t(one_based), rec(one_based) + 1);
  for (const char* negated : {"min_vrdct_on", "fire_mean_temps"}) put(v, t(negated), !rec(negated));
  const int sides = int(rec("fire_sides"));
  for (int bit = 0; bit < 4; ++bit) page.fire_side[to][bit] = (sides >> bit) & 1;
  page.edge_zone_2_on[to] = rec("edge_zone_2") > 0.01;
  page.basic_spacing_on[to] = rec("basic_spacing") > 0.001;
  put(v, t("efficiency"), round_member(s.kind) ? rec("efficiency") : 1.0);
  if (s.app == 84) put(v, t("fatigue_on"), 0);
  if (s.app == 80) put(v, t("shear_min_on"), !rec("shear_min_on"));
  if (in(s.app, {32, 33, 35, 56, 58, 84, 94, 104}))
    put(v, t("min_reinf_rule"), rec("min_reinf_rule") > 0);

  // The joint settings: shown as the record has them only where the application edits them.
  put(v, t("joint_angle"), s.app == 80 || s.joint_kept ? rec("joint_angle") : 90);
  put(v, t("joint_on"), s.joint_loaded ? rec("joint_on") : 0);
  const bool avoid = s.app == 80 || (s.kind == 7 && s.app == 32) || s.joint_kept;
  put(v, t("avoid_shear_reinf"), avoid ? rec("avoid_shear_reinf") : 0);
  if (!checks_only && !s.joint_kept && get(v, t("shear_steel")) > Get_Buegel_Frei_Position(s.c, 0))
    put(v, t("shear_steel"), 2);

  // Stress limits and factors: the one the record keeps decides the other.
  if (int(get(v, t("stress_as_factor"))) == 1) {
    put(v, t("conc_stress_limit"), concrete_reference(v, t, s) * get(v, t("conc_stress_factor")));
    put(v, t("steel_stress_limit"), steel_reference(v, t, s) * get(v, t("steel_stress_factor")));
  } else {
    factor_of(v, t("conc_stress_factor"), t("conc_stress_limit"), concrete_reference(v, t, s));
    factor_of(v, t("steel_stress_factor"), t("steel_stress_limit"), steel_reference(v, t, s));
  }
  page.creep_auto[to] = page.shrinkage_auto[to] = 0;
}

void load_geometry(const B& r, const Switches& s) {
  B& v = page.v;
  switch (s.geometry) {
    case Geometry::Circular:
      v.axis_1 = r.axis_1;
      v.basic_reinf_1 = r.basic_reinf_1;
      v.spiral_on = r.spiral_on;
      v.spiral_dw = r.spiral_dw;
      v.spiral_bar = r.spiral_bar;
      v.spiral_pitch = r.spiral_pitch;
      v.spiral_length = r.spiral_length;
      v.arrangement = 1;
      v.axis_3 = 0;
      v.basic_reinf_3 = 0;
      break;
    case Geometry::TwoSided:
      v.axis_1 = r.axis_1;
      v.axis_3 = r.axis_3;
      v.basic_reinf_1 = r.basic_reinf_1;
      v.basic_reinf_3 = r.basic_reinf_3;
      v.arrangement = r.arrangement;
      v.spiral_on = 0;
      break;
    case Geometry::FourSided:
      v.axis_1 = r.axis_1;
      v.axis_2 = r.axis_2;
      v.axis_3 = r.axis_3;
      v.axis_4 = r.axis_4;
      v.basic_reinf_1 = r.basic_reinf_1;
      v.basic_reinf_2 = r.basic_reinf_2;
      v.basic_reinf_3 = r.basic_reinf_3;
      v.basic_reinf_4 = r.basic_reinf_4;
      v.arrangement = r.arrangement;
      v.beff_start = r.beff_start;
      page.beff_end = r.beff_start + r.beff_increase;
      page.beff_varies = r.beff_increase != 0;
      v.transverse_ratio = r.transverse_ratio;
      v.spiral_on = r.spiral_on;
      break;
  }
  v.max_reinf_ratio = r.max_reinf_ratio;
  v.stirrup_basic = r.stirrup_basic;
}

void load_d88(const B& r, const Switches& s) {
  B& v = page.v;
  for (int k = 0; k < Bemop_Field_Count; ++k)
    if (std::strncmp(Bemop_Fields[k].name, "d88_", 4) == 0)
      put(v, Bemop_Fields[k].name, get(r, Bemop_Fields[k].name));
  page.d88_full_shear_on = r.d88_full_shear == 1 || r.d88_full_shear == 2;
  page.d88_full_shear_zone = r.d88_full_shear == 2 ? 1 : 2;
  v.d88_first_crack = r.d88_first_crack < 2 ? r.d88_first_crack : 2;
  page.d88_first_crack_on = s.no_first_crack ? 0 : r.d88_first_crack < 3;
  v.d88_crack_method = r.d88_crack_method - 1;
  v.d88_precast = round_member(s.kind) ? 0 : r.d88_precast;
}

// --- store ---

void copy_back(B& r, const std::string& name) { put(r, name, get(page.v, name)); }

void store_geometry(B& r, const Switches& s, uint32_t bits) {
  const B& v = page.v;
  const Geometry g = s.geometry;
  if (bits & 0x8) {
    r.axis_1 = v.axis_1;
    r.axis_2 = g == Geometry::FourSided ? v.axis_2 : 0;
    r.axis_3 = g == Geometry::Circular ? 0 : v.axis_3;
    r.axis_4 = g == Geometry::FourSided ? v.axis_4 : 0;
  }
  if (bits & 0x10) {
    r.basic_reinf_1 = v.basic_reinf_1;
    r.basic_reinf_2 = g == Geometry::FourSided ? v.basic_reinf_2 : 0;
    r.basic_reinf_3 = g == Geometry::Circular ? 0 : v.basic_reinf_3;
    r.basic_reinf_4 = g == Geometry::FourSided ? v.basic_reinf_4 : 0;
    r.stirrup_basic = v.stirrup_basic;
  }
  if (bits & 0x4) {
    if (g == Geometry::Circular) {
      r.arrangement = 1;
      r.spiral_on = v.spiral_on;
      r.spiral_dw = v.spiral_dw;
      r.spiral_bar = v.spiral_bar;
      r.spiral_pitch = v.spiral_pitch;
      r.spiral_length = v.spiral_length;
    } else {
      r.arrangement = v.arrangement;
    }
    if (g == Geometry::FourSided) {
      r.beff_start = v.beff_start;
      r.beff_increase = page.beff_varies ? page.beff_end - v.beff_start : 0;
      if (s.app == 56) {
        r.spiral_on = v.spiral_on;
        r.transverse_ratio = v.transverse_ratio;
      }
    }
  }
}

void store_plain(B& r, Code c, std::initializer_list<const char*> suffixes) {
  for (const char* suffix : suffixes) copy_back(r, c(suffix));
}

void store_d88(B& r, uint32_t bit, const Switches& s) {
  const B& v = page.v;
  switch (bit) {
    case 0x40:
      r.d88_concrete = v.d88_concrete;
      r.d88_long_steel = v.d88_long_steel;
      r.d88_shear_steel = v.d88_shear_steel;
      r.d88_min_reinf = v.d88_min_reinf;
      break;
    case 0x80:
      r.d88_shear_on = v.d88_shear_on;
      r.d88_staggered = v.d88_staggered;
      r.d88_k_rule = v.d88_k_rule;
      r.d88_precast = v.d88_precast;
      r.d88_plate_strip = v.d88_plate_strip;
      r.d88_full_shear = !page.d88_full_shear_on ? 0 : page.d88_full_shear_zone == 2 ? 1 : 2;
      break;
    case 0x100:
      r.d88_k_zt = v.d88_k_zt;
      r.d88_environment = v.d88_environment;
      r.d88_crack_on = v.d88_crack_on;
      r.d88_crack_width = v.d88_crack_width;
      r.d88_crack_method = v.d88_crack_method + 1;
      r.d88_crack_dia_1 = v.d88_crack_dia_1;
      r.d88_crack_dia_2 = round_member(s.kind) ? 0 : v.d88_crack_dia_2;
      r.d88_crack_dia_3 = round_member(s.kind) ? 0 : v.d88_crack_dia_3;
      r.d88_crack_dia_4 = round_member(s.kind) ? 0 : v.d88_crack_dia_4;
      r.d88_bond = v.d88_bond;
      r.d88_first_crack = s.no_first_crack || !page.d88_first_crack_on ? 3 : v.d88_first_crack;
      r.d88_static_rules = v.d88_static_rules;
      break;
    case 0x200:
      r.d88_stress_range = v.d88_stress_range;
      r.d88_fatigue_on = v.d88_fatigue_on;
      break;
  }
}

enum class Group { Material, Shear, Fire, Fatigue, Crack, Stress, Deflection };

void store_material(B& r, Code c, const Switches& s) {
  const B& v = page.v;
  store_plain(r, c,
              {"concrete_from_material", "density", "concrete_class", "long_steel",
               "min_reinf_rule", "utilisation_on", "creep_on", "creep_coeff", "m_ratio",
               "shrinkage", "min_reinf_off", "min_moment_face", "min_moment_end", "max_x_ratio",
               "buckling_on"});
  if (c.k == 0) {
    store_plain(r, c, {"utilisation", "alpha_star", "reduction_ed"});
    r.din_alpha = s.alpha_085 ? 0.85 : v.din_alpha;
  }
  if (page.exposure_on[c.k]) {
    put(r, c("exposure_1"), page.exposure_index[c.k][0] + 1);
    const int i2 = page.exposure_index[c.k][1], i3 = page.exposure_index[c.k][2];
    put(r, c("exposure_2"), i2 == 10 ? 0 : i2 + 1);
    put(r, c("exposure_3"), i3 == 4 ? 0 : i3 + 1);
  } else {
    put(r, c("exposure_1"), 0);
  }
  // The material values of a free class and a free steel are the user's; those of a table
  // class come from the normalisation.
  if (get(v, c("concrete_class")) == Get_Betonklassen_Frei_Position(s.c)) {
    store_plain(r, c, {"fck", "n", "ecm", "concrete_value"});
    put(r, c("eps_c2"), -get(v, c("eps_c2")));
    put(r, c("eps_c2u"), -get(v, c("eps_c2u")));
  }
  if (get(v, c("long_steel")) == Get_Stahlsorten_Frei_Position(s.c, 0))
    store_plain(r, c, {"fyk", "ftk", "eps_su", "es"});
  page.saved_creep_auto[c.k] = page.creep_auto[c.k];
  page.saved_shrinkage_auto[c.k] = page.shrinkage_auto[c.k];
}

void store_shear(B& r, Code c, const Switches& s) {
  const B& v = page.v;
  store_plain(r, c,
              {"shear_on", "avoid_shear_reinf", "joint_width", "joint_surface", "torsion_wall",
               "lever_arm", "efficiency", "z_limit", "staggered_stirrups", "near_support_loads",
               "cut_envelope", "joint_position", "basic_bar", "basic_area", "shear_steel"});
  if (c.k == 1) copy_back(r, "ec_joint_tension");
  const double shear_min = get(v, c("shear_min_on"));
  put(r, c("shear_min_on"), s.app == 80 ? !shear_min : shear_min);
  if (page.strut_degrees_auto[c.k]) {
    put(r, c("strut_degrees"), 0);
    copy_back(r, c("strut_angle"));
  } else {
    copy_back(r, c("strut_degrees"));
    put(r, c("strut_angle"), 0);
  }
  put(r, c("min_vrdct_on"), !get(v, c("min_vrdct_on")));
  put(r, c("flange_share"), get(v, c("flange_share")) * 0.01);
  put(r, c("basic_spacing"), page.basic_spacing_on[c.k] ? get(v, c("basic_spacing")) : 0);

  bool correct_steel = true;
  if (s.joint_kept && get(r, c("shear_min_on")) != 0) {
    copy_back(r, c("joint_angle"));
    copy_back(r, c("joint_on"));
    correct_steel = false;
  } else {
    put(r, c("joint_on"), s.joint_loaded ? get(v, c("joint_on")) : 0);
    put(r, c("joint_angle"), s.app == 80 ? get(v, c("joint_angle")) : 90);
  }
  if (!correct_steel) return;
  // "wie Längsbew." is steel 13: a steel beyond it becomes it, and it takes the values of
  // the longitudinal steel.
  if (Map_Stahlsorte_To_Material(int(get(r, c("shear_steel"))), s.c) > kStbSorteFrei)
    put(r, c("shear_steel"), Map_Material_To_Stahlsorte(kStbSorteFrei, s.c));
  if (Map_Stahlsorte_To_Material(int(get(r, c("shear_steel"))), s.c) == kStbSorteFrei)
    for (const char* steel : {"fyk", "ftk", "eps_su", "es"})
      put(r, c(steel) + "_2", get(r, c(steel)));
}

void store_fire(B& r, Code c, const Switches& s) {
  const B& v = page.v;
  store_plain(r, c,
              {"fire_on", "fire_accuracy", "moisture", "crit_temp", "edge_zone_u", "edge_zone_o",
               "concrete_temp", "steel_temp", "steel_temp_o", "col_length_fire", "density_rc",
               "fire_option", "fire_resistance", "fire_switch"});
  put(r, c("fire_zones"), whole(page.fire_zones[c.k]));
  put(r, c("fire_minutes"), whole(page.fire_minutes[c.k]));
  for (const char* one_based : {"conductivity", "strength_reduction", "aggregate", "steel_make"})
    put(r, c(one_based), get(v, c(one_based)) - 1);
  put(r, c("edge_zone_2"), page.edge_zone_2_on[c.k] ? get(v, c("edge_zone_2")) : 0);
  // The page shows "mean temperatures" negated: set, the sides of the section count.
  if (get(v, c("fire_mean_temps")) == 1) {
    put(r, c("fire_mean_temps"), 0);
    int sides = 0;
    if (round_member(s.kind)) {
      sides = get(v, c("fire_on")) != 0 ? 15 : 0;
    } else {
      for (int bit = 0; bit < 4; ++bit) sides |= page.fire_side[c.k][bit] ? 1 << bit : 0;
    }
    put(r, c("fire_sides"), sides);
  } else {
    put(r, c("fire_mean_temps"), 1);
    put(r, c("fire_sides"), 15);
  }
}

void store_crack(B& r, Code c, const Switches& s) {
  const B& v = page.v;
  store_plain(r, c,
              {"k_zt", "crack_on", "k_given", "k_zt0", "crack_width", "crack_width_2",
               "crack_dia_1", "crack_dia_2", "crack_dia_3", "crack_dia_4", "bond",
               "crack_load_on", "min_tensile", "slow_concrete", "short_term"});
  if (round_member(s.kind))
    for (const char* dia : {"crack_dia_2", "crack_dia_3", "crack_dia_4"}) put(r, c(dia), 0);
  const bool on = page.k_induction_on[c.k] && !s.no_first_crack;
  put(r, c("k_induction"), on ? get(v, c("k_induction")) : 3);
  const int method = int(get(v, c("crack_method")));
  put(r, c("crack_method"), method == 0 ? 1 : method == 1 ? 4 : method);
  if (c.k == 0) {
    r.din_joint_tension = v.din_joint_tension;
    r.din_crack_reserved = -1;
  }
}

void store_stress(B& r, Code c, const Switches& s) {
  const B& v = page.v;
  store_plain(r, c, {"stress_on", "stress_as_factor"});
  if (int(get(v, c("stress_as_factor"))) == 1) {
    put(r, c("conc_stress_limit"), concrete_reference(v, c, s) * get(v, c("conc_stress_factor")));
    put(r, c("steel_stress_limit"), steel_reference(v, c, s) * get(v, c("steel_stress_factor")));
    store_plain(r, c, {"conc_stress_factor", "steel_stress_factor"});
  } else {
    store_plain(r, c, {"conc_stress_limit", "steel_stress_limit"});
    factor_of(r, c("conc_stress_factor"), c("conc_stress_limit"), concrete_reference(v, c, s));
    factor_of(r, c("steel_stress_factor"), c("steel_stress_limit"), steel_reference(v, c, s));
  }
}

struct StoreStep {
  uint32_t bit;
  int code;  // -1: a DIN 1045 (7.88) group
  Group group;
};

constexpr StoreStep kStoreOrder[] = {
    {0x40, -1, Group::Material},      {0x80, -1, Group::Material},
    {0x100, -1, Group::Material},     {0x200, -1, Group::Material},
    {0x800, 0, Group::Material},      {0x1000, 0, Group::Shear},
    {0x400000, 0, Group::Fire},       {0x2000, 0, Group::Fatigue},
    {0x4000, 0, Group::Crack},        {0x8000, 0, Group::Stress},
    {0x1000000, 0, Group::Deflection}, {0x20000, 1, Group::Material},
    {0x40000, 1, Group::Shear},       {0x800000, 1, Group::Fire},
    {0x80000, 1, Group::Fatigue},     {0x100000, 1, Group::Crack},
    {0x200000, 1, Group::Stress},     {0x2000000, 1, Group::Deflection},
};

void store_group(B& r, const StoreStep& step, const Switches& s) {
  if (step.code < 0) {
    store_d88(r, step.bit, s);
    return;
  }
  const Code c{step.code};
  switch (step.group) {
    case Group::Material: store_material(r, c, s); break;
    case Group::Shear: store_shear(r, c, s); break;
    case Group::Fire: store_fire(r, c, s); break;
    case Group::Fatigue:
      store_plain(r, c, {"d_sigma_rsk", "fatigue_on", "d_sigma_rskv"});
      put(r, c("fatigue_bar_dia"), whole(page.fatigue_bar_dia[c.k]));
      break;
    case Group::Crack: store_crack(r, c, s); break;
    case Group::Stress: store_stress(r, c, s); break;
    case Group::Deflection:
      store_plain(r, c,
                  {"alpha_l", "deflection_on", "slenderness_limit", "slenderness_i", "live_low",
                   "live_high", "creep_load"});
      break;
  }
}

uint32_t default_mask() {
  const unsigned flags = Get_Bemop_Flags();
  uint32_t m = 0x1E;
  if (flags & 0x2) m |= 0x3C0;
  if (flags & 0x4) m |= 0x140F800;
  if (flags & 0x10) m |= 0x2BE0000;
  return m;
}

int code_index(int code) { return code == 1 ? 0 : code == 4 ? 1 : -1; }

}  // namespace

OptionPageState* Option_Page_State() { return &page; }

int Load_Bemessungsoptionen_Page(Bemessungsoptionen* record, int kind) {
  if (record == nullptr) return 0;
  Adjust_Bemessungsoptionen(record, kind);
  const Switches s = switches(kind);
  page.v.design_member = record->design_member;
  if (!s.no_geometry_load) load_geometry(*record, s);
  load_d88(*record, s);
  for (int k = 0; k < 2; ++k) load_code(*record, k, k, s, false);

  page.component_concrete_class = Get_Component_Concrete_Class(record, &page.component_density);
  page.class_from_component =
      page.component_concrete_class >= 0 && !in(s.app, {33, 35, 80, 84}) ? 1 : 0;
  if (s.mark) {
    const int frei = Get_Betonklassen_Frei_Position(4);
    if (page.component_concrete_class > frei) {
      page.component_concrete_class = frei;
      page.class_from_component = 0;
    }
  }
  return page.class_from_component;
}

int Store_Bemessungsoptionen_Page(Bemessungsoptionen* record, int kind) {
  if (record == nullptr) return 0;
  const Switches s = switches(kind);
  uint32_t m = static_cast<uint32_t>(record->copy_mask);
  if (m == 0 || (m & 0x4)) {
    record->design_member = page.v.design_member;
    record->max_reinf_ratio = page.v.max_reinf_ratio;
  }
  if (!s.no_geometry_store) store_geometry(*record, s, m == 0 ? 0x1C : m);
  if (m == 0) m = default_mask();
  for (const StoreStep& step : kStoreOrder)
    if (m & step.bit) store_group(*record, step, s);
  return Adjust_Bemessungsoptionen(record, kind);
}

int Transfer_Norm_Page_Settings(int source, int target, int kind) {
  if (source == 0 || target == 0) return 0;
  if (source == target) return 1;
  auto* r = static_cast<B*>(Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(B)));
  if (r == nullptr) return 0;
  Store_Bemessungsoptionen_Page(r, kind);
  if (source == 4) {
    for (int k = 0; k < Bemop_Field_Count; ++k) {
      const BemopField& f = Bemop_Fields[k];
      if (std::strncmp(f.name, "ec_", 3) != 0 || material_suffix(f.name + 3)) continue;
      const std::string twin = std::string("din_") + (f.name + 3);
      if (Find_Bemop_Field(twin.c_str()) != nullptr) put(*r, twin, get(*r, f.name));
    }
    r->din_col_length_fire = 2 * r->ec_col_length_fire;
  }
  const Switches s = switches(kind);
  if (target == 1) load_code(*r, 0, 0, s, true);
  if (target == 4) {
    load_code(*r, 0, 1, s, true);
    page.v.ec_col_length_fire = r->din_col_length_fire / 2;
  }
  const int from = code_index(source), to = code_index(target);
  if (from >= 0 && to >= 0) {
    page.creep_auto[to] = page.saved_creep_auto[from];
    page.shrinkage_auto[to] = page.saved_shrinkage_auto[from];
  }
  Free_Bemessungsoptionen(r);
  return 1;
}

void Reset_Page_State() { page = OptionPageState{}; }
