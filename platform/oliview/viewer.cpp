// Print-list renderer: rendering a list file, the viewer calls and the table reader.
//
// The desktop's opener is started directly with its arguments (no shell), so a list name
// cannot change what is run. In the window a box says where the PDF is. The installation is
// TARNO_HOME when it is set.
//
// Owns no module state.
#include "platform/oliview/viewer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "platform/oliview/layout.h"
#include "platform/oliview/render.h"
#include "platform/oliview/stop.h"
#include "platform/text/cp850.h"
#include "platform/winlib/message.h"

extern char** environ;

namespace {

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool headless() {
  const char* flag = std::getenv("WINLIB_HEADLESS");
  const char* display = std::getenv("DISPLAY");
  return (flag && std::string(flag) == "1") || !display || !*display;
}

std::vector<std::string> roots_of(const char* component) {
  std::vector<std::string> roots;
  roots.push_back(directory_of(component ? component : "."));
  if (const char* home = std::getenv("TARNO_HOME"); home && *home) roots.push_back(home);
  return roots;
}

// The directory of the PNG pages with any missing parents; made before the PDF is written,
// so that a directory that cannot be made leaves no PDF behind.
bool make_png_directory(const std::string& directory, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (!ec && std::filesystem::is_directory(directory, ec)) return true;
  if (error)
    *error = "Verzeichnis für die Bilddateien kann nicht angelegt werden: "_cp + directory;
  return false;
}

void say(const std::string& cp850) { std::fprintf(stderr, "%s\n", Cp850_To_Utf8(cp850).c_str()); }

// Renders the list of a viewer call to its PDF; the PDF's path, or empty after a message.
std::string render_for_viewer(const char* component, const char* file) {
  if (!file || !*file) {
    say("Keine Druckliste angegeben."_cp);
    return {};
  }
  OliRenderRequest r;
  r.list = file;
  r.pdf = Oli_Pdf_Name(file);
  r.title = component && *component ? name_of(component) : name_of(file);
  r.roots = roots_of(component);
  std::string error;
  if (!Oli_Render_List(r, &error)) {
    say(error);
    return {};
  }
  return r.pdf;
}

// Starts the desktop's opener on the PDF; false when there is none. The opener is not
// waited for: without a desktop it may run the viewer itself until the user closes it, and
// the window must go on meanwhile. A thread of its own collects it when it ends.
bool open_with_desktop(const std::string& pdf) {
  pid_t pid = 0;
  char opener[] = "xdg-open";
  std::string target = pdf;
  char* argv[] = {opener, target.data(), nullptr};
  if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

// Where the PDF went, in a box of the window: the path on lines of its own, broken after a
// slash where it is longer than a box line, and whether the desktop's viewer shows it.
void tell_where(const char* title, const char* head, const std::string& pdf, bool opened) {
  constexpr std::size_t kLine = 90;
  Init_Message();
  Set_Message_Title(title);
  Fill_Message(head);
  for (std::size_t at = 0; at < pdf.size();) {
    std::size_t end = std::min(pdf.size(), at + kLine);
    if (end < pdf.size()) {
      const std::size_t slash = pdf.rfind('/', end - 1);
      if (slash != std::string::npos && slash > at) end = slash + 1;
    }
    Fill_Message(pdf.substr(at, end - at).c_str());
    at = end;
  }
  Fill_Message(opened ? "Sie wird mit dem PDF-Anzeigeprogramm des Desktops geöffnet."_cp
                      : "Kein Programm zum Anzeigen von PDF-Dateien gefunden."_cp);
  Draw_Message();
}

}  // namespace

std::string Oli_Pdf_Name(const std::string& list) {
  const std::size_t dot = list.rfind('.');
  const std::size_t slash = list.rfind('/');
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (has_ext ? list.substr(0, dot) : list) + ".pdf";
}

bool Oli_Render_List(const OliRenderRequest& request, std::string* error) {
  if (access(request.list.c_str(), R_OK) != 0) {
    if (error) *error = "Druckliste kann nicht gelesen werden: "_cp + request.list;
    return false;
  }
  if (!request.pngDirectory.empty() && !make_png_directory(request.pngDirectory, error))
    return false;
  std::string stem = name_of(request.list);
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
    stem.resize(dot);
  std::optional<OliPdfWriter> pdf;
  if (!request.pdf.empty() && !pdf.emplace(request.pdf).open(error)) return false;
  // The list is read, laid out and drawn as one stream: each block goes to the layout as it
  // is read, each page to the surfaces as soon as the layout is done with it, so that what
  // is held does not grow with the document. A failing surface stops the stream.
  bool png_failed = false;
  std::size_t index = 0;
  OliLayoutStream layout(request.title.empty() ? name_of(request.list) : request.title,
                         [&](OliPage&& page) {
                           if (pdf && !pdf->page(page)) return false;
                           if (!request.pngDirectory.empty() &&
                               !Oli_Render_Png_Page(page, index, request.pngDirectory, stem, 100,
                                                    nullptr, error)) {
                             png_failed = true;
                             return false;
                           }
                           ++index;
                           return true;
                         });
  // The stream polls the signal note at every block; the note stays set, so a stopped read
  // is found again after it. A stopped run writes nothing of its work, and the writer leaves
  // the previous PDF as it was.
  const auto stopped = [&] {
    if (!Oli_Stop_Requested()) return false;
    if (error) *error = Oli_Stopped_Message(request.pdf);
    return true;
  };
  OliReadOptions options;
  options.roots = request.roots;
  Oli_Read_Document_Blocks(request.list, options, [&layout](OliBlock&& block) {
    return !Oli_Stop_Requested() && layout.block(block);
  });
  if (stopped()) return false;
  const std::vector<OliOutlineEntry> outline = layout.finish();
  if (png_failed || stopped()) return false;
  return !pdf || pdf->finish(outline, error);
}

int Quick_OLI_View(const char* component, const char* file) {
  const std::string pdf = render_for_viewer(component, file);
  if (pdf.empty()) return 0;
  if (headless()) {
    std::printf("%s\n", Cp850_To_Utf8("Druckliste als PDF: "_cp + pdf).c_str());
    return 1;
  }
  tell_where("Druckliste", "Die Druckliste steht als PDF-Datei in:"_cp, pdf,
             open_with_desktop(pdf));
  return 1;
}

int Quick_OLI_Print(const char* component, const char* file) {
  const std::string pdf = render_for_viewer(component, file);
  if (pdf.empty()) return 0;
  if (headless()) {
    std::printf("%s\n",
                Cp850_To_Utf8("Druckliste zum Drucken als PDF geschrieben: "_cp + pdf).c_str());
    return 1;
  }
  tell_where("Ergebnisse drucken", "Die Druckliste zum Drucken steht als PDF-Datei in:"_cp, pdf,
             open_with_desktop(pdf));
  return 1;
}

OLITable* readOLITableFromFILE(std::FILE* file) {
  if (!file) return nullptr;
  std::string text;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
  const std::size_t start = text.find("#SHOWTABLE");
  if (start == std::string::npos) return nullptr;
  // Only the table is wanted: no includes are followed.
  const OliDocument doc = Oli_Read_Document_Text(std::string_view(text).substr(start), ".", {});
  for (const OliBlock& b : doc.blocks) {
    if (b.kind != OliBlockKind::Table) continue;
    auto* t = new OLITable;
    t->table = b.table;
    t->cut = b.cut;
    return t;
  }
  return nullptr;
}

void deleteOLITable(OLITable* table) { delete table; }
