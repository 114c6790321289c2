// Small text services of the print lists: a stripper of inline mark-up with a conversion
// from code page 850 to Windows code page 1252, the comparison-sign texts, a formatter
// into one static buffer, and a key poll that asks a question.
//
// Owns the static buffer of Format_Static.
#pragma once

inline constexpr int kFormatStaticSize = 100;

// In place: with strip, every mark-up pair (0xCE and the byte after it) is removed, and an
// inline object from 0xCE '{' up to and including the next '}' of the same line (without
// one, up to the line feed, which stays); with convert, every byte is converted from code
// page 850 to code page 1252 (box-drawing characters become '_', '¦', '+' or '-'; the
// control bytes 0x0F, 0x14 and 0x15 become '¤', '¶' and '§'). Returns the text.
char* Strip_Markup(char* text, int strip, int convert);

// Comparison signs of a and b, compared in single precision: "<", the byte 0xF3 (less than
// or equal, as the viewer shows it) for equal values, else ">"; and ">", 0xF2 (greater
// than or equal), "<".
const char* Sign_LE_Text(float a, float b);
const char* Sign_GE_Text(float a, float b);

// Formats into a static buffer of 100 characters (cut), valid until the next call.
const char* Format_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Takes the keys that wait; when one of them is the key, asks the question (no
// preselected). 1 for yes and 0 for no from the last question; 255 when the key was not
// among the waiting keys.
int Ask_On_Key(const char* question, int key);
