// The dialog kit's material services (see kit_materials.h).
#include "concrete/kit_materials.h"

#include "concrete/din1045_material.h"
#include "dialogkit/material_pages.h"

namespace {

ConcreteFields concrete_fields(BetonDIN1045_1* r) {
  return {&r->rho, &r->alpha, &r->fck, &r->eps_c2, &r->eps_c2u, &r->n, &r->valid, &r->ecm};
}

SteelFields steel_fields(BetonstahlDIN1045_1* r) { return {&r->fyk, &r->ftk, &r->eps_uk, &r->es}; }

}  // namespace

void Install_Kit_Material_Services() {
  MaterialServices services;
  services.init_concrete = Init_Beton_DIN1045_1;
  services.init_steel = Init_Betonstahl_BSt500;
  services.calc_ecm = Calc_Beton_Ecm;
  services.concrete_fields = concrete_fields;
  services.steel_fields = steel_fields;
  Set_Material_Services(&services);
}
