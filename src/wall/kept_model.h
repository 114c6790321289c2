// Load models kept between the checks of a stage. Several checks of a stage build the same
// earth-pressure model (the earth-resistance search at the foot it leaves, the
// earth-resistance check, the first run of the deep slip joint: the same collectives, the
// same arguments, the same foot); a model that its reader left as it was built is kept, and
// the next build from the same inputs takes it instead of building it again.
//
// The key of a kept model is everything the build reads: its arguments, the collectives of
// the group, the load cases of the user's set, the wall record with its stage's record (the
// build reads no other stage) and what its pointers lead to, and the earth-pressure state a
// build starts from (side parameters, citation slots); not what the build writes before it
// reads it. What the build leaves behind it (the wall record, that state and the factors of
// the last model) is kept with the model and put back when the model is taken, so a taken
// model leaves everything as its build would have.
//
// Module state (wall_state.kept_models): the kept models, at most kMaxKeptModels, and the
// record of the last build with the model it went into; Forget_Kept_Erddruck_Models drops
// them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "wall/load_model.h"

struct Ergebnisgruppe;

inline constexpr int kMaxKeptModels = 2;

// What a build read (the key) and what it left (put back when its model is taken).
struct KeptModelBuild {
  std::vector<unsigned char> key;
  std::shared_ptr<const struct KeptModelAfter> after;
};

struct KeptModel {
  KeptModelBuild build;
  LoadModel model;
};

struct KeptModelsState {
  std::vector<KeptModel> kept;
  // The last Build_Or_Take_Erddruck_Model into `target`, until its model is kept.
  const LoadModel* target = nullptr;
  KeptModelBuild last;
  int hits = 0;  // builds a kept model answered since the reset
  std::size_t key_size = 0;  // the longest key so far, which the next one reserves
};

// Build_Erddruck_Model with its arguments; where a kept model was built from the same inputs,
// that model is moved into `model` and what its build left is put back instead.
int Build_Or_Take_Erddruck_Model(int stage, Ergebnisgruppe* group, LoadModel* model, int a,
                                 double b, double c, int cut, int flag);
// Keeps the model of the last Build_Or_Take_Erddruck_Model into `model`, which its reader
// left unchanged; `model` is left empty. Nothing when that call was not into `model`.
void Keep_Erddruck_Model(LoadModel* model);
// Keep_Erddruck_Model, the other kept models dropped: those of a search's earlier trials,
// which no check asks for once a later trial is the one the search may end on.
void Keep_Erddruck_Model_Alone(LoadModel* model);
// Drops the kept models: the stage ends.
void Forget_Kept_Erddruck_Models();
void Reset_Kept_Models();
