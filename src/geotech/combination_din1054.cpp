// Combination factors of the geotechnical check types (see combination_din1054.h).
#include "geotech/combination_din1054.h"

#include <memory>

#include "annex/ec1_tables.h"
#include "geotech/safety_factors.h"

namespace {

std::unique_ptr<NadEC1> german;
PsiWithEC1Fn psi_source = Get_Psi_Factors_With_EC1;

struct Four {
  double v[4] = {0.0, 0.0, 0.0, 0.0};
};

int put(int result, const Four& f, double* out1, double* out2, double* out3, double* out4) {
  double* outs[4] = {out1, out2, out3, out4};
  for (int i = 0; i < 4; ++i)
    if (outs[i] != nullptr) *outs[i] = f.v[i];
  return result;
}

enum class Kind { Permanent, Variable, Accidental, Earthquake };

Kind kind_of(int32_t category) {
  if (category == 1) return Kind::Permanent;
  if (category == 6 || category == 99 || category == 100) return Kind::Accidental;
  if (category == 7) return Kind::Earthquake;
  return Kind::Variable;
}

// ψ1 and ψ2 of the action under the German annex. The check model counts the design
// situations 1 persistent and transient, 2 accidental, 4 earthquake.
void german_psi(const FaktorAnfrage& request, double* psi1, double* psi2) {
  FaktorAnfrage q = request;
  switch (request.design_situation) {
    case 1: case 2: q.design_situation = 1; break;
    case 8: q.design_situation = 2; break;
    case 16: q.design_situation = 4; break;
    default: break;
  }
  double gamma_sup = 0.0, gamma_inf = 0.0;
  *psi1 = *psi2 = 0.0;
  psi_source(&q, German_NAD_EC1(), psi1, psi2, &gamma_sup, &gamma_inf);
}

// Row groups of the 2010 action block (rows counted from 0).
constexpr int kEquDst = 0, kEquStb = 1, kEquQ = 2, kGeo2G = 3, kGeo2Inf = 4, kGeo2Q = 6,
              kGeo3G = 7, kGeo3Q = 8;

enum class Group { None, Equ, Geo2, Geo3, Sls, Sls471 };

Group group_of(int32_t type) {
  switch (type) {
    case 450: return Group::Equ;
    // The sinking check (457) compares design vertical actions with the design resistance of
    // the wall in the ground: a GEO-2 check (DIN 1054:2010-12 A 9.6, EAB EB 85), whose
    // result group it is; the GEO-3 factors belong to the overall stability (454).
    case 211: case 451: case 452: case 455: case 456: case 457: case 458: case 459: case 460:
    case 473:
      return Group::Geo2;
    case 454: return Group::Geo3;
    case 470: case 472: case 474: case 475: return Group::Sls;
    case 471: return Group::Sls471;
    default: return Group::None;
  }
}

int lookup_2010(FaktorAnfrage* request, const double* actions, const double* sls, bool ext,
                double* out1, double* out2, double* out3, double* out4) {
  if (request == nullptr || actions == nullptr) return put(0, {}, out1, out2, out3, out4);
  int c = -1;
  switch (request->design_situation) {
    case 1: c = 0; break;
    case 2: c = 1; break;
    case 8: c = 2; break;
    case 16: c = 3; break;
    default: return put(0, {}, out1, out2, out3, out4);
  }
  if (request->action_category > 100) return put(1, {}, out1, out2, out3, out4);
  const Kind kind = kind_of(request->action_category);
  int32_t type = request->check_type;
  if (ext) type = type == 211 ? 211 : type >= 1450 && type <= 1475 ? type - 1000 : -1;
  const Group group = group_of(type);
  if (group == Group::None) return put(0, {}, out1, out2, out3, out4);
  auto a = [&](int row) { return actions[4 * row + c]; };

  Four f;
  f.v[0] = f.v[1] = 1.0;
  if (group == Group::Equ || group == Group::Geo2) german_psi(*request, &f.v[0], &f.v[1]);
  // In the external numbering the equilibrium check treats accidental and earthquake actions
  // like the GEO-2 checks.
  const bool equ_as_geo2 = ext && group == Group::Equ;
  const bool own_situation = (kind == Kind::Accidental && c == 2) ||
                             (kind == Kind::Earthquake && c == 3);
  switch (kind) {
    case Kind::Permanent:
      switch (group) {
        case Group::Equ: f.v[2] = a(kEquDst); f.v[3] = a(kEquStb); break;
        case Group::Geo2: f.v[2] = a(kGeo2G); f.v[3] = a(kGeo2Inf); break;
        case Group::Geo3: f.v[2] = f.v[3] = a(kGeo3G); break;
        default: f.v[2] = f.v[3] = sls[0]; break;
      }
      break;
    case Kind::Variable:
      switch (group) {
        case Group::Equ: f.v[2] = a(kEquQ); break;
        case Group::Geo2: f.v[2] = a(kGeo2Q); break;
        case Group::Geo3: f.v[2] = a(kGeo3Q); break;
        case Group::Sls: f.v[2] = sls[1]; break;
        default: break;
      }
      break;
    case Kind::Accidental:
    case Kind::Earthquake:
      if (group == Group::Equ && !equ_as_geo2) {
        f.v[2] = 1.0;
      } else if ((group == Group::Equ || group == Group::Geo2 || group == Group::Geo3) &&
                 own_situation) {
        f.v[2] = f.v[3] = 1.0;
      }
      break;
  }
  return put(1, f, out1, out2, out3, out4);
}

// Rows of the 2005 action block (counted from 0).
constexpr int k05Stb = 0, k05Dst = 1, k05QDst = 2, k05G = 5, k05Inf = 7, k05Q = 8;

}  // namespace

const NadEC1* German_NAD_EC1() {
  if (!german) {
    // The built-in values file does not change while the program runs: read it once.
    german = std::make_unique<NadEC1>();
    Init_NAD_EC1(german.get());
    Load_NAD_EC1_Values(0, "Deutschland", german.get());
    Set_NAD_EC1_Mode(german.get(), 1);
  }
  return german.get();
}

void Set_DIN1054_Psi_Source(PsiWithEC1Fn source) {
  psi_source = source != nullptr ? source : Get_Psi_Factors_With_EC1;
}

void Reset_Kombinationsbeiwerte_DIN1054() {
  german.reset();
  psi_source = Get_Psi_Factors_With_EC1;
}

int Get_Kombinationsbeiwerte_DIN1054(FaktorAnfrage* request, const Sicherheitsbeiwerte2010* set,
                                     double* out1, double* out2, double* out3, double* out4) {
  if (set == nullptr) return put(0, {}, out1, out2, out3, out4);
  return lookup_2010(request, set->actions, set->sls, false, out1, out2, out3, out4);
}

int Get_Kombinationsbeiwerte_DIN1054_Ext(FaktorAnfrage* request, const double* factors,
                                         double* out1, double* out2, double* out3, double* out4) {
  if (factors == nullptr) return put(0, {}, out1, out2, out3, out4);
  return lookup_2010(request, factors, factors + kSb2010ActionRows * kSb2010Situations, true, out1,
                     out2, out3, out4);
}

int Get_Kombinationsbeiwerte_DIN1054_2005(FaktorAnfrage* request,
                                          const Sicherheitsbeiwerte2005* set, double* out1,
                                          double* out2, double* out3, double* out4) {
  if (request == nullptr || set == nullptr) return put(0, {}, out1, out2, out3, out4);
  const int32_t code = request->design_situation;
  int c = -1;
  switch (code) {
    case 1: c = 0; break;
    case 2: c = 1; break;
    case 4: case 8: case 16: c = 2; break;
    default: return put(0, {}, out1, out2, out3, out4);
  }
  Four f;
  f.v[0] = f.v[1] = 1.0;
  if (request->action_category > 100) return put(1, f, out1, out2, out3, out4);
  const int32_t type = request->check_type;
  if (type < 430 || type > 437) return put(0, {}, out1, out2, out3, out4);
  const Kind kind = kind_of(request->action_category);
  auto a = [&](int row) { return set->actions[3 * row + c]; };
  const bool own_situation = (kind == Kind::Accidental && code == 8) ||
                             (kind == Kind::Earthquake && code == 16);
  // Permanent value pair; the variable factor; the value of an accidental or earthquake
  // action in its own situation.
  double g = 0.0, b = 0.0, q = 0.0, own = 0.0;
  switch (type) {
    case 430: case 437:
      g = a(k05Dst); b = a(k05Stb); q = a(k05QDst); own = a(k05Dst);
      break;
    case 431: case 432: case 436:
      g = b = own = set->gz2[0]; q = set->gz2[1];
      break;
    case 433:
      if (kind != Kind::Permanent) return put(0, {}, out1, out2, out3, out4);
      g = b = set->gz2[0];
      break;
    default:  // 434, 435
      g = a(k05G); b = a(k05Inf); q = a(k05Q); own = a(k05G);
      break;
  }
  switch (kind) {
    case Kind::Permanent: f.v[2] = g; f.v[3] = b; break;
    case Kind::Variable: f.v[2] = q; break;
    default:
      if (own_situation) f.v[2] = f.v[3] = own;
      break;
  }
  return put(1, f, out1, out2, out3, out4);
}

int Get_Kombinationsbeiwerte_Einfach(FaktorAnfrage* request, double* out1, double* out2,
                                     double* out3, double* out4) {
  if (request == nullptr) return put(0, {}, out1, out2, out3, out4);
  const int32_t category = request->action_category;
  Four f;
  f.v[0] = f.v[1] = f.v[2] = 1.0;
  if (category == 1 || category == 6 || category == 7 || category > 98) {
    f.v[3] = 1.0;
    return put(1, f, out1, out2, out3, out4);
  }
  if (request->check_type == 403) return put(0, {}, out1, out2, out3, out4);
  return put(1, f, out1, out2, out3, out4);
}
