// Reset of the sections library (see library.h).
#include "sections/library.h"

#include "sections/steel_grades.h"

void Reset_Sections_State() { Reset_Stahlgueten(); }
