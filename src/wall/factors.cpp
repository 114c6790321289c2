// The wall's combination-coefficient functions (check_defs.h).
#include "component/component.h"
#include "component/design_situations.h"
#include "geotech/combination_din1054.h"
#include "loads/combination_factors.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"

namespace {

constexpr int kDin1976 = 0;
constexpr int kEC7 = 2;

int zeros(double* out1, double* out2, double* out3, double* out4) {
  *out1 = *out2 = *out3 = *out4 = 0.0;
  return 0;
}

// Rows (g, b) of the DIN 1054:2005 table by check type: for the permanent action kind 1 and
// for every other kind. -1: no factor row (zero).
struct RowPair {
  int g, b;
};
struct TypeRows {
  RowPair permanent;
  RowPair other;
  bool known;
};

TypeRows rows_of(int32_t type) {
  switch (type) {
    case 1: case 11: case 434: case 435: case 441: case 443: case 444: case 445:
      return {{5, 7}, {8, -1}, true};
    case 431: case 432: case 436: case 439: case 440:
      return {{11, 11}, {12, -1}, true};
    case 433:
      return {{11, 11}, {-1, -1}, true};
    case 437:
      return {{1, 0}, {4, -1}, true};
    case 438:
      return {{9, 9}, {10, -1}, true};
    default:
      return {{-1, -1}, {-1, -1}, false};
  }
}

// DIN 18800-1:1990-11, the wall-steel check of DIN 1054:1976-11, which has no partial factors
// of its own: El. 710 gives the basic combinations (LF 1 and LF 2) γF = 1.35 for unfavourable
// and 1.00 for favourable permanent actions and γF = 1.50 for the variable ones, El. 711 the
// accidental combination (LF 3) γF = 1.00 for every action.
constexpr Din18800Factors kDin18800[] = {
    {1.35, 1.00, 1.50},  // LF 1, Grundkombination
    {1.35, 1.00, 1.50},  // LF 2, Grundkombination
    {1.00, 1.00, 1.00},  // LF 3, außergewöhnliche Kombination
};

// The load case LF 1, LF 2, LF 3 (0 to 2) of a request's situation code 1, 2 or 4; -1 for any
// other code.
int load_case_of(int32_t situation) {
  switch (situation) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    default: return -1;
  }
}

}  // namespace

const Din18800Factors* Get_DIN18800_Action_Factors(int load_case) {
  return load_case >= 0 && load_case <= 2 ? &kDin18800[load_case] : nullptr;
}

int Get_Teilsicherheitsbeiwerte_DIN18800(FaktorAnfrage* request, double* out1, double* out2,
                                         double* out3, double* out4) {
  if (request == nullptr) return zeros(out1, out2, out3, out4);
  const int row = load_case_of(request->design_situation);
  const int32_t kind = request->action_category;
  if (row < 0 || kind > 100) return zeros(out1, out2, out3, out4);
  const Din18800Factors& r = kDin18800[row];
  *out1 = *out2 = 1.0;
  *out3 = kind == 1 ? r.permanent_sup : r.variable;
  *out4 = kind == 1 ? r.permanent_inf : 0.0;
  return 1;
}

int Get_Teilsicherheitsbeiwerte_DIN1054_2005(FaktorAnfrage* request, double* out1, double* out2,
                                             double* out3, double* out4) {
  const ComponentData* c = Wall_Component();
  if (request == nullptr || c == nullptr) return zeros(out1, out2, out3, out4);
  const int column = load_case_of(request->design_situation);
  const TypeRows rows = rows_of(request->check_type);
  const int32_t kind = request->action_category;
  if (column < 0 || kind > 100 || !rows.known) return zeros(out1, out2, out3, out4);
  const RowPair pair = kind == 1 ? rows.permanent : rows.other;
  auto value = [&](int row) {
    if (row < 0) return 0.0;
    return c->partial_factors[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  };
  const double g = value(pair.g);
  const double b = value(pair.b);
  if (g == 0.0 && b == 0.0) return zeros(out1, out2, out3, out4);
  *out1 = *out2 = 1.0;
  *out3 = g;
  *out4 = b;
  return 1;
}

int Get_Kombinationsbeiwerte_App(FaktorAnfrage* request, double* out1, double* out2,
                                 double* out3, double* out4) {
  if (request == nullptr) return zeros(out1, out2, out3, out4);
  ComponentData* c = Wall_Component();
  Sicherheitsbeiwerte2010* set = c != nullptr ? c->safety_factors : nullptr;
  const int32_t t = request->check_type;
  if (t >= 61 && t <= 79) {
    const int32_t s = request->design_situation;
    int32_t type = 0;
    if (t == 61 && (s == 1 || s == 2 || s == 4)) type = s == 1 ? 331 : s == 2 ? 332 : 333;
    else if ((t == 62 || t == 63) && s == 1) type = 343;
    else if (t == 64 && s == 1) type = 361;
    if (type == 0) return zeros(out1, out2, out3, out4);
    FaktorAnfrage remapped = *request;
    remapped.check_type = type;
    return Get_Psi_Factors(&remapped, out1, out2, out3, out4);
  }
  if (t >= 401 && t <= 429)
    return Get_Kombinationsbeiwerte_Einfach(request, out1, out2, out3, out4);
  if (t >= 430 && t <= 449)
    return Get_Teilsicherheitsbeiwerte_DIN1054_2005(request, out1, out2, out3, out4);
  if (t >= 450 && t <= 479)
    return Get_Kombinationsbeiwerte_DIN1054(request, set, out1, out2, out3, out4);
  if (c != nullptr && Design_Basis_1055(*c))
    return Get_Psi_Factors(request, out1, out2, out3, out4);
  // DIN 1054:1976 has no partial factors: its wall steel is designed after DIN 18800-1.
  if (c != nullptr && c->standard == kDin1976 && (t == 1 || t == 11))
    return Get_Teilsicherheitsbeiwerte_DIN18800(request, out1, out2, out3, out4);
  if (c == nullptr || c->standard != kEC7)
    return Get_Teilsicherheitsbeiwerte_DIN1054_2005(request, out1, out2, out3, out4);
  return Get_Kombinationsbeiwerte_DIN1054(request, set, out1, out2, out3, out4);
}
