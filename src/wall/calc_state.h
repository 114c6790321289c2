// The working state of a stage calculation that the load model, the beam model, the checks,
// the check definitions and the result registration all read: the ten result groups of the
// limit states, the check being calculated, and the test of which checks a stage computes.
// Also the wall record the wall's modules work on. The stage being calculated is no part of
// it: it is an argument (index from 0) of every function that works on a stage.
//
// Module state (wall_state.calc): the result groups, the current check count, check type,
// result group and load model, and the wall record's source. Reset_Calc_State frees the
// groups and clears the rest (tests).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ComponentData;
struct Aushubzustand;
struct Nachweis;
struct LoadModel;

// One row of a result group: one load collective of a limit state.
struct ErgebnisZeile {
  std::string name = "neues Lastkollektiv";
  int32_t kind = 0;
  std::vector<double> factor1;       // by load case
  std::vector<double> factor2;       // by load case
  std::vector<double> slots;         // anchor forces; max(load cases, anchors) entries
  std::vector<int32_t> action_type;  // type word of the load case's action
  int32_t spare = 0;
};

struct Ergebnisgruppe {
  const char* name;
  int32_t kind;  // 0, 1 or 2: how the rows take their kind
  int32_t row_count = 0;
  std::vector<ErgebnisZeile> rows;
  // The generator stopped at its limit for a check filling the group: it holds no rows, and
  // the check is not made.
  bool cut = false;
};

enum ErgebnisgruppeId {
  EG_Biegung,
  EG_Spannung,
  EG_GZ1B,
  EG_GZ2,
  EG_GZ2B,
  EG_EQU,
  EG_GEO2,
  EG_GEO3,
  EG_SLS,
  EG_SLS2,
  Ergebnisgruppe_Count
};

Ergebnisgruppe* Get_Ergebnisgruppe(ErgebnisgruppeId id);
// The result groups with their names and kinds and without rows.
std::array<Ergebnisgruppe, Ergebnisgruppe_Count> Initial_Ergebnisgruppen();

// Names of the members of the wall state record (wall_state.h) that the modules share.
extern int& Calc_Nachweis_Count;     // checks of the current set
extern int32_t& Calc_Nachweis_Typ;   // check-type code of the running check, else 0
extern Ergebnisgruppe*& Cur_Ergebnisgruppe;
extern LoadModel*& Cur_LoadModel;

// The wall record the wall's modules read: the program's record (the start-up function
// installs a source that answers it) or one a test gives.
ComponentData* Wall_Component();
void Set_Wall_Component(ComponentData* component);
void Set_Wall_Component_Source(ComponentData* (*source)());

// 1 when the check of this type code is to be computed for the wall's kind and checks.
int Is_Nachweis_Wanted(int32_t id);
int Is_Current_Nachweis(const Nachweis* check);

void Reset_Calc_State();
