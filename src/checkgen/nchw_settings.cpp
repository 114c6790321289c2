// The general check settings and the timber lookups (see nchw_settings.h).
#include "checkgen/nchw_settings.h"

#include <array>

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
