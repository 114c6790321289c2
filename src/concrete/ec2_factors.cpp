// The annex factor cache of the concrete module (see ec2_factors.h).
//
// The concrete design counts the EC2 block in 8-byte words; the words it reads are named
// fields of NadEC2, and the static checks below hold the two countings together.
#include "concrete/ec2_factors.h"

#include <cstddef>

#include "annex/active_set.h"
#include "annex/ec2_params.h"

namespace {

constexpr std::size_t word(int n) { return static_cast<std::size_t>(n) * 8; }
static_assert(offsetof(NadEC2, variant) == word(0));
static_assert(offsetof(NadEC2, gamma_c) == word(49) && offsetof(NadEC2, gamma_s) == word(53));
static_assert(offsetof(NadEC2, gamma_c_sls) == word(65) &&
              offsetof(NadEC2, gamma_s_sls) == word(66));
static_assert(offsetof(NadEC2, alpha_cc) == word(70) && offsetof(NadEC2, alpha_lct) == word(75));

// Situation of the block for each situation index of the cache.
enum BlockSituation { kPersistent = 0, kFatigue = 1, kEarthquake = 2, kAccidental = 3 };
constexpr int kFromBlock[kEC2FactorSituations] = {kPersistent, kAccidental, kEarthquake,
                                                  kFatigue, kAccidental};

EC2FactorCache cache{};

int situation_index(int situation) {
  return situation >= 0 && situation < kEC2FactorSituations ? situation : 0;
}

}  // namespace

const NadEC2* Load_EC2_Factors() {
  const NadEC2* block = Get_NAD_EC2();
  cache.variant = block->variant;
  for (int i = 0; i < kEC2FactorSituations; ++i) {
    cache.gamma_c[i] = block->gamma_c[kFromBlock[i]];
    cache.gamma_s[i] = block->gamma_s[kFromBlock[i]];
  }
  cache.gamma_c_sls = block->gamma_c_sls;
  cache.gamma_s_sls = block->gamma_s_sls;
  cache.alpha_cc = block->alpha_cc;
  cache.alpha_lct = block->alpha_lct;
  return block;
}

const EC2FactorCache* Get_EC2_Factor_Cache() {
  Load_EC2_Factors();
  return &cache;
}

int Get_EC2_Variant() { return Get_EC2_Factor_Cache()->variant; }

double Get_EC2_Gamma_C(int situation) { return cache.gamma_c[situation_index(situation)]; }
double Get_EC2_Gamma_S(int situation) { return cache.gamma_s[situation_index(situation)]; }

double Calc_EC2_Design_Strength(double strength, int situation) {
  Load_EC2_Factors();
  return strength * cache.alpha_cc / Get_EC2_Gamma_C(situation);
}

void Reset_EC2_Factors() { cache = EC2FactorCache{}; }
