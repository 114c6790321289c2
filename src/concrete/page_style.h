// The look that all member option pages share: four tint colours, the three fonts, the
// activity flags that fields are bound to, and the picture transparency.
//
// Module state (page_style.cpp): the style of the last Set_Option_Page_Style and the two
// activity flags (which are never changed). Reset_Page_Style (tests).
#pragma once

struct OptionPageStyle {
  int colours[4];  // palette entries nearest to (26,187,196), (203,248,235), (216,236,183),
                   // (234,244,215)
  int emphasised;  // font of headings and bold switches
  int normal;      // font of labels and fields
  int index;       // font of subscripts
};

inline constexpr int kOptionFontEmphasised = 0x11000;
inline constexpr int kOptionFontNormal = 0x1000;
inline constexpr int kOptionFontIndex = 0x1002;

// Sets the page colours from the palette and returns the style.
const OptionPageStyle& Set_Option_Page_Style();

// Activity flags of fields: 1 (editable) and 0 (shown only). Fields keep the address.
int* Always_Active();
int* Never_Active();

// A small picture button of the pages: a white 18 x 18 box with its top left corner at
// (x, y), the one-bit mask over it in black and a click area over the box that stores
// `value` into `*target` when clicked (hand cursor, key 18).
struct ViewAreaMask;
void Add_Mask_Button(int slot, int x, int y, const ViewAreaMask* mask, int value, int* target);

// The transparent colour of the option pages' pictures (light grey 192, 192, 192).
int Option_Picture_Transparent();

void Reset_Page_Style();
