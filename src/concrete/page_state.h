// The page state of the member option pages: the one set of values every option page draws
// and edits, loaded from a Bemessungsoptionen record and stored back into it group by group
// under the record's copy mask.
//
// `v` holds the page value of every record field of the copy groups under the field's own
// name, in the display form the pages show (negated strains, per cent, list positions from
// 0, negated switches); the extra members hold the display forms that need a value of their
// own. Twins of the two code blocks are indexed by code: [0] DIN 1045-1, [1] EC 2.
// Not used in `v`: owner_index, copy_mask, ec_alpha, the reserved values, din_crack_reserved
// and the steel copies *_fyk_2 … *_es_2 (the store derives them), and the fields whose page
// value lives in an extra member (fire minutes and zones, fatigue bar diameter).
//
// Module state (page_state.cpp): the one page state of the run, zeroed at the start; dialog
// fields bind to it by address, so it never moves. Reset_Page_State zeroes it (tests).
#pragma once

#include "concrete/design_options.h"

struct OptionPageState {
  Bemessungsoptionen v;  // page values of the record fields

  double beff_end;
  int beff_varies;
  int d88_full_shear_on;
  int d88_full_shear_zone;  // 1 or 2
  int d88_first_crack_on;
  int k_induction_on[2];
  int strut_degrees_auto[2];
  int exposure_on[2];
  int exposure_index[2][3];  // 0-based list indexes; 10 and 4: "none" of lists 2 and 3
  double fire_minutes[2];
  double fire_zones[2];
  double fatigue_bar_dia[2];
  int fire_side[2][4];
  int edge_zone_2_on[2];
  int basic_spacing_on[2];

  int creep_auto[2];      // "berechnen" of the creep coefficient (0 after every load)
  int shrinkage_auto[2];  // "berechnen" of the shrinkage strain
  int saved_creep_auto[2];
  int saved_shrinkage_auto[2];

  int component_concrete_class;  // the class the component prescribes (negative: none)
  double component_density;
  int class_from_component;
};

// The page state of the run (never null, never moves).
OptionPageState* Option_Page_State();

// Normalises the record (member kind as given), then fills the page state. Returns
// class_from_component.
int Load_Bemessungsoptionen_Page(Bemessungsoptionen* record, int kind);
// Writes the page state into the record, the groups its copy_mask selects (0: the default
// mask of the module's flag word), then normalises it; the normalisation's result.
int Store_Bemessungsoptionen_Page(Bemessungsoptionen* record, int kind);
// Copies the check settings of one code block of the page state into the other: codes 1
// (DIN 1045-1) and 4 (EC 2). 0 when a code is 0 or no memory, else 1.
int Transfer_Norm_Page_Settings(int source, int target, int kind);

void Reset_Page_State();
