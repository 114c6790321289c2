// Reset of the cross-section library (see library.h).
#include "xsection/library.h"

#include "xsection/section_model.h"

void Reset_Xsection_State() { Reset_Section_Model(); }
