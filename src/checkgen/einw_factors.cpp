// The factors of a load case by check type and folder table type (see einw_factors.h):
// the preparation of every call, the dispatch by check type and the default.
#include "checkgen/einw_factors.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "checkgen/bruecken_param.h"
#include "checkgen/factor_families.h"
#include "loadeditor/einw_lookup.h"

namespace {

constexpr int kRoad = 0, kRail = 2;
constexpr int kStuetzensenkung = 108;  // "mögliche Stützensenkung"
constexpr int kEisenbahnlasttypen = 122;  // "alternative Eisenbahnlasttypen"
constexpr int kFahrzeugLM3 = 121;
constexpr int kFirstTableType = 101, kLastTableType = 127;

// Where a check type's table comes from: C fixed, B built-in bridge, N national annex.
enum class From : uint8_t { C, B, N };
constexpr From C = From::C, B = From::B, N = From::N;

struct Route {
  int id;
  From from;
  int n;
};

constexpr Route kRoutes[] = {
    {1, C, 1},    {2, C, 1},    {3, C, 1},    {311, C, 1},  {301, C, 2},  {317, C, 2},
    {312, C, 3},  {316, C, 4},  {321, C, 5},  {322, C, 6},  {323, C, 7},  {324, C, 8},
    {999, C, 9},  {331, B, 1},  {336, B, 1},  {332, B, 2},  {337, B, 2},  {333, B, 3},
    {338, B, 3},  {62, B, 4},   {353, B, 4},  {63, B, 5},   {343, B, 5},  {543, B, 5},
    {64, B, 6},   {341, B, 6},  {361, B, 6},  {363, B, 6},  {541, B, 6},  {342, B, 7},
    {350, B, 8},  {351, B, 8},  {352, B, 9},  {355, B, 10}, {360, B, 11}, {362, B, 12},
    {364, B, 13}, {380, B, 14}, {531, N, 1},  {536, N, 1},  {532, N, 2},  {537, N, 2},
    {533, N, 3},  {538, N, 3},  {92, N, 4},   {551, N, 4},  {93, N, 5},   {94, N, 6},
    {550, N, 6},  {542, N, 7},  {561, N, 8},  {562, N, 9},  {564, N, 10},
};

// The annex table of check types 571 and 572 by options[0] 1 to 5; 0 where none is listed.
constexpr int kAnnexByOption[2][5] = {{11, 12, 6, 13, 0}, {14, 15, 16, 6, 17}};

// The family of a check type: its source and table number, n 0 when it writes nothing.
struct Family {
  From from;
  int n;
};

// Table 1, 2 or 3 of a family by design situation: persistent and transient, accidental,
// earthquake.
int by_situation() { return Bruecken_Situation == 1 ? 2 : Bruecken_Situation == 2 ? 3 : 1; }

std::optional<Family> family(int id, const int* options) {
  const int o = options[0];
  switch (id) {
    case 61: return Family{B, by_situation()};
    case 91: return Family{N, by_situation()};
    case 371: return Family{B, o == 2 ? 15 : 9};
    case 372: return Family{B, o == 2 ? 16 : 4};
    case 373: return Family{B, o == 2 ? 17 : 10};
    case 571:
    case 572: return Family{N, o >= 1 && o <= 5 ? kAnnexByOption[id - 571][o - 1] : 0};
    default: break;
  }
  for (const Route& r : kRoutes)
    if (r.id == id) return Family{r.from, r.n};
  return std::nullopt;
}

std::span<const einw_table::Row> table_of(const Family& f) {
  switch (f.from) {
    case From::C: return Fixed_Factor_Table(f.n);
    case From::B: return Bruecken_Factor_Table(f.n);
    case From::N: return Annex_Factor_Table(f.n);
  }
  return {};
}

// The annex tables give fixed values for a table type outside 101 to 127 (no caller passes
// one): the situations of N1 to N3 their 1.5 and 1, N5 nothing, the others 1 throughout.
void annex_outside(int n, double f[4]) {
  static constexpr double kSituation[4] = {0, 0, 1.5, 1}, kNone[4] = {0, 0, 0, 0},
                          kOthers[4] = {1, 1, 1, 1};
  const double* v = n <= 3 ? kSituation : n == 5 ? kNone : kOthers;
  std::copy(v, v + 4, f);
}

// γsup of the vehicle LM3 under check types 343 and 543, by the check's options[3].
double lm3_gamma(int option) { return option == 1 ? 1.4 : option == 2 ? 1.75 : 1.0; }

}  // namespace

void Get_Einw_Factors(int typ_id, int table_type, const int* options, double* psi_dom,
                      double* psi_sub, double* gamma_sup, double* gamma_inf) {
  static constexpr int kNoOptions[4] = {};
  if (options == nullptr) options = kNoOptions;
  BrueckenParam& p = Bruecken_Param;
  const int n108 = Count_Lastf_In_Ordner_Type(kStuetzensenkung);
  const int n122 = Count_Lastf_In_Ordner_Type(kEisenbahnlasttypen);
  if (p.kind == kRail && n122 >= 1) {
    const double a = p.rail_a[std::min(n122, 3) - 1];
    p.psi[kRail].psi1[0] = a;
    p.psi[kRail].psi1[6] = a;
  }

  // Check types 571 and 572 without a table for their options[0] write nothing; the caller
  // then computes with zeros rather than with whatever its variables held.
  *psi_dom = *psi_sub = *gamma_sup = *gamma_inf = 0.0;
  double f[4] = {1.0, 1.0, 1.0, 0.0};
  if (const std::optional<Family> fam = family(typ_id, options); fam) {
    if (fam->n == 0) return;
    const EinwFactorInput in{&p, p.kind, n108, n122, p.r_sup_sofort, p.r_sup_nachtr,
                             p.r_inf_sofort, p.r_inf_nachtr};
    if (fam->from == From::N && (table_type < kFirstTableType || table_type > kLastTableType))
      annex_outside(fam->n, f);
    else
      Read_Einw_Factor_Table(table_of(*fam), table_type, in, f);
    if ((typ_id == 343 || typ_id == 543) && table_type == kFahrzeugLM3 &&
        (p.kind == kRoad || p.kind == kRail))
      f[2] = lm3_gamma(options[3]);
  }
  *psi_dom = f[0];
  *psi_sub = f[1];
  *gamma_sup = f[2];
  *gamma_inf = f[3];
}
