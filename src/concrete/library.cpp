// Reset of the concrete library (see library.h).
#include "concrete/library.h"

#include "concrete/check_family.h"
#include "concrete/creep.h"
#include "concrete/design_options.h"
#include "concrete/material_lists.h"

void Reset_Concrete_State() {
  Reset_Design_Options();
  Reset_Material_Lists();
  Reset_Check_Family();
  Reset_Creep();
}
