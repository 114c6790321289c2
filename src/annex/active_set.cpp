// The accessors of the active set's blocks (see active_set.h).
//
// Owns the stand-in pointers, null at start, and the default EC0 block, set to its defaults
// at its first use.
#include "annex/active_set.h"

#include "annex/app_catalogue.h"
#include "annex/ec0_factors.h"

namespace {

NadEC0* ec0_stand_in = nullptr;
NadEC1* ec1_stand_in = nullptr;
NadEC0 default_ec0;
bool default_ec0_set = false;

}  // namespace

NadEC0* Get_NAD_EC0() {
  Read_App_Catalogue();
  if (ec0_stand_in != nullptr) return ec0_stand_in;
  if (!default_ec0_set) {
    Init_NAD_EC0(&default_ec0);
    default_ec0_set = true;
  }
  return &default_ec0;
}

NadEC1* Get_NAD_EC1() {
  Read_App_Catalogue();
  return ec1_stand_in;
}

void Set_NAD_EC0_Stand_In(NadEC0* block) { ec0_stand_in = block; }

void Set_NAD_EC1_Stand_In(NadEC1* block) { ec1_stand_in = block; }

void Reset_Active_Set() {
  ec0_stand_in = nullptr;
  ec1_stand_in = nullptr;
  default_ec0_set = false;
}
