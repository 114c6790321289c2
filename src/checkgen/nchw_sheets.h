// The small sheets and commands of the check editor: the options sheet of a check, the
// sheets that add a collective or an extremisation rule, the deletion of the shown object
// and the description of a check type while a new check is chosen.
//
// Module state (Checkgen_State.nchw_sheets, checkgen_state.h): the remembered centres of the two
// sheets for new objects (the screen centre at first use); Reset_Checkgen_State.
#pragma once

// "Nachweisoptionen" of the check whose page is shown (only when its type has buttons):
// the option buttons with their dependency chains; OK stores check boxes in their slots and
// a group's value in the slot of its first button, cancel stores nothing.
void Edit_Nchw_Options();
// "ein neues Lastkollektiv hinzufügen": number, name and check; OK appends the collective
// (defaults of the check's type), opens its table dialog and shows its page.
void New_Lkom_Sheet();
// "eine neue Extremierung hinzufügen": as above; the new rule takes the standard factors of
// its check (origin 2 while automatic rules are in force, else 1).
void New_Extr_Sheet();
// Deletes the object whose page is shown after the question; a neighbour (or the check, or
// the hint page) is shown next.
void Delete_Current_Object();
// The description of the index-th type that the editor's type filter accepts (the first
// type for an index beyond them) in the rectangle.
void Draw_NchwTyp_Description(int x0, int y0, int x1, int y1, int index);
// Adds a check: its type from the structure tree (Select_Nchw_Typ) when the catalogue's
// structure chapter is complete, else from the sheet "einen neuen Nachweis hinzufügen" with
// number and name; then the type's defaults and a first rule (automatic rules,
// "Standardkombination", or with Nchw_Auto_LkomGen the generated standard generation rule
// for a type without extremisation rules). 1 when a check was added.
int New_Nchw();
