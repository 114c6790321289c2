// Reading x86-64 ELF relocatable objects (bare or in `ar` archives) into the reference
// graph of object_graph.h. All offsets read from a file are checked against its size
// before use; a damaged file ends the run with its name.
#include "tools/reach/object_graph.h"

#include <cxxabi.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <unordered_set>

namespace reach {
namespace {

using Bytes = std::vector<unsigned char>;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

template <typename T>
T read_at(const unsigned char* data, size_t size, uint64_t offset, const std::string& where) {
  if (offset > size || size - offset < sizeof(T)) fail(where, "truncated");
  T value;
  std::memcpy(&value, data + offset, sizeof(T));
  return value;
}

struct Symbol {
  std::string name;
  uint64_t value = 0;
  unsigned type = 0, bind = 0;
  uint32_t section = 0;  // SHN_UNDEF when undefined
};

// A reference found in a section: from (section, offset) to a name or a place.
struct Ref {
  uint32_t from_section;
  uint64_t from_offset;
  std::string name;         // global target, else empty
  uint32_t to_section = 0;  // local target
  uint64_t to_offset = 0;
  bool near = false;        // PC-relative to a section symbol: an immediate may follow
};

bool is_pc_relative(uint32_t type) {
  switch (type) {
    case R_X86_64_PC32: case R_X86_64_PLT32: case R_X86_64_PC64: case R_X86_64_GOTPCREL:
    case R_X86_64_GOTPCRELX: case R_X86_64_REX_GOTPCRELX:
      return true;
    default:
      return false;
  }
}

bool is_global(unsigned bind) {
  return bind == STB_GLOBAL || bind == STB_WEAK || bind == STB_GNU_UNIQUE;
}

bool starts_with(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// The pieces of one allocated section, ordered by start.
struct SectionPieces {
  std::map<uint64_t, std::pair<uint64_t, int>> by_start;  // start -> (end, piece)

  int containing(uint64_t offset) const {
    auto it = by_start.upper_bound(offset);
    if (it == by_start.begin()) return -1;
    --it;
    return offset < it->second.first ? it->second.second : -1;
  }
  int exact(uint64_t offset) const {
    auto it = by_start.find(offset);
    return it == by_start.end() ? -1 : it->second.second;
  }
};

class ObjectReader {
 public:
  ObjectReader(Graph& graph, const unsigned char* data, size_t size, std::string where,
               int object)
      : graph_(graph), data_(data), size_(size), where_(std::move(where)), object_(object) {}

  void read() {
    read_header();
    read_symbols();
    make_named_pieces();
    read_relocations();
    scan_code();
    place_refs();
  }

 private:
  template <typename T>
  T at(uint64_t offset) const { return read_at<T>(data_, size_, offset, where_); }

  std::string string_at(const Elf64_Shdr& table, uint64_t index) const {
    if (index >= table.sh_size || table.sh_offset > size_ || table.sh_size > size_ - table.sh_offset)
      fail(where_, "string table out of range");
    const char* begin = reinterpret_cast<const char*>(data_ + table.sh_offset + index);
    return std::string(begin, strnlen(begin, table.sh_size - index));
  }

  void check_range(const Elf64_Shdr& s) const {
    if (s.sh_type != SHT_NOBITS && (s.sh_offset > size_ || s.sh_size > size_ - s.sh_offset))
      fail(where_, "section out of range");
  }

  void read_header() {
    if (size_ < sizeof(Elf64_Ehdr) || std::memcmp(data_, ELFMAG, SELFMAG) != 0)
      fail(where_, "not an ELF object");
    auto eh = at<Elf64_Ehdr>(0);
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_ident[EI_DATA] != ELFDATA2LSB ||
        eh.e_type != ET_REL || eh.e_machine != EM_X86_64)
      fail(where_, "not a relocatable x86-64 object");
    if (eh.e_shentsize != sizeof(Elf64_Shdr)) fail(where_, "unexpected section header size");
    auto first = at<Elf64_Shdr>(eh.e_shoff);
    uint64_t count = eh.e_shnum ? eh.e_shnum : first.sh_size;
    if (count > size_ / sizeof(Elf64_Shdr)) fail(where_, "too many sections");
    for (uint64_t i = 0; i < count; ++i) {
      sections_.push_back(at<Elf64_Shdr>(eh.e_shoff + i * sizeof(Elf64_Shdr)));
      check_range(sections_.back());
    }
    uint32_t names = eh.e_shstrndx == SHN_XINDEX ? first.sh_link : eh.e_shstrndx;
    if (names >= sections_.size()) fail(where_, "no section names");
    for (const Elf64_Shdr& s : sections_) section_names_.push_back(string_at(sections_[names], s.sh_name));
  }

  void read_symbols() {
    int symtab = -1;
    for (size_t i = 0; i < sections_.size(); ++i)
      if (sections_[i].sh_type == SHT_SYMTAB) symtab = static_cast<int>(i);
    if (symtab < 0) return;
    const Elf64_Shdr& st = sections_[symtab];
    if (st.sh_link >= sections_.size()) fail(where_, "symbol names missing");
    const Elf64_Shdr* xindex = nullptr;
    for (const Elf64_Shdr& s : sections_)
      if (s.sh_type == SHT_SYMTAB_SHNDX && s.sh_link == static_cast<uint32_t>(symtab)) xindex = &s;
    uint64_t count = st.sh_size / sizeof(Elf64_Sym);
    for (uint64_t i = 0; i < count; ++i) {
      auto raw = at<Elf64_Sym>(st.sh_offset + i * sizeof(Elf64_Sym));
      Symbol sym;
      sym.name = string_at(sections_[st.sh_link], raw.st_name);
      sym.value = raw.st_value;
      sym.type = ELF64_ST_TYPE(raw.st_info);
      sym.bind = ELF64_ST_BIND(raw.st_info);
      sym.section = raw.st_shndx;
      if (raw.st_shndx == SHN_XINDEX) {
        if (!xindex) fail(where_, "extended section index missing");
        sym.section = at<uint32_t>(xindex->sh_offset + i * sizeof(uint32_t));
      }
      symbols_.push_back(std::move(sym));
      sizes_.push_back(raw.st_size);
    }
  }

  bool allocated(uint32_t section) const {
    return section > 0 && section < sections_.size() && (sections_[section].sh_flags & SHF_ALLOC) &&
           section_names_[section] != ".eh_frame";
  }

  void make_named_pieces() {
    pieces_.resize(sections_.size());
    for (size_t i = 0; i < symbols_.size(); ++i) {
      const Symbol& sym = symbols_[i];
      bool code_or_data = sym.type == STT_FUNC || sym.type == STT_OBJECT || sym.type == STT_TLS ||
                          sym.type == STT_GNU_IFUNC;
      if (!code_or_data || sym.name.empty() || sym.section >= SHN_LORESERVE || !allocated(sym.section))
        continue;
      uint64_t end = sym.value + std::max<uint64_t>(sizes_[i], 1);
      auto [it, fresh] = pieces_[sym.section].by_start.try_emplace(sym.value, end, 0);
      auto& slot = it->second;
      if (fresh) {
        slot.second = static_cast<int>(graph_.pieces.size());
        graph_.pieces.push_back(Piece{object_, {}, {}, {}, {}});
      }
      slot.first = std::max(slot.first, end);
      Piece& piece = graph_.pieces[slot.second];
      piece.names.push_back(sym.name);
      if (is_global(sym.bind)) graph_.defined[sym.name].push_back(slot.second);
      if (sym.bind == STB_GLOBAL && sym.type == STT_FUNC && piece.reported_name.empty())
        piece.reported_name = sym.name;
      if (sym.type == STT_FUNC) functions_[sym.section].insert(sym.value);
    }
  }

  void read_relocations() {
    reloc_fields_.resize(sections_.size());
    for (const Elf64_Shdr& rs : sections_) {
      if (rs.sh_type == SHT_REL) fail(where_, "REL relocations are not read");
      if (rs.sh_type != SHT_RELA || !allocated(rs.sh_info)) continue;
      const std::string& target_name = section_names_[rs.sh_info];
      bool init = starts_with(target_name, ".init_array") || starts_with(target_name, ".preinit_array") ||
                  starts_with(target_name, ".ctors");
      uint64_t count = rs.sh_size / sizeof(Elf64_Rela);
      for (uint64_t i = 0; i < count; ++i) {
        auto r = at<Elf64_Rela>(rs.sh_offset + i * sizeof(Elf64_Rela));
        reloc_fields_[rs.sh_info].insert(r.r_offset);
        uint32_t index = ELF64_R_SYM(r.r_info);
        if (index == 0 || index >= symbols_.size()) continue;
        const Symbol& sym = symbols_[index];
        Ref ref{rs.sh_info, r.r_offset, {}, 0, 0, false};
        bool pc = is_pc_relative(ELF64_R_TYPE(r.r_info));
        if (sym.section == SHN_UNDEF || is_global(sym.bind)) {
          if (sym.name.empty()) continue;
          ref.name = sym.name;
        } else if (sym.type == STT_SECTION) {
          ref.to_section = sym.section;
          ref.to_offset = static_cast<uint64_t>(r.r_addend + (pc ? 4 : 0));
          ref.near = pc;
        } else {
          ref.to_section = sym.section;
          ref.to_offset = sym.value;
        }
        (init ? init_refs_ : refs_).push_back(std::move(ref));
      }
    }
  }

  // Calls, jumps and address loads inside one section carry no relocation: the assembler
  // has put the distance in. They are found in the code's bytes (call/jmp rel32 and
  // lea rel32 with a 64-bit register); only a distance that lands exactly on the start of
  // a function counts, and the bytes of relocation fields are skipped.
  void scan_code() {
    for (uint32_t s = 1; s < sections_.size(); ++s) {
      const Elf64_Shdr& sh = sections_[s];
      if (!(sh.sh_flags & SHF_EXECINSTR) || sh.sh_type != SHT_PROGBITS || !allocated(s)) continue;
      const auto& starts = functions_[s];
      if (starts.empty()) continue;
      const unsigned char* code = data_ + sh.sh_offset;
      const auto& fields = reloc_fields_[s];
      auto target_of = [&](uint64_t field, uint64_t next) -> int64_t {
        int32_t distance;
        std::memcpy(&distance, code + field, 4);
        return static_cast<int64_t>(next) + distance;
      };
      auto note = [&](uint64_t at, int64_t target) {
        if (target >= 0 && starts.count(static_cast<uint64_t>(target)))
          refs_.push_back(Ref{s, at, {}, s, static_cast<uint64_t>(target), false});
      };
      for (uint64_t i = 0; i + 5 <= sh.sh_size; ++i) {
        unsigned char b = code[i];
        if ((b == 0xE8 || b == 0xE9) && !fields.count(i + 1)) note(i, target_of(i + 1, i + 5));
        if ((b == 0x48 || b == 0x4C) && i + 7 <= sh.sh_size && code[i + 1] == 0x8D &&
            (code[i + 2] & 0xC7) == 0x05 && !fields.count(i + 3))
          note(i, target_of(i + 3, i + 7));
      }
    }
  }

  // Resolves a local target to a piece; an unnamed place becomes a piece of its own.
  int local_target(const Ref& ref, std::map<uint32_t, std::vector<uint64_t>>& entries, bool make) {
    if (!allocated(ref.to_section)) return -1;
    const SectionPieces& sp = pieces_[ref.to_section];
    if (ref.near)
      for (uint64_t shift : {0, 1, 2, 4})
        if (int p = sp.exact(ref.to_offset + shift); p >= 0) return p;
    if (int p = sp.containing(ref.to_offset); p >= 0) return p;
    if (make) entries[ref.to_section].push_back(ref.to_offset);
    return -1;
  }

  void place_refs() {
    std::map<uint32_t, std::vector<uint64_t>> entries;
    for (const Ref& ref : refs_)
      if (ref.name.empty()) local_target(ref, entries, true);
    for (const Ref& ref : init_refs_)
      if (ref.name.empty()) local_target(ref, entries, true);
    for (auto& [section, offsets] : entries) {
      std::sort(offsets.begin(), offsets.end());
      offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
      SectionPieces& sp = pieces_[section];
      for (size_t k = 0; k < offsets.size(); ++k) {
        uint64_t end = sections_[section].sh_size;
        if (k + 1 < offsets.size()) end = offsets[k + 1];
        auto next = sp.by_start.upper_bound(offsets[k]);
        if (next != sp.by_start.end()) end = std::min(end, next->first);
        if (end <= offsets[k]) end = offsets[k] + 1;
        int id = static_cast<int>(graph_.pieces.size());
        graph_.pieces.push_back(Piece{object_, {}, {}, {}, {}});
        sp.by_start[offsets[k]] = {end, id};
      }
    }
    for (const Ref& ref : refs_) {
      int from = pieces_[ref.from_section].containing(ref.from_offset);
      if (from < 0) continue;
      if (!ref.name.empty()) {
        graph_.pieces[from].to_names.push_back(ref.name);
      } else if (int to = local_target(ref, entries, false); to >= 0 && to != from) {
        graph_.pieces[from].to_pieces.push_back(to);
      }
    }
    for (const Ref& ref : init_refs_) {
      if (!ref.name.empty()) {
        for (int p : graph_.defined[ref.name]) graph_.roots.push_back(p);
        continue;
      }
      int to = local_target(ref, entries, false);
      if (to < 0) continue;
      bool sanitizer = false;
      for (const std::string& n : graph_.pieces[to].names)
        sanitizer = sanitizer || starts_with(n, "_sub_I_") || starts_with(n, "_sub_D_");
      if (!sanitizer) graph_.roots.push_back(to);
    }
  }

  Graph& graph_;
  const unsigned char* data_;
  size_t size_;
  std::string where_;
  int object_;
  std::vector<Elf64_Shdr> sections_;
  std::vector<std::string> section_names_;
  std::vector<Symbol> symbols_;
  std::vector<uint64_t> sizes_;
  std::vector<SectionPieces> pieces_;
  std::map<uint32_t, std::unordered_set<uint64_t>> functions_;
  std::vector<std::unordered_set<uint64_t>> reloc_fields_;
  std::vector<Ref> refs_, init_refs_;
};

Bytes read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, "cannot be opened");
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) fail(path, "cannot be read");
  return bytes;
}

void read_object(Graph& graph, const unsigned char* data, size_t size, const std::string& path,
                 const std::string& member, bool program) {
  int object = static_cast<int>(graph.objects.size());
  graph.objects.push_back(Object{path, member, program});
  std::string where = member.empty() ? path : path + "(" + member + ")";
  ObjectReader(graph, data, size, where, object).read();
}

std::string trim_member_name(std::string name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '/')) name.pop_back();
  return name;
}

void read_archive(Graph& graph, const Bytes& bytes, const std::string& path, bool program) {
  const size_t header = 60;
  size_t pos = 8;
  std::string long_names;
  while (pos + header <= bytes.size()) {
    std::string name(reinterpret_cast<const char*>(&bytes[pos]), 16);
    std::string size_text(reinterpret_cast<const char*>(&bytes[pos + 48]), 10);
    char* end = nullptr;
    unsigned long long size = std::strtoull(size_text.c_str(), &end, 10);
    size_t data = pos + header;
    if (end == size_text.c_str() || size > bytes.size() - data) fail(path, "damaged archive member");
    if (starts_with(name, "// ")) {
      long_names.assign(reinterpret_cast<const char*>(&bytes[data]), size);
    } else if (!starts_with(name, "/ ") && !starts_with(name, "/SYM64/")) {
      std::string member;
      if (name[0] == '/') {
        size_t offset = std::strtoull(name.c_str() + 1, nullptr, 10);
        if (offset >= long_names.size()) fail(path, "damaged long member name");
        member = long_names.substr(offset, long_names.find('\n', offset) - offset);
      }
      read_object(graph, &bytes[data], size, path,
                  trim_member_name(member.empty() ? name : member), program);
    }
    pos = data + size + (size & 1);
  }
}

}  // namespace

void Read_File(Graph& graph, const std::string& path, bool program) {
  Bytes bytes = read_whole(path);
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), "!<thin>\n", 8) == 0)
    fail(path, "thin archives are not read");
  if (bytes.size() >= 8 && std::memcmp(bytes.data(), "!<arch>\n", 8) == 0)
    read_archive(graph, bytes, path, program);
  else
    read_object(graph, bytes.data(), bytes.size(), path, {}, program);
}

void Add_Main_Root(Graph& graph) {
  for (int p : graph.defined["main"]) graph.roots.push_back(p);
}

std::vector<bool> Reached(const Graph& graph) {
  std::vector<bool> seen(graph.pieces.size(), false);
  std::unordered_set<std::string> names_done;
  std::deque<int> queue(graph.roots.begin(), graph.roots.end());
  while (!queue.empty()) {
    int p = queue.front();
    queue.pop_front();
    if (seen[p]) continue;
    seen[p] = true;
    const Piece& piece = graph.pieces[p];
    for (int to : piece.to_pieces)
      if (!seen[to]) queue.push_back(to);
    for (const std::string& name : piece.to_names) {
      if (!names_done.insert(name).second) continue;
      auto it = graph.defined.find(name);
      if (it == graph.defined.end()) continue;
      for (int to : it->second)
        if (!seen[to]) queue.push_back(to);
    }
  }
  return seen;
}

std::string Plain_Name(const std::string& symbol) {
  int status = 0;
  char* text = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
  std::string name = status == 0 && text ? text : symbol;
  std::free(text);
  size_t close = name.rfind(')');
  if (close != std::string::npos) {
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
      if (name[i] == ')') ++depth;
      if (name[i] == '(' && --depth == 0) {
        name.resize(i);
        break;
      }
    }
  }
  for (size_t tag; (tag = name.find("[abi:")) != std::string::npos;)
    name.erase(tag, name.find(']', tag) + 1 - tag);
  return name;
}

}  // namespace reach
