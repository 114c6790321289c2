// The user's comment in the print list (see user_comment.h).
//
// Owns the wrap width. The logo figure and the page-layout records around the paragraph
// are written in a fixed order that the print-list library interprets (the flag values
// are passed through as they are). The text goes through the paragraph back end; each
// wrapped piece passes Oli_User_Text, so a typed 0xAE/0xAF or carriage return cannot
// reach the line format.
#include "printlist/user_comment.h"

#include <cstring>

#include "platform/grft/page_layout.h"
#include "platform/winlib/draw.h"
#include "printlist/paragraph.h"
#include "printlist/user_text.h"

namespace {

constexpr int kWidthWithLogo = 600;
constexpr int kWidthPlain = 675;
constexpr int kPrintFont = 4096;
constexpr int kPositionSlot = 1;

int wrap_width = kWidthWithLogo;

bool has_content(std::FILE* file, const char* comment) {
  return file && comment && *comment && std::strcmp(comment, " ") != 0 &&
         std::strcmp(comment, "\n") != 0;
}

void set_flags_before(std::FILE* file) {
  OLI_setFlags(file, 0x1000000);
  OLI_setFlags(file, 0x8000000);
  OLI_setFlags(file, 512);
}

void print_paragraph(std::FILE* file, const char* comment, int width) {
  wrap_width = width;
  Pop_RFont(kPrintFont);
  OliPara_Reset_Format();
  Write_Wrapped_Text(file, comment);
  OliPara_Set_End_Flag();
  OliPara_End(file);
  Push_RFont();
}

int width_of(const char* text, std::size_t n) {
  return pxQTxX(text, static_cast<int>(n), nullptr, nullptr);
}

}  // namespace

std::vector<std::string> Wrap_Text_Pixels(const char* text, int width) {
  std::vector<std::string> pieces;
  if (!text) return pieces;
  const char* p = text;
  while (*p) {
    if (*p == '\n') {
      pieces.emplace_back();
      ++p;
      continue;
    }
    const std::size_t line = std::strcspn(p, "\n");
    std::size_t take = line;
    for (std::size_t i = 1; i <= line; ++i) {
      if (width_of(p, i) <= width) continue;
      // Too wide after i characters: break behind the last blank at or before position i
      // (position i is the character after the prefix, possibly the line's end).
      take = i;
      for (std::size_t k = i; k > 0; --k) {
        if (p[k] == ' ') {
          take = k + 1;
          break;
        }
      }
      break;
    }
    pieces.emplace_back(p, take);
    p += take;
    // The line feed that ends a piece belongs to it, not to the next line.
    if (*p == '\n') ++p;
  }
  return pieces;
}

void Write_Wrapped_Text(std::FILE* file, const char* text) {
  for (const std::string& piece : Wrap_Text_Pixels(text, wrap_width)) {
    if (piece.empty())
      OliPara_Printf(file, " \n");
    else
      OliPara_Printf(file, "%s\n", Oli_User_Text(piece).c_str());
  }
}

void Print_User_Comment(std::FILE* file, const char* comment) {
  if (!has_content(file, comment)) return;
  set_flags_before(file);
  OLI_storeYPosition(file, kPositionSlot);
  std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
             "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
             file);
  // The text starts beside the logo, at the logo's top.
  OLI_pushMargins(file);
  OLI_setMarginsCM(file, 1, 1.4f, 0);
  OLI_restoreYPosition(file, kPositionSlot);
  print_paragraph(file, comment, kWidthWithLogo);
  OLI_popMargins(file, 0x100000);
  OLI_setYPositionCM(file, 4, 0);
  OLI_setFlags(file, 0x2000000);
}

void Print_User_Comment_Plain(std::FILE* file, const char* comment) {
  if (!has_content(file, comment)) return;
  set_flags_before(file);
  print_paragraph(file, comment, kWidthPlain);
  OLI_setFlags(file, 0x2000000);
}

void Reset_User_Comment_Print() { wrap_width = kWidthWithLogo; }
