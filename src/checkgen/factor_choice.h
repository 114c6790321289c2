// The choice of four factor tables (γsup, γinf, ψ of the leading action, ψ of the others)
// by superposition rule, check kind, combination, design situation and check type: the
// shared row format and walker of the two choice tables, that of a check's standard rows
// (factor_rows.cpp) and that of a user-defined extremisation rule (user_extr.cpp).
//
// A choice table is walked from the top; the first row whose conditions all hold is taken.
// A condition of 0 (or an empty id list) holds always. Table names are those of
// loads/combination_factors.h; the snow variants stand in for DIN1045_psi_0, _1 and _2 while
// Schnee_Option is set. Owns no module state.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "checkgen/nchw_model.h"

struct EinwRow;

// Design situations of a selection, as bits of a choice row's condition.
inline constexpr int kSituationPersistent = 1;
inline constexpr int kSituationAccidental = 2;
inline constexpr int kSituationEarthquake = 4;

// The messages of the user-defined rules (user_extr.cpp says what each shows).
enum class FactorMessage { none, S1, S2, S3, S4, E1, G, F };

struct FactorChoice {
  int rule = 0;
  int kind = 0;          // 1 ultimate limit state, 2 serviceability
  int situation = 0;     // a mask of the situation bits
  int komb = 0;          // 1 rare, 2 frequent, 4 quasi-permanent
  int komb_default = 0;  // the check type's komb_default
  std::array<int, 7> ids{};
  // γ tables by variant (index of the pair of partial factors for permanent actions); a
  // row whose variants 1 and 2 are empty does not depend on the variant.
  std::array<const char*, 3> sup{};
  std::array<const char*, 3> inf{};
  const char* dom = nullptr;
  const char* sub = nullptr;
  FactorMessage message = FactorMessage::none;
  int message_when = 0;  // situation bits that show the message; 0 always
};

// The γ tables of the accidental situation of DIN 1055-100 by γ(G) variant.
inline constexpr std::array<const char*, 3> kDinSpecSup{
    "DIN1045_gamma_sup1_linear_spec", "DIN1045_gamma_sup1_linear_spe1",
    "DIN1045_gamma_sup1_linear_spe2"};
inline constexpr std::array<const char*, 3> kDinSpecInf{
    "DIN1045_gamma_inf1_linear_spec", "DIN1045_gamma_inf1_linear_spe1",
    "DIN1045_gamma_inf1_linear_spe2"};

struct FactorQuery {
  int rule, kind, komb, komb_default, id, situation;
};

struct FactorTables {
  const double* sup;
  const double* inf;
  const double* dom;
  const double* sub;
};

// The first row of the table that fits the query, or null.
const FactorChoice* Find_Factor_Choice(const FactorChoice* table, std::size_t rows,
                                       const FactorQuery& query);
// The four tables of the row for the variant; false when the row's γ tables depend on the
// variant and it lies outside 0 to 2.
bool Resolve_Factor_Tables(const FactorChoice& choice, int variant, FactorTables* tables);

// The action row of a factor row: by number (by_load_case 0) or through the load-case row
// of that number; null when there is none.
const EinwRow* Factor_Row_Einw(int by_load_case, int nr);
// The fatigue check (type 43) takes fatigue-relevant actions fully: ψ 1 and 1.
void Set_Fatigue_Psi(int by_load_case, std::vector<ExtrRow>* rows);
// Check types under the national annex's rule on ψ of the leading action (81, 82, 214, 224).
bool Leading_Psi_Type(int id);
// A message box of the factor code: the title (null: none) and the lines.
void Show_Factor_Box(const char* title, std::initializer_list<const char*> lines);
