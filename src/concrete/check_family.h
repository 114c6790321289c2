// The standard family of the reinforced-concrete checks that are active in the check editor
// (0 DIN 1045 (1988), 1 DIN 1045-1, 2 its bridge rules, 4 Eurocode 2, 21 its bridge rules,
// −1 none), the concrete-class list that goes with it, and two string routines.
//
// Module state (check_family.cpp): whether the notice about checks after several standards
// was shown (once per run); Reset_Check_Family (tests).
#pragma once

int Get_Norm_Of_Active_Checks(int warn);
// The list code of the active checks (families 4, 1 → 1; 21, 2 → 4; 0 → 0; none: by the
// application, 114 and 115 → 4, 94 → 7, others 1).
int Get_Listcode_Of_Active_Checks();
int Limit_Betonklasse_For_Checks(int position);
int Check_Betonklasse_For_Checks(int position);
void Get_Betonklasse_Kind_For_Checks(int position, double density, int* kind, double* modulus,
                                     double* nu, double* factor);
const char* Get_Betonklassen_Text_For_Checks(int position);
// Fills a property-sheet choice list with the classes of the list code (code 1 stands for
// the list of the active checks).
void Fill_Betonklassen_Stringlist(int list, int code);
// New strings (Mem_Malloc; the caller frees them), null when memory is short.
char* Center_String(const char* text, int width);
char* Strip_Blanks(const char* text);

void Reset_Check_Family();
