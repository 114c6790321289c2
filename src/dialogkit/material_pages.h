// Grade pickers and material pages: the "Betongüte" and "Stahlgüte" pickers over the grade
// lists, the blocks that add what a chosen grade needs (the density of a lightweight
// concrete, the fields or the link of a freely defined material), the pages of a free
// concrete and a free reinforcing steel with their stress-strain pictures, and the
// one-page dialogs that show them.
//
// The records these pages edit belong to the concrete module, which lies above the kit:
// the kit knows them only as pointers and reaches their initialisers, the mean modulus and
// the addresses of the edited fields through the table of material services, which the
// concrete module fills when it is registered. Until then the pickers work, "frei" shows
// neither link nor fields and the dialogs return 0 without a sheet.
//
// Records hold kN/m² and plain strains; the pages show MN/m² (factor 0.001) and strains
// in per mille (-1000 for the concrete's negative strains, 1000 for the steel's) through
// the scaled values of the current dialog level. While the automatic modulus is set, E_cm
// is recomputed from f_ck at every drawing and shown read-only.
//
// Module state (material_pages.cpp): the material services, the link mode, the pending
// clicks on the links and the records of the open dialogs. Material_Pages_Reset restores
// the start state (services not installed, link mode off).
#pragma once

#include "dialogkit/grade_list.h"

struct BetonDIN1045_1;
struct BetonstahlDIN1045_1;

// The fields of a concrete record that the pages edit.
struct ConcreteFields {
  double* rho = nullptr;  // kg/m³
  double* alpha = nullptr;
  double* fck = nullptr;  // kN/m²
  double* eps_c2 = nullptr;
  double* eps_c2u = nullptr;
  double* n = nullptr;
  int* auto_ecm = nullptr;  // 1: E_cm follows f_ck
  double* ecm = nullptr;    // kN/m²
};

// The fields of a reinforcing-steel record that the pages edit (kN/m², plain strain).
struct SteelFields {
  double* fyk = nullptr;
  double* ftk = nullptr;
  double* eps_uk = nullptr;
  double* es = nullptr;
};

struct MaterialServices {
  // The standard concrete of a class index (0 to 14), lightweight flag and density.
  void (*init_concrete)(BetonDIN1045_1* record, int index, int lightweight,
                        double rho) = nullptr;
  // The standard reinforcing steel of a kind (0 or 1).
  void (*init_steel)(BetonstahlDIN1045_1* record, int kind) = nullptr;
  // E_cm in kN/m² of f_ck in kN/m².
  double (*calc_ecm)(double fck) = nullptr;
  ConcreteFields (*concrete_fields)(BetonDIN1045_1* record) = nullptr;
  SteelFields (*steel_fields)(BetonstahlDIN1045_1* record) = nullptr;
};
// Null uninstalls them.
void Set_Material_Services(const MaterialServices* services);
const MaterialServices& Material_Services(void);

// When set, a free grade shows a link that opens its dialog instead of its fields inline.
void Set_Material_Link_Mode(int flag);

// The caption in the shaded style and the list's choice field at x + 75, in the area
// (selected as the drawing area unless it is already); the width used.
int Draw_Concrete_Grade_Picker(int area, int x, int y, GradeList* list, int* selected);
int Draw_Steel_Grade_Picker(int area, int x, int y, GradeList* list, int* selected);

// The picker and, 23 pixels a row below it, what the chosen grade needs: "frei" the link
// (its click opens the dialog at the next drawing) or the fields inline beside and below
// the picker; a lightweight concrete "Rohdichte"; with the list's second flag the factor
// alpha. Returns the height used.
int Draw_Concrete_Grade_Block(int area, int x, int y, BetonDIN1045_1* record, GradeList* list,
                              int* selected);
int Draw_Steel_Grade_Block(int area, int x, int y, BetonstahlDIN1045_1* record,
                           GradeList* list, int* selected);

// The pages of a free material (labels at x, values at x + 75, the picture on the right);
// 183 and 107, or 0 without the services.
int Draw_Concrete_Parameters(int area, int x, int y, BetonDIN1045_1* record);
int Draw_Steel_Parameters(int area, int x, int y, BetonstahlDIN1045_1* record);

// Sets the record to the standard material (C25/30 normal weight, density 2200; BSt 500
// (A)) and shows its page in a one-page dialog; 1 when confirmed. Cancelling leaves the
// standard material, so the caller hands in a copy. 0 without the services.
int Define_Concrete_Parameters(BetonDIN1045_1* record);
int Define_Steel_Parameters(BetonstahlDIN1045_1* record);

// The density field "%8.1f", held within 500 ... 2200 kg/m³ through a limit entry of the
// current dialog level; 79.
int Draw_Density_Box(int x, int y, double* value, const int* state);

// The start state (for tests).
void Material_Pages_Reset(void);
