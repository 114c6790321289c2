// The working state of the generator of load collectives: the settings of the rule being
// run, the nine groupings with their member lists, the three mode lists with the list of
// ungrouped members, and the working fields of the published rows (loadeditor/einw_tables.h)
// that a rule is loaded into.
//
// Working fields of the rows:
//   LastfRow  work[1] mode (1 favourable only, 2 unfavourable only, 3 either), work[2] state
//             (0 not the chosen member of its alternative group, 1 favourable, 2
//             unfavourable, negative masked), work[3] grouping (0 none, 1..9)
//   ImperfRow work[0] mode (1 without it, 2 with it, 3 either), work[1] applied (1 no,
//             2 yes), work[2] grouping, work[3] sign
//   EinwRow   selected: the action may lead (or gets its own secondary pass)
//
// Module state (Checkgen_State.gen_state, checkgen_state.h): everything declared below;
// Reset_Checkgen_State restores the start values (every grouping mode 3, lists empty, settings 0).
#pragma once

#include <vector>

struct Nchw;
struct NchwTyp;
struct LkomGen;

inline constexpr int kGenGroupings = 9;

// Row indices of the generator's row working fields.
inline constexpr int kLastfWorkMode = 1, kLastfWorkState = 2, kLastfWorkGrouping = 3;
inline constexpr int kImperfWorkMode = 0, kImperfWorkApplied = 1, kImperfWorkGrouping = 2,
                     kImperfWorkSign = 3;

// A member of a grouping or mode list: kind 1 a grouping (row = its index 0..8), 2 a
// load-case row, 3 an imperfection row (row = index into the published rows).
struct GenRef {
  int kind;
  int row;
};

struct GenGrouping {
  int mode;       // 1, 2, 3 (3 after loading a rule)
  char name[16];  // "Gruppierung 1" .. "Gruppierung 9"
};

extern GenGrouping (&Gen_Groupings)[kGenGroupings];
extern std::vector<GenRef> (&Gen_Grouping_Lists)[kGenGroupings];  // grouping g+1 at index g
extern std::vector<GenRef> (&Gen_Mode_Lists)[3];                   // mode m at index m-1
extern std::vector<GenRef>& Gen_Ungrouped_List;

// Settings of the rule being run (its settings 0..7) and its check's 0-based position.
extern int& Gen_Superposition;  // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 characteristic
extern int& Gen_Check_Kind;     // 0 ultimate limit state, 1 serviceability
extern int& Gen_Combination;    // 0 rare, 1 frequent, 2 quasi-permanent
extern int &Gen_Without_Imperf, &Gen_Multi_Imperf, &Gen_Imperf_Signs;
extern int &Gen_Lead_Unfavourable, &Gen_Main_Combinations;
extern int& Gen_Nchw_Index;
// Distinct collectives found by the last run, and 1 when that run was ended by Esc (its
// collectives are then only part of the rule's).
extern int& N_GENERATED_LKOMS_EXIST;
extern int& Gen_Run_Interrupted;

// Empties and refills the lists for the current rows: the mode-3 and ungrouped lists hold
// every load-case row, then every imperfection row; every mode (rows and groupings) is 3.
void Alloc_Gen_Lists();
// Loads the rule into the working fields, the groupings, the lists and the settings. Entries
// naming rows that no longer exist are skipped; a grouping outside 1..9 counts as none.
void Load_LkomGen(const LkomGen* rule);

// The check at Gen_Nchw_Index, the first check when the position lies beyond the list
// (null for an empty list), and its type.
Nchw* Gen_Nchw();
NchwTyp* Gen_Nchw_Typ();

// The mode and grouping working fields of a load-case or imperfection member.
int& Gen_Row_Mode(const GenRef& r);
int& Gen_Row_Grouping(const GenRef& r);

// The grouping 1..9 whose list holds the row (kind 2 or 3), else 0.
int Gen_Grouping_Of(int kind, int row);
