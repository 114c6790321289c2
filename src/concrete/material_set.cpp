// The material set of a reinforced-concrete member: its storage, the normalising check and
// the build of every value from the choices (see material.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "annex/active_set.h"
#include "annex/ec2_params.h"
#include "annex/norm_titles.h"
#include "base/alloc.h"
#include "concrete/material.h"
#include "concrete/material_rules.h"

namespace {

const char kTag[] = "StbMaterial";

void set_name(char (&target)[24], const char* text) {
  std::snprintf(target, sizeof target, "%s", text);
}

// The initialisation clears every value of a row, its choices included.
void init_beton(StbBeton& b) { b = StbBeton{}; }

// A material value below this counts as missing and is filled by the build.
constexpr double kMissing = 0.001;

double annex_alpha(const StbMaterial& set, const StbBeton& b) {
  const NadEC2* nad = set.nad_ec2;
  if (nad != nullptr && set.ec2) return b.leicht ? nad->alpha_lcc : nad->alpha_cc;
  if (nad != nullptr && set.ec2_bridges) return nad->alpha_cc_bridge;
  return 0.85;
}

void check_beton(StbMaterial& set, StbBeton& b, int code) {
  if (code == 0) {
    b.leicht = 0;
    b.rho = 2200;
    b.alpha = 1.0;
    if (b.klasse > 4) b.klasse = 1;
    if (b.klasse < 0) b.klasse = 0;
  } else if (code == 3) {
    b.leicht = 0;
    b.rho = 2200;
    b.alpha = 1.0;
    if (b.klasse >= 14 && b.klasse <= 19) b.klasse = 29;
    if (b.klasse > kStbKlasseFrei) b.klasse = 22;
    if (b.klasse < 0) b.klasse = 0;
  } else {
    if (b.klasse > kStbKlasseFrei) {
      b.klasse = 7;
      b.leicht = 0;
      b.rho = 2200;
    }
    if (b.klasse < 0) b.klasse = 0;
    if (b.rho > 2200) {
      b.rho = 2200;
      b.leicht = 0;
    } else if (set.bridge_mode || set.ec2_bridges) {
      b.leicht = 0;
      b.rho = 2200;
    } else if (b.rho < 800) {
      b.rho = 800;
      b.leicht = 1;
    } else if (b.leicht && b.rho > 2000) {
      b.rho = 2000;
    } else if (!b.leicht && b.rho >= 2001) {
      b.rho = 2200;
    } else {
      b.leicht = 1;
    }
    if (b.alpha < kMissing) b.alpha = annex_alpha(set, b);
  }
  if (b.n < 1.0) b.n = 1.0;
}

void check_stahl(StbMaterial& set, StbStahl& s, int code) {
  if (code == 0) {
    s.sorte = std::clamp(s.sorte, 0, 2);
    return;
  }
  if (s.sorte < 0) s.sorte = 0;
  if (!set.austria && s.sorte > kStbSorteFrei) s.sorte = 3;
  if (set.austria && s.sorte > kStbSorteFrei) s.sorte = 12;
  if (set.austria && s.sorte == 6) s.sorte = 11;
  // Glass-fibre bars are designed with gamma_s 2.0 in a situation of their own.
  if (s.sorte == 5 && set.situation <= 1) {
    set.situation = 2;
    set.gamma_s = 2.0;
  }
}

double eta1_of(StbMaterial& set, StbBeton& b) {
  if (b.leicht && !set.austria && !set.bridge_mode) return 0.4 + 0.6 * b.rho / 2200;
  b.leicht = 0;
  return 1.0;
}

void build_beton(StbMaterial& set, StbBeton& b, int code) {
  if (b.klasse >= 0 && b.klasse <= 4) {
    set_name(b.name, Betonklasse_Table_Name(b.klasse));
    if (code == 0) {
      static const double beta_r[5] = {10.5, 17.5, 23, 27, 30};  // DIN 1045:1988 Tab. 12
      b.fck = Get_fck(0, b.klasse);
      b.fcd = beta_r[b.klasse];
    } else {
      b.fck = Get_fck(1, b.klasse);
      b.fcd = b.alpha * b.fck / set.gamma_c;
    }
    b.leicht = 0;
    b.eps_c2 = -2.0;
    b.eps_c2u = -3.5;
    b.n = 2.0;
    b.rho = 2200;
    b.eta1 = 1.0;
    b.ecm = Din88_Modulus(b.klasse);
    b.fcm = b.fck >= 12 ? b.fck + (code == 0 ? 5 : 8) : b.fck;
    if (code == 0) {
      b.fctm = b.fctk05 = 0.25 * std::pow(b.fck, 2.0 / 3.0);
    } else {
      b.fctm = Calc_fctm(code, b.klasse, b.fck, 2200, 0);
      b.fctk05 = 0.7 * b.fctm;
    }
  } else if (b.klasse < kStbKlasseFrei) {
    set_name(b.name, Betonklasse_Table_Name(b.klasse));
    b.fck = Get_fck(code, b.klasse);
    b.fcd = b.alpha * b.fck / set.gamma_c;
    b.eps_c2 = Calc_Eps_c2(code, b.klasse, b.fck, b.rho, &b.eps_c2u);
    b.n = Calc_n_Parabola(code, b.klasse, b.fck);
    b.eta1 = eta1_of(set, b);
    b.ecm = Calc_Ecm(code, b.klasse, b.fck, b.rho, nullptr);
    b.fcm = Calc_fcm(code, b.fck, b.rho);
    b.fctm = Calc_fctm(code, b.klasse, b.fck, b.rho, 0);
    b.fctk05 = 0.7 * b.fctm;
  } else {
    set_name(b.name, " frei");
    b.eta1 = eta1_of(set, b);
    if (b.ecm < kMissing) b.ecm = Calc_Ecm(code, b.klasse, b.fck, b.rho, nullptr);
    if (b.fctm < kMissing) b.fctm = Calc_fctm(code, b.klasse, b.fck, b.rho, 0);
    if (b.fcm < kMissing) b.fcm = Calc_fcm(code, b.fck, b.rho);
    if (b.fcd < kMissing) b.fcd = b.alpha * b.fck / set.gamma_c;
    b.fctk05 = 0.7 * b.fctm;
  }
  b.law_kind = 0;
}

// Returns 1 when the strain limit had to be cut to eps_uk by more than 0.001 per mille.
int build_stahl(StbMaterial& set, StbStahl& s, int code, double eps_c2u) {
  const double gs = set.gamma_s;
  if (s.sorte >= 0 && s.sorte <= 2) {
    set_name(s.name, Stahlsorte_Table_Name(s.sorte));
    s.fyk_c = s.fyk = s.ftk = Get_fyk(s.sorte);
    s.fyd = s.ftd = s.fyk / gs;
    s.es = 210000;
    s.eps_uk = 5.0;
  } else if (s.sorte < kStbSorteFrei) {
    set_name(s.name, Stahlsorte_Table_Name(s.sorte));
    s.fyk_c = s.fyk = Get_fyk(s.sorte);
    s.fyd = s.fyk / gs;
    s.es = Get_Es(s.sorte);
    switch (s.sorte) {
      case 5:  // glass fibre: linear up to failure
        s.ftk = s.fyk;
        s.eps_uk = s.fyd * 1000 / s.es;
        break;
      case 6:  // lattice girder
        s.ftk = s.fyk;
        s.eps_uk = 25;
        break;
      case 11:
      case 12:
        s.ftk = Get_ftk(s.sorte, s.fyk, &s.eps_uk);
        break;
      default:  // the design values of DIN 1045-1 / EC 2 for grades A and B alike
        s.eps_uk = 25;
        s.ftk = 1.05 * s.fyk;
    }
    s.ftd = s.ftk / gs;
  } else {
    set_name(s.name, " frei");
    if (s.es < kMissing) s.es = 200000;
    if (s.fyk_c < kMissing || s.fyk_c > s.fyk) s.fyk_c = s.fyk;
    if (s.ftk < kMissing) s.ftk = s.fyk;
    if (s.eps_uk < s.eps_s) s.eps_uk = s.eps_s;
    s.fyd = s.fyk / gs;
    s.ftd = s.ftk / gs;
  }
  int cut = 0;
  if (code == 0) {
    s.eps_s = 3.0;
  } else {
    if (set.xi_lim < 0.001)
      s.eps_s = s.es > 0 ? s.fyd * 1000 / s.es : 0;
    else if (set.xi_lim > 0.999)
      s.eps_s = 0;
    else
      s.eps_s = (1 - 1 / set.xi_lim) * eps_c2u;
    if (s.eps_s > s.eps_uk) {
      if (s.eps_s - s.eps_uk > 0.001) cut = 1;
      s.eps_s = s.eps_uk;
    }
  }
  s.reserved_1 = 0;
  return cut;
}

}  // namespace

int Material_Code(const StbMaterial* set) {
  if (set == nullptr || set->new_rules <= 0) return 0;
  if (set->ec2 || set->ec2_bridges) return 4;
  return set->austria ? 3 : 1;
}

int Alloc_StbMaterial(StbMaterial* set, int n_beton, int n_stahl) {
  if (set == nullptr) return 1;
  Free_StbMaterial(set);
  set->n_beton = std::max(n_beton, 0);
  set->n_stahl = std::max(n_stahl, 0);
  int failed = 0;
  if (set->n_beton > 0) {
    set->beton = static_cast<StbBeton*>(
        Mem_Calloc(__FILE__, __LINE__, kTag, static_cast<std::size_t>(set->n_beton), sizeof(StbBeton)));
    failed |= set->beton == nullptr;
  }
  if (set->n_stahl > 0) {
    set->stahl = static_cast<StbStahl*>(
        Mem_Calloc(__FILE__, __LINE__, kTag, static_cast<std::size_t>(set->n_stahl), sizeof(StbStahl)));
    failed |= set->stahl == nullptr;
  }
  set->nad_ec2 = static_cast<NadEC2*>(Mem_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(NadEC2)));
  if (set->nad_ec2 == nullptr)
    failed = 1;
  else
    Init_NAD_EC2(1, set->nad_ec2);
  Init_StbMaterial_Values(set);
  return failed;
}

void Free_StbMaterial(StbMaterial* set) {
  if (set == nullptr) return;
  Mem_Free(__FILE__, __LINE__, kTag, set->beton);
  set->beton = nullptr;
  Mem_Free(__FILE__, __LINE__, kTag, set->stahl);
  set->stahl = nullptr;
  Mem_Free(__FILE__, __LINE__, kTag, set->nad_ec2);
  set->nad_ec2 = nullptr;
}

void Clear_StbMaterial(StbMaterial* set) {
  if (set == nullptr) return;
  set->n_beton = set->n_stahl = 0;
  set->beton = nullptr;
  set->stahl = nullptr;
  set->nad_ec2 = nullptr;
  Init_StbMaterial_Values(set);
}

void Init_StbMaterial_Values(StbMaterial* set) {
  if (set == nullptr) return;
  set->new_rules = set->bridge_mode = set->austria = set->ec2 = set->ec2_bridges = 0;
  set->situation = 0;
  set->reserved[0] = set->reserved[1] = 0;
  set->gamma_c = set->gamma_s = 0;
  set->law = 0;
  set->ratio_es_ec = 0;
  set->nonlinear = 0;
  set->xi_lim = 0;
  if (set->beton != nullptr)
    for (int i = 0; i < set->n_beton; ++i) init_beton(set->beton[i]);
  if (set->stahl != nullptr)
    for (int i = 0; i < set->n_stahl; ++i) {
      StbStahl& s = set->stahl[i];
      s.sorte = 0;
      s.fyk_c = s.fyk = s.ftk = s.reserved_1 = s.eps_uk = s.eps_s = s.es = s.reserved_2 = 0;
      s.name[0] = '\0';
      s.fyd = s.ftd = 0;
    }
}

void Copy_StbStahl(const StbStahl* source, StbStahl* target) {
  if (source != nullptr && target != nullptr && source != target) *target = *source;
}

void Copy_StbMaterial(const StbMaterial* source, StbMaterial* target) {
  if (source == nullptr || target == nullptr || source == target) return;
  Alloc_StbMaterial(target, source->n_beton, source->n_stahl);
  // The header whole, then the target's own blocks (sized like the source's) back.
  StbBeton* beton = target->beton;
  StbStahl* stahl = target->stahl;
  NadEC2* nad = target->nad_ec2;
  *target = *source;
  target->beton = beton;
  target->stahl = stahl;
  target->nad_ec2 = nad;
  if (target->beton != nullptr && source->beton != nullptr)
    for (int i = 0; i < source->n_beton; ++i) target->beton[i] = source->beton[i];
  if (target->stahl != nullptr && source->stahl != nullptr)
    for (int i = 0; i < source->n_stahl; ++i) Copy_StbStahl(&source->stahl[i], &target->stahl[i]);
  if (target->nad_ec2 != nullptr && source->nad_ec2 != nullptr)
    Copy_NAD_EC2(target->nad_ec2, source->nad_ec2);
}

int Check_StbMaterial(StbMaterial* set) {
  if (set == nullptr) return 0;
  if (set->new_rules <= 0) {
    set->new_rules = 0;
    set->bridge_mode = set->austria = set->ec2 = set->ec2_bridges = 0;
    set->gamma_c = set->gamma_s = 1.0;
  } else {
    if (set->bridge_mode) Set_Betonnorm_Variante(0);
    if (set->new_rules > 1) set->new_rules = 1;
    const bool annex = (set->ec2 || set->ec2_bridges) && set->nad_ec2 != nullptr;
    if (set->gamma_c < kMissing) set->gamma_c = annex ? set->nad_ec2->gamma_c_sls : 1.0;
    if (set->gamma_s < kMissing) set->gamma_s = annex ? set->nad_ec2->gamma_s_sls : 1.0;
  }
  const int code = Material_Code(set);
  if (set->beton != nullptr)
    for (int i = 0; i < set->n_beton; ++i) check_beton(*set, set->beton[i], code);
  if (set->stahl != nullptr)
    for (int i = 0; i < set->n_stahl; ++i) check_stahl(*set, set->stahl[i], code);
  return 0;
}

void Set_Freies_Material(StbMaterial* set, int which, int index, double a, double b, double c,
                         double d, double e, double f, double g) {
  if (set == nullptr) return;
  if (which == 0) {
    if (set->beton == nullptr || set->n_beton < 1) return;
    StbBeton& r = set->beton[0];
    r.fck = a;
    // A strength of (nearly) zero leaves alpha as it was instead of dividing by it.
    if (a >= kMissing) r.alpha = b / a;
    r.eps_c2 = c;
    r.eps_c2u = d;
    r.n = e;
    r.ecm = f;
    r.fctm = g;
    r.fcd = 0;
    r.fcm = 0;
  } else if (which == 1) {
    if (set->stahl == nullptr || index < 0 || index >= set->n_stahl) return;
    StbStahl& s = set->stahl[index];
    s.fyk = s.fyk_c = a;
    s.ftk = b;
    s.eps_uk = d;
    s.es = e;
    s.reserved_1 = 0;
    s.fyd = s.ftd = 0;
  }
}

int Build_StbMaterial(StbMaterial* set, int use_annex) {
  if (set == nullptr) return 0;
  const int code = Material_Code(set);
  if (set->nad_ec2 != nullptr) {
    if (code == 4) {
      if (use_annex) Copy_NAD_EC2(set->nad_ec2, Get_NAD_EC2());
    } else {
      Init_NAD_EC2(1, set->nad_ec2);
    }
  }
  Check_StbMaterial(set);

  const bool has_beton = set->beton != nullptr && set->n_beton > 0;
  const bool has_stahl = set->stahl != nullptr && set->n_stahl > 0;
  if (has_beton)
    for (int i = 0; i < set->n_beton; ++i) build_beton(*set, set->beton[i], code);

  const double eps_c2u = has_beton ? set->beton[0].eps_c2u : -3.5;
  int result = 0;
  if (has_stahl)
    for (int i = 0; i < set->n_stahl; ++i) result |= build_stahl(*set, set->stahl[i], code, eps_c2u);

  if (code == 0) {
    set->xi_lim = 0;
  } else if (has_beton && has_stahl) {
    const StbStahl& s = set->stahl[0];
    if (set->xi_lim < 0.001 || s.eps_uk == s.eps_s) {
      const double d = eps_c2u - s.eps_s;
      set->xi_lim = d != 0 ? eps_c2u / d : 0;
    } else if (set->xi_lim > 0.999) {
      set->xi_lim = 1.0;
    }
  }

  if (code != 0 && set->nonlinear && set->gamma_c > 1.01) {
    const double gamma_r = set->situation ? 1.1 : 1.3;
    const double rc = gamma_r / set->gamma_c;
    const double rs = gamma_r / set->gamma_s;
    set->gamma_c = set->gamma_s = gamma_r;
    if (has_beton)
      for (int i = 0; i < set->n_beton; ++i) {
        StbBeton& b = set->beton[i];
        b.fck *= rc;
        b.eps_c2 = Calc_Eps_c1(code, b.klasse, b.fck, b.rho, &b.eps_c2u);
        b.fctm *= rc;
        b.fcm *= rc;
        b.ecm *= rc;
        b.fcd = b.alpha * b.fck / set->gamma_c;
      }
    if (has_stahl)
      for (int i = 0; i < set->n_stahl; ++i) {
        StbStahl& s = set->stahl[i];
        s.fyk *= rs;
        s.ftk *= rs;
        s.fyd = s.fyk / set->gamma_s;
        s.ftd = s.ftk / set->gamma_s;
      }
  }
  return result;
}
