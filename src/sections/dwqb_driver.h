// The calculation of the thin-walled section: Dwqb_Calc runs the driver Dwqb_Analyse, which
// takes over the import's given values, checks the model, chooses the method and runs its
// stages in order. The outline method builds the topology, the outline pieces and the result
// buffer (whole-section group, all-lines group, one group per part, the line results and the
// shear sequences of every part), then integrates over the outlines; the classical method
// works on the centre lines alone.
//
// Status codes (also left in Dwqb_Status): 6 set by Dwqb_Add_Line and returned at once;
// 1 no node or no line; 2 a line of zero length; 3 a line whose mean thickness is not above
// 0; 4 the classical method found the model not connected. A code stops the calculation
// before anything is built: the model and the previous results stay as they were. Status 5
// (a degenerate principal moment, set by the centre-line stage) does not stop the
// calculation that sets it; the next calculation starts afresh.
//
// Module state (dwqb_driver.cpp): the method and values flags and the flags word of the last
// calculation, the working copies of the given values, the three value records, the stage
// table, and the result buffer and shear-entry block, kept and grown between calculations.
// Dwqb_Results() points at the records and, after _Init_Result_Buffer, at the buffer's two
// top groups. The line results point into the line records, so Dwqb_Clear makes the buffer
// stale: it is read only through the lines of the current model.
#pragma once

#include <cstdint>

#include "sections/dwqb_integrals.h"
#include "sections/dwqb_results.h"

// The exchange block's given values, copied at the start of every calculation; each comment
// names the slots of the value area.
struct DwqbGivenValues {
  double A, y_S, z_S;                         // 0 … 2
  double alpha, I_1, I_2;                     // 13 … 15
  double W_1_max, W_1_min, W_2_max, W_2_min;  // 16 … 19
  double I_T;                                 // 8
  double I_w, I_w_total;                      // 29, 28
  double y_M, z_M;                            // 22, 23
  double r_w, D, E;                           // 25 … 27
  double shear_1, shear_2;                    // 34, 35
};

// What the driver decided at the start of the last calculation.
struct DwqbMethod {
  int32_t outline;  // 1: the outline method; 0: the classical method
  int32_t values;   // the calculation wants values of its own
  int32_t flags;    // the exchange block's flags word
  DwqbGivenValues given;
};

// The stages of the calculation; an empty slot does nothing. The driver starts with the
// shear-flow stage (which ends with the warping integrals), the warping-flow stage, the
// export of the section values and the plate elements; the classical method is one stage.
struct DwqbStages {
  void (*shear_flows)() = nullptr;  // over the result buffer
  void (*warping)() = nullptr;
  void (*export_values)() = nullptr;
  // The number of plate elements found.
  int (*plate_elements)(int method, int variant) = nullptr;
  // 0, or the status code that stops the calculation.
  int (*classical)() = nullptr;
};

// 0 after a calculation, else the status code.
int Dwqb_Analyse();
// Dwqb_Analyse, then the import's remembered section request is made invalid.
int Dwqb_Calc();

// Lays out the result buffer for the current model and builds the shear sequences of every
// part. 0 when the buffer could not be allocated (the stages then find none), else 1.
int _Init_Result_Buffer();

const DwqbMethod& Dwqb_Method();
DwqbStages& Dwqb_Stages();

void Reset_Dwqb_Driver();
