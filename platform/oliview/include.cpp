// Print-list renderer: reading list files and following "#INCLUDE".
//
// An included list is read in place of its "#INCLUDE" block, only when its real path (links
// resolved) lies inside one of the allowed roots (the component's directory and the
// installation). Paths written with backslashes are read with slashes; a relative path is
// taken from the including list's directory; a name that does not exist in that case is
// looked up case-insensitively. Every refusal leaves a visible note in the document.
//
// Owns no module state.
#include <dirent.h>
#include <strings.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/oliview/reader_internal.h"
#include "platform/text/cp850.h"

namespace oliview_detail {

namespace {

std::string real_path(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The real path of `path`; the last name is matched case-insensitively when it does not
// exist as written.
std::string find_file(const std::string& path) {
  std::string real = real_path(path);
  if (!real.empty()) return real;
  const std::string dir = directory_of(path);
  const std::string name = path.substr(path.rfind('/') + 1);
  DIR* d = opendir(dir.c_str());
  if (!d) return {};
  while (const dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      real = real_path(dir + "/" + e->d_name);
      break;
    }
  }
  closedir(d);
  return real;
}

bool inside(const std::string& real, const std::vector<std::string>& roots) {
  for (const std::string& root : roots) {
    const std::string r = real_path(root);
    if (r.empty()) continue;
    if (r == "/" || real.compare(0, r.size() + 1, r + "/") == 0) return true;
  }
  return false;
}

}  // namespace

void Reader::read_include() {
  if (at_ >= lines_.size() || lines_[at_].empty() || lines_[at_][0] == '#') return;
  std::string raw(lines_[at_++]);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.pop_back();
  std::size_t first = raw.find_first_not_of(" \t");
  raw = first == std::string::npos ? std::string() : raw.substr(first);
  if (raw.empty()) return;
  std::string path = raw;
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path[0] != '/') path = directory_ + "/" + path;
  const std::string real = find_file(path);
  if (real.empty()) {
    note("Eingebundene Druckliste nicht gefunden: "_cp + raw);
    return;
  }
  if (!inside(real, options_.roots)) {
    note(
        "Einbinden abgelehnt, die Datei liegt außerhalb des Bauteil- und Programmverzeichnisses: "_cp +
        raw);
    return;
  }
  for (const std::string& open : *chain_) {
    if (open == real) {
      note("Einbinden abgelehnt, die Druckliste bindet sich selbst ein: "_cp + raw);
      return;
    }
  }
  if (static_cast<int>(chain_->size()) >= options_.maxDepth) {
    note("Einbinden abgelehnt, zu tief verschachtelt: "_cp + raw);
    return;
  }
  Read_List_File(real, options_, chain_, out_);
}

void Read_List_File(const std::string& path, const OliReadOptions& options,
                    std::vector<std::string>* chain, BlockOut* out) {
  // Read in chunks into one string reserved at the file's size: the text is held while its
  // blocks are laid out, so it is not copied.
  std::ifstream in(path, std::ios::binary);
  std::string content;
  if (in) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) content.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
      content.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) in.setstate(std::ios::failbit);
    else in.clear();
  }
  if (!in) {
    OliBlock b;
    b.kind = OliBlockKind::Note;
    b.text = "Druckliste kann nicht gelesen werden: "_cp + path;
    if (!out->stopped && !(*out->sink)(std::move(b))) out->stopped = true;
    return;
  }
  std::string real = real_path(path);
  if (real.empty()) real = path;
  chain->push_back(real);
  Reader reader(content, directory_of(real), options, chain, out);
  reader.run();
  chain->pop_back();
}

}  // namespace oliview_detail
