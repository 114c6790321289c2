// Pictures in print lists: the picture-information block and the description of a
// picture by the environment's picture converter, figures that place a picture file, and
// figures that show a symbol file of the environment's font directory.
//
// Module state (picture.cpp): the prefix of symbol file names (at most 99 characters).
// Reset_Picture_State clears it (tests).
#pragma once

#include <cstdio>

#include "printlist/paragraph.h"

// What is known of a picture; the defaults stand for "not known".
struct OliPictureInfo {
  char name[20] = "???";
  int width = 0, height = 0;  // pixels
  int resolution = 300;       // dots per inch
  double size[2] = {0, 0};
};

// The head of a picture figure: its two caption lines (each written by its writer, or empty
// without one), flag word, kind, four further values (flag 0x10000), the window and, for
// kind 3, one more value.
struct OliPictureGrafic {
  OliParaWriter caption[2] = {nullptr, nullptr};
  void* userData = nullptr;
  int flags = 0;
  int kind = 1;
  double extra[4] = {0, 0, 0, 0};
  double window[4] = {0, 10, 0, 5};
  double value = 0;
};

// How a picture command places its picture.
struct OliPicturePlacement {
  int flags = 0;  // 0x30 resolution, 0x1 scales, 0xE sizes, 0x1000 the file's bytes inline
  int resolution = 300;
  double scale[2] = {1, 1};
  double size[2] = {10, 10};
};

// The block "OLI_GRAPHIC_Picture_Info", the framed name, "%d %d", "%d", "%.4f %.4f" (null
// record: the defaults); 1 when written, else 0.
int Oli_Write_Picture_Info(std::FILE* file, const OliPictureInfo* info);
// Reads such a block into the record (defaults first); 1 when every item was read, else 0.
int Oli_Read_Picture_Info(std::FILE* file, OliPictureInfo* info);
// Has the environment's picture converter describe the picture; 1 when it did.
int Oli_Convert_Picture(const char* picture, OliPictureInfo* info);

// Picture figures: the head (null record: the defaults), the end, and the picture command
// "75" at (a, b) with the path (null record: the defaults). 1 when written, else 0.
int OliPara_Write_Picture_Grafic(std::FILE* file, const OliPictureGrafic* grafic);
int OliPara_Write_Picture_End(std::FILE* file);
int OliPara_Write_Picture(std::FILE* file, double a, double b, const char* path,
                          const OliPicturePlacement* placement);

// Symbol figures of w x h centimetres: the symbol file (under the stored prefix) at the
// top left corner, and the same without the prefix in a frame.
void Oli_Set_Symbol_Dir(const char* directory);
int Oli_Symbol_Picture(std::FILE* file, double w, double h, const char* name);
int Oli_Symbol_Picture_Framed(std::FILE* file, double w, double h, const char* name);

void Reset_Picture_State(void);
