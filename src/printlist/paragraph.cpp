// Paragraph back end (see paragraph.h): writes the "#SHOWPARA" chains.
//
// Owns the back end's one state: the chain state, the current and the open format, the
// two counters and the tab table. The state is set up on first use (state 0 means "not
// yet") so that the defaults never depend on the order of static initialisation.
//
// Invariants: state 1 is idle; in states 2 and 3 a paragraph is open, 3 when its last
// output line is not finished. The tab table holds 0 to 100 stops, or -1 for the interval form
// (one distance).
#include "printlist/paragraph.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

#include "base/console.h"
#include "base/fast_format.h"
#include "printlist/text_format.h"

namespace {

enum ChainState { kUninitialised = 0, kIdle = 1, kLineStart = 2, kInLine = 3 };

struct TabTable {
  int count = 0;
  double positions[kParaMaxTabs] = {};
  int units[kParaMaxTabs] = {};
};

struct ParaState {
  int state = kUninitialised;
  OliParaFormat current;
  OliParaFormat open;
  int change_counter = 0;
  int open_counter = 0;
  TabTable tabs;
};

ParaState para;

void ensure_initialised() {
  if (para.state != kUninitialised) return;
  para = ParaState{};
  para.state = kIdle;
}

// A text as it stands, as far as its first null character (as "%s" writes it).
bool put_text(std::FILE* file, std::string_view text) {
  return Write_If_File(file, text.substr(0, text.find('\0')));
}

// One line of a record, its numbers as "%d", "0x%x" and "%.6g" write them, assembled on the
// stack and written in one piece: a large wall's lists write their records by the hundred
// thousand, and formatting each through the format string cost more than the writing.
class Record {
 public:
  Record& hex(unsigned v) {
    put("0x", 2);
    end_ = std::to_chars(end_, end_ + 16, v, 16).ptr;
    return *this;
  }
  Record& integer(int v) {
    end_ = std::to_chars(end_, end_ + 16, v).ptr;
    return *this;
  }
  Record& general(double v) {
    end_ = Format_General(end_, v, 6);
    return *this;
  }
  Record& blank() { return put(" ", 1); }
  bool write(std::FILE* file) {
    put("\n", 1);
    return Write_If_File(file, {text_, static_cast<std::size_t>(end_ - text_)});
  }

 private:
  Record& put(const char* t, std::size_t n) {
    std::memcpy(end_, t, n);
    end_ += n;
    return *this;
  }
  // Two numbers of "%.6g" (at most 13 characters each), two integers and the blanks.
  char text_[96];
  char* end_ = text_;
};

// "%d %.6g\n" of a unit code and a distance.
bool put_distance(std::FILE* file, int unit, double distance) {
  return Record().integer(unit).blank().general(distance).write(file);
}

void tab_table_changed() {
  ++para.change_counter;
  para.current.tabWriter = OliPara_Write_Tabs;
}

// Ends the open paragraph: the end of its text and its end record; next_follows when another
// paragraph of the chain begins at once (its format record follows). The collected space
// goes into the end record and is used up.
bool end_paragraph(std::FILE* file, bool next_follows) {
  OliParaEndRecord end;
  if ((para.current.flags & 0x80) && (para.open.flags & 0x80)) end.flags |= 0x100;
  end.flags |= para.open.flags & kParaEndFlag;
  end.space = para.current.space;
  if (para.state == kInLine && !put_text(file, "\n")) return false;
  if (OliPara_Write_End_Of_Text(file) < 0) return false;
  para.current.space = 0;
  if (next_follows)
    return OliPara_Write_Head(file, &end, &para.current) == 0 &&
           OliPara_Write_End_Marker(file) == 0;
  return OliPara_Write_End_Record(file, &end) == 0;
}

// The flag word of an end record and its space line.
bool write_end_flags(std::FILE* file, const OliParaEndRecord& end, unsigned flags) {
  if (end.space != 0) flags |= kParaSpaceLine;
  else flags &= ~kParaSpaceLine;
  if (!Record().hex(flags).write(file)) return false;
  return !(flags & kParaSpaceLine) ||
         put_distance(file, OliPara_Unit_Code(end.spaceUnit), end.space);
}

// Writes the text, cut into output lines at its line feeds; no number is written as a
// minus zero.
bool write_text(std::FILE* file, std::string_view given) {
  std::string room;
  const std::string_view text = Without_Minus_Zero(given, &room);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t lf = text.find('\n', pos);
    const std::size_t end = lf == std::string::npos ? text.size() : lf;
    if (para.state != kInLine) {
      if (!put_text(file, " ")) return false;
      para.state = kInLine;
    }
    if (!put_text(file, text.substr(pos, end - pos))) return false;
    if (lf == std::string::npos) break;
    if (!put_text(file, "\n")) return false;
    para.state = kLineStart;
    pos = lf + 1;
  }
  return true;
}

// Appends a text to the chain: opens it, or starts the next paragraph when the format
// changed since the open one began.
int append(std::FILE* file, std::string_view text) {
  if (para.state == kIdle) {
    if (OliPara_Write_Format_Keyword(file, &para.current) < 0 ||
        OliPara_Write_End_Marker(file) < 0)
      return -1;
    para.state = kLineStart;
    para.change_counter = para.open_counter = 0;
    para.current.space = 0;
    para.open = para.current;
  } else if (para.current != para.open || para.change_counter != para.open_counter) {
    if (!end_paragraph(file, true)) return -1;
    para.open = para.current;
    para.open_counter = para.change_counter;
    para.state = kLineStart;
  }
  return write_text(file, text) ? 0 : -1;
}

}  // namespace

int OliPara_Unit_Code(int unit_word) {
  if (unit_word & 0x2) return 2;
  if (unit_word & 0x1) return 1;
  return 4;
}

int OliPara_Printf(std::FILE* file, const char* format, ...) {
  ensure_initialised();
  if (!file) return -1;
  va_list args;
  va_start(args, format);
  std::string text;
  const bool formatted = Format_Text_V(&text, format, args);
  va_end(args);
  if (!formatted) return -1;
  return append(file, text);
}

int OliPara_Text(std::FILE* file, std::string_view text) {
  ensure_initialised();
  if (!file) return -1;
  return append(file, text.substr(0, text.find('\0')));
}

int OliPara_End(std::FILE* file) {
  int result = -1;
  if (para.state == kUninitialised) {
    ensure_initialised();
  } else if (para.state != kIdle && file) {
    result = end_paragraph(file, false) ? 0 : -1;
  }
  para.current = OliParaFormat{};
  para.open = para.current;
  para.tabs.count = 0;
  ++para.change_counter;
  para.state = kIdle;
  return result;
}

void OliPara_Set_Style(int style) {
  ensure_initialised();
  para.current.style = style;
}

int OliPara_Get_Style() {
  ensure_initialised();
  return para.current.style;
}

void OliPara_Reset_Format() {
  ensure_initialised();
  para.current = OliParaFormat{};
  para.tabs.count = 0;
  ++para.change_counter;
}

void OliPara_Set_End_Flag() {
  ensure_initialised();
  para.open.flags |= kParaEndFlag;
}

void OliPara_Add_Space_After(double distance) {
  ensure_initialised();
  para.current.space += distance;
}

void OliPara_Set_Offset(double offset) {
  ensure_initialised();
  para.current.offset = offset;
}
double OliPara_Get_Offset() {
  ensure_initialised();
  return para.current.offset;
}
void OliPara_Set_Line_Spacing(double spacing) {
  ensure_initialised();
  para.current.lineSpacing = spacing;
}
double OliPara_Get_Line_Spacing() {
  ensure_initialised();
  return para.current.lineSpacing;
}
void OliPara_Set_Left_Margin(double margin) {
  ensure_initialised();
  para.current.leftMargin = margin;
}
double OliPara_Get_Left_Margin() {
  ensure_initialised();
  return para.current.leftMargin;
}
void OliPara_Set_Right_Margin(double margin) {
  ensure_initialised();
  para.current.rightMargin = margin;
}
double OliPara_Get_Right_Margin() {
  ensure_initialised();
  return para.current.rightMargin;
}
void OliPara_Set_Flag_Bits(unsigned bits) {
  ensure_initialised();
  para.current.flags = (para.current.flags & ~kParaCallerFlags) | (bits & kParaCallerFlags);
}

void OliPara_Set_Tabs(int unit_word, const int* unit_words, const double* positions, int n) {
  ensure_initialised();
  if (n > 0 && positions) {
    const int count = std::min(n, kParaMaxTabs);
    for (int i = 0; i < count; ++i) {
      para.tabs.positions[i] = positions[i];
      para.tabs.units[i] = unit_words ? unit_words[i] : unit_word;
    }
    para.tabs.count = count;
    tab_table_changed();
  } else {
    OliPara_Clear_Tabs();
  }
}

void OliPara_Set_Tab_Interval(int unit_word, double distance) {
  ensure_initialised();
  if (distance <= 0) {
    OliPara_Clear_Tabs();
    return;
  }
  para.tabs.count = -1;
  para.tabs.positions[0] = distance;
  para.tabs.units[0] = unit_word;
  tab_table_changed();
}

void OliPara_Clear_Tabs() {
  ensure_initialised();
  if (para.tabs.count == 0) return;
  para.tabs.count = 0;
  tab_table_changed();
}

int OliPara_Write_Format(std::FILE* file, const OliParaFormat* format, int with_keyword) {
  const OliParaFormat defaults;
  const OliParaFormat& f = format ? *format : defaults;
  unsigned flags = f.flags & ~0xE73u;
  if (f.writer1) flags |= 0x1;
  if (f.writer2) flags |= 0x2;
  if (f.space != 0) flags |= 0x10;
  if (f.leftMargin != 0 || f.rightMargin != 0) flags |= 0x20;
  if (f.tabWriter) flags |= 0x40;
  if (f.pair1 != 0 || f.pair2 != 0) flags |= 0x200;
  if (f.lineSpacing != 1) flags |= 0x400;
  if (f.offset != 0) flags |= 0x800;

  if (with_keyword && !put_text(file, "\n#SHOWPARA\n")) return -1;
  if (!Record().hex(flags).write(file)) return -1;
  if (f.writer1 && !f.writer1(file, f.userData)) return -1;
  if (f.writer2 && !f.writer2(file, f.userData)) return -1;
  if (!Record().integer(f.style).write(file)) return -1;
  if ((flags & 0x10) && !put_distance(file, OliPara_Unit_Code(f.spaceUnit), f.space))
    return -1;
  if ((flags & 0x20) && !Record()
                             .integer(OliPara_Unit_Code(f.leftUnit))
                             .blank()
                             .general(f.leftMargin)
                             .blank()
                             .integer(OliPara_Unit_Code(f.rightUnit))
                             .blank()
                             .general(f.rightMargin)
                             .write(file))
    return -1;
  if (f.tabWriter && !f.tabWriter(file, f.userData)) return -1;
  if ((flags & 0x400) && !Record().general(f.lineSpacing).write(file)) return -1;
  if ((flags & 0x800) && !put_distance(file, OliPara_Unit_Code(f.offsetUnit), f.offset))
    return -1;
  if ((flags & 0x200) && !Record().integer(f.pair1).blank().integer(f.pair2).write(file))
    return -1;
  return 0;
}

int OliPara_Write_Format_Keyword(std::FILE* file, const OliParaFormat* format) {
  return OliPara_Write_Format(file, format, 1);
}

int OliPara_Write_Tabs(std::FILE* file, void*) {
  const TabTable& t = para.tabs;
  if (t.count == -1) return OliPara_Write_Tab_Interval(file, t.units[0], t.positions[0]) == 0;
  return OliPara_Write_Tab_List(file, 0, t.units, t.positions, t.count) == 0;
}

int OliPara_Write_Head(std::FILE* file, const OliParaEndRecord* end, const OliParaFormat* format) {
  const OliParaEndRecord none;
  const OliParaEndRecord& e = end ? *end : none;
  if (!write_end_flags(file, e, e.flags | kParaNextFollows)) return -1;
  return OliPara_Write_Format(file, format, 0);
}

int OliPara_Write_End_Record(std::FILE* file, const OliParaEndRecord* end) {
  const OliParaEndRecord none;
  const OliParaEndRecord& e = end ? *end : none;
  return write_end_flags(file, e, e.flags & ~kParaNextFollows) && put_text(file, "-1\n") ? 0
                                                                                           : -1;
}

int OliPara_Write_End_Marker(std::FILE* file) { return put_text(file, "-1\n") ? 0 : -1; }

int OliPara_Write_End_Of_Text(std::FILE* file) { return put_text(file, "#END_OF_TEXT\n") ? 0 : -1; }

int OliPara_Write_Tab_List(std::FILE* file, int unit_word, const int* unit_words,
                           const double* positions, int n) {
  const int count = n < 0 || !positions ? 0 : std::min(n, kParaMaxTabs);
  if (!Record().hex(0).blank().integer(count).write(file)) return -1;
  for (int i = 0; i < count; ++i)
    if (!put_distance(file, OliPara_Unit_Code(unit_words ? unit_words[i] : unit_word),
                      positions[i]))
      return -1;
  return 0;
}

int OliPara_Write_Tab_Interval(std::FILE* file, int unit_word, double distance) {
  return Record().hex(2).write(file) && put_distance(file, OliPara_Unit_Code(unit_word), distance)
             ? 0
             : -1;
}

void OliPara_Reset_State() { para = ParaState{}; }
