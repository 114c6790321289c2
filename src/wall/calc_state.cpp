// Calculation state of a stage (see calc_state.h).
#include "wall/calc_state.h"

#include <array>

#include "component/component.h"
#include "loads/check_model.h"
#include "wall/wall_state.h"

// The order must follow ErgebnisgruppeId, because Get_Ergebnisgruppe uses the id as the index into
// the groups.
std::array<Ergebnisgruppe, Ergebnisgruppe_Count> Initial_Ergebnisgruppen() {
  return {{{"Biege- und Schubbemessung", 0, 0, {}},
           {"Spannungsnachweise", 2, 0, {}},
           {"GZ 1B", 1, 0, {}},
           {"GZ 2", 1, 0, {}},
           {"GZ 2B", 1, 0, {}},
           {"EQU", 1, 0, {}},
           {"GEO-2", 1, 0, {}},
           {"GEO-3", 1, 0, {}},
           {"SLS", 1, 0, {}},
           {"SLS2", 1, 0, {}}}};
}

namespace {

constexpr CalcStateRecord& state = wall_state.calc;

bool bit(int word, int n) { return ((word >> n) & 1) != 0; }

}  // namespace

// References to the members of wall_state.calc: Reset_Calc_State assigns a new record in place, so
// they stay bound and show the cleared values.
int& Calc_Nachweis_Count = wall_state.calc.check_count;
int32_t& Calc_Nachweis_Typ = wall_state.calc.check_type;
Ergebnisgruppe*& Cur_Ergebnisgruppe = wall_state.calc.group;
LoadModel*& Cur_LoadModel = wall_state.calc.model;

Ergebnisgruppe* Get_Ergebnisgruppe(ErgebnisgruppeId id) {
  return id >= 0 && id < Ergebnisgruppe_Count ? &state.groups[id] : nullptr;
}

// An installed source takes precedence over the fixed record and is asked at each call, so the
// pointer may differ between calls.
ComponentData* Wall_Component() {
  return state.component_source != nullptr ? state.component_source() : state.fixed_component;
}

// The source is removed because Wall_Component would otherwise keep preferring it.
void Set_Wall_Component(ComponentData* component) {
  state.component_source = nullptr;
  state.fixed_component = component;
}

void Set_Wall_Component_Source(ComponentData* (*source)()) { state.component_source = source; }

int Is_Nachweis_Wanted(int32_t id) {
  const ComponentData* c = Wall_Component();
  if (c == nullptr) return 0;
  const WallData& w = c->wall;
  const int kind = w.wall_kind;
  // A wall kind other than 0, 1 and 2 leaves no bits set, so just the checks wanted for every wall
  // remain.
  int word = 0;
  if (kind == 0) word = w.sheet_pile_checks;
  else if (kind == 1) word = w.soldier_checks;
  else if (kind == 2) word = w.bored_pile_checks;
  switch (id) {
    case 415: case 445: case 458:
      return 1;
    case 11: case 211:
      return (kind == 0 || kind == 1) && bit(word, 0) ? 1 : 0;
    case 410: case 440: case 475:
      // With wall kind 2 and bored_pile_checks 8, bit 3 is set, so id 410 gives 1, while 413 (bit
      // 4) gives 0.
      return bit(word, 3) ? 1 : 0;
    case 413: case 443: case 459:
      return bit(word, 4) ? 1 : 0;
    case 409: case 439: case 474:
      return bit(word, 5) ? 1 : 0;
    case 411: case 441: case 455:
      return bit(word, 6) ? 1 : 0;
    case 414: case 444: case 457:
      return bit(word, 7) ? 1 : 0;
    default:
      return 0;
  }
}

int Is_Current_Nachweis(const Nachweis* check) {
  return check != nullptr && check->check_type == Calc_Nachweis_Typ ? 1 : 0;
}

void Reset_Calc_State() {
  state = CalcStateRecord{};
}
