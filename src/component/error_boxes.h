// One-line error boxes of the tool layer.
//
// Each box only informs the user; its result is the error number the caller passes on
// (101 read error, 102 write error, 103 data error).
//
// Owns no module state.
#pragma once

int Show_Read_Error_Box();   // "Lesefehler !!!", 101
int Show_Write_Error_Box();  // "Schreibfehler !!!", 102
int Show_Data_Error_Box();   // "Datenfehler !!!", 103
void Show_Text_Box(const char* text);
