// One-line error boxes of the tool layer (see error_boxes.h).
//
// Owns no module state.
#include "component/error_boxes.h"

#include "platform/winlib/message.h"

namespace {

int show(const char* text, int result) {
  Show_Text_Box(text);
  return result;
}

}  // namespace

void Show_Text_Box(const char* text) {
  Init_Message();
  Fill_Message(text);
  Draw_Message();
}

int Show_Read_Error_Box() { return show("Lesefehler !!!", 101); }

int Show_Write_Error_Box() { return show("Schreibfehler !!!", 102); }

int Show_Data_Error_Box() { return show("Datenfehler !!!", 103); }
