// Print-list renderer: what the parts of the reader share (not for callers).
//
// Reader walks the lines of one file; figure_reader.cpp reads figure blocks through it and
// include.cpp reads included files into the same document. `chain` holds the resolved
// paths of the files being read, outermost first, so that an include that comes back to
// one of them is refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/oliview/document.h"

namespace oliview_detail {

bool To_Number(std::string_view token, double* value);
bool To_Int(std::string_view token, int* value);
std::vector<std::string_view> Split_Lines(std::string_view text);
// Blank-separated tokens of a line.
std::vector<std::string_view> Line_Tokens(std::string_view line);
// Reads a flag word written "0x%x" (or plain decimal).
bool To_Flag_Word(std::string_view token, unsigned long* value);

// Where the readers of one list and its includes hand their blocks; once the sink has said
// stop, every reader of the chain ends.
struct BlockOut {
  const OliBlockSink* sink;
  bool stopped = false;
};

class Reader {
 public:
  Reader(std::string_view text, std::string directory, const OliReadOptions& options,
         std::vector<std::string>* chain, BlockOut* out);
  void run();

  // Shared with the figure and include readers.
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;  // the next line to read
  std::string directory_;
  const OliReadOptions& options_;
  std::vector<std::string>* chain_;
  BlockOut* out_;

  // Hands a block read whole (or cut) on.
  void emit(OliBlock&& block);
  void note(const std::string& text);
  // Keeps the block as read, marks it as cut and adds the note after it.
  void cut(OliBlock* block, const char* what);
  // Reads `count` numbers from the lines at hand (several lines when needed); false at a
  // keyword line, at the end or at a token that is no number.
  bool numbers_line(std::size_t count, std::vector<double>* out);
  bool text_lines(std::size_t count, std::vector<OliTextLine>* out);

 private:
  void layout(const std::string& what, std::vector<double> numbers, const std::string& text);
  void read_layout_record(std::string_view line);
  void read_simple(const std::string& what);
  void read_contents();
  bool format_record(OliParagraph* p);
  void read_paragraphs();
  void read_table();
  void read_text();
  void read_include();
};

// Reads a figure block from its caption flags on (the keyword line, and a strip's head, were
// just read into `head`).
void Read_Figure(Reader* reader, OliFigure head);
// Reads the commands of a figure or of a strip row up to their end (" -1" or "0"); false
// when they break off (the lines up to the next keyword line are passed over).
bool Read_Figure_Commands(Reader* reader, std::vector<OliFigureCommand>* out);
// Reads a "#STRIPEGRAFIC" block whose keyword line was just read (strip_reader.cpp).
void Read_Strip(Reader* reader);
// Reads a "#SHOWXYPLOT" block whose keyword line was just read (xy_plot_reader.cpp).
void Read_XY_Plot(Reader* reader);
// Reads the file into `doc` (a note when it cannot be read).
void Read_List_File(const std::string& path, const OliReadOptions& options,
                    std::vector<std::string>* chain, BlockOut* out);

}  // namespace oliview_detail
