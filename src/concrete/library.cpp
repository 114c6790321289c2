// Reset of the concrete library (see library.h).
#include "concrete/library.h"

#include "concrete/design_options.h"

void Reset_Concrete_State() { Reset_Design_Options(); }
