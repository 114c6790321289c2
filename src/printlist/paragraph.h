// Paragraph back end: the "#SHOWPARA" blocks of a print list.
//
// Callers set the format of the next paragraph (style, tab stops, space) and append text
// with OliPara_Printf; the first text opens a chain of paragraphs, a format changed
// between two texts starts the next paragraph of the same chain, OliPara_End closes the
// chain. Text is cut into output lines at its line feeds; every output line begins with
// one blank.
//
// State (one per process, reset by OliPara_Reset_State): the state of the open chain, the
// current format (what the next text uses), the format of the open paragraph, the tab
// table of at most 100 stops and a change counter that every tab change and every end
// raises. A paragraph continues only while the current format equals the open one field
// for field and the change counter has not moved. Every end resets the current format,
// so callers set style and tabs again before each paragraph. Only one chain is open at a
// time (paragraphs of two files cannot be interleaved).
//
// Every write is checked: a failed write makes the operation return -1 at once.
#pragma once

#include <cstdio>

// A writer of extra lines of a format record; returns non-zero on success.
using OliParaWriter = int (*)(std::FILE* file, void* user_data);

struct OliParaFormat {
  unsigned flags = 0;  // the caller may keep the bits 0x8, 0x80 and 0x100; the rest is derived
  OliParaWriter writer1 = nullptr;
  OliParaWriter writer2 = nullptr;
  int style = 4;  // 3 compact line, 4 normal text, 5 large text, others as passed
  double space = 0;  // vertical space at the paragraph boundary
  double offset = 0;
  int spaceUnit = 2, offsetUnit = 2;  // unit words: bit 0x2 characters, bit 0x1 centimetres
  double leftMargin = 0, rightMargin = 0;
  int leftUnit = 2, rightUnit = 2;
  double lineSpacing = 1.0;
  int pair1 = 0, pair2 = 0;
  OliParaWriter tabWriter = nullptr;
  void* userData = nullptr;

  bool operator==(const OliParaFormat&) const = default;
};

// Flag bits of format and end records.
inline constexpr unsigned kParaNextFollows = 0x4;  // end record: a paragraph follows at once
inline constexpr unsigned kParaSpaceLine = 0x1000;  // end record: a space line follows
inline constexpr unsigned kParaEndFlag = 0x2000;

// Most stops of the tab table.
inline constexpr int kParaMaxTabs = 100;

// Appends text; 0, or -1 for a null file or a failed write.
int OliPara_Printf(std::FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Ends the chain; 0, or -1 when nothing was open, the file is null or a write failed.
int OliPara_End(std::FILE* file);

void OliPara_Set_Style(int style);
int OliPara_Get_Style();
// The current format back to the defaults and the tab table emptied.
void OliPara_Reset_Format();
// Marks the open paragraph's end record with the end flag (0x2000).
void OliPara_Set_End_Flag();
void OliPara_Add_Space_After(double distance);

// With n > 0 and positions: min(n, 100) stops, each with its own unit word from unit_words
// or the one unit word. Otherwise the table is emptied.
void OliPara_Set_Tabs(int unit_word, const int* unit_words, const double* positions, int n);
void OliPara_Clear_Tabs();

// A format record (null: the default record), with "\n#SHOWPARA\n" before it when asked.
int OliPara_Write_Format(std::FILE* file, const OliParaFormat* format, int with_keyword);
// The tab record of the tab table; 1 on success.
int OliPara_Write_Tabs(std::FILE* file, void* user_data);

// Unit code written for a unit word: 2 for bit 0x2, else 1 for bit 0x1, else 4.
int OliPara_Unit_Code(int unit_word);

// Back to the state of program start (tests).
void OliPara_Reset_State();
