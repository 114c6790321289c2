// Value boxes, check boxes and input fields that dialog pages and table-editor cells place
// into the current drawing area. Each takes a pointer to a caller-owned state int: -1
// read-only (shown normally, not editable), 1 active, 0 or other inactive (grey). Each
// records its rectangle and state as the last element drawn, to which a tooltip can be
// attached.
//
// Value boxes with a factor other than 1 show the double in display units: the innermost
// dialog level lists it and multiplies it once; the dialog divides it back when it is
// confirmed or closed. Integers are edited through a working double that the level keeps.
//
// Module state (value_box.cpp): LastElement and the two kit-owned activity ints.
#pragma once

// The widget drawn last, in content coordinates (y1 = y - 13, y2 = y + 5 on baseline y).
struct LastElement {
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int state = 0;
};
LastElement& Last_Element(void);

// Number fields: width digits * 8 + 15, or 0 (nothing added) without a current area or
// for digits < 1; a scaled box outside a kit dialog is not drawn either.
int Draw_Value_Box(int x, int y, double* value, double factor, int digits, int decimals,
                   const int* state);
int Draw_Value_Box_Coloured(int x, int y, double* value, int digits, int decimals, int colour,
                            const int* state);
int Draw_Value_Box_Plain(int x, int y, double* value, int digits, int decimals,
                         const int* state);
int Draw_Labelled_Value_Box(int x, int y, const char* label, double* value, int digits,
                            int decimals, const char* unit, const int* state);
int Draw_Symbol_Value_Box(int x, int y, const char* symbol, const char* index, double* value,
                          double factor, int digits, int decimals, const char* unit,
                          const int* state);
// A value box whose value (as shown, after scaling) is held in [minimum, maximum]: the
// dialog level lists the bounds for the field's change handler, which applies them after
// every edit, and at every drawing a value outside them is clamped, with a hint naming
// the value when a name is given ("... darf den Wert 2200.0 nicht überschreiten").
int Draw_Value_Box_Limited(int x, int y, double* value, double factor, int digits, int decimals,
                           double minimum, double maximum, const char* name, const int* state);
// An int shown and edited through its working double; the int takes the working value
// rounded half away from zero at every drawing and when the dialog is confirmed.
int Draw_Int_Box(int x, int y, int* value, int digits, const int* state);
// The same, the working value clamped to [minimum, maximum] after the int was written.
int Draw_Int_Box_Limited(int x, int y, int* value, int digits, int minimum, int maximum,
                         const int* state);

// Check boxes and radio buttons: width 13 without a label, else the label's width + 20.
int Draw_Check_Box(int x, int y, const char* label, int* value, const int* state);
int Draw_Radio_Button(int x, int y, const char* label, int value, int* selected,
                      const int* active);
// Text fields editing the caller's buffer in place.
int Draw_Text_Field(int x, int y, char* buffer, int spare, const int* state);
// Pads or cuts the buffer to exactly n characters first (n at most 266; the buffer holds
// at least n + 1).
int Draw_Text_Field_Padded(int x, int y, char* buffer, int n, const int* state);
int Draw_Text_Field_Width(int x, int y, char* buffer, int length, int visible,
                          const int* state);

// A list of choices: count texts at a fixed stride in bytes, with optional colours and
// per-entry flags (0x1000: the entry cannot be chosen; the one before it is taken).
struct ChoiceList {
  int count;
  int stride;
  const char* first;
  const int* colours;  // null: the state's colour
  const int* flags;    // may be null
};
inline constexpr int kChoiceNotSelectable = 0x1000;

// A choice field of n entries; width (the widest text / 8) * 8 + 33; nothing for n < 1 or
// a stride < 2. The entries are kept by the kit while an item of the area shows them.
int Draw_Choice_Box(int x, int y, const char* first, const int* colours, int stride, int n,
                    int* selected, const int* state);
int Draw_Choice_Box_List(int x, int y, const ChoiceList* list, int* selected,
                         const int* state);

// The start state (for tests).
void Value_Boxes_Reset(void);
