// The concrete and steel partial factors of the active national annex as the bar and
// strength helpers of the concrete module ask them: a cache of a few values of the EC2
// block of the active annex set (annex/active_set.h).
//
// Situation indexes of the cache: 0 persistent and transient, 1 and 4 accidental,
// 2 earthquake, 3 fatigue (the block orders its situations persistent, fatigue,
// earthquake, accidental).
//
// Module state (ec2_factors.cpp): the cache. It is refilled from the active annex set at
// every request that says so; nothing marks it valid, so a changed or newly activated set
// is seen at the next such request. Reset_EC2_Factors empties it (tests).
#pragma once

#include <cstdint>

struct NadEC2;

inline constexpr int kEC2FactorSituations = 5;

struct EC2FactorCache {
  int32_t variant;  // the block's leading integer, its code variant
  double gamma_c[kEC2FactorSituations];
  double gamma_s[kEC2FactorSituations];
  // Kept for the callers that take the cache whole; named as the block names them.
  double gamma_c_sls;
  double gamma_s_sls;
  double alpha_cc;
  double alpha_lct;
};

// Refills the cache; returns the annex block it came from.
const NadEC2* Load_EC2_Factors();
// The cache after a refill / its variant after a refill.
const EC2FactorCache* Get_EC2_Factor_Cache();
int Get_EC2_Variant();
// The cached factor of a situation index 0..4 as it stands (no refill); an index outside
// counts as 0.
double Get_EC2_Gamma_C(int situation);
double Get_EC2_Gamma_S(int situation);
// strength·alpha_cc/gamma_c of the situation, after a refill.
double Calc_EC2_Design_Strength(double strength, int situation);

void Reset_EC2_Factors();
