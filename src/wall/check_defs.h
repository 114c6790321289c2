// The wall's vocabulary for the check framework: the check tables by standard, the set-up of
// one excavation stage's check set, the data the wall attaches to every load case
// (LastfallSettings) and load picture (LastbildDaten), the wall's combination-coefficient
// functions and the filling of the stage's result groups from a check's collective groups.
//
// Module state: the current table row set of a set-up, the sets parked per stage and the kept
// EC3 factors (wall_state.check_setup, wall_state.h), and the load-case name table
// (wall_state.lastfall_names).
// Reset_Check_Defs frees and clears all of it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "loads/load_model.h"
#include "loads/combination_factors.h"

struct Einwirkungsgruppe;
struct Extremierung;
struct Lastbild;
struct Lastfall;
struct Nachweis;
struct Nachweisgruppe;

// --- Standard extremisations ---------------------------------------------------------------

// One load case of a standard extremisation (24 bytes) and one group entry (16 bytes).
struct NwLastfallEntry {
  int32_t lastfall_id;
  int32_t participates;
  float factor[4];
};
struct NwGroupEntry {
  int32_t kind;  // 2: a load case
  int32_t lastfall_id;
  int32_t mode;  // combination mode 0..3
  int32_t group;
};

// The parameter record of a standard extremisation as the wall fills it.
struct Extremierung_Parameter {
  int32_t flags = 0;
  int32_t rule = 0;
  int32_t basis = 0;
  int32_t type = 0;
  int32_t lastfall_count = 0;
  int32_t count_b = 0;
  int32_t count_c = 0;
  int32_t word_a = 2;
  int32_t word_b = 2;
  NwLastfallEntry* lastfaelle = nullptr;
  void* table_b = nullptr;
  void* table_c = nullptr;
  int32_t group_count = 0;
  NwGroupEntry* groups = nullptr;
};

// An extremisation of the standard type whose generation rule the record describes: the flag,
// rule, basis and type words are the generator's option and choice bits, the load-case entries
// the items of part A, the group entries the rule's rows, the two words its values D and E.
Extremierung* Create_Extremierung_Standard(int32_t type, int32_t id, int32_t number,
                                          const char* name, int32_t one,
                                          const Extremierung_Parameter* parameter);

// --- Check tables --------------------------------------------------------------------------

struct NachweisDef {
  int32_t type_word;  // 0x10000007
  int32_t id;         // also the check-type code
  const char* title;
  int32_t basis;      // 1 actions, 2 load cases
  int32_t rule;       // one bit: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 alte Norm, ...
  int32_t type;       // 0 or 2 frequent, 1 rare, 4 quasi-permanent
  // Overwritten from the stage's design situation for the foot and external rows, and for the
  // steel row of an accidental DIN EN 1997 stage (it takes the geotechnical collectives).
  int32_t situation;
};

// The rows of a standard (0 DIN 1054:1976, 1 DIN 1054:2005, 2 DIN EN 1997); count 0 outside.
const NachweisDef* Get_Fuss_Nachweise(int standard, int* count);
const NachweisDef* Get_Extern_Nachweise(int standard, int* count);
const NachweisDef* Get_Stahl_Nachweise(int standard, int* count);
const NachweisDef* Get_Bohrpfahl_Nachweise(int* count);

// Situation code of a design situation (1 -> 2, 2 -> 8, 3 -> 16, else 1).
int32_t Situation_Code(int design_situation);
// Name of the extremisation of a stage's design situation, or null.
const char* Situation_Name(int standard, int design_situation);

// --- LastfallSettings ----------------------------------------------------------------------

inline constexpr int kLastfallSettingsCount = 26;
inline constexpr int kSettingAushub = 4;       // settings 4..23: stage 0..19
inline constexpr int kSettingUmlagerung = 24;  // "bei Umlagerung berücksichtigen"

struct LastfallSettings {
  std::array<int32_t, kLastfallSettingsCount> s{};
};

void* Create_LastfallSettings(void* lastfall);
LastfallSettings* Free_LastfallSettings(LastfallSettings* record);
LastfallSettings* Read_LastfallSettings(std::FILE* file);
int Write_LastfallSettings(std::FILE* file, const LastfallSettings* record);
LastfallSettings* Get_LastfallSettings(const Lastfall* lastfall);

// --- LastbildDaten -------------------------------------------------------------------------

// ints[0] is the kind: 0 surface load, 1 line load, 2 soil weight, 3 water pressure.
struct LastbildDaten {
  std::array<int32_t, 10> ints{};
  std::array<double, 10> values{};
  Lastbild* owner = nullptr;
  Lastfall* lastfall = nullptr;
  Einwirkung* action = nullptr;
};

inline constexpr int32_t kLastbildDatenType = 100;
inline constexpr int kLastbildCountLimit = 100;

LastbildDaten* Create_LastbildDaten(Lastbild* owner);
void Free_LastbildDaten(LastbildDaten* record);
LastbildDaten* Read_LastbildDaten(std::FILE* file, Lastbild* owner);
int Write_LastbildDaten(std::FILE* file, const LastbildDaten* record);
void Init_LastbildDaten(int kind, LastbildDaten* record);
void Init_LastbildDaten_Default(LastbildDaten* record);
LastbildDaten* Add_LastbildDaten(Lastfall* lastfall);
int Add_LastbildDaten_Copy(int index, const LastbildDaten* record);
void Remove_LastbildDaten(LastbildDaten* record);
using LastbildDatenFn = int (*)(int index, LastbildDaten* record, void* user);
int Iterate_LastbildDaten(int kind, LastbildDatenFn fn, void* user);
int Find_LastbildDaten_Kind(int kind, int match, int other, int* out);
int Count_LastbildDaten_Aushub(int stage, int minimum);

// --- The wall's application type provider --------------------------------------------------

const EwTypeDesc* Get_Einwirkung_Type(int32_t kind_id);
const EwTypeDesc* Get_Lastfallgruppe_Type(int32_t kind_id);
const EwTypeDesc* Get_Lastfall_Type(int32_t kind_id);
const EwTypeDesc* Get_Lastbild_Type(int32_t kind_id);
extern const EwTypeProvider Wall_Type_Provider;

// Wall-beam load records of the beam model: type 1 a single load, type 2 an earth-pressure row.
struct LoadModel;
struct WallEinzellast {
  double factor = 0.0;
  LastbildDaten load{};
  Lastbild* owner = nullptr;
  Lastfall* lastfall = nullptr;
  int32_t value = 0;
};
struct WallErddrucklast {
  int32_t zero = 0;
  LoadModel* model = nullptr;
  int32_t row = -1;
  Lastbild* owner = nullptr;
  Lastfall* lastfall = nullptr;
  int32_t value = 0;
};
const EwTypeDesc* Get_Wall_Load_Type(int32_t type);
void* Create_Wall_Einzellast(void* picture);
void* Free_Wall_Einzellast(void* record);
void* Create_Wall_Erddrucklast(void* picture);
void* Free_Wall_Erddrucklast(void* record);

// --- Load-case accessors over Cur_Einwirkungsgruppe, by flat index -------------------------

int Get_Lastfall_Count();
const char* Get_Lastfall_Name(int index);
int32_t Get_Lastfall_Einwirkung_Typ(int index);
int Find_Lastfall_By_Nummer(int32_t number);
int32_t Get_Lastfall_Nummer(int index);
int32_t Get_Lastfall_Id(int index);
int Get_Lastfall_Aushub_Flag(int index, int stage);
int Set_Lastfall_Aushub_Flag(int index, int stage, int value);
int Get_Lastfall_Umlagerung(int index);
int Set_Lastfall_Umlagerung(int index, int value);

int Build_Lastfall_Namen(int width);
const char* Get_Lastfall_Name_Row(int index);
void Free_Lastfall_Namen();
// "<number>: <name>" of the load case, as the load editor's tree names it, the name from the
// name table without its padding: load cases of the same name stay apart in a choice.
std::string Lastfall_Choice_Label(int index);

// --- Check set of a stage --------------------------------------------------------------------

// The stage's check set as the wall makes it (the previous one parked or freed), then handed
// through the check editor, which generates the collectives and gives the set back. When the
// check catalogue cannot be opened, or the editor's catalogue lacks a check the set was made
// with (a cut or damaged catalogue file), the stage cannot be calculated: a box says so and
// Calc_Restart abandons the calculation.
int Build_Aushub_Nachweise(int do_wall_design, int do_external, int stage);
// The first part alone: the check set with one standard extremisation per check, not yet
// through the editor.
int Make_Aushub_Nachweise(int do_wall_design, int do_external, int stage);
// The stage index of the last set-up.
int Get_Aushub_Nachweise_Stage();
// The first two partial factors of the EC3-1 block kept at the last set-up of check 211.
const double* Get_Kept_EC3_Factors();

// The situation marks and codes the set-up gathers over all load cases (the user data of
// the two walks below).
struct LastfallMarks {
  int32_t marks = 0;
  int32_t codes = 0;
};
int Set_Lastfall_Situation(Lastfall* lastfall, int* position, void* user);
int Merge_Lastfall_Situation(Lastfall* lastfall, int* position, void* user);
int Merge_Lastfall_Situation_All(int32_t marks, int32_t codes);
int Merge_Lastfall_Situation_One(Lastfall* lastfall, int32_t marks, int32_t codes);

// --- Coefficient functions -----------------------------------------------------------------

int Get_Kombinationsbeiwerte_App(FaktorAnfrage* request, double* out1, double* out2,
                                 double* out3, double* out4);
int Get_Teilsicherheitsbeiwerte_DIN1054_2005(FaktorAnfrage* request, double* out1, double* out2,
                                             double* out3, double* out4);
// The wall-steel check of a DIN 1054:1976 wall: the action factors of DIN 18800-1 El. 710
// and 711 by the request's situation (1, 2: basic combination, 4: accidental), out3 γF of an
// unfavourable and out4 of a favourable action (0 for a variable one).
int Get_Teilsicherheitsbeiwerte_DIN18800(FaktorAnfrage* request, double* out1, double* out2,
                                         double* out3, double* out4);
// The same table by the stage's load case (0 to 2): γF,sup and γF,inf of the permanent and γF
// of the variable actions; null outside.
struct Din18800Factors {
  double permanent_sup, permanent_inf, variable;
};
const Din18800Factors* Get_DIN18800_Action_Factors(int load_case);

// --- Result groups of a check ----------------------------------------------------------------

// The result groups of a check type from the check's collective groups, by the check
// engine's walk of one check (Visit_Nachweis): 1, or 0 for a null check or wall record.
int Fill_Ergebnisgruppen(int stage, Nachweis* check);
// The same for every check of the current set, in its order, by the engine's walk of the set
// (Visit_Nachweisgruppe): each group holds what the last check of its types put there.
int Fill_Ergebnisgruppen_All(int stage);
struct ErgebnisZeile;
void Init_Ergebnisgruppe_Zeilen(int n, ErgebnisZeile* rows);

void Reset_Check_Defs();
