// The text and outline of a rendered print list (see pdf_text.h). The tools are started
// directly with their arguments (no shell) and write into a private temporary directory.
#include "support/pdf_text.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/oliview/viewer.h"
#include "platform/text/cp850.h"
#include "support/files.h"

extern char** environ;

namespace {

// Runs the tool with the arguments and waits for it; true on exit code 0.
bool run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    ADD_FAILURE() << args[0] << " cannot be started (Debian package poppler-utils)";
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << args[0] << " failed";
    return false;
  }
  return true;
}

std::string unescape_xml(const std::string& s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"},
      {"&#34;", "\""}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool replaced = false;
    if (s[i] == '&')
      for (const auto& [entity, text] : kEntities)
        if (s.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
          out += text;
          i += std::char_traits<char>::length(entity);
          replaced = true;
          break;
        }
    if (!replaced) out += s[i++];
  }
  return out;
}

// The outline of pdftohtml's XML: nested <outline> elements holding <item page="n">.
std::vector<PdfOutlineEntry> outline_of(const std::string& xml) {
  std::vector<PdfOutlineEntry> out;
  int level = -1;
  for (std::size_t i = xml.find('<'); i != std::string::npos; i = xml.find('<', i + 1)) {
    if (xml.compare(i, 8, "<outline") == 0) {
      ++level;
    } else if (xml.compare(i, 10, "</outline>") == 0) {
      --level;
    } else if (xml.compare(i, 5, "<item") == 0 && level >= 0) {
      const std::size_t open_end = xml.find('>', i);
      const std::size_t close = xml.find("</item>", open_end);
      if (open_end == std::string::npos || close == std::string::npos) break;
      PdfOutlineEntry e;
      e.level = level;
      const std::size_t page = xml.find("page=\"", i);
      if (page != std::string::npos && page < open_end) e.page = std::atoi(xml.c_str() + page + 6);
      e.title = unescape_xml(xml.substr(open_end + 1, close - open_end - 1));
      out.push_back(e);
      i = close;
    }
  }
  return out;
}

// The words of pdftotext's TSV: level 1 rows are pages (their width is the page's), level 5
// rows words (the levels between are flows and lines); the columns are level, page,
// paragraph, block, line, word, left, top, width, height, confidence, text.
void boxes_of(const std::string& tsv, PdfText* r) {
  std::istringstream in(tsv);
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string field[12];
    for (int k = 0; k < 11 && std::getline(row, field[k], '\t'); ++k) {
    }
    std::getline(row, field[11]);
    const int level = std::atoi(field[0].c_str());
    const double left = std::atof(field[6].c_str()), top = std::atof(field[7].c_str());
    const double width = std::atof(field[8].c_str()), height = std::atof(field[9].c_str());
    if (level == 1 && r->pageWidth == 0) r->pageWidth = width;
    if (level == 5 && !field[11].empty())
      r->boxes.push_back({field[11], std::atoi(field[1].c_str()), left, top, left + width,
                          top + height});
  }
}

}  // namespace

PdfText Pdf_Text(const std::string& pdf) {
  PdfText r;
  TempDir dir("tarno-pdftext");
  const std::string text = dir.file("text.txt");
  if (!run({"pdftotext", "-q", "-layout", "-enc", "UTF-8", pdf, text})) return r;
  if (!run({"pdftohtml", "-q", "-xml", "-i", "-enc", "UTF-8", pdf, dir.file("outline")}))
    return r;
  r.text = Read_File_Bytes(text);
  for (char c : r.text)
    if (c != ' ' || r.words.empty() || r.words.back() != ' ') r.words += c;
  r.outline = outline_of(Read_File_Bytes(dir.file("outline.xml")));
  if (!run({"pdftotext", "-q", "-tsv", "-enc", "UTF-8", pdf, dir.file("words.tsv")})) return r;
  boxes_of(Read_File_Bytes(dir.file("words.tsv")), &r);
  r.ok = true;
  return r;
}

PdfText Print_List_Pdf_Text(const std::string& list, const std::vector<std::string>& roots) {
  TempDir dir("tarno-pdftext");
  OliRenderRequest request;
  request.list = list;
  request.pdf = dir.file("list.pdf");
  const std::size_t slash = list.rfind('/');
  request.roots.push_back(slash == std::string::npos ? "." : list.substr(0, slash));
  request.roots.insert(request.roots.end(), roots.begin(), roots.end());
  std::string error;
  if (!Oli_Render_List(request, &error)) {
    ADD_FAILURE() << "print list not rendered: " << Cp850_To_Utf8(error);
    return {};
  }
  return Pdf_Text(request.pdf);
}

int Pdf_Overlapping_Words(const PdfText& text, std::vector<std::string>* described,
                          std::size_t shown) {
  constexpr double kTolerance = 0.5;
  int overlaps = 0;
  for (std::size_t i = 0; i < text.boxes.size(); ++i) {
    const PdfWord& a = text.boxes[i];
    for (std::size_t j = i + 1; j < text.boxes.size() && text.boxes[j].page == a.page; ++j) {
      const PdfWord& b = text.boxes[j];
      const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (across <= kTolerance || down <= kTolerance) continue;
      ++overlaps;
      if (described && described->size() < shown)
        described->push_back("page " + std::to_string(a.page) + ": \"" + a.text + "\" over \"" +
                             b.text + "\" by " + std::to_string(across) + " x " +
                             std::to_string(down));
    }
  }
  return overlaps;
}
