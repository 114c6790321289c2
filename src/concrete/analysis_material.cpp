// The material set of a special analysis (see analysis_material.h).
//
// Module state: `snap`, the one snapshot of the run. Its steel rows are a Mem_Calloc block
// sized by the steel count of the set at the preparation that made it; a set with more
// rows than that is refused, so no row is ever written past the block.
#include "concrete/analysis_material.h"

#include <algorithm>

#include "annex/ec2_params.h"
#include "base/alloc.h"
#include "concrete/material.h"
#include "concrete/material_rules.h"

namespace {

struct SteelSnap {
  int32_t sorte;
  double fyk, fyk_c, ftk, eps_s, eps_uk, es, reserved_1;
};

struct Snapshot {
  bool taken = false;
  int steel_count = 0;
  SteelSnap* steel = nullptr;
  double fck = 0, alpha = 0, eps_c2 = 0, eps_c2u = 0, n = 0, ecm = 0, rho = 0, fctm = 0,
         fcm = 0;
  int32_t klasse = 0, law_kind = 0;
  double gamma_c = 0, gamma_s = 0;
};

Snapshot snap;

void drop_snapshot() {
  Mem_Free(__FILE__, __LINE__, "null", snap.steel);
  snap = Snapshot{};
}

void take(const StbMaterial& set) {
  const StbBeton& c = set.beton[0];
  snap.fck = c.fck;
  snap.klasse = c.klasse;
  snap.law_kind = c.law_kind;
  snap.alpha = c.alpha;
  snap.eps_c2 = c.eps_c2;
  snap.eps_c2u = c.eps_c2u;
  snap.n = c.n;
  snap.ecm = c.ecm;
  snap.rho = c.rho;
  snap.fctm = c.fctm;
  snap.fcm = c.fcm;
  snap.gamma_c = set.gamma_c;
  snap.gamma_s = set.gamma_s;
  for (int i = 0; i < set.n_stahl; ++i) {
    const StbStahl& s = set.stahl[i];
    snap.steel[i] = {s.sorte, s.fyk, s.fyk_c, s.ftk, s.eps_s, s.eps_uk, s.es, s.reserved_1};
  }
  snap.taken = true;
}

void put_back(StbMaterial& set) {
  StbBeton& c = set.beton[0];
  c.fck = snap.fck;
  c.klasse = snap.klasse;
  c.law_kind = snap.law_kind;
  c.alpha = snap.alpha;
  c.eps_c2 = snap.eps_c2;
  c.eps_c2u = snap.eps_c2u;
  c.n = snap.n;
  c.ecm = snap.ecm;
  c.rho = snap.rho;
  c.fctm = snap.fctm;
  c.fcm = snap.fcm;
  set.gamma_c = snap.gamma_c;
  for (int i = 0; i < std::min(set.n_stahl, snap.steel_count); ++i) {
    StbStahl& s = set.stahl[i];
    const SteelSnap& k = snap.steel[i];
    s.sorte = k.sorte;
    s.fyk = k.fyk;
    s.fyk_c = k.fyk_c;
    s.ftk = k.ftk;
    s.eps_s = k.eps_s;
    s.eps_uk = k.eps_uk;
    s.es = k.es;
    s.reserved_1 = k.reserved_1;
  }
  set.gamma_s = snap.gamma_s;
}

void steel_rows(StbMaterial& set, double gamma_s) {
  for (int i = 0; i < set.n_stahl; ++i) {
    StbStahl& s = set.stahl[i];
    s.fyd = s.fyk / gamma_s;
    if (s.sorte == 4) {  // B500B: k = 1.08 and eps_uk 50 per mille
      s.ftk = 1.08 * s.fyk;
      s.eps_uk = 50;
    }
    s.ftd = s.ftk / gamma_s;
    s.eps_s = s.fyd * 1000 / s.es;
  }
}

// The concrete law of the analysis in the first row; the class becomes user-defined, so
// that a later build keeps these values.
void concrete_row(StbMaterial& set, int code, double gamma_c) {
  StbBeton& c = set.beton[0];
  const double fctm = c.fctm / gamma_c;
  if (set.law == 2 || set.law == 3) {
    // Bilinear: the modulus from the steel by the ratio E_s/E_c, or from E_cm; without
    // either, the strains of the bilinear law of the code give it.
    c.fcd = c.alpha * c.fck / gamma_c;
    double e = 0;
    if (set.law == 3 && set.ratio_es_ec > 0.001)
      e = set.stahl[0].es / (set.ratio_es_ec * gamma_c);
    else if (set.law == 2 && c.ecm > 0.001)
      e = c.ecm / gamma_c;
    if (e > 0) {
      c.eps_c2 = std::max(-c.fcd / e * 1000, c.eps_c2u);
    } else {
      c.eps_c2 = Calc_Eps_c3(code, c.klasse, c.fck, c.rho, &c.eps_c2u);
      e = -c.fcd / c.eps_c2 * 1000;
    }
    c.ecm = e;
    c.fctm = fctm;
    c.n = 1.0;
    c.law_kind = 0;
  } else if (set.law == 1) {
    // Nonlinear: mean strength and modulus; the plasticity number with f_cd for f_cm.
    c.fcd = c.fcm / gamma_c;
    c.ecm /= gamma_c;
    c.fctm = fctm;
    if (c.klasse < kStbKlasseFrei) {
      c.eps_c2 = Calc_Eps_c1(code, c.klasse, c.fck, c.rho, &c.eps_c2u);
      c.n = Calc_k_Sargin(code, c.fcd, c.ecm, c.eps_c2);
    }
    c.law_kind = 1;
  } else {
    c.fcd = c.alpha * c.fck / gamma_c;
    c.ecm /= gamma_c;
    c.fctm = fctm;
    c.law_kind = 0;
  }
  c.klasse = kStbKlasseFrei;
  if (c.phi > 0.001) {
    c.eps_c2 *= 1 + c.phi;
    c.eps_c2u *= 1 + c.phi;
    c.ecm /= 1 + c.phi;
  }
  c.eps_cs_used = c.eps_cs < -0.001 ? c.eps_cs : 0;
}

}  // namespace

int Prepare_StbMaterial_For_Analysis(StbMaterial* set, double gamma_c, double gamma_s,
                                     int use_annex_factors) {
  if (set == nullptr || set->n_beton < 1 || set->n_stahl < 0) return 0;
  const int code = Material_Code(set);
  if (!snap.taken) {
    const int count = std::max(set->n_stahl, 1);
    snap.steel = static_cast<SteelSnap*>(
        Mem_Calloc(__FILE__, __LINE__, "null", static_cast<std::size_t>(count), sizeof(SteelSnap)));
    if (snap.steel == nullptr) return 0;
    snap.steel_count = set->n_stahl;
  } else if (set->n_stahl > snap.steel_count) {
    return 0;
  }
  take(*set);

  if (use_annex_factors == 1) {
    const NadEC2* nad = set->nad_ec2;
    const bool annex = code != 0 && set->ec2 != 0 && nad != nullptr;
    gamma_c = annex ? nad->gamma_c_sls : 1.0;
    gamma_s = annex ? nad->gamma_s_sls : 1.0;
    set->beton[0].alpha = 1.0;
  }
  if (set->law != 4) {
    steel_rows(*set, gamma_s);
    concrete_row(*set, code, gamma_c);
  }
  set->gamma_s = gamma_s;
  set->gamma_c = gamma_c;
  return 1;
}

int Restore_StbMaterial(StbMaterial* set) {
  if (!snap.taken || set == nullptr) return 0;
  put_back(*set);
  Build_StbMaterial(set, 0);
  drop_snapshot();
  return 1;
}

void Reset_Analysis_Material() { drop_snapshot(); }
