// Pictures in print lists (see picture.h).
//
// Owns the symbol-name prefix. Every write is checked; names and paths written into a list
// go through Oli_User_Text, so they can neither break a line nor close a framed name. The
// converter is started directly with its arguments (no shell).
#include "printlist/picture.h"

#include <cstring>
#include <string>

#include "base/component_files.h"
#include "base/tokens.h"
#include "platform/grft/page_layout.h"
#include "platform/winlib/winlib.h"
#include "printlist/user_text.h"

namespace {

constexpr const char* kInfoKeyword = "OLI_GRAPHIC_Picture_Info";
constexpr int kSymbolDirMax = 99;
constexpr int kBytesPerLine = 64;

std::string& symbol_dir() {
  static std::string prefix;
  return prefix;
}

bool put(std::FILE* file, const char* format, auto... values) {
  return std::fprintf(file, format, values...) >= 0;
}

bool put_framed(std::FILE* file, const std::string& text) {
  return Write_Delimited(file, Oli_User_Text(text).c_str(), kQuoteOpen, kQuoteClose) == 0;
}

// The file's bytes as "{", lines of 64 bytes in hex and "}".
bool put_bytes(std::FILE* file, const char* path) {
  std::FILE* in = std::fopen(Host_Path(path).c_str(), "rb");
  if (!in) return false;
  bool ok = std::fputs("{\n", file) != EOF;
  unsigned char line[kBytesPerLine];
  for (std::size_t n; ok && (n = std::fread(line, 1, sizeof line, in)) > 0;) {
    for (std::size_t i = 0; ok && i < n; ++i) ok = put(file, "%.2x", line[i]);
    ok = ok && std::fputc('\n', file) != EOF;
  }
  ok = ok && !std::ferror(in) && std::fputs("}\n", file) != EOF;
  std::fclose(in);
  return ok;
}

bool put_symbol(std::FILE* file, double w, double h, const std::string& name, bool framed) {
  bool ok = std::fputs("\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n", file) != EOF &&
            put(file, "0 %.1lf 0 %.1lf\n", w, h) &&
            put(file, " 27 0 %.1lf %%FONT%%\\%s\n", h, Oli_User_Text(name).c_str());
  if (framed) {
    const double lines[4][4] = {{0, 0, 0, h}, {0, h, w, h}, {w, h, w, 0}, {w, 0, 0, 0}};
    for (const auto& l : lines)
      ok = ok && put(file, " 1  %lf %lf %lf %lf\n", l[0], l[1], l[2], l[3]);
  }
  return ok && std::fputs("-1\n", file) != EOF && OLI_setYPositionCM(file, 1, -0.3f) == 1;
}

}  // namespace

int Oli_Write_Picture_Info(std::FILE* file, const OliPictureInfo* info) {
  if (!file) return 0;
  const OliPictureInfo defaults;
  const OliPictureInfo& p = info ? *info : defaults;
  const bool ok = put(file, "%s\n", kInfoKeyword) &&
                  put_framed(file, std::string(p.name, strnlen(p.name, sizeof p.name))) &&
                  put(file, "\n%d %d\n", p.width, p.height) && put(file, "%d\n", p.resolution) &&
                  put(file, "%.4f %.4f\n", p.size[0], p.size[1]);
  return ok ? 1 : 0;
}

int Oli_Read_Picture_Info(std::FILE* file, OliPictureInfo* info) {
  if (!info) return 0;
  *info = OliPictureInfo{};
  if (!file) return 0;
  char word[32];
  if (std::fscanf(file, "%31s", word) != 1 || std::strcmp(word, kInfoKeyword) != 0) return 0;
  // The framed name may be empty, as a block written for an empty name holds it; only a
  // name without its opening byte is missing.
  const int open = Skip_Blanks(file);
  if (open != kQuoteOpen || std::ungetc(open, file) == EOF) return 0;
  if (Read_Delimited(file, info->name, sizeof info->name, kQuoteOpen, kQuoteClose) < 0) return 0;
  if (std::fscanf(file, " %d%d", &info->width, &info->height) != 2) return 0;
  if (std::fscanf(file, " %d", &info->resolution) != 1) return 0;
  return std::fscanf(file, " %lf%lf", &info->size[0], &info->size[1]) == 2 ? 1 : 0;
}

int Oli_Convert_Picture(const char* picture, OliPictureInfo* info) {
  if (info) *info = OliPictureInfo{};
  if (!picture || !info) return 0;
  char temp[kComponentNameSize];
  if (!Make_Temp_Filename(temp, sizeof temp)) return 0;
  const char* exec = ZEPGetEnv("EXEC");
  int result = 0;
  if (exec) {
    const std::string tool = std::string(exec) + "\\dmvqstat.exe";
    const char* argv[] = {tool.c_str(), picture, temp, nullptr};
    if (ZEPSpawnv(0, tool.c_str(), argv) >= 0) {
      if (std::FILE* in = std::fopen(temp, "r")) {
        result = Oli_Read_Picture_Info(in, info);
        std::fclose(in);
      }
    }
  }
  std::remove(temp);
  return result;
}

int OliPara_Write_Picture_Grafic(std::FILE* file, const OliPictureGrafic* grafic) {
  if (!file) return 0;
  if (!grafic)
    return std::fputs("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n", file) != EOF &&
                   put(file, "%.6g %.6g %.6g %.6g\n", 0.0, 10.0, 0.0, 5.0)
               ? 1
               : 0;
  const OliPictureGrafic& g = *grafic;
  bool ok = std::fputs("\n\n#SHOWGRAFIC\n", file) != EOF;
  for (OliParaWriter caption : g.caption)
    ok = ok && (caption ? caption(file, g.userData) != 0 : std::fputs("0 0 0\n", file) != EOF);
  if (g.flags) ok = ok && put(file, "-999 %d ", g.flags);
  ok = ok && put(file, "%d\n", g.kind);
  if (g.flags & 0x10000)
    ok = ok && put(file, "%.6g %.6g %.6g %.6g\n", g.extra[0], g.extra[1], g.extra[2], g.extra[3]);
  ok = ok && put(file, "%.6g %.6g %.6g %.6g\n", g.window[0], g.window[1], g.window[2], g.window[3]);
  if (g.kind == 3) ok = ok && put(file, "%.6g\n", g.value);
  return ok ? 1 : 0;
}

int OliPara_Write_Picture_End(std::FILE* file) {
  return file && std::fputs("0\n\n", file) != EOF ? 1 : 0;
}

int OliPara_Write_Picture(std::FILE* file, double a, double b, const char* path,
                          const OliPicturePlacement* placement) {
  if (!file || !path) return 0;
  const OliPicturePlacement defaults;
  const OliPicturePlacement& p = placement ? *placement : defaults;
  const bool inline_bytes = p.flags & 0x1000;
  bool ok = put(file, "75 %d %.6g %.6g", p.flags, a, b);
  if (p.flags & 0x30) ok = ok && put(file, " %d", p.resolution);
  if (p.flags & 0x1) ok = ok && put(file, " %.6g %.6g", p.scale[0], p.scale[1]);
  if (p.flags & 0xE) ok = ok && put(file, " %.6g %.6g", p.size[0], p.size[1]);
  std::string name = path;
  if (inline_bytes) name = name.substr(std::min(name.size(), name.rfind('.')));
  ok =
      ok && std::fputc(' ', file) != EOF && put_framed(file, name) && std::fputc('\n', file) != EOF;
  if (inline_bytes) ok = ok && put_bytes(file, path);
  return ok ? 1 : 0;
}

void Oli_Set_Symbol_Dir(const char* directory) {
  symbol_dir() = std::string(directory ? directory : "").substr(0, kSymbolDirMax);
}

int Oli_Symbol_Picture(std::FILE* file, double w, double h, const char* name) {
  return file && put_symbol(file, w, h, symbol_dir() + (name ? name : ""), false) ? 1 : 0;
}

int Oli_Symbol_Picture_Framed(std::FILE* file, double w, double h, const char* name) {
  return file && put_symbol(file, w, h, name ? name : "", true) ? 1 : 0;
}

void Reset_Picture_State(void) { symbol_dir().clear(); }
