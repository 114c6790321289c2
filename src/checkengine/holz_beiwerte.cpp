// Timber serviceability factors (see holz_beiwerte.h).
#include "checkengine/holz_beiwerte.h"

#include <algorithm>
#include <cmath>

#include "annex/active_set.h"
#include "annex/ec0_factors.h"
#include "annex/ec5_timber.h"
#include "loads/check_data.h"

namespace {

constexpr int kCategories = 11;
// ψ2 by action category 1 to 11, before the check set or the annex set changes any.
constexpr double kPsi2[kCategories] = {0.3, 0.6, 0.8, 0.6, 0.3, 0, 0, 0, 0, 1.0, 0.5};
// Category 7 with the snow switch of the check set's factor record on.
constexpr double kPsi2SnowHigh = 0.2;

struct State {
  double first[kCategories];
  double second[kCategories];
  HolzEc0Source ec0 = nullptr;
  HolzEc5Source ec5 = nullptr;
  State() {
    std::copy(kPsi2, kPsi2 + kCategories, first);
    std::copy(kPsi2, kPsi2 + kCategories, second);
  }
};
State g_state;

NadEC0* ec0_block() { return g_state.ec0 != nullptr ? g_state.ec0() : Get_NAD_EC0(); }
NadEC5* ec5_block() { return g_state.ec5 != nullptr ? g_state.ec5() : Get_NAD_EC5(); }

const NwPartialFactors* factor_record(const Nachweisgruppe* set) {
  if (set == nullptr || set->param == nullptr || set->table == nullptr ||
      set->table->id != NwTyp_PartialFactors.id)
    return nullptr;
  return static_cast<const NwPartialFactors*>(set->param);
}

bool first_family(int32_t type) { return type >= 121 && type <= 125; }
bool second_family(int32_t type) {
  return type == 221 || type == 222 || type == 224 || type == 225;
}

bool wind_rule(const Einwirkung* action) {
  return (action->class_word & kHolzWindBit) != 0 && action->kind == 2 && action->category == 8;
}

int raw_class(const Einwirkung* action) { return action->class_word & 0xF; }

// The governing class of a list of entries, given as (kind, target) pairs.
template <typename Entry>
int governing_class(int32_t count, Entry entry, int wind) {
  int kept = 0;
  bool kept_wind = false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t kind = 0;
    const void* target = nullptr;
    if (!entry(i, &kind, &target)) continue;
    if (kind != kEntryEinwirkung && kind != kEntryLastfall) continue;
    const Einwirkung* action = Holz_Entry_Action(kind, target);
    if (action == nullptr) continue;
    int c = raw_class(action);
    if (c > 4) c = 0;
    if (c > kept) {
      kept = c;
      kept_wind = wind_rule(action);
    } else if (c == kept && !kept_wind) {
      kept_wind = wind_rule(action);
    }
  }
  return wind != 0 && kept_wind ? 5 : kept;
}

void set_defaults(HolzBeiwerte* f) {
  const double kmod[kHolzKled] = {0.6, 0.7, 0.8, 0.9, 1.1};
  std::copy(kmod, kmod + kHolzKled, f->kmod);
  f->kmod_wind = 1.0;
  f->kmod_spare = 1.1;
  f->kmod_accidental = 1.1;
  f->kmod_earthquake = 1.1;
  f->kmod_fire = 1.0;
  f->gamma1 = 1.3;
  f->gamma1_accidental = 1.0;
  f->gamma1_earthquake = 1.3;
  f->gamma1_fire = 0;
  f->gamma2 = 1.3;
  f->gamma2_accidental = 1.0;
  f->gamma2_earthquake = 1.3;
  f->gamma2_fire = 1.0;
}

}  // namespace

const Einwirkung* Holz_Entry_Action(int32_t kind, const void* target) {
  if (target == nullptr) return nullptr;
  if (kind == kEntryEinwirkung) return static_cast<const Einwirkung*>(target);
  if (kind == kEntryLastfall) return static_cast<const Lastfall*>(target)->owner;
  return nullptr;
}

double Holz_Entry_Kmod(const Einwirkung* action, const HolzBeiwerte* f) {
  if (action == nullptr || f == nullptr) return 0;
  if (f->wind_switch != 0 && wind_rule(action)) return f->kmod_wind;
  const int c = raw_class(action);
  return c <= 4 ? f->kmod[c] : 0.0;
}

int Get_Nutzungsklasse(const Nachweisgruppe* set) {
  const NwPartialFactors* record = factor_record(set);
  return record != nullptr ? record->service_class : 0;
}

HolzBeiwerte* Fill_Holz_Beiwerte(HolzBeiwerte* f, const Nachweisgruppe* set, int32_t type) {
  if (f == nullptr) return nullptr;
  *f = HolzBeiwerte{};
  std::copy(kPsi2, kPsi2 + kCategories, g_state.second);
  set_defaults(f);
  const NwPartialFactors* record = factor_record(set);
  const bool snow = record != nullptr && record->snow != 0;
  const int service = record != nullptr ? std::clamp(record->service_class, 0, 2) : 0;

  if (first_family(type)) {
    std::copy(kPsi2, kPsi2 + kCategories, g_state.first);
    if (snow) g_state.first[6] = kPsi2SnowHigh;
    f->case_count = 5;
    f->service_class = 0;
    f->wind_switch = 0;
    f->creep_mode = 0;
    f->kdef = 0.6;
    return f;
  }
  // The general defaults, which the second family keeps without an EC5 block.
  f->case_count = 6;
  f->wind_switch = 1;
  f->creep_mode = 1;
  f->kdef = 1.0;
  f->service_class = service;
  if (!second_family(type)) return f;

  if (const NadEC0* ec0 = ec0_block()) {
    // Categories 1 to 7 from the building rows 0 to 6 (row 7 for category 7 with the snow
    // switch on), categories 8 to 11 from rows 8 to 11.
    for (int c = 0; c < 7; ++c) g_state.second[c] = ec0->psi_build[c].psi2;
    if (snow) g_state.second[6] = ec0->psi_build[7].psi2;
    for (int c = 7; c < kCategories; ++c) g_state.second[c] = ec0->psi_build[c + 1].psi2;
  }
  const NadEC5* ec5 = ec5_block();
  if (ec5 == nullptr) return f;
  for (int d = 0; d < kHolzKled; ++d) f->kmod[d] = ec5->kmod[d][service];
  f->kmod_wind = ec5->short_term_mean != 0 ? (f->kmod[3] + f->kmod[4]) / 2 : 1.0;
  f->gamma1 = ec5->gamma_solid;
  f->gamma2 = ec5->gamma_glulam;
  f->gamma1_accidental = f->gamma2_accidental = ec5->gamma_accidental;
  f->gamma1_earthquake = f->gamma2_earthquake = ec5->gamma_accidental;
  f->gamma1_fire = f->gamma2_fire = ec5->gamma_fire;
  f->kdef = ec5->kdef[service];
  f->wind_switch = ec5->short_term_mean;
  f->creep_mode = ec5->sls_combination;
  return f;
}

HolzBeiwerte* Get_Holz_Beiwerte(HolzBeiwerte* f, Nachweisgruppe* set, int32_t type,
                                const HolzOptionen* options) {
  if (f == nullptr) return nullptr;
  if (options != nullptr && options->provider != nullptr) {
    options->provider(f, set, type);
    return f;
  }
  return Fill_Holz_Beiwerte(f, set, type);
}

double Holz_Psi2(int second_table, int32_t category) {
  if (category < 1 || category > kCategories) return 0;
  return (second_table != 0 ? g_state.second : g_state.first)[category - 1];
}

int Get_Einwirkung_Kled(const Einwirkung* action, int wind) {
  if (action == nullptr) return 0;
  if (wind != 0 && wind_rule(action)) return 5;
  const int c = raw_class(action);
  return c <= 4 ? c : 0;
}

int Get_Extremierung_Kled(const Lastkollektiv* e, int wind) {
  return governing_class(
      Count_Lastkollektiv_Eintrag(e),
      [e](int32_t i, int32_t* kind, const void** target) {
        const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e, i);
        if (entry == nullptr) return false;
        *kind = entry->kind;
        *target = entry->target;
        return true;
      },
      wind);
}

int Get_Lastkollektiv_Kled(const LastkollektivGruppe* c, int wind) {
  return governing_class(
      Count_GruppenEintrag(c),
      [c](int32_t i, int32_t* kind, const void** target) {
        const GruppenEintrag* entry = Get_GruppenEintrag(c, i);
        if (entry == nullptr) return false;
        *kind = entry->kind;
        *target = entry->target;
        return true;
      },
      wind);
}

int Get_Holz_Kmod_Fall(int32_t type, const Lastkollektiv* e, int k, double* kmod, double* gamma1,
                       double* gamma2, const LastfallListe* list, const HolzBeiwerte* f) {
  double dummy[3];
  if (kmod == nullptr) kmod = &dummy[0];
  if (gamma1 == nullptr) gamma1 = &dummy[1];
  if (gamma2 == nullptr) gamma2 = &dummy[2];
  if (f == nullptr || e == nullptr || k < 0 || k > kHolzKled) {
    *kmod = *gamma1 = *gamma2 = 0;
    return -1;
  }
  const double K = k < kHolzKled ? f->kmod[k] : f->kmod_wind;
  *kmod = K;
  *gamma1 = *gamma2 = 0;
  const auto only_first = [&](double m, double g1, double g2) {
    if (k != 0) return -1;
    *kmod = m;
    *gamma1 = g1;
    *gamma2 = g2;
    return 1;
  };
  if (type == 124 || type == 224) return only_first(f->kmod_fire, f->gamma1_fire, f->gamma2_fire);
  if (e->head.type & kLkSonderlast)
    return only_first(f->kmod_accidental, f->gamma1_accidental, f->gamma2_accidental);
  if (e->head.type & kLkErdbeben)
    return only_first(f->kmod_earthquake, f->gamma1_earthquake, f->gamma2_earthquake);

  const int32_t n = Count_Lastkollektiv_Eintrag(e);
  for (int32_t i = 0; i < n; ++i) {
    const LastkollektivEintrag* entry = Get_Lastkollektiv_Eintrag(e, i);
    if (entry == nullptr) continue;
    if (entry->kind == kEntryLastfall && list != nullptr &&
        (list->index == nullptr ||
         list->index(list, static_cast<const Lastfall*>(entry->target)) < 0))
      continue;
    const Einwirkung* action = Holz_Entry_Action(entry->kind, entry->target);
    if (action == nullptr) continue;
    if (std::fabs(Holz_Entry_Kmod(action, f) - K) <= 0.001) {
      *gamma1 = f->gamma1;
      *gamma2 = f->gamma2;
      return 1;
    }
  }
  return -1;
}

void Set_Holz_NAD_Source(HolzEc0Source ec0, HolzEc5Source ec5) {
  g_state.ec0 = ec0;
  g_state.ec5 = ec5;
}

void Reset_Holz_Beiwerte() { g_state = State{}; }
