// The general check settings and the timber lookups (see nchw_settings.h).
#include "checkgen/nchw_settings.h"

#include <array>

namespace {

// DIN 1045-1: γc, γs of the persistent and transient, the accidental situation, the
// fatigue check and the earthquake situation.
constexpr std::array<double, kMaterialGammas> kMaterialGammaStandard = {1.5, 1.15, 1.3, 1.0,
                                                                        1.5, 1.15, 1.5, 1.15};
// DIN 1052:2008: kmod of solid timber by load duration and kdef, by service class 1, 2, 3.
constexpr HolzKmodRow kHolzKmod[3] = {
    {{0.6, 0.7, 0.8, 0.9, 1.1}, 0.6},
    {{0.6, 0.7, 0.8, 0.9, 1.1}, 0.8},
    {{0.5, 0.55, 0.65, 0.7, 0.9}, 2.0},
};
// The deflection limits DIN 1052:2008 recommends (l / 300, l / 150 for a cantilever, ...).
constexpr std::array<double, kHolzGrenzwerte> kHolzGrenzwerteStandard = {300, 150, 200,
                                                                         100, 200, 100};

}  // namespace

int Nchw_Flags = 31;
int Kombi_Para = 4;
int Kombi_Norm = 1;
std::array<double, kMaterialGammas> Material_Gamma = kMaterialGammaStandard;
int Holz_Nutzungsklasse = 0;
int Holz_Gamma_M_Standard = 1;
int Holz_Kmod_Standard = 1;
int Holz_Extra_Switch = 1;
double Holz_Gamma_M = 1.3, Holz_Gamma_M_Erdbeben = 1.3, Holz_Gamma_M_Sonderlast = 1.0;
double Holz_Kdef = 0.6;
std::array<double, kKmodClasses> Kmod_Table = std::to_array(kHolzKmod[0].kmod);
int Holz_Grenzwerte_Standard = 1;
std::array<double, kHolzGrenzwerte> Holz_Grenzwerte = kHolzGrenzwerteStandard;
int Auto_Extr_Mask = 0;

const HolzKmodRow* Holz_Standard_Kmod(int nutzungsklasse) {
  return nutzungsklasse >= 0 && nutzungsklasse < 3 ? &kHolzKmod[nutzungsklasse] : nullptr;
}

double Get_Kmod(unsigned kled) { return kled < unsigned(kKmodClasses) ? Kmod_Table[kled] : 0.0; }

void Get_Holz_Settings(int** nutzungsklasse, int** gamma_standard, int** kmod_standard,
                       int** grenzwerte_standard, double** gamma_m, double** gamma_m_erdbeben,
                       double** gamma_m_sonderlast, double** kmod_table, double** kdef, double** w1,
                       double** w2, double** w3, double** w4, double** w5, double** w6) {
  int** ints[] = {nutzungsklasse, gamma_standard, kmod_standard, grenzwerte_standard};
  int* int_values[] = {&Holz_Nutzungsklasse, &Holz_Gamma_M_Standard, &Holz_Kmod_Standard,
                       &Holz_Grenzwerte_Standard};
  for (int i = 0; i < 4; ++i)
    if (ints[i] != nullptr) *ints[i] = int_values[i];
  double** doubles[] = {
      gamma_m, gamma_m_erdbeben, gamma_m_sonderlast, kmod_table, kdef, w1, w2, w3, w4, w5, w6};
  double* double_values[] = {
      &Holz_Gamma_M,       &Holz_Gamma_M_Erdbeben, &Holz_Gamma_M_Sonderlast, Kmod_Table.data(),
      &Holz_Kdef,          &Holz_Grenzwerte[0],    &Holz_Grenzwerte[1],      &Holz_Grenzwerte[2],
      &Holz_Grenzwerte[3], &Holz_Grenzwerte[4],    &Holz_Grenzwerte[5]};
  for (int i = 0; i < 11; ++i)
    if (doubles[i] != nullptr) *doubles[i] = double_values[i];
}

void Reset_Nchw_Settings() {
  Nchw_Flags = 31;
  Kombi_Para = 4;
  Kombi_Norm = 1;
  Material_Gamma = kMaterialGammaStandard;
  Holz_Nutzungsklasse = 0;
  Holz_Gamma_M_Standard = Holz_Kmod_Standard = Holz_Extra_Switch = 1;
  Holz_Gamma_M = 1.3;
  Holz_Gamma_M_Erdbeben = 1.3;
  Holz_Gamma_M_Sonderlast = 1.0;
  Holz_Kdef = kHolzKmod[0].kdef;
  Kmod_Table = std::to_array(kHolzKmod[0].kmod);
  Holz_Grenzwerte_Standard = 1;
  Holz_Grenzwerte = kHolzGrenzwerteStandard;
  Auto_Extr_Mask = 0;
}
