// Lists the program's public functions that nothing reachable from main calls.
//
//   tarno_reach [--entries <list>]... [--pending <list>]... [--all]
//               --program <file>... [--host <file>...]
//
// The files are the executable's objects and the static libraries it links, of the test
// build (-O0: no call is inlined away). Strong global functions of --program files are
// reported when no path from main or a static initialiser reaches them; --host files (the
// stand-ins of the host environment) take part in the graph but are not reported.
//
// Two kinds of list excuse a routine, each entry with its reason:
//   --entries  routines that other programs, the tests or the host environment call: they
//              count as roots, so what they call is reached through them;
//   --pending  routines whose caller in this program is still to come: excused, but no
//              root, so what only they call is pending too.
// One entry a line: the routine's name as this tool prints it (qualified, without the
// parameter list; `*` and `?` match as in a shell), then a tab or at least two spaces, then
// the reason. A line `[reason]` gives the reason of the entries below it that name none of
// their own. Lines starting with `#` are comments. Every entry needs a reason.
//
// Exit 0 when every unreached routine is excused and every entry still matches a routine
// that main does not reach (so that the lists shrink when a caller comes); 1 otherwise,
// with the routines and entries to look at; 2 when a file cannot be read. --all prints
// every routine main does not reach with the reason that excuses it.
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "tools/reach/object_graph.h"

namespace {

struct Entry {
  std::string file;
  int line = 0;
  std::string pattern, reason;
  bool used = false;
};

void read_list(const std::string& path, std::vector<Entry>& entries) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  std::string text, group;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    if (text[first] == '[' && text.back() == ']') {
      group = text.substr(first + 1, text.size() - first - 2);
      continue;
    }
    size_t gap = text.find_first_of('\t', first);
    size_t spaces = text.find("  ", first);
    gap = std::min(gap, spaces);
    Entry e;
    e.file = path;
    e.line = line;
    e.pattern = text.substr(first, gap == std::string::npos ? std::string::npos : gap - first);
    if (gap != std::string::npos) {
      size_t reason = text.find_first_not_of(" \t", gap);
      if (reason != std::string::npos) e.reason = text.substr(reason);
    }
    if (e.reason.empty()) e.reason = group;
    if (e.reason.empty())
      throw std::runtime_error(path + ":" + std::to_string(line) + ": entry without a reason");
    entries.push_back(std::move(e));
  }
}

std::string library_of(const reach::Object& o) {
  std::string file = o.file.substr(o.file.find_last_of('/') + 1);
  if (o.member.empty()) return file;
  for (const char* prefix : {"libtarno_", "lib"})
    if (file.rfind(prefix, 0) == 0) {
      file.erase(0, std::strlen(prefix));
      break;
    }
  if (file.size() > 2 && file.compare(file.size() - 2, 2, ".a") == 0) file.resize(file.size() - 2);
  return file;
}

struct Routine {
  int piece = 0;
  std::string library, member, name;
  bool operator<(const Routine& o) const {
    return std::tie(library, member, name) < std::tie(o.library, o.member, o.name);
  }
};

// The first entry that matches the name; every matching entry counts as used.
Entry* entry_for(std::vector<Entry>& entries, const std::string& name, bool mark) {
  Entry* first = nullptr;
  for (Entry& e : entries)
    if (fnmatch(e.pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0) {
      if (!first) first = &e;
      e.used = e.used || mark;
    }
  return first;
}

void print_stale(const std::vector<Entry>& entries, const char* what, int& status) {
  std::vector<const Entry*> stale;
  for (const Entry& e : entries)
    if (!e.used) stale.push_back(&e);
  if (stale.empty()) return;
  std::printf("%s (%zu): remove them\n", what, stale.size());
  for (const Entry* e : stale) std::printf("  %s:%d  %s\n", e->file.c_str(), e->line, e->pattern.c_str());
  status = 1;
}

int run(int argc, char** argv) {
  std::vector<std::string> entry_lists, pending_lists;
  bool all = false, program = true, any_program = false, usage = false;
  reach::Graph graph;
  for (int i = 1; i < argc && !usage; ++i) {
    std::string arg = argv[i];
    if (arg == "--entries" && i + 1 < argc) {
      entry_lists.push_back(argv[++i]);
    } else if (arg == "--pending" && i + 1 < argc) {
      pending_lists.push_back(argv[++i]);
    } else if (arg == "--all") {
      all = true;
    } else if (arg == "--program" || arg == "--host") {
      program = arg == "--program";
    } else if (!arg.empty() && arg[0] == '-') {
      usage = true;
    } else {
      reach::Read_File(graph, arg, program);
      any_program = any_program || program;
    }
  }
  if (usage || !any_program) {
    std::fprintf(stderr, "usage: tarno_reach [--entries <list>]... [--pending <list>]... [--all] "
                         "--program <file>... [--host <file>...]\n");
    return 2;
  }
  std::vector<Entry> entries, pending;
  for (const std::string& path : entry_lists) read_list(path, entries);
  for (const std::string& path : pending_lists) read_list(path, pending);
  reach::Add_Main_Root(graph);
  if (graph.roots.empty()) throw std::runtime_error("no main among the files");
  const std::vector<bool> from_main = reach::Reached(graph);

  // The routines main does not reach; those on the entry lists become roots themselves.
  std::set<Routine> unreached;
  for (size_t p = 0; p < graph.pieces.size(); ++p) {
    const reach::Piece& piece = graph.pieces[p];
    const reach::Object& object = graph.objects[piece.object];
    if (from_main[p] || piece.reported_name.empty() || !object.program) continue;
    if (piece.reported_name.rfind("_GLOBAL__", 0) == 0) continue;
    Routine r{static_cast<int>(p), library_of(object), object.member, reach::Plain_Name(piece.reported_name)};
    if (entry_for(entries, r.name, true)) graph.roots.push_back(r.piece);
    unreached.insert(std::move(r));
  }
  const std::vector<bool> from_entries = reach::Reached(graph);

  std::vector<Routine> missing;
  for (const Routine& r : unreached) {
    const Entry* e = entry_for(entries, r.name, false);
    const char* why = e ? e->reason.c_str() : nullptr;
    if (!e && from_entries[r.piece]) why = "(called by an entry on the list)";
    if (!why) {
      if (const Entry* p = entry_for(pending, r.name, true)) why = p->reason.c_str();
    }
    if (all)
      std::printf("%-12s %-32s %s    -- %s\n", r.library.c_str(), r.member.c_str(), r.name.c_str(),
                  why ? why : "NO REASON");
    if (!why) missing.push_back(r);
  }
  int status = 0;
  if (!missing.empty()) {
    std::printf("Unreached from main and on no list (%zu): call them where the program needs them, "
                "or give them an entry with the reason\n", missing.size());
    for (const Routine& r : missing)
      std::printf("  %-12s %-32s %s\n", r.library.c_str(), r.member.c_str(), r.name.c_str());
    status = 1;
  }
  print_stale(entries, "Entries that main reaches by now or that name nothing", status);
  print_stale(pending, "Pending routines that are reached by now or gone", status);
  if (status == 0)
    std::printf("%zu routines not reached from main: %zu entries of other programs and the host "
                "(and what they call), %zu pending\n",
                unreached.size(), entries.size(), pending.size());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarno_reach: %s\n", e.what());
    return 2;
  }
}
