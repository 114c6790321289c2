// Reset of the concrete library (see library.h).
#include "concrete/library.h"

#include "concrete/design_options.h"
#include "concrete/material_lists.h"

void Reset_Concrete_State() {
  Reset_Design_Options();
  Reset_Material_Lists();
}
