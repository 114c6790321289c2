// Message blocks (see message_block.h).
//
// Owns the eleven slots and the tab positions of the column modes, made on the first open.
// Invariants: line count + blank count of a slot never exceeds 100 and is the index of its
// next free line; a stored line has at most 299 characters; the width measure grows only.
#include "printlist/message_block.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <string>

#include "base/console.h"
#include "platform/grft/number_format.h"
#include "platform/grft/page_layout.h"
#include "printlist/figure.h"
#include "printlist/paragraph.h"
#include "printlist/text_format.h"
#include "printlist/writer.h"

namespace {

// How many leading characters decide whether a line is blank.
constexpr std::size_t kBlankSpan = 99;
// A blank line among column texts adds this space after the paragraph, cm.
constexpr double kColumnBlankSpace = 0.19;
// The indent of a framed block.
constexpr double kFrameIndent = 0.3;
constexpr float kBelowFrame = 0.19f;

struct Slot {
  int open = 0;
  int mode = 1;
  int lines = 0;
  int blanks = 0;
  int width = 0;
  std::array<std::string, kOliMessageLines> text;
};

struct MessageBlocks {
  bool made = false;
  std::array<Slot, kOliMessageBlocks> slot;
  double tabs[3] = {0, 50.0, -1.0};
};

MessageBlocks blocks;

bool is_blank(const std::string& text) {
  const std::size_t n = std::min(text.size(), kBlankSpan);
  return std::all_of(text.begin(), text.begin() + static_cast<long>(n),
                     [](char c) { return c == ' '; });
}

Slot* open_slot(unsigned slot) {
  if (slot >= kOliMessageBlocks || !blocks.made || !blocks.slot[slot].open) return nullptr;
  return &blocks.slot[slot];
}

Slot* open_in_mode(unsigned slot, int mode) {
  if (slot >= kOliMessageBlocks) return nullptr;
  blocks.made = true;
  Slot& s = blocks.slot[slot];
  s.open = 1;
  s.lines = s.blanks = s.width = 0;
  if (mode > 0) s.mode = mode;
  return &s;
}

void widen(Slot* s, const std::string& line, int lines_before) {
  const double display = MT_String_Length(line.c_str());
  if (s->mode == 2 && lines_before % 2 == 1)
    s->width = std::max(s->width, static_cast<int>(display + blocks.tabs[1]));
  else if (s->mode == 3 && (lines_before + 1) % 3 == 0)
    s->width = std::max(s->width, static_cast<int>(display + blocks.tabs[2]));
  else if (s->mode == 1)
    s->width = std::max(s->width, static_cast<int>(display));
}

void print_columns(Slot* s, std::FILE* file) {
  if (s->mode == 2) Oli_Begin_Columns2(blocks.tabs[0], blocks.tabs[1]);
  else Oli_Begin_Columns3(blocks.tabs[0], blocks.tabs[1], blocks.tabs[2]);
  for (int i = 0; i < s->lines + s->blanks; ++i) {
    if (is_blank(s->text[i])) OliPara_Add_Space_After(kColumnBlankSpace);
    else Oli_Column_Text(file, "%s", s->text[i].c_str());
  }
  Oli_End_Columns(file);
  s->mode = 1;
}

// One line of mode 1 in the form of its type; a '+' line continues the one before it.
void print_line(std::FILE* file, int type, int index, const std::string& line) {
  const bool continued = !line.empty() && line[0] == '+';
  const std::string text = continued ? line.substr(1) : line;
  if (is_blank(text)) {
    std::fputs(" \n", file);
    return;
  }
  const char* t = text.c_str();
  switch (type) {
    case 1:
      if (continued) std::fprintf(file, "   %s\n", t);
      else std::fprintf(file, " \xCE/o\xCEr %s\n", t);
      return;
    case 2:
      if (continued) std::fprintf(file, "    %s\n", t);
      else std::fprintf(file, " %2d %s\n", index, t);
      return;
    case 3:
      if (continued) std::fprintf(file, "     %s !\n", t);
      else std::fprintf(file, " >>> %s !\n", t);
      return;
    case 4:
      if (!continued) Oli_Line(file, "%s", t);
      return;
    default: std::fprintf(file, " %s\n", t); return;
  }
}

void print_lines(const Slot& s, int type, std::FILE* file) {
  const bool text_block = type >= 0 && type <= 3;
  if (text_block) std::fputs("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n", file);
  for (int i = 0; i < s.lines + s.blanks; ++i) print_line(file, type, i, s.text[i]);
  if (text_block) std::fputs("#END_OF_TEXT\n", file);
}

double height(const Slot& s, double line) {
  if (s.mode == 2) return (0.5 * s.lines + 0.8) * line + 0.19 * s.blanks;
  if (s.mode == 3) return (s.lines / 3.0 + 0.8) * line + 0.19 * s.blanks;
  return (s.lines + 0.8) * line + kOliLine * s.blanks;
}

void write_framed(std::FILE* file, unsigned slot, double width, double line, int type) {
  const Slot* s = open_slot(slot);
  if (!s) return;
  const double h = height(*s, line);
  if (width < 0) width = s->width * kOliTableChar;
  OLI_reserveSpaceCM(file, static_cast<float>(h + 0.5));
  if (file) {
    // When all position slots are taken the box is drawn all the same (the store has
    // said so on the console), only without returning to the top afterwards.
    const int stored = Oli_Store_Y_Position(file);
    OliPlot_Open(file, 0, 0, width, h, 1, 0, nullptr);
    OliPlot_Rectangle(0, 0, width, h);
    Fprintf_If_File(Oli_File, " -1\n");
    Oli_Restore_Y_Position(file, stored);
    OLI_setYPositionCM(file, 1, kBelowFrame);
  }
  const double left = Oli_Get_Left_Margin();
  Oli_Set_Left_Margin(file, left + kFrameIndent);
  Oli_Print_Message_Block(slot, type, file);
  Oli_Set_Left_Margin(file, left);
}

}  // namespace

void Oli_Open_Message_Block(unsigned slot) { open_in_mode(slot, 0); }

void Oli_Open_Message_Block2(unsigned slot, double first, double second) {
  if (!open_in_mode(slot, 2)) return;
  blocks.tabs[0] = first;
  blocks.tabs[1] = second;
}

void Oli_Open_Message_Block3(unsigned slot, double first, double second, double third) {
  if (!open_in_mode(slot, 3)) return;
  blocks.tabs[0] = first;
  blocks.tabs[1] = second;
  blocks.tabs[2] = third;
}

int Oli_Message_Block_Open(unsigned slot) { return open_slot(slot) ? 1 : 0; }

void Oli_Add_Message_Line(unsigned slot, const char* format, ...) {
  Slot* s = open_slot(slot);
  if (!s) return;
  const int at = s->lines + s->blanks;
  if (at >= kOliMessageLines) return;
  if (!format) format = "";
  va_list args;
  va_start(args, format);
  s->text[at] = Format_Cut_V(kOliMessageLineMax, format, args);
  va_end(args);
  if (is_blank(format)) {
    ++s->blanks;
    return;
  }
  widen(s, s->text[at], s->lines);
  ++s->lines;
}

const char* Oli_Message_Line(unsigned slot, int index) {
  const Slot* s = open_slot(slot);
  if (!s || index < 0 || index >= kOliMessageLines) return "?????";
  return s->text[index].c_str();
}

int Oli_Message_Block_Lines(unsigned slot) {
  if (slot >= kOliMessageBlocks) return 0;
  const Slot& s = blocks.slot[slot];
  return s.lines + s.blanks;
}

void Oli_Print_Message_Block(unsigned slot, int type, std::FILE* file) {
  Slot* s = open_slot(slot);
  if (!s) return;
  if (file) {
    if (s->mode == 2 || s->mode == 3) print_columns(s, file);
    else print_lines(*s, type, file);
  }
  s->open = 0;
}

void Oli_Write_Message_Block(std::FILE* file, unsigned slot, double width) {
  write_framed(file, slot, width, kOliLine, 0);
}

void Oli_Write_Message_Block_Lines(std::FILE* file, unsigned slot, double width) {
  write_framed(file, slot, width, kOliSmallLine, 4);
}

void Oli_Reset_Message_Blocks() { blocks = MessageBlocks{}; }
