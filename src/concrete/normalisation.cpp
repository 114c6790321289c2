// Normalisation of the member design options (see normalisation.h).
//
// Owns no state. The rules run in a fixed order: the switches the module level allows, the
// rules of the host applications, the concrete class the component prescribes, and last the
// material values of both code blocks, built from their class and steel choices. The din_
// and ec_ blocks go through the same code, each described by a row of kCodes.
#include "concrete/normalisation.h"

#include <algorithm>

#include "concrete/design_options.h"
#include "concrete/material.h"
#include "concrete/material_lists.h"
#include "concrete/material_maps.h"
#include "platform/winlib/environment.h"

namespace {

using B = Bemessungsoptionen;

// The fields of one code block that the class and material rules touch.
struct CodeFields {
  int family;    // standard family of the class kind: 1 DIN 1045-1, 4 EC 2
  int selector;  // code selector of the material set: 0 DIN 1045-1, 1 EC 2
  int32_t B::*concrete_class;
  int32_t B::*long_steel;
  int32_t B::*creep_on;
  int32_t B::*from_material;
  int32_t B::*stress_as_factor;
  double B::*density;
  double B::*alpha;
  double B::*creep_coeff;
  double B::*shrinkage;
  double B::*conc_stress_limit;
  double B::*conc_stress_factor;
  double B::*fck;
  double B::*eps_c2;
  double B::*eps_c2u;
  double B::*n;
  double B::*ecm;
  double B::*fctm;
  double B::*fyk;
  double B::*ftk;
  double B::*eps_su;
  double B::*es;
  double B::*fyk_2;
  double B::*ftk_2;
  double B::*eps_su_2;
  double B::*es_2;
};

constexpr CodeFields kDin = {
    1, 0, &B::din_concrete_class, &B::din_long_steel, &B::din_creep_on,
    &B::din_concrete_from_material, &B::din_stress_as_factor, &B::din_density, &B::din_alpha,
    &B::din_creep_coeff, &B::din_shrinkage, &B::din_conc_stress_limit,
    &B::din_conc_stress_factor, &B::din_fck, &B::din_eps_c2, &B::din_eps_c2u, &B::din_n,
    &B::din_ecm, &B::din_concrete_value, &B::din_fyk, &B::din_ftk, &B::din_eps_su, &B::din_es,
    &B::din_fyk_2, &B::din_ftk_2, &B::din_eps_su_2, &B::din_es_2};

constexpr CodeFields kEc = {
    4, 1, &B::ec_concrete_class, &B::ec_long_steel, &B::ec_creep_on,
    &B::ec_concrete_from_material, &B::ec_stress_as_factor, &B::ec_density, &B::ec_alpha,
    &B::ec_creep_coeff, &B::ec_shrinkage, &B::ec_conc_stress_limit, &B::ec_conc_stress_factor,
    &B::ec_fck, &B::ec_eps_c2, &B::ec_eps_c2u, &B::ec_n, &B::ec_ecm, &B::ec_concrete_value,
    &B::ec_fyk, &B::ec_ftk, &B::ec_eps_su, &B::ec_es, &B::ec_fyk_2, &B::ec_ftk_2,
    &B::ec_eps_su_2, &B::ec_es_2};

constexpr const CodeFields* kCodes[] = {&kDin, &kEc};

// The application and what it decides, taken once per call.
struct Host {
  int n;       // application number, 114/115 as 104/105 and 35 as 33
  bool mark;   // the application was 114 or 115
  int c;       // list variant of the class and steel lists
  int level;   // module level
  int kind;    // member kind
  bool narrow;
  bool strut;
  bool keep_angle;
  bool keep_option;
  bool rule_2;
  bool rule_3;
};

Host host_of(int kind) {
  Host h{};
  const int app = CurOb_Application_Number();
  h.mark = app == 114 || app == 115;
  h.n = app == 114 ? 104 : app == 115 ? 105 : app == 35 ? 33 : app;
  const int n = h.n;
  h.c = n == 32 || n == 56 ? 2 : n == 94 ? 7 : h.mark ? 4 : 1;
  h.level = Get_Bemop_Level();
  h.kind = kind;
  h.narrow = n == 32 || n == 33;
  h.strut = n == 56 || n == 94;
  h.keep_angle = n == 80 || n == 220;
  h.keep_option = n == 56 || n == 103 || n == 105;
  h.rule_2 = n == 58 || n == 104;
  h.rule_3 = n == 33 || n == 56 || n == 94;
  return h;
}

void set_pair(int32_t* a, int32_t* b, int32_t v) { *a = *b = v; }

// A shear steel beyond the list's "wie Längsbew." entry falls back to entry 2.
void clamp_shear_steel(B* r, const Host& h) {
  const int last = Get_Buegel_Frei_Position(h.c, 0);
  if (r->din_shear_steel > last) r->din_shear_steel = 2;
  if (r->ec_shear_steel > last) r->ec_shear_steel = 2;
}

void level_rules(B* r, const Host& h) {
  if (h.level <= 1) {
    set_pair(&r->din_creep_on, &r->ec_creep_on, 0);
    set_pair(&r->din_joint_on, &r->ec_joint_on, 0);
    Set_Bemop_Creep_Hook(nullptr);
    Set_Bemop_Hook2(nullptr);
    clamp_shear_steel(r, h);
    r->d88_static_rules = 1;
    set_pair(&r->din_crack_load_on, &r->ec_crack_load_on, 1);
    set_pair(&r->din_min_reinf_off, &r->ec_min_reinf_off, 0);
    return;
  }
  const int k = h.kind;
  const bool joint_allowed = h.n == 32 || (h.n == 104 && (k == -1 || k == 1 || k == 2)) ||
                             (h.n == 220 && (k == -1 || (k >= 1 && k <= 3)));
  const bool clamp_skipped = h.n == 32 || (h.n == 220 && (k == -1 || k == 3));
  if (h.mark) {
    r->d88_static_rules = 1;
    set_pair(&r->din_crack_load_on, &r->ec_crack_load_on, 1);
  }
  if (Get_Bemop_Creep_Hook() == nullptr) set_pair(&r->din_creep_on, &r->ec_creep_on, 0);
  if (!joint_allowed) set_pair(&r->din_joint_on, &r->ec_joint_on, 0);
  if (!clamp_skipped) clamp_shear_steel(r, h);
  if (r->din_z_limit < 0.001) r->din_z_limit = 3;
  if (r->ec_z_limit < 0.001) r->ec_z_limit = 3;
}

void min_reinf_rule(int32_t* rule, int value) {
  if (*rule > 0) *rule = value;
}

void one_if_at_most_2(int32_t* v) {
  if (*v <= 2) *v = 1;
}

void copy_crack_widths(B* r) {
  r->din_crack_width_2 = r->din_crack_width;
  r->ec_crack_width_2 = r->ec_crack_width;
}

void common_clear(B* r) {
  set_pair(&r->din_min_reinf_off, &r->ec_min_reinf_off, 0);
  set_pair(&r->din_fire_switch, &r->ec_fire_switch, 0);
  set_pair(&r->din_fire_option, &r->ec_fire_option, 0);
}

void application_rules(B* r, const Host& h) {
  const int n = h.n;
  if (r->din_alpha < 0.001) r->din_alpha = 0.85;
  if (r->din_n < 1) r->din_n = 1;
  if (r->ec_n < 1) r->ec_n = 1;
  if (!h.keep_angle) r->din_joint_angle = r->ec_joint_angle = 90;

  if (h.rule_2) {
    min_reinf_rule(&r->din_min_reinf_rule, 2);
    min_reinf_rule(&r->ec_min_reinf_rule, 2);
  } else if (h.rule_3) {
    min_reinf_rule(&r->din_min_reinf_rule, 3);
    min_reinf_rule(&r->ec_min_reinf_rule, 3);
  } else if (n == 84) {
    set_pair(&r->din_min_reinf_rule, &r->ec_min_reinf_rule, 0);
    one_if_at_most_2(&r->d88_first_crack);
    one_if_at_most_2(&r->din_k_induction);
    one_if_at_most_2(&r->ec_k_induction);
  }

  if (n == 58) {
    r->arrangement = 1;
    set_pair(&r->din_fire_on, &r->ec_fire_on, 0);
    r->max_reinf_ratio = 100;
  } else if (h.narrow) {
    r->max_reinf_ratio = 100;
    r->din_strength_reduction = std::max(r->din_strength_reduction, 0);
    r->ec_strength_reduction = std::max(r->ec_strength_reduction, 0);
  } else {
    set_pair(&r->din_fire_on, &r->ec_fire_on, 0);
  }
  if (h.strut) set_pair(&r->din_shear_min_on, &r->ec_shear_min_on, 1);

  if (!h.keep_option) set_pair(&r->din_min_reinf_off, &r->ec_min_reinf_off, 0);

  if (!h.narrow) {
    set_pair(&r->din_min_tensile, &r->ec_min_tensile, 0);
    r->din_density_rc = r->ec_density_rc = 2300;
  } else if (n == 32) {
    r->din_density_rc = r->ec_density_rc = 2300;
  }

  bool full = h.level > 1 && !h.strut;
  if (!full) {
    set_pair(&r->din_short_term, &r->ec_short_term, 0);
    full = n != 94;
  }
  if (full) {
    set_pair(&r->din_buckling_on, &r->ec_buckling_on, 0);
    if (n == 32) {
      set_pair(&r->din_fire_accuracy, &r->ec_fire_accuracy, 1);
      copy_crack_widths(r);
      common_clear(r);
    } else if (n == 56) {
      common_clear(r);
    } else {
      set_pair(&r->din_min_reinf_off, &r->ec_min_reinf_off, 0);
      set_pair(&r->din_fire_switch, &r->ec_fire_switch, 0);
      copy_crack_widths(r);
      if (n != 33) set_pair(&r->din_fire_option, &r->ec_fire_option, 0);
    }
  } else {
    set_pair(&r->din_slow_concrete, &r->ec_slow_concrete, 0);
    set_pair(&r->din_shear_on, &r->ec_shear_on, 0);
    copy_crack_widths(r);
    common_clear(r);
  }

  if (r->din_crack_load_on && r->din_k_induction <= 2)
    r->din_k_zt0 = std::max(r->din_k_zt0, r->din_k_zt);
  if (r->ec_crack_load_on && r->ec_k_induction <= 2)
    r->ec_k_zt0 = std::max(r->ec_k_zt0, r->ec_k_zt);
}

// The concrete class the component prescribes, taken over by a block that asks for it. The
// stress limit and its factor are kept consistent through the class's strength; an empty
// free class (strength 0) leaves the factor as it was.
void component_concrete(B* r, const Host& h) {
  double density = 0;
  int v = Get_Component_Concrete_Class(r, &density);
  if (v < 0) return;
  if (h.mark) {
    const int w = Get_Betonklassen_Frei_Position(h.c);
    v = std::min(v, w);
    r->din_concrete_class = std::min(r->din_concrete_class, w);
  }
  for (const CodeFields* f : kCodes) {
    if (!(r->*f->from_material)) continue;
    const int w = Skip_Betonklassen_Separator(v, h.c);
    int kind = -1;
    Get_Betonklasse_Kind(f->family, w, density, &kind, nullptr, nullptr, nullptr);
    if (kind == 0) {
      density = 2200;
    } else if (kind == 1) {
      density = std::clamp(density, 800.0, 2000.0);
      r->*f->density = density;
    }
    r->*f->concrete_class = w;
    const double reference = Get_fck_Of_List_Position(w, r->*f->fck, h.c);
    if (r->*f->stress_as_factor == 1)
      r->*f->conc_stress_limit = reference * (r->*f->conc_stress_factor);
    else if (reference != 0)
      r->*f->conc_stress_factor = r->*f->conc_stress_limit / reference;
  }
}

// Builds the material of one code block from its choices and takes over the values of a
// table class and a table steel; free entries keep what the user gave.
void refresh_material(B* r, const Host& h, const CodeFields& f, StbBeton* beton, StbStahl* stahl) {
  StbMaterial set{};
  Clear_StbMaterial(&set);
  *beton = StbBeton{};
  stahl[0] = stahl[1] = StbStahl{};
  set.beton = beton;
  set.n_beton = 1;
  set.stahl = stahl;
  set.n_stahl = 2;
  set.new_rules = 1;
  set.bridge_mode = h.mark ? 1 : 0;
  set.austria = 0;
  set.ec2 = f.selector;
  set.gamma_c = set.gamma_s = 1.0;

  int leicht = 0;
  const int klasse = Map_Betonklasse_To_Material(r->*f.concrete_class, h.c, &leicht);
  const int sorte = Map_Stahlsorte_To_Material(r->*f.long_steel, h.c);
  beton->klasse = klasse;
  beton->leicht = leicht;
  beton->rho = r->*f.density;
  beton->alpha = r->*f.alpha;
  const bool creep = r->*f.creep_on != 0;
  beton->phi = creep ? r->*f.creep_coeff : 0;
  beton->eps_cs = creep ? r->*f.shrinkage : 0;
  stahl[0].sorte = stahl[1].sorte = sorte;
  Build_StbMaterial(&set, 0);

  if (klasse < kStbKlasseFrei) {
    r->*f.fck = beton->fck;
    r->*f.eps_c2 = beton->eps_c2;
    r->*f.eps_c2u = beton->eps_c2u;
    r->*f.n = beton->n;
    r->*f.ecm = beton->ecm;
    r->*f.fctm = beton->fctm;
  }
  if (sorte < kStbSorteFrei) {
    r->*f.fyk = stahl[0].fyk;
    r->*f.ftk = stahl[0].ftk;
    r->*f.eps_su = stahl[0].eps_uk;
    r->*f.es = stahl[0].es;
    r->*f.fyk_2 = stahl[1].fyk;
    r->*f.ftk_2 = stahl[1].ftk;
    r->*f.eps_su_2 = stahl[1].eps_uk;
    r->*f.es_2 = stahl[1].es;
  }
}

void material_values(B* r, const Host& h) {
  StbBeton beton{};
  StbStahl stahl[2]{};
  refresh_material(r, h, kDin, &beton, stahl);
  // The EC 2 block takes alpha_cc from the material rules, never from the record.
  r->ec_alpha = 0;
  refresh_material(r, h, kEc, &beton, stahl);
}

}  // namespace

int Adjust_Bemessungsoptionen(Bemessungsoptionen* record, int kind) {
  if (record == nullptr) return 0;
  const Host h = host_of(kind);
  level_rules(record, h);
  application_rules(record, h);
  component_concrete(record, h);
  material_values(record, h);
  return 0;
}
