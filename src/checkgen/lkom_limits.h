// The limits of the generation of load collectives and the defaults of new generation
// rules: the generator reads them, the check editor's state record carries them.
//
// Set_Lkom_Limits (a, b, c, d) derives the four limits together: Lkom_Limit_Gen = b (a run
// stops beyond it), Lkom_Limit_Mid = min(b, c) (kept and handed out only),
// Lkom_Limit_Now = min(d, b, c) (largest result generated into a check at once),
// Lkom_Limit_Rule = a, raised to Lkom_Limit_Now when a is positive and smaller (largest
// result a rule may be saved with; 0 or less: saving not offered).
//
// Module state (Checkgen_State.lkom_limits, checkgen_state.h): the four limits (3000, 3000, 2000,
// 100 before the first setting) and LkomGen_Defaults, the settings 3 to 7 of a new rule (states
// without imperfection, several imperfections, both signs, leading action unfavourable, main
// combinations: 0, 0, 0, 1, 1).
#pragma once

inline constexpr int kLkomGenDefaults = 5;

extern int &Lkom_Limit_Rule, &Lkom_Limit_Gen, &Lkom_Limit_Mid, &Lkom_Limit_Now;
extern int (&LkomGen_Defaults)[kLkomGenDefaults];

struct LkomLimitPair {
  int mid, now;
};
LkomLimitPair Set_Lkom_Limits(int a, int b, int c, int d);
// Null out pointers are skipped.
void Get_Lkom_Limits(int* a, int* b, int* c, int* d);
void Set_LkomGen_Defaults(int s3, int s4, int s5, int s6, int s7);
void Get_LkomGen_Defaults(int* s3, int* s4, int* s5, int* s6, int* s7);
