// The general check settings: process-wide values shared by the combination rules, the
// automatic extremisation rules, the print lists and the calculation records of the checks.
// They travel in the NACHWEISE block and are edited in the sheet of general settings; the
// snow setting Schnee_Option lives with the load-structure editor (loadeditor/einw_model.h).
//
// Kombi_Norm chooses the partial factors of the permanent actions for the standard
// combination of DIN 1055-100 (γG,sup / γG,inf: 1 → 1.35 / 1.00, 2 → 1.10 / 0.90,
// 3 → 1.05 / 0.95). Material_Gamma holds the DIN 1045-1 factors γc, γs in pairs: persistent
// and transient, accidental, fatigue, earthquake. The timber values follow DIN 1052:2008
// (γM, kmod by load duration, kdef, deflection limits l / v).
//
// Module state (Checkgen_State.nchw_settings, checkgen_state.h): every value below with its start
// value; Reset_Checkgen_State restores them.
#pragma once

#include <array>

// Bits of Nchw_Flags.
inline constexpr int kNchwFlagSnow = 0x01;
inline constexpr int kNchwFlagDin18800 = 0x02;
inline constexpr int kNchwFlagDin1045 = 0x04;  // also: "_BOP.EIN" is written
inline constexpr int kNchwFlagDin1055 = 0x08;
inline constexpr int kNchwFlagHolz = 0x10;
inline constexpr int kNchwFlagEurocode = 0x20;  // automatic extremisation rules in force

inline constexpr int kKmodClasses = 5;  // "ständig", "lang", "mittel", "kurz", "sehr kurz"
inline constexpr int kHolzGrenzwerte = 6;
inline constexpr int kMaterialGammas = 8;

extern int& Nchw_Flags;
extern int& Kombi_Para;  // 4 DIN 18800 main and secondary combinations, 1 DIN 1055-100 rules
extern int& Kombi_Norm;  // 1, 2, 3: the γG pair above
extern std::array<double, kMaterialGammas>& Material_Gamma;
extern int& Holz_Nutzungsklasse;  // service class 1..3 as 0..2
extern int& Holz_Gamma_M_Standard;
extern int& Holz_Kmod_Standard;
extern int& Holz_Extra_Switch;
extern double &Holz_Gamma_M, &Holz_Gamma_M_Erdbeben, &Holz_Gamma_M_Sonderlast;
extern double& Holz_Kdef;
extern std::array<double, kKmodClasses>& Kmod_Table;
extern int& Holz_Grenzwerte_Standard;
// Denominators v of l / v: rare situation wQ,inst span, cantilever; wfin - wG,inst span,
// cantilever; quasi-permanent wfin - w0 span, cantilever.
extern std::array<double, kHolzGrenzwerte>& Holz_Grenzwerte;
// 1 persistent/transient, 2 accidental, 4 North German plain, 8 earthquake
extern int& Auto_Extr_Mask;

// The standard kmod of the five load durations and kdef of a service class 0..2
// (DIN 1052:2008); null outside.
struct HolzKmodRow {
  double kmod[kKmodClasses];
  double kdef;
};
const HolzKmodRow* Holz_Standard_Kmod(int nutzungsklasse);
// DIN 1045-1: γc, γs of the persistent and transient, the accidental situation, the
// fatigue check and the earthquake situation.
inline constexpr std::array<double, kMaterialGammas> kMaterialGammaStandard = {
    1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
// The deflection limits DIN 1052:2008 recommends (l / 300, l / 150 for a cantilever, ...).
inline constexpr std::array<double, kHolzGrenzwerte> kHolzGrenzwerteStandard = {300, 150, 200,
                                                                                100, 200, 100};
// DIN 1052:2008: kmod of solid timber by load duration and kdef, by service class 1, 2, 3.
inline constexpr HolzKmodRow kHolzKmod[3] = {
    {{0.6, 0.7, 0.8, 0.9, 1.1}, 0.6},
    {{0.6, 0.7, 0.8, 0.9, 1.1}, 0.8},
    {{0.5, 0.55, 0.65, 0.7, 0.9}, 2.0},
};

// Kmod_Table entry of a load-duration class; 0 above 4 (negative classes included).
double Get_Kmod(unsigned kled);

// The addresses of the timber settings, in this order: service class, the three standard
// switches (γM, kmod, limits), γM persistent, earthquake, accidental, Kmod_Table, kdef and
// the six limits one by one. Null pointers are skipped.
void Get_Holz_Settings(int** nutzungsklasse, int** gamma_standard, int** kmod_standard,
                       int** grenzwerte_standard, double** gamma_m, double** gamma_m_erdbeben,
                       double** gamma_m_sonderlast, double** kmod_table, double** kdef, double** w1,
                       double** w2, double** w3, double** w4, double** w5, double** w6);
