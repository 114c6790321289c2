// oli2pdf: renders a print list to a PDF and, when asked, to one PNG per page.
//
//   oli2pdf LIST [-o OUT.pdf] [--png DIR]
//
// Without -o the PDF is written beside the list. The PNG directory is made with its parents,
// before the PDF, so a directory that cannot be made leaves no PDF behind. Includes are
// followed inside the list's directory and the installation (TARNO_HOME). Exit code 0 on
// success and for the usage line, 1 on every failure.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"

namespace {

int usage(const char* self) {
  std::printf("usage: %s LIST [-o OUT.pdf] [--png DIR]\n", self);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  OliRenderRequest r;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "-o" || arg == "--png") && i + 1 < argc) {
      (arg == "-o" ? r.pdf : r.pngDirectory) = argv[++i];
    } else if (arg == "-h" || arg == "--help") {
      return usage(argv[0]);
    } else if (!arg.empty() && arg[0] != '-' && r.list.empty()) {
      r.list = arg;
    } else {
      std::fprintf(stderr, "%s: unbekanntes Argument: %s\n", argv[0], arg.c_str());
      return 1;
    }
  }
  if (r.list.empty()) return usage(argv[0]);
  if (r.pdf.empty()) r.pdf = Oli_Pdf_Name(r.list);
  const std::size_t slash = r.list.rfind('/');
  r.roots.push_back(slash == std::string::npos ? "." : r.list.substr(0, slash == 0 ? 1 : slash));
  if (const char* home = std::getenv("TARNO_HOME"); home && *home) r.roots.push_back(home);
  std::string error;
  if (!Oli_Render_List(r, &error)) {
    std::fprintf(stderr, "%s\n", Cp850_To_Utf8(error).c_str());
    return 1;
  }
  std::printf("%s\n", r.pdf.c_str());
  return 0;
}
