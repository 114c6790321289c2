// Translation between the positions of the concrete-class and steel-grade choice lists
// (which hold separator lines and, by list code, lightweight, older or Austrian entries) and
// the class and grade indexes of the material set (material.h). List codes 0-7 and 10; any
// other code returns its input unchanged. -1: the position or index has no counterpart.
//
// The steel maps depend on whether the running application offers the extended steel grades
// (B550/B600 lists): Is_Extended_Steel_Application. The wall (application 81) does not.
// Owns no state.
#pragma once

int Map_Betonklasse_To_Material(int position, int code, int* leicht);
int Map_Material_To_Betonklasse(int klasse, int code, int leicht);
int Map_Stahlsorte_To_Material(int position, int code);
int Map_Material_To_Stahlsorte(int sorte, int code);
int Is_Extended_Steel_Application();
