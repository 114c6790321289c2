// The sheet of the number-field cases, headless and in the window: a number field
// (x 10 to 81, y 40 to 59) bound to a value of 1.0 shown as "%.2f", a text field holding
// "alt" below it (y 70 to 89), and the close code 99.
#pragma once

#include "platform/winlib/sheet.h"

struct NumberSheet {
  double number = 1.0;
  char text[8] = "alt";
};

// Defines and shows the sheet; the number field returns number_code when a value is taken.
inline void Open_Number_Sheet(NumberSheet* s, int number_code) {
  Define_Prop_Sheet(0, 0, 400, 200, 1, 0, "Werte", 16, 1);
  Add_Float_to_PS(10, 40, 8, 1, number_code, &s->number, "%.2f");
  Add_Text_to_PS(10, 70, 6, 1, 0, s->text, sizeof s->text);
  Set_Windows_Break_Button(99);
  Activate_Prop_Sheet();
}
