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
#include <string_view>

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

// The flag bits a caller may keep in a format.
inline constexpr unsigned kParaCallerFlags = 0x8 | 0x80 | 0x100;

// The end record of a paragraph: its flags (0x100, 0x2000 as the caller wants them; 0x4 and
// 0x1000 are set by the writers) and the space at the boundary (0: none).
struct OliParaEndRecord {
  unsigned flags = 0;
  int spaceUnit = 2;
  double space = 0;
};

// Most stops of the tab table.
inline constexpr int kParaMaxTabs = 100;

// Appends text; 0, or -1 for a null file or a failed write.
int OliPara_Printf(std::FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Appends a text as it stands, as far as its first null character: what
// OliPara_Printf(file, "%s", text) appends, without the formatting.
int OliPara_Text(std::FILE* file, std::string_view text);
// Ends the chain; 0, or -1 when nothing was open, the file is null or a write failed.
int OliPara_End(std::FILE* file);

void OliPara_Set_Style(int style);
int OliPara_Get_Style();
// The current format back to the defaults and the tab table emptied.
void OliPara_Reset_Format();
// Marks the open paragraph's end record with the end flag (0x2000).
void OliPara_Set_End_Flag();
void OliPara_Add_Space_After(double distance);
// Fields of the current format (what the next text uses).
void OliPara_Set_Offset(double offset);
double OliPara_Get_Offset();
void OliPara_Set_Line_Spacing(double spacing);
double OliPara_Get_Line_Spacing();
void OliPara_Set_Left_Margin(double margin);
double OliPara_Get_Left_Margin();
void OliPara_Set_Right_Margin(double margin);
double OliPara_Get_Right_Margin();
// The bits 0x8, 0x80 and 0x100 of the current flags taken from `bits`.
void OliPara_Set_Flag_Bits(unsigned bits);

// With n > 0 and positions: min(n, 100) stops, each with its own unit word from unit_words
// or the one unit word. Otherwise the table is emptied.
void OliPara_Set_Tabs(int unit_word, const int* unit_words, const double* positions, int n);
// With a distance > 0 the interval form: a stop every `distance`; otherwise the table is
// emptied.
void OliPara_Set_Tab_Interval(int unit_word, double distance);
void OliPara_Clear_Tabs();

// A format record (null: the default record), with "\n#SHOWPARA\n" before it when asked.
int OliPara_Write_Format(std::FILE* file, const OliParaFormat* format, int with_keyword);
int OliPara_Write_Format_Keyword(std::FILE* file, const OliParaFormat* format);
// The tab record of the tab table; 1 on success.
int OliPara_Write_Tabs(std::FILE* file, void* user_data);

// Records of a chain, for callers that build chains themselves; the back end writes its own
// chains through them. Each returns 0, or -1 when a write failed.
// The end record of a paragraph that another follows at once (flag 0x4), then the next
// paragraph's format record (null: the defaults) without keyword.
int OliPara_Write_Head(std::FILE* file, const OliParaEndRecord* end, const OliParaFormat* format);
// The end record of the chain's last paragraph and the chain's end "-1".
int OliPara_Write_End_Record(std::FILE* file, const OliParaEndRecord* end);
// "-1": the end of a format record's lines.
int OliPara_Write_End_Marker(std::FILE* file);
int OliPara_Write_End_Of_Text(std::FILE* file);
// The tab record as a list of n stops (at most 100; each with its own unit word, or the one)
// and in the interval form.
int OliPara_Write_Tab_List(std::FILE* file, int unit_word, const int* unit_words,
                           const double* positions, int n);
int OliPara_Write_Tab_Interval(std::FILE* file, int unit_word, double distance);

// Unit code written for a unit word: 2 for bit 0x2, else 1 for bit 0x1, else 4.
int OliPara_Unit_Code(int unit_word);

// Back to the state of program start (tests).
void OliPara_Reset_State();
