// Services around a member's design options (Bemessungsoptionen) for the design programs of
// other hosts: copying and assigning records, switching a member's design, filling a record
// from positional values, writing it as a plain numeric block for a design calculation,
// and checking a member's effective plate widths against its section.
//
// The wall does not call these. Owns no module state; the services read the host's
// application number and the module level (design_options.h) at every call.
#pragma once

#include <cstdio>

struct Bemessungsoptionen;

// Copy_Bemessungsoptionen when both records exist; otherwise nothing.
void Copy_Bemessungsoptionen_If(Bemessungsoptionen* source, Bemessungsoptionen* target,
                                int keep);
// A full copy of the source into the target, which is created when there is none; without a
// source the target is freed. The target, or null (no source, or no memory).
Bemessungsoptionen* Assign_Bemessungsoptionen(Bemessungsoptionen* source,
                                              Bemessungsoptionen* target);
// Sets design_member of an existing record; returns the record.
Bemessungsoptionen* Set_Design_Member(Bemessungsoptionen* record, int value);

// The positional values of Set_Bemessungsoptionen, in their order:
//  ints: design_member, arrangement, spiral_on, d88_concrete, d88_long_steel,
//    d88_shear_steel, d88_shear_on, d88_staggered, d88_full_shear, d88_k_rule, d88_precast,
//    d88_min_reinf, d88_crack_on, d88_fatigue_on, d88_environment, d88_bond,
//    din_concrete_class, din_long_steel, din_shear_steel, din_shear_on, din_min_reinf_rule,
//    din_crack_on, din_fatigue_on, din_stress_on, the crack-width class, din_bond;
//  reals: axis_1..4, basic_reinf_1..4, spiral_dw, spiral_bar, spiral_pitch, spiral_length,
//    d88_crack_dia_1..4, d88_crack_width, d88_stress_range, din_density, din_d_sigma_rsk,
//    din_conc_stress_limit, din_steel_stress_limit, one value that is not used,
//    din_crack_dia_1..4.
// The crack-width class gives din_crack_width (0: 0.4, 3: 0.2, 4: 0.15, 5: 0.1, any other
// 0.3). d88_shear_on above 1 is shear design as a plate strip, din_shear_on above 1 shear
// design with minimum shear reinforcement; both are stored as 1 with their second switch
// set. The record is then normalised for any member kind.
inline constexpr int kBemopSetInts = 26;
inline constexpr int kBemopSetReals = 27;
struct BemopSetValues {
  int ints[kBemopSetInts];
  double reals[kBemopSetReals];
};
void Set_Bemessungsoptionen(Bemessungsoptionen* record, const BemopSetValues& values);

// Writes the record as a numeric block: a line with the counts of integers and reals
// ("   34 49" at module levels 0 and 1, "   70 116" from level 2), then the integers and the
// reals in fixed rows. Normalises the record for the member kind and sets its plate widths
// first (application 105 fills only widths the record lacks; every other application takes
// the arguments). 0 when every write succeeded, else 1.
int Write_Bemessungsoptionen_Numbers(std::FILE* file, Bemessungsoptionen* record, int kind,
                                     double start_width, double end_width, int reversed);
// The writing step alone, of the record as it stands. The rule of the minimum
// reinforcement is written as -1 while din_min_reinf_off (ec_min_reinf_off) is set, and
// din_k_induction (ec_k_induction) with 10 added while din_k_given (ec_k_given) is set.
// With `reversed` the plate width and its increase are written as seen from the member's
// end: the width there and the negated increase.
int Write_Bemessungsoptionen_Block(std::FILE* file, const Bemessungsoptionen* record,
                                   int reversed);

// The section values of a member that Check_Plate_Width compares, at its start and end.
struct PlateWidthSection {
  double beff_start, beff_end;    // effective plate widths
  double web_start, web_end;      // web widths
  double plate_start, plate_end;  // plate thicknesses
};
// Adds a line to the view area (at x 10, the running y, which advances by 15) for a plate
// width (above 0.01) below its web width, and one for a plate width beyond 3 plate
// thicknesses plus the web width. The widths are the record's for applications 105 and
// 115, else the section's. 1 when a width is below its web, else 0; 0 for a missing
// record.
int Check_Plate_Width(int line, const Bemessungsoptionen* record,
                      const PlateWidthSection& section, int slot, int* y);
