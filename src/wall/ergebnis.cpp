// The stage's result groups filled from a check's collective groups (check_defs.h), by a
// walk of the check with the check engine's visitor: the check start sizes the groups, each
// collective of a collective group fills the next row.
#include <algorithm>
#include <cmath>

#include "base/check.h"
#include "checkengine/nw_services.h"
#include "component/component.h"
#include "loads/check_model.h"
#include "loads/generation_rule.h"
#include "wall/calc_state.h"
#include "wall/check_defs.h"

namespace {

// The one or two result groups a check type fills, by the component's settings.
void groups_of(int32_t t, const ComponentData& c, Ergebnisgruppe** first, Ergebnisgruppe** second) {
  *first = *second = nullptr;
  auto set = [&](ErgebnisgruppeId a) { *first = Get_Ergebnisgruppe(a); };
  switch (t) {
    case 1: if (c.din_2005_flag == 0) set(EG_Biegung); break;
    case 31: if (c.din_2005_flag == 1) set(EG_Biegung); break;
    case 11: case 12: case 211: set(EG_Spannung); break;
    case 405: case 406: case 409: case 410: case 411: case 413: case 414: case 415:
      if (c.standard == 0) set(EG_GZ2);
      break;
    case 436: case 439: case 440: case 472: set(EG_GZ2); break;
    case 435: if (c.standard == 1) set(EG_GZ1B); break;
    case 443: case 444: case 445: case 452: set(EG_GZ1B); break;
    case 441:
      set(EG_GZ1B);
      *second = Get_Ergebnisgruppe(EG_GZ2B);
      break;
    case 455:
      set(EG_GEO2);
      *second = Get_Ergebnisgruppe(EG_SLS2);
      break;
    case 457: case 458: case 459: set(EG_GEO2); break;
    case 474: case 475: set(EG_SLS); break;
    default: break;
  }
}

// A check whose generation was cut takes the group's rows away, so that it is not designed
// on the collectives of another check that fills the same group.
void prepare(Ergebnisgruppe* group, int g, int n, int anchors, bool cut) {
  if (group == nullptr) return;
  if (cut) {
    group->rows.clear();
    group->row_count = 0;
    group->cut = true;
    return;
  }
  if (g > 0) {
    group->cut = false;
    group->rows.assign(static_cast<std::size_t>(g), ErgebnisZeile{});
    for (ErgebnisZeile& row : group->rows) {
      row.factor1.assign(static_cast<std::size_t>(n), 0.0);
      row.factor2.assign(static_cast<std::size_t>(n), 0.0);
      row.slots.assign(static_cast<std::size_t>(std::max(n, anchors)), 0.0);
      row.action_type.assign(static_cast<std::size_t>(n), 0);
    }
  }
  group->row_count = g;
}

// The reduced rule of a standard extremisation (the number of the lowest bit of the wall's
// rule word), 0 for any other.
int32_t extremisation_kind(const Extremierung* extremisation) {
  const NwGenerationRule* rule = Standard_Rule_Of(extremisation);
  return rule != nullptr ? rule->choice_a : 0;
}

// Whether the generator stopped at its limit for a rule of the check.
bool generation_cut(Nachweis* check) {
  for (int32_t e = 0; e < Count_Extremierung(check); ++e) {
    const NwGenerationRule* rule = Standard_Rule_Of(Get_Extremierung(check, e));
    if (rule != nullptr && (rule->state & kNwRuleCut) != 0) return true;
  }
  return false;
}

int32_t row_kind_of(int32_t kind) {
  switch (kind) {
    case 3: return 2;
    case 4: return 3;
    case 2: return 1;
    default: return 0;
  }
}

void fill_row(ErgebnisZeile* row, const LastkollektivGruppe* group, int n, bool capped) {
  const int32_t count = Count_GruppenEintrag(group);
  for (int32_t k = 0; k < count; ++k) {
    const GruppenEintrag* entry = Get_GruppenEintrag(group, k);
    if (entry == nullptr || entry->kind != kEntryLastfall || entry->target == nullptr) continue;
    const auto* lastfall = static_cast<const Lastfall*>(entry->target);
    const int index = lastfall->head.number - 1;
    if (index < 0 || index >= n) continue;
    // The readers of the check block and the factor tables take finite numbers only, so a
    // factor that is none here came from the program.
    TARNO_ASSERT(std::isfinite(entry->factor[0]) && std::isfinite(entry->factor[1]));
    const auto at = static_cast<std::size_t>(index);
    row->factor1[at] = capped ? std::min(entry->factor[0], 1.0) : entry->factor[0];
    row->factor2[at] = entry->factor[1];
    row->action_type[at] = lastfall->owner != nullptr ? lastfall->owner->head.type : 0;
  }
}

}  // namespace

void Init_Ergebnisgruppe_Zeilen(int n, ErgebnisZeile* rows) {
  for (int i = 0; rows != nullptr && i < n; ++i) rows[i].name = "neues Lastkollektiv";
}

namespace {

// The walk's context: the check's result groups, the load-case count n, the row count g,
// the next row, and the extremisation whose rows are being filled.
struct FillContext {
  const ComponentData* component = nullptr;
  Ergebnisgruppe* first = nullptr;
  Ergebnisgruppe* second = nullptr;
  int n = 0, g = 0, row = 0;
  bool filling = false;
  Extremierung* extremisation = nullptr;
};

FillContext& context_of(void* user) { return *static_cast<FillContext*>(user); }

int go_on(Nachweisgruppe*, Nachweis*, void*) { return 1; }
int go_on_lastkollektiv(Nachweisgruppe*, Nachweis*, Lastkollektiv*, void*) { return 1; }
int go_on_collective(Nachweisgruppe*, Nachweis*, LastkollektivGruppe*, void*) { return 1; }
int go_on_group(Nachweisgruppe*, Nachweis*, Extremierung*, void*) { return 1; }

int prepare_groups(Nachweisgruppe*, Nachweis* check, void* user) {
  FillContext& ctx = context_of(user);
  ctx.row = 0;
  ctx.n = Get_Lastfall_Count();
  ctx.g = Count_Nachweis_Extremierung_Gruppe(check);
  groups_of(check->check_type, *ctx.component, &ctx.first, &ctx.second);
  const bool cut = generation_cut(check);
  prepare(ctx.first, ctx.g, ctx.n, ctx.component->anchor_count, cut);
  prepare(ctx.second, ctx.g, ctx.n, ctx.component->anchor_count, cut);
  ctx.filling = ctx.first != nullptr && ctx.g > 0 && !cut;
  return 1;
}

int start_extremisation(Nachweisgruppe*, Nachweis*, Extremierung* extremisation, void* user) {
  context_of(user).extremisation = extremisation;
  return 1;
}

int fill_next_row(Nachweisgruppe*, Nachweis*, Extremierung*, LastkollektivGruppe* group, void* user) {
  FillContext& ctx = context_of(user);
  if (!ctx.filling || ctx.row >= ctx.g) return 1;
  const auto r = static_cast<std::size_t>(ctx.row++);
  ErgebnisZeile& row = ctx.first->rows[r];
  if (ctx.first->kind != 0 && ctx.first->kind != 2) {
    row.kind = row_kind_of(extremisation_kind(ctx.extremisation));
    if (ctx.second != nullptr) ctx.second->rows[r].kind = row.kind;
  } else {
    row.kind = Has_LastkollektivGruppe_Sonderlast(group) != 0 ? 1 : 0;
  }
  fill_row(&row, group, ctx.n, false);
  if (ctx.second != nullptr) fill_row(&ctx.second->rows[r], group, ctx.n, true);
  return 1;
}

// The walk's steps: the check start sizes the groups, each collective of a collective group
// fills the next row; every other step goes on.
constexpr NwVisitor kFill{prepare_groups, go_on_lastkollektiv, go_on_collective,
                          start_extremisation, fill_next_row, go_on_group, go_on, nullptr};

// The walk with a fresh context on the wall record; 0 without one.
template <typename Walk>
int fill(Walk walk) {
  const ComponentData* c = Wall_Component();
  if (c == nullptr) return 0;
  FillContext ctx;
  ctx.component = c;
  NwVisitor visitor = kFill;
  visitor.user = &ctx;
  return walk(&visitor);
}

}  // namespace

int Fill_Ergebnisgruppen(int, Nachweis* check) {
  if (check == nullptr) return 0;
  return fill(
      [check](const NwVisitor* v) { return Visit_Nachweis(Cur_Nachweisgruppe, check, v); });
}

int Fill_Ergebnisgruppen_All(int) {
  return fill(
      [](const NwVisitor* v) { return Visit_Nachweisgruppe(Cur_Nachweisgruppe, v, nullptr, 0); });
}
