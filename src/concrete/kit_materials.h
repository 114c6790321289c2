// The dialog kit's material services: the DIN 1045-1 concrete and reinforcing-steel
// records that the kit's grade blocks and material pages edit through its hook.
//
// Owns no module state; the table lives in the kit.
#pragma once

// Fills the kit's table with the initialisers, the mean modulus and the edited fields of
// the DIN 1045-1 records. Once, at start-up (Register_Concrete).
void Install_Kit_Material_Services();
