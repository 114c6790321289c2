// Registry of point and node mappings: an application defines mappings by key and fills,
// per mapping, a point map (check point index -> target with a coordinate transform) and a
// node map (node slot -> a mapped point with its coordinates); the result pages then call
// the mapping's callback with the mapped target and coordinates.
//
// Point map: entry i transforms coordinate k (k below the mapping's dimension, 0 to 3) to
// coordinate k x scale k + offset k; coordinates from the dimension on stay as they are. An
// entry with target -1 maps nothing. Storing entry i grows the map to i + 500 entries; a
// node slot s grows the node map to s + 1000 entries; new entries have target -1.
//
// The callback's first argument says who calls: 0 Call_Mapping, 1 Call_Mapped_Punkt,
// 2 the node calls; every call hands the mapping's user datum last.
//
// Module state (mappings.cpp): the mappings and the key last looked up (the current key of
// Call_Current_Mapping_Knoten). Clear_Mappings empties both.
#pragma once

#include <cstdint>

using MappingFn = int (*)(int kind, int target, const float* coordinates, void* b, void* c,
                          void* d, double value, void* user);

struct MappingDefinition {
  int32_t key;
  int dimension;  // 0 to 3
  int32_t word;   // kept for the callback's owner
  MappingFn callback;
  void* user;
};

struct MappingPunkt {
  int index;
  int target;
  float offset[3];
  float scale[3];
  double value;
};

struct MappingKnoten {
  int slot;
  int index;
  int target;
  float coordinates[3];
  float mapped[3];
  double value;
};

void Clear_Mappings();
// Clears the registry and takes the definitions; 0 (registry empty) for a negative count,
// missing definitions or a dimension outside 0 to 3.
int Define_Mappings(int count, const MappingDefinition* definitions);
const MappingDefinition* Find_Mapping(int32_t key);
// callback(0, a, coordinates, b, c, d, 0, user); 0 without mapping or callback.
int Call_Mapping(int32_t key, int a, const float* coordinates, void* b, void* c, void* d);

int Set_Mapping_Punkt(int32_t key, int index, int target, const float* offset,
                      const float* scale, double value);
// 1 when entry `index` has a target; `mapped` gets the transformed coordinates.
int Map_Punkt(int32_t key, int index, const float* coordinates, int* target, float* mapped,
              double* value);
// callback(1, target, mapped coordinates, b, c, d, entry value, user); 0 without entry,
// target or callback.
int Call_Mapped_Punkt(int32_t key, int index, const float* coordinates, void* b, void* c,
                      void* d);

// Maps point entry `index` and stores the result in node slot `slot`; 0 when the point
// entry maps nothing (the slot stays as it was).
int Set_Mapping_Knoten(int32_t key, int index, int slot, const float* coordinates,
                       double value);
int Get_Mapping_Knoten(int32_t key, int slot, int* target, float* mapped, double* value);
// callback(2, target, mapped coordinates, b, c, d, slot value, user).
int Call_Mapping_Knoten(int32_t key, int slot, void* b, void* c, void* d);
int Call_Current_Mapping_Knoten(int slot, void* b, void* c, void* d);

// The sizes of a mapping's maps (0 without mapping), for callers that walk them.
int Count_Mapping_Punkte(int32_t key);
int Count_Mapping_Knoten(int32_t key);
