// Factor tables of the bridge families: how a table of ψdom, ψsub, γsup and γinf by folder
// table type is held as data, and the one walker that reads a value out of it.
//
// A table is an array of rows; a row covers a range of table types (101 to 127), the bridge
// kinds it holds for (road, pedestrian, railway) and, for table type 107, whether load cases
// of table type 108 ("mögliche Stützensenkung") exist. The first row that fits gives the four
// values; a table type no row covers gives 0, 0, 0, 0.
//
// Each value is a term: a number, or a field of the bridge parameters (bruecken_param.h) for
// the current bridge kind, or a word of the annex's EC2 block, times a constant and
// optionally times the settlement or temperature reduction factor. The constexpr builders
// below let a table read as its printed form: 1, 0.4, G(0), half(G(6)), by_fS(G(5)).
//
// No module state.
#pragma once

#include <cstdint>
#include <span>

struct BrueckenParam;

namespace einw_table {

// Where a term takes its base value from.
enum class Src : uint8_t {
  Num,  // the constant alone
  G,    // gamma[kind][index]
  P0,   // psi0 of the kind at index
  P1,   // psi1
  P2,   // psi2
  P1n,  // psi1_nh
  PT,   // psi0_temp[kind]
  PU,   // psi_temp_gzg[kind]
  Rs1,  // the working scatter factors of the prestressing force
  Rs2,
  Ri1,
  Ri2,
  FS,  // f_setzung
  FT,  // f_temperatur
  R,   // word index of the annex's EC2 block (155 to 158)
  E,   // word index of the annex's EC0 block (1 to 383)
  Traffic,  // traffic factor of check type 542 by the first int of the EC2 block (index 0..2)
};

// An extra factor of a term.
enum class Mul : uint8_t { None, FS, FT, R };

struct Term {
  Src src;
  int16_t index;
  Mul mul;
  int16_t r_word;  // the EC2 word of Mul::R
  double k;  // constant factor (the number itself for Src::Num)

  // A plain number, so that a table row may write 1 or 0.4 where a term stands.
  constexpr Term(double v) : src(Src::Num), index(0), mul(Mul::None), r_word(0), k(v) {}
  constexpr Term(Src s, int i, Mul m = Mul::None, double factor = 1.0, int r = 0)
      : src(s), index(static_cast<int16_t>(i)), mul(m), r_word(static_cast<int16_t>(r)),
        k(factor) {}
};

// Bridge kinds a row holds for, as bits of 1 << kind.
inline constexpr uint8_t kRoad = 1, kFoot = 2, kRail = 4;
inline constexpr uint8_t kAll = kRoad | kFoot | kRail;

// Condition on the load cases of table type 108.
enum class If108 : uint8_t { Any, None, Some };
// Condition on the number N122 of load cases of table type 122: one, two, none or three and
// more.
enum class If122 : uint8_t { Any, One, Two, Other };

struct Row {
  int16_t lo, hi;  // table types lo to hi
  uint8_t kinds;
  If108 cond;
  If122 tracks;
  Term psi_dom, psi_sub, gamma_sup, gamma_inf;
};

constexpr Term G(int i) { return {Src::G, i}; }
constexpr Term P0(int i) { return {Src::P0, i}; }
constexpr Term P1(int i) { return {Src::P1, i}; }
constexpr Term P2(int i) { return {Src::P2, i}; }
constexpr Term P1n(int i) { return {Src::P1n, i}; }
constexpr Term R(int word) { return {Src::R, word}; }
constexpr Term E(int word) { return {Src::E, word}; }
// Rr·En: word r of the EC2 block times word n of the EC0 block.
constexpr Term RE(int r, int n) { return {Src::E, n, Mul::R, 1.0, r}; }
// The three traffic factors of check type 542 (0.3, 0.15, 0.7 while the first int of the EC2
// block is 0; 1.0, 0.5, 1.0 otherwise).
inline constexpr Term traffic_03{Src::Traffic, 0};
inline constexpr Term traffic_015{Src::Traffic, 1};
inline constexpr Term traffic_07{Src::Traffic, 2};
inline constexpr Term PT{Src::PT, 0};
inline constexpr Term PU{Src::PU, 0};
inline constexpr Term rs1{Src::Rs1, 0};
inline constexpr Term rs2{Src::Rs2, 0};
inline constexpr Term ri1{Src::Ri1, 0};
inline constexpr Term ri2{Src::Ri2, 0};
inline constexpr Term fS{Src::FS, 0};
inline constexpr Term fT{Src::FT, 0};

constexpr Term half(Term t) { return {t.src, t.index, t.mul, 0.5 * t.k, t.r_word}; }
constexpr Term by_fS(Term t) { return {t.src, t.index, Mul::FS, t.k}; }
constexpr Term by_fT(Term t) { return {t.src, t.index, Mul::FT, t.k}; }

// A row for table types lo to hi (kinds and condition optional).
constexpr Row row(int lo, int hi, Term a, Term b, Term c, Term d, uint8_t kinds = kAll,
                  If108 cond = If108::Any) {
  return {static_cast<int16_t>(lo), static_cast<int16_t>(hi), kinds, cond, If122::Any,
          a, b, c, d};
}
// A row that holds only for the given number of load cases of table type 122.
constexpr Row row(int lo, int hi, If122 tracks, Term a, Term b, Term c, Term d, uint8_t kinds) {
  return {static_cast<int16_t>(lo), static_cast<int16_t>(hi), kinds, If108::Any, tracks,
          a, b, c, d};
}

}  // namespace einw_table

// What the terms of one call are evaluated against.
struct EinwFactorInput {
  const BrueckenParam* param;
  int kind;  // bridge kind 0 road, 1 pedestrian, 2 railway
  int n108;  // load cases in folders of table type 108
  int n122;  // load cases in folders of table type 122
  double rs1, rs2, ri1, ri2;
};

// Writes the four values of the first row that fits table type t (zeros when none does, and
// for a bridge kind outside 0 to 2).
void Read_Einw_Factor_Table(std::span<const einw_table::Row> table, int t,
                            const EinwFactorInput& in, double out[4]);
