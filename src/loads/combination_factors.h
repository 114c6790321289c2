// Combination coefficients ψ and partial factors γ of every action of a check.
//
// Kombi_Beiwerte: 15 ψ tables of 11 values (by ψ category 1..11), 35 γ tables of 6 values (by
// action category 1..6) and the zero table, each named by the control word under which the
// factor file "nachweis.val" sets it. The five Eurocode tables for earthquake and
// serviceability have no control word: only the transfer of the annex's EC0 block sets them.
//
// The lookup answers a FaktorAnfrage with ψ of the leading action, ψ of the others, γ
// unfavourable and γ favourable; 1 when the action takes part, else 0 with all four 0. The
// only input beside the tables is the EC1 block of the active annex set (the option words
// that make ψ lead equal ψ other for the serviceability checks 81, 82 and 224).
//
// Module state: the tables (initial values restored by Reset_Combination_Factors) and the
// installed Psi_Hook.
#pragma once

#include <cstdint>

struct NadEC1;

// The question to a coefficient function: ten 32-bit fields.
struct FaktorAnfrage {
  int32_t check_type = 0;
  int32_t limit_state = 1;        // 1 ultimate, 2 serviceability
  int32_t standard = 1;           // 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 older, 16/32 annex
  int32_t combination = 2;        // serviceability 1, 2, 4; ultimate DIN: the γ variant
  int32_t design_situation = 1;   // 1, 2, 4, 8 or 16
  int32_t action_category = 2;    // 1 permanent ... 6 accidental, 7 earthquake, > 98 as 6
  int32_t psi_category = 1;       // 1 .. 11
  int32_t annex_action_type = -1; // standards 16 and 32, above 100
  int32_t flags = 0;              // bit 0 snow above 1000 m, bit 16 frequent ψ for type 43
  const int32_t* situation_record = nullptr;  // the check's option values; null: all zero
};

inline constexpr int kPsiValues = 11;
inline constexpr int kGammaValues = 6;

// The values of the named table (control word without its colon) and their count; null for
// an unknown name. Tables without control word are found only with `all` set.
double* Find_Kombi_Table(const char* name, int* size, bool all = false);

// The coefficient function: request null takes the built-in question
// {0, 1, 1, 2, 1, 2, 1, -1, 0, none}. Every output may be null.
int Get_Psi_Factors(FaktorAnfrage* request, double* psi_lead, double* psi_other,
                    double* gamma_sup, double* gamma_inf);
// The same lookup with the given EC1 block (null: no block) in place of the active set's.
int Get_Psi_Factors_With_EC1(FaktorAnfrage* request, const NadEC1* ec1, double* psi_lead,
                             double* psi_other, double* gamma_sup, double* gamma_inf);

// The application's own coefficient function; when installed, Get_Psi_Factors_App asks it
// instead of Get_Psi_Factors.
using PsiHookFn = int (*)(FaktorAnfrage* request, double* psi_lead, double* psi_other,
                          double* gamma_sup, double* gamma_inf);
void Set_Psi_Hook(PsiHookFn hook);
PsiHookFn Get_Psi_Hook();
// Asks the hook (else Get_Psi_Factors) and applies the zero rule to a positive answer.
int Get_Psi_Factors_App(FaktorAnfrage* request, double* psi_lead, double* psi_other,
                        double* gamma_sup, double* gamma_inf);

void Reset_Combination_Factors();
