// Numbers of the annex sections (see block_fields.h).
//
// Keeps the count of refused numbers (Annex_State.files); Read_NAD_File clears it before a file
// and reads it after, Reset_Annex_State clears it for the tests.
#include "annex/block_fields.h"
#include "annex/annex_state.h"

namespace {

int& refused = Annex_State.files.refused;

}  // namespace

bool Nad_Finite_Number(double value) {
  if (std::isfinite(value)) return true;
  ++refused;
  return false;
}

int Nad_Refused_Numbers() { return refused; }

void Nad_Clear_Refused_Numbers() { refused = 0; }

bool Nad_Read_Double(std::FILE* file, double* field) {
  double value = 0.0;
  if (std::fscanf(file, "%lf", &value) != 1 || !Nad_Finite_Number(value)) return false;
  *field = value;
  return true;
}

bool Nad_Read_Factor(std::FILE* file, double* field) {
  double value = 0.0;
  if (std::fscanf(file, "%lf", &value) != 1 || !Nad_Finite_Number(value)) return false;
  if (!(value > 0.0 && value <= kNadFactorMax)) {
    ++refused;
    return false;
  }
  *field = value;
  return true;
}
