// The walker of the bridge factor tables (see einw_factor_table.h).
#include "checkgen/einw_factor_table.h"

#include <cstddef>
#include <cstring>

#include "annex/active_set.h"
#include "annex/ec0_factors.h"
#include "annex/ec2_params.h"
#include "checkgen/bruecken_param.h"

namespace {

using einw_table::If108;
using einw_table::If122;
using einw_table::Mul;
using einw_table::Src;
using einw_table::Term;

// The scatter factors of the prestressing force in the active annex's EC2 block, by word.
static_assert(offsetof(NadEC2, r_sup_immediate) == 155 * sizeof(double) &&
              offsetof(NadEC2, r_inf_post) == 158 * sizeof(double));
double ec2_word(int word) {
  const NadEC2* b = Get_NAD_EC2();
  if (b == nullptr) return 0.0;
  switch (word) {
    case 155: return b->r_sup_immediate;
    case 156: return b->r_sup_post;
    case 157: return b->r_inf_immediate;
    case 158: return b->r_inf_post;
    default: return 0.0;
  }
}

// The EC0 block is read by word number: word 0 holds the format, the values follow in 8-byte
// words in the field order. These offsets are what the tables' word numbers count on.
constexpr int kEc0Words = 384;
static_assert(sizeof(NadEC0) == kEc0Words * sizeof(double));
static_assert(offsetof(NadEC0, gamma_build_persistent) == 1 * sizeof(double));
static_assert(offsetof(NadEC0, gamma_bridge_persistent) == 105 * sizeof(double));
static_assert(offsetof(NadEC0, gamma_bridge_sls) == 195 * sizeof(double));
static_assert(offsetof(NadEC0, psi_road_bridge) == 225 * sizeof(double));
static_assert(offsetof(NadEC0, psi_footbridge) == 267 * sizeof(double));
static_assert(offsetof(NadEC0, psi_rail_bridge) == 288 * sizeof(double));
static_assert(offsetof(NadEC0, alpha_tracks) == 381 * sizeof(double));

double ec0_word(int word) {
  const NadEC0* b = Get_NAD_EC0();
  if (b == nullptr || word < 1 || word >= kEc0Words) return 0.0;
  double v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(b) + word * sizeof(double), sizeof v);
  return v;
}

// Check type 542's traffic factors: the value while the EC2 block's first int is 0, and
// otherwise.
constexpr double kTraffic[3][2] = {{0.3, 1.0}, {0.15, 0.5}, {0.7, 1.0}};

double traffic(int i) {
  const NadEC2* b = Get_NAD_EC2();
  if (i < 0 || i > 2) return 0.0;
  return kTraffic[i][b != nullptr && b->variant != 0 ? 1 : 0];
}

double base(const Term& t, const EinwFactorInput& in) {
  const BrueckenParam& p = *in.param;
  const BrueckenPsi& psi = p.psi[in.kind];
  switch (t.src) {
    case Src::Num: return 1.0;
    case Src::G: return p.gamma[in.kind][t.index];
    case Src::P0: return psi.psi0[t.index];
    case Src::P1: return psi.psi1[t.index];
    case Src::P2: return psi.psi2[t.index];
    case Src::P1n: return psi.psi1_nh[t.index];
    case Src::PT: return p.psi0_temp[in.kind];
    case Src::PU: return p.psi_temp_gzg[in.kind];
    case Src::Rs1: return in.rs1;
    case Src::Rs2: return in.rs2;
    case Src::Ri1: return in.ri1;
    case Src::Ri2: return in.ri2;
    case Src::FS: return p.f_setzung;
    case Src::FT: return p.f_temperatur;
    case Src::R: return ec2_word(t.index);
    case Src::E: return ec0_word(t.index);
    case Src::Traffic: return traffic(t.index);
  }
  return 0.0;
}

double value(const Term& t, const EinwFactorInput& in) {
  double v = t.k * base(t, in);
  if (t.mul == Mul::FS) v *= in.param->f_setzung;
  if (t.mul == Mul::FT) v *= in.param->f_temperatur;
  if (t.mul == Mul::R) v *= ec2_word(t.r_word);
  return v;
}

bool fits(const einw_table::Row& r, int t, const EinwFactorInput& in) {
  if (t < r.lo || t > r.hi || (r.kinds & (1u << in.kind)) == 0) return false;
  switch (r.cond) {
    case If108::None: return in.n108 == 0;
    case If108::Some: return in.n108 > 0;
    case If108::Any: break;
  }
  switch (r.tracks) {
    case If122::One: return in.n122 == 1;
    case If122::Two: return in.n122 == 2;
    case If122::Other: return in.n122 != 1 && in.n122 != 2;
    case If122::Any: break;
  }
  return true;
}

}  // namespace

void Read_Einw_Factor_Table(std::span<const einw_table::Row> table, int t,
                            const EinwFactorInput& in, double out[4]) {
  // A record replaced from outside may carry a kind no table knows: no row fits it.
  const bool known_kind = in.kind >= 0 && in.kind < kBrueckenKinds;
  for (const einw_table::Row& r : table) {
    if (!known_kind || !fits(r, t, in)) continue;
    out[0] = value(r.psi_dom, in);
    out[1] = value(r.psi_sub, in);
    out[2] = value(r.gamma_sup, in);
    out[3] = value(r.gamma_inf, in);
    return;
  }
  out[0] = out[1] = out[2] = out[3] = 0.0;
}
