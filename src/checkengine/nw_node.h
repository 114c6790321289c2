// Checks whose type needs all states of a point at once (a node-data callback in its
// NwResultOps) are computed point by point: the first pass assembles every state of one
// point in a node table (each extremisation's min and max states, each collective's state,
// each group's extreme states and collective states), lets the check type compute the check
// values of all of them in one call and spools the table to the component file "temp.xtr";
// the second pass reads the spool once per extremisation, collective and group, builds
// their result records from it, calls their Init_/Exit_ callbacks and envelopes them into
// the check total. Only one point's states are held in memory at a time.
//
// Node order (g = 2a(E + G) + C + the collectives of all groups):
//   each extremisation: 2a nodes, for component j = 0 … a−1 the min node, then the max node;
//   each collective: one node;
//   each group: its 2a extreme nodes as above, then one node per collective of the group.
// Value area, per object in node order: an extremisation or group holds its a min state
// vectors, its a max state vectors, a group then one row of a per collective; then the
// check values, for each j the d values of the min state and the d of the max state, a
// group then one row of d per collective. A collective holds its a values, then its d.
// The g flag words (two int32: state present, check-value flags) follow all doubles.
//
// Spool record (the machine's own layout, read back only by the same run): int32 point,
// the value area ((a + d)g doubles and the g flag words), and while the provenance switch
// is on every pool of the node table in pool order (loads/extr_info.h dump form): one per
// extremisation and group (1 row, a columns), one per collective and group collective
// (1 row, 1 extra column), one spare (1 row, a columns). Provenance off: 4 + 8(a + d)g + 8g
// bytes per record. The spool stays on disk after a call; the next call replaces it.
//
// A record of the second pass counts as done only when the spool gave it a state: an
// object without any state (no load case answered) leaves the total as it was instead of
// enveloping zeros into it, as in the stage loops.
//
// Module state (nw_node.cpp): the node table whose node array and value area keep their
// capacity from call to call; Reset_Nw_Node frees it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "loads/check_model.h"
#include "loads/extr_info.h"

struct Nachweis_Result;

struct NwNode {
  int32_t component;  // j; -1 for a collective's state
  int32_t side;       // 0 min, 1 max; -1 for a collective's state
  int32_t id;         // of the check's collective the node stands for, else -1
  int32_t number;
  int32_t* flags;  // [0] 1 when the first pass stored the state, [1] check-value flags
  double* state;   // a
  double* values;  // d
  // Lastkollektiv: an extremisation, or a group's load-case table (extreme nodes);
  // LastkollektivGruppe: a collective, or a collective of a group.
  void* object;
  ExtrInfoSlot* slot;  // null while provenance is off
};

struct NwNodeTable {
  int32_t point;
  int32_t count;  // g
  NwNode* nodes;
  int32_t node_capacity;
  double* area;            // (a + d)g doubles, then g flag words
  std::size_t area_bytes;  // capacity
  int32_t doubles;         // (a + d)g
  int32_t halves;          // 2g
  ExtrInfo** pools;
  int32_t pool_count;
  int32_t components;    // a
  int32_t check_values;  // d
};

// The dimensions come from the selector's layout (-1: the check's own).
int Build_Nachweis_Node_Table(Nachweis* check, NwNodeTable* table, int32_t selector = -1);
// As Build; 0 when either is null.
int Prepare_Nachweis_Node_Table(Nachweis* check, NwNodeTable* table, int32_t selector = -1);
void Init_Nachweis_Node_Table(NwNodeTable* table);
// Values and flag words zeroed, pools emptied.
void Reset_Nachweis_Node_Table(NwNodeTable* table);
void Clear_Nachweis_Node_Table(NwNodeTable* table);

// Both passes for the check; *total null on entry makes the total, which is handed back
// (also on failure). 1 = success.
int Fill_Nachweis_Node_Data(Nachweis* check, Nachweis_Result** total, int32_t selector);

// The accidental (0x100000) or earthquake (0x200000) bit of the type word of the node's
// object; 0 for a null node or object.
int32_t Is_NwNode_Sonderlast(const NwNode* node);
int32_t Is_NwNode_Erdbeben(const NwNode* node);

void Reset_Nw_Node();
