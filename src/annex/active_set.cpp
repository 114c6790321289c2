// The accessors of the active set's blocks (see active_set.h).
//
// Owns the stand-in EC1 block pointer, null at start.
#include "annex/active_set.h"

namespace {

NadEC1* stand_in = nullptr;

}  // namespace

NadEC1* Get_NAD_EC1() { return stand_in; }

void Set_NAD_EC1_Stand_In(NadEC1* block) { stand_in = block; }

void Reset_Active_Set() { stand_in = nullptr; }
