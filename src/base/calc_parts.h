// CPU time of the main parts of a calculation, for the benchmark of whole walls: the
// earth-pressure models, the beam analyses and the print lists are timed where they run;
// whatever else a stage spends is its check runs. Off unless switched on (the program never
// switches it on), so a scope costs one test of a flag.
//
// Time is taken exclusively: a part entered inside another stops the outer one's clock until
// it ends, so the parts never count a CPU second twice. Measured with the thread's CPU clock.
//
// Module state (calc_parts.cpp): the switch, the accumulated seconds per part and the stack
// of open scopes. Reset_Calc_Parts switches off and clears.
#pragma once

enum CalcPart { kPartEarthPressure, kPartBeam, kPartPrint, kCalcParts };

void Calc_Parts_Switch(int on);
// Seconds spent in a part since the last reset (0 for a part outside the enum).
double Calc_Part_Seconds(int part);
void Reset_Calc_Parts();

// Counts the CPU time of its lifetime to the part while the switch is on.
class Calc_Part_Scope {
 public:
  explicit Calc_Part_Scope(CalcPart part);
  ~Calc_Part_Scope();
  Calc_Part_Scope(const Calc_Part_Scope&) = delete;
  Calc_Part_Scope& operator=(const Calc_Part_Scope&) = delete;

 private:
  bool counted_;
};
