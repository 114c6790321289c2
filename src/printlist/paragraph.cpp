// Paragraph back end (see paragraph.h): writes the "#SHOWPARA" chains.
//
// Owns the back end's one state: the chain state, the current and the open format, the
// two counters and the tab table. The state is set up on first use (state 0 means "not
// yet") so that the defaults never depend on the order of static initialisation.
//
// Invariants: state 1 is idle; in states 2 and 3 a paragraph is open, 3 when its last
// output line is not finished. The tab table holds 0 to 100 stops.
#include "printlist/paragraph.h"

#include <algorithm>
#include <cstdarg>
#include <string>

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

// One checked write; false when the stream refused it.
bool put(std::FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool put(std::FILE* file, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vfprintf(file, format, args);
  va_end(args);
  return n >= 0;
}

void tab_table_changed() {
  ++para.change_counter;
  para.current.tabWriter = OliPara_Write_Tabs;
}

// The end record of the open paragraph; next_follows when another paragraph of the chain
// begins at once. The collected space goes into it and is used up.
bool write_end_record(std::FILE* file, bool next_follows) {
  unsigned flags = next_follows ? kParaNextFollows : 0;
  if ((para.current.flags & 0x80) && (para.open.flags & 0x80)) flags |= 0x100;
  flags |= para.open.flags & kParaEndFlag;
  if (para.current.space != 0) flags |= kParaSpaceLine;
  if (para.state == kInLine && !put(file, "\n")) return false;
  if (!put(file, "#END_OF_TEXT\n0x%x\n", flags)) return false;
  if ((flags & kParaSpaceLine) && !put(file, "%d %.6g\n", 2, para.current.space)) return false;
  para.current.space = 0;
  return true;
}

// Writes the text, cut into output lines at its line feeds.
bool write_text(std::FILE* file, const std::string& text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t lf = text.find('\n', pos);
    const std::size_t end = lf == std::string::npos ? text.size() : lf;
    if (para.state != kInLine) {
      if (!put(file, " ")) return false;
      para.state = kInLine;
    }
    if (!put(file, "%s", text.substr(pos, end - pos).c_str())) return false;
    if (lf == std::string::npos) break;
    if (!put(file, "\n")) return false;
    para.state = kLineStart;
    pos = lf + 1;
  }
  return true;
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

  if (para.state == kIdle) {
    if (OliPara_Write_Format(file, &para.current, 1) < 0 || !put(file, "-1\n")) return -1;
    para.state = kLineStart;
    para.change_counter = para.open_counter = 0;
    para.current.space = 0;
    para.open = para.current;
  } else if (para.current != para.open || para.change_counter != para.open_counter) {
    if (!write_end_record(file, true)) return -1;
    if (OliPara_Write_Format(file, &para.current, 0) < 0 || !put(file, "-1\n")) return -1;
    para.open = para.current;
    para.open_counter = para.change_counter;
    para.state = kLineStart;
  }
  return write_text(file, text) ? 0 : -1;
}

int OliPara_End(std::FILE* file) {
  int result = -1;
  if (para.state == kUninitialised) {
    ensure_initialised();
  } else if (para.state != kIdle && file) {
    result = write_end_record(file, false) && put(file, "%d\n", -1) ? 0 : -1;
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

  if (with_keyword && !put(file, "\n#SHOWPARA\n")) return -1;
  if (!put(file, "0x%x\n", flags)) return -1;
  if (f.writer1 && !f.writer1(file, f.userData)) return -1;
  if (f.writer2 && !f.writer2(file, f.userData)) return -1;
  if (!put(file, "%d\n", f.style)) return -1;
  if ((flags & 0x10) && !put(file, "%d %.6g\n", OliPara_Unit_Code(f.spaceUnit), f.space))
    return -1;
  if ((flags & 0x20) &&
      !put(file, "%d %.6g %d %.6g\n", OliPara_Unit_Code(f.leftUnit), f.leftMargin,
           OliPara_Unit_Code(f.rightUnit), f.rightMargin))
    return -1;
  if (f.tabWriter && !f.tabWriter(file, f.userData)) return -1;
  if ((flags & 0x400) && !put(file, "%.6g\n", f.lineSpacing)) return -1;
  if ((flags & 0x800) && !put(file, "%d %.6g\n", OliPara_Unit_Code(f.offsetUnit), f.offset))
    return -1;
  if ((flags & 0x200) && !put(file, "%d %d\n", f.pair1, f.pair2)) return -1;
  return 0;
}

int OliPara_Write_Tabs(std::FILE* file, void*) {
  const TabTable& t = para.tabs;
  if (!put(file, "0x%x %d\n", 0, t.count)) return 0;
  for (int i = 0; i < t.count; ++i)
    if (!put(file, "%d %.6g\n", OliPara_Unit_Code(t.units[i]), t.positions[i])) return 0;
  return 1;
}

void OliPara_Reset_State() { para = ParaState{}; }
